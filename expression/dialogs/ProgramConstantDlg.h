#pragma once
// CProgramConstantDlg: the dialog in which a named constant of a process is defined: its category,
// its programming name, its value, the include file and net host it comes from, and its list of
// conditions. It is filled in order: category, then name, then the rest. The opener presets the
// members, runs it and, on IDOK, reads them back and stores the constant itself.

#include "platform/gdi/GdiObject.h"
#include "platform/ui/Dialog.h"

class CProgramConstantDlg : public CDialog
{
public:
    explicit CProgramConstantDlg(CWnd* pParent = nullptr);

    CString m_strCategory;
    CString m_strConstName;
    CString m_strValue;
    CString m_strIncludeFile;
    CString m_strNetHost;
    long m_nProcessId = -1;
    CString m_strConnective;
    CBrush m_brush;
    // The conditions, each ended by ";".
    CString m_strConditions;

    void OnAddConstName();
    void OnAddValue();
    void OnAddIncludeFile();
    void OnAddNetHost();
    void OnDeleteCondition();
    void OnSelchangeCategory();
    void OnSelchangeConnective();
    // Refills the condition list and opens the rows that the filled members allow.
    void UpdateControls();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    DECLARE_MESSAGE_MAP()

private:
};
