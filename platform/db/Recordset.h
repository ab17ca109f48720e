#pragma once
// CRecordset: the rows of one table read through a connection, with their columns exchanged into
// the members of a derived class (DoFieldExchange).
//
// Open runs SELECT <bound columns> FROM <default SQL> [WHERE <filter>] ORDER BY <sort, or the
// row number>: without a sort, rows come in the order they were added, which the system relies
// on. A set is a snapshot: the rows are read at Open and MoveNext walks them. Edit and Update
// write only the columns whose members were given other values than the row as read loaded into
// them (a column left alone keeps what it holds, byte for byte, also a value its member cannot
// hold exactly); AddNew and Update insert a row
// with every column except a key that the database numbers itself; Delete removes the current
// row. Rows are found again by their row number; values always travel as bound parameters, so the
// layer composes no SQL text from data. A double column reads back the very value written: it is
// fetched as a text of the value that keeps every bit, not the driver's text of 15 digits.
//
// Open is a sequence of steps (BeginOpen: SetState and AllocHstmt; then RunOpenSteps, the guarded
// part from OnSetOptions to the first fetch) that a derived class may run itself, as the model's
// record-set base does to handle a failure in its own way. BOF and EOF are "not known" (AFX_RECORDSET_NOT_KNOWN) from
// construction until the first fetch begins, and TRUE after Close.

#include "platform/core/Object.h"
#include "platform/core/String.h"
#include "platform/db/DBException.h"
#include "platform/db/Database.h"
#include "platform/db/FieldExchange.h"

#include <functional>
#include <memory>
#include <vector>

typedef void* HSTMT;

// Open with the class's default type.
#define AFX_DB_USE_DEFAULT_TYPE (0xFFFFFFFF)
// The value of the BOF and EOF flags before the first fetch.
#define AFX_RECORDSET_NOT_KNOWN (-1)

class CRecordset : public CObject
{
    DECLARE_DYNAMIC(CRecordset)

public:
    enum OpenType { dynaset, snapshot, forwardOnly, dynamic };
    enum OpenOptions { none = 0x0, readOnly = 0x4, appendOnly = 0x8 };
    enum EditMode { noMode, edit, addnew };

    // Without a connection the set makes its own and opens it with GetDefaultConnect.
    explicit CRecordset(CDatabase* pDatabase = nullptr);
    ~CRecordset() override;

    // Every open type gives a snapshot; lpszSQL, when given, takes the place of GetDefaultSQL.
    // With readOnly the set only reads: AddNew, Edit and Delete throw, and a set without a text
    // column reads no row numbers beside its columns.
    // Throws CDBException when the statement fails; FALSE when no connection could be had.
    virtual BOOL Open(UINT nOpenType = AFX_DB_USE_DEFAULT_TYPE, LPCTSTR lpszSQL = nullptr, DWORD dwOptions = none);
    virtual void Close();
    BOOL IsOpen() const { return m_hstmt != nullptr; }

    // TRUE, FALSE or AFX_RECORDSET_NOT_KNOWN.
    int IsBOF() const { return m_bBOF; }
    int IsEOF() const { return m_bEOF; }
    // TRUE while the current row is one this set deleted.
    BOOL IsDeleted() const;

    // Steps to the next row not deleted; EOF after the last. Throws at EOF.
    void MoveNext();
    // Back to the first row not deleted.
    void MoveFirst();
    // The rows of the snapshot that are not deleted.
    long GetRecordCount() const;

    // Starts a new row: every member takes its initial value (the value the constructor gave it).
    virtual void AddNew();
    // Starts changing the current row.
    virtual void Edit();
    // Writes the new or changed row; FALSE when an edited row had no changed column.
    virtual BOOL Update();
    // Deletes the current row.
    virtual void Delete();
    // Drops a pending AddNew or Edit and gives the members back their values from before it.
    virtual void CancelUpdate();
    // The key of the row that the last AddNew and Update of this set inserted: the row number
    // the database gave it, which is the value of a key column the database numbers. -1 before
    // the set has inserted a row (or when the connection could not say).
    long GetLastInsertedKey() const;
    // Tells the set that the key of its last insert will not be asked: the connection is not
    // asked for it (GetLastInsertedKey gives -1 until the set inserts again).
    void DropInsertedKey();
    // Used by CDatabase: asks the connection for the key of the set's last insert, if it has not
    // been asked yet. Never throws: a failure leaves the key at -1.
    void SettleInsertedKey();

    // Whether the column bound to a member holds NULL: in the current row as read, or, between
    // AddNew or Edit and Update, as Update will leave it (see WritingOf). FALSE for a member bound
    // to no column.
    BOOL IsFieldNull(const void* pMember) const;
    // Between AddNew or Edit and Update: marks the column bound to a member to be written as NULL;
    // bNull FALSE marks it to hold its member's value: a column that read NULL is written with it
    // even where the member holds what the NULL loaded into it (a 0 typed over a NULL that reads as
    // 0). The marks end with Update or CancelUpdate.
    void SetFieldNull(const void* pMember, BOOL bNull = TRUE);

    // The characters the text column bound to a member of this set holds: the width its
    // DoFieldExchange gives (0: no bound; also for a member that is no text or is bound to no
    // column). Learned from the exchange alone: the set need not be open.
    int GetBoundWidth(const void* pMember);

    virtual CString GetDefaultConnect();
    virtual CString GetDefaultSQL();
    virtual void DoFieldExchange(CFieldExchange* pFX);
    // Throws the failure of the last call on a statement of the set (its own when hstmt is null).
    virtual void ThrowDBException(RETCODE nRetCode, HSTMT hstmt = nullptr);

    CDatabase* m_pDatabase;
    CString m_strFilter;
    // Whether the members keep NULL: a NULL column is read into a member as its null value
    // (platform/core/NullValues.h: AFX_NULL_LONG, AFX_NULL_DOUBLE, AfxNullTime(), AFX_NULL_CHAR,
    // AFX_NULL_BOOL, an empty text), and a member holding one is written as NULL. Otherwise NULL
    // reads as 0, FALSE or an empty text, a time of 0 is written as NULL and every other value as it
    // is. Set it before the first Open.
    BOOL m_bNullMembers = FALSE;
    CString m_strSort;
    UINT m_nFields = 0;
    UINT m_nParams = 0;
    HSTMT m_hstmt = nullptr;
    UINT m_nDefaultType = snapshot;

protected:
    // ---- The open sequence, in order ----
    // Closes a set that is open, then SetState and AllocHstmt: FALSE when no connection could be
    // had. Open's part before the guarded steps.
    BOOL BeginOpen(UINT nOpenType, LPCTSTR lpszSQL, DWORD dwOptions);
    // The guarded steps, OnSetOptions to the first fetch, after which BOF takes the value of EOF.
    // They throw on the first failure and leave the set for the caller to close or keep.
    void RunOpenSteps(LPCTSTR lpszSQL);
    // Records the open type (AFX_DB_USE_DEFAULT_TYPE becomes m_nDefaultType), SQL and options.
    void SetState(UINT nOpenType, LPCTSTR lpszSQL, DWORD dwOptions);
    // Allocates the statement handle, opening the connection with GetDefaultConnect first when it
    // is closed. FALSE when no connection could be had.
    BOOL AllocHstmt();
    virtual void OnSetOptions(HSTMT hstmt);
    void AllocStatusArrays();
    // Learns the bound columns and composes the SELECT.
    void BuildSQL(LPCTSTR lpszSQL);
    void PrepareAndExecute();
    void AllocAndCacheFieldInfo();
    void AllocRowset();
    virtual void PreBindFields();
    // The first fetch is MoveNext on a set not yet fetched: it binds the columns, sets BOF and EOF
    // to FALSE and reads the rows.

    int m_bBOF = AFX_RECORDSET_NOT_KNOWN;
    int m_bEOF = AFX_RECORDSET_NOT_KNOWN;
    UINT m_nOpenType = snapshot;
    DWORD m_dwOptions = none;
    UINT m_nEditMode = noMode;
    // The SELECT of the last open.
    CString m_strSQL;

private:
    friend class CFieldExchange;
    struct Snapshot;
    struct Field
    {
        AfxFieldKind kind;
        CString name;
        void* pMember;
        int nMaxLength;
        bool numbered; // a key the database numbers: never written on insert
        bool keepsNull; // m_bNullMembers when the column was named
    };

    void ExchangeField(UINT nOperation, int nField, AfxFieldKind kind, LPCTSTR szName, void* pMember, int nMaxLength);
    void FirstFetch();
    void ReadRows();
    void LoadCurrentRow();
    void RunExchange(UINT nOperation);
    void PositionAt(long nRow);
    CString TableName() const;
    void CheckOpen() const;
    // Throws for a set opened read-only.
    void CheckWritable() const;
    void* WriteStatement(int nWhich);
    void FreeWriteStatements();
    // Asks the connection for the row number of the row it inserted last.
    long ReadLastInsertedKey();

    std::vector<Field> m_fields;
    // By field, between AddNew or Edit and Update: what SetFieldNull asked of the column.
    enum : char { kNoMark = 0, kMarkedValue = 1, kMarkedNull = 2 };
    std::vector<char> m_nullMarks;
    // What Update does with a column: the one rule of NULL for every record set.
    //  - Marked by SetFieldNull(TRUE): NULL.
    //  - After Edit, its member holding what the row as read loads into it (nothing gave it
    //    another value), unmarked or, over a column that is not NULL, marked by
    //    SetFieldNull(FALSE): kept, not written; the column stays as it is, NULL or a value the
    //    member cannot hold (a number beyond 32 bits, a text of two characters in a char).
    //  - Else the member's value, NULL where the member holds "no value": one of NullValues.h in
    //    a set that keeps NULLs, a time of 0 in one that does not.
    enum class Writing { Kept, Null, Value };
    Writing WritingOf(size_t nField) const;
    CString m_strTable; // the default SQL (or Open's SQL): the table the rows come from
    bool m_bFetched = false;
    // The rows read at Open, the members' initial values and the copies AddNew keeps.
    std::unique_ptr<Snapshot> m_pSnapshot;
    std::unique_ptr<CDatabase> m_pOwnDatabase;
    // Statements of the writes, prepared at first use: insert, update, delete.
    void* m_hstmtWrite[3] = {nullptr, nullptr, nullptr};
    CString m_strWriteSQL[3];
    // The connection answers for its latest insert only, so the key is asked when it is wanted,
    // before another statement writes on the connection, or at Close, whichever comes first; a
    // run of inserts by one set asks once, not once per row.
    long m_nLastInsertedKey = -1;
    bool m_bKeyPending = false;
};

// The characters the text column of a record-set class bound to one of its members holds (see
// CRecordset::GetBoundWidth), for a form that refuses a text its column would cut:
//     DDV_ColumnChars(pDX, m_name, AfxColumnWidth(&CStaffSet::m_User_Name));
template <class TSet, class T> int AfxColumnWidth(T TSet::*pMember)
{
    TSet set;
    return set.GetBoundWidth(&(set.*pMember));
}

// Told of every text that a write cut to its column's width (a text longer than the width its
// field exchange binds, see RFX_Text): the table, the column, the whole text and the width in
// characters (the names without the brackets that quote them). The cut itself stays; a program that stores texts from outside (a captured page)
// installs a notifier to say so where it happens. None is installed by default; an empty function
// removes it.
using AfxTextCutNotifier = std::function<void(const CString& table, const CString& column, const CString& text,
                                              int nMaxChars)>;
void AfxSetTextCutNotifier(AfxTextCutNotifier notifier);
