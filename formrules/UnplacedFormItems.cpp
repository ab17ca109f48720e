// Form items that were never placed on their form (no position, no size) are removed before the
// model is saved, generated or captured.

#include "model/ModelService.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"

void CModelService::DeleteZeroSizeFormItems()
{
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = CString("X1 = 0") + " AND X2 = 0" + " AND Y1 = 0" + " AND Y2 = 0";
    set.Open();
    while (!set.IsEOF()) {
        set.Delete();
        set.MoveNext();
    }
    set.Close();
}
