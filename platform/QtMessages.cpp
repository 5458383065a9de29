/*
 * Shows a message as a modal Qt message box over the active window and turns the button pressed
 * into an Answer.
 */
#include "platform/QtMessages.h"

#include <QApplication>
#include <QMessageBox>

Messages::Answer QtMessages::show(const QString &text, const QString &title, Icon icon,
                                  Buttons buttons)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title.isEmpty() ? defaultTitle() : title);
    // Lines may be joined by a lone carriage return; a label breaks only on LF.
    QString shown = text;
    // CRLF is replaced before lone CR so that "a\r\nb" becomes "a\nb"; the other order would give
    // "a\n\nb", a blank line.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);
    box.setTextFormat(Qt::PlainText);
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    }
    // Any Buttons value other than Ok gets Yes and No; only YesNo makes Yes the default, and
    // Escape or closing the box counts as No.
    const bool yesNo = buttons != Buttons::Ok;
    if (yesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(buttons == Buttons::YesNo ? QMessageBox::Yes : QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int result = box.exec();
    if (yesNo)
        return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
    return Answer::Ok;
}
