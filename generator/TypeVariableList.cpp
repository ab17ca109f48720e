// Typed variable lists: the values a generated call passes to a process, as literals, variables
// of the model or references to model objects (name, ":" and Matter_ID), turned into the
// argument text of the call; a reference becomes an expression valid inside the class written.

#include "generator/CodeGenerator.h"

#include "common/LabelText.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "common/NameTidy.h"
#include "model/GenMatterRecord.h"
#include "generator/ObjectRecords.h"
#include "generator/GenerationReport.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <cctype>

namespace {

BOOL TypeVariableListAddOnce(std::vector<CString>& table, const CString& entry)
{
    if (std::find(table.begin(), table.end(), entry) != table.end())
        return FALSE;
    table.push_back(entry);
    return TRUE;
}

// A character of a qualified name ("pObject.m_strName") or a blank between its words.
BOOL IsQualifiedNameOrBlankChar(char c)
{
    return IsIdentifierChar(c) || c == '.' || c == ' ';
}

} // namespace

void CCodeGenerator::StopOnUnreducedList(const CString& list)
{
    CString text = CString("Error! sType_Variables is not reduced, and will makes an infinate loop.\n") +
                   "The sType_Variables is '" + list + "'";
    // The run ends here; the program stays.
    ReportError(text);
    m_bRunStopped = 1;
}

void CCodeGenerator::ConvertTypeVariableList(long writingClassObjectId, long calledClassObjectId, CString className,
                                             CString objectName, CString list, CString* result)
{
    (void)calledClassObjectId;
    (void)className;
    (void)objectName;
    while (!list.IsEmpty() && !m_bRunStopped) {
        int length = list.GetLength();
        CString a, b, c;
        ConvertFirstListItem(writingClassObjectId, &list, &a, &b, &c, &m_strGlobalVariableSection);
        if (list.GetLength() >= length) {
            StopOnUnreducedList(list);
            return;
        }
        if (!c.IsEmpty())
            *result += c + ", ";
    }
}

void CCodeGenerator::ConvertFirstListItem(long writingClassObjectId, CString* list, CString* a, CString* b, CString* c,
                                          CString* section)
{
    CString item;
    int semicolon = list->Find(';');
    if (semicolon >= 0) {
        item = list->Left(semicolon);
        *list = list->Mid(semicolon + 1);
    } else {
        item = *list;
        list->Empty();
    }
    item.Trim();
    list->Trim();
    ConvertParameterItem(writingClassObjectId, &item, a, b, c, section);
}

void CCodeGenerator::ConvertParameterItem(long writingClassObjectId, CString* pItem, CString* a, CString* b, CString* c,
                                          CString* section)
{
    CString item = *pItem;
    CString P, S;
    item.Trim();

    // A cast decides only whether a literal is taken as it stands.
    CString cast;
    if (item.Left(1) == "(" && item.Find(')') >= 0) {
        int close = item.Find(')');
        cast = item.Mid(1, close - 1);
        cast.Trim();
        item = item.Mid(close + 1);
    }
    item.Trim();
    const BOOL quoted = item.GetLength() >= 2 && item.Left(1) == "\"" && item.Right(1) == "\"";
    const BOOL literal = (IsIntegerText(item) && (cast == "int" || cast == "long" || cast == "BOOL")) ||
                         (IsNumberText(item) && cast == "double");
    if (quoted || literal) {
        *c = item;
        *pItem = item;
        return;
    }

    if (FindOutsideQuotes(item, ":") < 0) {
        // A variable or an expression: its prefix, then the name.
        int start = 0;
        while (start < item.GetLength()) {
            unsigned char ch = (unsigned char)item[start];
            if (std::isalpha(ch) || ch == '_' || ch <= 9)
                break;
            ++start;
        }
        P = item.Left(start);
        P.Trim();
        item = item.Mid(start);
        item.Trim();
        *b = item;
        for (CGenMatterRecord* variable : RecordsOf(m_pProcessVariableList)) {
            if (ProcessVariableNameOf(*variable) != item)
                continue;
            if (ProcessVariableIsLocal(*variable) == 0 &&
                ProcessVariableRootProcessOf(*variable) != m_nFileRootProcessId &&
                TypeVariableListAddOnce(m_strExternVariables, item))
                *section += "extern " + ProcessVariableClassNameOf(*variable) + " " + ProcessVariableNameOf(*variable) +
                            ";\r\n";
            break;
        }
        *c = P + item + S;
        *pItem = item;
        return;
    }

    // A reference: prefix, name, ":", the object's id, suffix. The expression comes from the
    // object's record, which holds its programming name; the name as written stays for an id
    // that names no object (a refresh through the model would drop such a reference).
    int colon = FindOutsideQuotes(item, ":");
    int digitsEnd = colon + 1;
    while (digitsEnd < item.GetLength() && std::isdigit((unsigned char)item[digitsEnd]))
        ++digitsEnd;
    S = item.Mid(digitsEnd);
    int nameStart = colon;
    while (nameStart > 0) {
        char ch = item[nameStart - 1];
        if (IsQualifiedNameOrBlankChar(ch)) {
            --nameStart;
        } else if (ch == '>' && nameStart >= 2 && item[nameStart - 2] == '-') {
            nameStart -= 2;
        } else {
            break;
        }
    }
    P = item.Left(nameStart);
    CString R = item.Mid(nameStart, digitsEnd - nameStart);
    int rColon = R.Find(':');
    *a = R.Mid(rColon + 1);
    a->Trim();
    CString N = R.Left(rColon);
    N.Trim();
    *b = N;
    item = N;

    long id = -1;
    CGenMatterRecord* object = IsIntegerText(*a) && TryTextToLong(*a, id) ? FindObjectRecord(id) : nullptr;
    if (object) {
        // The header of the object's root object (the end of its chain of containers).
        if (CGenMatterRecord* root = FindObjectRecord(ObjectRootIdOf(*object)))
            TypeVariableListAddOnce(m_strCppIncludes, "#include \"" + ObjectNameOf(*root) + ".h\"");

        CGenMatterRecord* link = nullptr;
        long containerId = -1, containerOfContainer = -1;
        for (CGenMatterRecord* member : RecordsOf(m_pMemberList))
            if (MemberLinkMemberIdOf(*member) == ObjectIdOf(*object)) {
                link = member;
                break;
            }
        if (link) {
            containerId = MemberLinkContainerIdOf(*link);
            if (containerId > 0)
                for (CGenMatterRecord* member : RecordsOf(m_pMemberList))
                    if (MemberLinkMemberIdOf(*member) == containerId) {
                        containerOfContainer = MemberLinkContainerIdOf(*member);
                        break;
                    }
        }
        const BOOL table = link && (MemberLinkContainerIsTable(*link) == 1 || MemberLinkMemberIsTable(*link) == 1);
        const CString typeName =
            ObjectIdOf(*object) != ObjectRootIdOf(*object) ? "C" + ObjectNameOf(*object) + "__" + *a : ObjectNameOf(*object);
        const CString& access = ObjectAccessOf(*object);
        const CString& storage = ObjectStorageOf(*object);
        const CString containerAccess = link ? MemberLinkContainerAccessOf(*link) : CString();
        const CString containerStorage = link ? MemberLinkContainerStorageOf(*link) : CString();

        if (containerId == writingClassObjectId) {
            item = ObjectNameOf(*object);
        } else if (containerOfContainer > 0 && containerOfContainer == writingClassObjectId) {
            item = MemberLinkContainerNameOf(*link) + "->" + ObjectNameOf(*object);
        } else if (storage == m_strGlobalStorageType) {
            TypeVariableListAddOnce(m_strPreDeclarations, typeName);
            item = "the" + ObjectClassNameOf(*object);
        } else if (link && containerStorage == m_strGlobalStorageType) {
            TypeVariableListAddOnce(m_strPreDeclarations, typeName);
            item = "the" + MemberLinkClassNameOf(*link) + "->" + ObjectNameOf(*object);
        } else if (link && ((table && access == "public") ||
                            (storage == m_strStaticStorageType && access == "public") ||
                            (containerAccess == "public" && containerStorage == m_strStaticStorageType))) {
            if (std::find(m_strGlobalVariables.begin(), m_strGlobalVariables.end(), MemberLinkInstanceNameOf(*link)) ==
                m_strGlobalVariables.end()) {
                if (m_nCurrentClass >= 0) {
                    CString& functions = CurrentClass().m_strClassFunctions;
                    if (m_strGlobalVariables.empty())
                        functions += "    //-- Process Parameter Pre-Declaration Section\r\n";
                    functions += "    " + MemberLinkClassNameOf(*link) + " " + MemberLinkInstanceNameOf(*link) + "; //static object required\r\n";
                }
                m_strGlobalVariables.push_back(MemberLinkInstanceNameOf(*link));
            }
            item = MemberLinkInstanceNameOf(*link) + "." + ObjectNameOf(*object);
        } else {
            CString text = "Note! most of cases, the the object: '" + R +
                           "' and the process may be in the sam form, it is OK.\n" + "If not, the object: '" + R +
                           "' in parameters can not be quoted by process.\n" +
                           "you will meet a compiler error! To get correct program code, You should define its " +
                           "storary type to be 'static', or its data type to be 'global'.";
            TellUser(text);
            theApp.WriteLog(text);
        }
    }
    *c = P + item + S;
    *pItem = item;
}

void CCodeGenerator::BuildGlobalVariableSection(CString* statement, CString list)
{
    ResetHeaderSections();
    InitGlobalSections();
    m_strMainVariableSection = "\r\n//-- Defined Global Varible Definition Section\r\n";
    m_strStartPreText.Empty();
    m_strGlobalVariables.clear();
    CString a, b, c;
    while (!list.IsEmpty() && !m_bRunStopped) {
        int length = list.GetLength();
        ConvertFirstListItem(-1, &list, &a, &b, &c, &m_strGlobalVariableSection);
        if (list.GetLength() >= length) {
            StopOnUnreducedList(list);
            return;
        }
        if (a.IsEmpty()) {
            if (!b.IsEmpty())
                statement->Replace(b, c);
            continue;
        }
        CString output, work = *statement;
        for (int at = work.Find(':'); at >= 0; at = work.Find(':')) {
            CString before = work.Left(at);
            before.TrimRight();
            output += before;
            work = work.Mid(at + 1);
            work.TrimLeft();
            if (work.Left(a.GetLength()) == a && output.Right(b.GetLength()) == b) {
                output = output.Left(output.GetLength() - b.GetLength()) + c;
                work = work.Mid(a.GetLength());
            } else {
                output += ":";
            }
        }
        *statement = output + work;
    }
}
