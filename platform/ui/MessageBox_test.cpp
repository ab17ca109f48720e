#include "platform/ui/MessageBox.h"

#include "platform/ui/WinApp.h"
#include "testing/MessageBoxScript.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

TEST(MessageBox, DefaultAnswersFollowTheButtonSetAndTheDefaultButton)
{
    struct Case { UINT type; int answer; };
    const Case cases[] = {
        {MB_OK, IDOK},
        {MB_OK | MB_DEFBUTTON2, IDOK},
        {MB_OKCANCEL, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_OKCANCEL | MB_DEFBUTTON3, IDOK}, // no third button: the first is the default
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNO | MB_DEFBUTTON4, IDYES},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, IDNO},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY},
        {MB_RETRYCANCEL, IDRETRY},
        {MB_RETRYCANCEL | MB_DEFBUTTON2, IDCANCEL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMessageBoxService::DefaultAnswer(c.type), c.answer) << std::hex << c.type;
}

TEST(MessageBox, BoxesAreRecordedWithTheApplicationTitleAsCaption)
{
    MessageBoxScript boxes;
    boxes.Answer(IDYES).Answer(IDOK).Answer(IDOK);
    EXPECT_EQ(AfxMessageBox("Save?", MB_YESNO | MB_ICONQUESTION), IDYES);
    CMessageBoxService::Instance().Show("own caption", "Caption", MB_OK);
    {
        CWinApp app("Named Application");
        AfxMessageBox("with an application");
    }
    ASSERT_EQ(boxes.Boxes().size(), 3u);
    const MessageBoxRecord& first = boxes.Boxes()[0];
    EXPECT_EQ(first.text, "Save?");
    EXPECT_EQ(first.caption, "Platform Tests"); // string resource 57344 without an application
    EXPECT_EQ(first.type, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(first.answer, IDYES);
    EXPECT_EQ(boxes.Boxes()[1].caption, "Caption");
    EXPECT_EQ(boxes.Boxes()[2].caption, "Named Application");
}

TEST(MessageBox, QueuedAnswersComeBeforeThePresenterAndNestedBoxesFollowTheirBox)
{
    MessageBoxScript boxes;
    CMessageBoxService& service = CMessageBoxService::Instance();
    service.SetPresenter([](const MessageBoxRecord& box) {
        if (box.text == "outer")
            AfxMessageBox("inner", MB_OKCANCEL);
        return box.text == "outer" ? IDNO : IDCANCEL;
    });
    boxes.Answer(IDYES);
    EXPECT_EQ(AfxMessageBox("queued", MB_YESNO), IDYES);
    EXPECT_EQ(AfxMessageBox("outer", MB_YESNO), IDNO);
    InstallStrictMessageBoxes(); // also takes the presenter away
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"queued", "outer", "inner"}));
    EXPECT_EQ(boxes.Boxes()[1].answer, IDNO);
    EXPECT_EQ(boxes.Boxes()[2].answer, IDCANCEL);
}

TEST(MessageBox, StringPromptsAndMissingStrings)
{
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    AfxMessageBox(100);
    EXPECT_EQ(boxes.LastText(), "Hello");
    boxes.Answer(IDOK);
    EXPECT_NONFATAL_FAILURE(AfxMessageBox(999), "string resource 999, which does not exist");
}

TEST(MessageBox, OutsideTestsAnUnansweredBoxTakesItsDefaultSilently)
{
    MessageBoxScript boxes;
    CMessageBoxService::Instance().SetStrict(false);
    int answer = AfxMessageBox("Go on?", MB_YESNO | MB_DEFBUTTON2);
    InstallStrictMessageBoxes();
    EXPECT_EQ(answer, IDNO);
    EXPECT_EQ(boxes.Boxes().back().answer, IDNO);
}
