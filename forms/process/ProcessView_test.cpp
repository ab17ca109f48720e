// The general process form of the Managing and Organizing phases (and of no phase): its template and
// menu, the rows where its role differs from the other roles, opening, Reduce Window and closing.

#include "forms/process/ProcessView.h"
#include "forms/process/ProcessSpecifyView.h"
#include "forms/process/ProcessFormTestSupport_test.h"

#include "dialogs/HelpEditDlg.h"
#include "app/ModelWindows.h"
#include "common/OrvoApp.h"
#include "editor/ColorEditWnd.h"
#include "expression/builder/ProgramBuilderDlg.h"
#include "model/ModelItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Resources.h"
#include "platform/ui/UserActions.h"
#include "testing/MessagePump.h"
#include "testing/SqliteQuery.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// ---- Template 108 and menu 37 ----

// Template 108 is the technical leader's template 109 but for its caption and the places of the
// planning figures and of the "Program:" frame: under the completed date, where 109 gives them no
// extent.
TEST(ProcessGeneralTemplateTest, Template108IsTheSharedLayoutWithThePlanningFiguresInPlace)
{
    const std::map<UINT, CRect> moved = {
        {791, CRect(21, 641, 451, 312)},  {23620, CRect(119, 315, 31, 12)}, {23621, CRect(8, 315, 103, 8)},
        {23622, CRect(157, 317, 65, 8)},  {23623, CRect(225, 316, 22, 12)}, {23624, CRect(253, 318, 59, 10)},
        {23625, CRect(395, 315, 77, 14)}, {23626, CRect(392, 297, 80, 222)}, {23627, CRect(317, 318, 28, 12)},
        {23628, CRect(338, 300, 42, 8)},  {23629, CRect(359, 319, 32, 8)},
    };
    const ResDialogTemplate* pShared = AfxGetResourceTable().FindDialog(109);
    ASSERT_NE(pShared, nullptr);
    for (UINT templateId : {108u, 10108u}) {
        const ResDialogTemplate* pTemplate = AfxGetResourceTable().FindDialog(templateId);
        ASSERT_NE(pTemplate, nullptr) << templateId;
        EXPECT_EQ(pTemplate->caption, "Process Definition Form");
        EXPECT_EQ(pTemplate->fontFace, "MS Sans Serif");
        EXPECT_EQ(pTemplate->fontSize, 9);
        EXPECT_EQ(pTemplate->cx, 543);
        EXPECT_EQ(pTemplate->cy, 1314);
        EXPECT_EQ(pTemplate->style, pShared->style);
        ASSERT_EQ(pTemplate->controls.size(), 117u);
        size_t movedSeen = 0;
        for (size_t i = 0; i < pTemplate->controls.size(); ++i) {
            const ResDialogControl& c = pTemplate->controls[i];
            const ResDialogControl& s = pShared->controls[i];
            const std::string where = std::to_string(templateId) + " #" + std::to_string(i) + " " + std::to_string(c.id);
            EXPECT_EQ(c.id, s.id) << where;
            EXPECT_EQ(c.text, s.text) << where;
            EXPECT_EQ(c.className.CompareNoCase(s.className), 0) << where;
            EXPECT_EQ(c.style, s.style) << where;
            const CRect box(c.x, c.y, c.cx, c.cy);
            auto it = moved.find(c.id);
            if (it != moved.end()) {
                ++movedSeen;
                EXPECT_EQ(box, it->second) << where;
            } else {
                EXPECT_EQ(box, CRect(s.x, s.y, s.cx, s.cy)) << where;
            }
        }
        EXPECT_EQ(movedSeen, moved.size()) << templateId;
    }
}

TEST(ProcessGeneralTemplateTest, Menu37ReducesTheGeneralFormAndTheRoleNamesItsTemplateAndCommand)
{
    const ResMenu* pMenu = AfxGetResourceTable().FindMenu(37);
    ASSERT_NE(pMenu, nullptr);
    std::vector<UINT> window;
    for (const ResMenuItem& popup : pMenu->items)
        if (popup.text == "Window")
            for (const ResMenuItem& item : popup.items)
                window.push_back(item.id);
    ASSERT_EQ(window.size(), 2u);
    EXPECT_EQ(window[1], 23635u);

    ResetDialogIdTable();
    const CProcessFormRole& g = ProcessGeneralRole();
    EXPECT_EQ(DialogIdTable[g.nDialogIdEntry], 108);
    for (int phase : {0, 1, 16, 1 | 16}) {
        EXPECT_EQ(DefinitionFormMenu(phase, 0, true), g.nMenu) << phase;
        EXPECT_EQ(DefinitionFormMenu(phase, 1, true), g.nNativeMenu) << phase;
    }
    EXPECT_EQ(g.nMenu, 37u);
    EXPECT_EQ(g.nReduceCommand, 23635u);
    // The closing question is English in both modes, and the category read from the combo is the
    // process's in both displays.
    EXPECT_FALSE(g.bNativeClosePrompt);
    EXPECT_TRUE(g.bEnglishCategoryTakenIn);
    // Only this role checks the program codes' side file at start and keeps the opening call.
    for (const CProcessFormRole* pRole :
         {&ProcessDesignRole(), &ProcessDevelopRole(), &ProcessSpecifyRole(), &ProcessGeneralRole()}) {
        const bool general = pRole == &ProcessGeneralRole();
        EXPECT_EQ(pRole->bProgramCodesSideFileCheckedAtStart != FALSE, general);
        EXPECT_EQ(pRole->bKeepsInitialFunctionCall != FALSE, general);
    }
}

// ---- The form in the main frame ----

class ProcessGeneralTest : public ProcessFormTest
{
protected:
    CProcessDesignView* OpenIn(int phase, long id, long tag = -1)
    {
        if (Form())
            Close();
        return Open(id, tag, phase);
    }
    void Close()
    {
        if (auto* pForm = Form())
            if (pForm->m_pProcess)
                pForm->m_pProcess->m_bModified = FALSE;
        frame->CloseAllChildren();
    }
    std::vector<CString> ComboRows(int nID)
    {
        auto* pCombo = static_cast<CComboBox*>(Control(nID));
        std::vector<CString> rows;
        for (int i = 0; i < pCombo->GetCount(); ++i) {
            CString text;
            pCombo->GetLBText(i, text);
            rows.push_back(text);
        }
        return rows;
    }
    static int LogCount(const char* text)
    {
        const std::string log = FileText(theApp.m_strModelPath + "_Log");
        int count = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++count;
        return count;
    }
};

TEST_F(ProcessGeneralTest, ThePhasesWithoutAFormOfTheirOwnOpenTheGeneralRoleOnTemplate108)
{
    SavedValue<int> language(NativeLanguageMode);
    for (int native : {0, 1}) {
        NativeLanguageMode = native;
        for (int phase : {1, 16, 0}) {
            auto* pForm = dynamic_cast<CProcessView*>(OpenIn(phase, shop.packGoods));
            ASSERT_NE(pForm, nullptr) << phase;
            EXPECT_EQ(&pForm->Role(), &ProcessGeneralRole());
            EXPECT_EQ(pForm->GetRuntimeClass()->m_lpszClassName, CString("CProcessView"));
            // The first list chooser after the construction opens in the user's language.
            EXPECT_EQ(DialogIdTable[15], native ? 10204 : 204);
            EXPECT_EQ(ComboRows(23586).size(), 12u);
            EXPECT_EQ(ComboRows(23586).front(), "01");
            EXPECT_EQ(ComboRows(23588).size(), 31u);
            EXPECT_EQ(ComboRows(23588)[8], "09");
            EXPECT_EQ(ComboRows(23587).size(), 69u);
            EXPECT_EQ(ComboRows(23587).front(), "1970");
            EXPECT_EQ(ComboRows(23587).back(), "2038");
            // The planning figures are in sight on this form; the staff combo is not.
            CRect box;
            Control(23623)->GetWindowRect(&box);
            EXPECT_FALSE(box.IsRectEmpty());
            EXPECT_FALSE(Visible(23626));
            // The controls without size are there and cannot be seen.
            for (int id : {377, 381, 384, 392, 395, 414, 681, 797, 837, 1079, 1084, 23197}) {
                Control(id)->GetWindowRect(&box);
                EXPECT_TRUE(box.IsRectEmpty()) << id;
            }
        }
    }
}

TEST_F(ProcessGeneralTest, ReduceWindowTakesAQuarterOffByItsOwnCommandOnly)
{
    ASSERT_NE(OpenIn(1, shop.packGoods), nullptr);
    CMDIChildWnd* pChild = frame->MDIGetActive();
    ASSERT_NE(pChild, nullptr);
    pChild->SetWindowPos(nullptr, 30, 50, 500, 770, SWP_NOZORDER);
    for (UINT other : {23637u, 23638u, 23639u})
        UserCommand(other);
    CRect rect;
    pChild->GetWindowRect(&rect);
    EXPECT_EQ(rect.Height(), 770);
    UserCommand(23635);
    pChild->GetWindowRect(&rect);
    pChild->GetParent()->ScreenToClient(&rect);
    EXPECT_EQ(rect.Height(), 577);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.left, 30);
    EXPECT_EQ(rect.Width(), 500);
    for (int i = 0; i < 20; ++i)
        UserCommand(23635);
    pChild->GetWindowRect(&rect);
    EXPECT_EQ(rect.Height(), GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYFRAME));
}

TEST_F(ProcessGeneralTest, ClosingAsksInEnglishOnlyAfterObjectChangesAndStoresMarkedWorkWithoutAsking)
{
    SavedValue<int> language(NativeLanguageMode);
    NativeLanguageMode = 1;
    CString english;
    english.LoadString(1642);

    // Only the object changed: the English question, whatever the language mode.
    CProcessDesignView* pForm = OpenIn(1, shop.packGoods);
    ASSERT_NE(pForm, nullptr);
    pForm->m_pProcess->m_bModified = TRUE;
    {
        MessageBoxScript boxes;
        boxes.Answer(IDNO);
        frame->CloseAllChildren();
        EXPECT_EQ(boxes.Texts(), (std::vector<CString>{english}));
        EXPECT_EQ(Form(), nullptr);
    }

    // Yes runs OK, which stores the form and closes it.
    pForm = OpenIn(1, shop.packGoods);
    ASSERT_NE(pForm, nullptr);
    pForm->m_pProcess->m_bModified = TRUE;
    pForm->m_strProgramCodes = "kept by the question";
    pForm->UpdateFormData(FALSE);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES).Answer(IDYES);
        frame->CloseAllChildren();
        EXPECT_EQ(boxes.Texts().front(), english);
        EXPECT_EQ(Form(), nullptr);
    }
    EXPECT_EQ(ProcessColumn(shop.packGoods, "Program_Codes"), "kept by the question");

    // The form's own work is marked: nothing is asked, and the work is stored as the form goes.
    pForm = OpenIn(16, shop.packGoods);
    ASSERT_NE(pForm, nullptr);
    Control(366)->SetWindowText("Packs the goods of one order.");
    pForm->MarkModified();
    {
        MessageBoxScript boxes;
        frame->CloseAllChildren();
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_EQ(Form(), nullptr);
    }
    EXPECT_EQ(ProcessColumn(shop.packGoods, "Description"), "Packs the goods of one order.");
}

TEST_F(ProcessGeneralTest, OpeningKeepsTheCallAndLeavesNoStaleCodesSideFile)
{
    ExecuteModelSql("UPDATE PROCESS SET Program_Codes = 'pack();', Method_Function = 'Pack(order)' WHERE Process_ID = " +
                    NumberText(shop.packGoods));
    const CString side = CodesFile(ProcessColumn(shop.packGoods, "Name"), shop.packGoods);
    struct RoleCase
    {
        int phase;
        const char* keptCall;
    };
    for (const RoleCase& c : {RoleCase{1, "Pack(order)"}, RoleCase{0, "Pack(order)"}, RoleCase{32, ""}}) {
        // A longer version of the codes left its side file behind; the row now holds the text.
        ASSERT_TRUE(WriteFileBytes(side, "an older, longer text of the codes"));
        CProcessDesignView* pForm = OpenIn(c.phase, shop.packGoods);
        ASSERT_NE(pForm, nullptr);
        EXPECT_FALSE(AfxIsRegularFile(side)) << c.phase;
        EXPECT_EQ(pForm->m_strInitialFunctionCall, c.keptCall) << c.phase;
        Close();
    }
}

TEST_F(ProcessGeneralTest, AsAPersonTheManagerKeepsTheDiaryAndTheDateAndTheOrganizerCannotRespond)
{
    AddStep(shop.packGoods, shop.delivery, 930);
    ExecuteModelSql("UPDATE PROCESS SET Planning_Date = '3/15/2024' WHERE Process_ID = " + NumberText(shop.packGoods));
    ExecuteModelSql("DELETE FROM Process_Update_Comments WHERE Process_ID = " + NumberText(shop.packGoods));
    const CString today = CTime::GetCurrentTime().Format("%A, %B %d, %Y");

    // Managing: a request appended to the diary and responded to.
    CProcessDesignView* pForm = OpenIn(1, shop.packGoods, 930);
    ASSERT_NE(pForm, nullptr);
    {
        DialogScript dialogs;
        dialogs.Add<CHelpEditDlg>([](CHelpEditDlg& dlg) {
            dlg.m_strText = "        ____ order more tape";
            dlg.EndDialog(IDOK);
        });
        EXPECT_TRUE(UserClick(872));
    }
    pForm->m_pCommentEditor->SetSel(0, 0, 0, 0);
    EXPECT_TRUE(UserClick(1063));
    // The editor hands its lines back each ended by a line feed.
    const CString diary =
        "        ____ order more tape ____ responded by no name, " + today + ".\n____ no name, " + today + "\n";
    EXPECT_EQ(pForm->m_strComments, diary);

    // A completed date: day and month, then the year, confirmed: the row has it at once.
    auto* pDay = static_cast<CComboBox*>(Control(23588));
    auto* pMonth = static_cast<CComboBox*>(Control(23586));
    auto* pYear = static_cast<CComboBox*>(Control(23587));
    EXPECT_TRUE(UserSelect(23588, pDay->FindStringExact(-1, "14")));
    EXPECT_TRUE(UserSelect(23586, pMonth->FindStringExact(-1, "07")));
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        EXPECT_TRUE(UserSelect(23587, pYear->FindStringExact(-1, "2030")));
        EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"Are sure to change your completed date setting ?"}));
    }
    EXPECT_EQ(pForm->m_strCompletedDate, "07/14/2030");
    EXPECT_EQ(ProcessColumn(shop.packGoods, "Planning_Date"), "07/14/2030");
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        EXPECT_TRUE(UserClick(481));
    }
    EXPECT_EQ(Form(), nullptr);

    // Reopened: the rows as the store wrote them, row by row.
    pForm = OpenIn(1, shop.packGoods, 930);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(ProcessColumn(shop.packGoods, "Planning_Date"), "07/14/2030");
    EXPECT_EQ(Comments(shop.packGoods), diary);
    EXPECT_EQ(model->CountRows("Process_Update_Comments", ("Process_ID = " + NumberText(shop.packGoods)).GetString()), 1);
    // Loading trims the last line feed.
    const CString shown = diary.Left(diary.GetLength() - 1);
    EXPECT_EQ(pForm->m_strComments, shown);
    EXPECT_EQ(pForm->m_strDay, "14");
    EXPECT_EQ(pForm->m_strYear, "2030");
    Close();

    // Organizing: Respond is refused and changes nothing.
    pForm = OpenIn(16, shop.packGoods, 930);
    ASSERT_NE(pForm, nullptr);
    pForm->m_pCommentEditor->SetSel(0, 0, 0, 0);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        EXPECT_TRUE(UserClick(1063));
        EXPECT_EQ(boxes.LastText(),
                  "Warning! It can be done only in 'Technique Spesify' phase, and mostly by the technical leader. ");
    }
    EXPECT_EQ(pForm->m_strComments, shown);
    Close();
    EXPECT_EQ(Comments(shop.packGoods), diary);
}

// In the phases of this form the editing handlers refuse by their phase masks: each refusal
// leaves the members and the rows as they were; the Managing phase keeps what its masks allow.
TEST_F(ProcessGeneralTest, EditingRefusedByThePhaseLeavesMembersAndRowsUnchanged)
{
    ExecuteModelSql("UPDATE PROCESS SET Planning_Date = '7/2004', Plan_Days_To_Complete = 5, Day_Staff_Amount = 0 "
                    "WHERE Process_ID = " + NumberText(shop.packGoods));
    const CString refusal =
        "Warning! It can be done only in 'Technique Spesify' phase, and mostly by the technical leader. ";
    SavedValue<int> language(NativeLanguageMode);
    NativeLanguageMode = 1;
    struct PhaseCase
    {
        int phase;
        bool figuresTaken; // planned days and budget typed stay
        int dateLogEntries;
    };
    for (const PhaseCase& c : {PhaseCase{1, true, 1}, PhaseCase{16, false, 0}, PhaseCase{0, false, 0}}) {
        const CString label = NumberText(c.phase);
        const int logBefore = LogCount("planning date has been changed");
        CProcessDesignView* pForm = OpenIn(c.phase, shop.packGoods);
        ASSERT_NE(pForm, nullptr) << label;
        // The date 7/2004 gives day "1"; staff 1 where planned days stand without staff (phase 1).
        if (c.phase == 1) {
            EXPECT_EQ(pForm->m_strMonth, "7");
            EXPECT_EQ(pForm->m_strDay, "1");
            EXPECT_EQ(pForm->m_strYear, "2004");
            EXPECT_EQ(pForm->m_nDailyStaff, 1);
        }
        const CString category = pForm->m_strCategory;
        EXPECT_FALSE(Control(426)->IsWindowEnabled()) << label;

        // Category: refused with 1688 in English whatever the language mode.
        auto* pCategories = static_cast<CComboBox*>(Control(426));
        {
            MessageBoxScript boxes;
            boxes.Answer(IDOK);
            pCategories->SetCurSel(0);
            pForm->SendMessage(WM_COMMAND, MAKEWPARAM(426, CBN_SELCHANGE), (LPARAM)pCategories->m_hWnd);
            EXPECT_EQ(boxes.Texts(), (std::vector<CString>{refusal})) << label;
        }
        EXPECT_EQ(pForm->m_strCategory, category) << label;
        EXPECT_EQ(ProcessColumn(shop.packGoods, "Process_Category"), category) << label;

        // Planned days and budget: kept only in the Managing phase.
        const long days = pForm->m_nPlannedDays;
        Control(23623)->SetWindowText("9");
        EXPECT_EQ(pForm->m_nPlannedDays, c.figuresTaken ? 9 : days) << label;
        EXPECT_EQ(Text(23623), c.figuresTaken ? CString("9") : NumberText(days)) << label;

        // The date text: one log entry in the Managing phase, undone in the others.
        const CString date = pForm->m_strCompletedDate;
        // Setting a one-line edit's text notifies its change, as typing does.
        Control(681)->SetWindowText("1/1/1999");
        if (!c.dateLogEntries) {
            EXPECT_EQ(Text(681), date) << label;
        }
        const int entries = LogCount("planning date has been changed");
        EXPECT_EQ(entries - logBefore, c.dateLogEntries) << label;
        Close();
        EXPECT_EQ(ProcessColumn(shop.packGoods, "Process_Category"), category) << label;
    }
}

TEST_F(ProcessGeneralTest, OkWithMissingParameterValuesStoresAndClosesHereWithoutPictureOrModelCheckMark)
{
    // Three parameters and two values: the technical leader's OK stays; this form's OK stores and
    // closes, in the Managing and in the Organizing phase, writing no picture and leaving the
    // model-checking start alone.
    ExecuteModelSql("UPDATE PROCESS SET Method_Function = 'pack(a, b, c)' WHERE Process_ID = " + NumberText(shop.packGoods));
    AddStep(shop.packGoods, shop.delivery, 800, "x;y");
    ExecuteModelSql("UPDATE PROJECT_INFO SET Proc_Tag_To_Start_GSTest = 77");
    struct OkCase
    {
        int phase;
        bool closes;
    };
    for (const OkCase& c : {OkCase{32, false}, OkCase{1, true}, OkCase{16, true}}) {
        const CString label = NumberText(c.phase);
        CProcessDesignView* pForm = OpenIn(c.phase, shop.packGoods, 800);
        ASSERT_NE(pForm, nullptr) << label;
        pForm->m_bSelectModelChecking = TRUE;
        pForm->m_strProgramCodes = "stored by " + label;
        pForm->UpdateFormData(FALSE);
        {
            MessageBoxScript boxes;
            boxes.Answer(IDYES).Answer(IDOK);
            EXPECT_TRUE(UserClick(481)) << label;
        }
        EXPECT_EQ(Form() == nullptr, c.closes) << label;
        EXPECT_EQ(ProcessColumn(shop.packGoods, "Program_Codes") == "stored by " + label, c.closes) << label;
        EXPECT_FALSE(AfxFileExists(theApp.m_strProjectFolder + "\\Shop\\Window_JPEG_Book")) << label;
        CProjectInfoSet info(theModelDatabase.m_pDatabase);
        ASSERT_TRUE(info.Open());
        ASSERT_FALSE(info.IsEOF());
        EXPECT_EQ(info.m_Proc_Tag_To_Start_GSTest, 77) << label;
        info.Close();
        Close();
    }
}

TEST_F(ProcessGeneralTest, LongTextsKeepTheirSideFilesByTheSharedRulesInThisRole)
{
    const CString codesFile = CodesFile("Pack Goods", shop.packGoods);
    const CString diaryFile = LongTextPath("Pack Goods", shop.packGoods, LONG_TEXT_COMMENT);
    std::string diary;
    while (diary.size() < 1200)
        diary += "日志";
    struct LengthCase
    {
        int length;
        bool sideFile;
    };
    // 1000 bytes stay in the row, 1001 go to the side file; the Chinese diary goes to its own.
    for (const LengthCase& c : {LengthCase{1001, true}, LengthCase{1000, false}}) {
        const CString label = NumberText(c.length);
        CProcessDesignView* pForm = OpenIn(1, shop.packGoods);
        ASSERT_NE(pForm, nullptr);
        pForm->m_strProgramCodes = CString(std::string(c.length, 'c').c_str());
        pForm->m_strComments = diary.c_str();
        pForm->UpdateFormData(FALSE);
        {
            MessageBoxScript boxes;
            boxes.Answer(IDYES);
            EXPECT_TRUE(UserClick(481)) << label;
        }
        EXPECT_EQ(Form(), nullptr) << label;
        const CString stored = ProcessColumn(shop.packGoods, "Program_Codes");
        if (c.sideFile) {
            EXPECT_EQ(stored, LONG_TEXT_REFERENCE + codesFile);
            EXPECT_EQ(FileText(codesFile), std::string(1001, 'c'));
        } else {
            EXPECT_EQ(stored.GetLength(), 1000);
            EXPECT_EQ(FileText(codesFile), "(none)");
        }
        EXPECT_EQ(Comments(shop.packGoods), LONG_TEXT_REFERENCE + diaryFile) << label;
        EXPECT_EQ(FileText(diaryFile), diary) << label;
        // Shown again as stored.
        pForm = OpenIn(1, shop.packGoods);
        ASSERT_NE(pForm, nullptr);
        EXPECT_EQ(pForm->m_strProgramCodes.GetLength(), c.length) << label;
        EXPECT_EQ(std::string(pForm->m_strComments), diary) << label;
        Close();
    }

    // A renamed process writes under its new name and leaves the old file.
    CProcessDesignView* pForm = OpenIn(1, shop.packGoods);
    ASSERT_NE(pForm, nullptr);
    pForm->m_strName = "Pack Parcels";
    pForm->UpdateFormData(FALSE);
    ASSERT_TRUE(Store(pForm));
    EXPECT_TRUE(AfxIsRegularFile(diaryFile));
    EXPECT_EQ(FileText(LongTextPath("Pack Parcels", shop.packGoods, LONG_TEXT_COMMENT)), diary);
}

// The layout by phase and category: the category masks show the sections, the Organizing phase
// shows the end-condition group whatever the category, and only the Managing phase gets the actor
// buttons; neither phase may change the category or the concurrency.
TEST_F(ProcessGeneralTest, TheLayoutFollowsPhaseAndCategory)
{
    const long coding = model->AddProcess("Code It", -1, "Program Coding");
    const long window = model->AddProcess("Show It", -1, "Program Form");
    const long other = model->AddProcess("Do It", -1, "Process");
    for (long id : {coding, window, other})
        AddStep(id, shop.shop, 600 + id);
    struct LayoutCase
    {
        int phase;
        long id;
        bool codes, call, endCases, actors;
    };
    const LayoutCase cases[] = {
        {1, other, true, true, false, true},   {1, coding, true, false, false, true},
        {1, window, false, false, false, true}, {16, other, true, true, true, false},
        {16, coding, true, false, true, false}, {16, window, false, false, true, false},
    };
    for (const LayoutCase& c : cases) {
        ASSERT_NE(OpenIn(c.phase, c.id, 600 + c.id), nullptr);
        const CString label = NumberText(c.phase) + " " + NumberText(c.id);
        EXPECT_EQ(Visible(655) != FALSE, c.codes) << label;
        EXPECT_EQ(Visible(668) != FALSE, c.call) << label;
        EXPECT_EQ(Visible(956) != FALSE, c.endCases) << label;
        EXPECT_EQ(Visible(957) != FALSE, c.endCases) << label;
        EXPECT_EQ(Visible(430) != FALSE, c.actors) << label;
        EXPECT_EQ(Visible(431) != FALSE, c.actors) << label;
        EXPECT_FALSE(Control(426)->IsWindowEnabled()) << label;
        EXPECT_FALSE(Control(1082)->IsWindowEnabled()) << label;
        for (int id : {848, 1073, 1074, 1075, 1076, 1077, 482, 485, 406, 410, 725})
            EXPECT_FALSE(Visible(id)) << label << " " << id;
        for (int id : {392, 395, 381, 384})
            EXPECT_EQ(Control(id)->GetStyle() & WS_VISIBLE, 0u) << label << " " << id;
    }
}

// The completed date as the Managing phase splits it: month, day and year; a missing day is "1";
// without any "/" the parts are "01", "01" and "2000".
TEST_F(ProcessGeneralTest, TheCompletedDateSplitsIntoItsPartsInTheManagingPhase)
{
    struct DateCase
    {
        const char* stored;
        const char *month, *day, *year;
    };
    for (const DateCase& c : {DateCase{"7/15/2004", "7", "15", "2004"}, DateCase{"7/2004", "7", "1", "2004"},
                              DateCase{"", "01", "01", "2000"}}) {
        ExecuteModelSql(CString("UPDATE PROCESS SET Planning_Date = '") + c.stored +
                        "' WHERE Process_ID = " + NumberText(shop.packGoods));
        CProcessDesignView* pForm = OpenIn(1, shop.packGoods);
        ASSERT_NE(pForm, nullptr);
        EXPECT_EQ(pForm->m_strMonth, c.month) << c.stored;
        EXPECT_EQ(pForm->m_strDay, c.day) << c.stored;
        EXPECT_EQ(pForm->m_strYear, c.year) << c.stored;
        Close();
    }
}

// The field handlers and the step texts in the phases of this form: typing is undone, with the
// phase refusal 1678 in English in both language modes where the handler gives one;
// the builders and the model-checking box do nothing; rows and members stay as they were.
TEST_F(ProcessGeneralTest, FieldsAndStepTextsRefuseTheirEditsInThePhasesOfThisForm)
{
    AddStep(shop.packGoods, shop.delivery, 720);
    ExecuteModelSql("UPDATE WORKFLOW_PROCESS SET Formal_Spec = 'old()', Entrance_Condition = 'a = 1' WHERE Tag = 720");
    CString designOnly;
    designOnly.LoadString(1678);
    SavedValue<int> language(NativeLanguageMode);
    NativeLanguageMode = 1;
    struct FieldCase
    {
        int id;
        const CString* refusal; // null: undone without a message
    };
    // (The description opens its editor when it gets the focus; the programming name is out of reach.)
    const FieldCase fields[] = {{363, &designOnly}, {23570, &designOnly}, {324, nullptr},
                                {874, nullptr},     {327, nullptr},       {425, nullptr}};
    for (int phase : {1, 16, 0}) {
        CProcessDesignView* pForm = OpenIn(phase, shop.packGoods, 720);
        ASSERT_NE(pForm, nullptr) << phase;
        for (const FieldCase& c : fields) {
            const CString label = NumberText(phase) + " " + NumberText(c.id);
            const CString before = Text(c.id);
            MessageBoxScript boxes;
            if (c.refusal)
                boxes.Answer(IDOK);
            EXPECT_TRUE(UserType(c.id, "x")) << label;
            DispatchWaitingMessages();
            EXPECT_EQ(Text(c.id), before) << label;
            if (c.refusal)
                EXPECT_EQ(boxes.Texts(), (std::vector<CString>{*c.refusal})) << label;
            else
                EXPECT_TRUE(boxes.Texts().empty()) << label;
        }
        EXPECT_EQ(pForm->m_strName, "Pack Goods") << phase;
        EXPECT_EQ(pForm->m_strGlobalStateChecking, "old()") << phase;
        EXPECT_EQ(pForm->m_strStatementsBefore, "a = 1") << phase;
        {
            // No builder opens: an unscripted dialog or box would fail the test.
            MessageBoxScript boxes;
            for (int id : {482, 485, 725})
                pForm->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)Control(id)->m_hWnd);
            EXPECT_TRUE(boxes.Texts().empty()) << phase;
        }
        EXPECT_TRUE(UserClick(1072)) << phase;
        EXPECT_FALSE(pForm->m_bSelectModelChecking) << phase;
        EXPECT_EQ(static_cast<CButton*>(Control(1072))->GetCheck(), 0) << phase;
        Close();
        EXPECT_EQ(ProcessColumn(shop.packGoods, "Name"), "Pack Goods") << phase;
        EXPECT_EQ(StepColumn(720, "Entrance_Condition"), "a = 1") << phase;
    }
}

// A date part that is no number is named in a message and the old part stays; the program runs on
// and the next choice is taken.
TEST_F(ProcessGeneralTest, ADatePartThatIsNoNumberKeepsTheOldPart)
{
    ExecuteModelSql("UPDATE PROCESS SET Planning_Date = '7/15/2004' WHERE Process_ID = " + NumberText(shop.packGoods));
    CProcessDesignView* pForm = OpenIn(1, shop.packGoods);
    ASSERT_NE(pForm, nullptr);
    auto* pDay = static_cast<CComboBox*>(Control(23588));
    const int odd = pDay->AddString("1O");
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        EXPECT_TRUE(UserSelect(23588, odd));
        EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"Error ! The following string does not represent a number: 1O"}));
    }
    EXPECT_EQ(pForm->m_strDay, "15");
    EXPECT_EQ(pForm->m_strCompletedDate, "7/15/2004");
    EXPECT_TRUE(UserSelect(23588, pDay->FindStringExact(-1, "20")));
    EXPECT_EQ(pForm->m_strCompletedDate, "7/20/2004");
}

// ---- Variables, class, actors, description and modular in the phases of this form ----

class ProcessGeneralStepTest : public ProcessGeneralTest
{
protected:
    // Pack Goods as step 740 of Delivery, with a line in each variable list, a class and an actor.
    void SetUp() override
    {
        ProcessGeneralTest::SetUp();
        AddStep(shop.packGoods, shop.delivery, 740);
        ExecuteModelSql("UPDATE WORKFLOW_PROCESS SET Function_May_Use_Variables = '(int)  g_a', "
                        "Function_Return_Value_Variables = '(int)  g_b', Function_Monitoring_Variables = '(int)  g_c' "
                        "WHERE Tag = 740");
        model->AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
            s.m_Process_ID = shop.packGoods;
            s.m_Matter_ID = shop.table;
        });
        model->AddRow<CProcessActorSet>([&](CProcessActorSet& s) {
            s.m_Process_ID = shop.packGoods;
            s.m_Actor_ID = shop.clerk;
        });
    }
    // What the model holds of the process, its step, its class and actor links and the objects.
    std::vector<std::string> Stored()
    {
        std::vector<std::string> rows;
        const std::string id = std::to_string(shop.packGoods);
        for (const std::string& sql :
             {"SELECT * FROM PROCESS WHERE Process_ID = " + id, std::string("SELECT * FROM WORKFLOW_PROCESS WHERE Tag = 740"),
              "SELECT * FROM PROCESS_MATTER WHERE Process_ID = " + id, "SELECT * FROM PROCESS_ACTOR WHERE Process_ID = " + id,
              std::string("SELECT * FROM Matter ORDER BY Matter_ID"), std::string("SELECT * FROM Matter_SubMatter"),
              std::string("SELECT * FROM STRING_TABLE")}) {
            rows.push_back(sql);
            for (const std::string& row : QueryWithSqlite(theApp.m_strModelPath, sql.c_str()))
                rows.push_back(row);
        }
        return rows;
    }
    // The members these buttons change, and the lines of their lists.
    static std::vector<CString> Shown(CProcessDesignView* pForm)
    {
        std::vector<CString> shown = {pForm->m_strSendVariablesText,    pForm->m_strRetrieveVariablesText,
                                      pForm->m_strCheckingVariablesText, pForm->m_strDescription,
                                      pForm->m_strTechnicalDescription,  pForm->m_strCategory,
                                      pForm->m_strFunctionCall,          pForm->m_strParameterDataText,
                                      pForm->m_strReturnedType,          pForm->m_strLinkedModularDescription,
                                      pForm->m_strProgramCodes,          pForm->m_strModularFileName};
        for (int list : {377, 414, 416, 656, 388, 671, 672}) {
            auto* pList = static_cast<CListBox*>(Control(list));
            shown.push_back("list " + NumberText(list));
            for (int i = 0; i < pList->GetCount(); ++i) {
                CString line;
                pList->GetText(i, line);
                shown.push_back(line);
            }
        }
        shown.push_back(NumberText(pForm->m_pProcess ? pForm->m_pProcess->m_bModified : -1));
        return shown;
    }
    void Press(CProcessDesignView* pForm, int id, int code = BN_CLICKED)
    {
        pForm->SendMessage(WM_COMMAND, MAKEWPARAM(id, code), (LPARAM)Control(id)->m_hWnd);
        DispatchWaitingMessages();
    }
};

// Opened in Managing, Organizing or no phase, every button of the step variables, state checking,
// class, actors, descriptions and modular library refuses by its phase mask: with the technical
// leader's or the designer's warning (by their English ids in both language modes) or silently.
// Members, lists and rows stay as they were.
TEST_F(ProcessGeneralStepTest, EachButtonRefusesInThePhasesOfThisFormAndChangesNothing)
{
    CString technical, design;
    technical.LoadString(IDS_TECHNICAL_PHASE_ONLY);
    design.LoadString(IDS_MODEL_DESIGN_PHASE_ONLY);
    struct Button
    {
        int id;
        int code;
        const CString* message; // null: refused without a word
    };
    const Button buttons[] = {
        {381, BN_CLICKED, &technical},  {384, BN_CLICKED, &technical}, {392, BN_CLICKED, &technical},
        {395, BN_CLICKED, &technical},  {406, BN_CLICKED, nullptr},    {410, BN_CLICKED, nullptr},
        {631, BN_CLICKED, &design},     {656, LBN_DBLCLK, nullptr},    {430, BN_CLICKED, &design},
        {431, BN_CLICKED, &design},     {388, LBN_DBLCLK, nullptr},    {848, BN_CLICKED, nullptr},
        {1084, BN_CLICKED, &technical}, {1079, BN_CLICKED, &design},
    };
    SavedValue<int> language(NativeLanguageMode);
    const std::vector<std::string> before = Stored();
    for (int native : {0, 1})
        for (int phase : {1, 16, 0}) {
            NativeLanguageMode = native;
            CProcessDesignView* pForm = OpenIn(phase, shop.packGoods, 740);
            ASSERT_NE(pForm, nullptr) << phase;
            EXPECT_EQ(Count(377), 1) << phase;
            EXPECT_EQ(Count(656), 1) << phase;
            EXPECT_EQ(Count(388), 1) << phase;
            // Every list has its line selected, so that a Delete would have something to take.
            for (int list : {377, 414, 416, 656, 388})
                static_cast<CListBox*>(Control(list))->SetCurSel(0);
            const std::vector<CString> shown = Shown(pForm);
            for (const Button& b : buttons) {
                const CString label = NumberText(native) + " " + NumberText(phase) + " " + NumberText(b.id);
                // An unscripted dialog would fail the test: none may open.
                MessageBoxScript boxes;
                if (b.message)
                    boxes.Answer(IDOK);
                Press(pForm, b.id, b.code);
                if (b.message)
                    EXPECT_EQ(boxes.Texts(), std::vector<CString>{*b.message}) << label;
                else
                    EXPECT_TRUE(boxes.Texts().empty()) << label;
                EXPECT_EQ(Shown(pForm), shown) << label;
            }
            Close();
            EXPECT_EQ(Stored(), before) << phase;
        }
}

// In the Organizing phase the end cases of the step are still added, given an exit state and
// deleted (these buttons test no phase); storing writes both texts with one entry per end case.
TEST_F(ProcessGeneralStepTest, EndCasesAndTheirExitStatesAreEditedInTheOrganizingPhase)
{
    ExecuteModelSql("INSERT INTO WORKFLOW_STATE (Tag, Workflow_State_Name, Workflow_StateShow_Name, WorkflowProcess_ID) "
                    "VALUES (901, 'Packed', 'Packed', " + NumberText(shop.delivery) + ")");
    ExecuteModelSql("INSERT INTO WORKFLOW_PROCESS_LINK_BY_STATE (Tag, WorkflowProcess_ID, PreviousProcessTag, "
                    "WorkflowState_Tag) VALUES (902, " + NumberText(shop.delivery) + ", 740, 901)");
    CProcessDesignView* pForm = OpenIn(16, shop.packGoods, 740);
    ASSERT_NE(pForm, nullptr);
    auto addEndCase = [&](const char* condition) {
        DialogScript dialogs;
        dialogs.Add<CProgramBuilderDlg>([=](CProgramBuilderDlg& dlg) {
            dlg.m_strProgram = condition;
            dlg.EndDialog(IDOK);
        });
        Press(pForm, 1075);
    };
    addEndCase("count > 0  ");
    // Row 0 selected: the next end case lands at row 1 of both lists.
    static_cast<CListBox*>(Control(956))->SetCurSel(0);
    addEndCase("count == 0");
    EXPECT_EQ(pForm->m_strEndConditionsText, "count > 0;count == 0");
    EXPECT_EQ(pForm->m_strExitStateLinksText, ";");
    std::vector<CString> offered;
    {
        DialogScript dialogs;
        dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) {
            for (POSITION pos = dlg.m_pItemList->GetHeadPosition(); pos;)
                offered.push_back(static_cast<CModelItem*>(dlg.m_pItemList->GetNext(pos))->m_strName);
            dlg.m_strResultName = "Packed:901";
            dlg.EndDialog(IDOK);
        });
        static_cast<CListBox*>(Control(957))->SetCurSel(1);
        Press(pForm, 1077);
    }
    EXPECT_EQ(offered, std::vector<CString>{"Packed:901"});
    EXPECT_EQ(pForm->m_strExitStateLinksText, ";Packed:901");
    // A cancelled builder adds nothing; Delete takes the selected end case with its link.
    {
        DialogScript dialogs;
        dialogs.Add<CProgramBuilderDlg>([](CProgramBuilderDlg& dlg) { dlg.EndDialog(IDCANCEL); });
        Press(pForm, 1075);
    }
    EXPECT_EQ(Count(956), 2);
    static_cast<CListBox*>(Control(956))->SetCurSel(0);
    Press(pForm, 1076);
    EXPECT_EQ(pForm->m_strEndConditionsText, "count == 0");
    EXPECT_EQ(pForm->m_strExitStateLinksText, "Packed:901");
    EXPECT_TRUE(Store(pForm));
    Close();
    const std::vector<std::string> step =
        QueryWithSqlite(theApp.m_strModelPath, "SELECT End_Conditions, Link_To_End_States FROM WORKFLOW_PROCESS WHERE Tag = 740");
    EXPECT_EQ(step, std::vector<std::string>{"count == 0|Packed:901"});
}

// A process without a class of its own lists the class of the nearest enclosing process that has
// one. The line's link is the form's: the process gains no link, a new load replaces it, and
// storing writes no class row.
TEST_F(ProcessGeneralTest, AnInheritedClassIsListedThroughTheFormsOwnLinkOnly)
{
    const char* matters = "SELECT * FROM PROCESS_MATTER ORDER BY Process_ID, Matter_ID";
    const std::vector<std::string> before = QueryWithSqlite(theApp.m_strModelPath, matters);
    for (int phase : {1, 2, 4}) {
        CProcessDesignView* pForm = OpenIn(phase, shop.enterQuantity);
        ASSERT_NE(pForm, nullptr) << phase;
        ASSERT_EQ(Count(656), 1) << phase;
        EXPECT_NE(Row(656, 0).Find(":" + NumberText(shop.orderForm)), -1) << phase;
        EXPECT_TRUE(pForm->m_pProcess->m_matterList.IsEmpty()) << phase;
        ASSERT_NE(pForm->m_pInheritedClassLink, nullptr) << phase;
        EXPECT_EQ(pForm->m_pInheritedClassLink->m_nMatterID, shop.orderForm) << phase;
        EXPECT_EQ(static_cast<CListBox*>(Control(656))->GetItemDataPtr(0), pForm->m_pInheritedClassLink) << phase;
        pForm->LoadFromModel();
        ASSERT_EQ(Count(656), 1) << phase;
        EXPECT_EQ(static_cast<CListBox*>(Control(656))->GetItemDataPtr(0), pForm->m_pInheritedClassLink) << phase;
        EXPECT_TRUE(pForm->m_pProcess->m_matterList.IsEmpty()) << phase;
        EXPECT_TRUE(Store(pForm)) << phase;
        Close();
        EXPECT_EQ(QueryWithSqlite(theApp.m_strModelPath, matters), before) << phase;
    }
}

} // namespace
