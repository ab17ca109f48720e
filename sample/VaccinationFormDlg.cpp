#include "VaccinationFormDlg.h"

#include "AppDatabase.h"
#include "AppUtility.h"
#include "resource.h"

#include "platform/db/DBException.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

const char* const kDateFormat = "%b %d %Y %I:%M:%S %p";
const char* const kCaptions[5] = {"Vaccination Record_ID", "Name", "Product", "Clinic Site", "Date"};
const char* const kNoLine = "No list line has been chosen !";

// A string resource with its '%1' replaced by the record set's name.
CString TableMessage(UINT nID)
{
    CString text;
    text.LoadString(nID);
    text.Replace("%1", "CVaccination_RecordSet");
    return text;
}

} // namespace

CFormSizeMemory CVaccinationFormDlg::s_size;

BEGIN_MESSAGE_MAP(CVaccinationFormDlg, CDialog)
    ON_BN_CLICKED(IDC_SAVE_CLOSE, OnSaveClose)
    ON_BN_CLICKED(IDC_CANCEL_FORM, OnCancelForm)
    ON_BN_CLICKED(IDC_LOAD, OnLoad)
    ON_BN_CLICKED(IDC_DELETE_LINE, OnDeleteLine)
    ON_BN_CLICKED(IDC_SAVE, OnSave)
    ON_BN_CLICKED(IDC_ADD, OnAdd)
    ON_BN_CLICKED(IDC_CHANGE, OnChange)
    ON_NOTIFY(NM_DBLCLK, IDC_VACCINATION_GRID, OnGridDblClick)
    ON_NOTIFY(NM_CLICK, IDC_VACCINATION_GRID, OnGridClick)
    ON_NOTIFY(NM_RCLICK, IDC_VACCINATION_GRID, OnGridRClick)
    ON_COMMAND(ID_VIEW_SCROLL_BARS, OnToggleScrollBars)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CVaccinationFormDlg::CVaccinationFormDlg(CWnd* pParent) : CDialog(IDD_VACCINATION_FORM, pParent), m_grid(0, 0, 0, 0)
{
    m_strDate = CTime::GetCurrentTime().Format(kDateFormat);
    for (CObList*& pList : m_pLines)
        pList = new CObList(10);
    m_pRow = new CRecordColumnLists;
    m_strColumnAlignments = CString('1', 50);
    m_grid.GetDefaultCell(FALSE, FALSE)->SetBackColor(RGB(0xFF, 0xFF, 0xE0));
    m_grid.SetAutoSizeStyle(3);
    try {
        m_grid.SetColumnAlignments(m_strColumnAlignments);
        m_grid.SetRowCount(m_nRows);
        m_grid.SetColumnCount(m_nCols);
        m_grid.SetFixedRowCount(m_nFixedRows);
        m_grid.SetFixedColumnCount(m_nFixedCols);
        m_grid.SetColumnsPerPage(m_nColsPerPage);
        m_grid.SetRowsPerPage(m_nRowsPerPage);
    } catch (std::bad_alloc&) {
        // A grid that could not be set up shows what it has.
    }
}

CVaccinationFormDlg::~CVaccinationFormDlg()
{
    for (CObList* pList : m_pLines)
        theAppUtility.DeleteAllAndList(pList);
    delete m_pRow;
}

void CVaccinationFormDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VACCINATION_GRID, m_grid);
}

BOOL CVaccinationFormDlg::OnInitDialog()
{
    // The form's own menu comes first, so that the remembered size includes it.
    if (m_menu.LoadMenu(IDR_VACCINATION_FORM_MENU))
        SetMenu(&m_menu);
    s_size.Open(this);
    CDialog::OnInitDialog();

    LOGFONT lf = {};
    lf.lfHeight = 20;
    lf.lfWeight = FW_NORMAL;
    std::strcpy(lf.lfFaceName, "Times New Roman");
    m_buttonFont.CreateFontIndirect(&lf);
    for (int id : {IDC_SAVE_CLOSE, IDC_CANCEL_FORM, IDC_LOAD, IDC_DELETE_LINE, IDC_SAVE, IDC_ADD, IDC_CHANGE})
        GetDlgItem(id)->SetFont(&m_buttonFont, TRUE);

    LoadRecords();
    UpdateData(FALSE);
    EnableByError();
    FillGrid();
    return TRUE;
}

void CVaccinationFormDlg::OnOK()
{
    // Enter does nothing on the list form.
}

CString CVaccinationFormDlg::LineText(int nColumn, int nIndex)
{
    CObject* pEntry = nullptr;
    theAppUtility.GetAt(m_pLines[nColumn], nIndex, pEntry);
    return pEntry ? static_cast<CFieldValueItem*>(pEntry)->m_strValue : CString();
}

// ---- The table ----

void CVaccinationFormDlg::LoadRecords()
{
    m_bTableError = FALSE;
    for (CObList* pList : m_pLines)
        theAppUtility.DeleteAll(pList);
    m_lineChanged.clear();
    m_nLineCount = 0;
    m_nCurrentLine = -1;

    BOOL bRead = TRUE;
    auto* pSet = new CVaccination_RecordSet(theAppDatabase.m_pDatabase);
    try {
        pSet->Open();
        if (pSet->IsEOF()) {
            *m_pRow->pId = 0;
            m_pRow->pName->Empty();
            m_pRow->pProduct->Empty();
            m_pRow->pClinicSite->Empty();
            *m_pRow->pDate = CTime::GetCurrentTime();
            Refresh();
            FromBuffer();
        } else {
            // The lines are read first and shown once, so that a load costs the rows once.
            while (!pSet->IsEOF()) {
                *m_pRow->pId = pSet->m_Object__6;
                *m_pRow->pName = pSet->m_Name_7;
                *m_pRow->pProduct = pSet->m_Object__8;
                *m_pRow->pClinicSite = pSet->m_Object__9;
                *m_pRow->pDate = pSet->m_Object__10;
                FromBuffer();
                m_nCurrentLine++;
                AppendLine(m_nCurrentLine);
                m_lineChanged[(size_t)m_nCurrentLine] = false;
                m_nLineCount++;
                pSet->MoveNext();
            }
            UpdateFields(TRUE);
            ToBuffer();
        }
        pSet->Close();
        delete pSet;
        if (m_nCurrentLine >= m_nLineCount)
            m_nCurrentLine = m_nLineCount - 1;
        if (m_nCurrentLine >= 0)
            ShowLine(m_nCurrentLine, TRUE);
    } catch (CException* e) {
        e->Delete();
        if (pSet->IsOpen())
            pSet->Close();
        delete pSet;
        bRead = FALSE;
    }
    if (!bRead) {
        AfxMessageBox(TableMessage(IDS_TABLE_OPEN_FAILED));
        m_bTableError = TRUE;
    } else {
        UpdateData(FALSE);
    }
    EnableByError();
}

void CVaccinationFormDlg::EnableByError()
{
    if (!m_bTableError || !m_hWnd)
        return;
    for (int id : {IDC_DELETE_LINE, IDC_SAVE, IDC_ADD})
        if (CWnd* pButton = GetDlgItem(id))
            pButton->EnableWindow(FALSE);
}

void CVaccinationFormDlg::ShowLine(int nIndex, BOOL bRefresh)
{
    if (nIndex >= 0 && m_nLineCount > 0) {
        if (nIndex >= m_nLineCount)
            nIndex = m_nLineCount - 1;
        m_lId = std::atol(LineText(0, nIndex));
        m_strName = LineText(1, nIndex);
        m_strProduct = LineText(2, nIndex);
        m_strClinicSite = LineText(3, nIndex);
        m_strDate = LineText(4, nIndex);
        if (bRefresh) {
            UpdateFields(TRUE);
            Refresh();
        }
        ToBuffer();
    } else {
        m_lId = 0;
        m_strName.Empty();
        m_strProduct.Empty();
        m_strClinicSite.Empty();
        m_strDate = CTime::GetCurrentTime().Format(kDateFormat);
    }
}

void CVaccinationFormDlg::AppendLine(int nIndex)
{
    if (nIndex < 0)
        return;
    CString id;
    id.Format("%ld", m_lId);
    const CString texts[5] = {id, m_strName, m_strProduct, m_strClinicSite, m_strDate};
    for (int c = 0; c < 5; c++)
        theAppUtility.InsertAt(m_pLines[c], nIndex, new CFieldValueItem(texts[c]));
    m_lineChanged.insert(m_lineChanged.begin() + std::min((size_t)nIndex, m_lineChanged.size()), true);
}

void CVaccinationFormDlg::UpdateLine(int nIndex)
{
    if (nIndex < 0)
        return;
    CString id;
    id.Format("%ld", m_lId);
    const CString texts[5] = {id, m_strName, m_strProduct, m_strClinicSite, m_strDate};
    for (int c = 0; c < 5; c++) {
        CObject* pEntry = nullptr;
        theAppUtility.GetAt(m_pLines[c], nIndex, pEntry);
        auto* pItem = static_cast<CFieldValueItem*>(pEntry);
        if (pItem && pItem->m_strValue != texts[c]) {
            pItem->m_strValue = texts[c];
            if ((size_t)nIndex < m_lineChanged.size())
                m_lineChanged[(size_t)nIndex] = true;
        }
    }
}

void CVaccinationFormDlg::DeleteLine(int nIndex)
{
    if (m_lId >= 0) {
        CString note;
        note.Format("[Object__6] = %ld;", m_lId);
        m_strPendingDeletions += note;
    }
    for (CObList* pList : m_pLines) {
        CObject* pEntry = nullptr;
        theAppUtility.GetAt(pList, nIndex, pEntry);
        if (pEntry) {
            theAppUtility.RemoveAt(pList, nIndex);
            delete pEntry;
        }
    }
    if (nIndex >= 0 && (size_t)nIndex < m_lineChanged.size())
        m_lineChanged.erase(m_lineChanged.begin() + nIndex);
}

void CVaccinationFormDlg::ToBuffer()
{
    *m_pRow->pId = m_lId;
    *m_pRow->pName = m_strName;
    *m_pRow->pProduct = m_strProduct;
    *m_pRow->pClinicSite = m_strClinicSite;
    *m_pRow->pDate = theAppUtility.ParseDateTime(m_strDate);
}

void CVaccinationFormDlg::FromBuffer()
{
    m_lId = *m_pRow->pId;
    m_strName = *m_pRow->pName;
    m_strProduct = *m_pRow->pProduct;
    m_strClinicSite = *m_pRow->pClinicSite;
    m_strDate = m_pRow->pDate->Format(kDateFormat);
}

void CVaccinationFormDlg::Refresh()
{
    UpdateLine(m_nCurrentLine);
    FillGrid();
}

void CVaccinationFormDlg::UpdateFields(BOOL bTwice)
{
    for (int i = 0; i < (bTwice ? 2 : 1); i++) {
        ToBuffer();
        if (m_hWnd)
            UpdateData(FALSE);
        EnableByError();
    }
}

void CVaccinationFormDlg::FillGrid()
{
    if (m_hWnd)
        UpdateData(FALSE);
    m_nRows = m_nLineCount + 10;
    m_grid.SetRowCount(m_nRows);
    const int nColumns = 5;
    _BasicGridItem item;
    item.mask = GVIF_TEXT;
    for (int c = 0; c < nColumns; c++) {
        POSITION pos = m_pLines[c]->GetHeadPosition();
        for (int r = 0; r < m_nRows; r++) {
            item.row = r;
            item.col = c;
            item.strText = " ";
            if (r < 1)
                item.strText = kCaptions[c];
            else if (pos)
                item.strText = static_cast<CFieldValueItem*>(m_pLines[c]->GetNext(pos))->m_strValue;
            m_grid.SetItem(&item);
        }
    }
    m_grid.SetColumnCount(nColumns);
    m_grid.AutoSize(0);
    if (m_nLastClickedCol < 0)
        m_nLastClickedCol = 0;
    SelectCurrentLine();
}

void CVaccinationFormDlg::SelectCurrentLine()
{
    // A line is one record: the whole row shows as selected, not only the cell clicked last.
    m_grid.SelectCell(m_nCurrentLine + 1, m_nLastClickedCol);
    m_grid.SelectRows(_BasicGridCellId(m_nCurrentLine + 1, m_nLastClickedCol));
}

BOOL CVaccinationFormDlg::SaveAll()
{
    if (StoreRows()) {
        AfxMessageBox("Finished in data saving process!");
        if (CWnd* pSave = GetDlgItem(IDC_SAVE))
            pSave->EnableWindow(FALSE);
        return TRUE;
    }
    AfxMessageBox(TableMessage(IDS_TABLE_SAVE_FAILED));
    return FALSE;
}

BOOL CVaccinationFormDlg::StoreRows()
{
    CString pending = m_strPendingDeletions;
    pending.Trim();
    if (m_nLineCount == 0 && pending.IsEmpty()) {
        AfxMessageBox("Note. There is no record of 'CVaccination_RecordSet' needs save.");
        return TRUE;
    }
    auto* pSet = new CVaccination_RecordSet(theAppDatabase.m_pDatabase);
    try {
        // The deletions first; each one done leaves the pending text.
        while (!pending.IsEmpty()) {
            int semicolon = pending.Find(';');
            CString filter = semicolon >= 0 ? pending.Left(semicolon) : pending;
            pending = semicolon >= 0 ? pending.Mid(semicolon + 1) : CString();
            pending.Trim();
            pSet->m_strFilter = filter;
            pSet->Open();
            while (!pSet->IsEOF()) {
                pSet->Delete();
                pSet->MoveNext();
            }
            pSet->Close();
            m_strPendingDeletions = pending;
        }
        m_strPendingDeletions.Empty();
        if (m_nLineCount == 0)
            AfxMessageBox("Note. There is no record of 'CVaccination_RecordSet' needs save\n"
                          "except deleting the related record of deleted line data on form.");

        // Only the lines added or changed since they were read are written.
        for (int i = 0; i < m_nLineCount; i++) {
            if ((size_t)i >= m_lineChanged.size() || !m_lineChanged[(size_t)i])
                continue;
            ShowLine(i, FALSE);
            if (m_lId >= 0) {
                pSet->m_strFilter.Format("[Object__6] = %ld", m_lId);
                pSet->Open();
                if (!pSet->IsEOF()) {
                    pSet->Edit();
                    pSet->m_Name_7 = *m_pRow->pName;
                    pSet->m_Object__8 = *m_pRow->pProduct;
                    pSet->m_Object__9 = *m_pRow->pClinicSite;
                    pSet->m_Object__10 = *m_pRow->pDate;
                    pSet->Update();
                    pSet->Close();
                    m_lineChanged[(size_t)i] = false;
                    continue;
                }
                pSet->Close();
            }
            // A new line: inserted once with its values, and given the key the database chose.
            pSet->m_strFilter = "1 = 0";
            pSet->Open();
            pSet->AddNew();
            pSet->m_Name_7 = *m_pRow->pName;
            pSet->m_Object__8 = *m_pRow->pProduct;
            pSet->m_Object__9 = *m_pRow->pClinicSite;
            pSet->m_Object__10 = *m_pRow->pDate;
            pSet->Update();
            long key = pSet->GetLastInsertedKey();
            pSet->Close();
            *m_pRow->pId = key;
            m_nCurrentLine = i;
            FromBuffer();
            UpdateFields(TRUE);
            UpdateLine(i);
            m_lineChanged[(size_t)i] = false;
        }
        delete pSet;
    } catch (CException* e) {
        e->Delete();
        if (pSet->IsOpen())
            pSet->Close();
        delete pSet;
        return FALSE;
    }
    ShowLine(m_nCurrentLine, TRUE);
    return TRUE;
}

// ---- The grid ----

void CVaccinationFormDlg::OnGridClick(NMHDR* pNotifyStruct, LRESULT* pResult)
{
    auto* pNotify = reinterpret_cast<_BasicGridNotify*>(pNotifyStruct);
    *pResult = 0;
    m_nLastGridNotice = 6;
    int row = pNotify->iRow;
    int col = pNotify->iColumn;
    if (col >= 0 && row >= 1 && row - 1 < m_nLineCount) {
        m_nLastClickedCol = col;
        m_nLastClickedRow = row;
        m_nCurrentLine = row - 1;
        GetDlgItem(IDC_SAVE)->EnableWindow(TRUE);
        ShowLine(m_nCurrentLine, TRUE);
        UpdateData(FALSE);
        EnableByError();
    } else {
        SelectCurrentLine();
    }
}

void CVaccinationFormDlg::OnGridRClick(NMHDR* pNotifyStruct, LRESULT* pResult)
{
    auto* pNotify = reinterpret_cast<_BasicGridNotify*>(pNotifyStruct);
    *pResult = 0;
    m_nLastClickedCol = pNotify->iColumn;
    m_nLastClickedRow = pNotify->iRow;
    theAppUtility.Trace("Right button click on row %d, col %d\n", pNotify->iRow, pNotify->iColumn);
}

void CVaccinationFormDlg::OnGridDblClick(NMHDR* pNotifyStruct, LRESULT* pResult)
{
    auto* pNotify = reinterpret_cast<_BasicGridNotify*>(pNotifyStruct);
    *pResult = 0;
    m_nLastGridNotice = 6;
    if (m_nLineCount < pNotify->iRow) {
        OnAdd();
        return;
    }
    if (m_nCurrentLine < 0) {
        AfxMessageBox(kNoLine);
    } else {
        CDataTypingFormDlg form;
        form.m_strName = m_strName;
        form.m_strProduct = m_strProduct;
        form.m_strClinicSite = m_strClinicSite;
        form.m_strDate = m_strDate;
        form.CopyToRowBuffer();
        if (form.DoModal() == IDOK) {
            m_strName = form.m_strName;
            m_strProduct = form.m_strProduct;
            m_strClinicSite = form.m_strClinicSite;
            m_strDate = form.m_strDate;
            UpdateFields(TRUE);
            Refresh();
            ToBuffer();
            GetDlgItem(IDC_SAVE)->EnableWindow(TRUE);
        }
    }
    UpdateFields(TRUE);
    UpdateData(FALSE);
    EnableByError();
}

void CVaccinationFormDlg::OnToggleScrollBars()
{
    if (m_nLastGridNotice != 6)
        return;
    m_grid.SetScrollBarsOff(!m_grid.GetScrollBarsOff());
    m_nLastGridNotice = 0;
    m_grid.AutoSize(0);
}

// ---- Buttons ----

void CVaccinationFormDlg::OnAdd()
{
    CDataTypingFormDlg form;
    if (form.DoModal() == IDOK) {
        m_lId = -1;
        m_strName = form.m_strName;
        m_strProduct = form.m_strProduct;
        m_strClinicSite = form.m_strClinicSite;
        m_strDate = form.m_strDate;
        m_nCurrentLine = m_nLineCount;
        m_nLineCount++;
        AppendLine(m_nCurrentLine);
        ShowLine(m_nCurrentLine, TRUE);
        UpdateFields(TRUE);
        ToBuffer();
        GetDlgItem(IDC_SAVE)->EnableWindow(TRUE);
    }
    UpdateFields(TRUE);
    Refresh();
    UpdateData(FALSE);
    EnableByError();
}

void CVaccinationFormDlg::OnChange()
{
    if (m_nCurrentLine < 0) {
        AfxMessageBox(kNoLine);
        return;
    }
    CDataTypingFormDlg form;
    if (form.DoModal() == IDOK) {
        m_strName = form.m_strName;
        m_strProduct = form.m_strProduct;
        m_strClinicSite = form.m_strClinicSite;
        m_strDate = form.m_strDate;
        UpdateFields(TRUE);
        Refresh();
        ToBuffer();
        GetDlgItem(IDC_SAVE)->EnableWindow(TRUE);
    }
    UpdateFields(TRUE);
    UpdateData(FALSE);
    EnableByError();
}

void CVaccinationFormDlg::OnDeleteLine()
{
    if (m_nCurrentLine < 0) {
        AfxMessageBox(kNoLine);
        return;
    }
    if (AfxMessageBox("Do you want delete the selected database (name: Vaccination Record ) record lines ?", MB_YESNO) == IDNO)
        return;
    DeleteLine(m_nCurrentLine);
    if (m_nLineCount > 0)
        m_nLineCount--;
    if (m_nCurrentLine == m_nLineCount)
        m_nCurrentLine--;
    ShowLine(m_nCurrentLine, TRUE);
    GetDlgItem(IDC_SAVE)->EnableWindow(TRUE);
    UpdateFields(TRUE);
    Refresh();
    UpdateFields(TRUE);
    Refresh();
    ToBuffer();
    UpdateData(FALSE);
    EnableByError();
}

void CVaccinationFormDlg::OnLoad()
{
    UpdateFields(TRUE);
    Refresh();
    ToBuffer();
    LoadRecords();
    if (m_nLineCount == 0)
        AfxMessageBox("No more record existed!");
    GetDlgItem(IDC_SAVE)->EnableWindow(TRUE);
    UpdateFields(TRUE);
    Refresh();
    ToBuffer();
    UpdateData(FALSE);
    EnableByError();
}

// Save and Save_Close: asks, writes the pending lines and reloads them from the table; false when
// the table is in error or the user says No.
bool CVaccinationFormDlg::SaveAfterQuestion()
{
    UpdateData(TRUE);
    if (m_bTableError) {
        AfxMessageBox("The database table has error when it was open, and not save data into this database !");
        return false;
    }
    if (AfxMessageBox("Do you want save these data into database ?", MB_YESNO) == IDNO)
        return false;
    UpdateFields(TRUE);
    Refresh();
    ToBuffer();
    SaveAll();
    FromBuffer();
    UpdateFields(TRUE);
    Refresh();
    return true;
}

void CVaccinationFormDlg::OnSave()
{
    if (!SaveAfterQuestion())
        return;
    ToBuffer();
    UpdateData(FALSE);
    EnableByError();
    GetDlgItem(IDC_SAVE)->EnableWindow(FALSE);
}

void CVaccinationFormDlg::OnSaveClose()
{
    if (SaveAfterQuestion())
        CDialog::OnOK();
}

void CVaccinationFormDlg::OnCancelForm()
{
    if (!m_strPendingDeletions.IsEmpty()) {
        int answer = AfxMessageBox("You have deleted some records on the form, but did not pass a 'storage (Save)' operation to "
                                   "delete the relevant records in the database.\n"
                                   "You need to go back and do a 'storage (Save)' operation to delete these records in the database.",
                                   MB_YESNO);
        if (answer != IDYES)
            EndDialog(IDCANCEL);
        return;
    }
    if (AfxMessageBox("Do you want close this dialog form ?", MB_YESNO) != IDNO)
        EndDialog(IDCANCEL);
}

HBRUSH CVaccinationFormDlg::OnCtlColor(CDC* pDC, CWnd*, UINT nCtlColor)
{
    return AfxHalvaneFormColor(pDC, nCtlColor, m_brush);
}

void CVaccinationFormDlg::OnDestroy()
{
    s_size.Close(this);
    CDialog::OnDestroy();
}
