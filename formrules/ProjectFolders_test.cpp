#include "formrules/WebFormModel_test.h"

#include "platform/core/Path.h"
#include "platform/ui/FileDialog.h"
#include "testing/DialogScript.h"
#include "testing/Golden.h"

#include <gtest/gtest.h>

namespace {

class ProjectFoldersTest : public WebFormTest
{
public:
    ProjectFoldersTest() { ProgramDirectory = m_program.Path(); }

    BOOL Exists(const CString& path) const { return AfxFileExists(path); }

    TempFolder m_program;
    TempFolder m_output;
    SavedValue<CString> m_savedProgramDirectory{ProgramDirectory};
};

TEST_F(ProjectFoldersTest, CopiesATreeWithoutThumbsAndRenamesOnlyFiles)
{
    m_program.Write("res/GeneralApplication.ico", "icon");
    m_program.Write("res/Thumbs.db", "cache");
    m_program.Write("res/GeneralApplication/GeneralApplication.rc2", "rc");
    m_program.Write("res/deep/er/readme.txt", "text");
    const CString target = m_output.File("copy");
    AfxCreateDirectory(target);

    theModelService.CopyResourceFolder("GeneralApplication", "Shop", m_program.File("res"), target);

    EXPECT_EQ(ReadFileBytes(target + "/Shop.ico"), "icon");
    EXPECT_FALSE(Exists(target + "/Thumbs.db"));
    EXPECT_FALSE(Exists(target + "/GeneralApplication.ico"));
    // Folders keep their names, files within them are renamed.
    EXPECT_EQ(ReadFileBytes(target + "/GeneralApplication/Shop.rc2"), "rc");
    EXPECT_EQ(ReadFileBytes(target + "/deep/er/readme.txt"), "text");
    EXPECT_TRUE(m_boxes.Texts().empty());
}

TEST_F(ProjectFoldersTest, AFailedCopyIsReportedAndLoggedPerFileWhileTheRestGoesOn)
{
    m_program.Write("lib/a.dll", "a");
    m_program.Write("lib/b.dll", "b");
    m_program.Write("lib/c.dll", "c");
    // A folder stands where b.dll should be written.
    m_output.Write("lib/b.dll/inside.txt", "x");

    m_boxes.Answer(IDOK);
    theModelService.CopyResourceFolder("", "", m_program.File("lib"), m_output.File("lib"));

    EXPECT_EQ(ReadFileBytes(m_output.File("lib/a.dll")), "a");
    EXPECT_EQ(ReadFileBytes(m_output.File("lib/c.dll")), "c");
    const CString message = "Wrong ! Failed to copy a resource file '" + m_program.File("lib") + "\\b.dll'\n" +
                            "to the new resource file '" + m_output.File("lib") + "\\b.dll'";
    EXPECT_EQ(m_boxes.Texts(), std::vector<CString>{message});
    CString logged = message;
    logged.Replace("\n", "\r\n");
    EXPECT_EQ(LogCount(logged.GetString()), 1);
}

TEST_F(ProjectFoldersTest, AddressesAreRewrittenIntoTheProjectAndProgramFolders)
{
    const CString project = theApp.m_strProjectFolder;
    struct Case
    {
        const char* address;
        int kind; // 0 web page, 1 input data file, 2 program library
        CString expected;
    };
    const Case cases[] = {
        {"C:/site/pages/order.html", 0, project + "\\WWW\\order.html"},
        {"D:\\site\\list.htm", 0, project + "\\WWW\\list.htm"},
        {"order.html", 0, project + "\\WWW\\order.html"},
        {"C:\\data\\in/prices.csv", 1, project + "\\INPUT DATA FILE\\prices.csv"},
        {"C:\\Orvo\\Library\\Algorithm\\sort", 2, ProgramDirectory + "\\Library\\Algorithm\\sort"},
        {"x/Library/Algorithm/sort", 2, ProgramDirectory + "\\Library/Algorithm/sort"},
        {"Algorithm\\sort", 2, ProgramDirectory + "\\Algorithm\\sort"},
    };
    for (const Case& c : cases) {
        CString address = c.address;
        if (c.kind == 0)
            theModelService.MakeProjectWebPagePath(address);
        else if (c.kind == 1)
            theModelService.EnsureInputDataFolder(address);
        else
            theModelService.MakeProgramLibraryPath(address);
        EXPECT_EQ(address, c.expected) << c.address;
    }
    EXPECT_TRUE(AfxIsDirectory(project + "\\INPUT DATA FILE"));
}

TEST_F(ProjectFoldersTest, PreparingCopiesNestedLibrariesSparesBooksAndSkipsEscapingPaths)
{
    m_program.Write("Library/Software Lib/Zip Tool/zip.exe", "zip");
    m_program.Write("Library/Software Lib/Zip Tool/doc/manual.txt", "manual");
    m_program.Write("secret.key", "key");
    const CString out = m_output.File("Shop");
    AfxCreateDirectory(out);
    WriteFileBytes(out + "/Orvo Generated Project.mark", "");
    WriteFileBytes(out + "/Shop.cpp", "old source");
    WriteFileBytes(out + "/Html_Book/index.html", "book");
    WriteFileBytes(out + "/Html_Book/picture.bmp", "book picture");
    WriteFileBytes(out + "/Debug/Shop.obj", "object");
    AddProcess("Sorting", "Program Coding");

    CString paths[] = {"Library\\\\Software Lib\\Zip Tool", "..\\secret.key", "Library/../../etc",
                       "/etc", "C:\\Windows"};
    theModelService.PrepareProjectFolders(out, 0, paths, 5);

    EXPECT_EQ(ReadFileBytes(out + "/Library/Software Lib/Zip Tool/zip.exe"), "zip");
    EXPECT_EQ(ReadFileBytes(out + "/Library/Software Lib/Zip Tool/doc/manual.txt"), "manual");
    EXPECT_FALSE(Exists(out + "/Shop.cpp"));
    EXPECT_FALSE(Exists(out + "/Debug"));
    EXPECT_EQ(ReadFileBytes(out + "/Html_Book/picture.bmp"), "book picture");
    EXPECT_FALSE(Exists(out + "/secret.key"));
    EXPECT_FALSE(Exists(m_output.File("secret.key")));
    EXPECT_TRUE(Exists(out + "/Orvo Generated Project.mark"));
    EXPECT_TRUE(m_boxes.Texts().empty());
    for (const char* path : {"..\\secret.key", "Library/../../etc", "/etc", "C:\\Windows"})
        EXPECT_EQ(LogCount("A library folder outside the program folder was not copied into the project: '" +
                           std::string(path) + "'"),
                  1)
            << path;
}

// A folder that holds files and no mark may hold the designer's books or the model: nothing is
// asked, every file stays and the folder is not marked, run after run.
TEST_F(ProjectFoldersTest, AnUnmarkedFolderWithFilesKeepsThemAllAndIsAskedNothing)
{
    const CString out = m_output.File("home");
    WriteFileBytes(out + "/notes.doc", "mine");
    WriteFileBytes(out + "/src/main.c", "mine too");
    for (int run = 0; run < 2; ++run) {
        theModelService.PrepareProjectFolders(out, 1, nullptr, 0);
        EXPECT_TRUE(m_boxes.Boxes().empty()) << run;
        EXPECT_EQ(ReadFileBytes(out + "/notes.doc"), "mine") << run;
        EXPECT_EQ(ReadFileBytes(out + "/src/main.c"), "mine too") << run;
        EXPECT_FALSE(Exists(out + "/Orvo Generated Project.mark")) << run;
    }
    // A new folder is made, cleared and marked without a question.
    const CString fresh = m_output.File("fresh");
    theModelService.PrepareProjectFolders(fresh, 1, nullptr, 0);
    EXPECT_TRUE(Exists(fresh + "/Orvo Generated Project.mark"));
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

// A marked output folder may hold the model (the designer put it there): the model, its log, its
// backups, its automatic backups and the working copy stay when it is cleared, run after run.
TEST_F(ProjectFoldersTest, TheOpenModelsFilesStayWhenItsFolderIsCleared)
{
    SavedValue<CString> model(theApp.m_strModelPath);
    SavedValue<CString> copy(theApp.m_strWorkingCopyPath);
    const CString folder = m_output.File("model");
    theApp.m_strModelPath = folder + "/shop.qel";
    theApp.m_strWorkingCopyPath = folder + "/~~shop.mdb";
    const char* kept[] = {"shop.qel", "shop.qel_Log", "shop.qel_KeepLast1", "~shop.qel_AutoSave1", "~~shop.mdb",
                          "~~shop.mdb.lock"};
    for (const char* name : kept)
        WriteFileBytes(folder + "/" + name, "the model's");
    WriteFileBytes(folder + "/old.cpp", "generated");
    WriteFileBytes(folder + "/Orvo Generated Project.mark", "");
    for (int run = 0; run < 2; ++run) {
        theModelService.PrepareProjectFolders(folder, 0, nullptr, 0);
        for (const char* name : kept)
            EXPECT_TRUE(Exists(folder + "/" + name)) << name << " in run " << run;
    }
    EXPECT_FALSE(Exists(folder + "/old.cpp"));
    EXPECT_FALSE(Exists(folder + "/shop.qel_Old"));
}

TEST_F(ProjectFoldersTest, TheLaunchLineNamesTheChosenProgramWithDoubledBackslashes)
{
    TempFolder elsewhere;
    m_program.Write("Library/Software Lib/Tools/run.exe", "");
    elsewhere.Write("copy/LIBRARY/Software Lib/other.exe", "");
    struct Case
    {
        CString typed; // empty: Cancel
        const char* label;
    };
    const Case cases[] = {
        {m_program.File("Library/Software Lib/Tools/run.exe"), "in the program folder"},
        {"C:\\tool.exe", "in a drive's root"},
        {elsewhere.File("copy/LIBRARY/Software Lib/other.exe"), "in another copy's library folder"},
        {"", "cancelled"},
    };
    std::string lines;
    for (const Case& c : cases) {
        DialogScript dialogs;
        dialogs.Add<CFileDialog>([&](CFileDialog& dialog) {
            CString caption;
            dialog.GetWindowText(caption);
            EXPECT_EQ(caption, "Select an executable software name!");
            EXPECT_EQ(dialog.GetInitialFolder(), m_program.File("Library/Software Lib"));
            if (c.typed.IsEmpty()) {
                UserClick(IDCANCEL);
                return;
            }
            UserType(edt1, c.typed);
            UserClick(IDOK);
        });
        lines += std::string(c.label) + ": [" + theModelService.InsertWinExecCommand().GetString() + "]\n";
    }
    EXPECT_GOLDEN(lines, "WinExecLines.txt");
}

} // namespace
