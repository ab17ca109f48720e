#include "platform/db/StatementCache.h"

#include <cctype>
#include <cstring>
#include <charconv>
#include <strings.h>

namespace AfxOdbc {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

void SkipBlanks(const std::string& text, size_t& pos)
{
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
}

bool IsNameStart(char c)
{
    return std::isalpha((unsigned char)c) || c == '_';
}

bool IsNamePart(char c)
{
    return std::isalnum((unsigned char)c) || c == '_';
}

// A column name at pos, plain, in brackets or in double quotes (a quote in it doubled): FALSE
// when there is none.
bool ReadColumn(const std::string& text, size_t& pos)
{
    if (pos < text.size() && text[pos] == '"') {
        size_t at = pos + 1;
        for (;;) {
            at = text.find('"', at);
            if (at == std::string::npos)
                return false;
            if (at + 1 < text.size() && text[at + 1] == '"') {
                at += 2;
                continue;
            }
            break;
        }
        if (at == pos + 1)
            return false;
        pos = at + 1;
    } else if (pos < text.size() && text[pos] == '[') {
        size_t close = text.find(']', pos + 1);
        if (close == std::string::npos || close == pos + 1)
            return false;
        pos = close + 1;
    } else if (pos < text.size() && IsNameStart(text[pos])) {
        while (pos < text.size() && IsNamePart(text[pos]))
            ++pos;
    } else {
        return false;
    }
    return true;
}

// A quoted text ('' stands for one quote) or an integer that fits 64 bits, at pos.
bool ReadLiteral(const std::string& text, size_t& pos, Kind* kind, Value* value)
{
    if (pos < text.size() && text[pos] == '\'') {
        std::string literal;
        for (size_t i = pos + 1; i < text.size(); ++i) {
            if (text[i] != '\'') {
                literal += text[i];
            } else if (i + 1 < text.size() && text[i + 1] == '\'') {
                literal += '\'';
                ++i;
            } else {
                pos = i + 1;
                *kind = Kind::Text;
                value->text = std::move(literal);
                return true;
            }
        }
        return false;
    }
    size_t end = pos;
    if (end < text.size() && text[end] == '-')
        ++end;
    size_t digits = end;
    while (end < text.size() && std::isdigit((unsigned char)text[end]))
        ++end;
    if (end == digits)
        return false;
    // A number running into a name or a point ("5e3", "1.5", "5x") is no integer literal.
    if (end < text.size() && (IsNamePart(text[end]) || text[end] == '.'))
        return false;
    int64_t number = 0;
    auto result = std::from_chars(text.data() + pos, text.data() + end, number);
    if (result.ec != std::errc() || result.ptr != text.data() + end)
        return false;
    pos = end;
    *kind = Kind::Integer;
    value->integer = number;
    return true;
}

} // namespace

bool ParameterizeFilter(const std::string& filter, std::string* shape, std::vector<Kind>* kinds,
                        std::vector<Value>* values)
{
    // A set's filter is read at every open: the values are parsed in place, and the shape is
    // written without texts of its own for the parts.
    std::string outShape;
    outShape.reserve(filter.size() + 8);
    std::vector<Kind> outKinds;
    outKinds.reserve(4);
    std::vector<Value> outValues;
    outValues.reserve(4);
    size_t pos = 0;
    for (;;) {
        SkipBlanks(filter, pos);
        const size_t start = pos;
        if (!ReadColumn(filter, pos)) {
            // An integer in place of the column ("1 = 0", the filter of a set opened only to add
            // rows) stays as written; a bound integer compares with it as the literal did.
            Kind leftKind;
            Value left;
            if (!ReadLiteral(filter, pos, &leftKind, &left) || leftKind != Kind::Integer)
                return false;
        }
        const size_t end = pos;
        SkipBlanks(filter, pos);
        if (pos >= filter.size() || filter[pos] != '=')
            return false;
        ++pos;
        SkipBlanks(filter, pos);
        Kind kind;
        Value& value = outValues.emplace_back();
        if (!ReadLiteral(filter, pos, &kind, &value))
            return false;
        if (!outShape.empty())
            outShape += " AND ";
        outShape.append(filter, start, end - start).append(" = ?");
        outKinds.push_back(kind);
        SkipBlanks(filter, pos);
        if (pos == filter.size())
            break;
        if (filter.size() - pos < 4 || strncasecmp(filter.c_str() + pos, "AND", 3) != 0 || !IsBlank(filter[pos + 3]))
            return false;
        pos += 3;
    }
    *shape = std::move(outShape);
    *kinds = std::move(outKinds);
    *values = std::move(outValues);
    return true;
}

bool MayChangeSchema(const char* sql)
{
    if (!sql)
        return false;
    while (IsBlank(*sql) || *sql == '(')
        ++sql;
    size_t n = 0;
    while (std::isalpha((unsigned char)sql[n]))
        ++n;
    static const char* const kPlain[] = {"SELECT", "INSERT", "UPDATE", "DELETE", "REPLACE",
                                         "BEGIN",  "COMMIT", "END",    "ROLLBACK"};
    for (const char* word : kPlain)
        if (std::strlen(word) == n && strncasecmp(sql, word, n) == 0)
            return false;
    return true;
}

void* StatementCache::Take(const std::string& sql, ColumnBinding* binding)
{
    if (binding)
        binding->epoch = 0;
    for (size_t i = m_entries.size(); i-- > 0;) {
        if (m_entries[i].sql.size() == sql.size() && m_entries[i].sql == sql) {
            void* hstmt = m_entries[i].hstmt;
            if (binding)
                *binding = std::move(m_entries[i].binding);
            m_entries.erase(m_entries.begin() + (std::ptrdiff_t)i);
            return hstmt;
        }
    }
    return nullptr;
}

void StatementCache::Keep(const std::string& sql, void* hstmt, unsigned generation, ColumnBinding* binding)
{
    if (!hstmt)
        return;
    bool known = false;
    for (const Entry& e : m_entries)
        known = known || e.sql == sql;
    if (generation != m_nGeneration || known) {
        FreeStatement(hstmt);
        return;
    }
    if (m_entries.size() >= kMaxStatements) {
        FreeStatement(m_entries.front().hstmt);
        m_entries.erase(m_entries.begin());
    }
    m_entries.push_back(Entry {sql, hstmt, binding ? std::move(*binding) : ColumnBinding()});
}

void* StatementCache::TakeSpare()
{
    if (m_spares.empty())
        return nullptr;
    void* hstmt = m_spares.back();
    m_spares.pop_back();
    return hstmt;
}

void StatementCache::KeepSpare(void* hstmt)
{
    if (m_spares.size() < 4)
        m_spares.push_back(hstmt);
    else
        FreeStatement(hstmt);
}

void StatementCache::KeepComposed(ComposedSelect composed)
{
    if (m_composed.size() >= kMaxComposed)
        m_composed.erase(m_composed.begin());
    m_composed.push_back(std::move(composed));
}

void StatementCache::Clear()
{
    m_composed.clear();
    for (const Entry& e : m_entries)
        FreeStatement(e.hstmt);
    m_entries.clear();
    for (void* hstmt : m_spares)
        FreeStatement(hstmt);
    m_spares.clear();
    ++m_nGeneration;
}

} // namespace AfxOdbc
