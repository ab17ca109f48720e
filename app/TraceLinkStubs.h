#pragma once
// The trace link to a running generated program: socket support and the listener. Neither is
// built yet; start-up goes on without them.

#include "platform/core/String.h"

// Sockets need no start-up on this system: always TRUE.
BOOL AfxSocketInit();

// STUB: the trace listener listens nowhere; Create and Listen answer FALSE.
class CDebugListenSocket
{
public:
    BOOL Create(UINT nPort);
    BOOL Listen(int nBacklog);
};
