// What the directory view does to its tree beyond clicks and moves: the button release (the drop,
// the write-back and, in the Object directory, the completion of a new Object), moving a node by
// menu, and deleting nodes and relation links with their guards and questions.

#include "diagram/TreeView.h"

#include "dialogs/FieldNameListDlg.h"
#include "common/ShellServices.h"
#include "common/BracketScan.h"
#include "common/Globals.h"
#include "common/LabelText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/TextScan.h"
#include "common/DataTypeKinds.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/InheritTypeLink.h"
#include "diagram/TreeDoc.h"
#include "model/MatterObject.h"
#include "model/ModelObject.h"
#include "model/ModelService.h"
#include "platform/db/DBException.h"
#include "platform/db/SqlQuote.h"
#include "platform/gdi/DC.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PaintDC.h"
#include "resource.h"

#include <set>
#include <vector>

namespace {

BOOL IsContainerType(const CString& type)
{
    return BeginsWith(type, "Database Table") || BeginsWith(type, "Form") || BeginsWith(type, "Dialog") ||
           BeginsWith(type, "Web Form") || type == "Database" || type == "Folder" || type == "fold";
}

template <class TSet>
BOOL HasRows(const CString& filter)
{
    TSet rows(theModelDatabase.m_pDatabase);
    rows.m_strFilter = filter;
    rows.Open();
    BOOL found = !rows.IsEOF();
    rows.Close();
    return found;
}

template <class TSet>
void DeleteEveryRow(const CString& filter)
{
    TSet rows(theModelDatabase.m_pDatabase);
    rows.m_strFilter = filter;
    rows.Open();
    for (; !rows.IsEOF(); rows.MoveNext())
        rows.Delete();
    rows.Close();
}

// Whether one member of the table has a key type.
BOOL TableHasKey(const CString& tableId)
{
    std::set<long> members;
    {
        CMatterSubMatterSet rows(theModelDatabase.m_pDatabase);
        rows.m_strFilter = "Matter_ID = " + tableId;
        rows.Open();
        for (; !rows.IsEOF(); rows.MoveNext())
            members.insert(rows.m_SubMatter_ID);
        rows.Close();
    }
    if (members.empty())
        return FALSE;
    CMatterSet objects(theModelDatabase.m_pDatabase);
    objects.Open();
    BOOL found = FALSE;
    for (; !objects.IsEOF() && !found; objects.MoveNext())
        found = members.count(objects.m_Matter_ID) && IsKeyDataType(objects.m_Data_Type);
    objects.Close();
    return found;
}

// The key type of a field whose data type is represented by the class; empty for another class.
CString KeyTypeOfClass(const CString& className)
{
    if (className == "CString")
        return "Database Key Text";
    if (className == "int" || className == "long")
        return "Database Key Long";
    return CString();
}

const char* const kAutoKeyNote = "As auto key for creating new records.";

// A field of the table through the member service. It is the table's column from the start (the
// designer offers a table's other fields by it); only the automatic key carries the note that says
// what it is for.
void CreateField(const CString& tableId, CString programmingName, const CString& name, const CString& dataType)
{
    long memberId = -1;
    const CString note = BeginsWith(dataType, "Database Auto Key") ? CString(kAutoKeyNote) : CString();
    if (!theModelService.FindOrCreateMember(1, nullptr, tableId, &memberId, &programmingName, name, dataType, note, 0))
        return;
    CMatterSet row(theModelDatabase.m_pDatabase);
    row.m_strFilter = "Matter_ID = " + IntToText((int)memberId);
    row.Open();
    if (!row.IsEOF()) {
        row.Edit();
        row.m_Database_TableID = TextToLong(tableId);
        row.Update();
    }
    row.Close();
}

// The native label of a node, or its label where it has none.
CString NativeLabel(const CGraphicsObject* pNode)
{
    return pNode->m_strNativeLabel.IsEmpty() ? pNode->m_strLabel : pNode->m_strNativeLabel;
}

CString DesignPhaseOnly()
{
    CString text;
    text.LoadString(NativeLanguageMode ? IDS_MODEL_DESIGN_PHASE_ONLY + 10000 : IDS_MODEL_DESIGN_PHASE_ONLY);
    return text;
}

const char* const kChooseNodeFirst =
    "Please choose a node first whitch you want to delete, then you select the 'Delete' menu!";


} // namespace

void RebuildDirectoriesFromModel()
{
    for (CDirectoryDiagram* pDiagram : {static_cast<CDirectoryDiagram*>(theApp.m_pObjectDiagram),
                                        static_cast<CDirectoryDiagram*>(theApp.m_pProcessDiagram),
                                        static_cast<CDirectoryDiagram*>(theApp.m_pActorDiagram)})
        if (pDiagram)
            pDiagram->LoadFromModel();
    for (CMultiDocTemplate* pTemplate :
         {theApp.m_pObjectTreeTemplate, theApp.m_pProcessTreeTemplate, theApp.m_pActorTreeTemplate,
          theApp.m_pNativeTreeTemplate[0], theApp.m_pNativeTreeTemplate[1], theApp.m_pNativeTreeTemplate[2]}) {
        if (!pTemplate)
            continue;
        for (POSITION pos = pTemplate->GetFirstDocPosition(); pos;)
            if (CTreeDoc* pDoc = DYNAMIC_DOWNCAST(CTreeDoc, pTemplate->GetNextDoc(pos)))
                pDoc->RefreshContainer();
    }
}

// ---- The release ----

void CTreeView::OnLButtonUp(UINT nFlags, CPoint point)
{
    CGraphicsContainer* pContainer = GetContainer();
    const int kind = DirectoryKind();
    if (pContainer) {
        CClientDC dc(this);
        OnPrepareDC(&dc);
        CPoint logical = point;
        dc.DPtoLP(&logical);
        CFont* pFont = theApp.m_pDisplayFont[0];
        CFont* pOldFont = pFont ? dc.SelectObject(pFont) : nullptr;
        COLORREF oldColor = dc.SetTextColor(theApp.m_crDisplayFont[0]);
        pContainer->DropAt(&dc, &logical, kind);
        // The defaults the press left pending, when the drop moved nothing that wrote them.
        CGraphicsTreeNode::FlushPendingStorageDefaults();
        // The first release in a directory lets the directories write themselves back.
        theApp.m_bDirectorySaveAllowed = 1;
        if (pContainer->m_bStructureChanged) {
            pContainer->m_bStructureChanged = 0;
            theApp.m_bDirectoryChanged = 1;
            theApp.SaveDirectoryDiagrams();
        }
        dc.SetTextColor(oldColor);
        if (pOldFont)
            dc.SelectObject(pOldFont);
    }
    if (GetCapture() == this)
        ReleaseCapture();
    Invalidate(TRUE);
    SetDirectoryScrollSizes();
    if (pContainer && kind == 1) {
        CGraphicsObject* pPlaced = pContainer->m_pLastPlaced;
        if (pPlaced && pContainer->FindNode(pPlaced->m_strName) != pPlaced) {
            // Its node is gone (a refused placement or a deletion): nothing to complete.
            pContainer->m_pLastPlaced = pPlaced = nullptr;
        }
        if (pPlaced)
            CompleteNewObject(pPlaced);
        else if (pContainer->m_pClicked && !m_bRightClickRelease)
            CheckReleasedObject(pContainer->m_pClicked, (nFlags & MK_CONTROL) != 0);
    }
    Invalidate(TRUE);
}

void CTreeView::CompleteNewObject(CGraphicsObject* pObject)
{
    CGraphicsContainer* pContainer = GetContainer();
    CGraphicsTreeNode* pNode = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pObject);
    const CString id = GraphicsNameIdText(pObject->m_strName);
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    CString dataType;
    {
        CMatterSet row(pDatabase);
        row.m_strFilter = "Matter_ID = " + id;
        row.Open();
        if (!row.IsEOF()) {
            dataType = row.m_Data_Type;
            if (pNode)
                pNode->m_strDataType = dataType;
        }
        row.Close();
    }

    // The role the owner's data type gives the new Object.
    CString role, tableId;
    const long owner = theModelDatabase.GetOwnerMatterId(id);
    if (owner != -1) {
        const CString ownerType = theModelDatabase.GetMatterDataType(IntToText((int)owner));
        if (ownerType == "Database")
            role = "Database";
        else if (BeginsWith(ownerType, "Database Table"))
            role = "Parent Database Table", tableId = IntToText((int)owner);
        else if (ownerType == "User Interface")
            role = "User Interface";
        else if (ownerType == "Web Server")
            role = "Web Page";
        else if (BeginsWith(ownerType, "Web Server Page"))
            role = "Parent Web Page";
    }

    // A field of a table or a web page is no table, database, folder or form itself.
    if ((role == "Parent Database Table" || role == "Parent Web Page") && IsContainerType(dataType)) {
        CMatterSet row(pDatabase);
        row.m_strFilter = "Matter_ID = " + id;
        row.Open();
        if (!row.IsEOF()) {
            row.Edit();
            row.m_Data_Type.Empty();
            row.Update();
        }
        row.Close();
        dataType.Empty();
        if (pNode)
            pNode->m_strDataType.Empty();
    }
    const BOOL hasKey = role == "Parent Database Table" && TableHasKey(tableId);

    CMatterSet row(pDatabase);
    row.m_strFilter = "Matter_ID = " + id;
    row.Open();
    if (!row.IsEOF()) {
        if (!role.IsEmpty()) {
            row.Edit();
            if (role == "Parent Database Table" && !hasKey) {
                // The first field of a table without a key becomes its key.
                CUserDataTypeDefinitionSet type(pDatabase);
                type.m_strFilter = "Data_Type = '" + SqlQuote(row.m_Data_Type) + "'";
                type.Open();
                const CString keyType = type.IsEOF() ? CString() : KeyTypeOfClass(type.m_Class_Name);
                type.Close();
                if (!keyType.IsEmpty())
                    row.m_Data_Type = keyType;
            }
            row.Update();
            if (!hasKey && !row.m_Data_Type.IsEmpty()) {
                if (CGraphicsTreeNode* pShown = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pContainer->FindNode(pObject->m_strName))) {
                    pShown->m_strDataType = row.m_Data_Type;
                    pShown->m_bModified = 1;
                }
            }
        } else if (row.m_Data_Type.IsEmpty()) {
            CString className;
            CString guess = theApp.GuessDataTypeFromName(row.m_Name, className);
            if (guess.IsEmpty())
                guess = theApp.GuessDataTypeFromName(row.m_FormShow_Name, className);
            row.Edit();
            row.m_Data_Type = guess;
            row.Update();
            // The node shows the type its row now has.
            if (pNode)
                pNode->m_strDataType = guess;
        }
    }
    row.Close();
    pContainer->m_pLastPlaced = nullptr;

    if (role == "Database")
        CreateTableFields(pObject);
    if ((role == "User Interface" || BeginsWith(m_strNewNodeType, "Dialog") || BeginsWith(m_strNewNodeType, "Form")) &&
        !HasRows<CFormSubMatterSet>("FormingMatter_ID = " + id)) {
        Beep(1000, 1000);
        const int answer = AfxMessageBox(NativeLanguageMode
                                             ? "你想把对话框/视窗的按钮竖着排在左边吗 ? \n"
                                               "(回答 '否', 把按钮排成一行, 放在窗体的右上方)"
                                             : "Do you want to arrange buttoms at dialog/Form on left side vertically ? \n"
                                               "(Answer 'NO', arrange a row of buttons at the top right side of the form box)",
                                         MB_YESNO);
        // The designer's opening lays the default buttons out as answered: Yes a column on the
        // left side, No a row at the top right.
        DefaultButtonsInRow = answer == IDNO ? 1 : 2;
        long formId = GraphicsNameToId(pObject->m_strName);
        if (Shell())
            if (CMatterObject* pForm = CMatterObject::LoadOrCreate(formId))
                Shell()->OpenFormDesigner(1, "", pForm, 0);
    }
}

void CTreeView::CheckReleasedObject(CGraphicsObject* pObject, BOOL ctrl)
{
    const CString id = GraphicsNameIdText(pObject->m_strName);
    const CString dataType = theModelDatabase.GetMatterDataType(id);
    if (ctrl && BeginsWith(dataType, "Database Table")) {
        if (TableHasKey(id))
            return;
        if (!HasRows<CMatterSubMatterSet>("Matter_ID = " + id)) {
            CreateTableFields(pObject);
            return;
        }
        const CString table = NativeLabel(pObject);
        const CString key = table + " ID";
        const CString explanation =
            "Principle: a record can be precisely read out if all records in a table are different.\n"
            "An example: an easy way to makes any personal information records in a table are different, \n"
            "you just let any above record carry a unique 'social security' number for each person.\n"
            "Similarly here. an auto-generated field '" +
            key + " is an identity number for each record \nin this database table '" + table + "'. " +
            "It owns the following properties:\n"
            "(1) Automatically generates different values of this field in any record.\n"
            "(2) So, it guarantees that no two records are the same in this database table.\n"
            "If you designed records can be uniquely recognized without this field '" +
            key + ".ID', you may delete it.\n";
        if (AfxMessageBox(explanation, MB_YESNO) == IDNO) {
            // The programming name: the first word of the English label and "_ID".
            CString word = pObject->m_strLabel;
            word.TrimLeft();
            int blank = word.Find(' ');
            int underscore = word.Find('_');
            int cut = blank < 0 ? underscore : underscore < 0 ? blank : std::min(blank, underscore);
            if (cut >= 2)
                word = word.Left(cut);
            CreateField(id, word + "_ID", key, "Database Auto Key Long");
        }
        return;
    }
    if (BeginsWith(dataType, "Dialog") && !HasRows<CFormSubMatterSet>("FormingMatter_ID = " + id) &&
        !HasRows<CFormAndTransferSet>("FormingMatter_ID = " + id)) {
        long formId = GraphicsNameToId(pObject->m_strName);
        if (Shell())
            if (CMatterObject* pForm = CMatterObject::LoadOrCreate(formId))
                Shell()->OpenFormDesigner(1, "", pForm, 0);
    }
}

void CTreeView::CreateTableFields(CGraphicsObject* pTable)
{
    const CString tableId = GraphicsNameIdText(pTable->m_strName);
    const CString table = NativeLabel(pTable);
    CFieldNameListDlg dialog(this);
    dialog.m_strAutoKeyName = table + "_ID";
    dialog.m_strTitle = "Database Table '" + table + "' Field Name List";
    dialog.m_nMembersOf = GraphicsNameToId(pTable->m_strName);
    // Esc leaves the table as it was: no field, not even the automatic key.
    if (dialog.DoModal() != IDOK)
        return;
    const int count = std::max(0, std::min<int>(dialog.m_nFieldCount, CFieldNameListDlg::kMaxFields));

    // Row 0 is the automatic key, rows 1 to count the names entered.
    std::vector<CString> names{dialog.m_strAutoKeyName};
    int keyRow = 0;
    for (int i = 1; i <= count; ++i) {
        names.push_back(dialog.m_strFieldNames[i - 1]);
        if (dialog.m_bNoDuplicate[i - 1])
            keyRow = i;
    }
    struct Field
    {
        CString programmingName, name, dataType;
    };
    std::vector<Field> fields;
    BOOL keyCreated = FALSE;
    for (int i = keyRow ? 1 : 0; i <= count; ++i) {
        // A name with Chinese characters has no programming name of its own: the member service
        // names the field by its id (Object__<id>), which no other field of any run of the list has.
        const CString programmingName = HasDoubleByteChars(names[i]) ? CString() : names[i];
        CString dataType;
        if (i == 0) {
            dataType = "Database Auto Key Long";
            keyCreated = TRUE;
        } else {
            CString className;
            dataType = theApp.GuessDataTypeFromName(names[i], className);
            if (i == keyRow) {
                CString keyType = KeyTypeOfClass(className);
                if (!keyType.IsEmpty()) {
                    dataType = keyType;
                    keyCreated = TRUE;
                }
            }
        }
        fields.push_back({programmingName, names[i], dataType});
    }
    if (!keyCreated) {
        AfxMessageBox("Worning!  you originally selected Key Word is not a string nor a number. Please check its data "
                      "type and fix it.",
                      MB_OK);
        fields.push_back({names[0], names[0], "Database Auto Key Long"});
    }
    // The list is one edit: its fields are committed together, so that a failure or a kill keeps
    // all of them or none, never a table with some of its fields and an object in no table.
    const BOOL written = CModelObject::WriteInTransaction([&] {
        for (const Field& field : fields)
            CreateField(tableId, field.programmingName, field.name, field.dataType);
    });
    if (!written) {
        // The directories placed the fields' nodes as they went: they are built again from the
        // rows as they are.
        RebuildDirectoriesFromModel();
        const CString text = NativeLanguageMode
                                 ? "数据库表 '" + table + "' 的字段无法写入模型，一个字段也没有保存。"
                                 : "The fields of the database table '" + table +
                                       "' could not be written into the model; none of them was kept.";
        theApp.WriteLog(text);
        AfxMessageBox(text, MB_OK);
    }
}

// ---- Moving by menu ----

void CTreeView::OnTakeAsMovingNode()
{
    if (CGraphicsContainer* pContainer = GetContainer())
        pContainer->m_bMoveMode = 1;
}

void CTreeView::OnUpdateTakeAsMovingNode(CCmdUI* pCmdUI)
{
    CGraphicsContainer* pContainer = GetContainer();
    pCmdUI->Enable(pContainer && pContainer->m_bMoveMode != 1 && pContainer->m_pMoveCandidate);
}

void CTreeView::OnConfirmInsertHere()
{
    CGraphicsContainer* pContainer = GetContainer();
    if (!pContainer)
        return;
    CClientDC dc(this);
    OnPrepareDC(&dc);
    CPoint drop = pContainer->m_ptLastClick;
    pContainer->m_pSelected = pContainer->m_pMoveCandidate;
    pContainer->m_nEditMode = CONTAINER_MODE_SELECT;
    pContainer->m_bRepeatDrop = 1;
    pContainer->DropAt(&dc, &drop, DirectoryKind());
    pContainer->m_bRepeatDrop = 0;
    pContainer->m_bMoveMode = 0;
    pContainer->m_pMoveCandidate = nullptr;
    Invalidate(TRUE);
}

void CTreeView::OnUpdateConfirmInsertHere(CCmdUI* pCmdUI)
{
    CGraphicsContainer* pContainer = GetContainer();
    pCmdUI->Enable(pContainer && pContainer->m_bMoveMode == 1);
}

void CTreeView::OnChangeOrder()
{
    if (CGraphicsContainer* pContainer = GetContainer())
        pContainer->m_bChangeOrder = pContainer->m_bChangeOrder == 0 ? 1 : 0;
}

// ---- Deleting ----

void CTreeView::OnDeleteOne()
{
    if (!(theApp.m_nWorkingPhase & 2)) {
        AfxMessageBox(DesignPhaseOnly(), MB_OK);
        return;
    }
    CGraphicsContainer* pContainer = GetContainer();
    CGraphicsObject* pSelected = pContainer ? pContainer->m_pClicked : nullptr;
    if (!pSelected) {
        AfxMessageBox(kChooseNodeFirst, MB_OK);
        return;
    }
    if (DYNAMIC_DOWNCAST(CGraphicsInheritTypeLink, pSelected))
        OnDeleteLink();
    else if (DYNAMIC_DOWNCAST(CGraphicsTreeNode, pSelected))
        OnDeleteNode();
}

void CTreeView::OnDeleteLink()
{
    CGraphicsContainer* pContainer = GetContainer();
    CGraphicsInheritTypeLink* pLink =
        pContainer ? DYNAMIC_DOWNCAST(CGraphicsInheritTypeLink, pContainer->m_pClicked) : nullptr;
    if (!pLink) {
        theApp.SaveDirectoryDiagrams();
        return;
    }
    CString question;
    AfxFormatString1(question, NativeLanguageMode ? IDS_DELETE_ITEM_QUESTION + 10000 : IDS_DELETE_ITEM_QUESTION,
                     NativeLabel(pLink));
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    pContainer->m_pClicked = nullptr;
    if (pContainer->m_pSelected == pLink)
        pContainer->m_pSelected = nullptr;
    if (pContainer->m_pMoveCandidate == pLink)
        pContainer->m_pMoveCandidate = nullptr;
    pContainer->RemoveLinkObject(pLink);
    if (CTreeDoc* pDoc = GetTreeDoc())
        pDoc->m_bTreeModified = TRUE;
    Invalidate(TRUE);
    theApp.SaveDirectoryDiagrams();
}

void CTreeView::OnDeleteNode()
{
    CGraphicsContainer* pContainer = GetContainer();
    CGraphicsObject* pNode = pContainer ? pContainer->m_pClicked : nullptr;
    if (!pNode) {
        AfxMessageBox(kChooseNodeFirst, MB_OK);
        return;
    }
    const int kind = DirectoryKind();
    const long id = GraphicsNameToId(pNode->m_strName);
    const CString idText = IntToText((int)id);
    CGraphicsTreeNode* pTreeNode = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pNode);
    const BOOL isForm =
        pTreeNode && (BeginsWith(pTreeNode->m_strDataType, "Form") || BeginsWith(pTreeNode->m_strDataType, "Dialog"));

    BOOL hasChildren = FALSE;
    if (kind == 1)
        hasChildren = HasRows<CMatterSubMatterSet>("Matter_ID = " + idText);
    else if (kind == 2)
        hasChildren = HasRows<CProcessSubProcessSet>("Process_ID = " + idText);
    else if (kind == 3)
        hasChildren = HasRows<CActorSubActorSet>("Actor_ID = " + idText);
    if (hasChildren && !(kind == 1 && isForm) && !(theApp.m_nWorkingPhase & 32)) {
        AfxMessageBox("Please delete its children item first before to delete its parent!", MB_OK);
        return;
    }

    CWaitCursor wait;
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    if (kind == 1) {
        if (IsObjectUsedInForm(id) || !theModelService.CheckPresetValueUse(id, TRUE))
            return;
        if (pContainer->m_pClicked != pNode)
            return;
        // The containing-Object chain; an id met twice (a cycle of memberships) ends it.
        std::vector<long> chain{id};
        std::set<long> met{id};
        for (;;) {
            long owner = theModelDatabase.GetOwnerMatterId(IntToText((int)chain.back()));
            if (owner == -1 || !met.insert(owner).second)
                break;
            chain.push_back(owner);
        }
        DeletingFormId = -1;
        {
            CMatterSet objects(pDatabase);
            objects.m_strFilter = "Matter_ID = " + idText;
            objects.Open();
            for (; !objects.IsEOF(); objects.MoveNext())
                if (objects.m_Matter_ID == id &&
                    (BeginsWith(objects.m_Data_Type, "Form") || BeginsWith(objects.m_Data_Type, "Dialog")))
                    DeletingFormId = id;
            objects.Close();
        }
        if (DeletingFormId != -1) {
            CMatterSet objects(pDatabase);
            objects.m_strFilter = "Data_Type = 'Web Page'";
            objects.Open();
            for (; !objects.IsEOF(); objects.MoveNext())
                if (objects.m_Data_Type == "Web Page" && met.count(objects.m_Matter_ID))
                    DeletingFormId = -1;
            objects.Close();
        }
        if (!theModelService.CanDeleteMatter(id, TRUE))
            return;
    } else if (kind == 2) {
        if (!theModelService.CheckProcessRunByButtons(id))
            return;
    } else if (kind == 3) {
        CFormSubMatterSet items(pDatabase);
        items.Open();
        CString names[1] = {idText};
        for (; !items.IsEOF(); items.MoveNext()) {
            if (!items.m_Button_Used_By.IsEmpty() && FindListedNameInText(0, items.m_Button_Used_By, ":", names, "", 1) >= 0) {
                const CString text = "Worning! the actor has been used in 'Button Used By ...' definition\nof item (id = " +
                                     IntToText((int)items.m_SubMatter_ID) + ")   in an object form (id = " +
                                     IntToText((int)items.m_FormingMatter_ID) + ")\n" +
                                     "you must change that 'Button Used By' definition before delete this actor !";
                items.Close();
                AfxMessageBox(text, MB_OK);
                return;
            }
        }
        items.Close();
    }

    if (pContainer->m_pClicked != pNode || !pTreeNode) {
        theApp.SaveDirectoryDiagrams();
        return;
    }
    CString question;
    AfxFormatString1(question, NativeLanguageMode ? IDS_DELETE_ITEM_QUESTION + 10000 : IDS_DELETE_ITEM_QUESTION,
                     NativeLabel(pNode));
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    if (kind == 2 && hasChildren) {
        CString warning;
        warning.LoadString(NativeLanguageMode ? IDS_DESTROY_PROCESS_TREE + 10000 : IDS_DESTROY_PROCESS_TREE);
        theApp.WriteLog(warning);
        if (AfxMessageBox(warning, MB_YESNO) != IDYES)
            return;
        const CString serious = "This is serious. Are you sure ? \n" + warning;
        theApp.WriteLog(serious);
        if (AfxMessageBox(serious, MB_YESNO) != IDYES)
            return;
    }

    // The references of the designed forms, the element's own rows and the class process go
    // together: a database error undoes all of them and the node stays.
    const BOOL isObject = pNode->m_strKind == "Matter";
    BOOL referencesChanged = FALSE;
    const CString nodeName = pNode->m_strName;
    const BOOL inTransaction = pDatabase->BeginTrans();
    try {
        CString classProcess;
        if (isObject) {
            CFormSubMatterSet items(pDatabase);
            items.Open();
            const CString colonId = ":" + idText;
            // ReplaceWholeName changes the text only where ":" and the id stand as a whole name.
            auto names = [&](const CString& text) {
                CString changed = text;
                ReplaceWholeName(changed, colonId, "");
                return changed != text;
            };
            for (; !items.IsEOF(); items.MoveNext()) {
                if (items.m_Equal_To_Data == id) {
                    items.Edit();
                    items.m_Equal_To_Data = -1;
                    items.Update();
                    referencesChanged = TRUE;
                }
                if (!items.m_ResetData.IsEmpty() && names(items.m_ResetData)) {
                    items.Edit();
                    items.m_ResetData.Empty();
                    items.Update();
                    referencesChanged = TRUE;
                }
                if (!items.m_Button_Attribute.IsEmpty() && names(items.m_Button_Attribute)) {
                    items.Edit();
                    items.m_Button_Attribute.Empty();
                    items.Update();
                    referencesChanged = TRUE;
                }
                if (items.m_FormingMatter_ID == id || items.m_SubMatter_ID == id || items.m_Web_SubMatter_ID == id) {
                    items.Delete();
                } else if (isForm && items.m_Run_Process_Form_Dialog.Find(colonId) >= 0) {
                    items.Edit();
                    items.m_Run_Process_Form_Dialog.Empty();
                    items.Update();
                }
            }
            items.Close();
            DeleteEveryRow<CFormAndTransferSet>("FormingMatter_ID = " + idText);
            CProcessMatterSet link(pDatabase);
            link.m_strFilter = "Matter_ID = " + idText;
            link.Open();
            if (!link.IsEOF())
                classProcess = IntToText((int)link.m_Process_ID);
            link.Close();
            DeleteEveryRow<CSubmitFormSet>("Web_Page_Matter_ID = " + idText + " OR Submit_Form_Matter_ID = " + idText +
                                           " OR Submit_Sub_Matter_ID = " + idText);
            DeleteEveryRow<CSubmitTargetsSet>("FormingMatterID = " + idText + " OR SubMatterID = " + idText);
        }

        pContainer->m_pClicked = nullptr;
        pContainer->DeleteNode(pNode);
        if (pContainer->FindNode(nodeName)) {
            // The container's own guard refused (and said why): nothing of the above stays.
            if (inTransaction)
                pDatabase->Rollback();
            return;
        }
        if (CTreeDoc* pDoc = GetTreeDoc())
            pDoc->m_bTreeModified = TRUE;
        if (isObject) {
            theApp.ObjectDeletedFlag = 1;
            CGraphicsContainer* pProcesses = theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_PROCESS);
            if (pProcesses && !classProcess.IsEmpty())
                if (CGraphicsObject* pProcess = pProcesses->FindNode(classProcess))
                    pProcesses->DeleteNode(pProcess);
        }
    } catch (CDBException* e) {
        const CString reason = e->m_strError;
        e->Delete();
        if (inTransaction)
            pDatabase->Rollback();
        theApp.WriteLog("The deletion of node " + nodeName + " failed and was undone: " + reason);
        RebuildDirectoriesFromModel();
        AfxMessageBox("The node could not be deleted; nothing was changed.\n" + reason, MB_OK);
        Invalidate(TRUE);
        return;
    }
    if (inTransaction)
        pDatabase->CommitTrans();
    if (referencesChanged)
        AfxMessageBox("Caution! some 'ResetData' or 'Equal_To_Data' has been deleted also. Please check parent object "
                      "form again.",
                      MB_OK);
    pContainer = GetContainer();
    if (pContainer)
        pContainer->m_nEditMode = 0;
    Invalidate(TRUE);
    theApp.SaveDirectoryDiagrams();
}
