// The loaders of actors, process actors, data types, workflow states, class sources, inheritance
// and defined names. Each reads its tables in table order and appends one record per row.

#include "generator/GenModelLoader.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/TextConversions.h"
#include "generator/GenModelRecord.h"
#include "generator/GenerationReport.h"
#include "common/RepairTransaction.h"
#include "generator/MatterRecords.h"
#include "platform/core/ObList.h"

#include <map>
#include <vector>

namespace {

// Lists hold the loaders' records and the preparation's own alike: they are read through the
// shape both share.
CGenMatterRecord* RecordAt(CObList* pList, POSITION& pos)
{
    return static_cast<CGenMatterRecord*>(pList->GetNext(pos));
}

// The first record of the list whose number 1 is the id; null for none or a null list.
CGenMatterRecord* FindRecord(CObList* pList, long id)
{
    if (!pList)
        return nullptr;
    for (POSITION pos = pList->GetHeadPosition(); pos;) {
        CGenMatterRecord* record = RecordAt(pList, pos);
        if (record->m_nNumber1 == id)
            return record;
    }
    return nullptr;
}

// The first process variable record of the class.
CGenMatterRecord* FindVariableOfClass(CObList* pVariableList, const CString& className)
{
    if (!pVariableList)
        return nullptr;
    for (POSITION pos = pVariableList->GetHeadPosition(); pos;) {
        CGenMatterRecord* record = RecordAt(pVariableList, pos);
        if (ProcessVariableClassNameOf(*record) == className)
            return record;
    }
    return nullptr;
}

// Takes the programming name and the initial value of the first variable of the base class.
void TakeBaseVariable(CGenMatterRecord* link, CObList* pVariableList)
{
    if (CGenMatterRecord* variable = FindVariableOfClass(pVariableList, BaseLinkBaseClassOf(*link))) {
        SetBaseLinkBaseVariable(*link, ProcessVariableNameOf(*variable));
        SetBaseLinkBaseVariableValue(*link, ProcessVariableInitialValueOf(*variable));
    }
}

} // namespace

CString JoinIncludeLines(CString include)
{
    if (!include.IsEmpty() && include.Find(';') < 0) {
        include.Replace("#", ";#");
        if (include.Left(1) == ";")
            include = include.Mid(1);
    }
    return include;
}

void CGenModelLoader::LoadActors(CString& administratorRef, CObList* pActorList, CObList* pActorLinkList)
{
    CActorSet actors(theModelDatabase.m_pDatabase);
    actors.Open();
    for (; !actors.IsEOF(); actors.MoveNext()) {
        auto* record = new CGenModelRecord;
        SetActorId(*record, actors.m_Actor_ID);
        SetActorTopLevel(*record, 1);
        SetActorName(*record, actors.m_Name);
        SetActorProgrammingName(*record, actors.m_Programming_Actor_Name);
        SetActorDescription(*record, actors.m_Description);
        pActorList->AddTail(record);
        CString lowerName = actors.m_Name;
        lowerName.MakeLower();
        if (lowerName == "administrator")
            administratorRef = actors.m_Name + ":" + IntToText(actors.m_Actor_ID);
    }
    actors.Close();

    CActorSubActorSet links(theModelDatabase.m_pDatabase);
    links.Open();
    for (; !links.IsEOF(); links.MoveNext()) {
        auto* link = new CGenModelRecord;
        SetActorLinkActor(*link, links.m_Actor_ID);
        SetActorLinkSubActor(*link, links.m_SubActor_ID);
        // An actor that is its own sub-actor answers both look-ups and so gives both hits.
        int hits = 0;
        for (POSITION pos = pActorList->GetHeadPosition(); pos && hits < 2;) {
            CGenMatterRecord* actor = RecordAt(pActorList, pos);
            if (ActorIdOf(*actor) == ActorLinkActorOf(*link)) {
                SetActorLinkActorName(*link, ActorNameOf(*actor));
                ++hits;
            }
            if (ActorIdOf(*actor) == ActorLinkSubActorOf(*link)) {
                SetActorLinkSubActorName(*link, ActorNameOf(*actor));
                SetActorLinkDescription(*link, ActorDescriptionOf(*actor));
                SetActorTopLevel(*actor, 0);
                ++hits;
            }
        }
        pActorLinkList->AddTail(link);
    }
    links.Close();

    // Top-level links go to the head one after another, so they end up in reverse actor order
    // before the sub-actor links.
    for (POSITION pos = pActorList->GetHeadPosition(); pos;) {
        CGenMatterRecord* actor = RecordAt(pActorList, pos);
        if (ActorIsTopLevel(*actor) != 1)
            continue;
        auto* link = new CGenModelRecord;
        SetActorLinkActor(*link, -1);
        SetActorLinkSubActor(*link, ActorIdOf(*actor));
        SetActorLinkSubActorName(*link, ActorNameOf(*actor));
        SetActorLinkDescription(*link, ActorDescriptionOf(*actor));
        pActorLinkList->AddHead(link);
    }
}

void CGenModelLoader::LoadProcessActors(CObList* pProcessActorList, CObList* pActorList)
{
    // The Concurrent flag of the first workflow step that calls each process.
    std::map<long, long> concurrentOfProcess;
    {
        CWorkflowSubProcessSet steps(theModelDatabase.m_pDatabase);
        steps.Open();
        for (; !steps.IsEOF(); steps.MoveNext())
            concurrentOfProcess.emplace(steps.m_Sub_Process_ID, steps.m_Concurrent ? 1 : 0);
        steps.Close();
    }

    std::vector<CGenMatterRecord*> added;
    CProcessActorSet processActors(theModelDatabase.m_pDatabase);
    processActors.Open();
    for (; !processActors.IsEOF(); processActors.MoveNext()) {
        auto* record = new CGenModelRecord;
        SetProcessActorProcess(*record, processActors.m_Process_ID);
        SetProcessActorActor(*record, processActors.m_Actor_ID);
        if (CGenMatterRecord* actor = FindRecord(pActorList, processActors.m_Actor_ID)) {
            SetProcessActorName(*record, ActorNameOf(*actor));
            SetProcessActorProgrammingName(*record, ActorProgrammingNameOf(*actor));
        }
        pProcessActorList->AddTail(record);
        added.push_back(record);
    }
    processActors.Close();

    // Every record of a process carries the whole actor list of that process, in list order.
    std::map<long, CString> actorsOfProcess;
    for (POSITION pos = pProcessActorList->GetHeadPosition(); pos;) {
        CGenMatterRecord* record = RecordAt(pProcessActorList, pos);
        CString& text = actorsOfProcess[ProcessActorProcessOf(*record)];
        if (!text.IsEmpty())
            text += ";";
        text += ProcessActorNameOf(*record) + ":" + IntToText(ProcessActorActorOf(*record));
    }
    for (CGenMatterRecord* record : added) {
        SetProcessActorList(*record, actorsOfProcess[ProcessActorProcessOf(*record)]);
        auto found = concurrentOfProcess.find(ProcessActorProcessOf(*record));
        SetProcessActorConcurrent(*record, found == concurrentOfProcess.end() ? 0 : found->second);
    }
}

void CGenModelLoader::LoadUserDataTypes(CObList* pDataTypeList)
{
    CUserDataTypeDefinitionSet types(theModelDatabase.m_pDatabase);
    types.Open();
    for (; !types.IsEOF(); types.MoveNext()) {
        auto* record = new CGenModelRecord;
        SetDataTypeName(*record, types.m_Data_Type);
        SetDataTypeClassName(*record, types.m_Class_Name);
        SetDataTypeInitialValue(*record, types.m_Data_Initial_Value);
        if (DataTypeInitialValueOf(*record).IsEmpty()) {
            if (types.m_Class_Name == "CString")
                SetDataTypeInitialValue(*record, "\"\"");
            else if (types.m_Class_Name == "int" || types.m_Class_Name == "long")
                SetDataTypeInitialValue(*record, "0");
            else if (types.m_Class_Name == "double")
                SetDataTypeInitialValue(*record, "0.0");
        }
        SetDataTypeSize(*record, types.m_Data_Size);
        SetDataTypeInclude(*record, types.m_Data_Message);
        SetDataTypeSqlCode(*record, types.m_Data_Type == "Database Key Text" ? CString("Text(255) NULL") : types.m_Data_SQL_Code);
        SetDataTypeNativeName(*record, types.m_Data_Type_Native);
        pDataTypeList->AddTail(record);
        if (types.m_Data_Type.IsEmpty())
            ReportGenerationNote("Error! A data type name is empty in 'User Data Type Definition Set'");
    }
    types.Close();
}

void CGenModelLoader::LoadWorkflowStates(CString& startStateName, long& startProcessId, long webFormId,
                                         long& globalStateTestTag, CObList* pStateList)
{
    long startTag = -1;
    if (webFormId < 0) {
        CProjectInfoSet project(theModelDatabase.m_pDatabase);
        project.Open();
        if (!project.IsEOF()) {
            startTag = project.m_Start_State_Tag;
            globalStateTestTag = project.m_Proc_Tag_To_Start_GSTest;
        }
        project.Close();
    }

    // States without a name are repaired or deleted together.
    CRepairTransaction repair;
    CWorkflowStateSet states(theModelDatabase.m_pDatabase);
    states.Open();
    for (; !states.IsEOF(); states.MoveNext()) {
        CString programmingName;
        MakeProgrammingName(states.m_Workflow_State_Name, programmingName);
        CString tag = IntToText(states.m_Tag);
        auto* record = new CGenModelRecord;
        SetWorkflowStateTag(*record, states.m_Tag);
        SetWorkflowStateProcess(*record, states.m_WorkflowProcess_ID);
        SetWorkflowStateName(*record, programmingName);
        SetWorkflowStateCondition(*record, states.m_Condition);
        SetWorkflowStateCodeName(*record, programmingName + "_" + tag);
        SetWorkflowStateShowName(*record, states.m_Workflow_StateShow_Name);

        if (WorkflowStateNameOf(*record).IsEmpty()) {
            CWorkflowLinkSet links(theModelDatabase.m_pDatabase);
            links.m_strFilter = "WorkflowState_Tag = " + tag;
            links.Open();
            if (links.IsEOF()) {
                // Nothing leads into the state: it is a leftover and goes.
                links.Close();
                states.Delete();
                delete record;
                continue;
            }
            long workflowId = -1;
            CWorkflowSubProcessSet steps(theModelDatabase.m_pDatabase);
            steps.m_strFilter = "Tag = " + IntToText(links.m_NextProcessTag);
            steps.Open();
            if (!steps.IsEOF()) {
                workflowId = steps.m_WorkflowProcess_ID;
                CProcessSet processes(theModelDatabase.m_pDatabase);
                processes.m_strFilter = "Process_ID = " + IntToText(steps.m_Sub_Process_ID);
                processes.Open();
                if (!processes.IsEOF())
                    SetWorkflowStateName(*record, "To_" + processes.m_Programming_Name);
                processes.Close();
            }
            steps.Close();
            links.Close();
            states.Edit();
            states.m_Programming_State_Name = WorkflowStateNameOf(*record);
            if (states.m_Workflow_State_Name.IsEmpty())
                states.m_Workflow_State_Name = WorkflowStateNameOf(*record);
            states.Update();
            ReportGenerationNote("Note! A state name is empty in 'Workflow State Set' (Tag =" + tag + ")\n" +
                                 "in the workflow (ID =" + IntToText(workflowId) + ").");
        }
        if (WorkflowStateTagOf(*record) == startTag) {
            startStateName = WorkflowStateCodeNameOf(*record);
            startProcessId = WorkflowStateProcessOf(*record);
        }
        pStateList->AddTail(record);
    }
    states.Close();
    repair.Commit();
}

void CGenModelLoader::LoadClassSources(CObList* pDataTypeList, CObList* pClassSourceList)
{
    CClassSourceSet sources(theModelDatabase.m_pDatabase);
    sources.Open();
    for (; !sources.IsEOF(); sources.MoveNext()) {
        auto* record = new CGenModelRecord;
        SetClassSourceInheritable(*record, sources.m_Inheritable ? 1 : 0);
        SetClassSourceClassName(*record, sources.m_Class_Name);
        SetClassSourceInitialValue(*record, sources.m_Data_Initial_Value);
        CString include = sources.m_Include_Source;
        include.TrimRight(' ');
        SetClassSourceInclude(*record, JoinIncludeLines(include));
        SetClassSourceNetHost(*record, sources.m_Net_Host);
        pClassSourceList->AddTail(record);
    }
    sources.Close();

    if (!pDataTypeList)
        return;
    for (POSITION pos = pDataTypeList->GetHeadPosition(); pos;) {
        CGenMatterRecord* type = RecordAt(pDataTypeList, pos);
        for (POSITION sourcePos = pClassSourceList->GetHeadPosition(); sourcePos;) {
            CGenMatterRecord* source = RecordAt(pClassSourceList, sourcePos);
            if (ClassSourceClassNameOf(*source) == DataTypeClassNameOf(*type)) {
                SetDataTypeInclude(*type, ClassSourceIncludeOf(*source));
                SetDataTypeSqlCode(*type, ClassSourceNetHostOf(*source));
                break;
            }
        }
    }
}

void CGenModelLoader::LoadInheritance(CObList* pObjectList, CObList* pProcessVariableList, CObList* pInheritTypeList,
                                      CObList* pBaseLinkList)
{
    {
        CInheritTypeDefinitionSet types(theModelDatabase.m_pDatabase);
        types.Open();
        for (; !types.IsEOF(); types.MoveNext()) {
            auto* record = new CGenModelRecord;
            SetInheritTypeId(*record, types.m_Rela_ID);
            SetInheritTypeName(*record, types.m_Name);
            pInheritTypeList->AddTail(record);
        }
        types.Close();
    }
    long publicId = -1;
    {
        CInheritTypeDefinitionSet types(theModelDatabase.m_pDatabase);
        types.m_strFilter = "Name = 'public'";
        types.Open();
        if (!types.IsEOF())
            publicId = types.m_Rela_ID;
        types.Close();
    }

    CInheritMatterSet bases(theModelDatabase.m_pDatabase);
    bases.Open();
    for (; !bases.IsEOF(); bases.MoveNext()) {
        auto* link = new CGenModelRecord;
        if (bases.m_Rela_ID < 0) {
            SetBaseLinkAccessId(*link, publicId);
            SetBaseLinkAccess(*link, "public");
        } else {
            SetBaseLinkAccessId(*link, bases.m_Rela_ID);
            if (CGenMatterRecord* type = FindRecord(pInheritTypeList, bases.m_Rela_ID))
                SetBaseLinkAccess(*link, InheritTypeNameOf(*type));
        }
        if (bases.m_FromMatter_ID < 0) {
            SetBaseLinkBaseObject(*link, -1);
            SetBaseLinkBaseClass(*link, "CObject");
        } else {
            SetBaseLinkBaseObject(*link, bases.m_FromMatter_ID);
            if (CGenMatterRecord* object = FindRecord(pObjectList, bases.m_FromMatter_ID))
                SetBaseLinkBaseClass(*link, ObjectClassNameOf(*object));
        }
        SetBaseLinkDerivedObject(*link, bases.m_ToMatter_ID);
        SetBaseLinkDirection(*link, bases.m_Direction);
        TakeBaseVariable(link, pProcessVariableList);
        pBaseLinkList->AddTail(link);
    }
    bases.Close();

    // Table objects are record sets and list objects lists: their classes derive from the
    // library's bases without a row of their own.
    if (!pObjectList)
        return;
    for (POSITION pos = pObjectList->GetHeadPosition(); pos;) {
        CGenMatterRecord* object = RecordAt(pObjectList, pos);
        CString base;
        if (ObjectDataTypeOf(*object).Left(14) == "Database Table")
            base = "CObject";
        else if (ObjectDataTypeOf(*object) == "Object List")
            base = "CObList";
        else
            continue;
        auto* link = new CGenModelRecord;
        SetBaseLinkAccessId(*link, publicId);
        SetBaseLinkAccess(*link, "public");
        SetBaseLinkBaseObject(*link, -1);
        SetBaseLinkBaseClass(*link, base);
        SetBaseLinkDerivedObject(*link, ObjectIdOf(*object));
        SetBaseLinkDirection(*link, 1);
        TakeBaseVariable(link, pProcessVariableList);
        pBaseLinkList->AddTail(link);
    }
}

void CGenModelLoader::LoadDefinedNames(CString& uniqueBeginState, CObList* pUserNameList, CObList* pSystemNameList)
{
    auto take = [&uniqueBeginState](CObList* pList, const CString& className, const CString& listName,
                                    const CString& itemName) {
        auto* record = new CGenModelRecord;
        SetDefinedNameClass(*record, className);
        SetDefinedNameList(*record, listName);
        SetDefinedNameItem(*record, itemName);
        pList->AddTail(record);
        if (listName == "Workflow Unique Begin State")
            uniqueBeginState = itemName;
    };
    CUserDefinedNameSet userNames(theModelDatabase.m_pDatabase);
    userNames.Open();
    for (; !userNames.IsEOF(); userNames.MoveNext())
        take(pUserNameList, userNames.m_Class_Name, userNames.m_List_Name, userNames.m_Item_Name);
    userNames.Close();
    CSystemDefinedNameSet systemNames(theModelDatabase.m_pDatabase);
    systemNames.Open();
    for (; !systemNames.IsEOF(); systemNames.MoveNext())
        take(pSystemNameList, systemNames.m_Class_Name, systemNames.m_List_Name, systemNames.m_Item_Name);
    systemNames.Close();
}
