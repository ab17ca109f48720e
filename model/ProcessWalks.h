#pragma once
// Walks of the process tree. The parent of a process is the Process_ID of the first
// PROCESS_SUBPROCESS row that has it as Sub_ID; the object it works on is the Matter_ID of its
// first PROCESS_MATTER row, and a process without one works on the object of its nearest ancestor
// that has one. The model is not meant to hold a cycle of parents, but a damaged one can: every
// climb here ends when it meets a process a second time.

#include "platform/core/Types.h"

// The parent of the process; FALSE when no row has it as Sub_ID.
BOOL ReadFirstParentProcess(long nProcessID, long& nParentID);
// The object of the process's own first PROCESS_MATTER row; FALSE when it has none.
BOOL ReadFirstProcessMatter(long nProcessID, long& nMatterID);
// Climbs from the process through parents above 0 to the nearest process, itself included, that
// has a PROCESS_MATTER row: returns it, with the Matter_ID of its first row in nMatterID. Returns
// -1 when the climb reaches a process without parent or meets a process again; nMatterID is then
// left as it was. nLastProcess is the process where the climb ended in either case.
long ClimbToObjectProcess(long nProcessID, long& nMatterID, long& nLastProcess);
