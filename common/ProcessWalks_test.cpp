#include "model/ProcessWalks.h"

#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelLinkCache.h"
#include "common/OrvoApp.h"
#include "model/ModelItem.h"
#include "platform/core/ObList.h"
#include "testing/SystemModelFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One model for the link cache and the process walks.
//
// Objects: Customer 10 with the members Address 11 (which holds Street 12) and Phone 13; the
// database table Orders 20 ("Database Table Message") with Amount 21; the database Archive 40
// with Box 41; Loop A 30 and Loop B 31, each a member of the other.
//
// Processes: 100 is Customer's class node, 101 works on Customer, its sub-process 102 has no
// object and holds 103; 104 under 101 works on Orders; 105 on Address; 106 on Phone, with 107 below
// it; Root 110 without object holds 111, which holds 112; 120 is a data assignment on its own;
// 141 works on Orders below 140, which has no object; 130 and 131 are each other's parent.
//
// The fifth PROCESS_SUBPROCESS row has Process_ID 0: the link cache reads the rows before it
// only, while the walks over the database see every row.
const char* const kModelRows[] = {
    "INSERT INTO Matter (Matter_ID, Name, Programming_Object_Name, Data_Type) VALUES "
    "(10, 'Customer', 'customer', 'Folder'), (11, 'Address', 'address', 'Folder'), (12, 'Street', 'street', 'Text'), "
    "(13, 'Phone', 'phone', 'Text'), (20, 'Orders', 'orders', 'Database Table Message'), "
    "(21, 'Amount', 'amount', 'Double'), (30, 'Loop A', 'loopA', 'Folder'), (31, 'Loop B', 'loopB', 'Folder'), "
    "(40, 'Archive', 'archive', 'Database'), (41, 'Box', 'box', 'Text')",
    "INSERT INTO Matter_SubMatter (Matter_ID, SubMatter_ID) VALUES "
    "(10, 11), (11, 12), (10, 13), (20, 21), (31, 30), (30, 31), (40, 41)",
    "INSERT INTO PROCESS (Process_ID, Name, ProcessShow_Name, Process_Category) VALUES "
    "(100, 'Customer Class', 'Customer class', 'Process Class Node'), (101, 'Manage Customer', 'Manage', 'Process'), "
    "(102, 'Edit Address', 'Edit', 'Program Command'), (103, 'Check Street', 'Check', 'Process'), "
    "(104, 'Book Order', 'Book', 'Process'), (105, 'Move', 'Move', 'Process'), "
    "(106, 'Dial', 'Dial', 'Data Assignment'), (107, 'Redial', 'Redial', 'Process'), "
    "(110, 'Root', 'Root shown', 'Process'), (111, 'Branch', '', 'Program Command'), (112, 'Leaf', '', 'Process'), "
    "(120, 'Assign', '', 'Data Assignment'), (130, 'Loop X', '', 'Process'), (131, 'Loop Y', '', 'Process'), "
    "(140, 'Outer', '', 'Process'), (141, 'Inner', '', 'Process')",
    "INSERT INTO PROCESS_SUBPROCESS (Process_ID, Sub_ID) VALUES "
    "(101, 102), (140, 141), (131, 130), (130, 131), (0, 105), "
    "(102, 103), (101, 104), (110, 111), (111, 112), (106, 107)",
    "INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES "
    "(100, 10), (101, 10), (104, 20), (105, 11), (106, 13), (141, 20)",
    // Box 500 lies in the workflow of 101; box 501 has no workflow and calls 102.
    "INSERT INTO WORKFLOW_PROCESS (Tag, WorkflowProcess_ID, Sub_Process_ID) VALUES (500, 101, 102), (501, -1, 102)",
};

class ProcessWalks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* sql : kModelRows)
            theModelDatabase.m_pDatabase->ExecuteSQL(sql);
    }

    ModelFixture m_model;
};

// The ids of the list's entries, in list order.
std::vector<long> EntryIds(const CObList& list)
{
    std::vector<long> ids;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        ids.push_back(static_cast<const CModelItem*>(list.GetNext(pos))->m_nID);
    return ids;
}

} // namespace

TEST_F(ProcessWalks, TheCacheFindsTheObjectOfAProcessOrBox)
{
    CModelLinkCache cache;
    struct Case { long tag; long process; long foundProcess; long matter; long topProcess; long topMatter; };
    const Case cases[] = {
        // Found at the parent; the outermost process is that parent too.
        {-1, 102, 101, 10, 101, 10},
        {-1, 101, 101, 10, 101, 10},
        // A box stands for the workflow that holds it.
        {500, -1, 101, 10, 101, 10},
        // A box without a workflow finds nothing, but the top search falls back to its process.
        {501, 102, -1, -1, 101, 10},
        // A box without a row.
        {502, 101, -1, -1, -1, -1},
        {-1, -1, -1, -1, -1, -1},
        // The outermost process has no object, though the inner one has.
        {-1, 141, 141, 20, -1, -1},
        // 103's parent row comes after the row with Process_ID 0, so the cache never saw it.
        {-1, 103, -1, -1, -1, -1},
        // A cycle of parents ends both climbs.
        {-1, 130, -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        long process = 0, matter = 0;
        cache.FindProcessMatter(c.tag, c.process, process, matter);
        EXPECT_EQ(process, c.foundProcess) << "box " << c.tag << " process " << c.process;
        EXPECT_EQ(matter, c.matter) << "box " << c.tag << " process " << c.process;
        cache.FindTopProcessMatter(c.tag, c.process, process, matter);
        EXPECT_EQ(process, c.topProcess) << "top of box " << c.tag << " process " << c.process;
        EXPECT_EQ(matter, c.topMatter) << "top of box " << c.tag << " process " << c.process;
    }
}

TEST_F(ProcessWalks, TheCacheClimbsTheOwnersOfObjects)
{
    CModelLinkCache cache;
    struct Case { long object; long itemProcess; long itemMatter; long top; LPCTSTR topName; BOOL direct; long directOwner; BOOL database; long databaseTop; };
    const Case cases[] = {
        {12, 105, 11, 10, "customer", FALSE, -1, FALSE, 10},
        {11, 100, 10, 10, "customer", TRUE, 10, FALSE, 10},
        // A top object is its own direct owner.
        {10, -1, -1, 10, "customer", TRUE, 10, FALSE, 10},
        // The top object's Data_Type begins with "Database Table".
        {21, 104, 20, 20, "orders", TRUE, 20, TRUE, 20},
        {41, -1, -1, 40, "archive", TRUE, 40, TRUE, 40},
        // A cycle of owners ends every climb.
        {30, -1, -1, -1, "", FALSE, -1, FALSE, -1},
        {-3, -1, -1, -1, "", FALSE, -1, FALSE, -3},
    };
    for (const Case& c : cases) {
        long process = 0, matter = 0, top = 0;
        CString name = "old";
        cache.FindProcessOfItem(c.object, process, matter);
        EXPECT_EQ(process, c.itemProcess) << c.object;
        EXPECT_EQ(matter, c.itemMatter) << c.object;
        cache.FindTopMatter(c.object, top, name);
        EXPECT_EQ(top, c.top) << c.object;
        EXPECT_EQ(name, c.topName) << c.object;
        EXPECT_EQ(cache.GetDirectOwnerMatter(c.object, top), c.direct) << c.object;
        EXPECT_EQ(top, c.directOwner) << c.object;
        EXPECT_EQ(cache.IsDatabaseTableMatter(c.object, top), c.database) << c.object;
        EXPECT_EQ(top, c.databaseTop) << c.object;
    }
}

TEST_F(ProcessWalks, TheCacheTellsWhetherAnItemBelongsToTheObjectOfAProcess)
{
    CModelLinkCache cache;
    struct Case { long tag; long process; long item; BOOL belongs; long matter; BOOL belongsToTop; long topMatter; };
    const Case cases[] = {
        // Street's nearest object with a process is Address, a member of Customer.
        {-1, 102, 12, TRUE, 10, TRUE, 10},
        {500, -1, 13, TRUE, 10, TRUE, 10},
        {-1, 102, 21, FALSE, -1, FALSE, -1},
        {-1, 141, 21, TRUE, 20, FALSE, -1},
        {-1, 130, 12, FALSE, -1, FALSE, -1},
        {-1, 102, -1, FALSE, -1, FALSE, -1},
    };
    for (const Case& c : cases) {
        long matter = 0;
        EXPECT_EQ(cache.IsItemOfProcessMatter(c.tag, c.process, c.item, matter), c.belongs) << c.process << " " << c.item;
        EXPECT_EQ(matter, c.matter) << c.process << " " << c.item;
        EXPECT_EQ(cache.IsItemOfTopProcessMatter(c.tag, c.process, c.item, matter), c.belongsToTop) << c.process << " " << c.item;
        EXPECT_EQ(matter, c.topMatter) << c.process << " " << c.item;
    }
}

TEST_F(ProcessWalks, TheOwnerProcessAndTheClassNodeAreFoundUpTheTree)
{
    struct Case { long process; long owner; };
    const Case owners[] = {{103, 101}, {102, 101}, {101, 101}, {112, -1}, {130, -1}, {0, 0}, {-5, -5}};
    for (const Case& c : owners)
        EXPECT_EQ(theApp.FindOwnerProcess(c.process), c.owner) << c.process;

    struct ClassCase { LPCTSTR process; long object; LPCTSTR owner; LPCTSTR classNode; };
    const ClassCase classes[] = {
        {"103", 10, "101", "100"},
        // An object without a class node.
        {"141", 20, "141", "-1"},
        // A root without any object gives itself as owner.
        {"112", -1, "110", "-1"},
        // A cycle of parents ends at the process that closes it.
        {"130", -1, "131", "-1"},
        {"0", -1, "-1", "-1"},
        // A text that is no id is no process, and asks nothing.
        {"1 OR 1=1", -1, "-1", "-1"},
        {"-", -1, "-1", "-1"},
    };
    for (const ClassCase& c : classes) {
        CString owner = "x", classNode = "x";
        EXPECT_EQ(theApp.FindClassNodeOfProcess(c.process, owner, classNode), c.object) << c.process;
        EXPECT_EQ(owner, c.owner) << c.process;
        EXPECT_EQ(classNode, c.classNode) << c.process;
    }
}

TEST_F(ProcessWalks, TheCandidateProcessesOfAWorkflowStep)
{
    struct Case { long process; LPCTSTR category; std::vector<long> ids; };
    const Case cases[] = {
        // Every data assignment of the model, in table order.
        {102, "Data Assignment", {106, 120}},
        // The object's processes of the category, each followed by its object-less
        // sub-processes of any category, then the same for each member.
        {102, "Process", {101, 102, 103, 105, 107}},
        {102, "", {100, 101, 102, 103, 105, 106, 107}},
        // Without an object: the root and its object-less sub-processes.
        {112, "Process", {110, 111, 112}},
        // A cycle of parents: the process that closes it, then the other one, once.
        {130, "Process", {131, 130}},
        {0, "Process", {}},
    };
    for (const Case& c : cases) {
        CObList list;
        list.AddTail(new CModelItem);
        theApp.CollectDataAssignmentProcesses(c.process, &list, c.category);
        EXPECT_EQ(EntryIds(list), c.ids) << c.process << " " << c.category;
        DeleteAllObjects(&list);
    }

    CObList list;
    theApp.CollectDataAssignmentProcesses(112, &list, "Process");
    ASSERT_FALSE(list.IsEmpty());
    const CModelItem* pRoot = static_cast<const CModelItem*>(list.GetHead());
    EXPECT_EQ(pRoot->m_strName, "Root");
    EXPECT_EQ(pRoot->m_strSecondText, "Root shown");
    EXPECT_EQ(pRoot->m_nParentID, -1);
    EXPECT_EQ(pRoot->m_nFlag, 0);
    DeleteAllObjects(&list);
}
