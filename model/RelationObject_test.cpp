#include "model/RelationObject.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "model/ModelItem.h"
#include "testing/SystemModelFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

long AddTypeWithDirection(ModelFixture& model, LPCTSTR name, long direction = 0)
{
    return model.AddRow<CInheritTypeDefinitionSet>([&](CInheritTypeDefinitionSet& s) {
        s.m_Name = name;
        s.m_Direction = direction;
    });
}

long AddPair(ModelFixture& model, long relaId, long fromId, long toId, int direction = 0)
{
    return model.AddRow<CInheritMatterSet>([&](CInheritMatterSet& s) {
        s.m_Rela_ID = relaId;
        s.m_FromMatter_ID = fromId;
        s.m_FromMatter_Name.Format("from %ld", fromId);
        s.m_ToMatter_ID = toId;
        s.m_ToMatter_Name.Format("to %ld", toId);
        s.m_Direction = direction;
    });
}

std::unique_ptr<CRelationObject> Load(long id)
{
    return std::unique_ptr<CRelationObject>(CRelationObject::LoadOrCreate(id));
}

std::vector<long> PairTags(const CRelationObject& relation)
{
    std::vector<long> tags;
    for (POSITION pos = relation.m_pairList.GetHeadPosition(); pos != nullptr;)
        tags.push_back(static_cast<CInheritMatterLink*>(relation.m_pairList.GetNext(pos))->m_nTag);
    return tags;
}

CString TagFilter(long tag)
{
    CString filter;
    filter.Format("Tag = %ld", tag);
    return filter;
}

} // namespace

TEST(RelationObject, LoadOrCreateWithANegativeIdAddsARowOfItsOwn)
{
    ModelFixture model;
    // A blank-named row left by an earlier insertion must not be taken for the new one.
    long older = AddTypeWithDirection(model, " ", 2);

    long id = -1;
    std::unique_ptr<CRelationObject> created(CRelationObject::LoadOrCreate(id));
    ASSERT_NE(created, nullptr);
    EXPECT_GT(id, older);
    EXPECT_EQ(created->m_nRelaID, id);
    EXPECT_TRUE(created->m_bNew);
    EXPECT_EQ(model.CountRows("Inherit_Type_Definition", "Name = ' '"), 2);

    created->m_strName = "owns";
    created->m_bModified = TRUE;
    EXPECT_TRUE(CRelationObject::Save(created.get()));
    EXPECT_FALSE(created->m_bModified);
    CString filter;
    filter.Format("Rela_ID = %ld AND Name = 'owns'", id);
    EXPECT_EQ(model.CountRows("Inherit_Type_Definition", filter), 1);
    filter.Format("Rela_ID = %ld AND Name = ' ' AND Direction = 2", older);
    EXPECT_EQ(model.CountRows("Inherit_Type_Definition", filter), 1);

    // An id without a row gives nothing, and leaves the id alone.
    long missing = id + 10;
    EXPECT_EQ(CRelationObject::LoadOrCreate(missing), nullptr);
    EXPECT_EQ(missing, id + 10);
}

TEST(RelationObject, ListRelationTypesGivesTheTypesInReverseRowOrderOrNull)
{
    ModelFixture model;
    std::unique_ptr<CObList> pList(CRelationObject::ListRelationTypes());
    ASSERT_NE(pList, nullptr);
    std::vector<CString> names;
    std::vector<long> ids;
    for (POSITION pos = pList->GetHeadPosition(); pos != nullptr;) {
        CModelItem* pItem = static_cast<CModelItem*>(pList->GetNext(pos));
        names.push_back(pItem->m_strName);
        EXPECT_EQ(pItem->m_strSecondText, pItem->m_strName);
        ids.push_back(pItem->m_nID);
        delete pItem;
    }
    pList->RemoveAll();
    EXPECT_EQ(names, (std::vector<CString>{"private", "protected", "public"}));
    EXPECT_EQ(ids, (std::vector<long>{3, 2, 1}));

    theModelDatabase.m_pDatabase->ExecuteSQL("DELETE FROM Inherit_Type_Definition");
    EXPECT_EQ(CRelationObject::ListRelationTypes(), nullptr);
    CRelationObject scratch;
    EXPECT_EQ(scratch.GetItemList(), nullptr);
}

TEST(RelationObject, PairsLoadInReverseRowOrderAndSavingWithoutOneDeletesExactlyIt)
{
    ModelFixture model;
    long rela = AddTypeWithDirection(model, "uses");
    long other = AddTypeWithDirection(model, "other");
    long first = AddPair(model, rela, 1, 2);
    long second = AddPair(model, rela, 3, 4, 1);
    long third = AddPair(model, rela, 5, 6, 2);
    long foreign = AddPair(model, other, 7, 8);

    std::unique_ptr<CRelationObject> relation = Load(rela);
    ASSERT_NE(relation, nullptr);
    EXPECT_EQ(relation->m_strName, "uses");
    ASSERT_EQ(PairTags(*relation), (std::vector<long>{third, second, first}));
    const CInheritMatterLink* pSecond = static_cast<CInheritMatterLink*>(relation->m_pairList.GetAt(relation->m_pairList.FindIndex(1)));
    EXPECT_EQ(pSecond->m_nFromID, 3);
    EXPECT_EQ(pSecond->m_strToName, "to 4");
    EXPECT_EQ(pSecond->m_nRelaID, rela);
    EXPECT_EQ(pSecond->m_nDirection, 1);

    POSITION pos = relation->m_pairList.FindIndex(1);
    delete relation->m_pairList.GetAt(pos);
    relation->m_pairList.RemoveAt(pos);
    ASSERT_TRUE(CRelationObject::Save(relation.get()));

    EXPECT_EQ(model.CountRows("INHERIT_MATTER", TagFilter(second)), 0);
    for (long kept : {first, third, foreign})
        EXPECT_EQ(model.CountRows("INHERIT_MATTER", TagFilter(kept)), 1) << kept;
    EXPECT_EQ(PairTags(*Load(rela)), (std::vector<long>{third, first}));
}

TEST(RelationObject, ANewPairGetsItsOwnTagBesideAStrayUnfinishedRow)
{
    ModelFixture model;
    long rela = AddTypeWithDirection(model, "uses");
    long stray = AddPair(model, -1, 9, 9);

    std::unique_ptr<CRelationObject> relation = Load(rela);
    ASSERT_NE(relation, nullptr);
    CInheritMatterLink* pPair = new CInheritMatterLink;
    pPair->m_nFromID = 11;
    pPair->m_strFromName = "Order";
    pPair->m_nToID = 12;
    pPair->m_strToName = "Item";
    relation->m_pairList.AddTail(pPair);
    ASSERT_TRUE(CRelationObject::Save(relation.get()));

    EXPECT_GT(pPair->m_nTag, stray);
    CString filter;
    filter.Format("Tag = %ld AND Rela_ID = %ld AND FromMatter_ID = 11 AND ToMatter_Name = 'Item'", pPair->m_nTag, rela);
    EXPECT_EQ(model.CountRows("INHERIT_MATTER", filter), 1);
    filter.Format("Tag = %ld AND Rela_ID = -1 AND FromMatter_ID = 9", stray);
    EXPECT_EQ(model.CountRows("INHERIT_MATTER", filter), 1);
    EXPECT_EQ(model.CountRows("INHERIT_MATTER"), 2);

    // Saving again edits the same row.
    pPair->m_strToName = "Line";
    ASSERT_TRUE(CRelationObject::Save(relation.get()));
    EXPECT_EQ(model.CountRows("INHERIT_MATTER"), 2);
    EXPECT_EQ(model.CountRows("INHERIT_MATTER", "ToMatter_Name = 'Line'"), 1);
}

TEST(RelationObject, DirectionsOutsideZeroToTwoReadAndWriteAsZero)
{
    ModelFixture model;
    long rela = AddTypeWithDirection(model, "odd", 5);
    long pair = AddPair(model, rela, 1, 2, -3);
    std::unique_ptr<CRelationObject> relation = Load(rela);
    ASSERT_NE(relation, nullptr);
    EXPECT_EQ(relation->m_nDirection, 0);
    CInheritMatterLink* pPair = static_cast<CInheritMatterLink*>(relation->m_pairList.GetHead());
    EXPECT_EQ(pPair->m_nDirection, 0);

    struct Case { int type; short pair; long stored; };
    const Case cases[] = {{7, 3, 0}, {-1, -2, 0}, {2, 2, 2}, {1, 1, 1}};
    for (const Case& c : cases) {
        relation->m_nDirection = c.type;
        pPair->m_nDirection = c.pair;
        ASSERT_TRUE(CRelationObject::Save(relation.get()));
        CString filter;
        filter.Format("Rela_ID = %ld AND Direction = %ld", rela, c.stored);
        EXPECT_EQ(model.CountRows("Inherit_Type_Definition", filter), 1) << c.type;
        filter.Format("Tag = %ld AND Direction = %ld", pair, c.stored);
        EXPECT_EQ(model.CountRows("INHERIT_MATTER", filter), 1) << c.pair;
    }
}

TEST(RelationObject, DeleteRecordsRemovesThePairsOnlyWithTheirType)
{
    ModelFixture model;
    long rela = AddTypeWithDirection(model, "uses");
    AddPair(model, rela, 1, 2);
    AddPair(model, rela, 3, 4);
    std::unique_ptr<CRelationObject> relation = Load(rela);
    ASSERT_NE(relation, nullptr);
    CString pairsOfType;
    pairsOfType.Format("Rela_ID = %ld", rela);

    // Without its type row the pairs stay, in the model and in memory.
    theModelDatabase.m_pDatabase->ExecuteSQL("DELETE FROM Inherit_Type_Definition WHERE " + pairsOfType);
    EXPECT_FALSE(relation->DeleteRecords());
    EXPECT_EQ(model.CountRows("INHERIT_MATTER", pairsOfType), 2);
    EXPECT_EQ(relation->m_pairList.GetCount(), 2);
    // Saving a type whose row is gone still writes its pairs, and answers FALSE.
    EXPECT_FALSE(CRelationObject::Save(relation.get()));
    EXPECT_EQ(model.CountRows("INHERIT_MATTER", pairsOfType), 2);

    long kept = AddTypeWithDirection(model, "kept");
    AddPair(model, kept, 5, 6);
    long doomed = AddTypeWithDirection(model, "doomed");
    AddPair(model, doomed, 7, 8);
    std::unique_ptr<CRelationObject> gone = Load(doomed);
    ASSERT_NE(gone, nullptr);
    EXPECT_TRUE(CRelationObject::DeleteFromModel(gone.release()));
    EXPECT_EQ(model.CountRows("Inherit_Type_Definition", "Name = 'doomed'"), 0);
    EXPECT_EQ(model.CountRows("INHERIT_MATTER", "FromMatter_ID = 7"), 0);
    EXPECT_EQ(model.CountRows("INHERIT_MATTER", "FromMatter_ID = 5"), 1);
}

TEST(RelationObject, ASaveThatFailsLeavesThePairRowsAsTheyWere)
{
    ModelFixture model;
    long rela = AddTypeWithDirection(model, "uses");
    long first = AddPair(model, rela, 1, 2);
    long second = AddPair(model, rela, 3, 4);
    // The database refuses a pair naming object 999.
    theModelDatabase.m_pDatabase->ExecuteSQL(
        "CREATE TRIGGER RefusePair BEFORE INSERT ON INHERIT_MATTER WHEN NEW.FromMatter_ID = 999 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");

    std::unique_ptr<CRelationObject> relation = Load(rela);
    ASSERT_NE(relation, nullptr);
    relation->m_strName = "renamed";
    // Drop the first pair (the list's tail), add a good pair, then one the database refuses.
    delete relation->m_pairList.RemoveTail();
    CInheritMatterLink* pGood = new CInheritMatterLink;
    pGood->m_nFromID = 5;
    relation->m_pairList.AddTail(pGood);
    CInheritMatterLink* pRefused = new CInheritMatterLink;
    pRefused->m_nFromID = 999;
    relation->m_pairList.AddTail(pRefused);

    EXPECT_FALSE(CRelationObject::Save(relation.get()));
    EXPECT_EQ(model.CountRows("INHERIT_MATTER", TagFilter(first)), 1);
    EXPECT_EQ(model.CountRows("INHERIT_MATTER", TagFilter(second)), 1);
    EXPECT_EQ(model.CountRows("INHERIT_MATTER"), 2);
    EXPECT_EQ(model.CountRows("Inherit_Type_Definition", "Name = 'renamed'"), 0);
    EXPECT_EQ(pGood->m_nTag, -1);
    EXPECT_EQ(pRefused->m_nTag, -1);

    // Once the refused pair is gone the same object saves whole.
    delete relation->m_pairList.RemoveTail();
    ASSERT_TRUE(CRelationObject::Save(relation.get()));
    EXPECT_EQ(PairTags(*Load(rela)).size(), 2u);
    EXPECT_EQ(model.CountRows("INHERIT_MATTER", TagFilter(first)), 0);
    EXPECT_EQ(model.CountRows("Inherit_Type_Definition", "Name = 'renamed'"), 1);
}
