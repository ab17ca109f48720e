#pragma once
// The directory views' tests share a main frame with the shop model's three directory windows:
// a view opened by kind (1 Object, 2 Process, 3 Actor), drawn as its window paints it, and the
// user's presses and moves at a node's box, in the view's client coordinates.

#include "app/MainFrameTestSupport_test.h"
#include "common/Globals.h"
#include "common/TextConversions.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/TreeDoc.h"
#include "diagram/TreeView.h"
#include "platform/gdi/DC.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UserActions.h"
#include "testing/SavedValue.h"
#include "testing/SystemDirectoryFixture.h"

#include <memory>
#include <vector>

// Queues the answers of the boxes expected in order: the next of the given answers for each
// question (a Yes/No box), OK for every other box.
inline void QueueAnswers(MessageBoxScript& boxes, const std::vector<CString>& texts, const std::vector<int>& answers)
{
    size_t next = 0;
    for (const CString& text : texts) {
        const bool question = text.Find("It ") == 0 || text.Find("Caution! Do you want") == 0 ||
                              text.Find("Do you") == 0 || text.Find("SERIOUSLY") == 0 ||
                              text.Find("This is serious") == 0 || text.Find("Principle:") == 0;
        boxes.Answer(question && next < answers.size() ? answers[next++] : IDOK);
    }
}

// The question the directory views ask before a node is moved under another parent.
inline CString MoveQuestion(const CString& parent)
{
    return "It  will  be  moved  to  a  new  position. its  new  parent  name  is:  " + parent;
}

class DirectoryViewTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        model = std::make_unique<DirectoryModelFixture>();
        ids = model->AddShopDirectoryModel();
        model->OpenDirectories();
        CurrentObjectId = CurrentProcessId = CurrentActorId = "";
        CurrentObjectName = CurrentProcessName = CurrentActorName = "";
        CurrentGraphicsObject = nullptr;
        DebugTraceId = "-1";
    }
    void TearDown() override
    {
        // Closing the Object directory checks the model as the phase asks: the tests that look
        // for those checks close it themselves.
        theApp.m_nWorkingPhase = 0;
        if (IsWindow(hFrame))
            frame->CloseAllChildren();
        model.reset();
        MainFrameTest::TearDown();
    }

    CTreeView* Open(int kind)
    {
        if (kind == 1)
            frame->OnObjectDirectory();
        else if (kind == 2)
            frame->OnProcessDirectory();
        else
            frame->OnActorDirectory();
        CMDIChildWnd* child = frame->MDIGetActive();
        auto* view = child ? dynamic_cast<CTreeView*>(child->GetActiveView()) : nullptr;
        if (view)
            Draw(view);
        return view;
    }
    // The view's drawing as its window shows it.
    static CDisplayList Draw(CTreeView* view)
    {
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        view->OnDraw(&dc);
        return dc.GetDisplayList();
    }
    // Opens the nodes and draws the view again, so that their children have their boxes.
    static void Expand(CTreeView* view, std::initializer_list<long> nodes)
    {
        for (long id : nodes)
            Node(view, id)->m_bOpened = 1;
        Draw(view);
    }
    static CGraphicsTreeNode* Node(CTreeView* view, long id)
    {
        return DYNAMIC_DOWNCAST(CGraphicsTreeNode, view->GetContainer()->FindNode(IntToText((int)id)));
    }
    // A logical point of the view in client coordinates.
    static CPoint ClientPoint(CTreeView* view, CPoint logical)
    {
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        dc.LPtoDP(&logical);
        return logical;
    }
    // The middle of a node's box, or a point dx logical units left of its left edge.
    static CPoint AtNode(CTreeView* view, long id, int dxLeftOfBox = 0)
    {
        CRect r = Node(view, id)->m_rectNormal;
        CPoint logical = dxLeftOfBox ? CPoint(r.left - dxLeftOfBox, (r.top + r.bottom) / 2) : r.CenterPoint();
        return ClientPoint(view, logical);
    }
    static void Press(CTreeView* view, CPoint client, UINT flags = 0)
    {
        UserMouse(view->m_hWnd, WM_LBUTTONDOWN, client, MK_LBUTTON | flags);
        UserMouse(view->m_hWnd, WM_LBUTTONUP, client, flags);
    }

    std::unique_ptr<DirectoryModelFixture> model;
    DirectoryModelFixture::ShopIds ids{};
    SavedValue<int> link{LinkProcessObjectDisplay};
    SavedValue<int> showIds{ShowElementIds};
    SavedValue<int> marked{MarkedNodesMode};
    SavedValue<int> shortDirectory{ShortDirectoryFilter};
    SavedValue<CString> brush{ColorBrushText};
    SavedValue<int> objectColor{ObjectColorChanged};
    SavedValue<int> processColor{ProcessColorChanged};
    SavedValue<int> actorColor{ActorColorChanged};
    SavedValue<int> objectCleared{ObjectTreeColorsCleared};
    SavedValue<int> processCleared{ProcessTreeColorsCleared};
    SavedValue<int> actorCleared{ActorTreeColorsCleared};
    SavedValue<int> placing{NodePlacingPending};
    SavedValue<int> traceHighlight{TraceHighlightFlag};
    SavedValue<double> scaleX{theApp.m_dScaleX};
    SavedValue<double> scaleY{theApp.m_dScaleY};
    SavedValue<double> aspectX{theApp.m_dAspectX};
    SavedValue<double> aspectY{theApp.m_dAspectY};
};
