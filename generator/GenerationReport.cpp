// What the generator reports: errors and notes told and logged, the lines of a file failure.
#include "generator/GenerationReport.h"

#include "common/OrvoApp.h"
#include "platform/core/Path.h"

#include <algorithm>
#include <cstring>

void ReportGenerationError(const CString& text, int& bErrorFlag)
{
    TellUser(text, MB_OK);
    bErrorFlag = 1;
    theApp.WriteLog(text);
}

void ReportGenerationNote(const CString& text)
{
    TellUser(text, MB_OK);
    theApp.WriteLog(text);
}

CString FileFailureLines(const CString& path, const CString& reason)
{
    const CString file = NormalizePath(path);
    const int slash = file.ReverseFind('/');
    return "\nThe folder: " + (slash > 0 ? file.Left(slash) : CString(".")) + "\nThe reason: " + reason;
}

CString FileFailureLines(const CString& path, int nErrno)
{
    return FileFailureLines(path, CString(nErrno ? std::strerror(nErrno) : "unknown"));
}
