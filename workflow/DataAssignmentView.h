#pragma once
// CDataAssignmentDoc and CDataAssignmentView: the window in which a workflow step's data
// assignments are edited.

#include "app/OrvoFormView.h"

class CMatterObject;
class CProcessObject;

// STUB: the data-assignment document is not built; it holds nothing.
class CDataAssignmentDoc : public CDocument
{
    DECLARE_DYNCREATE(CDataAssignmentDoc)

public:
    ~CDataAssignmentDoc() override;
    // What the opener hands over: the form and the process (both owned) and the caller's number.
    CMatterObject* m_pForm = nullptr;
    CProcessObject* m_pProcess = nullptr;
    long m_nNumber = 0;
};

// STUB: the data-assignment form is not built; it shows its empty template (3008) and keeps the
// form base's load and store.
class CDataAssignmentView : public COrvoFormView
{
    DECLARE_DYNCREATE(CDataAssignmentView)

public:
    CDataAssignmentView() : COrvoFormView(3008) {}
};
