#include "platform/db/Recordset.h"

#include "platform/core/AsciiChars.h"
#include "platform/core/CLocale.h"
#include "platform/core/NullValues.h"
#include "platform/db/OdbcApi.h"
#include "platform/db/SqlQuote.h"
#include "platform/db/StatementCache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

IMPLEMENT_DYNAMIC(CRecordset, CObject)

using AfxOdbc::Kind;
using AfxOdbc::Value;

namespace {

enum WriteStatement { kInsert = 0, kUpdate = 1, kDelete = 2 };

Kind StorageKind(AfxFieldKind kind)
{
    switch (kind) {
    case AfxFieldKind::Long:
    case AfxFieldKind::Int:
    case AfxFieldKind::Bool:
        return Kind::Integer;
    case AfxFieldKind::Double:
        return Kind::Real;
    case AfxFieldKind::Date:
        return Kind::Timestamp;
    case AfxFieldKind::Text:
    case AfxFieldKind::Char:
        return Kind::Text;
    }
    return Kind::Text;
}

AfxTextCutNotifier& TextCutNotifier()
{
    static AfxTextCutNotifier notifier;
    return notifier;
}

// The first nMaxChars characters of a text; a character is never split.
std::string CutToCharacters(const CString& text, int nMaxChars)
{
    if (nMaxChars <= 0 || text.GetLength() <= nMaxChars)
        return text.Str();
    int pos = 0;
    for (int n = 0; n < nMaxChars && pos < text.GetLength(); ++n)
        pos = NextCharPos(text, pos);
    return text.Str().substr(0, (size_t)pos);
}

bool SameValue(const Value& a, const Value& b, Kind kind)
{
    if (a.null || b.null)
        return a.null == b.null;
    switch (kind) {
    case Kind::Integer:
    case Kind::Timestamp:
        return a.integer == b.integer;
    case Kind::Real:
        return a.real == b.real;
    case Kind::Text:
        return a.text == b.text;
    }
    return false;
}

// The SQL that gives a double column as a text that reads back to the same bits. SQLite's
// printf("%!.17g") gives 17 significant digits, but its digits are not exact beyond about 2^260;
// larger values are first divided by an exact power of two (2^400 or 2^800, as repeated divisions
// by 2^50) and the text starts with that exponent and a blank. NULL stays NULL.
CString RoundTripDoubleSql(const CString& column)
{
    const CString by250 = " / 1125899906842624";
    CString by2400, by2800;
    for (int i = 0; i < 8; ++i)
        by2400 += by250;
    by2800 = by2400 + by2400;
    return "CASE WHEN " + column + " IS NULL THEN NULL WHEN abs(" + column + ") < 1e60 THEN printf('%!.17g', " + column +
           ") WHEN abs(" + column + ") < 1e170 THEN '400 ' || printf('%!.17g', " + column + by2400 +
           ") ELSE '800 ' || printf('%!.17g', " + column + by2800 + ") END";
}

// The value of a text that RoundTripDoubleSql gave, read in the C locale.
double RoundTripDouble(const std::string& text)
{
    size_t blank = text.find(' ');
    if (blank == std::string::npos)
        return CLocaleStrtod(text.c_str(), nullptr);
    return std::ldexp(CLocaleStrtod(text.c_str() + blank + 1, nullptr), std::atoi(text.substr(0, blank).c_str()));
}

// A name without the brackets that quote it ("[Long Value]" is Long Value).
CString BareName(const CString& name)
{
    const int length = name.GetLength();
    return length >= 2 && name[0] == '[' && name[length - 1] == ']' ? name.Mid(1, length - 2) : name;
}

// Whether a table or column a set gives is a name (in brackets, or letters, digits and
// underscores) rather than an expression ("count(*)") that goes into a statement as it stands.
bool IsPlainName(const CString& text)
{
    const std::string& s = text.Str();
    if (s.size() >= 2 && s.front() == '[' && s.back() == ']')
        return true;
    if (s.empty() || (s[0] >= '0' && s[0] <= '9'))
        return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
              (unsigned char)c >= 0x80))
            return false;
    return true;
}

// A table or column as a statement names it: a name quoted, so that a name that is a word of SQL
// ("Order", "Group") or holds a blank is still a name; an expression as it stands.
CString SqlName(const CString& text)
{
    return IsPlainName(text) ? SqlQuoteName(text) : text;
}

// A column as a select names it: qualified by its table. A quoted name that names no column would
// be taken by SQLite for a text of its own where it stands alone; qualified, it is an error.
CString SelectedColumn(const CString& table, const CString& column)
{
    return IsPlainName(table) && IsPlainName(column) ? SqlQuoteName(table) + "." + SqlQuoteName(column)
                                                     : SqlName(column);
}

// A filter of digits, blanks and "=" alone ("1 = 0"): it names no column and holds no value that
// changes from one open to the next.
bool IsConstantFilter(const CString& filter)
{
    const std::string& text = filter.Str();
    if (text.find('=') == std::string::npos)
        return false;
    for (char c : text)
        if (!(c >= '0' && c <= '9') && c != ' ' && c != '=')
            return false;
    return true;
}

// The set's write statement of one kind made ready for sql: kept as it is when it was prepared
// for that text; else the connection's statement prepared for it before, by this set or another
// (a run of sets that each add a row to one table prepares the insert once); else prepared now.
// The statement it held before goes back to the connection: under its text when it was prepared,
// as a spare when not.
short PrepareWrite(AfxOdbc::StatementCache& cache, void*& hstmt, CString& preparedText, unsigned& generation,
                   const CString& sql, bool bParams)
{
    if (preparedText == sql)
        return AfxOdbc::kSuccess;
    if (void* cached = cache.Take(sql.Str())) {
        if (!preparedText.IsEmpty())
            cache.Keep(preparedText.Str(), hstmt, generation);
        else
            cache.KeepSpare(hstmt);
        hstmt = cached;
        preparedText = sql;
        generation = cache.Generation();
        return AfxOdbc::kSuccess;
    }
    const short rc = bParams ? AfxOdbc::PrepareRepeatedWrite(hstmt, sql.Str()) : AfxOdbc::Prepare(hstmt, sql.Str());
    preparedText = AfxOdbc::Succeeded(rc) ? sql : CString();
    generation = cache.Generation();
    return rc;
}

} // namespace

struct CRecordset::Snapshot
{
    // The rows read at Open. Each cell is one 64-bit word: an integer, seconds of a date, the
    // bits of a double, or the place of a text in its block's arena (offset in the high half,
    // length in the low half). Rows are kept in blocks of a fixed number of rows, each with its
    // own cells and text arena, so that a walk over thousands of rows neither pays for a heap
    // object per cell nor moves what it has read while it reads more. Cells are numbered
    // row * nFields + field.
    static constexpr size_t kBlockRows = 256;
    struct Block
    {
        std::vector<int64_t> cells;
        std::vector<unsigned char> nulls;
        std::string arena;
    };

    size_t nFields = 0;
    std::vector<int64_t> rowids;
    std::vector<unsigned char> deleted;
    std::vector<Block> blocks;
    long nLive = 0;
    long nCurrent = -1;

    // The members' values as the constructor gave them, taken before the first fetch.
    std::vector<Value> initial;
    bool initialTaken = false;
    // The members' values when AddNew began, given back after Update or CancelUpdate.
    std::vector<Value> saved;
    // Columns learnt by the last Name exchange.
    std::vector<Field> named;

    // The statement of a simple filter: its shape with "?" for the literals, the literals, and
    // whether the statement goes back to the connection's cache at Close.
    std::string preparedSQL;
    std::vector<Kind> paramKinds;
    std::vector<Value> params;
    bool keepStatement = false;
    unsigned statementGeneration = 0;
    // How the statement's columns are bound by the connection's reader, kept with it.
    AfxOdbc::ColumnBinding binding;
    // The cache generation at which each write statement of the set was prepared.
    unsigned writeGenerations[3] = {0, 0, 0};
    // Where each row's number comes from (see ComposedSelect::rowidColumn).
    int rowidColumn = AfxOdbc::ComposedSelect::kRowNumberFirst;
    // The bytes bound for each result column, the row number first when it is read: text columns
    // grow to the longest text met by this set (up to kMaxTextWidth), so its next open reads them
    // in one go.
    static constexpr size_t kMaxTextWidth = 4096;
    std::vector<size_t> widths;

    void Clear()
    {
        rowids.clear();
        deleted.clear();
        blocks.clear();
        nLive = 0;
        nCurrent = -1;
    }
    bool HasCurrentRow() const { return nCurrent >= 0 && nCurrent < (long)rowids.size(); }

    // Adds a row of empty cells; returns its first cell.
    size_t AddRow(int64_t rowid)
    {
        size_t row = rowids.size();
        if (row % kBlockRows == 0) {
            // The first block grows with its rows, so that a one-row read allocates one row;
            // a walk that fills it has its later blocks made whole at once.
            Block& b = blocks.emplace_back();
            if (row > 0) {
                b.cells.reserve(kBlockRows * nFields);
                b.nulls.reserve(kBlockRows * nFields);
            }
        }
        Block& b = blocks.back();
        b.cells.resize(b.cells.size() + nFields);
        b.nulls.resize(b.nulls.size() + nFields);
        rowids.push_back(rowid);
        return row * nFields;
    }
    Block& BlockOf(size_t cell) { return blocks[cell / nFields / kBlockRows]; }
    const Block& BlockOf(size_t cell) const { return blocks[cell / nFields / kBlockRows]; }
    size_t Local(size_t cell) const { return cell - (cell / nFields / kBlockRows) * kBlockRows * nFields; }
    int64_t& Word(size_t cell) { return BlockOf(cell).cells[Local(cell)]; }
    int64_t Word(size_t cell) const { return BlockOf(cell).cells[Local(cell)]; }
    bool IsNull(size_t cell) const { return BlockOf(cell).nulls[Local(cell)] != 0; }
    void SetNull(size_t cell, bool null) { BlockOf(cell).nulls[Local(cell)] = null ? 1 : 0; }

    void SetText(size_t cell, const char* text, size_t length)
    {
        Block& b = BlockOf(cell);
        uint64_t offset = b.arena.size();
        b.arena.append(text, length);
        b.cells[Local(cell)] = (int64_t)((offset << 32) | (uint64_t)length);
    }
    std::string_view Text(size_t cell) const
    {
        const Block& b = BlockOf(cell);
        uint64_t word = (uint64_t)b.cells[Local(cell)];
        return std::string_view(b.arena.data() + (word >> 32), (size_t)(word & 0xFFFFFFFFu));
    }
    double Real(size_t cell) const
    {
        double d;
        int64_t word = Word(cell);
        std::memcpy(&d, &word, sizeof d);
        return d;
    }
    void SetReal(size_t cell, double d) { std::memcpy(&Word(cell), &d, sizeof d); }

    // A cell of the current row as a value of its kind.
    Value Get(size_t cell, Kind kind) const
    {
        Value v;
        v.null = IsNull(cell);
        if (kind == Kind::Text)
            v.text = Text(cell);
        else if (kind == Kind::Real)
            v.real = Real(cell);
        else
            v.integer = Word(cell);
        return v;
    }
    // Loads a member straight from a cell: the walk's path, which builds no value.
    void LoadMember(AfxFieldKind kind, void* pMember, size_t cell, bool keepsNull) const;
    bool MemberHolds(AfxFieldKind kind, const void* pMember, size_t cell, bool keepsNull) const;

    void Set(size_t cell, Kind kind, const Value& v)
    {
        SetNull(cell, v.null);
        if (kind == Kind::Text)
            SetText(cell, v.text.data(), v.text.size());
        else if (kind == Kind::Real)
            SetReal(cell, v.real);
        else
            Word(cell) = v.integer;
    }
};

// The member's value in the form it is stored: 32-bit integers, 0 or 1 for yes/no, NULL for a
// time of 0, a text cut to its bound width. A set that keeps NULLs writes the null values of
// NullValues.h and an empty text as NULL instead (a time of 0 is then a moment of 1970).
// A char of 0 is NULL in every set.
static Value ValueFromMember(AfxFieldKind kind, const void* pMember, int nMaxLength, bool keepsNull)
{
    Value v;
    switch (kind) {
    case AfxFieldKind::Long:
        v.null = keepsNull && AfxIsNull(*static_cast<const long*>(pMember));
        v.integer = v.null ? 0 : (int32_t)*static_cast<const long*>(pMember);
        break;
    case AfxFieldKind::Int:
        v.integer = *static_cast<const int*>(pMember);
        break;
    case AfxFieldKind::Bool:
        v.null = keepsNull && AfxIsNull(*static_cast<const BOOL*>(pMember));
        v.integer = !v.null && *static_cast<const BOOL*>(pMember) ? 1 : 0;
        break;
    case AfxFieldKind::Double:
        v.real = *static_cast<const double*>(pMember);
        v.null = keepsNull && AfxIsNull(v.real);
        if (v.null)
            v.real = 0.0;
        break;
    case AfxFieldKind::Date:
        v.integer = (int64_t)static_cast<const CTime*>(pMember)->GetTime();
        v.null = keepsNull ? AfxIsNull(*static_cast<const CTime*>(pMember)) : v.integer == 0;
        if (v.null)
            v.integer = 0;
        break;
    case AfxFieldKind::Text:
        v.text = CutToCharacters(*static_cast<const CString*>(pMember), nMaxLength);
        v.null = keepsNull && v.text.empty();
        break;
    case AfxFieldKind::Char: {
        const char c = *static_cast<const char*>(pMember);
        v.null = c == AFX_NULL_CHAR;
        if (!v.null)
            v.text.assign(1, c);
        break;
    }
    }
    return v;
}

static void MemberFromValue(AfxFieldKind kind, void* pMember, const Value& v, bool keepsNull)
{
    switch (kind) {
    case AfxFieldKind::Long:
        *static_cast<long*>(pMember) = v.null ? (keepsNull ? AFX_NULL_LONG : 0) : (long)(int32_t)v.integer;
        break;
    case AfxFieldKind::Int:
        *static_cast<int*>(pMember) = v.null ? 0 : (int)(int32_t)v.integer;
        break;
    case AfxFieldKind::Bool:
        *static_cast<BOOL*>(pMember) = v.null ? (keepsNull ? AFX_NULL_BOOL : FALSE) : v.integer != 0 ? TRUE : FALSE;
        break;
    case AfxFieldKind::Double:
        *static_cast<double*>(pMember) = v.null ? (keepsNull ? AFX_NULL_DOUBLE : 0.0) : v.real;
        break;
    case AfxFieldKind::Date:
        *static_cast<CTime*>(pMember) =
            v.null ? (keepsNull ? AfxNullTime() : CTime((time_t)0)) : CTime((time_t)v.integer);
        break;
    case AfxFieldKind::Text:
        *static_cast<CString*>(pMember) = v.null ? CString() : CString(v.text);
        break;
    case AfxFieldKind::Char:
        *static_cast<char*>(pMember) = v.null || v.text.empty() ? AFX_NULL_CHAR : v.text[0];
        break;
    }
}

void CRecordset::Snapshot::LoadMember(AfxFieldKind kind, void* pMember, size_t cell, bool keepsNull) const
{
    bool null = IsNull(cell);
    switch (kind) {
    case AfxFieldKind::Char: {
        std::string_view text = Text(cell);
        *static_cast<char*>(pMember) = null || text.empty() ? AFX_NULL_CHAR : text[0];
        break;
    }
    case AfxFieldKind::Text: {
        std::string& text = static_cast<CString*>(pMember)->Str();
        if (null)
            text.clear();
        else
            text.assign(Text(cell));
        break;
    }
    case AfxFieldKind::Double:
        *static_cast<double*>(pMember) = null ? (keepsNull ? AFX_NULL_DOUBLE : 0.0) : Real(cell);
        break;
    default: {
        Value v;
        v.null = null;
        v.integer = Word(cell);
        MemberFromValue(kind, pMember, v, keepsNull);
        break;
    }
    }
}

// Whether a member holds what a cell loads into it (LoadMember): a double bit for bit, NaN as NaN.
bool CRecordset::Snapshot::MemberHolds(AfxFieldKind kind, const void* pMember, size_t cell, bool keepsNull) const
{
    switch (kind) {
    case AfxFieldKind::Long: {
        long loaded = 0;
        LoadMember(kind, &loaded, cell, keepsNull);
        return loaded == *static_cast<const long*>(pMember);
    }
    case AfxFieldKind::Int:
    case AfxFieldKind::Bool: {
        int loaded = 0;
        LoadMember(kind, &loaded, cell, keepsNull);
        return loaded == *static_cast<const int*>(pMember);
    }
    case AfxFieldKind::Double: {
        double loaded = 0;
        LoadMember(kind, &loaded, cell, keepsNull);
        const double member = *static_cast<const double*>(pMember);
        return (std::isnan(loaded) && std::isnan(member)) || std::memcmp(&loaded, &member, sizeof loaded) == 0;
    }
    case AfxFieldKind::Date: {
        CTime loaded;
        LoadMember(kind, &loaded, cell, keepsNull);
        return loaded.GetTime() == static_cast<const CTime*>(pMember)->GetTime();
    }
    case AfxFieldKind::Text:
        return (IsNull(cell) ? std::string_view() : Text(cell)) == static_cast<const CString*>(pMember)->Str();
    case AfxFieldKind::Char: {
        char loaded = 0;
        LoadMember(kind, &loaded, cell, keepsNull);
        return loaded == *static_cast<const char*>(pMember);
    }
    }
    return false;
}

CRecordset::CRecordset(CDatabase* pDatabase) : m_pDatabase(pDatabase), m_pSnapshot(std::make_unique<Snapshot>())
{
}

CRecordset::~CRecordset()
{
    // A set that goes with its key unasked never needs it: the connection is not asked for it.
    DropInsertedKey();
    Close();
}

CString CRecordset::GetDefaultConnect()
{
    return "ODBC;";
}

CString CRecordset::GetDefaultSQL()
{
    return CString();
}

void CRecordset::DoFieldExchange(CFieldExchange* /*pFX*/)
{
}

void CRecordset::ThrowDBException(RETCODE nRetCode, HSTMT hstmt)
{
    AfxThrowDBException(nRetCode, m_pDatabase, hstmt ? hstmt : m_hstmt);
}

BOOL CRecordset::Open(UINT nOpenType, LPCTSTR lpszSQL, DWORD dwOptions)
{
    if (!BeginOpen(nOpenType, lpszSQL, dwOptions))
        return FALSE;
    try {
        RunOpenSteps(lpszSQL);
    } catch (CException*) {
        Close();
        throw;
    }
    return TRUE;
}

BOOL CRecordset::BeginOpen(UINT nOpenType, LPCTSTR lpszSQL, DWORD dwOptions)
{
    if (IsOpen())
        Close();
    SetState(nOpenType, lpszSQL, dwOptions);
    return AllocHstmt();
}

void CRecordset::RunOpenSteps(LPCTSTR lpszSQL)
{
    OnSetOptions(m_hstmt);
    AllocStatusArrays();
    BuildSQL(lpszSQL);
    PrepareAndExecute();
    AllocAndCacheFieldInfo();
    AllocRowset();
    PreBindFields();
    MoveNext();
    m_bBOF = m_bEOF;
}

void CRecordset::SetState(UINT nOpenType, LPCTSTR lpszSQL, DWORD dwOptions)
{
    m_nOpenType = nOpenType == AFX_DB_USE_DEFAULT_TYPE ? m_nDefaultType : nOpenType;
    m_strSQL = lpszSQL;
    m_dwOptions = dwOptions;
    m_nEditMode = noMode;
    m_bFetched = false;
}

BOOL CRecordset::AllocHstmt()
{
    if (!m_pDatabase) {
        m_pOwnDatabase = std::make_unique<CDatabase>();
        m_pDatabase = m_pOwnDatabase.get();
    }
    if (!m_pDatabase->IsOpen() && !m_pDatabase->Open(nullptr, FALSE, FALSE, GetDefaultConnect(), FALSE))
        return FALSE;
    void* hstmt = m_pDatabase->GetStatementCache().TakeSpare();
    if (!hstmt) {
        short rc = AfxOdbc::AllocStatement(m_pDatabase->m_hdbc, &hstmt);
        if (!AfxOdbc::Succeeded(rc))
            AfxThrowDBException(rc, m_pDatabase, nullptr);
    }
    m_hstmt = hstmt;
    m_pDatabase->RegisterRecordset(this);
    return TRUE;
}

void CRecordset::OnSetOptions(HSTMT /*hstmt*/)
{
    // A snapshot needs no statement options.
}

void CRecordset::AllocStatusArrays()
{
    // The snapshot keeps every row's values itself; there are no status arrays to allocate.
}

CString CRecordset::TableName() const
{
    return m_strTable;
}

namespace {

// The kept select of that table, sort and columns (names and kinds, in order); null for none.
template <typename Fields>
AfxOdbc::ComposedSelect* FindComposed(AfxOdbc::StatementCache& cache, const CString& table, const CString& sort,
                                      const Fields& fields, bool readOnly)
{
    auto& composed = cache.Composed();
    for (size_t i = composed.size(); i-- > 0;) {
        AfxOdbc::ComposedSelect& c = composed[i];
        if (c.columns.size() != fields.size() || c.table != table.Str() || c.sort != sort.Str() || c.readOnly != readOnly)
            continue;
        bool same = true;
        for (size_t f = 0; same && f < fields.size(); ++f)
            same = c.kinds[f] == (unsigned char)fields[f].kind && c.columns[f] == fields[f].name.Str();
        if (same)
            return &c;
    }
    return nullptr;
}

} // namespace

void CRecordset::BuildSQL(LPCTSTR lpszSQL)
{
    CString table = (lpszSQL && *lpszSQL) ? CString(lpszSQL) : GetDefaultSQL();
    m_strTable = table;

    RunExchange(CFieldExchange::Name);
    m_fields = std::move(m_pSnapshot->named);
    if (!m_pSnapshot->initialTaken) {
        m_pSnapshot->initial.reserve(m_fields.size());
        for (const Field& f : m_fields)
            m_pSnapshot->initial.push_back(ValueFromMember(f.kind, f.pMember, f.nMaxLength, f.keepsNull));
        m_pSnapshot->initialTaken = true;
    }

    // The select of the columns, and which of them the database numbers, as composed before for
    // the same table, columns and sort on this connection, or composed now and kept.
    AfxOdbc::StatementCache& cache = m_pDatabase->GetStatementCache();
    const bool bReadOnly = (m_dwOptions & readOnly) != 0;
    const AfxOdbc::ComposedSelect* composed = FindComposed(cache, table, m_strSort, m_fields, bReadOnly);
    if (!composed) {
        AfxOdbc::ComposedSelect c;
        c.table = table.Str();
        c.sort = m_strSort.Str();
        c.readOnly = bReadOnly;
        bool hasText = false;
        const std::vector<std::string>& numbered = m_pDatabase->GetNumberedColumns(table);
        // A double is fetched as its round-trip text (see RoundTripDoubleSql): the driver would
        // turn the value into a text of 15 digits on its way and lose the last bits. The column
        // keeps its name in the WHERE and the ORDER BY, which still see the number.
        CString columns;
        for (const Field& f : m_fields) {
            c.columns.push_back(f.name.Str());
            c.kinds.push_back((unsigned char)f.kind);
            const std::string bare = AsciiLowerText(BareName(f.name).Str());
            const bool isNumbered = std::find(numbered.begin(), numbered.end(), bare) != numbered.end();
            c.numbered.push_back(isNumbered);
            // A key the database numbers is the row number under another name: read as an
            // integer, its cell gives the row number, which is then not fetched a second time
            // (the driver's copying of each cell is most of a walk).
            if (isNumbered && c.rowidColumn < 0 && (f.kind == AfxFieldKind::Long || f.kind == AfxFieldKind::Int))
                c.rowidColumn = (int)c.columns.size() - 1;
            hasText = hasText || f.kind == AfxFieldKind::Text || f.kind == AfxFieldKind::Char;
            const CString column = SelectedColumn(table, f.name);
            columns += (columns.IsEmpty() ? "" : ", ") +
                       (f.kind == AfxFieldKind::Double ? RoundTripDoubleSql(column) : column);
        }
        // A set that only reads needs no row's number, unless it may have a long text read again.
        if (c.rowidColumn < 0 && bReadOnly && !hasText && !columns.IsEmpty())
            c.rowidColumn = AfxOdbc::ComposedSelect::kRowNumberNotRead;
        CString select = "SELECT ";
        if (c.rowidColumn == AfxOdbc::ComposedSelect::kRowNumberFirst)
            select += columns.IsEmpty() ? "rowid" : "rowid, ";
        select += columns + " FROM " + SqlName(table);
        c.select = select.Str();
        // Rows come in the order they were added unless a sort is asked for; rows that sort equal
        // keep that order too.
        c.order = m_strSort.IsEmpty() ? std::string(" ORDER BY rowid") : " ORDER BY " + m_strSort.Str() + ", rowid";
        cache.KeepComposed(std::move(c));
        composed = &cache.Composed().back();
    }
    for (size_t i = 0; i < m_fields.size(); ++i)
        m_fields[i].numbered = composed->numbered[i] != 0;
    m_pSnapshot->rowidColumn = composed->rowidColumn;
    const std::string& select = composed->select;
    const std::string& order = composed->order;
    {
        std::string sql;
        sql.reserve(select.size() + order.size() + m_strFilter.GetLength() + 7);
        sql += select;
        if (!m_strFilter.IsEmpty())
            sql.append(" WHERE ").append(m_strFilter.Str());
        sql += order;
        m_strSQL = CString(sql);
    }

    // A simple filter runs as a prepared statement of its shape, the literals bound; so does the
    // "1 = 0" of a set opened only to add a row, as "1 = ?": the driver keeps the compiled form
    // of a select with parameters from one execution to the next, while one without parameters
    // it compiles again at every execution. Another filter of numbers alone is its own shape.
    Snapshot& s = *m_pSnapshot;
    s.preparedSQL.clear();
    std::string shape;
    if (!m_strFilter.IsEmpty() && AfxOdbc::ParameterizeFilter(m_strFilter.Str(), &shape, &s.paramKinds, &s.params)) {
        s.preparedSQL.reserve(select.size() + shape.size() + order.size() + 7);
        s.preparedSQL.append(select).append(" WHERE ").append(shape).append(order);
    } else if (m_strFilter.IsEmpty() || IsConstantFilter(m_strFilter)) {
        s.preparedSQL = m_strSQL.Str();
        s.paramKinds.clear();
        s.params.clear();
    }
}

void CRecordset::PrepareAndExecute()
{
    Snapshot& s = *m_pSnapshot;
    s.keepStatement = false;
    s.binding.epoch = 0;
    if (s.preparedSQL.empty()) {
        short rc = AfxOdbc::ExecDirect(m_hstmt, m_strSQL.Str());
        if (!AfxOdbc::Succeeded(rc))
            ThrowDBException(rc);
        return;
    }
    // The connection's statement of this shape, when it keeps one, takes the place of the
    // statement handle the open allocated.
    AfxOdbc::StatementCache& cache = m_pDatabase->GetStatementCache();
    short rc = AfxOdbc::kSuccess;
    if (void* cached = cache.Take(s.preparedSQL, &s.binding)) {
        cache.KeepSpare(m_hstmt);
        m_hstmt = cached;
    } else {
        rc = AfxOdbc::Prepare(m_hstmt, s.preparedSQL);
    }
    s.statementGeneration = cache.Generation();
    std::vector<const Value*> params;
    params.reserve(s.params.size());
    for (const Value& v : s.params)
        params.push_back(&v);
    if (AfxOdbc::Succeeded(rc))
        rc = AfxOdbc::Execute(m_hstmt, s.paramKinds.data(), params.data(), (int)params.size());
    if (!AfxOdbc::Succeeded(rc))
        ThrowDBException(rc);
    s.keepStatement = true;
}

void CRecordset::AllocAndCacheFieldInfo()
{
    int nColumns = 0;
    short rc = AfxOdbc::ColumnCount(m_hstmt, &nColumns);
    if (!AfxOdbc::Succeeded(rc))
        ThrowDBException(rc);
    if (nColumns != (int)m_fields.size() + (m_pSnapshot->rowidColumn == AfxOdbc::ComposedSelect::kRowNumberFirst ? 1 : 0))
        AfxThrowDBLayerException(AFX_SQL_ERROR, "The statement did not return the bound columns.");
}

void CRecordset::AllocRowset()
{
    // The rows are read into the snapshot at the first fetch; nothing to allocate ahead.
}

void CRecordset::PreBindFields()
{
}

int CRecordset::GetBoundWidth(const void* pMember)
{
    RunExchange(CFieldExchange::Name);
    for (const Field& f : m_pSnapshot->named)
        if (f.pMember == pMember)
            return f.kind == AfxFieldKind::Text && f.nMaxLength > 0 ? f.nMaxLength : 0;
    return 0;
}

CRecordset::Writing CRecordset::WritingOf(size_t nField) const
{
    const char mark = nField < m_nullMarks.size() ? m_nullMarks[nField] : (char)kNoMark;
    if (mark == kMarkedNull)
        return Writing::Null;
    const Field& f = m_fields[nField];
    const Snapshot& s = *m_pSnapshot;
    if (m_nEditMode == edit && s.HasCurrentRow()) {
        const size_t cell = (size_t)s.nCurrent * m_fields.size() + nField;
        if ((mark == kNoMark || (mark == kMarkedValue && !s.IsNull(cell))) &&
            s.MemberHolds(f.kind, f.pMember, cell, f.keepsNull))
            return Writing::Kept;
    }
    return ValueFromMember(f.kind, f.pMember, f.nMaxLength, f.keepsNull).null ? Writing::Null : Writing::Value;
}

BOOL CRecordset::IsFieldNull(const void* pMember) const
{
    const Snapshot& s = *m_pSnapshot;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].pMember != pMember)
            continue;
        const bool readNull = s.HasCurrentRow() && s.IsNull((size_t)s.nCurrent * m_fields.size() + i);
        if (m_nEditMode == noMode)
            return readNull;
        const Writing writing = WritingOf(i);
        return writing == Writing::Null || (writing == Writing::Kept && readNull);
    }
    return FALSE;
}

void CRecordset::SetFieldNull(const void* pMember, BOOL bNull)
{
    if (m_nEditMode == noMode)
        AfxThrowDBLayerException(AFX_SQL_ERROR_ILLEGAL_MODE, "SetFieldNull without AddNew or Edit.");
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].pMember == pMember) {
            m_nullMarks.resize(m_fields.size(), kNoMark);
            m_nullMarks[i] = bNull ? kMarkedNull : kMarkedValue;
        }
}

void CRecordset::RunExchange(UINT nOperation)
{
    if (nOperation == CFieldExchange::Name) {
        m_pSnapshot->named.clear();
        m_pSnapshot->named.reserve(std::max<size_t>(m_nFields, m_fields.size()));
    }
    CFieldExchange fx(nOperation, this);
    DoFieldExchange(&fx);
}

void CRecordset::ExchangeField(UINT nOperation, int nField, AfxFieldKind kind, LPCTSTR szName, void* pMember,
                               int nMaxLength)
{
    Snapshot& s = *m_pSnapshot;
    switch (nOperation) {
    case CFieldExchange::Name:
        s.named.push_back(Field {kind, CString(szName), pMember, nMaxLength, false, m_bNullMembers != FALSE});
        break;
    case CFieldExchange::Fixup:
        if (nField < (int)m_fields.size() && s.HasCurrentRow())
            s.LoadMember(kind, pMember, (size_t)s.nCurrent * m_fields.size() + (size_t)nField, m_bNullMembers != FALSE);
        break;
    default:
        // Writing takes the members' values after the whole exchange has run.
        break;
    }
}

void CRecordset::FirstFetch()
{
    m_bFetched = true;
    Snapshot& s = *m_pSnapshot;
    const size_t nFields = m_fields.size();
    // The row number is the first column, unless a field's column is the row number itself or a
    // read-only set does not read it (its rows are numbered 0).
    const bool bNumbered = s.rowidColumn != AfxOdbc::ComposedSelect::kRowNumberNotRead;
    const size_t firstField = s.rowidColumn == AfxOdbc::ComposedSelect::kRowNumberFirst ? 1 : 0;
    const size_t rowidColumn = s.rowidColumn < 0 ? 0 : (size_t)s.rowidColumn;
    std::vector<Kind> kinds;
    kinds.reserve(nFields + firstField);
    if (firstField)
        kinds.push_back(Kind::Integer);
    for (const Field& f : m_fields)
        kinds.push_back(f.kind == AfxFieldKind::Double ? Kind::Text : StorageKind(f.kind));
    if (s.widths.size() != nFields + firstField)
        s.widths.assign(nFields + firstField, 0);

    // The connection's reader, unless a set of the same connection is reading through it.
    AfxOdbc::RowReader ownReader;
    AfxOdbc::RowReader& reader = m_pDatabase->GetRowReader().InUse() ? ownReader : m_pDatabase->GetRowReader();
    // The reader is given back on every way out; a failure keeps the statement from the cache.
    struct ReaderRelease
    {
        AfxOdbc::RowReader& reader;
        Snapshot& s;
        bool done = false;
        ~ReaderRelease()
        {
            if (!done)
                s.keepStatement = false;
            reader.Finish();
        }
    } release {reader, s};

    short rc = reader.Bind(m_hstmt, kinds, &s.widths, &s.binding);
    if (!AfxOdbc::Succeeded(rc))
        ThrowDBException(rc);
    m_bBOF = FALSE;
    m_bEOF = FALSE;

    s.Clear();
    s.nFields = nFields;
    std::vector<size_t> longTexts; // cells whose text the bound buffer cut
    for (;;) {
        size_t nRows = 0;
        rc = reader.FetchBlock(&nRows);
        if (!AfxOdbc::Succeeded(rc))
            ThrowDBException(rc);
        if (nRows == 0)
            break;
        for (size_t r = 0; r < nRows; ++r) {
            size_t first = s.AddRow(bNumbered ? reader.At(r, rowidColumn).integer : 0);
            for (size_t f = 0; f < nFields; ++f) {
                size_t cell = first + f;
                AfxOdbc::RowReader::Cell c = reader.At(r, f + firstField);
                s.SetNull(cell, c.null);
                switch (m_fields[f].kind) {
                case AfxFieldKind::Text:
                case AfxFieldKind::Char:
                    if (c.truncated) {
                        s.SetText(cell, "", 0);
                        longTexts.push_back(cell);
                        size_t need = c.length ? c.length + 1 : Snapshot::kMaxTextWidth;
                        s.widths[f + firstField] =
                            std::max(s.widths[f + firstField], std::min(need, Snapshot::kMaxTextWidth));
                    } else {
                        s.SetText(cell, c.text ? c.text : "", c.length);
                    }
                    break;
                case AfxFieldKind::Double:
                    s.SetReal(cell, c.null || !c.text ? 0.0 : RoundTripDouble(std::string(c.text, c.length)));
                    break;
                default:
                    s.Word(cell) = c.integer;
                    break;
                }
            }
        }
    }
    release.done = true;
    // A statement that goes back to the connection stays bound for its next open.
    reader.Finish(s.keepStatement);
    s.deleted.assign(s.rowids.size(), 0);
    s.nLive = (long)s.rowids.size();

    // Texts longer than the bound buffer are read again, one at a time, by row number.
    if (!longTexts.empty()) {
        void* hstmt = nullptr;
        rc = AfxOdbc::AllocStatement(m_pDatabase->m_hdbc, &hstmt);
        if (!AfxOdbc::Succeeded(rc))
            AfxThrowDBException(rc, m_pDatabase, nullptr);
        size_t preparedField = SIZE_MAX;
        for (size_t cell : longTexts) {
            size_t row = cell / nFields;
            size_t field = cell % nFields;
            if (field != preparedField) {
                rc = AfxOdbc::Prepare(hstmt, (CString("SELECT ") + SelectedColumn(TableName(), m_fields[field].name) +
                                              " FROM " + SqlName(TableName()) + " WHERE rowid = ?")
                                                 .Str());
                preparedField = field;
            }
            Value rowid;
            rowid.integer = s.rowids[row];
            const Value* params[] = {&rowid};
            Kind kind = Kind::Integer;
            if (AfxOdbc::Succeeded(rc))
                rc = AfxOdbc::Execute(hstmt, &kind, params, 1);
            if (AfxOdbc::Succeeded(rc))
                rc = AfxOdbc::Fetch(hstmt);
            Value text;
            if (AfxOdbc::Succeeded(rc))
                rc = AfxOdbc::ReadText(hstmt, 1, &text.text, &text.null);
            if (!AfxOdbc::Succeeded(rc)) {
                AfxOdbc::Error error = AfxOdbc::Diagnose(m_pDatabase->m_hdbc, hstmt);
                AfxOdbc::FreeStatement(hstmt);
                m_pDatabase->NoteStatementFailed();
                throw new CDBException(rc, error.state.c_str(), error.message.c_str(), error.native);
            }
            s.Set(cell, Kind::Text, text);
            AfxOdbc::CloseCursor(hstmt);
        }
        AfxOdbc::FreeStatement(hstmt);
    }

    if (s.rowids.empty()) {
        s.nCurrent = 0;
        m_bEOF = TRUE;
        return;
    }
    PositionAt(0);
}

void CRecordset::PositionAt(long nRow)
{
    m_pSnapshot->nCurrent = nRow;
    LoadCurrentRow();
}

void CRecordset::LoadCurrentRow()
{
    RunExchange(CFieldExchange::Fixup);
}

void CRecordset::CheckOpen() const
{
    if (!IsOpen())
        AfxThrowDBLayerException(AFX_SQL_ERROR_RECORDSET_NOT_OPEN, "The record set is not open.");
}

BOOL CRecordset::IsDeleted() const
{
    const Snapshot& s = *m_pSnapshot;
    return s.HasCurrentRow() && s.deleted[(size_t)s.nCurrent];
}

void CRecordset::MoveNext()
{
    CheckOpen();
    if (!m_bFetched) {
        FirstFetch();
        return;
    }
    if (m_bEOF == TRUE)
        AfxThrowDBLayerException(AFX_SQL_ERROR_NO_DATA_FOUND, "The record set is at its end.");
    m_nEditMode = noMode;
    Snapshot& s = *m_pSnapshot;
    long next = s.nCurrent + 1;
    while (next < (long)s.rowids.size() && s.deleted[(size_t)next])
        ++next;
    m_bBOF = FALSE;
    if (next >= (long)s.rowids.size()) {
        s.nCurrent = (long)s.rowids.size();
        m_bEOF = TRUE;
        return;
    }
    PositionAt(next);
}

void CRecordset::MoveFirst()
{
    CheckOpen();
    if (!m_bFetched) {
        FirstFetch();
        m_bBOF = m_bEOF;
        return;
    }
    m_nEditMode = noMode;
    Snapshot& s = *m_pSnapshot;
    long first = 0;
    while (first < (long)s.rowids.size() && s.deleted[(size_t)first])
        ++first;
    if (first >= (long)s.rowids.size()) {
        s.nCurrent = (long)s.rowids.size();
        m_bBOF = m_bEOF = TRUE;
        return;
    }
    m_bBOF = m_bEOF = FALSE;
    PositionAt(first);
}

long CRecordset::GetRecordCount() const
{
    return m_pSnapshot->nLive;
}

void CRecordset::CheckWritable() const
{
    if (m_dwOptions & readOnly)
        AfxThrowDBLayerException(AFX_SQL_ERROR_RECORDSET_READONLY, "The record set is read-only.");
}

void CRecordset::AddNew()
{
    CheckOpen();
    CheckWritable();
    if (m_nEditMode != noMode)
        CancelUpdate();
    Snapshot& s = *m_pSnapshot;
    s.saved.clear();
    for (const Field& f : m_fields)
        s.saved.push_back(ValueFromMember(f.kind, f.pMember, 0, f.keepsNull));
    for (size_t i = 0; i < m_fields.size() && i < s.initial.size(); ++i)
        MemberFromValue(m_fields[i].kind, m_fields[i].pMember, s.initial[i], m_fields[i].keepsNull);
    m_nullMarks.clear();
    m_nEditMode = addnew;
}

void CRecordset::Edit()
{
    CheckOpen();
    CheckWritable();
    if (m_nEditMode == addnew)
        CancelUpdate();
    if (!m_pSnapshot->HasCurrentRow() || IsDeleted() || m_bEOF == TRUE)
        AfxThrowDBLayerException(AFX_SQL_ERROR_NO_CURRENT_RECORD, "The record set has no current row to edit.");
    m_nullMarks.assign(m_fields.size(), kNoMark);
    m_nEditMode = edit;
}

void* CRecordset::WriteStatement(int nWhich)
{
    void*& hstmt = m_hstmtWrite[nWhich];
    if (!hstmt) {
        m_strWriteSQL[nWhich].Empty();
        hstmt = m_pDatabase->GetStatementCache().TakeSpare();
    }
    if (!hstmt) {
        short rc = AfxOdbc::AllocStatement(m_pDatabase->m_hdbc, &hstmt);
        if (!AfxOdbc::Succeeded(rc)) {
            hstmt = nullptr;
            AfxThrowDBException(rc, m_pDatabase, nullptr);
        }
    }
    return hstmt;
}

BOOL CRecordset::Update()
{
    CheckOpen();
    if (m_nEditMode == noMode)
        AfxThrowDBLayerException(AFX_SQL_ERROR_ILLEGAL_MODE, "Update without AddNew or Edit.");

    // The record set's own rules run in its exchange; the values are taken after it.
    RunExchange(CFieldExchange::MarkForUpdate);
    Snapshot& s = *m_pSnapshot;
    std::vector<Value> values(m_fields.size());
    std::vector<bool> kept(m_fields.size(), false);
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const Field& f = m_fields[i];
        const Writing writing = WritingOf(i);
        kept[i] = writing == Writing::Kept;
        if (writing == Writing::Null)
            values[i].null = true;
        else if (writing == Writing::Value)
            values[i] = ValueFromMember(f.kind, f.pMember, f.nMaxLength, f.keepsNull);
        const Value& v = values[i];
        if (f.kind == AfxFieldKind::Text && TextCutNotifier() && writing == Writing::Value &&
            v.text.size() < (size_t)static_cast<const CString*>(f.pMember)->GetLength())
            TextCutNotifier()(BareName(TableName()), BareName(f.name), *static_cast<const CString*>(f.pMember),
                              f.nMaxLength);
    }

    std::vector<Kind> kinds;
    std::vector<const Value*> params;
    CString sql;
    int which = kInsert;
    Value rowid;
    if (m_nEditMode == addnew) {
        // Every column is written but a key the database numbers: a value the program assigned
        // must reach the row even where it equals the members' initial values, which need not
        // be the column's default.
        // The text depends on the columns alone, which stay from Open to Close: once this set
        // has prepared it, a run of inserts does not compose it again.
        // The text depends on the table and the columns alone: once this set has prepared it,
        // or the connection has composed it for a set of the same shape, it is not composed again.
        for (size_t i = 0; i < m_fields.size(); ++i) {
            if (m_fields[i].numbered)
                continue;
            kinds.push_back(StorageKind(m_fields[i].kind));
            params.push_back(&values[i]);
        }
        if (!m_strWriteSQL[kInsert].IsEmpty()) {
            sql = m_strWriteSQL[kInsert];
        } else {
            AfxOdbc::ComposedSelect* composed =
                FindComposed(m_pDatabase->GetStatementCache(), m_strTable, m_strSort, m_fields, false);
            if (composed && !composed->insert.empty()) {
                sql = CString(composed->insert);
            } else {
                CString names, marks;
                for (const Field& f : m_fields) {
                    if (f.numbered)
                        continue;
                    names += (names.IsEmpty() ? "" : ", ") + SqlName(f.name);
                    marks += marks.IsEmpty() ? "?" : ", ?";
                }
                const CString table = SqlName(TableName());
                sql = names.IsEmpty() ? "INSERT INTO " + table + " DEFAULT VALUES"
                                      : "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")";
                if (composed)
                    composed->insert = sql.Str();
            }
        }
    } else {
        which = kUpdate;
        const size_t rowStart = (size_t)s.nCurrent * m_fields.size();
        CString sets;
        for (size_t i = 0; i < m_fields.size(); ++i) {
            Kind kind = StorageKind(m_fields[i].kind);
            if (kept[i] || SameValue(values[i], s.Get(rowStart + i, kind), kind)) {
                kept[i] = true;
                continue;
            }
            sets += (sets.IsEmpty() ? "" : ", ") + SqlName(m_fields[i].name) + " = ?";
            kinds.push_back(kind);
            params.push_back(&values[i]);
        }
        if (sets.IsEmpty()) {
            m_nEditMode = noMode;
            return FALSE;
        }
        rowid.integer = s.rowids[(size_t)s.nCurrent];
        kinds.push_back(Kind::Integer);
        params.push_back(&rowid);
        sql = "UPDATE " + SqlName(TableName()) + " SET " + sets + " WHERE rowid = ?";
    }

    // This set's own next insert replaces its pending key; any other write settles it first.
    m_pDatabase->SettlePendingKey(m_nEditMode == addnew ? this : nullptr);
    WriteStatement(which);
    short rc = PrepareWrite(m_pDatabase->GetStatementCache(), m_hstmtWrite[which], m_strWriteSQL[which],
                            s.writeGenerations[which], sql, !params.empty());
    void* hstmt = m_hstmtWrite[which];
    if (AfxOdbc::Succeeded(rc))
        rc = AfxOdbc::Execute(hstmt, kinds.data(), params.data(), (int)params.size());
    if (!AfxOdbc::Succeeded(rc))
        ThrowDBException(rc, hstmt);

    if (m_nEditMode == addnew) {
        m_bKeyPending = true;
        m_pDatabase->NoteKeyPending(this);
        for (size_t i = 0; i < m_fields.size() && i < s.saved.size(); ++i)
            MemberFromValue(m_fields[i].kind, m_fields[i].pMember, s.saved[i], m_fields[i].keepsNull);
    } else {
        const size_t rowStart = (size_t)s.nCurrent * m_fields.size();
        for (size_t i = 0; i < m_fields.size(); ++i)
            if (!kept[i])
                s.Set(rowStart + i, StorageKind(m_fields[i].kind), values[i]);
    }
    m_nullMarks.clear();
    m_nEditMode = noMode;
    return TRUE;
}

void CRecordset::Delete()
{
    CheckOpen();
    CheckWritable();
    if (m_nEditMode == addnew)
        AfxThrowDBLayerException(AFX_SQL_ERROR_ILLEGAL_MODE, "Delete while a new row is being added.");
    Snapshot& s = *m_pSnapshot;
    if (!s.HasCurrentRow() || IsDeleted() || m_bEOF == TRUE)
        AfxThrowDBLayerException(AFX_SQL_ERROR_NO_CURRENT_RECORD, "The record set has no current row to delete.");
    m_pDatabase->SettlePendingKey();
    WriteStatement(kDelete);
    CString sql = "DELETE FROM " + SqlName(TableName()) + " WHERE rowid = ?";
    short rc = PrepareWrite(m_pDatabase->GetStatementCache(), m_hstmtWrite[kDelete], m_strWriteSQL[kDelete],
                            s.writeGenerations[kDelete], sql, true);
    void* hstmt = m_hstmtWrite[kDelete];
    Value rowid;
    rowid.integer = s.rowids[(size_t)s.nCurrent];
    const Value* params[] = {&rowid};
    Kind kind = Kind::Integer;
    if (AfxOdbc::Succeeded(rc))
        rc = AfxOdbc::Execute(hstmt, &kind, params, 1);
    if (!AfxOdbc::Succeeded(rc))
        ThrowDBException(rc, hstmt);
    s.deleted[(size_t)s.nCurrent] = 1;
    --s.nLive;
    m_nEditMode = noMode;
}

void CRecordset::CancelUpdate()
{
    Snapshot& s = *m_pSnapshot;
    if (m_nEditMode == addnew) {
        for (size_t i = 0; i < m_fields.size() && i < s.saved.size(); ++i)
            MemberFromValue(m_fields[i].kind, m_fields[i].pMember, s.saved[i], m_fields[i].keepsNull);
    } else if (m_nEditMode == edit) {
        LoadCurrentRow();
    }
    m_nullMarks.clear();
    m_nEditMode = noMode;
}

long CRecordset::GetLastInsertedKey() const
{
    const_cast<CRecordset*>(this)->SettleInsertedKey();
    return m_nLastInsertedKey;
}

void CRecordset::DropInsertedKey()
{
    if (m_bKeyPending && m_pDatabase)
        m_pDatabase->ForgetKeyPending(this);
    m_bKeyPending = false;
    m_nLastInsertedKey = -1;
}

void CRecordset::SettleInsertedKey()
{
    if (!m_bKeyPending)
        return;
    m_bKeyPending = false;
    m_nLastInsertedKey = -1;
    if (!m_pDatabase)
        return;
    m_pDatabase->ForgetKeyPending(this);
    if (!m_pDatabase->IsOpen())
        return;
    try {
        m_nLastInsertedKey = ReadLastInsertedKey();
    } catch (CException* e) {
        e->Delete();
    }
}

long CRecordset::ReadLastInsertedKey()
{
    // The connection answers for the insert it ran last, which is this set's: the layer runs on
    // one thread, and every write settles a pending key before it runs. The question is asked
    // with a parameter it does not need: the driver keeps the compiled form of a select with
    // parameters and runs it again at each execution, while one without (stepping through
    // results) it compiles anew every time, or, prepared, answers only once. The statement goes
    // back to the connection's cache for the next insert's key.
    static const std::string kQuestion = "SELECT last_insert_rowid(), ?";
    AfxOdbc::StatementCache& cache = m_pDatabase->GetStatementCache();
    const unsigned generation = cache.Generation();
    short rc = AfxOdbc::kSuccess;
    void* hstmt = cache.Take(kQuestion);
    if (!hstmt) {
        hstmt = cache.TakeSpare();
        if (!hstmt) {
            rc = AfxOdbc::AllocStatement(m_pDatabase->m_hdbc, &hstmt);
            if (!AfxOdbc::Succeeded(rc))
                AfxThrowDBException(rc, m_pDatabase, nullptr);
        }
        rc = AfxOdbc::Prepare(hstmt, kQuestion);
    }
    std::unique_ptr<void, void (*)(void*)> statement(hstmt, AfxOdbc::FreeStatement);
    Value unused;
    const Value* params[] = {&unused};
    Kind kind = Kind::Integer;
    int64_t key = -1;
    bool isNull = true;
    if (AfxOdbc::Succeeded(rc))
        rc = AfxOdbc::Execute(hstmt, &kind, params, 1);
    if (AfxOdbc::Succeeded(rc))
        rc = AfxOdbc::Fetch(hstmt);
    if (AfxOdbc::Succeeded(rc))
        rc = AfxOdbc::GetInteger(hstmt, 1, &key, &isNull);
    if (!AfxOdbc::Succeeded(rc))
        AfxThrowDBException(rc, m_pDatabase, hstmt);
    AfxOdbc::CloseCursor(hstmt);
    cache.Keep(kQuestion, statement.release(), generation);
    return isNull ? -1 : (long)key;
}

void CRecordset::FreeWriteStatements()
{
    // A prepared write goes back to the connection for the next set that writes the same text.
    const bool bKeep = m_pDatabase && m_pDatabase->IsOpen();
    for (int i = 0; i < 3; ++i) {
        if (bKeep && m_hstmtWrite[i] && !m_strWriteSQL[i].IsEmpty()) {
            AfxOdbc::CloseCursor(m_hstmtWrite[i]);
            m_pDatabase->GetStatementCache().Keep(m_strWriteSQL[i].Str(), m_hstmtWrite[i],
                                                  m_pSnapshot->writeGenerations[i]);
        } else {
            AfxOdbc::FreeStatement(m_hstmtWrite[i]);
        }
        m_hstmtWrite[i] = nullptr;
        m_strWriteSQL[i].Empty();
    }
}

void CRecordset::Close()
{
    // A pending key stays pending: the connection keeps it until its next insert, which settles
    // it first, and a set closed and then dropped unasked (the most common case) costs no question.
    if (m_hstmt) {
        FreeWriteStatements();
        Snapshot& s = *m_pSnapshot;
        if (s.keepStatement && m_pDatabase && m_pDatabase->IsOpen()) {
            AfxOdbc::CloseCursor(m_hstmt);
            m_pDatabase->GetStatementCache().Keep(s.preparedSQL, m_hstmt, s.statementGeneration, &s.binding);
        } else {
            AfxOdbc::FreeStatement(m_hstmt);
        }
        s.keepStatement = false;
        m_hstmt = nullptr;
        if (m_pDatabase)
            m_pDatabase->UnregisterRecordset(this);
    }
    m_pSnapshot->Clear();
    m_bBOF = TRUE;
    m_bEOF = TRUE;
    m_bFetched = false;
    m_nEditMode = noMode;
}

void AfxSetTextCutNotifier(AfxTextCutNotifier notifier)
{
    TextCutNotifier() = std::move(notifier);
}
