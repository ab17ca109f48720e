// The Program Builder on screen (offscreen), English and Chinese: a statement half built, the
// caret's placeholder sent so that the process's variables are listed, in Manual Edit with the
// operator pad shown. Saved as pictures.

#include "expression/builder/ProgramBuilderDlg.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/ui/ListBox.h"
#include "testing/DialogScript.h"
#include "testing/SystemEnglishTest.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

using QtProgramBuilder = EnglishTest;

TEST_F(QtProgramBuilder, AHalfBuiltStatementWithTheVariablesListedAndThePadShown)
{
    ModelFixture model;
    ExecuteModelSql("INSERT INTO PROCESS_VARIABLE_DEFINITION (Process_ID, Class_Name, Variable_Name, Is_Local_Variable, "
                    "Is_Defined_Constant, Tag) VALUES (301, 'long', 'Count_L', 1, 0, 1), (301, 'CString', "
                    "'\xE5\xAE\xA2\xE6\x88\xB7\xE5\x90\x8D_L', 1, 0, 2), (-1, 'double', 'g_Rate', 0, 0, 3)");
    auto frontEnd = AttachTestFrontEnd(false);
    for (int native : {0, 1}) {
        NativeLanguageMode = native;
        DialogScript dialogs;
        dialogs.Add<CProgramBuilderDlg>([&](CProgramBuilderDlg& dlg) {
            UserClick(920);
            dlg.m_pEditor->SetSel(2, 0, 2, 0);
            UserClick(932);
            auto* pEntries = (CListBox*)dlg.GetDlgItem(914);
            EXPECT_EQ(pEntries->GetCount(), 3);
            EXPECT_TRUE(dlg.GetDlgItem(961)->IsWindowVisible());
            SaveScreenshot(*frontEnd, dlg.m_hWnd, native ? "program-builder-zh.png" : "program-builder-en.png");
            UserClick(IDCANCEL);
        });
        CProgramBuilderDlg dlg;
        dlg.m_nProcessId = 301;
        dlg.m_nSourceFlags = BUILDER_SOURCE_PROCESS;
        dlg.m_strSection = "[Statement]";
        dlg.m_strProgram = "<<identifier>> = <<expression>> ;";
        dlg.DoModal();
    }
}
