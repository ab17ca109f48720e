// The designer's window commands: the stored window size, the extension page (a second page of a
// form, shown and edited apart from the main page), the Object Definition of the item under the
// mouse, Find ID, and the Add commands of the Transfer Self button and the Grid Table with Label.

#include "designer/FormingMatterView.h"

#include "dialogs/ComponentListDlg.h"
#include "common/ShellServices.h"
#include "dialogs/NameInputDlg.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "designer/DesignerGlobals.h"
#include "designer/DesignerText.h"
#include "designer/FormItemRules.h"
#include "common/LabelText.h"
#include "model/ModelService.h"
#include "resource.h"
#include "model/MatterObject.h"
#include "common/Globals.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WinApp.h"

#include <cstring>
#include <initializer_list>
#include <vector>

void EmptyHandler(CCmdUI*) {}

void CFormingMatterView::OnSize(UINT nType, int cx, int cy)
{
    CScrollView::OnSize(nType, cx, cy);
    if (!m_bPictureSaved)
        return;
    CWnd* pFrame = GetParent();
    if (pFrame)
        m_bFrameMaximized = pFrame->IsZoomed();
    CFormingMatterDoc* pDoc = GetDocument();
    // The extension page never changes the stored size, nor does the main window keeping the
    // designer inside it.
    if (!pFrame || !pDoc || !pDoc->m_pFormObject || pDoc->m_nPageNo == 1 || AfxIsWindowBeingPlaced(pFrame->m_hWnd))
        return;
    CRect frame;
    pFrame->GetWindowRect(&frame);
    const int width = (int)(frame.Width() / theApp.m_dScaleX + 0.5);
    const int height = (int)(frame.Height() / theApp.m_dScaleY - 0.5);
    CMatterObject* pForm = pDoc->m_pFormObject;
    if (width == pForm->m_nX && height == pForm->m_nY)
        return;
    pDoc->m_bModified = TRUE;
    pForm->m_nX = width;
    pForm->m_nY = height;
    // Only the size: the object's other columns (its name among them) are the definition's.
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = " + DecimalText(FormId());
    set.Open(-1, 0, 0);
    if (!set.IsEOF()) {
        set.Edit();
        set.m_X = width;
        set.m_Y = height;
        set.Update();
    }
    set.Close();
    Invalidate(TRUE);
}

void CFormingMatterView::OnMoveToExtensionPage()
{
    // Only an item with a real hiding condition changes page.
    const CString& hiding = theSelectedItem.Condition_Of_Hiding;
    if (theSelectedItem.Name.IsEmpty() || theSelectedItem.SubMatter_ID < 0 || hiding == "FALSE" ||
        hiding == "false" || hiding.IsEmpty() || hiding == "0") {
        AfxMessageBox("Note, must click a hiding data !", MB_OK);
        return;
    }
    CObList& items = GetDocument()->m_listItems;
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        auto* pItem = static_cast<CFormSubMatterObject*>(items.GetNext(pos));
        if (pItem->SubMatter_ID != theSelectedItem.SubMatter_ID)
            continue;
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(pItem->FormingMatter_ID) +
                          " AND SubMatter_ID = " + DecimalText(pItem->SubMatter_ID);
        set.Open(-1, 0, 0);
        if (!set.IsEOF() && (set.m_Form_PageNo == 0 || set.m_Form_PageNo == 1)) {
            set.Edit();
            set.m_Form_PageNo = set.m_Form_PageNo == 0 ? 1 : 0;
            pItem->Form_PageNo = theSelectedItem.Form_PageNo = set.m_Form_PageNo;
            set.Update();
            auto copy = GetDocument()->m_rowCopies.find(set.m_Tag);
            if (copy != GetDocument()->m_rowCopies.end())
                copy->second.Form_PageNo = set.m_Form_PageNo;
        }
        set.Close();
    }
    Invalidate();
}

void CFormingMatterView::OnOpenExtensionPage()
{
    RepaintHeadItem();
    RealFormViewMode = 0;
    CFormingMatterDoc* pDoc = GetDocument();
    pDoc->m_nPageNo = pDoc->m_nPageNo == 1 ? 0 : 1;
    Invalidate();
}

void CFormingMatterView::OnUpdateOpenExtensionPage(CCmdUI* pCmdUI)
{
    CFormingMatterDoc* pDoc = GetDocument();
    pCmdUI->SetCheck(pDoc->m_nPageNo == 1);
    BOOL bEnable = pDoc->m_nPageNo == 1;
    for (POSITION pos = pDoc->m_listItems.GetHeadPosition(); pos && !bEnable;)
        bEnable = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetNext(pos))->Form_PageNo == 1;
    pCmdUI->Enable(bEnable);
}

void CFormingMatterView::OpenObjectForm(long id)
{
    if (auto* pFrame = dynamic_cast<CShellServices*>(AfxGetMainWnd()))
        pFrame->OpenObjectForm(id);
}

void CFormingMatterView::OnObjectDefinition()
{
    m_strPendingKinds.Empty();
    ClearSelectionCopy(theSelectedItem);
    ClearSelectionCopy(thePreviousSelectedItem);
    theSelectedItem.m_bFromDatabaseTable = thePreviousSelectedItem.m_bFromDatabaseTable = FALSE;
    if (!(theApp.m_nWorkingPhase & 2) && !(theApp.m_nWorkingPhase & 32))
        return;
    ::SetCursor(ArrowCursor);
    CFormingMatterDoc* pDoc = GetDocument();
    const CPoint at = ClientToForm(m_ptRightClick);
    const POSITION hit = HitTestItem(at.x, at.y);
    const auto* pItem = hit ? static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetAt(hit)) : nullptr;
    if (pItem && pItem->SubMatter_ID > 0) {
        OpenObjectForm(pItem->SubMatter_ID);
        pDoc->m_bModified = TRUE;
    } else if (pDoc->m_nPageNo == 0 && RealFormViewMode == 0 && FormId() > 0) {
        long id = FormId();
        CMatterObject* pForm = CMatterObject::LoadOrCreate(id);
        if (auto* pFrame = dynamic_cast<CShellServices*>(AfxGetMainWnd()))
            pFrame->OpenFormDesigner(0, "", pForm, 1);
        else
            delete pForm;
    }
    ::SetCursor(ArrowCursor);
}

void CFormingMatterView::OnFindId()
{
    CNameInputDlg dlg;
    dlg.m_strTitle = "Search ID";
    dlg.m_strName = FindIdText;
    // An id is a number, which the identifier check would refuse.
    dlg.m_bNoNameCheck = 1;
    if (dlg.DoModal() != IDOK || dlg.m_strName.IsEmpty() || !IsIntegerText(dlg.m_strName))
        return;
    FindIdText = dlg.m_strName;
    FindIdMode = 1;
    RealFormViewMode = 0;
}

void CFormingMatterView::OnAddTransferSelfButton()
{
    m_strPendingKinds = "Button Transfer Self";
    ::SetCursor(CrossCursor);
}

void CFormingMatterView::OnAddGridTableAndLabel()
{
    SetPendingAdd("Grid Table;Label", "Grid Table;Label");
}

// ---- Help files and the real-form view ----

void CFormingMatterView::OnHelpFile()
{
    theApp.EditHelpFile("_Forming_Matter_Help_File.help");
}

void CFormingMatterView::OnHelpMatterForm()
{
    theApp.EditHelpFile("_Matter_Form_Help_File.help");
}

void CFormingMatterView::ShowFrameMaximized(BOOL bMaximized)
{
    if (auto* pChild = dynamic_cast<CMDIChildWnd*>(GetParentFrame()))
        bMaximized ? pChild->MDIMaximize() : pChild->MDIRestore();
    else if (CWnd* pFrame = GetParent())
        pFrame->ShowWindow(bMaximized ? SW_SHOWMAXIMIZED : SW_RESTORE);
}

void CFormingMatterView::OnOnlyShowRealForm()
{
    if (DynamicButtonTestMode) {
        AfxMessageBox("Not show hiding items at Dynamic Testing status!", MB_OK);
        return;
    }
    ::SetCursor(WaitCursor);
    // Maximised showing every item, and restored showing the form as it will run, by turns.
    if (m_bRealViewMaximized && RealFormViewMode == 0) {
        ShowFrameMaximized(FALSE);
        m_bRealViewMaximized = FALSE;
        RealFormViewMode = 1;
    } else {
        ShowFrameMaximized(TRUE);
        m_bRealViewMaximized = RealFormViewMode != 0;
        RealFormViewMode = RealFormViewMode != 0 ? 0 : 1;
    }
    CFormingMatterDoc* pDoc = GetDocument();
    if (pDoc->m_pFormObject)
        pDoc->m_pFormObject->m_bModified = TRUE;
    pDoc->m_nPageNo = 0;
    Invalidate(TRUE);
    ::SetCursor(ArrowCursor);
}

void CFormingMatterView::OnShowHiddenItems()
{
    ::SetCursor(WaitCursor);
    ShowFrameMaximized(FALSE);
    m_bRealViewMaximized = FALSE;
    RealFormViewMode = RealFormViewMode == 0 ? 1 : 0;
    if (GetDocument()->m_pFormObject)
        GetDocument()->m_pFormObject->m_bModified = TRUE;
    Invalidate(TRUE);
    ::SetCursor(ArrowCursor);
}

void CFormingMatterView::OnUpdateShowHiddenItems(CCmdUI* pCmdUI)
{
    pCmdUI->SetText(GetDocument()->m_nPageNo == 0 && RealFormViewMode ? "没展示隐藏的元件" : "展示了隐藏的元件");
    pCmdUI->SetCheck(1);
}

void CFormingMatterView::OnUpdateOnlyShowRealForm(CCmdUI* pCmdUI)
{
    if (RealFormViewMode == 0)
        pCmdUI->SetText(m_bFrameMaximized ? "显示隐藏元件设计大图" : "显示隐藏元件的实图");
    else if (GetDocument()->m_nPageNo == 0)
        pCmdUI->SetText(m_bFrameMaximized ? "没显示隐藏元件设计大图" : "没显示隐藏元件的实图");
    pCmdUI->SetCheck(1);
}

// ---- The actors who may use a button or open the form ----

namespace {

BOOL EndsWithAny(const CString& name, std::initializer_list<const char*> endings)
{
    for (const char* ending : endings)
        if (name.Right((int)strlen(ending)) == ending)
            return TRUE;
    return FALSE;
}

} // namespace

void CFormingMatterView::OnUpdateUsedByActor(CCmdUI* pCmdUI)
{
    ::SetCursor(WaitCursor);
    // The names of the form's items, in lower case.
    std::vector<CString> names;
    {
        std::vector<long> ids;
        CFormSubMatterSet rows(theModelDatabase.m_pDatabase);
        rows.m_strFilter = "FormingMatter_ID = " + DecimalText(FormId());
        rows.Open(-1, 0, 0);
        for (; !rows.IsEOF() && ids.size() < 200; rows.MoveNext())
            ids.push_back(rows.m_SubMatter_ID);
        rows.Close();
        for (long id : ids) {
            CMatterSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "Matter_ID = " + DecimalText(id);
            set.Open(-1, 0, 0);
            if (!set.IsEOF()) {
                CString name = set.m_Name;
                name.MakeLower();
                names.push_back(name);
            }
            set.Close();
        }
    }
    auto anyName = [&](std::initializer_list<const char*> endings) {
        for (const CString& name : names)
            if (EndsWithAny(name, endings))
                return TRUE;
        return FALSE;
    };
    const CString& selectedType = theSelectedItem.Data_Type;
    BOOL bEnable = FALSE;
    if (BeginsWith(FormKind(), "Web Form"))
        bEnable = theSelectedItem.SubMatter_ID == -1 ||
                  (BeginsWith(selectedType, "Submit") &&
                   anyName({"user_name", "username", "position", "user_actor", "useractor"}));
    else
        bEnable = BeginsWith(selectedType, "Button") && anyName({"user_name", "user name", "username"}) &&
                  anyName({"position", "user_actor", "user actor", "useractor"});
    pCmdUI->Enable(bEnable);
    ::SetCursor(ArrowCursor);
}

void CFormingMatterView::OnUsedByActor()
{
    if (!(theApp.m_nWorkingPhase & 2)) {
        CString text;
        text.LoadString(IDS_MODEL_DESIGN_PHASE_ONLY);
        AfxMessageBox(text);
        return;
    }
    CFormingMatterDoc* pDoc = GetDocument();
    const CString& hiding = theSelectedItem.Condition_Of_Hiding;
    const BOOL bItem = !theSelectedItem.Name.IsEmpty() && theSelectedItem.SubMatter_ID > 0 &&
                       (hiding == "FALSE" || hiding == "0" || RealFormViewMode == 0);
    if (!theModelService.CheckPasswordTableDefined())
        return;
    CFormSubMatterObject* pItem = bItem ? FindDocumentItem(pDoc->m_listItems, theSelectedItem.SubMatter_ID) : nullptr;
    if (bItem) {
        if (pItem)
            pItem->Button_Used_By = theSelectedItem.Button_Used_By;
        pDoc->m_bModified = TRUE;
        pDoc->SaveToDatabase();
    }
    CComponentListDlg dlg;
    dlg.m_nElementKind = 3;
    dlg.m_bSingleEntry = FALSE;
    dlg.m_bPickOnly = FALSE;
    CString list;
    if (bItem) {
        dlg.m_strTitle = "Add Actors:  for  " + theSelectedItem.Name;
        list = theSelectedItem.Button_Used_By;
    } else {
        dlg.m_strTitle = "Add Actors: the form '" + (pDoc->m_pFormObject ? pDoc->m_pFormObject->m_strName : CString()) +
                         ":" + DecimalText(FormId()) + "' is waiting for actors to open:";
        list = pDoc->m_strUsedBy;
    }
    dlg.m_strList = theModelService.ExpandActorIds(2, list);
    if (dlg.DoModal() != IDOK)
        return;
    list = dlg.m_strList;
    StripLabelNamesInPlace(0, list);
    if (bItem) {
        theSelectedItem.Button_Used_By = list;
        if (pItem)
            pItem->Button_Used_By = list;
        pDoc->m_bModified = TRUE;
        pDoc->SaveToDatabase();
        return;
    }
    pDoc->m_strUsedBy = list;
    pDoc->m_bModified = TRUE;
    pDoc->SaveToDatabase();
    CFormAndTransferSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "FormingMatter_ID = " + DecimalText(FormId());
    set.Open(-1, 0, 0);
    if (!set.IsEOF()) {
        set.Edit();
    } else {
        set.AddNew();
        set.m_FormingMatter_ID = FormId();
    }
    set.m_Used_By = list;
    set.Update();
    set.Close();
}

void CFormingMatterView::OnUsedByActorContext()
{
    OnUsedByActor();
}

void CFormingMatterView::OnUpdateUsedByActorContext(CCmdUI* pCmdUI)
{
    ::SetCursor(WaitCursor);
    OnUpdateUsedByActor(pCmdUI);
    ::SetCursor(ArrowCursor);
}

