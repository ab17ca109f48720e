#pragma once
// Faults of a user-interface script: a dialog opened without a script, a script that returned
// without ending its dialog, an action on a control that does not exist, a popup menu with no
// choice. A program run ignores them (the layer takes the safe way out: cancel, dismiss); tests
// install a handler that fails the test.

#include "platform/core/String.h"

#include <functional>

void AfxSetUiFaultHandler(std::function<void(const CString& what)> handler);
void AfxReportUiFault(const CString& what);
