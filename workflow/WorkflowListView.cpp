#include "workflow/WorkflowListView.h"

#include "common/ShellServices.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "model/MatterObject.h"
#include "model/ProcessObject.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

#include <algorithm>
#include <map>

IMPLEMENT_DYNCREATE(CWorkflowListView, COrvoFormView)

BEGIN_MESSAGE_MAP(CWorkflowListView, COrvoFormView)
    ON_BN_CLICKED(IDC_WORKFLOW_OPEN, OnOpenSelected)
    ON_LBN_DBLCLK(IDC_WORKFLOW_LIST, OnOpenSelected)
    ON_BN_CLICKED(IDC_WORKFLOW_CLOSE, OnClose)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CWorkflowListView::CWorkflowListView() : COrvoFormView((UINT)DialogIdTable[12])
{
    ResetDialogIdTable();
}

void CWorkflowListView::OnInitialUpdate()
{
    COrvoFormView::OnInitialUpdate();
    m_aWorkflowId.clear();
    m_nWorkflowCount = 0;
    auto* pDoc = dynamic_cast<COrvoDoc*>(GetDocument());
    auto* pProcess = pDoc ? dynamic_cast<CProcessObject*>(pDoc->m_pElement) : nullptr;
    auto* pList = static_cast<CListBox*>(GetDlgItem(IDC_WORKFLOW_LIST));
    if (!pProcess || !pList)
        return;
    if (pProcess->m_nProcessID > -1) {
        CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Sub_Process_ID = " + IntToText((int)pProcess->m_nProcessID);
        set.Open();
        // A process that is a step of one workflow more than once lists that workflow once.
        for (; !set.IsEOF(); set.MoveNext())
            if (std::find(m_aWorkflowId.begin(), m_aWorkflowId.end(), set.m_WorkflowProcess_ID) == m_aWorkflowId.end())
                m_aWorkflowId.push_back(set.m_WorkflowProcess_ID);
        set.Close();
    }
    m_nWorkflowCount = (int)m_aWorkflowId.size();

    std::map<long, CString> names;
    if (m_nWorkflowCount > 0) {
        CString filter = "Process_ID IN (";
        for (int i = 0; i < m_nWorkflowCount; ++i)
            filter += (i ? "," : "") + IntToText((int)m_aWorkflowId[i]);
        CProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = filter + ")";
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            names.emplace(set.m_Process_ID, set.m_Name);
        set.Close();
    }
    if (m_nWorkflowCount == 0 || (int)names.size() != m_nWorkflowCount) {
        pList->ResetContent();
        return;
    }
    CString text;
    for (int i = 0; i < m_nWorkflowCount; ++i) {
        if (i)
            text += ";";
        text += names[m_aWorkflowId[i]] + "    :" + IntToText((int)m_aWorkflowId[i]);
    }
    FillListBoxFromText(text, pList, ";");
}

void CWorkflowListView::OnOpenSelected()
{
    auto* pList = static_cast<CListBox*>(GetDlgItem(IDC_WORKFLOW_LIST));
    const int index = pList ? pList->GetCurSel() : LB_ERR;
    if (index < 0 || index >= m_nWorkflowCount)
        return;
    long id = m_aWorkflowId[index];
    CProcessObject* pProcess = CProcessObject::LoadOrCreate(id);
    if (!pProcess)
        return;
    const CString category = pProcess->m_strCategory;
    auto warn = [&](UINT nId) {
        delete pProcess;
        CString text;
        AfxFormatString1(text, nId, category);
        AfxMessageBox(text);
    };
    CShellServices* pFrame = Shell();
    if (category.Left(12) == "Program Form" || category.Left(14) == "Program Dialog" ||
        category.Left(16) == "Process Web Page") {
        warn(IDS_NOT_WORKFLOW_SEE_DIRECTORY);
    } else if (category == "Program Command" || category == "Program Coding" || category == "Modular Coding" ||
               category == "Library Modular" || category == "Send Message") {
        warn(IDS_NOT_WORKFLOW_SEE_DESCRIPTION);
    } else if (category == "Process") {
        // The new workflow window has no parent or child window.
        WorkflowNavigationFrame = nullptr;
        WorkflowForwardFrame = nullptr;
        if (pFrame)
            pFrame->OpenProcessWorkflow(pProcess, -1);
        else
            delete pProcess;
    } else if (category == "Data Assignment") {
        CString owner, classNode;
        long object = theApp.FindClassNodeOfProcess(IntToText((int)id), owner, classNode);
        CMatterObject* pObject = object >= 0 ? CMatterObject::LoadOrCreate(object) : nullptr;
        if (pObject && pFrame)
            pFrame->OpenCalculationView(pProcess, pObject, 0);
        else {
            delete pObject;
            delete pProcess;
        }
    } else {
        warn(IDS_NOT_WORKFLOW_SEE_DESCRIPTION);
    }
}

void CWorkflowListView::OnClose()
{
    if (auto* pChild = dynamic_cast<CMDIChildWnd*>(GetParentFrame()))
        pChild->MDIDestroy();
}

HBRUSH CWorkflowListView::OnCtlColor(CDC* pDC, CWnd*, UINT nCtlColor)
{
    return theApp.MakeCtlColorBrush(pDC, nCtlColor, &m_brush);
}
