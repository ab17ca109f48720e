// The drop that ends the move of a directory node: the guards of the Process directory, the data
// type rules of the Object directory with their questions, the re-link under the new parent (or
// at the root) and the partner node in the other directory that follows it.

#include "diagram/GraphicsContainer.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "diagram/DirectoryDiagram.h"
#include "model/ModelService.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

#include <vector>

namespace {

BOOL Ask(const CString& text)
{
    return AfxMessageBox(text, MB_YESNO) == IDYES;
}

// A string resource with its native twin while the native language is on.
CString Message(UINT id, const CString& arg1 = CString(), UINT nativeId = 0)
{
    CString text;
    AfxFormatString1(text, NativeLanguageMode && nativeId ? nativeId : id, arg1);
    return text;
}

CString Bilingual(const CString& english, const CString& native)
{
    return NativeLanguageMode && !native.IsEmpty() ? native : english;
}

// The SubMatter_ID of every Matter_SubMatter row of the owner, in table order.
std::vector<long> ContainerDropMembersOf(const CString& ownerId)
{
    std::vector<long> members;
    CMatterSubMatterSet rows(theModelDatabase.m_pDatabase);
    rows.m_strFilter = "Matter_ID = " + ownerId;
    rows.Open();
    for (; !rows.IsEOF(); rows.MoveNext())
        members.push_back(rows.m_SubMatter_ID);
    rows.Close();
    return members;
}

// The first PROCESS_MATTER column of the rows the filter selects, as text; "" when there is none.
CString FirstProcessMatter(const CString& filter, bool bMatter)
{
    CProcessMatterSet rows(theModelDatabase.m_pDatabase);
    rows.m_strFilter = filter;
    rows.Open();
    CString found;
    if (!rows.IsEOF())
        found = IntToText((int)(bMatter ? rows.m_Matter_ID : rows.m_Process_ID));
    rows.Close();
    return found;
}

// The node's data type and its Matter row take the new type.
void Retype(CGraphicsTreeNode* pNode, const CString& dataType)
{
    pNode->m_strDataType = dataType;
    CMatterSet object(theModelDatabase.m_pDatabase);
    object.m_strFilter = "Matter_ID = " + GraphicsNameIdText(pNode->m_strName);
    object.Open();
    if (!object.IsEOF()) {
        object.Edit();
        object.m_Data_Type = dataType;
        object.Update();
    }
    object.Close();
}

CString GuessedType(CGraphicsTreeNode* pNode)
{
    CString className;
    return theApp.GuessDataTypeFromName(pNode->m_strNativeLabel, className);
}

// The texts of the Object rules: English, native (empty: the English in both languages).
struct RuleText
{
    const char* english;
    const char* native;
};

const RuleText R1 = {"Warning! A 'database table' (having sub-objects) parent must be a 'Database'.\n"
                     "Some sub-objects may be used in other forms. You should delete all sub-objects before moving!\n",
                     "警告！一个有子物件'数据库表'不能移向一个非数据库.\n在移动之前，您应该删除它的所有子物件."};
const RuleText R2 = {"Warning! A 'Web Page' (having its sub-objects) parent must be 'Web Server'."
                     "Some sub-objects may be used in other forms. You should delete all sub-objects before moving!\n",
                     "警告! 一个'网页'物件不能移动.你可删除它，但不要移动它."};
const RuleText R3 = {"Warning! Any data (parent is Web page or Database  Table) can not move.\n"
                     "These data may be used in other forms. You can delete them instead of moving.\n",
                     "警告! 不要移动任何数据(网页,数据库表).这些数据也可以使用其他形式的。你可以将它们删除，而不是移动."};
const RuleText R4 = {"Warning! A 'database table' (having sub-objects) can not move to be an non-database object.\n"
                     "Some sub-objects may be used in other forms. You should delete all sub-objects before moving!\n",
                     "警告！'已有子物件的数据库表'不能移动到非数据库物件.\n在移动之前，您应该删除它的所有子物件!"};
const RuleText R5 = {"Warning! A 'fold' (having grand children objects) can not move to an database Table", ""};
const RuleText R6 = {"Warning! the current 'non-database table' object has a sub-object,\n"
                     "So, you can not change it to be a 'database table'.",
                     "警告! 目前的'数据库表'的物件具有子物件，你不能把它变成一个'数据库表'的物件，\n"};
const RuleText R7 = {"Warning! A 'Dialog-Form' (having sub-objects) can not move to be an 'non-Dialog-Form' nor 'User "
                     "Interface'.\nYou should delete all sub-objects before moving!\n",
                     "警告！'已有子物件的对话-视图'不能移动到既非'用户界面图' 又非‘对话-视图’.\n"
                     "再移动之前，您应该删除它的所有子物件!"};
const RuleText R8 = {"Warning! A 'fold' (having grand children objects) can not move to a Form nor Dialo", ""};
const RuleText R9 = {"Warning! the current 'non-form' object has a sub-object,\nSo, you can not change it to be a 'form'.",
                     "警告! 目前的'非对话-视图'的物件具有子物件，你不能把它变成一个'对话-视图'的物件，\n"};
const RuleText R10 = {"Warning! A 'Web Page' (having its sub-objects) can not move to be an non Web Server object", ""};
const RuleText R11 = {"Warning! A 'fold' (having its sub-objects) may not move to a Web Page object", ""};
const RuleText Q1 = {"Caution! Do you want to change the current 'database table' object to be a 'non-Databaee Table'",
                     "注意! 你想把目前的'数据库表'物件变成一个'非数据库表'物件"};
const RuleText Q2 = {"Caution! Do you want to change the current 'Web Page' object to be a 'non Web Page'",
                     "注意! 你想变成目前的'网页'的原有对象是一个'非网页'"};
const RuleText Q3 = {"Caution! Do you want to change the current 'Database Table' object to be a 'non-Database Table'",
                     "注意! 你想把目前的'数据库表'物件变成一个'非数据库表'物件"};
const RuleText Q4 = {"Caution! Do you want to change the current 'non-database table' object to be a 'Databaee Table'",
                     "注意! 你想把目前的'非数据库表'变成一个'数据库表'"};
const RuleText Q5 = {"Caution! Do you want to change the current 'Dialog-Form' object to be a 'non-Dialog-Form'",
                     "注意! 你想把目前的'对话-视图'物件变成一个'非对话-视图'物件"};
const RuleText Q6 = {"Caution! Do you want to change the current 'non-form' object to be a 'form'",
                     "注意! 你想把目前的'非对话-视图'变成一个'对话-视图'"};
const RuleText Q7 = {"Caution! Do you want to change the current 'Web Page' object to be a 'non Web Page' ?",
                     "注意! 你想改变'网页' 成为一个'非网页吗' ?"};
const RuleText Q8 = {"Caution! Do you want to change the current 'non Web Page' object to be a 'Web Page'?",
                     "注意! 你想改变'非网页' 成为一个'网页吗' ?"};

CString TextOf(const RuleText& rule)
{
    return Bilingual(rule.english, rule.native);
}

// One retyping rule with a target: a refusal with members (or grand-members), else the question,
// whose Yes retypes the node (an empty new type: the name's guess). FALSE when the move may not
// go on.
BOOL ApplyRule(CGraphicsTreeNode* pNode, bool hasMembers, bool hasGrandMembers, const RuleText& grandRefusal,
               const RuleText& refusal, const RuleText& question, const char* newType)
{
    if (hasGrandMembers) {
        AfxMessageBox(TextOf(grandRefusal), MB_OK);
        return FALSE;
    }
    if (hasMembers) {
        AfxMessageBox(TextOf(refusal), MB_OK);
        return FALSE;
    }
    if (!Ask(TextOf(question)))
        return FALSE;
    Retype(pNode, newType ? CString(newType) : GuessedType(pNode));
    return TRUE;
}

// Whether the point lies in the rectangle the selected node had when its drag began.
BOOL InSavedRect(const CPoint& point)
{
    CRect saved = GraphicsDragSavedRect;
    saved.NormalizeRect();
    return point.x >= saved.left && point.x <= saved.right && point.y >= saved.top && point.y <= saved.bottom;
}

// The partner's new parent opens, as the target of the drop does, so that the other window shows
// where the partner went.
void ShowUnder(CGraphicsContainer* pContainer, const CString& parent)
{
    if (CGraphicsTreeNode* pParent = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pContainer->FindNode(parent)))
        pParent->m_bOpened = 1;
}

const char* const kMoveTogetherTail = "正确的方式是: 一个物件的移动将带动所有属于此物件的进程同时移动。\n";

} // namespace

// ---- The drop ----

BOOL CGraphicsContainer::IsTableOrPageItem(CString objectId)
{
    long owner = theModelDatabase.GetOwnerMatterId(objectId);
    if (owner == -1)
        return FALSE;
    CString type = theModelDatabase.GetMatterDataType(IntToText((int)owner));
    return BeginsWith(type, "Database Table") || BeginsWith(type, "Web Page");
}

void CGraphicsContainer::DropAt(CDC* pDC, CPoint* pPoint, int kind)
{
    // The endings every path below takes.
    auto endDrag = [&]() {
        if (m_pSelected) {
            m_rectPage.right = std::max(m_rectPage.right, m_pSelected->m_rect.right);
            m_rectPage.bottom = std::min(m_rectPage.bottom, m_pSelected->m_rect.bottom);
            m_pSelected->EndDrag(pDC, pPoint);
        }
    };
    // The moved flag stays: it tells the move commands whether the pointer moved since the press.
    // A released node is no longer drawn as dragged (left dragged, the next drawing would keep its
    // circle and its box out of the tree), though it is not put back as an ended drag is.
    auto release = [&]() {
        if (m_pSelected)
            m_pSelected->m_nDragState = GRAPHICS_DRAG_NONE;
        m_pSelected = nullptr;
        m_nDragState = GRAPHICS_DRAG_NONE;
    };
    auto commonEnd = [&]() {
        m_pSelected = nullptr;
        if (m_nEditMode != CONTAINER_MODE_PLACE_LINK)
            m_pPending = nullptr;
        m_nDragState = GRAPHICS_DRAG_NONE;
    };

    if (!m_bMoved) {
        // A click that moved nothing: the pressed node is drawn in its tree again.
        if (m_pSelected)
            m_pSelected->m_nDragState = GRAPHICS_DRAG_NONE;
        commonEnd();
        return;
    }
    CGraphicsTreeNode* pMoved = DYNAMIC_DOWNCAST(CGraphicsTreeNode, m_pSelected);
    if (m_nEditMode != CONTAINER_MODE_SELECT || !pMoved) {
        if (m_nEditMode == CONTAINER_MODE_SELECT && !m_pSelected && m_pPending) {
            // A process just placed belongs to the Object of the process under the point, or to
            // the first Object of the model.
            CString objectId = "-1";
            if (CGraphicsObject* pUnder = FindDropTarget(pPoint)) {
                CString found = FirstProcessMatter("Process_ID = " + GraphicsNameIdText(pUnder->m_strName), true);
                if (!found.IsEmpty())
                    objectId = found;
            } else {
                CMatterSet objects(theModelDatabase.m_pDatabase);
                objects.Open();
                if (objects.IsEOF())
                    AfxMessageBox("Warning! Please to add a object in object tree first.", MB_OK);
                else
                    objectId = IntToText((int)objects.m_Matter_ID);
                objects.Close();
            }
            if (kind == 2 && atol(objectId.GetString()) >= 0 &&
                FirstProcessMatter("Process_ID = " + GraphicsNameIdText(m_pPending->m_strName), false).IsEmpty()) {
                CProcessMatterSet link(theModelDatabase.m_pDatabase);
                link.m_strFilter = "1 = 0";
                link.Open();
                link.AddNew();
                link.m_Process_ID = GraphicsNameToId(m_pPending->m_strName);
                link.m_Matter_ID = atol(objectId.GetString());
                link.Update();
                link.Close();
            }
        }
        commonEnd();
        return;
    }

    const BOOL repeat = m_bRepeatDrop != 0;
    const BOOL inSaved = InSavedRect(*pPoint);
    BOOL go = TRUE;
    int refused = 0;
    if (kind == 2 && (!inSaved || repeat))
        go = CanMoveProcess(pPoint->x, pPoint->y, pMoved, &refused);
    if ((pMoved->m_nDragState != GRAPHICS_DRAG_CIRCLE && !repeat) || pPoint->x <= 0 || pPoint->y >= 0 || refused ||
        (inSaved && !repeat)) {
        endDrag();
        commonEnd();
        return;
    }

    // A relation link under the point counts as no target: the node is dropped as at the root.
    CGraphicsTreeNode* pTarget = DYNAMIC_DOWNCAST(CGraphicsTreeNode, FindDropTarget(pPoint));
    if (pTarget && theModelService.IsDescendantOf(kind, GraphicsNameToId(pTarget->m_strName),
                                                  GraphicsNameToId(pMoved->m_strName))) {
        AfxMessageBox("Warning! Parent tree can not move to its child \n", MB_OK);
        endDrag();
        release();
        return;
    }
    if (!go) {
        endDrag();
        release();
        return;
    }

    const BOOL designing = (theApp.m_nWorkingPhase & 2) != 0;
    if (designing) {
        if (pTarget && !pTarget->m_strNativeLabel.IsEmpty() && BeginsWith(pMoved->m_strDataType, "Web Server")) {
            AfxMessageBox(Bilingual("Caution! The 'Web Server' must be a root gCtnMovingObject. It can not be a sub "
                           "gCtnMovingObject of any gCtnMovingObject!",
                           "注意！'互联网服务器'必须是根物件。它不能是任何物件的子物件!"), MB_OK);
            go = FALSE;
        }
        if (go && pTarget) {
            if (AfxMessageBox(Message(IDS_MOVE_UNDER_NEW_PARENT, pTarget->m_strNativeLabel, IDS_MOVE_UNDER_NEW_PARENT + 10000), MB_YESNO) == IDYES)
                pTarget->m_bOpened = 1;
            else
                go = FALSE;
        }
    } else {
        AfxMessageBox(Message(IDS_MODEL_DESIGN_PHASE_ONLY), MB_OK);
        go = FALSE;
    }
    if (kind == 1 && pTarget &&
        (BeginsWith(pTarget->m_strDataType, "Web Form") || BeginsWith(pTarget->m_strDataType, "Web Page"))) {
        AfxMessageBox(Bilingual("Caution! the data of web page is from customer's web file. you could not change it here",
                       "注意! 网页的数据是来自顾客的网页文件. 这里不能改变网页数据"), MB_OK);
        go = FALSE;
    }
    if (!go || m_bExpandBoxHit || !designing) {
        release();
        return;
    }

    if (kind == 1) {
        const CString movedId = GraphicsNameIdText(pMoved->m_strName);
        std::vector<long> members = ContainerDropMembersOf(movedId);
        const bool hasMembers = !members.empty();
        bool hasGrandMembers = false;
        for (long member : members) {
            if (!ContainerDropMembersOf(IntToText((int)member)).empty()) {
                hasGrandMembers = true;
                break;
            }
        }
        const CString& M = pMoved->m_strDataType;
        if (!pTarget) {
            if (BeginsWith(M, "Database Table")) {
                if (hasMembers)
                    AfxMessageBox(TextOf(R1), MB_OK), go = FALSE;
                else if (Ask(TextOf(Q1)))
                    Retype(pMoved, GuessedType(pMoved));
                else
                    go = FALSE;
            } else if (BeginsWith(M, "Web Page")) {
                if (hasMembers)
                    AfxMessageBox(TextOf(R2), MB_OK), go = FALSE;
                else if (Ask(TextOf(Q2)))
                    Retype(pMoved, GuessedType(pMoved));
                else
                    go = FALSE;
            }
        }
        if (!CanDeleteObject(movedId))
            go = FALSE;
        if (IsTableOrPageItem(movedId)) {
            AfxMessageBox(TextOf(R3), MB_OK);
            release();
            return;
        }
        if (!go) {
            release();
            return;
        }
        if (pTarget) {
            // Each rule sees the type the rules before it may have set, and runs whatever they
            // decided.
            const CString& T = pTarget->m_strDataType;
            if (BeginsWith(M, "Database Table") && T != "Database")
                go &= ApplyRule(pMoved, hasMembers, hasGrandMembers, R4, R4, Q3, nullptr);
            if (!BeginsWith(M, "Database Table") && T == "Database")
                go &= ApplyRule(pMoved, hasMembers, hasGrandMembers, R5, R6, Q4, "Database Table");
            if ((BeginsWith(M, "Dialog") || BeginsWith(M, "Form")) && T != "User Interface" &&
                !BeginsWith(T, "Dialog") && !BeginsWith(T, "Form"))
                go &= ApplyRule(pMoved, hasMembers, hasGrandMembers, R7, R7, Q5, nullptr);
            if (!BeginsWith(M, "Form") && !BeginsWith(M, "Dialog") && T == "User Interface")
                go &= ApplyRule(pMoved, hasMembers, hasGrandMembers, R8, R9, Q6, "Dialog");
            if (BeginsWith(M, "Web Page") && T != "Web Server" && !BeginsWith(T, "Web Page"))
                go &= ApplyRule(pMoved, hasMembers, hasGrandMembers, R10, R10, Q7, nullptr);
            if (!BeginsWith(M, "Web Page") && (T == "Web Server" || BeginsWith(T, "Web Page")))
                go &= ApplyRule(pMoved, hasMembers, hasGrandMembers, R11, R11, Q8, "Web Page");
        }
        if (!go) {
            release();
            return;
        }
    }

    BOOL relinked = FALSE;
    try {
        relinked = RelinkDroppedNode(pMoved, pTarget, kind);
    } catch (CDBException* e) {
        // The re-link keeps its rows together: nothing was written, and the node stays.
        CString reason = e->m_strError;
        e->Delete();
        theApp.WriteLog("The move of node " + pMoved->m_strName + " failed: " + reason);
        AfxMessageBox("The node could not be moved: " + reason, MB_OK);
        relinked = FALSE;
    }
    if (relinked) {
        m_bStructureChanged = 1;
        endDrag();
        commonEnd();
    } else {
        release();
    }
}

BOOL CGraphicsContainer::CanMoveProcess(int x, int y, CGraphicsObject* pSelected, int* pRefused)
{
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    const CString movedId = GraphicsNameIdText(pSelected->m_strName);
    long parent = -1;
    {
        CProcessSubProcessSet link(pDatabase);
        link.m_strFilter = "Sub_ID = " + movedId;
        link.Open();
        if (!link.IsEOF() && link.m_Process_ID > 0)
            parent = link.m_Process_ID;
        link.Close();
    }
    CPoint point(x, y);
    CGraphicsObject* pTarget = FindDropTarget(&point);
    const long targetId = pTarget ? GraphicsNameToId(pTarget->m_strName) : -1;
    if (targetId != parent) {
        CString objectId = FirstProcessMatter("Process_ID = " + movedId, true);
        if (objectId.IsEmpty())
            objectId = "-1";
        CProcessMatterSet rows(pDatabase);
        rows.m_strFilter = "Matter_ID = " + objectId;
        rows.Open();
        int count = 0;
        for (; !rows.IsEOF() && count < 2; rows.MoveNext())
            ++count;
        rows.Close();
        if (count > 1) {
            AfxMessageBox(Bilingual("Error! All Procsses Which Belong To Object (ID=" + objectId + ") Must Move Together!",
                           "出错！ 所有属于物件 ( 编号=" + objectId + ") 的进程必须同时移动，不能分开。\n") +
                 kMoveTogetherTail, MB_OK);
            return FALSE;
        }
    }
    if (!pTarget)
        return FALSE;

    const CString targetLast = pTarget->m_strLabel.IsEmpty() ? CString() : pTarget->m_strLabel.Right(1);
    if (pSelected->m_nDragState == GRAPHICS_DRAG_CIRCLE && x > 0 && y < 0 && !InSavedRect(point)) {
        if (!pSelected->m_strLabel.IsEmpty()) {
            const CString movedLast = pSelected->m_strLabel.Right(1);
            CSystemDefinedNameSet symbols(pDatabase);
            symbols.m_strFilter = "List_Name = 'Program Command End Symbol'";
            symbols.Open();
            for (; !symbols.IsEOF(); symbols.MoveNext()) {
                if (symbols.m_Item_Name == movedLast) {
                    AfxMessageBox(Message(IDS_COMMAND_PROCESS_CANNOT_MOVE, movedId), MB_OK);
                    *pRefused = 1;
                    break;
                }
                if (!targetLast.IsEmpty() && symbols.m_Item_Name == targetLast) {
                    AfxMessageBox("Error ! 'Command' process can not have a sub-process.", MB_OK);
                    *pRefused = 1;
                    break;
                }
            }
            symbols.Close();
        }
        if (!*pRefused) {
            bool hasPostfix = false;
            CString postfix;
            CSystemDefinedNameSet postfixRow(pDatabase);
            postfixRow.m_strFilter = "List_Name = 'Process Local Variable Postfix'";
            postfixRow.Open();
            if (!postfixRow.IsEOF()) {
                hasPostfix = true;
                postfix = postfixRow.m_Item_Name;
            }
            postfixRow.Close();

            CWorkflowSubProcessSet boxes(pDatabase);
            boxes.m_strFilter =
                "WorkflowProcess_ID = " + IntToText((int)parent) + " AND Sub_Process_ID = " + movedId;
            boxes.Open();
            for (; hasPostfix && !boxes.IsEOF() && !*pRefused; boxes.MoveNext()) {
                CString parameters = boxes.m_Function_Parameter_Values + ";";
                parameters.Remove(' ');
                CString variable;
                bool fails = false;
                if (postfix.IsEmpty()) {
                    variable = parameters;
                    fails = true;
                } else {
                    int at = parameters.Find(postfix + ";");
                    if (at >= 0) {
                        CString upTo = parameters.Left(at + postfix.GetLength());
                        // The name starts after the separator before it: ";" between
                        // parameters, "," inside a parameter list.
                        int cut = std::max(upTo.ReverseFind(';'), upTo.ReverseFind(','));
                        variable = upTo.Mid(cut + 1);
                        fails = true;
                    }
                }
                if (fails) {
                    *pRefused = 1;
                    CString where = "ID=" + movedId + ", Tag=" + IntToText((int)boxes.m_Tag);
                    CString text;
                    AfxFormatString2(text, IDS_LOCAL_VARIABLE_IN_PARAMETER, where, variable);
                    AfxMessageBox(text, MB_OK);
                    theApp.WriteLog(text);
                }
            }
            boxes.Close();
        }
    }
    return !*pRefused;
}

// ---- The re-link ----

BOOL CGraphicsContainer::CheckSiblingName(CString parentId, CString nodeName, CString label)
{
    auto clashes = [&](CGraphicsTreeNode* pOther) {
        return pOther && pOther->m_strName != nodeName && IsSameProgrammingName(pOther->m_strLabel, label);
    };
    if (TextToLong(parentId) > 0) {
        CGraphicsNode* pParent = DYNAMIC_DOWNCAST(CGraphicsNode, FindNode(parentId));
        if (!pParent || pParent->m_childNames.IsEmpty())
            return TRUE;
        for (POSITION pos = pParent->m_childNames.GetHeadPosition(); pos;) {
            CGraphicsTreeNode* pChild = DYNAMIC_DOWNCAST(CGraphicsTreeNode, FindNode(pParent->m_childNames.GetNext(pos)));
            if (clashes(pChild)) {
                AfxMessageBox(Message(IDS_SAME_SIBLING_NODE_NAME), MB_OK);
                return FALSE;
            }
        }
        return TRUE;
    }
    for (POSITION pos = m_treeNodes.GetHeadPosition(); pos;) {
        CGraphicsTreeNode* pNode = DYNAMIC_DOWNCAST(CGraphicsTreeNode, m_treeNodes.GetNext(pos));
        if (pNode && pNode->m_strParentName.IsEmpty() && clashes(pNode)) {
            AfxMessageBox(Message(IDS_SAME_ROOT_NAME), MB_OK);
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CGraphicsContainer::CheckProcessClassLink(CString parentId, CString childId, int)
{
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    const long parent = parentId == "-1" ? -1 : TextToLong(parentId);
    const long child = childId == "-1" ? -1 : TextToLong(childId);
    CString parentObject = "-1", childObject = "-1";
    {
        bool parentFound = parentId == "-1", childFound = childId == "-1";
        CProcessMatterSet rows(pDatabase);
        rows.Open();
        for (; !rows.IsEOF() && !(parentFound && childFound); rows.MoveNext()) {
            if (!parentFound && rows.m_Process_ID == parent) {
                parentObject = IntToText((int)rows.m_Matter_ID);
                parentFound = true;
            }
            if (!childFound && rows.m_Process_ID == child) {
                childObject = IntToText((int)rows.m_Matter_ID);
                childFound = true;
            }
        }
        rows.Close();
    }
    auto nameOf = [&](const CString& objectId) {
        if (objectId == "-1")
            return CString();
        CMatterSet object(pDatabase);
        object.m_strFilter = "Matter_ID = " + GraphicsNameIdText(objectId);
        object.Open();
        CString name = object.IsEOF() ? CString() : object.m_Name;
        object.Close();
        return name;
    };
    nameOf(parentObject);
    const CString childName = nameOf(childObject);
    if (parentId == "-1" || childObject == "-1")
        return TRUE;
    if (parentObject == "-1") {
        AfxMessageBox(Message(IDS_PROCESS_CLASS_PARENT, parentId), MB_OK);
        return FALSE;
    }
    if (childName.IsEmpty())
        return TRUE;
    std::vector<long> members = ContainerDropMembersOf(GraphicsNameIdText(parentObject));
    const long childObjectId = atol(childObject.GetString());
    CMatterSet objects(pDatabase);
    objects.Open();
    for (; !objects.IsEOF(); objects.MoveNext()) {
        for (long member : members) {
            if (objects.m_Matter_ID == member && member != childObjectId &&
                IsSameProgrammingName(objects.m_Name, childName)) {
                objects.Close();
                AfxMessageBox(Message(IDS_SAME_CLASS_OBJECT_NAME, childName), MB_OK);
                return FALSE;
            }
        }
    }
    objects.Close();
    return TRUE;
}

BOOL CGraphicsContainer::RelinkDroppedNode(CGraphicsObject* pNode, CGraphicsObject* pNewParent, int kind)
{
    const CString N = pNode->m_strName;
    const CString L = pNode->m_strLabel;
    if (CGraphicsTreeNode* pParent = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pNewParent)) {
        const CString P = pParent->m_strName;
        BOOL ok;
        if (kind == 2) {
            if (theApp.CheckDuplicateNodeName(P, L, N))
                return FALSE;
            ok = CheckProcessClassLink(P, N, 2);
        } else if (kind == 1) {
            ok = CheckSiblingName(P, N, L);
            long owner = theModelDatabase.GetOwnerMatterId(P);
            if (owner != -1 && BeginsWith(theModelDatabase.GetMatterDataType(IntToText((int)owner)), "Database Table")) {
                AfxMessageBox("Caution! The database table field ( ID=" + P +
                     " ) can not have any child object, i.e. it can not be a fold.", MB_OK);
                ok = FALSE;
            }
        } else {
            ok = CheckSiblingName(P, N, L);
        }
        if (!ok)
            return FALSE;
        DetachObject(pNode);
        ClearCurrentObject();
        AddObject(pNode);
        const CString former = MoveNodeToParent(N, P);
        if (kind == 2)
            FollowProcessMove(N, former, P, 0);
        else if (kind == 1)
            FollowObjectMove(N, P);
        return TRUE;
    }

    if (kind == 2) {
        if (theApp.CheckDuplicateNodeName("-1", L, N))
            return FALSE;
    } else if (!CheckSiblingName("-1", N, L)) {
        return FALSE;
    }
    // These Objects never stand at the root.
    if (CGraphicsTreeNode* pSelected = DYNAMIC_DOWNCAST(CGraphicsTreeNode, m_pSelected)) {
        const CString& type = pSelected->m_strDataType;
        for (const char* prefix : {"Dialog", "Form", "Database Table", "Web Page", "Web Form"})
            if (BeginsWith(type, prefix))
                return FALSE;
    }
    int place;
    if (AfxMessageBox(Message(IDS_MOVE_TO_LIST_HEAD, CString(), IDS_MOVE_TO_LIST_HEAD + 10000), MB_YESNO) == IDYES)
        place = 0;
    else if (AfxMessageBox(Message(IDS_MOVE_TO_LIST_END, CString(), IDS_MOVE_TO_LIST_END + 10000), MB_YESNO) == IDYES)
        place = 1;
    else
        return FALSE;
    DetachObject(pNode);
    ClearCurrentObject();
    if (place == 0) {
        pNode->m_pOwner = this;
        m_treeNodes.AddHead(pNode);
        m_nodeMap.SetAt(N, pNode);
    } else {
        AddObject(pNode);
    }
    m_bModified = 1;
    MoveNodeToParent(N, "");
    if (kind == 2)
        FollowProcessToRoot(place, N, 0);
    else if (kind == 1)
        FollowObjectToRoot(place, N);
    return TRUE;
}

// ---- The partner follows ----

void CGraphicsContainer::FollowProcessMove(CString processId, CString formerParentId, CString newParentId, int)
{
    const CString C = GraphicsNameIdText(processId);
    CString filter = "Process_ID = " + C;
    const bool hasNew = !newParentId.IsEmpty();
    const CString N = hasNew ? GraphicsNameIdText(newParentId) : CString();
    if (hasNew)
        filter += " OR Process_ID = " + N;
    long newObject = -1, ownObject = -1;
    {
        bool newFound = !hasNew, ownFound = false;
        CProcessMatterSet rows(theModelDatabase.m_pDatabase);
        rows.m_strFilter = filter;
        rows.Open();
        for (; !rows.IsEOF() && !(newFound && ownFound); rows.MoveNext()) {
            if (hasNew && !newFound && rows.m_Process_ID == atol(N.GetString())) {
                newObject = rows.m_Matter_ID;
                newFound = true;
            }
            if (!ownFound && rows.m_Process_ID == atol(C.GetString())) {
                ownObject = rows.m_Matter_ID;
                ownFound = true;
            }
        }
        rows.Close();
    }
    auto takeNewObject = [&]() {
        CProcessMatterSet row(theModelDatabase.m_pDatabase);
        row.m_strFilter = "Process_ID = " + C;
        row.Open();
        if (!row.IsEOF()) {
            row.Edit();
            row.m_Matter_ID = newObject;
            row.Update();
        }
        row.Close();
    };
    if (newObject != -1 && ownObject != -1 && theModelService.IsDescendantOf(1, newObject, ownObject)) {
        takeNewObject();
        return;
    }

    std::vector<long> siblings;
    if (formerParentId != "-1" && !formerParentId.IsEmpty()) {
        if (CGraphicsNode* pFormer = DYNAMIC_DOWNCAST(CGraphicsNode, FindNode(formerParentId))) {
            for (POSITION pos = pFormer->m_childNames.GetHeadPosition(); pos;) {
                CString name = pFormer->m_childNames.GetNext(pos);
                if (name != processId)
                    siblings.push_back(GraphicsNameToId(name));
            }
            m_bRelayout = 1;
        }
    }
    if (ownObject == -1)
        return;
    {
        CProcessMatterSet rows(theModelDatabase.m_pDatabase);
        rows.m_strFilter = "Matter_ID = " + IntToText((int)ownObject);
        rows.Open();
        bool siblingOfSameObject = false;
        for (; !rows.IsEOF() && !siblingOfSameObject; rows.MoveNext())
            for (long sibling : siblings)
                if (rows.m_Process_ID == sibling)
                    siblingOfSameObject = true;
        rows.Close();
        if (siblingOfSameObject) {
            takeNewObject();
            return;
        }
    }
    if (CGraphicsContainer* pObjects = theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_OBJECT)) {
        const CString parent = newObject == -1 ? CString() : IntToText((int)newObject);
        pObjects->SetNodeParent(IntToText((int)ownObject), parent);
        ShowUnder(pObjects, parent);
    }
}

void CGraphicsContainer::FollowObjectMove(CString objectId, CString newParentId)
{
    CGraphicsContainer* pProcesses = theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_PROCESS);
    if (!pProcesses)
        return; // no process directory to keep in step
    const CString C = GraphicsNameIdText(objectId);
    const bool hasNew = !newParentId.IsEmpty();
    const CString N = hasNew ? GraphicsNameIdText(newParentId) : CString();
    CString filter = "Matter_ID = " + C;
    if (hasNew)
        filter += " OR Matter_ID = " + N;
    CString newProcess, ownProcess;
    {
        CProcessMatterSet rows(theModelDatabase.m_pDatabase);
        rows.m_strFilter = filter;
        rows.Open();
        for (; !rows.IsEOF() && !((newProcess.GetLength() || !hasNew) && ownProcess.GetLength()); rows.MoveNext()) {
            const CString matter = IntToText((int)rows.m_Matter_ID);
            if (hasNew && newProcess.IsEmpty() && matter == N)
                newProcess = IntToText((int)rows.m_Process_ID);
            if (ownProcess.IsEmpty() && matter == C)
                ownProcess = IntToText((int)rows.m_Process_ID);
        }
        rows.Close();
    }
    pProcesses->SetNodeParent(ownProcess, newProcess);
    if (!ownProcess.IsEmpty())
        ShowUnder(pProcesses, newProcess);
}

namespace {

// The partner's node goes to the head or the end of its directory's root list and becomes a root.
void PartnerToRoot(int containerIndex, const CString& partner, int place)
{
    CGraphicsContainer* pOther = theApp.GetDirectoryContainer(containerIndex);
    if (!pOther || partner.IsEmpty() || partner == "-1")
        return;
    if (CGraphicsObject* pNode = pOther->FindNode(partner)) {
        pOther->DetachObject(pNode);
        pNode->m_pOwner = pOther;
        if (place == 0)
            pOther->m_treeNodes.AddHead(pNode);
        else
            pOther->m_treeNodes.AddTail(pNode);
        pOther->m_nodeMap.SetAt(partner, pNode);
    }
    pOther->SetNodeParent(partner, "");
}

} // namespace

void CGraphicsContainer::FollowProcessToRoot(int place, CString processId, int)
{
    CString object = FirstProcessMatter("Process_ID = " + GraphicsNameIdText(processId), true);
    m_bModified = 1;
    PartnerToRoot(DIRECTORY_CONTAINER_OBJECT, object, place);
}

void CGraphicsContainer::FollowObjectToRoot(int place, CString objectId)
{
    CString process = FirstProcessMatter("Matter_ID = " + GraphicsNameIdText(objectId), false);
    m_bModified = 1;
    PartnerToRoot(DIRECTORY_CONTAINER_PROCESS, process, place);
}
