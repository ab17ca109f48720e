#include "diagram/HtmlBookLinker.h"

#include "common/ListText.h"
#include "model/ActorObject.h"
#include "model/MatterObject.h"
#include "model/ProcessObject.h"
#include "model/RelationObject.h"

#include <memory>

CModelObject* CHtmlBookLinker::CreateElement(int nKind)
{
    switch (nKind) {
    case 1: {
        CMatterObject* pMatter = new CMatterObject;
        pMatter->m_nX = 400;
        pMatter->m_nY = 250;
        pMatter->m_nMatterID = -1;
        return pMatter;
    }
    case 2:
        return new CProcessObject;
    case 3:
        return new CActorObject;
    case 4:
        return new CRelationObject;
    default:
        return nullptr;
    }
}

BOOL CHtmlBookLinker::RegisterLinks(CString strFolder, int nKind)
{
    std::unique_ptr<CModelObject> pElement(CreateElement(nKind));
    if (pElement == nullptr)
        return FALSE;
    std::unique_ptr<CObList> pItems(pElement->GetItemList());
    if (pItems == nullptr)
        return FALSE;
    BOOL bRegistered = FALSE;
    if (!pItems->IsEmpty()) {
        pElement->ClearHtmlBookLinks();
        pElement->WriteHtmlBookLinks(strFolder, pItems.get());
        bRegistered = TRUE;
    }
    DeleteAllObjects(pItems.get());
    return bRegistered;
}
