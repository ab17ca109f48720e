// Value lists of buttons that run parallel to a form's return variables: completing a move
// button's list with the form's list items, and picking values by their keys.

#include "formrules/FormStore.h"

#include "common/LabelText.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "common/OneOf.h"
#include "common/DataTypeKinds.h"
#include "model/GenMatterRecord.h"
#include "platform/core/ObList.h"

#include <algorithm>
#include <vector>

namespace {

// Cuts the next entry, up to and without its ";", from the front of the list; a list without
// ";" is one entry and becomes empty.
CString ButtonValueListsCutEntry(CString& list)
{
    return TakeListItem(list, ";");
}

// Cuts the next entry together with its ";".
CString CutEntryWithSeparator(CString& list)
{
    const int semicolon = list.Find(';');
    CString entry = semicolon < 0 ? list : list.Left(semicolon + 1);
    list = semicolon < 0 ? CString() : list.Mid(semicolon + 1);
    return entry;
}

void EndWithSemicolon(CString& list)
{
    if (!list.IsEmpty() && list.Right(1) != ";")
        list += ";";
}

} // namespace

void CFormStore::CollectListItemsOfForm(long formId, CString& values, CObList* formRecords)
{
    EndWithSemicolon(values);

    CString returns;
    if (formRecords)
        for (POSITION pos = formRecords->GetHeadPosition(); pos;) {
            auto* record = static_cast<CGenMatterRecord*>(formRecords->GetNext(pos));
            if (record->m_nNumber1 == formId) {
                returns = record->m_strText1;
                break;
            }
        }
    StripLabelNamesInPlace(0, returns);
    EndWithSemicolon(returns);

    // The ids of the return variables that have an entry of the values list.
    std::vector<CString> ids;
    {
        CString restReturns = returns, restValues = values;
        while (!restReturns.IsEmpty() && !restValues.IsEmpty()) {
            const CString entry = ButtonValueListsCutEntry(restReturns);
            ButtonValueListsCutEntry(restValues);
            restReturns.TrimLeft();
            restValues.TrimLeft();
            const int colon = entry.Find(':');
            if (colon >= 0)
                ids.push_back(entry.Mid(colon + 1));
        }
    }

    // The item groups those variables belong to on the form.
    std::vector<CString> groups;
    if (!ids.empty()) {
        CFormSubMatterSet rows(theModelDatabase.m_pDatabase);
        rows.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
        rows.Open();
        for (; !rows.IsEOF(); rows.MoveNext())
            if (!rows.m_Group_ID.IsEmpty() && Contains(ids, DecimalText(rows.m_SubMatter_ID)) &&
                !Contains(groups, rows.m_Group_ID))
                groups.push_back(rows.m_Group_ID);
        rows.Close();
    }

    returns.Remove(' ');
    values.Remove(' ');
    CString result;
    while (!returns.IsEmpty()) {
        const CString entry = ButtonValueListsCutEntry(returns);
        const CString value = ButtonValueListsCutEntry(values);
        if (!value.IsEmpty()) {
            result += value + ";";
            continue;
        }
        const int colon = entry.Find(':');
        CString id = colon >= 0 ? entry.Mid(colon + 1) : entry;
        BOOL isGroupListItem = FALSE;
        // Only a decimal id goes into the filter; any other text names no item.
        if (!groups.empty() && IsIdText(id)) {
            CFormSubMatterSet row(theModelDatabase.m_pDatabase);
            row.m_strFilter = "FormingMatter_ID = " + DecimalText(formId) + " AND SubMatter_ID = " + id;
            row.Open();
            isGroupListItem = !row.IsEOF() && IsListItemKind(row.m_Item_Type) && Contains(groups, row.m_Group_ID);
            row.Close();
        }
        result += isGroupListItem ? ":" + id + ";" : CString(";");
    }

    result.TrimRight();
    while (result.Right(1) == ";") {
        result = result.Left(result.GetLength() - 1);
        result.TrimRight();
    }
    values = result;
}

void CFormStore::SelectListValuesByKeys(CString values, CString keys, CString wanted, CString& result)
{
    result.Empty();
    values += ";";
    keys += ";";
    wanted += ";";
    while (!wanted.IsEmpty()) {
        const CString entry = CutEntryWithSeparator(wanted);
        const int colon = entry.Find(':');
        CString answer = ";";
        if (colon >= 0) {
            // Keys are compared from the ":" on, their ";" included, so ":1;" never matches ":12;".
            const CString key = entry.Mid(colon);
            CString restValues = values, restKeys = keys;
            while (!restValues.IsEmpty() && !restKeys.IsEmpty()) {
                const CString value = CutEntryWithSeparator(restValues);
                const CString keyEntry = CutEntryWithSeparator(restKeys);
                const int keyColon = keyEntry.Find(':');
                if (keyColon >= 0 && keyEntry.Mid(keyColon) == key) {
                    answer = value;
                    break;
                }
            }
        }
        result += answer;
    }
    if (result.Right(1) == ";")
        result = result.Left(result.GetLength() - 1);
    TrimEmptyTailItems(result);
}
