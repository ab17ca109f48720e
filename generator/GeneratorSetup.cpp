// The first phases of the model preparation: the members' starting values, the project name
// against the files of the framework and of the model's root objects, the web settings, the page of a web run's
// submit form, the storage-type names, the process-variable type repair and the loaders of
// actors, data types, workflow states and processes.

#include "generator/CodeGenerator.h"

#include "common/CodeNames.h"
#include "common/Globals.h"
#include "common/ModelColumnsSet.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/TextScan.h"
#include "generator/GenModelLoader.h"
#include "common/RepairTransaction.h"
#include "platform/core/ObList.h"
#include "platform/db/SqlQuote.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>
#include <unistd.h>

void CCodeGenerator::SetUpMembers()
{
    m_dResourceScale = 1.0;
    m_nLoginUserItemId = -1;
    m_nMessageTableId = -1;
    m_nSubmitPageId = -1;
}

namespace {

// A root object of the model as its class's files are named.
struct CRootFile
{
    long id = -1;
    CString name;
    CString dataType;
    CString file; // the programming name, blanks written "_"
};

// The columns of the root objects that their files' names come from: the objects that are no
// object's member, in the table's order, read by one query (not the whole table and its member
// pairs, which on a large model cost a seventh of a Generate).
class CRootObjectRowSet : public CModelColumnsSet
{
public:
    explicit CRootObjectRowSet(CDatabase* pDatabase) : CModelColumnsSet(pDatabase, "Matter")
    {
        // A pair without a member names no member: "NOT IN" of a list holding NULL is NULL for every
        // object not in it, which "IS NOT FALSE" takes for true. Written so, SQLite looks each object
        // up in the members' index instead of first copying the 10,000 members of a large model into
        // a list of its own (two thirds of the time of this read).
        m_strFilter = "(Matter_ID NOT IN (SELECT SubMatter_ID FROM Matter_SubMatter)) IS NOT FALSE";
    }
    void ExchangeColumns(CFieldExchange* pFX) override
    {
        RFX_Long(pFX, "Matter_ID", m_Matter_ID);
        RFX_Text(pFX, "Name", m_Name, 255);
        RFX_Text(pFX, "Data_Type", m_Data_Type, 255);
        RFX_Text(pFX, "Programming_Object_Name", m_Programming_Object_Name, 255);
    }

    long m_Matter_ID = 0;
    CString m_Name, m_Data_Type, m_Programming_Object_Name;
};

std::vector<CRootFile> RootFiles()
{
    std::vector<CRootFile> roots;
    CRootObjectRowSet objects(theModelDatabase.m_pDatabase);
    objects.Open();
    for (; !objects.IsEOF(); objects.MoveNext()) {
        CRootFile root{objects.m_Matter_ID, objects.m_Name, objects.m_Data_Type, objects.m_Programming_Object_Name};
        root.file.Trim();
        // As the object walk names an object without a stored programming name.
        if (root.file.IsEmpty() && !HasDoubleByteChars(root.name))
            MakeObjectProgrammingName(root.name, root.file);
        root.file.Replace(' ', '_');
        if (!root.file.IsEmpty())
            roots.push_back(root);
    }
    objects.Close();
    return roots;
}

} // namespace

struct CCodeGenerator::CRootFiles
{
    std::vector<CRootFile> roots;
};

CString CCodeGenerator::ProjectNameRefusalAmong(const CString& projectName, const CRootFiles& rootFiles)
{
    const std::vector<CRootFile>& roots = rootFiles.roots;
    const BOOL native = NativeLanguageMode != 0;
    const CString project = CleanProjectName(projectName);
    if (project.IsEmpty())
        return CString();
    std::unordered_set<std::string> frameFiles;
    for (const CString& file : FrameworkFileNames())
        frameFiles.insert(LowerCaseText(file).GetString());
    // Whose file the project's file would be written over: "" for nobody.
    auto overwritten = [&](const CString& file) {
        if (frameFiles.count(LowerCaseText(file).GetString()))
            return CString(native ? "程序框架" : "the program's framework");
        for (const CRootFile& root : roots)
            for (LPCTSTR ending : {".h", ".cpp"})
                if (LowerCaseText(root.file + ending) == LowerCaseText(file)) {
                    const BOOL database = root.dataType == "Database";
                    const CString kind = native ? (database ? "数据库" : "根物件") : (database ? "the database" : "the root object");
                    return kind + " '" + root.name + "' (ID = " + IntToText(root.id) + ")" + (native ? " " : "");
                }
        return CString();
    };
    const std::vector<CString> files = ProjectFileNames(project);
    // The longest of the project's files, with what writing and building it add, must fit a file
    // name.
    for (const CString& file : files) {
        const int most = LongestFileStem(CString());
        if (file.GetLength() <= most)
            continue;
        const CString longest = IntToText(most - (file.GetLength() - project.GetLength()));
        if (native)
            return "出错! 项目名 '" + projectName + "' 太长: 项目的文件 '" + file +
                   "' 加上写入和编译时添加的部分超过了文件名的 255 个字符.\n请把项目名缩短到最多 " + longest + " 个字符.";
        return "Error! The project name '" + projectName + "' is too long: the project's file '" + file +
               "' with what its writing and the build add to it would be longer than the 255 characters of a "
               "file name.\nPlease shorten the project name to at most " + longest + " characters.";
    }
    // The guards of the project's headers ("__<project>_H__") must not be a macro of a header the
    // program includes ("__CONVERT_H__" of _Convert.h): the project's header would be left out.
    for (const CString& guard : ProjectHeaderGuards(project)) {
        if (!IsTakenMacro(guard))
            continue;
        if (native)
            return "出错! 项目名 '" + projectName + "' 使项目的头文件的保护宏为 '" + guard +
                   "', 程序包含的一个头文件已经定义了它.\n请给项目另起一个名字.";
        return "Error! The project name '" + projectName + "' gives a header of the project the guard '" + guard +
               "', which a header that the program includes defines already.\nPlease give the project another name.";
    }
    for (const CString& file : files) {
        const CString owner = overwritten(file);
        if (owner.IsEmpty())
            continue;
        if (native)
            return "出错! 项目名 '" + projectName + "' 的文件 '" + file + "' 会覆盖" + owner + "的文件.\n请给项目另起一个名字.";
        return "Error! The project name '" + projectName + "' would write the project's file '" + file +
               "' over the file of " + owner + ".\nPlease give the project another name.";
    }
    return CString();
}

CString CCodeGenerator::ProjectNameRefusal(const CString& projectName)
{
    // Where the name is typed, also what the preparation finds only among the files and classes of
    // the whole program (CheckOutputNames): a table's, form's or dialog's file or class.
    const CString refusal = ProjectNameRefusalAmong(projectName, CRootFiles{RootFiles()});
    if (!refusal.IsEmpty())
        return refusal;
    return ProjectNameClashRefusal(projectName, ProjectFileNames(CleanProjectName(projectName)));
}

void CCodeGenerator::KeepRootFiles()
{
    if (m_pRootFiles)
        return;
    auto read = std::make_shared<CRootFiles>();
    read->roots = RootFiles();
    m_pRootFiles = std::move(read);
}

void CCodeGenerator::CheckProjectName()
{
    // The names of the framework's files, without their endings, and the project's.
    m_strReservedNames = ";";
    for (const CString& file : FrameworkFileNames()) {
        const CString stem = file.Left(file.ReverseFind('.'));
        if (m_strReservedNames.Find(";" + stem + ";") < 0)
            m_strReservedNames += stem + ";";
    }
    m_strKindId = "ID_AUTO_PROJECT_PROGRAM";
    // Told with the refusals of the model's names, in the one box before anything is written.
    KeepRootFiles();
    const CString refusal = ProjectNameRefusalAmong(m_strProjectName, *m_pRootFiles);
    if (!refusal.IsEmpty())
        m_nameRefusals.insert(m_nameRefusals.begin(), refusal);
    m_strReservedNames += m_strProjectName + ";";
}

void CCodeGenerator::ReadWebSettings()
{
    m_nWebServerMode = 0;
    m_strServerHost = "localhost";
    m_strHtmlDirectory = "my_html";
    m_strHtmlPublicDirectory = "htdocs/my_html";
    m_strWebServerKind = "Web Appach Server";
    if (theApp.m_nWebServerKind < 2)
        m_strWebServerKind = "Window Apache Server";
    else if (theApp.m_nWebServerKind == 2)
        m_strWebServerKind = "Window IIS Server";

    CODBC_DatabaseSet servers(theModelDatabase.m_pDatabase);
    servers.m_strFilter = "Web_Server_Product = '" + SqlQuote(m_strWebServerKind) + "'";
    servers.Open();
    if (!servers.IsEOF()) {
        CString located = servers.m_HTML_Located_Directory;
        CString published = servers.m_HTML_Public_Directory;
        located.Trim();
        published.Trim();
        if (!located.IsEmpty())
            m_strHtmlDirectory = located;
        if (!published.IsEmpty())
            m_strHtmlPublicDirectory = published;
        // The folders stand inside quoted literals of the generated code: every back-slash
        // doubled, whether the model wrote it single or doubled already.
        for (CString* folder : {&m_strHtmlDirectory, &m_strHtmlPublicDirectory}) {
            folder->Replace("\\\\", "\\");
            folder->Replace("\\", "\\\\");
        }
    }
    servers.Close();
}

namespace {

// TRUE for the name of a page file: it ends in ".htm" or ".html".
BOOL IsPageFileName(const CString& name)
{
    CString lower = name;
    lower.TrimRight();
    lower.MakeLower();
    return lower.Right(4) == ".htm" || lower.Right(5) == ".html";
}

// The page file that a page object names by its name, when its shown name holds no path: the
// object directory's Add One Web Page names a page of a file by the file's name (its extension
// with it) and shows it under the file's base name. Empty when the name is no plain page file.
CString PageFileNamedByObject(const CString& name)
{
    if (!IsPageFileName(name) || name.Find('/') >= 0 || name.Find('\\') >= 0)
        return CString();
    CString file = name;
    file.Trim();
    return file;
}

} // namespace

void CCodeGenerator::ReadSubmitPage()
{
    if (m_nSubmitItemId <= -1)
        return;
    {
        CMatterSubMatterSet members(theModelDatabase.m_pDatabase);
        members.m_strFilter = "SubMatter_ID = " + IntToText(m_nSubmitItemId);
        members.Open();
        if (!members.IsEOF())
            m_nSubmitPageId = members.m_Matter_ID;
        members.Close();
    }
    if (m_nSubmitPageId <= -1)
        return;
    CMatterSet pages(theModelDatabase.m_pDatabase);
    pages.m_strFilter = "Matter_ID = " + IntToText(m_nSubmitPageId);
    pages.Open();
    if (!pages.IsEOF()) {
        const CString& shownName = pages.m_FormShow_Name;
        int separator = shownName.ReverseFind('/');
        if (separator < 0)
            separator = shownName.ReverseFind('\\');
        if (separator >= 0) {
            m_strSubmitPageFile = shownName.Mid(separator + 1);
            m_strSubmitPageFile.TrimLeft();
        } else {
            m_strSubmitPageFile = PageFileNamedByObject(pages.m_Name);
        }
    }
    pages.Close();
}

CString CCodeGenerator::WebFormPageFile(long formId) const
{
    long pageId = -1;
    {
        CWebSubmitSet submit(theModelDatabase.m_pDatabase);
        submit.m_strFilter = "Submit_Form_Matter_ID = " + IntToText((int)formId);
        submit.Open();
        if (!submit.IsEOF())
            pageId = submit.m_Web_Page_Matter_ID;
        submit.Close();
    }
    if (pageId < 0)
        return CString();
    CString page, name;
    {
        CMatterSet matter(theModelDatabase.m_pDatabase);
        matter.m_strFilter = "Matter_ID = " + IntToText((int)pageId);
        matter.Open();
        if (!matter.IsEOF()) {
            page = matter.m_FormShow_Name;
            name = matter.m_Name;
        }
        matter.Close();
    }
    // Only the file name is taken: a generated program reads the page from its own HTML folder,
    // so no folder of the model's page name may reach it.
    const int cut = std::max(page.ReverseFind('/'), page.ReverseFind('\\'));
    if (cut < 0 && !IsPageFileName(page) && IsPageFileName(name))
        page = name;
    page = page.Mid(cut + 1);
    page.TrimLeft();
    if (page.IsEmpty() || page == "." || page == "..")
        return CString();
    return page;
}

void CCodeGenerator::SetWebButtonPageFile(const CString& itemKind, long targetFormId)
{
    m_strWebButtonPageFile.Empty();
    if (itemKind != "Button Web")
        return;
    const CString page = WebFormPageFile(targetFormId);
    // The name stands in a quoted literal of the generated code and in a parameter value: a name
    // that could end either is no page name.
    if (page.FindOneOf("\";") < 0)
        m_strWebButtonPageFile = page;
}

void CCodeGenerator::SetRunDefaults()
{
    m_nLoginUserItemId = -1;
    m_nMessageTableId = -1;
    m_strLoginUserVariable.Empty();
    m_strLoginUserAccess.Empty();
    m_strLoginUserDeclaration.Empty();
    m_strLoginUserInclude.Empty();
    m_strMessageTableSet.Empty();
    m_strMessageDataVariable.Empty();
    m_strMessageNameVariable.Empty();
    // The generated web application is served from this machine.
    char host[256] = {};
    m_strWebHomeAddress = gethostname(host, sizeof host - 1) == 0 ? CString(host) : CString();
    m_strFormCounterA = "0";
    m_strFormCounterB = "0";
    m_bHasMakeMessageButton = 0;
    m_bMessageTable = 0;
    m_strLibraryFolders.RemoveAll();
    m_strLibraryFiles.RemoveAll();
    m_nLibraryCount = 0;
}

void CCodeGenerator::ReadStorageTypes()
{
    CSystemDefinedNameSet names(theModelDatabase.m_pDatabase);
    names.m_strFilter = "List_Name = 'Static Object Storage Type'";
    names.Open();
    if (!names.IsEOF())
        m_strStaticStorageType = names.m_Item_Name;
    names.Close();
    names.m_strFilter = "List_Name = 'Global Object Storage Type'";
    names.Open();
    if (!names.IsEOF())
        m_strGlobalStorageType = names.m_Item_Name;
    names.Close();
}

void CCodeGenerator::SetKindDefaults()
{
    m_lStartProcessId = -1;
    m_lGlobalStateTestTag = -1;
    m_strStartStateName.Empty();
    m_strUntilStateCount = "0";
    m_strDefaultClassAccess = "public";
    m_strDefaultMemberAccess = "public";
    m_strUniqueBeginState = "Initial";
    m_strOutputFolder.Empty();
    m_bProgram = m_bClassSet = m_bServerService = 0;
    m_bTestingStatement = m_bTestingGroupData = m_bTestingGlobalState = m_bRemoteControl = 0;
}

// Variables typed with the misspelt time class would not compile; the model takes the right name.
void CCodeGenerator::RepairProcessVariableTypes()
{
    CRepairTransaction repair;
    CProcessVariableSet variables(theModelDatabase.m_pDatabase);
    variables.Open();
    for (; !variables.IsEOF(); variables.MoveNext()) {
        if (variables.m_Class_Name.Find("Ctime") < 0)
            continue;
        variables.Edit();
        variables.m_Class_Name.Replace("Ctime", "CTime");
        variables.Update();
    }
    variables.Close();
    repair.Commit();
}

void CCodeGenerator::LoadModelTables()
{
    CGenModelLoader loader;
    m_pActorList = new CObList(10);
    m_pActorLinkList = new CObList(10);
    loader.LoadActors(m_strAdministratorRef, m_pActorList, m_pActorLinkList);
    m_pProcessActorList = new CObList(10);
    loader.LoadProcessActors(m_pProcessActorList, m_pActorList);
    m_pDataTypeList = new CObList(10);
    loader.LoadUserDataTypes(m_pDataTypeList);
    StepProgress(8);
    m_pStateList = new CObList(10);
    loader.LoadWorkflowStates(m_strStartStateName, m_lStartProcessId, m_nSubmitItemId, m_lGlobalStateTestTag,
                              m_pStateList);
    StepProgress(8);
    m_pProcessList = new CObList(10);
    m_pProcessIncludeList = new CObList(10);
    m_pProcessObjectList = new CObList(10);
    long waitingFormId = -1;
    loader.LoadProcesses(m_bDataError, waitingFormId, m_strProjectName, m_pProcessActorList, m_pProcessList,
                         m_pProcessIncludeList, m_pProcessObjectList, m_strLibraryFolders, m_strLibraryFiles,
                         m_nLibraryCount);
    m_nWaitingFormId = waitingFormId;
    StepProgress(8);
}
