// The variable definition dialog: the rows open one after the other (name, class, initial value,
// include file and net host), each filled through its button or list, never by typing.

#include "expression/dialogs/VariableDefinitionDlg.h"

#include "dialogs/ConfirmCancel.h"
#include "dialogs/NameInputDlg.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/TextScan.h"
#include "common/ResourceStrings.h"
#include "model/MatterObject.h"
#include "model/ModelItem.h"
#include "model/ModelService.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

#include <set>

namespace {

// The entry of the dialog-template table that names this dialog's template.
const int kVariableDefinitionDialogIdEntry = 10;
// The element kind of the chooser over the object directory, and of a plain list of entries.
const int kObjectKind = 1;
const int kVariableDefinitionListOnlyKind = 5;

const UINT kPromptVariableName = 1368;
const UINT kPromptProgrammingName = 1369;
const UINT kPromptInitialValue = 1370;

const char* const kTypeError = "The initial value is type error !";

// Runs the name entry; TRUE after OK with the entered (trimmed) text.
BOOL EnterText(UINT nPrompt, const CString& current, BOOL bNoCheck, CString& entered)
{
    CNameInputDlg input;
    input.m_strPrompt = LoadInterfaceString(nPrompt);
    input.m_strName = current;
    input.m_bNoNameCheck = bNoCheck ? 1 : 0;
    if (input.DoModal() != IDOK)
        return FALSE;
    entered = input.m_strName;
    return TRUE;
}

BOOL IsBoolText(const CString& value)
{
    return value == "TRUE" || value == "FALSE" || value == "true" || value == "false" || IsIntegerText(value);
}

} // namespace

BEGIN_MESSAGE_MAP(CVariableDefinitionDlg, CDialog)
    ON_BN_CLICKED(IDC_VARIABLE_BROWSE_OBJECT, OnBrowseObject)
    ON_BN_CLICKED(IDC_VARIABLE_ADD_NAME, OnAddNewName)
    ON_BN_CLICKED(IDC_VARIABLE_ADD_PROGRAMMING_NAME, OnAddNewProgrammingName)
    ON_BN_CLICKED(IDC_VARIABLE_ADD_INITIAL_VALUE, OnAddNewInitialValue)
    ON_BN_CLICKED(IDC_VARIABLE_ADD_INCLUDE_FILE, OnAddNewIncludeFile)
    ON_BN_CLICKED(IDC_VARIABLE_ADD_NET_HOST, OnAddNewNetHost)
    ON_EN_CHANGE(IDC_VARIABLE_NAME, OnChangeVariableName)
    ON_CBN_SELCHANGE(IDC_VARIABLE_CLASS, OnSelchangeClass)
    ON_CBN_SELCHANGE(IDC_VARIABLE_INITIAL_VALUE, OnSelchangeInitialValue)
    ON_EN_CHANGE(IDC_VARIABLE_PROGRAMMING_NAME, OnEditChange)
    ON_EN_CHANGE(IDC_VARIABLE_PROCESS_ID, OnEditChange)
    ON_EN_CHANGE(IDC_VARIABLE_LOCAL, OnEditChange)
    ON_EN_CHANGE(IDC_VARIABLE_NAME_PREFIX, OnEditChange)
    ON_EN_CHANGE(IDC_VARIABLE_NAME_SUFFIX, OnEditChange)
    ON_CBN_EDITCHANGE(IDC_VARIABLE_CLASS, OnEditChange)
    ON_CBN_EDITCHANGE(IDC_VARIABLE_INITIAL_VALUE, OnEditChange)
    ON_CBN_EDITCHANGE(IDC_VARIABLE_INCLUDE_FILE, OnEditChange)
    ON_CBN_EDITCHANGE(IDC_VARIABLE_NET_HOST, OnEditChange)
    ON_WM_CTLCOLOR()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

CVariableDefinitionDlg::CVariableDefinitionDlg(CWnd* pParent) : CDialog((UINT)DialogIdTable[kVariableDefinitionDialogIdEntry], pParent)
{
    ResetDialogIdTable();
}

void CVariableDefinitionDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, 728, m_nObjectId);
    DDX_Text(pDX, 729, m_strVariableName);
    DDX_Text(pDX, 730, m_strProgrammingName);
    DDX_CBStringExact(pDX, 736, m_strInitialValue);
    DDX_CBStringExact(pDX, 734, m_strClassName);
    DDX_Text(pDX, 732, m_nProcessId);
    DDX_Text(pDX, 739, m_bLocalVariable);
    DDX_CBStringExact(pDX, 735, m_strIncludeFile);
    DDX_CBStringExact(pDX, 803, m_strNetHost);
    DDX_Text(pDX, 841, m_strNamePrefix);
    DDX_Text(pDX, 842, m_strNameSuffix);
}

void CVariableDefinitionDlg::WriteMembers()
{
    const BOOL bWasWriting = m_bWriting;
    m_bWriting = TRUE;
    UpdateData(FALSE);
    m_bWriting = bWasWriting;
}

BOOL CVariableDefinitionDlg::OnInitDialog()
{
    // What the start writes into the boxes is not the user's typing.
    m_bWriting = TRUE;
    CDialog::OnInitDialog();
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;

    // The class library's classes, and its include files and net hosts, each text once.
    auto* pClasses = (CComboBox*)GetDlgItem(734);
    auto* pIncludes = (CComboBox*)GetDlgItem(735);
    auto* pHosts = (CComboBox*)GetDlgItem(803);
    pClasses->ResetContent();
    pIncludes->ResetContent();
    pHosts->ResetContent();
    std::set<CString> includes, hosts;
    {
        CClassSourceSet set(pDatabase);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            pClasses->AddString(set.m_Class_Name);
            if (!set.m_Include_Source.IsEmpty() && includes.insert(set.m_Include_Source).second)
                pIncludes->AddString(set.m_Include_Source);
            if (!set.m_Net_Host.IsEmpty() && hosts.insert(set.m_Net_Host).second)
                pHosts->AddString(set.m_Net_Host);
        }
        set.Close();
    }
    auto* pValues = (CComboBox*)GetDlgItem(736);
    pValues->ResetContent();
    {
        CUserDefinedNameSet set(pDatabase);
        set.m_strFilter = "List_Name = 'Initial Value'";
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            pValues->AddString(set.m_Item_Name);
        set.Close();
    }

    EnableControl(729, TRUE);
    ShowControl(737, TRUE);
    if (m_strNamePrefix.IsEmpty())
        ShowControl(841, FALSE);
    if (m_strNameSuffix.IsEmpty())
        ShowControl(842, FALSE);
    EnableControl(730, FALSE);
    ShowControl(636, FALSE);

    const BOOL bClass = !m_strClassName.IsEmpty();
    EnableControl(736, bClass && m_nObjectId <= 0);
    ShowControl(646, bClass && m_nObjectId <= 0);
    EnableControl(734, bClass);
    ShowControl(733, bClass);

    EnableControl(735, FALSE);
    ShowControl(805, FALSE);
    ShowControl(738, TRUE);
    EnableControl(803, FALSE);
    ShowControl(806, FALSE);
    ShowControl(804, TRUE);

    SetWindowText(m_strTitle);
    UpdateData(FALSE);
    m_bWriting = FALSE;
    return TRUE;
}

void CVariableDefinitionDlg::OnAddNewName()
{
    CString entered;
    if (!EnterText(kPromptVariableName, m_strVariableName, FALSE, entered))
        return;
    if (!theApp.CheckIdentifier(entered))
        return;
    if (HasDoubleByteChars(entered)) {
        AfxMessageBox("Error!  This variable name is not English word.", MB_OK);
        return;
    }
    CString programmingName;
    MakeProgrammingName(entered, programmingName);
    m_strVariableName = programmingName;
    WriteMembers();
    m_strVariableName.Trim();

    if (theApp.CheckQualifiedName(m_strVariableName)) {
        m_strProgrammingName = FullName();
        WriteMembers();
        EnableControl(730, FALSE);
        ShowControl(636, FALSE);
        EnableControl(734, TRUE);
        ShowControl(733, TRUE);
    } else {
        // The programming name is then given by hand.
        EnableControl(730, TRUE);
        ShowControl(636, TRUE);
    }
}

void CVariableDefinitionDlg::OnAddNewProgrammingName()
{
    CString entered;
    if (!EnterText(kPromptProgrammingName, m_strProgrammingName, FALSE, entered))
        return;
    if (!theApp.CheckIdentifier(entered))
        return;
    m_strProgrammingName = entered;
    WriteMembers();
}

BOOL CVariableDefinitionDlg::VariableInUse()
{
    const CString name = FullName();
    return theModelService.WarnVariableUsage(name, name, m_bLocalVariable, m_bDefinedConstant, TRUE);
}

void CVariableDefinitionDlg::OnBrowseObject()
{
    CObList* pObjects = CMatterObject::ListAllMatters();
    CNewMultiExistedDlg chooser(kObjectKind);
    chooser.m_bNewAllowed = 0;
    chooser.m_bUseList = 1;
    chooser.m_nChoice = 0;
    chooser.m_pItemList = pObjects;
    chooser.m_strKindWord = LoadInterfaceString(IDS_MODULAR_DATA_OBJECT_LABEL);
    AfxFormatString1(chooser.m_strNewRadioText, InterfaceLanguageId(IDS_NEW_ELEMENT), chooser.m_strKindWord);
    AfxFormatString1(chooser.m_strExistingRadioText, InterfaceLanguageId(IDS_EXISTING_ELEMENT), chooser.m_strKindWord);
    chooser.m_strNameLabel = "Name:";
    chooser.m_strDescriptionLabel = "Description:";
    chooser.m_strTitle = LoadInterfaceString(IDS_SELECT_DATA_OBJECT);
    const INT_PTR result = chooser.DoModal();
    DeleteAllObjects(pObjects);
    delete pObjects;
    if (result != IDOK)
        return;

    const long chosenId = chooser.m_nResultID;
    const CString chosenName = chooser.m_strResultName;
    if (chosenId == m_nObjectId && chosenName == m_strClassName)
        return;
    // A class change that the usage warning refuses keeps the object the variable had: the id
    // goes with the class name.
    if (chosenName != m_strClassName && VariableInUse())
        return;
    m_nObjectId = chosenId;
    m_strClassName = chosenName;
    m_strInitialValue.Empty();
    m_strIncludeFile.Empty();
    m_strNetHost.Empty();
    WriteMembers();
    EnableControl(736, TRUE);
    ShowControl(646, TRUE);
    EnableControl(735, FALSE);
    EnableControl(803, FALSE);
    ShowControl(805, FALSE);
    ShowControl(806, FALSE);
}

void CVariableDefinitionDlg::OnSelchangeClass()
{
    auto* pClasses = (CComboBox*)GetDlgItem(734);
    const int selected = pClasses->GetCurSel();
    if (selected < 0)
        return;
    CString chosen;
    pClasses->GetLBText(selected, chosen);
    if (chosen != m_strClassName && VariableInUse()) {
        // Refused: the box shows the class the variable keeps.
        WriteMembers();
        return;
    }
    m_nObjectId = -1;
    m_strClassName = chosen;

    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    {
        CClassSourceSet set(pDatabase);
        set.m_strFilter = "Class_Name = '" + SqlQuote(chosen) + "'";
        set.Open();
        if (!set.IsEOF()) {
            m_strInitialValue = set.m_Data_Initial_Value;
            m_strIncludeFile = set.m_Include_Source;
            m_strNetHost = set.m_Net_Host;
        } else {
            m_strInitialValue.Empty();
            m_strIncludeFile.Empty();
            m_strNetHost.Empty();
        }
        set.Close();
    }
    EnableControl(736, TRUE);
    EnableControl(735, TRUE);
    EnableControl(803, TRUE);
    ShowControl(646, TRUE);
    ShowControl(805, TRUE);
    ShowControl(806, TRUE);

    auto* pValues = (CComboBox*)GetDlgItem(736);
    m_bWriting = TRUE;
    pValues->ResetContent();
    if (chosen == "UINT" || chosen == "Uint" || chosen == "uint") {
        // A message id: the names of the string table.
        CStringTableSet set(pDatabase);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            pValues->AddString(set.m_String_Name);
        set.Close();
        ShowControl(646, FALSE);
    } else {
        CUserDefinedNameSet set(pDatabase);
        set.m_strFilter = "List_Name = 'Initial Value'";
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            pValues->AddString(set.m_Item_Name);
        set.Close();
    }
    m_bWriting = FALSE;
    WriteMembers();
}

BOOL CVariableDefinitionDlg::CheckInitialValue(CString& value, BOOL bTyped)
{
    BOOL bGood = TRUE;
    if (m_strClassName == "CString") {
        value.Trim();
        if (value.GetLength() < 2)
            bGood = FALSE;
        else if (bTyped) {
            if (value.Right(1) != "\"")
                value += "\"";
            if (value.Left(1) != "\"")
                value = "\"" + value;
        } else {
            bGood = value.Left(1) == "\"" && value.Right(1) == "\"";
        }
    } else if (m_strClassName == "double") {
        bGood = IsNumberText(value);
    } else if (m_strClassName == "long" || m_strClassName == "int" || m_strClassName == "char") {
        bGood = IsIntegerText(value);
    } else if (m_strClassName == "BOOL") {
        bGood = IsBoolText(value);
    }
    if (!bGood)
        AfxMessageBox(kTypeError, MB_OK);
    return bGood;
}

void CVariableDefinitionDlg::OnAddNewInitialValue()
{
    const CString previous = m_strInitialValue;
    CString entered;
    if (EnterText(kPromptInitialValue, m_strInitialValue, TRUE, entered)) {
        if (CheckInitialValue(entered, TRUE) && entered != previous) {
            m_strInitialValue = entered;
            if (AfxMessageBox("Do you want to change the ititial value ?", MB_YESNO) == IDNO)
                m_strInitialValue = previous;
        }
    }
    WriteMembers();
}

void CVariableDefinitionDlg::OnSelchangeInitialValue()
{
    auto* pValues = (CComboBox*)GetDlgItem(736);
    const int selected = pValues->GetCurSel();
    if (selected >= 0) {
        CString chosen;
        pValues->GetLBText(selected, chosen);
        if (CheckInitialValue(chosen, FALSE))
            m_strInitialValue = chosen;
    }
    WriteMembers();
}

void CVariableDefinitionDlg::OnAddNewIncludeFile()
{
    CString chosen;
    if (ChooseFromUserNameList("Include File", "Choose An Include File", chosen)) {
        m_strIncludeFile = chosen;
        WriteMembers();
    }
    if (!m_strIncludeFile.IsEmpty())
        ShowControl(806, TRUE);
}

void CVariableDefinitionDlg::OnAddNewNetHost()
{
    CString chosen;
    if (ChooseFromUserNameList("Net Host", "Choose A Net Host Name", chosen)) {
        m_strNetHost = chosen;
        WriteMembers();
    }
}

void CVariableDefinitionDlg::OnChangeVariableName()
{
    if (m_bWriting)
        return;
    WriteMembers();
    AfxMessageBox("Please use the right side 'Add New' button!", MB_OK);
}

void CVariableDefinitionDlg::OnEditChange()
{
    if (m_bWriting)
        return;
    // Typing is undone: the boxes show what the buttons and lists have set.
    WriteMembers();
}

HBRUSH CVariableDefinitionDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return theApp.MakeCtlColorBrush(pDC, nCtlColor, &m_brush);
}

void CVariableDefinitionDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    WriteMembers();
    CDialog::OnMouseMove(nFlags, point);
}

void CVariableDefinitionDlg::OnOK()
{
    m_strClassName.Trim();
    if (HasDoubleByteChars(m_strClassName)) {
        AfxMessageBox("Warning! the 'Name' must be made of English/Latin characters.", MB_OK);
        WriteMembers();
        return;
    }
    if (m_strProgrammingName.IsEmpty() || m_strClassName.IsEmpty() || m_strInitialValue.IsEmpty()) {
        AfxMessageBox(InterfaceLanguageId(IDS_ITEM_NAME_NOTHING), MB_OK);
        return;
    }
    // A programming name that is no qualified name: the check has warned, and the dialog stays
    // open with what was entered.
    if (!theApp.CheckQualifiedName(m_strProgrammingName))
        return;
    m_bWriting = TRUE;
    const BOOL bRead = UpdateData(TRUE);
    m_bWriting = FALSE;
    if (bRead)
        EndDialog(IDOK);
}

void CVariableDefinitionDlg::OnCancel()
{
    ConfirmCancel(this);
}

BOOL ChooseFromUserNameList(LPCTSTR listName, LPCTSTR title, CString& chosen)
{
    CObList entries(10);
    {
        CUserDefinedNameSet set(theModelDatabase.m_pDatabase);
        CString list(listName);
        list.Replace("'", "''");
        set.m_strFilter = "List_Name = '" + list + "'";
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            if (set.m_Item_Name.IsEmpty())
                continue;
            auto* pEntry = new CModelItemEx;
            pEntry->m_strName = pEntry->m_strSecondText = set.m_Item_Name;
            entries.AddTail(pEntry);
        }
        set.Close();
    }
    CNewMultiExistedDlg chooser(kVariableDefinitionListOnlyKind);
    chooser.m_bNewAllowed = 0;
    chooser.m_bUseList = 1;
    chooser.m_nChoice = 0;
    chooser.m_bNoCheck = 1;
    chooser.m_pItemList = &entries;
    chooser.m_strTitle = title;
    const INT_PTR result = chooser.DoModal();
    DeleteAllObjects(&entries);
    if (result != IDOK)
        return FALSE;
    chosen = chooser.m_strResultName;
    return TRUE;
}
