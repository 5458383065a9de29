#include "platform/scripted/ScriptedPrinter.h"

std::optional<Printer::Failure> ScriptedPrinter::printText(const PrintedText &text, const QPageLayout &sheet)
{
    if (nextFailure) {
        const Failure failure = *nextFailure;
        nextFailure.reset();
        return failure;
    }
    jobs.append({text.text, text.fontFamily, text.pointSize, text.smallestPointSize, sheet});
    return std::nullopt;
}
