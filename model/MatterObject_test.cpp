#include "model/MatterObject.h"

#include "common/PrintItems.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelTables.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/DirectoryTreeNodes.h"
#include "diagram/InheritTypeLink.h"
#include "model/DirectoryNodes.h"
#include "model/ModelItem.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/SystemDirectoryFixture.h"
#include "testing/SystemDirectoryNodes.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Objects on a model whose directories were built from its rows.
class MatterObjectTest : public OrvoTest
{
protected:
    void SetUp() override { NativeLanguageMode = 0; }

    std::unique_ptr<CMatterObject> Load(long id)
    {
        long key = id;
        return std::unique_ptr<CMatterObject>(CMatterObject::LoadOrCreate(key));
    }
    std::unique_ptr<CMatterSet> Row(long id) { return std::unique_ptr<CMatterSet>(CMatterObject::OpenMatterSet(id)); }
    CGraphicsTreeNode* Node(long id) { return FindDirectoryNode(m_model.ObjectDirectory(), id); }
    long Count(LPCTSTR table, const CString& filter = "") { return m_model.CountRows(table, filter); }
    static CString Id(long id) { return CModelObject::KeyText(id); }

    DirectoryModelFixture m_model;
    SavedValue<int> m_savedLanguage{NativeLanguageMode};
};

} // namespace

TEST_F(MatterObjectTest, LoadingTakesTheNameFromTheNodeAndSavingWritesRowAndNode)
{
    long order = m_model.AddObject("Sales Order", "Text");
    ExecuteModelSql("INSERT INTO System_Defined_Name (List_Name, Item_Name) VALUES ('Default Access Type', 'private')");
    m_model.OpenDirectories();
    // The row's Name and programming name are not read: the node is the authority.
    ExecuteModelSql("UPDATE Matter SET Name = 'Stored', Programming_Object_Name = 'Stored_Prog', X = 7 WHERE Matter_ID = " +
                    Id(order));

    auto pObject = Load(order);
    ASSERT_TRUE(pObject);
    EXPECT_EQ(pObject->m_strName, "Sales Order");
    EXPECT_EQ(pObject->m_strProgrammingName, "Sales_Order");
    EXPECT_EQ(pObject->m_strAccessType, "private");
    EXPECT_EQ(pObject->m_nX, 7);
    EXPECT_FALSE(pObject->m_bModified);

    pObject->m_strDataType = "Text (50)";
    pObject->m_strShowName = "";
    pObject->m_bModified = TRUE;
    EXPECT_TRUE(CMatterObject::Save(pObject.get()));
    EXPECT_FALSE(pObject->m_bModified);
    EXPECT_EQ(pObject->m_strDataType, "Text");
    EXPECT_EQ(pObject->m_strShowName, "Sales Order");
    EXPECT_EQ(Node(order)->m_strNativeLabel, "Sales Order");
    EXPECT_TRUE(Node(order)->m_bModified);
    {
        auto pRow = Row(order);
        EXPECT_EQ(pRow->m_Name, "Sales Order");
        EXPECT_EQ(pRow->m_FormShow_Name, "Sales Order");
        EXPECT_EQ(pRow->m_Programming_Object_Name, "Sales_Order");
        EXPECT_EQ(pRow->m_Data_Type, "Text");
        EXPECT_EQ(pRow->m_Private_Type, "private");
        pRow->Close();
    }

    // An empty name leaves the stored Name as it is, and its programming name.
    pObject->m_strName = "";
    EXPECT_TRUE(CMatterObject::Save(pObject.get()));
    {
        auto pRow = Row(order);
        EXPECT_EQ(pRow->m_Name, "Sales Order");
        EXPECT_EQ(pRow->m_Programming_Object_Name, "Sales_Order");
        pRow->Close();
    }
    EXPECT_EQ(Node(order)->m_strLabel, "Sales Order");

    // No row: nothing is written, and nothing loads.
    CMatterObject missing;
    missing.m_nMatterID = 99;
    missing.m_strName = "Ghost";
    EXPECT_FALSE(CMatterObject::Save(&missing));
    EXPECT_EQ(Node(99), nullptr);
    EXPECT_EQ(Load(99), nullptr);
}

TEST_F(MatterObjectTest, AnObjectWithoutNodeLoadsEmptyAndSavingCreatesItsNode)
{
    m_model.OpenDirectories();
    long customer = m_model.AddObject("Customer", "Folder");
    m_model.AddObject("Name", "Text", customer);
    auto pObject = Load(customer);
    ASSERT_TRUE(pObject);
    EXPECT_EQ(pObject->m_strName, "");
    EXPECT_TRUE(pObject->m_memberList.IsEmpty());
    EXPECT_TRUE(pObject->m_relationList.IsEmpty());

    pObject->m_strName = "Customer";
    pObject->m_strShowName = "客户";
    pObject->m_strNodeColor = "RGB(1,2,3)";
    EXPECT_TRUE(CMatterObject::Save(pObject.get()));
    CGraphicsTreeNode* pNode = Node(customer);
    ASSERT_NE(pNode, nullptr);
    EXPECT_EQ(pNode->m_strLabel, "Customer");
    EXPECT_EQ(pNode->m_strNativeLabel, "客户");
    EXPECT_EQ(pNode->m_strKind, "Matter");
    EXPECT_EQ(pNode->m_strColor, "RGB(1,2,3)");
    EXPECT_EQ(pNode->m_strDataType, "Folder");
    EXPECT_EQ(CRect(pNode->m_rect), CRect(0, 0, 10, -10));
    EXPECT_TRUE(m_model.ObjectDirectory()->GetRoot()->m_bModified);
}

TEST_F(MatterObjectTest, ANewObjectGetsTheKeyOfItsOwnRowWhileAnEarlierBlankRowIsLeft)
{
    m_model.OpenDirectories();
    long blank = m_model.AddObject(" ", "");
    auto pObject = std::unique_ptr<CMatterObject>(CMatterObject::CreateNew());
    ASSERT_TRUE(pObject);
    EXPECT_GT(pObject->m_nMatterID, blank);
    EXPECT_FALSE(pObject->m_bNew);
    EXPECT_EQ(pObject->m_nX, 350);
    {
        auto pRow = Row(pObject->m_nMatterID);
        EXPECT_EQ(pRow->m_Private_Type, "public");
        EXPECT_EQ(pRow->m_Object_Storage, "automatic");
        pRow->Close();
    }

    long id = -1;
    auto pNew = std::unique_ptr<CMatterObject>(CMatterObject::LoadOrCreate(id));
    ASSERT_TRUE(pNew);
    EXPECT_TRUE(pNew->m_bNew);
    EXPECT_EQ(id, pNew->m_nMatterID);
    EXPECT_GT(id, pObject->m_nMatterID);

    CMatterObject item;
    long itemId = item.InsertItemRecord("Label", "Total", "Label");
    ASSERT_GT(itemId, id);
    auto pItem = Row(itemId);
    EXPECT_EQ(pItem->m_Name, "Label" + Id(itemId));
    EXPECT_EQ(pItem->m_Programming_Object_Name, "Label" + Id(itemId));
    EXPECT_EQ(pItem->m_FormShow_Name, "Total");
    pItem->Close();
}

TEST_F(MatterObjectTest, ANewRelationTakesTheTagOfItsOwnRowAndJoinsTheDirectory)
{
    long order = m_model.AddObject("Order", "Folder");
    long customer = m_model.AddObject("Customer", "Folder");
    m_model.OpenDirectories();
    // A row left with the placeholder by an earlier, broken save.
    long leftover = m_model.AddRelationLink(1, order, customer, -2);

    auto pObject = Load(customer);
    ASSERT_TRUE(pObject);
    CInheritMatterLink* pRelation = new CInheritMatterLink;
    pRelation->m_nRelaID = 3;
    pRelation->m_nFromID = order;
    pRelation->m_nToID = customer;
    pRelation->m_strFromName = "Order";
    pRelation->m_strToName = "Customer";
    pRelation->m_strRelationName = "places";
    pRelation->m_nDirection = 1;
    pObject->m_relationList.AddTail(pRelation);
    EXPECT_TRUE(CMatterObject::Save(pObject.get()));

    ASSERT_GT(pRelation->m_nTag, leftover);
    CString tag = Id(pRelation->m_nTag);
    EXPECT_EQ(Count("INHERIT_MATTER", "Extend = -2"), 1);
    EXPECT_EQ(Count("INHERIT_MATTER", "Extend = 0 AND Rela_ID = 3 AND Direction = 1 AND FromMatter_ID = " + Id(order) +
                                          " AND ToMatter_ID = " + Id(customer) + " AND Tag = " + tag),
              1);
    ASSERT_EQ(Node(customer)->m_linkNames.GetCount(), 1);
    EXPECT_EQ(Node(customer)->m_linkNames.GetHead(), tag);
    ASSERT_EQ(m_model.ObjectDirectory()->m_objects.GetCount(), 1);
    auto* pLink = DYNAMIC_DOWNCAST(CGraphicsInheritTypeLink, m_model.ObjectDirectory()->FindObject(tag));
    ASSERT_NE(pLink, nullptr);
    EXPECT_EQ(pLink->m_strFromNode, Id(order));
    EXPECT_EQ(pLink->m_strToNode, Id(customer));
    EXPECT_EQ(pLink->m_nRelationType, 3);
    EXPECT_EQ(pLink->GetLabel(), "places");
    // Stored by the directory, the row keeps the names of its objects; the leftover row, which
    // no link of the directory names, goes.
    theApp.m_bDirectorySaveAllowed = 1;
    EXPECT_EQ(theApp.m_pObjectDiagram->SaveToModel(), 1);
    EXPECT_EQ(Count("INHERIT_MATTER", "FromMatter_Name = 'Order' AND ToMatter_Name = 'Customer' AND Tag = " + tag), 1);
    EXPECT_EQ(Count("INHERIT_MATTER"), 1);

    // Saved again, nothing changes; loaded again, the relation comes from the directory.
    EXPECT_TRUE(CMatterObject::Save(pObject.get()));
    EXPECT_EQ(Count("INHERIT_MATTER"), 1);
    EXPECT_EQ(m_model.ObjectDirectory()->m_objects.GetCount(), 1);
    auto pReloaded = Load(customer);
    ASSERT_EQ(pReloaded->m_relationList.GetCount(), 1);
    auto* pLoaded = static_cast<CInheritMatterLink*>(pReloaded->m_relationList.GetHead());
    EXPECT_EQ(pLoaded->m_nTag, pRelation->m_nTag);
    EXPECT_EQ(pLoaded->m_strFromName, "Order");
    EXPECT_EQ(pLoaded->m_strRelationName, "places");
    // The source of the relation does not list it: it is not its target.
    EXPECT_TRUE(Load(order)->m_relationList.IsEmpty());
}

TEST_F(MatterObjectTest, ARelationLeftOutOfTheListLeavesTheDirectory)
{
    long order = m_model.AddObject("Order", "Folder");
    long customer = m_model.AddObject("Customer", "Folder");
    long type = m_model.AddRelationType("places");
    long first = m_model.AddRelationLink(type, order, customer);
    long second = m_model.AddRelationLink(type, order, customer);
    m_model.OpenDirectories();
    CGraphicsTreeNode* pTarget = Node(customer);
    // A link name without a link object is passed over.
    pTarget->AddLinkName(Id(second + 1));

    auto pObject = Load(customer);
    ASSERT_EQ(pObject->m_relationList.GetCount(), 2);
    EXPECT_EQ(static_cast<CInheritMatterLink*>(pObject->m_relationList.GetHead())->m_strRelationName, "places");
    delete static_cast<CObject*>(pObject->m_relationList.RemoveHead());
    CMatterObject::Save(pObject.get());
    EXPECT_EQ(m_model.ObjectDirectory()->FindObject(Id(first))->m_bRemoved, 1);
    EXPECT_EQ(m_model.ObjectDirectory()->m_objects.GetCount(), 1);
    EXPECT_EQ(pTarget->FindLinkName(Id(first)), 0);
    EXPECT_NE(pTarget->FindLinkName(Id(second)), 0);
}

TEST_F(MatterObjectTest, SavingBringsTheMemberNodesInLineWithTheMemberList)
{
    long other = m_model.AddObject("Other", "Folder");
    long order = m_model.AddObject("Order", "Folder");
    long date = m_model.AddObject("Date", "Time", order);
    long amount = m_model.AddObject("Amount", "Integer", order);
    long stray = m_model.AddObject("Stray", "Text", order);
    long buyer = m_model.AddObject("Buyer", "Text", other);
    m_model.OpenDirectories();
    // Stray is a child of Order in the directory only.
    ExecuteModelSql("DELETE FROM Matter_SubMatter WHERE SubMatter_ID = " + Id(stray));

    auto pObject = Load(order);
    ASSERT_TRUE(pObject);
    ASSERT_EQ(pObject->m_memberList.GetCount(), 3);
    EXPECT_EQ(static_cast<CSubMatterLink*>(pObject->m_memberList.GetTail())->m_strMemberName, "Stray");
    // Amount and Stray leave the list; Buyer joins it from under Other.
    for (int i = 0; i < 2; ++i)
        delete static_cast<CObject*>(pObject->m_memberList.RemoveTail());
    CSubMatterLink* pBuyer = new CSubMatterLink;
    pBuyer->m_nMatterID = order;
    pBuyer->m_nSubMatterID = buyer;
    pObject->m_memberList.AddTail(pBuyer);
    EXPECT_TRUE(CMatterObject::Save(pObject.get()));

    // Amount keeps its pair row and stays; Stray had none and goes with its row.
    EXPECT_EQ(ChildNames(Node(order)), (std::vector<CString>{Id(date), Id(amount), Id(buyer)}));
    EXPECT_TRUE(Node(other)->m_childNames.IsEmpty());
    EXPECT_EQ(Node(buyer)->m_strParentName, Id(order));
    EXPECT_EQ(Node(stray), nullptr);
    EXPECT_EQ(Count("Matter", "Matter_ID = " + Id(stray)), 0);
    EXPECT_EQ(Count("Matter", "Matter_ID = " + Id(amount)), 1);
    EXPECT_TRUE(m_model.ObjectDirectory()->m_removedNodes.IsEmpty());
}

TEST_F(MatterObjectTest, ProcessesListSubProcessesWithoutObjectsOfTheirOwnAndEndOnACycle)
{
    long order = m_model.AddObject("Order", "Folder");
    long invoice = m_model.AddObject("Invoice", "Folder");
    long p10 = m_model.AddProcess("P10");
    long p11 = m_model.AddProcess("P11", p10);
    long p12 = m_model.AddProcess("P12", p11);
    long p13 = m_model.AddProcess("P13", p10);
    m_model.AddProcess("P14", p13);
    // P12 > P10 closes a cycle; P13 belongs to Invoice, and P14 below it too.
    ExecuteModelSql("INSERT INTO PROCESS_SUBPROCESS (Process_ID, Sub_ID) VALUES (" + Id(p12) + ", " + Id(p10) + ")");
    ExecuteModelSql("INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (" + Id(p10) + ", " + Id(order) + ")");
    ExecuteModelSql("INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (" + Id(p13) + ", " + Id(invoice) + ")");
    m_model.OpenDirectories();

    auto pObject = Load(order);
    ASSERT_TRUE(pObject);
    EXPECT_EQ(pObject->m_nFirstProcessID, p10);
    std::vector<CString> names;
    for (POSITION pos = pObject->m_processList.GetHeadPosition(); pos != nullptr;)
        names.push_back(static_cast<CProcessLink*>(pObject->m_processList.GetNext(pos))->m_strName);
    EXPECT_EQ(names, (std::vector<CString>{"P10", "P11", "P12"}));
}

TEST_F(MatterObjectTest, DeletingAMemberRemovesItsPairsAndEveryRelationOnEitherSide)
{
    long order = m_model.AddObject("Order", "Folder");
    long line = m_model.AddObject("Line", "Folder", order);
    long total = m_model.AddObject("Total", "Folder", order);
    m_model.AddObject("Price", "Number", line);
    long type = m_model.AddRelationType("has");
    m_model.AddRelationLink(type, line, order);
    m_model.AddRelationLink(type, total, line);
    m_model.AddRelationLink(type, order, total);
    ExecuteModelSql("INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (10, " + Id(line) + ")");
    m_model.OpenDirectories();

    auto pObject = Load(line);
    ASSERT_TRUE(pObject);
    ASSERT_FALSE(pObject->m_memberList.IsEmpty());
    EXPECT_TRUE(pObject->DeleteRecords());
    EXPECT_TRUE(pObject->m_memberList.IsEmpty());
    EXPECT_TRUE(pObject->m_relationList.IsEmpty());
    EXPECT_EQ(Count("Matter", "Matter_ID = " + Id(line)), 0);
    EXPECT_EQ(Count("Matter"), 3);
    EXPECT_EQ(Count("Matter_SubMatter"), 1);
    EXPECT_EQ(Count("Matter_SubMatter", "SubMatter_ID = " + Id(total)), 1);
    EXPECT_EQ(Count("INHERIT_MATTER"), 1);
    EXPECT_EQ(Count("INHERIT_MATTER", "FromMatter_ID = " + Id(order)), 1);
    EXPECT_EQ(Count("PROCESS_MATTER"), 0);
}

TEST_F(MatterObjectTest, ListsAndTreesFollowTheDirectory)
{
    long order = m_model.AddObject("Order", "Folder");
    long line = m_model.AddObject("Line", "Folder", order);
    ExecuteModelSql("UPDATE Matter SET FormShow_Name = '订单' WHERE Matter_ID = " + Id(order));
    m_model.OpenDirectories();

    std::unique_ptr<CObList> pList(CMatterObject::ListAllMatters());
    ASSERT_EQ(pList->GetCount(), 2);
    auto* pFirst = static_cast<CModelItem*>(pList->GetHead());
    EXPECT_EQ(pFirst->m_strName, "Order");
    EXPECT_EQ(pFirst->m_strSecondText, "订单");
    EXPECT_EQ(pFirst->m_nID, order);
    DeleteAllObjects(pList.get());

    std::unique_ptr<CModelItemTree> pTree(CMatterObject::BuildMatterTree());
    ASSERT_NE(pTree->Find(line), nullptr);
    EXPECT_EQ(pTree->Find(line)->m_pParent, pTree->Find(order));

    CMatterObject object;
    EXPECT_EQ(object.GetNodeLabel(line), "Line");
    EXPECT_EQ(object.GetNodeLabel(99), "");
    long member = line, owner = order;
    EXPECT_TRUE(CMatterObject::IsSubMatterOf(member, owner));
    EXPECT_FALSE(CMatterObject::IsSubMatterOf(owner, member));

    auto pOrder = Load(order);
    EXPECT_TRUE(pOrder->HasMembers());
    EXPECT_FALSE(Load(line)->HasMembers());

    CObList items;
    pOrder->m_strDescription = "What was ordered";
    pOrder->GetDefinitionFormItems(&items, TRUE);
    pOrder->GetDefinitionFormItems(&items, FALSE);
    ASSERT_EQ(items.GetCount(), 5);
    POSITION pos = items.GetHeadPosition();
    EXPECT_EQ(static_cast<CPrintTitleItem*>(items.GetNext(pos))->m_strText, "Object Definition Form");
    auto* pName = static_cast<CPrintFieldItem*>(items.GetNext(pos));
    EXPECT_EQ(pName->m_strText + "=" + pName->m_strValue, "Name=Order");
    auto* pDescription = static_cast<CPrintFieldItem*>(items.GetNext(pos));
    EXPECT_EQ(pDescription->m_strText + "=" + pDescription->m_strValue, "Description=What was ordered");
    auto* pPlainName = static_cast<CPrintTextItem*>(items.GetNext(pos));
    EXPECT_EQ(pPlainName->m_strText, "Order");
    EXPECT_EQ(pPlainName->m_nStyle, 1);
    EXPECT_EQ(static_cast<CPrintTextItem*>(items.GetNext(pos))->m_nStyle, 0);
    DeleteAllObjects(&items);
}

// The model reaches the directories only through the services the trees install: taken away, an
// open model reads and changes no node, and lets no Object be deleted; installed again, it sees
// the same directory as before.
TEST_F(MatterObjectTest, WithoutTheTreesInstalledTheModelSeesNoDirectory)
{
    long order = m_model.AddObject("Order", "Folder");
    long line = m_model.AddObject("Line", "Text", order);
    m_model.OpenDirectories();

    InstallDirectoryNodeServices(nullptr);
    struct Reinstall
    {
        ~Reinstall() { InstallDirectoryTreeNodes(); }
    } reinstall;
    EXPECT_EQ(CMatterObject::GetDirectory(), nullptr);
    EXPECT_EQ(FindDirectoryNode(DIRECTORY_CONTAINER_OBJECT, order), nullptr);
    std::unique_ptr<CObList> pList(CMatterObject::ListAllMatters());
    EXPECT_TRUE(pList->IsEmpty());
    std::unique_ptr<CObList> pItems(ListDirectoryItems(DIRECTORY_CONTAINER_OBJECT));
    EXPECT_TRUE(pItems->IsEmpty());
    std::unique_ptr<CModelItemTree> pTree(BuildDirectoryItemTree(DIRECTORY_CONTAINER_OBJECT));
    EXPECT_EQ(pTree->Find(order), nullptr);
    EXPECT_FALSE(CanDeleteDirectoryObject(Id(line)));
    auto pOrder = Load(order);
    ASSERT_TRUE(pOrder);
    EXPECT_EQ(pOrder->m_strName, "");
    EXPECT_TRUE(pOrder->m_memberList.IsEmpty());
    pOrder->m_strName = "Renamed";
    EXPECT_TRUE(CMatterObject::Save(pOrder.get()));
    EXPECT_EQ(Node(order)->m_strLabel, "Order");
    EXPECT_EQ(ChildNames(Node(order)), std::vector<CString>{Id(line)});

    InstallDirectoryTreeNodes();
    EXPECT_EQ(CMatterObject::GetDirectory(), m_model.ObjectDirectory());
    EXPECT_EQ(Load(order)->m_strName, "Order");
    EXPECT_TRUE(CanDeleteDirectoryObject(Id(line)));
}
