// Whether an object is still referred to: a name used as an identifier in a text, and the members
// that are removed together with an object.

#include "model/ModelService.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "common/NameTidy.h"

#include <algorithm>

BOOL CModelService::IsIdentifierUsedInText(CString name, CString text)
{
    name.Trim();
    if (DbcsLength(name) < 2)
        return FALSE;
    const bool bounded = name.Left(2) == "g_" || name.Right(2) == "_L";
    // Every occurrence counts: ":123" standing before ":12" must not hide the use of ":12".
    for (int pos = text.Find(name); pos >= 0; pos = text.Find(name, pos + 1)) {
        const int after = pos + name.GetLength();
        const char next = after < text.GetLength() ? text[after] : '\0';
        if (bounded) {
            const char before = pos > 0 ? text[pos - 1] : '\0';
            if (!IsIdentifierChar(before) && !IsIdentifierChar(next))
                return TRUE;
        } else if (!(next >= '0' && next <= '9')) {
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CModelService::CollectMemberTree(long matterId, std::vector<long>& memberIds, std::vector<long>& containerIds,
                                      int* count)
{
    const size_t used = (size_t)std::max(*count, 0);
    if (memberIds.size() < used)
        memberIds.resize(used, -1);
    if (containerIds.size() < used)
        containerIds.resize(used, -1);

    CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = " + IntToText((int)matterId);
    set.Open();
    std::vector<long> direct;
    for (; !set.IsEOF(); set.MoveNext()) {
        const long member = set.m_SubMatter_ID;
        const auto end = memberIds.begin() + *count;
        if (member == matterId || std::find(memberIds.begin(), end, member) != end)
            continue;
        if ((size_t)*count == memberIds.size()) {
            memberIds.push_back(member);
            containerIds.push_back(set.m_Matter_ID);
        } else {
            memberIds[(size_t)*count] = member;
            containerIds[(size_t)*count] = set.m_Matter_ID;
        }
        ++*count;
        direct.push_back(member);
    }
    set.Close();
    for (long member : direct)
        CollectMemberTree(member, memberIds, containerIds, count);
    return TRUE;
}
