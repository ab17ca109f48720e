// The directory searches on the shop model (name, id, category, data type), the Object marked for
// a process clicked in the Process directory, the guard against deleting an Object placed on a
// form, and walks over a damaged model whose child lists lead back to a node already walked.

#include "diagram/DirectoryViewTestSupport_test.h"

#include "dialogs/NameInputDlg.h"
#include "dialogs/SelectListDlg.h"
#include "common/ModelTables.h"
#include "testing/DialogScript.h"

#include <gtest/gtest.h>

namespace {

bool Marked(const CGraphicsObject* pNode)
{
    return (pNode->m_nFlags & GRAPHICS_SELECTED) != 0;
}

} // namespace

using TreeSearchTest = DirectoryViewTest;

TEST_F(TreeSearchTest, FindNameMarksLabelsContainingTheKeyAndOpensOnlyTheirBranches)
{
    CTreeView* view = Open(1);
    DialogScript dialogs;
    dialogs.Add<CNameInputDlg>([](CNameInputDlg&) {
        UserType(IDC_NAME_EDIT, "pay");
        UserClick(IDC_NAME_OK);
    });
    EXPECT_TRUE(UserCommand(ID_TREE_FIND_NAME));
    EXPECT_EQ(MarkedNodesMode, 1);
    EXPECT_TRUE(Marked(Node(view, ids.payment)));
    EXPECT_FALSE(Marked(Node(view, ids.customerName)));
    EXPECT_TRUE(Node(view, ids.database)->m_bOpened);
    EXPECT_TRUE(Node(view, ids.table)->m_bOpened);
    EXPECT_FALSE(Node(view, ids.userInterface)->m_bOpened);
    EXPECT_FALSE(Node(view, ids.webServer)->m_bOpened);
}

TEST_F(TreeSearchTest, FindIdMarksListedIdsOnlyAndClosesAMatchingRoot)
{
    CTreeView* view = Open(1);
    struct Case
    {
        CString idText;
        std::vector<long> marked, unmarked, open, closed;
    };
    const CString list = ";" + IntToText((int)ids.payment) + ";" + IntToText((int)ids.quantity) + ";";
    const Case cases[] = {
        {list, {ids.payment, ids.quantity}, {ids.table, ids.customerId}, {ids.database, ids.table, ids.userInterface},
         {ids.webServer, ids.loginDialog}},
        // A matching root is closed and nothing below it is searched: no id 11 or 12 for "1".
        {IntToText((int)ids.database), {ids.database}, {ids.quantity, ids.save, ids.table}, {},
         {ids.database, ids.userInterface}},
    };
    for (const Case& c : cases) {
        view->FindNodesById(c.idText);
        for (long id : c.marked)
            EXPECT_TRUE(Marked(Node(view, id))) << c.idText.GetString() << " " << id;
        for (long id : c.unmarked)
            EXPECT_FALSE(Marked(Node(view, id))) << c.idText.GetString() << " " << id;
        for (long id : c.open)
            EXPECT_TRUE(Node(view, id)->m_bOpened) << c.idText.GetString() << " " << id;
        for (long id : c.closed)
            EXPECT_FALSE(Node(view, id)->m_bOpened) << c.idText.GetString() << " " << id;
    }
    EXPECT_EQ(CurrentObjectId, IntToText((int)ids.database));
    EXPECT_EQ(CurrentObjectName, "Shop Database");
}

TEST_F(TreeSearchTest, FindIdOfAProcessTakesItsObjectOnlyWhileLinkedDisplayIsOn)
{
    CTreeView* view = Open(2);
    for (int linked : {1, 0}) {
        LinkProcessObjectDisplay = linked;
        view->FindNodesById(IntToText((int)ids.enterQuantity));
        EXPECT_EQ(CurrentProcessId, IntToText((int)ids.enterQuantity));
        EXPECT_EQ(CurrentProcessName, "Enter Quantity");
        // Its data object is that of the nearest process above it that has one.
        EXPECT_EQ(CurrentObjectId, linked ? IntToText((int)ids.orderForm) : CString("-1")) << linked;
    }
}

TEST_F(TreeSearchTest, CategoriesMatchBelowTheRootsIgnoringCase)
{
    CTreeView* view = Open(2);
    view->MarkCategory("program COMMAND");
    EXPECT_TRUE(Marked(Node(view, ids.saveCommand)));
    EXPECT_TRUE(Node(view, ids.shop)->m_bOpened);
    EXPECT_TRUE(Node(view, ids.payProcess)->m_bOpened);
    EXPECT_FALSE(Node(view, ids.takeOrder)->m_bOpened);
    EXPECT_FALSE(Node(view, ids.login)->m_bOpened);
}

TEST_F(TreeSearchTest, DataTypePrefixesMarkFormsAndACancelledChoiceClearsEveryMark)
{
    CTreeView* view = Open(1);
    view->MarkDataTypePrefixes("Form", "", "");
    EXPECT_EQ(ShortDirectoryFilter, 1);
    EXPECT_EQ(ShortDirectoryTypes[0], "Form");
    EXPECT_TRUE(Marked(Node(view, ids.orderForm)));
    EXPECT_FALSE(Marked(Node(view, ids.loginDialog)));
    EXPECT_TRUE(Node(view, ids.userInterface)->m_bOpened);
    EXPECT_TRUE(Node(view, ids.database)->m_bOpened); // roots stay open

    DialogScript dialogs;
    dialogs.Add<CSelectListDlg>([](CSelectListDlg& dlg) { dlg.EndDialog(IDCANCEL); });
    EXPECT_TRUE(UserCommand(ID_TREE_FIND_DATA_TYPE));
    EXPECT_FALSE(Marked(Node(view, ids.orderForm)));
}

TEST_F(TreeSearchTest, AClickedProcessMarksItsObjectAndKeepsTheCallersProcess)
{
    CTreeView* processes = Open(2);
    Expand(processes, {ids.shop});
    CTreeView* objects = Open(1);
    for (int linked : {1, 0}) {
        LinkProcessObjectDisplay = linked;
        frame->MDIActivate(processes->GetParentFrame());
        Press(processes, AtNode(processes, ids.takeOrder));
        EXPECT_TRUE(Marked(Node(objects, ids.orderForm))) << linked;
        EXPECT_TRUE(Node(objects, ids.userInterface)->m_bOpened) << linked;
        EXPECT_FALSE(Node(objects, ids.database)->m_bOpened) << linked;
        EXPECT_FALSE(Node(objects, ids.webServer)->m_bOpened) << linked;
        EXPECT_EQ(CurrentProcessId, IntToText((int)ids.takeOrder)) << linked;
    }

    // A root that is the Object is marked and closed; "-1" changes nothing.
    CString process = "77";
    objects->MarkLinkedObject(IntToText((int)ids.database), process, 2);
    EXPECT_TRUE(Marked(Node(objects, ids.database)));
    EXPECT_FALSE(Node(objects, ids.database)->m_bOpened);
    EXPECT_FALSE(Node(objects, ids.userInterface)->m_bOpened);
    EXPECT_EQ(process, "77");
    Node(objects, ids.database)->m_bOpened = 1;
    objects->MarkLinkedObject("-1", process, 2);
    EXPECT_TRUE(Node(objects, ids.database)->m_bOpened);
}

TEST_F(TreeSearchTest, AnObjectPlacedOnAFormIsGuardedNamingTheFirstForm)
{
    CTreeView* view = Open(1);
    for (long form : {ids.orderForm, ids.loginDialog})
        model->AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
            s.m_FormingMatter_ID = form;
            s.m_SubMatter_ID = ids.payment;
        });
    m_boxes.Answer(IDOK);
    EXPECT_TRUE(view->IsObjectUsedInForm(ids.payment));
    EXPECT_EQ(m_boxes.LastText(), "Caution! this item (ID= " + IntToText((int)ids.payment) + " ) has used in form ( ID= " +
                                      IntToText((int)ids.orderForm) +
                                      " )\xEF\xBC\x8C\nyou must delete the item occured in that form.\n");
    EXPECT_FALSE(view->IsObjectUsedInForm(ids.customerName));
}

TEST_F(TreeSearchTest, WalksOverChildListsThatLeadBackEnd)
{
    CTreeView* view = Open(1);
    // A field lists its database as a child: every walk must still end.
    Node(view, ids.customerId)->m_childNames.AddTail(IntToText((int)ids.database));
    Node(view, ids.customerId)->m_childNames.AddTail(IntToText((int)ids.table));
    view->FindNodesById("999");
    EXPECT_FALSE(Node(view, ids.database)->m_bOpened);
    view->MarkCategory("Nothing");
    view->MarkDataTypePrefixes("Integer", "", "");
    EXPECT_TRUE(Marked(Node(view, ids.payment)));
    view->FindColorNodes("RGB(1,2,3)");
    CString process = CurrentProcessId;
    view->MarkLinkedObject(IntToText((int)ids.payment), process, 1);
    EXPECT_TRUE(Marked(Node(view, ids.payment)));
    EXPECT_TRUE(view->MarkNameMatchesBelow(Node(view, ids.database), "CUSTOMER"));
}
