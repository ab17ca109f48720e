// The object class files: one header and one source file per root object, holding the classes of
// its tree in dependency order, and the starting values of the texts the files are made of.

#include "generator/CodeGenerator.h"
#include "generator/GenerationReport.h"

#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "common/OneOf.h"
#include "model/GenMatterRecord.h"
#include "generator/ObjectRecords.h"
#include "generator/OutputFiles.h"
#include "generator/project/SourceTidy.h"
#include "platform/core/Path.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace {

const char kPrivateMemberList[] = "    //-- H Class Private Member List Declaratoion Section\r\n";
const char kProtectedMemberList[] = "    //-- H Class Protected Member List Declaratoion Section\r\n";
const char kPublicMemberList[] = "    //-- H Class Public Member List Declaratoion Section\r\n";

// The star banner of a class in the source file: the class name centred between stars; nothing
// for a class index without text.
CString ClassTitleBlock(const CString& constructorHead)
{
    CString head = constructorHead;
    head.Remove('\r');
    head.Remove('\n');
    head.TrimLeft();
    CString title = "Class: " + head;
    int p = title.Find("::");
    if (p < 0)
        return CString();
    int n = (54 - p) / 2;
    int m = 54 - n - p;
    CString line = "//";
    if (n > 0)
        line += CString('*', n);
    line += " " + title.Left(p) + " ";
    if (m > 0)
        line += CString('*', m);
    line += "//";
    return "\r\n//" + CString('*', 56) + "//\r\n" + line.Left(60) + "\r\n";
}

const CString kObjectClassFilesLineEnd = "\r\n";
const CString kClassWord = "class ";
const CString kDeclarationEnd = ";\r\n";

// A class file written piece by piece through a buffer of its own, or kept in a text when the
// pair is held.
class CClassFileWriter
{
public:
    // Into the file at path, or into *pText when given. A source of the project that the run
    // keeps a record of is gathered whole and goes into its file tidy at Close (see SourceTidy.h).
    CClassFileWriter(const CString& path, std::string* pText) : m_pText(pText), m_strPath(path)
    {
        if (m_pText) {
            m_pText->clear();
            return;
        }
        if (!m_output.Open(path, FALSE))
            return;
        if (IsRecordedSource(path)) {
            m_pText = &m_recordedText;
            m_recordedText.reserve(kBufferSize);
            return;
        }
        m_buffer = std::make_unique<char[]>(kBufferSize);
        std::setvbuf(m_output.GetStream(), m_buffer.get(), _IOFBF, kBufferSize);
    }
    CClassFileWriter(const CClassFileWriter&) = delete;
    CClassFileWriter& operator=(const CClassFileWriter&) = delete;

    BOOL IsOpen() const { return m_output.GetStream() != nullptr || m_pText != nullptr; }
    void Put(std::initializer_list<const CString*> pieces)
    {
        for (const CString* piece : pieces) {
            const size_t length = (size_t)piece->GetLength();
            if (m_pText)
                m_pText->append(piece->GetString(), length);
            else if (m_ok && length > 0 && std::fwrite(piece->GetString(), 1, length, m_output.GetStream()) != length)
                m_ok = FALSE;
        }
    }
    // FALSE when a piece or the close failed; a file that could not be written whole is not left
    // in the file's place.
    BOOL Close()
    {
        if (!m_output.GetStream())
            return TRUE; // held
        if (m_pText)
            return WriteWholeFile(m_strPath, m_output, std::move(m_recordedText));
        if (!m_ok) {
            const int error = errno;
            m_output.Abandon();
            errno = error;
            return FALSE;
        }
        return m_output.Close();
    }

    // Writes the whole text into the open file at path and closes it: a recorded source goes in
    // tidy and is noted. FALSE when it could not be written whole.
    static BOOL WriteWholeFile(const CString& path, COutputFile& output, std::string text)
    {
        const BOOL recorded = IsRecordedSource(path);
        std::string tidyRoom;
        const std::string_view written = recorded ? RecordedSourceText(text, tidyRoom) : std::string_view(text);
        const BOOL tidied = written.data() != text.data();
        if (std::fwrite(written.data(), 1, written.size(), output.GetStream()) != written.size()) {
            const int error = errno;
            output.Abandon();
            errno = error;
            return FALSE;
        }
        if (!output.Close())
            return FALSE;
        if (recorded)
            NoteRecordedSource(path, written, std::move(text), tidied);
        return TRUE;
    }

private:
    static constexpr size_t kBufferSize = 1 << 16;
    // Declared before the writer's file, so that the buffer outlives the stream that uses it.
    std::unique_ptr<char[]> m_buffer;
    COutputFile m_output;
    std::string* m_pText = nullptr;
    CString m_strPath;
    std::string m_recordedText;
    BOOL m_ok = TRUE;
};

// Writes a held file; FALSE when it could not be written whole.
BOOL WriteHeldFile(const CString& path, const std::string& text)
{
    COutputFile output;
    return output.Open(path, FALSE) && CClassFileWriter::WriteWholeFile(path, output, text);
}

// The whole file; empty when it cannot be read.
std::string ObjectClassFilesReadWholeFile(const CString& path)
{
    std::ifstream in(path.GetString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Calls each with every line of the text, without its line feed.
template <class Each>
void ObjectClassFilesForEachLine(std::string_view text, Each each)
{
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        each(text.substr(start, end - start));
        start = end + 1;
    }
}

// The files the include lines of a text name, in small letters.
void AddIncludedFiles(std::string_view text, std::unordered_set<std::string>& included)
{
    ObjectClassFilesForEachLine(text, [&](std::string_view line) {
        std::string file = IncludedFile(line);
        if (!file.empty())
            included.insert(std::move(file));
    });
}

} // namespace

void CCodeGenerator::IndexClassFileRecords()
{
    // Within one writing run the lists do not change: the first root's lookups serve every root.
    if (m_writingRun.active && m_writingRun.classFileRecordsIndexed)
        return;
    m_writingRun.classFileRecordsIndexed = m_writingRun.active;
    m_lookups = CClassFileLookups();
    for (CGenMatterRecord* object : RecordsOf(m_pObjectList))
        m_lookups.objectById.emplace(ObjectIdOf(*object), object);
    for (CGenMatterRecord* process : RecordsOf(m_pProcessList))
        m_lookups.processById.emplace(ProcessIdOf(*process), process);
    for (CGenMatterRecord* link : RecordsOf(m_pMemberList))
        m_lookups.itemsOf[MemberLinkContainerIdOf(*link)].push_back(link);
    for (CGenMatterRecord* link : RecordsOf(m_pBaseLinkList))
        m_lookups.basesOf[BaseLinkDerivedObjectOf(*link)].push_back(link);
    for (CGenMatterRecord* link : RecordsOf(m_pProcessObjectList))
        m_lookups.processLinksOf[ProcessLinkObjectOf(*link)].push_back(link);
    if (m_writingRun.active)
        for (CGenMatterRecord* type : RecordsOf(m_pDataTypeList))
            if (!DataTypeClassNameOf(*type).IsEmpty())
                m_lookups.classTypeOfName.emplace(DataTypeNameOf(*type).Str(), type);
}

CGenMatterRecord* CCodeGenerator::ClassFileObject(long id) const
{
    auto found = m_lookups.objectById.find(id);
    return found == m_lookups.objectById.end() ? nullptr : found->second;
}

const std::vector<CGenMatterRecord*>& CCodeGenerator::LinksOf(
    const std::unordered_map<long, std::vector<CGenMatterRecord*>>& links, long id) const
{
    static const std::vector<CGenMatterRecord*> none;
    auto found = links.find(id);
    return found == links.end() ? none : found->second;
}

void CCodeGenerator::ResetHeaderSections()
{
    m_strHFileHead.Empty();
    m_strHIncludeSection.Empty();
    m_strHConstantSection.Empty();
    m_strHPreDeclarationSection.Empty();
    m_strHGlobalText.Empty();
    m_strHFileTail.Empty();
    m_strTypeIncludes.clear();
    m_strPreDeclarations.clear();
    m_strExternObjects.clear();
}

void CCodeGenerator::InitGlobalSections()
{
    m_strCppFileHead.Empty();
    m_strCppIncludes.clear();
    m_strExternVariables.clear();
    m_strDefinedGlobalNames.clear();
    m_strGlobalVariableSection = "\r\n//-- Defined Global Varible Definition Section\r\n";
    m_strClassSetGlobalObjectSection = "\r\n//-- Class Set Global Object Section\r\n";
    m_strStaticMemberSection = "\r\n//-- Static Member Definition Section\r\n";
    m_strGlobalFunctionSection = "\r\n//-- Global Function Definition Section\r\n";
    m_strHPreDeclarationSection.Empty();
}

void CCodeGenerator::ClearClassTexts(int classIndex)
{
    if (classIndex < 0)
        return;
    if ((size_t)classIndex >= m_classTexts.size()) {
        m_classTexts.resize(classIndex + 1);
        m_nClassObjectIds.resize(classIndex + 1, -1);
    }
    m_classTexts[classIndex] = CClassTexts();
}

void CCodeGenerator::InitClassDeclarationSections()
{
    CClassTexts& c = CurrentClass();
    c.m_strClassHead.Empty();
    c.m_strClassBases.Empty();
    c.m_strClassOpen = "{ \r\n";
    c.m_strPrivateLabel = "private: \r\n";
    c.m_strPrivateMembers = "    //-- H Class Private Constructor/Member Declaratoion Section\r\n";
    c.m_strPrivateMemberList = kPrivateMemberList;
    c.m_strPrivateFunctions = "    //-- H Private Function Declaratoion Section\r\n";
    c.m_strProtectedLabel = "protected: \r\n";
    c.m_strProtectedMembers = "    //-- H Class Protected Constructor/Member Declaratoion Section\r\n";
    c.m_strProtectedMemberList = kProtectedMemberList;
    c.m_strProtectedFunctions = "    //-- H Protected Function Declaratoion Section\r\n";
    c.m_strPublicLabel = "public: \r\n";
    c.m_strPublicMembers = "    //-- H Class Public Constructor/Member Declaratoion Section\r\n";
    c.m_strPublicMemberList = kPublicMemberList;
    c.m_strPublicFunctions = "    //-- H Public Function Declaratoion Section\r\n";
    c.m_strClassClose = "\r\n}; \r\n";
}

void CCodeGenerator::InitConstructorSections(CString className)
{
    CClassTexts& c = CurrentClass();
    c.m_strClassPrefix.Empty();
    c.m_strConstructorHead = "\r\n" + className + "::" + className + "()\r\n{\r\n";
    c.m_strConstructorBody = "        //-- Class Member initialization Section\r\n";
    c.m_strConstructorClose = "\r\n};\r\n";
    c.m_strDestructorHead = "\r\n" + className + "::" + "~" + className + "()\r\n{\r\n";
    c.m_strDestructorBody = "        //-- Delete Class New Member Section\r\n";
    c.m_strDestructorClose = "\r\n};\r\n";
    c.m_strClassFunctions.Empty();
    c.m_strMethodBody.Empty();
    c.m_strClassTail.Empty();
}

void CCodeGenerator::AddCppInclude(const CString& line)
{
    if (!Contains(m_strCppIncludes, line))
        m_strCppIncludes.push_back(line);
}

void CCodeGenerator::AddIncludePieces(std::vector<CString>& table, const CString& text)
{
    int start = 0;
    for (;;) {
        int end = text.Find(';', start);
        CString piece = end < 0 ? text.Mid(start) : text.Mid(start, end - start);
        piece.Trim();
        if (!piece.IsEmpty() && !Contains(table, piece))
            table.push_back(piece);
        if (end < 0)
            break;
        start = end + 1;
    }
}

void CCodeGenerator::WriteObjectClassFiles(long objectId, long rootId, CString objectName, CString folder,
                                           int& fileCount)
{
    (void)folder;
    if (m_bRunStopped)
        return;
    // The main program reads the global variable section its start statement was converted
    // with; the file pairs use the same text for their own definitions, so it is given back.
    const CString mainVariableSection = m_strGlobalVariableSection;
    const CString& N = objectName;

    // 1. The root object, its first process and the file count.
    IndexClassFileRecords();
    m_nFileObjectId = objectId;
    m_nFileRootProcessId = -1;
    for (CGenMatterRecord* link : RecordsOf(m_pProcessObjectList))
        if (ProcessLinkObjectOf(*link) == rootId) {
            m_nFileRootProcessId = ProcessLinkProcessOf(*link);
            break;
        }
    ++fileCount;
    ResetHeaderSections();
    InitGlobalSections();

    // 2. The project lists; a held pair is listed once the project is known to reach it.
    if (!m_bHoldClassFiles) {
        AddSourceEntry(N, TRUE);
        AddSourceEntry(N, FALSE);
        ++m_nSourceFiles;
    }

    // 3. and 4. The output folder and the two files.
    CString outputFolder = m_strProjectFolder.Left(m_strProjectFolder.GetLength() - 1);
    std::error_code error;
    std::filesystem::create_directories(NormalizePath(outputFolder).Str(), error);
    CString headerPath = outputFolder + "\\" + N + ".h";
    CString sourcePath = outputFolder + "\\" + N + ".cpp";

    // 5. Heads, tail and section banners.
    CString guard = "__" + N + "_h" + "__";
    guard.MakeUpper();
    m_strHFileHead = CString('/', 67) + "\r\n" + "//" + N + ".h : Define the classes for the application.\r\n\r\n" +
                     "#ifndef " + guard + "\r\n" + "#define " + guard + "\r\n";
    m_strHFileTail = "#endif\r\n";
    m_strHIncludeSection = "    //-- H Include File Section\r\n";
    m_strHConstantSection = "    //-- H Define Constant Section\r\n";
    m_strHPreDeclarationSection = "    //-- H Class Pre-Declaration Section\r\n";
    m_strCppIncludes.clear();
    m_strCppFileHead = CString('/', 70) + "\r\n" + "//" + N + ".cpp : Define the functions for the application.\r\n\r\n";

    // 6. The fixed source include lines.
    for (const CString& line : {CString("#include \"stdafx.h\""), CString("#include <math.h>"),
                                CString("#include \"resource.h\""), CString("#include \"_convert.h\""),
                                CString("#include \"_user_calculation.h\""),
                                "#include \"" + m_strProjectName + ".h\"", "#include \"" + N + ".h\""})
        AddCppInclude(line);
    if (m_bRemoteControl == 1)
        AddCppInclude("#include \"ClientSocket.h\"");
    else if (m_bTestingGlobalState == 1)
        AddCppInclude("#include \"main_start_program.h\"");

    // 7. and 8. The include lines of the tree's process variables and of the root's first process.
    CRecordView variables = RecordsOf(m_pProcessVariableList);
    for (CGenMatterRecord* variable : variables)
        if (ProcessVariableRootObjectOf(*variable) == objectId)
            AddIncludePieces(m_strCppIncludes, ProcessVariableSourceFileOf(*variable));
    for (CGenMatterRecord* note : RecordsOf(m_pProcessIncludeList))
        if (m_nFileRootProcessId != -1 && ProcessNoteIdOf(*note) == m_nFileRootProcessId)
            AddIncludePieces(m_strCppIncludes, ProcessNoteIncludeOf(*note));

    // 9. The path tag of a global-state testing run: defined once, where the start state is.
    if (m_bTestingGlobalState == 1)
        m_strGlobalVariableSection += objectId == m_nStartRootObjectId
                                          ? "int AutoTestingGlobalState_Path_Tag;\r\n"
                                          : "extern int AutoTestingGlobalState_Path_Tag;\r\n";

    // 10. The tree's global process variables, each name once.
    for (CGenMatterRecord* variable : variables) {
        if (ProcessVariableRootObjectOf(*variable) != objectId || ProcessVariableIsLocal(*variable) == 1 ||
            ProcessVariableIsConstant(*variable) == 1)
            continue;
        if (Contains(m_strDefinedGlobalNames, ProcessVariableNameOf(*variable)))
            continue;
        m_strDefinedGlobalNames.push_back(ProcessVariableNameOf(*variable));
        m_strGlobalVariableSection +=
            ProcessVariableClassNameOf(*variable) + "  " + ProcessVariableNameOf(*variable) + ";\r\n";
    }

    // 11. The classes.
    m_nCurrentClass = -1;
    m_classTexts.clear();
    m_nClassObjectIds.clear();
    BuildObjectClasses(m_nCurrentClass, rootId);

    // 12. to 14. The two files.
    if (!m_bRunStopped) {
        if (m_bHoldClassFiles)
            m_heldClassFiles.push_back({N, headerPath, sourcePath, std::string(), std::string()});
        WriteClassFilePair(headerPath, sourcePath);
    }
    m_strGlobalVariableSection = mainVariableSection;
}

std::unordered_set<std::string> CCodeGenerator::IncludedByListedFiles() const
{
    // The files listed so far are the forms and the record sets (a support source not yet copied
    // includes no class).
    std::unordered_set<std::string> included;
    const CString folder = NormalizePath(m_strOutputFolder);
    for (const CString* list : {&m_strMakeFileCPPFile, &m_strMakeFileHFile}) {
        ObjectClassFilesForEachLine(list->Str(), [&](std::string_view row) {
            const size_t first = row.find(';');
            const size_t second = first == std::string_view::npos ? first : row.find(';', first + 1);
            if (second == std::string_view::npos)
                return;
            const std::string extension(row.substr(first + 1, second - first - 1));
            if (extension == "cpp" || extension == "h")
                AddIncludedFiles(ObjectClassFilesReadWholeFile(folder + "/" + std::string(row.substr(0, first)).c_str() + "." +
                                               extension.c_str()),
                                 included);
        });
    }
    if (!m_strStartProcessInclude.IsEmpty())
        AddIncludedFiles(("#include \"" + m_strStartProcessInclude + "\"").Str(), included);
    return included;
}

void CCodeGenerator::AddHeldIncludes(const CHeldClassFiles& pair, std::unordered_set<std::string>& included)
{
    AddIncludedFiles(pair.header, included);
    AddIncludedFiles(pair.source, included);
}

std::string CCodeGenerator::HeaderKey(const CString& name)
{
    CString header = name + ".h";
    header.MakeLower();
    return header.Str();
}

BOOL CCodeGenerator::WriteHeldClassFiles()
{
    std::vector<CHeldClassFiles> held;
    held.swap(m_heldClassFiles);
    std::stable_sort(held.begin(), held.end(),
                     [](const CHeldClassFiles& a, const CHeldClassFiles& b) { return a.order < b.order; });
    for (const CHeldClassFiles& pair : held) {
        AddSourceEntry(pair.name, TRUE);
        AddSourceEntry(pair.name, FALSE);
        ++m_nSourceFiles;
        for (const CString* path : {&pair.headerPath, &pair.sourcePath})
            if (!WriteHeldFile(*path, path == &pair.headerPath ? pair.header : pair.source)) {
                ReportProjectFileFailure(
                    FileFailureReport("Error! The class file '" + *path + "' can not be written.", *path, errno));
                return FALSE;
            }
    }
    return TRUE;
}

BOOL CCodeGenerator::WriteClassFilePair(const CString& headerPath, const CString& sourcePath)
{
    // Each file is written piece by piece through a buffer of its own: the files of a large tree
    // run to megabytes, and joining them in memory first copied every byte again as the text grew.
    auto reportFailure = [this](const CString& path) {
        const int error = errno;
        ReportProjectFileFailure(FileFailureReport("Error! The class file '" + path + "' can not be written.", path, error));
        return FALSE;
    };

    CHeldClassFiles* held = m_bHoldClassFiles && !m_heldClassFiles.empty() ? &m_heldClassFiles.back() : nullptr;
    CClassFileWriter header(headerPath, held ? &held->header : nullptr);
    if (!header.IsOpen())
        return reportFailure(headerPath);
    header.Put({&m_strHFileHead, &m_strHIncludeSection});
    for (const CString& line : m_strTypeIncludes)
        header.Put({&line, &kObjectClassFilesLineEnd});
    header.Put({&m_strHConstantSection, &m_strHPreDeclarationSection});
    for (const CString& name : m_strPreDeclarations)
        header.Put({&kClassWord, &name, &kDeclarationEnd});
    for (int i = 0; i <= m_nCurrentClass; ++i) {
        const CClassTexts& c = m_classTexts[i];
        header.Put({&c.m_strClassHead, &c.m_strClassBases, &c.m_strClassOpen, &c.m_strPrivateLabel,
                    &c.m_strPrivateMembers});
        if (c.m_strPrivateMemberList != kPrivateMemberList)
            header.Put({&c.m_strPrivateMemberList});
        header.Put({&c.m_strPrivateFunctions, &c.m_strProtectedLabel, &c.m_strProtectedMembers});
        if (c.m_strProtectedMemberList != kProtectedMemberList)
            header.Put({&c.m_strProtectedMemberList});
        header.Put({&c.m_strProtectedFunctions, &c.m_strPublicLabel, &c.m_strPublicMembers});
        if (c.m_strPublicMemberList != kPublicMemberList)
            header.Put({&c.m_strPublicMemberList});
        header.Put({&c.m_strPublicFunctions, &c.m_strClassClose});
    }
    header.Put({&m_strHGlobalText});
    for (const CString& line : m_strExternObjects)
        header.Put({&line});
    header.Put({&m_strHFileTail});
    if (!header.Close())
        return reportFailure(headerPath);

    CClassFileWriter source(sourcePath, held ? &held->source : nullptr);
    if (!source.IsOpen())
        return reportFailure(sourcePath);
    source.Put({&m_strCppFileHead});
    for (const CString& line : m_strCppIncludes)
        source.Put({&line, &kObjectClassFilesLineEnd});
    source.Put({&m_strGlobalVariableSection, &m_strClassSetGlobalObjectSection, &m_strStaticMemberSection,
                &m_strGlobalFunctionSection});
    for (int i = 0; i <= m_nCurrentClass; ++i) {
        const CClassTexts& c = m_classTexts[i];
        const CString title = ClassTitleBlock(c.m_strConstructorHead);
        source.Put({&title, &c.m_strClassPrefix, &c.m_strConstructorHead, &c.m_strConstructorBody,
                    &c.m_strConstructorClose, &c.m_strDestructorHead, &c.m_strDestructorBody,
                    &c.m_strDestructorClose, &c.m_strClassFunctions, &c.m_strClassTail});
    }
    if (!source.Close())
        return reportFailure(sourcePath);
    return TRUE;
}
