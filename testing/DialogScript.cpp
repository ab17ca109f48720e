#include "testing/DialogScript.h"

#include "platform/sys/TickClock.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/UiChecks.h"

#include <gtest/gtest.h>

DialogScript::DialogScript()
{
    CModalScripts::Instance().Clear();
}

DialogScript::~DialogScript()
{
    size_t left = CModalScripts::Instance().Pending();
    if (left != 0) {
        ADD_FAILURE() << left << " dialog script(s) were not used: the dialogs they were meant for never opened";
        CModalScripts::Instance().Clear();
    }
}

void InstallStrictUserInterface()
{
    AfxUseManualTickClock(true);
    AfxSetUiFaultHandler([](const CString& what) { ADD_FAILURE() << "user interface: " << what.GetString(); });
}

void ResetUserInterface()
{
    CModalScripts::Instance().Clear();
    AfxResetMessageQueue();
    AfxReleaseAllKeys();
}
