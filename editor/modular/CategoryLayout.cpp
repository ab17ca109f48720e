// The layout of the process modular-codes dialog by the category and the situation of the
// process: which controls a user sees and may use, and the caption of the program codes.
#include "editor/modular/ProcessModularCodesDlg.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "platform/ui/ListBox.h"
#include "resource.h"

namespace {

// One character per control of the layout list: '0' hides it; any other shows and enables it,
// after which '2' disables it ('1' and '3' leave it usable).
const char kWorkflowOwnerMask[] = "00000000000111111100111000000000000";
const char kProgramMask[] = "13113110011111111100111000001311001";
const char kCategoryLayoutOtherMask[] = "13012000011113110000111000001311110";

// Mask positions (from 1) of the data list and the condition controls, which a step of no
// workflow never shows.
const int kFirstStepOnlyPosition = 22;
const int kLastStepOnlyPosition = 27;

// Program commands, forms, dialogs and web pages: their codes are written as a program.
BOOL IsProgramCategory(const CString& category)
{
    return category == "Program Coding" || category == "Program Command" || category.Left(12) == "Program Form" ||
           category.Left(14) == "Program Dialog" || category.Left(16) == "Process Web Page";
}

} // namespace

void CProcessModularCodesDlg::ApplyCategoryLayout()
{
    CWorkflowSubProcessSet steps(theModelDatabase.m_pDatabase);
    steps.m_strFilter.Format("WorkflowProcess_ID = %ld", m_nProcessId);
    steps.Open();
    const BOOL bOwnsWorkflow = !steps.IsEOF();
    steps.Close();

    const char* mask = kCategoryLayoutOtherMask;
    if (bOwnsWorkflow) {
        mask = kWorkflowOwnerMask;
    } else if (IsProgramCategory(m_strCategory)) {
        mask = kProgramMask;
        SetDlgItemText(IDC_PMC_CODES_LABEL, "Program Coding:");
    } else {
        SetDlgItemText(IDC_PMC_CODES_LABEL, m_strCategory + ":");
    }

    for (int i = 0; i < MODULAR_LAYOUT_CONTROL_COUNT; ++i) {
        CWnd* pControl = GetDlgItem(m_nLayoutControlIds[i]);
        if (pControl == nullptr)
            continue;
        const int position = i + 1;
        if (m_nWorkflowProcessId <= 0 && position >= kFirstStepOnlyPosition && position <= kLastStepOnlyPosition) {
            pControl->ShowWindow(SW_HIDE);
            continue;
        }
        if (mask[i] == '0') {
            pControl->ShowWindow(SW_HIDE);
            continue;
        }
        pControl->ShowWindow(SW_SHOW);
        pControl->EnableWindow(mask[i] != '2');
    }

    auto show = [this](int nID, BOOL bShow) { GetDlgItem(nID)->ShowWindow(bShow ? SW_SHOW : SW_HIDE); };
    show(IDC_PMC_CREATE_MODULAR, m_strCategory == "Modular Coding");
    if (m_bStepOfOtherClass) {
        show(IDC_PMC_INSERT_PARAMETER, FALSE);
        show(IDC_PMC_DELETE_PARAMETER, FALSE);
    }
    if (m_bStepOfOtherClass || m_strCategory == "Library Modular") {
        show(IDC_PMC_EDIT_CODES, FALSE);
        show(IDC_PMC_ADD_SOFTWARE, FALSE);
    }

    // Assign Data is offered while the parameters and their data differ in number (an empty
    // datum counts as none given).
    CListBox* pTypes = static_cast<CListBox*>(GetDlgItem(IDC_PMC_PARAMETER_TYPES));
    CListBox* pData = static_cast<CListBox*>(GetDlgItem(IDC_PMC_PARAMETER_DATA));
    int data = pData->GetCount();
    for (int i = 0; i < pData->GetCount(); ++i) {
        CString datum;
        pData->GetText(i, datum);
        if (datum.IsEmpty())
            data = 0;
    }
    show(IDC_PMC_ASSIGN_DATA, pTypes->GetCount() != data);

    DeriveConditionStates();

    // A modular that is described already is not searched again.
    show(IDC_PMC_AUTO_COLLECT, m_strModularDescription.IsEmpty());
    show(IDC_PMC_SEARCH, m_strModularDescription.IsEmpty());
}
