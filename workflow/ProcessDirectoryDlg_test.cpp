#include "workflow/ProcessDirectoryDlg.h"

#include "model/ModelItem.h"
#include "platform/ui/ListBox.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Root (1) with the children A (2) and B (3), linked in that order; A has the child A1 (4);
// a second root Z (5) has no children.
struct SampleTree
{
    CModelItemTree tree;
    SampleTree()
    {
        Add(1, "Root");
        Add(2, "A");
        Add(3, "B");
        Add(4, "A1");
        Add(5, "Z");
        tree.Link(2, 1);
        tree.Link(3, 1);
        tree.Link(4, 2);
    }
    void Add(long id, const char* name)
    {
        auto* pItem = new CModelTreeItem;
        pItem->m_nID = id;
        pItem->m_strName = name;
        tree.Add(pItem);
    }
};

std::vector<CString> Rows()
{
    CListBox* pList = static_cast<CListBox*>(CWnd::FromHandle(AfxFindUserControl(IDC_ELEMENT_LIST)));
    std::vector<CString> rows;
    for (int i = 0; i < pList->GetCount(); ++i) {
        CString row;
        pList->GetText(i, row);
        rows.push_back(row);
    }
    return rows;
}

int RunPicker(CProcessDirectoryDlg& dlg, std::function<void(CProcessDirectoryDlg&)> script)
{
    DialogScript dialogs;
    dialogs.Add<CProcessDirectoryDlg>(std::move(script));
    return (int)dlg.DoModal();
}

using Texts = std::vector<CString>;

} // namespace

TEST(ProcessDirectoryDlg, UnfoldsChildrenBelowTheirParentAndFoldsAllShownDescendants)
{
    SampleTree sample;
    CProcessDirectoryDlg dlg;
    dlg.m_pTree = &sample.tree;
    dlg.m_strTitle = "Process's Flow Chart List";
    const int result = RunPicker(dlg, [](CProcessDirectoryDlg& shown) {
        shown.GetDlgItem(IDC_PD_EXPAND)->ShowWindow(SW_SHOW);
        EXPECT_EQ(Rows(), (Texts{"+Root", "Z"})) << "a root without children has no marker";
        UserDoubleClick(IDC_ELEMENT_LIST, 1);
        EXPECT_EQ(Rows(), (Texts{"+Root", "Z"})) << "a leaf root does not unfold";
        UserDoubleClick(IDC_ELEMENT_LIST, 0);
        EXPECT_EQ(Rows(), (Texts{"-Root", "   +A", "    B", "Z"}));
        UserDoubleClick(IDC_ELEMENT_LIST, 1);
        EXPECT_EQ(Rows(), (Texts{"-Root", "   -A", "       A1", "    B", "Z"}));
        UserDoubleClick(IDC_ELEMENT_LIST, 0);
        EXPECT_EQ(Rows(), (Texts{"+Root", "Z"}));
        UserClick(IDC_PD_EXPAND);
        EXPECT_EQ(Rows(), (Texts{"A", "A1", "B", "Root", "Z"}));
        UserClick(IDC_PD_EXPAND);
        EXPECT_EQ(Rows(), (Texts{"+Root", "+Z"})) << "after Unexpand every root is marked";
        UserSelect(IDC_ELEMENT_LIST, 1);
        UserClick(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_NE(dlg.m_pSelectedItem, nullptr);
    EXPECT_EQ(dlg.m_pSelectedItem->m_nID, 5);
}

TEST(ProcessDirectoryDlg, LeavesOnlyModeRefusesBranchesAndReturnsLeaves)
{
    SampleTree sample;
    CProcessDirectoryDlg dlg;
    dlg.m_pTree = &sample.tree;
    dlg.m_nPickMode = PROCESS_DIRECTORY_LEAVES_ONLY;
    MessageBoxScript boxes;
    boxes.Answer(IDOK).Answer(IDOK);
    const int result = RunPicker(dlg, [](CProcessDirectoryDlg&) {
        UserClick(IDOK); // "+Root"
        UserDoubleClick(IDC_ELEMENT_LIST, 0);
        EXPECT_EQ(Rows(), (Texts{"-Root", "   +A", "   *B", "Z"}));
        UserSelect(IDC_ELEMENT_LIST, 0);
        UserClick(IDOK); // "-Root"
        UserSelect(IDC_ELEMENT_LIST, 2);
        UserClick(IDOK);
    });
    EXPECT_EQ(boxes.Texts(), (Texts{"Can not open Process Form here.", "Can not open Process Form here."}));
    EXPECT_EQ(result, IDOK);
    ASSERT_NE(dlg.m_pSelectedItem, nullptr);
    EXPECT_EQ(dlg.m_pSelectedItem->m_nID, 3);
}

TEST(ProcessDirectoryDlg, EndCodesOfOpenWithoutSelectionNewAndDelete)
{
    SampleTree sample;
    {
        CProcessDirectoryDlg dlg;
        dlg.m_pTree = &sample.tree;
        EXPECT_EQ(RunPicker(dlg, [](CProcessDirectoryDlg& shown) {
                      static_cast<CListBox*>(shown.GetDlgItem(IDC_ELEMENT_LIST))->SetCurSel(-1);
                      UserClick(IDOK);
                  }),
                  IDOK);
        EXPECT_EQ(dlg.m_pSelectedItem, nullptr);
    }
    {
        CProcessDirectoryDlg dlg;
        dlg.m_pTree = &sample.tree;
        dlg.m_bShowNewDelete = TRUE;
        EXPECT_EQ(RunPicker(dlg, [](CProcessDirectoryDlg&) { UserClick(IDC_LIST_NEW); }), IDC_LIST_NEW);
        EXPECT_EQ(dlg.m_pSelectedItem, nullptr);
    }
    {
        CProcessDirectoryDlg dlg;
        dlg.m_pTree = &sample.tree;
        dlg.m_bShowNewDelete = TRUE;
        EXPECT_EQ(RunPicker(dlg, [](CProcessDirectoryDlg&) { UserClick(IDC_LIST_DELETE); }), IDC_LIST_DELETE);
        ASSERT_NE(dlg.m_pSelectedItem, nullptr);
        EXPECT_EQ(dlg.m_pSelectedItem->m_nID, 1);
    }
}
