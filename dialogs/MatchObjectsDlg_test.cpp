// The matching dialog: the selections of its two lists move together, line for line.

#include "dialogs/MatchObjectsDlg.h"

#include "dialogs/DialogTestSupport_test.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/UserActions.h"
#include "resource.h"

#include <gtest/gtest.h>

using MatchObjectsDlgTest = DialogTest;

TEST_F(MatchObjectsDlgTest, SelectionsMoveTogetherAndOkHandsBackBothNames)
{
    DialogScript dialogs;
    dialogs.Add<CMatchObjectsDlg>([](CMatchObjectsDlg& dlg) {
        CListBox* pFirst = static_cast<CListBox*>(dlg.GetDlgItem(IDC_MATCH_FIRST_LIST));
        CListBox* pSecond = static_cast<CListBox*>(dlg.GetDlgItem(IDC_MATCH_SECOND_LIST));
        EXPECT_EQ(pFirst->GetCount(), 3);
        EXPECT_EQ(pSecond->GetCount(), 5);
        UserSelect(IDC_MATCH_SECOND_LIST, 3);
        EXPECT_EQ(pFirst->GetCurSel(), -1);
        UserSelect(IDC_MATCH_FIRST_LIST, 1);
        EXPECT_EQ(pSecond->GetCurSel(), 1);
        UserSelect(IDC_MATCH_SECOND_LIST, 2);
        EXPECT_EQ(pFirst->GetCurSel(), 2);
        UserClick(IDOK);
    });
    CMatchObjectsDlg dlg;
    dlg.m_strFirstList = " Name ; Date;Amount";
    dlg.m_strSecondList = "Customer;Day;Sum;Tax;Total";
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strFirstName, "Amount");
    EXPECT_EQ(dlg.m_strSecondName, "Sum");
}
