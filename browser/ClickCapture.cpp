// The click capture: a click on a box of the shown page records the box as an item of its web
// form (a FORM_SUBMATTER row with its kind and place) and makes it the selected form item; a click
// on a submit button finds the process the button starts and selects the button. A double click
// does the same and also opens the workflow of that process.

#include "browser/WebCaptureSink.h"

#include "browser/CaptureText.h"
#include "common/ShellServices.h"
#include "browser/IEHtmlView.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/OneOf.h"
#include "designer/DesignerGlobals.h"
#include "formrules/FormSubMatterObject.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/GraphicsObject.h"
#include "model/MatterObject.h"
#include "model/ModelService.h"
#include "model/ProcessObject.h"
#include "platform/db/SqlQuote.h"

#include <algorithm>
#include <vector>

using capture::Id;
using capture::IsSubmitKind;
using capture::OneOf;

namespace {

struct ClickCaptureElementRecord
{
    CString tag, type, id, cls, name, rawName, value, href, action, inputName, inputRawName, inputValue, inputType,
        formName;
    int bField = 0;
};

CString UpperTagOf(IHTMLElement* pElement)
{
    BSTR text = nullptr;
    CString tag;
    if (SUCCEEDED(pElement->get_tagName(&text)))
        tag = TakeBstr(text);
    tag.MakeUpper();
    return tag;
}

// Empties a selection record.
void ClearSelection(CFormSubMatterObject& item)
{
    item.FormingMatter_ID = -1;
    item.SubMatter_ID = -1;
    item.Web_SubMatter_ID = -1;
    item.Equal_To_Data = -1;
    item.Run_A_Dialog_Form = -1;
    item.FormSubMatter_Tag = -1;
    item.Name.Empty();
    item.FormShow_Name.Empty();
    item.Item_Type.Empty();
    item.Data_Type.Empty();
    item.Button_Used_By.Empty();
    item.Run_Process_Form_Dialog.Empty();
    item.Special_Initial_Value.Empty();
    item.Same_Database_Data.Empty();
    item.Form_PageNo = 0;
    item.m_bFromDatabaseTable = FALSE;
}

// The columns of an item's FORM_SUBMATTER row that a selection takes over.
void CopyRowIntoItem(const CFormSubMatterSet& set, CFormSubMatterObject& item)
{
    item.FormSubMatter_Tag = set.m_Tag;
    item.Item_Type = set.m_Item_Type;
    item.Align_Text = set.m_Align_Text;
    item.Manually_Set_Filter = set.m_Manually_Set_Filter;
    item.Condition_Of_Hiding = set.m_Condition_Of_Hiding;
    item.Condition_Of_Unable = set.m_Condition_Of_Unable;
    item.Equal_To_Data = set.m_Equal_To_Data;
    item.ResetData = set.m_ResetData;
    item.Filter_Rule = set.m_Filter_Rule;
    item.Styles = set.m_Styles;
    item.Same_Database_Data = set.m_Same_Database_Data;
    item.Allow_Change_Value = set.m_Allow_Change_Value;
    item.Allow_Empty_Value = set.m_Allow_Empty_Value;
    item.Button_Attribute = set.m_Button_Attribute;
    item.Button_Attribute1 = set.m_Button_Attribute1;
    item.Button_Attribute2 = set.m_Button_Attribute2;
    item.Group_ID = set.m_Group_ID;
    item.Button_Used_By = set.m_Button_Used_By;
    item.Run_Process_Form_Dialog = set.m_Run_Process_Form_Dialog;
    item.Run_A_Dialog_Form = set.m_Run_A_Dialog_Form;
    item.Form_Special = set.m_Form_Special;
    item.Form_Color = set.m_Form_Color;
    item.Form_Picture = set.m_Form_Picture;
    item.Item_Function = set.m_Item_Function;
    item.Form_Font = set.m_Form_Font;
}

// Reads the item's row (when there is one) into the item.
void ReadItemRow(const CString& filter, CFormSubMatterObject& item)
{
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = filter;
    set.Open(-1, 0, 0);
    if (!set.IsEOF())
        CopyRowIntoItem(set, item);
    set.Close();
}

// Gives a process a new name; FALSE when its row is missing. The change is written to the error
// log with both names.
BOOL RenameProcess(long nProcessId, const CString& newName, CString& oldName)
{
    BOOL bRenamed = FALSE;
    CProcessSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Process_ID = " + Id(nProcessId);
    set.Open(-1, 0, 0);
    if (!set.IsEOF()) {
        oldName = set.m_Name;
        set.Edit();
        set.m_Name = newName;
        set.Update();
        theApp.WriteLog("Note. The process " + Id(nProcessId) + " of a captured submit button is renamed from '" +
                        oldName + "' to '" + newName + "'.");
        bRenamed = TRUE;
    }
    set.Close();
    return bRenamed;
}

// What a click found: the element, its form and the form's items.
struct ClickFound
{
    BOOL bDoubleClick = FALSE;
    long nFormId = -1;
    // The form's member named as the element (the key of its FORM_SUBMATTER row), the member
    // named as its input name (a button's own item) and that member's name.
    long nNameItemId = -1;
    long nInputItemId = -1;
    CString strInputItemName;
    // What the binding reported: the element's web item and the item it is bound to.
    long nWebItemId = -1;
    long nBoundItemId = -1;
    CString strBoundName, strBoundType;
    CString strName;
    int nSubmitCount = 0;
};

// Makes the item the selected one (the one selected before becomes the previous one), or, when
// it names no item, leaves nothing selected. The whole item is taken, so that no field of an item
// selected earlier stays behind in the selection.
void SelectItem(const CFormSubMatterObject& item, const CFormSubMatterObject& selectedBefore)
{
    if (!item.Name.IsEmpty() && item.SubMatter_ID > -1) {
        thePreviousSelectedItem = selectedBefore;
        theSelectedItem = item;
        theSelectedElementId = Id(item.SubMatter_ID);
    } else {
        ClearSelection(theSelectedItem);
    }
}

// The selection object of the clicked element, before its row is read.
CFormSubMatterObject ClickedItem(const ClickFound& f)
{
    CFormSubMatterObject item;
    item.Web_SubMatter_ID = f.nWebItemId;
    item.FormingMatter_ID = f.nFormId;
    item.FormShow_Name = f.strName;
    item.SubMatter_ID = f.nBoundItemId;
    item.Name = f.strBoundName;
    item.Data_Type = f.strBoundType;
    item.m_bFromDatabaseTable = f.nWebItemId != f.nBoundItemId;
    return item;
}

CString ClickCaptureItemRowFilter(const ClickFound& f)
{
    return "FormingMatter_ID = " + Id(f.nFormId) + " AND Web_SubMatter_ID = " + Id(f.nNameItemId);
}


// The process a submit button starts: a sub-process of the web form's process named "Process_"
// and the button's item name; else the process that carries the button's item id (renamed to
// that name); else a "Process_" process of the item the button is bound to (renamed). Returns
// the process id, -1 when none; bEnd is set when the click ends here.
long FindSubmitTarget(CWebCaptureSink& sink, const ClickFound& f, BOOL& bEnd)
{
    CDatabase* pDb = theModelDatabase.m_pDatabase;
    bEnd = FALSE;
    long nFormProcess = -1;
    {
        CProcessMatterSet set(pDb);
        set.m_strFilter = "Matter_ID = " + Id(f.nFormId);
        set.Open(-1, 0, 0);
        if (!set.IsEOF())
            nFormProcess = set.m_Process_ID;
        set.Close();
    }
    if (nFormProcess == -1) {
        bEnd = TRUE;
        return -1;
    }
    std::vector<long> processes;
    {
        CProcessSubProcessSet set(pDb);
        set.m_strFilter = "Process_ID = " + Id(nFormProcess);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext())
            processes.push_back(set.m_Sub_ID);
        set.Close();
    }
    const CString target = "Process_" + f.strInputItemName;
    long nTarget = -1;
    {
        // Only rows of that name can match; they come in the table's order.
        CProcessSet set(pDb);
        set.m_strFilter = "Name = '" + SqlQuote(target) + "'";
        set.Open(-1, 0, 0);
        for (; !set.IsEOF() && nTarget == -1; set.MoveNext())
            if (Contains(processes, set.m_Process_ID))
                nTarget = set.m_Process_ID;
        set.Close();
    }
    if (nTarget == -1) {
        {
            CProcessSet set(pDb);
            set.m_strFilter = "Informal_Spec = '" + Id(f.nInputItemId) + "'";
            set.Open(-1, 0, 0);
            if (!set.IsEOF())
                nTarget = set.m_Process_ID;
            set.Close();
        }
        if (nTarget > -1 && !target.IsEmpty()) {
            CString oldName;
            if (RenameProcess(nTarget, target, oldName)) {
                // The double click tells of the change only for a process id; the click always.
                if (!f.bDoubleClick || nTarget > -1)
                    sink.ShowMessage("Caution! the process name  " + oldName + "_" + Id(nTarget) + "'  " +
                                     "has been changed to be  '" + target + "_" + Id(nTarget) + "'");
                CDirectoryDiagram* pDiagram = theApp.m_pProcessDiagram;
                if (pDiagram && pDiagram->m_pContainer)
                    if (CGraphicsObject* pNode = pDiagram->m_pContainer->FindNode(Id(nTarget))) {
                        CString native = target;
                        pNode->SetLabels(target, native);
                        pNode->m_bModified = 1;
                    }
            }
        }
    }
    if (nTarget == -1 && f.nBoundItemId > 0) {
        sink.ShowMessage("Error! The webpage one submit button (id = " + Id(f.nInputItemId) + ") " +
                         " name is not the string '" + target + "'.");
        if (f.nInputItemId <= -1) {
            bEnd = TRUE;
            return -1;
        }
        std::vector<long> boundProcesses;
        {
            CProcessMatterSet set(pDb);
            set.m_strFilter = "Matter_ID = " + Id(f.nBoundItemId);
            set.Open(-1, 0, 0);
            for (; !set.IsEOF(); set.MoveNext())
                boundProcesses.push_back(set.m_Process_ID);
            set.Close();
        }
        // The last "Process_" process of the bound item becomes the target and takes the name;
        // the others keep theirs, so that no two processes share it.
        {
            CProcessSet set(pDb);
            set.Open(-1, 0, 0);
            for (; !set.IsEOF(); set.MoveNext())
                if (Contains(boundProcesses, set.m_Process_ID) && set.m_Name.Left(8) == "Process_")
                    nTarget = set.m_Process_ID;
            set.Close();
        }
        CString oldName;
        if (nTarget > -1)
            RenameProcess(nTarget, target, oldName);
    }
    return nTarget;
}

// Marks the first box of the process's workflow as reached by its button, once.
void MarkFirstWorkflowBox(long nProcessId)
{
    CDatabase* pDb = theModelDatabase.m_pDatabase;
    long nFirstBox = -1;
    {
        CWorkflowLinkSet set(pDb);
        set.m_strFilter = "WorkflowProcess_ID = " + Id(nProcessId) + " AND PreviousProcessTag = -1";
        set.Open(-1, 0, 0);
        if (!set.IsEOF())
            nFirstBox = set.m_NextProcessTag;
        set.Close();
    }
    CWorkflowSubProcessSet set(pDb);
    set.m_strFilter = "Tag = " + Id(nFirstBox);
    set.Open(-1, 0, 0);
    if (!set.IsEOF() && set.m_Sub_Process_Description.IsEmpty()) {
        set.Edit();
        set.m_Sub_Process_Description = "Has selected its button name one time.";
        set.Update();
    }
    set.Close();
}

}  // namespace

HRESULT CWebCaptureSink::OnSubmitClick(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return CaptureClick(FALSE);
}

// One body for the click and the double click. The double click differs in two points: it opens
// the workflow of a submit button's process, and it tells of a process rename only for a
// process id.
HRESULT CWebCaptureSink::CaptureClick(BOOL bDoubleClick)
{
    // A click that ends before selecting leaves nothing selected; the item selected before stays
    // the previous one until another item is selected.
    const CFormSubMatterObject selectedBefore = theSelectedItem;
    ClearSelection(theSelectedItem);
    const long nPageId = m_pPageObject ? m_pPageObject->m_nMatterID : -1;
    if (!m_pHtmlDoc)
        return E_FAIL;
    auto read = [&](IHTMLElement* pElement, ClickCaptureElementRecord& r) {
        CString spare1, spare2, spare4;
        int spare3 = 0, spare5 = 0;
        r.tag = UpperTagOf(pElement);
        CheckReservedWords("Invoke_Click", pElement, &r.tag, &r.type, &r.id, &r.cls, &r.name, &r.rawName, &r.value,
                           &spare1, &spare2, &spare3, &spare4, &spare5, &r.href, &r.action, &r.bField, &r.inputName,
                           &r.inputRawName, &r.inputValue, &r.inputType, &r.formName);
    };
    IHTMLElement* pActive = nullptr;
    HRESULT hr = m_pHtmlDoc->get_activeElement(&pActive);
    if (FAILED(hr) || !pActive)
        return FAILED(hr) ? hr : E_FAIL;
    ClickCaptureElementRecord clicked;
    read(pActive, clicked);
    pActive->Release();
    if (clicked.name.IsEmpty())
        return 0;

    ClickFound f;
    f.bDoubleClick = bDoubleClick;
    f.strName = clicked.name;
    // The form that holds the element: the first whose element of that name (ignoring case, reset
    // boxes never) is met.
    CString onSubmit;
    IHTMLElementCollection* pForms = nullptr;
    if (SUCCEEDED(hr = m_pHtmlDoc->get_forms(&pForms)) && pForms) {
        long nForms = 0;
        pForms->get_length(&nForms);
        BOOL bMatched = FALSE;
        for (long n = 0; n < nForms && !bMatched; ++n) {
            VARIANT index;
            index.vt = VT_I4;
            index.lVal = n;
            IDispatch* pItem = nullptr;
            if (FAILED(hr = pForms->item(index, index, &pItem)) || !pItem)
                continue;
            IHTMLElement* pFormElement = nullptr;
            pItem->QueryInterface(IID_IHTMLElement, reinterpret_cast<void**>(&pFormElement));
            IHTMLFormElement* pForm = nullptr;
            pItem->QueryInterface(IID_IHTMLFormElement, reinterpret_cast<void**>(&pForm));
            pItem->Release();
            const BOOL bForm = pFormElement && UpperTagOf(pFormElement) == "FORM";
            if (pFormElement)
                pFormElement->Release();
            if (!bForm || !pForm) {
                if (pForm)
                    pForm->Release();
                continue;
            }
            BSTR text = nullptr;
            if (SUCCEEDED(pForm->get_name(&text)))
                clicked.formName = TakeBstr(text);
            VARIANT submit;
            if (SUCCEEDED(pForm->get_onsubmit(&submit)) && submit.vt == VT_BSTR)
                onSubmit = submit.bstrVal;
            VariantClear(&submit);
            long nElements = 0;
            pForm->get_length(&nElements);
            for (long e = 0; e < nElements; ++e) {
                VARIANT at;
                at.vt = VT_I4;
                at.lVal = e;
                IDispatch* pChild = nullptr;
                if (FAILED(hr = pForm->item(at, at, &pChild)) || !pChild)
                    continue;
                IHTMLElement* pElement = nullptr;
                hr = pChild->QueryInterface(IID_IHTMLElement, reinterpret_cast<void**>(&pElement));
                pChild->Release();
                if (!pElement)
                    continue;
                ClickCaptureElementRecord r;
                read(pElement, r);
                pElement->Release();
                // An element without a name (a BUTTON) is passed over, as the scan passes it.
                if (r.name.IsEmpty())
                    continue;
                if (IsSubmitKind(r.type))
                    ++f.nSubmitCount;
                if (m_strResetWords.Find(r.type) > 0 && !r.type.IsEmpty())
                    continue;
                if (r.name.CompareNoCase(clicked.name) == 0)
                    bMatched = TRUE;
            }
            pForm->Release();
        }
        pForms->Release();
    }

    // Only form fields are recorded.
    if (!clicked.bField || clicked.type.IsEmpty()) {
        ShowMessage("This is not an data!\n" + CString("It locates in an area with TAG '") + clicked.tag + "',");
        return hr;
    }
    // The web form of the page and the web item of the element.
    if (m_pPageObject)
        for (POSITION pos = m_pPageObject->m_memberList.GetHeadPosition(); pos;) {
            CSubMatterLink* pLink = (CSubMatterLink*)m_pPageObject->m_memberList.GetNext(pos);
            if (pLink && pLink->m_strMemberName == clicked.formName) {
                f.nFormId = pLink->m_nSubMatterID;
                break;
            }
        }
    if (f.nFormId <= 0) {
        theApp.WriteLog("Note. The form '" + clicked.formName + "' of the page " + Id(nPageId) +
                        " is no web form of the page; the click on '" + clicked.name + "' is not recorded.");
        return hr;
    }
    CDatabase* pDb = theModelDatabase.m_pDatabase;
    {
        std::vector<long> members;
        CMatterSubMatterSet links(pDb);
        links.m_strFilter = "Matter_ID = " + Id(f.nFormId);
        links.Open(-1, 0, 0);
        for (; !links.IsEOF(); links.MoveNext())
            members.push_back(links.m_SubMatter_ID);
        links.Close();
        // Only rows of the two names can match; they come in the table's order.
        CMatterSet set(pDb);
        set.m_strFilter = "Name = '" + SqlQuote(clicked.name) + "'";
        if (!clicked.inputName.IsEmpty() && clicked.inputName != clicked.name)
            set.m_strFilter += " OR Name = '" + SqlQuote(clicked.inputName) + "'";
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext())
            if (Contains(members, set.m_Matter_ID)) {
                if (set.m_Name == clicked.name)
                    f.nNameItemId = set.m_Matter_ID;
                if (!clicked.inputName.IsEmpty() && set.m_Name == clicked.inputName) {
                    f.nInputItemId = set.m_Matter_ID;
                    f.strInputItemName = set.m_Name;
                    break;
                }
            }
        set.Close();
    }
    // The item the element is bound to.
    long id = f.nFormId;
    CMatterObject* pFormObject = CMatterObject::LoadOrCreate(id);
    const int bResolved = BindFieldToData(nPageId, pFormObject, f.nFormId, f.nWebItemId, f.nBoundItemId,
                                          f.strBoundName, f.strBoundType, clicked.tag, clicked.type, clicked.name,
                                          clicked.rawName, clicked.value, clicked.id, 0, 0, clicked.href, onSubmit, 0);
    delete pFormObject;
    if (!bResolved)
        return hr;
    const CString filter = ClickCaptureItemRowFilter(f);
    if (IsSubmitKind(clicked.type)) {
        BOOL bEnd = FALSE;
        const long nTarget = FindSubmitTarget(*this, f, bEnd);
        if (bEnd)
            return hr;
        if (f.nSubmitCount > 0 && nTarget > -1)
            MarkFirstWorkflowBox(nTarget);
        if (f.nWebItemId > -1 && nTarget > -1 && !f.strInputItemName.IsEmpty()) {
            if (theSelectedElementId.IsEmpty())
                theSelectedElementId = "-1";
            // A double click opens the process's workflow, once while the button stays selected.
            const BOOL bShown =
                Contains(m_anOpenedWorkflowItems, f.nWebItemId) && theSelectedElementId == Id(f.nWebItemId);
            CShellServices* pFrame = Shell();
            long process = nTarget;
            if (bDoubleClick && !bShown && pFrame)
                if (CProcessObject* pProcess = CProcessObject::LoadOrCreate(process)) {
                    m_anOpenedWorkflowItems.push_back(f.nWebItemId);
                    ++m_nOpenedWorkflowItems;
                    pFrame->OpenProcessWorkflow(pProcess, f.nNameItemId);
                }
        }
        // No row is added for a submit button; one that exists is selected with all its fields.
        CFormSubMatterObject item = ClickedItem(f);
        ReadItemRow(filter, item);
        SelectItem(item, selectedBefore);
        return hr;
    }
    {
        CFormSubMatterSet set(pDb);
        set.m_strFilter = filter;
        set.Open(-1, 0, 0);
        if (set.IsEOF()) {
            const BOOL bAdd = m_nCaptureState < 1;
            if (bAdd)
                set.AddNew();
            set.m_FormingMatter_ID = f.nFormId;
            set.m_SubMatter_ID = f.nBoundItemId;
            set.m_Web_SubMatter_ID = f.nWebItemId;
            set.m_Line_Number = 1;
            set.m_Align_Text = 0;
            set.m_Manually_Set_Filter = 0;
            set.m_Condition_Of_Hiding = "FALSE";
            set.m_Condition_Of_Unable = "FALSE";
            set.m_Equal_To_Data = -1;
            set.m_Run_A_Dialog_Form = -1;
            set.m_Allow_Change_Value = TRUE;
            set.m_Allow_Empty_Value = TRUE;
            const CString& t = clicked.type;
            auto field = [&](int rowChars, BOOL bHidden) {
                set.m_RowCharNo = rowChars;
                set.m_X1 = 20;
                set.m_X2 = 120;
                set.m_Y1 = -1;
                set.m_Y2 = -31;
                if (bHidden)
                    set.m_Condition_Of_Hiding = "TRUE";
            };
            auto button = [&](const CString& kind) {
                set.m_Item_Type = kind;
                set.m_RowCharNo = 24;
                set.m_X1 = 330;
                set.m_X2 = 340;
                set.m_Y1 = m_nButtonTop - 1;
                set.m_Y2 = m_nButtonTop - 31;
                m_nButtonTop -= 50;
                ++m_nButtonCount;
            };
            if (OneOf(t, {"password", "Password", "PASSWORD"}) ||
                OneOf(clicked.name, {"password", "Password", "PASSWORD", "passwordconfirm", "PasswordConfirm",
                                     "PASSWORDCONFIRM", "password_confirm", "Password_Confirm", "PASSWORD_CONFIRM",
                                     "password confirm", "Password Confirm", "PASSWORD CONFIRM"})) {
                set.m_Item_Type = "EditBoxPassword";
                field(26, TRUE);
            } else if (OneOf(t, {"text", "Text", "TEXT"})) {
                set.m_Item_Type = "EditBox";
                field(26, FALSE);
            } else if (OneOf(t, {"checkbox", "CheckBox", "CHECKBOX"})) {
                set.m_Item_Type = "CheckBox";
                field(24, TRUE);
            } else if (OneOf(t, {"radio", "Radio", "RADIO", "radiobox", "RadioBox", "RADIOBOX", "radio button",
                                 "Radio Button", "RADIO BUTTON"})) {
                set.m_Item_Type = "EditBox";
                field(24, TRUE);
            } else if (OneOf(t, {"BUTTON SAVE", "button save", "Button Save"}))
                button("Button Save");
            else if (OneOf(t, {"BUTTON CREATE", "button create", "Button Create"}))
                button("Button Create");
            else if (OneOf(t, {"BUTTON LOGIN", "button login", "Button Login"}))
                button("Button Login");
            else if (OneOf(t, {"BUTTON SELECT", "button select", "Button Select"})) {
                button("Button Select");
                const CString rule = theModelService.BuildSubmitCondition(f.nFormId, FALSE);
                if (!rule.IsEmpty())
                    set.m_Filter_Rule = rule;
            } else if (OneOf(t, {"BUTTON SELECT DELETING", "button select deleting", "Button Select Deleting"})) {
                button("Button Select Deleting");
                const CString rule = theModelService.BuildSubmitCondition(f.nFormId, TRUE);
                if (!rule.IsEmpty())
                    set.m_Filter_Rule = rule;
            } else if (OneOf(t, {"BUTTON DELETE RECORD", "button delete record", "Button Delete Record"}))
                button("Button Delete Record");
            else if (OneOf(t, {"BUTTON CLEAN DATABASE", "button clean database", "Button Clean Database"}))
                button("Button Clean Database");
            else if (OneOf(t, {"BUTTON DELETE", "button delete", "Button Delete"}))
                button("Button Select Deleting");
            else if (t.Left(6) == "Button")
                button(t);
            else if (OneOf(t, {"hidden", "HIDDEN", "Hidden"})) {
                set.m_Item_Type = "EditBox";
                field(26, TRUE);
            } else {
                set.m_Item_Type = "EditBox";
                field(26, FALSE);
            }
            if (bAdd)
                set.Update();
        }
        set.Close();
    }
    CFormSubMatterObject item = ClickedItem(f);
    ReadItemRow(filter, item);
    SelectItem(item, selectedBefore);
    return hr;
}
