// The Object Definition Form: construction, data exchange, set-up, loading, storing and OK, and
// the small handlers of names, description, initial value and the form itself.

#include "forms/object/ObjectForms.h"

#include "forms/object/ObjectFormControls.h"
#include "forms/object/ObjectFormText.h"

#include "dialogs/HelpEditDlg.h"
#include "common/ShellServices.h"
#include "diagram/NodeRelabel.h"
#include "books/WindowPicture.h"
#include "common/CodeNames.h"
#include "common/Globals.h"
#include "common/LabelText.h"
#include "common/ModelDatabase.h"
#include "common/ModelLinkCache.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextScan.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/GraphicsObject.h"
#include "formrules/FormStore.h"
#include "forms/actor/ActorForms.h"
#include "model/MatterObject.h"
#include "model/ModelItem.h"
#include "model/ModelService.h"
#include "platform/core/KeyText.h"
#include "platform/core/Path.h"
#include "platform/db/DBException.h"
#include "platform/db/SqlQuote.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/WindowApi.h"
#include "resource.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CMatterFormBase, COrvoFormView)
IMPLEMENT_DYNCREATE(CMatterDesignView, CMatterFormBase)
IMPLEMENT_DYNCREATE(CMatterView, CMatterFormBase)

BEGIN_MESSAGE_MAP(CMatterFormBase, COrvoFormView)
    ON_BN_CLICKED(IDC_OF_OK, OnOKForm)
    ON_BN_CLICKED(IDC_OF_ADD_MEMBER, OnAddMember)
    ON_LBN_DBLCLK(IDC_OF_MEMBERS, OnDblclkMemberList)
    ON_BN_CLICKED(IDC_OF_DELETE_MEMBER, OnDeleteMember)
    ON_BN_CLICKED(IDC_OF_ADD_INHERITED, OnAddInheritedFrom)
    ON_BN_CLICKED(IDC_OF_DELETE_INHERITED, OnDeleteInheritedFrom)
    ON_WM_DESTROY()
    ON_EN_CHANGE(IDC_OF_NAME, OnChangeName)
    ON_EN_CHANGE(IDC_OF_DESCRIPTION, OnChangeDescription)
    ON_CBN_SELCHANGE(IDC_OF_DATA_TYPE_CHOICE, OnSelchangeDataType)
    ON_CBN_EDITCHANGE(IDC_OF_DATA_TYPE_CHOICE, OnEditchangeDataType)
    ON_EN_CHANGE(IDC_OF_RESTRICTION, OnChangeRestriction)
    ON_CBN_SELCHANGE(IDC_OF_ACCESS_TYPE, OnSelchangeAccessType)
    ON_BN_CLICKED(IDC_OF_DELETE_TYPE, OnDeleteDataType)
    ON_CBN_SELCHANGE(IDC_OF_INITIAL_VALUE_LIST, OnSelchangeInitialValueList)
    ON_EN_CHANGE(IDC_OF_CLASS_NAME, OnLockedChange)
    ON_EN_CHANGE(IDC_OF_SOURCE_FILES, OnLockedChange)
    ON_EN_CHANGE(IDC_OF_DATA_SIZE, OnLockedChange)
    ON_EN_CHANGE(IDC_OF_SOURCE_HOST, OnLockedChange)
    ON_EN_CHANGE(IDC_OF_DATA_TYPE, OnLockedChange)
    ON_BN_DOUBLECLICKED(IDC_OF_CANCEL, DoNothing)
    ON_EN_CHANGE(IDC_OF_INITIAL_VALUE, OnChangeInitialValue)
    ON_LBN_DBLCLK(IDC_OF_METHODS, OnDblclkMethodList)
    ON_CBN_EDITCHANGE(IDC_OF_ACCESS_TYPE, OnLockedChange)
    ON_CBN_EDITCHANGE(IDC_OF_STORAGE_TYPE, OnLockedChange)
    ON_EN_CHANGE(IDC_OF_PROGRAMMING_NAME, OnChangeProgrammingName)
    ON_WM_CTLCOLOR()
    ON_BN_CLICKED(IDC_OF_TYPE_DEFINITION, OnDataTypeDefinition)
    ON_BN_CLICKED(IDC_OF_NEW_CLASS, OnNewClass)
    ON_BN_CLICKED(IDC_OF_ADDRESS, OnToggleAddress)
    ON_CBN_SELCHANGE(IDC_OF_STORAGE_TYPE, OnSelchangeStorageType)
    ON_BN_CLICKED(IDC_OF_ADD_METHOD, OnAddMethod)
    ON_BN_CLICKED(IDC_OF_DELETE_METHOD, OnDeleteMethod)
    ON_BN_CLICKED(IDC_OF_OK2, OnOKForm)
    ON_BN_CLICKED(IDC_OF_CANCEL2, OnCancelForm)
    ON_BN_CLICKED(IDC_OF_EDIT_DESCRIPTION, OnEditDescription)
    ON_EN_CHANGE(IDC_OF_NATIVE_NAME, OnChangeNativeName)
    ON_CBN_SETFOCUS(IDC_OF_DATA_TYPE_CHOICE, OnSetfocusDataType)
    ON_BN_CLICKED(IDC_OF_CANCEL, OnCancelForm)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

// The design form has the one entry more: the description viewer on the first focus.
BEGIN_MESSAGE_MAP(CMatterDesignView, CMatterFormBase)
    ON_EN_SETFOCUS(IDC_OF_DESCRIPTION, OnSetfocusDescription)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CMatterView, CMatterFormBase)
END_MESSAGE_MAP()

CString CutTypeAtBracket(const CString& text)
{
    const int open = text.Find('(');
    CString cut = open >= 0 ? text.Left(open) : text;
    cut.Trim();
    return cut;
}

CMatterFormBase::CMatterFormBase(UINT nIDTemplate, BOOL bDesignForm)
    : COrvoFormView(nIDTemplate), m_bDesignForm(bDesignForm)
{
    if (!bDesignForm)
        m_strInitialValue = "0";
}

CMatterFormBase::~CMatterFormBase()
{
    m_brush.DeleteObject();
}

CMatterDesignView::CMatterDesignView() : CMatterFormBase((UINT)DialogIdTable[1], TRUE)
{
    ResetDialogIdTable();
}

CMatterView::CMatterView() : CMatterFormBase(104, FALSE) {}

void CMatterFormBase::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_OF_NATIVE_NAME, m_strNativeName);
    DDX_Text(pDX, IDC_OF_NAME, m_strName);
    DDX_Text(pDX, IDC_OF_DESCRIPTION, m_strDescription);
    DDX_Text(pDX, IDC_OF_DATA_TYPE, m_strDataType);
    DDX_CBString(pDX, IDC_OF_DATA_TYPE_CHOICE, m_strDataTypeChoice);
    DDX_CBString(pDX, IDC_OF_ACCESS_TYPE, m_strAccessType);
    DDX_Text(pDX, IDC_OF_RESTRICTION, m_strRestriction);
    DDX_Text(pDX, IDC_OF_CLASS_NAME, m_strClassName);
    DDX_Text(pDX, IDC_OF_SOURCE_FILES, m_strSourceFiles);
    DDX_Text(pDX, IDC_OF_DATA_SIZE, m_strDataSize);
    DDX_Text(pDX, IDC_OF_SOURCE_HOST, m_strSourceHost);
    DDX_CBString(pDX, IDC_OF_INITIAL_VALUE_LIST, m_strInitialValueChoice);
    DDX_Text(pDX, IDC_OF_INITIAL_VALUE, m_strInitialValue);
    DDX_Text(pDX, IDC_OF_PROGRAMMING_NAME, m_strProgrammingName);
    DDX_CBString(pDX, IDC_OF_STORAGE_TYPE, m_strStorageType);
}

// ---- Small helpers ----

BOOL CMatterFormBase::RunWithoutReload(CDialog& dlg)
{
    m_bIgnoreActivation = 1;
    const BOOL bOk = dlg.DoModal() == IDOK;
    m_bIgnoreActivation = 0;
    return bOk;
}

void CMatterFormBase::PutMembers()
{
    ++m_nPuttingMembers;
    UpdateData(FALSE);
    --m_nPuttingMembers;
}

BOOL CMatterFormBase::RequirePhase(int mask, UINT nRefusal)
{
    if (theApp.m_nWorkingPhase & mask)
        return TRUE;
    PutMembers();
    ShowStringResource(nRefusal);
    return FALSE;
}

void CMatterFormBase::MarkObjectModified()
{
    if (m_pMatter)
        m_pMatter->m_bModified = TRUE;
}

void CMatterFormBase::CloseFrame()
{
    if (auto* pChild = dynamic_cast<CMDIChildWnd*>(GetParentFrame()))
        pChild->MDIDestroy();
}

BOOL CMatterFormBase::IsWebServer() const
{
    return BeginsWith(m_strDataType, "Web Server");
}

BOOL CMatterFormBase::IsWebPage() const
{
    return BeginsWith(m_strDataType, "Web Page");
}

BOOL CMatterFormBase::IsItemOfWebForm()
{
    if (!m_pMatter)
        return FALSE;
    const long owner = FirstOwnerOf(m_pMatter->m_nMatterID);
    if (owner < 0)
        return FALSE;
    CString ownerType;
    if (!ReadMatterType(owner, ownerType))
        return FALSE;
    if (m_bDesignForm)
        return BeginsWith(ownerType, "Web Form") || BeginsWith(ownerType, "Web Page");
    return ownerType == "Web Form" || ownerType == "Web Page";
}

// ---- Set-up ----

void CMatterFormBase::OnInitialUpdate()
{
    auto* pDoc = dynamic_cast<COrvoDoc*>(GetDocument());
    m_pMatter = pDoc ? dynamic_cast<CMatterObject*>(pDoc->m_pElement) : nullptr;
    if (!m_bDesignForm)
        FillDataTypeCombo(FALSE);
    if (CComboBox* pCombo = Combo(IDC_OF_ACCESS_TYPE)) {
        pCombo->ResetContent();
        for (const CString& item : SystemListItems("Access Type"))
            pCombo->AddString(item);
    }
    BOOL bTopLevel = TRUE;
    if (m_pMatter) {
        // An Object deeper than one level below the top is a member too.
        CModelLinkCache cache;
        long owner = -1;
        const BOOL bNear = cache.GetDirectOwnerMatter(m_pMatter->m_nMatterID, owner);
        bTopLevel = bNear && owner == m_pMatter->m_nMatterID;
    }
    if (CComboBox* pCombo = Combo(IDC_OF_STORAGE_TYPE)) {
        pCombo->ResetContent();
        for (const CString& item : SystemListItems("Object Storage Type"))
            if (item != (bTopLevel ? StaticObjectStorageType : GlobalObjectStorageType))
                pCombo->AddString(item);
    }
    const int phase = theApp.m_nWorkingPhase;
    const BOOL bTypeButtons = !(phase & 2) && (phase & 32);
    ShowControl(IDC_OF_NEW_CLASS, bTypeButtons);
    ShowControl(IDC_OF_ADDRESS, bTypeButtons);
    ShowControl(IDC_OF_EDIT_DESCRIPTION, (phase & 2) != 0);
    ShowControl(IDC_OF_DELETE_TYPE, (phase & 32) != 0);
    ShowControl(IDC_OF_TYPE_DEFINITION, FALSE);
    for (int nID : {IDC_OF_INITIAL_VALUE, IDC_OF_INITIAL_VALUE_CAPTION, IDC_OF_DATA_SIZE, IDC_OF_DATA_SIZE_LABEL,
                    IDC_OF_DATA_SIZE_HINT})
        ShowControl(nID, TRUE);

    // The native name by the kind of the Object.
    const CString type = m_pMatter ? m_pMatter->m_strDataType : CString();
    BOOL bWebPageItem = FALSE;
    const BOOL bOrdinary = type != "Folder" && type != "fold" && type != "Label" && type != "GroupBox" &&
                           type != "Picture" && !BeginsWith(type, "Button") && !BeginsWith(type, "Form") &&
                           !BeginsWith(type, "Dialog") && !BeginsWith(type, "Web Form");
    if (bOrdinary && m_pMatter) {
        const long owner = FirstOwnerOf(m_pMatter->m_nMatterID);
        CString ownerType;
        if (owner > 0 && ReadMatterType(owner, ownerType) && ownerType == "Web Page") {
            bWebPageItem = TRUE;
            EnableControl(IDC_OF_NATIVE_NAME, FALSE);
            ShowControl(IDC_OF_NATIVE_LABEL, TRUE);
            SetDlgItemText(IDC_OF_NATIVE_LABEL, "Web Show:");
        }
    }
    if (!bWebPageItem) {
        ShowControl(IDC_OF_NATIVE_NAME, TRUE);
        ShowControl(IDC_OF_NATIVE_LABEL, TRUE);
        if (BeginsWith(type, "Web Page"))
            SetDlgItemText(IDC_OF_NATIVE_LABEL, "Web Show:");
    }
    // The form set-up puts the members into the controls: that is no typing.
    ++m_nPuttingMembers;
    COrvoFormView::OnInitialUpdate();
    --m_nPuttingMembers;
    FitWindowToFormWidth();
}

void CMatterFormBase::FitWindowToFormWidth()
{
    // The window is as wide as the whole form where the main window has room, so that the form's
    // right column (Edit Description) shows without scrolling to it.
    CFrameWnd* pChild = GetParentFrame();
    CWnd* pMain = AfxGetMainWnd();
    CWnd* pParent = pChild ? pChild->GetParent() : nullptr;
    if (!pChild || !pMain || !pParent || pChild == pMain)
        return;
    CRect window, client, room;
    pChild->GetWindowRect(&window);
    GetClientRect(&client);
    pParent->GetClientRect(&room);
    const int wanted = GetTotalSize().cx + window.Width() - client.Width() + GetSystemMetrics(SM_CXVSCROLL);
    if (wanted <= window.Width() || room.Width() <= window.Width())
        return;
    const int cx = std::min(wanted, room.Width());
    pParent->ScreenToClient(&window);
    const int x = std::max(0, std::min((int)window.left, room.Width() - cx));
    pChild->SetWindowPos(nullptr, x, window.top, cx, window.Height(), SWP_NOZORDER);
}

void CMatterFormBase::FillDataTypeCombo(BOOL bDecorate, BOOL bEmptyEntry)
{
    CComboBox* pCombo = Combo(IDC_OF_DATA_TYPE_CHOICE);
    if (!pCombo)
        return;
    pCombo->ResetContent();
    CUserDataTypeDefinitionSet set(theModelDatabase.m_pDatabase);
    if (set.Open()) {
        for (; !set.IsEOF(); set.MoveNext())
            pCombo->AddString(bDecorate ? set.m_Data_Type + "    ( " + set.m_Data_Type_Native + " )" : set.m_Data_Type);
        set.Close();
    }
    if (bEmptyEntry)
        pCombo->AddString("");
    pCombo->SetCurSel(-1);
}

// ---- Loading ----

void CMatterFormBase::LoadFromModel()
{
    if (!m_pMatter)
        return;
    CMatterObject* p = m_pMatter;
    p->m_bModified = FALSE;
    if (p->Load(p->m_nMatterID) == 2) {
        PostMessage(WM_COMMAND, IDC_OF_OK);
        return;
    }
    p->m_strName.Replace(':', '_');
    m_strName = p->m_strName;
    m_strProgrammingName = p->m_strProgrammingName;
    m_strNativeName = p->m_strShowName;
    if (m_bDesignForm) {
        m_strNameAtLoad = m_strName;
        m_strProgrammingNameAtLoad = m_strProgrammingName;
    }
    const BOOL bDerived = MakeObjectProgrammingName(m_strName, m_strProgrammingName);
    EnableControl(IDC_OF_PROGRAMMING_NAME, !bDerived);
    m_strDescription = p->m_strDescription;

    // The data type, inferred for an Object that has none.
    const BOOL bMembers = !p->m_memberList.IsEmpty();
    if (!p->m_strDataType.IsEmpty()) {
        m_strDataType = p->m_strDataType;
    } else {
        m_strDataType.Empty();
        const CString& name = p->m_strName;
        if (name.Find("Database") >= 0 || name.Find("database") >= 0 || name.Find("DATABASE") >= 0) {
            p->m_strDataType = m_strDataType = "Database";
            p->m_bModified = TRUE;
        } else if (name == "WWW" || name == "_WWW" || name == "www" || name == "_www") {
            p->m_strDataType = m_strDataType = "Web Server";
            p->m_bModified = TRUE;
        } else if (bMembers) {
            p->m_strDataType = m_strDataType = "Folder";
            p->m_bModified = TRUE;
        } else {
            p->m_bModified = TRUE;
            const long owner = FirstOwnerOf(p->m_nMatterID);
            CString ownerType;
            if (owner >= 0 && ReadMatterType(owner, ownerType)) {
                if (m_bDesignForm ? BeginsWith(ownerType, "Database") : ownerType == "Database")
                    m_strDataType = "Database Table";
                else if (m_bDesignForm ? BeginsWith(ownerType, "Web Server") : ownerType == "Web Server")
                    m_strDataType = "Web Page";
            }
        }
        if (m_strDataType.IsEmpty()) {
            CMatterSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter.Format("Matter_ID = %ld", p->m_nMatterID);
            if (set.Open()) {
                if (!set.IsEOF()) {
                    CString className = "CString";
                    const CString proposal =
                        theApp.GuessDataTypeFromName(m_bDesignForm ? set.m_FormShow_Name : set.m_Name, className);
                    m_strDataType = proposal;
                    if (theModelService.CanUseDataType(p->m_nMatterID, bMembers, m_strDataType) &&
                        set.m_Data_Type.IsEmpty()) {
                        if (m_bDesignForm) {
                            p->m_strDataType = CutTypeAtBracket(proposal);
                            m_strDataType = p->m_strDataType;
                        } else {
                            set.Edit();
                            set.m_Data_Type = proposal;
                            set.Update();
                        }
                    } else {
                        m_strDataType = set.m_Data_Type;
                    }
                }
                set.Close();
            }
        }
    }

    if (m_bDesignForm) {
        FillDataTypeCombo(NativeLanguageMode);
        if (NativeLanguageMode) {
            CUserDataTypeDefinitionSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "Data_Type = '" + SqlQuote(m_strDataType) + "'";
            if (set.Open()) {
                if (!set.IsEOF())
                    m_strDataType = set.m_Data_Type + "    ( " + set.m_Data_Type_Native + " )";
                set.Close();
            }
        }
    }

    m_strInitialValue = p->m_strSpecialInitialValue;
    m_strAccessType = p->m_strAccessType;
    m_strStorageType = p->m_strStorageType;
    m_strRestriction = p->m_strAttribute;
    m_nX = p->m_nX;
    m_nY = p->m_nY;

    // Class information of the type.
    const CString key = m_bDesignForm ? CutTypeAtBracket(m_strDataType) : m_strDataType;
    {
        CUserDataTypeDefinitionSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Data_Type = '" + SqlQuote(key) + "'";
        if (set.Open()) {
            for (; !set.IsEOF(); set.MoveNext()) {
                if (set.m_Data_Type != key)
                    continue;
                if (!set.m_Class_Name.IsEmpty() && set.m_Class_Name != "CObList" && bMembers) {
                    CString text;
                    AfxFormatString1(text, NativeLanguageMode ? 11689 : 1689, set.m_Class_Name);
                    AfxMessageBox(text, MB_OK);
                    m_strDataType = "Folder";
                    m_strClassName.Empty();
                    m_strDataSize.Empty();
                    m_strInitialValue.Empty();
                    m_strSourceFiles.Empty();
                    m_strSourceHost.Empty();
                    p->m_bModified = TRUE;
                    m_bFormModified = TRUE;
                } else {
                    m_strDataType = set.m_Data_Type;
                    if (m_bDesignForm && NativeLanguageMode)
                        m_strDataType += "    ( " + set.m_Data_Type_Native + " )";
                    m_strClassName = set.m_Class_Name;
                    m_strDataSize = set.m_Data_Size;
                    ReadClassSource(m_strClassName);
                }
            }
            set.Close();
        }
    }

    if (CListBox* pList = List(IDC_OF_MEMBERS)) {
        pList->ResetContent();
        for (POSITION pos = p->m_memberList.GetHeadPosition(); pos != nullptr;) {
            auto* pLink = static_cast<CSubMatterLink*>(p->m_memberList.GetNext(pos));
            const int row = pList->AddString(pLink->m_strMemberName);
            if (row >= 0)
                pList->SetItemDataPtr(row, pLink);
        }
    }
    if (CListBox* pList = List(IDC_OF_METHODS)) {
        pList->ResetContent();
        for (POSITION pos = p->m_processList.GetHeadPosition(); pos != nullptr;) {
            auto* pLink = static_cast<CProcessLink*>(p->m_processList.GetNext(pos));
            // Each line names the process and its id; its data is the id.
            CString line;
            line.Format("%s  :%ld", (LPCTSTR)pLink->m_strName, pLink->m_nProcessID);
            const int row = pList->AddString(line);
            if (row >= 0)
                pList->SetItemData(row, (DWORD_PTR)pLink->m_nProcessID);
        }
    }
    FillInheritedFromList();
    if (CComboBox* pCombo = Combo(IDC_OF_INITIAL_VALUE_LIST)) {
        pCombo->ResetContent();
        CUserDefinedNameSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "List_Name = 'Initial Value' AND Class_Name = '" +
                          SqlQuote(m_strClassName.IsEmpty() ? CString("All Classes") : m_strClassName) + "'";
        if (set.Open()) {
            for (; !set.IsEOF(); set.MoveNext())
                pCombo->AddString(set.m_Item_Name);
            set.Close();
        }
        pCombo->SetCurSel(-1);
    }
    // The type combo shows the Object's type, as it does again whenever it gets the focus.
    m_strDataTypeChoice = m_strDataType;
    PutMembers();

    for (int nID : {IDC_OF_ADD_METHOD, IDC_OF_DELETE_METHOD, IDC_OF_ADD_MEMBER, IDC_OF_DELETE_MEMBER,
                    IDC_OF_ADD_INHERITED, IDC_OF_DELETE_INHERITED, IDC_OF_DELETE_TYPE})
        ShowControl(nID, FALSE);
    ShowControl(IDC_OF_INHERITED, TRUE);
    if (p->m_strDataType == "Label")
        SetDlgItemText(IDC_OF_DESCRIPTION_LABEL, "Labeling Name On Form:");
    else if (p->m_strDataType == "GroupBox")
        SetDlgItemText(IDC_OF_DESCRIPTION_LABEL, "Labeling Group Box Name On Form:");
    if (m_bDesignForm) {
        BOOL bFixedKind = FALSE;
        for (LPCTSTR kind : {"Label", "Picture", "GroupBox", "Directory Tree", "Web Form", "Web Page"})
            bFixedKind = bFixedKind || BeginsWith(m_strDataType, kind);
        EnableControl(IDC_OF_DATA_TYPE_CHOICE, !bFixedKind);
    }
}

void CMatterFormBase::ReadClassSource(const CString& className)
{
    m_strSourceFiles.Empty();
    m_strSourceHost.Empty();
    CClassSourceSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Class_Name = '" + SqlQuote(className) + "'";
    if (set.Open()) {
        if (!set.IsEOF()) {
            m_strSourceFiles = set.m_Include_Source;
            m_strSourceHost = set.m_Net_Host;
        }
        set.Close();
    }
}

void CMatterFormBase::FillInheritedFromList()
{
    CListBox* pList = List(IDC_OF_INHERITED);
    if (!pList || !m_pMatter)
        return;
    pList->ResetContent();
    for (POSITION pos = m_pMatter->m_relationList.GetHeadPosition(); pos != nullptr;) {
        auto* pLink = static_cast<CInheritMatterLink*>(m_pMatter->m_relationList.GetNext(pos));
        CString line = pLink->m_strRelationName;
        if (pLink->m_nFromID > 0) {
            CString id;
            id.Format("%ld", pLink->m_nFromID);
            line += "  " + m_pMatter->GetNodeLabel(pLink->m_nFromID) + " : " + id;
        } else {
            line += "  " + pLink->m_strFromName;
        }
        const int row = pList->AddString(line);
        if (row >= 0)
            pList->SetItemDataPtr(row, pLink);
    }
}

// ---- Storing ----

BOOL CMatterFormBase::SaveToModel()
{
    CMatterObject* p = m_pMatter;
    if (!p)
        return FALSE;
    // An Object whose row is gone stores nothing: writing it would bring back its member and
    // relation rows.
    if (!MatterRowExists(p->m_nMatterID))
        return FALSE;
    if (m_bFormModified && p->m_bModified) {
        p->m_strName = AfxTrimName(m_strName);
        p->m_strProgrammingName = m_strProgrammingName;
        p->m_strShowName = m_strNativeName;
        p->m_strDescription = m_strDescription;
        if (m_bDesignForm) {
            p->m_strDataType = CutTypeAtBracket(m_strDataType);
        } else {
            m_strDataType = CutTypeAtBracket(m_strDataType);
            p->m_strDataType = m_strDataType;
        }
        p->m_strSpecialInitialValue = m_strInitialValue;
        p->m_strAccessType = m_strAccessType;
        p->m_strStorageType = m_strStorageType;
        p->m_strAttribute = m_strRestriction;
        p->m_nX = m_nX;
        p->m_nY = m_nY;
        CMatterObject::Save(p);
        return TRUE;
    }
    if (m_bDesignForm) {
        CMatterObject::Save(p);
        return TRUE;
    }
    return FALSE;
}

void CMatterFormBase::OnOKForm()
{
    RunOk();
}

BOOL CMatterFormBase::RunOk()
{
    CMatterObject* p = m_pMatter;
    // Typing the name gave it to the Object already, and the design form writes its Object at
    // every deactivation: a refused name leaves the Object with the loaded one.
    auto keepLoadedName = [&] {
        if (p) {
            p->m_strName = m_strNameAtLoad;
            p->m_strProgrammingName = m_strProgrammingNameAtLoad;
        }
    };
    UpdateData(TRUE);
    // The name is taken without what shows nothing at its ends (typing gave the Object the name
    // so trimmed already).
    if (const CString trimmed = AfxTrimName(m_strName); trimmed != m_strName) {
        m_strName = trimmed;
        PutMembers();
    }
    if (m_bDesignForm) {
        if (HasDoubleByteChars(m_strName)) {
            AfxMessageBox(NativeLanguageMode ? "警告! 此'名字'必须是 英文/拼音 字母."
                                             : "Warning! the 'Name' must be made of English/Latin characters.",
                          MB_OK);
            m_strName = m_strNameAtLoad;
            keepLoadedName();
            PutMembers();
            return FALSE;
        }
        m_strNativeName.Replace('"', '\'');
        if (!theApp.CheckIdentifier(m_strName)) {
            m_strName = m_strNameAtLoad;
            keepLoadedName();
            PutMembers();
            return FALSE;
        }
    }
    if (!p)
        return FALSE;

    // A label's show name follows its description.
    if (p->m_strDataType == "Label" && m_strNativeName.IsEmpty()) {
        m_strNativeName = FlattenedShowName(m_strDescription);
        p->m_strShowName = m_strNativeName;
        UpdateLabelLineCount(p->m_nMatterID, m_strNativeName);
    }

    if (p->m_bModified && m_strName.Find(':') < 0) {
        const long owner = FirstOwnerOf(p->m_nMatterID);
        if (owner >= 0 && SiblingHasName(owner, p->m_nMatterID, m_strName)) {
            ShowStringResource(m_bDesignForm && NativeLanguageMode ? 11632 : 1632);
            // The typed name stays on the form to be corrected; a close without it must not
            // store it.
            keepLoadedName();
            PutMembers();
            return FALSE;
        }
        if (!m_bDesignForm && !theApp.CheckIdentifier(m_strName)) {
            keepLoadedName();
            return FALSE;
        }
        // A name the generated program could not declare is refused here as the generator
        // would refuse it.
        const CString refusal = TypedObjectNameRefusal(p->m_nMatterID, m_strName, m_strProgrammingName,
                                                       m_bDesignForm ? CutTypeAtBracket(m_strDataType) : m_strDataType);
        if (!refusal.IsEmpty()) {
            AfxMessageBox(refusal, MB_OK);
            if (m_bDesignForm)
                m_strName = m_strNameAtLoad;
            keepLoadedName();
            PutMembers();
            return FALSE;
        }
        if (!StoreIdentity())
            return FALSE;
    }

    m_pParentFrame = GetParentFrame();
    if (m_pParentFrame) {
        const CString& type = m_strDataType;
        const BOOL bNoPicture = m_bDesignForm ? BeginsWith(type, "Label") || BeginsWith(type, "GroupBox")
                                              : type == "Label" || type == "GroupBox";
        if (!bNoPicture)
            SaveFormPicture();
    }
    if (m_bDesignForm && m_strProgrammingName != m_strProgrammingNameAtLoad &&
        !WriteOrReport([this] { ReworkResetCode(); }))
        return FALSE;

    theApp.ObjectDeletedFlag = 1;
    m_bFormModified = TRUE;
    CloseFrame();
    return TRUE;
}

void CMatterFormBase::SaveFormPicture()
{
    if (!m_pMatter)
        return;
    CString path = theApp.m_strProjectFolder;
    for (CString folder : {"\\" + PictureFileName(theModelDatabase.m_projectInfo.m_strProjectName),
                           CString("\\Window_JPEG_Book"), CString("\\ObjectFormJPEGs")}) {
        path += folder;
        if (!AfxIsDirectory(path))
            AfxCreateDirectory(path);
    }
    CString id;
    id.Format("%ld", m_pMatter->m_nMatterID);
    path += "\\" + PictureFileName(m_strName) + "_" + id + ".jpg";
    CWindowPicture picture;
    picture.SaveWindowPicture(path, this, 1);
}

// ---- Form level ----

void CMatterFormBase::OnCancelForm()
{
    if (m_pMatter && m_pMatter->m_bModified) {
        CString text;
        text.LoadString(IDS_CLOSE_WITHOUT_SAVE);
        if (AfxMessageBox(text, MB_YESNO) != IDYES)
            return;
    }
    CloseFrame();
}

void CMatterFormBase::OnDestroy()
{
    // The document owns the Object; the form lets go of it.
    COrvoFormView::OnDestroy();
    m_pMatter = nullptr;
}

HBRUSH CMatterFormBase::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hDefault = COrvoFormView::OnCtlColor(pDC, pWnd, nCtlColor);
    if (m_bDesignForm)
        return hDefault;
    pDC->SetBkMode(TRANSPARENT);
    m_brush.DeleteObject();
    if (nCtlColor == CTLCOLOR_EDIT || nCtlColor == CTLCOLOR_LISTBOX)
        m_brush.CreateSolidBrush(GetSysColor(COLOR_INFOBK));
    else
        m_brush.CreateSolidBrush(RGB(255, 255, 153));
    return (HBRUSH)m_brush.GetSafeHandle();
}

void CMatterFormBase::OnLockedChange()
{
    if (m_nPuttingMembers)
        return;
    PutMembers();
}

void CMatterFormBase::OnChangeRestriction()
{
    if (m_nPuttingMembers)
        return;
    MarkObjectModified();
}

void CMatterFormBase::OnChangeProgrammingName()
{
    if (m_nPuttingMembers)
        return;
    if (theApp.m_nWorkingPhase & 32) {
        MarkObjectModified();
        return;
    }
    PutMembers();
    ShowStringResource(IDS_TECHNICAL_PHASE_ONLY, FALSE);
}

void CMatterFormBase::OnLButtonDown(UINT nFlags, CPoint point)
{
    COrvoFormView::OnLButtonDown(nFlags, point);
}

// ---- Access type and initial value ----

void CMatterFormBase::OnSelchangeAccessType()
{
    if (!(theApp.m_nWorkingPhase & (2 | 32))) {
        PutMembers();
        ShowStringResource(IDS_MODEL_DESIGN_PHASE_ONLY, FALSE);
        return;
    }
    MarkObjectModified();
    // The chosen entry becomes the member the store step writes.
    if (CComboBox* pCombo = Combo(IDC_OF_ACCESS_TYPE)) {
        const int sel = pCombo->GetCurSel();
        if (sel >= 0)
            pCombo->GetLBText(sel, m_strAccessType);
    }
}

void CMatterFormBase::OnSelchangeInitialValueList()
{
    MarkObjectModified();
    CComboBox* pCombo = Combo(IDC_OF_INITIAL_VALUE_LIST);
    const int sel = pCombo ? pCombo->GetCurSel() : -1;
    if (sel >= 0 && m_pMatter) {
        pCombo->GetLBText(sel, m_strInitialValueChoice);
        m_strInitialValue = m_strInitialValueChoice;
        m_pMatter->m_strSpecialInitialValue = m_strInitialValue;
        CMatterObject::Save(m_pMatter);
    }
    PutMembers();
}

void CMatterFormBase::OnChangeInitialValue()
{
    if (m_nPuttingMembers)
        return;
    if (!(theApp.m_nWorkingPhase & (2 | 32))) {
        PutMembers();
        return;
    }
    UpdateData(TRUE);
    if (!m_pMatter)
        return;
    if (m_pMatter->m_strSpecialInitialValue != m_strInitialValue)
        m_pMatter->m_bModified = TRUE;
    m_pMatter->m_strSpecialInitialValue = m_strInitialValue;
    CMatterObject::Save(m_pMatter);
}

// ---- Names and description ----

void CMatterFormBase::OnChangeName()
{
    if (m_nPuttingMembers)
        return;
    if (!RequirePhase(2, IDS_MODEL_DESIGN_PHASE_ONLY))
        return;
    if ((m_bDesignForm && IsWebServer()) || IsItemOfWebForm()) {
        PutMembers();
        return;
    }
    if (!m_pMatter)
        return;
    SetCapture();
    UpdateData(TRUE);
    // The box keeps what is typed, blanks at its ends too (the next letter may follow them); the
    // Object takes the name without them.
    const CString name = AfxTrimName(m_strName);
    MakeObjectProgrammingName(name, m_strProgrammingName);
    PutMembers();
    CMatterObject* p = m_pMatter;
    p->m_strName = name;
    p->m_strProgrammingName = m_strProgrammingName;
    p->m_strShowName = m_strNativeName;
    p->m_strDataType = m_bDesignForm ? CutTypeAtBracket(m_strDataType) : m_strDataType;
    p->m_strDescription = m_strDescription;
    p->m_bModified = TRUE;
    if (m_bDesignForm)
        WriteMatterDataType(p->m_nMatterID, p->m_strDataType);
    ReleaseCapture();
}

void CMatterFormBase::OnChangeNativeName()
{
    if (m_nPuttingMembers)
        return;
    if (!RequirePhase(2, IDS_MODEL_DESIGN_PHASE_ONLY))
        return;
    if (m_bDesignForm && IsWebServer()) {
        PutMembers();
        return;
    }
    if (IsWebPage()) {
        ChooseWebPage(TRUE);
        return;
    }
    if (!m_pMatter)
        return;
    UpdateData(TRUE);
    CMatterObject* p = m_pMatter;
    if (m_strNativeName != p->m_strShowName)
        p->m_bModified = TRUE;
    p->m_strName = m_strName;
    p->m_strProgrammingName = m_strProgrammingName;
    p->m_strShowName = m_strNativeName;
    p->m_strDataType = m_bDesignForm ? CutTypeAtBracket(m_strDataType) : m_strDataType;
    p->m_strDescription = m_strDescription;
}

void CMatterFormBase::ChooseWebPage(BOOL bFromNativeName)
{
    CFileDialog dlg(TRUE, "MODEL", "*.html;;*.htm", OFN_HIDEREADONLY,
                    theApp.MakeFileFilter("Choose A Web Page!", "html", "html;*.htm"));
    dlg.m_ofn.lpstrTitle = "Choose A Web Page Name";
    const CString folder = theApp.m_strProjectFolder + "\\WWW";
    dlg.m_ofn.lpstrInitialDir = folder;
    const BOOL bChosen = RunWithoutReload(dlg);
    if (bChosen && m_pMatter) {
        m_strNativeName = dlg.GetPathName();
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Matter_ID = %ld", m_pMatter->m_nMatterID);
        if (set.Open()) {
            if (!set.IsEOF()) {
                set.Edit();
                if (bFromNativeName)
                    set.m_FormShow_Name = m_strNativeName;
                else
                    set.m_Description = m_strDescription;
                set.Update();
            }
            set.Close();
        }
    }
    PutMembers();
}

void CMatterFormBase::OnEditDescription()
{
    if (!RequirePhase(2, IDS_MODEL_DESIGN_PHASE_ONLY))
        return;
    PutMembers();
    if (m_bDesignForm) {
        MarkObjectModified();
        m_bDescriptionShown = FALSE;
    }
    CString text = m_strDescription;
    CString documentPart;
    if (m_bDesignForm) {
        const int marker = text.Find("//## Document ##//");
        if (marker >= 0) {
            documentPart = text.Mid(marker);
            text = text.Left(marker);
        }
    }
    const CString before = m_bDesignForm ? text : m_strDescription;
    ResetDialogIdTable();
    CHelpEditDlg dlg;
    dlg.m_strText = text;
    dlg.m_strTitle = m_bDesignForm ? "Process Definition Edit" : "Object Definition Edit";
    const BOOL bOk = RunWithoutReload(dlg);
    if (bOk) {
        const CString edited = NormalizeLineEnds(dlg.m_strText);
        if (dlg.m_strText != before) {
            CString log;
            log.Format("Object (ID= %ld) Design Description has been changed.", m_pMatter ? m_pMatter->m_nMatterID : 0L);
            theApp.WriteLog(log);
            if (m_bDesignForm) {
                CString kept = edited;
                kept.TrimRight();
                m_strDescription = kept + "\r\n\r\n" + documentPart;
            }
        }
        if (!m_bDesignForm)
            m_strDescription = edited;
    }
    PutMembers();
    if (IsWebPage()) {
        ChooseWebPage(FALSE);
        return;
    }
    UpdateData(TRUE);
    if (!m_pMatter)
        return;
    CMatterObject* p = m_pMatter;
    p->m_strDescription = m_strDescription;
    if (p->m_strDataType == "Label" && !p->m_strDescription.IsEmpty()) {
        const BOOL bKeep = AfxMessageBox(NativeLanguageMode
                                             ? "标签的中文保持不变，不会改成与说明相同。"
                                             : "Show_Name keep original name and not to change to be same as description.",
                                         MB_YESNO) == IDYES;
        if (!bKeep) {
            m_strNativeName = FlattenedShowName(m_strDescription);
            p->m_strShowName = m_strNativeName;
            UpdateLabelLineCount(p->m_nMatterID, m_strNativeName);
        }
    }
    PutMembers();
    p->m_bModified = TRUE;
    if (m_bDesignForm)
        Invalidate();
}

void CMatterFormBase::OnSetfocusDescription()
{
    if (m_bDescriptionShown)
        return;
    m_bDescriptionShown = TRUE;
    ResetDialogIdTable();
    CHelpEditDlg dlg;
    dlg.m_strText = m_strDescription;
    dlg.m_strTitle = "Process Definition Edit";
    RunWithoutReload(dlg);
}

void CMatterFormBase::OnChangeDescription()
{
    if (m_nPuttingMembers)
        return;
    if (m_bDesignForm) {
        PutMembers();
        return;
    }
    PutMembers();
    if (theApp.m_nWorkingPhase & 2) {
        MarkObjectModified();
        return;
    }
    PutMembers();
    ShowStringResource(IDS_MODEL_DESIGN_PHASE_ONLY, FALSE);
}
