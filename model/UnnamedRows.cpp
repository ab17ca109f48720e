// Object rows that were inserted but never named, and the search condition of a web form.

#include "model/ModelService.h"

#include "common/ModelReadScope.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "common/UserReport.h"
#include "model/ModelObject.h"
#include "model/ModelRows.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <cstring>
#include <vector>

void CModelService::DeleteMatterIfUnnamed(long nMatterID)
{
    if (nMatterID < 0)
        return;
    // A page scan makes many members of one owner, and checks the owner at each: a row found
    // named stays named for the scan.
    CModelReadScope* pScope = CModelReadScope::Active();
    if (pScope != nullptr && pScope->IsKnownNamed(nMatterID))
        return;
    CString id = CModelObject::KeyText(nMatterID);
    BOOL bDeleted = FALSE;
    BOOL bWritten = CModelObject::WriteInTransaction([&] {
        ForEachModelRow<CMatterSet>("Matter_ID = " + id, [&](CMatterSet& set) {
            if (set.m_Name.IsEmpty()) {
                set.Delete();
                bDeleted = TRUE;
            } else if (pScope != nullptr) {
                pScope->NoteNamed(nMatterID);
            }
            return false;
        });
        if (bDeleted) {
            DeleteRowsWhere<CMatterSubMatterSet>("Matter_ID = " + id + " OR SubMatter_ID = " + id);
            if (pScope != nullptr)
                pScope->ForgetPairsOf(nMatterID);
        }
    });
    if (bWritten && bDeleted)
        TellUser("A redundant 'MatterSet' record without name.", MB_OK);
}

namespace {

// An item of a web form that a search field may be paired with.
struct UnnamedRowsCandidate
{
    long id = -1;
    BOOL bDatabase = TRUE;
    CString name;
    CString lowerName;
    CString dataType;
};

// A field whose name begins with a search word, and the rest of its name after the word.
struct SearchField
{
    long id = -1;
    CString name;
    CString dataType;
    CString rest;
};

struct SearchWord
{
    LPCTSTR word;
    BOOL bDeleting;
};

const SearchWord kSearchWords[] = {
    {"selecting", FALSE}, {"searching", FALSE}, {"search", FALSE}, {"select", FALSE},
    {"find", FALSE},      {"seek", FALSE},      {"delete", TRUE},  {"deleting", TRUE},
};

BOOL IsCandidate(const std::vector<UnnamedRowsCandidate>& candidates, long id)
{
    return std::any_of(candidates.begin(), candidates.end(), [id](const UnnamedRowsCandidate& c) { return c.id == id; });
}

} // namespace

CString CModelService::BuildSubmitCondition(long nFormID, BOOL bDeletingAllowed)
{
    // The tables of candidates, fields and owners grow with the form: a large form is never cut
    // short nor written past an end.
    std::vector<UnnamedRowsCandidate> candidates;
    std::vector<SearchField> fields;
    std::vector<long> owners;
    try {
        ForEachModelRow<CFormSubMatterSet>("FormingMatter_ID = " + CModelObject::KeyText(nFormID),
                                           [&](CFormSubMatterSet& set) {
                                               CString kind = set.m_Item_Type.Left(6);
                                               if (kind == "Button" || kind == "Submit")
                                                   return true;
                                               UnnamedRowsCandidate c;
                                               c.id = set.m_SubMatter_ID;
                                               c.bDatabase = !(set.m_Database_TableID < 0 &&
                                                               set.m_SubMatter_ID == set.m_Web_SubMatter_ID);
                                               candidates.push_back(c);
                                               return true;
                                           });
        ForEachModelRow<CMatterSubMatterSet>("", [&](CMatterSubMatterSet& set) {
            long member = set.m_SubMatter_ID;
            BOOL bDatabaseItem = std::any_of(candidates.begin(), candidates.end(),
                                             [member](const UnnamedRowsCandidate& c) { return c.id == member && c.bDatabase; });
            if (bDatabaseItem && std::find(owners.begin(), owners.end(), (long)set.m_Matter_ID) == owners.end())
                owners.push_back(set.m_Matter_ID);
            return true;
        });
        for (long owner : owners) {
            ForEachModelRow<CMatterSubMatterSet>("Matter_ID = " + CModelObject::KeyText(owner),
                                                 [&](CMatterSubMatterSet& set) {
                                                     if (!IsCandidate(candidates, set.m_SubMatter_ID)) {
                                                         UnnamedRowsCandidate c;
                                                         c.id = set.m_SubMatter_ID;
                                                         candidates.push_back(c);
                                                     }
                                                     return true;
                                                 });
        }
        ForEachModelRow<CMatterSet>("", [&](CMatterSet& set) {
            if (set.m_Data_Type == "Submit" || !IsCandidate(candidates, set.m_Matter_ID))
                return true;
            CString lower = set.m_Name;
            lower.MakeLower();
            for (UnnamedRowsCandidate& c : candidates) {
                if (c.id != set.m_Matter_ID)
                    continue;
                c.name = set.m_Name;
                c.lowerName = lower;
                c.dataType = set.m_Data_Type;
            }
            for (const SearchWord& word : kSearchWords) {
                if (word.bDeleting && !bDeletingAllowed)
                    continue;
                int length = (int)strlen(word.word);
                if (lower.Left(length) != word.word)
                    continue;
                SearchField field;
                field.id = set.m_Matter_ID;
                field.name = set.m_Name;
                field.dataType = set.m_Data_Type;
                field.rest = lower.Mid(length);
                fields.push_back(field);
                break;
            }
            return true;
        });
    } catch (CDBException* e) {
        // A form whose rows cannot be read has no search pair.
        e->Delete();
        return "";
    }

    // Whether a term should convert the item's value to the field's class is not decided: the
    // generated comparison takes both values as they are.
    CString condition;
    for (SearchField& field : fields) {
        CString rest = field.rest;
        rest.Trim();
        while (rest.GetLength() > 1 && (rest[0] == '_' || rest[0] == '-'))
            rest = rest.Mid(1);
        if (rest.IsEmpty() || field.name.IsEmpty())
            continue;
        const UnnamedRowsCandidate* pMatch = nullptr;
        for (const UnnamedRowsCandidate& c : candidates) {
            if (c.id == field.id || c.lowerName.GetLength() < rest.GetLength())
                continue;
            if (c.lowerName.Right(rest.GetLength()) != rest)
                continue;
            if (pMatch == nullptr || c.name.GetLength() < pMatch->name.GetLength())
                pMatch = &c;
        }
        if (pMatch == nullptr)
            continue;
        if (!condition.IsEmpty())
            condition += " || ";
        condition += field.name + ":" + CModelObject::KeyText(field.id) + " == " + pMatch->name + ":" +
                     CModelObject::KeyText(pMatch->id);
    }
    return condition;
}
