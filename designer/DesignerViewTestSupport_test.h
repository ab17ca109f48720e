#pragma once
// The designer window tests' fixture: a designer model in the main frame, the Designing phase, the
// message-box script, and helpers to open a form, read its rows and click at points in form units.

#include "app/MainFrameTestSupport_test.h"
#include "common/Globals.h"
#include "designer/DesignerGlobals.h"
#include "designer/FormingMatterView.h"
#include "platform/gdi/DC.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UserActions.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/SqliteQuery.h"
#include "testing/SystemDesignerFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class DesignerViewTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        theApp.m_nWorkingPhase = 2;
        theApp.m_strProjectFolder = model.Folder().Path() + "/projects";
        // A filter rule on the form keeps the closing check from reminding of the Load button.
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET Filter_Rule = ':51' WHERE SubMatter_ID = 101");
    }
    void TearDown() override
    {
        if (IsWindow(hFrame))
            frame->CloseAllChildren();
        AfxSetPopupMenuPresenter(nullptr);
        MainFrameTest::TearDown();
    }
    CFormingMatterView* OpenDesigner(long formId, int kind = 0)
    {
        // A form without items of its own yet gets the designer's opening hint.
        if (Rows(("SELECT COUNT(*) FROM FORM_SUBMATTER WHERE FormingMatter_ID = " + std::to_string(formId)).c_str()) ==
            std::vector<std::string>{"0"})
            boxes.Answer(IDOK);
        CView* pView = frame->OpenFormDesigner(kind, "", model.LoadForm(formId), 0);
        return dynamic_cast<CFormingMatterView*>(pView);
    }
    std::vector<std::string> Rows(const char* sql) { return QueryWithSqlite(model.ModelPath(), sql); }
    std::string Row(long form, long id, const char* columns)
    {
        CString sql;
        sql.Format("SELECT %s FROM FORM_SUBMATTER WHERE FormingMatter_ID = %ld AND SubMatter_ID = %ld", columns, form, id);
        auto rows = Rows(sql);
        return rows.empty() ? "none" : rows[0];
    }
    static CFormSubMatterObject* Item(CFormingMatterView* pView, long id)
    {
        CObList& items = pView->GetDocument()->m_listItems;
        for (POSITION pos = items.GetHeadPosition(); pos;) {
            auto* pItem = static_cast<CFormSubMatterObject*>(items.GetNext(pos));
            if (pItem->SubMatter_ID == id)
                return pItem;
        }
        return nullptr;
    }
    // The client point of a point in form units.
    static CPoint ClientPoint(CFormingMatterView* pView, int x, int y)
    {
        CClientDC dc(pView);
        pView->OnPrepareDC(&dc);
        CPoint p(x, y);
        dc.LPtoDP(&p);
        return p;
    }
    void Click(CFormingMatterView* pView, int x, int y, UINT down = WM_LBUTTONDOWN)
    {
        const CPoint p = ClientPoint(pView, x, y);
        UserMouse(pView->m_hWnd, down, p);
        UserMouse(pView->m_hWnd, down == WM_LBUTTONDOWN ? WM_LBUTTONUP : WM_RBUTTONUP, p);
    }

    DesignerFixture model;
    MessageBoxScript boxes;
    SavedValue<CString> folder{theApp.m_strProjectFolder};
    SavedValue<int> realView{RealFormViewMode};
    SavedValue<int> inRow{DefaultButtonsInRow};
    SavedValue<int> refresh{theApp.m_bDesignerRefresh};
};
