#pragma once
// CVariableDefinitionDlg: the dialog in which one variable of a process is defined or changed: its
// name between the fixed prefix and suffix, its programming name, its object (a class of the class
// library or an object of the model), initial value, include file and net host. Values change only
// through the "Add New" buttons, "Browse Object" and the list choices; typing into a box is undone
// at once. The caller presets the members, runs the dialog and, on Accept (IDOK), reads them back
// and writes the variable's row itself: the dialog only reads the model.
//
// The template comes from entry 10 of the dialog-template table (217, Chinese 10217).

#include "common/DialogControls.h"
#include "platform/gdi/GdiObject.h"
#include "platform/ui/Dialog.h"

class CVariableDefinitionDlg : public CDialog
{
public:
    explicit CVariableDefinitionDlg(CWnd* pParent = nullptr);

    // The model object used as the class (above 0), or -1 for a class of the class library.
    long m_nObjectId = 0;
    CString m_strVariableName;
    CString m_strProgrammingName;
    CString m_strInitialValue;
    CString m_strClassName;
    long m_nProcessId = 0;
    // 1 local, 0 global.
    int m_bLocalVariable = 0;
    CString m_strIncludeFile;
    CString m_strNetHost;
    // Fixed texts before and after the name; the full name is prefix + name + suffix.
    CString m_strNamePrefix;
    CString m_strNameSuffix;
    // Carried through for the caller.
    int m_bDefinedConstant = 0;
    CString m_strConstantCondition;
    CString m_strTitle;
    CBrush m_brush;

    CString FullName() const { return m_strNamePrefix + m_strVariableName + m_strNameSuffix; }

    void OnAddNewName();
    void OnAddNewProgrammingName();
    void OnBrowseObject();
    void OnSelchangeClass();
    void OnAddNewInitialValue();
    void OnSelchangeInitialValue();
    void OnAddNewIncludeFile();
    void OnAddNewNetHost();
    void OnChangeVariableName();
    void OnEditChange();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnMouseMove(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()

private:
    // Writes every member to its control; the change notices this causes are not the user's.
    void WriteMembers();
    void ShowControl(int nID, BOOL bShow) { ShowDlgControl(this, nID, bShow); }
    void EnableControl(int nID, BOOL bEnable) { EnableDlgControl(this, nID, bEnable); }
    // TRUE when the variable is used in the model: the usage warning has then been shown.
    BOOL VariableInUse();
    // The initial-value check: a value that fails is refused with its message (FALSE); a typed
    // CString value gets its missing quotes.
    BOOL CheckInitialValue(CString& value, BOOL bTyped);

    BOOL m_bWriting = FALSE;
};

// Runs the plain chooser over one of the model's user-defined name lists ("Include File",
// "Net Host"); TRUE with the chosen name. The variable and constant dialogs both offer them.
BOOL ChooseFromUserNameList(LPCTSTR listName, LPCTSTR title, CString& chosen);
