// The field name list as the directory tree and the new-element dialog use it: the count of
// leading names on OK, the one-mark rule applied by a mouse move over the background, the plain
// name list without an automatic key, and Esc leaving at once.

#include "dialogs/FieldNameListDlg.h"

#include "dialogs/DialogTestSupport_test.h"
#include "common/TextConversions.h"
#include "platform/ui/UserActions.h"
#include "resource.h"

#include <gtest/gtest.h>

namespace {

const CString kCloseQuestion = "Are you sure to close this window ?";

// A mouse move over the dialog's background, below the heading and left of the first name box.
void MoveOverBackground(CWnd& dlg)
{
    CPoint point(3, 3);
    dlg.ClientToScreen(&point);
    UserMouse(WM_MOUSEMOVE, point);
}

int NameBox(int i)
{
    return IDC_FIELD_NAME_FIRST + i;
}
int MarkBox(int i)
{
    return IDC_FIELD_NO_DUPLICATE_FIRST + i;
}

} // namespace

using FieldNameListDlgTest = DialogTest;

// OK counts the names up to the first empty box, each taken without what shows nothing at its ends
// (blanks, no-break and zero-width spaces): a box of nothing else is an empty one.
TEST_F(FieldNameListDlgTest, OkCountsTheLeadingNamesAndTrimsTheirEnds)
{
    const std::vector<CString> all20(20, "Name");
    struct Case
    {
        std::vector<CString> typed;
        int count;
        std::vector<CString> names; // the counted names as returned
    };
    const Case cases[] = {
        {{"", "Order", "Item"}, 0, {}},
        {{"   ", "Order"}, 0, {}},
        {{"  Order  ", "Item"}, 2, {"Order", "Item"}},
        {{"Order\xE2\x80\x8B", "\xC2\xA0Unit Price "}, 2, {"Order", "Unit Price"}},
        {{"\xE2\x80\x8B\xE3\x80\x80", "Order"}, 0, {}},
        {{"Order", "", "Item"}, 1, {"Order"}},
        {all20, 20, all20},
    };
    for (const Case& c : cases) {
        MessageBoxScript boxes;
        DialogScript dialogs;
        dialogs.Add<CFieldNameListDlg>([&](CFieldNameListDlg&) {
            for (size_t i = 0; i < c.typed.size(); ++i)
                UserType(NameBox((int)i), c.typed[i]);
            boxes.Answer(IDYES);
            UserClick(IDOK);
        });
        CFieldNameListDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{kCloseQuestion});
        ASSERT_EQ(dlg.m_nFieldCount, c.count) << c.typed[0];
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(dlg.m_strFieldNames[i], c.names[i]);
    }
}

TEST_F(FieldNameListDlgTest, OneMarkHidesTheAutomaticKeyAndTwoMarksClearEveryBox)
{
    DialogScript dialogs;
    dialogs.Add<CFieldNameListDlg>([&](CFieldNameListDlg& dlg) {
        CString caption;
        dlg.GetWindowText(caption);
        EXPECT_EQ(caption, "Database Table 'Order' Field Name List");
        EXPECT_FALSE(Shown(dlg, IDCANCEL));
        EXPECT_EQ(ControlText(dlg, IDC_FIELD_AUTO_KEY), "Order_ID");
        EXPECT_TRUE(Shown(dlg, IDC_FIELD_AUTO_KEY));
        EXPECT_TRUE(Shown(dlg, IDC_FIELD_AUTO_KEY_NOTE));
        EXPECT_TRUE(Shown(dlg, IDC_FIELD_NO_DUPLICATE_HEADING));
        EXPECT_EQ(ControlText(dlg, IDC_FIELD_NAME_HEADING), "Field Name List         ( Database )：");
        for (int i = 0; i < 3; ++i)
            UserType(NameBox(i), CString("Field") + IntToText(i));

        // One mark among the counted names: the marked field is the key.
        UserClick(MarkBox(1));
        MoveOverBackground(dlg);
        EXPECT_FALSE(Shown(dlg, IDC_FIELD_AUTO_KEY));
        EXPECT_FALSE(Shown(dlg, IDC_FIELD_AUTO_KEY_NOTE));
        UserClick(MarkBox(1));
        MoveOverBackground(dlg);
        EXPECT_TRUE(Shown(dlg, IDC_FIELD_AUTO_KEY));

        // A mark after the first empty name does not count, not even with one counted mark...
        UserClick(MarkBox(5));
        MoveOverBackground(dlg);
        EXPECT_TRUE(Shown(dlg, IDC_FIELD_AUTO_KEY));
        UserClick(MarkBox(0));
        MoveOverBackground(dlg);
        EXPECT_FALSE(Shown(dlg, IDC_FIELD_AUTO_KEY));
        EXPECT_EQ(dlg.IsDlgButtonChecked(MarkBox(5)), 1u);
        // ...but a second counted mark clears every box, that one too.
        UserClick(MarkBox(2));
        MoveOverBackground(dlg);
        for (int i = 0; i < CFieldNameListDlg::kMaxFields; ++i)
            EXPECT_EQ(dlg.IsDlgButtonChecked(MarkBox(i)), 0u) << i;
        EXPECT_TRUE(Shown(dlg, IDC_FIELD_AUTO_KEY));
        EXPECT_EQ(ControlText(dlg, IDC_FIELD_AUTO_KEY), "Order_ID");

        UserClick(MarkBox(2));
        UserKey(VK_RETURN); // the default button: OK, which asks
    });
    MessageBoxScript boxes;
    boxes.Answer(IDYES);
    CFieldNameListDlg dlg;
    dlg.m_strTitle = "Database Table 'Order' Field Name List";
    dlg.m_strAutoKeyName = "Order_ID";
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nFieldCount, 3);
    EXPECT_EQ((std::vector<int>(dlg.m_bNoDuplicate, dlg.m_bNoDuplicate + 4)), (std::vector<int>{0, 0, 1, 0}));
}

TEST_F(FieldNameListDlgTest, WithoutAnAutomaticKeyItIsAPlainNameList)
{
    struct Case
    {
        int native;
        UINT templateId;
        const char* heading;
        const char* question;
    };
    const Case cases[] = {
        {0, 171, "New Name List:", "Are you sure to close this window ?"},
        {1, 10171, "列出名字：", "你一定要关闭这个窗口呢 ？"},
    };
    for (const Case& c : cases) {
        NativeLanguageMode = c.native;
        MessageBoxScript boxes;
        DialogScript dialogs;
        dialogs.Add<CFieldNameListDlg>([&](CFieldNameListDlg& dlg) {
            EXPECT_EQ(dlg.GetTemplateID(), c.templateId);
            CString caption;
            dlg.GetWindowText(caption);
            EXPECT_EQ(caption, "");
            EXPECT_EQ(ControlText(dlg, IDC_FIELD_NAME_HEADING), c.heading);
            EXPECT_TRUE(Shown(dlg, IDC_FIELD_NAME_HEADING));
            UserType(NameBox(0), "订单");
            UserClick(MarkBox(0));
            MoveOverBackground(dlg);
            for (int id : {IDC_FIELD_NO_DUPLICATE_HEADING, IDC_FIELD_AUTO_KEY, IDC_FIELD_AUTO_KEY_NOTE})
                EXPECT_FALSE(Shown(dlg, id)) << id;
            boxes.Answer(IDYES);
            UserClick(IDOK);
        });
        DialogIdTable[59] = c.templateId;
        CFieldNameListDlg dlg;
        EXPECT_EQ(DialogIdTable[59], 171);
        dlg.m_strAutoKeyName = "";
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{c.question});
        EXPECT_EQ(dlg.m_nFieldCount, 1);
        EXPECT_EQ(dlg.m_strFieldNames[0], "订单");
    }
}

TEST_F(FieldNameListDlgTest, NoKeepsTheNamesAndEscLeavesAtOnce)
{
    MessageBoxScript boxes;
    DialogScript dialogs;
    dialogs.Add<CFieldNameListDlg>([&](CFieldNameListDlg& dlg) {
        EXPECT_EQ(ControlText(dlg, NameBox(1)), " Item");
        UserType(NameBox(2), "Price");
        boxes.Answer(IDNO);
        UserClick(IDOK);
        ASSERT_TRUE(dlg.ContinueModal());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(ControlText(dlg, NameBox(i)), i == 0 ? "Order" : i == 1 ? " Item" : "Price");
        // Esc asks nothing and judges nothing: the caller writes nothing after it.
        UserType(NameBox(3), "Amount");
        UserKey(VK_ESCAPE);
    });
    CFieldNameListDlg dlg;
    dlg.m_strFieldNames[0] = "Order";
    dlg.m_strFieldNames[1] = " Item";
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{kCloseQuestion});
}
