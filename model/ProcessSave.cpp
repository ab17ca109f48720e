// The writing side of CProcessObject: saving a process into its rows and directory node, and
// deleting its rows.

#include "model/ProcessObject.h"

#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/TextConversions.h"
#include "common/OneOf.h"
#include "model/DirectoryNodes.h"
#include "model/ModelItem.h"
#include "model/ModelRows.h"
#include "platform/db/SqlQuote.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The last character of a text, all bytes of a multi-byte one.
CString LastCharacter(const CString& text)
{
    int start = text.GetLength() - 1;
    while (start > 0 && ((unsigned char)text[start] & 0xC0) == 0x80)
        --start;
    return text.Mid(start);
}

// The word a process category is made of for the kind of the process's form: "Form", "Dialog"
// or "Web Form" for a process named "<form object id>::<name>", "Command" otherwise.
CString ProcessKindWord(const CString& name)
{
    int separator = name.Find("::");
    if (separator < 0)
        return "Command";
    CString formId = name.Left(separator);
    if (!IsIdText(formId))
        return "Command";
    CString dataType;
    BOOL bFound = FALSE;
    CMatterSet form(theModelDatabase.m_pDatabase);
    form.m_strFilter = "Matter_ID = " + formId;
    form.Open();
    if (!form.IsEOF()) {
        dataType = form.m_Data_Type;
        bFound = TRUE;
    }
    form.Close();
    if (!bFound)
        return "Command";
    if (dataType.Left(4) == "Form")
        return "Form";
    if (dataType.Left(6) == "Dialog")
        return "Dialog";
    if (dataType.Left(8) == "Web Form")
        return "Web Form";
    return "Command";
}

// TRUE when the character is listed under 'Program Command End Symbol'.
BOOL IsCommandEndSymbol(const CString& character)
{
    CSystemDefinedNameSet names(theModelDatabase.m_pDatabase);
    names.m_strFilter = "List_Name = 'Program Command End Symbol'";
    names.Open();
    BOOL bFound = FALSE;
    for (; !names.IsEOF() && !bFound; names.MoveNext())
        bFound = names.m_Item_Name == character;
    names.Close();
    return bFound;
}

} // namespace

void OpenWorkflowLinkEnds(const std::function<bool(long)>& isDeletedBox)
{
    CWorkflowLinkSet set(theModelDatabase.m_pDatabase);
    set.Open();
    for (; !set.IsEOF(); set.MoveNext()) {
        const bool previous = isDeletedBox(set.m_PreviousProcessTag);
        const bool next = isDeletedBox(set.m_NextProcessTag);
        if (!previous && !next)
            continue;
        set.Edit();
        if (previous) {
            set.m_PreviousProcessTag = -1;
            set.m_PreviousProcessEndState_Tags.Empty();
        }
        if (next) {
            set.m_NextProcessTag = -1;
            set.m_NextProcessBeginState_Tag = -1;
        }
        set.Update();
    }
    set.Close();
}

long NextProcessMatterTag()
{
    CProcessMatterSet set(theModelDatabase.m_pDatabase);
    set.Open();
    long nMax = 0;
    for (; !set.IsEOF(); set.MoveNext())
        nMax = std::max(nMax, (long)set.m_Tag);
    set.Close();
    return nMax + 1;
}

BOOL CProcessObject::SaveToDatabase()
{
    return WriteInTransaction([this] {
        std::unique_ptr<CProcessSet> pSet(OpenProcessSet(m_nProcessID));
        BOOL bRow = pSet->IsOpen() && !pSet->IsEOF();
        pSet->Close();
        if (!bRow)
            return;
        SaveProcessMatters();
        SaveProcessRecord();
        SaveProcessActors();
        SaveSubProcesses();
    });
}

void CProcessObject::SaveProcessRecord()
{
    std::unique_ptr<CProcessSet> pSet(OpenProcessSet(m_nProcessID));
    if (!pSet->IsOpen() || pSet->IsEOF()) {
        pSet->Close();
        return;
    }
    pSet->Edit();
    pSet->m_Process_Category = m_strCategory;
    const CString savedCategory = m_strCategory;

    UpdateProcessNode(m_nProcessID, m_strName, m_strProcessShowName, savedCategory, m_strNewNodeColor);

    pSet->m_Name = m_strName;

    // A process without category whose name ends in a command end symbol becomes a program of
    // the kind of its form.
    if (m_strCategory.IsEmpty() && !m_strName.IsEmpty() && IsCommandEndSymbol(LastCharacter(m_strName)))
        m_strCategory = "Program " + ProcessKindWord(m_strName);

    if (IsNamedProgramCategory(savedCategory))
        m_strProgrammingName = m_strName;
    else if (!EndsAsProgramCommand(m_strName))
        MakeProgrammingName(m_strName, m_strProgrammingName);

    pSet->m_ProcessShow_Name = m_strProcessShowName.IsEmpty() ? m_strName : m_strProcessShowName;
    pSet->m_Programming_Name = m_strProgrammingName;
    pSet->m_Description = m_strDescription;
    pSet->m_Planning_Date = m_strPlanningDate;
    pSet->m_Plan_Days_To_Complete = m_nPlanDays;
    pSet->m_Have_Done_Rate = m_dDoneRate;
    pSet->m_Outlay = m_dOutlay;
    pSet->m_Staff_Equipment = m_strStaffEquipment;
    pSet->m_Day_Staff_Amount = m_nDayStaffAmount;
    pSet->m_Method_Function = m_strMethodFunction;
    pSet->m_Method_Return_Type = m_strReturnType;
    pSet->m_Method_Return_Success = m_strReturnSuccess;
    pSet->m_Method_Return_Error = m_strReturnError;
    pSet->m_Node_Color = m_strNodeColor;
    pSet->m_Include_Source = m_strIncludeSource;
    pSet->m_Net_Host = m_strNetHost;
    pSet->m_Program_Codes = m_strProgramCodes;
    pSet->m_Process_Private_Type = m_strPrivateType;
    pSet->m_Modular_FileName = m_strModularFileName;
    pSet->m_Function_Description = m_strFunctionDescription;
    pSet->m_Process_Category = m_strCategory;
    pSet->m_Informal_Spec = m_strInformalSpec;
    pSet->m_NodeOpened = m_bNodeOpened;
    pSet->m_X_Wide = m_nWidth;
    pSet->m_Y_High = m_nHeight;
    pSet->Update();
    pSet->Close();
}

void CProcessObject::SaveProcessMatters()
{
    const long nProcessID = m_nProcessID, nStepTag = m_nStepTag;
    WriteLinkRows<CProcessMatterSet>(
        "Process_ID = " + KeyText(nProcessID) + " AND Process_Tag = " + KeyText(nStepTag), m_matterList,
        [](CModelLink* pLink) { return static_cast<CMatterLink*>(pLink)->m_nMatterID > -1; },
        [nProcessID, nStepTag](CProcessMatterSet& set, CModelLink* pLink) {
            set.m_Process_ID = nProcessID;
            set.m_Process_Tag = nStepTag;
            set.m_Matter_ID = static_cast<CMatterLink*>(pLink)->m_nMatterID;
            // The database does not number these rows: a new one takes the next free Tag.
            if (pLink->m_nTag <= -1)
                set.m_Tag = NextProcessMatterTag();
        });
}

void CProcessObject::SaveProcessActors()
{
    const long nProcessID = m_nProcessID;
    WriteLinkRows<CProcessActorSet>(
        "Process_ID = " + KeyText(nProcessID), m_actorList, [](CModelLink*) { return TRUE; },
        [nProcessID](CProcessActorSet& set, CModelLink* pLink) {
            set.m_Process_ID = nProcessID;
            set.m_Actor_ID = static_cast<CActorLink*>(pLink)->m_nActorID;
        });
}

void CProcessObject::SaveSubProcesses()
{
    std::vector<long> ids;
    for (POSITION pos = m_subProcessList.GetHeadPosition(); pos != nullptr;)
        ids.push_back(static_cast<CProcessLink*>(m_subProcessList.GetNext(pos))->m_nProcessID);
    MergeDirectoryChildren(DIRECTORY_CONTAINER_PROCESS, m_nProcessID, ids);
}

BOOL CProcessObject::DeleteRecords()
{
    const CString t = KeyText(m_nProcessID);
    BOOL bDeleted = WriteInTransaction([&t] {
        DeleteRowsWhere<CProcessSet>("Process_ID = " + t, TRUE);
        {
            // Parent links go up to the first row whose parent is no process.
            CProcessSubProcessSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "Process_ID = " + t + " OR Sub_ID = " + t;
            set.Open();
            for (; !set.IsEOF() && set.m_Process_ID >= 1; set.MoveNext())
                set.Delete();
            set.Close();
        }
        DeleteRowsWhere<CProcessMatterSet>("Process_ID = " + t);

        // The boxes of the process's workflow and the boxes that show it in other workflows.
        std::vector<long> noted;
        {
            CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "WorkflowProcess_ID = " + t + " OR Sub_Process_ID = " + t;
            set.Open();
            for (; !set.IsEOF(); set.MoveNext()) {
                noted.push_back(set.m_Tag);
                set.Delete();
            }
            set.Close();
        }
        // Links that touched a deleted box keep an open end.
        OpenWorkflowLinkEnds([&noted](long tag) { return Contains(noted, tag) != FALSE; });
        // The process's own links and every link with two open ends go, with the states they
        // show.
        noted.clear();
        {
            CWorkflowLinkSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "WorkflowProcess_ID = " + t + " OR ( PreviousProcessTag = -1 AND NextProcessTag = -1 )";
            set.Open();
            for (; !set.IsEOF(); set.MoveNext()) {
                noted.push_back(set.m_WorkflowState_Tag);
                set.Delete();
            }
            set.Close();
        }
        {
            CWorkflowStateSet set(theModelDatabase.m_pDatabase);
            set.Open();
            for (; !set.IsEOF(); set.MoveNext())
                if (Contains(noted, set.m_Tag))
                    set.Delete();
            set.Close();
        }
        DeleteRowsWhere<CProcessActorSet>("Process_ID = " + t);
        DeleteRowsWhere<CProcessVariableSet>("Process_ID = " + t);
        DeleteRowsWhere<CProcessUpdateCommentsSet>("Process_ID = " + t);
    });
    if (!bDeleted)
        return FALSE;
    DeleteListItems();
    return TRUE;
}
