#include "app/MainFrameTestSupport_test.h"
#include "browser/IEHtmlFrame.h"
#include "designer/FormingMatterView.h"
#include "model/MatterObject.h"
#include "formrules/FormStore.h"
#include "testing/MessageBoxScript.h"
#include "platform/ui/Cursor.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class FormObjectOpenTest : public MainFrameTest
{
protected:
    // The designer document of the active child window, when one is active.
    CFormingMatterDoc* ActiveDesignerDocument()
    {
        CMDIChildWnd* pChild = frame->MDIGetActive();
        return pChild ? dynamic_cast<CFormingMatterDoc*>(pChild->GetActiveDocument()) : nullptr;
    }
    void TearDown() override
    {
        if (IsWindow(hFrame))
            frame->CloseAllChildren();
        // A web page opens in a browser window of its own, outside the main frame.
        CIEHtmlFrame::CloseAll();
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
    // Each form opens a designer window of its own holding the object (with the designer's hint);
    // the others open none.
    MessageBoxScript boxes;
    boxes.Answer(IDOK).Answer(IDOK).Answer(IDOK);
    std::vector<long> ids;
    for (long id : {10L, 11L, 12L, 13L, 14L, -1L, 99L}) {
        CFormingMatterDoc* pBefore = ActiveDesignerDocument();
        theFormStore.OpenFormObject(id, -1);
        CFormingMatterDoc* pDoc = ActiveDesignerDocument();
        if (pDoc && pDoc != pBefore) {
            ASSERT_NE(pDoc->m_pFormObject, nullptr);
            ids.push_back(pDoc->m_pFormObject->m_nMatterID);
        }
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<long>{10, 11, 12}));
    // Closing them, each new form's Load button without a filter rule is reminded of.
    boxes.Answer(IDOK).Answer(IDOK).Answer(IDOK);
    frame->CloseAllChildren();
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
    EXPECT_EQ(ActiveDesignerDocument(), nullptr);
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
