#include "diagram/GraphicsObject.h"

#include "diagram/DiagramTestSupport_test.h"
#include "platform/core/Archive.h"
#include "testing/OrvoTest.h"
#include "platform/core/File.h"
#include "platform/core/Path.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::vector<CString> Names(const CStringList& list)
{
    std::vector<CString> names;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        names.push_back(list.GetNext(pos));
    return names;
}

} // namespace

class GraphicsObjectTest : public OrvoTest
{
};

TEST_F(GraphicsObjectTest, LinkNamesStayInNumericOrderEachOnceAndNamesThatAreNoNumberAskNothing)
{
    CGraphicsNode node;
    node.AddLinkName("10");
    node.AddLinkName("12");
    node.AddLinkName("7");
    node.AddLinkName("10");
    node.AddLinkName("15");
    EXPECT_EQ(Names(node.m_linkNames), (std::vector<CString>{"7", "10", "12", "15"}));
    EXPECT_EQ(node.FindLinkName("12"), 3);
    EXPECT_EQ(node.FindLinkName("8"), 0);
    // A damaged name reads as 0 without a question (an unanswered box would fail the test).
    node.AddLinkName("x1");
    EXPECT_EQ(Names(node.m_linkNames).front(), "x1");
    node.RemoveLinkName("12");
    node.RemoveLinkName("99");
    EXPECT_EQ(Names(node.m_linkNames), (std::vector<CString>{"x1", "7", "10", "15"}));

    // Child names: every occurrence goes, and each change asks for a new layout.
    node.AddChildName("3");
    node.AddChildName("4");
    node.AddChildName("3");
    node.m_bRelayout = 0;
    node.RemoveChildName("3");
    EXPECT_EQ(Names(node.m_childNames), (std::vector<CString>{"4"}));
    EXPECT_EQ(node.m_bRelayout, 1);

    // The label positions never write past their table.
    node.SetLabelPosition(GRAPHICS_LABEL_POSITIONS, 5);
    node.SetLabelPosition(-1, 5);
    node.SetLabelPosition(999, 5);
    EXPECT_EQ(node.GetLabelPosition(999), 5);
    EXPECT_EQ(node.GetLabelPosition(1000), 0);
}

TEST_F(GraphicsObjectTest, SetFlagsSetsClearsAndEmpties)
{
    struct Case
    {
        int before;
        int value;
        int after;
    };
    const Case cases[] = {{15, -2, 13}, {15, -8, 7}, {15, 0, 0}, {0, 4, 4}, {1, 4, 5}, {6, -6, 0}};
    for (const Case& c : cases) {
        CGraphicsObject object;
        object.m_nFlags = c.before;
        EXPECT_EQ(object.SetFlags(c.value), 1);
        EXPECT_EQ(object.m_nFlags, c.after) << c.before << " with " << c.value;
    }
}

TEST_F(GraphicsObjectTest, DragMovesTheNodeAndADropOutsideTheDrawingPutsItBack)
{
    CountingOwner owner;
    CDC dc;
    const CRect start(10, -10, 50, -30);
    struct Case
    {
        CPoint drop;
        bool kept;
    };
    const Case cases[] = {{CPoint(-1, -50), false}, {CPoint(30, 0), false}, {CPoint(0, -1), true}};
    for (const Case& c : cases) {
        CGraphicsNode node(start);
        node.m_pOwner = &owner;
        CPoint grab(20, -20);
        node.BeginDrag(&dc, &grab);
        EXPECT_EQ(CurrentGraphicsObject, &node);
        EXPECT_TRUE(node.m_nFlags & GRAPHICS_SELECTED);
        CPoint to(110, -120);
        node.DragTo(&dc, &to);
        EXPECT_EQ(node.m_rect, CRect(100, -110, 140, -130));
        EXPECT_EQ(node.m_bModified, 1);
        CPoint drop = c.drop;
        node.EndDrag(&dc, &drop);
        EXPECT_EQ(node.m_rect, c.kept ? CRect(100, -110, 140, -130) : start) << c.drop.x << "," << c.drop.y;
        EXPECT_EQ(node.m_nDragState, GRAPHICS_DRAG_NONE);
    }
    EXPECT_EQ(owner.m_nRepaints, 3);
    // The XOR outline is drawn at the start and erased at the end, and the mode is restored.
    std::vector<CString> outlines = DumpLines(dc, "Rectangle");
    ASSERT_EQ(outlines.size(), 6u);
    EXPECT_NE(outlines[0].Find("rop=xor"), -1);
    EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
}

TEST_F(GraphicsObjectTest, AFixedNodeStaysIsDeselectedAndNoLongerCurrent)
{
    CDC dc;
    CGraphicsNode other(CRect(0, 0, 5, -5));
    CGraphicsNode node(CRect(10, -10, 50, -30));
    CPoint grab(20, -20);
    other.BeginDrag(&dc, &grab);
    node.SetFlags(GRAPHICS_FIXED);
    node.BeginDrag(&dc, &grab);
    EXPECT_FALSE(other.m_nFlags & GRAPHICS_SELECTED); // the former current object is deselected
    CPoint to(200, -200);
    node.DragTo(&dc, &to);
    EXPECT_EQ(node.m_rect, CRect(10, -10, 50, -30));
    EXPECT_EQ(node.m_bModified, 0);
    node.EndDrag(&dc, &to);
    EXPECT_EQ(node.m_nFlags, GRAPHICS_FIXED);
    EXPECT_EQ(CurrentGraphicsObject, nullptr);
    EXPECT_EQ(DumpLines(dc, "InvertRect").size(), 2u); // a fixed node only shows inverted

    // Destroying any diagram object leaves no current one.
    node.BeginDrag(&dc, &grab);
    {
        CGraphicsLink unrelated;
    }
    EXPECT_EQ(CurrentGraphicsObject, nullptr);
}

TEST_F(GraphicsObjectTest, HitTestsUseTheNormalisedRectangleAndTheMarginAHeightsEighth)
{
    CGraphicsNode node(CRect(0, 0, 40, -80));
    struct Case
    {
        CPoint point;
        BOOL hit;
        BOOL hitWithMargin;
    };
    const Case cases[] = {
        {CPoint(20, -40), TRUE, TRUE}, {CPoint(0, -80), TRUE, TRUE},  {CPoint(20, 5), FALSE, TRUE},
        {CPoint(20, -90), FALSE, TRUE}, {CPoint(20, 10), FALSE, FALSE}, {CPoint(20, -91), FALSE, FALSE},
        {CPoint(40, -40), FALSE, FALSE},
    };
    for (const Case& c : cases) {
        CPoint p = c.point;
        EXPECT_EQ(node.HitTest(p), c.hit) << p.x << "," << p.y;
        EXPECT_EQ(node.HitTestWithMargin(&p), c.hitWithMargin) << p.x << "," << p.y;
    }
}

TEST_F(GraphicsObjectTest, AnArchivedNodeHasTheGivenBytesWithoutTheSelectedBit)
{
    CGraphicsNode node(CRect(20, -21, 90, -45));
    node.m_strName = "12";
    node.m_strLabel = "Invoice";
    node.m_strNativeLabel = "not archived";
    node.SetFlags(GRAPHICS_SELECTED | GRAPHICS_FIXED);
    node.AddLinkName("7");
    node.AddChildName("13");
    node.m_strParentName = "-1";

    TempFolder folder;
    CString path = folder.File("node.bin");
    {
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ar << static_cast<const CObject*>(&node);
        ar.Close();
        file.Close();
    }
    EXPECT_EQ(node.m_nFlags, GRAPHICS_FIXED);
    // The class record, then type 1, name, label, flags 4 (selected cleared), drag state 0, the
    // rectangle, one link name, one child name and the parent name.
    static const char expected[] = "\xFF\xFF\x00\x00\x0D\x00" "CGraphicsNode" "\x01\x00"
                                   "\x02" "12" "\x07" "Invoice" "\x04\x00" "\x00\x00"
                                   "\x14\x00\x00\x00" "\xEB\xFF\xFF\xFF" "\x5A\x00\x00\x00" "\xD3\xFF\xFF\xFF"
                                   "\x01\x00\x01" "7" "\x01\x00\x02" "13" "\x02" "-1";
    EXPECT_EQ(ReadFileBytes(path), std::string(expected, sizeof(expected) - 1));

    CFile file(path, CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    CGraphicsNode* pLoaded = nullptr;
    ar >> pLoaded;
    ASSERT_NE(pLoaded, nullptr);
    EXPECT_EQ(pLoaded->m_strName, "12");
    EXPECT_EQ(pLoaded->m_strLabel, "Invoice");
    EXPECT_TRUE(pLoaded->m_strNativeLabel.IsEmpty());
    EXPECT_EQ(pLoaded->m_nFlags, GRAPHICS_FIXED);
    EXPECT_EQ(pLoaded->m_nType, GRAPHICS_NODE);
    EXPECT_EQ(pLoaded->m_rect, CRect(20, -21, 90, -45));
    EXPECT_EQ(Names(pLoaded->m_linkNames), std::vector<CString>{"7"});
    EXPECT_EQ(Names(pLoaded->m_childNames), std::vector<CString>{"13"});
    EXPECT_EQ(pLoaded->GetParentName(), "-1");
    delete pLoaded;
}

// A store visits the marked objects only: every assignment of the mark is recorded, in the order
// of marking, and an object unmarked or destroyed is no longer listed.
TEST_F(GraphicsObjectTest, MarkedObjectsAreListedInTheOrderTheyWereMarked)
{
    auto listed = [](const CGraphicsObject* pObject) {
        std::vector<CGraphicsObject*> marked = CGraphicsModifiedMark::MarkedObjects();
        auto found = std::find(marked.begin(), marked.end(), pObject);
        return found == marked.end() ? -1 : (int)(found - marked.begin());
    };
    CGraphicsNode first(CRect(0, 0, 5, -5)), second(CRect(0, 0, 5, -5)), copy(CRect(0, 0, 5, -5));
    second.m_bModified = 1;
    first.m_bModified = TRUE;
    first.m_bModified = 1; // marked again: keeps its place
    EXPECT_LT(listed(&second), listed(&first));
    copy.m_bModified = first.m_bModified;
    EXPECT_EQ(copy.m_bModified, 1);
    EXPECT_GT(listed(&copy), listed(&first));
    second.m_bModified = 0;
    EXPECT_EQ(listed(&second), -1);
    CGraphicsObject* pGone = nullptr;
    {
        CGraphicsNode gone(CRect(0, 0, 5, -5));
        gone.m_bModified = 1;
        pGone = &gone;
        EXPECT_GE(listed(pGone), 0);
    }
    EXPECT_EQ(listed(pGone), -1);
    first.m_bModified = 0;
    copy.m_bModified = 0;
}
