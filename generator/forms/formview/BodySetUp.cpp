// The set-up of a form view's body before its item passes: the form's return variables, the
// blocks the generator holds for other writers, the rows of the form's grid tables and the
// control rows of its tables' members.

#include "generator/forms/formview/FormViewBody.h"

#include "common/LabelText.h"
#include "common/TextConversions.h"
#include "generator/GenMatterRecord.h"
#include "model/ModelService.h"
#include "platform/core/ObList.h"

void CCodeGenerator::SetUpFormViewBody(FormViewBody& body)
{
    ReadFormViewReturnVariables(body);
    // The blocks other writers read start from their headings for every form.
    m_strOnGridGroupIdBlock = "\r\nOnGridGroupID(1)\r\n";
    m_strOnGridGroupBlock = "\r\nOnGridGroup(1, 2, 3, 4)\r\n";
    m_strOnCommandBlock = "\r\nOnCommandInMsgMapOfFormFile(1, 2, 3, 4, 5, 6,7,8,9,10)\r\n";
    m_strOnCommand222Block = "\r\nOnCommandInMsgMapOfFormFile222(1, 2, 3, 4, 5, 6, 7, 8, 9)\r\n";
    m_strOnCommandGridBlock = "\r\nOnCommandInMsgMapOfFormGrid(1, 2, 3, 4, 5, 6)\r\n";
    m_strGridTableBlock = "\r\nGrid_Table_Of_FormFile(GridTable_ID)\r\n";
    AddFormViewGridTableRows(body);
    // The members' control rows; the include lines are handed on and stay as they are.
    CString includeLines = body.includeLines;
    BuildFormViewControlMemberDeclarations(body.formId, (int)body.tableIds.size(),
                                           body.tableIds.empty() ? nullptr : body.tableIds.data(),
                                           &body.controlBoxData, &includeLines);
}

void CCodeGenerator::ReadFormViewReturnVariables(FormViewBody& body)
{
    CString list;
    if (m_pFormTransferList)
        for (POSITION pos = m_pFormTransferList->GetHeadPosition(); pos;) {
            auto* transfer = static_cast<CGenMatterRecord*>(m_pFormTransferList->GetNext(pos));
            if (transfer->m_nNumber1 == body.formId && !transfer->m_strText1.IsEmpty()) {
                list = transfer->m_strText1;
                break;
            }
        }
    if (list.IsEmpty())
        return;
    body.refreshedReturnVariables = theModelService.RefreshIdListNames(list);

    // Entries of a name, ":" and an id, separated by ";". A ":" inside quotes is part of the name;
    // an entry without ":" joins the one after it, and a last one without ":" is dropped.
    CString rest = list;
    for (int colon = FindOutsideQuotes(rest, ":"); colon != -1;) {
        FormViewBody::ReturnVariable variable;
        variable.name = rest.Left(colon);
        variable.name.Trim();
        rest = rest.Mid(colon + 1);
        const int semicolon = rest.Find(';');
        if (semicolon >= 0) {
            variable.idText = rest.Left(semicolon);
            rest = rest.Mid(semicolon + 1);
            colon = FindOutsideQuotes(rest, ":");
        } else {
            variable.idText = rest;
            rest.Empty();
            colon = -1;
        }
        variable.idText.Trim();
        if (CGenMatterRecord* object = FindObjectRecord(TextToLong(variable.idText))) {
            variable.name = object->m_strText1;
            variable.className = object->m_strText4;
        }
        body.returnVariables.push_back(variable);
    }
}

void CCodeGenerator::AddFormViewGridTableRows(FormViewBody& body)
{
    for (int g = 0; g < m_nGridCount && g < 10; ++g) {
        if (m_nGridColumnItems[g][0] <= -1)
            continue;
        for (int j = 0; j < 30 && m_nGridColumnItems[g][j] > -1; ++j) {
            const long itemId = m_nGridColumnItems[g][j];
            const CGenMatterRecord* object = FindObjectRecord(itemId);
            const CString shown = object ? object->m_strText11 : m_strGridColumnTexts[g][j];
            body.gridTableRows += m_strGridClasses[g] + ";" + IntToText(m_nGridColumnItems[g][0]) + ";" +
                                  IntToText((int)itemId) + ";" + m_strGridColumnNames[g][j] + ";" + shown + ";" +
                                  IntToText(j) + ";\r\n";
        }
    }
}
