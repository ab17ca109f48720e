// The links that tie a web form to the page it was captured from: the page's submit rows, the
// submit targets of the form's buttons and the object references in the form's definitions.

#include "model/ModelService.h"

#include "common/LabelText.h"
#include "common/ModelDatabase.h"
#include "common/ModelReadScope.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "common/UserReport.h"
#include "model/ModelObject.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

// An object reference ":" + old id in a definition text moves to the new id; an empty text stays.
void MoveColonReference(CString& text, const CString& oldId, const CString& newId)
{
    if (!text.IsEmpty())
        text = ReplaceColonReference(text, oldId, newId);
}

} // namespace

BOOL CModelService::UpdateItemSubmitLinks(CString formId, CString webItemId, CString oldItemId, BOOL pageFlag,
                                          CString newItemId, BOOL tableFlag)
{
    // The ids go into filters and references: only decimal ids may.
    if (!IsIdText(formId) || !IsIdText(webItemId) || !IsIdText(oldItemId) || !IsIdText(newItemId))
        return TRUE;
    const long nOld = TextToLong(oldItemId);
    const long nNew = TextToLong(newItemId);
    const long nWeb = TextToLong(webItemId);
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;

    // The four tables change together: a failure half way leaves the form as it was.
    return CModelObject::WriteInTransaction([&] {
        CFormSubMatterSet items(pDatabase);
        items.m_strFilter = "FormingMatter_ID = " + formId;
        items.Open();
        for (; !items.IsEOF(); items.MoveNext()) {
            items.Edit();
            MoveColonReference(items.m_Run_Process_Form_Dialog, oldItemId, newItemId);
            if (items.m_SubMatter_ID == nOld && items.m_Web_SubMatter_ID == nWeb) {
                // The changed item itself: its web link follows the new object only while the
                // object is no database column; a column of a non-page object has no web element.
                items.m_SubMatter_ID = nNew;
                if (!tableFlag)
                    items.m_Web_SubMatter_ID = nNew;
                else if (!pageFlag)
                    items.m_Web_SubMatter_ID = -1;
            }
            if (items.m_Equal_To_Data == nOld)
                items.m_Equal_To_Data = nNew;
            MoveColonReference(items.m_ResetData, oldItemId, newItemId);
            MoveColonReference(items.m_Form_Special, oldItemId, newItemId);
            MoveColonReference(items.m_Same_Database_Data, oldItemId, newItemId);
            MoveColonReference(items.m_Condition_Of_Hiding, oldItemId, newItemId);
            MoveColonReference(items.m_Condition_Of_Unable, oldItemId, newItemId);
            MoveColonReference(items.m_Filter_Rule, oldItemId, newItemId);
            items.Update();
        }
        items.Close();

        CFormAndTransferSet forms(pDatabase);
        forms.m_strFilter = "FormingMatter_ID = " + formId;
        forms.Open();
        for (; !forms.IsEOF(); forms.MoveNext()) {
            forms.Edit();
            forms.m_Dialog_Return_Variables = ReplaceListReference(forms.m_Dialog_Return_Variables, oldItemId, newItemId);
            forms.Update();
        }
        forms.Close();

        CSubmitFormSet submits(pDatabase);
        submits.m_strFilter = "Submit_Form_Matter_ID = " + formId + " AND Submit_Sub_Matter_ID = " + oldItemId;
        submits.Open();
        if (!submits.IsEOF()) {
            submits.Edit();
            submits.m_Submit_Sub_Matter_ID = nNew;
            submits.Update();
            // A page scan's kept submit rows follow the row.
            if (CModelReadScope* pScope = CModelReadScope::Active())
                pScope->MoveSubmitRow(submits.m_Web_Page_Matter_ID, TextToLong(formId), nOld, nNew);
        }
        submits.Close();

        CSubmitTargetsSet targets(pDatabase);
        targets.m_strFilter = "FormingMatterID = " + formId;
        targets.Open();
        for (; !targets.IsEOF(); targets.MoveNext()) {
            targets.Edit();
            if (!targets.m_Send_Same_Data_List.IsEmpty())
                targets.m_Send_Same_Data_List = ReplaceListReference(targets.m_Send_Same_Data_List, oldItemId, newItemId);
            targets.Update();
        }
        targets.Close();
    });
}

BOOL CModelService::SyncWebItemNameWithSubmitForm()
{
    struct SubmitEntry { long item; long page; CString name; };
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;

    std::vector<SubmitEntry> entries;
    CSubmitFormSet submits(pDatabase);
    submits.Open();
    for (; !submits.IsEOF(); submits.MoveNext())
        entries.push_back({submits.m_Submit_Sub_Matter_ID, submits.m_Web_Page_Matter_ID, submits.m_Name});
    submits.Close();

    // Only the mismatch found last is treated in one call; the next call finds the one before it.
    bool bFound = false;
    long nPage = -1, nItem = -1;
    CString submitName, modelName;
    CMatterSet objects(pDatabase);
    objects.Open();
    for (; !objects.IsEOF(); objects.MoveNext()) {
        auto it = std::find_if(entries.begin(), entries.end(), [&](const SubmitEntry& e) {
            return e.item == objects.m_Matter_ID && e.name != objects.m_Name;
        });
        if (it == entries.end())
            continue;
        bFound = true;
        nPage = it->page;
        nItem = it->item;
        submitName = it->name;
        modelName = objects.m_Name;
    }
    objects.Close();
    if (!bFound || nPage <= -1)
        return TRUE;

    CString pageName;
    CMatterSet page(pDatabase);
    page.m_strFilter = "Matter_ID = " + IntToText((int)nPage);
    page.Open();
    if (!page.IsEOF())
        pageName = page.m_Programming_Object_Name;
    page.Close();

    const CString item = IntToText((int)nItem);
    TellUser("Caution! an error was happened in the Web page  '" + pageName + "'\n" + "One web item name  '" +
                      submitName + "'  has an another name  '" + modelName + "' (id=" + item +
                      ")  in a designing model.\n" + "Now, we have changed the web item name to be the name '" +
                      modelName + "' in CSubmitFormSet.\n" + "Please make the same name in your related 'HTML' Web file !!!",
                  MB_OK);

    CSubmitFormSet rename(pDatabase);
    rename.m_strFilter = "Submit_Sub_Matter_ID = " + item;
    rename.Open();
    if (!rename.IsEOF()) {
        rename.Edit();
        rename.m_Name = modelName;
        rename.Update();
    }
    rename.Close();
    return TRUE;
}

void CModelService::UpdateTransferSelfTargets()
{
    struct ObjectNames { CString name; CString showName; };
    struct FormTargets {
        long form = -1;
        std::vector<std::pair<long, long>> items; // (item, page element) of each counted item
        long button = -1;
    };
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;

    std::map<long, ObjectNames> objects;
    std::set<long> submitObjects, transferButtons;
    CMatterSet matter(pDatabase);
    matter.Open();
    for (; !matter.IsEOF(); matter.MoveNext()) {
        objects[matter.m_Matter_ID] = {matter.m_Name, matter.m_FormShow_Name};
        if (matter.m_Data_Type == "Submit")
            submitObjects.insert(matter.m_Matter_ID);
        else if (matter.m_Data_Type == "Button Transfer Self")
            transferButtons.insert(matter.m_Matter_ID);
    }
    matter.Close();

    std::set<long> submittedElements;
    CSubmitFormSet submits(pDatabase);
    submits.Open();
    for (; !submits.IsEOF(); submits.MoveNext())
        submittedElements.insert(submits.m_Submit_Sub_Matter_ID);
    submits.Close();

    std::vector<FormTargets> forms;
    CFormSubMatterSet rows(pDatabase);
    rows.Open();
    for (; !rows.IsEOF(); rows.MoveNext()) {
        auto it = std::find_if(forms.begin(), forms.end(),
                               [&](const FormTargets& f) { return f.form == rows.m_FormingMatter_ID; });
        if (it == forms.end()) {
            forms.push_back({});
            forms.back().form = rows.m_FormingMatter_ID;
            it = forms.end() - 1;
        }
        const long nItem = rows.m_SubMatter_ID, nWeb = rows.m_Web_SubMatter_ID;
        if (rows.m_Item_Type.Left(6) != "Button" && submitObjects.count(nItem) == 0) {
            // An element of the item's own id stands for data the page itself submits only when
            // the page's submit rows name it.
            if (nWeb > -1 && (nWeb != nItem || submittedElements.count(nWeb) > 0))
                it->items.emplace_back(nItem, nWeb);
        }
        if (rows.m_Item_Type == "Button Transfer Self" && transferButtons.count(nItem) > 0)
            it->button = nItem;
    }
    rows.Close();

    for (const FormTargets& f : forms) {
        if (f.button < 0)
            continue;
        const CString form = IntToText((int)f.form);
        const CString button = IntToText((int)f.button);

        CString address;
        CMatterSubMatterSet holder(pDatabase);
        holder.m_strFilter = "SubMatter_ID = " + form;
        holder.Open();
        if (!holder.IsEOF()) {
            auto owner = objects.find(holder.m_Matter_ID);
            if (owner != objects.end())
                address = owner->second.showName;
        }
        holder.Close();

        CString itemList, webList;
        bool bFirstItem = true, bFirstElement = true;
        for (const auto& [nItem, nWeb] : f.items) {
            if (objects.count(nItem) > 0) {
                itemList += (bFirstItem ? ":" : ";:") + IntToText((int)nItem);
                bFirstItem = false;
            }
            auto element = objects.find(nWeb);
            if (element != objects.end()) {
                webList += (bFirstElement ? "" : ";") + element->second.name;
                bFirstElement = false;
            }
        }

        CSubmitTargetsSet targets(pDatabase);
        targets.m_strFilter = "FormingMatterID = " + form + " AND SubMatterID = " + button;
        targets.Open();
        if (targets.IsEOF())
            targets.AddNew();
        else
            targets.Edit();
        targets.m_FormingMatterID = f.form;
        targets.m_SubMatterID = f.button;
        targets.m_FormType = "Web Form";
        targets.m_Send_Same_Data_List = itemList;
        targets.m_Target_Address = address;
        targets.m_Target_Type = "Web Page";
        targets.m_Target_Data_List = webList;
        targets.Update();
        targets.Close();
    }
}
