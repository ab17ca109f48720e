#include "app/StatementEditor.h"

CString RunStatementEditor(int mode, CString unused, long number1, long number2, CString extra, CString title,
                           CString text, CString kind, int flag)
{
    // STUB: the expression builder dialog is not built; the editor changes nothing and gives the text back.
    (void)mode, (void)unused, (void)number1, (void)number2, (void)extra, (void)title, (void)kind, (void)flag;
    return text;
}
