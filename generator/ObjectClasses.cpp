// The classes of one root object's tree: built in passes so that a class follows the classes of
// its items and of its modelled bases, each filled with its members and process methods, and a
// table class for every Database Table object.

#include "generator/CodeGenerator.h"

#include "common/CodeNames.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "generator/ObjectRecords.h"
#include "generator/project/SourceTidy.h"
#include "generator/GenerationReport.h"
#include "generator/OutputFiles.h"
#include "platform/core/ObList.h"
#include "platform/core/Path.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace {

// Reads at most limit bytes of a file; FALSE when it cannot be opened. *pLonger tells whether
// the file holds more.
BOOL ReadFileStart(const CString& path, size_t limit, CString& text, BOOL* pLonger)
{
    FILE* file = std::fopen(NormalizePath(path).GetString(), "rb");
    if (!file)
        return FALSE;
    std::string bytes;
    char buffer[1 << 16];
    for (size_t read; bytes.size() <= limit && (read = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        bytes.append(buffer, read);
    std::fclose(file);
    *pLonger = bytes.size() > limit;
    bytes.resize(std::min(bytes.size(), limit));
    text = CString(bytes.c_str(), (int)bytes.size());
    return TRUE;
}

const size_t kWebFormHeaderLimit = 1000000;

// Writes the text as the whole file at path; FALSE when it could not be written whole.
BOOL WriteWholeOutputFile(const CString& path, std::string_view text)
{
    COutputFile output;
    if (!output.Open(path, FALSE))
        return FALSE;
    if (std::fwrite(text.data(), 1, text.size(), output.GetStream()) != text.size()) {
        output.Abandon();
        return FALSE;
    }
    return output.Close();
}

} // namespace

void CCodeGenerator::BuildObjectClasses(int& classIndex, long rootId)
{
    // The tree's objects, their item links and base links, indexed once: every pass then visits
    // each waiting object in constant time per link.
    std::vector<CGenMatterRecord*> objects;
    for (CGenMatterRecord* object : RecordsOf(m_pObjectList))
        if (ObjectRootIdOf(*object) == rootId)
            objects.push_back(object);
    std::unordered_map<std::string, CGenMatterRecord*> typeByName;
    for (CGenMatterRecord* type : RecordsOf(m_pDataTypeList))
        if (!DataTypeClassNameOf(*type).IsEmpty())
            typeByName.emplace(DataTypeNameOf(*type).Str(), type);
    std::unordered_set<long> hasClass;
    std::vector<CGenMatterRecord*> waiting = objects;

    auto openClass = [&](CGenMatterRecord* object) {
        ++classIndex;
        ClearClassTexts(classIndex);
        m_nClassObjectIds[classIndex] = ObjectIdOf(*object);
        hasClass.insert(ObjectIdOf(*object));
    };
    // The first item or base of an object that has no class yet; 0 when the object is ready.
    auto waitsFor = [&](CGenMatterRecord* object) -> long {
        for (CGenMatterRecord* link : LinksOf(m_lookups.itemsOf, ObjectIdOf(*object)))
            if (MemberLinkMemberIdOf(*link) > 0 && !hasClass.count(MemberLinkMemberIdOf(*link)))
                return MemberLinkMemberIdOf(*link);
        for (CGenMatterRecord* link : LinksOf(m_lookups.basesOf, ObjectIdOf(*object)))
            if (BaseLinkBaseObjectOf(*link) > 0 && !hasClass.count(BaseLinkBaseObjectOf(*link)))
                return BaseLinkBaseObjectOf(*link);
        return 0L;
    };

    for (BOOL built = TRUE; built && !waiting.empty() && !m_bRunStopped;) {
        built = FALSE;
        std::vector<CGenMatterRecord*> still;
        for (CGenMatterRecord* object : waiting) {
            if (hasClass.count(ObjectIdOf(*object)))
                continue;
            const CString& dataType = ObjectDataTypeOf(*object);
            // An instance of an existing class: a class index and no text. It counts as built,
            // so that the objects waiting for it are looked at again.
            if (dataType != "Object List" && typeByName.count(dataType.Str())) {
                openClass(object);
                built = TRUE;
                continue;
            }
            if (waitsFor(object) != 0) {
                still.push_back(object);
                continue;
            }
            openClass(object);
            built = TRUE;
            CString className = ObjectIdOf(*object) == ObjectRootIdOf(*object)
                                    ? ObjectNameOf(*object)
                                    : "C" + ObjectNameOf(*object) + "__" + IntToText(ObjectIdOf(*object));
            if (!BeginsWith(dataType, "Button") && dataType != "Label")
                BuildClassDefinition(className, ObjectIdOf(*object), ObjectNameOf(*object), dataType);
            if (BeginsWith(dataType, "Database Table")) {
                std::vector<std::pair<CString, long>> itemRows;
                for (CGenMatterRecord* link : LinksOf(m_lookups.itemsOf, ObjectIdOf(*object)))
                    itemRows.emplace_back(MemberLinkMemberNameOf(*link), MemberLinkMemberIdOf(*link));
                BuildTableClass(ObjectIdOf(*object), ObjectNameOf(*object), itemRows);
            }
        }
        waiting.swap(still);
    }
    if (m_bRunStopped)
        return;

    // An object that never became ready (a base in another tree, a cycle of items) would be
    // missing from the program without a word: each is reported once.
    for (CGenMatterRecord* object : waiting) {
        long missing = waitsFor(object);
        CGenMatterRecord* found = ClassFileObject(missing);
        CString waitedFor = found ? ObjectNameOf(*found) + ":" + IntToText(missing) : IntToText(missing);
        ReportError("Error! The object '" + ObjectNameOf(*object) + ":" + IntToText(ObjectIdOf(*object)) +
                    "' gets no class: it waits for the class of '" + waitedFor +
                    "', which is not built among the classes of the root object (ID= " + IntToText(rootId) +
                    " ).\nPlease check its items and base classes for a cycle or an object of another tree.");
    }
}

void CCodeGenerator::BuildBaseClassList(long objectId)
{
    CClassTexts& c = CurrentClass();
    BOOL first = TRUE;
    for (CGenMatterRecord* link : LinksOf(m_lookups.basesOf, objectId)) {
        c.m_strClassBases += (first ? " : " : ", ") + BaseLinkAccessOf(*link) + " " + BaseLinkBaseClassOf(*link);
        if (first && !BaseLinkBaseVariableValueOf(*link).IsEmpty())
            m_strHIncludeSection += "#include \"" + BaseLinkBaseClassOf(*link) + ".h\"\r\n";
        first = FALSE;
    }
}

void CCodeGenerator::BuildClassDefinition(CString className, long objectId, CString objectName, CString dataType)
{
    const CString& C = className;
    InitClassDeclarationSections();
    InitConstructorSections(C);
    CClassTexts& c = CurrentClass();
    CGenMatterRecord* object = ClassFileObject(objectId);

    // The global object of a globally stored object.
    if (object && ObjectStorageOf(*object) == m_strGlobalStorageType) {
        m_strClassSetGlobalObjectSection += C + "* the" + C + " = new " + C + ";\r\n";
        CString externLine = "extern " + C + "* the" + C + ";\r\n";
        if (std::find(m_strExternObjects.begin(), m_strExternObjects.end(), externLine) == m_strExternObjects.end())
            m_strExternObjects.push_back(externLine);
    }

    // The class head, its bases and the constructor and destructor declarations.
    c.m_strClassHead = "\r\n//-- H Class Definition\r\n";
    if (BeginsWith(dataType, "Database Table"))
        c.m_strClassHead += "    // This class accepts a record of the database table 'C" + objectName + "Set'\r\n";
    else if (dataType == "Database")
        c.m_strClassHead +=
            "    // This is as a database class, and each member is used to receive a record of a database table\r\n";
    else if (BeginsWith(dataType, "Form"))
        c.m_strClassHead += "    // This class has saved some non-database data for a 'form' of view\r\n";
    else if (BeginsWith(dataType, "Dialog"))
        c.m_strClassHead += "    // This class has saved some non-database data for a 'dialog form'\r\n";
    else if (BeginsWith(dataType, "Web Form"))
        c.m_strClassHead += "    // This class has saved some non-database data for a 'web form'\r\n";
    c.m_strClassHead += "class " + C;
    BuildBaseClassList(objectId);
    c.m_strClassBases += "\r\n";
    c.m_strClassOpen = "{\r\n";
    c.m_strPublicMembers += "\t" + C + "();\r\n";
    c.m_strPublicMembers += "\t~" + C + "();\r\n";

    // Members.
    if (m_pMemberList && !m_pMemberList->IsEmpty()) {
        c.m_strPublicMembers += "    //-- H Class Public Member Declaratoion Section\r\n";
        for (CGenMatterRecord* link : LinksOf(m_lookups.itemsOf, objectId)) {
            if ((MemberLinkFlagsOf(*link) & 3) != 0)
                continue;
            m_strMemberAccess = MemberLinkMemberAccessOf(*link);
            DeclareClassMember(MemberLinkMemberIdOf(*link), C);
        }
    }

    // Process methods.
    const BOOL webForm = BeginsWith(dataType, "Web Form");
    const CString noted = c.m_strClassFunctions;
    CString written = ";";
    const std::vector<CGenMatterRecord*> links = LinksOf(m_lookups.processLinksOf, objectId);
    for (CGenMatterRecord* link : links) {
        if (ProcessLinkProcessOf(*link) <= 0)
            continue;
        long id = ProcessLinkProcessOf(*link);
        CString idText = IntToText(id);
        auto found = m_lookups.processById.find(id);
        CGenMatterRecord* process = found == m_lookups.processById.end() ? nullptr : found->second;
        if (!process || ProcessCallTextOf(*process).IsEmpty()) {
            CString text = "Wrong! the process (ID= " + idText + " ) in Process_Matter Set but not defined in Process Set.";
            TellUser(text);
            theApp.WriteLog(text);
            continue;
        }
        const CString& category = ProcessCategoryOf(*process);
        if (category.IsEmpty()) {
            CString text = CString("Error! It is Impossible That A Process's Category Is Empty!\n") +
                           "Please Check The Coding Program And Model.";
            ReportError(text);
        }
        if (!BecomesProcessMethod(category) || written.Find(";" + idText + ";") >= 0)
            continue;
        DeclareProcessMethod(objectId, id, ProcessCallTextOf(*process), ProcessReturnTypeOf(*process), C);
        written += idText + ";";
        CClassTexts& current = CurrentClass();
        current.m_strClassFunctions += "\r\n" + current.m_strMethodBody;
        current.m_strMethodBody.Empty();
        DeclareSubProcessMethods(objectId, id, C, &written);
        if (m_bRunStopped)
            return;
    }
    if (webForm)
        HandOverWebFormFunctions(C, noted);
}

void CCodeGenerator::HandOverWebFormFunctions(const CString& className, const CString& noted)
{
    CClassTexts& c = CurrentClass();
    CString declarations = c.m_strPrivateFunctions + c.m_strProtectedFunctions + c.m_strPublicFunctions;
    CString definitions = c.m_strClassFunctions;
    c.m_strPrivateFunctions.Empty();
    c.m_strProtectedFunctions.Empty();
    c.m_strPublicFunctions.Empty();
    c.m_strClassFunctions = noted;

    // COrder__12 gives the class COrder_12WebForm in the file Order_12WebForm.
    CString webClass = className, fileName = className;
    int underscore = className.ReverseFind('_');
    if (underscore > 0) {
        webClass = className.Left(underscore) + className.Mid(underscore + 1) + "WebForm";
        fileName = webClass.Mid(1);
    }
    CString folder = m_strProjectFolder.Left(m_strProjectFolder.GetLength() - 1);
    CString headerPath = folder + "\\" + fileName + ".h";
    // The web form's files as their writer handed them over: the run tidies them again with
    // the process functions in them (see SourceTidy.h).
    CString header;
    BOOL longer = FALSE;
    std::string handed;
    if (TakeRecordedSourceText(headerPath, handed)) {
        longer = handed.size() > kWebFormHeaderLimit;
        header = CString(handed.data(), (int)std::min(handed.size(), kWebFormHeaderLimit));
    } else if (!ReadFileStart(headerPath, kWebFormHeaderLimit, header, &longer)) {
        return;
    }
    if (longer) {
        // Writing back the first part alone would cut the header's end off.
        ReportError("Error! The web form file '" + headerPath + "' is longer than 1000000 bytes; the process " +
                    "functions of the class '" + className + "' are not written into it.");
        return;
    }
    header.Replace("//ReplacingByProcess//", declarations);
    // Both files are written whole in place of the ones the form's writer made, as every
    // generated file is (COutputFile): a killed run leaves either of them as it was.
    WriteWholeOutputFile(headerPath, std::string_view(header.GetString(), (size_t)header.GetLength()));
    definitions.Replace(className, webClass);
    const CString sourcePath = folder + "\\" + fileName + ".cpp";
    handed.clear();
    std::string source;
    if (TakeRecordedSourceText(sourcePath, handed)) {
        source = std::move(handed);
    } else {
        CString written;
        BOOL longer = FALSE;
        if (!ReadFileStart(sourcePath, std::numeric_limits<size_t>::max() - 1, written, &longer))
            return;
        source.assign(written.GetString(), (size_t)written.GetLength());
    }
    const CString tail = "////####**** Very Important Linking Skill: (a) and (b) ****####////\n" + definitions;
    source.append(tail.GetString(), (size_t)tail.GetLength());
    WriteWholeOutputFile(sourcePath, source);
}

void CCodeGenerator::BuildTableClass(long objectId, const CString& objectName,
                                     const std::vector<std::pair<CString, long>>& itemRows)
{
    AddCppInclude("#include \"_DatabaseRegister.h\"");
    AddCppInclude("#include \"" + objectName + "Set.h\"");
    AddCppInclude("#include \"" + m_strProjectName + ".h\"");
    CClassTexts& c = CurrentClass();
    c.m_strPublicFunctions += "\t// Functions For Data Transfer\r\n";
    c.m_strPublicFunctions += "\tbool Load(CString _sFilter);\r\n";
    c.m_strPublicFunctions += "\tbool Load_C" + objectName + "Set(CString _sFilter);\r\n";
    c.m_strPublicFunctions += "\tbool Save(bool _bCreate_New, bool _bSave_Existed);\r\n";
    c.m_strPublicFunctions += "\tbool Save_C" + objectName + "Set(bool _bCreate_New, bool _bSave_Existed);\r\n";
    c.m_strPublicFunctions += "\tbool ListSelect(int _nSel);\r\n";
    c.m_strPublicFunctions += "\tbool ListUpdate(int _nSel);\r\n";

    CGenMatterRecord* object = ClassFileObject(objectId);
    CString text = "Project_Is_WebApplication = " + IntToText(m_nWebServerMode) + ";\r\n";
    text += "\r\nClassName = " + (object ? ObjectClassNameOf(*object) : CString()) + ";\r\n";
    text += "\r\nSetName = C" + objectName + "Set;\r\n";
    // The filter over the class's own key members (the table record's other filter names the
    // key items' form controls).
    for (CGenMatterRecord* table : RecordsOf(m_pTableList))
        if (TableIdOf(*table) == objectId) {
            text += "\r\nSaveFilter = " + TableSaveFilterOf(*table) + ";\r\n";
            break;
        }
    text += "\r\nItemNames_Of_Load_Save(1, 2, 3)\r\n";
    CRecordView sources = RecordsOf(m_pClassSourceList);
    CString autoKey;
    for (const auto& [itemName, itemId] : itemRows) {
        CGenMatterRecord* item = ClassFileObject(itemId);
        CString itemClass = item ? ObjectClassNameOf(*item) : CString();
        CString initial = "NULL";
        for (CGenMatterRecord* source : sources)
            if (ClassSourceClassNameOf(*source) == itemClass) {
                initial = ClassSourceInitialValueOf(*source);
                break;
            }
        text += itemName + ";  " + itemClass + ";\r\n" + initial + ";\r\n";
        if (item && BeginsWith(ObjectDataTypeOf(*item), "Database Auto Key"))
            autoKey = ObjectNameOf(*item);
    }
    text += "\r\n";
    text += "Set_Database_Auto_Key_Name = " + autoKey + ";\r\n\r\n";

    c.m_strClassTail = "\r\n//One table class's function segment//\r\n";
    CString produced;
    if (ExpandTableSetPattern("TableClass_Of_DatabaseCPP", text, CString(), &produced))
        CurrentClass().m_strClassTail = produced;
}
