// The designer's item rules of the SET-VALUE menu: initial-value links and their loading filter,
// reset values, hiding and unable conditions, button processes, keyboard functions, select rules
// and constant lists.

#include "designer/FormItemRules.h"
#include "designer/FormingMatterView.h"

#include "dialogs/KeyboardFunctionDlg.h"
#include "dialogs/ListTextDlg.h"
#include "dialogs/SelectOneDlg.h"
#include "expression/coding/ProgramCodingDlg.h"
#include "common/Globals.h"
#include "common/LabelText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "designer/DesignerGlobals.h"
#include "designer/DesignerText.h"
#include "formrules/FormStore.h"
#include "model/MatterObject.h"
#include "model/ModelService.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>

// ---- Shared look-ups of the item rules ----

BOOL IsDataEntryKind(const CString& kind)
{
    return BeginsWith(kind, "EditBox") || kind == "Edit Window" || BeginsWith(kind, "ComboBox") ||
           BeginsWith(kind, "ListBox") || BeginsWith(kind, "Grid Table") || kind == "CheckBox" ||
           kind == "Radio Button";
}

CFormSubMatterObject* FindDocumentItem(CObList& items, long id)
{
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        auto* pItem = static_cast<CFormSubMatterObject*>(items.GetNext(pos));
        if (pItem->SubMatter_ID == id)
            return pItem;
    }
    return nullptr;
}

BOOL ReadMatterRow(long id, CString* name, CString* programmingName, CString* showName, CString* dataType)
{
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = " + DecimalText(id);
    set.Open(-1, 0, 0);
    const BOOL bFound = !set.IsEOF();
    if (bFound) {
        if (name)
            *name = set.m_Name;
        if (programmingName)
            *programmingName = set.m_Programming_Object_Name;
        if (showName)
            *showName = set.m_FormShow_Name;
        if (dataType)
            *dataType = set.m_Data_Type;
    }
    set.Close();
    return bFound;
}

CString ItemRowFilter(long formId, long itemId)
{
    return "FormingMatter_ID = " + DecimalText(formId) + " AND SubMatter_ID = " + DecimalText(itemId);
}

BOOL IsDatabaseTableMember(long id)
{
    const long owner = theModelDatabase.GetOwnerMatterId(DecimalText(id));
    return owner >= 0 && IsDatabaseTableType(theModelDatabase.GetMatterDataType(DecimalText(owner)));
}

namespace {

// The class of each of two data types: every User_Data_Type_Definition row whose Data_Type matches
// a type replaces it by its Class_Name; a type without a row keeps its own name.
void ReadTypeClasses(CString& typeA, CString& typeB)
{
    const CString a = typeA, b = typeB;
    CUserDataTypeDefinitionSet set(theModelDatabase.m_pDatabase);
    set.Open(-1, 0, 0);
    for (; !set.IsEOF(); set.MoveNext()) {
        if (set.m_Data_Type == a)
            typeA = set.m_Class_Name;
        if (set.m_Data_Type == b)
            typeB = set.m_Class_Name;
    }
    set.Close();
}

// Empties the Special_Initial_Value of the form's own Matter row.
void EmptyFormSpecialValue(long formId)
{
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = " + DecimalText(formId);
    set.Open(-1, 0, 0);
    if (!set.IsEOF()) {
        set.Edit();
        set.m_Special_Initial_Value.Empty();
        set.Update();
    }
    set.Close();
}

// The edit commands' filter (three blanks after AND, none before the equals sign).
CString EditFilter(long formId, long itemId)
{
    return "FormingMatter_ID = " + DecimalText(formId) + " AND   SubMatter_ID= " + DecimalText(itemId);
}

const char* const kFormItemRulesChooseBox = "Caution ! You should choose a box and click on it. ";

} // namespace

// ---- Initial-value links ----

void CFormingMatterView::OnUpdateSetInitialFromNextClicked(CCmdUI* pCmdUI)
{
    ::SetCursor(WaitCursor);
    pCmdUI->Enable((theApp.m_nWorkingPhase & 2) && theSelectedItem.m_bFromDatabaseTable &&
                   !theSelectedItem.Name.IsEmpty() && IsDataEntryKind(theSelectedItem.Item_Type));
    ::SetCursor(ArrowCursor);
}

void CFormingMatterView::OnSetInitialFromNextClicked()
{
    BOOL bRefused = FALSE;
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = EditFilter(FormId(), theSelectedItem.SubMatter_ID);
        set.Open(-1, 0, 0);
        if (!set.IsEOF()) {
            CString reset = set.m_ResetData, special = set.m_Form_Special;
            reset.TrimRight();
            special.TrimRight();
            bRefused = !reset.IsEmpty() || !special.IsEmpty();
        }
        set.Close();
    }
    if (bRefused) {
        AfxMessageBox("Caution ! This item has a reset value or receives a returned value, so it can not take its "
                      "initial value from another item.",
                      MB_ICONEXCLAMATION);
        return;
    }
    m_nSameLinkStep = 1;
    m_pSelectedItem = nullptr;
    m_bDragging = FALSE;
    m_bSelectionShown = FALSE;
    m_nMovingMode = 0;
    m_nModelVersion = -1;
    m_nCurrentObjectId = -1;
    m_nPendingExpressionMode = 0;
    m_nPendingExpressionItem = -1;
    m_strPendingKinds.Empty();
    Invalidate();
}

void CFormingMatterView::LinkInitialValue()
{
    CFormingMatterDoc* pDoc = GetDocument();
    CFormSubMatterObject& A = thePreviousSelectedItem;
    CFormSubMatterObject& B = theSelectedItem;
    auto notTextBox = [](const CFormSubMatterObject& item) {
        return item.Name.IsEmpty() || item.SubMatter_ID < 0 || IsDisplayOnlyKind(item.Item_Type);
    };
    if (notTextBox(B) || notTextBox(A)) {
        AfxMessageBox(CString("Caution ! Your previous clicked one box is not a edit text box, or clicked on an empty "
                              "place.\n") +
                      "Be sure, tere is no initial value (or send to) for non-text box such as Label, GroupBox, Button, "
                      "Picture.");
        return;
    }
    const BOOL a = IsDatabaseTableMember(A.SubMatter_ID), b = IsDatabaseTableMember(B.SubMatter_ID);
    const BOOL aTree = A.Item_Type == "Directory Tree", bTree = B.Item_Type == "Directory Tree";
    enum { TreeSends, TreeSendsBack, BFromA, AFromB, Same } linkCase;
    if (!a && aTree && !bTree)
        linkCase = TreeSends;
    else if (!b && bTree && !aTree)
        linkCase = TreeSendsBack;
    else if (!a && !b) {
        AfxMessageBox(CString("Caution ! No one of two is a database record data.\n") +
                      "So, you may define 'Reset New Value' instead of 'Set Initial Value'.");
        return;
    } else if (!a || (B.Form_PageNo == 1 && A.Form_PageNo == 0))
        linkCase = BFromA;
    else if (!b || (A.Form_PageNo == 1 && B.Form_PageNo == 0))
        linkCase = AFromB;
    else
        linkCase = Same;

    const BOOL bTakesB = linkCase == TreeSendsBack || linkCase == BFromA;
    CFormSubMatterObject& L = bTakesB ? B : A;
    CFormSubMatterObject& O = bTakesB ? A : B;
    const long formId = FormId();
    const CString aText = A.Name + ":" + DecimalText(A.SubMatter_ID), bText = B.Name + ":" + DecimalText(B.SubMatter_ID);
    const BOOL bSelf = A.SubMatter_ID == B.SubMatter_ID;

    CString typeA, typeB;
    if (linkCase == BFromA || linkCase == AFromB || linkCase == Same) {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Matter_ID = " + DecimalText(A.SubMatter_ID) + " OR Matter_ID = " + DecimalText(B.SubMatter_ID);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            if (set.m_Matter_ID == A.SubMatter_ID)
                typeA = set.m_Data_Type;
            if (set.m_Matter_ID == B.SubMatter_ID)
                typeB = set.m_Data_Type;
        }
        set.Close();
        CString classA = typeA, classB = typeB;
        ReadTypeClasses(classA, classB);
        if (classA != classB || classA.IsEmpty()) {
            AfxMessageBox("Error! in the form (ID = " + DecimalText(formId) + "), \n" + "the item (ID = " +
                          DecimalText(L.SubMatter_ID) + ") has a limited from " + "the item (ID = " + DecimalText(O.SubMatter_ID) +
                          ").\n" +
                          "A problem is:  their data type are not the same. You must change their data type to be the "
                          "same.\n");
            return;
        }
    }
    CString question;
    switch (linkCase) {
    case TreeSends:
        question = "The '" + aText + "'  will send its value to " + bText + "'";
        break;
    case TreeSendsBack:
        question = "The '" + bText + "'  will send its value to " + aText + "'";
        break;
    case BFromA:
        question = "The '" + bText + "'  will get its initial value from " + aText + "'";
        break;
    case AFromB:
        question = "The '" + aText + "'  will get its initial value from " + bText + "'";
        break;
    case Same:
        question = "The '" + aText + "'  will be the same as " + bText + "'";
        break;
    }
    if (AfxMessageBox(question, MB_YESNO) == IDNO)
        return;
    if ((linkCase == AFromB || linkCase == Same) && BeginsWith(typeA, "Database Auto") && !bSelf &&
        AfxMessageBox(CString("Severe warning !\n") +
                          "This 'Database Auto Key' whould not link to other item to get many initial values.\n" +
                          "You may change the data type and let other member to be 'Database ... Key',\n" +
                          "then you do this 'same-link to get its initial value.\n" + "Do you stop this 'same-link' now ? \n",
                      MB_YESNO) == IDYES)
        return;
    if (linkCase == BFromA || linkCase == AFromB || (linkCase == Same && bSelf)) {
        EmptyFormSpecialValue(formId);
        if (linkCase == Same && pDoc->m_pFormObject)
            pDoc->m_pFormObject->m_strSpecialInitialValue.Empty();
    }

    const long linkId = L.SubMatter_ID, otherId = O.SubMatter_ID;
    L.Equal_To_Data = otherId;
    CFormSubMatterObject* pL = FindDocumentItem(pDoc->m_listItems, linkId);
    const BOOL bAllow = bSelf ? TRUE : FALSE;
    if (pL) {
        pL->Equal_To_Data = otherId;
        pL->Allow_Change_Value = bAllow;
    }
    if (linkCase != TreeSends && linkCase != TreeSendsBack)
        BuildLinkFilterRule(linkId);
    CString rowRule;
    BOOL rowAllow = TRUE, bRow = FALSE;
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = ItemRowFilter(formId, linkId);
        set.Open(-1, 0, 0);
        if (!set.IsEOF()) {
            bRow = TRUE;
            rowRule = set.m_Filter_Rule;
            rowAllow = set.m_Allow_Change_Value;
            set.Edit();
            set.m_Equal_To_Data = otherId;
            set.m_Allow_Change_Value = bAllow;
            set.Update();
        }
        set.Close();
    }
    if (pL && bRow && pL->Filter_Rule != rowRule)
        AfxMessageBox("Erro Filter ");

    m_nDataOrderCount = m_nDataOrderTableCount = 0;
    std::fill(std::begin(m_anDataOrderTableIds), std::end(m_anDataOrderTableIds), -1L);
    int unbound[100] = {}, order[10], counts[10] = {};
    std::fill(std::begin(order), std::end(order), -1);
    CString texts[10];
    int unboundCount = 0, orderCount = 0;
    const BOOL bOrdered =
        theFormStore.CollectFormDataObjects(formId, &unboundCount, unbound, &orderCount, order, counts, texts);
    m_nDataOrderCount = std::min(unboundCount, 100);
    std::copy(unbound, unbound + m_nDataOrderCount, m_anDataOrderIds);
    m_nDataOrderTableCount = std::min(orderCount, 10);
    std::copy(order, order + m_nDataOrderTableCount, m_anDataOrderTableIds);
    if (bOrdered)
        return;
    // The link makes the form's values depend on each other in a circle: it is taken back.
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = ItemRowFilter(formId, linkId);
    set.Open(-1, 0, 0);
    if (!set.IsEOF()) {
        set.Edit();
        set.m_Equal_To_Data = -1;
        set.m_Filter_Rule.Empty();
        set.m_Allow_Change_Value = rowAllow;
        set.Update();
    }
    set.Close();
    L.Equal_To_Data = -1;
    if (pL) {
        pL->Equal_To_Data = -1;
        pL->Filter_Rule.Empty();
        pL->Allow_Change_Value = rowAllow;
    }
}

CString ComposeLinkFilterRule(const CString& sourceClass, const CString& fieldClass, const CString& field,
                              const CString& value)
{
    const CString Q = "\"", E = "\r\n\t\t";
    const CString head = Q + "[" + field + "] = ";
    if (sourceClass == "CString") {
        if (fieldClass == "CString")
            return head + "'" + Q + " + " + value + " +  " + Q + "'" + Q + E;
        if (fieldClass == "int" || fieldClass == "long")
            return head + Q + " + " + value + E;
        return "";
    }
    CString call;
    if (sourceClass == "long")
        call = "theCnv.Long_To_String(";
    else if (sourceClass == "int")
        call = "theCnv.Integer_To_String(";
    else
        return "";
    if (fieldClass == "CString")
        return head + Q + " + " + call + value + ")" + " +  " + E;
    return head + Q + " + " + call + value + ")" + E;
}

void CFormingMatterView::BuildLinkFilterRule(long itemId)
{
    if (itemId < 0)
        return;
    CFormSubMatterObject* pItem = FindDocumentItem(GetDocument()->m_listItems, itemId);
    if (!pItem)
        return;
    pItem->Filter_Rule.Empty();
    if (pItem->Equal_To_Data >= 0) {
        const long source = pItem->Equal_To_Data;
        CString fieldName, fieldType, sourceProgrammingName, sourceType;
        ReadMatterRow(itemId, &fieldName, nullptr, nullptr, &fieldType);
        ReadMatterRow(source, nullptr, &sourceProgrammingName, nullptr, &sourceType);
        CString sourceClass = sourceType, fieldClass = pItem->Data_Type;
        ReadTypeClasses(sourceClass, fieldClass);
        const CString value =
            theModelDatabase.GetOwnerMatterId(DecimalText(source)) >= 0 ? sourceProgrammingName + ":" + DecimalText(source) : CString();
        pItem->Filter_Rule = ComposeLinkFilterRule(sourceClass, fieldClass, fieldName + ":" + DecimalText(itemId), value);
    }
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = ItemRowFilter(FormId(), itemId);
    set.Open(-1, 0, 0);
    if (!set.IsEOF()) {
        set.Edit();
        set.m_Filter_Rule = pItem->Filter_Rule;
        set.Update();
    }
    set.Close();
}

void CFormingMatterView::OnUpdateEraseInitialValue(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!theSelectedItem.Name.IsEmpty() && IsDataEntryKind(theSelectedItem.Item_Type));
}

void CFormingMatterView::OnEraseInitialValue()
{
    if (IsDisplayOnlyKind(theSelectedItem.Item_Type)) {
        AfxMessageBox("Caution ! Your previous clicked box is not a text box. ");
        return;
    }
    const long id = theSelectedItem.SubMatter_ID;
    if (id == -1)
        return;
    long source = -1;
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = ItemRowFilter(FormId(), id);
        set.Open(-1, 0, 0);
        if (!set.IsEOF())
            source = set.m_Equal_To_Data;
        set.Close();
    }
    if (source < 0)
        return;
    CString sourceName;
    ReadMatterRow(source, &sourceName, nullptr, nullptr, nullptr);
    if (AfxMessageBox("The setting '" + theSelectedItem.Name + ":" + DecimalText(id) + " its initial selected value is from  " +
                          sourceName + ":" + DecimalText(source) + "' will be deleted.",
                      MB_YESNO) == IDNO)
        return;
    EmptyFormSpecialValue(FormId());
    theSelectedItem.Equal_To_Data = -1;
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = ItemRowFilter(FormId(), id);
    set.Open(-1, 0, 0);
    if (!set.IsEOF()) {
        set.Edit();
        set.m_Equal_To_Data = -1;
        set.m_Filter_Rule.Empty();
        set.Update();
    }
    set.Close();
    if (CFormSubMatterObject* pItem = FindDocumentItem(GetDocument()->m_listItems, id)) {
        pItem->Equal_To_Data = -1;
        pItem->Filter_Rule.Empty();
    }
}

void CFormingMatterView::OnResetNewValue()
{
    const long id = theSelectedItem.SubMatter_ID;
    if (theSelectedItem.Name.IsEmpty() || id < 0) {
        AfxMessageBox(kFormItemRulesChooseBox);
        return;
    }
    CString reset;
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = EditFilter(FormId(), id);
        set.Open(-1, 0, 0);
        if (!set.IsEOF()) {
            if (set.m_Equal_To_Data >= 0 && set.m_Equal_To_Data != id) {
                set.Close();
                AfxMessageBox("Caution!  This item has set 'Equal-To-Value', so can not do 'Reset-Value' !");
                return;
            }
            CString special = set.m_Form_Special;
            special.TrimRight();
            if (!special.IsEmpty()) {
                set.Close();
                AfxMessageBox("Caution!  This item will receive returning data, so can not do 'Reset-Value' !");
                return;
            }
            CString function = set.m_Item_Function;
            function.TrimLeft();
            if (!function.IsEmpty()) {
                set.Edit();
                set.m_ResetData = set.m_Item_Function + "(" + set.m_ResetData + ")";
                set.m_Item_Function.Empty();
                set.Update();
            }
            reset = set.m_ResetData;
        }
        set.Close();
    }
    ::SetCursor(WaitCursor);
    CString name, dataType;
    ReadMatterRow(id, &name, nullptr, nullptr, &dataType);
    (void)dataType;
    m_nPendingExpressionMode = -1;
    m_nPendingExpressionItem = id;
    theModelService.ConvertIdsToNames(reset, 0);
    RunItemBuilder(BUILDER_KIND_RESET_VALUE, id, theSelectedItem.Name, "***   Reset Value To The Form Item:   ***   ", reset,
                   dataType);
    ClearSelectionCopy(theSelectedItem);
    ClearSelectionCopy(thePreviousSelectedItem);
    theSelectedItem.m_bFromDatabaseTable = thePreviousSelectedItem.m_bFromDatabaseTable = FALSE;
    ::SetCursor(ArrowCursor);
}

// ---- The expression builder on one column of an item ----

void CFormingMatterView::RunItemBuilder(int mode, long itemId, const CString& itemName, const CString& title,
                                        const CString& text, const CString& kind)
{
    const CString edited =
        theFormStore.EditExpressionInBuilder(mode, "", FormId(), itemId, itemName, title, text, kind, 1);
    if (edited != text) {
        // The builder's accepted text goes into the item's row in stored form.
        CString stored = StripLabelNames(0, edited);
        stored.TrimRight();
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = EditFilter(FormId(), itemId);
        set.Open(-1, 0, 0);
        if (!set.IsEOF()) {
            set.Edit();
            switch (m_nPendingExpressionMode) {
            case -1:
                set.m_ResetData = stored;
                break;
            case -2:
                set.m_Condition_Of_Hiding = stored;
                break;
            case -3:
                set.m_Condition_Of_Unable = stored;
                break;
            case -4:
                set.m_Run_Process_Form_Dialog = stored;
                break;
            case -5:
                set.m_Filter_Rule = stored;
                break;
            default:
                break;
            }
            set.Update();
        }
        set.Close();
        if (m_nPendingExpressionMode == BUILDER_KIND_FILTER)
            PickSelectButtonTable(itemId);
    }
    // A modal builder leaves the view active, so the item takes the edit now: a drag before the next
    // activation would otherwise save the old text over it.
    ReadPendingExpression();
}

// A 'Button Select' loads its data from one table of the form: after its select rule the user
// picks it among the form's database tables, and its id goes into the button's Run_A_Dialog_Form.
// Cancel keeps the table the button had.
void CFormingMatterView::PickSelectButtonTable(long itemId)
{
    CFormSubMatterObject* pItem = FindDocumentItem(GetDocument()->m_listItems, itemId);
    if (!pItem || !BeginsWith(pItem->Item_Type, "Button Select") || !CollectFormTables() || m_nFormTableCount < 1)
        return;
    CSelectOneDlg dlg;
    dlg.m_strTitle = "Select the database table the button loads from:";
    int current = -1;
    for (int i = 0; i < m_nFormTableCount; ++i) {
        if (i > 0)
            dlg.m_strNameList += ";";
        dlg.m_strNameList += m_astrFormTableNames[i] + ":" + DecimalText(m_anFormTableIds[i]);
        if (m_anFormTableIds[i] == pItem->Run_A_Dialog_Form)
            current = i;
    }
    dlg.m_nSelectedIndex = current < 0 ? 0 : current;
    if (dlg.DoModal() == IDCANCEL || dlg.m_nSelectedID < 1)
        return;
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = EditFilter(FormId(), itemId);
    set.Open(-1, 0, 0);
    if (!set.IsEOF()) {
        set.Edit();
        set.m_Run_A_Dialog_Form = dlg.m_nSelectedID;
        set.Update();
        pItem->Run_A_Dialog_Form = dlg.m_nSelectedID;
        // The row holds the table now: this window's copy of it follows.
        auto copy = GetDocument()->m_rowCopies.find(set.m_Tag);
        if (copy != GetDocument()->m_rowCopies.end())
            copy->second.Run_A_Dialog_Form = dlg.m_nSelectedID;
    }
    set.Close();
}

// ---- Hiding and unable conditions ----

void CFormingMatterView::OnUpdateHiding(CCmdUI* pCmdUI)
{
    ::SetCursor(WaitCursor);
    const CString& kind = theSelectedItem.Item_Type;
    pCmdUI->Enable(!kind.IsEmpty() && !BeginsWith(kind, "Button Save") && kind != "Button Create" &&
                   !(BeginsWith(FormKind(), "Web Form") && !(theApp.m_nWorkingPhase & 32)));
    ::SetCursor(ArrowCursor);
}

void CFormingMatterView::OnUpdateUnable(CCmdUI* pCmdUI)
{
    ::SetCursor(WaitCursor);
    const CString& kind = theSelectedItem.Item_Type;
    pCmdUI->Enable(!kind.IsEmpty() && kind != "Label" &&
                   (!BeginsWith(FormKind(), "Web Form") || BeginsWith(theSelectedItem.Data_Type, "Submit")));
    ::SetCursor(ArrowCursor);
}

void CFormingMatterView::EditItemColumn(int mode)
{
    if (theSelectedItem.Name.IsEmpty() || theSelectedItem.SubMatter_ID < 0) {
        AfxMessageBox(kFormItemRulesChooseBox);
        return;
    }
    ::SetCursor(WaitCursor);
    const long id = theSelectedItem.SubMatter_ID;
    CString text;
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = EditFilter(FormId(), id);
        set.Open(-1, 0, 0);
        if (!set.IsEOF()) {
            switch (mode) {
            case -2:
                text = set.m_Condition_Of_Hiding;
                break;
            case -3:
                text = set.m_Condition_Of_Unable;
                break;
            case -4:
                text = set.m_Run_Process_Form_Dialog;
                break;
            default:
                text = set.m_Filter_Rule;
                break;
            }
        }
        set.Close();
    }
    m_nPendingExpressionMode = mode;
    m_nPendingExpressionItem = id;
    CString title, kind = "Condition";
    switch (mode) {
    case -2:
        theModelService.ConvertIdsToNames(text, 0);
        title = "***   Set item hiding condition:   ***   ";
        break;
    case -3:
        theModelService.ConvertIdsToNames(text, 0);
        title = "***   Set item unable condition:   ***   ";
        break;
    case -4:
        theModelService.ConvertIdsToProgrammingNames(text, 0);
        theModelService.RefreshProcessNames(text);
        title = "***   Set a name of 'running a process/opening a form:   ***   ";
        kind = "Process";
        break;
    default:
        theModelService.ConvertIdsToProgrammingNames(text, 0);
        title = "***   Set a loading select rule:   ***   ";
        break;
    }
    RunItemBuilder(mode, id, "", title, text, kind);
    ClearSelectionCopy(theSelectedItem);
    ClearSelectionCopy(thePreviousSelectedItem);
    if (mode <= -4)
        theSelectedItem.m_bFromDatabaseTable = thePreviousSelectedItem.m_bFromDatabaseTable = FALSE;
    ::SetCursor(ArrowCursor);
}

void CFormingMatterView::OnEditHidingCondition()
{
    EditItemColumn(-2);
}

void CFormingMatterView::OnEditUnableCondition()
{
    EditItemColumn(-3);
}

void CFormingMatterView::SetConditionOutright(BOOL bHiding, BOOL bTrue)
{
    const long id = theSelectedItem.SubMatter_ID;
    if (id < 0) {
        AfxMessageBox(bHiding ? "Caution! You have not selected a correct node to be hiding."
                              : "Caution! You have not selected a correct node to be 'unable'.");
        return;
    }
    const CString value = bTrue ? "TRUE" : "FALSE";
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(FormId()) + " AND  SubMatter_ID = " + DecimalText(id);
        set.Open(-1, 0, 0);
        if (!set.IsEOF()) {
            CString& column = bHiding ? set.m_Condition_Of_Hiding : set.m_Condition_Of_Unable;
            CString question;
            if (bHiding && bTrue)
                question = "The original Hiding condition is:  '" + column +
                           "',  Do you want change it to be 'TRUE', i.e. hiding it without condition ?";
            else if (bHiding)
                question = "The original hiding condition is:  '" + column +
                           "',  Do you want change it to be 'FALSE', i.e. not hideing any more ?";
            else if (bTrue)
                question = "The original 'unable condition is:  '" + column +
                           "',  Do you want change it to be 'TRUE', i.e. unable without condition ?";
            else
                question = "The original 'unable condition is:  '" + column +
                           "',  Do you want change 'unable' to be 'FALSE', i.e. the node has activated ?";
            if (AfxMessageBox(question, MB_YESNO) == IDNO) {
                set.Close();
                return;
            }
            set.Edit();
            (bHiding ? set.m_Condition_Of_Hiding : set.m_Condition_Of_Unable) = value;
            set.Update();
        }
        set.Close();
    }
    if (CFormSubMatterObject* pItem = FindDocumentItem(GetDocument()->m_listItems, id))
        (bHiding ? pItem->Condition_Of_Hiding : pItem->Condition_Of_Unable) = value;
}

void CFormingMatterView::OnSetHiding()
{
    SetConditionOutright(TRUE, TRUE);
}

void CFormingMatterView::OnNotHiding()
{
    SetConditionOutright(TRUE, FALSE);
}

void CFormingMatterView::OnSetUnable()
{
    SetConditionOutright(FALSE, TRUE);
}

void CFormingMatterView::OnNotSetUnable()
{
    SetConditionOutright(FALSE, FALSE);
}

// ---- Button processes, select rules, keyboard functions and constant lists ----

void CFormingMatterView::OnUpdateRunProcessAfterButton(CCmdUI* pCmdUI)
{
    static const char* const kKinds[] = {
        "Button Add",    "Button Change",          "Button Submit",       "Button Move",        "Button Replace",
        "Button Run",    "Button Open",            "Button Display All",  "ZZZ",                "Button Open Message",
        "Button OK",     "Button Create",          "Button Close",        "Button Load",        "Button Search",
        "Button Select Changing", "Button Input",  "Button Output",       "Button Delete",      "Button Delete Record",
        "Button Clean Database",  "Button Login",  "Button Make Message", "Button Select",      "Button Select Deleting",
        "Button Web"};
    ::SetCursor(WaitCursor);
    const CString& kind = theSelectedItem.Item_Type;
    BOOL bEnable = BeginsWith(kind, "Button Transfer") || BeginsWith(kind, "Button Save");
    for (const char* k : kKinds)
        bEnable = bEnable || kind == k;
    pCmdUI->Enable(!theSelectedItem.Name.IsEmpty() && bEnable);
    ::SetCursor(ArrowCursor);
}

void CFormingMatterView::OnRunProcessAfterButton()
{
    EditItemColumn(-4);
}

void CFormingMatterView::OnUpdateLoadSelectRule(CCmdUI* pCmdUI)
{
    ::SetCursor(WaitCursor);
    const BOOL bSelect = BeginsWith(theSelectedItem.Item_Type, "Button Select");
    if ((theApp.m_nWorkingPhase & 2) && bSelect)
        pCmdUI->Enable(theSelectedItem.Run_A_Dialog_Form > 0);
    else if (theApp.m_nWorkingPhase & 32)
        pCmdUI->Enable(theSelectedItem.m_bFromDatabaseTable || bSelect);
    else
        pCmdUI->Enable(FALSE);
    ::SetCursor(ArrowCursor);
}

void CFormingMatterView::OnLoadSelectRule()
{
    EditItemColumn(-5);
}

void CFormingMatterView::OnUpdateKeyboardFunction(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(IsButtonKind(theSelectedItem.Item_Type));
}

void CFormingMatterView::OnKeyboardFunction()
{
    ::SetCursor(WaitCursor);
    CKeyboardFunctionDlg dlg;
    const CString formKind = FormKind();
    dlg.m_nFormKind = BeginsWith(formKind, "Dialog") ? 1 : BeginsWith(formKind, "Form") ? 0 : BeginsWith(formKind, "Web Form") ? 2 : 0;
    const long formId = FormId();
    auto append = [](CString& list, const CString& field, BOOL bFirst) {
        if (!bFirst)
            list += ";";
        list += field;
    };
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
        set.Open(-1, 0, 0);
        BOOL bFirstButton = TRUE, bFirstBinding = TRUE;
        for (; !set.IsEOF(); set.MoveNext()) {
            if (!IsButtonKind(set.m_Item_Type))
                continue;
            append(dlg.m_strButtonList, set.m_Item_Type + ":" + DecimalText(set.m_SubMatter_ID), bFirstButton);
            bFirstButton = FALSE;
            CString binding = set.m_Button_Attribute;
            binding.TrimRight();
            if (binding.IsEmpty())
                continue;
            std::vector<CString> fields = SplitList(binding);
            fields.resize(std::max<size_t>(fields.size(), 4));
            append(dlg.m_strTargetList, fields[0], bFirstBinding);
            append(dlg.m_strKeyList, fields[1], bFirstBinding);
            append(dlg.m_strTypeList, fields[2], bFirstBinding);
            append(dlg.m_strModifierList, fields[3], bFirstBinding);
            bFirstBinding = FALSE;
        }
        set.Close();
    }
    ::SetCursor(ArrowCursor);
    if (dlg.DoModal() != IDOK)
        return;
    CFormingMatterDoc* pDoc = GetDocument();
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            if (IsButtonKind(set.m_Item_Type)) {
                set.Edit();
                set.m_Button_Attribute.Empty();
                set.Update();
            }
        }
        set.Close();
    }
    for (POSITION pos = pDoc->m_listItems.GetHeadPosition(); pos;) {
        auto* pItem = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetNext(pos));
        if (IsButtonKind(pItem->Item_Type) && pItem->FormingMatter_ID == formId)
            pItem->Button_Attribute.Empty();
    }
    CString targets = dlg.m_strTargetList;
    targets.TrimRight();
    if (targets.IsEmpty())
        return;
    const std::vector<CString> targetList = SplitList(targets), keys = SplitList(dlg.m_strKeyList),
                               types = SplitList(dlg.m_strTypeList), modifiers = SplitList(dlg.m_strModifierList);
    auto at = [](const std::vector<CString>& list, size_t i) { return i < list.size() ? list[i] : CString(); };
    for (size_t i = 0; i < targetList.size(); ++i) {
        const CString& target = targetList[i];
        CString idText = target.Mid(target.ReverseFind(':') + 1);
        idText.Trim();
        long id = -1;
        const BOOL bNumber = IsIntegerText(idText) && TryTextToLong(idText, id);
        const CString binding = target + ";" + at(keys, i) + ";" + at(types, i) + ";" + at(modifiers, i);
        if (bNumber) {
            CFormSubMatterSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = ItemRowFilter(formId, id);
            set.Open(-1, 0, 0);
            if (!set.IsEOF()) {
                set.Edit();
                set.m_Button_Attribute = binding;
                set.Update();
            }
            set.Close();
        }
        if (at(keys, i) == "VK_RETURN") {
            pDoc->m_nEnterButtonId = bNumber ? id : -1;
            pDoc->m_strEnterButtonType = target.Left(std::max(target.ReverseFind(':'), 0));
        }
        if (!bNumber)
            continue;
        for (POSITION pos = pDoc->m_listItems.GetHeadPosition(); pos;) {
            auto* pItem = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetNext(pos));
            if (pItem->SubMatter_ID == id && pItem->FormingMatter_ID == formId)
                pItem->Button_Attribute = binding;
        }
    }
}

void CFormingMatterView::OnUpdateFillSequenceData(CCmdUI* pCmdUI)
{
    ::SetCursor(WaitCursor);
    const CString& kind = theSelectedItem.Item_Type;
    pCmdUI->Enable((theApp.m_nWorkingPhase & (2 | 32)) &&
                   (BeginsWith(kind, "ListBox") || BeginsWith(kind, "Grid Table") || BeginsWith(kind, "ComboBox")) &&
                   (!theSelectedItem.m_bFromDatabaseTable ||
                    (BeginsWith(kind, "ComboBox") && theSelectedItem.Equal_To_Data == theSelectedItem.SubMatter_ID)));
    ::SetCursor(ArrowCursor);
}

void CFormingMatterView::OnFillSequenceData()
{
    const long formId = FormId(), id = theSelectedItem.SubMatter_ID;
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = ItemRowFilter(formId, id) + " AND Tag = " + DecimalText(theSelectedItem.FormSubMatter_Tag);
        set.Open(-1, 0, 0);
        const BOOL bFilled = !set.IsEOF() && !set.m_Button_Attribute1.IsEmpty();
        set.Close();
        if (bFilled) {
            AfxMessageBox(CString("Warning: This box has filled a database data.\n") +
                          "You must delete the filled database data before to fill a constant sequence.");
            return;
        }
    }
    if (theSelectedItem.Name.IsEmpty() || id < 0) {
        AfxMessageBox(kFormItemRulesChooseBox);
        return;
    }
    ::SetCursor(WaitCursor);
    CString sequence;
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = EditFilter(formId, id);
        set.Open(-1, 0, 0);
        if (!set.IsEOF())
            sequence = set.m_Button_Attribute;
        set.Close();
    }
    theModelService.ConvertIdsToNames(sequence, 0);
    sequence.Replace(";", "\r\n");
    CListTextDlg dlg;
    dlg.m_strTitle = "***   Fill constants in list:   ***";
    dlg.m_strText = sequence;
    if (dlg.DoModal() == IDOK) {
        CString text = dlg.m_strText;
        text.Replace("\r\n", ";");
        text.Replace("\n", ";");
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = EditFilter(formId, id);
        set.Open(-1, 0, 0);
        if (!set.IsEOF()) {
            set.Edit();
            set.m_Button_Attribute = text;
            set.Update();
        }
        set.Close();
        GetDocument()->m_bModified = TRUE;
        if (CFormSubMatterObject* pItem = FindDocumentItem(GetDocument()->m_listItems, id))
            pItem->Button_Attribute = text;
    }
    ClearSelectionCopy(theSelectedItem);
    ClearSelectionCopy(thePreviousSelectedItem);
    theSelectedItem.m_bFromDatabaseTable = thePreviousSelectedItem.m_bFromDatabaseTable = FALSE;
    ::SetCursor(ArrowCursor);
}
