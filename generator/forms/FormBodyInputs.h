#pragma once
// What the form view's body and the dialog form's class are given alike by their generator call.

#include "platform/core/String.h"

#include <vector>

struct FormBodyInputs
{
    CString stem;             // the class base upper-cased
    CString identifier;       // the form class name
    CString classBase;        // the class base: B + "View", or B + "Dlg"
    CString dialogId;         // "IDD_" + stem + "_FORM", or "IDD_" + stem + "_DIALOG"
    CString controlId;        // "IDC_" + stem + "_FORM"
    CString name;
    CString showName;
    long formId = -1;
    long initialClean = 0;
    CString baseName;         // B: the form's programming name, "_" and its id
    std::vector<long> tableIds;
    std::vector<CString> tableNames;
    CString keyControlBlock, autoKeyBlock, filterBlock, extensionPageBlock, finalValueBlock, presetValueBlock;
    CString loadSaveBlocks;   // the load and save blocks, joined
    CString includeLines;     // the heading of the source's includes, with them
    CString headerIncludes;   // the heading of the header's includes, with them
    CString parentClassNames; // the parent matters' class names and "\r\n"
    long waitingFormId = -1;
};

// Takes the generator call's inputs over; of the tables, the first ten.
inline void FillFormBodyInputs(FormBodyInputs& body, const CString& stem, const CString& identifier,
                               const CString& classBase, const CString& dialogId, const CString& controlId,
                               const CString& name, const CString& showName, long formId, long initialClean,
                               const CString& baseName, const long* tableIds, long tableCount,
                               const CString* tableNames, const CString& keyControlBlock, const CString& autoKeyBlock,
                               const CString& filterBlock, const CString& extensionPageBlock,
                               const CString& finalValueBlock, const CString& presetValueBlock,
                               const CString& joinedText, const CString& includeText,
                               const CString& headerIncludeBlock, const CString& classNamesBlock, long waitingFormId)
{
    body.stem = stem;
    body.identifier = identifier;
    body.classBase = classBase;
    body.dialogId = dialogId;
    body.controlId = controlId;
    body.name = name;
    body.showName = showName;
    body.formId = formId;
    body.initialClean = initialClean;
    body.baseName = baseName;
    for (long i = 0; i < tableCount && i < 10; ++i) {
        body.tableIds.push_back(tableIds[i]);
        body.tableNames.push_back(tableNames ? tableNames[i] : CString());
    }
    body.keyControlBlock = keyControlBlock;
    body.autoKeyBlock = autoKeyBlock;
    body.filterBlock = filterBlock;
    body.extensionPageBlock = extensionPageBlock;
    body.finalValueBlock = finalValueBlock;
    body.presetValueBlock = presetValueBlock;
    body.loadSaveBlocks = joinedText;
    body.includeLines = includeText;
    body.headerIncludes = headerIncludeBlock;
    body.parentClassNames = classNamesBlock + "\r\n";
    body.waitingFormId = waitingFormId;
}
