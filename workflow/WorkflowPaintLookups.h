#pragma once
// The model look-ups of one paint of a workflow diagram. A paint asks, for every box and link,
// about the step's PROCESS row, its owner object, whether a process has a workflow, which links
// enter a box, how the inner workflows begin and end, and the targets of button steps. Asked row
// by row that is several queries per element; here each table is read once, when a paint first
// needs it, and every question is answered from the copy as the row-by-row query would answer it.
// Nothing outlives the paint, so a change made elsewhere shows at the next one.

#include "platform/core/String.h"

#include <map>
#include <set>
#include <vector>

class CWorkflowPaintLookups
{
public:
    struct ProcessRow
    {
        CString name, showName, programCodes, category, methodFunction;
    };
    struct LinkRow
    {
        long tag = 0, workflow = -1, previous = -1, next = -1, nextBegin = -1, state = -1;
        CString previousEnds;
    };

    // The PROCESS row of a process; null when there is none.
    const ProcessRow* Process(long nProcessId);
    // The decimal id of the object the process belongs to, climbing parent processes; "-1" when
    // none (as CProcessObject::GetOwnerMatterOfProcess).
    CString OwnerMatter(long nProcessId);
    // TRUE when a WORKFLOW_PROCESS row belongs to the process's workflow.
    BOOL HasWorkflow(long nProcessId);
    // The Sub_Process_ID of the box with the tag; FALSE when there is no such box.
    BOOL BoxProcess(long nBoxTag, long& nProcessId);
    // TRUE when a link row of any workflow has the box as its next box.
    BOOL LinkEnters(long nBoxTag);
    // The link rows of a workflow, in table order.
    const std::vector<LinkRow*>& LinksOfWorkflow(long nWorkflowId);
    // The first link row carrying the state; null when none. Writers keep it in step.
    LinkRow* FirstLinkOfState(long nStateTag);
    // The Process_ID of the first PROCESS_SUBPROCESS row with the child; FALSE when none.
    BOOL FirstParent(long nSubId, long& nParentId);
    // The Target_Address of the first SUBMIT_TARGETS row of the item; FALSE when none.
    BOOL SubmitTarget(long nItemId, CString& address);
    // Run_A_Dialog_Form and Run_Process_Form_Dialog of the first FORM_SUBMATTER row of the item.
    BOOL FormItem(long nItemId, long& nRunDialog, CString& runProcess);

private:
    void LoadProcesses();
    void LoadOwners();
    void LoadBoxes();
    void LoadLinks();
    void LoadSubmitTargets();
    void LoadFormItems();

    bool m_bProcesses = false, m_bOwners = false, m_bBoxes = false, m_bLinks = false, m_bTargets = false,
         m_bFormItems = false;
    std::map<long, ProcessRow> m_processes;
    std::map<long, long> m_firstMatter; // process -> its first PROCESS_MATTER row's object
    std::map<long, long> m_firstParent; // child process -> its first parent
    std::map<long, long> m_boxProcess;  // WORKFLOW_PROCESS Tag -> Sub_Process_ID (first row)
    std::set<long> m_workflows;         // processes with WORKFLOW_PROCESS rows
    std::vector<LinkRow> m_links;
    std::map<long, std::vector<LinkRow*>> m_linksOfWorkflow;
    std::map<long, LinkRow*> m_firstOfState;
    std::set<long> m_enteredBoxes;
    std::map<long, CString> m_targets;
    std::map<long, std::pair<long, CString>> m_formItems;
    const std::vector<LinkRow*> m_noLinks{};
};
