// New items of the form designer: the Add commands that leave kinds pending, the chooser of the
// objects new boxes show, the placement at the next press (money boxes, arrangement, auto-key
// return variable, table link) and the creation of one item with its object, membership and row.

#include "designer/FormingMatterView.h"

#include "dialogs/NameInputDlg.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "common/Globals.h"
#include "common/LabelText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextScan.h"
#include "designer/DesignerGlobals.h"
#include "designer/DesignerText.h"
#include "diagram/DirectoryDiagram.h"
#include "formrules/FormStore.h"
#include "model/MatterObject.h"
#include "model/ModelItem.h"
#include "model/ModelObject.h"
#include "model/ModelService.h"
#include "platform/db/SqlQuote.h"
#include "platform/gdi/DC.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowApi.h"
#include "resource.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Kinds that show no object of their own choosing: labels, buttons, group boxes, pictures.
BOOL IsNamedOrFrameKind(const CString& kind)
{
    return BeginsWith(kind, "Label") || BeginsWith(kind, "Button") || kind == "GroupBox" || kind == "Picture";
}

// The kinds the placement creates as boxes; every other kind is a named item.
BOOL IsBoxKind(const CString& kind)
{
    return BeginsWith(kind, "EditBox") || BeginsWith(kind, "ComboBox") || BeginsWith(kind, "ListBox") ||
           BeginsWith(kind, "Grid Table") || kind == "CheckBox" || kind == "Radio Button" || kind == "Directory Tree" ||
           kind == "GroupBox" || kind == "Edit Window";
}

// A show name that speaks of money gets a box with two decimals.
BOOL IsMoneyName(CString name)
{
    name.MakeLower();
    static const char* const kEnds[] = {"price", "prices", "dollar", "dollars", "cash",
                                        "fee",   "money",  "amount", "charge",  "tip"};
    static const char* const kStarts[] = {"price of ", "prices of ", "dollar of", "dollars of ", "cash of ",
                                          "fee of ",   "money of ",  "amount of ", "charge of ", "tip of "};
    for (const char* end : kEnds)
        if (name.Right((int)strlen(end)) == end)
            return TRUE;
    for (const char* start : kStarts)
        if (BeginsWith(name, start))
            return TRUE;
    return FALSE;
}

CString TwoDecimalKind(const CString& kind)
{
    static const char* const kKinds[] = {"EditBox", "ListBox", "ComboBox", "Grid Table"};
    for (const char* k : kKinds)
        if (BeginsWith(kind, k))
            return CString(k) + "_2";
    return kind;
}

// The text before the next ";" of a list; the rest, left-trimmed, stays in the list.
CString FormItemPlacementTakeElement(CString& list)
{
    const int at = list.Find(';');
    CString element = at < 0 ? list : list.Left(at);
    list = at < 0 ? CString() : list.Mid(at + 1);
    list.TrimLeft();
    return element;
}


CString ClassNameOfType(const CString& dataType, BOOL* pFound = nullptr)
{
    CUserDataTypeDefinitionSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Data_Type = '" + SqlQuote(dataType) + "'";
    set.Open(-1, 0, 0);
    CString className;
    if (pFound)
        *pFound = !set.IsEOF();
    if (!set.IsEOF())
        className = set.m_Class_Name;
    set.Close();
    return className;
}

// The generated filter of a key item: the key's field equals the key's value.
CString KeyFilterRule(const CString& name, const CString& programmingName, long key, const CString& className)
{
    const CString q = "\"", k = DecimalText(key), end = "\r\n\t\t";
    if (className == "CString" || className == "CTime")
        return q + "[" + name + ":" + k + "] = '" + q + " + " + programmingName + ":" + k + " +  " + q + "'" + q + end;
    static const struct
    {
        const char* className;
        const char* conversion;
    } kConversions[] = {{"long", "Long_To_String"},   {"double", "Double_To_String"}, {"int", "Integer_To_String"},
                        {"char", "Char_To_String"},   {"BOOL", "BOOL_To_String"}};
    for (const auto& c : kConversions)
        if (className == c.className)
            return q + "[" + name + ":" + k + "] = " + q + " + theCnv." + c.conversion + "(" + programmingName + ":" + k +
                   ")" + end;
    return CString();
}

// Whether a new button of a dialog takes the ENTER key from the button type that holds it.
BOOL TakesEnterKey(const CString& kind, const CString& holder)
{
    static const struct
    {
        const char* kind;
        std::vector<const char*> from;
    } kTable[] = {
        {"Button Create", {"Button Save", "Button Save New", "Button Save Existed", "Button Close", "Button OK", ""}},
        {"Button Save New", {"Button Save", "Button Close", "Button OK", ""}},
        {"Button Save Existed", {"Button Save", "Button Close", "Button OK", ""}},
        {"Button Save", {"Button Close", "Button OK", ""}},
        {"Button OK", {"Button Save", "Button Save New", "Button Save Existed", "Button Close", ""}},
        {"Button Close", {"Button Save", "Button Save New", "Button Save Existed", ""}},
    };
    for (const auto& row : kTable)
        if (kind == row.kind)
            return std::any_of(row.from.begin(), row.from.end(), [&](const char* h) { return holder == h; });
    return FALSE;
}

// The length of a text in bytes, a character beyond ASCII counting 2.
int ByteLength(const CString& text)
{
    int n = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const unsigned char c = (unsigned char)text[i];
        if (c < 0x80)
            ++n;
        else if ((c & 0xC0) == 0xC0)
            n += 2; // the lead byte of a character; its continuation bytes count nothing
    }
    return n;
}

// The warning that a name is already a member's of the form, in the interface language; a label's
// or a button's creation goes on after it and adds the line that says so.
CString MemberNameInUseText(const CString& nameAndId, BOOL bCreationGoesOn)
{
    const BOOL bNative = NativeLanguageMode == 1;
    CString message;
    AfxFormatString1(message, bNative ? IDS_MEMBER_NAME_IN_USE + 10000 : IDS_MEMBER_NAME_IN_USE, nameAndId);
    if (bCreationGoesOn) {
        CString line;
        line.LoadString(bNative ? 11758 : 1758);
        message += "\n" + line;
    }
    return message;
}

BOOL AskName(LPCTSTR prompt, CString& answer, BOOL& mouseEnabled)
{
    CNameInputDlg dlg;
    dlg.m_strPrompt = prompt;
    mouseEnabled = FALSE;
    const INT_PTR result = dlg.DoModal();
    mouseEnabled = TRUE;
    answer = dlg.m_strName;
    CString check = answer;
    check.TrimLeft();
    return result != IDCANCEL && !check.IsEmpty();
}

} // namespace

// ---- Creating one item ----

BOOL CFormingMatterView::AddFormItem(CFormingMatterDoc* pDoc, CPoint* pPoint, long* pObjectId, CString name,
                                     CString showName, CString kind)
{
    CDatabase* pDb = theModelDatabase.m_pDatabase;
    // The form object is written again below: with its kind as the model holds it now.
    pDoc->TakeFormIdentityFromModel();
    CMatterObject* pForm = pDoc->m_pFormObject;
    const long formId = pForm->m_nMatterID;
    const CString formKind = pForm->m_strDataType;
    const long givenId = *pObjectId;
    const BOOL bNew = givenId < 0;
    const CString givenName = name;

    // The refusals, before anything is created.
    if (givenId > 0 && !IsNamedOrFrameKind(kind)) {
        CMatterSubMatterSet set(pDb);
        set.m_strFilter = "Matter_ID = " + DecimalText(formId) + " AND SubMatter_ID = " + DecimalText(givenId);
        set.Open(-1, 0, 0);
        const BOOL bMember = !set.IsEOF();
        set.Close();
        if (!bMember && !theApp.CheckObjectUsableOnForm(givenId))
            return FALSE;
    }
    // A label placed with its box takes the box's name: the box is the one member that name may
    // already belong to.
    const long labelledId = BeginsWith(kind, "Label") ? m_nLabelledObjectId : -1;
    auto sameNameMember = [&](const CString& candidate) -> const CSubMatterLink* {
        for (POSITION pos = pForm->m_memberList.GetHeadPosition(); pos;) {
            auto* pMember = static_cast<const CSubMatterLink*>(pForm->m_memberList.GetNext(pos));
            if (pMember->m_nSubMatterID != labelledId && IsSameProgrammingName(candidate, pMember->m_strMemberName))
                return pMember;
        }
        return nullptr;
    };
    if (bNew && !BeginsWith(kind, "Label") && !BeginsWith(kind, "Button") && kind != "GroupBox") {
        if (const CSubMatterLink* pMember = sameNameMember(name)) {
            const CString message =
                MemberNameInUseText(name + "    (ID = " + DecimalText(pMember->m_nSubMatterID) + ")", FALSE);
            AfxMessageBox(message, MB_OK);
            theApp.WriteLog(message);
            return FALSE;
        }
    }
    if (givenId > -1) {
        CFormSubMatterSet set(pDb);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId) + " AND SubMatter_ID = " + DecimalText(givenId);
        set.Open(-1, 0, 0);
        const BOOL bOnForm = !set.IsEOF();
        set.Close();
        if (bOnForm) {
            CString message;
            AfxFormatString1(message, 1757, (name.IsEmpty() ? showName : name) + " (ID = " + DecimalText(givenId) + ")");
            theApp.WriteLog(message);
            return FALSE;
        }
    }

    // Object, membership, row and form are one change: a failure leaves no half item.
    pDb->BeginTrans();
    long tableOfObject = -1;
    if (!bNew) {
        CMatterSet set(pDb);
        set.m_strFilter = "Matter_ID = " + DecimalText(givenId);
        set.Open(-1, 0, 0);
        if (!set.IsEOF())
            tableOfObject = set.m_Database_TableID;
        set.Close();
    }
    long objectId = givenId;
    std::unique_ptr<CMatterObject> pObject(CMatterObject::LoadOrCreate(objectId));
    if (!pObject) {
        pDb->Rollback();
        return FALSE;
    }
    auto pLink = std::make_unique<CSubMatterLink>();
    pLink->m_nMatterID = formId;
    pLink->m_nSubMatterID = objectId;
    // A new object typed into the chooser comes without a name: it is named by what it shows.
    if (bNew && name.IsEmpty())
        name = showName;
    pObject->m_strName = name;
    pObject->m_strShowName = showName;
    // A new object named in Chinese is named by its id, whichever road it came by (typed into the
    // chooser, or the label of a field whose show name is Chinese): a name the system makes itself
    // needs no box about its programming name.
    if (bNew && HasDoubleByteChars(name)) {
        name = MakeElementProgramName(nullptr, objectId, 1);
        pObject->m_strName = name;
        pLink->m_strMemberName = name;
    }
    theModelService.DeleteMatterIfUnnamed(formId);
    theModelService.DeleteMatterIfUnnamed(givenId);
    if (bNew && (BeginsWith(kind, "Label") || BeginsWith(kind, "Button"))) {
        CString programmingName;
        MakeProgrammingName(name, programmingName);
        name = programmingName;
        pObject->m_strName = name;
        pObject->m_strShowName = showName;
        if (const CSubMatterLink* pMember = sameNameMember(name)) {
            const CString message =
                MemberNameInUseText(name + "    (ID = " + DecimalText(pMember->m_nSubMatterID) + ")", TRUE);
            AfxMessageBox(message, MB_OK);
            theApp.WriteLog(message);
        }
    }
    if (kind.IsEmpty())
        kind = "EditBox";
    if (bNew) {
        CString className = "CString";
        const CString proposed = theApp.GuessDataTypeFromName(pObject->m_strShowName, className);
        if (BeginsWith(kind, "EditBox") || BeginsWith(kind, "ComboBox") || BeginsWith(kind, "ListBox") ||
            BeginsWith(kind, "Grid Table") || kind == "Edit Window")
            pObject->m_strDataType = proposed;
        else
            pObject->m_strDataType = kind; // CheckBox, Radio Button, Directory Tree, Picture and the rest
        pLink->m_strMemberName = name;
        pForm->m_memberList.AddTail(pLink.release());
    }
    CMatterObject::Save(pObject.get());
    objectId = pObject->m_nMatterID;
    if (bNew) {
        CMatterSubMatterSet set(pDb);
        set.m_strFilter = "Matter_ID = " + DecimalText(formId) + " AND SubMatter_ID = " + DecimalText(objectId);
        set.Open(-1, 0, 0);
        if (set.IsEOF()) {
            set.AddNew();
            set.m_Matter_ID = formId;
            set.m_SubMatter_ID = objectId;
            set.Update();
        }
        set.Close();
    }
    // The object's row as it is now: its type, and its names where the caller gave none.
    CString dataType, rowName, rowProgrammingName, rowShowName;
    {
        CMatterSet set(pDb);
        set.m_strFilter = "Matter_ID = " + DecimalText(objectId);
        set.Open(-1, 0, 0);
        if (!set.IsEOF()) {
            dataType = set.m_Data_Type;
            rowName = set.m_Name;
            rowProgrammingName = set.m_Programming_Object_Name;
            rowShowName = set.m_FormShow_Name;
        }
        set.Close();
    }
    *pObjectId = objectId;
    const long key = (BeginsWith(dataType, "Database Auto Key") || BeginsWith(dataType, "Database Key")) ? objectId : -1;
    if (thePlacementGroupId == "-1")
        thePlacementGroupId = DecimalText(objectId);

    // The common table of the form, read before the new row joins the form.
    long commonTable = -1;
    {
        BOOL bMixed = FALSE;
        CFormSubMatterSet set(pDb);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF() && !bMixed; set.MoveNext()) {
            if (set.m_Database_TableID <= -1)
                continue;
            if (commonTable == -1)
                commonTable = set.m_Database_TableID;
            else if (commonTable != set.m_Database_TableID)
                bMixed = TRUE;
        }
        set.Close();
        if (bMixed)
            commonTable = -1;
    }

    // The item.
    auto pItem = std::make_unique<CFormSubMatterObject>();
    CFormSubMatterObject& item = *pItem;
    item.SubMatter_ID = objectId;
    item.FormingMatter_ID = formId;
    item.Name = name.IsEmpty() ? rowName : name;
    MakeProgrammingName(item.Name, item.Programming_Object_Name);
    if (name.IsEmpty() && !rowProgrammingName.IsEmpty())
        item.Programming_Object_Name = rowProgrammingName;
    item.FormShow_Name = showName.IsEmpty() ? (name.IsEmpty() ? rowShowName : name) : showName;
    item.Data_Type = dataType;
    item.m_strClassName = ClassNameOfType(dataType);
    item.Database_TableID = bNew ? -1 : tableOfObject;
    item.Equal_To_Data = key;
    if (BeginsWith(kind, "ListBox") || BeginsWith(kind, "Grid Table") || BeginsWith(kind, "ComboBox") || bNew)
        item.Allow_Empty_Value = 1;
    if (BeginsWith(dataType, "Database Key"))
        item.Allow_Empty_Value = 0;
    if (key > -1) {
        item.Equal_To_Data = key;
        item.Filter_Rule = KeyFilterRule(rowName, rowProgrammingName, key, item.m_strClassName);
    }
    item.Item_Type = (dataType == "Password" && BeginsWith(kind, "EditBox")) ? CString("EditBoxPassword") : kind;
    const int x = pPoint->x, y = pPoint->y;
    item.X1 = item.X2 = x;
    item.Y1 = item.Y2 = y; // sized below, by its text, once its kind and text are known
    item.Wide_No = item.High_No = 0;
    item.Form_PageNo = pDoc->m_nPageNo;
    if (!thePlacementGroupId.IsEmpty())
        item.Group_ID = thePlacementGroupId;
    if (BeginsWith(kind, "Label"))
        item.Align_Text = 2;
    if (BeginsWith(formKind, "Web Form") && BeginsWith(kind, "Button") && item.Web_SubMatter_ID == -1)
        item.Condition_Of_Hiding = "TRUE";
    if (BeginsWith(kind, "Button Select") || kind == "Button Delete" || BeginsWith(kind, "Button Delete Record"))
        item.Run_A_Dialog_Form = commonTable;

    const int n = ByteLength(givenName);
    if (BeginsWith(kind, "Button")) {
        item.RowCharNo = 16;
        item.Line_Number = 1;
        item.Align_Text = 1;
        item.Manually_Set_Filter = FALSE;
        item.Condition_Of_Unable = "FALSE";
        item.Equal_To_Data = -1;
        item.ResetData.Empty();
    } else if (kind == "Label") {
        item.RowCharNo = 0;
        item.Line_Number = 1;
        item.Align_Text = 2;
    } else if (kind == "GroupBox") {
        item.RowCharNo = 20;
        item.Line_Number = 8;
    } else if (BeginsWith(kind, "ListBox") || BeginsWith(kind, "Grid Table")) {
        item.RowCharNo = 10;
        item.Line_Number = 16;
    } else if (kind == "Directory Tree") {
        item.RowCharNo = n + 5;
        item.Line_Number = 8;
    } else if (kind == "Picture") {
        item.RowCharNo = n + 5;
        item.Line_Number = 4;
    } else if (kind == "Edit Window") {
        item.RowCharNo = 32;
        item.Line_Number = 4;
    } else {
        item.RowCharNo = std::max(n + 5, 16);
        item.Line_Number = 1;
        if ((BeginsWith(formKind, "Form") || BeginsWith(formKind, "Dialog")) && key > -1)
            item.Equal_To_Data = key;
    }
    if (kind == "Button Create") {
        m_nDataOrderCount = m_nDataOrderTableCount = 0;
        std::fill(std::begin(m_anDataOrderTableIds), std::end(m_anDataOrderTableIds), -1L);
        int unbound[100] = {}, order[10], counts[10] = {};
        std::fill(std::begin(order), std::end(order), -1);
        CString texts[10];
        int unboundCount = 0, orderCount = 0;
        theFormStore.CollectFormDataObjects(formId, &unboundCount, unbound, &orderCount, order, counts, texts);
        m_nDataOrderCount = std::min(unboundCount, 100);
        std::copy(unbound, unbound + m_nDataOrderCount, m_anDataOrderIds);
        m_nDataOrderTableCount = std::min(orderCount, 10);
        std::copy(order, order + m_nDataOrderTableCount, m_anDataOrderTableIds);
        if (m_nDataOrderTableCount > 0 && m_anDataOrderTableIds[0] >= 0)
            item.Run_A_Dialog_Form = m_anDataOrderTableIds[0];
    } else if (kind == "Button Delete" || kind == "Button Delete Record" || kind == "Button Select") {
        item.Run_A_Dialog_Form = commonTable;
    } else if (BeginsWith(kind, "Button Login")) {
        item.Line_Number = 2;
        CString keys;
        for (POSITION pos = pDoc->m_listItems.GetHeadPosition(); pos;) {
            auto* pOther = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetNext(pos));
            if (BeginsWith(pOther->Data_Type, "Database Key") || BeginsWith(pOther->Data_Type, "Database Auto Key") ||
                pOther->Data_Type == "Password")
                keys += (keys.IsEmpty() ? CString() : CString(";\r\n")) + ":" + DecimalText(pOther->SubMatter_ID);
        }
        item.Same_Database_Data = keys;
    }
    {
        // The owner: the object that first lists this one as its member.
        CMatterSubMatterSet set(pDb);
        set.m_strFilter = "SubMatter_ID = " + DecimalText(objectId);
        set.Open(-1, 0, 0);
        const long owner = set.IsEOF() ? -1 : set.m_Matter_ID;
        set.Close();
        item.Owner_Matter_ID = owner;
        item.m_bFromOtherObject = owner > -1 && owner != formId;
        if (item.m_bFromOtherObject) {
            CMatterSet matter(pDb);
            matter.m_strFilter = "Matter_ID = " + DecimalText(owner);
            matter.Open(-1, 0, 0);
            item.m_bFromDatabaseTable = !matter.IsEOF() && IsDatabaseTableType(matter.m_Data_Type);
            matter.Close();
        }
        if (!item.m_bFromDatabaseTable)
            item.Allow_Empty_Value = 1;
    }
    if (BeginsWith(formKind, "Dialog") && TakesEnterKey(kind, pDoc->m_strEnterButtonType)) {
        item.Button_Attribute = kind + ":" + DecimalText(objectId) + ";VK_RETURN;;VIRTKEY";
        pDoc->m_strEnterButtonType = kind;
        pDoc->m_nEnterButtonId = objectId;
    }

    // The row: added with the marker -1, then found by the key the database gave it.
    long tag = -1;
    {
        CFormSubMatterSet set(pDb);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
        set.Open(-1, 0, 0);
        set.AddNew();
        set.m_FormingMatter_ID = -1;
        set.m_SubMatter_ID = objectId;
        set.m_Web_SubMatter_ID = -1;
        set.m_Item_Type = item.Item_Type;
        set.m_Form_PageNo = (short)pDoc->m_nPageNo;
        set.m_Database_TableID = item.Database_TableID;
        set.m_Equal_To_Data = key;
        set.m_Allow_Empty_Value = (bNew || BeginsWith(kind, "ListBox") || BeginsWith(kind, "Grid Table") ||
                                   BeginsWith(kind, "ComboBox"));
        set.m_Allow_Change_Value = 1;
        if (BeginsWith(kind, "Label"))
            set.m_Align_Text = 2;
        set.m_Condition_Of_Hiding = "FALSE";
        set.m_Condition_Of_Unable = "FALSE";
        set.m_X1 = 10;
        set.m_Y1 = -10;
        set.m_X2 = 20;
        set.m_Y2 = -20;
        if (!thePlacementGroupId.IsEmpty())
            set.m_Group_ID = thePlacementGroupId;
        set.m_Filter_Rule = StripLabelNames(0, item.Filter_Rule);
        set.Update();
        tag = set.GetLastInsertedKey();
        set.Close();
    }
    if (tag < 0) {
        pDb->Rollback();
        return FALSE;
    }
    {
        CFormSubMatterSet set(pDb);
        set.m_strFilter = "Tag = " + DecimalText(tag);
        set.Open(-1, 0, 0);
        if (!set.IsEOF()) {
            set.Edit();
            set.m_FormingMatter_ID = formId;
            set.m_Condition_Of_Hiding = item.Condition_Of_Hiding;
            if (BeginsWith(kind, "Button Select") || kind == "Button Delete" || BeginsWith(kind, "Button Delete Record"))
                set.m_Run_A_Dialog_Form = commonTable;
            set.Update();
        }
        set.Close();
    }
    item.FormSubMatter_Tag = tag;

    if ((BeginsWith(formKind, "Dialog") || BeginsWith(formKind, "Form") || BeginsWith(formKind, "Web Form")) &&
        (BeginsWith(kind, "EditBox") || BeginsWith(kind, "ListBox") || BeginsWith(kind, "ComboBox") ||
         BeginsWith(kind, "Grid Table") || BeginsWith(kind, "Button") || kind == "Edit Window" || kind == "CheckBox" ||
         kind == "Radio Button" || kind == "Directory Tree")) {
        RebuildReturnVariables(formId);
    } else if (BeginsWith(formKind, "Web Page")) {
        CFormAndTransferSet set(pDb);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
        set.Open(-1, 0, 0);
        if (set.IsEOF()) {
            set.AddNew();
            set.m_FormingMatter_ID = formId;
            set.Update();
        }
        set.Close();
    }

    if (item.Programming_Object_Name.IsEmpty())
        MakeProgrammingName(item.Name, item.Programming_Object_Name);
    if (item.FormShow_Name.IsEmpty())
        item.FormShow_Name = item.Name;
    // As large as the designer draws it: an item placed below the part of the form the window
    // shows is not painted, and the model would keep a size no one laid out.
    LayItemOut(&item);
    pDoc->m_listItems.AddHead(pItem.release());
    CMatterObject::Save(pForm);
    if (BeginsWith(formKind, "Dialog")) {
        for (POSITION pos = pDoc->m_listItems.GetHeadPosition(); pos;) {
            auto* pOther = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetNext(pos));
            if (pOther->SubMatter_ID != objectId && pOther->Button_Attribute.Find("VK_RETURN") >= 0 &&
                pOther->Item_Type != pDoc->m_strEnterButtonType)
                pOther->Button_Attribute.Empty();
        }
    }
    pDoc->m_bModified = TRUE;
    pForm->m_bModified = TRUE;
    pDoc->SaveToDatabase();
    pDb->CommitTrans();
    return TRUE;
}

// ---- Choosing the objects of new boxes ----

BOOL CFormingMatterView::ChooseShownObjects(int, int, int deviceX, int deviceY, CString& kinds, CString& showNames,
                                            CString& ids, CString& description, int& existingChosen)
{
    existingChosen = 0;
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(CPoint(deviceX, deviceY))) {
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
        return FALSE;
    }
    CDatabase* pDb = theModelDatabase.m_pDatabase;
    CString prefix;
    {
        CSystemDefinedNameSet set(pDb);
        set.m_strFilter = "List_Name = 'Object Defined In Class Needs Prefix Symbol'";
        set.Open(-1, 0, 0);
        if (!set.IsEOF())
            prefix = set.m_Item_Name;
        set.Close();
    }
    std::vector<std::pair<CString, CString>> types;
    {
        CUserDataTypeDefinitionSet set(pDb);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext())
            if (!set.m_Class_Name.IsEmpty())
                types.emplace_back(set.m_Data_Type, set.m_Class_Name);
        set.Close();
    }
    CObList marks;
    {
        CMatterSet set(pDb);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            auto type = std::find_if(types.begin(), types.end(), [&](const auto& t) { return t.first == set.m_Data_Type; });
            if (type == types.end())
                continue;
            auto* pMark = new CModelItem;
            pMark->m_nID = set.m_Matter_ID;
            pMark->m_strName = pMark->m_strSecondText = "  <<" + type->second + prefix + ">>";
            marks.AddTail(pMark);
        }
        set.Close();
    }
    const long formId = FormId();
    CNewMultiExistedDlg dlg(1);
    CString word = dlg.m_strKindWord.IsEmpty() ? CString("Object") : dlg.m_strKindWord;
    AfxFormatString1(dlg.m_strNewRadioText, 1255, word);
    AfxFormatString1(dlg.m_strExistingRadioText, 1254, word);
    CString prompt;
    prompt.LoadString(1219);
    dlg.m_strNameLabel = prompt + "  For  " + kinds;
    dlg.m_pMarkedList = &marks;
    dlg.m_nParentID = formId;
    dlg.m_nPreselectID = m_nCurrentObjectId >= 0 ? m_nCurrentObjectId : formId;
    dlg.m_bNewAllowed = 1;
    dlg.m_nChoice = 1;
    dlg.m_bUseList = 0;
    dlg.m_bMultiNew = 0;
    dlg.m_strPrefixSymbol = prefix;
    PickedElementCount = 0;
    m_bMouseEnabled = FALSE;
    const INT_PTR result = dlg.DoModal();
    m_bMouseEnabled = TRUE;
    while (!marks.IsEmpty())
        delete static_cast<CModelItem*>(marks.RemoveHead());

    auto showNameOf = [&](long id) {
        CMatterSet set(pDb);
        set.m_strFilter = "Matter_ID = " + DecimalText(id);
        set.Open(-1, 0, 0);
        CString name = set.IsEOF() ? CString() : set.m_FormShow_Name;
        set.Close();
        return name;
    };
    if (PickedElementCount > 0) {
        long table = -1;
        {
            CMatterSet set(pDb);
            set.m_strFilter = "Matter_ID = " + DecimalText(PickedElementIds[0]);
            set.Open(-1, 0, 0);
            if (!set.IsEOF()) {
                table = set.m_Database_TableID;
                CString newType;
                if (kinds == "Radio Button" || kinds == "CheckBox")
                    newType = "Boolean";
                // An Edit Window keeps the type of its object: the placement checks that it is a
                // text and makes a database text a memo.
                else if (kinds == "GroupBox" || kinds == "Label" || kinds == "Picture" || kinds == "Directory Tree")
                    newType = kinds;
                if (!newType.IsEmpty()) {
                    set.Edit();
                    set.m_Data_Type = newType;
                    set.Update();
                }
            }
            set.Close();
        }
        // The table's other fields, offered when only some were chosen; a field the form shows
        // already is none of them, since the form shows each object once.
        int count = PickedElementCount;
        std::vector<long> fields, onForm;
        {
            CMatterSubMatterSet set(pDb);
            set.m_strFilter = "Matter_ID = " + DecimalText(table);
            set.Open(-1, 0, 0);
            for (; !set.IsEOF(); set.MoveNext())
                fields.push_back(set.m_SubMatter_ID);
            set.Close();
        }
        {
            CFormSubMatterSet set(pDb);
            set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
            set.Open(-1, 0, 0);
            for (; !set.IsEOF(); set.MoveNext())
                onForm.push_back(set.m_SubMatter_ID);
            set.Close();
        }
        for (long field : fields) {
            if (count >= PICKED_ELEMENT_MAX)
                break;
            if (std::find(PickedElementIds, PickedElementIds + count, field) != PickedElementIds + count ||
                std::find(onForm.begin(), onForm.end(), field) != onForm.end())
                continue;
            PickedElementIds[count] = field;
            PickedElementNames[count] = showNameOf(field);
            ++count;
        }
        if (count > PickedElementCount) {
            // The table by its name, as the designer knows it, with its id.
            const CString shownTable = "'" + showNameOf(table) + "' (ID = " + DecimalText(table) + ")";
            const CString question =
                NativeLanguageMode == 1
                    ? "注意! 你没有选择数据库表 " + shownTable +
                          " 的全部字段名.\n你要选择该数据库表的全部字段名, 并加入这些遗漏的字段名吗?"
                    : "Note! you did not select all field name of the database table " + shownTable +
                          ".\nDo you want select all field name of the database table, and "
                          "add in these lost field names ?";
            if (AfxMessageBox(question, MB_YESNO) == IDYES)
                PickedElementCount = count;
        }
    }
    description = dlg.m_strDescription;
    if (result == IDCANCEL || dlg.m_strResultName.IsEmpty())
        return FALSE;
    CString name = dlg.m_strResultName;
    name.TrimLeft();
    // The ID field may carry the class of the object after its number.
    long idField = -1;
    if (TryTextToLong(dlg.m_strIdText.SpanExcluding(" "), idField))
        m_nCurrentObjectId = idField;
    if (dlg.m_nResultID <= 0) {
        showNames = name;
        ids = "-1";
        return TRUE;
    }
    existingChosen = 1;
    showNames = dlg.m_strResultName;
    ids = DecimalText(dlg.m_nResultID);
    if (PickedElementCount > 0) {
        const CString firstKinds = kinds;
        const BOOL bLabels = firstKinds.Find(";Label") >= 0;
        for (int i = 0; i < PickedElementCount; ++i) {
            const CString shown = showNameOf(PickedElementIds[i]);
            const CString id = DecimalText(PickedElementIds[i]);
            if (i == 0) {
                showNames = shown;
                ids = id;
                kinds = firstKinds;
            } else {
                showNames += ";" + shown;
                ids += ";" + id;
                kinds += ";" + firstKinds;
            }
            if (bLabels) {
                showNames += ";" + shown;
                ids += ";-1";
            }
        }
    }
    return TRUE;
}

// ---- Placing ----

void CFormingMatterView::PlacePendingItems(CString kinds, CString showNames, int& tableFlag)
{
    CFormingMatterDoc* pDoc = GetDocument();
    if (!pDoc || !pDoc->m_pFormObject)
        return;
    int x0 = m_nDownX, y0 = m_nDownY;
    if (!(theApp.m_nWorkingPhase & 2) && !(theApp.m_nWorkingPhase & 32)) {
        CString message;
        message.LoadString(IDS_MODEL_DESIGN_PHASE_ONLY);
        AfxMessageBox(message);
        return;
    }
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(CPoint(x0, y0))) {
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
        return;
    }
    CString ids;
    if (BeginsWith(kinds, "Button")) {
        ids = "-1";
    } else {
        const CPoint logical = ClientToForm(CPoint(x0, y0));
        CString description;
        int existing = 0;
        if (!ChooseShownObjects(logical.x, logical.y, x0, y0, kinds, showNames, ids, description, existing))
            return;
    }
    if (kinds.IsEmpty() || ids.IsEmpty()) {
        AfxMessageBox("Error, you did choose a wrong object data.");
        return;
    }
    BOOL bHasBox = FALSE;
    long saveNewId = -1;
    for (POSITION pos = pDoc->m_listItems.GetHeadPosition(); pos;) {
        auto* pItem = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetNext(pos));
        const CString& t = pItem->Item_Type;
        if (BeginsWith(t, "EditBox") || BeginsWith(t, "ListBox") || BeginsWith(t, "Grid Table") || BeginsWith(t, "ComboBox"))
            bHasBox = TRUE;
        if (pItem->Data_Type == "Button Save New" || t == "Button Save New")
            saveNewId = pItem->SubMatter_ID;
    }
    // What the placement asks and refuses comes before it writes anything, since the placement is
    // one change of the model (below): an Edit Window needs a text object, and the first edit box
    // asks how the boxes are arranged.
    int layout = -1; // the edit group's: 0 a column, 1 a row
    {
        CString kindList = kinds, showList = showNames, idList = ids, show, id;
        while (!kindList.IsEmpty()) {
            CString kind = FormItemPlacementTakeElement(kindList);
            if (!showList.IsEmpty())
                show = FormItemPlacementTakeElement(showList);
            if (!idList.IsEmpty())
                id = FormItemPlacementTakeElement(idList);
            if (kind.IsEmpty() || !IsBoxKind(kind))
                continue;
            long objectId = -1;
            if (!TryTextToLong(id, objectId))
                objectId = -1;
            if (kind == "Edit Window" && objectId > -1) {
                CMatterSet set(theModelDatabase.m_pDatabase);
                set.m_strFilter = "Matter_ID = " + DecimalText(objectId);
                set.Open(-1, 0, 0);
                const CString dataType = set.IsEOF() ? CString() : set.m_Data_Type;
                set.Close();
                BOOL bFound = FALSE;
                const CString className = ClassNameOfType(dataType, &bFound);
                if (bFound && className != "CString") {
                    AfxMessageBox(CString("Error ! the selected text box 'Edit Window' must choose a text data object.") +
                                  "\nPlease select a object data with a 'Text' or 'Memo' data type for this 'Edit Window'.");
                    return;
                }
            }
            if (IsMoneyName(show))
                kind = TwoDecimalKind(kind);
            if (layout >= 0 || !(BeginsWith(kind, "EditBox") || BeginsWith(kind, "Radio Button") ||
                                 BeginsWith(kind, "CheckBox") || kind == "Edit Window"))
                continue;
            if (BeginsWith(kind, "EditBox") || kind == "Edit Window") {
                m_bMouseEnabled = FALSE;
                layout = AfxMessageBox(NativeLanguageMode == 1
                                           ? CString("你要把编辑框/单选按钮/复选框竖着排列吗? 回答 '是': 编辑框竖着排列; "
                                                     "'否': 横着排列")
                                           : CString("Do You want to edit box/Radio Button/CheckBox are usually "
                                                     "arranged vertically ?") +
                                                 "Answer 'Yes': edit boxes are arranged vertically; 'No': arranged "
                                                 "transversely",
                                       MB_YESNO) == IDNO
                             ? 1
                             : 0;
                m_bMouseEnabled = TRUE;
            } else {
                layout = 0;
            }
        }
    }
    ::SetCursor(WaitCursor);
    const CString placedIds = ids;
    // The items, their objects and memberships, the types the boxes give them and the links to
    // their table are one change of the model: a failure or a kill keeps all of them or none.
    BOOL refused = FALSE;
    pDoc->m_bInsideEdit = TRUE;
    const BOOL written = CModelObject::WriteInTransaction([&] {
        // What the form holds already on this page: the new boxes and their labels go clear of it.
        std::vector<CRect> standing;
        for (POSITION pos = pDoc->m_listItems.GetHeadPosition(); pos;) {
            auto* pItem = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetNext(pos));
            if (pItem->Form_PageNo != pDoc->m_nPageNo)
                continue;
            CRect r(pItem->X1, pItem->Y1, pItem->X2, pItem->Y2);
            r.NormalizeRect();
            standing.push_back(r);
        }
        // The rows of the box placed last and of its label; a box of a column moves down past
        // what stands in its way, any other right past it.
        std::vector<long> unit;
        BOOL bUnitDownward = FALSE;
        auto placeUnitClear = [&] {
            PlaceClearOfStandingItems(unit, standing, bUnitDownward, x0, y0);
            unit.clear();
        };
        // The box of the column layout whose label comes next, to the left of it.
        CFormSubMatterObject* pBoxBeforeLabel = nullptr;
        const CString wrappedShowNames = ";" + showNames + ";";
        long newTable = -1;
        long labelledBox = -1; // the object of the box placed last, whose label may come next
        CString kindList = kinds, showList = showNames, idList = ids, show, id;
        while (!kindList.IsEmpty()) {
            CString kind = FormItemPlacementTakeElement(kindList);
            if (!showList.IsEmpty())
                show = FormItemPlacementTakeElement(showList);
            if (!idList.IsEmpty())
                id = FormItemPlacementTakeElement(idList);
            if (kind.IsEmpty())
                continue;
            if (!IsBoxKind(kind)) {
                const POSITION head = pDoc->m_listItems.GetHeadPosition();
                m_nLabelledObjectId = kind == "Label" ? labelledBox : -1;
                PlaceNamedItem(kind, show);
                m_nLabelledObjectId = -1;
                labelledBox = -1;
                const BOOL bPlaced = pDoc->m_listItems.GetHeadPosition() != head;
                if (pBoxBeforeLabel && kind == "Label" && bPlaced)
                    KeepLabelBesideBox(static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetHead()), pBoxBeforeLabel,
                                       x0);
                if (!unit.empty() && kind == "Label" && bPlaced)
                    unit.push_back(static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetHead())->FormSubMatter_Tag);
                placeUnitClear();
                pBoxBeforeLabel = nullptr;
                continue;
            }
            placeUnitClear();
            pBoxBeforeLabel = nullptr;
            m_nDownX = x0;
            m_nDownY = y0;
            CPoint logical = ClientToForm(CPoint(x0, y0));
            long objectId = -1;
            if (!TryTextToLong(id, objectId))
                objectId = -1;
            m_nCurrentObjectId = objectId;
            if (IsMoneyName(show))
                kind = TwoDecimalKind(kind);
            CString dataType;
            if (objectId > -1) {
                CMatterSet set(theModelDatabase.m_pDatabase);
                set.m_strFilter = "Matter_ID = " + DecimalText(objectId);
                set.Open(-1, 0, 0);
                if (!set.IsEOF()) {
                    dataType = set.m_Data_Type;
                    if (set.m_Database_TableID > 0) {
                        tableFlag = 1;
                        if (newTable < 0)
                            newTable = set.m_Database_TableID;
                    }
                }
                set.Close();
            }
            // A refused item ends the placement; the items placed before it stay.
            if (!AddFormItem(pDoc, &logical, &objectId, "", show, kind)) {
                refused = TRUE;
                return;
            }
            m_nCurrentObjectId = objectId;
            labelledBox = objectId;
            auto* pPlaced = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetHead());
            unit.push_back(pPlaced->FormSubMatter_Tag);
            {
                CMatterSet set(theModelDatabase.m_pDatabase);
                set.m_strFilter = "Matter_ID = " + DecimalText(objectId);
                set.Open(-1, 0, 0);
                if (!set.IsEOF()) {
                    set.Edit();
                    if (kind == "Edit Window" && (BeginsWith(set.m_Data_Type, "Database Key Text") ||
                                                  BeginsWith(set.m_Data_Type, "Database Text")))
                        set.m_Data_Type = "Memo";
                    if (BeginsWith(kind, "Radio Button") || BeginsWith(kind, "CheckBox"))
                        set.m_Data_Type = kind;
                    set.m_FormShow_Name.Replace("\"", "'");
                    set.Update();
                    dataType = set.m_Data_Type;
                    pPlaced->Data_Type = set.m_Data_Type;
                    pPlaced->FormShow_Name = set.m_FormShow_Name;
                }
                set.Close();
            }
            if (BeginsWith(dataType, "Database Auto") && !bHasBox && saveNewId >= 0)
                RegisterAutoKeyReturn(objectId, saveNewId);

            const int w = 6 * ByteLength(show);
            bUnitDownward = FALSE;
            if (BeginsWith(kind, "EditBox") || BeginsWith(kind, "Radio Button") || BeginsWith(kind, "CheckBox") ||
                kind == "Edit Window") {
                if (layout == 0) {
                    m_nDownX = std::max(0, x0 - 50 - w);
                    y0 += 50;
                    pBoxBeforeLabel = pPlaced;
                    bUnitDownward = TRUE;
                } else {
                    m_nDownY = std::max(0, y0 - 25);
                    x0 += 150;
                }
            } else if (BeginsWith(kind, "ListBox") || BeginsWith(kind, "Grid Table")) {
                m_nDownY = std::max(0, y0 - 25);
                x0 += 85;
            } else if (BeginsWith(kind, "ComboBox")) {
                m_nDownY = std::max(0, y0 - 25);
                x0 += 100;
            } else {
                m_nDownY = std::max(0, y0 - 25);
            }
        }
        placeUnitClear();
        LinkNewTableBoxes(newTable, placedIds, wrappedShowNames);
        RefreshDeleteButtons();
    });
    pDoc->m_bInsideEdit = FALSE;
    if (!written) {
        // Nothing of the placement stays: the form and the directories are read again from the
        // rows as they were.
        pDoc->LoadForm();
        RebuildDirectoriesFromModel();
        const CString text = NativeLanguageMode
                                 ? CString("新的表单项无法写入模型，一项也没有保存。")
                                 : CString("The new items of the form could not be written into the model; none of "
                                           "them was kept.");
        theApp.WriteLog(text);
        AfxMessageBox(text, MB_OK);
    } else if (refused) {
        ::SetCursor(ArrowCursor);
        return;
    }
    // The new boxes show at once; the repaint also writes what the placement left in the items.
    Invalidate();
    ::SetCursor(ArrowCursor);
}

void CFormingMatterView::KeepLabelBesideBox(CFormSubMatterObject* pLabel, CFormSubMatterObject* pBox, int& x0)
{
    // The label's width as the designer draws it, in the font it draws with: the item keeps it.
    LayItemOut(pLabel);
    const int width = pLabel->X2 - pLabel->X1;
    const int gap = 10; // form units between the label's end and its box
    if (pLabel->X1 + width + gap > pBox->X1) {
        int left = pBox->X1 - gap - width;
        if (left < 0) {
            const int shift = -left;
            pBox->X1 += shift;
            pBox->X2 += shift;
            CClientDC dc(this);
            OnPrepareDC(&dc);
            CSize pixels(shift, 0);
            dc.LPtoDP(&pixels);
            x0 += std::abs(pixels.cx);
            left = 0;
        }
        pLabel->X1 = left;
        pLabel->X2 = left + width;
    }
    GetDocument()->m_bModified = TRUE;
    GetDocument()->SaveToDatabase();
}

void CFormingMatterView::PlaceClearOfStandingItems(const std::vector<long>& tags, const std::vector<CRect>& standing,
                                                   BOOL bDownward, int& x0, int& y0)
{
    CFormingMatterDoc* pDoc = GetDocument();
    std::vector<CFormSubMatterObject*> unit;
    for (POSITION pos = pDoc->m_listItems.GetHeadPosition(); pos;) {
        auto* pItem = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetNext(pos));
        if (std::find(tags.begin(), tags.end(), pItem->FormSubMatter_Tag) != tags.end())
            unit.push_back(pItem);
    }
    if (unit.empty())
        return;
    CRect footprint;
    for (size_t i = 0; i < unit.size(); ++i) {
        CRect r(unit[i]->X1, unit[i]->Y1, unit[i]->X2, unit[i]->Y2);
        r.NormalizeRect();
        footprint = i == 0 ? r : CRect(std::min(footprint.left, r.left), std::min(footprint.top, r.top),
                                       std::max(footprint.right, r.right), std::max(footprint.bottom, r.bottom));
    }
    // Form units between the items and what they pass.
    const int gap = 10;
    int dx = 0, dy = 0;
    for (BOOL bOver = TRUE; bOver;) {
        bOver = FALSE;
        const CRect moved(footprint.left + dx, footprint.top - dy, footprint.right + dx, footprint.bottom - dy);
        for (const CRect& item : standing) {
            if (moved.left < item.right && item.left < moved.right && moved.top < item.bottom && item.top < moved.bottom) {
                if (bDownward)
                    dy += moved.bottom - (item.top - gap); // y grows upwards: down is less
                else
                    dx += item.right + gap - moved.left;
                bOver = TRUE;
                break;
            }
        }
    }
    if (dx == 0 && dy == 0)
        return;
    for (CFormSubMatterObject* pItem : unit) {
        pItem->X1 += dx;
        pItem->X2 += dx;
        pItem->Y1 -= dy;
        pItem->Y2 -= dy;
    }
    CClientDC dc(this);
    OnPrepareDC(&dc);
    CSize pixels(dx, dy);
    dc.LPtoDP(&pixels);
    x0 += std::abs(pixels.cx);
    y0 += std::abs(pixels.cy);
    pDoc->m_bModified = TRUE;
    pDoc->SaveToDatabase();
}

void CFormingMatterView::RegisterAutoKeyReturn(long objectId, long saveNewId)
{
    CFormingMatterDoc* pDoc = GetDocument();
    const CString v = ":" + DecimalText(objectId);
    int position = 0;
    CFormAndTransferSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "FormingMatter_ID = " + DecimalText(FormId());
    set.Open(-1, 0, 0);
    if (set.IsEOF()) {
        set.AddNew();
        set.m_FormingMatter_ID = FormId();
        set.m_Dialog_Return_Variables = v;
        set.Update();
    } else {
        CString list = set.m_Dialog_Return_Variables;
        list.Trim();
        std::vector<CString> parts = SplitList(list);
        position = -1;
        for (size_t i = 0; i < parts.size(); ++i) {
            parts[i].Trim();
            if (parts[i] == v) {
                position = (int)i;
                break;
            }
        }
        if (position < 0) {
            set.Edit();
            set.m_Dialog_Return_Variables = v + ";" + set.m_Dialog_Return_Variables;
            set.Update();
            position = 0;
        }
    }
    set.Close();
    for (POSITION pos = pDoc->m_listItems.GetHeadPosition(); pos;) {
        auto* pItem = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetNext(pos));
        if (pItem->FormingMatter_ID != FormId() || pItem->SubMatter_ID != saveNewId)
            continue;
        CString list = pItem->Same_Database_Data;
        list.Trim();
        std::vector<CString> parts = SplitList(list);
        if ((int)parts.size() <= position)
            parts.resize(position + 1);
        parts[position] = "-1";
        CString joined;
        for (size_t i = 0; i < parts.size(); ++i)
            joined += (i ? ";" : "") + parts[i];
        pItem->Same_Database_Data = joined;
        pDoc->m_bModified = TRUE;
        break;
    }
}

void CFormingMatterView::LinkNewTableBoxes(long newTable, const CString& idList, const CString& wrappedShowNames)
{
    CDatabase* pDb = theModelDatabase.m_pDatabase;
    const long formId = FormId();
    if (newTable <= 0) {
        theModelService.UpdateDatabaseTableLinks();
        return;
    }
    const std::vector<CString> newIds = SplitList(idList);
    auto isNewBox = [&](long id) {
        return std::any_of(newIds.begin(), newIds.end(), [&](CString e) {
            e.Trim();
            return e == DecimalText(id);
        });
    };
    struct Noted
    {
        int y1;
        long id;
    };
    std::vector<Noted> noted;
    {
        int top = -10000;
        BOOL bAny = FALSE;
        CFormSubMatterSet set(pDb);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext())
            if (isNewBox(set.m_SubMatter_ID)) {
                top = bAny ? std::max(top, (int)set.m_Y1) : (int)set.m_Y1;
                bAny = TRUE;
            }
        set.MoveFirst();
        for (; !set.IsEOF() && noted.size() < 200; set.MoveNext())
            if (set.m_Database_TableID != newTable && set.m_Y1 > top && set.m_Equal_To_Data > -1)
                noted.push_back({set.m_Y1, set.m_SubMatter_ID});
        set.Close();
    }
    CString keyName;
    long keyId = -1;
    {
        int best = -1000;
        CMatterSet set(pDb);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext())
            for (const Noted& n : noted)
                if (n.id == set.m_Matter_ID && wrappedShowNames.Find(";" + set.m_FormShow_Name + ";") >= 0 && n.y1 > best) {
                    keyName = set.m_FormShow_Name;
                    keyId = n.id;
                    best = n.y1;
                }
        set.Close();
    }
    theModelService.UpdateDatabaseTableLinks();
    if (keyId < 0)
        return;
    CFormSubMatterSet set(pDb);
    set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId) + " AND Database_TableID = " + DecimalText(newTable);
    set.Open(-1, 0, 0);
    for (; !set.IsEOF(); set.MoveNext()) {
        set.Edit();
        set.m_Equal_To_Data = -1;
        set.m_Filter_Rule.Empty();
        CMatterSet matter(pDb);
        matter.m_strFilter = "Matter_ID = " + DecimalText(set.m_SubMatter_ID);
        matter.Open(-1, 0, 0);
        const CString shown = matter.IsEOF() ? CString() : matter.m_FormShow_Name;
        matter.Close();
        if (shown == keyName && theModelService.AreDataTypesCompatible(keyId, set.m_SubMatter_ID, "", "")) {
            set.m_Equal_To_Data = keyId;
            set.m_Filter_Rule = theModelService.BuildFieldFilterText(set.m_SubMatter_ID, "", "", "", keyId, "", "");
        }
        for (POSITION pos = GetDocument()->m_listItems.GetHeadPosition(); pos;) {
            auto* pItem = static_cast<CFormSubMatterObject*>(GetDocument()->m_listItems.GetNext(pos));
            if (pItem->FormingMatter_ID == formId && pItem->SubMatter_ID == set.m_SubMatter_ID) {
                pItem->Equal_To_Data = set.m_Equal_To_Data;
                pItem->Filter_Rule = set.m_Filter_Rule;
                theModelService.ConvertIdsToProgrammingNames(pItem->Filter_Rule, 0);
                // The row holds these values now: this window's copy of it follows.
                auto copy = GetDocument()->m_rowCopies.find(pItem->FormSubMatter_Tag);
                if (copy != GetDocument()->m_rowCopies.end()) {
                    copy->second.Equal_To_Data = pItem->Equal_To_Data;
                    copy->second.Filter_Rule = pItem->Filter_Rule;
                }
                break;
            }
        }
        set.Update();
    }
    set.Close();
}

void CFormingMatterView::RefreshDeleteButtons()
{
    struct Button
    {
        long id;
        int x, y;
    };
    std::vector<Button> buttons;
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(FormId());
        set.Open(-1, 0, 0);
        for (; !set.IsEOF() && buttons.size() < 10; set.MoveNext())
            if (BeginsWith(set.m_Item_Type, "Button Delete"))
                buttons.push_back({set.m_SubMatter_ID, (set.m_X1 + set.m_X2) / 2, (set.m_Y1 + set.m_Y2) / 2});
        set.Close();
    }
    for (const Button& b : buttons)
        LinkDeleteButtonToTable(GetDocument(), FormId(), b.id, b.x, b.y, 1);
}

void CFormingMatterView::PlaceNamedItem(CString kind, CString name)
{
    CFormingMatterDoc* pDoc = GetDocument();
    if (!pDoc || !pDoc->m_pFormObject)
        return;
    pDoc->m_bModified = TRUE;
    CString objectName, showText;
    if (BeginsWith(kind, "Button")) {
        objectName = "_" + name;
        showText = name;
    } else if (kind == "Label") {
        if (name.IsEmpty()) {
            CString answer;
            if (!AskName("Label:", answer, m_bMouseEnabled))
                return;
            objectName = answer;
            showText = answer + ":";
        } else {
            CString suffix;
            if (m_nCurrentObjectId > -1) {
                CMatterSet set(theModelDatabase.m_pDatabase);
                set.m_strFilter = "Matter_ID = " + DecimalText(m_nCurrentObjectId);
                set.Open(-1, 0, 0);
                const CString type = set.IsEOF() ? CString() : set.m_Data_Type;
                set.Close();
                BOOL bFound = FALSE;
                const CString className = type.IsEmpty() ? CString() : ClassNameOfType(type, &bFound);
                if (bFound && (className == "double" || className == "float"))
                    suffix = "  $";
            }
            objectName = name;
            showText = name + ":" + suffix;
        }
    } else if (kind == "Picture") {
        if (name.IsEmpty()) {
            CString answer;
            if (!AskName("Picture Name:", answer, m_bMouseEnabled))
                return;
            name = answer;
        }
        objectName = showText = name;
    }
    ::SetCursor(WaitCursor);
    objectName.Trim();
    CPoint point(m_nDownX, m_nDownY);
    if (BeginsWith(kind, "Button"))
        m_nDownY += 45;
    point = ClientToForm(point);
    long objectId = -1;
    if (AddFormItem(pDoc, &point, &objectId, objectName, showText, kind))
        Invalidate(TRUE);
    ::SetCursor(ArrowCursor);
}

// ---- The Add commands ----

void CFormingMatterView::SetPendingAdd(LPCTSTR kinds, LPCTSTR showNames)
{
    m_strPendingKinds = kinds;
    m_strPendingShowNames = showNames;
    ::SetCursor(CrossCursor);
}

void CFormingMatterView::OnAddEditBox() { SetPendingAdd("EditBox", ""); }
void CFormingMatterView::OnAddEditBoxAndLabel() { SetPendingAdd("EditBox;Label", "EditBox;Label"); }
void CFormingMatterView::OnAddPasswordEditBox() { SetPendingAdd("EditBoxPassword;Label", "EditBoxPassword;Label"); }
void CFormingMatterView::OnAddComboBoxAndLabel() { SetPendingAdd("ComboBox;Label", "ComboBox;Label"); }
void CFormingMatterView::OnAddListBoxAndLabel() { SetPendingAdd("ListBox;Label", "ListBox;Label"); }
void CFormingMatterView::OnAddComboBox() { SetPendingAdd("ComboBox", "ComboBox"); }
void CFormingMatterView::OnAddListBox() { SetPendingAdd("ListBox", "ListBox"); }
void CFormingMatterView::OnAddGridTable() { SetPendingAdd("Grid Table", "Grid Table"); }
void CFormingMatterView::OnAddCheckBox() { SetPendingAdd("CheckBox", "CheckBox"); }
void CFormingMatterView::OnAddRadioButton() { SetPendingAdd("Radio Button", "Radio Button"); }
void CFormingMatterView::OnAddGroupBox() { SetPendingAdd("GroupBox", "GroupBox"); }
void CFormingMatterView::OnAddDirectoryTree() { SetPendingAdd("Directory Tree", "Directory Tree"); }
void CFormingMatterView::OnAddEditWindow() { SetPendingAdd("Edit Window", "Edit Window"); }
void CFormingMatterView::OnAddPicture() { SetPendingAdd("Picture", "Picture"); }
void CFormingMatterView::OnAddSaveButton() { SetPendingAdd("Button Save", "Save"); }
void CFormingMatterView::OnAddCreateButton() { SetPendingAdd("Button Create", "Create"); }
void CFormingMatterView::OnAddSaveNewButton() { SetPendingAdd("Button Save New", "New Save"); }
void CFormingMatterView::OnAddSaveExistedButton() { SetPendingAdd("Button Save Existed", "Save Existed"); }
void CFormingMatterView::OnAddOkCancelButtons() { SetPendingAdd("Button OK;Button Cancel", "OK;Cancel"); }
void CFormingMatterView::OnAddCancelButton() { SetPendingAdd("Button Cancel", "Cancel"); }
void CFormingMatterView::OnAddCloseButton() { SetPendingAdd("Button Close", "Close"); }
void CFormingMatterView::OnAddLoginButton() { SetPendingAdd("Button Login", "Login"); }
void CFormingMatterView::OnAddLoadButton() { SetPendingAdd("Button Load", "Load"); }
void CFormingMatterView::OnAddSelectButton() { SetPendingAdd("Button Select", "Select Load"); }
void CFormingMatterView::OnAddCleanButton() { SetPendingAdd("Button Clean", "Clean"); }
void CFormingMatterView::OnAddAddChangeButtons() { SetPendingAdd("Button Add;Button Change", "Add;Change"); }
void CFormingMatterView::OnAddChangeButton() { SetPendingAdd("Button Change", "Change"); }
void CFormingMatterView::OnAddDeleteButton() { SetPendingAdd("Button Delete", "Delete"); }
void CFormingMatterView::OnAddDeleteRecordButton() { SetPendingAdd("Button Delete Record", "Delete Record"); }
void CFormingMatterView::OnAddSelectDeletingButton() { SetPendingAdd("Button Select Deleting", "Select Deleting"); }
void CFormingMatterView::OnAddCleanDatabaseButton() { SetPendingAdd("Button Clean Database", "Clean Database"); }
void CFormingMatterView::OnAddAddChangeDeleteButtons()
{
    SetPendingAdd("Button Add;Button Change;Button Delete", "Add;Change;Delete");
}
void CFormingMatterView::OnAddMoveReplaceButtons() { SetPendingAdd("Button Move;Button Replace", "Move;Replace"); }
void CFormingMatterView::OnAddReplaceButton() { SetPendingAdd("Button Replace", "Replace"); }
void CFormingMatterView::OnAddWebButton() { SetPendingAdd("Button Web", "Web"); }
void CFormingMatterView::OnAddRunButton() { SetPendingAdd("Button Run", "Do"); }
void CFormingMatterView::OnAddMakeMessageButton() { SetPendingAdd("Button Make Message", "Make Message"); }
void CFormingMatterView::OnAddExitButton() { SetPendingAdd("Button Exit", "Exit"); }
void CFormingMatterView::OnAddProcessButton() { SetPendingAdd("Button", "Process"); }

void CFormingMatterView::OnAddNothing()
{
}

void CFormingMatterView::OnAddLabel()
{
    CString text;
    if (!AskName("Label Name:", text, m_bMouseEnabled))
        return;
    PlaceNamedItem("Label", text);
}

void CFormingMatterView::OnUpdateDesignWebFormOnly(CCmdUI* pCmdUI)
{
    const BOOL bWebForm = GetDocument() && GetDocument()->m_pFormObject && FormKind() == "Web Form";
    pCmdUI->Enable((theApp.m_nWorkingPhase & 2) && bWebForm);
}

void CFormingMatterView::OnUpdateCleanDatabase(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

void CFormingMatterView::OnUpdateDisabledEntries(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}
