// Rule statements of form items: the rule text kept in Run_Process_Form_Dialog, read into the four
// lists the item dialog edits (conditions, actions, form waiting, form operation) and written back,
// with the generated code of its statements.

#include "formrules/FormStore.h"

#include "common/BracketScan.h"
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
