// The process definition form as the screen shows it (offscreen), in the main frame, on the
// English template and on the native one: names, description, workflow, class, actors, the
// coloured diary, planning, category and technical description, the whole form in its window and
// nothing of it cut. Built into the front end's test program; the pictures go to
// build/screenshots/.

#include "dialogs/HelpEditDlg.h"
#include "app/MainFrameTestSupport_test.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "editor/modular/ProcessModularCodesDlg.h"
#include "editor/sheets/FunctionSheet.h"
#include "model/ModelItem.h"
#include "forms/process/ProcessDesignView.h"
#include "forms/process/ProcessDevelopView.h"
#include "forms/process/ProcessSpecifyView.h"
#include "forms/process/ProcessValidateView.h"
#include "forms/process/ProcessView.h"
#include "model/ProcessObject.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/SystemDirectoryFixture.h"
#include "testing/TempFolder.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

class ProcessFormScreenTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        frontEnd = AttachTestFrontEnd(false);
        MainFrameTest::SetUp();
        model = std::make_unique<DirectoryModelFixture>();
        shop = model->AddShopDirectoryModel();
        const long packGoods = shop.packGoods;
        {
            CProcessSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter.Format("Process_ID = %ld", packGoods);
            set.Open();
            set.Edit();
            set.m_ProcessShow_Name = "Pakete packen";
            set.m_Description = "Packs the goods of an order into parcels,\r\none parcel per warehouse.";
            set.m_Planning_Date = "3/14/2027";
            set.m_Plan_Days_To_Complete = 4;
            set.m_Have_Done_Rate = 2.5;
            set.m_Day_Staff_Amount = 2;
            set.m_Staff_Equipment = "2 packers, 1 scale";
            set.Update();
            set.Close();
        }
        model->AddRow<CWorkflowSubProcessSet>([&](CWorkflowSubProcessSet& s) {
            s.m_Sub_Process_ID = packGoods;
            s.m_WorkflowProcess_ID = shop.delivery;
            s.m_Tag = 900;
            s.m_Technical_Specification = "Weigh every parcel before it leaves.";
        });
        model->AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
            s.m_Process_ID = packGoods;
            s.m_Process_Tag = 900;
            s.m_Matter_ID = shop.table;
            s.m_Tag = 1;
        });
        // The workflow's owner works under the same class, so the step shows it as its own.
        model->AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
            s.m_Process_ID = shop.delivery;
            s.m_Matter_ID = shop.table;
            s.m_Tag = 2;
        });
        for (long actor : {shop.clerk, shop.manager})
            model->AddRow<CProcessActorSet>([&](CProcessActorSet& s) {
                s.m_Process_ID = packGoods;
                s.m_Actor_ID = actor;
            });
        model->AddRow<CProcessUpdateCommentsSet>([&](CProcessUpdateCommentsSet& s) {
            s.m_Process_ID = packGoods;
            s.m_Comments = "Tape runs short on Mondays.\r\n____ Ann, Monday, March 01, 2027\r\n"
                           "        ____ Order more tape ____ responded by Bo, Tuesday, March 02, 2027.";
        });
        model->OpenDirectories();
        saved.push_back(std::make_unique<SavedValue<CString>>(theApp.m_strProjectFolder));
        saved.push_back(std::make_unique<SavedValue<CString>>(theApp.m_strModelPath));
        theApp.m_strProjectFolder = model->Folder().Path();
        theApp.m_strModelPath = model->ModelPath();
        savedTag = std::make_unique<SavedValue<long>>(CurrentWorkflowStepTag);
    }
    void TearDown() override
    {
        if (IsWindow(hFrame))
            frame->CloseAllChildren();
        saved.clear();
        savedTag.reset();
        model.reset();
        MainFrameTest::TearDown();
        frontEnd.reset();
        ResetDialogIdTable();
    }
    void Save(const char* file)
    {
        SaveScreenshot(*frontEnd, frame->MDIGetActive()->m_hWnd, file);
        frame->CloseAllChildren();
    }
    // The form's window made as large as the whole form, as a person makes it to see all of it.
    void ShowWholeForm(CFormView* pForm)
    {
        const CSize form = pForm->GetTotalSize();
        frame->MoveWindow(0, 0, form.cx + 200, form.cy + 300);
        CMDIChildWnd* child = frame->MDIGetActive();
        CRect window, client;
        child->GetWindowRect(&window);
        pForm->GetClientRect(&client);
        child->MoveWindow(0, 0, form.cx + window.Width() - client.Width(), form.cy + window.Height() - client.Height());
        frontEnd->Flush();
        QCoreApplication::processEvents();
    }
    // Every control the form shows lies inside its window, and every label shows its whole text
    // as the screen lays it out: nothing of the picture is cut.
    void ExpectNothingCut(CFormView* pForm)
    {
        CRect client;
        pForm->GetClientRect(&client);
        for (CWnd* pChild = pForm->GetTopWindow(); pChild; pChild = pChild->GetNextWindow()) {
            CRect r;
            pChild->GetWindowRect(&r);
            pForm->ScreenToClient(&r);
            if (!pChild->IsWindowVisible() || r.IsRectEmpty())
                continue;
            CString text;
            pChild->GetWindowText(text);
            const std::string what = std::to_string(pChild->GetDlgCtrlID()) + " \"" + text.GetString() + "\"";
            EXPECT_TRUE(client.left <= r.left && r.right <= client.right && client.top <= r.top && r.bottom <= client.bottom)
                << what << " is cut at an edge of the form";
            auto* label = qobject_cast<QLabel*>(frontEnd->PeerWidget(pChild->m_hWnd));
            if (!label || label->text().isEmpty())
                continue;
            // Counted in lines of the label's font: a line of a wider fallback face (Chinese) may
            // be a pixel taller and still shows whole.
            const QFontMetrics metrics(label->font());
            if (label->wordWrap())
                EXPECT_LE(qRound((double)label->heightForWidth(label->width()) / metrics.lineSpacing()),
                          std::max(1, label->height() / metrics.lineSpacing()))
                    << what << " is cut below";
            else
                EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width()) << what << " is cut";
        }
    }
    std::unique_ptr<CQtFrontEnd> frontEnd;
    std::unique_ptr<DirectoryModelFixture> model;
    DirectoryModelFixture::ShopIds shop{};
    std::vector<std::unique_ptr<SavedValue<CString>>> saved;
    std::unique_ptr<SavedValue<long>> savedTag;
};

} // namespace

TEST_F(ProcessFormScreenTest, ProcessFormInBothLanguages)
{
    theApp.m_nWorkingPhase = 2;
    for (int native : {0, 1}) {
        NativeLanguageMode = native;
        CurrentWorkflowStepTag = 900;
        long id = shop.packGoods;
        if (native) {
            // The native template, written into the form's entry of the dialog-template table.
            auto* pTemplate = new CMultiDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(COrvoDoc), RUNTIME_CLASS(CMDIChildWnd),
                                                    RUNTIME_CLASS(CProcessDesignView));
            auto* pDoc = static_cast<COrvoDoc*>(pTemplate->CreateNewDocument());
            pDoc->m_pOwnTemplate = pTemplate;
            pDoc->m_pElement = CProcessObject::LoadOrCreate(id);
            DialogIdTable[2] = 10114;
            CFrameWnd* pChild = pTemplate->CreateNewFrame(pDoc, nullptr);
            ::SetWindowPos(pChild->m_hWnd, HWND_TOP, 0, 0, 850, 770, SWP_FRAMECHANGED);
            pTemplate->InitialUpdateFrame(pChild, pDoc, TRUE);
        } else {
            frame->OpenProcessForm(id);
        }
        auto* pForm = dynamic_cast<CProcessDesignView*>(frame->GetActiveView());
        ASSERT_NE(pForm, nullptr);
        EXPECT_EQ(pForm->GetTemplateID(), native ? 10114u : 114u);
        EXPECT_EQ(pForm->m_strName, "Pack Goods");
        EXPECT_EQ(pForm->m_strTechnicalDescription, "Weigh every parcel before it leaves.");
        ShowWholeForm(pForm);
        ExpectNothingCut(pForm);
        Save(native ? "process-form-zh.png" : "process-form-en.png");
    }
    NativeLanguageMode = 0;
}

TEST_F(ProcessFormScreenTest, DevelopingWorkersFormInBothLanguages)
{
    // A library modular with its call, codes and files, as the developing worker writes it.
    {
        CProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Process_ID = %ld", shop.packGoods);
        set.Open();
        set.Edit();
        set.m_Process_Category = "Library Modular";
        set.m_Method_Function = "Pack_Goods(CString,int)";
        set.m_Function_Description = "Pack the goods _Var1 into _Var2 parcels.";
        set.m_Program_Codes = "\tfor (int i = 0; i < _Var2; ++i)\r\n\t\tPack(_Var1, i);\r\n\treturn true;";
        set.m_Method_Return_Type = "bool";
        set.m_Net_Host = "warehouse-1";
        set.m_Include_Source = "pack.h;scale.h";
        set.Update();
        set.Close();
    }
    theApp.m_nWorkingPhase = 4;
    for (int native : {0, 1}) {
        NativeLanguageMode = native;
        CurrentWorkflowStepTag = 900;
        long id = shop.packGoods;
        frame->OpenProcessForm(id);
        auto* pForm = dynamic_cast<CProcessDevelopView*>(frame->GetActiveView());
        ASSERT_NE(pForm, nullptr);
        // One template in both modes; the native mode shows the category and 848 in its words.
        EXPECT_EQ(pForm->GetTemplateID(), 110u);
        CString category, library;
        pForm->GetDlgItem(426)->GetWindowText(category);
        pForm->GetDlgItem(848)->GetWindowText(library);
        EXPECT_TRUE(pForm->GetDlgItem(848)->IsWindowVisible());
        if (native) {
            EXPECT_NE(category.Find("( Library Modular )"), -1) << category;
            EXPECT_EQ(library, "去到模块库");
        } else {
            EXPECT_EQ(category, "Library Modular");
            EXPECT_EQ(library, "      Go To   Modular Library");
        }
        EXPECT_EQ(pForm->m_strTechnicalDescription, "Weigh every parcel before it leaves.");
        pForm->m_pProcess->m_bModified = FALSE;
        Save(native ? "process-develop-form-zh.png" : "process-develop-form-en.png");
    }
    NativeLanguageMode = 0;
}

TEST_F(ProcessFormScreenTest, ADescriptionLinksALibraryModularThatTheDialogCompletes)
{
    // A library of the program's sample sheets and one that shows a message with a value.
    TempFolder program;
    SavedValue<CString> programDirectory(ProgramDirectory);
    const CString installed = ProgramDirectory;
    const CString sample = ProgramDirectory + "/Library/Modular Lib/";
    for (const char* name : {"Show Message.modular", "Save Text File.modular"})
        WriteFileBytes(program.File(CString("Library/Modular Lib/") + name), ReadFileBytes(sample + name));
    FunctionSheet sheet;
    sheet.ParameterTypes = "UINT,CString";
    sheet.Description = "Show the message _Var1 with the value _Var2 on the screen.";
    sheet.ProgramCodes = "\tAfxMessageBox(Format(_Var1, _Var2));\r\n\treturn true;\r\n";
    sheet.IncludeSources = "#include \"afxwin.h\"";
    ASSERT_TRUE(WriteFunctionSheet(program.Path() + "\\Library\\Modular Lib\\Show Value.modular", sheet));
    model->AddRow<CProcessVariableSet>([&](CProcessVariableSet& s) {
        s.m_Class_Name = "CString";
        s.m_Variable_Name = "g_customer";
        s.m_Tag = 77;
    });

    theApp.m_nWorkingPhase = 2;
    NativeLanguageMode = 0;
    CurrentWorkflowStepTag = 900;
    frame->OpenProcessForm(shop.packGoods);
    auto* pForm = dynamic_cast<CProcessDesignView*>(frame->GetActiveView());
    ASSERT_NE(pForm, nullptr);
    // The form has read its grammar from the program folder; the library is the test's.
    ProgramDirectory = program.Path();
    // The description names a quoted message with one variable; the automatic choice is taken.
    {
        DialogScript dialogs;
        MessageBoxScript boxes;
        // Unlink the modular of the old description? Yes. Choose automatically? Yes. The quoted
        // message becomes a string of the table.
        boxes.Answer(IDYES).Answer(IDYES).Answer(IDOK);
        dialogs.Add<CHelpEditDlg>([](CHelpEditDlg&) {
            UserType(IDC_HELP_EDIT_TEXT, "Show \"Dear 'customer', your parcel is packed\" on the screen");
            UserClick(IDOK);
        });
        EXPECT_TRUE(UserClick(1079));
    }
    EXPECT_EQ(pForm->m_strModularFileName, "\\Modular Lib\\Show Value.modular");
    EXPECT_EQ(pForm->m_strFunctionCall, "Pack_Goods(UINT,CString)");

    // The modular dialog shows the data the reading matched to the two parameters; OK takes them.
    {
        DialogScript dialogs;
        MessageBoxScript boxes;
        boxes.Answer(IDOK).Answer(IDYES);
        dialogs.Add<CProcessModularCodesDlg>([&](CProcessModularCodesDlg& dlg) {
            CListBox* pData = static_cast<CListBox*>(dlg.GetDlgItem(IDC_PMC_PARAMETER_DATA));
            ASSERT_EQ(pData->GetCount(), 2);
            EXPECT_TRUE(UserSelect(IDC_PMC_PARAMETER_TYPES, 1));
            UserClick(IDOK);
        });
        // The layout hides the library button once the process has codes; in the Technical phase
        // (bit 32) the same command reaches the dialog.
        theApp.m_nWorkingPhase = 32;
        pForm->SendMessage(WM_COMMAND, MAKEWPARAM(848, BN_CLICKED), 0);
    }
    const CString data = pForm->m_strParameterDataText;
    EXPECT_NE(data.Find(';'), -1);
    theApp.m_nWorkingPhase = 2;
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        EXPECT_TRUE(UserClick(481));
    }
    {
        CProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Process_ID = %ld", shop.packGoods);
        set.Open();
        EXPECT_EQ(set.m_Method_Function, "Pack_Goods(UINT,CString)");
        EXPECT_NE(set.m_Program_Codes.Find("AfxMessageBox"), -1);
        EXPECT_EQ(set.m_Include_Source, "#include \"afxwin.h\"");
        set.Close();
    }
    {
        CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Tag = 900";
        set.Open();
        EXPECT_EQ(set.m_Function_Parameter_Values, data);
        EXPECT_FALSE(set.m_Function_May_Use_Variables.IsEmpty());
        set.Close();
    }

    // Opened again, the form shows the linked modular.
    ProgramDirectory = installed;
    CurrentWorkflowStepTag = 900;
    {
        // A library modular opens with its note on how to link another one.
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        frame->OpenProcessForm(shop.packGoods);
    }
    pForm = dynamic_cast<CProcessDesignView*>(frame->GetActiveView());
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->m_strFunctionCall, "Pack_Goods(UINT,CString)");
    EXPECT_EQ(pForm->m_strParameterDataText, data);
    const CString linked = pForm->m_strLinkedModularDescription;
    EXPECT_FALSE(linked.IsEmpty());
    Save("process-form-linked-modular.png");

    // The managing worker's general form shows the same call, data and linked modular.
    theApp.m_nWorkingPhase = 1;
    CurrentWorkflowStepTag = 900;
    frame->OpenProcessForm(shop.packGoods);
    auto* pGeneral = dynamic_cast<CProcessView*>(frame->GetActiveView());
    ASSERT_NE(pGeneral, nullptr);
    EXPECT_EQ(pGeneral->m_strFunctionCall, "Pack_Goods(UINT,CString)");
    EXPECT_EQ(pGeneral->m_strParameterDataText, data);
    EXPECT_EQ(pGeneral->m_strLinkedModularDescription, linked);
    Save("process-general-form-linked-modular.png");
    theApp.m_nWorkingPhase = 2;
}

TEST_F(ProcessFormScreenTest, TheDevelopingWorkerAssignsAModuleThroughTheModularLibrary)
{
    // A leaf process of the sample model, as a developing worker finds it in Assembling.
    {
        CProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Process_ID = %ld", shop.packGoods);
        set.Open();
        set.Edit();
        set.m_Process_Category = "Modular Coding";
        set.Update();
        set.Close();
    }
    theApp.m_nWorkingPhase = 4;
    NativeLanguageMode = 0;
    CurrentWorkflowStepTag = 900;
    frame->OpenProcessForm(shop.packGoods);
    auto* pForm = dynamic_cast<CProcessDevelopView*>(frame->GetActiveView());
    ASSERT_NE(pForm, nullptr);
    ASSERT_TRUE(pForm->GetDlgItem(848)->IsWindowVisible());
    // Go To Modular Library: the sheet's function, its parameter data and a monitoring variable.
    {
        DialogScript dialogs;
        CString description = "(not asked)";
        dialogs.Add<CProcessModularCodesDlg>([&](CProcessModularCodesDlg& dlg) {
            description = dlg.m_strProcessDescription;
            dlg.m_strFunctionCall = "(CString,int)";
            dlg.m_strParameterData = "(CString) g_customer;(int) 3";
            dlg.m_strUsedVariables = "(CString) g_customer";
            dlg.m_strCheckingVariables = "(BOOL) g_packed";
            dlg.m_strProgramCodes = "\tfor (int i = 0; i < _Var2; ++i)\r\n\t\tPack(_Var1, i);\r\n\treturn true;";
            dlg.m_strIncludeFiles = "pack.h;scale.h";
            dlg.m_strModularDescription = "Pack the goods _Var1 into _Var2 parcels.";
            dlg.m_bModified = TRUE;
            // The dialog's own fields as its OK leaves them.
            dlg.EndDialog(IDOK);
        });
        EXPECT_TRUE(UserClick(848));
        EXPECT_EQ(description, "");
    }
    EXPECT_EQ(pForm->m_strFunctionCall, "Pack_Goods(CString,int)");
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        EXPECT_TRUE(UserClick(481));
    }

    // Opened again, the form shows what the rows hold.
    CurrentWorkflowStepTag = 900;
    frame->OpenProcessForm(shop.packGoods);
    pForm = dynamic_cast<CProcessDevelopView*>(frame->GetActiveView());
    ASSERT_NE(pForm, nullptr);
    CString call;
    pForm->GetDlgItem(668)->GetWindowText(call);
    EXPECT_EQ(call, "Pack_Goods(CString,int)");
    auto* pParameters = static_cast<CListBox*>(pForm->GetDlgItem(671));
    auto* pData = static_cast<CListBox*>(pForm->GetDlgItem(672));
    auto* pIncludes = static_cast<CListBox*>(pForm->GetDlgItem(789));
    EXPECT_EQ(pParameters->GetCount(), 2);
    EXPECT_EQ(pData->GetCount(), 2);
    EXPECT_EQ(pIncludes->GetCount(), 2);
    EXPECT_NE(pForm->m_strProgramCodes.Find("Pack(_Var1, i);"), -1);
    EXPECT_EQ(pForm->m_strParameterDataText, "(CString) g_customer;(int) 3");
    EXPECT_EQ(pForm->m_strCheckingVariablesText, "(BOOL) g_packed");
    pForm->m_pProcess->m_bModified = FALSE;
    Save("process-develop-form-linked-modular.png");
}

TEST_F(ProcessFormScreenTest, TechnicalLeadersFormInBothLanguages)
{
    // The technical leader's long form: every section on one page, the category in the user's
    // language and the questions in the user's language.
    theApp.m_nWorkingPhase = 32;
    for (int native : {0, 1}) {
        NativeLanguageMode = native;
        CurrentWorkflowStepTag = 900;
        long id = shop.packGoods;
        frame->OpenProcessForm(id);
        auto* pForm = dynamic_cast<CProcessSpecifyView*>(frame->GetActiveView());
        ASSERT_NE(pForm, nullptr);
        EXPECT_EQ(pForm->GetTemplateID(), 109u);
        CString category;
        pForm->GetDlgItem(426)->GetWindowText(category);
        if (native)
            EXPECT_NE(category.Find("( Process )"), -1) << category;
        else
            EXPECT_EQ(category, "Process");
        EXPECT_TRUE(pForm->GetDlgItem(1058)->IsWindowVisible());
        EXPECT_TRUE(pForm->GetDlgItem(324)->IsWindowVisible());
        EXPECT_EQ(pForm->m_strTechnicalDescription, "Weigh every parcel before it leaves.");
        {
            // OK asks in the user's language; No keeps the form for its picture.
            MessageBoxScript boxes;
            boxes.Answer(IDNO);
            EXPECT_TRUE(UserClick(481));
            EXPECT_EQ(boxes.LastText(), native ? "你是肯定要关闭这个图表,并且保存它的数据在数据库里吗 ?"
                                               : "Are you sure to close this form, and save all changed data into database ?");
        }
        pForm->m_pProcess->m_bModified = FALSE;
        Save(native ? "process-specify-form-zh.png" : "process-specify-form-en.png");
    }
    NativeLanguageMode = 0;
}

TEST_F(ProcessFormScreenTest, QualityExaminersFormInBothLanguages)
{
    // The quality examiner's form: the technical section, the program testing section with its
    // statements, the model checking and the diary; the other sections have no size.
    theApp.m_nWorkingPhase = 8;
    for (int native : {0, 1}) {
        NativeLanguageMode = native;
        CurrentWorkflowStepTag = 900;
        long id = shop.packGoods;
        frame->OpenProcessForm(id);
        auto* pForm = dynamic_cast<CProcessValidateView*>(frame->GetActiveView());
        ASSERT_NE(pForm, nullptr);
        EXPECT_EQ(pForm->GetTemplateID(), 111u);
        for (int nID : {324, 425, 428, 482, 485, 1072, 416, 406, 410, 725, 1058})
            EXPECT_TRUE(pForm->GetDlgItem(nID)->IsWindowVisible()) << nID;
        CRect box;
        pForm->GetDlgItem(366)->GetWindowRect(&box);
        EXPECT_TRUE(box.IsRectEmpty());
        EXPECT_FALSE(pForm->GetDlgItem(426)->IsWindowEnabled());
        pForm->m_pProcess->m_bModified = FALSE;
        Save(native ? "process-validate-form-zh.png" : "process-validate-form-en.png");
    }
    NativeLanguageMode = 0;
}

TEST_F(ProcessFormScreenTest, GeneralFormOfTheManagingPhaseInBothLanguages)
{
    // The managing worker's form: the same long page, with the planning figures under the
    // completed date; the category cannot be changed in this phase.
    theApp.m_nWorkingPhase = 1;
    for (int native : {0, 1}) {
        NativeLanguageMode = native;
        CurrentWorkflowStepTag = 900;
        long id = shop.packGoods;
        frame->OpenProcessForm(id);
        auto* pForm = dynamic_cast<CProcessView*>(frame->GetActiveView());
        ASSERT_NE(pForm, nullptr);
        EXPECT_EQ(pForm->GetTemplateID(), 108u);
        CString category;
        pForm->GetDlgItem(426)->GetWindowText(category);
        if (native)
            EXPECT_NE(category.Find("( Process )"), -1) << category;
        else
            EXPECT_EQ(category, "Process");
        EXPECT_FALSE(pForm->GetDlgItem(426)->IsWindowEnabled());
        EXPECT_TRUE(pForm->GetDlgItem(1058)->IsWindowVisible());
        for (int nID : {23620, 23623, 23627, 23625})
            EXPECT_TRUE(pForm->GetDlgItem(nID)->IsWindowVisible()) << nID;
        pForm->m_pProcess->m_bModified = FALSE;
        Save(native ? "process-general-form-zh.png" : "process-general-form-en.png");
    }
    NativeLanguageMode = 0;
}
