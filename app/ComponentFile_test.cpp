// Component files as Create Components writes them: the whole text of a table, a form and the
// dialog its button opens; the field rules one by one; the file name rule; and the command's
// dialogs, question, proposed name and failures.
#include "app/ComponentFile.h"

#include "dialogs/ComponentListDlg.h"
#include "app/MainFrameTestSupport_test.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "common/FileUtilities.h"
#include "common/Globals.h"
#include "common/ModelTables.h"
#include "platform/core/Path.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/UserActions.h"
#include "testing/DialogScript.h"
#include "testing/Golden.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/SystemDirectoryFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

CString Id(long id)
{
    CString text;
    text.Format("%ld", id);
    return text;
}

HTREEITEM ItemOf(CWnd& dlg, long id)
{
    CTreeCtrl* pTree = static_cast<CTreeCtrl*>(dlg.GetDlgItem(IDC_NME_TREE));
    std::function<HTREEITEM(HTREEITEM)> find = [&](HTREEITEM hItem) -> HTREEITEM {
        for (; hItem != nullptr; hItem = pTree->GetNextSiblingItem(hItem)) {
            if ((long)pTree->GetItemData(hItem) == id)
                return hItem;
            if (HTREEITEM hFound = find(pTree->GetChildItem(hItem)))
                return hFound;
        }
        return nullptr;
    };
    return find(pTree->GetRootItem());
}

CString ReadComponent(const CString& path)
{
    CString text;
    FILE* file = AfxFopen(path, "rb");
    if (file == nullptr)
        return "(no file)";
    theApp.ReadComponentFile(text, file); // closes the file
    return text;
}

} // namespace

// The shop's table Clients (Client ID, Client Name, Client Phone), its form Orders of five items
// (one button opening the dialog Picker, a hiding condition with labels, a Used_By list) and the
// dialog Picker; the actor Clerk may travel with a component, Boss may not.
class ComponentFileTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        model = std::make_unique<DirectoryModelFixture>();
        ProgramDirectory = program.Path();
        theApp.m_strModelPath = model->ModelPath();
        theApp.m_nWorkingPhase = 2;
        database = model->AddObject("Database", "Folder");
        clients = model->AddObject("Clients", "Database Table", database);
        clientId = model->AddObject("Client ID", "Integer", clients);
        clientName = model->AddObject("Client Name", "Text", clients);
        clientPhone = model->AddObject("Client Phone", "Text", clients);
        ui = model->AddObject("User Interface", "Folder");
        orders = model->AddObject("Orders", "Form", ui);
        picker = model->AddObject("Picker", "Dialog", ui);
        clerk = model->AddActor("Clerk");
        boss = model->AddActor("Boss");
        ExecuteModelSql("UPDATE ACTOR SET ActorShow_Name = Name");
        ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = REPLACE(Name, ' ', '_'), "
                        "Description = 'About ' || Name || ' }' || char(13, 10, 13, 10) WHERE Matter_ID IN (" +
                        Id(clients) + "," + Id(orders) + "," + Id(picker) + ")");
        ExecuteModelSql("INSERT INTO System_Defined_Name (List_Name, Item_Name) VALUES "
                        "('Component Allowed Actor Name', 'Clerk')");
        ExecuteModelSql("INSERT INTO Form_And_Transfer (FormingMatter_ID, Dialog_Return_Variables, Reset_Program, "
                        "Used_By, Discription, Form_Use_Database, RowCharNo, Line_Number) VALUES (" +
                        Id(orders) + ", ':" + Id(clientName) + "', 'Reset();' || char(13, 10, 13, 10), ':" +
                        Id(clerk) + "', 'Orders of a client', 1, 40, 12)");
        AddFormItemRow(orders, clientId, "EditBox");
        AddFormItemRow(orders, clientName, "EditBox");
        AddFormItemRow(orders, clientPhone, "EditBox");
        AddFormItemRow(orders, 900, "Button");
        AddFormItemRow(orders, 901, "Button");
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET Condition_Of_Hiding = 'Client Name:" + Id(clientName) +
                        " = \"\"' WHERE SubMatter_ID = " + Id(clientPhone));
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET Run_A_Dialog_Form = " + Id(picker) + ", Button_Used_By = ':" +
                        Id(clerk) + "', Run_Process_Form_Dialog = 'Pick:" + Id(picker) +
                        ";  Shop::Run;Check:7' WHERE SubMatter_ID = 900");
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET Button_Used_By = ':" + Id(boss) + "' WHERE SubMatter_ID = 901");
        model->OpenDirectories();
    }
    void TearDown() override
    {
        model.reset();
        MainFrameTest::TearDown();
    }

    // Runs Create Components: the list adds the chosen elements, then OK; the question is
    // answered, the name dialog gets the name typed (or is cancelled for an empty one).
    std::vector<CString> Run(const std::vector<long>& chosen, int answer, const char* name,
                             CString* pProposed = nullptr, int nLaterBoxes = 0)
    {
        MessageBoxScript boxes;
        DialogScript dialogs;
        dialogs.Add<CComponentListDlg>([&](CComponentListDlg& dlg) {
            CString caption;
            dlg.GetWindowText(caption);
            EXPECT_EQ(caption, "Add objects for creating object subtree, database table, or dialog forms. ");
            for (long id : chosen) {
                dialogs.Add<CNewMultiExistedDlg>([id](CNewMultiExistedDlg& chooser) {
                    UserSelect(IDC_NME_TREE, ItemOf(chooser, id));
                    UserClick(IDC_NME_ACCEPT);
                });
                UserClick(IDC_COMPONENT_ADD);
            }
            // The name dialog opens after this one has closed.
            if (answer == IDYES)
                dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) {
                    CString caption;
                    dlg.GetWindowText(caption);
                    EXPECT_EQ(caption, "Change the component name to be a short and proper name:");
                    if (pProposed)
                        *pProposed = dlg.m_strNewName;
                    if (name == nullptr) {
                        boxes.Answer(IDYES);
                        UserKey(VK_ESCAPE);
                        return;
                    }
                    UserType(IDC_NME_NEW_NAME, name);
                    for (int i = 0; i < nLaterBoxes; ++i)
                        boxes.Answer(IDOK);
                    UserClick(IDC_NME_ACCEPT);
                });
            boxes.Answer(answer);
            UserClick(IDOK);
        });
        EXPECT_TRUE(UserCommand(ID_CREATE_COMPONENTS));
        return boxes.Texts();
    }
    CString ComponentPath(const char* file) const { return program.File(CString("Designing Components/") + file); }

    TempFolder program;
    SavedValue<CString> programDirectory{ProgramDirectory};
    SavedValue<CString> modelPath{theApp.m_strModelPath};
    std::unique_ptr<DirectoryModelFixture> model;
    long database = 0, clients = 0, clientId = 0, clientName = 0, clientPhone = 0, ui = 0, orders = 0, picker = 0;
    long clerk = 0, boss = 0;
};

TEST_F(ComponentFileTest, AFormWritesItsTableItsDialogAndItselfTablesFirst)
{
    CString proposed;
    const std::vector<CString> boxes = Run({orders}, IDYES, "Shop", &proposed);
    EXPECT_EQ(proposed, "Clients__Picker__Orders");
    EXPECT_EQ(boxes, std::vector<CString>{"Do you want create a component base on the following object: Clients:" +
                                          Id(clients) + "? Picker:" + Id(picker) + "? Orders:" + Id(orders) + "? "});
    EXPECT_GOLDEN(ReadComponent(ComponentPath("Shop.comp")).Str(), "Component_shop.txt");
}

TEST_F(ComponentFileTest, FieldRules)
{
    const long note = model->AddObject("Note", "Label", clients);
    const long inner = model->AddObject("Inner", "Text", clientName);
    const long bare = model->AddObject("Bare", "Form", ui);
    (void)inner;
    ExecuteModelSql("UPDATE Matter SET Private_Type = '', Object_Storage = '' WHERE Matter_ID IN (" + Id(note) + "," +
                    Id(clients) + ")");
    const CString text = BuildComponentText({ReadComponentElement(Id(clients)), ReadComponentElement(Id(bare))}, "Clerk");
    struct Case
    {
        const char* what;
        CString part;
        bool present;
    };
    const Case cases[] = {
        {"empty storage columns get their defaults", "Database Table;{About Clients \\}};public;automatic;", true},
        {"but not for a label", Id(note) + ";Note;;;Label;{};;;;", true},
        {"only direct parts", ";Inner;", false},
        {"a form with neither transfer row nor items", "[[CFormAndTransferSet & CFormSubMatterSet]]\r\n\r\n", true},
        {"no end marker", "\r\n\r\n[[CFormAndTransferSet & CFormSubMatterSet]]\r\n\r\n", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text.Find(c.part) >= 0, c.present) << c.what << "\n" << text;
    EXPECT_EQ(text.Right(4), "\r\n\r\n");
}

TEST_F(ComponentFileTest, TheFileNameStaysInTheComponentsFolder)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Billing.old", "Billing.comp"}, {".x", ""},          {"a/b", "a_b.comp"},       {"Shop  ", "Shop.comp"},
        {"\"a.b\".c", "_a.b_.comp"},     {"..\\up", ""},      {"x:y*z?", "x_y_z_.comp"}, {"客户", "客户.comp"},
    };
    for (const auto& [name, file] : cases)
        EXPECT_EQ(ComponentFileName(name), file) << name;
}

TEST_F(ComponentFileTest, TheProposedNameAndTheWaysOutWithoutAFile)
{
    // 59 bytes joined are proposed as they stand; at 60 the last element's name is proposed.
    for (int length : {59, 60}) {
        const CString longName(CString('f', length - 9)); // "Clients__" is 9 bytes
        ExecuteModelSql("UPDATE Matter SET FormShow_Name = '" + longName + "' WHERE Matter_ID = " + Id(picker));
        CString proposed;
        Run({clients, picker}, IDYES, nullptr, &proposed);
        EXPECT_EQ(proposed, length == 59 ? "Clients__" + longName : longName) << length;
    }
    Run({clients}, IDNO, "");
    Run({clients}, IDYES, ".x");
    // Cancel, No and a name that is all extension leave no file, not even the folder.
    EXPECT_FALSE(AfxIsDirectory(program.File("Designing Components")));

    // A second run overwrites; a file where the folder should be is reported.
    Run({clients, picker}, IDYES, "Twice");
    Run({clients}, IDYES, "Twice");
    EXPECT_EQ(ReadComponent(ComponentPath("Twice.comp")).Find("[[Dialog]]"), -1);
    EXPECT_NE(ReadComponent(ComponentPath("Twice.comp")).Find("[[Database Table]]"), -1);

    TempFolder other;
    other.Write("Designing Components", "in the way");
    ProgramDirectory = other.Path();
    const std::vector<CString> boxes = Run({clients}, IDYES, "Blocked", nullptr, 1);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1], "9. The File Does Not Exist And Can Not Be Write: \r\n" + other.Path() +
                            "\\Designing Components\\Blocked.comp");
}
