#include "editor/sheets/ModularSheetDlg.h"

#include "dialogs/HelpEditDlg.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "editor/RefreshControls.h"
#include "editor/sheets/FunctionSheet.h"
#include "editor/sheets/SheetChoices.h"
#include "model/ModelItem.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

namespace {

const int kModularSheetDialogIdEntry = 56;

} // namespace

BEGIN_MESSAGE_MAP(CModularSheetDlg, CDialog)
    ON_EN_CHANGE(IDC_MS_RETURN_TYPE, OnChangeReturnType)
    ON_BN_CLICKED(IDC_MS_ADD_TYPE, OnAddParameterType)
    ON_BN_CLICKED(IDC_MS_EDIT_DESCRIPTION, OnEditDescription)
    ON_BN_CLICKED(IDC_MS_EDIT_CODES, OnEditProgramCodes)
    ON_BN_CLICKED(IDC_MS_HIDDEN_ADD, DoNothing)
    ON_BN_CLICKED(IDC_MS_ADD_LIBRARY, OnAddLibrary)
    ON_BN_CLICKED(IDC_MS_CHOOSE_NET_HOST, OnChooseNetHost)
    ON_BN_CLICKED(IDC_MS_SAVE, OnSave)
    ON_BN_CLICKED(IDC_MS_DELETE_TYPE, OnDeleteParameterType)
    ON_BN_CLICKED(IDC_MS_DELETE_INCLUDE, OnDeleteIncludeSource)
    ON_BN_CLICKED(IDC_MS_LOAD, OnLoadSheet)
    ON_BN_CLICKED(IDC_MS_ADD_INCLUDE, OnAddInclude)
END_MESSAGE_MAP()

CModularSheetDlg::CModularSheetDlg(CWnd* pParent)
    : CDialog((UINT)DialogIdTable[kModularSheetDialogIdEntry], pParent), m_pEntryList(new CObList(10))
{
    ResetDialogIdTable();
}

CModularSheetDlg::~CModularSheetDlg()
{
    DeleteAllObjects(m_pEntryList);
    delete m_pEntryList;
}

void CModularSheetDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_MS_RETURN_TYPE, m_strReturnType);
    DDX_Text(pDX, IDC_MS_NET_HOST, m_strNetHost);
    DDX_Text(pDX, IDC_MS_CODES, m_strProgramCodes);
    DDX_Text(pDX, IDC_MS_DESCRIPTION, m_strDescription);
}

CListBox* CModularSheetDlg::TypeList() const
{
    return static_cast<CListBox*>(GetDlgItem(IDC_MS_TYPES));
}

CListBox* CModularSheetDlg::IncludeList() const
{
    return static_cast<CListBox*>(GetDlgItem(IDC_MS_INCLUDES));
}

BOOL CModularSheetDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    FillListBoxFromText(m_strIncludeSources, IncludeList(), ";");
    SetWindowText(m_strCaption);
    // The list offers the string-table type; the member stays empty until the list changes.
    TypeList()->ResetContent();
    TypeList()->AddString("UINT");
    return TRUE;
}

void CModularSheetDlg::OnChangeReturnType()
{
    RefreshControls(this);
}

void CModularSheetDlg::OnAddParameterType()
{
    UpdateData(TRUE);
    // The class names of the model's class sources, each once.
    CObList entries(10);
    CClassSourceSet set(theModelDatabase.m_pDatabase);
    set.Open();
    for (; !set.IsEOF(); set.MoveNext()) {
        if (set.m_Class_Name.IsEmpty())
            continue;
        BOOL bListed = FALSE;
        for (POSITION pos = entries.GetHeadPosition(); pos != nullptr && !bListed;)
            bListed = static_cast<CModelItem*>(entries.GetNext(pos))->m_strName == set.m_Class_Name;
        if (bListed)
            continue;
        CModelItemEx* pEntry = new CModelItemEx;
        pEntry->m_strName = set.m_Class_Name;
        pEntry->m_strSecondText = set.m_Class_Name;
        entries.AddTail(pEntry);
    }
    set.Close();

    CString type;
    if (ChooseEntry(&entries, type)) {
        InsertBeforeSelection(TypeList(), type);
        ListBoxToText(m_strParameterTypes, TypeList(), ",");
    }
    DeleteAllObjects(&entries);
    UpdateData(FALSE);
}

void CModularSheetDlg::EditStoredText(CString& text)
{
    CHelpEditDlg dlg;
    dlg.m_strText = text;
    dlg.m_strTitle = "Object Definition Edit";
    if (dlg.DoModal() == IDOK)
        text = NormalizeLineEnds(dlg.m_strText);
    UpdateData(FALSE);
}

void CModularSheetDlg::OnEditDescription()
{
    EditStoredText(m_strDescription);
}

void CModularSheetDlg::OnEditProgramCodes()
{
    EditStoredText(m_strProgramCodes);
}

void CModularSheetDlg::DoNothing()
{
}

void CModularSheetDlg::OnAddLibrary()
{
    CFileDialog dlg(TRUE, "MODULAR", "*.lib", OFN_HIDEREADONLY,
                    theApp.MakeFileFilter("Lib File & Head File", "lib", "lib"));
    const CString folder = ModularLibraryFolder();
    dlg.m_ofn.lpstrInitialDir = folder;
    dlg.m_ofn.lpstrTitle = "Select  A  Modular  From  Our  Modular  Library";
    if (dlg.DoModal() != IDOK)
        return;
    InsertBeforeSelection(IncludeList(), dlg.GetPathName());
    ListBoxToText(m_strIncludeSources, IncludeList(), ";");
}

void CModularSheetDlg::OnChooseNetHost()
{
    CString host;
    if (ChooseNetHostFromModel(m_pEntryList, host))
        m_strNetHost = host;
    UpdateData(FALSE);
}

void CModularSheetDlg::OnAddInclude()
{
    if (AddIncludeLineFromModel(IncludeList(), m_pEntryList))
        ListBoxToText(m_strIncludeSources, IncludeList(), ";");
}

void CModularSheetDlg::DeleteSelectedRow(CListBox* pList, CString& member, LPCTSTR separator)
{
    CString question;
    question.LoadString(NativeLanguageMode ? IDS_DELETE_ORIGINAL_QUESTION + 10000 : IDS_DELETE_ORIGINAL_QUESTION);
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    const int selected = pList->GetCurSel();
    if (selected >= 0) {
        pList->DeleteString(selected);
        ListBoxToText(member, pList, separator);
    }
    UpdateData(FALSE);
}

void CModularSheetDlg::OnDeleteParameterType()
{
    DeleteSelectedRow(TypeList(), m_strParameterTypes, ",");
}

void CModularSheetDlg::OnDeleteIncludeSource()
{
    DeleteSelectedRow(IncludeList(), m_strIncludeSources, ";");
}

void CModularSheetDlg::OnLoadSheet()
{
    CString path;
    if (!ChooseSheetFileToLoad(path)) {
        UpdateData(FALSE);
        return;
    }
    FunctionSheet sheet;
    switch (ReadFunctionSheet(path, sheet)) {
    case SheetCannotOpen:
        ReportSheetFileFailure(path);
        return;
    case SheetRejected:
        return;
    case SheetRead:
        break;
    }
    m_strNetHost = sheet.NetHost;
    m_strIncludeSources = sheet.IncludeSources;
    m_strDescription = sheet.Description;
    m_strProgramCodes = sheet.ProgramCodes;
    m_strReturnType = sheet.ReturnType;
    m_strParameterTypes = sheet.ParameterTypes;
    FillListBoxFromText(m_strParameterTypes, TypeList(), ",");
    FillListBoxFromText(m_strIncludeSources, IncludeList(), ";");
    UpdateData(FALSE);
}

void CModularSheetDlg::OnSave()
{
    FunctionSheet sheet;
    sheet.ParameterTypes = m_strParameterTypes;
    sheet.Description = m_strDescription;
    sheet.ProgramCodes = m_strProgramCodes;
    sheet.ReturnType = m_strReturnType;
    sheet.IncludeSources = m_strIncludeSources;
    sheet.NetHost = m_strNetHost;
    SaveFunctionSheetAs(sheet);
}
