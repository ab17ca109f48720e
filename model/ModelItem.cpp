#include "model/ModelItem.h"

#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "model/ActorObject.h"
#include "model/MatterObject.h"
#include "model/ProcessObject.h"
#include "model/RelationObject.h"

#include <memory>

CModelItem::~CModelItem() = default;

CModelItemEx::~CModelItemEx() = default;

CModelTreeItem::~CModelTreeItem() = default;

// ---- CModelItemTree ----

CModelItemTree::~CModelItemTree()
{
    for (CModelTreeItem* pItem : m_order)
        delete pItem;
    for (CModelTreeItem* pItem : m_displaced)
        delete pItem;
    m_map.RemoveAll();
}

void CModelItemTree::Add(CModelTreeItem* pItem)
{
    if (pItem == nullptr)
        return;
    CString key = IntToText((int)pItem->m_nID);
    CObject* pOld = nullptr;
    if (m_map.Lookup(key, pOld)) {
        if (pOld == pItem)
            return;
        for (CModelTreeItem*& pEntry : m_order)
            if (pEntry == pOld)
                pEntry = pItem;
        m_displaced.push_back(static_cast<CModelTreeItem*>(pOld));
    } else {
        m_order.push_back(pItem);
    }
    m_map.SetAt(key, pItem);
}

CModelTreeItem* CModelItemTree::Find(long nID) const
{
    CObject* pItem = nullptr;
    return m_map.Lookup(IntToText((int)nID), pItem) ? static_cast<CModelTreeItem*>(pItem) : nullptr;
}

void CModelItemTree::Link(long nChildID, long nParentID)
{
    CModelTreeItem* pParent = Find(nParentID);
    if (pParent == nullptr)
        return;
    CModelTreeItem* pChild = Find(nChildID);
    if (pChild == nullptr || pParent->m_childList.Find(pChild) != nullptr)
        return;
    pParent->m_childList.AddHead(pChild);
    pChild->m_pParent = pParent;
}

void CModelItemTree::CollectRoots(CObList* pList)
{
    if (pList == nullptr)
        return;
    DeleteAllObjects(pList);
    for (CModelTreeItem* pItem : m_order)
        if (pItem->m_pParent == nullptr)
            pList->AddTail(pItem);
}

CModelTreeItem* CModelItemTree::GetFirst()
{
    m_nPosition = 0;
    return GetNext();
}

CModelTreeItem* CModelItemTree::GetNext()
{
    if (m_nPosition >= m_order.size())
        return nullptr;
    return m_order[m_nPosition++];
}

// ---- Links ----

CModelLink::~CModelLink() = default;

CSubMatterLink::~CSubMatterLink() = default;

CActorLink::~CActorLink() = default;

CActorObject* CActorLink::GetActor()
{
    return CActorObject::LoadOrCreate(m_nActorID);
}

CProcessLink::~CProcessLink() = default;

CProcessObject* CProcessLink::GetProcess()
{
    return CProcessObject::LoadOrCreate(m_nProcessID);
}

CString CProcessLink::GetProcessNames(CString& strName, CString& strShowName)
{
    try {
        CProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Process_ID = " + IntToText((int)m_nProcessID);
        if (!set.Open())
            return CString();
        for (; !set.IsEOF(); set.MoveNext()) {
            if (set.m_Process_ID != m_nProcessID)
                continue;
            strName = set.m_Name;
            if (set.m_ProcessShow_Name.IsEmpty()) {
                set.Edit();
                set.m_ProcessShow_Name = set.m_Name;
                set.Update();
                strShowName = strName;
            } else {
                strShowName = set.m_ProcessShow_Name;
            }
            set.Close();
            return strName;
        }
        set.Close();
    } catch (CDBException* e) {
        // A model that cannot be read names no process.
        e->Delete();
    }
    return CString();
}

CMatterLink::~CMatterLink() = default;

CMatterObject* CMatterLink::GetMatter()
{
    return CMatterObject::LoadOrCreate(m_nMatterID);
}

CInheritMatterLink::~CInheritMatterLink()
{
    delete m_pFromMatter;
    delete m_pToMatter;
    delete m_pRelation;
}

namespace {

// Replaces the object a pair link holds with a freshly loaded one of the id.
template <class TObject>
TObject* ReloadHeld(TObject*& pHeld, long& id)
{
    delete pHeld;
    pHeld = nullptr;
    pHeld = TObject::LoadOrCreate(id);
    return pHeld;
}

} // namespace

CMatterObject* CInheritMatterLink::GetFromMatter()
{
    return ReloadHeld(m_pFromMatter, m_nFromID);
}

CMatterObject* CInheritMatterLink::GetToMatter()
{
    return ReloadHeld(m_pToMatter, m_nToID);
}

CRelationObject* CInheritMatterLink::GetRelation()
{
    return ReloadHeld(m_pRelation, m_nRelaID);
}

CWorkflowLink::CWorkflowLink(long nPreviousProcessTag, long nNextProcessTag, const CRect& rcKeptCaption,
                             const CString& strCaption)
    : m_nPreviousProcessTag(nPreviousProcessTag), m_nNextProcessTag(nNextProcessTag), m_rcKeptCaption(rcKeptCaption),
      m_strCaption(strCaption)
{
}

CWorkflowLink::~CWorkflowLink() = default;

void CWorkflowLink::KeepLinePosition(BOOL bKeep)
{
    if (!bKeep) {
        m_rcCaption = m_rcKeptCaption;
        return;
    }
    m_rcKeptCaption = m_rcCaption;
    if (!m_strStateShowName.IsEmpty()) {
        m_strCaption = "  " + m_strStateShowName + "  ";
    } else {
        m_nStateTag = -1;
        m_strCaption = "  ";
    }
}
