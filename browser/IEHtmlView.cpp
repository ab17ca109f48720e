#include "browser/IEHtmlView.h"

#include "app/MainFrame.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "designer/FormSubMatterObject.h"
#include "formrules/FormStore.h"
#include "model/MatterObject.h"
#include "model/ModelService.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/Messages.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CIEHtmlDoc, CDocument)
IMPLEMENT_DYNCREATE(CIEHtmlFrame, CMDIChildWnd)
IMPLEMENT_DYNCREATE(CIEHtmlView, CHtmlView)

CMainFrame* theWebPageFrame = nullptr;

namespace {

CString IdFilter(const char* column, long id) { return CString(column) + " = " + IntToText((int)id); }

CString WithoutBlanks(CString text)
{
    text.Remove(' ');
    return text;
}

}  // namespace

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

BEGIN_MESSAGE_MAP(CIEHtmlView, CHtmlView)
    ON_COMMAND(3110, OnDesignStage)
    ON_UPDATE_COMMAND_UI(3110, OnUpdateDesignStage)
END_MESSAGE_MAP()

CIEHtmlView::CIEHtmlView() = default;

CIEHtmlDoc* CIEHtmlView::GetDocument() const { return dynamic_cast<CIEHtmlDoc*>(m_pDocument); }

void CIEHtmlView::OnInitialUpdate()
{
    CIEHtmlDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    if (pDoc->PrepareWebForm() == 2) {
        // The page's object is gone: the window closes without showing anything.
        if (CFrameWnd* pFrame = GetParentFrame())
            if (CWnd* pClient = pFrame->GetParent())
                pClient->PostMessage(WM_MDIDESTROY, (WPARAM)pFrame->GetSafeHwnd(), 0);
        return;
    }
    if (!pDoc->m_strPagePath.IsEmpty())
        Navigate2(pDoc->m_strPagePath);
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

void CIEHtmlView::OnDocumentComplete(LPCTSTR lpszURL)
{
    CHtmlView::OnDocumentComplete(lpszURL);
    if (CIEHtmlDoc* pDoc = GetDocument())
        pDoc->LoadFormItems();
    // A page window of its own (a main frame) is the one the order step closes; a page inside
    // the program's main window is closed through its own frame by the capture.
    theWebPageFrame = dynamic_cast<CMainFrame*>(GetParentFrame());
}

void CIEHtmlView::OnDesignStage() { WebPageDesignStage = WebPageDesignStage == 0 ? 1 : 0; }

void CIEHtmlView::OnUpdateDesignStage(CCmdUI* pCmdUI) { pCmdUI->SetCheck(WebPageDesignStage != 0); }
