#include "model/ModelService.h"

#include "common/Globals.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "model/MatterObject.h"
#include "model/ModelItem.h"
#include "platform/core/Path.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/SystemDirectoryFixture.h"
#include "testing/SystemDirectoryNodes.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace {

struct Row
{
    CString name, showName, dataType, access, description;
};

Row ReadRow(long id)
{
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter.Format("Matter_ID = %ld", id);
    set.Open();
    Row row;
    if (!set.IsEOF())
        row = {set.m_Name, set.m_FormShow_Name, set.m_Data_Type, set.m_Private_Type, set.m_Description};
    set.Close();
    return row;
}

class MemberCreationTest : public OrvoTest
{
protected:
    void SetUp() override
    {
        NativeLanguageMode = 0;
        theApp.m_strModelPath = m_model.ModelPath();
        m_order = m_model.AddObject("Order", "Folder");
        m_time = m_model.AddObject("_IP_Time", "Text", m_order);
        m_amount = m_model.AddObject("Amount", "Number", m_order);
        m_model.OpenDirectories();
        long id = m_order;
        m_pOwner.reset(CMatterObject::LoadOrCreate(id));
        ASSERT_TRUE(m_pOwner);
    }
    CString Log()
    {
        std::ifstream file(std::string(NormalizePath(m_model.ModelPath() + "_Log")));
        std::stringstream text;
        text << file.rdbuf();
        return text.str().c_str();
    }
    BOOL FindOrCreate(long& id, CString& name, LPCTSTR showName, LPCTSTR dataType, int mode = 1)
    {
        return theModelService.FindOrCreateMember(mode, m_pOwner.get(), Id(m_order), &id, &name, showName, dataType,
                                                  "Notes", 0);
    }
    CString ParentOf(long id)
    {
        CGraphicsTreeNode* pNode = FindDirectoryNode(m_model.ObjectDirectory(), id);
        return pNode ? pNode->m_strParentName : CString("none");
    }
    static CString Id(long id) { return CModelObject::KeyText(id); }

    DirectoryModelFixture m_model;
    long m_order = -1, m_time = -1, m_amount = -1;
    std::unique_ptr<CMatterObject> m_pOwner;
    SavedValue<int> m_savedLanguage{NativeLanguageMode};
    SavedValue<CString> m_savedModelPath{theApp.m_strModelPath};
};

} // namespace

TEST(Hierarchy, DescendantsClimbTheFirstParentRowOfTheirKind)
{
    ModelFixture model;
    // Objects: 3 lies under 1 (its first row) and under 2 (a second row); 1 lies under 10.
    AddMemberRow(1, 3);
    AddMemberRow(2, 3);
    AddMemberRow(10, 1);
    // Processes 20 and 21 form a cycle; actor 31 lies under 30.
    ExecuteModelSql("INSERT INTO PROCESS_SUBPROCESS (Process_ID, Sub_ID) VALUES (20, 21)");
    ExecuteModelSql("INSERT INTO PROCESS_SUBPROCESS (Process_ID, Sub_ID) VALUES (21, 20)");
    ExecuteModelSql("INSERT INTO ACTOR_SUBACTOR (Actor_ID, SubActor_ID) VALUES (30, 31)");
    struct Case { int kind; long id; long ancestor; BOOL result; };
    const Case cases[] = {
        {1, 7, 7, TRUE},   {2, -1, 5, FALSE}, {4, 3, 1, FALSE}, {1, 3, 1, TRUE},  {1, 3, 10, TRUE},
        {1, 3, 2, FALSE},  {1, 1, 3, FALSE},  {2, 20, 99, FALSE}, {2, 20, 21, TRUE}, {3, 31, 30, TRUE},
        {3, 30, 31, FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(theModelService.IsDescendantOf(c.kind, c.id, c.ancestor), c.result)
            << c.kind << " " << c.id << " " << c.ancestor;
}

TEST_F(MemberCreationTest, ASpecialNameUpdatesItsMemberAndAnyOtherTakenNameIsRefused)
{
    long id = -1;
    CString name = "_IP_Time";
    EXPECT_TRUE(FindOrCreate(id, name, "Time", "Time"));
    EXPECT_EQ(id, m_time);
    Row row = ReadRow(m_time);
    EXPECT_EQ(row.showName, "Time");
    EXPECT_EQ(row.dataType, "Time");
    EXPECT_EQ(row.access, "public");
    EXPECT_EQ(row.description, "") << "only a new member takes the description";
    EXPECT_EQ(Log(), "");
    EXPECT_EQ(m_model.CountRows("Matter"), 3);

    id = -1;
    name = "Amount";
    int members = m_pOwner->m_memberList.GetCount();
    EXPECT_FALSE(FindOrCreate(id, name, "", "Number"));
    EXPECT_EQ(id, m_amount);
    EXPECT_NE(Log().Find("Warning! The name 'Amount' is already in use as a sub-object. Use a different name or "
                         "remove the already use."),
              -1);
    EXPECT_EQ(m_pOwner->m_memberList.GetCount(), members);
    EXPECT_EQ(m_model.CountRows("Matter"), 3);

    // A member whose row is gone cannot be loaded: nothing is made.
    id = 99;
    name = "Total";
    EXPECT_FALSE(FindOrCreate(id, name, "", "Number"));
    EXPECT_EQ(m_model.CountRows("Matter"), 3);
    EXPECT_EQ(m_pOwner->m_memberList.GetCount(), members);
}

TEST_F(MemberCreationTest, AnUnnamedNewMemberIsNamedAfterAnEnglishShowNameOrItsId)
{
    struct Case { LPCTSTR showName; LPCTSTR dataType; LPCTSTR expectedName; LPCTSTR expectedType; };
    const Case cases[] = {
        {"Unit Price", "Number", "Unit Price", "Number"},
        {"单价", "Number", "Object__", "Number"},
        {"Customer Memo", "", "Customer Memo", "Memo"}, // mode 1 guesses the type from the show name
    };
    for (const Case& c : cases) {
        long id = -1;
        CString name;
        int members = m_pOwner->m_memberList.GetCount();
        ASSERT_TRUE(FindOrCreate(id, name, c.showName, c.dataType)) << c.showName;
        ASSERT_GT(id, m_amount);
        CString expectedName = c.expectedName;
        if (expectedName == "Object__")
            expectedName += CModelObject::KeyText(id);
        EXPECT_EQ(name, expectedName);
        Row row = ReadRow(id);
        EXPECT_EQ(row.name, expectedName);
        EXPECT_EQ(row.showName, c.showName);
        EXPECT_EQ(row.dataType, c.expectedType);
        EXPECT_EQ(row.description, "Notes");
        EXPECT_EQ(m_model.CountRows("Matter_SubMatter", "Matter_ID = " + Id(m_order) + " AND SubMatter_ID = " + Id(id)), 1);
        EXPECT_EQ(ParentOf(id), Id(m_order));
        EXPECT_EQ(FindDirectoryNode(m_model.ObjectDirectory(), id)->m_strNativeLabel, c.showName);
        ASSERT_EQ(m_pOwner->m_memberList.GetCount(), members + 1);
        auto* pLink = static_cast<CSubMatterLink*>(m_pOwner->m_memberList.GetTail());
        EXPECT_EQ(pLink->m_nSubMatterID, id);
        EXPECT_EQ(pLink->m_strMemberName, expectedName);
    }
    EXPECT_EQ(m_model.CountRows("Matter", "Name = ' '"), 0);
}

TEST_F(MemberCreationTest, SavingAMemberObjectCreatesOrUpdatesIt)
{
    long id = -1;
    CString name = "Total";
    EXPECT_TRUE(theModelService.SaveMemberObject(1, Id(m_order), &id, &name, "合计", "Number", "Sum", 0));
    ASSERT_GT(id, m_amount);
    Row row = ReadRow(id);
    EXPECT_EQ(row.name, "Total");
    EXPECT_EQ(row.showName, "合计");
    EXPECT_EQ(row.dataType, "Number");
    EXPECT_EQ(row.description, "Sum");
    EXPECT_EQ(ParentOf(id), Id(m_order));
    EXPECT_EQ(m_model.CountRows("Matter_SubMatter", "Matter_ID = " + Id(m_order)), 3);

    long same = id;
    name = "Grand Total";
    EXPECT_TRUE(theModelService.SaveMemberObject(1, Id(m_order), &same, &name, "总计", "Money", "Other", 0));
    EXPECT_EQ(same, id);
    row = ReadRow(id);
    EXPECT_EQ(row.name, "Grand Total");
    EXPECT_EQ(row.dataType, "Money");
    EXPECT_EQ(row.description, "Sum");
    EXPECT_EQ(m_model.CountRows("Matter_SubMatter", "Matter_ID = " + Id(m_order)), 3);
    EXPECT_EQ(m_model.CountRows("Matter"), 4);
}
