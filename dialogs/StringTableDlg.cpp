#include "dialogs/StringTableDlg.h"

#include "common/TextConversions.h"
#include "dialogs/NameInputDlg.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CStringTableDlg, CDialog)
    ON_CBN_EDITCHANGE(IDC_ST_NAME, OnNameTyped)
    ON_CBN_SELCHANGE(IDC_ST_NAME, OnNamePicked)
    ON_BN_CLICKED(IDC_ST_NEW_NAME, OnNewName)
    ON_BN_CLICKED(IDC_ST_SAVE, OnSave)
    ON_BN_CLICKED(IDC_ST_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_ST_CANCEL, OnCancelButton)
    ON_EN_CHANGE(IDC_ST_CAPTION, OnChangeCaption)
    ON_EN_CHANGE(IDC_ST_CATEGORY, OnChangeCategory)
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

namespace {

BOOL StringTableIsReserved(const CString& category)
{
    return category == "RESERVED" || category == "Reserved" || category == "reserved";
}

CString NameFilter(const CString& name)
{
    return "String_Name = '" + SqlQuote(name) + "'";
}

} // namespace

CStringTableDlg::CStringTableDlg(CWnd* pParent) : CDialog((UINT)DialogIdTable[58], pParent)
{
    ResetDialogIdTable();
}

void CStringTableDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, IDC_ST_NAME, m_strName);
    DDX_Text(pDX, IDC_ST_CAPTION, m_strCaption);
    DDX_Text(pDX, IDC_ST_VALUE, m_nValue);
    DDX_Text(pDX, IDC_ST_CATEGORY, m_strCategory);
    DDX_Text(pDX, IDC_ST_DIMENSION, m_nDimension);
}

long CStringTableDlg::CountPlaceholders(const CString& caption)
{
    long n = 0;
    for (;;) {
        CString placeholder;
        placeholder.Format("%%%ld", n + 1);
        if (caption.Find(placeholder) < 0)
            return n;
        ++n;
    }
}

long CStringTableDlg::NextStringValue()
{
    long next = 128;
    CStringTableSet set(theModelDatabase.m_pDatabase);
    set.m_strSort = "String_Value";
    if (!set.Open())
        return next;
    for (; !set.IsEOF(); set.MoveNext()) {
        if (set.m_String_Value < 128)
            continue;
        if (set.m_String_Value < next)
            break;
        next = set.m_String_Value + 1;
    }
    set.Close();
    return next;
}

BOOL CStringTableDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    GetDlgItem(IDC_ST_NEW_NAME)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_ST_SAVE)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_ST_DELETE)->ShowWindow(m_bHideDelete ? SW_HIDE : SW_SHOW);
    RefreshList();
    return TRUE;
}

void CStringTableDlg::RefreshList()
{
    auto* pBox = static_cast<CComboBox*>(GetDlgItem(IDC_ST_NAME));
    pBox->ResetContent();
    int current = 0;
    CStringTableSet set(theModelDatabase.m_pDatabase);
    if (set.Open()) {
        for (int line = 0; !set.IsEOF(); set.MoveNext(), ++line) {
            pBox->InsertString(line, set.m_String_Name);
            if (set.m_String_Name == m_strName) {
                current = line;
                m_strCaption = set.m_String_Caption;
                m_nValue = set.m_String_Value;
                m_strCategory = set.m_StringTable_Category;
                m_nDimension = set.m_String_Dimention;
            }
        }
        set.Close();
    }
    if (pBox->GetCount() > 0) {
        pBox->SetCurSel(current);
        pBox->GetLBText(current, m_strName);
        LoadRow(m_strName);
    }
    GetDlgItem(IDOK)->ShowWindow(m_strName.IsEmpty() ? SW_HIDE : SW_SHOW);
    UpdateData(FALSE);
}

void CStringTableDlg::LoadRow(const CString& name)
{
    m_strCaption.Empty();
    m_strCategory.Empty();
    m_nValue = 0;
    m_nDimension = 0;
    CStringTableSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = NameFilter(name);
    if (set.Open()) {
        if (!set.IsEOF()) {
            m_strCaption = set.m_String_Caption;
            m_nValue = set.m_String_Value;
            m_strCategory = set.m_StringTable_Category;
            m_nDimension = set.m_String_Dimention;
        }
        set.Close();
    }
    UpdateData(FALSE);
}

void CStringTableDlg::OnNameTyped()
{
    // New names come only through the new-name button.
    GetDlgItem(IDC_ST_NEW_NAME)->ShowWindow(SW_SHOW);
    GetDlgItem(IDC_ST_SAVE)->ShowWindow(SW_SHOW);
    UpdateData(FALSE);
}

void CStringTableDlg::OnNamePicked()
{
    auto* pBox = static_cast<CComboBox*>(GetDlgItem(IDC_ST_NAME));
    const int line = pBox->GetCurSel();
    if (line < 0)
        return;
    pBox->GetLBText(line, m_strName);
    LoadRow(m_strName);
    UpdateData(FALSE);
    RefreshList();
}

void CStringTableDlg::OnNewName()
{
    DialogIdTable[14] = NativeLanguageMode ? 10125 : 125;
    CNameInputDlg dlg;
    dlg.m_strTitle = NativeLanguageMode ? "插入新字串名" : "Insert A New String Name:";
    dlg.m_strPrompt = NativeLanguageMode ? "字串名:" : "String Name:";
    dlg.m_strName = m_strName;
    if (dlg.DoModal() != IDOK)
        return;
    CString name = dlg.m_strName;
    name.Trim();
    name.Replace(' ', '_');
    name.MakeUpper();
    m_strName = name;
    UpdateData(FALSE);
}

void CStringTableDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    m_strName.Trim();
    for (int i = 0; i < m_strName.GetLength(); ++i) {
        const unsigned char c = (unsigned char)m_strName[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            m_strName.SetAt(i, '_');
    }
    m_strName.MakeUpper();
    UpdateData(FALSE);
    CDialog::OnMouseMove(nFlags, point);
}

void CStringTableDlg::OnChangeCaption()
{
    UpdateData(TRUE);
    m_nDimension = CountPlaceholders(m_strCaption);
    UpdateData(FALSE);
}

void CStringTableDlg::OnChangeCategory()
{
    UpdateData(TRUE);
}

void CStringTableDlg::OnSave()
{
    UpdateData(TRUE);
    m_nValue = 0;
    m_strName.Trim();
    if (AfxMessageBox("Do you want save this data record ?", MB_YESNO) != IDYES)
        return;
    const long next = NextStringValue();
    {
        CStringTableSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = NameFilter(m_strName);
        const BOOL bExists = set.Open() && !set.IsEOF();
        if (set.IsOpen())
            set.Close();
        if (bExists) {
            AfxMessageBox("You must delete same name old string, then you can define same name new string again!", MB_OK);
            return;
        }
    }
    if (m_strName.IsEmpty() || m_strCaption.IsEmpty()) {
        AfxMessageBox("Fail To Save! The 'Name' and 'Caption' can not be zero string.", MB_OK);
    } else {
        m_nValue = next;
        m_nDimension = CountPlaceholders(m_strCaption);
        CStringTableSet set(theModelDatabase.m_pDatabase);
        if (set.Open()) {
            set.AddNew();
            set.m_String_Name = m_strName;
            set.m_String_Value = m_nValue;
            set.m_String_Caption = m_strCaption;
            set.m_StringTable_Category = m_strCategory;
            set.m_String_Dimention = m_nDimension;
            set.Update();
            set.Close();
        }
    }
    RefreshList();
}

CString CStringTableDlg::FindUse() const
{
    const CString delimited = ";" + m_strName + ";";
    {
        CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
        if (set.Open()) {
            for (; !set.IsEOF(); set.MoveNext()) {
                CString text = set.m_Function_May_Use_Variables + ";" + set.m_Function_Return_Value_Variables + ";";
                text.Replace(' ', ';');
                text.Replace(')', ';');
                if (text.Find(delimited) >= 0) {
                    const CString sub = DecimalText(set.m_Sub_Process_ID);
                    const CString workflow = DecimalText(set.m_WorkflowProcess_ID);
                    set.Close();
                    if (NativeLanguageMode)
                        return "删除失败！这串名字作为参数值用在一个进程(id = " + sub + ")里，它不能被删除.\n" +
                               "这个进程是用在工作流程(ID= " + workflow + ")里.\n" +
                               "所以，你应该先删除这个进程,然后再试试删除这串名字！";
                    return "Delete Failure! This string name has used as parameter of process function (id = " + sub +
                           ")\n" + "in workflow process (id = " + workflow + "). So, it can not be deleted.\n" +
                           "So, you should delete the process first!";
                }
            }
            set.Close();
        }
    }
    CProcessVariableSet set(theModelDatabase.m_pDatabase);
    if (set.Open()) {
        for (; !set.IsEOF(); set.MoveNext()) {
            CString text = ";" + set.m_Variable_Name + ";";
            for (int i = 0; i < text.GetLength(); ++i) {
                const unsigned char c = (unsigned char)text[i];
                if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
                    text.SetAt(i, '_');
            }
            if (text.Find(m_strName) >= 0) {
                const CString process = DecimalText(set.m_Process_ID);
                set.Close();
                if (NativeLanguageMode)
                    return "删除失败！这串名字作为局部变量的初始值用在一个进程(id = " + process + ")里，它不能被删除.\n" +
                           "所以，你应该先删除这个进程,然后再试试删除这串名字！";
                return "Delete Failure! This string name is as local variable's initial value defined in process (id = " +
                       process + ")\n" + " it can not be deleted." + "So, you should delete the process first!";
            }
        }
        set.Close();
    }
    return CString();
}

void CStringTableDlg::OnDelete()
{
    if (AfxMessageBox("Do you want delete this data record from database?", MB_YESNO) != IDYES ||
        AfxMessageBox("Are you really sure to delete this data record from database?", MB_YESNO) != IDYES)
        return;
    const CString use = FindUse();
    if (!use.IsEmpty()) {
        AfxMessageBox(use, MB_OK);
        return;
    }
    // A reserved row keeps every row of its name: the check comes before any deletion.
    BOOL bDeleted = FALSE;
    try {
        CStringTableSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = NameFilter(m_strName);
        if (!set.Open())
            return;
        for (; !set.IsEOF(); set.MoveNext())
            if (StringTableIsReserved(set.m_StringTable_Category)) {
                set.Close();
                AfxMessageBox("Caution! this 'reserved' string has been wide used. Please do not delete it.\n", MB_OK);
                return;
            }
        set.Close();
        CDatabase* pDatabase = theModelDatabase.m_pDatabase;
        const BOOL bTransaction = pDatabase->BeginTrans();
        try {
            set.Open();
            for (; !set.IsEOF(); set.MoveNext()) {
                set.Delete();
                bDeleted = TRUE;
            }
            set.Close();
            if (bTransaction)
                pDatabase->CommitTrans();
        } catch (CDBException*) {
            if (bTransaction)
                pDatabase->Rollback();
            throw;
        }
    } catch (CDBException* e) {
        theApp.WriteLog(e->m_strError);
        AfxMessageBox(e->m_strError, MB_OK);
        e->Delete();
        return;
    }
    m_nValue = 0;
    if (bDeleted)
        AfxMessageBox(NativeLanguageMode ? "在 '字符串表' 中已删除了一个字符串! " : "A string was deleted in 'String Table' ! ",
                      MB_OK);
    RefreshList();
}

void CStringTableDlg::OnOK()
{
    BOOL bSaved = FALSE;
    CStringTableSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = NameFilter(m_strName);
    if (set.Open()) {
        bSaved = !set.IsEOF() && set.m_String_Caption == m_strCaption;
        set.Close();
    }
    if (bSaved) {
        EndDialog(IDOK);
        return;
    }
    AfxMessageBox(NativeLanguageMode ? "提醒！使用按钮'接受'之前，应先保存当前字符串定义数据."
                                     : "Caution! Current string definition data should be saved first before use button OK",
                  MB_OK);
}

void CStringTableDlg::OnCancelButton()
{
    EndDialog(IDCANCEL);
}
