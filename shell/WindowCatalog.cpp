/*
 * Registers each window the program opens by name with the registry, each with a factory that
 * builds it anew, and installs the Ctrl+K board shortcut. The three record windows pass through
 * announcing, which connects their booksWritten signal so that an open room board reads the books
 * again.
 */
#include "shell/WindowCatalog.h"

#include "board/frmkamar.h"
#include "platform/WindowRegistry.h"
#include "records/frmpembelian.h"
#include "records/frmtamu.h"
#include "records/frmtransaksi.h"
#include "reports/frmcetaklap.h"
#include "reports/frmlaprek.h"
#include "reports/frmringkasan.h"
#include "search/frminfo.h"
#include "search/frminfo2.h"
#include "shell/BoardShortcut.h"
#include "shell/frmabout.h"
#include "shell/frmmenu.h"

namespace {
// A record window that saves or deletes has the room board read the books
// again, when the board is open.
template<typename W>
W *announcing(W *window)
{
    // The lambda has no context object, so it stays connected for the window's whole life. When
    // the registry holds no board, existing() gives null and no refresh happens.
    QObject::connect(window, &RecordWindow::booksWritten, [] {
        if (auto *board = qobject_cast<frmkamar *>(WindowRegistry::instance().existing(QStringLiteral("frmkamar"))))
            board->Baca();
    });
    return window;
}
} // namespace

void WindowCatalog::registerAll()
{
    WindowRegistry &r = WindowRegistry::instance();
    r.registerWindow(QStringLiteral("frmmenu"), [] { return new frmmenu; });
    r.registerWindow(QStringLiteral("frmabout"), [] { return new frmabout; });
    r.registerWindow(QStringLiteral("frmtamu"), [] { return announcing(new frmtamu); });
    r.registerWindow(QStringLiteral("frmtransaksi"), [] { return announcing(new frmtransaksi); });
    r.registerWindow(QStringLiteral("frmpembelian"), [] { return announcing(new frmpembelian); });
    r.registerWindow(QStringLiteral("frmkamar"), [] { return new frmkamar; });
    r.registerWindow(QStringLiteral("frminfo"), [] { return new frminfo; });
    r.registerWindow(QStringLiteral("frminfo2"), [] { return new frminfo2; });
    r.registerWindow(QStringLiteral("frmcetaklap"), [] { return new frmcetaklap; });
    r.registerWindow(QStringLiteral("frmlaprek"), [] { return new frmlaprek; });
    r.registerWindow(QStringLiteral("frmringkasan"), [] { return new frmringkasan; });
    // The shortcut is installed together with the windows, so it works from the first window on; a
    // second call does nothing.
    BoardShortcut::install();
}
