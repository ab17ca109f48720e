// Copying a directory node with its subtree: each copy is a new model element whose row repeats
// the source's, with the rows that hang on it (incoming relations of an Object; the Objects,
// actors, variables, workflow box and own workflow of a process), and a new node under the copy
// of its parent. One copy is one transaction.

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "diagram/DirectoryStrings.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/InheritTypeLink.h"
#include "model/ActorObject.h"
#include "model/MatterObject.h"
#include "model/ProcessObject.h"
#include "platform/db/DBException.h"
#include "platform/ui/MessageBox.h"
#include "workflow/WorkflowDoc.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// A copy that cannot go on: the top level undoes what was written.
struct CopyFailed {
};

// The column members of one set given to another of the same table.
#define MODEL_TABLE(cls, table, sql, connect, bracketed, own) \
    [[maybe_unused]] void CopyColumns(cls& to, const cls& from) \
    {
#define MODEL_LONG(member, column, init, numbered) to.m_##member = from.m_##member;
#define MODEL_INT(member, column, init) to.m_##member = from.m_##member;
#define MODEL_BOOL(member, column, init) to.m_##member = from.m_##member;
#define MODEL_DOUBLE(member, column, init) to.m_##member = from.m_##member;
#define MODEL_DATE(member, column) to.m_##member = from.m_##member;
#define MODEL_TEXT(member, column, width, init) to.m_##member = from.m_##member;
#define MODEL_TABLE_END(cls) }
#include "common/ModelTables.inc"

// Every row of the filter, as copies of the set's members (unopened sets). Owned by the vector,
// so that a copy ended by a database error frees them too.
template <class TSet>
std::vector<std::unique_ptr<TSet>> ReadRows(const CString& filter)
{
    std::vector<std::unique_ptr<TSet>> rows;
    TSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = filter;
    set.Open();
    for (; !set.IsEOF(); set.MoveNext()) {
        rows.push_back(std::make_unique<TSet>(theModelDatabase.m_pDatabase));
        CopyColumns(*rows.back(), set);
    }
    set.Close();
    return rows;
}

// Adds one row; fill assigns its columns. Answers the key the database gave it. (The workflow
// tables, whose tags are not all numbered by the database, add theirs as the workflow does.)
template <class TSet, class Fill>
long InsertRow(Fill fill)
{
    TSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "1 = 0";
    set.Open();
    set.AddNew();
    fill(set);
    set.Update();
    long key = set.GetLastInsertedKey();
    set.Close();
    return key;
}

// The members of an Object: id to Name (a missing argument gives none).
std::map<long, CString> ContainerCopyMembersOf(const CString& objectId)
{
    std::map<long, CString> members;
    if (!IsIntegerText(CString(objectId)))
        return members;
    std::vector<long> ids;
    {
        CMatterSubMatterSet pairs(theModelDatabase.m_pDatabase);
        pairs.m_strFilter = "Matter_ID = " + objectId;
        pairs.Open();
        for (; !pairs.IsEOF(); pairs.MoveNext())
            ids.push_back(pairs.m_SubMatter_ID);
        pairs.Close();
    }
    for (long id : ids) {
        CMatterSet row(theModelDatabase.m_pDatabase);
        row.m_strFilter = "Matter_ID = " + DecimalText(id);
        row.Open();
        members[id] = row.IsEOF() ? CString() : row.m_Name;
        row.Close();
    }
    return members;
}

// The rows of an Object copy: its Matter row, and the relations that point to the source.
void CopyObjectRows(CGraphicsContainer* pContainer, const CString& sourceId, long copyId, const CString& label)
{
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    {
        CMatterSet source(pDatabase);
        source.m_strFilter = "Matter_ID = " + sourceId;
        source.Open();
        CMatterSet copy(pDatabase);
        copy.m_strFilter = "Matter_ID = " + DecimalText(copyId);
        copy.Open();
        if (!copy.IsEOF()) {
            copy.Edit();
            copy.m_Name = label;
            if (!source.IsEOF()) {
                copy.m_Description = source.m_Description;
                copy.m_Data_Type = source.m_Data_Type;
                copy.m_Attribute = source.m_Attribute;
                copy.m_Programming_Object_Name = source.m_Programming_Object_Name;
                copy.m_FormShow_Name = source.m_FormShow_Name;
                copy.m_NodeOpened = source.m_NodeOpened;
                copy.m_Private_Type = source.m_Private_Type;
                copy.m_Object_Storage = source.m_Object_Storage;
                copy.m_Special_Initial_Value = source.m_Special_Initial_Value;
                copy.m_X = source.m_X;
                copy.m_Y = source.m_Y;
            }
            copy.Update();
        }
        copy.Close();
        source.Close();
    }
    auto relations = ReadRows<CInheritMatterSet>("ToMatter_ID = " + sourceId);
    for (const auto& pRow : relations) {
        const long tag = InsertRow<CInheritMatterSet>([&](CInheritMatterSet& s) {
            s.m_Direction = pRow->m_Direction;
            s.m_FromMatter_ID = pRow->m_FromMatter_ID;
            s.m_FromMatter_Name = pRow->m_FromMatter_Name;
            s.m_Rela_ID = pRow->m_Rela_ID;
            s.m_ToMatter_Name = pRow->m_ToMatter_Name;
            s.m_Extend = pRow->m_Extend;
            s.m_ToMatter_ID = copyId;
        });
        CInheritTypeDefinitionSet type(pDatabase);
        type.m_strFilter = "Rela_ID = " + DecimalText(pRow->m_Rela_ID);
        type.Open();
        if (!type.IsEOF() && tag >= 0) {
            auto* pLink = new CGraphicsInheritTypeLink(DecimalText(tag), type.m_Name, DecimalText(pRow->m_FromMatter_ID), DecimalText(copyId),
                                                       (int)pRow->m_Direction);
            pLink->m_nRelationType = pRow->m_Rela_ID;
            pLink->m_nExtend = pRow->m_Extend < 0 ? 0 : (int)pRow->m_Extend;
            pContainer->AddObject(pLink);
        }
        type.Close();
    }
}

void CopyActorRows(const CString& sourceId, long copyId, const CString& label)
{
    CActorSet source(theModelDatabase.m_pDatabase);
    source.m_strFilter = "Actor_ID = " + sourceId;
    source.Open();
    CActorSet copy(theModelDatabase.m_pDatabase);
    copy.m_strFilter = "Actor_ID = " + DecimalText(copyId);
    copy.Open();
    if (!copy.IsEOF()) {
        copy.Edit();
        copy.m_Name = label;
        if (!source.IsEOF()) {
            copy.m_Description = source.m_Description;
            copy.m_Programming_Actor_Name = source.m_Programming_Actor_Name;
            copy.m_NodeOpened = source.m_NodeOpened;
        }
        copy.Update();
    }
    copy.Close();
    source.Close();
}

void CopyProcessRow(const CString& sourceId, long copyId, const CString& label)
{
    CProcessSet source(theModelDatabase.m_pDatabase);
    source.m_strFilter = "Process_ID = " + sourceId;
    source.Open();
    CProcessSet copy(theModelDatabase.m_pDatabase);
    copy.m_strFilter = "Process_ID = " + DecimalText(copyId);
    copy.Open();
    if (!copy.IsEOF()) {
        copy.Edit();
        copy.m_Name = label;
        if (!source.IsEOF()) {
            copy.m_Description = source.m_Description;
            copy.m_Programming_Name = source.m_Programming_Name;
            copy.m_NodeOpened = source.m_NodeOpened;
            copy.m_Planning_Date = source.m_Planning_Date;
            copy.m_Have_Done_Rate = source.m_Have_Done_Rate;
            copy.m_Outlay = source.m_Outlay;
            copy.m_Plan_Days_To_Complete = source.m_Plan_Days_To_Complete;
            copy.m_Day_Staff_Amount = source.m_Day_Staff_Amount;
            copy.m_Staff_Equipment = source.m_Staff_Equipment;
            copy.m_Method_Function = source.m_Method_Function;
            copy.m_Method_Return_Type = source.m_Method_Return_Type;
            copy.m_Method_Return_Success = source.m_Method_Return_Success;
            copy.m_Method_Return_Error = source.m_Method_Return_Error;
            copy.m_Node_Color = source.m_Node_Color;
            copy.m_Include_Source = source.m_Include_Source;
            copy.m_Net_Host = source.m_Net_Host;
            copy.m_Process_Private_Type = source.m_Process_Private_Type;
            copy.m_Program_Codes = source.m_Program_Codes;
            copy.m_Function_Description = source.m_Function_Description;
            copy.m_Process_Category = source.m_Process_Category;
            copy.m_Informal_Spec = source.m_Informal_Spec;
            copy.m_X_Wide = source.m_X_Wide;
            copy.m_Y_High = source.m_Y_High;
        }
        copy.Update();
    }
    copy.Close();
    source.Close();
}

// The Objects of a process copy, re-targeted to the same-named members of the new Object; gives
// the Objects the children re-target between.
void CopyProcessMatters(const CString& sourceId, long copyId, const CString& assignedObjectId,
                        const CString& oldObjectId, const CString& newObjectId, CString& childOld, CString& childNew)
{
    auto rows = ReadRows<CProcessMatterSet>("Process_ID = " + sourceId);
    if (!rows.empty())
        childOld = DecimalText(rows.back()->m_Matter_ID);
    const auto oldMembers = ContainerCopyMembersOf(oldObjectId);
    const auto newMembers = ContainerCopyMembersOf(newObjectId);
    for (const auto& pRow : rows) {
        long target = -2;
        auto member = oldMembers.find(pRow->m_Matter_ID);
        if (member != oldMembers.end())
            for (const auto& [id, name] : newMembers)
                if (name == member->second) {
                    target = id;
                    break;
                }
        if (target == -2 && !assignedObjectId.IsEmpty())
            target = atol(assignedObjectId.GetString());
        if (target == -2)
            continue;
        InsertRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
            s.m_Process_ID = copyId;
            s.m_Process_Tag = -1;
            s.m_Matter_ID = target;
        });
        childNew = DecimalText(target);
    }
}

void CopyProcessActorsAndVariables(const CString& sourceId, long copyId)
{
    auto actors = ReadRows<CProcessActorSet>("Process_ID = " + sourceId);
    for (const auto& pRow : actors)
        InsertRow<CProcessActorSet>([&](CProcessActorSet& s) {
            s.m_Process_ID = copyId;
            s.m_Actor_ID = pRow->m_Actor_ID;
            s.m_Actor_Parameter = pRow->m_Actor_Parameter;
        });
    auto variables = ReadRows<CProcessVariableSet>("Process_ID = " + sourceId);
    for (const auto& pRow : variables)
        InsertRow<CProcessVariableSet>([&](CProcessVariableSet& s) {
            s.m_Process_ID = copyId;
            s.m_Class_Name = pRow->m_Class_Name;
            s.m_Variable_Name = pRow->m_Variable_Name;
            s.m_Variable_Programming_Name = pRow->m_Variable_Programming_Name;
            s.m_Source_File = pRow->m_Source_File;
            s.m_Net_Host = pRow->m_Net_Host;
            s.m_Constant_Definition_Condition = pRow->m_Constant_Definition_Condition;
            s.m_Initial_Value = pRow->m_Initial_Value;
            s.m_Is_Local_Variable = pRow->m_Is_Local_Variable;
            s.m_Class_ObjectID = -pRow->m_Class_ObjectID;
        });
}

// The parent link and the boxes of the copy in the new parent's workflow; gives source box tag
// to new box tag.
std::map<long, long> CopyParentBoxes(const CString& sourceId, long copyId, const CString& sourceParentId,
                                     const CString& newParentName)
{
    std::map<long, long> boxTags;
    if (newParentName.IsEmpty())
        return boxTags;
    CProcessSubProcessSet parentLink(theModelDatabase.m_pDatabase);
    parentLink.m_strFilter = "Sub_ID = " + sourceId;
    parentLink.Open();
    const bool isSub = !parentLink.IsEOF() && parentLink.m_Process_ID > 0;
    parentLink.Close();
    if (!isSub)
        return boxTags;
    const long newParent = GraphicsNameToId(newParentName);
    InsertRow<CProcessSubProcessSet>([&](CProcessSubProcessSet& s) {
        s.m_Process_ID = newParent;
        s.m_Sub_ID = copyId;
    });
    const CString parentId = IsIntegerText(CString(sourceParentId)) ? sourceParentId : CString("-1");
    auto boxes =
        ReadRows<CWorkflowSubProcessSet>("WorkflowProcess_ID = " + parentId + " AND Sub_Process_ID = " + sourceId);
    for (const auto& pBox : boxes) {
        const long tag = CWorkflowDoc::AddMarkedRow<CWorkflowSubProcessSet>(newParent, [&](CWorkflowSubProcessSet& s) {
            s.m_Sub_Process_ID = copyId;
            s.m_X1 = pBox->m_X1;
            s.m_X2 = pBox->m_X2;
            s.m_Y1 = pBox->m_Y1;
            s.m_Y2 = pBox->m_Y2;
            s.m_Concurrent = pBox->m_Concurrent;
            s.m_Being_Deleted = pBox->m_Being_Deleted;
            s.m_Function_Parameter_Values = pBox->m_Function_Parameter_Values;
            s.m_Function_May_Use_Variables = pBox->m_Function_May_Use_Variables;
            s.m_Function_Return_Value_Variables = pBox->m_Function_Return_Value_Variables;
            s.m_Function_Monitoring_Variables = pBox->m_Function_Monitoring_Variables;
            s.m_Entrance_Condition = pBox->m_Entrance_Condition;
            s.m_Exit_Condition = pBox->m_Exit_Condition;
            s.m_Formal_Spec = pBox->m_Formal_Spec;
            s.m_End_Conditions = pBox->m_End_Conditions;
            s.m_Link_To_End_States = pBox->m_Link_To_End_States;
            s.m_Special_Property = pBox->m_Special_Property;
        });
        boxTags[pBox->m_Tag] = tag;
    }
    return boxTags;
}

// The copy's own workflow: its states (links that share a state keep sharing its copy) and its
// links; gives source state tag to new state tag.
std::map<long, long> CopyOwnWorkflow(const CString& sourceId, long copyId)
{
    std::map<long, long> stateTags;
    auto links = ReadRows<CWorkflowLinkSet>("WorkflowProcess_ID = " + sourceId);
    for (const auto& pLink : links) {
        const long old = pLink->m_WorkflowState_Tag;
        if (stateTags.count(old))
            continue;
        CWorkflowStateSet state(theModelDatabase.m_pDatabase);
        state.m_strFilter = "Tag = " + DecimalText(old);
        state.Open();
        if (!state.IsEOF()) {
            const CString condition = state.m_Condition, name = state.m_Workflow_State_Name,
                          description = state.m_Description;
            state.Close();
            stateTags[old] = CWorkflowDoc::AddMarkedRow<CWorkflowStateSet>(copyId, [&](CWorkflowStateSet& s) {
                s.m_Condition = condition;
                s.m_Workflow_State_Name = name;
                s.m_Description = description;
            });
        } else {
            state.Close();
        }
    }
    for (const auto& pLink : links) {
        auto state = stateTags.find(pLink->m_WorkflowState_Tag);
        CWorkflowDoc::AddMarkedRow<CWorkflowLinkSet>(copyId, [&](CWorkflowLinkSet& s) {
            s.m_WorkflowState_Tag = state != stateTags.end() ? state->second : pLink->m_WorkflowState_Tag;
            s.m_PreviousProcessTag = pLink->m_PreviousProcessTag;
            s.m_PreviousProcessEndState_Tags = pLink->m_PreviousProcessEndState_Tags;
            s.m_NextProcessTag = pLink->m_NextProcessTag;
            s.m_NextProcessBeginState_Tag = pLink->m_NextProcessBeginState_Tag;
            s.m_X1 = pLink->m_X1;
            s.m_Y1 = pLink->m_Y1;
            s.m_X2 = pLink->m_X2;
            s.m_Y2 = pLink->m_Y2;
            s.m_WorkflowStateBool = pLink->m_WorkflowStateBool;
        });
    }
    return stateTags;
}

// A comma-enclosed tag list with each listed tag replaced once by its new tag.
CString RemapTagList(const CString& list, const std::map<long, long>& tags)
{
    CString result;
    int start = 0;
    while (start <= list.GetLength()) {
        int comma = list.Find(',', start);
        CString token = comma < 0 ? list.Mid(start) : list.Mid(start, comma - start);
        CString trimmed = token;
        trimmed.Trim();
        if (IsIntegerText(trimmed)) {
            auto it = tags.find(atol(trimmed.GetString()));
            if (it != tags.end())
                token = DecimalText(it->second);
        }
        result += token;
        if (comma < 0)
            break;
        result += ',';
        start = comma + 1;
    }
    return result;
}

// The links of the new parent's workflow take the copy's box and state tags.
void FixParentWorkflow(const CString& newParentName, const std::map<long, long>& boxTags,
                       const std::map<long, long>& stateTags)
{
    if (newParentName.IsEmpty() || (boxTags.empty() && stateTags.empty()))
        return;
    CWorkflowLinkSet links(theModelDatabase.m_pDatabase);
    links.m_strFilter = "WorkflowProcess_ID = " + GraphicsNameIdText(newParentName);
    links.Open();
    for (; !links.IsEOF(); links.MoveNext()) {
        long previous = links.m_PreviousProcessTag, next = links.m_NextProcessTag,
             begin = links.m_NextProcessBeginState_Tag;
        if (auto it = boxTags.find(previous); it != boxTags.end())
            previous = it->second;
        if (auto it = boxTags.find(next); it != boxTags.end())
            next = it->second;
        if (auto it = stateTags.find(begin); it != stateTags.end())
            begin = it->second;
        const CString ends = RemapTagList(links.m_PreviousProcessEndState_Tags, stateTags);
        if (previous != links.m_PreviousProcessTag || next != links.m_NextProcessTag ||
            begin != links.m_NextProcessBeginState_Tag || ends != links.m_PreviousProcessEndState_Tags) {
            links.Edit();
            links.m_PreviousProcessTag = previous;
            links.m_NextProcessTag = next;
            links.m_NextProcessBeginState_Tag = begin;
            links.m_PreviousProcessEndState_Tags = ends;
            links.Update();
        }
    }
    links.Close();
}

// The class label and the note of a process copy, from its first Object.
void LabelProcessCopy(CGraphicsTreeNode* pNode, long copyId)
{
    CProcessMatterSet links(theModelDatabase.m_pDatabase);
    links.m_strFilter = "Process_ID = " + DecimalText(copyId);
    links.Open();
    long objectId = -1;
    for (; !links.IsEOF(); links.MoveNext())
        if (links.m_Matter_ID > -1) {
            objectId = links.m_Matter_ID;
            break;
        }
    links.Close();
    if (objectId < 0)
        return;
    CMatterSet object(theModelDatabase.m_pDatabase);
    object.m_strFilter = "Matter_ID = " + DecimalText(objectId);
    object.Open();
    if (!object.IsEOF()) {
        CProcessSet classNode(theModelDatabase.m_pDatabase);
        classNode.m_strFilter = "Process_ID = " + DecimalText(copyId) + " AND Process_Category = 'Process Class Node'";
        classNode.Open();
        CGraphicsTextBox* pBox = pNode->GetTextBox();
        if (!classNode.IsEOF() && pBox)
            pBox->m_strLabel = "( " + object.m_Name + " )";
        classNode.Close();
        const CString note = "  ( :" + DecimalText(objectId) + ")";
        pNode->m_strNote = note;
        if (pBox)
            pBox->m_strNote = note;
    }
    object.Close();
}

} // namespace

CGraphicsTreeNode* CGraphicsContainer::CopyNodeByName(CString name, const CString& sourceParentId,
                                                      const CString& newParentName, const CString& oldObjectId,
                                                      const CString& newObjectId, int kind)
{
    CObject* pFound = nullptr;
    if (!m_nodeMap.Lookup(name, pFound))
        return nullptr;
    return CopyNode(static_cast<CGraphicsObject*>(pFound), sourceParentId, newParentName, CString(), oldObjectId,
                    newObjectId, kind);
}

CGraphicsTreeNode* CGraphicsContainer::CopyNode(CGraphicsObject* pSource, const CString& sourceParentId,
                                                const CString& newParentName, const CString& assignedObjectId,
                                                const CString& oldObjectId, const CString& newObjectId, int kind)
{
    if (!pSource)
        return nullptr;
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    std::vector<CGraphicsTreeNode*> made;
    std::set<CString> visited;
    const BOOL inTransaction = pDatabase->BeginTrans();
    CGraphicsTreeNode* pCopy = nullptr;
    bool failed = false;
    try {
        pCopy = CopyNodeLevel(pSource, sourceParentId, newParentName, assignedObjectId, oldObjectId, newObjectId, kind,
                              made, visited);
    } catch (CopyFailed&) {
        failed = true;
    } catch (CException* e) {
        e->Delete();
        failed = true;
    }
    if (failed) {
        if (inTransaction)
            pDatabase->Rollback();
        // The nodes made go again, the deepest first; their links go with them.
        for (auto it = made.rbegin(); it != made.rend(); ++it) {
            CGraphicsTreeNode* pNode = *it;
            for (POSITION pos = pNode->m_linkNames.GetHeadPosition(); pos;) {
                CGraphicsObject* pLink = FindObject(pNode->m_linkNames.GetNext(pos));
                if (pLink && FindObject(pLink->m_strName) == pLink) {
                    RemoveLinkObject(pLink);
                }
            }
            if (CGraphicsNode* pParent = DYNAMIC_DOWNCAST(CGraphicsNode, FindNode(pNode->m_strParentName)))
                pParent->RemoveChildName(pNode->m_strName);
            if (FindNode(pNode->m_strName) == pNode)
                DetachObject(pNode);
            delete pNode;
        }
        AfxMessageBox(DirectoryMessage(IDS_CANNOT_CREATE_REPOSITORY_OBJECT, ""), MB_OK);
        return nullptr;
    }
    if (inTransaction)
        pDatabase->CommitTrans();
    return pCopy;
}

CGraphicsTreeNode* CGraphicsContainer::CopyNodeLevel(CGraphicsObject* pSource, const CString& sourceParentId,
                                                     const CString& newParentName, const CString& assignedObjectId,
                                                     const CString& oldObjectId, const CString& newObjectId, int kind,
                                                     std::vector<CGraphicsTreeNode*>& made,
                                                     std::set<CString>& visited)
{
    // A child list that leads back to a node already copied ends the walk there.
    if (!visited.insert(pSource->m_strName).second)
        return nullptr;
    const CString sourceId = GraphicsNameIdText(pSource->m_strName);
    long copyId = -1;
    if (kind == 1) {
        CMatterObject* pObject = CMatterObject::CreateNew();
        if (!pObject)
            throw CopyFailed();
        copyId = pObject->m_nMatterID;
        delete pObject;
    } else if (kind == 2) {
        CProcessObject* pObject = CProcessObject::CreateNew();
        if (!pObject)
            throw CopyFailed();
        copyId = pObject->m_nProcessID;
        delete pObject;
    } else if (kind == 3) {
        CActorObject* pObject = CActorObject::CreateNew();
        if (!pObject)
            throw CopyFailed();
        copyId = pObject->m_nActorID;
        delete pObject;
    } else {
        throw CopyFailed();
    }
    const CString copyName = DecimalText(copyId);
    CString nativeLabel = pSource->m_strNativeLabel;
    auto* pCopy = new CGraphicsTreeNode(copyName, pSource->m_strLabel, nativeLabel, pSource->m_strKind, "???",
                                        new CGraphicsTextBox);
    made.push_back(pCopy);
    auto* pSourceNode = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pSource);
    if (pSourceNode) {
        pCopy->m_strDataType = pSourceNode->m_strDataType;
        pCopy->m_strCategory = pSourceNode->m_strCategory;
    }
    if (kind != 2)
        AddObject(pCopy);
    if (FindNode(pSource->m_strName) != pSource) {
        if (kind == 2)
            AddObject(pCopy);
        return pCopy;
    }
    if (CurrentGraphicsObject == pSource)
        CurrentGraphicsObject = nullptr;

    CString childOld, childNew;
    if (kind == 1) {
        CopyObjectRows(this, sourceId, copyId, pSource->m_strLabel);
    } else if (kind == 3) {
        CopyActorRows(sourceId, copyId, pSource->m_strLabel);
    } else {
        CopyProcessRow(sourceId, copyId, pSource->m_strLabel);
        CopyProcessMatters(sourceId, copyId, assignedObjectId, oldObjectId, newObjectId, childOld, childNew);
        CopyProcessActorsAndVariables(sourceId, copyId);
        const auto boxTags = CopyParentBoxes(sourceId, copyId, sourceParentId, newParentName);
        const auto stateTags = CopyOwnWorkflow(sourceId, copyId);
        FixParentWorkflow(newParentName, boxTags, stateTags);
        LabelProcessCopy(pCopy, copyId);
        AddObject(pCopy);
    }
    if (pSourceNode)
        pCopy->m_bOpened = pSourceNode->m_bOpened;
    if (!newParentName.IsEmpty())
        SetNodeParent(copyName, newParentName);
    else
        pCopy->m_bModified = 1;

    std::vector<CString> children;
    if (auto* pNode = DYNAMIC_DOWNCAST(CGraphicsNode, pSource))
        for (POSITION pos = pNode->m_childNames.GetHeadPosition(); pos;)
            children.push_back(pNode->m_childNames.GetNext(pos));
    for (const CString& child : children) {
        CGraphicsObject* pChild = FindNode(child);
        if (pChild && !pChild->m_bRemoved)
            CopyNodeLevel(pChild, pSource->m_strName, copyName, CString(), childOld, childNew, kind, made, visited);
    }
    return pCopy;
}
