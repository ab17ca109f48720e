// The report of a designed form's button rules: for every start button (one that is never
// hidden), the buttons that the values it gives to the form's return variables show and, during
// a dynamic button test, hide, as an indented tree four levels deep.

#include "formrules/FormStore.h"

#include "common/UserReport.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/NameTidy.h"
#include "formrules/ConditionTranslation.h"
#include "formrules/ItemReferences.h"
#include "model/MatterObject.h"
#include "model/ModelService.h"
#include "platform/ui/Cursor.h"

#include <vector>

namespace {

const int kIndentPerLevel = 32;
const int kLevelLimit = 4;

CString WithoutBrackets(CString text)
{
    text.Remove('(');
    text.Remove(')');
    return text;
}

// a and b name the same thing: equal, or one is the other in brackets.
BOOL SameTerm(const CString& a, const CString& b)
{
    return a == b || a == "(" + b + ")" || "(" + a + ")" == b;
}

CString FormRowFilter(const CString& formId)
{
    return "FormingMatter_ID = " + formId;
}

// The line prefix of a node: why the button is listed.
CString NodePrefix(CString fact, CString condition, int kind)
{
    fact.TrimRight();
    condition.TrimRight();
    if (fact.IsEmpty())
        return NativeLanguageMode ? "展示领头按钮  " : "SHOW START BUTTON  ";
    CString prefix = NativeLanguageMode ? "[按下上述按钮，会获得值 " + fact + " ]" : "[GOT VALUE " + fact + " ]";
    if (!condition.IsEmpty())
        prefix += NativeLanguageMode ? " [ 如果 !( " + condition + " ) ]" : " [ IF !( " + condition + "  ) ]";
    if (NativeLanguageMode)
        prefix += kind == 0 ? "  此值会展示按钮 " : "  此值会隐藏按钮 ";
    else
        prefix += kind == 0 ? "  SHOW BUTTON  " : "  HIDING BUTTON  ";
    return prefix;
}

// The ids of the return variables with the value the button gives each: 1 true, 0 false, -1
// undecided. A repeated id keeps its first place and takes the last value.
void FillValueTable(const CString& variables, const CString& values, std::vector<int>& ids, std::vector<int>& states)
{
    std::vector<CString> names, givens;
    SplitParallelLists(variables, values, names, givens);
    for (size_t i = 0; i < names.size(); ++i) {
        const int colon = names[i].Find(':');
        CString idText = colon < 0 ? names[i] : names[i].Mid(colon + 1);
        idText.Trim();
        long id = -1;
        if (!TryTextToLong(idText, id) || id < 0)
            continue; // no decimal id: no variable
        const int state = IsTrueText(givens[i]) ? 1 : IsFalseText(givens[i]) ? 0 : -1;
        size_t k = 0;
        while (k < ids.size() && ids[k] != id)
            ++k;
        if (k == ids.size()) {
            ids.push_back((int)id);
            states.push_back(state);
        } else {
            states[k] = state;
        }
    }
}

// Translates the hiding condition with the button's values known; FALSE when it cannot be read
// (the checker has shown its message).
BOOL EvaluateCondition(const CString& hiding, std::vector<int>& ids, std::vector<int>& states, CString& result)
{
    result = hiding;
    if (hiding == "FALSE" || hiding == "TRUE" || hiding == "!FALSE" || hiding == "!TRUE")
        return TRUE;
    CKnownTruthValues known;
    known.pnValueIds = ids.data();
    known.pnValues = states.data();
    known.nValueCount = (int)ids.size();
    int success = 1;
    result = ConditionTranslator().TranslateFormCondition(result, known, success);
    return success != 0;
}

} // namespace

void CFormStore::ShowButtonShowingRules(CFormingMatterDoc* pDoc, long selectedId, CString selectedHiding)
{
    (void)selectedId, (void)selectedHiding;
    SetCursor(WaitCursor);
    const long formId = FormIdOfDocument(pDoc);
    const CString formText = IntToText((int)formId);

    std::vector<long> startButtons;
    {
        CFormSubMatterSet rows(theModelDatabase.m_pDatabase);
        rows.m_strFilter = FormRowFilter(formText);
        rows.Open();
        for (; !rows.IsEOF(); rows.MoveNext())
            if (rows.m_Item_Type.Left(6) == "Button" &&
                (rows.m_Condition_Of_Hiding == "FALSE" || rows.m_Condition_Of_Hiding == "0"))
                startButtons.push_back(rows.m_SubMatter_ID);
        rows.Close();
    }
    CString report;
    for (long button : startButtons)
        report += BuildStartButtonRules(pDoc, formText, button);

    SetCursor(ArrowCursor);
    GenerationReporter().ShowHelpText(report, TRUE, (theApp.m_nWorkingPhase & 2) ? TRUE : FALSE);
    SetCursor(WaitCursor);
    DynamicButtonTestMode = 0;
}

CString CFormStore::BuildStartButtonRules(CFormingMatterDoc* pDoc, CString formId, long startButtonId)
{
    std::vector<CString> buttonIds, conditions;
    {
        CFormSubMatterSet rows(theModelDatabase.m_pDatabase);
        rows.m_strFilter = FormRowFilter(formId);
        rows.Open();
        for (; !rows.IsEOF(); rows.MoveNext()) {
            if (rows.m_Condition_Of_Hiding.IsEmpty() || rows.m_Item_Type.Left(6) != "Button")
                continue;
            buttonIds.push_back(IntToText((int)rows.m_SubMatter_ID));
            conditions.push_back(WithoutBlanks(rows.m_Condition_Of_Hiding));
        }
        rows.Close();
    }
    CString report;
    AppendButtonRuleTree(pDoc, formId, IntToText((int)startButtonId), buttonIds.data(), conditions.data(),
                         (int)buttonIds.size(), 0, kLevelLimit, report, "", "", 0);
    return report + "\r\n";
}

void CFormStore::AppendButtonRuleTree(CFormingMatterDoc* pDoc, CString formId, CString buttonId,
                                      const CString* buttonIds, const CString* hidingConditions, int rows, int level,
                                      int levelLimit, CString& report, CString fact, CString condition, int kind)
{
    CString variables, values;
    {
        CFormAndTransferSet row(theModelDatabase.m_pDatabase);
        row.m_strFilter = FormRowFilter(formId);
        row.Open();
        if (!row.IsEOF())
            variables = row.m_Dialog_Return_Variables;
        row.Close();
    }
    {
        CFormSubMatterSet row(theModelDatabase.m_pDatabase);
        row.m_strFilter = FormRowFilter(formId) + " AND SubMatter_ID = " + buttonId;
        row.Open();
        if (!row.IsEOF())
            values = row.m_Form_Special;
        row.Close();
    }
    std::vector<int> valueIds, valueStates;
    FillValueTable(variables, values, valueIds, valueStates);

    report += CString(' ', level * kIndentPerLevel) + NodePrefix(fact, condition, kind) +
              theModelService.GetTextWithNames(":" + buttonId, 0) + "\r\n";
    if (level + 1 >= levelLimit)
        return;

    std::vector<CString> facts;
    BuildBoolConditions(variables, values, facts);
    for (size_t f = 0; f < facts.size(); ++f) {
        const CString& F = facts[f];
        if (F.IsEmpty() || F.Find(':') < 0)
            continue;
        for (int r = 0; r < rows; ++r) {
            const CString& H = hidingConditions[r];
            if (H.IsEmpty())
                continue;
            const BOOL hNegated = H[0] == '!', fNegated = F[0] == '!';
            const CString R = H.Mid(1), S = F.Mid(1);
            auto child = [&](const CString& childCondition, int childKind) {
                AppendButtonRuleTree(pDoc, formId, buttonIds[r], buttonIds, hidingConditions, rows, level + 1,
                                     levelLimit, report, F, childCondition, childKind);
                report += "\r\n";
            };
            if ((hNegated && SameTerm(R, F)) || (fNegated && SameTerm(S, H))) {
                child("", 0);
                continue;
            }
            if (DynamicButtonTestMode != 0 &&
                ((!hNegated && !fNegated && SameTerm(H, F)) || (hNegated && fNegated && SameTerm(R, S)))) {
                child("", 1);
                continue;
            }
            if (level != 0)
                continue;
            const CString F1 = WithoutBrackets(F), H1 = WithoutBrackets(H);
            if (F1 == H1)
                continue;
            const BOOL related = F1[0] == '!' ? H1.Find(F1.Mid(1)) >= 0 && H1.Find(F1) < 0 : H1.Find("!" + F1) >= 0;
            if (!related)
                continue;
            CString result;
            if (!EvaluateCondition(H, valueIds, valueStates, result))
                return;
            if (result == "FALSE" && H != "FALSE")
                child(H, 0);
            else if (DynamicButtonTestMode != 0 && result == "TRUE")
                child(H, 1);
        }
    }
}
