#include "common/ModelTables.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"

#include <cstring>

#define MODEL_NUMBERED 1
#define MODEL_PLAIN 0
#define MODEL_CONNECT_FIXED CString("ODBC;DSN=New Vumo;")
#define MODEL_CONNECT_CURRENT ModelConnectString
#define MODEL_CONNECT_INITIAL CString("ODBC;DSN=" ORVO_PRODUCT_TITLE)
// A column name as the class binds it: in brackets for the tables that bind them so.
#define MODEL_BIND(column) (bBracketed ? "[" column "]" : column)

// Constructors: every member takes its initial value, and the set counts its bound columns.
#define MODEL_TABLE(cls, table, sql, connect, bracketed, own) \
    IMPLEMENT_DYNAMIC(cls, _CExtRecordset) \
    cls::cls(CDatabase* pDatabase) : _CExtRecordset(pDatabase) \
    { \
        m_nFields = 0;
#define MODEL_LONG(member, column, init, numbered) m_##member = init; ++m_nFields;
#define MODEL_INT(member, column, init) m_##member = init; ++m_nFields;
#define MODEL_BOOL(member, column, init) m_##member = init; ++m_nFields;
#define MODEL_DOUBLE(member, column, init) m_##member = init; ++m_nFields;
#define MODEL_DATE(member, column) m_##member = CTime(0); ++m_nFields;
#define MODEL_TEXT(member, column, width, init) m_##member = init; ++m_nFields;
#define MODEL_TABLE_END(cls) }
#include "common/ModelTables.inc"

// Default SQL, default connect text and the exchange of the columns. A class with an own
// exchange defines DoFieldExchange below; the others exchange their columns and nothing else.
#define MODEL_EXCHANGE_0(cls) \
    void cls::DoFieldExchange(CFieldExchange* pFX) { ExchangeColumns(pFX); }
#define MODEL_EXCHANGE_1(cls)
#define MODEL_TABLE(cls, table, sql, connect, bracketed, own) \
    CString cls::GetDefaultSQL() { return sql; } \
    CString cls::GetDefaultConnect() { return connect; } \
    MODEL_EXCHANGE_##own(cls) \
    void cls::ExchangeColumns(CFieldExchange* pFX) \
    { \
        [[maybe_unused]] const bool bBracketed = (bracketed) != 0; \
        pFX->SetFieldType(CFieldExchange::outputColumn);
#define MODEL_LONG(member, column, init, numbered) RFX_Long(pFX, MODEL_BIND(column), m_##member);
#define MODEL_INT(member, column, init) RFX_Int(pFX, MODEL_BIND(column), m_##member);
#define MODEL_BOOL(member, column, init) RFX_Bool(pFX, MODEL_BIND(column), m_##member);
#define MODEL_DOUBLE(member, column, init) RFX_Double(pFX, MODEL_BIND(column), m_##member);
#define MODEL_DATE(member, column) RFX_Date(pFX, MODEL_BIND(column), m_##member);
#define MODEL_TEXT(member, column, width, init) RFX_Text(pFX, MODEL_BIND(column), m_##member, width);
#define MODEL_TABLE_END(cls) }
#include "common/ModelTables.inc"

// The factory by class name; like every pass over the tables alone, it leaves the column macros out.
#define MODEL_TABLE(cls, table, sql, connect, bracketed, own) \
    if (std::strcmp(recordSetClass, #cls) == 0) \
        return new cls(pDatabase);
_CExtRecordset* CreateModelRecordset(const char* recordSetClass, CDatabase* pDatabase)
{
#include "common/ModelTables.inc"
    return nullptr;
}

// Rule of the data types: at the start of every exchange, a type with SQL code and no initial
// value gets the text of two double quotes, an empty string literal of the generated code. A row
// just read keeps what the table holds, since the columns are loaded after the rule.
void CUserDataTypeDefinitionSet::DoFieldExchange(CFieldExchange* pFX)
{
    if (!m_Data_SQL_Code.IsEmpty() && m_Data_Initial_Value.IsEmpty())
        m_Data_Initial_Value = "\"\"";
    ExchangeColumns(pFX);
}

// Rule of the user functions: at the end of every exchange, a function without parameters keeps
// no parameter classes, in memory after reading and in the table after writing.
void CUser_Function_Type_DefinitionSet::DoFieldExchange(CFieldExchange* pFX)
{
    ExchangeColumns(pFX);
    if (m_Parameter_Number == 0 && !m_String_To_Parameter_Classes.IsEmpty())
        m_String_To_Parameter_Classes.Empty();
}

std::vector<long> MemberIdsOf(long ownerId, long leftOut)
{
    std::vector<long> ids;
    CMatterSubMatterSet pairs(theModelDatabase.m_pDatabase);
    pairs.m_strFilter.Format("Matter_ID = %ld", ownerId);
    if (!pairs.Open())
        return ids;
    for (; !pairs.IsEOF(); pairs.MoveNext())
        if (pairs.m_SubMatter_ID != leftOut)
            ids.push_back(pairs.m_SubMatter_ID);
    pairs.Close();
    return ids;
}

// The macros above are this source's own.
#undef MODEL_NUMBERED
#undef MODEL_PLAIN
#undef MODEL_CONNECT_FIXED
#undef MODEL_CONNECT_CURRENT
#undef MODEL_CONNECT_INITIAL
#undef MODEL_BIND
#undef MODEL_EXCHANGE_0
#undef MODEL_EXCHANGE_1
