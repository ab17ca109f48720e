#include "common/ModelDatabase.h"

#include "common/Globals.h"
#include "common/ModelTables.h"

CModelDatabase theModelDatabase;

namespace {

// An id taken from a caller's text goes into a filter only when it is a decimal integer, so
// that no other text can change what the filter selects.
bool IsIdText(CString& text)
{
    text.Trim();
    int start = text.GetLength() > 0 && text[0] == '-' ? 1 : 0;
    if (text.GetLength() == start || text.GetLength() > 11)
        return false;
    for (int i = start; i < text.GetLength(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

} // namespace

CModelDatabase::CModelDatabase() : m_pDatabase(new CDatabase)
{
}

CModelDatabase::~CModelDatabase()
{
    delete m_pDatabase;
}

BOOL CModelDatabase::OpenIfClosed()
{
    if (m_pDatabase->IsOpen())
        return FALSE;
    return m_pDatabase->Open(nullptr, FALSE, FALSE, ModelConnectString, TRUE);
}

BOOL CModelDatabase::Close()
{
    if (m_pDatabase->IsOpen()) {
        m_projectInfo.m_timeLastModified = CTime::GetCurrentTime();
        m_pDatabase->Close();
    }
    return TRUE;
}

CString CModelDatabase::GetMatterDataType(CString strMatterId)
{
    if (!IsIdText(strMatterId))
        return CString();
    CMatterSet set(m_pDatabase);
    set.m_strFilter = "Matter_ID = " + strMatterId;
    set.Open();
    CString type;
    if (!set.IsEOF())
        type = set.m_Data_Type;
    set.Close();
    return type;
}

long CModelDatabase::GetOwnerMatterId(CString strMatterId)
{
    if (!IsIdText(strMatterId))
        return -1;
    CMatterSubMatterSet set(m_pDatabase);
    set.m_strFilter = "SubMatter_ID = " + strMatterId;
    set.Open();
    long owner = -1;
    if (!set.IsEOF())
        owner = set.m_Matter_ID;
    set.Close();
    return owner;
}
