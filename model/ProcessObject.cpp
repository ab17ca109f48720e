#include "model/ProcessObject.h"

#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "model/ProcessWalks.h"
#include "common/TextConversions.h"
#include "model/ActorObject.h"
#include "model/DirectoryNodes.h"
#include "model/ModelItem.h"
#include "model/ModelRows.h"
#include "model/ModelService.h"
#include "resource.h"

#include <memory>
#include <vector>

BOOL IsNamedProgramCategory(const CString& category)
{
    return category == "Program Command" || category.Left(12) == "Program Form" ||
           category.Left(14) == "Program Dialog" || category.Left(16) == "Process Web Page";
}

BOOL EndsAsProgramCommand(const CString& name)
{
    return !name.IsEmpty() && (name.Right(1) == ";" || name.Right(1) == "?");
}

CProcessObject::CProcessObject() : m_nStepTag(CurrentWorkflowStepTag) {}

CProcessObject::~CProcessObject()
{
    DeleteListItems();
}

void CProcessObject::DeleteListItems()
{
    DeleteAllObjects(&m_subProcessList);
    DeleteAllObjects(&m_secondList);
    DeleteAllObjects(&m_actorList);
    DeleteAllObjects(&m_matterList);
    DeleteAllObjects(&m_processList);
    DeleteAllObjects(&m_sixthList);
}

CProcessSet* CProcessObject::OpenProcessSet(long nProcessID)
{
    auto pSet = std::make_unique<CProcessSet>(theModelDatabase.m_pDatabase);
    pSet->m_strFilter = "Process_ID = " + KeyText(nProcessID);
    pSet->Open();
    return pSet.release();
}

int CProcessObject::LoadFromRecord(CProcessSet* pSet)
{
    std::unique_ptr<CProcessSet> set(pSet);
    if (!set || !set->IsOpen() || set->IsEOF())
        return 0;

    m_nProcessID = set->m_Process_ID;
    const BOOL bHasNode =
        ReadDirectoryNodeLabels(DIRECTORY_CONTAINER_PROCESS, m_nProcessID, m_strName, m_strProcessShowName);
    if (!bHasNode) {
        // A process the directory does not hold keeps the names of its row.
        m_strName = set->m_Name;
        m_strProcessShowName = set->m_ProcessShow_Name;
    }
    m_strProgrammingName = set->m_Programming_Name;

    m_strDescription = set->m_Description;
    m_strPlanningDate = set->m_Planning_Date;
    m_nPlanDays = set->m_Plan_Days_To_Complete;
    m_dDoneRate = set->m_Have_Done_Rate;
    m_dOutlay = set->m_Outlay;
    m_strStaffEquipment = set->m_Staff_Equipment;
    m_nDayStaffAmount = set->m_Day_Staff_Amount;
    m_strMethodFunction = set->m_Method_Function;
    m_strReturnType = set->m_Method_Return_Type;
    m_strReturnSuccess = set->m_Method_Return_Success;
    m_strReturnError = set->m_Method_Return_Error;
    m_strNodeColor = set->m_Node_Color;
    m_strIncludeSource = set->m_Include_Source;
    m_strNetHost = set->m_Net_Host;
    m_strProgramCodes = set->m_Program_Codes;
    m_strPrivateType = set->m_Process_Private_Type;
    m_strCategory = set->m_Process_Category;
    m_strInformalSpec = set->m_Informal_Spec;
    m_bNodeOpened = set->m_NodeOpened;
    m_strModularFileName = set->m_Modular_FileName;
    m_strFunctionDescription = set->m_Function_Description;
    m_nWidth = set->m_X_Wide;
    m_nHeight = set->m_Y_High;

    // Programs are called by their names; a programming name that ends as a command marks a
    // command whatever its row's category says (in memory only).
    if (IsNamedProgramCategory(m_strCategory))
        m_strProgrammingName = m_strName;
    else if (EndsAsProgramCommand(m_strProgrammingName))
        m_strCategory = "Program Command";
    else
        MakeProgrammingName(m_strName, m_strProgrammingName);

    // A form process is named "<form object id>::<name>": it shows the form's display name, a
    // dialog's followed by "?" when the dialog can be cancelled and ";" otherwise.
    CString rowName = set->m_Name;
    int separator = rowName.Find("::");
    CString formId = separator >= 0 ? rowName.Left(separator) : CString();
    if (separator >= 0 && IsIdText(formId)) {
        CString formShowName;
        {
            CMatterSet form(theModelDatabase.m_pDatabase);
            form.m_strFilter = "Matter_ID = " + formId;
            form.Open();
            if (!form.IsEOF())
                formShowName = form.m_FormShow_Name;
            form.Close();
        }
        if (m_strCategory.Left(14) == "Program Dialog") {
            BOOL bCancel = theModelService.HasMemberOfDataType(TextToLong(formId), "Button Cancel");
            m_strProcessShowName = formId + "::" + formShowName + (bCancel ? "?" : ";");
        }
        set->Edit();
        set->m_ProcessShow_Name = m_strProcessShowName;
        set->Update();
        if (bHasNode)
            RelabelDirectoryNode(DIRECTORY_CONTAINER_PROCESS, KeyText(m_nProcessID), m_strName, m_strProcessShowName);
    }

    m_strOwnerMatterName.Empty();
    m_nOwnerMatterId = -1;
    long nMatterID = -1;
    if (ReadFirstProcessMatter(m_nProcessID, nMatterID)) {
        CMatterSet owner(theModelDatabase.m_pDatabase);
        owner.m_strFilter = "Matter_ID = " + KeyText(nMatterID);
        owner.Open();
        if (!owner.IsEOF()) {
            m_nOwnerMatterId = owner.m_Matter_ID;
            if (m_nOwnerMatterId > -1)
                m_strOwnerMatterName = owner.m_Name;
        }
        owner.Close();
    }
    set->Close();
    return 1;
}

void CProcessObject::LoadMatters()
{
    DeleteAllObjects(&m_matterList);
    CProcessMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Process_ID = " + KeyText(m_nProcessID);
    set.Open();
    for (; !set.IsEOF(); set.MoveNext()) {
        CMatterLink* pLink = new CMatterLink;
        pLink->m_nTag = set.m_Tag;
        pLink->m_nMatterID = set.m_Matter_ID;
        m_matterList.AddHead(pLink);
    }
    set.Close();
}

void CProcessObject::LoadAllProcessLinks()
{
    DeleteAllObjects(&m_processList);
    for (const CDirectoryNodeView& node : DirectoryNodeServices().ReadNodes(DIRECTORY_CONTAINER_PROCESS)) {
        CProcessLink* pLink = new CProcessLink;
        pLink->m_nProcessID = DirectoryNodeId(node.m_strName);
        pLink->m_strName = node.m_strLabel;
        pLink->m_strThirdText = node.m_strText;
        m_processList.AddTail(pLink);
    }
}

void CProcessObject::LoadSubProcesses()
{
    DeleteAllObjects(&m_subProcessList);
    DeleteAllObjects(&m_sixthList);
    CDirectoryNodeView node;
    if (!DirectoryNodeServices().ReadNode(DIRECTORY_CONTAINER_PROCESS, KeyText(m_nProcessID), node))
        return;
    for (const CString& childName : node.m_childNames) {
        CDirectoryNodeView child;
        if (!DirectoryNodeServices().ReadNode(DIRECTORY_CONTAINER_PROCESS, childName, child))
            continue;
        long nChildID = DirectoryNodeId(child.m_strName);
        BOOL bListed = FALSE;
        for (POSITION p = m_processList.GetHeadPosition(); p != nullptr && !bListed;)
            bListed = static_cast<CProcessLink*>(m_processList.GetNext(p))->m_nProcessID == nChildID;
        if (!bListed)
            continue;
        CProcessLink* pLink = new CProcessLink;
        pLink->m_nProcessID = nChildID;
        pLink->m_strName = child.m_strLabel;
        m_subProcessList.AddTail(pLink);
    }
}

void CProcessObject::LoadActorsAndForms()
{
    DeleteAllObjects(&m_actorList);
    const CString processFilter = "Process_ID = " + KeyText(m_nProcessID);

    // A form process without actors takes the actors its form is used by ("name:id;" entries).
    {
        CProcessActorSet actors(theModelDatabase.m_pDatabase);
        BOOL bHasActors = HasRowWhere<CProcessActorSet>(processFilter);
        int separator = m_strName.Find("::");
        CString formId = separator >= 0 ? m_strName.Left(separator) : m_strName;
        if (!bHasActors && IsIdText(formId)) {
            CString usedBy;
            CFormAndTransferSet form(theModelDatabase.m_pDatabase);
            form.m_strFilter = "FormingMatter_ID = " + formId;
            form.Open();
            if (!form.IsEOF())
                usedBy = form.m_Used_By;
            form.Close();
            usedBy.TrimRight();
            for (int start = 0; start < usedBy.GetLength();) {
                int end = usedBy.Find(';', start);
                if (end < 0)
                    end = usedBy.GetLength();
                CString piece = usedBy.Mid(start, end - start);
                start = end + 1;
                int colon = piece.Find(':');
                if (colon < 0)
                    continue;
                CString actorId = piece.Mid(colon + 1);
                if (!IsIdText(actorId))
                    continue;
                actors.m_strFilter = processFilter;
                actors.Open();
                actors.AddNew();
                actors.m_Process_ID = m_nProcessID;
                actors.m_Actor_ID = TextToLong(actorId);
                actors.Update();
                actors.Close();
            }
        }
    }

    // The rows are read first: loading an actor reads and may mend PROCESS_ACTOR rows itself.
    std::vector<std::pair<long, long>> rows; // Tag, Actor_ID
    {
        CProcessActorSet actors(theModelDatabase.m_pDatabase);
        actors.m_strFilter = processFilter;
        actors.Open();
        for (; !actors.IsEOF(); actors.MoveNext())
            rows.emplace_back(actors.m_Tag, actors.m_Actor_ID);
        actors.Close();
    }
    for (const auto& row : rows) {
        CActorLink* pLink = new CActorLink;
        pLink->m_nTag = row.first;
        pLink->m_nActorID = row.second;
        // A row without an actor id names no actor; loading must not make one.
        if (pLink->m_nActorID >= 0) {
            std::unique_ptr<CActorObject> pActor(pLink->GetActor());
            if (pActor)
                pLink->m_strName = pActor->m_strName;
        }
        m_actorList.AddHead(pLink);
    }
}

void CProcessObject::LoadLists()
{
    LoadMatters();
    LoadAllProcessLinks();
    LoadSubProcesses();
    LoadActorsAndForms();
}

int CProcessObject::Load(long nProcessID)
{
    return LoadObject(*this, [&] { return LoadFromRecord(OpenProcessSet(nProcessID)) != 0; });
}

BOOL CProcessObject::InsertNewRecord()
{
    try {
        long nKey = InsertRecordAndFind<CProcessSet>(
            theModelDatabase.m_pDatabase, "Process_ID", &CProcessSet::m_Process_ID, [](CProcessSet& set) {
                set.m_Name = " ";
                for (CString* pText : {&set.m_Programming_Name, &set.m_Description, &set.m_Planning_Date,
                                       &set.m_Staff_Equipment, &set.m_Method_Function, &set.m_Method_Return_Type,
                                       &set.m_Method_Return_Success, &set.m_Method_Return_Error, &set.m_Node_Color,
                                       &set.m_Include_Source, &set.m_Net_Host, &set.m_Program_Codes,
                                       &set.m_Process_Private_Type, &set.m_Function_Description,
                                       &set.m_Process_Category, &set.m_Informal_Spec})
                    pText->Empty();
                set.m_Plan_Days_To_Complete = 0;
                set.m_Day_Staff_Amount = 0;
                set.m_X_Wide = 0;
                set.m_Y_High = 0;
                set.m_NodeOpened = FALSE;
                set.m_Have_Done_Rate = 0.0;
                set.m_Outlay = 0.0;
            });
        if (nKey < 0)
            return FALSE;
        m_nProcessID = nKey;
    } catch (CDBException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

CProcessObject* CProcessObject::LoadOrCreate(long& id)
{
    return LoadOrCreateObject<CProcessObject>(id, &CProcessObject::m_nProcessID, &CProcessObject::m_bNew);
}

CProcessObject* CProcessObject::CreateNew()
{
    auto pObject = std::make_unique<CProcessObject>();
    return pObject->InsertNewRecord() ? pObject.release() : nullptr;
}

BOOL CProcessObject::Save(CProcessObject* pObject)
{
    return SaveObject(pObject);
}

BOOL CProcessObject::DeleteFromModel(CProcessObject* pObject)
{
    return DeleteObjectFromModel(pObject);
}

CObList* CProcessObject::ListAllProcesses()
{
    return ListDirectoryItems(DIRECTORY_CONTAINER_PROCESS);
}

CObList* CProcessObject::GetItemList()
{
    return ListAllProcesses();
}

CModelItemTree* CProcessObject::BuildProcessTree()
{
    return BuildDirectoryItemTree(DIRECTORY_CONTAINER_PROCESS);
}

BOOL CProcessObject::HasSubProcesses()
{
    return !m_subProcessList.IsEmpty();
}

BOOL CProcessObject::RemoveSelectedListItem(CListBox* pListBox, CProcessObject* pObject, CObList* pList)
{
    if (pObject == nullptr)
        return FALSE;
    UINT nQuestion = NativeLanguageMode != 0 ? IDS_DELETE_ITEM_QUESTION + 10000 : IDS_DELETE_ITEM_QUESTION;
    return CModelObject::RemoveSelectedListItem(pListBox, pList, nQuestion, pObject->m_bModified);
}

CString CProcessObject::GetOwnerMatterOfProcess(long nProcessID)
{
    if (nProcessID < 1)
        return "-1";
    long nMatterID = -1, nLast = -1;
    if (ClimbToObjectProcess(nProcessID, nMatterID, nLast) < 0)
        return "-1";
    return KeyText(nMatterID);
}

BOOL CProcessObject::IsSameOrMemberClass(long& nProcessA, long& nProcessB)
{
    CString ownerA = GetOwnerMatterOfProcess(nProcessA);
    CString ownerB = GetOwnerMatterOfProcess(nProcessB);
    if (ownerA == ownerB)
        return TRUE;
    return HasRowWhere<CMatterSubMatterSet>("SubMatter_ID = " + ownerA + " AND Matter_ID = " + ownerB);
}

BOOL CProcessObject::IsStepOfOtherClass(long nProcessID, long nStepTag)
{
    long nWorkflow = -1;
    {
        CWorkflowSubProcessSet box(theModelDatabase.m_pDatabase);
        box.m_strFilter = "Tag = " + KeyText(nStepTag);
        box.Open();
        if (box.IsEOF()) {
            box.Close();
            return FALSE;
        }
        nWorkflow = box.m_WorkflowProcess_ID;
        box.Close();
    }
    if (nWorkflow < 1)
        return FALSE;
    return !IsSameOrMemberClass(nProcessID, nWorkflow);
}

CString CProcessObject::GetHtmlBookFile()
{
    return FindHtmlPageFile(theProcessPageLinks, m_strName, m_nProcessID, TRUE);
}
