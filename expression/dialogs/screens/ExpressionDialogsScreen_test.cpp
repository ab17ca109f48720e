// The variable definition, program constant and expression file dialogs on screen (offscreen),
// English and Chinese, each running and filled. The constant and expression file dialogs have one
// template: their Chinese pictures show Chinese names in them.

#include "expression/dialogs/ExpressionFileDlg.h"
#include "expression/dialogs/ProgramConstantDlg.h"
#include "expression/dialogs/VariableDefinitionDlg.h"

#include "common/Globals.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/ui/ComboBox.h"
#include "testing/DialogScript.h"
#include "testing/ExpressionDialogFixture.h"
#include "testing/MessageBoxScript.h"

#include <gtest/gtest.h>

using QtExpressionDialogs = ExpressionDialogFixture;

TEST_F(QtExpressionDialogs, TheVariableConstantAndExpressionFileDialogsFilled)
{
    ExecuteModelSql("DELETE FROM Class_Source");
    ExecuteModelSql("INSERT INTO Class_Source (Class_Name, Include_Source, Net_Host, Data_Initial_Value) VALUES "
                    "('CString', 'afx.h', 'localhost', '\"\"'), ('double', '', '', '0.0')");
    ExecuteModelSql("INSERT INTO System_Defined_Name (List_Name, Item_Name) VALUES "
                    "('Constant Definition Category', '#define'), ('Constant Definition Condition Head Word', 'AND')");
    auto frontEnd = AttachTestFrontEnd(false);
    for (int native : {0, 1}) {
        NativeLanguageMode = native;
        const CString suffix = native ? "-zh.png" : "-en.png";
        DialogScript dialogs;
        MessageBoxScript boxes;

        dialogs.Add<CVariableDefinitionDlg>([&](CVariableDefinitionDlg& dlg) {
            auto* pClasses = (CComboBox*)dlg.GetDlgItem(734);
            UserSelect(734, pClasses->FindStringExact(-1, "CString"));
            SaveScreenshot(*frontEnd, dlg.m_hWnd, ("variable-definition" + suffix).GetString());
            boxes.Answer(IDYES);
            UserClick(IDCANCEL);
        });
        DialogIdTable[10] = native ? 10217 : 217;
        CVariableDefinitionDlg variable;
        variable.m_strTitle = native ? "变量的定义" : "Variable Definition";
        variable.m_strVariableName = "customer_name";
        variable.m_strNameSuffix = "_L";
        variable.m_strProgrammingName = "customer_name_L";
        variable.m_strClassName = "double";
        variable.m_nObjectId = -1;
        variable.m_strInitialValue = "0.0";
        variable.m_nProcessId = kChildProcess;
        variable.m_bLocalVariable = 1;
        EXPECT_EQ(variable.DoModal(), IDCANCEL) << suffix.GetString();

        dialogs.Add<CProgramConstantDlg>([&](CProgramConstantDlg& dlg) {
            SaveScreenshot(*frontEnd, dlg.m_hWnd, ("program-constant" + suffix).GetString());
            boxes.Answer(IDYES);
            UserClick(IDCANCEL);
        });
        CProgramConstantDlg constant;
        constant.m_strCategory = "#define";
        constant.m_strConstName = "MAX_ORDERS";
        constant.m_strValue = native ? "\"最多订单\"" : "100";
        constant.m_strIncludeFile = "orders.h";
        constant.m_nProcessId = kChildProcess;
        constant.m_strConditions = native ? "AND  语言 == 1;AND  _DEBUG;" : "AND  _DEBUG;AND  WINVER > 0x0400;";
        EXPECT_EQ(constant.DoModal(), IDCANCEL) << suffix.GetString();

        dialogs.Add<CExpressionFileDlg>([&](CExpressionFileDlg& dlg) {
            SaveScreenshot(*frontEnd, dlg.m_hWnd, ("expression-file" + suffix).GetString());
            boxes.Answer(IDYES);
            UserClick(IDCANCEL);
        });
        CExpressionFileDlg expression;
        expression.m_strText = native ? "订单数量:62 > 0 && 单价:13 < 100" : "Amount:62 > 0 && Price:13 < 100";
        EXPECT_EQ(expression.DoModal(), IDCANCEL) << suffix.GetString();
    }
    NativeLanguageMode = 0;
}
