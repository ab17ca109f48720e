// Whether an object has a direct member of a data type (a dialog form with a Cancel button, for
// one).

#include "model/ModelService.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "model/ModelObject.h"
#include "platform/db/SqlQuote.h"

#include <set>

BOOL CModelService::HasMemberOfDataType(long nMatterID, CString dataType)
{
    std::set<long> members;
    {
        CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Matter_ID = " + CModelObject::KeyText(nMatterID);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            members.insert(set.m_SubMatter_ID);
        set.Close();
    }
    if (members.empty())
        return FALSE;
    CMatterSet objects(theModelDatabase.m_pDatabase);
    objects.m_strFilter = "Data_Type = '" + SqlQuote(dataType) + "'";
    objects.Open();
    BOOL bFound = FALSE;
    for (; !objects.IsEOF() && !bFound; objects.MoveNext())
        bFound = members.count(objects.m_Matter_ID) > 0;
    objects.Close();
    return bFound;
}
