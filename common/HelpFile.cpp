// The help texts of the program's windows and dialogs: plain files in the program folder's
// "System Data Files", shown in the help-edit dialog and written back. They may be changed only in
// the Technical Specification phase; in every other phase the dialog keeps the text as it was.

#include "common/HelpFile.h"

#include "common/OrvoApp.h"

#include "common/Globals.h"
#include "common/NameTidy.h"
#include "common/UserReport.h"
#include "platform/core/Path.h"
#include "platform/core/ReplacementFile.h"
#include "platform/core/StdioFile.h"
#include "platform/ui/MessageBox.h"

#include <cstdio>

namespace {

// The working phase in which help texts are written.
const int kHelpFileTechnicalSpecificationPhase = 32;

} // namespace

BOOL ReadHelpText(const CString& path, CString& text)
{
    // A missing file is an empty text; every line read gets its CR LF back.
    text.Empty();
    if (!AfxFileExists(path))
        return TRUE;
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeText))
        return FALSE;
    CString line;
    while (file.ReadString(line))
        text += line + "\r\n";
    file.Close();
    return TRUE;
}

BOOL WriteHelpText(const CString& path, const CString& text)
{
    // The new text goes beside the old file and takes its place only when complete, so a failed
    // write keeps the old help text.
    CReplacementFile replacement;
    if (!replacement.Open(path))
        return FALSE;
    CString bytes = NormalizeLineEnds(text);
    if (!bytes.IsEmpty())
        std::fwrite((LPCTSTR)bytes, 1, (size_t)bytes.GetLength(), replacement.GetStream());
    return replacement.Commit();
}

void COrvoApp::EditHelpFile(CString fileName)
{
    ResetDialogIdTable();
    CString path = ProgramDirectory + "\\System Data Files\\" + fileName;
    CString text;
    if (!ReadHelpText(path, text)) {
        TellUser("Can't open the help file");
        return;
    }
    const BOOL bReadOnly = (m_nWorkingPhase & kHelpFileTechnicalSpecificationPhase) ? FALSE : TRUE;
    text = GenerationReporter().ShowHelpText(text, TRUE, bReadOnly);

    // Whatever button closed the dialog the file is written again.
    if (!WriteHelpText(path, text))
        TellUser("Can't open the help file for writting back");
}
