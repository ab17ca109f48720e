// The rule checks of captured submit buttons: kinds changed or kept, initial values written and
// the notes logged.

#include "browser/CaptureFixture_test.h"
#include "browser/CaptureText.h"
#include "common/ModelDatabase.h"
#include "model/ModelRows.h"
#include "platform/core/Path.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using capture::Id;

namespace {

CString ReadLog(const CString& path)
{
    std::ifstream file(std::string(NormalizePath(path)), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str().c_str();
}

enum Row { kKey = 1, kName = 2, kPlain = 4, kFiltered = 8 };

}  // namespace

TEST_F(CaptureFixture, ButtonRulesHoldTheKindAgainstTheFormsData)
{
    CWebCaptureSink& sink = Show("<p></p>");
    const long form = m_model.AddObject("Check Form", "Web Form", page);
    sink.m_scan.formSlots.resize(1);
    sink.m_scan.formSlots[0].strFormId = Id(form);
    sink.m_scan.nFormObjectId = form;
    CPageScanBox button;
    button.strBoxName = "Go";
    button.strBoxValue = "Go";
    button.nBoxItemId = 4242;
    const CString log = m_model.ModelPath() + "_Log";
    struct Case
    {
        const char* kind;
        int rows;
        std::vector<long> tables;
        const char* result;
        std::string note;  // a fragment of the one note logged; "" for none
        long keyEqualTo, nameEqualTo;
    } cases[] = {
        {"Button Select", kPlain, {}, "Button Select", "Note. This this button   'Button Select'  has no select rule.",
         -1, -1},
        {"Button Select", kName, {}, "Button Load", "It is better using 'Button Load' (id=4242) instead of 'Button Select'",
         -1, customerName},
        {"Button Select Deleting", kName, {customer}, "Button Delete Record",
         "It is better using 'Button Delete Record' (id=4242)", -1, customerName},
        {"Button Select", kKey | kFiltered, {}, "Button Select", "", customerId, -1},
        {"Button Save Existed", kName, {customer, orders}, "Button Create",
         "Note!, There are no Key Word of database table (id = " + std::string(Id(customer)) + " )", -1, -1},
        {"Button Save", kKey, {customer}, "Button Save", "There is only database data 'A Key Word'", -1, -1},
        {"Button Save", kKey | kName, {customer}, "Button Save", "", -1, -1},
        {"Button Load", kKey | kName, {customer}, "Button Load", "There are many database data in cluding", customerId, -1},
        {"Button Load", kPlain, {orders}, "Button Load",
         "Error! This 'Button Load' (id=4242) has no initial value (point to data) ", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.rows));
        DeleteRowsWhere<CFormSubMatterSet>("FormingMatter_ID = " + Id(form));
        auto add = [&](long s, long w, const char* hiding, const char* type, const char* filter) {
            m_model.AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& r) {
                r.m_FormingMatter_ID = form;
                r.m_SubMatter_ID = s;
                r.m_Web_SubMatter_ID = w;
                r.m_Condition_Of_Hiding = hiding;
                r.m_Item_Type = type;
                r.m_Filter_Rule = filter;
                r.m_Equal_To_Data = -1;
            });
        };
        if (c.rows & kKey)
            add(customerId, 9001, "FALSE", "EditBox", "");
        if (c.rows & kName)
            add(customerName, 9002, "TRUE", "EditBox", "");
        if (c.rows & kPlain)
            add(9003, 9003, "FALSE", "EditBox", "");
        if (c.rows & kFiltered)
            add(4242, 4242, "TRUE", c.kind, "x > 1");
        sink.m_scan.nFormTableIds = c.tables;
        sink.m_scan.strButtonSequence[0] = c.kind;
        const CString before = ReadLog(log);
        sink.CheckButtonRules(0, button);
        EXPECT_EQ(sink.m_scan.strButtonSequence[0], c.result);
        const CString added = ReadLog(log).Mid(before.GetLength());
        if (!c.note.empty())
            EXPECT_NE(added.Find(c.note.c_str()), -1) << added.GetString();
        else
            EXPECT_EQ(added, "");
        auto equalTo = [&](long s) {
            long value = -2;
            CFormSubMatterSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "FormingMatter_ID = " + Id(form) + " AND SubMatter_ID = " + Id(s);
            set.Open();
            if (!set.IsEOF())
                value = set.m_Equal_To_Data;
            set.Close();
            return value;
        };
        if (c.rows & kKey) {
            EXPECT_EQ(equalTo(customerId), c.keyEqualTo);
        }
        if (c.rows & kName) {
            EXPECT_EQ(equalTo(customerName), c.nameEqualTo);
        }
    }
}
