#pragma once
// The on-disk form of a path without looking at the disk.

#include "platform/core/String.h"

// The separators, the drive letter and doubled separators as NormalizePath makes them, each
// component spelt as given. For a path whose components exist as spelt, which a file just
// written under that path does, it is the path NormalizePath gives, without its calls to the
// file system.
CString SpelledPath(LPCTSTR path);
