#include "expression/checker/CheckerTables.h"

#include <iterator>

// Lookups take the first row whose symbol matches, so the order of the rows is part of the
// language: the casts come after every operator, and the conditional comes last.
const CheckerOperatorRow kCheckerOperatorRows[] = {
    {{"{"}, 10, 1, "f", "", "", "", nullptr, nullptr, nullptr, false},
    {{"("}, 20, 1, "f", "", "", "", nullptr, nullptr, nullptr, false},
    {{"["}, 20, 1, "f", "", "", "", nullptr, nullptr, nullptr, false},
    {{"++", "--"}, 30, 2, "xfy", "char,int,long,double", "long", "char,int,long,double", nullptr, nullptr, nullptr, false},
    {{"&", "|", "^", "<<", ">>"}, 40, 2, "xfy", "char,int,long", "char,int,long", "char,int,long", nullptr, nullptr, nullptr, false},
    {{"*", "/", "%"}, 50, 2, "xfy", "int,long,double", "int,long,double", "int,long,double", nullptr, nullptr, nullptr, false},
    {{"+"}, 60, 2, "xfy", "int,long,double,CString", "int,long,double,CString", "int,long,double,CString", nullptr, nullptr, nullptr, false},
    {{"-"}, 60, 2, "xfy", "int,long,double", "int,long,double", "int,long,double", nullptr, nullptr, nullptr, false},
    {{"="}, 100, 2, "xfy", "", "int,long,double,CString", "Statement", nullptr, "", nullptr, false},
    {{"+="}, 100, 2, "xfy", "int,long,double,CString", "int,long,double,CString", "Statement", nullptr, nullptr, nullptr, false},
    {{"-=", "*=", "/=", "%="}, 100, 2, "xfy", "int,long,double", "int,long,double", "Statement", nullptr, nullptr, nullptr, false},
    {{"&=", "|=", "^=", "<<=", ">>="}, 100, 2, "xfy", "char,int,long", "char,int,long", "Statement", nullptr, nullptr, nullptr, false},
    {{"==", "!="}, 200, 2, "xfy", "int,long,double,CString", "int,long,double,CString", "", "", "", "BOOL", false},
    {{"<", "<=", ">", ">="}, 200, 2, "xfy", "int,long,double,CTime", "int,long,double,CTime", "", nullptr, nullptr, "BOOL", false},
    {{"&&"}, 300, 2, "xfy", "BOOL", "BOOL", "BOOL", "BOOL,int,long", "BOOL,int,long", nullptr, false},
    {{"||"}, 350, 2, "xfy", "BOOL", "BOOL", "BOOL", "BOOL,int,long", "BOOL,int,long", nullptr, false},
    {{"!"}, 30, 1, "fy", "", "BOOL", "BOOL", nullptr, "BOOL,int,long", nullptr, false},
    {{"~"}, 30, 1, "fy", "", "BOOL,int,long", "BOOL", nullptr, nullptr, nullptr, false},
    {{",", ";", ")"}, 400, 1, "xf", "", "", "", nullptr, nullptr, nullptr, false},
    {{"]", "}"}, 500, 1, "xf", "", "", "", nullptr, nullptr, nullptr, false},
    {{"long"}, 10, 1, "fy", "", "long", "long", nullptr, nullptr, nullptr, false},
    {{"BOOL"}, 10, 1, "fy", "", "BOOL", "BOOL", nullptr, nullptr, nullptr, false},
    {{"double"}, 10, 1, "fy", "", "double", "double", nullptr, nullptr, nullptr, false},
    {{"char"}, 10, 1, "fy", "", "char", "char", nullptr, nullptr, nullptr, false},
    {{"CString"}, 10, 1, "fy", "", "CString", "CString", nullptr, nullptr, nullptr, false},
    {{"CTime"}, 10, 1, "fy", "", "CTime", "CTime", nullptr, nullptr, nullptr, false},
    {{"if"}, 15, 2, "fxy", "BOOL", "BOOL", "", nullptr, nullptr, nullptr, true},
};
const int kCheckerOperatorRowCount = (int)std::size(kCheckerOperatorRows);

// Integer stands for the class "long" in every function name.
const CnvFunction kCnvFunctions[32] = {
    {"theCnv.Integer_To_String", "_IINTEGER_TO_STRING", "long", "CString"},
    {"theCnv.Integer_To_BOOL", "_IINTEGER_TO_BOOL", "long", "BOOL"},
    {"theCnv.Integer_To_Char", "_IINTEGER_TO_CHAR", "long", "char"},
    {"theCnv.Integer_To_Long", "_IINTEGER_TO_LONG", "long", "long"},
    {"theCnv.Integer_To_Double", "_IINTEGER_TO_DOUBLE", "long", "double"},
    {"theCnv.Char_To_String", "_CHAR_TO_STRING", "char", "CString"},
    {"theCnv.Char_To_BOOL", "_CHAR_TO_BOOL", "char", "BOOL"},
    {"theCnv.Char_To_Integer", "_CHAR_TO_INTEGER", "char", "long"},
    {"theCnv.Char_To_Long", "_CHAR_TO_LONG", "char", "long"},
    {"theCnv.Char_To_Double", "_CHAR_TO_DOUBLE", "char", "double"},
    {"theCnv.BOOL_To_String", "_BOOL_TO_STRING", "BOOL", "CString"},
    {"theCnv.BOOL_To_Char", "_BOOL_TO_CHAR", "BOOL", "char"},
    {"theCnv.BOOL_To_Integer", "_BOOL_TO_INTEGER", "BOOL", "long"},
    {"theCnv.BOOL_To_Long", "_BOOL_TO_LONG", "BOOL", "long"},
    {"theCnv.BOOL_To_Double", "_BOOL_TO_DOUBLE", "BOOL", "double"},
    {"theCnv.Long_To_String", "_LONG_TO_STRING", "long", "CString"},
    {"theCnv.Long_To_BOOL", "_LONG_TO_BOOL", "long", "BOOL"},
    {"theCnv.Long_To_Integer", "_LONG_TO_INTEGER", "long", "long"},
    {"theCnv.Long_To_Char", "_LONG_TO_CHAR", "long", "char"},
    {"theCnv.Long_To_Double", "_LONG_TO_DOUBLE", "long", "double"},
    {"theCnv.Double_To_String", "_DOUBLE_TO_STRING", "double", "CString"},
    {"theCnv.Double_To_BOOL", "_DOUBLE_TO_BOOL", "double", "BOOL"},
    {"theCnv.Double_To_Integer", "_DOUBLE_TO_INTEGER", "double", "long"},
    {"theCnv.Double_To_Char", "_DOUBLE_TO_CHAR", "double", "char"},
    {"theCnv.Double_To_Long", "_DOUBLE_TO_LONG", "double", "long"},
    {"theCnv.String_To_Integer", "_STRING_TO_INTEGER", "CString", "long"},
    {"theCnv.String_To_BOOL", "_STRING_TO_BOOL", "CString", "BOOL"},
    {"theCnv.String_To_Double", "_STRING_TO_DOUBLE", "CString", "double"},
    {"theCnv.String_To_Char", "_STRING_TO_CHAR", "CString", "char"},
    {"theCnv.String_To_Long", "_STRING_TO_LONG", "CString", "long"},
    {"theCnv.String_To_DateTime", "_STRING_TO_DATETIME", "CString", "CTime"},
    {"theCnv.DateTime_To_String", "_DATETIME_TO_STRING", "CTime", "CString"},
};

const CnvFunction* FindCnvFunction(const CString& name)
{
    for (const CnvFunction& f : kCnvFunctions)
        if (name == f.name || name == f.macro)
            return &f;
    return nullptr;
}

const LibraryCall* FindLibraryCall(const CString& name)
{
    // exit ends the generated program; it gives no value, so it is a statement of its own.
    static const LibraryCall kLibraryCalls[] = {{"exit", "long", "Statement"}};
    for (const LibraryCall& call : kLibraryCalls)
        if (name == call.name)
            return &call;
    return nullptr;
}

const ConversionRow kConversionRows[32] = {
    {"double", "CString", "theCnv.Double_To_String(", KeepText::Never, ConditionForm::Call},
    {"double", "long", "theCnv.Double_To_Long(", KeepText::Never, ConditionForm::Cast},
    {"double", "int", "theCnv.Double_To_Integer(", KeepText::Never, ConditionForm::Cast},
    {"double", "BOOL", "theCnv.Double_To_BOOL(", KeepText::Never, ConditionForm::Cast},
    {"double", "char", "theCnv.Double_To_Char(", KeepText::Never, ConditionForm::Cast},
    {"long", "CString", "theCnv.Long_To_String(", KeepText::Never, ConditionForm::Call},
    {"long", "double", "theCnv.Long_To_Double(", KeepText::NumberLiteral, ConditionForm::Call},
    {"long", "int", "theCnv.Long_To_Integer(", KeepText::NumberLiteral, ConditionForm::Cast},
    {"long", "BOOL", "theCnv.Long_To_BOOL(", KeepText::Never, ConditionForm::Cast},
    {"long", "char", "theCnv.Long_To_Char(", KeepText::Never, ConditionForm::Cast},
    {"int", "CString", "theCnv.Integer_To_String(", KeepText::Never, ConditionForm::Call},
    {"int", "double", "theCnv.Integer_To_Double(", KeepText::NumberLiteral, ConditionForm::Keep},
    {"int", "long", "theCnv.Integer_To_Long(", KeepText::NumberLiteral, ConditionForm::Keep},
    {"int", "BOOL", "theCnv.Integer_To_BOOL(", KeepText::Never, ConditionForm::Cast},
    {"int", "char", "theCnv.Integer_To_Char(", KeepText::Never, ConditionForm::Cast},
    {"char", "CString", "theCnv.Char_To_String(", KeepText::Never, ConditionForm::Call},
    {"char", "double", "theCnv.Char_To_Double(", KeepText::Never, ConditionForm::Call},
    {"char", "long", "theCnv.Char_To_Long(", KeepText::Never, ConditionForm::Call},
    {"char", "int", "theCnv.Char_To_Integer(", KeepText::Never, ConditionForm::Call},
    {"char", "BOOL", "theCnv.Char_To_BOOL(", KeepText::Never, ConditionForm::Cast},
    {"BOOL", "CString", "theCnv.BOOL_To_String(", KeepText::Never, ConditionForm::Call},
    {"BOOL", "double", "theCnv.BOOL_To_Double(", KeepText::Never, ConditionForm::Call},
    {"BOOL", "long", "theCnv.BOOL_To_Long(", KeepText::Never, ConditionForm::Call},
    {"BOOL", "int", "theCnv.BOOL_To_Integer(", KeepText::Never, ConditionForm::Call},
    {"BOOL", "char", "theCnv.BOOL_To_Char(", KeepText::Never, ConditionForm::Call},
    {"CString", "double", "theCnv.String_To_Double(", KeepText::Never, ConditionForm::Call},
    {"CString", "long", "theCnv.String_To_Long(", KeepText::Never, ConditionForm::Call},
    {"CString", "int", "theCnv.String_To_Integer(", KeepText::Never, ConditionForm::Call},
    {"CString", "char", "theCnv.String_To_Char(", KeepText::Never, ConditionForm::Call},
    {"CString", "BOOL", "theCnv.String_To_BOOL(", KeepText::Never, ConditionForm::Call},
    {"CString", "CTime", "theCnv.String_To_DateTime(", KeepText::WithoutDates, ConditionForm::Call},
    {"CTime", "CString", "theCnv.DateTime_To_String(", KeepText::WithoutDates, ConditionForm::Call},
};

const ConversionRow* FindConversion(const CString& from, const CString& to)
{
    for (const ConversionRow& row : kConversionRows)
        if (from == row.from && to == row.to)
            return &row;
    return nullptr;
}

CString ConvertedText(const ConversionRow& row, const CString& text, BOOL bNumberLiteral, BOOL bConvertDates,
                      bool bConditionForm)
{
    ConditionForm form = bConditionForm ? row.condition : ConditionForm::Call;
    if (form == ConditionForm::Cast)
        return "(" + CString(row.to) + ") " + text;
    // The condition checker notes no number literals: its conversions are written for them too.
    bool keep = row.keep == KeepText::WithoutDates ? !bConvertDates
                                                   : row.keep == KeepText::NumberLiteral && bNumberLiteral && !bConditionForm;
    if (form == ConditionForm::Keep || keep)
        return text;
    return row.prefix + text + ")";
}

// The stronger class wins: double, long, int, char, BOOL, then CString over a date.
const BalanceRule kBalanceRules[16] = {
    {"double", "CString"}, {"double", "long"}, {"double", "int"}, {"double", "BOOL"},
    {"double", "char"},    {"long", "int"},    {"long", "BOOL"},  {"long", "char"},
    {"long", "CString"},   {"int", "BOOL"},    {"int", "char"},   {"int", "CString"},
    {"char", "BOOL"},      {"char", "CString"}, {"BOOL", "CString"}, {"CString", "CTime"},
};

const ClassWord kResultClassesOfCalls[7] = {
    {"Double", "double"}, {"String", "CString"}, {"Integer", "long"}, {"BOOL", "bool"},
    {"Bool", "bool"},     {"Time", "CTime"},     {"Date", "CTime"},
};

const ClassWord kResultClassesOfMatches[6] = {
    {"String", "CString"}, {"Double", "double"}, {"Long", "long"},
    {"Integer", "long"},   {"Char", "char"},     {"BOOL", "BOOL"},
};

// Dates and times are the class CTime wherever the checker reads a model type; a parameter
// written "Time", "TIME" or "Date" counts as one.
const ClassWord kParameterClassPrefixes[9] = {
    {"String", "CString"}, {"Double", "double"}, {"Integer", "long"}, {"Long", "long"},
    {"Char", "char"},      {"BOOL", "BOOL"},     {"Time", "CTime"},   {"TIME", "CTime"},
    {"Date", "CTime"},
};

CString MapClassWord(const ClassWord* words, int count, const CString& word)
{
    for (int i = 0; i < count; ++i)
        if (word == words[i].word)
            return words[i].cls;
    return word;
}

CString ClassOfParameterItem(const CString& item)
{
    for (const ClassWord& prefix : kParameterClassPrefixes) {
        CString word(prefix.word);
        if (item.Left(word.GetLength()) == word)
            return prefix.cls;
    }
    return CString();
}

void NormalizeClassName(CString& cls)
{
    if (cls == "BOOL" || cls == "CString" || cls == "CTime")
        return;
    cls.MakeLower();
    if (cls == "string")
        cls = "CString";
    else if (cls == "integer")
        cls = "int";
    else if (cls == "boolean" || cls == "bool")
        cls = "BOOL";
}
