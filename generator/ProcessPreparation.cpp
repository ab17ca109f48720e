// The process phases of the model preparation: the login table, the sub-process pairs, the
// process-object links with the begin states of web-form processes, the placement of every
// process (its object, its calling object, its entry and root processes), then the process
// variables, the process calls and the workflow links.

#include "generator/CodeGenerator.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "generator/ChainEnd.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "generator/GenModelLoader.h"
#include "generator/ObjectRecords.h"
#include "generator/GenerationReport.h"
#include "common/RepairTransaction.h"
#include "platform/core/ObList.h"
#include "platform/ui/MessageBox.h"

#include <set>
#include <unordered_map>
#include <unordered_set>

namespace {

// Takes the first entry off a list: the text after the first separator, leading blanks removed,
// or nothing when the list has no separator.
void DropFirstEntry(CString& list, TCHAR separator)
{
    int at = list.Find(separator);
    if (at < 0) {
        list.Empty();
        return;
    }
    list = list.Mid(at + 1);
    list.TrimLeft();
}

} // namespace

void CCodeGenerator::PrepareProcesses()
{
    CGenModelLoader loader;
    loader.CheckLoginTables(m_pObjectList, m_pMemberList, m_strPositionSetName, m_strPositionSetUserName,
                            m_strPositionSetUserId, m_lPositionSetUserNameObjectId, m_lPositionSetUserIdObjectId,
                            m_strPositionSetKey, m_bPositionSetUserNameIsKey, m_bPositionSetUserIdIsKey,
                            m_strPositionSetCurrentTime, m_strPositionSetCurrentPage, m_strMessageTableSet,
                            m_bHasMakeMessageButton, m_bDataError, m_strButtonUsedBy_Get_Position_From_UserNameID);
    BuildSubProcessPairs();
    CompleteProcessObjectLinks();
    PlaceProcesses();
    ResolveRootProcesses();
    StepProgress(8);
}

void CCodeGenerator::BuildSubProcessPairs()
{
    m_pSubProcessPairList = new CObList(10);
    CRecordView processes = RecordsOf(m_pProcessList);
    CFirstRecordIndex processOf(processes);
    CFirstRecordIndex linkOf(RecordsOf(m_pProcessObjectList));
    CProcessSubProcessSet pairs(theModelDatabase.m_pDatabase);
    pairs.Open();
    for (; !pairs.IsEOF(); pairs.MoveNext()) {
        long parentId = pairs.m_Process_ID, childId = pairs.m_Sub_ID;
        CString parentName, parentCategory, childName, childCategory;
        CGenMatterRecord* parent = processOf.Find(parentId);
        // A process that calls itself is met once, as the caller.
        CGenMatterRecord* child = childId == parentId ? nullptr : processOf.Find(childId);
        if (parent) {
            parentName = ProcessCallTextOf(*parent);
            parentCategory = ProcessCategoryOf(*parent);
        }
        if (child) {
            childName = ProcessCallTextOf(*child);
            childCategory = ProcessCategoryOf(*child);
        }
        long parentObject = -1;
        if (CGenMatterRecord* link = linkOf.Find(parentId)) {
            SetProcessLinkCallText(*link, parentName);
            SetProcessLinkCategory(*link, parentCategory);
            parentObject = ProcessLinkObjectOf(*link);
        }
        if (CGenMatterRecord* link = linkOf.Find(childId)) {
            SetProcessLinkCallText(*link, childName);
            SetProcessLinkCategory(*link, childCategory);
            if (ProcessLinkObjectOf(*link) == parentObject)
                SetProcessLinkIsTopOnObject(*link, 0);
        }
        if (!parent || !child)
            continue;
        auto* pair = new CGenMatterRecord;
        SetSubProcessLinkParent(*pair, parentId);
        SetSubProcessLinkChild(*pair, childId);
        SetSubProcessLinkRootId(*pair, -1);
        SetSubProcessLinkParentCallText(*pair, parentName);
        SetSubProcessLinkCallText(*pair, childName);
        m_pSubProcessPairList->AddTail(pair);
    }
    pairs.Close();
}

void CCodeGenerator::CompleteProcessObjectLinks()
{
    CFirstRecordIndex processOf(RecordsOf(m_pProcessList));
    CRecordView links = RecordsOf(m_pProcessObjectList);
    for (CGenMatterRecord* link : links) {
        if (ProcessLinkCallTextOf(*link).IsEmpty())
            if (CGenMatterRecord* process = processOf.Find(ProcessLinkProcessOf(*link)))
                SetProcessLinkCallText(*link, ProcessCallTextOf(*process));
        if (ProcessLinkIsTopOnObject(*link) != 1 || ProcessLinkFormKindOf(*link) != 2)
            continue;
        SetProcessLinkWebFormName(*link,
                                  ProcessLinkObjectNameOf(*link) + "_" + IntToText(ProcessLinkObjectOf(*link)) + "_WebForm");
        // The begin state: entered without a previous process and leading to a first process.
        CWorkflowLinkSet stateLinks(theModelDatabase.m_pDatabase);
        stateLinks.m_strFilter = "WorkflowProcess_ID = " + IntToText(ProcessLinkProcessOf(*link));
        stateLinks.Open();
        for (; !stateLinks.IsEOF(); stateLinks.MoveNext()) {
            if (stateLinks.m_WorkflowState_Tag > -1 && stateLinks.m_PreviousProcessTag < 0 &&
                stateLinks.m_NextProcessTag > -1) {
                SetProcessLinkBeginState(*link, stateLinks.m_WorkflowState_Tag);
                break;
            }
        }
        stateLinks.Close();
    }
    for (CGenMatterRecord* link : links) {
        if (ProcessLinkBeginStateOf(*link) <= -1)
            continue;
        CWorkflowStateSet states(theModelDatabase.m_pDatabase);
        states.m_strFilter = "Tag = " + IntToText(ProcessLinkBeginStateOf(*link));
        states.Open();
        if (!states.IsBOF() && !states.IsEOF())
            SetProcessLinkBeginStateName(*link, states.m_Workflow_State_Name);
        states.Close();
    }
}

void CCodeGenerator::PlaceProcesses()
{
    m_pProcessPlacementList = new CObList(10);
    CRecordView objects = RecordsOf(m_pObjectList);
    CRecordView pairs = RecordsOf(m_pSubProcessPairList);
    CRecordView links = RecordsOf(m_pProcessObjectList);
    CFirstRecordIndex firstLink(links);
    CFirstRecordIndex firstObject(objects);
    CFirstRecordIndex callerPair(pairs, kSubProcessLinkChildSlot);
    std::unordered_map<long, std::vector<CGenMatterRecord*>> objectsById;
    for (CGenMatterRecord* object : objects)
        objectsById[ObjectIdOf(*object)].push_back(object);
    std::set<std::pair<long, long>> linked;
    for (CGenMatterRecord* link : links)
        linked.emplace(ProcessLinkProcessOf(*link), ProcessLinkObjectOf(*link));

    for (CGenMatterRecord* process : RecordsOf(m_pProcessList)) {
        auto* r = new CGenMatterRecord;
        SetProcessClassId(*r, ProcessIdOf(*process));
        SetProcessClassCallText(*r, ProcessCallTextOf(*process));
        SetProcessClassAccess(*r, ProcessAccessOf(*process));
        SetProcessClassCategory(*r, ProcessCategoryOf(*process));
        SetProcessClassProcessName(*r, ProcessNameOf(*process));
        SetProcessClassEntry(*r, -1);
        SetProcessClassCallingObject(*r, -1);
        SetProcessClassRootId(*r, -1);
        SetProcessClassRootObject(*r, -1);
        SetProcessClassObjectId(*r, -1);
        SetProcessClassFirstObject(*r, -1);
        SetProcessClassHasBoxes(*r, 0);
        long ownObject = -1;
        long current = ProcessIdOf(*process);
        int level = 0;
        std::vector<long> climbed{current};
        std::unordered_set<long> met{current};
        for (;;) {
            if (CGenMatterRecord* link = firstLink.Find(current)) {
                if (level == 0) {
                    if (ProcessClassFirstObjectOf(*r) == -1)
                        SetProcessClassFirstObject(*r, ProcessLinkObjectOf(*link));
                    ownObject = ProcessLinkObjectOf(*link);
                    auto owners = objectsById.find(ProcessLinkObjectOf(*link));
                    if (owners != objectsById.end())
                        for (CGenMatterRecord* object : owners->second) {
                            SetProcessClassObjectName(*r, ObjectNameOf(*object));
                            SetProcessClassRootObject(*r, ObjectRootIdOf(*object));
                            SetProcessClassName(*r, ObjectClassNameOf(*object));
                            SetProcessClassInstanceName(*r, ObjectInstanceNameOf(*object));
                            SetProcessClassObjectId(*r, ObjectIdOf(*object));
                            SetObjectOwnerName(*object, ProcessClassCallTextOf(*r));
                        }
                } else if (CGenMatterRecord* caller = firstObject.Find(ProcessLinkObjectOf(*link))) {
                    if (ownObject == ObjectIdOf(*caller))
                        SetProcessClassObjectName(*r, CString());
                    SetProcessClassCallingObject(*r, ObjectIdOf(*caller));
                    SetProcessClassCallingObjectName(*r, ObjectNameOf(*caller));
                    // The entry process: up through the calling object's own processes.
                    long entry = ObjectOwnerOf(*caller);
                    std::vector<long> entered{entry};
                    std::unordered_set<long> enteredMet{entry};
                    while (linked.count({entry, ObjectIdOf(*caller)})) {
                        CGenMatterRecord* pair = callerPair.Find(entry);
                        if (!pair)
                            break;
                        entry = SubProcessLinkParentOf(*pair);
                        entered.push_back(entry);
                        if (!enteredMet.insert(entry).second) {
                            ReportCycle(std::vector<long>(std::find(entered.begin(), entered.end(), entry), entered.end()));
                            break;
                        }
                    }
                    SetProcessClassEntry(*r, entry);
                    if (ProcessClassNameOf(*r).IsEmpty())
                        SetProcessClassName(*r, ObjectClassNameOf(*caller));
                    if (ProcessClassInstanceNameOf(*r).IsEmpty())
                        SetProcessClassInstanceName(*r, ObjectInstanceNameOf(*caller));
                    break;
                }
            }
            CGenMatterRecord* pair = callerPair.Find(current);
            if (!pair)
                break;
            current = SubProcessLinkParentOf(*pair);
            level = 1;
            climbed.push_back(current);
            if (!met.insert(current).second) {
                ReportCycle(std::vector<long>(std::find(climbed.begin(), climbed.end(), current), climbed.end()));
                break;
            }
        }
        if (ProcessIdOf(*process) == m_lStartProcessId) {
            m_strStartProcessName = ProcessClassCallTextOf(*r);
            m_strStartProcessClass = ProcessClassNameOf(*r);
            CGenMatterRecord* own = firstObject.Find(ownObject);
            m_nStartRootObjectId = own ? ObjectRootIdOf(*own) : -1;
            if (CGenMatterRecord* root = firstObject.Find(m_nStartRootObjectId))
                m_strStartProcessInclude = ObjectNameOf(*root) + ".h";
        }
        m_pProcessPlacementList->AddTail(r);
    }

    CFirstRecordIndex placementOf(RecordsOf(m_pProcessPlacementList));
    for (CGenMatterRecord* pair : pairs)
        if (CGenMatterRecord* r = placementOf.Find(SubProcessLinkChildOf(*pair))) {
            SetSubProcessLinkCallingObjectName(*pair, ProcessClassCallingObjectNameOf(*r));
            SetSubProcessLinkClassName(*pair, ProcessClassNameOf(*r));
            SetSubProcessLinkInstanceName(*pair, ProcessClassInstanceNameOf(*r));
            SetSubProcessLinkAccess(*pair, ProcessClassAccessOf(*r));
            SetSubProcessLinkClassObjectName(*pair, ProcessClassObjectNameOf(*r));
        }
}

void CCodeGenerator::ResolveRootProcesses()
{
    CChainIndex chain(m_pSubProcessPairList);
    CRecordView placements = RecordsOf(m_pProcessPlacementList);
    std::vector<long> cycle;
    for (CGenMatterRecord* r : placements) {
        SetChainEnd(*r, ResolveChainEndId(r, chain, cycle));
        if (!cycle.empty())
            ReportCycle(cycle);
    }
    // The processes and the process notes hold their id and their root process in the slots of a
    // chain's record, as the placements do.
    CFirstRecordIndex placementOf(placements);
    for (CObList* list : {m_pProcessList, m_pProcessIncludeList})
        for (CGenMatterRecord* process : RecordsOf(list))
            if (CGenMatterRecord* r = placementOf.Find(ChainRecordIdOf(*process)))
                SetChainEnd(*process, ChainEndOf(*r));
}

void CCodeGenerator::PrepareProcessVariables()
{
    LoadProcessVariables();
    LoadProcessCalls();
    StepProgress(8);
    LoadWorkflowLinks();
    StepProgress(8);
    SetProcessFlags();
}

void CCodeGenerator::LoadProcessVariables()
{
    m_pProcessVariableList = new CObList(10);
    CFirstRecordIndex placementOf(RecordsOf(m_pProcessPlacementList));
    CFirstRecordIndex linkOf(RecordsOf(m_pProcessObjectList));
    CProcessVariableSet variables(theModelDatabase.m_pDatabase);
    variables.Open();
    for (; !variables.IsEOF(); variables.MoveNext()) {
        auto* record = new CGenMatterRecord;
        SetProcessVariableTag(*record, variables.m_Tag);
        SetProcessVariableProcess(*record, variables.m_Process_ID);
        SetProcessVariableClassObject(*record, variables.m_Class_ObjectID);
        SetProcessVariableIsLocal(*record, variables.m_Is_Local_Variable ? 1 : 0);
        SetProcessVariableIsConstant(*record, variables.m_Is_Defined_Constant ? 1 : 0);
        CString className = variables.m_Class_Name;
        if (className.Find("Ctime") >= 0)
            className.Replace("Ctime", "CTime");
        else if (className.Find("Cstring") >= 0)
            className.Replace("Cstring", "CString");
        SetProcessVariableClassName(*record, className);
        CString programmingName = variables.m_Variable_Programming_Name;
        MakeProgrammingName(variables.m_Variable_Name, programmingName);
        SetProcessVariableName(*record, programmingName);
        SetProcessVariableInitialValue(*record, variables.m_Initial_Value);
        SetProcessVariableSourceFile(*record, variables.m_Source_File);
        SetProcessVariableNetHost(*record, variables.m_Net_Host);
        SetProcessVariableShowName(*record, variables.m_Variable_ShowName);
        CGenMatterRecord* placement = placementOf.Find(variables.m_Process_ID);
        SetProcessVariableRootProcess(*record, placement ? ProcessClassRootIdOf(*placement) : -1);
        if (ProcessVariableRootProcessOf(*record) <= 0)
            ReportError("Wrong! the varible: " + variables.m_Variable_ShowName +
                        " is not defined in any process. Please check Process_Variable Set.");
        CGenMatterRecord* link = linkOf.Find(ProcessVariableRootProcessOf(*record));
        SetProcessVariableRootObject(*record, link ? ProcessLinkObjectOf(*link) : -1);
        if (ProcessVariableRootObjectOf(*record) <= 0)
            ReportError("Wrong! the root process (ID= " + IntToText(ProcessVariableRootProcessOf(*record)) +
                        " ) must belong to a root object.");
        m_pProcessVariableList->AddTail(record);
    }
    variables.Close();
}

// The values of a call against the parameters of its process: a different number of them is an
// error when the values are too few, else the user decides.
void CCodeGenerator::CheckCallDimensions(const CGenMatterRecord* process, long callTag, const CString& values)
{
    CString parameters = ProcessParametersOf(*process);
    parameters.TrimRight();
    CString rest = values;
    if (parameters.IsEmpty() && rest.IsEmpty())
        return;
    if (!parameters.IsEmpty()) {
        while (!rest.IsEmpty()) {
            DropFirstEntry(parameters, ',');
            DropFirstEntry(rest, ';');
            if (rest.IsEmpty() && !parameters.IsEmpty()) {
                SetError(1);
                break;
            }
            if (rest.IsEmpty() || parameters.IsEmpty())
                break;
        }
    }
    if (parameters.IsEmpty() && rest.IsEmpty())
        return;
    CString text = "Error: a process function (its ID=" + IntToText(ProcessIdOf(*process)) +
                   ", its Tag=" + IntToText(callTag) + "),\n" + " its parameters: \"" + ProcessParametersOf(*process) +
                   "\"\n" + "with its values: \"" + values + "\"\n" + " have different dimention nummbers.\n" +
                   "Do you want to return to fix the above problem ?";
    if (TellUser(text, MB_YESNO) == IDYES)
        SetError(1);
    theApp.WriteLog(text);
}

void CCodeGenerator::LoadProcessCalls()
{
    m_pProcessCallList = new CObList(10);
    m_pProcessCallEndList = new CObList(10);
    CFirstRecordIndex processOf(RecordsOf(m_pProcessList));
    std::unordered_map<long, std::vector<CGenMatterRecord*>> placementsById;
    for (CGenMatterRecord* r : RecordsOf(m_pProcessPlacementList))
        placementsById[ProcessClassIdOf(*r)].push_back(r);
    CWorkflowSubProcessSet calls(theModelDatabase.m_pDatabase);
    calls.Open();
    for (; !calls.IsEOF(); calls.MoveNext()) {
        auto* c = new CGenMatterRecord;
        SetWorkflowBoxProcess(*c, calls.m_WorkflowProcess_ID);
        SetWorkflowBoxTag(*c, calls.m_Tag);
        SetWorkflowBoxCalled(*c, calls.m_Sub_Process_ID);
        SetWorkflowBoxConcurrent(*c, calls.m_Concurrent ? 1 : 0);
        SetWorkflowBoxParameterValues(*c, calls.m_Function_Parameter_Values);
        if (const CGenMatterRecord* process = processOf.Find(calls.m_Sub_Process_ID))
            CheckCallDimensions(process, WorkflowBoxTagOf(*c), calls.m_Function_Parameter_Values);
        for (CString* list : {&calls.m_Function_May_Use_Variables, &calls.m_Function_Return_Value_Variables}) {
            int bracket = list->Find(')');
            if (bracket >= 0)
                *list = list->Mid(bracket + 1);
            list->Trim();
        }
        if (!calls.m_Function_May_Use_Variables.IsEmpty())
            SetWorkflowBoxVariables(*c, calls.m_Function_May_Use_Variables + ",");
        if (!calls.m_Function_Return_Value_Variables.IsEmpty())
            SetWorkflowBoxVariables(*c, WorkflowBoxVariablesOf(*c) + calls.m_Function_Return_Value_Variables + ",");

        auto* e = new CGenMatterRecord;
        SetBoxLinkProcess(*e, WorkflowBoxProcessOf(*c));
        SetBoxLinkTag(*e, WorkflowBoxTagOf(*c));
        SetBoxLinkCalled(*e, WorkflowBoxCalledOf(*c));
        SetBoxLinkCalledHasBoxes(*e, 0);
        SetBoxLinkEndConditions(*e, calls.m_End_Conditions);
        SetBoxLinkEntranceCondition(*e, calls.m_Entrance_Condition);
        SetBoxLinkExitCondition(*e, calls.m_Exit_Condition);
        if (calls.m_Tag == m_lGlobalStateTestTag) {
            SetBoxLinkMonitoringVariables(*e, calls.m_Function_Monitoring_Variables);
            SetBoxLinkGlobalTest(*e, calls.m_Formal_Spec);
            if (m_strGlobalTestSpec.IsEmpty() && !calls.m_Function_Monitoring_Variables.IsEmpty() &&
                !calls.m_Formal_Spec.IsEmpty()) {
                m_strGlobalTestSpec = calls.m_Formal_Spec;
                BuildGlobalVariableSection(&m_strGlobalTestSpec, calls.m_Function_Monitoring_Variables);
                SetBoxLinkGlobalTest(*e, m_strGlobalTestSpec);
                long count = 0;
                for (int at = calls.m_Formal_Spec.Find("Until_State("); at >= 0;
                     at = calls.m_Formal_Spec.Find("Until_State(", at + 12))
                    ++count;
                m_strUntilStateCount = IntToText(count);
            }
        }
        SetBoxLinkEndStates(*e, calls.m_Link_To_End_States);
        auto called = placementsById.find(WorkflowBoxCalledOf(*c));
        if (called != placementsById.end())
            for (CGenMatterRecord* r : called->second) {
                SetBoxLinkCalledCategory(*e, ProcessClassCategoryOf(*r));
                SetWorkflowBoxCallText(*c, ProcessClassCallTextOf(*r));
                SetWorkflowBoxCallingObjectName(*c, ProcessClassCallingObjectNameOf(*r));
                SetWorkflowBoxClassName(*c, ProcessClassNameOf(*r));
                SetWorkflowBoxInstanceName(*c, ProcessClassInstanceNameOf(*r));
                SetWorkflowBoxClassObjectName(*c, ProcessClassObjectNameOf(*r));
                SetWorkflowBoxCategory(*c, ProcessClassCategoryOf(*r));
            }
        auto calling = placementsById.find(WorkflowBoxProcessOf(*c));
        if (calling != placementsById.end())
            for (CGenMatterRecord* r : calling->second)
                SetProcessClassHasBoxes(*r, 1);
        m_pProcessCallList->AddTail(c);
        m_pProcessCallEndList->AddTail(e);
    }
    calls.Close();
    std::unordered_set<long> callers;
    for (CGenMatterRecord* c : RecordsOf(m_pProcessCallList))
        callers.insert(WorkflowBoxProcessOf(*c));
    for (CGenMatterRecord* e : RecordsOf(m_pProcessCallEndList))
        if (callers.count(BoxLinkCalledOf(*e)))
            SetBoxLinkCalledHasBoxes(*e, 1);
}

void CCodeGenerator::LoadWorkflowLinks()
{
    m_pWorkflowLinkList = new CObList(10);
    CFirstRecordIndex endOfCall(RecordsOf(m_pProcessCallEndList), kBoxLinkTagSlot);
    CRecordView states = RecordsOf(m_pStateList);
    CRepairTransaction repair;
    CWorkflowLinkSet links(theModelDatabase.m_pDatabase);
    links.Open();
    for (; !links.IsEOF(); links.MoveNext()) {
        auto* w = new CGenMatterRecord;
        SetWorkflowLinkProcess(*w, links.m_WorkflowProcess_ID);
        SetWorkflowLinkState(*w, links.m_WorkflowState_Tag);
        SetWorkflowLinkPreviousBox(*w, links.m_PreviousProcessTag);
        SetWorkflowLinkNextBox(*w, links.m_NextProcessTag);
        SetWorkflowLinkNextBeginState(*w, links.m_NextProcessBeginState_Tag);
        SetWorkflowLinkPreviousEndTags(*w, links.m_PreviousProcessEndState_Tags);
        // The end conditions of the previous call that lead into this state.
        CGenMatterRecord* e =
            WorkflowLinkPreviousBoxOf(*w) != -1 ? endOfCall.Find(WorkflowLinkPreviousBoxOf(*w)) : nullptr;
        if (e && BoxLinkCalledHasBoxes(*e) == 0) {
            CString conditions = BoxLinkEndConditionsOf(*e), targets = BoxLinkEndStatesOf(*e);
            for (BOOL more = TRUE; more;) {
                CString condition = conditions;
                int at = conditions.Find(';');
                more = at >= 0;
                if (more) {
                    condition = conditions.Left(at);
                    conditions = conditions.Mid(at + 1);
                }
                CString target = targets;
                int targetAt = targets.Find(';');
                if (targetAt >= 0) {
                    target = targets.Left(targetAt);
                    targets = targets.Mid(targetAt + 1);
                }
                int colon = target.ReverseFind(':');
                if (colon >= 0)
                    target = target.Mid(colon + 1);
                target.Trim();
                long tag = 0;
                if (TryTextToLong(target, tag) && tag == WorkflowLinkStateOf(*w)) {
                    CString text = RemoveBlanks(condition);
                    text.Trim();
                    SetWorkflowLinkPreviousEndNames(*w, WorkflowLinkPreviousEndNamesOf(*w) + ";" + text);
                    SetWorkflowLinkPreviousEnds(*w, WorkflowLinkPreviousEndsOf(*w) + ";" + text);
                }
            }
        }
        for (CGenMatterRecord* s : states) {
            if (WorkflowStateTagOf(*s) == WorkflowLinkStateOf(*w)) {
                SetWorkflowLinkStateCodeName(*w, WorkflowStateCodeNameOf(*s));
                SetWorkflowLinkStateName(*w, WorkflowStateNameOf(*s));
                SetWorkflowLinkStateShowName(*w, WorkflowStateShowNameOf(*s));
            }
            if (WorkflowLinkNextBeginStateOf(*w) > 0 && WorkflowLinkNextBeginStateOf(*w) == WorkflowStateTagOf(*s))
                SetWorkflowLinkNextBeginStateName(*w, WorkflowStateCodeNameOf(*s));
            CString tagText = IntToText(WorkflowStateTagOf(*s));
            if (WorkflowLinkPreviousEndTagsOf(*w).Find("," + tagText + ",") >= 0) {
                SetWorkflowLinkPreviousEndNames(*w, WorkflowLinkPreviousEndNamesOf(*w) + ";" + WorkflowStateNameOf(*s));
                SetWorkflowLinkPreviousEnds(*w, WorkflowLinkPreviousEndsOf(*w) + ";" + WorkflowStateNameOf(*s) + "_" +
                                                    tagText);
            }
        }
        if (WorkflowLinkStateCodeNameOf(*w).IsEmpty()) {
            // A link into a state that is gone leaves the model.
            links.Delete();
            delete w;
        } else {
            m_pWorkflowLinkList->AddTail(w);
        }
    }
    links.Close();
    repair.Commit();
}

void CCodeGenerator::SetProcessFlags()
{
    std::unordered_set<long> calling, linking;
    for (CGenMatterRecord* c : RecordsOf(m_pProcessCallList))
        calling.insert(WorkflowBoxProcessOf(*c));
    for (CGenMatterRecord* w : RecordsOf(m_pWorkflowLinkList))
        linking.insert(WorkflowLinkProcessOf(*w));
    for (CGenMatterRecord* p : RecordsOf(m_pProcessList)) {
        if (calling.count(ProcessIdOf(*p)))
            SetProcessHasBoxes(*p, 1);
        if (linking.count(ProcessIdOf(*p)))
            SetProcessHasLinks(*p, 1);
    }
}
