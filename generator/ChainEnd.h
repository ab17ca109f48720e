#pragma once
// The end of a chain of links: the outermost owner of an object (links: owner, member) or the
// topmost caller of a process (links: caller, called). A link record holds the parent id in
// number 1, the child id in number 2 and a cache of the chain's end in number 4, which every link
// on the way keeps so that later climbs stop at the first cached link.

#include "model/GenMatterRecord.h"

#include <unordered_map>
#include <vector>

class CObList;

// The slots a chain's records and links share whatever their list: a link's parent (N1) and child
// (N2), a record's own id (N1), and the cached end of the chain (N4) on both.
inline long ChainParentOf(const CGenMatterRecord& link)
{
    return link.m_nNumber1;
}
inline long ChainChildOf(const CGenMatterRecord& link)
{
    return link.m_nNumber2;
}
inline long ChainRecordIdOf(const CGenMatterRecord& record)
{
    return record.m_nNumber1;
}
inline long ChainEndOf(const CGenMatterRecord& recordOrLink)
{
    return recordOrLink.m_nNumber4;
}
inline void SetChainEnd(CGenMatterRecord& recordOrLink, long endId)
{
    recordOrLink.m_nNumber4 = endId;
}

// The links of one list indexed by child: the first link in list order whose child is the id and
// whose parent id is above 0.
class CChainIndex
{
public:
    explicit CChainIndex(CObList* pLinks);
    CGenMatterRecord* FindParentLink(long childId) const;
    BOOL IsEmpty() const { return m_bEmpty; }

private:
    std::unordered_map<long, CGenMatterRecord*> m_parentLinks;
    BOOL m_bEmpty = TRUE;
};

// The end id of the chain of the record's number 1. A record without a parent link keeps its own
// id as its cache (number 4). A chain that comes back to an id already met stops there: its ids
// in order go to cycleIds (empty otherwise) and that id is the end.
long ResolveChainEndId(CGenMatterRecord* record, const CChainIndex& links, std::vector<long>& cycleIds);
