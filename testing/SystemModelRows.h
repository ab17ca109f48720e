#pragma once
// Rows of a small model for system tests, written with their own ids in plain SQL (the texts are
// put into the statements as they stand: a quote is written doubled).

#include "common/ModelDatabase.h"
#include "platform/core/String.h"

// The rows of a record set's table that the filter keeps.
template <class TSet>
int CountRows(const CString& filter)
{
    TSet rows(theModelDatabase.m_pDatabase);
    rows.m_strFilter = filter;
    rows.Open();
    int count = 0;
    for (; !rows.IsEOF(); rows.MoveNext())
        ++count;
    rows.Close();
    return count;
}

inline void ExecuteModelSql(const CString& sql)
{
    theModelDatabase.m_pDatabase->ExecuteSQL(sql);
}

inline void AddObjectRow(long id, LPCTSTR name, LPCTSTR dataType)
{
    CString sql;
    sql.Format("INSERT INTO Matter (Matter_ID, Name, FormShow_Name, Data_Type) VALUES (%ld, '%s', '%s', '%s')", id,
               name, name, dataType);
    ExecuteModelSql(sql);
}

inline void AddMemberRow(long owner, long member)
{
    CString sql;
    sql.Format("INSERT INTO Matter_SubMatter (Matter_ID, SubMatter_ID) VALUES (%ld, %ld)", owner, member);
    ExecuteModelSql(sql);
}

// An item of a form; further columns are set with an UPDATE where a test needs them.
inline void AddFormItemRow(long form, long item, LPCTSTR itemType)
{
    CString sql;
    sql.Format("INSERT INTO FORM_SUBMATTER (FormingMatter_ID, SubMatter_ID, Item_Type) VALUES (%ld, %ld, '%s')", form,
               item, itemType);
    ExecuteModelSql(sql);
}

// A web form's Save and Load buttons, members and items of the form, ids form + 1 and form + 2;
// with the page's WEB_SUBMIT row of the form (no user).
inline void AddSaveLoadWebForm(long page, long form)
{
    const char* const buttons[][2] = {{"Save", "Button Save"}, {"Load", "Button Load"}};
    long id = form + 1;
    for (const auto& button : buttons) {
        AddObjectRow(id, button[0], button[1]);
        AddMemberRow(form, id);
        AddFormItemRow(form, id, button[1]);
        ++id;
    }
    CString sql;
    sql.Format("INSERT INTO WEB_SUBMIT (Web_Page_Matter_ID, Submit_Form_Matter_ID, Page_Used_By) VALUES (%ld, %ld, '')",
               page, form);
    ExecuteModelSql(sql);
}

inline void AddDataTypeRow(LPCTSTR dataType, LPCTSTR className)
{
    CString sql;
    sql.Format("INSERT INTO User_Data_Type_Definition (Data_Type, Class_Name) VALUES ('%s', '%s')", dataType,
               className);
    ExecuteModelSql(sql);
}

// The Form_And_Transfer row of a form with its return variables.
inline void AddReturnVariablesRow(long form, LPCTSTR variables)
{
    CString sql;
    sql.Format("INSERT INTO Form_And_Transfer (FormingMatter_ID, Dialog_Return_Variables) VALUES (%ld, '%s')", form,
               variables);
    ExecuteModelSql(sql);
}

// The SUBMIT_FORM row of an element of a captured page (the element is -1 when no object
// stands for it).
inline void AddSubmitFormRow(long page, long form, long element, LPCTSTR name)
{
    CString sql;
    sql.Format("INSERT INTO SUBMIT_FORM (Web_Page_Matter_ID, Submit_Form_Matter_ID, Submit_Sub_Matter_ID, Name) "
               "VALUES (%ld, %ld, %ld, '%s')",
               page, form, element, name);
    ExecuteModelSql(sql);
}

// A text as an SQL string literal, a quote inside written doubled.
inline CString QuotedSqlText(LPCTSTR text)
{
    CString value(text);
    value.Replace("'", "''");
    return "'" + value + "'";
}

// A process's sub-process (a PROCESS_SUBPROCESS row).
inline void AddSubProcessRow(long parent, long child)
{
    CString sql;
    sql.Format("INSERT INTO PROCESS_SUBPROCESS (Process_ID, Sub_ID) VALUES (%ld, %ld)", parent, child);
    ExecuteModelSql(sql);
}

// The object a process works on (a PROCESS_MATTER row).
inline void AddProcessObjectRow(long process, long object)
{
    CString sql;
    sql.Format("INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (%ld, %ld)", process, object);
    ExecuteModelSql(sql);
}
