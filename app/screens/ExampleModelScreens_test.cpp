// A small shop model as a designer would make it, shown in the windows a reader of the documents
// meets first (offscreen): the main window with the three directory trees side by side, the
// workflow of "Shop" with its boxes and states laid out apart, the form "Order Form" in the
// designer with a label before each box, and a short script in the script editor. Each window is
// checked for what would make its picture unreadable (a box cut at an edge of its window, two
// boxes on one another, a name missing) and saved as build/screenshots/example-*.png, the
// pictures `./orvo.sh images` puts into docs/images/.

#include "app/screens/ScreenTestSupport_test.h"
#include "common/Globals.h"
#include "common/TextConversions.h"
#include "designer/DesignerGlobals.h"
#include "designer/FormingMatterView.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/GraphicsTree.h"
#include "diagram/TreeView.h"
#include "dialogs/HelpDlg.h"
#include "formrules/FormSubMatterObject.h"
#include "model/MatterObject.h"
#include "model/ProcessObject.h"
#include "platform/gdi/DC.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/PaintDC.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelRows.h"
#include "testing/SystemWorkflowFixture.h"
#include "workflow/WorkflowDoc.h"
#include "workflow/WorkflowRecords.h"
#include "workflow/WorkflowView.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

#include <algorithm>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The shop model of the directory views' tests, with the Shop workflow laid out as a person lays
// it out (three boxes on a line, a state between each two, a begin and an end state) and the
// Order Form given its boxes, their labels and two buttons.
class ExampleModel : public WorkflowFixture
{
public:
    ExampleModel() : WorkflowFixture(true)
    {
        ids = AddShopDirectoryModel();
        AddDataTypeRow("Text", "CString");
        AddDataTypeRow("Integer", "int");
        AddDataTypeRow("Money", "double");

        ExecuteModelSql("DELETE FROM WORKFLOW_PROCESS WHERE WorkflowProcess_ID = " + IntToText((int)ids.shop));
        const long steps[] = {ids.takeOrder, ids.payProcess, ids.delivery};
        for (int i = 0; i < 3; ++i)
            AddBox(kFirstBox + i, ids.shop, steps[i], 60 + 380 * i, -130);
        struct State
        {
            const char* name;
            long previous, next; // box tags; -1 the workflow's begin or end
            int x, y;            // the centre of the state's ellipse
        };
        const State states[] = {{"New Order", -1, kFirstBox, 115, -55},
                                {"Ordered", kFirstBox, kFirstBox + 1, 310, -155},
                                {"Paid", kFirstBox + 1, kFirstBox + 2, 670, -155},
                                {"Delivered", kFirstBox + 2, -1, 860, -290}};
        long tag = kFirstState;
        for (const State& s : states) {
            AddState(tag, ids.shop, s.name, s.name); // a state shows its show name
            AddLink(tag, ids.shop, s.previous, s.next, tag);
            ExecuteModelSql("UPDATE WORKFLOW_PROCESS_LINK_BY_STATE SET X1 = " + IntToText(s.x - 30) +
                            ", Y1 = " + IntToText(s.y + 8) + ", X2 = " + IntToText(s.x + 30) + ", Y2 = " +
                            IntToText(s.y - 8) + " WHERE Tag = " + IntToText((int)tag));
            ++tag;
        }

        // The form's own size, then a label and a box on each line, the buttons at the right.
        ExecuteModelSql("UPDATE Matter SET X = 620, Y = -320 WHERE Matter_ID = " + IntToText((int)ids.orderForm));
        struct Field
        {
            const char* name;
            const char* dataType;
            const char* itemType;
        };
        const Field fields[] = {{"Order No", "Text", "EditBox"},
                                {"Quantity", "Integer", "EditBox"},
                                {"Unit Price", "Money", "EditBox"},
                                {"Gift Wrap", "CheckBox", "CheckBox"}};
        int y = -30;
        for (const Field& f : fields) {
            const long box = std::string(f.name) == "Quantity" ? ids.quantity : AddObject(f.name, f.dataType, ids.orderForm);
            if (std::string(f.itemType) == "CheckBox") {
                PlaceItem(box, f.itemType, 150, y, 370, y - 36, "RowCharNo = 16");
            } else {
                const long label = AddObject(CString(f.name) + " Label", "Label", ids.orderForm);
                ExecuteModelSql("UPDATE Matter SET FormShow_Name = " + QuotedSqlText(CString(f.name) + ":") +
                                " WHERE Matter_ID = " + IntToText((int)label));
                PlaceItem(label, "Label", 20, y, 140, y - 36);
                PlaceItem(box, f.itemType, 150, y, 370, y - 36);
            }
            y -= 55;
        }
        const char* buttons[][2] = {{"Save", "Button Save"}, {"Cancel", "Button Cancel"}};
        y = -30;
        for (const auto& b : buttons) {
            const long button = AddObject(b[0], b[1], ids.orderForm);
            PlaceItem(button, b[1], 430, y, 570, y - 40, "Line_Number = 1, Align_Text = 1");
            y -= 55;
        }
    }

    // A form item of the Order Form with its rectangle in form units (y grows upwards).
    void PlaceItem(long item, LPCTSTR itemType, int x1, int y1, int x2, int y2, LPCTSTR set = "")
    {
        AddFormItemRow(ids.orderForm, item, itemType);
        CString sql;
        sql.Format("UPDATE FORM_SUBMATTER SET X1 = %d, Y1 = %d, X2 = %d, Y2 = %d%s%s WHERE FormingMatter_ID = %ld AND "
                   "SubMatter_ID = %ld",
                   x1, y1, x2, y2, *set ? ", " : "", set, ids.orderForm, item);
        ExecuteModelSql(sql);
    }

    static constexpr long kFirstBox = 1;
    static constexpr long kFirstState = 1;
    ShopIds ids{};
};

class ExampleModelScreenTest : public ModelScreenTest<ExampleModel>
{
protected:
    void SetUp() override
    {
        ModelScreenTest::SetUp();
        model->OpenDirectories();
        theApp.m_nWorkingPhase = 2;
        theApp.m_strProjectFolder = model->Folder().Path() + "/projects";
        frame->MoveWindow(0, 0, 1080, 640);
        Settle();
    }
    void CloseChildren() override
    {
        MessageBoxScript boxes;
        frame->CloseAllChildren();
    }
    // The picture of a window as the screen shows it, saved under the name.
    void Save(HWND hWnd, const char* file)
    {
        Settle();
        QWidget* peer = frontEnd->PeerWidget(hWnd);
        ASSERT_NE(peer, nullptr) << file;
        QDir().mkpath(ORVO_SCREENSHOT_DIR);
        EXPECT_TRUE(peer->grab().toImage().save(QString("%1/%2").arg(ORVO_SCREENSHOT_DIR, file))) << file;
    }
    // A rectangle of a view's logical units in its client pixels, normalized.
    static CRect ToClient(CView* view, CRect r)
    {
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        dc.LPtoDP(reinterpret_cast<POINT*>(&r), 2);
        r.NormalizeRect();
        return r;
    }
    // Every named rectangle lies inside the client area and clear of every other one.
    static void ExpectInsideAndApart(CWnd* view, const std::vector<std::pair<std::string, CRect>>& shapes)
    {
        CRect client;
        view->GetClientRect(&client);
        for (size_t i = 0; i < shapes.size(); ++i) {
            const CRect& r = shapes[i].second;
            EXPECT_TRUE(client.left <= r.left && r.right <= client.right && client.top <= r.top && r.bottom <= client.bottom)
                << shapes[i].first << " is cut at an edge of the window";
            for (size_t j = i + 1; j < shapes.size(); ++j) {
                CRect both;
                EXPECT_FALSE(both.IntersectRect(&r, &shapes[j].second)) << shapes[i].first << " lies on " << shapes[j].first;
            }
        }
    }

    SavedValue<int> phase{theApp.m_nWorkingPhase};
    SavedValue<CString> folder{theApp.m_strProjectFolder};
    SavedValue<int> realView{RealFormViewMode};
};

// The texts a paint of the view draws.
std::vector<std::string> ViewDrawnTexts(CView* view)
{
    CClientDC dc(view);
    view->OnPrepareDC(&dc);
    view->OnDraw(&dc);
    std::vector<std::string> texts;
    const CDisplayList list = dc.GetDisplayList();
    for (const DrawCall& call : list.Calls())
        if (call.kind == DrawCall::DrawText || call.kind == DrawCall::ExtTextOut)
            texts.emplace_back(call.text.GetString());
    return texts;
}

bool AnyTextContains(const std::vector<std::string>& texts, const char* text)
{
    for (const std::string& t : texts)
        if (t.find(text) != std::string::npos)
            return true;
    return false;
}

} // namespace

// The main window with the Object, Process and Actor directories side by side, their first
// branches open.
TEST_F(ExampleModelScreenTest, TheMainWindowShowsTheThreeDirectoriesSideBySide)
{
    const ExampleModel::ShopIds& ids = model->ids;
    struct Directory
    {
        void (CMainFrame::*open)();
        std::vector<long> opened, closed;
        std::vector<const char*> shown;
        int x, cx;
    };
    const Directory directories[] = {
        {&CMainFrame::OnObjectDirectory, {ids.database, ids.table, ids.userInterface}, {ids.orderForm, ids.loginDialog},
         {"OBJECTs:", "Shop Database", "Customer Name", "Order Form", "Login Dialog", "Web Server"}, 0, 470},
        {&CMainFrame::OnProcessDirectory, {ids.shop, ids.takeOrder}, {}, {"PROCESSes:", "Shop", "Take Order", "Check Stock", "Delivery"}, 470, 330},
        {&CMainFrame::OnActorDirectory, {ids.customer}, {}, {"ACTORs:", "Customer", "Clerk", "Manager"}, 800, 270}};
    CRect client;
    ::GetClientRect(frame->m_hWndMDIClient, &client);
    std::vector<std::pair<std::string, CRect>> windows;
    for (const Directory& d : directories) {
        (frame->*d.open)();
        Settle();
        CMDIChildWnd* child = frame->MDIGetActive();
        ASSERT_NE(child, nullptr);
        auto* view = dynamic_cast<CTreeView*>(child->GetActiveView());
        ASSERT_NE(view, nullptr);
        for (const std::vector<long>* ids : {&d.opened, &d.closed})
            for (long id : *ids) {
                auto* node = DYNAMIC_DOWNCAST(CGraphicsTreeNode, view->GetContainer()->FindNode(IntToText((int)id)));
                ASSERT_NE(node, nullptr) << id;
                node->m_bOpened = ids == &d.opened;
            }
        child->MoveWindow(d.x, 0, d.cx, client.Height());
        view->Invalidate();
        Settle();
        const std::vector<std::string> texts = ViewDrawnTexts(view);
        for (const char* name : d.shown)
            EXPECT_TRUE(AnyTextContains(texts, name)) << name;
        CRect r;
        child->GetWindowRect(&r);
        ::ScreenToClient(frame->m_hWndMDIClient, reinterpret_cast<POINT*>(&r.left));
        ::ScreenToClient(frame->m_hWndMDIClient, reinterpret_cast<POINT*>(&r.right));
        windows.push_back({d.shown[0], r});
    }
    ExpectInsideAndApart(CWnd::FromHandle(frame->m_hWndMDIClient), windows);
    Save(frame->m_hWnd, "example-main-window.png");
}

// The Shop workflow: Take Order, Payment and Delivery on one line, a state between each two, the
// begin state above the first box and the end state below the last.
TEST_F(ExampleModelScreenTest, TheWorkflowShowsItsBoxesAndStatesApart)
{
    frame->OpenProcessWorkflow(CProcessObject::LoadOrCreate(model->ids.shop), -1);
    CMDIChildWnd* child = frame->MDIGetActive();
    ASSERT_NE(child, nullptr);
    CRect client;
    ::GetClientRect(frame->m_hWndMDIClient, &client);
    child->MoveWindow(client);
    Settle();
    auto* view = dynamic_cast<CWorkflowView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    const std::vector<std::string> texts = ViewDrawnTexts(view);
    std::vector<std::pair<std::string, CRect>> shapes;
    CWorkflowDoc* doc = view->GetDocument();
    for (POSITION pos = doc->m_processList.GetHeadPosition(); pos;) {
        auto* box = static_cast<CWorkflowProcessObject*>(doc->m_processList.GetNext(pos));
        shapes.push_back({"box " + std::to_string(box->m_nTag), ToClient(view, box->m_rcBox)});
    }
    for (POSITION pos = doc->m_linkList.GetHeadPosition(); pos;) {
        auto* link = static_cast<CWorkflowLink*>(doc->m_linkList.GetNext(pos));
        CRect ellipse = ToClient(view, link->m_rcKeptCaption);
        ellipse.InflateRect(12, 9); // the ellipse around the name
        shapes.push_back({std::string(link->m_strStateName), ellipse});
    }
    EXPECT_EQ(shapes.size(), 7u);
    for (const char* name : {"Take Order", "Payment", "Delivery", "New Order", "Ordered", "Paid", "Delivered"})
        EXPECT_TRUE(AnyTextContains(texts, name)) << name;
    ExpectInsideAndApart(view, shapes);
    Save(frame->m_hWnd, "example-workflow.png");
}

// The Order Form in the designer: a label before each box, the check box under them, Save and
// Cancel at the right, all inside the window.
TEST_F(ExampleModelScreenTest, TheFormDesignerShowsLabelledBoxesInsideTheWindow)
{
    // The form has its items: the designer opens without its opening hint.
    MessageBoxScript boxes;
    auto* form = new CMatterObject;
    form->Load(model->ids.orderForm);
    auto* view = dynamic_cast<CFormingMatterView*>(frame->OpenFormDesigner(0, "", form, 0));
    ASSERT_NE(view, nullptr);
    RealFormViewMode = 0;
    view->Invalidate();
    Settle();
    std::vector<std::pair<std::string, CRect>> items;
    CObList& list = view->GetDocument()->m_listItems;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        auto* item = static_cast<CFormSubMatterObject*>(list.GetNext(pos));
        items.push_back({std::string(item->FormShow_Name), ToClient(view, CRect(item->X1, item->Y1, item->X2, item->Y2))});
    }
    EXPECT_EQ(items.size(), 9u);
    const std::vector<std::string> texts = ViewDrawnTexts(view);
    for (const char* shown : {"Order No:", "Quantity:", "Unit Price:", "Gift Wrap", "Save", "Cancel"})
        EXPECT_TRUE(AnyTextContains(texts, shown)) << shown;
    ExpectInsideAndApart(view, items);
    Save(frame->m_hWnd, "example-form-designer.png");
}

// A short script in the script editor: the process code that prices an order.
TEST_F(ExampleModelScreenTest, TheScriptEditorShowsAShortScriptWhole)
{
    static const char kScript[] = "// Price the order: quantity times unit price, less 5% from 100 on.\n"
                                  "if ( nQuantity > 0 )\n"
                                  "{\n"
                                  "    dTotal = nQuantity * dUnitPrice;\n"
                                  "    if ( dTotal >= 100 )\n"
                                  "        dTotal = dTotal * 0.95;\n"
                                  "    strTotal = theCnv.DoubleToString( dTotal );\n"
                                  "}\n"
                                  "return TRUE;";
    DialogScript dialogs;
    dialogs.Add<CHelpDlg>([&](CHelpDlg& dlg) {
        CColorEditWnd& editor = *dlg.m_pEditor;
        editor.SetSel(4, 3, 10, 3); // "dTotal" selected
        CRect client;
        editor.GetClientRect(&client);
        // Every line fits the editor's width and every line its height: nothing is cut.
        int longest = 0;
        for (int line = 0; line < editor.GetLineCount(); ++line)
            longest = std::max(longest, editor.GetLineText(line).GetLength());
        EXPECT_LE(10 + longest * editor.m_nCharWidth, client.Width());
        EXPECT_LE(editor.GetLineCount() * editor.m_nLineHeight, client.Height());
        Save(dlg.m_hWnd, "example-script-editor.png");
        UserClick(IDCANCEL);
    });
    CHelpDlg dlg;
    dlg.m_strText = kScript;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}
