// The click capture: a click on a box of the shown page records the box as an item of its web
// form (a FORM_SUBMATTER row with its kind and place) and makes it the selected form item.

#include "browser/WebCaptureSink.h"

#include "browser/CaptureText.h"
#include "browser/IEHtmlView.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "designer/DesignerGlobals.h"
#include "designer/FormSubMatterObject.h"
#include "model/MatterObject.h"
#include "model/ModelService.h"

#include <algorithm>
#include <vector>

using capture::Id;
using capture::IsSubmitKind;
using capture::OneOf;

namespace {

struct ElementRecord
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

}  // namespace

HRESULT CWebCaptureSink::OnSubmitClick(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return CaptureClick(FALSE);
}

HRESULT CWebCaptureSink::CaptureClick(BOOL bDoubleClick)
{
    (void)bDoubleClick;  // the double click adds the opening of the button's workflow
    // A click that ends before selecting leaves nothing selected; the item selected before stays
    // the previous one until another item is selected.
    const CFormSubMatterObject selectedBefore = theSelectedItem;
    ClearSelection(theSelectedItem);
    const long nPageId = m_pPageObject ? m_pPageObject->m_nMatterID : -1;
    if (!m_pHtmlDoc)
        return E_FAIL;
    auto read = [&](IHTMLElement* pElement, ElementRecord& r) {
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
    ElementRecord clicked;
    read(pActive, clicked);
    pActive->Release();
    if (clicked.name.IsEmpty())
        return 0;

    // The form that holds the element: the first whose element of that name (ignoring case, reset
    // boxes never) is met.
    CString onSubmit;
    IHTMLElementCollection* pForms = nullptr;
    if (SUCCEEDED(hr = m_pHtmlDoc->get_forms(&pForms)) && pForms) {
        long nForms = 0;
        pForms->get_length(&nForms);
        BOOL bMatched = FALSE;
        for (long f = 0; f < nForms && !bMatched; ++f) {
            VARIANT index;
            index.vt = VT_I4;
            index.lVal = f;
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
                ElementRecord r;
                read(pElement, r);
                pElement->Release();
                // An element without a name (a BUTTON) is passed over, as the scan passes it.
                if (r.name.IsEmpty())
                    continue;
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
    long nFormId = -1;
    if (m_pPageObject)
        for (POSITION pos = m_pPageObject->m_memberList.GetHeadPosition(); pos;) {
            CSubMatterLink* pLink = (CSubMatterLink*)m_pPageObject->m_memberList.GetNext(pos);
            if (pLink && pLink->m_strMemberName == clicked.formName) {
                nFormId = pLink->m_nSubMatterID;
                break;
            }
        }
    if (nFormId <= 0)
        return hr;
    CDatabase* pDb = theModelDatabase.m_pDatabase;
    long nWebItemId = -1;
    {
        std::vector<long> members;
        CMatterSubMatterSet links(pDb);
        links.m_strFilter = "Matter_ID = " + Id(nFormId);
        links.Open(-1, 0, 0);
        for (; !links.IsEOF(); links.MoveNext())
            members.push_back(links.m_SubMatter_ID);
        links.Close();
        CMatterSet set(pDb);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext())
            if (std::find(members.begin(), members.end(), set.m_Matter_ID) != members.end()) {
                if (set.m_Name == clicked.name)
                    nWebItemId = set.m_Matter_ID;
                if (!clicked.inputName.IsEmpty() && set.m_Name == clicked.inputName)
                    break;
            }
        set.Close();
    }
    // The item the element is bound to.
    long id = nFormId;
    CMatterObject* pFormObject = CMatterObject::LoadOrCreate(id);
    long nReportedWebItem = -1, nBoundItem = -1;
    CString boundName, boundType;
    const int bResolved = BindFieldToData(nPageId, pFormObject, nFormId, nReportedWebItem, nBoundItem, boundName,
                                          boundType, clicked.tag, clicked.type, clicked.name, clicked.rawName,
                                          clicked.value, clicked.id, 0, 0, clicked.href, onSubmit, 0);
    delete pFormObject;
    if (!bResolved)
        return hr;
    if (IsSubmitKind(clicked.type)) {
        // STUB: a submit button's target process is not resolved; the button is not selected.
        return hr;
    }
    CFormSubMatterObject item;
    item.Web_SubMatter_ID = nReportedWebItem;
    item.FormingMatter_ID = nFormId;
    item.FormShow_Name = clicked.name;
    item.SubMatter_ID = nBoundItem;
    item.Name = boundName;
    item.Data_Type = boundType;
    item.m_bFromDatabaseTable = nReportedWebItem != nBoundItem;
    const CString filter = "FormingMatter_ID = " + Id(nFormId) + " AND Web_SubMatter_ID = " + Id(nWebItemId);
    {
        CFormSubMatterSet set(pDb);
        set.m_strFilter = filter;
        set.Open(-1, 0, 0);
        if (set.IsEOF()) {
            const BOOL bAdd = m_nCaptureState < 1;
            if (bAdd)
                set.AddNew();
            set.m_FormingMatter_ID = nFormId;
            set.m_SubMatter_ID = nBoundItem;
            set.m_Web_SubMatter_ID = nReportedWebItem;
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
                const CString rule = theModelService.BuildSubmitCondition(nFormId, FALSE);
                if (!rule.IsEmpty())
                    set.m_Filter_Rule = rule;
            } else if (OneOf(t, {"BUTTON SELECT DELETING", "button select deleting", "Button Select Deleting"})) {
                button("Button Select Deleting");
                const CString rule = theModelService.BuildSubmitCondition(nFormId, TRUE);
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
    {
        CFormSubMatterSet set(pDb);
        set.m_strFilter = filter;
        set.Open(-1, 0, 0);
        if (!set.IsEOF()) {
            item.FormSubMatter_Tag = set.m_Tag;
            item.Item_Type = set.m_Item_Type;
            item.Condition_Of_Hiding = set.m_Condition_Of_Hiding;
            item.Condition_Of_Unable = set.m_Condition_Of_Unable;
            item.Equal_To_Data = set.m_Equal_To_Data;
            item.ResetData = set.m_ResetData;
            item.Filter_Rule = set.m_Filter_Rule;
            item.Same_Database_Data = set.m_Same_Database_Data;
            item.Allow_Change_Value = set.m_Allow_Change_Value;
            item.Allow_Empty_Value = set.m_Allow_Empty_Value;
            item.Button_Used_By = set.m_Button_Used_By;
            item.Run_Process_Form_Dialog = set.m_Run_Process_Form_Dialog;
            item.Run_A_Dialog_Form = set.m_Run_A_Dialog_Form;
            item.Form_Special = set.m_Form_Special;
        }
        set.Close();
    }
    // Selecting moves the item selected before into the previous record.
    if (!item.Name.IsEmpty() && item.SubMatter_ID > -1) {
        thePreviousSelectedItem = selectedBefore;
        theSelectedItem = item;
        theSelectedElementId = Id(item.SubMatter_ID);
    }
    return hr;
}
