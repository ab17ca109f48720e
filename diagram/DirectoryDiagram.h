#pragma once
// The holders of the three directory diagrams of the open model (Object, Process, Actor): each
// makes its container, deletes it with itself, and loads and stores its hierarchy.
//
// The directories are numbered in four ways, each kept at its own interface: the holders' kinds
// (0 Object, 1 Process, 2 Actor), the index of COrvoApp::GetDirectoryContainer (0 Process,
// 1 Object, 2 Actor), the deletion kinds (1 Object, 2 Process, 3 Actor) and the nodes' kind texts
// ("Matter", "Process", "Actor"). The conversions live here and nowhere else.

#include "platform/core/Object.h"
#include "platform/core/String.h"

class CGraphicsContainer;

// Holder kinds.
#define DIRECTORY_KIND_OBJECT 0
#define DIRECTORY_KIND_PROCESS 1
#define DIRECTORY_KIND_ACTOR 2

// Indexes of COrvoApp::GetDirectoryContainer.
#define DIRECTORY_CONTAINER_PROCESS 0
#define DIRECTORY_CONTAINER_OBJECT 1
#define DIRECTORY_CONTAINER_ACTOR 2

// The container index of a node kind text ("Matter", "Process", "Actor"); -1 for another text.
int DirectoryContainerIndexOfKind(const CString& kindText);
// The container index of a deletion kind (1 Object, 2 Process, 3 Actor); -1 for another value.
int DirectoryContainerIndexOfDeletionKind(int deletionKind);
// The deletion kind of a node kind text: "Matter" 1, "Process" 2, "Actor" 3, another text 0.
int DeletionKindOfKindText(const CString& kindText);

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

class CObjectDirectoryDiagram : public CDirectoryDiagram
{
public:
    CObjectDirectoryDiagram() : CDirectoryDiagram(DIRECTORY_KIND_OBJECT) {}
    int LoadFromModel() override;
    int SaveToModel() override;
};

class CProcessDirectoryDiagram : public CDirectoryDiagram
{
public:
    CProcessDirectoryDiagram() : CDirectoryDiagram(DIRECTORY_KIND_PROCESS) {}
    int LoadFromModel() override;
    int SaveToModel() override;
};

class CActorDirectoryDiagram : public CDirectoryDiagram
{
public:
    CActorDirectoryDiagram() : CDirectoryDiagram(DIRECTORY_KIND_ACTOR) {}
    int LoadFromModel() override;
    int SaveToModel() override;
};
