#pragma once
// Look-ups shared by the designer's item rules (links, conditions, returned values, button links
// and moving groups).

#include "formrules/FormSubMatterObject.h"
#include "platform/core/ObList.h"
#include "platform/core/String.h"

// The kinds that take a value: edit boxes (with the password box), the edit window, combo boxes,
// list boxes, grid tables, check boxes and radio buttons.
BOOL IsDataEntryKind(const CString& kind);
// The first item of the list with the id; NULL when none.
CFormSubMatterObject* FindDocumentItem(CObList& items, long id);
// Reads the object's Matter row into the texts that are not NULL; FALSE when there is no row.
BOOL ReadMatterRow(long id, CString* name, CString* programmingName, CString* showName, CString* dataType);
// The filter of one item's FORM_SUBMATTER row.
CString ItemRowFilter(long formId, long itemId);
// TRUE when the first owner of the object is a database table object.
BOOL IsDatabaseTableMember(long id);
// The loading filter of a field linked to a value: the field reference ("name:id") compared with
// the value reference, converted by the source's class (sourceClass) to fit the field's class;
// empty when the classes have no rule.
CString ComposeLinkFilterRule(const CString& sourceClass, const CString& fieldClass, const CString& field,
                              const CString& value);
// Whether the key is held: its key state has every bit of 0xF000 set.
BOOL IsKeyHeld(int vk);
