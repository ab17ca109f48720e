#pragma once
// CDataAssignmentDoc and CDataAssignmentView: the form on which one data-assignment step of a
// workflow is defined. The step's variables are its PROCESS_SUBMATTER rows, which the form reads
// and writes at once; the document holds the step's end conditions and the exit state of each,
// from its WORKFLOW_PROCESS row.
//
// The five rows of the form and their list index (m_nActiveList and the handlers use the index):
//   (1) objects preset before loading          lists 3108 / 3111   index 1
//   (2) searched fields of the first table 'P'  lists 3107 / 3110   index 0
//   (3) loaded fields of the second table 'Q'   lists 3109 / 3112   index 2
//   (4) objects reset after loading             lists 23248 / 23249 index 3
//   (5) reset fields of 'P'                     lists 23254 / 23255 index 4
// A variable is shown as its label: the object's name, ":" and its id.

#include "dialogs/OrvoFormView.h"
#include "platform/gdi/GdiObject.h"

class CListBox;
class CMatterObject;
class CProcessObject;

// The form's controls.
#define IDC_DA_FIRST_FIELDS 3107
#define IDC_DA_PRESET_OBJECTS 3108
#define IDC_DA_SECOND_FIELDS 3109
#define IDC_DA_FIRST_VALUES 3110
#define IDC_DA_PRESET_VALUES 3111
#define IDC_DA_SECOND_VALUES 3112
#define IDC_DA_VALUE_HEADING 23118
#define IDC_DA_OK 23119
#define IDC_DA_CANCEL 23120
#define IDC_DA_SHIFT_TO_INITIAL 23121
#define IDC_DA_SHIFT_TO_ASSIGNMENT 23122
#define IDC_DA_ADD_VARIABLE 23123
#define IDC_DA_DELETE_VARIABLE 23124
#define IDC_DA_SEARCH_VALUE 23125
#define IDC_DA_CHANGE_ASSIGNMENT 23126
#define IDC_DA_END_CONDITIONS 23237
#define IDC_DA_EXIT_STATES 23238
#define IDC_DA_INSERT_CONDITION 23242
#define IDC_DA_DELETE_CONDITION 23243
#define IDC_DA_SET_EXIT_STATE 23244
#define IDC_DA_CHANGE_CONDITION 23245
#define IDC_DA_RESET_OBJECTS 23248
#define IDC_DA_RESET_VALUES 23249
#define IDC_DA_FIRST_RESETS 23254
#define IDC_DA_FIRST_RESET_VALUES 23255

class CDataAssignmentDoc : public CDocument
{
    DECLARE_DYNCREATE(CDataAssignmentDoc)

public:
    CDataAssignmentDoc() = default;
    ~CDataAssignmentDoc() override;
    BOOL OnNewDocument() override;

    // Reads the step's row: 3 when it was looked up, 0 when the process has neither a step tag
    // nor a parent process. The process's step tag becomes the row's Tag.
    int LoadFromDatabase();
    // Writes the end conditions into every row of the process and the exit states into the
    // opened box's row, in one transaction, when they were changed; returns 1.
    int SaveToDatabase();

    BOOL m_bEndConditionsChanged = FALSE;
    // The object that owns the process and the process; both owned.
    CMatterObject* m_pOwnerObject = nullptr;
    CProcessObject* m_pProcess = nullptr;
    CString m_strEndConditions;   // condition expressions joined by ";"
    CString m_strLinkToEndStates; // per condition: "state:tag" or empty, joined by ";"
};

// Files of CDataAssignmentView:
//   workflow/DataAssignmentValues.cpp
//   workflow/DataAssignmentView.cpp
class CDataAssignmentView : public COrvoFormView
{
    DECLARE_DYNCREATE(CDataAssignmentView)

public:
    CDataAssignmentView();
    ~CDataAssignmentView() override;

    CDataAssignmentDoc* GetDocument() const;

    void OnInitialUpdate() override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    // The form writes at once; the commit before commands finds nothing to store.
    void LoadFromModel() override {}
    BOOL SaveToModel() override { return FALSE; }
    void MarkModified() override {}

    void ShowLists();
    // Builds the step's declaration text from the lists, stores it in every row of the process
    // and returns it in text.
    CString UpdateStepParameterTexts(CString& text, long nProcessId);
    long ChooseValueObject(int nKind);
    void BuildSearchCondition();

    // ---- Handlers ----
    void OnButtonOK();
    void OnButtonCancel();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnSelchangeFirstTableFields();
    void OnSelchangeFirstTableValues();
    void OnSelchangePresetObjects();
    void OnSelchangePresetValues();
    void OnSelchangeSecondTableFields();
    void OnSelchangeSecondTableValues();
    void OnSelchangeResetObjects();
    void OnSelchangeResetValues();
    void OnSelchangeFirstTableResets();
    void OnSelchangeFirstTableResetValues();
    void OnSetfocusVariableList(UINT nID);
    void OnShiftToInitialValues();
    void OnShiftToAssignments();
    void OnAddVariable();
    void OnDeleteVariable();
    void EditFirstTableValue();
    void EditPresetValue();
    void EditSecondTableValue();
    void EditResetValue();
    void EditFirstTableResetValue();
    void OnAddDeleteSearchValue();
    void OnChangeAssignment();
    void OnSelchangeEndConditions();
    void OnSelchangeExitStates();
    void OnInsertEndCondition();
    void OnChangeEndCondition();
    void OnDeleteEndCondition();
    void OnSetExitState();

    // ---- Members ----
    CString m_strVariables[5];
    CString m_strInitialValues[5];
    CString m_strFinalValues[5];
    long m_nProcessId = -1;
    CString m_strProcessName;
    CString* m_pActiveVariables = nullptr;
    CString m_strFirstTableLabel;
    CString m_strSecondTableLabel;
    int m_nActiveList = -1;
    int m_nSelectedIndex = -1;
    long m_nSelectedObjectId = -1;
    CString m_strSelectedValue;
    BOOL m_bInitialValueMode = TRUE;
    CBrush m_brush;

protected:
    CListBox* List(UINT nID) const;
    // The selection handlers' shared steps for the pair of a list index.
    void SelectInPair(int nIndex, UINT nClicked, BOOL bReadValue, BOOL bSetCaption);
    // The value editing of a pair: its value list, kind (0 none) and refusal (empty: no check).
    enum ValueColumn { NoColumn, EqualToColumn, PresetColumn };
    void EditValue(int nIndex, int nKind, LPCTSTR refusal, ValueColumn column);
    // The value editing of the list index, as Add/Delete Search Value and Change Assignment run it.
    void EditActiveValue();
    // The lists' texts into the document, set changed and saved.
    void StoreEndConditions(BOOL bConditions, BOOL bExitStates);

    DECLARE_MESSAGE_MAP()
};

// The variable list and value list of each list index.
UINT DataAssignmentVariableList(int nIndex);
UINT DataAssignmentValueList(int nIndex);

// The search condition piece of generated code for a field of the class searched with a value of
// the value class; empty for a pair that has none.
CString SearchConditionText(const CString& fieldLabel, const CString& fieldClass, const CString& valueLabel,
                            const CString& valueClass);
