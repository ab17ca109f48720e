#pragma once
// CModelService: the data-less object whose methods answer model-level questions for every view
// and generator: names behind ids, texts with ids replaced by names, owners and references, data
// types, deletion guards and process variables. One class with one object, theModelService; its
// members are defined by subject, those of the model objects in model/ and those of the form
// rules in formrules/.

#include "platform/core/String.h"

class CModelService
{
public:
    CModelService() = default;
    CModelService(const CModelService&) = delete;
    CModelService& operator=(const CModelService&) = delete;

    // ---- Owners of processes ----
    // STUB: declared for the directory tree's selection; answers -1 until the owner look-ups land.
    // The Matter_ID of the first PROCESS_MATTER row met while climbing from the process through
    // PROCESS_SUBPROCESS to its parents; -1 when there is none.
    long GetProcessMatter(long nProcessId, long& nStartProcess, CString& strDataType);
};

extern CModelService theModelService;
