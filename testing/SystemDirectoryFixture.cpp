#include "testing/SystemDirectoryFixture.h"

#include "common/ModelTables.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsContainer.h"

DirectoryModelFixture::DirectoryModelFixture(LPCTSTR name) : ModelFixture(name) {}

DirectoryModelFixture::~DirectoryModelFixture()
{
    theApp.FreeDirectoryDiagrams();
}

long DirectoryModelFixture::AddObject(LPCTSTR name, LPCTSTR dataType, long owner)
{
    long id = AddRow<CMatterSet>([&](CMatterSet& s) {
        s.m_Name = name;
        s.m_Data_Type = dataType;
    });
    if (owner > 0)
        AddRow<CMatterSubMatterSet>([&](CMatterSubMatterSet& s) {
            s.m_Matter_ID = owner;
            s.m_SubMatter_ID = id;
        });
    return id;
}

long DirectoryModelFixture::AddProcess(LPCTSTR name, long parent, LPCTSTR category)
{
    long id = AddRow<CProcessSet>([&](CProcessSet& s) {
        s.m_Name = name;
        s.m_Process_Category = category;
    });
    if (parent > 0)
        AddRow<CProcessSubProcessSet>([&](CProcessSubProcessSet& s) {
            s.m_Process_ID = parent;
            s.m_Sub_ID = id;
        });
    return id;
}

long DirectoryModelFixture::AddActor(LPCTSTR name, long parent)
{
    long id = AddRow<CActorSet>([&](CActorSet& s) { s.m_Name = name; });
    if (parent > 0)
        AddRow<CActorSubActorSet>([&](CActorSubActorSet& s) {
            s.m_Actor_ID = parent;
            s.m_SubActor_ID = id;
        });
    return id;
}

long DirectoryModelFixture::AddRelationType(LPCTSTR name, int direction)
{
    return AddRow<CInheritTypeDefinitionSet>([&](CInheritTypeDefinitionSet& s) {
        s.m_Name = name;
        s.m_Direction = direction;
    });
}

long DirectoryModelFixture::AddRelationLink(long relation, long from, long to, int extend)
{
    return AddRow<CInheritMatterSet>([&](CInheritMatterSet& s) {
        s.m_Rela_ID = relation;
        s.m_FromMatter_ID = from;
        s.m_ToMatter_ID = to;
        s.m_Extend = extend;
        s.m_Direction = 1;
    });
}

void DirectoryModelFixture::OpenDirectories()
{
    theApp.PrepareOpenedModel();
}

CGraphicsContainer* DirectoryModelFixture::ObjectDirectory() const
{
    return theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_OBJECT);
}

CGraphicsContainer* DirectoryModelFixture::ProcessDirectory() const
{
    return theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_PROCESS);
}

CGraphicsContainer* DirectoryModelFixture::ActorDirectory() const
{
    return theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_ACTOR);
}

void DirectoryModelFixture::DropTable(LPCTSTR table)
{
    theModelDatabase.m_pDatabase->ExecuteSQL(CString("DROP TABLE ") + table);
}
