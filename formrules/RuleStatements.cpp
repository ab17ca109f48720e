// Rule statements of form items: the rule text kept in Run_Process_Form_Dialog, read into the four
// lists the item dialog edits (conditions, actions, form waiting, form operation) and written back,
// with the generated code of its statements.

#include "formrules/FormStore.h"

#include "common/BracketScan.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "formrules/ConditionTranslation.h"
#include "model/ModelService.h"

void CFormStore::SplitIfStatement(const CString& ruleText, CString& conditions, CString& actions,
                                  CString& formWaiting, CString& formOperation)
{
    conditions.Empty();
    actions.Empty();
    formWaiting.Empty();
    formOperation.Empty();
    CString text = ruleText;
    text.TrimLeft();
    while (!text.IsEmpty()) {
        CString condition, action, waiting, operation;
        BOOL good = TRUE;

        if (text.GetLength() > 2 && text.Left(2) == "if") {
            text = text.Mid(2);
            text.TrimLeft();
            if (text.GetLength() > 1 && text[0] == '(') {
                text = text.Mid(1);
                text.TrimLeft();
            } else {
                good = FALSE;
            }
            // The condition ends at its closing bracket, which must come before the statement's
            // end; a "\&" met first ends the search, and the statement is bad.
            int closeStop = 1, endStop = 1;
            const int close = FindOutsideBrackets(text, THREE_PAIR_BRACKETS, ")", 0, &closeStop);
            const int end = FindOutsideBrackets(text, THREE_PAIR_BRACKETS, ";", 0, &endStop);
            if (close >= 0 && closeStop == 1 && (end < 0 || close < end)) {
                condition = text.Left(close);
                condition.TrimRight();
                text = text.Mid(close + 1);
                text.TrimLeft();
            } else {
                good = FALSE;
            }
        }

        if (text.GetLength() > 2 && text.Left(2) == "..") {
            waiting = "Yes";
            text = text.Mid(2);
        } else if (text.GetLength() > 1 && text[0] == '.') {
            operation = "Yes";
            text = text.Mid(1);
        }
        text.TrimLeft();

        // Statements end at ";" or "\&"; only a text with neither is split at line feeds.
        int stop = 1;
        int end = FindOutsideBrackets(text, THREE_PAIR_BRACKETS, ";", 0, &stop);
        if (end < 0) {
            stop = 1;
            end = text.Find('\n');
        }
        if (end < 0) {
            action = text;
            text.Empty();
        } else {
            action = text.Left(end);
            text = text.Mid(end + stop);
        }
        action.TrimRight();
        text.TrimLeft();

        if (!action.IsEmpty() && good) {
            conditions += condition + ";";
            actions += action + ";";
            formWaiting += waiting + ";";
            formOperation += operation + ";";
        }
    }
    theModelService.ConvertIdsToNames(conditions, 1);
    theModelService.ConvertIdsToNames(actions, 1);
}

namespace {

// Cuts the next entry from the front of a list: it ends at the first "\&" of the list or, when
// the list holds none, at the first ";"; without either the whole list is the entry.
CString CutListEntry(CString& list)
{
    CString entry = TakeListItem(list, list.Find("\\&") >= 0 ? "\\&" : ";");
    list.Trim();
    entry.TrimRight();
    return entry;
}

// The condition as generated code; a condition the checker cannot read stays as written, after
// the checker's own warning.
CString TranslateCondition(CString condition)
{
    int success = 1;
    ConditionTranslator().TranslateRuleCondition(condition, success);
    return condition;
}

} // namespace

CString CFormStore::TranslateConditionToIfCode(CString& ruleText, const CString& conditions, const CString& actions,
                                               const CString& formWaiting, const CString& formOperation,
                                               long nObjectId)
{
    CString conditionList = conditions, actionList = actions, waitingList = formWaiting,
            operationList = formOperation;
    conditionList.TrimLeft();
    actionList.TrimLeft();
    waitingList.TrimLeft();
    operationList.TrimLeft();

    CString reference;
    {
        CString id;
        CMatterSet object(theModelDatabase.m_pDatabase);
        object.m_strFilter = "Matter_ID = " + LongToText(nObjectId, 10, id);
        object.Open();
        if (!object.IsEOF())
            reference = object.m_Name + ":" + LongToText(object.m_Matter_ID, 10, id);
        object.Close();
    }

    ruleText.Empty();
    CString code;
    while (!actionList.IsEmpty()) {
        const CString condition = CutListEntry(conditionList);
        const CString action = CutListEntry(actionList);
        const CString waiting = CutListEntry(waitingList);
        const CString operation = CutListEntry(operationList);
        if (action.IsEmpty())
            continue;

        if (!condition.IsEmpty()) {
            ruleText += "if ( " + condition + ")\t";
            code += "if ( " + TranslateCondition(condition) + ")\t";
        } else {
            ruleText += "    ";
            code += "    ";
        }
        if (!waiting.IsEmpty()) {
            ruleText += ".." + action + "\\&\r\n";
        } else if (!operation.IsEmpty()) {
            ruleText += "." + action + "\\&\r\n";
        } else {
            ruleText += action + "\\&\r\n";
            if (nObjectId > 0)
                code += reference + " = " + action + ";\r\n";
        }
    }
    return code;
}
