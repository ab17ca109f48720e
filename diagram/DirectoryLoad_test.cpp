#include "diagram/DirectoryDiagram.h"

#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "diagram/DiagramTestSupport_test.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/InheritTypeLink.h"
#include "testing/OrvoTest.h"
#include "testing/SystemDirectoryFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class DirectoryLoadTest : public OrvoTest
{
protected:
    CGraphicsTreeNode* Node(CGraphicsContainer* pContainer, long id)
    {
        return DYNAMIC_DOWNCAST(CGraphicsTreeNode, pContainer->FindNode(Id(id)));
    }
    template <class TSet>
    TSet* Row(const CString& filter)
    {
        auto* pSet = new TSet(theModelDatabase.m_pDatabase);
        pSet->m_strFilter = filter;
        pSet->Open();
        return pSet;
    }

    DirectoryModelFixture m_model;
};

TEST_F(DirectoryLoadTest, TheBuildTidiesTheElementRows)
{
    struct ObjectCase
    {
        LPCTSTR name, type;
        LPCTSTR name2, type2, programmingName;
    };
    const ObjectCase objects[] = {
        {" Order-No:1 ", "Text (20)", "Order_No_1", "Text", "Order_No_1"},
        {"Order-No:1", "Label", "Order-No:1", "Label", "Order_No_1"},
        {"Key", "Database Key Text 20", "Key", "Database Key Text", "Key"},
        {"Note", "text", "Note", "Text", "Note"},
    };
    std::vector<long> objectIds;
    for (const ObjectCase& c : objects)
        objectIds.push_back(m_model.AddObject(c.name, c.type));
    m_model.AddObject("", "Text");
    m_model.AddObject("   ", "Text");

    struct ProcessCase
    {
        LPCTSTR name, category;
        LPCTSTR category2, programmingName, shownName;
    };
    const ProcessCase processes[] = {
        {"Is it paid?", "", "Program Command", "Is it paid?", ""},
        {"Pay now", "", "Process", "Pay_now", "Pay now"},
        {"Show form", "Program Form View", "Program Form View", "Show form", ""},
        {"Old code", "Manual Coding", "Modular Coding", "Old_code", "Old code"},
    };
    std::vector<long> processIds;
    for (const ProcessCase& c : processes)
        processIds.push_back(m_model.AddProcess(c.name, -1, c.category));
    const long processRows = m_model.CountRows("PROCESS");
    m_model.AddProcess("");
    long actor = m_model.AddActor("Clerk");
    const long actorRows = m_model.CountRows("ACTOR");
    m_model.AddActor("");

    // The key that belongs to no table is named as the model is prepared (see OpenedModel's tests).
    m_boxes.Answer(IDOK);
    m_model.OpenDirectories();
    for (size_t i = 0; i < objectIds.size(); ++i) {
        SCOPED_TRACE(objects[i].name);
        std::unique_ptr<CMatterSet> pRow(Row<CMatterSet>(Eq("Matter_ID", objectIds[i])));
        EXPECT_EQ(pRow->m_Name, objects[i].name2);
        EXPECT_EQ(pRow->m_Data_Type, objects[i].type2);
        EXPECT_EQ(pRow->m_Programming_Object_Name, objects[i].programmingName);
        EXPECT_EQ(pRow->m_FormShow_Name, objects[i].name2);
        EXPECT_EQ(Node(m_model.ObjectDirectory(), objectIds[i])->m_strDataType, objects[i].type2);
    }
    EXPECT_EQ(m_model.CountRows("Matter"), (long)objectIds.size());
    for (size_t i = 0; i < processIds.size(); ++i) {
        SCOPED_TRACE(processes[i].name);
        std::unique_ptr<CProcessSet> pRow(Row<CProcessSet>(Eq("Process_ID", processIds[i])));
        EXPECT_EQ(pRow->m_Process_Category, processes[i].category2);
        EXPECT_EQ(pRow->m_Programming_Name, processes[i].programmingName);
        EXPECT_EQ(pRow->m_ProcessShow_Name, processes[i].shownName);
    }
    // The node shows the category it was built with.
    EXPECT_EQ(Node(m_model.ProcessDirectory(), processIds[3])->m_strCategory, "Manual Coding");
    EXPECT_EQ(m_model.CountRows("PROCESS"), processRows);
    std::unique_ptr<CActorSet> pActor(Row<CActorSet>(Eq("Actor_ID", actor)));
    EXPECT_EQ(pActor->m_Programming_Actor_Name, "Clerk");
    EXPECT_EQ(pActor->m_ActorShow_Name, "Clerk");
    EXPECT_EQ(m_model.CountRows("ACTOR"), actorRows);
}

TEST_F(DirectoryLoadTest, TheBuildMakesTheHierarchyAndTheRelationLinks)
{
    long order = m_model.AddObject("Order", "Folder");
    long amount = m_model.AddObject("Amount", "Integer", order);
    long customer = m_model.AddObject("Customer", "Folder");
    long relation = m_model.AddRelationType("has", 2);
    long tag = m_model.AddRelationLink(relation, customer, order, -5);
    long created = m_model.AddRelationLink(-1, order, customer);
    long top = m_model.AddProcess("Sell");
    long sub = m_model.AddProcess("Bill", top);
    m_model.OpenDirectories();

    CGraphicsContainer* pObjects = m_model.ObjectDirectory();
    EXPECT_EQ(Node(pObjects, amount)->GetParentName(), Id(order));
    EXPECT_EQ(Node(pObjects, order)->m_childNames.GetHead(), Id(amount));
    EXPECT_EQ(Node(pObjects, order)->m_bModified, 0);
    auto* pLink = DYNAMIC_DOWNCAST(CGraphicsInheritTypeLink, pObjects->FindObject(Id(tag)));
    ASSERT_NE(pLink, nullptr);
    EXPECT_EQ(pLink->GetLabel(), "has");
    EXPECT_EQ(pLink->m_nDirection, 2);
    EXPECT_EQ(pLink->m_nExtend, 0);
    EXPECT_EQ(pLink->m_strFromNode, Id(customer));
    // A negative type makes a new type, whose id the link keeps.
    auto* pCreated = DYNAMIC_DOWNCAST(CGraphicsInheritTypeLink, pObjects->FindObject(Id(created)));
    ASSERT_NE(pCreated, nullptr);
    EXPECT_GT(pCreated->m_nRelationType, relation);
    EXPECT_EQ(m_model.CountRows("Inherit_Type_Definition", Eq("Rela_ID", pCreated->m_nRelationType)), 1);
    EXPECT_EQ(Node(m_model.ProcessDirectory(), sub)->GetParentName(), Id(top));
}

// The build hands each node the rows it already read; every node must come out as a node made on
// its own, which reads its rows, would: colour, note and class label.
TEST_F(DirectoryLoadTest, TheBuildGivesEachNodeWhatItsOwnRowsWouldGive)
{
    auto colour = [](LPCTSTR table, LPCTSTR column, long id, LPCTSTR text) {
        theModelDatabase.m_pDatabase->ExecuteSQL(CString("UPDATE ") + table + " SET Node_Color = '" + text +
                                                 "' WHERE " + Eq(column, id));
    };
    auto link = [this](long process, long object) {
        m_model.AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
            s.m_Process_ID = process;
            s.m_Matter_ID = object;
        });
    };
    long order = m_model.AddObject("Order", "Folder");
    long amount = m_model.AddObject("Amount", "Integer", order);
    long plain = m_model.AddObject("Plain");
    colour("Matter", "Matter_ID", amount, "RGB(1,2,3)");
    long orderClass = m_model.AddProcess("Order class", -1, "Process Class Node");
    long lower = m_model.AddProcess("Lower class", -1, "process class node"); // texts compare without case
    long spaced = m_model.AddProcess("Spaced class", -1, "Process Class Node  ");
    long sell = m_model.AddProcess("Sell", orderClass);
    colour("PROCESS", "Process_ID", sell, "RGB(4,5,6)");
    long clerk = m_model.AddActor("Clerk");
    colour("ACTOR", "Actor_ID", clerk, "RGB(7,8,9)");
    link(999, order);        // no such process: the next link names the note
    link(orderClass, order);
    link(sell, order);
    link(lower, amount);
    link(spaced, plain);
    long orphan = m_model.AddProcess("Orphan");
    link(orphan, 998); // no such Object

    auto expectAsMadeAlone = [](CGraphicsContainer* pContainer) {
        for (POSITION pos = pContainer->m_treeNodes.GetHeadPosition(); pos;) {
            auto* pBuilt = static_cast<CGraphicsTreeNode*>(pContainer->m_treeNodes.GetNext(pos));
            SCOPED_TRACE(pBuilt->m_strKind + " " + pBuilt->m_strName);
            CString native;
            CGraphicsTreeNode alone(pBuilt->m_strName, pBuilt->m_strLabel, native, pBuilt->m_strKind,
                                    pBuilt->m_strText, new CGraphicsTextBox);
            EXPECT_EQ(pBuilt->m_strColor, alone.m_strColor);
            EXPECT_EQ(pBuilt->GetTextBox()->m_strColor, alone.GetTextBox()->m_strColor);
            EXPECT_EQ(pBuilt->m_strNote, alone.m_strNote);
            EXPECT_EQ(pBuilt->GetTextBox()->m_strNote, alone.GetTextBox()->m_strNote);
            EXPECT_EQ(pBuilt->GetTextBox()->m_strLabel, alone.GetTextBox()->m_strLabel);
        }
    };
    m_model.OpenDirectories();
    CGraphicsContainer* pObjects = m_model.ObjectDirectory();
    CGraphicsContainer* pProcesses = m_model.ProcessDirectory();
    EXPECT_EQ(Node(pObjects, order)->m_strNote, "  <:" + Id(orderClass) + ">");
    EXPECT_EQ(Node(pObjects, amount)->m_strColor, "RGB(1,2,3)");
    EXPECT_EQ(Node(pProcesses, orderClass)->GetTextBox()->m_strLabel, "( Order )");
    EXPECT_EQ(Node(pProcesses, lower)->GetTextBox()->m_strLabel, "( Amount )");
    EXPECT_EQ(Node(pProcesses, spaced)->GetTextBox()->m_strLabel, "Spaced class");
    EXPECT_EQ(Node(pProcesses, spaced)->m_strNote, "  ( :" + Id(plain) + ")");
    EXPECT_TRUE(Node(pProcesses, orphan)->m_strNote.IsEmpty());
    for (CGraphicsContainer* pContainer : {pObjects, pProcesses, m_model.ActorDirectory()})
        expectAsMadeAlone(pContainer);

    // A link naming no element is deleted by the node that meets it, in the build as alone.
    long loose = m_model.AddObject("Loose");
    long stray = m_model.AddProcess("Stray");
    link(-1, loose);
    link(stray, -1);
    m_model.OpenDirectories();
    EXPECT_EQ(m_model.CountRows("PROCESS_MATTER", "Process_ID = -1 OR Matter_ID = -1"), 0);
    EXPECT_EQ(Node(m_model.ProcessDirectory(), sell)->m_strNote, "  ( :" + Id(order) + ")");
    EXPECT_TRUE(Node(m_model.ObjectDirectory(), loose)->m_strNote.IsEmpty());
    for (CGraphicsContainer* pContainer : {m_model.ObjectDirectory(), m_model.ProcessDirectory()})
        expectAsMadeAlone(pContainer);
}

TEST_F(DirectoryLoadTest, TheBuildAnswersByWhatItCouldRead)
{
    CObjectDirectoryDiagram objects;
    CProcessDirectoryDiagram processes;
    CActorDirectoryDiagram actors;
    const long objectRows = m_model.CountRows("Matter");
    EXPECT_EQ(objects.LoadFromModel(), objectRows ? 2 : 1);
    m_model.AddObject("Order");
    EXPECT_EQ(objects.LoadFromModel(), 2);
    CGraphicsContainer* pBuilt = objects.m_pContainer;

    // A missing element table: its message, 0, and the container stays.
    m_model.DropTable("Matter");
    m_boxes.Answer(IDOK);
    EXPECT_EQ(objects.LoadFromModel(), 0);
    EXPECT_EQ(m_boxes.LastText(), "Can't open Data_Object. Possible repository damaged.");
    EXPECT_EQ(objects.m_pContainer, pBuilt);

    // An empty element table: 1 with a new empty container.
    theModelDatabase.m_pDatabase->ExecuteSQL("DELETE FROM PROCESS");
    EXPECT_EQ(processes.LoadFromModel(), 1);
    EXPECT_TRUE(processes.m_pContainer->m_treeNodes.IsEmpty());

    // A missing link table: 0 with the nodes built so far.
    m_model.AddActor("Clerk");
    m_model.DropTable("ACTOR_SUBACTOR");
    m_boxes.Answer(IDOK);
    EXPECT_EQ(actors.LoadFromModel(), 0);
    EXPECT_EQ(m_boxes.LastText(), "Can't open Sub-Actor. Possible Repository damaged.");
    EXPECT_FALSE(actors.m_pContainer->m_treeNodes.IsEmpty());
}

class DirectoryStoreTest : public DirectoryLoadTest
{
protected:
    void SetUp() override
    {
        m_order = m_model.AddObject("Order", "Folder");
        m_customer = m_model.AddObject("Customer", "Folder");
        m_amount = m_model.AddObject("Amount", "Integer", m_order);
        m_relation = m_model.AddRelationType("has");
        m_tag = m_model.AddRelationLink(m_relation, m_customer, m_order);
        m_model.OpenDirectories();
        m_pObjects = m_model.ObjectDirectory();
    }
    CObjectDirectoryDiagram* Diagram() { return static_cast<CObjectDirectoryDiagram*>(theApp.m_pObjectDiagram); }

    long m_order = 0, m_customer = 0, m_amount = 0, m_relation = 0, m_tag = 0;
    CGraphicsContainer* m_pObjects = nullptr;
};

TEST_F(DirectoryStoreTest, AStoreSwitchedOffWritesNothingButForgetsTheRemovedLinks)
{
    Node(m_pObjects, m_order)->AddChildName(Id(m_customer));
    Node(m_pObjects, m_order)->m_bModified = 1;
    m_pObjects->RemoveLink(Id(m_tag));
    EXPECT_EQ(Diagram()->SaveToModel(), 1);
    EXPECT_EQ(m_model.CountRows("Matter_SubMatter"), 1);
    EXPECT_EQ(m_model.CountRows("INHERIT_MATTER"), 1);
    EXPECT_TRUE(m_pObjects->m_removedLinks.IsEmpty());

    // The next store deletes the row that lost its link.
    theApp.m_bDirectorySaveAllowed = 1;
    EXPECT_EQ(Diagram()->SaveToModel(), 1);
    EXPECT_EQ(m_model.CountRows("INHERIT_MATTER"), 0);
    EXPECT_EQ(m_model.CountRows("Matter_SubMatter", Eq("Matter_ID", m_order)), 2);
    EXPECT_EQ(Node(m_pObjects, m_order)->m_bModified, 0);
}

TEST_F(DirectoryStoreTest, AStoreWritesOneRowPerChildAboveZeroAndRewritesTheRelationRows)
{
    theApp.m_bDirectorySaveAllowed = 1;
    CGraphicsTreeNode* pOrder = Node(m_pObjects, m_order);
    pOrder->RemoveAllChildNames();
    for (LPCTSTR child : {"12", "0", "15"})
        pOrder->AddChildName(child);
    pOrder->m_bModified = 1;
    auto* pLink = DYNAMIC_DOWNCAST(CGraphicsInheritTypeLink, m_pObjects->FindObject(Id(m_tag)));
    pLink->m_nExtend = 45;
    pLink->m_nDirection = 7;
    m_model.AddRelationLink(m_relation, m_order, m_customer); // a row the directory never saw

    EXPECT_EQ(Diagram()->SaveToModel(), 1);
    EXPECT_EQ(m_model.CountRows("Matter_SubMatter"), 2);
    EXPECT_EQ(m_model.CountRows("Matter_SubMatter", Eq("Matter_ID", m_order) + " AND SubMatter_ID IN (12, 15)"), 2);
    EXPECT_EQ(m_model.CountRows("INHERIT_MATTER"), 1);
    EXPECT_EQ(m_model.CountRows("INHERIT_MATTER", Eq("Tag", m_tag) + " AND Extend = 45 AND Direction = 0"), 1);
}

TEST_F(DirectoryStoreTest, AStoreThatCannotReadTheRelationRowsKeepsEveryRow)
{
    theApp.m_bDirectorySaveAllowed = 1;
    CGraphicsTreeNode* pOrder = Node(m_pObjects, m_order);
    pOrder->AddChildName(Id(m_customer));
    pOrder->m_bModified = 1;
    m_model.DropTable("INHERIT_MATTER");
    EXPECT_EQ(Diagram()->SaveToModel(), 0);
    EXPECT_EQ(m_model.CountRows("Matter_SubMatter"), 1);
    EXPECT_EQ(m_model.CountRows("Matter_SubMatter", Eq("SubMatter_ID", m_amount)), 1);
    EXPECT_EQ(pOrder->m_bModified, 1); // kept for a later store
}

TEST_F(DirectoryStoreTest, AStoreLeavesRowsThatNameTheChildrenInOrderAndRewritesThemOtherwise)
{
    theApp.m_bDirectorySaveAllowed = 1;
    AddMemberRow(m_order, m_customer); // as a re-link writes it, before the store
    ExecuteModelSql("CREATE TABLE Link_Writes (Kind TEXT)");
    ExecuteModelSql("CREATE TRIGGER Link_Added AFTER INSERT ON Matter_SubMatter BEGIN "
                    "INSERT INTO Link_Writes VALUES ('insert'); END");
    ExecuteModelSql("CREATE TRIGGER Link_Deleted AFTER DELETE ON Matter_SubMatter BEGIN "
                    "INSERT INTO Link_Writes VALUES ('delete'); END");
    CGraphicsTreeNode* pOrder = Node(m_pObjects, m_order);
    auto storedChildren = [&] {
        std::vector<long> children;
        std::unique_ptr<CMatterSubMatterSet> pSet(Row<CMatterSubMatterSet>(Eq("Matter_ID", m_order)));
        for (; !pSet->IsEOF(); pSet->MoveNext())
            children.push_back(pSet->m_SubMatter_ID);
        return children;
    };

    // The rows already name the children in their order.
    pOrder->AddChildName(Id(m_customer));
    pOrder->m_bModified = 1;
    EXPECT_EQ(Diagram()->SaveToModel(), 1);
    EXPECT_EQ(m_model.CountRows("Link_Writes"), 0);
    EXPECT_EQ(storedChildren(), (std::vector<long>{m_amount, m_customer}));
    EXPECT_EQ(pOrder->m_bModified, 0);

    // Another order is written as the node has it.
    pOrder->RemoveAllChildNames();
    pOrder->AddChildName(Id(m_customer));
    pOrder->AddChildName(Id(m_amount));
    pOrder->m_bModified = 1;
    EXPECT_EQ(Diagram()->SaveToModel(), 1);
    EXPECT_EQ(m_model.CountRows("Link_Writes"), 4);
    EXPECT_EQ(storedChildren(), (std::vector<long>{m_customer, m_amount}));
}
