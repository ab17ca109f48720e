// The expression builder on screen (offscreen), English and Chinese: a half-written hiding
// condition with its placeholder selected and the pad filtered for it. Saved as pictures.

#include "formrules/StatementEditor.h"
#include "expression/coding/ProgramCodingDlg.h"
#include "formrules/FormStore.h"
#include "platform/qt/QtTestSupport_test.h"
#include "testing/DialogScript.h"
#include "testing/ExpressionDialogFixture.h"
#include "testing/MessageBoxScript.h"
#include "platform/qt/QtText.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UserActions.h"
#include "testing/SystemModelRows.h"
#include "model/MatterObject.h"

#include <QDir>
#include <QMessageBox>
#include <QPainter>

#include <memory>

#include <gtest/gtest.h>

using QtProgramCoding = ExpressionDialogFixture;

TEST_F(QtProgramCoding, AHalfWrittenConditionWithItsPlaceholderSelectedAndThePadFiltered)
{
    auto frontEnd = AttachTestFrontEnd(false);
    for (int native : {0, 1}) {
        NativeLanguageMode = native;
        DialogScript dialogs;
        dialogs.Add<CProgramCodingDlg>([&](CProgramCodingDlg& dlg) {
            AdvanceClock(150);
            CPoint start, end;
            CString selected;
            dlg.m_pEditor->GetSelection(start, end, selected);
            EXPECT_EQ(selected, "Double");
            EXPECT_FALSE(dlg.GetDlgItem(23147)->IsWindowVisible()) << "'If Run' has no place in a number";
            SaveScreenshot(*frontEnd, dlg.m_hWnd, native ? "program-coding-zh.png" : "program-coding-en.png");
            MessageBoxScript boxes;
            boxes.Answer(IDYES);
            UserClick(3106);
        }, native ? 13007 : 3007);
        theFormStore.EditExpressionInBuilder(-2, "", kForm, kAmount, "Amount", "Set item hiding condition",
                                             "Amount:62>Price:13*<<Double>>", "Condition", 1);
    }
}

namespace {

// A press and release of the left button at the middle of a control, in screen coordinates, as a
// person clicks it.
void ClickOnScreen(HWND hCtl)
{
    CRect rect;
    ::GetWindowRect(hCtl, &rect);
    const CPoint middle = rect.CenterPoint();
    UserMouse(WM_LBUTTONDOWN, middle, MK_LBUTTON);
    UserMouse(WM_LBUTTONUP, middle, 0);
}

// The message boxes of a test, drawn as the screen shows them over the builder: each text is kept,
// a Yes/No question is answered Yes and the picture of the last box with OK is kept.
class ShownBoxes
{
public:
    explicit ShownBoxes(CQtFrontEnd& frontEnd) : m_frontEnd(frontEnd)
    {
        CMessageBoxService::Instance().SetPresenter([this](const MessageBoxRecord& box) {
            texts.push_back(box.text);
            if ((box.type & MB_TYPEMASK) == MB_YESNO)
                return IDYES;
            m_frontEnd.Flush();
            QMessageBox shown(m_frontEnd.PeerWidget(hBuilder));
            shown.setWindowTitle(AfxQtString(box.caption));
            shown.setTextFormat(Qt::PlainText);
            shown.setText(AfxQtString(box.text));
            shown.addButton("OK", QMessageBox::AcceptRole);
            shown.adjustSize();
            m_last = shown.grab().toImage();
            return IDOK;
        });
    }
    ~ShownBoxes() { CMessageBoxService::Instance().SetPresenter(nullptr); }

    // Saves the builder with the last box centred over it under the name in the pictures' folder.
    bool SaveOverBuilder(const char* name)
    {
        m_frontEnd.Flush();
        QCoreApplication::processEvents();
        QImage picture = m_frontEnd.PeerWidget(hBuilder)->grab().toImage();
        {
            QPainter painter(&picture);
            const QPoint corner((picture.width() - m_last.width()) / 2, (picture.height() - m_last.height()) / 2);
            painter.drawImage(corner, m_last);
            painter.setPen(Qt::darkGray);
            painter.drawRect(QRect(corner, m_last.size()).adjusted(-1, -1, 0, 0));
        }
        QDir().mkpath(ORVO_SCREENSHOT_DIR);
        return picture.save(QString("%1/%2").arg(ORVO_SCREENSHOT_DIR, name));
    }

    std::vector<CString> texts;
    HWND hBuilder = nullptr;

private:
    CQtFrontEnd& m_frontEnd;
    QImage m_last;
};

// Types the text over the builder's whole text with the mouse and the keys and presses OK, as a
// person does; the builder must stay with the text as typed. The picture of the last box over the
// builder is saved under the name; Cancel, answered Yes, ends the builder.
void TypeRefusedOnScreen(CProgramCodingDlg& dlg, ShownBoxes& boxes, const char* typed, const char* picture)
{
    boxes.hBuilder = dlg.m_hWnd;
    ClickOnScreen(dlg.GetDlgItem(23206)->m_hWnd); // To Manual Edit
    ClickOnScreen(dlg.m_pEditor->m_hWnd);
    UserKey(VK_END, MK_CONTROL);
    UserKey(VK_HOME, MK_CONTROL | MK_SHIFT);
    UserType(dlg.m_pEditor->m_hWnd, typed);
    ClickOnScreen(dlg.GetDlgItem(3086)->m_hWnd); // OK
    EXPECT_TRUE(dlg.IsWindowVisible()) << "the builder stays";
    CString kept;
    dlg.m_pEditor->GetText(kept);
    EXPECT_EQ(kept, typed);
    EXPECT_TRUE(boxes.SaveOverBuilder(picture));
    ClickOnScreen(dlg.GetDlgItem(3106)->m_hWnd); // Cancel, answered Yes
}

} // namespace

// A Text box's reset value with a placeholder left in, typed and confirmed with the mouse while a
// process was picked last in a directory: the builder refuses it with the checker's reason and
// stays open with the text. The picture shows the refusal over the builder.
TEST_F(QtProgramCoding, TheBuilderRefusesABrokenResetValueWithTheCheckersReason)
{
    auto frontEnd = AttachTestFrontEnd(false);
    NativeLanguageMode = 0;
    AddObjectRow(67, "Note", "Text");
    AddMemberRow(kForm, 67);
    AddFormItemRow(kForm, 67, "EditBox");
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Equal_To_Data = -1, ResetData = 'old' WHERE SubMatter_ID = 67");
    const CString savedProcess = SelectedProcessId;
    SelectedProcessId = "300";
    const char* typed = "\"\"<<Text>> Name:2";

    ShownBoxes boxes(*frontEnd);
    DialogScript dialogs;
    dialogs.Add<CProgramCodingDlg>(
        [&](CProgramCodingDlg& dlg) { TypeRefusedOnScreen(dlg, boxes, typed, "program-coding-refusal.png"); });
    const CString result = theFormStore.EditExpressionInBuilder(-10, "", kForm, 67, "Note",
                                                                "***   Reset Value To The Form Item:   ***   ", "old",
                                                                "Text", 1);
    SelectedProcessId = savedProcess;
    EXPECT_EQ(result, "old");
    ASSERT_EQ(boxes.texts.size(), 2u) << "the refusal and Cancel's question";
    EXPECT_EQ(boxes.texts[0], "Caution! the data 'Text'  does not have its desired data type 'char,int,long'.\n"
                              "Please go back ! to correct the error data: Text");
}

// The statement editor of a process, typed in and confirmed with the mouse: a declaration the
// check would store without its class word is refused, the editor stays with the text and says
// where the word stands and what was expected. The picture shows that message over the editor.
TEST_F(QtProgramCoding, TheStatementEditorKeepsADeclarationAsTypedAndSaysWhere)
{
    auto frontEnd = AttachTestFrontEnd(false);
    NativeLanguageMode = 0;
    ExecuteModelSql("UPDATE PROCESS SET Program_Codes = 'old' WHERE Process_ID = 301");
    const char* typed = "int count = 0;";
    ShownBoxes boxes(*frontEnd);
    DialogScript dialogs;
    dialogs.Add<CProgramCodingDlg>(
        [&](CProgramCodingDlg& dlg) { TypeRefusedOnScreen(dlg, boxes, typed, "statement-editor-declaration.png"); });
    long formId = kForm;
    std::unique_ptr<CMatterObject> form(CMatterObject::LoadOrCreate(formId));
    EXPECT_EQ(RunStatementEditor(-8, "", form.get(), kChildProcess, "", "***   Add code as a program command:", "old",
                                 "Program Coding", 0),
              "old");
    ASSERT_EQ(boxes.texts.size(), 3u) << "the checker's message, where the text loses a word, Cancel's question";
    EXPECT_EQ(boxes.texts[1].Find("Line 1, column 1: the check drops 'int'.\n"), 0) << boxes.texts[1];
}
