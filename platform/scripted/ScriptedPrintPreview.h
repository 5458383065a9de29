#pragma once

#include "platform/PrintPreview.h"

#include <QByteArray>
#include <QStringList>
#include <optional>

// Stands in for the preview dialog: paints the sheets into a PDF in memory,
// which the test can read as the clerk would see the preview, then closes
// it, or chooses its "Cetak" when the script says so. The script may set up
// another sheet first, as the clerk does in the preview's page setup.
class ScriptedPrintPreview : public PrintPreview
{
public:
    enum class Then { Close, Print };
    // chosen: the sheet the clerk sets up in the preview before it paints.
    void expect(Then then = Then::Close, const std::optional<QPageLayout> &chosen = std::nullopt)
    {
        m_expected << Step{then, chosen};
    }
    void show(const QPageLayout &sheet, const Paint &paint, const Print &print) override;

    int shown = 0;
    QByteArray lastPdf;
    QStringList problems;
    int pending() const { return int(m_expected.size()); }

private:
    struct Step
    {
        Then then;
        std::optional<QPageLayout> chosen;
    };
    QList<Step> m_expected;
};
