// The help texts of the program's windows and dialogs: plain files in the program folder's
// "System Data Files", shown in the help-edit dialog and written back. They may be changed only in
// the Technical Specification phase; in every other phase the dialog keeps the text as it was.

#include "common/OrvoApp.h"

#include "app/HelpEditDlg.h"
#include "common/Globals.h"
#include "common/NameTidy.h"
#include "platform/core/Path.h"
#include "platform/core/ReplacementFile.h"
#include "platform/core/StdioFile.h"
#include "platform/ui/MessageBox.h"

#include <cstdio>

namespace {

// The working phase in which help texts are written.
const int kTechnicalSpecificationPhase = 32;

} // namespace

void COrvoApp::EditHelpFile(CString fileName)
{
    ResetDialogIdTable();
    CHelpEditDlg dlg;
    CString path = ProgramDirectory + "\\System Data Files\\" + fileName;

    // A missing file is an empty text; every line read gets its CR LF back.
    CString text;
    if (AfxFileExists(path)) {
        CStdioFile file;
        if (!file.Open(path, CFile::modeRead | CFile::typeText)) {
            AfxMessageBox("Can't open the help file");
            return;
        }
        CString line;
        while (file.ReadString(line))
            text += line + "\r\n";
        file.Close();
    }
    dlg.m_strText = text;
    dlg.m_bReadOnly = (m_nWorkingPhase & kTechnicalSpecificationPhase) ? 0 : 1;
    dlg.DoModal();

    // Whatever button closed the dialog the file is written again. The new text goes beside the
    // old file and takes its place only when complete, so a failed write keeps the old help text.
    CReplacementFile replacement;
    BOOL written = replacement.Open(path);
    if (written) {
        CString bytes = NormalizeLineEnds(dlg.m_strText);
        if (!bytes.IsEmpty())
            std::fwrite((LPCTSTR)bytes, 1, (size_t)bytes.GetLength(), replacement.GetStream());
        written = replacement.Commit();
    }
    if (!written)
        AfxMessageBox("Can't open the help file for writting back");
}
