// The transfer button check: for each data name a target page needs, the data of the source form
// (or, failing that, any variable visible to the submitting item) whose name matches it best. When
// the names match badly the check finds the table the targets describe and gives the source form a
// hidden box for that table's key, then runs once more.

#include "model/ModelService.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/TextScan.h"
#include "formrules/ModelReadOnce.h"
#include "formrules/WebFormHelpers.h"

#include <vector>

namespace {

// One entry of the visible or the source list: the whole entry, the name before its ":" and the
// id part from the ":" on.
struct TransferCheckCandidate {
    CString whole;
    CString name;
    CString idPart;
    double weight = 1.0;
};

std::vector<TransferCheckCandidate> SplitCandidates(const CString& list)
{
    std::vector<TransferCheckCandidate> result;
    for (const CString& whole : SplitListEntries(list)) {
        TransferCheckCandidate c;
        c.whole = whole;
        const int colon = whole.Find(':');
        c.name = colon < 0 ? whole : whole.Left(colon);
        c.idPart = colon < 0 ? whole : whole.Mid(colon);
        result.push_back(c);
    }
    return result;
}

// How well the name fits the candidate: 100 when they are equal once lowered, trimmed and with
// blanks as "_", otherwise the likeness of the names scaled by the candidate's weight.
int ScoreName(const CString& name, const CString& candidate, double weight)
{
    if (NormalizeCompareName(name, TRUE) == NormalizeCompareName(candidate, TRUE))
        return 100;
    return (int)(NamesLookAlike(name, candidate) * weight);
}

struct TransferCounters {
    int matches = 0;
    double ratioSum = 0;
    int perfect = 0;
    int extra = 0;
};

// The best candidate for the name, or -1. A perfect match ends the search; with a single target,
// so does a better candidate of the name's length.
int FindBestCandidate(const CString& name, const std::vector<TransferCheckCandidate>& list, BOOL singleTarget,
                      TransferCounters& counters, int& bestScore)
{
    int best = -1;
    bestScore = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const int score = ScoreName(name, list[i].name, list[i].weight);
        if (name == list[i].name || score == 100) {
            best = (int)i;
            bestScore = 100;
            ++counters.perfect;
            break;
        }
        if (score > bestScore) {
            best = (int)i;
            bestScore = score;
            if (singleTarget && name.GetLength() == list[i].name.GetLength())
                break;
        }
    }
    return best;
}

BOOL AcceptCandidate(int best, int score, const CString& name, TransferCounters& counters)
{
    if (best < 0 || (score < 2 && score != name.GetLength()))
        return FALSE;
    ++counters.matches;
    // An empty name (a target that is only a bracket) adds nothing to the mean ratio.
    if (name.GetLength() > 0)
        counters.ratioSum += (double)score / name.GetLength();
    return TRUE;
}

// The id of the key data that the source form sends for the target table's key column, or -1.
long FindKeyData(const CString& keyName, const CString& keyType, const std::vector<TransferCheckCandidate>& source,
                 long sourceKeyId, const CString& sourceKeyType)
{
    int best = -1, bestScore = 0;
    BOOL strong = FALSE;
    for (size_t i = 0; i < source.size(); ++i) {
        const int score = ScoreName(keyName, source[i].name, source[i].weight);
        if (keyName == source[i].name || score == 100) {
            best = (int)i;
            strong = TRUE;
            break;
        }
        if (score > bestScore) {
            best = (int)i;
            bestScore = score;
            if (6 * score > 4 * (source[i].name.GetLength() + keyName.GetLength()))
                strong = TRUE;
        }
    }
    if (best < 0)
        return -1;
    long keyData = -1;
    CString id = source[best].idPart.Mid(1);
    long value;
    if (source[best].idPart.Left(1) == ":" && IsIdText(id) && TryTextToLong(id, value))
        keyData = value;
    if (!strong && sourceKeyId != -1 && keyType.Left(12) == sourceKeyType.Left(12))
        keyData = sourceKeyId;
    return keyData;
}

// Adds the hidden box for the key of the target table above the visible page of the form.
void AddHiddenKeyBox(long formId, long boxItem, long keyData)
{
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "1 = 0";
    set.Open();
    set.AddNew();
    set.m_FormingMatter_ID = formId;
    set.m_SubMatter_ID = boxItem;
    set.m_Web_SubMatter_ID = -1;
    set.m_Item_Type = "EditBox";
    set.m_Condition_Of_Hiding = "TRUE";
    set.m_Condition_Of_Unable = "FALSE";
    set.m_Equal_To_Data = keyData;
    set.m_X1 = 20;
    set.m_X2 = 120;
    set.m_Y1 = -600;
    set.m_Y2 = -631;
    set.m_RowCharNo = 26;
    set.m_Line_Number = 1;
    set.m_Align_Text = 0;
    set.m_Manually_Set_Filter = FALSE;
    set.m_Allow_Change_Value = TRUE;
    set.m_Allow_Empty_Value = TRUE;
    set.m_Run_A_Dialog_Form = -1;
    set.m_Form_PageNo = 0;
    set.m_ResetData.Empty();
    set.m_Styles.Empty();
    set.m_Same_Database_Data.Empty();
    set.m_Button_Attribute.Empty();
    set.m_Button_Attribute1.Empty();
    set.m_Button_Attribute2.Empty();
    set.m_Group_ID.Empty();
    set.m_Button_Used_By.Empty();
    set.m_Run_Process_Form_Dialog.Empty();
    set.m_Form_Special.Empty();
    set.m_Form_Color.Empty();
    set.m_Form_Picture.Empty();
    set.m_Item_Function.Empty();
    set.m_Form_Font.Empty();
    set.Update();
    set.Close();
}

BOOL FormHasItem(long formId, long itemId)
{
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId) + " AND SubMatter_ID = " + DecimalText(itemId);
    set.Open();
    const BOOL found = !set.IsEOF();
    set.Close();
    return found;
}

long FirstColumnOfTable(long tableId)
{
    CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = " + DecimalText(tableId);
    set.Open();
    const long column = set.IsEOF() ? -1 : set.m_SubMatter_ID;
    set.Close();
    return column;
}

} // namespace

void CModelService::CheckButtonTransfer(int mode, long formId, long itemId, CString targetList, CString& sendList,
                                        int nested)
{
    sendList.Empty();
    // The check writes form items and targets only (and the names of objects through their kept
    // rows), so the objects and members it keeps stay as the tables hold them.
    CModelReadOnceScope tables;

    long objectId = -1;
    CString dataType;
    std::vector<TransferCheckCandidate> visible = SplitCandidates(
        Collect_Variables_For_MatterData_Or_Process(objectId, itemId, -1, -1, dataType, FALSE, TRUE, 0, 0));

    std::vector<double> weights(TRANSFER_SOURCE_CAPACITY, 1.0);
    std::vector<long> ownerTables(TRANSFER_OWNER_TABLE_CAPACITY, -1);
    int ownerTableCount = 0, webItemCount = 0;
    long sourceKeyId = -1;
    CString sourceKeyType, sourceType;
    const CString sourceText =
        CollectTransferSourceItems(webItemCount, sourceKeyId, sourceKeyType, weights.data(), ownerTables.data(),
                                   ownerTableCount, objectId, itemId, -1, -1, sourceType, FALSE, FALSE);
    std::vector<TransferCheckCandidate> source = SplitCandidates(sourceText);
    for (size_t i = 0; i < source.size() && i < weights.size(); ++i)
        source[i].weight = weights[i];
    for (TransferCheckCandidate& v : visible) {
        for (const TransferCheckCandidate& s : source) {
            if (s.idPart == v.idPart) {
                v.weight = s.weight;
                break;
            }
        }
    }

    targetList.Trim();
    if (targetList.Left(1) == ";") {
        targetList = targetList.Mid(1);
        targetList.TrimLeft();
    }
    const BOOL singleTarget = targetList.Find(';') < 0;
    const std::vector<CString> targets = SplitTransferTargets(targetList);

    TransferCounters counters;
    for (const CString& target : targets) {
        BOOL bracketed = FALSE;
        const CString name = TransferTargetName(target, bracketed);

        int score = 0;
        if ((mode == 1 || bracketed) && !source.empty()) {
            const int best = FindBestCandidate(name, source, singleTarget, counters, score);
            if (AcceptCandidate(best, score, name, counters)) {
                AppendListEntry(sendList, source[best].whole);
                continue;
            }
        }
        const int best = FindBestCandidate(name, visible, singleTarget, counters, score);
        if (AcceptCandidate(best, score, name, counters)) {
            AppendListEntry(sendList, visible[best].whole);
            if ((sourceText + ";").Find(visible[best].idPart + ";") < 0)
                ++counters.extra;
            continue;
        }
        // An unmatched target keeps its place as an empty segment.
        if (sendList.IsEmpty())
            sendList = " ";
        else
            sendList += ";";
    }
    sendList.TrimLeft();

    if (targets.size() == 1 && webItemCount == 1) {
        // A page that takes one value from a form with one box gets the form's key.
        const TransferCheckCandidate* choice = nullptr;
        for (const KeptObjectRow& row : tables.Tables().Objects()) {
            if (!BeginsWith(row.dataType, "Database Key") && !BeginsWith(row.dataType, "Database Auto"))
                continue;
            const CString idPart = ":" + DecimalText(row.id);
            BOOL exact = FALSE;
            for (const TransferCheckCandidate& v : visible) {
                if (v.idPart == idPart) {
                    choice = &v;
                    exact = TRUE;
                    break;
                }
                if (!choice)
                    choice = &v;
                else if (v.whole.Find("id") >= 0 || v.whole.Find("ID") >= 0 || v.whole.Find("Id") >= 0)
                    choice = &v;
            }
            if (exact)
                break;
        }
        if (choice)
            sendList = choice->whole;
    }

    CString bare = sendList;
    bare.Remove(';');
    bare.TrimLeft();
    if (bare.IsEmpty())
        sendList.Empty();

    if (nested == 1)
        return;

    const int targetCount = (int)targets.size();
    const BOOL improve = targetCount > 1 && (counters.matches * 2.5 > counters.ratioSum ||
                                             (targetCount >= 4 && counters.perfect < 2));
    if (improve) {
        std::vector<CString> tableTargets = targets;
        long keyId = -1;
        CString keyName, keyType;
        const long tableId = FindTargetTable(targetCount, tableTargets.data(), keyId, keyName, keyType);
        long keyData = -1;
        if (keyId != -1 && !keyName.IsEmpty())
            keyData = FindKeyData(keyName, keyType, source, sourceKeyId, sourceKeyType);
        long boxItem = keyId;
        if (boxItem == -1 && tableId > 0)
            boxItem = FirstColumnOfTable(tableId);
        if (boxItem == -1 || FormHasItem(formId, boxItem))
            return;
        AddHiddenKeyBox(formId, boxItem, keyData);
        theApp.WriteLog("Caution! automatically add a new text box data (id=" + DecimalText(boxItem) + "on the form (id=" +
                        DecimalText(formId) + ")\nfor a 'Button Transfer' sending proper data to target.");
        const int nextMode = targetCount > 2 && counters.extra == 1 ? 1 : mode;
        CheckButtonTransfer(nextMode, formId, itemId, targetList, sendList, 1);
        return;
    }
    if (targetCount > 2 && counters.extra == 1)
        CheckButtonTransfer(1, formId, itemId, targetList, sendList, 1);
}

void CModelService::CheckAllTransferTargets()
{
    // The object and member tables are read once for all the targets.
    CModelReadOnceScope tables;
    // The send lists (and any hidden key boxes) are written in one transaction: one commit, and one
    // wait for the disk, for the check rather than one per target. What was written before a
    // failure is kept, as it was when each target was committed by itself.
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    const BOOL bTransaction = pDatabase && pDatabase->BeginTrans();
    try {
        CSubmitTargetsSet set(pDatabase);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            if (set.m_Target_Data_List.IsEmpty() || !set.m_Send_Same_Data_List.IsEmpty())
                continue;
            CString sendList;
            CheckButtonTransfer(0, set.m_FormingMatterID, set.m_SubMatterID, set.m_Target_Data_List, sendList, 0);
            set.Edit();
            set.m_Send_Same_Data_List = sendList;
            set.Update();
        }
        set.Close();
    } catch (...) {
        if (bTransaction)
            pDatabase->CommitTrans();
        throw;
    }
    if (bTransaction)
        pDatabase->CommitTrans();
}
