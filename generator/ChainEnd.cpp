#include "generator/ChainEnd.h"

#include "platform/core/ObList.h"

#include <algorithm>

#include <unordered_set>

CChainIndex::CChainIndex(CObList* pLinks)
{
    if (!pLinks)
        return;
    m_bEmpty = pLinks->IsEmpty();
    for (POSITION pos = pLinks->GetHeadPosition(); pos;) {
        auto* link = static_cast<CGenMatterRecord*>(pLinks->GetNext(pos));
        if (ChainParentOf(*link) > 0)
            m_parentLinks.emplace(ChainChildOf(*link), link);
    }
}

CGenMatterRecord* CChainIndex::FindParentLink(long childId) const
{
    auto found = m_parentLinks.find(childId);
    return found == m_parentLinks.end() ? nullptr : found->second;
}

long ResolveChainEndId(CGenMatterRecord* record, const CChainIndex& links, std::vector<long>& cycleIds)
{
    cycleIds.clear();
    long id = ChainRecordIdOf(*record);
    CGenMatterRecord* link = links.IsEmpty() ? nullptr : links.FindParentLink(id);
    if (!link) {
        SetChainEnd(*record, id);
        return id;
    }
    std::vector<CGenMatterRecord*> path;
    std::vector<long> chain{id};
    std::unordered_set<long> met{id};
    long end = id;
    while (link) {
        if (ChainEndOf(*link) > 0) {
            end = ChainEndOf(*link);
            break;
        }
        path.push_back(link);
        end = ChainParentOf(*link);
        chain.push_back(end);
        if (!met.insert(end).second) {
            // The chain closes on itself: its ids from the first meeting of this one on.
            auto first = std::find(chain.begin(), chain.end(), end);
            cycleIds.assign(first, chain.end());
            break;
        }
        link = links.FindParentLink(end);
    }
    for (CGenMatterRecord* walked : path)
        SetChainEnd(*walked, end);
    return end;
}
