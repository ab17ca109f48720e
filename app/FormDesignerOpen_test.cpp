#include "app/FormDesignerOpen.h"

#include "app/MainFrameTestSupport_test.h"
#include "formrules/FormStore.h"
#include "testing/MessageBoxScript.h"
#include "platform/ui/Cursor.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

namespace {

class FormObjectOpenTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        FormDesignerOpenCalls.clear();
    }
    void TearDown() override
    {
        FormDesignerOpenCalls.clear();
        MainFrameTest::TearDown();
    }
    ModelFixture model;
    SavedValue<CString> folder{theApp.m_strProjectFolder};
};

TEST_F(FormObjectOpenTest, FormsOpenInTheDesignerByTheirKindAndOtherObjectsOpenNothing)
{
    AddObjectRow(10, "Order", "Form View");
    AddObjectRow(11, "Pick", "Dialog Form");
    AddObjectRow(12, "Entry", "Web Form");
    AddObjectRow(13, "Amount", "Integer");
    AddObjectRow(14, "Lower", "form");
    for (long id : {10L, 11L, 12L, 13L, 14L, -1L, 99L})
        theFormStore.OpenFormObject(id, -1);
    ASSERT_EQ(FormDesignerOpenCalls.size(), 3u);
    const struct
    {
        long id;
        int kind;
        const char* type;
    } expected[] = {{10, 0, "Form View"}, {11, 1, "Dialog Form"}, {12, 2, "Web Form"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(FormDesignerOpenCalls[i].objectId, expected[i].id);
        EXPECT_EQ(FormDesignerOpenCalls[i].kind, expected[i].kind);
        EXPECT_EQ(FormDesignerOpenCalls[i].dataType, expected[i].type);
        EXPECT_EQ(FormDesignerOpenCalls[i].title, "");
        EXPECT_EQ(FormDesignerOpenCalls[i].page, 0);
    }
}

TEST_F(FormObjectOpenTest, AWebPageFirstBringsItsSubmitNamesInLineAndOpensNoDesigner)
{
    AddObjectRow(5, "Order page", "Web Page");
    ExecuteModelSql("UPDATE Matter SET FormShow_Name = 'http://Shop.example/Order' WHERE Matter_ID = 5");
    AddObjectRow(12, "Amount", "Number");
    ExecuteModelSql("INSERT INTO SUBMIT_FORM (Web_Page_Matter_ID, Submit_Form_Matter_ID, Submit_Sub_Matter_ID, Name) "
                    "VALUES (5, 100, 12, 'amt')");
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    theFormStore.OpenFormObject(5, -1);
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(FormDesignerOpenCalls.empty());
    EXPECT_EQ(AfxGetWaitCursorCount(), 0);
}

TEST(WebPageLocation, TheShowNameGivesTheAddressOrTheProjectsPageFile)
{
    SavedValue<CString> folder{theApp.m_strProjectFolder};
    theApp.m_strProjectFolder = "/p/Shop";
    const struct
    {
        const char* showName;
        const char* location;
    } cases[] = {
        {"HTTP://Shop.Example/Order.ASP", "http://shop.example/order.asp"},
        {"pages\\Sub\\Order.HTML", "/p/Shop\\WWW\\order.html"},
        {"pages/Order.htm", "/p/Shop\\WWW\\order.htm"},
        {"Order.html", "/p/Shop\\WWW\\order.html"},
        {"Order.asp", ""},
        {"localhost", "localhost"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFormStore::WebPageLocation(c.showName), c.location) << c.showName;
}

} // namespace
