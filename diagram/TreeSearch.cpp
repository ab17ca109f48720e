// The searches of the directory views: by name, id, data type and category. A search marks the
// matching nodes (the selected flag, drawn highlighted while MarkedNodesMode is set), opens the
// branches that lead to a match and closes the others. The Object shown for a process clicked in
// the Process directory and the guard against deleting an Object placed on a form are here too.

#include "dialogs/NameInputDlg.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "dialogs/SelectListDlg.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/DirectoryWalk.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/TreeDoc.h"
#include "diagram/TreeView.h"
#include "model/ModelItem.h"
#include "model/ModelService.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/MessageBox.h"

#include <cstring>

namespace {

// TRUE when the node's name is the id text or is listed in it between semicolons.
BOOL MatchesIdText(const CGraphicsObject* pNode, const CString& idText)
{
    const CString& name = pNode->m_strName;
    if (name == idText)
        return TRUE;
    // ";" + name + ";" inside the list, found without building that text for every node.
    const int length = name.GetLength();
    if (length == 0)
        return idText.Find(";;") >= 0;
    for (int at = idText.Find(name); at >= 0; at = idText.Find(name, at + 1))
        if (at > 0 && idText[at - 1] == ';' && at + length < idText.GetLength() && idText[at + length] == ';')
            return TRUE;
    return FALSE;
}

// The Name of the element row whose id column holds the id; empty for no such row or no id.
template <class ElementSet>
CString ElementNameOf(const CString& idColumn, CString id)
{
    if (!IsIdText(id))
        return CString();
    ElementSet element(theModelDatabase.m_pDatabase);
    element.m_strFilter = idColumn + " = " + id;
    element.Open();
    CString name = element.IsEOF() ? CString() : element.m_Name;
    element.Close();
    return name;
}

CString ObjectNameOf(CString id)
{
    return ElementNameOf<CMatterSet>("Matter_ID", id);
}

CString ProcessNameOf(CString id)
{
    return ElementNameOf<CProcessSet>("Process_ID", id);
}

// The process of a button Object: the one named id + "::" + the Object's name + ";".
BOOL FindButtonProcess(const CString& objectId, const CString& objectName, long& processId)
{
    const CString wanted = objectId + "::" + objectName + ";";
    CProcessSet process(theModelDatabase.m_pDatabase);
    process.m_strFilter = "Name = '" + SqlQuote(wanted) + "'";
    process.Open();
    BOOL found = !process.IsEOF();
    if (found)
        processId = process.m_Process_ID;
    process.Close();
    return found;
}

BOOL FirstProcessOfObject(CString objectId, long& processId)
{
    if (!IsIdText(objectId))
        return FALSE;
    CProcessMatterSet link(theModelDatabase.m_pDatabase);
    link.m_strFilter = "Matter_ID = " + objectId;
    link.Open();
    BOOL found = !link.IsEOF();
    if (found)
        processId = link.m_Process_ID;
    link.Close();
    return found;
}

// The current ids after a match on an Object node; with bButtonRule a button Object's process
// is found by its name.
void TakeObjectMatch(const CString& objectId, BOOL bButtonRule)
{
    CurrentObjectId = objectId;
    CString id = objectId;
    CString name, dataType;
    if (bButtonRule && IsIdText(id)) {
        CMatterSet object(theModelDatabase.m_pDatabase);
        object.m_strFilter = "Matter_ID = " + id;
        object.Open();
        if (!object.IsEOF()) {
            name = object.m_Name;
            dataType = object.m_Data_Type;
        }
        object.Close();
    }
    long processId = -1;
    if (bButtonRule && dataType.Left(6) == "Button") {
        if (FindButtonProcess(objectId, name, processId) && LinkProcessObjectDisplay)
            CurrentProcessId = IntToText((int)processId);
    } else if (FirstProcessOfObject(objectId, processId) && LinkProcessObjectDisplay) {
        CurrentProcessId = IntToText((int)processId);
    }
}

// The current ids after a match on a process node; with bNameRule a process named after an
// Object ("12::...") gives that Object.
void TakeProcessMatch(const CString& processId, BOOL bNameRule)
{
    CurrentProcessId = processId;
    if (bNameRule) {
        CString name = ProcessNameOf(processId);
        const int colons = name.Find("::");
        if (colons >= 0 && IsIntegerText(name.Left(colons))) {
            if (LinkProcessObjectDisplay)
                CurrentObjectId = name.Left(colons);
            return;
        }
    }
    CString id = processId;
    if (!IsIdText(id))
        return;
    long objectId = -1;
    if (theModelService.GetProcessDataObject(atol(id.GetString()), objectId) >= 0 && LinkProcessObjectDisplay)
        CurrentObjectId = IntToText((int)objectId);
}

void TakeMatchNames()
{
    CurrentObjectName = ObjectNameOf(CurrentObjectId);
    CurrentProcessName = ProcessNameOf(CurrentProcessId);
}

BOOL StartsWithPrefix(const CString& dataType, const CString& prefix)
{
    // Compared in place: the search runs over every node of a directory.
    return !prefix.IsEmpty() && dataType.GetLength() >= prefix.GetLength() &&
           std::memcmp(dataType.GetString(), prefix.GetString(), (size_t)prefix.GetLength()) == 0;
}

BOOL StartsWithAnyPrefix(const CString& dataType, const CString& prefix1, const CString& prefix2,
                         const CString& prefix3)
{
    return StartsWithPrefix(dataType, prefix1) || StartsWithPrefix(dataType, prefix2) ||
           StartsWithPrefix(dataType, prefix3);
}

// A node whose name matches the searched ids: marked, and its element made current alone with the
// Object or process it leads to. A root (bRoot) also clears the current actor and takes the
// button and name rules.
void TakeIdMatch(CGraphicsTreeNode* pNode, BOOL bRoot)
{
    pNode->m_bOpened = 0;
    pNode->SetFlags(GRAPHICS_SELECTED);
    CurrentObjectId = CurrentProcessId = "-1";
    CurrentObjectName.Empty();
    CurrentProcessName.Empty();
    if (bRoot) {
        CurrentActorId = "-1";
        CurrentActorName.Empty();
    }
    if (pNode->GetKind() == "Matter")
        TakeObjectMatch(pNode->m_strName, bRoot);
    else if (pNode->GetKind() == "Process")
        TakeProcessMatch(pNode->m_strName, bRoot);
    TakeMatchNames();
}

// One root of an id search: a match is taken, else the branches below that lead to a match are
// opened and the root stays open only when one does.
void FindIdsFromRoot(CTreeView* pView, CGraphicsTreeNode* pRoot, const CString& idText)
{
    if (MatchesIdText(pRoot, idText)) {
        TakeIdMatch(pRoot, TRUE);
        return;
    }
    pRoot->SetFlags(-GRAPHICS_SELECTED);
    pRoot->m_bOpened = 1;
    if (!pView->FindNodesByIdBelow(pRoot, idText))
        pRoot->m_bOpened = 0;
}

} // namespace

void ForgetClickedObject(const CGraphicsObject* pExamined)
{
    if (!CurrentGraphicsObject)
        return;
    CurrentGraphicsObject->SetFlags(-GRAPHICS_SELECTED);
    CurrentGraphicsObject = nullptr;
    if (pExamined->GetKind() == "Matter")
        CurrentObjectId = "-1";
    else if (pExamined->GetKind() == "Process")
        CurrentProcessId = "-1";
}

// ---- Find Name ----

void CTreeView::OnFindName()
{
    MarkedNodesMode = 1;
    const int kind = DirectoryKind();
    CNameInputDlg dlg;
    dlg.m_strTitle = "Search Name";
    dlg.m_bNoNameCheck = 1;
    dlg.m_strName = kind == 1 ? CurrentObjectName : kind == 2 ? CurrentProcessName : CurrentActorName;
    if (dlg.DoModal() != IDOK)
        return;
    CString key = dlg.m_strName;
    key.MakeUpper();
    if (kind == 1)
        ShortDirectoryFilter = 0;
    CGraphicsContainer* pContainer = GetContainer();
    if (!pContainer)
        return;
    ForEachDirectoryRoot(pContainer, [&](CGraphicsTreeNode* pRoot) {
        ForgetClickedObject(pRoot);
        CString label = pRoot->m_strLabel;
        label.MakeUpper();
        pRoot->SetFlags(label.Find(key) >= 0 ? GRAPHICS_SELECTED : -GRAPHICS_SELECTED);
        pRoot->m_bOpened = MarkNameMatchesBelow(pRoot, key);
    });
    if (m_hWnd)
        Invalidate(TRUE);
}

BOOL CTreeView::MarkNameMatchesBelow(CGraphicsTreeNode* pNode, CString key)
{
    DirectoryWalkStep step(pNode);
    if (!step.IsFirstVisit())
        return FALSE;
    BOOL result = FALSE;
    ForEachDirectoryChild(pNode, [&](CGraphicsTreeNode* pChild) {
        pChild->m_bOpened = 1;
        CString label = pChild->m_strLabel;
        label.MakeUpper();
        if (label.Find(key) >= 0) {
            pChild->m_bOpened = MarkNameMatchesBelow(pChild, key);
            pChild->SetFlags(GRAPHICS_SELECTED);
            result = TRUE;
        } else {
            BOOL below = MarkNameMatchesBelow(pChild, key);
            pChild->m_bOpened = below;
            pChild->SetFlags(-GRAPHICS_SELECTED);
            if (below)
                result = TRUE;
        }
    });
    return result;
}

// ---- Find ID ----

void CTreeView::OnFindId()
{
    ShowElementIds = 1;
    const int kind = DirectoryKind();
    CNameInputDlg dlg;
    dlg.m_strTitle = "Search ID";
    dlg.m_bNoNameCheck = 1;
    dlg.m_strName = kind == 1 ? CurrentObjectId : kind == 2 ? CurrentProcessId : CurrentActorId;
    if (dlg.DoModal() != IDOK || dlg.m_strName.IsEmpty())
        return;
    FindNodesById(dlg.m_strName);
}

void CTreeView::FindNodesById(CString idText)
{
    if (idText.IsEmpty())
        return;
    MarkedNodesMode = 1;
    if (DirectoryKind() == 1 && LinkProcessObjectDisplay)
        ShortDirectoryFilter = 0;
    CGraphicsContainer* pContainer = GetContainer();
    if (!pContainer)
        return;
    ForEachDirectoryRoot(pContainer, [&](CGraphicsTreeNode* pRoot) {
        ForgetClickedObject(pRoot);
        FindIdsFromRoot(this, pRoot, idText);
    });
    if (m_hWnd)
        Invalidate(TRUE);
}

BOOL CTreeView::FindNodesByIdBelow(CGraphicsTreeNode* pNode, CString idText)
{
    DirectoryWalkStep step(pNode);
    if (!step.IsFirstVisit())
        return FALSE;
    BOOL result = FALSE;
    ForEachDirectoryChild(pNode, [&](CGraphicsTreeNode* pChild) {
        pChild->m_bOpened = 1;
        if (MatchesIdText(pChild, idText)) {
            result = TRUE;
            TakeIdMatch(pChild, FALSE);
        } else if (FindNodesByIdBelow(pChild, idText)) {
            result = TRUE;
        } else {
            pChild->m_bOpened = 0;
            pChild->SetFlags(-GRAPHICS_SELECTED);
        }
    });
    return result;
}

// ---- Data types and categories ----

void CTreeView::OnFindViewForm()
{
    MarkedNodesMode = 1;
    MarkDataTypePrefixes("Form", "", "");
}

void CTreeView::OnFindDialog()
{
    MarkedNodesMode = 1;
    MarkDataTypePrefixes("Dialog", "", "");
}

void CTreeView::OnFindDataType()
{
    MarkedNodesMode = 1;
    DialogIdTable[15] = 204;
    CObList items(10);
    {
        CUserDataTypeDefinitionSet types(theModelDatabase.m_pDatabase);
        types.Open();
        for (; !types.IsEOF(); types.MoveNext()) {
            auto* pItem = new CModelItem;
            pItem->m_strName = types.m_Data_Type;
            pItem->m_strSecondText = types.m_Data_Type;
            items.AddTail(pItem);
        }
        types.Close();
    }
    CSelectListDlg dlg;
    dlg.m_strTitle = "Search Data Type";
    dlg.m_pItemList = &items;
    dlg.m_bDataTypeMode = 1;
    CString key;
    if (dlg.DoModal() == IDOK) {
        key = dlg.m_strDataType;
        const int bracket = key.Find('(');
        if (bracket >= 0)
            key = key.Left(bracket);
        key.Trim();
    }
    DeleteAllObjects(&items);
    MarkDataTypePrefixes(key, "", "");
}

void CTreeView::OnFindCategory()
{
    CObList items(10);
    {
        CUserProcessTypeDefinitionSet categories(theModelDatabase.m_pDatabase);
        categories.Open();
        long position = 0;
        for (; !categories.IsEOF(); categories.MoveNext()) {
            auto* pItem = new CModelItem;
            pItem->m_strName = categories.m_Process_Category_Name;
            pItem->m_strSecondText = categories.m_Process_Category_Name;
            pItem->m_nID = position++;
            items.AddTail(pItem);
        }
        categories.Close();
    }
    CNewMultiExistedDlg dlg(0);
    dlg.m_bNewAllowed = 0;
    dlg.m_bUseList = 1;
    dlg.m_nChoice = 0;
    dlg.m_pItemList = &items;
    INT_PTR result = dlg.DoModal();
    DeleteAllObjects(&items);
    if (result != IDOK || dlg.m_strResultName.IsEmpty()) {
        if (GetCapture() == this)
            ReleaseCapture();
        return;
    }
    MarkCategory(dlg.m_strResultName);
}

void CTreeView::MarkCategory(CString category)
{
    MarkedNodesMode = 1;
    if (DirectoryKind() == 1)
        ShortDirectoryFilter = 0;
    CGraphicsContainer* pContainer = GetContainer();
    if (!pContainer)
        return;
    ForEachDirectoryRoot(pContainer, [&](CGraphicsTreeNode* pRoot) {
        ForgetClickedObject(pRoot);
        if (pRoot->m_strDataType.Left(category.GetLength()) == category) {
            pRoot->SetFlags(GRAPHICS_SELECTED);
        } else {
            pRoot->SetFlags(-GRAPHICS_SELECTED);
            pRoot->m_bOpened = 1;
            if (!MarkCategoryBelow(pRoot, category))
                pRoot->m_bOpened = 0;
        }
    });
    if (m_hWnd)
        Invalidate(TRUE);
}

BOOL CTreeView::MarkCategoryBelow(CGraphicsTreeNode* pNode, CString category)
{
    DirectoryWalkStep step(pNode);
    if (!step.IsFirstVisit())
        return FALSE;
    BOOL result = FALSE;
    ForEachDirectoryChild(pNode, [&](CGraphicsTreeNode* pChild) {
        pChild->m_bOpened = 1;
        const CString kind = pChild->GetKind();
        if (kind != "Matter" && kind != "Process")
            return;
        CString typeText = kind == "Matter" ? pChild->m_strDataType : pChild->m_strCategory;
        if (typeText.Left(category.GetLength()).CompareNoCase(category) == 0) {
            pChild->m_bOpened = 0;
            pChild->SetFlags(GRAPHICS_SELECTED);
            result = TRUE;
        } else if (MarkCategoryBelow(pChild, category)) {
            result = TRUE;
        } else {
            pChild->m_bOpened = 0;
            pChild->SetFlags(-GRAPHICS_SELECTED);
        }
    });
    return result;
}

void CTreeView::MarkDataTypePrefixes(CString prefix1, CString prefix2, CString prefix3)
{
    ShortDirectoryFilter = 1;
    const CString prefixes[3] = {prefix1, prefix2, prefix3};
    for (int i = 0; i < 3; ++i)
        if (!prefixes[i].IsEmpty())
            ShortDirectoryTypes[i] = prefixes[i];
    CGraphicsContainer* pContainer = GetContainer();
    if (pContainer) {
        ForEachDirectoryRoot(pContainer, [&](CGraphicsTreeNode* pNode) {
            ForgetClickedObject(pNode);
            // A root stays open either way.
            pNode->m_bOpened = 1;
            if (StartsWithAnyPrefix(pNode->m_strDataType, prefix1, prefix2, prefix3)) {
                pNode->SetFlags(GRAPHICS_SELECTED);
            } else {
                pNode->SetFlags(-GRAPHICS_SELECTED);
                MarkBranchByDataType(pNode, prefix1, prefix2, prefix3);
            }
        });
    }
    if (m_hWnd)
        Invalidate(TRUE);
}

int CTreeView::MarkBranchByDataType(CGraphicsTreeNode* pNode, const CString& prefix1, const CString& prefix2,
                                    const CString& prefix3)
{
    ShortDirectoryFilter = 1;
    DirectoryWalkStep step(pNode);
    if (!step.IsFirstVisit())
        return 0;
    int result = 0;
    ForEachDirectoryChild(pNode, [&](CGraphicsTreeNode* pChild) {
        pChild->m_bOpened = 0;
        if (StartsWithAnyPrefix(pChild->m_strDataType, prefix1, prefix2, prefix3)) {
            pChild->SetFlags(GRAPHICS_SELECTED);
            result = 1;
        } else {
            pChild->SetFlags(-GRAPHICS_SELECTED);
        }
        if (MarkBranchByDataType(pChild, prefix1, prefix2, prefix3)) {
            result = 1;
            pChild->m_bOpened = 1;
        }
    });
    return result;
}

// ---- The form-use guard and the Object of a clicked process ----

BOOL CTreeView::IsObjectUsedInForm(long objectId)
{
    CFormSubMatterSet placed(theModelDatabase.m_pDatabase);
    placed.m_strFilter = "SubMatter_ID = " + IntToText((int)objectId);
    placed.Open();
    if (placed.IsEOF()) {
        placed.Close();
        return FALSE;
    }
    const long formId = placed.m_FormingMatter_ID;
    placed.Close();
    AfxMessageBox("Caution! this item (ID= " + IntToText((int)objectId) + " ) has used in form ( ID= " +
                  IntToText((int)formId) + " )\xEF\xBC\x8C\n" + "you must delete the item occured in that form.\n");
    return TRUE;
}

void CTreeView::MarkLinkedObject(CString idText, CString& selectedProcessId, int kind)
{
    if (idText == "-1" || (kind != 1 && kind != 2))
        return;
    CGraphicsContainer* pObjects = theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_OBJECT);
    if (!pObjects)
        return;
    const CString entryProcessId = selectedProcessId;
    bool first = true;
    for (POSITION pos = pObjects->m_treeNodes.GetHeadPosition(); pos;) {
        auto* pNode = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pObjects->m_treeNodes.GetNext(pos));
        if (!pNode || pNode->m_bRemoved)
            continue;
        if (first) {
            first = false;
            ForgetClickedObject(pNode);
        }
        if (IsRootParentName(pNode->GetParentName()))
            FindIdsFromRoot(this, pNode, idText);
    }
    selectedProcessId = entryProcessId;
}
