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

// Reads the rows whose column holds one of the keys, a few hundred keys a query. The rows of one
// key come in table order, so the first one seen is the one a query of that key alone sees first.
template <class TSet, class F>
void ReadKeyed(const char* column, const std::set<long>& keys, F&& each)
{
    for (auto it = keys.begin(); it != keys.end();) {
        CString filter = CString(column) + " IN (";
        for (int n = 0; it != keys.end() && n < 500; ++it, ++n) {
            CString key;
            key.Format(n ? ",%ld" : "%ld", *it);
            filter += key;
        }
        filter += ")";
        TSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = filter;
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            each(set);
        set.Close();
    }
}

} // namespace

template <class V>
template <class Load>
V* CWorkflowPaintLookups::Keyed<V>::Get(long key, const std::set<long>& expected, Load&& load)
{
    auto it = rows.find(key);
    if (it == rows.end()) {
        std::set<long> keys{key};
        if (!batched && expected.count(key)) {
            batched = true;
            for (long other : expected)
                if (!rows.count(other))
                    keys.insert(other);
        }
        load(keys);
        for (long read : keys)
            rows.try_emplace(read);
        it = rows.find(key);
    }
    return it->second ? &*it->second : nullptr;
}

void CWorkflowPaintLookups::Expect(std::set<long> processes, std::set<long> boxTags, std::set<long> states)
{
    m_expectedProcesses = std::move(processes);
    m_expectedBoxes = std::move(boxTags);
    m_expectedStates = std::move(states);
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
    return m_processes.Get(nProcessId, m_expectedProcesses, [this](const std::set<long>& keys) {
        ReadKeyed<CProcessSet>("Process_ID", keys, [this](CProcessSet& set) {
            m_processes.rows.emplace(set.m_Process_ID,
                                     ProcessRow{set.m_Name, set.m_ProcessShow_Name, set.m_Program_Codes,
                                                set.m_Process_Category, set.m_Method_Function});
        });
    });
}

CString CWorkflowPaintLookups::OwnerMatter(long nProcessId)
{
    if (nProcessId < 1)
        return "-1";
    std::set<long> met;
    for (long current = nProcessId;;) {
        met.insert(current);
        const long* matter = m_firstMatter.Get(current, m_expectedProcesses, [this](const std::set<long>& keys) {
            ReadKeyed<CProcessMatterSet>("Process_ID", keys, [this](CProcessMatterSet& set) {
                m_firstMatter.rows.emplace(set.m_Process_ID, set.m_Matter_ID);
            });
        });
        if (matter) {
            CString text;
            text.Format("%ld", *matter);
            return text;
        }
        long parent = -1;
        if (!FirstParent(current, parent) || parent <= 0 || met.count(parent))
            return "-1";
        current = parent;
    }
}

BOOL CWorkflowPaintLookups::HasWorkflow(long nProcessId)
{
    return m_workflows.Get(nProcessId, m_expectedProcesses, [this](const std::set<long>& keys) {
        ReadKeyed<CWorkflowSubProcessSet>("WorkflowProcess_ID", keys, [this](CWorkflowSubProcessSet& set) {
            m_workflows.rows.emplace(set.m_WorkflowProcess_ID, true);
        });
    }) != nullptr;
}

BOOL CWorkflowPaintLookups::BoxProcess(long nBoxTag, long& nProcessId)
{
    const long* process = m_boxProcess.Get(nBoxTag, m_expectedBoxes, [this](const std::set<long>& keys) {
        ReadKeyed<CWorkflowSubProcessSet>("Tag", keys, [this](CWorkflowSubProcessSet& set) {
            m_boxProcess.rows.emplace(set.m_Tag, set.m_Sub_Process_ID);
        });
    });
    if (!process)
        return FALSE;
    nProcessId = *process;
    return TRUE;
}

BOOL CWorkflowPaintLookups::LinkEnters(long nBoxTag)
{
    return m_entered.Get(nBoxTag, m_expectedBoxes, [this](const std::set<long>& keys) {
        ReadKeyed<CWorkflowLinkSet>("NextProcessTag", keys, [this](CWorkflowLinkSet& set) {
            m_entered.rows.emplace(set.m_NextProcessTag, true);
        });
    }) != nullptr;
}

namespace {

CWorkflowPaintLookups::LinkRow WorkflowPaintLookupsLinkRowOf(const CWorkflowLinkSet& set)
{
    return {set.m_Tag, set.m_WorkflowProcess_ID, set.m_PreviousProcessTag, set.m_NextProcessTag,
            set.m_NextProcessBeginState_Tag, set.m_WorkflowState_Tag, set.m_PreviousProcessEndState_Tags};
}

} // namespace

const std::vector<CWorkflowPaintLookups::LinkRow*>& CWorkflowPaintLookups::LinksOfWorkflow(long nWorkflowId)
{
    // The inner workflows asked about are those of the boxes' processes.
    const auto* links = m_linksOfWorkflow.Get(nWorkflowId, m_expectedProcesses, [this](const std::set<long>& keys) {
        ReadKeyed<CWorkflowLinkSet>("WorkflowProcess_ID", keys, [this](CWorkflowLinkSet& set) {
            m_links.push_back(WorkflowPaintLookupsLinkRowOf(set));
            auto& slot = m_linksOfWorkflow.rows[set.m_WorkflowProcess_ID];
            if (!slot)
                slot.emplace();
            slot->push_back(&m_links.back());
        });
    });
    return links ? *links : m_noLinks;
}

CWorkflowPaintLookups::LinkRow* CWorkflowPaintLookups::FirstLinkOfState(long nStateTag)
{
    return m_firstOfState.Get(nStateTag, m_expectedStates, [this](const std::set<long>& keys) {
        ReadKeyed<CWorkflowLinkSet>("WorkflowState_Tag", keys, [this](CWorkflowLinkSet& set) {
            m_firstOfState.rows.emplace(set.m_WorkflowState_Tag, WorkflowPaintLookupsLinkRowOf(set));
        });
    });
}

BOOL CWorkflowPaintLookups::FirstParent(long nSubId, long& nParentId)
{
    const long* parent = m_firstParent.Get(nSubId, m_expectedProcesses, [this](const std::set<long>& keys) {
        ReadKeyed<CProcessSubProcessSet>("Sub_ID", keys, [this](CProcessSubProcessSet& set) {
            m_firstParent.rows.emplace(set.m_Sub_ID, set.m_Process_ID);
        });
    });
    if (!parent)
        return FALSE;
    nParentId = *parent;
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
