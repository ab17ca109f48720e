#include "common/OrvoApp.h"

#include "common/Globals.h"
#include "platform/ui/CmdUI.h"
#include "resource.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelFixture.h"

#include <gtest/gtest.h>

namespace {

class CEnableState : public CCmdUI
{
public:
    void Enable(BOOL bOn) override { m_bEnabled = bOn; }
    BOOL m_bEnabled = -1;
};

BOOL AppEnables(UINT nID)
{
    CEnableState state;
    state.m_nID = nID;
    state.DoUpdate(&theApp, FALSE);
    return state.m_bEnabled;
}

} // namespace

TEST(AppCommands, UpdateRulesByPhaseAndOpenModel)
{
    SavedValue<int> phase(theApp.m_nWorkingPhase);
    struct Case
    {
        UINT id;
        // enabled in: Designing, the technical phase, Organizing with a model; the technical phase without
        BOOL designing, technical, organizing, closed;
    };
    const Case cases[] = {
        {ID_CHECK_DEFINITION_FORMS, 0, 1, 0, 1}, {ID_PROJECT_INFORMATION, 1, 0, 1, 0},
        {ID_USER_DEFINED_CATEGORY, 1, 1, 1, 0},  {ID_CLASS_SOURCE, 0, 1, 0, 1},
        {ID_SYSTEM_SYMBOL_NAMING, 0, 1, 0, 1},   {ID_USER_DATA_TYPE, 0, 1, 0, 1},
        {1972, 0, 1, 1, 0},                      {1974, 0, 1, 1, 0},
        {1975, 0, 1, 1, 0},                      {1976, 0, 1, 1, 0},
        {1970, 1, 1, 1, 0},                      {1971, 0, 0, 0, 0},
        {1977, 0, 0, 0, 0},                      {23204, 0, 0, 0, 0},
        {23239, 0, 0, 0, 0},                     {23158, 1, 1, 1, 1},
    };
    {
        ModelFixture model;
        for (const Case& c : cases) {
            theApp.m_nWorkingPhase = 2;
            EXPECT_EQ(AppEnables(c.id), c.designing) << c.id << " designing";
            theApp.m_nWorkingPhase = 32;
            EXPECT_EQ(AppEnables(c.id), c.technical) << c.id << " technical";
            theApp.m_nWorkingPhase = 16;
            EXPECT_EQ(AppEnables(c.id), c.organizing) << c.id << " organizing";
        }
    }
    theApp.m_nWorkingPhase = 32;
    for (const Case& c : cases)
        EXPECT_EQ(AppEnables(c.id), c.closed) << c.id << " without a model";
}

TEST(AppCommands, TechnicalCommandsWarnOutsideTheirPhaseAndSyntaxCheckingToggles)
{
    SavedValue<int> phase(theApp.m_nWorkingPhase);
    theApp.m_nWorkingPhase = 2;
    MessageBoxScript boxes;
    boxes.Answer(IDOK).Answer(IDOK);
    theApp.OnCmdMsg(ID_SYSTEM_SYMBOL_NAMING, CN_COMMAND, nullptr, nullptr);
    theApp.OnCmdMsg(ID_USER_DATA_TYPE, CN_COMMAND, nullptr, nullptr);
    const CString warning =
        "Warning! It can be done only in 'Technique Spesify' phase, and mostly by the technical leader. ";
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{warning, warning}));

    SavedValue<int> syntax(theApp.m_bSyntaxChecking);
    theApp.m_bSyntaxChecking = 0;
    theApp.OnSyntaxChecking();
    EXPECT_EQ(theApp.m_bSyntaxChecking, 1);
    theApp.OnSyntaxChecking();
    EXPECT_EQ(theApp.m_bSyntaxChecking, 0);
}
