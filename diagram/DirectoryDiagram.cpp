#include "diagram/DirectoryDiagram.h"

#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/InheritTypeLink.h"
#include "model/RelationObject.h"
#include "platform/db/DBException.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

int DirectoryContainerIndexOfKind(const CString& kindText)
{
    if (kindText == "Matter")
        return DIRECTORY_CONTAINER_OBJECT;
    if (kindText == "Process")
        return DIRECTORY_CONTAINER_PROCESS;
    if (kindText == "Actor")
        return DIRECTORY_CONTAINER_ACTOR;
    return -1;
}

int DirectoryContainerIndexOfDeletionKind(int deletionKind)
{
    switch (deletionKind) {
    case 1: return DIRECTORY_CONTAINER_OBJECT;
    case 2: return DIRECTORY_CONTAINER_PROCESS;
    case 3: return DIRECTORY_CONTAINER_ACTOR;
    default: return -1;
    }
}

int DeletionKindOfKindText(const CString& kindText)
{
    if (kindText == "Matter")
        return 1;
    if (kindText == "Process")
        return 2;
    if (kindText == "Actor")
        return 3;
    return 0;
}

BOOL TidyActorRowNames(const CString& name, CString& programmingName, CString& shownName)
{
    const CString oldProgrammingName = programmingName, oldShownName = shownName;
    if (programmingName.IsEmpty())
        MakeProgrammingName(name, programmingName);
    if (shownName.IsEmpty())
        shownName = name;
    return programmingName != oldProgrammingName || shownName != oldShownName;
}

BOOL TidyProcessRowNames(const CString& name, CString& category, CString& programmingName, CString& shownName)
{
    const CString oldCategory = category, oldProgrammingName = programmingName, oldShownName = shownName;
    const TCHAR last = name.IsEmpty() ? '\0' : name[name.GetLength() - 1];
    if (category == "Program Command" || category.Find("Program Form") == 0 ||
        category.Find("Program Dialog") == 0 || category.Find("Process Web Page") == 0) {
        programmingName = name;
    } else if (last == ';' || last == '?') {
        category = "Program Command";
        programmingName = name;
    } else {
        if (category.IsEmpty())
            category = "Process";
        MakeProgrammingName(name, programmingName);
        if (shownName.IsEmpty())
            shownName = name;
    }
    return category != oldCategory || programmingName != oldProgrammingName || shownName != oldShownName;
}

CDirectoryDiagram::CDirectoryDiagram(int nKind) : m_pContainer(new CGraphicsContainer), m_nKind(nKind) {}

CDirectoryDiagram::~CDirectoryDiagram()
{
    delete m_pContainer;
}

// ---- Building and storing, the same for the three directories ----

namespace {

// What sets the three directories apart: their tables, their messages, how a row is tidied and
// how a row becomes a node. The element table's key and the parent column of the link table have
// the same name.
struct ObjectRows
{
    using Element = CMatterSet;
    using Link = CMatterSubMatterSet;
    static constexpr LPCTSTR kKind = "Matter";
    static constexpr LPCTSTR kIdColumn = "Matter_ID";
    static constexpr UINT kElementMessage = IDS_CANNOT_OPEN_OBJECTS;
    static constexpr UINT kLinkMessage = IDS_CANNOT_OPEN_MEMBER_LINKS;

    static long Id(const Element& set) { return set.m_Matter_ID; }
    static CString Category(const Element&) { return CString(); }
    static long Child(const Link& set) { return set.m_SubMatter_ID; }
    static long Parent(const Link& set) { return set.m_Matter_ID; }
    static void SetLink(Link& set, long parent, long child)
    {
        set.m_Matter_ID = parent;
        set.m_SubMatter_ID = child;
    }
    // FALSE when the row is to be deleted.
    static bool Tidy(Element& set)
    {
        CString name = set.m_Name, type = set.m_Data_Type;
        name.Trim();
        type.Trim();
        if (name.IsEmpty())
            return false;
        CString programmingName = set.m_Programming_Object_Name, shownName = set.m_FormShow_Name;
        if (type != "Label" && type != "GroupBox" && type != "Picture") {
            name.Replace('-', '_');
            name.Replace(':', '_');
            MakeObjectProgrammingName(name, programmingName);
        }
        if (programmingName.IsEmpty())
            MakeObjectProgrammingName(name, programmingName);
        if (shownName.IsEmpty())
            shownName = name;
        if (type.Find("Database Key Text") == 0)
            type = "Database Key Text";
        else if (type.Find("Text") == 0 || type.Find("text") == 0)
            type = "Text";
        if (name != set.m_Name || type != set.m_Data_Type || programmingName != set.m_Programming_Object_Name ||
            shownName != set.m_FormShow_Name) {
            set.Edit();
            set.m_Name = name;
            set.m_Data_Type = type;
            set.m_Programming_Object_Name = programmingName;
            set.m_FormShow_Name = shownName;
            set.Update();
        }
        return true;
    }
    static CGraphicsTreeNode* MakeNode(Element& set)
    {
        CString native = set.m_FormShow_Name;
        auto* pNode = new CGraphicsTreeNode(IntToText((int)set.m_Matter_ID), set.m_Name, native, kKind, "",
                                            new CGraphicsTextBox);
        pNode->m_bOpened = set.m_NodeOpened ? 1 : 0;
        pNode->m_strDataType = set.m_Data_Type;
        return pNode;
    }
    static void AfterNode(Element&) {}
};

struct ProcessRows
{
    using Element = CProcessSet;
    using Link = CProcessSubProcessSet;
    static constexpr LPCTSTR kKind = "Process";
    static constexpr LPCTSTR kIdColumn = "Process_ID";
    static constexpr UINT kElementMessage = IDS_CANNOT_OPEN_PROCESSES;
    static constexpr UINT kLinkMessage = IDS_CANNOT_OPEN_SUB_PROCESSES;

    static long Id(const Element& set) { return set.m_Process_ID; }
    static CString Category(const Element& set) { return set.m_Process_Category; }
    static long Child(const Link& set) { return set.m_Sub_ID; }
    static long Parent(const Link& set) { return set.m_Process_ID; }
    static void SetLink(Link& set, long parent, long child)
    {
        set.m_Process_ID = parent;
        set.m_Sub_ID = child;
    }
    static bool Tidy(Element& set)
    {
        if (set.m_Name.IsEmpty())
            return false;
        CString category = set.m_Process_Category, programmingName = set.m_Programming_Name;
        CString shownName = set.m_ProcessShow_Name;
        if (TidyProcessRowNames(set.m_Name, category, programmingName, shownName)) {
            set.Edit();
            set.m_Process_Category = category;
            set.m_Programming_Name = programmingName;
            set.m_ProcessShow_Name = shownName;
            set.Update();
        }
        return true;
    }
    static CGraphicsTreeNode* MakeNode(Element& set)
    {
        CString native = set.m_ProcessShow_Name;
        auto* pNode = new CGraphicsTreeNode(IntToText((int)set.m_Process_ID), set.m_Name, native, kKind,
                                            set.m_Process_Category, new CGraphicsTextBox);
        pNode->m_bOpened = set.m_NodeOpened ? 1 : 0;
        pNode->m_strCategory = set.m_Process_Category;
        return pNode;
    }
    // The category's old name is renamed in the model; the node keeps the text it was built with.
    static void AfterNode(Element& set)
    {
        if (set.m_Process_Category == "Manual Coding") {
            set.Edit();
            set.m_Process_Category = "Modular Coding";
            set.Update();
        }
    }
};

struct ActorRows
{
    using Element = CActorSet;
    using Link = CActorSubActorSet;
    static constexpr LPCTSTR kKind = "Actor";
    static constexpr LPCTSTR kIdColumn = "Actor_ID";
    static constexpr UINT kElementMessage = IDS_CANNOT_OPEN_ACTORS;
    static constexpr UINT kLinkMessage = IDS_CANNOT_OPEN_SUB_ACTORS;

    static long Id(const Element& set) { return set.m_Actor_ID; }
    static CString Category(const Element&) { return CString(); }
    static long Child(const Link& set) { return set.m_SubActor_ID; }
    static long Parent(const Link& set) { return set.m_Actor_ID; }
    static void SetLink(Link& set, long parent, long child)
    {
        set.m_Actor_ID = parent;
        set.m_SubActor_ID = child;
    }
    static bool Tidy(Element& set)
    {
        if (set.m_Name.IsEmpty())
            return false;
        CString programmingName = set.m_Programming_Actor_Name, shownName = set.m_ActorShow_Name;
        if (TidyActorRowNames(set.m_Name, programmingName, shownName)) {
            set.Edit();
            set.m_Programming_Actor_Name = programmingName;
            set.m_ActorShow_Name = shownName;
            set.Update();
        }
        return true;
    }
    static CGraphicsTreeNode* MakeNode(Element& set)
    {
        CString native = set.m_ActorShow_Name;
        auto* pNode = new CGraphicsTreeNode(IntToText((int)set.m_Actor_ID), set.m_Name, native, kKind, "",
                                            new CGraphicsTextBox);
        pNode->m_bOpened = set.m_NodeOpened ? 1 : 0;
        return pNode;
    }
    static void AfterNode(Element&) {}
};

template <class TSet>
void ReleaseSet(TSet*& pSet)
{
    if (pSet) {
        if (pSet->IsOpen())
            pSet->Close();
        delete pSet;
        pSet = nullptr;
    }
}

// The filter of the rows of an id; an id that is no decimal id selects no row.
CString DirectoryDiagramIdFilter(LPCTSTR column, const CString* id)
{
    if (!id)
        return CString();
    CString text = *id;
    if (!IsIdText(text))
        return "1 = 0";
    return CString(column) + " = " + text;
}

// Opens a new set with the filter into pSet; FALSE, after the message, when the table cannot be
// opened.
template <class TSet>
BOOL OpenSet(TSet*& pSet, const CString& filter, UINT message)
{
    ReleaseSet(pSet);
    pSet = new TSet(theModelDatabase.m_pDatabase);
    pSet->m_strFilter = filter;
    try {
        pSet->Open();
    } catch (CDBException* e) {
        e->Delete();
    }
    if (!pSet->IsOpen()) {
        ReleaseSet(pSet);
        AfxMessageBox(NativeLanguageMode ? message + 10000 : message, MB_OK);
        return FALSE;
    }
    return TRUE;
}

template <class K>
BOOL OpenElements(typename K::Element*& pSet, const CString* id)
{
    if (!OpenSet(pSet, DirectoryDiagramIdFilter(K::kIdColumn, id), K::kElementMessage))
        return FALSE;
    // The rows tidied up are written in one transaction: one commit for the table rather than one
    // (and a wait for the disk) per row. What was written before a failure is kept, as it was when
    // each row was committed by itself.
    CDatabase* pDatabase = pSet->m_pDatabase;
    const BOOL bTransaction = pDatabase && pDatabase->BeginTrans();
    try {
        for (; !pSet->IsEOF(); pSet->MoveNext())
            if (!K::Tidy(*pSet))
                pSet->Delete();
    } catch (...) {
        if (bTransaction)
            pDatabase->CommitTrans();
        throw;
    }
    if (bTransaction)
        pDatabase->CommitTrans();
    pSet->MoveFirst();
    return TRUE;
}

template <class K>
BOOL DirectoryDiagramOpenLinks(typename K::Link*& pSet, const CString* id)
{
    return OpenSet(pSet, DirectoryDiagramIdFilter(K::kIdColumn, id), K::kLinkMessage);
}

template <class K, class D>
BOOL SaveLinkRows(D& diagram, CGraphicsObject* pObject)
{
    CGraphicsNode* pNode = DYNAMIC_DOWNCAST(CGraphicsNode, pObject);
    if (!pNode)
        return FALSE;
    long id = 0;
    if (!TryTextToLong(pNode->m_strName, id))
        return TRUE; // no element's node: it has no rows
    CString name = pNode->m_strName;
    if (!DirectoryDiagramOpenLinks<K>(diagram.m_pLinkSet, &name))
        return FALSE;
    typename K::Link& set = *diagram.m_pLinkSet;
    std::vector<long> children;
    for (POSITION pos = pNode->m_childNames.GetHeadPosition(); pos;) {
        long child = 0;
        if (TryTextToLong(pNode->m_childNames.GetNext(pos), child) && child > 0)
            children.push_back(child);
    }
    // Rows that already name the children in their order (a re-link has written its own rows)
    // stay as they are: nothing is written, and the commit has nothing to wait for.
    std::vector<long> stored;
    for (; !set.IsEOF(); set.MoveNext())
        stored.push_back(K::Child(set));
    if (stored != children) {
        if (!stored.empty())
            set.MoveFirst();
        for (; !set.IsEOF(); set.MoveNext())
            set.Delete();
        for (long child : children) {
            set.AddNew();
            K::SetLink(set, id, child);
            set.Update();
        }
    }
    ReleaseSet(diagram.m_pLinkSet);
    return TRUE;
}

// Reads PROCESS_MATTER whole into the build's rows, in table order, for the notes of Object and
// process nodes. A link naming an id below 0 is deleted by the node that meets it, and a table
// that cannot be read fails there too: then the nodes read their links themselves.
void ReadClassLinks(DirectoryBuildRows& rows)
{
    CProcessMatterSet set(theModelDatabase.m_pDatabase);
    try {
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            if (set.m_Process_ID <= -1 || set.m_Matter_ID <= -1) {
                set.Close();
                return;
            }
            rows.processesOfObject.emplace(set.m_Matter_ID, set.m_Process_ID);
            rows.objectsOfProcess.emplace(set.m_Process_ID, set.m_Matter_ID);
        }
        set.Close();
    } catch (CDBException* e) {
        e->Delete();
        return;
    }
    rows.bLinks = true;
}

// Builds the hierarchy; more runs after the parent links (the Object directory's relation links)
// and answers FALSE when its table cannot be read.
template <class K, class D, class More>
int LoadDirectory(D& diagram, More more)
{
    if (!OpenElements<K>(diagram.m_pElementSet, nullptr))
        return 0;
    delete diagram.m_pContainer;
    diagram.m_pContainer = new CGraphicsContainer;
    CGraphicsContainer* pContainer = diagram.m_pContainer;
    typename K::Element& elements = *diagram.m_pElementSet;
    if (elements.IsEOF()) {
        ReleaseSet(diagram.m_pElementSet);
        return 1;
    }
    {
        // Each node takes its colour and class from the row it is made from, and its note from
        // the class links read once, instead of reading them again (thousands of one-row reads).
        DirectoryBuildRows rows;
        rows.kind = K::kKind;
        if (rows.kind != "Actor")
            ReadClassLinks(rows);
        CGraphicsTreeNode::s_pBuildRows = &rows;
        struct Reset
        {
            ~Reset() { CGraphicsTreeNode::s_pBuildRows = nullptr; }
        } reset;
        for (; !elements.IsEOF(); elements.MoveNext()) {
            if (elements.m_Name.IsEmpty())
                continue;
            rows.nId = K::Id(elements);
            rows.color = elements.m_Node_Color;
            rows.category = K::Category(elements);
            CGraphicsTreeNode* pNode = K::MakeNode(elements);
            pNode->SetRect(CRect(0, 0, 10, -10));
            pNode->m_bRelayout = 1;
            pContainer->AddObject(pNode);
            K::AfterNode(elements);
        }
    }
    ReleaseSet(diagram.m_pElementSet);

    if (!DirectoryDiagramOpenLinks<K>(diagram.m_pLinkSet, nullptr))
        return 0;
    {
        std::set<CString> folderRuleDone;
        pContainer->m_pFolderRuleDone = &folderRuleDone;
        struct Reset
        {
            CGraphicsContainer* pContainer;
            ~Reset() { pContainer->m_pFolderRuleDone = nullptr; }
        } reset{pContainer};
        typename K::Link& links = *diagram.m_pLinkSet;
        for (; !links.IsEOF(); links.MoveNext())
            pContainer->SetNodeParent(IntToText((int)K::Child(links)), IntToText((int)K::Parent(links)));
    }
    ReleaseSet(diagram.m_pLinkSet);

    if (!more())
        return 0;
    for (POSITION pos = pContainer->m_treeNodes.GetHeadPosition(); pos;)
        static_cast<CGraphicsObject*>(pContainer->m_treeNodes.GetNext(pos))->m_bModified = 0;
    return 2;
}

// Rewrites the parent-link rows of every modified node, then runs more (the Object directory's
// relation rows), all in one transaction. The modified flags are cleared only once it committed.
template <class K, class D, class More>
int SaveDirectory(D& diagram, More more)
{
    // Save Project and Close Project answered Yes set the save-back flag: the directory's changes
    // (a sub-actor added on a form lives only in the directory until then) go with the model.
    if (!theApp.m_bDirectorySaveAllowed && !theApp.m_bSaveModel)
        return 1;
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    BOOL inTransaction = pDatabase->BeginTrans();
    std::vector<CGraphicsObject*> stored;
    bool ok = true;
    try {
        // Only the marked nodes of this directory are visited (every mark is recorded as it is
        // set), in the order they were marked.
        CGraphicsContainer* pContainer = diagram.m_pContainer;
        for (CGraphicsObject* pNode : CGraphicsModifiedMark::MarkedObjects()) {
            if (!ok)
                break;
            if (pNode->m_pOwner != pContainer || pContainer->FindNode(pNode->m_strName) != pNode)
                continue;
            CString name = pNode->m_strName;
            ok = OpenElements<K>(diagram.m_pElementSet, &name);
            ReleaseSet(diagram.m_pElementSet);
            ok = ok && SaveLinkRows<K>(diagram, pNode);
            if (ok)
                stored.push_back(pNode);
        }
        ok = ok && more();
    } catch (...) {
        ReleaseSet(diagram.m_pElementSet);
        ReleaseSet(diagram.m_pLinkSet);
        if (inTransaction)
            pDatabase->Rollback();
        throw;
    }
    if (!ok) {
        if (inTransaction)
            pDatabase->Rollback();
        return 0;
    }
    if (inTransaction && !pDatabase->CommitTrans())
        return 0;
    for (CGraphicsObject* pNode : stored)
        pNode->m_bModified = 0;
    return 1;
}

bool NoMore()
{
    return true;
}

} // namespace

// ---- The Object directory ----

CObjectDirectoryDiagram::~CObjectDirectoryDiagram()
{
    ReleaseSet(m_pElementSet);
    ReleaseSet(m_pLinkSet);
}

BOOL CObjectDirectoryDiagram::OpenMatters(const CString* id)
{
    return OpenElements<ObjectRows>(m_pElementSet, id);
}

BOOL CObjectDirectoryDiagram::OpenMemberLinks(const CString* id)
{
    return DirectoryDiagramOpenLinks<ObjectRows>(m_pLinkSet, id);
}

BOOL CObjectDirectoryDiagram::SaveMemberRows(CGraphicsObject* pNode)
{
    return SaveLinkRows<ObjectRows>(*this, pNode);
}

int CObjectDirectoryDiagram::LoadFromModel()
{
    return LoadDirectory<ObjectRows>(*this, [this] { return LoadRelationLinks(); });
}

BOOL CObjectDirectoryDiagram::LoadRelationLinks()
{
    CInheritMatterSet set(theModelDatabase.m_pDatabase);
    try {
        set.Open();
    } catch (CDBException* e) {
        e->Delete();
    }
    if (!set.IsOpen())
        return FALSE;
    // Each relation type is read once per build; a negative id makes a new type every time.
    struct Type
    {
        CString name;
        int direction;
    };
    std::map<long, Type> types;
    for (; !set.IsEOF(); set.MoveNext()) {
        long relation = set.m_Rela_ID;
        auto known = types.find(relation);
        Type type{"", 1};
        if (known != types.end()) {
            type = known->second;
        } else {
            long asked = relation;
            std::unique_ptr<CRelationObject> pType(CRelationObject::LoadOrCreate(relation));
            if (pType)
                type = Type{pType->m_strName, pType->m_nDirection};
            if (asked >= 0)
                types.emplace(relation, type);
        }
        auto* pLink = new CGraphicsInheritTypeLink(IntToText((int)set.m_Tag), type.name,
                                                   IntToText((int)set.m_FromMatter_ID),
                                                   IntToText((int)set.m_ToMatter_ID), type.direction);
        pLink->m_nRelationType = (int)relation;
        pLink->m_strFromElement = set.m_FromMatter_Name;
        pLink->m_strToElement = set.m_ToMatter_Name;
        pLink->m_nExtend = set.m_Extend < 0 ? 0 : set.m_Extend;
        m_pContainer->AddObject(pLink);
    }
    set.Close();
    return TRUE;
}

void CObjectDirectoryDiagram::SaveRelationRows()
{
    CInheritMatterSet set(theModelDatabase.m_pDatabase);
    set.Open();
    for (; !set.IsEOF(); set.MoveNext()) {
        auto* pLink =
            DYNAMIC_DOWNCAST(CGraphicsInheritTypeLink, m_pContainer->FindObject(IntToText((int)set.m_Tag)));
        // The row of a link still being placed stays for it.
        if (!pLink && m_pContainer->m_nEditMode == CONTAINER_MODE_PLACE_LINK && m_pContainer->m_pPending &&
            m_pContainer->m_pPending->m_strName == IntToText((int)set.m_Tag))
            continue;
        if (!pLink || pLink->m_bRemoved) {
            set.Delete();
            continue;
        }
        long from = 0, to = 0;
        TryTextToLong(pLink->m_strFromNode, from);
        TryTextToLong(pLink->m_strToNode, to);
        int direction = pLink->m_nDirection >= 0 && pLink->m_nDirection <= 2 ? pLink->m_nDirection : 0;
        if (set.m_Rela_ID == pLink->m_nRelationType && set.m_FromMatter_ID == from && set.m_ToMatter_ID == to &&
            set.m_FromMatter_Name == pLink->m_strFromElement && set.m_ToMatter_Name == pLink->m_strToElement &&
            set.m_Direction == direction && set.m_Extend == pLink->m_nExtend)
            continue;
        set.Edit();
        set.m_Rela_ID = pLink->m_nRelationType;
        set.m_FromMatter_ID = from;
        set.m_ToMatter_ID = to;
        set.m_FromMatter_Name = pLink->m_strFromElement;
        set.m_ToMatter_Name = pLink->m_strToElement;
        set.m_Direction = direction;
        set.m_Extend = pLink->m_nExtend;
        set.Update();
    }
    set.Close();
}

int CObjectDirectoryDiagram::SaveToModel()
{
    int result = SaveDirectory<ObjectRows>(*this, [this] {
        try {
            SaveRelationRows();
        } catch (CDBException* e) {
            // The table cannot be read: nothing of this store is kept.
            e->Delete();
            return false;
        }
        return true;
    });
    // The removed links are gone for good once stored, and also while the store is switched off
    // (their rows then go with the first store that finds them without a link).
    if (result == 1)
        DeleteAllObjects(&m_pContainer->m_removedLinks);
    return result;
}

// ---- The Process directory ----

CProcessDirectoryDiagram::~CProcessDirectoryDiagram()
{
    ReleaseSet(m_pElementSet);
    ReleaseSet(m_pLinkSet);
}

BOOL CProcessDirectoryDiagram::OpenProcesses(const CString* id)
{
    return OpenElements<ProcessRows>(m_pElementSet, id);
}

BOOL CProcessDirectoryDiagram::OpenSubProcesses(const CString* id)
{
    return DirectoryDiagramOpenLinks<ProcessRows>(m_pLinkSet, id);
}

BOOL CProcessDirectoryDiagram::SaveSubProcessRows(CGraphicsObject* pNode)
{
    return SaveLinkRows<ProcessRows>(*this, pNode);
}

int CProcessDirectoryDiagram::LoadFromModel()
{
    return LoadDirectory<ProcessRows>(*this, NoMore);
}

int CProcessDirectoryDiagram::SaveToModel()
{
    return SaveDirectory<ProcessRows>(*this, NoMore);
}

// ---- The Actor directory ----

CActorDirectoryDiagram::~CActorDirectoryDiagram()
{
    ReleaseSet(m_pElementSet);
    ReleaseSet(m_pLinkSet);
}

BOOL CActorDirectoryDiagram::OpenActors(const CString* id)
{
    return OpenElements<ActorRows>(m_pElementSet, id);
}

BOOL CActorDirectoryDiagram::OpenSubActors(const CString* id)
{
    return DirectoryDiagramOpenLinks<ActorRows>(m_pLinkSet, id);
}

BOOL CActorDirectoryDiagram::SaveSubActorRows(CGraphicsObject* pNode)
{
    return SaveLinkRows<ActorRows>(*this, pNode);
}

int CActorDirectoryDiagram::LoadFromModel()
{
    return LoadDirectory<ActorRows>(*this, NoMore);
}

int CActorDirectoryDiagram::SaveToModel()
{
    return SaveDirectory<ActorRows>(*this, NoMore);
}

// ---- The application's holders ----

CGraphicsContainer* COrvoApp::GetDirectoryContainer(int which)
{
    CDirectoryDiagram* pDiagram = which == DIRECTORY_CONTAINER_PROCESS  ? m_pProcessDiagram
                                  : which == DIRECTORY_CONTAINER_OBJECT ? m_pObjectDiagram
                                  : which == DIRECTORY_CONTAINER_ACTOR  ? m_pActorDiagram
                                                                        : nullptr;
    return pDiagram ? pDiagram->m_pContainer : nullptr;
}

void COrvoApp::SaveDirectoryDiagrams()
{
    for (CDirectoryDiagram* pDiagram : {m_pProcessDiagram, m_pActorDiagram, m_pObjectDiagram})
        if (pDiagram)
            pDiagram->SaveToModel();
}

void COrvoApp::FreeDirectoryDiagrams()
{
    for (CDirectoryDiagram** ppDiagram : {&m_pProcessDiagram, &m_pActorDiagram, &m_pObjectDiagram}) {
        CDirectoryDiagram* pDiagram = *ppDiagram;
        if (!pDiagram)
            continue;
        if (CGraphicsContainer* pContainer = pDiagram->m_pContainer) {
            DeleteAllObjects(&pContainer->m_treeNodes);
            DeleteAllObjects(&pContainer->m_objects);
            DeleteAllObjects(&pContainer->m_removedNodes);
            DeleteAllObjects(&pContainer->m_removedLinks);
            pContainer->m_nodeMap.RemoveAll();
            pContainer->m_objectMap.RemoveAll();
        }
        delete pDiagram;
        *ppDiagram = nullptr;
    }
}
