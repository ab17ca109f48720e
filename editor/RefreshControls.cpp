#include "editor/RefreshControls.h"

#include "platform/ui/Dialog.h"

void RefreshControls(CDialog* pDialog)
{
    pDialog->UpdateData(FALSE);
}
