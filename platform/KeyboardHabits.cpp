#include "platform/KeyboardHabits.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

void KeyboardHabits::install()
{
    static KeyboardHabits *habits = nullptr;
    if (habits)
        return;
    habits = new KeyboardHabits(qApp);
    qApp->installEventFilter(habits);
}

bool KeyboardHabits::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    // An access key is taken as a shortcut before its key press is sent; what
    // is left of an Alt+letter is a character nobody meant to type. Ctrl+Alt
    // stands for AltGr on some keyboards and types its character.
    if (modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) && !key->text().isEmpty()
        && key->text().at(0).isPrint())
        return true;
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (button && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
