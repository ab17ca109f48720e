// A form's return variables: the items whose values the form hands back to whoever opened it,
// kept as a ";" list of references in the form's Form_And_Transfer row.

#include "formrules/FormStore.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "model/ModelService.h"

void CFormStore::AddDialogReturnVariable(long formId, CString itemId)
{
    if (!IsIdText(itemId))
        return;
    CString formText;
    CFormAndTransferSet form(theModelDatabase.m_pDatabase);
    form.m_strFilter = "FormingMatter_ID = " + LongToText(formId, 10, formText);
    form.Open();
    if (!form.IsEOF() && (form.m_Dialog_Return_Variables + ";").Find(":" + itemId + ";") < 0) {
        form.Edit();
        form.m_Dialog_Return_Variables += ";:" + itemId;
        form.Update();
    }
    form.Close();
}

CString CFormStore::MatchDialogReturnVariable(CString formReference, CString keys, CString& values)
{
    const int colon = formReference.Find(':');
    if (colon < 0)
        return values;
    // Only a decimal id names a form; any other text leaves the values as they are, unasked.
    CString idText = formReference.Mid(colon + 1);
    if (!IsIdText(idText))
        return values;
    const long formId = TextToLong(idText);

    CString returns;
    {
        CFormAndTransferSet forms(theModelDatabase.m_pDatabase);
        forms.Open();
        for (; !forms.IsEOF(); forms.MoveNext())
            if (forms.m_FormingMatter_ID == formId)
                returns = forms.m_Dialog_Return_Variables;
        forms.Close();
    }
    returns = theModelService.RefreshIdListNames(returns);
    if (formId <= -1 || keys.IsEmpty())
        return values;

    // One entry per return variable, in the list's order. The keys name the variables, but no
    // list gives a value for them: every entry added is empty.
    returns += ";";
    for (int pos = 0; (pos = returns.Find(';', pos)) >= 0; ++pos)
        values += ";";
    if (values.Right(1) == ";")
        values = values.Left(values.GetLength() - 1);
    return values;
}
