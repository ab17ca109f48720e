#include "common/OrvoApp.h"

#include "model/ModelObject.h"
#include "testing/OrvoTest.h"
#include "testing/SystemDirectoryFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

namespace {

class NodeNameCheckTest : public OrvoTest
{
protected:
    void SetUp() override
    {
        // Processes: the root "Sales Order" with the children "Pay" (native "付款") and "Ship".
        m_sales = m_model.AddProcess("Sales Order");
        m_pay = m_model.AddProcess("Pay", m_sales);
        m_ship = m_model.AddProcess("Ship", m_sales);
        ExecuteModelSql("UPDATE PROCESS SET ProcessShow_Name = '付款' WHERE Process_ID = " + Id(m_pay));
        // Objects: the root "Customer" with the members "Name" and "Phone" (native "电话").
        m_customer = m_model.AddObject("Customer", "Folder");
        m_model.AddObject("Name", "Text", m_customer);
        m_phone = m_model.AddObject("Phone", "Text", m_customer);
        ExecuteModelSql("UPDATE Matter SET FormShow_Name = '电话' WHERE Matter_ID = " + Id(m_phone));
        m_model.OpenDirectories();
    }
    static CString Id(long id) { return CModelObject::KeyText(id); }
    static CString SiblingMessage(const CString& name, long id)
    {
        return "Caution !  The same name (native name) '" + name + "'  has occurred in other sub node, its ID = '" +
               Id(id) + "'.";
    }

    DirectoryModelFixture m_model;
    long m_sales = -1, m_pay = -1, m_ship = -1, m_customer = -1, m_phone = -1;
};

} // namespace

TEST_F(NodeNameCheckTest, SiblingsClashByEitherNameExactlyButNeverWithThemselves)
{
    struct Case { long parent; LPCTSTR name; long own; long clashId; };
    const Case cases[] = {
        {m_sales, "Ship", m_ship, -1}, // renamed to its own name
        {m_sales, "Ship", -1, m_ship},
        {m_sales, "ship", -1, -1},     // case differs: no clash among siblings
        {m_sales, "付款", m_ship, m_pay}, // another sibling's native name
        {m_pay, "Ship", -1, -1},       // a parent without children
    };
    for (const Case& c : cases) {
        MessageBoxScript boxes;
        if (c.clashId >= 0)
            boxes.Answer(IDOK);
        EXPECT_EQ(theApp.CheckDuplicateNodeName(Id(c.parent), c.name, Id(c.own)), c.clashId >= 0) << c.name;
        if (c.clashId >= 0) {
            EXPECT_EQ(boxes.Texts(), (std::vector<CString>{SiblingMessage(c.name, c.clashId)}));
        }
    }
}

TEST_F(NodeNameCheckTest, EachKindLooksAtItsOwnSiblings)
{
    m_boxes.Answer(IDOK);
    EXPECT_TRUE(theApp.CheckDuplicateMatterName(Id(m_customer), "电话", "-1"));
    EXPECT_EQ(m_boxes.LastText(), SiblingMessage("电话", m_phone));
    EXPECT_FALSE(theApp.CheckDuplicateMatterName(Id(m_customer), "Ship", "-1"));
    EXPECT_FALSE(theApp.CheckDuplicateActorName(Id(m_customer), "Phone", "-1"));
}

TEST_F(NodeNameCheckTest, RootsAreComparedByProgrammingNameWithTheProcessRoots)
{
    struct Case { LPCTSTR name; long own; BOOL clash; };
    const Case cases[] = {
        {"Sales-Order", -1, TRUE},     // the same programming name, another text
        {"Sales Order", m_sales, FALSE}, // the root itself
        {"Customer", -1, FALSE},       // an Object root: not a root of the process directory
        {"Pay", -1, FALSE},            // not a root
    };
    for (const Case& c : cases) {
        for (int kind = 0; kind < 4; ++kind) {
            MessageBoxScript boxes;
            if (c.clash)
                boxes.Answer(IDOK);
            // A parent id of 0, below 0 or no number at all stands for a root.
            LPCTSTR parent = kind == 0 ? "0" : kind == 1 ? "-1" : "x";
            CString own = Id(c.own);
            BOOL clash = kind == 0   ? theApp.CheckDuplicateNodeName(parent, c.name, own)
                         : kind == 1 ? theApp.CheckDuplicateMatterName(parent, c.name, own)
                         : kind == 2 ? theApp.CheckDuplicateActorName(parent, c.name, own)
                                     : theApp.CheckDuplicateProcessName(parent, c.name, own);
            EXPECT_EQ(clash, c.clash) << c.name << " " << kind;
            if (c.clash) {
                EXPECT_EQ(boxes.LastText(), "Wrong!  A root can not have the same name (native name) with another root.");
            }
        }
    }
}
