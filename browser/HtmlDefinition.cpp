// Html-Definition of the browser view: binding a captured web-form item to a data item of a
// 'Database Table' (its rows, the page document and the form's return-value list follow the
// chosen object), undoing that binding, and showing what the page recorded about an element.

#include "browser/IEHtmlView.h"

#include "dialogs/HtmlInfoDlg.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "designer/DesignerGlobals.h"
#include "formrules/FormSubMatterObject.h"
#include "model/MatterObject.h"
#include "model/ModelRows.h"
#include "model/ModelService.h"
#include "platform/db/DBException.h"
#include "platform/ui/MessageBox.h"

namespace {

BOOL IsSubmitType(const CString& type) { return type == "Submit" || type == "SUBMIT" || type == "submit"; }

struct HtmlDefinitionElementRecord
{
    CString tag, id, name, type, value, onSubmit, action, method;
    BOOL found = FALSE;
};

HtmlDefinitionElementRecord ReadElement(long pageId, long formId, long webId)
{
    HtmlDefinitionElementRecord r;
    ForEachModelRow<CSubmitFormSet>("Web_Page_Matter_ID = " + DecimalText(pageId) + " AND Submit_Form_Matter_ID = " +
                                        DecimalText(formId) + " AND Submit_Sub_Matter_ID = " + DecimalText(webId),
                                    [&](CSubmitFormSet& set) {
                                        r.tag = set.m_Tag;
                                        r.id = set.m_ID;
                                        r.name = set.m_Name;
                                        r.type = set.m_Type;
                                        r.value = set.m_Item_Value;
                                        r.onSubmit = set.m_onSubmit;
                                        r.found = TRUE;
                                        return false;
                                    });
    return r;
}

void ShowElement(CWnd* pParent, const HtmlDefinitionElementRecord& r, const CString& name, const CString& dataObject,
                 int bDatabaseData)
{
    if (r.type.IsEmpty() && name.IsEmpty() && r.value.IsEmpty() && r.id.IsEmpty() && r.action.IsEmpty())
        return;
    CHtmlInfoDlg dlg(pParent);
    dlg.m_strName = name;
    dlg.m_strType = r.type;
    dlg.m_strValue = r.value;
    dlg.m_strTag = r.tag;
    dlg.m_strId = r.id;
    dlg.m_strAction = r.action;
    dlg.m_strMethod = r.method;
    dlg.m_strOnSubmit = r.onSubmit;
    dlg.m_strDataObject = dataObject;
    dlg.m_bDatabaseData = bDatabaseData;
    dlg.DoModal();
}

CString HtmlDefinitionLoadText(UINT english)
{
    CString text;
    text.LoadString(NativeLanguageMode == 1 ? english + 10000 : english);
    return text;
}

}  // namespace

void CIEHtmlView::OnItIsDatabaseData()
{
    CFormSubMatterObject& item = theSelectedItem;
    const long O = item.SubMatter_ID;
    const long W = item.Web_SubMatter_ID;
    const long F = item.FormingMatter_ID;
    CIEHtmlDoc* pDoc = GetDocument();
    if (O < 0 || !pDoc)
        return;
    const long P = pDoc->m_pPageObject ? pDoc->m_pPageObject->m_nMatterID : -1;

    CNewMultiExistedDlg chooser(1, nullptr);
    chooser.m_strTitle = HtmlDefinitionLoadText(1226);
    const BOOL bNative = NativeLanguageMode == 1;
    chooser.m_strNameLabel = bNative ? "名字:" : "Name:";
    chooser.m_strDescriptionLabel = bNative ? "说明:" : "Description:";
    const CString word = HtmlDefinitionLoadText(1243);
    AfxFormatString1(chooser.m_strNewRadioText, bNative ? 11255 : 1255, word);
    AfxFormatString1(chooser.m_strExistingRadioText, bNative ? 11254 : 1254, word);
    chooser.m_nChoice = 1;
    chooser.m_bUseList = 0;
    chooser.m_bMultiNew = 0;
    chooser.m_bFixedChoice = 1;
    chooser.m_nPreselectID = O;
    chooser.m_strNewName = item.FormShow_Name.IsEmpty() ? item.Name : item.FormShow_Name;
    if (chooser.DoModal() == IDCANCEL)
        return;
    const long S = chooser.m_nResultID;

    CString N = item.Name;
    CString T = item.Data_Type;
    const CString K = item.Item_Type;
    if (S >= 0 && S != O) {
        const long members[1] = {O};
        if (!theModelService.CheckObjectUsedInForms(F, DecimalText(O), F, members, 1))
            return;
        if (!theModelService.CheckObjectUsedInReturnLists(DecimalText(F), F, DecimalText(O)))
            return;
    }
    if (S < 0)
        return;

    CDatabase* pDb = theModelDatabase.m_pDatabase;
    // The item as it stood, for a failed write.
    const CFormSubMatterObject clickedBefore = item;
    CFormSubMatterObject* pDocItem = nullptr;
    for (POSITION pos = pDoc->m_listItems.GetHeadPosition(); pos && !pDocItem;) {
        auto* p = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetNext(pos));
        if (p->FormingMatter_ID == F && p->Web_SubMatter_ID == W)
            pDocItem = p;
    }
    const CFormSubMatterObject docBefore = pDocItem ? *pDocItem : CFormSubMatterObject();
    const CFormSubMatterObject settingBefore = theSettingItem;
    HtmlDefinitionElementRecord element;
    BOOL bBegun = FALSE;
    try {
        if (S != W) {
            long owner = -1;
            ReadFirstModelValue("SubMatter_ID = " + DecimalText(S), &CMatterSubMatterSet::m_Matter_ID, owner);
            CString ownerType;
            ReadFirstModelValue("Matter_ID = " + DecimalText(owner), &CMatterSet::m_Data_Type, ownerType);
            if (ownerType.Left(14) != "Database Table") {
                AfxMessageBox("Wrong! you have chose a non-database data.", MB_OK);
                return;
            }
            // The chosen object's type, and the questions, before anything is written.
            CString chosenName, chosenType;
            BOOL bRow = FALSE;
            ForEachModelRow<CMatterSet>("Matter_ID = " + DecimalText(S), [&](CMatterSet& set) {
                chosenName = set.m_Name;
                chosenType = set.m_Data_Type;
                bRow = TRUE;
                return false;
            });
            enum { Keep, Integer, Chosen } typeChange = Keep;
            BOOL bChanged = FALSE;
            if (bRow) {
                N = chosenName;
                if (K == "checkbox" || K == "CheckBox" || K == "CHECKBOX") {
                    typeChange = Integer;
                    bChanged = item.Data_Type != "Integer";
                } else if (K == "radio" || K == "Radio" || K == "RADIO" || K == "radiobox" || K == "RadioBox" ||
                           K == "RADIOBOX" || K == "radio button" || K == "Radio Button" || K == "RADIO BUTTON") {
                    typeChange = Integer;
                    bChanged = TRUE;
                } else if (chosenType != T) {
                    const CString question =
                        bNative ? "这种形式的数据类型 '" + T + "'.\n" + "但选定的数据库中的数据类型 '" + chosenType +
                                      "'.\n" + "它们的类型必须是相似的。因此，这种形式的数据类型将改为 '" +
                                      chosenType + "'.\n" + "你一定要改变它的数据类型?"
                                : "This form data type is '" + T + "'.\n" + "But the selected database data's type is '" +
                                      chosenType + "'.\n" +
                                      "Their type must be similar. So, This form data type will be changed to '" +
                                      chosenType + "'.\n" + "Are you sure to change its data type?";
                    if (AfxMessageBox(question, MB_YESNO) != IDYES)
                        return;
                    const CString again = bNative ? CString("再次询问.\n") + "你选择正确的数据库中的数据定义为你的窗体数据 ?\n"
                                                  : CString("Ask the again.\n") +
                                                        "Do you select a correct database data defining for your form "
                                                        "data ?\n";
                    if (AfxMessageBox(again, MB_YESNO) != IDYES)
                        return;
                    typeChange = Chosen;
                    bChanged = TRUE;
                }
            }
            pDb->BeginTrans();
            bBegun = TRUE;
            if (typeChange == Integer) {
                ForEachModelRow<CMatterSet>("Matter_ID = " + DecimalText(S), [](CMatterSet& set) {
                    set.Edit();
                    set.m_Data_Type = "Integer";
                    set.Update();
                    return false;
                });
                if (bChanged)
                    item.Data_Type = T = "Integer";
            } else if (typeChange == Chosen) {
                item.Data_Type = T = chosenType;
            }
            if (bChanged)
                ForEachModelRow<CMatterSet>("Matter_ID = " + DecimalText(O), [&](CMatterSet& set) {
                    set.Edit();
                    set.m_Data_Type = item.Data_Type;
                    set.Update();
                    return false;
                });
            // The setting copy is the clicked item's, with its agreed type.
            TakeClickedItemForSetting();
            StoreSettingItem();
        }
        if (!bBegun) {
            pDb->BeginTrans();
            bBegun = TRUE;
        }
        element = ReadElement(P, F, W);
        long B = -1;
        ForEachModelRow<CFormSubMatterSet>("FormingMatter_ID = " + DecimalText(F) + " AND Web_SubMatter_ID = " + DecimalText(W),
                                           [&](CFormSubMatterSet& set) {
                                               B = set.m_SubMatter_ID;
                                               set.Edit();
                                               set.m_SubMatter_ID = S;
                                               set.Update();
                                               return false;
                                           });
        if (pDocItem) {
            pDocItem->SubMatter_ID = S;
            pDocItem->Name = N;
            pDocItem->m_bFromDatabaseTable = TRUE;
            pDocItem->Data_Type = T;
        }
        if (IsSubmitType(element.type))
            ForEachModelRow<CWebSubmitSet>("Web_Page_Matter_ID = " + DecimalText(P) + " AND Submit_Form_Matter_ID = " + DecimalText(F),
                                           [&](CWebSubmitSet& set) {
                                               element.action = set.m_Submit_Form_Action;
                                               element.method = set.m_Submit_Form_Method;
                                               return false;
                                           });
        // The return-value list: the old object's entry becomes the new one's, or the list is
        // made again from the form's web items.
        BOOL bHasRow = FALSE, bReplaced = FALSE;
        ForEachModelRow<CFormAndTransferSet>("FormingMatter_ID = " + DecimalText(F), [&](CFormAndTransferSet& set) {
            bHasRow = TRUE;
            CString list = set.m_Dialog_Return_Variables;
            list.Trim();
            list = ";" + list + ";";
            if (list.Replace(";:" + DecimalText(B) + ";", ";:" + DecimalText(S) + ";") > 0) {
                bReplaced = TRUE;
                set.Edit();
                set.m_Dialog_Return_Variables = list.Mid(1, list.GetLength() - 2);
                set.Update();
            }
            return false;
        });
        if (!bReplaced) {
            CString rebuilt;
            ForEachModelRow<CFormSubMatterSet>("FormingMatter_ID = " + DecimalText(F), [&](CFormSubMatterSet& set) {
                if (!rebuilt.IsEmpty())
                    rebuilt += ";";
                rebuilt += DecimalText(set.m_Web_SubMatter_ID);
                return true;
            });
            if (bHasRow) {
                ForEachModelRow<CFormAndTransferSet>("FormingMatter_ID = " + DecimalText(F), [&](CFormAndTransferSet& set) {
                    set.Edit();
                    set.m_Dialog_Return_Variables = rebuilt;
                    set.Update();
                    return false;
                });
            } else {
                AddModelRow<CFormAndTransferSet>([&](CFormAndTransferSet& set) {
                    set.m_FormingMatter_ID = F;
                    set.m_Dialog_Return_Variables = rebuilt;
                });
            }
        }
        pDb->CommitTrans();
    } catch (CDBException* e) {
        if (bBegun)
            pDb->Rollback();
        item = clickedBefore;
        theSettingItem = settingBefore;
        if (pDocItem)
            *pDocItem = docBefore;
        AfxMessageBox("The item '" + clickedBefore.Name + ":" + DecimalText(O) + "' could not be bound to its database data: " +
                          e->m_strError + "\nNothing was changed.",
                      MB_OK);
        e->Delete();
        return;
    }
    ShowElement(this, element, element.name, N + ":" + DecimalText(S), 0);
}

void CIEHtmlView::OnItIsNotDatabaseData()
{
    const CFormSubMatterObject& item = theSelectedItem;
    const long O = item.SubMatter_ID;
    const long W = item.Web_SubMatter_ID;
    const long F = item.FormingMatter_ID;
    CIEHtmlDoc* pDoc = GetDocument();
    if (O < 0 || W < 0 || !item.m_bFromDatabaseTable || !pDoc)
        return;
    ForEachModelRow<CFormSubMatterSet>("FormingMatter_ID = " + DecimalText(F) + " AND SubMatter_ID = " + DecimalText(O),
                                       [](CFormSubMatterSet& set) {
                                           set.Edit();
                                           set.m_SubMatter_ID = set.m_Web_SubMatter_ID;
                                           set.Update();
                                           return false;
                                       });
    for (POSITION pos = pDoc->m_listItems.GetHeadPosition(); pos;) {
        auto* p = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetNext(pos));
        if (p->Web_SubMatter_ID == W) {
            p->m_bFromDatabaseTable = FALSE;
            p->SubMatter_ID = p->Web_SubMatter_ID;
            break;
        }
    }
    ForEachModelRow<CFormAndTransferSet>("FormingMatter_ID = " + DecimalText(F), [&](CFormAndTransferSet& set) {
        CString list = set.m_Dialog_Return_Variables;
        list.Trim();
        list += ";";
        list.Replace(":" + DecimalText(O) + ";", ":" + DecimalText(W) + ";");
        set.Edit();
        set.m_Dialog_Return_Variables = list.Left(list.GetLength() - 1);
        set.Update();
        return false;
    });
}

void CIEHtmlView::OnShowHtmlDefinition()
{
    const CFormSubMatterObject& item = theSelectedItem;
    const long W = item.Web_SubMatter_ID;
    const long F = item.FormingMatter_ID;
    CIEHtmlDoc* pDoc = GetDocument();
    if (!pDoc || F < 0 || W < 0)
        return;
    const long P = pDoc->m_pPageObject ? pDoc->m_pPageObject->m_nMatterID : -1;
    HtmlDefinitionElementRecord element = ReadElement(P, F, W);
    CString name;
    if (element.found)
        name = element.name + ":" + DecimalText(W);
    if (IsSubmitType(element.type))
        ForEachModelRow<CWebSubmitSet>("", [&](CWebSubmitSet& set) {
            if (set.m_Web_Page_Matter_ID == P && set.m_Submit_Form_Matter_ID == F) {
                element.action = set.m_Submit_Form_Action;
                element.method = set.m_Submit_Form_Method;
            }
            return true;
        });
    CString objectName;
    ReadFirstModelValue("Matter_ID = " + DecimalText(item.SubMatter_ID), &CMatterSet::m_Name, objectName);
    ShowElement(this, element, name, objectName + ":" + DecimalText(item.SubMatter_ID), item.m_bFromDatabaseTable ? 1 : 0);
}
