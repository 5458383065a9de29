/*
 * Lays the stay receipt onto QPdfWriter sheets through PrintLayout and checks the result. A4 and
 * Letter are tried in both orientations, and the chosen font size and wrapped lines are read back,
 * along with what PdfReader and pdftotext find in the PDF. Receipt::Texts feeds both
 * Receipt::printed, which is laid out, and Receipt::text, the expected plain text.
 * PrintLayout::orient must run on the writer before fit or paint use it. Short values keep 18
 * points and their lines, while long values shrink toward 10 points and wrap under their value's
 * column.
 */
#include "PdfReader.h"

#include "platform/print/PrintLayout.h"
#include "records/Receipt.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTest>

// The stay receipt laid on the papers a printer is loaded with, either way
// round, read back from the PDF as an outside reader sees it.
class TestReceiptSheets : public QObject
{
    Q_OBJECT

    static Receipt::Texts texts(const QString &nama, const QString &alamat)
    {
        // Fields in the order the receipt prints them: ID, name, address, checkin, checkout, days
        // and total.
        return {QStringLiteral("12"), nama, alamat, QStringLiteral("28/02/2004"), QStringLiteral("01/03/2004"),
                QStringLiteral("2"), QStringLiteral("240000")};
    }
    static QPageLayout sheet(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation)
    {
        // Starts from the layout chosen for an empty QPrinterInfo, then overrides only paper and
        // orientation, so each row differs in those alone.
        QPageLayout layout = PrintLayout::sheetFor(QPrinterInfo());
        layout.setPageSize(QPageSize(paper));
        layout.setOrientation(orientation);
        return layout;
    }
    static QByteArray pdfOf(const PrintedText &text, const QPageLayout &layout, qreal *pointSize = nullptr)
    {
        // Renders into an in-memory buffer. orient runs before fit and paint so both see the final
        // orientation, and a true result from paint returns an empty array, which callers check.
        QByteArray pdf;
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(layout);
        const PrintLayout receipt(text);
        receipt.orient(writer);
        if (pointSize)
            *pointSize = receipt.fit(writer).font.pointSizeF();
        if (receipt.paint(writer))
            return {};
        return pdf;
    }
    // Removes every whitespace character, so wrapping and pdftotext spacing cannot affect the
    // comparisons.
    static QString withoutBlanks(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }

private slots:
    void everyCharacterLiesOnTheSheet_data()
    {
        QTest::addColumn<QPageLayout>("layout");
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QString>("alamat");
        QTest::addColumn<qreal>("largest"); // the size the receipt may print at, at most
        // Both values are exactly 50 characters long, which the test function asserts for the
        // name.
        const QString nama = QStringLiteral("Raden Mas Ngabehi Sastrowardoyo Kusumo Wicaksono P");
        const QString alamat = QStringLiteral("Jl. Pangeran Diponegoro Gg. Mawar 17 RT 03 RW 09 K");
        const QString longer = alamat + QStringLiteral(" Kelurahan Sukamaju Kecamatan Cibeunying Kaler Bandung");
        const struct { const char *name; QPageSize::PageSizeId paper; } papers[] = {{"A4", QPageSize::A4},
                                                                                      {"Letter", QPageSize::Letter}};
        for (const auto &paper : papers) {
            for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
                const QByteArray way = orientation == QPageLayout::Portrait ? " portrait" : " landscape";
                // 77 characters from column 22: smaller than 18 points.
                QTest::newRow(paper.name + way + ", fifty characters")
                    << sheet(paper.paper, orientation) << nama << alamat << 17.0;
                // 125 characters: more than fits at 10 points even turned.
                QTest::newRow(paper.name + way + ", an address of a hundred")
                    << sheet(paper.paper, orientation) << nama << longer << 10.0;
            }
        }
    }

    void everyCharacterLiesOnTheSheet()
    {
        QFETCH(QPageLayout, layout);
        QFETCH(QString, nama);
        QFETCH(QString, alamat);
        QFETCH(qreal, largest);
        // Every row uses the 50-character name, so the long line always comes from the address.
        QCOMPARE(nama.size(), 50);
        const Receipt::Texts t = texts(nama, alamat);
        qreal pointSize = 0;
        const QByteArray pdf = pdfOf(Receipt::printed(t), layout, &pointSize);
        QVERIFY(!pdf.isEmpty());
        QVERIFY2(pointSize <= largest && pointSize >= 10, qPrintable(QString::number(pointSize)));

        // Every character, in order: the lines read back give the receipt's
        // text once the blanks are taken away.
        const QString raw = PdfReader::run(QStringLiteral("pdftotext"),
                                           {QStringLiteral("-raw"), QStringLiteral("-"), QStringLiteral("-")}, pdf);
        // pdftotext -raw reads the PDF from standard input and writes text to standard output.
        // Comparing without blanks tolerates the line breaks and indents that wrapping adds.
        QCOMPARE(withoutBlanks(raw), withoutBlanks(Receipt::text(t)));

        // One sheet, as laid, and every glyph inside it.
        const QList<PdfReader::Page> pages = PdfReader::pages(pdf);
        QCOMPARE(pages.size(), 1);
        const PdfReader::Page &page = pages.first();
        // A landscape row must give a page wider than it is tall, and a portrait row the reverse.
        QCOMPARE(page.size.width() > page.size.height(), layout.orientation() == QPageLayout::Landscape);
        QVERIFY(!page.words.isEmpty());
        const QRectF paper(QPointF(0, 0), page.size);
        // Each word's box must lie wholly inside the page rectangle.
        for (const PdfReader::Word &word : page.words)
            QVERIFY2(paper.contains(word.box), qPrintable(QStringLiteral("%1 at %2,%3-%4,%5 on %6x%7")
                                                               .arg(word.text)
                                                               .arg(word.box.left())
                                                               .arg(word.box.top())
                                                               .arg(word.box.right())
                                                               .arg(word.box.bottom())
                                                               .arg(page.size.width())
                                                               .arg(page.size.height())));
    }

    void aReceiptThatFitsKeepsItsFontAndColumn_data()
    {
        QTest::addColumn<QPageLayout>("layout");
        QTest::newRow("A4 portrait") << sheet(QPageSize::A4, QPageLayout::Portrait);
        QTest::newRow("Letter landscape") << sheet(QPageSize::Letter, QPageLayout::Landscape);
    }

    void aReceiptThatFitsKeepsItsFontAndColumn()
    {
        QFETCH(QPageLayout, layout);
        const Receipt::Texts t = texts(QStringLiteral("Budi"), QStringLiteral("Jl. Budi"));
        QPdfWriter writer(QStringLiteral("/dev/null"));
        writer.setPageLayout(layout);
        const PrintLayout receipt(Receipt::printed(t));
        receipt.orient(writer);
        // A receipt that fits leaves the writer's orientation exactly as the row set it.
        QCOMPARE(writer.pageLayout().orientation(), layout.orientation());
        const PrintLayout::Fitted fitted = receipt.fit(writer);
        // It stays at the full 18 points, and its lines joined by CRLF equal Receipt::text
        // unchanged.
        QCOMPARE(fitted.font.pointSizeF(), 18.0);
        QCOMPARE(fitted.lines.join(QStringLiteral("\r\n")), Receipt::text(t));
    }

    // At 10 points a long value goes on in the lines after its own, under
    // the column the value starts at, and the lines keep their order.
    void aLongValueGoesOnUnderItsColumn()
    {
        // A 120-character address with no blanks: 60 "a" followed by 60 "b".
        const QString alamat = QString(60, QLatin1Char('a')) + QString(60, QLatin1Char('b'));
        const Receipt::Texts t = texts(QStringLiteral("Budi"), alamat);
        QPdfWriter writer(QStringLiteral("/dev/null"));
        writer.setPageLayout(sheet(QPageSize::A4, QPageLayout::Portrait));
        const PrintLayout::Fitted fitted = PrintLayout(Receipt::printed(t)).fit(writer);
        QCOMPARE(fitted.font.pointSizeF(), 10.0);
        // The label column starts after 21 blanks. "Alamat" adds 6 more, so the value starts at
        // column 27.
        const QString margin(21, QLatin1Char(' '));
        QCOMPARE(fitted.lines.at(1), margin + QStringLiteral("NamaBudi"));
        const QString first = fitted.lines.at(2);
        QVERIFY2(first.startsWith(margin + QStringLiteral("Alamataaa")), qPrintable(first));
        const int columns = int(first.size());
        // The first line is shorter than the unwrapped 21 + 6 + 120 = 147 characters, so the value
        // did wrap.
        QVERIFY(columns < 21 + 6 + alamat.size());
        const QString under(21 + 6, QLatin1Char(' '));
        QString rest;
        int line = 3;
        // Continuation lines begin with 27 blanks. The Checkin line has only 21 blanks before its
        // label, which ends the loop.
        for (; fitted.lines.at(line).startsWith(under); ++line) {
            QVERIFY(fitted.lines.at(line).size() <= columns);
            rest += fitted.lines.at(line).mid(under.size());
        }
        // Rejoining the first piece with the continuations gives back the whole address in order.
        QCOMPARE(first.mid(21 + 6) + rest, alamat);
        QCOMPARE(fitted.lines.mid(line), (QStringList{margin + QStringLiteral("Checkin28/02/2004"),
                                                      margin + QStringLiteral("Checkout01/03/2004"),
                                                      margin + QStringLiteral("Lama2"),
                                                      margin + QStringLiteral("Total Bayar240000")}));
    }

    // A value with blanks breaks after a blank, so no word is cut in two.
    void aLongValueBreaksBetweenWords()
    {
        QStringList words;
        for (int i = 0; i < 20; ++i)
            words << QStringLiteral("Kampung%1").arg(i);
        // Twenty words, Kampung0 to Kampung19, joined by single blanks.
        const QString alamat = words.join(QLatin1Char(' '));
        QPdfWriter writer(QStringLiteral("/dev/null"));
        writer.setPageLayout(sheet(QPageSize::A4, QPageLayout::Portrait));
        const PrintLayout::Fitted fitted = PrintLayout(Receipt::printed(texts(QStringLiteral("Budi"), alamat))).fit(writer);
        QStringList pieces{fitted.lines.at(2).mid(21 + 6)};
        for (int line = 3; fitted.lines.at(line).startsWith(QString(27, QLatin1Char(' '))); ++line)
            pieces << fitted.lines.at(line).mid(27);
        // At least one break must have happened.
        QVERIFY(pieces.size() > 1);
        QCOMPARE(pieces.join(QString()), alamat);
        // Every piece but the last ends with the blank it broke after, so no word is split across
        // lines.
        for (const QString &piece : pieces.mid(0, pieces.size() - 1))
            QVERIFY2(piece.endsWith(QLatin1Char(' ')), qPrintable(piece));
    }
};

// Creates the application object and runs the private slots, with each _data slot feeding its
// rows.
QTEST_MAIN(TestReceiptSheets)
#include "test_receiptsheets.moc"
