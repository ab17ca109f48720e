#include "model/ModelService.h"

#include "common/DataTypeClass.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/TextConversions.h"
#include "common/UserReport.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/MessageBox.h"

#include <cstring>
#include <vector>

namespace {

// The classes between which the generated code converts, in the order of the table below.
const char* const kConversionClasses[] = {"CString", "long", "double", "int", "BOOL", "char", "CTime"};
constexpr int kClassCount = 7;

struct DataTypeServicesConversion
{
    const char* call;
    BOOL direct; // the target takes the source's value without conversion
};

// Rows: the target class; columns: the source class, both in the order of kConversionClasses.
const DataTypeServicesConversion kConversions[kClassCount][kClassCount] = {
    {{"", TRUE}, {"theCnv.Long_To_String", FALSE}, {"theCnv.Double_To_String", FALSE},
     {"theCnv.Integer_To_String", FALSE}, {"theCnv.BOOL_To_String", FALSE}, {"theCnv.Char_To_String", TRUE},
     {"theCnv.DateTime_To_String", FALSE}},
    {{"theCnv.String_To_Long", FALSE}, {"", TRUE}, {"theCnv.Double_To_Long", TRUE}, {"theCnv.Integer_To_Long", TRUE},
     {"theCnv.BOOL_To_Long", TRUE}, {"theCnv.Char_To_Long", TRUE}, {"theCnv.CTime_To_Long", FALSE}},
    {{"theCnv.String_To_Double", FALSE}, {"theCnv.Long_To_Double", TRUE}, {"", TRUE},
     {"theCnv.Integer_To_Double", TRUE}, {"theCnv.BOOL_To_Double", TRUE}, {"theCnv.Char_To_Double", TRUE},
     {"theCnv.CTime_To_Double", FALSE}},
    {{"theCnv.String_To_Integer", FALSE}, {"theCnv.Long_To_Integer", TRUE}, {"theCnv.Double_To_Integer", TRUE},
     {"", TRUE}, {"theCnv.BOOL_To_Integer", TRUE}, {"theCnv.Char_To_Integer", TRUE},
     {"theCnv.CTime_To_Integer", FALSE}},
    {{"theCnv.String_To_BOOL", FALSE}, {"theCnv.Long_To_BOOL", TRUE}, {"theCnv.Double_To_BOOL", TRUE},
     {"theCnv.Integer_To_BOOL", TRUE}, {"", TRUE}, {"theCnv.Char_To_BOOL", FALSE}, {"theCnv.CTime_To_BOOL", FALSE}},
    {{"theCnv.String_To_Char", FALSE}, {"theCnv.Long_To_Char", TRUE}, {"theCnv.Double_To_Char", TRUE},
     {"theCnv.Integer_To_Char", TRUE}, {"theCnv.BOOL_To_Char", FALSE}, {"", TRUE}, {"theCnv.CTime_To_Char", FALSE}},
    {{"theCnv.String_To_CTime", FALSE}, {"theCnv.Long_To_CTime", FALSE}, {"theCnv.Double_To_CTime", FALSE},
     {"theCnv.Integer_To_CTime", FALSE}, {"theCnv.BOOL_To_CTime", FALSE}, {"theCnv.Char_To_CTime", FALSE},
     {"", TRUE}},
};

int ConversionClassIndex(const CString& className)
{
    for (int i = 0; i < kClassCount; ++i) {
        if (className == kConversionClasses[i])
            return i;
    }
    return -1;
}

// Type words of the model that name classes ("Double" in a function's parameter classes).
CString ClassOfTypeWord(const CString& word)
{
    struct Mapping { const char* word; const char* className; };
    static const Mapping kWords[] = {{"Double", "double"}, {"String", "CString"}, {"Integer", "long"},
                                     {"BOOL", "bool"},     {"Bool", "bool"},      {"Time", "CTime"},
                                     {"Date", "CTime"}};
    for (const Mapping& m : kWords) {
        if (word == m.word)
            return m.className;
    }
    return word;
}

BOOL IsNumericClass(const CString& className)
{
    return className == "double" || className == "int" || className == "long" || className == "bool" ||
           className == "BOOL" || className == "char";
}

// A FORM_SUBMATTER row of a form; the item text must be an id, or there is no row. The caller
// writes the filter's join as it always had it.
BOOL OpenFormItem(CFormSubMatterSet& set, long nFormId, const char* join, CString itemText)
{
    if (!IsIdText(itemText))
        return FALSE;
    set.m_strFilter = "FormingMatter_ID = " + IntToText((int)nFormId) + join + itemText;
    set.Open();
    if (set.IsEOF()) {
        set.Close();
        return FALSE;
    }
    return TRUE;
}

// The model's data types with their classes, read once per check.
struct TypeLists
{
    // At most this many types are kept; later ones are not listed.
    static constexpr size_t kCapacity = 500;
    std::vector<CString> types;
    std::vector<CString> classes;

    void Read()
    {
        CUserDataTypeDefinitionSet set(theModelDatabase.m_pDatabase);
        set.Open();
        for (; !set.IsEOF() && types.size() < kCapacity; set.MoveNext()) {
            types.push_back(set.m_Data_Type);
            classes.push_back(set.m_Class_Name);
        }
        set.Close();
    }
    // The class of the first listed entry of the type; FALSE when it is not listed.
    BOOL Find(const CString& type, CString& className) const
    {
        for (size_t i = 0; i < types.size(); ++i) {
            if (types[i] == type) {
                className = classes[i];
                return TRUE;
            }
        }
        return FALSE;
    }
};

void DataTypeServicesShowMessage(const CString& english, const CString& native)
{
    TellUser(NativeLanguageMode ? native : english, MB_OK);
}


// One level of the expected-class stack of a value expression.
struct ExpectedLevel
{
    CString classes;  // the expected class, or the classes of a function's remaining arguments
    BOOL function;    // opened by a function call (a plain parenthesis level stays open)
};

// The deepest nesting of parentheses a value expression may have, the target's level included.
constexpr size_t kMaxExpectedLevels = 100;

// The class the current level expects: its first class, without a "_" suffix, as a class name.
CString ExpectedClass(CString classes)
{
    classes.TrimLeft();
    int comma = classes.Find(',');
    if (comma >= 0)
        classes = classes.Left(comma);
    int underscore = classes.Find('_');
    if (underscore >= 0)
        classes = classes.Left(underscore);
    return ClassOfTypeWord(classes);
}

// Checks each part of the value expression against the class its place expects: object
// references by their data type, function calls by their return class, constants by their text.
BOOL CheckValueExpression(CModelService& service, CString expression, const CString& targetClass,
                          const CString& targetItem, const TypeLists& lists)
{
    static const char kDelimiters[] = ":+*-/%^(,;)";
    expression.Trim();
    std::vector<ExpectedLevel> levels{{targetClass, FALSE}};
    BOOL afterColon = FALSE;
    int pos = 0;
    for (BOOL more = TRUE; more;) {
        const CString expected = ExpectedClass(levels.back().classes);
        int next = pos;
        while (next < expression.GetLength() && !std::strchr(kDelimiters, expression[next]))
            ++next;
        CString part;
        char delimiter = '\0'; // the end of the expression counts as an operator
        if (next < expression.GetLength()) {
            part = expression.Mid(pos, next - pos);
            part.Trim();
            delimiter = expression[next];
            pos = next + 1;
        } else {
            part = expression.Mid(pos);
            more = FALSE;
        }

        if (delimiter == ':') {
            afterColon = TRUE;
            continue;
        }
        if (delimiter == '^') {
            afterColon = FALSE;
            continue;
        }
        if (delimiter == '(') {
            afterColon = FALSE;
            if (levels.size() >= kMaxExpectedLevels) {
                DataTypeServicesShowMessage("Error: the value expression has more than 100 levels of parentheses, and can not be "
                            "checked.",
                            "错误：这个值表达式的括号超过100层，无法检查。");
                return FALSE;
            }
            ExpectedLevel level{levels.back().classes, FALSE};
            if (!part.IsEmpty()) {
                level.function = TRUE;
                CUser_Function_Type_DefinitionSet function(theModelDatabase.m_pDatabase);
                function.m_strFilter = "Function_Name = '" + SqlQuote(part) + "'";
                function.Open();
                if (!function.IsEOF()) {
                    CString returnClass = ClassOfTypeWord(function.m_Return_Value_Class);
                    CString parameterClasses = function.m_String_To_Parameter_Classes;
                    function.Close();
                    if (returnClass != expected && !service.IsAssignableClass(expected, returnClass, "")) {
                        DataTypeServicesShowMessage("Error: The function '" + part + "' has data type '" + returnClass + "',\n" +
                                        "its value can not be sent to a data object (ID=" + targetItem + ")",
                                    "错误：函数“" + part + "”的数据类型是“" + returnClass + "”，\n" +
                                        "它的值不能送给一个数据物件（ID=" + targetItem + "）");
                        return FALSE;
                    }
                    if (!parameterClasses.IsEmpty())
                        level.classes = parameterClasses;
                } else {
                    function.Close();
                }
            }
            levels.push_back(level);
            continue;
        }

        if (!part.IsEmpty()) {
            if (afterColon) {
                CString dataType;
                ReadObjectDataType(part, dataType);
                CString dataClass = dataType;
                lists.Find(dataType, dataClass);
                if (dataClass != expected && !service.IsAssignableClass(expected, dataClass, "")) {
                    DataTypeServicesShowMessage("Error: The data (ID= " + part + ") has data type '" + dataClass + "',\n" +
                                    "its value can not be sent to a different data type's object (ID=" + targetItem +
                                    ")",
                                "错误：数据（ID= " + part + "）的数据类型是“" + dataClass + "”，\n" +
                                    "它的值不能送给一个不同数据类型的物件（ID=" + targetItem + "）");
                    return FALSE;
                }
            } else if (!expected.IsEmpty() && !service.IsAssignableClass(expected, "", part)) {
                TellUser("Error: The constant '" + part + "' " +
                                  "can not be sent to a different data type's object (ID=" + targetItem + ")",
                              MB_OK);
                return FALSE;
            }
        }
        afterColon = FALSE;
        if (delimiter == ',' || delimiter == ';') {
            // The next argument's class.
            CString& classes = levels.back().classes;
            int separator = classes.FindOneOf(",;");
            if (separator >= 0)
                classes = classes.Mid(separator + 1);
        } else if (delimiter == ')' && levels.size() > 1 && levels.back().function) {
            levels.pop_back();
        }
    }
    return TRUE;
}

} // namespace

BOOL CModelService::CanUseDataType(long nObjectId, BOOL bStrict, CString dataType)
{
    CUserDataTypeDefinitionSet types(theModelDatabase.m_pDatabase);
    types.m_strFilter = "Data_Type = '" + SqlQuote(dataType) + "'";
    types.Open();
    BOOL found = !types.IsEOF();
    CString className = found ? types.m_Class_Name : CString();
    types.Close();
    if (!found || className.IsEmpty())
        return TRUE;
    if (bStrict)
        return FALSE;
    CProcessMatterSet uses(theModelDatabase.m_pDatabase);
    uses.m_strFilter = "Matter_ID = " + IntToText((int)nObjectId);
    uses.Open();
    BOOL unused = uses.IsEOF();
    uses.Close();
    return unused;
}

void CModelService::ExpandBracketMatterIds(CString& text)
{
    CString rest = text;
    CString result;
    for (int open; (open = rest.Find('[')) >= 0;) {
        char before = open > 0 ? rest[open - 1] : '\0';
        if (IsIdentifierChar(before) || before == ']') {
            // An index of a name or of another index.
            result += rest.Left(open + 1);
            rest = rest.Mid(open + 1);
            continue;
        }
        result += rest.Left(open) + "{{{";
        int close = rest.Find(']', open + 1);
        CString reference;
        if (close >= 0) {
            reference = rest.Mid(open + 1, close - open - 1);
            rest = rest.Mid(close + 1);
        } else {
            rest = rest.Mid(open + 1);
        }
        int colon = reference.Find(':');
        if (colon >= 0) {
            CString part = reference.Mid(colon + 1);
            CString id = part;
            CString name;
            if (IsIntegerText(part) && IsIdText(id)) {
                CMatterSet set(theModelDatabase.m_pDatabase);
                set.m_strFilter = "Matter_ID = " + id;
                set.Open();
                if (!set.IsEOF())
                    part = set.m_Name;
                set.Close();
            }
            result += part;
        } else {
            result += reference;
        }
        result += "}}}";
    }
    result += rest;
    result.Replace("{{{", "[");
    result.Replace("}}}", "]");
    text = result;
}

BOOL CModelService::GetConversionFunction(long nTargetId, long nSourceId, CString& targetType, CString& sourceType,
                                          CString& call)
{
    call.Empty();
    if (nTargetId >= 0)
        ReadObjectDataType(IntToText((int)nTargetId), targetType);
    if (nSourceId >= 0)
        ReadObjectDataType(IntToText((int)nSourceId), sourceType);
    if (targetType.IsEmpty() || sourceType.IsEmpty())
        return FALSE;
    int target = ConversionClassIndex(GetDataTypeClass(targetType));
    int source = ConversionClassIndex(GetDataTypeClass(sourceType));
    if (target < 0 || source < 0)
        return FALSE;
    call = kConversions[target][source].call;
    return kConversions[target][source].direct;
}

BOOL CModelService::IsAssignableDataType(CString targetType, CString sourceType, CString /*unused*/)
{
    if (targetType == sourceType)
        return TRUE;
    CString targetClass, sourceClass;
    ReadTwoDataTypeClasses(targetType, sourceType, targetClass, sourceClass);
    if (targetClass == sourceClass)
        return TRUE;
    return IsAssignableClass(targetClass, sourceClass, "");
}

BOOL CModelService::IsAssignableClass(CString targetClass, CString sourceClass, CString literal)
{
    const BOOL numeric = IsNumericClass(targetClass);
    if (numeric && literal.IsEmpty())
        return sourceClass != "CString" && sourceClass != "CTime";
    if (targetClass == "CString") {
        if (IsQuotedText(literal))
            return TRUE;
        return literal.IsEmpty() && sourceClass == "CString";
    }
    if (targetClass == "CTime")
        return literal.IsEmpty() ? sourceClass == "CTime" : sourceClass.IsEmpty();
    if (numeric) {
        if (sourceClass.IsEmpty())
            return IsNumberText(literal) || literal == "TRUE" || literal == "FALSE";
        return IsIntegerText(literal) || IsNumberText(literal);
    }
    return FALSE;
}

BOOL CModelService::CheckAssignmentTypes(long nFormId, long nItemId, CString targetItem, CString valueExpression,
                                         CString targetClass, long nDialogFormId)
{
    // A target item of the own form that takes its value otherwise cannot be sent one.
    if (IsIntegerText(targetItem)) {
        CFormSubMatterSet item(theModelDatabase.m_pDatabase);
        if (OpenFormItem(item, nFormId, " AND  SubMatter_ID = ", targetItem)) {
            BOOL hasReset = !item.m_ResetData.IsEmpty();
            BOOL equalsOther = item.m_Equal_To_Data > -1 && item.m_Equal_To_Data != item.m_SubMatter_ID;
            item.Close();
            if (hasReset) {
                DataTypeServicesShowMessage("Wrong! the item has resetting value, and can not input other value.",
                            "错误！这个项目有复位值，不能再输入别的值。");
                return FALSE;
            }
            if (equalsOther) {
                DataTypeServicesShowMessage("Wrong! this Item has defined a 'Equal To' other item, and then manually send a "
                            "different value unreasonable.",
                            "错误！这个项目已定义为“等于”另一个项目，再人工送给它一个不同的值是不合理的。");
                return FALSE;
            }
        }
    }

    TypeLists lists;
    lists.Read();

    long dialogForm = nDialogFormId;
    BOOL openButton = FALSE;
    if (nItemId >= 0) {
        CFormSubMatterSet item(theModelDatabase.m_pDatabase);
        if (OpenFormItem(item, nFormId, " AND  SubMatter_ID = ", IntToText((int)nItemId))) {
            if (nDialogFormId == -1)
                dialogForm = item.m_Run_A_Dialog_Form;
            openButton = item.m_Item_Type == "Button Open";
            item.Close();
        }
    }

    if (dialogForm >= 0 && !targetItem.IsEmpty() && targetItem != "-1") {
        BOOL kept = FALSE;
        CFormSubMatterSet target(theModelDatabase.m_pDatabase);
        if (OpenFormItem(target, dialogForm, " AND SubMatter_ID = ", targetItem)) {
            kept = !target.m_Button_Attribute1.IsEmpty() || !target.m_ResetData.IsEmpty();
            CString number = targetItem;
            if (IsIdText(number)) {
                kept = kept || (target.m_Equal_To_Data > -1 && target.m_Equal_To_Data != TextToLong(number));
            }
            target.Close();
        }
        if (openButton && kept) {
            DataTypeServicesShowMessage("Caution! its value can not be kept in a reset value's object (ID=" + targetItem + ")",
                        "注意！它的值不能保存在一个有复位值的物件中（ID=" + targetItem + "）");
            return FALSE;
        }
        if (targetClass.IsEmpty()) {
            CString dataType;
            if (ReadObjectDataType(targetItem, dataType))
                lists.Find(dataType, targetClass);
        }
    } else if (targetClass.IsEmpty()) {
        return FALSE;
    }
    return CheckValueExpression(*this, valueExpression, targetClass, targetItem, lists);
}
