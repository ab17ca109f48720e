#include "diagram/NodeRelabel.h"

#include "common/OrvoApp.h"
#include "diagram/DiagramTestSupport_test.h"
#include "diagram/DirectoryDiagram.h"

#include <gtest/gtest.h>

TEST(ReplaceChars, ReplacesSingleByteCharactersAndKeepsCharactersOfSeveralBytesWhole)
{
    struct Case
    {
        const char* text;
        const char* set;
        const char* expected;
        int result;
    };
    const Case cases[] = {
        // Chinese folder names: 文 is E6 96 87, 件 is E4 BB B6; the "\" between them is replaced.
        {"C:\\\xE6\x96\x87\\\xE4\xBB\xB6\\a.htm", "\\", "C:/\xE6\x96\x87/\xE4\xBB\xB6/a.htm", 1},
        {"a\\b", "", "a\\b", 0},
        {"", "\\", "", 0},
        {"abc", "\\", "abc", 0},
        {"a-b_c", "-_", "a/b/c", 1},
        // A character cut short at the end stops the walk; the byte after it is never read as "\".
        {"x\\\xE6\x96", "\\", "x/\xE6\x96", 1},
        {"\xE6\\", "\\", "\xE6\\", 0},
    };
    for (const Case& c : cases) {
        CString text = c.text;
        EXPECT_EQ(ReplaceChars(text, c.set, '/'), c.result) << c.text;
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

TEST(RenameObjectDirectoryNode, SetsTheLabelOfTheObjectsNodeOnly)
{
    EXPECT_EQ(RenameObjectDirectoryNode(5, "Order"), 0) << "no object directory";

    theApp.m_pObjectDiagram = new CObjectDirectoryDiagram;
    CGraphicsContainer* pObjects = theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_OBJECT);
    EXPECT_EQ(RenameObjectDirectoryNode(5, "Order"), 0) << "an empty directory";

    CGraphicsTreeNode* pRemoved = AddTreeNode(*pObjects, "4", "Gone");
    pRemoved->m_bRemoved = 1;
    CGraphicsTreeNode* pNode = AddTreeNode(*pObjects, "5", "Ordr");
    EXPECT_EQ(RenameObjectDirectoryNode(6, "Order"), 0) << "no node of that id";
    EXPECT_EQ(pNode->m_strLabel, "Ordr");
    EXPECT_EQ(RenameObjectDirectoryNode(5, "Order"), 1);
    EXPECT_EQ(pNode->m_strLabel, "Order");
    EXPECT_EQ(pNode->m_bModified, 0) << "the container is not marked modified";
    theApp.FreeDirectoryDiagrams();
}
