#pragma once
// Component files: a chosen set of database tables and forms of one model, with their parts and,
// for forms, their transfer definition and items, as one text that another model can take in.
// The text is stored scrambled (COrvoApp::WriteComponentFile) in ProgramDirectory's
// "Designing Components" folder under the component's name and ".comp".
//
// Layout: "[[Description]]", a fixed line, one programming name per element and an empty line;
// then per element "[[<Data_Type>]]", the element line, one line per direct part, an empty line,
// and for forms "[[CFormAndTransferSet & CFormSubMatterSet]]" with the transfer record and the
// item records. Every field ends with ";"; long texts are braced, "}" inside them written "\}".
// Lines end with CR LF.

#include "platform/core/String.h"

#include <vector>

// The Matter columns of one element as the component writes them, every one as text; an id
// without a row keeps every column empty.
struct CComponentElement
{
    CString m_strIdText;
    CString m_strName;
    CString m_strProgrammingName;
    CString m_strShowName;
    CString m_strDataType;
    CString m_strDescription;
    CString m_strPrivateType;
    CString m_strObjectStorage;
    CString m_strAttribute;
    CString m_strX;
    CString m_strY;
    CString m_strSpecialInitialValue;
    CString m_strNodeOpened;
};

// The Matter row of the id (its columns, with "public" and "automatic" for an empty Private_Type
// and Object_Storage unless Data_Type is "Label"); every column empty when there is no such row.
CComponentElement ReadComponentElement(const CString& idText);

// The whole component text of the elements, in their order. Parts, transfer rows and items are
// read here; actor lists naming an actor outside the ";" list of allowed names are written empty.
CString BuildComponentText(const std::vector<CComponentElement>& elements, const CString& allowedActors);

// The file name of a component name: trailing blanks removed, cut at the first "." outside double
// quotes, characters that a file name cannot hold made "_", and ".comp" appended. Empty when
// nothing is left of the name.
CString ComponentFileName(CString name);

// The folder component files lie in.
CString ComponentFolder();

// TRUE when the Data_Type is one of a form (forms, dialogs, web forms).
BOOL IsComponentFormType(const CString& dataType);
// TRUE when the Data_Type is one of a database table.
BOOL IsComponentTableType(const CString& dataType);
