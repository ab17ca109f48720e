// The blocks a form writer fills before the body generator: grids and list rows, table blocks,
// button value transfers and control rows.

#include "generator/forms/FormWriterTesting.h"
#include "generator/MatterRecords.h"

#include <gtest/gtest.h>

namespace {

class FormBlocksTest : public FormWriterTest
{
protected:
    // The table 'Part' (1) with the members Qty (11, long), Due (12, CTime) and Note (13); the
    // table 'Stock' (2) with Count (21); the plain object 'Plain' (5) with Memo (50).
    void AddParts()
    {
        CGenMatterRecord* part = Object(1, "Part", "Database Table");
        SetObjectClassName(*part, "CPart__1");
        SetObjectInstanceName(*part, "OPart__1");
        SetObjectRootId(*part, 1);
        CGenMatterRecord* stock = Object(2, "Stock", "Database Table");
        SetObjectClassName(*stock, "CStock__2");
        SetObjectInstanceName(*stock, "OStock__2");
        SetObjectRootId(*stock, 2);
        CGenMatterRecord* plain = Object(5, "Plain", "Object");
        SetObjectClassName(*plain, "CPlain__5");
        SetObjectInstanceName(*plain, "OPlain__5");
        SetObjectRootId(*plain, 5);
        Object(11, "Qty", "long", "long");
        Object(12, "Due", "Date", "CTime");
        Object(13, "Note", "Text", "CString");
        Object(21, "Count", "long", "long");
        Object(50, "Memo", "Text", "CString");
        Member(1, 11);
        Member(1, 12);
        Member(1, 13);
        Member(2, 21);
        SetMemberLinkMemberStorage(*Member(5, 50), "Static");
    }
};

TEST_F(FormBlocksTest, GridColumnsFollowTheirLeftEdgesAndAWideItemOpensItsOwnGrid)
{
    AddParts();
    for (auto& row : G().m_nGridColumnItems)
        for (int& column : row)
            column = -1;
    auto grid = [&](long item, LPCTSTR name, long left, long right, long align) {
        CGenMatterRecord* record = Item(91, item, "Grid Table", 1, name);
        SetFormItemOwnerType(*record, "Database Table");
        SetFormItemShowName(*record, CString("  ") + name + " ");
        SetFormItemLeft(*record, left);
        SetFormItemRight(*record, right);
        SetFormItemAlign(*record, align);
    };
    grid(12, "Due", 300, 350, 1);
    grid(11, "Qty", 100, 180, 0);
    grid(13, "Note", 400, 420, 2);
    auto* size = new CGenMatterRecord;
    SetFormItemDetailForm(*size, 91);
    SetFormItemDetailItem(*size, 13);
    SetFormItemDetailWidth(*size, 2);
    G().m_pFormItemDetailList->AddHead(size);

    G().ArrangeFormGridTables(91, "Parts_91", G().m_nGridColumnItems, G().m_nGridOwnerIds, &G().m_nGridCount);

    EXPECT_EQ(G().m_bHasGridTable, 1);
    ASSERT_EQ(G().m_nGridCount, 2);
    EXPECT_EQ(G().m_nGridColumnItems[0][0], 11);
    EXPECT_EQ(G().m_nGridColumnItems[0][1], 12);
    EXPECT_EQ(G().m_nGridColumnItems[0][2], -1);
    EXPECT_EQ(G().m_strGridColumnNames[0][0], "Qty");
    EXPECT_EQ(G().m_strGridColumnTexts[0][1], "Due");
    EXPECT_EQ(G().m_nGridColumnX[0][0], 100);
    EXPECT_EQ(G().m_strGridAlignList[0], "0,1");
    EXPECT_EQ(G().m_strGridClasses[0], "CPartSet");
    EXPECT_EQ(G().m_nGridOwnerIds[0], 1);
    // The wide item has a grid of its own, though its table has one already.
    EXPECT_EQ(G().m_nGridColumnItems[1][0], 13);
    EXPECT_EQ(G().m_strGridAlignList[1], "2");
    EXPECT_EQ(G().m_nGridWidth[1], 20);
}

TEST_F(FormBlocksTest, AnEleventhGridIsReportedOnceAndLeftOut)
{
    for (auto& row : G().m_nGridColumnItems)
        for (int& column : row)
            column = -1;
    for (long owner = 1; owner <= 12; ++owner)
        Item(91, 100 + owner, "Grid Table", owner, "G");
    G().ArrangeFormGridTables(91, "Parts_91", G().m_nGridColumnItems, G().m_nGridOwnerIds, &G().m_nGridCount);
    EXPECT_EQ(G().m_nGridCount, 10);
    EXPECT_EQ(G().m_nGridColumnItems[9][0], 110);
    EXPECT_EQ(m_model.BoxTexts(), std::vector<CString>{"Error ! The form (id = 91 ) has more than ten grid tables;\n"
                                                       "the grid of the item (id = 111 ) and later grids are left out.\n"});
    EXPECT_EQ(G().m_bDataError, 1);
}

TEST_F(FormBlocksTest, ListRowsOfTheTablesAndTheNonTableItems)
{
    AddParts();
    auto* money = new CGenMatterRecord;
    SetDataTypeName(*money, "long");
    SetDataTypeInitialValue(*money, "0");
    G().m_pDataTypeList->AddTail(money);
    long tableCount = 1;
    long tableIds[10] = {2};
    CString include = "includes\r\n", parent = "P\r\n", list = "L\r\n", names = "N\r\n", set = "S\r\n";
    G().BuildListObjectItemRows(91, "Parts_91", 0, {}, &tableCount, tableIds, &parent, &list, &include);
    G().BuildListObjectClassNames(91, "Parts_91", &tableCount, tableIds, &names, &include);
    G().BuildListItemInitialValues(91, "Parts_91", &tableCount, tableIds, &set, &include);
    EXPECT_EQ(list, "L\r\nCount_21; Count;  CStock__2; OStock__2;\r\nlong;\r\n");
    EXPECT_EQ(parent, "P\r\nCStock__2;\r\n");
    EXPECT_EQ(names, "N\r\nCStock__2;\r\n");
    EXPECT_EQ(set, "S\r\nCStockSet; Count; 21; CStock__2; OStock__2; 0; long;\r\n");
    // The header once, however many routines add it.
    EXPECT_EQ(include, "includes\r\n#include \"StockSet.h\";\r\n");
    // Within a writing run the table's links come from the run's index, with the same rows.
    G().m_writingRun = CCodeGenerator::CWritingRunCache();
    for (CGenMatterRecord* object : RecordsOf(G().m_pObjectList))
        G().m_writingRun.objectsOfId[ObjectIdOf(*object)].push_back(object);
    G().m_writingRun.active = TRUE;
    CString runParent, runList, runSet, runInclude;
    G().BuildListObjectItemRows(91, "Parts_91", 0, {}, &tableCount, tableIds, &runParent, &runList, &runInclude);
    G().BuildListItemInitialValues(91, "Parts_91", &tableCount, tableIds, &runSet, &runInclude);
    G().m_writingRun = CCodeGenerator::CWritingRunCache();
    EXPECT_EQ("L\r\n" + runList, list);
    EXPECT_EQ("P\r\n" + runParent, parent);
    EXPECT_EQ("S\r\n" + runSet, set);

    long nonTableCount = 1;
    CString nonTable = "T\r\n";
    G().BuildNonTableItemRows(91, "Parts_91", &nonTableCount, {50}, &nonTable, &include);
    EXPECT_EQ(nonTable, "T\r\nMemo_50; Memo; CPlain__5; OPlain__5; CString; Static;\r\n");
    EXPECT_EQ(CountOf(include, "#include \"Plain.h\";\r\n"), 1);

    // Without tables every block keeps its heading.
    long none = 0;
    CString emptyParent = "P", emptyList = "L", emptyNames = "N", emptySet = "S";
    G().BuildListObjectItemRows(91, "Parts_91", 0, {}, &none, tableIds, &emptyParent, &emptyList, &include);
    G().BuildListObjectClassNames(91, "Parts_91", &none, tableIds, &emptyNames, &include);
    G().BuildListItemInitialValues(91, "Parts_91", &none, tableIds, &emptySet, &include);
    EXPECT_EQ(emptyParent + emptyList + emptyNames + emptySet, "PLNS");
    EXPECT_TRUE(m_model.BoxTexts().empty());
}

TEST_F(FormBlocksTest, AMemberWithoutAnInitialValueIsReportedAndItsRowCompleted)
{
    AddParts();
    long tableCount = 1;
    long tableIds[10] = {2};
    CString include, set;
    for (CGenMatterRecord* object : GeneratorFixture::Records(G().m_pObjectList))
        if (ObjectIdOf(*object) == 21)
            SetObjectDataType(*object, "Money");
    G().BuildListItemInitialValues(91, "Parts_91", &tableCount, tableIds, &set, &include);
    EXPECT_EQ(set, "CStockSet; Count; 21; CStock__2; OStock__2; ; long;\r\n");
    const CString message = "Wrong ! The Data Type ' Money '  Has No Defined Initial Value !!!";
    EXPECT_EQ(m_model.BoxTexts(), std::vector<CString>{message});
    EXPECT_GE(m_model.LogText().Find(message), 0);
}

TEST_F(FormBlocksTest, TableBlocksKeyConditionsFiltersAndTheClosedRow)
{
    AddParts();
    for (CGenMatterRecord* link : GeneratorFixture::Records(G().m_pMemberList)) {
        if (MemberLinkMemberIdOf(*link) == 11) {
            SetMemberLinkKeyCondition(*link, "_nTotal_Of_CPartSet > 1 && Part_4 > 0 && Part_5 > 0");
            SetMemberLinkKeyFlags(*link, 0x40);
        }
        if (MemberLinkMemberIdOf(*link) == 12)
            SetMemberLinkKeyCondition(*link, "Due_12 > 0");
        if (MemberLinkMemberIdOf(*link) == 21)
            SetMemberLinkKeyCondition(*link, "Count_21 > 0");
    }
    for (CGenMatterRecord* table : GeneratorFixture::Records(G().m_pTableList))
        if (TableIdOf(*table) == 1) {
            SetTableKeyFilter(*table, "\"[Qty] = \" + theCnv.Long_To_String(Qty_11)");
            SetTableKeyVariable(*table, "Qty_11");
            SetTableKeyName(*table, "Qty");
        }
    // The table 'Stock' has no key record.
    for (POSITION pos = G().m_pTableList->GetHeadPosition(); pos;) {
        POSITION at = pos;
        auto* table = static_cast<CGenMatterRecord*>(G().m_pTableList->GetNext(pos));
        if (TableIdOf(*table) == 2) {
            G().m_pTableList->RemoveAt(at);
            delete table;
        }
    }
    // A list of 'Part' fills from its table; a combo of 'Stock' names table 0.
    Row(91, 11, "ListBox");
    GeneratorFixture::SetFormItemColumn(91, 11, "Database_TableID", "1");
    Row(91, 21, "ComboBox");
    GeneratorFixture::SetFormItemColumn(91, 21, "Database_TableID", "0");
    SetFormItemRule(*Item(91, 40, "Button Save", 1), "TRUE");
    SetFormItemRule(*Item(91, 11, "ListBox", 1, "Qty"), "Qty_11 > 2");
    SetFormItemRule(*Item(91, 12, "EditBox", 1, "Due"), "Due_12 > 0");
    SetFormItemPage(*Item(91, 13, "EditBox", 1, "Note"), 1);
    CGenMatterRecord* waiting = Item(91, 21, "EditBox", 2, "Count");
    SetFormItemEqualTo(*waiting, 21);
    Item(91, 50, "EditBox", 5, "Memo");

    long tableIds[10] = {1, 2};
    long flags[10] = {1, 0};
    CString names[10] = {",,2,", ","};
    CString key, autoKey, filter, deletion, page, include, header, classes, waitingBlock;
    G().BuildFormTableBlocks(91, "Parts_91", 2, tableIds, flags, names, &key, &autoKey, &filter, &deletion, &page,
                             &include, &header, &classes, &waitingBlock);

    EXPECT_EQ(key, "1; 11; Qty; _nTotal_Of_CPartSet > 1 && Part_4 > 0 && Part_5 > 0; Part_4 > 0 && Part_5 > 0; 1;\r\n"
                   "1; 12; Due; Due_12 > 0; Due_12 > 0; 0;\r\n"
                   "1; 13; Note; ; ; 0;\r\n");
    EXPECT_EQ(filter, "1;  CPartSet;  1; ,,2,; Qty_11 > 2; \"[Qty] = \" + theCnv.Long_To_String(Qty_11); Qty_11;\r\n"
                      "2;  CStockSet;  0; ,; ; ; ;\r\n");
    EXPECT_EQ(autoKey, "Qty_11; Qty;");
    EXPECT_EQ(deletion, "CPartSet;\r\nCStockSet;\r\n");
    EXPECT_EQ(page, "1;CPartSet;1;\r\n2;CStockSet;0;\r\n");
    EXPECT_EQ(include, "#include \"PartSet.h\";\r\n#include \"StockSet.h\";\r\n");
    EXPECT_EQ(classes, "CPart__1;OPart__1;\r\nCStock__2;OStock__2;\r\nCPlain__5;OPlain__5;\r\n");
    EXPECT_EQ(header, "#include \"Part.h\";\r\n#include \"Stock.h\";\r\n#include \"Plain.h\";\r\n");
    EXPECT_EQ(waitingBlock, "Stock__2; Count; long;\r\n");
    EXPECT_GE(m_model.LogText().Find("The database table (id = 2 ) of the form (id = 91 ) has no key filter"), 0);
}

TEST_F(FormBlocksTest, ControlRowsByItemKind)
{
    struct Case
    {
        const char* kind;
        const char* ownerDataType;
        const char* row;
    };
    const Case cases[] = {
        {"EditBox_2", "Database Table", "CPartSet; CObList; long; Qty; 11; "},
        {"Edit Window", "", "CPartSet; CObList; long; Qty; 11; "},
        {"CheckBox", "", "CPartSet; CObList; long; Qty; 11; "},
        {"Radio Button", "", "CPartSet; CObList; long; Qty; 11; "},
        {"ListBox_4", "", "CPartSet; CListBox; long; Qty; 11; "},
        {"Directory Tree", "", "CPartSet; CTreeCtrl; long; Qty; 11; "},
        {"Grid Table", "", "CPartSet; CGridTable; long; Qty; 11; "},
        {"ComboBox", "Database Table", "CPartSet; CComboBox; long; Qty; 11; "},
        {"ComboBox", "FillData_ComboBox Database Table", ""},
        {"Label", "Database Table", ""},
        {"Button OK", "Database Table", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Reset();
        AddParts();
        SetFormItemOwnerType(*Item(91, 11, c.kind, 1, "Qty"), c.ownerDataType);
        long tableIds[10] = {1};
        CString block = "B";
        EXPECT_TRUE(G().BuildFormViewControlMemberDeclarations(91, 1, tableIds, &block, nullptr));
        EXPECT_EQ(block, CString("B") + c.row);
    }
}

TEST_F(FormBlocksTest, ControlRowsRepeatForATableTwiceAndAMemberShownTwice)
{
    AddParts();
    Item(91, 21, "ListBox", 2, "Count");
    Item(91, 21, "EditBox", 2, "Count");
    Object(22, "Lost", "long", "long");
    Member(2, 22);
    // The member without an object record gives no type field.
    for (POSITION pos = G().m_pObjectList->GetHeadPosition(); pos;) {
        POSITION at = pos;
        auto* object = static_cast<CGenMatterRecord*>(G().m_pObjectList->GetNext(pos));
        if (ObjectIdOf(*object) == 22) {
            G().m_pObjectList->RemoveAt(at);
            delete object;
        }
    }
    Item(91, 22, "CheckBox", 2, "Lost");
    long tableIds[10] = {2, 2};
    CString block;
    G().BuildDialogControlMemberDeclarations(91, 2, tableIds, &block, nullptr);
    const CString count = "CStockSet; CListBox; long; Count; 21; CStockSet; CObList; long; Count; 21; ";
    EXPECT_EQ(block, count + count + "CStockSet; CObList; Lost; 22; CStockSet; CObList; Lost; 22; ");
    CString none;
    G().BuildDialogControlMemberDeclarations(91, 0, tableIds, &none, nullptr);
    EXPECT_TRUE(none.IsEmpty());
}

// ---- Button value transfers ----

struct TransferCase
{
    const char* target;
    const char* value;
    const char* source;
    const char* conversion;
    bool message;
};

class ButtonValueTest : public FormBlocksTest
{
protected:
    // The form 92 returns into the item 201 (of the target type); the item 202 has the source type.
    void AddTransfer(const char* target, const char* source, const char* returns = "R:201;")
    {
        AddParts();
        Object(201, "R", "", target);
        Object(202, "V", "", source);
        auto* transfer = new CGenMatterRecord;
        SetFormTransferForm(*transfer, 92);
        SetFormTransferReturnList(*transfer, returns);
        G().m_pFormTransferList->AddTail(transfer);
    }
    CString Error(const char* target, const char* name, const char* id, const char* source, const char* value)
    {
        return CString("Error ! the data type '") + target + "' of " + name + " ( id = " + id + " )\n" +
               "can not match the data type '" + source + "' of " + value + "." +
               "Please fix their data type to be matched, then make compile again.";
    }
};

TEST_F(ButtonValueTest, ConversionsBySourceAndTargetType)
{
    const TransferCase cases[] = {
        {"long", "5", "", "", false},
        {"long", "V:202", "CString", "theCnv.String_To_Long", false},
        {"CString", "V:202", "double", "theCnv.Double_To_String", false},
        {"int", "V:202", "BOOL", "theCnv.BOOL_To_Integer", false},
        {"char", "V:202", "long", "theCnv.Long_To_Char", false},
        {"BOOL", "TRUE", "", "", false},
        {"double", "1.5", "", "", false},
        {"CTime", "V:202", "CString", "", false},
        {"CTime", "V:202", "CTime", "", false},
        {"long", "abc", "", "", true},
        {"Money", "5", "", "", true},
    };
    for (const TransferCase& c : cases) {
        SCOPED_TRACE(CString(c.target) + " <- " + c.value);
        Reset();
        AddTransfer(c.target, c.source);
        SetFormItemRule(*Item(92, 300, "Button Save"), c.value);
        CString block;
        EXPECT_EQ(G().BuildSavingTimeValueRows(92, &block), 1);
        CString value = CString(c.value) == "V:202" ? "V_202" : c.value;
        EXPECT_EQ(block, "; ; Button Save; 300; R;201;;;;" + value + ";" + c.conversion + ";\r\n");
        std::vector<CString> boxes = m_model.BoxTexts();
        if (c.message) {
            ASSERT_EQ(boxes.size(), 1u);
            CString source = CString(c.value) == "5" ? "long" : "";
            EXPECT_EQ(boxes[0], Error(c.target, "R", "201", source, c.value));
        } else {
            EXPECT_TRUE(boxes.empty());
        }
        EXPECT_EQ(G().m_bDataError, 0);
    }
}

TEST_F(ButtonValueTest, ATimeFromANumberEndsTheRoutineWithItsRowsKept)
{
    AddTransfer("long", "long", "Qty:11; Due:12; R:201;");
    SetFormItemRule(*Item(92, 300, "Button OK"), "5; V:202; 7");
    SetFormItemRule(*Item(92, 301, "Button Save"), "6");
    CString block;
    G().BuildSavingTimeValueRows(92, &block);
    // Qty takes its value; a number cannot become the time Due: the routine ends there.
    EXPECT_EQ(block, "1; CPartSet; Button OK; 300; Qty;11;;;;5;;\r\n");
    EXPECT_EQ(m_model.BoxTexts(), std::vector<CString>{Error("CTime", "Due", "12", "long", "V_202")});
    EXPECT_EQ(G().m_bDataError, 1);
}

TEST_F(ButtonValueTest, PairsAsTheListsSplitTablesAndBothBlocksOfAnOkButton)
{
    AddTransfer("long", "CString", "Qty:11; R:201; Count:21;");
    CGenMatterRecord* ok = Item(92, 300, "Button OK");
    SetFormItemRule(*ok, "5; V:202");
    SetFormItemSpecial(*ok, "7");
    SetFormItemRule(*Item(92, 301, "Button Close"), "9");
    CGenMatterRecord* close = Item(92, 302, "Button Close");
    SetFormItemSpecial(*close, "8; 9");
    SetFormItemSpecial(*Item(92, 303, "Button Move"), "1");
    CString saving, final;
    G().BuildFinalTimeValueRows(92, &final);
    G().BuildSavingTimeValueRows(92, &saving);
    // Three return variables, two values: two pairs; Qty belongs to the table 'Part'.
    EXPECT_EQ(saving, "1; CPartSet; Button OK; 300; Qty;11;;;;5;;\r\n"
                      "; ; Button OK; 300; R;201;;;;V_202;theCnv.String_To_Long;\r\n");
    EXPECT_EQ(final, "1; CPartSet; Button OK; 300; Qty;11;;;;7;;\r\n"
                     "1; CPartSet; Button Close; 302; Qty;11;;;;8;;\r\n"
                     "; ; Button Close; 302; R;201;;;;9;;\r\n");
    EXPECT_TRUE(m_model.BoxTexts().empty());
    // A form without a transfer record writes no rows.
    CString other;
    SetFormItemRule(*Item(93, 310, "Button OK"), "5");
    G().BuildSavingTimeValueRows(93, &other);
    EXPECT_TRUE(other.IsEmpty());
}

} // namespace
