// The data type proposed for a new data item from its name, and the defaults of a new object of
// the object directory.

#include "common/OrvoApp.h"

#include "common/DataTypeClass.h"
#include "common/ModelDatabase.h"
#include "common/ModelReadScope.h"
#include "common/ModelTables.h"
#include "common/OneOf.h"
#include "common/TextConversions.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/VirtualKeys.h"

#include <cstring>
#include <initializer_list>

namespace {

void TrimBlanksRight(CString& text)
{
    text.TrimRight(' ');
}

// The text without its last character, trailing blanks removed.
CString WithoutLastChar(const CString& text)
{
    CString shorter = text.Left(text.GetLength() - 1);
    TrimBlanksRight(shorter);
    return shorter;
}

// The first user data type with a class that the name, its last word or its first word spell
// (in any letter case), the whole name before the words.
BOOL MatchUserDataType(const CString keys[6], CString& dataType, CString& className)
{
    CString types[6], classes[6];
    BOOL matched[6] = {};
    // A page scan guesses for every new item: it reads the table once for the whole scan.
    for (const CModelReadScope::UserDataType& row : ReadUserDataTypes()) {
        CString upper = row.dataType;
        upper.MakeUpper();
        for (int k = 0; k < 6; ++k) {
            if (!matched[k] && upper == keys[k]) {
                matched[k] = TRUE;
                types[k] = row.dataType;
                classes[k] = row.className;
            }
        }
    }
    for (int k = 0; k < 6; ++k) {
        if (matched[k]) {
            dataType = types[k];
            className = classes[k];
            return TRUE;
        }
    }
    return FALSE;
}

} // namespace

CString COrvoApp::GuessDataTypeFromName(CString name, CString& className)
{
    className.Empty();
    CString upper = name;
    upper.TrimLeft(' ');
    upper.TrimRight(' ');
    upper.MakeUpper();

    // The last word, after the last blank or else the last "_", and what stands before it.
    CString lastWord, prefix;
    int separator = upper.ReverseFind(' ');
    if (separator < 0)
        separator = upper.ReverseFind('_');
    if (separator >= 0) {
        lastWord = upper.Mid(separator + 1);
        lastWord.TrimLeft(' ');
        prefix = upper.Left(separator);
        TrimBlanksRight(prefix);
    } else {
        lastWord = name;
    }

    if (IsOneOf(lastWord, {"id", "Id", "ID", "int", "Int", "INT", "ind", "Ind", "IND", "tag", "Tag", "TAG", "sum",
                           "Sum", "SUM"})) {
        className = "long";
        return "Long";
    }
    if (ContainsOneOf(lastWord, {"Decimal", "decimal"})) {
        className = "double";
        return "Number";
    }
    if (ContainsOneOf(lastWord, {"Time", "time", "Date", "date", "DD/MM", "MM/DD", "YY/MM", "MM/YY", "dd/mm",
                                 "mm/dd", "yy/mm", "mm/yy", "dd-mm", "mm-dd", "yy-mm", "mm-yy"})) {
        className = "CTime";
        return "Time";
    }

    // "Date of Birth" is judged by "DATE"; otherwise only the first word of the prefix counts.
    if (prefix.GetLength() > 3) {
        if (EndsWithOneOf(prefix, {" OF", "_OF", "-OF", " AT", "_AT", "-AT", " ON", "_ON", "-ON"})) {
            prefix = prefix.Left(prefix.GetLength() - 3);
            TrimBlanksRight(prefix);
            lastWord.Empty();
        } else {
            int cut = prefix.Find(' ');
            if (cut < 0)
                cut = prefix.Find('_');
            if (cut >= 0)
                prefix = prefix.Left(cut);
            TrimBlanksRight(prefix);
        }
    }

    const CString keys[6] = {upper, WithoutLastChar(upper), lastWord, WithoutLastChar(lastWord),
                             prefix, WithoutLastChar(prefix)};
    CString dataType;
    if (!MatchUserDataType(keys, dataType, className)) {
        if (upper == "WWW" || upper == "_WWW") {
            dataType = "Web Server";
        } else if (prefix == "IS") {
            dataType = "Long";
            className = "long";
        } else if (EndsWithOneOf(upper, {"TIME", "DATE"})) {
            dataType = "Time";
            className = "CTime";
        } else if (EndsWithOneOf(upper, {"TEXT", "NAME"})) {
            dataType = "Text";
            className = "CString";
        } else if (EndsWithOneOf(upper, {"INTEGER"})) {
            dataType = "Integer";
            className = "long";
        } else if (EndsWithOneOf(upper, {"MONEY", "NUMBER"})) {
            dataType = "Number";
            className = "double";
        } else if (EndsWithOneOf(upper, {"ID", "IND", "TAG", "INT", "INDEX", "SUM"})) {
            dataType = "Integer";
            className = "long";
        } else {
            dataType = "Text";
            className = "CString";
        }
    }

    if (dataType == "Number" &&
        AfxMessageBox("Is it as a decimal number ? \n otherwise, it will be an integer.", MB_YESNO) == IDNO) {
        dataType = "Integer";
        className = "long";
    }
    if (className.IsEmpty())
        className = GetDataTypeClass(dataType);
    return dataType;
}

void COrvoApp::AssignDefaultMatterType(CString objectId, CString englishLabel, CString /*nativeLabel*/,
                                       CString& proposedType, CString parentId)
{
    CString className;
    proposedType = GuessDataTypeFromName(englishLabel, className);
    const CString parentType = theModelDatabase.GetMatterDataType(parentId);

    if (IsIdText(objectId)) {
        CMatterSet object(theModelDatabase.m_pDatabase);
        object.m_strFilter = "Matter_ID = " + objectId;
        object.Open();
        if (!object.IsEOF()) {
            object.Edit();
            // The kinds that a container of the directory gives its new members.
            if (parentType == "Database") {
                object.m_Data_Type = "Database Table";
            } else if (parentType == "User Interface") {
                if (object.m_Data_Type.IsEmpty())
                    object.m_Data_Type = GetAsyncKeyState(VK_CONTROL) < 0 ? "Form On Menu" : "Dialog On Menu";
            } else if (parentType == "Web Server") {
                object.m_Data_Type = "Web Page";
            }
            if (parentType == "Database" || parentType == "User Interface" || parentType == "Web Server") {
                object.m_Private_Type = "public";
                object.m_Object_Storage = "automatic";
            }
            if (object.m_Data_Type.IsEmpty()) {
                object.m_Data_Type = proposedType;
                object.m_Private_Type = "public";
                if (parentType.Left(14) == "Database Table")
                    object.m_Object_Storage = "automatic";
            }
            object.Update();
        }
        object.Close();
    }

    // A parent that stood for a single value now holds members: it becomes a folder. The parent
    // id comes from the directory node's name; a text that is no id names no parent.
    if (!IsIdText(parentId) || TextToLong(parentId) < 0)
        return;
    CMatterSet parent(theModelDatabase.m_pDatabase);
    parent.m_strFilter = "Matter_ID = " + parentId;
    parent.Open();
    if (!parent.IsEOF()) {
        parent.Edit();
        if (parent.m_Data_Type.IsEmpty() || !GetDataTypeClass(parent.m_Data_Type).IsEmpty())
            parent.m_Data_Type = "Folder";
        parent.Update();
    }
    parent.Close();
}
