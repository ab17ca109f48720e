// The Developing Worker's process form of the Assembling phase beside the Designing phase's form:
// its template and menu, the rows where the two roles differ, loading and OK, the field guards,
// the diary and side files, the builders, the workflow choice and the completed date.

#include "forms/process/ProcessDevelopView.h"
#include "forms/process/ProcessFormTestSupport_test.h"

#include "dialogs/HelpEditDlg.h"
#include "app/ModelWindows.h"
#include "editor/ColorEditWnd.h"
#include "editor/modular/ProcessModularCodesDlg.h"
#include "expression/builder/ProgramBuilderDlg.h"
#include "model/ActorObject.h"
#include "model/MatterObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WindowStyles.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// ---- Template 110 and menu 42 ----

struct PlacedControl
{
    int id; // -1 for an unnamed label, found by its text and top
    const char* kind;
    const char* text;
    int x, y, cx, cy;
};

const std::string kEquals(122, '=');

const PlacedControl kPlaced[] = {
    {1058, "STATIC", "", 0, 0, 1, 1},
    {-1, "STATIC",
     "#####################   (B)     TECHNIQUE   SPECIFICATION   SECTION   ( technical  leader  uses only )   "
     "###################",
     5, 15, 456, 8},
    {-1, "STATIC", "Process Name  In Programming:", 10, 34, 53, 17},
    {686, "EDIT", "", 74, 36, 324, 14},
    {481, "BUTTON", "OK", 407, 36, 53, 29},
    {23207, "STATIC", "Technical  Description:  (Specification) ", 10, 54, 52, 30},
    {324, "EDIT", "", 74, 54, 324, 115},
    {316, "BUTTON", "Cancel", 407, 67, 53, 27},
    {-1, "STATIC", "Process Category: ", 9, 172, 59, 11},
    {426, "COMBOBOX", "", 73, 172, 151, 227},
    {1082, "BUTTON", "It Is A Concurrent Process:", 280, 175, 118, 11},
    {-1, "STATIC",
     "#####################   (C)   PROGRAM   ASSEMBLE   SECTION   ( assembling  worker  uses  only )   "
     "#######################",
     6, 226, 462, 8},
    {791, "BUTTON", "Program:", 9, 242, 394, 326},
    {848, "BUTTON", "        Go To   Modular Library", 407, 245, 53, 35},
    {668, "EDIT", "", 74, 257, 324, 16},
    {677, "STATIC", "Process:            ( Function Call )", 18, 258, 49, 18},
    {654, "EDIT", "", 74, 275, 324, 38},
    {870, "STATIC", "A Linked Modular Description:", 18, 277, 49, 29},
    {790, "STATIC", "Input Data:", 18, 318, 38, 9},
    {673, "STATIC", "Parameters:", 75, 318, 97, 8},
    {674, "STATIC", "Each  Parameter  Has  Refered To  A  Following  Data:", 189, 319, 181, 8},
    {672, "LISTBOX", "", 186, 329, 212, 61},
    {671, "LISTBOX", "", 73, 330, 113, 61},
    {655, "EDIT", "", 75, 393, 324, 112},
    {678, "STATIC", "Process Modular Codes:", 16, 394, 56, 16},
    {779, "STATIC", "Returned   Type:", 16, 506, 56, 12},
    {784, "EDIT", "", 74, 506, 324, 14},
    {669, "EDIT", "", 74, 522, 324, 13},
    {754, "STATIC", "Net Host:", 17, 524, 34, 8},
    {789, "LISTBOX", "", 74, 537, 324, 20},
    {753, "STATIC", "Include Files:", 18, 539, 48, 10},
    {950, "BUTTON", "OK", 412, 539, 53, 27},
    {952, "BUTTON", "Cancel", 410, 570, 53, 27},
    {23588, "COMBOBOX", "", 94, 573, 30, 219},
    {23586, "COMBOBOX", "", 160, 573, 30, 220},
    {23587, "COMBOBOX", "", 221, 573, 37, 222},
    {682, "STATIC", "Completed Date:", 9, 576, 56, 13},
    {23589, "STATIC", "Day:", 73, 576, 20, 10},
    {23590, "STATIC", "Month:", 130, 576, 24, 10},
    {23591, "STATIC", "Year:", 196, 576, 19, 10},
    {-1, "STATIC", kEquals.c_str(), 5, 976, 490, 8},
    {-1, "STATIC", kEquals.c_str(), 5, 981, 490, 8},
};

struct ZeroSizeControl
{
    int id;
    const char* kind;
    const char* text;
    bool hidden;
};

const ZeroSizeControl kZeroSize[] = {
    {327, "EDIT", "", false}, {363, "EDIT", "", false}, {366, "EDIT", "", false}, {377, "LISTBOX", "", true},
    {381, "BUTTON", "Add", true}, {384, "BUTTON", "Delete", true}, {388, "LISTBOX", "", false},
    {392, "BUTTON", "Add", true}, {395, "BUTTON", "Delete", true}, {406, "BUTTON", "Add", false},
    {410, "BUTTON", "Delete", false}, {414, "LISTBOX", "", true}, {416, "LISTBOX", "", false},
    {425, "EDIT", "", false}, {428, "EDIT", "", false}, {430, "BUTTON", "Add", false},
    {431, "BUTTON", "Delete", false}, {482, "BUTTON", "Set  It", false}, {485, "BUTTON", "Set  It", false},
    {631, "BUTTON", "Add", false}, {633, "BUTTON", "Delete", false}, {644, "BUTTON", "Change", true},
    {656, "LISTBOX", "", false}, {657, "STATIC", "", true}, {675, "STATIC", "End Condition:", false},
    {676, "STATIC", "Links To An Exit State Of The  Current Process:", false}, {681, "EDIT", "", true},
    {709, "STATIC", "Global Satate Checking On Process Model:", false},
    {710, "STATIC", "Statements After This Process:", false},
    {711, "STATIC", "Statements Befor this Process:", false}, {714, "STATIC", "It is in an object (class):", false},
    {722, "STATIC", "Actors:", false}, {725, "BUTTON", "Set  It", false}, {755, "COMBOBOX", "", false},
    {797, "STATIC", "Variables      Send Value:", true}, {837, "STATIC", "Variables Retrieving Value:", true},
    {872, "BUTTON", "Append", false}, {873, "STATIC", "Need Reset Testing Data:", false},
    {874, "EDIT", "", false}, {876, "COMBOBOX", "", false}, {877, "STATIC", "Process Is:", false},
    {936, "STATIC",
     "===========================    MODEL   CHECKING   SECTION   (  quality  examiner  and  technical  leader  use  "
     "only  )   ======================",
     false},
    {940, "STATIC",
     "#########################   (D)    PROGRAM   TESTING  SECTION     (  quality  examiner  uses  only  )    "
     "#########################",
     false},
    {944, "EDIT", "", true}, {945, "STATIC", "Function Value Variable:", true}, {956, "LISTBOX", "", false},
    {957, "LISTBOX", "", false}, {1062, "STATIC", "Variables  for           Global Satate Checking:", false},
    {1063, "BUTTON", "Respond", false}, {1072, "BUTTON", "Select This Model Checking", false},
    {1073, "BUTTON", "Set", false}, {1074, "BUTTON", "UnSet", false},
    {1075, "BUTTON", "Add A New End Case                 =>", false},
    {1076, "BUTTON", "Delete An End Case                   =>", false}, {1077, "BUTTON", "Get An Exit State", false},
    {1079, "BUTTON", "New Description", false}, {1084, "BUTTON", "Edit", false},
    {23197, "BUTTON", "Delete The  Linked Modular", false}, {23569, "STATIC", "Name  ( Native ):", false},
    {23570, "EDIT", "", false}, {23620, "EDIT", "", false}, {23621, "STATIC", "Need days to complete process:", false},
    {23622, "STATIC", "Total Planned Days:", false}, {23623, "EDIT", "", false},
    {23624, "STATIC", "Day Staff Amount:", false}, {23625, "EDIT", "", false}, {23626, "COMBOBOX", "", true},
    {23627, "EDIT", "", false}, {23628, "STATIC", "Staff&Facility:", false}, {23629, "STATIC", "Buget: $", false},
    {-1, "STATIC", "Name ( English ):", false},
    {-1, "STATIC", "Description:         (After empty line may type examples)", false},
    {-1, "STATIC", "Comment, Update And Testing Diary:", false}, {-1, "STATIC", "It Ocuurs In Workflows:", false},
    {-1, "STATIC",
     "################################   (A)     DESIGNING   SECTION   (  designer  uses  only  )   "
     "#################################",
     false},
};

TEST(ProcessDevelopTemplateTest, Template110PlacesFortyTwoControlsAndKeepsSeventyFiveWithoutSize)
{
    EXPECT_EQ(std::size(kPlaced), 42u);
    EXPECT_EQ(std::size(kZeroSize), 75u);
    for (UINT templateId : {110u, 10110u}) {
        const ResDialogTemplate* pTemplate = AfxGetResourceTable().FindDialog(templateId);
        ASSERT_NE(pTemplate, nullptr) << templateId;
        EXPECT_EQ(pTemplate->cx, 475);
        EXPECT_EQ(pTemplate->cy, 670);
        EXPECT_EQ(pTemplate->fontFace, "MS Sans Serif");
        EXPECT_EQ(pTemplate->caption, "Process Development Form1112222333344445555");
        EXPECT_NE(pTemplate->style & WS_CHILD, 0u);
        EXPECT_EQ(pTemplate->controls.size(), 117u);
        int sized = 0;
        for (const ResDialogControl& c : pTemplate->controls)
            sized += c.cx != 0 || c.cy != 0;
        EXPECT_EQ(sized, 42);
        auto find = [&](int id, const CString& text, int y) -> const ResDialogControl* {
            for (const ResDialogControl& c : pTemplate->controls)
                if (id >= 0 ? c.id == (UINT)id : (c.id == (UINT)-1 && c.text == text && (y < 0 || c.y == y)))
                    return &c;
            return nullptr;
        };
        for (const PlacedControl& row : kPlaced) {
            const ResDialogControl* pControl = find(row.id, row.text, row.y);
            ASSERT_NE(pControl, nullptr) << templateId << " lacks " << row.id << " " << row.text;
            EXPECT_EQ(pControl->className.CompareNoCase(row.kind), 0) << row.id;
            EXPECT_EQ(pControl->text, row.text) << row.id;
            EXPECT_EQ(CRect(pControl->x, pControl->y, pControl->cx, pControl->cy), CRect(row.x, row.y, row.cx, row.cy))
                << row.id << " " << row.text;
            EXPECT_NE(pControl->style & WS_VISIBLE, 0u) << row.id;
        }
        for (const ZeroSizeControl& row : kZeroSize) {
            const ResDialogControl* pControl = find(row.id, row.text, -1);
            ASSERT_NE(pControl, nullptr) << templateId << " lacks " << row.id << " " << row.text;
            EXPECT_EQ(pControl->className.CompareNoCase(row.kind), 0) << row.id;
            EXPECT_EQ(pControl->text, row.text) << row.id;
            EXPECT_EQ(pControl->cx, 0) << row.id;
            EXPECT_EQ(pControl->cy, 0) << row.id;
            EXPECT_EQ((pControl->style & WS_VISIBLE) == 0, row.hidden) << row.id;
        }
        // The kinds the form reads: multi-line edits, drop-down combos, the two check boxes.
        for (int id : {686, 324, 668, 654, 655, 669, 327, 366, 425, 428, 874})
            EXPECT_NE(find(id, "", -1)->style & ES_MULTILINE, 0u) << id;
        EXPECT_EQ(find(784, "", -1)->style & ES_MULTILINE, 0u);
        for (int id : {426, 755, 876, 23586, 23587, 23588})
            EXPECT_EQ(find(id, "", -1)->style & 3u, (UINT)CBS_DROPDOWN) << id;
        for (int id : {1082, 1072})
            EXPECT_EQ(find(id, "", -1)->style & 0xFu, (UINT)BS_AUTOCHECKBOX) << id;
        EXPECT_EQ(find(481, "", -1)->style & 0xFu, (UINT)BS_DEFPUSHBUTTON);
        EXPECT_EQ(find(791, "", -1)->style & 0xFu, (UINT)BS_GROUPBOX);
        EXPECT_NE(find(848, "", -1)->style & BS_MULTILINE, 0u);
        for (int id : {671, 672})
            EXPECT_NE(find(id, "", -1)->style & WS_DISABLED, 0u) << id;
        for (int id : {23590, 23591})
            EXPECT_NE(find(id, "", -1)->style & SS_RIGHT, 0u) << id;
    }
}

TEST(ProcessDevelopTemplateTest, Menu42HoldsTheDevelopingWorkersCommands)
{
    const ResMenu* pMenu = AfxGetResourceTable().FindMenu(42);
    ASSERT_NE(pMenu, nullptr);
    const std::vector<std::pair<CString, std::vector<UINT>>> expected = {
        {"&File", {1794, 1795, 1811, 57607, 57609, 57606}},
        {"&Edit", {57643, 57635, 57634, 57637}},
        {"&Directory", {1784, 1782, 1781, 3049}},
        {"&View", {59392, 59393}},
        {"&Window", {3123, 23638, 57650, 57651, 57652, 57649, 57648}},
        {"&Definitions", {1961}},
        {"&Help", {1980, 57664}},
    };
    ASSERT_EQ(pMenu->items.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(pMenu->items[i].text, expected[i].first);
        std::vector<UINT> ids;
        for (const ResMenuItem& item : pMenu->items[i].items)
            if (item.id != 0)
                ids.push_back(item.id);
        EXPECT_EQ(ids, expected[i].second) << expected[i].first;
    }
    EXPECT_EQ(pMenu->items[4].items[1].text, "Reduce Window 1/4 High");
    EXPECT_EQ(pMenu->items[5].items[0].text, "User  Defined Category");
    EXPECT_EQ(pMenu->items[6].items[1].text, "&About Orvo...");
}

TEST(ProcessDevelopTemplateTest, EachRoleNamesThePhaseTemplateMenuAndReduceCommandItIsOpenedWith)
{
    ResetDialogIdTable();
    struct RoleCase
    {
        const CProcessFormRole& role;
        int phase;
        int templateId;
        UINT menu, nativeMenu, reduce;
    };
    // The general role has no phase bit of its own; Managing (1) opens it.
    const RoleCase cases[] = {{ProcessDesignRole(), 2, 114, 32, 10052, 23637},
                              {ProcessDevelopRole(), 4, 110, 42, 42, 23638},
                              {ProcessValidateRole(), 8, 111, 46, 46, 23640},
                              {ProcessGeneralRole(), 1, 108, 37, 37, 23635}};
    for (const RoleCase& c : cases) {
        EXPECT_EQ(c.role.nWorkingPhase, c.phase == 1 ? 0 : c.phase);
        EXPECT_EQ(DialogIdTable[c.role.nDialogIdEntry], c.templateId);
        EXPECT_EQ(c.role.nMenu, c.menu);
        EXPECT_EQ(c.role.nNativeMenu, c.nativeMenu);
        // The opener's menu is the role's.
        EXPECT_EQ(DefinitionFormMenu(c.phase, 0, true), c.role.nMenu);
        EXPECT_EQ(DefinitionFormMenu(c.phase, 1, true), c.role.nNativeMenu);
        EXPECT_EQ(c.role.nReduceCommand, c.reduce);
    }
}

// ---- The form in the main frame ----

class ProcessDevelopTest : public ProcessFormTest
{
protected:
    // The form of the role the phase opens.
    CProcessDesignView* OpenIn(int phase, long id, long tag = -1)
    {
        if (Form())
            Close();
        return Open(id, tag, phase);
    }
    CProcessDevelopView* Develop(long id, long tag = -1, int phase = 4)
    {
        return dynamic_cast<CProcessDevelopView*>(OpenIn(phase, id, tag));
    }
    void Close()
    {
        if (auto* pForm = Form())
            if (pForm->m_pProcess)
                pForm->m_pProcess->m_bModified = FALSE;
        frame->CloseAllChildren();
    }
    // A notification of a control a person cannot reach (it has no size in this template).
    void Notify(int nID, int code)
    {
        Form()->SendMessage(WM_COMMAND, MAKEWPARAM(nID, code), (LPARAM)Control(nID)->m_hWnd);
    }
    // A text put into a box a person cannot reach, with the change notice a typed text gives
    // (a multi-line box does not send one when its text is set).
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
    // The text columns of a PROCESS row and of a WORKFLOW_PROCESS row by name.
    std::map<CString, CString> ProcessRow(long id)
    {
        std::map<CString, CString> row;
        CProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Process_ID = " + NumberText(id);
        set.Open();
        if (!set.IsEOF()) {
            row = {{"Name", set.m_Name},
                   {"ProcessShow_Name", set.m_ProcessShow_Name},
                   {"Programming_Name", set.m_Programming_Name},
                   {"Process_Category", set.m_Process_Category},
                   {"Description", set.m_Description},
                   {"Informal_Spec", set.m_Informal_Spec},
                   {"Planning_Date", set.m_Planning_Date},
                   {"Plan_Days_To_Complete", NumberText(set.m_Plan_Days_To_Complete)},
                   {"Day_Staff_Amount", NumberText(set.m_Day_Staff_Amount)},
                   {"Staff_Equipment", set.m_Staff_Equipment},
                   {"Method_Function", set.m_Method_Function},
                   {"Method_Return_Type", set.m_Method_Return_Type},
                   {"Program_Codes", set.m_Program_Codes},
                   {"Modular_FileName", set.m_Modular_FileName},
                   {"Function_Description", set.m_Function_Description},
                   {"Process_Private_Type", set.m_Process_Private_Type},
                   {"Include_Source", set.m_Include_Source},
                   {"Net_Host", set.m_Net_Host}};
            CString number;
            number.Format("%g", set.m_Outlay);
            row["Outlay"] = number;
            number.Format("%g", set.m_Have_Done_Rate);
            row["Have_Done_Rate"] = number;
        }
        set.Close();
        return row;
    }
    std::map<CString, CString> StepRow(long tag)
    {
        std::map<CString, CString> row;
        CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Tag = " + NumberText(tag);
        set.Open();
        if (!set.IsEOF())
            row = {{"Technical_Specification", set.m_Technical_Specification},
                   {"Function_Parameter_Values", set.m_Function_Parameter_Values},
                   {"Function_May_Use_Variables", set.m_Function_May_Use_Variables},
                   {"Function_Return_Value_Variables", set.m_Function_Return_Value_Variables},
                   {"Function_Monitoring_Variables", set.m_Function_Monitoring_Variables},
                   {"Entrance_Condition", set.m_Entrance_Condition},
                   {"Exit_Condition", set.m_Exit_Condition},
                   {"Formal_Spec", set.m_Formal_Spec},
                   {"End_Conditions", set.m_End_Conditions},
                   {"Concurrent", NumberText(set.m_Concurrent)}};
        set.Close();
        return row;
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

TEST_F(ProcessDevelopTest, TheAssemblingPhaseOpensTheDevelopingRoleOnTemplate110WithItsOwnReduceCommand)
{
    // A modular process with codes: the designer is told how its table is made and does not get
    // 848 while the codes are there; the developing worker gets no message and always 848.
    const long modular = model->AddProcess("Sum Up", -1, "Modular Coding");
    SetProcess(modular, "Program_Codes = 'return a + b;'");
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        CProcessDesignView* pDesign = OpenIn(2, modular);
        ASSERT_NE(pDesign, nullptr);
        EXPECT_EQ(dynamic_cast<CProcessDevelopView*>(pDesign), nullptr);
        EXPECT_EQ(boxes.Texts().size(), 1u);
        EXPECT_FALSE(Visible(848));
    }
    {
        MessageBoxScript boxes;
        CProcessDevelopView* pDevelop = Develop(modular);
        ASSERT_NE(pDevelop, nullptr);
        EXPECT_TRUE(boxes.Texts().empty());
        EXPECT_EQ(&pDevelop->Role(), &ProcessDevelopRole());
        EXPECT_TRUE(Visible(848));
        // The diary editor stands over its 1 by 1 anchor and cannot be seen.
        ASSERT_NE(pDevelop->m_pCommentEditor, nullptr);
        CRect editor;
        pDevelop->m_pCommentEditor->GetWindowRect(&editor);
        EXPECT_TRUE(editor.IsRectEmpty());
        // The zero-size controls exist and cannot be seen.
        for (const ZeroSizeControl& row : kZeroSize) {
            if (row.id < 0)
                continue;
            CRect box;
            Control(row.id)->GetWindowRect(&box);
            EXPECT_TRUE(box.IsRectEmpty()) << row.id;
        }
    }

    // Reduce Window of the developing form: three quarters of the height at the top; the
    // designer's reduce command does nothing here.
    CMDIChildWnd* pChild = frame->MDIGetActive();
    ASSERT_NE(pChild, nullptr);
    struct ReduceCase
    {
        int height, reduced;
    };
    // Down to the caption and the borders (19 + 2 x 4 pixels), never below; a frame already lower
    // keeps its height.
    for (const ReduceCase& c : {ReduceCase{400, 300}, ReduceCase{30, 27}, ReduceCase{7, 7}}) {
        pChild->SetWindowPos(nullptr, 30, 50, 500, c.height, SWP_NOZORDER);
        CRect before;
        pChild->GetWindowRect(&before);
        UserCommand(23637);
        CRect unchanged;
        pChild->GetWindowRect(&unchanged);
        EXPECT_EQ(unchanged, before);
        UserCommand(23638);
        CRect after;
        pChild->GetWindowRect(&after);
        pChild->GetParent()->ScreenToClient(&after);
        EXPECT_EQ(after.Height(), c.reduced);
        EXPECT_EQ(after.top, 0);
        EXPECT_EQ(after.Width(), 500);
        EXPECT_EQ(after.left, 30);
    }
}

TEST_F(ProcessDevelopTest, TheClassListOfAStepOfAnotherClassIsTheOwnersOnlyForTheDesigner)
{
    // Pack Goods works on the customer table; its step lies in the workflow of Take Order, which
    // works on the order form.
    model->AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
        s.m_Process_ID = shop.packGoods;
        s.m_Matter_ID = shop.table;
        s.m_Tag = 1;
    });
    AddStep(shop.packGoods, shop.takeOrder, 600);
    struct ClassCase
    {
        int phase;
        long listed;
    };
    // The quality examiner's form and the general form list the process's own class.
    for (const ClassCase& c : {ClassCase{2, shop.orderForm}, ClassCase{4, shop.table}, ClassCase{8, shop.table},
                               ClassCase{1, shop.table}}) {
        ASSERT_NE(OpenIn(c.phase, shop.packGoods, 600), nullptr);
        ASSERT_EQ(Count(656), 1) << c.phase;
        EXPECT_NE(Row(656, 0).Find(":" + NumberText(c.listed) + " )"), -1) << c.phase << " " << Row(656, 0);
    }
}

TEST_F(ProcessDevelopTest, OkOnARejectedCommandNameMakesTheEmptyStatementOfEachRole)
{
    const long command = model->AddProcess("Go;", -1, "Program Command");
    struct CommandCase
    {
        int phase;
        const char* name;
    };
    for (const CommandCase& c : {CommandCase{2, "exit(0);"}, CommandCase{4, ";"}, CommandCase{32, ";"},
                                 CommandCase{8, ";"}, CommandCase{1, ";"}}) {
        CProcessDesignView* pForm = OpenIn(c.phase, command);
        ASSERT_NE(pForm, nullptr);
        pForm->m_strName = "go-on";
        pForm->UpdateFormData(FALSE);
        {
            MessageBoxScript boxes;
            boxes.Answer(IDYES).Answer(IDOK);
            UserClick(481);
            EXPECT_EQ(boxes.LastText(), "Warning! An Illegal identifier 'go-on'\nA name holds only letters, digits, '_' and blanks: '-' cannot stand in it.");
        }
        EXPECT_EQ(Form(), pForm) << c.phase;
        EXPECT_EQ(Text(363), c.name);
        EXPECT_EQ(pForm->m_strNativeName, c.name);
        EXPECT_EQ(pForm->m_strProgrammingName, c.name);
        EXPECT_EQ(pForm->m_pProcess->m_strName, c.name);
        EXPECT_EQ(pForm->m_strDescription, "Name is a semicolon \";\". It is an 'empty' statement. ");
    }
}

TEST_F(ProcessDevelopTest, OkClearsTheOtherStepsParameterValuesOnlyWhereTheRoleAndPhaseSaySo)
{
    // Pack Goods is a sub-process of Delivery: its own step has no parameter data, another has.
    AddStep(shop.packGoods, shop.delivery, 700);
    AddStep(shop.packGoods, shop.delivery, 701, "q1");
    struct ClearCase
    {
        int phase;
        int native;
        const char* kept;
        std::vector<CString> boxes;
    };
    const ClearCase cases[] = {
        // The designer clears every step of the process when its own step has none.
        {2, 0, "", {"Are you sure to close this form, and save all changed data into database ?"}},
        // The developing worker keeps them, and so does the general form.
        {4, 0, "q1", {"Are you sure to close this form, and save all changed data into database ?"}},
        {1, 0, "q1", {"Are you sure to close this form, and save all changed data into database ?"}},
        // With the Technical phase the other step's data goes, and the caution is English in native mode.
        {4 | 32,
         1,
         "",
         {"你是肯定要关闭这个图表,并且保存它的数据在数据库里吗 ?",
          "Caution! the non-quoted process has cleaned its parameter values.But, a quoted same process with different "
          "Tag  = '701' has not cleand its parameter values ! \nSystem will delete these assigned parameter values for "
          "all quoted the same proesses."}},
        // The technical leader's form: the same, by its own phase.
        {32,
         1,
         "",
         {"你是肯定要关闭这个图表,并且保存它的数据在数据库里吗 ?",
          "Caution! the non-quoted process has cleaned its parameter values.But, a quoted same process with different "
          "Tag  = '701' has not cleand its parameter values ! \nSystem will delete these assigned parameter values for "
          "all quoted the same proesses."}},
    };
    for (const ClearCase& c : cases) {
        SetStep(701, "Function_Parameter_Values = 'q1'");
        SavedValue<int> language(NativeLanguageMode);
        NativeLanguageMode = c.native;
        ASSERT_NE(OpenIn(c.phase, shop.packGoods, 700), nullptr);
        {
            MessageBoxScript boxes;
            boxes.Answer(IDYES);
            if (c.boxes.size() > 1)
                boxes.Answer(IDOK);
            UserClick(481);
            EXPECT_EQ(boxes.Texts(), c.boxes) << c.phase;
        }
        EXPECT_EQ(Form(), nullptr) << c.phase;
        EXPECT_EQ(StepRow(701)["Function_Parameter_Values"], c.kept) << c.phase;
    }
}

TEST_F(ProcessDevelopTest, ARoundTripKeepsEveryFieldAndAReloadKeepsTypedTextsOnly)
{
    AddStep(shop.packGoods, shop.delivery, 800);
    SetProcess(shop.packGoods,
               "Informal_Spec = 'informal text', Planning_Date = '3/15/2026', "
               "Plan_Days_To_Complete = 4, Have_Done_Rate = 2.5, Outlay = 120, Staff_Equipment = 'two packers', "
               "Day_Staff_Amount = 2, Method_Function = 'r = pack(a, b)', Method_Return_Type = 'int', "
               "Program_Codes = 'return 1;', Function_Description = 'packs _Var1', Process_Private_Type = 'public', "
               "Include_Source = 'pack.h;box.h', Net_Host = 'host1', Description = 'Packs'");
    SetStep(800, "Technical_Specification = 'step technique', Function_Parameter_Values = 'x;y', "
                 "Function_May_Use_Variables = 's1', Function_Return_Value_Variables = 'r1', "
                 "Function_Monitoring_Variables = 'm1', Entrance_Condition = 'a = 1', Exit_Condition = 'b =2', "
                 "Formal_Spec = 'ok', End_Conditions = 'done', Concurrent = 1");
    model->AddRow<CProcessUpdateCommentsSet>([&](CProcessUpdateCommentsSet& s) {
        s.m_Process_ID = shop.packGoods;
        s.m_Comments = "first remark";
    });
    const std::map<CString, CString> processBefore = ProcessRow(shop.packGoods);
    const std::map<CString, CString> stepBefore = StepRow(800);

    CProcessDevelopView* pForm = Develop(shop.packGoods, 800);
    ASSERT_NE(pForm, nullptr);
    struct MemberCase
    {
        const char* what;
        CString value;
        CString expected;
        int control;
    };
    const MemberCase members[] = {
        {"name", pForm->m_strName, "Pack Goods", 363},
        {"programming name", pForm->m_strProgrammingName, "Pack_Goods", 686},
        {"technical (the step's)", pForm->m_strTechnicalDescription, "step technique", 324},
        {"function call", pForm->m_strFunctionCall, "r = Pack_Goods(a, b)", 668},
        {"returned type", pForm->m_strReturnedType, "int", 784},
        {"codes", pForm->m_strProgramCodes, "return 1;", 655},
        {"linked description", pForm->m_strLinkedModularDescription, "packs x", 654},
        {"net host", pForm->m_strNetHost, "host1", 669},
        {"statements before", pForm->m_strStatementsBefore, "a = 1", 425},
        {"statements after", pForm->m_strStatementsAfter, "b =2", 428},
        {"state checking", pForm->m_strGlobalStateChecking, "ok", 327},
        {"description", pForm->m_strDescription, "Packs", 366},
        {"staff", pForm->m_strStaffEquipment, "two packers", 23626},
        {"parameter data", pForm->m_strParameterDataText, "x;y", 0},
        {"send", pForm->m_strSendVariablesText, "s1", 0},
        {"retrieve", pForm->m_strRetrieveVariablesText, "r1", 0},
        {"checking", pForm->m_strCheckingVariablesText, "m1", 0},
        {"end conditions", pForm->m_strEndConditionsText, "done", 0},
        {"include files", pForm->m_strIncludeFiles, "pack.h;box.h", 0},
        {"diary", pForm->m_strComments, "first remark", 0},
    };
    for (const MemberCase& c : members) {
        EXPECT_EQ(c.value, c.expected) << c.what;
        if (c.control) {
            EXPECT_EQ(Text(c.control), c.expected) << c.what;
        }
    }
    EXPECT_EQ(Count(672), 2);
    EXPECT_EQ(Count(789), 2);
    EXPECT_EQ(Text(23586) + "/" + Text(23588) + "/" + Text(23587), "3/15/2026");
    EXPECT_EQ(pForm->m_nPlannedDays, 4);
    EXPECT_EQ(pForm->m_dRequiredDays, 2.5);
    EXPECT_EQ(pForm->m_dBudget, 120.0);
    EXPECT_EQ(pForm->m_nDailyStaff, 2);
    EXPECT_TRUE(pForm->m_bConcurrent);

    // A reload replaces what is always loaded and keeps what was typed into the others.
    pForm->m_strFunctionCall = "typed(a)";
    pForm->m_strNetHost = "typed host";
    SetProcess(shop.packGoods, "Description = 'Packs well', Net_Host = 'host2', Plan_Days_To_Complete = 5");
    pForm->LoadFromModel();
    EXPECT_EQ(pForm->m_strDescription, "Packs well");
    EXPECT_EQ(pForm->m_nPlannedDays, 5);
    EXPECT_EQ(pForm->m_strNetHost, "typed host");
    EXPECT_EQ(pForm->m_strFunctionCall, "Pack_Goods(a)");
    pForm->m_strFunctionCall = "r = Pack_Goods(a, b)";
    pForm->m_strNetHost = "host1";
    pForm->UpdateFormData(FALSE);
    SetProcess(shop.packGoods, "Description = 'Packs', Net_Host = 'host1', Plan_Days_To_Complete = 4");
    pForm->LoadFromModel();

    // OK stores every field back as it stood; the statements reach the process without blanks
    // around "=" and the step as typed.
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        UserClick(481);
    }
    ASSERT_EQ(Form(), nullptr);
    std::map<CString, CString> processAfter = ProcessRow(shop.packGoods);
    std::map<CString, CString> expectedProcess = processBefore;
    expectedProcess["Method_Function"] = "r = Pack_Goods(a, b)";
    expectedProcess["Programming_Name"] = "Pack_Goods";
    expectedProcess["Informal_Spec"] = "step technique";
    expectedProcess["Function_Description"] = "packs x";
    for (const auto& [column, value] : expectedProcess)
        EXPECT_EQ(processAfter[column], value) << column;
    std::map<CString, CString> stepAfter = StepRow(800);
    for (const auto& [column, value] : stepBefore)
        EXPECT_EQ(stepAfter[column], value) << column;
    EXPECT_EQ(Comments(shop.packGoods), "first remark");
    EXPECT_EQ(theApp.m_bWorkflowRefresh, 1);

    // The process object took the statements without blanks around "=".
    pForm = Develop(shop.packGoods, 800);
    ASSERT_NE(pForm, nullptr);
    pForm->MarkModified();
    EXPECT_TRUE(pForm->SaveToModel());
    EXPECT_EQ(pForm->m_pProcess->m_strWorkText[0], "a=1");
    EXPECT_EQ(pForm->m_pProcess->m_strWorkText[1], "b=2");
    // A second store without a change stores nothing.
    EXPECT_FALSE(pForm->SaveToModel());
}

TEST_F(ProcessDevelopTest, OkStopsOnBadNamesMissingDataAndShortStepsAndClosingAsksFirst)
{
    // A non-Latin name and a duplicate name put the loaded name back and keep the form.
    CProcessDevelopView* pForm = Develop(shop.packGoods);
    ASSERT_NE(pForm, nullptr);
    pForm->m_strName = "包装";
    pForm->UpdateFormData(FALSE);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES).Answer(IDOK);
        UserClick(481);
        EXPECT_EQ(boxes.LastText(), "Warning! the 'Name' must be made of English/Latin characters.");
    }
    EXPECT_EQ(Text(363), "Pack Goods");
    pForm->m_strName = "Ship Goods";
    pForm->UpdateFormData(FALSE);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES).Answer(IDOK);
        UserClick(950);
    }
    EXPECT_EQ(Form(), pForm);
    EXPECT_EQ(Text(363), "Pack Goods");

    // Missing parameter data: a caution everywhere, a stop only in the Technical phase.
    SetProcess(shop.packGoods, "Method_Function = 'pack(a, b)'");
    AddStep(shop.packGoods, shop.delivery, 900, "x");
    AddStep(shop.packGoods, shop.delivery, 901, "x");
    pForm = Develop(shop.packGoods, 900, 4 | 32);
    ASSERT_NE(pForm, nullptr);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES).Answer(IDOK);
        UserClick(481);
        EXPECT_EQ(boxes.LastText(), "Caution! some parameter did not assign its object variable.\n");
    }
    EXPECT_EQ(Form(), pForm);

    // In the Assembling phase it goes on; the other step is short: Yes keeps the form, No closes.
    pForm = Develop(shop.packGoods, 900);
    ASSERT_NE(pForm, nullptr);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES).Answer(IDOK).Answer(IDYES);
        UserClick(481);
        ASSERT_EQ(boxes.Texts().size(), 3u);
        EXPECT_EQ(boxes.Texts()[2].Find("Caution! The same process with different Tag  = '901'"), 0);
        EXPECT_NE(boxes.Texts()[2].Find("\n(this message has been recorded in: "), -1);
    }
    EXPECT_EQ(Form(), pForm);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES).Answer(IDOK).Answer(IDNO);
        UserClick(481);
    }
    EXPECT_EQ(Form(), nullptr);

    // Closing after a change that was not marked asks 1642; No closes without storing.
    pForm = Develop(shop.packGoods);
    ASSERT_NE(pForm, nullptr);
    pForm->m_pProcess->m_bModified = TRUE;
    {
        MessageBoxScript boxes;
        boxes.Answer(IDNO);
        frame->CloseAllChildren();
        EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"Do you want to save your work on form ?"}));
    }
    EXPECT_EQ(Form(), nullptr);
}

TEST_F(ProcessDevelopTest, TheLayoutOfTheDevelopingFormFollowsCategoryWorkflowAndPhase)
{
    // Category x own workflow x phase: the program section's controls and the buttons.
    const long coding = model->AddProcess("Code It", -1, "Program Coding");
    const long library = model->AddProcess("Lib It", -1, "Library Modular");
    struct LayoutCase
    {
        long id;
        int phase;
        bool codes, netHost, functionCall, library, checking;
    };
    const LayoutCase cases[] = {
        // Delivery has steps in its own workflow: the first mask.
        {shop.shop, 4, false, false, true, false, true},
        {coding, 4, true, false, false, false, true},
        {library, 4, true, true, true, true, true},
        {library, 4 | 8, true, true, true, true, true},
        {coding, 1 | 4, true, false, false, false, true},
    };
    for (const LayoutCase& c : cases) {
        CProcessDevelopView* pForm = Develop(c.id, -1, c.phase);
        ASSERT_NE(pForm, nullptr);
        EXPECT_EQ(Visible(655), c.codes) << c.id << "/" << c.phase;
        EXPECT_EQ(Visible(669), c.netHost) << c.id << "/" << c.phase;
        EXPECT_EQ(Visible(668), c.functionCall) << c.id << "/" << c.phase;
        EXPECT_EQ(Visible(848), c.library) << c.id << "/" << c.phase;
        if (c.library) {
            EXPECT_EQ(Text(848), "      Go To   Modular Library");
        }
        // The checking buttons are the form's in Assembling and Validating (no size here).
        EXPECT_EQ(Control(406)->GetStyle() & WS_VISIBLE ? true : false, c.checking) << c.id;
        EXPECT_FALSE(Control(426)->IsWindowEnabled());
        EXPECT_FALSE(Control(681)->IsWindowEnabled());
        EXPECT_EQ((Control(482)->GetStyle() & WS_VISIBLE) != 0, (c.phase & 8) != 0);
    }
}

TEST_F(ProcessDevelopTest, GuardsUndoTypingWhereThePhaseDoesNotAllowIt)
{
    // Locked fields: whatever is typed goes at once.
    CProcessDevelopView* pForm = Develop(shop.packGoods);
    ASSERT_NE(pForm, nullptr);
    for (int id : {324, 654, 655, 668, 669, 784}) {
        const CString before = Text(id);
        EXPECT_TRUE(UserType(id, "typed")) << id;
        EXPECT_EQ(Text(id), before) << id;
    }
    const long dialog = model->AddProcess("Ask User", -1, "Program Dialog");
    pForm = Develop(dialog);
    ASSERT_NE(pForm, nullptr);
    // Names belong to the designer, the access type to the developing worker.
    struct GuardCase
    {
        int id;
        const char* typed;
        const char* message;
    };
    const GuardCase guards[] = {
        {363, "New Name", "Warning ! It can be done only in 'Model Design' phase, and mostly by designer. "},
    };
    for (const GuardCase& c : guards) {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        Put(c.id, c.typed);
        EXPECT_EQ(boxes.LastText(), c.message) << c.id;
        EXPECT_NE(Text(c.id), c.typed) << c.id;
    }
    {
        // The native name: only the refusal outside the Designing phase, by its own id also in
        // native mode.
        SavedValue<int> language(NativeLanguageMode);
        NativeLanguageMode = 1;
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        Put(23570, "Frage");
        EXPECT_EQ(boxes.LastText(), "Warning ! It can be done only in 'Model Design' phase, and mostly by designer. ");
        EXPECT_EQ(Text(23570), pForm->m_strNativeName);
    }
    auto* pAccess = static_cast<CComboBox*>(Control(876));
    pAccess->AddString("private");
    {
        MessageBoxScript boxes;
        pAccess->SetCurSel(0);
        Notify(876, CBN_SELCHANGE);
        EXPECT_TRUE(boxes.Texts().empty());
    }
    theApp.m_nWorkingPhase = 8;
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        pAccess->SetCurSel(0);
        Notify(876, CBN_SELCHANGE);
        EXPECT_EQ(boxes.LastText(),
                  "Warning! It can be done only in 'Technique Spesify' phase, and mostly by the technical leader. ");
    }
    // Model checking and the reset data: the Validating phase's.
    Put(874, "reset a");
    EXPECT_EQ(pForm->m_strResetTestingData, "reset a");
    static_cast<CButton*>(Control(1072))->SetCheck(1);
    Notify(1072, BN_CLICKED);
    EXPECT_TRUE(pForm->m_bSelectModelChecking);
    theApp.m_nWorkingPhase = 4;
    Put(874, "reset b");
    EXPECT_EQ(Text(874), "reset a");
    static_cast<CButton*>(Control(1072))->SetCheck(0);
    Notify(1072, BN_CLICKED);
    EXPECT_EQ(static_cast<CButton*>(Control(1072))->GetCheck(), 1);

    // The concurrent box turns a form category into its waiting variant (Technical phase), and is
    // refused in the Assembling phase.
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        Notify(1082, BN_CLICKED);
        EXPECT_EQ(boxes.LastText(), "Warning ! It can be done only in 'Model Design' phase, and mostly by designer. ");
    }
    theApp.m_nWorkingPhase = 4 | 32;
    for (int i = 0; i < 2; ++i) {
        static_cast<CButton*>(Control(1082))->SetCheck(1);
        Notify(1082, BN_CLICKED);
        EXPECT_EQ(pForm->m_strCategory, "Program Dialog Waiting");
        EXPECT_EQ(pForm->m_pProcess->m_strCategory, "Program Dialog Waiting");
    }
    // Planning figures cannot be typed in the Assembling phase.
    theApp.m_nWorkingPhase = 4;
    Put(23623, "9");
    EXPECT_EQ(Text(23623), "0");
}

TEST_F(ProcessDevelopTest, TheDiaryAppendsSignedLinesRespondsToRequestsAndLongTextsGoToSideFiles)
{
    CProcessDevelopView* pForm = Develop(shop.packGoods);
    ASSERT_NE(pForm, nullptr);
    const CString today = CTime::GetCurrentTime().Format("%A, %B %d, %Y");
    {
        DialogScript dialogs;
        dialogs.Add<CHelpEditDlg>([](CHelpEditDlg& dlg) {
            EXPECT_EQ(dlg.m_strTitle, "Update Comment Edit");
            dlg.m_strText = "check the scale";
            dlg.EndDialog(IDOK);
        });
        Notify(872, BN_CLICKED);
    }
    EXPECT_EQ(pForm->m_strComments, "check the scale\r\n____ no name, " + today);
    CString shown;
    pForm->m_pCommentEditor->GetText(shown);
    // The editor shows the diary's lines (it keeps its own line ends).
    CString diary = pForm->m_strComments;
    shown.Remove('\r');
    diary.Remove('\r');
    shown.TrimRight("\n");
    EXPECT_EQ(shown, diary);

    // Respond: the Managing or Technical phase, and only on a request line.
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        Notify(1063, BN_CLICKED);
        EXPECT_EQ(boxes.LastText(),
                  "Warning! It can be done only in 'Technique Spesify' phase, and mostly by the technical leader. ");
    }
    theApp.m_nWorkingPhase = 32;
    theApp.m_strMemberName = "Lee";
    struct RespondCase
    {
        const char* line;
        CString result;
    };
    const RespondCase responds[] = {
        {"        ____ weigh it", "        ____ weigh it ____ responded by Lee, " + today + "."},
        {"____ weigh it", "____ weigh it"},
        {"        ___ weigh it", "        ___ weigh it"},
    };
    for (const RespondCase& c : responds) {
        pForm->m_strComments = c.line;
        pForm->m_pCommentEditor->SetText(pForm->m_strComments);
        pForm->m_pCommentEditor->SetSel(0, 0, 0, 0);
        Notify(1063, BN_CLICKED);
        EXPECT_EQ(pForm->m_strComments, c.result) << c.line;
    }
    theApp.m_nWorkingPhase = 4;

    // 1000 bytes stay in the row, 1001 go to the side file.
    const CString path = CodesFile("Pack Goods", shop.packGoods);
    struct LengthCase
    {
        int length;
        bool sideFile;
    };
    for (const LengthCase& c : {LengthCase{1001, true}, LengthCase{1000, false}}) {
        pForm->m_strProgramCodes = CString('c', c.length);
        pForm->UpdateFormData(FALSE);
        ASSERT_TRUE(Store(pForm));
        const CString stored = ProcessColumn(shop.packGoods, "Program_Codes");
        if (c.sideFile) {
            EXPECT_EQ(stored, "////see context in " + path);
            EXPECT_EQ(FileText(path), std::string(c.length, 'c'));
        } else {
            EXPECT_EQ(stored, CString('c', c.length));
            EXPECT_FALSE(AfxFileExists(path));
        }
    }
}

TEST_F(ProcessDevelopTest, BuildersOccurrenceChoiceAndTheCompletedDate)
{
    AddStep(shop.packGoods, shop.delivery, 950);
    SetStep(950, "Entrance_Condition = 'a = 1'");
    CProcessDevelopView* pForm = Develop(shop.packGoods, 950);
    ASSERT_NE(pForm, nullptr);
    // The builders are the Validating phase's: nothing happens in the Assembling phase.
    {
        MessageBoxScript boxes;
        Notify(482, BN_CLICKED);
        Notify(485, BN_CLICKED);
        EXPECT_TRUE(boxes.Texts().empty());
    }
    theApp.m_nWorkingPhase = 8;
    {
        DialogScript dialogs;
        dialogs.Add<CProgramBuilderDlg>([](CProgramBuilderDlg& dlg) {
            EXPECT_EQ(dlg.m_strProgram, "a = 1");
            dlg.m_strProgram = "b = 2;  ";
            dlg.EndDialog(IDOK);
        });
        Notify(482, BN_CLICKED);
    }
    EXPECT_EQ(pForm->m_strStatementsBefore, "b = 2;");
    theApp.m_nWorkingPhase = 4;

    // Typing the completed date: undone in the Assembling phase; one log entry per change in
    // the Designing phase.
    const int logged = LogCount("planning date has been changed.");
    Put(681, "1/2/2030");
    EXPECT_EQ(Text(681), pForm->m_strCompletedDate);
    EXPECT_EQ(LogCount("planning date has been changed."), logged);
    theApp.m_nWorkingPhase = 2;
    Put(681, "1/2/2030");
    Put(681, "1/2/2031");
    EXPECT_EQ(LogCount("planning date has been changed."), logged + 2);
    theApp.m_nWorkingPhase = 4;

    // A day picked with an empty month and year; a year picked and confirmed is stored at once.
    pForm->m_strDay.Empty();
    pForm->m_strMonth.Empty();
    pForm->m_strYear.Empty();
    UserSelect(23588, static_cast<CComboBox*>(Control(23588))->FindStringExact(-1, "15"));
    EXPECT_EQ(pForm->m_strCompletedDate, "1/15/2000");
    {
        MessageBoxScript boxes;
        boxes.Answer(IDNO);
        UserSelect(23587, static_cast<CComboBox*>(Control(23587))->FindStringExact(-1, "2031"));
    }
    EXPECT_EQ(pForm->m_strCompletedDate, "1/15/2000");
    EXPECT_EQ(pForm->m_strYear, "2000");
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        UserSelect(23587, static_cast<CComboBox*>(Control(23587))->FindStringExact(-1, "2031"));
        EXPECT_EQ(boxes.LastText(), "Are sure to change your completed date setting ?");
    }
    EXPECT_EQ(ProcessColumn(shop.packGoods, "Planning_Date"), "1/15/2031");

    // Choosing the occurrence stores the form and opens the workflow that holds it.
    pForm->m_strNativeName = "Pakete";
    pForm->UpdateFormData(FALSE);
    auto* pOccurrences = static_cast<CComboBox*>(Control(755));
    ASSERT_EQ(pOccurrences->GetCount(), 1);
    CMDIChildWnd* pFormFrame = frame->MDIGetActive();
    pOccurrences->SetCurSel(0);
    Notify(755, CBN_SELCHANGE);
    EXPECT_EQ(ProcessColumn(shop.packGoods, "ProcessShow_Name"), "Pakete");
    EXPECT_NE(frame->MDIGetActive(), pFormFrame);
}

TEST_F(ProcessDevelopTest, ChoosingAClassOrAnActorNamesItAsEachRoleDoes)
{
    // The same choice on both forms: an existing object listed under another name, and a new
    // actor, in English and in native mode.
    struct ClassCase
    {
        int phase, native;
        BOOL nativeLinkName;
    };
    // The object has no English name yet, so every form takes the chosen one; in native mode the
    // links of all but the designer's form are named by the id (the quality examiner's form opened
    // in Validating, the general form in Managing).
    const ClassCase classCases[] = {{2, 0, FALSE}, {4, 0, FALSE}, {8, 0, FALSE}, {1, 0, FALSE},
                                    {2, 1, FALSE}, {4, 1, TRUE},  {8, 1, TRUE},  {1, 1, TRUE}};
    int n = 0;
    for (const ClassCase& c : classCases) {
        SavedValue<int> language(NativeLanguageMode);
        NativeLanguageMode = c.native;
        const long object = model->AddObject("Account_Table", "Folder");
        const long process = model->AddProcess(("Keep Books " + NumberText(++n)).GetString());
        CProcessDesignView* pForm = OpenIn(c.phase, process);
        ASSERT_NE(pForm, nullptr);
        {
            DialogScript dialogs;
            Choose(dialogs, "Account", object);
            pForm->OpenOrChooseClass(-1);
        }
        const CString label = NumberText(c.phase) + "/" + NumberText(c.native);
        ASSERT_EQ(Count(656), 1) << label;
        EXPECT_EQ(Row(656, 0), "Account :" + NumberText(object) + "        ( Account_Table :" + NumberText(object) + " )");
        auto* pLink = static_cast<CMatterLink*>(pForm->m_pProcess->m_matterList.GetHead());
        EXPECT_EQ(pLink->m_strName, c.nativeLinkName ? "Object__" + NumberText(object) : CString("Account")) << label;
        EXPECT_EQ(pLink->m_strText, "Account") << label;
        CMatterObject* pObject = pLink->GetMatter();
        ASSERT_NE(pObject, nullptr);
        EXPECT_EQ(pObject->m_strName, "Account") << label;
        EXPECT_EQ(pObject->m_strShowName, "Account") << label;
        delete pObject;
        Close();
    }

    // An existing actor chosen under another name: the designer renames its native name only
    // (and the link shows the actor's names), the developing worker its English name only (and
    // the link keeps empty texts); the technical leader's, the quality examiner's and the general
    // form as the developing worker's.
    for (int phase : {2, 4, 32, 8, 1}) {
        const long actor = model->AddActor(("Packer" + NumberText(phase)).GetString());
        model->OpenDirectories();
        const long process = model->AddProcess(("Pack Boxes " + NumberText(++n)).GetString());
        CProcessDesignView* pForm = OpenIn(phase, process);
        ASSERT_NE(pForm, nullptr);
        CString nativeBefore;
        {
            CActorLink probe;
            probe.m_nActorID = actor;
            CActorObject* pBefore = probe.GetActor();
            ASSERT_NE(pBefore, nullptr);
            nativeBefore = pBefore->m_strShowName;
            delete pBefore;
        }
        {
            DialogScript dialogs;
            Choose(dialogs, "Boxer", actor);
            pForm->OpenOrChooseActor(-1);
        }
        ASSERT_EQ(Count(388), 1) << phase;
        EXPECT_EQ(Row(388, 0), "Boxer") << phase;
        auto* pLink = static_cast<CActorLink*>(pForm->m_pProcess->m_actorList.GetHead());
        CActorObject* pActor = pLink->GetActor();
        ASSERT_NE(pActor, nullptr);
        const CString english = "Packer" + NumberText(phase);
        EXPECT_EQ(pActor->m_strName, phase == 2 ? english : CString("Boxer")) << phase;
        EXPECT_EQ(pActor->m_strShowName, phase == 2 ? CString("Boxer") : nativeBefore) << phase;
        EXPECT_EQ(pLink->m_strName, phase == 2 ? english : CString()) << phase;
        EXPECT_EQ(pLink->m_strText, phase == 2 ? CString("Boxer") : CString()) << phase;
        delete pActor;
        Close();
    }
}

TEST_F(ProcessDevelopTest, GoToModularLibraryHandsTheDescriptionAndWrapsABareFunctionAsEachRoleDoes)
{
    SetProcess(shop.packGoods, "Description = 'Packs the goods'");
    struct BareCase
    {
        int phase;
        const char *programmingName, *description, *call;
    };
    // The quality examiner's form (8) and the general form (1) run it with Assembling forced.
    const BareCase cases[] = {{2, "Pack_Goods", "Packs the goods", "Pack_Goods(Total)"},
                              {4, "Pack_Goods", "", "Pack_Goods(Total)"},
                              {8, "Pack_Goods", "", "Pack_Goods(Total)"},
                              {1, "Pack_Goods", "", "Pack_Goods(Total)"},
                              {2, "", "Packs the goods", "Total"},
                              {4, "", "", "(Total)"},
                              {8, "", "", "(Total)"},
                              {1, "", "", "(Total)"}};
    for (const BareCase& c : cases) {
        CProcessDesignView* pForm = OpenIn(c.phase, shop.packGoods);
        ASSERT_NE(pForm, nullptr);
        if (c.phase == 8 || c.phase == 1)
            theApp.m_nWorkingPhase = 4;
        pForm->m_strProgrammingName = c.programmingName;
        pForm->m_strFunctionCall.Empty();
        CString description = "(not asked)";
        DialogScript dialogs;
        dialogs.Add<CProcessModularCodesDlg>([&](CProcessModularCodesDlg& dlg) {
            description = dlg.m_strProcessDescription;
            dlg.m_strFunctionCall = " Total ";
            dlg.EndDialog(IDOK);
        });
        Notify(848, BN_CLICKED);
        const CString label = NumberText(c.phase) + "/" + c.programmingName;
        EXPECT_EQ(description, c.description) << label;
        EXPECT_EQ(pForm->m_strFunctionCall, c.call) << label;
        // A call with "(" names its one parameter; the designer's bare name has none.
        EXPECT_EQ(Count(671), *c.call == 'T' ? 0 : 1) << label;
        Close();
    }

    // A call whose last parameter has neither "," nor ")" after it: the developing worker's form
    // lists it, the designer's leaves it out.
    for (const auto& [phase, rows] : {std::pair<int, int>{2, 1}, std::pair<int, int>{4, 2}, std::pair<int, int>{8, 2},
                                      std::pair<int, int>{1, 2}}) {
        CProcessDesignView* pForm = OpenIn(phase, shop.packGoods);
        ASSERT_NE(pForm, nullptr);
        if (phase == 8 || phase == 1)
            theApp.m_nWorkingPhase = 4;
        pForm->m_strFunctionCall.Empty();
        DialogScript dialogs;
        dialogs.Add<CProcessModularCodesDlg>([](CProcessModularCodesDlg& dlg) {
            dlg.m_strFunctionCall = "Sum(int a, int b";
            dlg.EndDialog(IDOK);
        });
        Notify(848, BN_CLICKED);
        EXPECT_EQ(pForm->m_strFunctionCall, "Pack_Goods(int a, int b") << phase;
        EXPECT_EQ(Count(671), rows) << phase;
        if (rows == 2) {
            EXPECT_EQ(Row(671, 1).Left(7), "int b  ");
        }
        Close();
    }
}

TEST_F(ProcessDevelopTest, InAssemblingTheVariableClassAndActorButtonsRefuseByTheirPhase)
{
    AddStep(shop.packGoods, shop.shop, 600);
    struct GateCase
    {
        int button;
        UINT refusal; // 0: silent
        int code;
    };
    const GateCase cases[] = {{381, 1688, BN_CLICKED}, {384, 1688, BN_CLICKED}, {392, 1688, BN_CLICKED},
                              {395, 1688, BN_CLICKED}, {631, 1678, BN_CLICKED}, {430, 1678, BN_CLICKED},
                              {431, 1678, BN_CLICKED}, {656, 0, LBN_DBLCLK},    {388, 0, LBN_DBLCLK}};
    for (int native : {0, 1}) {
        SavedValue<int> language(NativeLanguageMode);
        NativeLanguageMode = native;
        ASSERT_NE(Develop(shop.packGoods, 600), nullptr);
        for (const GateCase& c : cases) {
            MessageBoxScript boxes;
            if (c.refusal)
                boxes.Answer(IDOK);
            DialogScript dialogs;
            Notify(c.button, c.code);
            CString text;
            if (c.refusal)
                text.LoadString(c.refusal);
            // The developing worker's refusals are English in both modes.
            EXPECT_EQ(boxes.Texts(), c.refusal ? std::vector<CString>{text} : std::vector<CString>{})
                << c.button << " " << native;
        }
        Close();
    }
}

TEST_F(ProcessDevelopTest, TheKindOfACallFollowsTheDataTypeOfTheObjectBeforeItsColons)
{
    const long dialog = model->AddObject("Edit Box Dialog", "Dialog Box");
    const long form = model->AddObject("Order View", "Form View");
    const long web = model->AddObject("Shop Page", "Web Form Page");
    const long text = model->AddObject("Note", "Text");
    struct KindCase
    {
        CString call;
        const char* kind;
    };
    const KindCase cases[] = {{NumberText(dialog) + "::Edit", "Dialog"}, {" " + NumberText(form) + " ::Show", "Form"},
                              {NumberText(web) + "::Open", "Web Form"},  {NumberText(text) + "::Edit", "Command"},
                              {"99999::Edit", "Command"},            {"Order::Edit", "Command"},
                              {"Edit", "Command"}};
    CProcessDevelopView view;
    for (const KindCase& c : cases)
        EXPECT_EQ(view.GetCommandCategorySuffix(c.call), c.kind) << c.call.GetString();
}

TEST_F(ProcessDevelopTest, DeletingTheClassInAssemblingAsksForTheFirstEntryAndANoKeepsIt)
{
    model->AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
        s.m_Process_ID = shop.packGoods;
        s.m_Matter_ID = shop.table;
        s.m_Tag = 1;
    });
    CProcessDevelopView* pForm = Develop(shop.packGoods);
    ASSERT_NE(pForm, nullptr);
    ASSERT_EQ(Count(656), 1);
    const CString filter = "Process_ID = " + NumberText(shop.packGoods);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDNO);
        Notify(633, BN_CLICKED);
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.Texts()[0].Find("Do you really want to delete '"), 0) << boxes.Texts()[0].GetString();
    }
    // A No keeps the class and lets the form take activations again.
    EXPECT_EQ(Count(656), 1);
    EXPECT_EQ(pForm->m_bIgnoreActivation, 0);
    EXPECT_EQ(model->CountRows("PROCESS_MATTER", filter), 1);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        Notify(633, BN_CLICKED);
    }
    EXPECT_EQ(Count(656), 0);
    EXPECT_EQ(model->CountRows("PROCESS_MATTER", filter), 0);
}

TEST_F(ProcessDevelopTest, AChosenClassReplacesTheListedOneOnlyWhenItIsSelected)
{
    model->AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
        s.m_Process_ID = shop.packGoods;
        s.m_Matter_ID = shop.table;
        s.m_Tag = 1;
    });
    const long account = model->AddObject("Account_Table", "Folder");
    CProcessDevelopView* pForm = Develop(shop.packGoods);
    ASSERT_NE(pForm, nullptr);
    ASSERT_EQ(Count(656), 1);
    const CString listed = Row(656, 0);
    static_cast<CListBox*>(Control(656))->SetCurSel(-1);
    {
        DialogScript dialogs;
        Choose(dialogs, "Account", account);
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        pForm->OpenOrChooseClass(-1);
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{"No item is selected."});
    }
    EXPECT_EQ(Count(656), 1);
    EXPECT_EQ(Row(656, 0), listed);
    UserSelect(656, 0);
    {
        DialogScript dialogs;
        Choose(dialogs, "Account", account);
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        pForm->OpenOrChooseClass(-1);
    }
    ASSERT_EQ(Count(656), 1);
    EXPECT_EQ(Row(656, 0), "Account :" + NumberText(account) + "        ( Account_Table :" + NumberText(account) + " )");
    EXPECT_EQ(pForm->m_pProcess->m_matterList.GetCount(), 1);
}

TEST_F(ProcessDevelopTest, ANewActorIsNamedAndProgrammedAsEachRoleAndLanguageModeSay)
{
    // A new actor typed on each form: the developing worker's actor of a program's command, form
    // or dialog keeps the typed name as its programming name, any other's is derived from the
    // name by the save; the designer's is always derived. In native mode only the designer names
    // the actor by its id; a name of Chinese characters cannot give a programming name, which the
    // save says once.
    const CString packer = "\xE5\x8C\x85\xE8\xA3\x85\xE5\x91\x98"; // three Chinese characters
    struct ActorCase
    {
        int phase;
        const char* category;
        int native;
        CString typed;
        const char* english; // "#" stands for the actor's id
        const char* programming;
        const char* linkName;
        size_t boxes;
    };
    const ActorCase cases[] = {
        {4, "Program Form Waiting", 0, "Box Packer", "Box Packer", "Box Packer", "", 0},
        {4, "Program Command", 0, "Box Packer", "Box Packer", "Box Packer", "", 0},
        {4, "Program Dialog Edit", 0, "Box Packer", "Box Packer", "Box Packer", "", 0},
        {4, "Process", 0, "Box Packer", "Box Packer", "Box_Packer", "", 0},
        {4, "Program Formal", 0, "Box Packer", "Box Packer", "Box Packer", "", 0},
        {2, "Program Form Waiting", 0, "Box Packer", "Box Packer", "Box_Packer", "Box Packer", 0},
        {4, "Program Form Waiting", 1, packer, packer, packer, "", 1},
        {4, "Process", 1, packer, packer, packer, "", 1},
        {2, "Program Form Waiting", 1, packer, "Actor__#", "Actor__#", "Actor__#", 1},
    };
    int n = 0;
    for (const ActorCase& c : cases) {
        SavedValue<int> language(NativeLanguageMode);
        NativeLanguageMode = c.native;
        const long process = model->AddProcess(("Pack Boxes " + NumberText(++n)).GetString());
        SetProcess(process, CString("Process_Category = '") + c.category + "'");
        CProcessDesignView* pForm = OpenIn(c.phase, process);
        ASSERT_NE(pForm, nullptr);
        const CString label = NumberText(c.phase) + "/" + c.category + "/" + NumberText(c.native);
        {
            DialogScript dialogs;
            Choose(dialogs, c.typed, -1, "Packs the boxes");
            MessageBoxScript boxes;
            for (size_t i = 0; i < c.boxes; ++i)
                boxes.Answer(IDOK);
            pForm->OpenOrChooseActor(-1);
            EXPECT_EQ(boxes.Texts().size(), c.boxes) << label;
        }
        ASSERT_EQ(Count(388), 1) << label;
        EXPECT_EQ(Row(388, 0), c.typed) << label;
        auto* pLink = static_cast<CActorLink*>(pForm->m_pProcess->m_actorList.GetHead());
        const long actor = pLink->m_nActorID;
        ASSERT_GT(actor, 0) << label;
        CString english = c.english, programming = c.programming, linkName = c.linkName;
        english.Replace("#", NumberText(actor));
        programming.Replace("#", NumberText(actor));
        linkName.Replace("#", NumberText(actor));
        EXPECT_EQ(pLink->m_strName, linkName) << label;
        std::unique_ptr<CActorSet> pSet(CActorObject::OpenActorSet(actor));
        ASSERT_FALSE(pSet->IsEOF()) << label;
        EXPECT_EQ(pSet->m_Name, english) << label;
        EXPECT_EQ(pSet->m_Programming_Actor_Name, programming) << label;
        EXPECT_EQ(pSet->m_Description, "Packs the boxes") << label;
        pSet->Close();
        Close();
    }
}

TEST_F(ProcessDevelopTest, WithDesigningForcedTheDevelopingAndGeneralFormsChooseClassesUnderTheParent)
{
    // The developing worker's form (opened in Assembling) and the general form (opened in
    // Managing), each with the Designing and Assembling phases forced, so that its class and actor
    // buttons work.
    for (int opened : {4, 1}) {
        const CString label = NumberText(opened);
        const long order = model->AddObject("Order", "Folder");
        const long account = model->AddObject("Account", "Money Class");
        model->AddRow<CUserDataTypeDefinitionSet>([](CUserDataTypeDefinitionSet& s) {
            s.m_Data_Type = "Money Class";
            s.m_Class_Name = "CMoney";
        });
        const long parent = model->AddProcess(("Parent " + label).GetString());
        const long child = model->AddProcess(("Child " + label).GetString(), parent);
        const long alone = model->AddProcess(("Alone " + label).GetString());
        model->OpenDirectories();
        const auto press = [&](int button) {
            theApp.m_nWorkingPhase = 4 | 2;
            Notify(button, BN_CLICKED);
        };

        // A top-level process's chooser has no preset; an object whose type is a class becomes a
        // Folder on Yes and is taken.
        ASSERT_NE(OpenIn(opened, alone), nullptr);
        long preset = 0;
        {
            DialogScript dialogs;
            dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) {
                preset = dlg.m_nPreselectID;
                dlg.m_strResultName = "Account";
                dlg.m_nResultID = account;
                dlg.EndDialog(IDOK);
            });
            MessageBoxScript boxes;
            boxes.Answer(IDYES);
            press(631);
            ASSERT_EQ(boxes.Texts().size(), 1u);
            EXPECT_EQ(boxes.Texts()[0], "Caution! This object is a 'Money Class', and can not add in new member function.\n"
                                        "Do you want to change the object type be 'folder' ?");
        }
        EXPECT_EQ(preset, -1);
        EXPECT_EQ(model->CountRows("Matter", "Matter_ID = " + NumberText(account) + " AND Data_Type = 'Folder'"), 1);
        ASSERT_EQ(Count(656), 1);
        EXPECT_EQ(Row(656, 0), "Account :" + NumberText(account) + "        ( Account :" + NumberText(account) + " )");

        // A sub-process whose parent has no class is sent to the parent without a chooser.
        ASSERT_NE(OpenIn(opened, child), nullptr);
        {
            DialogScript dialogs;
            MessageBoxScript boxes;
            boxes.Answer(IDOK);
            press(631);
            EXPECT_EQ(boxes.Texts(), std::vector<CString>{"Wrong ! Please do this 'Add' for its Parent Process First."});
        }
        // With the parent's class the chooser opens on it.
        model->AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
            s.m_Process_ID = parent;
            s.m_Matter_ID = order;
        });
        {
            DialogScript dialogs;
            dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) {
                preset = dlg.m_nPreselectID;
                dlg.EndDialog(IDCANCEL);
            });
            press(631);
        }
        EXPECT_EQ(preset, order);
        Close();

        // Change class on the parent while the child has one: 1710, and no row goes.
        model->AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
            s.m_Process_ID = child;
            s.m_Matter_ID = order;
        });
        ASSERT_NE(OpenIn(opened, parent), nullptr);
        {
            MessageBoxScript boxes;
            boxes.Answer(IDOK);
            press(644);
            EXPECT_EQ(boxes.Texts(), std::vector<CString>{"Please delete all sub process's objects first. Otherwise, you "
                                                          "can not delete the parent process's object !"});
        }
        EXPECT_EQ(model->CountRows("PROCESS_MATTER", "Process_ID = " + NumberText(parent)), 1);

        // An actor name the process has already: 1693 and nothing added; Delete writes the actor rows
        // at once without a question.
        {
            DialogScript dialogs;
            Choose(dialogs, "Packer", -1);
            press(430);
        }
        {
            DialogScript dialogs;
            Choose(dialogs, "Packer", -1);
            MessageBoxScript boxes;
            boxes.Answer(IDOK);
            press(430);
            EXPECT_EQ(boxes.Texts(), std::vector<CString>{"Warning! The name 'Packer' is already in use. Use a different "
                                                          "name or remove the already use."});
        }
        ASSERT_EQ(Count(388), 1);
        Store(Form());
        EXPECT_EQ(model->CountRows("PROCESS_ACTOR", "Process_ID = " + NumberText(parent)), 1);
        static_cast<CListBox*>(Control(388))->SetCurSel(0);
        {
            MessageBoxScript boxes;
            press(431);
            EXPECT_TRUE(boxes.Texts().empty());
        }
        EXPECT_EQ(Count(388), 0);
        EXPECT_EQ(model->CountRows("PROCESS_ACTOR", "Process_ID = " + NumberText(parent)), 0);
        Close();
    }
}

} // namespace
