#include "diagram/HtmlBookLinker.h"

#include "model/MatterObject.h"
#include "model/ProcessModel_test.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

class HtmlBookLinkerTest : public ProcessModelTest
{
protected:
    void TearDown() override
    {
        for (CHtmlPageLinkList* pLinks :
             {&theActorPageLinks, &theMatterPageLinks, &theProcessPageLinks, &theRelationPageLinks})
            pLinks->RemoveAll();
    }

    static std::vector<std::string> Files(const CHtmlPageLinkList& links)
    {
        std::vector<std::string> files;
        for (POSITION pos = links.GetHeadPosition(); pos != nullptr;)
            files.push_back(links.GetNext(pos).m_strFile.Str());
        return files;
    }
};

} // namespace

TEST_F(HtmlBookLinkerTest, EachKindRegistersItsElementsAndAKindWithoutElementsKeepsItsList)
{
    long order = AddObject("Order", "Folder");
    long item = AddObject("Item", "Text", order);
    long take = AddProcess("Take Order");
    long owns = m_model.AddRelationType("owns");
    Open();
    // The model keeps no actors: the seed actors' nodes go.
    std::vector<CGraphicsObject*> actors;
    for (POSITION pos = Actors()->m_treeNodes.GetHeadPosition(); pos != nullptr;)
        actors.push_back(static_cast<CGraphicsObject*>(Actors()->m_treeNodes.GetNext(pos)));
    for (CGraphicsObject* pNode : actors) {
        Actors()->DetachObject(pNode);
        delete pNode;
    }
    theActorPageLinks.AddTail(CHtmlPageLink("Old", 1, "old.html"));

    CHtmlBookLinker linker;
    EXPECT_TRUE(linker.RegisterLinks("/book", 1));
    EXPECT_TRUE(linker.RegisterLinks("/book", 2));
    EXPECT_FALSE(linker.RegisterLinks("/book", 3)); // the model has no actors
    EXPECT_TRUE(linker.RegisterLinks("/book/", 4));
    EXPECT_FALSE(linker.RegisterLinks("/book", 5));

    const std::vector<std::string> objects = {"/book/ObjectForms/Order_" + Id(order).Str() + ".html",
                                              "/book/ObjectForms/Item_" + Id(item).Str() + ".html"};
    EXPECT_EQ(Files(theMatterPageLinks), objects);
    EXPECT_EQ(Files(theProcessPageLinks),
              std::vector<std::string>{"/book/ProcessForms/Take Order_" + Id(take).Str() + ".html"});
    EXPECT_EQ(Files(theActorPageLinks), std::vector<std::string>{"old.html"});
    std::vector<std::string> relations = Files(theRelationPageLinks);
    EXPECT_NE(std::find(relations.begin(), relations.end(), "/book/RelationForms/owns_" + Id(owns).Str() + ".html"),
              relations.end());

    // The list is emptied before it is filled, so a second registration gives the same list.
    EXPECT_TRUE(linker.RegisterLinks("/book", 1));
    EXPECT_EQ(Files(theMatterPageLinks), objects);
}

TEST_F(HtmlBookLinkerTest, ElementsAreMadeEmptyByKind)
{
    CHtmlBookLinker linker;
    std::unique_ptr<CModelObject> matter(linker.CreateElement(1));
    CMatterObject* pMatter = dynamic_cast<CMatterObject*>(matter.get());
    ASSERT_NE(pMatter, nullptr);
    EXPECT_EQ(pMatter->m_nMatterID, -1);
    EXPECT_EQ(pMatter->m_nX, 400);
    EXPECT_EQ(pMatter->m_nY, 250);
    for (int kind : {2, 3, 4})
        EXPECT_NE(std::unique_ptr<CModelObject>(linker.CreateElement(kind)), nullptr) << kind;
    EXPECT_EQ(linker.CreateElement(0), nullptr);
}
