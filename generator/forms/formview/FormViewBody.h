#pragma once
// The working state of one form view's body: the call's inputs, every parameter block with its
// heading, the return-variable table, the run targets and the marks the item passes set. One is
// made per GenerateFormViewBody call and dropped on every return.

#include "generator/CodeGenerator.h"
#include "generator/forms/FormBodyBlocks.h"
#include "generator/forms/FormBodyInputs.h"

#include <vector>

struct CCodeGenerator::FormViewBody : FormBodyInputs, FormBodyBlocks
{
    FormViewBody() : FormBodyBlocks("View")
    {
        // The form view's pattern writes these two headings without the blank the others have.
        constants = "\r\nSet_Constants_In_List_ComboBox(1,2,3,4)\r\n";
        resetAssignments = "\r\nResetValueAssignment(1, 2, 3, 4, 5, 6, 7, 8, 9, 10,11)\r\n";
        // An item's value row ends with the name its object shows.
        itemValueDefinitions = "\r\nFormItemValueDefinitionListInFormViewFile(1,2,3,4,5,6,7,8,9,10,11,12,13,14)\r\n";
    }

    // The inputs are those of FormBodyInputs: identifier is the form class name, classBase
    // B + "View", dialogId "IDD_" + stem + "_FORM"; includeLines are under
    // "sIncludeAddInOneFormViewFile(1)", headerIncludes under "IncludeAddInFormView_HFile(1)";
    // loadSaveBlocks may receive one include line.

    // The blocks, each made with its heading, are those of FormBodyBlocks.

    // ---- Tables and marks of the passes ----
    // The form's return variables in list order: name, id text and class of each.
    std::vector<FormReturnVariable> returnVariables;
    CString refreshedReturnVariables;
    // The forms the form's buttons and trees open, at most ten, each once.
    std::vector<long> runTargets;
    // ";" + group id + ";" of every group listed in OnGridGroupID.
    CString groupKeys;
    // "1" when the form has an Edit Window item.
    CString editWindowMark;
    // The view source's settings read from the model before it is composed.
    CString comboEditText;
    CString totalHeadMark = "0";

    // ---- The reset order and the main item passes ----
    // The items with a reset value, in the order their rows are written.
    std::vector<FormResetEntry> resetEntries;
    // "," + target + "," of the form's Delete buttons; handed to each item's class parameters.
    CString deleteTargets;
    // The ids of the items declared, for the table members that have no item.
    std::vector<long> declaredItemIds;
    // Running numbers of the reset calculation's temporaries; never reset between items.
    int functionCounter = 1;
    int listCounter = 1;
    // What the declaration of an ordinary item hands on to its list sources and value rows: its
    // member link and data type record, its button attributes, and whether it lists values.
    const CGenMatterRecord* itemLink = nullptr;
    const CGenMatterRecord* itemDataType = nullptr;
    CString buttonAttribute, buttonAttribute1;
    BOOL listItem = FALSE;
    // The select-type button met last: its record-set class, name and rule; and the return list
    // of the last target that had one. Later items without their own see these.
    CString selectSetName, selectNameId, selectRule;
    CString targetReturnList;
};
