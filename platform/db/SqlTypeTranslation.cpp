#include "platform/db/SqlTypeTranslation.h"

#include <cctype>
#include <string>
#include <vector>

namespace {

std::string Upper(std::string text)
{
    for (char& c : text)
        c = (char)std::toupper((unsigned char)c);
    return text;
}

// The words of a column's type part: letters and digits runs, "(n)" kept as one word.
BOOL SplitWords(const std::string& text, std::vector<std::string>& words)
{
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = (unsigned char)text[i];
        if (std::isspace(c)) {
            ++i;
        } else if (c == '(') {
            size_t close = text.find(')', i);
            if (close == std::string::npos)
                return FALSE;
            std::string inner = text.substr(i + 1, close - i - 1);
            size_t a = inner.find_first_not_of(" \t");
            size_t b = inner.find_last_not_of(" \t");
            if (a == std::string::npos)
                return FALSE;
            inner = inner.substr(a, b - a + 1);
            for (char d : inner)
                if (!std::isdigit((unsigned char)d))
                    return FALSE;
            words.push_back("(" + inner + ")");
            i = close + 1;
        } else if (std::isalnum(c) || c == '_') {
            size_t j = i;
            while (j < text.size() && (std::isalnum((unsigned char)text[j]) || text[j] == '_'))
                ++j;
            words.push_back(text.substr(i, j - i));
            i = j;
        } else {
            return FALSE;
        }
    }
    return TRUE;
}

// The end of the quoted name that begins at pos (with "[" or a double quote): the place of its
// closing "]" or double quote (a double quote doubled inside the name is part of it); npos when
// the name is not closed.
size_t QuotedNameEnd(const std::string& text, size_t pos)
{
    if (text[pos] == '[')
        return text.find(']', pos + 1);
    for (size_t i = pos + 1; i < text.size(); ++i) {
        if (text[i] != '"')
            continue;
        if (i + 1 < text.size() && text[i + 1] == '"') {
            ++i;
            continue;
        }
        return i;
    }
    return std::string::npos;
}

bool OpensQuotedName(char c)
{
    return c == '[' || c == '"';
}

// One column definition "[name] type ..." (or with the name in double quotes) in SQLite's
// words; FALSE when outside the form.
BOOL TranslateColumn(const std::string& column, std::string& out)
{
    size_t a = column.find_first_not_of(" \t\r\n");
    if (a == std::string::npos || !OpensQuotedName(column[a]))
        return FALSE;
    size_t close = QuotedNameEnd(column, a);
    if (close == std::string::npos || close == a + 1)
        return FALSE;
    std::string name = column.substr(a, close - a + 1);
    std::vector<std::string> words;
    if (!SplitWords(column.substr(close + 1), words) || words.empty())
        return FALSE;
    std::string type = Upper(words[0]);
    size_t next = 1;
    std::string translated;
    if (type == "COUNTER") {
        translated = "INTEGER PRIMARY KEY AUTOINCREMENT";
        if (next + 2 < words.size() && Upper(words[next]) == "CONSTRAINT" && Upper(words[next + 2]) == "UNIQUE")
            next += 3;
    } else {
        BOOL sized = next < words.size() && words[next][0] == '(';
        if (type == "TEXT")
            translated = "TEXT";
        else if (type == "MEMO" && !sized)
            translated = "TEXT";
        else if ((type == "LONG" || type == "BIT") && !sized)
            translated = "INTEGER";
        else if ((type == "DOUBLE" || type == "NUMERIC") && !sized)
            translated = "REAL";
        else if (type == "DATETIME" && !sized)
            translated = "DATETIME";
        else
            return FALSE;
        if (sized)
            ++next;
    }
    if (next < words.size()) {
        std::string rest = Upper(words[next]);
        if (rest == "NULL" && next + 1 == words.size())
            translated += " NULL";
        else if (rest == "NOT" && next + 2 == words.size() && Upper(words[next + 1]) == "NULL")
            translated += " NOT NULL";
        else
            return FALSE;
    }
    out = name + " " + translated;
    return TRUE;
}

} // namespace

BOOL IsCreateTableStatement(const CString& statement)
{
    std::string text = statement.Str();
    size_t a = text.find_first_not_of(" \t\r\n");
    if (a == std::string::npos)
        return FALSE;
    std::string head = Upper(text.substr(a, 12));
    if (head.rfind("CREATE", 0) != 0)
        return FALSE;
    size_t b = text.find_first_not_of(" \t\r\n", a + 6);
    return b != std::string::npos && b > a + 6 && Upper(text.substr(b, 5)) == "TABLE" &&
           (b + 5 >= text.size() || !std::isalnum((unsigned char)text[b + 5]));
}

BOOL TranslateCreateTableForSqlite(const CString& statement, CString* pTranslated, CString* pError)
{
    *pTranslated = statement;
    if (!IsCreateTableStatement(statement))
        return TRUE;
    const std::string text = statement.Str();
    auto refuse = [&](const char* why) {
        *pError = CString("The column types of this statement cannot be used (") + why + "): " + statement;
        return FALSE;
    };
    // The column list opens at the first parenthesis outside the table's quoted name.
    size_t open = std::string::npos;
    for (size_t i = 0; i < text.size() && open == std::string::npos; ++i) {
        if (OpensQuotedName(text[i])) {
            i = QuotedNameEnd(text, i);
            if (i == std::string::npos)
                break;
        } else if (text[i] == '(') {
            open = i;
        }
    }
    if (open == std::string::npos)
        return refuse("no column list");
    // Statements in SQLite's own words name their first column without quotes.
    size_t first = text.find_first_not_of(" \t\r\n", open + 1);
    if (first == std::string::npos || !OpensQuotedName(text[first]))
        return TRUE;
    // The column list: up to the closing parenthesis at depth 0, outside the quoted names.
    std::vector<std::string> columns;
    std::string current;
    int depth = 0;
    size_t end = std::string::npos;
    for (size_t i = open + 1; i < text.size(); ++i) {
        char c = text[i];
        if (OpensQuotedName(c)) {
            const size_t close = QuotedNameEnd(text, i);
            if (close == std::string::npos)
                return refuse("a name is not closed");
            current.append(text, i, close - i + 1);
            i = close;
        } else if (c == '(') {
            ++depth;
            current += c;
        } else if (c == ')') {
            if (depth == 0) {
                end = i;
                break;
            }
            --depth;
            current += c;
        } else if (c == ',' && depth == 0) {
            columns.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (end == std::string::npos)
        return refuse("the column list is not closed");
    if (text.find_first_not_of(" \t\r\n;", end + 1) != std::string::npos)
        return refuse("text after the column list");
    columns.push_back(current);
    std::string result = text.substr(0, open + 1);
    for (size_t i = 0; i < columns.size(); ++i) {
        std::string column;
        if (!TranslateColumn(columns[i], column))
            return refuse(("column " + std::to_string(i + 1)).c_str());
        result += (i ? ", " : "") + column;
    }
    result += ")";
    *pTranslated = CString(result.c_str());
    return TRUE;
}
