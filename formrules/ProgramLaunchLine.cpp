// The statement of generated code that starts a program the designer picks: the program
// builder inserts it into process code.

#include "model/ModelService.h"

#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "common/UserReport.h"
#include "platform/core/Path.h"
#include "platform/ui/FileDialog.h"

namespace {

// A path as the system writes it: a drive's folder of the user's data folder back to its drive
// letter, and every separator "\".
CString SystemPathForm(CString path)
{
    const CString drives = AfxGetDrivesFolder() + "/";
    if (path.GetLength() > drives.GetLength() + 1 && path.Left(drives.GetLength()) == drives) {
        CString rest = path.Mid(drives.GetLength());
        CString drive = rest.Left(1);
        drive.MakeUpper();
        if (rest.GetLength() == 1 || rest[1] == '/')
            path = drive + ":" + (rest.GetLength() > 1 ? rest.Mid(1) : CString("\\"));
    }
    path.Replace('/', '\\');
    return path;
}

// Where the library folder begins in the path ("\LIBRARY\" in any case), just past its leading
// separator; -1 when the path has none.
int FindLibraryFolder(const CString& path)
{
    CString upper = path;
    upper.MakeUpper();
    const int at = upper.Find("\\LIBRARY\\");
    return at < 0 ? -1 : at + 1;
}

} // namespace

CString CModelService::InsertWinExecCommand()
{
    const CString filter = theApp.MakeFileFilter("Software Product", ".exe", "");
    const CString initialFolder = ProgramDirectory + "\\Library\\Software Lib";
    CString path, chosen;
    if (GenerationReporter().ChooseFileToOpen("Select an executable software name!", initialFolder, "Software",
                                              "*.exe;*.*", OFN_HIDEREADONLY, filter, chosen))
        path = SystemPathForm(chosen);
    if (path.IsEmpty())
        return "";

    // A program of the program folder is started relative to it; one of another copy's library
    // folder relative to that library folder.
    const CString programFolder = SystemPathForm(ProgramDirectory);
    const int inProgramFolder = programFolder.IsEmpty() ? -1 : path.Find(programFolder);
    if (inProgramFolder >= 0) {
        path = path.Mid(inProgramFolder + programFolder.GetLength());
        if (!path.IsEmpty() && path[0] == '\\')
            path = path.Mid(1);
    } else {
        const int library = FindLibraryFolder(path);
        if (library >= 0)
            path = path.Mid(library);
    }

    const int separator = path.ReverseFind('\\');
    if (separator < 0)
        return "";
    CString folder = path.Left(separator);
    const CString fileName = path.Mid(separator + 1);
    folder.Replace("\\\\", "\\");
    folder.Replace("\\", "\\\\");
    return "\r\n\tWinExec(\"" + folder + "\\\\" + fileName + "\", SW_NORMAL);";
}
