/*
 * Replays scripted message answers in order, recording each call and noting unexpected messages as
 * problems.
 */
#include "platform/scripted/ScriptedMessages.h"

Messages::Answer ScriptedMessages::show(const QString &text, const QString &title, Icon icon,
                                        Buttons buttons)
{
    calls.append({text, title, icon, buttons});
    if (m_answers.isEmpty()) {
        problems << QStringLiteral("unexpected message: \"%1\" titled \"%2\"").arg(text, title);
        return buttons == Buttons::Ok ? Answer::Ok : Answer::No;
    }
    // The scripted answer is returned as is, even one that does not match the buttons, such as Yes
    // to an Ok box.
    return m_answers.takeFirst();
}

void ScriptedMessages::reset()
{
    calls.clear();
    problems.clear();
    m_answers.clear();
}
