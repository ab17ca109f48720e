#include "model/MatterObject.h"

#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelTables.h"
#include "diagram/InheritTypeLink.h"
#include "model/ModelItem.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/SystemDirectories.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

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
    long Count(LPCTSTR table, LPCTSTR filter) { return m_model.CountRows(table, filter); }

    ModelFixture m_model;
    DirectoryFixture m_directories;
    SavedValue<int> m_savedLanguage{NativeLanguageMode};
};

void AddRelationRow(long from, long to, int extend)
{
    CString sql;
    sql.Format("INSERT INTO INHERIT_MATTER (Rela_ID, FromMatter_ID, ToMatter_ID, Extend) VALUES (1, %ld, %ld, %d)",
               from, to, extend);
    ExecuteModelSql(sql);
}

} // namespace

TEST_F(MatterObjectTest, LoadingTakesTheNameFromTheNodeAndSavingWritesRowAndNode)
{
    AddObjectRow(5, "Stored", "Text");
    ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = 'Stored_Prog', X = 7, Y = 8 WHERE Matter_ID = 5");
    ExecuteModelSql("INSERT INTO System_Defined_Name (List_Name, Item_Name) VALUES ('Default Access Type', 'private')");
    CGraphicsTreeNode* pNode = m_directories.AddNode(m_directories.Objects(), 5, "Sales Order");

    auto pObject = Load(5);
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
    EXPECT_EQ(pNode->m_strNativeLabel, "Sales Order");
    EXPECT_TRUE(pNode->m_bModified);
    {
        auto pRow = Row(5);
        EXPECT_EQ(pRow->m_Name, "Sales Order");
        EXPECT_EQ(pRow->m_FormShow_Name, "Sales Order");
        EXPECT_EQ(pRow->m_Programming_Object_Name, "Sales_Order");
        EXPECT_EQ(pRow->m_Data_Type, "Text");
        EXPECT_EQ(pRow->m_Private_Type, "private");
        pRow->Close();
    }

    // An empty name leaves the stored Name as it is.
    pObject->m_strName = "";
    EXPECT_TRUE(CMatterObject::Save(pObject.get()));
    auto pRow = Row(5);
    EXPECT_EQ(pRow->m_Name, "Sales Order");
    pRow->Close();

    // No row: nothing is written.
    CMatterObject missing;
    missing.m_nMatterID = 99;
    missing.m_strName = "Ghost";
    EXPECT_FALSE(CMatterObject::Save(&missing));
    EXPECT_EQ(m_directories.Node(m_directories.Objects(), 99), nullptr);
    EXPECT_EQ(Load(99), nullptr);
}

TEST_F(MatterObjectTest, AnObjectWithoutNodeLoadsEmptyAndSavingCreatesItsNode)
{
    AddObjectRow(6, "Customer", "Folder");
    AddObjectRow(8, "Name", "Text");
    AddMemberRow(6, 8);
    auto pObject = Load(6);
    ASSERT_TRUE(pObject);
    EXPECT_EQ(pObject->m_strName, "");
    EXPECT_TRUE(pObject->m_memberList.IsEmpty());
    EXPECT_TRUE(pObject->m_relationList.IsEmpty());

    pObject->m_strName = "Customer";
    pObject->m_strShowName = "客户";
    pObject->m_strNodeColor = "RGB(1,2,3)";
    EXPECT_TRUE(CMatterObject::Save(pObject.get()));
    CGraphicsTreeNode* pNode = m_directories.Node(m_directories.Objects(), 6);
    ASSERT_NE(pNode, nullptr);
    EXPECT_EQ(pNode->m_strLabel, "Customer");
    EXPECT_EQ(pNode->m_strNativeLabel, "客户");
    EXPECT_EQ(pNode->m_strKind, "Matter");
    EXPECT_EQ(pNode->m_strColor, "RGB(1,2,3)");
    EXPECT_EQ(pNode->m_strDataType, "Folder");
    EXPECT_EQ(CRect(pNode->m_rect), CRect(0, 0, 10, -10));
    EXPECT_TRUE(m_directories.Objects()->GetRoot()->m_bModified);
}

TEST_F(MatterObjectTest, ANewObjectGetsTheKeyOfItsOwnRowWhileAnEarlierBlankRowIsLeft)
{
    AddObjectRow(3, " ", "");
    auto pObject = std::unique_ptr<CMatterObject>(CMatterObject::CreateNew());
    ASSERT_TRUE(pObject);
    EXPECT_GT(pObject->m_nMatterID, 3);
    EXPECT_FALSE(pObject->m_bNew);
    EXPECT_EQ(pObject->m_nX, 350);
    auto pRow = Row(pObject->m_nMatterID);
    EXPECT_EQ(pRow->m_Private_Type, "public");
    EXPECT_EQ(pRow->m_Object_Storage, "automatic");
    pRow->Close();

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
    EXPECT_EQ(pItem->m_Name, "Label" + CModelObject::KeyText(itemId));
    EXPECT_EQ(pItem->m_Programming_Object_Name, "Label" + CModelObject::KeyText(itemId));
    EXPECT_EQ(pItem->m_FormShow_Name, "Total");
    pItem->Close();
}

TEST_F(MatterObjectTest, ANewRelationTakesTheTagOfItsOwnRowAndJoinsTheDirectory)
{
    AddObjectRow(5, "Order", "Folder");
    AddObjectRow(6, "Customer", "Folder");
    m_directories.AddNode(m_directories.Objects(), 5, "Order");
    CGraphicsTreeNode* pTarget = m_directories.AddNode(m_directories.Objects(), 6, "Customer");
    // A row left with the placeholder by an earlier, broken save.
    AddRelationRow(5, 6, -2);

    auto pObject = Load(6);
    ASSERT_TRUE(pObject);
    CInheritMatterLink* pRelation = new CInheritMatterLink;
    pRelation->m_nRelaID = 3;
    pRelation->m_nFromID = 5;
    pRelation->m_nToID = 6;
    pRelation->m_strFromName = "Order";
    pRelation->m_strToName = "Customer";
    pRelation->m_strRelationName = "places";
    pRelation->m_nDirection = 1;
    pObject->m_relationList.AddTail(pRelation);
    EXPECT_TRUE(CMatterObject::Save(pObject.get()));

    ASSERT_GT(pRelation->m_nTag, 1);
    CString tag = CModelObject::KeyText(pRelation->m_nTag);
    EXPECT_EQ(Count("INHERIT_MATTER", "Extend = -2"), 1);
    EXPECT_EQ(Count("INHERIT_MATTER", "Extend = 0 AND Rela_ID = 3 AND FromMatter_ID = 5 AND ToMatter_ID = 6 AND Direction = 1 AND Tag = " + tag), 1);
    ASSERT_EQ(pTarget->m_linkNames.GetCount(), 1);
    EXPECT_EQ(pTarget->m_linkNames.GetHead(), tag);
    ASSERT_EQ(m_directories.Objects()->m_objects.GetCount(), 1);
    auto* pLink = DYNAMIC_DOWNCAST(CGraphicsInheritTypeLink, m_directories.Objects()->FindObject(tag));
    ASSERT_NE(pLink, nullptr);
    EXPECT_EQ(pLink->m_strFromNode, "5");
    EXPECT_EQ(pLink->m_strToNode, "6");
    EXPECT_EQ(pLink->m_nRelationType, 3);
    EXPECT_EQ(pLink->GetLabel(), "places");

    // Saved again, nothing changes; loaded again, the relation comes from the directory.
    EXPECT_TRUE(CMatterObject::Save(pObject.get()));
    EXPECT_EQ(Count("INHERIT_MATTER", ""), 2);
    EXPECT_EQ(m_directories.Objects()->m_objects.GetCount(), 1);
    auto pReloaded = Load(6);
    ASSERT_EQ(pReloaded->m_relationList.GetCount(), 1);
    auto* pLoaded = static_cast<CInheritMatterLink*>(pReloaded->m_relationList.GetHead());
    EXPECT_EQ(pLoaded->m_nTag, pRelation->m_nTag);
    EXPECT_EQ(pLoaded->m_strFromName, "Order");
    EXPECT_EQ(pLoaded->m_strRelationName, "places");
    // The source of the relation does not list it: it is not its target.
    EXPECT_TRUE(Load(5)->m_relationList.IsEmpty());
}

TEST_F(MatterObjectTest, ProcessesListSubProcessesWithoutObjectsOfTheirOwnAndEndOnACycle)
{
    AddObjectRow(5, "Order", "Folder");
    AddObjectRow(7, "Invoice", "Folder");
    for (long id : {10, 11, 12, 13, 14}) {
        CString sql;
        sql.Format("INSERT INTO PROCESS (Process_ID, Name) VALUES (%ld, 'P%ld')", id, id);
        ExecuteModelSql(sql);
    }
    ExecuteModelSql("INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (10, 5)");
    ExecuteModelSql("INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (13, 7)");
    // 10 > 11 > 12 > 10 is a cycle; 13 belongs to Invoice, and 14 below it too.
    for (auto pair : std::vector<std::pair<int, int>>{{10, 11}, {11, 12}, {12, 10}, {10, 13}, {13, 14}}) {
        CString sql;
        sql.Format("INSERT INTO PROCESS_SUBPROCESS (Process_ID, Sub_ID) VALUES (%d, %d)", pair.first, pair.second);
        ExecuteModelSql(sql);
    }
    auto pObject = Load(5);
    ASSERT_TRUE(pObject);
    EXPECT_EQ(pObject->m_nFirstProcessID, 10);
    std::vector<CString> names;
    for (POSITION pos = pObject->m_processList.GetHeadPosition(); pos != nullptr;)
        names.push_back(static_cast<CProcessLink*>(pObject->m_processList.GetNext(pos))->m_strName);
    EXPECT_EQ(names, (std::vector<CString>{"P10", "P11", "P12"}));
}

TEST_F(MatterObjectTest, DeletingAMemberRemovesItsPairsAndEveryRelationOnEitherSide)
{
    for (long id : {5, 6, 7, 8})
        AddObjectRow(id, "O", "Folder");
    AddMemberRow(5, 6);
    AddMemberRow(6, 8);
    AddMemberRow(5, 7);
    AddRelationRow(6, 5, 0);
    AddRelationRow(7, 6, 0);
    AddRelationRow(5, 7, 0);
    ExecuteModelSql("INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (10, 6)");
    auto pObject = Load(6);
    ASSERT_TRUE(pObject);
    pObject->m_memberList.AddTail(new CSubMatterLink);
    EXPECT_TRUE(pObject->DeleteRecords());
    EXPECT_TRUE(pObject->m_memberList.IsEmpty());
    EXPECT_EQ(Count("Matter", "Matter_ID = 6"), 0);
    EXPECT_EQ(Count("Matter", ""), 3);
    EXPECT_EQ(Count("Matter_SubMatter", ""), 1);
    EXPECT_EQ(Count("Matter_SubMatter", "Matter_ID = 5 AND SubMatter_ID = 7"), 1);
    EXPECT_EQ(Count("INHERIT_MATTER", ""), 1);
    EXPECT_EQ(Count("INHERIT_MATTER", "FromMatter_ID = 5 AND ToMatter_ID = 7"), 1);
    EXPECT_EQ(Count("PROCESS_MATTER", ""), 0);
}

TEST_F(MatterObjectTest, ListsAndTreesFollowTheDirectory)
{
    AddObjectRow(5, "Order", "Folder");
    AddObjectRow(6, "Line", "Folder");
    m_directories.AddNode(m_directories.Objects(), 5, "Order", "订单");
    m_directories.AddNode(m_directories.Objects(), 6, "Line", "", 5);
    std::unique_ptr<CObList> pList(CMatterObject::ListAllMatters());
    ASSERT_EQ(pList->GetCount(), 2);
    auto* pFirst = static_cast<CModelItem*>(pList->GetHead());
    EXPECT_EQ(pFirst->m_strName, "Order");
    EXPECT_EQ(pFirst->m_strSecondText, "订单");
    EXPECT_EQ(pFirst->m_nID, 5);
    DeleteAllObjects(pList.get());

    std::unique_ptr<CModelItemTree> pTree(CMatterObject::BuildMatterTree());
    ASSERT_NE(pTree->Find(6), nullptr);
    EXPECT_EQ(pTree->Find(6)->m_pParent, pTree->Find(5));

    CMatterObject object;
    EXPECT_EQ(object.GetNodeLabel(6), "Line");
    EXPECT_EQ(object.GetNodeLabel(9), "");
    long member = 6, owner = 5;
    EXPECT_FALSE(CMatterObject::IsSubMatterOf(member, owner));
    AddMemberRow(5, 6);
    EXPECT_TRUE(CMatterObject::IsSubMatterOf(member, owner));

    auto pOrder = Load(5);
    EXPECT_TRUE(pOrder->HasMembers());
    EXPECT_FALSE(Load(6)->HasMembers());

    CObList items;
    pOrder->m_strDescription = "What was ordered";
    pOrder->GetDefinitionFormItems(&items, TRUE);
    pOrder->GetDefinitionFormItems(&items, FALSE);
    ASSERT_EQ(items.GetCount(), 5);
    DeleteAllObjects(&items);
}

TEST_F(MatterObjectTest, SavingBringsTheMemberNodesInLineWithTheMemberList)
{
    for (long id : {4, 5, 6, 7, 8, 9})
        AddObjectRow(id, "O", "Folder");
    CGraphicsContainer* pObjects = m_directories.Objects();
    CGraphicsTreeNode* pOther = m_directories.AddNode(pObjects, 4, "Other");
    CGraphicsTreeNode* pOrder = m_directories.AddNode(pObjects, 5, "Order");
    m_directories.AddNode(pObjects, 6, "Date", "", 5);
    m_directories.AddNode(pObjects, 7, "Amount", "", 5);
    m_directories.AddNode(pObjects, 8, "Stray", "", 5);
    m_directories.AddNode(pObjects, 9, "Buyer", "", 4);
    AddMemberRow(5, 6);
    AddMemberRow(5, 7);
    AddMemberRow(4, 9);

    auto pObject = Load(5);
    ASSERT_TRUE(pObject);
    ASSERT_EQ(pObject->m_memberList.GetCount(), 3);
    EXPECT_EQ(static_cast<CSubMatterLink*>(pObject->m_memberList.GetTail())->m_strMemberName, "Stray");
    // Amount and Stray leave the list; Buyer joins it from under Other.
    for (int i = 0; i < 2; ++i)
        delete static_cast<CObject*>(pObject->m_memberList.RemoveTail());
    CSubMatterLink* pBuyer = new CSubMatterLink;
    pBuyer->m_nMatterID = 5;
    pBuyer->m_nSubMatterID = 9;
    pObject->m_memberList.AddTail(pBuyer);
    EXPECT_TRUE(CMatterObject::Save(pObject.get()));

    std::vector<CString> children;
    for (POSITION pos = pOrder->m_childNames.GetHeadPosition(); pos != nullptr;)
        children.push_back(pOrder->m_childNames.GetNext(pos));
    // Amount keeps its pair row and stays; Stray had none and goes with its row.
    EXPECT_EQ(children, (std::vector<CString>{"6", "7", "9"}));
    EXPECT_TRUE(pOther->m_childNames.IsEmpty());
    EXPECT_EQ(m_directories.Node(pObjects, 9)->m_strParentName, "5");
    EXPECT_EQ(m_directories.Node(pObjects, 8), nullptr);
    EXPECT_EQ(Count("Matter", "Matter_ID = 8"), 0);
    EXPECT_EQ(Count("Matter", "Matter_ID = 7"), 1);
    EXPECT_TRUE(pObjects->m_removedNodes.IsEmpty());
}

TEST_F(MatterObjectTest, ARelationLeftOutOfTheListLeavesTheDirectory)
{
    AddObjectRow(5, "Order", "Folder");
    AddObjectRow(6, "Customer", "Folder");
    CGraphicsContainer* pObjects = m_directories.Objects();
    m_directories.AddNode(pObjects, 5, "Order");
    CGraphicsTreeNode* pTarget = m_directories.AddNode(pObjects, 6, "Customer");
    for (LPCTSTR tag : {"21", "22"}) {
        auto* pLink = new CGraphicsInheritTypeLink(tag, "places", "5", "6", 0);
        pObjects->AddLink(pLink);
    }
    // A link name without a link object is passed over.
    pTarget->AddLinkName("23");

    auto pObject = Load(6);
    ASSERT_EQ(pObject->m_relationList.GetCount(), 2);
    delete static_cast<CObject*>(pObject->m_relationList.RemoveHead());
    CMatterObject::Save(pObject.get());
    EXPECT_EQ(pObjects->FindObject("21")->m_bRemoved, 1);
    EXPECT_EQ(pObjects->m_objects.GetCount(), 1);
    EXPECT_EQ(pTarget->FindLinkName("21"), 0);
    EXPECT_NE(pTarget->FindLinkName("22"), 0);
}
