// The choose-name dialog: entries keep the caller's order with their note appended, a name can be
// chosen only in the two design phases, and Cancel and Esc ask first.

#include "dialogs/ChooseNameDlg.h"

#include "dialogs/DialogTestSupport_test.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/UserActions.h"
#include "resource.h"

#include <gtest/gtest.h>

using ChooseNameDlgTest = DialogTest;

namespace {

const CString kPhaseWarning = "Warning ! It can be done only in 'Model Design' phase by designer, or in 'Technique "
                              "Specify' phase by technical leader.\n";

} // namespace

TEST_F(ChooseNameDlgTest, ChoosesFromTheFirstListInTheDesignPhases)
{
    for (int phase : {2, 32}) {
        theApp.m_nWorkingPhase = phase;
        ItemList first({{"Zeta", "", 12, " (end)"}, {"Alpha", "Alpha state", 4, " (begin)"}});
        ItemList second({{"Other", "", 5}});
        DialogScript dialogs;
        dialogs.Add<CChooseNameDlg>([&](CChooseNameDlg& dlg) {
            CListBox* pFirst = static_cast<CListBox*>(dlg.GetDlgItem(IDC_FIRST_NAME_LIST));
            CString line;
            pFirst->GetText(1, line);
            EXPECT_EQ(line, "Alpha state (begin)");
            pFirst->GetText(0, line);
            EXPECT_EQ(line, "Zeta (end)");
            EXPECT_EQ(static_cast<CListBox*>(dlg.GetDlgItem(IDC_SECOND_NAME_LIST))->GetCount(), 1);
            EXPECT_EQ(static_cast<CListBox*>(dlg.GetDlgItem(IDC_THIRD_NAME_LIST))->GetCount(), 0);
            EXPECT_TRUE(Shown(dlg, IDOK));
            UserSelect(IDC_FIRST_NAME_LIST, 1);
            if (phase == 2)
                UserClick(IDOK);
            else
                UserDoubleClick(IDC_FIRST_NAME_LIST, 1);
        });
        CChooseNameDlg dlg;
        dlg.m_pFirstList = first.Get();
        dlg.m_pSecondList = second.Get();
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_nID, 4);
        EXPECT_EQ(dlg.m_strName, "Alpha");
        EXPECT_EQ(dlg.m_strText, "Alpha state");
        EXPECT_EQ(dlg.m_strNote, " (begin)");
        EXPECT_TRUE(m_boxes.Texts().empty());
    }
}

TEST_F(ChooseNameDlgTest, AcceptWithoutALineChoosesNothing)
{
    theApp.m_nWorkingPhase = 2;
    ItemList first({{"Zeta", "", 12}});
    DialogScript dialogs;
    dialogs.Add<CChooseNameDlg>([](CChooseNameDlg&) { UserKey(VK_RETURN); });
    CChooseNameDlg dlg;
    dlg.m_pFirstList = first.Get();
    dlg.m_strName = "left over";
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nID, -1);
    EXPECT_EQ(dlg.m_strName, "");
}

TEST_F(ChooseNameDlgTest, OutsideTheDesignPhasesNothingCanBeChosen)
{
    theApp.m_nWorkingPhase = 8;
    ItemList first({{"Zeta", "", 12}});
    DialogScript dialogs;
    dialogs.Add<CChooseNameDlg>([&](CChooseNameDlg& dlg) {
        EXPECT_FALSE(Shown(dlg, IDOK));
        // The double-click's first click is a selection change of its own: two warnings.
        m_boxes.Answer(IDOK).Answer(IDOK).Answer(IDOK).Answer(IDOK);
        UserSelect(IDC_FIRST_NAME_LIST, 0);
        UserDoubleClick(IDC_FIRST_NAME_LIST, 0);
        // Enter reaches the hidden Accept button, which refuses as well.
        UserKey(VK_RETURN);
        EXPECT_TRUE(dlg.ContinueModal());
        m_boxes.Answer(IDYES);
        UserKey(VK_ESCAPE);
    });
    CChooseNameDlg dlg;
    dlg.m_pFirstList = first.Get();
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_nID, -1);
    std::vector<CString> expected(4, kPhaseWarning);
    expected.push_back("Are You Sure To Cancel  ?");
    EXPECT_EQ(m_boxes.Texts(), expected);
}

TEST_F(ChooseNameDlgTest, CancelAsksAndNoKeepsTheDialogOpen)
{
    theApp.m_nWorkingPhase = 2;
    DialogScript dialogs;
    dialogs.Add<CChooseNameDlg>([&](CChooseNameDlg& dlg) {
        m_boxes.Answer(IDNO);
        UserClick(IDCANCEL);
        EXPECT_TRUE(dlg.ContinueModal());
        m_boxes.Answer(IDYES);
        UserClick(IDCANCEL);
    });
    CChooseNameDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(m_boxes.Texts().size(), 2u);
}
