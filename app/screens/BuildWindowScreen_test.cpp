// The "Building The Program" window of File > Code Generator > Window Software on screen
// (offscreen), with nobody at the keyboard: the model is generated, the end question answered No,
// and make (a stand-in that takes two seconds) builds the program; the window must end as soon as
// make has, so that the program starts, without a move of the mouse. Built into the front end's
// test program; the window's picture goes to build/screenshots/build-window.png.

#include "app/BuildProgressDlg.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/OrvoApp.h"
#include "dialogs/NameInputDlg.h"
#include "dialogs/ProgramDirectoryDlg.h"
#include "model/UserCalculationLibrary.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/sys/TickClock.h"
#include "platform/ui/ModalScripts.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/SavedValue.h"
#include "testing/SystemGeneratedProgram.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/TempFolder.h"

#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <thread>

#include <gtest/gtest.h>

namespace {

// The time a stand-in wrote with `date +%s.%N`; 0 when it wrote none (yet).
double WrittenTime(const CString& file)
{
    const std::string text = ReadFileBytes(file);
    return text.empty() ? 0 : std::strtod(text.c_str(), nullptr);
}

} // namespace

TEST(BuildWindowOnScreen, TheWindowEndsWithItsBuildWithoutAnyInput)
{
    // The boxes read below are the English interface's, whatever a test before this one chose.
    SavedValue<int> language(NativeLanguageMode);
    NativeLanguageMode = 0;
    GeneratorFixture model;
    AddFixtureWithoutForms(model);
    model.m_nYesNoAnswer = IDNO; // not the end: the program is built and started
    TempFolder output, tools;
    SavedValue<CString> projectFolder(theApp.m_strProjectFolder);
    theApp.m_strProjectFolder = output.Path();
    // The name typed below becomes the project's name; the tests after this one keep theirs.
    SavedValue<CString> projectName(theModelDatabase.m_projectInfo.m_strProjectName);

    // make sleeps, writes a program that notes when it starts, and notes when make itself ends.
    const CString made = tools.File("make.ended"), started = tools.File("program.started");
    tools.Write("bin/make", std::string("#!/bin/sh\nsleep 2\nprintf '#!/bin/sh\\ndate +%%s.%%N > \"") +
                                started.GetString() + "\"\\n' > Shop\nchmod +x Shop\ndate +%s.%N > \"" +
                                made.GetString() + "\"\n");
    chmod(tools.File("bin/make").GetString(), 0755);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (std::string(tools.File("bin").GetString()) + ":" + path).c_str(), 1);
    ConvertUserCalculationLibrary();

    auto frontEnd = AttachTestFrontEnd(true);
    DialogScript dialogs;
    dialogs.Add<CNameInputDlg>([](CNameInputDlg&) {
        UserType(IDC_NAME_EDIT, "Shop");
        UserClick(IDC_NAME_OK);
    });
    const CString folder = output.Path() + "/Shop";
    dialogs.Add<CProgramDirectoryDlg>([folder](CProgramDirectoryDlg&) {
        UserType(IDC_PROGRAM_DIRECTORY, folder);
        UserClick(IDC_PROGRAM_DIRECTORY_OK);
    });
    // The file run and the build are left to the loop: their windows wait on the real clock.
    AfxUseManualTickClock(false);
    // The build window's picture, taken once it shows (make is still asleep then).
    QImage picture;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        const std::vector<CDialog*>& open = AfxGetModalDialogs();
        if (open.empty() || !dynamic_cast<CBuildProgressDlg*>(open.back()))
            return;
        look.stop();
        frontEnd->Flush();
        if (QWidget* peer = frontEnd->PeerWidget(open.back()->m_hWnd))
            picture = peer->grab().toImage();
    });
    look.start(100);
    // The person's next move, far off: without the build's own wake-up the window would wait
    // for it.
    QTimer nextMove;
    nextMove.setSingleShot(true);
    nextMove.start(60000);

    theApp.OnGenerateWindowSoftware();
    AfxUseManualTickClock(true);
    setenv("PATH", path.c_str(), 1);

    const std::vector<CString> boxes = model.BoxTexts();
    for (int i = 0; i < 50 && WrittenTime(started) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_GT(WrittenTime(made), 0) << model.LogText().GetString();
    ASSERT_GT(WrittenTime(started), 0) << model.LogText().GetString();
    // From make's end to the program's start: the window ended, the release folder was cleared
    // and the last box answered.
    EXPECT_LT(WrittenTime(started) - WrittenTime(made), 3.0);
    ASSERT_FALSE(boxes.empty());
    EXPECT_GE(boxes.back().Find("Now, you can try to exetute the designed software!"), 0) << boxes.back().GetString();

    ASSERT_FALSE(picture.isNull());
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    EXPECT_TRUE(picture.save(QString("%1/build-window.png").arg(ORVO_SCREENSHOT_DIR)));
}
