// The process sequence of a captured submit button: the design buttons it stands for, its
// Do_Business process, one form item per step (with kind, rule, place and page link), the table
// binding of select and delete steps and one "Program Command" process per step.

#include "browser/WebCaptureSink.h"

#include "browser/CaptureText.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "model/ModelRows.h"
#include "model/ModelService.h"

#include <algorithm>
#include <vector>

using capture::Id;
using capture::OneOf;

namespace {

// Three case forms of a kind: upper case, lower case and as written.
BOOL IsKindText(const CString& text, const CString& kind)
{
    CString upper = kind, lower = kind;
    upper.MakeUpper();
    lower.MakeLower();
    return text == kind || text == upper || text == lower;
}

}  // namespace

void CWebCaptureSink::BindButtonToFormTable(long nFormId, long nItemId, CString kind)
{
    CDatabase* pDb = theModelDatabase.m_pDatabase;
    std::vector<long> bound;
    {
        CFormSubMatterSet set(pDb);
        set.m_strFilter = "FormingMatter_ID = " + Id(nFormId);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext())
            if (set.m_Web_SubMatter_ID > 0 && set.m_Web_SubMatter_ID != set.m_SubMatter_ID)
                bound.push_back(set.m_SubMatter_ID);
        set.Close();
    }
    if (bound.empty())
        return;
    // The one 'Database Table' that owns every bound item.
    long table = -1;
    for (long item : bound) {
        long owner = -1;
        CMatterSubMatterSet links(pDb);
        links.m_strFilter = "SubMatter_ID = " + Id(item);
        links.Open(-1, 0, 0);
        for (; !links.IsEOF() && owner < 0; links.MoveNext()) {
            CMatterSet matter(pDb);
            matter.m_strFilter = "Matter_ID = " + Id(links.m_Matter_ID);
            matter.Open(-1, 0, 0);
            if (!matter.IsEOF() && matter.m_Data_Type.Left(14) == "Database Table")
                owner = links.m_Matter_ID;
            matter.Close();
        }
        links.Close();
        if (owner < 0 || (table > -1 && owner != table))
            return;
        table = owner;
    }
    CFormSubMatterSet set(pDb);
    set.m_strFilter = "FormingMatter_ID = " + Id(nFormId) + " AND SubMatter_ID = " + Id(nItemId);
    set.Open(-1, 0, 0);
    if (!set.IsEOF()) {
        set.Edit();
        set.m_Item_Type = kind;
        if (kind == "Button Select") {
            set.m_Run_A_Dialog_Form = table;
            if (set.m_Filter_Rule.IsEmpty())
                set.m_Filter_Rule = "TRUE";
        } else if (OneOf(kind, {"Button Select Deleting", "Button Select Delete", "Button Delete Record"})) {
            set.m_Run_A_Dialog_Form = table;
            if (set.m_Filter_Rule.IsEmpty())
                set.m_Filter_Rule = "FALSE";
        } else if (kind == "Button Clean Database") {
            set.m_Filter_Rule = "TRUE";
            set.m_Run_A_Dialog_Form = table;
        } else if (kind == "Button Delete" || kind == "Button Login")
            set.m_Run_A_Dialog_Form = table;
        set.Update();
    }
    set.Close();
}

void CWebCaptureSink::BuildButtonSteps(const CPageScanBox& box)
{
    CPageScan& scan = m_scan;
    CDatabase* pDb = theModelDatabase.m_pDatabase;
    CString* seq = scan.strButtonSequence;
    for (long& id : scan.nStepIds)
        id = -1;
    scan.nDoBusinessTag = -1;

    // A. The sequence: the model's row for the kind, else the default rule.
    BOOL bTaken = FALSE;
    if (!m_bSingleStepButton) {
        CSubmit_Process_SequenceSet set(pDb);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext())
            if (set.m_Web_Button_Name == seq[0]) {
                seq[0] = set.m_Process_Button0;
                seq[1] = set.m_Process_Button1;
                seq[2] = set.m_Process_Button2;
                seq[3] = set.m_Additional_Button1;
                seq[4] = set.m_Additional_Button2;
                m_bSingleStepButton = FALSE;
                scan.nButtonSteps = seq[1].IsEmpty() ? 1 : seq[2].IsEmpty() ? 2 : seq[3].IsEmpty() ? 3 : seq[4].IsEmpty() ? 4 : 5;
                if (scan.nButtonSteps == 1)
                    m_bSingleStepButton = TRUE;
                bTaken = TRUE;
                break;
            }
        set.Close();
    }
    if (!bTaken && !m_bSingleStepButton) {
        seq[1] = "Button Run";
        seq[2] = "Button Transfer";
        if (scan.bWordTransfer) {
            seq[3] = seq[0] == "Button Save" ? "Button Load" : "Button Save";
            seq[4] = "Button Create";
        } else {
            seq[3] = seq[0] == "Button Load" ? "Button Save" : "Button Load";
            seq[4] = "Button Run";
        }
        scan.nButtonSteps = 5;
    }

    // B. The Do_Business process under the button's process.
    if (!m_bSingleStepButton) {
        long D = -1;
        theModelService.CreateProcessRecord(box.nBoxItemId, "Do_Business", &D, scan.nButtonProcessId, "Process",
                                            scan.nFormObjectId, TRUE);
        AddModelRow<CWorkflowSubProcessSet>([&](CWorkflowSubProcessSet& set) {
            set.m_WorkflowProcess_ID = scan.nButtonProcessId;
            set.m_Sub_Process_ID = D;
            set.m_X1 = 378;
            set.m_X2 = 538;
            set.m_Y1 = -443;
            set.m_Y2 = -495;
        });
        CWorkflowSubProcessSet set(pDb);
        set.m_strFilter = "WorkflowProcess_ID = " + Id(scan.nButtonProcessId) + " AND Sub_Process_ID = " + Id(D);
        set.Open(-1, 0, 0);
        if (!set.IsEOF())
            scan.nDoBusinessTag = set.m_Tag;
        set.Close();
    }

    // C. The order lists, cleaned.
    theModelService.NormalizeSeparatedText(theOrderArrowLines, "-->", "-->");
    theModelService.NormalizeSeparatedText(theOrderParenLines, "(", ")");

    // D. One form item per step.
    const int steps = std::min(std::max(scan.nButtonSteps, 0), 5);
    for (int s = 0; s < steps; ++s) {
        const CString T = seq[s];
        if (s == 0)
            m_nButtonTop -= 15;
        theModelService.CreateMemberRecord(seq[s], &scan.nStepIds[s], scan.nFormObjectId, T, TRUE);
        CString names[SUBMIT_PAIR_CAPACITY], values[SUBMIT_PAIR_CAPACITY];
        int count = 0;
        long Q = -1;
        CString P;
        theModelService.ParseSubmitSequence(T, names, values, count, Q, P);
        // The step's rule from the item marks.
        CString rule;
        {
            CString key = ";" + box.strBoxName + "(" + T + ")";
            int at = theOrderParenLines.Find(key);
            if (at < 0) {
                key = ";" + box.strBoxValue + "(" + T + ")";
                at = theOrderParenLines.Find(key);
            }
            if (at >= 0) {
                const CString before = theOrderParenLines.Left(at);
                CString rest = theOrderParenLines.Mid(at + key.GetLength());
                const int next = rest.Find(';');
                if (next < 0) {
                    rule = rest;
                    rest.Empty();
                } else {
                    rule = rest.Left(next);
                    rest = rest.Mid(next);
                }
                theOrderParenLines = before + rest;
                rule.Trim();
                if (rule.GetLength() > 2)
                    rule = rule.Mid(1, rule.GetLength() - 2);
                theModelService.CheckRuleDataOnWebPage(rule, scan.nFormObjectId);
            }
        }
        CFormSubMatterSet set(pDb);
        set.m_strFilter = "FormingMatter_ID = " + Id(scan.nFormObjectId) + " AND SubMatter_ID = " + Id(scan.nStepIds[s]);
        set.Open(-1, 0, 0);
        if (set.IsEOF()) {
            set.AddNew();
            set.m_Equal_To_Data = -1;
            set.m_FormingMatter_ID = scan.nFormObjectId;
            set.m_SubMatter_ID = scan.nStepIds[s];
            set.m_Condition_Of_Hiding = "FALSE";
            set.m_Condition_Of_Unable = "FALSE";
            set.m_Allow_Empty_Value = TRUE;
            set.m_Allow_Change_Value = TRUE;
            set.m_Run_A_Dialog_Form = Q;
            set.m_Form_Special = P;
            BOOL bButton = TRUE, bSelectRule = FALSE, bTransfer = FALSE;
            if (IsKindText(T, "Button Login"))
                set.m_Item_Type = "Button Login";
            else if (IsKindText(T, "Button Create"))
                set.m_Item_Type = "Button Create";
            else if (IsKindText(T, "Button Save Existed"))
                set.m_Item_Type = "Button Save Existed";
            else if (IsKindText(T, "Button Save"))
                set.m_Item_Type = "Button Save";
            else if (IsKindText(T, "Button Load"))
                set.m_Item_Type = "Button Load";
            else if (IsKindText(T, "Button Select All")) {
                set.m_Item_Type = "Button Select";
                set.m_Filter_Rule = "TRUE";
            } else if (IsKindText(T, "Button Select")) {
                set.m_Item_Type = "Button Select";
                bSelectRule = TRUE;
            } else if (IsKindText(T, "Button Select Deleting") || IsKindText(T, "Button Select Change")) {
                set.m_Item_Type = "Button Select Deleting";
                bSelectRule = TRUE;
            } else if (IsKindText(T, "Button Delete Record")) {
                set.m_Item_Type = "Button Delete Record";
                set.m_Filter_Rule = "FALSE";
            } else if (T == "button transfer" || T == "BUTTON TRANSFER" || T.Left(15) == "Button Transfer") {
                set.m_Item_Type = "Button Transfer";
                bTransfer = TRUE;
            } else if (IsKindText(T, "Button Clean Database")) {
                set.m_Item_Type = "Button Clean Database";
                set.m_Filter_Rule = "TRUE";
            } else if (IsKindText(T, "Button Make Message"))
                set.m_Item_Type = "Button Make Message";
            else if (OneOf(T.Left(6), {"Button", "BUTTON", "button"}))
                set.m_Item_Type = T;
            else {
                set.m_Item_Type = "EditBox";
                bButton = FALSE;
            }
            if (bSelectRule) {
                if (!rule.IsEmpty())
                    set.m_Filter_Rule = rule;
                else {
                    const CString C = theModelService.BuildSubmitCondition(scan.nFormObjectId, TRUE);
                    set.m_Filter_Rule = C;
                    theApp.WriteLog("Caution! the button '" + T + "' (id=" + Id(scan.nStepIds[s]) +
                                    ") did not set a rule.\n" + "Now system has added a select rule '" + C +
                                    "' for it.");
                }
            }
            set.m_Line_Number = 1;
            if (bButton) {
                set.m_Y1 = m_nButtonTop - 1;
                set.m_Y2 = m_nButtonTop - 31;
                m_nButtonTop -= 35;
                set.m_RowCharNo = 24;
                set.m_X1 = 330;
                set.m_X2 = 340;
                ++m_nButtonCount;
            } else {
                set.m_Y1 = m_nFieldTop - 1;
                set.m_Y2 = m_nFieldTop - 31;
                m_nFieldTop -= 45;
                set.m_RowCharNo = 26;
                set.m_X1 = 20;
                set.m_X2 = 120;
            }
            if (bTransfer && !theOrderArrowLines.IsEmpty())
                LinkTransferStep(box, scan.nStepIds[s]);
            set.Update();
        }
        set.Close();
        if (OneOf(T, {"BUTTON SELECT", "button select", "Button Select", "BUTTON SELECT DELETING",
                      "button select deleting", "Button Select Deleting", "BUTTON SELECT DELETE",
                      "button select delete", "Button Select Delete", "BUTTON DELETE RECORD", "button delete record",
                      "Button Delete Record", "BUTTON CLEAN DATABASE", "button clean database",
                      "Button Clean Database"}))
            BindButtonToFormTable(scan.nFormObjectId, scan.nStepIds[s], T);
    }

    // E. One "Program Command" process per step.
    for (int s = 0; s < steps; ++s) {
        if (seq[s].IsEmpty())
            continue;
        const long item = scan.nStepIds[s];
        theModelService.CreateProcessRecord(box.nBoxItemId, Id(item) + "::" + seq[s] + ";", &scan.nStepIds[s],
                                            scan.nButtonProcessId, "Program Command", scan.nFormObjectId, FALSE);
    }
}

void CWebCaptureSink::LinkTransferStep(const CPageScanBox& box, long nItemId)
{
    CString name = box.strBoxName, value = box.strBoxValue;
    name.Trim();
    value.Trim();
    const CString lowerList = LowerCaseText(theOrderArrowLines);
    int at = -1;
    int keyLength = 0;
    for (const CString& base : {LowerCaseText(";" + name + "-->"), LowerCaseText(";" + value + "-->")}) {
        CString underscored = base;
        underscored.Replace(" ", "_");
        CString blanked = underscored;
        blanked.Replace("_", " ");
        for (const CString& key : {base, underscored, blanked}) {
            at = lowerList.Find(key);
            if (at >= 0) {
                keyLength = key.GetLength();
                break;
            }
        }
        if (at >= 0)
            break;
    }
    if (at < 0)
        return;
    const CString kept = theOrderArrowLines.Left(at);
    CString list = theOrderArrowLines.Mid(at + keyLength);
    int end = list.Find(';');
    int bracket = list.Find('{');
    if (bracket < 0)
        bracket = list.Find('(');
    if (bracket >= 0 && (end < 0 || bracket < end))
        end = bracket;
    CString page = end < 0 ? list : list.Left(end);
    page.TrimRight();
    list = end < 0 ? CString() : list.Mid(end);
    // The page's exact shown name.
    {
        CString wanted = page;
        wanted.Replace(" ", "_");
        wanted.MakeLower();
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Data_Type = 'Web Page'";
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            CString shown = set.m_FormShow_Name;
            while (shown.Find("  ") >= 0)
                shown.Replace("  ", " ");
            shown.Replace(" ", "_");
            shown.MakeLower();
            if (shown == wanted) {
                page = set.m_FormShow_Name;
                break;
            }
        }
        set.Close();
    }
    // The condition in the brackets that follow the page name.
    CString condition;
    const int semicolon = list.Find(';');
    int open = list.Find('{');
    if (open < 0)
        open = list.Find('(');
    if (open >= 0 && (semicolon < 0 || open < semicolon)) {
        int depth = 0, close = -1;
        for (int i = open; i < list.GetLength(); ++i) {
            const char c = list[i];
            if (c == '{' || c == '(')
                ++depth;
            else if ((c == '}' || c == ')') && --depth == 0) {
                close = i;
                break;
            }
        }
        if (close < 0) {
            condition = list.Mid(open + 1);
            list.Empty();
        } else {
            condition = list.Mid(open + 1, close - open - 1);
            list = list.Mid(close + 1);
        }
    }
    condition.Trim();
    list.TrimLeft();
    theOrderArrowLines = kept + list;
    theModelService.CopyWebPageIntoProject(m_scan.nFormObjectId, nItemId, page, condition);
    if (condition.IsEmpty())
        AppendOrderTransfer(page, nItemId, m_scan.nFormObjectId);
}
