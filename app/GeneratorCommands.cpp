// The commands of File > Code Generator. Window Software settles the project name, prepares the
// model into a generator, runs the generation and offers to build and start the program. The
// other kinds of software come later: their commands say so and write nothing.

#include "app/NameInputDlg.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextScan.h"
#include "generator/CodeGenerator.h"
#include "generator/GenerationReport.h"
#include "model/ModelService.h"
#include "platform/sys/Process.h"
#include "platform/sys/TickClock.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowApi.h"

#include <memory>

namespace {

// The build notice shown before the build and again with the finished program.
CString BuildNotice()
{
    return CString("If your purely work Window XP system, has installed the best inheritance C language dedicated compiler tool VC++6，\n") +
           "these codes will automatically be converted into a final software product (except for student teaching version)；  \n" +
           "\n" +
           "If the conversion time is not more than a minute to see the results, the Window 'nmake' instruction judge work not well.\n" +
           "It need press three keys ctrl+Alt+Delete to open the 'Task Manager' and Clear 'Marlo Language' " +
           "\n\nHere the program is built with cmake and make over the OrvoPlatform package; Cancel stops the build.";
}

// The model's errors stop the reporting commands: TRUE when they were shown.
BOOL ShowDataErrors(const CCodeGenerator& generator)
{
    if (!generator.m_bDataError && GenerationErrorText.IsEmpty())
        return FALSE;
    AfxMessageBox("Data error can not create software !", MB_OK);
    ShowGenerationErrorList();
    return TRUE;
}

// Points theApp at the command's generator for as long as the command runs.
class CCurrentGenerator
{
public:
    explicit CCurrentGenerator(CCodeGenerator* pGenerator) { theApp.m_pCodeGenerator = pGenerator; }
    ~CCurrentGenerator() { theApp.m_pCodeGenerator = nullptr; }
};

} // namespace

void COrvoApp::OnGenerateWindowSoftware()
{
    // The project name, as stored in PROJECT_INFO, offered for change.
    CString storedName;
    BOOL hasRow = FALSE;
    {
        CProjectInfoSet info(theModelDatabase.m_pDatabase);
        info.Open();
        if (!info.IsEOF()) {
            hasRow = TRUE;
            storedName = info.m_Project_Name;
        }
        info.Close();
    }
    CNameInputDlg nameDlg;
    nameDlg.m_strName = storedName;
    nameDlg.m_strTitle = "Setting A New Project Name:";
    nameDlg.m_strPrompt = "Project Name:";
    if (nameDlg.DoModal() != IDOK)
        return;
    CString typedName = nameDlg.m_strName;
    if (HasDoubleByteChars(typedName) || typedName.IsEmpty())
        return;
    SetCursor(WaitCursor);
    if (hasRow) {
        theModelDatabase.m_projectInfo.m_strProjectName = typedName;
        CProjectInfoSet info(theModelDatabase.m_pDatabase);
        info.Open();
        if (!info.IsEOF()) {
            info.Edit();
            info.m_Project_Name = typedName;
            info.Update();
        }
        info.Close();
    }
    CString projectName = typedName;
    for (int i = 0; i < projectName.GetLength(); ++i) {
        unsigned char c = (unsigned char)projectName[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            projectName.SetAt(i, '_');
    }

    auto generator = std::make_unique<CCodeGenerator>(projectName, -1);
    CCurrentGenerator current(generator.get());
    generator->m_bProgram = 1;
    // The suggested folder keeps the name as typed (blanks and all).
    generator->m_strProjectFolder = m_strProjectFolder + "\\" + (hasRow ? theModelDatabase.m_projectInfo.m_strProjectName : typedName);
    generator->m_strFramesFolder = ProgramDirectory + "\\Language\\Project Frames\\" + "GeneralApplication\\";
    generator->m_strKindId = "ID_AUTO_PROJECT_PROGRAM";
    int result = 1;
    if (generator->m_bDataError == 0)
        result = generator->Generate();
    theModelService.DeleteZeroSizeFormItems();

    if (ShowDataErrors(*generator) || result == 0)
        return;
    Beep(1000, 1000);
    CString question = CString("Encoding process has been completed，and a complete section of code has been produced! \n") +
                       "You can  find these codes in the following directory:  \n" + generator->m_strProjectFolder + " \n" +
                       "\n\n" + "Software design and automatic coding process has been completed, you want to end!、" +
                       "Selecting 'YES' will end coding;\n" +
                       "Selecting ‘No’will execute you design software under the system conditions permit.\n\n" +
                       "Want 'code generator' to be end ?";
    if (AfxMessageBox(question, MB_YESNO) == IDYES)
        return;
    AfxMessageBox(BuildNotice(), MB_OK);
    CString programPath;
    if (BuildGeneratedProject(generator.get(), programPath) == 0)
        return;
    if (!programPath.IsEmpty()) {
        Beep(1000, 1000);
        AfxMessageBox(BuildNotice() + "Now, you can try to exetute the designed software!", MB_OK);
        WinExec(programPath, SW_SHOWNORMAL);
    }
    Sleep(1000);
}

// The kinds of software other than Window Software come later; their commands write nothing.
void COrvoApp::OnGenerateLaterKind(LPCTSTR kindName)
{
    if (NativeLanguageMode != 0)
        AfxMessageBox(CString("代码生成器的\"") + kindName + "\"这一类软件以后才有，现在还不能生成。", MB_OK);
    else
        AfxMessageBox(CString("The code generator's kind '") + kindName +
                          "' comes later: it cannot be generated yet.",
                      MB_OK);
}

void COrvoApp::OnGenerateClassSet()
{
    OnGenerateLaterKind("Class-Set");
}

void COrvoApp::OnGenerateServerServices()
{
    OnGenerateLaterKind("Server-Services");
}

void COrvoApp::OnGenerateStatementTesting()
{
    OnGenerateLaterKind("Statement-Testing");
}

void COrvoApp::OnGenerateGroupDataTesting()
{
    OnGenerateLaterKind("Group Data Testing");
}

void COrvoApp::OnGenerateGlobalStateTesting()
{
    OnGenerateLaterKind("Global State Testing");
}

void COrvoApp::OnGenerateRemoteControl()
{
    OnGenerateLaterKind("Remote-Control-Executing");
}

int COrvoApp::BuildGeneratedProject(CCodeGenerator* pGenerator, CString& programPath)
{
    // STUB: the build of the generated project (cmake and make over the platform package) is not
    // built yet; no program is made.
    (void)pGenerator;
    programPath.Empty();
    return 0;
}
