#include "diagram/GraphicsContainer.h"

#include "common/Globals.h"
#include "diagram/DiagramTestSupport_test.h"
#include "platform/core/Archive.h"
#include "platform/core/File.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// A link whose drawing is counted.
class CountedLink : public CGraphicsLink
{
public:
    void Draw(CDC*) override { ++m_nDrawn; }
    int m_nDrawn = 0;
};

std::vector<CString> ObjectNames(const CObList& list)
{
    std::vector<CString> names;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        names.push_back(static_cast<const CGraphicsObject*>(list.GetNext(pos))->m_strName);
    return names;
}

} // namespace

class GraphicsContainerTest : public OrvoTest
{
protected:
    GraphicsContainerTest() { m_dc.SetMapMode(MM_LOENGLISH); } // as the directory view draws

    CDC m_dc;
    SavedValue<int> m_showIds{ShowElementIds};
    SavedValue<int> m_marked{MarkedNodesMode};
};

TEST_F(GraphicsContainerTest, AnEmptyContainerDrawsNothingOnAMinimalPage)
{
    CGraphicsContainer container;
    container.DrawDiagram(&m_dc);
    EXPECT_EQ(m_dc.GetDisplayList().GetCount(), 0);
    EXPECT_EQ(container.m_rectPage, CRect(0, 0, 10, -10));
    EXPECT_EQ(container.GetPageSize(), CSize(10, 10));
}

TEST_F(GraphicsContainerTest, RootsAreDrawnOneBelowTheOtherInTheOrderOfAdding)
{
    CGraphicsContainer container;
    CGraphicsTreeNode* pB = AddTreeNode(container, "2", "B");
    CGraphicsTreeNode* pA = AddTreeNode(container, "1", "A");
    container.DrawDiagram(&m_dc);
    EXPECT_EQ(pB->m_rect.left, 20);
    EXPECT_EQ(pB->m_rect.top, -21);
    EXPECT_EQ(pA->m_rect.left, 20);
    EXPECT_EQ(pA->m_rect.top, pB->m_rect.bottom); // a root without children is followed directly
    EXPECT_EQ(container.m_rectPage, CRect(0, 0, std::max(pA->m_rect.right, pB->m_rect.right) + 10, pA->m_rect.bottom - 10));
    // Each box is its text's height plus 10 and about a character wider than its text.
    CSize text = m_dc.GetTextExtent("B");
    EXPECT_EQ(pB->m_rect.top - pB->m_rect.bottom, text.cy + 10);
    EXPECT_GT(pB->m_rect.Width(), text.cx);
}

TEST_F(GraphicsContainerTest, LinksStandInByteOrderAndRegisterWithTheEndNodesThatExist)
{
    CGraphicsContainer container;
    CGraphicsTreeNode* pFrom = AddTreeNode(container, "1", "From");
    container.m_bModified = 0;
    container.AddLink(MakeLink("9", "1", "2"));
    container.AddLink(MakeLink("10", "1", "3"));
    EXPECT_EQ(ObjectNames(container.m_objects), (std::vector<CString>{"10", "9"}));
    EXPECT_EQ(container.m_bModified, 1);
    EXPECT_EQ(pFrom->FindLinkName("9"), 1); // numeric order in the node
    EXPECT_EQ(pFrom->FindLinkName("10"), 2);
    // The to-nodes do not exist: the links are held all the same and found by name.
    EXPECT_NE(container.FindObject("10"), nullptr);
    EXPECT_EQ(container.FindObject("10")->m_pOwner, static_cast<CGraphicsOwner*>(&container));
    AddTreeNode(container, "2", "To");
    EXPECT_EQ(static_cast<CGraphicsNode*>(container.FindNode("2"))->FindLinkName("9"), 0);
    // A removed link is still found until its queue is emptied.
    CGraphicsLink* pRemoved = MakeLink("77", "1", "2");
    container.m_removedLinks.AddTail(pRemoved);
    EXPECT_EQ(container.FindObject("77"), pRemoved);
    EXPECT_EQ(container.FindObject("78"), nullptr);
}

TEST_F(GraphicsContainerTest, LinksAreDrawnOnlyWhileShown)
{
    CGraphicsContainer container;
    CountedLink* pLink = new CountedLink;
    pLink->m_strName = "5";
    container.AddLink(pLink);
    container.DrawDiagram(&m_dc);
    EXPECT_EQ(pLink->m_nDrawn, 1);
    container.m_bShowLinks = 0;
    container.DrawDiagram(&m_dc);
    EXPECT_EQ(pLink->m_nDrawn, 1);
}

TEST_F(GraphicsContainerTest, ADatabaseKeyObjectRootIsColouredAtEveryDrawing)
{
    CGraphicsContainer container;
    CGraphicsTreeNode* pKey = MakeTreeNode("4", "Order number", "Matter");
    pKey->m_strDataType = "Database Key Long";
    container.AddObject(pKey);
    CGraphicsTreeNode* pPlain = MakeTreeNode("5", "Name", "Matter");
    pPlain->m_strDataType = "Text";
    container.AddObject(pPlain);
    for (LPCTSTR colour : {"RGB(1,2,3)", "RGB(9,9,9)"}) {
        pKey->m_strColor = colour;
        pPlain->m_strColor = colour;
        container.DrawDiagram(&m_dc);
        EXPECT_EQ(pKey->m_strColor, "RGB(255,225,213)");
        EXPECT_EQ(pPlain->m_strColor, colour);
    }
}

TEST_F(GraphicsContainerTest, ATreeIsLaidOutWithConnectorsAndSymbolsAndClosedNodesHideTheirChildren)
{
    CGraphicsContainer container;
    CGraphicsTreeNode* pRoot = AddTreeNode(container, "1", "Root");
    CGraphicsTreeNode* pFirst = AddTreeNode(container, "2", "First", "1");
    AddTreeNode(container, "4", "Grandchild", "2");
    CGraphicsTreeNode* pSecond = AddTreeNode(container, "3", "Second", "1");
    CGraphicsTreeNode* pNext = AddTreeNode(container, "5", "Next root");
    container.DrawDiagram(&m_dc);

    // Children are indented by 22, and the second child's top is 2 above the bottom of the
    // first child's drawn subtree.
    CGraphicsTreeNode* pGrandchild = static_cast<CGraphicsTreeNode*>(container.FindNode("4"));
    EXPECT_EQ(pFirst->m_rect.left, 42);
    EXPECT_EQ(pFirst->m_rect.top, pRoot->m_rect.bottom + 2);
    EXPECT_EQ(pGrandchild->m_rect.left, 64);
    EXPECT_EQ(pSecond->m_rect.top, pGrandchild->m_rect.bottom + 2);
    EXPECT_EQ(pRoot->m_bHasSubtree, 1);
    EXPECT_EQ(pRoot->m_rectSubtree.bottom, pSecond->m_rect.bottom);
    // The next tree starts a root's height below the last box of the tree.
    EXPECT_EQ(pNext->m_rect.top, pSecond->m_rect.bottom - (pRoot->m_rect.top - pRoot->m_rect.bottom));
    // Open nodes with children show a boxed minus, leaves a circle; connectors are dotted.
    EXPECT_EQ(DumpLines(m_dc, "Rectangle").size(), 2u);
    EXPECT_EQ(DumpLines(m_dc, "Ellipse").size(), 3u);
    std::vector<CString> dotted = DumpLines(m_dc, "Line 32,");
    ASSERT_EQ(dotted.size(), 2u);
    EXPECT_NE(dotted[0].Find("pen=dot/1/#000000"), -1);

    // Closed: a boxed plus, and the children are neither drawn nor hit.
    pFirst->m_bOpened = 0;
    m_dc.ClearDisplayList();
    container.DrawDiagram(&m_dc);
    EXPECT_EQ(pGrandchild->m_rect, CRect(0, 0, 0, 0));
    EXPECT_TRUE(pFirst->m_nFlags & GRAPHICS_EMPHASISED);
    EXPECT_EQ(DumpLines(m_dc, "ExtTextOut").size(), 4u);
    int plusX = pFirst->m_rect.left + 5 - 15;
    bool plus = false;
    for (const CString& line : DumpLines(m_dc, "Line "))
        plus = plus || line.Find(CString("Line ") + CString(std::to_string(plusX)) + ",") == 0;
    EXPECT_TRUE(plus);
    CPoint inGrandchild(65, pFirst->m_rect.bottom - 5);
    CGraphicsObject* pHit = container.ObjectAtPoint(inGrandchild, 0);
    EXPECT_NE(pHit, pGrandchild);
}

TEST_F(GraphicsContainerTest, LabelsShowTheElementIdsWhenAskedAndProcessesOfBlanksShowNone)
{
    CGraphicsContainer container;
    container.AddObject(MakeTreeNode("12", "Invoice", "Actor"));
    container.AddObject(MakeTreeNode("13", "   ", "Process"));
    CGraphicsTreeNode* pObject = MakeTreeNode("14", "Order", "Matter");
    pObject->GetTextBox()->m_strNote = "  <:7>";
    container.AddObject(pObject);
    ShowElementIds = 1;
    container.DrawDiagram(&m_dc);
    std::vector<CString> texts = DumpLines(m_dc, "ExtTextOut");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_NE(texts[0].Find("\"Invoice  :12\""), -1) << texts[0];
    EXPECT_NE(texts[1].Find("\"\""), -1) << texts[1];
    EXPECT_NE(texts[2].Find("\"Order  :14    <:7>\""), -1) << texts[2];
}

TEST_F(GraphicsContainerTest, AChildListCycleIsDrawnOnceAndAParentCycleEndsTheRepaint)
{
    CGraphicsContainer container;
    CGraphicsTreeNode* pRoot = AddTreeNode(container, "1", "Root");
    AddTreeNode(container, "2", "A", "1");
    AddTreeNode(container, "3", "B", "2");
    // A damaged model: B lists its own ancestor as its child.
    static_cast<CGraphicsNode*>(container.FindNode("3"))->AddChildName("1");
    static_cast<CGraphicsNode*>(container.FindNode("3"))->AddChildName("3");
    container.DrawDiagram(&m_dc);
    EXPECT_EQ(DumpLines(m_dc, "ExtTextOut").size(), 3u);

    // Parent names that climb in a circle.
    pRoot->m_strParentName = "3";
    container.RepaintTree(&m_dc, pRoot);
    SUCCEED();
}

TEST_F(GraphicsContainerTest, HitTestsFindLinksFirstNodesByIdAndExpandBoxes)
{
    CGraphicsContainer container;
    CGraphicsTreeNode* pNode = AddTreeNode(container, "7", "Seven");
    AddTreeNode(container, "8", "Eight");
    container.DrawDiagram(&m_dc);
    const CRect box = pNode->m_rect;

    // By id from far away: the point moves to the node's centre.
    CPoint far(5000, -5000);
    EXPECT_EQ(container.ObjectAtPoint(far, 7), pNode);
    EXPECT_EQ(far, CPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2));
    // A link under the point comes first, also with an id.
    CGraphicsLink* pLink = MakeLink("3", "7", "8");
    pLink->SetRect(CRect(30, -25, 60, -35));
    container.AddLink(pLink);
    CPoint onLink(40, -30);
    EXPECT_EQ(container.ObjectAtPoint(onLink, 7), pLink);
    container.DetachObject(pLink);
    delete pLink;

    struct Case
    {
        int dx;
        CGraphicsObject* expected;
        int expandBox;
    };
    const Case cases[] = {{1, pNode, 0}, {-10, pNode, 1}, {-3, nullptr, 0}, {-19, pNode, 1}, {-20, nullptr, 0}};
    for (const Case& c : cases) {
        CPoint p(box.left + c.dx, (box.top + box.bottom) / 2);
        EXPECT_EQ(container.ObjectAtPoint(p, 0), c.expected) << c.dx;
        EXPECT_EQ(container.m_bExpandBoxHit, c.expandBox) << c.dx;
    }

    // Hidden nodes are never found.
    pNode->SetFlags(GRAPHICS_HIDDEN);
    CPoint inside(box.left + 1, box.top - 1);
    EXPECT_EQ(container.ObjectAtPoint(inside, 0), nullptr);
    CPoint byId;
    EXPECT_EQ(container.ObjectAtPoint(byId, 7), nullptr);
    EXPECT_EQ(container.FindDropTarget(&inside), nullptr);
}

TEST_F(GraphicsContainerTest, DropTargetsTakeAMarginAndNothingNearTheOrigin)
{
    CGraphicsContainer container;
    CGraphicsTreeNode* pTall = AddTreeNode(container, "1", "Tall");
    pTall->SetRect(CRect(30, -100, 130, -180));
    CGraphicsTreeNode* pCorner = AddTreeNode(container, "2", "Corner");
    pCorner->SetRect(CRect(0, 0, 40, -30));
    struct Case
    {
        CPoint point;
        CGraphicsObject* expected;
    };
    const Case cases[] = {
        {CPoint(50, -91), pTall}, {CPoint(50, -190), pTall}, {CPoint(50, -88), nullptr}, {CPoint(50, -192), nullptr},
        {CPoint(10, -10), nullptr}, {CPoint(25, -10), pCorner}, {CPoint(10, -25), pCorner},
    };
    for (const Case& c : cases) {
        CPoint p = c.point;
        EXPECT_EQ(container.FindDropTarget(&p), c.expected) << p.x << "," << p.y;
    }
}

TEST_F(GraphicsContainerTest, TheExpandBoxTogglesTheNodeAndMarksItModified)
{
    CGraphicsContainer container;
    CGraphicsTreeNode* pNode = AddTreeNode(container, "1", "Parent");
    AddTreeNode(container, "2", "Child", "1");
    container.DrawDiagram(&m_dc);
    pNode->m_bModified = 0;
    CPoint beside(pNode->m_rect.left - 3, pNode->m_rect.top - 5);
    container.ToggleExpandAt(&m_dc, &beside);
    EXPECT_EQ(pNode->m_bOpened, 1);
    EXPECT_EQ(pNode->m_bModified, 0);
    for (int expected : {0, 1}) {
        CPoint box(pNode->m_rect.left - 10, pNode->m_rect.top - 5);
        container.m_pSelected = pNode;
        container.ToggleExpandAt(&m_dc, &box);
        EXPECT_EQ(pNode->m_bOpened, expected);
        EXPECT_EQ(pNode->m_bModified, 1);
        EXPECT_EQ(container.m_pSelected, nullptr);
        pNode->m_bModified = 0;
    }
}

TEST_F(GraphicsContainerTest, AStoredContainerLoadsWithItsLabelsNodesLinksAndOwners)
{
    TempFolder folder;
    CString path = folder.File("directory.bin");
    {
        CGraphicsContainer container;
        CString native = "Objects native";
        container.SetLabels("Objects", native);
        container.SetRoot(new CGraphicsNode(CRect(0, 0, 20, -20)));
        AddTreeNode(container, "1", "Order");
        AddTreeNode(container, "2", "Line", "1");
        container.AddLink(MakeLink("5", "1", "2"));
        static_cast<CGraphicsTreeNode*>(container.FindNode("2"))->m_bOpened = 0;
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ar << static_cast<const CObject*>(&container);
        ar.Close();
        file.Close();
    }
    CFile file(path, CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    CGraphicsContainer* pLoaded = nullptr;
    ar >> pLoaded;
    ASSERT_NE(pLoaded, nullptr);
    EXPECT_EQ(pLoaded->m_strLabel, "Objects");
    EXPECT_EQ(pLoaded->GetRoot()->m_strLabel, "Objects");
    CGraphicsTreeNode* pOrder = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pLoaded->FindNode("1"));
    CGraphicsTreeNode* pLine = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pLoaded->FindNode("2"));
    CGraphicsLink* pLink = DYNAMIC_DOWNCAST(CGraphicsLink, pLoaded->FindObject("5"));
    ASSERT_TRUE(pOrder && pLine && pLink);
    EXPECT_EQ(pOrder->GetTextBox()->m_strLabel, "Order");
    EXPECT_EQ(pLine->GetParentName(), "1");
    EXPECT_EQ(pLine->m_bOpened, 0);
    EXPECT_EQ(pOrder->FindLinkName("5"), 1);
    EXPECT_EQ(pLink->m_strToNode, "2");
    for (CGraphicsObject* pObject : {static_cast<CGraphicsObject*>(pOrder), static_cast<CGraphicsObject*>(pLine),
                                     static_cast<CGraphicsObject*>(pLink)})
        EXPECT_EQ(pObject->m_pOwner, static_cast<CGraphicsOwner*>(pLoaded));
    delete pLoaded;
}

TEST_F(GraphicsContainerTest, TheRootTakesOverTheContainersStateForItsRectangle)
{
    CGraphicsContainer container;
    container.SetRect(CRect(5, -5, 45, -25));
    container.SetFlags(GRAPHICS_FIXED);
    container.AddChildName("1");
    container.AddLinkName("4");
    CRect r = container.CalcRect(&m_dc);
    EXPECT_EQ(r, CRect(5, -5, 45, -25));
    EXPECT_EQ(container.GetRoot()->m_nFlags, GRAPHICS_FIXED);
    EXPECT_EQ(container.GetRoot()->m_childNames.GetCount(), 1);
    EXPECT_EQ(container.GetRoot()->FindLinkName("4"), 1);
    CPoint to(100, -100);
    container.MoveTo(&to);
    EXPECT_EQ(container.m_rect.TopLeft(), to);
    EXPECT_EQ(container.GetRoot()->m_rect.TopLeft(), to);
}
