#pragma once
// The process form in the main frame on the shop directory model, for the tests of both roles:
// opening it in a working phase, reading its controls and the rows it stores.

#include "forms/process/ProcessDesignView.h"

#include "app/MainFrameTestSupport_test.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "model/ProcessObject.h"
#include "platform/core/Path.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WindowStyles.h"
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

// A control of a form template as the form's table describes it.
struct TemplateRow
{
    int id; // -1 for a label without id
    const char* kind;
    const char* caption;
    int x, y, cx, cy;
    const char* style; // the words of the form's own description of the control
};

// One control of a form template against its row of the form's table: class, texts, place and
// the style words of the form's own description.
inline void ExpectControlMatchesRow(const ResDialogControl& c, const TemplateRow& row, const std::string& where)
{
    EXPECT_EQ(c.id, (UINT)row.id) << where;
    EXPECT_EQ(c.text, row.caption) << where;
    EXPECT_EQ(CRect(c.x, c.y, c.cx, c.cy), CRect(row.x, row.y, row.cx, row.cy)) << where;
    auto Has = [](const char* style, const char* word) { return std::string(style).find(word) != std::string::npos; };
    const std::string kind = row.kind;
    const char* className = kind == "static"      ? "STATIC"
                            : kind == "edit"      ? "EDIT"
                            : kind == "button"    ? "BUTTON"
                            : kind == "list box"  ? "LISTBOX"
                                                  : "COMBOBOX";
    EXPECT_EQ(c.className.CompareNoCase(className), 0) << where;
    EXPECT_EQ((c.style & WS_VISIBLE) == 0, Has(row.style, "HIDDEN")) << where;
    EXPECT_EQ((c.style & WS_DISABLED) != 0, Has(row.style, "DISABLED")) << where;
    EXPECT_FALSE(c.style & ES_READONLY && kind == "edit") << where;
    if (kind == "edit") {
        EXPECT_EQ((c.style & ES_MULTILINE) != 0, Has(row.style, "multi-line")) << where;
        EXPECT_EQ((c.style & ES_WANTRETURN) != 0, Has(row.style, "Enter makes")) << where;
        EXPECT_EQ((c.style & ES_AUTOHSCROLL) != 0, Has(row.style, "auto h-scroll")) << where;
        EXPECT_EQ((c.style & ES_AUTOVSCROLL) != 0, Has(row.style, "auto v-scroll")) << where;
        EXPECT_EQ((c.style & ES_RIGHT) != 0, Has(row.style, "right-aligned")) << where;
    } else if (kind == "list box") {
        EXPECT_EQ((c.style & LBS_SORT) != 0, Has(row.style, "sorted")) << where;
        EXPECT_EQ((c.style & WS_HSCROLL) != 0, Has(row.style, "h-scroll")) << where;
    } else if (kind == "combo box") {
        EXPECT_EQ(c.style & 3u, (UINT)CBS_DROPDOWN) << where;
        EXPECT_EQ((c.style & CBS_SORT) != 0, Has(row.style, "sorted")) << where;
    } else if (kind == "button") {
        const UINT type = c.style & 0xFu;
        const UINT expected = Has(row.style, "default push") ? BS_DEFPUSHBUTTON
                              : Has(row.style, "group box")  ? BS_GROUPBOX
                              : Has(row.style, "check box")  ? BS_AUTOCHECKBOX
                                                             : BS_PUSHBUTTON;
        EXPECT_EQ(type, expected) << where;
        EXPECT_EQ((c.style & BS_MULTILINE) != 0, Has(row.style, "multi-line")) << where;
        EXPECT_EQ((c.style & BS_LEFTTEXT) != 0, Has(row.style, "text left")) << where;
    } else if (Has(row.style, "black frame")) {
        EXPECT_EQ(c.style & SS_TYPEMASK, (UINT)SS_BLACKFRAME) << where;
    } else {
        EXPECT_EQ((c.style & SS_TYPEMASK) == SS_RIGHT, Has(row.style, "right-aligned")) << where;
    }
}

// A number as the forms show it.
inline CString NumberText(long value)
{
    CString text;
    text.Format("%ld", value);
    return text;
}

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
