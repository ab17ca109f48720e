// What the model asks of its directory nodes, handed to the services the directory trees install.

#include "model/DirectoryNodes.h"

#include "common/TextConversions.h"
#include "model/ModelItem.h"

namespace {

CDirectoryNodeServices* s_pServices = nullptr;

// A model without directories (a program that does not install the trees): no node, an empty
// list and nothing to change. Whether a workflow still names an Object is the trees' check, so
// without them no Object is let go.
class CNoDirectories final : public CDirectoryNodeServices
{
public:
    CGraphicsTreeNode* FindNode(int, long) override { return nullptr; }
    CObList* ListItems(int) override { return new CObList(10); }
    CModelItemTree* BuildItemTree(int) override { return new CModelItemTree; }
    CGraphicsTreeNode* AddNode(int, long, const CString&, CString, LPCTSTR, const CString&, const CString&,
                               const CString&) override
    {
        return nullptr;
    }
    void MergeChildren(int, long, const std::vector<long>&) override {}
    BOOL ReadLabels(int, long, CString&, CString&) override { return FALSE; }
    void RelabelOrAdd(int, long, const CString&, CString&, LPCTSTR) override {}
    void UpdateProcess(long, const CString&, CString&, const CString&, const CString&) override {}
    BOOL ClearNote(int, long) override { return FALSE; }
    void Relabel(int, const CString&, const CString&, CString&) override {}
    void Retype(int, long, const CString&, const CString&, CString&) override {}
    void SetParent(int, const CString&, const CString&) override {}
    void AddUnder(int, const CString&, const CString&, CString, LPCTSTR, long) override {}
    void PlaceMember(const CString&, long, const CString&) override {}
    BOOL CanDeleteObject(const CString&) override { return FALSE; }
    void WriteCrossLabel(int, long) override {}
    void SaveDirectories() override {}
    CGraphicsContainer* FindDirectory(int) override { return nullptr; }
    std::vector<CDirectoryNodeView> ReadNodes(int) override { return {}; }
    BOOL ReadNode(int, const CString&, CDirectoryNodeView&) override { return FALSE; }
    void MarkNodeModified(int, const CString&) override {}
    void DeleteNode(int, const CString&) override {}
    void DeleteRemovedNodeRecords(int, int) override {}
    BOOL ReadRelationLink(int, const CString&, CDirectoryRelationView&) override { return FALSE; }
    void AddNodeLinkName(int, const CString&, const CString&) override {}
    void RemoveLink(int, const CString&) override {}
    void AddRelationLink(int, const CDirectoryRelationView&) override {}
};

} // namespace

void InstallDirectoryNodeServices(CDirectoryNodeServices* pServices)
{
    s_pServices = pServices;
}

CDirectoryNodeServices& DirectoryNodeServices()
{
    static CNoDirectories s_none;
    return s_pServices ? *s_pServices : s_none;
}

long DirectoryNodeId(const CString& name)
{
    CString text = name;
    long id = -1;
    if (!IsIdText(text) || !TryTextToLong(text, id))
        return -1;
    return id;
}

CGraphicsTreeNode* FindDirectoryNode(int nContainer, long nID)
{
    return DirectoryNodeServices().FindNode(nContainer, nID);
}

CObList* ListDirectoryItems(int nContainer)
{
    return DirectoryNodeServices().ListItems(nContainer);
}

CModelItemTree* BuildDirectoryItemTree(int nContainer)
{
    return DirectoryNodeServices().BuildItemTree(nContainer);
}

CGraphicsTreeNode* AddDirectoryNode(int nContainer, long nID, const CString& label, CString nativeLabel,
                                    LPCTSTR lpszKind, const CString& text, const CString& color)
{
    return DirectoryNodeServices().AddNode(nContainer, nID, label, nativeLabel, lpszKind, text, color, "");
}

void MergeDirectoryChildren(int nContainer, long nParentID, const std::vector<long>& listedIds)
{
    DirectoryNodeServices().MergeChildren(nContainer, nParentID, listedIds);
}

BOOL ReadDirectoryNodeLabels(int nContainer, long nID, CString& label, CString& nativeLabel)
{
    return DirectoryNodeServices().ReadLabels(nContainer, nID, label, nativeLabel);
}

void RelabelOrAddDirectoryNode(int nContainer, long nID, const CString& label, CString& nativeLabel,
                               LPCTSTR lpszKind)
{
    DirectoryNodeServices().RelabelOrAdd(nContainer, nID, label, nativeLabel, lpszKind);
}

void UpdateProcessNode(long nProcessID, const CString& name, CString& showName, const CString& category,
                       const CString& color)
{
    DirectoryNodeServices().UpdateProcess(nProcessID, name, showName, category, color);
}

BOOL ClearDirectoryNodeNote(int nContainer, long nID)
{
    return DirectoryNodeServices().ClearNote(nContainer, nID);
}

void RelabelDirectoryNode(int nContainer, const CString& name, const CString& label, CString& nativeLabel)
{
    DirectoryNodeServices().Relabel(nContainer, name, label, nativeLabel);
}

void RetypeDirectoryNode(int nContainer, long nID, const CString& dataType, const CString& label,
                         CString& nativeLabel)
{
    DirectoryNodeServices().Retype(nContainer, nID, dataType, label, nativeLabel);
}

void SetDirectoryNodeParent(int nContainer, const CString& childName, const CString& parentName)
{
    DirectoryNodeServices().SetParent(nContainer, childName, parentName);
}

void AddDirectoryNodeUnder(int nContainer, const CString& id, const CString& label, CString nativeLabel,
                           LPCTSTR lpszKind, long parentId)
{
    DirectoryNodeServices().AddUnder(nContainer, id, label, nativeLabel, lpszKind, parentId);
}

void PlaceMemberNode(const CString& memberId, long ownerId, const CString& dataType)
{
    DirectoryNodeServices().PlaceMember(memberId, ownerId, dataType);
}

BOOL CanDeleteDirectoryObject(const CString& name)
{
    return DirectoryNodeServices().CanDeleteObject(name);
}

void WriteDirectoryCrossLabel(int nContainer, long nID)
{
    DirectoryNodeServices().WriteCrossLabel(nContainer, nID);
}

void SaveDirectoryTrees()
{
    DirectoryNodeServices().SaveDirectories();
}
