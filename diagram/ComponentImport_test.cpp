// The component import as a user runs it from the Object directory: a component written from the
// shop model comes into another model with new ids, its items and rules pointing at them; a
// second import reuses what is there; broken files keep the model as it was.
#include "app/ComponentFile.h"
#include "diagram/ComponentImport.h"
#include "diagram/DirectoryViewTestSupport_test.h"

#include "common/FileUtilities.h"
#include "common/ModelTables.h"
#include "model/ModelRows.h"
#include "platform/ui/FileDialog.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <map>

namespace {

const CString kCompleted = "Assembling A Selected Designing Component Has Been Completely !\n"
                           "Some new 'database and form data' have been added in the object directory.";

struct CItemRow
{
    CString type, hiding, usedBy;
    long subMatter, runDialog;
    BOOL allowEmpty;
};

std::vector<CItemRow> ItemsOf(long form)
{
    std::vector<CItemRow> items;
    ForEachModelRow<CFormSubMatterSet>("FormingMatter_ID = " + IntToText((int)form), [&](CFormSubMatterSet& s) {
        items.push_back({s.m_Item_Type, s.m_Condition_Of_Hiding, s.m_Button_Used_By, s.m_SubMatter_ID,
                         s.m_Run_A_Dialog_Form, s.m_Allow_Empty_Value});
        return true;
    });
    return items;
}

long IdOf(const char* name)
{
    long id = -1;
    ReadFirstModelValue<CMatterSet, long>("Name = '" + CString(name) + "'", &CMatterSet::m_Matter_ID, id);
    return id;
}

long CountAll(const char* table)
{
    return CountModelRows(table);
}

} // namespace

class ComponentImportTest : public DirectoryViewTest
{
protected:
    void SetUp() override
    {
        DirectoryViewTest::SetUp();
        installed = ProgramDirectory;
        ProgramDirectory = program.Path();
        theApp.m_nWorkingPhase = 2;
        // The shop's Order Form: Customer Name, Quantity hidden by a rule on itself, a button
        // for the Administrator opening the Login Dialog (written after the form), a combo box.
        // The empty model every model starts from has a "President" and an "Administrator".
        long administrator = -1;
        ReadFirstModelValue<CActorSet, long>("Name = 'Administrator'", &CActorSet::m_Actor_ID, administrator);
        ExecuteModelSql("UPDATE ACTOR SET ActorShow_Name = Name");
        ExecuteModelSql("INSERT INTO System_Defined_Name (List_Name, Item_Name) VALUES "
                        "('Component Allowed Actor Name', 'Administrator')");
        AddFormItemRow(ids.orderForm, ids.customerName, "EditBox");
        AddFormItemRow(ids.orderForm, ids.quantity, "EditBox");
        AddFormItemRow(ids.orderForm, 5000, "Button");
        AddFormItemRow(ids.orderForm, 5001, "ComboBox");
        AddFormItemRow(ids.loginDialog, ids.save, "Button");
        const CString q = IntToText((int)ids.quantity);
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET Condition_Of_Hiding = 'Quantity:" + q + " > 0' WHERE SubMatter_ID = " + q);
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET Run_A_Dialog_Form = " + IntToText((int)ids.loginDialog) +
                        ", Button_Used_By = ':" + IntToText((int)administrator) + "' WHERE SubMatter_ID = 5000");
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET Allow_Empty_Value = 0 WHERE SubMatter_ID = 5001");
        AddReturnVariablesRow(ids.orderForm, (LPCTSTR)("Quantity:" + q));
        std::vector<CComponentElement> elements;
        for (long id : {ids.table, ids.orderForm, ids.loginDialog})
            elements.push_back(ReadComponentElement(IntToText((int)id)));
        componentText = BuildComponentText(elements, "Administrator");
        for (long id : {ids.table, ids.customerId, ids.customerName, ids.orderForm, ids.quantity, ids.loginDialog, ids.save})
            written[id] = ReadComponentElement(IntToText((int)id));
        shopItems = ItemsOf(ids.orderForm);
    }

    // Model B: a "Database" and the actors of a new model, its directories open.
    void OpenEmptyModel()
    {
        frame->CloseAllChildren();
        model.reset();
        // The empty model is copied from the program's own folder.
        ProgramDirectory = installed;
        model = std::make_unique<DirectoryModelFixture>("Other");
        ProgramDirectory = program.Path();
        model->AddObject("Database", "Database");
        ReadFirstModelValue<CActorSet, long>("Name = 'Administrator'", &CActorSet::m_Actor_ID, otherAdministrator);
        model->OpenDirectories();
    }

    std::vector<CString> Import(const CString& text, const std::vector<int>& answers = {})
    {
        const CString path = program.File("Designing Components/Shop.comp");
        theApp.WriteComponentFile(text, OpenFileCreatingDirectories(path, "w+b"));
        CTreeView* view = Open(1);
        EXPECT_NE(view, nullptr);
        MessageBoxScript boxes;
        for (int answer : answers)
            boxes.Answer(answer);
        DialogScript dialogs;
        dialogs.Add<CFileDialog>([&](CFileDialog&) {
            UserType(edt1, path);
            UserClick(IDOK);
        });
        EXPECT_TRUE(UserCommand(ID_TREE_COMPONENTS));
        return boxes.Texts();
    }

    TempFolder program;
    SavedValue<CString> programDirectory{ProgramDirectory};
    CString componentText;
    CString installed;
    std::map<long, CComponentElement> written;
    std::vector<CItemRow> shopItems;
    long otherAdministrator = 0;
};

TEST_F(ComponentImportTest, TheComponentArrivesWithNewIdsAndItsRulesPointingAtThem)
{
    OpenEmptyModel();
    EXPECT_EQ(Import(componentText, {IDOK}), std::vector<CString>{kCompleted});

    for (const auto& [oldId, element] : written) {
        CComponentElement arrived = ReadComponentElement(IntToText((int)IdOf(element.m_strName)));
        SCOPED_TRACE(element.m_strName.Str());
        EXPECT_EQ(arrived.m_strProgrammingName, element.m_strProgrammingName);
        EXPECT_EQ(arrived.m_strShowName, element.m_strShowName);
        EXPECT_EQ(arrived.m_strDataType, element.m_strDataType);
        EXPECT_EQ(arrived.m_strDescription, element.m_strDescription.IsEmpty() ? CString() : arrived.m_strDescription);
        EXPECT_EQ(arrived.m_strPrivateType, element.m_strPrivateType);
        EXPECT_EQ(arrived.m_strObjectStorage, element.m_strObjectStorage);
        EXPECT_EQ(arrived.m_strX + "," + arrived.m_strY, element.m_strX + "," + element.m_strY);
        EXPECT_EQ(arrived.m_strNodeOpened, element.m_strNodeOpened);
    }
    const long form = IdOf("Order Form"), dialog = IdOf("Login Dialog"), quantity = IdOf("Quantity");
    const long customerName = IdOf("Customer Name"), table = IdOf("Customer");
    const CString admin = IntToText((int)otherAdministrator);
    const std::vector<CItemRow> items = ItemsOf(form);
    ASSERT_EQ(items.size(), shopItems.size());
    const std::vector<long> subMatters = {customerName, quantity, 5000, 5001};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].type, shopItems[i].type);
        EXPECT_EQ(items[i].subMatter, subMatters[i]);
    }
    EXPECT_EQ(items[1].hiding, ":" + IntToText((int)quantity) + " > 0");
    EXPECT_EQ(items[2].runDialog, dialog);
    EXPECT_EQ(items[2].usedBy, ":" + admin);
    EXPECT_TRUE(items[3].allowEmpty);
    CString returns;
    ReadFirstModelValue<CFormAndTransferSet, CString>("FormingMatter_ID = " + IntToText((int)form),
                                                      &CFormAndTransferSet::m_Dialog_Return_Variables, returns);
    EXPECT_EQ(returns, "Quantity:" + IntToText((int)quantity));

    // The links and the directory: the table under "Database", the forms under "_Object_One"
    // (the model has no place for forms), their parts under them.
    const long database = IdOf("Database"), folder = IdOf("_Object_One");
    for (auto [owner, member] : std::vector<std::pair<long, long>>{
             {database, table}, {table, customerName}, {folder, form}, {form, quantity}, {folder, dialog}}) {
        EXPECT_TRUE(HasRowWhere<CMatterSubMatterSet>("Matter_ID = " + IntToText((int)owner) +
                                                     " AND SubMatter_ID = " + IntToText((int)member)))
            << owner << " " << member;
        auto* pNode = dynamic_cast<CGraphicsTreeNode*>(
            theApp.GetDirectoryContainer(1)->FindNode(IntToText((int)member)));
        ASSERT_NE(pNode, nullptr) << member;
    }
    EXPECT_EQ(CountAll("ACTOR"), 2);

    // Again: the table after Yes, the forms silently; no row is added.
    const long matterRows = CountAll("Matter"), itemRows = CountAll("FORM_SUBMATTER");
    const std::vector<CString> boxes = Import(componentText, {IDYES, IDOK});
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].Find("Caution! this table name: Customer has existed. Do you want use the existed one"), 0);
    EXPECT_EQ(boxes[1], kCompleted);
    EXPECT_EQ(CountAll("Matter"), matterRows);
    EXPECT_EQ(CountAll("FORM_SUBMATTER"), itemRows);
}

TEST_F(ComponentImportTest, ABrokenElementBlockKeepsTheModelAsItWas)
{
    OpenEmptyModel();
    CString noNumber = componentText;
    // The form's X written "12a": the form block fails after the table was read.
    const int form = noNumber.Find("[[Form]]");
    const int xField = noNumber.Find(";450;", form);
    ASSERT_GT(xField, 0);
    noNumber = noNumber.Left(xField) + ";12a;" + noNumber.Mid(xField + 5);
    CString twelveFields = componentText;
    const int line = twelveFields.Find("\r\n", twelveFields.Find("[[Database Table]]")) + 2;
    const int end = twelveFields.Find("\r\n", line);
    twelveFields = twelveFields.Left(line) +
                   twelveFields.Mid(line, end - line).Left(twelveFields.Mid(line, end - line).GetLength() - 2) + "\r\n\r\n";

    struct Case
    {
        CString text;
        CString message;
    };
    const Case cases[] = {
        {noNumber, "Error! Did not find suitable 'location X' in a form data line."},
        {twelveFields, "Error! Did not find suitable 'Node_Opened' in a form data line."},
    };
    for (const Case& c : cases) {
        const long before[] = {CountAll("Matter"), CountAll("Matter_SubMatter"), CountAll("FORM_SUBMATTER"),
                               CountAll("Form_And_Transfer"), CountAll("ACTOR")};
        const int nodes = theApp.GetDirectoryContainer(1)->m_treeNodes.GetCount();
        EXPECT_EQ(Import(c.text, {IDOK}), std::vector<CString>{c.message});
        const long after[] = {CountAll("Matter"), CountAll("Matter_SubMatter"), CountAll("FORM_SUBMATTER"),
                              CountAll("Form_And_Transfer"), CountAll("ACTOR")};
        EXPECT_TRUE(std::equal(std::begin(before), std::end(before), std::begin(after))) << c.message;
        EXPECT_EQ(theApp.GetDirectoryContainer(1)->m_treeNodes.GetCount(), nodes);
    }
}

TEST_F(ComponentImportTest, SectionsWithoutTransferRowOrWithoutTheirFormAndTheActorsMade)
{
    OpenEmptyModel();
    // No "Database" and no actors; a password column asks for a President above the Administrator.
    ExecuteModelSql("DELETE FROM Matter");
    ExecuteModelSql("DELETE FROM ACTOR");
    const CString text =
        "[[Database Table]]\r\n"
        "20;Users;Users;Users;Database Table;{};public;automatic;;450;300;;1;\r\n"
        "21;Password;Password;Password;Text;{};public;automatic;;450;300;;1;\r\n\r\n"
        "[[CFormAndTransferSet & CFormSubMatterSet]]\r\n"
        "99;{};{};{};{};{};0;0;0;\r\n"
        "[[Form]]\r\n"
        "30;Login;Login;Login;Form;{};public;automatic;;450;300;;1;\r\n\r\n"
        "[[CFormAndTransferSet & CFormSubMatterSet]]\r\n"
        "21;-1;EditBox;0;1;0;0;{Password:21 = \"\"};{FALSE};-1;{};{};{};{};1;1;{};{};{};-1;{};0;0;0;0;;;0;;;\r\n"
        "-1;0;0;0;{};{};{21};\r\n";
    const std::vector<CString> boxes = Import(text, {IDOK, IDOK, IDOK});
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], "The form id 99 of a form section is not an element of the component file: the section is skipped.");
    EXPECT_EQ(boxes[1], "The object 'Password' needs an actor 'Administrator' in an actor director.\n"
                        "The system will build an actor directory with a member 'Administrator.");
    EXPECT_EQ(boxes[2], kCompleted);

    const long login = IdOf("Login"), password = IdOf("Password");
    EXPECT_EQ(CountModelRows("Form_And_Transfer"), 0);
    ASSERT_EQ(ItemsOf(login).size(), 1u);
    EXPECT_EQ(ItemsOf(login)[0].subMatter, password);
    EXPECT_EQ(ItemsOf(login)[0].hiding, ":" + IntToText((int)password) + " = \"\"");
    CString group;
    ReadFirstModelValue<CFormSubMatterSet, CString>("FormingMatter_ID = " + IntToText((int)login),
                                                    &CFormSubMatterSet::m_Group_ID, group);
    EXPECT_EQ(group, IntToText((int)password));
    EXPECT_TRUE(HasRowWhere<CMatterSubMatterSet>("Matter_ID = " + IntToText((int)IdOf("_Database_One")) +
                                                 " AND SubMatter_ID = " + IntToText((int)IdOf("Users"))));
    EXPECT_TRUE(HasRowWhere<CMatterSubMatterSet>("Matter_ID = " + IntToText((int)IdOf("_Object_One")) +
                                                 " AND SubMatter_ID = " + IntToText((int)login)));
    long president = -1, administrator = -1;
    ReadFirstModelValue<CActorSet, long>("Name = 'President'", &CActorSet::m_Actor_ID, president);
    ReadFirstModelValue<CActorSet, long>("Name = 'Administrator'", &CActorSet::m_Actor_ID, administrator);
    EXPECT_TRUE(HasRowWhere<CActorSubActorSet>("Actor_ID = " + IntToText((int)president) +
                                               " AND SubActor_ID = " + IntToText((int)administrator)));
    CGraphicsContainer* pActors = theApp.GetDirectoryContainer(2);
    ASSERT_NE(pActors, nullptr);
    EXPECT_NE(pActors->FindNode(IntToText((int)administrator)), nullptr);
}
