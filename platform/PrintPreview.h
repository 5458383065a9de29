#pragma once

#include <QPageLayout>
#include <functional>

class QPagedPaintDevice;

// The print preview: shows the sheets a paint function lays on a sheet of
// paper, modal, until the clerk closes it.
class PrintPreview
{
public:
    using Paint = std::function<void(QPagedPaintDevice &)>;
    // Told the sheet the clerk last saw: paper, orientation and margins as
    // chosen in the preview.
    using Print = std::function<void(const QPageLayout &sheet)>;

    virtual ~PrintPreview() = default;
    // The preview's own "Cetak" closes it and then calls print: a job from
    // the preview goes out the way the window prints, with its check that
    // the printer took the job and its question afterwards, on the sheet the
    // preview showed last.
    virtual void show(const QPageLayout &sheet, const Paint &paint, const Print &print) = 0;
};
