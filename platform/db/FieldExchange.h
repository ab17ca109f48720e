#pragma once
// Record field exchange. A record set names its columns and the members that hold them in its
// DoFieldExchange, one RFX_ call per column in binding order; the layer runs that function for
// each of its steps (learning the columns, loading a row into the members, writing them), so
// that code a record set puts before or after its RFX_ calls runs at every exchange.

#include "platform/core/String.h"
#include "platform/core/Time.h"

class CRecordset;

// How a column's value travels between the database and a member.
enum class AfxFieldKind : unsigned char { Long, Int, Bool, Double, Date, Text, Char };

class CFieldExchange
{
public:
    // The step the layer runs the exchange for.
    enum RFX_Operation {
        Name,          // learn the columns: names, kinds, widths and the members that hold them
        Fixup,         // load the current row into the members
        MarkForUpdate, // writing: the layer takes the members' values after the exchange
    };
    enum FieldType { noFieldType = -1, outputColumn = 0, param = 1 };

    CFieldExchange(UINT nOperation, CRecordset* prs) : m_nOperation(nOperation), m_prs(prs) {}

    // Only output columns are exchanged: the record sets bind no parameters.
    void SetFieldType(UINT nFieldType) { m_nFieldType = nFieldType; }

    // One column, as the RFX_ functions pass it.
    void Exchange(AfxFieldKind kind, LPCTSTR szName, void* pMember, int nMaxLength);

    UINT m_nOperation;
    CRecordset* m_prs;

private:
    UINT m_nFieldType = outputColumn;
    int m_nField = 0;
};

// A 32-bit integer column into a long member.
void RFX_Long(CFieldExchange* pFX, LPCTSTR szName, long& value);
// A 32-bit integer column into an int member.
void RFX_Int(CFieldExchange* pFX, LPCTSTR szName, int& value);
// A yes/no column: stored as 0 or 1, read as FALSE or TRUE.
void RFX_Bool(CFieldExchange* pFX, LPCTSTR szName, BOOL& value);
void RFX_Double(CFieldExchange* pFX, LPCTSTR szName, double& value);
// A date and time column, stored as local time; a time of 0 is stored as NULL and reads back 0.
void RFX_Date(CFieldExchange* pFX, LPCTSTR szName, CTime& value);
// A text column of one character into a char member: an empty text or NULL reads as 0, and 0 is
// written as NULL.
void RFX_Char(CFieldExchange* pFX, LPCTSTR szName, char& value);
// A text column bound with nMaxLength characters: a longer text is cut to that many characters
// (never inside a character) when it is written.
void RFX_Text(CFieldExchange* pFX, LPCTSTR szName, CString& value, int nMaxLength = 255,
              int nColumnType = 12 /* variable-length character text */, short nScale = 0);
