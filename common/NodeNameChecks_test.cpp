#include "common/OrvoApp.h"

#include "testing/OrvoTest.h"
#include "testing/SystemDirectories.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

namespace {

class NodeNameCheckTest : public OrvoTest
{
protected:
    void SetUp() override
    {
        // Processes: 1 "Sales Order" (root) with the children 2 "Pay" (native "付款") and 3 "Ship".
        ExecuteModelSql("INSERT INTO PROCESS (Process_ID, Name, ProcessShow_Name) VALUES (1, 'Sales Order', '')");
        ExecuteModelSql("INSERT INTO PROCESS (Process_ID, Name, ProcessShow_Name) VALUES (2, 'Pay', '付款')");
        ExecuteModelSql("INSERT INTO PROCESS (Process_ID, Name, ProcessShow_Name) VALUES (3, 'Ship', 'Ship')");
        ExecuteModelSql("INSERT INTO PROCESS_SUBPROCESS (Process_ID, Sub_ID) VALUES (1, 2)");
        ExecuteModelSql("INSERT INTO PROCESS_SUBPROCESS (Process_ID, Sub_ID) VALUES (1, 3)");
        m_directories.AddNode(m_directories.Processes(), 1, "Sales Order");
        m_directories.AddNode(m_directories.Processes(), 2, "Pay", "付款", 1);
        m_directories.AddNode(m_directories.Processes(), 3, "Ship", "", 1);
        // Objects: a root "Customer" with the members 6 "Name" and 7 "Phone" (native "电话").
        AddObjectRow(5, "Customer", "Folder");
        AddObjectRow(6, "Name", "Text");
        AddObjectRow(7, "Phone", "Text");
        ExecuteModelSql("UPDATE Matter SET FormShow_Name = '电话' WHERE Matter_ID = 7");
        AddMemberRow(5, 6);
        AddMemberRow(5, 7);
        m_directories.AddNode(m_directories.Objects(), 5, "Customer");
    }

    ModelFixture m_model;
    DirectoryFixture m_directories;
};

} // namespace

TEST_F(NodeNameCheckTest, SiblingsClashByEitherNameExactlyButNeverWithThemselves)
{
    struct Case { LPCTSTR parent; LPCTSTR name; LPCTSTR own; BOOL clash; LPCTSTR clashId; };
    const Case cases[] = {
        {"1", "Ship", "3", FALSE, ""},  // renamed to its own name
        {"1", "Ship", "-1", TRUE, "3"},
        {"1", "ship", "-1", FALSE, ""}, // case differs: no clash among siblings
        {"1", "付款", "3", TRUE, "2"},   // another sibling's native name
        {"2", "Ship", "-1", FALSE, ""}, // a parent without children
    };
    for (const Case& c : cases) {
        MessageBoxScript boxes;
        if (c.clash)
            boxes.Answer(IDOK);
        EXPECT_EQ(theApp.CheckDuplicateNodeName(c.parent, c.name, c.own), c.clash) << c.name;
        if (c.clash) {
            CString expected;
            expected.Format("Caution !  The same name (native name) '%s'  has occurred in other sub node, its ID = '%s'.",
                            c.name, c.clashId);
            EXPECT_EQ(boxes.Texts(), (std::vector<CString>{expected}));
        }
    }
}

TEST_F(NodeNameCheckTest, EachKindLooksAtItsOwnSiblings)
{
    m_boxes.Answer(IDOK);
    EXPECT_TRUE(theApp.CheckDuplicateMatterName("5", "电话", "-1"));
    EXPECT_EQ(m_boxes.LastText(),
              "Caution !  The same name (native name) '电话'  has occurred in other sub node, its ID = '7'.");
    EXPECT_FALSE(theApp.CheckDuplicateMatterName("5", "Ship", "-1"));
    EXPECT_FALSE(theApp.CheckDuplicateActorName("5", "Phone", "-1"));
}

TEST_F(NodeNameCheckTest, RootsAreComparedByProgrammingNameWithTheProcessRoots)
{
    struct Case { LPCTSTR name; LPCTSTR own; BOOL clash; };
    const Case cases[] = {
        {"Sales-Order", "-1", TRUE}, // the same programming name, another text
        {"Sales Order", "1", FALSE}, // the root itself
        {"Customer", "-1", FALSE},   // an Object root: not a root of the process directory
        {"Pay", "-1", FALSE},        // not a root
    };
    for (const Case& c : cases) {
        for (int kind = 0; kind < 4; ++kind) {
            MessageBoxScript boxes;
            if (c.clash)
                boxes.Answer(IDOK);
            // A parent id of 0, below 0 or no number at all stands for a root.
            LPCTSTR parent = kind == 0 ? "0" : kind == 1 ? "-1" : "x";
            BOOL clash = kind == 0   ? theApp.CheckDuplicateNodeName(parent, c.name, c.own)
                         : kind == 1 ? theApp.CheckDuplicateMatterName(parent, c.name, c.own)
                         : kind == 2 ? theApp.CheckDuplicateActorName(parent, c.name, c.own)
                                     : theApp.CheckDuplicateProcessName(parent, c.name, c.own);
            EXPECT_EQ(clash, c.clash) << c.name << " " << kind;
            if (c.clash) {
                EXPECT_EQ(boxes.LastText(), "Wrong!  A root can not have the same name (native name) with another root.");
            }
        }
    }
}
