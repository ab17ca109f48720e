// The nesting of model elements: whether one lies below another, and the creation of an object's
// members with their rows, pair rows and directory nodes.

#include "model/ModelService.h"

#include "common/Globals.h"
#include "common/ModelReadScope.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/TextScan.h"
#include "model/DirectoryNodes.h"
#include "model/MatterObject.h"
#include "model/ModelItem.h"
#include "model/ModelRows.h"
#include "resource.h"

#include <memory>
#include <set>

namespace {

// The parent of an element by the first row of its kind's link table; FALSE for a root.
BOOL FindFirstParent(int kind, long id, long& parent)
{
    CString child = CModelObject::KeyText(id);
    switch (kind) {
    case 1: return ReadFirstModelValue("SubMatter_ID = " + child, &CMatterSubMatterSet::m_Matter_ID, parent);
    case 2: return ReadFirstModelValue("Sub_ID = " + child, &CProcessSubProcessSet::m_Process_ID, parent);
    case 3: return ReadFirstModelValue("SubActor_ID = " + child, &CActorSubActorSet::m_Actor_ID, parent);
    default: return FALSE;
    }
}

BOOL IsSpecialMemberName(const CString& name)
{
    return name == "_Self_Transfer" || name == "_IP_Address" || name == "_IP_Not_Permit" || name == "_IP_Time";
}

// What FindOrCreateMember does beyond SaveMemberObject.
struct MemberCall
{
    CMatterObject* pOwner = nullptr;
    BOOL bLookUp = FALSE; // the duplicate check, the name defaults and the unnamed-row clean-up
};

// The work shared by FindOrCreateMember and SaveMemberObject.
BOOL LoadOrCreateMember(CModelService& service, const MemberCall& call, int mode, const CString& ownerIdText,
                        long* pMemberID, CString* pName, CString showName, const CString& dataType,
                        const CString& description)
{
    if (pMemberID == nullptr || pName == nullptr)
        return FALSE;
    // The owner id is the program's own decimal text: read it quietly.
    long ownerId = -1;
    if (!TryTextToLong(ownerIdText, ownerId))
        return FALSE;

    if (call.pOwner != nullptr && call.bLookUp) {
        for (POSITION pos = call.pOwner->m_memberList.GetHeadPosition(); pos != nullptr;) {
            const CSubMatterLink* pMember = static_cast<const CSubMatterLink*>(call.pOwner->m_memberList.GetNext(pos));
            if (pMember->m_strMemberName != *pName)
                continue;
            *pMemberID = pMember->m_nSubMatterID;
            if (!IsSpecialMemberName(*pName)) {
                CString message;
                AfxFormatString1(message, IDS_MEMBER_NAME_IN_USE, *pName);
                theApp.WriteLog(message);
                return FALSE;
            }
        }
    }

    auto pLink = std::make_unique<CSubMatterLink>();
    pLink->m_nMatterID = ownerId;
    pLink->m_nSubMatterID = *pMemberID;
    const BOOL bNew = *pMemberID < 0;

    if (call.bLookUp && !bNew)
        service.DeleteMatterIfUnnamed(*pMemberID);
    // A new member whose name does not wait for its id gets its row at the save below, written
    // whole at once; otherwise its row is added now.
    const BOOL bRowAtSave = bNew && !(call.bLookUp && pName->IsEmpty());
    std::unique_ptr<CMatterObject> pObject(bRowAtSave ? CMatterObject::CreateWithRowAtSave()
                                                      : CMatterObject::LoadOrCreate(pLink->m_nSubMatterID));
    // A member that cannot be loaded (its row is gone) or created ends the call: nothing is made.
    if (!pObject)
        return FALSE;
    long memberId = pObject->m_nMatterID;

    CString name = *pName;
    if (call.bLookUp && name.IsEmpty()) {
        if (!showName.IsEmpty() && !HasDoubleByteChars(showName))
            name = showName;
        else
            name = "Object__" + CModelObject::KeyText(memberId);
    }
    if (call.bLookUp && showName.IsEmpty())
        showName = name;

    pObject->m_strName = name;
    pObject->m_strShowName = showName;
    pObject->m_strAccessType = "public";
    if (bNew)
        pObject->m_strDescription = description;
    if (mode == 1) {
        CString className;
        pObject->m_strDataType = !dataType.IsEmpty() ? dataType : theApp.GuessDataTypeFromName(showName, className);
    }
    // The row of a new member is written here with its name, which is never empty; only a failed
    // write leaves the row to be checked for a missing name below.
    const BOOL bSaved = CMatterObject::Save(pObject.get()) && !name.IsEmpty();
    if (bRowAtSave) {
        // No row, nothing made.
        if (pObject->m_nMatterID < 0)
            return FALSE;
        memberId = pObject->m_nMatterID;
        pLink->m_nSubMatterID = memberId;
    }

    pLink->m_strText = pObject->m_strShowName;
    pLink->m_strMemberName = pObject->m_strName;
    if (NativeLanguageMode && (pObject->m_strName.IsEmpty() || HasDoubleByteChars(pObject->m_strName))) {
        pObject->m_strName = MakeElementProgramName(pObject->m_strName, memberId, 1);
        pLink->m_strMemberName = pObject->m_strName;
        CMatterObject::Save(pObject.get());
    }
    if (call.bLookUp)
        *pName = name;
    pObject.reset();
    if (call.pOwner != nullptr)
        call.pOwner->m_memberList.AddTail(pLink.release());

    if (bNew) {
        *pMemberID = memberId;
        CString newId = CModelObject::KeyText(memberId);
        if (call.bLookUp) {
            service.DeleteMatterIfUnnamed(ownerId);
            if (!bSaved)
                service.DeleteMatterIfUnnamed(memberId);
        }
        // A run of model work (a page capture) adds its member pairs through the read scope's set.
        if (CModelReadScope* pScope = CModelReadScope::Active()) {
            CMatterSubMatterSet& set = pScope->PairAddingSet();
            pScope->AddThrough([&] {
                set.AddNew();
                set.m_Matter_ID = ownerId;
                set.m_SubMatter_ID = memberId;
                set.Update();
                // A pair is known by its two ids: its row number is never asked.
                set.DropInsertedKey();
            });
            pScope->NotePairAdded(ownerId, memberId);
        } else {
            AddModelRow<CMatterSubMatterSet>([&](CMatterSubMatterSet& set) {
                set.m_Matter_ID = ownerId;
                set.m_SubMatter_ID = memberId;
            });
        }
        PlaceMemberNode(newId, ownerId, call.bLookUp ? dataType : CString());
    }
    return TRUE;
}

// LoadOrCreateMember as one change of the model: a new member's row and its pair row are
// committed together (inside a caller's transaction, with it), so that no kill or failure between
// them leaves an object that belongs to nothing. A database failure undoes both.
BOOL CreateMemberWhole(CModelService& service, const MemberCall& call, int mode, const CString& ownerIdText,
                       long* pMemberID, CString* pName, const CString& showName, const CString& dataType,
                       const CString& description)
{
    BOOL bMade = FALSE;
    const BOOL bWritten = CModelObject::WriteInTransaction([&] {
        bMade = LoadOrCreateMember(service, call, mode, ownerIdText, pMemberID, pName, showName, dataType, description);
    });
    return bWritten && bMade;
}

} // namespace

BOOL CModelService::IsDescendantOf(int nKind, long nID, long nAncestorID)
{
    if (nID < 0)
        return FALSE;
    if (nAncestorID == nID)
        return TRUE;
    if (nKind < 1 || nKind > 3)
        return FALSE;
    // A damaged model may link its elements in a cycle: an element met before ends the climb.
    std::set<long> met{nID};
    long current = nID;
    try {
        for (;;) {
            long parent = -1;
            if (!FindFirstParent(nKind, current, parent))
                return FALSE;
            if (parent == nAncestorID)
                return TRUE;
            if (!met.insert(parent).second)
                return FALSE;
            current = parent;
        }
    } catch (CDBException* e) {
        e->Delete();
        return FALSE;
    }
}

BOOL CModelService::FindOrCreateMember(int nMode, CMatterObject* pOwner, CString ownerId, long* pMemberID,
                                       CString* pName, CString showName, CString dataType, CString description, int)
{
    MemberCall call;
    call.pOwner = pOwner;
    call.bLookUp = TRUE;
    return CreateMemberWhole(*this, call, nMode, ownerId, pMemberID, pName, showName, dataType, description);
}

BOOL CModelService::SaveMemberObject(int nMode, CString ownerId, long* pMemberID, CString* pName, CString showName,
                                     CString dataType, CString description, int)
{
    MemberCall call;
    return CreateMemberWhole(*this, call, nMode, ownerId, pMemberID, pName, showName, dataType, description);
}
