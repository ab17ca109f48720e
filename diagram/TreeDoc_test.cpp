#include "diagram/TreeDoc.h"

#include "common/OrvoApp.h"
#include "diagram/DiagramTestSupport_test.h"
#include "diagram/DirectoryDiagram.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "testing/OrvoTest.h"
#include "testing/SystemModelFixture.h"

#include <gtest/gtest.h>

// Two directory windows on the Object directory share its container; each flushes only what was
// changed in its own window.
class TreeDocTest : public OrvoTest
{
protected:
    TreeDocTest()
    {
        theApp.m_pObjectDiagram = new CObjectDirectoryDiagram;
        for (CTreeDoc* pDoc : {&first, &second}) {
            pDoc->m_bAutoDelete = FALSE;
            pDoc->m_nDeletionKind = 1;
            pDoc->m_pDiagram = theApp.m_pObjectDiagram;
            pDoc->m_pContainer = theApp.m_pObjectDiagram->m_pContainer;
        }
    }
    ~TreeDocTest() override { theApp.FreeDirectoryDiagrams(); }

    // An Object with its node, removed from the directory: its row waits for a flush.
    void RemoveObject()
    {
        CString id = IntToText((int)model.AddRow<CMatterSet>([](CMatterSet& s) { s.m_Name = "Order"; }));
        CGraphicsContainer* pObjects = theApp.m_pObjectDiagram->m_pContainer;
        pObjects->AddObject(MakeTreeNode(id, "Order", "Matter"));
        pObjects->RemoveNode(id, 1);
    }

    ModelFixture model;

    CTreeDoc first;
    CTreeDoc second;
};

TEST_F(TreeDocTest, SaveDeletionsFlushesOnceAndOnlyForAChangedWindow)
{
    RemoveObject();
    EXPECT_FALSE(first.SaveDeletions()) << "nothing changed";
    EXPECT_EQ(model.CountRows("Matter"), 1);
    first.m_bTreeModified = TRUE;
    EXPECT_TRUE(first.SaveDeletions());
    EXPECT_EQ(model.CountRows("Matter"), 0) << "the removed Object's row is deleted";
    EXPECT_FALSE(first.m_bTreeModified);
    EXPECT_FALSE(first.SaveDeletions()) << "already flushed";
    EXPECT_FALSE(second.SaveDeletions()) << "the other window changed nothing";
}

TEST_F(TreeDocTest, RefreshTakesTheDiagramsCurrentContainerAndDropsThePendingFlag)
{
    RemoveObject();
    first.m_bTreeModified = TRUE;
    first.m_pContainer = nullptr; // the diagram was rebuilt since
    first.RefreshContainer();
    EXPECT_EQ(first.m_pContainer, theApp.m_pObjectDiagram->m_pContainer);
    EXPECT_FALSE(first.m_bTreeModified);
    EXPECT_FALSE(first.SaveDeletions()) << "the refresh flushes nothing";
    EXPECT_EQ(model.CountRows("Matter"), 1);
}
