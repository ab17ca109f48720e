// Making an operand fit the class its context wants: a theCnv call (or, in the condition
// checker, a cast) around its text, a narrowed class set, or the one error message.

#include "expression/checker/ExpressionCheckerBase.h"

#include "common/TextConversions.h"
#include "expression/checker/CheckerTables.h"
#include "platform/ui/MessageBox.h"

#include <cstring>
#include <vector>

namespace {

// The members of a class set: the pieces between its commas, trimmed. Sets of any length.
std::vector<CString> SetMembers(const CString& set)
{
    std::vector<CString> members;
    int start = 0;
    while (true) {
        int comma = set.Find(',', start);
        CString member = comma < 0 ? set.Mid(start) : set.Mid(start, comma - start);
        member.Trim();
        members.push_back(member);
        if (comma < 0)
            return members;
        start = comma + 1;
    }
}

// An operand whose class is one of these words fits a wanted class that begins with the word:
// "char" fits "char*" and "CString" fits "CStringArray". The beginning is compared without case,
// since the expression checker has lowered a wanted class such as "CStringArray" by then.
const char* const kAcceptedPrefixes[] = {"int", "long", "double", "BOOL", "char", "CString"};

} // namespace

BOOL CExpressionCheckerBase::IsTypeInTypeSet(CString strType, CString* pWanted)
{
    if (pWanted->IsEmpty()) {
        *pWanted = strType;
        return TRUE;
    }
    if (strType.IsEmpty())
        return TRUE;
    const std::vector<CString> members = SetMembers(strType);
    const std::vector<CString> wanted = SetMembers(*pWanted);
    pWanted->Empty();
    for (const CString& member : members)
        for (const CString& candidate : wanted)
            if (member == candidate) {
                if (!pWanted->IsEmpty())
                    *pWanted += ",";
                *pWanted += member;
            }
    if (!pWanted->IsEmpty())
        return TRUE;
    *pWanted = wanted.back();
    return FALSE;
}

void CExpressionCheckerBase::ConvertOperand(int nIndex, CString* pText, CString* pType, CString* pWanted,
                                            const CString& strExpression, BOOL bConvertDates)
{
    const bool condition = IsCondition();
    // Every caller passes the entry that stands at nIndex; a difference is a fault of the walk.
    if (!condition && nIndex >= 0 && nIndex < CHECKER_STACK_SIZE) {
        if (m_strOperandText[nIndex] != *pText)
            AfxMessageBox("Item_Error", MB_OK, 0);
        if (m_strOperandType[nIndex] != *pType)
            AfxMessageBox("ItemType_Error", MB_OK, 0);
    }

    CString text = *pText;
    text.TrimRight();
    if (text.IsEmpty())
        return;
    pWanted->TrimRight();
    if (pWanted->IsEmpty()) {
        *pWanted = *pType;
        return;
    }
    if (pType->IsEmpty())
        *pType = *pWanted;
    if ((pType->Find(',') >= 0 || pWanted->Find(',') >= 0) && IsTypeInTypeSet(*pType, pWanted))
        return;

    BOOL numberLiteral = FALSE;
    if (!condition) {
        numberLiteral = IsNumberText(*pText);
        NormalizeClassName(*pType);
        NormalizeClassName(*pWanted);
        if (*pType == *pWanted)
            return;
    } else {
        if (*pType == *pWanted)
            return;
        if (*pType == "bool")
            *pType = "BOOL";
        if (*pWanted == "bool") {
            *pWanted = "BOOL";
            return;
        }
    }

    // The expression checker's operand takes the wanted class; the condition checker's keeps its own.
    auto takeWantedClass = [&]() {
        if (!condition)
            *pType = *pWanted;
    };

    if (const ConversionRow* row = FindConversion(*pType, *pWanted)) {
        *pText = ConvertedText(*row, *pText, numberLiteral, bConvertDates, condition);
        takeWantedClass();
        return;
    }

    for (const char* word : kAcceptedPrefixes) {
        if (*pType != word)
            continue;
        if (pWanted->Left((int)std::strlen(word)).CompareNoCase(word) == 0) {
            takeWantedClass();
            return;
        }
        break;
    }

    // The condition checker's English text is spelled so.
    const CString opening = condition ? "ERrror!  the item  '" : "Error!  the item  '";
    ShowError(Localized(opening + *pText +
                            "'  in  an expression  \"" + strExpression + "\",\n" +
                            "its data type is not in required type set '" + *pWanted + "'.",
                        "错误！该项目的  '" + *pText + "'  在表达句里  \"" + strExpression + "\",\n" +
                            "其数据类型是不是所需的类型集 '" + *pWanted + "'."));
    takeWantedClass();
}
