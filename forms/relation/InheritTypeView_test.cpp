// The relation definition form in the main frame: a rename relabels the type's links at both ends
// of every pair in the Object directory, a stored direction 2 shows as "To", a name in use is
// refused, and new types are removed when cancelled or left nameless.

#include "forms/relation/InheritTypeView.h"

#include "app/MainFrameTestSupport_test.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/InheritTypeLink.h"
#include "model/RelationObject.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/UserActions.h"
#include "testing/MessageBoxScript.h"
#include "testing/SystemDirectoryFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A filter with numbers.
CString Where(const char* format, long a, long b = 0)
{
    CString text;
    text.Format(format, a, b);
    return text;
}

class RelationFormTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        theApp.m_nWorkingPhase = 2;
        model = std::make_unique<DirectoryModelFixture>();
        order = model->AddObject("Order");
        customer = model->AddObject("Customer");
        invoice = model->AddObject("Invoice");
        owns = model->AddRelationType("Owns", 2);
        other = model->AddRelationType("Refers", 1);
        model->AddRelationLink(owns, order, customer);
        model->AddRelationLink(owns, invoice, order);
        model->AddRelationLink(other, invoice, customer);
        model->OpenDirectories();
    }
    void TearDown() override
    {
        if (IsWindow(hFrame))
            frame->CloseAllChildren();
        model.reset();
        MainFrameTest::TearDown();
    }
    CInheritTypeView* Open(long& id)
    {
        frame->OpenRelationForm(id);
        return dynamic_cast<CInheritTypeView*>(frame->GetActiveView());
    }
    // The labels of the directory's relation links of a type.
    std::vector<CString> LinkLabels(long relation)
    {
        std::vector<CString> labels;
        CGraphicsContainer* pContainer = theApp.GetDirectoryContainer(1);
        CInheritMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Rela_ID = %ld", relation);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            CString tag;
            tag.Format("%ld", set.m_Tag);
            if (auto* pLink = dynamic_cast<CGraphicsInheritTypeLink*>(pContainer->FindObject(tag)))
                labels.push_back(pLink->GetLabel());
        }
        set.Close();
        return labels;
    }
    std::unique_ptr<DirectoryModelFixture> model;
    long order = 0, customer = 0, invoice = 0, owns = 0, other = 0;
};

TEST_F(RelationFormTest, RenamingRelabelsTheLinksOfTheTypeAndStoresTheDirection)
{
    long id = owns;
    CInheritTypeView* pForm = Open(id);
    ASSERT_NE(pForm, nullptr);
    // A stored direction 2 shows as "To" and counts as modified.
    EXPECT_EQ(pForm->m_cbDirection.GetCurSel(), 0);
    EXPECT_TRUE(pForm->m_pRelation->m_bModified);
    UserType(IDC_DEF_NAME, "Holds  ");
    EXPECT_TRUE(UserClick(IDC_DEF_OK));
    EXPECT_EQ(LinkLabels(owns), (std::vector<CString>{"Holds", "Holds"}));
    EXPECT_EQ(LinkLabels(other), (std::vector<CString>{"Refers"}));
    EXPECT_EQ(model->CountRows("Inherit_Type_Definition", "Name = 'Holds' AND Direction = 0"), 1);
    EXPECT_EQ(model->CountRows("INHERIT_MATTER", Where("Rela_ID = %ld AND Direction = 0", owns)), 2);
}

TEST_F(RelationFormTest, ADatabaseErrorWhileStoringLeavesRowsAndLabels)
{
    long id = owns;
    ASSERT_NE(Open(id), nullptr);
    const std::vector<CString> before = LinkLabels(owns);
    UserType(IDC_DEF_NAME, "Holds");
    // The pairs' table is gone: the store fails after the type row was written, and is undone.
    model->DropTable("INHERIT_MATTER");
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    UserClick(IDC_DEF_OK);
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"The relation type 'Holds' could not be stored."}));
    EXPECT_EQ(model->CountRows("Inherit_Type_Definition", "Name = 'Owns'"), 1);
    EXPECT_EQ(model->CountRows("Inherit_Type_Definition", "Name = 'Holds'"), 0);
    CGraphicsContainer* pContainer = theApp.GetDirectoryContainer(1);
    int relabelled = 0;
    for (POSITION pos = pContainer->m_objects.GetHeadPosition(); pos != nullptr;)
        if (auto* pLink = dynamic_cast<CGraphicsInheritTypeLink*>(pContainer->m_objects.GetNext(pos)))
            relabelled += pLink->GetLabel() == "Holds";
    EXPECT_EQ(relabelled, 0);
    EXPECT_EQ(before.size(), 2u);
}

TEST_F(RelationFormTest, ANameInUseByAnotherTypeIsRefused)
{
    long id = owns;
    ASSERT_NE(Open(id), nullptr);
    UserType(IDC_DEF_NAME, "Refers");
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    UserClick(IDC_DEF_OK);
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{
                                 "Warning! The name 'Refers' is already in use. Use a different name or remove the already use."}));
    EXPECT_NE(frame->GetActiveView(), nullptr);
}

TEST_F(RelationFormTest, NewTypesAreRemovedWhenCancelledOrLeftWithoutAName)
{
    struct Case
    {
        const char* name;
        int answer; // to "Close without save?", 0 when none is asked
        long rows;  // type rows of the new id afterwards
    };
    const Case cases[] = {{"Uses", IDNO, 1}, {"Uses", IDYES, 0}, {"", 0, 0}};
    for (const Case& c : cases) {
        long id = -1;
        CInheritTypeView* pForm = Open(id);
        ASSERT_NE(pForm, nullptr);
        MessageBoxScript boxes;
        if (*c.name) {
            UserType(IDC_DEF_NAME, c.name);
            boxes.Answer(c.answer);
            UserClick(IDC_DEF_CANCEL);
            EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"Close without save?"}));
        }
        frame->CloseAllChildren();
        EXPECT_EQ(model->CountRows("Inherit_Type_Definition", Where("Rela_ID = %ld", id)), c.rows)
            << c.name << c.answer;
    }
}

} // namespace
