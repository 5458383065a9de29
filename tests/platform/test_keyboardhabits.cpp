/*
 * Checks, with KeyboardHabits::install run once for the whole program, that letters typed while
 * Alt or Alt+Shift is held never reach a line edit, rich text edit or plain text edit, while plain
 * typing still does. It also checks that Return, Enter and Space each click only the focused push
 * or tool button, and never a disabled one. Each test function gets a fresh window with a vertical
 * layout from init, which add depends on, and cleanup destroys that window.
 */
#include "platform/KeyboardHabits.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

// The keyboard as a Windows clerk knows it, on any widget of the program.
class TestKeyboardHabits : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> window;

    QWidget *add(QWidget *w)
    {
        // This needs the layout that init creates. The layout makes the window the widget's
        // parent, so the reset in cleanup destroys the widget along with the window.
        window->layout()->addWidget(w);
        return w;
    }

    static QString typedInto(QWidget *w)
    {
        if (auto *line = qobject_cast<QLineEdit *>(w))
            return line->text();
        if (auto *rich = qobject_cast<QTextEdit *>(w))
            return rich->toPlainText();
        // Any widget that is neither a line edit nor a rich text edit is read as a plain text
        // edit.
        return qobject_cast<QPlainTextEdit *>(w)->toPlainText();
    }

private slots:
    void initTestCase() { KeyboardHabits::install(); }

    void init()
    {
        window = std::make_unique<QWidget>();
        new QVBoxLayout(window.get());
    }

    void cleanup() { window.reset(); }

    void altNeverTypes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("typed");
        for (const char *kind : {"box", "pane", "plain pane"}) {
            // Each editor kind gets three rows that type the same "rxg": with Alt, with Alt+Shift,
            // and with no modifier. Only the last row expects the text to arrive.
            QTest::addRow("%s, Alt", kind) << kind << int(Qt::AltModifier) << "";
            QTest::addRow("%s, Alt+Shift", kind) << kind << int(Qt::AltModifier | Qt::ShiftModifier) << "";
            QTest::addRow("%s, no modifier", kind) << kind << int(Qt::NoModifier) << "rxg";
        }
    }

    void altNeverTypes()
    {
        QFETCH(QString, kind);
        QFETCH(int, modifiers);
        QFETCH(QString, typed);
        // Any kind other than "box" or "pane" gets a plain text edit.
        QWidget *w = kind == QLatin1String("box")    ? add(new QLineEdit)
                     : kind == QLatin1String("pane") ? add(new QTextEdit)
                                                     : add(new QPlainTextEdit);
        // The window is shown before the editor is focused, so the keys go to a visible, focused
        // widget as they would for a clerk.
        window->show();
        w->setFocus();
        // The modifiers are held for each of the three characters.
        QTest::keyClicks(w, QStringLiteral("rxg"), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(typedInto(w), typed);
    }

    void returnPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void returnPressesTheFocusedButton()
    {
        QFETCH(int, key);
        auto *push = static_cast<QPushButton *>(add(new QPushButton(QStringLiteral("&Tambah"))));
        auto *tool = static_cast<QToolButton *>(add(new QToolButton));
        QSignalSpy pushed(push, &QPushButton::clicked);
        QSignalSpy stepped(tool, &QToolButton::clicked);
        window->show();
        push->setFocus();
        QTest::keyClick(push, Qt::Key(key));
        QCOMPARE(pushed.count(), 1);
        tool->setFocus();
        // The tool button's press must not click the push button as well, so the push count
        // checked next must still be 1.
        QTest::keyClick(tool, Qt::Key(key));
        QCOMPARE(stepped.count(), 1);
        QCOMPARE(pushed.count(), 1);
        // A disabled button stays unpressed.
        push->setEnabled(false);
        QTest::keyClick(push, Qt::Key(key));
        QCOMPARE(pushed.count(), 1);
    }
};

QTEST_MAIN(TestKeyboardHabits)
#include "test_keyboardhabits.moc"
