// Dropping directory nodes on the shop model with a few more Objects: the guards of the drop, the
// retyping rules of the Object directory, the process move guard, the re-link checks, the partner
// directory following, the view's release completing new Objects, moving by menu, deleting, and a
// person's drags through the windows.

#include "diagram/DiagramTestSupport_test.h"
#include "diagram/DirectoryViewTestSupport_test.h"

#include "dialogs/DialogTestSupport_test.h"
#include "dialogs/FieldNameListDlg.h"
#include "common/ModelTables.h"
#include "designer/FormingMatterView.h"
#include "platform/ui/CmdUI.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CString RowType(long id)
{
    return theModelDatabase.GetMatterDataType(Id(id));
}

CString Format1(UINT id, const CString& arg)
{
    CString text;
    AfxFormatString1(text, id, arg);
    return text;
}

CString Guess(const CString& name)
{
    CString className;
    return theApp.GuessDataTypeFromName(name, className);
}

const CString kNotUnderChild = "Warning! Parent tree can not move to its child \n";
const CString kHead = "It will be moved to a new location at the head of this list";
const CString kEnd = "It  will  be  moved  to  a  new  location  at  the end  of  this  list.";
const CString kR3 = "Warning! Any data (parent is Web page or Database  Table) can not move.\n"
                    "These data may be used in other forms. You can delete them instead of moving.\n";

} // namespace

class DirectoryDropTest : public DirectoryViewTest
{
protected:
    void SetUp() override
    {
        DirectoryViewTest::SetUp();
        holder = model->AddObject("Holder", "Folder");
        inner = model->AddObject("Inner", "Text", holder);
        deep = model->AddObject("Deep", "Folder");
        mid = model->AddObject("Mid", "Folder", deep);
        model->AddObject("Leaf", "Text", mid);
        plain = model->AddObject("Plain", "Text");
        loneDialog = model->AddObject("Lone Dialog", "Dialog", ids.userInterface);
        orders = model->AddObject("Orders", "Database Table", ids.database);
        lonePage = model->AddObject("Lone Page", "Web Page", ids.webServer);
        invoices = model->AddObject("Invoices", "Database Table", ids.database);
        model->OpenDirectories();
        theApp.m_nWorkingPhase = 2;
    }

    CGraphicsContainer* Objects() { return model->ObjectDirectory(); }
    CGraphicsContainer* Processes() { return model->ProcessDirectory(); }
    static CGraphicsTreeNode* NodeIn(CGraphicsContainer* c, long id)
    {
        return DYNAMIC_DOWNCAST(CGraphicsTreeNode, c->FindNode(Id(id)));
    }
    static CPoint Centre(CGraphicsContainer* c, long id) { return NodeIn(c, id)->m_rectNormal.CenterPoint(); }
    // A point of the page where no node stands.
    static CPoint Empty() { return CPoint(900, -9000); }

    // Drops the node at the logical point as a finished mouse drag leaves it: selected, drawn as
    // a circle, moved, its drag begun at its own rectangle.
    void Drop(CTreeView* view, long id, CPoint logical, int kind)
    {
        CGraphicsContainer* c = view->GetContainer();
        CGraphicsTreeNode* node = NodeIn(c, id);
        c->m_nEditMode = CONTAINER_MODE_SELECT;
        c->m_pSelected = node;
        node->m_nDragState = GRAPHICS_DRAG_CIRCLE;
        GraphicsDragSavedRect = node->m_rect;
        c->m_bMoved = 1;
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        c->DropAt(&dc, &logical, kind);
    }
    CTreeView* Objects1()
    {
        CTreeView* view = Open(1);
        Expand(view, {ids.database, ids.table, ids.userInterface, ids.loginDialog, ids.webServer, holder, deep, mid});
        return view;
    }
    CTreeView* Processes2()
    {
        CTreeView* view = Open(2);
        Expand(view, {ids.shop, ids.takeOrder, ids.payProcess, ids.delivery, ids.login});
        return view;
    }

    long holder = 0, inner = 0, deep = 0, mid = 0, plain = 0, loneDialog = 0, orders = 0, lonePage = 0, invoices = 0;
};

TEST_F(DirectoryDropTest, TheDropEndsWithoutMovingUnlessItIsARealDragOutsideItsPlace)
{
    CTreeView* view = Objects1();
    CGraphicsContainer* c = view->GetContainer();
    CGraphicsTreeNode* moved = NodeIn(c, plain);
    struct Case
    {
        const char* what;
        int moved, dragState, repeat;
        CPoint point; // logical; (0, 0) stands for the centre of Holder
        bool inside;  // the drop point lies in the saved rectangle
        std::vector<CString> boxes;
    };
    const CPoint atHolder = Centre(c, holder);
    const Case cases[] = {
        {"no move", 0, GRAPHICS_DRAG_CIRCLE, 0, atHolder, false, {}},
        {"no drag", 1, GRAPHICS_DRAG_NONE, 0, atHolder, false, {}},
        {"inside its place", 1, GRAPHICS_DRAG_CIRCLE, 0, atHolder, true, {}},
        {"x at 0", 1, GRAPHICS_DRAG_CIRCLE, 0, CPoint(0, atHolder.y), false, {}},
        {"x below 0", 1, GRAPHICS_DRAG_CIRCLE, 0, CPoint(-5, atHolder.y), false, {}},
        {"y at 0", 1, GRAPHICS_DRAG_CIRCLE, 0, CPoint(atHolder.x, 0), false, {}},
        {"repeated, inside, no drag", 1, GRAPHICS_DRAG_NONE, 1, atHolder, true, {MoveQuestion("Holder")}},
    };
    for (const Case& k : cases) {
        MessageBoxScript boxes;
        if (!k.boxes.empty())
            boxes.Answer(IDNO);
        const CRect before = moved->m_rect;
        c->m_nEditMode = CONTAINER_MODE_SELECT;
        c->m_pSelected = moved;
        moved->m_nDragState = k.dragState;
        moved->m_rect.OffsetRect(3, 0); // where the drag left it
        GraphicsDragSavedRect = k.inside ? CRect(atHolder.x - 5, atHolder.y + 5, atHolder.x + 5, atHolder.y - 5) : before;
        c->m_bMoved = k.moved;
        c->m_bRepeatDrop = k.repeat;
        CPoint point = k.point;
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        c->DropAt(&dc, &point, 1);
        c->m_bRepeatDrop = 0;
        EXPECT_EQ(boxes.Texts(), k.boxes) << k.what;
        EXPECT_EQ(moved->m_strParentName, "") << k.what;
        EXPECT_EQ(c->m_pSelected, nullptr) << k.what;
        EXPECT_FALSE(c->m_bStructureChanged) << k.what;
        if (k.point.x < 0 || k.point.y >= 0) {
            EXPECT_EQ(moved->m_rect, GraphicsDragSavedRect) << k.what << ": back to its saved place";
        }
        moved->SetRect(before);
    }
}

TEST_F(DirectoryDropTest, GuardsRefuseDescendantsOtherPhasesWebServersWebPagesAndTableFields)
{
    CTreeView* view = Objects1();
    CGraphicsContainer* c = view->GetContainer();
    const CString webServerText = "Caution! The 'Web Server' must be a root gCtnMovingObject. It can not be a sub "
                                  "gCtnMovingObject of any gCtnMovingObject!";
    const CString webPageText =
        "Caution! the data of web page is from customer's web file. you could not change it here";
    CString phaseText;
    phaseText.LoadString(IDS_MODEL_DESIGN_PHASE_ONLY);
    struct Case
    {
        const char* what;
        long moved;
        long target; // 0: empty space
        int phase;
        std::vector<int> answers;
        std::vector<CString> boxes;
    };
    const Case cases[] = {
        {"own descendant", deep, mid, 2, {}, {kNotUnderChild}},
        {"outside Designing", plain, holder, 1 | 32, {}, {phaseText}},
        {"web server under a node", ids.webServer, holder, 2, {}, {webServerText}},
        {"under a web page", plain, ids.homePage, 2, {IDYES}, {MoveQuestion("Home Page"), webPageText}},
        {"table field", ids.customerName, holder, 2, {IDYES}, {MoveQuestion("Holder"), kR3}},
        {"table field to the root", ids.customerName, 0, 2, {}, {kR3}},
        {"No to the move question", plain, holder, 2, {IDNO}, {MoveQuestion("Holder")}},
    };
    for (const Case& k : cases) {
        MessageBoxScript boxes;
        QueueAnswers(boxes, k.boxes, k.answers);
        theApp.m_nWorkingPhase = k.phase;
        const CString parentBefore = NodeIn(c, k.moved)->m_strParentName;
        const CString typeBefore = RowType(k.moved);
        Drop(view, k.moved, k.target ? Centre(c, k.target) : Empty(), 1);
        EXPECT_EQ(boxes.Texts(), k.boxes) << k.what;
        EXPECT_EQ(NodeIn(c, k.moved)->m_strParentName, parentBefore) << k.what;
        EXPECT_EQ(RowType(k.moved), typeBefore) << k.what;
        EXPECT_EQ(c->m_pSelected, nullptr) << k.what;
    }
}

TEST_F(DirectoryDropTest, ObjectRulesRefuseOrRetypeByMembersAndAnswers)
{
    CTreeView* view = Objects1();
    CGraphicsContainer* c = view->GetContainer();
    const CString R4 = "Warning! A 'database table' (having sub-objects) can not move to be an non-database object.\n"
                       "Some sub-objects may be used in other forms. You should delete all sub-objects before moving!\n";
    const CString R5 = "Warning! A 'fold' (having grand children objects) can not move to an database Table";
    const CString R6 = "Warning! the current 'non-database table' object has a sub-object,\n"
                       "So, you can not change it to be a 'database table'.";
    const CString R7 = "Warning! A 'Dialog-Form' (having sub-objects) can not move to be an 'non-Dialog-Form' nor 'User "
                       "Interface'.\nYou should delete all sub-objects before moving!\n";
    const CString R8 = "Warning! A 'fold' (having grand children objects) can not move to a Form nor Dialo";
    const CString R9 = "Warning! the current 'non-form' object has a sub-object,\nSo, you can not change it to be a 'form'.";
    const CString R11 = "Warning! A 'fold' (having its sub-objects) may not move to a Web Page object";
    const CString R1 = "Warning! A 'database table' (having sub-objects) parent must be a 'Database'.\n"
                       "Some sub-objects may be used in other forms. You should delete all sub-objects before moving!\n";
    const CString Q2 = "Caution! Do you want to change the current 'Web Page' object to be a 'non Web Page'";
    const CString Q3 = "Caution! Do you want to change the current 'Database Table' object to be a 'non-Database Table'";
    const CString Q4 = "Caution! Do you want to change the current 'non-database table' object to be a 'Databaee Table'";
    const CString Q5 = "Caution! Do you want to change the current 'Dialog-Form' object to be a 'non-Dialog-Form'";
    const CString Q6 = "Caution! Do you want to change the current 'non-form' object to be a 'form'";
    const CString Q7 = "Caution! Do you want to change the current 'Web Page' object to be a 'non Web Page' ?";
    const CString Q8 = "Caution! Do you want to change the current 'non Web Page' object to be a 'Web Page'?";
    const CString Q1 = "Caution! Do you want to change the current 'database table' object to be a 'non-Databaee Table'";
    struct Case
    {
        const char* what;
        long moved;
        long target; // 0: the root
        std::vector<int> answers;
        std::vector<CString> boxes;
        CString type;     // the data type afterwards, in the row and on the node
        long parent;      // the parent afterwards (-1: as before)
    };
    const CString guessOrders = Guess("Orders");
    const CString guessInvoices = Guess("Invoices");
    const Case cases[] = {
        {"G1 members", ids.table, holder, {IDYES}, {MoveQuestion("Holder"), R4}, "Database Table", -1},
        {"G1 Yes", orders, holder, {IDYES, IDYES}, {MoveQuestion("Holder"), Q3}, guessOrders, holder},
        {"G2 grand-members", deep, ids.database, {IDYES}, {MoveQuestion("Shop Database"), R5}, "Folder", -1},
        {"G2 members", holder, ids.database, {IDYES}, {MoveQuestion("Shop Database"), R6}, "Folder", -1},
        {"G2 No", plain, ids.database, {IDYES, IDNO}, {MoveQuestion("Shop Database"), Q4}, "Text", -1},
        {"G3 members", ids.loginDialog, holder, {IDYES}, {MoveQuestion("Holder"), R7}, "Dialog", -1},
        {"G4 grand-members", deep, ids.userInterface, {IDYES}, {MoveQuestion("User Interface"), R8}, "Folder", -1},
        {"G4 members", holder, ids.userInterface, {IDYES}, {MoveQuestion("User Interface"), R9}, "Folder", -1},
        {"G4 Yes", plain, ids.userInterface, {IDYES, IDYES}, {MoveQuestion("User Interface"), Q6}, "Dialog",
         ids.userInterface},
        {"G5 No", lonePage, holder, {IDYES, IDNO}, {MoveQuestion("Holder"), Q7}, "Web Page", -1},
        {"G6 members", holder, ids.webServer, {IDYES}, {MoveQuestion("Web Server"), R11}, "Folder", -1},
        {"G3 then G6 with members", ids.loginDialog, ids.webServer, {IDYES}, {MoveQuestion("Web Server"), R7, R11},
         "Dialog", -1},
        {"G3 No then G6 No", loneDialog, ids.webServer, {IDYES, IDNO, IDNO}, {MoveQuestion("Web Server"), Q5, Q8},
         "Dialog", -1},
        {"G6 Yes", inner, ids.webServer, {IDYES, IDYES}, {MoveQuestion("Web Server"), Q8}, "Web Page", ids.webServer},
        {"G2 Yes", plain, ids.database, {IDYES, IDYES}, {MoveQuestion("Shop Database"), Q4}, "Database Table",
         ids.database},
        {"root: table with members", ids.table, 0, {}, {R1}, "Database Table", -1},
        {"root: page, No", lonePage, 0, {IDNO}, {Q2}, "Web Page", -1},
        {"root: table, Yes, then No twice", invoices, 0, {IDYES, IDNO, IDNO}, {Q1, kHead, kEnd}, guessInvoices, -1},
    };
    for (const Case& k : cases) {
        MessageBoxScript boxes;
        QueueAnswers(boxes, k.boxes, k.answers);
        const CString parentBefore = NodeIn(c, k.moved)->m_strParentName;
        Drop(view, k.moved, k.target ? Centre(c, k.target) : Empty(), 1);
        EXPECT_EQ(boxes.Texts(), k.boxes) << k.what;
        EXPECT_EQ(RowType(k.moved), k.type) << k.what;
        EXPECT_EQ(NodeIn(c, k.moved)->m_strDataType, k.type) << k.what;
        EXPECT_EQ(NodeIn(c, k.moved)->m_strParentName, k.parent == -1 ? parentBefore : Id(k.parent)) << k.what;
        EXPECT_EQ(c->m_bStructureChanged != 0, k.parent != -1) << k.what;
        c->m_bStructureChanged = 0;
        Draw(view);
    }
}

TEST_F(DirectoryDropTest, APlacedProcessTakesTheObjectOfItsTargetOrTheFirstObject)
{
    CTreeView* view = Processes2();
    CGraphicsContainer* c = view->GetContainer();
    struct Case
    {
        const char* what;
        long target; // 0: empty space
        bool noObjects;
        long object; // -1: no row
        std::vector<CString> boxes;
    };
    const Case cases[] = {
        {"onto a process of an Object", ids.takeOrder, false, ids.orderForm, {}},
        {"onto a process of none", ids.payProcess, false, -1, {}},
        {"onto empty space", 0, false, ids.database, {}},
        {"no Object in the model", 0, true, -1, {"Warning! Please to add a object in object tree first."}},
    };
    for (const Case& k : cases) {
        MessageBoxScript boxes;
        QueueAnswers(boxes, k.boxes, {});
        if (k.noObjects)
            ExecuteModelSql("DELETE FROM Matter");
        ExecuteModelSql("DELETE FROM PROCESS_MATTER WHERE Process_ID = " + Id(ids.checkStock));
        CPoint point = k.target ? Centre(c, k.target) : Empty();
        c->m_nEditMode = CONTAINER_MODE_SELECT;
        c->m_pSelected = nullptr;
        c->m_pPending = NodeIn(c, ids.checkStock);
        c->m_bMoved = 1;
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        c->DropAt(&dc, &point, 2);
        EXPECT_EQ(boxes.Texts(), k.boxes) << k.what;
        EXPECT_EQ(c->m_pPending, nullptr) << k.what;
        const int rows = CountRows<CProcessMatterSet>("Process_ID = " + Id(ids.checkStock));
        if (k.object == -1) {
            EXPECT_EQ(rows, 0) << k.what;
        } else {
            EXPECT_EQ(CountRows<CProcessMatterSet>("Process_ID = " + Id(ids.checkStock) + " AND Matter_ID = " +
                                                   Id(k.object)),
                      1)
                << k.what;
        }
    }
}

TEST_F(DirectoryDropTest, TheProcessGuardKeepsObjectProcessesCommandsAndLocalVariablesInPlace)
{
    CTreeView* view = Processes2();
    CGraphicsContainer* c = view->GetContainer();
    model->AddRow<CSystemDefinedNameSet>([](CSystemDefinedNameSet& s) {
        s.m_List_Name = "Program Command End Symbol";
        s.m_Item_Name = "!";
    });
    const CString together = "Error! All Procsses Which Belong To Object (ID=" + Id(ids.orderForm) +
                             ") Must Move Together!正确的方式是: 一个物件的移动将带动所有属于此物件的进程同时移动。\n";
    struct Case
    {
        const char* what;
        long moved;
        long target; // 0: empty space
        CString movedLabel, targetLabel;
        const char* postfix; // nullptr: no postfix row
        CString parameters;
        bool allowed;
        std::vector<CString> boxes;
        bool refused;
    };
    auto local = [](const CString& where, const CString& variable) {
        CString text;
        AfxFormatString2(text, IDS_LOCAL_VARIABLE_IN_PARAMETER, where, variable);
        return text;
    };
    const CString payBox = "ID=" + Id(ids.payProcess) + ", Tag=7";
    const Case cases[] = {
        {"empty space", ids.enterQuantity, 0, "", "", nullptr, "", false, {}, false},
        {"onto its own parent", ids.enterQuantity, ids.takeOrder, "", "", nullptr, "", true, {}, false},
        {"two processes of one Object", ids.login, ids.delivery, "", "", nullptr, "", false, {together}, false},
        {"a command moves off", ids.approvePayment, ids.delivery, "Approve!", "", nullptr, "", false,
         {Format1(IDS_COMMAND_PROCESS_CANNOT_MOVE, Id(ids.approvePayment))}, true},
        {"under a command", ids.approvePayment, ids.delivery, "", "Deliver!", nullptr, "", false,
         {"Error ! 'Command' process can not have a sub-process."}, true},
        {"two-character postfix", ids.payProcess, ids.delivery, "", "", "_L", "Amount, Total_L", false,
         {local(payBox, "Total_L")}, true},
        {"postfix inside a name", ids.payProcess, ids.delivery, "", "", "_L", "Amount; Total_Lx", true, {}, false},
        {"empty postfix", ids.payProcess, ids.delivery, "", "", "", "A; B", false, {local(payBox, "A;B;")}, true},
        {"no postfix row", ids.payProcess, ids.delivery, "", "", nullptr, "Total_L", true, {}, false},
    };
    for (const Case& k : cases) {
        MessageBoxScript boxes;
        QueueAnswers(boxes, k.boxes, {});
        ExecuteModelSql("DELETE FROM System_Defined_Name WHERE List_Name = 'Process Local Variable Postfix'");
        ExecuteModelSql("DELETE FROM PROCESS_MATTER WHERE Process_ID = " + Id(ids.login) + " AND Matter_ID = " + Id(ids.orderForm));
        if (CString(k.what) == "two processes of one Object")
            model->AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
                s.m_Process_ID = ids.login;
                s.m_Matter_ID = ids.orderForm;
            });
        ExecuteModelSql("DELETE FROM PROCESS_MATTER WHERE Process_ID = " + Id(ids.login) + " AND Matter_ID = " + Id(ids.loginDialog));
        if (k.postfix)
            model->AddRow<CSystemDefinedNameSet>([&](CSystemDefinedNameSet& s) {
                s.m_List_Name = "Process Local Variable Postfix";
                s.m_Item_Name = k.postfix;
            });
        ExecuteModelSql("UPDATE WORKFLOW_PROCESS SET Tag = 7, Function_Parameter_Values = '" + k.parameters +
            "' WHERE Sub_Process_ID = " + Id(ids.payProcess));
        CGraphicsTreeNode* moved = NodeIn(c, k.moved);
        const CString label = moved->m_strLabel;
        if (!k.movedLabel.IsEmpty())
            moved->m_strLabel = k.movedLabel;
        CGraphicsTreeNode* target = k.target ? NodeIn(c, k.target) : nullptr;
        const CString targetLabel = target ? target->m_strLabel : CString();
        if (target && !k.targetLabel.IsEmpty())
            target->m_strLabel = k.targetLabel;
        moved->m_nDragState = GRAPHICS_DRAG_CIRCLE;
        GraphicsDragSavedRect = moved->m_rect;
        CPoint point = k.target ? Centre(c, k.target) : Empty();
        int refused = 0;
        EXPECT_EQ(c->CanMoveProcess(point.x, point.y, moved, &refused) != 0, k.allowed) << k.what;
        EXPECT_EQ(refused != 0, k.refused) << k.what;
        EXPECT_EQ(boxes.Texts(), k.boxes) << k.what;
        moved->m_strLabel = label;
        if (target)
            target->m_strLabel = targetLabel;
        moved->m_nDragState = GRAPHICS_DRAG_NONE;
    }
    EXPECT_NE(ReadFileBytes(theApp.m_strModelPath + "_Log").find("Tag=7"), std::string::npos);
}

TEST_F(DirectoryDropTest, TheRelinkChecksNamesClassesAndTableFields)
{
    CTreeView* objects = Objects1();
    CGraphicsContainer* c = objects->GetContainer();
    CString sibling, root;
    sibling.LoadString(IDS_SAME_SIBLING_NODE_NAME);
    root.LoadString(IDS_SAME_ROOT_NAME);
    const CString field = "Caution! The database table field ( ID=" + Id(ids.customerName) +
                          " ) can not have any child object, i.e. it can not be a fold.";
    struct Case
    {
        const char* what;
        long node, parent; // parent 0: the root
        CString label;
        std::vector<int> answers;
        std::vector<CString> boxes;
        bool relinked;
    };
    const Case cases[] = {
        {"same name with blanks", plain, holder, "  Inner ", {}, {sibling}, false},
        {"itself is no sibling", inner, holder, "Inner", {}, {}, true},
        {"same root name", holder, 0, "Deep", {}, {root}, false},
        {"under a table field", plain, ids.customerName, "Plain", {}, {field}, false},
        {"a dialog at the root", loneDialog, 0, "Lone Dialog", {}, {}, false},
        {"No twice at the root", inner, 0, "Inner X", {IDNO, IDNO}, {kHead, kEnd}, false},
    };
    for (const Case& k : cases) {
        MessageBoxScript boxes;
        QueueAnswers(boxes, k.boxes, k.answers);
        CGraphicsTreeNode* node = NodeIn(c, k.node);
        const CString label = node->m_strLabel, parentBefore = node->m_strParentName;
        node->m_strLabel = k.label;
        c->m_pSelected = node;
        const BOOL done = c->RelinkDroppedNode(node, k.parent ? NodeIn(c, k.parent) : nullptr, 1);
        c->m_pSelected = nullptr;
        EXPECT_EQ(done != 0, k.relinked) << k.what;
        EXPECT_EQ(boxes.Texts(), k.boxes) << k.what;
        if (!k.relinked) {
            EXPECT_EQ(node->m_strParentName, parentBefore) << k.what;
        }
        node->m_strLabel = label;
    }
}

TEST_F(DirectoryDropTest, AProcessOfAnObjectNeedsAClassParentWithoutANameClash)
{
    CTreeView* view = Processes2();
    CGraphicsContainer* c = view->GetContainer();
    // Login's Object (Login Dialog) and a member of Order Form named the same.
    const long clash = model->AddObject("Login Dialog", "Text", ids.orderForm);
    struct Case
    {
        const char* what;
        CString parent;
        std::vector<CString> boxes;
        bool allowed;
    };
    const Case cases[] = {
        {"to the root", "-1", {}, true},
        {"under a process of no Object", Id(ids.payProcess), {Format1(IDS_PROCESS_CLASS_PARENT, Id(ids.payProcess))},
         false},
        {"a same-named member of the parent's Object", Id(ids.takeOrder),
         {Format1(IDS_SAME_CLASS_OBJECT_NAME, "Login Dialog")}, false},
    };
    for (const Case& k : cases) {
        MessageBoxScript boxes;
        QueueAnswers(boxes, k.boxes, {});
        EXPECT_EQ(c->CheckProcessClassLink(k.parent, Id(ids.login), 2) != 0, k.allowed) << k.what;
        EXPECT_EQ(boxes.Texts(), k.boxes) << k.what;
    }
    ExecuteModelSql("DELETE FROM Matter WHERE Matter_ID = " + Id(clash));
    MessageBoxScript boxes;
    EXPECT_TRUE(c->CheckProcessClassLink(Id(ids.takeOrder), Id(ids.login), 2));
    EXPECT_TRUE(c->CheckProcessClassLink(Id(ids.payProcess), Id(ids.enterQuantity), 2)) << "a process of no Object";
}

TEST_F(DirectoryDropTest, ThePartnerFollowsInTheOtherDirectoryAndToTheSameEndOfTheRoots)
{
    Objects1();
    CTreeView* processes = Processes2();
    CGraphicsContainer* p = processes->GetContainer();
    CGraphicsContainer* o = Objects();
    auto objectParent = [&](long id) { return NodeIn(o, id)->m_strParentName; };
    auto processParent = [&](long id) { return NodeIn(p, id)->m_strParentName; };
    {
        // A process moves: its Object follows under the new parent's Object.
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        Drop(processes, ids.login, Centre(p, ids.takeOrder), 2);
        EXPECT_EQ(boxes.Texts(), (std::vector<CString>{MoveQuestion("Take Order")}));
        EXPECT_EQ(processParent(ids.login), Id(ids.takeOrder));
        EXPECT_EQ(objectParent(ids.loginDialog), Id(ids.orderForm));
    }
    {
        // An Object moves: its first process follows under the new parent's first process.
        p->FollowObjectMove(Id(ids.loginDialog), Id(ids.userInterface));
        EXPECT_EQ(processParent(ids.login), "") << "the new parent has no process: a root";
        p->SetNodeParent(Id(ids.login), Id(ids.takeOrder));
        o->FollowObjectMove(Id(ids.loginDialog), Id(ids.orderForm));
        EXPECT_EQ(processParent(ids.login), Id(ids.takeOrder));
    }
    {
        // A process under a process of its own Object's member changes its Object instead.
        const long member = model->AddObject("Quantity Check", "Text", ids.orderForm);
        const long memberProcess = model->AddProcess("Quantity Check Process");
        model->AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
            s.m_Process_ID = memberProcess;
            s.m_Matter_ID = member;
        });
        const CString before = objectParent(ids.orderForm);
        p->FollowProcessMove(Id(ids.takeOrder), Id(ids.shop), Id(memberProcess), 0);
        EXPECT_EQ(objectParent(ids.orderForm), before);
        EXPECT_EQ(CountRows<CProcessMatterSet>("Process_ID = " + Id(ids.takeOrder) + " AND Matter_ID = " + Id(member)),
                  1);
    }
    {
        // To the root, at the head and at the end, in both directions.
        struct Case
        {
            int place;
            bool fromProcess;
        };
        for (const Case k : {Case{0, true}, Case{1, true}, Case{0, false}, Case{1, false}}) {
            ExecuteModelSql("UPDATE PROCESS_MATTER SET Matter_ID = " + Id(ids.loginDialog) + " WHERE Process_ID = " + Id(ids.login));
            if (k.fromProcess)
                p->FollowProcessToRoot(k.place, Id(ids.login), 0);
            else
                o->FollowObjectToRoot(k.place, Id(ids.loginDialog));
            CGraphicsContainer* partner = k.fromProcess ? o : p;
            const long partnerId = k.fromProcess ? ids.loginDialog : ids.login;
            CObList& roots = partner->m_treeNodes;
            CObject* atEnd = k.place == 0 ? roots.GetHead() : roots.GetTail();
            EXPECT_EQ(atEnd, NodeIn(partner, partnerId)) << k.place << k.fromProcess;
            EXPECT_EQ(NodeIn(partner, partnerId)->m_strParentName, "");
        }
    }
}

TEST_F(DirectoryDropTest, ARootIsReachedByYesAtTheHeadOrAtTheEndWithItsPartner)
{
    Processes2();
    CTreeView* objects = Objects1();
    CGraphicsContainer* o = objects->GetContainer();
    CGraphicsContainer* p = Processes();
    // Inner is the class of Check Password.
    model->AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
        s.m_Process_ID = ids.checkPassword;
        s.m_Matter_ID = inner;
    });
    for (int place : {0, 1}) {
        MessageBoxScript boxes;
        if (place == 0)
            boxes.Answer(IDYES);
        else
            boxes.Answer(IDNO).Answer(IDYES);
        o->MoveNodeToParent(Id(inner), Id(holder));
        p->SetNodeParent(Id(ids.checkPassword), Id(ids.login));
        Draw(objects);
        Drop(objects, inner, Empty(), 1);
        const std::vector<CString> expected =
            place == 0 ? std::vector<CString>{kHead} : std::vector<CString>{kHead, kEnd};
        EXPECT_EQ(boxes.Texts(), expected);
        EXPECT_EQ(NodeIn(o, inner)->m_strParentName, "") << place;
        EXPECT_EQ(CountRows<CMatterSubMatterSet>("SubMatter_ID = " + Id(inner)), 0) << place;
        EXPECT_TRUE(o->m_bStructureChanged);
        o->m_bStructureChanged = 0;
        CObject* objectEnd = place == 0 ? o->m_treeNodes.GetHead() : o->m_treeNodes.GetTail();
        CObject* processEnd = place == 0 ? p->m_treeNodes.GetHead() : p->m_treeNodes.GetTail();
        EXPECT_EQ(objectEnd, NodeIn(o, inner)) << place;
        EXPECT_EQ(processEnd, NodeIn(p, ids.checkPassword)) << place;
        EXPECT_EQ(NodeIn(p, ids.checkPassword)->m_strParentName, "") << place;
    }
}
