#include "generator/GenerationReport.h"

#include "common/OrvoApp.h"
#include "platform/ui/MessageBox.h"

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
