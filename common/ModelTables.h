#pragma once
// The record sets of the 36 model tables, one class per table, made from the table in code
// (ModelTables.inc): each class binds one member per column, in the table's binding order, gives
// every member its initial value in its constructor and answers its default SQL and default
// connect text. Members are named m_ and the column name (blanks become underscores:
// m_Created_Date for "Created Date"). Every class is constructed on the model connection:
//     CMatterSet set(theModelDatabase.m_pDatabase);

#include <vector>
#include "common/ExtRecordset.h"
#include "platform/core/Time.h"

#define MODEL_NUMBERED 1
#define MODEL_PLAIN 0

#define MODEL_TABLE(cls, table, sql, connect, bracketed, own) \
    class cls : public _CExtRecordset \
    { \
        DECLARE_DYNAMIC(cls) \
\
    public: \
        explicit cls(CDatabase* pDatabase); \
        CString GetDefaultConnect() override; \
        CString GetDefaultSQL() override; \
        void DoFieldExchange(CFieldExchange* pFX) override; \
        /* The RFX_ calls of the columns, in binding order. */ \
        void ExchangeColumns(CFieldExchange* pFX);
#define MODEL_LONG(member, column, init, numbered) long m_##member;
#define MODEL_INT(member, column, init) int m_##member;
#define MODEL_BOOL(member, column, init) BOOL m_##member;
#define MODEL_DOUBLE(member, column, init) double m_##member;
#define MODEL_DATE(member, column) CTime m_##member;
#define MODEL_TEXT(member, column, width, init) CString m_##member;
#define MODEL_TABLE_END(cls) };
#include "common/ModelTables.inc"
#undef MODEL_NUMBERED
#undef MODEL_PLAIN

// A new record set of the class that the table in code names (ModelTableInfo::recordSet), or
// null for another name. Tests and table-wide tools reach every table through it.
_CExtRecordset* CreateModelRecordset(const char* recordSetClass, CDatabase* pDatabase);

// The ids of the members of an Object in the model (its Matter_SubMatter rows), in the table's
// order, the member leftOut aside (0: none).
std::vector<long> MemberIdsOf(long ownerId, long leftOut = 0);
