#pragma once
// CProgramBuilderDlg: the program builder, in which the statements of a process are put together
// from the grammar of a section. The caller presets the members and, unless DoModal returns
// IDCANCEL, takes m_strProgramText back.

#include "platform/ui/Dialog.h"

// STUB: the builder itself (grammar sections, statement composition) is not built; the dialog
// says so and always ends with IDCANCEL, so callers keep their text.
class CProgramBuilderDlg : public CDialog
{
public:
    explicit CProgramBuilderDlg(CWnd* pParent = nullptr);

    CString m_strProgramText;
    long m_nProcessId = -1;
    long m_nStepTag = -1;
    CString m_strSection;
    int m_bProcessMode = 0;
    CString m_strFunctionCall;
    CString m_strNameList;
    CString m_strParameterData;
    CString m_strSendVariables;
    CString m_strRetrieveVariables;
    CString m_strCheckingVariables;

protected:
    // Nothing was built, so nothing is accepted.
    void OnOK() override;
};
