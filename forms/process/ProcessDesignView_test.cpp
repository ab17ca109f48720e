// The process definition form of the Designing phase as a person meets it in the main frame:
// its templates, loading and storing with the side files of long texts (also when a side file
// cannot be written), the layout by category and phase, OK, classes, actors, the category and
// name rules, planning and the comment diary.

#include "forms/process/ProcessDesignView.h"
#include "forms/process/ProcessDevelopView.h"
#include "forms/process/ProcessSpecifyView.h"
#include "forms/process/ProcessValidateView.h"
#include "forms/process/ProcessView.h"
#include "forms/process/ProcessFormTestSupport_test.h"

#include "common/TextConversions.h"
#include "dialogs/HelpEditDlg.h"
#include "dialogs/ListOpenDlg.h"
#include "app/MainFrameTestSupport_test.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "dialogs/SelectListDlg.h"
#include "dialogs/StringTableDlg.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/FunctionLibrary.h"
#include "diagram/DirectoryDiagram.h"
#include "editor/ColorEditWnd.h"
#include "editor/modular/ProcessModularCodesDlg.h"
#include "editor/sheets/FunctionSheet.h"
#include "editor/sheets/ListNameDescriptionDlg.h"
#include "expression/builder/ProgramBuilderDlg.h"
#include "model/ProcessObject.h"
#include "resource.h"
#include "platform/core/Path.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "model/ModelRows.h"
#include "testing/SqliteQuery.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/Resources.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WindowStyles.h"
#include "testing/DialogScript.h"
#include "testing/FileSizeLimit.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/SystemDirectoryFixture.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

enum : int
{
    kHidden = 1,
    kDisabled = 2,
    kMultiLine = 4,
    kDefault = 8,
    kSorted = 16,
    kCheckBox = 32,
    kGroupBox = 64,
    kDropList = 128,
    kDropDown = 256,
};

struct ControlRow
{
    UINT id;
    const char* className;
    int flags;
    int geometry[4];
    const char* english;
    const char* native;
};

// The form's controls: id, kind, style, geometry in dialog units, English and native text.
const ControlRow kControls[] = {
    {876, "COMBOBOX", kDropDown, {368, 55, 98, 101}, "", ""},
    {1079, "BUTTON", kMultiLine, {473, 77, 50, 38}, "Description    Edit", "说明书编辑"},
    {631, "BUTTON", 0, {473, 167, 50, 18}, "Add", "加"},
    {430, "BUTTON", kDefault, {473, 187, 50, 18}, "Add", "加"},
    {872, "BUTTON", 0, {473, 228, 50, 16}, "Append", "附上"},
    {1063, "BUTTON", 0, {473, 249, 50, 17}, "Respond", "回应"},
    {1082, "BUTTON", kHidden | kDisabled | kCheckBox, {0, 0, 0, 0}, "Parallel process:", "一个并发进程:"},
    {363, "EDIT", 0, {116, 32, 184, 14}, "", ""},
    {23569, "STATIC", 0, {10, 53, 89, 11}, "Name  ( Native ):", "姓名  ( 中文 ):"},
    {23570, "EDIT", 0, {116, 50, 184, 18}, "", ""},
    {366, "EDIT", kMultiLine, {116, 70, 350, 80}, "", ""},
    {722, "STATIC", 0, {10, 189, 101, 12}, "Actors (may use this process):", "能被哪些职务人员使用:"},
    {388, "LISTBOX", 0, {116, 189, 350, 38}, "", ""},
    {431, "BUTTON", 0, {473, 206, 50, 17}, "Delete", "删除"},
    {711, "STATIC", 0, {0, 0, 0, 0}, "输入数据测试:", "输入数据测试:"},
    {425, "EDIT", kMultiLine, {0, 0, 0, 0}, "", ""},
    {482, "BUTTON", kDisabled, {0, 0, 0, 0}, "设置", "设置"},
    {797, "STATIC", kHidden | kDisabled, {0, 0, 0, 0}, "此函数使用的变量:", "此函数使用的变量:"},
    {426, "COMBOBOX", kDropDown, {115, 373, 350, 200}, "", ""},
    {381, "BUTTON", kHidden | kDisabled, {0, 0, 0, 0}, "加", "加"},
    {384, "BUTTON", 0, {0, 0, 0, 0}, "删除", "删除"},
    {837, "STATIC", 0, {0, 0, 0, 0}, "特殊数据的调用:", "特殊数据的调用:"},
    {414, "LISTBOX", 0, {0, 0, 0, 0}, "", ""},
    {392, "BUTTON", 0, {0, 0, 0, 0}, "加", "加"},
    {395, "BUTTON", 0, {0, 0, 0, 0}, "取消", "取消"},
    {710, "STATIC", 0, {0, 0, 0, 0}, "输出数据测试:", "输出数据测试:"},
    {428, "EDIT", kMultiLine, {0, 0, 0, 0}, "", ""},
    {485, "BUTTON", kDisabled, {0, 0, 0, 0}, "设置", "设置"},
    {677, "STATIC", 0, {11, 473, 89, 12}, "Process:    ( Function Call )", "操作名:  (  函数名)"},
    {753, "STATIC", 0, {0, 0, 0, 0}, "引用文件:", "引用文件:"},
    {416, "LISTBOX", kHidden | kDisabled, {0, 0, 0, 0}, "", ""},
    {406, "BUTTON", kHidden | kDisabled, {0, 0, 0, 0}, "加", "加"},
    {410, "BUTTON", kHidden | kDisabled, {0, 0, 0, 0}, "删除", "删除"},
    {23207, "STATIC", 0, {11, 394, 92, 17}, "Technical  Description:  (Specification)", "技术方面的说明:"},
    {324, "EDIT", kDisabled | kMultiLine, {116, 390, 350, 33}, "", ""},
    {709, "STATIC", 0, {0, 0, 0, 0}, "模型的验证要求", "模型的验证要求"},
    {327, "EDIT", kMultiLine, {0, 0, 0, 0}, "", ""},
    {481, "BUTTON", kDefault, {473, 19, 50, 27}, "OK", "确定 OK"},
    {316, "BUTTON", 0, {473, 47, 50, 27}, "Cancel", "取消"},
    {377, "LISTBOX", 0, {0, 0, 0, 0}, "", ""},
    {940, "STATIC", 0, {0, 0, 0, 0}, "#################################################   程序   测试  段   ###############################################", "#################################################   程序   测试  段   ###############################################"},
    {655, "EDIT", kDisabled | kMultiLine, {116, 567, 350, 54}, "", ""},
    {654, "EDIT", kDisabled | kMultiLine, {115, 426, 350, 41}, "", ""},
    {1062, "STATIC", kHidden | kDisabled, {0, 0, 0, 0}, "物件资源:", "物件资源:"},
    {678, "STATIC", 0, {11, 568, 66, 19}, "Process Modular: (Program Codes)", "进程模块化代码:"},
    {714, "STATIC", 0, {9, 172, 103, 11}, "It works under  an object (class):", "在哪类物件之下工作:"},
    {656, "LISTBOX", 0, {116, 169, 350, 18}, "", ""},
    {633, "BUTTON", kDefault, {473, 166, 51, 18}, "删除", "删除"},
    {657, "STATIC", kHidden | kDisabled, {0, 0, 0, 0}, "", ""},
    {644, "BUTTON", kHidden | kDisabled | kDefault, {473, 166, 51, 17}, "改变", "改变"},
    {668, "EDIT", 0, {115, 470, 350, 18}, "", ""},
    {669, "EDIT", 0, {0, 0, 0, 0}, "", ""},
    {754, "STATIC", 0, {0, 0, 0, 0}, "互联网服务器:", "互联网服务器:"},
    {791, "BUTTON", kGroupBox, {0, 0, 0, 0}, "程序:", "程序:"},
    {675, "STATIC", 0, {0, 0, 0, 0}, "成功返回:", "成功返回:"},
    {676, "STATIC", 0, {0, 0, 0, 0}, "失败返回:", "失败返回:"},
    {671, "LISTBOX", kSorted, {115, 504, 124, 59}, "", ""},
    {672, "LISTBOX", kSorted, {243, 503, 223, 61}, "", ""},
    {673, "STATIC", 0, {115, 492, 97, 8}, "Parameters:", "参数:"},
    {674, "STATIC", 0, {243, 491, 223, 8}, "Each  Parameter  Has  Refered To  A  Following  Data:", "每个参数都代入对应的下面一个数据:"},
    {681, "EDIT", kHidden | kDisabled, {0, 0, 0, 0}, "", ""},
    {682, "STATIC", 0, {11, 291, 94, 11}, "Completed Date:", "设计完成的日期:"},
    {686, "EDIT", kMultiLine, {317, 34, 149, 14}, "", ""},
    {936, "STATIC", 0, {0, 0, 0, 0}, "===========================    MODEL   CHECKING   SECTION   (  quality  examiner  and  technical  leader  use  only  )   ======================", "===========================    MODEL   CHECKING   SECTION   (  quality  examiner  and  technical  leader  use  only  )   ======================"},
    {725, "BUTTON", kDisabled, {0, 0, 0, 0}, "设置", "设置"},
    {755, "COMBOBOX", kDropList, {116, 154, 350, 179}, "", ""},
    {790, "STATIC", 0, {11, 504, 93, 9}, "Insert parameter and its data :", "输入数据:"},
    {784, "EDIT", 0, {0, 0, 0, 0}, "", ""},
    {779, "STATIC", 0, {0, 0, 0, 0}, "回复数据类型:", "运算结果的函数值数据类型:"},
    {789, "LISTBOX", kSorted, {0, 0, 0, 0}, "", ""},
    {848, "BUTTON", kMultiLine, {473, 390, 51, 32}, "Go To   Modular Library", "去到模块库"},
    {870, "STATIC", 0, {11, 426, 83, 18}, "A Linked Modular Description:", "模块的自动链接描述:"},
    {873, "STATIC", 0, {0, 0, 0, 0}, "测试数据需要复位:", "测试数据需要复位:"},
    {874, "EDIT", 0, {0, 0, 0, 0}, "", ""},
    {877, "STATIC", 0, {319, 57, 39, 8}, "Process is :", "进程是:"},
    {944, "EDIT", 0, {0, 0, 0, 0}, "", ""},
    {945, "STATIC", 0, {0, 0, 0, 0}, "函数变量取值:", "函数变量取值:"},
    {950, "BUTTON", 0, {0, 0, 0, 0}, "确定 OK", "确定 OK"},
    {952, "BUTTON", 0, {0, 0, 0, 0}, "取消", "取消"},
    {956, "LISTBOX", kSorted, {0, 0, 0, 0}, "", ""},
    {957, "LISTBOX", kSorted, {0, 0, 0, 0}, "", ""},
    {1058, "STATIC", 0, {116, 229, 350, 56}, "", ""},
    {1072, "BUTTON", kCheckBox, {0, 0, 0, 0}, "选择此模型检查", "选择此模型检查"},
    {1073, "BUTTON", 0, {0, 0, 0, 0}, "设置", "设置"},
    {1074, "BUTTON", 0, {0, 0, 0, 0}, "取消设置", "取消设置"},
    {1075, "BUTTON", kMultiLine, {0, 0, 0, 0}, "加一个新的终端事例                 =>", "加一个新的终端事例                 =>"},
    {1076, "BUTTON", kMultiLine, {0, 0, 0, 0}, "取消终端事例                  =>", "取消终端事例                  =>"},
    {1077, "BUTTON", 0, {0, 0, 0, 0}, "获得出口状态", "获得出口状态"},
    {1084, "BUTTON", 0, {0, 0, 0, 0}, "Edit", "Edit"},
    {23197, "BUTTON", kMultiLine, {474, 427, 50, 33}, "Delete The  Linked Modular", "删除链接的模块化"},
    {23588, "COMBOBOX", kDropDown, {138, 290, 32, 219}, "", ""},
    {23586, "COMBOBOX", kDropDown, {203, 291, 35, 220}, "", ""},
    {23587, "COMBOBOX", kDropDown, {271, 291, 38, 222}, "", ""},
    {23589, "STATIC", 0, {117, 292, 19, 10}, "Day:", "日"},
    {23590, "STATIC", 0, {177, 293, 24, 8}, "Month:", "月"},
    {23591, "STATIC", 0, {246, 294, 20, 8}, "Year:", "年"},
    {23620, "EDIT", 0, {115, 311, 33, 12}, "", ""},
    {23621, "STATIC", 0, {10, 312, 100, 11}, "This process requires days:", "完成这个进程还需要天数："},
    {23622, "STATIC", 0, {155, 312, 46, 8}, "Planned days:", "原 计划天数:"},
    {23623, "EDIT", 0, {205, 311, 31, 12}, "", ""},
    {23624, "STATIC", 0, {246, 313, 70, 11}, "Daily number of staff:", "每天工作人员数:"},
    {23625, "EDIT", kHidden | kDisabled, {410, 310, 55, 12}, "", ""},
    {23626, "COMBOBOX", kDisabled | kDropDown, {367, 289, 99, 222}, "", ""},
    {23627, "EDIT", 0, {322, 310, 35, 14}, "", ""},
    // Two lines high, where the form leaves the room, so that each text shows whole on screen.
    {23628, "STATIC", 0, {319, 294, 40, 16}, "Staff and equipment:", "员工和设备:"},
    {23629, "STATIC", 0, {378, 313, 25, 18}, "Buget:", "计划花费钱:￥"},
};

TEST(ProcessFormTemplateTest, EveryControlStandsInBothTemplatesWithItsKindStyleGeometryAndText)
{
    for (UINT templateId : {114u, 10114u}) {
        const ResDialogTemplate* pTemplate = AfxGetResourceTable().FindDialog(templateId);
        ASSERT_NE(pTemplate, nullptr) << templateId;
        EXPECT_EQ(pTemplate->cx, 543);
        EXPECT_EQ(pTemplate->cy, 650);
        EXPECT_EQ(pTemplate->fontFace, "MS Sans Serif");
        EXPECT_EQ(pTemplate->fontSize, 9);
        EXPECT_TRUE((pTemplate->style & (WS_CHILD | WS_CAPTION | WS_VSCROLL | WS_HSCROLL)) ==
                    (WS_CHILD | WS_CAPTION | WS_VSCROLL | WS_HSCROLL));
        for (const ControlRow& row : kControls) {
            const ResDialogControl* pControl = nullptr;
            for (const ResDialogControl& c : pTemplate->controls)
                if (c.id == row.id)
                    pControl = &c;
            ASSERT_NE(pControl, nullptr) << templateId << " lacks " << row.id;
            EXPECT_EQ(pControl->className.CompareNoCase(row.className), 0) << row.id;
            EXPECT_EQ((pControl->x), row.geometry[0]) << row.id;
            EXPECT_EQ((pControl->y), row.geometry[1]) << row.id;
            EXPECT_EQ((pControl->cx), row.geometry[2]) << row.id;
            EXPECT_EQ((pControl->cy), row.geometry[3]) << row.id;
            EXPECT_EQ(pControl->text, templateId == 114 ? row.english : row.native) << row.id;
            const DWORD style = pControl->style;
            EXPECT_EQ((style & WS_VISIBLE) == 0, (row.flags & kHidden) != 0) << row.id;
            EXPECT_EQ((style & WS_DISABLED) != 0, (row.flags & kDisabled) != 0) << row.id;
            const CString kind = row.className;
            if (kind == "EDIT") {
                EXPECT_EQ((style & ES_MULTILINE) != 0, (row.flags & kMultiLine) != 0) << row.id;
            } else if (kind == "LISTBOX") {
                EXPECT_EQ((style & LBS_SORT) != 0, (row.flags & kSorted) != 0) << row.id;
            } else if (kind == "COMBOBOX") {
                EXPECT_EQ(style & 3u, (row.flags & kDropList) ? (UINT)CBS_DROPDOWNLIST : (UINT)CBS_DROPDOWN) << row.id;
            }
            if (kind == "BUTTON") {
                const UINT type = style & 0xFu;
                const UINT wanted = (row.flags & kCheckBox)   ? (UINT)BS_AUTOCHECKBOX
                                    : (row.flags & kGroupBox) ? (UINT)BS_GROUPBOX
                                    : (row.flags & kDefault)  ? (UINT)BS_DEFPUSHBUTTON
                                                              : (UINT)BS_PUSHBUTTON;
                EXPECT_EQ(type, wanted) << row.id;
                EXPECT_EQ((style & BS_MULTILINE) != 0, (row.flags & kMultiLine) != 0) << row.id;
            }
        }
    }
}

TEST(ProcessFormRulesTest, CompletedDatesSplitAtTheirSlashes)
{
    struct Case
    {
        const char* date;
        const char* month;
        const char* day;
        const char* year;
    };
    // The layout's defaults: one slash gives day "1", none gives "01", "01" and "2000".
    const Case layout[] = {{"12/31/2005", "12", "31", "2005"}, {"5/2005", "5", "1", "2005"}, {"", "01", "01", "2000"}};
    for (const Case& c : layout) {
        CString month, day, year;
        SplitCompletedDate(c.date, month, day, year, "1", "01", "2000");
        EXPECT_EQ(month, c.month) << c.date;
        EXPECT_EQ(day, c.day) << c.date;
        EXPECT_EQ(year, c.year) << c.date;
    }
    // The load's: none gives day and month "1" and the whole text as year.
    CString month, day, year;
    SplitCompletedDate("2007", month, day, year, "1", "1", "");
    EXPECT_EQ(month + "/" + day + "/" + year, "1/1/2007");
}

TEST(ProcessFormRulesTest, ParameterDataIsCompleteWithADatumForEveryParameter)
{
    struct Case
    {
        const char* text;
        int parameters;
        BOOL complete;
    };
    const Case cases[] = {{"a;b;c", 3, TRUE}, {"a;b; ", 3, FALSE}, {"a;b", 3, FALSE}, {"a;b;c;d", 3, TRUE},
                          {"", 1, FALSE},     {"x", 1, TRUE},       {"", 0, TRUE}};
    for (const Case& c : cases)
        EXPECT_EQ(IsParameterDataComplete(c.text, c.parameters), c.complete) << c.text << " " << c.parameters;
}

TEST(ProcessFormRulesTest, SideFileNamesReplaceWhatFileNamesCannotHoldAndCountCharacters)
{
    SavedValue<CString> folder(theApp.m_strProjectFolder);
    SavedValue<CString> project(theModelDatabase.m_projectInfo.m_strProjectName);
    theApp.m_strProjectFolder = "D:\\Models";
    theModelDatabase.m_projectInfo.m_strProjectName = "Shop";
    EXPECT_EQ(LongTextPath("Take/Order?", 12, LONG_TEXT_PROCESS),
              "D:\\Models\\Shop\\ProcessCode_Comment_Book\\Process_Codes\\Take_Order__12");
    EXPECT_EQ(LongTextPath("", 12, LONG_TEXT_COMMENT), "D:\\Models\\Shop\\ProcessCode_Comment_Book\\Design_Comments\\_12");
    EXPECT_EQ(CharacterCount("ab\xE4\xB8\xAD"), 3);
}

// ---- The form in the main frame ----

TEST_F(ProcessFormTest, LoadingFillsTheFormFromTheProcessItsStepAndTheModel)
{
    // A step of Take Order in the Shop workflow, with x = f(a, b) as its call, three end
    // conditions and one link to the exit state Done (tag 7); a second row names the process
    // without a workflow.
    {
        CProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Process_ID = %ld", shop.packGoods);
        set.Open();
        set.Edit();
        set.m_Method_Function = "x = f(a, b)";
        set.m_Planning_Date = "12/31/2005";
        set.m_Plan_Days_To_Complete = 3;
        set.m_Day_Staff_Amount = 0;
        set.m_Description = "Packs the goods";
        set.Update();
        set.Close();
    }
    AddStep(shop.packGoods, shop.delivery, 500);
    AddStep(shop.packGoods, 0, 501);
    {
        CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Tag = 500";
        set.Open();
        set.Edit();
        set.m_End_Conditions = "ok;late;lost";
        set.m_Entrance_Condition = "a = 1";
        set.Update();
        set.Close();
    }
    model->AddRow<CWorkflowStateSet>([](CWorkflowStateSet& s) { s.m_Workflow_State_Name = "Done"; });
    long stateTag;
    {
        CWorkflowStateSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Workflow_State_Name = 'Done'";
        set.Open();
        stateTag = set.m_Tag;
        set.Close();
    }
    model->AddRow<CWorkflowLinkSet>([&](CWorkflowLinkSet& s) {
        s.m_PreviousProcessTag = 500;
        s.m_WorkflowState_Tag = stateTag;
    });

    MessageBoxScript boxes;
    CProcessDesignView* pForm = Open(shop.packGoods, 500);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(Text(363), "Pack Goods");
    EXPECT_EQ(Text(686), "Pack_Goods");
    EXPECT_EQ(Text(366), "Packs the goods");
    EXPECT_EQ(pForm->m_strReturningVariable, "x ");
    EXPECT_EQ(Count(671), 2);
    EXPECT_EQ(Row(671, 0), "a  _Var1");
    EXPECT_EQ(Row(671, 1), "b  _Var2");
    CString exits;
    exits.Format("Done:%ld;Done:%ld;Done:%ld", stateTag, stateTag, stateTag);
    EXPECT_EQ(pForm->m_strExitStateLinksText, exits);
    EXPECT_EQ(Count(957), 3);
    // The statements of the step reach their 0-size box, which is never seen.
    EXPECT_EQ(Text(425), "a = 1");
    CRect box;
    Control(425)->GetWindowRect(&box);
    EXPECT_EQ(box.Width(), 0);
    // The orphan step row went.
    EXPECT_EQ(model->CountRows("WORKFLOW_PROCESS", "Tag = 501"), 0);
    // Dates split; three planned days with no daily staff give one.
    EXPECT_EQ(Text(23586) + "/" + Text(23588) + "/" + Text(23587), "12/31/2005");
    EXPECT_EQ(pForm->m_nDailyStaff, 1);
    EXPECT_EQ(pForm->m_pProcess->m_nDayStaffAmount, 1);
    // The workflow combo names the step's workflow.
    EXPECT_NE(Text(755).Find("(carrying Tag = 500)"), -1);
}

TEST_F(ProcessFormTest, AReloadReplacesTheDescriptionButKeepsTypedTechnicalTexts)
{
    CProcessDesignView* pForm = Open(shop.packGoods);
    ASSERT_NE(pForm, nullptr);
    pForm->m_strTechnicalDescription = "typed technical text";
    pForm->m_strFunctionCall = "typed(a)";
    pForm->m_strProgramCodes = "typed code";
    {
        CProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Process_ID = %ld", shop.packGoods);
        set.Open();
        set.Edit();
        set.m_Description = "new description";
        set.m_Informal_Spec = "stored technical text";
        set.m_Program_Codes = "stored code";
        set.Update();
        set.Close();
    }
    pForm->LoadFromModel();
    EXPECT_EQ(pForm->m_strDescription, "new description");
    EXPECT_EQ(pForm->m_strTechnicalDescription, "typed technical text");
    EXPECT_EQ(pForm->m_strFunctionCall, "Pack_Goods(a)");
    EXPECT_EQ(pForm->m_strProgramCodes, "typed code");
}

TEST_F(ProcessFormTest, ANameEndingInACommandSymbolTakesTheCategoryOfItsObject)
{
    struct Case
    {
        const char* dataType; // nullptr: a plain name
        const char* category;
    };
    const Case cases[] = {{nullptr, "Program Command"}, {"Form View", "Program Form"}, {"Dialog", "Program Dialog"},
                          {"Web Form", "Program Web Form"}};
    for (const Case& c : cases) {
        CString name = "Go;";
        if (c.dataType) {
            const long object = model->AddObject("Screen", c.dataType);
            name.Format("%ld::Go;", object);
        }
        const long id = model->AddProcess(name, -1, "");
        CProcessDesignView* pForm = Open(id);
        ASSERT_NE(pForm, nullptr);
        EXPECT_EQ(pForm->m_strCategory, c.category) << name;
        frame->CloseAllChildren();
    }
}

TEST_F(ProcessFormTest, LongTextsGoToSideFilesAndShortOnesStayInTheRow)
{
    CProcessDesignView* pForm = Open(shop.packGoods);
    ASSERT_NE(pForm, nullptr);
    const CString file = CodesFile("Pack Goods", shop.packGoods);
    const CString reference = LONG_TEXT_REFERENCE + file;

    struct Case
    {
        int length;
        bool sideFile;
    };
    // 1001 characters, then exactly 1000 (shortening deletes the side file), then long again.
    for (const Case& c : {Case{1001, true}, Case{1000, false}, Case{1200, true}}) {
        pForm->m_strProgramCodes = CString(std::string(c.length, 'c').c_str());
        pForm->UpdateFormData(FALSE);
        ASSERT_TRUE(Store(pForm)) << c.length;
        EXPECT_EQ(ProcessColumn(shop.packGoods, "Program_Codes"), c.sideFile ? reference : pForm->m_strProgramCodes)
            << c.length;
        EXPECT_EQ(AfxIsRegularFile(file), c.sideFile) << c.length;
        if (c.sideFile) {
            EXPECT_EQ(FileText(file).size(), (size_t)c.length);
        }
    }
    // Without a new change the second store stores nothing.
    EXPECT_FALSE(pForm->SaveToModel());

    // A renamed process writes under its new name and leaves the old file.
    pForm->m_strName = "Pack Parcels";
    pForm->UpdateFormData(FALSE);
    ASSERT_TRUE(Store(pForm));
    EXPECT_TRUE(AfxIsRegularFile(file));
    EXPECT_TRUE(AfxIsRegularFile(CodesFile("Pack Parcels", shop.packGoods)));

    // A stored text of up to 1000 characters removes a stale side file when the form loads.
    {
        CProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Process_ID = %ld", shop.packGoods);
        set.Open();
        set.Edit();
        set.m_Program_Codes = CString(std::string(1000, 'd').c_str());
        set.Update();
        set.Close();
    }
    pForm->m_strProgramCodes.Empty();
    pForm->LoadFromModel();
    EXPECT_EQ(pForm->m_strProgramCodes.GetLength(), 1000);
    EXPECT_FALSE(AfxIsRegularFile(CodesFile("Pack Parcels", shop.packGoods)));
}

TEST_F(ProcessFormTest, StatementsReachTheProcessWithoutBlanksAroundEqualsAndTheStepAsTyped)
{
    AddStep(shop.packGoods, shop.delivery, 600);
    CProcessDesignView* pForm = Open(shop.packGoods, 600);
    ASSERT_NE(pForm, nullptr);
    pForm->m_strStatementsBefore = "count = 1";
    pForm->UpdateFormData(FALSE);
    ASSERT_TRUE(Store(pForm));
    EXPECT_EQ(pForm->m_pProcess->m_strWorkText[0], "count=1");
    EXPECT_EQ(StepColumn(600, "Entrance_Condition"), "count = 1");
}

TEST_F(ProcessFormTest, ASideFileThatCannotBeWrittenStoresNothingAndTheNextStoreAfterTheFixStoresAll)
{
    // Every role keeps its side files by the same rules: the designer's, the developing worker's,
    // the technical leader's and the general forms.
    for (int phase : {2, 4, 32, 1}) {
        CProcessDesignView* pForm = Open(shop.packGoods, -1, phase);
        ASSERT_NE(pForm, nullptr);
        const CString file = CodesFile("Pack Goods", shop.packGoods);
        const CString folder = LongTextPath("Pack Goods", shop.packGoods, LONG_TEXT_PROCESS, TRUE);
        pForm->m_strProgramCodes = CString(std::string(1500, 'a').c_str());
        pForm->m_strDescription = "before";
        pForm->UpdateFormData(FALSE);
        ASSERT_TRUE(Store(pForm));
        const CString storedBefore = ProcessColumn(shop.packGoods, "Program_Codes");

        struct Fault
        {
            const char* what;
            std::function<void()> make;
            std::function<void()> fix;
        };
        std::unique_ptr<FileSizeLimit> limit;
        const std::vector<Fault> faults = {
            {"a file where the kind folder should be",
             [&] {
                 AfxMoveFile(folder, folder + ".kept");
                 WriteFileBytes(NormalizePath(folder), "x");
             },
             [&] {
                 AfxDeleteFile(folder);
                 AfxMoveFile(folder + ".kept", folder);
             }},
            {"a full disk", [&] { limit = std::make_unique<FileSizeLimit>(1000); }, [&] { limit.reset(); }},
            {"a failing rename",
             [&] {
                 AfxMoveFile(file, file + ".kept");
                 AfxCreateDirectory(file);
                 WriteFileBytes(NormalizePath(file) + "/inside", "x");
             },
             [&] {
                 AfxDeleteFile(file + "/inside");
                 AfxRemoveDirectory(file);
                 AfxMoveFile(file + ".kept", file);
             }},
        };
        for (const Fault& fault : faults) {
            pForm->m_strProgramCodes = CString(std::string(1600, 'b').c_str());
            pForm->m_strDescription = "changed";
            pForm->UpdateFormData(FALSE);
            fault.make();
            {
                MessageBoxScript boxes;
                boxes.Answer(IDOK);
                EXPECT_FALSE(Store(pForm)) << phase << " " << fault.what;
                EXPECT_NE(boxes.LastText().Find("cannot be kept in its file"), -1) << phase << " " << fault.what;
            }
            // Both flags stay, and OK keeps the form open.
            EXPECT_TRUE(pForm->m_bModified) << phase << " " << fault.what;
            EXPECT_TRUE(pForm->m_pProcess->m_bModified) << phase << " " << fault.what;
            {
                MessageBoxScript boxes;
                boxes.Answer(IDYES).Answer(IDOK);
                UserClick(481);
                EXPECT_EQ(Form(), pForm) << phase << " " << fault.what;
            }
            fault.fix();
            EXPECT_EQ(FileText(file), std::string(1500, 'a')) << phase << " " << fault.what;
            EXPECT_EQ(ProcessColumn(shop.packGoods, "Program_Codes"), storedBefore) << phase << " " << fault.what;
            EXPECT_NE(ProcessColumn(shop.packGoods, "Description"), "changed") << phase << " " << fault.what;
        }
        ASSERT_TRUE(Store(pForm));
        EXPECT_EQ(FileText(file), std::string(1600, 'b'));
        EXPECT_EQ(ProcessColumn(shop.packGoods, "Description"), "changed");
        if (pForm->m_pProcess)
            pForm->m_pProcess->m_bModified = FALSE;
        frame->CloseAllChildren();
    }
}

// A process name of 250 to 255 characters passes the name check; its side file is named with the
// name cut, between characters, to fit a file name, and the form keeps long program codes for it
// and reads them back.
TEST_F(ProcessFormTest, LongProgramCodesAreKeptForTheLongestNames)
{
    // The name part of a side file: the name's beginning, cut before a character, never inside
    // one, short enough for the file and its temporary file.
    auto checkFileName = [](const std::string& name, const CString& file) {
        const std::string fileName = std::filesystem::path(NormalizePath(file).GetString()).filename().string();
        EXPECT_LE(fileName.size() + strlen(".saving"), 255u);
        const std::string namePart = fileName.substr(0, fileName.rfind('_'));
        EXPECT_EQ(name.compare(0, namePart.size(), namePart), 0);
        EXPECT_NE((unsigned char)name[namePart.size()] & 0xC0, 0x80);
    };
    CProcessDesignView* pForm = Open(shop.packGoods);
    ASSERT_NE(pForm, nullptr);
    for (const std::string& name : {std::string(250, 'n'), std::string(255, 'm')}) {
        SCOPED_TRACE(name.size());
        const std::string codes(1500, name[0]);
        pForm->m_strName = CString(name);
        pForm->m_strProgramCodes = CString(codes);
        pForm->UpdateFormData(FALSE);
        ASSERT_TRUE(Store(pForm));
        ASSERT_EQ(ProcessColumn(shop.packGoods, "Name"), CString(name));
        const CString file = CodesFile(name.c_str(), shop.packGoods);
        checkFileName(name, file);
        EXPECT_EQ(FileText(file), codes);
        pForm->m_strProgramCodes.Empty();
        pForm->LoadFromModel();
        EXPECT_EQ(pForm->m_strProgramCodes, CString(codes));
    }
    // A Chinese name of 100 characters takes 300 bytes: cut between two of its characters.
    std::string chinese;
    for (int i = 0; i < 100; ++i)
        chinese += "\xE5\xAE\xA2";
    checkFileName(chinese, CodesFile(chinese.c_str(), shop.packGoods));
    // A name that always fitted keeps the file it had.
    const CString kept = "\\Pack Goods_" + CString(std::to_string(shop.packGoods));
    EXPECT_EQ(CodesFile("Pack Goods", shop.packGoods).Right(kept.GetLength()), kept);
}

TEST_F(ProcessFormTest, AStoredReferenceIsReadFromItsSideFileAndOnlyInsideTheBook)
{
    // Program codes of 5,000 characters stored in a side file come back whole; saving again
    // keeps one side file.
    const CString file = CodesFile("Pack Goods", shop.packGoods);
    const std::string text(5000, 'p');
    AfxCreateDirectory(theApp.m_strProjectFolder + "\\Shop");
    AfxCreateDirectory(theApp.m_strProjectFolder + "\\Shop\\ProcessCode_Comment_Book");
    AfxCreateDirectory(LongTextPath("", 0, LONG_TEXT_PROCESS, TRUE));
    ASSERT_TRUE(WriteFileBytes(NormalizePath(file), text));
    auto setCodes = [&](const CString& value) {
        CProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Process_ID = %ld", shop.packGoods);
        set.Open();
        set.Edit();
        set.m_Program_Codes = value;
        set.Update();
        set.Close();
    };
    setCodes(LONG_TEXT_REFERENCE + file);
    CProcessDesignView* pForm = Open(shop.packGoods);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->m_strProgramCodes.GetLength(), 5000);
    ASSERT_TRUE(Store(pForm));
    EXPECT_EQ(FileText(file), text);
    EXPECT_EQ(ProcessColumn(shop.packGoods, "Program_Codes"), LONG_TEXT_REFERENCE + file);

    // A reference outside the book is not opened: the field shows the stored value.
    TempFolder outside;
    const CString foreign = outside.Write("secret", "secret text");
    setCodes(LONG_TEXT_REFERENCE + foreign);
    AfxDeleteFile(file);
    pForm->m_strProgramCodes.Empty();
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    pForm->LoadFromModel();
    EXPECT_EQ(pForm->m_strProgramCodes, LONG_TEXT_REFERENCE + foreign);
    EXPECT_NE(boxes.LastText().Find(foreign), -1);
    EXPECT_TRUE(AfxIsRegularFile(foreign));
}

TEST_F(ProcessFormTest, TheLayoutFollowsCategoryCompositionAndPhase)
{
    struct Case
    {
        const char* category;
        bool composite;
        int phase;
        // Visible: 655 program codes, 668 function call, 754 net-host label, 654 linked modular,
        // 848 library button.
        bool codes, call, netHost, linked, library;
        const char* libraryCaption;
    };
    const Case cases[] = {
        {"Process", false, 2, true, true, true, true, false, "      Go To   Modular Library"},
        {"Process", true, 2, false, true, false, true, false, "      Go To   Modular Library"},
        {"Program Coding", false, 2, true, false, false, false, false, "     Go To     Manualy Edit"},
        {"Program Coding", true, 2, false, true, false, true, false, "     Go To     Manualy Edit"},
        {"Program Command", false, 2, false, false, false, true, false, "     Go To     Manualy Edit"},
        {"Modular Coding", false, 2, true, true, true, true, true, "      Go To   Modular Library"},
    };
    for (const Case& c : cases) {
        const long id = model->AddProcess("Step", -1, c.category);
        if (c.composite)
            AddStep(shop.packGoods, id, 700 + id);
        MessageBoxScript boxes;
        if (CString(c.category) == "Modular Coding")
            boxes.Answer(IDOK);
        CProcessDesignView* pForm = Open(id, -1, c.phase);
        ASSERT_NE(pForm, nullptr);
        EXPECT_EQ(Visible(655), c.codes) << c.category << c.composite;
        EXPECT_EQ(Visible(668), c.call) << c.category << c.composite;
        EXPECT_EQ(Visible(754), c.netHost) << c.category << c.composite;
        EXPECT_EQ(Visible(654), c.linked) << c.category << c.composite;
        EXPECT_EQ(Visible(848), c.library) << c.category << c.composite;
        EXPECT_EQ(Text(848), c.libraryCaption) << c.category;
        // Outside the Technical Specification phase no returned type or end-case buttons show.
        for (int button : {1073, 1074, 1075, 1076, 1077})
            EXPECT_FALSE(Visible(button)) << button;
        EXPECT_EQ(Visible(23197), CString(c.category) == "Modular Coding") << c.category;
        frame->CloseAllChildren();
    }
    // A form category hides the parallel box; its waiting twin renames it.
    for (const char* category : {"Program Form", "Program Web Page Waiting"}) {
        const long id = model->AddProcess("Screen", -1, category);
        CProcessDesignView* pForm = Open(id);
        ASSERT_NE(pForm, nullptr);
        if (CString(category) == "Program Web Page Waiting") {
            EXPECT_EQ(Text(1082), "One Form Waiting Is Enough, No Repeat:");
        } else {
            EXPECT_FALSE(Visible(1082));
        }
        frame->CloseAllChildren();
    }
}

TEST_F(ProcessFormTest, NativeCategoriesAreShownNativeAndReadBackInEnglishAndDisplayOnlyFieldsRevert)
{
    SavedValue<int> language(NativeLanguageMode);
    NativeLanguageMode = 1;
    CProcessDesignView* pForm = Open(shop.packGoods);
    ASSERT_NE(pForm, nullptr);
    CString shown = Text(426);
    EXPECT_EQ(shown.Left(6), "进程");
    EXPECT_NE(shown.Find("( Process )"), -1);
    pForm->UpdateFormData(TRUE);
    EXPECT_EQ(pForm->m_strCategory, "Process");
    NativeLanguageMode = 0;
    // An English category without parentheses leaves the process's category alone.
    Control(426)->SetWindowText("Program Coding");
    pForm->UpdateFormData(TRUE);
    EXPECT_EQ(pForm->m_pProcess->m_strCategory, "Process");
    // Typing into the description puts the old one back. Its first focus shows it in the text
    // dialog; later ones do not.
    {
        DialogScript dialogs;
        dialogs.Add<CHelpEditDlg>([](CHelpEditDlg& dlg) {
            EXPECT_EQ(dlg.m_strTitle, "Process Definition Edit");
            dlg.EndDialog(IDCANCEL);
        });
        UserType(366, "typed");
    }
    EXPECT_EQ(Text(366), pForm->m_strDescription);
    UserType(366, "typed again");
    EXPECT_EQ(Text(366), pForm->m_strDescription);
}

TEST_F(ProcessFormTest, ClosingAfterAnUnmarkedChangeAsksAndYesRunsOk)
{
    // No closes.
    CProcessDesignView* pForm = Open(shop.packGoods);
    ASSERT_NE(pForm, nullptr);
    pForm->m_pProcess->m_bModified = TRUE;
    {
        MessageBoxScript boxes;
        boxes.Answer(IDNO);
        frame->CloseAllChildren();
        EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"Do you want to save your work on form ?"}));
    }
    EXPECT_EQ(Form(), nullptr);

    // Yes with a name that is no identifier: OK stops and the form stays open.
    pForm = Open(shop.packGoods);
    ASSERT_NE(pForm, nullptr);
    UserType(363, "Pack Goods!");
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES).Answer(IDYES).Answer(IDOK);
        ::SendMessage(frame->MDIGetActive()->m_hWnd, WM_CLOSE, 0, 0);
        EXPECT_EQ(boxes.Texts().front(), "Do you want to save your work on form ?");
    }
    EXPECT_EQ(Form(), pForm);
    EXPECT_EQ(Text(363), "Pack Goods");

    // After a marked change no question is asked.
    pForm->MarkModified();
    {
        MessageBoxScript boxes;
        frame->CloseAllChildren();
        EXPECT_TRUE(boxes.Texts().empty());
    }
}

TEST_F(ProcessFormTest, OkChecksNamesStoresAndClosesWithTheWorkflowsToReload)
{
    // An empty name of a program command becomes the empty statement, and the form stays open.
    const long command = model->AddProcess("Go;", -1, "Program Command");
    CProcessDesignView* pForm = Open(command);
    ASSERT_NE(pForm, nullptr);
    pForm->m_strName.Empty();
    pForm->UpdateFormData(FALSE);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES).Answer(IDOK);
        UserClick(481);
    }
    EXPECT_EQ(Text(363), "exit(0);");
    EXPECT_EQ(pForm->m_strDescription, "Name is a semicolon \";\". It is an 'empty' statement. ");
    EXPECT_EQ(Form(), pForm);
    frame->CloseAllChildren();

    // Outside the Designing phase no picture folder is made; in it the folders are made.
    const CString pictures = theApp.m_strProjectFolder + "\\Shop\\Window_JPEG_Book\\ProcessFormJPEGs";
    theApp.m_bWorkflowRefresh = 0;
    pForm = Open(shop.packGoods);
    ASSERT_NE(pForm, nullptr);
    UserType(23570, "Pa\"ck Goods");
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        UserClick(481);
    }
    EXPECT_EQ(Form(), nullptr);
    EXPECT_TRUE(AfxIsDirectory(pictures));
    EXPECT_EQ(theApp.m_bWorkflowRefresh, 1);
    EXPECT_EQ(ProcessColumn(shop.packGoods, "ProcessShow_Name"), "Pa'ck Goods");
}

// A process name that its object's class could not declare as a method is refused where it is
// typed, with the generator's message naming the object, and the loaded name comes back: a word of
// C++, and the name of another process of the object; with a capital letter the name is stored.
// The name judged and stored is the one typed without what shows nothing at its ends.
TEST_F(ProcessFormTest, OkRefusesANameItsObjectsClassCouldNotDeclare)
{
    SavedValue<int> language(NativeLanguageMode);
    NativeLanguageMode = 0;
    const long depot = model->AddObject("Depot", "Object");
    const long restock = model->AddProcess("Restock", -1, "Process");
    theModelDatabase.m_pDatabase->ExecuteSQL("INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (" + IntToText(restock) + ", " +
                    IntToText(depot) + ")");
    CProcessDesignView* pForm = Open(restock);
    ASSERT_NE(pForm, nullptr);
    UserType(363, "new");
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES).Answer(IDOK);
        UserClick(481);
        EXPECT_EQ(boxes.LastText(), "Error! The name of the process 'new' (ID = " + IntToText(restock) +
                                        ") of the object 'Depot' (ID = " + IntToText(depot) +
                                        ") is a word that C++ or the generated program uses for itself (a keyword, a "
                                        "macro, a type or a member of the generated classes).\nPlease give it another "
                                        "name, for example one that begins with a capital letter.");
    }
    EXPECT_EQ(Form(), pForm);
    EXPECT_EQ(Text(363), "Restock");
    // Another process of the object's class has the name.
    const long sell = model->AddProcess("Sell", -1, "Process");
    theModelDatabase.m_pDatabase->ExecuteSQL("INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (" +
                                             IntToText(sell) + ", " + IntToText(depot) + ")");
    UserType(363, "Sell");
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES).Answer(IDOK);
        UserClick(481);
        EXPECT_EQ(boxes.LastText(), "Error! The process 'Sell' (ID = " + IntToText(sell) + ") and the process 'Sell' (ID = " +
                                        IntToText(restock) + ") of the object 'Depot' (ID = " + IntToText(depot) +
                                        ") have the same programming name 'Sell': its class cannot declare both.\n"
                                        "Please give one of them another name.");
    }
    EXPECT_EQ(Form(), pForm);
    EXPECT_EQ(Text(363), "Restock");
    UserType(363, "New");
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        UserClick(481);
    }
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(ProcessColumn(restock, "Name"), "New");

    // The name is judged as it is taken, without what shows nothing at its ends: "new" with a
    // no-break space after it is refused as "new", and a zero-width space after "Refill" is no
    // part of the name stored.
    Open(restock);
    UserType(363, "new\xC2\xA0");
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES).Answer(IDOK);
        UserClick(481);
        EXPECT_EQ(boxes.LastText().Find("Error! The name of the process 'new' (ID = "), 0) << boxes.LastText();
    }
    UserType(363, "Refill\xE2\x80\x8B ");
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        UserClick(481);
    }
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(ProcessColumn(restock, "Name"), "Refill");
}

TEST_F(ProcessFormTest, OkOutsideDesigningWritesNoPicture)
{
    // The form itself opens in the Designing phase; OK then runs in the Managing phase.
    CProcessDesignView* pForm = Open(shop.packGoods);
    ASSERT_NE(pForm, nullptr);
    theApp.m_nWorkingPhase = 1;
    MessageBoxScript boxes;
    boxes.Answer(IDYES);
    UserClick(481);
    EXPECT_FALSE(AfxFileExists(theApp.m_strProjectFolder + "\\Shop\\Window_JPEG_Book"));
}

TEST_F(ProcessFormTest, ClassesAreChosenUnderTheParentsClassAndGuardedBySubProcesses)
{
    // A process without a parent takes an existing object.
    const long order = model->AddObject("Order", "Folder");
    const long alone = model->AddProcess("Alone");
    CProcessDesignView* pForm = Open(alone);
    ASSERT_NE(pForm, nullptr);
    {
        DialogScript dialogs;
        Choose(dialogs, "Order", order);
        UserClick(631);
    }
    EXPECT_EQ(Count(656), 1);
    CString row;
    row.Format("Order :%ld        ( Order :%ld )", order, order);
    EXPECT_EQ(Row(656, 0), row);
    CString filter;
    filter.Format("Process_ID = %ld AND Matter_ID = %ld", alone, order);
    EXPECT_EQ(model->CountRows("PROCESS_MATTER", filter), 1);
    frame->CloseAllChildren();

    // A new class is made in the class tree and its name told.
    pForm = Open(model->AddProcess("Another"));
    ASSERT_NE(pForm, nullptr);
    {
        DialogScript dialogs;
        Choose(dialogs, "Brand New", -1);
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        UserClick(631);
        EXPECT_EQ(boxes.LastText().Find("The new generated class name for processes is :  'Brand New :"), 0)
            << boxes.LastText().GetString();
    }
    EXPECT_EQ(Count(656), 1);
    EXPECT_EQ(model->CountRows("Matter", "Name = 'Brand New'"), 1);
    frame->CloseAllChildren();

    // A sub-process whose parent has no class is sent to the parent.
    const long parent = model->AddProcess("Parent");
    const long child = model->AddProcess("Child", parent);
    model->OpenDirectories();
    pForm = Open(child);
    ASSERT_NE(pForm, nullptr);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        UserClick(631);
        EXPECT_EQ(boxes.LastText(), "Wrong ! Please do this 'Add' for its Parent Process First.");
    }
    frame->CloseAllChildren();

    // The parent's class cannot go while the child has one.
    model->AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
        s.m_Process_ID = parent;
        s.m_Matter_ID = order;
    });
    model->AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
        s.m_Process_ID = child;
        s.m_Matter_ID = order;
    });
    pForm = Open(parent);
    ASSERT_NE(pForm, nullptr);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        pForm->SendMessage(WM_COMMAND, MAKEWPARAM(633, BN_CLICKED), (LPARAM)Control(633)->m_hWnd);
        EXPECT_EQ(boxes.LastText(), "Please delete all sub process's objects first. Otherwise, you can not delete the "
                                    "parent process's object !");
    }
    filter.Format("Process_ID = %ld", parent);
    EXPECT_EQ(model->CountRows("PROCESS_MATTER", filter), 1);
}

TEST_F(ProcessFormTest, ActorsAreAddedOnceAndDeletedAtOnce)
{
    CProcessDesignView* pForm = Open(shop.packGoods);
    ASSERT_NE(pForm, nullptr);
    {
        DialogScript dialogs;
        Choose(dialogs, "Packer", -1, "Packs the parcels");
        UserClick(430);
    }
    EXPECT_EQ(Count(388), 1);
    EXPECT_EQ(model->CountRows("ACTOR", "Name = 'Packer' AND Description = 'Packs the parcels'"), 1);
    {
        DialogScript dialogs;
        Choose(dialogs, "Packer", -1);
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        UserClick(430);
        EXPECT_EQ(boxes.LastText(),
                  "Warning! The name 'Packer' is already in use. Use a different name or remove the already use.");
    }
    EXPECT_EQ(Count(388), 1);
    // A Delete writes the actor rows at once: the added actor's row was written and goes again.
    UserSelect(388, 0);
    UserClick(431);
    EXPECT_EQ(Count(388), 0);
    CString filter;
    filter.Format("Process_ID = %ld", shop.packGoods);
    EXPECT_EQ(model->CountRows("PROCESS_ACTOR", filter), 0);
    EXPECT_EQ(model->CountRows("ACTOR", "Name = 'Packer'"), 1);
    // Outside the Designing phase Add is refused.
    theApp.m_nWorkingPhase = 32;
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    UserClick(430);
    EXPECT_EQ(boxes.LastText(), "Warning ! It can be done only in 'Model Design' phase, and mostly by designer. ");
}

TEST_F(ProcessFormTest, CategoryChoicesFollowTheirRules)
{
    CProcessDesignView* pForm = Open(shop.packGoods);
    ASSERT_NE(pForm, nullptr);
    auto choose = [&](const char* category) {
        auto* pCombo = static_cast<CComboBox*>(Control(426));
        UserSelect(426, pCombo->FindStringExact(-1, category));
    };
    // No keeps the category.
    {
        MessageBoxScript boxes;
        boxes.Answer(IDNO);
        choose("Program Coding");
    }
    EXPECT_EQ(pForm->m_strCategory, "Process");
    EXPECT_EQ(Text(426), "Process");
    // "Program Command" makes the process the empty statement.
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        choose("Program Command");
    }
    EXPECT_EQ(Text(363), ";");
    EXPECT_EQ(pForm->m_pProcess->m_strCategory, "Program Command");
    frame->CloseAllChildren();

    // A process that owns a workflow cannot become "Program Coding".
    const long owner = model->AddProcess("Owner");
    AddStep(shop.packGoods, owner, 800);
    pForm = Open(owner);
    ASSERT_NE(pForm, nullptr);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES).Answer(IDOK);
        choose("Program Coding");
        CString text;
        text.Format("Warning ! This process (id = %ld) only has a type \"Process\". Changing its type must first delete "
                    "all sub-process on this process's workflow.",
                    owner);
        EXPECT_EQ(boxes.LastText(), text);
    }
    EXPECT_EQ(pForm->m_strCategory, "Process");
}

TEST_F(ProcessFormTest, CompletedDateChoicesAndTheDiary)
{
    const long id = model->AddProcess("Plan");
    CProcessDesignView* pForm = Open(id);
    ASSERT_NE(pForm, nullptr);
    pForm->m_strDay.Empty();
    pForm->m_strMonth.Empty();
    pForm->m_strYear.Empty();
    auto* pDay = static_cast<CComboBox*>(Control(23588));
    UserSelect(23588, pDay->FindStringExact(-1, "14"));
    EXPECT_EQ(pForm->m_strCompletedDate, "1/14/2000");
    auto* pYear = static_cast<CComboBox*>(Control(23587));
    {
        MessageBoxScript boxes;
        boxes.Answer(IDNO);
        UserSelect(23587, pYear->FindStringExact(-1, "2009"));
    }
    EXPECT_EQ(pForm->m_strCompletedDate, "1/14/2000");
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        UserSelect(23587, pYear->FindStringExact(-1, "2009"));
    }
    EXPECT_EQ(ProcessColumn(id, "Planning_Date"), "1/14/2009");

    // Two lines appended to the empty diary, then an empty entry, then a response to a request.
    const CString today = CTime::GetCurrentTime().Format("%A, %B %d, %Y");
    {
        DialogScript dialogs;
        dialogs.Add<CHelpEditDlg>([](CHelpEditDlg& dlg) {
            dlg.m_strText = "first\nsecond";
            dlg.EndDialog(IDOK);
        });
        UserClick(872);
    }
    EXPECT_EQ(pForm->m_strComments, "first\r\nsecond\r\n____ no name, " + today);
    {
        DialogScript dialogs;
        dialogs.Add<CHelpEditDlg>([](CHelpEditDlg& dlg) { dlg.EndDialog(IDOK); });
        UserClick(872);
    }
    EXPECT_EQ(pForm->m_strComments, "first\r\nsecond\r\n____ no name, " + today + "\r\n\r\n____ no name, " + today);
    // Respond needs the Managing or Technical Specification phase and a request line.
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        UserClick(1063);
        EXPECT_EQ(boxes.LastText(),
                  "Warning! It can be done only in 'Technique Spesify' phase, and mostly by the technical leader. ");
    }
    pForm->m_strComments = "        ____ please check";
    pForm->m_pCommentEditor->SetText(pForm->m_strComments);
    pForm->m_pCommentEditor->SetSel(0, 0, 0, 0);
    theApp.m_nWorkingPhase = 32;
    theApp.m_strMemberName = "Ann";
    UserClick(1063);
    EXPECT_EQ(pForm->m_strComments, "        ____ please check ____ responded by Ann, " + today + ".");
}

TEST_F(ProcessFormTest, ADesignerDefinesAProcessAndFindsItAgainAfterReopeningTheProject)
{
    // A process of the sample's process directory without a class yet.
    const long customer = shop.table;
    const long wrap = model->AddProcess("Wrap Gifts");
    model->OpenDirectories();
    CProcessDesignView* pForm = Open(wrap);
    ASSERT_NE(pForm, nullptr);
    UserType(363, "Wrap Parcels");
    UserType(23570, "Pakete einpacken");
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        auto* pCombo = static_cast<CComboBox*>(Control(426));
        UserSelect(426, pCombo->FindStringExact(-1, "Program Coding"));
    }
    {
        DialogScript dialogs;
        Choose(dialogs, "Customer", customer);
        UserClick(631);
    }
    {
        DialogScript dialogs;
        Choose(dialogs, "Packer", -1, "Packs parcels");
        UserClick(430);
    }
    for (const char* line : {"check the tape", "        ____ weigh them"}) {
        DialogScript dialogs;
        dialogs.Add<CHelpEditDlg>([=](CHelpEditDlg& dlg) {
            dlg.m_strText = line;
            dlg.EndDialog(IDOK);
        });
        UserClick(872);
    }
    theApp.m_nWorkingPhase = 1;
    pForm->m_pCommentEditor->SetSel(0, 2, 0, 2);
    UserClick(1063);
    theApp.m_nWorkingPhase = 2;
    auto* pDay = static_cast<CComboBox*>(Control(23588));
    UserSelect(23588, pDay->FindStringExact(-1, "09"));
    CString comments = pForm->m_strComments;
    // A stored diary is read back without trailing line ends.
    comments.TrimRight();
    const CString date = pForm->m_strCompletedDate;
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        UserClick(481);
    }
    EXPECT_EQ(Form(), nullptr);

    // The project is closed and opened again: the form shows every value from the rows.
    theApp.m_nModelVersion = 0;
    model->OpenDirectories();
    pForm = Open(wrap);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(Text(363), "Wrap Parcels");
    EXPECT_EQ(Text(23570), "Pakete einpacken");
    EXPECT_EQ(pForm->m_strCategory, "Program Coding");
    EXPECT_EQ(Count(656), 1);
    EXPECT_EQ(Row(388, 0), "Packer");
    EXPECT_EQ(pForm->m_strComments, comments);
    EXPECT_NE(comments.Find(" ____ responded by no name, "), -1);
    EXPECT_EQ(pForm->m_strCompletedDate, date);
}

// ---- The step's variables, the modular and the testing and model-checking sections ----

// The form a phase opens, by its name in the tables of cases.
std::string FormName(int phase)
{
    return phase == 2 ? "Designing" : phase == 4 ? "Developing" : "General";
}

class ProcessStepTest : public ProcessFormTest
{
protected:
    void SetUp() override
    {
        ProcessFormTest::SetUp();
        staticWord = std::make_unique<SavedValue<CString>>(StaticObjectStorageType);
        globalWord = std::make_unique<SavedValue<CString>>(GlobalObjectStorageType);
        StaticObjectStorageType = "static";
        GlobalObjectStorageType = "global";
        // Pack Goods works on its own parcel; the workflow's top process, Shop, on the warehouse.
        parcel = model->AddObject("Parcel", "Parcel Type");
        weight = model->AddObject("Weight", "Integer", parcel);
        warehouse = model->AddObject("Warehouse", "Store");
        shelf = model->AddObject("Shelf", "Text", warehouse);
        config = model->AddObject("Config", "Settings");
        settings = model->AddObject("Settings", "Settings");
        color = model->AddObject("Color", "Text", settings);
        shade = model->AddObject("Shade", "Text", color);
        for (const auto& link : {std::pair{shop.packGoods, parcel}, std::pair{shop.shop, warehouse}})
            model->AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
                s.m_Process_ID = link.first;
                s.m_Matter_ID = link.second;
            });
        AddStep(shop.packGoods, shop.delivery, 500);
    }
    void TearDown() override
    {
        ProcessFormTest::TearDown();
        staticWord.reset();
        globalWord.reset();
    }
    // Pack Goods gives up its own object and works under the workflow's class, so that its steps
    // are not steps of another class.
    void WorkUnderTheWorkflowsClass()
    {
        CProcessMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Process_ID = %ld", shop.packGoods);
        set.Open();
        set.Delete();
        set.Close();
    }
    void SetObject(long id, const char* privateType, const char* storage)
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Matter_ID = %ld", id);
        set.Open();
        set.Edit();
        set.m_Private_Type = privateType;
        set.m_Object_Storage = storage;
        set.Update();
        set.Close();
    }
    CString ObjectRow(long id)
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Matter_ID = %ld", id);
        set.Open();
        CString row = set.m_Object_Storage + "/" + set.m_Private_Type;
        set.Close();
        return row;
    }
    long AddVariable(const char* className, const char* name, BOOL bLocal, long processId, BOOL bConstant = FALSE,
                     long classObject = 0)
    {
        static long tag = 7000;
        const long t = ++tag;
        model->AddRow<CProcessVariableSet>([&](CProcessVariableSet& s) {
            s.m_Class_Name = className;
            s.m_Variable_Name = name;
            s.m_Is_Local_Variable = bLocal;
            s.m_Process_ID = processId;
            s.m_Is_Defined_Constant = bConstant;
            s.m_Class_ObjectID = classObject;
            s.m_Tag = t;
        });
        return t;
    }
    void AddSetting(const char* list, const char* item, const char* className = "")
    {
        model->AddRow<CSystemDefinedNameSet>([&](CSystemDefinedNameSet& s) {
            s.m_List_Name = list;
            s.m_Item_Name = item;
            s.m_Class_Name = className;
        });
    }
    void SetProcess(long id, const std::function<void(CProcessSet&)>& change)
    {
        CProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Process_ID = %ld", id);
        set.Open();
        set.Edit();
        change(set);
        set.Update();
        set.Close();
    }
    // A button of the form as its notification reaches the form (many of them are laid out by
    // category and phase, so the click is sent whatever the layout shows).
    void Press(int nID)
    {
        Form()->SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)Control(nID)->m_hWnd);
    }
    void Notify(int nID, int code)
    {
        Form()->SendMessage(WM_COMMAND, MAKEWPARAM(nID, code), (LPARAM)Control(nID)->m_hWnd);
    }
    CListBox* ListBox(int nID) { return static_cast<CListBox*>(Control(nID)); }
    std::vector<CString> Rows(int nID)
    {
        std::vector<CString> rows;
        for (int i = 0; i < Count(nID); ++i)
            rows.push_back(Row(nID, i));
        return rows;
    }
    CString Log() { return FileText(theApp.m_strModelPath + "_Log").c_str(); }
    static int Occurrences(const CString& text, const CString& what)
    {
        int n = 0;
        for (int at = text.Find(what); at >= 0; at = text.Find(what, at + 1))
            ++n;
        return n;
    }
    static CString Format(UINT nID, long id, const char* word = nullptr)
    {
        CString text, idText;
        idText.Format("%ld", id);
        if (word)
            AfxFormatString2(text, nID, idText, word);
        else
            AfxFormatString1(text, nID, idText);
        return text;
    }
    // The next object chooser: records the names of its list and picks a list row (choice 0) or
    // an object of the tree (choice 1).
    static void Pick(DialogScript& dialogs, std::vector<CString>* pNames, int choice, long id, CString name)
    {
        dialogs.Add<CNewMultiExistedDlg>([=](CNewMultiExistedDlg& dlg) {
            if (pNames && dlg.m_pItemList)
                for (POSITION pos = dlg.m_pItemList->GetHeadPosition(); pos;)
                    pNames->push_back(static_cast<CModelItem*>(dlg.m_pItemList->GetNext(pos))->m_strName);
            dlg.m_nChoice = choice;
            dlg.m_nResultID = id;
            dlg.m_strResultName = name;
            dlg.EndDialog(IDOK);
        });
    }

    std::unique_ptr<SavedValue<CString>> staticWord, globalWord;

public:
    long parcel = 0, weight = 0, warehouse = 0, shelf = 0, config = 0, settings = 0, color = 0, shade = 0;
};

TEST_F(ProcessStepTest, TheAccessCheckFollowsWhereTheObjectLiesAndItsStorage)
{
    struct Case
    {
        const char* label;
        long ProcessStepTest::*object;
        const char* privateType;
        const char* storage;
        BOOL mayChange;
        int answer; // 0: no question expected
        BOOL result;
        // The boxes in order: resource id and the storage word of its %2 ("" for none).
        std::vector<std::pair<UINT, const char*>> boxes;
        std::vector<UINT> logged;
        const char* rowAfter;
    };
    const char* S = "static";
    const char* G = "global";
    const Case cases[] = {
        {"own object's member", &ProcessStepTest::weight, "", "", TRUE, 0, TRUE, {}, {}, "/"},
        {"database tree, public", nullptr, "public", "", TRUE, 0, TRUE, {}, {}, "/public"},
        {"database tree, not public, Yes", nullptr, "", "", TRUE, IDYES, TRUE, {{IDS_OBJECT_STORAGE_QUESTION, S}}, {},
         "static/public"},
        {"owner's tree, static public", &ProcessStepTest::shelf, "public", "static", TRUE, 0, TRUE, {}, {},
         "static/public"},
        {"owner's tree, global public", &ProcessStepTest::shelf, "public", "global", TRUE, 0, FALSE,
         {{IDS_OBJECT_CANNOT_BE_CALLED, nullptr}}, {IDS_OBJECT_CANNOT_BE_CALLED}, "global/public"},
        {"owner's tree, No", &ProcessStepTest::shelf, "", "", TRUE, IDNO, FALSE,
         {{IDS_OBJECT_STORAGE_QUESTION, S}, {IDS_OBJECT_CANNOT_BE_CALLED, nullptr}}, {IDS_OBJECT_CANNOT_BE_CALLED}, "/"},
        {"owner's tree, no change allowed", &ProcessStepTest::shelf, "", "", FALSE, 0, FALSE,
         {{IDS_OBJECT_STORAGE_TEAM_LEAD, S}, {IDS_OBJECT_CANNOT_BE_CALLED, nullptr}},
         {IDS_OBJECT_STORAGE_TEAM_LEAD, IDS_OBJECT_CANNOT_BE_CALLED}, "/"},
        {"top level, global", &ProcessStepTest::config, "", "global", TRUE, 0, TRUE, {}, {}, "global/"},
        {"top level, Yes", &ProcessStepTest::config, "", "local", TRUE, IDYES, TRUE,
         {{IDS_OBJECT_GLOBAL_STORAGE_QUESTION, G}}, {IDS_OBJECT_GLOBAL_STORAGE_QUESTION}, "global/"},
        {"top level, No", &ProcessStepTest::config, "", "local", TRUE, IDNO, FALSE,
         {{IDS_OBJECT_GLOBAL_STORAGE_QUESTION, G}, {IDS_OBJECT_CANNOT_BE_CALLED, nullptr}},
         {IDS_OBJECT_GLOBAL_STORAGE_QUESTION, IDS_OBJECT_CANNOT_BE_CALLED}, "local/"},
        {"top level, no change allowed", &ProcessStepTest::config, "", "local", FALSE, 0, FALSE,
         {{IDS_OBJECT_STORAGE_TEAM_LEAD, G}, {IDS_OBJECT_CANNOT_BE_CALLED, nullptr}},
         {IDS_OBJECT_STORAGE_TEAM_LEAD, IDS_OBJECT_CANNOT_BE_CALLED}, "local/"},
        {"member of another object, global public", &ProcessStepTest::color, "public", "global", TRUE, 0, FALSE,
         {{IDS_OBJECT_CANNOT_BE_CALLED, nullptr}}, {IDS_OBJECT_CANNOT_BE_CALLED}, "global/public"},
        {"member of another object, static public", &ProcessStepTest::color, "public", "static", TRUE, 0, TRUE, {},
         {}, "static/public"},
        {"three levels deep", &ProcessStepTest::shade, "public", "static", TRUE, 0, FALSE,
         {{IDS_OBJECT_TOO_DEEP, nullptr}}, {}, "static/public"},
    };
    for (const Case& c : cases) {
        const long object = c.object ? this->*c.object : shop.customerName;
        // The designer's check, the developing worker's and the general form's, each on the object
        // as the case sets it.
        for (const int form : {2, 4, 1}) {
            SetObject(object, c.privateType, c.storage);
            const CString logBefore = Log();
            MessageBoxScript boxes;
            for (const auto& box : c.boxes)
                boxes.Answer(box.first == IDS_OBJECT_STORAGE_QUESTION || box.first == IDS_OBJECT_GLOBAL_STORAGE_QUESTION
                                 ? c.answer
                                 : IDOK);
            std::unique_ptr<CProcessDesignView> view(form == 4   ? new CProcessDevelopView
                                                     : form == 1 ? static_cast<CProcessDesignView*>(new CProcessView)
                                                                 : new CProcessDesignView);
            const BOOL result = view->CheckObjectCallable(c.mayChange, 500, shop.packGoods, shop.delivery, object,
                                                          c.privateType, c.storage);
            const std::string label = std::string(c.label) + " (" + FormName(form) + ")";
            EXPECT_EQ(result, c.result) << label;
            std::vector<CString> expected;
            for (const auto& [id, word] : c.boxes)
                expected.push_back(Format(id, object, word));
            EXPECT_EQ(boxes.Texts(), expected) << label;
            const CString logged = Log().Mid(logBefore.GetLength());
            for (UINT id : c.logged)
                for (const auto& [boxId, word] : c.boxes)
                    if (boxId == id) {
                        EXPECT_EQ(Occurrences(logged, Format(id, object, word)), 1) << label << " " << id;
                        break;
                    }
            if (c.logged.empty()) {
                EXPECT_TRUE(logged.IsEmpty()) << label;
            }
            EXPECT_EQ(ObjectRow(object), c.rowAfter) << label;
        }
    }

    // In native mode the designer asks the native question, the other roles the English one.
    for (int native : {0, 1}) {
        SavedValue<int> language(NativeLanguageMode);
        NativeLanguageMode = native;
        // The first box of each form: the question (answered No), then the refusal.
        const auto firstBox = [&](CProcessDesignView&& view) {
            SetObject(shelf, "", "");
            MessageBoxScript boxes;
            boxes.Answer(IDNO).Answer(IDOK);
            EXPECT_FALSE(view.CheckObjectCallable(TRUE, 500, shop.packGoods, shop.delivery, shelf, "", ""));
            return boxes.Texts().empty() ? CString() : boxes.Texts()[0];
        };
        const CString word = StaticObjectStorageType;
        EXPECT_EQ(firstBox(CProcessDesignView()),
                  Format(native ? IDS_OBJECT_STORAGE_QUESTION + 10000 : IDS_OBJECT_STORAGE_QUESTION, shelf, word.GetString()))
            << native;
        EXPECT_EQ(firstBox(CProcessDevelopView()), Format(IDS_OBJECT_STORAGE_QUESTION, shelf, word.GetString())) << native;
        EXPECT_EQ(firstBox(CProcessSpecifyView()), Format(IDS_OBJECT_STORAGE_QUESTION, shelf, word.GetString())) << native;
        EXPECT_EQ(firstBox(CProcessValidateView()), Format(IDS_OBJECT_STORAGE_QUESTION, shelf, word.GetString())) << native;
        EXPECT_EQ(firstBox(CProcessView()), Format(IDS_OBJECT_STORAGE_QUESTION, shelf, word.GetString())) << native;
    }

    // Without a static word a public object of the owner's tree is refused without a question,
    // and a Yes to the offer stores the empty word.
    StaticObjectStorageType = "";
    {
        SetObject(shelf, "public", "");
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        EXPECT_FALSE(CProcessDesignView().CheckObjectCallable(TRUE, 500, shop.packGoods, shop.delivery, shelf, "public", ""));
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{Format(IDS_OBJECT_CANNOT_BE_CALLED, shelf)});
    }
    {
        SetObject(shelf, "", "old");
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        EXPECT_TRUE(CProcessDesignView().CheckObjectCallable(TRUE, 500, shop.packGoods, shop.delivery, shelf, "", "old"));
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{Format(IDS_OBJECT_STORAGE_QUESTION, shelf, "")});
        EXPECT_EQ(ObjectRow(shelf), "/public");
    }
}

// The variable lists on each form: the designer's opened in Designing (2), the developing
// worker's in Assembling (4), the general form in Managing (1); the phase each case needs is set
// after the opening.

class ProcessStepFormsTest : public ProcessStepTest, public ::testing::WithParamInterface<int>
{
protected:
    CProcessDesignView* OpenForm(long id, long stepTag)
    {
        CProcessDesignView* pForm = Open(id, stepTag, GetParam());
        EXPECT_EQ(dynamic_cast<CProcessDevelopView*>(pForm) != nullptr, GetParam() == 4);
        EXPECT_EQ(dynamic_cast<CProcessView*>(pForm) != nullptr, GetParam() == 1);
        return pForm;
    }
};

INSTANTIATE_TEST_SUITE_P(EachForm, ProcessStepFormsTest, ::testing::Values(2, 4, 1),
                         [](const ::testing::TestParamInfo<int>& info) { return FormName(info.param); });

TEST_P(ProcessStepFormsTest, SendValueVariablesOfferTheVisibleVariablesAndTheOwnersParameters)
{
    SetProcess(shop.delivery, [](CProcessSet& s) { s.m_Method_Function = "void Deliver(int a, , long b)"; });
    AddVariable("int", "g_count", FALSE, 0);
    AddVariable("long", "route_L", TRUE, shop.delivery);
    AddVariable("long", "other_L", TRUE, shop.payProcess);
    AddVariable("int", "MAX", FALSE, 0, TRUE);
    AddVariable("Obj", "gone", FALSE, 0, FALSE, 99999);

    // Outside the Technical phase (bit 32), in Designing or Assembling, both buttons only refresh and warn.
    CProcessDesignView* pForm = OpenForm(shop.packGoods, 500);
    ASSERT_NE(pForm, nullptr);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        Press(381);
        CString warning;
        warning.LoadString(IDS_TECHNICAL_PHASE_ONLY);
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{warning});
    }
    const int loaded = Count(377);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        Press(384);
    }
    EXPECT_EQ(Count(377), loaded);

    theApp.m_nWorkingPhase = 32;
    ListBox(377)->ResetContent();
    std::vector<CString> names;
    {
        DialogScript dialogs;
        Pick(dialogs, &names, 0, -1, "(int a) _Var1");
        Press(381);
    }
    // The variables in reverse reading order, a variable of a gone object with its id, then the
    // owner's parameters numbered by position.
    const std::vector<CString> offered = {"(Obj:99999)  gone", "(long)  route_L", "(int)  g_count", "(int a) _Var1",
                                          "(long b) _Var3"};
    EXPECT_EQ(names, offered);
    {
        DialogScript dialogs;
        Pick(dialogs, nullptr, 0, 1, "(int)  g_count");
        Press(381);
    }
    // A tree choice goes through the access check: a global top-level object passes.
    SetObject(config, "", "global");
    model->AddRow<CUserDataTypeDefinitionSet>([](CUserDataTypeDefinitionSet& s) {
        s.m_Data_Type = "Settings";
        s.m_Class_Name = "CSettings";
    });
    AddSetting("Object Defined In Class Needs Prefix Symbol", "*");
    {
        DialogScript dialogs;
        Pick(dialogs, nullptr, 1, config, "Config");
        Press(381);
    }
    CString objectRow;
    objectRow.Format("(CSettings*)  Config:%ld", config);
    EXPECT_EQ(Rows(377), (std::vector<CString>{"(int a) _Var1", "(int)  g_count", objectRow}));
    EXPECT_EQ(pForm->m_strSendVariablesText, "(int a) _Var1;(int)  g_count;" + objectRow);
    // An object that the check refuses is not added.
    SetObject(config, "", "local");
    {
        DialogScript dialogs;
        MessageBoxScript boxes;
        boxes.Answer(IDNO).Answer(IDOK);
        Pick(dialogs, nullptr, 1, config, "Config");
        Press(381);
        EXPECT_EQ(boxes.Texts().size(), 2u);
    }
    EXPECT_EQ(Count(377), 3);
    // Cancel changes nothing.
    {
        DialogScript dialogs;
        dialogs.Add<CNewMultiExistedDlg>([](CNewMultiExistedDlg& dlg) { dlg.EndDialog(IDCANCEL); });
        Press(381);
    }
    EXPECT_EQ(Count(377), 3);
}

TEST_P(ProcessStepFormsTest, DeletingAVariableIsRefusedWhileTheParameterDataUsesIt)
{
    struct Case
    {
        const char* row;
        const char* data;
        BOOL sendDeletes;
        BOOL retrieveDeletes;
    };
    const Case cases[] = {
        {"(int)  count", "a;count", FALSE, FALSE},          // bare at the end
        {"(int)  count", "a;count;b", FALSE, FALSE},        // before ";"
        {"(int)  count", "account;b", FALSE, FALSE},        // tail of a longer name
        {"(int)  count", "counter;b", TRUE, TRUE},          // head of a longer name only
        {"(int)  count", "(int)  count;b", TRUE, FALSE},    // after a parenthesised type
        {"(int)", "(int)  x", TRUE, TRUE},                  // no name: no guard
    };
    CProcessDesignView* pForm = OpenForm(shop.packGoods, 500);
    ASSERT_NE(pForm, nullptr);
    theApp.m_nWorkingPhase = 32;
    for (const Case& c : cases)
        for (int list : {377, 414}) {
            pForm->m_strParameterDataText = c.data;
            CListBox* pList = ListBox(list);
            pList->ResetContent();
            pList->AddString("(long)  keep");
            pList->AddString(c.row);
            pList->SetCurSel(1);
            const BOOL deletes = list == 377 ? c.sendDeletes : c.retrieveDeletes;
            MessageBoxScript boxes;
            if (!deletes)
                boxes.Answer(IDOK);
            Press(list == 377 ? 384 : 395);
            EXPECT_EQ(Count(list), deletes ? 1 : 2) << c.row << " in " << c.data << " list " << list;
            EXPECT_EQ(boxes.Texts().size(), deletes ? 0u : 1u) << c.row << " in " << c.data;
            if (deletes) {
                EXPECT_EQ(list == 377 ? pForm->m_strSendVariablesText : pForm->m_strRetrieveVariablesText,
                          "(long)  keep");
            }
        }
    // Nothing selected: nothing happens.
    ListBox(377)->SetCurSel(-1);
    Press(384);
    EXPECT_EQ(Count(377), 1);
}

TEST_P(ProcessStepFormsTest, RetrieveValueRowsPassTheReturningValueRuleAndCheckingOffersGlobalsOnly)
{
    AddSetting("Object Returning Value Rule", "", "*");
    AddVariable("int", "g_total", FALSE, 0);
    AddVariable("long", "route_L", TRUE, shop.delivery);
    CProcessDesignView* pForm = OpenForm(shop.packGoods, 500);
    ASSERT_NE(pForm, nullptr);
    theApp.m_nWorkingPhase = 32;
    for (const char* chosen : {"(int)  g_total", "plain"}) {
        DialogScript dialogs;
        Pick(dialogs, nullptr, 0, -1, chosen);
        Press(392);
    }
    EXPECT_EQ(Rows(414), (std::vector<CString>{"(int*)  g_total", "()plain"}));
    EXPECT_EQ(pForm->m_strRetrieveVariablesText, "(int*)  g_total;()plain");

    // Checking variables work in the assembling phase, offer the global variables alone and never
    // offer to change an object's storage.
    theApp.m_nWorkingPhase = 4;
    std::vector<CString> names;
    {
        DialogScript dialogs;
        Pick(dialogs, &names, 0, 1, "(int)  g_total");
        Press(406);
    }
    EXPECT_EQ(names, std::vector<CString>{"(int)  g_total"});
    SetObject(config, "", "local");
    {
        DialogScript dialogs;
        MessageBoxScript boxes;
        boxes.Answer(IDOK).Answer(IDOK);
        Pick(dialogs, nullptr, 1, config, "Config");
        Press(406);
        EXPECT_EQ(boxes.Texts(), (std::vector<CString>{Format(IDS_OBJECT_STORAGE_TEAM_LEAD, config, "global"),
                                                       Format(IDS_OBJECT_CANNOT_BE_CALLED, config)}));
    }
    EXPECT_EQ(Rows(416), std::vector<CString>{"(int)  g_total"});
    ListBox(416)->SetCurSel(0);
    Press(410);
    EXPECT_EQ(pForm->m_strCheckingVariablesText, "");
    // The Designing phase alone: no dialog, no message.
    theApp.m_nWorkingPhase = 2;
    Press(406);
}

TEST_P(ProcessStepFormsTest, AFormProcessChoosesAmongTheVariablesOfItsForm)
{
    AddStep(shop.takeOrder, shop.shop, 600);
    CProcessDesignView* pForm = OpenForm(shop.takeOrder, 600);
    ASSERT_NE(pForm, nullptr);
    theApp.m_nWorkingPhase = 32;
    std::vector<CString> names;
    CString title;
    {
        DialogScript dialogs;
        dialogs.Add<CSelectListDlg>([&](CSelectListDlg& dlg) {
            title = dlg.m_strTitle;
            for (POSITION pos = dlg.m_pItemList->GetHeadPosition(); pos;)
                names.push_back(static_cast<CModelItem*>(dlg.m_pItemList->GetNext(pos))->m_strName);
            dlg.m_pSelectedItem = static_cast<CModelItem*>(dlg.m_pItemList->GetHead());
            dlg.EndDialog(IDOK);
        });
        Press(381);
    }
    EXPECT_EQ(title, "Choose A Form Variable");
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(Rows(377).back(), names[0]);
}

TEST_P(ProcessStepFormsTest, GoToModularLibraryRunsTheDialogOnTheFormsModularAndTakesItsResultsBack)
{
    CProcessDesignView* pForm = OpenForm(shop.packGoods, 500);
    ASSERT_NE(pForm, nullptr);
    theApp.m_nWorkingPhase = 8;
    // Outside Designing, Assembling and the Technical phase: nothing.
    Press(848);

    struct Case
    {
        const char* category;
        const char* call;
        const char* reduced;
    };
    const Case cases[] = {{"Library Modular", "x = f( a , b ) ;", "f(a,b)"},
                          {"Modular Coding", "x = f( a , b ) ;", "(a,b)"},
                          {"Library Modular", "", ""}};
    theApp.m_nWorkingPhase = 4;
    for (const Case& c : cases) {
        pForm->m_strCategory = c.category;
        pForm->m_strFunctionCall = c.call;
        pForm->m_strSendVariablesText = "kept";
        CString received;
        DialogScript dialogs;
        MessageBoxScript boxes;
        if (*c.call)
            boxes.Answer(IDOK);
        dialogs.Add<CProcessModularCodesDlg>([&](CProcessModularCodesDlg& dlg) {
            received = dlg.m_strFunctionCall;
            dlg.m_strCategory = "changed";
            dlg.EndDialog(IDCANCEL);
        });
        Press(848);
        EXPECT_EQ(received, c.reduced) << c.call;
        EXPECT_EQ(boxes.Texts().size(), *c.call ? 1u : 0u) << c.call;
        // Cancel changes nothing.
        EXPECT_EQ(pForm->m_strCategory, c.category);
        EXPECT_EQ(pForm->m_strFunctionCall, c.call);
    }

    // OK: the call with the programming name, one parameter row per type, the dialog's data; in
    // the Assembling phase the variables come from the dialog, in Designing from the data.
    {
        CSystemDefinedNameSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "List_Name = 'Process Parameter Name'";
        set.Open();
        const BOOL bRow = !set.IsEOF();
        if (bRow) {
            set.Edit();
            set.m_Item_Name = "_P";
            set.Update();
        }
        set.Close();
        if (!bRow)
            AddSetting("Process Parameter Name", "_P");
    }
    for (int phase : {4, 2}) {
        theApp.m_nWorkingPhase = phase;
        pForm->m_strFunctionCall.Empty();
        DialogScript dialogs;
        dialogs.Add<CProcessModularCodesDlg>([](CProcessModularCodesDlg& dlg) {
            dlg.m_strFunctionCall = "(UINT,CString)";
            dlg.m_strParameterData = "(UINT) IDS_HELLO;(CString)  name";
            dlg.m_strUsedVariables = "(CString)  name";
            dlg.m_strResultVariables = "(int*)  out";
            dlg.m_strIncludeFiles = "#include \"a.h\"";
            dlg.m_bModified = TRUE;
            dlg.EndDialog(IDOK);
        });
        Press(848);
        EXPECT_EQ(Text(668), "Pack_Goods(UINT,CString)");
        EXPECT_EQ(Rows(671), (std::vector<CString>{"UINT  _P1", "CString  _P2"}));
        EXPECT_EQ(Count(672), 2);
        EXPECT_EQ(pForm->m_pProcess->m_strMethodFunction, "Pack_Goods(UINT,CString)");
        EXPECT_EQ(pForm->m_pProcess->m_strIncludeSource, "#include \"a.h\"");
        if (phase == 4) {
            EXPECT_EQ(pForm->m_strSendVariablesText, "(CString)  name");
            EXPECT_EQ(pForm->m_strRetrieveVariablesText, "(int*)  out");
        } else {
            EXPECT_NE(pForm->m_strSendVariablesText, "(CString)  name");
            EXPECT_EQ(pForm->m_strRetrieveVariablesText, "");
        }
    }

    // A call kept as the dialog shows it takes the programming name and loses the blanks after
    // its commas.
    theApp.m_nWorkingPhase = 4;
    pForm->m_strProgrammingName = "Add";
    pForm->m_strFunctionCall = "Sum(int a, int b)";
    {
        DialogScript dialogs;
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        dialogs.Add<CProcessModularCodesDlg>([](CProcessModularCodesDlg& dlg) { dlg.EndDialog(IDOK); });
        Press(848);
    }
    EXPECT_EQ(pForm->m_strFunctionCall, "Add(int a,int b)");
    EXPECT_EQ(Rows(671), (std::vector<CString>{"int a  _P1", "int b  _P2"}));
}

TEST_F(ProcessStepTest, DeletingTheLinkedModularClearsItUnlessAFormItemRunsTheProcess)
{
    AddStep(shop.packGoods, shop.shop, 501, "(int)  other");
    SetProcess(shop.packGoods, [](CProcessSet& s) {
        s.m_Process_Category = "Library Modular";
        s.m_Method_Function = "Pack_Goods(int)";
        s.m_Program_Codes = "return true;";
    });
    CString id;
    id.Format("%ld", shop.packGoods);
    const long item = model->AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
        s.m_FormingMatter_ID = shop.orderForm;
        s.m_SubMatter_ID = shop.quantity;
        s.m_Run_Process_Form_Dialog = "1" + id + "::Pack";
    });
    WorkUnderTheWorkflowsClass();
    CProcessDesignView* pForm;
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        pForm = Open(shop.packGoods, 500, 2);
    }
    ASSERT_NE(pForm, nullptr);
    pForm->m_strParameterDataText = "(int)  x";
    {
        // A longer number that ends in the id does not call the process.
        MessageBoxScript boxes;
        boxes.Answer(IDNO);
        Press(23197);
        EXPECT_EQ(boxes.Texts().size(), 1u);
    }
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Tag = %ld", item);
        set.Open();
        set.Edit();
        set.m_Run_Process_Form_Dialog = "run\n" + id + "::Pack";
        set.Update();
        set.Close();
    }
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES).Answer(IDOK);
        Press(23197);
        ASSERT_EQ(boxes.Texts().size(), 2u);
        EXPECT_NE(boxes.Texts()[1].Find("你必须先删除当前的进程\"Pack Goods\""), -1);
    }
    EXPECT_EQ(pForm->m_strFunctionCall, "Pack_Goods(int)");
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Tag = %ld", item);
        set.Open();
        set.Delete();
        set.Close();
    }
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        Press(23197);
    }
    EXPECT_EQ(pForm->m_strFunctionCall, "");
    EXPECT_EQ(pForm->m_strParameterDataText, "");
    EXPECT_EQ(pForm->m_pProcess->m_strMethodFunction, "");
    EXPECT_EQ(Count(671), 0);
    EXPECT_EQ(StepColumn(501, "Function_Parameter_Values"), "");
    // A "Library Modular" process keeps the button in view, disabled.
    EXPECT_TRUE(Visible(23197));
    EXPECT_FALSE(Control(23197)->IsWindowEnabled());
    // Without code the category may become one of a process without code again.
    auto* pCombo = static_cast<CComboBox*>(Control(426));
    EXPECT_NE(pCombo->FindStringExact(-1, "Process"), CB_ERR);
    EXPECT_EQ(Text(426), "Library Modular");
    EXPECT_TRUE(pForm->m_pProcess->m_bModified);
}

TEST_F(ProcessStepTest, StatementsEndCasesAndTheParameterListsFollowTheirRules)
{
    AddStep(shop.packGoods, shop.delivery, 502);
    const long packed = model->AddRow<CWorkflowStateSet>([](CWorkflowStateSet& s) { s.m_Workflow_State_Name = "Packed"; });
    const long lost = model->AddRow<CWorkflowStateSet>([](CWorkflowStateSet& s) { s.m_Workflow_State_Name = "Lost"; });
    CString packedText, lostText;
    packedText.Format("Packed:%ld", packed);
    lostText.Format("Lost:%ld", lost);
    for (long state : {packed, lost})
        model->AddRow<CWorkflowLinkSet>([&](CWorkflowLinkSet& s) {
            s.m_PreviousProcessTag = 500;
            s.m_WorkflowState_Tag = state;
        });
    for (const char* name : {"A", "A", "B"})
        model->AddRow<CClassSourceSet>([&](CClassSourceSet& s) { s.m_Class_Name = name; });
    model->AddRow<CStringTableSet>([](CStringTableSet& s) {
        s.m_String_Name = "IDS_HELLO";
        s.m_String_Caption = "Hello";
        s.m_String_Value = 9001;
    });
    CProcessDesignView* pForm = Open(shop.packGoods, 500, 2);
    ASSERT_NE(pForm, nullptr);

    // Typing into the statements is undone but marks the process changed.
    pForm->m_pProcess->m_bModified = FALSE;
    pForm->m_strStatementsBefore = "a = 1";
    pForm->UpdateFormData(FALSE);
    UserType(425, "a = 12");
    EXPECT_EQ(Text(425), "a = 1");
    EXPECT_TRUE(pForm->m_pProcess->m_bModified);
    // Set outside Validating does nothing; the builder's Cancel keeps the text, its OK replaces it
    // without the trailing blank lines.
    Press(482);
    theApp.m_nWorkingPhase = 8;
    {
        DialogScript dialogs;
        dialogs.Add<CProgramBuilderDlg>([](CProgramBuilderDlg& dlg) { dlg.EndDialog(IDCANCEL); });
        Press(482);
    }
    EXPECT_EQ(pForm->m_strStatementsBefore, "a = 1");
    {
        DialogScript dialogs;
        dialogs.Add<CProgramBuilderDlg>([](CProgramBuilderDlg& dlg) {
            EXPECT_EQ(dlg.m_strProgram, "a = 1");
            dlg.m_strProgram = "b = 2;\r\n\r\n  ";
            dlg.EndDialog(IDOK);
        });
        Press(482);
    }
    EXPECT_EQ(pForm->m_strStatementsBefore, "b = 2;");

    // The model checking text: undone while designing, kept while validating.
    theApp.m_nWorkingPhase = 2;
    UserType(327, "x");
    EXPECT_EQ(Text(327), "");
    theApp.m_nWorkingPhase = 8;
    UserType(327, "x");
    EXPECT_EQ(Text(327), "x");
    theApp.m_nWorkingPhase = 2;
    static_cast<CButton*>(Control(1072))->SetCheck(1);
    Press(1072);
    EXPECT_EQ(static_cast<CButton*>(Control(1072))->GetCheck(), 0);

    // End cases: after the selected row, or at the end.
    CListBox* pEnds = ListBox(956);
    CListBox* pLinks = ListBox(957);
    pEnds->ResetContent();
    pLinks->ResetContent();
    for (const char* row : {"A", "B"}) {
        pEnds->InsertString(-1, row);
        pLinks->InsertString(-1, "");
    }
    pLinks->InsertString(-1, "extra");
    pEnds->SetCurSel(1);
    {
        DialogScript dialogs;
        dialogs.Add<CProgramBuilderDlg>([](CProgramBuilderDlg& dlg) {
            dlg.m_strProgram = "C \r\n";
            dlg.EndDialog(IDOK);
        });
        Press(1075);
    }
    EXPECT_EQ(Rows(956), (std::vector<CString>{"A", "B", "C"}));
    EXPECT_EQ(pForm->m_strEndConditionsText, "A;B;C");
    EXPECT_EQ(Count(957), 4);
    pEnds->SetCurSel(-1);
    Press(1076);
    EXPECT_EQ(Count(956), 3);
    EXPECT_EQ(Count(957), 3);
    // Get Exit State: nothing without a selection; the states the step's links lead to.
    pForm->m_bModified = FALSE;
    pLinks->SetCurSel(-1);
    Press(1077);
    EXPECT_FALSE(pForm->m_bModified);
    pLinks->SetCurSel(0);
    std::vector<CString> states;
    {
        DialogScript dialogs;
        Pick(dialogs, &states, 0, lost, lostText);
        Press(1077);
    }
    EXPECT_EQ(states, (std::vector<CString>{packedText, lostText}));
    EXPECT_EQ(Row(957, 0), lostText);
    EXPECT_EQ(pForm->m_strExitStateLinksText, lostText + ";;");
    EXPECT_TRUE(pForm->m_bModified);
    // The returned type from the class sources, each class once.
    std::vector<CString> classes;
    {
        DialogScript dialogs;
        Pick(dialogs, &classes, 0, 0, "B");
        Press(1073);
    }
    EXPECT_EQ(std::count(classes.begin(), classes.end(), CString("A")), 1);
    EXPECT_EQ(std::count(classes.begin(), classes.end(), CString("B")), 1);
    EXPECT_EQ(Text(784), "B");
    Press(1074);
    EXPECT_EQ(Text(784), "");

    // The parameter lists mirror their selections.
    CListBox* pParameters = ListBox(671);
    CListBox* pData = ListBox(672);
    pParameters->ResetContent();
    pData->ResetContent();
    for (const char* row : {"a  _Var1", "b  _Var2", "c  _Var3"})
        pParameters->InsertString(-1, row);
    for (const char* row : {"(UINT*) IDS_HELLO", "(int)  g_count"})
        pData->InsertString(-1, row);
    pParameters->SetCurSel(2);
    Notify(671, LBN_SELCHANGE);
    EXPECT_EQ(pData->GetCurSel(), -1);
    pParameters->SetCurSel(0);
    Notify(671, LBN_SELCHANGE);
    EXPECT_EQ(pData->GetCurSel(), 0);
    pData->SetCurSel(1);
    Notify(672, LBN_SELCHANGE);
    EXPECT_EQ(pParameters->GetCurSel(), 1);
    // A double click on a string-table datum opens the string table on its name.
    pData->SetCurSel(0);
    CString entry;
    {
        DialogScript dialogs;
        dialogs.Add<CStringTableDlg>([&](CStringTableDlg& dlg) {
            entry = dlg.m_strName;
            dlg.EndDialog(IDCANCEL);
        });
        Notify(672, LBN_DBLCLK);
    }
    EXPECT_EQ(entry, "IDS_HELLO");
}

TEST_F(ProcessStepTest, EachFormOffersTheCodingCategoriesAfterUnlinkingAProgramCodingProcess)
{
    // The categories the table holds that a "Program Coding" process without code may take, in
    // the table's order.
    std::vector<CString> expected;
    {
        CUserProcessTypeDefinitionSet set(theModelDatabase.m_pDatabase);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            for (const char* c : {"Program Coding", "Modular Coding", "Library Modular", "Process"})
                if (set.m_Process_Category_Name == c)
                    expected.push_back(c);
        set.Close();
    }
    ASSERT_FALSE(expected.empty());
    for (int phase : {2, 4}) {
        SetProcess(shop.packGoods, [](CProcessSet& s) {
            s.m_Process_Category = "Program Coding";
            s.m_Method_Function = "Pack_Goods(int)";
            s.m_Program_Codes = "return true;";
        });
        CProcessDesignView* pForm = Open(shop.packGoods, 500, phase);
        ASSERT_NE(pForm, nullptr);
        {
            MessageBoxScript boxes;
            boxes.Answer(IDYES);
            Press(23197);
            EXPECT_EQ(boxes.Texts().size(), 1u) << phase;
        }
        auto* pCombo = static_cast<CComboBox*>(Control(426));
        std::vector<CString> offered;
        for (int i = 0; i < pCombo->GetCount(); ++i) {
            CString text;
            pCombo->GetLBText(i, text);
            offered.push_back(text);
        }
        EXPECT_EQ(offered, expected) << phase;
        EXPECT_EQ(Text(426), "Program Coding") << phase;
        EXPECT_EQ(pForm->m_strFunctionCall, "") << phase;
        pForm->m_pProcess->m_bModified = FALSE;
        frame->CloseAllChildren();
    }
}

TEST_F(ProcessStepTest, EachFormSelectsTheParameterOfTheSelectedDatumAndClearsItPastTheLastParameter)
{
    for (int phase : {2, 4}) {
        ASSERT_NE(Open(shop.packGoods, 500, phase), nullptr);
        CListBox* pParameters = ListBox(671);
        CListBox* pData = ListBox(672);
        pParameters->ResetContent();
        pData->ResetContent();
        for (const char* row : {"int a  _Var1", "int b  _Var2"})
            pParameters->InsertString(-1, row);
        for (const char* row : {"(int)  x", "(int)  y", "(int)  z"})
            pData->InsertString(-1, row);
        struct SelectCase
        {
            int before, data, code, after;
        };
        // No datum selected changes nothing; a datum past the parameters clears their selection.
        const SelectCase cases[] = {{0, 1, LBN_SELCHANGE, 1}, {0, 1, LBN_SETFOCUS, 1}, {1, -1, LBN_SELCHANGE, 1},
                                    {1, -1, LBN_SETFOCUS, 1}, {0, 2, LBN_SELCHANGE, -1}, {1, 2, LBN_SETFOCUS, -1},
                                    {-1, 0, LBN_SELCHANGE, 0}};
        for (const SelectCase& c : cases) {
            pParameters->SetCurSel(c.before);
            pData->SetCurSel(c.data);
            Notify(672, c.code);
            EXPECT_EQ(pParameters->GetCurSel(), c.after)
                << phase << ": " << c.before << " " << c.data << " " << c.code;
        }
        frame->CloseAllChildren();
    }
}

// The end cases, exit states, returned type and parameter data of the checking section work in
// every phase on both forms.
TEST_P(ProcessStepFormsTest, EndCasesExitStatesTheReturnedTypeAndParameterDataFollowTheirRules)
{
    const long packed = model->AddRow<CWorkflowStateSet>([](CWorkflowStateSet& s) { s.m_Workflow_State_Name = "Packed"; });
    const long lost = model->AddRow<CWorkflowStateSet>([](CWorkflowStateSet& s) { s.m_Workflow_State_Name = "Lost"; });
    const long elsewhere = model->AddRow<CWorkflowStateSet>([](CWorkflowStateSet& s) { s.m_Workflow_State_Name = "Elsewhere"; });
    CString packedText, lostText;
    packedText.Format("Packed:%ld", packed);
    lostText.Format("Lost:%ld", lost);
    // The step's links lead to Packed, to a state that is gone and to Lost; another step's to Elsewhere.
    for (const std::pair<long, long>& link : {std::pair<long, long>{500, packed}, std::pair<long, long>{500, 99999},
                                              std::pair<long, long>{500, lost}, std::pair<long, long>{777, elsewhere}})
        model->AddRow<CWorkflowLinkSet>([&](CWorkflowLinkSet& s) {
            s.m_PreviousProcessTag = link.first;
            s.m_WorkflowState_Tag = link.second;
        });
    for (const char* name : {"Zeta_B", "", "Zeta_A", "Zeta_B"})
        model->AddRow<CClassSourceSet>([&](CClassSourceSet& s) { s.m_Class_Name = name; });
    model->AddRow<CStringTableSet>([](CStringTableSet& s) {
        s.m_String_Name = "IDS_X";
        s.m_String_Caption = "Packed";
        s.m_String_Value = 9002;
    });
    AddVariable("int", "g_total", FALSE, 0);
    AddVariable("long", "route_L", TRUE, shop.delivery);
    CProcessDesignView* pForm = OpenForm(shop.packGoods, 500);
    ASSERT_NE(pForm, nullptr);

    // An end case with nothing selected goes to the end, with an empty exit state beside it.
    CListBox* pEnds = ListBox(956);
    CListBox* pLinks = ListBox(957);
    pEnds->ResetContent();
    pLinks->ResetContent();
    for (const char* row : {"a > 0", "b > 0", "c > 0"}) {
        pEnds->InsertString(-1, row);
        pLinks->InsertString(-1, "x");
    }
    pEnds->SetCurSel(-1);
    {
        DialogScript dialogs;
        dialogs.Add<CProgramBuilderDlg>([](CProgramBuilderDlg& dlg) {
            dlg.m_strProgram = "d > 0  \r\n\r\n";
            dlg.EndDialog(IDOK);
        });
        Press(1075);
    }
    EXPECT_EQ(Rows(956), (std::vector<CString>{"a > 0", "b > 0", "c > 0", "d > 0"}));
    EXPECT_EQ(Rows(957), (std::vector<CString>{"x", "x", "x", ""}));
    EXPECT_EQ(pForm->m_strEndConditionsText, "a > 0;b > 0;c > 0;d > 0");
    // Cancel adds nothing.
    {
        DialogScript dialogs;
        dialogs.Add<CProgramBuilderDlg>([](CProgramBuilderDlg& dlg) { dlg.EndDialog(IDCANCEL); });
        Press(1075);
    }
    EXPECT_EQ(Count(956), 4);
    // Nothing selected with one exit state too many: only that exit state goes.
    pLinks->InsertString(-1, "extra");
    pEnds->SetCurSel(-1);
    Press(1076);
    EXPECT_EQ(Count(956), 4);
    EXPECT_EQ(Rows(957), (std::vector<CString>{"x", "x", "x", ""}));
    // A selected end case goes with its exit state.
    pEnds->SetCurSel(1);
    Press(1076);
    EXPECT_EQ(Rows(956), (std::vector<CString>{"a > 0", "c > 0", "d > 0"}));
    EXPECT_EQ(Rows(957), (std::vector<CString>{"x", "x", ""}));
    EXPECT_EQ(pForm->m_strExitStateLinksText, "x;x;");

    // The exit state is chosen among the existing states the step's links lead to.
    pLinks->SetCurSel(2);
    std::vector<CString> states;
    {
        DialogScript dialogs;
        Pick(dialogs, &states, 0, lost, lostText);
        Press(1077);
    }
    EXPECT_EQ(states, (std::vector<CString>{packedText, lostText}));
    EXPECT_EQ(Rows(957), (std::vector<CString>{"x", "x", lostText}));
    EXPECT_EQ(pForm->m_strExitStateLinksText, "x;x;" + lostText);
    // Cancel keeps the state but marks the form changed.
    pForm->m_bModified = FALSE;
    pLinks->SetCurSel(0);
    {
        DialogScript dialogs;
        dialogs.Add<CNewMultiExistedDlg>([](CNewMultiExistedDlg& dlg) { dlg.EndDialog(IDCANCEL); });
        Press(1077);
    }
    EXPECT_EQ(Row(957, 0), "x");
    EXPECT_TRUE(pForm->m_bModified);

    // The returned type: each named class once, after the model's own, in reading order; UnSet
    // clears it.
    std::vector<CString> classes;
    {
        DialogScript dialogs;
        Pick(dialogs, &classes, 0, 0, "Zeta_A");
        Press(1073);
    }
    ASSERT_GE(classes.size(), 2u);
    EXPECT_EQ(std::vector<CString>(classes.end() - 2, classes.end()), (std::vector<CString>{"Zeta_B", "Zeta_A"}));
    EXPECT_EQ(std::count(classes.begin(), classes.end(), CString()), 0);
    EXPECT_EQ(Text(784), "Zeta_A");
    Press(1074);
    EXPECT_EQ(Text(784), "");

    // A double click on a datum opens what its type and name say: the string table for UINT, the
    // global list for g_, the parent process's local list for _L, nothing otherwise. A datum
    // without a type is a name to the designer and nothing to the developing worker.
    CListBox* pParameters = ListBox(671);
    CListBox* pData = ListBox(672);
    struct OpenCase
    {
        const char* datum;
        const char* opens; // "" for nothing
        const char* listed;
    };
    const OpenCase cases[] = {{"(UINT*) IDS_X", "IDS_X", ""},
                              {"(int)  g_total", "Global Variable Definition List", "g_total"},
                              {"(long&)  route_L", "Local Variable Definition List", "route_L"},
                              {"(int)  total", "", ""},
                              {"g_total", GetParam() == 2 ? "Global Variable Definition List" : "", ""}};
    for (const OpenCase& c : cases) {
        pParameters->ResetContent();
        pData->ResetContent();
        pParameters->InsertString(-1, "int a  _Var1");
        pData->InsertString(-1, c.datum);
        pParameters->SetCurSel(-1);
        pData->SetCurSel(0);
        CString opened;
        std::vector<CString> listed;
        {
            DialogScript dialogs;
            if (CString(c.opens).Left(4) == "IDS_")
                dialogs.Add<CStringTableDlg>([&](CStringTableDlg& dlg) {
                    opened = dlg.m_strName;
                    dlg.EndDialog(IDCANCEL);
                });
            else if (*c.opens)
                dialogs.Add<CListOpenDlg>([&](CListOpenDlg& dlg) {
                    opened = dlg.m_strTitle;
                    for (POSITION pos = dlg.m_pItemList->GetHeadPosition(); pos;)
                        listed.push_back(static_cast<CModelItem*>(dlg.m_pItemList->GetNext(pos))->m_strName);
                    dlg.EndDialog(IDCANCEL);
                });
            Notify(672, LBN_DBLCLK);
        }
        EXPECT_EQ(opened, c.opens) << c.datum;
        EXPECT_EQ(pParameters->GetCurSel(), 0) << c.datum;
        if (*c.listed) {
            EXPECT_TRUE(std::any_of(listed.begin(), listed.end(),
                                    [&](const CString& row) { return row.Find(c.listed) >= 0; }))
                << c.datum;
        }
    }
    // A datum past the parameters opens nothing and clears the parameter's selection.
    pData->InsertString(-1, "(UINT) IDS_Y");
    pParameters->SetCurSel(0);
    pData->SetCurSel(1);
    Notify(672, LBN_DBLCLK);
    EXPECT_EQ(pParameters->GetCurSel(), -1);
}

// A designer adds an end case with the program builder: the condition section's rule, an
// alternative, the caret's placeholder sent and a variable of the step's process chosen.
TEST_F(ProcessStepTest, AnEndCaseBuiltInTheProgramBuilderIsListedAndStoredWithTheStep)
{
    AddVariable("long", "Parcel_Count_L", TRUE, shop.delivery);
    CProcessDesignView* pForm = Open(shop.packGoods, 500, 2);
    ASSERT_NE(pForm, nullptr);
    {
        DialogScript dialogs;
        dialogs.Add<CProgramBuilderDlg>([](CProgramBuilderDlg& dlg) {
            auto rows = [&dlg](int id) {
                auto* pList = static_cast<CListBox*>(dlg.GetDlgItem(id));
                std::vector<CString> texts(pList->GetCount());
                for (int i = 0; i < pList->GetCount(); ++i)
                    pList->GetText(i, texts[(size_t)i]);
                return texts;
            };
            auto row = [&rows](int id, const char* text) {
                const std::vector<CString> texts = rows(id);
                return (int)(std::find(texts.begin(), texts.end(), CString(text)) - texts.begin());
            };
            EXPECT_EQ(rows(927), std::vector<CString>{"[Condition]"});
            UserSelect(913, row(913, "<<condition>>"));
            UserSelect(914, row(914, "<<expression>> == <<expression>>"));
            UserClick(932);
            UserSelect(914, row(914, "<<identifier>>"));
            UserClick(932);
            UserSelect(914, row(914, "(long)  Parcel_Count_L"));
            UserSelect(914, row(914, "<<integer_constant>>"));
            UserSelect(914, row(914, "(int)  0"));
            UserClick(IDOK);
        });
        Press(1075);
    }
    ASSERT_FALSE(Rows(956).empty());
    EXPECT_EQ(Rows(956).back(), "Parcel_Count_L == 0");
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        UserClick(481);
    }
    CString stored;
    ReadFirstModelValue("Tag = 500", &CWorkflowSubProcessSet::m_End_Conditions, stored);
    EXPECT_NE(stored.Find("Parcel_Count_L == 0"), -1) << (LPCTSTR)stored;
}

// The description read as the function's requirement, over a library of the program's sample
// sheets and sheets of the test.
class ProcessDescriptionTest : public ProcessStepTest
{
protected:
    void SetUp() override
    {
        ProcessStepTest::SetUp();
        program = std::make_unique<SavedValue<CString>>(ProgramDirectory);
        const CString sample = ProgramDirectory + "/Library/Modular Lib/";
        for (const char* name : {"Show Message.modular", "Save Text File.modular", "Text/Format Date.modular"})
            WriteFileBytes(folder.File(CString("Library/Modular Lib/") + name), ReadFileBytes(sample + name));
        WriteFileBytes(folder.File("Library/Modular Lib/Test/x"), "");
        WorkUnderTheWorkflowsClass();
    }
    // The form reads its grammar from the program folder when it opens; the test's library takes
    // the program folder's place afterwards.
    // In the Assembling phase the developing worker's form opens; New Description then works in
    // Designing.
    CProcessDesignView* OpenOnTestLibrary(long id, long stepTag, int phase = 2)
    {
        CProcessDesignView* pForm = Open(id, stepTag, phase);
        theApp.m_nWorkingPhase = 2;
        ProgramDirectory = folder.Path();
        return pForm;
    }
    void TearDown() override
    {
        ProcessStepTest::TearDown();
        program.reset();
    }
    CString AddSheet(const char* name, const char* types, const char* description, const char* returnType = "bool")
    {
        FunctionSheet sheet;
        sheet.ParameterTypes = types;
        sheet.Description = description;
        sheet.ProgramCodes = "\treturn true;\r\n";
        sheet.ReturnType = returnType;
        sheet.IncludeSources = "#include \"afx.h\"";
        sheet.NetHost = "host";
        const CString path = folder.Path() + "\\Library\\Modular Lib\\Test\\" + name;
        EXPECT_TRUE(WriteFunctionSheet(path, sheet));
        return path;
    }
    // Description Edit with the editor's answer, and the scripts of the dialogs that follow.
    void EditDescription(const CString& text, int result = IDOK,
                         const std::function<void(DialogScript&)>& more = nullptr)
    {
        DialogScript dialogs;
        dialogs.Add<CHelpEditDlg>([=](CHelpEditDlg& dlg) {
            dlg.m_strText = text;
            dlg.EndDialog(result);
        });
        if (more)
            more(dialogs);
        Press(1079);
    }

    TempFolder folder;
    std::unique_ptr<SavedValue<CString>> program;
};

// The description work on each form: the designer's opened in Designing (2), the developing
// worker's in Assembling (4), the general form in Managing (1); each describes in Designing.
class ProcessDescriptionFormsTest : public ProcessDescriptionTest, public ::testing::WithParamInterface<int>
{
};

INSTANTIATE_TEST_SUITE_P(EachForm, ProcessDescriptionFormsTest, ::testing::Values(2, 4, 1),
                         [](const ::testing::TestParamInfo<int>& info) { return FormName(info.param); });

TEST_P(ProcessDescriptionFormsTest, TheFirstParagraphOfTheDescriptionGivesTheTechnicalDescription)
{
    // Delivery has steps of its own, so its description is analysed without a library search.
    AddStep(shop.delivery, shop.shop, 510);
    CProcessDesignView* pForm = OpenOnTestLibrary(shop.delivery, 510, GetParam());
    ASSERT_NE(pForm, nullptr);
    struct Case
    {
        const char* text;
        const char* technical;
        const char* developingTechnical = nullptr; // where the developing worker's differs
    };
    // The designer splits at the first quotation mark of any kind, the developing worker at the
    // first double quote.
    const Case cases[] = {
        {"Send \"Dear 'name', you owe 'amount'\" today", " Send  with two variables  today"},
        {"Send \"Dear 'name'\" now", " Send  with one variable  now"},
        {"Show \"Hello world\" on screen", " Show  on screen"},
        {"The shop's \"Hello\" note", " The shop note", " The shop's  note"},
        {"Head \"msg\" tail\r\n\r\nSecond \"x 'y'\" part", " Head  tail"},
        {"Head \"msg\" tail\r\n//// Second \"x 'y'\" part", " Head  tail"},
        {"\r\n\r\nNo quotes here\r\nand here", " No quotes here and here"},
    };
    for (const Case& c : cases) {
        pForm->m_strDescription.Empty();
        EditDescription(c.text);
        EXPECT_EQ(pForm->m_strTechnicalDescription,
                  GetParam() != 2 && c.developingTechnical ? c.developingTechnical : c.technical)
            << c.text;
        CString stored = c.text;
        stored.Trim();
        EXPECT_EQ(pForm->m_strDescription, stored) << c.text;
    }

    // An unchanged text changes nothing; a cancelled editor still counts as a change.
    pForm->m_pProcess->m_bModified = FALSE;
    EditDescription(pForm->m_strDescription);
    EXPECT_FALSE(pForm->m_pProcess->m_bModified);
    EditDescription("ignored", IDCANCEL);
    EXPECT_TRUE(pForm->m_pProcess->m_bModified);
    EXPECT_EQ(pForm->m_strDescription, "No quotes here\r\nand here");

    // Outside Designing: only the warning.
    theApp.m_nWorkingPhase = 8;
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        Press(1079);
        CString warning;
        warning.LoadString(IDS_MODEL_DESIGN_PHASE_ONLY);
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{warning});
    }
}

TEST_F(ProcessDescriptionTest, AQuotedPhraseLinksTheBestSheetAndMakesTheLeafALibraryModular)
{
    AddSheet("Show Text.modular", "CString", "Show the text on the screen.");
    CProcessDesignView* pForm = OpenOnTestLibrary(shop.packGoods, 500);
    ASSERT_NE(pForm, nullptr);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        EditDescription("Show \"Hello world\" on screen");
        ASSERT_FALSE(boxes.Texts().empty());
        EXPECT_EQ(boxes.Texts()[0], "Do you want auto choose a modular instead of manualy to choose ?");
    }
    EXPECT_EQ(pForm->m_strModularFileName, "\\Modular Lib\\Test\\Show Text.modular");
    EXPECT_EQ(pForm->m_strFunctionCall, "Pack_Goods(CString)");
    EXPECT_EQ(pForm->m_strParameterDataText, "(CString) \"Hello world\"");
    EXPECT_EQ(pForm->m_strSendVariablesText, "(CString) \"Hello world\"");
    EXPECT_EQ(pForm->m_strProgramCodes, "\treturn true;\r\n");
    EXPECT_EQ(pForm->m_strNetHost, "host");
    EXPECT_EQ(pForm->m_strLinkedModularDescription.Right(13), "\"Hello world\"");
    EXPECT_EQ(StepColumn(500, "Function_Parameter_Values"), "(CString) \"Hello world\"");
    // The leaf becomes a library modular in the form, the object and the row.
    EXPECT_EQ(pForm->m_strCategory, "Library Modular");
    EXPECT_EQ(pForm->m_pProcess->m_strCategory, "Library Modular");
    EXPECT_EQ(ProcessColumn(shop.packGoods, "Process_Category"), "Library Modular");

    // The same sheet chosen again while its description is linked: nothing is read again. Yes
    // resolves the stored library name, which is the same sheet.
    pForm->m_strProgramCodes = "changed";
    {
        MessageBoxScript boxes;
        boxes.Answer(IDNO).Answer(IDOK).Answer(IDYES).Answer(IDOK);
        EditDescription("Show \"Good bye\" on screen");
        const std::vector<CString> texts = boxes.Texts();
        // Unlink? No; the linked description is not empty; choose automatically? Yes.
        ASSERT_GE(texts.size(), 4u);
        EXPECT_EQ(texts[3], "Program Need Not Do The Following Dedundant Function!!!");
    }
    EXPECT_EQ(pForm->m_strProgramCodes, "changed");
}

TEST_P(ProcessDescriptionFormsTest, NoChoosesFromTheRankedListAndAWrongReturnTypeKeepsTheParameterSide)
{
    AddSheet("Send Letter.modular", "UINT,CString", "Send the letter with one variable today.", "int");
    CProcessDesignView* pForm = OpenOnTestLibrary(shop.packGoods, 500, GetParam());
    ASSERT_NE(pForm, nullptr);
    pForm->m_strReturnedType = "bool";
    std::vector<CString> names;
    {
        MessageBoxScript boxes;
        // No to the automatic choice; the step's message becomes a new string of the table.
        boxes.Answer(IDNO).Answer(IDOK).Answer(IDOK);
        EditDescription("Send \"Dear 'name'\" today", IDOK, [&](DialogScript& dialogs) {
            dialogs.Add<CListNameDescriptionDlg>([&](CListNameDescriptionDlg& dlg) {
                names.push_back(dlg.m_strNames);
                dlg.m_nSelection = 0;
                dlg.EndDialog(IDOK);
            });
        });
        CString differs;
        AfxFormatString2(differs, IDS_SHEET_RETURN_TYPE_DIFFERS, "int", "bool");
        const std::vector<CString> texts = boxes.Texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), differs), texts.end());
    }
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], "\\Test\\Send Letter.modular");
    EXPECT_EQ(pForm->m_strFunctionCall, "Pack_Goods(UINT,CString)");
    EXPECT_EQ(pForm->m_strProgramCodes, "");
    EXPECT_EQ(pForm->m_strReturnedType, "bool");
    EXPECT_EQ(Count(671), 2);
}

// The same description work on the designer's form and on the developing worker's.
TEST_F(ProcessDescriptionTest, EachRoleLinksASheetKeepsALinkAndReadsQuotesItsOwnWay)
{
    AddSheet("Show Text.modular", "CString", "Show the text on the screen.");
    const CString programFolder = ProgramDirectory;
    struct RoleCase
    {
        int phase;
        const char *formCategory, *rowCategory;
        BOOL warns;
    };
    // The general form (opened in Managing) links as the developing worker's does.
    for (const RoleCase& c : {RoleCase{2, "Library Modular", "Library Modular", TRUE},
                              RoleCase{4, "Modular Coding", "Modular Coding", FALSE},
                              RoleCase{1, "Modular Coding", "Modular Coding", FALSE}}) {
        SetProcess(shop.packGoods, [](CProcessSet& s) {
            s.m_Process_Category = "Process";
            s.m_Description = "";
            s.m_Method_Function = "";
            s.m_Program_Codes = "";
            s.m_Function_Description = "";
            s.m_Modular_FileName = "";
        });
        ProgramDirectory = programFolder;
        CProcessDesignView* pForm = OpenOnTestLibrary(shop.packGoods, 500, c.phase);
        ASSERT_NE(pForm, nullptr);
        EXPECT_EQ(dynamic_cast<CProcessDevelopView*>(pForm) != nullptr, c.phase == 4);
        {
            MessageBoxScript boxes;
            boxes.Answer(IDYES);
            EditDescription("Show \"Hello world\" on screen");
        }
        EXPECT_EQ(pForm->m_strFunctionCall, "Pack_Goods(CString)") << c.phase;
        EXPECT_EQ(pForm->m_strCategory, c.formCategory) << c.phase;
        EXPECT_EQ(pForm->m_pProcess->m_strCategory, "Library Modular") << c.phase;
        EXPECT_EQ(ProcessColumn(shop.packGoods, "Process_Category"), c.rowCategory) << c.phase;

        // A new text while the sheet stays linked (No to the unlinking): the designer warns and
        // goes on with the text, the developing worker keeps the old one without a word.
        const CString before = pForm->m_strDescription;
        {
            MessageBoxScript boxes;
            boxes.Answer(IDNO);
            if (c.warns)
                boxes.Answer(IDOK).Answer(IDNO);
            EditDescription("Show \"Good bye\" on screen", IDOK, [&](DialogScript& dialogs) {
                if (c.warns)
                    dialogs.Add<CListNameDescriptionDlg>([](CListNameDescriptionDlg& dlg) { dlg.EndDialog(IDCANCEL); });
            });
            const std::vector<CString> texts = boxes.Texts();
            ASSERT_EQ(texts.size(), c.warns ? 3u : 1u) << c.phase;
            if (c.warns) {
                EXPECT_EQ(texts[1], "Warning! the Function_Description is not empty");
            }
        }
        EXPECT_EQ(pForm->m_strDescription == before, !c.warns) << c.phase;
        pForm->m_pProcess->m_bModified = FALSE;
        frame->CloseAllChildren();
    }

    // Typographic quotes: the designer splits the paragraph at the first quotation mark of any
    // kind, the developing worker makes them plain in place.
    AddStep(shop.delivery, shop.shop, 510);
    for (const auto& [phase, technical] : {std::pair<int, const char*>{2, " The shop note"},
                                           std::pair<int, const char*>{4, " The shop's  note"},
                                           std::pair<int, const char*>{1, " The shop's  note"}}) {
        ProgramDirectory = programFolder;
        CProcessDesignView* pForm = OpenOnTestLibrary(shop.delivery, 510, phase);
        ASSERT_NE(pForm, nullptr);
        EditDescription("The shop\xE2\x80\x99s \xE2\x80\x9CHello\xE2\x80\x9D note");
        EXPECT_EQ(pForm->m_strTechnicalDescription, technical) << phase;
        pForm->m_pProcess->m_bModified = FALSE;
        frame->CloseAllChildren();
    }
}

TEST_F(ProcessStepTest, OnlyTheDesignerKeepsALinkedModularThatAFormItemRunsOrClearsTheOtherSteps)
{
    CString id;
    id.Format("%ld", shop.packGoods);
    const long item = model->AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
        s.m_FormingMatter_ID = shop.orderForm;
        s.m_SubMatter_ID = shop.quantity;
        s.m_Run_Process_Form_Dialog = id + "::Pack";
    });
    AddStep(shop.packGoods, shop.shop, 501, "(int)  other");
    WorkUnderTheWorkflowsClass();
    struct RoleCase
    {
        int phase;
        size_t boxes;
        const char *call, *otherStep;
    };
    // The general form (opened in Managing; the button tests no phase) as the developing worker's.
    for (const RoleCase& c : {RoleCase{2, 2, "Pack_Goods(int)", "(int)  other"}, RoleCase{4, 1, "", "(int)  other"},
                              RoleCase{1, 1, "", "(int)  other"}}) {
        SetProcess(shop.packGoods, [](CProcessSet& s) {
            s.m_Process_Category = "Library Modular";
            s.m_Method_Function = "Pack_Goods(int)";
            s.m_Program_Codes = "return true;";
        });
        CProcessDesignView* pForm;
        {
            // The designer's hint on a modular process.
            MessageBoxScript boxes;
            if (c.phase == 2)
                boxes.Answer(IDOK);
            pForm = Open(shop.packGoods, 500, c.phase);
        }
        ASSERT_NE(pForm, nullptr);
        {
            MessageBoxScript boxes;
            boxes.Answer(IDYES);
            if (c.phase == 2)
                boxes.Answer(IDOK);
            Press(23197);
            EXPECT_EQ(boxes.Texts().size(), c.boxes) << c.phase;
        }
        EXPECT_EQ(pForm->m_strFunctionCall, c.call) << c.phase;
        EXPECT_EQ(StepColumn(501, "Function_Parameter_Values"), c.otherStep) << c.phase;
        if (c.phase == 1) {
            // Without codes the process may again be a program coding or a plain process; the
            // button stays disabled.
            auto* pCategories = static_cast<CComboBox*>(Control(426));
            std::vector<CString> offered;
            for (int i = 0; i < pCategories->GetCount(); ++i) {
                CString row;
                pCategories->GetLBText(i, row);
                offered.push_back(row);
            }
            for (const char* category : {"Library Modular", "Modular Coding", "Program Coding", "Process"})
                EXPECT_NE(std::find(offered.begin(), offered.end(), CString(category)), offered.end()) << category;
            EXPECT_FALSE(Control(23197)->IsWindowEnabled());
        }
        pForm->m_pProcess->m_bModified = FALSE;
        frame->CloseAllChildren();
    }
    // Without the form item the designer empties the other steps' data; the developing worker and
    // the general form leave them.
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Tag = %ld", item);
        set.Open();
        set.Delete();
        set.Close();
    }
    for (const auto& [phase, otherStep] : {std::pair<int, const char*>{4, "(int)  other"},
                                           std::pair<int, const char*>{1, "(int)  other"}, std::pair<int, const char*>{2, ""}}) {
        CProcessDesignView* pForm;
        {
            MessageBoxScript boxes;
            if (phase == 2)
                boxes.Answer(IDOK);
            pForm = Open(shop.packGoods, 500, phase);
        }
        ASSERT_NE(pForm, nullptr);
        {
            MessageBoxScript boxes;
            boxes.Answer(IDYES);
            Press(23197);
        }
        EXPECT_EQ(StepColumn(501, "Function_Parameter_Values"), otherStep) << phase;
        pForm->m_pProcess->m_bModified = FALSE;
        frame->CloseAllChildren();
    }
}

// As a person: in the Managing phase the general form's buttons of the step variables, state
// checking, class, actors, descriptions and modular library refuse (or cannot be reached), and OK
// leaves the rows as they were. In Designing the designer's New Description links a sample sheet
// for a quoted message with one variable; the general form opened again in Managing shows the same
// call, parameter data, modular description and class as the designer's form.
TEST_F(ProcessDescriptionTest, AsAPersonTheGeneralFormRefusesAndThenShowsWhatTheDesignerLinked)
{
    // Pack Goods works under the warehouse class of its workflow, as a process stored once before
    // (its returned type set).
    AddSheet("Show Letter.modular", "UINT,CString", "Show the message with one variable on screen.");
    SetProcess(shop.packGoods, [](CProcessSet& s) { s.m_Method_Return_Type = "bool"; });
    auto stored = [&] {
        std::vector<std::string> rows;
        const std::string id = std::to_string(shop.packGoods);
        for (const std::string& sql :
             {"SELECT * FROM PROCESS WHERE Process_ID = " + id, std::string("SELECT * FROM WORKFLOW_PROCESS WHERE Tag = 500"),
              "SELECT * FROM PROCESS_MATTER WHERE Process_ID = " + id, "SELECT * FROM PROCESS_ACTOR WHERE Process_ID = " + id,
              std::string("SELECT * FROM STRING_TABLE"), std::string("SELECT * FROM Matter ORDER BY Matter_ID")})
            for (const std::string& row : QueryWithSqlite(theApp.m_strModelPath, sql.c_str()))
                rows.push_back(row);
        return rows;
    };
    const std::vector<std::string> before = stored();
    const CString programFolder = ProgramDirectory;
    CString technical, design;
    technical.LoadString(IDS_TECHNICAL_PHASE_ONLY);
    design.LoadString(IDS_MODEL_DESIGN_PHASE_ONLY);
    const std::pair<int, const CString*> buttons[] = {
        {381, &technical}, {384, &technical}, {392, &technical}, {395, &technical}, {406, nullptr},
        {410, nullptr},    {631, &design},    {430, &design},    {431, &design},    {848, nullptr},
        {1084, &technical}, {1079, &design}};
    CProcessDesignView* pForm = Open(shop.packGoods, 500, 1);
    ASSERT_NE(pForm, nullptr);
    ASSERT_NE(dynamic_cast<CProcessView*>(pForm), nullptr);
    ProgramDirectory = folder.Path();
    int pressed = 0;
    for (const auto& [id, message] : buttons) {
        // A button without size, hidden or disabled in this phase cannot be pressed at all.
        CWnd* pButton = CWnd::FromHandle(AfxFindUserControl(id));
        CRect box;
        pButton->GetWindowRect(&box);
        if (!pButton->IsWindowVisible() || !pButton->IsWindowEnabled() || box.IsRectEmpty())
            continue;
        MessageBoxScript boxes;
        if (message)
            boxes.Answer(IDOK);
        EXPECT_TRUE(UserClick(id)) << id;
        ++pressed;
        EXPECT_EQ(boxes.Texts(), message ? std::vector<CString>{*message} : std::vector<CString>{}) << id;
    }
    EXPECT_GT(pressed, 0);
    // A double click on the class only shows the form again.
    {
        MessageBoxScript boxes;
        UserDoubleClick(656, 0);
        EXPECT_TRUE(boxes.Texts().empty());
    }
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        EXPECT_TRUE(UserClick(481));
    }
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(stored(), before);

    // Designing: the designer's New Description links a sample sheet.
    ProgramDirectory = programFolder;
    CProcessDesignView* pDesign = OpenOnTestLibrary(shop.packGoods, 500, 2);
    ASSERT_NE(pDesign, nullptr);
    ASSERT_EQ(dynamic_cast<CProcessView*>(pDesign), nullptr);
    {
        MessageBoxScript boxes;
        // Choose automatically: Yes; the message becomes a new string of the table.
        boxes.Answer(IDYES).Answer(IDOK);
        EditDescription("Show the message \"Dear 'name'\" on screen");
        EXPECT_EQ(boxes.LastText(), "A new string was created in 'String Table' ! ");
    }

    auto shown = [](CProcessDesignView* p) {
        std::vector<CString> values = {p->m_strFunctionCall, p->m_strParameterDataText,
                                       p->m_strLinkedModularDescription, p->m_strModularFileName};
        for (int list : {656, 671, 672}) {
            auto* pList = static_cast<CListBox*>(CWnd::FromHandle(AfxFindUserControl(list)));
            for (int i = 0; i < pList->GetCount(); ++i) {
                CString line;
                pList->GetText(i, line);
                values.push_back(line);
            }
        }
        return values;
    };
    EXPECT_EQ(pDesign->m_strModularFileName, "\\Modular Lib\\Test\\Show Letter.modular");
    EXPECT_FALSE(pDesign->m_strLinkedModularDescription.IsEmpty());
    const std::vector<CString> designed = shown(pDesign);
    ASSERT_EQ(Count(656), 1);
    CString warehouseId;
    warehouseId.Format(":%ld", warehouse);
    EXPECT_NE(Row(656, 0).Find(warehouseId), -1);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        EXPECT_TRUE(UserClick(481));
    }
    EXPECT_EQ(Form(), nullptr);

    // Managing again: the general form shows what the designer linked.
    ProgramDirectory = programFolder;
    pForm = Open(shop.packGoods, 500, 1);
    ASSERT_NE(dynamic_cast<CProcessView*>(pForm), nullptr);
    EXPECT_EQ(shown(pForm), designed);
}

TEST_F(ProcessDescriptionTest, AStoredSheetNameIsTakenUnderTheLibraryOnlyWithoutStepsOutOfIt)
{
    AddSheet("Show Text.modular", "CString", "Show the text on the screen.");
    const CString programFolder = ProgramDirectory;
    struct NameCase
    {
        const char* stored;
        BOOL refused;
    };
    // A library name that climbs out with "..", and a path outside the library that names no sheet,
    // are refused with the file message; a library name after blanks is read.
    const NameCase cases[] = {{"\\Modular Lib\\..\\..\\Show Text.modular", TRUE},
                              {"/Modular Lib/Test/../Test/Show Text.modular", TRUE},
                              {"C:\\notes.txt", TRUE},
                              {"  \\Modular Lib\\Test\\Show Text.modular", FALSE}};
    for (int phase : {2, 4})
        for (const NameCase& c : cases) {
            ProgramDirectory = programFolder;
            CProcessDesignView* pForm = OpenOnTestLibrary(shop.packGoods, 500, phase);
            ASSERT_NE(pForm, nullptr);
            pForm->m_strTechnicalDescription = "Show the text on the screen";
            pForm->m_strLinkedModularDescription = "Show the text on the screen.";
            pForm->m_strModularFileName = c.stored;
            pForm->m_strProgramCodes = "kept";
            CString types[1] = {"CString"};
            MessageBoxScript boxes;
            boxes.Answer(IDYES);
            if (c.refused)
                boxes.Answer(IDOK);
            pForm->AutoChooseModular("CString", types, 1);
            const std::vector<CString> texts = boxes.Texts();
            ASSERT_GE(texts.size(), 1u) << phase << " " << c.stored;
            if (c.refused) {
                CString message;
                AfxFormatString1(message, IDS_CANNOT_CREATE_FILE, c.stored);
                EXPECT_EQ(texts.back(), message) << phase << " " << c.stored;
            }
            EXPECT_EQ(texts.size(), c.refused ? 2u : 1u) << phase << " " << c.stored;
            EXPECT_EQ(pForm->m_strProgramCodes == "kept", c.refused) << phase << " " << c.stored;
            if (!c.refused) {
                EXPECT_EQ(pForm->m_strModularFileName, "\\Modular Lib\\Test\\Show Text.modular") << phase;
            }
            pForm->m_pProcess->m_bModified = FALSE;
            frame->CloseAllChildren();
        }
}

TEST_F(ProcessDescriptionTest, TheLinkedSheetChosenAgainIsAnnouncedOnlyByTheDesigner)
{
    AddSheet("Show Text.modular", "CString", "Show the text on the screen.");
    const CString programFolder = ProgramDirectory;
    for (int phase : {2, 4}) {
        ProgramDirectory = programFolder;
        CProcessDesignView* pForm = OpenOnTestLibrary(shop.packGoods, 500, phase);
        ASSERT_NE(pForm, nullptr);
        pForm->m_strTechnicalDescription = "Show the text on the screen";
        pForm->m_strLinkedModularDescription = "Show the text on the screen.";
        pForm->m_strModularFileName = "\\Modular Lib\\Test\\Show Text.modular";
        pForm->m_strProgramCodes = "kept";
        CString types[1] = {"CString"};
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        if (phase == 2)
            boxes.Answer(IDOK);
        pForm->AutoChooseModular("CString", types, 1);
        const std::vector<CString> texts = boxes.Texts();
        ASSERT_EQ(texts.size(), phase == 2 ? 2u : 1u) << phase;
        if (phase == 2) {
            EXPECT_EQ(texts[1], "Program Need Not Do The Following Dedundant Function!!!");
        }
        // Nothing is read again.
        EXPECT_EQ(pForm->m_strProgramCodes, "kept") << phase;
        pForm->m_pProcess->m_bModified = FALSE;
        frame->CloseAllChildren();
    }
}

TEST_F(ProcessDescriptionTest, TheMessageCaptionMapsEachPlaceholderOnce)
{
    model->AddRow<CStringTableSet>([](CStringTableSet& s) {
        s.m_String_Name = "IDS_A";
        s.m_String_Value = 7;
        s.m_String_Caption = "%1 of %10";
    });
    // On both forms: the developing worker's opens in Assembling and describes in Designing.
    for (int phase : {2, 4}) {
        CProcessDesignView* pForm = Open(shop.packGoods, 500, phase);
        ASSERT_NE(pForm, nullptr);
        theApp.m_nWorkingPhase = 2;
        pForm->m_bStringTableModular = TRUE;
        pForm->m_strParameterDataText = "(UINT) IDS_A";
        pForm->m_strLinkedModularDescription = "_Var1 = msg;rest";
        EditDescription("", IDCANCEL);
        EXPECT_EQ(pForm->m_strLinkedModularDescription, "\"_Var2 of _Var11\";rest") << phase;
        EXPECT_EQ(pForm->m_pProcess->m_strFunctionDescription, "\"_Var2 of _Var11\";rest") << phase;
        pForm->m_pProcess->m_bModified = FALSE;
        frame->CloseAllChildren();
    }
}

// More matching sheets than the list takes: every sheet is scored, the best hundred are offered
// with a note on how many were left out, and Yes takes the best of all, wherever the search met it.
TEST_F(ProcessDescriptionTest, MoreThanAHundredMatchingSheetsOfferTheBestHundred)
{
    for (int i = 0; i < 101; ++i) {
        CString name;
        name.Format("Show Text %03d.modular", i);
        AddSheet(name, "CString", "Show the text on the screen, one of many sheets with a longer description.");
    }
    AddSheet("Show Text 999.modular", "CString", "Show the text on the screen.");
    CProcessDesignView* pForm = OpenOnTestLibrary(shop.packGoods, 500);
    ASSERT_NE(pForm, nullptr);
    std::vector<CString> listed;
    {
        MessageBoxScript boxes;
        boxes.Answer(IDNO).Answer(IDOK);
        EditDescription("Show \"Hello world\" on screen", IDOK, [&](DialogScript& dialogs) {
            dialogs.Add<CListNameDescriptionDlg>([&](CListNameDescriptionDlg& dlg) {
                for (int at = 0; at >= 0;) {
                    const int end = dlg.m_strNames.Find(';', at);
                    listed.push_back(end < 0 ? dlg.m_strNames.Mid(at) : dlg.m_strNames.Mid(at, end - at));
                    at = end < 0 ? -1 : end + 1;
                }
                dlg.EndDialog(IDCANCEL);
            });
        });
        EXPECT_EQ(boxes.LastText(), "2 more matching modulars were left out; the best 100 are listed.");
    }
    ASSERT_EQ(listed.size(), 100u);
    EXPECT_EQ(listed[0], "\\Test\\Show Text 999.modular");
    EXPECT_EQ(pForm->m_strModularFileName, "");
    {
        MessageBoxScript boxes;
        // Unlink the old description's modular? Yes. Choose automatically? Yes.
        boxes.Answer(IDYES).Answer(IDYES);
        EditDescription("Show \"Good bye\" on screen");
    }
    EXPECT_EQ(pForm->m_strModularFileName, "\\Modular Lib\\Test\\Show Text 999.modular");
}

TEST_F(ProcessDescriptionTest, EqualScoresKeepTheSearchOrderInTheList)
{
    for (const char* name : {"Show Text B.modular", "Show Text A.modular"})
        AddSheet(name, "CString", "Show the text on the screen.");
    CProcessDesignView* pForm = OpenOnTestLibrary(shop.packGoods, 500);
    ASSERT_NE(pForm, nullptr);
    // The search's own order of the two sheets, whose scores are equal.
    CString paths[LIBRARY_SEARCH_MAX_RESULTS];
    double scores[LIBRARY_SEARCH_MAX_RESULTS];
    CString types[1] = {"CString"};
    int count = 0;
    FindMatchingAlgorithms(ModularLibraryFolder(), "CString", types, 1, "Show  on screen", &count, paths, scores);
    ASSERT_EQ(count, 2);
    ASSERT_EQ(scores[0], scores[1]);
    const CString expected = paths[0].Mid(paths[0].Find("\\Test")) + ";" + paths[1].Mid(paths[1].Find("\\Test"));
    CString names;
    {
        MessageBoxScript boxes;
        boxes.Answer(IDNO);
        EditDescription("Show \"Hello world\" on screen", IDOK, [&](DialogScript& dialogs) {
            dialogs.Add<CListNameDescriptionDlg>([&](CListNameDescriptionDlg& dlg) {
                names = dlg.m_strNames;
                dlg.EndDialog(IDCANCEL);
            });
        });
    }
    EXPECT_EQ(names, expected);
    // Cancel in the list links nothing.
    EXPECT_EQ(pForm->m_strModularFileName, "");
}

} // namespace
