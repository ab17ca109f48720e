#pragma once
// The model look-ups of a paint of a workflow diagram. A paint asks, for every box and link, about
// the step's PROCESS row, its owner object, whether a process has a workflow, which links enter a
// box, how the inner workflows begin and end, and the targets of button steps. Asked row by row
// that is several queries per element. A whole paint first names the keys it will ask about (the
// shown boxes' processes and tags, the links' states): the first question about a named key reads
// the rows of all of them at once, with a filter on that table's key column, so the rows of other
// workflows are never fetched. A key not named (a repaint of one box, an owner's parent) is read
// alone, once. Every question is answered as the row-by-row query would answer it (the first row
// in table order where the query takes the first). Nothing outlives the paint (or the print run,
// whose pages are drawn one after another without a change between them), so a change made
// elsewhere shows at the next one.

#include "platform/core/String.h"

#include <deque>
#include <map>
#include <optional>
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

    // The keys a whole paint will ask about: the processes its boxes run, the boxes' tags and the
    // links' states.
    void Expect(std::set<long> processes, std::set<long> boxTags, std::set<long> states);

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
    // The first link row carrying the state; null when none. A writer of the row keeps this copy
    // in step.
    LinkRow* FirstLinkOfState(long nStateTag);
    // The Process_ID of the first PROCESS_SUBPROCESS row with the child; FALSE when none.
    BOOL FirstParent(long nSubId, long& nParentId);
    // The Target_Address of the first SUBMIT_TARGETS row of the item; FALSE when none.
    BOOL SubmitTarget(long nItemId, CString& address);
    // Run_A_Dialog_Form and Run_Process_Form_Dialog of the first FORM_SUBMATTER row of the item.
    BOOL FormItem(long nItemId, long& nRunDialog, CString& runProcess);

private:
    void LoadSubmitTargets();
    void LoadFormItems();

    // Answers about one kind of key: what the first question about an expected key reads for all
    // expected keys, others one by one; a key read and not found is remembered as missing.
    template <class V>
    struct Keyed
    {
        std::map<long, std::optional<V>> rows;
        bool batched = false;
        // Reads the rows of the keys through load(keys), which stores each key's answer with
        // rows.emplace (the first one stays), and returns the key's answer or null.
        template <class Load>
        V* Get(long key, const std::set<long>& expected, Load&& load);
    };

    std::set<long> m_expectedProcesses, m_expectedBoxes, m_expectedStates;
    Keyed<ProcessRow> m_processes;
    Keyed<long> m_firstMatter; // process -> its first PROCESS_MATTER row's object
    Keyed<long> m_firstParent; // child process -> its first parent
    Keyed<long> m_boxProcess;  // WORKFLOW_PROCESS Tag -> Sub_Process_ID (first row)
    Keyed<bool> m_workflows;   // processes with WORKFLOW_PROCESS rows
    Keyed<bool> m_entered;     // boxes that are the next box of a link row
    Keyed<std::vector<LinkRow*>> m_linksOfWorkflow;
    std::deque<LinkRow> m_links; // the rows m_linksOfWorkflow points to
    Keyed<LinkRow> m_firstOfState;
    bool m_bTargets = false, m_bFormItems = false;
    std::map<long, CString> m_targets;
    std::map<long, std::pair<long, CString>> m_formItems;
    const std::vector<LinkRow*> m_noLinks{};
};
