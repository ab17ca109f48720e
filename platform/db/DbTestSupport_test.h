#pragma once
// Shared by the database layer's tests: empty database files and a record set over a table with a
// column of every exchange kind.

#include "platform/core/Path.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include "testing/TempFolder.h"

#include <string>

#include <gtest/gtest.h>

// An empty database file in the folder (an empty file is an empty SQLite database; the layer
// never creates one itself).
inline CString NewDatabase(const TempFolder& folder, LPCTSTR name)
{
    return folder.Write(name, std::string());
}

inline CString ConnectToFile(const CString& path)
{
    return "DRIVER=SQLite3;Database=" + path;
}

// The table of the sample record set: a numbered key, then one column of every kind.
inline void CreateSampleTable(CDatabase& db)
{
    db.ExecuteSQL("CREATE TABLE Sample ("
                  "Sample_ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                  "[Long Value] INTEGER DEFAULT -1, "
                  "Small INTEGER DEFAULT 7, "
                  "Flag INTEGER DEFAULT 1, "
                  "Amount DOUBLE DEFAULT 0, "
                  "Stamp DATETIME DEFAULT NULL, "
                  "Name TEXT COLLATE NOCASE DEFAULT '', "
                  "Memo TEXT COLLATE NOCASE DEFAULT '', "
                  "Tag INTEGER DEFAULT 0)");
}

// A test over a database file of the sample table, in a folder of its own.
class SampleTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_db.Open(nullptr, FALSE, FALSE, ConnectToFile(NewDatabase(m_folder, "sample.mdb")));
        CreateSampleTable(m_db);
    }

    TempFolder m_folder;
    CDatabase m_db;
};

class CSampleSet : public CRecordset
{
public:
    explicit CSampleSet(CDatabase* pdb) : CRecordset(pdb) { m_nFields = 9; }

    long m_Sample_ID = 0;
    long m_Long_Value = -1;
    int m_Small = 7;
    BOOL m_Flag = TRUE;
    double m_Amount = 0;
    CTime m_Stamp;
    CString m_Name;
    CString m_Memo;
    long m_Tag = 0;

    CString GetDefaultSQL() override { return "[Sample]"; }
    void DoFieldExchange(CFieldExchange* pFX) override
    {
        pFX->SetFieldType(CFieldExchange::outputColumn);
        RFX_Long(pFX, "[Sample_ID]", m_Sample_ID);
        RFX_Long(pFX, "[Long Value]", m_Long_Value);
        RFX_Int(pFX, "[Small]", m_Small);
        RFX_Bool(pFX, "[Flag]", m_Flag);
        RFX_Double(pFX, "[Amount]", m_Amount);
        RFX_Date(pFX, "[Stamp]", m_Stamp);
        RFX_Text(pFX, "[Name]", m_Name, 10);
        RFX_Text(pFX, "[Memo]", m_Memo, 32000);
        RFX_Long(pFX, "[Tag]", m_Tag);
    }
};

// Adds a row with a name and a tag through the record set.
inline void AddSample(CDatabase& db, LPCTSTR name, long tag)
{
    CSampleSet set(&db);
    set.m_strFilter = "Sample_ID = -1";
    set.Open();
    set.AddNew();
    set.m_Name = name;
    set.m_Tag = tag;
    set.Update();
    set.Close();
}

// Adds a row with a name through a set opened to add rows only ("1 = 0"); returns the key the
// database gave it.
inline long AddNamedSample(CDatabase& db, LPCTSTR name)
{
    CSampleSet set(&db);
    set.m_strFilter = "1 = 0";
    set.Open();
    set.AddNew();
    set.m_Name = name;
    set.Update();
    return set.GetLastInsertedKey();
}
