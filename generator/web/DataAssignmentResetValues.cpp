// Reset values of a data-assignment process: the rows of one item's reset value in the six blocks
// of the function's pattern, and the call translation of the form generators run over the
// process's own item lists. Their rows are one field narrower than the form generators' rows:
// the record-set class of an argument's table is not written.

#include "generator/web/DataAssignmentCodeGenerator.h"

#include "model/UserCalculationLibrary.h"
#include "common/LabelText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "expression/checker/ExpressionChecker.h"
#include "generator/forms/UserFunctionCalls.h"
#include "generator/GenerationReport.h"
#include "model/ModelService.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/MessageBox.h"

#include <cctype>

namespace {

// The first ":" at or after from that stands outside double-quoted text (a backslash escapes the
// character after it); -1 when there is none.
int FindColonOutsideQuotes(const CString& text, int from)
{
    BOOL quoted = FALSE;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char ch = text[i];
        if (ch == '\\') {
            ++i;
            continue;
        }
        if (ch == '"')
            quoted = !quoted;
        else if (ch == ':' && !quoted && i >= from)
            return i;
    }
    return -1;
}

// The record-set class of the table that holds an item: its first holder, when that is a
// 'Database Table' object; empty otherwise.
CString TableSetClassOf(long id)
{
    long owner = -1;
    {
        CMatterSubMatterSet members(theModelDatabase.m_pDatabase);
        members.m_strFilter = "SubMatter_ID = " + IntToText((int)id);
        members.Open();
        if (!members.IsEOF())
            owner = members.m_Matter_ID;
        members.Close();
    }
    if (owner < 0)
        return CString();
    CMatterSet objects(theModelDatabase.m_pDatabase);
    objects.m_strFilter = "Matter_ID = " + IntToText((int)owner);
    objects.Open();
    CString setClass;
    if (!objects.IsEOF() && objects.m_Data_Type.Left(14) == "Database Table")
        setClass = "C" + objects.m_Programming_Object_Name + "Set";
    objects.Close();
    return setClass;
}

// The class of an object's data type; FALSE when the object or its type has no row.
BOOL ClassOfObject(long id, CString& className)
{
    CString dataType;
    {
        CMatterSet objects(theModelDatabase.m_pDatabase);
        objects.m_strFilter = "Matter_ID = " + IntToText((int)id);
        objects.Open();
        const BOOL found = !objects.IsEOF();
        if (found)
            dataType = objects.m_Data_Type;
        objects.Close();
        if (!found)
            return FALSE;
    }
    CUserDataTypeDefinitionSet types(theModelDatabase.m_pDatabase);
    types.m_strFilter = "Data_Type = '" + SqlQuote(dataType) + "'";
    types.Open();
    const BOOL found = !types.IsEOF();
    if (found)
        className = types.m_Class_Name;
    types.Close();
    return found;
}

// The data-assignment generator's own steps of the shared translation.
class CDataResetCallSteps : public CResetCallSteps
{
public:
    CDataResetCallSteps(CDataAssignmentCodeGenerator& generator, int* pCallCounter, long table,
                        const DataAssignmentLists& lists, CString* pCalculations, CString* pItemNames,
                        CString* pItems, int* pReferenceCounter)
        : m_generator(generator), m_pCallCounter(pCallCounter), m_table(table), m_lists(lists),
          m_pCalculations(pCalculations), m_pItemNames(pItemNames), m_pItems(pItems),
          m_pReferenceCounter(pReferenceCounter)
    {
    }
    long LookupUserFunction(const CString& name, BOOL* pNotLibrary, CString* pReturnClass, BOOL* pFullList,
                            long* pParameterNumber, CString* pParameterClasses, CString* pNewName) override
    {
        return m_generator.LookupUserFunction(name, pNotLibrary, pReturnClass, pFullList, pParameterNumber,
                                              pParameterClasses, pNewName);
    }
    void GetParameterConversion(CString functionName, int position, CString* pConversion) override
    {
        m_generator.GetParameterConversion(functionName, position, pConversion);
    }
    BOOL TranslateFunctionArgument(CString functionName, CString enclosingConversion, CString returnClass,
                                   CString conversion, CString argument) override
    {
        return m_generator.TranslateFunctionArgument(m_pCallCounter, functionName, enclosingConversion, returnClass,
                                                     conversion, m_table, argument, m_lists, m_pCalculations,
                                                     m_pItemNames, m_pItems, m_pReferenceCounter);
    }

private:
    CDataAssignmentCodeGenerator& m_generator;
    int* m_pCallCounter;
    long m_table;
    const DataAssignmentLists& m_lists;
    CString* m_pCalculations;
    CString* m_pItemNames;
    CString* m_pItems;
    int* m_pReferenceCounter;
};

} // namespace

CString CDataAssignmentCodeGenerator::TranslateFormResetValue(CString kind, int* pCallCounter, int isTableField,
                                                              int listGroup, long itemId, long table,
                                                              CString itemName, CString className,
                                                              CString programmingName, CString resetText,
                                                              const DataAssignmentLists& lists,
                                                              DataAssignmentBlocks& blocks, int* pReferenceCounter)
{
    const CString id = IntToText((int)itemId);
    blocks.assignments += kind + ";  " + programmingName + ";  " + id + ";  " + className + ";  ";
    blocks.takeValues += programmingName + ";  " + id + ";  0 ; ";
    blocks.noListVar += programmingName + ";  " + id + ";  ";

    // The item's variable number; an item outside its list, or a field of a table outside the
    // load order, has none and the field stays empty, so that every row keeps its ten fields.
    const CString label = itemName + ":" + id;
    CString number;
    if (!isTableField) {
        blocks.assignments += "0; ";
        const int i = lists.FindItem(label);
        if (i >= 0)
            number = IntToText(i + 1);
    } else {
        blocks.assignments += "1; ";
        const int i = lists.FindField(label);
        const int k = i >= 0 ? lists.PositionOf(lists.fields[i].table) : -1;
        if (k >= 0)
            number = IntToText(k + lists.N() + 1);
    }
    blocks.assignments += number + ";  ";

    CString translation = resetText;
    CString fullList = "0";
    if (!TranslateItemFunctionExpression(pCallCounter, id, itemName, className, table, &translation, &fullList, lists,
                                         &blocks.calculations, &blocks.itemNames, &blocks.items, pReferenceCounter))
        TellUser("The following 'Form Rest Value' expression is wrong:\r\n" + resetText, MB_OK);
    translation.Replace("{{", "(");
    translation.Replace("}}", ")");
    blocks.assignments += translation + ";  " + fullList + ";  " + resetText + ";" + IntToText(listGroup) + ";\r\n";

    if (theModelService.UsesListFunction(resetText)) {
        blocks.noListVar += "0;; ; \r\n";
        return translation;
    }
    CExpressionChecker checker;
    checker.m_strSpareId = "-1";
    checker.m_strSpareText.Empty();
    checker.m_strProcessId = "-1";
    CString source = resetText;
    CString type = className;
    int ok = 1;
    CString text = checker.TranslateExpression(-1, source, type, FALSE, &ok, 0);
    if (!ok) {
        // The checker has told what is wrong; the log keeps it, the run fails, and the row gets its
        // fields so that the block stays in step.
        theApp.WriteLog(text);
        m_bError = TRUE;
        blocks.noListVar += "0;; ; \r\n";
        return CString();
    }
    theModelService.ConvertIdsToProgrammingNames(text, 0);
    ReplaceIndexColons(text);
    blocks.noListVar += CString(text.Find('/') >= 0 ? "0;" : "1;") + text + "; " +
                        (text.Find('=') >= 0 ? text + ";\r\n" : CString("; \r\n"));
    return translation;
}

BOOL CDataAssignmentCodeGenerator::TranslateItemFunctionExpression(int* pCallCounter, CString itemIdText,
                                                                   CString itemName, CString valueType, long table,
                                                                   CString* pExpression, CString* pFullList,
                                                                   const DataAssignmentLists& lists,
                                                                   CString* pCalculations, CString* pItemNames,
                                                                   CString* pItems, int* pReferenceCounter)
{
    ResetCallRules rules;
    rules.bDottedNames = FALSE;
    rules.bLookUpAsWritten = TRUE;
    rules.bKeepEnclosing = TRUE;
    rules.bSplitEveryComma = TRUE;
    rules.bDateTimeInverse = TRUE;
    rules.trailingRowEnd = ";\r\n";
    CDataResetCallSteps steps(*this, pCallCounter, table, lists, pCalculations, pItemNames, pItems,
                              pReferenceCounter);
    return TranslateResetCalls(rules, steps, itemIdText, itemName, valueType, pCallCounter, pExpression, pFullList,
                               pCalculations);
}

BOOL CDataAssignmentCodeGenerator::TranslateFunctionArgument(int* pCallCounter, CString functionName, CString,
                                                             CString, CString conversion, long table,
                                                             CString argument, const DataAssignmentLists& lists,
                                                             CString*, CString* pItemNames, CString* pItems,
                                                             int* pReferenceCounter)
{
    for (int colon = FindColonOutsideQuotes(argument, 0); colon >= 0;) {
        // The name: the run of name characters and blanks before the colon.
        int start = colon;
        while (start > 0 && argument[start - 1] == ' ')
            --start;
        while (start > 0 && (IsIdentifierChar(argument[start - 1]) || argument[start - 1] == ' '))
            --start;
        CString name = argument.Mid(start, colon - start);
        name.Trim();
        // The id: the first run of digits after the colon, over blanks and "_" between them.
        CString digits;
        int last = -1;
        for (int i = colon + 1; i < argument.GetLength(); ++i) {
            const char ch = argument[i];
            if (std::isdigit((unsigned char)ch)) {
                digits += ch;
                last = i;
            } else if (!digits.IsEmpty() && ch != ' ' && ch != '_') {
                break;
            }
        }
        if (digits.IsEmpty()) {
            // No reference (a scope operator, or a colon without its id): passed over.
            colon = FindColonOutsideQuotes(argument, colon + 1);
            continue;
        }
        const long id = TextToLong(digits);
        const CString label = name + ":" + digits;
        int number = 0;
        const int item = lists.FindItem(label);
        const int field = item < 0 ? lists.FindField(label) : -1;
        const int position = field >= 0 ? lists.PositionOf(lists.fields[field].table) : -1;
        if (item >= 0)
            number = item + 1;
        else if (position >= 0)
            number = position + lists.N() + 1;
        else
            TellUser("The iterm name '" + label + "'  is wrong.\n" +
                              "You can not find it in the assignment form of process '" +
                              IntToText((int)m_nProcessId) + "'",
                          MB_OK);
        const BOOL otherTable = field >= 0 && lists.fields[field].table != table &&
                                (lists.order.size() == 1 ||
                                 (lists.order.size() > 1 && lists.fields[field].table == lists.order[1]));
        CString programmingName;
        MakeObjectProgrammingName(name, programmingName);
        AppendItemReferenceRow(pCallCounter, functionName, *pReferenceCounter, programmingName, id,
                               field >= 0 ? "1" : "0", otherTable ? "1" : "0", number, pItems);
        *pItems += TableSetClassOf(id) + ";\r\n";
        const CString temporary = "_sVar" + IntToText(*pReferenceCounter);
        const BOOL plain = conversion.IsEmpty() || conversion == "theCnv.String_To_String";
        argument = argument.Left(start) + (plain ? temporary : conversion + "{{" + temporary + "}}") +
                   argument.Mid(last + 1);
        ++*pReferenceCounter;
        // The text before the replaced span held only colons that were passed over.
        colon = FindColonOutsideQuotes(argument, start);
    }
    argument.Replace("{{", "(");
    argument.Replace("}}", ")");
    *pItemNames += IntToText((int)m_nProcessId) + ";  " + IntToText(*pCallCounter) + ";  " + functionName + ";  " +
                   argument + ";\r\n";
    return TRUE;
}

BOOL CDataAssignmentCodeGenerator::AppendItemReferenceRow(int* pCallCounter, CString functionName,
                                                          int referenceNumber, CString programmingName, long id,
                                                          CString tableFieldFlag, CString otherTableFlag,
                                                          int variableNumber, CString* pItems)
{
    CString row = IntToText(*pCallCounter) + ";  " + functionName + ";  " + IntToText(referenceNumber) + ";  " +
                  programmingName + ";  " + IntToText((int)id) + ";  ";
    CString className;
    if (ClassOfObject(id, className))
        row += className + ";  ";
    *pItems += row + tableFieldFlag + ";  " + otherTableFlag + ";  " + IntToText(variableNumber) + "; ";
    return TRUE;
}

long CDataAssignmentCodeGenerator::LookupUserFunction(const CString& name, BOOL* pNotLibrary, CString* pReturnClass,
                                                      BOOL* pFullList, long* pParameterNumber,
                                                      CString* pParameterClasses, CString* pNewName)
{
    *pNotLibrary = 1;
    *pReturnClass = "theCnv.String_To_Double";
    *pFullList = 0;
    *pParameterNumber = 1;
    pNewName->Empty();
    ReadUserFunctionDefinition(name, pNotLibrary, pReturnClass, pFullList, pParameterNumber, pParameterClasses,
                               pNewName);
    return *pParameterNumber;
}

void CDataAssignmentCodeGenerator::GetParameterConversion(CString functionName, int position, CString* pConversion)
{
    ReadParameterConversion(functionName, position, TRUE, pConversion);
}

CString CDataAssignmentCodeGenerator::SortDefinitionsByReference(CString& block)
{
    return SortRowsByReference(block, 10, 1);
}

void CDataAssignmentCodeGenerator::RemoveInverseConversions(CString& text) { RemoveInverseConversionPairs(text); }
