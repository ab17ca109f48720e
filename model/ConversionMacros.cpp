#include "model/ModelService.h"

#include "common/DataTypeClass.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"

#include <algorithm>
#include <vector>

namespace {

// The word of a class inside the generated program's conversion macros (_LONG_TO_DOUBLE);
// NULL for a class without macros.
const char* MacroWord(const CString& className)
{
    struct Mapping { const char* className; const char* word; };
    static const Mapping kWords[] = {{"double", "DOUBLE"}, {"long", "LONG"}, {"int", "INTEGER"}, {"char", "CHAR"},
                                     {"BOOL", "BOOL"},     {"CString", "STRING"}, {"CTime", "STRING"}};
    for (const Mapping& m : kWords) {
        if (className == m.className)
            return m.word;
    }
    return nullptr;
}

} // namespace

CString CModelService::GetConversionMacro(CString switchText, CString& targetClass, CString& expression,
                                          CString& sourceClass, int /*unused*/)
{
    if (switchText.IsEmpty() || expression.IsEmpty())
        return CString();
    const BOOL textTarget = targetClass == "CString" || targetClass == "CTime";
    if (!textTarget && !IsValueClass(targetClass))
        return targetClass;
    // Texts and times are both strings to the macros: between them nothing is converted.
    const char* sourceWord = MacroWord(sourceClass);
    BOOL wrap = textTarget ? IsValueClass(sourceClass) : sourceWord && sourceClass != targetClass;
    if (wrap)
        expression = CString("_") + sourceWord + "_TO_" + MacroWord(targetClass) + "(" + expression + ")";
    sourceClass = targetClass;
    return targetClass;
}

void CModelService::UpdateItemFilterCode(long nObjectId, long nFormId)
{
    if (nObjectId < 0)
        return;
    const CString id = IntToText((int)nObjectId);

    std::vector<long> forms;
    if (nFormId > 0) {
        forms.push_back(nFormId);
    } else {
        CFormSubMatterSet items(theModelDatabase.m_pDatabase);
        items.m_strFilter = "SubMatter_ID = " + id;
        items.Open();
        for (; !items.IsEOF(); items.MoveNext())
            forms.push_back(items.m_FormingMatter_ID);
        items.Close();
    }

    CString name, dataType;
    CMatterSet object(theModelDatabase.m_pDatabase);
    object.m_strFilter = "Matter_ID = " + id;
    object.Open();
    if (!object.IsEOF()) {
        name = object.m_Name;
        dataType = object.m_Data_Type;
    }
    object.Close();
    const CString label = name + ":" + id;
    const CString className = GetDataTypeClass(dataType);

    // The generated program compares the item's field with the value its user typed.
    CString code = MakeFieldFilterCode(className, label, label);
    if (!code.IsEmpty())
        code += "\r\n\t\t";

    CFormSubMatterSet items(theModelDatabase.m_pDatabase);
    items.m_strFilter = "SubMatter_ID = " + id;
    items.Open();
    for (; !items.IsEOF(); items.MoveNext()) {
        if (std::find(forms.begin(), forms.end(), items.m_FormingMatter_ID) == forms.end())
            continue;
        items.Edit();
        items.m_Equal_To_Data = nObjectId;
        items.m_Filter_Rule = code;
        items.Update();
    }
    items.Close();
}
