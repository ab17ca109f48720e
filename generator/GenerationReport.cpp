// The generator's reporter and its installer: the box reporter shows the program's boxes and the
// text window, and stays in use until another reporter is installed.
#include "generator/GenerationReport.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "platform/core/Path.h"
#include "platform/ui/MessageBox.h"
#include "dialogs/HelpEditDlg.h"

namespace {

class CBoxReporter : public CGenerationReporter
{
public:
    int Tell(const CString& text, UINT flags) override { return AfxMessageBox(text, flags); }

    void ShowErrorList(const CString& title, const CString& text) override
    {
        CHelpEditDlg dlg;
        dlg.m_strText = text;
        dlg.m_strTitle = title;
        dlg.m_bHideCancel = 1;
        dlg.DoModal();
    }
};

CBoxReporter s_boxReporter;
CGenerationReporter* s_pReporter = &s_boxReporter;

// The form item in hand; its line is composed when a message first needs it, so that items whose
// texts pass cost no look-up.
struct Place
{
    long formId = -1;
    long itemId = -1;
    bool set = false;
    CString line; // composed, or empty
};
Place s_place;

CString MatterName(long id)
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

void InstallGenerationReporter(CGenerationReporter* reporter)
{
    s_pReporter = reporter ? reporter : &s_boxReporter;
}

CGenerationReporter& GenerationReporter()
{
    return *s_pReporter;
}

int TellUser(const CString& text, UINT flags)
{
    return s_pReporter->Tell(text, flags);
}

#include <algorithm>
#include <cstring>

CGenerationPlace::CGenerationPlace(long nFormId, long nItemId)
    : m_nOuterFormId(s_place.formId), m_nOuterItemId(s_place.itemId), m_bOuterSet(s_place.set)
{
    s_place = Place{nFormId, nItemId, true, CString()};
}

CGenerationPlace::~CGenerationPlace()
{
    s_place = Place{m_nOuterFormId, m_nOuterItemId, m_bOuterSet, CString()};
}

CString GenerationPlace()
{
    if (s_place.set && s_place.line.IsEmpty())
        s_place.line = "In the form '" + MatterName(s_place.formId) + "' (id = " + IntToText((int)s_place.formId) +
                       "), the item '" + MatterName(s_place.itemId) + "' (id = " + IntToText((int)s_place.itemId) +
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
    return FileFailureLines(path, CString(nErrno ? std::strerror(nErrno) : "unknown"));
}
