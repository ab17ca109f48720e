// The reading step of the checkers' walk: the next operator with its table entry, and what
// belongs to an opening bracket: the arguments of a call with the called function's classes, the
// subscripts of "[", the statements of "{", or only the check that "(" is closed.

#include "formrules/ExpressionCheckerBase.h"

#include "common/BracketScan.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "expression/checker/CheckerTables.h"
#include "platform/db/SqlQuote.h"

#include <iterator>
#include <vector>

namespace {

// The heads under which the expression checker reads an if-statement's condition. (A tab after
// "if" never reaches here: the splitter reads it as an operator of its own.)
bool IsConditionalHead(const CString& head)
{
    return head == "if(" || head == "if (" || head == "if  (";
}

// Splits a list of parameter classes at its commas: each item as written, the rest after a comma
// with its leading blanks removed, or trimmed at both ends; a last rest that is empty is no item.
std::vector<CString> SplitClassList(CString text, bool trimRest)
{
    std::vector<CString> items;
    text.TrimLeft();
    int comma;
    while ((comma = text.Find(',')) >= 0) {
        items.push_back(text.Left(comma));
        text = text.Mid(comma + 1);
        if (trimRest)
            text.Trim();
        else
            text.TrimLeft();
    }
    if (!text.IsEmpty())
        items.push_back(text);
    return items;
}

// Copies the classes into the fixed list as far as it reaches; returns how many there are.
int StoreClasses(const std::vector<CString>& classes, CString (&list)[CHECKER_LIST_SIZE])
{
    for (size_t i = 0; i < classes.size() && i < CHECKER_LIST_SIZE; ++i)
        list[i] = classes[i];
    return (int)classes.size();
}

} // namespace

void CExpressionCheckerBase::GetNextOperator(CString& strExpr, CString& strOperator, int* pnPriority,
                                             CString& strKind, CString& strResultTypes, CString& strLeftTypes,
                                             CString& strRightTypes, CString& strOperand, CString& strHead,
                                             CString (&strParamClasses)[CHECKER_LIST_SIZE],
                                             CString (&strArgs)[CHECKER_LIST_SIZE], CString& strBracket,
                                             CString& strSeparator, int* pnCount, BOOL bConvertDates)
{
    SplitAtOperator(strExpr, strOperator, strOperand, strHead, strBracket, strSeparator, bConvertDates);
    strHead.Trim();
    strKind.Empty();
    int row = FindOperatorRow(strOperator);
    if (row >= 0) {
        *pnPriority = m_nPriority[row];
        strLeftTypes = m_strLeftTypes[row];
        strRightTypes = m_strRightTypes[row];
        strResultTypes = m_strResultTypes[row];
        if (strOperator == strHead)
            strKind = m_strKind[row];
    } else if (!strOperator.IsEmpty()) {
        ShowError("Error! this operator  '" + strOperator + "'  is wrong.");
    }
    *pnCount = 0;
    strOperator.TrimLeft();

    if (strOperator == "(" && !strHead.IsEmpty() && strHead != "(") {
        ReadCall(strExpr, strHead, strResultTypes, strParamClasses, strArgs, strSeparator, pnCount);
    } else if (strOperator == "(") {
        CString copy = strExpr;
        ReadBracketList(copy, ListKind::Plain, strArgs, pnCount, strHead);
    } else if (strOperator == "[") {
        ReadBracketList(strExpr, ListKind::Subscript, strArgs, pnCount, strHead);
    } else if (strOperator == "{") {
        CString copy = strExpr;
        ReadBracketList(copy, ListKind::Block, strArgs, pnCount, strHead);
    }
}

void CExpressionCheckerBase::ReadBracketList(CString& strWork, ListKind kind,
                                             CString (&strEntries)[CHECKER_LIST_SIZE], int* pnCount,
                                             const CString& strHead)
{
    const bool block = kind == ListKind::Block;
    const CString separator = block ? ";" : ",";
    const CString closer = block ? "}" : kind == ListKind::Subscript ? "]" : ")";
    BOOL reportedLimit = FALSE;

    // A call keeps no empty last argument and no blanks after it; subscripts and statements are
    // kept as written; a plain bracket keeps nothing.
    auto record = [&](CString entry, bool last) {
        if (kind == ListKind::Plain)
            return;
        if (kind == ListKind::Call && last) {
            entry.TrimRight();
            if (entry.IsEmpty())
                return;
        }
        if (*pnCount >= CHECKER_LIST_SIZE) {
            if (!reportedLimit)
                ReportLimit("Error! the list of  '" + strHead + "'  has more than 20 items; the checker reads at most 20.",
                            "出错! '" + strHead + "' 的列表多于20项; 检查器最多读20项.");
            reportedLimit = TRUE;
            return;
        }
        strEntries[(*pnCount)++] = entry;
    };

    while (true) {
        // Each search has its own stop length: 2 when it stopped at the item separator "\&".
        int separatorStop = 1;
        int closerStop = 1;
        int separatorPos = FindOutsideBrackets(strWork, THREE_PAIR_BRACKETS, separator, 0, &separatorStop);
        int closerPos = FindOutsideBrackets(strWork, THREE_PAIR_BRACKETS, closer, 0, &closerStop);
        if (separatorPos >= 0 && (closerPos < 0 || separatorPos < closerPos)) {
            record(strWork.Left(separatorPos), false);
            strWork = strWork.Mid(separatorPos + separatorStop);
        } else if (closerPos >= 0) {
            record(strWork.Left(closerPos), true);
            strWork = strWork.Mid(closerPos + closerStop);
            return;
        } else {
            record(strWork, true);
            strWork.Empty();
            CString bracket = block ? "{" : kind == ListKind::Subscript ? "[" : "(";
            ShowError(Localized("Error! the symbol  '" + bracket + "'  is redudant.",
                                "出错! 这个符号  '" + bracket + "'  是多余的."));
            return;
        }
    }
}

void CExpressionCheckerBase::ReadCall(CString& strExpr, const CString& strHead, CString& strResultTypes,
                                      CString (&strParamClasses)[CHECKER_LIST_SIZE],
                                      CString (&strArgs)[CHECKER_LIST_SIZE], CString& strSeparator, int* pnCount)
{
    strSeparator = ",";
    *pnCount = 0;
    ReadBracketList(strExpr, ListKind::Call, strArgs, pnCount, strHead);

    // The condition of an if-statement: its one argument must be true or false, and no function
    // table is asked about it.
    if (!IsCondition() && IsConditionalHead(strHead)) {
        for (int row = 0; row < m_nOperatorCount; ++row)
            if (m_strKind[row] == "fxy")
                strParamClasses[0] = m_strRightTypes[row];
        return;
    }

    CString name = strHead.Left(strHead.GetLength() - 1);
    name.Trim();
    int n = 0;
    BOOL processFound = FALSE;
    if (const CnvFunction* conversion = FindCnvFunction(name)) {
        strParamClasses[0] = conversion->parameter;
        strResultTypes = conversion->result;
        n = 1;
    } else if (const LibraryCall* call = FindLibraryCall(name)) {
        strParamClasses[0] = call->parameter;
        strResultTypes = call->result;
        n = 1;
    } else {
        // The table's names compare without case; the call's name must equal one exactly.
        CUser_Function_Type_DefinitionSet functions(theModelDatabase.m_pDatabase);
        functions.m_strFilter = "Function_Name = '" + SqlQuote(name) + "'";
        functions.Open();
        while (!functions.IsEOF() && functions.m_Function_Name != name)
            functions.MoveNext();
        if (!functions.IsEOF()) {
            strResultTypes = MapClassWord(kResultClassesOfCalls, (int)std::size(kResultClassesOfCalls),
                                          functions.m_Return_Value_Class);
            n = StoreClasses(SplitClassList(functions.m_String_To_Parameter_Classes, false), strParamClasses);
        }
        functions.Close();
    }

    if (n == 0) {
        // A process is called by its label, "Name:12", or by "12::Name".
        CString idText = name.Mid(name.ReverseFind(':') + 1);
        idText.TrimLeft();
        BOOL hasId = IsIdText(idText);
        if (!hasId) {
            idText = name.Left(name.Find("::"));
            idText.TrimRight();
            hasId = IsIdText(idText);
        }
        if (hasId) {
            CString methodHead;
            CProcessSet processes(theModelDatabase.m_pDatabase);
            processes.m_strFilter = "Process_ID = " + idText;
            processes.Open();
            if (!processes.IsEOF()) {
                processFound = TRUE;
                name = processes.m_Programming_Name;
                strResultTypes = processes.m_Method_Return_Type;
                methodHead = processes.m_Method_Function;
            }
            processes.Close();
            strResultTypes = MapClassWord(kResultClassesOfCalls, (int)std::size(kResultClassesOfCalls), strResultTypes);
            methodHead.TrimRight();
            int open = methodHead.Find('(');
            if (open >= 0) {
                CString parameters = methodHead.Mid(open + 1);
                if (parameters.Right(1) == ")")
                    parameters = parameters.Left(parameters.GetLength() - 1);
                n = StoreClasses(SplitClassList(parameters, true), strParamClasses);
            }
        }
    }

    const CString count = IntToText(*pnCount);
    const CString unknownCount =
        Localized("Caution1 ! the function '" + name + "' which has " + count +
                      " parameters does not existed in our function definition list.",
                  "警告 ! 这个函数进程 '" + name + "' 使用了 " + count +
                      "个参数，这样的函数进程不存在于我们的函数定义列表里.\n你须要修改或者暂时删除这个函数进程的使用.");
    auto checkUnknownFunction = [&]() {
        if (!processFound && !MatchUserFunction(name, *pnCount, strParamClasses, strResultTypes))
            ShowCaution(Localized("Caution ! the function '" + name + "' which has " + count +
                                      " parameters does not existed in our function definition list.",
                                  "注意！函数 '" + name + "' 它有" + count + " 参数不存在于我们的功能定义列表中."));
    };
    if (!IsCondition()) {
        if (*pnCount != n)
            ShowCaution(unknownCount);
        if (n == 0)
            checkUnknownFunction();
    } else if (n == 0) {
        checkUnknownFunction();
    } else if (*pnCount != n) {
        ShowCaution(unknownCount);
    }
}

BOOL CExpressionCheckerBase::MatchUserFunction(CString strName, int nArgCount,
                                               CString (&strParamClasses)[CHECKER_LIST_SIZE],
                                               CString& strResultType)
{
    CUser_Function_Type_DefinitionSet functions(theModelDatabase.m_pDatabase);
    functions.m_strFilter = "Function_Name = '" + SqlQuote(strName) + "'";
    functions.Open();
    if (functions.IsEOF()) {
        functions.Close();
        return FALSE;
    }
    strResultType = MapClassWord(kResultClassesOfMatches, (int)std::size(kResultClassesOfMatches),
                                 functions.m_Return_Value_Class);
    CString classes = functions.m_String_To_Parameter_Classes;
    functions.Close();

    int recognised = 0;
    int comma;
    auto classify = [&](CString item) {
        item.TrimLeft();
        CString cls = ClassOfParameterItem(item);
        if (cls.IsEmpty())
            return;
        if (recognised < CHECKER_LIST_SIZE)
            strParamClasses[recognised] = cls;
        ++recognised;
    };
    while ((comma = classes.Find(',')) >= 0) {
        classify(classes.Left(comma));
        classes = classes.Mid(comma + 1);
    }
    if (!classes.IsEmpty())
        classify(classes);
    return recognised == nArgCount;
}
