#pragma once
// What the tests of the sheet dialogs share: a model for the choosers' lists, a folder for the
// sheets, the error log beside the model, and scripts for the file dialogs and the chooser.

#include "dialogs/DialogTestSupport_test.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "common/OrvoApp.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelFixture.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

class SheetDialogTest : public DialogTest
{
protected:
    SheetDialogTest() { theApp.m_strModelPath = m_model.ModelPath(); }

    // The error log of the model.
    std::string Log() const { return ReadFileBytes(m_model.ModelPath() + "_Log"); }

    // The next file dialog: checks its title and start folder, then names the file (or cancels
    // for an empty name).
    static void AnswerFileDialog(DialogScript& dialogs, CString path, CString title = "", CString folderEnd = "")
    {
        dialogs.Add<CFileDialog>([path, title, folderEnd](CFileDialog& dlg) {
            if (!title.IsEmpty()) {
                EXPECT_EQ(CString(dlg.m_ofn.lpstrTitle), title);
            }
            if (!folderEnd.IsEmpty()) {
                EXPECT_EQ(CString(dlg.m_ofn.lpstrInitialDir).Right(folderEnd.GetLength()), folderEnd);
            }
            if (path.IsEmpty()) {
                UserClick(IDCANCEL);
                return;
            }
            UserType(edt1, path);
            UserClick(IDOK);
        });
    }

    // The next element chooser: records the entries it offers and accepts the one with the given
    // text.
    static void Choose(DialogScript& dialogs, CString text, std::vector<CString>* pOffered = nullptr)
    {
        dialogs.Add<CNewMultiExistedDlg>([text, pOffered](CNewMultiExistedDlg& dlg) {
            CString title;
            dlg.GetWindowText(title);
            EXPECT_EQ(title, "Choose An Include File");
            std::vector<CString> lines = Lines(dlg, IDC_NME_LIST);
            if (pOffered) {
                *pOffered = lines;
                std::sort(pOffered->begin(), pOffered->end());
            }
            auto found = std::find(lines.begin(), lines.end(), text);
            ASSERT_NE(found, lines.end()) << text;
            UserSelect(IDC_NME_LIST, (int)(found - lines.begin()));
            UserClick(IDC_NME_ACCEPT);
        });
    }

    ModelFixture m_model;
    TempFolder m_files;

private:
    SavedValue<CString> m_savedModelPath{theApp.m_strModelPath};
};
