// The program code of a process: opening the coding editor on it, and storing edited code with
// the list of labelled objects and string ids it uses.

#include "model/ModelService.h"

#include "formrules/StatementEditor.h"
#include "common/LabelText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextScan.h"
#include "formrules/ObjectUseText.h"
#include "model/DirectoryNodes.h"
#include "model/MatterObject.h"

#include <memory>

void CModelService::OpenProcessCoding(long processId)
{
    CDatabase* db = theModelDatabase.m_pDatabase;
    CString name, function, code;
    {
        CProcessSet set(db);
        set.m_strFilter = "Process_ID = " + DecimalText(processId);
        set.Open();
        if (!set.IsEOF()) {
            name = set.m_Name;
            function = set.m_Method_Function;
            code = set.m_Program_Codes;
        }
        set.Close();
    }
    name.TrimRight();
    function.TrimRight();
    bool ownsSubProcesses = false;
    {
        CProcessSubProcessSet set(db);
        set.m_strFilter = "Process_ID = " + DecimalText(processId);
        set.Open();
        ownsSubProcesses = !set.IsEOF() && set.m_Process_ID > 0;
        set.Close();
    }
    if (!function.IsEmpty()) {
        RefuseUse("Caution! This process has already defined its fuction named '" + function +
                      "' by this project developer.\nPlease ask the developer to delete the defined function (method) "
                      "name in this process definition first.",
                  "注意！这个过程已经定义了其功能的名为 '" + function + "'.\n请先删除这个流程定义的函数名称。");
        return;
    }
    const CString last = name.Right(1);
    if (last == ";" || last == "?") {
        RefuseUse("Caution! This process is a statement ( a question ) command.\nYou must change it to be a process "
                  "name, then you can add multi-commands in your new process.",
                  "注意！这个过程是一个语句（问题）指令\n你必须改变它是一个进程的名字，那么你才可以在你的新过程中添加多命令.");
        return;
    }
    if (ownsSubProcesses) {
        RefuseUse("Caution! This process owns sub processes, so it can not be changed.\nYou must select a simple "
                  "process node.",
                  "注意！这个进程拥有的子进程，所以它不能被改变的,\n你必须去选择一个简单的进程节点. ");
        return;
    }
    long matterId = -1;
    FindProcessWithMatter(processId, matterId);
    std::unique_ptr<CMatterObject> object;
    if (matterId > 0)
        object.reset(CMatterObject::LoadOrCreate(matterId));
    CString converted = code;
    ConvertIdsToNames(converted, 0);
    const CString title = "***   Add code in a process '" + name + ":" + DecimalText(processId) + "'";
    // The coding dialog stores the code it accepts itself; its result is not needed here.
    RunStatementEditor(-8, CString(), object.get(), processId, CString(), title, converted, "Program Coding", 0);
}

CString CModelService::GetProcessCommandText(long processId, long workflowTag, CString codeText, BOOL saveProcess)
{
    CDatabase* db = theModelDatabase.m_pDatabase;
    if (processId > -1 && saveProcess) {
        bool command = false;
        CProcessSet set(db);
        set.m_strFilter = "Process_ID = " + DecimalText(processId);
        set.Open();
        if (!set.IsEOF()) {
            set.Edit();
            set.m_Program_Codes = codeText;
            if (set.m_Process_Category == "Program Command") {
                command = true;
                CString trimmed = codeText;
                trimmed.TrimRight();
                if (trimmed.IsEmpty())
                    codeText = "exit(0);";
                set.m_Name = codeText;
                set.m_ProcessShow_Name = codeText;
                set.m_Programming_Name = codeText;
            }
            set.Update();
        }
        set.Close();
        if (command) {
            CString native = codeText;
            RelabelDirectoryNode(DIRECTORY_CONTAINER_PROCESS, DecimalText(processId), codeText, native);
        }
    }

    CString labels, strings;
    CollectLabelIdList(codeText, labels);
    CollectStringTableIds(codeText, strings);
    const CString used = labels.IsEmpty() ? strings : labels + ";" + strings;

    CWorkflowSubProcessSet step(db);
    step.m_strFilter = "Sub_Process_ID = " + DecimalText(processId);
    if (workflowTag > -1)
        step.m_strFilter += " AND Tag = " + DecimalText(workflowTag);
    step.Open();
    if (!step.IsEOF()) {
        step.Edit();
        step.m_Function_May_Use_Variables = used;
        step.m_Function_Return_Value_Variables.Empty();
        step.Update();
    }
    step.Close();
    return used;
}
