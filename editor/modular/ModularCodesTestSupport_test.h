#pragma once
// What the tests of the process modular-codes dialog share: a model with a workflow step of the
// process, the error log beside it, and a run of the dialog as the process form runs it, with the
// members each case sets and a script acting as the user.

#include "editor/modular/ProcessModularCodesDlg.h"

#include "dialogs/DialogTestSupport_test.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/SavedValue.h"
#include "platform/ui/TreeCtrl.h"
#include "testing/SystemDirectoryFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

class ModularCodesTest : public DialogTest
{
public:
    static constexpr long kProcess = 40;
    static constexpr long kStepTag = 300;

protected:
    ModularCodesTest() { theApp.m_strModelPath = m_model.ModelPath(); }

    // A workflow step of the process, in the workflow of process 10.
    void AddStep(long tag = kStepTag, long workflowProcess = 10, long process = kProcess,
                 LPCTSTR parameterValues = "")
    {
        m_model.AddRow<CWorkflowSubProcessSet>([&](CWorkflowSubProcessSet& s) {
            s.m_Sub_Process_ID = process;
            s.m_WorkflowProcess_ID = workflowProcess;
            s.m_Tag = tag;
            s.m_Function_Parameter_Values = parameterValues;
        });
    }
    long AddObject(LPCTSTR name, LPCTSTR dataType, LPCTSTR storage = "")
    {
        return m_model.AddRow<CMatterSet>([&](CMatterSet& s) {
            s.m_Name = name;
            s.m_Data_Type = dataType;
            s.m_Object_Storage = storage;
        });
    }
    void AddDataType(LPCTSTR dataType, LPCTSTR className)
    {
        m_model.AddRow<CUserDataTypeDefinitionSet>([&](CUserDataTypeDefinitionSet& s) {
            s.m_Data_Type = dataType;
            s.m_Class_Name = className;
        });
    }
    void AddVariable(LPCTSTR className, LPCTSTR name, long classObject = -1, BOOL local = FALSE, long process = -1)
    {
        m_model.AddRow<CProcessVariableSet>([&](CProcessVariableSet& s) {
            s.m_Class_Name = className;
            s.m_Variable_Name = name;
            s.m_Class_ObjectID = classObject;
            s.m_Is_Local_Variable = local;
            s.m_Process_ID = process;
        });
    }
    // A column of the first row the filter selects.
    template <class TSet, class TValue>
    static TValue Column(const CString& filter, TValue TSet::*pColumn)
    {
        TValue value{};
        ReadFirstModelValue(filter, pColumn, value);
        return value;
    }
    static CString Id(long id) { return CString(std::to_string(id).c_str()); }
    // The item of an element in a chooser's tree; NULL when the tree does not show it.
    static HTREEITEM TreeItemOf(CWnd& dlg, int nTreeID, long id)
    {
        CTreeCtrl* pTree = static_cast<CTreeCtrl*>(dlg.GetDlgItem(nTreeID));
        std::function<HTREEITEM(HTREEITEM)> find = [&](HTREEITEM hItem) -> HTREEITEM {
            for (; hItem != nullptr; hItem = pTree->GetNextSiblingItem(hItem)) {
                if ((long)pTree->GetItemData(hItem) == id)
                    return hItem;
                if (HTREEITEM hFound = find(pTree->GetChildItem(hItem)))
                    return hFound;
            }
            return nullptr;
        };
        return find(pTree->GetRootItem());
    }

    // The next element chooser: check looks at it first; then its list (after a click on the
    // first choice, with bFirstChoice) is recorded and the entry with the text is accepted. An
    // empty text cancels.
    void ChooseListEntry(DialogScript& dialogs, CString text, BOOL bFirstChoice,
                         std::vector<CString>* pOffered = nullptr,
                         std::function<void(CNewMultiExistedDlg&)> check = nullptr)
    {
        dialogs.Add<CNewMultiExistedDlg>([=, this](CNewMultiExistedDlg& dlg) {
            if (check)
                check(dlg);
            if (bFirstChoice)
                UserClick(IDC_NME_NEW_RADIO);
            const std::vector<CString> lines = Lines(dlg, IDC_NME_LIST);
            if (pOffered)
                *pOffered = lines;
            if (text.IsEmpty()) {
                m_boxes.Answer(IDYES);
                UserClick(IDCANCEL);
                return;
            }
            auto found = std::find(lines.begin(), lines.end(), text);
            ASSERT_NE(found, lines.end()) << text;
            UserSelect(IDC_NME_LIST, (int)(found - lines.begin()));
            UserClick(IDC_NME_ACCEPT);
        });
    }

    // Runs the dialog as the process form does, with the members the case sets.
    int Run(std::function<void(CProcessModularCodesDlg&)> fill, std::function<void(CProcessModularCodesDlg&)> script,
            CProcessModularCodesDlg** ppResult = nullptr)
    {
        DialogScript dialogs;
        dialogs.Add<CProcessModularCodesDlg>(std::move(script));
        DialogIdTable[9] = NativeLanguageMode == 1 ? IDD_PROCESS_MODULAR_CODES + 10000 : IDD_PROCESS_MODULAR_CODES;
        m_dlg = std::make_unique<CProcessModularCodesDlg>();
        CProcessModularCodesDlg& dlg = *m_dlg;
        dlg.m_strCaption = "Assign A Modular For A Process:";
        dlg.m_nProcessId = kProcess;
        dlg.m_nStepTag = kStepTag;
        dlg.m_strCategory = "Library Modular";
        fill(dlg);
        if (ppResult)
            *ppResult = &dlg;
        return (int)dlg.DoModal();
    }

    DirectoryModelFixture m_model;
    std::unique_ptr<CProcessModularCodesDlg> m_dlg;

private:
    SavedValue<CString> m_savedModelPath{theApp.m_strModelPath};
};
