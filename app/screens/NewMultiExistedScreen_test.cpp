// The new-or-existing element dialog on screen (offscreen), as a user sees it: the object tree of a
// model with a found item, and the new name with its description in the native interface. Each is
// saved as a picture. Built into the front end's test program, which runs with the offscreen
// platform.

#include "dialogs/DialogTestSupport_test.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/ui/MessageQueue.h"
#include "resource.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/SystemDirectoryFixture.h"

#include <QDir>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

using QtNewMultiExisted = DialogTest;

TEST_F(QtNewMultiExisted, TheTreeWithAFoundItemAndTheNativeNewChoiceAsPictures)
{
    DirectoryModelFixture model;
    SavedValue<CString> modelPath(theApp.m_strModelPath);
    theApp.m_strModelPath = model.ModelPath();
    const long orders = model.AddObject("Orders", "Folder");
    model.AddObject("Order Date", "Time", orders);
    model.AddObject("Order Total", "Number", orders);
    const long customers = model.AddObject("Customers", "Folder");
    model.AddObject("Customer Name", "Text", customers);
    model.OpenDirectories();

    auto frontEnd = AttachTestFrontEnd(false);
    {
        MessageBoxScript boxes;
        DialogScript dialogs;
        dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) {
            UserType(IDC_NME_FIND_TEXT, "Total");
            UserClick(IDC_NME_FIND_NEXT);
            EXPECT_TRUE(SaveDialogPicture(*frontEnd, dlg, "new-multi-existed-tree.png"));
            boxes.Answer(IDYES);
            UserKey(VK_ESCAPE);
        });
        CNewMultiExistedDlg dlg(1);
        dlg.m_nChoice = 1;
        dlg.m_strTitle = "Choose An Object";
        dlg.m_strNewRadioText = "New Object";
        dlg.m_strExistingRadioText = "Existing Object";
        dlg.m_strNameLabel = "Find:";
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    {
        NativeLanguageMode = 1;
        DialogIdTable[17] = IDD_NEW_MULTI_EXISTED + 10000;
        DialogScript dialogs;
        dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) {
            UserType(IDC_NME_NEW_NAME, "订单");
            UserType(IDC_NME_DESCRIPTION, "客户的订单");
            EXPECT_TRUE(SaveDialogPicture(*frontEnd, dlg, "new-multi-existed-new-native.png"));
            UserClick(IDC_NME_ACCEPT);
        });
        CNewMultiExistedDlg dlg(1);
        dlg.m_strTitle = "新的物件";
        dlg.m_strNewRadioText = "新的 物件";
        dlg.m_strExistingRadioText = "已有的 物件";
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.m_strResultName, "订单");
    }
    AfxResetMessageQueue();
    AfxAttachFrontEnd(nullptr);
}
