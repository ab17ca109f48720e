#pragma once
// The record entry form: one record of [Vaccination_Record] typed into its fields, with fixed
// choices for the product and a check of the date when the Date box is left. It never touches the
// database; the list form takes its four texts when it ends with Close.

#include "Vaccination_RecordSet.h"

#include "platform/core/ObList.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageMap.h"

// A value of a list line or a choice list; the program fills only the value text.
class CFieldValueItem : public CObject
{
public:
    CFieldValueItem() = default;
    explicit CFieldValueItem(const CString& value) : m_strValue(value) {}
    ~CFieldValueItem() override = default;

    CString m_strValue;
    DWORD m_dwNumber = 0;
    CString m_strSecond;
    DWORD m_dwSecondNumber = 0;
    CString m_strThird;
};

// The colours of the program's forms: edit and list boxes on the info-background colour,
// everything else light green, text on a transparent background. The brush is made anew on
// every request and kept in brush.
HBRUSH AfxHalvaneFormColor(CDC* pDC, UINT nCtlColor, CBrush& brush);

// The size a form keeps within a run: the first opening sets the form to its client size as laid
// out and takes the client size after that as the baseline; every opening is sized by the scale
// factors, which closing sets from the client size unless they change by less than 2 per cent.
struct CFormSizeMemory
{
    void Open(CWnd* pForm);
    void Close(CWnd* pForm);

    int nInitialWidth = 0, nInitialHeight = 0, nBaseWidth = 0, nBaseHeight = 0;
    double dScaleX = 1.0, dScaleY = 1.0;
};

class CDataTypingFormDlg : public CDialog
{
public:
    CDataTypingFormDlg();
    ~CDataTypingFormDlg() override;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void CopyToRowBuffer();
    void SyncFields(BOOL bTwice = TRUE);
    void RefreshProductChoice();
    void UpdateProductEntry(int nIndex);
    void ReplaceProductChoice(int nIndex);
    void SelectProduct(int nIndex, BOOL bSynchronise);
    BOOL RefreshControls();

    void OnCloseForm();
    void OnCancelForm();
    void OnChangeRecordId();
    void OnChangeName();
    void OnChangeClinicSite();
    void OnChangeDate();
    void OnSetFocusField();
    void OnKillFocusDate();
    void OnSetFocusProduct();
    void OnSelChangeProduct();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnDestroy();

    long m_lRecordId = 0;
    CString m_strName;
    CString m_strProduct;
    CString m_strClinicSite;
    CString m_strDate;
    int m_nProductIndex = -1;
    int m_nProductCount = 0;
    int m_nClinicSiteIndex = -1;
    int m_nClinicSiteCount = 0;
    // The choices of each column, in column order; only Product and Clinic Site are filled.
    CObList* m_pChoiceLists[5];
    CRecordRowBuffer* m_pRow;

    // The size memory of all openings within a run.
    static CFormSizeMemory s_size;

    // The sample choices.
    static const char* const kProducts[2];
    static const char* const kClinicSite;

protected:
    // The members into the controls; the change notifications this sends are the form's own and
    // are not taken for typing.
    void WriteControls();
    // The edit rule of a field: read every control; when that fails the old value comes back.
    template <class T>
    void EditRule(T& member);
    void RefreshSequence();

    CBrush m_brush;
    CFont m_buttonFont;
    CFont m_fieldFont;
    BOOL m_bWriting = FALSE;

    DECLARE_MESSAGE_MAP()
};
