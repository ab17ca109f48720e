// Initial-value links between the items of a captured page: after the view's "Get Initial
// Selected Value From Next Clicked Item" the item selected before (the receiving item) takes its
// initial value from the item clicked next (the supplying item). The link is the receiving row's
// Equal_To_Data; for database data the item of the table also gets the filter code that reads
// the linked value.

#include "browser/WebCaptureSink.h"

#include "browser/CaptureText.h"
#include "browser/IEHtmlView.h"
#include "common/Globals.h"
#include "common/ModelTables.h"
#include "designer/DesignerGlobals.h"
#include "formrules/FormSubMatterObject.h"
#include "model/MatterObject.h"
#include "model/ModelRows.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/MessageBox.h"

#include <map>

using capture::Id;

namespace {

// Items that carry no value of their own cannot send or take one.
BOOL IsValueItem(const CFormSubMatterObject& item)
{
    if (item.Name.IsEmpty() || item.SubMatter_ID < 0)
        return FALSE;
    const CString& type = item.Item_Type;
    return type != "Label" && type != "GroupBox" && type != "Picture" && type.Left(6) != "Button";
}

// Database data: the item's first owner is a 'Database Table' object.
BOOL IsDatabaseItem(long id)
{
    long owner = -1;
    if (!ReadFirstModelValue("SubMatter_ID = " + Id(id), &CMatterSubMatterSet::m_Matter_ID, owner))
        return FALSE;
    CString type;
    if (!ReadFirstModelValue("Matter_ID = " + Id(owner), &CMatterSet::m_Data_Type, type))
        return FALSE;
    return type.Left(14) == "Database Table";
}

// The class that holds values of the data type: the type definitions in table order, each one
// that names the text held replacing it by its class (so a later row can map a class again).
CString ValueClassOf(CString dataType)
{
    ForEachModelRow<CUserDataTypeDefinitionSet>("", [&](CUserDataTypeDefinitionSet& set) {
        if (set.m_Data_Type == dataType)
            dataType = set.m_Class_Name;
        return true;
    });
    return dataType;
}

// The class of the type's first definition row; empty when there is none.
CString ClassNameOf(const CString& dataType)
{
    CString className;
    ReadFirstModelValue("Data_Type = '" + SqlQuote(dataType) + "'", &CUserDataTypeDefinitionSet::m_Class_Name,
                        className);
    return className;
}

CString Label(const CFormSubMatterObject& item) { return item.Name + ":" + Id(item.SubMatter_ID); }

BOOL InitialValueLinksAskYesNo(CWnd* pFrame, const CString& text)
{
    const BOOL bYes = AfxMessageBox(text, MB_YESNO) == IDYES;
    if (pFrame && pFrame->GetSafeHwnd())
        pFrame->SetActiveWindow();
    return bYes;
}

// Empties the page's Special_Initial_Value in its row (nothing when the row is gone).
void ClearPageInitialValue(long pageId)
{
    ForEachModelRow<CMatterSet>("Matter_ID = " + Id(pageId), [](CMatterSet& set) {
        set.Edit();
        set.m_Special_Initial_Value.Empty();
        set.Update();
        return false;
    });
}

CFormSubMatterObject* InitialValueLinksFindDocumentItem(CIEHtmlDoc* pDoc, long id)
{
    if (!pDoc)
        return nullptr;
    for (POSITION pos = pDoc->m_listItems.GetHeadPosition(); pos;) {
        auto* pItem = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetNext(pos));
        if (pItem && pItem->SubMatter_ID == id)
            return pItem;
    }
    return nullptr;
}

}  // namespace

void CWebCaptureSink::LinkInitialValue()
{
    CFormSubMatterObject& prior = thePreviousSelectedItem;  // takes the value
    CFormSubMatterObject& last = theSelectedItem;           // gives it
    if (!IsValueItem(last) || !IsValueItem(prior)) {
        ShowMessage(CString("Caution ! Your previous clicked one box is not a edit text box, or clicked on an empty "
                            "place.\n") +
                    "Be sure, tere is no initial value (or send to) for non-text box such as Label, GroupBox, "
                    "Button, Picture.");
        return;
    }
    const long priorId = prior.SubMatter_ID;
    const long lastId = last.SubMatter_ID;
    const BOOL bPriorData = IsDatabaseItem(priorId);
    const BOOL bLastData = IsDatabaseItem(lastId);
    const long pageId = m_pPageObject ? m_pPageObject->m_nMatterID : -1;

    // A directory tree sends its selection to a plain box: no value classes, no filter code.
    long codeItemForm = -1, codeItemId = -1;
    BOOL bTreeLink = FALSE;
    if (!bPriorData && prior.Item_Type == "Directory Tree" && last.Item_Type != "Directory Tree") {
        if (!InitialValueLinksAskYesNo(m_pFrameWnd, "The '" + Label(prior) + "'  will send its value to " + Label(last) + "'"))
            return;
        prior.Equal_To_Data = lastId;
        bTreeLink = TRUE;
    } else if (!bLastData && last.Item_Type == "Directory Tree" && prior.Item_Type != "Directory Tree") {
        if (!InitialValueLinksAskYesNo(m_pFrameWnd, "The '" + Label(last) + "'  will send its value to " + Label(prior) + "'"))
            return;
        last.Equal_To_Data = priorId;
        bTreeLink = TRUE;
    }

    if (!bTreeLink) {
        if (!bPriorData && !bLastData) {
            ShowMessage(CString("Caution ! No one of two is a database record data.\n") +
                        "So, you may define 'Reset New Value' instead of 'Set Initial Value'.");
            return;
        }
        std::map<long, CString> dataTypes;
        ForEachModelRow<CMatterSet>("Matter_ID = " + Id(priorId) + " OR Matter_ID = " + Id(lastId),
                                    [&](CMatterSet& set) {
                                        dataTypes[set.m_Matter_ID] = set.m_Data_Type;
                                        return true;
                                    });
        const CString priorClass = ValueClassOf(dataTypes[priorId]);
        const CString lastClass = ValueClassOf(dataTypes[lastId]);
        if (priorClass.IsEmpty() || priorClass != lastClass) {
            if (NativeLanguageMode == 1)
                ShowMessage("出错! 在窗体 ( 编号 = " + Id(pageId) + "), \n" + "项 ( 编号 = " + Id(lastId) +
                            ") 已定义了它的限制值为： " + "项 ( 编号 = " + Id(priorId) + ") 的值.\n" +
                            "问题是，这二个项的数据类型不相同。你必须改变它们的数据类型为相同的.\n");
            else
                ShowMessage("Error! in the form (ID = " + Id(pageId) + "), \n" + "the item (ID = " + Id(lastId) +
                            ") has a limited from " + "the item (ID = " + Id(priorId) + ").\n" +
                            "A problem is:  their data type are not the same. You must change their data type to "
                            "be the same.\n");
            return;
        }
        auto getsFrom = [&](const CFormSubMatterObject& a, const CFormSubMatterObject& b) {
            if (NativeLanguageMode == 1)
                return "这个 '" + Label(a) + "'  的限制值取自于下述的项 '" + Label(b) + "'";
            return "The '" + Label(a) + "'  will get its initial value from '" + Label(b) + "'";
        };
        if (!bPriorData) {
            if (!InitialValueLinksAskYesNo(m_pFrameWnd, getsFrom(last, prior)))
                return;
            last.Equal_To_Data = priorId;
            ClearPageInitialValue(pageId);
            codeItemForm = last.FormingMatter_ID;
            codeItemId = lastId;
        } else if (!bLastData) {
            if (!InitialValueLinksAskYesNo(m_pFrameWnd, getsFrom(prior, last)))
                return;
            prior.Equal_To_Data = lastId;
            ClearPageInitialValue(pageId);
            codeItemForm = prior.FormingMatter_ID;
            codeItemId = priorId;
        } else {
            if (!InitialValueLinksAskYesNo(m_pFrameWnd,
                          "The '" + Label(prior) + "'  will be the same as " + Label(last) + "'"))
                return;
            prior.Equal_To_Data = lastId;
            if (priorId == lastId) {
                if (m_pPageObject)
                    m_pPageObject->m_strSpecialInitialValue.Empty();
                ClearPageInitialValue(pageId);
            }
            codeItemForm = prior.FormingMatter_ID;
            codeItemId = priorId;
        }
    }

    // The receiving item's link, in the page's items and in its rows.
    if (CFormSubMatterObject* pItem = InitialValueLinksFindDocumentItem(m_pDoc, priorId))
        pItem->Equal_To_Data = lastId;
    ForEachModelRow<CFormSubMatterSet>(
        "FormingMatter_ID = " + Id(prior.FormingMatter_ID) + " AND SubMatter_ID = " + Id(priorId),
        [&](CFormSubMatterSet& set) {
            set.Edit();
            set.m_Equal_To_Data = lastId;
            set.Update();
            return true;
        });
    if (codeItemId >= 0)
        BuildLinkFilterCode(codeItemForm, codeItemId);
}

void CWebCaptureSink::BuildLinkFilterCode(long formId, long itemId)
{
    if (itemId < 0)
        return;
    CFormSubMatterObject* pItem = InitialValueLinksFindDocumentItem(m_pDoc, itemId);
    if (!pItem)
        return;
    const CString rowFilter = "FormingMatter_ID = " + Id(formId) + " AND SubMatter_ID = " + Id(itemId);
    auto writeRule = [&](const CString& rule) {
        ForEachModelRow<CFormSubMatterSet>(rowFilter, [&](CFormSubMatterSet& set) {
            set.Edit();
            set.m_Filter_Rule = rule;
            set.Update();
            return true;
        });
    };
    if (pItem->Equal_To_Data < 0) {
        writeRule("");
        return;
    }
    const long linkedId = pItem->Equal_To_Data;
    CString itemName;
    ReadFirstModelValue("Matter_ID = " + Id(itemId), &CMatterSet::m_Name, itemName);
    CString linkedName, linkedType;
    ForEachModelRow<CMatterSet>("Matter_ID = " + Id(linkedId), [&](CMatterSet& set) {
        linkedName = set.m_Programming_Object_Name;
        linkedType = set.m_Data_Type;
        return false;
    });
    const CString linkedClass = linkedType.IsEmpty() ? CString() : ClassNameOf(linkedType);
    long linkedTable = -1;
    ReadFirstModelValue("SubMatter_ID = " + Id(linkedId), &CMatterSubMatterSet::m_Matter_ID, linkedTable);
    const CString link = linkedTable >= 0 ? linkedName + ":" + Id(linkedId) : CString();
    const CString itemClass = ClassNameOf(pItem->Data_Type);
    const CString item = itemName + ":" + Id(itemId);

    // The code is a statement of the generated application; its spacing is kept as it stands.
    const CString end = "\r\n\t\t";
    CString rule;
    if (linkedClass == "CString") {
        if (itemClass == "CString")
            rule = "\"[" + item + "] = '\" + " + link + " +  \"'\"" + end;
        else if (itemClass == "int" || itemClass == "long")
            rule = "\"[" + item + "] = \" + " + link + end;
    } else if (linkedClass == "long") {
        if (itemClass == "CString")
            rule = "\"[" + item + "] = \" + theCnv.Long_To_String(" + link + ") +  " + end;
        else
            rule = "\"[" + item + "] = \" + theCnv.Long_To_String(" + link + ")" + end;
    } else if (linkedClass == "int") {
        if (itemClass == "CString")
            rule = "\"[" + item + "] = \" + theCnv.Integer_To_String(" + link + ") +  " + end;
        else
            rule = "\"[" + item + "] = \" + theCnv.Integer_To_String(" + link + ")" + end;
    }
    pItem->Filter_Rule = rule;
    writeRule(rule);
}
