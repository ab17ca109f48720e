#pragma once
// CStateDefinitionDlg: the dialog in which one state of a workflow diagram is defined, seen
// through the state link that carries it: its names, description and entering condition, which
// end states of the previous process's own workflow lead into it, which begin state of the next
// process's own workflow it enters, and whether the whole project starts at it. The workflow view
// opens it (with the link situation) and writes the results back into its document.

#include "common/DialogControls.h"
#include "platform/core/ObList.h"
#include "platform/gdi/GdiObject.h"
#include "platform/ui/Dialog.h"

// The Workflow_StateShow_Name of the state with the Tag; its Workflow_State_Name goes into name.
// Both are empty when the Tag is 0 or less or no state has it.
CString GetWorkflowStateNames(long nTag, CString& name);
// The Name of the process with the id; empty when no process has it.
CString GetStepProcessName(long nProcessId);

class CListBox;

class CStateDefinitionDlg : public CDialog
{
public:
    // The link situation: 0 both sides can be linked; -1 nothing before; 1 nothing after; -2
    // neither; plus 100 when the previous box has parameter values or is a program command (99 and
    // 98 hide the previous side completely).
    CStateDefinitionDlg(int nLinkSituation, CWnd* pParent = nullptr);
    ~CStateDefinitionDlg() override;

    CString GetStateNames(long nTag, CString& name);
    // The process of the step with the Tag (its Sub_Process_ID), -1 when no step has it.
    static long GetSubProcessIdOfTag(long nTag);

    CString m_strNameAtFocus;
    CString m_strDescription;
    CString m_strCondition;
    CString m_strNextBeginState;
    CString m_strTag;
    CString m_strProgrammingName;
    CString m_strName;
    BOOL m_bStartingState = FALSE;
    CString m_strNativeName;
    CBrush m_brush;
    long m_nProcessId = 0;
    long m_nPreviousProcessTag = 0;
    long m_nNextProcessTag = 0;
    long m_nStateTag = 0;
    long m_nNextBeginStateTag = 0;
    CString m_strNameOnOpen;
    int m_nLinkSituation = 0;
    CObList m_listChosenEndStates{10};            // CModelItem, owned
    CObList* m_pPreviousEndStates = nullptr;      // CModelItem, owned
    BOOL m_bConditionEdited = FALSE;
    BOOL m_bNextHasNoWorkflow = FALSE;
    CString m_strPreviousEndCondition;
    CObList* m_pProcessBoxes = nullptr;           // CWorkflowProcessObject, the document's

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL FillLinkControls();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    void OnOK() override;
    void OnCancel() override;
    void OnAccept();
    void OnAddPreviousEndState();
    void OnDeletePreviousEndState();
    void OnAddNextBeginState();
    void OnDeleteNextBeginState();
    void OnStartingStateClicked();
    void OnNameSetFocus();
    void OnNameKillFocus();
    void OnEditCondition();
    void OnHelp();
    void OnDesignTextChanged();
    void OnConditionChanged();
    void OnNativeNameChanged();
    void OnPreviousListSelChange();

private:
    void ShowControl(int nId, BOOL bShow) { ShowDlgControl(this, nId, bShow); }
    CListBox* PreviousList();
    // The text of the chosen end states as stored: ",12,15," (empty for none).
    CString ChosenEndStateTags() const;
    // The previous side of FillLinkControls.
    void FillPreviousSide();
    // Writes the boxes' end lists into, or back from, the WORKFLOW_PROCESS rows of the previous box.
    void CopyPreviousBoxEnds(BOOL bToDocument);
    // Updates of the controls from the members that must not run the change handlers again.
    BOOL m_bFilling = FALSE;

    DECLARE_MESSAGE_MAP()
};
