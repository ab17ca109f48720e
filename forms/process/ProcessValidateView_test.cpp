// The Quality Examiner's process form of the Validating phase: its template and menu, its role
// beside the other roles, the reduce commands and the closing question of each form, and what the
// category rule shows and accepts in this phase.

#include "forms/process/ProcessValidateView.h"
#include "forms/process/ProcessSpecifyView.h"
#include "forms/process/ProcessFormTestSupport_test.h"

#include "dialogs/HelpEditDlg.h"
#include "app/ModelWindows.h"
#include "common/OrvoApp.h"
#include "expression/builder/ProgramBuilderDlg.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WindowStyles.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

// ---- Template 111 and menu 46 ----


// In the order of creation (the tab order), zero-size controls included.
const TemplateRow kTemplate111[] = {
    {482, "button", "Set  It", 416, 366, 54, 18, "push button"},
    {485, "button", "Set  It", 416, 386, 54, 17, "push button"},
    {406, "button", "Add", 416, 483, 54, 16, "push button"},
    {410, "button", "Delete", 416, 502, 54, 16, "push button"},
    {725, "button", "Set  It", 416, 522, 54, 17, "push button"},
    {950, "button", "OK", 416, 650, 54, 27, "push button"},
    {-1, "static", "Name ( English ):", 10, 36, 53, 11, ""},
    {363, "edit", "", 68, 33, 184, 14, "auto h-scroll"},
    {23569, "static", "Name  ( Native ):", 9, 53, 57, 12, ""},
    {23570, "edit", "", 68, 50, 184, 18, "auto h-scroll"},
    {-1, "static", "Description:         (After empty line may type examples)", 0, 0, 0, 0, "ZERO SIZE"},
    {366, "edit", "", 0, 0, 0, 0, "multi-line, Enter makes a new line, auto v-scroll, auto h-scroll, ZERO SIZE"},
    {722, "static", "Actors:", 0, 0, 0, 0, "ZERO SIZE"},
    {388, "list box", "", 0, 0, 0, 0, "notify, v-scroll bar, h-scroll bar, ZERO SIZE"},
    {430, "button", "Add", 0, 0, 0, 0, "push button, ZERO SIZE"},
    {431, "button", "Delete", 0, 0, 0, 0, "push button, ZERO SIZE"},
    {711, "static", "Statements Befor this Process:", 9, 360, 57, 19, ""},
    {425, "edit", "", 68, 366, 342, 16, "multi-line, Enter makes a new line, auto v-scroll, auto h-scroll"},
    {797, "static", "Variables       Send  Value:", 0, 0, 0, 0, "ZERO SIZE"},
    {-1, "static", "Process Category: ", 0, 0, 0, 0, "ZERO SIZE"},
    {426, "combo box", "", 0, 0, 0, 0, "drop-down (editable), sorted, ZERO SIZE"},
    {381, "button", "Add", 0, 0, 0, 0, "push button, ZERO SIZE"},
    {384, "button", "Delete", 0, 0, 0, 0, "push button, ZERO SIZE"},
    {837, "static", "Variables Retrieving  Value:", 0, 0, 0, 0, "ZERO SIZE"},
    {414, "list box", "", 0, 0, 0, 0, "notify, v-scroll bar, h-scroll bar, ZERO SIZE"},
    {392, "button", "Add", 0, 0, 0, 0, "push button, ZERO SIZE"},
    {395, "button", "Delete", 0, 0, 0, 0, "push button, ZERO SIZE"},
    {710, "static", "Statements After This Process:", 9, 385, 57, 18, ""},
    {428, "edit", "", 68, 384, 342, 40, "multi-line, Enter makes a new line, auto v-scroll, auto h-scroll"},
    {677, "static", "Process:            ( Function Call )", 0, 0, 0, 0, "ZERO SIZE"},
    {753, "static", "Include Files:", 0, 0, 0, 0, "ZERO SIZE"},
    {416, "list box", "", 68, 482, 334, 36, "notify, v-scroll bar, h-scroll bar"},
    {23207, "static", "Technical  Description:  (Specification) ", 9, 71, 54, 27, ""},
    {324, "edit", "", 68, 71, 342, 82, "multi-line, Enter makes a new line, auto v-scroll"},
    {709, "static", "Global Satate Checking On Process Model:", 9, 523, 53, 28, ""},
    {327, "edit", "", 67, 520, 334, 74, "multi-line, Enter makes a new line, auto v-scroll, auto h-scroll"},
    {481, "button", "OK", 416, 34, 54, 29, "default push button"},
    {316, "button", "Cancel", 416, 65, 54, 27, "push button"},
    {377, "list box", "", 0, 0, 0, 0, "notify, v-scroll bar, h-scroll bar, HIDDEN, DISABLED, ZERO SIZE"},
    {-1, "static", "################################   (A)     DESIGNING   SECTION   (  designer  uses  only  )   #################################", 0, 0, 0, 0, "ZERO SIZE"},
    {940, "static", "#######################   (C)    PROGRAM   TESTING  SECTION     (  quality  examiner  uses  only  )    ######################", 8, 344, 462, 8, ""},
    {-1, "static", "#########################   (C)   PROGRAM   ASSEMBLE   SECTION   ( assembling  worker  uses  only )   #########################", 0, 0, 0, 0, "ZERO SIZE"},
    {655, "edit", "", 0, 0, 0, 0, "multi-line, Enter makes a new line, ZERO SIZE"},
    {654, "edit", "", 0, 0, 0, 0, "multi-line, Enter makes a new line, auto v-scroll, auto h-scroll, ZERO SIZE"},
    {1062, "static", "Variables  for        Global Satate Checking:", 9, 484, 55, 26, ""},
    {678, "static", "Process Modular: (Program Codes)", 0, 0, 0, 0, "ZERO SIZE"},
    {-1, "static", "It Ocuurs In Workflows:", 0, 0, 0, 0, "ZERO SIZE"},
    {714, "static", "It works under an object (class):", 0, 0, 0, 0, "ZERO SIZE"},
    {656, "list box", "", 0, 0, 0, 0, "notify, h-scroll bar, ZERO SIZE"},
    {631, "button", "Add", 0, 0, 0, 0, "push button, ZERO SIZE"},
    {633, "button", "Delete", 0, 0, 0, 0, "push button, ZERO SIZE"},
    {657, "static", "", 0, 0, 0, 0, "HIDDEN, DISABLED, ZERO SIZE"},
    {644, "button", "Change", 0, 0, 0, 0, "push button, HIDDEN, DISABLED, ZERO SIZE"},
    {668, "edit", "", 0, 0, 0, 0, "multi-line, Enter makes a new line, auto h-scroll, ZERO SIZE"},
    {669, "edit", "", 0, 0, 0, 0, "multi-line, Enter makes a new line, auto h-scroll, ZERO SIZE"},
    {754, "static", "Net Host:", 0, 0, 0, 0, "ZERO SIZE"},
    {791, "button", "Program:", 0, 0, 0, 0, "group box, ZERO SIZE"},
    {675, "static", "End Condition:", 0, 0, 0, 0, "ZERO SIZE"},
    {676, "static", "Links To An Exit State Of The  Current Process:", 0, 0, 0, 0, "ZERO SIZE"},
    {671, "list box", "", 68, 170, 122, 61, "notify, sorted, v-scroll bar, DISABLED"},
    {672, "list box", "", 190, 169, 220, 61, "notify, sorted, v-scroll bar, DISABLED"},
    {673, "static", "Parameters:", 68, 158, 97, 8, ""},
    {674, "static", "Each  Parameter  Has  Refered To  A  Following  Data:", 191, 158, 181, 8, ""},
    {681, "edit", "", 0, 0, 0, 0, "Enter makes a new line, auto h-scroll, HIDDEN, DISABLED, ZERO SIZE"},
    {682, "static", "Completed Date: ", 9, 275, 55, 11, ""},
    {686, "edit", "", 258, 34, 152, 14, "multi-line, Enter makes a new line, auto h-scroll"},
    {936, "static", "=====================    MODEL   CHECKING   SECTION   (  quality  examiner  and  technical  leader  use  only  )   ====================", 12, 438, 458, 8, ""},
    {755, "combo box", "", 0, 0, 0, 0, "drop-down (editable), ZERO SIZE"},
    {-1, "static", "#####################   (B)     TECHNIQUE   SPECIFICATION   SECTION   ( technical  leader  uses only )   ####################", 8, 17, 462, 8, ""},
    {790, "static", "Parameter and its Input Data:", 9, 170, 48, 18, ""},
    {784, "edit", "", 68, 234, 342, 14, "auto h-scroll"},
    {779, "static", "Returned   Type:", 9, 237, 53, 9, ""},
    {789, "list box", "", 0, 0, 0, 0, "notify, v-scroll bar, ZERO SIZE"},
    {848, "button", "        Go To   Modular Library", 0, 0, 0, 0, "push button, multi-line text, ZERO SIZE"},
    {870, "static", "Process Modular Description:", 0, 0, 0, 0, "ZERO SIZE"},
    {872, "button", "Append", 416, 599, 54, 16, "push button"},
    {873, "static", "Need Reset Testing Data:", 259, 252, 45, 17, ""},
    {874, "edit", "", 308, 253, 102, 14, "multi-line, Enter makes a new line, auto h-scroll"},
    {876, "combo box", "", 0, 0, 0, 0, "drop-down (editable), sorted, ZERO SIZE"},
    {877, "static", "Process Is:", 0, 0, 0, 0, "ZERO SIZE"},
    {944, "edit", "", 0, 0, 0, 0, "auto h-scroll, HIDDEN, DISABLED, ZERO SIZE"},
    {945, "static", "Function Value Variable:", 0, 0, 0, 0, "HIDDEN, DISABLED, ZERO SIZE"},
    {952, "button", "Cancel", 416, 678, 54, 27, "push button"},
    {956, "list box", "", 0, 0, 0, 0, "notify, sorted, v-scroll bar, h-scroll bar, ZERO SIZE"},
    {957, "list box", "", 0, 0, 0, 0, "notify, sorted, v-scroll bar, h-scroll bar, ZERO SIZE"},
    {1058, "static", "", 67, 598, 334, 105, "black frame"},
    {-1, "static", "Comment  And Testing Diary:", 9, 598, 49, 20, ""},
    {1063, "button", "Respond", 416, 615, 54, 18, "push button"},
    {-1, "static", "===================================================================================================================", 8, 724, 462, 8, ""},
    {-1, "static", "==================================================================================================================", 9, 729, 457, 8, ""},
    {1072, "button", "Select This Model Checking", 69, 464, 116, 14, "auto check box, text left of box"},
    {1073, "button", "Set", 0, 0, 0, 0, "push button, ZERO SIZE"},
    {1074, "button", "UnSet", 0, 0, 0, 0, "push button, ZERO SIZE"},
    {1075, "button", "Add A New End Case                 =>", 0, 0, 0, 0, "push button, multi-line text, ZERO SIZE"},
    {1076, "button", "Delete An End Case                   =>", 0, 0, 0, 0, "push button, multi-line text, ZERO SIZE"},
    {1077, "button", "Get An Exit State", 0, 0, 0, 0, "push button, ZERO SIZE"},
    {1079, "button", "New Description", 0, 0, 0, 0, "push button, ZERO SIZE"},
    {1082, "button", "It Is A Concurrent Process:", 68, 252, 122, 10, "auto check box"},
    {1084, "button", "Edit", 0, 0, 0, 0, "push button, ZERO SIZE"},
    {23197, "button", "Delete The  Linked Modular", 0, 0, 0, 0, "push button, multi-line text, ZERO SIZE"},
    {23588, "combo box", "", 90, 273, 30, 219, "drop-down (editable), sorted"},
    {23586, "combo box", "", 153, 274, 30, 220, "drop-down (editable), sorted"},
    {23587, "combo box", "", 211, 274, 37, 222, "drop-down (editable), sorted"},
    {23589, "static", "Day:", 69, 275, 18, 10, ""},
    {23590, "static", "Month:", 125, 275, 24, 10, "right-aligned"},
    {23591, "static", "Year:", 186, 275, 18, 10, "right-aligned"},
    {23620, "edit", "", 0, 0, 0, 0, "auto h-scroll, right-aligned, ZERO SIZE"},
    {23621, "static", "Need days to complete process:", 0, 0, 0, 0, "ZERO SIZE"},
    {23622, "static", "Total Planned Days:", 0, 0, 0, 0, "ZERO SIZE"},
    {23623, "edit", "", 0, 0, 0, 0, "auto h-scroll, right-aligned, ZERO SIZE"},
    {23624, "static", "Day Staff Amount:", 0, 0, 0, 0, "ZERO SIZE"},
    {23625, "edit", "", 0, 0, 0, 0, "auto h-scroll, DISABLED, ZERO SIZE"},
    {23626, "combo box", "", 0, 0, 0, 0, "drop-down (editable), sorted, HIDDEN, DISABLED, ZERO SIZE"},
    {23627, "edit", "", 0, 0, 0, 0, "auto h-scroll, right-aligned, ZERO SIZE"},
    {23628, "static", "Staff&Facility:", 0, 0, 0, 0, "ZERO SIZE"},
    {23629, "static", "Buget: $", 0, 0, 0, 0, "ZERO SIZE"},
};


TEST(ProcessValidateTemplateTest, Template111HoldsItsHundredSixteenControlsInTheOrderOfCreation)
{
    ASSERT_EQ(std::size(kTemplate111), 116u);
    for (UINT templateId : {111u, 10111u}) {
        const ResDialogTemplate* pTemplate = AfxGetResourceTable().FindDialog(templateId);
        ASSERT_NE(pTemplate, nullptr) << templateId;
        EXPECT_EQ(pTemplate->caption, "Process Validation Form");
        EXPECT_EQ(pTemplate->fontFace, "MS Sans Serif");
        EXPECT_EQ(pTemplate->fontSize, 9);
        EXPECT_EQ(pTemplate->cx, 485);
        EXPECT_EQ(pTemplate->cy, 740);
        for (DWORD style : {(DWORD)WS_CHILD, (DWORD)WS_CAPTION, (DWORD)WS_SYSMENU, (DWORD)WS_VSCROLL, (DWORD)WS_HSCROLL})
            EXPECT_NE(pTemplate->style & style, 0u) << templateId;
        ASSERT_EQ(pTemplate->controls.size(), 116u);
        for (size_t i = 0; i < std::size(kTemplate111); ++i) {
            const TemplateRow& row = kTemplate111[i];
            const ResDialogControl& c = pTemplate->controls[i];
            const std::string where = std::to_string(templateId) + " #" + std::to_string(i) + " " + std::to_string(row.id);
            ExpectControlMatchesRow(c, row, where);
        }
    }
    // The technical leader's form (109) has one control more: its hidden programming-name label.
    const ResDialogTemplate* p109 = AfxGetResourceTable().FindDialog(109);
    ASSERT_NE(p109, nullptr);
    EXPECT_EQ(p109->controls.size(), std::size(kTemplate111) + 1);
}

TEST(ProcessValidateTemplateTest, Menu46ReducesTheValidationFormAndEachRoleNamesItsOwnParts)
{
    const ResMenu* pMenu = AfxGetResourceTable().FindMenu(46);
    ASSERT_NE(pMenu, nullptr);
    std::vector<UINT> window;
    for (const ResMenuItem& popup : pMenu->items)
        if (popup.text == "Window")
            for (const ResMenuItem& item : popup.items)
                window.push_back(item.id);
    ASSERT_EQ(window.size(), 2u);
    EXPECT_EQ(window[1], 23640u);

    ResetDialogIdTable();
    struct RoleCase
    {
        const CProcessFormRole& role;
        int phase;
        int templateId;
        UINT menu, reduce;
        BOOL nativeClose;
    };
    const RoleCase cases[] = {{ProcessDesignRole(), 2, 114, 32, 23637, TRUE},
                              {ProcessDevelopRole(), 4, 110, 42, 23638, TRUE},
                              {ProcessSpecifyRole(), 32, 109, 52, 23639, FALSE},
                              {ProcessValidateRole(), 8, 111, 46, 23640, TRUE}};
    for (const RoleCase& c : cases) {
        EXPECT_EQ(c.role.nWorkingPhase, c.phase);
        EXPECT_EQ(DialogIdTable[c.role.nDialogIdEntry], c.templateId) << c.phase;
        EXPECT_EQ(DefinitionFormMenu(c.phase, 0, true), c.role.nMenu) << c.phase;
        EXPECT_EQ(DefinitionFormMenu(c.phase, 1, true), c.role.nNativeMenu) << c.phase;
        EXPECT_EQ(c.role.nMenu, c.menu);
        EXPECT_EQ(c.role.nReduceCommand, c.reduce);
        EXPECT_EQ(c.role.bNativeClosePrompt, c.nativeClose);
    }
    // Everything but the identity and the closing question is the Technical Leader's.
    const CProcessFormRole& v = ProcessValidateRole();
    const CProcessFormRole& s = ProcessSpecifyRole();
    EXPECT_EQ(v.bModularStartHint, s.bModularStartHint);
    EXPECT_EQ(v.bListsWorkflowOwnersClass, s.bListsWorkflowOwnersClass);
    EXPECT_STREQ(v.szRejectedCommandName, s.szRejectedCommandName);
    EXPECT_EQ(v.bClearsAllStepsWithoutOwnData, s.bClearsAllStepsWithoutOwnData);
    EXPECT_STREQ(v.szOtherStepsCaution, s.szOtherStepsCaution);
    EXPECT_EQ(v.bNativeOtherStepsCaution, s.bNativeOtherStepsCaution);
    EXPECT_EQ(v.bModularLibraryNeedsEmptyCodes, s.bModularLibraryNeedsEmptyCodes);
    EXPECT_EQ(v.bNativePhaseRefusals, s.bNativePhaseRefusals);
    EXPECT_EQ(v.bClassChoiceKeepsEnglishName, s.bClassChoiceKeepsEnglishName);
    EXPECT_EQ(v.bActorChoiceIsNativeName, s.bActorChoiceIsNativeName);
    EXPECT_EQ(v.bModularDialogGetsDescription, s.bModularDialogGetsDescription);
    EXPECT_EQ(v.bBareFunctionKeptWithoutProgrammingName, s.bBareFunctionKeptWithoutProgrammingName);
    EXPECT_EQ(v.bNewDescriptionWarnsLinkedModular, s.bNewDescriptionWarnsLinkedModular);
    EXPECT_EQ(v.bNewDescriptionSplitsQuotes, s.bNewDescriptionSplitsQuotes);
    EXPECT_EQ(v.bDeleteLinkedChecksFormItems, s.bDeleteLinkedChecksFormItems);
    EXPECT_EQ(v.bModularUsesStepVariables, s.bModularUsesStepVariables);
    EXPECT_EQ(v.bNativeStepDataQuestion, s.bNativeStepDataQuestion);
    EXPECT_EQ(v.bUnendedLastParameterTaken, s.bUnendedLastParameterTaken);
    EXPECT_EQ(v.bEnglishCategoryTakenIn, s.bEnglishCategoryTakenIn);
}

// ---- The form in the main frame ----

class ProcessValidateTest : public ProcessFormTest
{
protected:
    CProcessDesignView* OpenIn(int phase, long id, long tag = -1)
    {
        if (Form())
            Close();
        return Open(id, tag, phase);
    }
    CProcessValidateView* Validate(long id, long tag = -1)
    {
        return dynamic_cast<CProcessValidateView*>(OpenIn(8, id, tag));
    }
    void Close()
    {
        if (auto* pForm = Form())
            if (pForm->m_pProcess)
                pForm->m_pProcess->m_bModified = FALSE;
        frame->CloseAllChildren();
    }
    void Notify(int nID, int code) { Form()->SendMessage(WM_COMMAND, MAKEWPARAM(nID, code), (LPARAM)Control(nID)->m_hWnd); }
    void Put(int nID, LPCTSTR text)
    {
        Control(nID)->SetWindowText(text);
        if (Control(nID)->GetStyle() & ES_MULTILINE)
            Notify(nID, EN_CHANGE);
    }
    static bool Shown(int nID) { return (Control(nID)->GetStyle() & WS_VISIBLE) != 0; }
    static bool Enabled(int nID) { return Control(nID)->IsWindowEnabled() != FALSE; }
};

TEST_F(ProcessValidateTest, TheValidatingPhaseOpensTheValidatingRoleOnTemplate111)
{
    SavedValue<int> language(NativeLanguageMode);
    for (int native : {0, 1}) {
        NativeLanguageMode = native;
        CProcessValidateView* pForm = Validate(shop.packGoods);
        ASSERT_NE(pForm, nullptr);
        EXPECT_EQ(&pForm->Role(), &ProcessValidateRole());
        EXPECT_EQ(pForm->GetRuntimeClass()->m_lpszClassName, CString("CProcessValidateView"));
        EXPECT_EQ(DialogIdTable[15], native ? 10204 : 204);
        // The program testing banner reads (C) here; the zero-size controls are there, unseen.
        for (const TemplateRow& row : kTemplate111) {
            if (row.id == 940) {
                EXPECT_EQ(Text(940), row.caption);
            }
            if (row.id < 0 || row.cx != 0)
                continue;
            CRect box;
            Control(row.id)->GetWindowRect(&box);
            EXPECT_TRUE(box.IsRectEmpty()) << row.id;
        }
        // The data of the hidden description is loaded all the same.
        EXPECT_EQ(Text(366), pForm->m_pProcess->m_strDescription);
        EXPECT_EQ(Text(363), pForm->m_pProcess->m_strName);
    }
}

TEST_F(ProcessValidateTest, EachReduceCommandReachesOnlyItsOwnFormAndEachFormAsksItsOwnClosingQuestion)
{
    struct ReduceCase
    {
        int phase;
        UINT own, other;
    };
    for (const ReduceCase& c : {ReduceCase{8, 23640, 23639}, ReduceCase{32, 23639, 23640}}) {
        ASSERT_NE(OpenIn(c.phase, shop.packGoods), nullptr);
        CMDIChildWnd* pChild = frame->MDIGetActive();
        ASSERT_NE(pChild, nullptr);
        pChild->SetWindowPos(nullptr, 30, 50, 500, 400, SWP_NOZORDER);
        for (UINT nID : {23637u, 23638u, c.other})
            UserCommand(nID);
        CRect rect;
        pChild->GetWindowRect(&rect);
        EXPECT_EQ(rect.Height(), 400) << c.phase;
        UserCommand(c.own);
        pChild->GetWindowRect(&rect);
        pChild->GetParent()->ScreenToClient(&rect);
        EXPECT_EQ(rect.Height(), 300) << c.phase;
        EXPECT_EQ(rect.top, 0) << c.phase;
        EXPECT_EQ(rect.left, 30) << c.phase;
        EXPECT_EQ(rect.Width(), 500) << c.phase;
    }

    SavedValue<int> language(NativeLanguageMode);
    CString english, native;
    english.LoadString(1642);
    native.LoadString(11642);
    struct CloseCase
    {
        int phase, language;
        CString question;
    };
    for (const CloseCase& c : {CloseCase{8, 1, native}, CloseCase{8, 0, english}, CloseCase{32, 1, english}}) {
        NativeLanguageMode = c.language;
        CProcessDesignView* pForm = OpenIn(c.phase, shop.packGoods);
        ASSERT_NE(pForm, nullptr);
        pForm->m_pProcess->m_bModified = TRUE;
        MessageBoxScript boxes;
        boxes.Answer(IDNO);
        frame->CloseAllChildren();
        EXPECT_EQ(boxes.Texts(), (std::vector<CString>{c.question})) << c.phase << " " << c.language;
        EXPECT_EQ(Form(), nullptr);
    }
}

TEST_F(ProcessValidateTest, InThisPhaseTheProgramSectionFollowsTheCategoryAsInTheTechnicalLeadersForm)
{
    const long coding = model->AddProcess("Code It", -1, "Program Coding");
    const long command = model->AddProcess("Run It;", -1, "Program Command");
    const long window = model->AddProcess("Show It", -1, "Program Form");
    const long webWaiting = model->AddProcess("Wait It", -1, "Program Web Page Waiting");
    const long modular = model->AddProcess("Lib It", -1, "Library Modular");
    const long other = model->AddProcess("Do It", -1, "Process");
    for (long id : {coding, command, window, webWaiting, modular, other}) {
        AddStep(id, shop.shop, 600 + id);
        for (int link = 0; link < 2; ++link)
            model->AddRow<CWorkflowLinkSet>([&](CWorkflowLinkSet& r) { r.m_PreviousProcessTag = 600 + id; });
    }
    model->AddRow<CSystemDefinedNameSet>([](CSystemDefinedNameSet& r) {
        r.m_List_Name = "Concurrent";
        r.m_Item_Name = "yes";
    });
    // The program section: positions 1-19, 24-28, 31 and 32 of the layout masks.
    const int kProgramSection[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                   13, 14, 15, 16, 17, 18, 23, 24, 25, 26, 27, 30, 31};
    struct OutcomeCase
    {
        long id;
        bool library, concurrent, specifiedEndCases;
    };
    const OutcomeCase cases[] = {{coding, false, true, true},  {command, false, true, false},
                                 {window, false, false, false}, {modular, true, true, true},
                                 {other, false, true, true},    {webWaiting, false, true, true}};
    for (const OutcomeCase& c : cases) {
        CString label;
        label.Format("%ld", c.id);
        // The program section as the Technical Leader's form shows it for the same step.
        CProcessDesignView* pSpecify = OpenIn(32, c.id, 600 + c.id);
        ASSERT_NE(pSpecify, nullptr);
        std::vector<bool> specified;
        for (int i : kProgramSection)
            specified.push_back(Shown(pSpecify->m_nLayoutControlIds[i]));
        // End cases only there (two outgoing links), never on this form.
        EXPECT_EQ(Shown(1075), c.specifiedEndCases) << label;

        CProcessValidateView* pForm = Validate(c.id, 600 + c.id);
        ASSERT_NE(pForm, nullptr);
        for (size_t k = 0; k < std::size(kProgramSection); ++k) {
            const int nID = pForm->m_nLayoutControlIds[kProgramSection[k]];
            EXPECT_EQ(Shown(nID), specified[k]) << label << " " << nID;
        }
        EXPECT_EQ(Shown(848), c.library) << label;
        EXPECT_EQ(Shown(1082), c.concurrent) << label;
        EXPECT_FALSE(Enabled(1082)) << label;
        // The same in this phase for every category.
        EXPECT_FALSE(Enabled(426)) << label;
        EXPECT_FALSE(Enabled(681)) << label;
        for (int id : {392, 395, 381, 384, 631, 633, 430, 431, 1073, 1074, 1075, 1076, 1077, 956, 957, 675, 676})
            EXPECT_FALSE(Shown(id)) << label << " " << id;
        for (int id : {482, 485, 406, 410, 725})
            EXPECT_TRUE(Shown(id)) << label << " " << id;
    }
    ASSERT_NE(Validate(webWaiting, 600 + webWaiting), nullptr);
    EXPECT_EQ(Text(1082), "One Form Waiting Is Enough, No Repeat:");
}

TEST_F(ProcessValidateTest, InThisPhaseTheHandlersRefusePutBackOrAcceptAsTheTableSays)
{
    CProcessValidateView* pForm = Validate(shop.packGoods);
    ASSERT_NE(pForm, nullptr);
    CString technical, design;
    technical.LoadString(1688);
    design.LoadString(1678);
    struct GateCase
    {
        int nID;
        const char* typed; // nullptr: a click or a choice
        const CString* refusal; // nullptr: put back silently
    };
    const GateCase refused[] = {
        {426, nullptr, &technical},       {686, "Other_Name", &technical}, {876, nullptr, &technical},
        {1084, nullptr, &technical},      {363, "Other Name", &design},    {23570, "Anderer Name", &design},
        {1082, nullptr, &design},         {381, nullptr, &technical},      {384, nullptr, &technical},
        {392, nullptr, &technical},       {395, nullptr, &technical},      {1063, nullptr, &technical},
        {1079, nullptr, &design},         {681, "12/31/1999", nullptr},    {23620, "77", nullptr},
        {23623, "77", nullptr},           {23625, "77", nullptr},
    };
    for (const GateCase& c : refused) {
        const CString before = Text(c.nID);
        MessageBoxScript boxes;
        if (c.refusal)
            boxes.Answer(IDOK);
        if (c.typed) {
            Put(c.nID, c.typed);
            EXPECT_EQ(Text(c.nID), before) << c.nID;
        } else if (c.nID == 426 || c.nID == 876) {
            auto* pCombo = static_cast<CComboBox*>(Control(c.nID));
            if (pCombo->GetCount() == 0)
                pCombo->AddString("Program Coding");
            pCombo->SetCurSel(pCombo->GetCount() - 1);
            Notify(c.nID, CBN_SELCHANGE);
        } else {
            Notify(c.nID, BN_CLICKED);
        }
        EXPECT_EQ(boxes.Texts(), c.refusal ? std::vector<CString>{*c.refusal} : std::vector<CString>{}) << c.nID;
    }
    EXPECT_EQ(pForm->m_strCategory, "Process");
    EXPECT_EQ(pForm->m_strName, ProcessColumn(shop.packGoods, "Name"));

    // Accepted here: the model checking, the reset testing data and the day and month.
    {
        MessageBoxScript boxes;
        static_cast<CButton*>(Control(1072))->SetCheck(BST_CHECKED);
        Notify(1072, BN_CLICKED);
        Put(874, "truncate table orders");
        auto* pDay = static_cast<CComboBox*>(Control(23588));
        pDay->SetCurSel(pDay->FindStringExact(-1, "09"));
        Notify(23588, CBN_SELCHANGE);
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_TRUE(pForm->m_bSelectModelChecking);
        EXPECT_EQ(pForm->m_strResetTestingData, "truncate table orders");
        EXPECT_EQ(pForm->m_strDay, "09");
    }
    // The year asks, and Yes writes the date at once; No keeps the row as it was.
    for (int answer : {IDNO, IDYES}) {
        const CString stored = ProcessColumn(shop.packGoods, "Planning_Date");
        MessageBoxScript boxes;
        boxes.Answer(answer);
        auto* pYear = static_cast<CComboBox*>(Control(23587));
        pYear->SetCurSel(pYear->FindStringExact(-1, "2031"));
        Notify(23587, CBN_SELCHANGE);
        EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"Are sure to change your completed date setting ?"}));
        if (answer == IDNO)
            EXPECT_EQ(ProcessColumn(shop.packGoods, "Planning_Date"), stored);
        else
            EXPECT_EQ(ProcessColumn(shop.packGoods, "Planning_Date"), pForm->m_strMonth + "/09/2031");
    }
}

TEST_F(ProcessValidateTest, ARefusedOrCancelledClassChoiceKeepsTheClassRowInEveryRole)
{
    const long order = model->AddObject("Order", "Folder");
    const long invoice = model->AddObject("Invoice", "Folder");
    const long amount = model->AddObject("Amount", "Integer");
    model->AddRow<CUserDataTypeDefinitionSet>([](CUserDataTypeDefinitionSet& s) {
        s.m_Data_Type = "Integer";
        s.m_Class_Name = "CInteger";
    });
    const long process = model->AddProcess("Bill It");
    model->AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
        s.m_Process_ID = process;
        s.m_Matter_ID = order;
    });
    model->OpenDirectories();
    CString all, kept;
    all.Format("Process_ID = %ld", process);
    kept.Format("Process_ID = %ld AND Matter_ID = %ld", process, order);
    CString missing;
    missing.Format("Wrong! The object (ID= %ld) is not in the model any more.\nNothing has been changed.", 99999L);

    // How each choice goes: the chooser's answer and the boxes it meets.
    struct ChoiceCase
    {
        const char* what;
        long chosen; // 0: the chooser is cancelled
        const char* name;
        std::vector<int> answers;
        size_t boxes;
    };
    const ChoiceCase refused[] = {
        {"cancelled", 0, "", {}, 0},
        {"removal answered No", invoice, "Invoice", {IDNO}, 1},
        {"folder question answered No", amount, "Amount", {IDNO}, 1},
        {"object gone", 99999, "Ghost", {IDOK}, 1},
        {"name already the class's", order, "Order", {IDOK}, 1},
    };
    // The designer's, the technical leader's, the quality examiner's and the general form (Change
    // tests no phase).
    for (int phase : {2, 32, 8, 1}) {
        for (const ChoiceCase& c : refused) {
            const std::string label = std::to_string(phase) + " " + c.what;
            ASSERT_NE(OpenIn(phase, process), nullptr) << label;
            ASSERT_EQ(Count(656), 1) << label;
            DialogScript dialogs;
            if (c.chosen)
                Choose(dialogs, c.name, c.chosen);
            else
                dialogs.Add<CNewMultiExistedDlg>([](CNewMultiExistedDlg& dlg) { dlg.EndDialog(IDCANCEL); });
            MessageBoxScript boxes;
            for (int answer : c.answers)
                boxes.Answer(answer);
            Notify(644, BN_CLICKED);
            EXPECT_EQ(boxes.Texts().size(), c.boxes) << label;
            if (c.chosen == 99999) {
                EXPECT_EQ(boxes.LastText(), missing) << label;
            }
            EXPECT_EQ(model->CountRows("PROCESS_MATTER", all), 1) << label;
            EXPECT_EQ(model->CountRows("PROCESS_MATTER", kept), 1) << label;
            EXPECT_EQ(Count(656), 1) << label;
        }
        EXPECT_EQ(model->CountRows("Matter", "Name = 'Amount' AND Data_Type = 'Integer'"), 1);

        // Confirmed, the chosen class replaces the old one: one row, one line.
        ASSERT_NE(OpenIn(phase, process), nullptr);
        {
            DialogScript dialogs;
            Choose(dialogs, "Invoice", invoice);
            MessageBoxScript boxes;
            boxes.Answer(IDYES);
            Notify(644, BN_CLICKED);
        }
        CString replaced;
        replaced.Format("Process_ID = %ld AND Matter_ID = %ld", process, invoice);
        EXPECT_EQ(model->CountRows("PROCESS_MATTER", all), 1) << phase;
        EXPECT_EQ(model->CountRows("PROCESS_MATTER", replaced), 1) << phase;
        ASSERT_EQ(Count(656), 1);
        EXPECT_EQ(Row(656, 0).Find("Invoice :"), 0) << phase;
        // Back to the first class for the next role.
        Close();
        ExecuteModelSql("UPDATE PROCESS_MATTER SET Matter_ID = " + CString(std::to_string(order).c_str()) + " WHERE " + all);
    }
    // Add is the designer's and the technical leader's: refused here with 1678, nothing chosen.
    ASSERT_NE(Validate(process), nullptr);
    CString design;
    design.LoadString(1678);
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    Notify(631, BN_CLICKED);
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{design}));
}

TEST_F(ProcessValidateTest, AsAPersonTheQualityExaminerSetsTheTestingAndFindsItStoredOnReopening)
{
    SavedValue<CString> globalWord(GlobalObjectStorageType);
    GlobalObjectStorageType = "global";
    const long config = model->AddObject("Config", "Settings");
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Matter_ID = %ld", config);
        set.Open();
        set.Edit();
        set.m_Object_Storage = "global";
        set.Update();
        set.Close();
    }
    model->OpenDirectories();
    AddStep(shop.packGoods, shop.delivery, 960);
    CProcessValidateView* pForm = Validate(shop.packGoods, 960);
    ASSERT_NE(pForm, nullptr);

    // The statements before and after, each through the program builder.
    for (const auto& [button, program] : {std::pair{482, "open_log();"}, std::pair{485, "close_log();"}}) {
        DialogScript dialogs;
        dialogs.Add<CProgramBuilderDlg>([program = program](CProgramBuilderDlg& dlg) {
            dlg.m_strProgram = program;
            dlg.EndDialog(IDOK);
        });
        EXPECT_TRUE(UserClick(button));
    }
    EXPECT_EQ(Text(425), "open_log();");
    EXPECT_EQ(Text(428), "close_log();");
    // This step starts the model checking.
    EXPECT_TRUE(UserClick(1072));
    // A global object to watch passes the access check without being offered a change.
    {
        DialogScript dialogs;
        dialogs.Add<CNewMultiExistedDlg>([config](CNewMultiExistedDlg& dlg) {
            dlg.m_nChoice = 1;
            dlg.m_nResultID = config;
            dlg.m_strResultName = "Config";
            dlg.EndDialog(IDOK);
        });
        MessageBoxScript boxes;
        EXPECT_TRUE(UserClick(406));
        EXPECT_TRUE(boxes.Texts().empty());
    }
    ASSERT_EQ(Count(416), 1);
    const CString watched = Row(416, 0);
    EXPECT_NE(watched.Find("Config:"), -1) << watched.GetString();
    // A diary line.
    {
        DialogScript dialogs;
        dialogs.Add<CHelpEditDlg>([](CHelpEditDlg& dlg) {
            dlg.m_strText = "Tested with an empty order.";
            dlg.EndDialog(IDOK);
        });
        EXPECT_TRUE(UserClick(872));
    }
    EXPECT_EQ(pForm->m_strComments.Find("Tested with an empty order."), 0);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        EXPECT_TRUE(UserClick(481));
    }
    EXPECT_EQ(Form(), nullptr);

    // The project names this step for the model checking; the step row holds the texts.
    {
        CProjectInfoSet info(theModelDatabase.m_pDatabase);
        info.Open();
        ASSERT_FALSE(info.IsEOF());
        EXPECT_EQ(info.m_Proc_Tag_To_Start_GSTest, 960);
        info.Close();
    }
    CWorkflowSubProcessSet step(theModelDatabase.m_pDatabase);
    step.m_strFilter = "Tag = 960";
    step.Open();
    ASSERT_FALSE(step.IsEOF());
    EXPECT_EQ(step.m_Entrance_Condition, "open_log();");
    EXPECT_EQ(step.m_Exit_Condition, "close_log();");
    EXPECT_EQ(step.m_Function_Monitoring_Variables, watched);
    step.Close();

    // Reopened, the form shows them.
    pForm = Validate(shop.packGoods, 960);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(Text(425), "open_log();");
    EXPECT_EQ(Text(428), "close_log();");
    EXPECT_TRUE(pForm->m_bSelectModelChecking);
    ASSERT_EQ(Count(416), 1);
    EXPECT_EQ(Row(416, 0), watched);
    EXPECT_EQ(pForm->m_strComments.Find("Tested with an empty order."), 0);
}

TEST_F(ProcessValidateTest, TheDiaryTakesSignedLinesInBothFormsAndRespondsOnlyOnTheTechnicalLeaders)
{
    SavedValue<CString> member(theApp.m_strMemberName);
    const CString today = CTime::GetCurrentTime().Format("%A, %B %d, %Y");
    struct DiaryCase
    {
        int phase;
        const char* member;
        CString signature;
        CString responded; // empty: Respond refused with 1688
    };
    CString technical;
    technical.LoadString(1688);
    const DiaryCase cases[] = {
        {8, "", "____ no name, " + today, ""},
        {8, "Ann", "____ Ann, " + today, ""},
        {32, "Bo", "____ Bo, " + today, "        ____ retest it ____ responded by Bo, " + today + "."},
    };
    for (const DiaryCase& c : cases) {
        theApp.m_strMemberName = c.member;
        CProcessDesignView* pForm = OpenIn(c.phase, shop.packGoods);
        ASSERT_NE(pForm, nullptr);
        {
            DialogScript dialogs;
            dialogs.Add<CHelpEditDlg>([](CHelpEditDlg& dlg) {
                dlg.m_strText = "scale checked";
                dlg.EndDialog(IDOK);
            });
            Notify(872, BN_CLICKED);
        }
        EXPECT_EQ(pForm->m_strComments, "scale checked\r\n" + c.signature) << c.phase << " " << c.member;
        // Respond on a request line; another line stays as it is.
        for (const char* line : {"        ____ retest it", "retest it"}) {
            pForm->m_strComments = line;
            pForm->m_pCommentEditor->SetText(pForm->m_strComments);
            pForm->m_pCommentEditor->SetSel(0, 0, 0, 0);
            MessageBoxScript boxes;
            if (c.responded.IsEmpty())
                boxes.Answer(IDOK);
            Notify(1063, BN_CLICKED);
            if (c.responded.IsEmpty()) {
                EXPECT_EQ(boxes.Texts(), (std::vector<CString>{technical})) << c.phase;
                EXPECT_EQ(pForm->m_strComments, line) << c.phase;
            } else {
                EXPECT_EQ(pForm->m_strComments, CString(line)[0] == ' ' ? c.responded : CString(line)) << c.phase;
            }
        }
    }
}

TEST_F(ProcessValidateTest, AWatchedObjectTheProcessCannotCallIsRefusedWithoutAnOfferToChangeIt)
{
    SavedValue<CString> globalWord(GlobalObjectStorageType);
    GlobalObjectStorageType = "global";
    const long config = model->AddObject("Config", "Settings");
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Matter_ID = %ld", config);
        set.Open();
        set.Edit();
        set.m_Object_Storage = "local";
        set.Update();
        set.Close();
    }
    model->OpenDirectories();
    AddStep(shop.packGoods, shop.delivery, 970);
    CProcessValidateView* pForm = Validate(shop.packGoods, 970);
    ASSERT_NE(pForm, nullptr);
    const int rows = Count(416);
    DialogScript dialogs;
    dialogs.Add<CNewMultiExistedDlg>([config](CNewMultiExistedDlg& dlg) {
        dlg.m_nChoice = 1;
        dlg.m_nResultID = config;
        dlg.m_strResultName = "Config";
        dlg.EndDialog(IDOK);
    });
    // No Yes/No question: the technical leader is told, and the object cannot be called.
    MessageBoxScript boxes;
    boxes.Answer(IDOK).Answer(IDOK);
    Notify(406, BN_CLICKED);
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_NE(boxes.Texts()[1].Find("( id = " + CString(std::to_string(config).c_str()) + " )"), -1)
        << boxes.Texts()[1].GetString();
    EXPECT_EQ(Count(416), rows);
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter.Format("Matter_ID = %ld", config);
    set.Open();
    EXPECT_EQ(set.m_Object_Storage, "local");
    set.Close();
}

TEST_F(ProcessValidateTest, TheDeleteLinkedModularRuleOnFocusAndDropDownIsTheSameInEveryRole)
{
    // Pack Goods in Delivery's workflow: a step of another class when Delivery works under
    // another object than Pack Goods.
    AddStep(shop.packGoods, shop.delivery, 980);
    struct RuleCase
    {
        const char* category;
        long deliveryClass;
        bool otherClass;
        // After the focus in 654: shown, enabled. After opening the list of 755: shown.
        bool focusShown, focusEnabled, dropShown;
    };
    const RuleCase cases[] = {
        {"Library Modular", 0, false, true, true, true},   {"Modular Coding", 0, false, true, true, true},
        {"Process", 0, false, false, false, false},         {"Library Modular", 1, true, false, false, false},
        {"Process", 1, true, false, false, false},
    };
    for (int phase : {2, 4, 32, 8}) {
        for (const RuleCase& c : cases) {
            ExecuteModelSql("DELETE FROM PROCESS_MATTER");
            AddProcessObjectRow(shop.packGoods, shop.table);
            AddProcessObjectRow(shop.delivery, c.deliveryClass ? shop.orderForm : shop.table);
            ExecuteModelSql("UPDATE PROCESS SET Process_Category = '" + CString(c.category) +
                            "' WHERE Process_ID = " + CString(std::to_string(shop.packGoods).c_str()));
            CProcessDesignView* pForm = nullptr;
            {
                // The designer's form starts a modular process with its hint.
                MessageBoxScript hint;
                if (phase == 2 && CString(c.category) != "Process")
                    hint.Answer(IDOK);
                pForm = OpenIn(phase, shop.packGoods, 980);
            }
            ASSERT_NE(pForm, nullptr);
            const std::string label = std::to_string(phase) + " " + c.category + (c.otherClass ? " other" : "");
            ASSERT_EQ(pForm->m_pProcess->IsStepOfOtherClass(shop.packGoods, 980) != FALSE, c.otherClass) << label;
            // The button as the layout left it: a step of another class keeps that state.
            CWnd* pButton = Control(23197);
            pButton->ShowWindow(SW_HIDE);
            pButton->EnableWindow(TRUE);
            Notify(654, EN_SETFOCUS);
            EXPECT_EQ(Shown(23197), c.focusShown) << label;
            EXPECT_EQ(Enabled(23197), c.focusEnabled) << label;
            pButton->EnableWindow(TRUE);
            Notify(755, CBN_DROPDOWN);
            EXPECT_EQ(Shown(23197), c.dropShown) << label;
            EXPECT_FALSE(Enabled(23197)) << label;
        }
    }
}

} // namespace
