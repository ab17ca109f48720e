// Matching the names of a list to the members of an object or the data items of a form.

#include "model/ModelService.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/TextConversions.h"

#include <utility>
#include <vector>

namespace {

// The members of object id (mode 1) or the data items of form id (mode 0), each with its name.
std::vector<std::pair<long, CString>> CandidateMembers(int mode, long id)
{
    std::vector<long> ids;
    if (mode == 1) {
        CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Matter_ID = " + IntToText((int)id);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            ids.push_back(set.m_SubMatter_ID);
        set.Close();
    } else {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "FormingMatter_ID = " + IntToText((int)id);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            const CString& kind = set.m_Item_Type;
            if (kind.Left(5) == "Label" || kind.Left(7) == "Picture" || kind == "GroupBox" || kind.Left(6) == "Button")
                continue;
            ids.push_back(set.m_SubMatter_ID);
        }
        set.Close();
    }
    std::vector<std::pair<long, CString>> members;
    for (long member : ids) {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Matter_ID = " + IntToText((int)member);
        set.Open();
        if (!set.IsEOF())
            members.emplace_back(member, set.m_Name);
        set.Close();
    }
    return members;
}

} // namespace

void CModelService::MatchNamesToMembers(int mode, long id, CString& result, CString nameList)
{
    if (id < 0)
        return;
    const auto members = CandidateMembers(mode, id);
    nameList.Trim();
    if (nameList.Right(1) == ";")
        nameList = nameList.Left(nameList.GetLength() - 1);
    if (nameList.IsEmpty())
        return;
    int start = 0;
    for (;;) {
        const int end = nameList.Find(';', start);
        CString entry = end < 0 ? nameList.Mid(start) : nameList.Mid(start, end - start);
        const int colon = entry.Find(':');
        if (colon >= 0)
            entry = entry.Left(colon);
        entry.Trim();
        const std::pair<long, CString>* pFound = nullptr;
        if (!entry.IsEmpty()) {
            for (const auto& member : members)
                if (IsSameProgrammingName(entry, member.second)) {
                    pFound = &member;
                    break;
                }
            if (!pFound) {
                CString lowerEntry = entry;
                lowerEntry.MakeLower();
                int count = 0;
                for (const auto& member : members) {
                    CString lowerName = member.second;
                    lowerName.MakeLower();
                    if (!lowerName.IsEmpty() && (lowerName.Find(lowerEntry) >= 0 || lowerEntry.Find(lowerName) >= 0)) {
                        ++count;
                        pFound = &member;
                    }
                }
                if (count != 1)
                    pFound = nullptr;
            }
        }
        if (pFound)
            result += pFound->second + ":" + IntToText((int)pFound->first);
        result += ";";
        if (end < 0)
            break;
        start = end + 1;
    }
}
