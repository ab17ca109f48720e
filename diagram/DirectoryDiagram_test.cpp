#include "diagram/DirectoryDiagram.h"

#include "common/OrvoApp.h"
#include "diagram/DiagramTestSupport_test.h"
#include "testing/MessageBoxScript.h"

#include <gtest/gtest.h>

TEST(DirectoryDiagram, TheApplicationFindsEachContainerByItsOwnNumberAndFreesEveryDiagram)
{
    EXPECT_EQ(theApp.GetDirectoryContainer(1), nullptr); // before a model is opened
    theApp.m_pObjectDiagram = new CObjectDirectoryDiagram;
    theApp.m_pActorDiagram = new CActorDirectoryDiagram;
    theApp.m_pProcessDiagram = new CProcessDirectoryDiagram;
    EXPECT_EQ(theApp.m_pObjectDiagram->m_nKind, DIRECTORY_KIND_OBJECT);
    EXPECT_EQ(theApp.m_pProcessDiagram->m_nKind, DIRECTORY_KIND_PROCESS);
    EXPECT_EQ(theApp.m_pActorDiagram->m_nKind, DIRECTORY_KIND_ACTOR);

    EXPECT_EQ(theApp.GetDirectoryContainer(0), theApp.m_pProcessDiagram->m_pContainer);
    EXPECT_EQ(theApp.GetDirectoryContainer(1), theApp.m_pObjectDiagram->m_pContainer);
    EXPECT_EQ(theApp.GetDirectoryContainer(2), theApp.m_pActorDiagram->m_pContainer);
    EXPECT_EQ(theApp.GetDirectoryContainer(3), nullptr);
    EXPECT_EQ(theApp.GetDirectoryContainer(-1), nullptr);
    EXPECT_EQ(DirectoryContainerIndexOfKind("Matter"), 1);
    EXPECT_EQ(DirectoryContainerIndexOfKind("Process"), 0);
    EXPECT_EQ(DirectoryContainerIndexOfKind("Actor"), 2);
    EXPECT_EQ(DirectoryContainerIndexOfKind("Relation"), -1);
    EXPECT_EQ(DirectoryContainerIndexOfDeletionKind(1), 1);
    EXPECT_EQ(DirectoryContainerIndexOfDeletionKind(2), 0);
    EXPECT_EQ(DirectoryContainerIndexOfDeletionKind(3), 2);

    EXPECT_EQ(DeletionKindOfKindText("Matter"), 1);
    EXPECT_EQ(DeletionKindOfKindText("Process"), 2);
    EXPECT_EQ(DeletionKindOfKindText("Actor"), 3);
    EXPECT_EQ(DeletionKindOfKindText("Relation"), 0);

    // Without a model the build reports the table it cannot open; the store is still switched off.
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    EXPECT_EQ(theApp.m_pObjectDiagram->LoadFromModel(), 0);
    theApp.SaveDirectoryDiagrams();

    CGraphicsContainer* pObjects = theApp.GetDirectoryContainer(1);
    pObjects->AddObject(MakeTreeNode("1", "Order", "Matter"));
    pObjects->AddLink(MakeLink("2", "1", "1"));
    pObjects->m_removedNodes.AddTail(MakeTreeNode("3", "Gone", "Matter"));
    pObjects->m_removedLinks.AddTail(MakeLink("4", "1", "1"));
    theApp.FreeDirectoryDiagrams();
    EXPECT_EQ(theApp.m_pObjectDiagram, nullptr);
    EXPECT_EQ(theApp.m_pActorDiagram, nullptr);
    EXPECT_EQ(theApp.m_pProcessDiagram, nullptr);
    for (int which = 0; which < 3; ++which)
        EXPECT_EQ(theApp.GetDirectoryContainer(which), nullptr);
    theApp.FreeDirectoryDiagrams(); // nothing left to free
}
