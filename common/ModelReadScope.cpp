#include "common/ModelReadScope.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"

#include <iterator>
#include <string>

namespace {

CModelReadScope* g_pActiveScope = nullptr;

std::vector<CModelReadScope::UserDataType> ReadUserDataTypeRows()
{
    std::vector<CModelReadScope::UserDataType> rows;
    CUserDataTypeDefinitionSet set(theModelDatabase.m_pDatabase);
    set.Open();
    for (; !set.IsEOF(); set.MoveNext()) {
        if (!set.m_Class_Name.IsEmpty())
            rows.push_back({set.m_Data_Type, set.m_Class_Name});
    }
    set.Close();
    return rows;
}

void ReadDefaultMatterNameRows(CString& access, CString& storage)
{
    access.Empty();
    storage.Empty();
    CSystemDefinedNameSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "List_Name = 'Default Access Type' OR List_Name = 'Default Object Storage Type'";
    set.Open();
    for (; set.IsOpen() && !set.IsEOF(); set.MoveNext()) {
        if (set.m_List_Name == "Default Access Type")
            access = set.m_Item_Name;
        else if (set.m_List_Name == "Default Object Storage Type")
            storage = set.m_Item_Name;
    }
    set.Close();
}

} // namespace

CModelReadScope::CModelReadScope()
{
    if (g_pActiveScope == nullptr) {
        g_pActiveScope = this;
        m_bOuter = TRUE;
    }
}

CModelReadScope::~CModelReadScope()
{
    if (m_bOuter)
        g_pActiveScope = nullptr;
    DropAddingSets();
}

namespace {

template <class TSet>
TSet& OpenAddingSet(std::unique_ptr<TSet>& pSet)
{
    if (!pSet || !pSet->IsOpen()) {
        pSet = std::make_unique<TSet>(theModelDatabase.m_pDatabase);
        pSet->m_strFilter = "1 = 0";
        pSet->Open();
    }
    return *pSet;
}

template <class TSet>
void CloseAddingSet(std::unique_ptr<TSet>& pSet)
{
    if (!pSet)
        return;
    try {
        if (pSet->IsOpen())
            pSet->Close();
    } catch (CDBException* e) {
        e->Delete();
    }
    pSet.reset();
}

}  // namespace

CMatterSet& CModelReadScope::MatterAddingSet()
{
    return OpenAddingSet(m_pMatterAdding);
}

CMatterSubMatterSet& CModelReadScope::PairAddingSet()
{
    return OpenAddingSet(m_pPairAdding);
}

CSubmitFormSet& CModelReadScope::SubmitAddingSet()
{
    return OpenAddingSet(m_pSubmitAdding);
}

void CModelReadScope::AddThrough(const std::function<void()>& add)
{
    try {
        add();
    } catch (CDBException*) {
        DropAddingSets();
        throw;
    }
}

void CModelReadScope::DropAddingSets()
{
    CloseAddingSet(m_pMatterAdding);
    CloseAddingSet(m_pPairAdding);
    CloseAddingSet(m_pSubmitAdding);
}

namespace {

std::string ModelReadScopeIdFilter(const char* column, long id)
{
    return std::string(column) + " = " + std::to_string(id);
}

} // namespace

BOOL CModelReadScope::IsMemberPair(long nOwnerID, long nMemberID)
{
    auto owner = m_members.find(nOwnerID);
    if (owner == m_members.end()) {
        std::set<long> members;
        CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = ModelReadScopeIdFilter("Matter_ID", nOwnerID).c_str();
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            members.insert(set.m_SubMatter_ID);
        set.Close();
        owner = m_members.emplace(nOwnerID, std::move(members)).first;
    }
    return owner->second.count(nMemberID) != 0;
}

void CModelReadScope::NotePairAdded(long nOwnerID, long nMemberID)
{
    // An owner not asked about yet reads the pair with the others when it is.
    auto owner = m_members.find(nOwnerID);
    if (owner != m_members.end())
        owner->second.insert(nMemberID);
}

void CModelReadScope::ForgetPairsOf(long nMatterID)
{
    // The deleted pairs of another owner are not known one by one: every owner that had the
    // object as a member is read again when asked.
    m_members.erase(nMatterID);
    for (auto owner = m_members.begin(); owner != m_members.end();)
        owner = owner->second.count(nMatterID) != 0 ? m_members.erase(owner) : std::next(owner);
}

BOOL CModelReadScope::HasSubmitRow(long nPageID, long nFormID, long nItemID)
{
    auto page = m_submitRows.find(nPageID);
    if (page == m_submitRows.end()) {
        std::multiset<std::pair<long, long>> rows;
        CSubmitFormSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = ModelReadScopeIdFilter("Web_Page_Matter_ID", nPageID).c_str();
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            rows.emplace(set.m_Submit_Form_Matter_ID, set.m_Submit_Sub_Matter_ID);
        set.Close();
        page = m_submitRows.emplace(nPageID, std::move(rows)).first;
    }
    return page->second.count({nFormID, nItemID}) != 0;
}

void CModelReadScope::NoteSubmitRow(long nPageID, long nFormID, long nItemID)
{
    auto page = m_submitRows.find(nPageID);
    if (page != m_submitRows.end())
        page->second.emplace(nFormID, nItemID);
}

void CModelReadScope::MoveSubmitRow(long nPageID, long nFormID, long nOldItemID, long nNewItemID)
{
    auto page = m_submitRows.find(nPageID);
    if (page == m_submitRows.end())
        return;
    auto row = page->second.find({nFormID, nOldItemID});
    if (row == page->second.end())
        return;
    page->second.erase(row);
    page->second.emplace(nFormID, nNewItemID);
}

CModelReadScope* CModelReadScope::Active()
{
    return g_pActiveScope;
}

const std::vector<CModelReadScope::UserDataType>& CModelReadScope::UserDataTypes()
{
    if (!m_bUserDataTypesRead) {
        m_userDataTypes = ReadUserDataTypeRows();
        m_bUserDataTypesRead = TRUE;
    }
    return m_userDataTypes;
}

void CModelReadScope::DefaultMatterNames(CString& access, CString& storage)
{
    if (!m_bDefaultNamesRead) {
        ReadDefaultMatterNameRows(m_strDefaultAccess, m_strDefaultStorage);
        m_bDefaultNamesRead = TRUE;
    }
    access = m_strDefaultAccess;
    storage = m_strDefaultStorage;
}

std::vector<CModelReadScope::UserDataType> ReadUserDataTypes()
{
    if (CModelReadScope* pScope = CModelReadScope::Active())
        return pScope->UserDataTypes();
    return ReadUserDataTypeRows();
}

BOOL ReadIsMemberPair(long nOwnerID, long nMemberID)
{
    if (CModelReadScope* pScope = CModelReadScope::Active())
        return pScope->IsMemberPair(nOwnerID, nMemberID);
    CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = (ModelReadScopeIdFilter("Matter_ID", nOwnerID) + " AND " + ModelReadScopeIdFilter("SubMatter_ID", nMemberID)).c_str();
    set.Open();
    const BOOL bFound = !set.IsEOF();
    set.Close();
    return bFound;
}

void ReadDefaultMatterNames(CString& access, CString& storage)
{
    if (CModelReadScope* pScope = CModelReadScope::Active()) {
        pScope->DefaultMatterNames(access, storage);
        return;
    }
    ReadDefaultMatterNameRows(access, storage);
}
