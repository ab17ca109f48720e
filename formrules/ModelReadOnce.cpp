#include "formrules/ModelReadOnce.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "formrules/WebFormHelpers.h"

#include <algorithm>

namespace {

// The tables of the outermost scope open now, or null.
thread_local CModelReadOnce* g_activeTables = nullptr;
// The one set of kept tables of the thread, emptied when the outermost scope ends but keeping its
// room: a check then does not take and give back a megabyte of fresh memory each time (on a small
// heap that costs as much as the walk it saves).
thread_local CModelReadOnce g_keptTables;

} // namespace

std::vector<KeptObjectRow>& CModelReadOnce::Objects()
{
    if (!m_objectsRead) {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            m_objects.push_back({set.m_Matter_ID, set.m_Name, set.m_Data_Type});
        set.Close();
        m_objectsRead = true;
    }
    return m_objects;
}

const CModelReadOnce::Index& CModelReadOnce::ObjectIndex()
{
    if (m_objectIndex.empty()) {
        const auto& rows = Objects();
        m_objectIndex.reserve(rows.size());
        for (size_t i = 0; i < rows.size(); ++i)
            m_objectIndex.emplace_back(rows[i].id, i);
        std::sort(m_objectIndex.begin(), m_objectIndex.end());
    }
    return m_objectIndex;
}

const std::vector<KeptMemberRow>& CModelReadOnce::Members()
{
    if (!m_membersRead) {
        CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            m_members.push_back({set.m_Matter_ID, set.m_SubMatter_ID});
        set.Close();
        m_membersRead = true;
    }
    return m_members;
}

const CModelReadOnce::Index& CModelReadOnce::MemberIndex()
{
    if (m_memberIndex.empty()) {
        const auto& rows = Members();
        m_memberIndex.reserve(rows.size());
        for (size_t i = 0; i < rows.size(); ++i)
            m_memberIndex.emplace_back(rows[i].member, i);
        std::sort(m_memberIndex.begin(), m_memberIndex.end());
    }
    return m_memberIndex;
}

const std::vector<long>& CModelReadOnce::MembersOfOwner(long owner)
{
    auto found = m_ownerMembers.find(owner);
    if (found != m_ownerMembers.end())
        return found->second;
    std::vector<long>& members = m_ownerMembers[owner];
    CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = " + DecimalText(owner);
    set.Open();
    for (; !set.IsEOF(); set.MoveNext())
        members.push_back(set.m_SubMatter_ID);
    set.Close();
    return members;
}

const std::vector<KeptFormItemRow>& CModelReadOnce::FormItems()
{
    if (!m_formItemsRead) {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            m_formItems.push_back({set.m_FormingMatter_ID, set.m_SubMatter_ID, set.m_Equal_To_Data,
                                   set.m_Run_A_Dialog_Form, set.m_Item_Type, set.m_Filter_Rule, set.m_ResetData,
                                   set.m_Form_Special, set.m_Same_Database_Data, set.m_Condition_Of_Hiding,
                                   set.m_Condition_Of_Unable, set.m_Run_Process_Form_Dialog, set.m_Group_ID});
        set.Close();
        m_formItemsRead = true;
    }
    return m_formItems;
}

void CModelReadOnce::ClearSameData(long form, long item)
{
    for (KeptFormItemRow& row : m_formItems) {
        if (row.form == form && row.item == item)
            row.sameData.Empty();
    }
}

const std::vector<KeptTargetRow>& CModelReadOnce::SubmitTargets()
{
    if (!m_targetsRead) {
        CSubmitTargetsSet set(theModelDatabase.m_pDatabase);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            m_targets.push_back({set.m_FormingMatterID, set.m_Send_Same_Data_List});
        set.Close();
        m_targetsRead = true;
    }
    return m_targets;
}

void CModelReadOnce::Forget()
{
    m_objectsRead = m_membersRead = m_formItemsRead = m_targetsRead = false;
    m_objects.clear();
    m_members.clear();
    m_formItems.clear();
    m_targets.clear();
    m_objectIndex.clear();
    m_memberIndex.clear();
    m_ownerMembers.clear();
}

CModelReadOnceScope::CModelReadOnceScope()
    : m_outermost(g_activeTables == nullptr)
{
    if (m_outermost)
        g_activeTables = &g_keptTables;
    m_tables = g_activeTables;
}

CModelReadOnceScope::~CModelReadOnceScope()
{
    if (m_outermost) {
        g_keptTables.Forget();
        g_activeTables = nullptr;
    }
}
