// Adding nodes in the directory views: the add commands that ask for a name and arm the
// placement, the checks of the click that places the new node, the three node adders that create
// the element's row and node, the Copy command, the class-node processes the process forms create,
// and the relation-link commands of the Object directory.

#include "diagram/TreeView.h"

#include "common/CodeNames.h"
#include "common/ShellServices.h"
#include "dialogs/NameInputDlg.h"
#include "dialogs/SelectOneDlg.h"
#include "common/Globals.h"
#include "common/IdentifierCheck.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/TextScan.h"
#include "common/ResourceStrings.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/DirectoryStrings.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/InheritTypeLink.h"
#include "diagram/TreeDoc.h"
#include "forms/relation/RelationDialogs.h"
#include "model/ActorObject.h"
#include "model/MatterObject.h"
#include "model/ModelItem.h"
#include "model/ModelService.h"
#include "model/ProcessObject.h"
#include "model/RelationObject.h"
#include "platform/core/Path.h"
#include "platform/db/SqlQuote.h"
#include "platform/gdi/DC.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/VirtualKeys.h"
#include "resource.h"

#include <functional>
#include <set>
#include <vector>

namespace {

// The file name of a path: after the last "\", or the last "/" when there is none.
CString FileNameOf(const CString& path)
{
    int at = path.ReverseFind('\\');
    if (at < 0)
        at = path.ReverseFind('/');
    return at < 0 ? path : path.Mid(at + 1);
}

// TRUE when the name's last character is a program command end symbol of the model.
BOOL EndsWithCommandSymbol(const CString& name)
{
    if (name.IsEmpty())
        return FALSE;
    const CString last = name.Right(1);
    CSystemDefinedNameSet symbols(theModelDatabase.m_pDatabase);
    symbols.m_strFilter = "List_Name = 'Program Command End Symbol'";
    symbols.Open();
    BOOL found = FALSE;
    for (; !symbols.IsEOF() && !found; symbols.MoveNext())
        found = symbols.m_Item_Name == last;
    symbols.Close();
    return found;
}

// Whether a node of the directory has a child: until one has, the placement hint tells the user
// to click where a new node goes.
BOOL SomeNodeHasAChild(CGraphicsContainer* pContainer)
{
    for (POSITION pos = pContainer->m_treeNodes.GetHeadPosition(); pos;) {
        auto* pNode = static_cast<CGraphicsNode*>(pContainer->m_treeNodes.GetNext(pos));
        if (!pNode->m_bRemoved && !pNode->m_childNames.IsEmpty())
            return TRUE;
    }
    return FALSE;
}

// The placement hint of a directory that has no node with a child yet; whether it was shown.
BOOL ShowPlacementHint(CGraphicsContainer* pContainer, int directory)
{
    if (SomeNodeHasAChild(pContainer))
        return FALSE;
    static const char* const objectHint = "请移动你的滑鼠光标，进入物件目录.\n"
                                          "然后使用新生成的十字光标去点中一个合适的位置!\n "
                                          "例如，希望在'数据库'下新建一个数据库表，就点中名为'数据库'的物件;\n"
                                          "希望在'用户界面图'下新建一个窗体，就点中名为'用户界面图'的物件;\n"
                                          "总之，希望新建的物件是某个物件下一个子物件，就点中那个物件;\n"
                                          "若点中位置是一个空档，那么新建的是一个‘根’物件，它不是任何物件的子物件";
    static const char* const processHint = "请移动你的滑鼠光标，进入进程目录,\n"
                                           "然后使用新生成的十字光标去点中一个合适的位置! \n"
                                           "例如，希望在某个进程下新建一个子进程，就点中那个进程.";
    static const char* const actorHint = "请移动你的滑鼠光标，进入职务目录,\n"
                                         "然后使用新生成的十字光标去点中一个合适的位置!\n"
                                         "例如，希望在某个职务下新建一个子职务，就点中那个职务。";
    // In the interface language: the English hint is the one a double click on empty space gives.
    if (NativeLanguageMode == 0) {
        AfxMessageBox(EnglishPlacementHint(directory + 1), MB_OK);
        return TRUE;
    }
    AfxMessageBox(directory == 0 ? objectHint : directory == 1 ? processHint : actorHint, MB_OK);
    return TRUE;
}

// The naming rule of a new element: a name with native characters, or one that is no
// identifier, becomes the generated name of the kind and id; the native name is the typed name
// unless the command gave one. A program command's name keeps its end symbol: it names the
// command, and the generated name would lose it.
// TypedElementName answers the typed name when it stands, or an empty text when the generated name
// (which needs the element's id) is to be used.
CString TypedElementName(const CString& typed, CString& nativeName, BOOL command = FALSE)
{
    if (HasDoubleByteChars(typed)) {
        NativeInputMode = 1;
        nativeName = typed;
        return CString();
    }
    NativeInputMode = 0;
    if (nativeName.IsEmpty())
        nativeName = typed;
    if (!(command && IsIdentifierText(typed.Left(typed.GetLength() - 1))) && !IsIdentifierText(typed))
        return CString();
    return typed;
}

// Adds the row of a new element once, with every value the Add gives it: fill writes the values
// and setName the name with the values made from it (as the directory keeps them, so that it
// finds nothing to change when it reads the row). The typed name (TypedElementName) names it;
// without one, the row is added under a blank name and only the generated name of the kind and
// the new id, which the insert gives, is written after it. name gets the name the row has; the
// answer is the new id, or -1 when no row was added.
template <class TSet>
long AddElementRow(LPCTSTR lpszKeyColumn, long TSet::*pKey, int kind, const CString& typedName, CString& name,
                   const std::function<void(TSet&, const CString&)>& setName, const std::function<void(TSet&)>& fill)
{
    long id = -1;
    try {
        id = CModelObject::InsertRecordAndFind<TSet>(
            theModelDatabase.m_pDatabase, lpszKeyColumn, pKey,
            [&](TSet& row) {
                fill(row);
                setName(row, typedName.IsEmpty() ? CString(" ") : typedName);
            },
            [&](TSet& row) {
                if (!typedName.IsEmpty())
                    return;
                name = MakeElementProgramName(nullptr, row.*pKey, kind);
                row.Edit();
                setName(row, name);
                row.Update();
            });
    } catch (CDBException* e) {
        e->Delete();
        return -1;
    }
    if (id >= 0 && !typedName.IsEmpty())
        name = typedName;
    return id;
}

// A new Object of the data type "Folder" named "subject_" + the name.
long MakeFolderObject(const CString& name, const CString& nativeName, BOOL nativeFolder)
{
    CMatterLink link;
    CMatterObject* pFolder = link.GetMatter();
    if (!pFolder)
        return -1;
    pFolder->m_strName = "subject_" + name;
    pFolder->m_strDataType = "Folder";
    pFolder->m_strShowName = nativeFolder ? "项目_" + nativeName : "subject_" + nativeName;
    CMatterObject::Save(pFolder);
    const long id = pFolder->m_nMatterID;
    delete pFolder;
    return id;
}

void AddProcessMatter(long processId, long matterId)
{
    CProcessMatterSet link(theModelDatabase.m_pDatabase);
    link.m_strFilter = "1 = 0";
    link.Open();
    link.AddNew();
    link.m_Process_ID = processId;
    link.m_Process_Tag = -1;
    link.m_Matter_ID = matterId;
    link.Update();
    link.Close();
}

template <class TSet>
BOOL HasRow(const CString& filter)
{
    TSet rows(theModelDatabase.m_pDatabase);
    rows.m_strFilter = filter;
    rows.Open();
    const BOOL found = !rows.IsEOF();
    rows.Close();
    return found;
}

// Two names of one programming name. A name in native characters has none: it is compared as it
// stands, and no conversion is attempted (which would tell the user so for every row compared).
BOOL SameClassName(CString a, CString b)
{
    if (HasDoubleByteChars(a) || HasDoubleByteChars(b)) {
        a.Trim();
        b.Trim();
        return a == b;
    }
    return IsSameProgrammingName(a, b);
}

} // namespace

CString EnglishPlacementHint(int kind)
{
    static const char* const kindWords[] = {"matter", "process", "actor"};
    if (kind < 1 || kind > 3)
        return "Please move cursor to  a prefer location!";
    return CString("Please move you mouse cursor into the ") + kindWords[kind - 1] +
           " directory, and \n using the being CrossCursor to select a prefer location !";
}

CString PlacementHint(int kind)
{
    if (!NativeLanguageMode)
        return EnglishPlacementHint(kind);
    static const char* const kindWords[] = {"物件", "进程", "职务"};
    if (kind < 1 || kind > 3)
        return "请把光标移到一个合适的位置!";
    return CString("请移动你的滑鼠光标，进入") + kindWords[kind - 1] + "目录, \n 然后使用十字光标去点中一个合适的位置 !";
}

// ---- The add commands ----

void CTreeView::ArmNewNode()
{
    if (CGraphicsContainer* pContainer = GetContainer())
        pContainer->m_nEditMode = CONTAINER_MODE_PLACE_NODE;
    NodePlacingPending = 1;
}

void CTreeView::DisarmNewNode()
{
    // A refused name ends an Add Sub-Process too: the next add must not take its parent's class.
    SameClassAddPending = 0;
    m_strNewNodeType.Empty();
    m_strNewNodePath.Empty();
    if (CGraphicsContainer* pContainer = GetContainer())
        pContainer->m_nEditMode = CONTAINER_MODE_SELECT;
}

void CTreeView::OnAddNode()
{
    AskNewNode();
}

BOOL CTreeView::AskNewNode()
{
    CTreeDoc* pDoc = GetTreeDoc();
    CGraphicsContainer* pContainer = GetContainer();
    if (!pDoc || !pContainer || !pDoc->m_pDiagram)
        return FALSE;
    const int directory = pDoc->m_pDiagram->m_nKind;
    if (directory == 0 && BeginsWith(m_strNewNodeType, "Web Page")) {
        if (!(theApp.m_nWorkingPhase & 2)) {
            TellDesignPhaseOnly();
            return FALSE;
        }
        CFileDialog dlg(TRUE, "MODEL", nullptr, OFN_HIDEREADONLY,
                        theApp.MakeFileFilter("Choose A Web Page!", "html", "html;*.htm"));
        dlg.m_ofn.lpstrTitle = "Choose A Web Page Name";
        CString folder = theApp.m_strProjectFolder + "\\WWW";
        dlg.m_ofn.lpstrInitialDir = folder;
        if (dlg.DoModal() != IDOK)
            return FALSE;
        m_strNewNodePath = dlg.GetPathName();
        m_strNewNodeName = FileNameOf(m_strNewNodePath);
        m_strNewNodeName.Replace(".", "_");
        ArmNewNode();
        return TRUE;
    }
    CNameInputDlg dlg;
    if (directory == 0) {
        static const struct {
            const char* prefix;
            const char* prompt;
        } prompts[] = {{"Dialog", "Dialog name:"},
                       {"Form", "Form View Name:"},
                       {"Database Table", "Database Table Name:"},
                       {"Database", "Database Name:"},
                       {"User Interface", "User Interface Group:"},
                       {"Web", "Web Page Name:"}};
        dlg.m_strTitle = "A New Object";
        dlg.m_strPrompt = "Object Name:";
        // Without a type of its own, an object placed under a database is one of its tables.
        CString promptType = m_strNewNodeType;
        if (promptType.IsEmpty() && m_nAskedParentId > 0 &&
            theModelDatabase.GetMatterDataType(IntToText((int)m_nAskedParentId)) == "Database")
            promptType = "Database Table";
        for (const auto& p : prompts)
            if (BeginsWith(promptType, p.prefix)) {
                dlg.m_strPrompt = p.prompt;
                break;
            }
        // A name that is no identifier is told with what is wrong with it, in the interface
        // language, and the box stays open for another one (the native interface's box does not
        // check it itself). Placed at once under the node right-clicked (no hint will ask for a
        // click), the name is judged at OK where it will stand as well.
        const long parent = m_nAskedParentId;
        const BOOL judgedWhereItStands = parent > 0 && SomeNodeHasAChild(pContainer);
        dlg.m_judge = [parent, judgedWhereItStands, type = m_strNewNodeType](const CString& name) {
            const CString refusal = IdentifierRefusal(name);
            if (!refusal.IsEmpty() || !judgedWhereItStands)
                return refusal;
            const std::vector<CString> refusals = TypedNewObjectNameRefusals(parent, {name}, type);
            return refusals.empty() ? CString() : refusals.front();
        };
    } else if (directory == 1) {
        const char* language = NativeInputMode ? " (in native language)" : " (in English)";
        dlg.m_strTitle = LoadResString(IDS_INSERT_NEW_PROCESS) + language;
        dlg.m_strPrompt = LoadResString(IDS_PROCESS_NAME_PROMPT) + (NativeInputMode ? " (in native language):"
                                                                                  : " (in English):");
    } else {
        dlg.m_strTitle = LoadResString(IDS_INSERT_NEW_ACTOR);
        dlg.m_strPrompt = LoadResString(IDS_ACTOR_NAME_PROMPT);
    }
    if (directory != 0)
        pDoc->m_bNotInDialog = 0;
    const INT_PTR answer = dlg.DoModal();
    pDoc->m_bNotInDialog = 1;
    if (answer != IDOK) {
        if (directory == 1)
            SameClassAddPending = 0;
        return FALSE;
    }
    m_bPlacementHintShown = ShowPlacementHint(pContainer, directory);
    m_strNewNodeName = dlg.m_strName;
    if (!theApp.CheckIdentifier(m_strNewNodeName)) {
        DisarmNewNode();
        return FALSE;
    }
    ArmNewNode();
    if (directory == 1 && EndsWithCommandSymbol(m_strNewNodeName)) {
        AfxMessageBox(DirectoryMessage(IDS_COMMAND_ON_WORKFLOW_ONLY, ""), MB_OK);
        DisarmNewNode();
        NodePlacingPending = 0;
        return FALSE;
    }
    return TRUE;
}

void CTreeView::AddNodeOfType(const char* type)
{
    m_strNewNodeType = type;
    m_strNewNodePath.Empty();
    OnAddNode();
}

void CTreeView::OnAddViewForm()
{
    AddNodeOfType("Form On Menu");
}

void CTreeView::OnAddDialog()
{
    AddNodeOfType("Dialog On Menu");
}

void CTreeView::OnAddTypingDialog()
{
    AddNodeOfType("Dialog Typing Box");
}

void CTreeView::OnAddDatabase()
{
    AddNodeOfType("Database");
}

void CTreeView::OnAddUserInterface()
{
    AddNodeOfType("User Interface");
}

void CTreeView::OnAddSubElement()
{
    AddUnderRightClick(TRUE);
}

void CTreeView::OnAddSubNode()
{
    AddUnderRightClick(FALSE);
}

void CTreeView::AddAtRightClick()
{
    m_bPlacementHintShown = FALSE;
    // Without a name nothing waits to be placed: a press here would only pick up the node under
    // the point for a drag that no release ends, and the node would vanish from the drawing.
    if (!AskNewNode())
        return;
    // The hint has just told the user to click where the new node goes (on empty space a root):
    // that click places it, not the click that asked for it.
    if (!m_bPlacementHintShown)
        PlaceAtRightClick();
}

void CTreeView::PlaceAtRightClick()
{
    OnLButtonDown(m_nRightClickFlags, m_ptRightClick);
    // No button went down: the press that stood in for it lets the mouse go again, with whatever
    // it left for the release to write.
    CGraphicsTreeNode::FlushPendingStorageDefaults();
    if (m_hWnd && GetCapture() == this)
        ReleaseCapture();
    // No release follows either, so a new Object is completed here as a release completes it (a
    // table asks for its fields at once).
    CGraphicsContainer* pContainer = GetContainer();
    CGraphicsObject* pPlaced = pContainer ? pContainer->m_pLastPlaced : nullptr;
    if (pPlaced && DirectoryKind() == 1 && pContainer->FindNode(pPlaced->m_strName) == pPlaced)
        CompleteNewObject(pPlaced);
}

void CTreeView::AddUnderRightClick(BOOL sameClass)
{
    CGraphicsContainer* pContainer = GetContainer();
    CTreeDoc* pDoc = GetTreeDoc();
    if (!pContainer || !pDoc)
        return;
    if (sameClass)
        SameClassAddPending = 1;
    CPoint logical = m_ptRightClick;
    if (m_hWnd) {
        CClientDC dc(this);
        OnPrepareDC(&dc);
        dc.DPtoLP(&logical);
    }
    CGraphicsObject* pHit = pContainer->ObjectAtPoint(logical, 0);
    const BOOL designing = (theApp.m_nWorkingPhase & 2) != 0;
    if (!pHit || pContainer->m_bExpandBoxHit) {
        pContainer->m_bExpandBoxHit = 0;
        if (designing) {
            m_strNewNodeType.Empty();
            m_strNewNodePath.Empty();
            OnAddNode();
        } else {
            TellDesignPhaseOnly();
        }
    } else if (DYNAMIC_DOWNCAST(CGraphicsTreeNode, pHit)) {
        long id = GraphicsNameToId(pHit->m_strName);
        const int kind = pDoc->m_nDeletionKind;
        if (kind == 2) {
            CString category;
            if (CProcessObject* pProcess = CProcessObject::LoadOrCreate(id)) {
                category = pProcess->m_strCategory;
                delete pProcess;
            }
            if (!category.IsEmpty() && category != "Process") {
                AfxMessageBox(DirectoryMessage(IDS_NOT_WORKFLOW_SEE_DESCRIPTION, category), MB_OK);
                return;
            }
            WorkflowNavigationFrame = nullptr;
            WorkflowForwardFrame = nullptr;
            AddAtRightClick();
        } else if (kind == 1) {
            CString dataType;
            if (CMatterObject* pObject = CMatterObject::LoadOrCreate(id)) {
                dataType = pObject->m_strDataType;
                delete pObject;
            }
            if (BeginsWith(dataType, "Form") || BeginsWith(dataType, "Dialog") || BeginsWith(dataType, "Web Form") ||
                BeginsWith(dataType, "Web Page")) {
                AfxMessageBox("Caution! form, dialog and Web form can not add their sub object here!", MB_OK);
                return;
            }
            pContainer->m_bExpandBoxHit = 0;
            if (designing) {
                m_strNewNodeType.Empty();
                m_strNewNodePath.Empty();
                m_nAskedParentId = id;
                AddAtRightClick();
                m_nAskedParentId = 0;
            } else {
                TellDesignPhaseOnly();
            }
        } else {
            AddAtRightClick();
        }
    } else if (auto* pLink = DYNAMIC_DOWNCAST(CGraphicsInheritTypeLink, pHit)) {
        long relation = pLink->m_nRelationType;
        if (Shell())
            Shell()->OpenRelationForm(relation);
    }
    pContainer->m_pSelected = nullptr;
}

void CTreeView::OnCopyNode()
{
    CGraphicsContainer* pContainer = GetContainer();
    CTreeDoc* pDoc = GetTreeDoc();
    if (!pContainer || !pDoc)
        return;
    CGraphicsObject* pSelected = CurrentGraphicsObject;
    if (!pSelected || pContainer->FindNode(pSelected->m_strName) != pSelected)
        pSelected = pContainer->m_pMoveCandidate;
    if (!pSelected)
        return;
    pDoc->m_bTreeModified = TRUE;
    pDoc->SaveDeletions();
    pContainer->BeginCopyNode(pSelected);
    pSelected->SetFlags(-2);
    Invalidate(TRUE);
    pDoc->m_bTreeModified = TRUE;
    pDoc->SaveDeletions();
    theApp.SaveDirectoryDiagrams();
}

// ---- The click that places a new node ----

BOOL CTreeView::CheckNewNodePlacement(CGraphicsObject* pHit, const CString& parentType, long clickedId,
                                      long* pNewId, BOOL* pWebPageChosen)
{
    CGraphicsContainer* pContainer = GetContainer();
    const int kind = DirectoryKind();
    const CString type = m_strNewNodeType;
    const BOOL isForm = BeginsWith(type, "Dialog") || BeginsWith(type, "Form") || BeginsWith(type, "Web Form");
    const BOOL underForm = BeginsWith(parentType, "User Interface") || BeginsWith(parentType, "Form") ||
                           BeginsWith(parentType, "Dialog");
    CGraphicsTreeNode* pParent = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pHit);
    if (!pParent || clickedId < 0)
        pParent = nullptr;
    auto refuse = [&](int mode) {
        m_strNewNodeType.Empty();
        m_strNewNodePath.Empty();
        pContainer->m_nEditMode = mode;
        return FALSE;
    };
    if ((isForm && !underForm) || (pParent && type == "Database")) {
        AfxMessageBox("Warning! '" + type + "' object can not be a sub-object of the type '" + parentType + "' object.\n" + type +
             "' object is best be a sub-object of the 'User Interface' or form.\n", MB_OK);
        pContainer->m_nEditMode = 0;
        return refuse(CONTAINER_MODE_SELECT);
    }
    if (pContainer->m_bExpandBoxHit)
        return TRUE;
    const CString parentId = pParent ? DecimalText(clickedId) : CString("-1");
    if (kind == 1) {
        if (pParent) {
            if (theApp.CheckDuplicateMatterName(parentId, m_strNewNodeName, "-1"))
                return refuse(CONTAINER_MODE_SELECT);
            const long owner = theModelDatabase.GetOwnerMatterId(parentId);
            if (owner >= 0 && BeginsWith(theModelDatabase.GetMatterDataType(DecimalText(owner)), "Database Table")) {
                AfxMessageBox("Caution! The database table field object ( ID=" + parentId +
                     " ) can not have any child object, i.e. it can not be a folder.", MB_OK);
                return refuse(CONTAINER_MODE_SELECT);
            }
            const CString rowType = theModelDatabase.GetMatterDataType(parentId);
            if (BeginsWith(rowType, "Web Page") || BeginsWith(rowType, "Web Form")) {
                AfxMessageBox("Caution! the data of web page is from customer's web file. you could not change it here", MB_OK);
                return refuse(CONTAINER_MODE_SELECT);
            }
            if (rowType == "Web Server") {
                if (m_strNewNodeType.IsEmpty())
                    m_strNewNodeType = "Web Page";
                if (m_strNewNodePath.IsEmpty()) {
                    CFileDialog dlg(TRUE, "MODEL", "*.html;*htm", OFN_HIDEREADONLY,
                                    theApp.MakeFileFilter("Choose A Web Page!", "html", "html;*htm"));
                    dlg.m_ofn.lpstrTitle = "Choose a web page address when tree is adding in a new node";
                    CString folder = theApp.m_strProjectFolder + "\\WWW";
                    dlg.m_ofn.lpstrInitialDir = folder;
                    if (dlg.DoModal() != IDOK) {
                        pContainer->m_nEditMode = 0;
                        return FALSE;
                    }
                    m_strNewNodePath = dlg.GetPathName();
                }
                CString fileName = FileNameOf(m_strNewNodePath);
                fileName.Trim();
                if (m_strNewNodePath.IsEmpty()) {
                    AfxMessageBox("Caution! the html file name is empty.", MB_OK);
                    pContainer->m_nEditMode = 0;
                    return FALSE;
                }
                // Only a regular file: a folder or a device named like a page is no page.
                if (!AfxIsRegularFile(m_strNewNodePath)) {
                    AfxMessageBox("Caution! the html file did not exist.", MB_OK);
                    pContainer->m_nEditMode = 0;
                    return FALSE;
                }
                const int dot = fileName.ReverseFind('.');
                if (dot < 0) {
                    AfxMessageBox("Caution! the file is not a html file.", MB_OK);
                    pContainer->m_nEditMode = 0;
                    return FALSE;
                }
                CString extension = fileName.Mid(dot + 1);
                extension.MakeUpper();
                if (extension != "HTML" && extension != "HTM") {
                    AfxMessageBox("Caution! the html file is not a html file.", MB_OK);
                    pContainer->m_nEditMode = 0;
                    return FALSE;
                }
                m_strNewNodeName = fileName.Left(dot);
                *pWebPageChosen = TRUE;
            } else if (BeginsWith(m_strNewNodeType, "Web Page")) {
                AfxMessageBox("Warning! This web page object should move to web server 'WWW' as its a sub object.", MB_OK);
            }
        }
        // Where it goes is known now: a name that cannot become code there is refused as the Object
        // Definition Form refuses it, before anything is made.
        const std::vector<CString> refusals =
            TypedNewObjectNameRefusals(pParent ? clickedId : -1, {m_strNewNodeName}, m_strNewNodeType);
        if (!refusals.empty()) {
            AfxMessageBox(refusals.front(), MB_OK);
            return refuse(CONTAINER_MODE_SELECT);
        }
        AddObjectNode(m_strNewNodeName, pNewId, pParent);
        ::SetCursor(ArrowCursor);
    } else if (kind == 2) {
        if (pParent) {
            if (theApp.CheckDuplicateProcessName(parentId, m_strNewNodeName, "-1"))
                return refuse(CONTAINER_MODE_SELECT);
            const CString category = pParent->m_strCategory;
            if (!category.IsEmpty() && category != "Process") {
                AfxMessageBox(DirectoryMessage(IDS_NOT_WORKFLOW_SEE_DESCRIPTION, category), MB_OK);
                pContainer->m_nEditMode = 0;
                return FALSE;
            }
        }
        AddProcessNode(pParent ? clickedId : -1, m_strNewNodeName);
    } else if (kind == 3) {
        if (pParent && theApp.CheckDuplicateActorName(parentId, m_strNewNodeName, "-1"))
            return refuse(CONTAINER_MODE_SELECT);
        AddActorNode(m_strNewNodeName);
    }
    return TRUE;
}

void CTreeView::OpenChosenWebPage(long newId)
{
    if (CFrameWnd* pFrame = GetParentFrame())
        ::SetWindowPos(pFrame->m_hWnd, HWND_TOP, 0, 0, 270, 770, SWP_SHOWWINDOW);
    CMatterObject* pObject = CMatterObject::LoadOrCreate(newId);
    if (!pObject)
        return;
    CString page = pObject->m_strShowName;
    int at = page.Find('/');
    if (at < 0)
        at = page.Find('\\');
    if (at >= 0)
        page = page.Mid(at + 1);
    if (Shell())
        Shell()->OpenFormWebPage(theApp.m_strProjectFolder + "\\WWW\\" + page, pObject, -1, -1, 1);
    else
        delete pObject;
    SetDirectoryScrollSizes();
}

// ---- The node adders ----

void CTreeView::AddObjectNode(CString name, long* pNewId, CGraphicsObject* pParent)
{
    CString nativeName = m_strNewNodeNativeName;
    const CString typedName = TypedElementName(name, nativeName);
    if (auto* pParentNode = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pParent))
        if (pParentNode->m_strDataType == "User Interface" && m_strNewNodeType.IsEmpty())
            m_strNewNodeType = (GetAsyncKeyState(VK_CONTROL) & 0x8000) ? "Form On Menu" : "Dialog On Menu";
    const CString type = m_strNewNodeType;
    CString initialValue;
    BOOL typeKnown = FALSE;
    if (!type.IsEmpty()) {
        CUserDataTypeDefinitionSet definition(theModelDatabase.m_pDatabase);
        definition.m_strFilter = "Data_Type = '" + SqlQuote(type) + "'";
        definition.Open();
        if (!definition.IsEOF()) {
            typeKnown = TRUE;
            initialValue = definition.m_Data_Initial_Value;
        }
        definition.Close();
    }
    // A name made of the new id is the shown name too when no native name was given.
    auto setName = [&](CMatterSet& row, const CString& rowName) {
        CString programmingName;
        MakeObjectProgrammingName(rowName, programmingName);
        row.m_Name = rowName;
        row.m_Programming_Object_Name = programmingName;
        if (nativeName.IsEmpty())
            row.m_FormShow_Name = rowName;
    };
    auto fill = [&](CMatterSet& row) {
        if (!nativeName.IsEmpty())
            row.m_FormShow_Name = nativeName;
        row.m_Description = "";
        row.m_Data_Type = type;
        row.m_Special_Initial_Value = typeKnown ? initialValue : CString();
        row.m_Node_Color = "";
        row.m_Attribute = "";
        row.m_Private_Type = "public";
        row.m_Object_Storage = "automatic";
        if (type == "Dialog Typing Box")
            row.m_X = 513, row.m_Y = 440;
        else if (BeginsWith(type, "Form"))
            row.m_X = 1001, row.m_Y = 660;
        else if (BeginsWith(type, "Dialog"))
            row.m_X = 731, row.m_Y = 531;
    };
    const long id = AddElementRow<CMatterSet>("Matter_ID", &CMatterSet::m_Matter_ID, 1, typedName, name, setName, fill);
    if (id < 0) {
        AfxMessageBox(DirectoryMessage(IDS_CANNOT_CREATE_REPOSITORY_OBJECT, ""), MB_OK);
        ::SetCursor(ArrowCursor);
        return;
    }
    *pNewId = id;
    auto* pNode = new CGraphicsTreeNode(DecimalText(id), name, nativeName, "Matter", "", new CGraphicsTextBox);
    pNode->m_strDataType = type;
    if (CGraphicsContainer* pContainer = GetContainer())
        pContainer->BeginPlaceObject(pNode);
    if (CTreeDoc* pDoc = GetTreeDoc())
        pDoc->m_bTreeModified = TRUE;
    if (id >= 0 && (BeginsWith(type, "Dialog") || BeginsWith(type, "Form") || BeginsWith(type, "Web Form")) &&
        !HasRow<CFormAndTransferSet>("FormingMatter_ID = " + DecimalText(id))) {
        CFormAndTransferSet form(theModelDatabase.m_pDatabase);
        form.m_strFilter = "1 = 0";
        form.Open();
        form.AddNew();
        form.m_FormingMatter_ID = id;
        form.Update();
        form.Close();
    }
    // The type was this node's, as the process and actor adders leave theirs: a plain Add after
    // Add Database must not make a second database.
    m_strNewNodeType.Empty();
    m_strNewNodeNativeName.Empty();
}

void CTreeView::AddActorNode(CString name)
{
    CString nativeName = m_strNewNodeNativeName;
    const CString typedName = TypedElementName(name, nativeName);
    const long id = AddElementRow<CActorSet>(
        "Actor_ID", &CActorSet::m_Actor_ID, 3, typedName, name,
        [&](CActorSet& row, const CString& rowName) {
            row.m_Name = rowName;
            row.m_Programming_Actor_Name.Empty();
            row.m_ActorShow_Name = nativeName;
            TidyActorRowNames(rowName, row.m_Programming_Actor_Name, row.m_ActorShow_Name);
        },
        [](CActorSet& row) { row.m_Description.Empty(); });
    if (id < 0) {
        AfxMessageBox(DirectoryMessage(IDS_CANNOT_CREATE_REPOSITORY_OBJECT, ""), MB_OK);
        return;
    }
    auto* pNode = new CGraphicsTreeNode(DecimalText(id), name, nativeName, "Actor", "", new CGraphicsTextBox);
    if (CGraphicsContainer* pContainer = GetContainer())
        pContainer->BeginPlaceObject(pNode);
    if (CTreeDoc* pDoc = GetTreeDoc())
        pDoc->m_bTreeModified = TRUE;
    m_strNewNodeType.Empty();
    m_strNewNodeNativeName.Empty();
}

void CTreeView::AddProcessNode(long parentId, CString name)
{
    CString nativeName = m_strNewNodeNativeName;
    const BOOL command = EndsWithCommandSymbol(name);
    const CString typedName = TypedElementName(name, nativeName, command);
    // Only a typed name can be a command's: a generated one never ends in its symbol.
    const CString commandCategory =
        !typedName.IsEmpty() && command ? "Program " + GetCommandProcessKind(typedName) : CString();
    CString category;
    const long id = AddElementRow<CProcessSet>(
        "Process_ID", &CProcessSet::m_Process_ID, 2, typedName, name,
        [&](CProcessSet& row, const CString& rowName) {
            row.m_Name = rowName;
            row.m_Process_Category = commandCategory;
            row.m_Programming_Name.Empty();
            row.m_ProcessShow_Name = nativeName;
            TidyProcessRowNames(rowName, row.m_Process_Category, row.m_Programming_Name, row.m_ProcessShow_Name);
            category = row.m_Process_Category;
        },
        [](CProcessSet&) {});
    if (id < 0) {
        AfxMessageBox(DirectoryMessage(IDS_CANNOT_CREATE_REPOSITORY_OBJECT, ""), MB_OK);
        return;
    }
    CurrentProcessId = DecimalText(id);

    if (SameClassAddPending) {
        SameClassAddPending = 0;
    } else if (parentId > 0) {
        const CString owner = CProcessObject::GetOwnerMatterOfProcess(parentId);
        CString parentCategory;
        {
            CProcessSet parent(theModelDatabase.m_pDatabase);
            parent.m_strFilter = "Process_ID = " + DecimalText(parentId);
            parent.Open();
            if (!parent.IsEOF())
                parentCategory = parent.m_Process_Category;
            parent.Close();
        }
        if (BeginsWith(parentCategory, "Program Form") || BeginsWith(parentCategory, "Program Dialog") ||
            BeginsWith(parentCategory, "Process Web Page")) {
            AfxMessageBox("It is the best designing that the new process and its parent form have the same class.", MB_OK);
        } else if (atol(owner.GetString()) >= 0) {
            // A folder member of the parent's Object is the class; without one a folder is made.
            CString objectId = owner;
            {
                CProcessMatterSet link(theModelDatabase.m_pDatabase);
                link.m_strFilter = "Process_ID = " + DecimalText(parentId);
                link.Open();
                if (!link.IsEOF() && link.m_Matter_ID >= 0)
                    objectId = DecimalText(link.m_Matter_ID);
                link.Close();
            }
            std::vector<long> members;
            {
                CMatterSubMatterSet pairs(theModelDatabase.m_pDatabase);
                pairs.m_strFilter = "Matter_ID = " + objectId;
                pairs.Open();
                for (; !pairs.IsEOF(); pairs.MoveNext())
                    members.push_back(pairs.m_SubMatter_ID);
                pairs.Close();
            }
            long folder = -1;
            for (long member : members) {
                const CString memberType = theModelDatabase.GetMatterDataType(DecimalText(member));
                if (memberType == "Folder" || memberType == "fold" || memberType == "User Interface") {
                    folder = member;
                    break;
                }
            }
            if (folder >= 0) {
                AddProcessMatter(id, folder);
            } else {
                folder = MakeFolderObject(name, nativeName, HasDoubleByteChars(nativeName));
                if (folder >= 0) {
                    if (CGraphicsContainer* pObjects = theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_OBJECT))
                        pObjects->SetNodeParent(DecimalText(folder), objectId);
                    CurrentObjectId = DecimalText(folder);
                    CurrentObjectName = name;
                    AddProcessMatter(id, folder);
                }
            }
        }
    } else {
        // A root process: the user picks the root Object it belongs to, or a new root folder.
        struct Root {
            CString showName;
            long id;
        };
        std::vector<Root> roots;
        {
            std::set<long> members;
            CMatterSubMatterSet pairs(theModelDatabase.m_pDatabase);
            pairs.Open();
            for (; !pairs.IsEOF(); pairs.MoveNext())
                members.insert(pairs.m_SubMatter_ID);
            pairs.Close();
            CMatterSet objects(theModelDatabase.m_pDatabase);
            objects.Open();
            for (; !objects.IsEOF(); objects.MoveNext())
                if (objects.m_Data_Type != "Database" && objects.m_Data_Type != "Web Server" &&
                    !members.count(objects.m_Matter_ID))
                    roots.push_back({objects.m_FormShow_Name, objects.m_Matter_ID});
            objects.Close();
        }
        const CString folderNative = NativeInputMode ? "项目_" + nativeName : "subject_" + name;
        long classId = -1;
        if (!roots.empty()) {
            CGraphicsContainer* pContainer = GetContainer();
            if (!pContainer || pContainer->m_nEditMode != CONTAINER_MODE_PLACE_NODE)
                return;
            CString list;
            for (const Root& root : roots)
                list += root.showName + "  :" + DecimalText(root.id) + ";";
            list += "(a new one root object) " + folderNative + "  :-1";
            DialogIdTable[53] = IDD_SELECT_ONE; // the select-one dialog's English template
            CSelectOneDlg dlg;
            dlg.m_strTitle = "Root class Name List: (new process will be defined in the selected object class)";
            dlg.m_strNameList = list;
            if (dlg.DoModal() == IDCANCEL)
                return;
            classId = dlg.m_nSelectedID;
        }
        if (classId < 0)
            classId = MakeFolderObject(name, nativeName, NativeInputMode);
        if (classId >= 0)
            AddProcessMatter(id, classId);
    }

    auto* pNode = new CGraphicsTreeNode(DecimalText(id), name, nativeName, "Process", category, new CGraphicsTextBox);
    pNode->m_strCategory = category;
    if (CGraphicsContainer* pContainer = GetContainer())
        pContainer->BeginPlaceObject(pNode);
    if (CTreeDoc* pDoc = GetTreeDoc())
        pDoc->m_bTreeModified = TRUE;
    m_strNewNodeType.Empty();
    m_strNewNodeNativeName.Empty();
}

// ---- Class-node processes ----

BOOL CTreeView::AddSubClass(long classProcessId, CString name, long* pNewObjectId)
{
    if (!(theApp.m_nWorkingPhase & (2 | 32))) {
        TellDesignPhaseOnly();
        return FALSE;
    }
    if (classProcessId <= 0)
        return AddSubClassObject(-1, name, pNewObjectId);
    if (!HasRow<CProcessSet>("Process_ID = " + DecimalText(classProcessId) + " AND Process_Category = 'Process Class Node'")) {
        AfxMessageBox(DirectoryMessage(IDS_NOT_A_CLASS_NODE, ""), MB_OK);
        return FALSE;
    }
    CProcessMatterSet link(theModelDatabase.m_pDatabase);
    link.m_strFilter = "Process_ID = " + DecimalText(classProcessId);
    link.Open();
    const long objectId = link.IsEOF() ? -1 : link.m_Matter_ID;
    const BOOL found = !link.IsEOF();
    link.Close();
    if (found)
        return AddSubClassObject(objectId, name, pNewObjectId);
    // A class process without its Object: nothing to create, and the caller is told so.
    *pNewObjectId = -1;
    return TRUE;
}

BOOL CTreeView::AddSubClassObject(long classObjectId, CString name, long* pNewObjectId)
{
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    if (classObjectId >= 0) {
        CMatterSet classRow(pDatabase);
        classRow.m_strFilter = "Matter_ID = " + DecimalText(classObjectId);
        classRow.Open();
        const BOOL same = !classRow.IsEOF() && SameClassName(classRow.m_Name, name);
        classRow.Close();
        if (same) {
            AfxMessageBox(DirectoryMessage(IDS_SAME_NAME_AS_PARENT_OBJECT, ""), MB_OK);
            return FALSE;
        }
    }
    if (classObjectId > 0) {
        std::vector<long> members;
        {
            CMatterSubMatterSet pairs(pDatabase);
            pairs.m_strFilter = "Matter_ID = " + DecimalText(classObjectId);
            pairs.Open();
            for (; !pairs.IsEOF(); pairs.MoveNext())
                members.push_back(pairs.m_SubMatter_ID);
            pairs.Close();
        }
        for (long member : members) {
            CMatterSet row(pDatabase);
            row.m_strFilter = "Matter_ID = " + DecimalText(member);
            row.Open();
            const CString memberName = row.IsEOF() ? CString() : row.m_Name;
            const BOOL same = !row.IsEOF() && SameClassName(memberName, name);
            row.Close();
            if (same) {
                AfxMessageBox(DirectoryMessage(IDS_NAME_IN_USE_ELSEWHERE, memberName), MB_OK);
                return FALSE;
            }
        }
    } else {
        std::set<long> members;
        {
            CMatterSubMatterSet pairs(pDatabase);
            pairs.Open();
            for (; !pairs.IsEOF(); pairs.MoveNext())
                members.insert(pairs.m_SubMatter_ID);
            pairs.Close();
        }
        std::vector<long> sameNamed;
        {
            CMatterSet rows(pDatabase);
            rows.Open();
            for (; !rows.IsEOF(); rows.MoveNext())
                if (SameClassName(rows.m_Name, name) && !members.count(rows.m_Matter_ID))
                    sameNamed.push_back(rows.m_Matter_ID);
            rows.Close();
        }
        for (long object : sameNamed)
            if (HasRow<CProcessMatterSet>("Matter_ID = " + DecimalText(object))) {
                AfxMessageBox(DirectoryMessage(IDS_NAME_IN_USE_ELSEWHERE, name), MB_OK);
                return FALSE;
            }
    }

    CMatterLink link;
    CMatterObject* pObject = link.GetMatter();
    if (!pObject) {
        AfxMessageBox(DirectoryMessage(IDS_CANNOT_CREATE_REPOSITORY_OBJECT, ""), MB_OK);
        return FALSE;
    }
    const long id = pObject->m_nMatterID;
    pObject->m_strShowName = name;
    CString current = pObject->m_strName;
    current.Trim();
    if (current.IsEmpty())
        pObject->m_strName = name;
    // A native name gives way to the generated one before the row is written, so that the save
    // never meets a name it cannot make a programming name of.
    if (NativeLanguageMode && HasDoubleByteChars(pObject->m_strName)) {
        pObject->m_strName = MakeElementProgramName(nullptr, id, 1);
        link.m_strName = pObject->m_strName;
    }
    CMatterObject::Save(pObject);
    delete pObject;
    *pNewObjectId = id;

    if (classObjectId >= 0) {
        long classId = classObjectId;
        if (CMatterObject* pClass = CMatterObject::LoadOrCreate(classId)) {
            auto* pMember = new CSubMatterLink;
            pMember->m_nMatterID = classObjectId;
            pMember->m_nSubMatterID = id;
            pClass->m_memberList.AddTail(pMember);
            if (!HasRow<CMatterSubMatterSet>("Matter_ID = " + DecimalText(classObjectId) + " AND SubMatter_ID = " + DecimalText(id))) {
                CMatterSubMatterSet pair(pDatabase);
                pair.m_strFilter = "1 = 0";
                pair.Open();
                pair.AddNew();
                pair.m_Matter_ID = classObjectId;
                pair.m_SubMatter_ID = id;
                pair.Update();
                pair.Close();
            }
            CMatterObject::Save(pClass);
            delete pClass;
        }
        theModelService.DeleteMatterIfUnnamed(classObjectId);
        theModelService.DeleteMatterIfUnnamed(id);
    }
    AfxMessageBox(DirectoryMessage(IDS_NEW_CLASS_NAME, name + " :" + DecimalText(id)), MB_OK);
    return TRUE;
}

void CTreeView::AddClassNodeProcess(long parentClassProcessId, CString name, long objectId)
{
    CProcessLink link;
    CProcessObject* pProcess = link.GetProcess();
    if (!pProcess) {
        AfxMessageBox(DirectoryMessage(IDS_CANNOT_CREATE_REPOSITORY_OBJECT, ""), MB_OK);
        return;
    }
    const long id = pProcess->m_nProcessID;
    pProcess->m_strProcessShowName = name;
    CString current = pProcess->m_strName;
    current.Trim();
    if (current.IsEmpty())
        pProcess->m_strName = name;
    pProcess->m_strCategory = "Process Class Node";
    CProcessObject::Save(pProcess);
    delete pProcess;
    if (parentClassProcessId > 0) {
        CProcessSubProcessSet pair(theModelDatabase.m_pDatabase);
        pair.m_strFilter = "1 = 0";
        pair.Open();
        pair.AddNew();
        pair.m_Process_ID = parentClassProcessId;
        pair.m_Sub_ID = id;
        pair.Update();
        pair.Close();
        if (CGraphicsContainer* pProcesses = theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_PROCESS))
            pProcesses->SetNodeParent(DecimalText(id), DecimalText(parentClassProcessId));
    }
    // Without an Object (the class process had none) the process stays without a class row.
    if (objectId >= 0)
        AddProcessMatter(id, objectId);
    theApp.GetProcessIdOfMatterNode(DecimalText(objectId));
    // The class process's node takes its Object's class label.
    theApp.GetMatterIdOfProcessNode(DecimalText(id));
}

// ---- The relation links of the Object directory ----

BEGIN_MESSAGE_MAP(CTreeInheritTypeView, CTreeView)
    ON_COMMAND(ID_TREE_ADD_RELATION_LINK, OnAddRelationLink)
    ON_COMMAND(ID_TREE_SHOW_RELATION_LINKS, OnShowRelationLinks)
    ON_UPDATE_COMMAND_UI(ID_TREE_SHOW_RELATION_LINKS, OnUpdateShowRelationLinks)
END_MESSAGE_MAP()

CTreeInheritTypeView::~CTreeInheritTypeView() = default;

BOOL CTreeInheritTypeView::ChooseRelationType(long& relationId, int& direction, CString& name)
{
    DialogIdTable[4] = NativeLanguageMode ? 10165 : 165;
    CObList* pTypes = CRelationObject::ListRelationTypes();
    CRelationDefinitionDlg dlg;
    dlg.m_pRelationTypes = pTypes;
    dlg.m_nMode = 1;
    const INT_PTR answer = dlg.DoModal();
    if (pTypes) {
        DeleteAllObjects(pTypes);
        delete pTypes;
    }
    if (answer != IDOK)
        return FALSE;
    relationId = dlg.m_nChosenRelaID;
    direction = dlg.m_nDirection < 0 || dlg.m_nDirection > 2 ? 0 : dlg.m_nDirection;
    name = dlg.m_strResultName;
    if (relationId == -1) {
        CInheritTypeDefinitionSet types(theModelDatabase.m_pDatabase);
        types.Open();
        BOOL exists = FALSE;
        for (; !types.IsEOF() && !exists; types.MoveNext())
            exists = types.m_Name == name;
        types.Close();
        if (exists) {
            AfxMessageBox(DirectoryMessage(IDS_RELATION_NAME_EXISTS, name), MB_OK);
            return FALSE;
        }
        long newId = -1;
        CRelationObject* pRelation = CRelationObject::LoadOrCreate(newId);
        if (!pRelation) {
            AfxMessageBox(DirectoryMessage(IDS_CANNOT_CREATE_RELATION, ""), MB_OK);
            return FALSE;
        }
        pRelation->m_strName = name;
        pRelation->m_nDirection = direction;
        pRelation->m_strDescription = dlg.m_strDescription;
        CRelationObject::Save(pRelation);
        relationId = pRelation->m_nRelaID;
        delete pRelation;
    } else {
        CInheritTypeDefinitionSet type(theModelDatabase.m_pDatabase);
        type.m_strFilter = "Rela_ID = " + DecimalText(relationId);
        type.Open();
        if (!type.IsEOF()) {
            direction = (int)type.m_Direction;
            name = type.m_Name;
        }
        type.Close();
    }
    return TRUE;
}

void CTreeInheritTypeView::OnAddRelationLink()
{
    CGraphicsContainer* pContainer = GetContainer();
    if (!pContainer)
        return;
    long relationId = -1;
    int direction = 0;
    CString name;
    if (!ChooseRelationType(relationId, direction, name))
        return;
    CInheritMatterSet row(theModelDatabase.m_pDatabase);
    row.m_strFilter = "1 = 0";
    row.Open();
    row.AddNew();
    row.m_Rela_ID = relationId;
    row.m_FromMatter_ID = -1;
    row.m_ToMatter_ID = -1;
    row.m_Direction = direction;
    row.m_Extend = 0;
    row.Update();
    const long tag = row.GetLastInsertedKey();
    row.Close();
    auto* pLink = new CGraphicsInheritTypeLink(DecimalText(tag), name, direction);
    pLink->m_nRelationType = relationId;
    LinkFirstEndPending = 1;
    pContainer->BeginPlaceObject(pLink);
    if (CTreeDoc* pDoc = GetTreeDoc())
        pDoc->m_bTreeModified = TRUE;
}

void CTreeInheritTypeView::EditRelationLink(CGraphicsInheritTypeLink* pLink)
{
    if (!pLink)
        return;
    long relationId = -1;
    int direction = 0;
    CString name;
    if (!ChooseRelationType(relationId, direction, name))
        return;
    pLink->m_strLabel = name;
    pLink->m_nRelationType = relationId;
    CInheritMatterSet row(theModelDatabase.m_pDatabase);
    row.m_strFilter = "Tag = " + DecimalText(GraphicsNameToId(pLink->m_strName));
    row.Open();
    if (!row.IsEOF()) {
        row.Edit();
        row.m_Rela_ID = relationId;
        row.Update();
    }
    row.Close();
}

void CTreeInheritTypeView::OnShowRelationLinks()
{
    if (CGraphicsContainer* pContainer = GetContainer()) {
        pContainer->m_bShowLinks = !pContainer->m_bShowLinks;
        Invalidate(TRUE);
    }
}

void CTreeInheritTypeView::OnUpdateShowRelationLinks(CCmdUI* pCmdUI)
{
    CGraphicsContainer* pContainer = GetContainer();
    pCmdUI->SetCheck(pContainer && pContainer->m_bShowLinks ? 1 : 0);
}
