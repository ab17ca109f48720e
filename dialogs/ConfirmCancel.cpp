#include "dialogs/ConfirmCancel.h"

#include "common/Globals.h"
#include "platform/ui/Dialog.h"
#include "resource.h"

BOOL ConfirmCancel(CDialog* pDialog)
{
    UINT nPrompt = NativeLanguageMode != 0 ? IDS_CONFIRM_CANCEL + 10000 : IDS_CONFIRM_CANCEL;
    if (AfxMessageBox(nPrompt, MB_YESNO) != IDYES)
        return FALSE;
    pDialog->EndDialog(IDCANCEL);
    return TRUE;
}
