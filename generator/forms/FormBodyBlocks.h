#pragma once
// The parameter blocks the dialog form, form view and web form writers share, each made with its
// heading. The headings differ only by the family's word in them ("Dlg", "View" or "WebForm");
// the few a family's pattern spells otherwise are set by that family's body.

#include "platform/core/String.h"

#include <utility>
#include <vector>

// The function of one item whose parameter text waits for the form's whole value list: a button
// that finds, changes or deletes a row builds its filter from the values of every item of the
// form, so its function is expanded only after the item pass has written every item's value row,
// whatever place the button's row has among the items. The text before and after the value list,
// the pattern, and where the expanded function goes.
struct PendingItemFunction
{
    CString patternName;
    CString textBefore;
    CString textAfter;
    CString itemKind;
    bool intoChangeBlock = false;
    CString objectName;
    long objectId = -1;
    CString objectType;
};

struct FormBodyBlocks
{
    explicit FormBodyBlocks(const CString& family)
        : matterShowNameId("\r\nMatterShowNameID_InForm" + family + "File(1,2,3)\r\n"),
          itemValueDefinitions("\r\nFormItemValueDefinitionListInForm" + family +
                               "File(1,2,3,4,5,6,7,8,9,10,11,12,13)\r\n"),
          nonItemValueDefinitions("\r\nNonFormItemValueDefinitionListInForm" + family +
                                  "File(1,2,3,4,5,6,7,8,9,10)\r\n"),
          dataMapControls("\r\nItemControlInDataMapOfForm" + family + "File(1,2, 3)\r\n"),
          buttonFunctions("\r\nButtonFunctionDefinitionInForm" + family + "File = \r\n"),
          textBoxChangeFunctions("\r\nTextboxChangeFunctionInForm" + family + "File(1, 2, 3, 4)\r\n"),
          buttonUsedBy("\r\nButtonUsedByDefinitionInForm" + family + "File(1,2,3)\r\n"),
          controlFunctions("\r\nAllControlFunctionDefinitionInForm" + family +
                           "File(1,2,3,4,5,6,7,8,9,10, 11, 12, 13, 14,15)\r\n"),
          editBoxFunctions("\r\nEditBoxControlFunctionDefinitionInForm" + family +
                           "File(1,2,3,4,5,6,7,8,9,10,11,12,13)\r\n"),
          nonEditBoxFunctions("\r\nNonEditBoxControlFunctionDefinitionInForm" + family +
                              "File(1,2,3,4,5,6,7,8,9,10,11,12,13)\r\n"),
          treeDefinitions("\r\nTreeSetValueDefinitionListInForm" + family + "File(1,2,3,4,5,6,7,8,9,10,11,12,13,14)\r\n"),
          treeSendValues("\r\nTreeSendValueInForm" + family + "File(1, 2, 3, 4, 5, 6, 7)\r\n"),
          itemDeclarations("\r\nFormItemDeclareListInForm" + family + "HFile(1, 2)\r\n"),
          nonItemDeclarations("\r\nNonFormItemDeclareListInForm" + family + "HFile(1, 2, 3)\r\n"),
          controlBoxData("\r\nControlBoxDataListInForm" + family + "(1,2,3,4,5)\r\n")
    {
    }

    CString matterShowNameId;
    CString itemValueDefinitions;
    CString nonItemValueDefinitions;
    CString constantNames = "\r\nSet_Constants_In_List_ComboBox_ItsNames(1, 2, 3, 4, 5)\r\n";
    CString constants = "\r\nSet_Constants_In_List_ComboBox(1,2,3, 4)\r\n";
    CString databaseData = "\r\nSet_DatabaseData_In_List_ComboBox(1,2,3,4,5,6,7)\r\n";
    CString checkSameData = "\r\nFormCheckTheSameData(1, 2, 3)\r\n";
    CString buttonClassNames = "\r\nClassNames_Of_Button_On_FormDialog(1, 2, 3, 4, 5)\r\n";
    CString selectRules = "\r\nFormButtonSelectRule(1,2,3,4,5)\r\n";
    CString gridTableRows = "\r\nOnGridTableInFile(1, 2, 3, 4, 5, 6 )\r\n";
    CString dataMapControls;
    CString buttonFunctions;
    CString textBoxChangeFunctions;
    CString buttonUsedBy;
    CString controlFunctions;
    CString runStatements = "\r\nButtonToRunProcessFormDialog(1, 2, 3, 4, 5, 6, 7, 8, 9)\r\n";
    CString editBoxFunctions;
    CString nonEditBoxFunctions;
    CString radioGroups = "\r\nRadioButtonGroup(1, 2)\r\n";
    // The number boxes that show a fixed count of decimals: the object's name and id, the count.
    CString fieldDecimals = "\r\nFieldDecimalsInFormFile(1, 2, 3)\r\n";
    CString treeDefinitions;
    CString treeSendValues;
    CString takeValues = "\r\nTakeAValueAssignment(1,2,3)\r\n";
    CString resetAssignments = "\r\nResetValueAssignment(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11)\r\n";
    CString resetNoListVar = "\r\nResetValueCalculation_NoListVar(1, 2, 3, 4, 5)\r\n";
    CString resetCalculations = "\r\nResetValueCalculation(1, 2,3, 4, 5, 6, 7, 8, 9, 10, 11)\r\n";
    CString resetItems = "\r\nResetValueCalculation_Items(1, 2,3,4,5,6,7,8,9)\r\n";
    CString resetItemNames = "\r\nResetValueCalculation_Items_VarName(1,2,3,4,5)\r\n";
    CString listResetSources = "\r\nListRest_GetLocation_From_AnotherList(1,2)\r\n";
    CString itemDeclarations;
    CString nonItemDeclarations;
    CString controlBoxData;
    // The item functions of the pass, in item order, expanded when the pass has ended.
    std::vector<PendingItemFunction> pendingItemFunctions;

    // Keeps an item function made by the pass for the end of the pass, with where its text goes:
    // the button functions, or the box-change block after the box object's name, id and type.
    void HoldItemFunction(PendingItemFunction pending, bool intoChangeBlock, const CString& objectName, long objectId,
                          const CString& objectType)
    {
        pending.intoChangeBlock = intoChangeBlock;
        pending.objectName = objectName;
        pending.objectId = objectId;
        pending.objectType = objectType;
        pendingItemFunctions.push_back(std::move(pending));
    }

    // The row of a box whose item asks its number with a fixed count of decimals; nothing for a
    // count below 0 (no such format).
    void AddFieldDecimals(const CString& objectName, long objectId, int decimals)
    {
        if (decimals < 0)
            return;
        CString row;
        row.Format("%s;  %ld;  %d;\r\n", objectName.GetString(), objectId, decimals);
        fieldDecimals += row;
    }

    // The item values the function of a button of the kind reads: a Login button also reads its
    // rows of checkSameData, the items appointed to it as the user name and the password.
    CString ButtonValueBlock(const CString& itemKind) const
    {
        return itemKind == "Button Login" ? itemValueDefinitions + "\r\n" + checkSameData : itemValueDefinitions;
    }
};
