// The application's small utilities for dialogs and forms: control colours, file filters, the
// check of an object shown on a form, and the member's duties stored from the project management
// page.

#include "dialogs/ProjectManagementDlg.h"
#include "common/Globals.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "platform/db/SqlQuote.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/Messages.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelFixture.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <array>

TEST(AppUtilities, MakeCtlColorBrushMakesTheBrushOfTheControlKindAnew)
{
    const COLORREF green = RGB(152, 255, 204);
    const COLORREF tooltip = GetSysColor(COLOR_INFOBK);
    const std::pair<UINT, COLORREF> cases[] = {
        {CTLCOLOR_MSGBOX, green}, {CTLCOLOR_EDIT, tooltip},   {CTLCOLOR_LISTBOX, tooltip},
        {CTLCOLOR_BTN, green},    {CTLCOLOR_DLG, green},      {CTLCOLOR_SCROLLBAR, green},
        {CTLCOLOR_STATIC, green},
    };
    CBrush brush;
    for (const auto& c : cases) {
        CDC dc;
        dc.SetBkMode(OPAQUE);
        HGDIOBJ before = brush.GetSafeHandle();
        HBRUSH hBrush = theApp.MakeCtlColorBrush(&dc, c.first, &brush);
        EXPECT_EQ(dc.GetBkMode(), TRANSPARENT) << c.first;
        ASSERT_EQ((HGDIOBJ)hBrush, brush.GetSafeHandle());
        const GdiObjectData* data = AfxGetGdiObjectData((HGDIOBJ)hBrush);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->color, c.second) << c.first;
        if (before && before != (HGDIOBJ)hBrush) {
            EXPECT_EQ(AfxGetGdiObjectData(before), nullptr) << "the old brush is deleted";
        }
    }
}

TEST(AppUtilities, MakeFileFilter)
{
    struct Case
    {
        const char* description;
        const char* extension;
        const char* pattern;
        const char* filter;
    };
    const Case cases[] = {
        {"Software Process Modular", "modular", "modular",
         "Software Process Modular(*.modular) |*.modular| All Files (*.*) |*.*||"},
        {"Model File ", "model", "mdb", "Model File (*.model) |*.mdb| All Files (*.*) |*.*||"},
        // An empty pattern extension matches the files without an extension.
        {"Program", "exe", "", "Program(*.exe) |*.| All Files (*.*) |*.*||"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(theApp.MakeFileFilter(c.description, c.extension, c.pattern), c.filter) << c.description;
}

namespace {

// A model with the storage words of its lists and an error log beside it.
class ObjectOnFormTest : public OrvoTest
{
protected:
    void SetUp() override
    {
        m_savedStatic = StaticObjectStorageType;
        m_savedGlobal = GlobalObjectStorageType;
        m_savedModelPath = theApp.m_strModelPath;
        StaticObjectStorageType = "Static";
        GlobalObjectStorageType = "Global";
        theApp.m_strModelPath = m_model.ModelPath();
    }
    void TearDown() override
    {
        StaticObjectStorageType = m_savedStatic;
        GlobalObjectStorageType = m_savedGlobal;
        theApp.m_strModelPath = m_savedModelPath;
    }

    long AddObject(const char* dataType, const char* privateType, const char* storage, long owner = -1)
    {
        long id = m_model.AddRow<CMatterSet>([&](CMatterSet& s) {
            s.m_Name = "Object";
            s.m_Data_Type = dataType;
            s.m_Private_Type = privateType;
            s.m_Object_Storage = storage;
        });
        if (owner >= 0)
            m_model.AddRow<CMatterSubMatterSet>([&](CMatterSubMatterSet& s) {
                s.m_Matter_ID = owner;
                s.m_SubMatter_ID = id;
            });
        return id;
    }
    void AddDataType(const char* dataType, const char* message)
    {
        m_model.AddRow<CUserDataTypeDefinitionSet>([&](CUserDataTypeDefinitionSet& s) {
            s.m_Data_Type = dataType;
            s.m_Data_Message = message;
        });
    }
    // Private type and storage of an object's row.
    std::pair<CString, CString> Row(long id)
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Matter_ID = %ld", id);
        set.Open();
        return {set.m_Private_Type, set.m_Object_Storage};
    }
    static CString Question(long id)
    {
        CString text;
        text.Format("Warning ! This object ( id = %ld )  does not have storage type 'Static' for data shared, nor "
                    "proper private type 'public',\n Do you want change this to a new storage type 'Static' and "
                    "object is 'public'?1",
                    id);
        return text;
    }

    ModelFixture m_model;

private:
    CString m_savedStatic;
    CString m_savedGlobal;
    CString m_savedModelPath;
};

} // namespace

TEST_F(ObjectOnFormTest, PublicObjectsWithSharedDataAreUsableWithoutAQuestion)
{
    long table = AddObject("Database Table", "public", "");
    long staticOwner = AddObject("Form", "public", "Static");
    struct Case
    {
        const char* what;
        long id;
    };
    const Case cases[] = {
        {"owner is a database table, whatever the storage", AddObject("Money", "public", "Local", table)},
        {"member of an object with static storage", AddObject("Money", "public", "", staticOwner)},
        {"own global storage", AddObject("Money", "public", "Global")},
        {"itself a database table", AddObject("Database Table (Orders)", "public", "")},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(theApp.CheckObjectUsableOnForm(c.id)) << c.what;
    EXPECT_TRUE(m_boxes.Texts().empty());
}

TEST_F(ObjectOnFormTest, AnObjectWithoutSharedDataIsOfferedStaticStorage)
{
    AddDataType("Money", "Please type an amount");
    struct Case
    {
        const char* privateType;
        const char* storage;
        int answer;
        BOOL usable;
        std::pair<CString, CString> row;
    };
    const Case cases[] = {
        {"private", "Static", IDYES, TRUE, {"public", "Static"}},
        {"private", "Static", IDNO, FALSE, {"private", "Static"}},
        {"public", "Local", IDYES, TRUE, {"public", "Static"}},
    };
    for (const Case& c : cases) {
        long id = AddObject("Money", c.privateType, c.storage);
        MessageBoxScript boxes;
        boxes.Answer(c.answer);
        EXPECT_EQ(theApp.CheckObjectUsableOnForm(id), c.usable) << c.privateType << c.answer;
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{Question(id)});
        EXPECT_EQ(boxes.Boxes()[0].type & MB_TYPEMASK, MB_YESNO);
        EXPECT_EQ(Row(id), c.row) << c.privateType << c.answer;
    }
}

TEST_F(ObjectOnFormTest, ADataTypeWithoutDataMessageCannotStandInATextBox)
{
    // A quote in the data type must not break the look-up of its definition.
    for (const char* dataType : {"Picture", "Owner's Picture"}) {
        AddDataType(dataType, "");
        long id = AddObject(dataType, "private", "");
        MessageBoxScript boxes;
        boxes.Answer(IDYES).Answer(IDOK);
        EXPECT_FALSE(theApp.CheckObjectUsableOnForm(id)) << dataType;
        CString error;
        error.Format("Error !  An object with this data type  '%s'  can not be as a data text box set on a form. "
                     "Please choose other object.",
                     dataType);
        EXPECT_EQ(boxes.Texts(), (std::vector<CString>{Question(id), error}));
        // The storage was changed all the same, and the error went to the log.
        EXPECT_EQ(Row(id), (std::pair<CString, CString>{"public", "Static"}));
        EXPECT_NE(CString(ReadFileBytes(theApp.m_strModelPath + "_Log").c_str()).Find(error), -1);
    }
}

TEST_F(ObjectOnFormTest, AnObjectWithoutRowIsUsable)
{
    EXPECT_TRUE(theApp.CheckObjectUsableOnForm(99999));
    EXPECT_TRUE(m_boxes.Texts().empty());
}

namespace {

class ProjectManagementTest : public OrvoTest
{
protected:
    // The six duty columns of a member's row.
    std::array<BOOL, 6> Duties(const char* member)
    {
        CProjectWorkingGroupSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = CString("Member_Name = '") + SqlQuote(member) + "'";
        set.Open();
        return {set.m_Project_Manager, set.m_Model_Designer, set.m_Developing_Worker,
                set.m_Quality_Examiner, set.m_Document_Officer, set.m_Technical_Leader};
    }

    ModelFixture m_model;

private:
    SavedValue<CString> m_member{theApp.m_strMemberName};
};

} // namespace

TEST_F(ProjectManagementTest, EachDutyReachesItsColumnOnOk)
{
    m_model.AddRow<CProjectWorkingGroupSet>([](CProjectWorkingGroupSet& s) {
        s.m_ID = 2;
        s.m_Member_Name = "O'Brien";
        s.m_Quality_Examiner = TRUE;
    });
    theApp.m_strMemberName = "O'Brien";
    const int boxes[] = {IDC_PM_MANAGER, IDC_PM_MODEL_DESIGNER, IDC_PM_DEVELOPING_WORKER,
                         IDC_PM_QUALITY_EXAMINER, IDC_PM_DOCUMENT_OFFICER, IDC_PM_TECHNICAL_LEADER};
    for (int duty = 0; duty < 6; ++duty) {
        DialogScript dialogs;
        int duties = -1;
        dialogs.Add<CProjectManagementDlg>([&](CProjectManagementDlg& dlg) {
            // The duty boxes are out of the user's reach; the page carries the member's duties.
            for (int nID : boxes)
                dlg.CheckDlgButton(nID, nID == boxes[duty] ? BST_CHECKED : BST_UNCHECKED);
            UserClick(IDOK);
            duties = dlg.m_nDuties;
        });
        EXPECT_TRUE(theApp.EditProjectManagement());
        EXPECT_EQ(duties, 1 << duty);
        std::array<BOOL, 6> expected = {};
        expected[duty] = TRUE;
        EXPECT_EQ(Duties("O'Brien"), expected) << "duty " << duty;
    }
    // The other members keep theirs.
    EXPECT_EQ(Duties("Administrator"), (std::array<BOOL, 6>{TRUE, TRUE, TRUE, TRUE, TRUE, TRUE}));
}

TEST_F(ProjectManagementTest, CancelAndAMemberWithoutRowChangeNothing)
{
    theApp.m_strMemberName = "Administrator";
    DialogScript dialogs;
    dialogs.Add<CProjectManagementDlg>([](CProjectManagementDlg& dlg) {
        dlg.CheckDlgButton(IDC_PM_MANAGER, BST_UNCHECKED);
        UserClick(IDCANCEL);
    });
    EXPECT_FALSE(theApp.EditProjectManagement());
    EXPECT_EQ(Duties("Administrator"), (std::array<BOOL, 6>{TRUE, TRUE, TRUE, TRUE, TRUE, TRUE}));

    theApp.m_strMemberName = "Nobody";
    dialogs.Add<CProjectManagementDlg>([](CProjectManagementDlg& dlg) {
        dlg.CheckDlgButton(IDC_PM_MANAGER, BST_CHECKED);
        UserKey(VK_RETURN);
    });
    EXPECT_TRUE(theApp.EditProjectManagement());
    EXPECT_EQ(m_model.CountRows("PROJECT_WORKING_GROUP"), 1);
}
