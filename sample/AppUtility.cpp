#include "AppUtility.h"

#include "platform/sys/Module.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>

CAppUtility theAppUtility;

// ---- Object lists ----

void CAppUtility::DeleteAll(CObList* pList)
{
    if (!pList)
        return;
    while (!pList->IsEmpty())
        delete pList->RemoveHead();
}

void CAppUtility::DeleteAllAndList(CObList* pList)
{
    if (!pList)
        return;
    DeleteAll(pList);
    delete pList;
}

void CAppUtility::InsertAt(CObList* pList, int nIndex, CObject* pEntry)
{
    int count = pList->GetCount();
    if (nIndex == count)
        pList->AddTail(pEntry);
    else if (nIndex == 0)
        pList->AddHead(pEntry);
    else if (nIndex > 0 && nIndex < count)
        pList->InsertBefore(pList->FindIndex(nIndex), pEntry);
}

void CAppUtility::RemoveAt(CObList* pList, int nIndex)
{
    if (POSITION pos = pList->FindIndex(nIndex))
        pList->RemoveAt(pos);
}

void CAppUtility::ReplaceAt(CObList* pList, int nIndex, CObject* pEntry)
{
    RemoveAt(pList, nIndex);
    InsertAt(pList, nIndex, pEntry);
}

void CAppUtility::GetAt(CObList* pList, int nIndex, CObject*& pEntry)
{
    pEntry = nullptr;
    if (pList->IsEmpty() || nIndex >= pList->GetCount() || nIndex < 0)
        return;
    pEntry = pList->GetAt(pList->FindIndex(nIndex));
}

// ---- Numbers ----

namespace {

// A blank of the number checks: a control character or space, or any byte of 128 and above.
bool IsBlank(char c)
{
    return (signed char)c < 33;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

BOOL CAppUtility::IsDecimal(CString text)
{
    text.TrimLeft();
    std::string s = text.Str();
    size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        ++i;
    if (i >= s.size() || IsBlank(s[i]) || !IsDigit(s[i]))
        return FALSE;
    bool point = false;
    size_t end = i;
    for (; end < s.size(); ++end) {
        char c = s[end];
        if (IsDigit(c))
            continue;
        if (c == '.') {
            if (point)
                return FALSE;
            point = true;
            continue;
        }
        if (IsBlank(c))
            break;
        return FALSE;
    }
    if (s[end - 1] == '.')
        return FALSE;
    for (size_t k = end; k < s.size(); ++k)
        if (!IsBlank(s[k]))
            return FALSE;
    return TRUE;
}

BOOL CAppUtility::IsInteger(CString text)
{
    text.Trim();
    std::string s = text.Str();
    if (s.empty())
        return FALSE;
    size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    for (; i < s.size(); ++i)
        if (!IsDigit(s[i]))
            return FALSE;
    return TRUE;
}

int CAppUtility::TextToInt(CString text)
{
    if (!IsDecimal(text))
        return 0;
    return (int)std::strtol(text.GetString(), nullptr, 10);
}

CString CAppUtility::IntToText(int nValue)
{
    CString text;
    text.Format("%d", nValue);
    return text;
}

int CAppUtility::FindOutsideQuotes(CString text, CString pattern)
{
    if (pattern.IsEmpty())
        return -1;
    int found = text.Find(pattern);
    if (found < 0)
        return -1;
    if (text.Find('"') < 0 && text.Find('\'') < 0)
        return found;
    bool inside = false;
    for (int quote = text.Find('"'); quote >= 0; quote = text.Find('"', quote + 1)) {
        if (quote > 0 && text[quote - 1] == '\\')
            continue; // an escaped quote delimits nothing
        if (found < 0)
            return -1;
        if (!inside) {
            if (found + pattern.GetLength() - 1 < quote)
                return found;
            inside = true;
        } else {
            inside = false;
            if (quote >= found)
                found = text.Find(pattern, quote + 1);
        }
    }
    return found;
}

// ---- The program folder ----

CString CAppUtility::GetProgramFolder()
{
    char path[4096] = "";
    GetModuleFileName(nullptr, path, sizeof path);
    CString folder = path;
    int cut = folder.ReverseFind('\\');
    if (cut < 0)
        cut = folder.ReverseFind('/');
    if (cut < 0)
        return folder;
    folder = folder.Left(cut);
    int last = std::max(folder.ReverseFind('\\'), folder.ReverseFind('/'));
    CString component = folder.Mid(last + 1);
    static const char* const buildFolders[] = {"debug", "Debug", "DEBUG", "release", "Release", "RELEASE"};
    for (const char* name : buildFolders) {
        if (component == name) {
            folder = folder.Left(last < 0 ? 0 : last);
            break;
        }
    }
    SetCurrentDirectory(folder);
    return folder;
}

void CAppUtility::Trace(LPCTSTR lpszFormat, ...)
{
    va_list args;
    va_start(args, lpszFormat);
    CString text;
    text.FormatV(lpszFormat, args);
    va_end(args);
    text.Replace("\n", "\r\n");
    // Diagnostics of the generated programs go nowhere in a shipped build.
}
