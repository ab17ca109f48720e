#pragma once
// A model with its directories for the tests of the process and actor objects: rows are added
// through the record sets, then Open builds the directories from them as an opened model has
// them (and takes out the nodes of the elements that are to have none).

#include "common/Globals.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsContainer.h"
#include "model/ProcessObject.h"
#include "testing/IdText.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/SystemDirectoryFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

// The process of the id as the program loads it, owned by the test.
inline std::unique_ptr<CProcessObject> LoadProcess(long id)
{
    return std::unique_ptr<CProcessObject>(CProcessObject::LoadOrCreate(id));
}

class ProcessModelTest : public OrvoTest
{
protected:
    void SetUp() override
    {
        theApp.m_strModelPath = m_model.ModelPath();
        CurrentWorkflowStepTag = -1;
        NativeLanguageMode = 0;
    }
    // Builds the directories from the rows (anew, when they were built before).
    void Open()
    {
        m_model.OpenDirectories();
        for (const auto& lost : m_withoutNode) {
            CGraphicsContainer* pContainer = lost.first ? Processes() : Actors();
            if (CGraphicsObject* pNode = pContainer->FindNode(Id(lost.second))) {
                pContainer->DetachObject(pNode);
                delete pNode;
            }
        }
    }

    CGraphicsContainer* Processes() { return theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_PROCESS); }
    CGraphicsContainer* Actors() { return theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_ACTOR); }
    CGraphicsTreeNode* Node(CGraphicsContainer* pContainer, long id)
    {
        return DYNAMIC_DOWNCAST(CGraphicsTreeNode, pContainer->FindNode(Id(id)));
    }

    // A process row, under the parent when one is given; without node (bNode FALSE) once the
    // directories are open.
    long AddProcess(LPCTSTR name, LPCTSTR category = "", long parent = -1, BOOL bNode = TRUE, LPCTSTR showName = "")
    {
        long id = m_model.AddRow<CProcessSet>([&](CProcessSet& s) {
            s.m_Name = name;
            s.m_ProcessShow_Name = showName;
            s.m_Process_Category = category;
        });
        if (parent > 0)
            m_model.AddRow<CProcessSubProcessSet>([&](CProcessSubProcessSet& s) {
                s.m_Process_ID = parent;
                s.m_Sub_ID = id;
            });
        if (!bNode)
            m_withoutNode.emplace_back(TRUE, id);
        return id;
    }
    long AddActor(LPCTSTR name, long parent = -1, BOOL bNode = TRUE)
    {
        long id = m_model.AddActor(name, parent);
        if (!bNode)
            m_withoutNode.emplace_back(FALSE, id);
        return id;
    }
    // An object row, a member of the owner when one is given.
    long AddObject(LPCTSTR name, LPCTSTR dataType, long owner = -1, LPCTSTR showName = "", LPCTSTR description = "")
    {
        long id = m_model.AddRow<CMatterSet>([&](CMatterSet& s) {
            s.m_Name = name;
            s.m_FormShow_Name = showName;
            s.m_Data_Type = dataType;
            s.m_Description = description;
        });
        if (owner > 0)
            AddMemberRow(owner, id);
        return id;
    }
    void AddProcessMatter(long process, long object, long tag, long processTag = -1)
    {
        m_model.AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
            s.m_Process_ID = process;
            s.m_Matter_ID = object;
            s.m_Tag = tag;
            s.m_Process_Tag = processTag;
        });
    }
    long AddProcessActor(long process, long actor)
    {
        return m_model.AddRow<CProcessActorSet>([&](CProcessActorSet& s) {
            s.m_Process_ID = process;
            s.m_Actor_ID = actor;
        });
    }
    long Count(LPCTSTR table, const CString& filter = "") { return m_model.CountRows(table, filter); }

    DirectoryModelFixture m_model;
    std::vector<std::pair<BOOL, long>> m_withoutNode; // (process, id) of elements without node
    SavedValue<CString> m_savedModelPath{theApp.m_strModelPath};
    SavedValue<long> m_savedStepTag{CurrentWorkflowStepTag};
    SavedValue<int> m_savedLanguage{NativeLanguageMode};
};
