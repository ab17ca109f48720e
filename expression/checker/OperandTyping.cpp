// The class of an operand: literals, declarations, the special names of generated code, object
// references and process variables, looked up in the model where needed.

#include "expression/checker/ConditionExpressionChecker.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "formrules/FormSubMatterObject.h"
#include "model/ModelService.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/MessageBox.h"

namespace {

struct OperandTypingDeclaration
{
    const char* prefix;
    const char* cls;
};
const OperandTypingDeclaration kDeclarations[] = {
    {"int ", "long"},     {"long ", "long"},       {"char ", "char"},   {"BOOL ", "BOOL"},
    {"double ", "double"}, {"CString ", "CString"}, {"CTime ", "CTime"},
};

bool IsArgumentName(const CString& operand)
{
    for (int i = 0; i <= 10; ++i)
        if (operand == "_argv" + IntToText(i))
            return true;
    return false;
}

// The operand offered as a text literal: its quotes taken off both ends (a quote after a
// backslash stays) and the rest put between quotes.
CString ProposedLiteral(CString operand)
{
    operand.TrimLeft('"');
    while (operand.Right(1) == "\"" && operand.Right(2) != "\\\"")
        operand = operand.Left(operand.GetLength() - 1);
    return "\"" + operand + "\"";
}

} // namespace

BOOL CExpressionCheckerBase::ResolveOperandType(CString& strOperand, CString& strType, CString strExpression,
                                                CString strRequired)
{
    const bool condition = IsCondition();
    strType.Empty();
    strOperand.Trim();
    // The script editor's text ends in a NUL.
    if (!strOperand.IsEmpty() && strOperand.GetAt(strOperand.GetLength() - 1) == '\0') {
        strOperand = strOperand.Left(strOperand.GetLength() - 1);
        strOperand.TrimRight();
    }
    if (strOperand.IsEmpty()) {
        ShowError(Localized("Error! the empty string does not have its data type", "出错! 此空串没有它的数据类型。"));
        return FALSE;
    }

    for (const OperandTypingDeclaration& declaration : kDeclarations) {
        CString prefix = declaration.prefix;
        if (strOperand.Left(prefix.GetLength()) == prefix) {
            strType = declaration.cls;
            strOperand = strOperand.Mid(prefix.GetLength());
            strOperand.TrimLeft();
            return TRUE;
        }
    }
    if (strOperand.GetLength() >= 2 && strOperand.Left(1) == "\"" && strOperand.Right(1) == "\"") {
        strType = "CString";
        return TRUE;
    }
    if (IsIntegerText(strOperand)) {
        strType = "long";
        return TRUE;
    }
    if (IsNumberText(strOperand)) {
        strType = "double";
        return TRUE;
    }
    if (strOperand == "TRUE" || strOperand == "FALSE" || strOperand == "true" || strOperand == "false") {
        strType = "BOOL";
        return TRUE;
    }
    if (strOperand == "_LINE_") {
        strType = "long";
        return TRUE;
    }
    if (IsArgumentName(strOperand)) {
        strType = "CString";
        return TRUE;
    }

    const bool marked = strOperand.GetLength() > 2;
    const bool global = marked && strOperand.Left(2) == "g_";
    const bool local = marked && strOperand.Right(2) == "_L";
    const bool processKnown = !m_strProcessId.IsEmpty() && m_strProcessId != "-1";

    int colon = strOperand.Find(':');
    if (colon >= 0) {
        // A lone sign or any other text that is no id never reaches a filter.
        CString idText = strOperand.Mid(colon + 1);
        if (!IsIdText(idText)) {
            ShowError(Localized("Error! the data '" + strOperand + "' does not have its data type.",
                                "出错! 此数据表达式 '" + strOperand + "' 没有它的数据类型。"));
            return FALSE;
        }
        CString dataType;
        {
            CMatterSet matter(theModelDatabase.m_pDatabase);
            matter.m_strFilter = "Matter_ID = " + idText;
            matter.Open();
            if (!matter.IsEOF())
                dataType = matter.m_Data_Type;
            matter.Close();
        }
        if (dataType.IsEmpty()) {
            ShowError(Localized("Caution! the data '" + strOperand + "'  is not an object data type in '" + strExpression +
                                    "'.",
                                "出错! 项 '" + strOperand + "'  找不到它的数据类型."));
            return FALSE;
        }
        if (!condition) {
            strOperand = theModelService.GetTextWithNames(strOperand, 0);
        } else {
            const long id = TextToLong(idText);
            int value = -1;
            const auto& self = static_cast<const CConditionExpressionChecker&>(*this);
            if (self.m_pnValueIds && self.m_pnValues) {
                for (int i = 0; i < self.m_nValueCount; ++i)
                    if (self.m_pnValueIds[i] == id) {
                        value = self.m_pnValues[i];
                        break;
                    }
            } else if (self.m_pFormItems) {
                for (POSITION pos = self.m_pFormItems->GetHeadPosition(); pos != nullptr;) {
                    const auto* item = static_cast<const CFormSubMatterObject*>(self.m_pFormItems->GetNext(pos));
                    if (item->SubMatter_ID == id) {
                        value = item->m_nValueState;
                        break;
                    }
                }
            }
            if (value == 1)
                strOperand = "TRUE";
            else if (value == 0)
                strOperand = "FALSE";
        }
        CUserDataTypeDefinitionSet types(theModelDatabase.m_pDatabase);
        types.m_strFilter = "Data_Type = '" + SqlQuote(dataType) + "'";
        types.Open();
        if (!types.IsEOF())
            strType = types.m_Class_Name;
        types.Close();
        return TRUE;
    }

    if (global || (local && processKnown)) {
        CProcessVariableSet variables(theModelDatabase.m_pDatabase);
        variables.Open();
        for (; !variables.IsEOF(); variables.MoveNext()) {
            if (variables.m_Is_Defined_Constant)
                continue;
            const bool named = strOperand == variables.m_Variable_Name || strOperand == variables.m_Variable_ShowName ||
                               strOperand == variables.m_Variable_Programming_Name;
            if (!named)
                continue;
            if (global || IntToText((int)variables.m_Process_ID) == m_strProcessId) {
                strType = variables.m_Class_Name;
                break;
            }
        }
        variables.Close();
        return TRUE;
    }

    if (processKnown) {
        long processId = -1;
        CString idText = m_strProcessId;
        if (IsIdText(idText))
            processId = TextToLong(idText);
        long startProcess = -1;
        CString dataType;
        long matterId = theModelService.GetProcessMatter(processId, startProcess, dataType);
        FindVariableType(startProcess, matterId, strOperand, strExpression, strType);
        return TRUE;
    }

    ShowError(Localized("Caution! the data '" + strOperand + "'  does not have its desired data type '" + strRequired +
                            "'.\nPlease go back ! to correct the error data: " + strOperand,
                        "注意！的数据: '" + strOperand + "' 不具有其所需的数据类型: " + strRequired +
                            ".\n请退回去! 改写数据: " + strOperand));
    m_bShowMessage = 0;
    if (condition && NativeLanguageMode == 1 && strRequired.Left(7) == "CString") {
        const CString literal = ProposedLiteral(strOperand);
        AfxMessageBox(Placed("注意！如果你把数据(变量) " + strOperand + " 改写为一个新的数据:" + literal + ".\n" +
                          "这个新数据，它不具有其所需的数据类型: '" + strRequired + "'.\n" + "请退回去! 改写数据: " +
                          strOperand + "为一个新的数据: " + literal + "，否则，你的错误设计可能生成不了正确软件!!!"),
                      MB_OK, 0);
    }
    return FALSE;
}

BOOL CExpressionCheckerBase::FindVariableType(long nStartProcess, long nMatterID, CString strOperand,
                                              CString /*strExpression*/, CString& strType)
{
    strType.Empty();
    strOperand.Trim();
    CString first, last;
    if (strOperand.GetLength() > 1) {
        first = strOperand.Left(2);
        last = strOperand.Right(2);
    }
    CString filter;
    if (last == "_L" && nStartProcess >= 0)
        filter = "Process_ID = " + IntToText((int)nStartProcess) + " AND Is_Local_Variable = 1 AND Is_Defined_Constant = 0";
    else if (first == "g_" && nMatterID >= 0)
        filter = "Is_Local_Variable = 0 AND Is_Defined_Constant = 0";
    else
        return TRUE;
    CProcessVariableSet variables(theModelDatabase.m_pDatabase);
    variables.m_strFilter = filter + " AND Variable_Name = '" + SqlQuote(strOperand) + "'";
    variables.Open();
    if (!variables.IsEOF())
        strType = variables.m_Class_Name;
    variables.Close();
    return TRUE;
}
