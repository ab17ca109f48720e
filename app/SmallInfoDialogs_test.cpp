// The design strategy, phalanx size and element information dialogs as a user meets them.

#include "dialogs/DesignStrategyDlg.h"
#include "dialogs/HtmlInfoDlg.h"
#include "dialogs/PhalanxWideHighDlg.h"

#include "dialogs/DialogTestSupport_test.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

namespace {

using SmallInfoDialogTest = DialogTest;

TEST_F(SmallInfoDialogTest, DesignStrategyButtonsWriteTheChoiceAndEscChangesNothing)
{
    struct Case
    {
        int button; // 0: Esc
        bool emptyTable;
        int result;
        int noOrder;
        long topDownRows; // PROJECT_INFO rows with Process_TopDownDesign = 1 afterwards
    };
    const Case cases[] = {
        {IDC_CLASS_ORDER_DESIGNING, false, IDOK, 0, 1},
        {IDC_NO_ORDER_DESIGNING, false, IDOK, 1, 0},
        {0, false, IDCANCEL, 5, 1},
        // Without a project information row the choice still reaches the application.
        {IDC_CLASS_ORDER_DESIGNING, true, IDOK, 0, 0},
    };
    SavedValue<int> saved(theApp.m_bNoOrderDesigning);
    for (const Case& c : cases) {
        ModelFixture model;
        if (c.emptyTable)
            ExecuteModelSql("DELETE FROM PROJECT_INFO");
        else
            ExecuteModelSql("UPDATE PROJECT_INFO SET Process_TopDownDesign = 1");
        theApp.m_bNoOrderDesigning = 5;
        DialogScript dialogs;
        dialogs.Add<CDesignStrategyDlg>([&](CDesignStrategyDlg&) {
            if (c.button)
                UserClick(c.button);
            else
                UserKey(VK_ESCAPE);
        });
        CDesignStrategyDlg dlg;
        EXPECT_EQ(dlg.DoModal(), c.result) << c.button;
        EXPECT_EQ(theApp.m_bNoOrderDesigning, c.noOrder) << c.button;
        EXPECT_EQ(model.CountRows("PROJECT_INFO", "Process_TopDownDesign = 1"), c.topDownRows) << c.button;
    }
}

TEST_F(SmallInfoDialogTest, PhalanxSizesFollowEachOther)
{
    struct Case
    {
        long columns, rows;
        int gridItem;
        int box;
        const char* typed;
        long endColumns, endRows;
        bool note;
    };
    const Case cases[] = {
        {0, 0, 7, IDC_PHALANX_COLUMNS, "5", 5, 5, false},
        {5, 5, 7, IDC_PHALANX_COLUMNS, "0", 0, 0, false},
        {2, 3, 7, IDC_PHALANX_COLUMNS, "5", 5, 3, false},
        {0, 0, 7, IDC_PHALANX_ROWS, "4", 4, 4, false},
        // Without a grid table item a positive size is put back with the note; 0 is accepted.
        {2, 2, -1, IDC_PHALANX_COLUMNS, "6", 2, 2, true},
        {2, 2, -1, IDC_PHALANX_ROWS, "0", 0, 0, false},
    };
    for (const Case& c : cases) {
        MessageBoxScript boxes;
        if (c.note)
            boxes.Answer(IDOK);
        DialogScript dialogs;
        dialogs.Add<CPhalanxWideHighDlg>([&](CPhalanxWideHighDlg&) {
            UserType(c.box, c.typed);
            UserClick(IDOK);
        });
        CPhalanxWideHighDlg dlg;
        dlg.m_nColumns = c.columns;
        dlg.m_nRows = c.rows;
        dlg.m_nGridItemId = c.gridItem;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_nColumns, c.endColumns) << c.typed;
        EXPECT_EQ(dlg.m_nRows, c.endRows) << c.typed;
        EXPECT_EQ(boxes.Texts().size(), c.note ? 1u : 0u);
        if (c.note) {
            EXPECT_EQ(boxes.LastText(), "Note, you can change'Phalanx' data only  in a 'Grid Table' phalanx definition.");
        }
    }
    // Picking an entry changes only its own box.
    DialogScript dialogs;
    dialogs.Add<CPhalanxWideHighDlg>([&](CPhalanxWideHighDlg& dlg) {
        auto* pBox = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_PHALANX_COLUMNS));
        UserSelect(IDC_PHALANX_COLUMNS, pBox->FindStringExact(-1, "7"));
        UserClick(IDOK);
    });
    CPhalanxWideHighDlg dlg;
    dlg.m_nGridItemId = 3;
    dlg.m_nRows = 0;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nColumns, 7);
    EXPECT_EQ(dlg.m_nRows, 0);
}

TEST_F(SmallInfoDialogTest, ElementInformationLabelsFollowTheElement)
{
    struct Case
    {
        const char* tag;
        const char* type;
        int database;
        const char* action;
        const char* method;
        const char* dataLabel;
    };
    const char* object = "Its data is the same as following data object : ";
    const char* database = "Its data is the same as following database data : ";
    const Case cases[] = {
        {"INPUT", "Text", 0, "Action:", "Button:", object},
        {"INPUT", "checkbox", 1, "Action:", "Method:", database},
        {"TEXTAREA", "", 0, "Href:", "Method:", object},
    };
    for (const Case& c : cases) {
        DialogScript dialogs;
        dialogs.Add<CHtmlInfoDlg>([&](CHtmlInfoDlg& dlg) {
            EXPECT_EQ(ControlText(dlg, IDC_HTML_ACTION_LABEL), c.action) << c.tag << c.type;
            EXPECT_EQ(ControlText(dlg, IDC_HTML_METHOD_LABEL), c.method) << c.tag << c.type;
            EXPECT_EQ(ControlText(dlg, IDC_HTML_DATA_OBJECT_LABEL), c.dataLabel);
            EXPECT_EQ(ControlText(dlg, IDC_HTML_DATA_OBJECT), "Order:12");
            EXPECT_EQ(ControlText(dlg, IDC_HTML_TAG), c.tag);
            UserClick(IDCANCEL);
        });
        CHtmlInfoDlg dlg;
        dlg.m_strTag = c.tag;
        dlg.m_strType = c.type;
        dlg.m_bDatabaseData = c.database;
        dlg.m_strDataObject = "Order:12";
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
}

} // namespace
