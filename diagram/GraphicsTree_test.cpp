#include "diagram/GraphicsTree.h"

#include "common/Globals.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "diagram/DiagramTestSupport_test.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelFixture.h"

#include <gtest/gtest.h>

TEST(GraphicsTree, ColourTextsReadThreeNumbersAndFillTheRestWith255)
{
    struct Case
    {
        LPCTSTR text;
        COLORREF colour;
    };
    const Case cases[] = {
        {"RGB(10,20,30)", RGB(10, 20, 30)},   {"RGB(10,20)", RGB(10, 255, 255)},
        {"RGB(10,x,30)", RGB(10, 255, 255)},  {"10,20,30)", RGB(255, 255, 255)},
        {"RGB(300,0,0)", RGB(44, 0, 0)},      {"RGB( 1 , 2 , 3 )", RGB(1, 2, 3)},
        {"RGB(-,0,0)", RGB(255, 255, 255)},   {"RGB(5,+,0)", RGB(5, 255, 255)},
        {"RGB(255,225,213)", RGB(255, 225, 213)}, {"RGB(1,2,3", RGB(1, 2, 255)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseColorText(c.text), c.colour) << c.text;
}

class GraphicsTreeTest : public OrvoTest
{
protected:
    GraphicsTreeTest() { m_dc.SetMapMode(MM_LOENGLISH); }

    CGraphicsTreeNode* Build(long id, LPCTSTR label, LPCTSTR kind)
    {
        CString native;
        return new CGraphicsTreeNode(IntToText((int)id), label, native, kind, "", new CGraphicsTextBox);
    }

    ModelFixture m_model;
    CDC m_dc;
    SavedValue<CString> m_objectId{CurrentObjectId};
    SavedValue<CString> m_processId{CurrentProcessId};
    SavedValue<CString> m_actorId{CurrentActorId};
    SavedValue<CString> m_objectName{CurrentObjectName};
    SavedValue<CString> m_processName{CurrentProcessName};
    SavedValue<int> m_link{LinkProcessObjectDisplay};
    SavedValue<int> m_metafile{MetaFileExportMode};
};

TEST_F(GraphicsTreeTest, ANodeTakesItsColourAndNoteFromItsRowsAndDropsRowsWithoutAnElement)
{
    long order = m_model.AddRow<CMatterSet>([](CMatterSet& s) {
        s.m_Name = "Order";
        s.m_Node_Color = "RGB(1,2,3)";
    });
    long classProcess = m_model.AddRow<CProcessSet>([](CProcessSet& s) {
        s.m_Name = "Order class";
        s.m_Process_Category = "Process Class Node";
    });
    long loose = m_model.AddRow<CProcessSet>([](CProcessSet& s) { s.m_Name = "Loose"; });
    // Read before the Object's process: a row without a process goes on the way.
    m_model.AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
        s.m_Process_ID = -1;
        s.m_Matter_ID = order;
    });
    m_model.AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
        s.m_Process_ID = classProcess;
        s.m_Matter_ID = order;
    });
    m_model.AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
        s.m_Process_ID = loose;
        s.m_Matter_ID = -1;
    });

    std::unique_ptr<CGraphicsTreeNode> pClass(Build(classProcess, "Order class", "Process"));
    EXPECT_EQ(pClass->GetTextBox()->m_strLabel, "( Order )");
    EXPECT_EQ(pClass->m_strNote, "  ( :" + IntToText((int)order) + ")");
    EXPECT_EQ(pClass->GetTextBox()->m_strNote, pClass->m_strNote);

    std::unique_ptr<CGraphicsTreeNode> pLoose(Build(loose, "Loose", "Process"));
    EXPECT_TRUE(pLoose->m_strNote.IsEmpty());
    EXPECT_EQ(m_model.CountRows("PROCESS_MATTER", "Matter_ID = -1"), 0);

    std::unique_ptr<CGraphicsTreeNode> pOrder(Build(order, "Order", "Matter"));
    EXPECT_EQ(pOrder->m_strNote, "  <:" + IntToText((int)classProcess) + ">");
    EXPECT_EQ(pOrder->GetTextBox()->m_strColor, "RGB(1,2,3)");
    EXPECT_EQ(pOrder->GetTextBox()->m_strNativeLabel, "Order"); // an empty native label takes the label
    EXPECT_EQ(m_model.CountRows("PROCESS_MATTER", "Process_ID = -1"), 0);
}

TEST_F(GraphicsTreeTest, SelectingAnObjectMakesItCurrentAndFillsItsEmptyStorage)
{
    long order = m_model.AddRow<CMatterSet>([](CMatterSet& s) { s.m_Name = "Order"; });
    long process = m_model.AddRow<CProcessSet>([](CProcessSet& s) { s.m_Name = "Take order"; });
    m_model.AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
        s.m_Process_ID = process;
        s.m_Matter_ID = order;
    });
    std::unique_ptr<CGraphicsTreeNode> pNode(Build(order, "Order", "Matter"));
    pNode->SetRect(CRect(20, -21, 80, -41));
    CPoint grab(30, -30);
    pNode->BeginDrag(&m_dc, &grab);
    EXPECT_EQ(CurrentObjectId, IntToText((int)order));
    EXPECT_EQ(CurrentObjectName, "Order");
    EXPECT_EQ(CurrentProcessId, IntToText((int)process));
    EXPECT_EQ(CurrentProcessName, "Take order");
    EXPECT_EQ(m_model.CountRows("Matter", "Private_Type = 'public' AND Object_Storage = 'automatic'"), 1);
    EXPECT_EQ(CurrentGraphicsObject, pNode.get());
    EXPECT_EQ(pNode->m_nDragState, GRAPHICS_DRAG_CIRCLE);
    std::vector<CString> circles = DumpLines(m_dc, "Ellipse");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NE(circles[0].Find("rop=xor"), -1);

    CPoint drop(-5, -30);
    pNode->EndDrag(&m_dc, &drop);
    EXPECT_EQ(pNode->m_rect, CRect(20, -21, 80, -41));
    EXPECT_EQ(DumpLines(m_dc, "Ellipse").size(), 2u);
}

TEST_F(GraphicsTreeTest, SelectingAProcessOrAnActorSetsTheCurrentIds)
{
    long button = m_model.AddRow<CProcessSet>([](CProcessSet& s) { s.m_Name = "12::Save;"; });
    long plain = m_model.AddRow<CProcessSet>([](CProcessSet& s) { s.m_Name = "Plain"; });
    CPoint grab(0, 0);
    std::unique_ptr<CGraphicsTreeNode> pButton(Build(button, "Save", "Process"));
    pButton->BeginDrag(&m_dc, &grab);
    EXPECT_EQ(CurrentProcessId, IntToText((int)button));
    EXPECT_EQ(CurrentObjectId, "12");
    EXPECT_EQ(CurrentProcessName, "12::Save;");
    std::unique_ptr<CGraphicsTreeNode> pPlain(Build(plain, "Plain", "Process"));
    pPlain->BeginDrag(&m_dc, &grab);
    EXPECT_EQ(CurrentObjectId, "-1"); // no Object owns the process
    std::unique_ptr<CGraphicsTreeNode> pActor(Build(1, "Manager", "Actor"));
    pActor->BeginDrag(&m_dc, &grab);
    EXPECT_EQ(CurrentActorId, "1");
}

TEST_F(GraphicsTreeTest, ForAMetafileTheTextIsWrittenInCellsOfTenUnits)
{
    MetaFileExportMode = 1;
    CString chinese = "\xE4\xB8\xAD";
    CString longText;
    for (int i = 0; i < 255; ++i)
        longText += 'a';
    longText += chinese; // the 256th and 257th cells: the character does not fit and is left out
    for (LPCTSTR label : {"ab\xE4\xB8\xAD", longText.GetString()}) {
        CDC dc;
        dc.SetMapMode(MM_LOENGLISH);
        CGraphicsTextBox box;
        box.m_strName = "3";
        box.m_strLabel = label;
        box.SetKind("Actor");
        box.CalcRect(&dc);
        box.Draw(&dc);
        const CDisplayList& list = dc.GetDisplayList();
        const DrawCall* pText = nullptr;
        for (const DrawCall& call : list.Calls())
            if (call.kind == DrawCall::ExtTextOut)
                pText = &call;
        ASSERT_NE(pText, nullptr);
        EXPECT_EQ(pText->options, (UINT)(ETO_OPAQUE | ETO_CLIPPED));
        EXPECT_TRUE(DumpLines(dc, "Ellipse").empty());
        if (CString(label) == longText) {
            EXPECT_EQ(pText->text.GetLength(), 255);
            EXPECT_EQ(pText->widths.size(), 255u);
        } else {
            EXPECT_EQ(pText->text, label);
            EXPECT_EQ(pText->widths.ToVector(), (std::vector<int>{10, 10, 20}));
        }
    }
}
