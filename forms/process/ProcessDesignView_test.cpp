// The process definition form of the Designing phase as a person meets it in the main frame:
// its templates, loading and storing with the side files of long texts (also when a side file
// cannot be written), the layout by category and phase, OK, classes, actors, the category and
// name rules, planning and the comment diary.

#include "forms/process/ProcessDesignView.h"

#include "app/HelpEditDlg.h"
#include "app/MainFrameTestSupport_test.h"
#include "app/NewMultiExistedDlg.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "diagram/DirectoryDiagram.h"
#include "editor/ColorEditWnd.h"
#include "model/ProcessObject.h"
#include "platform/core/Path.h"
#include "platform/core/Time.h"
#include "platform/ui/ComboBox.h"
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
    {23628, "STATIC", 0, {319, 294, 40, 8}, "Staff and equipment:", "员工和设备:"},
    {23629, "STATIC", 0, {378, 313, 25, 8}, "Buget:", "计划花费钱:￥"},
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

class ProcessFormTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        model = std::make_unique<DirectoryModelFixture>();
        shop = model->AddShopDirectoryModel();
        model->OpenDirectories();
        saved.push_back(std::make_unique<SavedValue<CString>>(theApp.m_strProjectFolder));
        saved.push_back(std::make_unique<SavedValue<CString>>(theApp.m_strModelPath));
        saved.push_back(std::make_unique<SavedValue<CString>>(theModelDatabase.m_projectInfo.m_strProjectName));
        saved.push_back(std::make_unique<SavedValue<CString>>(theApp.m_strMemberName));
        theApp.m_strProjectFolder = model->Folder().Path();
        theApp.m_strModelPath = model->ModelPath();
        theModelDatabase.m_projectInfo.m_strProjectName = "Shop";
        theApp.m_strMemberName = "";
        savedTag = std::make_unique<SavedValue<long>>(CurrentWorkflowStepTag);
        savedRefresh = std::make_unique<SavedValue<int>>(theApp.m_bWorkflowRefresh);
    }
    void TearDown() override
    {
        if (IsWindow(hFrame)) {
            // Leaving the form without a question: its work is not the test's any more.
            if (auto* pForm = Form())
                if (pForm->m_pProcess)
                    pForm->m_pProcess->m_bModified = FALSE;
            frame->CloseAllChildren();
        }
        ResetDialogIdTable();
        saved.clear();
        savedTag.reset();
        savedRefresh.reset();
        model.reset();
        MainFrameTest::TearDown();
    }
    CProcessDesignView* Open(long id, long stepTag = -1, int phase = 2)
    {
        theApp.m_nWorkingPhase = phase;
        CurrentWorkflowStepTag = stepTag;
        frame->OpenProcessForm(id);
        return Form();
    }
    CProcessDesignView* Form() { return dynamic_cast<CProcessDesignView*>(frame->GetActiveView()); }
    static CWnd* Control(int nID) { return CWnd::FromHandle(AfxFindUserControl(nID)); }
    static CString Text(int nID)
    {
        CString text;
        Control(nID)->GetWindowText(text);
        return text;
    }
    static int Count(int nID) { return static_cast<CListBox*>(Control(nID))->GetCount(); }
    static CString Row(int nID, int index)
    {
        CString text;
        static_cast<CListBox*>(Control(nID))->GetText(index, text);
        return text;
    }
    static BOOL Visible(int nID) { return Control(nID)->IsWindowVisible(); }
    // A workflow step: the process as Sub_Process_ID in the workflow of the owner.
    long AddStep(long process, long owner, long tag, const char* parameterData = "")
    {
        model->AddRow<CWorkflowSubProcessSet>([&](CWorkflowSubProcessSet& s) {
            s.m_Sub_Process_ID = process;
            s.m_WorkflowProcess_ID = owner;
            s.m_Tag = tag;
            s.m_Function_Parameter_Values = parameterData;
        });
        return tag;
    }
    CString ProcessColumn(long id, const char* column)
    {
        CProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Process_ID = %ld", id);
        set.Open();
        const CString c = column;
        CString value = c == "Name"                ? set.m_Name
                        : c == "Program_Codes"     ? set.m_Program_Codes
                        : c == "ProcessShow_Name"  ? set.m_ProcessShow_Name
                        : c == "Process_Category"  ? set.m_Process_Category
                        : c == "Planning_Date"     ? set.m_Planning_Date
                        : c == "Description"       ? set.m_Description
                                                   : set.m_Method_Function;
        set.Close();
        return value;
    }
    CString Comments(long id)
    {
        CProcessUpdateCommentsSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Process_ID = %ld", id);
        set.Open();
        CString value = set.IsEOF() ? CString("(no row)") : set.m_Comments;
        set.Close();
        return value;
    }
    CString StepColumn(long tag, const char* column)
    {
        CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Tag = %ld", tag);
        set.Open();
        const CString c = column;
        CString value = set.IsEOF()                  ? CString("(no row)")
                        : c == "Entrance_Condition"  ? set.m_Entrance_Condition
                        : c == "Technical"           ? set.m_Technical_Specification
                                                     : set.m_Function_Parameter_Values;
        set.Close();
        return value;
    }
    // Stores the form as a deactivation does once a change was marked.
    BOOL Store(CProcessDesignView* pForm)
    {
        pForm->MarkModified();
        return pForm->SaveToModel();
    }
    CString CodesFile(const char* name, long id) { return LongTextPath(name, id, LONG_TEXT_PROCESS); }
    static std::string FileText(const CString& path)
    {
        CString text;
        FILE* file = AfxFopen(path, "rb");
        if (!file)
            return "(none)";
        std::string data;
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, file)) > 0)
            data.append(buffer, n);
        fclose(file);
        return data;
    }
    static void Choose(DialogScript& dialogs, CString name, long id, CString description = "")
    {
        dialogs.Add<CNewMultiExistedDlg>([=](CNewMultiExistedDlg& dlg) {
            dlg.m_strResultName = name;
            dlg.m_nResultID = id;
            dlg.m_strDescription = description;
            dlg.EndDialog(IDOK);
        });
    }
    // OK answered Yes, with the boxes it then shows answered in order.
    void ClickOk(MessageBoxScript& boxes) { boxes.Answer(IDYES); UserClick(481); }

    std::unique_ptr<DirectoryModelFixture> model;
    DirectoryModelFixture::ShopIds shop{};
    std::vector<std::unique_ptr<SavedValue<CString>>> saved;
    std::unique_ptr<SavedValue<long>> savedTag;
    std::unique_ptr<SavedValue<int>> savedRefresh;
};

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
    CProcessDesignView* pForm = Open(shop.packGoods);
    ASSERT_NE(pForm, nullptr);
    const CString file = CodesFile("Pack Goods", shop.packGoods);
    const CString folder = LongTextPath("Pack Goods", shop.packGoods, LONG_TEXT_PROCESS, TRUE);
    pForm->m_strProgramCodes = CString(std::string(1500, 'a').c_str());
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
            EXPECT_FALSE(Store(pForm)) << fault.what;
            EXPECT_NE(boxes.LastText().Find("cannot be kept in its file"), -1) << fault.what;
        }
        // Both flags stay, and OK keeps the form open.
        EXPECT_TRUE(pForm->m_bModified) << fault.what;
        EXPECT_TRUE(pForm->m_pProcess->m_bModified) << fault.what;
        {
            MessageBoxScript boxes;
            boxes.Answer(IDYES).Answer(IDOK);
            UserClick(481);
            EXPECT_EQ(Form(), pForm) << fault.what;
        }
        fault.fix();
        EXPECT_EQ(FileText(file), std::string(1500, 'a')) << fault.what;
        EXPECT_EQ(ProcessColumn(shop.packGoods, "Program_Codes"), storedBefore) << fault.what;
        EXPECT_NE(ProcessColumn(shop.packGoods, "Description"), "changed") << fault.what;
    }
    ASSERT_TRUE(Store(pForm));
    EXPECT_EQ(FileText(file), std::string(1600, 'b'));
    EXPECT_EQ(ProcessColumn(shop.packGoods, "Description"), "changed");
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

} // namespace
