/*
 * Replays scripted file names for every dialog kind through one queue, recording each call first.
 * An empty queue notes a problem and answers an empty name, as Cancel.
 */
#include "platform/scripted/ScriptedFileDialogs.h"

QString ScriptedFileDialogs::answer(const Call &call)
{
    calls.append(call);
    if (m_answers.isEmpty()) {
        problems << QStringLiteral("unexpected file dialog: \"%1\"").arg(call.title);
        return QString();
    }
    // The next answer is given whatever the dialog kind, so the script must follow the order of
    // the calls.
    return m_answers.takeFirst();
}

QString ScriptedFileDialogs::chooseSaveFileName(const QString &title, const QString &filter,
                                                const QString &presetName)
{
    return answer({true, title, filter, presetName});
}

QString ScriptedFileDialogs::openFileName(const QString &title, const QString &filter)
{
    return answer({false, title, filter, QString()});
}

QString ScriptedFileDialogs::folderName(const QString &title, const QString &start)
{
    // A folder dialog records its starting folder in presetName and is marked by folder, with save
    // false.
    return answer({false, title, QString(), start, true});
}

// Clears the remaining script too, so answers never leak into the next test.
void ScriptedFileDialogs::reset()
{
    calls.clear();
    problems.clear();
    m_answers.clear();
}
