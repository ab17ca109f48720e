// The expression builder on screen (offscreen), English and Chinese: a half-written hiding
// condition with its placeholder selected and the pad filtered for it. Saved as pictures.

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

#include <QDir>
#include <QMessageBox>
#include <QPainter>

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

    // The boxes are drawn as the screen shows them, over the window they belong to.
    std::vector<CString> boxes;
    QImage refusal;
    HWND hBuilder = nullptr;
    CMessageBoxService::Instance().SetPresenter([&](const MessageBoxRecord& box) {
        boxes.push_back(box.text);
        if ((box.type & MB_TYPEMASK) == MB_YESNO)
            return IDYES;
        frontEnd->Flush();
        QMessageBox shown(frontEnd->PeerWidget(hBuilder));
        shown.setWindowTitle(AfxQtString(box.caption));
        shown.setTextFormat(Qt::PlainText);
        shown.setText(AfxQtString(box.text));
        shown.addButton("OK", QMessageBox::AcceptRole);
        shown.adjustSize();
        refusal = shown.grab().toImage();
        return IDOK;
    });
    DialogScript dialogs;
    dialogs.Add<CProgramCodingDlg>([&](CProgramCodingDlg& dlg) {
        hBuilder = dlg.m_hWnd;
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
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], "Caution! the data 'Text'  does not have its desired data type 'char,int,long'.\n"
                            "Please go back ! to correct the error data: Text");
        // The builder with the refusal centred over it.
        frontEnd->Flush();
        QCoreApplication::processEvents();
        QImage picture = frontEnd->PeerWidget(dlg.m_hWnd)->grab().toImage();
        {
            QPainter painter(&picture);
            const QPoint corner((picture.width() - refusal.width()) / 2, (picture.height() - refusal.height()) / 2);
            painter.drawImage(corner, refusal);
            painter.setPen(Qt::darkGray);
            painter.drawRect(QRect(corner, refusal.size()).adjusted(-1, -1, 0, 0));
        }
        QDir().mkpath(ORVO_SCREENSHOT_DIR);
        EXPECT_TRUE(picture.save(QString("%1/program-coding-refusal.png").arg(ORVO_SCREENSHOT_DIR)));
        ClickOnScreen(dlg.GetDlgItem(3106)->m_hWnd); // Cancel, answered Yes
    });
    const CString result = theFormStore.EditExpressionInBuilder(-10, "", kForm, 67, "Note",
                                                                "***   Reset Value To The Form Item:   ***   ", "old",
                                                                "Text", 1);
    CMessageBoxService::Instance().SetPresenter(nullptr);
    SelectedProcessId = savedProcess;
    EXPECT_EQ(result, "old");
    EXPECT_EQ(boxes.size(), 2u) << "the refusal and Cancel's question";
}
