#include "model/ModelService.h"

#include "common/ListText.h"
#include "model/ModelItem.h"
#include "model/ProcessModel_test.h"

#include <vector>

namespace {

std::vector<CString> Names(CObList& entries)
{
    std::vector<CString> names;
    for (POSITION pos = entries.GetHeadPosition(); pos != nullptr;)
        names.push_back(static_cast<CModelItem*>(entries.GetNext(pos))->m_strName);
    return names;
}

} // namespace

class StepVariablesTest : public ProcessModelTest
{
protected:
    void SetUp() override
    {
        ProcessModelTest::SetUp();
        m_workflow = AddProcess("Handle Order");
        m_otherWorkflow = AddProcess("Audit");
        m_process = AddProcess("Send Mail");
        ExecuteModelSql("UPDATE PROCESS SET Method_Function = 'BOOL Send(CString text, int count) ' WHERE Process_ID = " +
                        Id(m_workflow));
        AddBox(5, m_workflow, m_process);
        AddBox(6, m_otherWorkflow, m_process);
        m_stringId = "IDS_MSG_SENT_IN_PROCESS_" + Id(m_process);
        m_messageVariable = "_msg_var" + m_stringId + "_5_L";
    }
    void TearDown() override
    {
        DeleteAllObjects(&m_entries);
        ProcessModelTest::TearDown();
    }
    void AddBox(long tag, long workflow, long process)
    {
        ExecuteModelSql("INSERT INTO WORKFLOW_PROCESS (Tag, WorkflowProcess_ID, Sub_Process_ID) VALUES (" + Id(tag) +
                        ", " + Id(workflow) + ", " + Id(process) + ")");
    }
    void AddVariable(long process, LPCTSTR name, LPCTSTR className, BOOL bLocal, long classObject = -1, long tag = 0)
    {
        m_model.AddRow<CProcessVariableSet>([&](CProcessVariableSet& s) {
            s.m_Process_ID = process;
            s.m_Variable_Name = name;
            s.m_Class_Name = className;
            s.m_Class_ObjectID = classObject;
            s.m_Is_Local_Variable = bLocal;
            s.m_Is_Defined_Constant = FALSE;
            s.m_Tag = tag;
        });
    }
    void Step(LPCTSTR statement, std::vector<CString> types)
    {
        DeleteAllObjects(&m_entries);
        theModelService.CollectStepVariables(m_process, 5, statement, &m_entries, "unused", types.data(),
                                             (int)types.size());
    }
    void Process(LPCTSTR statement, long stepTag = 5)
    {
        DeleteAllObjects(&m_entries);
        theModelService.CollectProcessVariables(m_process, stepTag, statement, &m_entries);
    }
    CString Caption(const CString& filter = "")
    {
        CStringTableSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "String_Name = '" + m_stringId + "'" + filter;
        set.Open();
        CString caption = set.IsEOF() ? CString("(none)") : set.m_String_Caption + "|" + Id(set.m_String_Dimention) +
                                                                 "|" + set.m_StringTable_Category;
        set.Close();
        return caption;
    }

    long m_workflow = -1;
    long m_otherWorkflow = -1;
    long m_process = -1;
    CString m_stringId;
    CString m_messageVariable;
    CObList m_entries;
};

TEST_F(StepVariablesTest, TheQuotedMessageBecomesAStringAndItsPlaceholdersAStepVariable)
{
    m_boxes.Answer(IDOK);
    Step("Send(\"Order 'order' for 'client'\", x); \"ignored 'y'\"", {"UINT", "CString", "int"});
    EXPECT_EQ(m_boxes.LastText(), "A new string was created in 'String Table' ! ");
    EXPECT_EQ(Names(m_entries), (std::vector<CString>{"(UINT)  " + m_stringId, "(CString)  " + m_messageVariable,
                                                      "(int)  " + m_messageVariable}));
    EXPECT_EQ(Caption(), "Order '%1' for '%2'|2|message");
    // One variable, with the type and initial value of the last placeholder.
    CString filter = "Variable_Name = '" + m_messageVariable + "'";
    EXPECT_EQ(Count("PROCESS_VARIABLE_DEFINITION", filter), 1);
    EXPECT_EQ(Count("PROCESS_VARIABLE_DEFINITION",
                    filter + " AND Process_ID = " + Id(m_workflow) + " AND Class_Name = 'int' AND Initial_Value = '0' "
                             "AND Tag = 5 AND Is_Local_Variable = 1 AND Class_ObjectID = -1 AND Variable_Programming_Name = '" +
                             m_messageVariable + "'"),
              1);

    // Again, with full-width quotation marks: the row is updated without a message.
    Step("Send(\xE2\x80\x9C" "Order \xE2\x80\x98" "order\xE2\x80\x99 now\xE2\x80\x9D)", {"UINT", "CString"});
    EXPECT_EQ(Caption(), "Order '%1' now|1|message");
    EXPECT_EQ(Count("STRING_TABLE", "String_Name = '" + m_stringId + "'"), 1);
    EXPECT_EQ(Count("PROCESS_VARIABLE_DEFINITION", filter + " AND Class_Name = 'CString' AND Initial_Value = '\"\"'"), 1);
    EXPECT_EQ(m_boxes.Texts().size(), 1u);
}

TEST_F(StepVariablesTest, MessagesWithoutPlaceholdersOrQuotesStoreNoString)
{
    Step("Send(x);", {"UINT"});
    EXPECT_EQ(Names(m_entries), (std::vector<CString>{"(UINT)  " + m_stringId}));
    Step("Send(\"plain text\");", {});
    EXPECT_EQ(Names(m_entries), (std::vector<CString>{"()  " + m_stringId}));
    Step("Send(\"an 'open one\");", {"UINT", "CString"}); // unmatched: stops with nothing
    EXPECT_TRUE(m_entries.IsEmpty());
    EXPECT_EQ(Count("STRING_TABLE", "String_Name = '" + m_stringId + "'"), 0);

    // A box that does not exist: nothing at all.
    DeleteAllObjects(&m_entries);
    CString types[] = {"UINT", "CString"};
    theModelService.CollectStepVariables(m_process, 4242, "\"a 'b'\"", &m_entries, "", types, 2);
    EXPECT_TRUE(m_entries.IsEmpty());
    EXPECT_EQ(Count("PROCESS_VARIABLE_DEFINITION"), 0);
}

TEST_F(StepVariablesTest, AStringRowWithAnotherValueIsNotFoundAndASecondOneIsAdded)
{
    ExecuteModelSql("INSERT INTO STRING_TABLE (String_Name, String_Value, String_Caption) VALUES ('" + m_stringId +
                    "', 5, 'old')");
    m_boxes.Answer(IDOK);
    Step("\"Hello 'name'\"", {"UINT", "CString"});
    EXPECT_EQ(m_boxes.Texts().size(), 1u);
    EXPECT_EQ(Count("STRING_TABLE", "String_Name = '" + m_stringId + "'"), 2);
    EXPECT_EQ(Caption(" AND String_Value = 0"), "Hello '%1'|1|message");
}

TEST_F(StepVariablesTest, TenPlaceholdersAndTheirTypesAreAllReturned)
{
    CString message = "\"";
    std::vector<CString> types = {"UINT"};
    for (int i = 1; i <= 10; ++i) {
        message += "'p" + Id(i) + "' ";
        types.push_back("T" + Id(i));
    }
    message += "\"";
    m_boxes.Answer(IDOK);
    Step(message, types);
    ASSERT_EQ(m_entries.GetCount(), 11);
    EXPECT_EQ(Names(m_entries).back(), "(T10)  " + m_messageVariable);
    EXPECT_EQ(Caption().Left(10), "'%1' '%2' ");
    EXPECT_NE(Caption().Find("'%10' |10|"), -1) << Caption().GetString();
}

TEST_F(StepVariablesTest, ProcessVariablesAreTheLocalsTheMethodsParametersAndTheGlobals)
{
    AddDataTypeRow("Money", "CMoney");
    long priced = AddObject("Price", "Money");
    long plainObject = AddObject("Note", "Folder");
    AddVariable(m_workflow, "count_L", "int", TRUE, -1, 31);
    AddVariable(m_workflow, "price_L", "double", TRUE, priced, 32);
    AddVariable(m_workflow, "note_L", "CNote", TRUE, plainObject, 33);
    AddVariable(m_otherWorkflow, "other_L", "int", TRUE);
    AddVariable(m_process, "g_total", "long", FALSE, -1, 34);

    m_boxes.Answer(IDOK);
    Process("Send(\"To 'a' and 'b' and 'c'\")");
    EXPECT_EQ(Names(m_entries),
              (std::vector<CString>{"(int)  count_L", "(CMoney)  price_L", "(CNote:" + Id(plainObject) + ")  note_L",
                                    "(UINT)  " + m_stringId, "(CString text) _Var1", "(int count) _Var2",
                                    "(long)  g_total"}));
    CModelItemEx* pLocal = static_cast<CModelItemEx*>(m_entries.GetHead());
    EXPECT_EQ(pLocal->m_nID, 31);
    EXPECT_EQ(pLocal->m_strSecondText, "(int)  count_L");
    EXPECT_EQ(Caption(), "To '%1' and '%2' and '%3'|3|message");
    // The string id is a variable of both workflows, with the Tag of the box that runs it.
    CString filter = "Variable_Name = '" + m_stringId + "' AND Class_Name = 'UINT' AND Initial_Value = '" + m_stringId +
                     "' AND Is_Local_Variable = 1";
    EXPECT_EQ(Count("PROCESS_VARIABLE_DEFINITION", filter + " AND Process_ID = " + Id(m_workflow) + " AND Tag = 5"), 1);
    EXPECT_EQ(Count("PROCESS_VARIABLE_DEFINITION", filter + " AND Process_ID = " + Id(m_otherWorkflow) + " AND Tag = 6"), 1);

    // A second call adds nothing and reads the variable back with the others.
    ExecuteModelSql("UPDATE PROCESS_VARIABLE_DEFINITION SET Variable_Programming_Name = 'x'");
    Process("Send(x)");
    EXPECT_EQ(Count("PROCESS_VARIABLE_DEFINITION", filter), 2);
    EXPECT_EQ(Count("PROCESS_VARIABLE_DEFINITION", "Variable_Programming_Name = '" + m_stringId + "'"), 2);
    EXPECT_EQ(m_entries.GetCount(), 7);

    // A statement without quotes still stores the string id; a tag without box gives nothing.
    Process("Send(x)", 4242);
    EXPECT_TRUE(m_entries.IsEmpty());
}

TEST_F(StepVariablesTest, TheStringIdIsRenewedWhereAWorkflowHasItAndAddedWhereItHasNot)
{
    // The second workflow has the variable already; a workflow that does not run the process has
    // one of the same name.
    const long unrelated = AddProcess("Unrelated");
    AddVariable(m_otherWorkflow, m_stringId, "UINT", TRUE, -1, 6);
    AddVariable(unrelated, m_stringId, "UINT", TRUE, -1, 9);
    ExecuteModelSql("UPDATE PROCESS_VARIABLE_DEFINITION SET Variable_Programming_Name = 'x'");
    Process("Send(x)");
    const CString named = "Variable_Name = '" + m_stringId + "' AND Is_Local_Variable = 1 AND Process_ID = ";
    // Added to the step's workflow, which lists it with its locals.
    EXPECT_EQ(Count("PROCESS_VARIABLE_DEFINITION", named + Id(m_workflow) + " AND Tag = 5 AND Variable_Programming_Name = '" +
                                                       m_stringId + "'"),
              1);
    EXPECT_EQ(Names(m_entries).front(), "(UINT)  " + m_stringId);
    // Renewed, not doubled, in the second; left alone in the unrelated one.
    EXPECT_EQ(Count("PROCESS_VARIABLE_DEFINITION", named + Id(m_otherWorkflow)), 1);
    EXPECT_EQ(Count("PROCESS_VARIABLE_DEFINITION", named + Id(m_otherWorkflow) + " AND Variable_Programming_Name = '" +
                                                       m_stringId + "'"),
              1);
    EXPECT_EQ(Count("PROCESS_VARIABLE_DEFINITION", named + Id(unrelated) + " AND Variable_Programming_Name = 'x'"), 1);
}

TEST_F(StepVariablesTest, MethodParametersAreNumberedWithTheEmptyOnesCounted)
{
    struct Case
    {
        LPCTSTR method;
        std::vector<CString> parameters;
    };
    const Case cases[] = {
        {"f()", {}},
        {"f(int a,,int b)", {"(int a) _Var1", "(int b) _Var3"}},
        {"no parameters", {}},
        {"g( CString s )  ", {"(CString s) _Var1"}},
    };
    for (const Case& c : cases) {
        ExecuteModelSql("UPDATE PROCESS SET Method_Function = '" + CString(c.method) + "' WHERE Process_ID = " +
                        Id(m_workflow));
        Process("");
        std::vector<CString> names = Names(m_entries);
        // The string-id variable comes first, added on the first call.
        names.erase(names.begin());
        EXPECT_EQ(names, c.parameters) << c.method;
    }
}
