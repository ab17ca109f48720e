#include "dialogs/UserDataTypeDlg.h"

#include "dialogs/ConfirmCancel.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "model/ModelItem.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

#include <algorithm>
#include <set>

BEGIN_MESSAGE_MAP(CUserDataTypeDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_UT_DATA_TYPE, OnTypePicked)
    ON_CBN_EDITCHANGE(IDC_UT_DATA_TYPE, OnTypeTyped)
    ON_CBN_SETFOCUS(IDC_UT_DATA_TYPE, OnTypeFocus)
    ON_EN_CHANGE(IDC_UT_CLASS_NAME, OnClassNameTyped)
    ON_EN_CHANGE(IDC_UT_CLASS_MODIFIED, OnUndoTyping)
    ON_CBN_EDITCHANGE(IDC_UT_INHERITABLE, OnUndoTyping)
    ON_EN_CHANGE(IDC_UT_TYPE_INITIAL, OnTypeInitialChanged)
    ON_BN_CLICKED(IDC_UT_MODIFY, OnModify)
    ON_BN_CLICKED(IDC_UT_CREATE, OnCreate)
    ON_BN_CLICKED(IDC_UT_DELETE, OnDeleteAction)
    ON_BN_CLICKED(IDC_UT_CLASS_CANCEL, OnClassCancel)
    ON_BN_CLICKED(IDC_UT_ACCEPT, OnAccept)
    ON_BN_CLICKED(IDC_UT_SELECT_INCLUDE, OnSelectInclude)
    ON_BN_CLICKED(IDC_UT_SELECT_NET_HOST, OnSelectNetHost)
    ON_BN_CLICKED(IDC_UT_SELECT_CLASS, OnSelectClass)
    ON_BN_CLICKED(IDC_UT_SELECT_INITIAL, OnSelectInitial)
    ON_BN_CLICKED(IDC_UT_HELP, OnHelp)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

namespace {

CString UserDataTypeQuoted(LPCTSTR column, const CString& value)
{
    return CString(column) + " = '" + SqlQuote(value) + "'";
}

CString Format1(UINT nID, const CString& a)
{
    CString text;
    AfxFormatString1(text, nID, a);
    return text;
}

CString Format2(UINT nID, const CString& a, const CString& b)
{
    CString text;
    AfxFormatString2(text, nID, a, b);
    return text;
}

// The non-empty item names of a category of the user's name lists.
std::vector<CString> UserListItems(LPCTSTR category)
{
    std::vector<CString> names;
    CUserDefinedNameSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = UserDataTypeQuoted("List_Name", category);
    if (set.Open()) {
        for (; !set.IsEOF(); set.MoveNext())
            if (!set.m_Item_Name.IsEmpty())
                names.push_back(set.m_Item_Name);
        set.Close();
    }
    return names;
}

} // namespace

CUserDataTypeDlg::CUserDataTypeDlg(CWnd* pParent) : CDialog((UINT)IDD_USER_DATA_TYPE, pParent) {}

void CUserDataTypeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_UT_DATA_SIZE, m_strDataSize);
    DDX_CBString(pDX, IDC_UT_DATA_TYPE, m_strDataType);
    DDX_Text(pDX, IDC_UT_CLASS_NAME, m_strClassName);
    DDX_Text(pDX, IDC_UT_INCLUDE, m_strIncludeFile);
    DDX_Text(pDX, IDC_UT_NET_HOST, m_strNetHost);
    DDX_Text(pDX, IDC_UT_TYPE_INITIAL, m_strTypeInitialValue);
    DDX_Text(pDX, IDC_UT_LANGUAGE, m_strLanguage);
    DDX_Text(pDX, IDC_UT_CLASS_INITIAL, m_strClassInitialValue);
    DDX_Text(pDX, IDC_UT_CLASS_MODIFIED, m_strClassBeingModified);
    DDX_CBString(pDX, IDC_UT_INHERITABLE, m_strInheritable);
}

void CUserDataTypeDlg::Show(int nID, BOOL bShow)
{
    if (CWnd* pWnd = GetDlgItem(nID))
        pWnd->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CUserDataTypeDlg::Enable(int nID, BOOL bEnable)
{
    if (CWnd* pWnd = GetDlgItem(nID))
        pWnd->EnableWindow(bEnable);
}

BOOL CUserDataTypeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    m_nClassAction = 0;
    auto* pInheritable = static_cast<CComboBox*>(GetDlgItem(IDC_UT_INHERITABLE));
    pInheritable->AddString("Yes");
    pInheritable->AddString("No");
    auto* pTypes = static_cast<CComboBox*>(GetDlgItem(IDC_UT_DATA_TYPE));
    CUserDataTypeDefinitionSet set(theModelDatabase.m_pDatabase);
    if (set.Open()) {
        for (; !set.IsEOF(); set.MoveNext())
            pTypes->AddString(set.m_Data_Type);
        set.Close();
    }
    LayOut();
    LoadType(m_strDataType);
    UpdateData(FALSE);
    Enable(IDOK, TRUE);
    return TRUE;
}

void CUserDataTypeDlg::LoadType(const CString& name)
{
    {
        CUserDataTypeDefinitionSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = UserDataTypeQuoted("Data_Type", name);
        if (set.Open()) {
            if (!set.IsEOF()) {
                m_strDataSize = set.m_Data_Size;
                m_strDataType = set.m_Data_Type;
                m_strClassName = set.m_Class_Name;
                m_strTypeInitialValue = set.m_Data_Initial_Value;
            }
            set.Close();
        }
    }
    if (m_strClassName.IsEmpty())
        return;
    CClassSourceSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = UserDataTypeQuoted("Class_Name", m_strClassName);
    if (set.Open()) {
        if (!set.IsEOF()) {
            m_strIncludeFile = set.m_Include_Source;
            m_strNetHost = set.m_Net_Host;
            m_strClassInitialValue = set.m_Data_Initial_Value;
            m_strTypeInitialValue = set.m_Data_Initial_Value;
            m_strLanguage = set.m_Language_Name;
            m_strInheritable = set.m_Inheritable ? "Yes" : "No";
        }
        set.Close();
    }
}

void CUserDataTypeDlg::OnTypePicked()
{
    m_bTypeNameTyped = FALSE;
    m_strDataSize.Empty();
    m_strClassName.Empty();
    m_strIncludeFile.Empty();
    m_strNetHost.Empty();
    m_strTypeInitialValue.Empty();
    m_strLanguage.Empty();
    m_strClassInitialValue.Empty();
    m_strClassBeingModified.Empty();
    auto* pTypes = static_cast<CComboBox*>(GetDlgItem(IDC_UT_DATA_TYPE));
    if (pTypes->GetCurSel() >= 0)
        pTypes->GetLBText(pTypes->GetCurSel(), m_strDataType);
    LoadType(m_strDataType);
    UpdateData(FALSE);
    Enable(IDOK, TRUE);
}

void CUserDataTypeDlg::OnTypeTyped()
{
    m_bTypeNameTyped = TRUE;
}

void CUserDataTypeDlg::OnTypeFocus()
{
    Enable(IDOK, TRUE);
}

void CUserDataTypeDlg::LayOut()
{
    CheckDlgButton(IDC_UT_MODIFY, m_nClassAction == 1 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_UT_CREATE, m_nClassAction == 2 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_UT_DELETE, m_nClassAction == 3 ? BST_CHECKED : BST_UNCHECKED);
    const int a = m_nClassAction;
    for (int id : {IDC_UT_DATA_TYPE, IDC_UT_DATA_SIZE, IDC_UT_DATA_TYPE_LABEL, IDC_UT_DATA_SIZE_LABEL,
                   IDC_UT_DATA_TYPE_EXAMPLE, IDC_UT_DATA_SIZE_EXAMPLE}) {
        Show(id, a <= 1);
        Enable(id, a == 0);
    }
    for (int id : {IDC_UT_TYPE_INITIAL, IDC_UT_TYPE_INITIAL_LABEL, IDC_UT_TYPE_INITIAL_NOTE}) {
        Show(id, a <= 1);
        Enable(id, a <= 1);
    }
    for (int id : {IDC_UT_CLASS_NAME, IDC_UT_LANGUAGE, IDC_UT_INCLUDE, IDC_UT_NET_HOST})
        Enable(id, a == 1 || a == 2);
    Show(IDC_UT_SELECT_INCLUDE, a == 1 || a == 2);
    Show(IDC_UT_SELECT_NET_HOST, a == 1 || a == 2);
    Show(IDC_UT_SELECT_CLASS, TRUE);
    for (int id : {IDC_UT_CLASS_INITIAL, IDC_UT_CLASS_INITIAL_LABEL, IDC_UT_CLASS_INITIAL_EXAMPLE,
                   IDC_UT_INHERITABLE, IDC_UT_INHERITABLE_LABEL}) {
        Show(id, a != 0);
        Enable(id, a == 1 || a == 2);
    }
    Show(IDC_UT_SELECT_INITIAL, a == 1 || a == 2);
    Show(IDC_UT_CLASS_MODIFIED, a == 1);
    Show(IDC_UT_CLASS_MODIFIED_LABEL, a == 1);
    Enable(IDC_UT_CLASS_MODIFIED, FALSE);

    Show(IDC_UT_CHOICE_GROUP, m_bClassOnly);
    if (m_bClassOnly) {
        for (int id : {IDC_UT_DATA_TYPE, IDC_UT_DATA_SIZE, IDC_UT_DATA_TYPE_LABEL, IDC_UT_DATA_SIZE_LABEL,
                       IDC_UT_DATA_TYPE_EXAMPLE, IDC_UT_DATA_SIZE_EXAMPLE, IDC_UT_TYPE_INITIAL,
                       IDC_UT_TYPE_INITIAL_LABEL, IDC_UT_TYPE_INITIAL_NOTE, IDOK})
            Show(id, FALSE);
        if (a == 0)
            Show(IDC_UT_SELECT_CLASS, FALSE);
        Show(IDCANCEL, a == 0);
        for (int id : {IDC_UT_CLASS_INITIAL, IDC_UT_CLASS_INITIAL_LABEL, IDC_UT_CLASS_INITIAL_EXAMPLE,
                       IDC_UT_INHERITABLE, IDC_UT_INHERITABLE_LABEL})
            Show(id, TRUE);
    }
    const BOOL bTypeView = m_bDataTypeView;
    Show(IDOK, bTypeView && !m_bClassOnly);
    if (!m_bClassOnly)
        Show(IDCANCEL, bTypeView);
    for (int id : {IDC_UT_MODIFY, IDC_UT_CREATE, IDC_UT_DELETE, IDC_UT_ACCEPT, IDC_UT_CLASS_CANCEL})
        Show(id, !bTypeView);
    Show(IDC_UT_HELP, TRUE);
}

void CUserDataTypeDlg::OnClassNameTyped()
{
    // A class being modified may be renamed: its old name stays in the member until Accept.
    if (m_nClassAction == 1)
        return;
    if (m_nClassAction == 2) {
        Show(IDC_UT_SELECT_INCLUDE, TRUE);
        Show(IDC_UT_SELECT_NET_HOST, TRUE);
        Enable(IDC_UT_INCLUDE, TRUE);
        Enable(IDC_UT_NET_HOST, TRUE);
        for (int id : {IDC_UT_MODIFY, IDC_UT_CREATE, IDC_UT_DELETE})
            Enable(id, FALSE);
        return;
    }
    OnUndoTyping();
}

void CUserDataTypeDlg::OnUndoTyping()
{
    UpdateData(FALSE);
}

void CUserDataTypeDlg::OnTypeInitialChanged()
{
    GetDlgItemText(IDC_UT_TYPE_INITIAL, m_strTypeInitialValue);
}

void CUserDataTypeDlg::OnOK()
{
    UpdateData(TRUE);
    if (m_bTypeNameTyped) {
        BOOL bExists = FALSE;
        CUserDataTypeDefinitionSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = UserDataTypeQuoted("Data_Type", m_strDataType);
        if (set.Open()) {
            for (; !set.IsEOF() && !bExists; set.MoveNext())
                bExists = set.m_Data_Type == m_strDataType;
            set.Close();
        }
        if (bExists) {
            AfxMessageBox(Format1(IDS_DATA_TYPE_DEFINED, m_strDataType), MB_OK);
            return;
        }
    }
    m_strDataType.Trim();
    if (!m_strDataType.IsEmpty()) {
        if (AfxMessageBox(Format1(IDS_DATA_TYPE_SAVE_QUESTION, m_strDataType), MB_YESNO) != IDYES)
            return;
        CUserDataTypeDefinitionSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = UserDataTypeQuoted("Data_Type", m_strDataType);
        if (set.Open()) {
            if (set.IsEOF())
                set.AddNew();
            else
                set.Edit();
            set.m_Data_Type = m_strDataType;
            set.m_Class_Name = m_strClassName;
            set.m_Data_Size = m_strDataSize;
            set.m_Data_Initial_Value = m_strTypeInitialValue;
            set.Update();
            set.Close();
        }
    }
    Enable(IDOK, FALSE);
}

void CUserDataTypeDlg::OnCancel()
{
    ConfirmCancel(this);
}

void CUserDataTypeDlg::ChooseAction(int nAction)
{
    UpdateData(TRUE);
    m_strSavedClassName = m_strClassName;
    m_strSavedIncludeFile = m_strIncludeFile;
    m_strSavedNetHost = m_strNetHost;
    m_strSavedTypeInitialValue = m_strTypeInitialValue;
    m_strSavedLanguage = m_strLanguage;
    m_nClassAction = nAction;
    if (nAction == 1)
        m_strClassBeingModified = m_strClassName;
    UpdateData(FALSE);
    LayOut();
}

void CUserDataTypeDlg::OnModify()
{
    ChooseAction(1);
}

void CUserDataTypeDlg::OnCreate()
{
    ChooseAction(2);
}

void CUserDataTypeDlg::OnDeleteAction()
{
    ChooseAction(3);
}

void CUserDataTypeDlg::RestoreSavedClassFields()
{
    m_strClassName = m_strSavedClassName;
    m_strIncludeFile = m_strSavedIncludeFile;
    m_strNetHost = m_strSavedNetHost;
    m_strLanguage = m_strSavedLanguage;
}

void CUserDataTypeDlg::OnClassCancel()
{
    UpdateData(TRUE);
    RestoreSavedClassFields();
    UpdateData(FALSE);
    if (m_bClassOnly) {
        EndDialog(IDCANCEL);
        return;
    }
    m_nClassAction = 0;
    LayOut();
}

BOOL CUserDataTypeDlg::ClassDeletionRefused()
{
    // The objects of the class's data types, as "Name:Matter_ID".
    std::vector<CString> objects;
    std::vector<CString> types;
    {
        CUserDataTypeDefinitionSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = UserDataTypeQuoted("Class_Name", m_strClassName);
        if (set.Open()) {
            for (; !set.IsEOF(); set.MoveNext())
                types.push_back(set.m_Data_Type);
            set.Close();
        }
    }
    for (const CString& type : types) {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = UserDataTypeQuoted("Data_Type", type);
        if (set.Open()) {
            for (; !set.IsEOF(); set.MoveNext()) {
                CString text;
                text.Format("%s:%ld", (LPCTSTR)set.m_Name, set.m_Matter_ID);
                objects.push_back(text);
            }
            set.Close();
        }
    }
    if (!objects.empty()) {
        CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
        if (set.Open()) {
            for (; !set.IsEOF(); set.MoveNext())
                for (const CString& object : objects)
                    if (set.m_Function_Parameter_Values.Find(object) >= 0) {
                        CString process;
                        process.Format("%ld", set.m_Sub_Process_ID);
                        set.Close();
                        const CString text = Format2(IDS_CLASS_USED_IN_PARAMETERS, object, process);
                        AfxMessageBox(text, MB_OK);
                        theApp.WriteLog(text);
                        return TRUE;
                    }
            set.Close();
        }
    }
    if (!types.empty()) {
        const CString text = Format2(IDS_CLASS_USED_BY_TYPE, m_strClassName, types.front());
        AfxMessageBox(text, MB_OK);
        theApp.WriteLog(text);
        return TRUE;
    }
    return FALSE;
}

void CUserDataTypeDlg::OnAccept()
{
    const CString oldName = m_strClassName;
    UpdateData(TRUE);
    if (m_strClassName.IsEmpty()) {
        CString text;
        text.LoadString(IDS_NAME_EMPTY);
        AfxMessageBox(text, MB_OK);
        return;
    }
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    try {
        CClassSourceSet set(pDatabase);
        if (m_nClassAction == 1)
            set.m_strFilter = UserDataTypeQuoted("Class_Name", oldName);
        else if (m_nClassAction == 2 || m_nClassAction == 3)
            set.m_strFilter = UserDataTypeQuoted("Class_Name", m_strClassName);
        set.Open();
        const BOOL bExists = !set.IsEOF();
        if (m_nClassAction == 2) {
            if (bExists) {
                const CString text = Format1(IDS_CLASS_DEFINED, m_strClassName);
                AfxMessageBox(text, MB_OK);
                theApp.WriteLog(text);
            } else if (AfxMessageBox(Format1(IDS_CLASS_ADD_QUESTION, m_strClassName), MB_YESNO) == IDYES) {
                set.AddNew();
                set.m_Class_Name = m_strClassName;
                set.m_Include_Source = m_strIncludeFile;
                set.m_Net_Host = m_strNetHost;
                set.m_Language_Name = m_strLanguage;
                set.m_Inheritable = m_strInheritable == "Yes";
                set.Update();
            }
        } else if (m_nClassAction == 1 && bExists) {
            if (AfxMessageBox(Format1(IDS_CLASS_CHANGE_QUESTION, oldName), MB_YESNO) == IDYES) {
                const BOOL bTransaction = pDatabase->BeginTrans();
                try {
                    set.Edit();
                    set.m_Class_Name = m_strClassName;
                    set.m_Include_Source = m_strIncludeFile;
                    set.m_Net_Host = m_strNetHost;
                    set.m_Data_Initial_Value = m_strClassInitialValue;
                    set.m_Language_Name = m_strLanguage;
                    set.m_Inheritable = m_strInheritable == "Yes";
                    set.Update();
                    m_strTypeInitialValue = m_strClassInitialValue;
                    CProcessVariableSet variables(pDatabase);
                    variables.m_strFilter = UserDataTypeQuoted("Class_Name", oldName) + " AND Class_ObjectID <= 0";
                    variables.Open();
                    for (; !variables.IsEOF(); variables.MoveNext()) {
                        variables.Edit();
                        variables.m_Class_Name = m_strClassName;
                        variables.m_Source_File = m_strIncludeFile;
                        variables.m_Net_Host = m_strNetHost;
                        variables.m_Initial_Value = m_strTypeInitialValue;
                        variables.Update();
                    }
                    variables.Close();
                    if (bTransaction)
                        pDatabase->CommitTrans();
                } catch (CDBException*) {
                    if (bTransaction)
                        pDatabase->Rollback();
                    throw;
                }
            }
        } else if (m_nClassAction == 3 && bExists) {
            if (!ClassDeletionRefused() &&
                AfxMessageBox(Format1(IDS_CLASS_DELETE_QUESTION, m_strClassName), MB_YESNO) == IDYES) {
                const BOOL bTransaction = pDatabase->BeginTrans();
                try {
                    set.Delete();
                    if (bTransaction)
                        pDatabase->CommitTrans();
                } catch (CDBException*) {
                    if (bTransaction)
                        pDatabase->Rollback();
                    throw;
                }
            }
        }
        if (set.IsOpen())
            set.Close();
    } catch (CDBException* e) {
        theApp.WriteLog(e->m_strError);
        AfxMessageBox(e->m_strError, MB_OK);
        e->Delete();
        return;
    }
    if (m_nClassAction == 2) {
        RestoreSavedClassFields();
        m_strTypeInitialValue = m_strSavedTypeInitialValue;
        UpdateData(FALSE);
    }
    if (m_bClassOnly) {
        EndDialog(IDOK);
        return;
    }
    m_nClassAction = 0;
    UpdateData(FALSE);
    LayOut();
}

BOOL CUserDataTypeDlg::PickFromList(const std::vector<CString>& names, LPCTSTR lpszTitle, CString& result)
{
    CObList items;
    for (const CString& name : names) {
        auto* pItem = new CModelItem;
        pItem->m_strName = name;
        pItem->m_strSecondText = name;
        items.AddTail(pItem);
    }
    CNewMultiExistedDlg dlg(0);
    dlg.m_pItemList = &items;
    dlg.m_bNewAllowed = 0;
    dlg.m_bUseList = 1;
    dlg.m_nChoice = 0;
    dlg.m_bFixedChoice = 1;
    dlg.m_strTitle = lpszTitle;
    const BOOL bPicked = dlg.DoModal() == IDOK;
    if (bPicked)
        result = dlg.m_strResultName;
    DeleteAllObjects(&items);
    return bPicked;
}

void CUserDataTypeDlg::OnSelectInclude()
{
    if (PickFromList(UserListItems("Include File"), "Choose An Include File", m_strIncludeFile))
        UpdateData(FALSE);
}

void CUserDataTypeDlg::OnSelectNetHost()
{
    if (PickFromList(UserListItems("Net Host"), "Choose A Net Host Name", m_strNetHost))
        UpdateData(FALSE);
}

void CUserDataTypeDlg::OnSelectClass()
{
    UpdateData(TRUE);
    std::vector<CString> names;
    {
        CClassSourceSet set(theModelDatabase.m_pDatabase);
        if (set.Open()) {
            for (; !set.IsEOF(); set.MoveNext())
                if (!set.m_Class_Name.IsEmpty() &&
                    std::find(names.begin(), names.end(), set.m_Class_Name) == names.end())
                    names.push_back(set.m_Class_Name);
            set.Close();
        }
    }
    CString chosen;
    if (!PickFromList(names, "Choose An Include File", chosen))
        return;
    CClassSourceSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = UserDataTypeQuoted("Class_Name", chosen);
    if (set.Open()) {
        if (!set.IsEOF()) {
            m_strClassName = chosen;
            m_strClassBeingModified = chosen;
            m_strIncludeFile = set.m_Include_Source;
            m_strNetHost = set.m_Net_Host;
            m_strLanguage = set.m_Language_Name;
            m_strInheritable = set.m_Inheritable ? "Yes" : "No";
            if (m_nClassAction != 0)
                m_strClassInitialValue = set.m_Data_Initial_Value;
            else
                m_strTypeInitialValue = set.m_Data_Initial_Value;
        }
        set.Close();
    }
    UpdateData(FALSE);
}

void CUserDataTypeDlg::OnSelectInitial()
{
    std::vector<CString> names{""};
    for (const CString& name : UserListItems("Initial Value"))
        names.push_back(name);
    CUserDataTypeDefinitionSet set(theModelDatabase.m_pDatabase);
    if (set.Open()) {
        for (; !set.IsEOF(); set.MoveNext())
            if (!set.m_Data_Initial_Value.IsEmpty() &&
                std::find(names.begin(), names.end(), set.m_Data_Initial_Value) == names.end())
                names.push_back(set.m_Data_Initial_Value);
        set.Close();
    }
    if (PickFromList(names, "Choose A Initial Value For Class", m_strClassInitialValue))
        UpdateData(FALSE);
}

void CUserDataTypeDlg::OnHelp()
{
    theApp.EditHelpFile("_User_Data_Type_Definition_Help_File.help");
}

HBRUSH CUserDataTypeDlg::OnCtlColor(CDC* pDC, CWnd*, UINT nCtlColor)
{
    return theApp.MakeCtlColorBrush(pDC, nCtlColor, &m_brush);
}
