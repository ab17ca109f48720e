// The expression builder's element buttons: Dialog / Form inserts a statement that opens a designed
// form, Process one that runs a process, or, in a form item's reset value, makes the item's reset
// process with its ready-made workflow.

#include "expression/coding/ProgramCodingDlg.h"

#include "dialogs/NewMultiExistedDlg.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/ResourceStrings.h"
#include "model/MatterObject.h"
#include "model/ModelItem.h"
#include "model/ModelObject.h"
#include "model/ModelService.h"
#include "platform/db/DBException.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"
#include "workflow/WorkflowDoc.h"

#include <set>
#include <vector>

namespace {

// A process's parameter values as the arguments of its call: the ";"-separated values of its
// workflow step, each without blanks, casts and a leading "(UINT)", joined by ",".
CString CallArguments(CString values)
{
    static const char* const classes[] = {"int", "long", "double", "char", "bool", "BOOL", "CString", "CTime"};
    values.Remove(' ');
    values.Remove('\t');
    CString arguments;
    bool first = true;
    while (!values.IsEmpty()) {
        const int semi = values.Find(';');
        CString value = semi >= 0 ? values.Left(semi) : values;
        values = semi >= 0 ? values.Mid(semi + 1) : CString();
        if (value.Left(6) == "(UINT)")
            value = value.Mid(6);
        for (const char* cls : classes)
            for (const char* form : {"(%s)", "(%s*)", "(%s&)"}) {
                CString cast;
                cast.Format(form, cls);
                value.Replace(cast, "");
            }
        if (value.IsEmpty())
            continue;
        arguments += (first ? "" : ",") + value;
        first = false;
    }
    return arguments;
}

long FormProcessId(long formId)
{
    long process = -1;
    CProcessMatterSet links(theModelDatabase.m_pDatabase);
    links.m_strFilter = "Matter_ID = " + IntToText((int)formId);
    if (links.Open() && !links.IsEOF())
        process = links.m_Process_ID;
    links.Close();
    return process;
}

// Adds a row of a workflow table and gives its Tag; a failure ends the transaction around it.
template <class TSet>
long AddWorkflowRow(long workflowId, const std::function<void(TSet&)>& fill)
{
    const long tag = CWorkflowDoc::AddMarkedRow<TSet>(workflowId, fill);
    if (tag < 0)
        AfxThrowDBException(-1, theModelDatabase.m_pDatabase, nullptr);
    return tag;
}

} // namespace

void CProgramCodingDlg::OnInsertForm()
{
    const int phase = theApp.m_nWorkingPhase;
    if ((phase & (2 | 32)) == 0) {
        UpdateData(FALSE);
        CString message;
        message.LoadString(InterfaceLanguageId(IDS_MODEL_DESIGN_PHASE_ONLY));
        AfxMessageBox(message, MB_OK);
        return;
    }
    StopPadTimer();
    ::SetCursor(WaitCursor);
    DeleteAllObjects(m_pFormList);
    // Every form once, however many items it has.
    std::vector<long> forms;
    {
        std::set<long> met;
        CFormSubMatterSet items(theModelDatabase.m_pDatabase);
        items.Open();
        for (; !items.IsEOF(); items.MoveNext())
            if (met.insert(items.m_FormingMatter_ID).second)
                forms.push_back(items.m_FormingMatter_ID);
        items.Close();
    }
    for (long form : forms) {
        CMatterSet object(theModelDatabase.m_pDatabase);
        object.m_strFilter = "Matter_ID = " + IntToText((int)form);
        if (object.Open() && !object.IsEOF()) {
            auto* pItem = new CModelItem;
            pItem->m_strName = object.m_Name + ":" + IntToText((int)form);
            pItem->m_strSecondText = object.m_FormShow_Name + ":" + IntToText((int)form);
            pItem->m_nID = form;
            m_pFormList->AddTail(pItem);
        }
        object.Close();
    }
    ::SetCursor(ArrowCursor);

    CNewMultiExistedDlg chooser(0);
    chooser.m_pItemList = m_pFormList;
    chooser.m_bUseList = 1;
    chooser.m_bNewAllowed = 1;
    chooser.m_nChoice = 1;
    chooser.m_strTitle = "Choose a dialog name:";
    SetChooserKindWord(chooser, "");
    if (chooser.DoModal() != IDOK || chooser.m_strResultName.IsEmpty()) {
        StartPadTimer();
        return;
    }
    const CString result = chooser.m_strResultName;
    CString text = result.Find(':') >= 0 ? "  " + result : CString();
    theModelService.ConvertIdsToProgrammingNames(text, 0);
    AfxMessageBox("Note the name express " + text + "and the show-name express \r\n" + result +
                      " represent the same item.",
                  MB_OK);
    InsertText(text + ";");
    UpdateData(FALSE);
    StartPadTimer();
    OnNewLine();
}

void CProgramCodingDlg::OnInsertProcess()
{
    if (m_pParams == nullptr || m_pEditor == nullptr)
        return;
    StopPadTimer();
    const long kind = m_pParams->m_nTargetKind;
    if (kind == -1 || kind == -10) {
        m_pEditor->GetText(m_strText);
        m_strText.TrimRight();
        if (m_strText.IsEmpty())
            CreateResetProcess(m_pParams->m_pForm, m_pParams->m_strItemName, m_pParams->m_nElementId);
        StartPadTimer();
        return;
    }

    CNewMultiExistedDlg chooser(2);
    CString word;
    word.LoadString(InterfaceLanguageId(1244));
    SetChooserKindWord(chooser, word);
    chooser.m_strTitle.LoadString(InterfaceLanguageId(1227));
    if (chooser.DoModal() != IDOK || chooser.m_strResultName.IsEmpty()) {
        StartPadTimer();
        return;
    }
    const long id = chooser.m_nResultID;
    CString call;
    if (id >= 0) {
        CString name, values;
        BOOL command = FALSE;
        {
            CProcessSet process(theModelDatabase.m_pDatabase);
            process.m_strFilter = "Process_ID = " + IntToText((int)id);
            if (process.Open() && !process.IsEOF()) {
                name = process.m_Name;
                command = process.m_Process_Category == "Program Command";
                CWorkflowSubProcessSet step(theModelDatabase.m_pDatabase);
                step.m_strFilter = "Sub_Process_ID = " + IntToText((int)id);
                if (step.Open() && !step.IsEOF())
                    values = step.m_Function_Parameter_Values;
                step.Close();
            }
            process.Close();
        }
        if (command) {
            AfxMessageBox(CString("Caution! This is a command, it can not be added in.\n") +
                              "If you want add in a dialog or a form, please use the 'Dialog / Form' button.\n",
                          MB_OK);
            StartPadTimer();
            return;
        }
        call = IntToText((int)id) + "::" + name + "(" + CallArguments(values) + ")";
    }
    CString text = call;
    theModelService.ConvertIdsToProgrammingNames(text, 0);
    InsertText(text + ";");
    StartPadTimer();
    OnNewLine();
}

void CProgramCodingDlg::CreateResetProcess(CMatterObject* pForm, CString itemName, long itemId)
{
    const long formId = pForm != nullptr ? pForm->m_nMatterID : -1;
    const long formProcess = formId >= 0 ? FormProcessId(formId) : -1;
    const CString name = "ResetForData_" + itemName;
    const CString idText = IntToText((int)itemId);

    // A reset process made before for the item hangs under the form's process and holds its id.
    if (formProcess > -1) {
        std::set<long> subs;
        {
            CProcessSubProcessSet links(theModelDatabase.m_pDatabase);
            links.m_strFilter = "Process_ID = " + IntToText((int)formProcess);
            links.Open();
            for (; !links.IsEOF() && subs.size() < 100; links.MoveNext())
                subs.insert(links.m_Sub_ID);
            links.Close();
        }
        long existing = -1;
        CProcessSet processes(theModelDatabase.m_pDatabase);
        processes.m_strFilter = "Informal_Spec = '" + SqlQuote(idText) + "'";
        processes.Open();
        for (; !processes.IsEOF() && existing < 0; processes.MoveNext())
            if (subs.count(processes.m_Process_ID))
                existing = processes.m_Process_ID;
        processes.Close();
        if (existing > -1) {
            AfxMessageBox("Warning! There existed a Process (Name = " + itemName + ") and (ID = " +
                              IntToText((int)existing) + ")\n" +
                              "which is working on reset processing for the current object matter.\n" +
                              "Please use this existed process and its workflow to build your object matter resetted "
                              "value.\n",
                          MB_OK);
            return;
        }
    }

    // The process, its five steps and its workflow, together or not at all.
    long resetId = -1;
    const BOOL written = CModelObject::WriteInTransaction([&] {
        theModelService.CreateProcessRecord(itemId, name, &resetId, formProcess, "fold", formId, FALSE);
        if (resetId < 0)
            AfxThrowDBException(-1, theModelDatabase.m_pDatabase, nullptr);
        long boxTags[5];
        for (int i = 0; i < 5; ++i) {
            long sub = -1;
            const CString subName = i == 0 ? CString("Process Initial") : "Process" + IntToText(i);
            theModelService.CreateProcessRecord(-1, subName, &sub, resetId, "fold", formId, FALSE);
            if (sub < 0)
                AfxThrowDBException(-1, theModelDatabase.m_pDatabase, nullptr);
            boxTags[i] = AddWorkflowRow<CWorkflowSubProcessSet>(resetId, [&](CWorkflowSubProcessSet& box) {
                box.m_Sub_Process_ID = sub;
                box.m_X1 = i == 0 ? 155 : 355;
                box.m_X2 = i == 0 ? 362 : 562;
                box.m_Y1 = -105 - 100 * i;
                box.m_Y2 = box.m_Y1 - 50;
            });
        }
        int y = -145;
        for (int i = 0; i < 5; ++i) {
            const CString state = i == 0 ? CString("Initial") : "Case_" + IntToText(i);
            const long stateTag = AddWorkflowRow<CWorkflowStateSet>(resetId, [&](CWorkflowStateSet& row) {
                row.m_Workflow_State_Name = state;
                row.m_Workflow_StateShow_Name = state;
                row.m_Programming_State_Name = state;
            });
            AddWorkflowRow<CWorkflowLinkSet>(resetId, [&](CWorkflowLinkSet& link) {
                link.m_PreviousProcessTag = i == 0 ? -1 : boxTags[0];
                link.m_NextProcessTag = boxTags[i];
                link.m_PreviousProcessEndState_Tags.Empty();
                link.m_NextProcessBeginState_Tag = -1;
                link.m_WorkflowState_Tag = stateTag;
                link.m_X1 = 170;
                link.m_X2 = 295;
                if (i == 0) {
                    link.m_Y1 = -45;
                    link.m_Y2 = -69;
                } else {
                    link.m_Y2 = y;
                    link.m_Y1 = y + 25;
                }
            });
            y -= 100;
        }
    });
    if (!written || resetId < 0) {
        AfxMessageBox(NativeLanguageMode == 1 ? "出错! 无法建立重置进程." : "Error! The reset process could not be created.",
                      MB_OK);
        return;
    }
    m_strText = name + ":" + IntToText((int)resetId);
    m_pEditor->SetText(m_strText);
    AfxMessageBox("Succeed! The new Process (ID = " + IntToText((int)resetId) + ")\n" +
                      "which is working on reset processing for the current object matter.\n",
                  MB_OK);
}
