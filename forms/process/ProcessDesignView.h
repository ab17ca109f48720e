#pragma once
// The Process Design Form: the form view of the Designing phase on which one process is defined
// for one workflow step of it (the WORKFLOW_PROCESS row whose Tag the process object carries):
// names and category, class and actors, planning, the comment diary and, laid out by category,
// the technical parts. It loads when it is first activated, stores when it is deactivated and on
// OK, and keeps program codes and the diary longer than 1000 characters in side files under the
// project's "ProcessCode_Comment_Book" folder. The document owns the process object; the form
// only points to it.

#include "common/DialogControls.h"
#include "dialogs/OrvoFormView.h"
#include "editor/Colorizer.h"
#include "forms/process/ProcessFormRole.h"
#include "model/ModelItem.h"
#include "platform/core/ObList.h"
#include "platform/gdi/GdiObject.h"

class CColorEditWnd;
class CListBox;
class CComboBox;
class CProcessObject;

// One non-constant variable definition of the process (a PROCESS_VARIABLE_DEFINITION row).
class CProcessVariableObject : public CModelLink
{
public:
    CProcessVariableObject() = default;
    ~CProcessVariableObject() override;

    long m_nRowTag = -1;
    long m_nSecondID = -1;
    CString m_strClassName;
    long m_nClassObjectID = 0;
    CString m_strVariableName;
    CString m_strFurtherText1;
    CString m_strFurtherText2;
    CString m_strProgrammingName;
    CString m_strSourceFile;
    CString m_strNetHost;
    CString m_strDefinitionCondition;
    CString m_strInitialValue;
    long m_nProcessID = 0;
    BOOL m_bIsLocal = FALSE;
    BOOL m_bIsConstant = FALSE;
};

// The kinds of long texts: the diary goes to "Design_Comments", every other kind to
// "Process_Codes".
#define LONG_TEXT_COMMENT "Comment"
#define LONG_TEXT_PROCESS "Process"
// A stored long text that lives in a side file begins with this, followed by the file's path.
#define LONG_TEXT_REFERENCE "////see context in "
// Texts longer than this many bytes go to a side file.
#define LONG_TEXT_LIMIT 1000

// The side file of a long text: <model folder>\<project>\ProcessCode_Comment_Book\<kind folder>
// \<name>_<id>, where characters that file names cannot hold become "_" and a name too long for a
// file name is cut to fit. With bFolderOnly the kind folder alone. The one place both the writer
// and the reader take the path from.
CString LongTextPath(const CString& name, long id, const CString& kind, BOOL bFolderOnly = FALSE);
// The number of characters (not bytes) of a UTF-8 text.
int CharacterCount(const CString& text);
// Splits a month/day/year text: with two "/" month, day and year; with one, month, oneSlashDay
// and the rest as year; with none, noSlashDayMonth as day and month and noSlashYear as year (the
// whole text when noSlashYear is empty).
void SplitCompletedDate(const CString& date, CString& month, CString& day, CString& year, const CString& oneSlashDay,
                        const CString& noSlashDayMonth, const CString& noSlashYear);
// The function call with the called name replaced by the programming name: the text from the
// first "(" on stays, and so does a "variable =" in front of the called name. A call without "("
// comes back unchanged.
CString CallWithName(const CString& call, const CString& programmingName);
// TRUE when the ";"-separated parameter data text holds a datum for each of n parameters: at
// least n - 1 separators and a non-blank text after the (n - 1)-th.
BOOL IsParameterDataComplete(const CString& text, int n);

// Files of CProcessDesignView:
//   forms/process/ProcessDesignView.cpp
//   forms/process/ProcessFormHandlers.cpp
//   forms/process/ProcessFormModular.cpp
//   forms/process/ProcessFormOk.cpp
//   forms/process/ProcessFormStore.cpp
//   forms/process/ProcessFormVariables.cpp
class CProcessDesignView : public COrvoFormView
{
    DECLARE_DYNCREATE(CProcessDesignView)

public:
    CProcessDesignView();
    ~CProcessDesignView() override;

    // The role the form plays: what opens it and where its behaviour differs.
    const CProcessFormRole& Role() const { return m_role; }

    void OnInitialUpdate() override;
    void LoadFromModel() override;
    BOOL SaveToModel() override;
    void MarkModified() override;
    BOOL CanCloseForm() override;

    // TRUE: the controls into the members (a native category display back to the English name);
    // FALSE: the members into the controls, the category in its native display in native mode.
    void UpdateFormData(BOOL bSaveAndValidate);
    void ApplyCategoryLayout();
    CString ReadLongText(long nProcessID, CString name, CString storedValue, CString reference, CString kind);
    // The value to store for a long text in strStoredValue, with the side file in step: written
    // (to a temporary file renamed over it) for a long text. FALSE after a message naming the path
    // and the reason when the folder cannot be made or the file not written; the older side file
    // then stays as it was. A short text's old side file is left for RemoveStaleLongText.
    BOOL WriteLongText(CString text, CString& strStoredValue, CString kind);
    CString GetCommandCategorySuffix(CString name);

    void OpenOrChooseClass(int index);
    void ChooseClassUnderParent();
    void OpenOrChooseActor(int index);
    // The OK command; FALSE when it stopped and the form stays open.
    BOOL RunOk(BOOL bFromClosing);

    // Whether the process of the step may use the object directly. An object outside the
    // process's own tree must be shared by its storage word (and "public" where the owner's tree or
    // another object holds it); with mayChange the user is offered to change the object's row,
    // otherwise told to ask the technical team lead. FALSE after a refusal message.
    BOOL CheckObjectCallable(BOOL mayChange, long stepTag, long processId, long workflowProcessId, long objectId,
                             CString privateType, CString storage);
    // Searches the modular library for the technical description and links the chosen sheet.
    void AutoChooseModular(CString parameterTypes, CString* pTypes, int nTypes);
    // Reads a linked sheet into the form: parameter data and variables, call, codes and the rest.
    void ReadLinkedModular(CString path, CString parameterTypes, CString* pTypes, int nTypes);
    // The variables a chosen module's parameters may take: the step's or the process's, by role.
    void CollectUsableVariables(CObList* pVariables, const CString& parameterTypes, CString* pTypes, int nTypes);

    CString m_strLoadedName;
    CString m_strName;
    CString m_strOldName;
    CString m_strProgrammingName;
    CString m_strCategory;
    CString m_strDescription;
    CString m_strAutoModularParameters;
    CString m_strStatementsAfter;
    CString m_strStatementsBefore;
    CString m_strGlobalStateChecking;
    CString m_strTechnicalDescription;
    CString m_strProgramCodes;
    CString m_strLinkedModularDescription;
    CString m_strCompletedDate;
    CString m_strFunctionCall;
    // The process's function call as the form opened (kept by the roles that keep it).
    CString m_strInitialFunctionCall;
    CString m_strParameterDataText;
    CString m_strSendVariablesText;
    CString m_strRetrieveVariablesText;
    CString m_strCheckingVariablesText;
    CString m_strReturnedType;
    CString m_strIncludeFiles;
    CString m_strNetHost;
    CString m_strWorkflow;
    CString m_strResetTestingData;
    CString m_strProcessIs;
    CString m_strReturningVariable;
    BOOL m_bSelectModelChecking = FALSE;
    BOOL m_bConcurrent = FALSE;
    CString m_strNativeName;
    CString m_strDay;
    CString m_strMonth;
    CString m_strYear;
    double m_dRequiredDays = 0.0;
    long m_nPlannedDays = 0;
    double m_dBudget = 0.0;
    CString m_strStaffEquipment;
    long m_nDailyStaff = 0;
    CString m_strComments;
    CString m_strReturnSuccess;
    CString m_strReturnError;
    CString m_strEndConditionsText;
    CString m_strExitStateLinksText;
    long m_nWorkflowProcessId = 0;
    long m_nClassMatterId = -1;
    // Set while Change chooses a class: the choice replaces every class row of the process.
    BOOL m_bReplacingClass = FALSE;
    // The process of the document; the document owns it.
    CProcessObject* m_pProcess = nullptr;
    // The link of a class listed from an enclosing process (the process has none of its own).
    CMatterLink* m_pInheritedClassLink = nullptr;
    int m_nLayoutControlIds[1000] = {};
    CBrush m_brushBackground;
    CWnd* m_pParentFrame = nullptr;
    CString m_strModularFileName;
    BOOL m_bNoSubProcesses = FALSE;
    BOOL m_bStringTableModular = FALSE;
    BOOL m_bDescriptionShown = FALSE;
    CObList* m_pWorkflowList = nullptr;
    CObList* m_pVariableList = nullptr;
    CColorEditWnd* m_pCommentEditor = nullptr;
    CGrammarColorizer m_grammarColorizer;
    BOOL m_bModified = FALSE;

protected:
    // The form in another role: its template, menu and reduce command, and the behaviours the
    // role sets.
    explicit CProcessDesignView(const CProcessFormRole& role);

    void DoDataExchange(CDataExchange* pDX) override;

    // ---- Lifecycle, layout and shared handlers ----
    void OnDestroy();
    void OnChangeDisplayOnlyField();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnReduceWindow();
    // The Window menu's reduce commands of the roles: only the form's own one acts.
    void OnReduceWindowCommand(UINT nID);
    // Posted by the initial update when the process has no row any more: says so and closes.
    LRESULT OnProcessRowMissing(WPARAM, LPARAM);
    void OnOkForm();
    void OnCancelForm();
    void OnSelchangeParameterNames();
    void OnSelchangeParameterValues();
    void ShowLinkedModularButtonOnFocus();
    void ShowLinkedModularButtonOnDropdown();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void DoNothing() {}

    // ---- Classes and actors ----
    void OnAddClass();
    void OnDeleteClass();
    void OnChangeClass();
    void OnDblclkClassList();
    void OnAddActor();
    void OnDeleteActor();
    void OnDblclkActorList();

    // ---- Category, names and workflow ----
    void OnSelchangeCategory();
    void OnChangeEnglishName();
    void OnChangeNativeName();
    void OnChangeProgrammingName();
    void OnSelchangeWorkflow();
    void OnSelchangeProcessIs();
    void OnParallelProcess();
    void OnSetfocusDescription();

    // ---- Planning and the comment diary ----
    void OnSelchangeDay();
    void OnSelchangeMonth();
    void OnSelchangeYear();
    void OnChangeCompletedDate();
    void OnChangePlannedDays();
    void OnChangeBudget();
    void OnSelchangeStaffEquipment();
    void OnAppendComment();
    void OnRespondComment();
    void OnEditTechnicalDescription();

    // ---- The technical handlers of the form (variables, modulars, statements, model checking) ----
    void OnAddSendVariable();
    void OnDeleteSendVariable();
    void OnAddRetrieveVariable();
    void OnDeleteRetrieveVariable();
    void OnAddCheckingVariable();
    void OnDeleteCheckingVariable();
    void OnChangeStatementText();
    void OnChangeGlobalStateChecking();
    void OnSetStatementsBefore();
    void OnSetStatementsAfter();
    void OnSelchangeParameters();
    void OnSetfocusParameterData();
    void OnSelchangeParameterData();
    void OnGoToModularLibrary();
    void OnSetGlobalStateChecking();
    void OnSelectModelChecking();
    void OnSetReturnedType();
    void OnCancelReturnedType();
    void OnAddEndCase();
    void OnCancelEndCase();
    void OnGetExitState();
    void OnEditDescription();
    void OnChangeResetTestingData();
    void OnDeleteLinkedModular();
    void OnDblclkParameterData();

    // The three variable lists of a step: 0 send-value (377), 1 retrieve-value (414), 2 checking
    // (416).
    void AddStepVariable(int kind);
    void DeleteStepVariable(int kind);
    // Edits a text member with the program builder under the section the setting list names;
    // TRUE when the builder gave a text back.
    BOOL RunStatementBuilder(CString& text, const char* sectionList);
    // The category combo offers what the process's category and code allow.
    void FillCategoryCombo();
    // Starts the process's definition over: the function without parameters, no codes, include
    // lines, net host or linked description, and no data in any step of the process.
    void ClearProcessDefinition();
    // The message caption step of a string-table modular's description.
    void ApplyMessageCaptions();
    // The description analysis: the types of the function the description asks for.
    void AnalyseDescription(const CString& text, CString& parameterTypes, CString* pTypes, int& nTypes,
                            CString& quoted);

    CListBox* List(int nID) { return DlgListBox(this, nID); }
    CComboBox* Combo(int nID) { return DlgComboBox(this, nID); }
    void ShowControl(int nID, BOOL bShow) { ShowDlgControl(this, nID, bShow); }
    void EnableControl(int nID, BOOL bEnable) { EnableDlgControl(this, nID, bEnable); }
    // Shows a string resource in English or native wording (id + 10000) by the language mode.
    void ShowString(UINT nID, BOOL bNativeTwin = TRUE);
    // The working phase lacks every bit of the mask: the members go back into the controls and
    // the string is shown; TRUE when the phase has one of the bits.
    BOOL RequirePhase(int mask, UINT nRefusal);
    // The completed date from the three combos after a day, month or year choice.
    void ComposeCompletedDate();
    // The workflow entries of the process as steps (Part of the load).
    void LoadWorkflowEntries();
    void FillClassList();
    void FillParameterRows();
    void FillExitStateLinks();
    // Deletes the side file of a long text that is now stored in the row itself.
    void RemoveStaleLongText(const CString& kind);
    // The category with the native display turned back into the English name.
    static CString EnglishCategory(const CString& text);
    // Puts the members into the controls; the change notifications this sends are not typing.
    void PutMembers();
    int m_nPuttingMembers = 0;
    // Set while OK runs for a closing frame: the frame closes by itself afterwards.
    BOOL m_bOkFromClosing = FALSE;
    // Set while a date choice writes the members: the completed date's change handler then acts.
    BOOL m_bDateChanging = FALSE;
    const CProcessFormRole& m_role;

    DECLARE_MESSAGE_MAP()
};

// A line of the form's class list: the class's shown name and id, then its name and id in
// parentheses.
CString ProcessClassRowText(const CString& showName, const CString& name, long id);
