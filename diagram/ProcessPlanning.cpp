// The planner's tools of the process (Work) directory: the roll-up of the planning columns after a
// completion date changed, the check for processes that still have work, and the longest time a
// process still needs along its workflows.
//
// Every PROCESS row takes part, however many there are; an id is found through a map from its
// text to the first entry of that id, so a walk costs the rows plus the nodes it visits.

#include "diagram/TreeView.h"

#include "common/Globals.h"
#include "common/LabelText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/DirectoryWalk.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/TreeDoc.h"
#include "platform/ui/MessageBox.h"

#include <set>
#include <unordered_map>
#include <vector>

namespace {

// ---- Roll-up ----

struct PlanEntry
{
    long id = 0;
    CString idText;
    int leaf = 1;
    long manDays = 0;
    double rate = 0.0;
    CString month, day, year;
};

struct PlanTable
{
    std::vector<PlanEntry> entries;
    std::unordered_map<std::string, size_t> first; // id text to its first entry

    PlanEntry* Find(const CString& idText)
    {
        auto found = first.find(std::string(idText.GetString()));
        return found == first.end() ? nullptr : &entries[found->second];
    }
};

// month/day/year as written; a "/" at the very start counts.
void SplitDate(const CString& date, PlanEntry& entry)
{
    int first = date.Find('/');
    if (first < 0) {
        entry.month = "01";
        entry.day = "01";
        entry.year = "2000";
        return;
    }
    int second = date.Find('/', first + 1);
    entry.month = date.Left(first);
    if (second < 0) {
        entry.day = "1";
        entry.year = date.Mid(first + 1);
    } else {
        entry.day = date.Mid(first + 1, second - first - 1);
        entry.year = date.Mid(second + 1);
    }
}

// The done rate cut (not rounded) to two decimals.
double CutToTwoDecimals(double rate)
{
    CString text = DoubleToText(rate);
    int point = FindOutsideQuotes(text, ".");
    if (point >= 0 && text.GetLength() > point + 2)
        text = text.Left(point + 3);
    return TextToDouble(text);
}

// The recursive step: walks the node's children with the source entry whose date they take, and
// gives back whether the node is a leaf and the largest man-days and done rate below it. A node
// without a row is walked with its parent's source entry and adds nothing to the maxima.
void RollUpPlanningBranch(CGraphicsTreeNode* pNode, PlanTable& table, const CString& changedIdText,
                          PlanEntry* pSource, int& leaf, long& maxManDays, double& maxRate)
{
    DirectoryWalkStep step(pNode);
    if (!step.IsFirstVisit())
        return;
    ForEachDirectoryChild(pNode, [&](CGraphicsTreeNode* pChild) {
        PlanEntry* pEntry = table.Find(pChild->m_strName);
        PlanEntry* pChildSource = pEntry && pChild->m_strName == changedIdText ? pEntry : pSource;
        int childLeaf = 1;
        long childMan = 0;
        double childRate = 0.0;
        RollUpPlanningBranch(pChild, table, changedIdText, pChildSource, childLeaf, childMan, childRate);
        if (pEntry) {
            if (pChildSource && pChildSource != pEntry) {
                pEntry->month = pChildSource->month;
                pEntry->day = pChildSource->day;
                pEntry->year = pChildSource->year;
            }
            pEntry->leaf = childLeaf;
            if (!childLeaf) {
                pEntry->manDays = childMan;
                pEntry->rate = childRate;
            }
            if (pEntry->manDays > maxManDays)
                maxManDays = pEntry->manDays;
            if (pEntry->rate > maxRate)
                maxRate = pEntry->rate;
        }
        leaf = 0;
    });
}

// ---- The reset pass and the longest path ----

struct ProcessTime
{
    long planDays = 0;
    double time = 0.0;
};

// The reset pass over PROCESS shared by both checks: a process that owns a workflow has no days
// and no done rate of its own, a process without planned days has done nothing. The table keeps
// every id's first row with its values as written.
void ResetPlanningPass(const std::set<long>& owners, std::unordered_map<std::string, ProcessTime>& table)
{
    CProcessSet process(theModelDatabase.m_pDatabase);
    process.Open();
    for (; !process.IsEOF(); process.MoveNext()) {
        process.Edit();
        if (owners.count(process.m_Process_ID)) {
            process.m_Plan_Days_To_Complete = 0;
            process.m_Have_Done_Rate = 0.0;
        } else if (process.m_Plan_Days_To_Complete == 0) {
            process.m_Have_Done_Rate = 0.0;
        }
        process.Update();
        table.emplace(std::string(IntToText((int)process.m_Process_ID).GetString()),
                      ProcessTime{process.m_Plan_Days_To_Complete, process.m_Have_Done_Rate});
    }
    process.Close();
}

std::set<long> WorkflowOwners()
{
    std::set<long> owners;
    CWorkflowSubProcessSet steps(theModelDatabase.m_pDatabase);
    steps.Open();
    for (; !steps.IsEOF(); steps.MoveNext())
        owners.insert(steps.m_WorkflowProcess_ID);
    steps.Close();
    return owners;
}

bool ContainsTag(const CString& list, const CString& tag)
{
    return list.Find("," + tag + ",") >= 0;
}

bool NoState(const CString& state)
{
    return state.IsEmpty() || state == "-1";
}

struct LinkRow
{
    long owner, previous, next, nextBegin, state;
    CString endStates;
};

// The workflows of the model, read once: steps, transitions and what the walk looks up in them.
class LongestPathWalk
{
public:
    LongestPathWalk(std::unordered_map<std::string, ProcessTime>& times) : m_times(times)
    {
        CWorkflowSubProcessSet steps(theModelDatabase.m_pDatabase);
        steps.Open();
        for (; !steps.IsEOF(); steps.MoveNext()) {
            CString tag = IntToText((int)steps.m_Tag);
            m_firstStep.emplace(Key(tag), steps.m_Sub_Process_ID);
            m_lastStep[Key(tag)] = steps.m_Sub_Process_ID;
            m_owners.insert(Key(IntToText((int)steps.m_WorkflowProcess_ID)));
            m_lastStepOfProcess[Key(IntToText((int)steps.m_Sub_Process_ID))] = tag;
        }
        steps.Close();
        CWorkflowLinkSet links(theModelDatabase.m_pDatabase);
        links.Open();
        for (; !links.IsEOF(); links.MoveNext())
            m_links.push_back(LinkRow{links.m_WorkflowProcess_ID, links.m_PreviousProcessTag, links.m_NextProcessTag,
                                      links.m_NextProcessBeginState_Tag, links.m_WorkflowState_Tag,
                                      links.m_PreviousProcessEndState_Tags});
        links.Close();
        for (size_t i = 0; i < m_links.size(); ++i) {
            const LinkRow& link = m_links[i];
            CString state = IntToText((int)link.state);
            m_firstByState.emplace(Key(state), i);
            m_ownerStates.insert(Key(IntToText((int)link.owner) + ":" + state));
            if (link.previous < 0)
                m_begins[Key(IntToText((int)link.owner))].push_back(state);
            m_byPrevious[link.previous].push_back(i);
        }
    }

    CString ContextStepOf(const CString& process) const
    {
        auto found = m_lastStepOfProcess.find(Key(process));
        return found == m_lastStepOfProcess.end() ? CString("0") : found->second;
    }
    std::vector<CString> BeginStates(const CString& process) const
    {
        auto found = m_begins.find(Key(process));
        return found == m_begins.end() ? std::vector<CString>() : found->second;
    }
    bool HasSteps(const CString& process) const { return m_owners.count(Key(process)) > 0; }

    void LongestPathFromStates(const CString& owner, const CString& contextStep, const std::vector<CString>& starts,
                               CString visitedSteps, CString& visitedStates, CString& path, double& total, BOOL store)
    {
        double best = 0.0;
        CString bestPath = path;
        CString bestStates = visitedStates;
        for (const CString& start : starts) {
            double time = 0.0;
            CString chainPath = path;
            CString chainStates = visitedStates;
            CString state = start;
            for (;;) {
                if (NoState(state) || ContainsTag(visitedStates, state) || ContainsTag(chainStates, state))
                    break;
                chainStates += state + ",";
                state = FollowTransition(owner, contextStep, state, visitedSteps, chainStates, chainPath, time);
                if (NoState(state) || !m_ownerStates.count(Key(owner + ":" + state)))
                    break;
            }
            if (time >= best) {
                best = time < 0 ? 0.0 : time;
                bestPath = chainPath;
                bestStates = chainStates;
            }
        }
        path = bestPath;
        total += best;
        visitedStates = bestStates;
        if (store)
            if (auto found = m_times.find(Key(owner)); found != m_times.end())
                found->second.time = total;
    }

    CString FollowTransition(const CString& owner, const CString& contextStep, const CString& state,
                             const CString& visitedSteps, CString& visitedStates, CString& path, double& time)
    {
        long next = -1, innerBegin = -1;
        if (auto found = m_firstByState.find(Key(state)); found != m_firstByState.end()) {
            const LinkRow& link = m_links[found->second];
            next = link.next > 0 ? link.next : -1;
            innerBegin = link.nextBegin > 0 ? link.nextBegin : -1;
        }
        const CString nextText = IntToText((int)next);
        long subProcess = -1;
        if (auto found = m_firstStep.find(Key(nextText)); found != m_firstStep.end())
            subProcess = found->second;
        const CString sub = IntToText((int)subProcess);
        const CString innerSteps = visitedSteps + nextText + ",";
        // A step already on the stack of entered workflows is not entered again.
        const bool entered = next > -1 && ContainsTag(visitedSteps, nextText);

        if (innerBegin > 0 && !entered) {
            CString inner = IntToText((int)innerBegin);
            for (;;) {
                if (NoState(inner))
                    return inner;
                if (ContainsTag(visitedStates, inner))
                    return CString();
                visitedStates += inner + ",";
                inner = FollowTransition(sub, nextText, inner, innerSteps, visitedStates, path, time);
                if (NoState(inner) || !m_ownerStates.count(Key(sub + ":" + inner)))
                    return inner;
            }
        }
        if (next > -1 && !entered) {
            auto row = m_times.find(Key(sub));
            if (row != m_times.end() && !HasSteps(sub) && !ContainsTag("," + path + ",", sub) && row->second.time > 0) {
                time += row->second.time;
                path += path.IsEmpty() ? sub : "," + sub;
            }
            std::vector<CString> begins = BeginStates(sub);
            if (!begins.empty()) {
                double inner = 0.0;
                LongestPathFromStates(sub, nextText, begins, innerSteps, visitedStates, path, inner, TRUE);
                if (inner >= 0)
                    time += inner;
                return CString();
            }
            std::vector<CString> ways;
            if (auto found = m_byPrevious.find(next); found != m_byPrevious.end())
                for (size_t i : found->second)
                    ways.push_back(IntToText((int)m_links[i].state));
            if (!ways.empty()) {
                double branch = 0.0;
                LongestPathFromStates(owner, contextStep, ways, visitedSteps, visitedStates, path, branch, FALSE);
                if (branch >= 0)
                    time += branch;
                return CString();
            }
        } else if (entered) {
            return CString();
        }

        // The end of a workflow: back into the workflow that holds its step.
        std::vector<CString> candidates;
        if (auto found = m_byPrevious.find(TextToLong(contextStep)); found != m_byPrevious.end()) {
            for (size_t i : found->second)
                if (ContainsTag(m_links[i].endStates, state)) {
                    candidates.assign(1, IntToText((int)m_links[i].state));
                    break;
                }
            if (candidates.empty())
                for (size_t i : found->second)
                    candidates.push_back(IntToText((int)m_links[i].state));
        }
        // Pop the context step.
        CString enclosingSteps = visitedSteps.Left(std::max(1, visitedSteps.GetLength() - 1));
        int cut = enclosingSteps.ReverseFind(',');
        enclosingSteps = enclosingSteps.Left(cut + 1);
        if (enclosingSteps.GetLength() <= 1)
            return CString();
        CString inner = enclosingSteps.Left(enclosingSteps.GetLength() - 1);
        CString enclosingContext = inner.Mid(inner.ReverseFind(',') + 1);
        auto owning = m_lastStep.find(Key(enclosingContext));
        if (!candidates.empty() && owning != m_lastStep.end()) {
            double resume = 0.0;
            LongestPathFromStates(IntToText((int)owning->second), enclosingContext, candidates, enclosingSteps,
                                  visitedStates, path, resume, FALSE);
            if (resume >= 0)
                time += resume;
        }
        return CString();
    }

    static std::string Key(const CString& text) { return std::string(text.GetString()); }

private:
    std::unordered_map<std::string, ProcessTime>& m_times;
    std::unordered_map<std::string, long> m_firstStep, m_lastStep;
    std::unordered_map<std::string, CString> m_lastStepOfProcess;
    std::set<std::string> m_owners;
    std::vector<LinkRow> m_links;
    std::unordered_map<std::string, size_t> m_firstByState;
    std::set<std::string> m_ownerStates;
    std::unordered_map<std::string, std::vector<CString>> m_begins;
    std::unordered_map<long, std::vector<size_t>> m_byPrevious;
};

} // namespace

void CTreeView::RollUpProcessPlanning(long processId)
{
    PlanTable table;
    {
        CProcessSet process(theModelDatabase.m_pDatabase);
        process.Open();
        for (; !process.IsEOF(); process.MoveNext()) {
            PlanEntry entry;
            entry.id = process.m_Process_ID;
            entry.idText = IntToText((int)entry.id);
            const long days = process.m_Plan_Days_To_Complete;
            const long staff = process.m_Day_Staff_Amount;
            entry.manDays = days > 0 && staff < 1 ? days : staff * days;
            entry.rate = days == 0 ? 100.0 : process.m_Have_Done_Rate;
            SplitDate(process.m_Planning_Date, entry);
            table.first.emplace(std::string(entry.idText.GetString()), table.entries.size());
            table.entries.push_back(entry);
        }
        process.Close();
    }

    CGraphicsContainer* pContainer = theApp.m_pProcessDiagram ? theApp.m_pProcessDiagram->m_pContainer : nullptr;
    CGraphicsTreeNode* pRoot = nullptr;
    if (pContainer)
        ForEachDirectoryRoot(pContainer, [&](CGraphicsTreeNode* pNode) {
            if (!pRoot)
                pRoot = pNode;
        });
    if (pRoot) {
        PlanEntry* pRootEntry = table.Find(pRoot->m_strName);
        int leaf = 1;
        long maxMan = 0;
        double maxRate = 0.0;
        RollUpPlanningBranch(pRoot, table, IntToText((int)processId), pRootEntry, leaf, maxMan, maxRate);
        if (pRootEntry) {
            pRootEntry->leaf = leaf;
            if (!leaf) {
                pRootEntry->manDays = maxMan;
                pRootEntry->rate = maxRate;
            }
        }
    }

    RunTreeTransaction([&] {
        CProcessSet process(theModelDatabase.m_pDatabase);
        process.Open();
        for (; !process.IsEOF(); process.MoveNext()) {
            PlanEntry* pEntry = table.Find(IntToText((int)process.m_Process_ID));
            if (!pEntry)
                continue;
            process.Edit();
            if (!pEntry->leaf) {
                process.m_Plan_Days_To_Complete = pEntry->manDays;
                if (process.m_Plan_Days_To_Complete > 0 && process.m_Day_Staff_Amount == 0)
                    process.m_Day_Staff_Amount = 1;
                process.m_Have_Done_Rate =
                    process.m_Plan_Days_To_Complete == 0 ? 100.0 : CutToTwoDecimals(pEntry->rate);
            } else {
                if (process.m_Plan_Days_To_Complete > 0 && process.m_Day_Staff_Amount == 0)
                    process.m_Day_Staff_Amount = 1;
                if (process.m_Plan_Days_To_Complete == 0)
                    process.m_Have_Done_Rate = 100.0;
            }
            process.m_Planning_Date = pEntry->month + "/" + pEntry->day + "/" + pEntry->year;
            process.Update();
        }
        process.Close();
    });
}

void CTreeView::OnCheckNotCompletedWork()
{
    std::unordered_map<std::string, ProcessTime> times;
    if (!RunTreeTransaction([&] { ResetPlanningPass(WorkflowOwners(), times); }))
        return;
    std::map<CString, double> remaining;
    for (const auto& [id, value] : times)
        remaining.emplace(CString(id.c_str()), value.time);

    MarkedNodesMode = 1;
    if (DirectoryKind() == 1)
        ShortDirectoryFilter = 0;
    CGraphicsContainer* pContainer = GetContainer();
    if (pContainer) {
        bool first = true;
        for (POSITION pos = pContainer->m_treeNodes.GetHeadPosition(); pos;) {
            auto* pNode = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pContainer->m_treeNodes.GetNext(pos));
            if (!pNode || pNode->m_bRemoved)
                continue;
            if (first) {
                first = false;
                ForgetClickedObject(pNode);
            }
            if (!IsRootParentName(pNode->GetParentName()))
                continue;
            auto found = remaining.find(pNode->m_strName);
            if (pNode->m_childNames.IsEmpty() && found != remaining.end() && found->second > 0.0)
                pNode->SetFlags(GRAPHICS_SELECTED);
            else
                pNode->SetFlags(-GRAPHICS_SELECTED);
            pNode->m_bOpened = MarkStartedBranch(pNode, remaining);
        }
    }
    if (m_hWnd)
        Invalidate(TRUE);
}

BOOL CTreeView::MarkStartedBranch(CGraphicsTreeNode* pNode, const std::map<CString, double>& remaining)
{
    DirectoryWalkStep step(pNode);
    if (!step.IsFirstVisit())
        return FALSE;
    BOOL result = FALSE;
    ForEachDirectoryChild(pNode, [&](CGraphicsTreeNode* pChild) {
        pChild->m_bOpened = 1;
        auto found = remaining.find(pChild->m_strName);
        if (pChild->m_childNames.IsEmpty() && found != remaining.end() && found->second > 0.0) {
            pChild->SetFlags(GRAPHICS_SELECTED);
            pChild->m_bOpened = 0;
            result = TRUE;
        } else {
            BOOL below = MarkStartedBranch(pChild, remaining);
            pChild->m_bOpened = below ? 1 : 0;
            pChild->SetFlags(-GRAPHICS_SELECTED);
            if (below)
                result = TRUE;
        }
    });
    return result;
}

void CTreeView::OnLongestCompletionTime()
{
    CString selected = CurrentProcessId;
    long processId = -1;
    if (!IsIdText(selected) || !TryTextToLong(selected, processId) || processId < 0) {
        AfxMessageBox(NativeInputMode ? CString("警告。你需要在这个进程目录选择一个进程 !\n") + "然后，您才可以选择此选单."
                                      : CString("Warning. You need select a process in the process directory !\n") +
                                            "then, you can select this menu.");
        return;
    }
    const CString process = IntToText((int)processId);
    std::unordered_map<std::string, ProcessTime> times;
    double total = 0.0;
    CString path;
    BOOL done = RunTreeTransaction([&] {
        std::set<long> owners = WorkflowOwners();
        ResetPlanningPass(owners, times);
        LongestPathWalk walk(times);
        const CString context = walk.ContextStepOf(process);
        std::vector<CString> begins = walk.BeginStates(process);
        auto own = times.find(LongestPathWalk::Key(process));
        if (begins.empty() && own != times.end()) {
            if (!walk.HasSteps(process) && own->second.time > 0) {
                path = process;
                total = own->second.time;
            }
            own->second.time = total;
        }
        CString visitedStates = ",-1,";
        walk.LongestPathFromStates(process, context, begins, "," + context + ",", visitedStates, path, total, TRUE);
        if (own != times.end())
            own->second.time = total;

        CProcessSet rows(theModelDatabase.m_pDatabase);
        rows.Open();
        for (; !rows.IsEOF(); rows.MoveNext()) {
            auto found = times.find(LongestPathWalk::Key(IntToText((int)rows.m_Process_ID)));
            rows.Edit();
            if (found != times.end())
                rows.m_Have_Done_Rate = found->second.time;
            rows.Update();
        }
        rows.Close();
    });
    if (!done)
        return;
    CString text;
    if (path.IsEmpty())
        text = NativeInputMode ? "完成这个进程并没有做什么." : "Completing this process does nothing.";
    else if (NativeInputMode)
        text = CString("完成这个进程还需要 ") + DoubleToText(total) + " 天. \n" + "它需要完成以下一些操作，这些操作的  " +
               "( 编号= " + path + ")";
    else
        text = CString("Completing this process needs time: ") + DoubleToText(total) + " days. \n" +
               "It need comlete some processes, their " + "(id= " + path + ")";
    AfxMessageBox(text);
}
