// The class of an operand: literals, declarations, special names, object references and process
// variables, in both checkers.

#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "formrules/FormSubMatterObject.h"
#include "expression/checker/CheckerTestModel.h"
#include "expression/checker/ConditionExpressionChecker.h"
#include "expression/checker/ExpressionChecker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A model with objects of three data types, one without a type, a process that works on an
// object through its parent, and variables of several kinds.
class OperandTypingTest : public CheckerModelTest
{
protected:
    long m_price = -1;
    long m_title = -1;
    long m_done = -1;
    long m_untyped = -1;
    long m_parent = -1;
    long m_child = -1;
    long m_other = -1;

    void SetUp() override
    {
        CheckerModelTest::SetUp();
        m_price = AddMatter("Price", "Double");
        m_title = AddMatter("Title", "String");
        m_done = AddMatter("Done", "Boolean");
        m_untyped = AddMatter("Loose", "");
        m_parent = m_model.AddRow<CProcessSet>([](CProcessSet& s) { s.m_Name = "Order"; });
        m_child = m_model.AddRow<CProcessSet>([](CProcessSet& s) { s.m_Name = "Check"; });
        m_other = m_model.AddRow<CProcessSet>([](CProcessSet& s) { s.m_Name = "Bill"; });
        m_model.AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
            s.m_Process_ID = m_parent;
            s.m_Matter_ID = m_title;
        });
        m_model.AddRow<CProcessSubProcessSet>([&](CProcessSubProcessSet& s) {
            s.m_Process_ID = m_parent;
            s.m_Sub_ID = m_child;
        });
        AddVariable(m_other, "g_total", "double", FALSE, FALSE, "g_sum", "g_sum_prog");
        AddVariable(m_other, "g_limit", "long", FALSE, TRUE);
        AddVariable(m_child, "count_L", "long", TRUE);
        AddVariable(m_other, "mine_L", "char", TRUE);
        // Two-character names, found through the process's parent and object.
        AddVariable(m_parent, "_L", "char", TRUE);
        AddVariable(m_other, "g_", "BOOL");
    }
};

struct TypingCase
{
    CString operand;
    long process; // -1: no process known
    BOOL typed;
    CString cls;
    CString rewritten;
    CString message; // the one box shown, or none
};

} // namespace

TEST_F(OperandTypingTest, TypesLiteralsDeclarationsNamesAndReferences)
{
    auto noClass = [](const CString& op, const CString& required) {
        return "Caution! the data '" + op + "'  does not have its desired data type '" + required +
               "'.\nPlease go back ! to correct the error data: " + op;
    };
    const CString price = Ref("Price", m_price);
    const std::vector<TypingCase> cases = {
        {"  int count", -1, TRUE, "long", "count", ""},
        {"CString   name", -1, TRUE, "CString", "name", ""},
        {"\"ab\"", -1, TRUE, "CString", "\"ab\"", ""},
        {"\"", -1, FALSE, "", "\"", noClass("\"", "long")},
        {"-12", -1, TRUE, "long", "-12", ""},
        {"3.5", -1, TRUE, "double", "3.5", ""},
        {"3.", -1, FALSE, "", "3.", noClass("3.", "long")},
        {".5", -1, FALSE, "", ".5", noClass(".5", "long")},
        {"true", -1, TRUE, "BOOL", "true", ""},
        {"True", -1, FALSE, "", "True", noClass("True", "long")},
        {"_LINE_", -1, TRUE, "long", "_LINE_", ""},
        {"_argv10", -1, TRUE, "CString", "_argv10", ""},
        {"_argv11", -1, FALSE, "", "_argv11", noClass("_argv11", "long")},
        // The editor's text ends in a NUL.
        {CString("-12\0", 4), -1, TRUE, "long", "-12", ""},
        // A reference takes the object's current name and the class of its data type.
        {Ref("Cost", m_price), -1, TRUE, "double", price, ""},
        {Ref("Done", m_done), -1, TRUE, "BOOL", Ref("Done", m_done), ""},
        {"x:1a", -1, FALSE, "", "x:1a", "Error! the data 'x:1a' does not have its data type."},
        {"x:-", -1, FALSE, "", "x:-", "Error! the data 'x:-' does not have its data type."},
        {"x:99999", -1, FALSE, "", "x:99999", "Caution! the data 'x:99999'  is not an object data type in 'a + b'."},
        {Ref("Loose", m_untyped), -1, FALSE, "", Ref("Loose", m_untyped),
         "Caution! the data '" + Ref("Loose", m_untyped) + "'  is not an object data type in 'a + b'."},
        // A global variable of any process, by any of its three names; never a defined constant.
        {"g_total", -1, TRUE, "double", "g_total", ""},
        {"g_sum", -1, TRUE, "double", "g_sum", ""},
        {"g_sum_prog", m_child, TRUE, "double", "g_sum_prog", ""},
        {"g_limit", -1, TRUE, "", "g_limit", ""},
        // A local variable only in its own process.
        {"count_L", m_child, TRUE, "long", "count_L", ""},
        {"mine_L", m_child, TRUE, "", "mine_L", ""},
        {"count_L", -1, FALSE, "", "count_L", noClass("count_L", "long")},
        // Two-character names are looked up from the parent and the object of the process.
        {"_L", m_child, TRUE, "char", "_L", ""},
        {"g_", m_child, TRUE, "BOOL", "g_", ""},
        {"_L", m_other, TRUE, "", "_L", ""},
        // A plain name is left open inside a known process.
        {"amount", m_child, TRUE, "", "amount", ""},
        {"amount", -1, FALSE, "", "amount", noClass("amount", "long")},
        {"", -1, FALSE, "", "", "Error! the empty string does not have its data type"},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.operand);
        CExpressionChecker checker;
        checker.m_strProcessId = IntToText((int)c.process);
        if (!c.message.IsEmpty())
            m_boxes.Answer(IDOK);
        size_t before = m_boxes.Boxes().size();
        CString operand = c.operand;
        CString cls = "stale";
        EXPECT_EQ(checker.ResolveOperandType(operand, cls, "a + b", "long"), c.typed);
        EXPECT_EQ(cls, c.cls);
        EXPECT_EQ(operand, c.rewritten);
        std::vector<CString> shown = m_boxes.Texts();
        shown.erase(shown.begin(), shown.begin() + (long)before);
        EXPECT_EQ(shown, c.message.IsEmpty() ? std::vector<CString>{} : std::vector<CString>{c.message});
        EXPECT_EQ(checker.m_bShowMessage, c.message.IsEmpty() ? 1 : 0);
    }
}

TEST_F(OperandTypingTest, ShowsOnlyTheFirstFailureOfAChecker)
{
    CExpressionChecker checker;
    m_boxes.Answer(IDOK);
    CString first = "x:-", second = "amount", cls;
    EXPECT_FALSE(checker.ResolveOperandType(first, cls, "", "long"));
    EXPECT_FALSE(checker.ResolveOperandType(second, cls, "", "long"));
    EXPECT_EQ(m_boxes.Texts(), std::vector<CString>{"Error! the data 'x:-' does not have its data type."});
}

TEST_F(OperandTypingTest, TheConditionCheckerReadsKnownTruthValuesInsteadOfNames)
{
    int ids[] = {(int)m_done, (int)m_title, (int)m_price};
    int values[] = {1, 0, 2};
    struct Case
    {
        CString operand;
        CString rewritten;
        CString cls;
    };
    const Case cases[] = {
        {Ref("d", m_done), "TRUE", "BOOL"},
        {Ref("t", m_title), "FALSE", "CString"},
        // An open value keeps the reference as written: the condition checker puts no names in.
        {Ref("p", m_price), Ref("p", m_price), "double"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operand);
        CConditionExpressionChecker checker;
        checker.m_pnValueIds = ids;
        checker.m_pnValues = values;
        checker.m_nValueCount = 3;
        CString operand = c.operand, cls;
        EXPECT_TRUE(checker.ResolveOperandType(operand, cls, "", "BOOL"));
        EXPECT_EQ(operand, c.rewritten);
        EXPECT_EQ(cls, c.cls);
    }
    // Without known values the reference stays.
    CConditionExpressionChecker checker;
    CString operand = Ref("d", m_done), cls;
    EXPECT_TRUE(checker.ResolveOperandType(operand, cls, "", "BOOL"));
    EXPECT_EQ(operand, Ref("d", m_done));

    // Without the tables, the first item of the form's list that holds the object gives its state.
    CObList items;
    const long itemIds[] = {m_done, m_title, m_done, m_price};
    const int states[] = {1, 0, 0, -1};
    for (int i = 0; i < 4; ++i) {
        auto* item = new CFormSubMatterObject;
        item->SubMatter_ID = itemIds[i];
        item->m_nValueState = states[i];
        items.AddTail(item);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operand);
        CConditionExpressionChecker listChecker;
        listChecker.m_pFormItems = &items;
        CString listed = c.operand, listedClass;
        EXPECT_TRUE(listChecker.ResolveOperandType(listed, listedClass, "", "BOOL"));
        EXPECT_EQ(listed, c.rewritten);
    }
    DeleteAllObjects(&items);
}

TEST_F(OperandTypingTest, TheConditionCheckerSpeaksTheNativeLanguage)
{
    NativeLanguageMode = 1;
    struct Case
    {
        CString operand;
        CString required;
        std::vector<CString> boxes;
    };
    const std::vector<Case> cases = {
        {"", "BOOL", {"出错! 此空串没有它的数据类型。"}},
        {"x:-", "BOOL", {"出错! 此数据表达式 'x:-' 没有它的数据类型。"}},
        {"x:99999", "BOOL", {"出错! 项 'x:99999'  找不到它的数据类型."}},
        {"amount", "BOOL", {"注意！的数据: 'amount' 不具有其所需的数据类型: BOOL.\n请退回去! 改写数据: amount"}},
        // Where a text is required, a second box proposes the operand as a text literal.
        {"a\\\"", "CString,long",
         {"注意！的数据: 'a\\\"' 不具有其所需的数据类型: CString,long.\n请退回去! 改写数据: a\\\"",
          "注意！如果你把数据(变量) a\\\" 改写为一个新的数据:\"a\\\"\".\n这个新数据，它不具有其所需的数据类型: "
          "'CString,long'.\n请退回去! 改写数据: a\\\"为一个新的数据: \"a\\\"\"，否则，你的错误设计可能生成不了正确软件!!!"}},
        {"\"", "CString", {"注意！的数据: '\"' 不具有其所需的数据类型: CString.\n请退回去! 改写数据: \"",
                           "注意！如果你把数据(变量) \" 改写为一个新的数据:\"\".\n这个新数据，它不具有其所需的数据类型: "
                           "'CString'.\n请退回去! 改写数据: \"为一个新的数据: \"\"，否则，你的错误设计可能生成不了正确软件!!!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operand);
        CConditionExpressionChecker checker;
        for (size_t i = 0; i < c.boxes.size(); ++i)
            m_boxes.Answer(IDOK);
        size_t before = m_boxes.Boxes().size();
        CString operand = c.operand, cls;
        EXPECT_FALSE(checker.ResolveOperandType(operand, cls, "", c.required));
        std::vector<CString> shown = m_boxes.Texts();
        shown.erase(shown.begin(), shown.begin() + (long)before);
        EXPECT_EQ(shown, c.boxes);
    }
    // The expression checker stays English.
    CExpressionChecker checker;
    m_boxes.Answer(IDOK);
    CString operand = "x:-", cls;
    EXPECT_FALSE(checker.ResolveOperandType(operand, cls, "", "BOOL"));
    EXPECT_EQ(m_boxes.LastText(), "Error! the data 'x:-' does not have its data type.");
}
