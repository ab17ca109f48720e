#pragma once
// The working state of one web form's files: the call's inputs, every parameter block with its
// heading, the return-variable table, the run targets and the marks the item passes set. One is
// made per GenerateWebFormBody call and dropped on every return.

#include "generator/CodeGenerator.h"
#include "generator/forms/FormBodyBlocks.h"
#include "generator/forms/FormBodyInputs.h"

#include <map>
#include <vector>

struct CCodeGenerator::WebFormBody : FormBodyInputs, FormBodyBlocks
{
    WebFormBody() : FormBodyBlocks("WebForm")
    {
        // A web form's item value rows have two fields more: the web item, and at their end the
        // name the item's object shows.
        itemValueDefinitions =
            "\r\nFormItemValueDefinitionListInFormWebFormFile(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15)\r\n";
    }

    // The inputs beyond those of FormBodyInputs (stem B + "WEBFORM", identifier B + "WebForm" in
    // identifier characters only, classBase B + "WebForm", dialogId "IDD_" + stem + "_DIALOG";
    // includeLines under "sIncludeAddInOneFormWebFormFile(1)", headerIncludes under
    // "IncludeAddInFormWebForm_HFile(1)").
    CString setListBlock;
    CString parentListBlock; // kept, placed in no text

    // ---- The blocks of the web form alone, each made with its heading (the numbers the web
    // writers know them by; 5, 7 to 16 and 23 to 42 are those of FormBodyBlocks) ----
    CString submitUsedBy = "\r\nSubmitItemUsedByDefinitionInFormWebFormFile(1,2,3,4,5,6,7,8)\r\n";       // 1
    CString formProcesses = "\r\nFormProcessDefinitionInFormWebFormFile(1,2,3,4)\r\n";                   // 2
    CString messagePages = "\r\nButtonSendMessageWebPage(1,2,3)\r\n";                                    // 3
    CString transferTargets =
        "\r\nButtonTransferToRunTargetWebPage(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15)\r\n";                  // 4
    CString webItemDefinitions = "\r\nFormItem_WebItemDefinitionListInFormWebFormFile(1,2,3,4,5,6,7,8)\r\n"; // 6
    // 17 to 22 are the generator's command and grid blocks.
    // Per button of the form: its id, the name its function is kept under (the object's name, "_"
    // and the id), the element name of its submit control on the page (the captured element's
    // name; for the first step of a captured submit button, that button's; else that same name) and
    // its used-by actors ('$' between them, empty for everyone).
    CString webButtons = "\r\nWebButtonElementListInFormWebFormFile(1,2,3,4)\r\n";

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
    // The decimals of the boxes that show a number with a fixed count of them, by item id.
    std::map<long, int> itemDecimals;
    // The objects of the value items written (the table members without items leave them out).
    std::vector<long> itemObjectIds;
    // Running numbers of the reset calculation's temporaries; never reset between items.
    int functionCounter = 1;
    int listCounter = 1;
    // The select-type button met last that names a target: its record-set class, name and rule.
    CString selectSetName, selectNameId, selectRule;
};
