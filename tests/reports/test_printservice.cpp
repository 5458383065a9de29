/*
 * Exercises the real QtPrinter path with CUPS_SERVER set to a socket path that does not exist, for
 * the report window and the stay-receipt window alike. initTestCase sets the variable and
 * registers both windows. Each test makes a TestPlatform, installs the shared printer on the
 * platform and adds stays. It then presses the window's print button and expects exactly one
 * critical box titled "Layanan Cetak Mati".
 */
#include "ReportFixture.h"
#include "TestPlatform.h"

#include "platform/Platform.h"
#include "platform/WindowRegistry.h"
#include "platform/print/QtPrinter.h"
#include "records/frmtransaksi.h"
#include "reports/frmcetaklap.h"

#include <QPushButton>
#include <QTest>
#include <memory>

using namespace ReportFixture;

// The real printer path with the print service off: the program asks the
// service at a place where none answers. The clerk is told the service is
// off, not that no printer is installed.
class TestPrintService : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> platform;
    // One real printer for the whole run, installed on the platform at each init after the
    // TestPlatform is made.
    QtPrinter printer;

private slots:
    void initTestCase()
    {
        // Before anything asks the service where it is.
        qputenv("CUPS_SERVER", QFile::encodeName(QDir::temp().filePath(QStringLiteral("penginapan-tidak-ada/cups.sock"))));
        WindowRegistry::instance().registerWindow(QStringLiteral("frmcetaklap"), [] { return new frmcetaklap; });
        WindowRegistry::instance().registerWindow(QStringLiteral("frmtransaksi"), [] { return new frmtransaksi; });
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

    void theServiceIsOff_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::newRow("report") << QStringLiteral("frmcetaklap") << QStringLiteral("cmdCetak");
        QTest::newRow("stay receipt") << QStringLiteral("frmtransaksi") << QStringLiteral("Command1");
    }

    void theServiceIsOff()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QVERIFY(!printer.serviceRunning());
        QVERIFY(printer.defaultPrinterName().isEmpty());
        // Two stays give the report rows to print.
        addStays(2);
        QWidget *w = WindowRegistry::instance().show(window);
        QVERIFY(w);
        // The report window prints its pane, so the pane is filled first; the receipt window needs
        // no filling.
        if (auto *report = qobject_cast<frmcetaklap *>(w))
            report->TampilData(QStringLiteral("SEMUA DATA"));
        platform->messages.expect();
        QTest::mouseClick(w->findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(platform->messages.calls.size(), 1);
        QCOMPARE(platform->messages.calls[0].title, QStringLiteral("Layanan Cetak Mati"));
        QCOMPARE(platform->messages.calls[0].icon, Messages::Icon::Critical);
        // The pane still holds the report after the failed print.
        if (auto *report = qobject_cast<frmcetaklap *>(w))
            QVERIFY(!report->paneText().isEmpty());
    }
};

QTEST_MAIN(TestPrintService)
#include "test_printservice.moc"
