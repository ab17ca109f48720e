// The Technical Leader's process form of the Technical Specification phase: its template and menu,
// the rows where its role differs from the other roles, the category rule, the edit lock, loading,
// OK and the long texts, the category guards, the actors and the builders of its step texts.

#include "forms/process/ProcessSpecifyView.h"
#include "forms/process/ProcessDevelopView.h"
#include "forms/process/ProcessView.h"
#include "forms/process/ProcessFormTestSupport_test.h"

#include "dialogs/HelpEditDlg.h"
#include "app/ModelWindows.h"
#include "common/OrvoApp.h"
#include "expression/builder/ProgramBuilderDlg.h"
#include "model/ActorObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WindowStyles.h"
#include "testing/MessagePump.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

// ---- Template 109 and menu 52 ----


// In the order of creation (the tab order).
const TemplateRow kTemplate109[] = {
    {-1, "static", "Name ( English ):", 10, 34, 56, 11, ""},
    {363, "edit", "", 119, 33, 184, 14, "auto h-scroll"},
    {23569, "static", "Name  ( Native ):", 10, 52, 59, 11, ""},
    {23570, "edit", "", 119, 50, 184, 18, "auto h-scroll"},
    {-1, "static", "Description:         (After empty line may type examples)", 10, 71, 59, 44, ""},
    {366, "edit", "", 119, 70, 353, 74, "multi-line, Enter makes a new line, auto v-scroll, auto h-scroll"},
    {722, "static", "Actors ( may use this process ):", 10, 186, 103, 10, ""},
    {388, "list box", "", 119, 184, 353, 35, "notify, v-scroll bar, h-scroll bar"},
    {430, "button", "Add", 478, 185, 46, 16, "push button"},
    {431, "button", "Delete", 478, 203, 46, 16, "push button"},
    {711, "static", "Statements Befor this Process:", 10, 1011, 56, 22, ""},
    {425, "edit", "", 119, 1013, 353, 40, "multi-line, Enter makes a new line, auto v-scroll, auto h-scroll"},
    {482, "button", "Set  It", 478, 1011, 46, 18, "push button"},
    {797, "static", "Variables     Send Value:", 0, 0, 0, 0, "ZERO SIZE"},
    {-1, "static", "Process Category: ", 10, 575, 63, 11, ""},
    {426, "combo box", "", 119, 574, 184, 263, "drop-down (editable), sorted"},
    {381, "button", "Add", 0, 0, 0, 0, "push button, ZERO SIZE"},
    {384, "button", "Delete", 0, 0, 0, 0, "push button, ZERO SIZE"},
    {837, "static", "Variables Retrieve Value:", 0, 0, 0, 0, "ZERO SIZE"},
    {414, "list box", "", 0, 0, 0, 0, "notify, v-scroll bar, h-scroll bar, ZERO SIZE"},
    {392, "button", "Add", 0, 0, 0, 0, "push button, ZERO SIZE"},
    {395, "button", "Delete", 0, 0, 0, 0, "push button, ZERO SIZE"},
    {710, "static", "Statements After This Process:", 10, 1052, 55, 18, ""},
    {428, "edit", "", 119, 1053, 353, 40, "multi-line, Enter makes a new line, auto v-scroll, auto h-scroll"},
    {485, "button", "Set  It", 478, 1052, 46, 17, "push button"},
    {677, "static", "Process:            ( Function Call )", 18, 694, 49, 18, ""},
    {753, "static", "Include Files:", 19, 678, 46, 10, ""},
    {416, "list box", "", 119, 1138, 353, 36, "notify, v-scroll bar, h-scroll bar"},
    {406, "button", "Add", 478, 1139, 46, 16, "push button"},
    {410, "button", "Delete", 478, 1156, 46, 16, "push button"},
    {23207, "static", "Technical  Description:  (Specification) ", 10, 377, 57, 27, ""},
    {324, "edit", "", 119, 375, 353, 100, "multi-line, Enter makes a new line, auto v-scroll"},
    {709, "static", "Global Satate Checking On Process Model:", 10, 1180, 56, 24, ""},
    {327, "edit", "", 119, 1180, 353, 74, "multi-line, Enter makes a new line, auto v-scroll, auto h-scroll"},
    {481, "button", "OK", 478, 33, 46, 29, "default push button"},
    {316, "button", "Cancel", 478, 65, 46, 27, "push button"},
    {377, "list box", "", 0, 0, 0, 0, "notify, v-scroll bar, h-scroll bar, HIDDEN, DISABLED, ZERO SIZE"},
    {-1, "static", "######################################   (A)     DESIGNING   SECTION   ######################################", 5, 12, 479, 8, ""},
    {940, "static", "######################   (D)    PROGRAM   TESTING  SECTION     (  quality  examiner  uses  only  )    ########################", 12, 975, 466, 8, ""},
    {-1, "static", "######################   (C)   PROGRAM   ASSEMBLE   SECTION   ( assembling  worker  uses  only )   #######################", 13, 623, 465, 8, ""},
    {655, "edit", "", 119, 831, 353, 108, "multi-line, Enter makes a new line"},
    {654, "edit", "", 119, 713, 353, 38, "multi-line, Enter makes a new line, auto v-scroll, auto h-scroll"},
    {1062, "static", "Variables  for         Global Satate Checking:", 10, 1140, 57, 26, ""},
    {678, "static", "Process Modular: (Program Codes)", 21, 831, 57, 19, ""},
    {-1, "static", "It is In thoses Workflows:", 8, 148, 88, 11, ""},
    {714, "static", "It iworks under an object (class):", 7, 169, 106, 11, ""},
    {656, "list box", "", 119, 168, 353, 14, "notify, h-scroll bar"},
    {631, "button", "Add", 478, 166, 46, 16, "push button"},
    {633, "button", "Delete", 478, 167, 46, 16, "push button"},
    {657, "static", "", 221, 184, 207, 8, "HIDDEN, DISABLED"},
    {644, "button", "Change", 478, 167, 46, 16, "push button, HIDDEN, DISABLED"},
    {668, "edit", "", 119, 696, 353, 14, "multi-line, Enter makes a new line, auto h-scroll"},
    {669, "edit", "", 119, 657, 353, 13, "multi-line, Enter makes a new line, auto h-scroll"},
    {754, "static", "Net Host:", 19, 661, 34, 8, ""},
    {791, "button", "Program:", 12, 641, 460, 312, "group box"},
    {675, "static", "End Condition:", 119, 514, 66, 8, ""},
    {676, "static", "Links To An Exit State Of The  Current Process:", 307, 512, 153, 8, ""},
    {671, "list box", "", 119, 771, 160, 57, "notify, sorted, v-scroll bar, DISABLED"},
    {672, "list box", "", 281, 771, 191, 57, "notify, sorted, v-scroll bar, DISABLED"},
    {673, "static", "Parameters:", 119, 759, 97, 8, ""},
    {674, "static", "Each  Parameter  Has  Refered To  A  Following  Data:", 282, 759, 181, 8, ""},
    {681, "edit", "", 0, 0, 0, 0, "Enter makes a new line, auto h-scroll, ZERO SIZE"},
    {682, "static", "Completed Date: ", 10, 295, 94, 10, ""},
    {686, "edit", "", 319, 36, 153, 14, "multi-line, Enter makes a new line, auto h-scroll"},
    {-1, "static", "######################   (B)     TECHNIQUE   SPECIFICATION   SECTION   ( technical  leader  uses only )   ####################", 12, 343, 466, 8, ""},
    {936, "static", "======================    MODEL   CHECKING   SECTION   (  quality  examiner  and  technical  leader  use  only  )   =====================", 10, 1112, 466, 8, ""},
    {725, "button", "Set  It", 478, 1181, 46, 17, "push button"},
    {755, "combo box", "", 119, 148, 353, 85, "drop-down (editable)"},
    {-1, "static", "Process Name  In Programming:", 10, 356, 53, 17, "HIDDEN, DISABLED"},
    {790, "static", "Input Data:", 20, 754, 38, 9, ""},
    {784, "edit", "", 119, 477, 353, 14, "auto h-scroll"},
    {779, "static", "Returned Type:", 10, 479, 53, 11, ""},
    {789, "list box", "", 119, 674, 353, 18, "notify, v-scroll bar"},
    {848, "button", "        Go To   Modular Library", 478, 377, 46, 32, "push button, multi-line text"},
    {870, "static", "A Linked Modular Description:", 19, 715, 54, 29, ""},
    {872, "button", "Append", 478, 221, 46, 16, "push button"},
    {873, "static", "Need Reset Testing Data:", 380, 990, 46, 17, ""},
    {874, "edit", "", 432, 991, 40, 14, "multi-line, Enter makes a new line, auto h-scroll"},
    {876, "combo box", "", 374, 55, 98, 101, "drop-down (editable), sorted"},
    {877, "static", "Process Is:", 319, 57, 44, 8, ""},
    {944, "edit", "", 119, 494, 353, 14, "auto h-scroll, HIDDEN, DISABLED"},
    {945, "static", "Set A Returning Variable:", 10, 495, 103, 11, "HIDDEN, DISABLED"},
    {950, "button", "OK", 478, 1231, 46, 27, "push button"},
    {952, "button", "Cancel", 478, 1257, 46, 27, "push button"},
    {956, "list box", "", 119, 524, 181, 46, "notify, sorted, v-scroll bar, h-scroll bar"},
    {957, "list box", "", 303, 524, 169, 46, "notify, sorted, v-scroll bar, h-scroll bar"},
    {1058, "static", "", 119, 222, 353, 68, "black frame"},
    {-1, "static", "Comment And Testing Diary:", 10, 222, 99, 13, ""},
    {1063, "button", "Respond", 478, 239, 46, 18, "push button"},
    {-1, "static", "===================================================================================================================", 64, 1287, 460, 8, ""},
    {-1, "static", "=====================================================================================================================", 5, 1301, 472, 8, ""},
    {1072, "button", "Select This Model Checking", 119, 1125, 112, 10, "auto check box, text left of box"},
    {1073, "button", "Set", 478, 476, 46, 16, "push button, HIDDEN, DISABLED"},
    {1074, "button", "UnSet", 478, 492, 46, 16, "push button, HIDDEN, DISABLED"},
    {1075, "button", "Add An End Case                 =>", 10, 524, 69, 19, "push button, multi-line text"},
    {1076, "button", "Delete An End Case                   =>", 10, 548, 69, 19, "push button, multi-line text"},
    {1077, "button", "    Get An   Exit  State", 478, 525, 46, 25, "push button, multi-line text"},
    {1079, "button", "New Description", 0, 0, 0, 0, "push button, ZERO SIZE"},
    {1082, "button", "A Concurrent Process:", 380, 577, 92, 10, "auto check box"},
    {1084, "button", "Edit", 0, 0, 0, 0, "push button, ZERO SIZE"},
    {23197, "button", "Delete The  Linked Modular", 0, 0, 0, 0, "push button, multi-line text, ZERO SIZE"},
    {23588, "combo box", "", 141, 295, 33, 219, "drop-down (editable), sorted"},
    {23586, "combo box", "", 210, 296, 34, 220, "drop-down (editable), sorted"},
    {23587, "combo box", "", 274, 297, 35, 222, "drop-down (editable), sorted"},
    {23589, "static", "Day:", 119, 297, 16, 8, "right-aligned"},
    {23590, "static", "Month:", 181, 298, 23, 8, "right-aligned"},
    {23591, "static", "Year:", 250, 298, 18, 8, "right-aligned"},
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

// The English name inside a native category display.
CString EnglishOf(const CString& shown)
{
    const int open = shown.ReverseFind('(');
    if (open < 0)
        return shown;
    CString inner = shown.Mid(open + 1);
    inner = inner.Left(inner.Find(')'));
    inner.Trim();
    return inner;
}


TEST(ProcessSpecifyTemplateTest, Template109HoldsItsHundredSeventeenControlsInTheOrderOfCreation)
{
    ASSERT_EQ(std::size(kTemplate109), 117u);
    for (UINT templateId : {109u, 10109u}) {
        const ResDialogTemplate* pTemplate = AfxGetResourceTable().FindDialog(templateId);
        ASSERT_NE(pTemplate, nullptr) << templateId;
        EXPECT_EQ(pTemplate->caption, "Process Specification Form");
        EXPECT_EQ(pTemplate->fontFace, "MS Sans Serif");
        EXPECT_EQ(pTemplate->fontSize, 9);
        EXPECT_EQ(pTemplate->cx, 543);
        EXPECT_EQ(pTemplate->cy, 1314);
        for (DWORD style : {(DWORD)WS_CHILD, (DWORD)WS_CAPTION, (DWORD)WS_VSCROLL, (DWORD)WS_HSCROLL})
            EXPECT_NE(pTemplate->style & style, 0u) << templateId;
        ASSERT_EQ(pTemplate->controls.size(), 117u);
        for (size_t i = 0; i < std::size(kTemplate109); ++i) {
            const TemplateRow& row = kTemplate109[i];
            const ResDialogControl& c = pTemplate->controls[i];
            const std::string where = std::to_string(templateId) + " #" + std::to_string(i) + " " + std::to_string(row.id);
            ExpectControlMatchesRow(c, row, where);
        }
    }
}

TEST(ProcessSpecifyTemplateTest, Menu52ReducesTheTechnicalLeadersFormOnly)
{
    const ResMenu* pMenu = AfxGetResourceTable().FindMenu(52);
    ASSERT_NE(pMenu, nullptr);
    std::vector<UINT> window;
    for (const ResMenuItem& popup : pMenu->items)
        if (popup.text == "Window")
            for (const ResMenuItem& item : popup.items)
                window.push_back(item.id);
    ASSERT_EQ(window.size(), 2u);
    EXPECT_EQ(window[1], 23639u);
}

TEST(ProcessSpecifyTemplateTest, EachRoleNamesItsPhaseTemplateMenuReduceCommandAndClosingQuestion)
{
    ResetDialogIdTable();
    struct RoleCase
    {
        const CProcessFormRole& role;
        int phase;
        int templateId;
        UINT menu, nativeMenu, reduce;
        BOOL nativeClose, englishCategoryTakenIn;
    };
    const RoleCase cases[] = {{ProcessDesignRole(), 2, 114, 32, 10052, 23637, TRUE, FALSE},
                              {ProcessDevelopRole(), 4, 110, 42, 42, 23638, TRUE, FALSE},
                              {ProcessSpecifyRole(), 32, 109, 52, 52, 23639, FALSE, TRUE}};
    for (const RoleCase& c : cases) {
        EXPECT_EQ(c.role.nWorkingPhase, c.phase);
        EXPECT_EQ(DialogIdTable[c.role.nDialogIdEntry], c.templateId);
        EXPECT_EQ(DefinitionFormMenu(c.phase, 0, true), c.role.nMenu);
        EXPECT_EQ(DefinitionFormMenu(c.phase, 1, true), c.role.nNativeMenu);
        EXPECT_EQ(c.role.nMenu, c.menu);
        EXPECT_EQ(c.role.nNativeMenu, c.nativeMenu);
        EXPECT_EQ(c.role.nReduceCommand, c.reduce);
        EXPECT_EQ(c.role.bNativeClosePrompt, c.nativeClose);
        EXPECT_EQ(c.role.bEnglishCategoryTakenIn, c.englishCategoryTakenIn);
    }
    // What the specifying role shares with the developing role and not with the designer's.
    const CProcessFormRole& s = ProcessSpecifyRole();
    EXPECT_FALSE(s.bModularStartHint);
    EXPECT_FALSE(s.bListsWorkflowOwnersClass);
    EXPECT_STREQ(s.szRejectedCommandName, ";");
    EXPECT_FALSE(s.bClearsAllStepsWithoutOwnData);
    EXPECT_STREQ(s.szOtherStepsCaution, ProcessDevelopRole().szOtherStepsCaution);
    EXPECT_FALSE(s.bNativeOtherStepsCaution);
    EXPECT_FALSE(s.bModularLibraryNeedsEmptyCodes);
    EXPECT_FALSE(s.bNativePhaseRefusals);
    EXPECT_FALSE(s.bActorChoiceIsNativeName);
}

// ---- The form in the main frame ----

class ProcessSpecifyTest : public ProcessFormTest
{
protected:
    CProcessDesignView* OpenIn(int phase, long id, long tag = -1)
    {
        if (Form())
            Close();
        return Open(id, tag, phase);
    }
    CProcessSpecifyView* Specify(long id, long tag = -1) { return dynamic_cast<CProcessSpecifyView*>(OpenIn(32, id, tag)); }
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
    void SetProcess(long id, const CString& assignments)
    {
        ExecuteModelSql("UPDATE PROCESS SET " + assignments + " WHERE Process_ID = " + NumberText(id));
    }
    void SetStep(long tag, const CString& assignments)
    {
        ExecuteModelSql("UPDATE WORKFLOW_PROCESS SET " + assignments + " WHERE Tag = " + NumberText(tag));
    }
    // One text column of one row, "(no row)" without it.
    CString Column(const char* table, const char* column, const char* key, long value)
    {
        if (CString(table) == "PROCESS") {
            CProcessSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter.Format("%s = %ld", key, value);
            set.Open();
            CString text = set.IsEOF() ? CString("(no row)") : CString(column) == "Informal_Spec" ? set.m_Informal_Spec : set.m_Name;
            set.Close();
            return text;
        }
        CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("%s = %ld", key, value);
        set.Open();
        CString text = set.IsEOF() ? CString("(no row)") : set.m_Formal_Spec;
        set.Close();
        return text;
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

TEST_F(ProcessSpecifyTest, TheTechnicalPhaseOpensTheSpecifyingRoleOnTemplate109)
{
    SavedValue<int> language(NativeLanguageMode);
    for (int native : {0, 1}) {
        NativeLanguageMode = native;
        CProcessSpecifyView* pForm = Specify(shop.packGoods);
        ASSERT_NE(pForm, nullptr);
        EXPECT_EQ(&pForm->Role(), &ProcessSpecifyRole());
        EXPECT_EQ(pForm->GetRuntimeClass()->m_lpszClassName, CString("CProcessSpecifyView"));
        // The first list chooser after the construction opens in the user's language.
        EXPECT_EQ(DialogIdTable[15], native ? 10204 : 204);
        EXPECT_EQ(ComboRows(23586).size(), 12u);
        EXPECT_EQ(ComboRows(23586).front(), "01");
        EXPECT_EQ(ComboRows(23588).size(), 31u);
        EXPECT_EQ(ComboRows(23588)[8], "09");
        EXPECT_EQ(ComboRows(23587).size(), 69u);
        EXPECT_EQ(ComboRows(23587).front(), "1970");
        EXPECT_EQ(ComboRows(23587).back(), "2038");
        // The controls without size are there and cannot be seen.
        for (const TemplateRow& row : kTemplate109) {
            if (row.id < 0 || row.cx != 0)
                continue;
            CRect box;
            Control(row.id)->GetWindowRect(&box);
            EXPECT_TRUE(box.IsRectEmpty()) << row.id;
        }
    }

    // The diary's keywords come from the program's install, not from the current folder.
    {
        TempFolder elsewhere;
        WriteFileBytes(elsewhere.File("Keywords.ini"), "strayword");
        char previous[4096];
        ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
        ASSERT_EQ(chdir(NormalizePath(elsewhere.Path()).GetString()), 0);
        CProcessSpecifyView* pForm = Specify(shop.packGoods);
        EXPECT_EQ(chdir(previous), 0);
        ASSERT_NE(pForm, nullptr);
        EXPECT_FALSE(pForm->m_grammarColorizer.IsKeyword("strayword"));
        EXPECT_TRUE(pForm->m_grammarColorizer.IsKeyword("while"));
    }

    // Reduce Window: its own command only; twice leaves nine sixteenths.
    CMDIChildWnd* pChild = frame->MDIGetActive();
    ASSERT_NE(pChild, nullptr);
    pChild->SetWindowPos(nullptr, 30, 50, 500, 400, SWP_NOZORDER);
    UserCommand(23638);
    UserCommand(23637);
    CRect rect;
    pChild->GetWindowRect(&rect);
    EXPECT_EQ(rect.Height(), 400);
    UserCommand(23639);
    UserCommand(23639);
    pChild->GetWindowRect(&rect);
    pChild->GetParent()->ScreenToClient(&rect);
    EXPECT_EQ(rect.Height(), 225);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.left, 30);
    EXPECT_EQ(rect.Width(), 500);
    // Used on and on, it stops at the caption and the borders.
    for (int i = 0; i < 20; ++i)
        UserCommand(23639);
    pChild->GetWindowRect(&rect);
    EXPECT_EQ(rect.Height(), GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYFRAME));
}

TEST_F(ProcessSpecifyTest, TheCategoryListFollowsTheProcessCategoryInEnglishAndNative)
{
    SavedValue<int> language(NativeLanguageMode);
    // A native name of 40 bytes or more gets no blanks.
    const CString longNative = "流程流程流程流程流程流程流程流程流程流程流程"; // 21 characters, 42 double-byte bytes
    ExecuteModelSql("UPDATE USER_PROCESS_CATEGORY_DEFINITION SET Process_Category_ShowName = '" + longNative +
                    "' WHERE Process_Category_Name = 'Process'");
    const long form = model->AddProcess("Order Form Waiting", -1, "Program Form Waiting");
    const long command = model->AddProcess("Save;", -1, "Program Command");
    const long letter = model->AddProcess("Saver", -1, "Program Command");
    const long coding = model->AddProcess("Code It", -1, "Program Coding");
    SetProcess(coding, "Method_Function = 'code()'");
    const long freeCoding = model->AddProcess("Code Free", -1, "Program Coding");
    struct CategoryCase
    {
        long id;
        std::vector<CString> must, mustNot;
    };
    const CategoryCase cases[] = {
        {form, {"Program Form"}, {"Process", "Program Dialog", "Program Command"}},
        {command, {"Program Command"}, {"Process", "Program Coding"}},
        {letter, {"Process", "Program Coding"}, {"Program Form"}},
        {coding, {"Program Coding"}, {"Process", "Library Modular"}},
        {freeCoding, {"Program Coding", "Process", "Library Modular", "Modular Coding"}, {"Program Form"}},
        // Delivery has sub-processes: only "Process".
        {shop.delivery, {"Process"}, {"Program Coding", "Library Modular"}},
    };
    for (int native : {0, 1}) {
        NativeLanguageMode = native;
        for (const CategoryCase& c : cases) {
            ASSERT_NE(Specify(c.id), nullptr);
            const std::vector<CString> rows = ComboRows(426);
            auto listed = [&](const CString& english) {
                for (const CString& row : rows)
                    if (native ? EnglishOf(row) == english : row == english)
                        return true;
                return false;
            };
            for (const CString& e : c.must)
                EXPECT_TRUE(listed(e)) << c.id << " " << e << " native " << native;
            for (const CString& e : c.mustNot)
                EXPECT_FALSE(listed(e)) << c.id << " " << e << " native " << native;
            if (c.id == shop.delivery) {
                ASSERT_EQ(rows.size(), 1u);
                // In native mode: the long native name, no blanks, then the English name.
                EXPECT_EQ(rows[0], native ? longNative + "( Process )" : CString("Process"));
            }
        }
    }
    // A short native name is padded with blanks to 40 bytes of the double-byte text (two for a
    // Chinese character); the category taken in is English.
    ExecuteModelSql("UPDATE USER_PROCESS_CATEGORY_DEFINITION SET Process_Category_ShowName = '编码' "
                    "WHERE Process_Category_Name = 'Program Coding'");
    NativeLanguageMode = 1;
    CProcessSpecifyView* pForm = Specify(coding);
    ASSERT_NE(pForm, nullptr);
    const std::vector<CString> rows = ComboRows(426);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], "编码" + CString(' ', 36) + "( Program Coding )");
    EXPECT_EQ(Text(426), rows[0]);
    pForm->UpdateFormData(TRUE);
    EXPECT_EQ(pForm->m_strCategory, "Program Coding");
}

TEST_F(ProcessSpecifyTest, TakingInTheFormPutsTheEnglishCategoryIntoTheProcessFromEitherDisplay)
{
    SavedValue<int> language(NativeLanguageMode);
    CProcessSpecifyView* pForm = Specify(shop.packGoods);
    ASSERT_NE(pForm, nullptr);
    struct TakeInCase
    {
        int native;
        const char* shown;
        const char* english;
    };
    const TakeInCase cases[] = {{0, "Library Modular", "Library Modular"},
                                {1, "库模块                                  ( Library Modular )", "Library Modular"},
                                {0, "Program Coding", "Program Coding"}};
    for (const TakeInCase& c : cases) {
        NativeLanguageMode = c.native;
        Control(426)->SetWindowText(c.shown);
        pForm->UpdateFormData(TRUE);
        EXPECT_EQ(pForm->m_strCategory, c.english) << c.shown;
        EXPECT_EQ(pForm->m_pProcess->m_strCategory, c.english) << c.shown;
    }
    // The round trip: the members go out and come back unchanged.
    NativeLanguageMode = 0;
    pForm->m_strTechnicalDescription = "technical text";
    pForm->m_strGlobalStateChecking = "x > 0";
    pForm->m_nPlannedDays = 7;
    pForm->m_dBudget = 12.5;
    pForm->UpdateFormData(FALSE);
    pForm->m_strTechnicalDescription.Empty();
    pForm->m_strGlobalStateChecking.Empty();
    pForm->m_nPlannedDays = 0;
    pForm->m_dBudget = 0;
    pForm->UpdateFormData(TRUE);
    EXPECT_EQ(pForm->m_strTechnicalDescription, "technical text");
    EXPECT_EQ(pForm->m_strGlobalStateChecking, "x > 0");
    EXPECT_EQ(pForm->m_nPlannedDays, 7);
    EXPECT_EQ(pForm->m_dBudget, 12.5);
}

TEST_F(ProcessSpecifyTest, TheEditLockRestoresTypingExceptTheStateCheckingAndMarksStatementChanges)
{
    AddStep(shop.packGoods, shop.delivery, 700);
    SetStep(700, "Entrance_Condition = 'a = 1', Formal_Spec = 'ok()'");
    CProcessSpecifyView* pForm = Specify(shop.packGoods, 700);
    ASSERT_NE(pForm, nullptr);
    for (int id : {324, 366, 654, 655, 668, 669, 784, 944}) {
        const CString before = Text(id);
        Put(id, "typed");
        EXPECT_EQ(Text(id), before) << id;
    }
    EXPECT_FALSE(pForm->m_pProcess->m_bModified);
    // 425 and 428: restored, and the process counts as changed.
    Put(425, "b = 2");
    EXPECT_EQ(Text(425), "a = 1");
    EXPECT_TRUE(pForm->m_pProcess->m_bModified);
    pForm->m_pProcess->m_bModified = FALSE;
    // 327 keeps the typed text in phases 8 and 32 and marks the process; restored otherwise.
    struct CheckingCase
    {
        int phase;
        bool kept;
    };
    for (const CheckingCase& c : {CheckingCase{32, true}, CheckingCase{8, true}, CheckingCase{4, false},
                                  CheckingCase{2, false}}) {
        theApp.m_nWorkingPhase = c.phase;
        pForm->m_pProcess->m_bModified = FALSE;
        Put(327, "typed()");
        EXPECT_EQ(Text(327) == "typed()", c.kept) << c.phase;
        EXPECT_EQ(pForm->m_pProcess->m_bModified != FALSE, c.kept) << c.phase;
        pForm->UpdateFormData(FALSE);
    }
    theApp.m_nWorkingPhase = 32;

    // The first focus on the description opens the long-text dialog once.
    {
        DialogScript dialogs;
        int opened = 0;
        dialogs.Add<CHelpEditDlg>([&](CHelpEditDlg& dlg) {
            ++opened;
            EXPECT_EQ(dlg.m_strTitle, "Process Definition Edit");
            dlg.EndDialog(IDOK);
        });
        Notify(366, EN_SETFOCUS);
        Notify(366, EN_SETFOCUS);
        EXPECT_EQ(opened, 1);
    }

    // Cancel: unmodified closes at once; modified asks 1690 and No keeps the form.
    pForm->m_pProcess->m_bModified = TRUE;
    {
        MessageBoxScript boxes;
        boxes.Answer(IDNO);
        UserClick(316);
        EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"Close without save?"}));
    }
    EXPECT_EQ(Form(), pForm);
    pForm->m_pProcess->m_bModified = FALSE;
    {
        MessageBoxScript boxes;
        UserClick(952);
        EXPECT_TRUE(boxes.Texts().empty());
    }
    EXPECT_EQ(Form(), nullptr);
}

TEST_F(ProcessSpecifyTest, ClosingWithUnsavedWorkAsksInEnglishHereAndByTheLanguageInTheOtherRoles)
{
    SavedValue<int> language(NativeLanguageMode);
    NativeLanguageMode = 1;
    CString english, native;
    english.LoadString(1642);
    native.LoadString(11642);
    struct CloseCase
    {
        int phase;
        CString question;
    };
    for (const CloseCase& c : {CloseCase{32, english}, CloseCase{4, native}, CloseCase{2, native}}) {
        CProcessDesignView* pForm = OpenIn(c.phase, shop.packGoods);
        ASSERT_NE(pForm, nullptr);
        pForm->m_pProcess->m_bModified = TRUE;
        MessageBoxScript boxes;
        boxes.Answer(IDNO);
        frame->CloseAllChildren();
        EXPECT_EQ(boxes.Texts(), (std::vector<CString>{c.question})) << c.phase;
        EXPECT_EQ(Form(), nullptr);
    }
}

TEST_F(ProcessSpecifyTest, AProcessWhoseRowIsGoneIsNamedAndClosedWithoutWritingARow)
{
    struct RoleCase
    {
        int phase;
        CRuntimeClass* pView;
    };
    for (const RoleCase& c : {RoleCase{32, RUNTIME_CLASS(CProcessSpecifyView)},
                              RoleCase{4, RUNTIME_CLASS(CProcessDevelopView)},
                              RoleCase{2, RUNTIME_CLASS(CProcessDesignView)},
                              RoleCase{1, RUNTIME_CLASS(CProcessView)}}) {
        long id = model->AddProcess("Gone Away", -1, "Process");
        const long gone = id;
        theApp.m_nWorkingPhase = c.phase;
        CurrentWorkflowStepTag = -1;
        // The document holds the process object when its row goes: the form's own reading of the
        // row at its initial update finds none.
        auto* pTemplate = new CMultiDocTemplate(52, RUNTIME_CLASS(COrvoDoc), RUNTIME_CLASS(CMDIChildWnd), c.pView);
        auto* pDoc = static_cast<COrvoDoc*>(pTemplate->CreateNewDocument());
        pDoc->m_pOwnTemplate = pTemplate;
        pDoc->m_pElement = CProcessObject::LoadOrCreate(id);
        ASSERT_NE(pDoc->m_pElement, nullptr);
        ExecuteModelSql("DELETE FROM PROCESS WHERE Process_ID = " + NumberText(gone));
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        CFrameWnd* pChild = pTemplate->CreateNewFrame(pDoc, nullptr);
        ASSERT_NE(pChild, nullptr);
        pTemplate->InitialUpdateFrame(pChild, pDoc, TRUE);
        ASSERT_NE(Form(), nullptr);
        DispatchWaitingMessages();
        CString expected;
        AfxFormatString1(expected, 55, NumberText(gone));
        EXPECT_EQ(boxes.Texts(), (std::vector<CString>{expected})) << c.phase;
        EXPECT_EQ(Form(), nullptr) << c.phase;
        EXPECT_EQ(Column("PROCESS", "Name", "Process_ID", gone), "(no row)") << c.phase;
    }
}

TEST_F(ProcessSpecifyTest, OkInThisPhaseStopsAtTheCautionAndTheOtherStepWarningAndKeepsLongCodesAside)
{
    // Three parameters and two values: the caution, a log line and no save in phase 32.
    SetProcess(shop.packGoods, "Method_Function = 'pack(a, b, c)'");
    AddStep(shop.packGoods, shop.delivery, 800, "x;y");
    AddStep(shop.packGoods, shop.delivery, 801, "x");
    CProcessSpecifyView* pForm = Specify(shop.packGoods, 800);
    ASSERT_NE(pForm, nullptr);
    const int logged = LogCount("Caution! some parameter did not assign its object variable.");
    pForm->m_strTechnicalDescription = "not stored";
    pForm->UpdateFormData(FALSE);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES).Answer(IDOK);
        UserClick(481);
        EXPECT_EQ(boxes.LastText(), "Caution! some parameter did not assign its object variable.\n");
    }
    EXPECT_EQ(Form(), pForm);
    EXPECT_EQ(LogCount("Caution! some parameter did not assign its object variable."), logged + 1);
    EXPECT_NE(Column("PROCESS", "Informal_Spec", "Process_ID", shop.packGoods), "not stored");

    // Values complete here, short in the other step: stored, then an OK-only warning keeps the form.
    SetProcess(shop.packGoods, "Method_Function = 'pack(a, b)'");
    pForm = Specify(shop.packGoods, 800);
    ASSERT_NE(pForm, nullptr);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES).Answer(IDOK);
        UserClick(950);
        ASSERT_EQ(boxes.Texts().size(), 2u);
        EXPECT_EQ(boxes.Texts()[1].Find("Caution! The same process with different Tag  = '801'"), 0);
        EXPECT_EQ(boxes.Boxes()[1].type & 0xFu, (UINT)MB_OK);
    }
    EXPECT_EQ(Form(), pForm);

    // Program codes of 1000 bytes stay in the row; of 1001 they go to the side file.
    SetStep(801, "Function_Parameter_Values = 'x;y'");
    struct CodesCase
    {
        int length;
        bool sideFile;
    };
    for (const CodesCase& c : {CodesCase{1001, true}, CodesCase{1000, false}}) {
        pForm = Specify(shop.packGoods, 800);
        ASSERT_NE(pForm, nullptr);
        pForm->m_strProgramCodes = CString(std::string(c.length, 'c').c_str());
        pForm->UpdateFormData(FALSE);
        {
            MessageBoxScript boxes;
            boxes.Answer(IDYES);
            UserClick(481);
        }
        EXPECT_EQ(Form(), nullptr) << c.length;
        const CString stored = ProcessColumn(shop.packGoods, "Program_Codes");
        const CString path = CodesFile("Pack Goods", shop.packGoods);
        if (c.sideFile) {
            EXPECT_EQ(stored, LONG_TEXT_REFERENCE + path);
            EXPECT_EQ(FileText(path), std::string(1001, 'c'));
        } else {
            EXPECT_EQ(stored.GetLength(), 1000);
            EXPECT_EQ(FileText(path), "(none)");
        }
    }
}

TEST_F(ProcessSpecifyTest, TheCategoryGuardsRefuseLogAndRestoreAsTheTableSays)
{
    auto choose = [&](const CString& category) {
        auto* pCombo = static_cast<CComboBox*>(Control(426));
        int row = pCombo->FindStringExact(-1, category);
        if (row < 0)
            row = pCombo->AddString(category);
        pCombo->SetCurSel(row);
        Notify(426, CBN_SELCHANGE);
    };
    // Outside phases 2 and 32: 1688 by its English id.
    {
        CProcessSpecifyView* pForm = Specify(shop.packGoods);
        ASSERT_NE(pForm, nullptr);
        theApp.m_nWorkingPhase = 8;
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        choose("Program Coding");
        EXPECT_EQ(boxes.LastText(),
                  "Warning! It can be done only in 'Technique Spesify' phase, and mostly by the technical leader. ");
        EXPECT_EQ(pForm->m_strCategory, "Process");
        theApp.m_nWorkingPhase = 32;
    }
    // A program command may only gain or lose "Waiting": 374.
    {
        const long command = model->AddProcess("Store;", -1, "Process");
        CProcessSpecifyView* pForm = Specify(command);
        ASSERT_NE(pForm, nullptr);
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        choose("Process");
        EXPECT_EQ(boxes.LastText(), "Not change it except add tail 'Waiting' or not");
        EXPECT_EQ(pForm->m_strCategory, "Process");
    }
    // A window category for a process that is no command: 376, Yes restores and logs.
    {
        CProcessSpecifyView* pForm = Specify(shop.packGoods);
        ASSERT_NE(pForm, nullptr);
        const int logged = LogCount("category must NOT be a 'Program Command'");
        MessageBoxScript boxes;
        boxes.Answer(IDYES).Answer(IDYES);
        choose("Program Form");
        CString expected;
        AfxFormatString1(expected, 376, NumberText(shop.packGoods));
        EXPECT_EQ(boxes.LastText(), expected);
        EXPECT_EQ(pForm->m_strCategory, "Process");
        EXPECT_EQ(LogCount("category must NOT be a 'Program Command'"), logged + 1);
    }
    // A process with its own workflow cannot become code: 356, logged.
    {
        AddStep(shop.shipGoods, shop.delivery, 760);
        const int logged = LogCount("Changing its type must first delete all sub-process");
        CProcessSpecifyView* pForm = Specify(shop.delivery);
        ASSERT_NE(pForm, nullptr);
        MessageBoxScript boxes;
        boxes.Answer(IDYES).Answer(IDOK);
        choose("Program Coding");
        CString expected;
        AfxFormatString1(expected, 356, NumberText(shop.delivery));
        EXPECT_EQ(boxes.LastText(), expected);
        EXPECT_EQ(pForm->m_strCategory, "Process");
        EXPECT_EQ(LogCount("Changing its type must first delete all sub-process"), logged + 1);
    }
    // Confirmed: the layout follows (program codes shown for "Program Coding") and OK stores it.
    {
        CProcessSpecifyView* pForm = Specify(shop.packGoods);
        ASSERT_NE(pForm, nullptr);
        {
            MessageBoxScript boxes;
            boxes.Answer(IDYES);
            choose("Program Coding");
        }
        EXPECT_EQ(pForm->m_strCategory, "Program Coding");
        EXPECT_TRUE(Visible(655));
        EXPECT_FALSE(Visible(668));
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        UserClick(481);
        EXPECT_EQ(Form(), nullptr);
        EXPECT_EQ(ProcessColumn(shop.packGoods, "Process_Category"), "Program Coding");
    }
}

TEST_F(ProcessSpecifyTest, InThisPhaseActorsOpenByDoubleClickButAreNeitherAddedNorDeleted)
{
    ExecuteModelSql("INSERT INTO PROCESS_ACTOR (Process_ID, Actor_ID, Tag) VALUES (" + NumberText(shop.packGoods) + ", " +
                    NumberText(shop.clerk) + ", 9001)");
    CProcessSpecifyView* pForm = Specify(shop.packGoods);
    ASSERT_NE(pForm, nullptr);
    ASSERT_EQ(Count(388), 1);
    EXPECT_FALSE(Visible(430));
    EXPECT_FALSE(Visible(431));
    EXPECT_FALSE(Visible(725));
    // Add and Delete refuse with 1678 and change nothing.
    for (int id : {430, 431}) {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        static_cast<CListBox*>(Control(388))->SetCurSel(0);
        Notify(id, BN_CLICKED);
        EXPECT_EQ(boxes.LastText(), "Warning ! It can be done only in 'Model Design' phase, and mostly by designer. ");
        EXPECT_EQ(Count(388), 1);
    }
    // No selection: the chooser; Cancel changes nothing.
    static_cast<CListBox*>(Control(388))->SetCurSel(-1);
    {
        DialogScript dialogs;
        int shown = 0;
        dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) {
            ++shown;
            dlg.EndDialog(IDCANCEL);
        });
        Notify(388, LBN_DBLCLK);
        EXPECT_EQ(shown, 1);
    }
    EXPECT_EQ(Count(388), 1);
    EXPECT_FALSE(pForm->m_pProcess->m_bModified);
    // A double click on the actor opens its form.
    static_cast<CListBox*>(Control(388))->SetCurSel(0);
    Notify(388, LBN_DBLCLK);
    EXPECT_EQ(dynamic_cast<CProcessDesignView*>(frame->GetActiveView()), nullptr);
}

TEST_F(ProcessSpecifyTest, TheStateCheckingBuilderRunsHereAndTheStatementBuildersDoNot)
{
    AddStep(shop.packGoods, shop.delivery, 720);
    SetStep(720, "Formal_Spec = 'old()'");
    CProcessSpecifyView* pForm = Specify(shop.packGoods, 720);
    ASSERT_NE(pForm, nullptr);
    {
        // An unscripted dialog or box would fail the test.
        MessageBoxScript boxes;
        Notify(482, BN_CLICKED);
        Notify(485, BN_CLICKED);
        EXPECT_TRUE(boxes.Texts().empty());
    }
    // Without a section row the builder gets "[]"; Cancel leaves the text.
    ExecuteModelSql("DELETE FROM System_Defined_Name WHERE List_Name = 'State Checking Section Name'");
    {
        DialogScript dialogs;
        dialogs.Add<CProgramBuilderDlg>([](CProgramBuilderDlg& dlg) {
            EXPECT_EQ(dlg.m_strSection, "[]");
            EXPECT_EQ(dlg.m_strProgram, "old()");
            dlg.m_strProgram = "changed()";
            dlg.EndDialog(IDCANCEL);
        });
        Notify(725, BN_CLICKED);
    }
    EXPECT_EQ(pForm->m_strGlobalStateChecking, "old()");
    {
        DialogScript dialogs;
        dialogs.Add<CProgramBuilderDlg>([](CProgramBuilderDlg& dlg) {
            dlg.m_strProgram = "new_state() \r\n";
            dlg.EndDialog(IDOK);
        });
        Notify(725, BN_CLICKED);
    }
    EXPECT_EQ(pForm->m_strGlobalStateChecking, "new_state()");
    EXPECT_EQ(Text(327), "new_state()");
    MessageBoxScript boxes;
    boxes.Answer(IDYES);
    UserClick(481);
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(Column("WORKFLOW_PROCESS", "Formal_Spec", "Tag", 720), "new_state()");
}

TEST_F(ProcessSpecifyTest, LoadingTakesCategoryNamesDatesCallsAndStepDataAsTheTableSays)
{
    model->AddRow<CSystemDefinedNameSet>([](CSystemDefinedNameSet& r) {
        r.m_List_Name = "Program Command End Symbol";
        r.m_Item_Name = ";";
    });
    // Names ending in an end symbol: a command, or by the object before "::" a form.
    const long command = model->AddProcess("Save;", -1, "");
    const long showForm = model->AddProcess((NumberText(shop.orderForm) + "::Show;").GetString(), -1, "");
    const long plain = model->AddProcess("Saver", -1, "");
    struct CategoryCase
    {
        long id;
        const char* shown;
        const char* kept;
        BOOL programmingNameOpen;
    };
    const CategoryCase categories[] = {
        {command, "Program Command", "Program Command", FALSE},
        {showForm, "Program Form", "Program Form", FALSE},
        // No end symbol: shown as "Process", the process keeps its empty category.
        {plain, "Process", "", FALSE},
    };
    for (const CategoryCase& c : categories) {
        CProcessSpecifyView* pForm = Specify(c.id);
        ASSERT_NE(pForm, nullptr);
        EXPECT_EQ(pForm->m_strCategory, c.shown) << c.id;
        EXPECT_EQ(pForm->m_pProcess->m_strCategory, c.kept) << c.id;
        EXPECT_EQ(Control(686)->IsWindowEnabled() != FALSE, c.programmingNameOpen != FALSE) << c.id;
    }
    EXPECT_EQ(Specify(command)->m_strProgrammingName, "Save;");

    // A name that is not English: the conversion says so once and 686 stays open for typing.
    {
        const long chinese = model->AddProcess("包装货物", -1, "Process");
        MessageBoxScript boxes;
        // The process object says so too each time it reads its row (opener, initial update, load).
        boxes.Answer(IDOK).Answer(IDOK).Answer(IDOK).Answer(IDOK);
        ASSERT_NE(Specify(chinese), nullptr);
        EXPECT_EQ(boxes.LastText(),
                  "Error In Convert ! the name '包装货物' is not English word, and can not to get its programming name.");
        EXPECT_TRUE(Control(686)->IsWindowEnabled());
    }

    // Dates with two, one and no "/".
    struct DateCase
    {
        const char* stored;
        const char *month, *day, *year;
    };
    for (const DateCase& c : {DateCase{"3/15/2024", "3", "15", "2024"}, DateCase{"3/2024", "3", "1", "2024"},
                              DateCase{"2024", "1", "1", "2024"}}) {
        SetProcess(shop.shipGoods, CString("Planning_Date = '") + c.stored + "'");
        CProcessSpecifyView* pForm = Specify(shop.shipGoods);
        ASSERT_NE(pForm, nullptr);
        EXPECT_EQ(pForm->m_strMonth, c.month) << c.stored;
        EXPECT_EQ(pForm->m_strDay, c.day) << c.stored;
        EXPECT_EQ(pForm->m_strYear, c.year) << c.stored;
    }

    // The call with the programming name, its numbered arguments, "bool", one staff per day, the
    // parameter values put into the linked description, the occurrence and the orphan step row.
    SetProcess(shop.packGoods, "Method_Function = 'old_name(a, , b)', Method_Return_Type = '', "
                               "Plan_Days_To_Complete = 5, Day_Staff_Amount = 0, "
                               "Function_Description = 'put _Var1 into _Var2 not _Var3'");
    AddStep(shop.packGoods, shop.delivery, 500, " x ; y ;");
    AddStep(shop.packGoods, 0, 501);
    model->AddRow<CWorkflowStateSet>([](CWorkflowStateSet& r) { r.m_Workflow_State_Name = "Done"; });
    long stateTag = -1;
    {
        CWorkflowStateSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Workflow_State_Name = 'Done'";
        set.Open();
        stateTag = set.m_Tag;
        set.Close();
    }
    model->AddRow<CWorkflowLinkSet>([&](CWorkflowLinkSet& r) {
        r.m_PreviousProcessTag = 500;
        r.m_WorkflowState_Tag = stateTag;
    });
    SetStep(500, "End_Conditions = 'ok;late;lost'");
    CProcessSpecifyView* pForm = Specify(shop.packGoods, 500);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->m_strFunctionCall, "Pack_Goods(a, , b)");
    ASSERT_EQ(Count(671), 2);
    EXPECT_EQ(Row(671, 0), "a  _Var1");
    EXPECT_EQ(Row(671, 1), "b  _Var2");
    EXPECT_EQ(pForm->m_strReturnedType, "bool");
    EXPECT_EQ(pForm->m_nDailyStaff, 1);
    EXPECT_EQ(pForm->m_strLinkedModularDescription, "put x into y not _Var3");
    const CString done = "Done:" + NumberText(stateTag);
    EXPECT_EQ(pForm->m_strExitStateLinksText, done + ";" + done + ";" + done);
    EXPECT_EQ(model->CountRows("WORKFLOW_PROCESS", "Tag = 501"), 0);
    EXPECT_EQ(Text(755), "  Delivery : " + NumberText(shop.delivery) + ".                (carrying Tag = 500)");

    // A modular process with sub-processes becomes a "Process" on the form and in the process.
    SetProcess(shop.delivery, "Process_Category = 'Modular Coding'");
    pForm = Specify(shop.delivery);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->m_strCategory, "Process");
    EXPECT_EQ(pForm->m_pProcess->m_strCategory, "Process");
}

TEST_F(ProcessSpecifyTest, InThisPhaseTheLayoutFollowsTheCategoryOwnWorkflowAndOutgoingLinks)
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
    AddStep(shop.packGoods, shop.delivery, 650);
    model->AddRow<CSystemDefinedNameSet>([](CSystemDefinedNameSet& r) {
        r.m_List_Name = "Concurrent";
        r.m_Item_Name = "yes";
    });
    struct LayoutCase
    {
        long id;
        bool codes, call, library, setType, endCases, concurrent;
    };
    const LayoutCase cases[] = {
        {coding, true, false, false, true, true, true},     {command, false, false, false, false, false, true},
        {window, false, false, false, false, false, false}, {modular, true, true, true, true, true, true},
        {other, true, true, false, true, true, true},       {webWaiting, true, true, false, true, true, true},
        // Delivery has its own workflow: its program section follows the workflow mask.
        {shop.delivery, false, true, false, false, false, true},
    };
    for (const LayoutCase& c : cases) {
        ASSERT_NE(Specify(c.id, c.id == shop.delivery ? -1 : 600 + c.id), nullptr);
        const CString label = NumberText(c.id);
        EXPECT_EQ(Visible(655) != FALSE, c.codes) << label;
        EXPECT_EQ(Visible(668) != FALSE, c.call) << label;
        EXPECT_EQ(Visible(848) != FALSE, c.library) << label;
        EXPECT_EQ((Control(1073)->GetStyle() & WS_VISIBLE) != 0, c.setType) << label;
        EXPECT_EQ(Visible(1075) != FALSE, c.endCases) << label;
        EXPECT_EQ(Visible(956) != FALSE, c.endCases) << label;
        EXPECT_EQ(Visible(1082) != FALSE, c.concurrent) << label;
        // The same in this phase for every category.
        EXPECT_TRUE(Control(426)->IsWindowEnabled()) << label;
        EXPECT_TRUE(Control(681)->IsWindowEnabled()) << label;
        EXPECT_TRUE(Control(1082)->IsWindowEnabled()) << label;
        for (int id : {392, 395, 381, 384})
            EXPECT_NE(Control(id)->GetStyle() & WS_VISIBLE, 0u) << label << " " << id;
        for (int id : {482, 485, 406, 410, 725, 631, 633, 430, 431})
            EXPECT_FALSE(Visible(id)) << label << " " << id;
    }
    EXPECT_EQ(Specify(webWaiting, 600 + webWaiting) ? Text(1082) : CString(), "One Form Waiting Is Enough, No Repeat:");
    // One outgoing link: no end cases.
    const long single = model->AddProcess("Once", -1, "Process");
    AddStep(single, shop.shop, 690);
    model->AddRow<CWorkflowLinkSet>([&](CWorkflowLinkSet& r) { r.m_PreviousProcessTag = 690; });
    ASSERT_NE(Specify(single, 690), nullptr);
    EXPECT_FALSE(Visible(1075));
    EXPECT_FALSE(Visible(957));
}

TEST_F(ProcessSpecifyTest, SavingWritesTheStepTheDiaryRowsAndKeepsAnotherClasssDescription)
{
    // No step row: PROCESS and the diary are written, the list texts keep their values.
    CProcessSpecifyView* pForm = Specify(shop.packGoods, 4040);
    ASSERT_NE(pForm, nullptr);
    pForm->m_strTechnicalDescription = "technical one";
    pForm->m_strComments = "first diary";
    pForm->m_strSendVariablesText = "kept";
    pForm->UpdateFormData(FALSE);
    ASSERT_TRUE(Store(pForm));
    EXPECT_EQ(Column("PROCESS", "Informal_Spec", "Process_ID", shop.packGoods), "technical one");
    EXPECT_EQ(Comments(shop.packGoods), "first diary");
    EXPECT_EQ(pForm->m_strSendVariablesText, "kept");
    // A later save overwrites the first comment row; no second row.
    pForm->m_strComments = "second diary";
    ASSERT_TRUE(Store(pForm));
    EXPECT_EQ(Comments(shop.packGoods), "second diary");
    EXPECT_EQ(model->CountRows("Process_Update_Comments", ("Process_ID = " + NumberText(shop.packGoods)).GetString()), 1);

    // A step in the workflow of another class: the description stays, the technical texts go to
    // the process and the step. In a workflow of the same class the description is written.
    AddStep(shop.packGoods, shop.delivery, 4041);
    struct ClassCase
    {
        long deliveryClass;
        bool descriptionKept;
    };
    for (const ClassCase& c : {ClassCase{shop.table, false}, ClassCase{shop.orderForm, true}}) {
        ExecuteModelSql("DELETE FROM PROCESS_MATTER");
        AddProcessObjectRow(shop.packGoods, shop.table);
        AddProcessObjectRow(shop.delivery, c.deliveryClass);
        SetProcess(shop.packGoods, "Description = 'as stored'");
        pForm = Specify(shop.packGoods, 4041);
        ASSERT_NE(pForm, nullptr);
        EXPECT_EQ(pForm->m_pProcess->IsStepOfOtherClass(shop.packGoods, 4041), c.descriptionKept ? TRUE : FALSE);
        pForm->m_strDescription = "changed description";
        pForm->m_strTechnicalDescription = "technical two";
        pForm->UpdateFormData(FALSE);
        ASSERT_TRUE(Store(pForm));
        EXPECT_EQ(ProcessColumn(shop.packGoods, "Description"),
                  c.descriptionKept ? "as stored" : "changed description");
        EXPECT_EQ(Column("PROCESS", "Informal_Spec", "Process_ID", shop.packGoods), "technical two");
        EXPECT_EQ(StepColumn(4041, "Technical"), "technical two");
    }
}

TEST_F(ProcessSpecifyTest, ActorsAreChosenByADoubleClickWithoutSelectionAndDeletingLetsTheFormReload)
{
    const long actor = model->AddActor("Packer");
    model->OpenDirectories();
    CProcessSpecifyView* pForm = Specify(shop.packGoods);
    ASSERT_NE(pForm, nullptr);
    ASSERT_EQ(Count(388), 0);
    {
        DialogScript dialogs;
        Choose(dialogs, "Packer", actor);
        Notify(388, LBN_DBLCLK);
    }
    ASSERT_EQ(Count(388), 1);
    EXPECT_EQ(Row(388, 0), "Packer");
    EXPECT_TRUE(pForm->m_pProcess->m_bModified);
    // The same name again: 1693, nothing added.
    static_cast<CListBox*>(Control(388))->SetCurSel(-1);
    {
        DialogScript dialogs;
        Choose(dialogs, "Packer", actor);
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        Notify(388, LBN_DBLCLK);
        EXPECT_EQ(boxes.LastText(),
                  "Warning! The name 'Packer' is already in use. Use a different name or remove the already use.");
    }
    EXPECT_EQ(Count(388), 1);
    // Deleting (a designer's change) stores the links at once and lets activations reload again.
    theApp.m_nWorkingPhase = 2;
    static_cast<CListBox*>(Control(388))->SetCurSel(0);
    Notify(431, BN_CLICKED);
    EXPECT_EQ(Count(388), 0);
    EXPECT_FALSE(pForm->m_bIgnoreActivation);
    EXPECT_EQ(model->CountRows("PROCESS_ACTOR", ("Process_ID = " + NumberText(shop.packGoods)).GetString()), 0);
    theApp.m_nWorkingPhase = 32;
}

TEST_F(ProcessSpecifyTest, AsAPersonTheTechnicalLeaderChangesAProcessAndFindsItStoredOnReopening)
{
    AddStep(shop.packGoods, shop.delivery, 930);
    SetStep(930, "Entrance_Condition = 'a = 1', Exit_Condition = 'b = 2', End_Conditions = 'ok', "
                 "Technical_Specification = 'tech note'");
    SetProcess(shop.packGoods, "Description = 'Packs the goods', Informal_Spec = 'tech note', Planning_Date = '3/15/2024'");
    ExecuteModelSql("INSERT INTO PROCESS_ACTOR (Process_ID, Actor_ID, Tag) VALUES (" + NumberText(shop.packGoods) + ", " +
                    NumberText(shop.clerk) + ", 9002)");
    const std::map<CString, CString> before = {
        {"Name", "Pack Goods"}, {"Description", "Packs the goods"}, {"Informal_Spec", "tech note"},
        {"Planning_Date", "3/15/2024"}};
    CProcessSpecifyView* pForm = Specify(shop.packGoods, 930);
    ASSERT_NE(pForm, nullptr);
    CMDIChildWnd* pFormFrame = frame->MDIGetActive();

    // Another category, confirmed.
    auto* pCategories = static_cast<CComboBox*>(Control(426));
    const int coding = pCategories->FindStringExact(-1, "Program Coding");
    ASSERT_GE(coding, 0);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        EXPECT_TRUE(UserSelect(426, coding));
        EXPECT_EQ(boxes.Texts().size(), 1u);
    }
    // Typing into the technical description is undone; the state checking takes what is typed.
    EXPECT_TRUE(UserType(324, "typed over"));
    EXPECT_EQ(Text(324), "tech note");
    // "Set  It" of the state checking has no place on this form in this phase: it is typed.
    EXPECT_FALSE(UserClick(725));
    EXPECT_TRUE(UserType(327, "stock() > 0"));
    // A double click on the actor opens its form; back to the process form.
    ASSERT_EQ(Count(388), 1);
    EXPECT_TRUE(UserDoubleClick(388, 0));
    EXPECT_NE(frame->MDIGetActive(), pFormFrame);
    frame->MDIActivate(pFormFrame);
    ASSERT_EQ(Form(), pForm);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        EXPECT_TRUE(UserClick(481));
    }
    EXPECT_NE(frame->MDIGetActive(), pFormFrame);
    frame->CloseAllChildren();

    // Reopened: the rows as the store writes them.
    pForm = Specify(shop.packGoods, 930);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->m_strCategory, "Program Coding");
    EXPECT_EQ(Text(327), "stock() > 0");
    CProcessSet process(theModelDatabase.m_pDatabase);
    process.m_strFilter = "Process_ID = " + NumberText(shop.packGoods);
    process.Open();
    ASSERT_FALSE(process.IsEOF());
    EXPECT_EQ(process.m_Process_Category, "Program Coding");
    EXPECT_EQ(process.m_Name, before.at("Name"));
    EXPECT_EQ(process.m_ProcessShow_Name, pForm->m_strNativeName);
    EXPECT_EQ(process.m_Programming_Name, "Pack_Goods");
    EXPECT_EQ(process.m_Description, before.at("Description"));
    EXPECT_EQ(process.m_Informal_Spec, before.at("Informal_Spec"));
    EXPECT_EQ(process.m_Planning_Date, before.at("Planning_Date"));
    EXPECT_EQ(process.m_Method_Return_Type, "bool");
    process.Close();
    CWorkflowSubProcessSet step(theModelDatabase.m_pDatabase);
    step.m_strFilter = "Tag = 930";
    step.Open();
    ASSERT_FALSE(step.IsEOF());
    EXPECT_EQ(step.m_Technical_Specification, "tech note");
    EXPECT_EQ(step.m_Formal_Spec, "stock() > 0");
    EXPECT_EQ(step.m_Entrance_Condition, "a = 1");
    EXPECT_EQ(step.m_Exit_Condition, "b = 2");
    EXPECT_EQ(step.m_End_Conditions, "ok");
    EXPECT_EQ(step.m_Function_Parameter_Values, "");
    EXPECT_EQ(step.m_Concurrent, 0);
    step.Close();
    EXPECT_EQ(Comments(shop.packGoods), "");
    EXPECT_EQ(model->CountRows("PROCESS_ACTOR", ("Process_ID = " + NumberText(shop.packGoods)).GetString()), 1);
}

TEST_F(ProcessSpecifyTest, EveryRoleShowsTheSameProcessAndOkWithoutChangeLeavesRowsAndSideFilesAsTheyWere)
{
    // One process with every stored field: codes of 1,500 bytes and a Chinese diary of 1,200 bytes
    // in side files, the step's lists and end cases.
    const std::string codes(1500, 'k');
    std::string diary;
    while (diary.size() < 1200)
        diary += "日志";
    AddStep(shop.packGoods, shop.delivery, 940,
            "x;y");
    SetStep(940, "Technical_Specification = 'tech note', Function_May_Use_Variables = 's1;s2', "
                 "Function_Return_Value_Variables = 'r1', Function_Monitoring_Variables = 'm1', "
                 "Entrance_Condition = 'a = 1', Exit_Condition = 'b = 2', Formal_Spec = 'ok()', "
                 "End_Conditions = 'done;late', Link_To_End_States = 'Done:1;Late:2', Concurrent = 1");
    SetProcess(shop.packGoods, "Method_Function = 'Pack_Goods(a, b)', Method_Return_Type = 'int', "
                               "Method_Return_Success = '1', Method_Return_Error = '0', "
                               "Function_Description = 'packs', Modular_FileName = 'pack.modular', "
                               "Process_Private_Type = 'public', Include_Source = 'a.h;b.h', Net_Host = 'host', "
                               "Planning_Date = '3/15/2024', Plan_Days_To_Complete = 5, Day_Staff_Amount = 2, "
                               "Outlay = 10.5, Have_Done_Rate = 3, Staff_Equipment = 'crew', "
                               "Description = 'Packs the goods', Informal_Spec = 'tech note', ProcessShow_Name = 'Pakete'");
    {
        // The form itself writes the side files the first time, as a store does.
        CProcessDesignView* pForm = OpenIn(2, shop.packGoods, 940);
        ASSERT_NE(pForm, nullptr);
        pForm->m_strProgramCodes = codes.c_str();
        pForm->m_strComments = diary.c_str();
        pForm->UpdateFormData(FALSE);
        ASSERT_TRUE(Store(pForm));
        Close();
    }
    const CString codesFile = CodesFile("Pack Goods", shop.packGoods);
    const CString diaryFile = LongTextPath("Pack Goods", shop.packGoods, LONG_TEXT_COMMENT);
    ASSERT_EQ(FileText(codesFile), codes);
    ASSERT_EQ(FileText(diaryFile), diary);
    EXPECT_EQ(Comments(shop.packGoods), LONG_TEXT_REFERENCE + diaryFile);

    // The members each form shows (rows: members; columns: the forms).
    using Member = std::pair<const char*, std::function<CString(CProcessDesignView*)>>;
    const std::vector<Member> members = {
        {"name", [](CProcessDesignView* f) { return f->m_strName; }},
        {"native name", [](CProcessDesignView* f) { return f->m_strNativeName; }},
        {"programming name", [](CProcessDesignView* f) { return f->m_strProgrammingName; }},
        {"category", [](CProcessDesignView* f) { return f->m_strCategory; }},
        {"description", [](CProcessDesignView* f) { return f->m_strDescription; }},
        {"technical", [](CProcessDesignView* f) { return f->m_strTechnicalDescription; }},
        {"codes", [](CProcessDesignView* f) { return f->m_strProgramCodes; }},
        {"diary", [](CProcessDesignView* f) { return f->m_strComments; }},
        {"call", [](CProcessDesignView* f) { return f->m_strFunctionCall; }},
        {"returned type", [](CProcessDesignView* f) { return f->m_strReturnedType; }},
        {"success", [](CProcessDesignView* f) { return f->m_strReturnSuccess; }},
        {"error", [](CProcessDesignView* f) { return f->m_strReturnError; }},
        {"linked description", [](CProcessDesignView* f) { return f->m_strLinkedModularDescription; }},
        {"modular file", [](CProcessDesignView* f) { return f->m_strModularFileName; }},
        {"access type", [](CProcessDesignView* f) { return f->m_strProcessIs; }},
        {"include files", [](CProcessDesignView* f) { return f->m_strIncludeFiles; }},
        {"net host", [](CProcessDesignView* f) { return f->m_strNetHost; }},
        {"date", [](CProcessDesignView* f) { return f->m_strCompletedDate; }},
        {"parameter data", [](CProcessDesignView* f) { return f->m_strParameterDataText; }},
        {"send", [](CProcessDesignView* f) { return f->m_strSendVariablesText; }},
        {"retrieve", [](CProcessDesignView* f) { return f->m_strRetrieveVariablesText; }},
        {"checking", [](CProcessDesignView* f) { return f->m_strCheckingVariablesText; }},
        {"before", [](CProcessDesignView* f) { return f->m_strStatementsBefore; }},
        {"after", [](CProcessDesignView* f) { return f->m_strStatementsAfter; }},
        {"state checking", [](CProcessDesignView* f) { return f->m_strGlobalStateChecking; }},
        {"end conditions", [](CProcessDesignView* f) { return f->m_strEndConditionsText; }},
        {"exit links", [](CProcessDesignView* f) { return f->m_strExitStateLinksText; }},
        {"occurrence", [](CProcessDesignView* f) { return f->m_strWorkflow; }},
        {"concurrent", [](CProcessDesignView* f) { return NumberText(f->m_bConcurrent); }},
        {"planned days", [](CProcessDesignView* f) { return NumberText(f->m_nPlannedDays); }},
        {"day staff", [](CProcessDesignView* f) { return NumberText(f->m_nDailyStaff); }},
        {"staff", [](CProcessDesignView* f) { return f->m_strStaffEquipment; }},
        {"budget", [](CProcessDesignView* f) {
             CString t;
             t.Format("%g", f->m_dBudget);
             return t;
         }},
        {"done rate", [](CProcessDesignView* f) {
             CString t;
             t.Format("%g", f->m_dRequiredDays);
             return t;
         }},
        {"parameters", [](CProcessDesignView*) { return NumberText(Count(671)); }},
        {"actors", [](CProcessDesignView*) { return NumberText(Count(388)); }},
    };
    auto rows = [&] {
        std::map<CString, CString> all;
        auto number = [](double value) {
            CString t;
            t.Format("%g", value);
            return t;
        };
        CProcessSet p(theModelDatabase.m_pDatabase);
        p.m_strFilter = "Process_ID = " + NumberText(shop.packGoods);
        p.Open();
        if (!p.IsEOF())
            all = {{"Name", p.m_Name},
                   {"ProcessShow_Name", p.m_ProcessShow_Name},
                   {"Programming_Name", p.m_Programming_Name},
                   {"Process_Category", p.m_Process_Category},
                   {"Description", p.m_Description},
                   {"Informal_Spec", p.m_Informal_Spec},
                   {"Planning_Date", p.m_Planning_Date},
                   {"Plan_Days_To_Complete", NumberText(p.m_Plan_Days_To_Complete)},
                   {"Day_Staff_Amount", NumberText(p.m_Day_Staff_Amount)},
                   {"Outlay", number(p.m_Outlay)},
                   {"Have_Done_Rate", number(p.m_Have_Done_Rate)},
                   {"Staff_Equipment", p.m_Staff_Equipment},
                   {"Method_Function", p.m_Method_Function},
                   {"Method_Return_Type", p.m_Method_Return_Type},
                   {"Method_Return_Success", p.m_Method_Return_Success},
                   {"Method_Return_Error", p.m_Method_Return_Error},
                   {"Program_Codes", p.m_Program_Codes},
                   {"Modular_FileName", p.m_Modular_FileName},
                   {"Function_Description", p.m_Function_Description},
                   {"Process_Private_Type", p.m_Process_Private_Type},
                   {"Include_Source", p.m_Include_Source},
                   {"Net_Host", p.m_Net_Host}};
        p.Close();
        CWorkflowSubProcessSet w(theModelDatabase.m_pDatabase);
        w.m_strFilter = "Tag = 940";
        w.Open();
        if (!w.IsEOF()) {
            all["Technical_Specification"] = w.m_Technical_Specification;
            all["Function_Parameter_Values"] = w.m_Function_Parameter_Values;
            all["Function_May_Use_Variables"] = w.m_Function_May_Use_Variables;
            all["Function_Return_Value_Variables"] = w.m_Function_Return_Value_Variables;
            all["Function_Monitoring_Variables"] = w.m_Function_Monitoring_Variables;
            all["Entrance_Condition"] = w.m_Entrance_Condition;
            all["Exit_Condition"] = w.m_Exit_Condition;
            all["Formal_Spec"] = w.m_Formal_Spec;
            all["End_Conditions"] = w.m_End_Conditions;
            all["Link_To_End_States"] = w.m_Link_To_End_States;
            all["Concurrent"] = NumberText(w.m_Concurrent);
            all["WorkflowProcess_ID"] = NumberText(w.m_WorkflowProcess_ID);
        }
        w.Close();
        all["Comments"] = Comments(shop.packGoods);
        all["codes file"] = FileText(codesFile).c_str();
        all["diary file"] = FileText(diaryFile).c_str();
        all["comment rows"] = NumberText(model->CountRows("Process_Update_Comments",
                                                      ("Process_ID = " + NumberText(shop.packGoods)).GetString()));
        return all;
    };
    const std::map<CString, CString> stored = rows();
    const int phases[] = {2, 4, 32, 8, 1};
    std::map<CString, std::vector<CString>> shown;
    for (int phase : phases) {
        CProcessDesignView* pForm = OpenIn(phase, shop.packGoods, 940);
        ASSERT_NE(pForm, nullptr) << phase;
        for (const Member& m : members)
            shown[m.first].push_back(m.second(pForm));
        {
            MessageBoxScript boxes;
            boxes.Answer(IDYES);
            UserClick(481);
        }
        EXPECT_EQ(Form(), nullptr) << phase;
        const std::map<CString, CString> after = rows();
        for (const auto& [column, value] : stored)
            EXPECT_EQ(after.at(column), value) << phase << " " << column;
    }
    for (const Member& m : members) {
        const std::vector<CString>& values = shown[m.first];
        EXPECT_EQ(values[1], values[0]) << m.first << " develop/design";
        EXPECT_EQ(values[2], values[0]) << m.first << " specify/design";
        EXPECT_EQ(values[3], values[0]) << m.first << " validate/design";
        EXPECT_EQ(values[4], values[0]) << m.first << " general/design";
    }
    EXPECT_EQ(shown["codes"][2], CString(codes.c_str()));
    EXPECT_EQ(shown["diary"][2], CString(diary.c_str()));
}

} // namespace
