#pragma once
// Text helpers shared by the form writers.

#include "common/TextConversions.h"
#include "platform/core/String.h"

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
