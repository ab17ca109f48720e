#include "testing/SystemModelFixture.h"

#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "platform/core/Path.h"

#include <gtest/gtest.h>

namespace {

// A record set over any table that reads one number: the highest row number, or a row count.
class CNumberSet : public CRecordset
{
public:
    CNumberSet(CDatabase* pdb, const CString& table, LPCTSTR expression)
        : CRecordset(pdb), m_strTableSQL(table), m_strExpression(expression)
    {
        m_nFields = 1;
    }
    CString GetDefaultSQL() override { return m_strTableSQL; }
    void DoFieldExchange(CFieldExchange* pFX) override { RFX_Long(pFX, m_strExpression, m_nValue); }

    long m_nValue = 0;

private:
    CString m_strTableSQL;
    CString m_strExpression;
};

long ReadNumber(const CString& table, LPCTSTR expression, LPCTSTR filter)
{
    CNumberSet set(theModelDatabase.m_pDatabase, table, expression);
    set.m_strFilter = filter;
    set.Open();
    long value = set.IsEOF() ? 0 : set.m_nValue;
    set.Close();
    return value;
}

} // namespace

long CountModelRows(LPCTSTR table, LPCTSTR filter)
{
    return ReadNumber(table, "count(*)", filter);
}

ModelFixture::ModelFixture(LPCTSTR name)
{
    CString emptyModel = ProgramDirectory + "/res/empty.mdb";
    m_strModelPath = m_folder.File(CString(name) + ".mdb");
    EXPECT_TRUE(AfxCopyFile(emptyModel, m_strModelPath, TRUE)) << "no empty model at " << emptyModel.GetString();
    // The directories of a model opened before go with it, as when the program opens another
    // model: their nodes would give this model's objects the other model's names.
    theApp.FreeDirectoryDiagrams();
    theModelDatabase.Close();
    m_strSavedConnect = ModelConnectString;
    m_strConnect = "ODBC;DRIVER=SQLite3;Database=" + m_strModelPath + ";";
    ModelConnectString = m_strConnect;
    EXPECT_TRUE(theModelDatabase.OpenIfClosed());
}

ModelFixture::~ModelFixture()
{
    theApp.FreeDirectoryDiagrams();
    theModelDatabase.Close();
    ModelConnectString = m_strSavedConnect;
}

long ModelFixture::CountRows(LPCTSTR table, LPCTSTR filter)
{
    return CountModelRows(table, filter);
}

long ModelFixture::LastRowNumber(const CString& table)
{
    return ReadNumber(table, "max(rowid)", "");
}
