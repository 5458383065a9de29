/*
 * Points Platform's global hooks at the fixture's scripted dialogs, printer, keystrokes and fixed
 * clock while the fixture lives, so windows opened during a test reach these instead of real ones.
 * Create it before opening any window; the destructor closes all windows while the hooks are still
 * set, then clears them before the members and the TestBooks base are destroyed. problems()
 * gathers what the scripted parts recorded plus answers scripted but never used.
 */
#include "TestPlatform.h"

#include "platform/KeyboardHabits.h"
#include "platform/Platform.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QLocale>

TestPlatform::TestPlatform() : clock(fixedNow())
{
    // The locale the test runs under (LC_ALL), as the program leaves it.
    QLocale::setDefault(QLocale::system());
    // The program's keyboard, where a QApplication runs.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        KeyboardHabits::install();
    // Each hook holds a pointer to a member, valid only while this object lives.
    Platform::setMessages(&messages);
    Platform::setPrompt(&prompt);
    Platform::setFileDialogs(&fileDialogs);
    Platform::setKeystrokes(&keystrokes);
    Platform::setClock(&clock);
    Platform::setPrinter(&printer);
    Platform::setChoice(&choice);
    Platform::setPrintPreview(&printPreview);
}

TestPlatform::~TestPlatform()
{
    // The windows close before TestBooks drops the books they hold.
    WindowRegistry::instance().unloadAll();
    // Cleared so Platform keeps no pointer to members destroyed right after this body.
    Platform::setMessages(nullptr);
    Platform::setPrompt(nullptr);
    Platform::setFileDialogs(nullptr);
    Platform::setKeystrokes(nullptr);
    Platform::setClock(nullptr);
    Platform::setPrinter(nullptr);
    Platform::setChoice(nullptr);
    Platform::setPrintPreview(nullptr);
}

QStringList TestPlatform::problems() const
{
    QStringList all = messages.problems + prompt.problems + fileDialogs.problems + choice.problems
                      + printPreview.problems;
    // Only these five parts are checked for unused answers; the keystrokes, clock and printer add
    // no problems.
    if (messages.pending() > 0)
        all << QStringLiteral("%1 scripted message answer(s) never asked for").arg(messages.pending());
    if (prompt.pending() > 0)
        all << QStringLiteral("%1 scripted prompt answer(s) never asked for").arg(prompt.pending());
    if (choice.pending() > 0)
        all << QStringLiteral("%1 scripted list choice(s) never asked for").arg(choice.pending());
    if (fileDialogs.pending() > 0)
        all << QStringLiteral("%1 scripted file name(s) never asked for").arg(fileDialogs.pending());
    if (printPreview.pending() > 0)
        all << QStringLiteral("%1 scripted print preview(s) never shown").arg(printPreview.pending());
    return all;
}
