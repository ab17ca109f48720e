#pragma once
// COrvoApp: the one application object, theApp. It holds the state the whole program reads (model
// and working-copy paths, working phase, model version counter, directory diagrams, drawing
// scale, display fonts, editor settings, the document-template cache) and offers utility members
// that every subsystem calls. Each member function is defined in the folder of the subsystem it
// belongs to: the error log and file members beside the other common functions, start-up and
// shutdown in app/.

#include "platform/core/String.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/WinApp.h"

#include <cstdio>
#include <vector>

class CCodeGenerator;
class CMainFrame;
class CDebugListenSocket;
class CDirectoryDiagram;
class CGraphicsContainer;
class CMultiDocTemplate;
class CFont;
class CCmdUI;
class CDC;
class CBrush;
class CObList;

// The most entries of the user function table.
#define MAX_USER_FUNCTIONS 1000

// Files of COrvoApp:
//   app/AppCommands.cpp
//   app/DisplayFont.cpp
//   app/DocTemplates.cpp
//   app/GeneratorCommands.cpp
//   app/Language.cpp
//   app/OpenedModel.cpp
//   app/OrvoApp.cpp
//   app/ProjectFiles.cpp
//   app/Startup.cpp
//   app/StartupDialogs.cpp
//   app/WebProgramCommands.cpp
//   app/WorkingCopy.cpp
//   common/AppUtilities.cpp
//   common/DataTypeGuess.cpp
//   common/ErrorLog.cpp
//   common/FileUtilities.cpp
//   common/HelpFile.cpp
//   common/IdentifierCheck.cpp
//   diagram/CrossLabels.cpp
//   diagram/DirectoryDiagram.cpp
//   diagram/NodeNameChecks.cpp
//   dialogs/ProjectManagementDlg.cpp
//   generator/web/WebOutline.cpp
//   model/ProcessWalks.cpp
//   model/UserCalculationLibrary.cpp
class COrvoApp : public CWinApp
{
public:
    COrvoApp();
    ~COrvoApp() override;

    // ---- Start-up and shutdown ----
    BOOL InitInstance() override;
    BOOL OnIdle(LONG lCount) override;
    int ExitInstance() override;
    BOOL InitComModule();
    BOOL LoadEditorSettings();
    void SaveEditorSettings();
    // The font dialog for display font index (0 directory trees, 1 workflow diagrams, 2 form
    // designer); on OK the font and its colour are replaced. View > Directory Font is index 0.
    void ChooseDisplayFont(int index);
    void OnDirectoryFont();

    // ---- Language (View > Show Native Language Data, and the native-name switch) ----
    void OnShowNativeLanguage();
    void OnUpdateShowNativeLanguage(CCmdUI* pCmdUI);
    void OnToggleNativeNames();
    void OnUpdateToggleNativeNames(CCmdUI* pCmdUI);

    // ---- Error log ----
    // Appends one time-stamped entry to the model's error log (model path + "_Log"). A log that
    // cannot be written is told in a box of its own, once a run.
    void WriteLog(CString text);
    // The same without that box: what the user is to hear of a log that cannot be written (its
    // message 19 with the system's reason), for the caller's own box; empty when the entry was
    // written or the log's failure was told already in this run.
    CString AppendToLog(CString text);
    // Appends the text of a string resource, with "%1" removed.
    void LogStringResource(UINT nID);
    // A command that failed with an exception: shown as the class library shows it, and the same
    // text written to the log; the program goes on with its unsaved work.
    LRESULT ProcessWndProcException(CException* e, const MSG* pMsg) override;

    // ---- Identifier checks: warn (string 1667) and answer FALSE for a name that cannot be an
    // identifier of the generated program; NameIllegalFree relaxes them ----
    BOOL CheckIdentifier(CString name);
    BOOL CheckQualifiedName(CString name);
    BOOL IsQualifiedName(CString name);

    // ---- Help texts: shows a help file of the program folder in the help-edit dialog and
    // writes it back ----
    void EditHelpFile(CString fileName);

    // ---- Utilities of dialogs and forms ----
    // The common control-colour body: transparent text background; the tooltip colour behind
    // edit and list boxes, light green behind everything else. The brush is made anew each time.
    HBRUSH MakeCtlColorBrush(CDC* pDC, UINT nCtlColor, CBrush* pBrush);
    // The file dialog's filter: the description with the extension, matching "*." and the
    // pattern extension, then all files.
    CString MakeFileFilter(CString description, CString extension, CString patternExtension);
    // TRUE when the object may stand as a data box on a form; offers to make it public with the
    // static storage type when it is neither.
    BOOL CheckObjectUsableOnForm(long nObjectID);
    // Runs the project management dialog and stores the current member's duties; FALSE on Cancel.
    BOOL EditProjectManagement();
    // Shows and stores the project information; TRUE on OK.
    BOOL ShowProjectInformation();

    // ---- Process owner walks and candidate process lists ----
    // The nearest process, the given one or an ancestor, that has a PROCESS_MATTER row; -1 when
    // there is none. An id of 0 or less comes back unchanged.
    long FindOwnerProcess(long nProcessID);
    // The object of a process (its own or its nearest ancestor's), with the process where it was
    // found and the object's 'Process Class Node' process ("-1" each when there is none); -1
    // when no object was found, and then the owner is the process where the climb ended.
    long FindClassNodeOfProcess(CString strProcessID, CString& strOwnerProcess, CString& strClassNode);
    // Fills the list (emptied first, entries owned by it) with the processes that a workflow
    // step of the category may call from the process.
    void CollectDataAssignmentProcesses(long nProcessID, CObList* pList, CString category);
    void CollectObjectProcesses(long nObjectID, CObList* pList, CString category, BOOL bByObject, BOOL bWithMembers);
    // Appends the sub-processes of the process that have no object of their own, depth first.
    void CollectOwnSubProcesses(CString strProcessID, CObList* pList);

    // ---- Data types guessed from names ----
    // The data type proposed for a data item of the name, from the model's data types and the
    // name's words; className receives the class that represents it. May ask whether a number is
    // decimal.
    CString GuessDataTypeFromName(CString name, CString& className);
    // Gives a new object of the object directory its data type, from the parent's type or from
    // its name (proposedType receives the name's proposal), and turns a parent that stands for a
    // single value into a folder.
    void AssignDefaultMatterType(CString objectId, CString englishLabel, CString nativeLabel, CString& proposedType,
                                 CString parentId);

    // ---- Cross labels of Object and process directory nodes: an Object that is a class shows
    // the id of its class process on its node, the process shows the Object's name and id ----
    // Refreshes the Object node's further text from the first existing process of its
    // PROCESS_MATTER rows; answers that process id ("" when the Object has no row or no node).
    CString GetProcessIdOfMatterNode(CString matterId);
    // Refreshes the process node's label and further text from its Object; answers the Object id
    // ("" when the process has no row or no node).
    CString GetMatterIdOfProcessNode(CString processId);

    // ---- Directory node name checks: TRUE, after a message, when the name clashes with a
    // sibling of the parent (or, for a root, with a root of the process directory); the own id
    // ("-1" for a new node) never clashes ----
    BOOL CheckDuplicateNodeName(CString parentId, CString name, CString ownId);
    BOOL CheckDuplicateProcessName(CString parentId, CString name, CString ownId);
    BOOL CheckDuplicateMatterName(CString parentId, CString name, CString ownId);
    BOOL CheckDuplicateActorName(CString parentId, CString name, CString ownId);

    // ---- Scrambled component files ----
    BOOL WriteComponentFile(const CString& text, FILE* file);
    BOOL ReadComponentFile(CString& text, FILE* file);

    // ---- Paths and program state ----
    CString m_strProgramTitle;
    CString m_strProgramFolder;
    CString m_strEmptyModelPath;
    CString m_strWorkingCopyPath;
    CString m_strModelPath;
    CString m_strProjectFolder;
    // The generator of the code-generator command that runs; never owned here.
    CCodeGenerator* m_pCodeGenerator = nullptr;
    CString m_strModelFileName;
    CString m_strModelBaseName;
    // The model file's name up to its first point, set before the project information loads.
    CString m_strModelTitle;
    int m_bSaveModel = 0;
    int m_bAutoSaveRequest = 0;
    // 1 Managing, 2 Designing, 4 Assembling, 8 Validating, 16 Organizing,
    // 32 Technical Specification; 0 until the cover page is answered.
    int m_nWorkingPhase = 0;
    int m_nModelVersion = 0;
    CString m_strMemberName;
    int m_bNoOrderDesigning = 1;
    int m_nWebServerKind = 1;
    // The make file of the last generated project: its pattern's full path and its parameter
    // text, from which the build step writes the make file again.
    CString m_strMakePattern;
    CString m_strMakeParameters;
    // The program of the last build that was started.
    CString m_strBuiltProgram;
    // While 0, the directory diagrams do not write their nodes back to the model.
    int m_bDirectorySaveAllowed = 0;
    // Set by a button release in a directory view before the directories are written back.
    int m_bDirectoryChanged = 0;
    // Set whenever the Object directory deletes an Object node; the Object forms and the form
    // designer read it.
    int ObjectDeletedFlag = 0;

    // ---- Directory diagrams of the open model ----
    CDirectoryDiagram* m_pProcessDiagram = nullptr;
    CDirectoryDiagram* m_pActorDiagram = nullptr;
    CDirectoryDiagram* m_pObjectDiagram = nullptr;
    // The container of a directory: 0 Process, 1 Object, 2 Actor; NULL for any other value and
    // for a diagram that does not exist.
    CGraphicsContainer* GetDirectoryContainer(int which);
    // After a model is opened: frees the diagrams of a model opened before, makes the Object,
    // Actor and Process directory diagrams, in this order, builds each with the progress steps
    // of status-bar pane 2, and repairs the database table links. FALSE (after message 1643 and
    // the error log) when the model's tables could not be read.
    BOOL PrepareOpenedModel();
    // Stores the Process, Actor and Object directories, in this order, those that exist.
    void SaveDirectoryDiagrams();
    // Empties each existing diagram's container, deletes the diagram and clears its member.
    void FreeDirectoryDiagrams();

    // ---- Editor settings (profile section "Marlo Language Editor") ----
    int m_bSyntaxChecking = 1;
    int m_bAutoBackup = 1;
    int m_nAutoBackupMinutes = 5;

    // ---- Windows and services ----
    CMainFrame* m_pMainFrame = nullptr;
    CDebugListenSocket* m_pDebugListenSocket = nullptr;
    HMENU m_hDefaultMenu = nullptr;

    // ---- Document templates by working phase: made on first use with the menu of the current
    // phase and kept until the phase changes; the form designer has one per kind (0, 1, other) ----
    CMultiDocTemplate* GetObjectTreeTemplate();
    CMultiDocTemplate* GetProcessTreeTemplate();
    CMultiDocTemplate* GetActorTreeTemplate();
    CMultiDocTemplate* GetWorkflowTemplate();
    CMultiDocTemplate* GetFormDesignTemplate(int kind);
    CMultiDocTemplate* GetWebPageTemplate();
    CMultiDocTemplate* GetDataAssignmentTemplate();
    // Deletes every cached template (a new phase wants new menus).
    void FreeDocTemplates();

    // ---- Project file questions used by the main frame ----
    // The replace question on closing: 6 Yes, 7 No, 2 Cancel; 7 without a model. An answer given
    // (AskSaveModel's, asked before the windows closed) is carried out without asking again.
    int ConfirmSaveModel(int answer = 0);
    // Only the question: nothing is saved or closed yet.
    int AskSaveModel();
    // Closes the model database, first storing the model when asked to. FALSE when the working
    // copy could not be written back (it is then kept at exit).
    BOOL CloseModel();

    // ---- Working copy, its data source, and the project file commands ----
    void CreateWorkingCopy();
    // The number and file of this run's working copy (CreateWorkingCopy's choice).
    void ChooseWorkingCopy();
    void RegisterModelDsn();
    LONG CheckAccessDriver();
    // Opens a model file (the file dialog without a path); non-zero when a model was opened.
    BOOL OpenDocumentFile(LPCTSTR lpszFileName);
    void OnNewProject();
    void OnUpdateNewProject(CCmdUI* pCmdUI);
    void OnOpenProject();
    void OnUpdateOpenProject(CCmdUI* pCmdUI);
    void OnSaveProject();
    void OnUpdateSaveProject(CCmdUI* pCmdUI);
    void OnSaveProjectAs();
    void OnCloseProject();
    // Sets the model path, project folder, file name and base name from a path.
    void SetModelPath(const CString& path);
    // Copies the model file into the backup slot base + 1 or base + 2; FALSE when the copy failed.
    // The failure is told in a box of its own, or, with pFailure, left there for the caller's box.
    BOOL RotateBackup(const CString& base, CString* pFailure = nullptr);
    // What the user can take in place of a model file that cannot be opened, for the box that
    // says so: a journal set aside beside it, and the newest of its backups that is whole (or
    // that none is), each with how to take it. Paragraphs, each after a blank line.
    static CString RecoveryAdvice(const CString& modelPath);
    // Whether the model database is open.
    static BOOL IsModelOpen();
    // Closes the main window as its close box does (the replace question guards the work).
    void CloseMainWindow();
    // Set when the work could not be written back into the model file: the working copy and its
    // data source then stay at exit.
    int m_bKeepWorkingCopy = 0;
    // The descriptor of the lock file this instance holds on its working copy; -1 for none.
    int m_nWorkingCopyLock = -1;

    // ---- Start-up dialogs ----
    BOOL ShowCoverPage();
    // The cover page until a phase is chosen; FALSE when the program ended instead.
    BOOL RunCoverPageLoop();
    void OnProjectCoverPage();
    void OnUpdateProjectCoverPage(CCmdUI* pCmdUI);
    void OnAppAbout();

    // ---- Document-template cache, one per template kind ----
    CMultiDocTemplate* m_pObjectTreeTemplate = nullptr;
    CMultiDocTemplate* m_pProcessTreeTemplate = nullptr;
    CMultiDocTemplate* m_pActorTreeTemplate = nullptr;
    CMultiDocTemplate* m_pWorkflowTemplate = nullptr;
    CMultiDocTemplate* m_pFormDesignTemplate[3] = {nullptr, nullptr, nullptr};
    // The same three with the native menus (13001, 13009, 13006).
    CMultiDocTemplate* m_pNativeFormDesignTemplate[3] = {nullptr, nullptr, nullptr};
    // The object, process and actor directories in the Designing phase with the native menu.
    CMultiDocTemplate* m_pNativeTreeTemplate[3] = {nullptr, nullptr, nullptr};
    CMultiDocTemplate* m_pWebPageTemplate = nullptr;
    CMultiDocTemplate* m_pDataAssignmentTemplate = nullptr;

    // ---- Drawing scale (device pixels per form unit) and aspect ----
    double m_dScaleX = 1.0;
    double m_dScaleY = 1.0;
    double m_dAspectX = 0;
    double m_dAspectY = 0;

    // ---- Refresh requests ----
    int m_bDesignerRefresh = 0;
    int m_bObjectFormRefresh = 0;
    int m_bWorkflowRefresh = 0;

    // ---- Display fonts: 0 directory trees, 1 workflow diagrams, 2 form designer, 3 spare ----
    CFont* m_pDisplayFont[4] = {nullptr, nullptr, nullptr, nullptr};
    LOGFONT m_lfDisplayFont[4] = {};
    COLORREF m_crDisplayFont[4] = {0, 0, 0, 0};

    // ---- The form designer's record of the item being placed ----
    struct DesignerItemRecord
    {
        CString text;
    };
    DesignerItemRecord m_designerItem;

    // ---- User function table, filled from the user calculation library when a model opens ----
    // Each table starts with MAX_USER_FUNCTIONS entries and grows when the library declares more;
    // entry i of every table describes the i-th function, and only the first count are current.
    int m_nUserFunctionCount = 0;
    std::vector<CString> m_strUserFunctionName = std::vector<CString>(MAX_USER_FUNCTIONS);
    std::vector<CString> m_strUserFunctionReturnClass = std::vector<CString>(MAX_USER_FUNCTIONS);
    std::vector<int> m_bUserFunctionFullList = std::vector<int>(MAX_USER_FUNCTIONS);
    std::vector<int> m_nUserFunctionParamCount = std::vector<int>(MAX_USER_FUNCTIONS);
    std::vector<CString> m_strUserFunctionParamClasses = std::vector<CString>(MAX_USER_FUNCTIONS);
    std::vector<CString> m_strUserFunctionDescription = std::vector<CString>(MAX_USER_FUNCTIONS);
    // Conversion functions only: the name as declared and "(" + its parameter list + ")".
    std::vector<CString> m_strUserFunctionDeclaredName = std::vector<CString>(MAX_USER_FUNCTIONS);
    std::vector<CString> m_strUserFunctionParameters = std::vector<CString>(MAX_USER_FUNCTIONS);
    // The return type as declared.
    std::vector<CString> m_strUserFunctionReturnType = std::vector<CString>(MAX_USER_FUNCTIONS);
    // Makes room in every table for entry i.
    void ReserveUserFunction(int i);

    int m_bComModuleInitialized = 0;

    // ---- The opened model's settings and fix-ups ----
    // Reads the storage-type words and Name Illegal Free from the model's System_Defined_Name.
    void LoadSystemDefinedNames();
    // Rebuilds the model's USER_FUNCTION_TYPE_DEFINITION rows from the user function table, in
    // one transaction; FALSE when it was undone.
    BOOL CopyUserFunctionsToModel();
    // The start-up fix-ups: empty state show names and the class names "Uint" and "uint".
    void RepairModelAtStartup();

    // ---- Definition, view, check and help commands of the application ----
    void OnCheckDefinitionForms();
    void OnHtmlDocument();
    void OnProjectInformation();
    void OnUserDefinedCategory();
    void OnClassSource();
    void OnSystemSymbolNaming();
    void OnUserDataType();
    void OnOdbcDatabaseDriver();
    void OnModularSheet();
    void OnSyntaxChecking();
    // ---- File > Code Generator (app/GeneratorCommands.cpp) ----
    void OnGenerateWindowSoftware();
    // File > Output Web Project Initial File: the customer-order outline of the web project.
    void OnOutputWebProjectInitialFile();
    void OnGenerateClassSet();
    void OnGenerateServerServices();
    void OnGenerateStatementTesting();
    void OnGenerateGroupDataTesting();
    void OnGenerateGlobalStateTesting();
    void OnGenerateRemoteControl();
    // Builds the generated project of the generator; 0 when nothing was built. programPath gets
    // the built program.
    int BuildGeneratedProject(CCodeGenerator* pGenerator, CString& programPath);
    // ---- File > Code Generator > Web Software (app/WebProgramCommands.cpp) ----
    void OnGenerateWebApache();
    void OnGenerateWebIis();
    // Its menu entry is always disabled; reached otherwise it generates for no web server.
    void OnGenerateApplicationNoWebServer();
    // Repairs the model for the web: filter rules of key items, and a "Button Create New" on a
    // form with a key becomes a "Button Save" (rows, objects, command processes, directories).
    void PrepareWebGeneration();
    // One generated project per chosen submit button; serverKind 1 Apache, 2 IIS, 0 none.
    void GenerateWebProgram(int serverKind);
    void OnPrintSetup();
    void OnUpdateTechnicalOnly(CCmdUI* pCmdUI);
    void OnUpdateProjectInformation(CCmdUI* pCmdUI);
    void OnUpdateModelOpen(CCmdUI* pCmdUI);
    void OnUpdateUserDataType(CCmdUI* pCmdUI);
    void OnUpdateGenerateCommands(CCmdUI* pCmdUI);
    void OnUpdateAlwaysDisabled(CCmdUI* pCmdUI);
    void OnUpdateAlwaysEnabled(CCmdUI* pCmdUI);

    // ---- The form designer's returning-value setting, shared by every designer window so that
    // the items of a second form can be clicked: 0 idle, 1 collecting clicks; the receiving item;
    // the first (source) and second (target) list of clicked items with their forms ----
    int m_nReturnValueMode = 0;
    long m_nReturnValueFormId = -1;
    long m_nReturnValueItemId = -1;
    CString m_strReturnValueItemType;
    long m_nReturnSourceFormId = -1;
    int m_nReturnSourceCount = 0;
    long m_anReturnSourceIds[100] = {};
    long m_nReturnTargetFormId = -1;
    int m_nReturnTargetCount = 0;
    long m_anReturnTargetIds[100] = {};

    DECLARE_MESSAGE_MAP()
};

extern COrvoApp theApp;
