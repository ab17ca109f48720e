// The form-level work of the page scan after a form slot's boxes: initial values of the web
// form's data items and the user-name and password fields of its login buttons.

#include "browser/WebCaptureSink.h"

#include "browser/CaptureText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextScan.h"
#include "common/OneOf.h"
#include "common/DataTypeKinds.h"
#include "model/ModelService.h"

#include <algorithm>
#include <vector>

using capture::Id;
using capture::IsSubmitKind;

namespace {

BOOL FormChecksIsDataItem(const CFormSubMatterSet& set)
{
    return set.m_Web_SubMatter_ID > 0 && set.m_SubMatter_ID != set.m_Web_SubMatter_ID &&
           set.m_Item_Type.Left(7) == "EditBox" && set.m_Filter_Rule.IsEmpty();
}

}  // namespace

void CWebCaptureSink::CheckFormLevel(int nSlot)
{
    CPageScan& scan = m_scan;
    if (m_nCaptureState != 0 || scan.nFormObjectId <= 0)
        return;
    CDatabase* pDb = theModelDatabase.m_pDatabase;
    const CPageScanSlot& slot = scan.formSlots[nSlot];
    const CString formFilter = "FormingMatter_ID = " + Id(scan.nFormObjectId);

    // 1. The single database box.
    int databaseBoxes = 0;
    const CPageScanBox* pSingle = nullptr;
    for (const CPageScanBox& box : slot.boxes)
        if (!IsSubmitKind(box.strBoxType) && box.nBoxTableId > -1) {
            ++databaseBoxes;
            pSingle = &box;
        }
    if (databaseBoxes != 1)
        pSingle = nullptr;
    if (pSingle)
        theApp.WriteLog("Note. the web form (id=" + slot.strFormId + ")  only has one database item (name=" +
                        pSingle->strBoxName + ").\n" + "So, it will point to itself as its initial value.\n");

    // 2. Login items, candidates and the model's keys. The candidates serve the login fields
    // alone: a form without a login button looks for its login rows only (the column compares
    // without case, the rows are checked exactly) instead of reading every row it has.
    std::vector<long> logins, candidates, keys;
    BOOL bLoginRow = FALSE;
    {
        CFormSubMatterSet set(pDb);
        set.m_strFilter = formFilter + " AND Item_Type = 'Button Login'";
        set.Open(-1, 0, 0);
        for (; !set.IsEOF() && !bLoginRow; set.MoveNext())
            bLoginRow = set.m_Item_Type == "Button Login";
        set.Close();
    }
    if (bLoginRow) {
        CFormSubMatterSet set(pDb);
        set.m_strFilter = formFilter;
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            if (set.m_Item_Type == "Button Login")
                logins.push_back(set.m_SubMatter_ID);
            if ((set.m_Web_SubMatter_ID > 0 && set.m_SubMatter_ID != set.m_Web_SubMatter_ID) ||
                set.m_Item_Type.Left(6) == "Button")
                candidates.push_back(set.m_SubMatter_ID);
        }
        set.Close();
    }
    const long singleItem = pSingle ? pSingle->nBoxItemId : -1;
    const BOOL bKeyWay = slot.bFormKeyBox == 1 || (pSingle && singleItem > -1);
    const BOOL bAllWay = !bKeyWay && m_bNoPlainInputSeen && m_bKindAdjusted;
    // The keys only matter for initial values by key: a form without them reads no model rows.
    if (bKeyWay) {
        CMatterSet matter(pDb);
        matter.Open(-1, 0, 0);
        for (; !matter.IsEOF(); matter.MoveNext())
            if (IsKeyDataType(matter.m_Data_Type))
                keys.push_back(matter.m_Matter_ID);
        matter.Close();
    }

    // 3. Initial values.
    if (bKeyWay || bAllWay) {
        CFormSubMatterSet set(pDb);
        set.m_strFilter = formFilter;
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext())
            if (FormChecksIsDataItem(set) && (bAllWay || Contains(keys, set.m_SubMatter_ID) || set.m_SubMatter_ID == singleItem)) {
                set.Edit();
                set.m_Equal_To_Data = set.m_SubMatter_ID;
                set.Update();
            }
        set.Close();
    }

    // 4. The login fields.
    if (logins.empty() || candidates.empty())
        return;
    const size_t n = candidates.size();
    std::vector<CString> names(n);
    std::vector<long> tables(n, -1);
    {
        CMatterSet matter(pDb);
        matter.Open(-1, 0, 0);
        for (; !matter.IsEOF(); matter.MoveNext())
            for (size_t c = 0; c < n; ++c)
                if (candidates[c] == matter.m_Matter_ID) {
                    names[c] = matter.m_Name;
                    break;
                }
        matter.Close();
        CMatterSubMatterSet links(pDb);
        links.Open(-1, 0, 0);
        for (; !links.IsEOF(); links.MoveNext())
            for (size_t c = 0; c < n; ++c)
                if (candidates[c] == links.m_SubMatter_ID)
                    tables[c] = links.m_Matter_ID;
        links.Close();
    }
    std::vector<std::pair<long, long>> userChoices;  // candidate, its table
    int best = 0;
    for (size_t c = 0; c < n; ++c) {
        const int score = NamesLookAlike("User_Name", names[c]);
        if (names[c] == "User_Name" || score > best) {
            best = score;
            if (score >= 2)
                userChoices.emplace_back(candidates[c], tables[c]);
        }
    }
    long U = -1, P = -1, T = -1, remembered = -1;
    best = 0;
    for (size_t c = 0; c < n; ++c) {
        const auto choice = std::find_if(userChoices.begin(), userChoices.end(),
                                         [&](const std::pair<long, long>& u) { return u.second == tables[c]; });
        if (choice == userChoices.end())
            continue;
        const int score = NamesLookAlike("Password", names[c]);
        if (names[c] == "Password" || score > best) {
            best = score;
            remembered = candidates[c];
            U = choice->first;
            T = choice->second;
        }
    }
    if (remembered > -1 && best >= 2)
        P = remembered;
    {
        long tableIds[FIND_PASSWORD_TABLE_CAPACITY], passwordIds[FIND_PASSWORD_TABLE_CAPACITY],
            userIds[FIND_PASSWORD_TABLE_CAPACITY];
        CString userNames[FIND_PASSWORD_TABLE_CAPACITY];
        int count = 0;
        theModelService.FindPasswordTable(tableIds, passwordIds, userNames, userIds, count);
        if (count == 1) {
            U = userIds[0];
            P = passwordIds[0];
            T = tableIds[0];
        }
    }
    for (long L : logins) {
        CFormSubMatterSet set(pDb);
        set.m_strFilter = formFilter + "\tAND SubMatter_ID = " + Id(L);
        set.Open(-1, 0, 0);
        if (!set.IsEOF()) {
            set.Edit();
            set.m_Run_A_Dialog_Form = T;
            set.m_Same_Database_Data = U > 0 ? ":" + Id(U) : CString();
            if (P > 0)
                set.m_Same_Database_Data += ";:" + Id(P);
            set.Update();
        }
        set.Close();
    }
}
