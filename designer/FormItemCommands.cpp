// The designer's item commands of the SET-VALUE menu and the view menus: filling a list from a
// database field, a button's picture, changing the object an item shows, the reduced window
// height, the grid phalanx, the auxiliary (reset value) setting, the button dynamic analysis, the
// form's combo-box mode, the pop-up menus' update handlers, and the form object's definition for
// a chosen database table.

#include "designer/FormingMatterView.h"

#include "dialogs/ComponentListDlg.h"
#include "dialogs/FormItemDefinitionDlg.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "dialogs/PhalanxWideHighDlg.h"
#include "common/Globals.h"
#include "common/LabelText.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "designer/DesignerGlobals.h"
#include "designer/DesignerText.h"
#include "designer/FormItemRules.h"
#include "formrules/FormStore.h"
#include "model/MatterObject.h"
#include "model/ModelItem.h"
#include "model/ModelService.h"
#include "platform/core/Path.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WinThread.h"
#include "platform/ui/WindowApi.h"
#include "resource.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

const char* const kFormItemCommandsChooseBox = "Caution ! You should choose a box and click on it. ";
const char* const kPhalanxNote = "Note, you can change'Phalanx' data only  in a 'Grid Table' phalanx definition.";

// The phase warning of the commands that only the Designing phase may run; FALSE after it.
BOOL InDesigningPhase()
{
    if (theApp.m_nWorkingPhase & 2)
        return TRUE;
    CString text;
    text.LoadString(IDS_MODEL_DESIGN_PHASE_ONLY);
    AfxMessageBox(text, MB_OK);
    return FALSE;
}

// The selected item's row, found by its Tag as well.
CString SelectedRowFilter(long formId)
{
    return ItemRowFilter(formId, theSelectedItem.SubMatter_ID) + " AND Tag = " + DecimalText(theSelectedItem.FormSubMatter_Tag);
}

// The first document item with the selected item's Tag.
CFormSubMatterObject* FindItemByTag(CObList& items, long tag)
{
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        auto* pItem = static_cast<CFormSubMatterObject*>(items.GetNext(pos));
        if (pItem->FormSubMatter_Tag == tag)
            return pItem;
    }
    return nullptr;
}

// The form's Form_And_Transfer row changed by the function, when the row exists.
template <class TChange>
void EditFormAndTransfer(long formId, TChange change)
{
    CFormAndTransferSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
    set.Open(-1, 0, 0);
    if (!set.IsEOF()) {
        set.Edit();
        change(set);
        set.Update();
    }
    set.Close();
}

} // namespace

// ---- Filling a list from a database field ----

void CFormingMatterView::OnUpdateFillDatabaseData(CCmdUI* pCmdUI)
{
    // The same items take a constant sequence or a database fill.
    OnUpdateFillSequenceData(pCmdUI);
}

void CFormingMatterView::OnFillDatabaseData()
{
    const long formId = FormId();
    CString current;
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = SelectedRowFilter(formId);
        set.Open(-1, 0, 0);
        const BOOL bFilled = !set.IsEOF() && !set.m_Button_Attribute.IsEmpty();
        if (!set.IsEOF())
            current = set.m_Button_Attribute1;
        set.Close();
        if (bFilled) {
            AfxMessageBox(CString("Warning: This box has filled a constant sequence.\n") +
                              "You must delete the filled constant sequence before to fill a database data.",
                          MB_OK);
            return;
        }
    }
    if (!InDesigningPhase())
        return;
    if (theSelectedItem.Name.IsEmpty() || theSelectedItem.SubMatter_ID <= 0) {
        AfxMessageBox(kFormItemCommandsChooseBox, MB_OK);
        return;
    }
    CComponentListDlg dlg;
    dlg.m_nElementKind = 1;
    dlg.m_bSingleEntry = TRUE;
    dlg.m_bPickOnly = TRUE;
    dlg.m_strTitle = "Please choose a database table's field name:";
    dlg.m_strList = current;
    if (dlg.DoModal() != IDOK)
        return;
    const CString chosen = dlg.m_strList;
    const int colon = chosen.Find(':');
    if (colon >= 0) {
        CString idText = chosen.Mid(colon + 1);
        idText.Trim();
        if (!IsIntegerText(idText))
            return;
        const long fieldId = atol(idText);
        CString dataType;
        const long ownerId = theModelService.GetOwnerMatter(fieldId, dataType);
        CString ownerType, fieldName, fieldType;
        ReadMatterRow(ownerId, nullptr, nullptr, nullptr, &ownerType);
        ReadMatterRow(fieldId, &fieldName, nullptr, nullptr, &fieldType);
        if (ownerId < 0 || !BeginsWith(ownerType, "Database Table")) {
            AfxMessageBox("Error! You must choose a database's data under a database table !", MB_OK);
            return;
        }
        const CString fieldClass = theFormStore.GetDataTypeClassName(fieldType);
        theSelectedItem.m_strClassName = theFormStore.GetDataTypeClassName(theSelectedItem.Data_Type);
        if (fieldClass != theSelectedItem.m_strClassName &&
            !theModelService.IsAssignableClass(theSelectedItem.m_strClassName, fieldClass, "")) {
            AfxMessageBox("Wrong! you selected field name '" + fieldName + "'\n" + "(data type = " + fieldClass +
                              "' can not be sent to the data (data type = " + theSelectedItem.Data_Type + "'",
                          MB_OK);
            return;
        }
    }
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = SelectedRowFilter(formId);
    set.Open(-1, 0, 0);
    if (!set.IsEOF()) {
        set.Edit();
        set.m_Button_Attribute1 = chosen;
        set.Update();
    }
    set.Close();
    if (CFormSubMatterObject* pItem = FindItemByTag(GetDocument()->m_listItems, theSelectedItem.FormSubMatter_Tag)) {
        pItem->Button_Attribute1 = chosen;
        auto copy = GetDocument()->m_rowCopies.find(pItem->FormSubMatter_Tag);
        if (copy != GetDocument()->m_rowCopies.end())
            copy->second.Button_Attribute1 = chosen;
    }
}

// ---- A button's picture ----

void CFormingMatterView::OnUpdatePastePictureOnButton(CCmdUI* pCmdUI)
{
    ::SetCursor(WaitCursor);
    pCmdUI->Enable((theApp.m_nWorkingPhase & (2 | 32)) && BeginsWith(theSelectedItem.Item_Type, "Button"));
    ::SetCursor(ArrowCursor);
}

void CFormingMatterView::OnPastePictureOnButton()
{
    if (!InDesigningPhase() || !BeginsWith(theSelectedItem.Item_Type, "Button"))
        return;
    ::SetCursor(WaitCursor);
    CFormingMatterDoc* pDoc = GetDocument();
    CFormSubMatterObject* pItem = FindItemByTag(pDoc->m_listItems, theSelectedItem.FormSubMatter_Tag);
    CString picture = pItem ? pItem->Form_Picture : CString();
    if (!picture.IsEmpty()) {
        ::SetCursor(ArrowCursor);
        if (AfxMessageBox("The box has already attached a picture:\n" + picture + "\n" + "Do you want to change it ?",
                          MB_YESNO) != IDYES)
            return;
    }
    const CString startFolder = ProgramDirectory + "\\Res\\Picture";
    CFileDialog dialog(TRUE, "ico", "*.ico", OFN_HIDEREADONLY, "Icon Files (*.ico)|*.ico||");
    dialog.m_ofn.lpstrInitialDir = startFolder;
    dialog.m_ofn.lpstrTitle = "Select a picture file: ";
    if (dialog.DoModal() == IDOK) {
        const CString path = dialog.GetPathName();
        if (!AfxFileExists(path)) {
            ::SetCursor(ArrowCursor);
            AfxMessageBox("The picture file does not exist:\n" + path, MB_OK);
            return;
        }
        int slash = path.ReverseFind('\\');
        if (slash < 0)
            slash = path.ReverseFind('/');
        CString name = path.Mid(slash + 1);
        name.Trim();
        if (name.IsEmpty()) {
            ::SetCursor(ArrowCursor);
            return;
        }
        // The picture goes into the program's own picture folder and nowhere else.
        if (name.FindOneOf("\\/") >= 0 || name == "." || name == "..") {
            ::SetCursor(ArrowCursor);
            AfxMessageBox("The picture file name '" + name + "' can not be used.", MB_OK);
            return;
        }
        CString folder = ProgramDirectory;
        for (const char* part : {"\\Language", "\\Project Frames", "\\GeneralApplication", "\\res", "\\Picture"}) {
            folder += part;
            if (!AfxFileExists(folder))
                AfxCreateDirectory(folder);
        }
        if (!AfxCopyFile(path, folder + "\\" + name, FALSE)) {
            ::SetCursor(ArrowCursor);
            AfxMessageBox("The picture file can not be copied to:\n" + folder + "\\" + name, MB_OK);
            return;
        }
        // The generators read the picture by this path, relative to their working folder.
        picture = "..\\Language\\Project Frames\\GeneralApplication\\res\\Picture\\" + name;
    }
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = SelectedRowFilter(FormId());
        set.Open(-1, 0, 0);
        if (!set.IsEOF()) {
            set.Edit();
            set.m_Form_Picture = picture;
            set.Update();
        }
        set.Close();
    }
    if (pItem) {
        pItem->Form_Picture = picture;
        auto copy = pDoc->m_rowCopies.find(pItem->FormSubMatter_Tag);
        if (copy != pDoc->m_rowCopies.end())
            copy->second.Form_Picture = picture;
    }
    ::SetCursor(ArrowCursor);
}

// ---- Changing the object an item shows ----

void CFormingMatterView::OnChangeItemData()
{
    if (!theModelDatabase.m_pDatabase || !theModelDatabase.m_pDatabase->IsOpen())
        return;
    if (!HitTestItem(m_nDragLastX, m_nDragLastY))
        return;
    CFormingMatterDoc* pDoc = GetDocument();
    if (pDoc->m_listItems.IsEmpty())
        return;
    // The item selected last stands at the head of the list.
    const auto* pItem = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetHead());
    const long oldId = pItem->SubMatter_ID, oldWebId = pItem->Web_SubMatter_ID, formId = pItem->FormingMatter_ID;
    const CString oldDataType = pItem->Data_Type;
    long webOwner = oldId == oldWebId ? pItem->Owner_Matter_ID : -1;

    CNewMultiExistedDlg dlg(1);
    CString label;
    label.LoadString(1245);
    dlg.m_strNameLabel = label;
    AfxFormatString1(dlg.m_strNewRadioText, 1255, label);
    AfxFormatString1(dlg.m_strExistingRadioText, 1254, label);
    dlg.m_strTitle.LoadString(1227);
    if (dlg.DoModal() != IDOK || dlg.m_strResultName.IsEmpty()) {
        ::ReleaseCapture();
        return;
    }
    const long newId = dlg.m_nResultID;

    long newOwner = -1;
    {
        CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "SubMatter_ID = " + DecimalText(newId);
        if (oldWebId >= 0)
            set.m_strFilter += " OR SubMatter_ID = " + DecimalText(oldWebId);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            if (set.m_SubMatter_ID == newId && newOwner < 0)
                newOwner = set.m_Matter_ID;
            if (oldWebId >= 0 && set.m_SubMatter_ID == oldWebId)
                webOwner = set.m_Matter_ID;
        }
        set.Close();
    }
    CString newType;
    ReadMatterRow(newId, nullptr, nullptr, nullptr, &newType);
    const CString& kind = pItem->Item_Type;
    CString refusal;
    if (newType == "fold" || newType == "FOLD" || BeginsWith(newType, "Dialog") || BeginsWith(newType, "Form") ||
        BeginsWith(newType, "Web") || BeginsWith(newType, "Database Table"))
        refusal = CString("Error! the item data in this form could not be from a 'fold, dialog,...' node.") +
                  "Please choose another one.";
    else if ((newType == "Label" || BeginsWith(newType, "Button")) &&
             (BeginsWith(kind, "ListBox") || BeginsWith(kind, "ComboBox") || BeginsWith(kind, "Grid")))
        refusal = CString("Error! the item list data in the form could not be from a 'Label, Button,...' node.") +
                  "Please choose another one.";
    BOOL bWebPage = FALSE;
    if (webOwner >= 0) {
        CString ownerType;
        ReadMatterRow(webOwner, nullptr, nullptr, nullptr, &ownerType);
        bWebPage = ownerType == "Web Page";
    }
    if (!refusal.IsEmpty()) {
        AfxMessageBox(refusal, MB_OK);
        return;
    }
    CString newOwnerType;
    ReadMatterRow(newOwner, nullptr, nullptr, nullptr, &newOwnerType);
    const BOOL bDatabaseField = newOwner >= 0 && BeginsWith(newOwnerType, "Database Table");
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = ItemRowFilter(formId, newId);
        set.Open(-1, 0, 0);
        const BOOL bShown = !set.IsEOF();
        const CString shownType = bShown ? set.m_Item_Type : CString();
        set.Close();
        if (bShown) {
            AfxMessageBox("Caution! the same object '" + shownType + "' has existed in this form.\n" + "Please choose others.",
                          MB_OK);
            return;
        }
    }
    theModelService.UpdateItemSubmitLinks(DecimalText(formId), DecimalText(oldWebId), DecimalText(oldId), bWebPage, DecimalText(newId),
                                          bDatabaseField);
    // The buttons that open this form receive its data under the new object.
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Run_A_Dialog_Form = " + DecimalText(formId);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            const CString special = ReplaceColonReference(set.m_Form_Special, DecimalText(oldId), DecimalText(newId));
            if (special == set.m_Form_Special)
                continue;
            set.Edit();
            set.m_Form_Special = special;
            set.Update();
        }
        set.Close();
    }
    if (newId != oldId) {
        if (oldId > 0 && (BeginsWith(oldDataType, "Database Auto") || BeginsWith(oldDataType, "Database Key"))) {
            CFormSubMatterSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = ItemRowFilter(formId, newId);
            set.Open(-1, 0, 0);
            if (!set.IsEOF()) {
                set.Edit();
                set.m_Equal_To_Data = -1;
                set.m_Filter_Rule.Empty();
                set.Update();
            }
            set.Close();
        }
        if (newId > 0 && (BeginsWith(newType, "Database Auto Key") || BeginsWith(newType, "Database Key")))
            theModelService.UpdateItemFilterCode(newId, FormId());
    }
    pDoc->LoadForm();
    CSize size;
    ResetPageSize(&size);
    Invalidate(TRUE);
}

// ---- Three quarters of the height ----

void CFormingMatterView::OnReduceFormHeight()
{
    CWnd* pFrame = GetParent();
    if (!pFrame)
        return;
    CRect rect;
    pFrame->GetWindowRect(&rect);
    // The window keeps its left edge where it stands in its parent.
    CPoint topLeft = rect.TopLeft();
    if (CWnd* pParent = pFrame->GetParent())
        pParent->ScreenToClient(&topLeft);
    ::SetWindowPos(pFrame->m_hWnd, HWND_TOP, topLeft.x, 0, rect.Width(), rect.Height() * 3 / 4, 0);
}

// ---- The grid phalanx ----

void CFormingMatterView::OnUpdateSetPhalanxSize(CCmdUI* pCmdUI)
{
    ::SetCursor(WaitCursor);
    pCmdUI->Enable((theApp.m_nWorkingPhase & (2 | 32)) && BeginsWith(theSelectedItem.Item_Type, "Grid Table") &&
                   theSelectedItem.FormingMatter_ID >= 1 && theSelectedItem.SubMatter_ID > 0);
    ::SetCursor(ArrowCursor);
}

void CFormingMatterView::OnSetPhalanxSize()
{
    const long id = theSelectedItem.SubMatter_ID;
    if (id < 0) {
        AfxMessageBox(kPhalanxNote, MB_OK);
        return;
    }
    const long formId = FormId();
    CFormingMatterDoc* pDoc = GetDocument();
    const CString rowFilter = "FormingMatter_ID  = " + DecimalText(formId) + " AND SubMatter_ID  = " + DecimalText(id);
    auto setSize = [&](long itemId, long columns, long rows) {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = itemId == id ? rowFilter : ItemRowFilter(formId, itemId);
        set.Open(-1, 0, 0);
        if (!set.IsEOF()) {
            set.Edit();
            set.m_Wide_No = columns;
            set.m_High_No = rows;
            set.Update();
        }
        set.Close();
        for (POSITION pos = pDoc->m_listItems.GetHeadPosition(); pos;) {
            auto* pItem = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetNext(pos));
            if (pItem->SubMatter_ID != itemId)
                continue;
            pItem->Wide_No = columns;
            pItem->High_No = rows;
            auto copy = pDoc->m_rowCopies.find(pItem->FormSubMatter_Tag);
            if (copy != pDoc->m_rowCopies.end()) {
                copy->second.Wide_No = columns;
                copy->second.High_No = rows;
            }
        }
    };
    CPhalanxWideHighDlg dlg;
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = rowFilter;
        set.Open(-1, 0, 0);
        if (!set.IsEOF()) {
            dlg.m_nColumns = set.m_Wide_No;
            dlg.m_nRows = set.m_High_No;
        }
        set.Close();
    }
    dlg.m_nGridItemId = (int)id;
    if (dlg.DoModal() == IDOK) {
        const long columns = dlg.m_nColumns, rows = dlg.m_nRows;
        BOOL bRemove = rows == 0;
        if (columns != 0 && rows != 0 &&
            AfxMessageBox("Are you sure, you want to make this one 'Grid Table' be a independent 'Phalanx' ?", MB_YESNO) ==
                IDNO)
            bRemove = TRUE;
        if (bRemove) {
            setSize(id, 0, 0);
        } else {
            setSize(id, columns, rows);
            if (AfxMessageBox(CString("You want to keep the new 'Phalanx' still on the form as a small 'Phalanx' ?\n") +
                                  "(if you select 'No', then the new 'Phalanx' will be big and 'display/cover' on the "
                                  "entire form.)",
                              MB_YESNO) == IDYES) {
                EditFormAndTransfer(formId, [](CFormAndTransferSet& set) { set.m_RowCharNo = set.m_Line_Number = 0; });
            } else {
                // A form has one big phalanx: every other one goes.
                std::vector<long> others;
                {
                    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
                    set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
                    set.Open(-1, 0, 0);
                    for (; !set.IsEOF(); set.MoveNext())
                        if (set.m_SubMatter_ID != id && (set.m_Wide_No > 0 || set.m_High_No > 0))
                            others.push_back(set.m_SubMatter_ID);
                    set.Close();
                }
                for (long other : others)
                    setSize(other, 0, 0);
                EditFormAndTransfer(formId, [&](CFormAndTransferSet& set) {
                    set.m_RowCharNo = columns;
                    set.m_Line_Number = rows;
                });
            }
        }
    }
    // No phalanx left on the form: no whole-form size either.
    BOOL bAnyPhalanx = FALSE;
    for (POSITION pos = pDoc->m_listItems.GetHeadPosition(); pos && !bAnyPhalanx;) {
        const auto* pItem = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetNext(pos));
        bAnyPhalanx = pItem->Wide_No >= 1 && pItem->High_No >= 1;
    }
    if (!bAnyPhalanx)
        EditFormAndTransfer(formId, [](CFormAndTransferSet& set) { set.m_RowCharNo = set.m_Line_Number = 0; });
}

// ---- The reset value, the button rules and the combo-box mode ----

void CFormingMatterView::OnUpdateResetValue(CCmdUI* pCmdUI)
{
    ::SetCursor(WaitCursor);
    pCmdUI->Enable(theSelectedItem.Equal_To_Data < 0 && theSelectedItem.Item_Type != "Label" &&
                   !theSelectedItem.Item_Type.IsEmpty());
    ::SetCursor(ArrowCursor);
}

void CFormingMatterView::OnAuxiliarySetting()
{
    // The auxiliary setting is the item's reset value, edited as Reset New Value edits it.
    OnResetNewValue();
    UpdateData(FALSE);
}

void CFormingMatterView::OnButtonDynamicAnalysis()
{
    theFormStore.ShowButtonShowingRules(GetDocument(), theSelectedItem.SubMatter_ID, theSelectedItem.Condition_Of_Hiding);
    Invalidate();
}

void CFormingMatterView::OnComboBoxSafeUse()
{
    CFormingMatterDoc* pDoc = GetDocument();
    // These questions exist in Chinese only.
    if (pDoc->m_nFormUseDatabase != 1) {
        pDoc->m_nFormUseDatabase = 1;
        if (AfxMessageBox(CString("注意!你现在要把当前的视窗从可靠安全型的【组合框不能改动记录】 转成随意型的【组合框能改动记录】.\n") +
                              "这种型号‘组合框能改动记录’的窗体，能把数据库记录随意改动，因而要求使用的窗体要极其简单明了，不易出错误.\n" +
                              "你确定要把此窗体转型吗?",
                          MB_YESNO) == IDNO)
            pDoc->m_nFormUseDatabase = 0;
    } else {
        pDoc->m_nFormUseDatabase = 0;
        if (AfxMessageBox(CString("注意!！你现在要把当前的视窗从【组合框能随意改动记录】 转成可靠安全型的 【组合框不能改动记录】.\n") +
                              "确定吗?",
                          MB_YESNO) == IDNO)
            pDoc->m_nFormUseDatabase = 1;
    }
    const long mode = pDoc->m_nFormUseDatabase;
    EditFormAndTransfer(FormId(), [mode](CFormAndTransferSet& set) { set.m_Form_Use_Database = mode; });
}

void CFormingMatterView::OnUpdateComboBoxSafeUse(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(theSelectedItem.Item_Type.IsEmpty() && (theApp.m_nWorkingPhase & 32));
    const long mode = GetDocument()->m_nFormUseDatabase;
    if (mode == 0)
        pCmdUI->SetText("组合框不能改记录");
    else if (mode == 1)
        pCmdUI->SetText("组合框能改记录");
    pCmdUI->SetCheck(1);
}

// ---- Pop-up menus ----

LRESULT CFormingMatterView::ForwardInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    CWinThread* pThread = AfxGetThread();
    CWnd* pMain = pThread ? pThread->GetMainWnd() : nullptr;
    if (!pMain || !pMain->m_hWnd)
        return 0;
    return pMain->SendMessage(WM_INITMENUPOPUP, (WPARAM)(pPopupMenu ? pPopupMenu->GetSafeHmenu() : nullptr),
                              MAKELPARAM(nIndex, bSysMenu));
}

void CFormingMatterView::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    ForwardInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
}

// ---- The form object defined for a database table ----

void CFormingMatterView::OnDefineFormTable()
{
    const long formId = FormId();
    FormSnapshot snapshot;
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF() && snapshot.rows.size() < 200; set.MoveNext())
            snapshot.rows.push_back({set.m_SubMatter_ID, set.m_Item_Type, set.m_Filter_Rule});
        set.Close();
    }
    CObList choices;
    for (int i = 0; i < m_nDatabaseTableCount; ++i) {
        auto* pEntry = new CModelItem;
        pEntry->m_nID = m_anDatabaseTableIds[i];
        pEntry->m_strName = m_astrDatabaseTableNames[i] + ":" + DecimalText(m_anDatabaseTableIds[i]);
        pEntry->m_strSecondText = m_astrDatabaseTableShowNames[i] + ":" + DecimalText(m_anDatabaseTableIds[i]);
        choices.AddTail(pEntry);
    }
    CNewMultiExistedDlg chooser(0);
    chooser.m_pItemList = &choices;
    chooser.m_bUseList = 1;
    chooser.m_bNewAllowed = 0;
    chooser.m_nChoice = 0;
    const UINT newText = NativeLanguageMode == 1 ? 11255 : 1255, existingText = NativeLanguageMode == 1 ? 11254 : 1254;
    AfxFormatString1(chooser.m_strNewRadioText, newText, "Database Table");
    AfxFormatString1(chooser.m_strExistingRadioText, existingText, "Database Table");
    const INT_PTR result = chooser.DoModal();
    DeleteAllObjects(&choices);
    if (result != IDOK) {
        ::ReleaseCapture();
        return;
    }
    if (chooser.m_strResultName.IsEmpty())
        return;

    CFormingMatterDoc* pDoc = GetDocument();
    CMatterObject* pForm = pDoc->m_pFormObject;
    if (!pForm)
        return;
    // The English template of the item definition dialog.
    DialogIdTable[7] = IDD_FORM_ITEM_DEFINITION;
    CFormItemDefinitionDlg dlg;
    PrepareFormDefinition(dlg, snapshot);
    if (dlg.DoModal() == IDOK) {
        pForm->m_strDataType = dlg.m_strItemType;
        pForm->m_strName = dlg.m_strItemName;
        pForm->m_strShowName = dlg.m_strNativeName.IsEmpty() ? dlg.m_strItemName : dlg.m_strNativeName;
        pForm->m_strProgrammingName = dlg.m_strProgrammingName;
    }
}
