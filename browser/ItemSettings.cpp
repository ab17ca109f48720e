// The SET-VALUE commands of the browser view: where the clicked item takes its first value (the
// equal-to link), its reset value, whether it may stay empty, which actors may use a submit
// button or the whole page, and its hiding and unable conditions. Each acts on the item clicked
// last (theSelectedItem); erasing a link also uses the one clicked before it.

#include "browser/IEHtmlView.h"

#include "dialogs/ComponentListDlg.h"
#include "formrules/StatementEditor.h"
#include "common/Globals.h"
#include "common/LabelText.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "designer/DesignerGlobals.h"
#include "formrules/FormSubMatterObject.h"
#include "expression/dialogs/ExpressionFileDlg.h"
#include "model/MatterObject.h"
#include "model/ModelRows.h"
#include "model/ModelService.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <memory>
#include <vector>

CFormSubMatterObject theSettingItem;

namespace {

long PageId(CIEHtmlDoc* pDoc) { return pDoc && pDoc->m_pPageObject ? pDoc->m_pPageObject->m_nMatterID : -1; }

CFormSubMatterObject* FindItemById(CIEHtmlDoc* pDoc, long id)
{
    if (!pDoc)
        return nullptr;
    for (POSITION pos = pDoc->m_listItems.GetHeadPosition(); pos;) {
        auto* pItem = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetNext(pos));
        if (pItem->SubMatter_ID == id)
            return pItem;
    }
    return nullptr;
}

// Edits the first row the filter selects; FALSE when there is none.
BOOL EditFirstItemRow(const CString& filter, const std::function<void(CFormSubMatterSet&)>& change)
{
    BOOL bFound = FALSE;
    ForEachModelRow<CFormSubMatterSet>(filter, [&](CFormSubMatterSet& set) {
        set.Edit();
        change(set);
        set.Update();
        bFound = TRUE;
        return false;
    });
    return bFound;
}

CString ItemSettingsItemRowFilter(long formId, long itemId)
{
    return "FormingMatter_ID = " + DecimalText(formId) + " AND SubMatter_ID = " + DecimalText(itemId);
}

const char* const kNoObjectName = "The box in form you have choosen has not set its object name in 'Object Directory'\n";
const char* const kNoForm = "The clicked box lies in no form of this page.";

}  // namespace

// ---------------------------------------------------------------------------------------------
// Menu state and shared steps.

void CIEHtmlView::OnUpdateAllowedDataEmpty(CCmdUI* pCmdUI)
{
    OnUpdateItemSetting(pCmdUI);
    const CFormSubMatterObject& item = theSelectedItem;
    if (item.Name.IsEmpty() || item.SubMatter_ID <= 0)
        return;
    const long formId = FindClickedItemForm();
    TakeClickedItemForSetting();
    // Without a row the column's default (allowed) shows.
    BOOL bAllowed = TRUE;
    ReadFirstModelValue(ItemSettingsItemRowFilter(formId, item.SubMatter_ID), &CFormSubMatterSet::m_Allow_Empty_Value, bAllowed);
    pCmdUI->SetCheck(bAllowed != 0);
}

long CIEHtmlView::FindClickedItemForm()
{
    long formId = -1;
    ReadFirstModelValue("Web_Page_Matter_ID = " + DecimalText(PageId(GetDocument())) +
                            " AND Submit_Sub_Matter_ID = " + DecimalText(theSelectedItem.Web_SubMatter_ID),
                        &CSubmitFormSet::m_Submit_Form_Matter_ID, formId);
    return formId;
}

void CIEHtmlView::TakeClickedItemForSetting()
{
    const CFormSubMatterObject& from = theSelectedItem;
    if (from.SubMatter_ID < 0)
        return;
    CFormSubMatterObject& to = theSettingItem;
    to.FormSubMatter_Tag = from.FormSubMatter_Tag;
    to.SubMatter_ID = from.SubMatter_ID;
    to.Web_SubMatter_ID = from.Web_SubMatter_ID;
    to.FormingMatter_ID = from.FormingMatter_ID;
    to.Name = from.Name;
    to.Data_Type = from.Data_Type;
    to.Item_Type = from.Item_Type;
    to.Align_Text = from.Align_Text;
    to.Manually_Set_Filter = from.Manually_Set_Filter;
    to.Condition_Of_Hiding = from.Condition_Of_Hiding;
    to.Condition_Of_Unable = from.Condition_Of_Unable;
    to.Equal_To_Data = from.Equal_To_Data;
    to.ResetData = from.ResetData;
    to.Filter_Rule = from.Filter_Rule;
    to.Styles = from.Styles;
    to.Form_Color = from.Form_Color;
    to.Form_Picture = from.Form_Picture;
    to.Item_Function = from.Item_Function;
    to.Form_Font = from.Form_Font;
    to.Same_Database_Data = from.Same_Database_Data;
    to.Allow_Change_Value = from.Allow_Change_Value;
    to.Allow_Empty_Value = from.Allow_Empty_Value;
    to.Button_Attribute = from.Button_Attribute;
    to.Button_Attribute1 = from.Button_Attribute1;
    to.Button_Attribute2 = from.Button_Attribute2;
    to.Group_ID = from.Group_ID;
    to.Button_Used_By = from.Button_Used_By;
    to.Run_Process_Form_Dialog = from.Run_Process_Form_Dialog;
    to.Run_A_Dialog_Form = from.Run_A_Dialog_Form;
    to.Form_Special = from.Form_Special;
}

void CIEHtmlView::StoreSettingItem()
{
    const CFormSubMatterObject& from = theSettingItem;
    if (from.SubMatter_ID < 0)
        return;
    CIEHtmlDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    CFormSubMatterObject* pItem = nullptr;
    for (POSITION pos = pDoc->m_listItems.GetHeadPosition(); pos && !pItem;) {
        auto* p = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetNext(pos));
        if (p->FormingMatter_ID == from.FormingMatter_ID && p->Web_SubMatter_ID == from.Web_SubMatter_ID &&
            p->SubMatter_ID == from.SubMatter_ID)
            pItem = p;
    }
    if (!pItem)
        return;
    pItem->Allow_Change_Value = from.Allow_Change_Value;
    pItem->Allow_Empty_Value = from.Allow_Empty_Value;
    pItem->Button_Used_By = from.Button_Used_By;
    pItem->Condition_Of_Hiding = from.Condition_Of_Hiding;
    pItem->Condition_Of_Unable = from.Condition_Of_Unable;
    pItem->Data_Type = from.Data_Type;
    pItem->ResetData = from.ResetData;
    pItem->Run_A_Dialog_Form = from.Run_A_Dialog_Form;
    pItem->Run_Process_Form_Dialog = from.Run_Process_Form_Dialog;
    pItem->Same_Database_Data = from.Same_Database_Data;
    EditFirstItemRow(ItemSettingsItemRowFilter(from.FormingMatter_ID, from.SubMatter_ID) + " AND Web_SubMatter_ID = " +
                         DecimalText(from.Web_SubMatter_ID),
                     [&](CFormSubMatterSet& set) {
                         set.m_Allow_Change_Value = from.Allow_Change_Value;
                         set.m_Allow_Empty_Value = from.Allow_Empty_Value;
                         set.m_Button_Used_By = from.Button_Used_By;
                         set.m_Condition_Of_Hiding = from.Condition_Of_Hiding;
                         set.m_Condition_Of_Unable = from.Condition_Of_Unable;
                         set.m_ResetData = from.ResetData;
                         set.m_Run_A_Dialog_Form = from.Run_A_Dialog_Form;
                         set.m_Run_Process_Form_Dialog = from.Run_Process_Form_Dialog;
                         set.m_Same_Database_Data = from.Same_Database_Data;
                     });
}

// ---------------------------------------------------------------------------------------------
// The commands.

void CIEHtmlView::OnTakeValueFromNextClick() { m_nLinkRequest = 1; }

void CIEHtmlView::OnEraseEqualTo()
{
    CFormSubMatterObject& last = theSelectedItem;
    CFormSubMatterObject& prior = thePreviousSelectedItem;
    if (last.SubMatter_ID < 1 || prior.SubMatter_ID < 1) {
        AfxMessageBox(CString(kNoObjectName) + "Please 'Double Click' the box to set its object first.", MB_OK);
        return;
    }
    const CString& type = last.Item_Type;
    if (type == "Label" || type == "GroupBox" || type == "Picture" || type.Left(6) == "Button") {
        AfxMessageBox("Caution ! Your previous clicked box is not a edit text box. ", MB_OK);
        return;
    }
    if (AfxMessageBox("The data  '" + prior.Name + ":" + DecimalText(prior.SubMatter_ID) + "'  and the data " + last.Name +
                          ":" + DecimalText(last.SubMatter_ID) + "' will NOT be initial to each other.\n" +
                          "(Be Aware! 'Not setting an initial value' will allow to load any-all database data)",
                      MB_YESNO) != IDYES)
        return;
    CIEHtmlDoc* pDoc = GetDocument();
    const long pageId = PageId(pDoc);
    const BOOL bSameItem = last.SubMatter_ID == prior.SubMatter_ID;
    // The links as the document holds them now.
    if (CFormSubMatterObject* pPrior = FindItemById(pDoc, prior.SubMatter_ID))
        prior.Equal_To_Data = pPrior->Equal_To_Data;
    if (!bSameItem)
        if (CFormSubMatterObject* pLast = FindItemById(pDoc, last.SubMatter_ID))
            last.Equal_To_Data = pLast->Equal_To_Data;
    if (bSameItem) {
        last.Equal_To_Data = -1;
        ForEachModelRow<CMatterSet>("Matter_ID = " + DecimalText(pageId), [](CMatterSet& set) {
            set.Edit();
            set.m_Special_Initial_Value.Empty();
            set.Update();
            return false;
        });
        if (pDoc && pDoc->m_pPageObject)
            pDoc->m_pPageObject->m_strSpecialInitialValue.Empty();
    }
    CFormSubMatterObject* pErased = nullptr;
    if (last.Equal_To_Data == prior.SubMatter_ID)
        pErased = &last;
    else if (prior.Equal_To_Data == last.SubMatter_ID)
        pErased = &prior;
    if (!pErased)
        return;
    pErased->Equal_To_Data = -1;
    // The item's own form holds its row (the capture writes the form's id into it).
    const long formId = pErased->FormingMatter_ID >= 0 ? pErased->FormingMatter_ID : pageId;
    long changedId = -1;
    ForEachModelRow<CFormSubMatterSet>(ItemSettingsItemRowFilter(formId, pErased->SubMatter_ID), [&](CFormSubMatterSet& set) {
        set.Edit();
        set.m_Equal_To_Data = -1;
        set.m_Filter_Rule.Empty();
        set.Update();
        changedId = set.m_SubMatter_ID;
        return false;
    });
    if (changedId < 0)
        return;
    if (CFormSubMatterObject* pItem = FindItemById(pDoc, changedId)) {
        pItem->Equal_To_Data = -1;
        pItem->Filter_Rule.Empty();
    }
}

namespace {

// Reset New Value (-1) and Condition Of Unable Work (-3): the builder on the stored text.
void RunItemStatement(CIEHtmlView* pView, int kindCode, const CString& caption)
{
    const long formId = pView->FindClickedItemForm();
    if (formId < 0) {
        // Without its form the builder would make an empty object row for the item.
        AfxMessageBox(kNoForm, MB_OK);
        return;
    }
    pView->BeginWaitCursor();
    pView->TakeClickedItemForSetting();
    const long itemId = theSelectedItem.SubMatter_ID;
    CString text;
    ForEachModelRow<CFormSubMatterSet>(ItemSettingsItemRowFilter(formId, itemId), [&](CFormSubMatterSet& set) {
        text = kindCode == -1 ? set.m_ResetData : set.m_Condition_Of_Unable;
        return false;
    });
    theModelService.ConvertIdsToProgrammingNames(text, 0);
    long id = formId;
    std::unique_ptr<CMatterObject> pForm(CMatterObject::LoadOrCreate(id));
    RunStatementEditor(kindCode, "", pForm.get(), itemId, theSelectedItem.Name, caption, text, "Condition", 0);
    pView->EndWaitCursor();
}

}  // namespace

void CIEHtmlView::OnResetNewValue() { RunItemStatement(this, -1, "Reset new value:"); }

void CIEHtmlView::OnConditionOfUnableWork() { RunItemStatement(this, -3, ""); }

void CIEHtmlView::OnAllowedDataEmpty()
{
    const long formId = FindClickedItemForm();
    TakeClickedItemForSetting();
    EditFirstItemRow(ItemSettingsItemRowFilter(formId, theSelectedItem.SubMatter_ID), [](CFormSubMatterSet& set) {
        set.m_Allow_Empty_Value = set.m_Allow_Empty_Value == 0 ? 1 : 0;
    });
}

void CIEHtmlView::OnHidingCondition()
{
    if (theSelectedItem.SubMatter_ID <= 0) {
        AfxMessageBox(CString(kNoObjectName) + "Please 'Double Click' the box to set its object first if it can be done.",
                      MB_OK);
        return;
    }
    TakeClickedItemForSetting();
    // The row of the item's own form (the capture writes the form's id into it).
    const long formId =
        theSelectedItem.FormingMatter_ID >= 0 ? theSelectedItem.FormingMatter_ID : PageId(GetDocument());
    const CString filter = ItemSettingsItemRowFilter(formId, theSelectedItem.SubMatter_ID);
    CExpressionFileDlg dlg(this);
    ReadFirstModelValue(filter, &CFormSubMatterSet::m_Condition_Of_Hiding, dlg.m_strText);
    if (dlg.DoModal() == IDCANCEL)
        return;
    theSettingItem.Condition_Of_Hiding = dlg.m_strText;
    StoreSettingItem();
    EditFirstItemRow(filter, [&](CFormSubMatterSet& set) { set.m_Condition_Of_Hiding = dlg.m_strText; });
}

void CIEHtmlView::OnUsedByActor()
{
    if (!theModelService.CheckPasswordTableDefined())
        return;
    BeginWaitCursor();
    CIEHtmlDoc* pDoc = GetDocument();
    const long pageId = PageId(pDoc);
    CFormSubMatterObject& item = theSelectedItem;
    const BOOL bItem = m_bNoClickedItem == 0;
    CString list;
    ReadFirstModelValue("Web_Page_Matter_ID = " + DecimalText(pageId), &CWebSubmitSet::m_Page_Used_By, list);
    list = theModelService.ExpandActorIds(2, list);
    if (bItem) {
        list.Empty();
        ReadFirstModelValue("SubMatter_ID = " + DecimalText(item.SubMatter_ID), &CFormSubMatterSet::m_Button_Used_By, list);
        list = theModelService.ExpandActorIds(2, list);
    }
    TakeClickedItemForSetting();
    CComponentListDlg dlg(this);
    dlg.m_nElementKind = 3;
    dlg.m_strList = list;
    if (bItem)
        dlg.m_strTitle = NativeLanguageMode ? "为此项 '" + item.Name + "'  加些使用者名字:"
                                            : "Add Actors:  for  " + item.Name;
    else
        dlg.m_strTitle = NativeLanguageMode ? CString("为此网页加些使用者名字:")
                                            : CString("Add Actors:  as used by actors (for the Web Page)");
    EndWaitCursor();
    if (dlg.DoModal() != IDOK)
        return;
    list = dlg.m_strList;
    StripLabelNamesInPlace(0, list);

    if (bItem) {
        theSettingItem.Button_Used_By = list;
        item.Button_Used_By = list;
        StoreSettingItem();
        if (CFormSubMatterObject* pItem = FindItemById(pDoc, item.SubMatter_ID))
            pItem->Button_Used_By = list;
        EditFirstItemRow("SubMatter_ID = " + DecimalText(item.SubMatter_ID),
                         [&](CFormSubMatterSet& set) { set.m_Button_Used_By = list; });
        return;
    }

    // The page: its own rows, then the buttons of other forms that lead to it.
    if (pDoc)
        pDoc->m_strUsedBy = list;
    ForEachModelRow<CWebSubmitSet>("Web_Page_Matter_ID = " + DecimalText(pageId), [&](CWebSubmitSet& set) {
        set.Edit();
        set.m_Page_Used_By = list;
        set.Update();
        return true;
    });
    CString address;
    ReadFirstModelValue("Matter_ID = " + DecimalText(pageId), &CMatterSet::m_FormShow_Name, address);
    if (address.IsEmpty())
        return;
    std::vector<std::pair<long, long>> targets;  // form id, element id
    ForEachModelRow<CSubmitTargetsSet>("Target_Address = '" + SqlQuote(address) + "'", [&](CSubmitTargetsSet& set) {
        targets.emplace_back(set.m_FormingMatterID, set.m_SubMatterID);
        return true;
    });
    for (const auto& [formId, elementId] : targets) {
        if (elementId < 0)
            return;
        const CString prefix = DecimalText(elementId) + "::";
        long processId = -1;
        ForEachModelRow<CProcessSet>("", [&](CProcessSet& set) {
            if (set.m_Name.Left(prefix.GetLength()) != prefix)
                return true;
            processId = set.m_Process_ID;
            return false;
        });
        if (processId < 0)
            return;
        long parentId = -1;
        ReadFirstModelValue("Sub_ID = " + DecimalText(processId), &CProcessSubProcessSet::m_Process_ID, parentId);
        if (parentId <= 0)
            return;
        CString parentName;
        ReadFirstModelValue("Process_ID = " + DecimalText(parentId), &CProcessSet::m_Name, parentName);
        const CString buttonName = parentName.GetLength() > 8 ? parentName.Mid(8) : CString();
        if (buttonName.IsEmpty())
            return;
        std::vector<long> objectIds;
        ForEachModelRow<CMatterSet>("Name = '" + SqlQuote(buttonName) + "'", [&](CMatterSet& set) {
            objectIds.push_back(set.m_Matter_ID);
            return true;
        });
        if (objectIds.empty())
            return;
        long buttonId = -1;
        ForEachModelRow<CMatterSubMatterSet>("Matter_ID = " + DecimalText(formId), [&](CMatterSubMatterSet& set) {
            if (std::find(objectIds.begin(), objectIds.end(), set.m_SubMatter_ID) != objectIds.end())
                buttonId = set.m_SubMatter_ID;
            return true;
        });
        if (buttonId < 0)
            return;
        EditFirstItemRow(ItemSettingsItemRowFilter(formId, buttonId), [&](CFormSubMatterSet& set) { set.m_Button_Used_By = list; });
    }
}
