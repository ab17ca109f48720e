#include "model/RelationObject.h"

#include "common/HtmlWriter.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "model/BookPageTest_test.h"
#include "model/MatterObject.h"
#include "testing/Golden.h"
#include "testing/OpenFile.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelFixture.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The model's folder and the project name point the pages at a project folder in a temporary
// folder, where the tests put the page files that should exist.
class RelationBookPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        theApp.m_strProjectFolder = m_folder.Path();
        theModelDatabase.m_projectInfo.m_strProjectName = "Shop";
    }
    void TearDown() override
    {
        theMatterPageLinks.RemoveAll();
        theRelationPageLinks.RemoveAll();
    }

    // The page that the relation writes, as the book writes it: on a file opened in binary mode.
    std::string WritePage(CRelationObject& relation)
    {
        CString path = m_folder.File("page.html");
        {
            OpenFile page(path, "wb");
            EXPECT_NE(page.file, nullptr);
            CHtmlWriter writer;
            writer.SetFile(page.file);
            relation.WriteHtmlBookPage(&writer, "ignored.html");
        }
        return ReadFileBytes(path);
    }

    // The rows that one pair of the page writes.
    std::string WritePair(CMatterObject& from, CMatterObject& to, int direction)
    {
        CString path = m_folder.File("pair.html");
        {
            OpenFile page(path, "wb");
            EXPECT_NE(page.file, nullptr);
            CHtmlWriter writer;
            writer.SetFile(page.file);
            CRelationObject::WriteHtmlBookPair(&writer, &from, &to, direction);
        }
        return ReadFileBytes(path);
    }

    ModelFixture m_model;
    TempFolder m_folder;
    SavedValue<CString> m_savedFolder{theApp.m_strProjectFolder};
    SavedValue<CString> m_savedProject{theModelDatabase.m_projectInfo.m_strProjectName};
};

long AddTypeWithDescription(LPCTSTR name, LPCTSTR description, ModelFixture& model)
{
    return model.AddRow<CInheritTypeDefinitionSet>([&](CInheritTypeDefinitionSet& s) {
        s.m_Name = name;
        s.m_Description = description;
    });
}

std::unique_ptr<CRelationObject> LoadRelation(long id)
{
    return std::unique_ptr<CRelationObject>(CRelationObject::LoadOrCreate(id));
}

} // namespace

TEST_F(RelationBookPage, APageWithoutPairsHasNoPairTable)
{
    // The description's line end becomes a break and its markup reaches the page unchanged.
    std::unique_ptr<CRelationObject> relation = LoadRelation(AddTypeWithDescription("owns", "Links an order\r\nto its <I>buyer</I>", m_model));
    ASSERT_NE(relation, nullptr);
    EXPECT_GOLDEN(WritePage(*relation), "RelationPage_without_pairs.html");
}

TEST_F(RelationBookPage, APairWhoseObjectsCannotBeLoadedHasNoRow)
{
    long type = AddTypeWithDescription("refers to", "", m_model);
    // No object row has these ids, so neither pair can show its objects.
    for (long from : {901, 903})
        m_model.AddRow<CInheritMatterSet>([&](CInheritMatterSet& s) {
            s.m_Rela_ID = type;
            s.m_FromMatter_ID = from;
            s.m_ToMatter_ID = from + 1;
            s.m_Direction = 1;
        });
    std::unique_ptr<CRelationObject> relation = LoadRelation(type);
    ASSERT_NE(relation, nullptr);
    ASSERT_EQ(relation->m_pairList.GetCount(), 2);
    EXPECT_GOLDEN(WritePage(*relation), "RelationPage_pairs_not_loaded.html");
}

TEST_F(RelationBookPage, PairRowsFollowTheDirectionAndLinkTheFromObject)
{
    CMatterObject order;
    order.m_strName = "Order";
    order.m_nMatterID = 5;
    CMatterObject buyer;
    buyer.m_strName = "Buyer";
    buyer.m_nMatterID = 6;
    const std::string fromTo = "<TR>\n"
                               "<TD VALIGN=\"TOP\" ALIGN=\"left\" BGCOLOR=\"FFFFFF\" WIDTH=175>Order:</TD>\n"
                               "<TD VALIGN=\"TOP\" ALIGN=\"left\" BGCOLOR=\"FFFFFF\">Buyer</TD>\n"
                               "</TR>\n";
    const std::string toFrom = "<TR>\n"
                               "<TD VALIGN=\"TOP\" ALIGN=\"left\" BGCOLOR=\"FFFFFF\" WIDTH=175>Buyer:</TD>\n"
                               "<TD VALIGN=\"TOP\" ALIGN=\"left\" BGCOLOR=\"FFFFFF\">Order</TD>\n"
                               "</TR>\n";
    EXPECT_EQ(WritePair(order, buyer, 0), fromTo);
    EXPECT_EQ(WritePair(order, buyer, 2), toFrom);
    EXPECT_EQ(WritePair(order, buyer, 1), fromTo + toFrom);

    // The to object's page alone makes the from object a link, to its registered page or, when
    // it has none, to "none".
    m_folder.Write("Shop/Html_Book/ObjectForms/Buyer_6.html", "");
    const std::string unregistered = "<TR>\n"
                                     "<TD VALIGN=\"TOP\" ALIGN=\"left\" BGCOLOR=\"FFFFFF\" WIDTH=175>"
                                     "<A HREF=\"none\">Order</A>:</TD>\n"
                                     "<TD VALIGN=\"TOP\" ALIGN=\"left\" BGCOLOR=\"FFFFFF\">Buyer</TD>\n"
                                     "</TR>\n";
    EXPECT_EQ(WritePair(order, buyer, 0), unregistered);

    theMatterPageLinks.AddTail(CHtmlPageLink("Order", 5, "C:\\Books\\Html_Book\\ObjectForms\\Order_5.html"));
    const std::string linked = "<TR>\n"
                               "<TD VALIGN=\"TOP\" ALIGN=\"left\" BGCOLOR=\"FFFFFF\" WIDTH=175>Buyer:</TD>\n"
                               "<TD VALIGN=\"TOP\" ALIGN=\"left\" BGCOLOR=\"FFFFFF\">"
                               "<A HREF=\"../ObjectForms/Order_5.html\">Order</A></TD>\n"
                               "</TR>\n";
    EXPECT_EQ(WritePair(order, buyer, 2), linked);
}

TEST_F(RelationBookPage, PagesAreRegisteredUnderRelationFormsAndFoundByIdAndName)
{
    // Two types of one name: each finds its own page, as the book registers them from the list.
    long first = AddTypeWithDescription("owns", "", m_model);
    long second = AddTypeWithDescription("owns", "", m_model);
    CRelationObject relation;
    std::unique_ptr<CObList> items(relation.GetItemList());
    ASSERT_NE(items, nullptr);
    relation.ClearHtmlBookLinks();
    relation.WriteHtmlBookLinks("C:\\Book\\", items.get());
    DeleteAllObjects(items.get());

    CString firstFile, secondFile;
    firstFile.Format("C:\\Book\\RelationForms/owns_%ld.html", first);
    secondFile.Format("C:\\Book\\RelationForms/owns_%ld.html", second);
    struct Case { LPCTSTR name; long id; CString file; };
    const Case cases[] = {
        {"owns", first, firstFile},
        {"owns", second, secondFile},
        {"owns", second + 1, "none"},
        {"Owns", first, "none"},
    };
    for (const Case& c : cases) {
        relation.m_strName = c.name;
        relation.m_nRelaID = c.id;
        EXPECT_EQ(relation.GetHtmlBookFile(), c.file) << c.name << " " << c.id;
    }
    relation.ClearHtmlBookLinks();
    EXPECT_TRUE(theRelationPageLinks.IsEmpty());
}

class RelationBookPageWithObjects : public BookPageTest
{
};

TEST_F(RelationBookPageWithObjects, PairsOfStoredObjectsGiveRowsByDirection)
{
    long type = m_model.AddRelationType("supplies");
    long maker = AddObject("Maker", "Folder");
    long part = AddObject("Part", "Folder");
    long shop = AddObject("Shop", "Folder");
    m_model.AddRow<CInheritMatterSet>([&](CInheritMatterSet& s) {
        s.m_Rela_ID = type;
        s.m_FromMatter_ID = maker;
        s.m_ToMatter_ID = part;
        s.m_Direction = 1;
    });
    m_model.AddRow<CInheritMatterSet>([&](CInheritMatterSet& s) {
        s.m_Rela_ID = type;
        s.m_FromMatter_ID = shop;
        s.m_ToMatter_ID = part;
        s.m_Direction = 0;
    });
    Open();
    // The maker's page is registered and lies there: its name links in both of its rows.
    theMatterPageLinks.AddTail(CHtmlPageLink("Maker", maker, "C:\\Book\\Html_Book\\ObjectForms\\Maker_" + Id(maker) + ".html"));
    Touch("Html_Book/ObjectForms/Maker_" + Id(maker) + ".html");

    std::unique_ptr<CRelationObject> relation(CRelationObject::LoadOrCreate(type));
    ASSERT_NE(relation, nullptr);
    ASSERT_EQ(relation->m_pairList.GetCount(), 2);
    EXPECT_GOLDEN(WritePage(*relation), "RelationPage_stored_pairs.html");
}
