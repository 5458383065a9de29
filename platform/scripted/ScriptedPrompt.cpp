/*
 * ask logs every call and returns scripted answers in order; with none left it notes a problem and
 * cancels. reset empties all three lists.
 */
#include "platform/scripted/ScriptedPrompt.h"

std::optional<QString> ScriptedPrompt::ask(const QString &message, const QString &title,
                                           const QString &defaultText)
{
    calls.append({message, title, defaultText});
    if (m_answers.isEmpty()) {
        problems << QStringLiteral("unexpected prompt: \"%1\" titled \"%2\"").arg(message, title);
        return std::nullopt;
    }
    return m_answers.takeFirst();
}

void ScriptedPrompt::reset()
{
    calls.clear();
    problems.clear();
    m_answers.clear();
}
