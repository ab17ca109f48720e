#pragma once
// Text helpers shared by the form writers.

#include "common/TextConversions.h"
#include "platform/core/String.h"

// The include line of a header: #include "name".
inline CString IncludeLineOf(const CString& header)
{
    return "#include \"" + header + "\"";
}

// Appends the include line, with ";" and a line end, unless the text holds it already.
inline void AddIncludeLine(CString& text, const CString& line)
{
    if (text.Find(line) < 0)
        text += line + ";\r\n";
}

// The item kinds that hold a value the user enters or picks: edit boxes, lists, combo boxes and
// grid tables.
inline bool IsValueItemKind(const CString& kind)
{
    return kind.Left(7) == "EditBox" || kind.Left(7) == "ListBox" || kind.Left(8) == "ComboBox" ||
           kind.Left(10) == "Grid Table";
}

// The control class of an item's value in generated code, by its kind.
inline CString FormControlClassOf(const CString& kind)
{
    if (kind.Left(8) == "ComboBox")
        return "CComboBox";
    if (kind.Left(7) == "ListBox")
        return "CListBox";
    if (kind.Left(10) == "Grid Table")
        return "CGridTable";
    if (kind == "Directory Tree")
        return "CTreeCtrl";
    return "CObList";
}

// A ";" of generated code or of a user's list stands as "\;" in a row, so that it ends no field.
inline CString EscapeRowSemicolons(CString text)
{
    text.Replace("\\;", ";");
    text.Replace(";", "\\;");
    return text;
}

// The last field of an item's value row: the name the item's object shows (the text of the
// object's row in the shown-name list), so that a form's data exchange, which names a refused
// field as its user sees it, takes it from the row instead of searching that list for every item.
inline CString ShownNameRowField(const CString& shownName)
{
    return "  " + EscapeRowSemicolons(shownName) + ";\r\n";
}

// The form's table ids and reference texts as the record of a body generator's call shows them.
inline CString JoinFormTableIds(const long* ids, long count)
{
    CString text;
    for (long i = 0; i < count; ++i)
        text += (i ? ", " : "") + IntToText((int)ids[i]);
    return text;
}

inline CString JoinFormTableNames(const CString* texts, long count)
{
    CString text;
    for (long i = 0; i < count; ++i)
        text += (i ? CString(" | ") : CString()) + texts[i];
    return text;
}

// The waiting-form setting of a form class's texts: set when a process waits on the form.
inline CString WaitingFormLine(long waitingFormId)
{
    return waitingFormId > 0 ? "Process_Is_WaitingForm = longtocstring(Process_Is_WaitingForm);\r\n"
                             : "Process_Is_WaitingForm = ;\r\n";
}

// The message-center setting of a form class's texts.
inline CString MessageCenterLine(const CString& setName)
{
    return setName.IsEmpty() ? CString("FormMessageCenterSet =;\r\n") : "FormMessageCenterSet = " + setName + ";\r\n";
}

// The browser sources a "Button Web" item needs in the class source, once.
inline void AddBrowserIncludes(CString& includeLines)
{
    if (includeLines.Find("#include \"_IEHtmlView.h\"") < 0)
        includeLines += "#include \"_IEHtmlView.h\";\r\n"
                        "#include \"_IEHtmlDoc.h\";\r\n"
                        "#include \"_IEHtmlFrm.h\";\r\n"
                        "#include \"_IEHtmlDocument2.h\";\r\n"
                        "#include \"_IEHtmlObj.h\";\r\n";
}

// An item's function goes to the button functions, or, for a box that opens a form, with its ";"
// escaped into the box-change block after the box object's name, id and type.
inline void PlaceItemFunction(CString function, bool intoChangeBlock, const CString& objectName, long objectId,
                              const CString& objectType, CString& buttonFunctions, CString& textBoxChangeFunctions)
{
    if (!intoChangeBlock) {
        buttonFunctions += function + "\r\n";
        return;
    }
    function.Replace(";", "\\;");
    textBoxChangeFunctions +=
        objectName + "; " + IntToText((int)objectId) + "; " + objectType + "; " + function + ";\r\n";
}

// One entry of a list of constants: a trailing "*" marks the default (a trailing "\*" is a plain
// star), and an entry of digits, ".." and an integer gives a range.
struct ConstantListEntry
{
    CString text, rangeStart, rangeEnd;
    bool isDefault = false;
};

inline ConstantListEntry ParseConstantListEntry(CString value)
{
    ConstantListEntry entry;
    value.TrimRight();
    if (value.GetLength() > 1) {
        if (value.Right(2) == "\\*") {
            value = value.Left(value.GetLength() - 2) + "*";
        } else if (value.Right(1) == "*") {
            entry.isDefault = true;
            value = value.Left(value.GetLength() - 1);
        }
    } else if (value == "*") {
        entry.isDefault = true;
        value.Empty();
    }
    int k = 0;
    while (k < value.GetLength() && value[k] == ' ')
        ++k;
    while (k < value.GetLength() && value[k] >= '0' && value[k] <= '9')
        ++k;
    CString start = value.Left(k);
    start.TrimLeft();
    CString rest = value.Mid(k);
    rest.TrimLeft();
    if (!start.IsEmpty() && rest.GetLength() > 2 && rest.Left(2) == "..") {
        CString end = rest.Mid(2);
        end.Trim();
        if (IsIntegerText(end)) {
            entry.rangeStart = start;
            entry.rangeEnd = end;
        }
    }
    entry.text = value;
    return entry;
}

// The twelve stored list modes of a list, combo box or grid table filled by forms or processes.
inline bool IsStoredListMode(const CString& kind)
{
    static const char* const kModes[] = {
        "ListBox_Filled_Form",    "ListBox_Filled_Process",    "ListBox_Execution_FF",    "ListBox_Execution_FP",
        "ComboBox_Filled_Form",   "ComboBox_Filled_Process",   "ComboBox_Execution_FF",   "ComboBox_Execution_FP",
        "Grid Table_Filled_Form", "Grid Table_Filled_Process", "Grid Table_Execution_FF", "Grid Table_Execution_FP"};
    for (const char* mode : kModes)
        if (kind == mode)
            return true;
    return false;
}
