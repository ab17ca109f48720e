// What the generator reports: errors and notes told and logged, the lines of a file failure.
#include "generator/GenerationReport.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "platform/core/Path.h"

#include <algorithm>
#include <cstring>

namespace {

// The form item in hand; its line is composed when a message first needs it, so that items whose
// texts pass cost no look-up.
struct GenerationReportPlace
{
    long formId = -1;
    long itemId = -1;
    bool set = false;
    CString line; // composed, or empty
};
GenerationReportPlace s_place;

// What the run's first file that could not be written says (FileNotWrittenText); empty while all
// were written.
CString s_firstUnwrittenFile;
// Whether a report of a file that could not be written has been told in the run.
bool s_bUnwrittenFileTold = false;

CString GenerationReportMatterName(long id)
{
    CMatterSet rows(theModelDatabase.m_pDatabase);
    rows.m_strFilter = "Matter_ID = " + IntToText((int)id);
    CString name;
    if (rows.Open() && !rows.IsEOF())
        name = rows.m_Name;
    rows.Close();
    return name;
}

} // namespace

CGenerationPlace::CGenerationPlace(long nFormId, long nItemId)
    : m_nOuterFormId(s_place.formId), m_nOuterItemId(s_place.itemId), m_bOuterSet(s_place.set)
{
    s_place = GenerationReportPlace{nFormId, nItemId, true, CString()};
}

CGenerationPlace::~CGenerationPlace()
{
    s_place = GenerationReportPlace{m_nOuterFormId, m_nOuterItemId, m_bOuterSet, CString()};
}

CString GenerationPlace()
{
    if (s_place.set && s_place.line.IsEmpty())
        s_place.line = "In the form '" + GenerationReportMatterName(s_place.formId) + "' (id = " + IntToText((int)s_place.formId) +
                       "), the item '" + GenerationReportMatterName(s_place.itemId) + "' (id = " + IntToText((int)s_place.itemId) +
                       ").";
    return s_place.line;
}

CString AtGenerationPlace(const CString& message)
{
    const CString place = GenerationPlace();
    return place.IsEmpty() ? message : message + "\n" + place;
}

CString RefusedTextEntry(const CString& reason, const CString& text)
{
    return AtGenerationPlace(reason.IsEmpty() ? text : reason + "\n" + text);
}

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
    return FileFailureLines(path, SystemReason(nErrno));
}

CString FileFailureReport(const CString& text, const CString& path, const CString& reason)
{
    const CString unwritten = FileNotWrittenText(path, reason);
    if (s_firstUnwrittenFile.IsEmpty())
        s_firstUnwrittenFile = unwritten;
    return unwritten + "\n" + text + FileFailureLines(path, reason);
}

void ForgetUnwrittenFiles()
{
    s_firstUnwrittenFile.Empty();
    s_bUnwrittenFileTold = false;
}

void ReportUnwrittenFile(const CString& report)
{
    if (!s_bUnwrittenFileTold)
        TellUser(report, MB_OK);
    s_bUnwrittenFileTold = true;
    theApp.WriteLog(report);
}

CString DataErrorText()
{
    if (s_firstUnwrittenFile.IsEmpty())
        return "Data error can not create software !";
    return s_bUnwrittenFileTold ? CString() : s_firstUnwrittenFile;
}

void ShowDataErrorAndList()
{
    const CString text = DataErrorText();
    if (!text.IsEmpty())
        TellUser(text, MB_OK);
    ShowGenerationErrorList();
}

CString FileFailureReport(const CString& text, const CString& path, int nErrno)
{
    return FileFailureReport(text, path, SystemReason(nErrno));
}
