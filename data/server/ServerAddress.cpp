/*
 * Reads a server address through libpq's own parser into keyword and value pairs. It also finds
 * any password the address holds by plain text matching, so the password can be masked in messages
 * and in the process's arguments. The constructor keeps only the options libpq gave a non-empty
 * value, and value and sets scan that list in order. withoutPassword, hidePasswordIn and
 * mentionsPassword all rest on passwordsIn, which works even on an address libpq rejects, so the
 * constructor's own parse-failure message can still be masked.
 */
#include "data/server/ServerAddress.h"

#include "data/DataError.h"

#include <QRegularExpression>
#include <algorithm>
#include <QUrl>
#include <libpq-fe.h>

namespace {

// The mark put in place of each password found, whatever its length.
const QString kHidden = QStringLiteral("***");

// The password as the address may write it, found without libpq (which
// refuses an address with a typo): the part after ':' in a URI's user part,
// a password= parameter of a URI, a password= option of the key=value form.
QStringList passwordsIn(const QString &uri)
{
    QStringList found;
    // Each written form is kept along with its percent-decoded form when the two differ, so a
    // password written with %40 is hidden in both spellings; empty captures are skipped.
    const auto add = [&found](const QString &written) {
        if (written.isEmpty())
            return;
        found << written;
        const QString decoded = QUrl::fromPercentEncoding(written.toUtf8());
        if (decoded != written && !decoded.isEmpty())
            found << decoded;
    };
    // A '://' marks the URI form; without it the text is read as key=value options.
    const int scheme = int(uri.indexOf(QLatin1String("://")));
    if (scheme >= 0) {
        // libpq ends the user part at the first '@' before any '/'.
        const int start = scheme + 3;
        int end = start;
        while (end < uri.size() && uri.at(end) != QLatin1Char('@') && uri.at(end) != QLatin1Char('/'))
            ++end;
        if (end < uri.size() && uri.at(end) == QLatin1Char('@')) {
            const QString user = uri.mid(start, end - start);
            const int colon = int(user.indexOf(QLatin1Char(':')));
            if (colon >= 0)
                add(user.mid(colon + 1));
        }
        // Every password= query parameter counts, up to the next '&', so several parameters are
        // all hidden.
        static const QRegularExpression parameter(QStringLiteral("[?&]\\s*password\\s*=([^&]*)"),
                                                  QRegularExpression::CaseInsensitiveOption);
        for (auto it = parameter.globalMatch(uri); it.hasNext();)
            add(it.next().captured(1));
    } else {
        // A quoted value runs to its closing quote, with backslash escapes allowed inside, and the
        // closing quote is optional so an unterminated value is still caught; an unquoted value
        // runs to the next whitespace.
        static const QRegularExpression option(
            QStringLiteral("password\\s*=\\s*(?:'((?:\\\\.|[^'\\\\])*)'?|(\\S+))"),
            QRegularExpression::CaseInsensitiveOption);
        for (auto it = option.globalMatch(uri); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString quoted = m.captured(1);
            // Capture 1 having a start means the quoted branch matched; otherwise the bare value
            // in capture 2 is taken.
            add(m.capturedStart(1) >= 0 ? quoted : m.captured(2));
            if (m.capturedStart(1) >= 0) {
                QString unescaped = quoted;
                // The backslash before each escaped character is dropped as well, so both forms
                // are hidden: 'a\'b' yields a\'b and a'b.
                unescaped.replace(QRegularExpression(QStringLiteral("\\\\(.)")), QStringLiteral("\\1"));
                add(unescaped);
            }
        }
    }
    // The longest first, so no part of a longer one is left behind.
    std::sort(found.begin(), found.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return found;
}

} // namespace

ServerAddress::ServerAddress(const QString &uri)
{
    char *message = nullptr;
    // On a syntax error this returns null and sets message, which is freed with PQfreemem before
    // the throw.
    PQconninfoOption *parsed = PQconninfoParse(uri.toUtf8().constData(), &message);
    if (!parsed) {
        const QString reason = message ? QString::fromUtf8(message).trimmed() : QString();
        PQfreemem(message);
        // The error text repeats the address, so it goes through withoutPassword too.
        throw DataError(DataError::CannotOpen,
                        withoutPassword(QStringLiteral("Alamat server \"%1\" tidak dapat dibaca (%2). Contoh yang "
                                                       "benar: postgresql://kasir@kantor/penginapan")
                                            .arg(uri, reason),
                                        uri));
    }
    // The parsed array ends with an entry whose keyword is null; entries with no value or an empty
    // one are left out, so sets tells whether the address itself set the option.
    for (PQconninfoOption *o = parsed; o->keyword; ++o)
        if (o->val && *o->val)
            m_options.append({QString::fromUtf8(o->keyword), QString::fromUtf8(o->val)});
    PQconninfoFree(parsed);
}

// The first matching keyword wins; an unset option gives a null QString.
QString ServerAddress::value(const QString &keyword) const
{
    for (const auto &o : m_options)
        if (o.first == keyword)
            return o.second;
    return QString();
}

bool ServerAddress::sets(const QString &keyword) const
{
    for (const auto &o : m_options)
        if (o.first == keyword)
            return true;
    return false;
}

QString ServerAddress::withoutPassword(const QString &text, const QString &uri)
{
    QString result = text;
    // Passwords come longest first, so a short password inside a longer one cannot break the
    // longer one before it is replaced.
    for (const QString &password : passwordsIn(uri))
        result.replace(password, kHidden);
    return result;
}

// Overwrites byte for byte in place, so the argument keeps its length; text is a copy taken before
// any change, so every search runs on the original bytes.
void ServerAddress::hidePasswordIn(char *argument)
{
    const QByteArray text(argument);
    for (const QString &password : passwordsIn(QString::fromLocal8Bit(text))) {
        const QByteArray bytes = password.toLocal8Bit();
        // Every occurrence is covered, with each search resuming just past the last match.
        for (qsizetype at = text.indexOf(bytes); at >= 0; at = text.indexOf(bytes, at + bytes.size()))
            std::fill(argument + at, argument + at + bytes.size(), '*');
    }
}

bool ServerAddress::mentionsPassword(const QString &uri)
{
    return !passwordsIn(uri).isEmpty();
}

QString ServerAddress::passwordNotice()
{
    return QStringLiteral("Kata sandi server tertulis di alamat server. Kata sandi itu dipakai, tetapi pengguna lain "
                          "komputer ini dapat melihatnya saat program dimulai. Simpan kata sandi di berkas "
                          "~/.pgpass (satu baris server:port:database:pengguna:kata sandi, hak akses 600) dan "
                          "hapus dari alamat server.");
}
