#include "platform/QtFileDialogs.h"

#include <QApplication>
#include <QFileDialog>

QString QtFileDialogs::chooseSaveFileName(const QString &title, const QString &filter, const QString &presetName)
{
    // The service adds the extension and asks before replacing a file, also
    // for a name typed without its extension: the dialog asks nothing.
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), title, presetName,
                                        toQtFilter(filter), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString QtFileDialogs::folderName(const QString &title, const QString &start)
{
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, start);
}

QString QtFileDialogs::openFileName(const QString &title, const QString &filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, QString(),
                                        toQtFilter(filter));
}
