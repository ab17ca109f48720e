#include "model/ModelService.h"

#include "dialogs/HelpDlg.h"
#include "dialogs/HelpEditDlg.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "platform/core/Path.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/GraphicsObject.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/FormRuleRows.h"
#include "testing/SavedValue.h"
#include "testing/SystemDirectoryFixture.h"
#include "testing/SystemEnglishTest.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class DesignedForms : public EnglishTest
{
protected:
    DirectoryModelFixture model;
};

TEST_F(DesignedForms, OnlyFormsWithItemsAreListedByTheBeginningOfTheirType)
{
    CObList forms, dialogs, webForms;
    forms.AddTail(new CModelItem); // emptied first
    theModelService.ListDesignedForms(&forms, &dialogs, &webForms);
    EXPECT_TRUE(forms.IsEmpty() && dialogs.IsEmpty() && webForms.IsEmpty());

    AddObjectRow(12, "Orders", "Form On Menu");
    ExecuteModelSql("UPDATE Matter SET FormShow_Name = 'OrdersCN' WHERE Matter_ID = 12");
    AddObjectRow(13, "Pick", "Dialog On Menu");
    AddObjectRow(14, "Entry", "Web Form");
    AddObjectRow(15, "Box", "Folder");
    AddObjectRow(16, "Empty", "Form");
    for (long form : {14L, 15L, 12L, 13L, 12L})
        AddFormItemRow(form, 100 + form, "EditBox");
    theModelService.ListDesignedForms(&forms, &dialogs, &webForms);
    EXPECT_EQ(ModelItemEntries(forms), std::vector<CString>{"Orders:12|OrdersCN:12|12"});
    EXPECT_EQ(ModelItemEntries(dialogs), std::vector<CString>{"Pick:13|Pick:13|13"});
    EXPECT_EQ(ModelItemEntries(webForms), std::vector<CString>{"Entry:14|Entry:14|14"});
    DeleteAllObjects(&forms);
    DeleteAllObjects(&dialogs);
    DeleteAllObjects(&webForms);
}

TEST_F(DesignedForms, ANodeTakesTheNewLabelAndItsNativeLabel)
{
    long order = model.AddObject("Order", "Form");
    long clerk = model.AddActor("Clerk");
    model.OpenDirectories();
    ExecuteModelSql("UPDATE Matter SET FormShow_Name = '订单' WHERE Matter_ID = " + IntToText((int)order));
    CGraphicsObject* pActor = model.ActorDirectory()->FindNode(IntToText((int)clerk));
    ASSERT_NE(pActor, nullptr);
    pActor->GetNativeLabelRef() = "职员";
    pActor->m_bModified = 0;

    theModelService.UpdateDiagramNodeTexts("Actor", IntToText((int)clerk), "Head Clerk");
    EXPECT_EQ(pActor->GetLabelRef(), "Head Clerk");
    EXPECT_EQ(pActor->GetNativeLabelRef(), "职员");
    EXPECT_EQ(pActor->m_bModified, 1);

    theModelService.UpdateDiagramNodeTexts("Matter", IntToText((int)order), "Orders");
    CGraphicsObject* pObject = model.ObjectDirectory()->FindNode(IntToText((int)order));
    ASSERT_NE(pObject, nullptr);
    EXPECT_EQ(pObject->GetLabelRef(), "Orders");
    EXPECT_EQ(pObject->GetNativeLabelRef(), "订单");
    theModelService.UpdateDiagramNodeTexts("Other", IntToText((int)order), "Changed");
    EXPECT_EQ(pObject->GetLabelRef(), "Orders");
}

class OpenHelpFileTest : public EnglishTest
{
protected:
    TempFolder folder;
    SavedValue<int> phase{theApp.m_nWorkingPhase};
    SavedValue<int> language{NativeLanguageMode};
};

TEST_F(OpenHelpFileTest, TheDialogFollowsLanguageAndPhaseAndTheFileIsAlwaysWrittenBack)
{
    const CString path = folder.Write("Generated.cpp", "int x;\n");
    const struct
    {
        int native, phase;
        bool editDialog, readOnly;
    } cases[] = {{0, 2, false, true}, {0, 32, false, false}, {1, 2, false, true}, {1, 32, true, false}};
    for (const auto& c : cases) {
        NativeLanguageMode = c.native;
        theApp.m_nWorkingPhase = c.phase;
        bool edited = false, helped = false;
        DialogScript dialogs;
        if (c.editDialog)
            dialogs.Add<CHelpEditDlg>([&](CHelpEditDlg& dlg) {
                edited = true;
                EXPECT_EQ(dlg.m_bReadOnly, 0);
                UserKey(VK_ESCAPE);
            });
        else
            dialogs.Add<CHelpDlg>([&](CHelpDlg& dlg) {
                helped = true;
                EXPECT_EQ(dlg.m_bReadOnly, c.readOnly ? 1 : 0);
                EXPECT_EQ(dlg.m_strText, "int x;\r\n");
                UserClick(IDCANCEL);
            });
        theModelService.OpenHelpFile(path, 1);
        EXPECT_EQ(edited, c.editDialog);
        EXPECT_EQ(helped, !c.editDialog);
        EXPECT_EQ(ReadFileBytes(path), "int x;\r\n"); // rewritten after Cancel
    }
}

TEST_F(OpenHelpFileTest, AMissingFileIsShownEmptyAndCreatedAndAFailedWriteKeepsNothingHalfDone)
{
    const CString path = folder.File("New.txt");
    {
        DialogScript dialogs;
        dialogs.Add<CHelpDlg>([](CHelpDlg& dlg) {
            EXPECT_EQ(dlg.m_strText, "");
            UserClick(IDCANCEL);
        });
        theModelService.OpenHelpFile(path, 1);
    }
    EXPECT_TRUE(AfxFileExists(path));
    EXPECT_EQ(ReadFileBytes(path), "");

    const CString missingFolder = folder.File("none/Help.txt");
    DialogScript dialogs;
    dialogs.Add<CHelpDlg>([](CHelpDlg&) { UserClick(IDCANCEL); });
    m_boxes.Answer(IDOK);
    theModelService.OpenHelpFile(missingFolder, 1);
    EXPECT_EQ(m_boxes.LastText(), "Can't open the help file for writting back");
}

} // namespace
