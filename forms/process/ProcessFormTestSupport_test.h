#pragma once
// The process form in the main frame on the shop directory model, for the tests of both roles:
// opening it in a working phase, reading its controls and the rows it stores.

#include "forms/process/ProcessDesignView.h"

#include "app/MainFrameTestSupport_test.h"
#include "app/NewMultiExistedDlg.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "model/ProcessObject.h"
#include "platform/core/Path.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UserActions.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/SystemDirectoryFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class ProcessFormTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        model = std::make_unique<DirectoryModelFixture>();
        shop = model->AddShopDirectoryModel();
        model->OpenDirectories();
        saved.push_back(std::make_unique<SavedValue<CString>>(theApp.m_strProjectFolder));
        saved.push_back(std::make_unique<SavedValue<CString>>(theApp.m_strModelPath));
        saved.push_back(std::make_unique<SavedValue<CString>>(theModelDatabase.m_projectInfo.m_strProjectName));
        saved.push_back(std::make_unique<SavedValue<CString>>(theApp.m_strMemberName));
        theApp.m_strProjectFolder = model->Folder().Path();
        theApp.m_strModelPath = model->ModelPath();
        theModelDatabase.m_projectInfo.m_strProjectName = "Shop";
        theApp.m_strMemberName = "";
        savedTag = std::make_unique<SavedValue<long>>(CurrentWorkflowStepTag);
        savedRefresh = std::make_unique<SavedValue<int>>(theApp.m_bWorkflowRefresh);
    }
    void TearDown() override
    {
        if (IsWindow(hFrame)) {
            // Leaving the form without a question: its work is not the test's any more.
            if (auto* pForm = Form())
                if (pForm->m_pProcess)
                    pForm->m_pProcess->m_bModified = FALSE;
            frame->CloseAllChildren();
        }
        ResetDialogIdTable();
        saved.clear();
        savedTag.reset();
        savedRefresh.reset();
        model.reset();
        MainFrameTest::TearDown();
    }
    CProcessDesignView* Open(long id, long stepTag = -1, int phase = 2)
    {
        theApp.m_nWorkingPhase = phase;
        CurrentWorkflowStepTag = stepTag;
        frame->OpenProcessForm(id);
        return Form();
    }
    CProcessDesignView* Form() { return dynamic_cast<CProcessDesignView*>(frame->GetActiveView()); }
    static CWnd* Control(int nID) { return CWnd::FromHandle(AfxFindUserControl(nID)); }
    static CString Text(int nID)
    {
        CString text;
        Control(nID)->GetWindowText(text);
        return text;
    }
    static int Count(int nID) { return static_cast<CListBox*>(Control(nID))->GetCount(); }
    static CString Row(int nID, int index)
    {
        CString text;
        static_cast<CListBox*>(Control(nID))->GetText(index, text);
        return text;
    }
    static BOOL Visible(int nID) { return Control(nID)->IsWindowVisible(); }
    // A workflow step: the process as Sub_Process_ID in the workflow of the owner.
    long AddStep(long process, long owner, long tag, const char* parameterData = "")
    {
        model->AddRow<CWorkflowSubProcessSet>([&](CWorkflowSubProcessSet& s) {
            s.m_Sub_Process_ID = process;
            s.m_WorkflowProcess_ID = owner;
            s.m_Tag = tag;
            s.m_Function_Parameter_Values = parameterData;
        });
        return tag;
    }
    CString ProcessColumn(long id, const char* column)
    {
        CProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Process_ID = %ld", id);
        set.Open();
        const CString c = column;
        CString value = c == "Name"                ? set.m_Name
                        : c == "Program_Codes"     ? set.m_Program_Codes
                        : c == "ProcessShow_Name"  ? set.m_ProcessShow_Name
                        : c == "Process_Category"  ? set.m_Process_Category
                        : c == "Planning_Date"     ? set.m_Planning_Date
                        : c == "Description"       ? set.m_Description
                                                   : set.m_Method_Function;
        set.Close();
        return value;
    }
    CString Comments(long id)
    {
        CProcessUpdateCommentsSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Process_ID = %ld", id);
        set.Open();
        CString value = set.IsEOF() ? CString("(no row)") : set.m_Comments;
        set.Close();
        return value;
    }
    CString StepColumn(long tag, const char* column)
    {
        CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Tag = %ld", tag);
        set.Open();
        const CString c = column;
        CString value = set.IsEOF()                  ? CString("(no row)")
                        : c == "Entrance_Condition"  ? set.m_Entrance_Condition
                        : c == "Technical"           ? set.m_Technical_Specification
                                                     : set.m_Function_Parameter_Values;
        set.Close();
        return value;
    }
    // Stores the form as a deactivation does once a change was marked.
    BOOL Store(CProcessDesignView* pForm)
    {
        pForm->MarkModified();
        return pForm->SaveToModel();
    }
    CString CodesFile(const char* name, long id) { return LongTextPath(name, id, LONG_TEXT_PROCESS); }
    static std::string FileText(const CString& path)
    {
        CString text;
        FILE* file = AfxFopen(path, "rb");
        if (!file)
            return "(none)";
        std::string data;
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, file)) > 0)
            data.append(buffer, n);
        fclose(file);
        return data;
    }
    static void Choose(DialogScript& dialogs, CString name, long id, CString description = "")
    {
        dialogs.Add<CNewMultiExistedDlg>([=](CNewMultiExistedDlg& dlg) {
            dlg.m_strResultName = name;
            dlg.m_nResultID = id;
            dlg.m_strDescription = description;
            dlg.EndDialog(IDOK);
        });
    }
    // OK answered Yes, with the boxes it then shows answered in order.
    void ClickOk(MessageBoxScript& boxes) { boxes.Answer(IDYES); UserClick(481); }

    std::unique_ptr<DirectoryModelFixture> model;
    DirectoryModelFixture::ShopIds shop{};
    std::vector<std::unique_ptr<SavedValue<CString>>> saved;
    std::unique_ptr<SavedValue<long>> savedTag;
    std::unique_ptr<SavedValue<int>> savedRefresh;
};

} // namespace
