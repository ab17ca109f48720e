// The form designer on screen (offscreen): "Order Entry" open in the main frame with one item
// selected, in English (menu 3001) and in Chinese (menu 13001, the form with Chinese show names),
// saved as build/screenshots/designer-en.png and designer-zh.png. The repaint also stores the
// window's picture for the documentation book: a bitmap file of the frame's size. A drag of an
// item is shown half way (designer-drag-outline.png) and after the release (designer-dragged.png).
// The item definition dialog of a double-clicked item is saved as item-definition-en.png, and its
// native template as item-definition-zh.png. A box placed with its label and dragged by Qt's mouse
// events takes the label along in the moving modes that chain it (designer-label-follows.png). A box
// placed with its label close to the form's left edge keeps the label whole before it, and the
// object chooser shows its whole label (designer-label-left-edge.png, designer-object-chooser.png);
// a new form's default buttons lie inside its window (designer-default-buttons.png). A table made in
// the object directory's field list has its other fields offered and placed, each with its label
// (designer-table-fields.png); a name that is no identifier keeps the name box open with what is
// wrong with it (designer-illegal-name.png).

#include "dialogs/FieldNameListDlg.h"
#include "dialogs/FormItemDefinitionDlg.h"
#include "dialogs/HelpEditDlg.h"
#include "dialogs/NameInputDlg.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "app/screens/ScreenTestSupport_test.h"
#include "common/Globals.h"
#include "common/NameTidy.h"
#include "common/TextConversions.h"
#include "designer/DesignerGlobals.h"
#include "designer/FormingMatterView.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/GraphicsTree.h"
#include "diagram/TreeView.h"
#include "platform/core/Path.h"
#include "platform/gdi/TextMetrics.h"
#include "platform/qt/QtPainting.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinThread.h"
#include "model/ModelItem.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/SqliteQuery.h"
#include "platform/ui/CommandIds.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/PrintPreview.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/Printing.h"
#include "testing/SystemDesignerFixture.h"
#include "testing/SystemModelRows.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

class DesignerScreenTest : public ModelScreenTest<DesignerFixture>
{
protected:
    void SetUp() override
    {
        ModelScreenTest::SetUp();
        model->OpenDirectories(); // the objects take their names from the directory
        theApp.m_nWorkingPhase = 2;
        theApp.m_strProjectFolder = model->Folder().Path() + "/projects";
        // A filter rule on the form keeps the closing check from reminding of the Load button.
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET Filter_Rule = ':51' WHERE SubMatter_ID = 101");
        frame->MoveWindow(0, 0, 1100, 800);
        Settle();
    }
    // Opens the form, selects the item at a point of form units and saves the main window's picture.
    void ShowAndSave(long formId, int x, int y, long selected, const char* picture)
    {
        MessageBoxScript boxes; // a form with its items: no opening hint
        auto* pView = dynamic_cast<CFormingMatterView*>(frame->OpenFormDesigner(0, "", model->LoadForm(formId), 0));
        ASSERT_NE(pView, nullptr);
        RealFormViewMode = 0;
        pView->Invalidate();
        Settle();
        CClientDC dc(pView);
        pView->OnPrepareDC(&dc);
        CPoint p(x, y);
        dc.LPtoDP(&p);
        UserMouse(pView->m_hWnd, WM_LBUTTONDOWN, p);
        UserMouse(pView->m_hWnd, WM_LBUTTONUP, p);
        EXPECT_EQ(theSelectedItem.SubMatter_ID, selected);
        Settle();
        QWidget* top = frontEnd->PeerWidget(frame->m_hWnd);
        ASSERT_NE(top, nullptr);
        QImage image = top->grab().toImage();
        QDir().mkpath(ORVO_SCREENSHOT_DIR);
        EXPECT_TRUE(image.save(QString("%1/%2").arg(ORVO_SCREENSHOT_DIR, picture)));
    }

    // A new dialog form holding one caption label, open in the designer (no opening hint: the
    // form has an item): its view.
    CFormingMatterView* OpenNewDialogForm(long form)
    {
        AddObjectRow(form, "Form_" + IntToText((int)form), "Dialog");
        AddObjectRow(form + 1, "Caption_" + IntToText((int)form), "Label");
        AddMemberRow(form, form + 1);
        model->AddItem(form, form + 1, "Label", 600, -600, 700, -636);
        MessageBoxScript boxes;
        auto* pView = dynamic_cast<CFormingMatterView*>(frame->OpenFormDesigner(1, "", model->LoadForm(form), 0));
        Settle();
        return pView;
    }
    // A point of the form in the view's pixels; each device context goes at once, before the view
    // does.
    static CPoint ToDevice(CFormingMatterView* pView, CPoint point)
    {
        CClientDC dc(pView);
        pView->OnPrepareDC(&dc);
        dc.LPtoDP(&point);
        return point;
    }
    // Add-Text-Box > Edit-Box && Label as a person takes it: a new object named in the chooser
    // (shown to the look first), the arrangement question answered, a click at the form point. The
    // placed box and its label, found by the label's show name.
    struct BoxAndLabel
    {
        CFormSubMatterObject* pBox = nullptr;
        CFormSubMatterObject* pLabel = nullptr;
    };
    BoxAndLabel PlaceBoxWithLabel(CFormingMatterView* pView, const char* name, int arrangement, CPoint at,
                                  std::function<void(CNewMultiExistedDlg&)> look = {})
    {
        MessageBoxScript boxes;
        DialogScript dialogs;
        dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) {
            if (look)
                look(dlg);
            UserClick(IDC_NME_NEW_RADIO);
            UserType(IDC_NME_NEW_NAME, name);
            UserClick(IDC_NME_ACCEPT);
        });
        // The one question is the arrangement: the label takes the name of its own box, which warns
        // of nothing.
        boxes.Answer(arrangement);
        EXPECT_TRUE(UserCommand(3036));
        const CPoint device = ToDevice(pView, at);
        UserMouse(pView->m_hWnd, WM_LBUTTONDOWN, device);
        UserMouse(pView->m_hWnd, WM_LBUTTONUP, device);
        Settle();
        BoxAndLabel placed;
        CObList& items = pView->GetDocument()->m_listItems;
        for (POSITION pos = items.GetHeadPosition(); pos;) {
            auto* pItem = static_cast<CFormSubMatterObject*>(items.GetNext(pos));
            if (pItem->Item_Type == "EditBox")
                placed.pBox = pItem;
            else if (pItem->Item_Type == "Label" && pItem->FormShow_Name == CString(name) + ":")
                placed.pLabel = pItem;
        }
        return placed;
    }

    SavedValue<int> phase{theApp.m_nWorkingPhase};
    SavedValue<CString> folder{theApp.m_strProjectFolder};
    SavedValue<int> realView{RealFormViewMode};
};

TEST_F(DesignerScreenTest, OrderEntryInEnglishWithAnItemSelected)
{
    ShowAndSave(DesignerFixture::kOrderEntry, 80, -250, DesignerFixture::kPaid, "designer-en.png");
    // The repaint stored the frame's picture as bitmap data under the ".jpg" name.
    QFile file(QString::fromUtf8((model->Folder().Path() + "/projects/Window_JPEG_Book/DialogViewJPEGs/Order_Entry_100.jpg")
                                     .GetString()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GT(bytes.size(), 54);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    QImage picture;
    EXPECT_TRUE(picture.loadFromData(bytes, "BMP"));
    CMDIChildWnd* pChild = frame->MDIGetActive();
    ASSERT_NE(pChild, nullptr);
    CRect rect;
    pChild->GetWindowRect(&rect);
    EXPECT_EQ(picture.width(), rect.Width());
    EXPECT_EQ(picture.height(), rect.Height());
}

TEST_F(DesignerScreenTest, OrderEntryInChineseWithItsNativeMenu)
{
    SavedValue<int> language{NativeLanguageMode};
    NativeLanguageMode = 1;
    ShowAndSave(DesignerFixture::kChineseEntry, 80, -40, 301, "designer-zh.png");
}

TEST_F(DesignerScreenTest, ItemWidthsAreMeasuredInTheFontTheScreenDrawsWith)
{
    MessageBoxScript boxes; // the form has its items: no opening hint
    auto* pView = dynamic_cast<CFormingMatterView*>(
        frame->OpenFormDesigner(0, "", model->LoadForm(DesignerFixture::kOrderEntry), 0));
    ASSERT_NE(pView, nullptr);
    const CString text = "Delivery address of the order:42";
    RECT onScreen{0, 0, 0, 0};
    pView->LayoutItemText(onScreen, text, 0, 1, "EditBoxPassword");

    CClientDC dc(pView);
    pView->OnPrepareDC(&dc);
    if (theApp.m_pDisplayFont[2])
        dc.SelectObject(theApp.m_pDisplayFont[2]);
    CSize width(onScreen.right - onScreen.left, 0);
    dc.LPtoDP(&width);
    const QFontMetrics screenFont(AfxQtDeviceFont(AfxDeviceFont(dc.GetDrawState())));
    EXPECT_NEAR(width.cx, screenFont.horizontalAdvance(QString::fromUtf8(text.GetString())), 1);

    // Without the screen's measure the fixed table answers, with another width.
    CTextMeasure* pMeasure = AfxGetTextMeasure();
    AfxSetTextMeasure(nullptr);
    RECT fromTable{0, 0, 0, 0};
    pView->LayoutItemText(fromTable, text, 0, 1, "EditBoxPassword");
    AfxSetTextMeasure(pMeasure);
    EXPECT_NE(fromTable.right, onScreen.right);
}

TEST_F(DesignerScreenTest, AnItemDraggedShowsItsOutlineAndStaysWhereItWasReleased)
{
    MessageBoxScript boxes; // the form has its items: no opening hint
    auto* pView = dynamic_cast<CFormingMatterView*>(
        frame->OpenFormDesigner(0, "", model->LoadForm(DesignerFixture::kOrderEntry), 0));
    ASSERT_NE(pView, nullptr);
    RealFormViewMode = 0;
    pView->Invalidate();
    Settle();
    auto grab = [&](const char* picture) {
        Settle();
        QWidget* top = frontEnd->PeerWidget(frame->m_hWnd);
        ASSERT_NE(top, nullptr);
        QDir().mkpath(ORVO_SCREENSHOT_DIR);
        EXPECT_TRUE(top->grab().toImage().save(QString("%1/%2").arg(ORVO_SCREENSHOT_DIR, picture)));
    };
    CClientDC dc(pView);
    pView->OnPrepareDC(&dc);
    CPoint press(80, -250); // the check box Paid
    dc.LPtoDP(&press);
    UserMouse(pView->m_hWnd, WM_LBUTTONDOWN, press);
    UserMouse(pView->m_hWnd, WM_MOUSEMOVE, press + CPoint(4, 0), MK_LBUTTON);
    for (int i = 1; i <= 20; ++i)
        UserMouse(pView->m_hWnd, WM_MOUSEMOVE, press + CPoint(15 * i, 3 * i), MK_LBUTTON);
    grab("designer-drag-outline.png");
    UserMouse(pView->m_hWnd, WM_LBUTTONUP, press + CPoint(300, 60));
    EXPECT_EQ(::GetCapture(), nullptr);
    grab("designer-dragged.png");
    CObList& items = pView->GetDocument()->m_listItems;
    auto* pPaid = static_cast<CFormSubMatterObject*>(items.GetHead());
    EXPECT_EQ(pPaid->SubMatter_ID, DesignerFixture::kPaid);
    EXPECT_NEAR(pPaid->X1, 20 + 312, 3);
}

TEST_F(DesignerScreenTest, TheItemDefinitionDialogOfADoubleClickedItem)
{
    auto save = [&](CWnd& dlg, const char* picture) {
        Settle();
        QWidget* top = frontEnd->PeerWidget(dlg.m_hWnd);
        ASSERT_NE(top, nullptr);
        QDir().mkpath(ORVO_SCREENSHOT_DIR);
        EXPECT_TRUE(top->grab().toImage().save(QString("%1/%2").arg(ORVO_SCREENSHOT_DIR, picture)));
    };
    MessageBoxScript boxes; // the form has its items: no opening hint
    auto* pView = dynamic_cast<CFormingMatterView*>(
        frame->OpenFormDesigner(0, "", model->LoadForm(DesignerFixture::kOrderEntry), 0));
    ASSERT_NE(pView, nullptr);
    RealFormViewMode = 0;
    Settle();
    CClientDC dc(pView);
    pView->OnPrepareDC(&dc);
    CPoint p(100, -130); // the edit box Amount
    dc.LPtoDP(&p);
    {
        DialogScript dialogs;
        dialogs.Add<CFormItemDefinitionDlg>([&](CFormItemDefinitionDlg& dlg) {
            EXPECT_EQ(dlg.m_nItemId, DesignerFixture::kAmount);
            save(dlg, "item-definition-en.png");
            UserClick(IDCANCEL);
        });
        UserMouse(pView->m_hWnd, WM_LBUTTONDOWN, p);
        UserMouse(pView->m_hWnd, WM_LBUTTONUP, p);
        UserMouse(pView->m_hWnd, WM_LBUTTONDBLCLK, p);
        UserMouse(pView->m_hWnd, WM_LBUTTONUP, p);
    }
    // The native template with the same item, its choices in show names.
    SavedValue<int> language{NativeLanguageMode};
    SavedValue<int> entry{DialogIdTable[7]};
    NativeLanguageMode = 1;
    DialogIdTable[7] = IDD_FORM_ITEM_DEFINITION + 10000;
    DialogScript dialogs;
    dialogs.Add<CFormItemDefinitionDlg>([&](CFormItemDefinitionDlg& dlg) {
        save(dlg, "item-definition-zh.png");
        UserClick(IDCANCEL);
    });
    CFormItemDefinitionDlg dlg;
    dlg.m_nItemId = DesignerFixture::kAmount;
    dlg.m_strItemName = "Amount";
    dlg.m_strNativeName = "金额";
    dlg.m_strItemType = "EditBox";
    dlg.m_strDataType = "Money";
    dlg.m_nBoxWidth = 16;
    dlg.m_nBoxHeight = 1;
    dlg.m_strHidingCondition = dlg.m_strUnableCondition = "FALSE";
    dlg.m_strEqualToObject = "Default Amount:106";
    dlg.m_bLimitedData = TRUE;
    for (const char* term : {"TRUE", "FALSE"}) {
        auto* pEntry = new CModelItem;
        pEntry->m_strName = pEntry->m_strSecondText = term;
        dlg.m_pConditionTermList->AddTail(pEntry);
    }
    auto* pPaid = new CModelItem;
    pPaid->m_strName = "Paid:103";
    pPaid->m_strSecondText = "已付:103";
    dlg.m_pConditionTermList->AddTail(pPaid);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

} // namespace

TEST_F(DesignerScreenTest, ThePrintPreviewShowsTheFormUnderItsTitle)
{
    MessageBoxScript boxes; // the form has its items: no opening hint
    auto* pView = dynamic_cast<CFormingMatterView*>(
        frame->OpenFormDesigner(0, "", model->LoadForm(DesignerFixture::kOrderEntry), 0));
    ASSERT_NE(pView, nullptr);
    Settle();
    AfxSetPrinterSource([] { return std::vector<CString>{AfxPdfPrinterName}; });
    // The framework's plain preview (the designer's command offers the metafile first).
    pView->CView::OnFilePrintPreview();
    CPrintPreviewWnd* preview = AfxGetPrintPreview();
    ASSERT_NE(preview, nullptr);
    Settle();
    QWidget* peer = frontEnd->PeerWidget(preview->m_hWnd);
    ASSERT_NE(peer, nullptr);
    QImage picture = peer->grab().toImage();
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    EXPECT_TRUE(picture.save(QString("%1/designer-print-preview.png").arg(ORVO_SCREENSHOT_DIR)));
    // Dark text and lines on the page's top quarter: the title band and the items.
    CRect page = preview->GetPageRect();
    int dark = 0;
    for (int y = page.top; y < page.top + page.Height() / 4; ++y)
        for (int x = page.left; x < page.right; ++x)
            dark += qGray(picture.pixel(x, y)) < 100;
    EXPECT_GT(dark, 200);
    preview->DestroyWindow();
    AfxSetPrinterSource(nullptr);
}

TEST_F(DesignerScreenTest, TheDesignDocumentIsShownReadOnly)
{
    MessageBoxScript boxes; // the form has its items: no opening hint
    auto* pView = dynamic_cast<CFormingMatterView*>(
        frame->OpenFormDesigner(0, "", model->LoadForm(DesignerFixture::kOrderEntry), 0));
    ASSERT_NE(pView, nullptr);
    Settle();
    ClearSelectionCopy(theSelectedItem);
    DialogScript dialogs;
    dialogs.Add<CHelpEditDlg>([&](CHelpEditDlg& dlg) {
        Settle();
        QWidget* top = frontEnd->PeerWidget(dlg.m_hWnd);
        ASSERT_NE(top, nullptr);
        QDir().mkpath(ORVO_SCREENSHOT_DIR);
        EXPECT_TRUE(top->grab().toImage().save(QString("%1/designer-document.png").arg(ORVO_SCREENSHOT_DIR)));
        EXPECT_EQ(dlg.m_strText.Find("              Summary Of Major Functions "), 0);
        UserClick(IDOK);
    });
    EXPECT_TRUE(UserCommand(3074));
}

// An edit box placed with its label through Edit-Box && Label and dragged as the screen delivers
// the mouse (Qt's press, moves and release on the widget under the pointer): the moving mode decides
// whether the label goes along, as for any item chained to the box. In a column the label stands
// left of the box on its upper edge, in a row above it on its left edge. The same drag through the
// user actions (the road of the tests without a screen) leaves every item in the same place.
TEST_F(DesignerScreenTest, ABoxPlacedWithItsLabelTakesItAlongInTheModesThatChainIt)
{
    enum Follow { Stays, AlongX, AlongY, Whole };
    struct Layout
    {
        const char* name;
        int answer;          // to "... arranged vertically ?"
        Follow follows[4];   // Independent, Crossing Line, Right Block, Below Block
    };
    const Layout layouts[] = {
        {"column", IDYES, {Stays, AlongY, Stays, Whole}}, // the label lies left of the box, level with it
        {"row", IDNO, {Stays, AlongX, Whole, Stays}},     // the label lies above the box, its left edge on the box's
    };
    long form = 700;
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        CFormingMatterView* pView = OpenNewDialogForm(form);
        ASSERT_NE(pView, nullptr);
        auto toDevice = [&](CPoint point) { return ToDevice(pView, point); };
        const BoxAndLabel placed = PlaceBoxWithLabel(pView, "Remark", layout.answer, CPoint(200, -100));
        CFormSubMatterObject *pBox = placed.pBox, *pLabel = placed.pLabel;
        ASSERT_NE(pBox, nullptr);
        ASSERT_NE(pLabel, nullptr);
        if (layout.answer == IDYES) {
            EXPECT_LT(pLabel->X2, pBox->X1);
            EXPECT_EQ(pLabel->Y1, pBox->Y1);
        } else {
            EXPECT_EQ(pLabel->X1, pBox->X1);
            EXPECT_GT(pLabel->Y1, pBox->Y1);
        }
        const CFormSubMatterObject box0 = *pBox, label0 = *pLabel;
        auto restore = [&] {
            for (auto [pItem, pAt] : {std::pair{pBox, &box0}, std::pair{pLabel, &label0}}) {
                pItem->X1 = pAt->X1, pItem->Y1 = pAt->Y1, pItem->X2 = pAt->X2, pItem->Y2 = pAt->Y2;
            }
        };
        // Press on the box's middle, the hand's moves 60 pixels right and 40 down, the release.
        const std::vector<CPoint> hand = {{0, 0}, {1, 1}, {3, 0}, {15, 10}, {30, 20}, {45, 30}, {60, 40}};
        auto dragOnScreen = [&] {
            const CPoint press = toDevice(CPoint((pBox->X1 + pBox->X2) / 2, (pBox->Y1 + pBox->Y2) / 2));
            QWidget* peer = frontEnd->PeerWidget(pView->m_hWnd);
            ASSERT_NE(peer, nullptr);
            // Qt gives the press to the widget under the pointer and the rest of the drag to it.
            const QPoint start(press.x, press.y);
            QWidget* target = peer->childAt(start) ? peer->childAt(start) : peer;
            auto send = [&](QEvent::Type type, CPoint offset) {
                const QPoint local = target->mapFrom(peer, start + QPoint(offset.x, offset.y));
                QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)),
                                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
                QCoreApplication::sendEvent(target, &event);
                Settle();
            };
            send(QEvent::MouseButtonPress, hand.front());
            for (size_t i = 1; i < hand.size(); ++i)
                send(QEvent::MouseMove, hand[i]);
            send(QEvent::MouseButtonRelease, hand.back());
        };
        auto dragByUserActions = [&] {
            const CPoint press = toDevice(CPoint((pBox->X1 + pBox->X2) / 2, (pBox->Y1 + pBox->Y2) / 2));
            UserMouse(pView->m_hWnd, WM_LBUTTONDOWN, press);
            for (size_t i = 1; i < hand.size(); ++i)
                UserMouse(pView->m_hWnd, WM_MOUSEMOVE, press + hand[i], MK_LBUTTON);
            UserMouse(pView->m_hWnd, WM_LBUTTONUP, press + hand.back());
        };
        // The Moving menu: Independent when the window opens, then Crossing Line, Right Block and
        // Below Block chosen in turn.
        const UINT choose[4] = {0, 1928, 1929, 1930};
        for (int mode = 0; mode < 4; ++mode) {
            SCOPED_TRACE(mode);
            if (choose[mode]) {
                ASSERT_TRUE(UserCommand(choose[mode]));
            }
            ASSERT_EQ(pView->m_nMovingMode, mode);
            restore();
            dragOnScreen();
            EXPECT_EQ(::GetCapture(), nullptr);
            const int dx = pBox->X1 - box0.X1, dy = pBox->Y1 - box0.Y1;
            EXPECT_NEAR(dx, 62, 2); // 60 pixels of hundredths of an inch at 96 dots per inch
            EXPECT_NEAR(dy, -42, 2);
            const Follow follow = layout.follows[mode];
            EXPECT_EQ(pLabel->X1 - label0.X1, follow == AlongX || follow == Whole ? dx : 0);
            EXPECT_EQ(pLabel->Y1 - label0.Y1, follow == AlongY || follow == Whole ? dy : 0);
            EXPECT_EQ(pLabel->X2 - pLabel->X1, label0.X2 - label0.X1);
            EXPECT_EQ(pLabel->Y2 - pLabel->Y1, label0.Y2 - label0.Y1);
            // The release saved the label where it stands.
            CString sql;
            sql.Format("SELECT X1, Y1 FROM FORM_SUBMATTER WHERE FormingMatter_ID = %ld AND SubMatter_ID = %ld", form,
                       pLabel->SubMatter_ID);
            EXPECT_EQ(QueryWithSqlite(model->ModelPath(), sql),
                      std::vector<std::string>{std::to_string(pLabel->X1) + "|" + std::to_string(pLabel->Y1)});
            if (follow == Whole && layout.answer == IDYES) {
                pView->Invalidate();
                Settle();
                QWidget* top = frontEnd->PeerWidget(frame->m_hWnd);
                ASSERT_NE(top, nullptr);
                QDir().mkpath(ORVO_SCREENSHOT_DIR);
                EXPECT_TRUE(top->grab().toImage().save(QString("%1/designer-label-follows.png").arg(ORVO_SCREENSHOT_DIR)));
            }
            const CFormSubMatterObject box = *pBox, label = *pLabel;
            restore();
            dragByUserActions();
            EXPECT_EQ(CRect(pBox->X1, pBox->Y1, pBox->X2, pBox->Y2), CRect(box.X1, box.Y1, box.X2, box.Y2));
            EXPECT_EQ(CRect(pLabel->X1, pLabel->Y1, pLabel->X2, pLabel->Y2), CRect(label.X1, label.Y1, label.X2, label.Y2));
        }
        frame->CloseAllChildren();
        form += 10;
    }
}

// Add-Text-Box > Edit-Box && Label with a click close to the form's left edge, in the column
// layout: the rule puts the label left of its box, where there is no room for "Customer Name:".
// The label lies whole before its box (the box moved right to make room), as the screen draws it,
// and the rows hold where they stand.
TEST_F(DesignerScreenTest, ALabelPlacedNearTheLeftEdgeLiesWholeBeforeItsBox)
{
    const long form = 800;
    CFormingMatterView* pView = OpenNewDialogForm(form);
    ASSERT_NE(pView, nullptr);
    // The chooser's label over its find box ("Select Object One By One ... For EditBox;Label")
    // shows its whole text.
    auto lookAtTheChooser = [&](CNewMultiExistedDlg& dlg) {
        SaveScreenshot(*frontEnd, dlg.m_hWnd, "designer-object-chooser.png");
        auto* label = qobject_cast<QLabel*>(frontEnd->PeerWidget(dlg.GetDlgItem(IDC_NME_NAME_LABEL)->m_hWnd));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->text().startsWith("Select Object")) << label->text().toStdString();
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << "the label's text is cut";
    };
    const BoxAndLabel placed = PlaceBoxWithLabel(pView, "Customer Name", IDYES, CPoint(40, -100), lookAtTheChooser);
    CFormSubMatterObject *pBox = placed.pBox, *pLabel = placed.pLabel;
    ASSERT_NE(pBox, nullptr);
    ASSERT_NE(pLabel, nullptr);
    pView->Invalidate();
    Settle();
    // The label's whole text in the font the screen draws with, and the box after it.
    RECT whole{0, 0, 0, 0};
    pView->LayoutItemText(whole, "Customer Name:", 0, 1, "Label");
    EXPECT_GE(pLabel->X2 - pLabel->X1, whole.right - whole.left);
    EXPECT_GE(pLabel->X1, 0);
    EXPECT_LT(pLabel->X2, pBox->X1);
    EXPECT_EQ(pLabel->Y1, pBox->Y1);
    // On screen the text begins at the label's left end: drawn whole on its line, not broken
    // after "Customer" with the rest below the label.
    CRect onScreen(pLabel->X1, pLabel->Y1, pLabel->X2, pLabel->Y2);
    {
        CClientDC dc(pView);
        pView->OnPrepareDC(&dc);
        dc.LPtoDP(&onScreen);
    }
    onScreen.NormalizeRect();
    QWidget* peer = frontEnd->PeerWidget(pView->m_hWnd);
    ASSERT_NE(peer, nullptr);
    const QImage view = peer->grab().toImage();
    int firstInk = -1;
    for (int x = std::max(0, (int)onScreen.left); x < onScreen.right && x < view.width() && firstInk < 0; ++x)
        for (int y = std::max(0, (int)onScreen.top); y < onScreen.bottom && y < view.height(); ++y)
            if (qGray(view.pixel(x, y)) < 100) {
                firstInk = x;
                break;
            }
    ASSERT_GE(firstInk, 0) << "the label's text is drawn";
    EXPECT_LE(firstInk - onScreen.left, 10) << "the text starts at the label's left end";
    QWidget* top = frontEnd->PeerWidget(frame->m_hWnd);
    ASSERT_NE(top, nullptr);
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    EXPECT_TRUE(top->grab().toImage().save(QString("%1/designer-label-left-edge.png").arg(ORVO_SCREENSHOT_DIR)));
    pView->GetDocument()->SaveToDatabase();
    CString sql;
    sql.Format("SELECT SubMatter_ID, X1, X2 FROM FORM_SUBMATTER WHERE FormingMatter_ID = %ld AND SubMatter_ID IN (%ld, "
               "%ld) ORDER BY X1",
               form, pLabel->SubMatter_ID, pBox->SubMatter_ID);
    EXPECT_EQ(QueryWithSqlite(model->ModelPath(), sql),
              (std::vector<std::string>{std::to_string(pLabel->SubMatter_ID) + "|" + std::to_string(pLabel->X1) + "|" +
                                            std::to_string(pLabel->X2),
                                        std::to_string(pBox->SubMatter_ID) + "|" + std::to_string(pBox->X1) + "|" +
                                            std::to_string(pBox->X2)}));
    frame->CloseAllChildren();
}

// A new dialog form opened in the designer gets its default buttons in a column at the right
// edge: each lies whole inside the window, as wide as the designer lays it out.
TEST_F(DesignerScreenTest, TheDefaultButtonsOfANewFormLieWholeInsideItsWindow)
{
    const long form = 900;
    AddObjectRow(form, "Payment_Form", "Dialog On Menu");
    MessageBoxScript boxes;
    boxes.Answer(IDOK); // the designer's hint on opening
    auto* pView = dynamic_cast<CFormingMatterView*>(frame->OpenFormDesigner(1, "", model->LoadForm(form), 0));
    ASSERT_NE(pView, nullptr);
    pView->Invalidate();
    Settle();
    CRect client;
    pView->GetClientRect(&client);
    int buttons = 0;
    {
        // The context ends before the view is closed below: it hands its drawing to its window.
        CClientDC dc(pView);
        pView->OnPrepareDC(&dc);
        CObList& items = pView->GetDocument()->m_listItems;
        for (POSITION pos = items.GetHeadPosition(); pos;) {
            auto* pItem = static_cast<CFormSubMatterObject*>(items.GetNext(pos));
            if (pItem->Item_Type.Left(6) != "Button")
                continue;
            ++buttons;
            CRect box(pItem->X1, pItem->Y1, pItem->X2, pItem->Y2);
            dc.LPtoDP(&box);
            box.NormalizeRect();
            EXPECT_GE(box.left, 0) << pItem->FormShow_Name.GetString();
            EXPECT_LE(box.right, client.right) << pItem->FormShow_Name.GetString();
        }
    }
    EXPECT_EQ(buttons, 6);
    QWidget* top = frontEnd->PeerWidget(frame->m_hWnd);
    ASSERT_NE(top, nullptr);
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    EXPECT_TRUE(top->grab().toImage().save(QString("%1/designer-default-buttons.png").arg(ORVO_SCREENSHOT_DIR)));
    boxes.Answer(IDOK); // closing: the Load button has no filter rule yet
    frame->CloseAllChildren();
}

// The road of a first form: a table made in the object directory with its field list (one field
// named in Chinese), a new dialog, Edit-Box + Label of one field and Yes to the offer of the
// table's other fields. Every field the dialog does not show yet gets its box and label, each
// label a programming name of its own (the Chinese one is named by its id, without a box about
// it), also when one of the table's fields is on the dialog already
// (designer-table-fields.png).
TEST_F(DesignerScreenTest, TheOfferOfATablesOtherFieldsPlacesEveryFieldTheFormDoesNotShowYet)
{
    const long database = model->AddObject("Shop Data", "Database");
    model->OpenDirectories();
    frame->OnObjectDirectory();
    CMDIChildWnd* pChild = frame->MDIGetActive();
    auto* pTree = pChild ? dynamic_cast<CTreeView*>(pChild->GetActiveView()) : nullptr;
    ASSERT_NE(pTree, nullptr);
    Settle();
    auto* pDatabaseNode =
        DYNAMIC_DOWNCAST(CGraphicsTreeNode, pTree->GetContainer()->FindNode(IntToText((int)database)));
    ASSERT_NE(pDatabaseNode, nullptr);
    {
        CClientDC dc(pTree);
        pTree->OnPrepareDC(&dc);
        pTree->OnDraw(&dc);
        CPoint at = pDatabaseNode->m_rectNormal.CenterPoint();
        dc.LPtoDP(&at);
        pTree->m_ptRightClick = at;
    }
    // Add Sub-Object on the database: the table's name, then its field list at once. A name that
    // is no identifier is told with what is wrong with it, in the interface language, and the box
    // stays open for another one (designer-illegal-name.png).
    const char* const fieldNames[] = {"Client No", "Client Name", "电话"};
    {
        MessageBoxScript boxes;
        DialogScript dialogs;
        dialogs.Add<CNameInputDlg>([&](CNameInputDlg& dlg) {
            UserType(IDC_NAME_EDIT, "Client's Card");
            boxes.Answer(IDOK);
            boxes.Answer(IDNO); // "Are You Sure To Cancel  ?"
            UserClick(IDC_NAME_OK);
            EXPECT_TRUE(dlg.ContinueModal());
            EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"Warning! An Illegal identifier 'Client's Card'\nA name holds "
                                                           "only letters, digits, '_' and blanks: ''' cannot stand in it.",
                                                           "Are You Sure To Cancel  ?"}));
            SavedValue<int> language{NativeLanguageMode};
            NativeLanguageMode = 1;
            boxes.Answer(IDOK);
            UserClick(IDC_NAME_OK);
            EXPECT_TRUE(dlg.ContinueModal());
            EXPECT_EQ(boxes.LastText(), "警告！非法的标识符“Client's Card”\n名字只能由英文字母、数字、'_' 和空格组成, 不能含有 "
                                        "'''。");
            SaveScreenshot(*frontEnd, dlg.m_hWnd, "designer-illegal-name.png");
            NativeLanguageMode = 0;
            UserType(IDC_NAME_EDIT, "Client");
            UserClick(IDC_NAME_OK);
        });
        dialogs.Add<CFieldNameListDlg>([&](CFieldNameListDlg&) {
            for (int i = 0; i < 3; ++i)
                UserType(IDC_FIELD_NAME_FIRST + i, fieldNames[i]);
            boxes.Answer(IDYES); // "Are you sure to close this window ?"
            UserClick(IDOK);
        });
        EXPECT_TRUE(UserCommand(ID_TREE_ADD_SUB_OBJECT));
    }
    const std::vector<std::string> tables =
        QueryWithSqlite(model->ModelPath(), "SELECT Matter_ID FROM Matter WHERE Name = 'Client'");
    ASSERT_EQ(tables.size(), 1u);
    const std::string table = tables[0];
    // The fields: the automatic key and the three names, each the table's column from the start.
    auto fieldsOfTable = [&](const char* columns) {
        return QueryWithSqlite(model->ModelPath(),
                               ("SELECT " + std::string(columns) + " FROM Matter m JOIN Matter_SubMatter s ON "
                                "s.SubMatter_ID = m.Matter_ID WHERE s.Matter_ID = " + table + " ORDER BY m.Matter_ID")
                                   .c_str());
    };
    EXPECT_EQ(fieldsOfTable("m.FormShow_Name, m.Database_TableID, m.Description"),
              (std::vector<std::string>{"Client_ID|" + table + "|As auto key for creating new records.",
                                        "Client No|" + table + "|", "Client Name|" + table + "|", "电话|" + table + "|"}));

    // Edit-Box + Label of the one field picked in the chooser's tree; the answers to the offer and
    // to the arrangement. The boxes asked are all the placement shows.
    auto placeField = [&](CFormingMatterView* pView, const char* field, int offer, CPoint at) {
        const std::vector<std::string> id = QueryWithSqlite(
            model->ModelPath(), ("SELECT Matter_ID FROM Matter WHERE FormShow_Name = '" + std::string(field) + "'").c_str());
        EXPECT_EQ(id.size(), 1u);
        MessageBoxScript boxes;
        DialogScript dialogs;
        dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) {
            CTreeCtrl* pChooserTree = static_cast<CTreeCtrl*>(dlg.GetDlgItem(IDC_NME_TREE));
            std::function<HTREEITEM(HTREEITEM)> find = [&](HTREEITEM hItem) -> HTREEITEM {
                for (; hItem; hItem = pChooserTree->GetNextSiblingItem(hItem)) {
                    if (!id.empty() && (long)pChooserTree->GetItemData(hItem) == atol(id[0].c_str()))
                        return hItem;
                    if (HTREEITEM hFound = find(pChooserTree->GetChildItem(hItem)))
                        return hFound;
                }
                return nullptr;
            };
            HTREEITEM hField = find(pChooserTree->GetRootItem());
            EXPECT_NE(hField, nullptr);
            UserSelect(IDC_NME_TREE, hField);
            UserClick(IDC_NME_ACCEPT);
        });
        boxes.Answer(offer);
        boxes.Answer(IDYES); // in a column
        EXPECT_TRUE(UserCommand(3036));
        const CPoint device = ToDevice(pView, at);
        UserMouse(pView->m_hWnd, WM_LBUTTONDOWN, device);
        UserMouse(pView->m_hWnd, WM_LBUTTONUP, device);
        Settle();
        return boxes.Texts();
    };
    const CString offer = "Note! you did not select all field name of the database table 'Client' (ID = " + CString(table.c_str()) +
                          ").\nDo you want select all field name of the database table, and add in these lost field "
                          "names ?";
    const CString arrangement = "Do You want to edit box/Radio Button/CheckBox are usually arranged vertically ?Answer "
                                "'Yes': edit boxes are arranged vertically; 'No': arranged transversely";
    // The boxes of the form by field, and the labels' names: each a programming name.
    auto placedFields = [&](long form) {
        CString sql;
        sql.Format("SELECT m.FormShow_Name FROM FORM_SUBMATTER f JOIN Matter m ON m.Matter_ID = f.SubMatter_ID WHERE "
                   "f.FormingMatter_ID = %ld AND f.Item_Type = 'EditBox' ORDER BY m.FormShow_Name",
                   form);
        return QueryWithSqlite(model->ModelPath(), sql);
    };
    auto labelNames = [&](long form) {
        CString sql;
        sql.Format("SELECT m.FormShow_Name, m.Name, m.Programming_Object_Name, m.Matter_ID FROM FORM_SUBMATTER f JOIN "
                   "Matter m ON m.Matter_ID = f.SubMatter_ID WHERE f.FormingMatter_ID = %ld AND f.Item_Type = 'Label' "
                   "AND f.SubMatter_ID <> %ld ORDER BY m.FormShow_Name",
                   form, form + 1);
        return QueryWithSqlite(model->ModelPath(), sql);
    };
    const std::vector<std::string> everyField = {"Client Name", "Client No", "Client_ID", "电话"};
    auto expectLabelsNamed = [&](long form, size_t count) {
        const std::vector<std::string> labels = labelNames(form);
        EXPECT_EQ(labels.size(), count);
        for (const std::string& row : labels) {
            char shown[64] = {}, name[64] = {}, programming[64] = {};
            long id = 0;
            ASSERT_EQ(sscanf(row.c_str(), "%63[^|]|%63[^|]|%63[^|]|%ld", shown, name, programming, &id), 4) << row;
            CString code;
            EXPECT_TRUE(MakeProgrammingNameQuietly(name, code)) << row;
            EXPECT_EQ(std::string(programming), std::string(code.GetString())) << row;
            if (std::string(shown) == "电话:") {
                EXPECT_EQ(std::string(name), "Object__" + std::to_string(id));
            }
        }
    };

    // A new dialog: Client No picked, Yes: all four fields.
    CFormingMatterView* pView = OpenNewDialogForm(700);
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(placeField(pView, "Client No", IDYES, CPoint(200, -60)), (std::vector<CString>{offer, arrangement}));
    pView->GetDocument()->SaveToDatabase();
    EXPECT_EQ(placedFields(700), everyField);
    expectLabelsNamed(700, 4);
    pView->Invalidate();
    Settle();
    QWidget* top = frontEnd->PeerWidget(frame->m_hWnd);
    ASSERT_NE(top, nullptr);
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    EXPECT_TRUE(top->grab().toImage().save(QString("%1/designer-table-fields.png").arg(ORVO_SCREENSHOT_DIR)));

    // Another dialog with Client Name on it already (No to the offer the first time): Client No
    // and Yes place the three others, and Client Name stays once.
    pView = OpenNewDialogForm(710);
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(placeField(pView, "Client Name", IDNO, CPoint(200, -60)), (std::vector<CString>{offer, arrangement}));
    pView->GetDocument()->SaveToDatabase();
    EXPECT_EQ(placedFields(710), std::vector<std::string>{"Client Name"});
    EXPECT_EQ(placeField(pView, "Client No", IDYES, CPoint(200, -140)), (std::vector<CString>{offer, arrangement}));
    pView->GetDocument()->SaveToDatabase();
    EXPECT_EQ(placedFields(710), everyField);
    expectLabelsNamed(710, 4);
    frame->CloseAllChildren();
}
