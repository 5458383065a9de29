#pragma once

#include <QObject>

// The keyboard as a clerk used to Windows expects it, for every widget of the
// program: an Alt-modified key (with or without Shift) never types its
// character into a box, a prompt or a text pane, whether or not it is an
// access key; Return and Enter press the focused button, as Space does.
class KeyboardHabits : public QObject
{
    Q_OBJECT

public:
    // Installs the habits on the running application, once.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
