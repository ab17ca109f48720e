#include "common/ModelIndexes.h"

#include "common/ModelSchema.h"
#include "platform/db/Database.h"

#include <string>

void AddModelIndexes(CDatabase* pDatabase)
{
    if (!pDatabase || !pDatabase->IsOpen())
        return;
    const std::string sql = MakeModelIndexSql();
    const BOOL bTransaction = pDatabase->BeginTrans();
    for (size_t start = 0; start < sql.size();) {
        size_t end = sql.find(";\n", start);
        if (end == std::string::npos)
            end = sql.size();
        try {
            pDatabase->ExecuteSQL(sql.substr(start, end - start).c_str());
        } catch (CDBException* e) {
            e->Delete();
        }
        start = end + 2;
    }
    if (bTransaction)
        pDatabase->CommitTrans();
}
