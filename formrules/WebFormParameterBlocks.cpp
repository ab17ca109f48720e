// Parts of the parameter text from which the web-form generator writes the code of a button: the
// fields of a table with their classes, the fields a submit target receives with the values sent
// to them, the same-data pairs of an item, and the items of a message button by their roles.
// The headers, separators and line ends are the format the code patterns read.

#include "model/ModelService.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/TextConversions.h"
#include "common/UserReport.h"
#include "model/GenMatterRecord.h"
#include "platform/core/ObList.h"
#include "platform/ui/MessageBox.h"

namespace {

// The generator's records: number 1 is the element's id. Object records keep the class name in
// text 4 and the data type in text 7; member records the holder in number 1, the member in number
// 2, its programming name in text 2 and its typing name in text 9; data type records the type in
// text 1, its class in text 2 and its initial value in text 3.
CGenMatterRecord* FindObjectRecord(CObList* objects, long id)
{
    if (objects == nullptr)
        return nullptr;
    for (POSITION pos = objects->GetHeadPosition(); pos != nullptr;) {
        CGenMatterRecord* record = static_cast<CGenMatterRecord*>(objects->GetNext(pos));
        if (record->m_nNumber1 == id)
            return record;
    }
    return nullptr;
}

// Takes the next entry of a ";" list (up to ";" or the rest) and trims the rest on the left.
CString WebFormParameterBlocksTakeEntry(CString& list)
{
    const int end = list.Find(';');
    CString entry = end < 0 ? list : list.Left(end);
    list = end < 0 ? CString() : list.Mid(end + 1);
    list.TrimLeft();
    return entry;
}

BOOL IsMemoType(const CString& dataType)
{
    static const char* const memoTypes[] = {"Memo",          "Password",          "Database Text",
                                            "Database Key Text", "Database Memo", "Database TextMemo",
                                            "Database Key Memo", "Database Key TextMemo"};
    for (const char* type : memoTypes)
        if (dataType == type)
            return TRUE;
    return FALSE;
}

CString ProgrammingName(const CString& name)
{
    CString out;
    MakeProgrammingName(name, out);
    return out;
}

} // namespace

int CModelService::BuildUserDataFieldList(long nTableId, CString* paramText, CObList* objects, CObList* members,
                                          CObList* dataTypes)
{
    *paramText += "\r\n";
    *paramText += "Field(Name,TypingName,AcceptItemClass,C++_Type,Initial)\r\n";
    if (nTableId < 0 || members == nullptr || members->IsEmpty()) {
        *paramText += "\r\n";
        return 1;
    }
    for (POSITION pos = members->GetHeadPosition(); pos != nullptr;) {
        const CGenMatterRecord* member = static_cast<const CGenMatterRecord*>(members->GetNext(pos));
        if (member->m_nNumber1 != nTableId)
            continue;
        *paramText += member->m_strText2 + ";  " + member->m_strText9 + ";  ";
        CString itemClass, codeType, initialValue;
        CGenMatterRecord* object = FindObjectRecord(objects, member->m_nNumber2);
        if (object != nullptr && dataTypes != nullptr && !dataTypes->IsEmpty()) {
            itemClass = object->m_strText4;
            for (POSITION typePos = dataTypes->GetHeadPosition(); typePos != nullptr;) {
                const CGenMatterRecord* type = static_cast<const CGenMatterRecord*>(dataTypes->GetNext(typePos));
                if (type->m_strText1.CompareNoCase(object->m_strText7) != 0)
                    continue;
                // The generator goes on with the type's name as the model defines it.
                object->m_strText7 = type->m_strText1;
                codeType = IsMemoType(object->m_strText7) ? CString("Memo") : type->m_strText2;
                initialValue = type->m_strText3;
                break;
            }
        }
        if (codeType.IsEmpty())
            TellUser("Error !. Please check you user data (id=" + IntToText((int)member->m_nNumber2) + ").\n" +
                              "It is a wrong user data name that will cause some error later.",
                          MB_OK);
        *paramText += itemClass + ";  " + codeType + ";  " + initialValue + ";\r\n";
    }
    *paramText += "\r\n";
    return 1;
}

long CModelService::BuildFieldNameValueList(long nItemId, CString* paramText, CObList* objects, CObList* members,
                                            CObList* dataTypes)
{
    (void)members;
    (void)dataTypes;
    *paramText += "\r\n";
    *paramText += "Field_Name_Value(Field_Name,Value_NameID,ReturnValueItemClass)\r\n";

    CString address, sentList, targetList;
    {
        CSubmitTargetsSet target(theModelDatabase.m_pDatabase);
        target.m_strFilter = "SubMatterID =  " + IntToText((int)nItemId);
        target.Open();
        if (!target.IsEOF()) {
            address = target.m_Target_Address;
            sentList = target.m_Send_Same_Data_List;
            targetList = target.m_Target_Data_List;
        }
        target.Close();
    }
    const int colon = address.Find(':');
    if (colon < 0) {
        *paramText += "\r\n";
        return -1;
    }
    CString targetIdText = address.Mid(colon + 1);
    targetIdText.Trim();
    if (!IsIdText(targetIdText)) {
        TellUser("Error of a set id.", MB_OK);
        *paramText += "\r\n";
        return -1;
    }
    const long targetId = TextToLong(targetIdText);

    ConvertIdsToNames(targetList, 0);
    sentList.TrimLeft();
    targetList.TrimLeft();
    while (!sentList.IsEmpty() || !targetList.IsEmpty()) {
        CString sent = WebFormParameterBlocksTakeEntry(sentList);
        CString field = WebFormParameterBlocksTakeEntry(targetList);
        sent.TrimRight();
        const int sentColon = sent.Find(':');
        CString idText = sentColon < 0 ? CString() : sent.Mid(sentColon + 1);
        idText.TrimRight();
        field.TrimRight();
        const int fieldColon = field.Find(':');
        if (fieldColon >= 0)
            field = field.Left(fieldColon);
        field.TrimRight();
        if (sent.IsEmpty() || field.IsEmpty() || !IsIdText(idText))
            continue;
        const long id = TextToLong(idText);
        if (id < 0)
            continue;
        const CString valueName = ProgrammingName(GetTextWithProgrammingNames(sent, 0));
        const CGenMatterRecord* object = FindObjectRecord(objects, id);
        const CString valueClass = object == nullptr ? CString() : object->m_strText4;
        *paramText += field + "; " + valueName + "; " + valueClass + ";\r\n";
    }
    *paramText += "\r\n";
    return targetId;
}

void CModelService::BuildSameDatabaseDataList(CString* paramText, long nFormId, long nItemId)
{
    *paramText += "SameDatabaseData_And_FormSpecial(sID, sName,sNameID,sDataType,fID, fName,fNameID,fDataType)\r\n";
    CString sameData, formSpecial;
    BOOL found = FALSE;
    {
        CFormSubMatterSet row(theModelDatabase.m_pDatabase);
        row.m_strFilter = "FormingMatter_ID = " + IntToText((int)nFormId) + " AND SubMatter_ID = " +
                          IntToText((int)nItemId);
        row.Open();
        if (!row.IsEOF()) {
            found = TRUE;
            sameData = row.m_Same_Database_Data;
            formSpecial = row.m_Form_Special;
        }
        row.Close();
    }
    if (found) {
        CString sList = GetTextWithNames(sameData, 0);
        CString fList = formSpecial;
        fList.TrimLeft();
        while (!fList.IsEmpty() && !sList.IsEmpty()) {
            const CString s = WebFormParameterBlocksTakeEntry(sList);
            const CString sNameID = ProgrammingName(s);
            const int colon = s.Find(':');
            const CString sID = colon < 0 ? CString("-1") : s.Mid(colon + 1);
            const CString sName = ProgrammingName(colon < 0 ? s : s.Left(colon));
            const CString f = WebFormParameterBlocksTakeEntry(fList);
            *paramText += sID + ";" + sName + ";" + sNameID + ";" + ";" + "-1" + ";" + f + ";" + f + ";" + ";\r\n";
        }
    }
    *paramText += "\r\n";
}

BOOL CModelService::GetMessageFieldNames(long nItemId, CString* formName, CString* formIdText, CString* fileNameItem,
                                         CString* dataItem, CString* creatorItem, CString* receiverItem)
{
    CString* outputs[] = {formName, formIdText, fileNameItem, dataItem, creatorItem, receiverItem};
    for (CString* output : outputs)
        output->Empty();

    CFormSubMatterSet row(theModelDatabase.m_pDatabase);
    row.m_strFilter = "SubMatter_ID = " + IntToText((int)nItemId);
    row.Open();
    const BOOL found = !row.IsEOF();
    const long formId = found ? row.m_Run_A_Dialog_Form : -1;
    CString formSpecial = found ? row.m_Form_Special : CString();
    CString sameData = found ? row.m_Same_Database_Data : CString();
    row.Close();

    if (found) {
        if (formId < 0)
            return FALSE;
        *formIdText = IntToText((int)formId);
        *formName = GetTextWithNames(":" + *formIdText, 0);
        const int colon = formName->Find(':');
        if (colon >= 0)
            *formName = formName->Left(colon);

        formSpecial.TrimLeft();
        while (!formSpecial.IsEmpty()) {
            CString role = WebFormParameterBlocksTakeEntry(formSpecial);
            role.Trim();
            CString reference = sameData.IsEmpty() ? CString() : WebFormParameterBlocksTakeEntry(sameData);
            if (!reference.IsEmpty()) {
                reference = GetTextWithNames(reference, 0);
                const int last = reference.ReverseFind(':');
                if (last >= 0)
                    reference = reference.Left(last);
            }
            if (role == "_Message_Creator")
                *creatorItem = reference;
            else if (role == "_Message_Receiver")
                *receiverItem = reference;
            else if (role == "_Message_File_Name")
                *fileNameItem = reference;
            else if (role == "_Message_Data")
                *dataItem = reference;
        }
    }
    for (CString* output : {formName, fileNameItem, dataItem, creatorItem, receiverItem})
        *output = ProgrammingName(*output);
    return TRUE;
}
