#pragma once
// The working state of one dialog form's class: the call's inputs, every parameter block with its
// heading, the return-variable table, the run targets and the marks the item passes set. One is
// made per GenerateDialogFormBody call and dropped on every return.

#include "generator/CodeGenerator.h"
#include "generator/forms/FormBodyBlocks.h"
#include "generator/forms/FormBodyInputs.h"

#include <unordered_map>
#include <vector>

struct CCodeGenerator::DialogButtonTarget : FormItemTarget
{
    // The variables of the target's return list.
    std::vector<FormReturnVariable> returnVariables;
};

struct CCodeGenerator::DialogFormBody : FormBodyInputs, FormBodyBlocks
{
    DialogFormBody() : FormBodyBlocks("Dlg")
    {
        // An item's value row ends with the name its object shows.
        itemValueDefinitions = "\r\nFormItemValueDefinitionListInFormDlgFile(1,2,3,4,5,6,7,8,9,10,11,12,13,14)\r\n";
    }

    // The inputs beyond those of FormBodyInputs (identifier B + "DlgForm" in identifier
    // characters only, classBase B + "Dlg", dialogId "IDD_" + stem + "_DIALOG"; includeLines
    // under "sIncludeAddInOneFormDlgFile(1)", headerIncludes under "IncludeAddInFormDlg_HFile(1)").
    CString setListBlock;
    CString parentListBlock;  // kept, placed in no text

    // The blocks, each made with its heading, are those of FormBodyBlocks.

    // ---- Tables and marks of the passes ----
    // The dialog's own return variables in list order.
    std::vector<FormReturnVariable> returnVariables;
    CString refreshedReturnVariables;
    // The forms the dialog's buttons and trees open, at most ten, each once.
    std::vector<long> runTargets;
    // The last of the dialog's items with each item id, in list order: the equal-to item and the
    // alignment of a command row's grid line come from it. Filled by the first item pass.
    std::unordered_map<long, const CGenMatterRecord*> lastItemOfId;
    // ";" + group id + ";" of every group listed in OnGridGroupID.
    CString groupKeys;
    // "1" when the dialog has an Edit Window item.
    CString scrollMark;
    // Always empty for a dialog.
    CString createButtonNameId, createSetName;
    // The source's settings read from the model before it is composed.
    CString comboEditText;
    CString totalHeadMark = "0";

    // ---- The main item pass ----
    // The items with a reset value, in the order their rows are written.
    std::vector<FormResetEntry> resetEntries;
    // "," + target + "," of the dialog's Delete buttons; handed to each item's function.
    CString deleteTargets;
    // The data objects declared as items, for the table members that have no item.
    std::vector<long> declaredItemIds;
    // Running numbers of the reset calculation's temporaries; never reset between items.
    int functionCounter = 1;
    int listCounter = 1;
    // The select-type button met last (its record-set class, name and rule) and the return list
    // of the last target that had one: later items without their own see these.
    CString selectSetName, selectNameId, selectRule;
    CString targetReturnList;
};
