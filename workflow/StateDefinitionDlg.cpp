#include "workflow/StateDefinitionDlg.h"

#include "dialogs/ChooseNameDlg.h"
#include "formrules/StatementEditor.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/TextScan.h"
#include "model/ModelItem.h"
#include "model/ModelService.h"
#include "platform/core/KeyText.h"
#include "platform/ui/Button.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "model/MatterObject.h"
#include "resource.h"
#include "workflow/WorkflowRecords.h"

#include <memory>
#include <set>
#include <vector>

BEGIN_MESSAGE_MAP(CStateDefinitionDlg, CDialog)
    ON_BN_CLICKED(IDC_SD_OK, OnAccept)
    ON_BN_CLICKED(IDC_SD_ADD_PREVIOUS, OnAddPreviousEndState)
    ON_BN_CLICKED(IDC_SD_DELETE_PREVIOUS, OnDeletePreviousEndState)
    ON_BN_CLICKED(IDC_SD_ADD_NEXT, OnAddNextBeginState)
    ON_BN_CLICKED(IDC_SD_DELETE_NEXT, OnDeleteNextBeginState)
    ON_BN_CLICKED(IDC_SD_HELP, OnHelp)
    ON_BN_CLICKED(IDC_SD_STARTING_STATE, OnStartingStateClicked)
    ON_BN_CLICKED(IDC_SD_EDIT_CONDITION, OnEditCondition)
    ON_EN_CHANGE(IDC_SD_DESCRIPTION, OnDesignTextChanged)
    ON_EN_CHANGE(IDC_SD_PROGRAMMING_NAME, OnDesignTextChanged)
    ON_EN_CHANGE(IDC_SD_CONDITION, OnConditionChanged)
    ON_EN_CHANGE(IDC_SD_NATIVE_NAME, OnNativeNameChanged)
    ON_LBN_SELCHANGE(IDC_SD_PREVIOUS_LIST, OnPreviousListSelChange)
    ON_EN_SETFOCUS(IDC_SD_NAME, OnNameSetFocus)
    ON_EN_KILLFOCUS(IDC_SD_NAME, OnNameKillFocus)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

namespace {

// The entry of the dialog-template table that the opener sets to 113 or 10113.
const int kStateDefinitionDialogIdEntry = 11;
const long kStateDefinitionNoStartState = 999999;

BOOL StateDefinitionDesigning()
{
    return (theApp.m_nWorkingPhase & 2) != 0;
}

BOOL DesigningOrSpecifying()
{
    return (theApp.m_nWorkingPhase & 2) || (theApp.m_nWorkingPhase & 32);
}

UINT StateDefinitionLanguageId(UINT nId)
{
    return NativeLanguageMode ? nId + 10000 : nId;
}

CString Between(long nTag)
{
    return "," + IntToText(nTag) + ",";
}

// Removes the tag between commas from a stored end-state list: the text before and after it are
// joined with ","; an only "," becomes empty.
CString WithoutTag(CString value, long nTag)
{
    const CString key = Between(nTag);
    const int at = value.Find(key);
    if (at < 0)
        return value;
    const CString before = value.Left(at), after = value.Mid(at + key.GetLength());
    if (before.IsEmpty() && after.IsEmpty())
        return CString();
    return before + "," + after;
}

CString StateDefinitionBlanks(int n)
{
    CString text;
    for (int i = 0; i < n; ++i)
        text += ' ';
    return text;
}

// The chooser's three lists, owned here.
struct ChooserLists
{
    CObList first{10}, second{10}, third{10};
    ~ChooserLists()
    {
        DeleteAllObjects(&first);
        DeleteAllObjects(&second);
        DeleteAllObjects(&third);
    }
    void AddHead(long nId, const CString& name, const CString& second, const CString& remark2, const CString& remark3)
    {
        auto* pOne = new CModelItemEx;
        pOne->m_nID = nId;
        pOne->m_strName = name;
        pOne->m_strSecondText = second;
        first.AddHead(pOne);
        auto* pTwo = new CModelItemEx;
        pTwo->m_strFirstExtra = pTwo->m_strName = pTwo->m_strSecondText = remark2;
        this->second.AddHead(pTwo);
        auto* pThree = new CModelItemEx;
        pThree->m_strFirstExtra = pThree->m_strName = pThree->m_strSecondText = remark3;
        third.AddHead(pThree);
    }
};

const char* const kAnswerWords[] = {"Yes",   "yes",   "YES",   "True", "true", "TRUE",  "Ok",     "ok",     "OK",
                                    "No",    "no",    "NO",    "False", "false", "FALSE", "Cancel", "cancel", "CANCEL"};

BOOL IsAnswerWord(const CString& name)
{
    for (const char* word : kAnswerWords)
        if (name == word)
            return TRUE;
    return FALSE;
}

} // namespace

CString GetWorkflowStateNames(long nTag, CString& name)
{
    name.Empty();
    if (nTag <= 0)
        return CString();
    CWorkflowStateSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Tag = " + IntToText(nTag);
    set.Open();
    CString showName;
    for (; !set.IsEOF(); set.MoveNext())
        if (set.m_Tag == nTag) {
            showName = set.m_Workflow_StateShow_Name;
            name = set.m_Workflow_State_Name;
            break;
        }
    set.Close();
    return showName;
}

CString GetStepProcessName(long nProcessId)
{
    CProcessSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Process_ID = " + IntToText(nProcessId);
    set.Open();
    const CString name = set.IsEOF() ? CString() : set.m_Name;
    set.Close();
    return name;
}

CStateDefinitionDlg::CStateDefinitionDlg(int nLinkSituation, CWnd* pParent)
    : CDialog((UINT)DialogIdTable[kStateDefinitionDialogIdEntry], pParent), m_nLinkSituation(nLinkSituation),
      m_pPreviousEndStates(new CObList(10))
{
    ResetDialogIdTable();
}

CStateDefinitionDlg::~CStateDefinitionDlg()
{
    DeleteAllObjects(&m_listChosenEndStates);
    DeleteAllObjects(m_pPreviousEndStates);
    delete m_pPreviousEndStates;
}

CString CStateDefinitionDlg::GetStateNames(long nTag, CString& name)
{
    return GetWorkflowStateNames(nTag, name);
}

long CStateDefinitionDlg::GetSubProcessIdOfTag(long nTag)
{
    CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Tag = " + IntToText(nTag);
    set.Open();
    const long nId = set.IsEOF() ? -1 : set.m_Sub_Process_ID;
    set.Close();
    return nId;
}

void CStateDefinitionDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SD_DESCRIPTION, m_strDescription);
    DDX_Text(pDX, IDC_SD_CONDITION, m_strCondition);
    DDX_Text(pDX, IDC_SD_NEXT_STATE, m_strNextBeginState);
    DDX_Text(pDX, IDC_SD_TAG, m_strTag);
    DDX_Text(pDX, IDC_SD_PROGRAMMING_NAME, m_strProgrammingName);
    DDX_Text(pDX, IDC_SD_NAME, m_strName);
    DDX_Check(pDX, IDC_SD_STARTING_STATE, m_bStartingState);
    DDX_Text(pDX, IDC_SD_NATIVE_NAME, m_strNativeName);
}

CListBox* CStateDefinitionDlg::PreviousList()
{
    return static_cast<CListBox*>(GetDlgItem(IDC_SD_PREVIOUS_LIST));
}

CString CStateDefinitionDlg::ChosenEndStateTags() const
{
    if (m_listChosenEndStates.IsEmpty())
        return CString();
    CString text = ",";
    for (POSITION pos = m_listChosenEndStates.GetHeadPosition(); pos;)
        text += IntToText(static_cast<CModelItem*>(m_listChosenEndStates.GetNext(pos))->m_nID) + ",";
    return text;
}

// Puts the members into the controls without running the change handlers on the way.
#define REFRESH_CONTROLS()                                                                                            \
    do {                                                                                                              \
        m_bFilling = TRUE;                                                                                            \
        UpdateData(FALSE);                                                                                            \
        m_bFilling = FALSE;                                                                                           \
    } while (0)

BOOL CStateDefinitionDlg::OnInitDialog()
{
    m_bFilling = TRUE;
    const BOOL bResult = CDialog::OnInitDialog();
    m_bStartingState = 0;
    {
        CProjectInfoSet set(theModelDatabase.m_pDatabase);
        set.Open();
        if (!set.IsEOF() && IsIntegerText(m_strTag) && set.m_Start_State_Tag == TextToLong(m_strTag)) {
            m_bStartingState = 1;
            UpdateData(FALSE);
        }
        set.Close();
    }
    CString derived;
    const BOOL bDerived = !HasDoubleByteChars(m_strName) && MakeProgrammingName(m_strName, derived);
    if (bDerived)
        m_strProgrammingName = derived;
    if (CWnd* pBox = GetDlgItem(IDC_SD_PROGRAMMING_NAME))
        pBox->EnableWindow(!bDerived);
    UpdateData(FALSE);
    FillLinkControls();
    m_bFilling = FALSE;
    return bResult;
}

void CStateDefinitionDlg::FillPreviousSide()
{
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    CListBox* pList = PreviousList();
    ShowControl(IDC_SD_PREVIOUS_NOTE, FALSE);
    ShowControl(IDC_SD_PREVIOUS_LIST, TRUE);
    ShowControl(IDC_SD_PREVIOUS_LABEL, TRUE);

    // The end states other links from the same previous box already use: a working copy that
    // the vacancy count crosses off, and an untouched one.
    std::vector<CString> working, untouched;
    {
        CWorkflowLinkSet set(pDatabase);
        set.m_strFilter = "WorkflowProcess_ID = " + IntToText(m_nProcessId) +
                          " AND PreviousProcessTag = " + IntToText(m_nPreviousProcessTag);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            CString tags = set.m_PreviousProcessEndState_Tags;
            tags.Trim();
            working.push_back(tags);
            untouched.push_back(tags);
        }
        set.Close();
    }

    // The previous box: its own workflow and the end condition through which it reaches here.
    long nPreviousWorkflow = -1;
    BOOL bPreviousRow = FALSE;
    m_strPreviousEndCondition.Empty();
    {
        CWorkflowSubProcessSet set(pDatabase);
        set.m_strFilter = "Tag = " + IntToText(m_nPreviousProcessTag);
        set.Open();
        if (!set.IsEOF()) {
            bPreviousRow = TRUE;
            nPreviousWorkflow = set.m_Sub_Process_ID;
            const CString key = m_strName + ":" + m_strTag;
            CString links = set.m_Link_To_End_States, conditions = set.m_End_Conditions;
            BOOL bEnded = FALSE;
            while ((links.Find(';') >= 0 && conditions.Find(';') >= 0) || !links.IsEmpty()) {
                const int linkEnd = links.Find(';');
                const CString item = linkEnd < 0 ? links : links.Left(linkEnd);
                if (item == key) {
                    const int conditionEnd = conditions.Find(';');
                    m_strPreviousEndCondition = conditionEnd < 0 ? conditions : conditions.Left(conditionEnd);
                    bEnded = TRUE;
                    break;
                }
                if (linkEnd >= 0 && conditions.Find(';') >= 0) {
                    links = links.Mid(linkEnd + 1);
                    conditions = conditions.Mid(conditions.Find(';') + 1);
                    continue;
                }
                m_strPreviousEndCondition.Empty();
                bEnded = TRUE;
                break;
            }
            if (!bEnded)
                m_strPreviousEndCondition = conditions;
        }
        set.Close();
    }

    // The end states of the previous process's own workflow, and which of them are vacant.
    DeleteAllObjects(m_pPreviousEndStates);
    int nVacant = 0;
    long nLastVacant = -1;
    if (bPreviousRow) {
        CWorkflowLinkSet set(pDatabase);
        set.m_strFilter = "WorkflowProcess_ID = " + IntToText(nPreviousWorkflow) +
                          " AND PreviousProcessTag > 0 AND NextProcessTag < 0";
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            auto* pEnd = new CModelItem;
            pEnd->m_nID = set.m_WorkflowState_Tag;
            pEnd->m_strName = pEnd->m_strSecondText = IntToText(set.m_WorkflowState_Tag);
            m_pPreviousEndStates->AddTail(pEnd);
        }
        set.Close();
    }
    std::set<long> endTags;
    for (POSITION pos = m_pPreviousEndStates->GetHeadPosition(); pos;) {
        const long nTag = static_cast<CModelItem*>(m_pPreviousEndStates->GetNext(pos))->m_nID;
        endTags.insert(nTag);
        BOOL bUsed = FALSE;
        for (CString& entry : working) {
            const int at = entry.Find(Between(nTag));
            if (at < 0)
                continue;
            entry = entry.Left(at) + "," + entry.Mid(at + Between(nTag).GetLength());
            if (entry == ",")
                entry.Empty();
            bUsed = TRUE;
            break;
        }
        if (!bUsed) {
            ++nVacant;
            nLastVacant = nTag;
        }
    }

    DeleteAllObjects(&m_listChosenEndStates);

    // This state's own link: a vacant single end state is filled in at once.
    CString value;
    long nValueRow = -1;
    BOOL bFilled = FALSE;
    {
        CWorkflowLinkSet set(pDatabase);
        set.m_strFilter = "WorkflowProcess_ID = " + IntToText(m_nProcessId) +
                          " AND WorkflowState_Tag = " + IntToText(m_nStateTag) +
                          " AND PreviousProcessTag = " + IntToText(m_nPreviousProcessTag);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            value = set.m_PreviousProcessEndState_Tags;
            value.Trim();
            nValueRow = set.m_Tag;
            if (value.IsEmpty() && nVacant == 1 && !bFilled) {
                set.Edit();
                set.m_PreviousProcessEndState_Tags = Between(nLastVacant);
                set.Update();
                value = Between(nLastVacant);
                bFilled = TRUE;
            }
        }
        set.Close();
    }
    if (bFilled) {
        CString stateName;
        const CString shown = "\"" + GetStateNames(nLastVacant, stateName) + ":" + IntToText(nLastVacant) + "\"";
        CString message;
        if (NativeLanguageMode)
            message = CString("你点击的状态也是一个出口状态，它需要连接前面进程的一个结束状态，\n") +
                      "而前面进程只有一个结束状态:  " + shown + "  可被使用.\n" +
                      "为了节省你的操作时间， 这个结束状态已经自动填进了下图2.74的第五字段里。\n" +
                      "你可以接受它，也可将来改变它。";
        else
            message = "Previous process has a end-state:  " + shown + "  which allows your clicked state to link to.\n" +
                      "For conviniouns, the end-state has be put in the text box labeled: " +
                      "\"Link Previous States\"" + ".\n" + "You may accept it, or change it.";
        AfxMessageBox(message, MB_OK);
    }

    // The chosen end states; tags that are no longer end states (or name no state) are dropped
    // from the stored value at once.
    CString kept = value;
    for (int start = 0; start <= value.GetLength();) {
        int comma = value.Find(',', start);
        if (comma < 0)
            comma = value.GetLength();
        CString tagText = value.Mid(start, comma - start);
        start = comma + 1;
        tagText.Trim();
        if (tagText.IsEmpty())
            continue;
        const long nTag = IsIntegerText(tagText) ? TextToLong(tagText) : -1;
        CString stateName;
        const CString showName = GetStateNames(nTag, stateName);
        if (endTags.count(nTag) && !stateName.IsEmpty()) {
            auto* pChosen = new CModelItem;
            pChosen->m_nID = nTag;
            pChosen->m_strName = stateName + " :" + IntToText(nTag);
            pChosen->m_strSecondText = showName + " :" + IntToText(nTag);
            m_listChosenEndStates.AddTail(pChosen);
        } else {
            const int at = kept.Find("," + tagText + ",");
            if (at >= 0)
                kept = kept.Left(at) + "," + kept.Mid(at + tagText.GetLength() + 2);
            kept.Trim();
            if (kept == ",")
                kept.Empty();
        }
    }
    if (kept != value && nValueRow >= 0) {
        CWorkflowLinkSet set(pDatabase);
        set.m_strFilter = "Tag = " + IntToText(nValueRow);
        set.Open();
        if (!set.IsEOF()) {
            set.Edit();
            set.m_PreviousProcessEndState_Tags = kept;
            set.Update();
        }
        set.Close();
    }

    // Vacancy: Add and Delete while an end state is free; otherwise the note.
    BOOL bAnyFree = FALSE;
    for (long nTag : endTags) {
        BOOL bUsed = FALSE;
        for (const CString& entry : untouched)
            if (entry.Find(Between(nTag)) >= 0)
                bUsed = TRUE;
        if (!bUsed)
            bAnyFree = TRUE;
    }
    if (bAnyFree) {
        ShowControl(IDC_SD_ADD_PREVIOUS, TRUE);
        ShowControl(IDC_SD_DELETE_PREVIOUS, TRUE);
    } else if (m_listChosenEndStates.IsEmpty()) {
        ShowControl(IDC_SD_ADD_PREVIOUS, FALSE);
        ShowControl(IDC_SD_DELETE_PREVIOUS, FALSE);
        ShowControl(IDC_SD_PREVIOUS_LIST, FALSE);
        ShowControl(IDC_SD_PREVIOUS_NOTE, TRUE);
        SetDlgItemText(IDC_SD_PREVIOUS_NOTE, NativeLanguageMode ? "没有前面的状态可用于联接 !" : "No previous state is vacant !");
    }

    pList->ResetContent();
    for (POSITION pos = m_listChosenEndStates.GetHeadPosition(); pos;) {
        auto* pChosen = static_cast<CModelItem*>(m_listChosenEndStates.GetNext(pos));
        const int nAt = pList->AddString(pChosen->m_strSecondText);
        if (nAt >= 0)
            pList->SetItemDataPtr(nAt, pChosen);
    }
    pList->SetCurSel(-1);

    if (m_pPreviousEndStates->IsEmpty()) {
        if (!m_strPreviousEndCondition.IsEmpty())
            pList->AddString(m_strPreviousEndCondition);
        ShowControl(IDC_SD_ADD_PREVIOUS, FALSE);
        ShowControl(IDC_SD_DELETE_PREVIOUS,
                    (StateDefinitionDesigning() && !m_listChosenEndStates.IsEmpty()) || (theApp.m_nWorkingPhase & 32));
    }
}

BOOL CStateDefinitionDlg::FillLinkControls()
{
    // The previous side.
    if (m_nLinkSituation == -1 || m_nLinkSituation == -2) {
        ShowControl(IDC_SD_PREVIOUS_LIST, FALSE);
        ShowControl(IDC_SD_ADD_PREVIOUS, FALSE);
        ShowControl(IDC_SD_DELETE_PREVIOUS, FALSE);
        ShowControl(IDC_SD_PREVIOUS_NOTE, TRUE);
        CString note;
        if (NativeLanguageMode)
            note = CString("前面没有联接一个其它进程，或者前面联接的进程内没有定义任何一个‘结束/end状态’。\r\n") +
                   "(注意，一个进程的‘出口/exit状态’可以是另一个进程的‘进口/enter状态’；\r\n" +
                   "一个进程的许多‘进口/enter状态’ 可以联接此进程内的同一个‘开始/begin状态’。)\r\n";
        else
            note = CString("This state has no previously connected or its previously connected process does not define any "
                           "'end state'.\r\n") +
                   "(Note that a process's 'exit state' can be another process's 'enter state';\r\n" +
                   "many 'enter state' of a process can be connected with the same 'begin state' within this process.)\r\n";
        SetDlgItemText(IDC_SD_PREVIOUS_NOTE, note);
    } else if (m_nLinkSituation == 99 || m_nLinkSituation == 98) {
        ShowControl(IDC_SD_PREVIOUS_LIST, FALSE);
        ShowControl(IDC_SD_ADD_PREVIOUS, FALSE);
        ShowControl(IDC_SD_DELETE_PREVIOUS, FALSE);
        ShowControl(IDC_SD_PREVIOUS_NOTE, FALSE);
    } else {
        FillPreviousSide();
    }

    // The next side.
    BOOL bButtons = TRUE;
    if (m_bNextHasNoWorkflow) {
        ShowControl(IDC_SD_NEXT_STATE, FALSE);
        ShowControl(IDC_SD_NEXT_NOTE, TRUE);
        SetDlgItemText(IDC_SD_NEXT_NOTE, NativeLanguageMode
                                             ? CString("它的下一个进程内没有一个'开始'状态. \r\n\r\n")
                                             : "No next state needs to link!\r\n(This workflow only passes this End-State name '" +
                                                   m_strName + "' to any up level calling processes.)\r\n\r\n");
    } else if (m_nLinkSituation == 1 || m_nLinkSituation == -2 || m_nLinkSituation == 101 || m_nLinkSituation == 98) {
        ShowControl(IDC_SD_NEXT_STATE, FALSE);
        ShowControl(IDC_SD_NEXT_NOTE, TRUE);
        CString note;
        if (NativeLanguageMode)
            note = CString("这是本（子）进程内的一个结束状态. 它本身不去定义联接到哪一个调用它的（父）进程的出口状态, \r\n") +
                   "（子）进程只传送此结束状态 '" + m_strName + " ' 给上一层进程图一个调用它的（父）进程.\r\n" +
                   "因此，必须在任何一个调用此（子）进程的（父）进程的工作进程图中， \r\n" +
                   "都要指出: （父）进程现在的哪个出口状态是接受（联接）这个（子）进程的此结束状态。\r\n";
        else
            note = CString("This is the current process's 'end state'. It does not connect to a next process,\r\n") +
                   "The current process only sends this end state '" + m_strName + "' to any of a calling process.\r\n" +
                   "So, calling this process in any work process diagram,\r\n" +
                   "must be pointed out: how does the end state of this process jump to one 'exit state' of this "
                   "process.\r\n\r\n";
        SetDlgItemText(IDC_SD_NEXT_NOTE, note);
        ShowControl(IDC_SD_ADD_NEXT, FALSE);
        ShowControl(IDC_SD_DELETE_NEXT, FALSE);
        bButtons = FALSE;
    } else {
        ShowControl(IDC_SD_NEXT_STATE, TRUE);
        ShowControl(IDC_SD_NEXT_NOTE, FALSE);
    }
    if (bButtons) {
        ShowControl(IDC_SD_NEXT_LABEL, TRUE);
        const BOOL bChosen = m_nNextBeginStateTag >= 0 && !m_strNextBeginState.IsEmpty();
        ShowControl(IDC_SD_ADD_NEXT, !bChosen);
        ShowControl(IDC_SD_DELETE_NEXT, bChosen);
    }
    if (!DesigningOrSpecifying()) {
        ShowControl(IDC_SD_ADD_PREVIOUS, FALSE);
        ShowControl(IDC_SD_DELETE_PREVIOUS, FALSE);
        ShowControl(IDC_SD_ADD_NEXT, FALSE);
        ShowControl(IDC_SD_DELETE_NEXT, FALSE);
    }
    return TRUE;
}

HBRUSH CStateDefinitionDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return theApp.MakeCtlColorBrush(pDC, nCtlColor, &m_brush);
}

// ---- Small handlers ----

void CStateDefinitionDlg::OnOK()
{
    UpdateData(TRUE);
    m_strName = AfxTrimName(m_strName);
    m_strName.Replace("-", "_");
    REFRESH_CONTROLS();
}

void CStateDefinitionDlg::OnDesignTextChanged()
{
    if (m_bFilling)
        return;
    if (StateDefinitionDesigning()) {
        UpdateData(TRUE);
        return;
    }
    REFRESH_CONTROLS();
    AfxMessageBox(IDS_MODEL_DESIGN_PHASE_ONLY);
}

void CStateDefinitionDlg::OnConditionChanged()
{
    // The condition is changed only through Edit.
    if (!m_bFilling)
        REFRESH_CONTROLS();
}

void CStateDefinitionDlg::OnNativeNameChanged()
{
    if (!m_bFilling)
        UpdateData(TRUE);
}

void CStateDefinitionDlg::OnPreviousListSelChange()
{
    if (!DesigningOrSpecifying())
        PreviousList()->SetCurSel(-1);
}

void CStateDefinitionDlg::OnHelp()
{
    theApp.EditHelpFile("_Workflow_State_Help_File.help");
}

void CStateDefinitionDlg::OnNameSetFocus()
{
    m_strNameAtFocus = m_strName;
}

void CStateDefinitionDlg::OnNameKillFocus()
{
    // Leaving the box while the dialog closes checks nothing.
    if (!ContinueModal())
        return;
    UpdateData(TRUE);
    // A name is taken without what shows nothing at its ends.
    m_strName = AfxTrimName(m_strName);
    if (m_strNativeName.IsEmpty())
        m_strNativeName = m_strName;
    if (!StateDefinitionDesigning()) {
        // Only a changed name is refused (and put back): passing through the box is no edit.
        if (m_strName != m_strNameAtFocus) {
            m_strName = m_strNameAtFocus;
            REFRESH_CONTROLS();
            AfxMessageBox(IDS_MODEL_DESIGN_PHASE_ONLY);
        }
        return;
    }
    std::set<long> otherEnds, siblings;
    {
        CWorkflowLinkSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "WorkflowProcess_ID = " + IntToText(m_nProcessId);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            if (set.m_WorkflowState_Tag == m_nStateTag)
                continue;
            if (m_nNextProcessTag <= 0 && set.m_NextProcessTag <= 0)
                otherEnds.insert(set.m_WorkflowState_Tag);
            if (set.m_PreviousProcessTag == m_nPreviousProcessTag)
                siblings.insert(set.m_WorkflowState_Tag);
        }
        set.Close();
    }
    if (!otherEnds.empty() || !siblings.empty()) {
        CString suffix;
        {
            CWorkflowStateSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "WorkflowProcess_ID = " + IntToText(m_nProcessId);
            set.Open();
            for (; !set.IsEOF() && suffix.IsEmpty(); set.MoveNext()) {
                if (set.m_Workflow_State_Name != m_strName)
                    continue;
                if (otherEnds.count(set.m_Tag))
                    suffix = "\nOne process's two exited ststed are not the same name, and all end states are not the same name.";
                else if (siblings.count(set.m_Tag))
                    suffix = "\nOne process's two exited ststes have no the same name, and all end states have the same name.";
            }
            set.Close();
        }
        if (!suffix.IsEmpty()) {
            CString message;
            AfxFormatString1(message, 1750, m_strName);
            AfxMessageBox(message + suffix, MB_OK);
            m_strName = m_strNameAtFocus;
            REFRESH_CONTROLS();
            return;
        }
    }
    UpdateData(TRUE);
    m_strName = AfxTrimName(m_strName);
    CString derived;
    if (!HasDoubleByteChars(m_strName) && MakeProgrammingName(m_strName, derived)) {
        m_strProgrammingName = derived;
        if (CWnd* pBox = GetDlgItem(IDC_SD_PROGRAMMING_NAME))
            pBox->EnableWindow(FALSE);
    }
    if (m_strNativeName.IsEmpty())
        m_strNativeName = m_strName;
    REFRESH_CONTROLS();
}

void CStateDefinitionDlg::OnStartingStateClicked()
{
    auto* pBox = static_cast<CButton*>(GetDlgItem(IDC_SD_STARTING_STATE));
    long nStart = -1;
    CString dataType;
    theModelService.GetProcessMatter(m_nProcessId, nStart, dataType);
    // A state of a form's or dialog's process cannot start the project. The dialog keeps its
    // state tag, so that its Add buttons, condition and OK still reach this state.
    if (dataType.Left(8) == "Web Form" || dataType.Left(6) == "Dialog" || dataType.Left(4) == "Form") {
        m_bStartingState = 0;
        pBox->SetCheck(0);
        return;
    }
    if (!DesigningOrSpecifying()) {
        pBox->SetCheck(m_bStartingState ? 1 : 0);
        AfxMessageBox(IDS_TECHNICAL_PHASE_ONLY);
        return;
    }
    long nProjectStart = -1;
    {
        CProjectInfoSet set(theModelDatabase.m_pDatabase);
        set.Open();
        if (!set.IsEOF())
            nProjectStart = set.m_Start_State_Tag;
        set.Close();
    }
    if (nProjectStart > 0 && nProjectStart < kStateDefinitionNoStartState) {
        const CString question =
            NativeLanguageMode ? CString("你想取代目前的状态是这个项目的起始状态")
                               : "This project originally has a starting state (ID= " + IntToText(nProjectStart) + " ).\n" +
                                     "Do you want replace the current state to be the starting state of this project ?";
        if (AfxMessageBox(question, MB_YESNO) == IDYES) {
            m_bStartingState = pBox->GetCheck() == 1;
        } else {
            m_bStartingState = 0;
            pBox->SetCheck(0);
        }
        return;
    }
    m_bStartingState = pBox->GetCheck() == 1;
}

// ---- The previous process's end states ----

void CStateDefinitionDlg::OnAddPreviousEndState()
{
    if (!DesigningOrSpecifying()) {
        REFRESH_CONTROLS();
        AfxMessageBox(IDS_DESIGN_PHASE_ONLY);
        return;
    }
    if (m_nStateTag <= 0)
        return;
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;

    std::set<long> used;
    const auto collect = [&used](const CString& text) {
        for (int start = 0; start < text.GetLength();) {
            int comma = text.Find(',', start);
            if (comma < 0)
                comma = text.GetLength();
            CString tag = text.Mid(start, comma - start);
            tag.Trim();
            if (IsIntegerText(tag))
                used.insert(TextToLong(tag));
            start = comma + 1;
        }
    };
    {
        CWorkflowLinkSet set(pDatabase);
        set.m_strFilter = "WorkflowProcess_ID = " + IntToText(m_nProcessId) +
                          " AND PreviousProcessTag = " + IntToText(m_nPreviousProcessTag);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            collect(set.m_WorkflowState_Tag == m_nStateTag ? ChosenEndStateTags() : set.m_PreviousProcessEndState_Tags);
        set.Close();
    }

    ChooserLists lists;
    if (m_nPreviousProcessTag >= 0) {
        const long nPreviousWorkflow = GetSubProcessIdOfTag(m_nPreviousProcessTag);
        struct EndLink
        {
            long nRow, nState, nPrevious;
        };
        std::vector<EndLink> ends;
        std::set<long> seen;
        {
            CWorkflowLinkSet set(pDatabase);
            set.m_strFilter = "WorkflowProcess_ID = " + IntToText(nPreviousWorkflow);
            set.Open();
            for (; !set.IsEOF(); set.MoveNext())
                if (set.m_WorkflowState_Tag > 0 && set.m_NextProcessTag < 0 && set.m_PreviousProcessTag > 0 &&
                    seen.insert(set.m_WorkflowState_Tag).second)
                    ends.push_back({set.m_Tag, set.m_WorkflowState_Tag, set.m_PreviousProcessTag});
            set.Close();
        }
        for (const EndLink& end : ends) {
            CString name;
            const CString showName = GetWorkflowStateNames(end.nState, name);
            if (showName.IsEmpty()) {
                // The end link names no state any more: it goes.
                CWorkflowLinkSet set(pDatabase);
                set.m_strFilter = "Tag = " + IntToText(end.nRow);
                set.Open();
                if (!set.IsEOF())
                    set.Delete();
                set.Close();
                continue;
            }
            const BOOL bUsed = used.count(end.nState) != 0;
            const CString pad = StateDefinitionBlanks(60 - name.GetLength());
            const CString tag = IntToText(end.nState);
            CString remark2, remark3;
            if (end.nPrevious >= 0 && GetSubProcessIdOfTag(end.nPrevious) >= 0) {
                CWorkflowLinkSet set(pDatabase);
                set.m_strFilter = "PreviousProcessTag = " + IntToText(m_nPreviousProcessTag);
                set.Open();
                for (; !set.IsEOF(); set.MoveNext())
                    if (set.m_PreviousProcessEndState_Tags.Find(Between(end.nState)) >= 0) {
                        CString followerName;
                        remark2 = "Followed By";
                        remark3 = "A Next State  '" + GetWorkflowStateNames(set.m_WorkflowState_Tag, followerName) +
                                  "'  ( Tag =" + IntToText(set.m_WorkflowState_Tag) + (bUsed ? " )" : ")");
                        break;
                    }
                set.Close();
            }
            lists.AddHead(end.nState, name + " :" + tag + pad,
                          showName + " :" + tag + pad + (bUsed ? StateDefinitionBlanks(60 - showName.GetLength()) : CString()), remark2,
                          remark3);
        }
    }

    CChooseNameDlg dlg;
    dlg.m_strTitle.LoadString(StateDefinitionLanguageId(IDS_END_STATES_OF_PREVIOUS));
    dlg.m_pFirstList = &lists.first;
    dlg.m_pSecondList = &lists.second;
    dlg.m_pThirdList = &lists.third;
    if (dlg.DoModal() == IDOK && dlg.m_nID >= 0 && !used.count(dlg.m_nID)) {
        auto* pChosen = new CModelItem;
        pChosen->m_nID = dlg.m_nID;
        pChosen->m_strName = dlg.m_strName;
        pChosen->m_strName.TrimRight();
        pChosen->m_strSecondText = dlg.m_strText;
        pChosen->m_strSecondText.TrimRight();
        m_listChosenEndStates.AddHead(pChosen);
        CListBox* pList = PreviousList();
        const int nAt = pList->AddString(pChosen->m_strSecondText);
        if (nAt >= 0)
            pList->SetItemDataPtr(nAt, pChosen);
        pList->SetCurSel(-1);
    }
    REFRESH_CONTROLS();
}

void CStateDefinitionDlg::OnDeletePreviousEndState()
{
    if (!DesigningOrSpecifying()) {
        REFRESH_CONTROLS();
        AfxMessageBox(IDS_DESIGN_PHASE_ONLY);
        return;
    }
    CListBox* pList = PreviousList();
    const int nRow = pList->GetCurSel();
    if (nRow < 0) {
        AfxMessageBox(StateDefinitionLanguageId(IDS_NO_ITEM_SELECTED));
        return;
    }
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    if (m_listChosenEndStates.IsEmpty() && nRow == 0 && m_nPreviousProcessTag >= 0) {
        // The row is the previous box's end condition for this state.
        const CString question = "Do you want delete this  'end condition'\n";
        if (AfxMessageBox(question, MB_YESNO) != IDYES)
            return;
        theApp.WriteLog(question);
        CString remaining;
        CWorkflowSubProcessSet set(pDatabase);
        set.m_strFilter = "Tag = " + IntToText(m_nPreviousProcessTag);
        set.Open();
        if (!set.IsEOF()) {
            set.Edit();
            RemovePairFromParallelLists(set.m_Link_To_End_States, set.m_End_Conditions, m_strName + ":" + m_strTag, ';');
            remaining = set.m_End_Conditions;
            set.Update();
        }
        set.Close();
        FillListBoxFromText(remaining, pList, ";");
        REFRESH_CONTROLS();
        OnInitDialog();
        return;
    }
    auto* pChosen = static_cast<CModelItem*>(pList->GetItemDataPtr(nRow));
    if (!pChosen)
        return;
    const long nTag = pChosen->m_nID;
    pList->DeleteString(nRow);
    if (POSITION pos = m_listChosenEndStates.Find(pChosen)) {
        m_listChosenEndStates.RemoveAt(pos);
        delete pChosen;
    }
    CWorkflowLinkSet set(pDatabase);
    set.m_strFilter = "WorkflowState_Tag = " + IntToText(m_nStateTag);
    set.Open();
    if (!set.IsEOF()) {
        const CString value = WithoutTag(set.m_PreviousProcessEndState_Tags, nTag);
        if (value != set.m_PreviousProcessEndState_Tags) {
            set.Edit();
            set.m_PreviousProcessEndState_Tags = value;
            set.Update();
        }
    }
    set.Close();
}

// ---- The next process's begin state ----

void CStateDefinitionDlg::OnAddNextBeginState()
{
    if (!DesigningOrSpecifying()) {
        REFRESH_CONTROLS();
        AfxMessageBox(IDS_TECHNICAL_PHASE_ONLY);
        return;
    }
    if (m_nStateTag <= 0)
        return;
    ChooserLists lists;
    if (m_nNextProcessTag >= 0) {
        const long nNextWorkflow = GetSubProcessIdOfTag(m_nNextProcessTag);
        struct Begin
        {
            long nState, nBox;
        };
        std::vector<Begin> begins;
        {
            CWorkflowLinkSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "WorkflowProcess_ID = " + IntToText(nNextWorkflow);
            set.Open();
            for (; !set.IsEOF(); set.MoveNext())
                if (set.m_WorkflowState_Tag > 0 && set.m_NextProcessTag > 0 && set.m_PreviousProcessTag < 0)
                    begins.push_back({set.m_WorkflowState_Tag, set.m_NextProcessTag});
            set.Close();
        }
        for (const Begin& begin : begins) {
            CString name;
            CString showName = GetWorkflowStateNames(begin.nState, name);
            name.Trim();
            showName.Trim();
            const CString tag = IntToText(begin.nState);
            const CString pad = StateDefinitionBlanks(60 - name.GetLength());
            const long nProcess = GetSubProcessIdOfTag(begin.nBox);
            const CString processName = GetStepProcessName(nProcess);
            lists.AddHead(begin.nState, name + " :" + tag + pad, showName + " :" + tag + pad,
                          begin.nState == m_nNextBeginStateTag ? "used -->" : "",
                          "An entering state of process: " + processName + "    (ID: " + IntToText(nProcess) +
                              ";  Tag: " + IntToText(begin.nBox) + ")");
        }
    }
    CChooseNameDlg dlg;
    dlg.m_strTitle.LoadString(StateDefinitionLanguageId(IDS_BEGIN_STATES_OF_NEXT));
    dlg.m_pFirstList = &lists.first;
    dlg.m_pSecondList = &lists.second;
    dlg.m_pThirdList = &lists.third;
    if (dlg.DoModal() == IDOK) {
        m_strNextBeginState = dlg.m_strName;
        m_strNextBeginState.TrimRight();
        m_nNextBeginStateTag = dlg.m_nID;
    }
    const BOOL bChosen = m_nNextBeginStateTag >= 0 && !m_strNextBeginState.IsEmpty();
    ShowControl(IDC_SD_ADD_NEXT, !bChosen);
    ShowControl(IDC_SD_DELETE_NEXT, bChosen);
    REFRESH_CONTROLS();
}

void CStateDefinitionDlg::OnDeleteNextBeginState()
{
    if (!DesigningOrSpecifying()) {
        REFRESH_CONTROLS();
        AfxMessageBox(IDS_TECHNICAL_PHASE_ONLY);
        return;
    }
    m_nNextBeginStateTag = -1;
    m_strNextBeginState.Empty();
    ShowControl(IDC_SD_ADD_NEXT, TRUE);
    ShowControl(IDC_SD_DELETE_NEXT, FALSE);
    REFRESH_CONTROLS();
}

// ---- Condition, accept, cancel ----

void CStateDefinitionDlg::OnEditCondition()
{
    CString condition;
    {
        CWorkflowStateSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Tag = " + IntToText(m_nStateTag);
        set.Open();
        if (!set.IsEOF())
            condition = set.m_Condition;
        set.Close();
    }
    theModelService.ConvertIdsToNames(condition, 0);
    long nStart = -1;
    CString dataType;
    long nObject = theModelService.GetProcessMatter(m_nProcessId, nStart, dataType);
    std::unique_ptr<CMatterObject> pObject(nObject >= 0 ? CMatterObject::LoadOrCreate(nObject) : nullptr);
    RunStatementEditor(-7, "", pObject.get(), m_nStateTag, "", "***   Reset Value To The Form Item:   ***   ", condition,
                       "Condition", 0);
    m_bConditionEdited = 1;
    CurrentProcessId = IntToText(m_nProcessId);
    OnAccept();
}

void CStateDefinitionDlg::CopyPreviousBoxEnds(BOOL bToDocument)
{
    if (!m_pProcessBoxes)
        return;
    CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Tag = " + IntToText(m_nPreviousProcessTag);
    set.Open();
    for (; !set.IsEOF(); set.MoveNext())
        for (POSITION pos = m_pProcessBoxes->GetHeadPosition(); pos;) {
            auto* pBox = static_cast<CWorkflowProcessObject*>(m_pProcessBoxes->GetNext(pos));
            if (pBox->m_nTag != set.m_Tag)
                continue;
            if (bToDocument) {
                pBox->m_strEndConditions = set.m_End_Conditions;
                pBox->m_strLinkToEndStates = set.m_Link_To_End_States;
            } else if (set.m_End_Conditions != pBox->m_strEndConditions ||
                       set.m_Link_To_End_States != pBox->m_strLinkToEndStates) {
                set.Edit();
                set.m_End_Conditions = pBox->m_strEndConditions;
                set.m_Link_To_End_States = pBox->m_strLinkToEndStates;
                set.Update();
            }
        }
    set.Close();
}

void CStateDefinitionDlg::OnAccept()
{
    UpdateData(TRUE);
    m_strName = AfxTrimName(m_strName);
    m_strName.Replace("-", "_");
    REFRESH_CONTROLS();
    m_strName.Trim();
    if (HasDoubleByteChars(m_strName)) {
        AfxMessageBox(NativeLanguageMode ? "警告! 此'名字'必须是 英文/拼音 字母."
                                         : "Warning! the 'Name' must be made of English/Latin characters.",
                      MB_OK);
        m_strName = m_strNameAtFocus;
        REFRESH_CONTROLS();
        return;
    }
    if (!theApp.CheckIdentifier(m_strName)) {
        m_strName = m_strNameOnOpen;
        REFRESH_CONTROLS();
        return;
    }
    m_strName.Trim();

    // A state after a question command must be named by an answer word.
    BOOL bAfterQuestion = FALSE;
    {
        const long nPreviousProcess = GetSubProcessIdOfTag(m_nPreviousProcessTag);
        CProcessSet process(theModelDatabase.m_pDatabase);
        process.m_strFilter = "Process_ID = " + IntToText(nPreviousProcess);
        process.Open();
        if (!process.IsEOF() && !process.m_Name.IsEmpty() && process.m_Name.Right(1) == "?" &&
            (process.m_Process_Category == "Program Command" || process.m_Process_Category == "Program Coding"))
            bAfterQuestion = TRUE;
        process.Close();
    }
    BOOL bRefused = FALSE;
    {
        CWorkflowLinkSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter =
            "PreviousProcessTag = " + IntToText(m_nPreviousProcessTag) + " AND WorkflowState_Tag = " + IntToText(m_nStateTag);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            if (bAfterQuestion && !IsAnswerWord(m_strName)) {
                bRefused = TRUE;
                break;
            }
            const CString tags = ChosenEndStateTags();
            if (set.m_PreviousProcessEndState_Tags != tags) {
                set.Edit();
                set.m_PreviousProcessEndState_Tags = tags;
                set.Update();
            }
        }
        set.Close();
    }
    if (bRefused) {
        CString message;
        AfxFormatString1(message, StateDefinitionLanguageId(IDS_QUESTION_ANSWER_STATE), m_strName);
        AfxMessageBox(message, MB_OK);
        return;
    }
    if (DesigningOrSpecifying()) {
        CProjectInfoSet set(theModelDatabase.m_pDatabase);
        set.Open();
        if (!set.IsEOF()) {
            const long nTag = IsIntegerText(m_strTag) ? TextToLong(m_strTag) : -1;
            long nStart = set.m_Start_State_Tag;
            if (m_bStartingState == 1)
                nStart = nTag;
            else if (nStart == nTag)
                nStart = -1;
            if (nStart != set.m_Start_State_Tag) {
                set.Edit();
                set.m_Start_State_Tag = nStart;
                set.Update();
            }
        }
        set.Close();
    }
    if (m_listChosenEndStates.IsEmpty() && m_nPreviousProcessTag >= 0)
        CopyPreviousBoxEnds(TRUE);
    CDialog::OnOK();
}

void CStateDefinitionDlg::OnCancel()
{
    if (AfxMessageBox(StateDefinitionLanguageId(IDS_CONFIRM_CANCEL), MB_YESNO) != IDYES)
        return;
    // An end condition deleted here comes back from the diagram's box.
    if (m_listChosenEndStates.IsEmpty() && m_nPreviousProcessTag >= 0)
        CopyPreviousBoxEnds(FALSE);
    CDialog::OnCancel();
}

// The macros above are this source's own.
#undef REFRESH_CONTROLS
