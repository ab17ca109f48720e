#include "app/StatementEditor.h"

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

CString RunStatementEditor(int mode, CString unused, long number1, long number2, CString extra, CString title,
                           CString text, CString kind, int flag)
{
    // STUB: the statement editor does not open the expression builder yet; the text comes back unedited.
    (void)unused, (void)extra, (void)flag;
    StatementEditorCall& call = LastCall();
    call.mode = mode;
    call.number1 = number1;
    call.number2 = number2;
    call.title = title;
    call.text = text;
    call.kind = kind;
    ++call.count;
    return text;
}
