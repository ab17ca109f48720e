#pragma once
// CCodeGenerator: the model loaded for one code-generator command. Constructing it prepares the
// model: every phase reads its tables into the record lists below, checks what it reads, repairs
// a few rows of the working copy in passing and reports each defect (an error sets the error
// flag; warnings and notes only inform). The preparation always runs to its end; the command
// decides from m_bDataError and GenerationErrorText whether to write the project. The object is
// large and lives on the heap for the length of one command. Generate then asks for the output
// folder and writes every file of the project (GenerationRun.cpp).
//
// What the slots of the record lists hold (CGenMatterRecord: thirteen texts and thirteen numbers)
// is written down list by list in generator/MatterRecords.h, through which every list is read and
// written by name.

#include "generator/ObjectRecords.h"
#include "platform/core/StringArray.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class CFormSubMatterSet;
class CFormItemPassRowSet;
class CFormItemRowSet;
class CGenMatterRecord;
class CObList;
class CWnd;
struct FormBodyBlocks;
struct PendingItemFunction;

// Files of CCodeGenerator:
//   generator/ClassMembers.cpp
//   generator/CodeGenerator.cpp
//   generator/FormItemChecks.cpp
//   generator/FormItemConditions.cpp
//   generator/FormItemPass.cpp
//   generator/FormItemValues.cpp
//   generator/FormTransfers.cpp
//   generator/GenerationRun.cpp
//   generator/GeneratorSetup.cpp
//   generator/ObjectClassFiles.cpp
//   generator/ObjectClasses.cpp
//   generator/ObjectPreparation.cpp
//   generator/ParameterTexts.cpp
//   generator/ProcessMethods.cpp
//   generator/ProcessPreparation.cpp
//   generator/SubmitTargets.cpp
//   generator/TypeVariableList.cpp
//   generator/forms/ButtonValueRows.cpp
//   generator/forms/ControlMemberRows.cpp
//   generator/forms/ExpressionFragments.cpp
//   generator/forms/FormAppCommands.cpp
//   generator/forms/FormBodySteps.cpp
//   generator/forms/FormFileSets.cpp
//   generator/forms/FormListRows.cpp
//   generator/forms/FormTableBlocks.cpp
//   generator/forms/FormTableCheck.cpp
//   generator/forms/UserFunctionCalls.cpp
//   generator/forms/dialog/DialogDataRows.cpp
//   generator/forms/dialog/DialogFirstItemPass.cpp
//   generator/forms/dialog/DialogFormBody.cpp
//   generator/forms/dialog/DialogFormBody.h
//   generator/forms/dialog/DialogItemPasses.cpp
//   generator/forms/dialog/DialogMainPass.cpp
//   generator/forms/formview/BodySetUp.cpp
//   generator/forms/formview/FirstItemPass.cpp
//   generator/forms/formview/FormViewBody.cpp
//   generator/forms/formview/FormViewBody.h
//   generator/forms/formview/ItemClassParameters.cpp
//   generator/forms/formview/MainItemPasses.cpp
//   generator/forms/formview/SecondThirdItemPasses.cpp
//   generator/forms/formview/ViewTexts.cpp
//   generator/project/FormResources.cpp
//   generator/project/FrameworkFiles.cpp
//   generator/project/MainProgram.cpp
//   generator/project/PictureResources.cpp
//   generator/project/TableSets.cpp
//   generator/web/WebFormBody.cpp
//   generator/web/WebFormBody.h
//   generator/web/WebFormButtonFunction.cpp
//   generator/web/WebFormFiles.cpp
//   generator/web/WebFormItemPasses.cpp
//   generator/web/WebFormItemRows.cpp
//   generator/web/WebFormSubmitItems.cpp
class CCodeGenerator
{
public:
    // Prepares the model for the project name; submitItemId is the Matter_ID of the submit form
    // of a web run, -1 for every other command.
    CCodeGenerator(CString projectName, long submitItemId);
    ~CCodeGenerator();
    CCodeGenerator& operator=(const CCodeGenerator&) = delete;

    // A run of several web projects prepares the model once. Most of the preparation reads the
    // same rows into the same records whichever entry it is for; only the entry's project name,
    // its submit page and the form-item pass with the phases after it depend on the entry.
    // PrepareShared runs every other phase (for the project name and submit item given, which the
    // process loader and the web-form checks read); each entry's generator is then made from it
    // by the constructor below, which copies its records and runs the entry's own phases. That
    // generator holds what CCodeGenerator(projectName, submitItemId) would hold while the model
    // rows the shared phases read are unchanged.
    static std::unique_ptr<CCodeGenerator> PrepareShared(CString projectName, long submitItemId);
    CCodeGenerator(const CCodeGenerator& shared, CString projectName, long submitItemId);
    // Whether the shared preparation serves an entry of this submit item: the loaders tell a web
    // run's submit item from none (-1) only.
    BOOL ServesEntry(long submitItemId) const;
    // Items of forms that no object owns become members of their forms: a repair of the model
    // that the preparation makes in passing. The web run makes it before it names its projects,
    // since the owner of a submit form names the project.
    static void AddOrphanFormItems();
    // The error that refuses a project name, in the interface language, or "" when it is fit: the
    // project's own files ("<name>.h", "<name>Doc.h", "<name>View.h" and their sources) would be
    // written over a file of the framework or of a root object of the model (a database's too),
    // letter case aside, as the project's build takes file names. The name is judged where it is
    // typed and again while the model is prepared, before anything is written.
    static CString ProjectNameRefusal(const CString& projectName);
    // The root objects of the model as their class files are named, read by one query; the
    // project name's check of a generator takes them once (a web run's entries from the shared
    // preparation).
    struct CRootFiles;

    // What the table phase reads of the member pairs and the form items once, for the steps after
    // the orphan repair: the pairs in table order (read again where the repair added some), and
    // the form items' login facts (a button used by a login, the last such item, a login button).
    struct CTablePhaseReads
    {
        std::vector<std::pair<long, long>> pairs; // Matter_SubMatter: owner, member
        BOOL pairsCurrent = FALSE;
        BOOL usedBy = FALSE;
        long usedById = -1;
        BOOL loginButton = FALSE;
    };
    static void AddOrphanFormItems(CTablePhaseReads& reads);

    // Stores the value in the error flag; every check of the preparation passes 1.
    void SetError(int value);
    // Deletes the records of every list and the lists themselves.
    void FreeAll();
    // Rewrites the statement with the converted items of the list (the references of the list
    // replaced by the expressions of their objects).
    void BuildGlobalVariableSection(CString* statement, CString list);

    // ---- The run (GenerationRun.cpp) ----
    // Asks for the output folder (unless m_bFolderGiven), refuses a flagged model, prepares the
    // project's folders and runs the "Create Files:" dialog, whose first tick writes the project.
    // 1 when the dialog ran to its end, 0 otherwise.
    int Generate();
    // Writes every file of the project in its fixed order, showing what it writes in the two
    // text windows (either may be null).
    void WriteProjectFiles(CWnd* pTitleText, CWnd* pLineText);
    // The support sources the project and make files list, by the run's flags.
    void AddSupportSourceEntries();
    // The names the run will give files and classes, checked while the model is prepared, before
    // anything is written: each must be identifier characters, no two output files may be one file
    // and no two classes one class (the framework's, the project's, the record sets', the forms'
    // and the root objects'). Each fault joins the refusals of the model's names.
    void CheckOutputNames();
    // The refusals of the model's names in one box, in the interface language, with the error
    // flag set and the box's text logged; nothing when there are none.
    void ReportNameRefusals();
    // One file of the project in the project-file and make-file lists: a header (".h") or a
    // source (".cpp") of the name.
    void AddSourceEntry(const CString& name, BOOL bHeader);
    // A class set's run opens the class's source in the editor; a source not there yet is waited
    // for, at most 40 s.
    void ShowClassSource(const CString& sourcePath);
    // The first object record of the id, in list order; null when there is none.
    CGenMatterRecord* FindObjectRecord(long id) const;
    // Every object record of the id, in list order.
    std::vector<CGenMatterRecord*> ObjectRecordsOfId(long id) const;
    // The first member link (in list order) whose member is the object; null when there is none.
    CGenMatterRecord* FindMemberLinkOf(long memberId) const;
    // The columns of a form item that the form view's writers read.
    struct CFormItemRow
    {
        long itemId = -1;
        long tableId = -1;
        long equalTo = -1;
        CString itemType, resetData, itemFunction, buttonAttribute, picture;
        // What the form's resources (dialog template, accelerators) read.
        long webItemId = -1;
        long wideNo = 0, lineNumber = 1, alignText = 0;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        CString hiding, unable, styles;
    };
    // The columns of CFormItemRow from a row of the form items read through a set that binds them.
    static CFormItemRow FormItemRowOf(const CFormItemRowSet& set);
    // The form items (FORM_SUBMATTER) of each form and the design settings of each form's first
    // Form_And_Transfer row, read once for a writing run: no writer of the run changes the items,
    // and a form whose grid is written back as unset gets its row edited and its entry renewed.
    // The entries of a web run made from one shared preparation share one such read (see
    // m_pSharedFormReads): the model rows it holds stay as they are between those entries.
    struct CRunFormReads
    {
        BOOL formItemsRead = FALSE;
        std::unordered_map<long, std::vector<CFormItemRow>> formItemsOfForm; // in list order
        struct CFormDesignSettings
        {
            long useDatabase = 0;
            long rowCharNo = 0;
            long lineNumber = 0;
        };
        BOOL formSettingsRead = FALSE;
        std::unordered_map<long, CFormDesignSettings> formSettingsOfForm;
    };
    // While WriteProjectFiles runs, the object and member lists and the model's form items stay
    // as they are: the object records of every id, the first member link of every member and the
    // forms' total-head mark are then kept for the run instead of being looked up again for
    // every item and every form.
    struct CWritingRunCache
    {
        BOOL active = FALSE;
        std::unordered_map<long, std::vector<CGenMatterRecord*>> objectsOfId; // in list order
        std::unordered_map<long, CGenMatterRecord*> firstLinkOfMember;
        CString totalHeadMark; // empty until the first form has read it
        BOOL classFileRecordsIndexed = FALSE; // the class files' lookups, made by the first root
        BOOL membersOfOwnerIndexed = FALSE;
        std::unordered_map<long, std::vector<CGenMatterRecord*>> membersOfOwner; // in list order
        // The run's form items and form design settings: its own, or the web run's shared read.
        using CFormDesignSettings = CRunFormReads::CFormDesignSettings;
        std::shared_ptr<CRunFormReads> formReads = std::make_shared<CRunFormReads>();
        // The member links of each owner (number 1), in list order, indexed by the first caller.
        // The first data type of each name (text 1), indexed by the first record set of the run.
        BOOL typesOfNameIndexed = FALSE;
        std::unordered_map<std::string, CGenMatterRecord*> typeOfName;
        BOOL linksOfOwnerIndexed = FALSE;
        std::unordered_map<long, std::shared_ptr<const std::vector<CGenMatterRecord*>>> linksOfOwner;
    };
    // Made by a web run's shared preparation and kept by every entry's generator copied from it:
    // the form reads that those entries' writing runs share. Null for a generator of its own.
    std::shared_ptr<CRunFormReads> m_pSharedFormReads;
    // The root objects' files that the project name is judged against (CheckProjectName): read
    // when first needed, and kept by every entry's generator copied from a web run's shared one.
    std::shared_ptr<const CRootFiles> m_pRootFiles;
    // The form items of every form as the form item pass of a run that is not a web entry read
    // them (their columns that the pass and its checks leave as they are), handed to this
    // generator's next writing run, which then does not read the table again; null once taken.
    std::shared_ptr<CRunFormReads> m_pPreparedFormReads;
    CWritingRunCache m_writingRun;
    // The items of the form in list order; within a writing run from the run's single read.
    std::vector<CFormItemRow> FormItemRows(long formId);
    // Within a writing run, reads the form items of every form once (formItemsOfForm).
    void ReadRunFormItems();
    // Within a writing run, the design settings of the form's first Form_And_Transfer row from
    // the run's single read of the table (null when the form has none); outside a run, null.
    CWritingRunCache::CFormDesignSettings* RunFormDesignSettings(long formId);
    // The member links whose owner (number 1) is the given object, in list order; within a
    // writing run from an index made once for the run.
    CRecordView MemberLinksOfOwner(long ownerId);

private:
    // One record set: its project entries, then the data, header and source expansions.
    BOOL WriteRecordSetFiles(const CString& projectName, const CString& databaseName, const CString& setName,
                             LPCTSTR dataPattern, const CString& dataText);
    // One expansion of a "\Table Set\" pattern; a failure is logged with the engine's reasons and
    // flags the run.
    BOOL ExpandTableSetPattern(LPCTSTR pattern, const CString& parameterText, const CString& outputPath,
                               CString* pResult);

public:

    // ---- Record-set class files (project/TableSets.cpp) ----
    BOOL WriteDatabaseTableSets(CString projectName, long tableId, CString databaseName, CString setName);
    BOOL WriteIpAddressUserPositionSet(CString projectName);
    BOOL WriteFormFileUsedByActorSet(CString projectName, CString databaseName, CString setName);
    // The data pattern's parameter text of a model table: its settings and one field row per
    // member (TableSets.cpp).
    CString TableSetDataText(long tableId, const CString& setName);
    // The same for a fixed set: "_FormFile_UsedBy_Actor" (under the set name given) or
    // "_IP_Address_User_Position".
    CString FixedSetDataText(BOOL bUserActorSet, CString setName = CString());

    // ---- The form writers; each records its call in m_strWriterCalls ----
    long WriteFormViewFiles(long formId, long rootId, long initialClean, CString baseName, CString name,
                            CString showName, CString folder, CString* pText, long onMenu, long waitingFormId);
    long WriteDialogFormFiles(long formId, long rootId, long initialClean, CString baseName, CString name,
                              CString showName, CString folder, CString* pText, long onMenu, long waitingFormId);
    long WriteWebFormFiles(long formId, long rootId, long initialClean, CString baseName, CString name,
                           CString showName, CString folder, CString* pText, long onMenu, long waitingFormId);
    void WriteObjectClassFiles(long objectId, long rootId, CString objectName, CString folder, int& fileCount);
    // Writes the main program, the project, workspace and make files and the framework file table
    // (project/MainProgram.cpp); it records no call. The last text is not used.
    void BuildMainProgram(CString projectName, CString startClassName, CString startProcessName, CString ignored);
    // One line per call of a form writer: its name and arguments (what the tests read).
    CString m_strWriterCalls;

    // ---- The main program and the application's files (project/MainProgram.cpp,
    // project/FrameworkFiles.cpp) ----
    // The two main program texts, composed line by line.
    CString MainProgramHeaderText() const;
    CString MainProgramSourceText(const CString& startClassName, const CString& startProcessName) const;
    // The main program and the framework units in the project and make-file lists.
    void AddFrameworkSourceEntries(const CString& projectName);
    // The parameter text of the project, workspace and make files (empties the link libraries).
    CString ProjectFilesParameterText();
    // The project, workspace and make files of the run's kind, and CMakeLists.txt; hands the make
    // file's pattern and parameters to the application. FALSE after a failure (logged, flagged).
    BOOL WriteProjectFilesOfKind(const CString& projectName);
    // The pattern of a frame: the full path of a pattern below "Project Frames" ("<frame>\<name>").
    // A frame holds only the patterns it changes: a name that the frame has neither as a file
    // nor in the built-in store is taken from "GeneralApplication\" (its file, else the store's).
    // A name found nowhere keeps the frame's path, so that its expansion fails with the reason.
    CString FramePatternPath(const CString& patternPath) const;
    // Copies the frame's and the user's picture folders into the project and lists their
    // pictures, then adds the browser's resources.
    void CopyResourceFolders();
    // Copies the model's web pages (the project's "WWW" folder) into the located folder of a web run.
    void CopyWebPages();
    // The parameter texts of the file table.
    CString CommonParameterText() const;
    CString EmptyDatabaseText() const;
    CString WebServerBlock() const;
    CString WebFormLines() const;
    CString ApplicationSourceText(const CString& common);
    CString ApplicationHeaderText(const CString& common);
    CString RegistrationSourceText(const CString& common) const;
    CString ResourceScriptText(const CString& common);
    CString ResourceHeaderText(const CString& common);
    // The model's string table in the symbols and the resource script's string table.
    void AddModelStringTable();
    // Writes the file table's rows in order; stops at the first failure (logged, flagged).
    void WriteFrameworkFiles();
    // The framework's headers that the forms' and classes' sources include, by the names
    // WriteFrameworkFiles gives them.
    static std::vector<CString> FrameworkHeaderNames();
    // Every file of a fixed name that a run writes for the framework (whichever of them a kind
    // writes), with the main program's: no class of the model may have files of these names.
    static std::vector<CString> FrameworkFileNames();
    // The files named after the project that a run writes: the application's, the document's and
    // the view's header and source.
    static std::vector<CString> ProjectFileNames(const CString& projectName);
    // The guards of the project's headers, as their patterns make them of the project's name.
    static std::vector<CString> ProjectHeaderGuards(const CString& projectName);
    // The main program's file of the ending (".h", ".cpp").
    static CString MainProgramFileName(LPCTSTR ending);
    // Whether the run writes the main program and the framework (every kind but the class set).
    BOOL WritesMainProgram() const;
    // Every member function the written application source defines must be declared by its
    // header, or the program would not compile: each one that is not is reported as an error of
    // the run (naming the form whose command it is), so the build is not tried.
    void CheckApplicationCommands(const CString& sourceText, const CString& headerText);
    // One expansion for a file of the project; a failure is logged with the engine's reasons and
    // what it was for, and flags the run. An empty store key asks the store nothing.
    BOOL ExpandProjectPattern(const CString& patternPath, const CString& storeKey, int frameKind,
                              const CString& defaultFolder, int rowNumber, const CString& parameterText,
                              const CString& outputPath, CString* pResult, const CString& what);
    // Writes the text to the file (folders made as needed); a failure is reported with the message
    // and flags the run.
    BOOL WriteProjectText(const CString& path, const CString& text, const CString& failureMessage);
    // A file of the project that could not be written (a FileFailureReport's text): reported as
    // ReportUnwrittenFile does, and the run flagged.
    void ReportProjectFileFailure(const CString& message);
    // ---- Resource texts of the generated forms (project/FormResources.cpp) ----
    // The resources of one form view or dialog form: its items' identifiers, dialog template,
    // menu, icon, string-table entry and accelerators, appended to the collecting texts below.
    // FALSE when the form was refused or a writer failed (the run is then flagged).
    BOOL BuildFormViewResources(CString stem, CString dialogId, CString menuId, CString commandId, long formId,
                                CString formName, CString formTitle, CString caption);
    BOOL BuildDialogResources(CString stem, CString dialogId, CString menuId, CString commandId, long formId,
                              CString formName, CString formTitle, CString caption);
    // Defines each identifier with the next number of the counter its prefix selects.
    BOOL AddResourceSymbols(int count, CString* identifiers);
    // rectangles holds four numbers per item (x1, y1, x2, y2 in design units).
    BOOL BuildDialogTemplateText(CString dialogType, CString formTitle, CString caption, long formId, CString formName,
                                 CString dialogId, long designWidth, long designHeight, int n, CString* kinds,
                                 CString* columnWidths, CString stem, CString* names, CString* ids, CString* types,
                                 int* rectangles, CString* styles, int* alignments, CString* visibility);
    BOOL BuildFormMenuText(CString menuId, CString formName, int viewOrDialog);
    BOOL BuildFormIconText(CString menuId);
    BOOL BuildFormStringTableText(CString menuId, CString formName);
    BOOL BuildFormAcceleratorText(CString menuId, int rows, CString* targets, CString* keys, CString* modifiers,
                                  CString* types);

    // ---- Picture resources and the browser's resource ids (project/PictureResources.cpp) ----
    // Lists every icon, bitmap, JPEG and AVI file below the folder as a picture resource, its row
    // naming the file as the prefix ("res/") and its path below the folder with "/"; the four
    // seen-name lists ("; name; name;") keep a file name from being listed twice, and a second
    // file of one id is left out and logged.
    BOOL ListPictureResources(CString prefix, CString folder, CString& iconNames, CString& bitmapNames,
                              CString& jpegNames, CString& aviNames);
    // The ids, dialog, menu and include lines of the embedded browser, when a form has a "Button Web".
    void AddBrowserResources();
    // Told the pattern and the parameter text of every resource expansion, before it runs; the
    // tests compare the parameter texts with their golden files. Empty in a program run.
    std::function<void(const CString& pattern, const CString& parameterText)> m_resourceParameterSink;
    // The identifiers of the listed pictures, in listing order; the count is their number.
    std::vector<CString> m_strPictureIds;
    int m_nPictureIdCount = 0;
    // The pictures the forms' buttons show, by resource id and file as the designer gave it; the
    // listing of the picture folders logs each one that none of them holds.
    std::vector<std::pair<CString, CString>> m_buttonPictures;

    // ---- The form being written: its command blocks, character grid and grids, set by the form
    // writers before they ask for the form's resources ----
    CString m_strOnGridGroupIdBlock = "\r\nOnGridGroupID(1)\r\n";
    CString m_strOnGridGroupBlock = "\r\nOnGridGroup(1, 2, 3, 4)\r\n";
    CString m_strOnCommandBlock = "\r\nOnCommandInMsgMapOfFormFile(1, 2, 3, 4, 5, 6,7,8,9,10)\r\n";
    CString m_strOnCommand222Block = "\r\nOnCommandInMsgMapOfFormFile222(1, 2, 3, 4, 5, 6, 7, 8, 9)\r\n";
    CString m_strOnCommandGridBlock = "\r\nOnCommandInMsgMapOfFormGrid(1, 2, 3, 4, 5, 6)\r\n";
    CString m_strGridTableBlock = "\r\nGrid_Table_Of_FormFile(GridTable_ID)\r\n";
    int m_nPhalanxCols = 0;
    int m_nPhalanxRows = 0;
    // Per grid of the form: the item ids of its columns (-1 free; column 0 names the grid) and
    // its width.
    int m_nGridCount = 0;
    int m_nGridColumnItems[10][30] = {};
    int m_nGridWidth[10] = {};

    // ---- The run's names and kind ----
    CString m_strProjectName;
    // Matter_ID of the submit form of a web run; -1 for every other command.
    long m_nSubmitItemId = -1;
    CString m_strKindId;
    CString m_strOutputFolder;
    CString m_strFramesFolder;
    // File base names that no generated class may take, each between ";" marks.
    CString m_strReservedNames;
    int m_bProgram = 0;
    int m_bClassSet = 0;
    int m_bServerService = 0;
    int m_bTestingStatement = 0;
    int m_bTestingGroupData = 0;
    int m_bTestingGlobalState = 0;
    int m_bRemoteControl = 0;
    int m_bWebProgram = 0;
    int m_bDataError = 0;
    // 1 when the caller has set the output folder: Generate then asks for none.
    int m_bFolderGiven = 0;
    // Before the run the suggested output folder; after Generate the output folder and "\\".
    CString m_strProjectFolder;
    // The run's names: tables by kind, the record sets written, the user-actor set, the owner of
    // the web form being written and the parameter line naming the first database table.
    std::vector<CString> m_strMatterTables;
    std::vector<CString> m_strProcessTables;
    std::vector<CString> m_strActorTables;
    std::vector<CString> m_strWrittenSets;
    CString m_strUserActorSetName;
    CString m_strWebFormOwnerName;
    CString m_strEmptyDatabaseLine;
    // Set by the form writers: the forms need the common sources, picture buttons, a web form.
    int m_bUsesCommonOpenSource = 0;
    int m_bUsesPictureButtons = 0;
    int m_bHasWebForm = 0;
    // The dialog's two text lines while WriteProjectFiles runs.
    CWnd* m_pTitleText = nullptr;
    CWnd* m_pLineText = nullptr;

    // ---- Web settings and the submit page of a web run ----
    int m_nWebServerMode = 0;
    CString m_strServerHost;
    // The two HTML folders with their backslashes doubled, ready for a quoted literal.
    CString m_strHtmlDirectory;
    CString m_strHtmlPublicDirectory;
    CString m_strWebServerKind;
    long m_nSubmitPageId = -1;
    CString m_strSubmitPageFile;
    // The web server of a web program command: 1 Apache, 2 IIS, 0 none (a window application).
    int m_nWebServerKind = 0;
    // Left by the web form writers for the application class files; empty without a web form.
    CString m_strWebFormSelfTransfer;
    CString m_strWebFormAppText;
    CString m_strAppWebFormText;
    CString m_strHavePointToSelfLine;
    // The registration unit's login texts; nothing of the run fills them.
    CString m_strDatabaseDriver;
    CString m_strDatabaseUserId;
    CString m_strDatabasePassword;
    CString m_strDatabaseServer;
    CString m_strDatabaseDriverProcess;

    // ---- Values found by the loaders ----
    // Name, ":" and id of the actor named administrator (any letter case).
    CString m_strAdministratorRef;
    CString m_strStartStateName;
    long m_lStartProcessId = -1;
    long m_lGlobalStateTestTag = -1;
    CString m_strUniqueBeginState;
    // The object of the last waiting form or dialog process; -1 when there is none.
    long m_nWaitingFormId = -1;
    // Folders and program files of the libraries that program code starts with WinExec, one
    // entry per distinct folder.
    // (Copied with the generator: an entry of a web run starts from the shared preparation's.)
    struct CCopiedStringArray : CStringArray
    {
        CCopiedStringArray() = default;
        CCopiedStringArray(const CCopiedStringArray& other) : CStringArray() { Copy(other); }
        CCopiedStringArray& operator=(const CCopiedStringArray& other)
        {
            Copy(other);
            return *this;
        }
    };
    CCopiedStringArray m_strLibraryFolders;
    CCopiedStringArray m_strLibraryFiles;
    int m_nLibraryCount = 0;

    // ---- Login user and message table (filled by the object phases) ----
    long m_nLoginUserItemId = -1;
    CString m_strLoginUserVariable;
    CString m_strLoginUserAccess;
    CString m_strLoginUserDeclaration;
    CString m_strLoginUserInclude;
    long m_nMessageTableId = -1;
    CString m_strMessageTableSet;
    CString m_strMessageDataVariable;
    CString m_strMessageNameVariable;
    // 1 when an object of data type "Button Make Message" exists.
    int m_bHasMakeMessageButton = 0;
    int m_bMessageTable = 0;

    // ---- The login table: the database table with a password and a position column (its
    // columns' names and object ids; unchanged when the model has none) ----
    CString m_strPositionSetName;
    CString m_strPositionSetUserName;
    CString m_strPositionSetUserId;
    long m_lPositionSetUserNameObjectId = -1;
    long m_lPositionSetUserIdObjectId = -1;
    CString m_strPositionSetKey;
    int m_bPositionSetUserNameIsKey = 0;
    int m_bPositionSetUserIdIsKey = 0;
    CString m_strPositionSetCurrentTime;
    CString m_strPositionSetCurrentPage;

    // ---- The start process (filled by the process placement) ----
    CString m_strStartProcessName;
    CString m_strStartProcessClass;
    long m_nStartRootObjectId = -1;
    CString m_strStartProcessInclude;

    // ---- The global-state test call: its statement with the global variable section ----
    CString m_strGlobalTestSpec;
    // The global variable definitions and the statements computing the test's values, for the
    // main program of the global-state testing kind.
    CString m_strGlobalVariableSection;
    CString m_strGlobalStateStatements;

    // ---- Settings and defaults read by the writers ----
    CString m_strStaticStorageType;
    CString m_strGlobalStorageType;
    double m_dResourceScale = 1.0;
    CString m_strFormCounterA;
    CString m_strFormCounterB;
    CString m_strUntilStateCount;
    CString m_strDefaultClassAccess;
    CString m_strDefaultMemberAccess;

    // ---- Project-level parameter texts, named by their header words; the file writers append
    // their entries and the main-program writer joins them ----
    CString m_strReceivingDataLine;
    CString m_strIncludeAddInAppFile;
    CString m_strAppFileOnCommandInMsgMap;
    CString m_strAppFileFunctionDefinition_FormView;
    CString m_strAppFileFunctionDefinition_DialogOnMenu;
    CString m_strAppFileFunctionDefinition_WebForm;
    CString m_strAppFileFunctionDefinition_Process;
    CString m_strAppHFileOnCommandInMsgMap;
    CString m_strButtonUsedBy_Get_Position_From_UserNameID;
    CString m_strSourceHFiles;
    CString m_strSourceCPPFiles;
    CString m_strMakeFileHFile;
    CString m_strMakeFileCPPFile;
    CString m_strLinkLibraries;
    int m_nSourceFiles = 0;
    CString m_strIconAddInRcFile;
    CString m_strAllIconFromResFile_AddInRcFile;
    CString m_strAllBitmapFromResFile_AddInRcFile;
    CString m_strAllAviFromResFile_AddInRcFile;
    CString m_strMenuAddInRcFile;
    CString m_strAcceleratorAddInRcFile;
    CString m_strEnterKeyAddInOnOK;
    CString m_strMenuFormCommandList;
    CString m_strDialogAddInRcFile;
    CString m_strVersionAddInRcFile;
    CString m_strStringtableAddInRcFile;
    CString m_strSymbolsOther;
    CString m_strSymbolsCommand;
    CString m_strSymbolsControl;
    CString m_strSymbolsDialog;
    int m_nNextResourceValue = 0;
    int m_nNextCommandValue = 0;
    int m_nNextControlValue = 0;
    int m_nNextSymedValue = 0;
    CString m_strResourceFor_APS_NEXT_RESOURCE_VALUE;
    CString m_strResourceFor_APS_NEXT_COMMAND_VALUE;
    CString m_strResourceFor_APS_NEXT_CONTROL_VALUE;
    CString m_strResourceFor_APS_NEXT_SYMED_VALUE;

    // ---- Record lists; each is made empty by the phase that fills it and owns its records ----
    CObList* m_pActorList = nullptr;
    CObList* m_pActorLinkList = nullptr;
    CObList* m_pProcessActorList = nullptr;
    CObList* m_pDataTypeList = nullptr;
    CObList* m_pStateList = nullptr;
    CObList* m_pProcessList = nullptr;
    CObList* m_pProcessIncludeList = nullptr;
    CObList* m_pProcessObjectList = nullptr;
    CObList* m_pObjectList = nullptr;
    CObList* m_pTableList = nullptr;
    CObList* m_pMemberList = nullptr;
    CObList* m_pSubProcessPairList = nullptr;
    CObList* m_pProcessPlacementList = nullptr;
    CObList* m_pProcessVariableList = nullptr;
    CObList* m_pProcessCallList = nullptr;
    CObList* m_pProcessCallEndList = nullptr;
    CObList* m_pWorkflowLinkList = nullptr;
    CObList* m_pClassSourceList = nullptr;
    CObList* m_pInheritTypeList = nullptr;
    CObList* m_pBaseLinkList = nullptr;
    CObList* m_pUserNameList = nullptr;
    CObList* m_pSystemNameList = nullptr;
    CObList* m_pFormTransferList = nullptr;
    CObList* m_pFormItemList = nullptr;
    CObList* m_pFormItemDetailList = nullptr;
    CObList* m_pSubmitTargetList = nullptr;
    CObList* m_pWebPageUserList = nullptr;

    // ---- Temporary tables of the preparation: the id, the programming name (blanks kept) and the
    // name as typed of every object, in the order of the object walk ----
    std::vector<long> m_objectIds;
    std::vector<CString> m_objectNames;
    std::vector<CString> m_objectTypedNames;
    // The refusals of the model's names that the preparation found (CheckCodeNames, then
    // CheckOutputNames), told together in one box; the ids of the objects already refused, whose
    // files and classes are not judged again.
    std::vector<CString> m_nameRefusals;
    std::unordered_set<long> m_refusedNameIds;

    // ---- Progress of the preparation: the steps sent to the status bar's progress control ----
    int m_nProgressSteps = 0;
    // The error list text that the shared phases of a web run's shared preparation left.
    CString m_strSharedErrorText;

    // ---- The form item pass: model facts, delete buttons and the self-transfer item ----
    int m_bHasButtonCreate = 0;
    int m_bHasEditWindow = 0;
    int m_bHasButtonWeb = 0;
    // Per 'Button Delete' linked to a table: its item id, its form id and its table id; the
    // three arrays grow together and the count is their length.
    int m_nDeleteButtonCount = 0;
    std::vector<long> m_nDeleteButtonItemIds;
    std::vector<long> m_nDeleteButtonFormIds;
    std::vector<long> m_nDeleteButtonTargetIds;
    // The variable of the item whose object is named "_Self_Transfer": programming name, "_", id.
    CString m_strSelfTransferItem;

private:
    struct CSharedPhasesOnly
    {
    };
    CCodeGenerator(CString projectName, long submitItemId, CSharedPhasesOnly);
    // Member by member, the record lists shared with the original: only the entry constructor
    // uses it, and gives the copy its own lists at once.
    CCodeGenerator(const CCodeGenerator&) = default;
    // Every record list of the generator (each a member pointer, null before its phase).
    std::vector<CObList**> RecordLists();
    // The include lines that the process loader wrote for the form processes name the project's
    // header: made for the shared preparation's project (sharedName), they take this one's.
    void RenameProjectIncludes(const CString& sharedName);

    // The preparation, phase by phase in this order: PrepareModel runs them all; the shared
    // preparation of a web run the entry-independent ones (PrepareSharedPhases), and the
    // generator of each entry the rest (PrepareEntryPhases).
    void PrepareModel();
    void PrepareSharedPhases();
    void PrepareEntryPhases();
    void SetUpMembers();
    void CheckProjectName();
    // Reads the root objects' files into m_pRootFiles unless they are there.
    void KeepRootFiles();
    // ProjectNameRefusal against the root objects' files given.
    static CString ProjectNameRefusalAmong(const CString& projectName, const CRootFiles& roots);
    void ReadWebSettings();
    void ReadSubmitPage();
    void SetRunDefaults();
    void InitParameterTexts();
    void BeginProgress();
    void ReadStorageTypes();
    void SetKindDefaults();
    void RepairProcessVariableTypes();
    void LoadModelTables();
    void PrepareObjects();
    void PrepareDatabaseTables();
    void PrepareProcesses();
    void PrepareProcessVariables();
    void LoadDefinitionTables();
    void PrepareFormChecks();
    void PrepareFormItems();
    void CheckFormItemDefinitions();
    void EndProgress();
    void CloseProgress();
    void PrepareSubmitTargets();
    void ReleaseTemporaryTables();

    // The parts of the object and process phases.
    void WalkObjects();
    void FillButtonTable(long buttonId);
    void CheckMessageTableExists();
    void BuildMemberRecords(CTablePhaseReads& reads);
    void FindMessageButtonTable();
    void BuildKeyFilterTexts();
    void ResolveTopObjects();
    void SetLoginUserTexts();
    void CheckLoginForm(const CTablePhaseReads& reads);
    void FindMessageVariables();
    void BuildSubProcessPairs();
    void CompleteProcessObjectLinks();
    void PlaceProcesses();
    void ResolveRootProcesses();
    void LoadProcessVariables();
    void LoadProcessCalls();
    void CheckCallDimensions(const CGenMatterRecord* process, long callTag, const CString& values);
    void LoadWorkflowLinks();
    void SetProcessFlags();
    // The names that become code, once the objects, members and processes are placed: a name that
    // cannot name a class, member or method there, and two that would be one, are refusals
    // (ReportNameRefusals tells them).
    void CheckCodeNames();
    // A cycle in the owner or caller links of the model: reported once as an error naming its ids.
    void ReportCycle(const std::vector<long>& ids);

    // Reporting: an error is a box, the error flag and a log entry; a note a box and a log entry.
    void ReportError(const CString& text);

    // One block of progress: each step a pause of 10 ms and one step of the control.
    void StepProgress(int steps);

    // The two form entry points share one walk over the form's items.
    BOOL BuildFormResources(BOOL bDialog, CString stem, CString dialogId, CString menuId, CString commandId,
                            long formId, CString formName, CString formTitle, CString caption);
    // Expands a resource pattern with the parameter text and appends the result to the collecting
    // text; a failed expansion flags the run and appends nothing.
    BOOL AppendResourcePattern(LPCTSTR patternPath, const CString& parameterText, CString& collecting);
    // Seeds the counters that are still 0 from the next-value lines of the resource header pattern.
    void SeedResourceCounters();
    // The walk of ListPictureResources below the folder the first call was given.
    void ListPictureFolder(const CString& prefix, const CString& folder, const CString& root, CString* seen[4]);

    // Tests run the form phases again over object lists of their own.
    friend class GeneratorFixture;
    // ---- The form item pass and its checks (FormTransfers.cpp, FormItemPass.cpp,
    // FormItemValues.cpp, FormItemConditions.cpp, FormItemChecks.cpp, SubmitTargets.cpp) ----
    void ReadFormTransfers();
    void CheckSubmitAddresses();
    void ReadFormItemRecord(CFormItemPassRowSet& row, CGenMatterRecord* item, CGenMatterRecord* web);
    void PrepareItemValueTexts(CFormItemPassRowSet& row, CGenMatterRecord* item);
    // An item text with its labels' current names (programming names where asked). Most item texts
    // are empty or the same few words without a label: such a text is expanded once per run.
    CString ItemTextWithNames(const CString& text, BOOL programmingNames = FALSE);
    CString TranslateSelectCondition(CFormItemPassRowSet& row, CGenMatterRecord* item);
    // A condition checked and translated by a new expression checker; one it cannot read is
    // logged and fails the run (the checker shows its own warning).
    CString TranslateBoolCondition(CString text);
    // Edits the FORM_SUBMATTER row of the item on the form, when it exists, in one transaction.
    static void EditFormItemRow(long formId, long itemId, const std::function<void(CFormSubMatterSet&)>& edit);
    void PrepareItemRunText(CFormItemPassRowSet& row, CGenMatterRecord* item);
    void PrepareItemNames(CFormItemPassRowSet& row, CGenMatterRecord* item, CGenMatterRecord* web);
    void PrepareResetExpression(CFormItemPassRowSet& row, CGenMatterRecord* item);
    CString TranslateItemCondition(CFormItemPassRowSet& row, CString condition, const char* errorHead);
    void CollectItemFilter(CGenMatterRecord* item);
    void DistributeItemFilters();
    void CheckItemInPass(CGenMatterRecord* item);
    // Whether the item is one of the designer's own default buttons that links to nothing; the
    // generator hides it and tells nobody of it.
    static BOOL IsUnlinkedDefaultButton(const CGenMatterRecord& item);
    void CheckEqualToType(CGenMatterRecord* item);
    void CheckTableButtons();
    void RewriteSelectRule(CGenMatterRecord* item);
    void ResolveLoginTables();
    void HideUnlinkedButtons();
    void MarkDisplayAllButtons();
    void ReadSubmitTargets();
    void ReadWebPageUsers();
    void BuildTableKeyConditions();
    CGenMatterRecord* FindObject(long id) const;
    CGenMatterRecord* FindMember(long memberId) const;

    // The first object record of each id and the first member record of each member id, made
    // when the form item pass begins (the lists no longer change then).
    void IndexObjectsAndMembers();
    std::unordered_map<long, CGenMatterRecord*> m_objectById;
    std::unordered_map<long, CGenMatterRecord*> m_memberByMemberId;
    // Login buttons without a table, in pass order: form id and item id.
    std::vector<std::pair<long, long>> m_loginButtons;
    // The data filters of each form, per table in the order the tables first had a filter.
    std::map<long, std::vector<std::pair<long, CString>>> m_itemFilters;
    // The table of each form the item pass read: the last of its items' tables in table order
    // (the pass and its checks write no item's table).
    std::unordered_map<long, long> m_formItemTables;
    // The expansions of the item texts without a label, by text (ItemTextWithNames).
    std::unordered_map<std::string, CString> m_labelFreeItemTexts;
    // The cycles reported, each as its sorted ids between ";" marks.
    CString m_strReportedCycles;

    HCURSOR m_hCursorBefore = nullptr;
    BOOL m_bProgressShown = FALSE;

public:
    // ---- The file set of one form view or dialog form (forms/FormFileSets.cpp) ----
    // The local tables of one form: the items that belong to no database table, and the form's
    // tables in load order with their reference counts and texts (at most ten).
    struct FormTables
    {
        long nonTableCount = 0;
        std::vector<long> nonTableIds;
        long tableCount = 0;
        long tableIds[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
        long tableFlags[10] = {};
        CString tableNames[10];
    };
    // The blocks of a form's file set that the form view, the dialog and the web form build
    // alike, each starting with its heading (which the kind of form chooses), and the joined text.
    struct FormFileBlocks
    {
        CString nonTable, parentClass, listItems, parentList, setList, classNames, headerInclude;
        CString keyControl = "\r\nKeyControl_ChangeKillfocus(1,2,3,4,5,6)\r\n";
        CString autoKey = "\r\nSetName_Filter_Of_Load_Save_AutoKey_Name_ID(1,2)\r\n";
        CString filter = "\r\nSetName_Filter_Of_Load_Save(1,2,3,4,5,6,7)\r\n";
        CString deletion = "\r\nSet_Delete_Value_Of_Load_Save(1)\r\n";
        CString extensionPage = "\r\nSet_Extension_Page_Of_Load_Save(1,2,3)\r\n";
        CString waitingMessage = "\r\nFormWaitingMessage_NameValue(1, 2, 3)\r\n";
        CString finalValue = "\r\nSet_SomeObject_WithFinalValue_AtFinalTime(1,2,3,4,5,6,7,8,9,10,11)\r\n";
        CString presetValue = "\r\nSet_SomeObject_WithPreSetValue_AtSavingTime(1,2,3,4,5,6,7,8,9,10,11)\r\n";
        CString joined;
    };
    // Fills the blocks after their headings (the list blocks, the value rows, the message queue's
    // include, the table blocks) and joins them; the web form puts the auto-key block before the
    // key-control block.
    void BuildFormFileBlocks(long formId, const CString& B, long waitingFormId, FormTables& tables, CString& include,
                             FormFileBlocks& blocks, BOOL autoKeyFirst);
    // The grid tables of the form being written.
    CString m_strGridColumnNames[10][30];
    CString m_strGridColumnTexts[10][30];
    int m_nGridColumnX[10][30] = {};
    int m_nGridColumnAlign[10][30] = {};
    CString m_strGridAlignList[10];
    int m_nGridOwnerIds[10] = {};
    CString m_strGridClasses[10];
    int m_bHasGridTable = 0;
    // The inputs each body generator was called with, by its name, for the tests of the file
    // sets.
    std::vector<std::pair<CString, std::vector<CString>>> m_bodyGeneratorCalls;

    // Splits the form's items into non-table items and orders its tables (Equal-To and reset
    // references). 0 after reporting references that point at each other or in a circle.
    long CheckFormEqualToResetCycles(long formId, long* nonTableCount, std::vector<long>& nonTableIds,
                                     long* tableCount, long* tableIds, long* tableFlags, CString* tableNames);
    // The form's Grid Table items arranged into grids (at most 10 of 30 columns).
    void ArrangeFormGridTables(long formId, CString baseName, int (*columnItems)[30], int* ownerIds, int* gridCount);
    // Empties the grid tables of the form being written and arranges the form's grids into them.
    void ArrangeFormGrids(long formId, const CString& B);
    long BuildNonTableItemRows(long formId, CString baseName, long* nonTableCount, const std::vector<long>& nonTableIds,
                               CString* block, CString* includeText);
    long BuildListObjectItemRows(long formId, CString baseName, long nonTableCount, const std::vector<long>& nonTableIds,
                                 long* tableCount, long* tableIds, CString* parentBlock, CString* listBlock,
                                 CString* includeText);
    long BuildListObjectClassNames(long formId, CString baseName, long* tableCount, long* tableIds, CString* block,
                                   CString* includeText);
    long BuildListItemInitialValues(long formId, CString baseName, long* tableCount, long* tableIds, CString* block,
                                    CString* includeText);
    // The load, check, filter, delete and page blocks of the form's tables, its container classes
    // and its waiting items.
    long BuildFormTableBlocks(long formId, CString baseName, long tableCount, long* tableIds, long* tableFlags,
                              CString* tableNames, CString* keyControlBlock, CString* autoKeyBlock,
                              CString* filterBlock, CString* deleteBlock, CString* extensionPageBlock,
                              CString* includeText, CString* headerIncludeBlock, CString* classNamesBlock,
                              CString* waitingMessageBlock);
    // The value transfers of the form's buttons, with the conversion each pair needs.
    long BuildSavingTimeValueRows(long formId, CString* block);
    long BuildFinalTimeValueRows(long formId, CString* block);
    // The control rows of the members of the form's tables (record set, control, type, name, id).
    BOOL BuildFormViewControlMemberDeclarations(long formId, int tableCount, long* tableIds, CString* block,
                                                CString* includeText);
    BOOL BuildDialogControlMemberDeclarations(long formId, int tableCount, long* tableIds, CString* block,
                                              CString* includeText);
    // The form's include in the application source, its command handler and its form-command row.
    BOOL AddFormViewAppInclude(CString templateId, long formId, CString baseName);
    BOOL AddDialogAppInclude(CString templateId, long formId, CString baseName);
    BOOL AddFormViewMenuCommand(long formId, CString commandName, CString className, CString templateId,
                                CString documentClass, CString formName, CString showName, CString commandId,
                                long width, long height, int onMenu, long processOpenId);
    BOOL AddDialogMenuCommand(long formId, CString commandName, CString className, CString templateId,
                              CString documentClass, CString formName, CString showName, CString commandId,
                              long width, long height, int onMenu, long processOpenId);
    // The body generators: the class files of a form view and of a dialog form.
    long GenerateFormViewBody(CString stem, CString identifier, CString classBase, CString dialogId,
                              CString controlId, CString name, CString showName, long formId, long initialClean,
                              CString baseName, long* tableIds, long tableCount, CString* tableNames,
                              CString keyControlBlock, CString autoKeyBlock, CString filterBlock,
                              CString extensionPageBlock, CString finalValueBlock, CString presetValueBlock,
                              CString joinedText, CString parentListBlock, CString includeText,
                              CString headerIncludeBlock, CString classNamesBlock, long waitingFormId);
    long GenerateDialogFormBody(CString stem, CString identifier, CString classBase, CString dialogId,
                                CString controlId, CString name, CString showName, long formId, long initialClean,
                                CString baseName, long* tableIds, long tableCount, CString* tableNames,
                                CString keyControlBlock, CString autoKeyBlock, CString filterBlock,
                                CString extensionPageBlock, CString setListBlock, CString finalValueBlock,
                                CString presetValueBlock, CString joinedText, CString parentListBlock,
                                CString includeText, CString headerIncludeBlock, CString classNamesBlock,
                                long waitingFormId);

    // ---- Expression fragments shared by the form generators (forms/ExpressionFragments.cpp) ----
    // The processes a list text refers to ("::" after a process id): a row each in the block and
    // the include line of the process's class once. The process list holds placement records
    // (process id, class text, class object id), the object list object records.
    void CollectProcessReferences(CString text, CString* processBlock, CObList* processList, CObList* objectList,
                                  CString* includeText);
    // Reorders an 11-field definition block so that a row referring to another row comes after it.
    CString SortDefinitionsByReference(CString& block);
    // Removes every to-text conversion applied directly to its own from-text conversion.
    void RemoveInverseConversions(CString& text);
    // The value text with its item references as variable names, and the type it has.
    void ResolveItemReferenceList(const CString& text, CString* valueText, CString* typeText, CObList* objects);
    void ResolveItemMemberReferenceList(const CString& text, CString* valueText, CString* typeText, CObList* objects,
                                        CString objectName);

    // ---- Calls of user calculation functions in reset values (forms/UserFunctionCalls.cpp) ----
    // Translates one reset value: every call of a user function becomes the temporary "_sNumber"
    // and the call counter, every item reference in a call's argument "_sVar" and the reference
    // counter; the rows of each step go to the three blocks, and a value that still holds item
    // references after its calls is one step more. The value comes back in brace form ("{{", "}}"
    // for parentheses that call nothing); the full-list flag becomes "1" when a called function
    // takes the full list. Always TRUE: problems are told, logged and passed over.
    BOOL TranslateItemFunctionExpression(CString itemIdText, CString itemName, CString valueType, CString formText,
                                         int formId, int* pCallCounter, CString* pExpression, CString* pFullList,
                                         CString* pCalculations, CString* pItemNames, CString* pItems,
                                         int* pReferenceCounter);
    // The rows of one argument: a reference row per item reference, the record-set class that
    // ends the caller's calculation row, and the argument's row. The enclosing conversion and the
    // return class are not read.
    BOOL TranslateFunctionArgument(CString formText, int formId, int* pCallCounter, CString functionName,
                                   CString enclosingConversion, CString returnClass, CString conversion,
                                   CString argument, CString* pCalculations, CString* pItemNames, CString* pItems,
                                   int* pReferenceCounter);
    // One ResetValueCalculation_Items row; the form text and the names block are not read.
    BOOL AppendItemReferenceRow(CString formText, int formId, int callNumber, CString functionName,
                                int referenceNumber, CString programmingName, int id, CString* pItemNames,
                                CString* pItems);
    // A user function's definition (defaults: a non-library function of one Double parameter,
    // no full list, no new name); the name as the function is written, a conversion of theCnv
    // looked up as its macro. Returns the parameter number.
    long LookupUserFunction(const CString& name, BOOL* pNotLibrary, CString* pReturnClass, BOOL* pFullList,
                            long* pParameterNumber, CString* pParameterClasses, CString* pNewName);
    // The from-text conversion that the parameter at the 1-based position (the last one when there
    // are fewer) of the function wants; left alone when the function is not defined.
    void GetParameterConversion(CString functionName, int position, CString* pConversion);

private:
    // The definition row of a user function by its exact name; FALSE when there is none.
    BOOL ReadUserFunctionRow(const CString& name, BOOL* pNotLibrary, CString* pReturnClass, BOOL* pFullList,
                             long* pParameterNumber, CString* pParameterClasses, CString* pNewName);
    // The writer of both form kinds.
    long WriteFormFileSet(BOOL bDialog, long formId, long initialClean, CString baseName, CString name,
                          CString showName, long onMenu, long waitingFormId);
    long BuildButtonValueRows(BOOL bFinalTime, long formId, CString* block);
    BOOL BuildControlMemberRows(long formId, int tableCount, long* tableIds, CString* block);
    // The rows of one member link: one for each of the form's items on its member with a control.
    void AppendControlRows(CGenMatterRecord* link, const std::vector<CGenMatterRecord*>& items, CString* block);
    BOOL AddFormAppInclude(LPCTSTR patternPath, CString templateId, CString baseName);
    BOOL AddFormMenuCommand(BOOL bDialog, long formId, CString commandName, CString className, CString templateId,
                            CString documentClass, CString formName, CString showName, CString commandId,
                            long width, long height, int onMenu, long processOpenId);
    // A form's row in the application's form functions, without its closing ";": the form's size
    // in dialog units, the actors it is used by and the login user's declaration. Shared by the
    // dialog, form view and web form writers.
    CString FormFunctionRow(long formId, const CString& commandName, const CString& className,
                            const CString& templateId, const CString& documentClass, const CString& formName,
                            long width, long height, int onMenu, long processOpenId);

public:
    // ---- The object class files: one header and source pair per root object, its classes in
    // dependency order with members, process methods and table classes (ObjectClassFiles.cpp,
    // ObjectClasses.cpp, ClassMembers.cpp, ProcessMethods.cpp, TypeVariableList.cpp) ----
    // The texts of one class, in the order the files place them: sixteen header parts, then the
    // source parts. m_strMethodBody is never written by itself: each method's body is appended to
    // m_strClassFunctions when the method is done.
    struct CClassTexts
    {
        CString m_strClassHead, m_strClassBases, m_strClassOpen, m_strPrivateLabel, m_strPrivateMembers,
            m_strPrivateMemberList, m_strPrivateFunctions, m_strProtectedLabel, m_strProtectedMembers,
            m_strProtectedMemberList, m_strProtectedFunctions, m_strPublicLabel, m_strPublicMembers,
            m_strPublicMemberList, m_strPublicFunctions, m_strClassClose;
        CString m_strClassPrefix, m_strConstructorHead, m_strConstructorBody, m_strConstructorClose,
            m_strDestructorHead, m_strDestructorBody, m_strDestructorClose, m_strClassFunctions, m_strMethodBody,
            m_strClassTail;
    };
    // Section starting values of a file pair.
    void ResetHeaderSections();
    void InitGlobalSections();
    // Empties every text of one class index (the index is made when it does not exist yet).
    void ClearClassTexts(int classIndex);
    // The starting values of the current class's header parts, then of its source parts.
    void InitClassDeclarationSections();
    void InitConstructorSections(CString className);
    // Builds the classes of every object of the root's tree, in dependency order; classIndex is -1
    // on entry and the last class index opened on return.
    void BuildObjectClasses(int& classIndex, long rootId);
    // Fills the texts of the current class index for one object.
    void BuildClassDefinition(CString className, long objectId, CString objectName, CString dataType);
    // The base-class list of the current class and the header include of its first base.
    void BuildBaseClassList(long objectId);
    // One member object of the current class: declaration, static definition, creation, deletion.
    void DeclareClassMember(long memberId, CString className);
    // One process of the current class: its parameters, declaration and method.
    void DeclareProcessMethod(long classObjectId, long processId, CString callText, CString returnType,
                              CString className);
    void WriteMethodDeclaration(CString callText, CString returnType);
    // The sub-processes written in the same class, depth first; seen holds ";" and every process
    // id written so far followed by ";".
    void DeclareSubProcessMethods(long classObjectId, long processId, CString className, CString* seen);
    // The method of one process: its head into m_strClassFunctions, its state loop or code into
    // m_strMethodBody.
    void WriteProcessMethod(long classObjectId, long processId, CString callText, CString returnType,
                            CString className);
    void WriteWorkflowCases(long classObjectId, long processId, int* caseCount);
    void WriteWorkflowCase(const CString& caseState, const CString& entryState, BOOL sameClass,
                           const CString& classObjectName, int nextCount, const CString& lastNext, long processId,
                           long calledId, long boxTag, const CString& callText, const CString& calledName,
                           const CString& calledReturnType, const CString& braceList, int* caseCount,
                           long classObjectId);
    void FindWorkflowBox(long boxTag, long& calledId, CString& callText, CString& calledName,
                         CString& classObjectName, CString& calledReturnType);
    long FindParentProcess(long processId);
    CString GetProcessClassName(long processId);
    void GetStateCaseNames(long stateTag, CString& entryState, CString& caseState);
    void ListNextStates(long processId, long boxTag, CString& braceList, CString& lastName, int& count);
    void WriteSingleOutState(int count, const CString& name);
    void WriteOutputStateTransitions(long processId, long calledId, long boxTag);
    void WriteSubProcessMemberCall(const CString& includeLine, const CString& className, const CString& objectName,
                                   const CString& callText, const CString& parameters);
    // Whether the character is a "Program Command End Symbol" of the system-defined names.
    BOOL IsCommandEndSymbol(char c);
    // A typed variable list as the argument text of a generated call: each converted item and
    // ", " appended to result. Only the writing class's object id, the list and the result take
    // part. A list that stops getting shorter ends the run (message, log, error flag).
    void ConvertTypeVariableList(long writingClassObjectId, long calledClassObjectId, CString className,
                                 CString objectName, CString list, CString* result);
    // Takes the first item off the list and converts it: a the id text of a reference, b the name
    // it refers to, c the converted item; extern declarations go to section.
    void ConvertFirstListItem(long writingClassObjectId, CString* list, CString* a, CString* b, CString* c,
                              CString* section);
    void ConvertParameterItem(long writingClassObjectId, CString* item, CString* a, CString* b, CString* c,
                              CString* section);
    // The end of a run whose typed variable list does not get shorter: the message, the log, the
    // error flag; the run's writers stop at m_bRunStopped.
    void StopOnUnreducedList(const CString& list);
    // The id of an entry of a handed-values list. One that is no number asks whether to go on;
    // going on, it counts as one without an id (-1); No stops the run.
    long TransferEntryId(const CString& text);

    // The file pair being written.
    long m_nFileObjectId = -1;
    long m_nFileRootProcessId = -1;
    CString m_strHFileHead, m_strHIncludeSection, m_strHConstantSection, m_strHPreDeclarationSection,
        m_strHGlobalText, m_strHFileTail;
    CString m_strCppFileHead, m_strClassSetGlobalObjectSection, m_strStaticMemberSection,
        m_strGlobalFunctionSection;
    // The tables of a file pair; each entry at most once. They grow as needed.
    std::vector<CString> m_strTypeIncludes, m_strPreDeclarations, m_strExternObjects, m_strCppIncludes,
        m_strExternVariables, m_strDefinedGlobalNames;
    // The static objects declared in the method being written (emptied per method).
    std::vector<CString> m_strGlobalVariables;
    // The classes of the file pair by class index, and the object of each. A deque: a file pair
    // of thousands of classes grows it one class at a time, and the texts never move then.
    std::deque<CClassTexts> m_classTexts;
    std::vector<long> m_nClassObjectIds;
    int m_nCurrentClass = -1;
    CString m_strMemberAccess;
    CString m_strProcessAccess;
    CString m_strProcessParameters;
    // The main program's start statement and the texts BuildGlobalVariableSection leaves for it.
    CString m_strStartStatement;
    CString m_strMainVariableSection;
    CString m_strStartPreText;
    // 1 when generated process methods announce their process id to the trace link.
    int m_bDebugTrace = 0;
    // 1 once a writer has ended the run; the run writes nothing more.
    int m_bRunStopped = 0;
    // Indexes the record lists the class writers look up by id (the first record of each id, the
    // links of each owner in list order); WriteObjectClassFiles makes them anew for each pair.
    void IndexClassFileRecords();

private:
    CClassTexts& CurrentClass() { return m_classTexts[m_nCurrentClass]; }
    struct CClassFileLookups
    {
        std::unordered_map<long, CGenMatterRecord*> objectById, processById;
        std::unordered_map<long, std::vector<CGenMatterRecord*>> itemsOf, basesOf, processLinksOf;
        // Within a writing run: the first data type of each name (text 1) that names a class.
        std::unordered_map<std::string, CGenMatterRecord*> classTypeOfName;
    };
    CClassFileLookups m_lookups;
    CGenMatterRecord* ClassFileObject(long id) const;
    const std::vector<CGenMatterRecord*>& LinksOf(
        const std::unordered_map<long, std::vector<CGenMatterRecord*>>& links, long id) const;
    // The table class of a Database Table object: its declarations, includes and the functions
    // from the table class pattern. itemRows are the object's item names and item object ids.
    void BuildTableClass(long objectId, const CString& objectName,
                         const std::vector<std::pair<CString, long>>& itemRows);
    // Hands a web form object's process functions over to the web form's own files.
    void HandOverWebFormFunctions(const CString& className, const CString& noted);
    // Adds a source include line unless it is there.
    void AddCppInclude(const CString& line);
    // Splits a ';'-separated include text and adds each trimmed, non-empty piece not yet there.
    static void AddIncludePieces(std::vector<CString>& table, const CString& text);
    // Writes the two files of the pair from the texts; FALSE after a reported failure. While the
    // class files of a web run are held, the texts go to the held pair instead.
    BOOL WriteClassFilePair(const CString& headerPath, const CString& sourcePath);
    // A web run compiles only the object classes its files reach (the web make file leaves out a
    // class whose header no other file of the project includes), so it makes only the pairs whose
    // header the project's other files or the pairs made so far include, holds them in memory and
    // then writes and lists them in model order: a Generate All of many pages would otherwise
    // write every class of the model into every project.
    struct CHeldClassFiles
    {
        CString name, headerPath, sourcePath;
        std::string header, source;
        size_t order = 0; // the root's place among the model's roots
    };
    BOOL m_bHoldClassFiles = FALSE;
    std::vector<CHeldClassFiles> m_heldClassFiles;
    // The files (small letters) that the files listed so far and the main program's start class
    // include.
    std::unordered_set<std::string> IncludedByListedFiles() const;
    // Adds the files a held pair includes.
    static void AddHeldIncludes(const CHeldClassFiles& pair, std::unordered_set<std::string>& included);
    // The key of a root's header among included files.
    static std::string HeaderKey(const CString& name);
    // Writes and lists the held pairs in model order; FALSE after a reported failure.
    BOOL WriteHeldClassFiles();

public:
    // ---- The function of one form item: its parameter text and its function pattern
    // (forms/formview/ItemClassParameters.cpp) ----
    // One member function of a form view's class (a button, or a box whose change starts a
    // function), expanded from the pattern of the item's kind and appended to *pFunctionText.
    // pIncludeText may receive the message-queue include once. FALSE after a failed expansion
    // (message, log, debug file in the output folder, error flag); the partial text is appended.
    BOOL BuildFormViewClassParameters(long formId, CString formBaseName, CString viewClassBase, long itemObjectId,
                                      long groupId, CString itemName, CString itemKind, CString targetKind,
                                      CString targetClass, CString targetShowName, CString processValue,
                                      CString processClass, CString priorityUserNos, CString deleteButtonTargets,
                                      CString acceptClassRows, CString acceptRows, CString passClassRows,
                                      CString passRows, CString unusedText, CString* pFunctionText,
                                      CString formControlId, CString onCommandBlock, CString onCommand222Block,
                                      CString onCommandGridBlock, CString gridTableBlock, CString keyControlBlock,
                                      CString autoKeyBlock, CString filterBlock, CString extensionPageBlock,
                                      CString controlFunctionBlock, CString usedByBlock, CString runTargetBlock,
                                      int textBoxMode, CString selectSetName, CString selectNameId,
                                      CString selectRule, CString createSetName, CString hasScrollDialog,
                                      CString* pIncludeText, CString itemValueBlock,
                                      PendingItemFunction* pPending = nullptr);
    // The same for a dialog form: its own setting names, block order and patterns.
    BOOL BuildDialogClassParameters(long formId, CString formBaseName, CString viewClassBase, long itemObjectId,
                                    long groupId, CString itemName, CString itemKind, CString targetKind,
                                    CString targetClass, CString targetShowName, CString processValue,
                                    CString processClass, CString priorityUserNos, CString deleteButtonTargets,
                                    CString acceptClassRows, CString acceptRows, CString passClassRows,
                                    CString passRows, CString unusedText, CString* pFunctionText,
                                    CString formControlId, CString onCommandBlock, CString onCommand222Block,
                                    CString onCommandGridBlock, CString gridTableBlock, CString keyControlBlock,
                                    CString autoKeyBlock, CString filterBlock, CString extensionPageBlock,
                                    CString controlFunctionBlock, CString usedByBlock, CString runTargetBlock,
                                    int textBoxMode, CString selectSetName, CString selectNameId, CString selectRule,
                                    CString createSetName, CString hasScrollDialog, CString* pIncludeText,
                                    CString itemValueBlock, PendingItemFunction* pPending = nullptr);
    // With pPending, the three item-function builders expand nothing: they leave the pattern and
    // the parameter text around the (empty) value list in *pPending, for
    // ExpandPendingItemFunctions to expand once the form's value list is whole.
    void ExpandPendingItemFunctions(FormBodyBlocks& body);
    // The pattern of an item's function, below the form view's or the dialog's button folder.
    static CString ItemFunctionPatternName(BOOL bDialog, const CString& itemKind, int textBoxMode,
                                           const CString& viewClassBase, const CString& targetClass);
    // "1" or "0", set by the body generators for the item being written: a returned value goes
    // to an item of the target form that points to itself, or to one that does not.
    CString m_strDbItemPointsToSelf = "0";
    CString m_strDbItemNotPointsToSelf = "0";
    // Set by the body generators for the item being written: the page file of the web form a
    // "Button Web" links to (empty without one), the last line of its function's parameter text.
    CString m_strWebButtonPageFile;
    // The page file of a web form: the file name of its WEB_SUBMIT row's page, empty when the
    // form has no page (or its name is no plain file name).
    CString WebFormPageFile(long formId) const;
    // The same for the item being written, when it is a "Button Web" (empty otherwise).
    void SetWebButtonPageFile(const CString& itemKind, long targetFormId);

    // A return variable of a form: name (the object's programming name when the object exists),
    // id text and class text.
    struct FormReturnVariable
    {
        CString name, idText, className;
    };

    // An item of a form with a reset value: its id as number and text, and the value with names
    // for ids, trimmed and wrapped in the item's function when it has one.
    struct FormResetEntry
    {
        long itemId = -1;
        CString idText;
        CString expression;
    };
    // Where the reset-value rows of an item go, and the running counters of the form.
    struct FormResetRows
    {
        CString& assignments;
        CString& takeValues;
        CString& calculations;
        CString& itemNames;
        CString& items;
        int& functionCounter;
        int& listCounter;
    };

    // What the button and target-form step finds out about an item's target.
    struct FormItemTarget
    {
        CString targetClass, setClass, showName, checkText;
        // The target's return list with its names brought up to date, when it has one.
        CString returnList;
        BOOL hasReturnList = FALSE;
    };
    // What the returned-value rows of an item read, and where the two bodies differ.
    struct FormReturnedValueInputs
    {
        long formId = -1;
        CString classBase;
        CString ownReturnList;    // the form's own return list, names refreshed
        CString targetReturnList; // the return list of the item's target
        CString targetClass;
        std::vector<long> tableIds;
        std::vector<CString> tableNames;
        // The form view reads a returned id after the last ":" and keeps the previous id text of
        // an entry without ":"; the dialog reads after the first ":" and has an empty text.
        BOOL acceptIdAfterLastColon = TRUE;
        BOOL colonlessIdTextEmpty = FALSE;
        // The first field of a plain accept row: ";" alone, or "  ;".
        CString plainAcceptLead = ";";
        // Whether the empty-value mark of a passed value comes from an item of the own form only,
        // and whether an input item's passed rows may name their table.
        BOOL passMarkFromOwnForm = FALSE;
        BOOL passTableRowsForValueKinds = FALSE;
        size_t maxPairs = SIZE_MAX;
        // The web form's rows have no empty-value mark, and hand values on only from buttons,
        // edit boxes and combo boxes.
        BOOL emptyValueMarks = TRUE;
        BOOL passFromListKinds = TRUE;
    };
    struct FormReturnedValueRows
    {
        CString acceptClassRows, acceptRows, passClassRows, passRows;
    };

    // ---- The body of a form view (forms/formview/) ----
    // The working state of one GenerateFormViewBody call: its inputs, blocks and tables. It is
    // made at the start of the call and released on every return, so that no form sees another's.
    struct FormViewBody;

private:
    // Both twins of the item function (the dialog's when bDialog).
    BOOL BuildItemClassParameters(BOOL bDialog, long formId, CString formBaseName, CString viewClassBase,
                                  long itemObjectId, long groupId, CString itemName, CString itemKind,
                                  CString targetKind, CString targetClass, CString targetShowName, CString processValue,
                                  CString processClass, CString priorityUserNos, CString deleteButtonTargets,
                                  CString acceptClassRows, CString acceptRows, CString passClassRows, CString passRows,
                                  CString* pFunctionText, CString formControlId, CString onCommandBlock,
                                  CString onCommand222Block, CString onCommandGridBlock, CString gridTableBlock,
                                  CString keyControlBlock, CString autoKeyBlock, CString filterBlock,
                                  CString extensionPageBlock, CString controlFunctionBlock, CString usedByBlock,
                                  CString runTargetBlock, int textBoxMode, CString selectSetName,
                                  CString selectNameId, CString selectRule, CString createSetName,
                                  CString hasScrollDialog, CString* pIncludeText, CString itemValueBlock,
                                  PendingItemFunction* pPending);
    // The set-up: the return-variable table, the block headings, the grid-table rows and the
    // control member rows (forms/formview/BodySetUp.cpp).
    void SetUpFormViewBody(FormViewBody& body);
    // The first item pass: includes, groups, command-map rows and picture buttons, then the
    // directory trees and the list reset sources (forms/formview/FirstItemPass.cpp).
    void RunFormViewFirstItemPass(FormViewBody& body);
    void AddFormViewSupportIncludes(FormViewBody& body, const CGenMatterRecord& item);
    BOOL AddFormViewCommandRows(FormViewBody& body, const CGenMatterRecord& item);
    void ReadButtonPicture(long formId, long itemId, CString& kind, CString& resourceId);
    // The second and third item passes: run targets, the Enter key, login checks and the control
    // function rows (forms/formview/SecondThirdItemPasses.cpp).
    void RunFormViewSecondItemPass(FormViewBody& body);
    void AddFormViewLoginRows(FormViewBody& body, const CGenMatterRecord& item);
    void RunFormViewThirdItemPass(FormViewBody& body);

    // ---- Steps both form bodies take (forms/FormBodySteps.cpp) ----
    // A form's return variables from its Form_And_Transfer list, with the list as
    // RefreshIdListNames brings it up to date; and the variables of one list ("name:id;...").
    void ReadFormReturnVariables(long formId, CString& refreshed, std::vector<FormReturnVariable>& variables);
    void ReadFormReturnVariableList(const CString& list, std::vector<FormReturnVariable>& variables);
    // The command-map and grid blocks other writers read, back at their headings.
    void StartFormCommandBlocks();
    // The settings a form's source reads from the model before it is composed: the combo-box edit
    // permission and the design grid of its Form_And_Transfer row (a grid above 1000 columns or
    // lines is unset and written back as 0) into m_nPhalanxCols and m_nPhalanxRows, and the
    // total-head mark, "1" when the model's form items name two database tables.
    void ReadFormSourceSettings(long formId, CString& comboEditText, CString& totalHeadMark);
    // The class and the object of the login user actors, from their declaration.
    void SplitLoginUserDeclaration(CString& loginClass, CString& loginObject) const;
    // The rows of the form's grid tables; a grid of 30 columns is reported when reportFullGrid.
    void AddFormGridTableRows(CString& rows, BOOL reportFullGrid);
    BOOL IsGridLeadColumn(long itemId) const;
    // The grid-table and item-group rows of one item.
    void AddFormItemGroupRows(const CGenMatterRecord& item, CString& groupKeys);
    // The object of an item that has command rows, else nullptr; and a button's picture, with
    // its include in the header.
    const CGenMatterRecord* CommandRowObject(const CGenMatterRecord& item);
    void ReadCommandRowPicture(long formId, const CGenMatterRecord& item, CString& headerIncludes, CString& kind,
                               CString& resourceId);
    // A directory tree's definition row (one message per fault, or one for all when reportOnce)
    // and the rows of the values it sends into the form's return variables.
    void AddFormTreeDefinitionRow(const CGenMatterRecord& item, BOOL reportOnce, CString& includeLines,
                                  CString& rows);
    // The definition row of a tree whose level ids are read: the objects of its three levels, of
    // the value it shows and of the table set it fills from.
    void AddFormTreeLevelRow(const CGenMatterRecord& item, const CString (&idTexts)[3], const long (&levelIds)[3],
                             CString& includeLines, CString& rows);
    // idOf turns an entry's id text into the id (the form view and dialog ask about a text that is
    // no number, the web form tells it).
    void AddFormTreeSendRows(const CGenMatterRecord& item, const std::vector<FormReturnVariable>& variables,
                             BOOL colonlessEntryEndsList, CString& rows,
                             const std::function<long(const CString&)>& idOf);
    // Where a list's reset value is found when it comes from another list.
    void AddFormListResetSource(const CGenMatterRecord& item, CString& rows);
    // The form an item opens, into the run targets, and the Enter-key binding of its button.
    void NoteFormRunTargetAndEnterKey(const CGenMatterRecord& item, std::vector<long>& runTargets);
    // One control function row per item of the form whose object has a data type; onRow is told
    // each item with its used-by text as the row holds it. The web form trims that text.
    void AddFormControlFunctionRows(long formId, const CString& identifier, const CString& classBase,
                                    const CString& stem, CString& rows, BOOL bTrimUsedBy = FALSE,
                                    const std::function<void(const CGenMatterRecord&, const CString&)>& onRow = {});
    // The form's items with a reset value, in FORM_SUBMATTER order, then in the order in which
    // no entry reads a later one. An entry reads another through ":" and its id; bBareIdsRead
    // counts an id that stands alone too. A circle is reported and left in its order.
    void ReadFormResetEntries(long formId, std::vector<FormResetEntry>& entries);
    void OrderFormResetEntries(long formId, BOOL bBareIdsRead, std::vector<FormResetEntry>& entries);
    // Whether the item's turn has come: an item with a reset value waits until every entry
    // before its own has been written (nextEntry counts them and advances on its turn).
    static BOOL IsFormItemTurn(long itemId, const std::vector<FormResetEntry>& entries, size_t& nextEntry);
    // After a pass that wrote no item: the entries still waiting, reported once in list order.
    void ReportWaitingResetEntries(long formId, const std::vector<FormResetEntry>& entries, size_t nextEntry);
    // The form's items in reset order: walks over them in list order, each written once
    // (writeItem) on its turn, until every reset entry was written; a walk that writes none while
    // entries still wait reports them, and one last walk writes the items left in list order.
    // FALSE when the run was stopped by an item.
    BOOL WalkFormItemsInResetOrder(long formId, const std::vector<FormResetEntry>& entries,
                                   const std::function<void(CGenMatterRecord&)>& writeItem);
    // "," + each target id + "," of the form's Delete buttons, "" without one.
    CString FormDeleteTargetList(long formId) const;
    // A button's row of ClassNames_Of_Button_On_FormDialog; a button without name first takes
    // its object's, in the item record itself.
    void AddFormButtonClassRow(CGenMatterRecord& item, CString& rows);
    // The item's ResetValueAssignment and TakeAValueAssignment rows, with its user-function calls
    // translated into the calculation blocks; calculation gets the value as the rows write it.
    void AddFormResetValueRows(const CGenMatterRecord& item, const CString& controlId, long formId,
                               const std::vector<long>& runTargets, FormResetRows& rows, CString& calculation);
    // Whether a reset value is one statement without a condition: its first ";" (or else "\&")
    // is missing or ends it, and it holds no "if(" nor "if (".
    static BOOL IsSingleResetStatement(const CString& text);
    // The item's ResetValueCalculation_NoListVar row from that value.
    void AddFormResetNoListVarRow(const CGenMatterRecord& item, const CString& calculation, CString& rows);
    // The item's data type record; a type the list lacks is told and logged (nothing when the
    // list is empty; the web form's message names the type alone). nullptr in both cases.
    const CGenMatterRecord* FindItemDataType(const CGenMatterRecord& object, BOOL bNameObject = TRUE);
    // Expands an item's function pattern and appends the result to the function text; a failure
    // is told, logged, kept as a debug file in the output folder and flags the run.
    BOOL ExpandItemFunctionPattern(const CString& patternName, const CString& text, CString* pFunctionText);
    // Keeps a parameter text made for later expansion: the text around its value list (at
    // valuesAt, valuesLength long), the pattern and the item's kind.
    static void HoldItemFunction(const CString& patternName, const CString& text, int valuesAt, int valuesLength,
                                 const CString& itemKind, PendingItemFunction& pending);
    // How an item that opens something reaches its target: the call or class that opens a form,
    // dialog or web form with the include lines of its classes, or the record set and show name
    // of a table (with its reference text); for a dialog, web form or the form's own view the
    // target's return list with current names, when it has one.
    void ResolveFormItemTarget(long formId, const std::vector<long>& tableIds,
                               const std::vector<CString>& tableNames, const CGenMatterRecord& item,
                               CString& includeLines, FormItemTarget& target);
    // The FormButtonSelectRule row of a select-type button that names a target; the select-button
    // texts get its values. setClass changes only when the target object exists.
    void AddFormSelectRuleRow(const CGenMatterRecord& item, CString& setClass, CString& nameId, CString& rule,
                              CString& rows);
    // One ButtonToRunProcessFormDialog row per statement of the item's run text, with the include
    // lines of the classes the statements use.
    // The dialog's rows (bEscapeCalls) write every ";" of a process call's arguments as "\;" too.
    // The web form's rows (bSkipMissingTargets) leave out, with a log line, a statement that opens
    // an object no longer in the model; the other forms write its row with empty names.
    void AddFormRunStatementRows(const CGenMatterRecord& item, CString& includeLines, CString& rows,
                                 BOOL bEscapeCalls = FALSE, BOOL bSkipMissingTargets = FALSE);
    void AddFormRunStatementRow(const CGenMatterRecord& item, CString statement, CString& includeLines,
                                CString& rows, BOOL bEscapeCalls = FALSE, BOOL bSkipMissingTargets = FALSE);
    // The ninth field of a run row: the code that hands the arguments to a called form or dialog,
    // or the argument list of any other call.
    CString FormCallTransferCode(const CString& callName, const CString& idText, const CString& arguments);
    CString FormCallArgumentText(const CString& idText, const CString& arguments);
    // The kind of the form an item opens, from its flags: "Process", "Form On Menu", "Form",
    // "Dialog", "Web Form" or empty.
    static CString FormTargetKind(long flags);
    // The rows of the values that come back from the item's target and of those handed to it,
    // with the record-set classes they concern; sets the two point-to-self marks.
    void AddFormReturnedValueRows(const CGenMatterRecord& item, const FormReturnedValueInputs& in,
                                  FormReturnedValueRows& rows);
    // One show-name, declaration and value-definition row for every member of the form's tables
    // that is no declared item and has a data type.
    void AddFormTableMembersWithoutItems(const std::vector<long>& tableIds, const std::vector<long>& declaredIds,
                                         CString& showNames, CString& declarations, CString& valueDefinitions);
    // The reset order and the main item passes with their per-item steps, and the members of the
    // form's tables without items (forms/formview/MainItemPasses.cpp).
    void OrderFormViewResets(FormViewBody& body);
    void RunFormViewMainItemPasses(FormViewBody& body);
    void AddFormViewTableMembersWithoutItems(FormViewBody& body);
    // One item of a pass: radio group, button class and reset rows, then the object scan with
    // the item's entries and its button step.
    void WriteFormViewItem(FormViewBody& body, CGenMatterRecord& item, BOOL bDialogFlag);
    // A radio button's group picture from its FORM_SUBMATTER row; its number part is checked.
    CString ReadFormViewRadioPicture(long formId, long itemId);
    // The reset rows of an item (the value rows and the NoListVar row).
    void AddFormViewResetRows(FormViewBody& body, const CGenMatterRecord& item);
    // The declaration, show-name and first value fields of an ordinary item (a declared item when
    // bDeclared); FALSE when its data type is missing and nothing was written.
    BOOL AddFormViewItemDeclarations(FormViewBody& body, const CGenMatterRecord& item,
                                     const CGenMatterRecord& object, BOOL bDeclared);
    // Every row of a combo box filled from a database table.
    void AddFormViewDatabaseComboRows(FormViewBody& body, const CGenMatterRecord& item,
                                      const CGenMatterRecord& object);
    // The constant rows of a list item: the names of the model's forms, or the values of its
    // button attribute.
    void AddFormViewConstantRows(FormViewBody& body, const CGenMatterRecord& item, const CGenMatterRecord& object,
                                 const CString& buttonAttribute);
    // Fields 5 to 14 of an item's value row, the last the name its object shows; and its control
    // function row.
    CString FormViewValueRowTail(const CGenMatterRecord& item, const CGenMatterRecord& object,
                                 const CGenMatterRecord& dataType, const CGenMatterRecord* link);
    // The control function row of a value item (form view and web form alike): to the non-edit-box
    // rows for lists, combo boxes and grids, to the edit-box rows for the rest.
    void AddFormControlFunctionRow(long formId, const CString& identifier, const CString& classBase,
                                   const CGenMatterRecord& item, const CGenMatterRecord& object,
                                   const CGenMatterRecord* link, CString& editBoxRows, CString& nonEditBoxRows);
    // A list filled with the names of the model's forms: its constants row and one name row per
    // form that has items and an object, each form once.
    void AddFormNameListRows(const CGenMatterRecord& item, const CGenMatterRecord& object, CString& constants,
                             CString& constantNames);
    // The list sources and the item value rows of an ordinary item, and the button and
    // target-form step with the item's returned values and class parameters.
    void AddFormViewListSources(FormViewBody& body, const CGenMatterRecord& item, const CGenMatterRecord& object);
    void AddFormViewItemValueRows(FormViewBody& body, const CGenMatterRecord& item, const CGenMatterRecord& object);
    void RunFormViewButtonStep(FormViewBody& body, CGenMatterRecord& item);
    // The item's function text from its class parameters, into the button function block or, for
    // an input item that opens a form, the text-box change block.
    void AddFormViewItemFunction(FormViewBody& body, const CGenMatterRecord& item, const CGenMatterRecord& object,
                                 const FormItemTarget& target, const FormReturnedValueRows& rows);
    // The parameter texts and the writing of the files (forms/formview/FormViewBody.cpp,
    // forms/formview/ViewTexts.cpp).
    CString FormViewDocumentHeaderText(const FormViewBody& body) const;
    CString FormViewDocumentSourceText(const FormViewBody& body) const;
    CString FormViewHeaderText(const FormViewBody& body) const;
    CString FormViewResetBodyText(FormViewBody& body);
    CString FormViewSourceText(FormViewBody& body);
    // One file of the form view from its pattern; FALSE after a failure (logged, flagged).
    BOOL WriteFormViewFile(const FormViewBody& body, LPCTSTR patternName, LPCTSTR suffix, const CString& text);
    // The reset function's text from its pattern; empty when the expansion fails.
    CString ExpandFormViewResetBody(const CString& text);
    // The Form_And_Transfer and FORM_SUBMATTER reads of the view source's settings.
    void ReadFormViewSourceSettings(FormViewBody& body);
    // Tests run the body's steps one by one over a working state of their own.
    friend class FormViewBodyTest;
    friend class FormViewPassesTest;

public:
    // ---- The class of a dialog form (forms/dialog/) ----
    // The working state of one GenerateDialogFormBody call: its inputs, blocks and tables. It is
    // made at the start of the call and released on every return.
    struct DialogFormBody;
    // How one button reaches its target: class, record set, display name, check text and the
    // target's return variables.
    struct DialogButtonTarget;

private:
    // The whole dialog class: set-up, item passes, the three texts and their expansions; 1 when
    // both files were written (forms/dialog/DialogFormBody.cpp).
    long WriteDialogFormBody(DialogFormBody& body);
    // The set-up: the return variables, the command-map headings, the grid-table rows and the
    // control-box rows.
    void SetUpDialogFormBody(DialogFormBody& body);
    // The first item pass: includes, groups, command-map rows and picture buttons, then the
    // directory trees and the list locations (forms/dialog/DialogFirstItemPass.cpp).
    void RunDialogFirstItemPass(DialogFormBody& body);
    // The includes an item needs in a dialog's or web form's class (the Edit Window's sources set
    // the scroll mark); the web form writer shares them.
    void AddDialogSupportIncludes(CString& scrollMark, CString& includeLines, CString& headerIncludes,
                                  const CGenMatterRecord& item);
    BOOL AddDialogCommandRows(DialogFormBody& body, const CGenMatterRecord& item);
    // The run targets, the Enter key and the login checks; the control function rows
    // (forms/dialog/DialogItemPasses.cpp).
    void RunDialogTargetPass(DialogFormBody& body);
    BOOL AddDialogLoginRows(DialogFormBody& body, const CGenMatterRecord& item);
    void RunDialogControlFunctionPass(DialogFormBody& body);
    // The main item pass: the items in reset order, each with its rows, then the table members
    // without items (forms/dialog/DialogMainPass.cpp, forms/dialog/DialogDataRows.cpp).
    void RunDialogMainItemPass(DialogFormBody& body);
    void OrderDialogItems(DialogFormBody& body);
    void WriteDialogItem(DialogFormBody& body, CGenMatterRecord& item);
    // A radio button's group text: the Form_Picture of its row.
    CString ReadDialogRadioGroup(long formId, long itemId);
    void ResolveDialogButtonTarget(DialogFormBody& body, const CGenMatterRecord& item, DialogButtonTarget& target);
    void AddDialogResetValueRows(DialogFormBody& body, const CGenMatterRecord& item);
    void AddDialogResetCalculationRows(DialogFormBody& body, const CGenMatterRecord& item, const CString& calculation);
    // The data type of an item's object; a type the model lacks is told and logged, nullptr.
    const CGenMatterRecord* FindDialogItemDataType(const CGenMatterRecord& object);
    void AddDialogDataItemRows(DialogFormBody& body, const CGenMatterRecord& item, const CGenMatterRecord& object);
    void AddDialogListFillingRows(DialogFormBody& body, const CGenMatterRecord& item, const CGenMatterRecord& object);
    void AddDialogButtonRunRows(DialogFormBody& body, const CGenMatterRecord& item);
    void AddDialogItemFunction(DialogFormBody& body, const CGenMatterRecord& item, const CGenMatterRecord& object,
                               const DialogButtonTarget& target);
    void AddDialogNonFormTableMembers(DialogFormBody& body);
    // The three parameter texts and the settings the source reads from the model.
    CString DialogHeaderText(const DialogFormBody& body) const;
    CString DialogResetBodyText(const DialogFormBody& body);
    CString DialogSourceText(const DialogFormBody& body, const CString& resetBody) const;
    void ReadDialogSourceSettings(DialogFormBody& body);
    // One expansion of a dialog pattern; a failure is logged with the engine's reasons.
    BOOL ExpandDialogPattern(const CString& patternName, const CString& text, const CString& outputPath,
                             CString* pResult);
    friend class DialogFormBodyTest;

public:
    // ---- The files of a web form (generator/web/) ----
    // The working state of one GenerateWebFormBody call; made at its start, dropped on every
    // return.
    struct WebFormBody;
    BOOL AddWebFormAppInclude(CString templateId, long formId, CString baseName);
    BOOL AddWebFormMenuCommand(long formId, CString commandName, CString className, CString templateId,
                               CString documentClass, CString formName, CString showName, CString commandId,
                               long width, long height, int onMenu, long processOpenId);
    BOOL BuildControlMemberDeclarations(long formId, int tableCount, long* tableIds, CString* block,
                                        CString* includeText);
    // The header and source of a web form from three parameter texts; 1 when both were written.
    long GenerateWebFormBody(CString stem, CString identifier, CString classBase, CString dialogId, CString controlId,
                             CString name, CString showName, long formId, long initialClean, CString baseName,
                             long* tableIds, long tableCount, CString* tableNames, CString keyControlBlock,
                             CString autoKeyBlock, CString filterBlock, CString extensionPageBlock,
                             CString setListBlock, CString finalValueBlock, CString presetValueBlock,
                             CString joinedText, CString parentListBlock, CString includeText,
                             CString headerIncludeBlock, CString classNamesBlock, long waitingFormId);
    // The function of one button or list item of a web form, expanded from the pattern of its
    // kind and appended to *pFunctionText; 1 when the expansion succeeded
    // (generator/web/WebFormButtonFunction.cpp).
    long GenerateWebFormButtonFunction(
        long formId, CString formNameId, CString formClass, long itemId, long groupId, CString itemName,
        CString itemKind, CString runKind, CString runTarget, CString runTargetShowName, CString processValue,
        CString processClass, CString priorityUserNos, CString deleteButtonTables, CString acceptClassRows,
        CString acceptRows, CString passClassRows, CString passRows, CString filterRule, CString* pFunctionText,
        CString formControlId, CString onCommandBlock, CString onCommand222Block, CString onCommandGridBlock,
        CString gridTableBlock, CString keyControlBlock, CString autoKeyBlock, CString filterBlock,
        CString extensionPageBlock, CString setListBlock, CString controlFunctionBlock, CString usedByBlock,
        CString runStatementBlock, int listItem, CString selectSetName, CString selectNameId, CString selectRule,
        CString createSetName, CString hasScrollDialog, CString transferTargetBlock, CString messagePageBlock,
        int selectedSubmitForm, CString* pIncludeText, CString itemValueBlock,
        PendingItemFunction* pPending = nullptr);
    // The pattern of a web form item's function, below "\WebForm\GeneralForm_Button\", by its kind.
    static CString WebFormButtonPatternName(const CString& itemKind, int listItem, int webServerMode,
                                            const CString& formClass, const CString& runTarget);
    // The host name of this machine: the generated web application's home address.
    CString m_strWebHomeAddress;
    // The user-name and user-id fields among the form's data items (ids -1 when none).
    void FindUserFields(long formId, CString& userName, long& userNameId, CString& userNameType, CString& userId,
                        long& userIdId, CString& userIdType);

private:
    long WriteWebFormBody(WebFormBody& body);
    // The submit processes of the form (FALSE after a submit error, which ends the form), then
    // the web pages and the transfer rows of its buttons.
    BOOL AddWebFormSubmitRows(WebFormBody& body);
    void AddWebFormPageRows(WebFormBody& body);
    // The grid, control member and point-to-self set-up, then the first item pass.
    void SetUpWebFormBody(WebFormBody& body);
    void RunWebFormFirstItemPass(WebFormBody& body);
    BOOL AddWebFormCommandRows(WebFormBody& body, const CGenMatterRecord& item);
    void AddWebFormTreeRows(WebFormBody& body, const CGenMatterRecord& item);
    // The run targets, the Enter key and the same-data rows; the control function rows with the
    // button user checks.
    void RunWebFormTargetPass(WebFormBody& body);
    void RunWebFormControlFunctionPass(WebFormBody& body);
    void AddWebFormButtonUserRow(WebFormBody& body, const CGenMatterRecord& item);
    // The value, list, reset and button rows of the form's items, then the members of the form's
    // tables that no item shows (generator/web/WebFormItemRows.cpp).
    void BuildWebFormItemRows(WebFormBody& body);
    void OrderWebFormResets(WebFormBody& body);
    void WriteWebFormItem(WebFormBody& body, CGenMatterRecord& item);
    void AddWebFormValueRows(WebFormBody& body, const CGenMatterRecord& item, const CGenMatterRecord& object);
    void AddWebFormListRows(WebFormBody& body, const CGenMatterRecord& item, const CGenMatterRecord& object);
    void RunWebFormButtonStep(WebFormBody& body, CGenMatterRecord& item, const CGenMatterRecord& object,
                              BOOL bListItem);
    // An id text of a tree level or a rule entry; one that is no number is told (naming the
    // item), logged and flags the run, and gives -1.
    long WebFormIdOf(const CString& idText, const CGenMatterRecord& item, BOOL bTree);
    CString WebFormHeaderText(const WebFormBody& body) const;
    CString WebFormResetBodyText(WebFormBody& body);
    CString WebFormSourceText(const WebFormBody& body, const CString& resetBody) const;
    CString WebFormSummaryText(const WebFormBody& body) const;
    CString WebServerLines(BOOL bDirectories) const;
    void ReadWebFormTargetPage(WebFormBody& body);
    BOOL ExpandWebFormPattern(const CString& patternName, const CString& text, const CString& outputPath,
                              CString* pResult);
    friend class WebFormBodyTest;
};
