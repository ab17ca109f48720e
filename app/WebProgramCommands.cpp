// File > Code Generator > Web Software: the model is first repaired for the web (key items get
// their filter rules, a "Button Create New" on a form with a key becomes a "Button Save"), then the
// submit buttons of the web pages are listed and each chosen one becomes a generated project,
// written and built like a Window Software project but as a web program.

#include "app/WebProgramCommands.h"

#include "app/ProgramBuild.h"

#include "dialogs/NameInputDlg.h"
#include "dialogs/SelectOneDlg.h"
#include "common/NameTidy.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/TextScan.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/GraphicsTree.h"
#include "generator/CodeGenerator.h"
#include "generator/GenerationReport.h"
#include "common/RepairTransaction.h"
#include "model/ModelService.h"
#include "platform/core/Path.h"
#include "platform/db/DBException.h"
#include "platform/sys/Process.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowApi.h"
#include "resource.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <fcntl.h>
#include <sched.h>
#include <thread>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

WebProjectBuilder TheWebProjectBuilder;
BOOL TheWebRunSharesPreparation = TRUE;

CWebEntryGenerators::CWebEntryGenerators(BOOL bShare) : m_bShare(bShare) {}

CWebEntryGenerators::~CWebEntryGenerators() = default;

BOOL FinishWebRelease(const CString& programPath)
{
    if (programPath.IsEmpty() || !AfxIsRegularFile(programPath))
        return TRUE;
    const CString program = NormalizePath(programPath);
    const CString folder = program.Left(program.ReverseFind('/'));
    // Each build makes a new key, so that the tokens of the pages of an earlier build are taken
    // no more; a database kept from an earlier build keeps the key it was kept with.
    const CString keyPath = folder + "/" + kWebFormKeyFile;
    if (AfxIsRegularFile(keyPath)) {
        // The key belongs to the database: it stays only with one the copy kept on purpose.
        if (ReleaseDatabaseKeptOnPurpose(folder))
            return TRUE;
        if (std::remove(keyPath.GetString()) != 0)
            return FALSE;
    }
    std::ifstream random("/dev/urandom", std::ios::binary);
    unsigned char bytes[32];
    if (!random.read(reinterpret_cast<char*>(bytes), sizeof bytes))
        return FALSE;
    static const char hex[] = "0123456789abcdef";
    std::string key;
    for (unsigned char b : bytes) {
        key += hex[b >> 4];
        key += hex[b & 0xF];
    }
    key += "\n";
    AfxCreateDirectory(keyPath.Left(keyPath.ReverseFind('/')));
    const int fd = ::open(keyPath.GetString(), O_WRONLY | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return FALSE;
    const bool written = ::write(fd, key.data(), key.size()) == (ssize_t)key.size();
    if (::close(fd) != 0 || !written) {
        std::remove(keyPath.GetString());
        return FALSE;
    }
    return TRUE;
}

std::unique_ptr<CCodeGenerator> CWebEntryGenerators::Make(const CString& projectName, long submitId)
{
    const BOOL first = m_nMade++ == 0;
    if (!m_bShare || first)
        return std::make_unique<CCodeGenerator>(projectName, submitId);
    if (!m_pShared || !m_pShared->ServesEntry(submitId))
        m_pShared = CCodeGenerator::PrepareShared(projectName, submitId);
    return std::make_unique<CCodeGenerator>(*m_pShared, projectName, submitId);
}

void CWebEntryGenerators::EntryDone(BOOL bModelChanged)
{
    if (bModelChanged)
        m_pShared.reset();
}

namespace {

struct KeyObject
{
    long id;
    BOOL bTextKey;
};

struct ConvertedButton
{
    long id;
    CString prefix; // the id and "::", the start of its command process's name
};

// The directory container of the object or the process directory; null without one.
CGraphicsContainer* DirectoryOf(CDirectoryDiagram* pDiagram)
{
    return pDiagram ? pDiagram->m_pContainer : nullptr;
}

// Gives the directory node of an element its two labels; a missing node is made.
void WebProgramCommandsRelabelDirectoryNode(CGraphicsContainer* pDirectory, long id, const CString& label, const CString& nativeLabel,
                          LPCTSTR kind)
{
    if (!pDirectory)
        return;
    const CString name = IntToText((int)id);
    CString native = nativeLabel;
    if (CGraphicsObject* pNode = pDirectory->FindNode(name)) {
        pNode->SetLabels(label, native);
        pNode->m_bModified = 1;
        return;
    }
    CGraphicsTreeNode* pNode = new CGraphicsTreeNode(name, label, native, kind, "", new CGraphicsTextBox);
    pNode->SetRect(CRect(0, 0, 10, -10));
    pDirectory->AddObject(pNode);
    if (CGraphicsNode* pRoot = pDirectory->GetRoot())
        pRoot->m_bModified = 1;
}

// The model's project name: that of its project row, empty without one.
CString ReadModelProjectName()
{
    CString name;
    CProjectInfoSet info(theModelDatabase.m_pDatabase);
    info.Open();
    if (!info.IsEOF())
        name = info.m_Project_Name;
    info.Close();
    return name;
}

// The project name an entry starts with: the owner of its submit form, else the model's project
// name; on a shared page the submit id follows.
CString DefaultProjectName(const WebSubmitEntry& entry, const CString& modelProjectName)
{
    CString name = modelProjectName;
    long ownerId = -1;
    {
        CMatterSubMatterSet members(theModelDatabase.m_pDatabase);
        members.m_strFilter = "SubMatter_ID = " + IntToText((int)entry.submitId);
        members.Open();
        if (!members.IsEOF())
            ownerId = members.m_Matter_ID;
        members.Close();
    }
    if (ownerId != -1) {
        CMatterSet owner(theModelDatabase.m_pDatabase);
        owner.m_strFilter = "Matter_ID = " + IntToText((int)ownerId);
        owner.Open();
        if (!owner.IsEOF())
            name = owner.m_Name;
        owner.Close();
    }
    if (entry.bSharedPage)
        name += IntToText((int)entry.submitId);
    return name;
}

// Stores the name as the model's project name, when the model has its project row.
BOOL StoreProjectName(const CString& name)
{
    CProjectInfoSet info(theModelDatabase.m_pDatabase);
    info.Open();
    BOOL hasRow = !info.IsEOF();
    if (hasRow) {
        theModelDatabase.m_projectInfo.m_strProjectName = name;
        info.Edit();
        info.m_Project_Name = name;
        info.Update();
    }
    info.Close();
    return hasRow;
}

// Keeps the model's project name, in its project row and in the open model, and puts it back
// when it goes: each entry of Generate All is the model's project while it is generated, but the
// names the run made up are not the designer's.
class CKeptModelProjectName
{
public:
    CKeptModelProjectName()
        : m_strStored(ReadModelProjectName()), m_strOpen(theModelDatabase.m_projectInfo.m_strProjectName)
    {
    }
    ~CKeptModelProjectName()
    {
        try {
            StoreProjectName(m_strStored);
        } catch (CDBException* e) {
            theApp.WriteLog("The model's project name '" + m_strStored + "' could not be written back: " +
                            e->m_strError);
            e->Delete();
        }
        theModelDatabase.m_projectInfo.m_strProjectName = m_strOpen;
    }
    CKeptModelProjectName(const CKeptModelProjectName&) = delete;
    CKeptModelProjectName& operator=(const CKeptModelProjectName&) = delete;
    const CString& Stored() const { return m_strStored; }

private:
    CString m_strStored, m_strOpen;
};

// Whether the model holds form items without a size, which the run deletes after each entry.
BOOL HasZeroSizeFormItems()
{
    CFormSubMatterSet items(theModelDatabase.m_pDatabase);
    items.m_strFilter = CString("X1 = 0") + " AND X2 = 0" + " AND Y1 = 0" + " AND Y2 = 0";
    items.Open();
    const BOOL found = !items.IsEOF();
    items.Close();
    return found;
}

// Points theApp at the entry's generator while it is generated and built.
class CCurrentWebGenerator
{
public:
    explicit CCurrentWebGenerator(CCodeGenerator* pGenerator) { theApp.m_pCodeGenerator = pGenerator; }
    ~CCurrentWebGenerator() { theApp.m_pCodeGenerator = nullptr; }
    CCurrentWebGenerator(const CCurrentWebGenerator&) = delete;
    CCurrentWebGenerator& operator=(const CCurrentWebGenerator&) = delete;
};

// The processors this program may run on (its affinity), at least one.
int UsableProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return CPU_COUNT(&set);
    return std::max(1, (int)std::thread::hardware_concurrency());
}

// The builds of Generate All, side by side: while one project builds, the next is generated and
// its build started, up to as many builds as there are processors, each compiling with two jobs
// (a build's configuring, precompiled header and link leave a processor idle most of the time).
// Their ends are judged in the order they were started, each logged, reported and flagged as a
// single build is; after a failure no build is started, those running are waited for.
class CWebBuildQueue
{
public:
    CWebBuildQueue() : m_nLimit(UsableProcessors()) {}
    ~CWebBuildQueue() { FinishAll(); }
    CWebBuildQueue(const CWebBuildQueue&) = delete;
    CWebBuildQueue& operator=(const CWebBuildQueue&) = delete;

    // Starts the build of the generated project; FALSE when it or an earlier one failed.
    BOOL Start(std::unique_ptr<CCodeGenerator> generator)
    {
        // A project of the same name builds into the same release folder: the earlier goes first.
        auto sameFolder = [&]() {
            for (const auto& pending : m_pending)
                if (pending->generator->m_strProjectName == generator->m_strProjectName)
                    return true;
            return false;
        };
        while (!m_bFailed && !m_pending.empty() && ((int)m_pending.size() >= m_nLimit || sameFolder()))
            FinishOldest();
        if (m_bFailed)
            return FALSE;
        auto entry = std::make_unique<Entry>();
        entry->generator = std::move(generator);
        if (!StartGeneratedBuild(entry->generator.get(), entry->build, kJobsEach)) {
            m_bFailed = TRUE;
            return FALSE;
        }
        m_pending.push_back(std::move(entry));
        return TRUE;
    }
    // Waits for every running build; FALSE when one failed.
    BOOL FinishAll()
    {
        while (!m_pending.empty())
            FinishOldest();
        return !m_bFailed;
    }
    // The release folders' databases the builds kept with their rows, told once for them all.
    const CString& KeptDatabases() const { return m_strKeptDatabases; }

private:
    static constexpr int kJobsEach = 2;
    struct Entry
    {
        std::unique_ptr<CCodeGenerator> generator;
        GeneratedBuild build;
    };

    void FinishOldest()
    {
        std::unique_ptr<Entry> entry = std::move(m_pending.front());
        m_pending.pop_front();
        CString programPath;
        if (!FinishGeneratedBuild(entry->build, programPath)) {
            m_bFailed = TRUE;
            return;
        }
        if (!entry->build.strKeptDatabases.IsEmpty())
            m_strKeptDatabases += (m_strKeptDatabases.IsEmpty() ? CString() : CString("\n")) +
                                  entry->build.strKeptDatabases;
        if (!FinishWebRelease(programPath)) {
            AfxMessageBox("The form key of " + programPath + " could not be written into its 'db' folder.", MB_OK);
            m_bFailed = TRUE;
        }
    }

    int m_nLimit;
    BOOL m_bFailed = FALSE;
    CString m_strKeptDatabases;
    std::deque<std::unique_ptr<Entry>> m_pending;
};

} // namespace

void SetUpWebGenerator(CCodeGenerator& generator, int serverKind, const CString& projectFolder, BOOL bGenerateAll)
{
    generator.m_bProgram = 1;
    generator.m_bWebProgram = 1;
    generator.m_nWebServerKind = serverKind;
    generator.m_nWebServerMode = 1;
    generator.m_strProjectFolder = projectFolder;
    generator.m_strFramesFolder = ProgramDirectory + "\\Language\\Project Frames\\" + "GeneralApplication\\";
    if (bGenerateAll)
        generator.m_bFolderGiven = 1;
    generator.m_strKindId = "ID_AUTO_WEB_PROGRAM";
}

CString WebKeyFilterRule(long keyObjectId, BOOL bTextKey)
{
    const CString Q = "\"";
    const CString R = ":" + IntToText((int)keyObjectId);
    // The generated filter takes the key's value; a text value is quoted by the converter, so
    // that a quote in the value cannot end the text.
    if (bTextKey)
        return Q + "[" + R + "] = '" + Q + " + theCnv.Quote_String(" + R + ") + " + Q + "'" + Q;
    return Q + "[" + R + "] = " + Q + " + " + R;
}

CString WebSubmitListLine(const CString& pageName, const CString& submitShownName, const CString& submitName,
                          long submitId)
{
    const CString S = (submitShownName.IsEmpty() ? submitName : submitShownName) + ":" + IntToText((int)submitId);
    CString P = "(" + pageName + ")";
    if (P.GetLength() < 32) {
        while (P.GetLength() < 32)
            P += ' ';
        return P + S;
    }
    return P + "    " + S;
}

std::vector<WebSubmitEntry> ReadWebSubmitEntries()
{
    std::vector<WebSubmitEntry> entries;
    CWebSubmitSet rows(theModelDatabase.m_pDatabase);
    rows.Open();
    for (; !rows.IsEOF(); rows.MoveNext()) {
        WebSubmitEntry entry;
        entry.pageId = rows.m_Web_Page_Matter_ID;
        entry.submitId = rows.m_Submit_Form_Matter_ID;
        for (WebSubmitEntry& earlier : entries)
            if (earlier.pageId == entry.pageId) {
                earlier.bSharedPage = TRUE;
                entry.bSharedPage = TRUE;
            }
        entries.push_back(entry);
    }
    rows.Close();
    return entries;
}

// The menu entries stay enabled without a model: the commands then have nothing to generate.
void COrvoApp::OnGenerateWebApache()
{
    if (!IsModelOpen())
        return;
    PrepareWebGeneration();
    GenerateWebProgram(1);
}

void COrvoApp::OnGenerateWebIis()
{
    if (!IsModelOpen())
        return;
    PrepareWebGeneration();
    GenerateWebProgram(2);
}

void COrvoApp::OnGenerateApplicationNoWebServer()
{
    if (!IsModelOpen())
        return;
    PrepareWebGeneration();
    GenerateWebProgram(0);
}

void COrvoApp::PrepareWebGeneration()
{
    CRepairTransaction repair;

    // 1. The key objects, text keys marked.
    std::vector<KeyObject> keys;
    {
        CMatterSet objects(theModelDatabase.m_pDatabase);
        objects.Open();
        for (; !objects.IsEOF(); objects.MoveNext())
            if (objects.m_Data_Type.Left(12) == "Database Key")
                keys.push_back({objects.m_Matter_ID, objects.m_Data_Type.Left(17) == "Database Key Text"});
        objects.Close();
    }

    // 2. Every item of a key object selects by its value; its form is a key form.
    std::vector<long> keyForms;
    if (!keys.empty()) {
        CFormSubMatterSet items(theModelDatabase.m_pDatabase);
        items.Open();
        for (; !items.IsEOF(); items.MoveNext()) {
            for (const KeyObject& key : keys) {
                if (key.id != items.m_SubMatter_ID)
                    continue;
                keyForms.push_back(items.m_FormingMatter_ID);
                items.Edit();
                items.m_Filter_Rule = WebKeyFilterRule(key.id, key.bTextKey);
                items.Update();
                break;
            }
        }
        items.Close();
    }

    // 3. A "Button Create New" on a key form becomes a "Button Save".
    std::vector<ConvertedButton> buttons;
    CString idList;
    if (!keyForms.empty()) {
        CFormSubMatterSet items(theModelDatabase.m_pDatabase);
        items.m_strFilter = "Item_Type = 'Button Create New'";
        items.Open();
        for (; !items.IsEOF(); items.MoveNext()) {
            BOOL onKeyForm = FALSE;
            for (long form : keyForms)
                if (form == items.m_FormingMatter_ID)
                    onKeyForm = TRUE;
            if (!onKeyForm)
                continue;
            const CString idText = IntToText((int)items.m_SubMatter_ID);
            buttons.push_back({items.m_SubMatter_ID, idText + "::"});
            idList += idList.IsEmpty() ? idText : ";" + idText;
            items.Edit();
            items.m_Item_Type = "Button Save";
            items.Update();
        }
        items.Close();
    }

    // 4. The button objects take the names of a "Button Save", in the object directory too.
    CGraphicsContainer* pObjects = DirectoryOf(m_pObjectDiagram);
    std::vector<long> renamed;
    for (const ConvertedButton& button : buttons) {
        BOOL done = FALSE;
        for (long id : renamed)
            if (id == button.id)
                done = TRUE;
        if (done)
            continue;
        renamed.push_back(button.id);
        const CString idText = IntToText((int)button.id);
        CMatterSet object(theModelDatabase.m_pDatabase);
        object.m_strFilter = "Matter_ID = " + idText;
        object.Open();
        if (!object.IsEOF()) {
            object.Edit();
            object.m_Name = "Button Save" + idText;
            object.m_Programming_Object_Name = "Button_Save" + idText;
            object.m_FormShow_Name = "Button Save";
            object.Update();
            WebProgramCommandsRelabelDirectoryNode(pObjects, button.id, "Button Save" + idText, "Button Save", "Matter");
        }
        object.Close();
    }

    // 5. So do their command processes (named after the button's id), in the process directory too.
    if (!buttons.empty()) {
        CGraphicsContainer* pProcesses = DirectoryOf(m_pProcessDiagram);
        CProcessSet processes(theModelDatabase.m_pDatabase);
        processes.m_strFilter = "Process_Category  = 'Program Command'";
        processes.Open();
        for (; !processes.IsEOF(); processes.MoveNext()) {
            for (const ConvertedButton& button : buttons) {
                if (processes.m_Name.Left(button.prefix.GetLength()) != button.prefix)
                    continue;
                const CString name = button.prefix + "Button Save" + IntToText((int)button.id) + ";";
                processes.Edit();
                processes.m_Name = name;
                processes.m_Programming_Name = name;
                processes.Update();
                WebProgramCommandsRelabelDirectoryNode(pProcesses, processes.m_Process_ID, name, button.prefix + "Button Save",
                                     "Process");
                break;
            }
        }
        processes.Close();
    }
    repair.Commit();

    // 6. The designer is told which buttons changed.
    if (!idList.IsEmpty()) {
        const CString text = CString("A form owning 'Key Word' can not has a button 'Button Create New' on it.\n") +
                             "So, these 'Button Create New' (id=" + idList +
                             ") should (have) be changed to be a 'Buttom Save'\n" + "Please check or re-code again.";
        AfxMessageBox(text, MB_OK);
        WriteLog(text);
    }
}

void COrvoApp::GenerateWebProgram(int serverKind)
{
    // 1, 2. The model's table links, then its submit buttons.
    theModelService.UpdateDatabaseTableLinks();
    std::vector<WebSubmitEntry> entries = ReadWebSubmitEntries();

    // 3. One list line per entry.
    CString list;
    for (const WebSubmitEntry& entry : entries) {
        CString pageName, submitShown, submitName;
        CMatterSet objects(theModelDatabase.m_pDatabase);
        objects.m_strFilter = "Matter_ID = " + IntToText((int)entry.submitId) + " OR Matter_ID = " +
                              IntToText((int)entry.pageId);
        objects.Open();
        for (; !objects.IsEOF(); objects.MoveNext()) {
            if (objects.m_Matter_ID == entry.submitId) {
                submitShown = objects.m_FormShow_Name;
                submitName = objects.m_Name;
            }
            if (objects.m_Matter_ID == entry.pageId)
                pageName = objects.m_Name;
        }
        objects.Close();
        list += (list.IsEmpty() ? CString() : CString(";")) +
                WebSubmitListLine(pageName, submitShown, submitName, entry.submitId);
    }
    list += "; ( Generate All above project codes )";

    // 4. Which entries are generated.
    std::vector<WebSubmitEntry> chosen;
    BOOL all = FALSE;
    if (entries.empty()) {
        // Nothing to write: the caution says what is missing and how a page's submit buttons come
        // into the model, and the run ends without calling itself done.
        CString caution;
        caution.LoadString(NativeLanguageMode ? IDS_NO_WEB_SUBMIT_BUTTON + 10000 : IDS_NO_WEB_SUBMIT_BUTTON);
        AfxMessageBox(caution, MB_OK);
        return;
    } else if (entries.size() == 1) {
        chosen = entries;
    } else {
        CSelectOneDlg select;
        select.m_strTitle = "Submit Button Name List:";
        select.m_strNameList = list;
        if (select.DoModal() == IDCANCEL)
            return;
        // A line of an entry ends with ":" and its submit id; the last line has none.
        if (select.m_nSelectedID >= 0) {
            for (const WebSubmitEntry& entry : entries)
                if (entry.submitId == select.m_nSelectedID) {
                    chosen.push_back(entry);
                    break;
                }
        } else if (select.m_nSelectedIndex == (int)entries.size()) {
            all = TRUE;
            chosen = entries;
        }
        if (chosen.empty())
            return;
    }

    // 5. One project per chosen entry; the first that fails ends the command.
    // The owner of a submit form names its project, and the preparation makes the form items that
    // no object owns members of their forms: that repair comes first, so that a page holding its
    // submit form names the project in the first run as in every later one.
    if (!chosen.empty())
        CCodeGenerator::AddOrphanFormItems();
    // Generate All names every project before the first is generated, from the model's own project
    // name: the name each entry stores while it is generated names no later entry, in this run or
    // the next, and the model gets its own name back when the run ends. Otherwise an entry without
    // an owner takes the name, and so the folder, of the entry before it, and the next run names
    // that entry after the last project of this one.
    std::unique_ptr<CKeptModelProjectName> keptName;
    std::vector<CString> allNames;
    if (all) {
        keptName = std::make_unique<CKeptModelProjectName>();
        for (const WebSubmitEntry& entry : chosen)
            allNames.push_back(DefaultProjectName(entry, keptName->Stored()));
    }
    CWebEntryGenerators generators(TheWebRunSharesPreparation);
    // Generate All builds side by side; a single project, or builds stood in for, one at a time.
    std::unique_ptr<CWebBuildQueue> builds;
    if (all && !TheWebProjectBuilder)
        builds = std::make_unique<CWebBuildQueue>();
    for (size_t e = 0; e < chosen.size(); ++e) {
        const WebSubmitEntry& entry = chosen[e];
        CString name = all ? allNames[e] : DefaultProjectName(entry, ReadModelProjectName());
        if (!all) {
            CNameInputDlg nameDlg;
            nameDlg.m_strName = name;
            nameDlg.m_strTitle = "Setting A New Project Name:";
            nameDlg.m_strPrompt = "Project Name:";
            nameDlg.m_judge = CCodeGenerator::ProjectNameRefusal;
            if (nameDlg.DoModal() != IDOK)
                return;
            name = nameDlg.m_strName;
            if (HasDoubleByteChars(name) || name.IsEmpty())
                return;
        } else if (name.IsEmpty()) {
            name = "Default Project Name";
        }
        StoreProjectName(name);

        m_strMakePattern.Empty();
        m_strMakeParameters.Empty();
        std::unique_ptr<CCodeGenerator> generator = generators.Make(CleanProjectName(name), entry.submitId);
        CCurrentWebGenerator current(generator.get());
        // Each project in the model folder under its own name (as typed).
        SetUpWebGenerator(*generator, serverKind, m_strProjectFolder + "\\" + name, all);

        int result = 1;
        if (generator->m_bDataError == 0)
            result = generator->Generate();
        // Deleted items change what the next entry's preparation reads.
        generators.EntryDone(HasZeroSizeFormItems());
        theModelService.DeleteZeroSizeFormItems();
        if (generator->m_bDataError != 0 || !GenerationErrorText.IsEmpty()) {
            ShowDataErrorAndList();
            return;
        }
        if (result == 0)
            return;
        if (builds) {
            if (!builds->Start(std::move(generator)))
                return;
            continue;
        }
        CString programPath;
        const int built = TheWebProjectBuilder ? TheWebProjectBuilder(generator.get(), programPath)
                                               : BuildGeneratedProject(generator.get(), programPath);
        if (built == 0)
            return;
        if (!FinishWebRelease(programPath)) {
            AfxMessageBox("The form key of " + programPath + " could not be written into its 'db' folder.", MB_OK);
            return;
        }
    }

    if (builds && !builds->FinishAll())
        return;
    if (builds && !builds->KeptDatabases().IsEmpty())
        AfxMessageBox(builds->KeptDatabases(), MB_OK);
    // 7. Done, once for every project.
    Beep(1000, 1000);
    AfxMessageBox("Coding process has Completed!", MB_OK);
}
