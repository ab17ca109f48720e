#pragma once
// The records of the generator's lists read by name. Each list's records are CGenMatterRecords
// whose numbered slots mean what that list gives them; the accessors below name the slots list by
// list, one section each, so that a slot's meaning is written down once and every reader and
// writer of a list goes through them. Every list of CCodeGenerator has its section here; only the
// generic code that copies or keys every slot of any record reads the slots by number.

#include "model/GenMatterRecord.h"

// ---- Form items (CCodeGenerator::m_pFormItemList): one record for one item of one form ----
// Made by the form item pass from the FORM_SUBMATTER rows; the form passes of every kind (dialog,
// form view, web form) read them through these.

// The form the item stands on.
inline long FormItemFormOf(const CGenMatterRecord& item)
{
    return item.m_nNumber1;
}
inline void SetFormItemForm(CGenMatterRecord& item, long formId)
{
    item.m_nNumber1 = formId;
}

// The item's own id (its object's Matter_ID).
inline long FormItemIdOf(const CGenMatterRecord& item)
{
    return item.m_nNumber2;
}
inline void SetFormItemId(CGenMatterRecord& item, long id)
{
    item.m_nNumber2 = id;
}

// The item's kind ("EditBox", "Button Save", ...).
inline const CString& FormItemKindOf(const CGenMatterRecord& item)
{
    return item.m_strText1;
}
inline void SetFormItemKind(CGenMatterRecord& item, const CString& kind)
{
    item.m_strText1 = kind;
}

// The item's owner data type: its container's, or kFormItemDatabaseComboOwner for a combo box
// filled from a table.
inline const CString& FormItemOwnerTypeOf(const CGenMatterRecord& item)
{
    return item.m_strText4;
}
inline void SetFormItemOwnerType(CGenMatterRecord& item, const CString& ownerType)
{
    item.m_strText4 = ownerType;
}

// Whether the item's owner is a database table: a field of the table the form stores into.
inline BOOL FormItemOwnedByTable(const CGenMatterRecord& item)
{
    return FormItemOwnerTypeOf(item).Left(14) == "Database Table";
}

// The owner data type that marks a combo box filled from a database table.
inline constexpr char kFormItemDatabaseComboOwner[] = "FillData_ComboBox Database Table";

// The item's count of lines, as the row holds it; an edit box's is 1.
inline long FormItemLineCountOf(const CGenMatterRecord& item)
{
    return item.m_nNumber3;
}
inline void SetFormItemLineCount(CGenMatterRecord& item, long count)
{
    item.m_nNumber3 = count;
}

// The item whose value this item equals (its equal-to data), -1 for none.
inline long FormItemEqualToOf(const CGenMatterRecord& item)
{
    return item.m_nNumber4;
}
inline void SetFormItemEqualTo(CGenMatterRecord& item, long equalId)
{
    item.m_nNumber4 = equalId;
}

// The item's text alignment (0, 1 or 2), as the row holds it.
inline long FormItemAlignOf(const CGenMatterRecord& item)
{
    return item.m_nNumber5;
}
inline void SetFormItemAlign(CGenMatterRecord& item, long align)
{
    item.m_nNumber5 = align;
}

// The container of the item's object (its member link's), -1 for an item of no member link.
inline long FormItemContainerOf(const CGenMatterRecord& item)
{
    return item.m_nNumber6;
}
inline void SetFormItemContainer(CGenMatterRecord& item, long containerId)
{
    item.m_nNumber6 = containerId;
}

// The form, dialog or table the item runs or acts on (the row's Run_A_Dialog_Form), -1 for
// none.
inline long FormItemTargetFormOf(const CGenMatterRecord& item)
{
    return item.m_nNumber7;
}
inline void SetFormItemTargetForm(CGenMatterRecord& item, long formId)
{
    item.m_nNumber7 = formId;
}

// The item's left edge on its form (the row's X1).
inline long FormItemLeftOf(const CGenMatterRecord& item)
{
    return item.m_nNumber8;
}
inline void SetFormItemLeft(CGenMatterRecord& item, long x)
{
    item.m_nNumber8 = x;
}

// The item's flags: changeable without a reset value 0x2, empty allowed 0x4, takes the enter key
// 0x10, aligned left 0x20, centred 0x40, right 0x80; it opens a form 0x1000 (one on the menu
// 0x1800), a dialog 0x2000 (one on the menu 0x2800), a web form 0x8000.
inline long FormItemFlagsOf(const CGenMatterRecord& item)
{
    return item.m_nNumber9;
}
inline void SetFormItemFlags(CGenMatterRecord& item, long flags)
{
    item.m_nNumber9 = flags;
}

// The item's right edge on its form (the row's X2).
inline long FormItemRightOf(const CGenMatterRecord& item)
{
    return item.m_nNumber10;
}
inline void SetFormItemRight(CGenMatterRecord& item, long x)
{
    item.m_nNumber10 = x;
}

// The web page element the item stands for (the row's Web_SubMatter_ID), -1 for none.
inline long FormItemWebElementOf(const CGenMatterRecord& item)
{
    return item.m_nNumber11;
}
inline void SetFormItemWebElement(CGenMatterRecord& item, long elementId)
{
    item.m_nNumber11 = elementId;
}

// The page of the form the item stands on.
inline long FormItemPageOf(const CGenMatterRecord& item)
{
    return item.m_nNumber12;
}
inline void SetFormItemPage(CGenMatterRecord& item, long page)
{
    item.m_nNumber12 = page;
}

// The item's group: the row's group number, else the item's own id.
inline long FormItemGroupOf(const CGenMatterRecord& item)
{
    return item.m_nNumber13;
}
inline void SetFormItemGroup(CGenMatterRecord& item, long group)
{
    item.m_nNumber13 = group;
}

// The item's rule as generated code: a data item's filter (or its equal-to test), a select
// button's condition, or the values another button hands on.
inline const CString& FormItemRuleOf(const CGenMatterRecord& item)
{
    return item.m_strText2;
}
inline void SetFormItemRule(CGenMatterRecord& item, const CString& rule)
{
    item.m_strText2 = rule;
}

// What the item runs: the processes, forms and programs, with their current names.
inline const CString& FormItemRunTextOf(const CGenMatterRecord& item)
{
    return item.m_strText3;
}
inline void SetFormItemRunText(CGenMatterRecord& item, const CString& runText)
{
    item.m_strText3 = runText;
}

// The actors the item is used by, their ids expanded.
inline const CString& FormItemUsedByOf(const CGenMatterRecord& item)
{
    return item.m_strText5;
}
inline void SetFormItemUsedBy(CGenMatterRecord& item, const CString& usedBy)
{
    item.m_strText5 = usedBy;
}

// The value the item is reset to, as an expression of the modelling language.
inline const CString& FormItemResetExpressionOf(const CGenMatterRecord& item)
{
    return item.m_strText6;
}
inline void SetFormItemResetExpression(CGenMatterRecord& item, const CString& expression)
{
    item.m_strText6 = expression;
}
// The reset expression to rework in place, for the steps that wrap or rewrite it.
inline CString& FormItemResetExpressionToEdit(CGenMatterRecord& item)
{
    return item.m_strText6;
}

// The condition under which the item is hidden, as generated code ("FALSE" for never).
inline const CString& FormItemHidingConditionOf(const CGenMatterRecord& item)
{
    return item.m_strText7;
}
inline void SetFormItemHidingCondition(CGenMatterRecord& item, const CString& condition)
{
    item.m_strText7 = condition;
}

// The condition under which the item is disabled, as generated code ("FALSE" for never).
inline const CString& FormItemDisableConditionOf(const CGenMatterRecord& item)
{
    return item.m_strText8;
}
inline void SetFormItemDisableCondition(CGenMatterRecord& item, const CString& condition)
{
    item.m_strText8 = condition;
}

// The item's special text (the form's list items for a move button), with current names.
inline const CString& FormItemSpecialOf(const CGenMatterRecord& item)
{
    return item.m_strText9;
}
inline void SetFormItemSpecial(CGenMatterRecord& item, const CString& special)
{
    item.m_strText9 = special;
}

// The programming name of the item's object.
inline const CString& FormItemNameOf(const CGenMatterRecord& item)
{
    return item.m_strText10;
}
inline void SetFormItemName(CGenMatterRecord& item, const CString& name)
{
    item.m_strText10 = name;
}

// The name the item's object is shown by.
inline const CString& FormItemShowNameOf(const CGenMatterRecord& item)
{
    return item.m_strText11;
}
inline void SetFormItemShowName(CGenMatterRecord& item, const CString& showName)
{
    item.m_strText11 = showName;
}

// The date and time mask of a masked edit box, empty for any other item.
inline const CString& FormItemDateMaskOf(const CGenMatterRecord& item)
{
    return item.m_strText12;
}
inline void SetFormItemDateMask(CGenMatterRecord& item, const CString& mask)
{
    item.m_strText12 = mask;
}

// The row's same-database-data text, as the model holds it.
inline const CString& FormItemSameDataOf(const CGenMatterRecord& item)
{
    return item.m_strText13;
}
inline void SetFormItemSameData(CGenMatterRecord& item, const CString& sameData)
{
    item.m_strText13 = sameData;
}

// ---- Objects (CCodeGenerator::m_pObjectList): one record per model object (Matter row) ----
// Made by the object walk; the member and process phases fill in what they learn of the object.

// The object's Matter_ID.
inline long ObjectIdOf(const CGenMatterRecord& object)
{
    return object.m_nNumber1;
}
inline void SetObjectId(CGenMatterRecord& object, long id)
{
    object.m_nNumber1 = id;
}

// The process the object belongs to (its last process-object link), -1 for none.
inline long ObjectOwnerOf(const CGenMatterRecord& object)
{
    return object.m_nNumber2;
}
inline void SetObjectOwner(CGenMatterRecord& object, long processId)
{
    object.m_nNumber2 = processId;
}

// The call text of the last process placed at the object, once the processes are placed.
inline const CString& ObjectOwnerNameOf(const CGenMatterRecord& object)
{
    return object.m_strText2;
}
inline void SetObjectOwnerName(CGenMatterRecord& object, const CString& name)
{
    object.m_strText2 = name;
}

// The root object: the end of the object's chain of containers (itself at the top), -1 until
// the chains are resolved.
inline long ObjectRootIdOf(const CGenMatterRecord& object)
{
    return object.m_nNumber4;
}
inline void SetObjectRootId(CGenMatterRecord& object, long rootId)
{
    object.m_nNumber4 = rootId;
}

// The object's place on the diagram, scaled; a form's record gives its design size by them.
inline long ObjectXOf(const CGenMatterRecord& object)
{
    return object.m_nNumber5;
}
inline void SetObjectX(CGenMatterRecord& object, long x)
{
    object.m_nNumber5 = x;
}
inline long ObjectYOf(const CGenMatterRecord& object)
{
    return object.m_nNumber6;
}
inline void SetObjectY(CGenMatterRecord& object, long y)
{
    object.m_nNumber6 = y;
}

// 1 when the object's container is a database table (the object is one of its columns), else 0.
inline long ObjectInTable(const CGenMatterRecord& object)
{
    return object.m_nNumber7;
}
inline void SetObjectInTable(CGenMatterRecord& object, long inTable)
{
    object.m_nNumber7 = inTable;
}

// 1 when the object is a database table (its data type begins with "Database Table"), else 0.
inline long ObjectIsTable(const CGenMatterRecord& object)
{
    return object.m_nNumber8;
}
inline void SetObjectIsTable(CGenMatterRecord& object, long isTable)
{
    object.m_nNumber8 = isTable;
}

// The initial-clean setting a form object hands to its form writer.
inline long ObjectInitialCleanOf(const CGenMatterRecord& object)
{
    return object.m_nNumber9;
}

// The object's container (the owner of its member link), 0 while it has none.
inline long ObjectContainerIdOf(const CGenMatterRecord& object)
{
    return object.m_nNumber10;
}
inline void SetObjectContainerId(CGenMatterRecord& object, long containerId)
{
    object.m_nNumber10 = containerId;
}

// The object's programming name, blanks made underscores.
inline const CString& ObjectNameOf(const CGenMatterRecord& object)
{
    return object.m_strText1;
}
inline void SetObjectName(CGenMatterRecord& object, const CString& name)
{
    object.m_strText1 = name;
}

// The C++ type of the object's data type, where the data type has a class.
inline const CString& ObjectCodeTypeOf(const CGenMatterRecord& object)
{
    return object.m_strText3;
}
inline void SetObjectCodeType(CGenMatterRecord& object, const CString& codeType)
{
    object.m_strText3 = codeType;
}

// The object's class name: the data type's class, else made of the name and id; a root
// object's is its name.
inline const CString& ObjectClassNameOf(const CGenMatterRecord& object)
{
    return object.m_strText4;
}
inline void SetObjectClassName(CGenMatterRecord& object, const CString& className)
{
    object.m_strText4 = className;
}

// The name of the object's instance in the generated code (made of the name and id).
inline const CString& ObjectInstanceNameOf(const CGenMatterRecord& object)
{
    return object.m_strText5;
}
inline void SetObjectInstanceName(CGenMatterRecord& object, const CString& instanceName)
{
    object.m_strText5 = instanceName;
}

// The object's access ("public", "private", ...), as the model gives it.
inline const CString& ObjectAccessOf(const CGenMatterRecord& object)
{
    return object.m_strText6;
}
inline void SetObjectAccess(CGenMatterRecord& object, const CString& access)
{
    object.m_strText6 = access;
}

// The object's data type, as the walk normalises it ("Button Store" read as "Button Select
// Changing", "text" as "Text", and an object of a process that is no form, dialog, web or database
// object as "Folder"); the run names a form or dialog it puts on the menu "... On Menu".
inline const CString& ObjectDataTypeOf(const CGenMatterRecord& object)
{
    return object.m_strText7;
}
inline void SetObjectDataType(CGenMatterRecord& object, const CString& dataType)
{
    object.m_strText7 = dataType;
}

// The object's storage type (static, global, ...).
inline const CString& ObjectStorageOf(const CGenMatterRecord& object)
{
    return object.m_strText8;
}
inline void SetObjectStorage(CGenMatterRecord& object, const CString& storage)
{
    object.m_strText8 = storage;
}

// The name the object is shown by: its typed name, or for a label, group box, button or
// picture its form show name.
inline const CString& ObjectShowNameOf(const CGenMatterRecord& object)
{
    return object.m_strText9;
}
inline void SetObjectShowName(CGenMatterRecord& object, const CString& showName)
{
    object.m_strText9 = showName;
}

// The SQL column type of the object's data type.
inline const CString& ObjectSqlCodeOf(const CGenMatterRecord& object)
{
    return object.m_strText10;
}
inline void SetObjectSqlCode(CGenMatterRecord& object, const CString& sqlCode)
{
    object.m_strText10 = sqlCode;
}

// The object's form show name, as the model holds it.
inline const CString& ObjectFormShowNameOf(const CGenMatterRecord& object)
{
    return object.m_strText11;
}
inline void SetObjectFormShowName(CGenMatterRecord& object, const CString& showName)
{
    object.m_strText11 = showName;
}

// The name of the object's container.
inline const CString& ObjectContainerNameOf(const CGenMatterRecord& object)
{
    return object.m_strText12;
}
inline void SetObjectContainerName(CGenMatterRecord& object, const CString& name)
{
    object.m_strText12 = name;
}

// ---- Member links (CCodeGenerator::m_pMemberList): one record per Matter_SubMatter pair ----
// A container and one of its members, with what the object records of both say of them.

// The container (the pair's Matter_ID).
inline long MemberLinkContainerIdOf(const CGenMatterRecord& link)
{
    return link.m_nNumber1;
}
inline void SetMemberLinkContainerId(CGenMatterRecord& link, long containerId)
{
    link.m_nNumber1 = containerId;
}

// The member (the pair's SubMatter_ID).
inline long MemberLinkMemberIdOf(const CGenMatterRecord& link)
{
    return link.m_nNumber2;
}
inline void SetMemberLinkMemberId(CGenMatterRecord& link, long memberId)
{
    link.m_nNumber2 = memberId;
}
// The member's slot, for the indexes that look links up by their member.
inline constexpr long CGenMatterRecord::*kMemberLinkMemberIdSlot = &CGenMatterRecord::m_nNumber2;

// The root object of the container's chain, kept by the chain walk once found; -1 before.
inline long MemberLinkRootIdOf(const CGenMatterRecord& link)
{
    return link.m_nNumber4;
}
inline void SetMemberLinkRootId(CGenMatterRecord& link, long rootId)
{
    link.m_nNumber4 = rootId;
}

// The member's kind flags: label or group box 1, button 2, form 4, dialog 8, web form 16, web
// page 32, folder 256; 0 for a data member.
inline long MemberLinkFlagsOf(const CGenMatterRecord& link)
{
    return link.m_nNumber5;
}
inline void SetMemberLinkFlags(CGenMatterRecord& link, long flags)
{
    link.m_nNumber5 = flags;
}

// 1 when the container is a database table, else 0.
inline long MemberLinkContainerIsTable(const CGenMatterRecord& link)
{
    return link.m_nNumber7;
}
inline void SetMemberLinkContainerIsTable(CGenMatterRecord& link, long isTable)
{
    link.m_nNumber7 = isTable;
}

// 1 when the member is a database table, else 0.
inline long MemberLinkMemberIsTable(const CGenMatterRecord& link)
{
    return link.m_nNumber8;
}
inline void SetMemberLinkMemberIsTable(CGenMatterRecord& link, long isTable)
{
    link.m_nNumber8 = isTable;
}

// The member's key flags (which kind of key column it is, by its data type and class).
inline long MemberLinkKeyFlagsOf(const CGenMatterRecord& link)
{
    return link.m_nNumber9;
}
inline void SetMemberLinkKeyFlags(CGenMatterRecord& link, long flags)
{
    link.m_nNumber9 = flags;
}

// The table the member is a column of: the container, where it is a database table.
inline long MemberLinkTableIdOf(const CGenMatterRecord& link)
{
    return link.m_nNumber10;
}
inline void SetMemberLinkTableId(CGenMatterRecord& link, long tableId)
{
    link.m_nNumber10 = tableId;
}

// The container's programming name.
inline const CString& MemberLinkContainerNameOf(const CGenMatterRecord& link)
{
    return link.m_strText1;
}
inline void SetMemberLinkContainerName(CGenMatterRecord& link, const CString& name)
{
    link.m_strText1 = name;
}

// The member's programming name.
inline const CString& MemberLinkMemberNameOf(const CGenMatterRecord& link)
{
    return link.m_strText2;
}
inline void SetMemberLinkMemberName(CGenMatterRecord& link, const CString& name)
{
    link.m_strText2 = name;
}

// The container's access.
inline const CString& MemberLinkContainerAccessOf(const CGenMatterRecord& link)
{
    return link.m_strText3;
}
inline void SetMemberLinkContainerAccess(CGenMatterRecord& link, const CString& access)
{
    link.m_strText3 = access;
}

// The member's access.
inline const CString& MemberLinkMemberAccessOf(const CGenMatterRecord& link)
{
    return link.m_strText4;
}
inline void SetMemberLinkMemberAccess(CGenMatterRecord& link, const CString& access)
{
    link.m_strText4 = access;
}

// The container's class name.
inline const CString& MemberLinkClassNameOf(const CGenMatterRecord& link)
{
    return link.m_strText5;
}
inline void SetMemberLinkClassName(CGenMatterRecord& link, const CString& className)
{
    link.m_strText5 = className;
}

// The name of the container's instance in the generated code.
inline const CString& MemberLinkInstanceNameOf(const CGenMatterRecord& link)
{
    return link.m_strText6;
}
inline void SetMemberLinkInstanceName(CGenMatterRecord& link, const CString& instanceName)
{
    link.m_strText6 = instanceName;
}

// The container's storage type.
inline const CString& MemberLinkContainerStorageOf(const CGenMatterRecord& link)
{
    return link.m_strText7;
}
inline void SetMemberLinkContainerStorage(CGenMatterRecord& link, const CString& storage)
{
    link.m_strText7 = storage;
}

// The member's storage type.
inline const CString& MemberLinkMemberStorageOf(const CGenMatterRecord& link)
{
    return link.m_strText8;
}
inline void SetMemberLinkMemberStorage(CGenMatterRecord& link, const CString& storage)
{
    link.m_strText8 = storage;
}

// The name the member is shown by (its object's show name).
inline const CString& MemberLinkShowNameOf(const CGenMatterRecord& link)
{
    return link.m_strText9;
}
inline void SetMemberLinkShowName(CGenMatterRecord& link, const CString& showName)
{
    link.m_strText9 = showName;
}

// The member's class name.
inline const CString& MemberLinkMemberClassNameOf(const CGenMatterRecord& link)
{
    return link.m_strText10;
}
inline void SetMemberLinkMemberClassName(CGenMatterRecord& link, const CString& className)
{
    link.m_strText10 = className;
}

// The container's data type.
inline const CString& MemberLinkContainerTypeOf(const CGenMatterRecord& link)
{
    return link.m_strText11;
}
inline void SetMemberLinkContainerType(CGenMatterRecord& link, const CString& dataType)
{
    link.m_strText11 = dataType;
}

// The container table's key condition: the generated test that its key columns are filled.
inline const CString& MemberLinkKeyConditionOf(const CGenMatterRecord& link)
{
    return link.m_strText12;
}
inline void SetMemberLinkKeyCondition(CGenMatterRecord& link, const CString& condition)
{
    link.m_strText12 = condition;
}

// ---- Data types (CCodeGenerator::m_pDataTypeList): one record per User_Data_Type_Definition row ----

// The data type's name ("Text", "Database Key Text", ...).
inline const CString& DataTypeNameOf(const CGenMatterRecord& type)
{
    return type.m_strText1;
}
inline void SetDataTypeName(CGenMatterRecord& type, const CString& name)
{
    type.m_strText1 = name;
}

// The class of the data type's values ("CString", "long", ...); empty for a type of no class.
inline const CString& DataTypeClassNameOf(const CGenMatterRecord& type)
{
    return type.m_strText2;
}
inline void SetDataTypeClassName(CGenMatterRecord& type, const CString& className)
{
    type.m_strText2 = className;
}

// The initial value of a variable of the type: the model's, else the one its class takes.
inline const CString& DataTypeInitialValueOf(const CGenMatterRecord& type)
{
    return type.m_strText3;
}
inline void SetDataTypeInitialValue(CGenMatterRecord& type, const CString& value)
{
    type.m_strText3 = value;
}

// The data size, as the model holds it.
inline void SetDataTypeSize(CGenMatterRecord& type, const CString& size)
{
    type.m_strText4 = size;
}

// What a class using the type includes: the include lines of its class's source, where the class
// has one; else the type's data message as the model holds it.
inline const CString& DataTypeIncludeOf(const CGenMatterRecord& type)
{
    return type.m_strText5;
}
inline void SetDataTypeInclude(CGenMatterRecord& type, const CString& include)
{
    type.m_strText5 = include;
}

// The SQL column type of the type ("Text(255) NULL" for "Database Key Text"); a type whose class
// has a class source holds the source's net host here instead.
inline const CString& DataTypeSqlCodeOf(const CGenMatterRecord& type)
{
    return type.m_strText6;
}
inline void SetDataTypeSqlCode(CGenMatterRecord& type, const CString& sqlCode)
{
    type.m_strText6 = sqlCode;
}

// The type's name in the native language.
inline void SetDataTypeNativeName(CGenMatterRecord& type, const CString& name)
{
    type.m_strText11 = name;
}

// ---- Processes (CCodeGenerator::m_pProcessList): one record per PROCESS row ----

// The process's Process_ID.
inline long ProcessIdOf(const CGenMatterRecord& process)
{
    return process.m_nNumber1;
}
inline void SetProcessId(CGenMatterRecord& process, long id)
{
    process.m_nNumber1 = id;
}

// 1 when the process is a workflow that has links of its own, else 0.
inline long ProcessHasLinks(const CGenMatterRecord& process)
{
    return process.m_nNumber2;
}
inline void SetProcessHasLinks(CGenMatterRecord& process, long hasLinks)
{
    process.m_nNumber2 = hasLinks;
}

// The root process: the end of the process's chain of calling processes, once the processes are
// placed.
inline long ProcessRootIdOf(const CGenMatterRecord& process)
{
    return process.m_nNumber4;
}
inline void SetProcessRootId(CGenMatterRecord& process, long rootId)
{
    process.m_nNumber4 = rootId;
}

// 1 when the process is a workflow that has boxes (calls of sub-processes), else 0.
inline long ProcessHasBoxes(const CGenMatterRecord& process)
{
    return process.m_nNumber5;
}
inline void SetProcessHasBoxes(CGenMatterRecord& process, long hasBoxes)
{
    process.m_nNumber5 = hasBoxes;
}

// The form object of a process named "<object id>::<name>", -1 for any other.
inline long ProcessFormObjectOf(const CGenMatterRecord& process)
{
    return process.m_nNumber6;
}
inline void SetProcessFormObject(CGenMatterRecord& process, long objectId)
{
    process.m_nNumber6 = objectId;
}

// The form a waiting form or dialog process opens, -1 for any other process.
inline long ProcessOpenedFormOf(const CGenMatterRecord& process)
{
    return process.m_nNumber7;
}
inline void SetProcessOpenedForm(CGenMatterRecord& process, long formId)
{
    process.m_nNumber7 = formId;
}

// How many parameters the process's function head has.
inline long ProcessParameterCountOf(const CGenMatterRecord& process)
{
    return process.m_nNumber8;
}
inline void SetProcessParameterCount(CGenMatterRecord& process, long count)
{
    process.m_nNumber8 = count;
}

// What calls the process: its programming name, the call code of a form object's process, or
// the block of code a "Program Coding" process inserts where it is called.
inline const CString& ProcessCallTextOf(const CGenMatterRecord& process)
{
    return process.m_strText1;
}
inline void SetProcessCallText(CGenMatterRecord& process, const CString& callText)
{
    process.m_strText1 = callText;
}

// The process's access.
inline const CString& ProcessAccessOf(const CGenMatterRecord& process)
{
    return process.m_strText2;
}
inline void SetProcessAccess(CGenMatterRecord& process, const CString& access)
{
    process.m_strText2 = access;
}

// The head of the process's function, with its parameters.
inline const CString& ProcessMethodFunctionOf(const CGenMatterRecord& process)
{
    return process.m_strText3;
}
inline void SetProcessMethodFunction(CGenMatterRecord& process, const CString& head)
{
    process.m_strText3 = head;
}

// The function's return type, and what it returns on success and on error.
inline const CString& ProcessReturnTypeOf(const CGenMatterRecord& process)
{
    return process.m_strText4;
}
inline void SetProcessReturnType(CGenMatterRecord& process, const CString& returnType)
{
    process.m_strText4 = returnType;
}
inline const CString& ProcessReturnSuccessOf(const CGenMatterRecord& process)
{
    return process.m_strText5;
}
inline void SetProcessReturnSuccess(CGenMatterRecord& process, const CString& value)
{
    process.m_strText5 = value;
}
inline const CString& ProcessReturnErrorOf(const CGenMatterRecord& process)
{
    return process.m_strText6;
}
inline void SetProcessReturnError(CGenMatterRecord& process, const CString& value)
{
    process.m_strText6 = value;
}

// The process's category ("Program Form", "Data Assignment", "Modular Coding", ...).
inline const CString& ProcessCategoryOf(const CGenMatterRecord& process)
{
    return process.m_strText7;
}
inline void SetProcessCategory(CGenMatterRecord& process, const CString& category)
{
    process.m_strText7 = category;
}

// The body of the process's function, empty for a process without code of its own.
inline const CString& ProcessCodeOf(const CGenMatterRecord& process)
{
    return process.m_strText8;
}
inline void SetProcessCode(CGenMatterRecord& process, const CString& code)
{
    process.m_strText8 = code;
}

// The programming name of a form object's process's object.
inline const CString& ProcessFormObjectNameOf(const CGenMatterRecord& process)
{
    return process.m_strText9;
}
inline void SetProcessFormObjectName(CGenMatterRecord& process, const CString& name)
{
    process.m_strText9 = name;
}

// The process's name as the model holds it ("<object id>::<name>" for a form object's).
inline const CString& ProcessNameOf(const CGenMatterRecord& process)
{
    return process.m_strText10;
}
inline void SetProcessName(CGenMatterRecord& process, const CString& name)
{
    process.m_strText10 = name;
}

// The parameters of the function's head, between its brackets.
inline const CString& ProcessParametersOf(const CGenMatterRecord& process)
{
    return process.m_strText11;
}
inline void SetProcessParameters(CGenMatterRecord& process, const CString& parameters)
{
    process.m_strText11 = parameters;
}

// ---- Process notes (CCodeGenerator::m_pProcessIncludeList): one record per PROCESS row ----
// Made by the process loader beside the process's own record. A note stands as a chain's record
// (ChainEnd.h): its number 4 is the root process, set when the processes are placed.

// The process's Process_ID.
inline long ProcessNoteIdOf(const CGenMatterRecord& note)
{
    return note.m_nNumber1;
}
inline void SetProcessNoteId(CGenMatterRecord& note, long id)
{
    note.m_nNumber1 = id;
}

// What calls the process (its process record's call text, as loaded).
inline void SetProcessNoteCallText(CGenMatterRecord& note, const CString& callText)
{
    note.m_strText1 = callText;
}

// The include lines the process's code needs, joined by ";" (a form process's begins with the
// project's header).
inline const CString& ProcessNoteIncludeOf(const CGenMatterRecord& note)
{
    return note.m_strText2;
}
inline void SetProcessNoteInclude(CGenMatterRecord& note, const CString& include)
{
    note.m_strText2 = include;
}

// The process's net host, as the model holds it.
inline void SetProcessNoteNetHost(CGenMatterRecord& note, const CString& netHost)
{
    note.m_strText3 = netHost;
}

// The process's function description, trimmed; written above its method.
inline const CString& ProcessNoteDescriptionOf(const CGenMatterRecord& note)
{
    return note.m_strText4;
}
inline void SetProcessNoteDescription(CGenMatterRecord& note, const CString& description)
{
    note.m_strText4 = description;
}

// The process's planning date, as the model holds it.
inline void SetProcessNotePlanningDate(CGenMatterRecord& note, const CString& date)
{
    note.m_strText5 = date;
}

// The process's name as the model holds it.
inline void SetProcessNoteName(CGenMatterRecord& note, const CString& name)
{
    note.m_strText10 = name;
}

// ---- Process-object links (CCodeGenerator::m_pProcessObjectList): one record per PROCESS_MATTER
// row ----
// Made by the process loader in table order, with the links its repair adds after them; the
// object walk and the process phases fill in what they learn of the process and the object.

// The process (the row's Process_ID).
inline long ProcessLinkProcessOf(const CGenMatterRecord& link)
{
    return link.m_nNumber1;
}
inline void SetProcessLinkProcess(CGenMatterRecord& link, long processId)
{
    link.m_nNumber1 = processId;
}

// The object (the row's Matter_ID), -1 for a process linked to none.
inline long ProcessLinkObjectOf(const CGenMatterRecord& link)
{
    return link.m_nNumber2;
}
inline void SetProcessLinkObject(CGenMatterRecord& link, long objectId)
{
    link.m_nNumber2 = objectId;
}

// 1 unless a process calling this one is linked to the same object (0): only such a top process
// of a web form starts the form's workflow.
inline long ProcessLinkIsTopOnObject(const CGenMatterRecord& link)
{
    return link.m_nNumber3;
}
inline void SetProcessLinkIsTopOnObject(CGenMatterRecord& link, long isTop)
{
    link.m_nNumber3 = isTop;
}

// The kind of the object's form: 0 a form, 1 a dialog, 2 a web form, -1 none.
inline long ProcessLinkFormKindOf(const CGenMatterRecord& link)
{
    return link.m_nNumber4;
}
inline void SetProcessLinkFormKind(CGenMatterRecord& link, long kind)
{
    link.m_nNumber4 = kind;
}

// The begin state of a web form's top process (entered without a previous process and leading to
// a first one), -1 for none.
inline long ProcessLinkBeginStateOf(const CGenMatterRecord& link)
{
    return link.m_nNumber5;
}
inline void SetProcessLinkBeginState(CGenMatterRecord& link, long stateTag)
{
    link.m_nNumber5 = stateTag;
}

// The call text of the process.
inline const CString& ProcessLinkCallTextOf(const CGenMatterRecord& link)
{
    return link.m_strText1;
}
inline void SetProcessLinkCallText(CGenMatterRecord& link, const CString& callText)
{
    link.m_strText1 = callText;
}

// The programming name of the object.
inline const CString& ProcessLinkObjectNameOf(const CGenMatterRecord& link)
{
    return link.m_strText2;
}
inline void SetProcessLinkObjectName(CGenMatterRecord& link, const CString& name)
{
    link.m_strText2 = name;
}

// The web form of a web form's top process: "<object name>_<object id>_WebForm".
inline const CString& ProcessLinkWebFormNameOf(const CGenMatterRecord& link)
{
    return link.m_strText3;
}
inline void SetProcessLinkWebFormName(CGenMatterRecord& link, const CString& name)
{
    link.m_strText3 = name;
}

// The name of the begin state, as the model holds it.
inline const CString& ProcessLinkBeginStateNameOf(const CGenMatterRecord& link)
{
    return link.m_strText5;
}
inline void SetProcessLinkBeginStateName(CGenMatterRecord& link, const CString& name)
{
    link.m_strText5 = name;
}

// The category of the process.
inline const CString& ProcessLinkCategoryOf(const CGenMatterRecord& link)
{
    return link.m_strText6;
}
inline void SetProcessLinkCategory(CGenMatterRecord& link, const CString& category)
{
    link.m_strText6 = category;
}

// ---- Process classes (CCodeGenerator::m_pProcessPlacementList): one record per process ----
// Made when the processes are placed: the class a process is a method of (its own object's, else
// its calling object's) and where it is called from. A process class stands as a chain's record
// (ChainEnd.h) when the root processes are resolved.

// The process's Process_ID.
inline long ProcessClassIdOf(const CGenMatterRecord& process)
{
    return process.m_nNumber1;
}
inline void SetProcessClassId(CGenMatterRecord& process, long id)
{
    process.m_nNumber1 = id;
}

// The entry process: the process the calling object belongs to, climbed up through the callers
// linked to that object as well; -1 for a process of no calling object.
inline long ProcessClassEntryOf(const CGenMatterRecord& process)
{
    return process.m_nNumber2;
}
inline void SetProcessClassEntry(CGenMatterRecord& process, long entryId)
{
    process.m_nNumber2 = entryId;
}

// The calling object: the object of the nearest calling process that has one, -1 for none.
inline long ProcessClassCallingObjectOf(const CGenMatterRecord& process)
{
    return process.m_nNumber3;
}
inline void SetProcessClassCallingObject(CGenMatterRecord& process, long objectId)
{
    process.m_nNumber3 = objectId;
}

// The root process: the end of the process's chain of calling processes; -1 until resolved.
inline long ProcessClassRootIdOf(const CGenMatterRecord& process)
{
    return process.m_nNumber4;
}
inline void SetProcessClassRootId(CGenMatterRecord& process, long rootId)
{
    process.m_nNumber4 = rootId;
}

// 1 when the process is a workflow that has boxes (calls of sub-processes), else 0.
inline long ProcessClassHasBoxes(const CGenMatterRecord& process)
{
    return process.m_nNumber5;
}
inline void SetProcessClassHasBoxes(CGenMatterRecord& process, long hasBoxes)
{
    process.m_nNumber5 = hasBoxes;
}

// The root object of the process's own object, whose files hold the class; -1 for none.
inline long ProcessClassRootObjectOf(const CGenMatterRecord& process)
{
    return process.m_nNumber6;
}
inline void SetProcessClassRootObject(CGenMatterRecord& process, long objectId)
{
    process.m_nNumber6 = objectId;
}

// The class object: the process's own object (its first process-object link's), -1 for none.
inline long ProcessClassObjectIdOf(const CGenMatterRecord& process)
{
    return process.m_nNumber8;
}
inline void SetProcessClassObjectId(CGenMatterRecord& process, long objectId)
{
    process.m_nNumber8 = objectId;
}

// The object of the process's own first link, -1 for none.
inline long ProcessClassFirstObjectOf(const CGenMatterRecord& process)
{
    return process.m_nNumber10;
}
inline void SetProcessClassFirstObject(CGenMatterRecord& process, long objectId)
{
    process.m_nNumber10 = objectId;
}

// What calls the process (its process record's call text).
inline const CString& ProcessClassCallTextOf(const CGenMatterRecord& process)
{
    return process.m_strText1;
}
inline void SetProcessClassCallText(CGenMatterRecord& process, const CString& callText)
{
    process.m_strText1 = callText;
}

// The class object's programming name; empty where the class object is the calling object too.
inline const CString& ProcessClassObjectNameOf(const CGenMatterRecord& process)
{
    return process.m_strText2;
}
inline void SetProcessClassObjectName(CGenMatterRecord& process, const CString& name)
{
    process.m_strText2 = name;
}

// The calling object's programming name.
inline const CString& ProcessClassCallingObjectNameOf(const CGenMatterRecord& process)
{
    return process.m_strText3;
}
inline void SetProcessClassCallingObjectName(CGenMatterRecord& process, const CString& name)
{
    process.m_strText3 = name;
}

// The name of the class the process is a method of: the class object's, else the calling
// object's.
inline const CString& ProcessClassNameOf(const CGenMatterRecord& process)
{
    return process.m_strText4;
}
inline void SetProcessClassName(CGenMatterRecord& process, const CString& className)
{
    process.m_strText4 = className;
}

// The name of that class's instance in the generated code.
inline const CString& ProcessClassInstanceNameOf(const CGenMatterRecord& process)
{
    return process.m_strText5;
}
inline void SetProcessClassInstanceName(CGenMatterRecord& process, const CString& instanceName)
{
    process.m_strText5 = instanceName;
}

// The process's access.
inline const CString& ProcessClassAccessOf(const CGenMatterRecord& process)
{
    return process.m_strText7;
}
inline void SetProcessClassAccess(CGenMatterRecord& process, const CString& access)
{
    process.m_strText7 = access;
}

// The process's category.
inline const CString& ProcessClassCategoryOf(const CGenMatterRecord& process)
{
    return process.m_strText8;
}
inline void SetProcessClassCategory(CGenMatterRecord& process, const CString& category)
{
    process.m_strText8 = category;
}

// The process's name as the model holds it.
inline const CString& ProcessClassProcessNameOf(const CGenMatterRecord& process)
{
    return process.m_strText10;
}
inline void SetProcessClassProcessName(CGenMatterRecord& process, const CString& name)
{
    process.m_strText10 = name;
}

// ---- Workflow states (CCodeGenerator::m_pStateList): one record per WORKFLOW_STATE row ----
// Made by the state loader, which names a state of no name after the process it leads to.

// The state's Tag.
inline long WorkflowStateTagOf(const CGenMatterRecord& state)
{
    return state.m_nNumber1;
}
inline void SetWorkflowStateTag(CGenMatterRecord& state, long tag)
{
    state.m_nNumber1 = tag;
}

// The workflow (process) the state belongs to.
inline long WorkflowStateProcessOf(const CGenMatterRecord& state)
{
    return state.m_nNumber2;
}
inline void SetWorkflowStateProcess(CGenMatterRecord& state, long processId)
{
    state.m_nNumber2 = processId;
}

// The state's programming name.
inline const CString& WorkflowStateNameOf(const CGenMatterRecord& state)
{
    return state.m_strText1;
}
inline void SetWorkflowStateName(CGenMatterRecord& state, const CString& name)
{
    state.m_strText1 = name;
}

// The condition the state holds under, as generated code; empty for none.
inline const CString& WorkflowStateConditionOf(const CGenMatterRecord& state)
{
    return state.m_strText2;
}
inline void SetWorkflowStateCondition(CGenMatterRecord& state, const CString& condition)
{
    state.m_strText2 = condition;
}

// The state's name in the generated code: "<programming name>_<tag>".
inline const CString& WorkflowStateCodeNameOf(const CGenMatterRecord& state)
{
    return state.m_strText3;
}
inline void SetWorkflowStateCodeName(CGenMatterRecord& state, const CString& codeName)
{
    state.m_strText3 = codeName;
}

// The name the state is shown by.
inline const CString& WorkflowStateShowNameOf(const CGenMatterRecord& state)
{
    return state.m_strText8;
}
inline void SetWorkflowStateShowName(CGenMatterRecord& state, const CString& showName)
{
    state.m_strText8 = showName;
}

// ---- Workflow links (CCodeGenerator::m_pWorkflowLinkList): one record per
// WORKFLOW_PROCESS_LINK_BY_STATE row that leads into a state still in the model ----
// A state of a workflow between the box it comes out of and the box it leads to, with what the
// workflow states and the previous box's end conditions say of it.

// The workflow (process) the link belongs to.
inline long WorkflowLinkProcessOf(const CGenMatterRecord& link)
{
    return link.m_nNumber1;
}
inline void SetWorkflowLinkProcess(CGenMatterRecord& link, long processId)
{
    link.m_nNumber1 = processId;
}

// The state the link leads through (its tag).
inline long WorkflowLinkStateOf(const CGenMatterRecord& link)
{
    return link.m_nNumber2;
}
inline void SetWorkflowLinkState(CGenMatterRecord& link, long stateTag)
{
    link.m_nNumber2 = stateTag;
}

// The box the state comes out of (its tag), -1 for none.
inline long WorkflowLinkPreviousBoxOf(const CGenMatterRecord& link)
{
    return link.m_nNumber3;
}
inline void SetWorkflowLinkPreviousBox(CGenMatterRecord& link, long boxTag)
{
    link.m_nNumber3 = boxTag;
}

// The box the state leads to (its tag), -1 for none.
inline long WorkflowLinkNextBoxOf(const CGenMatterRecord& link)
{
    return link.m_nNumber4;
}
inline void SetWorkflowLinkNextBox(CGenMatterRecord& link, long boxTag)
{
    link.m_nNumber4 = boxTag;
}

// The state the next box begins with (its tag).
inline long WorkflowLinkNextBeginStateOf(const CGenMatterRecord& link)
{
    return link.m_nNumber5;
}
inline void SetWorkflowLinkNextBeginState(CGenMatterRecord& link, long stateTag)
{
    link.m_nNumber5 = stateTag;
}

// The tags of the previous box's end states, as the model holds them (",12,13,").
inline const CString& WorkflowLinkPreviousEndTagsOf(const CGenMatterRecord& link)
{
    return link.m_strText1;
}
inline void SetWorkflowLinkPreviousEndTags(CGenMatterRecord& link, const CString& tags)
{
    link.m_strText1 = tags;
}

// The code name of the state ("<programming name>_<tag>").
inline const CString& WorkflowLinkStateCodeNameOf(const CGenMatterRecord& link)
{
    return link.m_strText2;
}
inline void SetWorkflowLinkStateCodeName(CGenMatterRecord& link, const CString& codeName)
{
    link.m_strText2 = codeName;
}

// What leads into the state, each after a ";": the previous box's end conditions that name the
// state, then the previous end states by programming name.
inline const CString& WorkflowLinkPreviousEndNamesOf(const CGenMatterRecord& link)
{
    return link.m_strText3;
}
inline void SetWorkflowLinkPreviousEndNames(CGenMatterRecord& link, const CString& ends)
{
    link.m_strText3 = ends;
}

// The code name of the state the next box begins with.
inline const CString& WorkflowLinkNextBeginStateNameOf(const CGenMatterRecord& link)
{
    return link.m_strText4;
}
inline void SetWorkflowLinkNextBeginStateName(CGenMatterRecord& link, const CString& codeName)
{
    link.m_strText4 = codeName;
}

// The same, the previous end states by code name: what the state loop tests the state against.
inline const CString& WorkflowLinkPreviousEndsOf(const CGenMatterRecord& link)
{
    return link.m_strText5;
}
inline void SetWorkflowLinkPreviousEnds(CGenMatterRecord& link, const CString& ends)
{
    link.m_strText5 = ends;
}

// The state's programming name.
inline const CString& WorkflowLinkStateNameOf(const CGenMatterRecord& link)
{
    return link.m_strText7;
}
inline void SetWorkflowLinkStateName(CGenMatterRecord& link, const CString& name)
{
    link.m_strText7 = name;
}

// The name the state is shown by.
inline const CString& WorkflowLinkStateShowNameOf(const CGenMatterRecord& link)
{
    return link.m_strText8;
}
inline void SetWorkflowLinkStateShowName(CGenMatterRecord& link, const CString& showName)
{
    link.m_strText8 = showName;
}

// ---- Workflow boxes (CCodeGenerator::m_pProcessCallList): one record per WORKFLOW_PROCESS row ----
// A box of a workflow: the call of a sub-process, with what the process classes say of the
// called process. Its box link (the box links' list) holds the same box's conditions.

// The workflow (process) the box stands in.
inline long WorkflowBoxProcessOf(const CGenMatterRecord& box)
{
    return box.m_nNumber1;
}
inline void SetWorkflowBoxProcess(CGenMatterRecord& box, long processId)
{
    box.m_nNumber1 = processId;
}

// The box's Tag.
inline long WorkflowBoxTagOf(const CGenMatterRecord& box)
{
    return box.m_nNumber2;
}
inline void SetWorkflowBoxTag(CGenMatterRecord& box, long tag)
{
    box.m_nNumber2 = tag;
}

// The process the box calls (the row's Sub_Process_ID).
inline long WorkflowBoxCalledOf(const CGenMatterRecord& box)
{
    return box.m_nNumber3;
}
inline void SetWorkflowBoxCalled(CGenMatterRecord& box, long processId)
{
    box.m_nNumber3 = processId;
}

// 1 when the box runs concurrently, else 0.
inline void SetWorkflowBoxConcurrent(CGenMatterRecord& box, long concurrent)
{
    box.m_nNumber4 = concurrent;
}

// What calls the called process (its class's call text).
inline const CString& WorkflowBoxCallTextOf(const CGenMatterRecord& box)
{
    return box.m_strText2;
}
inline void SetWorkflowBoxCallText(CGenMatterRecord& box, const CString& callText)
{
    box.m_strText2 = callText;
}

// The called process's calling object, class and instance names (its class's).
inline void SetWorkflowBoxCallingObjectName(CGenMatterRecord& box, const CString& name)
{
    box.m_strText3 = name;
}
inline void SetWorkflowBoxClassName(CGenMatterRecord& box, const CString& className)
{
    box.m_strText4 = className;
}
inline void SetWorkflowBoxInstanceName(CGenMatterRecord& box, const CString& instanceName)
{
    box.m_strText5 = instanceName;
}

// The values the box hands to the called process's parameters, ";" between them.
inline const CString& WorkflowBoxParameterValuesOf(const CGenMatterRecord& box)
{
    return box.m_strText7;
}
inline void SetWorkflowBoxParameterValues(CGenMatterRecord& box, const CString& values)
{
    box.m_strText7 = values;
}

// The called process's class object name (its class's).
inline const CString& WorkflowBoxClassObjectNameOf(const CGenMatterRecord& box)
{
    return box.m_strText8;
}
inline void SetWorkflowBoxClassObjectName(CGenMatterRecord& box, const CString& name)
{
    box.m_strText8 = name;
}

// The variables the call may use and those it returns values in, each list followed by ",".
inline const CString& WorkflowBoxVariablesOf(const CGenMatterRecord& box)
{
    return box.m_strText9;
}
inline void SetWorkflowBoxVariables(CGenMatterRecord& box, const CString& variables)
{
    box.m_strText9 = variables;
}

// The called process's category.
inline const CString& WorkflowBoxCategoryOf(const CGenMatterRecord& box)
{
    return box.m_strText10;
}
inline void SetWorkflowBoxCategory(CGenMatterRecord& box, const CString& category)
{
    box.m_strText10 = category;
}

// ---- Box links (CCodeGenerator::m_pProcessCallEndList): one record per WORKFLOW_PROCESS row ----
// The conditions of a workflow box, beside its record in the workflow boxes' list: how the call
// is entered and left, and the end states its end conditions lead to.

// The workflow (process) the box stands in.
inline void SetBoxLinkProcess(CGenMatterRecord& box, long processId)
{
    box.m_nNumber1 = processId;
}

// The box's Tag.
inline long BoxLinkTagOf(const CGenMatterRecord& box)
{
    return box.m_nNumber2;
}
inline void SetBoxLinkTag(CGenMatterRecord& box, long tag)
{
    box.m_nNumber2 = tag;
}
// The tag's slot, for the indexes that look boxes up by their tag.
inline constexpr long CGenMatterRecord::*kBoxLinkTagSlot = &CGenMatterRecord::m_nNumber2;

// The process the box calls (the row's Sub_Process_ID).
inline long BoxLinkCalledOf(const CGenMatterRecord& box)
{
    return box.m_nNumber3;
}
inline void SetBoxLinkCalled(CGenMatterRecord& box, long processId)
{
    box.m_nNumber3 = processId;
}

// 1 when the called process is a workflow with boxes of its own, else 0: its end states, not the
// box's end conditions, tell where the workflow goes on.
inline long BoxLinkCalledHasBoxes(const CGenMatterRecord& box)
{
    return box.m_nNumber5;
}
inline void SetBoxLinkCalledHasBoxes(CGenMatterRecord& box, long hasBoxes)
{
    box.m_nNumber5 = hasBoxes;
}

// The box's end conditions, ";" between them, as the model holds them.
inline const CString& BoxLinkEndConditionsOf(const CGenMatterRecord& box)
{
    return box.m_strText2;
}
inline void SetBoxLinkEndConditions(CGenMatterRecord& box, const CString& conditions)
{
    box.m_strText2 = conditions;
}

// The called process's category (its class's).
inline void SetBoxLinkCalledCategory(CGenMatterRecord& box, const CString& category)
{
    box.m_strText3 = category;
}

// The variables the global state test of the box monitors (only the box that starts the test).
inline const CString& BoxLinkMonitoringVariablesOf(const CGenMatterRecord& box)
{
    return box.m_strText4;
}
inline void SetBoxLinkMonitoringVariables(CGenMatterRecord& box, const CString& variables)
{
    box.m_strText4 = variables;
}

// The box's entrance and exit conditions, as the model holds them.
inline void SetBoxLinkEntranceCondition(CGenMatterRecord& box, const CString& condition)
{
    box.m_strText5 = condition;
}
inline void SetBoxLinkExitCondition(CGenMatterRecord& box, const CString& condition)
{
    box.m_strText6 = condition;
}

// The global state test's expression, as "Until_State(9,9)" (only the box that starts the test);
// the first such box's with its variable section.
inline const CString& BoxLinkGlobalTestOf(const CGenMatterRecord& box)
{
    return box.m_strText7;
}
inline void SetBoxLinkGlobalTest(CGenMatterRecord& box, const CString& test)
{
    box.m_strText7 = test;
}

// The end states the end conditions lead to, in their order ("Done:12; Late:13").
inline const CString& BoxLinkEndStatesOf(const CGenMatterRecord& box)
{
    return box.m_strText8;
}
inline void SetBoxLinkEndStates(CGenMatterRecord& box, const CString& endStates)
{
    box.m_strText8 = endStates;
}

// ---- Sub-process links (CCodeGenerator::m_pSubProcessPairList): one record per
// PROCESS_SUB_PROCESS pair of two processes the model holds ----
// A process and one process it calls, with what the process classes say of the called one. The
// links are the links of the processes' chains of callers (ChainEnd.h).

// The calling process (the pair's Process_ID).
inline long SubProcessLinkParentOf(const CGenMatterRecord& link)
{
    return link.m_nNumber1;
}
inline void SetSubProcessLinkParent(CGenMatterRecord& link, long processId)
{
    link.m_nNumber1 = processId;
}

// The called process (the pair's Sub_ID).
inline long SubProcessLinkChildOf(const CGenMatterRecord& link)
{
    return link.m_nNumber2;
}
inline void SetSubProcessLinkChild(CGenMatterRecord& link, long processId)
{
    link.m_nNumber2 = processId;
}
// The called process's slot, for the indexes that look links up by the process they call.
inline constexpr long CGenMatterRecord::*kSubProcessLinkChildSlot = &CGenMatterRecord::m_nNumber2;

// The root process of the caller's chain, kept by the chain walk once found; -1 before.
inline void SetSubProcessLinkRootId(CGenMatterRecord& link, long rootId)
{
    link.m_nNumber4 = rootId;
}

// What calls the calling process and the called one (their processes' call texts).
inline void SetSubProcessLinkParentCallText(CGenMatterRecord& link, const CString& callText)
{
    link.m_strText1 = callText;
}
inline const CString& SubProcessLinkCallTextOf(const CGenMatterRecord& link)
{
    return link.m_strText2;
}
inline void SetSubProcessLinkCallText(CGenMatterRecord& link, const CString& callText)
{
    link.m_strText2 = callText;
}

// The called process's calling object, class and instance names (its class's).
inline const CString& SubProcessLinkCallingObjectNameOf(const CGenMatterRecord& link)
{
    return link.m_strText3;
}
inline void SetSubProcessLinkCallingObjectName(CGenMatterRecord& link, const CString& name)
{
    link.m_strText3 = name;
}
inline void SetSubProcessLinkClassName(CGenMatterRecord& link, const CString& className)
{
    link.m_strText4 = className;
}
inline void SetSubProcessLinkInstanceName(CGenMatterRecord& link, const CString& instanceName)
{
    link.m_strText5 = instanceName;
}

// The called process's access.
inline const CString& SubProcessLinkAccessOf(const CGenMatterRecord& link)
{
    return link.m_strText7;
}
inline void SetSubProcessLinkAccess(CGenMatterRecord& link, const CString& access)
{
    link.m_strText7 = access;
}

// The called process's class object name (its class's); empty where the called process is a
// method of the caller's class.
inline const CString& SubProcessLinkClassObjectNameOf(const CGenMatterRecord& link)
{
    return link.m_strText8;
}
inline void SetSubProcessLinkClassObjectName(CGenMatterRecord& link, const CString& name)
{
    link.m_strText8 = name;
}

// ---- Process variables (CCodeGenerator::m_pProcessVariableList): one record per
// PROCESS_VARIABLE_DEFINITION row ----
// A variable of a process, with the root process and root object whose files declare it.

// The variable's Tag.
inline void SetProcessVariableTag(CGenMatterRecord& variable, long tag)
{
    variable.m_nNumber1 = tag;
}

// The process the variable is defined in.
inline long ProcessVariableProcessOf(const CGenMatterRecord& variable)
{
    return variable.m_nNumber2;
}
inline void SetProcessVariableProcess(CGenMatterRecord& variable, long processId)
{
    variable.m_nNumber2 = processId;
}

// The object whose class the variable's class is (the row's Class_ObjectID); 0 or less for a
// variable of a class of its own.
inline long ProcessVariableClassObjectOf(const CGenMatterRecord& variable)
{
    return variable.m_nNumber3;
}
inline void SetProcessVariableClassObject(CGenMatterRecord& variable, long objectId)
{
    variable.m_nNumber3 = objectId;
}

// The root process of the variable's process, -1 for a process that is not placed.
inline long ProcessVariableRootProcessOf(const CGenMatterRecord& variable)
{
    return variable.m_nNumber4;
}
inline void SetProcessVariableRootProcess(CGenMatterRecord& variable, long processId)
{
    variable.m_nNumber4 = processId;
}

// 1 when the variable is local to its process's method, else 0 (a global of the root's files).
inline long ProcessVariableIsLocal(const CGenMatterRecord& variable)
{
    return variable.m_nNumber5;
}
inline void SetProcessVariableIsLocal(CGenMatterRecord& variable, long isLocal)
{
    variable.m_nNumber5 = isLocal;
}

// 1 when the variable is a defined constant, else 0.
inline long ProcessVariableIsConstant(const CGenMatterRecord& variable)
{
    return variable.m_nNumber6;
}
inline void SetProcessVariableIsConstant(CGenMatterRecord& variable, long isConstant)
{
    variable.m_nNumber6 = isConstant;
}

// The root object: the object of the root process's link, whose files declare the variable; -1
// for none.
inline long ProcessVariableRootObjectOf(const CGenMatterRecord& variable)
{
    return variable.m_nNumber7;
}
inline void SetProcessVariableRootObject(CGenMatterRecord& variable, long objectId)
{
    variable.m_nNumber7 = objectId;
}

// The variable's class ("CString", "CTime*", ...), "Cstring" and "Ctime" read as the class.
inline const CString& ProcessVariableClassNameOf(const CGenMatterRecord& variable)
{
    return variable.m_strText1;
}
inline void SetProcessVariableClassName(CGenMatterRecord& variable, const CString& className)
{
    variable.m_strText1 = className;
}

// The variable's programming name.
inline const CString& ProcessVariableNameOf(const CGenMatterRecord& variable)
{
    return variable.m_strText2;
}
inline void SetProcessVariableName(CGenMatterRecord& variable, const CString& name)
{
    variable.m_strText2 = name;
}

// The variable's initial value, as generated code.
inline const CString& ProcessVariableInitialValueOf(const CGenMatterRecord& variable)
{
    return variable.m_strText3;
}
inline void SetProcessVariableInitialValue(CGenMatterRecord& variable, const CString& value)
{
    variable.m_strText3 = value;
}

// The include lines the variable's class needs (the row's Source_File).
inline const CString& ProcessVariableSourceFileOf(const CGenMatterRecord& variable)
{
    return variable.m_strText4;
}
inline void SetProcessVariableSourceFile(CGenMatterRecord& variable, const CString& sourceFile)
{
    variable.m_strText4 = sourceFile;
}

// The variable's net host and the name it is shown by, as the model holds them.
inline void SetProcessVariableNetHost(CGenMatterRecord& variable, const CString& netHost)
{
    variable.m_strText5 = netHost;
}
inline void SetProcessVariableShowName(CGenMatterRecord& variable, const CString& showName)
{
    variable.m_strText11 = showName;
}

// ---- Web page users (CCodeGenerator::m_pWebPageUserList): one record per web page ----

// The web page's Matter_ID.
inline long WebPageUserPageOf(const CGenMatterRecord& page)
{
    return page.m_nNumber1;
}
inline void SetWebPageUserPage(CGenMatterRecord& page, long pageId)
{
    page.m_nNumber1 = pageId;
}

// The web page's form show name.
inline const CString& WebPageUserShowNameOf(const CGenMatterRecord& page)
{
    return page.m_strText1;
}
inline void SetWebPageUserShowName(CGenMatterRecord& page, const CString& showName)
{
    page.m_strText1 = showName;
}

// The actors the page is used by, their ids expanded.
inline const CString& WebPageUserUsedByOf(const CGenMatterRecord& page)
{
    return page.m_strText2;
}
inline void SetWebPageUserUsedBy(CGenMatterRecord& page, const CString& usedBy)
{
    page.m_strText2 = usedBy;
}

// ---- Actors (CCodeGenerator::m_pActorList): one record per ACTOR row ----

// The actor's Actor_ID.
inline long ActorIdOf(const CGenMatterRecord& actor)
{
    return actor.m_nNumber1;
}
inline void SetActorId(CGenMatterRecord& actor, long id)
{
    actor.m_nNumber1 = id;
}

// 1 while no actor link names the actor as a sub-actor (it stands at the top), else 0.
inline long ActorIsTopLevel(const CGenMatterRecord& actor)
{
    return actor.m_nNumber2;
}
inline void SetActorTopLevel(CGenMatterRecord& actor, long topLevel)
{
    actor.m_nNumber2 = topLevel;
}

// The actor's name ("Administrator", ...).
inline const CString& ActorNameOf(const CGenMatterRecord& actor)
{
    return actor.m_strText1;
}
inline void SetActorName(CGenMatterRecord& actor, const CString& name)
{
    actor.m_strText1 = name;
}

// The actor's programming name.
inline const CString& ActorProgrammingNameOf(const CGenMatterRecord& actor)
{
    return actor.m_strText2;
}
inline void SetActorProgrammingName(CGenMatterRecord& actor, const CString& name)
{
    actor.m_strText2 = name;
}

// The actor's description.
inline const CString& ActorDescriptionOf(const CGenMatterRecord& actor)
{
    return actor.m_strText4;
}
inline void SetActorDescription(CGenMatterRecord& actor, const CString& description)
{
    actor.m_strText4 = description;
}

// ---- Actor links (CCodeGenerator::m_pActorLinkList): one record per ACTOR_SUBACTOR row ----
// Led by one link from no actor (-1) to each top-level actor, so that the hierarchy written to
// the generated database has its roots. Their email is always empty.

// The actor above, -1 for the link to a top-level actor.
inline long ActorLinkActorOf(const CGenMatterRecord& link)
{
    return link.m_nNumber1;
}
inline void SetActorLinkActor(CGenMatterRecord& link, long actorId)
{
    link.m_nNumber1 = actorId;
}

// The sub-actor.
inline long ActorLinkSubActorOf(const CGenMatterRecord& link)
{
    return link.m_nNumber2;
}
inline void SetActorLinkSubActor(CGenMatterRecord& link, long actorId)
{
    link.m_nNumber2 = actorId;
}

// The name of the actor above, empty for a link to a top-level actor.
inline const CString& ActorLinkActorNameOf(const CGenMatterRecord& link)
{
    return link.m_strText1;
}
inline void SetActorLinkActorName(CGenMatterRecord& link, const CString& name)
{
    link.m_strText1 = name;
}

// The sub-actor's name.
inline const CString& ActorLinkSubActorNameOf(const CGenMatterRecord& link)
{
    return link.m_strText2;
}
inline void SetActorLinkSubActorName(CGenMatterRecord& link, const CString& name)
{
    link.m_strText2 = name;
}

// The sub-actor's description.
inline const CString& ActorLinkDescriptionOf(const CGenMatterRecord& link)
{
    return link.m_strText4;
}
inline void SetActorLinkDescription(CGenMatterRecord& link, const CString& description)
{
    link.m_strText4 = description;
}

// ---- Form transfers (CCodeGenerator::m_pFormTransferList): one record per Form_And_Transfer row ----
// What a form hands back to its caller and who may use it, with the form's own names.

// The form (the row's FormingMatter_ID).
inline long FormTransferFormOf(const CGenMatterRecord& transfer)
{
    return transfer.m_nNumber1;
}
inline void SetFormTransferForm(CGenMatterRecord& transfer, long formId)
{
    transfer.m_nNumber1 = formId;
}

// The table the form stores into; the model's rows give none (0), and the form item pass's own
// finding of a form's table takes its place.
inline long FormTransferTableOf(const CGenMatterRecord& transfer)
{
    return transfer.m_nNumber3;
}

// The objects the form returns, each once, as "name:id" entries joined by ";".
inline const CString& FormTransferReturnListOf(const CGenMatterRecord& transfer)
{
    return transfer.m_strText1;
}
inline void SetFormTransferReturnList(CGenMatterRecord& transfer, const CString& returnList)
{
    transfer.m_strText1 = returnList;
}

// The form's reset program, as the model holds it.
inline void SetFormTransferResetProgram(CGenMatterRecord& transfer, const CString& program)
{
    transfer.m_strText2 = program;
}

// The actors the form is used by, their ids expanded.
inline const CString& FormTransferUsedByOf(const CGenMatterRecord& transfer)
{
    return transfer.m_strText3;
}
inline void SetFormTransferUsedBy(CGenMatterRecord& transfer, const CString& usedBy)
{
    transfer.m_strText3 = usedBy;
}

// The form's description.
inline const CString& FormTransferDescriptionOf(const CGenMatterRecord& transfer)
{
    return transfer.m_strText4;
}
inline void SetFormTransferDescription(CGenMatterRecord& transfer, const CString& description)
{
    transfer.m_strText4 = description;
}

// The condition under which the form is unable, as the model holds it.
inline void SetFormTransferUnableCondition(CGenMatterRecord& transfer, const CString& condition)
{
    transfer.m_strText5 = condition;
}

// The form's show name.
inline const CString& FormTransferShowNameOf(const CGenMatterRecord& transfer)
{
    return transfer.m_strText6;
}
inline void SetFormTransferShowName(CGenMatterRecord& transfer, const CString& showName)
{
    transfer.m_strText6 = showName;
}

// The form's data type ("Form", "Dialog On Menu", ...).
inline const CString& FormTransferDataTypeOf(const CGenMatterRecord& transfer)
{
    return transfer.m_strText7;
}
inline void SetFormTransferDataType(CGenMatterRecord& transfer, const CString& dataType)
{
    transfer.m_strText7 = dataType;
}

// ---- Class sources (CCodeGenerator::m_pClassSourceList): one record per Class_Source row ----

// 1 when the class may be inherited from, else 0.
inline long ClassSourceInheritable(const CGenMatterRecord& source)
{
    return source.m_nNumber1;
}
inline void SetClassSourceInheritable(CGenMatterRecord& source, long inheritable)
{
    source.m_nNumber1 = inheritable;
}

// The class's name.
inline const CString& ClassSourceClassNameOf(const CGenMatterRecord& source)
{
    return source.m_strText1;
}
inline void SetClassSourceClassName(CGenMatterRecord& source, const CString& className)
{
    source.m_strText1 = className;
}

// The initial value of a variable of the class.
inline const CString& ClassSourceInitialValueOf(const CGenMatterRecord& source)
{
    return source.m_strText2;
}
inline void SetClassSourceInitialValue(CGenMatterRecord& source, const CString& value)
{
    source.m_strText2 = value;
}

// The include lines a user of the class needs, joined by ";".
inline const CString& ClassSourceIncludeOf(const CGenMatterRecord& source)
{
    return source.m_strText3;
}
inline void SetClassSourceInclude(CGenMatterRecord& source, const CString& include)
{
    source.m_strText3 = include;
}

// The net host of the class's source.
inline const CString& ClassSourceNetHostOf(const CGenMatterRecord& source)
{
    return source.m_strText4;
}
inline void SetClassSourceNetHost(CGenMatterRecord& source, const CString& netHost)
{
    source.m_strText4 = netHost;
}

// ---- Base links (CCodeGenerator::m_pBaseLinkList): one record per INHERIT_MATTER row ----
// Followed by one link to the library's base for each database table object (CObject) and
// object list (CObList), which have no row of their own.

// The inherit type (the access) of the link: its Rela_ID, the "public" row's where the row gives
// none.
inline long BaseLinkAccessIdOf(const CGenMatterRecord& link)
{
    return link.m_nNumber1;
}
inline void SetBaseLinkAccessId(CGenMatterRecord& link, long accessId)
{
    link.m_nNumber1 = accessId;
}

// The base object, -1 for a base of the library.
inline long BaseLinkBaseObjectOf(const CGenMatterRecord& link)
{
    return link.m_nNumber2;
}
inline void SetBaseLinkBaseObject(CGenMatterRecord& link, long objectId)
{
    link.m_nNumber2 = objectId;
}

// The object that derives from the base.
inline long BaseLinkDerivedObjectOf(const CGenMatterRecord& link)
{
    return link.m_nNumber3;
}
inline void SetBaseLinkDerivedObject(CGenMatterRecord& link, long objectId)
{
    link.m_nNumber3 = objectId;
}

// The row's direction, 1 for a library base.
inline long BaseLinkDirectionOf(const CGenMatterRecord& link)
{
    return link.m_nNumber4;
}
inline void SetBaseLinkDirection(CGenMatterRecord& link, long direction)
{
    link.m_nNumber4 = direction;
}

// The access the class derives by ("public", ...).
inline const CString& BaseLinkAccessOf(const CGenMatterRecord& link)
{
    return link.m_strText1;
}
inline void SetBaseLinkAccess(CGenMatterRecord& link, const CString& access)
{
    link.m_strText1 = access;
}

// The base's class name: the base object's, else the library's base ("CObject", "CObList").
inline const CString& BaseLinkBaseClassOf(const CGenMatterRecord& link)
{
    return link.m_strText2;
}
inline void SetBaseLinkBaseClass(CGenMatterRecord& link, const CString& className)
{
    link.m_strText2 = className;
}

// The programming name of the first process variable of the base class, where it has one.
inline const CString& BaseLinkBaseVariableOf(const CGenMatterRecord& link)
{
    return link.m_strText3;
}
inline void SetBaseLinkBaseVariable(CGenMatterRecord& link, const CString& name)
{
    link.m_strText3 = name;
}

// The initial value of that variable; a first base whose variable has one gets its header
// included.
inline const CString& BaseLinkBaseVariableValueOf(const CGenMatterRecord& link)
{
    return link.m_strText4;
}
inline void SetBaseLinkBaseVariableValue(CGenMatterRecord& link, const CString& value)
{
    link.m_strText4 = value;
}

// ---- System names (CCodeGenerator::m_pSystemNameList): one record per System_Defined_Name row ----
// The user names (m_pUserNameList), one per User_Name_List_Definition row, are made alike.

// The class the name belongs to.
inline const CString& DefinedNameClassOf(const CGenMatterRecord& name)
{
    return name.m_strText1;
}
inline void SetDefinedNameClass(CGenMatterRecord& name, const CString& className)
{
    name.m_strText1 = className;
}

// The list the name is an item of ("Process Parameter Name", ...).
inline const CString& DefinedNameListOf(const CGenMatterRecord& name)
{
    return name.m_strText2;
}
inline void SetDefinedNameList(CGenMatterRecord& name, const CString& listName)
{
    name.m_strText2 = listName;
}

// The name itself, the list's item.
inline const CString& DefinedNameItemOf(const CGenMatterRecord& name)
{
    return name.m_strText3;
}
inline void SetDefinedNameItem(CGenMatterRecord& name, const CString& itemName)
{
    name.m_strText3 = itemName;
}

// ---- Tables (CCodeGenerator::m_pTableList): one record per object whose data type begins with
// "Database Table" ----
// Made by the object walk; the key filters and the key's names come once the member links are
// read (BuildKeyFilterTexts).

// The table object's Matter_ID.
inline long TableIdOf(const CGenMatterRecord& table)
{
    return table.m_nNumber1;
}
inline void SetTableId(CGenMatterRecord& table, long id)
{
    table.m_nNumber1 = id;
}

// The process the table object belongs to, as its object record has it.
inline void SetTableOwner(CGenMatterRecord& table, long processId)
{
    table.m_nNumber2 = processId;
}

// The mark the object walk gives every table record (1); no phase reads it.
inline void SetTableMark(CGenMatterRecord& table, long mark)
{
    table.m_nNumber3 = mark;
}

// The table's programming name.
inline const CString& TableNameOf(const CGenMatterRecord& table)
{
    return table.m_strText1;
}
inline void SetTableName(CGenMatterRecord& table, const CString& name)
{
    table.m_strText1 = name;
}

// The table object's owner name, as its object record has it.
inline void SetTableOwnerName(CGenMatterRecord& table, const CString& name)
{
    table.m_strText2 = name;
}

// The filter over the table's key members, as generated code that reads the form's key
// variables ("<member>_<id>"); empty for a table without a key.
inline const CString& TableKeyFilterOf(const CGenMatterRecord& table)
{
    return table.m_strText3;
}
inline void SetTableKeyFilter(CGenMatterRecord& table, const CString& filter)
{
    table.m_strText3 = filter;
}

// The same filter over the class's own key members, reached through their pointers
// ("*<member>"): the save filter of the table's class.
inline const CString& TableSaveFilterOf(const CGenMatterRecord& table)
{
    return table.m_strText4;
}
inline void SetTableSaveFilter(CGenMatterRecord& table, const CString& filter)
{
    table.m_strText4 = filter;
}

// The form's variable of the first key member ("<member>_<id>").
inline const CString& TableKeyVariableOf(const CGenMatterRecord& table)
{
    return table.m_strText5;
}
inline void SetTableKeyVariable(CGenMatterRecord& table, const CString& variable)
{
    table.m_strText5 = variable;
}

// The programming name of the first key member.
inline const CString& TableKeyNameOf(const CGenMatterRecord& table)
{
    return table.m_strText6;
}
inline void SetTableKeyName(CGenMatterRecord& table, const CString& name)
{
    table.m_strText6 = name;
}

// The table's FormShow_Name.
inline const CString& TableShowNameOf(const CGenMatterRecord& table)
{
    return table.m_strText11;
}
inline void SetTableShowName(CGenMatterRecord& table, const CString& showName)
{
    table.m_strText11 = showName;
}

// ---- Submit targets (CCodeGenerator::m_pSubmitTargetList): one record per entry of a
// SUBMIT_TARGETS row's target list ----
// A row without a target list gives one record with no sent and no target item. Every record of
// a row carries the row's address, lists and type.

// The form (the row's FormingMatterID).
inline long SubmitTargetFormOf(const CGenMatterRecord& target)
{
    return target.m_nNumber1;
}
inline void SetSubmitTargetForm(CGenMatterRecord& target, long formId)
{
    target.m_nNumber1 = formId;
}

// The item that submits (the row's SubMatterID).
inline long SubmitTargetItemOf(const CGenMatterRecord& target)
{
    return target.m_nNumber2;
}
inline void SetSubmitTargetItem(CGenMatterRecord& target, long itemId)
{
    target.m_nNumber2 = itemId;
}

// The item whose value the entry sends, -1 for none.
inline long SubmitTargetSentItemOf(const CGenMatterRecord& target)
{
    return target.m_nNumber3;
}
inline void SetSubmitTargetSentItem(CGenMatterRecord& target, long itemId)
{
    target.m_nNumber3 = itemId;
}

// The item of the target that receives the value, -1 for none.
inline long SubmitTargetTargetItemOf(const CGenMatterRecord& target)
{
    return target.m_nNumber4;
}
inline void SetSubmitTargetTargetItem(CGenMatterRecord& target, long itemId)
{
    target.m_nNumber4 = itemId;
}

// The variable of the sent item ("<programming name>_<id>").
inline const CString& SubmitTargetSentVariableOf(const CGenMatterRecord& target)
{
    return target.m_strText1;
}
inline void SetSubmitTargetSentVariable(CGenMatterRecord& target, const CString& variable)
{
    target.m_strText1 = variable;
}

// The class of the sent item, "char" when it is no object.
inline const CString& SubmitTargetSentClassOf(const CGenMatterRecord& target)
{
    return target.m_strText2;
}
inline void SetSubmitTargetSentClass(CGenMatterRecord& target, const CString& className)
{
    target.m_strText2 = className;
}

// The name of the entry in the target list, before its id.
inline const CString& SubmitTargetTargetNameOf(const CGenMatterRecord& target)
{
    return target.m_strText3;
}
inline void SetSubmitTargetTargetName(CGenMatterRecord& target, const CString& name)
{
    target.m_strText3 = name;
}

// The target's address (the row's Target_Address).
inline const CString& SubmitTargetAddressOf(const CGenMatterRecord& target)
{
    return target.m_strText4;
}
inline void SetSubmitTargetAddress(CGenMatterRecord& target, const CString& address)
{
    target.m_strText4 = address;
}

// The row's list of sent items and its send context, as the model holds them.
inline void SetSubmitTargetSentList(CGenMatterRecord& target, const CString& sentList)
{
    target.m_strText5 = sentList;
}
inline void SetSubmitTargetContext(CGenMatterRecord& target, const CString& context)
{
    target.m_strText6 = context;
}

// The format the target receives the value in: the row's entry of its receive list without its
// brackets, else the sent item's date mask.
inline const CString& SubmitTargetFormatOf(const CGenMatterRecord& target)
{
    return target.m_strText7;
}
inline void SetSubmitTargetFormat(CGenMatterRecord& target, const CString& format)
{
    target.m_strText7 = format;
}

// The row's Target_Address once more, as the model holds it.
inline void SetSubmitTargetRowAddress(CGenMatterRecord& target, const CString& address)
{
    target.m_strText8 = address;
}

// The row's whole target list, its brace groups taken out.
inline const CString& SubmitTargetTargetListOf(const CGenMatterRecord& target)
{
    return target.m_strText9;
}
inline void SetSubmitTargetTargetList(CGenMatterRecord& target, const CString& targetList)
{
    target.m_strText9 = targetList;
}

// The target's type (the row's Target_Type).
inline const CString& SubmitTargetTypeOf(const CGenMatterRecord& target)
{
    return target.m_strText10;
}
inline void SetSubmitTargetType(CGenMatterRecord& target, const CString& type)
{
    target.m_strText10 = type;
}

// The class of the target item, "CString" when it is no object.
inline const CString& SubmitTargetTargetClassOf(const CGenMatterRecord& target)
{
    return target.m_strText11;
}
inline void SetSubmitTargetTargetClass(CGenMatterRecord& target, const CString& className)
{
    target.m_strText11 = className;
}

// ---- Form item details (CCodeGenerator::m_pFormItemDetailList): one record per form item ----
// Made beside each form item's record by the form item pass, each put at the head of the list:
// the item's size and the web page element it stands for.

// The form the item stands on.
inline long FormItemDetailFormOf(const CGenMatterRecord& detail)
{
    return detail.m_nNumber1;
}
inline void SetFormItemDetailForm(CGenMatterRecord& detail, long formId)
{
    detail.m_nNumber1 = formId;
}

// The item's own id.
inline long FormItemDetailItemOf(const CGenMatterRecord& detail)
{
    return detail.m_nNumber2;
}
inline void SetFormItemDetailItem(CGenMatterRecord& detail, long itemId)
{
    detail.m_nNumber2 = itemId;
}

// The web page element the item stands for (the row's Web_SubMatter_ID), -1 for none.
inline long FormItemDetailWebElementOf(const CGenMatterRecord& detail)
{
    return detail.m_nNumber3;
}
inline void SetFormItemDetailWebElement(CGenMatterRecord& detail, long elementId)
{
    detail.m_nNumber3 = elementId;
}

// The item's width and height in cells (the row's Wide_No and High_No).
inline long FormItemDetailWidthOf(const CGenMatterRecord& detail)
{
    return detail.m_nNumber4;
}
inline void SetFormItemDetailWidth(CGenMatterRecord& detail, long width)
{
    detail.m_nNumber4 = width;
}
inline long FormItemDetailHeightOf(const CGenMatterRecord& detail)
{
    return detail.m_nNumber5;
}
inline void SetFormItemDetailHeight(CGenMatterRecord& detail, long height)
{
    detail.m_nNumber5 = height;
}

// The item's programming name: its member link's member, else its own object's.
inline const CString& FormItemDetailNameOf(const CGenMatterRecord& detail)
{
    return detail.m_strText2;
}
inline void SetFormItemDetailName(CGenMatterRecord& detail, const CString& name)
{
    detail.m_strText2 = name;
}

// The element's name in the captured page, else the show name of the element's object.
inline const CString& FormItemDetailElementNameOf(const CGenMatterRecord& detail)
{
    return detail.m_strText3;
}
inline void SetFormItemDetailElementName(CGenMatterRecord& detail, const CString& name)
{
    detail.m_strText3 = name;
}

// ---- Process actors (CCodeGenerator::m_pProcessActorList): one record per PROCESS_ACTOR row ----

// The process.
inline long ProcessActorProcessOf(const CGenMatterRecord& record)
{
    return record.m_nNumber1;
}
inline void SetProcessActorProcess(CGenMatterRecord& record, long processId)
{
    record.m_nNumber1 = processId;
}

// The actor who may use the process.
inline long ProcessActorActorOf(const CGenMatterRecord& record)
{
    return record.m_nNumber2;
}
inline void SetProcessActorActor(CGenMatterRecord& record, long actorId)
{
    record.m_nNumber2 = actorId;
}

// 1 when the first workflow box that calls the process runs concurrently, else 0.
inline long ProcessActorConcurrentOf(const CGenMatterRecord& record)
{
    return record.m_nNumber3;
}
inline void SetProcessActorConcurrent(CGenMatterRecord& record, long concurrent)
{
    record.m_nNumber3 = concurrent;
}

// The actor's name and programming name, empty for an actor the actor list does not hold.
inline const CString& ProcessActorNameOf(const CGenMatterRecord& record)
{
    return record.m_strText1;
}
inline void SetProcessActorName(CGenMatterRecord& record, const CString& name)
{
    record.m_strText1 = name;
}
inline const CString& ProcessActorProgrammingNameOf(const CGenMatterRecord& record)
{
    return record.m_strText2;
}
inline void SetProcessActorProgrammingName(CGenMatterRecord& record, const CString& name)
{
    record.m_strText2 = name;
}

// All the actors of the process, "<name>:<id>" entries joined by ";" in list order; every record
// of the process carries it.
inline const CString& ProcessActorListOf(const CGenMatterRecord& record)
{
    return record.m_strText3;
}
inline void SetProcessActorList(CGenMatterRecord& record, const CString& actors)
{
    record.m_strText3 = actors;
}

// ---- Inherit types (CCodeGenerator::m_pInheritTypeList): one record per Inherit_Type_Definition
// row ----

// The type's Rela_ID.
inline long InheritTypeIdOf(const CGenMatterRecord& type)
{
    return type.m_nNumber1;
}
inline void SetInheritTypeId(CGenMatterRecord& type, long id)
{
    type.m_nNumber1 = id;
}

// The access the type names ("public", "protected", ...).
inline const CString& InheritTypeNameOf(const CGenMatterRecord& type)
{
    return type.m_strText1;
}
inline void SetInheritTypeName(CGenMatterRecord& type, const CString& name)
{
    type.m_strText1 = name;
}
