// The dynamic button test of the form designer: a pressed button gives values to the form's
// return variables, and the items' value states and shown and enabled flags follow them as in the
// running application.

#include "formrules/FormStore.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "common/NameTidy.h"
#include "formrules/FormSubMatterObject.h"
#include "formrules/ConditionTranslation.h"
#include "formrules/ItemReferences.h"
#include "model/ModelService.h"
#include "platform/core/ObList.h"

#include <vector>

namespace {

// The entry up to the next ";" (the whole rest without one); the rest loses its leading blanks.
CString DynamicButtonTestCutEntry(CString& list)
{
    const int semicolon = list.Find(';');
    CString entry = semicolon < 0 ? list : list.Left(semicolon);
    list = semicolon < 0 ? CString() : list.Mid(semicolon + 1);
    list.TrimLeft();
    entry.TrimLeft();
    return entry;
}

CString DynamicButtonTestAfterColon(const CString& text)
{
    const int colon = text.Find(':');
    return colon < 0 ? CString() : text.Mid(colon + 1);
}

struct ValuePair
{
    long target;
    CString value;
    ItemReferenceTexts refs;
};

constexpr size_t MaxValuePairs = 100;

} // namespace

void CFormStore::ApplyButtonHidingRules(long formId, long buttonId, CObList* pItems)
{
    if (DynamicButtonTestMode == 0)
        return;
    CString variables;
    {
        CFormAndTransferSet row(theModelDatabase.m_pDatabase);
        row.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
        row.Open();
        if (!row.IsEOF())
            variables = theModelService.RefreshIdListNames(row.m_Dialog_Return_Variables);
        row.Close();
    }
    CString sameData, special;
    {
        CFormSubMatterSet row(theModelDatabase.m_pDatabase);
        row.m_strFilter = "FormingMatter_ID = " + DecimalText(formId) + " AND SubMatter_ID = " + DecimalText(buttonId);
        row.Open();
        const BOOL found = !row.IsEOF();
        if (found) {
            sameData = row.m_Same_Database_Data;
            special = row.m_Form_Special;
        }
        row.Close();
        if (!found)
            return;
    }
    if (!sameData.IsEmpty())
        ApplyButtonValueList(variables, "-->", sameData, pItems);
    if (!special.IsEmpty())
        ApplyButtonValueList(variables, "<--", special, pItems);
}

void CFormStore::ApplyButtonValueList(CString variables, CString direction, CString values, CObList* pItems)
{
    const BOOL toVariables = direction == "-->";
    if ((!toVariables && direction != "<--") || pItems == nullptr)
        return;
    variables.Trim();
    values.Trim();
    if (variables.IsEmpty() || values.IsEmpty())
        return;

    // The pairs of return variable and value, each with its target item.
    std::vector<ValuePair> pairs;
    for (;;) {
        const BOOL valuesLeft = !values.IsEmpty();
        const CString variable = DynamicButtonTestCutEntry(variables);
        const CString value = DynamicButtonTestCutEntry(values);
        if (variable.IsEmpty() || (!valuesLeft && value.IsEmpty()))
            break;
        if (value.IsEmpty())
            continue;
        CString idText = DynamicButtonTestAfterColon(toVariables ? value : variable);
        idText.Trim();
        long target = 0;
        if (!IsIntegerText(idText) || !TryTextToLong(idText, target))
            return; // no settled target: this list changes nothing
        if (pairs.size() < MaxValuePairs)
            pairs.push_back({target, toVariables ? variable : value, MakeItemReferenceTexts(target)});
    }

    // Values.
    for (POSITION pos = pItems->GetHeadPosition(); pos;) {
        auto* item = static_cast<CFormSubMatterObject*>(pItems->GetNext(pos));
        const CString toggle = "!:" + DecimalText(item->SubMatter_ID);
        for (const ValuePair& pair : pairs) {
            if (pair.target != item->SubMatter_ID)
                continue;
            if (IsTrueText(pair.value))
                item->m_nValueState = 1;
            else if (IsFalseText(pair.value))
                item->m_nValueState = 0;
            else if (pair.value == toggle && item->m_nValueState != -1)
                item->m_nValueState = item->m_nValueState == 1 ? 0 : 1;
        }
    }

    // Conditions.
    for (POSITION pos = pItems->GetHeadPosition(); pos;) {
        auto* item = static_cast<CFormSubMatterObject*>(pItems->GetNext(pos));
        const CString hiding = WithoutBlanks(item->Condition_Of_Hiding);
        const CString unable = WithoutBlanks(item->Condition_Of_Unable);
        for (const ValuePair& pair : pairs) {
            const BOOL isTrue = IsTrueText(pair.value), isFalse = IsFalseText(pair.value);
            if (hiding == pair.refs.plain) {
                if (isTrue || isFalse)
                    item->m_bHiddenNow = isTrue ? 1 : 0;
            } else if (hiding == pair.refs.negated || hiding == pair.refs.bracket) {
                if (isTrue || isFalse)
                    item->m_bHiddenNow = isTrue ? 0 : 1;
            } else if (!pair.refs.plain.IsEmpty() && hiding.Find(pair.refs.plain) >= 0) {
                CString result = hiding;
                if (result != "FALSE" && result != "TRUE" && result != "!FALSE" && result != "!TRUE") {
                    CKnownTruthValues known;
                    known.pFormItems = pItems;
                    int success = 1;
                    ConditionTranslator().TranslateFormCondition(result, known, success);
                    if (!success)
                        return;
                }
                if (IsTrueText(result))
                    item->m_bHiddenNow = 1;
                else if (IsFalseText(result))
                    item->m_bHiddenNow = 0;
            }
            if (unable == pair.refs.plain) {
                if (isTrue || isFalse)
                    item->m_bUnableNow = isTrue ? 1 : 0;
            } else if (unable == pair.refs.negated || unable == pair.refs.bracket) {
                if (isTrue || isFalse)
                    item->m_bUnableNow = isTrue ? 0 : 1;
            }
        }
    }
}
