// The item definition dialog as a user meets it: each member shows in its control and comes back
// on OK, Cancel leaves the members alone, a negative width keeps the dialog open with the data
// exchange's message, and a double click on a choice puts it into the field beside it.

#include "dialogs/DialogTestSupport_test.h"
#include "dialogs/FormItemDefinitionDlg.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/VirtualKeys.h"
#include "resource.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"

#include <gtest/gtest.h>

namespace {

using Dlg = CFormItemDefinitionDlg;

class FormItemDefinitionDlgTest : public DialogTest
{
protected:
    void Fill(Dlg& dlg)
    {
        dlg.m_strItemName = "Amount";
        dlg.m_strNativeName = "Order amount";
        dlg.m_nItemId = 53;
        dlg.m_strItemType = "EditBox";
        dlg.m_strDataType = "Money";
        dlg.m_nBoxWidth = 20;
        dlg.m_nBoxHeight = 1;
        dlg.m_bAllowChangeValue = TRUE;
        dlg.m_bAllowEmptyValue = FALSE;
        dlg.m_bFromFile = FALSE;
        dlg.m_strFileName = "pic.bmp";
        dlg.m_strTargetAddress = "next.html";
        dlg.m_strRunAfterClose = "IF TRUE THEN";
        dlg.m_strHidingCondition = "FALSE";
        dlg.m_strUnableCondition = "Paid:103";
        dlg.m_bLimitedData = TRUE;
        dlg.m_strEqualToObject = "Default Amount:106";
        dlg.m_bResetValue = FALSE;
        dlg.m_strResetData = "";
        dlg.m_bManualFilter = TRUE;
        dlg.m_strFilterRule = "Order_No:51 > 0";
        dlg.m_strDialogForm = "Order Pick:200";
        dlg.m_nAlignText = 1;
    }
    static CModelItem* Entry(CObList* pList, long id, LPCTSTR name, LPCTSTR shown)
    {
        auto* pEntry = new CModelItem;
        pEntry->m_nID = id;
        pEntry->m_strName = name;
        pEntry->m_strSecondText = shown;
        pList->AddTail(pEntry);
        return pEntry;
    }
    SavedValue<int> language{NativeLanguageMode};
};

TEST_F(FormItemDefinitionDlgTest, EachMemberShowsInItsControlAndComesBackOnOk)
{
    struct Field
    {
        int id;
        const char* shown;
        const char* typed;
    };
    const Field fields[] = {
        {Dlg::IDC_ITEM_NAME, "Amount", "Total"},
        {Dlg::IDC_NATIVE_NAME, "Order amount", "Order total"},
        {Dlg::IDC_ITEM_ID, "53", nullptr},
        {Dlg::IDC_ITEM_TYPE, "EditBox", "ComboBox"},
        {Dlg::IDC_DATA_TYPE, "Money", nullptr},
        {Dlg::IDC_BOX_WIDTH, "20", "30"},
        {Dlg::IDC_BOX_HEIGHT, "1", "2"},
        {Dlg::IDC_FILE_NAME, "pic.bmp", "logo.bmp"},
        {Dlg::IDC_TARGET_ADDRESS, "next.html", "last.html"},
        {Dlg::IDC_RUN_AFTER_CLOSE, "IF TRUE THEN", "IF FALSE THEN"},
        {Dlg::IDC_HIDING_CONDITION, "FALSE", "TRUE"},
        {Dlg::IDC_UNABLE_CONDITION, "Paid:103", "FALSE"},
        {Dlg::IDC_EQUAL_TO_OBJECT, "Default Amount:106", "Amount:53"},
        {Dlg::IDC_RESET_DATA, "", "0"},
        {Dlg::IDC_FILTER_RULE, "Order_No:51 > 0", ""},
        {Dlg::IDC_DIALOG_FORM, "Order Pick:200", "Order Entry:100"},
    };
    const struct
    {
        int id;
        int shown;
    } checks[] = {{Dlg::IDC_ALLOW_CHANGE, 1}, {Dlg::IDC_ALLOW_EMPTY, 0}, {Dlg::IDC_FROM_FILE, 0},
                  {Dlg::IDC_LIMITED_DATA, 1},  {Dlg::IDC_RESET_VALUE, 0}, {Dlg::IDC_MANUAL_FILTER, 1}};
    for (bool ok : {true, false}) {
        DialogScript dialogs;
        dialogs.Add<Dlg>([&](Dlg& dlg) {
            for (const Field& f : fields) {
                EXPECT_EQ(ControlText(dlg, f.id), CString(f.shown)) << f.id;
                if (f.typed)
                    UserType(f.id, f.typed);
            }
            for (const auto& c : checks) {
                EXPECT_EQ(dlg.IsDlgButtonChecked(c.id), (UINT)c.shown) << c.id;
                UserClick(c.id);
            }
            UserClick(Dlg::IDC_ALIGN_RIGHT);
            UserClick(ok ? IDOK : IDCANCEL);
        });
        Dlg dlg;
        Fill(dlg);
        EXPECT_EQ(dlg.DoModal(), ok ? IDOK : IDCANCEL);
        if (!ok) {
            Dlg unchanged;
            Fill(unchanged);
            EXPECT_EQ(dlg.m_strItemName, unchanged.m_strItemName);
            EXPECT_EQ(dlg.m_nBoxWidth, unchanged.m_nBoxWidth);
            EXPECT_EQ(dlg.m_bManualFilter, unchanged.m_bManualFilter);
            EXPECT_EQ(dlg.m_nAlignText, 1);
            continue;
        }
        EXPECT_EQ(dlg.m_strItemName, "Total");
        EXPECT_EQ(dlg.m_strNativeName, "Order total");
        EXPECT_EQ(dlg.m_strItemType, "ComboBox");
        EXPECT_EQ(dlg.m_nBoxWidth, 30);
        EXPECT_EQ(dlg.m_nBoxHeight, 2);
        EXPECT_EQ(dlg.m_strFileName, "logo.bmp");
        EXPECT_EQ(dlg.m_strTargetAddress, "last.html");
        EXPECT_EQ(dlg.m_strRunAfterClose, "IF FALSE THEN");
        EXPECT_EQ(dlg.m_strHidingCondition, "TRUE");
        EXPECT_EQ(dlg.m_strUnableCondition, "FALSE");
        EXPECT_EQ(dlg.m_strEqualToObject, "Amount:53");
        EXPECT_EQ(dlg.m_strResetData, "0");
        EXPECT_EQ(dlg.m_strFilterRule, "");
        EXPECT_EQ(dlg.m_strDialogForm, "Order Entry:100");
        EXPECT_EQ(dlg.m_bAllowChangeValue, FALSE);
        EXPECT_EQ(dlg.m_bAllowEmptyValue, TRUE);
        EXPECT_EQ(dlg.m_bFromFile, TRUE);
        EXPECT_EQ(dlg.m_bLimitedData, FALSE);
        EXPECT_EQ(dlg.m_bResetValue, TRUE);
        EXPECT_EQ(dlg.m_bManualFilter, FALSE);
        EXPECT_EQ(dlg.m_nAlignText, 2);
        EXPECT_EQ(dlg.m_nItemId, 53);
    }
}

TEST_F(FormItemDefinitionDlgTest, ANegativeOrNonNumericSizeKeepsTheDialogOpen)
{
    for (const char* width : {"-3", "wide"}) {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        DialogScript dialogs;
        dialogs.Add<Dlg>([&](Dlg& dlg) {
            UserType(Dlg::IDC_ITEM_NAME, "Changed");
            UserType(Dlg::IDC_BOX_WIDTH, width);
            UserClick(IDOK);
            EXPECT_TRUE(::IsWindow(dlg.m_hWnd)) << width;
            EXPECT_EQ(boxes.Boxes().size(), 1u) << width;
            UserClick(IDCANCEL);
        });
        Dlg dlg;
        Fill(dlg);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(dlg.m_nBoxWidth, 20);
        EXPECT_EQ(dlg.m_strItemName, "Amount");
    }
}

TEST_F(FormItemDefinitionDlgTest, ChoicesStandBesideTheirFieldsAndADoubleClickTakesOne)
{
    for (int native : {0, 1}) {
        NativeLanguageMode = native;
        DialogScript dialogs;
        dialogs.Add<Dlg>([&](Dlg& dlg) {
            const std::vector<CString> terms = native ? std::vector<CString>{"TRUE", "FALSE", "已付:103", "! (已付:103)"}
                                                      : std::vector<CString>{"TRUE", "FALSE", "Paid:103", "! (Paid:103)"};
            EXPECT_EQ(Lines(dlg, Dlg::IDC_HIDING_TERMS), terms);
            EXPECT_EQ(Lines(dlg, Dlg::IDC_UNABLE_TERMS), terms);
            EXPECT_EQ(Lines(dlg, Dlg::IDC_DATA_ITEMS),
                      (std::vector<CString>{native ? "默认 :106" : "Default_Amount :106", "TRUE"}));
            EXPECT_EQ(Lines(dlg, Dlg::IDC_TARGET_FORMS), (std::vector<CString>{native ? "选单:200" : "Order_Pick:200"}));
            UserDoubleClick(Dlg::IDC_HIDING_TERMS, 3);
            UserDoubleClick(Dlg::IDC_UNABLE_TERMS, 2);
            UserDoubleClick(Dlg::IDC_DATA_ITEMS, 0);
            UserDoubleClick(Dlg::IDC_TARGET_FORMS, 0);
            UserClick(IDOK);
        });
        Dlg dlg;
        Fill(dlg);
        for (CObList* pList : {dlg.m_pConditionTermList})
            for (auto e : {std::make_tuple(-1L, "TRUE", "TRUE"), std::make_tuple(-1L, "FALSE", "FALSE"),
                           std::make_tuple(103L, "Paid:103", "已付:103"), std::make_tuple(103L, "! (Paid:103)", "! (已付:103)")})
                Entry(pList, std::get<0>(e), std::get<1>(e), std::get<2>(e));
        Entry(dlg.m_pDataItemList, 106, "Default_Amount :106", "默认 :106");
        Entry(dlg.m_pDataItemList, 0, "TRUE", ""); // no show-name text: the name stands in
        Entry(dlg.m_pTargetFormList, 200, "Order_Pick:200", "选单:200");
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_strHidingCondition, native ? "! (已付:103)" : "! (Paid:103)");
        EXPECT_EQ(dlg.m_strUnableCondition, native ? "已付:103" : "Paid:103");
        EXPECT_EQ(dlg.m_strResetData, native ? "默认 :106" : "Default_Amount :106");
        EXPECT_EQ(dlg.m_strDialogForm, native ? "选单:200" : "Order_Pick:200");
    }
}

} // namespace
