#include "testing/SystemGeneratorFixture.h"

#include "app/MainFrame.h"
#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "model/GenMatterRecord.h"
#include "generator/ObjectRecords.h"
#include "generator/PreparationProgress.h"
#include "platform/sys/TickClock.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowApi.h"
#include "resource.h"
#include "testing/OpenFile.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

CString NameRefusalsBox(const std::vector<CString>& refusals)
{
    CString box = NativeLanguageMode ? "这些名字不能成为程序的代码, 什么文件都没有写:"
                                     : "These names cannot become the program's code; no file is written:";
    for (const CString& refusal : refusals)
        box += "\n\n" + refusal;
    return box;
}

std::vector<CString> NameRefusalsOfGenerate(LPCTSTR projectName)
{
    std::vector<CString> refusals;
    CMessageBoxService::Instance().SetPresenter([&](const MessageBoxRecord& box) {
        if (box.text.Find(NameRefusalsBox({})) == 0)
            refusals.push_back(box.text);
        return IDOK;
    });
    CCodeGenerator generator(projectName, -1);
    CMessageBoxService::Instance().SetPresenter(nullptr);
    return refusals;
}

GeneratorFixture::GeneratorFixture()
    : m_modelPath(theApp.m_strModelPath), m_errorText(GenerationErrorText), m_webServerKind(theApp.m_nWebServerKind)
{
    theApp.m_strModelPath = m_model.ModelPath();
    m_bManualClockBefore = AfxIsManualTickClock();
    AfxUseManualTickClock(true);
    CMessageBoxService::Instance().ClearRecords();
    CMessageBoxService::Instance().SetPresenter([this](const MessageBoxRecord& box) {
        m_progressAtBox.push_back(GetPreparationProgress());
        m_waitCursorAtBox.push_back(GetCursor() == LoadCursor(nullptr, IDC_WAIT));
        if ((box.type & 0xF) == MB_YESNO) {
            const int answer = m_yesNoAnswerFor ? m_yesNoAnswerFor(box.text) : 0;
            return answer ? answer : m_nYesNoAnswer;
        }
        return IDOK;
    });
}

GeneratorFixture::~GeneratorFixture()
{
    if (m_pFrame) {
        if (IsWindow(m_pFrame->m_hWnd))
            m_pFrame->DestroyWindow();
        if (KeyboardHookHandle) {
            UnhookWindowsHookEx(KeyboardHookHandle);
            KeyboardHookHandle = nullptr;
        }
        theApp.m_pMainWnd = nullptr;
        theApp.m_pMainFrame = nullptr;
        AfxResetMessageQueue();
    }
    CMessageBoxService::Instance().SetPresenter(nullptr);
    // The clock the test program ran with before (every test program starts with the manual one).
    AfxUseManualTickClock(m_bManualClockBefore);
}

CMainFrame* GeneratorFixture::MakeMainFrame()
{
    m_pFrame = new CMainFrame;
    EXPECT_TRUE(m_pFrame->LoadFrame(IDR_MAINFRAME));
    theApp.m_pMainWnd = m_pFrame;
    theApp.m_pMainFrame = m_pFrame;
    m_pFrame->ShowWindow(SW_SHOW);
    return m_pFrame;
}

std::unique_ptr<CCodeGenerator> GeneratorFixture::Prepare(LPCTSTR projectName, long submitItemId)
{
    return std::make_unique<CCodeGenerator>(projectName, submitItemId);
}

std::vector<CString> GeneratorFixture::BoxTexts() const
{
    std::vector<CString> texts;
    for (const MessageBoxRecord& box : CMessageBoxService::Instance().Records())
        texts.push_back(box.text);
    return texts;
}

void GeneratorFixture::ClearBoxes()
{
    CMessageBoxService::Instance().ClearRecords();
    m_progressAtBox.clear();
    m_waitCursorAtBox.clear();
}

CString GeneratorFixture::LogText() const
{
    OpenFile log(m_model.ModelPath() + "_Log");
    CString text;
    if (!log.file)
        return text;
    char buffer[4096];
    size_t read;
    while ((read = std::fread(buffer, 1, sizeof buffer, log.file)) > 0)
        text += CString(buffer, (int)read);
    return text;
}

void GeneratorFixture::EmptyAllTables()
{
    for (LPCTSTR table : {"ACTOR", "ACTOR_SUBACTOR", "PROCESS_ACTOR", "User_Data_Type_Definition", "PROJECT_INFO",
                          "WORKFLOW_STATE", "WORKFLOW_PROCESS_LINK_BY_STATE", "WORKFLOW_PROCESS", "PROCESS",
                          "PROCESS_MATTER", "PROCESS_SUBPROCESS", "Class_Source", "Inherit_Type_Definition",
                          "INHERIT_MATTER", "User_Name_List_Definition", "System_Defined_Name", "ODBC_Database",
                          "Matter", "Matter_SubMatter", "PROCESS_VARIABLE_DEFINITION", "FORM_SUBMATTER",
                          "Form_And_Transfer"})
        ExecuteModelSql(CString("DELETE FROM [") + table + "]");
}

void GeneratorFixture::AddObject(long id, LPCTSTR name, LPCTSTR dataType, LPCTSTR programmingName)
{
    CString sql;
    sql.Format("INSERT INTO Matter (Matter_ID, Name, Programming_Object_Name, FormShow_Name, Data_Type) "
               "VALUES (%ld, %s, %s, %s, %s)",
               id, QuotedSqlText(name).GetString(), QuotedSqlText(programmingName).GetString(), QuotedSqlText(name).GetString(),
               QuotedSqlText(dataType).GetString());
    ExecuteModelSql(sql);
}

void GeneratorFixture::AddCall(long tag, long workflow, long subProcess, LPCTSTR column, LPCTSTR value)
{
    AddWorkflowCall(tag, workflow, subProcess);
    CString sql;
    sql.Format("UPDATE WORKFLOW_PROCESS SET %s = %s WHERE Tag = %ld", column, QuotedSqlText(value).GetString(), tag);
    ExecuteModelSql(sql);
}

void GeneratorFixture::AddProcess(long id, LPCTSTR name, LPCTSTR category, LPCTSTR programmingName)
{
    CString sql;
    sql.Format("INSERT INTO PROCESS (Process_ID, Name, Process_Category, Programming_Name) VALUES (%ld, %s, %s, %s)",
               id, QuotedSqlText(name).GetString(), QuotedSqlText(category).GetString(), QuotedSqlText(programmingName).GetString());
    ExecuteModelSql(sql);
}

void GeneratorFixture::SetProcessText(long id, LPCTSTR column, LPCTSTR value)
{
    CString sql;
    sql.Format("UPDATE PROCESS SET %s = %s WHERE Process_ID = %ld", column, QuotedSqlText(value).GetString(), id);
    ExecuteModelSql(sql);
}

void GeneratorFixture::AddSubProcess(long parent, long child)
{
    AddSubProcessRow(parent, child);
}

void GeneratorFixture::AddProcessObject(long process, long object)
{
    AddProcessObjectRow(process, object);
}

void GeneratorFixture::AddActor(long id, LPCTSTR name, LPCTSTR programmingName)
{
    CString sql;
    sql.Format("INSERT INTO ACTOR (Actor_ID, Name, Programming_Actor_Name, Description) VALUES (%ld, %s, %s, %s)", id,
               QuotedSqlText(name).GetString(), QuotedSqlText(programmingName).GetString(),
               QuotedSqlText(CString("About ") + name).GetString());
    ExecuteModelSql(sql);
}

void GeneratorFixture::AddSubActor(long parent, long child)
{
    CString sql;
    sql.Format("INSERT INTO ACTOR_SUBACTOR (Actor_ID, SubActor_ID) VALUES (%ld, %ld)", parent, child);
    ExecuteModelSql(sql);
}

void GeneratorFixture::AddProcessActor(long process, long actor)
{
    CString sql;
    sql.Format("INSERT INTO PROCESS_ACTOR (Process_ID, Actor_ID) VALUES (%ld, %ld)", process, actor);
    ExecuteModelSql(sql);
}

void GeneratorFixture::AddWorkflowCall(long tag, long workflow, long subProcess, BOOL concurrent)
{
    CString sql;
    sql.Format("INSERT INTO WORKFLOW_PROCESS (Tag, WorkflowProcess_ID, Sub_Process_ID, Concurrent) "
               "VALUES (%ld, %ld, %ld, %d)",
               tag, workflow, subProcess, concurrent ? 1 : 0);
    ExecuteModelSql(sql);
}

void GeneratorFixture::AddState(long tag, long workflow, LPCTSTR name)
{
    CString sql;
    sql.Format("INSERT INTO WORKFLOW_STATE (Tag, WorkflowProcess_ID, Workflow_State_Name, Workflow_StateShow_Name) "
               "VALUES (%ld, %ld, %s, %s)",
               tag, workflow, QuotedSqlText(name).GetString(), QuotedSqlText(name).GetString());
    ExecuteModelSql(sql);
}

void GeneratorFixture::AddStateLink(long tag, long workflow, long stateTag, long nextCallTag)
{
    CString sql;
    sql.Format("INSERT INTO WORKFLOW_PROCESS_LINK_BY_STATE (Tag, WorkflowProcess_ID, WorkflowState_Tag, "
               "NextProcessTag) VALUES (%ld, %ld, %ld, %ld)",
               tag, workflow, stateTag, nextCallTag);
    ExecuteModelSql(sql);
}

void GeneratorFixture::SetProjectStart(long startStateTag, long globalTestCallTag)
{
    // An emptied model gets its project row back.
    ExecuteModelSql("INSERT INTO [PROJECT_INFO] (Start_State_Tag) SELECT -1 WHERE NOT EXISTS "
                    "(SELECT 1 FROM [PROJECT_INFO])");
    CString sql;
    sql.Format("UPDATE [PROJECT_INFO] SET Start_State_Tag = %ld, Proc_Tag_To_Start_GSTest = %ld", startStateTag,
               globalTestCallTag);
    ExecuteModelSql(sql);
}

void GeneratorFixture::AddSmallModel()
{
    // Objects: an order with a form, and a staff table with its key.
    AddObjectRow(12, "Order", "Object");
    AddObjectRow(20, "Staff", "Database Table");
    AddObjectRow(21, "User_Name", "Database Key Text");
    AddMemberRow(20, 21);
    AddObjectRow(30, "Order Form", "Form");
    AddObjectRow(31, "Quantity", "long");
    AddMemberRow(12, 30);
    AddMemberRow(30, 31);
    AddFormItemRow(30, 31, "EditBox");
    ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = REPLACE(Name, ' ', '_')");
    // The form has a size its item fits in, so that its resources can be written.
    ExecuteModelSql("UPDATE Matter SET X = 300, Y = 200 WHERE Matter_ID = 30");
    // Actors: the administrator over a clerk.
    AddActor(3, "Administrator", "Administrator");
    AddActor(5, "Clerk", "Clerk");
    AddSubActor(3, 5);
    // Processes: selling on the order, paying as its sub-process, and the order's form.
    AddProcess(1, "Sell", "Program Process", "Sell");
    AddProcess(2, "Pay", "Program Process", "Pay");
    AddProcess(4, "12::Edit Order", "Program Form");
    AddSubProcess(1, 2);
    AddProcessObject(1, 12);
    AddProcessActor(1, 5);
    // The workflow of selling: a call of paying, a state before it and a link into the state.
    AddWorkflowCall(100, 1, 2);
    AddState(200, 1, "Ordered");
    AddState(201, 1, "Paid");
    AddStateLink(300, 1, 201, 100);
    SetProjectStart(200, -1);
}

std::vector<CGenMatterRecord*> GeneratorFixture::Records(CObList* pList)
{
    return RecordsOf(pList).ToVector();
}
