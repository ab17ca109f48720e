#pragma once
// The holders of the three directory diagrams of the open model (Object, Process, Actor): each
// makes its container, deletes it with itself, and loads and stores its hierarchy.
//
// The directories are numbered in four ways, each kept at its own interface: the holders' kinds
// (0 Object, 1 Process, 2 Actor), the index of COrvoApp::GetDirectoryContainer (0 Process,
// 1 Object, 2 Actor), the deletion kinds (1 Object, 2 Process, 3 Actor) and the nodes' kind texts
// ("Matter", "Process", "Actor"). The conversions live here and nowhere else.

#include "model/DirectoryNodes.h"
#include "platform/core/Object.h"
#include "platform/core/String.h"

class CGraphicsContainer;

// Holder kinds.
#define DIRECTORY_KIND_OBJECT 0
#define DIRECTORY_KIND_PROCESS 1
#define DIRECTORY_KIND_ACTOR 2

// Indexes of COrvoApp::GetDirectoryContainer: DIRECTORY_CONTAINER_PROCESS, _OBJECT, _ACTOR
// (model/DirectoryNodes.h, where the model reads them).

// The container index of a node kind text ("Matter", "Process", "Actor"); -1 for another text.
int DirectoryContainerIndexOfKind(const CString& kindText);
// The container index of a deletion kind (1 Object, 2 Process, 3 Actor); -1 for another value.
int DirectoryContainerIndexOfDeletionKind(int deletionKind);
// The deletion kind of a node kind text: "Matter" 1, "Process" 2, "Actor" 3, another text 0.
int DeletionKindOfKindText(const CString& kindText);

// The names a directory keeps an actor's or a process's row with, made from its name: the
// programming name, the name it is shown under when it has none (the name itself) and, for a
// process, its category (a command's for a name ending in ';' or '?', else "Process" when it has
// none; a program's form, dialog, web page or command takes its name as its programming name).
// Every row the directory reads is brought in line with them, and the Add writes a new row with
// them at once. TRUE when a value changed.
BOOL TidyActorRowNames(const CString& name, CString& programmingName, CString& shownName);
BOOL TidyProcessRowNames(const CString& name, CString& category, CString& programmingName, CString& shownName);

// After an edit of the directories failed and its transaction was undone: the three directories
// are built again from the model (whose rows the failure left as they were), and every directory
// window takes its new container. Containers and nodes held from before are gone.
void RebuildDirectoriesFromModel();

class CDirectoryDiagram : public CObject
{
public:
    // Makes a new empty container.
    explicit CDirectoryDiagram(int nKind);
    // Deletes the container.
    ~CDirectoryDiagram() override;

    // Builds the hierarchy from the model database; 0 when a table failed.
    virtual int LoadFromModel() = 0;
    // Writes the changed nodes back; 0 when a table failed.
    virtual int SaveToModel() = 0;

    CGraphicsContainer* m_pContainer;
    int m_nKind;
    int m_nReserved1 = 0;
    int m_nReserved2 = 0;
};

class CMatterSet;
class CMatterSubMatterSet;
class CProcessSet;
class CProcessSubProcessSet;
class CActorSet;
class CActorSubActorSet;
class CGraphicsObject;

// Each holder opens two record sets of its own: the element set (its element table) and the link
// set (its parent-link table), open only during one step of a build or a store. An open answers
// FALSE, after the table's message, when the table cannot be opened; the element set's open tidies
// every row it selects (rows without a name are deleted, missing programming and shown names are
// filled in) and then stands on the first row.
//
// A build (LoadFromModel) answers 0 when a table failed to open (the old container stays when the
// element table failed), 1 for an element table without rows (the new container stays empty) and
// 2 for a built hierarchy. A store (SaveToModel) writes nothing while
// theApp.m_bDirectorySaveAllowed is 0; otherwise it rewrites the parent-link rows of every
// modified node (and, for Objects, the relation rows) in one transaction, and answers 0 with no
// row changed when a table failed.

class CObjectDirectoryDiagram : public CDirectoryDiagram
{
public:
    CObjectDirectoryDiagram() : CDirectoryDiagram(DIRECTORY_KIND_OBJECT) {}
    ~CObjectDirectoryDiagram() override;
    int LoadFromModel() override;
    int SaveToModel() override;

    // The Matter rows of the id (NULL: every row) into m_pElementSet, tidied.
    BOOL OpenMatters(const CString* id);
    // The Matter_SubMatter rows whose owner is the id (NULL: every row) into m_pLinkSet.
    BOOL OpenMemberLinks(const CString* id);
    // Replaces the node's member rows by one row per child whose id is above 0.
    BOOL SaveMemberRows(CGraphicsObject* pNode);

    CMatterSet* m_pElementSet = nullptr;
    CMatterSubMatterSet* m_pLinkSet = nullptr;

private:
    // The relation links of the INHERIT_MATTER rows; FALSE when the table cannot be read.
    BOOL LoadRelationLinks();
    // Rewrites or deletes every INHERIT_MATTER row by its link.
    void SaveRelationRows();
};

class CProcessDirectoryDiagram : public CDirectoryDiagram
{
public:
    CProcessDirectoryDiagram() : CDirectoryDiagram(DIRECTORY_KIND_PROCESS) {}
    ~CProcessDirectoryDiagram() override;
    int LoadFromModel() override;
    int SaveToModel() override;

    BOOL OpenProcesses(const CString* id);
    BOOL OpenSubProcesses(const CString* id);
    BOOL SaveSubProcessRows(CGraphicsObject* pNode);

    CProcessSet* m_pElementSet = nullptr;
    CProcessSubProcessSet* m_pLinkSet = nullptr;
};

class CActorDirectoryDiagram : public CDirectoryDiagram
{
public:
    CActorDirectoryDiagram() : CDirectoryDiagram(DIRECTORY_KIND_ACTOR) {}
    ~CActorDirectoryDiagram() override;
    int LoadFromModel() override;
    int SaveToModel() override;

    BOOL OpenActors(const CString* id);
    BOOL OpenSubActors(const CString* id);
    BOOL SaveSubActorRows(CGraphicsObject* pNode);

    CActorSet* m_pElementSet = nullptr;
    CActorSubActorSet* m_pLinkSet = nullptr;
};
