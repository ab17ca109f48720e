#include "model/ActorObject.h"

#include "common/ListText.h"
#include "model/BookPageTest_test.h"
#include "model/MatterObject.h"
#include "model/ModelItem.h"
#include "model/ProcessObject.h"
#include "model/RelationObject.h"
#include "testing/Golden.h"

#include <memory>

class ActorBookPage : public BookPageTest
{
};

TEST_F(ActorBookPage, DutiesLinkToTheProcessPagesThatExist)
{
    long actor = AddActor("Clerk");
    long take = AddProcess("Take Order");
    long ship = AddProcess("Ship Order");
    // The page of a window process is named with "~" and "_" for "::", "?" and ";".
    long bill = AddProcess("3::Bill;");
    long ask = AddProcess("Ask?");
    for (long process : {take, ship, bill, ask})
        AddProcessActor(process, actor);
    Open();
    for (long process : {take, bill, ask}) {
        CString name = process == take ? "Take Order" : process == bill ? "3::Bill;" : "Ask?";
        theProcessPageLinks.AddTail(
            CHtmlPageLink(name, process, "C:\\Book\\Html_Book\\ProcessForms\\" + name + "_" + Id(process) + ".html"));
    }
    Touch("Html_Book/ProcessForms/Take Order_" + Id(take) + ".html");
    Touch("Html_Book/ProcessForms/3~Bill__" + Id(bill) + ".html");
    Touch("Html_Book/ProcessForms/Ask__" + Id(ask) + ".html");

    std::unique_ptr<CActorObject> loaded(CActorObject::LoadOrCreate(actor));
    ASSERT_NE(loaded, nullptr);
    loaded->m_strDescription = "Serves the <I>buyers</I>";
    EXPECT_GOLDEN(WritePage(*loaded, "ignored.html"), "ActorPage_duties.html");
}

TEST_F(ActorBookPage, PagesAreRegisteredByKindAndFoundByTheKindsKeys)
{
    // The folder's closing separator is kept; without one a "/" comes first.
    CObList items;
    for (long id : {7, 8}) {
        CModelItem* pItem = new CModelItem;
        pItem->m_strName = "A";
        pItem->m_nID = id;
        items.AddTail(pItem);
    }
    CActorObject actor;
    actor.ClearHtmlBookLinks();
    actor.WriteHtmlBookLinks("F", &items);
    actor.WriteHtmlBookLinks("F\\", &items);
    ASSERT_EQ(theActorPageLinks.GetCount(), 4);
    EXPECT_EQ(theActorPageLinks.GetAt(theActorPageLinks.FindIndex(0)).m_strFile, "F/ActorForms/A_7.html");
    EXPECT_EQ(theActorPageLinks.GetAt(theActorPageLinks.FindIndex(2)).m_strFile, "F\\ActorForms/A_7.html");

    // Actors match on the name alone, so both actors named A find the first page; objects and
    // processes match on id and name together.
    actor.m_strName = "A";
    actor.m_nActorID = 8;
    EXPECT_EQ(actor.GetHtmlBookFile(), "F/ActorForms/A_7.html");
    actor.m_strName = "B";
    EXPECT_EQ(actor.GetHtmlBookFile(), "none");

    CMatterObject matter;
    matter.WriteHtmlBookLinks("F", &items);
    CProcessObject process;
    process.WriteHtmlBookLinks("F", &items);
    struct Case { LPCTSTR name; long id; LPCTSTR file; };
    const Case cases[] = {
        {"A", 7, "F/%s/A_7.html"},
        {"A", 8, "F/%s/A_8.html"},
        {"A", 9, "none"},
        {"a", 7, "none"},
    };
    for (const Case& c : cases) {
        matter.m_strName = process.m_strName = c.name;
        matter.m_nMatterID = process.m_nProcessID = c.id;
        CString objectFile, processFile;
        objectFile.Format(c.file, "ObjectForms");
        processFile.Format(c.file, "ProcessForms");
        EXPECT_EQ(matter.GetHtmlBookFile(), objectFile) << c.name << c.id;
        EXPECT_EQ(process.GetHtmlBookFile(), processFile) << c.name << c.id;
    }
    DeleteAllObjects(&items);

    actor.ClearHtmlBookLinks();
    matter.ClearHtmlBookLinks();
    process.ClearHtmlBookLinks();
    EXPECT_TRUE(theActorPageLinks.IsEmpty() && theMatterPageLinks.IsEmpty() && theProcessPageLinks.IsEmpty());
}
