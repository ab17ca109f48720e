// The registry writer: the model's data source pointed at another database, and its two failures.

#include "common/RegistryValues.h"

#include "platform/core/CoreTestSupport_test.h"
#include "platform/db/DataSource.h"
#include "platform/db/Database.h"
#include "testing/MessageBoxScript.h"
#include "testing/SystemModelFixture.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

TEST(SetRegString, RewritesTheDatabaseOfTheDataSource)
{
    ModelFixture model;
    const char* name = "Marlo Model  (2)";
    ASSERT_TRUE(AfxRegisterDataSource(name, model.Folder().File("gone.mdb"), "Orvo"));
    MessageBoxScript boxes;
    SetRegString(HKEY_CURRENT_USER, CString("SOFTWARE\\ODBC\\odbc.ini\\") + name, "DBQ", model.ModelPath());
    EXPECT_TRUE(boxes.Texts().empty());
    // A connection through the data source now reaches the model.
    CDatabase db;
    ASSERT_TRUE(db.Open(nullptr, FALSE, FALSE, CString("ODBC;DSN=") + name));
    db.ExecuteSQL("INSERT INTO Matter (Matter_ID, Name) VALUES (77, 'Through the data source')");
    db.Close();
    EXPECT_EQ(model.CountRows("Matter", "Matter_ID = 77"), 1);
    AfxRemoveDataSource(name);
}

TEST(SetRegString, ShowsWhichStepFailed)
{
    TempFolder tmp;
    MessageBoxScript boxes;
    boxes.Answer(IDOK).Answer(IDOK);
    {
        // No key can be made while a file stands where the configuration folder should be.
        EnvGuard config("XDG_CONFIG_HOME", tmp.Write("config", "x"));
        SetRegString(HKEY_CURRENT_USER, "Software\\Orvo", "Name", "value");
    }
    // The key is made, but the driver manager takes no data source of this name.
    EnvGuard config("XDG_CONFIG_HOME", tmp.File("store"));
    SetRegString(HKEY_CURRENT_USER, "SOFTWARE\\ODBC\\odbc.ini\\Bad[Name", "DBQ", tmp.File("m.mdb"));
    EXPECT_EQ(boxes.Texts(),
              (std::vector<CString>{"SetRegString::RegCreateKeyEX failed!", "SetRegString::RegSetValueEX failed!"}));
}
