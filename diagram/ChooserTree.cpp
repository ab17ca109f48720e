// The directory tree of the new-or-existing chooser (CNewMultiExistedDlg): the nodes of the
// directory its tree kind shows, from the roots or from one element, to the depth asked. It lives
// with the directory trees, whose nodes it walks.

#include "dialogs/NewMultiExistedDlg.h"

#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "diagram/GraphicsContainer.h"
#include "model/ModelItem.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/WinApp.h"
#include "resource.h"

#include <set>

namespace {

// What stands between a node's label and its element id in a tree item's label.
const char* const kIdSeparator = "        :";

// The images of the tree items, in image-list order: every item, the selected item, two marks.
const UINT kTreeIcons[] = {IDI_TREE_FOLDER, IDI_TREE_SELECTED, IDI_TREE_GREEN, IDI_TREE_RED};

} // namespace

void CNewMultiExistedDlg::FillTree()
{
    m_imageList.Create(13, 13, ILC_COLOR8 | ILC_MASK, 4, 0);
    m_imageList.SetBkColor(RGB(255, 255, 255));
    for (UINT nIcon : kTreeIcons)
        m_imageList.Add(AfxGetApp() ? AfxGetApp()->LoadIcon(nIcon) : nullptr);
    CTreeCtrl* pTree = Tree();
    pTree->SetIndent(5);
    pTree->SetImageList(&m_imageList, TVSIL_NORMAL);

    CGraphicsContainer* pContainer = theApp.GetDirectoryContainer(m_nTreeKind);
    if (pContainer == nullptr || pContainer->m_treeNodes.IsEmpty())
        return;
    // A damaged directory may nest its nodes in a cycle: a node is inserted once at most.
    std::set<CGraphicsObject*> inserted;
    for (POSITION pos = pContainer->m_treeNodes.GetHeadPosition(); pos != nullptr;) {
        CGraphicsNode* pNode = DYNAMIC_DOWNCAST(CGraphicsNode, pContainer->m_treeNodes.GetNext(pos));
        if (pNode == nullptr || pNode->m_bRemoved)
            continue;
        if (m_nRootID == -1) {
            const CString parent = pNode->GetParentName();
            if (parent == "-1" || parent.IsEmpty())
                InsertTreeNode(pContainer, pNode, TVI_ROOT, m_nTreeDepth, inserted);
            continue;
        }
        long id = 0;
        if (TryTextToLong(pNode->m_strName, id) && id == m_nRootID) {
            InsertTreeNode(pContainer, pNode, TVI_ROOT, m_nTreeDepth, inserted);
            break;
        }
    }
}

void CNewMultiExistedDlg::InsertTreeNode(CGraphicsContainer* pContainer, CGraphicsObject* pObject, HTREEITEM hParent,
                                         int nDepth, std::set<CGraphicsObject*>& inserted)
{
    if (!inserted.insert(pObject).second)
        return;
    // The node's name is the element id the program wrote; a name that is no number (a damaged
    // directory) gives the item no element.
    long id = -1;
    if (!TryTextToLong(pObject->m_strName, id))
        id = -1;
    CString label = pObject->GetNativeLabelRef().IsEmpty() ? pObject->GetLabelRef() : pObject->GetNativeLabelRef();
    label += kIdSeparator + pObject->m_strName;
    if (m_pMarkedList != nullptr) {
        for (POSITION pos = m_pMarkedList->GetHeadPosition(); pos != nullptr;) {
            CModelItem* pMark = static_cast<CModelItem*>(m_pMarkedList->GetNext(pos));
            if (pMark->m_nID != id)
                continue;
            if (pMark->m_strSecondText.IsEmpty())
                pMark->m_strSecondText = pMark->m_strName;
            label += " " + pMark->m_strSecondText;
            break;
        }
    }
    HTREEITEM hItem = Tree()->InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, label, 0, 1, 0, 0,
                                         (LPARAM)id, hParent, TVI_LAST);
    const int nChildDepth = nDepth - 1;
    const CGraphicsNode* pNode = DYNAMIC_DOWNCAST(CGraphicsNode, pObject);
    if (hItem == nullptr || pNode == nullptr || nChildDepth == 0)
        return;
    for (POSITION pos = pNode->m_childNames.GetHeadPosition(); pos != nullptr;) {
        CGraphicsObject* pChild = pContainer->FindNode(pNode->m_childNames.GetNext(pos));
        if (pChild != nullptr && !pChild->m_bRemoved)
            InsertTreeNode(pContainer, pChild, hItem, nChildDepth, inserted);
    }
}
