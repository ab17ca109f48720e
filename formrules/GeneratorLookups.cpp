// Look-ups that the code generators make while they write a form or the web project outline:
// items defined by themselves, the command process of a button, the short form of a name list and
// calls of list-taking user functions.

#include "model/ModelService.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "common/NameTidy.h"

#include <vector>

BOOL CModelService::IsItemSelfReferenced(long formId, CString itemId)
{
    // Only a decimal id goes into the filter; any other text names no row.
    if (!IsIdText(itemId))
        return FALSE;
    CString formText;
    CFormSubMatterSet row(theModelDatabase.m_pDatabase);
    row.m_strFilter = "FormingMatter_ID = " + LongToText(formId, 10, formText) + " AND SubMatter_ID = " + itemId;
    row.Open();
    if (row.IsEOF()) {
        row.Close();
        return FALSE;
    }
    const BOOL equalToItself = row.m_Equal_To_Data == row.m_SubMatter_ID;
    CString rule = row.m_Filter_Rule;
    row.Close();
    if (equalToItself)
        return TRUE;

    rule.Trim();
    if (!rule.IsEmpty()) {
        rule.Replace("+ ", "+");
        rule.Replace(" +", "+");
        rule.Replace("( ", "(");
        rule.Replace(" +", "+");
    }
    return rule.Find(":" + itemId + "+") >= 0 || rule.Find(":" + itemId + ")") >= 0;
}

long CModelService::FindProgramCommandProcess(long objectId)
{
    CString key;
    LongToText(objectId, 10, key);
    key += "::";
    long found = -1;
    CProcessSet processes(theModelDatabase.m_pDatabase);
    processes.m_strFilter = "Process_Category = 'Program Command'";
    processes.Open();
    for (; !processes.IsEOF(); processes.MoveNext())
        if (processes.m_Name.Left(key.GetLength()) == key) {
            found = processes.m_Process_ID;
            break;
        }
    processes.Close();
    return found;
}

CString CModelService::GroupParenthesisedNames(CString list)
{
    CString plain = ";";
    CString grouped;
    while (!list.IsEmpty()) {
        // A list without ";" is separated by ",".
        int separator = list.Find(';');
        if (separator < 0)
            separator = list.Find(',');
        CString entry = separator < 0 ? list : list.Left(separator);
        list = separator < 0 ? CString() : list.Mid(separator + 1);
        list.TrimLeft();
        entry.TrimRight();
        if (entry.IsEmpty())
            continue;

        const int open = entry.Find('(');
        if (open < 0) {
            plain += entry + ";";
            continue;
        }
        const CString name = entry.Left(open);
        grouped += grouped.IsEmpty() ? name : ";" + name;
        // A name met plain before moves to the parenthesised group.
        const int plainAt = plain.Find(";" + name + ";");
        if (plainAt >= 0)
            plain = plain.Left(plainAt + 1) + plain.Mid(plainAt + name.GetLength() + 2);
        // A separator inside the brackets split the entry: the rest of the bracket goes.
        if (entry.Find(')') < 0) {
            const int close = list.Find(')');
            if (close >= 0) {
                list = list.Mid(close + 1);
                list.TrimLeft();
            }
        }
    }

    CString result = plain.GetLength() > 1 ? plain.Mid(1, plain.GetLength() - 2) : CString();
    if (!grouped.IsEmpty())
        result += (result.IsEmpty() ? "(" : ";(") + grouped + ")";
    return result;
}

BOOL CModelService::UsesListFunction(CString text)
{
    std::vector<CString> called;
    for (int open; (open = text.Find('(')) >= 0;) {
        CString part = text.Left(open);
        part.Trim();
        text = text.Mid(open + 1);
        int start = part.GetLength();
        while (start > 0 && IsIdentifierChar(part[start - 1]))
            --start;
        // A bracket after an operator calls nothing: its empty name matches no function.
        if (start < part.GetLength())
            called.push_back(part.Mid(start));
    }
    if (called.empty())
        return FALSE;

    BOOL uses = FALSE;
    CUser_Function_Type_DefinitionSet functions(theModelDatabase.m_pDatabase);
    functions.Open();
    for (; !functions.IsEOF() && !uses; functions.MoveNext()) {
        if (functions.m_String_To_Parameter_Classes.Find("List") < 0)
            continue;
        for (const CString& name : called)
            if (functions.m_Function_Name == name) {
                uses = TRUE;
                break;
            }
    }
    functions.Close();
    return uses;
}
