#pragma once
// The transaction of one repair that the model preparation writes into the working copy: the
// rows it changes are kept together, and a repair left half done (an exception from the
// database) is undone when the guard goes without Commit.

#include "common/ModelDatabase.h"

class CRepairTransaction
{
public:
    CRepairTransaction() { m_bOpen = theModelDatabase.m_pDatabase->BeginTrans(); }
    ~CRepairTransaction()
    {
        if (m_bOpen)
            theModelDatabase.m_pDatabase->Rollback();
    }
    CRepairTransaction(const CRepairTransaction&) = delete;
    CRepairTransaction& operator=(const CRepairTransaction&) = delete;

    void Commit()
    {
        if (m_bOpen)
            theModelDatabase.m_pDatabase->CommitTrans();
        m_bOpen = FALSE;
    }

private:
    BOOL m_bOpen = FALSE;
};
