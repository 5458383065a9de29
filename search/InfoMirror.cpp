#include "search/InfoMirror.h"

#include "platform/OwnSaveFile.h"
#include "search/SearchResultText.h"

#include <QDir>
#include <QFile>

QString InfoMirror::path()
{
    return QDir::current().filePath(QStringLiteral("Info.txt"));
}

bool InfoMirror::write(const QString &text)
{
    // Written aside and put in place whole, so a failed write never leaves a
    // half-written mirror behind.
    // A link here is replaced, never written through.
    OwnSaveFile file(path());
    if (!file.open())
        return false;
    const QByteArray bytes = (text + SearchResultText::lineEnd).toLocal8Bit();
    if (file.device().write(bytes) != bytes.size())
        return false;
    return file.commit();
}

std::optional<QString> InfoMirror::pass(const QString &text)
{
    if (!write(text))
        return std::nullopt;
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return QString::fromLocal8Bit(bytes);
}
