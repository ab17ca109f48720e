// The generator's one way to the user: the box reporter shows today's boxes (scripted as any box),
// and an installed reporter receives every message, question and error list in their place.

#include "generator/GenerationReport.h"

#include "common/Globals.h"
#include "testing/OrvoTest.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

class RecordingReporter : public CGenerationReporter
{
public:
    int Tell(const CString& text, UINT flags) override
    {
        told.push_back({text, flags});
        return flags == MB_YESNO ? IDNO : IDOK;
    }
    void ShowErrorList(const CString& title, const CString& text) override { lists.push_back({title, text}); }

    std::vector<std::pair<CString, UINT>> told;
    std::vector<std::pair<CString, CString>> lists;
};

class GenerationReportTest : public OrvoTest
{
protected:
    ~GenerationReportTest() override
    {
        InstallGenerationReporter(nullptr);
        GenerationErrorText.Empty();
    }
};

TEST_F(GenerationReportTest, TheBoxReporterShowsTheBoxWithItsFlagsAndAnswer)
{
    m_boxes.Answer(IDYES).Answer(IDOK);
    EXPECT_EQ(TellUser("Do you want go back to fix this problem ?", MB_YESNO), IDYES);
    int bError = 0;
    ReportGenerationError("Error! to open form again !!!", bError);
    EXPECT_EQ(bError, 1);
    ASSERT_EQ(m_boxes.Boxes().size(), 2u);
    EXPECT_EQ(m_boxes.Boxes()[0].type, (UINT)MB_YESNO);
    EXPECT_EQ(m_boxes.Boxes()[1].text, "Error! to open form again !!!");
    EXPECT_EQ(m_boxes.Boxes()[1].type, (UINT)MB_OK);
}

TEST_F(GenerationReportTest, AnInstalledReporterReceivesMessagesQuestionsAndTheErrorList)
{
    RecordingReporter reporter;
    InstallGenerationReporter(&reporter);
    EXPECT_EQ(TellUser("Go back?", MB_YESNO), IDNO);
    ReportGenerationNote("Note! the object programming name");
    ShowGenerationErrorList();                 // nothing while the list is empty
    GenerationErrorText = "Form 12: no table\r\n";
    ShowGenerationErrorList();

    EXPECT_TRUE(m_boxes.Boxes().empty());
    ASSERT_EQ(reporter.told.size(), 2u);
    EXPECT_EQ(reporter.told[0], std::make_pair(CString("Go back?"), (UINT)MB_YESNO));
    EXPECT_EQ(reporter.told[1], std::make_pair(CString("Note! the object programming name"), (UINT)MB_OK));
    ASSERT_EQ(reporter.lists.size(), 1u);
    EXPECT_EQ(reporter.lists[0].first, "Some errors must fixed before compiling:");
    EXPECT_EQ(reporter.lists[0].second, "Form 12: no table\r\n");
}

} // namespace
