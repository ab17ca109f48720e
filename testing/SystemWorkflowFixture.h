#pragma once
// A model holding one workflow for the workflow document's and windows' tests: the object "Order"
// owns the process "Handle Order" (7), whose workflow runs
//
//     (begin) --Initial/初始--> Check Order --to_Ship--> Ship_Goods --Ended/结束--> (end)
//                               Check Order --to_Approve--> Approve? --yes--> Price Order
//                               Ship_Goods --Retry--> Ship_Goods            Approve? --no--> Customer Check
//                               Price Order --priced--> 12::Button Save;
//
// "Check Order" has a workflow of its own with one open begin (state 11) and the end states 12
// and 15; "Customer Check" belongs to the object "Customer"; "Ship_Goods" is coloured
// "RGB(200,480,400)", "Check Order" "RGB(10,20,30)". States carry Chinese show names. Rows are
// written with their own keys, so tests name them directly:
//
//     WorkflowFixture model;
//     CWorkflowDoc* pDoc = model.OpenDocument();       // loaded, owned by the fixture
//     EXPECT_EQ(pDoc->m_processList.GetCount(), 6);

#include "testing/SystemDirectoryFixture.h"

#include <memory>

class CWorkflowDoc;

class WorkflowFixture : public DirectoryModelFixture
{
public:
    // The model with the workflow above; bare leaves the model empty for rows of a test's own.
    explicit WorkflowFixture(bool bare = false);
    ~WorkflowFixture();

    // A document on the process, loaded; the fixture deletes it.
    CWorkflowDoc* OpenDocument(long process = kHandleOrder);

    // ---- Rows with their own keys ----
    void AddProcessRow(long id, LPCTSTR name, LPCTSTR category = "Process", LPCTSTR showName = "",
                       LPCTSTR color = "");
    void AddSubProcess(long parent, long child);
    void AddProcessObject(long process, long object);
    void AddBox(long tag, long workflow, long process, int left = 0, int top = 0);
    void AddState(long tag, long workflow, LPCTSTR name, LPCTSTR showName, LPCTSTR condition = "");
    void AddLink(long tag, long workflow, long previous, long next, long state, LPCTSTR endStates = "",
                 long nextBegin = -1);
    // One column of one row, as another writer would set it.
    void SetColumn(LPCTSTR table, LPCTSTR column, LPCTSTR value, long tag);
    // TRUE when the row with the tag holds the value (compared as the model compares) in the column.
    BOOL Holds(LPCTSTR table, long tag, LPCTSTR column, LPCTSTR value);

    enum : long {
        kHandleOrder = 7,
        kCheckOrder = 21, kShipGoods = 22, kApprove = 23, kPriceOrder = 24, kButtonSave = 25, kCustomerCheck = 26,
        kReadOrder = 31, kValidate = 32,
        // Boxes of Handle Order's workflow, and of Check Order's.
        kBoxCheck = 1, kBoxShip = 2, kBoxApprove = 3, kBoxPrice = 4, kBoxButton = 5, kBoxCustomer = 6,
        kBoxRead = 101, kBoxValidate = 102,
        // States, and the links that carry them (a link has the tag of its state).
        kInitial = 1, kToShip = 2, kRetry = 3, kEnded = 4, kYes = 5, kNo = 6, kPriced = 7, kToApprove = 8,
        kInnerBegin = 11, kInnerEnd12 = 12, kInnerGo = 13, kInnerEnd15 = 15,
    };
    long m_nOrder = -1;
    long m_nCustomer = -1;

private:
    std::unique_ptr<CWorkflowDoc> m_pDocument;
};
