#include "workflow/WorkflowPaintLookups.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"

#include <set>

namespace {

// Reads every row of the table in table order.
template <class TSet, class F>
void ReadAll(F&& each)
{
    TSet set(theModelDatabase.m_pDatabase);
    set.Open();
    for (; !set.IsEOF(); set.MoveNext())
        each(set);
    set.Close();
}

} // namespace

void CWorkflowPaintLookups::LoadProcesses()
{
    m_bProcesses = true;
    ReadAll<CProcessSet>([this](CProcessSet& set) {
        if (!m_processes.count(set.m_Process_ID))
            m_processes[set.m_Process_ID] = {set.m_Name, set.m_ProcessShow_Name, set.m_Program_Codes,
                                             set.m_Process_Category, set.m_Method_Function};
    });
}

void CWorkflowPaintLookups::LoadOwners()
{
    m_bOwners = true;
    ReadAll<CProcessMatterSet>([this](CProcessMatterSet& set) { m_firstMatter.emplace(set.m_Process_ID, set.m_Matter_ID); });
    ReadAll<CProcessSubProcessSet>([this](CProcessSubProcessSet& set) { m_firstParent.emplace(set.m_Sub_ID, set.m_Process_ID); });
}

void CWorkflowPaintLookups::LoadBoxes()
{
    m_bBoxes = true;
    ReadAll<CWorkflowSubProcessSet>([this](CWorkflowSubProcessSet& set) {
        m_boxProcess.emplace(set.m_Tag, set.m_Sub_Process_ID);
        m_workflows.insert(set.m_WorkflowProcess_ID);
    });
}

void CWorkflowPaintLookups::LoadLinks()
{
    m_bLinks = true;
    ReadAll<CWorkflowLinkSet>([this](CWorkflowLinkSet& set) {
        m_links.push_back({set.m_Tag, set.m_WorkflowProcess_ID, set.m_PreviousProcessTag, set.m_NextProcessTag,
                           set.m_NextProcessBeginState_Tag, set.m_WorkflowState_Tag, set.m_PreviousProcessEndState_Tags});
    });
    for (LinkRow& row : m_links) {
        m_linksOfWorkflow[row.workflow].push_back(&row);
        m_firstOfState.emplace(row.state, &row);
        m_enteredBoxes.insert(row.next);
    }
}

void CWorkflowPaintLookups::LoadSubmitTargets()
{
    m_bTargets = true;
    ReadAll<CSubmitTargetsSet>([this](CSubmitTargetsSet& set) { m_targets.emplace(set.m_SubMatterID, set.m_Target_Address); });
}

void CWorkflowPaintLookups::LoadFormItems()
{
    m_bFormItems = true;
    ReadAll<CFormSubMatterSet>([this](CFormSubMatterSet& set) {
        m_formItems.emplace(set.m_SubMatter_ID, std::make_pair(set.m_Run_A_Dialog_Form, set.m_Run_Process_Form_Dialog));
    });
}

const CWorkflowPaintLookups::ProcessRow* CWorkflowPaintLookups::Process(long nProcessId)
{
    if (!m_bProcesses)
        LoadProcesses();
    auto it = m_processes.find(nProcessId);
    return it == m_processes.end() ? nullptr : &it->second;
}

CString CWorkflowPaintLookups::OwnerMatter(long nProcessId)
{
    if (nProcessId < 1)
        return "-1";
    if (!m_bOwners)
        LoadOwners();
    std::set<long> met;
    for (long current = nProcessId;;) {
        met.insert(current);
        auto matter = m_firstMatter.find(current);
        if (matter != m_firstMatter.end()) {
            CString text;
            text.Format("%ld", matter->second);
            return text;
        }
        auto parent = m_firstParent.find(current);
        if (parent == m_firstParent.end() || parent->second <= 0 || met.count(parent->second))
            return "-1";
        current = parent->second;
    }
}

BOOL CWorkflowPaintLookups::HasWorkflow(long nProcessId)
{
    if (!m_bBoxes)
        LoadBoxes();
    return m_workflows.count(nProcessId) > 0;
}

BOOL CWorkflowPaintLookups::BoxProcess(long nBoxTag, long& nProcessId)
{
    if (!m_bBoxes)
        LoadBoxes();
    auto it = m_boxProcess.find(nBoxTag);
    if (it == m_boxProcess.end())
        return FALSE;
    nProcessId = it->second;
    return TRUE;
}

BOOL CWorkflowPaintLookups::LinkEnters(long nBoxTag)
{
    if (!m_bLinks)
        LoadLinks();
    return m_enteredBoxes.count(nBoxTag) > 0;
}

const std::vector<CWorkflowPaintLookups::LinkRow*>& CWorkflowPaintLookups::LinksOfWorkflow(long nWorkflowId)
{
    if (!m_bLinks)
        LoadLinks();
    auto it = m_linksOfWorkflow.find(nWorkflowId);
    return it == m_linksOfWorkflow.end() ? m_noLinks : it->second;
}

CWorkflowPaintLookups::LinkRow* CWorkflowPaintLookups::FirstLinkOfState(long nStateTag)
{
    if (!m_bLinks)
        LoadLinks();
    auto it = m_firstOfState.find(nStateTag);
    return it == m_firstOfState.end() ? nullptr : it->second;
}

BOOL CWorkflowPaintLookups::FirstParent(long nSubId, long& nParentId)
{
    if (!m_bOwners)
        LoadOwners();
    auto it = m_firstParent.find(nSubId);
    if (it == m_firstParent.end())
        return FALSE;
    nParentId = it->second;
    return TRUE;
}

BOOL CWorkflowPaintLookups::SubmitTarget(long nItemId, CString& address)
{
    if (!m_bTargets)
        LoadSubmitTargets();
    auto it = m_targets.find(nItemId);
    if (it == m_targets.end())
        return FALSE;
    address = it->second;
    return TRUE;
}

BOOL CWorkflowPaintLookups::FormItem(long nItemId, long& nRunDialog, CString& runProcess)
{
    if (!m_bFormItems)
        LoadFormItems();
    auto it = m_formItems.find(nItemId);
    if (it == m_formItems.end())
        return FALSE;
    nRunDialog = it->second.first;
    runProcess = it->second.second;
    return TRUE;
}
