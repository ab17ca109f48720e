#pragma once
// CTree_To_Database: the builder of a generated application's own database, the last step of the
// generation run. It copies the empty database of the program folder beside its file in the
// project's "db" folder (the database takes the file's place once it is whole), creates one table per
// database table of every 'Database' object (columns typed by the model's user data types), writes
// a first user row into a login table, copies the actor hierarchy into the actor tables, and
// creates and fills "_FormFile_UsedBy_Actor". Everything runs on one connection in one
// transaction; the builder only reads the lists it is given.

#include "platform/core/ReplacementFile.h"
#include "platform/core/String.h"
#include "platform/db/Database.h"
#include "platform/sys/Registry.h"

#include <string>
#include <unordered_map>
#include <vector>

class CGenMatterRecord;
class CObList;

class CTree_To_Database
{
public:
    CTree_To_Database() = default;
    ~CTree_To_Database();
    CTree_To_Database(const CTree_To_Database&) = delete;
    CTree_To_Database& operator=(const CTree_To_Database&) = delete;

    // Builds the database in outputFolder + "\db", opened by its file name; dataSourceName (the
    // project name) is no longer registered anywhere. TRUE when the run reached its end, also after a failed statement that was
    // reported (m_bStatementFailed then says so); FALSE when the empty database is missing or
    // the database cannot be opened.
    BOOL ImportModelFromTxt(CString outputFolder, CString administratorRef, const CString* actorTables,
                            int actorTableCount, CString dataSourceName);
    // Copies the empty database beside the path, where it is built, and opens it by its file
    // name; FALSE, reported, when it cannot be made or opened.
    BOOL CreateEmptyMDB(CString databasePath);

    // The lists of the prepared model (owned by the generator).
    CObList* m_pMatters = nullptr;
    CObList* m_pMemberLinks = nullptr;
    CObList* m_pActors = nullptr;
    CObList* m_pActorLinks = nullptr;
    CObList* m_pDataTypes = nullptr;
    CObList* m_pFormTransfers = nullptr;
    CObList* m_pWebPageUsers = nullptr;

    // Every statement run (or tried), in order.
    std::vector<CString> m_statements;
    // Set when a statement failed: the run was reported and stopped there.
    BOOL m_bStatementFailed = FALSE;

private:
    void BuildTable(long containerId, const CString& tableName, const CString& containerDataType,
                    const CString& memberClassName, const CString& administratorRef);
    void Execute(const CString& statement);
    // Ends the database: kept, what it holds is committed and it takes the place of the file of
    // its name; not kept, or when that fails (reported, with the reason), it goes and the file of
    // its name stays as it was. TRUE when kept.
    BOOL EndDatabaseFile(BOOL bKeep);
    // Inserts the rows ("(...)" each) in statements of up to 100 rows that begin with head.
    void InsertRows(const CString& head, const std::vector<CString>& rows);

    std::unordered_map<long, CGenMatterRecord*> m_matterById;
    std::unordered_map<long, std::vector<CGenMatterRecord*>> m_linksByContainer;
    std::unordered_map<std::string, CGenMatterRecord*> m_typeByClass;
    BOOL m_bHasAdministrator = FALSE;
    // The database is written beside its file (m_strDatabaseFile, on-disk) until it is whole.
    CReplacementFile m_file;
    CString m_strDatabaseFile;
    CDatabase m_database;
    CString m_strDataSourceName;
    CString m_strContext;
};
