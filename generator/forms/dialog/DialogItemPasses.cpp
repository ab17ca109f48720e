// The target pass of a dialog form's class (the forms its buttons and trees open, the button the
// Enter key presses, the objects a login button checks) and its control function rows.

#include "generator/forms/dialog/DialogFormBody.h"

#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "generator/ObjectRecords.h"

void CCodeGenerator::RunDialogTargetPass(DialogFormBody& body)
{
    for (CGenMatterRecord* item : RecordsOf(m_pFormItemList)) {
        if (FormItemFormOf(*item) != body.formId)
            continue;
        NoteFormRunTargetAndEnterKey(*item, body.runTargets);
        // Unlike the form view's, a login button whose list ends without an object ends the
        // whole pass: later run targets and Enter-key buttons are not seen.
        if (FormItemKindOf(*item) == "Button Login" && !AddDialogLoginRows(body, *item))
            return;
    }
}

BOOL CCodeGenerator::AddDialogLoginRows(DialogFormBody& body, const CGenMatterRecord& item)
{
    // The list names the objects the login checks: a label, ":" and an object id each, separated
    // by ";". An entry without ":" ends the list; the text after it is read as its last entry.
    CString rest = FormItemRuleOf(item);
    rest.Trim();
    if (rest.IsEmpty())
        return FALSE;
    CString last;
    for (bool final = false; !final;) {
        const int semicolon = rest.Find(';');
        CString entry = semicolon >= 0 ? rest.Left(semicolon) : rest;
        const CString after = semicolon >= 0 ? rest.Mid(semicolon + 1) : CString();
        final = semicolon < 0;
        if (entry.Find(':') < 0 && !final) {
            entry = after;
            final = true;
        }
        rest = after;
        last = entry;
        last.Trim();
        const int colon = entry.Find(':');
        if (colon < 0)
            continue;
        CString idText = entry.Mid(colon + 1);
        idText.Trim();
        if (const CGenMatterRecord* object = FindObjectRecord(TextToLong(idText)))
            body.checkSameData += IntToText((int)FormItemIdOf(item)) + "; " + IntToText((int)FormItemTargetFormOf(item)) + "; " +
                                  ObjectNameOf(*object) + "_" + idText + ";\r\n";
    }
    return !last.IsEmpty() && last.Find(':') >= 0;
}

void CCodeGenerator::RunDialogControlFunctionPass(DialogFormBody& body)
{
    AddFormControlFunctionRows(body.formId, body.identifier, body.classBase, body.stem, body.controlFunctions);
}
