#include "ReportFixture.h"
#include "TestPlatform.h"

#include "platform/Platform.h"
#include "platform/print/QtPrinter.h"
#include "platform/WindowRegistry.h"
#include "records/frmtransaksi.h"
#include "reports/frmcetaklap.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <memory>

using namespace ReportFixture;

// Prints a report through the real printer path (Qt on the system's print
// service) on the default printer, a file queue of the PDF driver, and reads
// the text back from the file it writes.
class TestRealPrinter : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> platform;
    QtPrinter printer;
    QString output;

    static QString run(const QString &program, const QStringList &arguments)
    {
        QProcess p;
        p.start(program, arguments);
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return QString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The file the default printer writes to, or nothing when the default
    // printer is not a file queue.
    QString outputFile()
    {
        const QString name = printer.defaultPrinterName();
        if (name.isEmpty())
            return QString();
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral(": (?:file:)?/*(/[^\\s]+)"))
                                              .match(run(QStringLiteral("lpstat"), {QStringLiteral("-v"), name}));
        return m.hasMatch() ? QLatin1Char('/') + m.captured(1).mid(1) : QString();
    }

    // The lines that hold text, without trailing blanks and without the
    // blanks of the sheet's left margin.
    static QStringList visibleLines(const QString &text)
    {
        QStringList lines;
        for (QString line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\f")))) {
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
            if (!line.isEmpty())
                lines << line;
        }
        qsizetype margin = std::numeric_limits<qsizetype>::max();
        for (const QString &line : lines)
            margin = qMin(margin, line.indexOf(QRegularExpression(QStringLiteral("\\S"))));
        for (QString &line : lines)
            line = line.mid(margin);
        return lines;
    }

    // Makes the queue named after the default printer with suffix the
    // default, through the PRINTER variable; false when there is none.
    bool useQueue(const QByteArray &suffix)
    {
        const QByteArray queue = printer.defaultPrinterName().toUtf8() + suffix;
        qputenv("PRINTER", queue);
        return printer.defaultPrinterName().toUtf8() == queue;
    }

    // Cetak of a report of three stays, or of a stay's receipt, with one
    // message expected; the report's pane is told.
    QWidget *printOnce(const QString &what, QString *pane)
    {
        QWidget *w = nullptr;
        if (what == QLatin1String("report")) {
            addStays(3);
            auto *report = WindowRegistry::instance().window<frmcetaklap>(QStringLiteral("frmcetaklap"));
            report->TampilData(QStringLiteral("SEMUA DATA"));
            *pane = report->paneText();
            if (pane->isEmpty())
                return nullptr;
            w = report;
            platform->messages.expect();
            QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("cmdCetak")), Qt::LeftButton);
        } else {
            TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("Nama"), QStringLiteral("Ani")}});
            addStays(1);
            w = WindowRegistry::instance().show(QStringLiteral("frmtransaksi"));
            if (!w)
                return nullptr;
            platform->messages.expect();
            QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        }
        return w;
    }

    // The scheduler writes the job when its filters are done.
    void waitForOutput()
    {
        QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired()
               && (QFileInfo(output).size() == 0
                   || !run(QStringLiteral("lpstat"), {QStringLiteral("-o")}).trimmed().isEmpty()))
            QTest::qWait(200);
    }

private slots:
    void initTestCase()
    {
        WindowRegistry::instance().registerWindow(QStringLiteral("frmcetaklap"), [] { return new frmcetaklap; });
        WindowRegistry::instance().registerWindow(QStringLiteral("frmtransaksi"), [] { return new frmtransaksi; });
        output = outputFile();
        if (output.isEmpty()) {
            if (qEnvironmentVariableIsSet("PENGINAPAN_REAL_PRINTER"))
                QFAIL("no default file printer, though scripts/cups-test-printer start should have set one up");
            QSKIP("No print scheduler with a default file printer here (scripts/cups-test-printer start sets one "
                  "up); the real-printer test is skipped.");
        }
    }
    void init()
    {
        platform = std::make_unique<TestPlatform>();
        Platform::setPrinter(&printer);
    }
    void cleanup()
    {
        VERIFY_PLATFORM_CLEAN(*platform);
        platform.reset();
        WindowRegistry::instance().unloadAll();
    }

    void printsAReportInTheFixedPitchFont()
    {
        addStays(11); // with a page-break block, whose lines are the longest
        auto *w = WindowRegistry::instance().window<frmcetaklap>(QStringLiteral("frmcetaklap"));
        w->TampilData(QStringLiteral("SEMUA DATA"));
        const QString report = w->paneText();
        QVERIFY(report.contains(QStringLiteral("Pindahan")));

        QFile::remove(output);
        platform->messages.expect(Messages::Answer::No);
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("cmdCetak")), Qt::LeftButton);
        QCOMPARE(platform->messages.calls.size(), 1);
        QCOMPARE(platform->messages.calls[0].text, QStringLiteral("Hasil cetakan sudah benar?"));

        waitForOutput();
        QVERIFY2(QFileInfo(output).size() > 0, qPrintable(output + QStringLiteral(" was not written")));

        const QString fonts = run(QStringLiteral("pdffonts"), {output});
        QVERIFY2(fonts.contains(QStringLiteral("Mono")) || fonts.contains(QStringLiteral("Courier")), qPrintable(fonts));
        // Read back on the grid of the font's pitch: 0.6 of its size (8 pt).
        const QString printed = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-fixed"),
                                                                  QStringLiteral("4.8"), output, QStringLiteral("-")});
        QCOMPARE(visibleLines(printed), visibleLines(report));
    }

    // A5 chosen in the preview: the print service is told the paper, and
    // the printed sheet is A5 (either way round: the service may turn a
    // landscape sheet onto its paper).
    void printsOnThePaperChosenInThePreview()
    {
        addStays(3);
        auto *w = WindowRegistry::instance().window<frmcetaklap>(QStringLiteral("frmcetaklap"));
        w->TampilData(QStringLiteral("SEMUA DATA"));
        QFile::remove(output);
        platform->printPreview.expect(ScriptedPrintPreview::Then::Print,
                                      QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait,
                                                  QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
        platform->messages.expect(Messages::Answer::No);
        QAction *preview = w->findChild<QAction *>(QStringLiteral("mnPratinjau"));
        QVERIFY(preview);
        preview->trigger();
        QCOMPARE(platform->messages.calls.size(), 1);
        QCOMPARE(platform->messages.calls[0].text, QStringLiteral("Hasil cetakan sudah benar?"));
        waitForOutput();
        const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)"))
                                                 .match(run(QStringLiteral("pdfinfo"), {output}));
        QVERIFY2(size.hasMatch(), qPrintable(output));
        const double shorter = qMin(size.captured(1).toDouble(), size.captured(2).toDouble());
        const double longer = qMax(size.captured(1).toDouble(), size.captured(2).toDouble());
        QVERIFY2(qAbs(shorter - 419.5) < 2 && qAbs(longer - 595.3) < 2, qPrintable(size.captured(0)));
    }

    // The receipt of a guest with a fifty-character name and address comes
    // out of the printer whole.
    void printsALongReceiptWhole()
    {
        const QString nama = QStringLiteral("Raden Mas Ngabehi Sastrowardoyo Kusumo Wicaksono P");
        const QString alamat = QStringLiteral("Jl. Pangeran Diponegoro Gg. Mawar 17 RT 03 RW 09 K");
        TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("Nama"), nama}, {QStringLiteral("Alamat"), alamat}});
        TestDatabase::insert(QStringLiteral("Transaksi"), {{QStringLiteral("NoTransaksi"), QStringLiteral("001")},
                                                          {QStringLiteral("No ID"), QStringLiteral("1")},
                                                          {QStringLiteral("Nama"), nama},
                                                          {QStringLiteral("Alamat"), alamat}});
        QWidget *w = WindowRegistry::instance().show(QStringLiteral("frmtransaksi"));
        QVERIFY(w);
        QFile::remove(output);
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        waitForOutput();
        const QString printed = run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), output, QStringLiteral("-")})
                                    .remove(QRegularExpression(QStringLiteral("\\s")));
        QVERIFY2(printed.contains(QStringLiteral("Nama") + QString(nama).remove(QLatin1Char(' '))), qPrintable(printed));
        QVERIFY2(printed.contains(QStringLiteral("Alamat") + QString(alamat).remove(QLatin1Char(' '))), qPrintable(printed));
    }

    // A default queue that would not print: the refusing one (cupsreject)
    // or the stopped (paused) one (cupsdisable). Cetak says "Printer Error"
    // with the service's number and an Indonesian description before
    // anything is sent, asks nothing about a printout that cannot come, and
    // the report stays in the pane; the stay receipt alike.
    void queueThatCannotPrintIsAPrintError_data()
    {
        QTest::addColumn<QByteArray>("suffix");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("message");
        const QString refused = QStringLiteral("Kesalahan nomor: 1286. Keterangan: Printer menolak pekerjaan cetak");
        const QString stopped = QStringLiteral("Kesalahan nomor: 1290. Keterangan: Antrean printer dihentikan");
        QTest::newRow("refusing queue, report") << QByteArray("-tolak") << QStringLiteral("report") << refused;
        QTest::newRow("refusing queue, stay receipt") << QByteArray("-tolak") << QStringLiteral("receipt") << refused;
        QTest::newRow("stopped queue, report") << QByteArray("-henti") << QStringLiteral("report") << stopped;
        QTest::newRow("stopped queue, stay receipt") << QByteArray("-henti") << QStringLiteral("receipt") << stopped;
    }

    void queueThatCannotPrintIsAPrintError()
    {
        QFETCH(QByteArray, suffix);
        QFETCH(QString, what);
        QFETCH(QString, message);
        const QByteArray before = qgetenv("PRINTER");
        const auto restore = qScopeGuard([&] { before.isNull() ? qunsetenv("PRINTER") : qputenv("PRINTER", before); });
        if (!useQueue(suffix)) {
            if (qEnvironmentVariableIsSet("PENGINAPAN_REAL_PRINTER"))
                QFAIL("no such queue, though scripts/cups-test-printer start should have set one up");
            QSKIP("No refusing or stopped queue here (scripts/cups-test-printer start sets them up).");
        }
        const qint64 sizeBefore = QFileInfo(output).size();
        const QString jobsBefore = run(QStringLiteral("lpstat"), {QStringLiteral("-o"), printer.defaultPrinterName()});

        QString pane;
        QWidget *w = printOnce(what, &pane);
        QVERIFY(w);
        QCOMPARE(platform->messages.calls.size(), 1);
        const auto &call = platform->messages.calls.first();
        qInfo("queue that cannot print: %s", qPrintable(call.text.section(QLatin1Char('\r'), 0, 0)));
        QCOMPARE(call.title, QStringLiteral("Printer Error"));
        QVERIFY2(call.text.startsWith(message), qPrintable(call.text));
        if (what == QLatin1String("report"))
            QCOMPARE(qobject_cast<frmcetaklap *>(w)->paneText(), pane);
        QCOMPARE(QFileInfo(output).size(), sizeBefore); // nothing reached the good queue either
        // No job waits in the queue.
        QCOMPARE(run(QStringLiteral("lpstat"), {QStringLiteral("-o"), printer.defaultPrinterName()}), jobsBefore);
    }
};

QTEST_MAIN(TestRealPrinter)
#include "test_realprinter.moc"
