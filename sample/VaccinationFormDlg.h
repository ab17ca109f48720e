#pragma once
// The list form of the vaccination records: every row of the table as a line of a grid, changed
// through the entry form and written back to the table only by Save or Save_Close.

#include "DataTypingFormDlg.h"
#include "Vaccination_RecordSet.h"
#include "_CommonOpenSource.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageMap.h"

#include <vector>

class CVaccinationFormDlg : public CDialog
{
public:
    explicit CVaccinationFormDlg(CWnd* pParent = nullptr);
    ~CVaccinationFormDlg() override;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnSaveClose();
    void OnCancelForm();
    void OnLoad();
    void OnDeleteLine();
    void OnSave();
    bool SaveAfterQuestion();
    void OnAdd();
    void OnChange();
    void OnGridDblClick(NMHDR* pNotifyStruct, LRESULT* pResult);
    void OnGridClick(NMHDR* pNotifyStruct, LRESULT* pResult);
    void OnGridRClick(NMHDR* pNotifyStruct, LRESULT* pResult);
    void OnToggleScrollBars();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnDestroy();

    void LoadRecords();
    void ShowLine(int nIndex, BOOL bRefresh);
    void AppendLine(int nIndex);
    void UpdateLine(int nIndex);
    void DeleteLine(int nIndex);
    void ToBuffer();
    void FromBuffer();
    void Refresh();
    void UpdateFields(BOOL bTwice = FALSE);
    void EnableByError();
    void FillGrid();
    // Shows the current line selected across the grid, the last clicked cell being the anchor.
    void SelectCurrentLine();
    BOOL SaveAll();
    BOOL StoreRows();

    // Handed over by the application before the form runs; the program always hands 0, and the
    // form shows its messages.
    int m_bQuiet = 0;

    CBrush m_brush;
    int m_nCurrentLine = -1;
    int m_nLineCount = 0;
    CString m_strPendingDeletions;
    BOOL m_bTableError = FALSE;
    long m_lId = 0;
    CString m_strName;
    CString m_strProduct;
    CString m_strClinicSite;
    CString m_strDate;
    // The line list: one list per column (id, name, product, clinic site, date) of CFieldValueItem.
    CObList* m_pLines[5];
    // Whether each line was added or changed since it was last read or written.
    std::vector<bool> m_lineChanged;
    CRecordColumnLists* m_pRow;
    int m_nLastGridNotice = 0;
    _BasicGridCtrl m_grid;
    int m_nFixedCols = 0;
    int m_nFixedRows = 1;
    int m_nCols = 8;
    int m_nRows = 102;
    CString m_strColumnAlignments;
    int m_nColsPerPage = 0;
    int m_nRowsPerPage = 0;
    int m_nLastClickedCol = -1;
    int m_nLastClickedRow = -1;

    static CFormSizeMemory s_size;

protected:
    CString LineText(int nColumn, int nIndex);

    CFont m_buttonFont;
    CMenu m_menu;

    DECLARE_MESSAGE_MAP()
};
