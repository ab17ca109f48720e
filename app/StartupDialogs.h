#pragma once
// The start-up and project dialogs: the cover page on which the working phase is chosen each time
// a model opens, the project information and the About box.

#include "platform/gdi/GdiObject.h"
#include "platform/ui/Dialog.h"

class CWorkingPhaseDlg : public CDialog
{
public:
    explicit CWorkingPhaseDlg(CWnd* pParent = nullptr);

    // The project name shown; after OK the name to keep (typed over in Designing or Managing).
    CString m_strProjectName;
    CString m_strVersionDate;
    CString m_strChiefDesigner;
    // One flag per phase button, in the order Designing, Technical Specification, Assembling,
    // Validating, Organizing, Managing: the button is enabled exactly when its flag is 1.
    int m_bPhaseEnabled[6] = {0, 0, 0, 0, 0, 0};
    CBrush m_brush;

    // Frees every cached document template (the next windows get the new phase's menus) and
    // ends the dialog with OK.
    void ApplyPhase();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnPhaseButton(UINT nID);
    void OnExit();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    // The name as the page showed it: a typed name differs from it.
    CString m_strShownProjectName;

    DECLARE_MESSAGE_MAP()
};

class CProjectInfoDlg : public CDialog
{
public:
    explicit CProjectInfoDlg(CWnd* pParent = nullptr);

    CString m_strCreated;
    CString m_strModified;
    CString m_strDescription;
    CString m_strModifierName;
    CString m_strProjectName;
    CString m_strChiefDesigner;
    CString m_strStartState;
    CString m_strProjectLanguage;
    long m_nStartStateTag = -1;
    long m_nTestStartTag = -1;
    CBrush m_brush;

    // The start state's text for a tag: "<state>:<tag>", with "  of  <process>:<id>" when the
    // state belongs to a process; empty for a tag of 0 or less or a missing state.
    static CString StartStateText(long nTag);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    // Undoes an edit of one control at once unless the working phase allows it (one of the phase
    // bits): only that control gets its member's value back, so what was typed into an allowed
    // control and not read yet stays.
    void UndoUnlessPhase(int nID, const CString& value, int nPhases);
    void OnChangeProjectName();
    void OnChangeDesigner();
    void OnChangeStartState();
    void OnEditDescription();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    DECLARE_MESSAGE_MAP()
};

class CAboutDlg : public CDialog
{
public:
    CAboutDlg();

    CString m_strTitle;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
