#include "common/ProjectInfo.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "testing/SystemModelFixture.h"

#include <gtest/gtest.h>

TEST(ProjectInfo, TheFirstLoadNamesADefaultProjectAfterTheModelFile)
{
    struct Case { LPCTSTR stored; LPCTSTR loaded; };
    const Case cases[] = {
        {"Default Project Name", "Sales"},
        {"Default Project", "Sales"},
        {"", "Sales"},
        {"Shop", "Shop"},
    };
    for (const Case& c : cases) {
        ModelFixture model("Sales.old");
        theApp.m_strModelTitle = "Sales";
        theModelDatabase.m_pDatabase->ExecuteSQL(CString("UPDATE PROJECT_INFO SET Project_Name = '") + c.stored + "'");
        CProjectInfo info;
        ASSERT_TRUE(info.Load()) << c.stored;
        EXPECT_EQ(info.m_strProjectName, c.loaded);
        EXPECT_EQ(model.CountRows("PROJECT_INFO", CString("Project_Name = '") + c.loaded + "'"), 1) << c.stored;
        // The empty model's row.
        EXPECT_EQ(info.m_strProjectLanguage, "Chinese");
        EXPECT_EQ(info.m_nStartStateTag, -1);
        EXPECT_EQ(info.m_nGSTestStartTag, -1);
        EXPECT_EQ(info.m_bTopDownDesign, TRUE);
        EXPECT_EQ(info.m_bRequirePassword, FALSE);
        EXPECT_NE(info.m_timeCreated.GetTime(), 0);
    }
}

TEST(ProjectInfo, SaveWritesTheFieldsAndTheProgramsNameText)
{
    ModelFixture model;
    CProjectInfo info;
    info.m_strProjectName = "Clinic";
    info.m_strProjectLanguage = "English";
    info.m_strDescription = "Patients and visits";
    info.m_strChiefDesigner = "Li Wei";
    info.m_timeCreated = CTime(2022, 3, 4, 5, 6, 7);
    info.m_timeLastModified = CTime(2024, 8, 9, 10, 11, 12);
    info.m_bRequirePassword = TRUE;
    info.m_nStartStateTag = 12;
    info.m_strVersionText = "not written";
    info.m_strMessage = "hello";
    info.m_nGSTestStartTag = 34;
    info.m_bTopDownDesign = FALSE;
    ASSERT_TRUE(info.Save());

    CProjectInfo loaded;
    ASSERT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.m_strProjectName, "Clinic");
    EXPECT_EQ(loaded.m_strProjectLanguage, "English");
    EXPECT_EQ(loaded.m_strDescription, "Patients and visits");
    EXPECT_EQ(loaded.m_strChiefDesigner, "Li Wei");
    EXPECT_EQ(loaded.m_timeCreated, info.m_timeCreated);
    EXPECT_EQ(loaded.m_timeLastModified, info.m_timeLastModified);
    EXPECT_EQ(loaded.m_bRequirePassword, TRUE);
    EXPECT_EQ(loaded.m_nStartStateTag, 12);
    EXPECT_EQ(loaded.m_strVersionText, "_ Marlo Language");
    EXPECT_EQ(loaded.m_strMessage, "hello");
    EXPECT_EQ(loaded.m_nGSTestStartTag, 34);
    EXPECT_EQ(loaded.m_bTopDownDesign, FALSE);
    EXPECT_EQ(model.CountRows("PROJECT_INFO"), 1);
}

TEST(ProjectInfo, ATableWithoutItsRowFailsToLoadAndSaveAddsTheRow)
{
    ModelFixture model;
    theModelDatabase.m_pDatabase->ExecuteSQL("DELETE FROM PROJECT_INFO");
    CProjectInfo info;
    info.m_strProjectName = "kept?";
    EXPECT_FALSE(info.Load());
    EXPECT_EQ(model.CountRows("PROJECT_INFO"), 0);

    info.m_strProjectName = "Fresh";
    ASSERT_TRUE(info.Save());
    EXPECT_EQ(model.CountRows("PROJECT_INFO", "Project_Name = 'Fresh'"), 1);
    CProjectInfo loaded;
    EXPECT_TRUE(loaded.Load());
    EXPECT_EQ(loaded.m_strProjectName, "Fresh");
}

TEST(ProjectInfo, LoadAndSaveFailWithoutAConnection)
{
    // A closed connection whose connect text names a missing file.
    ModelFixture model;
    theModelDatabase.Close();
    CString saved = ModelConnectString;
    ModelConnectString = "ODBC;DRIVER=SQLite3;Database=" + model.Folder().File("missing.mdb");
    CProjectInfo info;
    EXPECT_FALSE(info.Load());
    EXPECT_FALSE(info.Save());
    ModelConnectString = saved;
}
