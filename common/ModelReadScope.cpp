#include "common/ModelReadScope.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"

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

void ReadDefaultMatterNames(CString& access, CString& storage)
{
    if (CModelReadScope* pScope = CModelReadScope::Active()) {
        pScope->DefaultMatterNames(access, storage);
        return;
    }
    ReadDefaultMatterNameRows(access, storage);
}
