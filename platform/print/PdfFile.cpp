/*
 * Writes a PDF through QPdfWriter into an OwnSaveFile, checking the folder first and committing
 * only after painting succeeds. Each step that fails returns its own Indonesian message; nothing
 * means the file is whole.
 */
#include "platform/print/PdfFile.h"

#include "platform/OwnSaveFile.h"
#include "platform/print/PrintLayout.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>

std::optional<QString> PdfFile::write(const QString &fileName, const PrintLayout &layout, const QString &title,
                                      const std::function<void(int, int)> &sheetDone)
{
    // Lays the text on the default sheet, may turn it landscape, then paints; PrintLayout::paint
    // returns a failure, so its negation means drawn.
    return write(fileName, title, PrintLayout::defaultSheet(), [&](QPagedPaintDevice &writer) {
        layout.orient(writer);
        return !layout.paint(writer, sheetDone);
    });
}

std::optional<QString> PdfFile::write(const QString &fileName, const QString &title, const QPageLayout &sheet,
                                      const std::function<bool(QPagedPaintDevice &)> &paint)
{
    const QFileInfo target(fileName);
    // Checked before opening, so the message can name the actual cause rather than a generic
    // create failure.
    if (target.isDir())
        return QStringLiteral("Nama itu sudah dipakai sebuah folder.");
    if (!target.dir().exists())
        return QStringLiteral("Folder %1 tidak ada.").arg(QDir::toNativeSeparators(target.absolutePath()));
    OwnSaveFile file(fileName);
    if (!file.open())
        return QStringLiteral("Berkas tidak dapat dibuat di folder itu (tidak boleh ditulisi?).");
    {
        // The writer lives in this block so it is gone before the file is committed.
        QPdfWriter writer(&file.device());
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Penginapan"));
        writer.setPageLayout(sheet);
        if (!paint(writer))
            return QStringLiteral("PDF tidak dapat dibuat.");
    }
    // Only commit gives the file its name; every earlier return leaves it uncommitted.
    if (!file.commit())
        return QStringLiteral("Berkas tidak dapat ditulis sampai selesai (disk penuh?).");
    return std::nullopt;
}

QString PdfFile::failureText(const QString &fileName, const QString &detail)
{
    // Lines are joined by a lone CR, which QtMessages turns into line breaks, e.g. file, blank
    // line, detail.
    return QStringLiteral("PDF tidak dapat disimpan ke\r%1\r\r%2").arg(QDir::toNativeSeparators(fileName), detail);
}
