// The two relation dialogs as a user meets them: the modes of the relation-type chooser, and the
// checks of a new pair of Objects (browser target, identical pair, self relation, ancestry).

#include "forms/relation/RelationDialogs.h"

#include "dialogs/DialogTestSupport_test.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "common/ModelTables.h"
#include "model/MatterObject.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using RelationDefinitionDlgTest = DialogTest;

TEST_F(RelationDefinitionDlgTest, RadioButtonsEnableTheControlsOfTheirMode)
{
    ItemList types({{"Owns", "", 4}, {"Refers", "Refers", 9}});
    DialogScript dialogs;
    dialogs.Add<CRelationDefinitionDlg>([&](CRelationDefinitionDlg& dlg) {
        for (int mode : {1, 0, 1}) {
            UserClick(mode ? IDC_RD_EXISTING : IDC_RD_NEW);
            EXPECT_EQ(Enabled(dlg, IDC_RD_EXISTING_LIST), mode == 1);
            EXPECT_EQ(Enabled(dlg, IDC_RD_NEW_NAME), mode == 0);
            EXPECT_EQ(Enabled(dlg, IDC_RD_DESCRIPTION), mode == 0);
            EXPECT_FALSE(Shown(dlg, IDC_RD_DIRECTION));
        }
        // An item without a second text shows its name.
        auto* pList = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_RD_EXISTING_LIST));
        EXPECT_EQ(pList->GetCount(), 2);
        UserSelect(IDC_RD_EXISTING_LIST, pList->FindStringExact(-1, "Owns"));
        UserClick(IDC_RD_OK);
    });
    CRelationDefinitionDlg dlg;
    dlg.m_pRelationTypes = types.Get();
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nChosenRelaID, 4);
    EXPECT_EQ(dlg.m_strResultName, "Owns");
}

TEST_F(RelationDefinitionDlgTest, OkChecksTheChoiceOfItsMode)
{
    ItemList types({{"Owns", "Owns", 4}});
    // The existing mode without a selection: "Error: No selection.", the dialog stays.
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        DialogScript dialogs;
        dialogs.Add<CRelationDefinitionDlg>([&](CRelationDefinitionDlg&) {
            UserClick(IDC_RD_OK);
            EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"Error: No selection."}));
            UserClick(IDCANCEL);
        });
        CRelationDefinitionDlg dlg;
        dlg.m_nMode = 1;
        dlg.m_strRelationName = "Nothing";
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    // The caller's name preselects an existing type.
    {
        DialogScript dialogs;
        dialogs.Add<CRelationDefinitionDlg>([&](CRelationDefinitionDlg&) { UserClick(IDC_RD_OK); });
        CRelationDefinitionDlg dlg;
        dlg.m_pRelationTypes = types.Get();
        dlg.m_nMode = 1;
        dlg.m_strRelationName = "Ow";
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_nChosenRelaID, 4);
    }
    // A new type's name comes back trimmed, with its description and no id.
    {
        DialogScript dialogs;
        dialogs.Add<CRelationDefinitionDlg>([&](CRelationDefinitionDlg&) {
            UserType(IDC_RD_NEW_NAME, "  Holds  ");
            UserType(IDC_RD_DESCRIPTION, "keeps");
            UserClick(IDC_RD_OK);
        });
        CRelationDefinitionDlg dlg;
        dlg.m_pRelationTypes = types.Get();
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_strResultName, "Holds");
        EXPECT_EQ(dlg.m_strDescription, "keeps");
        EXPECT_EQ(dlg.m_nChosenRelaID, -1);
    }
}

class TargetRelationDlgTest : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        model = std::make_unique<ModelFixture>();
        AddObjectRow(10, "Order", "Text");
        AddObjectRow(11, "Customer", "Text");
        AddObjectRow(12, "Line", "Text");
        AddMemberRow(10, 12);
        AddClass("Customer", TRUE);
        AddClass("Customer", TRUE);
        AddClass("Order", TRUE);
        AddClass("Line", TRUE);
        AddClass("Hidden", FALSE);
        AddClass("Ghost", TRUE);
        source.m_strName = "Order";
        source.m_nMatterID = 10;
    }
    void TearDown() override
    {
        model.reset();
        DialogTest::TearDown();
    }
    void AddClass(LPCTSTR name, BOOL inheritable)
    {
        model->AddRow<CClassSourceSet>([&](CClassSourceSet& s) {
            s.m_Class_Name = name;
            s.m_Inheritable = inheritable;
        });
    }
    // Runs the dialog on the source Order, browsing for the class; the boxes are answered in order.
    int Run(const char* className, std::vector<int> answers, std::vector<CString>& texts, long& target)
    {
        MessageBoxScript boxes;
        for (int answer : answers)
            boxes.Answer(answer);
        DialogScript dialogs;
        dialogs.Add<CTargetRelationDlg>([&](CTargetRelationDlg& dlg) {
            dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& chooser) {
                offered.clear();
                for (POSITION pos = chooser.m_pItemList->GetHeadPosition(); pos != nullptr;)
                    offered.push_back(static_cast<CModelItem*>(chooser.m_pItemList->GetNext(pos))->m_strName);
                chooser.m_strResultName = className;
                chooser.m_nResultID = 1;
                chooser.EndDialog(IDOK);
            });
            UserClick(IDC_TR_BROWSER);
            UserClick(IDC_RD_OK);
            if (dlg.ContinueModal())
                UserClick(IDCANCEL);
        });
        CTargetRelationDlg dlg;
        dlg.m_pRelationTypes = types.Get();
        dlg.m_pContext = &source;
        dlg.m_pTargetObject = &source;
        const int result = (int)dlg.DoModal();
        texts = boxes.Texts();
        target = dlg.m_nTargetID;
        return result;
    }
    std::unique_ptr<ModelFixture> model;
    ItemList types{{"Owns", "Owns", 4}};
    CMatterObject source;
    std::vector<CString> offered;
};

TEST_F(TargetRelationDlgTest, TheBrowserTargetAndThePairChecks)
{
    SavedValue<int> allow(AllowSelfInheritance);
    struct Case
    {
        const char* className;
        int allowSelf;
        std::vector<int> answers;
        int result;
        long target;
        std::vector<CString> texts;
    };
    const CString self = "Wrong ! The data object (id = 10) has a relation point to itself. \\n";
    const CString selfQuestion =
        "Warning ! The data object (id = 10) has a relation point to itself. Do you want to cancel it ?";
    const CString ancestor = "Wrong !   One is another's ancestor in data object tree.";
    const CString ancestorQuestion =
        "Warning!   One is another's ancestor in data object tree. Do you want cancel it ?";
    const Case cases[] = {
        {"Customer", 0, {}, IDOK, 11, {}},
        {"Ghost", 0, {IDOK}, IDCANCEL, -1, {"Choose the target object with 'Browser'."}},
        {"Order", 0, {IDOK}, IDCANCEL, 10, {self}},
        {"Order", 1, {IDYES}, IDCANCEL, 10, {selfQuestion}},
        {"Line", 0, {IDOK}, IDCANCEL, 12, {ancestor}},
        {"Line", 1, {IDYES}, IDCANCEL, 12, {ancestorQuestion}},
        {"Line", 1, {IDNO}, IDOK, 12, {ancestorQuestion}},
    };
    for (const Case& c : cases) {
        AllowSelfInheritance = c.allowSelf;
        std::vector<CString> texts;
        long target = 0;
        EXPECT_EQ(Run(c.className, c.answers, texts, target), c.result) << c.className << c.allowSelf;
        EXPECT_EQ(target, c.target) << c.className;
        EXPECT_EQ(texts, c.texts) << c.className << c.allowSelf;
    }
    // Only inheritable classes, each once (the empty model brings classes of its own).
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "Customer"), 1);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "Ghost"), 1);
    EXPECT_EQ(std::count(offered.begin(), offered.end(), "Hidden"), 0);
}

TEST_F(TargetRelationDlgTest, AnIdenticalPairIsRefused)
{
    auto* pPair = new CInheritMatterLink;
    pPair->m_nRelaID = 4;
    pPair->m_nFromID = 11;
    pPair->m_nToID = 10;
    source.m_relationList.AddTail(pPair);
    std::vector<CString> texts;
    long target = 0;
    EXPECT_EQ(Run("Customer", {IDOK}, texts, target), IDCANCEL);
    EXPECT_EQ(texts, (std::vector<CString>{"Relation link already exists."}));
}

} // namespace
