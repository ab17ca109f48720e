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
        if (link->m_nNumber1 > 0)
            m_parentLinks.emplace(link->m_nNumber2, link);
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
    long id = record->m_nNumber1;
    CGenMatterRecord* link = links.IsEmpty() ? nullptr : links.FindParentLink(id);
    if (!link) {
        record->m_nNumber4 = id;
        return id;
    }
    std::vector<CGenMatterRecord*> path;
    std::vector<long> chain{id};
    std::unordered_set<long> met{id};
    long end = id;
    while (link) {
        if (link->m_nNumber4 > 0) {
            end = link->m_nNumber4;
            break;
        }
        path.push_back(link);
        end = link->m_nNumber1;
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
        walked->m_nNumber4 = end;
    return end;
}
