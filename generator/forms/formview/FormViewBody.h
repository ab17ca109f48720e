#pragma once
// The working state of one form view's body: the call's inputs, every parameter block with its
// heading, the return-variable table, the run targets and the marks the item passes set. One is
// made per GenerateFormViewBody call and dropped on every return.

#include "generator/CodeGenerator.h"
#include "generator/forms/FormBodyInputs.h"

#include <vector>

struct CCodeGenerator::FormViewBody : FormBodyInputs
{
    // The inputs are those of FormBodyInputs: identifier is the form class name, classBase
    // B + "View", dialogId "IDD_" + stem + "_FORM"; includeLines are under
    // "sIncludeAddInOneFormViewFile(1)", headerIncludes under "IncludeAddInFormView_HFile(1)";
    // loadSaveBlocks may receive one include line.

    // ---- The blocks, each made with its heading ----
    CString matterShowNameId = "\r\nMatterShowNameID_InFormViewFile(1,2,3)\r\n";
    CString itemValueDefinitions =
        "\r\nFormItemValueDefinitionListInFormViewFile(1,2,3,4,5,6,7,8,9,10,11,12,13)\r\n";
    CString nonItemValueDefinitions = "\r\nNonFormItemValueDefinitionListInFormViewFile(1,2,3,4,5,6,7,8,9,10)\r\n";
    CString constantNames = "\r\nSet_Constants_In_List_ComboBox_ItsNames(1, 2, 3, 4, 5)\r\n";
    CString constants = "\r\nSet_Constants_In_List_ComboBox(1,2,3,4)\r\n";
    CString databaseData = "\r\nSet_DatabaseData_In_List_ComboBox(1,2,3,4,5,6,7)\r\n";
    CString checkSameData = "\r\nFormCheckTheSameData(1, 2, 3)\r\n";
    CString buttonClassNames = "\r\nClassNames_Of_Button_On_FormDialog(1, 2, 3, 4, 5)\r\n";
    CString selectRules = "\r\nFormButtonSelectRule(1,2,3,4,5)\r\n";
    CString gridTableRows = "\r\nOnGridTableInFile(1, 2, 3, 4, 5, 6 )\r\n";
    CString dataMapControls = "\r\nItemControlInDataMapOfFormViewFile(1,2, 3)\r\n";
    CString textBoxChangeFunctions = "\r\nTextboxChangeFunctionInFormViewFile(1, 2, 3, 4)\r\n";
    CString buttonFunctions = "\r\nButtonFunctionDefinitionInFormViewFile = \r\n";
    CString buttonUsedBy = "\r\nButtonUsedByDefinitionInFormViewFile(1,2,3)\r\n";
    CString controlFunctions =
        "\r\nAllControlFunctionDefinitionInFormViewFile(1,2,3,4,5,6,7,8,9,10, 11, 12, 13, 14,15)\r\n";
    CString runStatements = "\r\nButtonToRunProcessFormDialog(1, 2, 3, 4, 5, 6, 7, 8, 9)\r\n";
    CString editBoxFunctions =
        "\r\nEditBoxControlFunctionDefinitionInFormViewFile(1,2,3,4,5,6,7,8,9,10,11,12,13)\r\n";
    CString nonEditBoxFunctions =
        "\r\nNonEditBoxControlFunctionDefinitionInFormViewFile(1,2,3,4,5,6,7,8,9,10,11,12,13)\r\n";
    CString radioGroups = "\r\nRadioButtonGroup(1, 2)\r\n";
    CString treeDefinitions = "\r\nTreeSetValueDefinitionListInFormViewFile(1,2,3,4,5,6,7,8,9,10,11,12,13,14)\r\n";
    CString treeSendValues = "\r\nTreeSendValueInFormViewFile(1, 2, 3, 4, 5, 6, 7)\r\n";
    CString takeValues = "\r\nTakeAValueAssignment(1,2,3)\r\n";
    CString resetAssignments = "\r\nResetValueAssignment(1, 2, 3, 4, 5, 6, 7, 8, 9, 10,11)\r\n";
    CString resetNoListVar = "\r\nResetValueCalculation_NoListVar(1, 2, 3, 4, 5)\r\n";
    CString resetCalculations = "\r\nResetValueCalculation(1, 2,3, 4, 5, 6, 7, 8, 9, 10, 11)\r\n";
    CString resetItems = "\r\nResetValueCalculation_Items(1, 2,3,4,5,6,7,8,9)\r\n";
    CString resetItemNames = "\r\nResetValueCalculation_Items_VarName(1,2,3,4,5)\r\n";
    CString listResetSources = "\r\nListRest_GetLocation_From_AnotherList(1,2)\r\n";
    CString itemDeclarations = "\r\nFormItemDeclareListInFormViewHFile(1, 2)\r\n";
    CString nonItemDeclarations = "\r\nNonFormItemDeclareListInFormViewHFile(1, 2, 3)\r\n";
    CString controlBoxData = "\r\nControlBoxDataListInFormView(1,2,3,4,5)\r\n";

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
