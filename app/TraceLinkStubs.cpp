#include "app/TraceLinkStubs.h"

BOOL AfxSocketInit()
{
    return TRUE;
}

BOOL CDebugListenSocket::Create(UINT)
{
    // STUB: no listening socket is made.
    return FALSE;
}

BOOL CDebugListenSocket::Listen(int)
{
    // STUB: nothing listens.
    return FALSE;
}
