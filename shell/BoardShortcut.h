#pragma once

#include <QObject>

// Ctrl+K in any window of the program shows the room board, before any box
// takes the key for its own (a text box would delete to the end of the
// line). A modal dialog keeps the key.
class BoardShortcut : public QObject
{
public:
    // Installs the one filter on the application; again does nothing.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
