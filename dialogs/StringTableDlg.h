#pragma once
// CStringTableDlg: maintains STRING_TABLE, the named captions and messages of the designed
// application. The caller presets m_strName (and m_bHideDelete) and runs it; IDOK means the shown
// string is saved as shown. A caption cannot be changed in place: the string is deleted and saved
// anew; reserved strings are never deleted.

#include "platform/gdi/GdiObject.h"
#include "platform/ui/Dialog.h"

class CStringTableDlg : public CDialog
{
public:
    // The template comes from the dialog-template table (entry 58).
    explicit CStringTableDlg(CWnd* pParent = nullptr);

    CString m_strName;
    CString m_strCaption;
    long m_nValue = 0;
    CString m_strCategory;
    long m_nDimension = 0;
    int m_bHideDelete = 0;

    // The largest n for which "%1" up to "%n" all occur in the caption; 0 without "%1".
    static long CountPlaceholders(const CString& caption);
    // The next free value: 128, or one above the run of values from 128 in value order.
    static long NextStringValue();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnNameTyped();
    void OnNamePicked();
    void OnNewName();
    void OnSave();
    void OnDelete();
    void OnCancelButton();
    void OnChangeCaption();
    void OnChangeCategory();
    void OnMouseMove(UINT nFlags, CPoint point);

    void RefreshList();
    void LoadRow(const CString& name);
    // The refusal text when the name is in use by a workflow step or a variable, else empty.
    CString FindUse() const;

    DECLARE_MESSAGE_MAP()
};
