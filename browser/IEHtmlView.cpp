#include "browser/IEHtmlView.h"

#include "dialogs/HelpEditDlg.h"
#include "common/ShellServices.h"
#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "common/NameTidy.h"
#include "designer/DesignerGlobals.h"
#include "formrules/FormSubMatterObject.h"
#include "formrules/FormStore.h"
#include "model/MatterObject.h"
#include "model/ModelService.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/Messages.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CIEHtmlDoc, CDocument)
IMPLEMENT_DYNCREATE(CIEHtmlView, CHtmlView)

CFrameWnd* theWebPageFrame = nullptr;

// ---------------------------------------------------------------------------------------------
// The document.

CIEHtmlDoc::CIEHtmlDoc() = default;

CIEHtmlDoc::~CIEHtmlDoc()
{
    DeleteItems();
    delete m_pPageObject;
    m_pPageObject = nullptr;
}

void CIEHtmlDoc::DeleteItems()
{
    for (POSITION pos = m_listItems.GetHeadPosition(); pos;)
        delete static_cast<CFormSubMatterObject*>(m_listItems.GetNext(pos));
    m_listItems.RemoveAll();
}

int CIEHtmlDoc::PrepareWebForm()
{
    if (!m_pPageObject)
        return 3;
    LoadFormItems();
    if (m_pPageObject->Load(m_pPageObject->m_nMatterID) == 2)
        return 2;
    CFormAndTransferSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = IdFilter("FormingMatter_ID", m_pPageObject->m_nMatterID);
    set.Open(-1, 0, 0);
    if (!set.IsEOF()) {
        m_strUsedBy = set.m_Used_By;
        m_strDialogReturnVariables = set.m_Dialog_Return_Variables;
    }
    set.Close();
    return 3;
}

void CIEHtmlDoc::LoadFormItems()
{
    if (!m_pPageObject)
        return;
    const long pageId = m_pPageObject->m_nMatterID;
    CDatabase* pDb = theModelDatabase.m_pDatabase;
    {
        CFormSubMatterSet set(pDb);
        set.m_strFilter = IdFilter("SubMatter_ID", pageId);
        set.Open(-1, 0, 0);
        if (!set.IsEOF())
            m_pPageObject->m_nFormRowTag = set.m_Tag;
        set.Close();
    }
    // The member pairs once, in table order, in place of one owner query per item.
    m_anPairOwnerIds.clear();
    m_anPairMemberIds.clear();
    {
        CMatterSubMatterSet set(pDb);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            m_anPairOwnerIds.push_back(set.m_Matter_ID);
            m_anPairMemberIds.push_back(set.m_SubMatter_ID);
        }
        set.Close();
    }
    std::vector<long> tableIds;
    {
        CMatterSet set(pDb);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext())
            if (set.m_Data_Type.Left(14) == "Database Table")
                tableIds.push_back(set.m_Matter_ID);
        set.Close();
    }
    DeleteItems();
    std::vector<long> formIds;
    {
        CMatterSubMatterSet set(pDb);
        set.m_strFilter = IdFilter("Matter_ID", pageId);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext())
            formIds.push_back(set.m_SubMatter_ID);
        set.Close();
    }
    for (long formId : formIds) {
        CFormSubMatterSet rows(pDb);
        rows.m_strFilter = IdFilter("FormingMatter_ID", formId);
        rows.Open(-1, 0, 0);
        for (; !rows.IsEOF(); rows.MoveNext()) {
            CMatterSet matter(pDb);
            matter.m_strFilter = IdFilter("Matter_ID", rows.m_SubMatter_ID);
            matter.Open(-1, 0, 0);
            if (matter.IsEOF()) {
                matter.Close();
                continue;
            }
            auto* pItem = new CFormSubMatterObject();
            pItem->FormSubMatter_Tag = rows.m_Tag;
            pItem->FormingMatter_ID = rows.m_FormingMatter_ID;
            pItem->SubMatter_ID = rows.m_SubMatter_ID;
            pItem->Web_SubMatter_ID = rows.m_Web_SubMatter_ID;
            pItem->X1 = rows.m_X1;
            pItem->Y1 = rows.m_Y1;
            pItem->X2 = rows.m_X2;
            pItem->Y2 = rows.m_Y2;
            pItem->Item_Type = rows.m_Item_Type;
            pItem->RowCharNo = rows.m_RowCharNo;
            pItem->Line_Number = rows.m_Line_Number;
            pItem->Align_Text = rows.m_Align_Text;
            pItem->Run_A_Dialog_Form = rows.m_Run_A_Dialog_Form;
            pItem->Manually_Set_Filter = rows.m_Manually_Set_Filter;
            pItem->Equal_To_Data = rows.m_Equal_To_Data;
            pItem->Styles = rows.m_Styles;
            pItem->Form_Color = rows.m_Form_Color;
            pItem->Form_Picture = rows.m_Form_Picture;
            pItem->Item_Function = rows.m_Item_Function;
            pItem->Form_Font = rows.m_Form_Font;
            pItem->Allow_Change_Value = rows.m_Allow_Change_Value;
            pItem->Allow_Empty_Value = rows.m_Allow_Empty_Value;
            pItem->Button_Attribute = rows.m_Button_Attribute;
            pItem->Button_Attribute1 = rows.m_Button_Attribute1;
            pItem->Button_Attribute2 = rows.m_Button_Attribute2;
            pItem->Group_ID = rows.m_Group_ID;
            pItem->Button_Used_By = rows.m_Button_Used_By;
            pItem->Wide_No = rows.m_Wide_No;
            pItem->High_No = rows.m_High_No;
            pItem->Condition_Of_Hiding = rows.m_Condition_Of_Hiding;
            theModelService.ConvertIdsToNames(pItem->Condition_Of_Hiding, 0);
            pItem->Condition_Of_Hiding = WithoutBlanks(pItem->Condition_Of_Hiding);
            pItem->Condition_Of_Unable = rows.m_Condition_Of_Unable;
            theModelService.ConvertIdsToNames(pItem->Condition_Of_Unable, 0);
            pItem->Condition_Of_Unable = WithoutBlanks(pItem->Condition_Of_Unable);
            pItem->ResetData = rows.m_ResetData;
            theModelService.ConvertIdsToNames(pItem->ResetData, 0);
            pItem->Same_Database_Data = rows.m_Same_Database_Data;
            theModelService.ConvertIdsToNames(pItem->Same_Database_Data, 0);
            pItem->Form_Special = rows.m_Form_Special;
            theModelService.ConvertIdsToNames(pItem->Form_Special, 0);
            pItem->Run_Process_Form_Dialog = rows.m_Run_Process_Form_Dialog;
            if (!pItem->Run_Process_Form_Dialog.IsEmpty())
                theModelService.ConvertIdsToNames(pItem->Run_Process_Form_Dialog, 0);
            pItem->Filter_Rule = rows.m_Filter_Rule;
            theModelService.ConvertIdsToProgrammingNames(pItem->Filter_Rule, 0);
            pItem->Name = matter.m_Name;
            pItem->Programming_Object_Name = matter.m_Programming_Object_Name;
            pItem->FormShow_Name = matter.m_FormShow_Name;
            pItem->Description = matter.m_Description;
            pItem->Data_Type = matter.m_Data_Type;
            pItem->Special_Initial_Value = matter.m_Special_Initial_Value;
            pItem->Private_Type = matter.m_Private_Type;
            pItem->Object_Storage = matter.m_Object_Storage;
            pItem->NodeOpened = matter.m_NodeOpened;
            pItem->Attribute = matter.m_Attribute;
            pItem->X = (int)matter.m_X;
            pItem->Y = (int)matter.m_Y;
            matter.Close();
            // The owner from the pair snapshot: the first pair naming the item.
            const auto it = std::find(m_anPairMemberIds.begin(), m_anPairMemberIds.end(), pItem->SubMatter_ID);
            if (it != m_anPairMemberIds.end()) {
                const long owner = m_anPairOwnerIds[it - m_anPairMemberIds.begin()];
                pItem->Owner_Matter_ID = owner;
                pItem->m_bFromOtherObject = owner != pageId;
                if (pItem->m_bFromOtherObject && owner >= 0)
                    pItem->m_bFromDatabaseTable =
                        std::find(tableIds.begin(), tableIds.end(), owner) != tableIds.end();
            }
            if (pItem->FormShow_Name.IsEmpty())
                pItem->FormShow_Name = pItem->Name;
            m_listItems.AddTail(pItem);
        }
        rows.Close();
    }
    theFormStore.ApplyButtonConditions(&m_listItems);
}

// ---------------------------------------------------------------------------------------------
// The view.

namespace {

// Commands of menu 2092 (the frame's own are with the frame).
enum : UINT {
    ID_WEB_FONT_LARGEST = 2123,
    ID_WEB_FONT_SMALLEST = 2127,
    ID_WEB_STOP = 2121,
    ID_WEB_REFRESH = 2122,
    ID_WEB_PAGE_SOURCE = 23154,
    ID_WEB_BACK = 2128,
    ID_WEB_FORWARD = 2129,
    ID_WEB_START_PAGE = 2130,
    ID_WEB_SEARCH = 2131,
    ID_WEB_DESIGN_STAGE = 3110,
    ID_WEB_HELP_FIRST = 2135,
    ID_WEB_HELP_LAST = 2144,
    ID_WEB_FILE_OPEN = 57601,
    // The design-stage commands of the clicked item.
    ID_SET_TAKE_VALUE = 3116,
    ID_SET_ERASE_EQUAL_TO = 3118,
    ID_SET_RESET_VALUE = 3113,
    ID_SET_ALLOW_EMPTY = 23178,
    ID_SET_USED_BY_ACTOR = 23119,
    ID_SET_HIDING = 23120,
    ID_SET_UNABLE = 23177,
    ID_SET_DOCUMENT = 3112,
    ID_SET_SHOW_SETTING = 23157,
    ID_SET_TABLE_GROUPING = 23122,
    ID_HTML_DATABASE_DATA = 23155,
    ID_HTML_NOT_DATABASE = 23159,
    ID_HTML_SHOW_DEFINITION = 23156,
};

// The search page's address, among the help pages' addresses (strings 2100 to 2109).
const UINT IDS_WEB_SEARCH_PAGE = 2108;
const UINT IDS_WEB_OPEN_FILTER = 2120;
// Matter rows past this many are written to the error log once.
const int kMatterCacheWarning = 1000;

BOOL DesigningPhase() { return (theApp.m_nWorkingPhase & 2) != 0; }

// A help page's address: the shipped pages are named relative to the program folder.
CString HelpAddress(UINT nStringId)
{
    CString address;
    address.LoadString(nStringId);
    if (!address.IsEmpty() && address[0] != '/' && address.Find(':') < 0)
        address = ProgramDirectory + "/" + address;
    return address;
}

} // namespace

BEGIN_MESSAGE_MAP(CIEHtmlView, CHtmlView)
    ON_WM_LBUTTONUP()
    ON_COMMAND(ID_WEB_FILE_OPEN, OnFileOpen)
    ON_COMMAND_RANGE(ID_WEB_FONT_LARGEST, ID_WEB_FONT_SMALLEST, OnViewFontSize)
    ON_COMMAND(ID_WEB_STOP, OnViewStop)
    ON_COMMAND(ID_WEB_REFRESH, OnViewRefresh)
    ON_COMMAND(ID_WEB_PAGE_SOURCE, OnViewPageSource)
    ON_COMMAND(ID_WEB_BACK, OnGoBack)
    ON_COMMAND(ID_WEB_FORWARD, OnGoForward)
    ON_COMMAND(ID_WEB_START_PAGE, OnGoStartPage)
    ON_COMMAND(ID_WEB_SEARCH, OnGoSearchTheWeb)
    ON_COMMAND_RANGE(ID_WEB_HELP_FIRST, ID_WEB_HELP_LAST, OnHelpLink)
    ON_COMMAND(ID_WEB_DESIGN_STAGE, OnDesignStage)
    ON_UPDATE_COMMAND_UI(ID_WEB_DESIGN_STAGE, OnUpdateDesignStage)
    ON_COMMAND(ID_SET_TAKE_VALUE, OnTakeValueFromNextClick)
    ON_UPDATE_COMMAND_UI(ID_SET_TAKE_VALUE, OnUpdateItemSetting)
    ON_COMMAND(ID_SET_ERASE_EQUAL_TO, OnEraseEqualTo)
    ON_UPDATE_COMMAND_UI(ID_SET_ERASE_EQUAL_TO, OnUpdateItemSetting)
    ON_COMMAND(ID_SET_RESET_VALUE, OnResetNewValue)
    ON_UPDATE_COMMAND_UI(ID_SET_RESET_VALUE, OnUpdateItemSetting)
    ON_COMMAND(ID_SET_ALLOW_EMPTY, OnAllowedDataEmpty)
    ON_UPDATE_COMMAND_UI(ID_SET_ALLOW_EMPTY, OnUpdateAllowedDataEmpty)
    ON_COMMAND(ID_SET_USED_BY_ACTOR, OnUsedByActor)
    ON_UPDATE_COMMAND_UI(ID_SET_USED_BY_ACTOR, OnUpdateUsedByActor)
    ON_COMMAND(ID_SET_HIDING, OnHidingCondition)
    ON_UPDATE_COMMAND_UI(ID_SET_HIDING, OnUpdateItemSetting)
    ON_COMMAND(ID_SET_TABLE_GROUPING, OnDefineClickedItem)
    ON_UPDATE_COMMAND_UI(ID_SET_TABLE_GROUPING, OnUpdateDesignCommand)
    ON_COMMAND(ID_SET_UNABLE, OnConditionOfUnableWork)
    ON_UPDATE_COMMAND_UI(ID_SET_UNABLE, OnUpdateAlwaysDisabled)
    ON_COMMAND(ID_SET_DOCUMENT, OnSetValueDocument)
    ON_UPDATE_COMMAND_UI(ID_SET_DOCUMENT, OnUpdateAlwaysDisabled)
    ON_COMMAND(ID_SET_SHOW_SETTING, OnShowSetting)
    ON_UPDATE_COMMAND_UI(ID_SET_SHOW_SETTING, OnUpdateAlwaysDisabled)
    ON_COMMAND(ID_HTML_DATABASE_DATA, OnItIsDatabaseData)
    ON_UPDATE_COMMAND_UI(ID_HTML_DATABASE_DATA, OnUpdateAlwaysDisabled)
    ON_COMMAND(ID_HTML_NOT_DATABASE, OnItIsNotDatabaseData)
    ON_UPDATE_COMMAND_UI(ID_HTML_NOT_DATABASE, OnUpdateAlwaysDisabled)
    ON_COMMAND(ID_HTML_SHOW_DEFINITION, OnShowHtmlDefinition)
    ON_UPDATE_COMMAND_UI(ID_HTML_SHOW_DEFINITION, OnUpdateAlwaysDisabled)
END_MESSAGE_MAP()

// Pages shown here never run their scripts: the page model runs none, and the engine on screen
// has them switched off; nothing outside the program is changed for it.
CIEHtmlView::CIEHtmlView() { SetSearchPage(HelpAddress(IDS_WEB_SEARCH_PAGE)); }

CIEHtmlView::~CIEHtmlView()
{
    // Another browser window may be the one remembered by now.
    if (m_pOwnFrame && theWebPageFrame == m_pOwnFrame)
        theWebPageFrame = nullptr;
}

CIEHtmlDoc* CIEHtmlView::GetDocument() const { return dynamic_cast<CIEHtmlDoc*>(m_pDocument); }

void CIEHtmlView::OnInitialUpdate()
{
    CHtmlView::OnInitialUpdate();
    CIEHtmlDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    m_pOwnFrame = GetParentFrame();
    if (pDoc->PrepareWebForm() == 2) {
        // The page's object is gone: the window closes without showing anything.
        if (m_pOwnFrame)
            m_pOwnFrame->PostMessage(WM_CLOSE, 0, 0);
        return;
    }
    m_strAddress = pDoc->m_strPagePath;
    if (!m_strAddress.IsEmpty())
        Navigate2(m_strAddress);
    FillCaches();
}

void CIEHtmlView::FillCaches(BOOL bWebFormsAsDialogs)
{
    m_matterIds.clear();
    m_matterNames.clear();
    m_matterShowNames.clear();
    m_matterDataTypes.clear();
    m_tableIds.clear();
    m_tableNames.clear();
    m_tableShowNames.clear();
    m_formIds.clear();
    m_formIsDialog.clear();
    m_formNames.clear();
    m_formShowNames.clear();
    nMatter_Ind = m_nTableCount = m_nFormCount = 0;
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.Open(-1, 0, 0);
    for (; !set.IsEOF(); set.MoveNext()) {
        m_matterIds.push_back(set.m_Matter_ID);
        m_matterNames.push_back(set.m_Name);
        m_matterShowNames.push_back(set.m_FormShow_Name);
        m_matterDataTypes.push_back(set.m_Data_Type);
        ++nMatter_Ind;
        const CString& type = set.m_Data_Type;
        if (type.Left(14) == "Database Table") {
            m_tableIds.push_back(set.m_Matter_ID);
            m_tableNames.push_back(set.m_Name);
            m_tableShowNames.push_back(set.m_FormShow_Name);
            ++m_nTableCount;
        } else if (type.Left(4) == "Form" || type.Left(8) == "Web Form" || type.Left(6) == "Dialog") {
            m_formIds.push_back(set.m_Matter_ID);
            m_formIsDialog.push_back(type.Left(6) == "Dialog" || (bWebFormsAsDialogs && type.Left(8) == "Web Form") ? 1 : 0);
            m_formNames.push_back(set.m_Name);
            m_formShowNames.push_back(set.m_FormShow_Name);
            ++m_nFormCount;
        }
    }
    set.Close();
    // The caches grow with the model; a large one is noted once, not row by row.
    if (nMatter_Ind > kMatterCacheWarning) {
        CString text;
        text.Format("Herr1 nMatter_Ind is too big! %d Matter rows, more than %d.", nMatter_Ind, kMatterCacheWarning);
        theApp.WriteLog(text);
    }
}

void CIEHtmlView::NavigateOwn(const CString& address)
{
    m_strAddress = address;
    Navigate2(address);
}

void CIEHtmlView::OnBeforeNavigate2(LPCTSTR lpszURL, DWORD nFlags, LPCTSTR lpszTargetFrameName, LPCTSTR lpszHeaders,
                                    BOOL* pbCancel)
{
    CHtmlView::OnBeforeNavigate2(lpszURL, nFlags, lpszTargetFrameName, lpszHeaders, pbCancel);
    if (auto* pFrame = dynamic_cast<CIEHtmlFrame*>(GetParentFrame()))
        pFrame->StartAnimation();
}

void CIEHtmlView::OnNavigateComplete2(LPCTSTR strURL)
{
    CHtmlView::OnNavigateComplete2(strURL);
    IDispatch* pDispatch = GetHtmlDocument();
    m_sink.m_xObjectWithSite.SetSite(pDispatch);
    if (pDispatch)
        pDispatch->Release();
    CIEHtmlDoc* pDoc = GetDocument();
    m_sink.m_pPageObject = pDoc ? pDoc->m_pPageObject : nullptr;
    m_sink.m_pDoc = pDoc;
    m_sink.m_pnLinkRequest = &m_nLinkRequest;
    m_sink.m_pFrameWnd = GetParent();
}

void CIEHtmlView::OnTitleChange(LPCTSTR lpszText)
{
    if (CIEHtmlDoc* pDoc = GetDocument())
        pDoc->SetTitle(lpszText);
}

void CIEHtmlView::OnDocumentComplete(LPCTSTR lpszURL)
{
    CHtmlView::OnDocumentComplete(lpszURL);
    if (CIEHtmlDoc* pDoc = GetDocument())
        pDoc->LoadFormItems();
    CFrameWnd* pFrame = GetParentFrame();
    if (auto* pBrowser = dynamic_cast<CIEHtmlFrame*>(pFrame))
        pBrowser->SetAddress(lpszURL);
    if (pFrame) {
        m_pOwnFrame = pFrame;
        theWebPageFrame = pFrame;
    }
}

BOOL CIEHtmlView::GetPageSource(CString& strSource) { return GetSource(strSource); }

void CIEHtmlView::OnFileOpen()
{
    CString filter;
    filter.LoadString(IDS_WEB_OPEN_FILTER);
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, filter);
    if (dlg.DoModal() != IDOK)
        return;
    NavigateOwn(dlg.GetPathName());
}

void CIEHtmlView::OnViewFontSize(UINT nID)
{
    // Largest (2123) is level 4, Smallest (2127) level 0.
    VARIANT level;
    level.vt = VT_I4;
    level.lVal = (LONG)(ID_WEB_FONT_SMALLEST - nID);
    ExecWB(OLECMDID_ZOOM, OLECMDEXECOPT_DONTPROMPTUSER, &level, nullptr);
}

void CIEHtmlView::OnViewStop() { Stop(); }

void CIEHtmlView::OnViewRefresh() { Refresh(); }

void CIEHtmlView::OnViewPageSource()
{
    if (m_strAddress.IsEmpty())
        return;
    CString source;
    if (!GetPageSource(source))
        return;
    CHelpEditDlg dlg(this);
    dlg.m_strTitle = "Page Source:";
    dlg.m_strText = source;
    dlg.DoModal();
}

void CIEHtmlView::OnGoBack() { GoBack(); }

void CIEHtmlView::OnGoForward() { GoForward(); }

void CIEHtmlView::OnGoStartPage() { GoHome(); }

void CIEHtmlView::OnGoSearchTheWeb() { GoSearch(); }

void CIEHtmlView::OnHelpLink(UINT nID)
{
    // The menu's ids are not in the strings' order: 2144 is the Internet Start Page (2105).
    static const struct
    {
        UINT command;
        UINT string;
    } links[] = {{2135, 2100}, {2136, 2101}, {2137, 2102}, {2138, 2103}, {2139, 2104},
                 {2144, 2105}, {2140, 2106}, {2141, 2107}, {2142, 2108}, {2143, 2109}};
    for (const auto& link : links)
        if (link.command == nID)
            NavigateOwn(HelpAddress(link.string));
}

void CIEHtmlView::OnDesignStage() { WebPageDesignStage = WebPageDesignStage == 1 ? 0 : 1; }

void CIEHtmlView::OnUpdateDesignStage(CCmdUI* pCmdUI) { pCmdUI->SetCheck(WebPageDesignStage == 1); }

void CIEHtmlView::OnUpdateItemSetting(CCmdUI* pCmdUI)
{
    const CFormSubMatterObject& item = theSelectedItem;
    m_bNoClickedItem = !item.Name.IsEmpty() && item.SubMatter_ID > 0 ? 0 : 1;
    pCmdUI->Enable(DesigningPhase() && !m_bNoClickedItem && item.Data_Type.Left(6) != "Button" &&
                   item.Data_Type != "Submit");
}

void CIEHtmlView::OnUpdateUsedByActor(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(DesigningPhase() && theSelectedItem.Data_Type == "Submit");
}

void CIEHtmlView::OnUpdateDesignCommand(CCmdUI* pCmdUI) { pCmdUI->Enable(DesigningPhase()); }

void CIEHtmlView::AlwaysDisableCommand(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }

void CIEHtmlView::OnLButtonUp(UINT nFlags, CPoint point)
{
    const CFormSubMatterObject& item = theSelectedItem;
    if (item.Item_Type.Left(6) == "Button" && item.FormingMatter_ID > -1 && item.SubMatter_ID > -1)
        if (CIEHtmlDoc* pDoc = GetDocument())
            ApplyButtonTest(item.FormingMatter_ID, item.SubMatter_ID, &pDoc->m_listItems);
    CHtmlView::OnLButtonUp(nFlags, point);
}

void CIEHtmlView::ApplyButtonTest(long formId, long buttonId, CObList* pItems)
{
    theFormStore.ApplyButtonHidingRules(formId, buttonId, pItems);
}

void CloseWebPageFrame(CWnd* pFrame)
{
    if (!pFrame || !pFrame->GetSafeHwnd())
        return;
    // The window takes its children (the view first) with it; the frame object frees itself.
    pFrame->DestroyWindow();
}
