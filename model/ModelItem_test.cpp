#include "model/ModelItem.h"

#include "common/ModelTables.h"
#include "model/RelationObject.h"
#include "testing/SystemModelFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A tree of items with the ids given, added in that order.
struct TreeOf
{
    explicit TreeOf(std::initializer_list<long> ids)
    {
        for (long id : ids) {
            CModelTreeItem* pItem = new CModelTreeItem;
            pItem->m_nID = id;
            pItem->m_strName.Format("item %ld", id);
            tree.Add(pItem);
        }
    }
    CModelItemTree tree;
};

std::vector<long> ChildIds(const CModelTreeItem* pItem)
{
    std::vector<long> ids;
    for (POSITION pos = pItem->m_childList.GetHeadPosition(); pos != nullptr;)
        ids.push_back(static_cast<CModelTreeItem*>(pItem->m_childList.GetNext(pos))->m_nID);
    return ids;
}

std::vector<long> ListIds(CObList& list)
{
    std::vector<long> ids;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        ids.push_back(static_cast<CModelItem*>(list.GetNext(pos))->m_nID);
    return ids;
}

// An entry that counts its own destruction.
struct CountedItem : CModelItem
{
    explicit CountedItem(int& deleted) : m_deleted(deleted) {}
    ~CountedItem() override { ++m_deleted; }
    int& m_deleted;
};

} // namespace

TEST(ModelItemTree, LinksPutChildrenAtTheHeadOnceAndIgnoreUnknownIds)
{
    TreeOf t{1, 2, 3, 4};
    CModelItemTree& tree = t.tree;
    tree.Link(2, 1);
    tree.Link(3, 1);
    tree.Link(2, 1); // again: no second entry
    tree.Link(4, 99); // unknown parent
    tree.Link(99, 1); // unknown child
    EXPECT_EQ(ChildIds(tree.Find(1)), (std::vector<long>{3, 2}));
    EXPECT_EQ(tree.Find(4)->m_pParent, nullptr);
    EXPECT_EQ(tree.Find(2)->m_pParent, tree.Find(1));

    // A child linked to a second parent keeps the last as its parent and stays in both lists.
    tree.Link(2, 3);
    EXPECT_EQ(tree.Find(2)->m_pParent, tree.Find(3));
    EXPECT_EQ(ChildIds(tree.Find(1)), (std::vector<long>{3, 2}));
    EXPECT_EQ(ChildIds(tree.Find(3)), (std::vector<long>{2}));
}

TEST(ModelItemTree, IteratesAndCollectsRootsInTheOrderOfAdding)
{
    TreeOf t{30, 10, 20, 5};
    CModelItemTree& tree = t.tree;
    tree.Link(20, 30);

    std::vector<long> walked;
    for (CModelTreeItem* p = tree.GetFirst(); p != nullptr; p = tree.GetNext())
        walked.push_back(p->m_nID);
    EXPECT_EQ(walked, (std::vector<long>{30, 10, 20, 5}));
    EXPECT_EQ(tree.GetNext(), nullptr);
    EXPECT_EQ(tree.GetFirst()->m_nID, 30);

    // The list's old entries are deleted; the roots appended are still the tree's.
    int deleted = 0;
    CObList roots;
    roots.AddTail(new CountedItem(deleted));
    roots.AddTail(new CountedItem(deleted));
    tree.CollectRoots(&roots);
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(ListIds(roots), (std::vector<long>{30, 10, 5}));
    roots.RemoveAll();

    CModelItemTree empty;
    EXPECT_EQ(empty.GetFirst(), nullptr);
}

TEST(ModelItemTree, ALaterItemWithTheSameIdTakesTheEarliersPlace)
{
    TreeOf t{1, 2, 3};
    CModelItemTree& tree = t.tree;
    tree.Link(2, 1);
    CModelTreeItem* pNew = new CModelTreeItem;
    pNew->m_nID = 2;
    pNew->m_strName = "second 2";
    tree.Add(pNew);
    EXPECT_EQ(tree.Find(2), pNew);
    std::vector<CString> names;
    for (CModelTreeItem* p = tree.GetFirst(); p != nullptr; p = tree.GetNext())
        names.push_back(p->m_strName);
    EXPECT_EQ(names, (std::vector<CString>{"item 1", "second 2", "item 3"}));
    // The earlier item stays valid in the child list that holds it.
    EXPECT_EQ(ChildIds(tree.Find(1)), (std::vector<long>{2}));
}

TEST(ProcessLink, GetProcessNamesFillsAnEmptyShowNameFromTheName)
{
    ModelFixture model;
    long shown = model.AddRow<CProcessSet>([](CProcessSet& s) {
        s.m_Name = "Ship";
        s.m_ProcessShow_Name = "Ship Goods";
    });
    long unshown = model.AddRow<CProcessSet>([](CProcessSet& s) { s.m_Name = "Bill"; });

    struct Case { long id; LPCTSTR result; LPCTSTR name; LPCTSTR showName; };
    const Case cases[] = {
        {shown, "Ship", "Ship", "Ship Goods"},
        {unshown, "Bill", "Bill", "Bill"},
        {unshown + 100, "", "before", "before"}, // no row: the texts stay
    };
    for (const Case& c : cases) {
        CProcessLink link;
        link.m_nProcessID = c.id;
        CString name = "before", showName = "before";
        EXPECT_EQ(link.GetProcessNames(name, showName), c.result) << c.id;
        EXPECT_EQ(name, c.name) << c.id;
        EXPECT_EQ(showName, c.showName) << c.id;
    }
    EXPECT_EQ(model.CountRows("PROCESS", "Name = 'Bill' AND ProcessShow_Name = 'Bill'"), 1);
    EXPECT_EQ(model.CountRows("PROCESS", "ProcessShow_Name = 'Ship Goods'"), 1);
}

TEST(WorkflowLink, KeepLinePositionSavesTheLineAndCaptionsTheState)
{
    CWorkflowLink link;
    link.m_nStateTag = 12;
    link.m_rcCaption = CRect(1, 2, 3, 4);
    link.m_strStateName = "Paid";
    link.m_strStateShowName = "已付";
    link.KeepLinePosition(TRUE);
    EXPECT_EQ(link.m_strCaption, "  已付  ");
    EXPECT_EQ(link.m_nStateTag, 12);

    // Moving the caption and asking for the kept one back restores the rectangle only.
    link.m_rcCaption = CRect(50, 2, 3, 60);
    link.m_strStateShowName.Empty();
    link.KeepLinePosition(FALSE);
    EXPECT_EQ(link.m_rcCaption, CRect(1, 2, 3, 4));
    EXPECT_EQ(link.m_nStateTag, 12);
    EXPECT_EQ(link.m_strCaption, "  已付  ");

    // Without a display name the link has no state, whatever its name.
    link.KeepLinePosition(TRUE);
    EXPECT_EQ(link.m_nStateTag, -1);
    EXPECT_EQ(link.m_strCaption, "  ");
}

TEST(InheritMatterLink, EachGetRelationReplacesTheObjectTheLinkHolds)
{
    ModelFixture model;
    CInheritMatterLink link;
    link.m_nRelaID = 2; // "protected" of the empty model
    CRelationObject* pFirst = link.GetRelation();
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->m_strName, "protected");
    CRelationObject* pSecond = link.GetRelation();
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(link.m_pRelation, pSecond);

    link.m_nRelaID = 77;
    EXPECT_EQ(link.GetRelation(), nullptr);
    EXPECT_EQ(link.m_pRelation, nullptr);
}
