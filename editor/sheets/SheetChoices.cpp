#include "editor/sheets/SheetChoices.h"

#include "dialogs/NewMultiExistedDlg.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "model/ModelItem.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

namespace {

// The element kind of a plain list of the caller's entries.
const int kSheetChoicesListOnlyKind = 5;

} // namespace

void InsertBeforeSelection(CListBox* pList, const CString& item)
{
    const int selected = pList->GetCurSel();
    pList->InsertString(selected >= 0 ? selected : pList->GetCount(), item);
}

void FillEntriesFromNameList(CObList* pEntries, LPCTSTR listName)
{
    DeleteAllObjects(pEntries);
    CUserDefinedNameSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = CString("List_Name = '") + listName + "'";
    set.Open();
    for (; !set.IsEOF(); set.MoveNext()) {
        CModelItemEx* pEntry = new CModelItemEx;
        pEntry->m_strName = set.m_Item_Name;
        pEntry->m_strSecondText = set.m_Item_Name;
        pEntries->AddTail(pEntry);
    }
    set.Close();
}

BOOL ChooseEntry(CObList* pEntries, CString& chosen)
{
    CNewMultiExistedDlg dlg(kSheetChoicesListOnlyKind);
    dlg.m_bNewAllowed = 0;
    dlg.m_bUseList = 1;
    dlg.m_nChoice = 0;
    dlg.m_bNoCheck = 1;
    dlg.m_pItemList = pEntries;
    dlg.m_strTitle = "Choose An Include File";
    if (dlg.DoModal() != IDOK)
        return FALSE;
    chosen = dlg.m_strResultName;
    chosen.Trim();
    return TRUE;
}

BOOL AddIncludeLineFromModel(CListBox* pList, CObList* pEntries)
{
    FillEntriesFromNameList(pEntries, "Include File");
    CString name;
    if (!ChooseEntry(pEntries, name))
        return FALSE;
    const CString line = "#include \"" + name + "\"";
    const CString bare = RemoveBlanks(line);
    for (int i = 0; i < pList->GetCount(); ++i) {
        CString row;
        pList->GetText(i, row);
        if (RemoveBlanks(row) == bare) {
            CString message;
            AfxFormatString1(message, IDS_NAME_ALREADY_IN_USE, line);
            AfxMessageBox(message, MB_OK);
            return FALSE;
        }
    }
    InsertBeforeSelection(pList, line);
    return TRUE;
}

BOOL ChooseNetHostFromModel(CObList* pEntries, CString& netHost)
{
    FillEntriesFromNameList(pEntries, "Net Host");
    return ChooseEntry(pEntries, netHost);
}
