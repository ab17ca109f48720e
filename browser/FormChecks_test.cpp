// The form-level work of the page scan: the single database item's note and initial value, and
// the login button's user-name and password fields.

#include "browser/CaptureFixture_test.h"
#include "browser/CaptureText.h"
#include "common/ModelDatabase.h"
#include "platform/core/Path.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using capture::Id;

TEST_F(CaptureFixture, ALoginFormTakesItsUserAndPasswordItems)
{
    const long users = m_model.AddObject("Users", "Database Table", database);
    const long userName = m_model.AddObject("User_Name", "Text", users);
    const long password = m_model.AddObject("Password", "Text", users);
    const long other = m_model.AddObject("Other", "Database Table", database);
    const long otherPassword = m_model.AddObject("Password", "Text", other);
    CWebCaptureSink& sink = Show("<p></p>");
    const long form = m_model.AddObject("Login Form", "Web Form", page);
    auto add = [&](long s, long w, const char* type) {
        m_model.AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& r) {
            r.m_FormingMatter_ID = form;
            r.m_SubMatter_ID = s;
            r.m_Web_SubMatter_ID = w;
            r.m_Item_Type = type;
            r.m_Equal_To_Data = -1;
        });
    };
    add(otherPassword, 9000, "EditBox");  // of a table without a user-name choice
    add(userName, 9001, "EditBox");
    add(password, 9002, "EditBox");
    add(8000, 8000, "Button Login");
    sink.m_nCaptureState = 0;
    sink.m_scan.nFormObjectId = form;
    sink.m_scan.formSlots.resize(1);
    CPageScanSlot& slot = sink.m_scan.formSlots[0];
    slot.strFormId = Id(form);
    for (const char* name : {"User_Name", "Password"}) {
        CPageScanBox box;
        box.strBoxName = name;
        box.strBoxType = "text";
        box.nBoxTableId = users;
        slot.boxes.push_back(box);
    }
    sink.CheckFormLevel(0);
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "FormingMatter_ID = " + Id(form) + " AND SubMatter_ID = 8000";
    set.Open();
    ASSERT_FALSE(set.IsEOF());
    EXPECT_EQ(set.m_Same_Database_Data, ":" + Id(userName) + ";:" + Id(password));
    EXPECT_EQ(set.m_Run_A_Dialog_Form, users);
    set.Close();
    // Two database boxes, no key box, a plain input met: no initial values.
    EXPECT_EQ(m_model.CountRows("FORM_SUBMATTER", "Equal_To_Data > -1"), 0);
}

TEST_F(CaptureFixture, TheSingleDatabaseItemPointsToItself)
{
    CWebCaptureSink& sink = Show("<p></p>");
    const long form = m_model.AddObject("Amount Form", "Web Form", page);
    m_model.AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& r) {
        r.m_FormingMatter_ID = form;
        r.m_SubMatter_ID = amount;
        r.m_Web_SubMatter_ID = 9005;
        r.m_Item_Type = "EditBox";
        r.m_Equal_To_Data = -1;
    });
    sink.m_nCaptureState = 0;
    sink.m_scan.nFormObjectId = form;
    sink.m_scan.formSlots.resize(1);
    CPageScanSlot& slot = sink.m_scan.formSlots[0];
    slot.strFormId = Id(form);
    CPageScanBox box;
    box.strBoxName = "amount";
    box.strBoxType = "text";
    box.nBoxTableId = orders;
    box.nBoxItemId = amount;
    slot.boxes.push_back(box);
    box.strBoxName = "Go";
    box.strBoxType = "submit";
    slot.boxes.push_back(box);
    const CString log = m_model.ModelPath() + "_Log";
    auto read = [&]() {
        std::ifstream file(std::string(NormalizePath(log)), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return CString(text.str().c_str());
    };
    const CString before = read();
    sink.CheckFormLevel(0);
    EXPECT_NE(read().Mid(before.GetLength()).Find("Note. the web form (id=" + Id(form) +
                                                  ")  only has one database item (name=amount)."),
              -1);
    EXPECT_EQ(m_model.CountRows("FORM_SUBMATTER", "SubMatter_ID = " + Id(amount) + " AND Equal_To_Data = " + Id(amount)), 1);
}
