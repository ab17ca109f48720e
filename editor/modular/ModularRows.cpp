#include "editor/modular/ModularRows.h"

#include "common/ListText.h"
#include "common/ModelTables.h"
#include "model/ModelItem.h"
#include "model/ModelRows.h"
#include "platform/core/AsciiChars.h"
#include "platform/db/SqlQuote.h"

CString StepVariableFilter(long nWorkflowProcessId, BOOL bWithLocals)
{
    CString filter = "Is_Local_Variable = 0 AND Is_Defined_Constant = 0";
    if (bWithLocals) {
        CString locals;
        locals.Format(" OR Is_Local_Variable = 1 AND Is_Defined_Constant = 0 AND Process_ID = %ld", nWorkflowProcessId);
        filter += locals;
    }
    return filter;
}

CString ClassOfDataType(const CString& dataType)
{
    CString className;
    ReadFirstModelValue("Data_Type = '" + SqlQuote(dataType) + "' AND Class_Name <> ''",
                        &CUserDataTypeDefinitionSet::m_Class_Name, className);
    return className;
}

CString StepVariableType(const CString& className, long nClassObjectId, BOOL bIdWhenObjectGone)
{
    if (nClassObjectId <= 0)
        return className;
    CString idText;
    idText.Format("%ld", nClassObjectId);
    CString dataType;
    if (!ReadFirstModelValue("Matter_ID = " + idText, &CMatterSet::m_Data_Type, dataType))
        return bIdWhenObjectGone ? className + ":" + idText : className;
    const CString objectClass = ClassOfDataType(dataType);
    return objectClass.IsEmpty() ? className + ":" + idText : objectClass;
}

CModelTypeClasses::CModelTypeClasses(BOOL bObjects)
{
    // The first row with a class name answers for its type, as the filtered read does.
    ForEachModelRow<CUserDataTypeDefinitionSet>("", [&](CUserDataTypeDefinitionSet& set) {
        if (!set.m_Class_Name.IsEmpty())
            m_classOfType.emplace(AsciiLowerText(set.m_Data_Type.Str()), set.m_Class_Name);
        return true;
    });
    if (bObjects)
        ForEachModelRow<CMatterSet>("", [&](CMatterSet& set) {
            m_typeOfObject.emplace(set.m_Matter_ID, set.m_Data_Type);
            return true;
        });
}

CString CModelTypeClasses::ClassOfDataType(const CString& dataType) const
{
    const auto found = m_classOfType.find(AsciiLowerText(dataType.Str()));
    return found == m_classOfType.end() ? CString() : found->second;
}

CString CModelTypeClasses::StepVariableType(const CString& className, long nClassObjectId,
                                            BOOL bIdWhenObjectGone) const
{
    if (nClassObjectId <= 0)
        return className;
    CString idText;
    idText.Format("%ld", nClassObjectId);
    const auto object = m_typeOfObject.find(nClassObjectId);
    if (object == m_typeOfObject.end())
        return bIdWhenObjectGone ? className + ":" + idText : className;
    const CString objectClass = ClassOfDataType(object->second);
    return objectClass.IsEmpty() ? className + ":" + idText : objectClass;
}

CString ObjectPrefixSymbol()
{
    CString symbol;
    ReadFirstModelValue("List_Name = 'Object Defined In Class Needs Prefix Symbol'", &CSystemDefinedNameSet::m_Item_Name,
                        symbol);
    return symbol;
}

CString ParameterNameStem()
{
    CString stem = "_Var";
    ReadFirstModelValue("List_Name = 'Process Parameter Name'", &CSystemDefinedNameSet::m_Item_Name, stem);
    return stem;
}

void FillObjectClassLabels(CObList* pLabels, const CString& prefixSymbol)
{
    DeleteAllObjects(pLabels);
    std::vector<std::pair<long, CString>> objects;
    ForEachModelRow<CMatterSet>("", [&](CMatterSet& set) {
        objects.emplace_back(set.m_Matter_ID, set.m_Data_Type);
        return true;
    });
    const CModelTypeClasses types(FALSE);
    for (const auto& [id, dataType] : objects) {
        const CString className = types.ClassOfDataType(dataType);
        if (className.IsEmpty())
            continue;
        CModelItem* pLabel = new CModelItem;
        pLabel->m_nID = id;
        pLabel->m_strName = "  <<" + className + prefixSymbol + ">>";
        pLabel->m_strSecondText = pLabel->m_strName;
        pLabels->AddTail(pLabel);
    }
}

int ReplaceUnlessDigitFollows(CString& text, const CString& what, const CString& by)
{
    if (what.IsEmpty())
        return 0;
    CString result;
    int replaced = 0;
    int start = 0;
    for (int found = text.Find(what); found >= 0; found = text.Find(what, start)) {
        const int end = found + what.GetLength();
        result += text.Mid(start, found - start);
        if (end < text.GetLength() && text[end] >= '0' && text[end] <= '9') {
            result += what;
        } else {
            result += by;
            ++replaced;
        }
        start = end;
    }
    result += text.Mid(start);
    text = result;
    return replaced;
}
