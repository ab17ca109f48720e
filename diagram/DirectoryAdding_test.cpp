// Adding, copying and relating nodes in the shop model's directory windows: the add commands and
// the press that places the new node, the node adders, the copy of a subtree with its rows, the
// relation links with their rubber band, the include-file chooser and the class-node processes.

#include "diagram/DirectoryViewTestSupport_test.h"

#include "app/NameInputDlg.h"
#include "diagram/DiagramTestSupport_test.h"
#include "app/NewMultiExistedDlg.h"
#include "app/SelectOneDlg.h"
#include "common/ModelTables.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/InheritTypeLink.h"
#include "forms/relation/RelationDialogs.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/VirtualKeys.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

class DirectoryAddingTest : public DirectoryViewTest
{
protected:
    void SetUp() override
    {
        DirectoryViewTest::SetUp();
        theApp.m_nWorkingPhase = 2;
        LinkFirstEndPending = 1;
    }
    // The name dialog of the next add command: the name typed and OK, or Cancel for none.
    static void NameNext(DialogScript& dialogs, CString name, CString* pPrompt = nullptr)
    {
        dialogs.Add<CNameInputDlg>([name, pPrompt](CNameInputDlg& dlg) {
            if (pPrompt)
                *pPrompt = dlg.m_strPrompt;
            if (name.IsEmpty()) {
                UserKey(VK_ESCAPE);
                return;
            }
            UserType(IDC_NAME_EDIT, name);
            UserClick(IDC_NAME_OK);
        });
    }
    // Arms the placement of a named node as the add command leaves it.
    static void Arm(CTreeView* view, CString name, CString type = "")
    {
        view->m_strNewNodeName = name;
        view->m_strNewNodeType = type;
        view->m_strNewNodePath.Empty();
        view->GetContainer()->m_nEditMode = CONTAINER_MODE_PLACE_NODE;
        NodePlacingPending = 1;
    }
    // The newest row of the name, -1 for none.
    static long MatterIdNamed(const CString& name)
    {
        CMatterSet rows(theModelDatabase.m_pDatabase);
        rows.m_strFilter = "Name = '" + name + "'";
        rows.Open();
        long id = -1;
        for (; !rows.IsEOF(); rows.MoveNext())
            id = std::max(id, rows.m_Matter_ID);
        rows.Close();
        return id;
    }
    static long ProcessIdNamed(const CString& name)
    {
        CProcessSet rows(theModelDatabase.m_pDatabase);
        rows.m_strFilter = "Name = '" + name + "'";
        rows.Open();
        long id = -1;
        for (; !rows.IsEOF(); rows.MoveNext())
            id = std::max(id, rows.m_Process_ID);
        rows.Close();
        return id;
    }
    static CString ParentOf(CTreeView* view, long id) { return Node(view, id)->GetParentName(); }

    SavedValue<int> phase{theApp.m_nWorkingPhase};
    SavedValue<int> selfInheritance{AllowSelfInheritance};
    SavedValue<int> sameClass{SameClassAddPending};
    SavedValue<int> nativeInput{NativeInputMode};
    SavedValue<int> firstEnd{LinkFirstEndPending};
};

} // namespace

// ---- Adding by command and click ----

TEST_F(DirectoryAddingTest, AnObjectNamedByCommandIsPlacedUnderTheFormClickedOn)
{
    CTreeView* view = Open(1);
    Expand(view, {ids.userInterface});
    DialogScript dialogs;
    NameNext(dialogs, "Payment");
    EXPECT_TRUE(UserCommand(ID_TREE_ADD_NODE));
    EXPECT_EQ(view->GetContainer()->m_nEditMode, CONTAINER_MODE_PLACE_NODE);
    EXPECT_EQ(NodePlacingPending, 1);
    Press(view, AtNode(view, ids.orderForm));
    const long id = MatterIdNamed("Payment");
    ASSERT_NE(id, ids.payment);
    EXPECT_EQ(ParentOf(view, id), Id(ids.orderForm));
    EXPECT_EQ(CountRows<CMatterSubMatterSet>(Eq("Matter_ID", ids.orderForm) + " AND " + Eq("SubMatter_ID", id)), 1);
    EXPECT_EQ(view->GetContainer()->m_nEditMode, CONTAINER_MODE_SELECT);
    EXPECT_EQ(NodePlacingPending, 0);
    EXPECT_EQ(view->GetContainer()->m_pLastPlaced, nullptr); // completed by the release
    EXPECT_TRUE(m_boxes.Texts().empty());
}
