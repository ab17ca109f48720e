// The generation run: the output folder, the "Create Files:" window (both asked through the
// reporter) and the order in which the files of a generated project are written, with the support
// sources its project files list.

#include "generator/CodeGenerator.h"

#include "common/CodeNames.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/UserReport.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "generator/project/SourceTidy.h"
#include "generator/GenerationReport.h"
#include "generator/ObjectRecords.h"
#include "generator/OutputFiles.h"
#include "generator/store/PatternCatalogue.h"
#include "generator/project/TreeToDatabase.h"
#include "model/ModelService.h"
#include "platform/core/ObList.h"
#include "platform/core/Path.h"
#include "platform/sys/TickClock.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wnd.h"
#include "resource.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <unordered_set>

namespace {

void ShowLines(CWnd* pTitle, CWnd* pLine, const CString& title, const CString& line)
{
    if (pTitle)
        pTitle->SetWindowText(title);
    if (pLine)
        pLine->SetWindowText(line);
}

// A name that becomes part of a file name: letters, digits and "_" (bytes of other scripts
// too), never empty, never a separator, a point or a drive colon.
BOOL IsOutputName(const CString& name)
{
    if (name.IsEmpty())
        return FALSE;
    for (int i = 0; i < name.GetLength(); ++i) {
        unsigned char c = (unsigned char)name[i];
        if (!(std::isalnum(c) || c == '_' || c >= 0x80))
            return FALSE;
    }
    return TRUE;
}

} // namespace

void ShowGenerationErrorList()
{
    if (GenerationErrorText.IsEmpty())
        return;
    GenerationReporter().ShowErrorList("Some errors must fixed before compiling:", GenerationErrorText);
}

int CCodeGenerator::Generate()
{
    m_strOutputFolder = m_strProjectFolder;
    if (!m_bFolderGiven) {
        CString chosen;
        if (!GenerationReporter().ChooseProgramFolder("Choosing A Directory Name:", m_strProjectFolder, chosen)) {
            // The designer's own choice: said, and no error of the model.
            CString text = "Return from 'Choosing A Directory Name' ";
            TellUser(text, MB_OK);
            theApp.WriteLog(text);
            return 0;
        }
        m_strOutputFolder = chosen;
    }
    if (m_bDataError || !GenerationErrorText.IsEmpty()) {
        TellUser(DataErrorText(), MB_OK);
        ShowGenerationErrorList();
        return 0;
    }
    while (!m_strOutputFolder.IsEmpty() &&
           (m_strOutputFolder.Right(1) == "\\" || m_strOutputFolder.Right(1) == "/"))
        m_strOutputFolder = m_strOutputFolder.Left(m_strOutputFolder.GetLength() - 1);
    m_strProjectFolder = m_strOutputFolder + FolderSeparator(m_strOutputFolder);
    // A folder without a separator is refused before anything is made of it, so that no folder
    // appears in the working folder for a refused name.
    if (m_strOutputFolder.Find('\\') < 0 && m_strOutputFolder.Find('/') < 0) {
        CString text = "Error ! the file address: '" + m_strOutputFolder + "'  is not corrent, try again.";
        TellUser(text, MB_OK);
        theApp.WriteLog(text);
        SetError(1);
        return 0;
    }
    COutputRunFiles runFiles;
    if (!AfxIsDirectory(m_strOutputFolder))
        AfxCreateDirectory(m_strOutputFolder);
    theModelService.PrepareProjectFolders(m_strOutputFolder, m_bFolderGiven,
                                          m_nLibraryCount > 0 ? m_strLibraryFiles.GetData() : nullptr,
                                          m_nLibraryCount);
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    // The run's own list of the files it put in place tells whether writing the project wrote any
    // (the folders' preparation may have noted some before).
    const size_t listedBefore = COutputRunFiles::Listed().size();
    if (!GenerationReporter().RunCreatingFiles("Create Files:  " + m_strOutputFolder,
                                               [this](CWnd* pTitle, CWnd* pLine) { WriteProjectFiles(pTitle, pLine); })) {
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
        return 0;
    }
    // A run that wrote no file has made nothing: no command may go on to build it or call it
    // done. The errors of the model, when there are any, say why themselves.
    if (COutputRunFiles::Listed().size() == listedBefore) {
        if (!m_bDataError && GenerationErrorText.IsEmpty()) {
            CString text;
            AfxFormatString1(text, NativeLanguageMode ? IDS_NOTHING_WRITTEN + 10000 : IDS_NOTHING_WRITTEN,
                             m_strOutputFolder);
            TellUser(text, MB_OK);
            theApp.WriteLog(text);
        }
        return 0;
    }
    // Written whole, the project is put on the disk before the command says it is done.
    const CString unsynced = SyncRunFiles(m_strOutputFolder);
    if (!unsynced.IsEmpty())
        theApp.WriteLog("These generated files could not be synced to the disk:\n" + unsynced);
    return 1;
}

void CCodeGenerator::CheckOutputNames()
{
    const BOOL native = NativeLanguageMode != 0;
    // Who writes a file or declares a class. A clash of the project's files with a root object's
    // or the frame's is the project name's to tell (CheckProjectName, and where the name is typed).
    enum class EOwner { Frame, Project, FixedSet, Table, Form, Root };
    struct COwner
    {
        EOwner kind;
        CString words;
    };
    auto owner = [native](EOwner kind, const CString& name, long id) {
        const char* const english[] = {"the project's frame", "the project", "the fixed set", "the table", "the form",
                                       "the root object"};
        const char* const chinese[] = {"程序的框架", "项目", "固定的记录集", "表格", "表单", "根物件"};
        CString words = native ? chinese[(int)kind] : english[(int)kind];
        if (kind != EOwner::Frame)
            words += " '" + name + "'";
        if (id >= 0)
            words += " (id= " + IntToText(id) + ")";
        return COwner{kind, words};
    };
    std::map<CString, COwner> files;   // small letters -> who writes it
    std::map<CString, COwner> classes; // who declares it
    std::set<std::pair<CString, CString>> told;
    auto refuse = [&](const COwner& later, const COwner& earlier, const CString& file, const CString& className) {
        auto projectAnd = [&](EOwner kind) {
            return (later.kind == EOwner::Project && earlier.kind == kind) ||
                   (earlier.kind == EOwner::Project && later.kind == kind);
        };
        if (later.words == earlier.words ||
            (!file.IsEmpty() && (projectAnd(EOwner::Frame) || projectAnd(EOwner::Root))) ||
            !told.emplace(earlier.words, later.words).second)
            return;
        // "程序的框架的", "表格 'Staff' (id= 20) 的".
        auto of = [](const COwner& o) { return o.words + (o.kind == EOwner::Frame ? "的" : " 的"); };
        const CString rename = ".\nPlease give one of them another programming name.";
        if (!file.IsEmpty())
            m_nameRefusals.push_back(native ? "出错! " + of(later) + "文件 '" + file + "' 会覆盖" + of(earlier) +
                                                  "文件.\n请给其中一个另起程序名."
                                            : "Error ! the file '" + file + "' of " + later.words +
                                                  " would be written over the file of " + earlier.words + rename);
        else
            m_nameRefusals.push_back(native ? "出错! " + of(later) + "类 '" + className + "' 和" + of(earlier) +
                                                  "类同名.\n请给其中一个另起程序名."
                                            : "Error ! the class '" + className + "' of " + later.words +
                                                  " would be a second class of that name beside the class of " +
                                                  earlier.words + rename);
    };
    const COwner frame = owner(EOwner::Frame, CString(), -1);
    auto claimFile = [&](const CString& file, const COwner& who) {
        auto [at, added] = files.emplace(LowerCaseText(file), who);
        if (!added)
            refuse(who, at->second, file, CString());
    };
    auto claimClass = [&](const CString& className, const COwner& who) {
        if (IsFrameClassName(className)) {
            refuse(who, frame, CString(), className);
            return;
        }
        auto [at, added] = classes.emplace(className, who);
        if (!added)
            refuse(who, at->second, CString(), className);
    };
    auto fitName = [&](const CString& name, const COwner& who) {
        if (IsOutputName(name))
            return TRUE;
        m_nameRefusals.push_back(
            native ? "出错! " + who.words + " 的名字 '" + name + "' 不能作为项目的文件名: 请只用字母, 数字和 '_'."
                   : "Error ! the name '" + name + "' of " + who.words +
                         " cannot be a file name of the project: use letters, digits and '_' only.");
        return FALSE;
    };

    for (const CString& file : FrameworkFileNames())
        claimFile(file, frame);
    const COwner project = owner(EOwner::Project, m_strProjectName, -1);
    for (const CString& file : ProjectFileNames(m_strProjectName))
        claimFile(file, project);
    for (LPCTSTR ending : {"App", "Doc", "View"})
        claimClass("C" + m_strProjectName + ending, project);

    BOOL ownUserActorSet = FALSE;
    for (CGenMatterRecord* member : RecordsOf(m_pMemberList)) {
        if (MemberLinkMemberIsTable(*member) != 1 || m_refusedNameIds.count(MemberLinkMemberIdOf(*member)))
            continue;
        // A table listed in two databases is one set written twice, not a clash.
        const COwner table = owner(EOwner::Table, MemberLinkMemberNameOf(*member), MemberLinkMemberIdOf(*member));
        if (!fitName(MemberLinkMemberNameOf(*member), table))
            continue;
        claimFile(MemberLinkMemberNameOf(*member) + "Set.h", table);
        claimFile(MemberLinkMemberNameOf(*member) + "Set.cpp", table);
        claimClass("C" + MemberLinkMemberNameOf(*member) + "Set", table);
        if (MemberLinkMemberNameOf(*member) == "_FormFile_UsedBy_Actor")
            ownUserActorSet = TRUE;
    }
    for (LPCTSTR set : {"_IP_Address_User_Position", ownUserActorSet ? nullptr : "_FormFile_UsedBy_Actor"}) {
        if (!set)
            continue;
        const COwner fixed = owner(EOwner::FixedSet, set, -1);
        claimFile(CString(set) + "Set.h", fixed);
        claimFile(CString(set) + "Set.cpp", fixed);
        claimClass("C" + CString(set) + "Set", fixed);
    }
    for (CGenMatterRecord* object : RecordsOf(m_pObjectList)) {
        // A name refused already, or none (the object walk told it), names no file here.
        if (m_refusedNameIds.count(ObjectIdOf(*object)) || ObjectNameOf(*object).IsEmpty())
            continue;
        const CString& kind = ObjectDataTypeOf(*object);
        const CString idText = IntToText(ObjectIdOf(*object));
        const BOOL form = BeginsWith(kind, "Form");
        const BOOL dialog = BeginsWith(kind, "Dialog");
        const BOOL webForm = BeginsWith(kind, "Web Form") && ObjectIdOf(*object) == m_nSubmitItemId;
        if (form || dialog || webForm) {
            const COwner who = owner(EOwner::Form, ObjectNameOf(*object), ObjectIdOf(*object));
            if (!fitName(ObjectNameOf(*object), who))
                continue;
            const CString base = ObjectNameOf(*object) + "_" + idText;
            for (LPCTSTR part : form ? std::vector<LPCTSTR>{"Doc", "View"}
                                : dialog ? std::vector<LPCTSTR>{"Dlg"}
                                         : std::vector<LPCTSTR>{"WebForm"}) {
                claimFile(base + part + ".h", who);
                claimFile(base + part + ".cpp", who);
                claimClass("C" + base + part, who);
            }
        }
        if (ObjectIdOf(*object) == ObjectRootIdOf(*object)) {
            const COwner who = owner(EOwner::Root, ObjectNameOf(*object), ObjectIdOf(*object));
            if (!fitName(ObjectNameOf(*object), who))
                continue;
            claimFile(ObjectNameOf(*object) + ".h", who);
            claimFile(ObjectNameOf(*object) + ".cpp", who);
            claimClass(ObjectNameOf(*object), who);
        }
    }
}

void CCodeGenerator::ReportNameRefusals()
{
    if (m_nameRefusals.empty())
        return;
    CString text = NativeLanguageMode ? "这些名字不能成为程序的代码, 什么文件都没有写:"
                                      : "These names cannot become the program's code; no file is written:";
    for (const CString& refusal : m_nameRefusals)
        text += "\n\n" + refusal;
    m_nameRefusals.clear();
    ReportError(text);
}

BOOL CCodeGenerator::WritesMainProgram() const
{
    return m_bProgram == 1 || m_bServerService == 1 || m_bTestingStatement == 1 || m_bTestingGroupData == 1 ||
           m_bTestingGlobalState == 1 || m_bRemoteControl == 1;
}

void CCodeGenerator::WriteProjectFiles(CWnd* pTitleText, CWnd* pLineText)
{
    m_pTitleText = pTitleText;
    m_pLineText = pLineText;
    // The model's lists, read again for every form, item and table, are copied once for the run.
    CRecordListSnapshots snapshots({m_pObjectList, m_pTableList, m_pMemberList, m_pFormItemList, m_pDataTypeList,
                                    m_pProcessList, m_pProcessObjectList, m_pBaseLinkList, m_pSystemNameList,
                                    m_pProcessVariableList, m_pSubProcessPairList, m_pFormItemDetailList});
    // The listings of the folders the run writes into, read once (see OutputFiles.h).
    COutputFolderListings folderListings;
    // The built-in patterns, read and deciphered once for the run.
    CBuiltInPatternRunCache patternCache;
    // The sources written tidy, which the tidying at the end need not read again; the framework's
    // headers, written last, are named as they will be spelt from the first source on.
    CTidySourceRecord tidySources(m_strOutputFolder);
    if (WritesMainProgram())
        for (const CString& header : FrameworkHeaderNames())
            tidySources.ExpectFile(header);
    // The lookups every form and item makes, kept for this run (see CWritingRunCache).
    struct RunCache
    {
        explicit RunCache(CCodeGenerator& g) : cache(g.m_writingRun)
        {
            cache = CWritingRunCache();
            for (CGenMatterRecord* object : RecordsOf(g.m_pObjectList))
                cache.objectsOfId[ObjectIdOf(*object)].push_back(object);
            for (CGenMatterRecord* link : RecordsOf(g.m_pMemberList))
                cache.firstLinkOfMember.emplace(MemberLinkMemberIdOf(*link), link);
            // The entries of a web run share their form reads; any other run reads its own, or
            // takes the form items its preparation read.
            if (g.m_pSharedFormReads)
                cache.formReads = g.m_pSharedFormReads;
            else if (g.m_pPreparedFormReads)
                cache.formReads = std::move(g.m_pPreparedFormReads);
            cache.active = TRUE;
        }
        ~RunCache() { cache = CWritingRunCache(); }
        CWritingRunCache& cache;
    } runCache(*this);
    const CString folder = m_strOutputFolder;

    // 1. The record sets of the model's database tables.
    for (CGenMatterRecord* member : RecordsOf(m_pMemberList)) {
        if (MemberLinkMemberIsTable(*member) != 1)
            continue;
        if (m_strEmptyDatabaseLine.IsEmpty())
            m_strEmptyDatabaseLine = "Empty_Database_Name = " + MemberLinkContainerNameOf(*member) + ";\r\n";
        ShowLines(pTitleText, pLineText, "Build Database Table File: ", MemberLinkContainerNameOf(*member) + ": " + MemberLinkMemberNameOf(*member));
        if (MemberLinkKeyFlagsOf(*member) & 0x100)
            m_strMatterTables.push_back(MemberLinkMemberNameOf(*member));
        else if (MemberLinkKeyFlagsOf(*member) & 0x200)
            m_strProcessTables.push_back(MemberLinkMemberNameOf(*member));
        else if (MemberLinkKeyFlagsOf(*member) & 0x400)
            m_strActorTables.push_back(MemberLinkMemberNameOf(*member));
        if (!WriteDatabaseTableSets(m_strProjectName, MemberLinkMemberIdOf(*member), MemberLinkContainerNameOf(*member), MemberLinkMemberNameOf(*member))) {
            SetCursor(LoadCursor(nullptr, IDC_ARROW));
            return;
        }
        m_strWrittenSets.push_back(MemberLinkMemberNameOf(*member));
    }

    // 2, 3. The two fixed sets; a model table of the user-actor set's name keeps its own.
    WriteIpAddressUserPositionSet(m_strProjectName);
    if (std::find(m_strWrittenSets.begin(), m_strWrittenSets.end(), CString("_FormFile_UsedBy_Actor")) ==
        m_strWrittenSets.end()) {
        m_strUserActorSetName = "_FormFile_UsedBy_ActorSet";
        WriteFormFileUsedByActorSet(m_strProjectName, "", "_FormFile_UsedBy_Actor");
    }

    // 4. The forms.
    if (m_pObjectList && !m_pObjectList->IsEmpty()) {
        m_strFormCounterA = "0";
        m_strFormCounterB = "0";
        CRecordView processes = RecordsOf(m_pProcessList);
        CRecordView items = RecordsOf(m_pFormItemList);
        // The objects that a process opens (its number 7), found once instead of walking the
        // processes for every object.
        std::unordered_set<long> openedByProcess;
        for (CGenMatterRecord* process : processes)
            openedByProcess.insert(ProcessOpenedFormOf(*process));
        for (CGenMatterRecord* object : RecordsOf(m_pObjectList)) {
            const CString& kind = ObjectDataTypeOf(*object);
            const long id = ObjectIdOf(*object);
            const CString idText = IntToText(id);
            long onMenu = (kind == "Form On Menu" || kind == "Dialog On Menu" || kind == "Dialog Typing Box On Menu") ? 1 : 0;
            const long openerId = openedByProcess.count(id) ? id : -1;
            BOOL form = BeginsWith(kind, "Form");
            BOOL dialog = BeginsWith(kind, "Dialog");
            if (form || dialog) {
                BOOL called = FALSE;
                const CString reference = ":" + idText + ";";
                for (CGenMatterRecord* item : items)
                    if (FormItemTargetFormOf(*item) == id || FormItemRunTextOf(*item).Find(reference) >= 0) {
                        called = TRUE;
                        break;
                    }
                // A web run writes no desktop form, so it has no menu to offer it on.
                if (!onMenu && !called && !m_bWebProgram) {
                    CString question = "Note: this dialog/form: " + ObjectFormShowNameOf(*object) + "(id= " + idText +
                                       ") is not called by other forms, you must set it in menu 'Table' list if you want call it.\n" +
                                       "Do you allow to add this form name in the menu 'Table' list ? ";
                    if (TellUser(question, MB_YESNO) == IDYES) {
                        onMenu = 1;
                        SetObjectDataType(*object, form ? "Form On Menu" : "Dialog On Menu");
                    }
                }
            }
            long written = 1;
            CString baseName = ObjectNameOf(*object) + "_" + idText;
            if (form) {
                ShowLines(pTitleText, pLineText, "Build Form File: ", ObjectNameOf(*object));
                written = WriteFormViewFiles(id, ObjectRootIdOf(*object), ObjectInitialCleanOf(*object), baseName, ObjectShowNameOf(*object),
                                             ObjectFormShowNameOf(*object), folder, &m_strWriterCalls, onMenu, openerId);
            } else if (dialog) {
                ShowLines(pTitleText, pLineText, "Build Dialog File: ", ObjectNameOf(*object));
                written = WriteDialogFormFiles(id, ObjectRootIdOf(*object), ObjectInitialCleanOf(*object), baseName, ObjectShowNameOf(*object),
                                               ObjectFormShowNameOf(*object), folder, &m_strWriterCalls, onMenu, openerId);
            } else if (BeginsWith(kind, "Web Form") && id == m_nSubmitItemId) {
                ShowLines(pTitleText, pLineText, "Build Web Form File: ", ObjectNameOf(*object));
                for (CGenMatterRecord* member : RecordsOf(m_pMemberList))
                    if (MemberLinkMemberIdOf(*member) == id) {
                        if (CGenMatterRecord* owner = FindObjectRecord(MemberLinkContainerIdOf(*member)))
                            m_strWebFormOwnerName = ObjectFormShowNameOf(*owner);
                        break;
                    }
                written = WriteWebFormFiles(id, ObjectRootIdOf(*object), ObjectInitialCleanOf(*object), baseName, ObjectShowNameOf(*object),
                                            ObjectFormShowNameOf(*object), folder, &m_strWriterCalls, onMenu, openerId);
            }
            // A form whose run statements ended the run stops it like a failed form.
            if (written == 0 || m_bRunStopped) {
                SetCursor(LoadCursor(nullptr, IDC_ARROW));
                return;
            }
        }
    }

    // 5. The support sources the project and make files list.
    AddSupportSourceEntries();

    // 6. The object class files; a web run makes those its other files reach.
    int classFiles = 0;
    std::vector<CGenMatterRecord*> roots;
    for (CGenMatterRecord* object : RecordsOf(m_pObjectList)) {
        if (ObjectIdOf(*object) != ObjectRootIdOf(*object))
            continue;
        if (m_strReservedNames.Find(";" + ObjectNameOf(*object) + ";") >= 0) {
            CString text = "This file name '" + CString(";") + ObjectNameOf(*object) + ";" +
                           "' has been used as an other file file name.\n" +
                           "Please change the name in root node in object directory tree.";
            ReportGenerationError(text, m_bDataError);
        }
        roots.push_back(object);
    }
    auto writeRoot = [&](CGenMatterRecord* object) {
        ShowLines(pTitleText, pLineText, "Build Object File:", ObjectNameOf(*object));
        WriteObjectClassFiles(ObjectIdOf(*object), ObjectRootIdOf(*object), ObjectNameOf(*object), folder, classFiles);
        if (m_bRunStopped)
            return FALSE;
        if (m_strKindId == "ID_AUTO_CLASS_FILE_SET")
            ShowClassSource(folder + "\\" + ObjectNameOf(*object) + ".cpp");
        return TRUE;
    };
    if (!m_bWebProgram) {
        for (CGenMatterRecord* object : roots)
            if (!writeRoot(object)) {
                SetCursor(LoadCursor(nullptr, IDC_ARROW));
                return;
            }
    } else {
        // Passes over the roots until no pair made adds a header: a root is made once the
        // project's files or a pair made before include its header.
        m_heldClassFiles.clear();
        m_bHoldClassFiles = TRUE;
        std::unordered_set<std::string> included = IncludedByListedFiles();
        std::vector<bool> made(roots.size(), false);
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t i = 0; i < roots.size(); ++i) {
                if (made[i] || !included.count(HeaderKey(ObjectNameOf(*roots[i]))))
                    continue;
                made[i] = grew = true;
                const size_t heldBefore = m_heldClassFiles.size();
                if (!writeRoot(roots[i])) {
                    m_bHoldClassFiles = FALSE;
                    m_heldClassFiles.clear();
                    SetCursor(LoadCursor(nullptr, IDC_ARROW));
                    return;
                }
                if (m_heldClassFiles.size() > heldBefore) {
                    m_heldClassFiles.back().order = i;
                    AddHeldIncludes(m_heldClassFiles.back(), included);
                }
            }
        }
        m_bHoldClassFiles = FALSE;
        if (!WriteHeldClassFiles()) {
            SetCursor(LoadCursor(nullptr, IDC_ARROW));
            return;
        }
    }

    // 7. The main program, for every kind but the class set. The server services are the window
    // program under their fixed name: without a main program and a make file of their own the
    // build would take whatever an earlier run left in the folder.
    if (WritesMainProgram()) {
        ShowLines(pTitleText, pLineText, "Build Main Program: ", "");
        BuildMainProgram(m_strProjectName, m_strStartProcessClass, m_strStartProcessName, "Initial");
    }
    // The sources as they are built: one line ending per file, each header included once.
    TidyGeneratedSources(m_strOutputFolder);

    // 8. The application's own database.
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    CString modelFile = theApp.m_strModelPath;
    int slash = std::max(modelFile.ReverseFind('\\'), modelFile.ReverseFind('/'));
    ShowLines(pTitleText, pLineText, "Build Source File: ", modelFile.Mid(slash + 1));
    CTree_To_Database database;
    database.m_pMatters = m_pObjectList;
    database.m_pMemberLinks = m_pMemberList;
    database.m_pActors = m_pActorList;
    database.m_pActorLinks = m_pActorLinkList;
    database.m_pDataTypes = m_pDataTypeList;
    database.m_pFormTransfers = m_pFormTransferList;
    database.m_pWebPageUsers = m_pWebPageUserList;
    if (!database.ImportModelFromTxt(m_strOutputFolder, m_strAdministratorRef, m_strActorTables.data(),
                                     (int)m_strActorTables.size(), m_strProjectName) ||
        database.m_bStatementFailed)
        SetError(1);
    m_pTitleText = nullptr;
    m_pLineText = nullptr;
}

void CCodeGenerator::ShowClassSource(const CString& sourcePath)
{
    // The writer has returned, so its source is there: the editor opens at once. Only a source
    // that is missing is waited for, a second at a time and at most 40 s; the editor then says
    // that it cannot open it.
    for (int waited = 0; waited < 40 && !AfxFileExists(sourcePath); ++waited)
        Sleep(1000);
    theModelService.OpenHelpFile(sourcePath, 1);
}

void CCodeGenerator::AddSourceEntry(const CString& name, BOOL bHeader)
{
    CString extension = bHeader ? "h" : "cpp";
    CString& entries = bHeader ? m_strSourceHFiles : m_strSourceCPPFiles;
    entries += "# Begin Source File\r\n";
    entries += "\r\n";
    entries += "SOURCE=.\\" + name + "." + extension + "\r\n";
    (bHeader ? m_strMakeFileHFile : m_strMakeFileCPPFile) += name + ";" + extension + ";" + extension + ";\r\n";
    entries += "# End Source File\r\n";
}

void CCodeGenerator::AddSupportSourceEntries()
{
    // A header alone, a header with its source; + counts one more source unit.
    auto header = [&](LPCTSTR name, BOOL counted = FALSE) {
        AddSourceEntry(name, TRUE);
        if (counted)
            ++m_nSourceFiles;
    };
    auto pair = [&](LPCTSTR name) {
        AddSourceEntry(name, TRUE);
        AddSourceEntry(name, FALSE);
        ++m_nSourceFiles;
    };
    pair("_DatabaseRegister");
    if (m_strSourceCPPFiles.Find("SOURCE=.\\_CommonOpenSource.cpp") < 0)
        pair("_CommonOpenSource");
    if (m_bHasEditWindow > 0) {
        for (LPCTSTR name : {"_coloreditwnd", "_colorizer", "_scripttext", "_undoframe"})
            pair(name);
        header("_memdc", TRUE);
        for (LPCTSTR name : {"_grammarcolorizer", "_scrolldialog"})
            pair(name);
    }
    if (m_bHasButtonWeb > 0) {
        for (LPCTSTR name : {"_IEHtmlView", "_IEHtmlDoc", "_IEHtmlFrm", "_IEHtmlDocument2"})
            pair(name);
        header("_IEHtmlObj");
        pair("_ShowIEInfoDlg");
    }
    if (m_nWebServerMode != 0 || m_bHasWebForm != 0)
        for (LPCTSTR name : {"_Web_Array", "_Web_Dict", "_Web_ParseHtm", "_Web_cgilib", "_Web_String"})
            pair(name);
    if (m_bUsesPictureButtons > 0)
        for (LPCTSTR name : {"_BCMenu", "_BtnST"})
            pair(name);
    if (m_bUsesCommonOpenSource > 0 && m_strSourceCPPFiles.Find("SOURCE=.\\_CommonOpenSource.cpp") < 0)
        pair("_CommonOpenSource");
    if (m_bUsesCommonOpenSource > 0 && m_bHasEditWindow < 1)
        header("_memdc", TRUE);
    // The trace client of a remote-controlled program.
    if (m_bRemoteControl == 1)
        pair("ClientSocket");
}

CGenMatterRecord* CCodeGenerator::FindObjectRecord(long id) const
{
    if (m_writingRun.active) {
        auto found = m_writingRun.objectsOfId.find(id);
        return found == m_writingRun.objectsOfId.end() ? nullptr : found->second.front();
    }
    if (!m_pObjectList)
        return nullptr;
    for (POSITION pos = m_pObjectList->GetHeadPosition(); pos;) {
        auto* object = static_cast<CGenMatterRecord*>(m_pObjectList->GetNext(pos));
        if (ObjectIdOf(*object) == id)
            return object;
    }
    return nullptr;
}

std::vector<CGenMatterRecord*> CCodeGenerator::ObjectRecordsOfId(long id) const
{
    if (m_writingRun.active) {
        auto found = m_writingRun.objectsOfId.find(id);
        return found == m_writingRun.objectsOfId.end() ? std::vector<CGenMatterRecord*>() : found->second;
    }
    std::vector<CGenMatterRecord*> records;
    for (CGenMatterRecord* object : RecordsOf(m_pObjectList))
        if (ObjectIdOf(*object) == id)
            records.push_back(object);
    return records;
}

CGenMatterRecord* CCodeGenerator::FindMemberLinkOf(long memberId) const
{
    if (m_writingRun.active) {
        auto found = m_writingRun.firstLinkOfMember.find(memberId);
        return found == m_writingRun.firstLinkOfMember.end() ? nullptr : found->second;
    }
    if (!m_pMemberList)
        return nullptr;
    for (POSITION pos = m_pMemberList->GetHeadPosition(); pos;) {
        auto* link = static_cast<CGenMatterRecord*>(m_pMemberList->GetNext(pos));
        if (MemberLinkMemberIdOf(*link) == memberId)
            return link;
    }
    return nullptr;
}

