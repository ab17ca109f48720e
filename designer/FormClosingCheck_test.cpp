// The form check when the designer window closes: the repairs it makes in the model and the
// messages it shows, which never keep the window open.

#include "designer/DesignerViewTestSupport_test.h"

#include "common/Globals.h"

namespace {

class ClosingCheckTest : public DesignerViewTest
{
protected:
    // Opens "Order Entry" and closes its window with the answers queued; the messages shown.
    std::vector<CString> OpenAndClose(int answers)
    {
        CFormingMatterView* pView = OpenDesigner(DesignerFixture::kOrderEntry);
        EXPECT_NE(pView, nullptr);
        MessageBoxScript script;
        for (int i = 0; i < answers; ++i)
            script.Answer(IDOK);
        frame->CloseAllChildren();
        EXPECT_EQ(frame->MDIGetActive(), nullptr);
        return script.Texts();
    }
    SavedValue<int> phase{theApp.m_nWorkingPhase};
};

const char* const kLoadReminder =
    "Remind ! This form haa 'Button Load', but there is no a filter rule.在读取记录时没有一条筛选规则，只能全取出。";

TEST_F(ClosingCheckTest, ClosingRepairsTheFormAndRemindsOfTheLoadButton)
{
    model.OpenDirectories();
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Filter_Rule = '' WHERE SubMatter_ID = 101");
    // A group box of the form object that is no longer on the form, and one that is.
    AddObjectRow(130, "Box130", "GroupBox");
    AddMemberRow(100, 130);
    // Two group boxes: the check box's centre lies inside the first, the radio button's on the
    // left edge of the second.
    for (long id : {131L, 132L}) {
        AddObjectRow(id, id == 131 ? "Box131" : "Box132", "GroupBox");
        AddMemberRow(100, id);
    }
    model.AddItem(100, 131, "GroupBox", 0, -240, 200, -260);
    model.AddItem(100, 132, "GroupBox", 90, -280, 200, -320);
    EXPECT_EQ(OpenAndClose(1), (std::vector<CString>{kLoadReminder}));
    {
        // The Chinese interface reminds in Chinese only.
        SavedValue<int> native(NativeLanguageMode);
        NativeLanguageMode = 1;
        EXPECT_EQ(OpenAndClose(1),
                  (std::vector<CString>{"提醒! 此窗体有'读取'按钮, 但没有筛选规则. 在读取记录时没有一条筛选规则，只能全取出。"}));
    }
    EXPECT_TRUE(Rows("SELECT * FROM Matter WHERE Matter_ID = 130").empty());
    EXPECT_TRUE(Rows("SELECT * FROM Matter_SubMatter WHERE SubMatter_ID = 130").empty());
    EXPECT_EQ(Rows("SELECT Name FROM Matter WHERE Matter_ID = 105"), (std::vector<std::string>{"Details"}));
    EXPECT_NE(Row(100, 103, "Form_Picture").find(":131"), std::string::npos);
    EXPECT_EQ(Row(100, 104, "Form_Picture"), "");
    // Every row names a group: the buttons keep theirs, the others get their own id.
    EXPECT_EQ(Row(100, 51, "Group_ID"), "51");
    EXPECT_EQ(Row(100, 121, "Group_ID"), "120");
    // The delete button links to the form's one table.
    EXPECT_EQ(Row(100, 123, "Run_A_Dialog_Form"), "50");

    // A filter rule on any row suppresses the reminder; items of two tables unlink the button.
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Filter_Rule = ':51' WHERE SubMatter_ID = 101");
    AddObjectRow(70, "Returns", "Database Table");
    AddMemberRow(70, 106);
    EXPECT_EQ(OpenAndClose(0), (std::vector<CString>{}));
    EXPECT_EQ(Row(100, 123, "Run_A_Dialog_Form"), "-1");
}

TEST_F(ClosingCheckTest, ALoginFormNamesItsUserFieldAndMissesItsKey)
{
    AddObjectRow(133, "Login133", "Button Login");
    AddMemberRow(100, 133);
    model.AddItem(100, 133, "Button Login", 600, -500, 680, -530);
    ExecuteModelSql("UPDATE Matter SET FormShow_Name = '姓名' WHERE Matter_ID = 51");
    ExecuteModelSql("UPDATE Matter SET Data_Type = 'Database Key', FormShow_Name = 'Her Name' WHERE Matter_ID = 52");
    EXPECT_EQ(OpenAndClose(1),
              (std::vector<CString>{"Error: Your login table does not have a key data field is set up a 'field value' "
                                    ".\nSo, button 'Login' on the registration table can not find the registrant's "
                                    "information! "}));
    // The first fitting field only.
    EXPECT_EQ(Rows("SELECT Name FROM Matter WHERE Matter_ID IN (51, 52) ORDER BY Matter_ID"),
              (std::vector<std::string>{"User Name", "Customer"}));
}

TEST_F(ClosingCheckTest, InitialValueNotesOnlyInTheTechnicalSpecificationPhase)
{
    EXPECT_EQ(OpenAndClose(0), (std::vector<CString>{}));
    theApp.m_nWorkingPhase = 32;
    EXPECT_EQ(OpenAndClose(1), (std::vector<CString>{"Note! you have difined a 'Initial Value' so that the object "
                                                     "Amount(ID = 53 ) \nAlways take the value of Default Amount(ID = "
                                                     "106 ) \n"}));
}

TEST_F(ClosingCheckTest, WithTheModelClosedNothingIsChecked)
{
    CFormingMatterView* pView = OpenDesigner(DesignerFixture::kOrderEntry);
    ASSERT_NE(pView, nullptr);
    theModelDatabase.m_pDatabase->Close();
    MessageBoxScript script;
    frame->CloseAllChildren();
    EXPECT_TRUE(script.Texts().empty());
    theModelDatabase.OpenIfClosed();
    EXPECT_EQ(Row(100, 51, "Group_ID"), "");
}

} // namespace
