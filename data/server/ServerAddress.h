#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// A server address as libpq reads it: a postgresql:// URI (or libpq's
// key=value form), its options taken apart with libpq's own parser, so each
// value is exactly what libpq would use. Also what keeps the address's
// password out of every text the program shows or prints.
class ServerAddress
{
public:
    // Throws DataError (CannotOpen) when libpq cannot read the address; the
    // message shows the address without its password.
    explicit ServerAddress(const QString &uri);

    // The options the address sets, in libpq's order, with their values.
    const QList<QPair<QString, QString>> &options() const { return m_options; }
    QString value(const QString &keyword) const;
    bool sets(const QString &keyword) const;
    bool hasPassword() const { return sets(QStringLiteral("password")); }

    // The text with every way the address may write its password (as
    // written and percent-decoded, in a URI's user part, in a password=
    // parameter, in the key=value form) put out of sight. Works on an
    // address libpq cannot read, too.
    static QString withoutPassword(const QString &text, const QString &uri);
    // Puts '*' over the password wherever a command-line argument holds
    // it, in place, so the system's list of processes no longer shows it.
    static void hidePasswordIn(char *argument);
    // Whether the address, readable or not, seems to hold a password.
    static bool mentionsPassword(const QString &uri);
    // What the program says, once per start, about a password in the address.
    static QString passwordNotice();

private:
    QList<QPair<QString, QString>> m_options;
};
