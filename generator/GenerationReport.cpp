#include "generator/GenerationReport.h"

#include "common/OrvoApp.h"
#include "platform/core/Path.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <cstring>

void ReportGenerationError(const CString& text, int& bErrorFlag)
{
    AfxMessageBox(text, MB_OK);
    bErrorFlag = 1;
    theApp.WriteLog(text);
}

void ReportGenerationNote(const CString& text)
{
    AfxMessageBox(text, MB_OK);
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
