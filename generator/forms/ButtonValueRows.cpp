// The value transfers of a form's buttons: each pair of a return variable of the form and a value
// of the button becomes a row with the conversion that makes the value fit the variable.

#include "generator/CodeGenerator.h"

#include "common/ListText.h"
#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "generator/ObjectRecords.h"
#include "generator/GenerationReport.h"
#include "platform/ui/MessageBox.h"

#include <cstring>

// Form transfers: number 1 the form, text 1 the return variables. Form items: number 1 the form,
// 2 the item; text 1 the kind, 2 the value list of a saving button, 9 that of a final-time one.

namespace {

enum class ButtonValueRowsConversion
{
    Same,
    Named,
    Error,
    Fatal
};

// The conversion of a value of the source type into the target type. The time type takes only
// texts and times; every other mismatch is an error the user can mend.
ButtonValueRowsConversion ConversionOf(const CString& target, const CString& source, CString& name)
{
    static const char* const kTypes[] = {"CString", "double", "long", "int", "BOOL", "char"};
    static const char* const kWords[] = {"String", "Double", "Long", "Integer", "BOOL", "Char"};
    auto indexOf = [](const CString& type) {
        for (int i = 0; i < 6; ++i)
            if (type == kTypes[i])
                return i;
        return -1;
    };
    const int s = indexOf(source);
    if (target == "CTime")
        return source == "CString" || source == "CTime" ? ButtonValueRowsConversion::Same : ButtonValueRowsConversion::Fatal;
    const int t = indexOf(target);
    if (t < 0 || s < 0)
        return ButtonValueRowsConversion::Error;
    if (s == t)
        return ButtonValueRowsConversion::Same;
    name = CString("theCnv.") + kWords[s] + "_To_" + kWords[t];
    return ButtonValueRowsConversion::Named;
}

BOOL IsKindOf(const CString& kind, std::initializer_list<const char*> kinds)
{
    for (const char* one : kinds)
        if (kind == one)
            return TRUE;
    return FALSE;
}

} // namespace

long CCodeGenerator::BuildSavingTimeValueRows(long formId, CString* block)
{
    return BuildButtonValueRows(FALSE, formId, block);
}

long CCodeGenerator::BuildFinalTimeValueRows(long formId, CString* block)
{
    return BuildButtonValueRows(TRUE, formId, block);
}

long CCodeGenerator::BuildButtonValueRows(BOOL bFinalTime, long formId, CString* block)
{
    CString returnList;
    for (CGenMatterRecord* transfer : RecordsOf(m_pFormTransferList))
        if (FormTransferFormOf(*transfer) == formId) {
            returnList = FormTransferReturnListOf(*transfer);
            returnList.TrimRight();
            break;
        }
    for (CGenMatterRecord* button : RecordsOf(m_pFormItemList)) {
        if (FormItemFormOf(*button) != formId)
            continue;
        const CString& kind = FormItemKindOf(*button);
        CString values = bFinalTime ? FormItemSpecialOf(*button) : FormItemRuleOf(*button);
        if (values.IsEmpty())
            continue;
        BOOL saving = IsKindOf(kind, {"Button OK", "Button Create", "Button Save", "Button Save New",
                                      "Button Save Existed"});
        if (bFinalTime ? !(saving || IsKindOf(kind, {"Button Close", "Button Load", "Button Search", "Button Login",
                                                      "Button Select", "Button Select Deleting",
                                                      "Button Select Changing", "Button Delete Record",
                                                      "Button Clean Database", "Button Delete", "Button Delete Line",
                                                      "Button Open Message", "Button Submit", "Button Send Mail",
                                                      "Button Display All"}))
                       : !saving)
            continue;
        values.TrimRight();
        if (returnList.IsEmpty() || values.IsEmpty())
            continue;
        std::vector<CString> receivers, sources;
        SplitParallelLists(returnList, values, receivers, sources);
        for (size_t i = 0; i < receivers.size(); ++i) {
            const CString& entry = receivers[i];
            CString idText = entry.Mid(entry.ReverseFind(':') + 1);
            idText.Trim();
            const long id = TextToLong(idText);
            CString targetType, receiverName;
            if (CGenMatterRecord* receiver = FindObjectRecord(id)) {
                targetType = ObjectClassNameOf(*receiver);
                receiverName = ObjectNameOf(*receiver);
            }
            CString value, sourceType;
            ResolveItemReferenceList(sources[i], &value, &sourceType, m_pObjectList);
            CString conversion;
            ButtonValueRowsConversion found = ConversionOf(targetType, sourceType, conversion);
            if (found == ButtonValueRowsConversion::Error || found == ButtonValueRowsConversion::Fatal) {
                TellUser("Error ! the data type '" + targetType + "' of " + receiverName + " ( id = " + idText +
                                  " )\n" + "can not match the data type '" + sourceType + "' of " + value + "." +
                                  "Please fix their data type to be matched, then make compile again.",
                              MB_OK);
                if (found == ButtonValueRowsConversion::Fatal) {
                    SetError(1);
                    return 1;
                }
            }
            CString tableId, tableSet;
            for (CGenMatterRecord* link : RecordsOf(m_pMemberList))
                if (MemberLinkMemberIdOf(*link) == id && MemberLinkContainerIsTable(*link) == 1) {
                    tableId = IntToText((int)MemberLinkContainerIdOf(*link));
                    tableSet = "C" + MemberLinkContainerNameOf(*link) + "Set";
                    break;
                }
            *block += tableId + "; " + tableSet + "; " + kind + "; " + IntToText((int)FormItemIdOf(*button)) + "; " +
                      receiverName + ";" + idText + ";" + ";;;" + value + ";" + conversion + ";\r\n";
        }
    }
    return 1;
}
