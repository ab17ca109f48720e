// The Button Transfer Definition dialog in automatic mode, as the customer order's final pass runs
// it: the target page's data names matched to the source's data without a window; and the source
// that is no form, whose members are offered and matched.

#include "dialogs/ButtonTransferDlg.h"

#include "dialogs/DialogTestSupport_test.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The page customer.htm (900) shows the form 910 with Customer_Name, Quantity and the parts that
// carry no data: a "_" name, a password, a submit and a button. The source form 950 has the data
// items Customer_Name (801) and Quantity (802) beside a button; the object 970 has them as
// members.
class ButtonTransferDlgTest : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        model = std::make_unique<ModelFixture>();
        ExecuteModelSql("INSERT INTO Matter (Matter_ID, Name, Data_Type, FormShow_Name) VALUES "
                        "(900, 'Customer Page', 'Web Page', 'customer.htm'), (910, 'Customer Form', 'Web Form', ''), "
                        "(921, 'Customer_Name', 'Text', ''), (922, '_Session', 'Text', ''), "
                        "(923, 'Password', 'Text', ''), (924, 'Send', 'Submit', ''), (925, 'Quantity', 'Number', ''), "
                        "(926, 'Go', 'Button Transfer', ''), "
                        "(801, 'Customer_Name', 'Text', ''), (802, 'Quantity', 'Number', ''), "
                        "(950, 'Order Form', 'Web Form', ''), (960, 'Next', 'Button Transfer', ''), "
                        "(970, 'Order', 'Folder', '')");
        ExecuteModelSql("INSERT INTO Matter_SubMatter (Matter_ID, SubMatter_ID) VALUES (900, 910), (910, 921), "
                        "(910, 922), (910, 923), (910, 924), (910, 925), (910, 926), (970, 801), (970, 802)");
        ExecuteModelSql("INSERT INTO FORM_SUBMATTER (FormingMatter_ID, SubMatter_ID, Item_Type) VALUES "
                        "(950, 960, 'Button Transfer'), (950, 801, 'EditBox'), (950, 802, 'EditBox')");
    }
    void TearDown() override
    {
        model.reset();
        DialogTest::TearDown();
    }

    std::unique_ptr<ModelFixture> model;
};

} // namespace

TEST_F(ButtonTransferDlgTest, AutomaticModeMatchesThePagesDataNamesWithoutAWindow)
{
    struct Case
    {
        const char* page;
        long source;
        const char* targets; // preset
        const char* finalTargets;
        const char* sent;
    } cases[] = {
        {"customer.htm", 950, "", "Customer_Name;Quantity", "Customer_Name:801;Quantity:802"},
        // A preset target list is kept; a target nothing resembles gets an empty segment.
        {"customer.htm", 950, "Zip;Quantity(1)", "Zip;Quantity(1)", ";Quantity:802"},
        // A source that is no form is matched on its members.
        {"customer.htm", 970, "", "Customer_Name;Quantity", "Customer_Name:801;Quantity:802"},
        // A page the model does not know has no data names: nothing to send.
        {"other.htm", 950, "", "", ""},
    };
    for (const Case& c : cases) {
        // No script: a dialog that showed itself would fail the test.
        CButtonTransferDlg dlg;
        dlg.m_strTargetAddress = c.page;
        dlg.m_nFormId = c.source;
        dlg.m_nButtonId = 960;
        dlg.m_strButtonKind = "Button Transfer";
        dlg.m_strTargetDataList = c.targets;
        dlg.m_bAutomaticMode = 1;
        EXPECT_EQ(dlg.DoModal(), IDOK) << c.page;
        EXPECT_EQ(dlg.m_hWnd, nullptr);
        EXPECT_EQ(dlg.m_strTargetAddress, c.page);
        EXPECT_EQ(dlg.m_strTargetDataList, c.finalTargets) << c.targets;
        EXPECT_EQ(dlg.m_strTransferList, c.sent) << c.targets;
    }
}

TEST_F(ButtonTransferDlgTest, ASourceThatIsNoFormOffersItsMembers)
{
    std::vector<CString> send;
    DialogScript dialogs;
    dialogs.Add<CButtonTransferDlg>([&](CButtonTransferDlg& dlg) {
        send = Lines(dlg, IDC_TRANSFER_SEND);
        // Set without a line chosen changes nothing.
        UserSelect(IDC_TRANSFER_SEND, 1);
        UserClick(IDC_TRANSFER_SET);
        UserClick(IDOK);
    });
    CButtonTransferDlg dlg;
    dlg.m_nFormId = 970;
    dlg.m_strTargetDataList = "Customer_Name;Quantity";
    dlg.m_strTransferList = ";Quantity:802";
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(send, (std::vector<CString>{"Customer_Name:801", "Quantity:802"}));
    EXPECT_EQ(dlg.m_strTransferList, ";Quantity:802");
}
