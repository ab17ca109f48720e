#include "formrules/StatementEditor.h"

#include "expression/coding/ProgramCodingDlg.h"
#include "model/MatterObject.h"

namespace {

StatementEditorCall& LastCall()
{
    static StatementEditorCall call;
    return call;
}

} // namespace

const StatementEditorCall& LastStatementEditorCall()
{
    return LastCall();
}

CString RunStatementEditor(int mode, CString unused, CMatterObject* pForm, long elementId, CString itemName,
                           CString title, CString text, CString kind, int keepNameIds)
{
    (void)unused;
    StatementEditorCall& call = LastCall();
    call.mode = mode;
    call.pForm = pForm;
    call.formId = pForm ? pForm->m_nMatterID : -1;
    call.elementId = elementId;
    call.title = title;
    call.text = text;
    call.kind = kind;
    ++call.count;
    // The builder's OK answer always counts here: its text is the result.
    return RunProgramCodingDialog(title, mode, pForm, elementId, itemName, text, kind, (BOOL)keepNameIds, false);
}

CString RunExpressionBuilder(long mode, CMatterObject* pForm, long elementId, CString itemName, CString title,
                             CString text, CString kind, BOOL keepNameIds)
{
    return RunProgramCodingDialog(title, mode, pForm, elementId, itemName, text, kind, keepNameIds, true);
}
