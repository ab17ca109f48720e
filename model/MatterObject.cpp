#include "model/MatterObject.h"

#include "common/PrintItems.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelReadScope.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/TextConversions.h"
#include "model/DirectoryNodes.h"
#include "model/ModelItem.h"
#include "model/ModelRows.h"
#include "resource.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Appends a link to the process when its row exists.
void AppendProcessLink(long processId, CObList* pList)
{
    CString name;
    if (!ReadFirstModelValue("Process_ID = " + CModelObject::KeyText(processId), &CProcessSet::m_Name, name))
        return;
    CProcessLink* pLink = new CProcessLink;
    pLink->m_nTag = -1;
    pLink->m_nProcessID = processId;
    pLink->m_strName = name;
    pList->AddTail(pLink);
}

} // namespace

CMatterObject::~CMatterObject()
{
    DeleteLists();
}

void CMatterObject::DeleteLists()
{
    DeleteAllObjects(&m_memberList);
    DeleteAllObjects(&m_relationList);
    DeleteAllObjects(&m_processList);
}

// ---- The Object directory ----

CObList* CMatterObject::GetItemList()
{
    return ListAllMatters();
}

// ---- Loading ----

CMatterSet* CMatterObject::OpenMatterSet(long id)
{
    auto pSet = std::make_unique<CMatterSet>(theModelDatabase.m_pDatabase);
    pSet->m_strFilter = "Matter_ID = " + CModelObject::KeyText(id);
    pSet->Open();
    return pSet.release();
}

CMatterObject* CMatterObject::LoadOrCreate(long& id)
{
    return LoadOrCreateObject<CMatterObject>(id, &CMatterObject::m_nMatterID, &CMatterObject::m_bNew);
}

CMatterObject* CMatterObject::CreateWithRowAtSave()
{
    auto pObject = std::make_unique<CMatterObject>();
    pObject->m_bNew = TRUE;
    pObject->m_bRowAtSave = TRUE;
    pObject->m_nX = 350;
    pObject->m_nY = 300;
    return pObject.release();
}

CMatterObject* CMatterObject::CreateNew()
{
    auto pObject = std::make_unique<CMatterObject>();
    if (!pObject->InsertNewRecord())
        return nullptr;
    return pObject.release();
}

int CMatterObject::Load(long id)
{
    return LoadObject(*this, [&] { return LoadFromRecord(OpenMatterSet(id)); });
}

BOOL CMatterObject::LoadFromRecord(CMatterSet* pSet)
{
    std::unique_ptr<CMatterSet> set(pSet);
    if (!set)
        return FALSE;

    // A page scan loads objects by the thousand: it reads the default names once for the scan.
    CString defaultAccess;
    CString defaultStorage;
    ReadDefaultMatterNames(defaultAccess, defaultStorage);

    if (!set->IsOpen() || set->IsEOF()) {
        set->Close();
        return FALSE;
    }
    m_strDescription = set->m_Description;
    m_nMatterID = set->m_Matter_ID;
    m_strDataType = set->m_Data_Type;
    m_strSpecialInitialValue = set->m_Special_Initial_Value;
    m_strAttribute = set->m_Attribute;
    m_strAccessType = set->m_Private_Type.IsEmpty() ? defaultAccess : set->m_Private_Type;
    m_strStorageType = set->m_Object_Storage.IsEmpty() ? defaultStorage : set->m_Object_Storage;
    m_strNodeColor = set->m_Node_Color;

    // The name is the node's label, whatever the row holds; so is the programming name.
    CString nativeLabel;
    if (!ReadDirectoryNodeLabels(DIRECTORY_CONTAINER_OBJECT, m_nMatterID, m_strName, nativeLabel))
        m_strName = CString();
    CString programmingName;
    if (!m_strName.IsEmpty())
        MakeObjectProgrammingName(m_strName, programmingName);
    m_strProgrammingName = programmingName;

    m_strShowName = set->m_FormShow_Name;
    m_nX = (int)set->m_X;
    m_nY = (int)set->m_Y;
    set->Close();
    return TRUE;
}

void CMatterObject::LoadLists()
{
    LoadMembers();
    LoadProcesses();
    LoadRelations();
}

void CMatterObject::LoadProcesses()
{
    DeleteAllObjects(&m_processList);
    std::vector<long> processIds;
    ForEachModelRow<CProcessMatterSet>("Matter_ID = " + CModelObject::KeyText(m_nMatterID), [&](CProcessMatterSet& set) {
        processIds.push_back(set.m_Process_ID);
        return true;
    });
    if (!processIds.empty())
        m_nFirstProcessID = processIds.front();
    for (long processId : processIds) {
        AppendProcessLink(processId, &m_processList);
        std::set<long> met;
        AddSubProcesses(processId, &m_processList, met);
    }
}

void CMatterObject::AddSubProcesses(CString processId, CObList* pList)
{
    long id = 0;
    if (!TryTextToLong(processId, id))
        return;
    std::set<long> met;
    AddSubProcesses(id, pList, met);
}

void CMatterObject::AddSubProcesses(long processId, CObList* pList, std::set<long>& met)
{
    // A damaged model may link its processes in a cycle: a process already met is not walked
    // again.
    if (pList == nullptr || !met.insert(processId).second)
        return;
    std::vector<long> subIds;
    ForEachModelRow<CProcessSubProcessSet>("Process_ID = " + CModelObject::KeyText(processId), [&](CProcessSubProcessSet& set) {
        if (set.m_Process_ID < 1)
            return false;
        subIds.push_back(set.m_Sub_ID);
        return true;
    });
    for (long subId : subIds) {
        // A sub-process with an object of its own belongs to that object, with everything below it.
        if (HasRowWhere<CProcessMatterSet>("Process_ID = " + CModelObject::KeyText(subId)))
            continue;
        if (met.count(subId) != 0)
            continue;
        AppendProcessLink(subId, pList);
        AddSubProcesses(subId, pList, met);
    }
}

// ---- Adding rows ----

BOOL CMatterObject::InsertNewRecord()
{
    long key = -1;
    try {
        // The key the database gave the row is the new object's id: the row just written is not
        // read back for it (a page capture makes its objects by the thousand).
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "1 = 0";
        if (!set.Open())
            return FALSE;
        set.AddNew();
        set.m_Name = " ";
        set.m_Programming_Object_Name = "";
        set.m_FormShow_Name = "";
        set.m_Description = "";
        set.m_Data_Type = "";
        set.m_Special_Initial_Value = "";
        set.m_Node_Color = "";
        set.m_Attribute = "";
        set.m_Private_Type = "public";
        set.m_Object_Storage = "automatic";
        set.Update();
        key = set.GetLastInsertedKey();
        set.Close();
    } catch (CDBException* e) {
        e->Delete();
        return FALSE;
    }
    if (key < 0)
        return FALSE;
    m_nMatterID = key;
    m_nX = 350;
    m_nY = 300;
    return TRUE;
}

long CMatterObject::InsertItemRecord(CString prefix, CString showName, CString dataType)
{
    long key = -1;
    try {
        key = InsertRecordAndFind<CMatterSet>(
            theModelDatabase.m_pDatabase, "Matter_ID", &CMatterSet::m_Matter_ID,
            [&](CMatterSet& set) {
                set.m_Name = " ";
                set.m_Programming_Object_Name = " ";
                set.m_FormShow_Name = showName;
                set.m_Description = "";
                set.m_Data_Type = dataType;
                set.m_Private_Type = "public";
                set.m_Object_Storage = "automatic";
                set.m_Special_Initial_Value = "";
                set.m_Attribute = "";
            },
            [&](CMatterSet& set) {
                CString name = prefix + CModelObject::KeyText(set.m_Matter_ID);
                CString programmingName;
                MakeObjectProgrammingName(name, programmingName);
                set.Edit();
                set.m_Name = name;
                set.m_Programming_Object_Name = programmingName;
                set.Update();
            });
    } catch (CDBException* e) {
        e->Delete();
        return -1;
    }
    if (key < 0)
        return -1;
    m_nMatterID = key;
    m_nX = 350;
    m_nY = 300;
    return key;
}

// ---- Saving ----

BOOL CMatterObject::Save(CMatterObject* pObject)
{
    return SaveObject(pObject);
}

BOOL CMatterObject::SaveToDatabase()
{
    const BOOL bAdding = m_bRowAtSave;
    BOOL bWritten = WriteRow();
    if (bWritten)
        UpdateNode();
    try {
        SaveMembers();
        SaveRelations();

        CString id = CModelObject::KeyText(m_nMatterID);
        // A row this save added has an id the database never gave before (the model's keys count
        // up and are not used again), so no process row names it: its node's further text is
        // cleared, as the cross labels do for an object without processes, without reading them.
        if (bAdding && bWritten && ClearDirectoryNodeNote(DIRECTORY_CONTAINER_OBJECT, m_nMatterID))
            return bWritten;
        if (bAdding && bWritten && GetDirectory() == nullptr)
            return bWritten;
        WriteDirectoryCrossLabel(DIRECTORY_CONTAINER_OBJECT, m_nMatterID);
        long firstProcess = -1;
        if (ReadFirstModelValue("Matter_ID = " + id, &CProcessMatterSet::m_Process_ID, firstProcess) &&
            HasRowWhere<CProcessSet>("Process_ID = " + CModelObject::KeyText(firstProcess) +
                                                " AND Process_Category = 'Process Class Node'"))
            WriteDirectoryCrossLabel(DIRECTORY_CONTAINER_PROCESS, firstProcess);
    } catch (CDBException* e) {
        e->Delete();
        return FALSE;
    }
    return bWritten;
}

BOOL CMatterObject::WriteRow()
{
    BOOL bRow = FALSE;
    // The data type loses a bracketed tail ("Text (50)" is stored as "Text").
    CString dataType = m_strDataType;
    int bracket = dataType.Find('(');
    if (bracket >= 0)
        dataType = dataType.Left(bracket);
    dataType.Trim();

    // An object made to have its row added at its first save gets it here, as a row added
    // empty and written at once would end: one insert in place of an insert, a read and an update.
    if (m_bRowAtSave) {
        long key = -1;
        // A run of model work (a page capture) adds its object rows through the read scope's set.
        CModelReadScope* pScope = CModelReadScope::Active();
        BOOL bAdded = WriteInTransaction([&] {
            std::unique_ptr<CMatterSet> pOwnSet;
            if (pScope == nullptr) {
                pOwnSet = std::make_unique<CMatterSet>(theModelDatabase.m_pDatabase);
                pOwnSet->m_strFilter = "1 = 0";
                pOwnSet->Open();
            }
            CMatterSet& set = pOwnSet ? *pOwnSet : pScope->MatterAddingSet();
            if (!set.IsOpen())
                return;
            auto add = [&] {
                set.AddNew();
                set.m_Name = " ";
                set.m_Programming_Object_Name = "";
                set.m_FormShow_Name = m_strShowName.IsEmpty() ? m_strName : m_strShowName;
                if (!m_strName.IsEmpty()) {
                    set.m_Name = m_strName;
                    CString programmingName;
                    MakeObjectProgrammingName(m_strName, programmingName);
                    m_strProgrammingName = programmingName;
                    set.m_Programming_Object_Name = programmingName;
                }
                set.m_Description = m_strDescription;
                set.m_Data_Type = dataType;
                set.m_Attribute = m_strAttribute;
                set.m_Private_Type = m_strAccessType;
                set.m_Object_Storage = m_strStorageType;
                set.m_Special_Initial_Value = m_strSpecialInitialValue;
                set.m_X = m_nX;
                set.m_Y = m_nY;
                set.m_Node_Color = m_strNodeColor;
                set.Update();
                key = set.GetLastInsertedKey();
            };
            if (pOwnSet) {
                add();
                pOwnSet->Close();
            } else {
                pScope->AddThrough(add);
            }
        });
        if (!bAdded || key < 0)
            return FALSE;
        m_bRowAtSave = FALSE;
        m_nMatterID = key;
        m_strDataType = dataType;
        return TRUE;
    }

    BOOL bDone = WriteInTransaction([&] {
        std::unique_ptr<CMatterSet> pSet(OpenMatterSet(m_nMatterID));
        if (pSet->IsOpen() && !pSet->IsEOF()) {
            pSet->Edit();
            pSet->m_FormShow_Name = m_strShowName.IsEmpty() ? m_strName : m_strShowName;
            // An empty name leaves the stored Name, and with it the programming name made from it.
            if (!m_strName.IsEmpty()) {
                pSet->m_Name = m_strName;
                CString programmingName;
                MakeObjectProgrammingName(m_strName, programmingName);
                m_strProgrammingName = programmingName;
                pSet->m_Programming_Object_Name = programmingName;
            }
            pSet->m_Description = m_strDescription;
            pSet->m_Data_Type = dataType;
            pSet->m_Attribute = m_strAttribute;
            pSet->m_Private_Type = m_strAccessType;
            pSet->m_Object_Storage = m_strStorageType;
            pSet->m_Special_Initial_Value = m_strSpecialInitialValue;
            pSet->m_X = m_nX;
            pSet->m_Y = m_nY;
            pSet->m_Node_Color = m_strNodeColor;
            pSet->Update();
            bRow = TRUE;
        }
        pSet->Close();
    });
    if (!bDone || !bRow)
        return FALSE;
    m_strDataType = dataType;
    return TRUE;
}

BOOL CMatterObject::InsertNewRelationRows()
{
    std::vector<CInheritMatterLink*> added;
    BOOL bDone = WriteInTransaction([&] {
        for (POSITION pos = m_relationList.GetHeadPosition(); pos != nullptr;) {
            CInheritMatterLink* pRelation = static_cast<CInheritMatterLink*>(m_relationList.GetNext(pos));
            if (pRelation->m_nTag != -1)
                continue;
            int direction = pRelation->m_nDirection >= 0 && pRelation->m_nDirection <= 2 ? pRelation->m_nDirection : 0;
            // The row is added with Extend -2 and given Extend 0 once found again by the Tag
            // the database gave it: a row left with -2 by an earlier failure is never taken.
            long tag = InsertRecordAndFind<CInheritMatterSet>(
                theModelDatabase.m_pDatabase, "Tag", &CInheritMatterSet::m_Tag,
                [&](CInheritMatterSet& set) {
                    set.m_Rela_ID = pRelation->m_nRelaID;
                    set.m_FromMatter_ID = pRelation->m_nFromID;
                    set.m_FromMatter_Name = pRelation->m_strFromName;
                    set.m_ToMatter_ID = pRelation->m_nToID;
                    set.m_ToMatter_Name = pRelation->m_strToName;
                    set.m_Direction = direction;
                    set.m_Extend = -2;
                },
                [](CInheritMatterSet& set) {
                    set.Edit();
                    set.m_Extend = 0;
                    set.Update();
                });
            if (tag < 0)
                AfxThrowDBLayerException(AFX_SQL_ERROR, "The new relation row was not found again.");
            pRelation->m_nTag = tag;
            added.push_back(pRelation);
        }
    });
    if (!bDone) {
        for (CInheritMatterLink* pRelation : added)
            pRelation->m_nTag = -1;
        return FALSE;
    }
    return TRUE;
}

// ---- Deleting ----

BOOL CMatterObject::DeleteRecords()
{
    CString id = CModelObject::KeyText(m_nMatterID);
    BOOL bDeleted = WriteInTransaction([&] {
        DeleteRowsWhere<CMatterSet>("Matter_ID = " + id);
        DeleteRowsWhere<CMatterSubMatterSet>("Matter_ID = " + id + " OR SubMatter_ID = " + id);
        if (CModelReadScope* pScope = CModelReadScope::Active())
            pScope->ForgetPairsOf(m_nMatterID);
        DeleteRowsWhere<CInheritMatterSet>("FromMatter_ID = " + id + " OR ToMatter_ID = " + id);
        DeleteRowsWhere<CProcessMatterSet>("Matter_ID = " + id);
    });
    if (!bDeleted)
        return FALSE;
    DeleteLists();
    return TRUE;
}

// ---- Small questions ----

BOOL CMatterObject::IsSubMatterOf(long& memberId, long& objectId)
{
    try {
        return HasRowWhere<CMatterSubMatterSet>("SubMatter_ID = " + CModelObject::KeyText(memberId) +
                                                " AND Matter_ID = " + CModelObject::KeyText(objectId));
    } catch (CDBException* e) {
        e->Delete();
        return FALSE;
    }
}

BOOL CMatterObject::HasMembers()
{
    return !m_memberList.IsEmpty();
}

BOOL CMatterObject::RemoveSelectedListItem(CListBox* pListBox, CMatterObject* pObject, CObList* pList)
{
    if (pObject == nullptr)
        return FALSE;
    return CModelObject::RemoveSelectedListItem(pListBox, pList, NativeLanguageMode != 0 ? IDS_DELETE_ITEM_QUESTION + 10000 : IDS_DELETE_ITEM_QUESTION, pObject->m_bModified);
}

CString CMatterObject::GetHtmlBookFile()
{
    return FindHtmlPageFile(theMatterPageLinks, m_strName, m_nMatterID, TRUE);
}

void CMatterObject::GetDefinitionFormItems(CObList* pItems, BOOL bWithTitles)
{
    if (pItems == nullptr)
        return;
    if (bWithTitles) {
        pItems->AddTail(new CPrintTitleItem(0, "Object Definition Form"));
        pItems->AddTail(new CPrintFieldItem(1, "Name", m_strName));
        pItems->AddTail(new CPrintFieldItem(1, "Description", m_strDescription));
    } else {
        pItems->AddTail(new CPrintTextItem(1, m_strName));
        pItems->AddTail(new CPrintTextItem(0, m_strDescription));
    }
}
