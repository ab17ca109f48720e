// The name checks asked before a directory node is created or renamed: a name may not be taken by
// a sibling under the same parent (English or native name, byte for byte) nor, for a root, by a
// root of the process directory (by programming name). The checks report a clash themselves.

#include "common/OrvoApp.h"

#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/TextConversions.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsContainer.h"
#include "model/ModelRows.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

#include <vector>

namespace {

// The parent id of a check; a text that is no number (the program writes these ids itself)
// reads as 0, a root, without a question.
long ParentIdOf(const CString& parentId)
{
    long value = 0;
    if (!TryTextToLong(parentId, value))
        value = 0;
    return value;
}

// The sibling test of one kind: TSet the parent/child table, TElement the element table.
template <class TLinkSet, class TElementSet>
BOOL HasSiblingOfName(long parent, const CString& name, const CString& ownId, LPCTSTR idColumn,
                      long TLinkSet::*pChild, CString TElementSet::*pNativeName)
{
    std::vector<long> children;
    ForEachModelRow<TLinkSet>(CString(idColumn) + " = " + IntToText((int)parent), [&](TLinkSet& set) {
        children.push_back(set.*pChild);
        return true;
    });
    for (long child : children) {
        CString childId = IntToText((int)child);
        BOOL bClash = FALSE;
        ForEachModelRow<TElementSet>(CString(idColumn) + " = " + childId, [&](TElementSet& set) {
            bClash = (set.m_Name == name || set.*pNativeName == name) && childId != ownId;
            return false;
        });
        if (bClash) {
            CString message;
            AfxFormatString2(message, IDS_SAME_SUB_NODE_NAME, name, childId);
            AfxMessageBox(message, MB_OK);
            return TRUE;
        }
    }
    return FALSE;
}

// The root test, on the roots of the process directory whatever the kind.
BOOL HasRootOfName(const CString& name, const CString& ownId)
{
    CGraphicsContainer* pProcesses = theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_PROCESS);
    if (pProcesses == nullptr)
        return FALSE;
    for (POSITION pos = pProcesses->m_treeNodes.GetHeadPosition(); pos != nullptr;) {
        const CGraphicsTreeNode* pNode = static_cast<const CGraphicsTreeNode*>(pProcesses->m_treeNodes.GetNext(pos));
        if (pNode->m_bRemoved || !IsRootParentName(pNode->m_strParentName) || pNode->m_strName == ownId)
            continue;
        if (IsSameProgrammingName(pNode->m_strLabel, name) || IsSameProgrammingName(pNode->m_strNativeLabel, name)) {
            AfxMessageBox(IDS_SAME_ROOT_NAME, MB_OK);
            return TRUE;
        }
    }
    return FALSE;
}

// The check of one kind: the sibling test under a parent, the root test for a root.
template <class TLinkSet, class TElementSet>
BOOL CheckNameOfKind(const CString& parentId, const CString& name, const CString& ownId, LPCTSTR idColumn,
                     long TLinkSet::*pChild, CString TElementSet::*pNativeName)
{
    long parent = ParentIdOf(parentId);
    if (parent <= 0)
        return HasRootOfName(name, ownId);
    return HasSiblingOfName<TLinkSet, TElementSet>(parent, name, ownId, idColumn, pChild, pNativeName);
}

} // namespace

BOOL COrvoApp::CheckDuplicateNodeName(CString parentId, CString name, CString ownId)
{
    if (ParentIdOf(parentId) > 0)
        return CheckDuplicateProcessName(parentId, name, ownId);
    return HasRootOfName(name, ownId);
}

BOOL COrvoApp::CheckDuplicateProcessName(CString parentId, CString name, CString ownId)
{
    return CheckNameOfKind<CProcessSubProcessSet, CProcessSet>(parentId, name, ownId, "Process_ID",
                                                               &CProcessSubProcessSet::m_Sub_ID,
                                                               &CProcessSet::m_ProcessShow_Name);
}

BOOL COrvoApp::CheckDuplicateMatterName(CString parentId, CString name, CString ownId)
{
    return CheckNameOfKind<CMatterSubMatterSet, CMatterSet>(parentId, name, ownId, "Matter_ID",
                                                            &CMatterSubMatterSet::m_SubMatter_ID,
                                                            &CMatterSet::m_FormShow_Name);
}

BOOL COrvoApp::CheckDuplicateActorName(CString parentId, CString name, CString ownId)
{
    return CheckNameOfKind<CActorSubActorSet, CActorSet>(parentId, name, ownId, "Actor_ID",
                                                         &CActorSubActorSet::m_SubActor_ID,
                                                         &CActorSet::m_ActorShow_Name);
}
