// The Object Definition Form as a person meets it in the main frame: its templates, the set-up by
// phase and position, loading with the inferred types, OK with its renames and refusals, the data
// type with every refusal and question, members, methods and the form-level handlers.

#include "forms/object/ObjectForms.h"

#include "dialogs/HelpEditDlg.h"
#include "app/MainFrameTestSupport_test.h"
#include "dialogs/NameInputDlg.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "dialogs/UserDataTypeDlg.h"
#include "forms/relation/RelationDialogs.h"
#include "platform/ui/FileDialog.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/GraphicsObject.h"
#include "diagram/GraphicsTree.h"
#include "model/DirectoryNodes.h"
#include "model/MatterObject.h"
#include "platform/core/Path.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MDIFrameWnd.h"
#include "resource.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Resources.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WindowStyles.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"
#include "testing/ObjectFormFixture.h"
#include "testing/SavedValue.h"
#include "testing/SqliteQuery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

CString DecimalText(long id)
{
    CString text;
    text.Format("%ld", id);
    return text;
}

// ---- Templates ----

struct TemplateRow
{
    UINT id;
    const char* className;
    bool zeroIn116; // exchanged on the design form, never visible there
    const char* english116;
    const char* native10116;
    const char* text104;
};

const TemplateRow kTemplateRows[] = {
    {363, "EDIT", false, "", "", ""},
    {23169, "EDIT", false, "", "", ""},
    {23170, "STATIC", false, "Name (Native):", "名字 (中文):", "Name (Native):"},
    {597, "COMBOBOX", false, "", "", ""},
    {878, "STATIC", false, "Object  Is:", "物件  是:", "Object Is:"},
    {366, "EDIT", false, "", "", ""},
    {3027, "STATIC", false, "Description, Processing Option, Upcoming Enhancement:", "描述，处理选项，即将增强:",
     "Description, Processing Option, Upcoming Enhancement:"},
    {652, "BUTTON", false, " Edit   Description", "      編辑          定义说明", "Edit Description"},
    {323, "COMBOBOX", false, "", "", ""},
    {693, "STATIC", false, "User Named   Data Type:", "用户名命的数据类:", "User Named     Data Type:"},
    {679, "EDIT", false, "", "", ""},
    {1088, "BUTTON", false, "<==   New Class", "<==   新类型", "<=   New Class"},
    {1089, "BUTTON", false, "A Valriable Value / Its  Address  :", "一个变量的值/它的地址：", "A Valriable Value /  Its  Address"},
    {659, "EDIT", false, "", "", ""},
    {694, "STATIC", false, "Its Data  Size:", "它的数据长度:", "Data Type Size:"},
    {695, "STATIC", false, "( Optional for Web Pages )", "(可选，仅对网页)", "( Optional for Forms, Web Pages )"},
    {879, "COMBOBOX", false, "", "", ""},
    {481, "BUTTON", false, "OK", "确定 OK", "OK"},
    {315, "BUTTON", false, "Cancel", "取消", "Cancel"},
    {687, "EDIT", true, "", "", ""},
    {632, "BUTTON", true, "Delete The Select Name in Combox", "在复式选单中 删除选中的名字", "Delete This Type"},
    {820, "BUTTON", true, "Data Type Definition", "数据类型的定义", "Add New Type"},
    {680, "EDIT", true, "", "", ""},
    {667, "COMBOBOX", true, "", "", ""},
    {658, "EDIT", true, "", "", ""},
    {660, "EDIT", true, "", "", ""},
    {665, "EDIT", true, "", "", ""},
    {335, "LISTBOX", true, "", "", ""},
    {340, "BUTTON", true, "Add", "Add", "Add"},
    {344, "BUTTON", true, "Delete", "Delete", "Delete"},
    {355, "LISTBOX", true, "", "", ""},
    {934, "BUTTON", true, "Add", "Add", "Add"},
    {935, "BUTTON", true, "Delete", "Delete", "Delete"},
    {337, "LISTBOX", true, "", "", ""},
    {347, "BUTTON", true, "Add", "Add", "Add"},
    {351, "BUTTON", true, "Delete", "Delete", "Delete"},
    {368, "EDIT", true, "", "", ""},
    {950, "BUTTON", true, "OK", "确定 OK", "OK"},
    {952, "BUTTON", true, "Cancel", "删除", "Cancel"},
    {696, "BUTTON", true, nullptr, nullptr, nullptr},
    {863, "BUTTON", true, nullptr, nullptr, nullptr},
};

const ResDialogControl* FindControl(const ResDialogTemplate& t, UINT id)
{
    for (const ResDialogControl& c : t.controls)
        if (c.id == id)
            return &c;
    return nullptr;
}

TEST(ObjectFormTemplateTest, TheThreeTemplatesHoldEveryControlWithItsTextSizeAndState)
{
    const ResDialogTemplate* p116 = AfxGetResourceTable().FindDialog(116);
    const ResDialogTemplate* p10116 = AfxGetResourceTable().FindDialog(10116);
    const ResDialogTemplate* p104 = AfxGetResourceTable().FindDialog(104);
    ASSERT_TRUE(p116 && p10116 && p104);
    EXPECT_EQ(p116->caption, "Object Definition Form");
    EXPECT_EQ(p10116->caption, "物件说明书");
    EXPECT_EQ(p104->caption, "Object Definition Form");
    EXPECT_EQ(CSize(p116->cx, p116->cy), CSize(578, 258));
    EXPECT_EQ(CSize(p104->cx, p104->cy), CSize(487, 687));
    for (const TemplateRow& row : kTemplateRows) {
        int index = 0;
        for (const ResDialogTemplate* t : {p116, p10116, p104}) {
            const ResDialogControl* c = FindControl(*t, row.id);
            ASSERT_NE(c, nullptr) << t->id << " lacks " << row.id;
            EXPECT_EQ(c->className.CompareNoCase(row.className), 0) << t->id << " " << row.id;
            const char* text = index == 0 ? row.english116 : index == 1 ? row.native10116 : row.text104;
            if (text && row.className != CString("EDIT") && row.className != CString("COMBOBOX") &&
                row.className != CString("LISTBOX")) {
                EXPECT_EQ(c->text, text) << t->id << " " << row.id;
            }
            const bool zero = c->cx == 0 && c->cy == 0;
            EXPECT_EQ(zero, index < 2 && row.zeroIn116) << t->id << " " << row.id;
            ++index;
        }
    }
    // The design form's storage combo starts disabled; 680 is hidden and disabled there. On the full
    // form 347, 351, 368 and 820 are hidden and disabled and the storage combo is unsorted.
    for (const ResDialogTemplate* t : {p116, p10116, p104})
        for (UINT id : {323u, 597u, 879u, 667u})
            EXPECT_EQ(FindControl(*t, id)->style & 3u, (UINT)CBS_DROPDOWN) << t->id << " " << id;
    EXPECT_TRUE(FindControl(*p116, 879)->style & WS_DISABLED);
    EXPECT_TRUE(FindControl(*p116, 879)->style & CBS_SORT);
    EXPECT_FALSE(FindControl(*p104, 879)->style & (WS_DISABLED | CBS_SORT));
    EXPECT_EQ(FindControl(*p116, 680)->style & (WS_VISIBLE | WS_DISABLED), (DWORD)WS_DISABLED);
    for (UINT id : {347u, 351u, 368u, 820u})
        EXPECT_EQ(FindControl(*p104, id)->style & (WS_VISIBLE | WS_DISABLED), (DWORD)WS_DISABLED) << id;
}

TEST(ObjectFormRulesTest, TypedTextTypesTakeALengthFromOneTo250)
{
    const char* cases[][2] = {{"Text0", "Text1"},   {"Text999", "Text250"}, {"Text1a", "Text11"},
                              {"Text", "Text"},     {"Text40", "Text40"},   {"Text99999999999", "Text250"},
                              {"Date", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(NormalizeTypedTextType(c[0]), c[1]) << c[0];
}

TEST(ObjectFormRulesTest, TheAddressButtonMarksAndUnmarksValuesAndReferences)
{
    EXPECT_EQ(ToggleAddressMark("Customer :12"), "Customer *:12");
    EXPECT_EQ(ToggleAddressMark("Customer *:12"), "Customer :12");
    EXPECT_EQ(ToggleAddressMark("int"), "int*");
    EXPECT_EQ(ToggleAddressMark(ToggleAddressMark("int")), "int");
    EXPECT_EQ(CutTypeAtBracket("  Text    ( 文本 ) "), "Text");
    EXPECT_EQ(CutTypeAtBracket(" long "), "long");
}

TEST(ObjectFormRulesTest, TheFullFormStartsWithTheInitialValueZero)
{
    CMatterView view;
    EXPECT_EQ(view.m_strInitialValue, "0");
    CMatterDesignView design;
    EXPECT_EQ(design.m_strInitialValue, "");
}

// ---- The form in the main frame ----

class ObjectFormTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        model = std::make_unique<ObjectFormFixture>();
        ids = model->ids;
        saved.push_back(std::make_unique<SavedValue<CString>>(theApp.m_strProjectFolder));
        saved.push_back(std::make_unique<SavedValue<CString>>(theModelDatabase.m_projectInfo.m_strProjectName));
        theApp.m_strProjectFolder = model->Folder().Path();
        theModelDatabase.m_projectInfo.m_strProjectName = "Shop";
        saved.push_back(std::make_unique<SavedValue<CString>>(theApp.m_strModelPath));
        theApp.m_strModelPath = model->ModelPath();
        native = std::make_unique<SavedValue<int>>(NativeLanguageMode);
        deleted = std::make_unique<SavedValue<int>>(theApp.ObjectDeletedFlag);
    }
    void TearDown() override
    {
        if (IsWindow(hFrame)) {
            if (auto* pForm = Form())
                if (pForm->m_pMatter)
                    pForm->m_pMatter->m_bModified = FALSE;
            frame->CloseAllChildren();
        }
        ResetDialogIdTable();
        native.reset();
        deleted.reset();
        saved.clear();
        model.reset();
        MainFrameTest::TearDown();
    }
    CMatterFormBase* Open(long id, int phase = 2)
    {
        theApp.m_nWorkingPhase = phase;
        frame->OpenObjectForm(id);
        return Form();
    }
    CMatterFormBase* Form() { return dynamic_cast<CMatterFormBase*>(frame->GetActiveView()); }
    // The design form on its native template, written into entry 1 of the dialog-template table
    // as a caller that wants it does (the main frame's opener always takes the English one).
    CMatterFormBase* OpenNative(long id)
    {
        auto* pTemplate = new CMultiDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(COrvoDoc), RUNTIME_CLASS(CMDIChildWnd),
                                                RUNTIME_CLASS(CMatterDesignView));
        auto* pDoc = static_cast<COrvoDoc*>(pTemplate->CreateNewDocument());
        pDoc->m_pOwnTemplate = pTemplate;
        pDoc->m_pElement = CMatterObject::LoadOrCreate(id);
        DialogIdTable[1] = 10116;
        CFrameWnd* pChild = pTemplate->CreateNewFrame(pDoc, nullptr);
        ::SetWindowPos(pChild->m_hWnd, HWND_TOP, 0, 0, 880, 600, SWP_FRAMECHANGED);
        pTemplate->InitialUpdateFrame(pChild, pDoc, TRUE);
        return Form();
    }
    static CWnd* Control(int nID) { return CWnd::FromHandle(AfxFindUserControl(nID)); }
    static CString Text(int nID)
    {
        CString text;
        Control(nID)->GetWindowText(text);
        return text;
    }
    static BOOL Visible(int nID) { return (Control(nID)->GetStyle() & WS_VISIBLE) != 0; }
    static int ComboIndex(int nID, const char* text)
    {
        return static_cast<CComboBox*>(Control(nID))->FindStringExact(-1, text);
    }
    static std::vector<CString> ComboEntries(int nID)
    {
        std::vector<CString> entries;
        auto* pCombo = static_cast<CComboBox*>(Control(nID));
        for (int i = 0; i < pCombo->GetCount(); ++i) {
            CString entry;
            pCombo->GetLBText(i, entry);
            entries.push_back(entry);
        }
        return entries;
    }
    static std::vector<CString> ListLines(int nID)
    {
        std::vector<CString> lines;
        auto* pList = static_cast<CListBox*>(Control(nID));
        for (int i = 0; i < pList->GetCount(); ++i) {
            CString line;
            pList->GetText(i, line);
            lines.push_back(line);
        }
        return lines;
    }
    static CString MatterColumn(long id, const char* column)
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Matter_ID = %ld", id);
        set.Open();
        const CString c = column;
        CString value = set.IsEOF()                         ? CString("(no row)")
                        : c == "Name"                       ? set.m_Name
                        : c == "FormShow_Name"              ? set.m_FormShow_Name
                        : c == "Private_Type"               ? set.m_Private_Type
                        : c == "Description"                ? set.m_Description
                        : c == "Programming_Object_Name"    ? set.m_Programming_Object_Name
                                                            : set.m_Data_Type;
        set.Close();
        return value;
    }
    static CString ProcessName(long id, BOOL bShowName = FALSE)
    {
        CProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Process_ID = %ld", id);
        set.Open();
        CString value = bShowName ? set.m_ProcessShow_Name : set.m_Name;
        set.Close();
        return value;
    }
    static CString ItemType(long form, long item)
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("FormingMatter_ID = %ld AND SubMatter_ID = %ld", form, item);
        set.Open();
        CString value = set.IsEOF() ? CString("(no row)") : set.m_Item_Type;
        set.Close();
        return value;
    }
    // What the error log holds so far.
    static CString LogText()
    {
        CString text;
        if (FILE* file = AfxFopen(theApp.m_strModelPath + "_Log", "rb")) {
            char buffer[4096];
            size_t n = 0;
            while ((n = fread(buffer, 1, sizeof buffer, file)) > 0)
                text += CString(buffer, (int)n);
            fclose(file);
        }
        return text;
    }
    static BOOL Logged(const CString& text)
    {
        CString wanted = text;
        wanted.Remove('\r');
        wanted.Replace("\n", "\r\n");
        return LogText().Find(wanted) >= 0;
    }
    // A name typed into the object's form (the native design form, or the English one) and OK
    // pressed: refused, the one box saying why, with the form staying on the loaded name, which the
    // object keeps when the form closes; or, without a refusal, stored, the form closed.
    struct TypedName
    {
        long object;
        CString loaded;
        const char* typed;
        bool native;
        CString refusal; // empty: stored
    };
    void TypeNameAndPressOk(const TypedName& c)
    {
        NativeLanguageMode = c.native ? 1 : 0;
        CMatterFormBase* pForm = c.native ? OpenNative(c.object) : Open(c.object, 2);
        ASSERT_NE(pForm, nullptr) << c.typed;
        MessageBoxScript boxes;
        UserType(363, c.typed);
        if (!c.refusal.IsEmpty())
            boxes.Answer(IDOK);
        UserClick(481);
        if (c.refusal.IsEmpty()) {
            EXPECT_EQ(boxes.Texts(), std::vector<CString>{}) << c.typed;
            EXPECT_EQ(Form(), nullptr) << c.typed;
            EXPECT_EQ(MatterColumn(c.object, "Name"), c.typed);
            return;
        }
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{c.refusal}) << c.typed;
        EXPECT_EQ(Form(), pForm) << c.typed;
        EXPECT_EQ(Text(363), c.loaded) << c.typed;
        frame->CloseAllChildren();
        EXPECT_EQ(MatterColumn(c.object, "Name"), c.loaded) << c.typed;
    }
    // Picks an entry of the data-type combo as a user does.
    void PickType(const char* type)
    {
        const int index = ComboIndex(323, type);
        ASSERT_GE(index, 0) << type;
        UserSelect(323, index);
    }

    std::unique_ptr<ObjectFormFixture> model;
    ObjectFormFixture::Ids ids{};
    std::vector<std::unique_ptr<SavedValue<CString>>> saved;
    std::unique_ptr<SavedValue<int>> native;
    std::unique_ptr<SavedValue<int>> deleted;
};

TEST_F(ObjectFormTest, ThePhaseChoosesTheFormAndItsButtons)
{
    struct Case
    {
        int phase;
        bool design;
        bool newClass, editDescription, deleteType;
    };
    const Case cases[] = {{2, true, false, true, false}, {32, false, true, false, true}, {1, false, false, false, false}};
    for (const Case& c : cases) {
        CMatterFormBase* pForm = Open(ids.customer, c.phase);
        ASSERT_NE(pForm, nullptr) << c.phase;
        EXPECT_EQ(dynamic_cast<CMatterDesignView*>(pForm) != nullptr, c.design) << c.phase;
        EXPECT_EQ(Visible(1088), c.newClass) << c.phase;
        EXPECT_EQ(Visible(1089), c.newClass) << c.phase;
        EXPECT_EQ(Visible(652), c.editDescription) << c.phase;
        // The load hides 632 again after the set-up showed it.
        EXPECT_FALSE(Visible(632)) << c.phase;
        EXPECT_FALSE(Visible(820)) << c.phase;
        frame->CloseAllChildren();
    }
}

TEST_F(ObjectFormTest, LoadingShowsTheObjectWithItsTypeClassListsAndStorageChoices)
{
    CMatterFormBase* pForm = Open(ids.orders, 32);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(Text(363), "Orders");
    EXPECT_EQ(Text(679), "Database Table");
    EXPECT_EQ(ListLines(335), (std::vector<CString>{"Amount", "Customer", "Order_ID"}));
    // A member offers every storage type but the global one; a top-level Object every one but
    // the static one.
    EXPECT_EQ(ComboEntries(879), (std::vector<CString>{"auto", "static"}));
    EXPECT_EQ(ComboEntries(597), (std::vector<CString>{"private", "protected", "public"}));
    frame->CloseAllChildren();
    Open(ids.database, 32);
    EXPECT_EQ(ComboEntries(879), (std::vector<CString>{"auto", "global"}));
    frame->CloseAllChildren();

    // A type with a class brings its class, size and sources.
    ExecuteModelSql(CString("UPDATE Matter SET Data_Type = 'CString' WHERE Matter_ID = ") + DecimalText(ids.customer));
    Open(ids.customer, 32);
    EXPECT_EQ(Text(658), "CString");
    EXPECT_EQ(Text(659), "255");
    EXPECT_EQ(Text(660), "afx.h");
    EXPECT_EQ(Text(665), "localhost");
    EXPECT_EQ(ComboEntries(667), (std::vector<CString>{}));
}

TEST_F(ObjectFormTest, AnObjectWithoutTypeGetsOneByItsNameMembersOrOwner)
{
    struct Case
    {
        const char* name;
        long owner;
        bool withMember;
        const char* shown;
    };
    const long web = ids.webServer;
    const long database = ids.database;
    const Case cases[] = {
        {"Sales Database", -1, false, "Database"}, {"_www", -1, false, "Web Server"}, {"Group", -1, true, "Folder"},
        {"Lines", database, false, "Database Table"}, {"Contact", web, false, "Web Page"},
    };
    for (const Case& c : cases) {
        const long id = model->AddObject(c.name, "", c.owner);
        if (c.withMember)
            model->AddObject("Inner", "Text", id);
        model->OpenDirectories();
        CMatterFormBase* pForm = Open(id, 2);
        ASSERT_NE(pForm, nullptr) << c.name;
        EXPECT_EQ(Text(679), c.shown) << c.name;
        EXPECT_TRUE(pForm->m_pMatter->m_bModified) << c.name;
        pForm->m_pMatter->m_bModified = FALSE;
        frame->CloseAllChildren();
    }
}

// An untyped root named "_www", "_WWW", "www" or "WWW" is the web server, and OK confirms it so:
// the name as typed, the type stored, and a programming name that the generated code can declare
// ("_www" begins as the generated code's own names do and is named "U_www" in code). Each is the
// model's only web server: two roots "www" and "WWW" would write one file.
TEST_F(ObjectFormTest, OkConfirmsAnUntypedWwwAsTheWebServer)
{
    ExecuteModelSql(CString("DELETE FROM Matter WHERE Matter_ID = ") + DecimalText(ids.webServer));
    const struct
    {
        const char* name;
        const char* programmingName;
    } cases[] = {{"_www", "U_www"}, {"_WWW", "_WWW"}, {"www", "www"}, {"WWW", "WWW"}};
    for (const auto& c : cases) {
        const long id = model->AddObject(c.name, "");
        model->OpenDirectories();
        CMatterFormBase* pForm = Open(id, 2);
        ASSERT_NE(pForm, nullptr) << c.name;
        EXPECT_EQ(Text(679), "Web Server") << c.name;
        MessageBoxScript boxes;
        UserClick(481);
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{}) << c.name;
        EXPECT_EQ(Form(), nullptr) << c.name;
        EXPECT_EQ(MatterColumn(id, "Data_Type"), "Web Server") << c.name;
        EXPECT_EQ(MatterColumn(id, "Name"), c.name);
        EXPECT_EQ(MatterColumn(id, "Programming_Object_Name"), c.programmingName);
        ExecuteModelSql(CString("DELETE FROM Matter WHERE Matter_ID = ") + DecimalText(id));
    }
}

TEST_F(ObjectFormTest, AClassTypeOnAnObjectWithMembersBecomesAFolder)
{
    ExecuteModelSql(CString("UPDATE Matter SET Data_Type = 'CString' WHERE Matter_ID = ") + DecimalText(ids.orders));
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    Open(ids.orders, 32);
    EXPECT_EQ(boxes.Texts(),
              (std::vector<CString>{"Wrong!  This object has sub-objects, so it can not be a data type 'CString'."}));
    EXPECT_EQ(Text(679), "Folder");
}

TEST_F(ObjectFormTest, TheDesignFormInNativeModeShowsTheNativeTypeNames)
{
    NativeLanguageMode = 1;
    theApp.m_nWorkingPhase = 2;
    CMatterFormBase* pForm = OpenNative(ids.customer);
    ASSERT_NE(pForm, nullptr);
    EXPECT_EQ(pForm->GetTemplateID(), 10116u);
    EXPECT_EQ(Text(679), "Text    ( 文本 )");
    EXPECT_GE(ComboIndex(323, "Database Key    ( 关键词 )"), 0);
    EXPECT_EQ(Text(652), "      編辑          定义说明");
}

TEST_F(ObjectFormTest, TheNativeNameFollowsTheKindOfTheObject)
{
    struct Case
    {
        long id;
        bool enabled;
        const char* label;
    };
    const Case cases[] = {{ids.greeting, false, "Web Show:"}, {ids.homePage, true, "Web Show:"},
                          {ids.customer, true, "Name (Native):"}};
    for (const Case& c : cases) {
        Open(c.id, 2);
        EXPECT_EQ(Control(23169)->IsWindowEnabled() != FALSE, c.enabled) << c.id;
        EXPECT_EQ(Text(23170), c.label) << c.id;
        Form()->m_pMatter->m_bModified = FALSE;
        frame->CloseAllChildren();
    }
}

TEST_F(ObjectFormTest, ALabelWithoutShowNameTakesItsDescriptionAndItsLineCount)
{
    const long label = model->AddObject("Caption", "Label", ids.orderEntry);
    AddFormItemRow(ids.orderEntry, label, "Label");
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET RowCharNo = 20 WHERE SubMatter_ID = " + DecimalText(label));
    // 46 bytes with a line break and double quotes.
    ExecuteModelSql("UPDATE Matter SET FormShow_Name = '', Description = 'Orders \"taken\" today\nare shipped within a week' "
                    "WHERE Matter_ID = " + DecimalText(label));
    model->OpenDirectories();
    Open(label, 2);
    Form()->m_strNativeName.Empty();
    ::SetWindowText(AfxFindUserControl(23169), "");
    UserClick(481);
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(MatterColumn(label, "FormShow_Name"), "Orders 'taken' today are shipped within a week");
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "SubMatter_ID = " + DecimalText(label);
    set.Open();
    EXPECT_EQ(set.m_Line_Number, 46 / 20 + 1);
    set.Close();
}

TEST_F(ObjectFormTest, TypingIntoALockedBoxLeavesItsText)
{
    Open(ids.customer, 32);
    for (int id : {679, 658, 659, 660, 665}) {
        const CString before = Text(id);
        UserType(id, "typed");
        EXPECT_EQ(Text(id), before) << id;
    }
}

TEST_F(ObjectFormTest, RenamingAnObjectRenamesItsFormProcessAndItsLabels)
{
    ExecuteModelSql("INSERT INTO PROCESS_SUBMATTER (Process_ID, SubMatter_ID, ResetData, Filter_Rule) VALUES (" +
                    DecimalText(ids.customerProcess) + ", " + DecimalText(ids.customer) + ", 'Customer:" + DecimalText(ids.customer) +
                    " = 1;', '')");
    CMatterFormBase* pForm = Open(ids.customer, 2);
    ASSERT_NE(pForm, nullptr);
    UserType(363, "Client");
    UserType(23169, "Kunde");
    MessageBoxScript boxes;
    UserClick(481);
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{});
    EXPECT_EQ(MatterColumn(ids.customer, "Name"), "Client");
    EXPECT_EQ(MatterColumn(ids.customer, "FormShow_Name"), "Kunde");
    EXPECT_EQ(ProcessName(ids.customerProcess), DecimalText(ids.customer) + "::Client");
    EXPECT_EQ(ProcessName(ids.customerProcess, TRUE), DecimalText(ids.customer) + "::Kunde;");
    CProcessSubMatterSet set(theModelDatabase.m_pDatabase);
    set.Open();
    EXPECT_EQ(set.m_ResetData.Find("Client"), 0) << (LPCTSTR)set.m_ResetData;
    set.Close();
    EXPECT_EQ(theApp.ObjectDeletedFlag, 1);
    EXPECT_EQ(Form(), nullptr);
}

// A name typed with blanks or invisible characters at its ends (a blank, a zero-width space, an
// ideographic and a no-break space) is stored without them, on the full form and on the design
// form alike, and the programming name is made of the name so trimmed; a blank inside stays.
TEST_F(ObjectFormTest, ANameTypedWithInvisibleCharactersAtItsEndsIsStoredWithoutThem)
{
    struct Case
    {
        int phase;
        const char* typed;
        const char* name;
        const char* programmingName;
    };
    const Case cases[] = {
        {2, "Client ", "Client", "Client"},
        {2, "Client\xE2\x80\x8B", "Client", "Client"},
        {32, "\xE3\x80\x80Good Client\xC2\xA0", "Good Client", "Good_Client"},
    };
    for (const Case& c : cases) {
        Open(ids.customer, c.phase);
        theApp.m_nWorkingPhase = 2;
        UserType(363, c.typed);
        MessageBoxScript boxes;
        UserClick(481);
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{}) << c.typed;
        EXPECT_EQ(Form(), nullptr) << c.typed;
        EXPECT_EQ(MatterColumn(ids.customer, "Name"), c.name) << c.typed;
        EXPECT_EQ(MatterColumn(ids.customer, "Programming_Object_Name"), c.programmingName) << c.typed;
    }
}

TEST_F(ObjectFormTest, ADatabaseErrorDuringTheRenamesLeavesEveryRowAsItWas)
{
    // The item rules are written last: their failure must undo the row and process renames.
    ExecuteModelSql("INSERT INTO PROCESS_SUBMATTER (Process_ID, SubMatter_ID, ResetData, Filter_Rule) VALUES (" +
                    DecimalText(ids.customerProcess) + ", " + DecimalText(ids.customer) + ", 'Customer:" + DecimalText(ids.customer) +
                    " = 1;', '')");
    ExecuteModelSql("CREATE TRIGGER fail_rules BEFORE UPDATE ON PROCESS_SUBMATTER BEGIN SELECT RAISE(ABORT, "
                    "'injected failure'); END");
    Open(ids.customer, 2);
    UserType(363, "Client");
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    UserClick(481);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].Find("injected failure"), -1) << (LPCTSTR)boxes.Texts()[0];
    EXPECT_NE(Form(), nullptr);
    EXPECT_EQ(MatterColumn(ids.customer, "Name"), "Customer");
    EXPECT_EQ(ProcessName(ids.customerProcess), DecimalText(ids.customer) + "::Customer");
    ExecuteModelSql("DROP TRIGGER fail_rules");
}

TEST_F(ObjectFormTest, OkRefusesASiblingsName)
{
    Open(ids.customer, 2);
    UserType(363, "Amount");
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    UserClick(481);
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{"Process/Object with the same name already exist."});
    EXPECT_NE(Form(), nullptr);
    EXPECT_EQ(MatterColumn(ids.customer, "Name"), "Customer");
    EXPECT_EQ(ProcessName(ids.customerProcess), DecimalText(ids.customer) + "::Customer");
}

TEST_F(ObjectFormTest, ANameWithAColonSkipsTheRenamesButStillCloses)
{
    // The full form checks the name only when the renames run.
    Open(ids.customer, 32);
    theApp.m_nWorkingPhase = 2;
    UserType(363, "x/../y:1");
    EXPECT_TRUE(Form()->m_pMatter->m_bModified);
    MessageBoxScript boxes;
    UserClick(481);
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{});
    EXPECT_EQ(ProcessName(ids.customerProcess), DecimalText(ids.customer) + "::Customer");
}

TEST_F(ObjectFormTest, AnObjectDeletedWhileItsFormIsOpenClosesTheFormAndWritesNoRow)
{
    CMatterFormBase* pForm = Open(ids.customer, 32);
    ASSERT_NE(pForm, nullptr);
    ExecuteModelSql("DELETE FROM Matter WHERE Matter_ID = " + DecimalText(ids.customer));
    pForm->LoadFromModel();
    AfxPumpPendingMessages();
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(MatterColumn(ids.customer, "Name"), "(no row)");
}

TEST_F(ObjectFormTest, LongBecomesIntWithoutAGuardAndOkStoresIt)
{
    ExecuteModelSql("UPDATE Matter SET Data_Type = 'long' WHERE Matter_ID = " + DecimalText(ids.amount));
    model->OpenDirectories();
    Open(ids.amount, 32);
    MessageBoxScript boxes;
    PickType("int");
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{});
    EXPECT_EQ(Text(679), "int");
    UserClick(481);
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(MatterColumn(ids.amount, "Data_Type"), "int");
    // The directory's node tells the new type, as the status bar shows it under the pointer.
    ASSERT_NE(FindDirectoryNode(DIRECTORY_CONTAINER_OBJECT, ids.amount), nullptr);
    EXPECT_EQ(FindDirectoryNode(DIRECTORY_CONTAINER_OBJECT, ids.amount)->m_strDataType, "int");
}

TEST_F(ObjectFormTest, ACheckBoxObjectStaysBoolean)
{
    Open(ids.paid, 2);
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    Form()->m_strDataTypeChoice = "Boolean";
    PickType("Text");
    const std::vector<CString> texts = boxes.Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().Find("Radio Button/CheckBox"), 38) << (LPCTSTR)texts.back();
    EXPECT_FALSE(Visible(323));
    EXPECT_EQ(MatterColumn(ids.paid, "Data_Type"), "Boolean");
}

TEST_F(ObjectFormTest, KeyTypesOfATableAskBeforeTheyTouchTheOtherMembers)
{
    // The members of Orders are no form items here, so that the deletion guards let them change.
    ExecuteModelSql("DELETE FROM FORM_SUBMATTER WHERE SubMatter_ID <> " + DecimalText(ids.buttonCreate));
    // "Database Key" beside an auto key is refused with the sibling's id.
    Open(ids.customer, 32);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        PickType("Database Key");
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.Texts()[0].Find("Caution! A member (ID = " + DecimalText(ids.orderId) + ")"), 0);
        EXPECT_EQ(Text(679), "Text");
    }
    // A second auto key: the warning with OK, then with Yes and No; No keeps everything.
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK).Answer(IDNO);
        PickType("Database Auto Key");
        ASSERT_EQ(boxes.Texts().size(), 2u);
        EXPECT_EQ(boxes.Boxes()[0].type & 0xF, (UINT)MB_OK);
        EXPECT_EQ(boxes.Boxes()[1].type & 0xF, (UINT)MB_YESNO);
        EXPECT_EQ(MatterColumn(ids.orderId, "Data_Type"), "Database Auto Key");
    }
    // Yes rewrites the other member's type.
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK).Answer(IDYES);
        PickType("Database Auto Key");
        EXPECT_EQ(MatterColumn(ids.orderId, "Data_Type"), "");
        EXPECT_EQ(Text(679), "Database Auto Key");
    }
}

TEST_F(ObjectFormTest, LeavingAnAutoKeyOffersToTurnTheCreateButtonIntoASaveButton)
{
    ExecuteModelSql("DELETE FROM FORM_SUBMATTER WHERE SubMatter_ID = " + DecimalText(ids.orderId));
    Open(ids.orderId, 32);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDNO);
        PickType("Text");
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.Texts()[0].Find("Caution! when you chage a data type from 'Database Auto Key'"), 0);
        EXPECT_EQ(ItemType(ids.orderEntry, ids.buttonCreate), "Button Create");
        EXPECT_EQ(Text(679), "Database Auto Key");
    }
    {
        // The question, then the note that the key's items lost their filter data (it has none).
        MessageBoxScript boxes;
        boxes.Answer(IDYES).Answer(IDOK);
        PickType("Text");
        ASSERT_EQ(boxes.Texts().size(), 2u);
        EXPECT_EQ(boxes.Texts()[1], "Warning! this objetc (id=" + DecimalText(ids.orderId) + ")\n" +
                                        "its 'Equal_To_Data' and 'Filter_Rule' have been cleaned in form (id=)\n");
        EXPECT_EQ(ItemType(ids.orderEntry, ids.buttonCreate), "Button Save");
        EXPECT_EQ(MatterColumn(ids.buttonCreate, "Name"), "Button Save");
        EXPECT_EQ(MatterColumn(ids.buttonCreate, "Data_Type"), "Button Save");
        EXPECT_EQ(Text(679), "Text");
    }
}

TEST_F(ObjectFormTest, AKeyThatBecomesTextClearsTheFilterDataOfItsItems)
{
    ExecuteModelSql("UPDATE Matter SET Data_Type = 'Database Key' WHERE Matter_ID = " + DecimalText(ids.customer));
    ExecuteModelSql("UPDATE Matter SET Data_Type = 'int' WHERE Matter_ID = " + DecimalText(ids.orderId));
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Equal_To_Data = 3, Filter_Rule = 'x' WHERE SubMatter_ID = " +
                    DecimalText(ids.customer));
    // The design form's guards would refuse an Object that a form shows; the full form has none.
    Open(ids.customer, 32);
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    PickType("Text");
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "Warning! this objetc (id=" + DecimalText(ids.customer) + ")\n" +
                                    "its 'Equal_To_Data' and 'Filter_Rule' have been cleaned in form (id=" +
                                    DecimalText(ids.orderEntry) + ")\n");
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "SubMatter_ID = " + DecimalText(ids.customer);
    set.Open();
    EXPECT_EQ(set.m_Equal_To_Data, -1);
    EXPECT_EQ(set.m_Filter_Rule, "");
    set.Close();
    EXPECT_EQ(MatterColumn(ids.customer, "Data_Type"), "Text");
}

TEST_F(ObjectFormTest, AClassTypeIsRefusedForAnObjectWithMembersOrAProcess)
{
    Open(ids.orders, 32);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        PickType("CString");
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.Texts()[0], "Wrong!  This object has sub-objects, so it can not be a data type 'CString'.");
        EXPECT_EQ(Text(679), "Database Table");
    }
    {
        // CObList may hold members.
        MessageBoxScript boxes;
        PickType("CObList");
        EXPECT_EQ(Text(679), "CObList");
    }
    frame->CloseAllChildren();
    ExecuteModelSql("DELETE FROM FORM_SUBMATTER WHERE SubMatter_ID = " + DecimalText(ids.amount));
    ExecuteModelSql("INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (" + DecimalText(ids.customerProcess) + ", " +
                    DecimalText(ids.amount) + ")");
    Open(ids.amount, 32);
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    PickType("CString");
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "Wrong data type! This object already owns a process (ID= " + DecimalText(ids.customerProcess) + ").");
}

TEST_F(ObjectFormTest, TypingATextTypeSetsItsLength)
{
    Open(ids.customer, 32);
    UserType(323, "Text999");
    EXPECT_EQ(Text(323), "Text250");
    EXPECT_TRUE(Form()->m_pMatter->m_bModified);
}

// The type chosen for an Object is the one its directory node names (the status bar over the
// directory shows it): at once in the form that stores the choice at once, at OK in the design form.
TEST_F(ObjectFormTest, TheDirectoryNodeNamesTheTypeChosen)
{
    struct Case
    {
        int phase;
        long object;
        const char* type;
    };
    for (const Case& c : {Case{32, ids.customer, "Date"}, Case{2, ids.amount, "Text"}}) {
        Open(c.object, c.phase);
        auto* pCombo = static_cast<CComboBox*>(CWnd::FromHandle(AfxFindUserControl(323)));
        ASSERT_NE(pCombo, nullptr) << c.phase;
        const int index = pCombo->FindString(-1, c.type);
        ASSERT_GE(index, 0) << c.type;
        MessageBoxScript boxes;
        UserSelect(323, index);
        if (c.phase == 2)
            UserClick(481); // OK
        EXPECT_EQ(MatterColumn(c.object, "Data_Type"), c.type) << c.phase;
        auto* pNode = dynamic_cast<CGraphicsTreeNode*>(model->ObjectDirectory()->FindNode(DecimalText(c.object)));
        ASSERT_NE(pNode, nullptr);
        EXPECT_EQ(pNode->m_strDataType, c.type) << c.phase;
        frame->CloseAllChildren();
    }
}

TEST_F(ObjectFormTest, MembersAreAddedThroughTheChooserAndDuplicatesAreRefused)
{
    Open(ids.orders, 32);
    DialogScript dialogs;
    dialogs.Add<CNewMultiExistedDlg>([](CNewMultiExistedDlg& dlg) {
        EXPECT_EQ(dlg.m_strTitle, "Choose An Object Data");
        EXPECT_EQ(dlg.m_bUseList, 1);
        dlg.m_strResultName = "Discount";
        dlg.m_nResultID = -1;
        dlg.m_strDescription = "percent off";
        dlg.EndDialog(IDOK);
    });
    UserDoubleClick(335, -1);
    EXPECT_EQ(ListLines(335), (std::vector<CString>{"Amount", "Customer", "Discount", "Order_ID"}));
    const long discount = static_cast<CSubMatterLink*>(Form()->m_pMatter->m_memberList.GetTail())->m_nSubMatterID;
    EXPECT_EQ(MatterColumn(discount, "Description"), "percent off");
    EXPECT_EQ(MatterColumn(discount, "Private_Type"), "public");
    // The member hangs under the Object's node; the directory's store writes its pair row.
    auto* pNode = dynamic_cast<CGraphicsTreeNode*>(model->ObjectDirectory()->FindNode(DecimalText(discount)));
    ASSERT_NE(pNode, nullptr);
    EXPECT_EQ(pNode->m_strParentName, DecimalText(ids.orders));

    dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) {
        dlg.m_strResultName = "Amount";
        dlg.m_nResultID = ids.amount;
        dlg.EndDialog(IDOK);
    });
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    UserDoubleClick(335, -1);
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{"Warning! The name 'Amount' is already in use as a sub-object. Use a "
                                                  "different name or remove the already use."});
    EXPECT_EQ(ListLines(335).size(), 4u);
    // Outside the Designing and Technical Specification phases the double click does nothing.
    theApp.m_nWorkingPhase = 1;
    UserDoubleClick(335, -1);
}

TEST_F(ObjectFormTest, DeletingAMemberOfAProcessIsRefusedAndTheFormStillReloads)
{
    ExecuteModelSql("INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (" + DecimalText(ids.customerProcess) + ", " +
                    DecimalText(ids.amount) + ")");
    Open(ids.orders, 32);
    CMatterFormBase* pForm = Form();
    pForm->GetDlgItem(344)->ShowWindow(SW_SHOW);
    UserSelect(335, 0);
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    UserClick(344);
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{"Warning! this object's process '" + DecimalText(ids.customer) +
                                                  "::Customer:" + DecimalText(ids.customerProcess) +
                                                  "' has not been deleted first."});
    EXPECT_EQ(pForm->m_bIgnoreActivation, 0);
    EXPECT_EQ(ListLines(335).size(), 3u);
}

TEST_F(ObjectFormTest, AMethodAddedByNameGoesUnderTheClassProcessWithAWorkflowBox)
{
    const long classProcess = model->AddProcess("Orders Class", -1, "Process Class Node");
    ExecuteModelSql("INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (" + DecimalText(classProcess) + ", " +
                    DecimalText(ids.orders) + ")");
    model->OpenDirectories();
    Open(ids.orders, 32);
    DialogScript dialogs;
    dialogs.Add<CNameInputDlg>([](CNameInputDlg& dlg) {
        EXPECT_EQ(dlg.m_strTitle, "Process:");
        dlg.m_strName = "Total";
        dlg.EndDialog(IDOK);
    });
    UserDoubleClick(355, -1);
    const std::vector<CString> lines = ListLines(355);
    long newId = -1;
    {
        CProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Name = 'Total'";
        set.Open();
        ASSERT_FALSE(set.IsEOF());
        newId = set.m_Process_ID;
        set.Close();
    }
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Total  :" + DecimalText(newId)), lines.end());
    EXPECT_EQ(CountRows<CProcessSubProcessSet>("Process_ID = " + DecimalText(classProcess) + " AND Sub_ID = " + DecimalText(newId)), 1);
    CWorkflowSubProcessSet box(theModelDatabase.m_pDatabase);
    box.m_strFilter = "Sub_Process_ID = " + DecimalText(newId);
    box.Open();
    ASSERT_FALSE(box.IsEOF());
    EXPECT_EQ(box.m_WorkflowProcess_ID, classProcess);
    EXPECT_EQ(CRect(box.m_X1, box.m_Y1, box.m_X2, box.m_Y2), CRect(400, 0, 450, -50));
    box.Close();
}

TEST_F(ObjectFormTest, FormLevelHandlersFollowThePhase)
{
    Open(ids.customer, 2);
    // The restriction marks the Object in every phase; Cancel then asks.
    Form()->m_pMatter->m_bModified = FALSE;
    UserType(368, "r");
    EXPECT_TRUE(Form()->m_pMatter->m_bModified);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDNO);
        UserClick(315);
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{"Close without save?"});
        EXPECT_NE(Form(), nullptr);
    }
    Form()->m_pMatter->m_bModified = FALSE;
    UserClick(315);
    EXPECT_EQ(Form(), nullptr);
}

TEST_F(ObjectFormTest, AsAPersonDesigningAndSpecifyingAnObjectKeepsEveryValueAcrossSaveAndReopen)
{
    // Designing: the new name and native name, a data type, OK.
    Open(ids.customer, 2);
    UserType(363, "Client");
    UserType(23169, "Kunde");
    UserClick(481);
    EXPECT_EQ(Form(), nullptr);
    // Technical Specification: a member through the chooser, the access type, OK.
    Open(ids.orders, 32);
    DialogScript dialogs;
    dialogs.Add<CNewMultiExistedDlg>([](CNewMultiExistedDlg& dlg) {
        dlg.m_strResultName = "Discount";
        dlg.m_nResultID = -1;
        dlg.EndDialog(IDOK);
    });
    UserDoubleClick(335, -1);
    UserSelect(597, ComboIndex(597, "private"));
    UserClick(481);
    EXPECT_EQ(Form(), nullptr);
    // Saved as the project's save writes the directories, and built again from the rows as an
    // opened project builds them.
    theApp.m_bDirectorySaveAllowed = 1;
    theApp.SaveDirectoryDiagrams();
    model->OpenDirectories();
    EXPECT_EQ(CountRows<CMatterSubMatterSet>("Matter_ID = " + DecimalText(ids.orders)), 4);
    EXPECT_EQ(MatterColumn(ids.customer, "Name"), "Client");
    EXPECT_EQ(MatterColumn(ids.customer, "FormShow_Name"), "Kunde");
    // Reopened, both forms show what was stored.
    Open(ids.customer, 2);
    EXPECT_EQ(Text(363), "Client");
    EXPECT_EQ(Text(23169), "Kunde");
    frame->CloseAllChildren();
    Open(ids.orders, 32);
    EXPECT_EQ(Text(597), "private");
    EXPECT_EQ(ListLines(335), (std::vector<CString>{"Amount", "Client", "Discount", "Order_ID"}));
    EXPECT_EQ(MatterColumn(ids.orders, "Private_Type"), "private");
    EXPECT_EQ(ProcessName(ids.customerProcess), DecimalText(ids.customer) + "::Client");
}

TEST_F(ObjectFormTest, ADialogBecomesAFormWithTheGuardsOnlyWhileAnotherFormRunsIt)
{
    const long dialog = model->AddObject("Pick Customer", "Dialog", ids.userInterface);
    model->OpenDirectories();
    const CString guard = "Caution! This object (ID= " + DecimalText(dialog) +
                          ") has been used as dialog/form name in the definition of object (ID= " + DecimalText(ids.buttonCreate) +
                          ") of other form (ID= " + DecimalText(ids.orderEntry) + ").\nYou must delete it !";
    const CString note = "Note, the proper way to change its 'data type' is that\nto change its dsame named 'item type' on a "
                         "related opened form or dialog.";
    const CString stays = "The data type stays 'Dialog': the message before this one says what still uses the object.";
    ExecuteModelSql("INSERT INTO User_Data_Type_Definition (Data_Type, Data_Type_Native, Class_Name, Data_Size, "
                    "Data_Initial_Value) VALUES ('Web Form', '网页窗体', '', '', '')");
    struct Case
    {
        const char* entry;
        bool runByOrderEntry; // a button of "Order Entry" runs the dialog
        std::vector<CString> boxes; // the guard's refusal and the type kept, or the note after guards that passed
        const char* shown;
    };
    const Case cases[] = {
        // A dialog stays a dialog: no guard.
        {"Dialog", true, {}, "Dialog"},
        // A form or a web form that no other form runs passes without the guards.
        {"Form", false, {}, "Form"},
        {"Web Form", false, {}, "Web Form"},
        // Run by another form: the deletion guard refuses, the combo shows the type kept and says so.
        {"Form", true, {guard, stays}, "Dialog"},
        {"Web Form", true, {guard, stays}, "Dialog"},
        // Another kind: the guards run and pass, the note follows and the change goes on.
        {"Text", false, {note}, "Text"},
    };
    for (const Case& c : cases) {
        ExecuteModelSql(CString("UPDATE FORM_SUBMATTER SET Run_A_Dialog_Form = ") + (c.runByOrderEntry ? DecimalText(dialog) : "-1") +
                        " WHERE SubMatter_ID = " + DecimalText(ids.buttonCreate));
        Open(dialog, 2);
        MessageBoxScript boxes;
        for (size_t i = 0; i < c.boxes.size(); ++i)
            boxes.Answer(IDOK);
        PickType(c.entry);
        EXPECT_EQ(boxes.Texts(), c.boxes) << c.entry << c.runByOrderEntry;
        EXPECT_EQ(Text(679), c.shown) << c.entry << c.runByOrderEntry;
        EXPECT_EQ(Text(323), c.shown) << c.entry << c.runByOrderEntry;
        EXPECT_EQ(DataTypeChangeInProgress, 0);
        Form()->m_pMatter->m_bModified = FALSE;
        frame->CloseAllChildren();
    }
}

// A dialog whose designer has written its default buttons becomes a web form in its definition
// form: after OK its Save, Close and Load are the web form's Save New, Submit and Search, and its
// other default buttons are gone with their rows and their places in the return list. A dialog
// set to a web form before its designer opened gets the web form's buttons at the opening.
TEST_F(ObjectFormTest, ADialogMadeAWebFormGetsTheWebFormsButtons)
{
    ExecuteModelSql("INSERT INTO User_Data_Type_Definition (Data_Type, Data_Type_Native, Class_Name, Data_Size, "
                    "Data_Initial_Value) VALUES ('Web Form', '网页窗体', '', '', ''), ('Dialog On Menu', '菜单对话框', "
                    "'', '', '')");
    const long after = model->AddObject("Customer Web", "Dialog On Menu", ids.userInterface);
    const long before = model->AddObject("Order Web", "Dialog On Menu", ids.userInterface);
    model->OpenDirectories();
    theApp.m_nWorkingPhase = 2;
    auto QueryModel = [&](const std::string& sql) { return QueryWithSqlite(model->ModelPath(), sql.c_str()); };
    auto design = [&](long form, int designerKind) {
        MessageBoxScript boxes;
        boxes.Answer(IDOK).Answer(IDOK); // the designer's hint, and at the close the reminder of Load's filter
        long id = form;
        ASSERT_NE(frame->OpenFormDesigner(designerKind, "", CMatterObject::LoadOrCreate(id), 0), nullptr);
        frame->CloseAllChildren();
    };
    auto makeWebForm = [&](long form) {
        Open(form, 2);
        MessageBoxScript boxes;
        PickType("Web Form");
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{});
        UserClick(481);
        EXPECT_EQ(Form(), nullptr);
        EXPECT_EQ(MatterColumn(form, "Data_Type"), "Web Form");
    };
    design(after, 1);
    const std::vector<std::string> dialogButtons = QueryModel(
        "SELECT Item_Type FROM FORM_SUBMATTER WHERE FormingMatter_ID = " + std::to_string(after) + " ORDER BY Tag");
    EXPECT_EQ(dialogButtons.size(), 6u);
    makeWebForm(after);
    makeWebForm(before);
    design(before, 2);
    for (long form : {after, before}) {
        const std::string id = std::to_string(form);
        // The directory's node shows the new kind, as the status bar tells it under the pointer.
        ASSERT_NE(FindDirectoryNode(DIRECTORY_CONTAINER_OBJECT, form), nullptr);
        EXPECT_EQ(FindDirectoryNode(DIRECTORY_CONTAINER_OBJECT, form)->m_strDataType, "Web Form");
        EXPECT_EQ(QueryModel("SELECT f.Item_Type || '|' || m.FormShow_Name FROM FORM_SUBMATTER f JOIN Matter m ON "
                             "m.Matter_ID = f.SubMatter_ID WHERE f.FormingMatter_ID = " + id + " ORDER BY f.Y1 DESC"),
                  (std::vector<std::string>{"Button Save|Save New", "Button Submit|Submit", "Button Load|Search"}))
            << id;
        // Each button is named after its show name and its id, as the opening names them; the
        // form owns exactly these three and its return list names them.
        EXPECT_EQ(QueryModel("SELECT COUNT(*) FROM Matter_SubMatter WHERE Matter_ID = " + id),
                  std::vector<std::string>{"3"});
        const std::vector<std::string> names = QueryModel(
            "SELECT m.Name || ':' || m.Matter_ID FROM FORM_SUBMATTER f JOIN Matter m ON m.Matter_ID = f.SubMatter_ID "
            "WHERE f.FormingMatter_ID = " + id + " ORDER BY f.Y1 DESC");
        ASSERT_EQ(names.size(), 3u);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(names[i].rfind(i == 0 ? "Save New" : i == 1 ? "Submit" : "Load", 0), 0u) << names[i];
        const std::vector<std::string> returned =
            QueryModel("SELECT Dialog_Return_Variables FROM Form_And_Transfer WHERE FormingMatter_ID = " + id);
        ASSERT_EQ(returned.size(), 1u);
        for (const std::string& name : names)
            EXPECT_NE((returned[0] + ";").find(name.substr(name.find(':')) + ";"), std::string::npos) << returned[0];
        EXPECT_EQ(std::count(returned[0].begin(), returned[0].end(), ':'), 3) << returned[0];
        EXPECT_EQ((";" + returned[0] + ";").find(";;"), std::string::npos) << returned[0];
    }
    // The dialog's Cancel, Delete and Create went with their objects and nodes.
    EXPECT_EQ(QueryModel("SELECT COUNT(*) FROM Matter WHERE Data_Type IN ('Button Cancel', 'Button Delete', "
                         "'Button Create', 'Button Close')"),
              std::vector<std::string>{"1"}); // the fixture's own Button Create
}

TEST_F(ObjectFormTest, AFormCommandMustEndItsWorkflowWithOneOutputPerBox)
{
    const long report = model->AddObject("Report", "Text");
    const long command = model->AddProcess(DecimalText(report) + "::Report?", -1, "Program Dialog Waiting");
    const long workflow = model->AddProcess("Handle Report");
    ExecuteModelSql("INSERT INTO WORKFLOW_PROCESS (Tag, WorkflowProcess_ID, Sub_Process_ID) VALUES (4, " + DecimalText(workflow) +
                    ", " + DecimalText(command) + ")");
    model->OpenDirectories();
    const CString head = "Wrong! Can not change to the data type 'Form'.\n";
    struct Case
    {
        std::vector<int> nextTags; // the links that leave box 4
        CString refusal;
    };
    const Case cases[] = {
        {{5}, head + "This new form command must be the last process that can not link to other process on the workflow (ID=" +
                  DecimalText(workflow) + ")."},
        {{-1, -1}, head + "This new program command can not have two or more output satates on the workflow (ID=" +
                       DecimalText(workflow) + ")."},
        {{-1}, ""},
    };
    for (const Case& c : cases) {
        ExecuteModelSql("DELETE FROM WORKFLOW_PROCESS_LINK_BY_STATE");
        int tag = 10;
        for (int next : c.nextTags)
            ExecuteModelSql("INSERT INTO WORKFLOW_PROCESS_LINK_BY_STATE (Tag, WorkflowProcess_ID, PreviousProcessTag, "
                            "PreviousProcessEndState_Tags, NextProcessTag, NextProcessBeginState_Tag, WorkflowState_Tag) "
                            "VALUES (" + DecimalText(tag++) + ", " + DecimalText(workflow) + ", 4, '1', " + DecimalText(next) + ", 0, 0)");
        Open(report, 32);
        MessageBoxScript boxes;
        if (!c.refusal.IsEmpty())
            boxes.Answer(IDOK);
        PickType("Form");
        if (!c.refusal.IsEmpty()) {
            EXPECT_EQ(boxes.Texts(), std::vector<CString>{c.refusal});
            EXPECT_TRUE(Logged(c.refusal));
            EXPECT_EQ(Text(679), "Text");
            EXPECT_EQ(MatterColumn(report, "Data_Type"), "Text");
            EXPECT_EQ(ProcessName(command), DecimalText(report) + "::Report?");
        } else {
            // The full form writes the Object at once; the command becomes a waiting form command.
            EXPECT_EQ(boxes.Texts(), std::vector<CString>{});
            EXPECT_EQ(MatterColumn(report, "Data_Type"), "Form");
            CProcessSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "Process_ID = " + DecimalText(command);
            set.Open();
            EXPECT_EQ(set.m_Name, DecimalText(report) + "::Report;");
            EXPECT_EQ(set.m_Programming_Name, DecimalText(report) + "::Report;");
            EXPECT_EQ(set.m_Process_Category, "Program Form Waiting");
            set.Close();
        }
        Form()->m_pMatter->m_bModified = FALSE;
        frame->CloseAllChildren();
    }
}

TEST_F(ObjectFormTest, DataTypeRefusalsSpeakTheFormsLanguageAndLogWhatTheySay)
{
    ExecuteModelSql("INSERT INTO User_Data_Type_Definition (Data_Type, Data_Type_Native, Class_Name) VALUES "
                    "('Label', '标签', ''), ('Web Server', '网页服务器', ''), ('Database Table', '数据库表', '')");
    const long note = model->AddObject("Note", "Text");
    const long holder = model->AddObject("Holder", "Text");
    model->AddObject("Inner", "Text", holder);
    const long panel = model->AddObject("Panel", "Form", ids.userInterface);
    model->AddObject("Heading", "Text", panel);
    // A table without a command process or form items, so that the design form's guards pass.
    const long lines = model->AddObject("Lines", "Database Table", ids.database);
    const long lineId = model->AddObject("Line_ID", "Database Auto Key", lines);
    const long quantity = model->AddObject("Quantity", "Text", lines);
    model->OpenDirectories();
    const CString noteBox = "注意：改变按钮,视窗或对话框的类型，极大的影响了它们本身所在视窗，对话框里的作用.\n"
                         "所以，请到它们本身所在视窗和对话框里，再用滑鼠左键双击有关按钮或视窗,对话框空域,\n\n"
                         "在打开的项的定义表里，进行有关项的类型改变的操作。这样做，比较安全可靠。";
    const CString parentRefusal = "Caution! Its parent is not a 'database table'. So, it can not have the data type:Database Key";
    struct Case
    {
        long id;
        bool native; // the design form in native mode; else the full form in English
        const char* entry;
        CString text;
        bool logged;
        CString before = ""; // a box that comes first
    };
    const Case cases[] = {
        {note, true, "Label    ( 标签 )", "错了! 本数据的类型不能改变成其它图形类型, 如：'标签'，...，'按钮'.", true},
        {note, true, "Web Server    ( 网页服务器 )",
         "错了! 无法改变非'网页服务器' 为 '网页服务器'.\n"
         "网页服务器在物件目录中产生: 加节点 > 加物件, 名为 WWW, 放在根上; 它的网页用 加节点 > 加网页 加入.",
         true},
        {note, true, "Database Table    ( 数据库表 )", "错了! 无法改变窗体的 '非数据库'项 为 '数据库'项.\n", true},
        {holder, true, "Form    ( 视窗 )",
         "错了！对象拥有一些子对象。所以，'非对话/视图数据类型 'Text    ( 文本 )' 不能被改变为一种对话/视图的数据类型。", true},
        // A form leaving its kind passes the guards and hears the note before the refusal.
        {panel, true, "Text    ( 文本 )", "警告! 此视窗其上已有项.\n所以，此视窗不能改成非视窗类型 'Text'.\n", true, noteBox},
        {note, true, "Database Key    ( 关键词 )", parentRefusal, false},
        {quantity, true, "Database Key    ( 关键词 )",
         "注意! 这个项 ( 编号= " + DecimalText(lineId) + ") 是本项的同一个数据库表的一个自动计数关键词.\n" +
             " 所以，本项不能是一个数据库表的关键词, 除非把上述项的数据类型改为不是自动计数关键词.",
         false},
        {lines, true, "CString    ( 字符串 )", "错了! 这个对象拥有子对象, 所以它没有通常意义的数据类型.", false},
        {ids.greeting, false, "Database Key", parentRefusal, false},
        {note, false, "Web Server",
         "Wrong! Can not change  a non 'Web Server' to the form data type 'Web Server'.\nA web server is made in the "
         "object directory: Add-Node > Add  Object, named WWW, placed at the root; its pages come with Add-Node > Add  "
         "One Web Page.",
         true},
        {note, false, "CheckBox",
         "Wrong! Can not change to be the form data type 'Label', ...,'Button'.\nIf its parent is a 'form or dialog', Please "
         "open it, then change this item's data type on the form carefully.",
         true},
    };
    for (const Case& c : cases) {
        NativeLanguageMode = c.native ? 1 : 0;
        theApp.m_nWorkingPhase = 2;
        CMatterFormBase* pForm = c.native ? OpenNative(c.id) : Open(c.id, 32);
        ASSERT_NE(pForm, nullptr) << c.entry;
        const CString before = Text(679);
        MessageBoxScript boxes;
        std::vector<CString> expected{c.text};
        if (!c.before.IsEmpty()) {
            expected.insert(expected.begin(), c.before);
            boxes.Answer(IDOK);
        }
        boxes.Answer(IDOK);
        PickType(c.entry);
        EXPECT_EQ(boxes.Texts(), expected) << c.id << " " << c.entry;
        EXPECT_EQ(Logged(c.text), c.logged) << c.id << " " << c.entry;
        EXPECT_EQ(Text(679), before) << c.id << " " << c.entry;
        pForm->m_pMatter->m_bModified = FALSE;
        frame->CloseAllChildren();
    }
    // A second auto key in native mode: the one native sentence, first with OK, then with Yes and No.
    NativeLanguageMode = 1;
    theApp.m_nWorkingPhase = 2;
    OpenNative(quantity);
    MessageBoxScript boxes;
    boxes.Answer(IDOK).Answer(IDNO);
    PickType("Database Auto Key    ( 自动计数关键词 )");
    const CString twice = "注意! 不允许在同一个表中有两个成员是'自动计数关键词'. \n";
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{twice, twice}));
    EXPECT_EQ(MatterColumn(lineId, "Data_Type"), "Database Auto Key");
}

TEST_F(ObjectFormTest, TheTypeButtonsReferenceDeleteAndDefineTypes)
{
    CMatterFormBase* pForm = Open(ids.amount, 32);
    ASSERT_NE(pForm, nullptr);
    const CString customerRef = "Customer :" + DecimalText(ids.customer);
    // New Class (1088): the chooser in object mode names an Object as the type.
    DialogScript dialogs;
    dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) {
        EXPECT_EQ(dlg.m_strTitle, "Choose An Object Data");
        EXPECT_EQ(dlg.m_strNewRadioText, "New Data_Object:");
        EXPECT_EQ(dlg.m_strExistingRadioText, "Existing Data_Object:");
        EXPECT_EQ((std::vector<int>{dlg.m_nChoice, dlg.m_bNewAllowed, dlg.m_bUseList, dlg.m_bFixedChoice}),
                  (std::vector<int>{1, 0, 1, 1}));
        EXPECT_EQ(pForm->m_bIgnoreActivation, 1);
        dlg.m_strResultName = "Customer";
        dlg.m_nResultID = ids.customer;
        dlg.EndDialog(IDOK);
    });
    UserClick(1088);
    EXPECT_EQ(pForm->m_bIgnoreActivation, 0);
    EXPECT_EQ(Text(679), customerRef);
    EXPECT_EQ(MatterColumn(ids.amount, "Data_Type"), customerRef);
    // Value or address (1089): the reference is marked as an address and unmarked again.
    UserClick(1089);
    EXPECT_EQ(Text(679), "Customer *:" + DecimalText(ids.customer));
    EXPECT_EQ(MatterColumn(ids.amount, "Data_Type"), "Customer *:" + DecimalText(ids.customer));
    UserClick(1089);
    EXPECT_EQ(Text(679), customerRef);

    // Delete (632), offered after a selection the full form refuses: a type in use names its
    // first user; an unused one goes after Yes and the list is refilled with its empty entry.
    ExecuteModelSql("UPDATE Matter SET Data_Type = 'CheckBox' WHERE Matter_ID = " + DecimalText(ids.paid));
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK).Answer(IDOK);
        PickType("CheckBox");
        ASSERT_TRUE(Visible(632));
        UserClick(632);
        ASSERT_EQ(boxes.Texts().size(), 2u);
        EXPECT_EQ(boxes.Texts()[1], "This data type  'CheckBox'  has been used by object 'Paid:" + DecimalText(ids.paid) +
                                        "' or current object form.  You must first change all objects those are using "
                                        "this data type !");
    }
    ExecuteModelSql("UPDATE Matter SET Data_Type = 'Boolean' WHERE Matter_ID = " + DecimalText(ids.paid));
    for (int answer : {IDNO, IDYES}) {
        MessageBoxScript boxes;
        boxes.Answer(answer);
        UserClick(632);
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{"Do you really want to delete 'CheckBox'?"});
        EXPECT_EQ(model->CountRows("User_Data_Type_Definition", "Data_Type = 'CheckBox'"), answer == IDYES ? 0 : 1);
    }
    std::vector<CString> entries = ComboEntries(323);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "CheckBox"), 0);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), ""), 1);

    // Define (820): a new type, after Yes, is added with its class source, listed, and given to
    // the Object; a name another type has already is refused and writes nothing.
    pForm->GetDlgItem(820)->EnableWindow(TRUE);
    pForm->GetDlgItem(820)->ShowWindow(SW_SHOW);
    dialogs.Add<CUserDataTypeDlg>([](CUserDataTypeDlg& dlg) {
        EXPECT_EQ(dlg.m_strTitle, "User designedData Type");
        dlg.m_strDataType = " Money ";
        dlg.m_strClassName = "CMoney";
        dlg.m_strDataSize = "8";
        dlg.m_strTypeInitialValue = "0.00";
        dlg.m_strIncludeFile = "money.h";
        dlg.EndDialog(IDOK);
    });
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        UserClick(820);
        EXPECT_EQ(boxes.Texts(),
                  std::vector<CString>{"Do you want to define a new data type, or update an existed data type 'Money'  ?"});
    }
    EXPECT_EQ(model->CountRows("User_Data_Type_Definition",
                               "Data_Type = 'Money' AND Class_Name = 'CMoney' AND Data_Size = '8'"),
              1);
    EXPECT_EQ(model->CountRows("Class_Source", "Class_Name = 'CMoney' AND Include_Source = 'money.h'"), 1);
    // This refill lists the rows only, without the empty entry.
    entries = ComboEntries(323);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), "Money"), 1);
    EXPECT_EQ(std::count(entries.begin(), entries.end(), ""), 0);
    EXPECT_EQ(MatterColumn(ids.amount, "Data_Type"), "Money");
    dialogs.Add<CUserDataTypeDlg>([](CUserDataTypeDlg& dlg) {
        dlg.m_strDataType = "Date";
        dlg.m_strClassName = "CTime";
        dlg.EndDialog(IDOK);
    });
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    UserClick(820);
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{"Warning! The name 'Date' is already in use. Use a different name or "
                                                  "remove the already use."});
    EXPECT_EQ(model->CountRows("User_Data_Type_Definition", "Data_Type = 'Date'"), 1);
}

TEST_F(ObjectFormTest, EditDescriptionSetsTheDocumentPartAsideAndLogsAChange)
{
    ExecuteModelSql("UPDATE Matter SET Description = 'Buyer  //## Document ##//Kept part' WHERE Matter_ID = " +
                    DecimalText(ids.customer));
    Open(ids.customer, 2);
    DialogScript dialogs;
    dialogs.Add<CHelpEditDlg>([](CHelpEditDlg& dlg) {
        EXPECT_EQ(dlg.m_strTitle, "Process Definition Edit");
        EXPECT_EQ(dlg.m_strText, "Buyer  ");
        dlg.m_strText = "Buyer of\nthe order  ";
        dlg.EndDialog(IDOK);
    });
    UserClick(652);
    EXPECT_EQ(Form()->m_strDescription, "Buyer of\r\nthe order\r\n\r\n//## Document ##//Kept part");
    EXPECT_TRUE(Form()->m_pMatter->m_bModified);
    const CString customerEntry = "Object (ID= " + DecimalText(ids.customer) + ") Design Description has been changed.";
    EXPECT_TRUE(Logged(customerEntry));
    Form()->m_pMatter->m_bModified = FALSE;
    frame->CloseAllChildren();

    // The full form edits the whole text; OK without a change logs nothing.
    ExecuteModelSql("UPDATE Matter SET Description = 'Sum' WHERE Matter_ID = " + DecimalText(ids.amount));
    Open(ids.amount, 32);
    theApp.m_nWorkingPhase = 2;
    const CString amountEntry = "Object (ID= " + DecimalText(ids.amount) + ") Design Description has been changed.";
    for (const char* returned : {"Sum", "Sum of\nthe lines"}) {
        dialogs.Add<CHelpEditDlg>([returned](CHelpEditDlg& dlg) {
            EXPECT_EQ(dlg.m_strTitle, "Object Definition Edit");
            dlg.m_strText = returned;
            dlg.EndDialog(IDOK);
        });
        Form()->GetDlgItem(652)->ShowWindow(SW_SHOW);
        UserClick(652);
        EXPECT_EQ(Logged(amountEntry), CString(returned) != "Sum") << returned;
    }
    EXPECT_EQ(Form()->m_strDescription, "Sum of\r\nthe lines");
    const CString log = LogText();
    const int first = log.Find(amountEntry);
    EXPECT_GE(first, 0);
    EXPECT_EQ(log.Find(amountEntry, first + 1), -1) << "logged once";
}

TEST_F(ObjectFormTest, AWebPageTakesItsPageFileInsteadOfATypedNativeName)
{
    Open(ids.homePage, 2);
    const CString before = MatterColumn(ids.homePage, "FormShow_Name");
    DialogScript dialogs;
    // Cancelled: nothing changes.
    dialogs.Add<CFileDialog>([](CFileDialog&) { UserClick(IDCANCEL); });
    UserType(23169, "x");
    EXPECT_EQ(MatterColumn(ids.homePage, "FormShow_Name"), before);
    dialogs.Add<CFileDialog>([&](CFileDialog& files) {
        EXPECT_EQ(CString(files.m_ofn.lpstrTitle), "Choose A Web Page Name");
        EXPECT_EQ(CString(files.m_ofn.lpstrInitialDir), theApp.m_strProjectFolder + "\\WWW");
        UserType(edt1, "C:\\Site\\index.htm");
        UserClick(IDOK);
    });
    UserType(23169, "y");
    const CString page = MatterColumn(ids.homePage, "FormShow_Name");
    EXPECT_NE(page.Find("index.htm"), -1) << (LPCTSTR)page;
    EXPECT_EQ(Text(23169), page);
}

TEST_F(ObjectFormTest, DeletingAMethodRemovesItsProcessUnlessASubProcessIsAnObjectsClassProcess)
{
    const long classProcess = model->AddProcess("Orders Class", -1, "Process Class Node");
    AddProcessObjectRow(classProcess, ids.orders);
    const long total = model->AddProcess("Total", classProcess);
    const long audit = model->AddProcess("Audit", classProcess);
    const long step = model->AddProcess("Audit Step", audit);
    AddProcessObjectRow(step, ids.amount);
    model->OpenDirectories();
    Open(ids.orders, 32);
    Form()->GetDlgItem(935)->ShowWindow(SW_SHOW);
    auto select = [&](long process) {
        const std::vector<CString> lines = ListLines(355);
        const auto found = std::find_if(lines.begin(), lines.end(), [&](const CString& line) {
            return line.Right(DecimalText(process).GetLength() + 1) == ":" + DecimalText(process);
        });
        ASSERT_NE(found, lines.end()) << process;
        UserSelect(355, (int)(found - lines.begin()));
    };
    {
        select(audit);
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        UserClick(935);
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{"Please delete all sub process's objects first. Otherwise, you can not "
                                                      "delete the parent process's object !"});
        EXPECT_EQ(model->CountRows("PROCESS", ("Process_ID = " + DecimalText(audit)).GetString()), 1);
    }
    const size_t before = ListLines(355).size();
    select(total);
    MessageBoxScript boxes;
    UserClick(935);
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{});
    EXPECT_EQ(model->CountRows("PROCESS", ("Process_ID = " + DecimalText(total)).GetString()), 0);
    EXPECT_EQ(model->CountRows("PROCESS_SUBPROCESS", ("Sub_ID = " + DecimalText(total)).GetString()), 0);
    EXPECT_EQ(ListLines(355).size(), before - 1);
    EXPECT_EQ(Form()->m_pMatter->m_nFirstProcessID, -1);
    EXPECT_TRUE(Form()->m_bFormModified);
}

TEST_F(ObjectFormTest, RelationPairsComeFromTheDialogAndAreStoredWithTheForm)
{
    CMatterFormBase* pForm = Open(ids.orders, 32);
    for (int id : {347, 351}) {
        pForm->GetDlgItem(id)->EnableWindow(TRUE);
        pForm->GetDlgItem(id)->ShowWindow(SW_SHOW);
    }
    DialogScript dialogs;
    auto pair = [&](int result) {
        dialogs.Add<CTargetRelationDlg>([&, result](CTargetRelationDlg& dlg) {
            EXPECT_EQ(dlg.m_nMode, 0);
            EXPECT_EQ(dlg.m_pTargetObject, pForm->m_pMatter);
            EXPECT_EQ(pForm->m_bIgnoreActivation, 1);
            dlg.m_nChosenRelaID = 4;
            dlg.m_strRelationName = "Placed By";
            dlg.m_nTargetID = ids.customer;
            dlg.m_strTargetText = "Customer";
            dlg.m_nSourceID = ids.orders;
            dlg.m_strSourceText = "Orders";
            dlg.EndDialog(result);
        });
        UserClick(347);
    };
    pair(IDCANCEL);
    EXPECT_EQ(ListLines(337).size(), 0u);
    pair(IDOK);
    EXPECT_EQ(ListLines(337), std::vector<CString>{"Placed By  Customer : " + DecimalText(ids.customer)});
    EXPECT_EQ(pForm->m_bIgnoreActivation, 0);
    EXPECT_TRUE(pForm->m_bFormModified);
    {
        // Without a selection the deletion asks for one; No keeps the pair.
        MessageBoxScript boxes;
        boxes.Answer(IDOK).Answer(IDNO);
        UserClick(351);
        UserSelect(337, 0);
        UserClick(351);
        ASSERT_EQ(boxes.Texts().size(), 2u);
        EXPECT_EQ(boxes.Texts()[1], "Do you really want to delete 'Placed By  Customer : " + DecimalText(ids.customer) + "'?");
        EXPECT_EQ(ListLines(337).size(), 1u);
        EXPECT_EQ(pForm->m_bIgnoreActivation, 0);
    }
    // OK stores the pair: from the target to the source.
    UserClick(481);
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(model->CountRows("INHERIT_MATTER", ("FromMatter_ID = " + DecimalText(ids.customer) + " AND ToMatter_ID = " +
                                                  DecimalText(ids.orders) + " AND Rela_ID = 4")
                                                     .GetString()),
              1);
}

TEST_F(ObjectFormTest, ANewProgrammingNameReworksTheResetCodeOfTheFormItems)
{
    // An item keeps its reset value unless it is a button or its code names a scoped member.
    struct Row
    {
        long item;
        const char* rule;
        const char* reset;
    };
    const Row rows[] = {{ids.amount, "7;", "old amount"},
                        {ids.orderId, "3::Total;", "old key"},
                        {ids.buttonCreate, "7;", "old button"},
                        {ids.paid, "1;", ""}};
    for (const Row& r : rows)
        ExecuteModelSql(CString("UPDATE FORM_SUBMATTER SET Run_Process_Form_Dialog = '") + r.rule + "', ResetData = '" +
                        r.reset + "' WHERE SubMatter_ID = " + DecimalText(r.item));
    auto column = [](long item, bool reset) {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "SubMatter_ID = " + DecimalText(item);
        set.Open();
        const CString value = reset ? set.m_ResetData : set.m_Run_Process_Form_Dialog;
        set.Close();
        return value;
    };
    // A database failure while the items are rewritten leaves every row as it was.
    ExecuteModelSql("CREATE TRIGGER fail_items BEFORE UPDATE ON FORM_SUBMATTER BEGIN SELECT RAISE(ABORT, "
                    "'injected failure'); END");
    Open(ids.customer, 2);
    UserType(363, "Client");
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        UserClick(481);
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_NE(boxes.Texts()[0].Find("injected failure"), -1);
    }
    EXPECT_NE(Form(), nullptr);
    EXPECT_EQ(MatterColumn(ids.customer, "Name"), "Customer");
    for (const Row& r : rows) {
        EXPECT_EQ(column(r.item, true), r.reset);
        EXPECT_EQ(column(r.item, false), r.rule);
    }
    ExecuteModelSql("DROP TRIGGER fail_items");

    UserClick(481);
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(column(ids.amount, true), "old amount");
    EXPECT_EQ(column(ids.amount, false), "    7\\&\r\n");
    EXPECT_EQ(column(ids.orderId, true), "    Order_ID:" + DecimalText(ids.orderId) + " = 3::Total;\r\n");
    EXPECT_EQ(column(ids.buttonCreate, true), "    Button Create:" + DecimalText(ids.buttonCreate) + " = 7;\r\n");
    EXPECT_EQ(column(ids.paid, false), "1;");
}

TEST_F(ObjectFormTest, OkOnTheDesignFormRefusesNamesAndPutsTheOldNameBack)
{
    struct Case
    {
        const char* typed;
        int boxesWhileTyping; // the programming name's own message, once per typed double-byte character
        CString refusal;      // the last box of OK; empty: only that a box came
        bool native;
    };
    const Case cases[] = {
        {"客户", 2, "Warning! the 'Name' must be made of English/Latin characters.", false},
        {"客户", 2, "警告! 此'名字'必须是 英文/拼音 字母.", true},
        {"Order+Customer", 0, "", false},
        {"Amount", 0, "相同名字的进程/物件早已存在.", true},
    };
    for (const Case& c : cases) {
        NativeLanguageMode = c.native ? 1 : 0;
        theApp.m_nWorkingPhase = 2;
        CMatterFormBase* pForm = c.native ? OpenNative(ids.customer) : Open(ids.customer, 2);
        ASSERT_NE(pForm, nullptr) << c.typed;
        MessageBoxScript boxes;
        for (int i = 0; i < c.boxesWhileTyping; ++i)
            boxes.Answer(IDOK);
        UserType(363, c.typed);
        ASSERT_EQ(boxes.Texts().size(), (size_t)c.boxesWhileTyping) << c.typed;
        boxes.Answer(IDOK);
        UserClick(481);
        ASSERT_EQ(boxes.Texts().size(), (size_t)c.boxesWhileTyping + 1) << c.typed;
        if (!c.refusal.IsEmpty()) {
            EXPECT_EQ(boxes.Texts().back(), c.refusal) << c.typed;
        }
        EXPECT_EQ(Form(), pForm) << c.typed;
        // The sibling's name stays typed (OK may be pressed again after a change); the other
        // refusals put the loaded name back.
        EXPECT_EQ(Text(363), CString(c.typed) == "Amount" ? "Amount" : "Customer") << c.typed;
        EXPECT_EQ(MatterColumn(ids.customer, "Name"), "Customer") << c.typed;
        // Closing stores the Object as the design form does at every deactivation: with the
        // loaded name, not the refused one.
        frame->CloseAllChildren();
        EXPECT_EQ(MatterColumn(ids.customer, "Name"), "Customer") << c.typed;
    }
}

// A name that the generated program could not declare, or whose member would hide one of its
// class's base, is refused where it is typed, with the generator's message in the form's language
// naming the table or form, and the loaded name comes back; so is a name that would be one column
// with another item of the table; the same word for a button, or with a capital letter, is stored.
TEST_F(ObjectFormTest, OkRefusesANameTheGeneratedProgramCouldNotDeclare)
{
    auto id = [](long n) { return DecimalText(n); };
    const CString reserved = " is a word that C++ or the generated program uses for itself (a keyword, a macro, a type "
                             "or a member of the generated classes).\nPlease give it another name, for example one "
                             "that begins with a capital letter.";
    const TypedName cases[] = {
        {ids.customer, "Customer", "delete", false,
         "Error! The name of the object 'delete' (ID = " + id(ids.customer) + ") of the table 'Orders' (ID = " +
             id(ids.orders) + ")" + reserved},
        {ids.amount, "Amount", "Load", true,
         "出错! 表格 'Orders' (ID = " + id(ids.orders) + ") 的物件名: 'Load' (ID = " + id(ids.amount) +
             ") 是 C++ 或生成的程序自己使用的名字 (关键字, 宏, 类型或生成的类的成员).\n请另起一个名字, "
             "例如以大写字母开头的名字."},
        {ids.paid, "Paid", "class", false,
         "Error! The name of the object 'class' (ID = " + id(ids.paid) + ") of the form 'Order Entry' (ID = " +
             id(ids.orderEntry) + ")" + reserved},
        // The table's record set would hide its base's filter; the table's class its base's method.
        {ids.customer, "Customer", "strFilter", false,
         "Error! The name of the object 'strFilter' (ID = " + id(ids.customer) + ") of the table 'Orders' (ID = " +
             id(ids.orders) + ") becomes the member 'm_strFilter' of the table's record set, which would hide the "
             "member of that name of its base class CRecordset from the generated code.\nPlease give it another name."},
        {ids.amount, "Amount", "Serialize", true,
         "出错! 表格 'Orders' (ID = " + id(ids.orders) + ") 的物件名: 'Serialize' (ID = " + id(ids.amount) +
             ") 成为表格的类的成员 'Serialize', 它会对生成的代码隐藏基类 CObject 的同名成员.\n请另起一个名字."},
        // Beside a member whose name differs only in letter case: one column of the table.
        {ids.amount, "Amount", "customer", false,
         "Error! The items 'Customer' (ID = " + id(ids.customer) + ") and 'customer' (ID = " + id(ids.amount) +
             ") of the table 'Orders' (ID = " + id(ids.orders) +
             ") differ only in letter case: the table's database takes them for one column.\nPlease give one of "
             "them another name."},
        {ids.amount, "Amount", "CUSTOMER", true,
         "出错! 表格 'Orders' (ID = " + id(ids.orders) + ") 的项目 'Customer' (ID = " + id(ids.customer) +
             ") 和 'CUSTOMER' (ID = " + id(ids.amount) + ") 只有字母大小写不同: 表格的数据库把它们当作同一列.\n"
             "请给其中一个另起名字."},
        {ids.buttonCreate, "Button Create", "delete", false, ""},
        {ids.customer, "Customer", "Delete", false, ""},
        {ids.customer, "Customer", "StrFilter", false, ""},
    };
    for (const TypedName& c : cases)
        TypeNameAndPressOk(c);
}

// A box of a web page is named in the model as the capture of a page names it: a name that the
// capture refuses (the generated web program's own hidden fields, a double quote, a backslash or a
// semicolon) is refused where it is typed, in the form's language, and nothing is written. The
// model lets any character stand in a name ("Name Illegal Free"), so the identifier check, which
// refuses the characters by itself, says nothing here.
TEST_F(ObjectFormTest, OkRefusesANameThatABoxOfAWebPageCannotBear)
{
    ExecuteModelSql("DELETE FROM System_Defined_Name WHERE List_Name = 'Name Illegal Free'");
    ExecuteModelSql("INSERT INTO System_Defined_Name (List_Name, Item_Name) VALUES ('Name Illegal Free', 'yes')");
    SavedValue<int> nameFree(NameIllegalFree);
    theApp.LoadSystemDefinedNames();
    ASSERT_EQ(NameIllegalFree, 1);
    const long element = model->AddObject("staff_name", "Web Element");
    model->OpenDirectories();
    const CString id = DecimalText(element);
    // The refusal of the typed name, for the reason in the form's language.
    auto refusal = [&](const char* typed, const char* code, bool native, const CString& english, const CString& chinese) {
        if (native)
            return "出错! 根物件名: '" + CString(typed) + "' (程序名 '" + code + "', ID = " + id + ") " + chinese +
                   ".\n请另起一个名字.";
        return "Error! The name of the root object '" + CString(typed) + "' (programming name '" + code +
               "', ID = " + id + ") " + english + ".\nPlease give it another name.";
    };
    const CString field[] = {"is the name of a hidden field that a generated web program writes into its pages for "
                             "itself: the program's own field would take the place of the page's box of that name",
                             "是生成的网页程序为自己写进网页的隐藏字段的名字: 网页上这个名字的框会被程序自己的字段取代"};
    const CString character[] = {"holds a double quote, a backslash or a semicolon: a box of a web page so named "
                                 "cannot become a field of the program, which writes the name into its C++ strings "
                                 "and its pattern data",
                                 "含有双引号, 反斜杠或分号: 这样命名的网页的框不能成为程序的字段, 程序把这个名字写进它的 "
                                 "C++ 字符串和模式数据"};
    std::vector<TypedName> cases;
    for (bool native : {false, true}) {
        const struct
        {
            const char* typed;
            const char* code;
            const CString* reason;
        } refused[] = {{"q\"uo\\te", "q_uo_te", character},
                       {"semi;colon", "semi_colon", character},
                       {"_orvo_form", "U_orvo_form", field},
                       {"_orvo_token", "U_orvo_token", field}};
        for (const auto& r : refused)
            cases.push_back({element, "staff_name", r.typed, native,
                             refusal(r.typed, r.code, native, r.reason[0], r.reason[1])});
    }
    cases.push_back({element, "staff_name", "staff-name", false, ""});
    for (const TypedName& c : cases)
        TypeNameAndPressOk(c);
}

TEST_F(ObjectFormTest, AChosenMemberWithoutItsRowIsReportedAndNotAdded)
{
    Open(ids.orders, 32);
    DialogScript dialogs;
    dialogs.Add<CNewMultiExistedDlg>([](CNewMultiExistedDlg& dlg) {
        dlg.m_strResultName = "Ghost";
        dlg.m_nResultID = 99999;
        dlg.EndDialog(IDOK);
    });
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    UserDoubleClick(335, -1);
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{"Warning! Ghost cannot be opened."});
    EXPECT_TRUE(Logged("The Object (ID= 99999) chosen as member has no row."));
    EXPECT_EQ(ListLines(335).size(), 3u);
    EXPECT_EQ(model->CountRows("Matter_SubMatter", "SubMatter_ID = 99999"), 0);
    EXPECT_EQ(model->CountRows("Matter", "Matter_ID = 99999"), 0);
}

TEST_F(ObjectFormTest, ALabelsShowNameFollowsAnEditedDescriptionOnNo)
{
    const long label = model->AddObject("Caption", "Label", ids.orderEntry);
    AddFormItemRow(ids.orderEntry, label, "Label");
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET RowCharNo = 20 WHERE SubMatter_ID = " + DecimalText(label));
    model->OpenDirectories();
    // 44 bytes with one line break; 46 as the show name.
    const char* text = "Orders \"taken\" today\nare shipped within a wk";
    for (int answer : {IDYES, IDNO}) {
        Open(label, 2);
        const CString shown = Text(23169);
        DialogScript dialogs;
        dialogs.Add<CHelpEditDlg>([text](CHelpEditDlg& dlg) {
            dlg.m_strText = text;
            dlg.EndDialog(IDOK);
        });
        MessageBoxScript boxes;
        boxes.Answer(answer);
        UserClick(652);
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{"Show_Name keep original name and not to change to be same as "
                                                      "description."});
        if (answer == IDYES) {
            EXPECT_EQ(Text(23169), shown);
        } else {
            // The design form ends the edited description with two line ends, which become blanks.
            EXPECT_EQ(Text(23169), "Orders 'taken' today are shipped within a wk  ");
            CFormSubMatterSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "SubMatter_ID = " + DecimalText(label);
            set.Open();
            EXPECT_EQ(set.m_Line_Number, 3);
            set.Close();
        }
        Form()->m_pMatter->m_bModified = FALSE;
        frame->CloseAllChildren();
    }
}

TEST_F(ObjectFormTest, TypingInTheTypeAndInitialValueBoxesFollowsThePhaseAndTheSelection)
{
    // After a refused selection the kept entry comes back when a non-text type is typed.
    const long note = model->AddObject("Note", "Text");
    model->OpenDirectories();
    Open(note, 32);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        PickType("CheckBox");
    }
    UserType(323, "Date");
    EXPECT_EQ(Text(323), "CheckBox");
    frame->CloseAllChildren();
    // Typing a web server's type on the design form changes nothing of the Object.
    Open(ids.webServer, 2);
    Form()->m_pMatter->m_bModified = FALSE;
    UserType(323, "Text5");
    EXPECT_FALSE(Form()->m_pMatter->m_bModified);
    frame->CloseAllChildren();
    // The initial value takes typing in the Technical phase (bit 32), and is stored at
    // once; in other phases each keystroke is undone.
    for (int phase : {32, 1}) {
        Open(note, phase);
        UserType(680, phase == 32 ? "42" : "7");
        EXPECT_EQ(Text(680), "42") << phase;
        Form()->m_pMatter->m_bModified = FALSE;
        frame->CloseAllChildren();
    }
}

} // namespace
