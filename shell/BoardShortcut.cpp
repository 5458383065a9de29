/*
 * Installs, once per run, an application-wide filter that turns Ctrl+K pressed in any widget into
 * showing the room board, unless a modal dialog is open.
 */
#include "shell/BoardShortcut.h"

#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QKeyEvent>

void BoardShortcut::install()
{
    static BoardShortcut *filter = nullptr;
    if (filter)
        return;
    filter = new BoardShortcut;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

bool BoardShortcut::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only plain Ctrl counts, so Ctrl+Shift+K and other combinations pass through to the
        // widget.
        if (key->key() == Qt::Key_K && key->modifiers() == Qt::ControlModifier && !QApplication::activeModalWidget()) {
            WindowRegistry::instance().show(QStringLiteral("frmkamar"));
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
