// Dialogs built from the test templates and run modally by scripts, as the system's dialogs are.

#include "platform/testdata/WindowTestIds.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/UiChecks.h"
#include "platform/ui/WindowStyles.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"

#include <gtest/gtest.h>

namespace {

// A small dialog the form opens from its Pick button.
class CInnerDlg : public CDialog
{
public:
    CInnerDlg() : CDialog(IDD_INNER) {}
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_FORM_NAME, m_strName); }
    CString m_strName;
};

class CFormDlg : public CDialog
{
public:
    explicit CFormDlg(UINT nIDTemplate = IDD_FORM) : CDialog(nIDTemplate) {}

    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_FORM_NAME, m_strName);
        if (GetTemplateID() != IDD_FORM)
            return;
        DDX_Text(pDX, IDC_FORM_NOTES, m_strNotes);
        DDX_Check(pDX, IDC_FORM_CHECK, m_bChecked);
        DDX_Radio(pDX, IDC_FORM_RADIO1, m_nRadio);
        DDX_LBString(pDX, IDC_FORM_LIST, m_strListPick);
        DDX_CBString(pDX, IDC_FORM_COMBO, m_strComboText);
        DDX_Control(pDX, IDC_FORM_LIST, m_list);
    }

    BOOL OnInitDialog() override
    {
        if (GetTemplateID() == IDD_FORM) {
            for (const char* s : {"gamma", "alpha", "beta"}) {
                static_cast<CListBox*>(GetDlgItem(IDC_FORM_LIST))->AddString(s);
                SendDlgItemMessage(IDC_FORM_COMBO, CB_ADDSTRING, 0, (LPARAM)s);
            }
        }
        CDialog::OnInitDialog();
        if (m_nTimerPeriod)
            SetTimer(5, m_nTimerPeriod);
        return TRUE;
    }

    // A handler that reads the box and writes it back, as the system's "locked" fields do.
    void OnChangeName()
    {
        ++m_nNameChanges;
        UpdateData(TRUE);
        UpdateData(FALSE);
    }
    void OnAsk()
    {
        if (AfxMessageBox("Proceed?", MB_YESNO) == IDYES)
            EndDialog(42);
    }
    void OnPick()
    {
        CInnerDlg inner;
        if (inner.DoModal() == IDOK && inner.m_strName == "nested")
            EndDialog(55);
    }
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
    {
        HBRUSH brush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
        // Edit boxes on a tooltip background, as the system's pick lists colour theirs.
        if (nCtlColor == CTLCOLOR_EDIT) {
            pDC->SetBkMode(TRANSPARENT);
            return GetSysColorBrush(COLOR_INFOBK);
        }
        return brush;
    }
    void OnTimer(UINT_PTR nIDEvent)
    {
        if (nIDEvent == 5 && ++m_nTicks == 2)
            EndDialog(100 + m_nTicks);
    }

    CString m_strName;
    CString m_strNotes;
    int m_bChecked = 0;
    int m_nRadio = 1;
    CString m_strListPick = "beta";
    CString m_strComboText = "al";
    CListBox m_list;
    int m_nNameChanges = 0;
    UINT m_nTimerPeriod = 0;
    int m_nTicks = 0;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFormDlg, CDialog)
    ON_EN_CHANGE(IDC_FORM_NAME, OnChangeName)
    ON_BN_CLICKED(IDC_FORM_ASK, OnAsk)
    ON_BN_CLICKED(IDC_FORM_PICK, OnPick)
    ON_WM_TIMER()
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CString TextOf(HWND hWnd)
{
    return AfxGetWindowText(hWnd);
}

} // namespace

TEST(Dialog, IsBuiltFromItsTemplateWithControlsCaptionsAndStyles)
{
    DialogScript dialogs;
    dialogs.Add<CFormDlg>([](CFormDlg& dlg) {
        EXPECT_EQ(TextOf(dlg.m_hWnd), "Form Test");
        CWnd* ok = dlg.GetDlgItem(IDOK);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(TextOf(ok->m_hWnd), "OK");
        EXPECT_EQ(ok->GetStyle() & BS_TYPEMASK, (DWORD)BS_DEFPUSHBUTTON);
        EXPECT_TRUE(dlg.GetDlgItem(IDC_FORM_NOTES)->GetStyle() & ES_MULTILINE);
        EXPECT_TRUE(dlg.GetDlgItem(IDC_FORM_COMBO)->GetStyle() & CBS_SORT);
        char className[32];
        GetClassName(dlg.GetDlgItem(IDC_FORM_TREE)->m_hWnd, className, sizeof className);
        EXPECT_STREQ(className, "SysTreeView32");
        // GetDlgItem hands out an object of the control's class, so the usual casts hold.
        EXPECT_TRUE(dlg.GetDlgItem(IDC_FORM_TREE)->IsKindOf(RUNTIME_CLASS(CTreeCtrl)));
        EXPECT_TRUE(dlg.GetDlgItem(IDC_FORM_NAME)->IsKindOf(RUNTIME_CLASS(CEdit)));
        EXPECT_FALSE(dlg.GetDlgItem(IDC_FORM_NAME)->IsKindOf(RUNTIME_CLASS(CButton)));
        // Dialog units become pixels with base units of 6 by 13: (40, 7, 100, 12) -> (60, 11, 150, 19).
        CRect r;
        dlg.GetDlgItem(IDC_FORM_NAME)->GetWindowRect(&r);
        dlg.ScreenToClient(&r);
        EXPECT_EQ(r, CRect(60, 11, 210, 30));
        // The controls hold the members, and the first control that takes the focus has it.
        EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(IDC_FORM_NAME));
        EXPECT_EQ(dlg.m_list.GetCurSel(), 1);
        // A combo box shows the whole line that the text begins.
        EXPECT_EQ(TextOf(dlg.GetDlgItem(IDC_FORM_COMBO)->m_hWnd), "alpha");
        EXPECT_EQ(dlg.GetDlgItem(IDC_FORM_LIST), &dlg.m_list);
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_FORM_RADIO2), (UINT)BST_CHECKED);
        UserClick(IDC_FORM_RADIO1);
        UserClick(IDC_FORM_CHECK);
        UserSelect(IDC_FORM_LIST, 0);
        UserSelect(IDC_FORM_COMBO, 2);
        UserClick(IDOK);
    });
    CFormDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nRadio, 0);
    EXPECT_EQ(dlg.m_bChecked, 1);
    EXPECT_EQ(dlg.m_strListPick, "alpha");
    EXPECT_EQ(dlg.m_strComboText, "gamma");
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST(Dialog, NativeTwinsOfTemplatesAndStringsSitAtTheIdPlusTenThousand)
{
    DialogScript dialogs;
    CString caption;
    dialogs.Add<CFormDlg>([&](CFormDlg& dlg) {
        dlg.GetWindowText(caption);
        EXPECT_EQ(TextOf(dlg.GetDlgItem(IDOK)->m_hWnd), "确定");
        UserKey(VK_ESCAPE);
    });
    CFormDlg dlg(IDD_FORM_NATIVE);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(caption, "表单测试");
    CString english, native;
    english.LoadString(IDS_FORM_TITLE);
    native.LoadString(IDS_FORM_TITLE + 10000);
    EXPECT_EQ(english, "Form Test");
    EXPECT_EQ(native, caption);
}

TEST(Dialog, EnterGoesToTheDefaultButtonAndEscToCancel)
{
    struct Case
    {
        const char* what;
        int focusId;
        UINT key;
        INT_PTR result;
        const char* notes;
    };
    const Case cases[] = {
        {"Enter in a one-line box", IDC_FORM_NAME, VK_RETURN, IDOK, ""},
        {"Esc in a one-line box", IDC_FORM_NAME, VK_ESCAPE, IDCANCEL, ""},
        {"Enter on a focused push button clicks it", IDC_FORM_PICK, VK_RETURN, 55, ""},
        {"Enter in a box that wants it makes a new line", IDC_FORM_NOTES, VK_RETURN, IDOK, "\r\n"},
        {"Esc in a box that wants every key still cancels", IDC_FORM_NOTES, VK_ESCAPE, IDCANCEL, ""},
    };
    for (const Case& c : cases) {
        DialogScript dialogs;
        dialogs.Add<CFormDlg>([&](CFormDlg& dlg) {
            dlg.GotoDlgCtrl(dlg.GetDlgItem(c.focusId));
            UserKey(c.key);
            // The new line leaves the dialog open; the OK button then closes it.
            if (dlg.ContinueModal())
                UserClick(IDOK);
        });
        if (c.focusId == IDC_FORM_PICK)
            dialogs.Add<CInnerDlg>([](CInnerDlg&) {
                UserType(IDC_FORM_NAME, "nested");
                UserKey(VK_RETURN);
            });
        CFormDlg dlg;
        EXPECT_EQ(dlg.DoModal(), c.result) << c.what;
        EXPECT_EQ(dlg.m_strNotes, c.notes) << c.what;
    }
}

TEST(Dialog, ExchangeFillsAControlOnlyWhenItsTextDiffers)
{
    DialogScript dialogs;
    dialogs.Add<CFormDlg>([](CFormDlg& dlg) {
        dlg.m_nNameChanges = 0;
        UserType(IDC_FORM_NAME, "abc");
        // One notification a typed character: the handler's refill of the same text sends none.
        EXPECT_EQ(dlg.m_nNameChanges, 3);
        dlg.m_strName = "abc";
        dlg.UpdateData(FALSE);
        EXPECT_EQ(dlg.m_nNameChanges, 3);
        dlg.m_strName = "xyz";
        dlg.UpdateData(FALSE);
        EXPECT_EQ(dlg.m_nNameChanges, 4);
        UserKey(VK_RETURN);
    });
    CFormDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strName, "xyz");
}

TEST(Dialog, ScriptAnswersAMessageBoxAndANestedDialogInsideItsOwn)
{
    MessageBoxScript boxes;
    DialogScript dialogs;
    dialogs.Add<CFormDlg>([&](CFormDlg&) {
        boxes.Answer(IDNO);
        UserClick(IDC_FORM_ASK);
        boxes.Answer(IDYES);
        UserClick(IDC_FORM_ASK);
    });
    CFormDlg dlg;
    EXPECT_EQ(dlg.DoModal(), 42);
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"Proceed?", "Proceed?"}));
}

TEST(Dialog, ScriptThatLeavesItsDialogOpenAndDialogWithoutScriptAreFaults)
{
    std::vector<CString> faults;
    AfxSetUiFaultHandler([&](const CString& what) { faults.push_back(what); });
    {
        DialogScript dialogs;
        dialogs.Add<CFormDlg>([](CFormDlg&) { UserType(IDC_FORM_NAME, "forgot to close"); });
        CFormDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        CInnerDlg unscripted;
        EXPECT_EQ(unscripted.DoModal(), IDCANCEL);
        UserClick(9999);
    }
    InstallStrictUserInterface();
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_NE(faults[0].Find("returned without ending it"), -1) << faults[0].GetString();
    EXPECT_NE(faults[1].Find("opened without a script"), -1) << faults[1].GetString();
    EXPECT_NE(faults[2].Find("control 9999"), -1) << faults[2].GetString();
}

TEST(Dialog, TimerFiresInsideTheModalLoopWhenTheClockAdvances)
{
    DialogScript dialogs;
    dialogs.Add<CFormDlg>([](CFormDlg& dlg) {
        AdvanceClock(400);
        EXPECT_EQ(dlg.m_nTicks, 0);
        AdvanceClock(700);
        EXPECT_EQ(dlg.m_nTicks, 2);
        EXPECT_FALSE(dlg.ContinueModal());
    });
    CFormDlg dlg;
    dlg.m_nTimerPeriod = 500;
    EXPECT_EQ(dlg.DoModal(), 102);
}

TEST(Dialog, ControlColoursComeFromTheDialogsHandlerAfterTheDefaults)
{
    DialogScript dialogs;
    dialogs.Add<CFormDlg>([](CFormDlg& dlg) {
        struct Case
        {
            int id;
            HBRUSH brush;
            int bkMode;
        };
        const Case cases[] = {
            {IDC_FORM_NAME, GetSysColorBrush(COLOR_INFOBK), TRANSPARENT},
            {IDC_FORM_LABEL, GetSysColorBrush(COLOR_BTNFACE), OPAQUE},
            {IDC_FORM_LIST, GetSysColorBrush(COLOR_WINDOW), OPAQUE},
        };
        for (const Case& c : cases) {
            CDC dc;
            EXPECT_EQ(AfxGetControlColors(dlg.GetDlgItem(c.id)->m_hWnd, &dc), c.brush) << c.id;
            EXPECT_EQ(dc.GetBkMode(), c.bkMode) << c.id;
        }
        // A read-only box is coloured as a static text.
        dlg.GetDlgItem(IDC_FORM_NAME)->SendMessage(EM_SETREADONLY, TRUE);
        CDC dc;
        EXPECT_EQ(AfxGetControlColors(dlg.GetDlgItem(IDC_FORM_NAME)->m_hWnd, &dc), GetSysColorBrush(COLOR_BTNFACE));
        UserKey(VK_ESCAPE);
    });
    CFormDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST(Dialog, ExchangeThatFailsKeepsTheDialogOpenWithTheFocusOnTheBox)
{
    class CNumberDlg : public CDialog
    {
    public:
        CNumberDlg() : CDialog(IDD_INNER) {}
        void DoDataExchange(CDataExchange* pDX) override
        {
            DDX_Text(pDX, IDC_FORM_NAME, m_nValue);
            DDV_MinMaxInt(pDX, m_nValue, 1, 9);
        }
        int m_nValue = 5;
    };
    MessageBoxScript boxes;
    DialogScript dialogs;
    dialogs.Add<CNumberDlg>([&](CNumberDlg& dlg) {
        EXPECT_EQ(TextOf(dlg.GetDlgItem(IDC_FORM_NAME)->m_hWnd), "5");
        boxes.Answer(IDOK).Answer(IDOK).Answer(IDOK);
        UserType(IDC_FORM_NAME, "12x");
        UserKey(VK_RETURN);
        UserClick(IDOK);
        EXPECT_TRUE(dlg.ContinueModal());
        UserType(IDC_FORM_NAME, "12");
        UserClick(IDOK);
        EXPECT_TRUE(dlg.ContinueModal());
        EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(IDC_FORM_NAME));
        UserType(IDC_FORM_NAME, " 7 ");
        UserClick(IDOK);
    });
    CNumberDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nValue, 7);
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"Please enter an integer.", "Please enter an integer.",
                                                    "Please enter an integer between 1 and 9."}));
}
