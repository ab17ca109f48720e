#pragma once
// What one component import keeps while it reads a component file: the id map from the ids
// written in the file to the ids in the open model, the actors of the open model, the button
// references that wait until every element is in, and the directory nodes to add once the
// import has committed.

#include "platform/core/String.h"

#include <string>
#include <unordered_map>
#include <vector>

class CComponentIdMap
{
public:
    // Appends a pair; a look-up takes the first pair of an old id.
    void Add(const CString& oldId, const CString& newId);
    // TRUE and the new id of the first pair whose old id is the text exactly.
    BOOL Find(const CString& oldId, CString& newId) const;
    int GetCount() const { return (int)m_oldIds.size(); }
    // Rewrites every label's id through the whole map.
    void RemapLabels(CString& text);

    // The old id of the form whose element block was read last; its form section follows it.
    CString m_strFormOldId;

    // A directory node to add after the commit, or (with bMoveOnly) a node that moves under
    // another. An empty parent leaves the node at the top.
    struct CNodeStep
    {
        int nDirectory; // 1 objects, 2 actors
        CString strId;
        CString strName;
        CString strShowName;
        CString strDataType;
        CString strParentId;
        BOOL bMoveOnly;
    };
    std::vector<CNodeStep> m_nodeSteps;

    // The parent of new tables and of new forms once an element block has found or made it, -1
    // before: the rows an import adds are all linked below it, so a second search would find the
    // same row, after reading the whole Matter table again.
    long m_nTableParent = -1;
    long m_nFormParent = -1;

private:
    std::vector<CString> m_oldIds;
    std::vector<CString> m_newIds;
    std::unordered_map<std::string, size_t> m_firstOf;
};

// A FORM_SUBMATTER row whose button texts wait for the ids of elements read later.
struct CPendingButtonReference
{
    long nFormingMatterID;
    long nSubMatterID;
    CString strRunList;
    CString strRunDialog;
    CString strFormSpecial;
};

// The actors of the open model, read once before the file: Name, ActorShow_Name and id text.
struct CImportActorList
{
    std::vector<CString> names;
    std::vector<CString> showNames;
    std::vector<CString> ids;
};
