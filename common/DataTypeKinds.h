#pragma once
// The families of data types and form item kinds that checks, directories and writers tell apart
// by the words a type or a kind begins with.

#include "common/TextConversions.h"
#include "platform/core/String.h"

// A key field's data type: "Database Key ..." or "Database Auto Key ...".
inline BOOL IsKeyDataType(const CString& dataType)
{
    return BeginsWith(dataType, "Database Key") || BeginsWith(dataType, "Database Auto Key");
}

// A key's or a counter's data type: "Database Key ..." or "Database Auto ...".
inline BOOL IsKeyOrAutoDataType(const CString& dataType)
{
    return BeginsWith(dataType, "Database Key") || BeginsWith(dataType, "Database Auto");
}

// The data type of a form object: a dialog, a form view or a web form.
inline BOOL IsFormDataType(const CString& dataType)
{
    return BeginsWith(dataType, "Form") || BeginsWith(dataType, "Dialog") || BeginsWith(dataType, "Web Form");
}

// An item kind that shows a list of values: a list box, a combo box or a grid table.
inline BOOL IsListItemKind(const CString& kind)
{
    return BeginsWith(kind, "ListBox") || BeginsWith(kind, "ComboBox") || BeginsWith(kind, "Grid Table");
}

// An item kind that holds data: anything but a label, a picture, a button or a group box.
inline BOOL IsDataItemKind(const CString& kind)
{
    return !BeginsWith(kind, "Label") && !BeginsWith(kind, "Picture") && !BeginsWith(kind, "Button") &&
           kind != "GroupBox";
}
