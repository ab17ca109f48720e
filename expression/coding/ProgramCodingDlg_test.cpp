// The expression builder's dialog: start and variable list by kind, the pad, placeholders and the
// caret commands, pasting, the variable list's choice, and OK's check and store.

#include "expression/coding/PasteFunctionDlg.h"
#include "expression/coding/ProgramCodingDlg.h"
#include "formrules/StatementEditor.h"

#include "dialogs/NewMultiExistedDlg.h"
#include "common/ModelDatabase.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "formrules/FormStore.h"
#include "model/MatterObject.h"
#include "model/ModelService.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ListBox.h"
#include "testing/DialogScript.h"
#include "testing/ExpressionDialogFixture.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/SqliteQuery.h"
#include "testing/TempFolder.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The lines under the statement editor's end-of-text message.
CString EndOfText(int line, int column, const char* last)
{
    CString place;
    place.Format("Line %d, column %d: the text ends with '%s', where the end of a statement was expected: ';', a "
                 "name, a number, a text in quotes or ')'.",
                 line, column, last);
    return place;
}

CString EditorText(CProgramCodingDlg& dlg)
{
    CString text;
    dlg.m_pEditor->GetText(text);
    return text;
}

// After a refused OK: the editor is still open with the text as typed (every line ends in a line
// feed when there are several); Cancel and its question answered Yes close it.
void ExpectKeptThenCancel(CProgramCodingDlg& dlg, const CString& typed, MessageBoxScript& boxes)
{
    EXPECT_TRUE(dlg.ContinueModal()) << "the editor stays";
    CString kept = EditorText(dlg);
    kept.TrimRight();
    EXPECT_EQ(kept, typed) << "the text is kept";
    boxes.Answer(IDYES);
    UserClick(3106);
}

CString Selected(CProgramCodingDlg& dlg)
{
    CPoint start, end;
    CString text;
    dlg.m_pEditor->GetSelection(start, end, text);
    return text;
}

std::vector<CString> ListEntries(CProgramCodingDlg& dlg)
{
    std::vector<CString> entries;
    auto* pList = (CComboBox*)dlg.GetDlgItem(23289);
    for (int i = 0; i < pList->GetCount(); ++i) {
        CString entry;
        pList->GetLBText(i, entry);
        entries.push_back(entry);
    }
    return entries;
}

CString WindowText(CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return text;
}

CString ItemText(CWnd& wnd, int id)
{
    CString text;
    wnd.GetDlgItemText(id, text);
    return text;
}

// Types the text over the editor's whole text, as a user does: typing on, a click in the
// editor, the whole text selected with the keys.
void TypeOver(CProgramCodingDlg& dlg, const char* text)
{
    UserClick(23206); // typing on
    UserClick(dlg.m_pEditor->m_hWnd);
    UserKey(VK_END, MK_CONTROL);
    UserKey(VK_HOME, MK_CONTROL | MK_SHIFT);
    UserType(dlg.m_pEditor->m_hWnd, text);
}

bool Visible(CProgramCodingDlg& dlg, UINT id)
{
    return dlg.GetDlgItem((int)id)->IsWindowVisible() != FALSE;
}

// The model file of the running test, read past the layer under test.
CString g_modelPath;

CString Cell(const CString& sql)
{
    const std::vector<std::string> rows = QueryWithSqlite(g_modelPath, sql);
    if (rows.empty() || rows[0] == "NULL")
        return "";
    return rows[0].c_str();
}

CString ItemCell(long item, const char* column)
{
    CString sql;
    sql.Format("SELECT %s FROM FORM_SUBMATTER WHERE FormingMatter_ID = 500 AND SubMatter_ID = %ld", column, item);
    return Cell(sql);
}

} // namespace

class ProgramCodingTest : public ExpressionDialogFixture
{
protected:
    void SetUp() override
    {
        ExpressionDialogFixture::SetUp();
        g_modelPath = m_model.ModelPath();
    }

    // Runs the dialog over a parameter document; the script acts in it and must end it.
    int Run(long kind, long element, const CString& text, const CString& kindText,
            const std::function<void(CProgramCodingDlg&)>& script, BOOL keepIds = TRUE)
    {
        long formId = kForm;
        m_form.reset(CMatterObject::LoadOrCreate(formId));
        m_doc = std::make_unique<CData_Reset_Program_DisplayDoc>();
        m_doc->m_nTargetKind = kind;
        m_doc->m_pForm = m_form.get();
        m_doc->m_nElementId = element;
        m_doc->m_strGivenText = text;
        m_doc->m_strKindText = kindText;
        m_doc->m_bKeepNameIds = keepIds;
        DialogScript dialogs;
        dialogs.Add<CProgramCodingDlg>([&](CProgramCodingDlg& dlg) { script(dlg); });
        CProgramCodingDlg dlg;
        dlg.m_pParams = m_doc.get();
        const int result = dlg.DoModal();
        m_strResult = dlg.m_strText;
        return result;
    }

    std::unique_ptr<CMatterObject> m_form;
    std::unique_ptr<CData_Reset_Program_DisplayDoc> m_doc;
    CString m_strResult;
    MessageBoxScript m_boxes;
};

// ---- Start ----

TEST_F(ProgramCodingTest, TheStartFillsTheListByKindSelectsTheFirstPlaceholderAndArmsTheTimer)
{
    struct Case
    {
        long kind;
        long element;
        const char* kindText;
        bool hasPriceEntry; // the form's items are listed
        bool oneEmptyEntry;
        bool timer;
    };
    const Case cases[] = {
        {0, kAmount, "Program", false, true, true},           {-1, kAmount, "Integer", true, false, true},
        {-2, kAmount, "Condition", true, false, true},        {-4, kAmount, "Process", true, false, true},
        {-5, kAmount, "Condition", true, false, true},        {-6, kAmount, "Statement", false, true, true},
        {-7, kState, "Condition", false, true, true},        {-8, kChildProcess, "Program Coding", false, true, true},
        {-8, kParentProcess, "Program Coding", false, false, false}, {-10, kAmount, "Integer", true, false, true},
        {-9, kAmount, "Condition", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " element " << c.element);
        Run(c.kind, c.element, "if(<<Condition>>) <<Process>>;", c.kindText, [&](CProgramCodingDlg& dlg) {
            EXPECT_EQ(WindowText(dlg), "Edit File");
            EXPECT_EQ(Selected(dlg), "Condition");
            EXPECT_EQ(dlg.m_strPlaceholder, "Condition");
            EXPECT_EQ(dlg.m_strKind, c.kindText == CString("Program Coding") ? "Statement" : c.kindText);
            const std::vector<CString> entries = ListEntries(dlg);
            bool price = false;
            for (const CString& e : entries)
                price = price || e.Find(":13") >= 0;
            EXPECT_EQ(price, c.hasPriceEntry);
            EXPECT_EQ(entries.size() == 1 && entries[0].IsEmpty(), c.oneEmptyEntry) << entries.size();
            EXPECT_TRUE(entries.empty() || !entries.back().IsEmpty() || c.oneEmptyEntry);
            // The timer keeps the word in step.
            dlg.m_strPlaceholder = "stale";
            AdvanceClock(150);
            EXPECT_EQ(dlg.m_strPlaceholder != "stale", c.timer) << "word " << dlg.m_strPlaceholder;
            dlg.EndDialog(IDCANCEL);
        });
    }
}

TEST_F(ProgramCodingTest, CancelAsksAndEnterChecksAsOkDoes)
{
    // Cancel answered No stays, Yes closes; Escape asks the same.
    m_boxes.Answer(IDNO).Answer(IDYES);
    EXPECT_EQ(Run(-2, kAmount, "", "Condition",
                  [&](CProgramCodingDlg&) {
                      UserClick(3106);
                      UserClick(3106);
                  }),
              IDCANCEL);
    EXPECT_EQ(m_boxes.LastText(), "Do you want close this dialog form without saving its data changing ?");
    m_boxes.Answer(IDYES);
    EXPECT_EQ(Run(-2, kAmount, "", "Condition", [&](CProgramCodingDlg&) { UserKey(VK_ESCAPE); }), IDCANCEL);
    EXPECT_EQ(m_boxes.Boxes().size(), 3u);
    // Enter runs the checking OK: a broken text stays, the row unchanged.
    m_boxes.Answer(IDOK).Answer(IDYES);
    EXPECT_EQ(Run(-8, kChildProcess, "a = b +", "Program Coding",
                  [&](CProgramCodingDlg& dlg) {
                      dlg.GetDlgItem(3086)->SetFocus();
                      UserKey(VK_RETURN);
                      EXPECT_TRUE(dlg.IsWindowVisible()) << "the dialog stays";
                      UserClick(3106);
                  }),
              IDCANCEL);
    EXPECT_EQ(m_boxes.Texts()[m_boxes.Texts().size() - 2],
              "Error ocurred at the end of the text. Please check it.\n" + EndOfText(1, 7, "+"));
    EXPECT_EQ(Cell("SELECT Program_Codes FROM PROCESS WHERE Process_ID = 301"), "");
}

// ---- Pad ----

TEST_F(ProgramCodingTest, ThePadShowsTheButtonsTheWordAndTheCaretAllow)
{
    struct Case
    {
        const char* text; // the caret ends at the end of the text
        const char* word;
        std::vector<UINT> shown, hidden;
    };
    const Case cases[] = {
        // The word's first-stage mask, then an operator or an operand expected.
        {"a + b ", "Double", {3075, 3077}, {23149, 23147, 23155}},
        {"a +", "Double", {23163, 3076}, {3075, 23149}},
        {"a ", "BOOL", {3075}, {23149, 23147}},
        {"a ", "Condition", {3075, 23149, 23145, 23146, 23150}, {23147, 3076, 23163}},
        {"a ", "Process", {3075}, {23147}},
        {"a ", "Statement", {23155, 23154, 23147, 23205}, {3075, 23163}},
        {"a ", "String", {3075}, {3077, 23149}},
        {"a ", "", {3075, 3105}, {23163}},
        {"a ", "Double", {3075, 3092}, {23148}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.text << "' " << c.word);
        Run(-2, kAmount, c.text, "Condition", [&](CProgramCodingDlg& dlg) {
            const int end = CString(c.text).GetLength();
            dlg.m_pEditor->SetSel(end, 0, end, 0);
            dlg.m_strPlaceholder = c.word;
            dlg.m_strKind = c.word;
            dlg.m_bTimerOn = FALSE;
            dlg.ShowAllowedPadButtons();
            for (UINT id : c.shown)
                EXPECT_TRUE(Visible(dlg, id)) << id << " operand " << dlg.m_bOperandExpected;
            for (UINT id : c.hidden)
                EXPECT_FALSE(Visible(dlg, id)) << id << " operand " << dlg.m_bOperandExpected;
            EXPECT_FALSE(Visible(dlg, 23394)) << "Load Algorithm is for process code";
            dlg.EndDialog(IDCANCEL);
        });
    }
    Run(-8, kChildProcess, "", "Program Coding", [&](CProgramCodingDlg& dlg) {
        dlg.ShowAllowedPadButtons();
        EXPECT_TRUE(Visible(dlg, 23394));
        dlg.EndDialog(IDCANCEL);
    });
}

TEST_F(ProgramCodingTest, EachPadButtonInsertsItsTemplateAndSelectsItsFirstPlaceholder)
{
    struct Case
    {
        UINT id;
        const char* text;
        const char* selected;
    };
    const Case cases[] = {
        {3075, "a +<<Double>> ", "Double"},
        {23149, "a ><<Double>> ", "Double"},
        {23148, "a <<<Double>> ", "Double"},
        {23145, "a &&<<Double>> ", "Double"},
        {23199, "a  != ", ""},
        {23200, "a _INTEGER__DIVIDE(<<Double>>,<<Double>>)", "Double"},
        {3076, "a _SUM_(<<Double_List*>>)", "Double_List*"},
        {23141, "a _SAME_STRING_(<<String>>,<<String>>)", "String"},
        {23142, "a _SAME_LIST_(<<String_List*>>,<<String_List*>>)", "String_List*"},
        {23147, "a if(<<Condition>>) <<Process>>;", "Condition"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Run(-2, kAmount, "a ", "Condition", [&](CProgramCodingDlg& dlg) {
            dlg.m_pEditor->SetSel(2, 0, 2, 0);
            dlg.m_strPlaceholder = "Double";
            dlg.OnPadButton(c.id);
            EXPECT_EQ(EditorText(dlg), c.text);
            if (*c.selected) {
                EXPECT_EQ(Selected(dlg), c.selected);
            }
            // One undo step takes it back, Redo brings it again.
            UserClick(3087);
            EXPECT_EQ(EditorText(dlg), "a ");
            UserClick(3088);
            EXPECT_EQ(EditorText(dlg), c.text);
            dlg.EndDialog(IDCANCEL);
        });
    }
}

// ---- Placeholders and caret ----

TEST_F(ProgramCodingTest, PlaceholdersAreFoundSelectedAndDerivedFromTheContext)
{
    struct Case
    {
        const char* text;
        int col, line;
        const char* command; // "next", "context"
        const char* selected;
        const char* word;
    };
    const Case cases[] = {
        {"if(<<Condition>>) <<Process>>;", 0, 0, "next", "Condition", "Condition"},
        {"a <<Double>>", 0, 0, "next", " ", ""},
        {"x <<Double_List*>> y", 6, 0, "context", "<<Double_List", "Double_List"},
        {"v = f(", 6, 0, "context", "", "CString"},
        {"if(", 3, 0, "context", "", "Condition"},
        {"x = 1; ", 7, 0, "context", "", "Condition"},
        {"a;\na;\nx = 1; ", 7, 2, "context", "", "kept"},
        {"x<<abc", 1, 0, "next", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.text << "' " << c.command);
        Run(-2, kAmount, c.text, "Condition", [&](CProgramCodingDlg& dlg) {
            dlg.m_bTimerOn = FALSE;
            dlg.m_pEditor->SetSel(c.col, c.line, c.col, c.line);
            dlg.m_strPlaceholder = "kept";
            if (CString(c.command) == "next")
                dlg.SelectNextBlank();
            else
                dlg.UpdatePlaceholderFromContext();
            EXPECT_EQ(Selected(dlg), c.selected);
            if (*c.word) {
                EXPECT_EQ(dlg.m_strPlaceholder, c.word);
            }
            dlg.EndDialog(IDCANCEL);
        });
    }
}

TEST_F(ProgramCodingTest, DeletingTakesWholePlaceholdersAndManualEditSwitchesTyping)
{
    Run(-2, kAmount, "a +<<Double>> b", "Condition", [&](CProgramCodingDlg& dlg) {
        dlg.m_bTimerOn = FALSE;
        dlg.m_pEditor->SetSel(5, 0, 11, 0); // "Double"
        UserClick(23165);
        EXPECT_EQ(EditorText(dlg), "a +b");
        dlg.m_pEditor->SetSel(0, 0, 2, 0);
        UserClick(23165);
        EXPECT_EQ(EditorText(dlg), "+b");
        // New Line with a selection does nothing; without one it splits the line.
        dlg.m_pEditor->SetSel(0, 0, 1, 0);
        UserClick(23224);
        EXPECT_EQ(EditorText(dlg), "+b");
        dlg.m_pEditor->SetSel(1, 0, 1, 0);
        UserClick(23224);
        EXPECT_EQ(EditorText(dlg), "+\nb\n");

        EXPECT_EQ(ItemText(dlg, 23206), "To Typing Eidt");
        EXPECT_TRUE(dlg.m_pEditor->m_bReadOnly);
        UserClick(23206);
        EXPECT_EQ(ItemText(dlg, 23206), "Go Back No-Typing");
        EXPECT_FALSE(dlg.m_pEditor->m_bReadOnly);
        UserClick(23206);
        EXPECT_EQ(ItemText(dlg, 23206), "To Manual Edit");
        EXPECT_TRUE(dlg.m_pEditor->m_bReadOnly);
        dlg.EndDialog(IDCANCEL);
    });
}

// ---- The whole text and the quote buttons ----

TEST_F(ProgramCodingTest, DeleteAllAndLoadAlgorithmReplaceTheWholeTextAfterAsking)
{
    const CString question = "Are You Sure To Delete (original) It ?";
    const CString refused = CString("It can not use to 'Load Algorithm' !\n") +
                            "Only 'Program Coding' process can use this 'Load Algorithm' button." +
                            "只有'程序编码'进程能用此 '加载算法'按钮";
    TempFolder folder;
    const CString sort = folder.Write("C/Prog/Library/Algorithm/sort.modular", "a\r\nb\n");
    const CString plain = folder.Write("Elsewhere/two.txt", "x = 1;\ny = 2;");
    const CString broken = folder.Write("Library/broken.txt", std::string("a\0b", 3));
    auto storedPath = [] { return Cell("SELECT Informal_Spec FROM PROCESS WHERE Process_ID = 301"); };
    auto load = [&](DialogScript& files, const CString& path) {
        files.Add<CFileDialog>([path](CFileDialog& chooser) {
            EXPECT_EQ(CString(chooser.m_ofn.lpstrTitle), "read a text file");
            EXPECT_NE(CString(chooser.m_ofn.lpstrInitialDir).Find("Library\\Algorithm"), -1);
            UserType(edt1, path);
            UserClick(IDOK);
        });
        UserClick(23394);
    };
    struct Case
    {
        long kind;
        const char* kindText;
        const char* before;   // Informal_Spec before
        const char* command;  // "delete", "load", "load plain", "load broken", "delete no"
        const char* text;     // the editor's text after (a text of lines ends in a line feed)
        const char* after;    // Informal_Spec after
        const char* message;  // the last message box, or null
    };
    const Case cases[] = {
        {-2, "Condition", "old", "delete", "", "old", nullptr},
        {-8, "Program Coding", "old", "delete", "", "", nullptr},
        {-8, "Program Coding", "old", "delete no", "keep me", "old", nullptr},
        {-8, "Program Coding", "57", "delete", "", "57", nullptr},
        {-8, "Program Coding", "old", "load", "a\nb\n", "Library\\Algorithm\\sort.modular", nullptr},
        {-8, "Program Coding", "old", "load plain", "x = 1;\ny = 2;\n", "old", nullptr},
        {-8, "Program Coding", "57", "load", "a\nb\n", "57", nullptr},
        {-8, "Program Coding", "old", "load broken", "keep me", "old", "Can't open that file"},
        {-8, "Program Command", "old", "load none", "keep me", "old", nullptr},
        {-2, "Condition", "old", "load none", "keep me", "old", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.kindText << " " << c.command);
        ExecuteModelSql("UPDATE PROCESS SET Informal_Spec = " + QuotedSqlText(c.before) + " WHERE Process_ID = 301");
        MessageBoxScript boxes;
        const CString command = c.command;
        Run(c.kind, kChildProcess, "keep me", c.kindText, [&](CProgramCodingDlg& dlg) {
            dlg.m_bTimerOn = FALSE;
            DialogScript files;
            if (command == "delete no") {
                boxes.Answer(IDNO);
                UserClick(23393);
            } else if (command == "delete") {
                boxes.Answer(IDYES);
                UserClick(23393);
                UserClick(3087);
                EXPECT_EQ(EditorText(dlg), "") << "nothing to undo";
            } else if (command == "load none") {
                boxes.Answer(IDOK);
                dlg.OnLoadAlgorithm();
                EXPECT_EQ(boxes.LastText(), refused);
            } else {
                const bool broke = command == "load broken";
                boxes.Answer(broke ? IDOK : IDYES);
                load(files, command == "load" ? sort : broke ? broken : plain);
            }
            EXPECT_EQ(EditorText(dlg), c.text);
            if (command == "load") {
                UserClick(3087);
                EXPECT_EQ(EditorText(dlg), "") << "Undo takes back the file's text only";
            }
            dlg.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(storedPath(), c.after);
        if (command.Left(6) == "delete" || command == "load" || command == "load plain") {
            ASSERT_FALSE(boxes.Texts().empty());
            EXPECT_EQ(boxes.Texts()[0], question);
        }
        if (c.message != nullptr) {
            EXPECT_EQ(boxes.LastText(), c.message);
        }
    }
}

TEST_F(ProgramCodingTest, TheQuoteButtonsInsertAnEmptyAndABlankText)
{
    struct Case
    {
        UINT id;
        const char* word;
        const char* text;
        const char* selected;
    };
    const Case cases[] = {
        // The back count ends on the closing quote.
        {23563, "Name", "a \"\"<<Name>> ", "\""},
        {23563, "", "a \"\"<<>> ", "\""},
        {23566, "Name", "a \" \" ", " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.word);
        Run(-2, kAmount, "a ", "Condition", [&](CProgramCodingDlg& dlg) {
            dlg.m_bTimerOn = FALSE;
            dlg.m_pEditor->SetSel(2, 0, 2, 0);
            dlg.m_strPlaceholder = c.word;
            if (c.id == 23563)
                dlg.OnEmptyString();
            else
                dlg.OnBlankString();
            EXPECT_EQ(EditorText(dlg), c.text);
            EXPECT_EQ(Selected(dlg), c.selected);
            dlg.EndDialog(IDCANCEL);
        });
    }
}

// ---- The element buttons ----

TEST_F(ProgramCodingTest, DialogFormInsertsAFormOnceListedAndOnlyInTheDesignPhases)
{
    SavedValue<int> phase(theApp.m_nWorkingPhase);
    // Many items of one form: the form is offered once.
    for (long id = 80; id < 85; ++id)
        AddFormItemRow(kForm, id, "EditBox");
    struct Case
    {
        int phase;
        const char* result; // the chooser's answer; null: no chooser
        const char* text;
    };
    const Case cases[] = {
        {4, nullptr, ""},
        // The label keeps the form's programming name (here its name); the line is broken after it.
        {2, "Order Form:500", "  Order Form:500;\n\n"},
        {32, "Later", ";\n\n"},
        {2, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.phase << " " << (c.result ? c.result : "-"));
        theApp.m_nWorkingPhase = c.phase;
        MessageBoxScript boxes;
        if (c.result == nullptr || *c.result)
            boxes.Answer(IDOK);
        Run(-8, kChildProcess, "", "Program Coding", [&](CProgramCodingDlg& dlg) {
            dlg.m_bTimerOn = FALSE;
            DialogScript chooser;
            if (c.result != nullptr)
                chooser.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& pick) {
                    EXPECT_EQ(pick.m_pItemList->GetCount(), 1);
                    EXPECT_EQ(pick.m_strTitle, "Choose a dialog name:");
                    pick.m_strResultName = c.result;
                    pick.EndDialog(IDOK);
                });
            UserClick(23154);
            EXPECT_EQ(EditorText(dlg), c.text);
            dlg.EndDialog(IDCANCEL);
        });
        if (c.result == nullptr) {
            EXPECT_EQ(boxes.LastText(), "Warning ! It can be done only in 'Model Design' phase, and mostly by designer. ");
        }
    }
}

TEST_F(ProgramCodingTest, ProcessInsertsACallWithTheStepsValuesAndRefusesACommand)
{
    ExecuteModelSql("INSERT INTO WORKFLOW_PROCESS (Tag, WorkflowProcess_ID, Sub_Process_ID, Function_Parameter_Values) "
                    "VALUES (700, 300, 301, '(int)x; (double&) y;(UINT)z')");
    struct Case
    {
        const char* category;
        long id;
        const char* name;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"", kChildProcess, "Check Amount", "301::Check Amount(x,y,z);\n\n", nullptr},
        {"Program Command", kChildProcess, "Check Amount", "",
         "Caution! This is a command, it can not be added in.\n"
         "If you want add in a dialog or a form, please use the 'Dialog / Form' button.\n"},
        {"", -1, "Brand New", ";\n\n", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExecuteModelSql(CString("UPDATE PROCESS SET Process_Category = '") + c.category + "' WHERE Process_ID = 301");
        MessageBoxScript boxes;
        if (c.message != nullptr)
            boxes.Answer(IDOK);
        Run(-8, kChildProcess, "", "Program Coding", [&](CProgramCodingDlg& dlg) {
            dlg.m_bTimerOn = FALSE;
            DialogScript chooser;
            chooser.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& pick) {
                EXPECT_EQ(pick.m_strTitle, "Choose A Process For Adding");
                pick.m_strResultName = c.name;
                pick.m_nResultID = c.id;
                pick.EndDialog(IDOK);
            });
            UserClick(23155);
            EXPECT_EQ(EditorText(dlg), c.text);
            dlg.EndDialog(IDCANCEL);
        });
        if (c.message != nullptr) {
            EXPECT_EQ(boxes.LastText(), c.message);
        }
    }
}

TEST_F(ProgramCodingTest, ProcessInAResetValueMakesTheItemsResetProcessOnce)
{
    ExecuteModelSql("INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (300, 500)");
    const CString processes = Cell("SELECT COUNT(*) FROM PROCESS");
    // With text present nothing happens.
    Run(-1, kAmount, "5", "Integer", [&](CProgramCodingDlg& dlg) {
        UserClick(23155);
        EXPECT_EQ(EditorText(dlg), "5");
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(Cell("SELECT COUNT(*) FROM PROCESS"), processes);

    CString label;
    m_boxes.Answer(IDOK);
    Run(-1, kAmount, "", "Integer", [&](CProgramCodingDlg& dlg) {
        m_doc->m_strItemName = "Total";
        UserClick(23155);
        label = EditorText(dlg);
        dlg.EndDialog(IDCANCEL);
    });
    const CString id = Cell("SELECT Process_ID FROM PROCESS WHERE Name = 'ResetForData_Total'");
    ASSERT_FALSE(id.IsEmpty());
    EXPECT_EQ(label, "ResetForData_Total:" + id);
    EXPECT_EQ(m_boxes.LastText(), "Succeed! The new Process (ID = " + id +
                                      ")\nwhich is working on reset processing for the current object matter.\n");

    // The rows, as a listing: the process, its steps, their boxes, the states and the links.
    auto listing = [&](const CString& sql) {
        CString text;
        for (const std::string& row : QueryWithSqlite(g_modelPath, sql))
            text += CString(row.c_str()) + "\n";
        return text;
    };
    EXPECT_EQ(listing("SELECT Name || '|' || Process_Category || '|' || Informal_Spec FROM PROCESS WHERE Process_ID = " + id +
                      " OR Process_ID IN (SELECT Sub_ID FROM PROCESS_SUBPROCESS WHERE Process_ID = " + id +
                      ") ORDER BY Process_ID"),
              "ResetForData_Total|fold|62\nProcess Initial|fold|\nProcess1|fold|\nProcess2|fold|\nProcess3|fold|\n"
              "Process4|fold|\n");
    EXPECT_EQ(Cell("SELECT COUNT(*) FROM PROCESS_SUBPROCESS WHERE Process_ID = 300 AND Sub_ID = " + id), "1");
    EXPECT_EQ(listing("SELECT p.Name || '|' || w.X1 || '|' || w.X2 || '|' || w.Y1 || '|' || w.Y2 FROM WORKFLOW_PROCESS w "
                      "JOIN PROCESS p ON p.Process_ID = w.Sub_Process_ID WHERE w.WorkflowProcess_ID = " + id +
                      " ORDER BY w.Tag"),
              "Process Initial|155|362|-105|-155\nProcess1|355|562|-205|-255\nProcess2|355|562|-305|-355\n"
              "Process3|355|562|-405|-455\nProcess4|355|562|-505|-555\n");
    EXPECT_EQ(listing("SELECT IFNULL(pp.Name, '-') || '>' || np.Name || '|' || s.Workflow_State_Name || '|' || "
                      "s.Programming_State_Name || '|' || l.X1 || '|' || l.X2 || '|' || l.Y1 || '|' || l.Y2 "
                      "FROM WORKFLOW_PROCESS_LINK_BY_STATE l "
                      "LEFT JOIN WORKFLOW_PROCESS pb ON pb.Tag = l.PreviousProcessTag "
                      "LEFT JOIN PROCESS pp ON pp.Process_ID = pb.Sub_Process_ID "
                      "JOIN WORKFLOW_PROCESS nb ON nb.Tag = l.NextProcessTag JOIN PROCESS np ON np.Process_ID = nb.Sub_Process_ID "
                      "JOIN WORKFLOW_STATE s ON s.Tag = l.WorkflowState_Tag WHERE l.WorkflowProcess_ID = " + id +
                      " ORDER BY l.Tag"),
              "->Process Initial|Initial|Initial|170|295|-45|-69\n"
              "Process Initial>Process1|Case_1|Case_1|170|295|-220|-245\n"
              "Process Initial>Process2|Case_2|Case_2|170|295|-320|-345\n"
              "Process Initial>Process3|Case_3|Case_3|170|295|-420|-445\n"
              "Process Initial>Process4|Case_4|Case_4|170|295|-520|-545\n");

    // A second press for the item names the first process and makes nothing.
    const CString all = Cell("SELECT COUNT(*) FROM PROCESS");
    m_boxes.Answer(IDOK);
    Run(-10, kAmount, "", "Integer", [&](CProgramCodingDlg& dlg) {
        m_doc->m_strItemName = "Total";
        UserClick(23155);
        EXPECT_EQ(EditorText(dlg), "");
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(m_boxes.LastText(), "Warning! There existed a Process (Name = Total) and (ID = " + id +
                                      ")\nwhich is working on reset processing for the current object matter.\n"
                                      "Please use this existed process and its workflow to build your object matter "
                                      "resetted value.\n");
    EXPECT_EQ(Cell("SELECT COUNT(*) FROM PROCESS"), all);
}

// ---- Pasting ----

TEST_F(ProgramCodingTest, ASelectedNameIsPastedWithTheCastItsPlaceholderNeeds)
{
    struct Case
    {
        long id;
        const char* name;
        const char* itemType;
        BOOL keep;
        const char* placeholder;
        const char* text;
    };
    const Case cases[] = {
        {kPrice, "Price", "EditBox", TRUE, "Char", "(char) Price:13 "},
        {kAmount, "Amount", "EditBox", TRUE, "Double", "Amount:62 "},
        {kPrice, "Price", "EditBox", FALSE, "Double", "Price:13 "},
        {kLabel, "Title", "Label", TRUE, "Double", ""},
        {kAmount, "", "EditBox", TRUE, "Double", ""},
    };
    m_boxes.Answer(IDOK);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SelectItem(c.id, c.name, c.itemType);
        Run(
            -2, kAmount, "", "Condition",
            [&](CProgramCodingDlg& dlg) {
                dlg.m_strPlaceholder = c.placeholder;
                dlg.IsPlaceholderOfClass("int");
                dlg.m_bTimerOn = FALSE;
                dlg.PasteSelectedName(FALSE);
                EXPECT_EQ(EditorText(dlg), c.text);
                if (*c.text) {
                    EXPECT_EQ(Selected(dlg), " ");
                }
                dlg.EndDialog(IDCANCEL);
            },
            c.keep);
    }
    EXPECT_EQ(m_boxes.LastText(), "Caution!  A label can not be a variable in any expression.\n");
}

TEST_F(ProgramCodingTest, PasteFunctionListsFittingFunctionsAndInsertsTheirTemplates)
{
    struct Case
    {
        const char* placeholder;
        int categories;
        const char* category;
        const char* function;
        const char* text;
        const char* selected;
    };
    const Case cases[] = {
        {"Integer", 1, "Text", "f", "f(<<CString>>,<<long>>)", "CString"},
        {"Date", 1, "Time", "Now", "Now()", ""},
        {"Boolean", 20, "Text", "f", "f(<<CString>>,<<long>>)", "CString"},
        {"", 0, "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placeholder);
        Run(-2, kAmount, "", "Condition", [&](CProgramCodingDlg& dlg) {
            dlg.m_strPlaceholder = c.placeholder;
            DialogScript chooser;
            chooser.Add<CPasteFunctionDlg>([&](CPasteFunctionDlg& paste) {
                auto* pCategories = (CListBox*)paste.GetDlgItem(23157);
                EXPECT_EQ(pCategories->GetCount(), c.categories);
                auto* pFunctions = (CListBox*)paste.GetDlgItem(23158);
                CString names;
                for (int i = 0; i < pFunctions->GetCount(); ++i) {
                    CString name;
                    pFunctions->GetText(i, name);
                    names += name + ";";
                }
                if (c.categories == 20) {
                    EXPECT_EQ(names.Find("Late"), -1) << "read after the 21st category";
                }
                if (*c.function) {
                    EXPECT_EQ(ItemText(paste, 23161), c.category) << "the first category is chosen";
                    UserSelect(23158, pFunctions->FindStringExact(-1, c.function));
                    EXPECT_EQ(ItemText(paste, 23161), c.text);
                    UserClick(IDOK);
                } else {
                    UserClick(IDOK);
                }
            });
            dlg.PasteFunction(FALSE);
            EXPECT_EQ(EditorText(dlg), c.text);
            if (*c.selected) {
                EXPECT_EQ(Selected(dlg), c.selected);
            }
            dlg.EndDialog(IDCANCEL);
        });
    }
}

TEST_F(ProgramCodingTest, PasteFunctionOpensTheChineseTemplateInChineseMode)
{
    NativeLanguageMode = 1;
    Run(-2, kAmount, "", "Condition", [&](CProgramCodingDlg& dlg) {
        dlg.m_strPlaceholder = "Boolean";
        DialogScript chooser;
        chooser.Add<CPasteFunctionDlg>([&](CPasteFunctionDlg&) { UserClick(IDCANCEL); }, 13012);
        dlg.PasteFunction(TRUE);
        EXPECT_EQ(EditorText(dlg), "");
        dlg.EndDialog(IDCANCEL);
    });
}

// ---- The variable list ----

TEST_F(ProgramCodingTest, AChosenVariableIsRecordedAsReturnVariableAndInserted)
{
    ExecuteModelSql("UPDATE Form_And_Transfer SET Dialog_Return_Variables = ':12' WHERE FormingMatter_ID = 500");
    auto choose = [&](const char* entry) {
        Run(-2, kAmount, "", "Condition", [&](CProgramCodingDlg& dlg) {
            auto* pList = (CComboBox*)dlg.GetDlgItem(23289);
            int index = pList->FindStringExact(-1, entry);
            if (index < 0)
                index = pList->AddString(entry);
            UserSelect(23289, index);
            CString text = EditorText(dlg);
            text.Trim();
            EXPECT_EQ(text, CString(entry)) << "after the blank typed first";
            dlg.EndDialog(IDCANCEL);
        });
    };
    choose("Price:13");
    EXPECT_EQ(Cell("SELECT Dialog_Return_Variables FROM Form_And_Transfer WHERE FormingMatter_ID = 500"), ":12;:13");
    choose("Price:13");
    EXPECT_EQ(Cell("SELECT Dialog_Return_Variables FROM Form_And_Transfer WHERE FormingMatter_ID = 500"), ":12;:13");
    ExecuteModelSql("UPDATE Form_And_Transfer SET Dialog_Return_Variables = '' WHERE FormingMatter_ID = 500");
    choose("Price:13");
    EXPECT_EQ(Cell("SELECT Dialog_Return_Variables FROM Form_And_Transfer WHERE FormingMatter_ID = 500"), ";:13");

    // A name the checker knows is inserted as it is; a new plain name asks first.
    const CString objects = Cell("SELECT COUNT(*) FROM Matter");
    choose("_argv1");
    m_boxes.Answer(IDNO);
    choose("Total");
    EXPECT_EQ(Cell("SELECT COUNT(*) FROM Matter"), objects);
    m_boxes.Answer(IDYES);
    choose("Total");
    const CString id = Cell("SELECT Matter_ID FROM Matter WHERE Name = 'Total'");
    ASSERT_FALSE(id.IsEmpty());
    EXPECT_EQ(Cell("SELECT COUNT(*) FROM Matter_SubMatter WHERE Matter_ID = 500 AND SubMatter_ID = " + id), "1");
    EXPECT_EQ(ItemCell(TextToLong(id), "Condition_Of_Hiding"), "TRUE");
}

TEST_F(ProgramCodingTest, OpeningTheListEmptiesItsEditPartBeforeThePick)
{
    Run(-2, kAmount, "", "Condition", [&](CProgramCodingDlg& dlg) {
        auto* pList = (CComboBox*)dlg.GetDlgItem(23289);
        dlg.m_strVariableList = "typed";
        dlg.UpdateData(FALSE);
        // The user opens the list: its edit part is empty while it is open.
        UserClick(23289);
        EXPECT_TRUE(pList->GetDroppedState());
        EXPECT_EQ(ItemText(dlg, 23289), "");
        EXPECT_EQ(dlg.m_strVariableList, "");
        UserClick(23289); // and closes it
        EXPECT_FALSE(pList->GetDroppedState());
        // A pick made without opening the list first is told the opening too, before the choice.
        dlg.m_strVariableList = "typed";
        dlg.UpdateData(FALSE);
        const int price = pList->FindStringExact(-1, "Price:13");
        ASSERT_GE(price, 0);
        UserSelect(23289, price);
        EXPECT_EQ(dlg.m_strVariableList, "Price:13");
        EXPECT_EQ(ItemText(dlg, 23289), "Price:13");
        CString text = EditorText(dlg);
        text.Trim();
        EXPECT_EQ(text, "Price:13");
        dlg.EndDialog(IDCANCEL);
    });
}

TEST_F(ProgramCodingTest, MoreDataFromTheDatabaseAddsTheItemOnlyWhenBothAnswersAreYes)
{
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        m_boxes.Answer(IDYES).Answer(answer);
        Run(-5, kAmount, "", "Condition", [&](CProgramCodingDlg& dlg) {
            DialogScript chooser;
            chooser.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& pick) {
                pick.m_nResultID = kCustomerAge;
                pick.m_strResultName = "Cust_Age";
                pick.EndDialog(IDOK);
            });
            auto* pList = (CComboBox*)dlg.GetDlgItem(23289);
            UserSelect(23289, pList->AddString("<<More Data From Database>>"));
            EXPECT_EQ(dlg.m_nSelectedId, answer == IDYES ? (long)kTable : -1L);
            EXPECT_EQ(EditorText(dlg), answer == IDYES ? " Cust_Age:72 " : "");
            dlg.EndDialog(IDCANCEL);
        });
        EXPECT_EQ(ItemCell(kCustomerAge, "Item_Type"), answer == IDYES ? "EditBox" : "");
        m_doc.reset();
    }
}

// ---- OK ----

TEST_F(ProgramCodingTest, OkChecksAndStoresEachKind)
{
    ExecuteModelSql("INSERT INTO PROCESS_SUBMATTER (Process_ID, SubMatter_ID, ResetData) VALUES (300, 62, '')");
    struct Case
    {
        long kind;
        long element;
        const char* kindText;
        const char* text;
        const char* sql; // the cell written
        const char* stored;
        const char* paraVar; // Para_Var of the item, or null
        bool closes;
    };
    const Case cases[] = {
        {300, kAmount, "Program", "Price:13 * 2",
         "SELECT ResetData FROM PROCESS_SUBMATTER WHERE Process_ID = 300", ":13 * 2", nullptr, true},
        {-2, kAmount, "Condition", "Amount:62 > 1", "SELECT Condition_Of_Hiding FROM FORM_SUBMATTER WHERE SubMatter_ID = 62",
         nullptr, nullptr, true},
        {-4, kAmount, "Statement", "Price:13", "SELECT Run_Process_Form_Dialog FROM FORM_SUBMATTER WHERE SubMatter_ID = 62",
         ":13", nullptr, true},
        {-6, kAmount, "Statement", "a; b; c", "SELECT Button_Attribute FROM FORM_SUBMATTER WHERE SubMatter_ID = 62",
         "a;b;c", nullptr, true},
        {-6, kAmount, "Statement", "a;b;c", "SELECT Button_Attribute FROM FORM_SUBMATTER WHERE SubMatter_ID = 62",
         "a;b;c", nullptr, true},
        {-6, kAmount, "Statement", "a\\;x", "SELECT Button_Attribute FROM FORM_SUBMATTER WHERE SubMatter_ID = 62",
         "a\\;x", nullptr, true},
        {-1, kAmount, "Integer", "Price:13 * 2", "SELECT ResetData FROM FORM_SUBMATTER WHERE SubMatter_ID = 62", nullptr,
         "0", true},
        {-1, kAmount, "Integer", ":500 + 1", "SELECT ResetData FROM FORM_SUBMATTER WHERE SubMatter_ID = 62", "", nullptr,
         false},
        {-10, kPrice, "Double", "Amount:62", "SELECT ResetData FROM FORM_SUBMATTER WHERE SubMatter_ID = 13",
         "theCnv.Long_To_Double(:62)", "1",
         true},
        {-1, kReceiver, "Text", "\"a\"", "SELECT ResetData FROM FORM_SUBMATTER WHERE SubMatter_ID = 66", "", nullptr,
         false},
        {-8, kChildProcess, "Program Coding", "a = b +", "SELECT Program_Codes FROM PROCESS WHERE Process_ID = 301", "",
         nullptr, false},
        {-7, kState, "Condition", "Amount:62 > 1", "SELECT Condition FROM WORKFLOW_STATE WHERE Tag = 900", nullptr,
         nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " '" << c.text << "'");
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET ResetData = '', Para_Var = 0");
        MessageBoxScript boxes;
        if (!c.closes)
            boxes.Answer(IDOK).Answer(IDYES);
        const int result = Run(c.kind, c.element, c.text, c.kindText, [&](CProgramCodingDlg& dlg) {
            UserClick(3086);
            if (dlg.ContinueModal())
                UserClick(3106);
        });
        CString texts;
        for (const CString& t : boxes.Texts())
            texts += t + " | ";
        EXPECT_EQ(result == IDOK, c.closes) << texts;
        const CString stored = Cell(c.sql);
        if (c.stored != nullptr) {
            EXPECT_EQ(stored, c.stored);
        }
        else
            EXPECT_FALSE(stored.IsEmpty());
        if (c.closes && c.kind < 0 && c.kind != -4 && c.kind != -6) {
            EXPECT_EQ(m_strResult, stored) << "the opener gets the stored text";
        }
        if (c.paraVar != nullptr) {
            EXPECT_EQ(ItemCell(c.element, "Para_Var"), c.paraVar);
        }
    }
}

// A form item's text is typed and OK pressed as a designer does, with a process picked last in a
// directory (which has nothing to do with the form): what the generation would refuse is refused
// here, with the checker's reason, the builder open and the text kept; a good text is stored.
TEST_F(ProgramCodingTest, OkRefusesAFormItemsTextTheGenerationWouldRefuseAndTellsWhy)
{
    const long kNote = 67;
    AddObjectRow(kNote, "Note", "Text");
    AddMemberRow(kForm, kNote);
    AddFormItemRow(kForm, kNote, "EditBox");
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Equal_To_Data = -1 WHERE SubMatter_ID = 67");
    const SavedValue<CString> process(SelectedProcessId);
    SelectedProcessId = "300";
    const CString notText = "Caution! the data 'Text'  does not have its desired data type 'char,int,long'.\n"
                            "Please go back ! to correct the error data: Text";
    struct Case
    {
        int mode;          // the builder's kind
        const char* column;
        const char* kind;  // the item's data type, or the kind of text
        const char* typed;
        const char* reason; // the refusal, or null: accepted
        const char* stored; // the column after OK
    };
    const Case cases[] = {
        {-10, "ResetData", "Text", "\"\"<<Text>> Name:2", notText, "old"},
        {-10, "ResetData", "Text", "\"\"<<Text>> Amount:62", notText, "old"},
        {-10, "ResetData", "Text", "Remark",
         "Caution! the data 'Remark'  does not have its desired data type 'CString'.\n"
         "Please go back ! to correct the error data: Remark",
         "old"},
        {-10, "ResetData", "Text", "\"a\" +", "Error! the operator  '+'  lost a right-side item  in expression '+'.",
         "old"},
        {-10, "ResetData", "Text", "\"a\" + Amount:62", nullptr, "\"a\"+theCnv.Long_To_String(:62)"},
        {-10, "ResetData", "Text", "\"\"", nullptr, "\"\""},
        {-10, "ResetData", "Text", "Amount:62", nullptr, "theCnv.Long_To_String(:62)"},
        {-2, "Condition_Of_Hiding", "Condition", "Amount:62 > Limit",
         "Caution! the data 'Limit'  does not have its desired data type ''.\n"
         "Please go back ! to correct the error data: Limit",
         "old"},
        {-2, "Condition_Of_Hiding", "Condition", "Amount:62 > 1", nullptr, ":62>1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ExecuteModelSql(CString("UPDATE FORM_SUBMATTER SET ") + c.column + " = 'old' WHERE SubMatter_ID = 67");
        MessageBoxScript boxes;
        DialogScript dialogs;
        dialogs.Add<CProgramCodingDlg>([&](CProgramCodingDlg& dlg) {
            TypeOver(dlg, c.typed);
            if (c.reason)
                boxes.Answer(IDOK);
            UserClick(3086);
            if (!c.reason)
                return;
            EXPECT_TRUE(dlg.ContinueModal()) << "the builder stays";
            EXPECT_EQ(EditorText(dlg), c.typed) << "the text is kept";
            boxes.Answer(IDYES);
            UserClick(3106);
        });
        const CString result = theFormStore.EditExpressionInBuilder(c.mode, "", kForm, kNote, "Note", "Reset",
                                                                    "old", c.kind, 1);
        CString sql;
        sql.Format("SELECT %s FROM FORM_SUBMATTER WHERE SubMatter_ID = 67", c.column);
        EXPECT_EQ(Cell(sql), c.stored);
        if (c.reason) {
            ASSERT_EQ(boxes.Texts().size(), 2u);
            EXPECT_EQ(boxes.Texts()[0], c.reason);
            EXPECT_EQ(result, "old");
        } else {
            EXPECT_TRUE(boxes.Texts().empty());
            EXPECT_EQ(result, c.stored);
        }
    }
}

// Process code typed in the statement editor: a text that ends where no statement can end is
// refused with where its last character stands and what was expected there; the editor stays
// with the text and the process keeps its code.
TEST_F(ProgramCodingTest, TheStatementEditorSaysWhereTheTextEndsWronglyAndWhatWasExpected)
{
    ExecuteModelSql("UPDATE PROCESS SET Program_Codes = 'old' WHERE Process_ID = 301");
    struct Case
    {
        const char* typed;
        int line, column;
        const char* last;
    };
    const Case cases[] = {
        {"a = b +", 1, 7, "+"},
        {"a = 1;\nb = a *", 2, 7, "*"},
        {"a = 1;\n\n  b = (a", 3, 8, "a"}, // ends on a name: no end message, the checker's own
        {"a = \"x\" + \xE5\x95\x86", 1, 11, "\xE5\x95\x86"},
        {"b = (a]", 1, 7, "]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const bool endFault = CString(c.last) != "a";
        MessageBoxScript boxes;
        DialogScript dialogs;
        dialogs.Add<CProgramCodingDlg>([&](CProgramCodingDlg& dlg) {
            TypeOver(dlg, c.typed);
            boxes.Answer(IDOK);
            UserClick(3086);
            ExpectKeptThenCancel(dlg, c.typed, boxes);
        });
        const CString result = RunStatementEditor(-8, "", m_form.get(), kChildProcess, "", "", "old",
                                                  "Program Coding", 0);
        EXPECT_EQ(result, "old");
        ASSERT_EQ(boxes.Texts().size(), 2u);
        if (endFault) {
            EXPECT_EQ(boxes.Texts()[0],
                      "Error ocurred at the end of the text. Please check it.\n" + EndOfText(c.line, c.column, c.last));
        } else {
            EXPECT_EQ(boxes.Texts()[0].Find("Error ocurred at the end of the text."), -1) << boxes.Texts()[0];
        }
        EXPECT_EQ(Cell("SELECT Program_Codes FROM PROCESS WHERE Process_ID = 301"), "old");
    }
}

// Statements typed in the statement editor and OK pressed: a translation that would leave out a
// word the user typed (the class word of a declaration, with or without the checker's own message)
// is not stored; the editor stays with the text and says where and what was expected. A good
// statement is stored as before, also after a message of the checker that loses nothing.
TEST_F(ProgramCodingTest, TheStatementEditorStoresNoTranslationThatDropsWhatWasTyped)
{
    const CString declaration = "'.\nA statement (an assignment or a call) was expected there;\nvariables are "
                                "declared in the Variable Definition Dialog, not in the code.\nNothing is stored: the "
                                "text stays as typed, to be corrected.";
    const CString notStatement = "its data type is not in required type set 'statement'.";
    struct Case
    {
        const char* typed;
        const char* stored; // null: the editor stays and the process keeps its code
        std::vector<CString> boxes;
    };
    const Case cases[] = {
        {"int count = 0;", nullptr,
         {"Error!  the item  'count=0'  in  an expression  \" 0\",\n" + notStatement,
          "Line 1, column 1: the check drops 'int" + declaration}},
        {"f(Title:64, Amount:62);\n  long n = 1;", nullptr, {"Line 2, column 3: the check drops 'long" + declaration}},
        {"x y", nullptr,
         {"Caution! the data 'x y'  does not have its desired data type 'Statement'.\nPlease go back ! to correct the "
          "error data: x y"}},
        {"f(Title:64, Amount:62);", "f(Title:64,Amount:62)", {}},
        // The text the program gives a new program command.
        {"exit(0);", "exit(0)", {}},
        {"Amount:62 = 5;", "Amount:62=5", {"Error!  the item  'Amount:62=5'  in  an expression  \" 5\",\n" + notStatement}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ExecuteModelSql("UPDATE PROCESS SET Program_Codes = 'old' WHERE Process_ID = 301");
        MessageBoxScript boxes;
        DialogScript dialogs;
        dialogs.Add<CProgramCodingDlg>([&](CProgramCodingDlg& dlg) {
            TypeOver(dlg, c.typed);
            for (size_t i = 0; i < c.boxes.size(); ++i)
                boxes.Answer(IDOK);
            UserClick(3086);
            if (c.stored != nullptr) {
                EXPECT_FALSE(dlg.ContinueModal()) << "the editor closes";
                return;
            }
            ExpectKeptThenCancel(dlg, c.typed, boxes);
        });
        const CString result = RunStatementEditor(-8, "", m_form.get(), kChildProcess, "", "", "old",
                                                  "Program Coding", 0);
        const CString stored = c.stored != nullptr ? c.stored : "old";
        EXPECT_EQ(result, stored);
        EXPECT_EQ(Cell("SELECT Program_Codes FROM PROCESS WHERE Process_ID = 301"), stored);
        std::vector<CString> shown = boxes.Texts();
        if (c.stored == nullptr && !shown.empty())
            shown.pop_back(); // Cancel's question
        EXPECT_EQ(shown, c.boxes);
    }
}

TEST_F(ProgramCodingTest, AMirroringItemTakesOnlyAnEmptyResetValueUnlessItMirrorsItself)
{
    const CString refused = "Error! This reset definition can not be changed except changing be empty:\n";
    struct Case
    {
        long mirrors; // Equal_To_Data of the item
        const char* text;
        const char* stored; // ResetData after OK
        const char* paraVar;
        bool closes;
    };
    const Case cases[] = {
        {kAmount, "Price:13 * 2", "", "0", false},
        {kAmount, "", "", "0", true},
        {kMirror, "Price:13 * 2", "theCnv.Double_To_Long(:13)*2", "0", true},
        {kMirror, "Amount_Copy:65", "", "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mirrors << " '" << c.text << "'");
        CString sql;
        sql.Format("UPDATE FORM_SUBMATTER SET ResetData = '7', Para_Var = 1, Equal_To_Data = %ld WHERE SubMatter_ID = 65",
                   c.mirrors);
        ExecuteModelSql(sql);
        MessageBoxScript boxes;
        if (!c.closes)
            boxes.Answer(IDOK).Answer(IDYES);
        const int result = Run(-1, kMirror, c.text, "Integer", [&](CProgramCodingDlg& dlg) {
            UserClick(3086);
            if (dlg.ContinueModal())
                UserClick(3106);
        });
        EXPECT_EQ(result == IDOK, c.closes);
        EXPECT_EQ(ItemCell(kMirror, "ResetData"), c.stored);
        EXPECT_EQ(ItemCell(kMirror, "Para_Var"), c.paraVar);
        const bool told = !boxes.Texts().empty() && boxes.Texts()[0] == refused;
        EXPECT_EQ(told, !c.closes);
    }
    EXPECT_NE(ReadFileBytes(theApp.m_strModelPath + "_Log").find("can not be changed except changing be empty"),
              std::string::npos);
}

// ---- As a person ----

TEST_F(ProgramCodingTest, AHidingConditionIsWrittenWithTheListThePadAndTheSelectedName)
{
    SelectItem(kPrice, "Price");
    DialogScript dialogs;
    dialogs.Add<CProgramCodingDlg>([&](CProgramCodingDlg& dlg) {
        auto* pList = (CComboBox*)dlg.GetDlgItem(23289);
        const int amount = pList->FindStringExact(-1, "Amount:62");
        ASSERT_GE(amount, 0);
        UserSelect(23289, amount);
        AdvanceClock(150);
        ASSERT_TRUE(Visible(dlg, 23149)) << "'>' after an operand";
        UserClick(23149);
        AdvanceClock(150);
        EXPECT_EQ(EditorText(dlg), " Amount:62><<Condition>> ") << "after the pad";
        EXPECT_EQ(Selected(dlg), "Condition");
        UserClick(3090);
        EXPECT_EQ(EditorText(dlg), " Amount:62>Price:13  ");
        UserClick(3086);
    });
    const CString result =
        theFormStore.EditExpressionInBuilder(-2, "", kForm, kAmount, "Amount", "Set item hiding condition", "",
                                             "Condition", 1);
    const CString stored = ItemCell(kAmount, "Condition_Of_Hiding");
    EXPECT_EQ(stored, ":62>theCnv.Double_To_Long(:13)");
    EXPECT_EQ(result, stored);

    // Reopened with the names put back as the designer does, it shows the text; a condition that
    // ends on its operator gets the checker's message and stays, the row unchanged.
    CString shown = stored;
    theModelService.ConvertIdsToNames(shown, 0);
    EXPECT_EQ(shown, "Amount:62>theCnv.Double_To_Long(Price:13)");
    dialogs.Add<CProgramCodingDlg>([&](CProgramCodingDlg& dlg) {
        EXPECT_EQ(EditorText(dlg), shown);
        TypeOver(dlg, "Amount:62 >");
        EXPECT_EQ(EditorText(dlg), "Amount:62 >");
        m_boxes.Answer(IDOK);
        UserClick(3086);
        EXPECT_EQ(m_boxes.LastText(), "Error! the operator  '>'  lost a right-side item  in expression '>'.");
        EXPECT_TRUE(dlg.ContinueModal()) << "the dialog stays";
        EXPECT_EQ(EditorText(dlg), "Amount:62 >");
        m_boxes.Answer(IDYES);
        UserClick(3106);
    });
    EXPECT_EQ(theFormStore.EditExpressionInBuilder(-2, "", kForm, kAmount, "Amount", "Set item hiding condition", shown,
                                                   "Condition", 1),
              shown);
    EXPECT_EQ(ItemCell(kAmount, "Condition_Of_Hiding"), stored);
}
