#include "model/ModelObject.h"

#include "common/Globals.h"
#include "common/ListText.h"
#include "model/ActorObject.h"
#include "model/MatterObject.h"
#include "model/ProcessObject.h"
#include "model/ModelItem.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/WindowStyles.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"

#include <gtest/gtest.h>

namespace {

CModelItem* Item(LPCTSTR name, long id)
{
    CModelItem* pItem = new CModelItem;
    pItem->m_strName = name;
    pItem->m_nID = id;
    return pItem;
}

} // namespace

TEST(ModelObject, PageLinksAreRegisteredUnderTheKindsWordAndTheFirstOneWins)
{
    struct Case { LPCTSTR folder; LPCTSTR file; };
    const Case cases[] = {
        {"F", "F/ActorForms/A_7.html"},
        {"F\\", "F\\ActorForms/A_7.html"},
        {"F/", "F/ActorForms/A_7.html"},
    };
    for (const Case& c : cases) {
        CHtmlPageLinkList links;
        CObList items;
        items.AddTail(Item("A", 7));
        items.AddTail(Item("A", 8));
        CModelObject::RegisterHtmlPageLinks(links, "ActorForms", c.folder, &items);
        DeleteAllObjects(&items);
        ASSERT_EQ(links.GetCount(), 2) << c.folder;
        EXPECT_EQ(links.GetHead().m_strFile, c.file);
        // Actors match on the name alone, the other kinds on the name and the id.
        EXPECT_EQ(CModelObject::FindHtmlPageFile(links, "A", 8, FALSE), c.file);
        EXPECT_NE(CModelObject::FindHtmlPageFile(links, "A", 8, TRUE), c.file);
        EXPECT_EQ(CModelObject::FindHtmlPageFile(links, "a", 7, TRUE), "none");
    }
}

namespace {

// A definition view's list box, on a parent of its own, holding link items of a list.
class ListRemovalTest : public OrvoTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, "ModelObjectParent", "Parent", WS_OVERLAPPED, 0, 0, 300, 300, nullptr, nullptr));
        ASSERT_TRUE(m_box.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &m_parent, 40));
        for (LPCTSTR name : {"Clerk", "Buyer"}) {
            CActorLink* pLink = new CActorLink;
            pLink->m_strName = name;
            m_list.AddTail(pLink);
            m_box.SetItemDataPtr(m_box.AddString(name), pLink);
        }
    }
    void TearDown() override
    {
        DeleteAllObjects(&m_list);
        m_box.DestroyWindow();
        m_parent.DestroyWindow();
    }

    CWnd m_parent;
    CListBox m_box;
    CObList m_list;
    SavedValue<int> m_savedLanguage{NativeLanguageMode};
};

} // namespace

TEST_F(ListRemovalTest, TheSelectedEntryGoesOnlyAfterYes)
{
    NativeLanguageMode = 0;
    CMatterObject object;
    m_boxes.Answer(IDOK);
    EXPECT_FALSE(CMatterObject::RemoveSelectedListItem(&m_box, &object, &m_list));
    EXPECT_EQ(m_boxes.LastText(), "No item is selected.");

    m_box.SetCurSel(1);
    m_boxes.Answer(IDNO);
    EXPECT_FALSE(CMatterObject::RemoveSelectedListItem(&m_box, &object, &m_list));
    EXPECT_EQ(m_boxes.LastText(), "Do you really want to delete 'Buyer'?");
    EXPECT_EQ(m_box.GetCount(), 2);
    EXPECT_EQ(m_list.GetCount(), 2);
    EXPECT_FALSE(object.m_bModified);

    m_boxes.Answer(IDYES);
    EXPECT_TRUE(CMatterObject::RemoveSelectedListItem(&m_box, &object, &m_list));
    EXPECT_EQ(m_box.GetCount(), 1);
    ASSERT_EQ(m_list.GetCount(), 1);
    EXPECT_EQ(static_cast<CActorLink*>(m_list.GetHead())->m_strName, "Clerk");
    EXPECT_TRUE(object.m_bModified);
}

TEST_F(ListRemovalTest, ObjectsAskInTheNativeLanguageAndActorsAlwaysInEnglish)
{
    NativeLanguageMode = 1;
    m_box.SetCurSel(0);
    CMatterObject object;
    m_boxes.Answer(IDNO);
    CMatterObject::RemoveSelectedListItem(&m_box, &object, &m_list);
    EXPECT_EQ(m_boxes.LastText(), "你真的要删除 'Clerk' 吗?");
    CActorObject actor;
    m_boxes.Answer(IDNO);
    CActorObject::RemoveSelectedListItem(&m_box, &actor, &m_list);
    EXPECT_EQ(m_boxes.LastText(), "Do you really want to delete 'Clerk'?");
    CProcessObject process;
    m_boxes.Answer(IDNO);
    CProcessObject::RemoveSelectedListItem(&m_box, &process, &m_list);
    EXPECT_EQ(m_boxes.LastText(), "你真的要删除 'Clerk' 吗?");
    NativeLanguageMode = 0;
    m_boxes.Answer(IDNO);
    CProcessObject::RemoveSelectedListItem(&m_box, &process, &m_list);
    EXPECT_EQ(m_boxes.LastText(), "Do you really want to delete 'Clerk'?");
}
