#include "testing/SystemWorkflowFixture.h"

#include "model/ProcessObject.h"
#include "testing/SystemModelRows.h"
#include "workflow/WorkflowDoc.h"

WorkflowFixture::WorkflowFixture(bool bare) : DirectoryModelFixture("Workflow")
{
    if (bare)
        return;
    m_nOrder = AddObject("Order", "Folder");
    m_nCustomer = AddObject("Customer", "Folder");
    AddProcessRow(kHandleOrder, "Handle Order", "Process", "处理订单");
    AddProcessObject(kHandleOrder, m_nOrder);
    const struct
    {
        long id;
        LPCTSTR name, category, showName, color;
    } steps[] = {
        {kCheckOrder, "Check Order", "Process", "检查订单", "RGB(10,20,30)"},
        {kShipGoods, "Ship_Goods", "", "发货", "RGB(200,480,400)"},
        {kApprove, "Approve?", "Process", "批准?", ""},
        {kPriceOrder, "Price Order", "Data Assignment", "定价", ""},
        {kButtonSave, "12::Button Save;", "Program Command", "", ""},
        {kCustomerCheck, "Customer Check", "Process", "客户检查", ""},
        {kReadOrder, "Read Order", "Process", "读订单", ""},
        {kValidate, "Validate", "Process", "验证", ""},
    };
    for (const auto& s : steps)
        AddProcessRow(s.id, s.name, s.category, s.showName, s.color);
    for (long child : {kCheckOrder, kShipGoods, kApprove, kPriceOrder, kButtonSave})
        AddSubProcess(kHandleOrder, child);
    AddSubProcess(kCheckOrder, kReadOrder);
    AddSubProcess(kCheckOrder, kValidate);
    AddProcessObject(kCustomerCheck, m_nCustomer);

    const long boxes[][2] = {{kBoxCheck, kCheckOrder}, {kBoxShip, kShipGoods},   {kBoxApprove, kApprove},
                             {kBoxPrice, kPriceOrder}, {kBoxButton, kButtonSave}, {kBoxCustomer, kCustomerCheck}};
    for (const auto& b : boxes)
        AddBox(b[0], kHandleOrder, b[1], (int)b[0] * 150, -(int)b[0] * 20);
    AddBox(kBoxRead, kCheckOrder, kReadOrder, 100, -100);
    AddBox(kBoxValidate, kCheckOrder, kValidate, 300, -100);

    AddState(kInitial, kHandleOrder, "Initial", "初始");
    AddState(kToShip, kHandleOrder, "to_Ship", "去发货");
    AddState(kRetry, kHandleOrder, "Retry", "重试");
    AddState(kEnded, kHandleOrder, "Ended", "结束");
    AddState(kYes, kHandleOrder, "yes", "是");
    AddState(kNo, kHandleOrder, "no", "否");
    AddState(kPriced, kHandleOrder, "priced", "已定价");
    AddState(kToApprove, kHandleOrder, "to_Approve", "去批准");
    AddLink(kInitial, kHandleOrder, -1, kBoxCheck, kInitial, "", kInnerBegin);
    AddLink(kToShip, kHandleOrder, kBoxCheck, kBoxShip, kToShip, ",12,");
    AddLink(kRetry, kHandleOrder, kBoxShip, kBoxShip, kRetry);
    AddLink(kEnded, kHandleOrder, kBoxShip, -1, kEnded);
    AddLink(kYes, kHandleOrder, kBoxApprove, kBoxPrice, kYes);
    AddLink(kNo, kHandleOrder, kBoxApprove, kBoxCustomer, kNo);
    AddLink(kPriced, kHandleOrder, kBoxPrice, kBoxButton, kPriced);
    AddLink(kToApprove, kHandleOrder, kBoxCheck, kBoxApprove, kToApprove, ",15,");

    AddState(kInnerBegin, kCheckOrder, "start", "开始");
    AddState(kInnerEnd12, kCheckOrder, "done", "完成");
    AddState(kInnerGo, kCheckOrder, "go", "继续");
    AddState(kInnerEnd15, kCheckOrder, "failed", "失败");
    AddLink(kInnerBegin, kCheckOrder, -1, kBoxRead, kInnerBegin);
    AddLink(kInnerEnd12, kCheckOrder, kBoxRead, -1, kInnerEnd12);
    AddLink(kInnerGo, kCheckOrder, kBoxRead, kBoxValidate, kInnerGo);
    AddLink(kInnerEnd15, kCheckOrder, kBoxValidate, -1, kInnerEnd15);
}

WorkflowFixture::~WorkflowFixture() = default;

CWorkflowDoc* WorkflowFixture::OpenDocument(long process)
{
    m_pDocument = std::make_unique<CWorkflowDoc>();
    m_pDocument->m_pProcess = CProcessObject::LoadOrCreate(process);
    if (m_pDocument->m_pProcess)
        m_pDocument->LoadFromDatabase();
    return m_pDocument.get();
}

void WorkflowFixture::AddProcessRow(long id, LPCTSTR name, LPCTSTR category, LPCTSTR showName, LPCTSTR color)
{
    CString sql;
    sql.Format("INSERT INTO PROCESS (Process_ID, Name, ProcessShow_Name, Process_Category, Node_Color) "
               "VALUES (%ld, %s, %s, %s, %s)",
               id, QuotedSqlText(name).GetString(), QuotedSqlText(showName).GetString(), QuotedSqlText(category).GetString(),
               QuotedSqlText(color).GetString());
    ExecuteModelSql(sql);
}

void WorkflowFixture::AddSubProcess(long parent, long child)
{
    AddSubProcessRow(parent, child);
}

void WorkflowFixture::AddProcessObject(long process, long object)
{
    AddProcessObjectRow(process, object);
}

void WorkflowFixture::AddBox(long tag, long workflow, long process, int left, int top)
{
    CString sql;
    sql.Format("INSERT INTO WORKFLOW_PROCESS (Tag, WorkflowProcess_ID, Sub_Process_ID, X1, Y1, X2, Y2) "
               "VALUES (%ld, %ld, %ld, %d, %d, %d, %d)",
               tag, workflow, process, left, top, left + 100, top - 50);
    ExecuteModelSql(sql);
}

void WorkflowFixture::AddState(long tag, long workflow, LPCTSTR name, LPCTSTR showName, LPCTSTR condition)
{
    CString sql;
    sql.Format("INSERT INTO WORKFLOW_STATE (Tag, WorkflowProcess_ID, Workflow_State_Name, Workflow_StateShow_Name, "
               "Condition) VALUES (%ld, %ld, %s, %s, %s)",
               tag, workflow, QuotedSqlText(name).GetString(), QuotedSqlText(showName).GetString(), QuotedSqlText(condition).GetString());
    ExecuteModelSql(sql);
}

void WorkflowFixture::AddLink(long tag, long workflow, long previous, long next, long state, LPCTSTR endStates,
                              long nextBegin)
{
    CString sql;
    sql.Format("INSERT INTO WORKFLOW_PROCESS_LINK_BY_STATE (Tag, WorkflowProcess_ID, PreviousProcessTag, "
               "PreviousProcessEndState_Tags, NextProcessTag, NextProcessBeginState_Tag, WorkflowState_Tag, X1, Y1, "
               "X2, Y2) VALUES (%ld, %ld, %ld, %s, %ld, %ld, %ld, %ld, %ld, %ld, %ld)",
               tag, workflow, previous, QuotedSqlText(endStates).GetString(), next, nextBegin, state, tag * 10, -tag * 10,
               tag * 10 + 60, -tag * 10 - 15);
    ExecuteModelSql(sql);
}

void WorkflowFixture::SetColumn(LPCTSTR table, LPCTSTR column, LPCTSTR value, long tag)
{
    CString sql;
    sql.Format("UPDATE %s SET %s = %s WHERE Tag = %ld", table, column, QuotedSqlText(value).GetString(), tag);
    ExecuteModelSql(sql);
}

BOOL WorkflowFixture::Holds(LPCTSTR table, long tag, LPCTSTR column, LPCTSTR value)
{
    CString filter;
    filter.Format("Tag = %ld AND %s = %s", tag, column, QuotedSqlText(value).GetString());
    return CountRows(table, filter) > 0;
}
