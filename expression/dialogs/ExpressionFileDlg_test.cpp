// The expression file dialog: its insert buttons (process, designed forms, the designer's pick, the
// item list), the phase gate, and OK and Cancel.

#include "expression/dialogs/ExpressionFileDlg.h"

#include "dialogs/NewMultiExistedDlg.h"
#include "common/OrvoApp.h"
#include "designer/DesignerGlobals.h"
#include "model/ModelItem.h"
#include "model/ModelService.h"
#include "platform/ui/ComboBox.h"
#include "testing/DialogScript.h"
#include "testing/ExpressionDialogFixture.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"

#include <functional>

namespace {

CString EditorText(CExpressionFileDlg& dlg)
{
    CString text;
    dlg.m_pEditor->GetText(text);
    return text;
}

CString Converted(CString text)
{
    theModelService.ConvertIdsToProgrammingNames(text, 0);
    return text;
}

} // namespace

class ExpressionFileTest : public ExpressionDialogFixture
{
protected:
    int Run(const CString& text, const std::function<void(CExpressionFileDlg&)>& script,
            const std::function<void(CExpressionFileDlg&)>& fill = nullptr)
    {
        DialogScript dialogs;
        dialogs.Add<CExpressionFileDlg>([&](CExpressionFileDlg& dlg) { script(dlg); });
        CExpressionFileDlg dlg;
        dlg.m_strText = text;
        if (fill)
            fill(dlg);
        const int result = dlg.DoModal();
        m_strResult = dlg.m_strText;
        return result;
    }

    CString m_strResult;
};

TEST_F(ExpressionFileTest, ProcessChooserResultsBecomeStatementsAndACommandIsRefused)
{
    struct Case
    {
        const char* category;
        const char* result;
        long id;
        CString text;
        const char* message;
    };
    const Case cases[] = {
        {"", "12::Compute;", 12, Converted(" Compute:12") + ";\n\n", nullptr},
        {"", "Compute", -1, Converted("  -1::Compute") + ";\n\n", nullptr},
        {"", "  7::Check? ", 7, Converted(" Check:7") + ";\n\n", nullptr},
        {"Program Command", "301::Check Amount", kChildProcess, "",
         "Caution! This is a command, can not be added in.\n"
         "If you want add in a dialog or a form, please use the 'Dialog / Form' button.\n"},
        {"", nullptr, -1, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result ? c.result : "cancelled");
        ExecuteModelSql(CString("UPDATE PROCESS SET Process_Category = '") + c.category + "' WHERE Process_ID = 301");
        MessageBoxScript boxes;
        if (c.message != nullptr)
            boxes.Answer(IDOK);
        Run("", [&](CExpressionFileDlg& dlg) {
            DialogScript chooser;
            chooser.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& pick) {
                EXPECT_EQ(pick.m_strTitle, "Choose A Process For Adding");
                if (c.result == nullptr) {
                    pick.EndDialog(IDCANCEL);
                    return;
                }
                pick.m_strResultName = c.result;
                pick.m_nResultID = c.id;
                pick.EndDialog(IDOK);
            });
            UserClick(23189);
            EXPECT_EQ(EditorText(dlg), c.text);
            dlg.EndDialog(IDCANCEL);
        });
        if (c.message != nullptr) {
            EXPECT_EQ(boxes.LastText(), c.message);
        }
    }
}

TEST_F(ExpressionFileTest, FormButtonsOfferTheirListsOnlyInTheDesignPhases)
{
    struct Case
    {
        int phase;
        UINT button;
        const char* result;
        const char* text;
    };
    const Case cases[] = {
        {2, 23190, "Order Form:500", "  Order Form:500;\n\n"},
        {32, 23191, "Later", ";\n\n"},
        {2, 23229, nullptr, ""},
        {4, 23190, nullptr, ""},
    };
    SavedValue<int> phase(theApp.m_nWorkingPhase);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.phase << " " << c.button);
        theApp.m_nWorkingPhase = c.phase;
        const bool gated = (c.phase & (2 | 32)) == 0;
        MessageBoxScript boxes;
        if (gated)
            boxes.Answer(IDOK);
        Run("", [&](CExpressionFileDlg& dlg) {
            DialogScript chooser;
            if (!gated)
                chooser.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& pick) {
                    EXPECT_EQ(pick.m_strTitle, "Choose a dialog name:");
                    CObList* expected = c.button == 23190   ? dlg.m_pFormList
                                        : c.button == 23191 ? dlg.m_pDialogList
                                                            : dlg.m_pWebFormList;
                    EXPECT_EQ(pick.m_pItemList, expected);
                    if (c.result == nullptr) {
                        pick.EndDialog(IDCANCEL);
                        return;
                    }
                    pick.m_strResultName = c.result;
                    pick.EndDialog(IDOK);
                });
            UserClick(c.button);
            EXPECT_EQ(EditorText(dlg), c.text);
            dlg.EndDialog(IDCANCEL);
        });
        if (gated) {
            EXPECT_EQ(boxes.LastText(), "Warning ! It can be done only in 'Model Design' phase, and mostly by designer. ");
        }
    }
}

TEST_F(ExpressionFileTest, TheDesignersPickIsInsertedOnceAndItemEntriesByTheirShownText)
{
    SelectItem(12, "Amount");
    Run("", [&](CExpressionFileDlg& dlg) {
        UserClick(23184);
        EXPECT_EQ(EditorText(dlg), "Amount:12");
        UserClick(23184);
        EXPECT_EQ(EditorText(dlg), "Amount:12") << "the pick is used up";
        dlg.EndDialog(IDCANCEL);
    });

    auto addItem = [](CExpressionFileDlg& dlg, const char* shown) {
        auto* pItem = new CModelItem;
        pItem->m_strSecondText = shown;
        dlg.m_pItemList->AddTail(pItem);
    };
    // The editor warns of a name written right after another one; the warning is answered.
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    Run(
        "",
        [&](CExpressionFileDlg& dlg) {
            auto* pCombo = (CComboBox*)dlg.GetDlgItem(23228);
            ASSERT_EQ(pCombo->GetCount(), 3);
            EXPECT_EQ(pCombo->GetCurSel(), 0);
            UserSelect(23228, 0);
            EXPECT_EQ(EditorText(dlg), "Order Form:15");
            UserSelect(23228, 1);
            EXPECT_EQ(EditorText(dlg), "Order Form:15Order") << "only the text after '::'";
            UserSelect(23228, 2);
            EXPECT_EQ(EditorText(dlg), "Order Form:15OrderPlain Name");
            dlg.EndDialog(IDCANCEL);
        },
        [&](CExpressionFileDlg& dlg) {
            addItem(dlg, "Order Form:15");
            addItem(dlg, "Dialog::Order ");
            addItem(dlg, "Plain Name");
        });
}

TEST_F(ExpressionFileTest, OkGivesTheTextBackAndCancelAsksFirst)
{
    EXPECT_EQ(Run("a > 0", [&](CExpressionFileDlg&) { UserClick(IDOK); }), IDOK);
    EXPECT_EQ(m_strResult, "a > 0");

    MessageBoxScript boxes;
    boxes.Answer(IDNO).Answer(IDYES);
    EXPECT_EQ(Run("a > 0",
                  [&](CExpressionFileDlg& dlg) {
                      UserClick(IDCANCEL);
                      EXPECT_TRUE(dlg.IsWindowVisible()) << "No keeps the dialog";
                      EXPECT_EQ(EditorText(dlg), "a > 0");
                      UserClick(IDCANCEL);
                  }),
              IDCANCEL);
    EXPECT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.LastText(), "Do you want close this dialog form without saving its data changing ?");
}

TEST_F(ExpressionFileTest, CaretLeftAndNewLine)
{
    Run("abcdefgh", [&](CExpressionFileDlg& dlg) {
        dlg.m_pEditor->SetSel(0, 0, 0, 0);
        UserClick(23185);
        EXPECT_EQ(dlg.m_pEditor->m_nAnchorCol, 0);
        dlg.m_pEditor->SetSel(5, 0, 7, 0);
        UserClick(23185);
        EXPECT_EQ(dlg.m_pEditor->m_nAnchorCol, 4);
        EXPECT_EQ(dlg.m_pEditor->m_nCaretCol, 4);
        dlg.m_pEditor->SetSel(2, 0, 4, 0);
        dlg.NewLine();
        EXPECT_EQ(EditorText(dlg), "abcdefgh") << "a selection keeps the line whole";
        dlg.EndDialog(IDCANCEL);
    });
}
