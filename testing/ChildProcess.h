#pragma once
// The end of a program a test started as its child (a server, a browser).

#include <sys/types.h>

// Waits up to ten seconds for the child, which has been asked to end, and kills it when it has
// not ended by then; either way it is reaped.
void AwaitOrKill(pid_t pid);
