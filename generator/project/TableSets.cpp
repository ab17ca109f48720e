// The record-set class files: one header and one source per database table of the model, and the
// two tables every generated application has, "_IP_Address_User_Position" and
// "_FormFile_UsedBy_Actor". A data pattern turns the table's field rows into parameter text, which
// behind the project and database names feeds the header and the source pattern.

#include "generator/CodeGenerator.h"

#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "formrules/FormStore.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "generator/ObjectRecords.h"
#include "generator/PatternEngine.h"
#include "generator/GenerationReport.h"
#include "platform/ui/MessageBox.h"

#include <memory>
#include <unordered_map>

namespace {

// The kinds of member whose column is a text of any length.
BOOL IsMemoKind(const CString& dataType)
{
    for (LPCTSTR kind : {"Memo", "Database Key Text", "Database Text", "Password", "Database Key Memo",
                         "Database Key TextMemo", "Database Memo", "Database TextMemo"})
        if (dataType == kind)
            return TRUE;
    return FALSE;
}

struct FixedField
{
    LPCTSTR name, typingName, acceptItemClass, type, initial;
};

const FixedField kIpAddressFields[] = {
    {"IP_Address", "IP Address", "CString", "CString", "\"\""},
    {"User_Name", "User Name", "CString", "CString", "\"\""},
    {"Position", "Position", "CString", "CString", "\"\""},
    {"Begin_Time", "Begin Time", "CTime", "CTime", "CTime::GetCurrentTime()"},
    {"End_Time", "End Time", "CTime", "CTime", "CTime::GetCurrentTime()"},
    {"Canceled", "Canceled", "BOOL", "BOOL", "0"},
};

const FixedField kUserActorFields[] = {
    {"Tag", "Tag", "long", "long", "0"},
    {"FormID", "FormID", "long", "long", "0"},
    {"FormFile_Name", "FormFile Name", "CString", "CString", "\"\""},
    {"Form_Type", "Form Type", "CString", "CString", "\"\""},
    {"Use_By", "Use By", "CString", "Memo", "\"\""},
    {"Forbid_IP_Adresses", "Forbid IP_Adresses", "CString", "Memo", "\"\""},
    {"Description", "Description", "CString", "Memo", "\"\""},
    {"Wide_Rate", "Wide Rate", "double", "double", "1.0"},
    {"Hight_Rate", "Hight Rate", "double", "double", "1.0"},
};

// Appends one field row to the text, in place: the name, typing name, accepting item class,
// type and initial value, each followed by ";" (the first four by two spaces too), then the
// line end.
void AppendFieldRow(CString& text, const CString& name, const CString& typingName, const CString& acceptItemClass,
                    const CString& type, const CString& initial, LPCTSTR lineEnd)
{
    std::string& out = text.Str();
    for (const CString* piece : {&name, &typingName, &acceptItemClass, &type}) {
        out += piece->Str();
        out += ";  ";
    }
    out += initial.Str();
    out += ";";
    out += lineEnd;
}

CString FixedSetText(int webProgram, const CString& setName, const FixedField* fields, size_t count)
{
    CString text = "Project_Is_WebApplication = " + IntToText(webProgram) + ";\r\n";
    text += "Set_Name    = " + setName + ";\n";
    text += "Set_ID    = " + CString("0") + ";\n";
    text += "Field(Name,TypingName,AcceptItemClass,C++_Type,Initial)\n";
    for (size_t i = 0; i < count; ++i)
        AppendFieldRow(text, fields[i].name, fields[i].typingName, fields[i].acceptItemClass, fields[i].type,
                       fields[i].initial, "\n");
    return text;
}

} // namespace

BOOL CCodeGenerator::ExpandTableSetPattern(LPCTSTR pattern, const CString& parameterText, const CString& outputPath,
                                           CString* pResult)
{
    CString path = CString("\\Table Set\\") + pattern;
    CString builtIn = theFormStore.LoadBuiltInPattern(1, CString(), -1, path, 0);
    auto engine = std::make_unique<CPatternEngine>();
    CString result;
    BOOL ok = engine->GenerateFromPattern(ProgramDirectory + "\\Language\\Project Frames" + path, parameterText,
                                          outputPath, &result, builtIn);
    if (!ok) {
        // The engine shows nothing of its own; the log says which pattern failed and why.
        theApp.WriteLog("The pattern '" + path + "' of the record set '" + outputPath + "' failed:\n" +
                        engine->GetLastErrorText());
        SetError(1);
        return FALSE;
    }
    if (pResult)
        *pResult = result;
    return TRUE;
}

BOOL CCodeGenerator::WriteRecordSetFiles(const CString& projectName, const CString& databaseName,
                                         const CString& setName, LPCTSTR dataPattern, const CString& dataText)
{
    AddSourceEntry(setName + "Set", TRUE);
    AddSourceEntry(setName + "Set", FALSE);
    ++m_nSourceFiles;
    CString headerPath = m_strOutputFolder + "\\" + setName + "Set.h";
    CString sourcePath = m_strOutputFolder + "\\" + setName + "Set.cpp";
    CString produced;
    if (!ExpandTableSetPattern(dataPattern, dataText, CString(), &produced))
        return FALSE;
    CString parameterText = "Project_Name = " + projectName + "; " + "Database_Name = " + databaseName + "; " + produced;
    if (!ExpandTableSetPattern("DatabaseSetH", parameterText, headerPath, nullptr))
        return FALSE;
    return ExpandTableSetPattern("DatabaseSetCPP", parameterText, sourcePath, nullptr);
}

CString CCodeGenerator::TableSetDataText(long tableId, const CString& setName)
{
    CString text = "Project_Is_WebApplication = " + IntToText(m_bWebProgram) + ";\r\n";
    text += "Set_Name    = " + setName + ";\n";
    text += "Set_ID    = " + IntToText(tableId) + ";\r\n\r\n";
    text += "Field(Name,TypingName,AcceptItemClass,C++_Type,Initial)\r\n";
    if (m_objectById.empty())
        for (CGenMatterRecord* object : RecordsOf(m_pObjectList))
            m_objectById.emplace(ObjectIdOf(*object), object);
    // The data types by name, the first of a name kept; a writing run indexes them once.
    std::unordered_map<std::string, CGenMatterRecord*> ownTypes;
    if (m_writingRun.active && !m_writingRun.typesOfNameIndexed) {
        for (CGenMatterRecord* type : RecordsOf(m_pDataTypeList))
            m_writingRun.typeOfName.emplace(DataTypeNameOf(*type).Str(), type);
        m_writingRun.typesOfNameIndexed = TRUE;
    } else if (!m_writingRun.active) {
        for (CGenMatterRecord* type : RecordsOf(m_pDataTypeList))
            ownTypes.emplace(DataTypeNameOf(*type).Str(), type);
    }
    const std::unordered_map<std::string, CGenMatterRecord*>& typeByName =
        m_writingRun.active ? m_writingRun.typeOfName : ownTypes;
    // Within a writing run the member links are indexed by their owner once, for every table.
    std::vector<CGenMatterRecord*> links;
    if (m_writingRun.active) {
        if (!m_writingRun.membersOfOwnerIndexed) {
            for (CGenMatterRecord* link : RecordsOf(m_pMemberList))
                m_writingRun.membersOfOwner[MemberLinkContainerIdOf(*link)].push_back(link);
            m_writingRun.membersOfOwnerIndexed = TRUE;
        }
        auto owned = m_writingRun.membersOfOwner.find(tableId);
        if (owned != m_writingRun.membersOfOwner.end())
            links = owned->second;
    } else {
        links = RecordsOf(m_pMemberList).ToVector();
    }
    for (CGenMatterRecord* link : links) {
        if (MemberLinkContainerIdOf(*link) != tableId)
            continue;
        CString acceptItemClass, type, initial;
        auto object = m_objectById.find(MemberLinkMemberIdOf(*link));
        if (object != m_objectById.end()) {
            CGenMatterRecord* member = object->second;
            acceptItemClass = ObjectClassNameOf(*member);
            auto dataType = typeByName.find(ObjectDataTypeOf(*member).Str());
            if (dataType != typeByName.end()) {
                type = IsMemoKind(ObjectDataTypeOf(*member)) ? CString("Memo") : DataTypeClassNameOf(*dataType->second);
                initial = DataTypeInitialValueOf(*dataType->second);
            }
        }
        if (type.IsEmpty())
            TellUser("Error !. Please check you user data (id=" + IntToText(MemberLinkMemberIdOf(*link)) + ").\n" +
                              "It is a wrong user data name that will cause some error later.",
                          MB_OK);
        AppendFieldRow(text, MemberLinkMemberNameOf(*link), MemberLinkShowNameOf(*link), acceptItemClass, type, initial, "\r\n");
    }
    return text;
}

BOOL CCodeGenerator::WriteDatabaseTableSets(CString projectName, long tableId, CString databaseName, CString setName)
{
    return WriteRecordSetFiles(projectName, databaseName, setName, "DatabaseSet__DATA",
                               TableSetDataText(tableId, setName));
}

CString CCodeGenerator::FixedSetDataText(BOOL bUserActorSet, CString setName)
{
    if (bUserActorSet)
        return FixedSetText(m_bWebProgram, setName.IsEmpty() ? CString("_FormFile_UsedBy_Actor") : setName,
                                  kUserActorFields, std::size(kUserActorFields));
    return FixedSetText(m_bWebProgram, "_IP_Address_User_Position", kIpAddressFields, std::size(kIpAddressFields));
}

BOOL CCodeGenerator::WriteIpAddressUserPositionSet(CString projectName)
{
    return WriteRecordSetFiles(projectName, CString(), "_IP_Address_User_Position", "NoCHead_DatabaseSet__DATA",
                               FixedSetDataText(FALSE));
}

BOOL CCodeGenerator::WriteFormFileUsedByActorSet(CString projectName, CString databaseName, CString setName)
{
    return WriteRecordSetFiles(projectName, databaseName, setName, "NoCHead_DatabaseSet__DATA",
                               FixedSetDataText(TRUE, setName));
}
