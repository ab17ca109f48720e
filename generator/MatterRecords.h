#pragma once
// The records of the generator's lists read by name. Each list's records are CGenMatterRecords
// whose numbered slots mean what that list gives them; the accessors below name the slots list by
// list, one section each, so that a slot's meaning is written down once and every reader and
// writer of a list goes through them. Every list of CCodeGenerator has its section here; only the
// generic code that copies or keys every slot of any record reads the slots by number.

#include "model/GenMatterRecord.h"

// A slot read and written by name: `getter` answers the slot of a record, `setter` stores a value
// into it. Each list's section below names its slots so, with what the slot holds above it.
#define RECORD_NUMBER_SLOT(getter, setter, slot)                                                   \
    inline long getter(const CGenMatterRecord& record) { return record.slot; }                      \
    inline void setter(CGenMatterRecord& record, long value) { record.slot = value; }
#define RECORD_TEXT_SLOT(getter, setter, slot)                                                     \
    inline const CString& getter(const CGenMatterRecord& record) { return record.slot; }            \
    inline void setter(CGenMatterRecord& record, const CString& value) { record.slot = value; }

// ---- Form items (CCodeGenerator::m_pFormItemList): one record for one item of one form ----
// Made by the form item pass from the FORM_SUBMATTER rows; the form passes of every kind (dialog,
// form view, web form) read them through these.

// The form the item stands on.
RECORD_NUMBER_SLOT(FormItemFormOf, SetFormItemForm, m_nNumber1)

// The item's own id (its object's Matter_ID).
RECORD_NUMBER_SLOT(FormItemIdOf, SetFormItemId, m_nNumber2)

// The item's kind ("EditBox", "Button Save", ...).
RECORD_TEXT_SLOT(FormItemKindOf, SetFormItemKind, m_strText1)

// The item's owner data type: its container's, or kFormItemDatabaseComboOwner for a combo box
// filled from a table.
RECORD_TEXT_SLOT(FormItemOwnerTypeOf, SetFormItemOwnerType, m_strText4)

// Whether the item's owner is a database table: a field of the table the form stores into.
inline BOOL FormItemOwnedByTable(const CGenMatterRecord& item)
{
    return FormItemOwnerTypeOf(item).Left(14) == "Database Table";
}

// The owner data type that marks a combo box filled from a database table.
inline constexpr char kFormItemDatabaseComboOwner[] = "FillData_ComboBox Database Table";

// The item's count of lines, as the row holds it; an edit box's is 1.
RECORD_NUMBER_SLOT(FormItemLineCountOf, SetFormItemLineCount, m_nNumber3)

// The item whose value this item equals (its equal-to data), -1 for none.
RECORD_NUMBER_SLOT(FormItemEqualToOf, SetFormItemEqualTo, m_nNumber4)

// The item's text alignment (0, 1 or 2), as the row holds it.
RECORD_NUMBER_SLOT(FormItemAlignOf, SetFormItemAlign, m_nNumber5)

// The container of the item's object (its member link's), -1 for an item of no member link.
RECORD_NUMBER_SLOT(FormItemContainerOf, SetFormItemContainer, m_nNumber6)

// The form, dialog or table the item runs or acts on (the row's Run_A_Dialog_Form), -1 for
// none.
RECORD_NUMBER_SLOT(FormItemTargetFormOf, SetFormItemTargetForm, m_nNumber7)

// The item's left edge on its form (the row's X1).
RECORD_NUMBER_SLOT(FormItemLeftOf, SetFormItemLeft, m_nNumber8)

// The item's flags: changeable without a reset value 0x2, empty allowed 0x4, takes the enter key
// 0x10, aligned left 0x20, centred 0x40, right 0x80; it opens a form 0x1000 (one on the menu
// 0x1800), a dialog 0x2000 (one on the menu 0x2800), a web form 0x8000.
RECORD_NUMBER_SLOT(FormItemFlagsOf, SetFormItemFlags, m_nNumber9)

// The item's right edge on its form (the row's X2).
RECORD_NUMBER_SLOT(FormItemRightOf, SetFormItemRight, m_nNumber10)

// The web page element the item stands for (the row's Web_SubMatter_ID), -1 for none.
RECORD_NUMBER_SLOT(FormItemWebElementOf, SetFormItemWebElement, m_nNumber11)

// The page of the form the item stands on.
RECORD_NUMBER_SLOT(FormItemPageOf, SetFormItemPage, m_nNumber12)

// The item's group: the row's group number, else the item's own id.
RECORD_NUMBER_SLOT(FormItemGroupOf, SetFormItemGroup, m_nNumber13)

// The item's rule as generated code: a data item's filter (or its equal-to test), a select
// button's condition, or the values another button hands on.
RECORD_TEXT_SLOT(FormItemRuleOf, SetFormItemRule, m_strText2)

// What the item runs: the processes, forms and programs, with their current names.
RECORD_TEXT_SLOT(FormItemRunTextOf, SetFormItemRunText, m_strText3)

// The actors the item is used by, their ids expanded.
RECORD_TEXT_SLOT(FormItemUsedByOf, SetFormItemUsedBy, m_strText5)

// The value the item is reset to, as an expression of the modelling language.
RECORD_TEXT_SLOT(FormItemResetExpressionOf, SetFormItemResetExpression, m_strText6)
// The reset expression to rework in place, for the steps that wrap or rewrite it.
inline CString& FormItemResetExpressionToEdit(CGenMatterRecord& item)
{
    return item.m_strText6;
}

// The condition under which the item is hidden, as generated code ("FALSE" for never).
RECORD_TEXT_SLOT(FormItemHidingConditionOf, SetFormItemHidingCondition, m_strText7)

// The condition under which the item is disabled, as generated code ("FALSE" for never).
RECORD_TEXT_SLOT(FormItemDisableConditionOf, SetFormItemDisableCondition, m_strText8)

// The item's special text (the form's list items for a move button), with current names.
RECORD_TEXT_SLOT(FormItemSpecialOf, SetFormItemSpecial, m_strText9)

// The programming name of the item's object.
RECORD_TEXT_SLOT(FormItemNameOf, SetFormItemName, m_strText10)

// The name the item's object is shown by.
RECORD_TEXT_SLOT(FormItemShowNameOf, SetFormItemShowName, m_strText11)

// The date and time mask of a masked edit box, empty for any other item.
RECORD_TEXT_SLOT(FormItemDateMaskOf, SetFormItemDateMask, m_strText12)

// The row's same-database-data text, as the model holds it.
RECORD_TEXT_SLOT(FormItemSameDataOf, SetFormItemSameData, m_strText13)

// ---- Objects (CCodeGenerator::m_pObjectList): one record per model object (Matter row) ----
// Made by the object walk; the member and process phases fill in what they learn of the object.

// The object's Matter_ID.
RECORD_NUMBER_SLOT(ObjectIdOf, SetObjectId, m_nNumber1)

// The process the object belongs to (its last process-object link), -1 for none.
RECORD_NUMBER_SLOT(ObjectOwnerOf, SetObjectOwner, m_nNumber2)

// The call text of the last process placed at the object, once the processes are placed.
RECORD_TEXT_SLOT(ObjectOwnerNameOf, SetObjectOwnerName, m_strText2)

// The root object: the end of the object's chain of containers (itself at the top), -1 until
// the chains are resolved.
RECORD_NUMBER_SLOT(ObjectRootIdOf, SetObjectRootId, m_nNumber4)

// The object's place on the diagram, scaled; a form's record gives its design size by them.
RECORD_NUMBER_SLOT(ObjectXOf, SetObjectX, m_nNumber5)
RECORD_NUMBER_SLOT(ObjectYOf, SetObjectY, m_nNumber6)

// 1 when the object's container is a database table (the object is one of its columns), else 0.
RECORD_NUMBER_SLOT(ObjectInTable, SetObjectInTable, m_nNumber7)

// 1 when the object is a database table (its data type begins with "Database Table"), else 0.
RECORD_NUMBER_SLOT(ObjectIsTable, SetObjectIsTable, m_nNumber8)

// The initial-clean setting a form object hands to its form writer.
inline long ObjectInitialCleanOf(const CGenMatterRecord& object)
{
    return object.m_nNumber9;
}

// The object's container (the owner of its member link), 0 while it has none.
RECORD_NUMBER_SLOT(ObjectContainerIdOf, SetObjectContainerId, m_nNumber10)

// The object's programming name, blanks made underscores.
RECORD_TEXT_SLOT(ObjectNameOf, SetObjectName, m_strText1)

// The C++ type of the object's data type, where the data type has a class.
RECORD_TEXT_SLOT(ObjectCodeTypeOf, SetObjectCodeType, m_strText3)

// The object's class name: the data type's class, else made of the name and id; a root
// object's is its name.
RECORD_TEXT_SLOT(ObjectClassNameOf, SetObjectClassName, m_strText4)

// The name of the object's instance in the generated code (made of the name and id).
RECORD_TEXT_SLOT(ObjectInstanceNameOf, SetObjectInstanceName, m_strText5)

// The object's access ("public", "private", ...), as the model gives it.
RECORD_TEXT_SLOT(ObjectAccessOf, SetObjectAccess, m_strText6)

// The object's data type, as the walk normalises it ("Button Store" read as "Button Select
// Changing", "text" as "Text", and an object of a process that is no form, dialog, web or database
// object as "Folder"); the run names a form or dialog it puts on the menu "... On Menu".
RECORD_TEXT_SLOT(ObjectDataTypeOf, SetObjectDataType, m_strText7)

// The object's storage type (static, global, ...).
RECORD_TEXT_SLOT(ObjectStorageOf, SetObjectStorage, m_strText8)

// The name the object is shown by: its typed name, or for a label, group box, button or
// picture its form show name.
RECORD_TEXT_SLOT(ObjectShowNameOf, SetObjectShowName, m_strText9)

// The SQL column type of the object's data type.
RECORD_TEXT_SLOT(ObjectSqlCodeOf, SetObjectSqlCode, m_strText10)

// The object's form show name, as the model holds it.
RECORD_TEXT_SLOT(ObjectFormShowNameOf, SetObjectFormShowName, m_strText11)

// The name of the object's container.
RECORD_TEXT_SLOT(ObjectContainerNameOf, SetObjectContainerName, m_strText12)

// ---- Member links (CCodeGenerator::m_pMemberList): one record per Matter_SubMatter pair ----
// A container and one of its members, with what the object records of both say of them.

// The container (the pair's Matter_ID).
RECORD_NUMBER_SLOT(MemberLinkContainerIdOf, SetMemberLinkContainerId, m_nNumber1)

// The member (the pair's SubMatter_ID).
RECORD_NUMBER_SLOT(MemberLinkMemberIdOf, SetMemberLinkMemberId, m_nNumber2)
// The member's slot, for the indexes that look links up by their member.
inline constexpr long CGenMatterRecord::*kMemberLinkMemberIdSlot = &CGenMatterRecord::m_nNumber2;

// The root object of the container's chain, kept by the chain walk once found; -1 before.
RECORD_NUMBER_SLOT(MemberLinkRootIdOf, SetMemberLinkRootId, m_nNumber4)

// The member's kind flags: label or group box 1, button 2, form 4, dialog 8, web form 16, web
// page 32, folder 256; 0 for a data member.
RECORD_NUMBER_SLOT(MemberLinkFlagsOf, SetMemberLinkFlags, m_nNumber5)

// 1 when the container is a database table, else 0.
RECORD_NUMBER_SLOT(MemberLinkContainerIsTable, SetMemberLinkContainerIsTable, m_nNumber7)

// 1 when the member is a database table, else 0.
RECORD_NUMBER_SLOT(MemberLinkMemberIsTable, SetMemberLinkMemberIsTable, m_nNumber8)

// The member's key flags (which kind of key column it is, by its data type and class).
RECORD_NUMBER_SLOT(MemberLinkKeyFlagsOf, SetMemberLinkKeyFlags, m_nNumber9)

// The table the member is a column of: the container, where it is a database table.
RECORD_NUMBER_SLOT(MemberLinkTableIdOf, SetMemberLinkTableId, m_nNumber10)

// The container's programming name.
RECORD_TEXT_SLOT(MemberLinkContainerNameOf, SetMemberLinkContainerName, m_strText1)

// The member's programming name.
RECORD_TEXT_SLOT(MemberLinkMemberNameOf, SetMemberLinkMemberName, m_strText2)

// The container's access.
RECORD_TEXT_SLOT(MemberLinkContainerAccessOf, SetMemberLinkContainerAccess, m_strText3)

// The member's access.
RECORD_TEXT_SLOT(MemberLinkMemberAccessOf, SetMemberLinkMemberAccess, m_strText4)

// The container's class name.
RECORD_TEXT_SLOT(MemberLinkClassNameOf, SetMemberLinkClassName, m_strText5)

// The name of the container's instance in the generated code.
RECORD_TEXT_SLOT(MemberLinkInstanceNameOf, SetMemberLinkInstanceName, m_strText6)

// The container's storage type.
RECORD_TEXT_SLOT(MemberLinkContainerStorageOf, SetMemberLinkContainerStorage, m_strText7)

// The member's storage type.
RECORD_TEXT_SLOT(MemberLinkMemberStorageOf, SetMemberLinkMemberStorage, m_strText8)

// The name the member is shown by (its object's show name).
RECORD_TEXT_SLOT(MemberLinkShowNameOf, SetMemberLinkShowName, m_strText9)

// The member's class name.
RECORD_TEXT_SLOT(MemberLinkMemberClassNameOf, SetMemberLinkMemberClassName, m_strText10)

// The container's data type.
RECORD_TEXT_SLOT(MemberLinkContainerTypeOf, SetMemberLinkContainerType, m_strText11)

// The container table's key condition: the generated test that its key columns are filled.
RECORD_TEXT_SLOT(MemberLinkKeyConditionOf, SetMemberLinkKeyCondition, m_strText12)

// ---- Data types (CCodeGenerator::m_pDataTypeList): one record per User_Data_Type_Definition row ----

// The data type's name ("Text", "Database Key Text", ...).
RECORD_TEXT_SLOT(DataTypeNameOf, SetDataTypeName, m_strText1)

// The class of the data type's values ("CString", "long", ...); empty for a type of no class.
RECORD_TEXT_SLOT(DataTypeClassNameOf, SetDataTypeClassName, m_strText2)

// The initial value of a variable of the type: the model's, else the one its class takes.
RECORD_TEXT_SLOT(DataTypeInitialValueOf, SetDataTypeInitialValue, m_strText3)

// The data size, as the model holds it.
inline void SetDataTypeSize(CGenMatterRecord& type, const CString& size)
{
    type.m_strText4 = size;
}

// What a class using the type includes: the include lines of its class's source, where the class
// has one; else the type's data message as the model holds it.
RECORD_TEXT_SLOT(DataTypeIncludeOf, SetDataTypeInclude, m_strText5)

// The SQL column type of the type ("Text(255) NULL" for "Database Key Text"); a type whose class
// has a class source holds the source's net host here instead.
RECORD_TEXT_SLOT(DataTypeSqlCodeOf, SetDataTypeSqlCode, m_strText6)

// The type's name in the native language.
inline void SetDataTypeNativeName(CGenMatterRecord& type, const CString& name)
{
    type.m_strText11 = name;
}

// ---- Processes (CCodeGenerator::m_pProcessList): one record per PROCESS row ----

// The process's Process_ID.
RECORD_NUMBER_SLOT(ProcessIdOf, SetProcessId, m_nNumber1)

// 1 when the process is a workflow that has links of its own, else 0.
RECORD_NUMBER_SLOT(ProcessHasLinks, SetProcessHasLinks, m_nNumber2)

// The root process: the end of the process's chain of calling processes, once the processes are
// placed.
RECORD_NUMBER_SLOT(ProcessRootIdOf, SetProcessRootId, m_nNumber4)

// 1 when the process is a workflow that has boxes (calls of sub-processes), else 0.
RECORD_NUMBER_SLOT(ProcessHasBoxes, SetProcessHasBoxes, m_nNumber5)

// The form object of a process named "<object id>::<name>", -1 for any other.
RECORD_NUMBER_SLOT(ProcessFormObjectOf, SetProcessFormObject, m_nNumber6)

// The form a waiting form or dialog process opens, -1 for any other process.
RECORD_NUMBER_SLOT(ProcessOpenedFormOf, SetProcessOpenedForm, m_nNumber7)

// How many parameters the process's function head has.
RECORD_NUMBER_SLOT(ProcessParameterCountOf, SetProcessParameterCount, m_nNumber8)

// What calls the process: its programming name, the call code of a form object's process, or
// the block of code a "Program Coding" process inserts where it is called.
RECORD_TEXT_SLOT(ProcessCallTextOf, SetProcessCallText, m_strText1)

// The process's access.
RECORD_TEXT_SLOT(ProcessAccessOf, SetProcessAccess, m_strText2)

// The head of the process's function, with its parameters.
RECORD_TEXT_SLOT(ProcessMethodFunctionOf, SetProcessMethodFunction, m_strText3)

// The function's return type, and what it returns on success and on error.
RECORD_TEXT_SLOT(ProcessReturnTypeOf, SetProcessReturnType, m_strText4)
RECORD_TEXT_SLOT(ProcessReturnSuccessOf, SetProcessReturnSuccess, m_strText5)
RECORD_TEXT_SLOT(ProcessReturnErrorOf, SetProcessReturnError, m_strText6)

// The process's category ("Program Form", "Data Assignment", "Modular Coding", ...).
RECORD_TEXT_SLOT(ProcessCategoryOf, SetProcessCategory, m_strText7)

// The body of the process's function, empty for a process without code of its own.
RECORD_TEXT_SLOT(ProcessCodeOf, SetProcessCode, m_strText8)

// The programming name of a form object's process's object.
RECORD_TEXT_SLOT(ProcessFormObjectNameOf, SetProcessFormObjectName, m_strText9)

// The process's name as the model holds it ("<object id>::<name>" for a form object's).
RECORD_TEXT_SLOT(ProcessNameOf, SetProcessName, m_strText10)

// The parameters of the function's head, between its brackets.
RECORD_TEXT_SLOT(ProcessParametersOf, SetProcessParameters, m_strText11)

// ---- Process notes (CCodeGenerator::m_pProcessIncludeList): one record per PROCESS row ----
// Made by the process loader beside the process's own record. A note stands as a chain's record
// (ChainEnd.h): its number 4 is the root process, set when the processes are placed.

// The process's Process_ID.
RECORD_NUMBER_SLOT(ProcessNoteIdOf, SetProcessNoteId, m_nNumber1)

// What calls the process (its process record's call text, as loaded).
inline void SetProcessNoteCallText(CGenMatterRecord& note, const CString& callText)
{
    note.m_strText1 = callText;
}

// The include lines the process's code needs, joined by ";" (a form process's begins with the
// project's header).
RECORD_TEXT_SLOT(ProcessNoteIncludeOf, SetProcessNoteInclude, m_strText2)

// The process's net host, as the model holds it.
inline void SetProcessNoteNetHost(CGenMatterRecord& note, const CString& netHost)
{
    note.m_strText3 = netHost;
}

// The process's function description, trimmed; written above its method.
RECORD_TEXT_SLOT(ProcessNoteDescriptionOf, SetProcessNoteDescription, m_strText4)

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
RECORD_NUMBER_SLOT(ProcessLinkProcessOf, SetProcessLinkProcess, m_nNumber1)

// The object (the row's Matter_ID), -1 for a process linked to none.
RECORD_NUMBER_SLOT(ProcessLinkObjectOf, SetProcessLinkObject, m_nNumber2)

// 1 unless a process calling this one is linked to the same object (0): only such a top process
// of a web form starts the form's workflow.
RECORD_NUMBER_SLOT(ProcessLinkIsTopOnObject, SetProcessLinkIsTopOnObject, m_nNumber3)

// The kind of the object's form: 0 a form, 1 a dialog, 2 a web form, -1 none.
RECORD_NUMBER_SLOT(ProcessLinkFormKindOf, SetProcessLinkFormKind, m_nNumber4)

// The begin state of a web form's top process (entered without a previous process and leading to
// a first one), -1 for none.
RECORD_NUMBER_SLOT(ProcessLinkBeginStateOf, SetProcessLinkBeginState, m_nNumber5)

// The call text of the process.
RECORD_TEXT_SLOT(ProcessLinkCallTextOf, SetProcessLinkCallText, m_strText1)

// The programming name of the object.
RECORD_TEXT_SLOT(ProcessLinkObjectNameOf, SetProcessLinkObjectName, m_strText2)

// The web form of a web form's top process: "<object name>_<object id>_WebForm".
RECORD_TEXT_SLOT(ProcessLinkWebFormNameOf, SetProcessLinkWebFormName, m_strText3)

// The name of the begin state, as the model holds it.
RECORD_TEXT_SLOT(ProcessLinkBeginStateNameOf, SetProcessLinkBeginStateName, m_strText5)

// The category of the process.
RECORD_TEXT_SLOT(ProcessLinkCategoryOf, SetProcessLinkCategory, m_strText6)

// ---- Process classes (CCodeGenerator::m_pProcessPlacementList): one record per process ----
// Made when the processes are placed: the class a process is a method of (its own object's, else
// its calling object's) and where it is called from. A process class stands as a chain's record
// (ChainEnd.h) when the root processes are resolved.

// The process's Process_ID.
RECORD_NUMBER_SLOT(ProcessClassIdOf, SetProcessClassId, m_nNumber1)

// The entry process: the process the calling object belongs to, climbed up through the callers
// linked to that object as well; -1 for a process of no calling object.
RECORD_NUMBER_SLOT(ProcessClassEntryOf, SetProcessClassEntry, m_nNumber2)

// The calling object: the object of the nearest calling process that has one, -1 for none.
RECORD_NUMBER_SLOT(ProcessClassCallingObjectOf, SetProcessClassCallingObject, m_nNumber3)

// The root process: the end of the process's chain of calling processes; -1 until resolved.
RECORD_NUMBER_SLOT(ProcessClassRootIdOf, SetProcessClassRootId, m_nNumber4)

// 1 when the process is a workflow that has boxes (calls of sub-processes), else 0.
RECORD_NUMBER_SLOT(ProcessClassHasBoxes, SetProcessClassHasBoxes, m_nNumber5)

// The root object of the process's own object, whose files hold the class; -1 for none.
RECORD_NUMBER_SLOT(ProcessClassRootObjectOf, SetProcessClassRootObject, m_nNumber6)

// The class object: the process's own object (its first process-object link's), -1 for none.
RECORD_NUMBER_SLOT(ProcessClassObjectIdOf, SetProcessClassObjectId, m_nNumber8)

// The object of the process's own first link, -1 for none.
RECORD_NUMBER_SLOT(ProcessClassFirstObjectOf, SetProcessClassFirstObject, m_nNumber10)

// What calls the process (its process record's call text).
RECORD_TEXT_SLOT(ProcessClassCallTextOf, SetProcessClassCallText, m_strText1)

// The class object's programming name; empty where the class object is the calling object too.
RECORD_TEXT_SLOT(ProcessClassObjectNameOf, SetProcessClassObjectName, m_strText2)

// The calling object's programming name.
RECORD_TEXT_SLOT(ProcessClassCallingObjectNameOf, SetProcessClassCallingObjectName, m_strText3)

// The name of the class the process is a method of: the class object's, else the calling
// object's.
RECORD_TEXT_SLOT(ProcessClassNameOf, SetProcessClassName, m_strText4)

// The name of that class's instance in the generated code.
RECORD_TEXT_SLOT(ProcessClassInstanceNameOf, SetProcessClassInstanceName, m_strText5)

// The process's access.
RECORD_TEXT_SLOT(ProcessClassAccessOf, SetProcessClassAccess, m_strText7)

// The process's category.
RECORD_TEXT_SLOT(ProcessClassCategoryOf, SetProcessClassCategory, m_strText8)

// The process's name as the model holds it.
RECORD_TEXT_SLOT(ProcessClassProcessNameOf, SetProcessClassProcessName, m_strText10)

// ---- Workflow states (CCodeGenerator::m_pStateList): one record per WORKFLOW_STATE row ----
// Made by the state loader, which names a state of no name after the process it leads to.

// The state's Tag.
RECORD_NUMBER_SLOT(WorkflowStateTagOf, SetWorkflowStateTag, m_nNumber1)

// The workflow (process) the state belongs to.
RECORD_NUMBER_SLOT(WorkflowStateProcessOf, SetWorkflowStateProcess, m_nNumber2)

// The state's programming name.
RECORD_TEXT_SLOT(WorkflowStateNameOf, SetWorkflowStateName, m_strText1)

// The condition the state holds under, as generated code; empty for none.
RECORD_TEXT_SLOT(WorkflowStateConditionOf, SetWorkflowStateCondition, m_strText2)

// The state's name in the generated code: "<programming name>_<tag>".
RECORD_TEXT_SLOT(WorkflowStateCodeNameOf, SetWorkflowStateCodeName, m_strText3)

// The name the state is shown by.
RECORD_TEXT_SLOT(WorkflowStateShowNameOf, SetWorkflowStateShowName, m_strText8)

// ---- Workflow links (CCodeGenerator::m_pWorkflowLinkList): one record per
// WORKFLOW_PROCESS_LINK_BY_STATE row that leads into a state still in the model ----
// A state of a workflow between the box it comes out of and the box it leads to, with what the
// workflow states and the previous box's end conditions say of it.

// The workflow (process) the link belongs to.
RECORD_NUMBER_SLOT(WorkflowLinkProcessOf, SetWorkflowLinkProcess, m_nNumber1)

// The state the link leads through (its tag).
RECORD_NUMBER_SLOT(WorkflowLinkStateOf, SetWorkflowLinkState, m_nNumber2)

// The box the state comes out of (its tag), -1 for none.
RECORD_NUMBER_SLOT(WorkflowLinkPreviousBoxOf, SetWorkflowLinkPreviousBox, m_nNumber3)

// The box the state leads to (its tag), -1 for none.
RECORD_NUMBER_SLOT(WorkflowLinkNextBoxOf, SetWorkflowLinkNextBox, m_nNumber4)

// The state the next box begins with (its tag).
RECORD_NUMBER_SLOT(WorkflowLinkNextBeginStateOf, SetWorkflowLinkNextBeginState, m_nNumber5)

// The tags of the previous box's end states, as the model holds them (",12,13,").
RECORD_TEXT_SLOT(WorkflowLinkPreviousEndTagsOf, SetWorkflowLinkPreviousEndTags, m_strText1)

// The code name of the state ("<programming name>_<tag>").
RECORD_TEXT_SLOT(WorkflowLinkStateCodeNameOf, SetWorkflowLinkStateCodeName, m_strText2)

// What leads into the state, each after a ";": the previous box's end conditions that name the
// state, then the previous end states by programming name.
RECORD_TEXT_SLOT(WorkflowLinkPreviousEndNamesOf, SetWorkflowLinkPreviousEndNames, m_strText3)

// The code name of the state the next box begins with.
RECORD_TEXT_SLOT(WorkflowLinkNextBeginStateNameOf, SetWorkflowLinkNextBeginStateName, m_strText4)

// The same, the previous end states by code name: what the state loop tests the state against.
RECORD_TEXT_SLOT(WorkflowLinkPreviousEndsOf, SetWorkflowLinkPreviousEnds, m_strText5)

// The state's programming name.
RECORD_TEXT_SLOT(WorkflowLinkStateNameOf, SetWorkflowLinkStateName, m_strText7)

// The name the state is shown by.
RECORD_TEXT_SLOT(WorkflowLinkStateShowNameOf, SetWorkflowLinkStateShowName, m_strText8)

// ---- Workflow boxes (CCodeGenerator::m_pProcessCallList): one record per WORKFLOW_PROCESS row ----
// A box of a workflow: the call of a sub-process, with what the process classes say of the
// called process. Its box link (the box links' list) holds the same box's conditions.

// The workflow (process) the box stands in.
RECORD_NUMBER_SLOT(WorkflowBoxProcessOf, SetWorkflowBoxProcess, m_nNumber1)

// The box's Tag.
RECORD_NUMBER_SLOT(WorkflowBoxTagOf, SetWorkflowBoxTag, m_nNumber2)

// The process the box calls (the row's Sub_Process_ID).
RECORD_NUMBER_SLOT(WorkflowBoxCalledOf, SetWorkflowBoxCalled, m_nNumber3)

// 1 when the box runs concurrently, else 0.
inline void SetWorkflowBoxConcurrent(CGenMatterRecord& box, long concurrent)
{
    box.m_nNumber4 = concurrent;
}

// What calls the called process (its class's call text).
RECORD_TEXT_SLOT(WorkflowBoxCallTextOf, SetWorkflowBoxCallText, m_strText2)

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
RECORD_TEXT_SLOT(WorkflowBoxParameterValuesOf, SetWorkflowBoxParameterValues, m_strText7)

// The called process's class object name (its class's).
RECORD_TEXT_SLOT(WorkflowBoxClassObjectNameOf, SetWorkflowBoxClassObjectName, m_strText8)

// The variables the call may use and those it returns values in, each list followed by ",".
RECORD_TEXT_SLOT(WorkflowBoxVariablesOf, SetWorkflowBoxVariables, m_strText9)

// The called process's category.
RECORD_TEXT_SLOT(WorkflowBoxCategoryOf, SetWorkflowBoxCategory, m_strText10)

// ---- Box links (CCodeGenerator::m_pProcessCallEndList): one record per WORKFLOW_PROCESS row ----
// The conditions of a workflow box, beside its record in the workflow boxes' list: how the call
// is entered and left, and the end states its end conditions lead to.

// The workflow (process) the box stands in.
inline void SetBoxLinkProcess(CGenMatterRecord& box, long processId)
{
    box.m_nNumber1 = processId;
}

// The box's Tag.
RECORD_NUMBER_SLOT(BoxLinkTagOf, SetBoxLinkTag, m_nNumber2)
// The tag's slot, for the indexes that look boxes up by their tag.
inline constexpr long CGenMatterRecord::*kBoxLinkTagSlot = &CGenMatterRecord::m_nNumber2;

// The process the box calls (the row's Sub_Process_ID).
RECORD_NUMBER_SLOT(BoxLinkCalledOf, SetBoxLinkCalled, m_nNumber3)

// 1 when the called process is a workflow with boxes of its own, else 0: its end states, not the
// box's end conditions, tell where the workflow goes on.
RECORD_NUMBER_SLOT(BoxLinkCalledHasBoxes, SetBoxLinkCalledHasBoxes, m_nNumber5)

// The box's end conditions, ";" between them, as the model holds them.
RECORD_TEXT_SLOT(BoxLinkEndConditionsOf, SetBoxLinkEndConditions, m_strText2)

// The called process's category (its class's).
inline void SetBoxLinkCalledCategory(CGenMatterRecord& box, const CString& category)
{
    box.m_strText3 = category;
}

// The variables the global state test of the box monitors (only the box that starts the test).
RECORD_TEXT_SLOT(BoxLinkMonitoringVariablesOf, SetBoxLinkMonitoringVariables, m_strText4)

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
RECORD_TEXT_SLOT(BoxLinkGlobalTestOf, SetBoxLinkGlobalTest, m_strText7)

// The end states the end conditions lead to, in their order ("Done:12; Late:13").
RECORD_TEXT_SLOT(BoxLinkEndStatesOf, SetBoxLinkEndStates, m_strText8)

// ---- Sub-process links (CCodeGenerator::m_pSubProcessPairList): one record per
// PROCESS_SUB_PROCESS pair of two processes the model holds ----
// A process and one process it calls, with what the process classes say of the called one. The
// links are the links of the processes' chains of callers (ChainEnd.h).

// The calling process (the pair's Process_ID).
RECORD_NUMBER_SLOT(SubProcessLinkParentOf, SetSubProcessLinkParent, m_nNumber1)

// The called process (the pair's Sub_ID).
RECORD_NUMBER_SLOT(SubProcessLinkChildOf, SetSubProcessLinkChild, m_nNumber2)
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
RECORD_TEXT_SLOT(SubProcessLinkCallTextOf, SetSubProcessLinkCallText, m_strText2)

// The called process's calling object, class and instance names (its class's).
RECORD_TEXT_SLOT(SubProcessLinkCallingObjectNameOf, SetSubProcessLinkCallingObjectName, m_strText3)
inline void SetSubProcessLinkClassName(CGenMatterRecord& link, const CString& className)
{
    link.m_strText4 = className;
}
inline void SetSubProcessLinkInstanceName(CGenMatterRecord& link, const CString& instanceName)
{
    link.m_strText5 = instanceName;
}

// The called process's access.
RECORD_TEXT_SLOT(SubProcessLinkAccessOf, SetSubProcessLinkAccess, m_strText7)

// The called process's class object name (its class's); empty where the called process is a
// method of the caller's class.
RECORD_TEXT_SLOT(SubProcessLinkClassObjectNameOf, SetSubProcessLinkClassObjectName, m_strText8)

// ---- Process variables (CCodeGenerator::m_pProcessVariableList): one record per
// PROCESS_VARIABLE_DEFINITION row ----
// A variable of a process, with the root process and root object whose files declare it.

// The variable's Tag.
inline void SetProcessVariableTag(CGenMatterRecord& variable, long tag)
{
    variable.m_nNumber1 = tag;
}

// The process the variable is defined in.
RECORD_NUMBER_SLOT(ProcessVariableProcessOf, SetProcessVariableProcess, m_nNumber2)

// The object whose class the variable's class is (the row's Class_ObjectID); 0 or less for a
// variable of a class of its own.
RECORD_NUMBER_SLOT(ProcessVariableClassObjectOf, SetProcessVariableClassObject, m_nNumber3)

// The root process of the variable's process, -1 for a process that is not placed.
RECORD_NUMBER_SLOT(ProcessVariableRootProcessOf, SetProcessVariableRootProcess, m_nNumber4)

// 1 when the variable is local to its process's method, else 0 (a global of the root's files).
RECORD_NUMBER_SLOT(ProcessVariableIsLocal, SetProcessVariableIsLocal, m_nNumber5)

// 1 when the variable is a defined constant, else 0.
RECORD_NUMBER_SLOT(ProcessVariableIsConstant, SetProcessVariableIsConstant, m_nNumber6)

// The root object: the object of the root process's link, whose files declare the variable; -1
// for none.
RECORD_NUMBER_SLOT(ProcessVariableRootObjectOf, SetProcessVariableRootObject, m_nNumber7)

// The variable's class ("CString", "CTime*", ...), "Cstring" and "Ctime" read as the class.
RECORD_TEXT_SLOT(ProcessVariableClassNameOf, SetProcessVariableClassName, m_strText1)

// The variable's programming name.
RECORD_TEXT_SLOT(ProcessVariableNameOf, SetProcessVariableName, m_strText2)

// The variable's initial value, as generated code.
RECORD_TEXT_SLOT(ProcessVariableInitialValueOf, SetProcessVariableInitialValue, m_strText3)

// The include lines the variable's class needs (the row's Source_File).
RECORD_TEXT_SLOT(ProcessVariableSourceFileOf, SetProcessVariableSourceFile, m_strText4)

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
RECORD_NUMBER_SLOT(WebPageUserPageOf, SetWebPageUserPage, m_nNumber1)

// The web page's form show name.
RECORD_TEXT_SLOT(WebPageUserShowNameOf, SetWebPageUserShowName, m_strText1)

// The actors the page is used by, their ids expanded.
RECORD_TEXT_SLOT(WebPageUserUsedByOf, SetWebPageUserUsedBy, m_strText2)

// ---- Actors (CCodeGenerator::m_pActorList): one record per ACTOR row ----

// The actor's Actor_ID.
RECORD_NUMBER_SLOT(ActorIdOf, SetActorId, m_nNumber1)

// 1 while no actor link names the actor as a sub-actor (it stands at the top), else 0.
RECORD_NUMBER_SLOT(ActorIsTopLevel, SetActorTopLevel, m_nNumber2)

// The actor's name ("Administrator", ...).
RECORD_TEXT_SLOT(ActorNameOf, SetActorName, m_strText1)

// The actor's programming name.
RECORD_TEXT_SLOT(ActorProgrammingNameOf, SetActorProgrammingName, m_strText2)

// The actor's description.
RECORD_TEXT_SLOT(ActorDescriptionOf, SetActorDescription, m_strText4)

// ---- Actor links (CCodeGenerator::m_pActorLinkList): one record per ACTOR_SUBACTOR row ----
// Led by one link from no actor (-1) to each top-level actor, so that the hierarchy written to
// the generated database has its roots. Their email is always empty.

// The actor above, -1 for the link to a top-level actor.
RECORD_NUMBER_SLOT(ActorLinkActorOf, SetActorLinkActor, m_nNumber1)

// The sub-actor.
RECORD_NUMBER_SLOT(ActorLinkSubActorOf, SetActorLinkSubActor, m_nNumber2)

// The name of the actor above, empty for a link to a top-level actor.
RECORD_TEXT_SLOT(ActorLinkActorNameOf, SetActorLinkActorName, m_strText1)

// The sub-actor's name.
RECORD_TEXT_SLOT(ActorLinkSubActorNameOf, SetActorLinkSubActorName, m_strText2)

// The sub-actor's description.
RECORD_TEXT_SLOT(ActorLinkDescriptionOf, SetActorLinkDescription, m_strText4)

// ---- Form transfers (CCodeGenerator::m_pFormTransferList): one record per Form_And_Transfer row ----
// What a form hands back to its caller and who may use it, with the form's own names.

// The form (the row's FormingMatter_ID).
RECORD_NUMBER_SLOT(FormTransferFormOf, SetFormTransferForm, m_nNumber1)

// The table the form stores into; the model's rows give none (0), and the form item pass's own
// finding of a form's table takes its place.
inline long FormTransferTableOf(const CGenMatterRecord& transfer)
{
    return transfer.m_nNumber3;
}

// The objects the form returns, each once, as "name:id" entries joined by ";".
RECORD_TEXT_SLOT(FormTransferReturnListOf, SetFormTransferReturnList, m_strText1)

// The form's reset program, as the model holds it.
inline void SetFormTransferResetProgram(CGenMatterRecord& transfer, const CString& program)
{
    transfer.m_strText2 = program;
}

// The actors the form is used by, their ids expanded.
RECORD_TEXT_SLOT(FormTransferUsedByOf, SetFormTransferUsedBy, m_strText3)

// The form's description.
RECORD_TEXT_SLOT(FormTransferDescriptionOf, SetFormTransferDescription, m_strText4)

// The condition under which the form is unable, as the model holds it.
inline void SetFormTransferUnableCondition(CGenMatterRecord& transfer, const CString& condition)
{
    transfer.m_strText5 = condition;
}

// The form's show name.
RECORD_TEXT_SLOT(FormTransferShowNameOf, SetFormTransferShowName, m_strText6)

// The form's data type ("Form", "Dialog On Menu", ...).
RECORD_TEXT_SLOT(FormTransferDataTypeOf, SetFormTransferDataType, m_strText7)

// ---- Class sources (CCodeGenerator::m_pClassSourceList): one record per Class_Source row ----

// 1 when the class may be inherited from, else 0.
RECORD_NUMBER_SLOT(ClassSourceInheritable, SetClassSourceInheritable, m_nNumber1)

// The class's name.
RECORD_TEXT_SLOT(ClassSourceClassNameOf, SetClassSourceClassName, m_strText1)

// The initial value of a variable of the class.
RECORD_TEXT_SLOT(ClassSourceInitialValueOf, SetClassSourceInitialValue, m_strText2)

// The include lines a user of the class needs, joined by ";".
RECORD_TEXT_SLOT(ClassSourceIncludeOf, SetClassSourceInclude, m_strText3)

// The net host of the class's source.
RECORD_TEXT_SLOT(ClassSourceNetHostOf, SetClassSourceNetHost, m_strText4)

// ---- Base links (CCodeGenerator::m_pBaseLinkList): one record per INHERIT_MATTER row ----
// Followed by one link to the library's base for each database table object (CObject) and
// object list (CObList), which have no row of their own.

// The inherit type (the access) of the link: its Rela_ID, the "public" row's where the row gives
// none.
RECORD_NUMBER_SLOT(BaseLinkAccessIdOf, SetBaseLinkAccessId, m_nNumber1)

// The base object, -1 for a base of the library.
RECORD_NUMBER_SLOT(BaseLinkBaseObjectOf, SetBaseLinkBaseObject, m_nNumber2)

// The object that derives from the base.
RECORD_NUMBER_SLOT(BaseLinkDerivedObjectOf, SetBaseLinkDerivedObject, m_nNumber3)

// The row's direction, 1 for a library base.
RECORD_NUMBER_SLOT(BaseLinkDirectionOf, SetBaseLinkDirection, m_nNumber4)

// The access the class derives by ("public", ...).
RECORD_TEXT_SLOT(BaseLinkAccessOf, SetBaseLinkAccess, m_strText1)

// The base's class name: the base object's, else the library's base ("CObject", "CObList").
RECORD_TEXT_SLOT(BaseLinkBaseClassOf, SetBaseLinkBaseClass, m_strText2)

// The programming name of the first process variable of the base class, where it has one.
RECORD_TEXT_SLOT(BaseLinkBaseVariableOf, SetBaseLinkBaseVariable, m_strText3)

// The initial value of that variable; a first base whose variable has one gets its header
// included.
RECORD_TEXT_SLOT(BaseLinkBaseVariableValueOf, SetBaseLinkBaseVariableValue, m_strText4)

// ---- System names (CCodeGenerator::m_pSystemNameList): one record per System_Defined_Name row ----
// The user names (m_pUserNameList), one per User_Name_List_Definition row, are made alike.

// The class the name belongs to.
RECORD_TEXT_SLOT(DefinedNameClassOf, SetDefinedNameClass, m_strText1)

// The list the name is an item of ("Process Parameter Name", ...).
RECORD_TEXT_SLOT(DefinedNameListOf, SetDefinedNameList, m_strText2)

// The name itself, the list's item.
RECORD_TEXT_SLOT(DefinedNameItemOf, SetDefinedNameItem, m_strText3)

// ---- Tables (CCodeGenerator::m_pTableList): one record per object whose data type begins with
// "Database Table" ----
// Made by the object walk; the key filters and the key's names come once the member links are
// read (BuildKeyFilterTexts).

// The table object's Matter_ID.
RECORD_NUMBER_SLOT(TableIdOf, SetTableId, m_nNumber1)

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
RECORD_TEXT_SLOT(TableNameOf, SetTableName, m_strText1)

// The table object's owner name, as its object record has it.
inline void SetTableOwnerName(CGenMatterRecord& table, const CString& name)
{
    table.m_strText2 = name;
}

// The filter over the table's key members, as generated code that reads the form's key
// variables ("<member>_<id>"); empty for a table without a key.
RECORD_TEXT_SLOT(TableKeyFilterOf, SetTableKeyFilter, m_strText3)

// The same filter over the class's own key members, reached through their pointers
// ("*<member>"): the save filter of the table's class.
RECORD_TEXT_SLOT(TableSaveFilterOf, SetTableSaveFilter, m_strText4)

// The form's variable of the first key member ("<member>_<id>").
RECORD_TEXT_SLOT(TableKeyVariableOf, SetTableKeyVariable, m_strText5)

// The programming name of the first key member.
RECORD_TEXT_SLOT(TableKeyNameOf, SetTableKeyName, m_strText6)

// The table's FormShow_Name.
RECORD_TEXT_SLOT(TableShowNameOf, SetTableShowName, m_strText11)

// ---- Submit targets (CCodeGenerator::m_pSubmitTargetList): one record per entry of a
// SUBMIT_TARGETS row's target list ----
// A row without a target list gives one record with no sent and no target item. Every record of
// a row carries the row's address, lists and type.

// The form (the row's FormingMatterID).
RECORD_NUMBER_SLOT(SubmitTargetFormOf, SetSubmitTargetForm, m_nNumber1)

// The item that submits (the row's SubMatterID).
RECORD_NUMBER_SLOT(SubmitTargetItemOf, SetSubmitTargetItem, m_nNumber2)

// The item whose value the entry sends, -1 for none.
RECORD_NUMBER_SLOT(SubmitTargetSentItemOf, SetSubmitTargetSentItem, m_nNumber3)

// The item of the target that receives the value, -1 for none.
RECORD_NUMBER_SLOT(SubmitTargetTargetItemOf, SetSubmitTargetTargetItem, m_nNumber4)

// The variable of the sent item ("<programming name>_<id>").
RECORD_TEXT_SLOT(SubmitTargetSentVariableOf, SetSubmitTargetSentVariable, m_strText1)

// The class of the sent item, "char" when it is no object.
RECORD_TEXT_SLOT(SubmitTargetSentClassOf, SetSubmitTargetSentClass, m_strText2)

// The name of the entry in the target list, before its id.
RECORD_TEXT_SLOT(SubmitTargetTargetNameOf, SetSubmitTargetTargetName, m_strText3)

// The target's address (the row's Target_Address).
RECORD_TEXT_SLOT(SubmitTargetAddressOf, SetSubmitTargetAddress, m_strText4)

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
RECORD_TEXT_SLOT(SubmitTargetFormatOf, SetSubmitTargetFormat, m_strText7)

// The row's Target_Address once more, as the model holds it.
inline void SetSubmitTargetRowAddress(CGenMatterRecord& target, const CString& address)
{
    target.m_strText8 = address;
}

// The row's whole target list, its brace groups taken out.
RECORD_TEXT_SLOT(SubmitTargetTargetListOf, SetSubmitTargetTargetList, m_strText9)

// The target's type (the row's Target_Type).
RECORD_TEXT_SLOT(SubmitTargetTypeOf, SetSubmitTargetType, m_strText10)

// The class of the target item, "CString" when it is no object.
RECORD_TEXT_SLOT(SubmitTargetTargetClassOf, SetSubmitTargetTargetClass, m_strText11)

// ---- Form item details (CCodeGenerator::m_pFormItemDetailList): one record per form item ----
// Made beside each form item's record by the form item pass, each put at the head of the list:
// the item's size and the web page element it stands for.

// The form the item stands on.
RECORD_NUMBER_SLOT(FormItemDetailFormOf, SetFormItemDetailForm, m_nNumber1)

// The item's own id.
RECORD_NUMBER_SLOT(FormItemDetailItemOf, SetFormItemDetailItem, m_nNumber2)

// The web page element the item stands for (the row's Web_SubMatter_ID), -1 for none.
RECORD_NUMBER_SLOT(FormItemDetailWebElementOf, SetFormItemDetailWebElement, m_nNumber3)

// The item's width and height in cells (the row's Wide_No and High_No).
RECORD_NUMBER_SLOT(FormItemDetailWidthOf, SetFormItemDetailWidth, m_nNumber4)
RECORD_NUMBER_SLOT(FormItemDetailHeightOf, SetFormItemDetailHeight, m_nNumber5)

// The item's programming name: its member link's member, else its own object's.
RECORD_TEXT_SLOT(FormItemDetailNameOf, SetFormItemDetailName, m_strText2)

// The element's name in the captured page, else the show name of the element's object.
RECORD_TEXT_SLOT(FormItemDetailElementNameOf, SetFormItemDetailElementName, m_strText3)

// ---- Process actors (CCodeGenerator::m_pProcessActorList): one record per PROCESS_ACTOR row ----

// The process.
RECORD_NUMBER_SLOT(ProcessActorProcessOf, SetProcessActorProcess, m_nNumber1)

// The actor who may use the process.
RECORD_NUMBER_SLOT(ProcessActorActorOf, SetProcessActorActor, m_nNumber2)

// 1 when the first workflow box that calls the process runs concurrently, else 0.
RECORD_NUMBER_SLOT(ProcessActorConcurrentOf, SetProcessActorConcurrent, m_nNumber3)

// The actor's name and programming name, empty for an actor the actor list does not hold.
RECORD_TEXT_SLOT(ProcessActorNameOf, SetProcessActorName, m_strText1)
RECORD_TEXT_SLOT(ProcessActorProgrammingNameOf, SetProcessActorProgrammingName, m_strText2)

// All the actors of the process, "<name>:<id>" entries joined by ";" in list order; every record
// of the process carries it.
RECORD_TEXT_SLOT(ProcessActorListOf, SetProcessActorList, m_strText3)

// ---- Inherit types (CCodeGenerator::m_pInheritTypeList): one record per Inherit_Type_Definition
// row ----

// The type's Rela_ID.
RECORD_NUMBER_SLOT(InheritTypeIdOf, SetInheritTypeId, m_nNumber1)

// The access the type names ("public", "protected", ...).
RECORD_TEXT_SLOT(InheritTypeNameOf, SetInheritTypeName, m_strText1)
