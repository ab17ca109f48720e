#include "diagram/TreeDoc.h"

#include "common/OrvoApp.h"
#include "diagram/DiagramTestSupport_test.h"
#include "diagram/DirectoryDiagram.h"
#include "testing/OrvoTest.h"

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

    CTreeDoc first;
    CTreeDoc second;
};

TEST_F(TreeDocTest, SaveDeletionsFlushesOnceAndOnlyForAChangedWindow)
{
    EXPECT_FALSE(first.SaveDeletions()) << "nothing changed";
    first.m_bTreeModified = TRUE;
    EXPECT_TRUE(first.SaveDeletions());
    EXPECT_FALSE(first.m_bTreeModified);
    EXPECT_FALSE(first.SaveDeletions()) << "already flushed";
    EXPECT_FALSE(second.SaveDeletions()) << "the other window changed nothing";
}

TEST_F(TreeDocTest, RefreshTakesTheDiagramsCurrentContainerAndDropsThePendingFlag)
{
    first.m_bTreeModified = TRUE;
    first.m_pContainer = nullptr; // the diagram was rebuilt since
    first.RefreshContainer();
    EXPECT_EQ(first.m_pContainer, theApp.m_pObjectDiagram->m_pContainer);
    EXPECT_FALSE(first.m_bTreeModified);
    EXPECT_FALSE(first.SaveDeletions()) << "the refresh flushes nothing";
}
