#pragma once
// Scripted dialogs for tests. A script acts as the user in the next dialog of its class that opens
// and must end it; every test program runs the window layer strictly, so a dialog without a
// script, a script that leaves its dialog open, or a user action on a missing control fails the
// test. The tick clock is manual: time passes only by AdvanceClock (timers fire) or Sleep.
//
//   DialogScript dialogs;              // leaving the scope fails the test when a script was not used
//   dialogs.Add<CNameDlg>([](CNameDlg& dlg) {
//       UserType(IDC_NAME, "Order");
//       UserKey(VK_RETURN);            // the default button: OK
//   });
//   CNameDlg dlg;
//   EXPECT_EQ(dlg.DoModal(), IDOK);

#include "platform/ui/Dialog.h"
#include "platform/ui/ModalScripts.h"
#include "platform/ui/UserActions.h"

#include <functional>

class DialogScript
{
public:
    DialogScript();
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    // The script of the next dialog of class TDialog (and template nTemplateID, when not 0).
    template <class TDialog>
    DialogScript& Add(std::function<void(TDialog& dialog)> script, UINT nTemplateID = 0)
    {
        AfxScriptDialog<TDialog>(std::move(script), nTemplateID);
        return *this;
    }
};

// Makes the window layer strict and its clock manual (as every test program starts).
void InstallStrictUserInterface();
// Forgets scripts, queued messages and timers left by an earlier test.
void ResetUserInterface();
