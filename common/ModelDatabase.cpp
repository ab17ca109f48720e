#include "common/ModelDatabase.h"

#include "common/Globals.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "platform/ui/MessageBox.h"

CModelDatabase theModelDatabase;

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

BOOL CModelDatabase::ReopenOrReport(UINT nErrorID)
{
    BOOL bOpened = FALSE;
    try {
        bOpened = OpenIfClosed();
    } catch (CDBException* e) {
        e->Delete();
    }
    if (!bOpened)
        AfxMessageBox(nErrorID, MB_OK);
    return bOpened;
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
