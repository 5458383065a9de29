/*
 * Wraps the platform's save dialog and reads the "description|pattern" filter strings.
 * saveFileName gets the raw name from chooseSaveFileName, gives it the filter's extension through
 * withExtension, then asks through Platform::messages() before an existing file is replaced.
 * toQtFilter and withExtension are static and share only the filter format.
 */
#include "platform/FileDialogs.h"

#include "platform/Messages.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

QString FileDialogs::saveFileName(const QString &title, const QString &filter, const QString &presetName)
{
    const QString chosen = chooseSaveFileName(title, filter, presetName);
    if (chosen.isEmpty())
        return QString();
    // The extension is added before the existence check, so a typed "laporan" under "*.txt" is
    // checked as "laporan.txt", the name that will be written.
    const QString name = withExtension(chosen, filter);
    const QFileInfo file(name);
    // A folder of that name is no file to replace: writing there fails and
    // is told as such.
    if ((file.exists() && !file.isDir()) || file.isSymLink()) {
        const Messages::Answer answer = Platform::messages().show(
            QStringLiteral("%1 sudah ada. Ganti?").arg(QDir::toNativeSeparators(name)), title,
            Messages::Icon::Question, Messages::Buttons::YesNoDefaultNo);
        if (answer != Messages::Answer::Yes)
            return QString();
    }
    return name;
}

QString FileDialogs::toQtFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    // Entries are read as pairs; a trailing description without a pattern is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString &description = parts.at(i);
        // Qt separates patterns with spaces: "*.jpg;*.png" becomes "*.jpg *.png".
        const QString patterns = QString(parts.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' '));
        if (description == patterns || description.endsWith(QStringLiteral("(%1)").arg(patterns)))
            entries << description;
        else
            entries << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
    // Qt separates filter entries with ";;".
    return entries.join(QStringLiteral(";;"));
}

QString FileDialogs::withExtension(const QString &fileName, const QString &filter)
{
    // A name with any suffix keeps it: "data.csv" under "*.txt" stays "data.csv".
    if (fileName.isEmpty() || !QFileInfo(fileName).suffix().isEmpty())
        return fileName;
    const QStringList parts = filter.split(QLatin1Char('|'));
    if (parts.size() < 2)
        return fileName;
    // "*.txt;*.log": the first pattern's extension.
    const QString first = parts.at(1).split(QLatin1Char(';')).constFirst().trimmed();
    // Drops the "*" and keeps the dot: "*.txt" gives ".txt".
    const QString extension = first.mid(1);
    if (!first.startsWith(QLatin1String("*.")) || extension.contains(QLatin1Char('*'))
        || extension.contains(QLatin1Char('?')))
        return fileName; // "*.*" names no extension
    return fileName + extension;
}
