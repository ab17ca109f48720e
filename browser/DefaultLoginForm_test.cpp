// The key and login members of a captured page's table: the key dialog and its list, the login
// table, the automatic key, the hidden key items, the buttons that save, and the login members.

#include "app/KillChildren_test.h"
#include "browser/CaptureFixture_test.h"
#include "dialogs/SelectOneDlg.h"
#include "browser/CaptureText.h"
#include "formrules/FormSubMatterObject.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/GraphicsTree.h"
#include "model/ModelRows.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"
#include "testing/SqliteQuery.h"

#include <sqlite3.h>
#include <unistd.h>

#include <gtest/gtest.h>

using capture::Id;

namespace {

class KeyFixture : public CaptureFixture
{
protected:
    void SetUp() override
    {
        CaptureFixture::SetUp();
        secondForm = m_model.AddObject("Second Form", "Web Form", page);
        addButton = m_model.AddObject("Add", "Button Create", sourceForm);
        m_model.AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
            s.m_FormingMatter_ID = sourceForm;
            s.m_SubMatter_ID = addButton;
            s.m_Item_Type = "Button Create";
        });
        command = m_model.AddProcess(Id(addButton) + "::Add", -1, "Program Command");
        other = m_model.AddProcess("9999::Add", -1, "Program Command");
        ForEachModelRow<CMatterSet>("Matter_ID = " + Id(page), [](CMatterSet& s) {
            s.Edit();
            s.m_Programming_Object_Name = "Shop_Page";
            s.Update();
            return false;
        });
        m_model.OpenDirectories();
        theOrderTableName.Empty();
        theOrderPageKind.Empty();
    }
    // A fresh sink on the page with the page's table and scan results.
    CWebCaptureSink& Start(long table, BOOL bSubmit, const char* keyType = "")
    {
        CWebCaptureSink& sink = Show("<p></p>");
        m_pDoc->LoadFormItems();
        sink.m_nPageTableId = table;
        sink.m_bHasNewDataBox = bSubmit;
        sink.m_strKeyDataType = keyType;
        return sink;
    }
    long Member(long table, const CString& name)
    {
        long id = -1;
        ForEachModelRow<CMatterSubMatterSet>("Matter_ID = " + Id(table), [&](CMatterSubMatterSet& pair) {
            CString memberName;
            ReadFirstModelValue("Matter_ID = " + Id(pair.m_SubMatter_ID), &CMatterSet::m_Name, memberName);
            if (memberName == name)
                id = pair.m_SubMatter_ID;
            return id < 0;
        });
        return id;
    }
    CString Matter(long id, CString CMatterSet::*column)
    {
        CString value;
        ReadFirstModelValue("Matter_ID = " + Id(id), column, value);
        return value;
    }
    long Rows(long form, long item)
    {
        return m_model.CountRows("FORM_SUBMATTER",
                                 "FormingMatter_ID = " + Id(form) + " AND SubMatter_ID = " + Id(item));
    }
    template <class T>
    T Row(long form, long item, T CFormSubMatterSet::*column)
    {
        T value{};
        ReadFirstModelValue("FormingMatter_ID = " + Id(form) + " AND SubMatter_ID = " + Id(item), column, value);
        return value;
    }
    BOOL HasLoginMembers(long table)
    {
        return Member(table, "_IP_Address") >= 0 && Member(table, "_IP_Not_Permit") >= 0 &&
               Member(table, "_IP_Time") >= 0;
    }
    long secondForm = -1, addButton = -1, command = -1, other = -1;
    SavedValue<CString> m_savedKeyName{theOrderTableName};
    SavedValue<CString> m_savedArrows{theOrderArrowLines};
    SavedValue<CString> m_savedEquals{theOrderEqualLines};
    SavedValue<CString> m_savedFile{theOrderPageFile};
};

}  // namespace

TEST_F(KeyFixture, ALoginTablesUserFieldBecomesTheKeyAndTheButtonsSave)
{
    const long users = m_model.AddObject("Users", "Database Table", database);
    const long position = m_model.AddObject("position", "Text", users);
    const long since = m_model.AddObject("Since", "Date", users);
    const long password = m_model.AddObject("user password", "Password", users);
    const long user = m_model.AddObject("user name", "Text", users);
    // The user field already is an item of the first form: it is only relinked there.
    m_model.AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
        s.m_FormingMatter_ID = sourceForm;
        s.m_SubMatter_ID = user;
        s.m_Y1 = -500;
    });
    const long more = m_model.AddObject("More", "Button Create", secondForm);
    const long elsewhere = m_model.AddObject("Elsewhere", "Button Create");  // on no form of the page
    m_model.OpenDirectories();
    CWebCaptureSink& sink = Start(users, TRUE);
    DialogScript dialogs;
    dialogs.Add<CSelectOneDlg>([&](CSelectOneDlg& dlg) {
        EXPECT_EQ(dlg.m_strTitle, "Select an item which has no two same values in your database as A KEY:");
        EXPECT_EQ(dlg.m_strNameList, "position    :" + Id(position) + ";user password    :" + Id(password) +
                                         ";user name    :" + Id(user));
        EXPECT_EQ(dlg.m_nSelectedIndex, 2);
        UserClick(IDC_SELECT_ONE_ACCEPT);
    });
    EXPECT_EQ(sink.CreateDefaultLoginForm(), user);
    (void)since;
    EXPECT_EQ(Matter(user, &CMatterSet::m_Data_Type), "Database Key Text255");
    const CString code = "\"[:" + Id(user) + "] = '\" + :" + Id(user) + " +  \"'\"";
    // Relinked on the first form, inserted hidden on the second.
    EXPECT_EQ(Rows(sourceForm, user), 1);
    EXPECT_EQ(Row(sourceForm, user, &CFormSubMatterSet::m_Y1), -500);
    EXPECT_EQ(Row(sourceForm, user, &CFormSubMatterSet::m_Condition_Of_Hiding), CString("FALSE"));
    EXPECT_EQ(Row(sourceForm, user, &CFormSubMatterSet::m_Equal_To_Data), user);
    EXPECT_EQ(Row(sourceForm, user, &CFormSubMatterSet::m_Filter_Rule), code);
    EXPECT_EQ(Rows(secondForm, user), 1);
    EXPECT_EQ(Row(secondForm, user, &CFormSubMatterSet::m_Condition_Of_Hiding), CString("TRUE"));
    EXPECT_EQ(Row(secondForm, user, &CFormSubMatterSet::m_Filter_Rule), code);
    EXPECT_EQ(Row(secondForm, user, &CFormSubMatterSet::m_Y1), -21);
    EXPECT_EQ(Row(secondForm, user, &CFormSubMatterSet::m_Y2), -51);
    EXPECT_EQ(Row(secondForm, user, &CFormSubMatterSet::m_RowCharNo), 26L);
    EXPECT_EQ(sink.m_nFieldTop, -65);
    // The page's items follow the rows.
    int onSecond = 0;
    for (POSITION pos = m_pDoc->m_listItems.GetHeadPosition(); pos;) {
        auto* item = static_cast<CFormSubMatterObject*>(m_pDoc->m_listItems.GetNext(pos));
        if (item->SubMatter_ID == user && item->FormingMatter_ID == secondForm) {
            ++onSecond;
            EXPECT_EQ(item->Condition_Of_Hiding, "FALSE");
            EXPECT_FALSE(item->Allow_Empty_Value);
            EXPECT_EQ(item->Filter_Rule, code);
        }
    }
    EXPECT_EQ(onSecond, 1);

    // The Create button saves now, with its row, node and command process.
    const CString save = "Button Save" + Id(addButton);
    EXPECT_EQ(Matter(addButton, &CMatterSet::m_Name), save);
    EXPECT_EQ(Matter(addButton, &CMatterSet::m_FormShow_Name), "Button Save");
    EXPECT_EQ(Matter(addButton, &CMatterSet::m_Programming_Object_Name), "Button_Save" + Id(addButton));
    EXPECT_EQ(Matter(addButton, &CMatterSet::m_Data_Type), "Button Save");
    EXPECT_EQ(Row(sourceForm, addButton, &CFormSubMatterSet::m_Item_Type), CString("Button Save"));
    EXPECT_EQ(Matter(more, &CMatterSet::m_Name), "Button Save" + Id(more));
    EXPECT_EQ(Matter(elsewhere, &CMatterSet::m_Data_Type), "Button Create");
    auto* node = DYNAMIC_DOWNCAST(CGraphicsTreeNode, m_model.ObjectDirectory()->FindNode(Id(addButton)));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetLabelRef(), save);
    EXPECT_EQ(node->GetNativeLabelRef(), "Button Save");
    CString processName;
    ReadFirstModelValue("Process_ID = " + Id(command), &CProcessSet::m_Name, processName);
    EXPECT_EQ(processName, Id(addButton) + "::Button Save" + Id(addButton) + ";");
    auto* processNode = DYNAMIC_DOWNCAST(CGraphicsTreeNode, m_model.ProcessDirectory()->FindNode(Id(command)));
    ASSERT_NE(processNode, nullptr);
    EXPECT_EQ(processNode->GetLabelRef(), processName);
    ReadFirstModelValue("Process_ID = " + Id(other), &CProcessSet::m_Name, processName);
    EXPECT_EQ(processName, "9999::Add");

    // The login members, and no items for them; the submit flag is used up.
    EXPECT_TRUE(HasLoginMembers(users));
    EXPECT_EQ(Matter(Member(users, "_IP_Not_Permit"), &CMatterSet::m_Data_Type), "Boolean");
    EXPECT_EQ(m_model.CountRows("FORM_SUBMATTER", "SubMatter_ID = " + Id(Member(users, "_IP_Address"))), 0);
    EXPECT_FALSE(sink.m_bHasNewDataBox);
    sink.AddOrLinkFormItem(sourceForm, Member(users, "_IP_Time"), -1, "TRUE");
    EXPECT_EQ(m_model.CountRows("FORM_SUBMATTER", "SubMatter_ID = " + Id(Member(users, "_IP_Time"))), 0);
}

TEST_F(KeyFixture, ACancelledKeyDialogMakesTheAutomaticKey)
{
    const long users = m_model.AddObject("Users", "Database Table", database);
    const long position = m_model.AddObject("Position", "Text", users);
    const long password = m_model.AddObject("Password", "Password", users);
    const long login = m_model.AddObject("login userid", "Text", users);  // no user member
    m_model.AddRow<CSubmitTargetsSet>([&](CSubmitTargetsSet& s) {
        s.m_FormingMatterID = sourceForm;
        s.m_Target_Data_List = "Customer";
    });
    m_model.AddRow<CSubmitTargetsSet>([&](CSubmitTargetsSet& s) {
        s.m_FormingMatterID = secondForm;
        s.m_Target_Data_List = "Order Id";
        s.m_Send_Same_Data_List = "order_id";
    });
    m_model.AddRow<CSubmitTargetsSet>([&](CSubmitTargetsSet& s) {
        s.m_FormingMatterID = secondForm;
        s.m_Target_Data_List = "a;b";
    });
    m_model.OpenDirectories();
    CWebCaptureSink& sink = Start(users, TRUE);
    theOrderArrowLines = ";a --> b";
    DialogScript dialogs;
    dialogs.Add<CSelectOneDlg>([&](CSelectOneDlg& dlg) {
        EXPECT_EQ(dlg.m_strNameList, "Position    :" + Id(position) + ";Password    :" + Id(password) +
                                         ";login userid    :" + Id(login) +
                                         ";(add-in a new index number as 'Database Auto Key')");
        EXPECT_EQ(dlg.m_nSelectedIndex, 3);
        UserClick(IDC_SELECT_ONE_CANCEL);
    });
    const long key = sink.CreateDefaultLoginForm();
    EXPECT_EQ(key, Member(users, "Shop_Page_ID"));
    ASSERT_GE(key, 0);
    EXPECT_EQ(Matter(key, &CMatterSet::m_Data_Type), "Database Auto Key Long");
    EXPECT_EQ(theOrderArrowLines, "");
    const CString code = "\"[:" + Id(key) + "] = \" + theCnv.Long_To_String(:" + Id(key) + ")";
    EXPECT_EQ(Row(secondForm, key, &CFormSubMatterSet::m_Filter_Rule), code);
    EXPECT_EQ(Row(sourceForm, key, &CFormSubMatterSet::m_Condition_Of_Hiding), CString("TRUE"));
    // The targets of a single data name send the key.
    std::vector<CString> sent;
    ForEachModelRow<CSubmitTargetsSet>("", [&](CSubmitTargetsSet& s) {
        sent.push_back(s.m_Send_Same_Data_List);
        return true;
    });
    EXPECT_EQ(sent, (std::vector<CString>{"Shop_Page_ID:" + Id(key), "order_id", ""}));
    // A new key converts no buttons.
    EXPECT_EQ(Matter(addButton, &CMatterSet::m_Data_Type), "Button Create");
    EXPECT_TRUE(HasLoginMembers(users));
}

// The paths by the scan's results, the page directives and the data source.
TEST_F(KeyFixture, ThePathFollowsTheScanAndThePageDirectives)
{
    struct Case
    {
        const char* what;
        BOOL bTable, bSubmit;
        const char* keyType;
        long source;  // 0: none (-1), 1: the Customer table
        const char *mode, *keyName;
        int noDatabase;
        const char* expectedKey;  // member name of the result; "" for -1
        const char* keyDataType;  // the key's data type afterwards
        BOOL bItems, bLogin, bButtonsSave;
    };
    const std::vector<Case> cases = {
        {"no table", FALSE, TRUE, "", 0, "", "", 0, "", "", FALSE, FALSE, FALSE},
        {"mode new without a key name", TRUE, TRUE, "", 0, "new", "", 0, "Shop_Page_ID", "Database Auto Key Long",
         TRUE, TRUE, FALSE},
        {"mode new names its key", TRUE, TRUE, "", 0, "new", "Name", 0, "Name", "Database Key Text255", TRUE, TRUE,
         TRUE},
        {"a named password key", TRUE, TRUE, "", 0, "", "Secret", 0, "Secret", "Password", TRUE, TRUE, TRUE},
        {"another mode keeps an unknown key name", TRUE, TRUE, "", 0, "notnewdatabase", "Nobody", 0, "Shop_Page_ID",
         "Database Auto Key Long", TRUE, TRUE, FALSE},
        {"no submit: the key by type", TRUE, FALSE, "", 0, "", "", 0, "Customer_ID", "Database Auto Key Long", TRUE,
         TRUE, FALSE},
        {"a key marker", TRUE, TRUE, "Database Key Long", 0, "", "", 0, "", "", FALSE, TRUE, FALSE},
        {"a chosen data source", TRUE, TRUE, "", 1, "", "", 0, "", "", FALSE, TRUE, FALSE},
        {"no database data", TRUE, FALSE, "", 0, "", "", 1, "Customer_ID", "Database Auto Key Long", TRUE, FALSE,
         FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const long users = m_model.AddObject("Users", "Database Table", database);
        m_model.AddObject("Name", "Text", users);
        m_model.AddObject("Secret", "Password", users);
        // The key by type is the customer table's; the other cases use a table of their own.
        const long table = !c.bTable ? -1 : CString(c.what).Left(9) == "no submit" || c.noDatabase ? customer : users;
        CWebCaptureSink& sink = Start(table, c.bSubmit, c.keyType);
        SavedValue<long> source{CaptureSourceTableId};
        SavedValue<int> noDatabase{CaptureWithoutDatabase};
        CaptureSourceTableId = c.source ? customer : -1;
        CaptureWithoutDatabase = c.noDatabase;
        theOrderPageKind = c.mode;
        theOrderTableName = c.keyName;
        ForEachModelRow<CMatterSet>("Matter_ID = " + Id(addButton), [](CMatterSet& s) {
            s.Edit();
            s.m_Data_Type = "Button Create";
            s.Update();
            return false;
        });
        const long key = sink.CreateDefaultLoginForm();
        const long expected = *c.expectedKey ? Member(table, c.expectedKey) : -1;
        EXPECT_EQ(key, expected);
        if (expected >= 0) {
            EXPECT_EQ(Matter(key, &CMatterSet::m_Data_Type), c.keyDataType);
            EXPECT_EQ(Rows(sourceForm, key) + Rows(secondForm, key), c.bItems ? 2 : 0);
        }
        if (table >= 0) {
            EXPECT_EQ(HasLoginMembers(table), c.bLogin);
        }
        EXPECT_EQ(Matter(addButton, &CMatterSet::m_Data_Type), c.bButtonsSave ? "Button Save" : "Button Create");
        // The directives are used up wherever a key was settled or a key marker stands.
        if (c.bSubmit && c.source == 0 && table >= 0) {
            EXPECT_EQ(theOrderPageKind, "");
        }
        // The next case's table is a new one.
        ForEachModelRow<CMatterSet>("Matter_ID = " + Id(users), [](CMatterSet& s) {
            s.Edit();
            s.m_Name = "Old Users";
            s.Update();
            return false;
        });
        DeleteRowsWhere<CFormSubMatterSet>("Item_Type = 'EditBox' AND Web_SubMatter_ID = -1");
        DeleteRowsWhere<CMatterSubMatterSet>("Matter_ID = " + Id(customer) + " AND SubMatter_ID > " + Id(amount));
    }
}

// The default login form killed inside its writes: a child of the test makes it (the key dialog
// cancelled, so that the automatic key is made, placed on the forms and sent by the targets, and
// the login members added) and is killed at the row ORVO_KILL_AT counts to. The model then holds
// all of it or none of it. The children are this test program again (app/KillChildren_test.h).
namespace {

// The rows the login form writes, and what the submit targets send.
const char kLoginFormState[] = "SELECT (SELECT count(*) FROM Matter) || ' ' || (SELECT count(*) FROM Matter_SubMatter) || "
                               "' ' || (SELECT count(*) FROM FORM_SUBMATTER) || ' ' || "
                               "ifnull((SELECT group_concat(ifnull(Send_Same_Data_List, ''), ',') FROM SUBMIT_TARGETS), '-')";

} // namespace

TEST_F(KeyFixture, DISABLED_KillChild)
{
    const char* killAt = std::getenv("ORVO_KILL_AT");
    ASSERT_TRUE(killAt);
    // The connection is made again, so that it counts the rows written into it.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(killchild::WatchRowWrites));
    theModelDatabase.Close();
    theModelDatabase.OpenIfClosed();
    const long users = m_model.AddObject("Users", "Database Table", database);
    m_model.AddObject("Position", "Text", users);
    m_model.AddObject("Password", "Password", users);
    m_model.AddRow<CSubmitTargetsSet>([&](CSubmitTargetsSet& s) {
        s.m_FormingMatterID = secondForm;
        s.m_Target_Data_List = "Order Id";
    });
    m_model.OpenDirectories();
    CWebCaptureSink& sink = Start(users, TRUE);
    killchild::Report("model " + m_model.ModelPath().Str());
    killchild::Report("before " + QueryWithSqlite(m_model.ModelPath(), kLoginFormState).at(0));
    DialogScript dialogs;
    dialogs.Add<CSelectOneDlg>([](CSelectOneDlg&) { UserClick(IDC_SELECT_ONE_CANCEL); });
    killchild::g_rowWritesBeforeKill = std::atoi(killAt);
    killchild::Report("begun");
    sink.CreateDefaultLoginForm();
    killchild::Report("done " + std::to_string(killchild::g_rowWritesCounted));
    for (;;)
        ::pause();
}

TEST(DefaultLoginFormKill, ALoginFormKilledAtAnyOfItsRowsKeepsAllOfItOrNone)
{
    killchild::KillAtEachRow("login", "KeyFixture.DISABLED_KillChild", kLoginFormState,
                             [](const std::string& before, const std::string& whole) {
                                 // The key and the three login members, each a member of the table;
                                 // the key sent by the target.
                                 EXPECT_NE(whole, before);
                                 EXPECT_EQ(std::atoi(whole.c_str()), std::atoi(before.c_str()) + 4) << whole;
                                 EXPECT_NE(whole.find("Shop_Page_ID:"), std::string::npos) << whole;
                             });
}
