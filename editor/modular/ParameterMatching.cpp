// How a chosen object or chooser entry becomes the datum of a parameter of the modular function:
// the object rule, the entry rule with its conversion calls between basic types, and the class
// matching of pointer and reference parameters by the model's type match rules. Nothing here
// writes to the model.
#include "editor/modular/ProcessModularCodesDlg.h"

#include "common/Globals.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "editor/modular/ModularRows.h"
#include "model/ModelRows.h"
#include "model/ModelService.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

namespace {

// A conversion call of the generated application's converter theCnv: the datum becomes the
// call's text, the whole chosen entry and ")".
struct ParameterConversion
{
    const char* parameterType;
    const char* dataType;
    const char* call;
};

// The types are compared as exact texts. The "double" and "BOOL" rows take "Integer", not "int",
// and "long" from "int" calls Integer_To_Integer: these are the names theCnv defines.
const ParameterConversion ParameterConversionTable[] = {
    {"CString", "int", "(CString) theCnv.Integer_To_String("},
    {"CString", "long", "(CString) theCnv.Long_To_String("},
    {"CString", "double", "(CString) theCnv.Double_To_String("},
    {"CString", "BOOL", "(CString) theCnv.BOOL_To_String("},
    {"CString", "char", "(CString) theCnv.Chars_To_String("},
    {"int", "CString", "(int) theCnv.String_To_Integer("},
    {"int", "long", "(int) theCnv.Long_To_Integer("},
    {"int", "BOOL", "(int) theCnv.BOOL_To_Integer("},
    {"int", "char", "(int) theCnv.Char_To_Integer("},
    {"long", "int", "(long) theCnv.Integer_To_Integer("},
    {"long", "CString", "(long) theCnv.String_To_Long("},
    {"long", "BOOL", "(long) theCnv.BOOL_To_Long("},
    {"long", "char", "(long) theCnv.Char_To_Long("},
    {"double", "Integer", "(double) theCnv.Integer_To_Double("},
    {"double", "CString", "(double) theCnv.String_To_Double("},
    {"double", "BOOL", "(double) theCnv.BOOL_To_Double("},
    {"double", "char", "(double) theCnv.Char_To_Double("},
    {"BOOL", "Integer", "(BOOL) theCnv.Integer_To_BOOL("},
    {"BOOL", "long", "(BOOL) theCnv.Long_To_BOOL("},
    {"BOOL", "CString", "(BOOL) theCnv.String_To_BOOL("},
    {"BOOL", "char", "(BOOL) theCnv.Char_To_BOOL("},
};

// The name of a message variable: a string of the string table, shown as it is.
const char kMessageVariablePrefix[] = "_msg_varIDS_MSG";

BOOL IsPointerOrReference(const CString& type)
{
    return !type.IsEmpty() && (type.Right(1) == "*" || type.Right(1) == "&");
}

// The conversion of an entry of type dataType for the parameter type; FALSE when there is none.
BOOL ConvertEntry(const CString& parameterType, const CString& dataType, const CString& entry, BOOL bMessageVariable,
                  CString& converted)
{
    if (parameterType == "CString" && dataType == "CTime") {
        if (bMessageVariable)
            return FALSE;
        converted = "(CString) (" + entry + ").Format( \"%A, %B %d, %Y, %I:%M:%S %p\" )";
        return TRUE;
    }
    for (const ParameterConversion& row : ParameterConversionTable) {
        if (parameterType == row.parameterType && dataType == row.dataType) {
            converted = CString(row.call) + entry + ")";
            return TRUE;
        }
    }
    return FALSE;
}

// A pointer or reference parameter takes its datum only through a type match rule; without one
// the datum is empty and the designer is told (also in the log).
CString MatchPointerDatum(CProcessModularCodesDlg& dlg, const CString& P, const CString& datum)
{
    CString matched;
    if (dlg.MatchDataToParameterType(P, ">", datum, matched))
        return matched;
    CString message;
    AfxFormatString2(message, IDS_PARAMETER_TYPE_NOT_MATCHED, datum, P);
    AfxMessageBox(message, MB_OK);
    theApp.WriteLog(message);
    return CString();
}

} // namespace

BOOL CProcessModularCodesDlg::MatchDataToParameterType(CString P, CString relation, CString datum, CString& result)
{
    // The model service matches a "(class) name" text to a class by the same rules.
    CString matched;
    if (!theModelService.MatchParameterClasses(P, relation, datum, matched))
        return FALSE;
    result = matched;
    return TRUE;
}

BOOL CProcessModularCodesDlg::MakeObjectDatum(const CString& P, long nMatterId, const CString& name,
                                              const CString& prefixSymbol, CString& datum, CString& privateType,
                                              CString& storage)
{
    CString idText;
    idText.Format("%ld", nMatterId);
    CString type, objectDatum;
    BOOL bFound = FALSE;
    CString dataType;
    ForEachModelRow<CMatterSet>("Matter_ID = " + idText, [&](CMatterSet& set) {
        dataType = set.m_Data_Type;
        privateType = set.m_Private_Type;
        storage = set.m_Object_Storage;
        bFound = TRUE;
        return false;
    });
    if (bFound) {
        const CString className = ClassOfDataType(dataType);
        type = (className.IsEmpty() ? name + ":" + idText : className) + prefixSymbol;
        objectDatum = name + ":" + idText;
    }

    // The pointer mark of the object's type: its last character when that is "*" or "&".
    CString bare = type;
    CString mark;
    if (type.GetLength() > 1 && IsPointerOrReference(type)) {
        mark = type.Right(1);
        bare = type.Left(type.GetLength() - 1);
        bare.TrimRight();
    }
    if (P != type && P != bare) {
        AfxMessageBox(NativeLanguageMode == 1 ? "警告!这两种数据类型不是直接地匹配,请选择其它的值."
                                              : "Warning! two data types are not directly matched. Please select others.",
                      MB_OK);
        return FALSE;
    }
    if (P == bare && bare != type) {
        type = bare;
        objectDatum = mark + objectDatum;
        datum = "(" + bare + ")" + objectDatum;
    } else {
        datum = objectDatum;
    }

    if (IsPointerOrReference(P)) {
        theModelService.ApplyReturningValueRule(type);
        datum = MatchPointerDatum(*this, P, "(" + type + ")" + objectDatum);
    }
    return TRUE;
}

BOOL CProcessModularCodesDlg::MakeEntryDatum(const CString& P, const CString& entry, CString& datum)
{
    CString typePart, rest = entry;
    const int close = entry.Find(')');
    if (close >= 0) {
        typePart = entry.Left(close);
        rest = entry.Mid(close + 1);
    }
    rest.TrimLeft();
    const BOOL bMessageVariable = rest.Left((int)sizeof(kMessageVariablePrefix) - 1) == kMessageVariablePrefix;
    const int open = typePart.Find('(');
    CString dataType = open >= 0 ? typePart.Mid(open + 1) : typePart;
    dataType.Trim();

    CString converted;
    const BOOL bConverted = ConvertEntry(P, dataType, entry, bMessageVariable, converted);
    CString matched = entry;
    if (!bConverted && P != dataType) {
        matched.Empty();
        CString result;
        if (theModelService.MatchParameterClasses(P, ">", entry, result))
            matched = result;
        if (matched.IsEmpty()) {
            AfxMessageBox(NativeLanguageMode == 1 ? "警告!这两种数据类型不匹配,请选择其它的值."
                                                  : "Warning! two data types are not matched. Please select others.",
                          MB_OK);
            return FALSE;
        }
    }

    if (IsPointerOrReference(P)) {
        theModelService.ApplyReturningValueRule(dataType);
        datum = MatchPointerDatum(*this, P, bConverted ? converted : "(" + dataType + ")" + rest);
    } else {
        datum = bConverted ? converted : matched;
    }
    return TRUE;
}
