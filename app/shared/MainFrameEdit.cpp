#include "app/shared/MainFrameEdit.h"

// The main frame of the program being built: each program puts its own folder on the include
// path of this file.
#include "MainFrame.h"

#include "platform/ui/Wnd.h"

void SendToFocusWithText(UINT message)
{
    CWnd* pFocus = CWnd::GetFocus();
    if (pFocus && pFocus->GetWindowTextLength() > 0)
        pFocus->SendMessage(message);
}

void CMainFrame::OnEditCopy()
{
    SendToFocusWithText(WM_COPY);
}

void CMainFrame::OnEditPaste()
{
    CWnd* pFocus = CWnd::GetFocus();
    if (!pFocus)
        return;
    pFocus->SendMessage(WM_PASTE);
    pFocus->SendMessage(EM_SETMODIFY, TRUE);
}
