// Initial-value links between the items of a captured page: which pairs may be linked, the
// questions and refusals, the stored link and the filter code of the database item.

#include "browser/CaptureFixture_test.h"
#include "browser/CaptureText.h"
#include "common/ModelDatabase.h"
#include "designer/DesignerGlobals.h"
#include "formrules/FormSubMatterObject.h"
#include "model/ModelRows.h"
#include "testing/MessageBoxScript.h"

#include <gtest/gtest.h>

using capture::Id;

namespace {

const CString kEnd = "\r\n\t\t";

class LinkFixture : public CaptureFixture
{
protected:
    void SetUp() override
    {
        CaptureFixture::SetUp();
        city = m_model.AddObject("City", "Text", customer);
        active = m_model.AddObject("Active", "Boolean", customer);
        note = m_model.AddObject("Note", "Text", sourceForm);
        memo = m_model.AddObject("Memo", "Text", sourceForm);
        flag = m_model.AddObject("Flag", "Boolean", sourceForm);
        tree = m_model.AddObject("Places", "Directory Tree", sourceForm);
        caption = m_model.AddObject("Caption", "Label", sourceForm);
        loose = m_model.AddObject("Loose", "Text");  // a member of nothing
        for (long id : {customerName, customerId, city, active, note, memo, flag, tree, caption, loose, buy})
            m_model.AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
                s.m_FormingMatter_ID = sourceForm;
                s.m_SubMatter_ID = id;
            });
        SetMatter(customerName, [](CMatterSet& s) { s.m_Programming_Object_Name = "Customer_Name"; });
        SetMatter(customerId, [](CMatterSet& s) { s.m_Programming_Object_Name = "Customer_ID"; });
        SetMatter(note, [](CMatterSet& s) { s.m_Programming_Object_Name = "Note"; });
        Reset();
    }
    // No link anywhere, the page's value set, and a fresh sink on the page.
    void Reset()
    {
        ForEachModelRow<CFormSubMatterSet>("", [](CFormSubMatterSet& s) {
            s.Edit();
            s.m_Equal_To_Data = -1;
            s.m_Filter_Rule.Empty();
            s.Update();
            return true;
        });
        SetMatter(page, [](CMatterSet& s) { s.m_Special_Initial_Value = "first"; });
        Show("<p></p>");
        m_pDoc->m_pPageObject->m_strSpecialInitialValue = "first";
        m_pDoc->LoadFormItems();
    }
    void SetMatter(long id, const std::function<void(CMatterSet&)>& change)
    {
        ForEachModelRow<CMatterSet>("Matter_ID = " + Id(id), [&](CMatterSet& s) {
            s.Edit();
            change(s);
            s.Update();
            return false;
        });
    }
    CFormSubMatterObject Item(long id, const char* itemType)
    {
        CFormSubMatterObject item;
        item.SubMatter_ID = id;
        item.FormingMatter_ID = sourceForm;
        item.Item_Type = itemType;
        ForEachModelRow<CMatterSet>("Matter_ID = " + Id(id), [&](CMatterSet& s) {
            item.Name = s.m_Name;
            item.Data_Type = s.m_Data_Type;
            return false;
        });
        return item;
    }
    template <class T>
    T Row(long id, T CFormSubMatterSet::*column)
    {
        T value{};
        ReadFirstModelValue("FormingMatter_ID = " + Id(sourceForm) + " AND SubMatter_ID = " + Id(id), column, value);
        return value;
    }
    CString PageValue()
    {
        CString value;
        ReadFirstModelValue("Matter_ID = " + Id(page), &CMatterSet::m_Special_Initial_Value, value);
        return value;
    }
    long city = -1, active = -1, note = -1, memo = -1, flag = -1, tree = -1, caption = -1, loose = -1;
    SavedValue<CFormSubMatterObject> m_savedLast{theSelectedItem};
    SavedValue<CFormSubMatterObject> m_savedPrior{thePreviousSelectedItem};
};

}  // namespace

TEST_F(LinkFixture, LinksAreRefusedAskedAndStored)
{
    const CString m1 = CString("Caution ! Your previous clicked one box is not a edit text box, or clicked on an empty "
                               "place.\n") +
                       "Be sure, tere is no initial value (or send to) for non-text box such as Label, GroupBox, "
                       "Button, Picture.";
    const CString m3 = CString("Caution ! No one of two is a database record data.\n") +
                       "So, you may define 'Reset New Value' instead of 'Set Initial Value'.";
    auto label = [&](long id, const char* name) { return CString(name) + ":" + Id(id); };
    struct Case
    {
        const char* what;
        long prior;
        const char* priorType;
        long last;
        const char* lastType;
        int answer;  // 0: no question
        CString box;
        long linked;        // the prior row's Equal_To_Data afterwards
        long codeItem;      // the item whose Filter_Rule is checked (-1 none)
        CString rule;       // its Filter_Rule afterwards
        BOOL bPageCleared;  // the page's Special_Initial_Value emptied in its row
    };
    const std::vector<Case> cases = {
        {"a label gives", caption, "Label", note, "EditBox", 0, m1, -1, -1, "", FALSE},
        {"a button takes", city, "EditBox", buy, "Button Transfer", 0, m1, -1, -1, "", FALSE},
        {"a picture takes", city, "Picture", note, "EditBox", 0, m1, -1, -1, "", FALSE},
        {"two plain boxes", note, "EditBox", memo, "EditBox", 0, m3, -1, -1, "", FALSE},
        {"classes differ", customerName, "EditBox", customerId, "EditBox", 0,
         "Error! in the form (ID = " + Id(page) + "), \nthe item (ID = " + Id(customerId) +
             ") has a limited from the item (ID = " + Id(customerName) +
             ").\nA problem is:  their data type are not the same. You must change their data type to be the same.\n",
         -1, -1, "", FALSE},
        {"a tree sends", tree, "Directory Tree", note, "EditBox", IDYES,
         "The '" + label(tree, "Places") + "'  will send its value to " + label(note, "Note") + "'", note, tree, "",
         FALSE},
        {"a tree is asked, no", note, "EditBox", tree, "Directory Tree", IDNO,
         "The '" + label(tree, "Places") + "'  will send its value to " + label(note, "Note") + "'", -1, -1, "", FALSE},
        {"a plain box gives to data", city, "EditBox", note, "EditBox", IDYES,
         "The '" + label(city, "City") + "'  will get its initial value from '" + label(note, "Note") + "'", note, city,
         "\"[City:" + Id(city) + "] = '\" + Note:" + Id(note) + " +  \"'\"" + kEnd, TRUE},
        {"data gives to a plain box", note, "EditBox", city, "EditBox", IDYES,
         "The '" + label(city, "City") + "'  will get its initial value from '" + label(note, "Note") + "'", city,
         city, "", TRUE},
        {"an owner-less box gives", city, "EditBox", loose, "EditBox", IDYES,
         "The '" + label(city, "City") + "'  will get its initial value from '" + label(loose, "Loose") + "'", loose,
         city, "\"[City:" + Id(city) + "] = '\" +  +  \"'\"" + kEnd, TRUE},
        {"no to the question", city, "EditBox", note, "EditBox", IDNO,
         "The '" + label(city, "City") + "'  will get its initial value from '" + label(note, "Note") + "'", -1, -1,
         "", FALSE},
        {"two BOOL items", active, "CheckBox", flag, "CheckBox", IDYES,
         "The '" + label(active, "Active") + "'  will get its initial value from '" + label(flag, "Flag") + "'", flag,
         active, "", TRUE},
        {"two database items", customerName, "EditBox", city, "EditBox", IDYES,
         "The '" + label(customerName, "Name") + "'  will be the same as " + label(city, "City") + "'", city,
         customerName, "\"[Name:" + Id(customerName) + "] = '\" + :" + Id(city) + " +  \"'\"" + kEnd, FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        MessageBoxScript boxes;
        if (c.answer)
            boxes.Answer(c.answer);
        else
            boxes.Answer(IDOK);
        thePreviousSelectedItem = Item(c.prior, c.priorType);
        theSelectedItem = Item(c.last, c.lastType);
        m_sink->LinkInitialValue();
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{c.box});
        EXPECT_EQ(Row(c.prior, &CFormSubMatterSet::m_Equal_To_Data), c.linked);
        if (c.codeItem >= 0) {
            EXPECT_EQ(Row(c.codeItem, &CFormSubMatterSet::m_Filter_Rule), c.rule);
        }
        EXPECT_EQ(PageValue(), c.bPageCleared ? "" : "first");
    }
}

TEST_F(LinkFixture, ASelfLinkClearsThePagesValueAndPointsToItself)
{
    MessageBoxScript boxes;
    boxes.Answer(IDYES);
    thePreviousSelectedItem = Item(customerName, "EditBox");
    theSelectedItem = Item(customerName, "EditBox");
    m_sink->LinkInitialValue();
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{"The 'Name:" + Id(customerName) + "'  will be the same as Name:" +
                                                  Id(customerName) + "'"});
    EXPECT_EQ(Row(customerName, &CFormSubMatterSet::m_Equal_To_Data), customerName);
    EXPECT_EQ(thePreviousSelectedItem.Equal_To_Data, customerName);
    EXPECT_EQ(m_pDoc->m_pPageObject->m_strSpecialInitialValue, "");
    EXPECT_EQ(PageValue(), "");
    const CString rule = "\"[Name:" + Id(customerName) + "] = '\" + Customer_Name:" + Id(customerName) + " +  \"'\"" + kEnd;
    EXPECT_EQ(Row(customerName, &CFormSubMatterSet::m_Filter_Rule), rule);
    // The page's item carries the link and the code too.
    for (POSITION pos = m_pDoc->m_listItems.GetHeadPosition(); pos;) {
        auto* item = static_cast<CFormSubMatterObject*>(m_pDoc->m_listItems.GetNext(pos));
        if (item->SubMatter_ID == customerName) {
            EXPECT_EQ(item->Equal_To_Data, customerName);
            EXPECT_EQ(item->Filter_Rule, rule);
        }
    }
    // In Chinese mode the refusal of different classes is the native text.
    NativeLanguageMode = 1;
    MessageBoxScript native;
    native.Answer(IDOK);
    theSelectedItem = Item(customerId, "EditBox");
    m_sink->LinkInitialValue();
    EXPECT_EQ(native.LastText().Left(CString("出错! 在窗体 ( 编号 = ").GetLength()), "出错! 在窗体 ( 编号 = ");
}

// The filter code of a link, by the classes of the linked item and of the item.
TEST_F(LinkFixture, TheFilterCodeFollowsTheClassesOfBothItems)
{
    m_model.AddRow<CUserDataTypeDefinitionSet>([](CUserDataTypeDefinitionSet& s) {
        s.m_Data_Type = "Small";
        s.m_Class_Name = "int";
    });
    const long linked = m_model.AddObject("Ref", "Text", orders);
    SetMatter(linked, [](CMatterSet& s) { s.m_Programming_Object_Name = "Order_Ref"; });
    const CString item = "[Name:" + Id(customerName) + "]";
    const CString link = "Order_Ref:" + Id(linked);
    struct Case
    {
        const char *linkedType, *itemType;
        CString rule;
    };
    const std::vector<Case> cases = {
        {"Text", "Text", "\"" + item + " = '\" + " + link + " +  \"'\"" + kEnd},
        {"Text", "Small", "\"" + item + " = \" + " + link + kEnd},
        {"Text", "Long", "\"" + item + " = \" + " + link + kEnd},
        {"Text", "Boolean", ""},
        {"Long", "Text", "\"" + item + " = \" + theCnv.Long_To_String(" + link + ") +  " + kEnd},
        {"Small", "Text", "\"" + item + " = \" + theCnv.Integer_To_String(" + link + ") +  " + kEnd},
        {"Long", "Number", "\"" + item + " = \" + theCnv.Long_To_String(" + link + ")" + kEnd},
        {"Small", "Long", "\"" + item + " = \" + theCnv.Integer_To_String(" + link + ")" + kEnd},
        {"Boolean", "Text", ""},
        {"No Such Type", "Text", ""},
    };
    CFormSubMatterObject* pItem = nullptr;
    for (POSITION pos = m_pDoc->m_listItems.GetHeadPosition(); pos;) {
        auto* p = static_cast<CFormSubMatterObject*>(m_pDoc->m_listItems.GetNext(pos));
        if (p->SubMatter_ID == customerName)
            pItem = p;
    }
    ASSERT_NE(pItem, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.linkedType) + " to " + c.itemType);
        SetMatter(linked, [&](CMatterSet& s) { s.m_Data_Type = c.linkedType; });
        pItem->Data_Type = c.itemType;
        pItem->Equal_To_Data = linked;
        m_sink->BuildLinkFilterCode(sourceForm, customerName);
        EXPECT_EQ(pItem->Filter_Rule, c.rule);
        EXPECT_EQ(Row(customerName, &CFormSubMatterSet::m_Filter_Rule), c.rule);
    }
    // Without a link the rows lose their code; the page's item keeps it.
    pItem->Equal_To_Data = -1;
    pItem->Filter_Rule = "kept";
    m_sink->BuildLinkFilterCode(sourceForm, customerName);
    EXPECT_EQ(pItem->Filter_Rule, "kept");
    EXPECT_EQ(Row(customerName, &CFormSubMatterSet::m_Filter_Rule), "");
}

// Through the page's events: the view's armed request links the box clicked before to the box
// clicked next, once.
TEST_F(CaptureFixture, AnArmedClickLinksThePriorBoxToTheClickedOne)
{
    SavedValue<CFormSubMatterObject> savedLast{theSelectedItem};
    SavedValue<CFormSubMatterObject> savedPrior{thePreviousSelectedItem};
    SavedValue<CString> savedElement{theSelectedElementId};
    // The page's boxes are fields of the customer table.
    CaptureSourceTableId = customer;
    const long city = m_model.AddObject("City", "Text", customer);
    CWebCaptureSink& sink =
        Show("<form name='order'><input type='text' name='Name' id='Name'><input type='text' name='City' id='City'></form>");
    sink.m_bLoginFormChecked = TRUE;  // the page's key step has its own tests
    Fire(1);
    Fire(1);
    ASSERT_EQ(sink.m_nCaptureState, 2);
    delete m_pDoc->m_pPageObject;
    long id = page;
    m_pDoc->m_pPageObject = CMatterObject::LoadOrCreate(id);
    m_pDoc->LoadFormItems();
    sink.m_pPageObject = m_pDoc->m_pPageObject;
    int request = 0;
    sink.m_pnLinkRequest = &request;

    m_pHtml->FireEvent(DISPID_CLICK, m_pHtml->Find("Name"));
    const CFormSubMatterObject name = theSelectedItem;
    ASSERT_EQ(name.SubMatter_ID, customerName);
    request = 1;
    MessageBoxScript boxes;
    boxes.Answer(IDYES);
    m_pHtml->FireEvent(DISPID_CLICK, m_pHtml->Find("City"));
    ASSERT_EQ(theSelectedItem.SubMatter_ID, city);
    EXPECT_EQ(request, 0);
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{"The 'Name:" + Id(customerName) + "'  will be the same as City:" +
                                                  Id(city) + "'"});
    long linked = -1;
    CString rule;
    const CString filter =
        "FormingMatter_ID = " + Id(name.FormingMatter_ID) + " AND SubMatter_ID = " + Id(name.SubMatter_ID);
    ReadFirstModelValue(filter, &CFormSubMatterSet::m_Equal_To_Data, linked);
    ReadFirstModelValue(filter, &CFormSubMatterSet::m_Filter_Rule, rule);
    EXPECT_EQ(linked, city);
    EXPECT_EQ(rule, "\"[Name:" + Id(customerName) + "] = '\" + :" + Id(city) + " +  \"'\"\r\n\t\t");
    // Unarmed, a further click links nothing.
    m_pHtml->FireEvent(DISPID_CLICK, m_pHtml->Find("Name"));
    EXPECT_EQ(boxes.Texts().size(), 1u);
}
