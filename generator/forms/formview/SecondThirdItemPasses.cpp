// The second and third item passes of a form view's body: the forms its buttons and trees open,
// the button the Enter key presses, the objects a login button checks, and one control row per
// typed item.

#include "generator/forms/formview/FormViewBody.h"

#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "generator/ObjectRecords.h"

void CCodeGenerator::RunFormViewSecondItemPass(FormViewBody& body)
{
    for (CGenMatterRecord* item : RecordsOf(m_pFormItemList)) {
        if (FormItemFormOf(*item) != body.formId)
            continue;
        NoteFormRunTargetAndEnterKey(*item, body.runTargets);
        // A login list that ends early ends only that button's rows; the pass goes on.
        if (FormItemKindOf(*item) == "Button Login")
            AddFormViewLoginRows(body, *item);
    }
}

void CCodeGenerator::AddFormViewLoginRows(FormViewBody& body, const CGenMatterRecord& item)
{
    // The filter lists the objects the login checks: a text, ":" and an object id each.
    CString rest = FormItemRuleOf(item);
    rest.Trim();
    while (!rest.IsEmpty()) {
        const int semicolon = rest.Find(';');
        CString entry = semicolon >= 0 ? rest.Left(semicolon) : rest;
        rest = semicolon >= 0 ? rest.Mid(semicolon + 1) : CString();
        entry.Trim();
        if (entry.Find(':') < 0) {
            // The rest of the list is read as one last entry, whole.
            entry = rest;
            entry.Trim();
            rest.Empty();
            if (entry.Find(':') < 0)
                break;
        }
        const CString idText = entry.Mid(entry.Find(':') + 1);
        const long id = TextToLong(idText);
        if (const CGenMatterRecord* object = FindObjectRecord(id))
            body.checkSameData += IntToText((int)FormItemIdOf(item)) + "; " + IntToText((int)FormItemTargetFormOf(item)) + "; " +
                                  ObjectNameOf(*object) + "_" + idText + ";\r\n";
    }
}

void CCodeGenerator::RunFormViewThirdItemPass(FormViewBody& body)
{
    AddFormControlFunctionRows(body.formId, body.identifier, body.classBase, body.stem, body.controlFunctions);
}
