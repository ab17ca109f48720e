#include "app/ComponentFile.h"

#include "common/Globals.h"
#include "common/LabelText.h"
#include "common/NameTidy.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "model/ModelService.h"

#include <cstring>

namespace {

CString TrimmedEnd(CString text)
{
    text.TrimRight(" \t\r\n");
    return text;
}

CString Plain(const CString& value)
{
    return value + ";";
}

CString ComponentFileNumber(long value)
{
    CString text;
    text.Format("%ld;", value);
    return text;
}

CString Flag(BOOL value)
{
    return value ? "1;" : "0;";
}

CString Braced(CString value)
{
    value.Replace("}", "\\}");
    return "{" + value + "};";
}

// The Matter row of the id as the component keeps it; FALSE (and nothing set) without a row.
BOOL ReadElementRow(long id, CComponentElement& element)
{
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = " + IntToText((int)id);
    set.Open();
    const BOOL found = !set.IsEOF();
    if (found) {
        element.m_strName = set.m_Name;
        element.m_strProgrammingName = set.m_Programming_Object_Name;
        element.m_strShowName = set.m_FormShow_Name;
        element.m_strDataType = set.m_Data_Type;
        element.m_strDescription = set.m_Description;
        element.m_strPrivateType = set.m_Private_Type;
        element.m_strObjectStorage = set.m_Object_Storage;
        if (set.m_Data_Type != "Label") {
            if (element.m_strPrivateType.IsEmpty())
                element.m_strPrivateType = "public";
            if (element.m_strObjectStorage.IsEmpty())
                element.m_strObjectStorage = "automatic";
        }
        element.m_strAttribute = set.m_Attribute;
        element.m_strX.Format("%ld", set.m_X);
        element.m_strY.Format("%ld", set.m_Y);
        element.m_strSpecialInitialValue = set.m_Special_Initial_Value;
        element.m_strNodeOpened = set.m_NodeOpened ? "1" : "0";
    }
    set.Close();
    return found;
}

CString ElementLine(const CComponentElement& e)
{
    return Plain(e.m_strIdText) + Plain(e.m_strName) + Plain(e.m_strProgrammingName) + Plain(e.m_strShowName) +
           Plain(e.m_strDataType) + Braced(TrimmedEnd(e.m_strDescription)) + Plain(e.m_strPrivateType) +
           Plain(e.m_strObjectStorage) + Plain(e.m_strAttribute) + Plain(e.m_strX) + Plain(e.m_strY) +
           Plain(e.m_strSpecialInitialValue) + Plain(e.m_strNodeOpened) + kLineEnd;
}

// An actor list with display names, or empty when it names an actor that may not travel.
CString ActorList(const CString& stored, const CString& allowedActors)
{
    const CString converted = theModelService.ExpandActorIds(2, stored);
    CString missing;
    return CheckLabelNamesInList(converted, allowedActors, missing) ? converted : CString();
}

// The run list without its "::" pieces, one kept piece and ";" per line.
CString RunList(CString text)
{
    text = TrimmedEnd(text);
    std::vector<CString> pieces;
    for (int cut = text.Find(';'); cut >= 0; cut = text.Find(';')) {
        pieces.push_back(text.Left(cut));
        text = text.Mid(cut + 1);
        text.TrimLeft(" \t\r\n");
    }
    if (!text.IsEmpty())
        pieces.push_back(text);
    CString result;
    BOOL first = TRUE;
    for (const CString& piece : pieces) {
        if (piece.Find("::") >= 0)
            continue;
        if (!first)
            result += kLineEnd;
        result += piece + ";";
        first = FALSE;
    }
    return result;
}

CString FormSection(BOOL numbered, long formId, const CString& idText, const CString& allowedActors)
{
    CString section = "[[CFormAndTransferSet & CFormSubMatterSet]]";
    section += kLineEnd;
    if (!numbered)
        return section + kLineEnd;
    const CString filter = "FormingMatter_ID = " + IntToText((int)formId);
    {
        CFormAndTransferSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = filter;
        set.Open();
        if (!set.IsEOF())
            section += Plain(idText) + Braced(theModelService.RefreshIdListNames(set.m_Dialog_Return_Variables)) +
                       Braced(set.m_Reset_Program) + Braced(set.m_Condition_Of_Unable) +
                       Braced(ActorList(set.m_Used_By, allowedActors)) + Braced(set.m_Discription) +
                       ComponentFileNumber(set.m_Form_Use_Database) + ComponentFileNumber(set.m_RowCharNo) + ComponentFileNumber(set.m_Line_Number);
        set.Close();
    }
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = filter;
    set.Open();
    for (; !set.IsEOF(); set.MoveNext()) {
        section += ComponentFileNumber(set.m_SubMatter_ID) + ComponentFileNumber(set.m_Web_SubMatter_ID) + Plain(set.m_Item_Type) +
                   ComponentFileNumber(set.m_RowCharNo) + ComponentFileNumber(set.m_Line_Number) + ComponentFileNumber(set.m_Align_Text) +
                   Flag(set.m_Manually_Set_Filter) + Braced(set.m_Condition_Of_Hiding) +
                   Braced(set.m_Condition_Of_Unable) + ComponentFileNumber(set.m_Equal_To_Data) + Braced(set.m_ResetData) +
                   Braced(set.m_Filter_Rule) + Braced(set.m_Styles) + Braced(set.m_Same_Database_Data) +
                   Flag(set.m_Allow_Change_Value) + Flag(set.m_Allow_Empty_Value) + Braced(set.m_Button_Attribute) +
                   Braced(ActorList(set.m_Button_Used_By, allowedActors)) +
                   Braced(RunList(set.m_Run_Process_Form_Dialog)) + ComponentFileNumber(set.m_Run_A_Dialog_Form) +
                   Braced(set.m_Form_Special) + ComponentFileNumber(set.m_X1) + ComponentFileNumber(set.m_X2) + ComponentFileNumber(set.m_Y1) +
                   ComponentFileNumber(set.m_Y2) + Plain(set.m_Form_Color) + Plain(set.m_Form_Picture) + ComponentFileNumber(set.m_Form_PageNo) +
                   Plain(set.m_Item_Function) + Plain(set.m_Form_Font) + kLineEnd;
        section += ComponentFileNumber(set.m_Database_TableID) + ComponentFileNumber(set.m_Wide_No) + ComponentFileNumber(set.m_High_No) +
                   ComponentFileNumber(set.m_Para_Var) + Braced(set.m_Button_Attribute1) + Braced(set.m_Button_Attribute2) +
                   Braced(set.m_Group_ID);
    }
    set.Close();
    return section + kLineEnd;
}

} // namespace

BOOL IsComponentFormType(const CString& dataType)
{
    return dataType.Left(4) == "Form" || dataType.Left(6) == "Dialog" || dataType.Left(8) == "Web Form";
}

BOOL IsComponentTableType(const CString& dataType)
{
    return dataType.Left(14) == "Database Table";
}

CComponentElement ReadComponentElement(const CString& idText)
{
    CComponentElement element;
    element.m_strIdText = idText;
    long id = 0;
    if (TryTextToLong(idText, id))
        ReadElementRow(id, element);
    return element;
}

CString BuildComponentText(const std::vector<CComponentElement>& elements, const CString& allowedActors)
{
    CString text = "[[Description]]";
    text += kLineEnd;
    text += "Build up a comnponent by the following tables and forms:";
    text += kLineEnd;
    for (const CComponentElement& element : elements)
        text += element.m_strProgrammingName + kLineEnd;
    text += kLineEnd;

    for (const CComponentElement& element : elements) {
        text += "[[" + element.m_strDataType + "]]" + kLineEnd;
        text += ElementLine(element);
        long id = 0;
        const BOOL numbered = TryTextToLong(element.m_strIdText, id);
        std::vector<long> parts;
        if (numbered) {
            CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "Matter_ID = " + IntToText((int)id);
            set.Open();
            for (; !set.IsEOF(); set.MoveNext())
                parts.push_back(set.m_SubMatter_ID);
            set.Close();
        }
        for (long part : parts) {
            CComponentElement row;
            row.m_strIdText.Format("%ld", part);
            if (ReadElementRow(part, row))
                text += ElementLine(row);
        }
        text += kLineEnd;
        if (IsComponentFormType(element.m_strDataType))
            text += FormSection(numbered, id, element.m_strIdText, allowedActors);
    }
    return text;
}

CString ComponentFileName(CString name)
{
    name.TrimRight(" ");
    const int dot = FindOutsideQuotes(name, ".");
    if (dot >= 0)
        name = name.Left(dot);
    if (name.IsEmpty())
        return CString();
    // The name stays a name inside the components folder: no folder separators, no characters
    // the file systems of other installations refuse.
    CString safe;
    for (int i = 0; i < name.GetLength(); ++i) {
        const unsigned char ch = (unsigned char)name[i];
        safe += (ch < 32 || ch == 127 || std::strchr("/\\:*?\"<>|", ch) != nullptr) ? '_' : (char)ch;
    }
    return safe + ".comp";
}

CString ComponentFolder()
{
    return ProgramDirectory + "\\Designing Components";
}
