#pragma once
// The program's one database connection, theAppDatabase, and its set-up at start: the user data
// source of the database beside the program, rotating backups of the database, the open.

#include "platform/core/Object.h"
#include "platform/core/String.h"
#include "platform/db/Database.h"
#include "platform/sys/Registry.h"

class CAppDatabase : public CObject
{
public:
    CAppDatabase();
    ~CAppDatabase() override;

    // Registers the data source, rotates the backups and opens the connection; ends the program
    // with code 1 when the database cannot be opened.
    void SetupDatabase(CString dataSourceName);
    void SetRegString(HKEY hRoot, CString keyPath, CString valueName, CString text);
    void SetRegDWord(HKEY hRoot, CString keyPath, CString valueName, DWORD dwValue);

    CDatabase* m_pDatabase;
    CString m_strConnect;

private:
    CAppDatabase(const CAppDatabase&) = delete;
    CAppDatabase& operator=(const CAppDatabase&) = delete;
};

extern CAppDatabase theAppDatabase;
