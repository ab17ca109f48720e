#pragma once
// CVariableDefinitionDlg: the dialog in which one variable of a process is defined (its type or
// class, its name between the global prefix and the local postfix, its programming name, initial
// value, include file, net host and condition). The caller presets the members, runs the dialog
// and, on IDOK (Accept), reads them back.

#include "platform/ui/Dialog.h"

// STUB: the dialog's controls and checks are not built; without a user script it says so and ends
// with IDCANCEL, leaving every member as the caller preset it.
class CVariableDefinitionDlg : public CDialog
{
public:
    explicit CVariableDefinitionDlg(CWnd* pParent = nullptr);

    CString m_strCaption;
    CString m_strClassName;
    long m_nClassObjectId = -1;
    // The name without the prefix and the postfix.
    CString m_strVariableName;
    CString m_strPrefix;
    CString m_strPostfix;
    CString m_strProgrammingName;
    CString m_strInitialValue;
    CString m_strSourceFile;
    CString m_strNetHost;
    CString m_strCondition;
    long m_nProcessId = -1;
    BOOL m_bLocalVariable = FALSE;
    BOOL m_bDefinedConstant = FALSE;

protected:
    BOOL OnInitDialog() override;
};

// CProgramConstantDlg: the dialog in which one constant ("#define, typedef") of a process is
// defined. The caller presets the members, runs the dialog and, on IDOK, reads them back.
// STUB: the dialog's controls and checks are not built; without a user script it says so and ends
// with IDCANCEL, leaving every member as the caller preset it.
class CProgramConstantDlg : public CDialog
{
public:
    explicit CProgramConstantDlg(CWnd* pParent = nullptr);

    CString m_strConstantName;
    CString m_strValue;
    CString m_strType;
    CString m_strCondition;
    CString m_strSourceFile;
    CString m_strNetHost;
    long m_nProcessId = -1;
    long m_nVarId = -1;
    long m_nTag = -1;

protected:
    BOOL OnInitDialog() override;
};
