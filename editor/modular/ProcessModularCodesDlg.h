#pragma once
// CProcessModularCodesDlg: the dialog in which the technical design of one process is
// written: the library function the process calls, its parameters and the datum given to each in
// this workflow step, include lines, net host, return type, program codes, the modular
// description, the conditions of the step with their states, and the technical description.
//
// The process forms fill the public members, run the dialog and on IDOK take the members back.
// While it runs the lists are the working copies of the member texts: the include lines (788,
// joined with ";"), the parameter types (768, the function call "(" + types joined with "," +
// ")"), the data of the parameters (769, row i for parameter i, joined with ";"), the conditions
// (956) and their states (957); OK turns them back into the members. The layout shows, hides and
// disables controls by the category and the situation of the process (ApplyCategoryLayout).

#include "dialogs/ScrollingDlg.h"
#include "platform/core/ObList.h"
#include "platform/gdi/GdiObject.h"

class CListBox;

// The number of controls switched by the layout masks.
#define MODULAR_LAYOUT_CONTROL_COUNT 35

// Files of CProcessModularCodesDlg:
//   editor/modular/AssignData.cpp
//   editor/modular/CategoryLayout.cpp
//   editor/modular/LibraryFiles.cpp
//   editor/modular/LibrarySearch.cpp
//   editor/modular/ParameterHandlers.cpp
//   editor/modular/ParameterMatching.cpp
//   editor/modular/ProcessModularCodesDlg.cpp
class CProcessModularCodesDlg : public CScrollingDlg
{
public:
    // The template comes from the dialog-template table (220, or 10220 when a caller wrote it).
    explicit CProcessModularCodesDlg(CWnd* pParent = nullptr);
    ~CProcessModularCodesDlg() override;

    CString m_strNetHost;
    CString m_strIncludeFiles;
    CString m_strFunctionCall;
    CString m_strParameterData;
    CString m_strProgramCodes;
    CString m_strCategory;
    CString m_strModularDescription;
    CString m_strReturnType = "bool";
    CString m_strTechnicalDescription;
    CBrush m_brushBackground;
    CString m_strUsedVariables;
    CString m_strResultVariables;
    CString m_strCheckingVariables;
    CString m_strConditions;
    CString m_strConditionStates;
    long m_nProcessId = -1;
    CString m_strProcessName;
    CString m_strProcessDescription;
    long m_nStepTag = -1;
    long m_nWorkflowProcessId = -1;
    CString m_strModularFileName;
    BOOL m_bModified = FALSE;
    BOOL m_bStepOfOtherClass = FALSE;
    CString m_strCaption;
    // Entries offered in the choosers of the handlers; the dialog owns them.
    CObList* m_pChoiceList;
    // The controls of the layout masks, in mask order (775 twice; 780 and 781 are not in the
    // template and are skipped).
    int m_nLayoutControlIds[MODULAR_LAYOUT_CONTROL_COUNT];
    HICON m_hIcon = nullptr;

    // Shows, hides, enables and disables the controls for the category and situation of the
    // process, captions the program-codes label and derives the state of each condition.
    void ApplyCategoryLayout();
    // Numbers the parameters 1 to N in list 845 when the model names its parameters (a
    // "Process Parameter Name" row); without one the list keeps its rows.
    void RefreshParameterNumbers();
    // Fits a datum "(type) name" to the parameter type by the model's type match rules (relation
    // ">": the datum's class converts into the parameter's; "<": the other way). TRUE with the
    // datum written for the parameter ("(P) " + prefix + name + postfix); FALSE, result untouched,
    // when no rule fits.
    BOOL MatchDataToParameterType(CString P, CString relation, CString datum, CString& result);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnDeleteIncludeFile();
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    // The change handler of the edits that only display their member (300, 301, 756, 800).
    void OnRefreshControls();
    void DoNothing();
    // The two condition lists keep the same row selected.
    void OnSelchangeConditions();
    void OnSelchangeConditionStates();

    // The handlers of the parameters, data, codes and library buttons.
    void OnAssignData();
    void OnSearchModularCodes();
    void OnAutoCollectModularCodes();
    void OnAddIncludeFile();
    void OnChooseNetHost();
    void OnCompileTesting();
    void OnCreateModular();
    void OnAddSoftwareProduct();
    void OnInsertParameter();
    void OnDeleteParameter();
    void OnAddData();
    void OnDeleteData();
    void OnAddCondition();
    void OnDeleteCondition();
    void OnGetState();
    void OnEditProgramCodes();
    void OnHelp();
    void OnDesignNewModular();
    void OnSelchangeParameterTypes();
    void OnSelchangeParameterData();
    void OnSelchangeParameterNumbers();
    void OnDblclkParameterType();
    void OnDblclkParameterData();
    void OnChangeFunctionOrNetHost();
    void OnChangeModularDescription();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    // The datum of an object chosen from the object tree for the parameter type P: its name and
    // id, in parentheses behind its class when P asks for the class without the object's pointer
    // mark. FALSE after a message when the object does not fit. The object's private type and
    // storage come back for the storage check.
    BOOL MakeObjectDatum(const CString& P, long nMatterId, const CString& name, const CString& prefixSymbol,
                         CString& datum, CString& privateType, CString& storage);
    // The datum of a chooser entry "(type)  name" for the parameter type P: the entry itself, a
    // conversion call between basic types, or the entry matched to P's class. FALSE after a
    // message when the classes do not match.
    BOOL MakeEntryDatum(const CString& P, const CString& entry, CString& datum);
    // Reads the sheet and, when its return type is the one required, takes its fields into the
    // members (the parameter types bare, without parentheses). FALSE, after the reader's or the
    // return type's message, when nothing was taken.
    BOOL ReadChosenSheet(CString path);
    // After a sheet was taken: the parameter types and include lines into their lists, the data
    // list emptied, the members into the controls, the numbers and the layout renewed.
    void ShowTakenSheet(const CString& parameterTypes);
    // The parameter data of the other workflow steps of the process no longer fit the
    // parameter list: they are emptied, in one transaction.
    void ClearOtherStepsParameterValues();
    // The rows of a list joined by the separator.
    CString ListText(int nID, LPCTSTR separator) const;

    CListBox* List(int nID) const;
    // The state of each condition from the step's outgoing workflow links: one link to a state
    // gives every condition that state; no link clears them; otherwise they stay. List 957 then
    // shows them, padded to the number of conditions, with the last row selected.
    void DeriveConditionStates();

    DECLARE_MESSAGE_MAP()
};
