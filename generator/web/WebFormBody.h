#pragma once
// The working state of one web form's files: the call's inputs, every parameter block with its
// heading, the return-variable table, the run targets and the marks the item passes set. One is
// made per GenerateWebFormBody call and dropped on every return.

#include "generator/CodeGenerator.h"
#include "generator/forms/FormBodyInputs.h"

#include <vector>

struct CCodeGenerator::WebFormBody : FormBodyInputs
{
    // The inputs beyond those of FormBodyInputs (stem B + "WEBFORM", identifier B + "WebForm" in
    // identifier characters only, classBase B + "WebForm", dialogId "IDD_" + stem + "_DIALOG";
    // includeLines under "sIncludeAddInOneFormWebFormFile(1)", headerIncludes under
    // "IncludeAddInFormWebForm_HFile(1)").
    CString setListBlock;
    CString parentListBlock; // kept, placed in no text

    // ---- The blocks, each made with its heading (the numbers the web writers know them by) ----
    CString submitUsedBy = "\r\nSubmitItemUsedByDefinitionInFormWebFormFile(1,2,3,4,5,6,7,8)\r\n";       // 1
    CString formProcesses = "\r\nFormProcessDefinitionInFormWebFormFile(1,2,3,4)\r\n";                   // 2
    CString messagePages = "\r\nButtonSendMessageWebPage(1,2,3)\r\n";                                    // 3
    CString transferTargets =
        "\r\nButtonTransferToRunTargetWebPage(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15)\r\n";                  // 4
    CString matterShowNameId = "\r\nMatterShowNameID_InFormWebFormFile(1,2,3)\r\n";                      // 5
    CString webItemDefinitions = "\r\nFormItem_WebItemDefinitionListInFormWebFormFile(1,2,3,4,5,6,7)\r\n"; // 6
    CString itemValueDefinitions =
        "\r\nFormItemValueDefinitionListInFormWebFormFile(1,2,3,4,5,6,7,8,9,10,11,12,13,14)\r\n";          // 7
    CString nonItemValueDefinitions =
        "\r\nNonFormItemValueDefinitionListInFormWebFormFile(1,2,3,4,5,6,7,8,9,10)\r\n";                   // 8
    CString constantNames = "\r\nSet_Constants_In_List_ComboBox_ItsNames(1, 2, 3, 4, 5)\r\n";            // 9
    CString constants = "\r\nSet_Constants_In_List_ComboBox(1,2,3, 4)\r\n";                              // 10
    CString databaseData = "\r\nSet_DatabaseData_In_List_ComboBox(1,2,3,4,5,6,7)\r\n";                   // 11
    CString checkSameData = "\r\nFormCheckTheSameData(1, 2, 3)\r\n";                                     // 12
    CString buttonClassNames = "\r\nClassNames_Of_Button_On_FormDialog(1, 2, 3, 4, 5)\r\n";              // 13
    CString selectRules = "\r\nFormButtonSelectRule(1,2,3,4,5)\r\n";                                    // 14
    CString gridTableRows = "\r\nOnGridTableInFile(1, 2, 3, 4, 5, 6 )\r\n";                              // 15
    CString dataMapControls = "\r\nItemControlInDataMapOfFormWebFormFile(1,2, 3)\r\n";                   // 16
    // 17 to 22 are the generator's command and grid blocks.
    CString buttonFunctions = "\r\nButtonFunctionDefinitionInFormWebFormFile = \r\n";                    // 23
    CString textBoxChangeFunctions = "\r\nTextboxChangeFunctionInFormWebFormFile(1, 2, 3, 4)\r\n";       // 24
    CString buttonUsedBy = "\r\nButtonUsedByDefinitionInFormWebFormFile(1,2,3)\r\n";                     // 25
    CString controlFunctions =
        "\r\nAllControlFunctionDefinitionInFormWebFormFile(1,2,3,4,5,6,7,8,9,10, 11, 12, 13, 14,15)\r\n";  // 26
    CString runStatements = "\r\nButtonToRunProcessFormDialog(1, 2, 3, 4, 5, 6, 7, 8, 9)\r\n";          // 27
    CString editBoxFunctions =
        "\r\nEditBoxControlFunctionDefinitionInFormWebFormFile(1,2,3,4,5,6,7,8,9,10,11,12,13)\r\n";        // 28
    CString nonEditBoxFunctions =
        "\r\nNonEditBoxControlFunctionDefinitionInFormWebFormFile(1,2,3,4,5,6,7,8,9,10,11,12,13)\r\n";     // 29
    CString radioGroups = "\r\nRadioButtonGroup(1, 2)\r\n";                                              // 30
    // Per button of the form: its id, the name its function is kept under (the object's name, "_"
    // and the id), the element name of its submit control on the page (the captured element's
    // name, else that same name) and its used-by actors ('$' between them, empty for everyone).
    CString webButtons = "\r\nWebButtonElementListInFormWebFormFile(1,2,3,4)\r\n";
    CString treeDefinitions =
        "\r\nTreeSetValueDefinitionListInFormWebFormFile(1,2,3,4,5,6,7,8,9,10,11,12,13,14)\r\n";           // 31
    CString treeSendValues = "\r\nTreeSendValueInFormWebFormFile(1, 2, 3, 4, 5, 6, 7)\r\n";              // 32
    CString takeValues = "\r\nTakeAValueAssignment(1,2,3)\r\n";                                          // 33
    CString resetAssignments = "\r\nResetValueAssignment(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11)\r\n";        // 34
    CString resetNoListVar = "\r\nResetValueCalculation_NoListVar(1, 2, 3, 4, 5)\r\n";                   // 35
    CString resetCalculations = "\r\nResetValueCalculation(1, 2,3, 4, 5, 6, 7, 8, 9, 10, 11)\r\n";       // 36
    CString resetItems = "\r\nResetValueCalculation_Items(1, 2,3,4,5,6,7,8,9)\r\n";                      // 37
    CString resetItemNames = "\r\nResetValueCalculation_Items_VarName(1,2,3,4,5)\r\n";                   // 38
    CString listResetSources = "\r\nListRest_GetLocation_From_AnotherList(1,2)\r\n";                     // 39
    CString itemDeclarations = "\r\nFormItemDeclareListInFormWebFormHFile(1, 2)\r\n";                    // 40
    CString nonItemDeclarations = "\r\nNonFormItemDeclareListInFormWebFormHFile(1, 2, 3)\r\n";           // 41
    CString controlBoxData = "\r\nControlBoxDataListInFormWebForm(1,2,3,4,5)\r\n";                       // 42

    // ---- Tables and marks of the passes ----
    // The form's own return variables in list order (at most 100; the rest is logged once).
    std::vector<FormReturnVariable> returnVariables;
    CString refreshedReturnVariables;
    // The forms the buttons and trees open, at most ten, each once.
    std::vector<long> runTargets;
    // ";" + group id + ";" of every group listed in OnGridGroupID.
    CString groupKeys;
    // ";" and the id of every item of the form that points at itself, each followed by ";".
    CString selfPointingIds = ";";
    // "1" when the form has an Edit Window item.
    CString scrollMark;
    // Never set for a web form; their lines stay empty.
    CString webSubmitUnable, createButtonNameId, createSetName;
    // The source's settings read from the model before it is composed.
    CString comboEditText;
    CString totalHeadMark = "0";
    CString targetPageFile;

    // ---- The main item pass ----
    // The items with a reset value, in the order their rows are written.
    std::vector<FormResetEntry> resetEntries;
    // "," + table + "," of the form's Delete buttons; handed to each item's function.
    CString deleteTargets;
    // The objects of the value items written (the table members without items leave them out).
    std::vector<long> itemObjectIds;
    // Running numbers of the reset calculation's temporaries; never reset between items.
    int functionCounter = 1;
    int listCounter = 1;
    // The select-type button met last that names a target: its record-set class, name and rule.
    CString selectSetName, selectNameId, selectRule;
};
