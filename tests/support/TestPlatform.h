#pragma once

#include "TestBooks.h"

#include "platform/QtKeystrokes.h"
#include "platform/scripted/FixedClock.h"
#include "platform/scripted/ScriptedChoice.h"
#include "platform/scripted/ScriptedFileDialogs.h"
#include "platform/scripted/ScriptedMessages.h"
#include "platform/scripted/ScriptedPrinter.h"
#include "platform/scripted/ScriptedPrintPreview.h"
#include "platform/scripted/ScriptedPrompt.h"

#include <QStringList>

// Everything a test of the windows stands on: the books of TestBooks (a
// fresh data folder, or a fresh database on the test server, which the
// windows then use), scripted dialogs and printer, a clock fixed at
// fixedNow(), and the system's locale (CTest runs the tests under id_ID and
// en_GB). Create one per test function (in init()).
class TestPlatform : public TestBooks
{
public:
    TestPlatform();
    ~TestPlatform();

    // Problems seen so far: unexpected dialogs and answers never asked for.
    QStringList problems() const;

    ScriptedMessages messages;
    ScriptedPrompt prompt;
    ScriptedFileDialogs fileDialogs;
    QtKeystrokes keystrokes;
    FixedClock clock;
    ScriptedPrinter printer;
    ScriptedChoice choice;
    ScriptedPrintPreview printPreview;
};

// Fails the running test when a dialog came that the test did not script, or
// a scripted answer was left over.
#define VERIFY_PLATFORM_CLEAN(platform) \
    QVERIFY2((platform).problems().isEmpty(), qPrintable((platform).problems().join(QLatin1Char('\n'))))
