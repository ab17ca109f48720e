// The expression builder on screen (offscreen), English and Chinese: a half-written hiding
// condition with its placeholder selected and the pad filtered for it. Saved as pictures.

#include "expression/coding/ProgramCodingDlg.h"
#include "formrules/FormStore.h"
#include "platform/qt/QtTestSupport_test.h"
#include "testing/DialogScript.h"
#include "testing/ExpressionDialogFixture.h"
#include "testing/MessageBoxScript.h"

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
