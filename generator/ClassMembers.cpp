// The members and process method declarations of one class of an object class file: member
// objects with their creation and deletion, static definitions, parameter declarations of the
// process methods and the sub-processes written in the same class.

#include "generator/CodeGenerator.h"

#include "common/LabelText.h"
#include "common/NameTidy.h"
#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "generator/ObjectRecords.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string_view>

namespace {

void ClassMembersAddOnce(std::vector<CString>& table, const CString& entry)
{
    if (std::find(table.begin(), table.end(), entry) == table.end())
        table.push_back(entry);
}

// Appends the pieces to the text in place: a class of many members writes thousands of lines,
// which are joined without a temporary text for every piece.
void ClassMembersAppend(CString& text, std::initializer_list<std::string_view> pieces)
{
    std::string& out = text.Str();
    for (std::string_view piece : pieces)
        out.append(piece.data(), piece.size());
}

std::string_view View(const CString& text)
{
    return std::string_view(text.GetString(), (size_t)text.GetLength());
}

} // namespace

void CCodeGenerator::DeclareClassMember(long memberId, CString className)
{
    CGenMatterRecord* member = ClassFileObject(memberId);
    if (!member)
        return;
    CClassTexts& c = CurrentClass();
    const CString& K = className;
    const CString& M = ObjectNameOf(*member);
    CString T = ObjectClassNameOf(*member);
    CString initial;
    BOOL typed = FALSE;
    if (ObjectDataTypeOf(*member) != "Object List") {
        // The first data type of the member's kind that names a class; a writing run finds it in
        // the index of the run's lookups instead of walking the types for every member.
        CGenMatterRecord* classType = nullptr;
        if (m_writingRun.active && m_writingRun.classFileRecordsIndexed) {
            auto found = m_lookups.classTypeOfName.find(ObjectDataTypeOf(*member).Str());
            classType = found == m_lookups.classTypeOfName.end() ? nullptr : found->second;
        } else {
            for (CGenMatterRecord* type : RecordsOf(m_pDataTypeList))
                if (!DataTypeClassNameOf(*type).IsEmpty() && DataTypeNameOf(*type) == ObjectDataTypeOf(*member)) {
                    classType = type;
                    break;
                }
        }
        if (classType) {
            T = DataTypeClassNameOf(*classType);
            initial = DataTypeInitialValueOf(*classType);
            typed = TRUE;
            AddIncludePieces(m_strTypeIncludes, DataTypeIncludeOf(*classType));
        }
    }

    // The access rule: the member's own "private" wins, then the link's "protected".
    CString* members = &c.m_strPublicMembers;
    CString* memberList = &c.m_strPublicMemberList;
    if (ObjectAccessOf(*member) == "private") {
        members = &c.m_strPrivateMembers;
        memberList = &c.m_strPrivateMemberList;
    } else if (m_strMemberAccess == "protected") {
        members = &c.m_strProtectedMembers;
        memberList = &c.m_strProtectedMemberList;
    }
    const BOOL inTable = ObjectInTable(*member) == 1;
    const CString& storage = ObjectStorageOf(*member);

    const std::string_view t = View(T), m = View(M), k = View(K);
    if (storage == m_strGlobalStorageType) {
        ClassMembersAppend(c.m_strPublicMembers, {"    ", t, "* ", m, ";//global\r\n"});
        ClassMembersAppend(c.m_strConstructorBody, {"    ", m, " = ", "the", t, ";\r\n"});
        return;
    }
    if (storage == m_strStaticStorageType) {
        ClassMembersAppend(*members, {"    static ", t, "* ", m, ";\r\n"});
        ClassMembersAppend(m_strStaticMemberSection, {t, "* ", k, "::", m, " = new ", t, ";\r\n"});
        if (inTable) {
            ClassMembersAppend(*memberList, {"    static CObList* ", m, "_CObList;//_CObList not in object name\r\n"});
            ClassMembersAppend(m_strStaticMemberSection, {"CObList* ", k, "::", m, "_CObList = new CObList;\r\n"});
        }
        return;
    }
    ClassMembersAppend(*members, {"    ", t, "* ", m, ";//in class\r\n"});
    if (inTable)
        ClassMembersAppend(*memberList, {"    CObList* ", m, "_CObList;//_CObList not in object name\r\n"});
    ClassMembersAppend(c.m_strConstructorBody, {"    ", m, " = new ", t, ";\r\n"});
    if (typed && !initial.IsEmpty())
        ClassMembersAppend(c.m_strConstructorBody, {"    *", m, " = ", View(initial), ";\r\n"});
    if (inTable)
        ClassMembersAppend(c.m_strConstructorBody, {"\t", m, "_CObList = new CObList;//_CObList not in object name\r\n\r\n"});
    ClassMembersAppend(c.m_strDestructorBody, {"    delete ", m, ";\r\n"});
    if (inTable)
        ClassMembersAppend(c.m_strDestructorBody, {"    theCnv.Delete_CObList(", m, "_CObList);//_CObList not in object name\r\n"});
}

void CCodeGenerator::DeclareProcessMethod(long classObjectId, long processId, CString callText, CString returnType,
                                          CString className)
{
    m_strProcessParameters.Empty();
    auto found = m_lookups.processById.find(processId);
    CGenMatterRecord* process = found == m_lookups.processById.end() ? nullptr : found->second;
    if (process && !ProcessMethodFunctionOf(*process).IsEmpty()) {
        CString P = ProcessMethodFunctionOf(*process);
        int equals = P.Find('=');
        if (equals >= 0)
            P = P.Mid(equals + 1);
        int open = P.Find('(');
        if (open >= 0) {
            CString name = "_Var";
            for (CGenMatterRecord* row : RecordsOf(m_pSystemNameList))
                if (DefinedNameListOf(*row) == "Process Parameter Name") {
                    name = DefinedNameItemOf(*row);
                    break;
                }
            P = P.Mid(open + 1);
            P.Trim();
            int n = 1;
            while (!P.IsEmpty()) {
                int end = P.FindOneOf(",)");
                CString item = end < 0 ? P : P.Left(end);
                P = end < 0 ? CString() : P.Mid(end + 1);
                item.Trim();
                P.Trim();
                if (item.IsEmpty())
                    continue;
                int colon = FindOutsideQuotes(item, ":");
                if (colon >= 0) {
                    CString after = item.Mid(colon + 1);
                    after.Trim();
                    CString digits = after.SpanIncluding("0123456789");
                    CString suffix = after.Mid(digits.GetLength());
                    suffix.Trim();
                    long id = -1;
                    TryTextToLong(digits, id);
                    if (CGenMatterRecord* object = digits.IsEmpty() ? nullptr : ClassFileObject(id)) {
                        CString typeName = ObjectIdOf(*object) != ObjectRootIdOf(*object)
                                               ? "C" + ObjectNameOf(*object) + "__" + digits
                                               : ObjectNameOf(*object);
                        item = typeName + suffix;
                        BOOL written = FALSE;
                        for (int i = 0; i <= m_nCurrentClass && i < (int)m_nClassObjectIds.size(); ++i)
                            if (m_nClassObjectIds[i] == id)
                                written = TRUE;
                        if (!written)
                            ClassMembersAddOnce(m_strPreDeclarations, typeName);
                    }
                }
                item += "  " + name + IntToText(n);
                m_strProcessParameters += item + ", ";
                ++n;
            }
        }
    }
    if (process)
        m_strProcessAccess = ProcessAccessOf(*process);
    WriteMethodDeclaration(callText, returnType);
    WriteProcessMethod(classObjectId, processId, callText, returnType, className);
}

void CCodeGenerator::WriteMethodDeclaration(CString callText, CString returnType)
{
    CClassTexts& c = CurrentClass();
    CString head = returnType.IsEmpty() || returnType == "bool" || returnType == "BOOL" ? CString("\tint  ")
                                                                                       : "\t" + returnType + "  ";
    CString* section = &c.m_strPublicFunctions;
    if (m_strProcessAccess == "protected")
        section = &c.m_strProtectedFunctions;
    else if (m_strProcessAccess == "private")
        section = &c.m_strPrivateFunctions;
    *section += head + TextBeforeColon(callText);
    *section += m_strProcessParameters.IsEmpty() ? CString("(CString &sEnterExitState);\r\n")
                                                 : "(" + m_strProcessParameters + "CString &sEnterExitState);\r\n";
}

void CCodeGenerator::DeclareSubProcessMethods(long classObjectId, long processId, CString className, CString* seen)
{
    if (processId <= 0 || m_bRunStopped)
        return;
    for (CGenMatterRecord* link : RecordsOf(m_pSubProcessPairList)) {
        if (SubProcessLinkParentOf(*link) != processId || SubProcessLinkChildOf(*link) <= 0 ||
            !SubProcessLinkClassObjectNameOf(*link).IsEmpty())
            continue;
        long child = SubProcessLinkChildOf(*link);
        CString key = ";" + IntToText(child) + ";";
        m_strProcessAccess = SubProcessLinkAccessOf(*link);
        auto found = m_lookups.processById.find(child);
        CGenMatterRecord* process = found == m_lookups.processById.end() ? nullptr : found->second;
        CString returnType = process ? ProcessReturnTypeOf(*process) : CString();
        CString category = process ? ProcessCategoryOf(*process) : CString();
        if (category == "Program Command" || category == "Program Coding" || BeginsWith(category, "Program Form") ||
            BeginsWith(category, "Program Dialog") || seen->Find(key) >= 0)
            continue;
        DeclareProcessMethod(classObjectId, child, SubProcessLinkCallTextOf(*link), returnType, className);
        *seen += IntToText(child) + ";";
        CClassTexts& c = CurrentClass();
        c.m_strClassFunctions += "\r\n" + c.m_strMethodBody;
        c.m_strMethodBody.Empty();
        DeclareSubProcessMethods(classObjectId, child, className, seen);
    }
}
