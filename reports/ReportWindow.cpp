/*
 * Builds the frame shared by the report windows: the constructor makes the widgets, placeControls
 * lays them out in twips whenever the client area resizes, and a half-second timer keeps the clock
 * panel current. A report runs through runBuild, which wraps the caller's build callback and
 * reports ReportError and DataError. startBuild, stepProgress and the pane setters are the
 * protected helpers for that work. The pane holds LF text, and paneText turns it into CR LF.
 * Saving to a file, printing, the preview and the PDF all start from that text plus one final CR
 * LF. The connection opens at load, is reopened by connection() when it is missing or lost, and is
 * dropped on close.
 */
#include "reports/ReportWindow.h"

#include "data/Connection.h"
#include "data/DataError.h"
#include "data/Books.h"
#include "data/DataFolder.h"
#include "platform/Clock.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/OwnSaveFile.h"
#include "platform/Platform.h"
#include "platform/print/PdfFile.h"
#include "platform/print/PrintLayout.h"
#include "platform/Printer.h"
#include "platform/PrintPreview.h"
#include "platform/Twips.h"
#include "platform/WorkProgress.h"
#include "reports/Module1.h"
#include "reports/ReportError.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTextCursor>
#include <QTimer>
#include <optional>

namespace {
// placeControls turns pixel sizes into twips with this fixed ratio: 1440 twips per inch at 96
// pixels per inch.
constexpr int kTwipsPerPixel = 15;
// The pane's face, and the one its text prints in.
const QString kFace = QStringLiteral("Courier New");

QString timeText()
{
    return Platform::clock().now().toString(QStringLiteral("hh:mm:ss"));
}

// Indonesian weekday names, Sunday first.
QString dayName(const QDate &date)
{
    static const QString names[] = {QStringLiteral("Minggu"), QStringLiteral("Senin"), QStringLiteral("Selasa"),
                                    QStringLiteral("Rabu"),   QStringLiteral("Kamis"), QStringLiteral("Jumat"),
                                    QStringLiteral("Sabtu")};
    // QDate::dayOfWeek runs from 1 for Monday to 7 for Sunday, so % 7 maps Sunday to 0 to match
    // the Sunday-first table. For example, Wednesday is 3, which gives "Rabu".
    return names[date.dayOfWeek() % 7];
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    // The designed size is given in twips; placeControls later reads it back in pixels.
    b->resize(Twips::toPixels(955), Twips::toPixels(375));
    return b;
}
} // namespace

ReportWindow::ReportWindow(const QString &name, QSize designSize, qreal printPointSize)
    : m_designSize(designSize), m_printPointSize(printPointSize)
{
    setObjectName(name);
    setWindowTitle(Messages::defaultTitle());
    // Closing destroys the window, so closeEvent is the last point at which the timer and the
    // connection can be let go.
    setAttribute(Qt::WA_DeleteOnClose);

    m_client = new QWidget(this);
    setCentralWidget(m_client);

    m_pane = new QPlainTextEdit(m_client);
    m_pane->setObjectName(QStringLiteral("rtfLap1"));
    QFont font(kFace);
    font.setPointSizeF(8.25);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    m_pane->setFont(font);
    m_pane->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_pane->setUndoRedoEnabled(false);

    m_progress = new QProgressBar(m_client);
    m_progress->setObjectName(QStringLiteral("prgBar1"));
    m_progress->setTextVisible(false);
    m_progress->setValue(0);
    // Only the height is set here; placeControls sets the width from the window's outer width.
    m_progress->resize(m_progress->width(), Twips::toPixels(225));

    m_printerCaption = new QLabel(QStringLiteral("Nama printer:"), m_client);
    m_printerCaption->setObjectName(QStringLiteral("lblPrinter"));
    // As designed, or wide enough for its caption where a wider face stands in.
    m_printerCaption->resize(qMax(Twips::toPixels(1095), m_printerCaption->sizeHint().width()), Twips::toPixels(255));

    m_printers = new QComboBox(m_client);
    m_printers->setObjectName(QStringLiteral("cmbPrinter"));
    m_printers->resize(Twips::toPixels(2175), m_printers->sizeHint().height());

    m_save = button(m_client, "cmdSimpan", QStringLiteral("&Simpan"));
    m_print = button(m_client, "cmdCetak", QStringLiteral("&Cetak"));
    m_close = button(m_client, "cmdKeluar", QStringLiteral("&Keluar"));
    connect(m_save, &QPushButton::clicked, this, &ReportWindow::SimpanLaporan);
    connect(m_print, &QPushButton::clicked, this, &ReportWindow::CetakKePrinter);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(false);
    // Panel widths are in twips. The index names a panel Panels_1 to Panels_5, while the array is
    // zero-based, so m_panels[k] holds Panels_k+1.
    m_panels[0] = addPanel(1, 6350, QString(), QString());
    m_panels[1] = addPanel(2, 1870, QStringLiteral("F1=Bantuan"), QStringLiteral("Tekan F1 untuk menampilkan bantuan"));
    m_panels[2] = addPanel(3, 1817, QString(), QStringLiteral("Kategori yang dipilih"));
    m_panels[3] = addPanel(4, 2822, QString(), QStringLiteral("Hari dan tanggal setempat saat ini"));
    m_panels[4] = addPanel(5, 1587, QString(), QStringLiteral("Pukul setempat saat ini"));

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(500);
    connect(m_timer, &QTimer::timeout, this, &ReportWindow::tick);

    // Load.
    const QDate today = Platform::clock().today();
    m_dayName = dayName(today);
    m_panels[0]->setText(QStringLiteral("Pilih kategori laporan dari menu di atas..."));
    m_panels[2]->clear();
    m_panels[3]->setText(m_dayName + QStringLiteral(", ") + today.toString(QStringLiteral("dd/MM/yyyy")));
    m_panels[4]->setText(timeText());
    m_printers->addItems(Platform::printer().printerNames());
    m_printers->setCurrentText(Platform::printer().defaultPrinterName());
    try {
        // When Books::connect throws, m_connection stays null, and connection() tries again on the
        // next build.
        m_connection = std::make_unique<Connection>(Books::connect());
    } catch (const DataError &e) {
        // The window stays usable: saving, opening and printing need no
        // database, and a build tries again.
        Platform::messages().show(e.description(), QString(), Messages::Icon::Critical);
    }
    m_timer->start();
    // Installed last, so only client resizes from here on lay the controls out, starting with the
    // one resizeToDesign causes.
    m_client->installEventFilter(this);
}

void ReportWindow::resizeToDesign()
{
    settleAccessKeys();

    // The status bar's five panels are wider than the designed client area:
    // open wide enough to show them side by side, each whole with its frame,
    // and never narrower, where they would be drawn over each other.
    const int panels = statusBar()->minimumSizeHint().width() + 4;
    statusBar()->setMinimumWidth(panels);
    resize(qMax(Twips::toPixels(m_designSize.width()), panels),
           Twips::toPixels(m_designSize.height()) + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
}

void ReportWindow::settleAccessKeys()
{
    // A button whose access key a menu-bar title shares ("&Keluar" beside
    // "&Kategori") gives the key up: Alt+K would otherwise only move the
    // focus to the button first. The menus are the way in that the status
    // bar points to. The button keeps its caption and stays reachable by
    // mouse, Tab and its menu twin.
    for (QAction *title : menuBar()->actions()) {
        // The mnemonic is Alt plus the letter after "&" in the title, and it is empty when the
        // title has no "&".
        const QKeySequence key = QKeySequence::mnemonic(title->text());
        if (key.isEmpty())
            continue;
        for (QPushButton *b : {m_save, m_print, m_close})
            if (b->shortcut() == key)
                b->setShortcut(QKeySequence());
    }
}

// Defaulted here rather than in the header so that unique_ptr<Connection> is destroyed where
// Connection is a complete type.
ReportWindow::~ReportWindow() = default;

QLabel *ReportWindow::addPanel(int index, int width, const QString &text, const QString &toolTip)
{
    auto *label = new QLabel(text, statusBar());
    label->setObjectName(QStringLiteral("Panels_%1").arg(index));
    label->setFixedWidth(Twips::toPixels(width));
    label->setToolTip(toolTip);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    statusBar()->addWidget(label);
    return label;
}

void ReportWindow::tick()
{
    m_panels[4]->setText(timeText());
}

bool ReportWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The event is still passed on after placing, so the client's own resize handling goes ahead.
    if (watched == m_client && event->type() == QEvent::Resize)
        placeControls();
    return QMainWindow::eventFilter(watched, event);
}

void ReportWindow::placeControls()
{
    // In twips, from the client area's width and height and the window's
    // outer width. A placement with a negative size is skipped; the others
    // are still made.
    const auto tw = [](int pixels) { return pixels * kTwipsPerPixel; };
    const auto place = [](QWidget *w, int left, int top, int width, int height) {
        if (width < 0 || height < 0)
            return;
        w->setGeometry(Twips::rect(left, top, width, height));
    };
    // Example: a 600 by 400 pixel client gives sw 9000 and sh 6000. The pane is then 8950 by 4900
    // at 50,50, the progress bar sits at top 5000, and the button row sits at top 5300.
    const int sw = tw(m_client->width());
    const int sh = tw(m_client->height());
    const int outer = tw(frameGeometry().width());
    const auto width = [&](QWidget *w) { return tw(w->width()); };
    const auto height = [&](QWidget *w) { return tw(w->height()); };

    // The pane stops 1100 twips above the bottom, which leaves room for the progress bar at sh -
    // 1000 and the buttons at sh - 700. A client under 1100 twips high leaves the pane where it
    // was.
    place(m_pane, 50, 50, sw - 50, sh - 1100);
    place(m_printerCaption, 100, sh - 700, width(m_printerCaption), height(m_printerCaption));
    place(m_printers, width(m_printerCaption) + 100, sh - 700, width(m_printers), height(m_printers));
    // The buttons line up from the right edge, 250 twips in, as Keluar, then Cetak to its left,
    // then Simpan, each touching the next.
    place(m_close, sw - (width(m_close) + 250), sh - 700, width(m_close), height(m_close));
    place(m_print, sw - (width(m_print) + width(m_close) + 250), sh - 700, width(m_print), height(m_print));
    place(m_save, sw - (width(m_save) + width(m_print) + width(m_close) + 250), sh - 700, width(m_save),
          height(m_save));
    // Unlike the other controls, the progress bar's width follows the window's outer frame width
    // rather than the client width.
    place(m_progress, 100, sh - 1000, outer - 500, height(m_progress));
}

void ReportWindow::closeEvent(QCloseEvent *event)
{
    // Stopping the timer keeps tick from touching the panels while the window is destroyed, and
    // the reset closes the connection before deletion.
    m_timer->stop();
    m_connection.reset();
    event->accept();
}

QString ReportWindow::paneText() const
{
    QString text = m_pane->toPlainText();
    // QPlainTextEdit keeps LF line breaks, and callers get CR LF, so "a\nb" becomes "a\r\nb".
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

void ReportWindow::setPaneText(const QString &text)
{
    QString plain = text;
    // This is the inverse of paneText, so report texts built with CR LF go into the pane without
    // doubled breaks.
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    m_pane->setPlainText(plain);
}

void ReportWindow::appendPaneText(const QString &text)
{
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // A separate cursor on the document leaves the view's caret and selection alone. Inserting at
    // the end continues the last line instead of starting a new paragraph as appendPlainText
    // would.
    QTextCursor cursor(m_pane->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(plain);
}

void ReportWindow::setCriterion(const QString &text)
{
    m_panels[2]->setText(text);
}

Connection &ReportWindow::connection()
{
    // A store that could not be opened when the window loaded, or a server
    // connection that broke, is opened again by the next build.
    if (!m_connection)
        m_connection = std::make_unique<Connection>(Books::connect());
    else if (m_connection->isLost())
        m_connection->reconnect();
    return *m_connection;
}

void ReportWindow::runBuild(const std::function<void()> &build)
{
    const auto report = [](int number, const QString &description) {
        // The message is the error number, one blank and then the description, with the message
        // box's default title.
        Platform::messages().show(QStringLiteral("%1 %2").arg(number).arg(description));
    };
    try {
        build();
    } catch (const ReportError &e) {
        report(e.number(), e.description());
    } catch (const DataError &e) {
        report(e.number(), e.description());
    }
    // This runs after success and after a caught error alike, so a build that hid the pane through
    // startBuild never leaves it hidden. Any other exception type skips this and propagates.
    m_pane->show();
    m_pane->moveCursor(QTextCursor::End);
    m_progress->setValue(0);
}

void ReportWindow::startBuild(int count)
{
    m_progress->setMinimum(0);
    // A count of zero or less keeps the previous maximum.
    if (count > 0)
        m_progress->setMaximum(count);
    m_progress->setValue(0);
    m_progressCount = 0;
    // The bar is drawn anew at most a few hundred times a build.
    m_progressStep = qMax(1, count / 256);
    m_pane->clear();
    m_pane->hide();
}

void ReportWindow::stepProgress(int rows)
{
    m_progressCount += rows;
    // The bar redraws once a step's worth has built up since the shown value, or once the total
    // reaches the maximum, so the last value is drawn even when it falls inside a step.
    if (m_progressCount - m_progress->value() >= m_progressStep || m_progressCount >= m_progress->maximum())
        m_progress->setValue(m_progressCount);
}

void ReportWindow::nothingFound()
{
    Platform::messages().show(QStringLiteral("Data tidak ditemukan!"), QStringLiteral("NIHIL"),
                              Messages::Icon::Critical);
}

void ReportWindow::nothingToPrint()
{
    // Each \r in the text starts a new line in the message.
    Platform::messages().show(QStringLiteral("Belum ada informasi yang akan dicetak!\rPilih kategori laporan yang akan "
                                             "Anda\rcetak, lalu klik menu Cetak."),
                              QStringLiteral("Data Tidak Ada"), Messages::Icon::Critical);
}

void ReportWindow::addPrintoutItems(QMenu *file, const QString &pdfName)
{
    m_pdfName = pdfName;
    file->addSeparator();
    QAction *preview = file->addAction(QStringLiteral("Pratinjau Cetak..."));
    preview->setObjectName(QStringLiteral("mnPratinjau"));
    connect(preview, &QAction::triggered, this, &ReportWindow::PratinjauCetak);
    QAction *pdf = file->addAction(QStringLiteral("Simpan sebagai PDF..."));
    pdf->setObjectName(QStringLiteral("mnSimpanPdf"));
    connect(pdf, &QAction::triggered, this, &ReportWindow::SimpanPdf);
}

PrintedText ReportWindow::printed() const
{
    // The text prints in the pane's face at the window's print point size, with the remaining
    // fields left at zero and empty.
    return PrintedText{printedText(), kFace, m_printPointSize, 0, {}};
}

QString ReportWindow::printedText() const
{
    // The extra CR LF ends the last line like all the others, in the saved file as well as in
    // print.
    return paneText() + QStringLiteral("\r\n");
}

void ReportWindow::PratinjauCetak()
{
    if (paneText().isEmpty()) {
        nothingToPrint();
        return;
    }
    const PrintLayout layout(printed());
    // The preview paints pages through the first callback and prints through the second one on the
    // sheet chosen there. printOn then checks the printer and the text once more.
    Platform::printPreview().show(
        PrintLayout::defaultSheet(),
        [&](QPagedPaintDevice &device) {
            WorkProgress progress(m_progress, this);
            layout.orient(device);
            layout.paint(device, [&](int done, int total) { progress.step(done, total); });
        },
        [this](const QPageLayout &sheet) { printOn(sheet); });
}

void ReportWindow::SimpanPdf()
{
    if (paneText().isEmpty()) {
        nothingToPrint();
        return;
    }
    const QString name =
        Platform::fileDialogs().saveFileName(PdfFile::dialogTitle(), PdfFile::dialogFilter(), m_pdfName);
    if (name.isEmpty())
        return;
    const PrintLayout layout(printed());
    std::optional<QString> failure;
    {
        WorkProgress progress(m_progress, this);
        // The suggested file name without its extension is passed along with the layout.
        failure = PdfFile::write(name, layout, QFileInfo(m_pdfName).completeBaseName(),
                                 [&](int done, int total) { progress.step(done, total); });
    }
    if (failure)
        Platform::messages().show(PdfFile::failureText(name, *failure), PdfFile::failureTitle(),
                                  Messages::Icon::Critical);
}

void ReportWindow::SimpanLaporan()
{
    const QString name = Platform::fileDialogs().saveFileName(QStringLiteral("Simpan sebagai file..."),
                                                              QStringLiteral("*.txt|*.txt"));
    if (name.isEmpty())
        return;
    // On a failed open or a short write, the function returns before commit and shows no message.
    OwnSaveFile file(name);
    if (!file.open())
        return;
    const QByteArray bytes = printedText().toUtf8();
    // A write that returns fewer bytes than requested counts as a failure, just like an error.
    if (file.device().write(bytes) != bytes.size())
        return;
    file.commit();
}

void ReportWindow::CetakKePrinter()
{
    printOn(PrintLayout::defaultSheet());
}

void ReportWindow::printOn(const QPageLayout &sheet)
{
    Messages &messages = Platform::messages();
    // The printer check comes first, so with no default printer that message is shown even when
    // the pane is empty.
    if (!Module1::AdaPrinter()) {
        Platform::printer().tellNoPrinter();
        return;
    }
    if (paneText().isEmpty()) {
        nothingToPrint();
        return;
    }
    if (const auto failure = Platform::printer().printText(printed(), sheet)) {
        messages.show(Printer::failureText(*failure), Printer::failureTitle(), Messages::Icon::Critical);
        return;
    }
    // Only Yes clears the pane; No keeps the text so it can be printed again.
    if (messages.show(QStringLiteral("Hasil cetakan sudah benar?"), QStringLiteral("Cetak"),
                      Messages::Icon::Question, Messages::Buttons::YesNo)
        == Messages::Answer::Yes)
        m_pane->clear();
}
