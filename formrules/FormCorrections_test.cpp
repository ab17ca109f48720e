// Corrections of form definitions: create buttons become Save New buttons on list and
// multi-table forms, and a phalanx form keeps exactly one grid table.

#include "formrules/FormStore.h"

#include "common/Globals.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/GraphicsTree.h"
#include "testing/SystemDirectoryFixture.h"
#include "testing/SystemEnglishTest.h"
#include "testing/SystemModelRows.h"

#include <utility>
#include <vector>

namespace {

struct CorrectedItem
{
    CString type;
    CString unable;
};

CorrectedItem ReadItem(long form, long item)
{
    CFormSubMatterSet row(theModelDatabase.m_pDatabase);
    row.m_strFilter = "FormingMatter_ID = " + IntToText((int)form) + " AND SubMatter_ID = " + IntToText((int)item);
    row.Open();
    CorrectedItem result;
    if (!row.IsEOF())
        result = {row.m_Item_Type, row.m_Condition_Of_Unable};
    row.Close();
    return result;
}

CString PhalanxSize(long form)
{
    CFormAndTransferSet row(theModelDatabase.m_pDatabase);
    row.m_strFilter = "FormingMatter_ID = " + IntToText((int)form);
    row.Open();
    CString size;
    if (!row.IsEOF())
        size.Format("%ld,%ld", row.m_RowCharNo, row.m_Line_Number);
    row.Close();
    return size;
}

void SetTable(long form, long item, long table)
{
    CString sql;
    sql.Format("UPDATE FORM_SUBMATTER SET Database_TableID = %ld WHERE FormingMatter_ID = %ld AND SubMatter_ID = %ld",
               table, form, item);
    ExecuteModelSql(sql);
}

void AddPhalanxRow(long form, long columns, long rows)
{
    CString sql;
    sql.Format("INSERT INTO Form_And_Transfer (FormingMatter_ID, RowCharNo, Line_Number) VALUES (%ld, %ld, %ld)", form,
               columns, rows);
    ExecuteModelSql(sql);
}

} // namespace

class PhalanxGridTable : public EnglishTest
{
};

TEST_F(PhalanxGridTable, APhalanxFormKeepsOneGridAndItsBoxesAreDisabled)
{
    struct Case
    {
        const char* name;
        std::vector<const char*> types; // items 11, 12, ... of form 500
        BOOL passes;
        std::vector<const char*> typesAfter;
        std::vector<const char*> unableAfter;
    };
    const Case cases[] = {
        {"one grid and lists",
         {"Grid Table", "ListBox", "ComboBox", "EditBox", "Button OK"},
         TRUE,
         {"Grid Table", "ListBox", "ComboBox", "EditBox", "Button OK"},
         {"FALSE", "TRUE", "TRUE", "TRUE", "FALSE"}},
        {"a single list box is promoted",
         {"EditBox", "ListBox"},
         TRUE,
         {"EditBox", "Grid Table"},
         {"TRUE", "FALSE"}},
        {"two grids fail after the boxes met",
         {"EditBox", "Grid Table", "ListBox", "Grid Table", "ComboBox"},
         FALSE,
         {"EditBox", "Grid Table", "ListBox", "Grid Table", "ComboBox"},
         {"TRUE", "FALSE", "TRUE", "FALSE", "FALSE"}},
        {"no list", {"EditBox"}, FALSE, {"EditBox"}, {"TRUE"}},
        {"two lists without grid", {"ListBox", "ComboBox"}, FALSE, {"ListBox", "ComboBox"}, {"TRUE", "TRUE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelFixture model;
        AddPhalanxRow(500, 3, 4);
        AddPhalanxRow(600, 0, 4); // no phalanx: not checked
        AddFormItemRow(600, 90, "Grid Table");
        AddFormItemRow(600, 91, "Grid Table");
        for (size_t i = 0; i < c.types.size(); ++i)
            AddFormItemRow(500, 11 + (long)i, c.types[i]);
        if (!c.passes)
            m_boxes.Answer(IDOK);
        EXPECT_EQ(theFormStore.CheckPhalanxGridTable(0), c.passes);
        for (size_t i = 0; i < c.types.size(); ++i) {
            const CorrectedItem row = ReadItem(500, 11 + (long)i);
            EXPECT_EQ(row.type, c.typesAfter[i]) << i;
            EXPECT_EQ(row.unable, c.unableAfter[i]) << i;
        }
        const CString size = PhalanxSize(500);
        if (c.passes) {
            EXPECT_TRUE(m_boxes.Texts().empty());
            EXPECT_EQ(size, "3,4");
        } else {
            EXPECT_EQ(m_boxes.LastText(), "Note! the form (ID = 500) has been designed to show a picture-data phalanx.\n"
                                          "It must have exactly one 'Grid Table' on it. Please fix it!");
            EXPECT_EQ(size, "0,0") << "the form no longer shows a phalanx";
        }
        EXPECT_EQ(ReadItem(600, 90).unable, "FALSE");
    }
}

TEST_F(PhalanxGridTable, TheGivenFormIsCheckedLastAndTheFirstFailureEndsTheCheck)
{
    ModelFixture model;
    AddPhalanxRow(500, 0, 0); // given: checked although it shows no phalanx
    AddFormItemRow(500, 11, "EditBox");
    AddPhalanxRow(600, 2, 2);
    AddFormItemRow(600, 21, "Grid Table");
    AddPhalanxRow(700, 5, 5);
    AddFormItemRow(700, 31, "EditBox");
    NativeLanguageMode = 1;
    m_boxes.Answer(IDOK);
    EXPECT_FALSE(theFormStore.CheckPhalanxGridTable(500));
    EXPECT_EQ(m_boxes.Texts(), std::vector<CString>{"提醒! 窗体 ( 编号 = 700) 已被定义去展示一个图形数据的方阵.\n"
                                                   "所以，此窗体上必须严格只加进一个'表格'(Grid Table)，表格多了少了都不能定义一个方阵。请更正! "});
    EXPECT_EQ(ReadItem(500, 11).unable, "FALSE") << "never reached";
}

class CreateButtonConversion : public EnglishTest
{
protected:
    DirectoryModelFixture m_model;
    long m_table = 0, m_other = 0, m_button = 0, m_list = 0, m_box = 0;

    void MakeForm(BOOL withList, BOOL twoTables)
    {
        m_table = m_model.AddObject("Orders", "Database Table");
        m_other = m_model.AddObject("Clients", "Database Table");
        m_list = m_model.AddObject("Lines", "Text", m_table);
        m_box = m_model.AddObject("Client", "Text", m_other);
        m_button = m_model.AddObject("Create", "Button Create");
        AddFormItemRow(500, m_list, withList ? "ListBox" : "EditBox");
        SetTable(500, m_list, m_table);
        if (twoTables) {
            AddFormItemRow(500, m_box, "EditBox");
            SetTable(500, m_box, m_other);
        }
        AddFormItemRow(500, m_button, "Button Create");
    }
    // The button object's Data_Type and FormShow_Name.
    std::pair<CString, CString> ButtonObject()
    {
        CMatterSet row(theModelDatabase.m_pDatabase);
        row.m_strFilter = "Matter_ID = " + IntToText((int)m_button);
        row.Open();
        std::pair<CString, CString> result;
        if (!row.IsEOF())
            result = {row.m_Data_Type, row.m_FormShow_Name};
        row.Close();
        return result;
    }
};

TEST_F(CreateButtonConversion, AListOrSeveralTablesTurnTheCreateButtonIntoSaveNew)
{
    struct Case
    {
        BOOL withList, twoTables, note;
        int language;
        BOOL converted;
        const char* caption;
        const char* noteText;
    };
    const Case cases[] = {
        {TRUE, FALSE, FALSE, 0, TRUE, "Save New", nullptr},
        {FALSE, TRUE, TRUE, 0, TRUE, "Save New", "Note. the 'save new record button' will changed to be a 'Button Save' ."},
        {TRUE, FALSE, TRUE, 1, TRUE, "新值才存", "为提防不必要的群体重复创建，这个'创建'按钮(编号= %ld) 改为一个【新值才存】按钮较为妥当."},
        {FALSE, FALSE, TRUE, 0, FALSE, "Create", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.withList << c.twoTables << c.note << c.language);
        ExecuteModelSql("DELETE FROM FORM_SUBMATTER");
        ExecuteModelSql("DELETE FROM Matter");
        MakeForm(c.withList, c.twoTables);
        m_model.OpenDirectories();
        NativeLanguageMode = c.language;
        if (c.noteText)
            m_boxes.Answer(IDOK);
        const size_t boxesBefore = m_boxes.Boxes().size();
        EXPECT_EQ(theFormStore.ConvertCreateButtonToSaveNew(500, c.note), c.converted);
        const CString kind = c.converted ? "Button Save New" : "Button Create";
        EXPECT_EQ(ReadItem(500, m_button).type, kind);
        EXPECT_EQ(ButtonObject(), std::make_pair(kind, CString(c.caption)));
        auto* pNode = static_cast<CGraphicsTreeNode*>(m_model.ObjectDirectory()->FindNode(IntToText((int)m_button)));
        ASSERT_NE(pNode, nullptr);
        EXPECT_EQ(pNode->m_strDataType, kind);
        EXPECT_EQ(pNode->GetLabelRef(), c.converted ? "Save New" : "Create");
        if (c.converted) {
            EXPECT_EQ(pNode->GetNativeLabelRef(), "新值才存");
        }
        if (c.noteText) {
            CString expected;
            expected.Format(c.noteText, m_button);
            EXPECT_EQ(m_boxes.LastText(), expected);
        } else {
            EXPECT_EQ(m_boxes.Boxes().size(), boxesBefore);
        }
    }
}

TEST_F(CreateButtonConversion, AButtonWithoutNodeOrObjectStillConvertsItsRow)
{
    MakeForm(TRUE, FALSE);
    ExecuteModelSql("DELETE FROM Matter WHERE Matter_ID = " + IntToText((int)m_button));
    EXPECT_TRUE(theFormStore.ConvertCreateButtonToSaveNew(500, FALSE));
    EXPECT_EQ(ReadItem(500, m_button).type, "Button Save New");
}
