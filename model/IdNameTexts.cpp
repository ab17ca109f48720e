// Id-to-name texts of the model service: stored texts keep labels (an optional name, ":" and an
// element id) so that renaming an element breaks nothing; these members put the elements' current
// names back when a text is shown, edited or generated from, and drop them again.

#include "model/ModelService.h"

#include "common/LabelText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"

#include <algorithm>
#include <vector>

namespace {

// The working tables of the object and actor label splits hold at least this many labels.
const int kMatterLabelCapacity = 1000;
const int kActorLabelCapacity = 100;

BOOL IsDecimalDigit(TCHAR c)
{
    return c >= '0' && c <= '9';
}

// The name a form shows for an object: a label shows its Name, every other object its
// FormShow_Name.
CString FormDisplayName(const CString& name, const CString& formShowName, const CString& dataType)
{
    return dataType.Left(5) == "Label" ? name : formShowName;
}

// Opens the set on the row whose key column holds the id; TRUE when the row exists. The caller
// reads the members and closes the set, so that one set serves a whole text of labels.
BOOL OpenKeyedRow(CRecordset& set, LPCTSTR keyColumn, long id)
{
    set.m_strFilter = CString(keyColumn) + " = " + DecimalText(id);
    set.Open();
    if (set.IsEOF()) {
        set.Close();
        return FALSE;
    }
    return TRUE;
}

// Splits a text into its literal texts and labels and rebuilds it: the label of an element that
// the lookup finds becomes the literal before it, the element's name and, with bWithIds, ":" and
// the id in decimal; the label of a missing element is dropped with the literal before it. The
// text after the last label closes the result.
//
// Every label takes a colon and at least one digit, so a table of half the text's length holds
// every label of it: the tables grow to that, and no text has labels left unexpanded.
template <class TLookup>
CString RebuildLabels(const CString& text, int nCapacity, BOOL bWithIds, TLookup lookup)
{
    const int size = std::max(nCapacity, text.GetLength() / 2 + 2);
    std::vector<CString> literals(size), names(size);
    std::vector<long> ids(size);
    int scratch = 0, count = 0;
    SplitLabelList(scratch, text, literals.data(), names.data(), ids.data(), count, size);
    CString result, name;
    for (int i = 0; i < count; ++i) {
        if (!lookup(ids[i], name))
            continue;
        result += literals[i] + name;
        if (bWithIds)
            result += ":" + DecimalText(ids[i]);
    }
    return result + literals[count];
}

// Rebuilds the actor labels of a text with the name that pickName takes from the ACTOR row.
template <class TPick>
CString RebuildActorLabels(const CString& text, int nCapacity, BOOL bWithIds, TPick pickName)
{
    CActorSet set(theModelDatabase.m_pDatabase);
    return RebuildLabels(text, nCapacity, bWithIds, [&](long id, CString& name) {
        if (!OpenKeyedRow(set, "Actor_ID", id))
            return FALSE;
        name = pickName(set);
        set.Close();
        return TRUE;
    });
}

} // namespace

CString CModelService::ExpandMatterIds(BOOL bProgrammingNames, CString text, int mode)
{
    CMatterSet set(theModelDatabase.m_pDatabase);
    return RebuildLabels(text, kMatterLabelCapacity, TRUE, [&](long id, CString& name) {
        if (!OpenKeyedRow(set, "Matter_ID", id))
            return FALSE;
        if (mode == 1)
            name = FormDisplayName(set.m_Name, set.m_FormShow_Name, set.m_Data_Type);
        else
            name = bProgrammingNames ? set.m_Programming_Object_Name : set.m_Name;
        set.Close();
        return TRUE;
    });
}

void CModelService::ConvertIdsToNames(CString& text, int mode)
{
    text = ExpandMatterIds(FALSE, text, mode);
}

void CModelService::ConvertIdsToProgrammingNames(CString& text, int mode)
{
    text = ExpandMatterIds(TRUE, text, mode);
}

CString CModelService::GetTextWithNames(CString text, int mode)
{
    return ExpandMatterIds(FALSE, text, mode);
}

CString CModelService::GetTextWithProgrammingNames(CString text, int mode)
{
    return ExpandMatterIds(TRUE, text, mode);
}

CString CModelService::ExpandActorIds(int mode, CString text)
{
    return RebuildActorLabels(text, kActorLabelCapacity, TRUE, [mode](const CActorSet& actor) {
        if (mode == 1)
            return actor.m_Programming_Actor_Name;
        return mode == 2 ? actor.m_ActorShow_Name : actor.m_Name;
    });
}

CString CModelService::ExpandActorIdsToNames(CString text)
{
    return RebuildActorLabels(text, kMatterLabelCapacity, FALSE, [](const CActorSet& actor) { return actor.m_Name; });
}

CString CModelService::RefreshIdListNames(CString list)
{
    struct Entry
    {
        CString text;
        BOOL hasId = FALSE;
        long id = -1;
        CString idText;
        BOOL matched = FALSE;
        CString displayName;
    };
    std::vector<Entry> entries;
    // A closing ";" makes no empty entry; an empty entry between two ";" stays.
    list.TrimLeft();
    for (int semicolon; (semicolon = list.Find(';')) >= 0;) {
        entries.emplace_back().text = list.Left(semicolon);
        list = list.Mid(semicolon + 1);
        list.TrimLeft();
    }
    if (!list.IsEmpty())
        entries.emplace_back().text = list;

    for (Entry& entry : entries) {
        int colon = entry.text.Find(':');
        if (colon < 0)
            continue;
        // A lone sign or any other text that is no decimal id leaves the entry as it stands.
        entry.idText = entry.text.Mid(colon + 1);
        if (!IsIdText(entry.idText))
            continue;
        entry.hasId = TRUE;
        entry.id = TextToLong(entry.idText);
    }

    // One pass over the objects serves the whole list.
    const long wanted = (long)std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.hasId; });
    long matches = 0;
    if (wanted > 0) {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.Open();
        for (; !set.IsEOF() && matches < wanted; set.MoveNext())
            for (Entry& entry : entries)
                if (entry.hasId && !entry.matched && entry.id == set.m_Matter_ID) {
                    entry.matched = TRUE;
                    entry.displayName = FormDisplayName(set.m_Name, set.m_FormShow_Name, set.m_Data_Type);
                    ++matches;
                }
        set.Close();
    }

    CString result;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0)
            result += ";";
        const Entry& entry = entries[i];
        result += entry.hasId ? entry.displayName + ":" + entry.idText : entry.text;
    }
    return result;
}

CString CModelService::KeepColonParts(CString list)
{
    list.TrimLeft();
    CString result;
    for (;;) {
        int colon = list.Find(':');
        int semicolon = list.Find(';');
        if (colon < 0) {
            result += list;
            return result;
        }
        if (colon == 0) {
            if (semicolon < 0) {
                result += list;
                return result;
            }
            result += list.Left(semicolon + 1);
            list = list.Mid(semicolon + 1);
            continue;
        }
        // Entries without a colon before this one leave one ";" in all.
        if (semicolon >= 0 && semicolon < colon)
            result += ";";
        list = list.Mid(colon);
    }
}

void CModelService::RefreshProcessNames(CString& text)
{
    CString work = text;
    CProcessSet set(theModelDatabase.m_pDatabase);
    for (int pos = 0, mark; (mark = work.Find("::", pos)) >= 0; pos = mark + 2) {
        CString before = work.Left(mark);
        CString after = work.Mid(mark + 2);
        after.TrimLeft();
        int idStart = mark;
        while (idStart > 0 && IsDecimalDigit(work[idStart - 1]))
            --idStart;
        CString id = work.Mid(idStart, mark - idStart);
        int end = after.FindOneOf(";(\n");
        CString name = end < 0 ? after : after.Left(end);
        CString rest = end < 0 ? CString() : after.Mid(end);
        // A run of digits too long for an id names no process.
        if (!id.IsEmpty() && IsIdText(id) && OpenKeyedRow(set, "Process_ID", TextToLong(id))) {
            name = set.m_Programming_Name;
            set.Close();
        }
        work = before + "::" + name + rest;
    }
    text = work;
}
