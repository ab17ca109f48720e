#include "testing/MessageBoxScript.h"

#include "testing/OrvoTest.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

TEST(MessageBoxScript, AnswersInOrderAndRecordsTheTexts)
{
    MessageBoxScript boxes;
    boxes.Answer(IDNO).Answer(IDCANCEL);
    EXPECT_EQ(AfxMessageBox("first?", MB_YESNO), IDNO);
    EXPECT_EQ(AfxMessageBox("second?", MB_YESNOCANCEL), IDCANCEL);
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"first?", "second?"}));
    EXPECT_EQ(boxes.LastText(), "second?");
    EXPECT_EQ(boxes.Boxes()[1].answer, IDCANCEL);
}

TEST(MessageBoxScript, UnusedAnswersAndUnansweredBoxesFailTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            MessageBoxScript boxes;
            boxes.Answer(IDYES).Answer(IDNO);
            AfxMessageBox("only one", MB_YESNO);
        },
        "1 queued message box answer(s) were not used");
    EXPECT_NONFATAL_FAILURE(AfxMessageBox("nobody answers"), "unanswered message box: \"nobody answers\"");
    EXPECT_NONFATAL_FAILURE(
        {
            MessageBoxScript boxes;
            boxes.Answer(IDYES);
            AfxMessageBox("OK only");
        },
        "answer 6 is not a button of this message box");
}

class MessageBoxFixture : public OrvoTest
{
};

TEST_F(MessageBoxFixture, StartsWithNoRecordsOrAnswers)
{
    EXPECT_TRUE(m_boxes.Boxes().empty());
    EXPECT_EQ(CMessageBoxService::Instance().PendingAnswers(), 0u);
    m_boxes.Answer(IDOK);
    AfxMessageBox("done");
}
