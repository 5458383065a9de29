/*
 * Builds the main menu window: a coloured client area with two large centred title lines, and a
 * menu bar. Each show item holds only a window's registry name and asks WindowRegistry to show
 * that window when triggered, so the menu keeps no pointers to the windows it opens. The Utilitas
 * menu comes from UtilitasMenu, with the Excel export item appended to it. The window's size is
 * fixed last, after the title labels have grown to fit the font actually found, because their
 * right edges decide the width.
 */
#include "shell/frmmenu.h"

#include "platform/Messages.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"
#include "shell/UtilitasMenu.h"
#include "shell/WorkbookExportAction.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace {
// Makes one bold, horizontally centred sans-serif title label at the given geometry and names it
// Label1_ plus the index.
QLabel *titleLine(QWidget *parent, int index, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("Label1_%1").arg(index));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont font(QStringLiteral("Franklin Gothic Medium"), 24);
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    label->setFont(font);
    // Where the designed face is missing a wider or taller one stands in:
    // the label grows to the right and downwards so the whole line shows,
    // descenders included.
    const QFontMetrics metrics(font);
    QRect shown = geometry;
    // The width is the designed width or the text's advance plus 8 pixels, whichever is larger.
    // For example, a 633-pixel box holding text 650 pixels wide becomes 658 wide.
    shown.setWidth(qMax(geometry.width(), metrics.horizontalAdvance(text) + 8));
    // The height is raised to at least the font's full line height, so that descenders are not cut
    // off.
    shown.setHeight(qMax(geometry.height(), metrics.height()));
    label->setGeometry(shown);
    QPalette p = label->palette();
    // The text is set to black in the label's own palette, whatever colours the style would
    // otherwise give.
    p.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(p);
    return label;
}
} // namespace

frmmenu::frmmenu(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmmenu"));
    setWindowTitle(Messages::defaultTitle());
    // Closing the menu window destroys it; the Close item at the end of the constructor relies on
    // this.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *client = new QWidget(this);
    // Without autoFillBackground, the Window colour set in the palette would not be painted behind
    // the labels.
    client->setAutoFillBackground(true);
    QPalette p = client->palette();
    p.setColor(QPalette::Window, QColor(255, 192, 255));
    client->setPalette(p);
    setCentralWidget(client);

    // Positions and sizes are given in twips, and Twips::rect converts them to pixels.
    QLabel *line1 = titleLine(client, 0, QStringLiteral("PENGINAPAN RERAR MERBALUNTA"), Twips::rect(720, 2400, 9495, 495));
    QLabel *line2 = titleLine(client, 1, QStringLiteral("JL. LEMBURSARI NO. 139 KALISOR"), Twips::rect(1080, 3240, 8895, 495));

    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnfile"));
    addShowItem(file, QStringLiteral("mnDataTamu"), QStringLiteral("Data &Tamu"), QStringLiteral("frmtamu"));
    addShowItem(file, QStringLiteral("mnPapanKamar"), QStringLiteral("Papan &Kamar"), QStringLiteral("frmkamar"));
    // Ctrl+K shows the board from every window (BoardShortcut); like the
    // specified items, the item itself carries no shortcut.
    file->actions().constLast()->setStatusTip(QStringLiteral("Ctrl+K dari jendela mana pun"));

    QMenu *transaksi = menuBar()->addMenu(QStringLiteral("&Transaksi"));
    transaksi->setObjectName(QStringLiteral("mntransaksi"));
    addShowItem(transaksi, QStringLiteral("mnPembelian"), QStringLiteral("Transaksi Pembelian"), QStringLiteral("frmpembelian"));
    addShowItem(transaksi, QStringLiteral("mnZavav"), QStringLiteral("Transaksi Penginapan"), QStringLiteral("frmtransaksi"));

    QMenu *laporan = menuBar()->addMenu(QStringLiteral("&Laporan"));
    laporan->setObjectName(QStringLiteral("mnlaporan"));
    addShowItem(laporan, QStringLiteral("mncetaktrans"), QStringLiteral("Cetak Transaksi"), QStringLiteral("frmcetaklap"));
    addShowItem(laporan, QStringLiteral("mnRekapitulasi"), QStringLiteral("Cetak Rekapitulasi"), QStringLiteral("frmlaprek"));
    addShowItem(laporan, QStringLiteral("mnRingkasan"), QStringLiteral("Ringkasan &Usaha"), QStringLiteral("frmringkasan"));

    QMenu *utilitas = UtilitasMenu::addTo(menuBar());
    QAction *export_ = utilitas->addAction(QStringLiteral("&Ekspor ke Excel..."));
    export_->setObjectName(QStringLiteral("mnEksporExcel"));
    // The menu window is passed as the parent of the export dialogs.
    connect(export_, &QAction::triggered, this, [this] { WorkbookExportAction::run(this); });

    QMenu *about = menuBar()->addMenu(QStringLiteral("&About"));
    about->setObjectName(QStringLiteral("mnabout"));
    addShowItem(about, QStringLiteral("mna"), QStringLiteral("Programmer"), QStringLiteral("frmabout"));

    // Close sits directly on the menu bar, not inside a menu, and it closes (and so deletes) this
    // window.
    QAction *close = menuBar()->addAction(QStringLiteral("&Close"));
    close->setObjectName(QStringLiteral("mnClose"));
    connect(close, &QAction::triggered, this, &QWidget::close);

    // The title lines reach beyond the designed client width: open wide
    // enough to show them whole.
    const int width = qMax(Twips::toPixels(7590), qMax(line1->geometry().right(), line2->geometry().right()) + 16);
    // The width is the designed 7590 twips or the farther title edge plus 16 pixels, whichever is
    // larger. The height is the designed 6180 twips for the client area plus the menu bar's own
    // height, so the client area is not shortened by the bar.
    client->setMinimumSize(width, Twips::toPixels(6180));
    resize(width, Twips::toPixels(6180) + menuBar()->sizeHint().height());
}

void frmmenu::addShowItem(QMenu *menu, const QString &name, const QString &caption, const QString &window)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    // The window name is captured by value, and every trigger asks the registry for that window
    // afresh.
    connect(action, &QAction::triggered, this, [window] { WindowRegistry::instance().show(window); });
}
