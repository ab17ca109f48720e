// The item definition of a form's button opened from its workflow node, with a scripted dialog in
// the designer's place: the warnings, the fields and choices the dialog gets by the item's kind,
// the form mode, what opens nothing, and what is read back and written after OK.

#include "formrules/FormStore.h"

#include "dialogs/FormItemDefinitionDlg.h"
#include "common/Globals.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "formrules/FormSubMatterObject.h"
#include "dialogs/ItemDefinitionRecord.h"
#include "model/MatterObject.h"
#include "model/ModelItem.h"
#include "testing/DialogScript.h"
#include "testing/FormRuleRows.h"
#include "testing/SavedValue.h"
#include "testing/SystemEnglishTest.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

#include <functional>
#include <vector>

namespace {

void SetItem(long item, const CString& assignments)
{
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET " + assignments + " WHERE FormingMatter_ID = 500 AND SubMatter_ID = " +
                    IntToText((int)item));
}

std::vector<long> Ids(CObList* pList)
{
    std::vector<long> ids;
    for (POSITION pos = pList->GetHeadPosition(); pos != nullptr;)
        ids.push_back(static_cast<CModelItem*>(pList->GetNext(pos))->m_nID);
    return ids;
}

long StoredEqualTo(long item)
{
    CFormSubMatterSet row(theModelDatabase.m_pDatabase);
    row.m_strFilter = "FormingMatter_ID = 500 AND SubMatter_ID = " + IntToText((int)item);
    row.Open();
    const long value = row.IsEOF() ? -2 : row.m_Equal_To_Data;
    row.Close();
    return value;
}

} // namespace

// Form 500 holds button 81 (a member of the form and of table 10) and the column 91 of table 10.
class ItemDefinitionFromWorkflow : public EnglishTest
{
protected:
    ItemDefinitionFromWorkflow()
    {
        AddObjectRow(500, "Order Form", "Form");
        AddObjectRow(600, "Pick", "Dialog");
        AddObjectRow(700, "Page", "Web Form");
        AddObjectRow(800, "List", "Form View");
        AddObjectRow(10, "Orders", "Database Table");
        ExecuteModelSql("UPDATE Matter SET FormShow_Name = '订单' WHERE Matter_ID = 10");
        AddObjectRow(20, "Clients", "Database Table");
        ExecuteModelSql("UPDATE Matter SET FormShow_Name = '' WHERE Matter_ID = 20");
        AddObjectRow(81, "Go", "Button");
        AddMemberRow(500, 81);
        AddFormItemRow(500, 81, "Button Add");
        AddObjectRow(91, "Number", "Database Key");
        AddMemberRow(500, 91);
        AddMemberRow(10, 91);
        AddFormItemRow(500, 91, "EditBox");
        SetItem(91, "Y1 = -20");
    }
    // Opens the definition of the item; the script acts in the dialog and ends it.
    void Open(long item, const std::function<void(CFormItemDefinitionDlg&)>& act)
    {
        DialogScript dialogs;
        dialogs.Add<CFormItemDefinitionDlg>([&](CFormItemDefinitionDlg& dlg) { act(dlg); });
        theFormStore.OpenItemDefinitionFromWorkflow(item, -1);
    }
    ModelFixture m_model;
    SavedValue<int> m_entry{DialogIdTable[7]};
};

TEST_F(ItemDefinitionFromWorkflow, TheItemsKindChoosesItsDialogLinkOwnerTableAndTargets)
{
    AddMemberRow(10, 81); // the owner of the button is the table
    SetItem(81, "Run_A_Dialog_Form = 600");
    const std::vector<long> dialogs = {600, 700}, tables = {10}, forms = {500, 600, 700, 800}, all = {10, 20};
    struct Case
    {
        const char* type;
        const char* dialogForm;
        const char* oldDialogForm;
        BOOL tableBound;
        std::vector<long> targets;
    };
    const Case cases[] = {
        {"Button Add", "Pick:600", "", FALSE, dialogs},
        {"Button Web", "Order Form:500", "", TRUE, dialogs},
        {"Button Make Message", "订单:10", "Order Form:500", FALSE, dialogs},
        {"Button OK", "Order Form:500", "", FALSE, dialogs},
        {"Button Create", "订单:10", "Order Form:500", FALSE, tables},
        {"Button Delete", "订单:10", "Pick:600", FALSE, tables},
        {"Button Select Changing", "订单:10", "Pick:600", FALSE, tables},
        {"Button Input", "订单:10", "Pick:600", FALSE, dialogs},
        {"Button Transfer Data", "Pick:600", "", FALSE, dialogs},
        {"Button Exit", "", "", FALSE, forms},
        {"Button Print", "Pick:600", "", FALSE, forms},
        {"Directory Tree", "订单:10", "Pick:600", TRUE, all},
        {"EditBox", "Pick:600", "", TRUE, forms},
        {"CheckBox", "", "", TRUE, forms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SetItem(81, CString("Item_Type = '") + c.type + "'");
        Open(81, [&](CFormItemDefinitionDlg& dlg) {
            EXPECT_EQ(dlg.GetTemplateID(), 3004u);
            EXPECT_EQ(dlg.m_strItemType, c.type);
            EXPECT_EQ(dlg.m_nOwnerId, 10);
            EXPECT_EQ(dlg.m_strOwnerDataType, "Database Table");
            EXPECT_EQ(dlg.m_bOwnerIsTable, TRUE);
            EXPECT_EQ(dlg.m_strDialogForm, c.dialogForm);
            EXPECT_EQ(dlg.m_strOldDialogForm, c.oldDialogForm);
            EXPECT_EQ(dlg.m_bTableMemberItem, c.tableBound);
            EXPECT_EQ(Ids(dlg.m_pTargetFormList), c.targets);
            EXPECT_TRUE(dlg.m_pAutoKeyList->IsEmpty());
            dlg.EndDialog(IDCANCEL);
        });
    }
    EXPECT_TRUE(m_boxes.Texts().empty()) << "a linked button is no warning";
}

TEST_F(ItemDefinitionFromWorkflow, AButtonThatLeadsNowhereIsWarnedAboutAndTheDialogOpensAnyway)
{
    struct Case
    {
        const char* type;
        const char* rule;
        int language;
        const char* warning;
    };
    const Case cases[] = {
        {"Button Add", "", 0, "Caution! your button ( its id = 81 ) does nothing (not link to a dialog)."},
        {"Button Open Message", "", 1, "Caution! your button ( its id = 81 ) does nothing (not link to a dialog)."},
        {"Button Add", "Go:81;", 0, nullptr},
        {"Button OK", "", 0, nullptr},
        {"Button Select Deleting", "", 0, "Caution! your button ' Delete ' ( its id = 81 ) did not link to a table."},
        {"Button Select Deleting", "", 1, "注意! 你的 按钮‘删除’ ( its id = 81 ) 还没有链接一个数据库."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.language);
        SetItem(81, CString("Item_Type = '") + c.type + "', Run_Process_Form_Dialog = '" + c.rule + "'");
        NativeLanguageMode = c.language;
        if (c.warning)
            m_boxes.Answer(IDOK);
        const size_t before = m_boxes.Boxes().size();
        BOOL opened = FALSE;
        Open(81, [&](CFormItemDefinitionDlg& dlg) {
            opened = TRUE;
            EXPECT_EQ(dlg.GetTemplateID(), c.language ? 13004u : 3004u);
            dlg.EndDialog(IDCANCEL);
        });
        EXPECT_TRUE(opened);
        EXPECT_EQ(m_boxes.Boxes().size(), before + (c.warning ? 1 : 0));
        if (c.warning) {
            EXPECT_EQ(m_boxes.LastText(), c.warning);
        }
    }
}

TEST_F(ItemDefinitionFromWorkflow, TheValueSourceIsADataItemOfTheFormOrForACreateButtonATable)
{
    AddObjectRow(92, "Total", "Integer");
    AddMemberRow(500, 92);
    AddFormItemRow(500, 92, "EditBox");
    AddObjectRow(83, "New", "Button Create");
    AddMemberRow(500, 83);
    AddFormItemRow(500, 83, "Button Create");
    struct Case
    {
        long item;
        long equalTo;
        BOOL limited;
        const char* source;
        const char* reset;
    };
    const Case cases[] = {
        {92, 91, TRUE, "Number:91", ""},   {92, 999, FALSE, "", "x + 1"}, {83, 10, TRUE, "订单:10", ""},
        {83, 20, TRUE, "Clients:20", ""}, {83, 500, FALSE, "", "x + 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << " " << c.equalTo);
        SetItem(c.item, "Equal_To_Data = " + IntToText((int)c.equalTo) + ", ResetData = 'x + 1  '");
        Open(c.item, [&](CFormItemDefinitionDlg& dlg) {
            EXPECT_EQ(dlg.m_bLimitedData, c.limited);
            EXPECT_EQ(dlg.m_strEqualToObject, c.source);
            EXPECT_EQ(dlg.m_strResetData, c.reset);
            EXPECT_EQ(dlg.m_strResetDataCopy, c.reset);
            EXPECT_EQ(dlg.m_bResetValue, TRUE);
            dlg.EndDialog(IDCANCEL);
        });
    }
    // The choices: the table's columns, the buttons with their negations, the constants.
    Open(92, [&](CFormItemDefinitionDlg& dlg) {
        const std::vector<CString> sources = ModelItemEntries(*dlg.m_pDataItemList);
        const std::vector<CString> expected = {
            "(Database Table) Orders:10::    Number :91|(Database Table) 订单:10::    Number :91|91",
            // Members of the form, which is no table, are other items too.
            "Number :91|Number :91|91", "Total :92|Total :92|92",
            "(Button Add)    ::    Go :81|(Button Add)    ::    Go :81|81",
            "(Button Add)    ::    ! Go :81|(Button Add)    ::    ! Go :81|81",
            "(Button Create)    ::    New :83|(Button Create)    ::    New :83|83",
            "(Button Create)    ::    ! New :83|(Button Create)    ::    ! New :83|83",
            "TRUE|TRUE|0", "FALSE|FALSE|0", "0|0|0", "1|1|0", "-1|-1|0"};
        EXPECT_EQ(sources, expected);
        EXPECT_EQ(ModelItemEntries(*dlg.m_pConditionTermList),
                  (std::vector<CString>{"TRUE|TRUE|-1", "FALSE||-1", "Go:81|Go:81|81", "! (Go:81)||81",
                                        "New:83|New:83|83", "! (New:83)||83"}));
        dlg.EndDialog(IDCANCEL);
    });
}

TEST_F(ItemDefinitionFromWorkflow, SomeNodesOpenNothingOrTheFormItself)
{
    const long matterRows = m_model.CountRows("Matter");
    AddObjectRow(82, "Lost", "Button");
    theFormStore.OpenItemDefinitionFromWorkflow(82, -1); // no owner: no dialog, no row
    EXPECT_EQ(m_model.CountRows("Matter"), matterRows + 1);
    AddMemberRow(500, 82);
    theFormStore.OpenItemDefinitionFromWorkflow(82, -1); // stale: its form does not hold it
    theFormStore.OpenItemDefinitionFromWorkflow(-5, -1);

    AddObjectRow(0, "Zero", "Button");
    AddMemberRow(500, 0);
    AddFormItemRow(500, 0, "Button Add");
    SetItem(0, "Run_A_Dialog_Form = 600");
    m_boxes.Answer(IDOK);
    NativeLanguageMode = 1;
    theFormStore.OpenItemDefinitionFromWorkflow(0, -1);
    EXPECT_EQ(m_boxes.LastText(), "The Process does not exist. It must been deleted.");

    NativeLanguageMode = 0;
    AddObjectRow(900, "Empty Form", "Dialog Popup");
    AddObjectRow(95, "Alone", "Button");
    AddMemberRow(900, 95);
    Open(95, [&](CFormItemDefinitionDlg& dlg) {
        EXPECT_EQ(dlg.m_nItemId, 900);
        EXPECT_EQ(dlg.m_nFormId, 900);
        EXPECT_EQ(dlg.m_nOwnerId, 900);
        ASSERT_NE(dlg.m_pFormObject, nullptr);
        EXPECT_EQ(dlg.m_strItemName, dlg.m_pFormObject->m_strName);
        EXPECT_EQ(dlg.m_strNativeName, "Empty Form");
        EXPECT_EQ(dlg.m_strItemType, "Dialog Popup");
        EXPECT_EQ(dlg.m_strFormDataType, "Dialog Popup");
        EXPECT_EQ(dlg.m_strHidingCondition, "FALSE");
        EXPECT_TRUE(dlg.m_pItemList != nullptr && dlg.m_pItemList->IsEmpty());
        EXPECT_TRUE(dlg.m_pConditionTermList->IsEmpty());
        dlg.EndDialog(IDOK);
    });
}

TEST_F(ItemDefinitionFromWorkflow, AfterOkTheTopTableMayLoadByItsKeys)
{
    AddObjectRow(93, "Loader", "Button");
    AddMemberRow(500, 93);
    AddFormItemRow(500, 93, "Load Data");
    SetItem(81, "Y1 = -100, Run_A_Dialog_Form = 600");
    const CString english = "Note: This form's top position table items have no initial 'Eualt-To' value. \n"
                            "So, this table items suppose to be loaded full data (not empty).\n"
                            "Please see the Matter definition form (id = 500 ).";
    // Yes keeps the rows; No gives each key item its own value, in the model too.
    m_boxes.Answer(IDYES);
    Open(81, [](CFormItemDefinitionDlg& dlg) { dlg.EndDialog(IDOK); });
    EXPECT_EQ(m_boxes.LastText(), english);
    EXPECT_EQ(StoredEqualTo(91), -1);
    NativeLanguageMode = 1;
    m_boxes.Answer(IDNO);
    Open(81, [](CFormItemDefinitionDlg& dlg) { dlg.EndDialog(IDOK); });
    EXPECT_EQ(m_boxes.LastText(), "注意：这幅窗体的处于最高位置的一个数据库表，没有预置用于取指定值的项.\n"
                                  "所以，这个窗体设计为'刚打开就已加载完整的数据'. 请查一下，这样设计是否有必要 ?\n");
    EXPECT_EQ(StoredEqualTo(91), 91);
}

TEST_F(ItemDefinitionFromWorkflow, TheValueSourceIsReadBackAndAMismatchedItemChangesNothing)
{
    AddObjectRow(93, "Loader", "Button");
    AddMemberRow(500, 93);
    AddFormItemRow(500, 93, "Load Data");
    // A typed value source that names an id takes the key item out of the note; one that is no
    // number counts as none.
    Open(91, [](CFormItemDefinitionDlg& dlg) {
        dlg.m_bLimitedData = TRUE;
        dlg.m_strEqualToObject = "Number:91";
        dlg.EndDialog(IDOK);
    });
    EXPECT_TRUE(m_boxes.Texts().empty());
    m_boxes.Answer(IDYES);
    Open(91, [](CFormItemDefinitionDlg& dlg) {
        dlg.m_bLimitedData = TRUE;
        dlg.m_strEqualToObject = "Number:9x";
        dlg.EndDialog(IDOK);
    });
    EXPECT_EQ(m_boxes.Texts().size(), 1u);

    m_boxes.Answer(IDOK);
    Open(91, [](CFormItemDefinitionDlg& dlg) {
        dlg.m_nItemId = 999;
        dlg.EndDialog(IDOK);
    });
    EXPECT_EQ(m_boxes.LastText(), "Show me this case ZZZ !!!");
    EXPECT_EQ(m_boxes.Texts().size(), 2u) << "shown once, and no note follows";
}

TEST_F(ItemDefinitionFromWorkflow, TheDialogIsReadBackIntoTheRecord)
{
    struct Case
    {
        const char* type;
        BOOL limited;
        const char* source;
        BOOL ownerIsTable;
        long equalToAfter;
        BOOL filterKept;
        long dialogAfter;
    };
    const Case cases[] = {
        {"EditBox", TRUE, "(Database Table) Orders:10::    Number :91", FALSE, 91, TRUE, 600},
        {"EditBox", TRUE, "Number", FALSE, -1, FALSE, 600},
        {"EditBox", TRUE, "Number:", FALSE, -1, FALSE, 600},
        {"EditBox", TRUE, "Number: abc", FALSE, -1, TRUE, 600},
        {"ListBox", FALSE, "", FALSE, 55, TRUE, 700},
        {"ListBox", FALSE, "", TRUE, -1, TRUE, 600},
        {"Button Add", FALSE, "", FALSE, -1, TRUE, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.source << " " << c.ownerIsTable);
        CFormItemDefinitionDlg dlg;
        dlg.m_strItemType = c.type;
        dlg.m_bLimitedData = c.limited;
        dlg.m_strEqualToObject = c.source;
        dlg.m_bOwnerIsTable = c.ownerIsTable;
        dlg.m_strFilterRule = "Number:91 > 0";
        dlg.m_strResetData = "1  ";
        dlg.m_strInitialDialogForm = "Pick:600";
        dlg.m_strDialogForm = "Page: 700";
        CFormSubMatterObject record;
        record.Equal_To_Data = 55;
        CopyItemDefinitionIntoRecord(dlg, record);
        EXPECT_EQ(record.Item_Type, c.type);
        EXPECT_EQ(record.ResetData, "1");
        EXPECT_EQ(record.Equal_To_Data, c.equalToAfter);
        EXPECT_EQ(record.Filter_Rule, c.filterKept ? "Number:91 > 0" : "");
        EXPECT_EQ(record.Run_A_Dialog_Form, c.dialogAfter);
    }
}
