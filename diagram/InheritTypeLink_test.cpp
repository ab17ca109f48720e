#include "diagram/InheritTypeLink.h"

#include "common/Globals.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "diagram/DiagramTestSupport_test.h"
#include "diagram/DirectoryDiagram.h"
#include "platform/core/Archive.h"
#include "platform/core/File.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelFixture.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

// The Object directory of the application holds the links: a node counts its incoming links there.
class InheritTypeLinkTest : public OrvoTest
{
protected:
    InheritTypeLinkTest()
    {
        m_dc.SetMapMode(MM_LOENGLISH);
        theApp.m_pObjectDiagram = new CObjectDirectoryDiagram;
        m_pObjects = theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_OBJECT);
    }
    ~InheritTypeLinkTest() override { theApp.FreeDirectoryDiagrams(); }

    CString AddObject(LPCTSTR name)
    {
        CString text = name;
        return IntToText((int)m_model.AddRow<CMatterSet>([&](CMatterSet& s) { s.m_Name = text; }));
    }
    CGraphicsTreeNode* AddNode(const CString& id, const CRect& rect)
    {
        CGraphicsTreeNode* pNode = MakeTreeNode(id, "x", "Matter");
        pNode->SetRect(rect);
        m_pObjects->AddObject(pNode);
        return pNode;
    }
    CGraphicsInheritTypeLink* AddLink(LPCTSTR tag, LPCTSTR label, const CString& from, const CString& to,
                                      int direction = 0)
    {
        auto* pLink = new CGraphicsInheritTypeLink(tag, label, from, to, direction);
        m_pObjects->AddObject(pLink);
        return pLink;
    }

    ModelFixture m_model;
    CDC m_dc;
    CGraphicsContainer* m_pObjects = nullptr;
    SavedValue<int> m_showIds{ShowElementIds};
};

TEST_F(InheritTypeLinkTest, TheLabelsOfAnObjectsIncomingLinksStandInOneRowRightOfItsBox)
{
    ShowElementIds = 1;
    CString order = AddObject("Order"), customer = AddObject("Customer"), invoice = AddObject("Invoice");
    CGraphicsTreeNode* pOrder = AddNode(order, CRect(20, -20, 120, -40));
    AddNode(customer, CRect(20, -60, 120, -80));
    AddNode(invoice, CRect(20, -100, 120, -120));
    // A type name without a blank is followed by the source's name (and its id, shown here); one
    // with a blank stands alone; a source with no node and no positive id gives its element name.
    AddLink("11", "Owns", customer, order);
    AddLink("12", "Part of", invoice, order);
    CGraphicsInheritTypeLink* pGone = AddLink("13", "Uses", "-4", order);
    pGone->m_strFromElement = "Gone";
    m_pObjects->DrawDiagram(&m_dc);

    std::vector<CString> texts = DumpLines(m_dc, "ExtTextOut");
    ASSERT_GE(texts.size(), 3u);
    texts.erase(texts.begin(), texts.end() - 3); // the boxes' texts come first
    const CRect& t = pOrder->m_rect;
    int cy = t.top + (t.bottom - t.top) / 2;
    const CString expected[] = {"Owns  Customer  :" + customer, "|  Part of", "|  Uses Gone"};
    int p = t.right + 149;
    for (int i = 0; i < 3; ++i) {
        int h = m_dc.GetTextExtent(expected[i]).cy;
        CString head;
        head.Format("ExtTextOut %d,%d options=0x0 ", p, cy + h / 2);
        EXPECT_EQ(texts[i].Find(head), 0) << texts[i];
        EXPECT_NE(texts[i].Find("\"" + expected[i] + "\""), -1) << texts[i];
        EXPECT_EQ(pOrder->GetLabelPosition(i + 1), p);
        p += m_dc.GetTextExtent(expected[i]).cx + 20;
    }
    // One line joins the first label to the box; each label has its arrowhead at the box.
    CString line, arrow;
    line.Format("Line %d,%d %d,%d", t.right + 149, cy, (int)t.right, cy);
    arrow.Format("Line %d,%d %d,%d", (int)t.right, cy, t.right + 7, cy + 3);
    int lines = 0, arrows = 0;
    for (const CString& l : DumpLines(m_dc, "Line "))
        lines += l.Find(line) == 0, arrows += l.Find(arrow) == 0;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(arrows, 3);
}

TEST_F(InheritTypeLinkTest, TheSideLayoutSharesTheSourceHeightAndSwapsADirectionTwoOnce)
{
    AddNode("1", CRect(20, -20, 120, -50));
    CGraphicsTreeNode* pB = AddNode("2", CRect(40, -80, 200, -100));
    CGraphicsInheritTypeLink* pFirst = AddLink("7", "Is a", "1", "2");
    CGraphicsInheritTypeLink* pSwapped = AddLink("8", "Has", "2", "1", 2);
    int w = m_dc.GetTextExtent("Is a").cx;
    // Node 1 has links 7 and 8: the first stands at a third of its height from the bottom.
    EXPECT_EQ(pFirst->CalcRect(&m_dc), CRect(220, -50 + 10, 220 + w, -50 + 10));
    pSwapped->CalcRect(&m_dc);
    EXPECT_EQ(pSwapped->m_strFromNode, "1");
    EXPECT_EQ(pSwapped->m_strToNode, "2");
    EXPECT_EQ(pSwapped->m_nDirection, 0);
    EXPECT_EQ(pSwapped->m_rect.top, -50 + 2 * 10);
    pSwapped->CalcRect(&m_dc);
    EXPECT_EQ(pSwapped->m_strFromNode, "1");

    pB->SetFlags(GRAPHICS_HIDDEN);
    EXPECT_EQ(pFirst->CalcRect(&m_dc), CRect(0, 0, 0, 0));
    EXPECT_FALSE(pFirst->m_bRemoved);
    CGraphicsInheritTypeLink* pDangling = AddLink("9", "Has", "1", "77");
    pDangling->SetRect(CRect(1, -1, 5, -5));
    EXPECT_EQ(pDangling->CalcRect(&m_dc), CRect(1, -1, 5, -5));
    EXPECT_TRUE(pDangling->m_bRemoved);
}

TEST_F(InheritTypeLinkTest, DraggingALabelChangesTheExtendNeverBelowZeroAndTheExtendIsArchived)
{
    AddNode("1", CRect(20, -20, 120, -50));
    AddNode("2", CRect(20, -60, 120, -90));
    const struct {
        int dx;
        int extend;
    } cases[] = {{-30, 0}, {30, 50}};
    for (const auto& c : cases) {
        CGraphicsInheritTypeLink* pLink = AddLink(c.dx < 0 ? "5" : "6", "Owns", "1", "2");
        pLink->m_strFromElement = "x";
        pLink->CalcRect(&m_dc);
        CPoint point(pLink->m_rect.right - 3, pLink->m_rect.bottom);
        pLink->BeginDrag(&m_dc, &point);
        EXPECT_EQ(CurrentGraphicsObject, pLink);
        CPoint to(point.x + c.dx, point.y);
        pLink->DragTo(&m_dc, &to);
        EXPECT_EQ(to.x, point.x + c.dx + 3); // the caller's point moves by the grab offset
        pLink->EndDrag(&m_dc, &to);
        EXPECT_EQ(pLink->m_nExtend, c.extend) << c.dx;
    }

    TempFolder folder;
    CString path = folder.File("link.bin");
    {
        CGraphicsInheritTypeLink link("5", "Owns", "1", "2", 1);
        link.m_nExtend = 35;
        CFile file(path, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ar << static_cast<const CObject*>(&link);
        ar.Close();
        file.Close();
    }
    CFile file(path, CFile::modeRead);
    CArchive ar(&file, CArchive::load);
    CObject* pRead = nullptr;
    ar >> pRead;
    auto* pLoaded = DYNAMIC_DOWNCAST(CGraphicsInheritTypeLink, pRead);
    ASSERT_NE(pLoaded, nullptr);
    EXPECT_EQ(pLoaded->m_nType, GRAPHICS_INHERITLINK);
    EXPECT_EQ(pLoaded->GetLabel(), "Owns");
    EXPECT_EQ(pLoaded->m_strToNode, "2");
    EXPECT_EQ(pLoaded->m_nExtend, 35);
    delete pRead;
}

TEST_F(InheritTypeLinkTest, ANodeWithMoreIncomingLinksThanItsTableDrawsTheFirstOnesOnly)
{
    CGraphicsTreeNode* pTarget = AddNode("1", CRect(20, -20, 120, -50));
    for (int i = 0; i < 1000; ++i)
        AddLink(IntToText(100000 + i), "R", "0", "1")->m_strFromElement = "y";
    for (POSITION pos = m_pObjects->m_objects.GetHeadPosition(); pos;)
        static_cast<CGraphicsObject*>(m_pObjects->m_objects.GetNext(pos))->Draw(&m_dc);
    EXPECT_EQ(DumpLines(m_dc, "ExtTextOut").size(), 998u);
    int step = m_dc.GetTextExtent("|  R y").cx + 20;
    EXPECT_EQ(pTarget->GetLabelPosition(999), pTarget->GetLabelPosition(998) + step);
}
