#pragma once

#include <QString>

// Save and open dialogs. The filter is given in the "description|pattern"
// form; a cancel returns an empty name.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;

    // The name chosen to save under. A name typed without an extension gets
    // the first pattern's (".txt" for "*.txt"); a file that exists already
    // is replaced only when the clerk answers Ya to "... sudah ada. Ganti?",
    // otherwise the answer is no name, as after a cancel.
    QString saveFileName(const QString &title, const QString &filter, const QString &presetName = QString());
    virtual QString openFileName(const QString &title, const QString &filter) = 0;
    // An existing folder, starting at `start`; a cancel returns an empty name.
    virtual QString folderName(const QString &title, const QString &start) = 0;

    // "*.txt|*.txt" becomes "*.txt"; "Dokumen PDF (*.pdf)|*.pdf" stays
    // "Dokumen PDF (*.pdf)": each entry shows its pattern once.
    static QString toQtFilter(const QString &filter);
    // The name with the extension of the filter's first pattern when it has
    // none of its own.
    static QString withExtension(const QString &fileName, const QString &filter);

protected:
    // The dialog itself: the name as the clerk chose or typed it.
    virtual QString chooseSaveFileName(const QString &title, const QString &filter, const QString &presetName) = 0;
};
