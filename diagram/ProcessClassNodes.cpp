// The directory view's services to the process forms: new classes under a class and the roll-up
// of planning values.

#include "diagram/TreeView.h"

#include "platform/ui/MessageBox.h"

// STUB: creating a class under a class is not built; nothing is created.
BOOL CTreeView::AddSubClass(long, CString, long* pNewMatterID)
{
    if (pNewMatterID)
        *pNewMatterID = -1;
    AfxMessageBox("Adding a new class under a class: not built yet.", MB_OK);
    return FALSE;
}

// STUB: the class-node process of a new class is not built; nothing is created.
void CTreeView::AddClassNodeProcess(long, CString, long) {}

// STUB: the roll-up of planning values is not built; the rows stay as they are.
void CTreeView::RollUpProcessPlanning(long) {}
