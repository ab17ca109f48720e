#include "model/ModelService.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "common/TextScan.h"

#include <vector>

namespace {

// The most candidates one match considers: later items of a larger form are not proposed.
constexpr size_t kMaxCandidates = 500;

// Ten blanks stand for an entry that a column lacks.
const char kMissingEntry[] = "          ";

struct TransferLinesCandidate
{
    long id;
    CString name;
};

// Takes the text before the next ";" (consuming it), or all that is left.
CString TransferLinesTakeEntry(CString& column, BOOL& last)
{
    int semicolon = column.Find(';');
    last = semicolon < 0;
    CString entry = last ? column : column.Left(semicolon);
    column = last ? CString() : column.Mid(semicolon + 1);
    return entry;
}

// The entries of a ";" list: a closing ";" makes no empty entry, an empty entry between two stays.
std::vector<CString> SplitNames(CString names)
{
    std::vector<CString> entries;
    names.TrimLeft();
    while (!names.IsEmpty()) {
        BOOL last;
        entries.push_back(TransferLinesTakeEntry(names, last));
        names.TrimLeft();
    }
    return entries;
}

// The data items a form shows: neither decoration nor buttons.
BOOL TransferLinesIsDataItem(const CString& itemType)
{
    return itemType != "Label" && itemType != "Picture" && itemType != "GroupBox" && itemType.Left(6) != "Button";
}

// The return variables of a form, with their names brought up to date; empty without a row.
CString ReturnVariables(const std::vector<std::pair<long, CString>>& rows, long nFormId)
{
    for (const auto& row : rows) {
        if (row.first == nFormId)
            return theModelService.RefreshIdListNames(row.second);
    }
    return CString();
}

void RemoveTrailingSemicolon(CString& text)
{
    if (!text.IsEmpty() && text[text.GetLength() - 1] == ';')
        text = text.Left(text.GetLength() - 1);
}

} // namespace

namespace {

// The candidates of a match: the data items of a form (kind 0) or the members of an object
// (kind 1) in row order, at most kMaxCandidates, each with the name of its object row.
std::vector<TransferLinesCandidate> CollectCandidates(int nKind, long nId)
{
    std::vector<TransferLinesCandidate> candidates;
    const CString id = IntToText((int)nId);
    if (nKind == 0) {
        CFormSubMatterSet items(theModelDatabase.m_pDatabase);
        items.m_strFilter = "FormingMatter_ID = " + id;
        items.Open();
        for (; !items.IsEOF() && candidates.size() < kMaxCandidates; items.MoveNext()) {
            if (TransferLinesIsDataItem(items.m_Item_Type))
                candidates.push_back({items.m_SubMatter_ID, CString()});
        }
        items.Close();
    } else {
        CMatterSubMatterSet members(theModelDatabase.m_pDatabase);
        members.m_strFilter = "Matter_ID = " + id;
        members.Open();
        for (; !members.IsEOF() && candidates.size() < kMaxCandidates; members.MoveNext())
            candidates.push_back({members.m_SubMatter_ID, CString()});
        members.Close();
    }
    if (!candidates.empty()) {
        CMatterSet objects(theModelDatabase.m_pDatabase);
        objects.Open();
        for (; !objects.IsEOF(); objects.MoveNext()) {
            for (TransferLinesCandidate& c : candidates) {
                if (c.id == objects.m_Matter_ID)
                    c.name = objects.m_Name;
            }
        }
        objects.Close();
    }
    return candidates;
}

} // namespace

CString CModelService::ListTransferItems(int nKind, long nId)
{
    CString list;
    if (nId < 0)
        return list;
    for (const TransferLinesCandidate& c : CollectCandidates(nKind, nId)) {
        if (!list.IsEmpty())
            list += ";";
        list += c.name + ":" + IntToText((int)c.id);
    }
    return list;
}

void CModelService::MatchNamesToItems(int nKind, long nId, CString& matched, CString names)
{
    matched.Empty();
    if (nId < 0)
        return;
    const std::vector<TransferLinesCandidate> candidates = CollectCandidates(nKind, nId);

    for (CString entry : SplitNames(names)) {
        int colon = entry.Find(':');
        if (colon >= 0)
            entry = entry.Left(colon);
        const TransferLinesCandidate* best = nullptr;
        int bestScore = 0;
        // An exact name wins over what came before it, but a later item that looks more alike
        // still takes its place.
        for (const TransferLinesCandidate& c : candidates) {
            int score = NamesLookAlike(c.name, entry);
            if (c.name == entry || score > bestScore) {
                best = &c;
                bestScore = score;
            }
        }
        BOOL accepted = best && (bestScore > 2 || (bestScore == 2 && entry.GetLength() < 4) ||
                                 bestScore == entry.GetLength());
        if (accepted)
            matched += best->name + ":" + IntToText((int)best->id);
        matched += ";";
    }
}

CString CModelService::BuildTransferLines(long nOtherFormId, long nOwnFormId, int nMode, long nItemId,
                                          CString& receiveList, CString& sendList, const char* pKeepSendList)
{
    std::vector<std::pair<long, CString>> rows;
    CFormAndTransferSet transfers(theModelDatabase.m_pDatabase);
    transfers.Open();
    for (; !transfers.IsEOF(); transfers.MoveNext())
        rows.emplace_back(transfers.m_FormingMatter_ID, transfers.m_Dialog_Return_Variables);
    transfers.Close();
    const CString otherVariables = ReturnVariables(rows, nOtherFormId);
    const CString ownVariables = ReturnVariables(rows, nOwnFormId);

    CString itemType;
    CFormSubMatterSet item(theModelDatabase.m_pDatabase);
    item.m_strFilter = "FormingMatter_ID = " + IntToText((int)nOwnFormId) +
                       " AND SubMatter_ID = " + IntToText((int)nItemId);
    item.Open();
    if (!item.IsEOF())
        itemType = item.m_Item_Type;
    item.Close();

    const BOOL receive = nMode == 0;
    if (receive)
        MatchNamesToItems(0, nOtherFormId, receiveList, ownVariables);
    else if (!pKeepSendList)
        MatchNamesToItems(0, nOwnFormId, sendList, otherVariables);

    CString arrows, matched;
    if (receive) {
        arrows = ownVariables;
        RemoveTrailingSemicolon(arrows);
        arrows.Replace(";", "    <-- ;");
        if (!arrows.IsEmpty())
            arrows += "    <-- ; ";
        matched = receiveList;
    } else {
        if (itemType == "Directory Tree")
            arrows = ownVariables;
        else if (itemType == "Button Login")
            arrows = "User_Name;Password";
        else
            arrows = otherVariables;
        RemoveTrailingSemicolon(arrows);
        arrows.Replace(";", ";    --> ");
        if (!arrows.IsEmpty())
            arrows = "    -->  " + arrows;
        matched = sendList;
    }
    matched.Trim();
    if (!matched.IsEmpty())
        matched += ";";

    CString lines;
    int lineCount = 0;
    while (!arrows.IsEmpty()) {
        BOOL lastArrow;
        CString arrow = TransferLinesTakeEntry(arrows, lastArrow);
        matched.TrimLeft();
        CString entry = kMissingEntry;
        if (!matched.IsEmpty()) {
            BOOL lastMatched;
            entry = TransferLinesTakeEntry(matched, lastMatched);
        }
        if (receive)
            lines += arrow + entry + ";";
        else
            lines += entry + arrow + (lastArrow ? "" : ";");
        ++lineCount;
    }

    // The receive list keeps one entry per line.
    if (receive) {
        int pos = -1;
        for (int n = 0; n < lineCount && (pos = receiveList.Find(';', pos + 1)) >= 0; ++n) {
        }
        if (lineCount > 0 && pos >= 0)
            receiveList = receiveList.Left(pos);
    }
    RemoveTrailingSemicolon(lines);
    return lines;
}
