#include "model/ModelObject.h"

#include "common/ModelDatabase.h"
#include "common/TextConversions.h"
#include "common/UserReport.h"
#include "model/ModelItem.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

CHtmlPageLinkList theActorPageLinks(10);
CHtmlPageLinkList theMatterPageLinks(10);
CHtmlPageLinkList theProcessPageLinks(10);
CHtmlPageLinkList theRelationPageLinks(10);

CModelObject::~CModelObject() = default;

CObList* CModelObject::GetItemList()
{
    return nullptr;
}

void CModelObject::GetDefinitionFormItems(CObList*, BOOL) {}

void CModelObject::WriteHtmlBookPage(CHtmlWriter*, CString) {}

void CModelObject::WriteHtmlBookLinks(CString, CObList*) {}

void CModelObject::ClearHtmlBookLinks() {}

BOOL CModelObject::WriteInTransaction(const std::function<void()>& work)
{
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    BOOL bTransaction = FALSE;
    try {
        theModelDatabase.OpenIfClosed();
        bTransaction = pDatabase->BeginTrans();
        work();
        if (bTransaction) {
            bTransaction = FALSE;
            if (!pDatabase->CommitTrans())
                return FALSE;
        }
    } catch (CDBException* e) {
        e->Delete();
        if (bTransaction)
            pDatabase->Rollback();
        return FALSE;
    }
    return TRUE;
}

CString CModelObject::KeyText(long nKey)
{
    // Keys are 32-bit values in the model.
    return IntToText((int)nKey);
}

void CModelObject::RegisterHtmlPageLinks(CHtmlPageLinkList& links, LPCTSTR lpszWord, const CString& strFolder,
                                         CObList* pItems)
{
    if (pItems == nullptr)
        return;
    CString strBase = strFolder;
    if (!strBase.IsEmpty() && (strBase.Right(1) == "\\" || strBase.Right(1) == "/"))
        strBase += CString(lpszWord) + "/";
    else
        strBase += "/" + CString(lpszWord) + "/";
    for (POSITION pos = pItems->GetHeadPosition(); pos != nullptr;) {
        const CModelItem* pItem = static_cast<const CModelItem*>(pItems->GetNext(pos));
        CString strPath = strBase + pItem->m_strName + "_" + KeyText(pItem->m_nID) + ".html";
        links.AddTail(CHtmlPageLink(pItem->m_strName, pItem->m_nID, strPath));
    }
}

CString CModelObject::FindHtmlPageFile(const CHtmlPageLinkList& links, const CString& strName, long nID, BOOL bMatchID)
{
    for (POSITION pos = links.GetHeadPosition(); pos != nullptr;) {
        const CHtmlPageLink& link = links.GetNext(pos);
        if ((!bMatchID || link.m_nID == nID) && link.m_strName == strName)
            return link.m_strFile;
    }
    return "none";
}

BOOL CModelObject::RemoveSelectedListItem(CListBox* pListBox, CObList* pList, UINT nQuestionID, BOOL& rModified)
{
    if (pListBox == nullptr)
        return FALSE;
    int nSelected = pListBox->GetCurSel();
    if (nSelected < 0) {
        TellUser(IDS_NO_ITEM_SELECTED, MB_OK);
        return FALSE;
    }
    CString strEntry;
    pListBox->GetText(nSelected, strEntry);
    CString strQuestion;
    AfxFormatString1(strQuestion, nQuestionID, strEntry);
    if (TellUser(strQuestion, MB_YESNO) != IDYES)
        return FALSE;
    CObject* pItem = static_cast<CObject*>(pListBox->GetItemDataPtr(nSelected));
    if (pList != nullptr && pItem != nullptr) {
        POSITION pos = pList->Find(pItem);
        if (pos != nullptr) {
            // The list owned the item; with its entry gone nothing refers to it any more.
            pList->RemoveAt(pos);
            delete pItem;
        }
    }
    pListBox->DeleteString((UINT)nSelected);
    rModified = TRUE;
    return TRUE;
}
