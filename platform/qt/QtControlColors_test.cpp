// What a dialog answers to the control-colour message shows on screen: its face, the background
// and text colour of its labels and entry fields; and a tree control shows its items' images from
// its image list.

#include "platform/qt/QtTestSupport_test.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/Static.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowRecord.h"
#include "platform/ui/WindowStyles.h"
#include "resource.h"

#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include <iterator>
#include <vector>

#include <gtest/gtest.h>

namespace {

const COLORREF kFace = RGB(255, 255, 204);
const COLORREF kField = RGB(204, 255, 255);
const COLORREF kFieldText = RGB(0, 0, 160);

// A dialog that colours itself and its statics one way and its edit boxes another, reusing one
// brush object for the edits as the system's dialogs do.
class CColouredDlg : public CWnd
{
public:
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
    {
        CWnd::OnCtlColor(pDC, pWnd, nCtlColor);
        if (nCtlColor == CTLCOLOR_EDIT) {
            pDC->SetTextColor(kFieldText);
            m_field.DeleteObject();
            m_field.CreateSolidBrush(kField);
            return (HBRUSH)m_field.GetSafeHandle();
        }
        if (nCtlColor == CTLCOLOR_STATIC && pWnd->GetDlgCtrlID() == 3)
            return (HBRUSH)GetStockObject(NULL_BRUSH); // a label that lets the face show through
        return (HBRUSH)m_face.GetSafeHandle();
    }
    CBrush m_face{kFace};
    CBrush m_field;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CColouredDlg, CWnd)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

// A window that counts the colour-change messages it hears.
class CColourListener : public CWnd
{
public:
    void OnSysColorChange()
    {
        m_nChanges++;
        CWnd::OnSysColorChange();
    }
    int m_nChanges = 0;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CColourListener, CWnd)
    ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

QColor ToQt(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

} // namespace

TEST(QtControlColorsTest, TheDialogsAnswerColoursItsFaceLabelsAndFieldsAndTheTreeShowsItsImages)
{
    auto frontEnd = AttachTestFrontEnd(false);
    CColouredDlg dlg;
    ASSERT_TRUE(dlg.CreateEx(0, AFX_DIALOG_CLASS, "Colours", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    const DWORD child = WS_CHILD | WS_VISIBLE;
    CStatic label, clear;
    CEdit edit;
    CTreeCtrl tree;
    ASSERT_TRUE(label.Create("Name:", child, CRect(5, 5, 60, 20), &dlg, 1));
    ASSERT_TRUE(edit.Create(child | WS_BORDER, CRect(65, 5, 200, 25), &dlg, 2));
    ASSERT_TRUE(clear.Create("Clear", child, CRect(5, 30, 60, 45), &dlg, 3));
    ASSERT_TRUE(tree.Create(child | WS_BORDER, CRect(5, 50, 200, 190), &dlg, 4));
    CImageList images;
    ASSERT_TRUE(images.Create(13, 13, ILC_COLOR8 | ILC_MASK, 2, 0));
    images.SetBkColor(RGB(255, 255, 255));
    ASSERT_EQ(images.Add(AfxGetApp()->LoadIcon(IDI_TREE_FOLDER)), 0);
    ASSERT_EQ(images.Add(AfxGetApp()->LoadIcon(IDI_TREE_RED)), 1);
    tree.SetImageList(&images, TVSIL_NORMAL);
    HTREEITEM folder = tree.InsertItem("Orders", 0, 0);
    HTREEITEM marked = tree.InsertItem("Total", 1, 0, folder);
    HTREEITEM plain = tree.InsertItem("Plain", 5, 5);
    tree.Expand(folder, TVE_EXPAND);
    frontEnd->Flush();

    // The face: the dialog's picture is the dialog's brush where no control lies.
    QWidget* top = frontEnd->PeerWidget(dlg.m_hWnd);
    ASSERT_NE(top, nullptr);
    QImage picture = top->grab().toImage();
    EXPECT_EQ(QColor(picture.pixel(250, 100)), ToQt(kFace));

    struct Case
    {
        CWnd* pWnd;
        QPalette::ColorRole back, fore;
        COLORREF fill, text;
    };
    const Case cases[] = {
        {&label, QPalette::Window, QPalette::WindowText, kFace, GetSysColor(COLOR_BTNTEXT)},
        {&edit, QPalette::Base, QPalette::Text, kField, kFieldText},
    };
    for (const Case& c : cases) {
        QWidget* peer = frontEnd->PeerWidget(c.pWnd->m_hWnd);
        ASSERT_NE(peer, nullptr);
        EXPECT_EQ(peer->palette().color(c.back), ToQt(c.fill)) << c.pWnd->GetDlgCtrlID();
        EXPECT_EQ(peer->palette().color(QPalette::Active, c.fore), ToQt(c.text)) << c.pWnd->GetDlgCtrlID();
    }
    EXPECT_TRUE(frontEnd->PeerWidget(label.m_hWnd)->autoFillBackground());
    EXPECT_FALSE(frontEnd->PeerWidget(clear.m_hWnd)->autoFillBackground()) << "a hollow brush fills nothing";

    // A disabled edit asks as a static text does: it takes the face.
    edit.EnableWindow(FALSE);
    frontEnd->Flush();
    EXPECT_EQ(frontEnd->PeerWidget(edit.m_hWnd)->palette().color(QPalette::Base), ToQt(kFace));

    // The items' images, drawn at the list's size: the folder and the red mark differ, and an
    // index past the list's end shows none.
    auto* treePeer = qobject_cast<QTreeWidget*>(frontEnd->PeerWidget(tree.m_hWnd));
    ASSERT_NE(treePeer, nullptr);
    EXPECT_EQ(treePeer->iconSize(), QSize(13, 13));
    std::map<HTREEITEM, QImage> shown;
    for (QTreeWidgetItemIterator it(treePeer); *it; ++it) {
        auto h = (HTREEITEM)(*it)->data(0, Qt::UserRole).value<quintptr>();
        QIcon icon = (*it)->icon(0);
        shown[h] = icon.isNull() ? QImage() : icon.pixmap(13, 13).toImage();
    }
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_FALSE(shown[folder].isNull());
    EXPECT_FALSE(shown[marked].isNull());
    EXPECT_NE(shown[folder], shown[marked]);
    EXPECT_TRUE(shown[plain].isNull());

    tree.DestroyWindow();
    dlg.DestroyWindow();
}

// On screen the system colours are the application palette's, and a new palette reaches the windows
// as the colour-change message; without the front end the fixed table is back.
TEST(QtControlColorsTest, SystemColoursFollowTheApplicationPaletteOnScreen)
{
    TestApplication();
    const QPalette saved = QApplication::palette();
    struct Case
    {
        int index;
        QPalette::ColorGroup group;
        QPalette::ColorRole role;
    };
    const Case cases[] = {
        {COLOR_WINDOW, QPalette::Active, QPalette::Base},
        {COLOR_WINDOWTEXT, QPalette::Active, QPalette::Text},
        {COLOR_HIGHLIGHT, QPalette::Active, QPalette::Highlight},
        {COLOR_HIGHLIGHTTEXT, QPalette::Active, QPalette::HighlightedText},
        {COLOR_3DFACE, QPalette::Active, QPalette::Window},
        {COLOR_BTNTEXT, QPalette::Active, QPalette::ButtonText},
        {COLOR_3DSHADOW, QPalette::Active, QPalette::Dark},
        {COLOR_3DHIGHLIGHT, QPalette::Active, QPalette::Light},
        {COLOR_GRAYTEXT, QPalette::Disabled, QPalette::Text},
    };
    std::vector<COLORREF> headless;
    QPalette palette = saved;
    for (size_t i = 0; i < std::size(cases); i++) {
        headless.push_back(GetSysColor(cases[i].index));
        palette.setColor(cases[i].group, cases[i].role, QColor(10 + (int)i, 20, 30));
    }
    QApplication::setPalette(palette);

    CColourListener window;
    ASSERT_TRUE(window.CreateEx(0, "QtColourListener", "Colours", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr));
    {
        auto frontEnd = AttachTestFrontEnd(false);
        for (size_t i = 0; i < std::size(cases); i++)
            EXPECT_EQ(GetSysColor(cases[i].index), RGB(10 + (int)i, 20, 30)) << cases[i].index;
        EXPECT_EQ(window.m_nChanges, 1);

        palette.setColor(QPalette::Active, QPalette::Base, QColor(1, 2, 3));
        QApplication::setPalette(palette);
        // The peers hear of it first; the windows are told once Qt is done.
        for (int i = 0; i < 10 && window.m_nChanges < 2; i++)
            QCoreApplication::processEvents();
        EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(1, 2, 3));
        EXPECT_EQ(window.m_nChanges, 2);
    }
    for (size_t i = 0; i < std::size(cases); i++)
        EXPECT_EQ(GetSysColor(cases[i].index), headless[i]) << cases[i].index;
    EXPECT_EQ(window.m_nChanges, 3);
    window.DestroyWindow();
    QApplication::setPalette(saved);
}
