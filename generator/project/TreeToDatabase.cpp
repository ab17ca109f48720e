#include "generator/project/TreeToDatabase.h"

#include "common/Globals.h"
#include "common/FileUtilities.h"
#include "common/OrvoApp.h"
#include "common/RunFiles.h"
#include "common/UserReport.h"
#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "common/NameTidy.h"
#include "model/GenMatterRecord.h"
#include "generator/GenerationReport.h"
#include "generator/ObjectRecords.h"
#include "platform/core/Path.h"
#include "platform/db/DatabaseFailure.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinThread.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <unistd.h>

namespace {

CString TreeToDatabaseQuoted(const CString& text)
{
    return "'" + SqlQuote(text) + "'";
}

// The names quoted and joined with commas, as a column list of a statement.
CString QuotedNames(std::initializer_list<LPCTSTR> names)
{
    CString list;
    for (LPCTSTR name : names)
        list += (list.IsEmpty() ? "" : ",") + SqlQuoteName(name);
    return list;
}

BOOL IsNameColumn(const CString& column, const CString& formShowName)
{
    for (LPCTSTR name : {"Name", "name", "NAME", "User Name", "User name", "user name", "USER NAME", "User_Name",
                         "User_name", "user_name", "USER_NAME"})
        if (column == name)
            return TRUE;
    return formShowName == "使用者姓名" || formShowName == "使用者 姓名";
}

BOOL TreeToDatabaseIsPositionColumn(const CString& column)
{
    for (LPCTSTR word : {"Position", "position", "POSITION", "Duty", "duty", "DUTY", "Duties", "duties", "DUTIES", "Job",
                         "job", "JOB"})
        if (column.Left((int)strlen(word)) == word)
            return TRUE;
    return FALSE;
}

// Shown without an owner window, with its own caption.
void ShowOwnerlessBox(const CString& text, LPCTSTR caption)
{
    CMessageBoxService::Instance().Show(text, caption, MB_OK);
}

// A database that was not written whole: reported as a file of the run that could not be written,
// with its folder and the system's reason.
void ReportUnwritten(const CString& path, const CString& reason)
{
    ReportUnwrittenFile(FileFailureReport("The database of the project could not be written: " + path, path, reason));
}

} // namespace

CTree_To_Database::~CTree_To_Database()
{
    m_database.Close();
}

void CTree_To_Database::Execute(const CString& statement)
{
    m_statements.push_back(statement);
    m_database.ExecuteSQL(statement);
}

void CTree_To_Database::InsertRows(const CString& head, const std::vector<CString>& rows)
{
    const size_t kRowsPerStatement = 100;
    for (size_t first = 0; first < rows.size(); first += kRowsPerStatement) {
        CString statement = head;
        for (size_t i = first; i < rows.size() && i < first + kRowsPerStatement; ++i)
            statement += (i == first ? "" : ",") + rows[i];
        Execute(statement);
    }
}

BOOL CTree_To_Database::ImportModelFromTxt(CString outputFolder, CString administratorRef, const CString* actorTables,
                                           int actorTableCount, CString dataSourceName)
{
    m_strDataSourceName = dataSourceName;
    m_strContext.Empty();
    // Look-ups by id and class keep the first record in list order.
    for (CGenMatterRecord* matter : RecordsOf(m_pMatters))
        m_matterById.emplace(ObjectIdOf(*matter), matter);
    for (CGenMatterRecord* link : RecordsOf(m_pMemberLinks))
        m_linksByContainer[MemberLinkContainerIdOf(*link)].push_back(link);
    for (CGenMatterRecord* type : RecordsOf(m_pDataTypes))
        m_typeByClass.emplace(DataTypeClassNameOf(*type).Str(), type);
    for (CGenMatterRecord* actor : RecordsOf(m_pActors))
        if (ActorNameOf(*actor) == "Administrator" || ActorNameOf(*actor) == "administrator" ||
            ActorNameOf(*actor) == "ADMINISTRATOR")
            m_bHasAdministrator = TRUE;
    const CString dbFolder = outputFolder + "\\db";
    try {
        // 1. Every table of every 'Database' object, all in the file named after the first one.
        for (CGenMatterRecord* database : RecordsOf(m_pMatters)) {
            if (ObjectDataTypeOf(*database) != "Database")
                continue;
            if (!m_database.IsOpen()) {
                if (!CreateEmptyMDB(dbFolder + "\\" + ObjectNameOf(*database) + ".mdb"))
                    return FALSE;
            }
            for (CGenMatterRecord* table : m_linksByContainer[ObjectIdOf(*database)])
                BuildTable(MemberLinkMemberIdOf(*table), MemberLinkMemberNameOf(*table), MemberLinkContainerTypeOf(*table), MemberLinkMemberClassNameOf(*table),
                               administratorRef);
        }
        // 2. Without a 'Database' object the project still gets its database.
        if (!m_database.IsOpen()) {
            if (!CreateEmptyMDB(dbFolder + "\\Database_DefaultName.mdb"))
                return FALSE;
        }
        // 3. The actor hierarchy in every actor table.
        for (int i = 0; i < actorTableCount; ++i) {
            const CString& name = actorTables[i];
            m_strContext = "Error2! the set " + name + "'s record did not be inserted.";
            for (CGenMatterRecord* actor : RecordsOf(m_pActorLinks))
                Execute("INSERT INTO " + SqlQuoteName(name) + "(" +
                        QuotedNames({"Actor ID", "SubActor ID", "SubActor Name", "EMail Address", "Description"}) + ") " +
                        "VALUES (" + IntToText(ActorLinkActorOf(*actor)) + "," + IntToText(ActorLinkSubActorOf(*actor)) + "," +
                        TreeToDatabaseQuoted(ActorLinkSubActorNameOf(*actor)) + "," + TreeToDatabaseQuoted(CString()) + "," + TreeToDatabaseQuoted(ActorLinkDescriptionOf(*actor)) + ")");
        }
        // 4. The table of the forms and their users.
        m_strContext = "Error2! the set _FormFile_UsedBy_Actor did not be built.";
        const CString formsTable = SqlQuoteName("_FormFile_UsedBy_Actor");
        Execute("CREATE TABLE " + formsTable + "(" + SqlQuoteName("Tag") + " COUNTER CONSTRAINT FldConst UNIQUE," +
                SqlQuoteName("FormID") + " LONG NULL," + SqlQuoteName("FormFile Name") + " Text(255) NULL," +
                SqlQuoteName("Form Type") + " Text(255) NULL," + SqlQuoteName("Use By") + " Memo NULL," +
                SqlQuoteName("Forbid IP_Adresses") + " Memo NULL," + SqlQuoteName("Description") + " Memo NULL," +
                SqlQuoteName("Wide Rate") + " Numeric NULL," + SqlQuoteName("Hight Rate") + " Numeric NULL" + ")");
        // 5. One row per form; 6. one row per web page with users. The rows go in statements of
        // up to 100 rows each: a Generate All writes the rows of every page into every project,
        // and a statement per row made that the larger part of each project's database.
        const CString formColumns = "INSERT INTO " + formsTable + "(" +
                                    QuotedNames({"FormID", "FormFile Name", "Form Type", "Use By", "Forbid IP_Adresses",
                                                 "Description", "Wide Rate", "Hight Rate"}) +
                                    ") VALUES ";
        std::vector<CString> rows;
        for (CGenMatterRecord* form : RecordsOf(m_pFormTransfers)) {
            if (FormTransferShowNameOf(*form) == "Web Form")
                continue;
            rows.push_back("(" + TreeToDatabaseQuoted(IntToText(FormTransferFormOf(*form))) + "," + TreeToDatabaseQuoted(FormTransferShowNameOf(*form)) + "," +
                           TreeToDatabaseQuoted(FormTransferDataTypeOf(*form)) + "," + TreeToDatabaseQuoted(FormTransferUsedByOf(*form)) + "," + TreeToDatabaseQuoted(CString()) + "," +
                           TreeToDatabaseQuoted(FormTransferDescriptionOf(*form)) + ",'1.0'" + ",'1.0'" + ")");
        }
        m_strContext = "Error3! the set _FormFile_UsedBy_ActorSet's record did not be inserted.";
        InsertRows(formColumns, rows);
        rows.clear();
        for (CGenMatterRecord* page : RecordsOf(m_pWebPageUsers))
            rows.push_back(CString("(") + TreeToDatabaseQuoted(WebPageUserShowNameOf(*page)) + "," + TreeToDatabaseQuoted(WebPageUserUsedByOf(*page)) + "," +
                           TreeToDatabaseQuoted(CString()) + "," + TreeToDatabaseQuoted(CString()) + ")");
        m_strContext = "Error4! the set _FormFile_UsedBy_ActorSet's record did not be inserted.";
        InsertRows("INSERT INTO " + formsTable + "(" +
                       QuotedNames({"FormFile Name", "Use By", "Forbid IP_Adresses", "Description"}) + ") VALUES ",
                   rows);
    } catch (CException* e) {
        const CString reason = AfxExceptionText(e);
        const CDBException* pDatabaseError = dynamic_cast<const CDBException*>(e);
        const BOOL bFileFailed = pDatabaseError && IsDatabaseFileFailure(*pDatabaseError);
        e->Delete();
        const CString file = m_strDatabaseFile.IsEmpty() ? dbFolder + "\\" : m_strDatabaseFile;
        if (bFileFailed) {
            // The file failed, not the model: the one report names the file and the reason.
            ReportUnwritten(file, reason);
            EndDatabaseFile(FALSE);
        } else {
            CString text = m_strContext + "\n\n Please try to open other correct designed .mdb file." +
                           FileFailureLines(file, reason);
            TellUser(text, MB_OK);
            theApp.WriteLog(text);
            // What ran before the failure stays; nothing after it runs.
            EndDatabaseFile(TRUE);
        }
        m_bStatementFailed = TRUE;
        return TRUE;
    }
    // The tables and rows reach the file only now: a full disk shows here.
    if (!EndDatabaseFile(TRUE))
        m_bStatementFailed = TRUE;
    return TRUE;
}

BOOL CTree_To_Database::EndDatabaseFile(BOOL bKeep)
{
    BOOL kept = bKeep;
    CString reason;
    if (kept && m_database.IsOpen() && !m_database.CommitTrans()) {
        kept = FALSE;
        reason = m_database.GetCommitError();
    }
    m_database.Close();
    if (kept && !m_file.Commit()) {
        kept = FALSE;
        reason = SystemReason(errno);
    }
    if (kept)
        NoteRunFile(m_strDatabaseFile);
    if (!kept) {
        // A rolled-back database may leave its journal behind; the file goes with it.
        const CString journal = m_file.GetTemporaryPath() + "-journal";
        if (!m_file.GetTemporaryPath().IsEmpty())
            ::unlink(journal);
        m_file.Abandon();
    }
    if (bKeep && !kept)
        ReportUnwritten(m_strDatabaseFile, reason);
    return kept;
}

void CTree_To_Database::BuildTable(long containerId, const CString& tableName, const CString& containerDataType,
                                   const CString& memberClassName, const CString& administratorRef)
{
    m_strContext = "Error1! the set " + tableName + " did not be built.";
    CString columns, insertColumns, values;
    BOOL hasPassword = FALSE, hasName = FALSE;
    BOOL firstField = TRUE;
    std::vector<CString> keyColumns;
    for (CGenMatterRecord* field : m_linksByContainer[containerId]) {
        auto found = m_matterById.find(MemberLinkMemberIdOf(*field));
        if (found == m_matterById.end()) {
            columns += SqlQuoteName("") + " , ";
            insertColumns += (firstField ? "" : ",") + SqlQuoteName("") + " ";
            firstField = FALSE;
            continue;
        }
        CGenMatterRecord* matter = found->second;
        const CString column = ObjectShowNameOf(*matter);
        if (column.Find(']') >= 0) {
            // A bracket in a column name would end the name inside the statement.
            m_strContext = "Error1! the column name '" + column + "' of the set " + tableName +
                           " holds ']', which no column name may hold.";
            AfxThrowDBLayerException(AFX_SQL_ERROR, m_strContext);
        }
        CString sqlType = TrimmedRight(ObjectSqlCodeOf(*matter));
        // A key column is a key: every row has one and no two rows the same (an auto key is the
        // table's own INTEGER PRIMARY KEY already).
        const BOOL isKey = ObjectDataTypeOf(*matter).Left(12) == "Database Key";
        if (isKey && !sqlType.IsEmpty()) {
            CString upper = sqlType;
            upper.MakeUpper();
            if (upper.Right(8) != "NOT NULL")
                sqlType = (upper.Right(5) == " NULL" ? sqlType.Left(sqlType.GetLength() - 5) : sqlType) + " NOT NULL";
            keyColumns.push_back(column);
        }
        if (sqlType.IsEmpty())
            ReportGenerationNote(CString("Error ! Please check the database table 'User_Data_Type_Definition' in your model.\n") +
                                 "The Data_Type: '" + ObjectDataTypeOf(*matter) + "' has no correct Data_SQL_Code.\n" +
                                 "You should save your project model, then to correct the table 'User_Data_Type_Definition' values.");
        if (ObjectDataTypeOf(*matter) == "Password")
            hasPassword = TRUE;

        // The field's value in the first row.
        CString value = "''";
        auto foundType = m_typeByClass.find(ObjectClassNameOf(*matter).Str());
        CGenMatterRecord* type = foundType == m_typeByClass.end() ? nullptr : foundType->second;
        if (type) {
            const CString& className = DataTypeClassNameOf(*type);
            // A date the program reads as one (a number would read as none): the first day the
            // date columns of the first row held, 1 January 1900.
            if (className == "CTime" || className == "Date")
                value = "'1900-01-01 00:00:00'";
            else if (className.Left(17) == "Database Auto Key")
                value = "1";
            else if (className != "CString")
                value = DataTypeInitialValueOf(*type);
        }
        if (!type || value.IsEmpty())
            ReportGenerationNote("The data type: '" + ObjectDataTypeOf(*matter) + "'  of object (id = " +
                                 IntToText(MemberLinkMemberIdOf(*field)) + ") is not designed correct\n" +
                                 "in your database table: 'User_Data_Type_Definition' (see your input project model).");
        if (ObjectClassNameOf(*matter) == "CString") {
            if (IsNameColumn(column, ObjectFormShowNameOf(*matter)) ||
                (!hasName && (column.Find("Name") >= 0 || column.Find("name") >= 0 || column.Find("NAME") >= 0))) {
                hasName = TRUE;
                value = "'administrator'";
            }
            if (TreeToDatabaseIsPositionColumn(column)) {
                value = "''";
                if (m_bHasAdministrator) {
                    value = TreeToDatabaseQuoted(administratorRef);
                } else if (NativeLanguageMode == 0) {
                    ReportGenerationNote(CString("Caution ! the new generated project (system) has no actor 'Administrator'.\n") +
                                         "You need add an actor 'Administrator' in actor director tree,\n" +
                                         "and also consider a field 'Position' in the database table for password.");
                } else {
                    ReportGenerationNote(CString("注意！新生成的项目（系统）没有管理员'Administrator'.\n") +
                                         "你需要actor de 目录里添加一个演员管理员'Administrator'.\n" +
                                         "并考虑在密码数据库表中添加一个字段的名字：位置'Position'");
                }
            }
        }
        if (value.IsEmpty())
            value = "''";
        values += (firstField ? "" : ",") + value;
        columns += SqlQuoteName(column) + " " + sqlType + ", ";
        insertColumns += (firstField ? "" : ",") + SqlQuoteName(column) + " ";
        firstField = FALSE;
    }
    columns.TrimRight();
    if (columns.Right(1) == ",")
        columns = columns.Left(columns.GetLength() - 1);
    const CString table = SqlQuoteName(tableName);
    Execute("CREATE TABLE " + table + "(" + columns + ")");
    for (const CString& key : keyColumns)
        Execute("CREATE UNIQUE INDEX " + SqlQuoteName(tableName + "_Key_" + key) + " ON " + table + " (" +
                SqlQuoteName(key) + ")");
    if (hasPassword && hasName) {
        m_strContext = "Error1! the set " + tableName + "'s record did not be inserted.\n" + "The record name: '" +
                       containerDataType + "'    " + "and its type: '" + memberClassName + "'.";
        Execute("INSERT INTO " + table + "(" + insertColumns + ") " + "VALUES (" + values + ")");
    }
}

BOOL CTree_To_Database::CreateEmptyMDB(CString databasePath)
{
    const CString empty = ProgramDirectory + "\\" + "res\\emptyMDB.mdb";
    if (!AfxIsRegularFile(empty)) {
        ShowOwnerlessBox(empty + " not existed or locked !", "CTree_To_Database::ImportModelFromTxt");
        return FALSE;
    }
    // The folder "db" is made here; one that cannot be made (a read-only file system) is reported
    // with its own reason, not the copy's "No such file or directory". The database is built
    // beside its file and takes the file's place only once it is whole: a disk that fills leaves
    // no empty or cut database behind, and an earlier one stays.
    const int folderError = CreateMissingFolders(databasePath);
    m_strDatabaseFile = NormalizePath(databasePath);
    if (folderError || !m_file.Open(databasePath) || !AfxCopyFileInto(empty, m_file) || !m_file.Finish()) {
        const int error = folderError ? folderError : errno;
        m_file.Abandon();
        ReportUnwritten(m_strDatabaseFile, SystemReason(error));
        return FALSE;
    }
    // Opened by its file name, as the generated program opens it: nothing is registered in the
    // account's data sources, which would otherwise gain a source for every project generated and
    // keep it. A brace ends a value written in braces, so a path holding one is not taken.
    const CString path = m_file.GetTemporaryPath();
    BOOL opened = FALSE;
    if (path.Find('}') < 0) {
        try {
            opened = m_database.Open(nullptr, FALSE, FALSE,
                                     "ODBC;DRIVER={Microsoft Access Driver (*.mdb)};DBQ={" + path + "};", TRUE);
        } catch (CException* e) {
            e->Delete();
        }
    }
    if (!opened) {
        m_file.Abandon();
        ShowOwnerlessBox("Open ZazudOdizu DB failed ! " + m_strDatabaseFile, "CTree_To_Database::CreateEmptyMDB");
        return FALSE;
    }
    m_database.BeginTrans();
    return TRUE;
}

