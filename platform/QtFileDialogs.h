/*
 * Answers file dialogs with Qt's standard dialogs over the active window; the save name is chosen
 * only through FileDialogs.
 */
#pragma once

#include "platform/FileDialogs.h"

class QtFileDialogs : public FileDialogs
{
public:
    QString openFileName(const QString &title, const QString &filter) override;
    QString folderName(const QString &title, const QString &start) override;

protected:
    QString chooseSaveFileName(const QString &title, const QString &filter, const QString &presetName) override;
};
