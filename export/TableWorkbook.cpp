/*
 * Writes the sheets to a temporary file beside the target, syncs it to disk, then renames it over
 * the chosen name. write checks the folder, creates the temporary with the old file's permissions
 * or new-file ones, and hands it to writeBook, which fills it through libxlsxwriter under C number
 * formatting. The rename happens only after fsync succeeds. The QTemporaryFile keeps auto-removal
 * until the rename has succeeded, so every early return deletes the partial file.
 */
#include "export/TableWorkbook.h"

#include "export/CNumbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <xlsxwriter.h>

namespace {

// Only these QVariant types become number cells; anything else, even numeric text, is written as
// text.
bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double: return true;
    default: return false;
    }
}

// Writes every sheet; nothing when written, else what went wrong.
std::optional<QString> writeBook(const QString &path, const QList<TableWorkbook::Sheet> &sheets)
{
    // Held until the function returns, so workbook_close also runs under C number formatting.
    const CNumbers cNumbers;
    lxw_workbook *book = workbook_new(QFile::encodeName(path).constData());
    if (!book)
        return QStringLiteral("Buku kerja tidak dapat dibuat.");
    lxw_format *heading = workbook_add_format(book);
    format_set_bold(heading);
    format_set_text_wrap(heading);
    format_set_align(heading, LXW_ALIGN_CENTER);
    // Indexed by Format's value; Text maps to null, which leaves those cells in the default
    // format.
    lxw_format *formats[4] = {nullptr, workbook_add_format(book), workbook_add_format(book), workbook_add_format(book)};
    format_set_num_format(formats[int(TableWorkbook::Format::Whole)], "#,##0");
    format_set_num_format(formats[int(TableWorkbook::Format::Share)], "0.0%");
    format_set_num_format(formats[int(TableWorkbook::Format::Decimal)], "0.0");

    std::optional<QString> failure;
    for (const TableWorkbook::Sheet &sheet : sheets) {
        lxw_worksheet *ws = workbook_add_worksheet(book, sheet.name.toUtf8().constData());
        if (!ws) {
            failure = QStringLiteral("Lembar %1 tidak dapat dibuat.").arg(sheet.name);
            break;
        }
        // Freezes the heading row and the first column.
        worksheet_freeze_panes(ws, 1, 1);
        worksheet_set_column(ws, 0, lxw_col_t(sheet.headings.size() - 1), 14, nullptr);
        lxw_error result = LXW_NO_ERROR;
        // result ends both loops at the first cell that fails to write.
        for (int c = 0; c < sheet.headings.size() && result == LXW_NO_ERROR; ++c)
            result = worksheet_write_string(ws, 0, lxw_col_t(c), sheet.headings.at(c).toUtf8().constData(), heading);
        for (int r = 0; r < sheet.rows.size() && result == LXW_NO_ERROR; ++r) {
            const QList<QVariant> &row = sheet.rows.at(r);
            for (int c = 0; c < row.size() && result == LXW_NO_ERROR; ++c) {
                const QVariant &v = row.at(c);
                // formats.value(c) gives Text for a column past the end of the list, so such cells
                // get no number format.
                lxw_format *format = formats[int(sheet.formats.value(c))];
                if (v.isNull())
                    continue;
                // Data rows start at row 1, below the heading.
                if (isNumber(v))
                    result = worksheet_write_number(ws, lxw_row_t(r + 1), lxw_col_t(c), v.toDouble(), format);
                else
                    result = worksheet_write_string(ws, lxw_row_t(r + 1), lxw_col_t(c), v.toString().toUtf8().constData(),
                                                    nullptr);
            }
        }
        if (result != LXW_NO_ERROR) {
            failure = QStringLiteral("Lembar %1 tidak dapat ditulis (%2).")
                          .arg(sheet.name, QString::fromUtf8(lxw_strerror(result)));
            break;
        }
    }
    // The book is closed even after a failure; a close error is reported only when nothing failed
    // earlier.
    const lxw_error closed = workbook_close(book);
    if (!failure && closed != LXW_NO_ERROR)
        failure = QStringLiteral("Berkas tidak dapat ditulis sampai selesai (%1).")
                      .arg(QString::fromUtf8(lxw_strerror(closed)));
    return failure;
}

bool flushed(const QString &path)
{
    // Reopens the file by name only to fsync it, so the bytes libxlsxwriter wrote are on disk
    // before the rename.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

std::optional<QString> TableWorkbook::write(const QString &fileName, const QList<Sheet> &sheets)
{
    const QFileInfo target(fileName);
    if (target.isDir())
        return QStringLiteral("Nama itu sudah dipakai sebuah folder.");
    if (!target.dir().exists())
        return QStringLiteral("Folder %1 tidak ada.").arg(QDir::toNativeSeparators(target.absolutePath()));
    // A hidden name in the target's own folder, so the later rename stays on one file system.
    QTemporaryFile temporary(target.dir().filePath(QStringLiteral(".%1-XXXXXX").arg(target.fileName())));
    if (!temporary.open())
        return QStringLiteral("Berkas tidak dapat dibuat di folder itu (tidak boleh ditulisi?).");
    // Closed at once because only the name is needed; libxlsxwriter opens and writes the file
    // itself.
    temporary.close();
    const QString temporaryName = temporary.fileName();
    // The workbook gets the permissions the file it replaces had, or a new
    // file's.
    QFile::setPermissions(temporaryName, target.exists() ? target.permissions()
                                                         : QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                               | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (const std::optional<QString> failure = writeBook(temporaryName, sheets))
        return failure;
    if (!flushed(temporaryName))
        return QStringLiteral("Berkas tidak dapat ditulis sampai selesai (disk penuh?).");
    // std::rename replaces any existing file of that name in a single step.
    if (std::rename(QFile::encodeName(temporaryName).constData(), QFile::encodeName(fileName).constData()) != 0)
        return QStringLiteral("Berkas tidak dapat diberi nama %1.").arg(QDir::toNativeSeparators(fileName));
    // Auto-removal is turned off only after the rename succeeds; every earlier return leaves it
    // on, so the temporary file is deleted.
    temporary.setAutoRemove(false);
    return std::nullopt;
}
