// Deleting an item of a designed form as a user does it (the Delete key, the context menu): the
// guards in their order, the removal with the references the form and its callers keep to the
// item, and the item's own object.

#include "designer/DesignerViewTestSupport_test.h"

#include "common/Globals.h"
#include "diagram/GraphicsContainer.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WinThread.h"

namespace {

class ItemRemovalTest : public DesignerViewTest
{
protected:
    void SetUp() override
    {
        DesignerViewTest::SetUp();
        // Nothing else of the form names the items deleted here.
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET Equal_To_Data = -1, Group_ID = '' WHERE FormingMatter_ID = 100");
    }
    CFormingMatterView* Open(long form = DesignerFixture::kOrderEntry, int kind = 0)
    {
        CFormingMatterView* pView = OpenDesigner(form, kind);
        if (pView)
            RealFormViewMode = 0;
        return pView;
    }
    // Selects the item at the point and presses Delete.
    void SelectAndDelete(CFormingMatterView* pView, int x, int y)
    {
        Click(pView, x, y);
        AfxPumpPendingMessages();
        ::SetFocus(pView->m_hWnd);
        UserKey(VK_DELETE);
    }
    BOOL HasItem(CFormingMatterView* pView, long id) { return Item(pView, id) != nullptr; }
    SavedValue<int> phase{theApp.m_nWorkingPhase};
};

TEST_F(ItemRemovalTest, TheGuardsRefuseInTheirOrder)
{
    AddObjectRow(130, "OK130", "Button OK");
    AddObjectRow(700, "Other_Form", "Form");
    struct Case
    {
        const char* name;
        std::function<void(CFormingMatterView*)> prepare;
        int x, y;
        long item;
        std::vector<int> answers;
        CString last; // the refusal ("" for none at all)
    };
    const CString ask = "Do you want to delete 'Default_Amount :106'?";
    const Case cases[] = {
        {"no item at the point", [](CFormingMatterView* p) { p->m_nDragLastX = 600, p->m_nDragLastY = -560; }, 100,
         -370, 106, {}, ""},
        {"the pointer on another item", [](CFormingMatterView* p) { p->m_nDragLastX = 100, p->m_nDragLastY = -130; },
         100, -370, 106, {IDOK}, "Select the item to delete first."},
        {"_IP_Time outside its phase",
         [&](CFormingMatterView* p) { Item(p, 106)->Name = "_IP_Time"; }, 100, -370, 106, {IDOK},
         "Warning! It can be done only in 'Technique Spesify' phase, and mostly by the technical leader. "},
        {"the answer No", nullptr, 100, -370, 106, {IDNO}, ask},
        {"the only Save beside a Delete", nullptr, 740, -45, 120, {IDYES, IDOK},
         "Wrong! this 'button Save' is only stored can not be removed,\notherwise the 'Button Delete' to delete a row "
         "on the window does not work completely."},
        {"a return value of the form",
         [](CFormingMatterView*) {
             AddFormItemRow(700, 106, "EditBox");
             ExecuteModelSql("UPDATE FORM_SUBMATTER SET Run_A_Dialog_Form = 100, Form_Special = ':5' WHERE "
                             "FormingMatter_ID = 700");
         },
         100, -370, 106, {IDYES, IDOK},
         "Caution! this object ( id=106)has been used in a list box at 'form return value sequence'\non the current "
         "form-object's (id = 100) definition form.\nYou need delete this object in that list box first\nby "
         "double-clicking a vacant place of the current form-object (diagram)\nto open its definition form, and to "
         "see that list box on the form."},
        {"an item that presets another",
         [](CFormingMatterView*) {
             ExecuteModelSql("UPDATE FORM_SUBMATTER SET Equal_To_Data = 106 WHERE SubMatter_ID = 53");
         },
         100, -370, 106, {IDYES, IDOK},
         "Caution! It is used for the 'Equal To Data ID' in the definition of item (id = 53) ."},
        {"a process of the button",
         [](CFormingMatterView*) {
             ExecuteModelSql("INSERT INTO PROCESS (Process_ID, Name) VALUES (77, '106::Default_Amount;')");
         },
         100, -370, 106, {IDYES, IDOK},
         "This button 'Default_Amount' has been used by process (id=77)\nPlease delete the process in the process "
         "directory tree first."},
    };
    for (const Case& c : cases) {
        CFormingMatterView* pView = Open();
        ASSERT_NE(pView, nullptr);
        MessageBoxScript script;
        for (int answer : c.answers)
            script.Answer(answer);
        Click(pView, c.x, c.y);
        if (c.prepare)
            c.prepare(pView);
        AfxPumpPendingMessages();
        ::SetFocus(pView->m_hWnd);
        UserKey(VK_DELETE);
        EXPECT_EQ(script.LastText(), c.last) << c.name;
        EXPECT_TRUE(HasItem(pView, c.item)) << c.name;
        EXPECT_NE(Row(100, c.item, "SubMatter_ID"), "none") << c.name;
        frame->CloseAllChildren();
        ExecuteModelSql("DELETE FROM FORM_SUBMATTER WHERE FormingMatter_ID = 700");
        ExecuteModelSql("DELETE FROM PROCESS WHERE Process_ID = 77");
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET Equal_To_Data = -1 WHERE SubMatter_ID = 53");
    }

    // With a Button OK beside it the Save may go.
    AddMemberRow(100, 130);
    model.AddItem(100, 130, "Button OK", 600, -500, 680, -530);
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    MessageBoxScript script;
    script.Answer(IDYES).Answer(IDYES);
    SelectAndDelete(pView, 740, -45);
    EXPECT_FALSE(HasItem(pView, 120));
    EXPECT_EQ(Row(100, 120, "SubMatter_ID"), "none");
}

TEST_F(ItemRemovalTest, AWebFormKeepsTheItemsOfItsCapturedPage)
{
    AddObjectRow(500, "Web_Entry", "Web Form");
    AddObjectRow(510, "Field_510", "Text");
    AddMemberRow(500, 510);
    model.AddItem(500, 510, "EditBox", 20, -20, 220, -56);
    AddSubmitFormRow(400, 500, 510, "field");
    CFormingMatterView* pView = Open(500, 2);
    ASSERT_NE(pView, nullptr);
    MessageBoxScript script;
    script.Answer(IDYES).Answer(IDOK);
    SelectAndDelete(pView, 100, -40);
    EXPECT_EQ(script.LastText(), "Caution! a web page is a whole loaded data struction.\nYou may delete the entire web "
                                 "page,\nbut you can not delete its a part of data.\n");
    EXPECT_TRUE(HasItem(pView, 510));
}

TEST_F(ItemRemovalTest, ATableFieldKeepsItsObjectAndAFormItemTakesItsOwnAlong)
{
    model.OpenDirectories();
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    {
        MessageBoxScript script;
        script.Answer(IDYES).Answer(IDYES);
        SelectAndDelete(pView, 100, -80); // Customer, a field of Orders
    }
    EXPECT_FALSE(HasItem(pView, 52));
    EXPECT_EQ(Row(100, 52, "SubMatter_ID"), "none");
    EXPECT_EQ(Rows("SELECT Name FROM Matter WHERE Matter_ID = 52"), (std::vector<std::string>{"Customer"}));
    {
        // Through the context menu's Delete this time.
        MessageBoxScript script;
        script.Answer(IDYES).Answer(IDYES);
        AfxSetPopupMenuPresenter([](HMENU, int, int) { return 3006u; });
        Click(pView, 100, -370, WM_RBUTTONDOWN);
        AfxPumpPendingMessages();
        AfxSetPopupMenuPresenter(nullptr);
    }
    EXPECT_FALSE(HasItem(pView, 106));
    EXPECT_TRUE(Rows("SELECT Name FROM Matter WHERE Matter_ID = 106").empty());
    EXPECT_TRUE(Rows("SELECT * FROM Matter_SubMatter WHERE SubMatter_ID = 106").empty());
    EXPECT_EQ(theApp.GetDirectoryContainer(1)->FindNode("106"), nullptr);
}

TEST_F(ItemRemovalTest, TheRemovalCleansEveryReferenceToTheItem)
{
    AddObjectRow(700, "Caller", "Form");
    AddObjectRow(710, "Open710", "Button Add");
    AddFormItemRow(700, 710, "Button Add");
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Run_A_Dialog_Form = 100, Form_Special = ':106;:51;:106', "
                    "Same_Database_Data = ':51;:106' WHERE SubMatter_ID = 710");
    AddReturnVariablesRow(100, ":51;:106");
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Equal_To_Data = 106 WHERE SubMatter_ID = 53");
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Item(pView, 52)->Form_Special = "a:106;b:77;c:106";
    Item(pView, 52)->Same_Database_Data = "b:77;a:106";
    Item(pView, 51)->Filter_Rule = "x:1060";
    Item(pView, 101)->Filter_Rule = "x:106 > 0";
    Item(pView, 102)->Condition_Of_Hiding = "Default_Amount:106";
    Click(pView, 100, -370);
    CFormingMatterDoc* pDoc = pView->GetDocument();
    MessageBoxScript script;
    for (int i = 0; i < 9; ++i)
        script.Answer(i == 0 ? IDYES : IDOK);
    pDoc->RemoveSelectedItem();
    EXPECT_EQ(script.Texts(),
              (std::vector<CString>{
                  "Do you really want to delete 'Default_Amount :106'?",
                  "Note! the 'Final_Value' of item (id = 52) has been updated also. Please check entire form again.",
                  "Note! the 'Final_Value' of item (id = 52) has been updated also. Please check entire form again.",
                  "Note! the 'Same_Database_Data' of item (id = 52) has been updated also. Please check entire form "
                  "again.",
                  "Note! the 'ResetData' or 'Equal_To_Data' of item (id = 53) has been deleted also. Please check "
                  "entire form again.",
                  "Note! the 'Filter_Rule' of item (id = 101) has been deleted also. Please check entire form again.",
                  "Note! the 'Condition_Of_Hiding' of item (id = 102) has been deleted also. Please check entire form "
                  "again.",
                  "Note! form (id = 700) has been updated. Please check the new form again.",
                  "Note! the 'Same_Database_Data' of item (id = 106) has been deleted also. Please check entire form "
                  "again."}));
    EXPECT_FALSE(HasItem(pView, 106));
    EXPECT_EQ(Row(100, 106, "SubMatter_ID"), "none");
    EXPECT_EQ(Item(pView, 52)->Form_Special, ";b:77");
    EXPECT_EQ(Item(pView, 52)->Same_Database_Data, "b:77");
    EXPECT_EQ(Item(pView, 51)->Filter_Rule, "x:1060");
    EXPECT_EQ(Item(pView, 101)->Filter_Rule, "");
    EXPECT_EQ(Item(pView, 102)->Condition_Of_Hiding, "FALSE");
    EXPECT_EQ(Item(pView, 53)->Equal_To_Data, -1);
    EXPECT_EQ(Item(pView, 53)->ResetData, "");
    EXPECT_EQ(Rows("SELECT Dialog_Return_Variables FROM Form_And_Transfer WHERE FormingMatter_ID = 100"),
              (std::vector<std::string>{":51"}));
    // The caller's label at or after the removed position goes; the one before it stays.
    EXPECT_EQ(Row(700, 710, "Form_Special, Same_Database_Data"), ":106;:51|:51;");

    // A label goes without a question; No leaves the item, with only the modified mark set.
    script.Answer(IDNO);
    Click(pView, 100, -80);
    pDoc->m_bModified = FALSE;
    pDoc->RemoveSelectedItem();
    EXPECT_TRUE(HasItem(pView, 52));
    EXPECT_TRUE(pDoc->m_bModified);
    Click(pView, 300, -330);
    ASSERT_EQ(Item(pView, DesignerFixture::kTitle), pDoc->m_listItems.GetHead());
    const size_t shown = script.Boxes().size();
    pDoc->RemoveSelectedItem();
    EXPECT_EQ(script.Boxes().size(), shown);
    EXPECT_FALSE(HasItem(pView, DesignerFixture::kTitle));
}

} // namespace
