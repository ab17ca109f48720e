// Calls of user calculation functions in an item's reset value. The form generators do not copy
// such a value into the generated program: every call becomes a numbered temporary "_sNumber<k>",
// every item reference inside a call's argument a temporary "_sVar<n>", and the steps are rows of
// ResetValueCalculation, ResetValueCalculation_Items_VarName and ResetValueCalculation_Items, from
// which the reset-body pattern writes the code.
//
// While a value is translated, a conversion applied to a temporary and a bracket group that calls
// nothing are written with "{{" and "}}", so that a search for "(" finds only the calls still to
// translate; whoever uses the text turns the braces back into parentheses.

#include "generator/CodeGenerator.h"
#include "generator/MatterRecords.h"
#include "generator/forms/UserFunctionCalls.h"

#include "common/BracketScan.h"
#include "common/LabelText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/TextScan.h"
#include "model/GenMatterRecord.h"
#include "generator/ObjectRecords.h"
#include "generator/forms/FormTexts.h"
#include "generator/GenerationReport.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

// The from-text and to-text conversions of a parameter class, by its beginning; FALSE for a class
// that names none of them (a String class or an empty one gives two empty texts and TRUE).
BOOL ClassConversions(const CString& parameterClass, CString& fromText, CString& toText)
{
    static const struct
    {
        const char* word;
        int length;
    } kWords[] = {{"Integer", 7}, {"Long", 4}, {"BOOL", 4}, {"Char", 4}, {"Double", 6}};
    for (const auto& word : kWords)
        if (parameterClass.Left(word.length) == word.word) {
            fromText = CString("theCnv.String_To_") + word.word;
            toText = CString("theCnv.") + word.word + "_To_String";
            return TRUE;
        }
    if (parameterClass.IsEmpty() || parameterClass.Left(6) == "String") {
        fromText.Empty();
        toText.Empty();
        return TRUE;
    }
    return FALSE;
}

// The from-text conversion of an item's C++ value type; FALSE for a type outside the table.
BOOL ValueTypeConversion(const CString& valueType, CString& conversion)
{
    static const char* const kTypes[][2] = {{"int", "theCnv.String_To_Integer"},
                                            {"long", "theCnv.String_To_Long"},
                                            {"BOOL", "theCnv.String_To_BOOL"},
                                            {"char", "theCnv.String_To_Char"},
                                            {"double", "theCnv.String_To_Double"},
                                            {"CString", ""}};
    for (const auto& type : kTypes)
        if (valueType == type[0]) {
            conversion = type[1];
            return TRUE;
        }
    return FALSE;
}

// A temporary, wrapped in its conversion unless there is none.
CString Converted(const CString& conversion, const CString& temporary)
{
    return conversion.IsEmpty() ? temporary : conversion + "{{" + temporary + "}}";
}

// The name a function is looked up by: its last blank-separated word, and a conversion of the
// conversion object ("theCnv.String_To_Double") as the macro of the same name
// ("_STRING_TO_DOUBLE").
CString LookupName(CString name)
{
    name.TrimRight();
    const int blank = name.ReverseFind(' ');
    if (blank >= 0)
        name = name.Mid(blank + 1);
    if (name.GetLength() > 7 && name.Left(7) == "theCnv.") {
        CString rest = name.Mid(7);
        rest.MakeUpper();
        name = "_" + rest;
    }
    return name;
}

// The entries of a comma list, split at the commas outside brackets (at every comma with
// everyComma), each trimmed.
std::vector<CString> SplitTopLevel(CString list, BOOL everyComma = FALSE)
{
    std::vector<CString> entries;
    list.Trim();
    if (list.IsEmpty())
        return entries;
    for (;;) {
        const int comma = everyComma ? list.Find(',') : FindTopLevelComma(list);
        CString entry = comma >= 0 ? list.Left(comma) : list;
        entry.Trim();
        entries.push_back(entry);
        if (comma < 0)
            break;
        list = list.Mid(comma + 1);
    }
    return entries;
}

// The identifier before the "(" at open (blanks between them skipped) and where it starts; empty
// when none stands there. With dotted, '.' belongs to the identifier.
CString IdentifierBefore(const CString& text, int open, int& start, BOOL dotted)
{
    int end = open;
    while (end > 0 && text[end - 1] == ' ')
        --end;
    start = end;
    while (start > 0 && (IsIdentifierChar(text[start - 1]) || (dotted && text[start - 1] == '.')))
        --start;
    return text.Mid(start, end - start);
}

struct Call
{
    int start = -1; // first character of its name
    int open = -1;  // its "("
    CString name;
};

void Report(const CString& message)
{
    const CString text = AtGenerationPlace(message);
    TellUser(text, MB_OK);
    theApp.WriteLog(text);
}

} // namespace

BOOL IsNoConversion(const CString& conversion)
{
    return conversion.IsEmpty() || conversion == "theCnv.String_To_String" || conversion == "_STRING_TO_STRING";
}

BOOL ReadUserFunctionDefinition(const CString& name, BOOL* pNotLibrary, CString* pReturnClass, BOOL* pFullList,
                                long* pParameterNumber, CString* pParameterClasses, CString* pNewName)
{
    CUser_Function_Type_DefinitionSet functions(theModelDatabase.m_pDatabase);
    functions.m_strFilter = "Function_Name = '" + SqlQuote(name) + "'";
    functions.Open();
    const BOOL found = !functions.IsEOF();
    if (found) {
        if (pNotLibrary)
            *pNotLibrary = functions.m_Not_Library_Function;
        if (pReturnClass)
            *pReturnClass = functions.m_Return_Value_Class;
        if (pFullList)
            *pFullList = functions.m_Full_List_Parameter;
        if (pParameterNumber)
            *pParameterNumber = functions.m_Parameter_Number;
        if (pParameterClasses)
            *pParameterClasses = functions.m_String_To_Parameter_Classes;
        if (pNewName)
            *pNewName = functions.m_New_Function_Name;
    }
    functions.Close();
    return found;
}

void ReadParameterConversion(const CString& functionName, int position, BOOL splitEveryComma, CString* pConversion)
{
    CString classes;
    if (!ReadUserFunctionDefinition(functionName, nullptr, nullptr, nullptr, nullptr, &classes, nullptr))
        return;
    const std::vector<CString> entries = SplitTopLevel(classes, splitEveryComma);
    CString entry;
    if (!entries.empty())
        entry = entries[std::min<size_t>(position < 1 ? 0 : position - 1, entries.size() - 1)];
    CString toText;
    if (entry.Left(8) == "DateTime")
        *pConversion = "theCnv.String_To_DateTime";
    else if (!ClassConversions(entry, *pConversion, toText))
        *pConversion = entry;
}

BOOL TranslateResetCalls(const ResetCallRules& rules, CResetCallSteps& steps, const CString& itemIdText,
                         const CString& itemName, const CString& valueType, int* pCallCounter,
                         CString* pExpression, CString* pFullList, CString* pCalculations)
{
    // The translation works on one text; bracket groups and translated calls stay in brace form
    // in it, so the positions found in it are the positions replaced.
    CString work = *pExpression;
    CString topConversion;
    const BOOL typedValue = ValueTypeConversion(valueType, topConversion);
    CString enclosingConversion;
    CString fromText, toText;

    // Each round turns one "(" into braces or translates one call, which takes its "(" away; a
    // conversion read from the model could bring one back, so the rounds are counted.
    int rounds = 0;
    for (int at = work.Find('('); at >= 0; at = work.Find('(', at + 1))
        ++rounds;
    while (rounds-- > 0 && work.Find('(') >= 0) {
        // The innermost call: follow the "(" as long as the next one comes before the next ")".
        Call current, enclosing;
        int open = work.Find('(');
        for (;;) {
            int start = -1;
            const CString name = IdentifierBefore(work, open, start, rules.bDottedNames);
            if (!name.IsEmpty()) {
                enclosing = current;
                current = {start, open, name};
            } else {
                current = Call();
            }
            const int nextClose = work.Find(')', open + 1);
            const int nextOpen = work.Find('(', open + 1);
            if (nextOpen >= 0 && (nextClose < 0 || nextOpen < nextClose)) {
                open = nextOpen;
                continue;
            }
            break;
        }

        if (current.open != open) {
            // A bracket group that calls nothing.
            int close = -1;
            FindClosingParenthesis(work, open, close);
            work = work.Left(open) + "{{" + work.Mid(open + 1, close - open - 1) + "}}" + work.Mid(close + 1);
            continue;
        }

        CString name = current.name;
        if (!ReadUserFunctionDefinition(rules.bLookUpAsWritten ? name : LookupName(name), nullptr, nullptr, nullptr,
                                        nullptr, nullptr, nullptr)) {
            Report("Error! The function: '" + name +
                   "' has not existed in user function definition database. Please check it.");
            name.Empty();
        }
        if (enclosing.open >= 0) {
            const int position = CountCallArguments(work.Mid(enclosing.open, current.start - enclosing.open));
            if (!rules.bKeepEnclosing)
                enclosingConversion.Empty();
            steps.GetParameterConversion(enclosing.name, position, &enclosingConversion);
        }
        BOOL notLibrary = 1, fullList = 0;
        long parameterNumber = 1;
        CString returnClass, parameterClasses, newName;
        steps.LookupUserFunction(name, &notLibrary, &returnClass, &fullList, &parameterNumber, &parameterClasses,
                                 &newName);
        parameterClasses.Trim();
        if (fullList)
            *pFullList = "1";

        int close = -1;
        FindClosingParenthesis(work, current.open, close);
        CString arguments = work.Mid(current.open + 1, close - current.open - 1);
        arguments.Trim();
        const int number = *pCallCounter;
        const CString before = work;
        const CString temporary = "_sNumber" + IntToText(number);
        work = work.Left(current.start) +
               Converted(enclosing.open >= 0 ? enclosingConversion : topConversion, temporary) + work.Mid(close + 1);

        const std::vector<CString> argumentList = SplitTopLevel(arguments, rules.bSplitEveryComma);
        std::vector<CString> classes = SplitTopLevel(parameterClasses, rules.bSplitEveryComma);
        for (size_t i = 0; i < argumentList.size(); ++i) {
            CString parameterClass;
            if (i >= classes.size())
                Report("Error! The dimention of a function in '" + before + "' " +
                       "  in different with its definition in model.");
            else
                parameterClass = classes[i];
            // A class of no known beginning keeps the conversions of the argument before.
            CString from, to;
            if (ClassConversions(parameterClass, from, to)) {
                fromText = from;
                toText = to;
            }
            const CString position = argumentList.size() == 1     ? "one"
                                     : i == 0                     ? "first_of_many"
                                     : i + 1 == argumentList.size() ? "last_of_many"
                                                                  : "middel_of_many";
            *pCalculations += itemIdText + ";  " + itemName + ";  " + IntToText(*pCallCounter) + ";  " + position +
                              ";  " + newName + ";  " + enclosingConversion + ";  " + returnClass + ";  " + fromText +
                              ";  " + toText + ";  " + (parameterClass.Find("_List") >= 0 ? "1" : "0") + ";  ";
            steps.TranslateFunctionArgument(newName, enclosingConversion, returnClass, fromText, argumentList[i]);
            ++*pCallCounter;
        }
    }

    if (work.Find(':') < 0) {
        *pExpression = work;
        return TRUE;
    }
    // References left outside every call: the whole value is one more step.
    CString conversion = enclosingConversion;
    if (typedValue)
        conversion = topConversion;
    const int number = *pCallCounter;
    *pExpression = Converted(conversion, "_sNumber" + IntToText(number));
    CString inverse = toText;
    static const char* const kWords[] = {"Integer", "Long", "BOOL", "Char", "Double", "DateTime"};
    if (IsNoConversion(conversion))
        inverse.Empty();
    for (const char* word : kWords) {
        if (!rules.bDateTimeInverse && CString(word) == "DateTime")
            continue;
        CString upper = word;
        upper.MakeUpper();
        if (conversion == CString("theCnv.String_To_") + word || conversion == "_STRING_TO_" + upper)
            inverse = CString("theCnv.") + word + "_To_String";
    }
    *pCalculations += itemIdText + ";  " + itemName + ";  " + IntToText(number) + ";  one;  ;  " + conversion + ";  " +
                      conversion + ";  " + conversion + ";  " + inverse + ";  -1" + rules.trailingRowEnd;
    steps.TranslateFunctionArgument(CString(), conversion, conversion, conversion, work);
    ++*pCallCounter;
    return TRUE;
}

BOOL CCodeGenerator::ReadUserFunctionRow(const CString& name, BOOL* pNotLibrary, CString* pReturnClass,
                                         BOOL* pFullList, long* pParameterNumber, CString* pParameterClasses,
                                         CString* pNewName)
{
    return ReadUserFunctionDefinition(name, pNotLibrary, pReturnClass, pFullList, pParameterNumber,
                                      pParameterClasses, pNewName);
}

long CCodeGenerator::LookupUserFunction(const CString& name, BOOL* pNotLibrary, CString* pReturnClass,
                                        BOOL* pFullList, long* pParameterNumber, CString* pParameterClasses,
                                        CString* pNewName)
{
    *pNotLibrary = 1;
    *pReturnClass = "Double";
    *pFullList = 0;
    *pParameterNumber = 1;
    pNewName->Empty();
    ReadUserFunctionRow(LookupName(name), pNotLibrary, pReturnClass, pFullList, pParameterNumber, pParameterClasses,
                        pNewName);
    return *pParameterNumber;
}

void CCodeGenerator::GetParameterConversion(CString functionName, int position, CString* pConversion)
{
    ReadParameterConversion(functionName, position, FALSE, pConversion);
}

namespace {

// The form generators' own steps of the shared translation.
class CFormResetCallSteps : public CResetCallSteps
{
public:
    CFormResetCallSteps(CCodeGenerator& generator, const CString& formText, int formId, int* pCallCounter,
                        CString* pCalculations, CString* pItemNames, CString* pItems, int* pReferenceCounter)
        : m_generator(generator), m_formText(formText), m_formId(formId), m_pCallCounter(pCallCounter),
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
        return m_generator.TranslateFunctionArgument(m_formText, m_formId, m_pCallCounter, functionName,
                                                     enclosingConversion, returnClass, conversion, argument,
                                                     m_pCalculations, m_pItemNames, m_pItems, m_pReferenceCounter);
    }

private:
    CCodeGenerator& m_generator;
    CString m_formText;
    int m_formId;
    int* m_pCallCounter;
    CString* m_pCalculations;
    CString* m_pItemNames;
    CString* m_pItems;
    int* m_pReferenceCounter;
};

} // namespace

BOOL CCodeGenerator::TranslateItemFunctionExpression(CString itemIdText, CString itemName, CString valueType,
                                                     CString formText, int formId, int* pCallCounter,
                                                     CString* pExpression, CString* pFullList,
                                                     CString* pCalculations, CString* pItemNames, CString* pItems,
                                                     int* pReferenceCounter)
{
    CFormResetCallSteps steps(*this, formText, formId, pCallCounter, pCalculations, pItemNames, pItems,
                              pReferenceCounter);
    return TranslateResetCalls(ResetCallRules(), steps, itemIdText, itemName, valueType, pCallCounter, pExpression,
                               pFullList, pCalculations);
}

BOOL CCodeGenerator::TranslateFunctionArgument(CString formText, int formId, int* pCallCounter, CString functionName,
                                               CString, CString, CString conversion, CString argument,
                                               CString* pCalculations, CString* pItemNames, CString* pItems,
                                               int* pReferenceCounter)
{
    CString setClass;
    for (int colon = FindOutsideQuotes(argument, ":"); colon >= 0;) {
        // The name: the run of name characters and blanks before the colon.
        int start = colon;
        while (start > 0 && argument[start - 1] == ' ')
            --start;
        while (start > 0 && (IsIdentifierChar(argument[start - 1]) || argument[start - 1] == ' '))
            --start;
        CString name = argument.Mid(start, colon - start);
        name.Trim();
        // The id: its digits, over blanks and "_" between them.
        CString digits;
        int last = -1;
        for (int i = colon + 1; i < argument.GetLength(); ++i) {
            const char ch = argument[i];
            if (ch == ' ' || ch == '_')
                continue;
            if (!std::isdigit((unsigned char)ch))
                break;
            digits += ch;
            last = i;
        }
        if (digits.IsEmpty()) {
            colon = argument.Find(':', colon + 1);
            continue;
        }
        CString programmingName;
        MakeObjectProgrammingName(name, programmingName);
        const long id = TextToLong(digits);
        AppendItemReferenceRow(formText, formId, *pCallCounter, functionName, *pReferenceCounter, programmingName,
                               (int)id, pItemNames, pItems);
        if (setClass.IsEmpty())
            for (CGenMatterRecord* link : RecordsOf(m_pMemberList))
                if (MemberLinkMemberIdOf(*link) == id && MemberLinkContainerIsTable(*link) == 1) {
                    setClass = "C" + MemberLinkContainerNameOf(*link) + "Set";
                    break;
                }
        const CString temporary = "_sVar" + IntToText(*pReferenceCounter);
        argument = argument.Left(start) + (IsNoConversion(conversion) ? temporary : Converted(conversion, temporary)) +
                   argument.Mid(last + 1);
        ++*pReferenceCounter;
        colon = argument.Find(':', 1);
    }
    *pCalculations += setClass + ";\r\n";
    argument.Replace("{{", "(");
    argument.Replace("}}", ")");
    *pItemNames += formText + ";  " + IntToText(formId) + ";  " + IntToText(*pCallCounter) + ";  " + functionName +
                   ";  " + argument + ";\r\n";
    return TRUE;
}

BOOL CCodeGenerator::AppendItemReferenceRow(CString, int formId, int callNumber, CString functionName,
                                            int referenceNumber, CString programmingName, int id, CString*,
                                            CString* pItems)
{
    CString row = IntToText(callNumber) + ";  " + functionName + ";  " + IntToText(referenceNumber) + ";  " +
                  programmingName + ";  " + IntToText(id) + ";  ";
    if (const CGenMatterRecord* object = FindObjectRecord(id))
        row += ObjectClassNameOf(*object) + ";  ";
    BOOL shown = FALSE;
    for (CGenMatterRecord* item : RecordsOf(m_pFormItemList))
        if (FormItemFormOf(*item) == formId && FormItemIdOf(*item) == id) {
            row += FormItemKindOf(*item) + ";  " + FormControlClassOf(FormItemKindOf(*item)) + "; ";
            shown = TRUE;
        }
    if (!shown)
        row += "EditBox ;  CObList; ";
    CString setClass;
    for (CGenMatterRecord* link : RecordsOf(m_pMemberList))
        if (MemberLinkMemberIdOf(*link) == id && MemberLinkContainerIsTable(*link) == 1) {
            setClass = "C" + MemberLinkContainerNameOf(*link) + "Set";
            break;
        }
    *pItems += row + setClass + ";\r\n";
    return TRUE;
}
