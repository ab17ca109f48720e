// The rule checks of a captured submit button: its kind is held against the data of its web form
// and of the form's database tables. A check may change the kind, gives the form's items their
// initial value (Equal_To_Data) and writes its advice to the error log.

#include "browser/WebCaptureSink.h"

#include "browser/CaptureText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/OneOf.h"
#include "common/DataTypeKinds.h"

#include <algorithm>
#include <vector>

using capture::Id;

namespace {

// The members of the table that are key Matter, in Matter row order.
std::vector<long> KeysOfTable(long tableId)
{
    CDatabase* pDb = theModelDatabase.m_pDatabase;
    std::vector<long> members, keys;
    {
        CMatterSubMatterSet set(pDb);
        set.m_strFilter = "Matter_ID = " + Id(tableId);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext())
            members.push_back(set.m_SubMatter_ID);
        set.Close();
    }
    CMatterSet set(pDb);
    set.Open(-1, 0, 0);
    for (; !set.IsEOF(); set.MoveNext())
        if (Contains(members, set.m_Matter_ID) && IsKeyDataType(set.m_Data_Type))
            keys.push_back(set.m_Matter_ID);
    set.Close();
    return keys;
}

BOOL IsBound(const CFormSubMatterSet& set)
{
    return set.m_Web_SubMatter_ID > -1 && set.m_Web_SubMatter_ID != set.m_SubMatter_ID;
}

}  // namespace

void CWebCaptureSink::CheckButtonRules(int nSlot, const CPageScanBox& box)
{
    CPageScan& scan = m_scan;
    CDatabase* pDb = theModelDatabase.m_pDatabase;
    CString& K = scan.strButtonSequence[0];
    const CString formId = scan.formSlots[nSlot].strFormId;
    const CString formFilter = "FormingMatter_ID = " + Id(scan.nFormObjectId);
    const CString buttonId = Id(box.nBoxItemId);

    // Check 1: a select button without a select rule.
    if ((K == "Button Select" || K == "Button Select Deleting") &&
        CheckFormRules(box.strBoxName, box.strBoxValue, K, scan.nFormObjectId).IsEmpty()) {
        std::vector<long> modelKeys;
        {
            CMatterSet set(pDb);
            set.Open(-1, 0, 0);
            for (; !set.IsEOF(); set.MoveNext())
                if (IsKeyDataType(set.m_Data_Type))
                    modelKeys.push_back(set.m_Matter_ID);
            set.Close();
        }
        CString F;
        BOOL bKeyItem = FALSE, bNoPlainItem = TRUE;
        {
            CFormSubMatterSet set(pDb);
            set.m_strFilter = formFilter;
            set.Open(-1, 0, 0);
            for (; !set.IsEOF(); set.MoveNext()) {
                if (set.m_Condition_Of_Hiding == "FALSE" && set.m_Web_SubMatter_ID == set.m_SubMatter_ID)
                    bNoPlainItem = FALSE;
                if (set.m_Item_Type == K)
                    F = set.m_Filter_Rule;
                if (Contains(modelKeys, set.m_SubMatter_ID)) {
                    bKeyItem = TRUE;
                    if (set.m_Equal_To_Data < 0) {
                        set.Edit();
                        set.m_Equal_To_Data = set.m_SubMatter_ID;
                        set.Update();
                    }
                }
            }
            set.Close();
        }
        BOOL bEnded = FALSE;
        if (!bKeyItem) {
            if (!bNoPlainItem) {
                theApp.WriteLog("Note. This this button   '" + K + "'  has no select rule.\n" +
                                "It is as a first operation in the web form (id=" + formId + ").\n");
                bEnded = TRUE;
            } else {
                CFormSubMatterSet set(pDb);
                set.m_strFilter = formFilter;
                set.Open(-1, 0, 0);
                for (; !set.IsEOF(); set.MoveNext())
                    if (IsBound(set)) {
                        set.Edit();
                        set.m_Equal_To_Data = set.m_SubMatter_ID;
                        set.Update();
                        break;
                    }
                set.Close();
            }
        }
        if (!bEnded && F.IsEmpty()) {
            const CString better = K == "Button Select" ? "Button Load" : "Button Delete Record";
            theApp.WriteLog(CString("Caution. This form has 'Equal_To_Data' or 'KeyWord'.\n") + "It is better using '" +
                            better + "' (id=" + buttonId + ") instead of '" + K + "' in the web form (id=" + formId +
                            ").\n");
            K = better;
            m_bKindAdjusted = TRUE;
            m_bSingleStepButton = FALSE;
        }
    }

    // Check 2: a save or load button and the keys of the form's tables.
    if ((K.Left(11) == "Button Save" || K == "Button Load") && !scan.nFormTableIds.empty()) {
        for (long t : scan.nFormTableIds) {
            const std::vector<long> keys = KeysOfTable(t);
            int B = 0;
            BOOL bKeyBound = FALSE;
            CFormSubMatterSet set(pDb);
            set.m_strFilter = formFilter;
            set.Open(-1, 0, 0);
            for (; !set.IsEOF(); set.MoveNext())
                if (IsBound(set)) {
                    ++B;
                    if (Contains(keys, set.m_SubMatter_ID))
                        bKeyBound = TRUE;
                }
            set.Close();
            const CString table = Id(t), form = Id(scan.nFormObjectId);
            if (!bKeyBound && K.Left(11) == "Button Save") {
                K = "Button Create";
                theApp.WriteLog("Note!, There are no Key Word of database table (id = " + table + " )\n" +
                                "for a 'Button Save' in the Web Form (id = " + form + " ).\n" + "So, this button '" +
                                box.strBoxName + "' (id=" + buttonId + ") must be changed to be 'Button Create'.\n");
                break;
            }
            if (bKeyBound && B < 2 && K.Left(11) == "Button Save")
                theApp.WriteLog("Note!, There is only database data 'A Key Word' of database table (id = " + table +
                                " )" + "in the Web Form (id = " + form + " ).\n" + "So, this button '" +
                                box.strBoxName + "' (id=" + buttonId + ") must be changed to be a'Button Load'.\n");
            else if (bKeyBound && B >= 2 && K.Left(11) == "Button Load")
                theApp.WriteLog("Note!, There are many database data in cluding 'A Key Word' of database table (id = " +
                                table + " )" + "in the Web Form (id = " + form + " ).\n" + "So, this button '" +
                                box.strBoxName + "' (id=" + buttonId + ") must be changed to be a'Button Save'.\n");
        }
    }

    // Check 3: a load or delete button needs an initial value.
    if ((K == "Button Load" || K == "Button Delete Record") && !scan.nFormTableIds.empty()) {
        for (long t : scan.nFormTableIds) {
            const std::vector<long> keys = KeysOfTable(t);
            BOOL bHasValue = FALSE;
            {
                CFormSubMatterSet set(pDb);
                set.m_strFilter = formFilter;
                set.Open(-1, 0, 0);
                for (; !set.IsEOF(); set.MoveNext())
                    if (set.m_Equal_To_Data > -1)
                        bHasValue = TRUE;
                set.Close();
            }
            if (!bHasValue) {
                CFormSubMatterSet set(pDb);
                set.m_strFilter = formFilter;
                set.Open(-1, 0, 0);
                for (; !set.IsEOF(); set.MoveNext())
                    if (Contains(keys, set.m_SubMatter_ID)) {
                        set.Edit();
                        set.m_Equal_To_Data = set.m_SubMatter_ID;
                        set.Update();
                        bHasValue = TRUE;
                    }
                set.Close();
            }
            if (!bHasValue) {
                theApp.WriteLog("Error! This '" + K + "' (id=" + buttonId + ") has no initial value (point to data) \n" +
                                "in the Web Form (id = " + Id(scan.nFormObjectId) + " ).\n");
                break;
            }
        }
    }
}
