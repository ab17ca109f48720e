// The expression builder's dialog: start, variable list, Cancel, the operator pad and the
// placeholder and caret commands. Pasting, the variable list's choice and OK are in
// ProgramCodingPaste.cpp and ProgramCodingOk.cpp.

#include "expression/coding/ProgramCodingDlg.h"
#include "expression/coding/EditorSteps.h"

#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "designer/DesignerGlobals.h"
#include "model/MatterObject.h"
#include "model/ModelService.h"
#include "platform/db/SqlQuote.h"
#include "platform/core/Path.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

#include <cstdio>
#include <string>

IMPLEMENT_DYNCREATE(CData_Reset_Program_DisplayDoc, CDocument)

namespace {

const int kProgramCodingDialogIdEntry = 8;

const UINT kProgramCodingPadIds[PAD_BUTTON_COUNT + 1] = {
    3075,  3077,  3079,  3081,  23143, 3083,  23200, 3105,  3092,  3092,  23148, 23149,
    23151, 23152, 23150, 23199, 23145, 23146, 23144, 23144, 23163, 23164, 3076,  23141,
    23142, 23142, 23155, 23154, 23147, 23205, 23563, 23566, 3101,  23394};

const char* const kPadMasks[PAD_MASK_COUNT] = {
    "111111111111111100001110000000001", "100000000000001100001100000000111", "111111011000001111111101110000111",
    "000000000000000000001100000000001", "000000000000000000001100000000001", "000000000000000000000000001111000",
    "000000000000000000000000001100000", "000000100000000000111111111111110", "111111011100000000000000000000001",
    "100000000000000000000000000000111", "111111011011111111000000000100001", "000000000000000000000000001111000"};

bool IsNameByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == ':';
}

bool IsStatementWord(const CString& word)
{
    return word == "Statement" || word == "Program Command" || word == "Program Coding";
}

bool IsNumberClass(const CString& cls)
{
    return cls == "int" || cls == "long" || cls == "double" || cls == "char";
}

CString TrimmedLeft(CString text)
{
    text.TrimLeft();
    return text;
}

// Removes the characters before the first and after the last name character.
CString KeepNamePart(const CString& text)
{
    int first = 0;
    int last = text.GetLength() - 1;
    while (first <= last && !IsNameByte(text[first]))
        ++first;
    while (last >= first && !IsNameByte(text[last]))
        --last;
    CString name = text.Mid(first, last - first + 1);
    name.Trim();
    return name;
}

bool HoldsNameByte(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
        if (IsNameByte(text[i]))
            return true;
    return false;
}

// The last "<<" of a text; a run of '<' counts from its last two.
int LastOpening(const CString& text)
{
    for (int i = text.GetLength() - 2; i >= 0; --i)
        if (text[i] == '<' && text[i + 1] == '<')
            return i;
    return -1;
}

} // namespace

BEGIN_MESSAGE_MAP(CProgramCodingDlg, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_TIMER()
    ON_BN_CLICKED(IDC_CODING_OK, OnOkButton)
    ON_BN_CLICKED(IDC_CODING_CANCEL, OnCancelButton)
    ON_BN_CLICKED(IDC_CODING_UNDO, OnUndo)
    ON_BN_CLICKED(IDC_CODING_REDO, OnRedo)
    ON_BN_CLICKED(IDC_CODING_NEXT_BLANK, SelectNextBlank)
    ON_BN_CLICKED(IDC_CODING_PASTE_NAME, OnPasteSelectedName)
    ON_BN_CLICKED(IDC_CODING_PASTE_NAME_IN_PARENS, OnPasteSelectedNameInParens)
    ON_BN_CLICKED(IDC_CODING_DELETE_FORWARD, OnDeleteForward)
    ON_BN_CLICKED(IDC_CODING_DELETE_BACKWARD, OnDeleteBackward)
    ON_BN_CLICKED(IDC_CODING_NEW_LINE, OnNewLine)
    ON_BN_CLICKED(IDC_CODING_TYPING_EDIT, OnToggleManualEdit)
    ON_BN_CLICKED(IDC_CODING_FUNCTION_OPERATE, OnFunctionOperate)
    ON_BN_CLICKED(IDC_CODING_FUNCTION_IN_PARENS, OnFunctionInParens)
    ON_BN_CLICKED(IDC_CODING_PROCESS, OnInsertProcess)
    ON_BN_CLICKED(IDC_CODING_FORM, OnInsertForm)
    ON_BN_CLICKED(IDC_CODING_DELETE_ALL, OnDeleteAll)
    ON_BN_CLICKED(IDC_CODING_LOAD_ALGORITHM, OnLoadAlgorithm)
    ON_BN_CLICKED(IDC_CODING_EMPTY_STRING, OnEmptyString)
    ON_BN_CLICKED(IDC_CODING_BLANK_STRING, OnBlankString)
    ON_COMMAND_RANGE(3075, 3105, OnPadButton)
    ON_COMMAND_RANGE(23141, 23152, OnPadButton)
    ON_COMMAND_RANGE(23199, 23200, OnPadButton)
    ON_COMMAND_RANGE(23205, 23205, OnPadButton)
    ON_CBN_SELCHANGE(IDC_CODING_VARIABLE_LIST, OnSelchangeVariableList)
    ON_CBN_DROPDOWN(IDC_CODING_VARIABLE_LIST, OnDropdownVariableList)
END_MESSAGE_MAP()

CProgramCodingDlg::CProgramCodingDlg(CWnd* pParent) : CDialog((UINT)DialogIdTable[kProgramCodingDialogIdEntry], pParent)
{
    ResetDialogIdTable();
    m_pFormList = new CObList(10);
    m_pProcessList = new CObList(10);
    for (int i = 0; i <= PAD_BUTTON_COUNT; ++i)
        m_nPadButtonIds[i] = kProgramCodingPadIds[i];
    for (int i = 0; i < PAD_MASK_COUNT; ++i)
        m_strPadMasks[i] = kPadMasks[i];
    m_hIcon = AfxGetApp() ? AfxGetApp()->LoadIcon(1) : nullptr;
    m_strSearchKey1 = SelectedObjectId;
    m_strSearchKey2 = SelectedObjectName;
    m_strSearchKey3 = SelectedProcessId;
}

CProgramCodingDlg::~CProgramCodingDlg()
{
    DeleteAllObjects(m_pFormList);
    DeleteAllObjects(m_pProcessList);
    delete m_pFormList;
    delete m_pProcessList;
    delete m_pEditor;
}

void CProgramCodingDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, 23202, m_strPlaceholder);
    DDX_Text(pDX, 23289, m_strVariableList);
}

BOOL CProgramCodingDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CData_Reset_Program_DisplayDoc empty;
    CData_Reset_Program_DisplayDoc& doc = m_pParams != nullptr ? *m_pParams : empty;
    m_strText = doc.m_strGivenText;
    m_strKind = doc.m_strKindText == "Program Coding" ? CString("Statement") : doc.m_strKindText;
    m_strPlaceholder = doc.m_strKindText;
    SetWindowText(m_strTitle);
    theModelService.UpdateDatabaseTableLinks();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    // The editor takes the place of the frame, 2 pixels inside it.
    m_pEditor = CreateFramedEditor(this, 3072, m_colorizer, m_bInitReadOnly, m_strText);
    FocusEditor();
    UpdateData(FALSE);
    m_pEditor->UpdateCaret(TRUE);
    FocusEditor();
    m_pEditor->m_bReadOnly = 1;
    m_pEditor->SetSel(0, 0, 0, 0);
    SelectNextBlank();

    // The variables the text may use, by what the text is.
    auto* pList = (CComboBox*)GetDlgItem(23289);
    if (pList != nullptr)
        pList->ResetContent();
    const long kind = doc.m_nTargetKind;
    const long formId = FormId();
    long objectId = -1;
    CString dataType;
    CString list;
    if (kind == -1 || kind == -10) {
        list = theModelService.Collect_Variables_For_MatterData_Or_Process(objectId, doc.m_nElementId, -1, -1, dataType,
                                                                          TRUE, FALSE, formId, -1);
    } else if (kind == -2 || kind == -3 || kind == -4) {
        list = theModelService.Collect_Variables_For_MatterData_Or_Process(objectId, doc.m_nElementId, -1, -1, dataType,
                                                                          TRUE, FALSE, -1, -1);
    } else if (kind == -5) {
        list = theModelService.Collect_Variables_For_MatterData_Or_Process(
            objectId, doc.m_nElementId, -1, -1, dataType, TRUE, FALSE, -1, theSelectedItem.Run_A_Dialog_Form);
    } else if (kind == -6) {
        list = theModelService.Collect_Variables_For_MatterData_Or_Process(objectId, -1, -1, -1, dataType, TRUE, FALSE,
                                                                          -1, -1);
    } else if (kind == -7) {
        long process = -1;
        CWorkflowStateSet states(theModelDatabase.m_pDatabase);
        states.m_strFilter = "Tag = " + IntToText((int)doc.m_nElementId);
        if (states.Open() && !states.IsEOF())
            process = states.m_WorkflowProcess_ID;
        states.Close();
        list = theModelService.Collect_Variables_For_MatterData_Or_Process(objectId, -1, -1, process, dataType, TRUE,
                                                                          FALSE, -1, -1);
    } else if (kind == -8) {
        long parent = -1;
        if (doc.m_nElementId >= 0) {
            CProcessSubProcessSet links(theModelDatabase.m_pDatabase);
            links.m_strFilter = "Sub_ID = " + IntToText((int)doc.m_nElementId);
            if (links.Open() && !links.IsEOF())
                parent = links.m_Process_ID;
            links.Close();
        }
        if (parent < 0)
            return FALSE;
        list = theModelService.Collect_Variables_For_MatterData_Or_Process(objectId, -1, -1, parent, dataType, TRUE,
                                                                          FALSE, -1, -1);
    }
    list.TrimLeft();
    list = theModelService.RefreshIdListNames(list) + ";";
    int index = 0;
    for (int semi = list.Find(';'); semi >= 0; semi = list.Find(';')) {
        if (pList != nullptr)
            pList->InsertString(index++, list.Left(semi));
        list = TrimmedLeft(list.Mid(semi + 1));
    }
    if (!list.IsEmpty() && pList != nullptr)
        pList->InsertString(index, list);

    SetTimer(PAD_TIMER_ID, PAD_TIMER_MS);
    return TRUE;
}

HBRUSH CProgramCodingDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return theApp.MakeCtlColorBrush(pDC, nCtlColor, &m_brush);
}

void CProgramCodingDlg::OnOK()
{
    OnOkButton();
}

void CProgramCodingDlg::OnCancel()
{
    OnCancelButton();
}

void CProgramCodingDlg::OnCancelButton()
{
    if (AfxMessageBox("Do you want close this dialog form without saving its data changing ?", MB_YESNO) != IDNO)
        EndDialog(IDCANCEL);
}

long CProgramCodingDlg::FormId() const
{
    return m_pParams != nullptr && m_pParams->m_pForm != nullptr ? m_pParams->m_pForm->m_nMatterID : -1;
}

// ---- Timer and pad ----

void CProgramCodingDlg::StopPadTimer()
{
    m_bTimerOn = FALSE;
    KillTimer(PAD_TIMER_ID);
}

void CProgramCodingDlg::StartPadTimer()
{
    SetTimer(PAD_TIMER_ID, PAD_TIMER_MS);
    m_bTimerOn = TRUE;
}

void CProgramCodingDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (m_bTimerOn) {
        StopPadTimer();
        UpdatePlaceholderFromContext();
        ShowAllowedPadButtons();
        StartPadTimer();
    }
    CDialog::OnTimer(nIDEvent);
}

void CProgramCodingDlg::FocusEditor()
{
    if (m_pEditor != nullptr && m_pEditor->m_hWnd != nullptr)
        m_pEditor->SetFocus();
}

BOOL CProgramCodingDlg::IsPlaceholderOfClass(CString cls)
{
    if (m_strPlaceholder == "BOOL" || m_strPlaceholder == "Boolean")
        return TRUE;
    if (m_pWordClass == nullptr || m_strCachedWord != m_strPlaceholder) {
        m_pWordClass = std::make_unique<WordClass>();
        m_strCachedWord = m_strPlaceholder;
        CString type = m_strPlaceholder;
        const int list = type.Find("_List");
        if (list >= 0)
            type = type.Left(list);
        CUserDataTypeDefinitionSet types(theModelDatabase.m_pDatabase);
        types.m_strFilter = "Data_Type = '" + SqlQuote(type) + "'";
        if (types.Open() && !types.IsEOF()) {
            m_pWordClass->bFound = TRUE;
            m_pWordClass->className = types.m_Class_Name;
        }
        types.Close();
    }
    if (!m_pWordClass->bFound)
        return FALSE;
    const CString className = m_pWordClass->className;
    m_strPlaceholderClass = className;
    auto known = m_pWordClass->convertible.find(cls);
    if (known != m_pWordClass->convertible.end())
        return known->second;
    CString a = className;
    CString b = cls;
    CString common;
    theModelService.AreTypesConvertible(a, b, common);
    const BOOL answer =
        cls == className || common == className || (IsNumberClass(className) && IsNumberClass(cls)) ? TRUE : FALSE;
    m_pWordClass->convertible[cls] = answer;
    return answer;
}

void CProgramCodingDlg::UpdateOperandExpected()
{
    m_bOperandExpected = SelectPlaceholderAroundCaret();
    if (m_bOperandExpected)
        return;
    int col = 0, line = 0;
    if (!AnchorBytes(col, line))
        return;
    CString before = TrimmedLeft(m_pEditor->GetLine(line).Left(col));
    for (int up = line - 1; before.IsEmpty() && up >= 0; --up) {
        before = m_pEditor->GetLine(up);
        before.Trim();
    }
    m_bOperandExpected = before.IsEmpty() || CString("+-*/%^<>=&|,(").Find(before[before.GetLength() - 1]) >= 0;
}

void CProgramCodingDlg::ShowAllowedPadButtons()
{
    bool shown[PAD_BUTTON_COUNT];
    const CString& word = m_strPlaceholder;
    int mask = -1;
    bool all = false;
    if (!m_bShowPad) {
        for (bool& s : shown)
            s = false;
    } else if (word.IsEmpty() || word == "Process" || word == "Condition" || word == "condition") {
        // A condition is written with every operator, as a process is.
        all = true;
    } else {
        static const char* const classes[] = {"int", "CString", "BOOL", "char", "CTime"};
        for (int i = 0; i < 5 && mask < 0; ++i)
            if (IsPlaceholderOfClass(classes[i]))
                mask = i;
        if (mask < 0)
            mask = IsStatementWord(word) ? 5 : 6;
    }
    for (int i = 0; i < PAD_BUTTON_COUNT; ++i)
        if (m_bShowPad)
            shown[i] = all || m_strPadMasks[mask][i] == '1';
    // An id that stands twice is decided by its later index.
    for (int i = 0; i < PAD_BUTTON_COUNT; ++i)
        if (i + 1 < PAD_BUTTON_COUNT && m_nPadButtonIds[i + 1] == m_nPadButtonIds[i])
            shown[i] = shown[i + 1];

    UpdateOperandExpected();
    int second = 7;
    if (!m_bOperandExpected) {
        if (word == "Condition" || word == "condition")
            second = 10;
        else if (word == "String" || word == "CString" || word == "string")
            second = 9;
        else if (IsStatementWord(word))
            second = 11;
        else
            second = 8;
    }
    for (int i = 0; i < PAD_BUTTON_COUNT; ++i)
        if (m_strPadMasks[second][i] == '0')
            for (int j = 0; j < PAD_BUTTON_COUNT; ++j)
                if (m_nPadButtonIds[j] == m_nPadButtonIds[i])
                    shown[j] = false;

    for (int i = 0; i < PAD_BUTTON_COUNT; ++i) {
        CWnd* pButton = GetDlgItem((int)m_nPadButtonIds[i]);
        if (pButton != nullptr && (pButton->IsWindowVisible() != FALSE) != shown[i])
            pButton->ShowWindow(shown[i] ? SW_SHOW : SW_HIDE);
    }
    const bool algorithm =
        m_pParams != nullptr && m_pParams->m_strKindText != "Program Command" && m_pParams->m_nTargetKind == -8;
    if (CWnd* pLoad = GetDlgItem((int)m_nPadButtonIds[PAD_BUTTON_COUNT]))
        if ((pLoad->IsWindowVisible() != FALSE) != algorithm)
            pLoad->ShowWindow(algorithm ? SW_SHOW : SW_HIDE);
    CString shownWord;
    GetDlgItemText(23202, shownWord);
    if (shownWord != m_strPlaceholder)
        SetDlgItemText(23202, m_strPlaceholder);
}

void CProgramCodingDlg::OnPadButton(UINT nID)
{
    const CString w = m_strPlaceholder;
    const int back = DbcsLength(w) + 3;
    auto op = [&](const char* sign) { InsertTemplate(CString(sign) + "<<" + w + ">> ", back); };
    switch (nID) {
    case 3075: op("+"); break;
    case 3077: op("-"); break;
    case 3079: op("*"); break;
    case 3081: op("/"); break;
    case 23143: op("^"); break;
    case 3083: op("%"); break;
    case 23200: InsertTemplate("_INTEGER__DIVIDE(<<Double>>,<<Double>>)", 20); break;
    case 3105: op("&"); break;
    case 3092: op("|"); break;
    case 23148: op("<"); break;
    case 23149: op(">"); break;
    case 23151: op("<="); break;
    case 23152: op(">="); break;
    case 23150: op("=="); break;
    case 23199: InsertText(" != "); break;
    case 23145: op("&&"); break;
    case 23146: op("||"); break;
    case 23144: op("!"); break;
    case 3076: InsertTemplate("_SUM_(<<Double_List*>>)", 15); break;
    case 23141: InsertTemplate("_SAME_STRING_(<<String>>,<<String>>)", 20); break;
    case 23142: InsertTemplate("_SAME_LIST_(<<String_List*>>,<<String_List*>>)", 32); break;
    case 23147: InsertTemplate("if(<<Condition>>) <<Process>>;", 26); break;
    case 23205: InsertTemplate(theModelService.InsertWinExecCommand(), 2); break;
    case 3101: op("="); break;
    default: break;
    }
}

// ---- The whole text and the quote buttons ----

namespace {

BOOL AskDeleteOriginal()
{
    CString question;
    question.LoadString(IDS_DELETE_ORIGINAL_QUESTION);
    return AfxMessageBox(question, MB_YESNO) != IDNO;
}

// The process's Informal_Spec: the algorithm file loaded into its code. An integer text there is
// the item of the process's reset process and stays.
void WriteAlgorithmPath(long processId, const CString& path)
{
    CProcessSet process(theModelDatabase.m_pDatabase);
    process.m_strFilter = "Process_ID = " + IntToText((int)processId);
    if (process.Open() && !process.IsEOF() && !IsIntegerText(process.m_Informal_Spec)) {
        process.Edit();
        process.m_Informal_Spec = path;
        process.Update();
    }
    process.Close();
}

// The lines of a text file, each followed by a line feed but the last; FALSE when the file cannot
// be read as text (it cannot be opened or holds a NUL byte).
BOOL ReadTextFile(const CString& path, CString& text)
{
    FILE* file = AfxFopen(path, "rb");
    if (file == nullptr)
        return FALSE;
    std::string bytes;
    char buffer[4096];
    size_t read;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, read);
    std::fclose(file);
    if (bytes.find('\0') != std::string::npos)
        return FALSE;
    text.Empty();
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        const size_t next = end == std::string::npos ? bytes.size() : end + 1;
        if (end == std::string::npos)
            end = bytes.size();
        size_t length = end - start;
        if (length > 0 && bytes[start + length - 1] == '\r')
            --length;
        if (!text.IsEmpty() || start > 0)
            text += "\n";
        text += CString(bytes.data() + start, (int)length);
        start = next;
    }
    return TRUE;
}

} // namespace

void CProgramCodingDlg::ReplaceWholeText(const CString& text)
{
    m_pEditor->UpdateCaret(FALSE);
    m_pEditor->BeginUndoGroup();
    m_pEditor->SetText(text);
    m_pEditor->EndUndoGroup();
    m_pEditor->UpdateCaret(TRUE);
    FocusEditor();
}

void CProgramCodingDlg::OnDeleteAll()
{
    if (m_pParams == nullptr || m_pEditor == nullptr || !AskDeleteOriginal())
        return;
    ReplaceWholeText("");
    if (m_pParams->m_nTargetKind == -8)
        WriteAlgorithmPath(m_pParams->m_nElementId, "");
}

void CProgramCodingDlg::OnLoadAlgorithm()
{
    if (m_pParams == nullptr || m_pEditor == nullptr)
        return;
    if (m_pParams->m_strKindText == "Program Command" || m_pParams->m_nTargetKind != -8) {
        AfxMessageBox(CString("It can not use to 'Load Algorithm' !\n") +
                          "Only 'Program Coding' process can use this 'Load Algorithm' button." +
                          "只有'程序编码'进程能用此 '加载算法'按钮",
                      MB_OK);
        return;
    }
    const CString folder = ProgramDirectory + "\\Library\\Algorithm";
    CFileDialog files(TRUE, "*.*", "*.*", OFN_HIDEREADONLY, "All Files (*.*)|*.*||", this);
    files.m_ofn.lpstrTitle = "read a text file";
    files.m_ofn.lpstrInitialDir = folder;
    if (files.DoModal() != IDOK)
        return;
    const CString path = files.GetPathName();
    CString text;
    if (!ReadTextFile(path, text)) {
        AfxMessageBox("Can't open that file", MB_OK);
        return;
    }
    if (!AskDeleteOriginal())
        return;
    ReplaceWholeText(text);
    CString stored = path;
    stored.Replace('/', '\\');
    const int library = stored.Find("Library");
    if (library >= 0)
        WriteAlgorithmPath(m_pParams->m_nElementId, stored.Mid(library));
}

void CProgramCodingDlg::OnEmptyString()
{
    InsertTemplate("\"\"<<" + m_strPlaceholder + ">> ", DbcsLength(m_strPlaceholder) + 6);
}

void CProgramCodingDlg::OnBlankString()
{
    InsertTemplate("\" \" ", 1);
}

// ---- Insertion ----

void CProgramCodingDlg::InsertText(CString text)
{
    if (m_pEditor == nullptr)
        return;
    m_pEditor->UpdateCaret(FALSE);
    m_pEditor->BeginUndoGroup();
    m_pEditor->SetSel(m_pEditor->m_nAnchorCol, m_pEditor->m_nAnchorLine, m_pEditor->m_nCaretCol,
                      m_pEditor->m_nCaretLine);
    if (m_pEditor->m_nAnchorCol != m_pEditor->m_nCaretCol || m_pEditor->m_nAnchorLine != m_pEditor->m_nCaretLine) {
        ExtendSelectionToPlaceholder();
        m_pEditor->DeleteSelection();
    }
    m_pEditor->InsertText(text, TRUE);
    // The insertion is one undo step of its own: the commands after it start their own groups.
    m_pEditor->EndUndoGroup();
}

void CProgramCodingDlg::InsertTemplate(CString text, int back)
{
    if (m_pEditor == nullptr)
        return;
    InsertText(text);
    int a = m_pEditor->m_nAnchorCol;
    int c = m_pEditor->m_nCaretCol;
    if (back > 0) {
        a -= back;
        c -= back;
    }
    m_pEditor->SetSel(a, m_pEditor->m_nAnchorLine, c + 1, m_pEditor->m_nCaretLine);
    if (back > 0)
        SelectPlaceholderAtAnchor();
    else
        SelectNextBlank();
}

// ---- Positions ----

BOOL CProgramCodingDlg::AnchorBytes(int& nByte, int& nLine) const
{
    if (m_pEditor == nullptr)
        return FALSE;
    nLine = m_pEditor->m_nAnchorLine;
    if (m_pEditor->m_nAnchorCol < 0 || nLine < 0 || nLine >= m_pEditor->GetLineCount())
        return FALSE;
    nByte = ScriptColumnToByte(m_pEditor->GetLine(nLine), m_pEditor->m_nAnchorCol);
    return TRUE;
}

void CProgramCodingDlg::SelectBytes(int nAnchorByte, int nAnchorLine, int nCaretByte, int nCaretLine)
{
    SelectEditorBytes(*m_pEditor, nAnchorByte, nAnchorLine, nCaretByte, nCaretLine);
}

// ---- Placeholders ----

void CProgramCodingDlg::SelectNextBlank()
{
    if (m_pEditor == nullptr)
        return;
    EditorBlank blank;
    if (!FindNextEditorBlank(*m_pEditor, blank))
        return;
    if (blank.bPlaceholder) {
        const CString t = m_pEditor->GetLine(blank.nLine);
        SelectBytes(blank.nOpen + 1, blank.nLine, blank.nClose, blank.nLine);
        m_strPlaceholder = t.Mid(blank.nOpen + 2, blank.nClose - blank.nOpen - 2);
        SelectPlaceholderAtAnchor();
    } else
        UpdatePlaceholderFromContext();
    FocusEditor();
    ShowAllowedPadButtons();
    m_pEditor->UpdateCaret(FALSE);
    m_pEditor->BeginUndoGroup();
    m_pEditor->EndUndoGroup();
    m_pEditor->UpdateCaret(TRUE);
    FocusEditor();
    ShowAllowedPadButtons();
}

void CProgramCodingDlg::SelectPlaceholderAtAnchor()
{
    int col = 0, line = 0;
    if (!AnchorBytes(col, line))
        return;
    const CString t = m_pEditor->GetLine(line);
    const int caretLine = m_pEditor->m_nCaretLine;
    int end = ScriptColumnToByte(m_pEditor->GetLine(caretLine), m_pEditor->m_nCaretCol);
    auto at = [&](int i) { return i >= 0 && i < t.GetLength() ? t[i] : '\0'; };
    if (at(col) == '<' && at(col + 1) == '<') {
        col += 2;
        end = col + 1 > t.GetLength() ? col : col + 1;
    } else if (at(col) == '<') {
        col += 1;
        end = col + 1 > t.GetLength() ? col : col + 1;
    }
    if (at(col) == '>' && at(col - 1) == '>') {
        col -= 1;
        end = col;
    }
    if (at(col) == ' ')
        end = col + 1;
    SelectBytes(col, line, end, caretLine);

    const CString a = t.Left(col);
    const CString b = t.Mid(col);
    const int open = LastOpening(a);
    bool found = false;
    if (open >= 0 && a.Find(">>", open + 2) < 0) {
        const int close = b.Find(">>");
        const int nextOpen = b.Find("<<");
        if (close >= 0 && (nextOpen < 0 || close < nextOpen)) {
            CString word = t.Mid(open + 2, col + close - open - 2);
            if (HoldsNameByte(word)) {
                m_strPlaceholder = KeepNamePart(word);
                SelectBytes(open + 2, line, col + close, line);
                m_pEditor->EndUndoGroup();
                m_pEditor->UpdateCaret(TRUE);
                FocusEditor();
                found = true;
            }
        }
    }
    if (!found)
        UpdatePlaceholderFromContext();
    ShowAllowedPadButtons();
}

void CProgramCodingDlg::ExtendSelectionToPlaceholder()
{
    int col = 0, line = 0;
    if (!AnchorBytes(col, line))
        return;
    const CString t = m_pEditor->GetLine(line);
    auto at = [&](int i) { return i >= 0 && i < t.GetLength() ? t[i] : '\0'; };
    CString a;
    if (at(col) == '<' && at(col + 1) == '<')
        a = t.Left(col + 2);
    else if (at(col) == '<')
        a = t.Left(col + 1);
    else
        a = t.Left(col);
    if (at(col) == '>' && at(col - 1) == '>')
        col -= 2;
    else if (at(col) == '>')
        col -= 1;
    const CString b = t.Mid(std::max(col, 0));
    const int open = LastOpening(a);
    if (open < 0 || a.Find(">>", open + 2) >= 0)
        return;
    const int close = b.Find(">>");
    const int nextOpen = b.Find("<<");
    if (close >= 0 && (nextOpen < 0 || close < nextOpen))
        SelectBytes(open, line, std::max(col, 0) + close + 2, line);
}

BOOL CProgramCodingDlg::SelectPlaceholderAroundCaret()
{
    int col = 0, line = 0;
    if (!AnchorBytes(col, line))
        return FALSE;
    const CString t = m_pEditor->GetLine(line);
    if (t.Mid(col, 2) == "<<")
        col += 2;
    CString a = TrimmedLeft(t.Left(col));
    for (int up = line - 1; a.IsEmpty() && up >= 0; --up) {
        a = m_pEditor->GetLine(up);
        a.Trim();
    }
    if (a.IsEmpty())
        return FALSE;
    CString b = t.Mid(col);
    b.TrimRight();
    for (int down = line + 1; b.IsEmpty() && down < m_pEditor->GetLineCount(); ++down) {
        b = m_pEditor->GetLine(down);
        b.TrimRight();
    }
    int i = a.GetLength() - 1;
    while (i >= 0 && (IsNameByte(a[i]) || a[i] == ' '))
        --i;
    if (i < 1 || a[i] != '<' || a[i - 1] != '<')
        return FALSE;
    int j = 0;
    while (j < b.GetLength() && (IsNameByte(b[j]) || b[j] == ' '))
        ++j;
    const bool closes = b.Mid(j, 2) == ">>";
    const bool pointer = (b.Mid(j, 1) == "*" || b.Mid(j, 1) == "&") && b.Mid(j + 1, 2) == ">>";
    if (!closes && !pointer)
        return FALSE;
    CString name = a.Mid(i + 1) + b.Left(j);
    name.Trim();
    m_strPlaceholder = name;
    // Text taken from another line counts as if it stood on the anchor line.
    const int start = col - (a.GetLength() - (i - 1));
    const int end = closes ? col + j + 2 : col + j;
    // A selection already inside the placeholder (its name, chosen by a command) stays.
    const CColorEditWnd& e = *m_pEditor;
    const int anchor = ScriptColumnToByte(t, e.m_nAnchorCol);
    const int caret = ScriptColumnToByte(t, e.m_nCaretCol);
    const int extent = closes ? end : end + 3;
    if (e.m_nCaretLine == line && anchor != caret && std::min(anchor, caret) >= start &&
        std::max(anchor, caret) <= extent)
        return TRUE;
    SelectBytes(start, line, end, line);
    return TRUE;
}

void CProgramCodingDlg::UpdatePlaceholderFromContext()
{
    if (SelectPlaceholderAroundCaret())
        return;
    int col = 0, line = 0;
    if (!AnchorBytes(col, line)) {
        m_strPlaceholder.Empty();
        return;
    }
    const CString t = m_pEditor->GetLine(line);
    int q = col;
    while (q < t.GetLength() && ((IsNameByte(t[q]) && t[q] != ':') || t[q] == ' '))
        ++q;
    const bool call = q < t.GetLength() && t[q] == '(';

    CString b = TrimmedLeft(t.Left(col));
    int bLine = line;
    if (b.IsEmpty()) {
        for (int up = line - 1; up >= 0 && b.IsEmpty(); --up) {
            b = TrimmedLeft(m_pEditor->GetLine(up));
            bLine = up;
        }
        if (b.IsEmpty()) {
            m_strPlaceholder = m_strKind;
            return;
        }
    }
    const char marks[] = {'(', ')', ',', '{', '}', ';'};
    int pos[6];
    int lastMark = -1;
    int lastPos = 0;
    for (int k = 0; k < 6; ++k) {
        pos[k] = b.ReverseFind(marks[k]);
        if (pos[k] <= 0)
            pos[k] = -1;
        if (pos[k] > lastPos) {
            lastPos = pos[k];
            lastMark = k;
        }
    }
    if (lastMark == 1) {
        b = b.Left(lastPos);
    } else if (pos[0] < 0 && call) {
        CString n = t.Left(q);
        n.Trim();
        if (!n.IsEmpty()) {
            m_strPlaceholder = n == "!" || n == "if" ? CString("Condition") : GetFunctionParameterClass(n, -1);
            return;
        }
    } else if (lastMark == 0) {
        b = b.Left(lastPos);
        b.TrimRight();
        int s = b.GetLength();
        while (s > 0 && IsNameByte(b[s - 1]))
            --s;
        CString n = b.Mid(s);
        n.Trim();
        if (!n.IsEmpty()) {
            m_strPlaceholder = n == "!" || n == "if" ? CString("Condition") : GetFunctionParameterClass(n, 0);
            return;
        }
    } else if (lastMark == 2 || lastMark == 4 || lastMark == 5) {
        b = b.Left(lastPos);
    } else if (lastMark == 3) {
        m_strPlaceholder = "Statement";
        return;
    } else {
        b.Empty();
    }
    b.TrimLeft();
    if (b.IsEmpty())
        return;
    CString prev = b;
    for (int up = bLine - 1;; --up) {
        if (up < 0) {
            m_strPlaceholder = m_strKind;
            return;
        }
        const CString above = TrimmedLeft(m_pEditor->GetLine(up));
        if (above == prev)
            return;
        prev = above;
    }
}

CString CProgramCodingDlg::GetFunctionParameterClass(CString name, int index)
{
    CString classes, returned;
    bool found = false;
    {
        CUser_Function_Type_DefinitionSet functions(theModelDatabase.m_pDatabase);
        functions.m_strFilter = "Function_Name = '" + SqlQuote(name) + "'";
        if (functions.Open() && !functions.IsEOF()) {
            found = true;
            classes = functions.m_String_To_Parameter_Classes;
            returned = functions.m_Return_Value_Class;
        }
        functions.Close();
    }
    if (!found)
        return "";
    if (index < 0)
        return returned;
    for (int i = 0; i < index; ++i) {
        const int comma = classes.Find(',');
        if (comma < 0)
            return "";
        classes = classes.Mid(comma + 1);
    }
    const int comma = classes.Find(',');
    if (comma >= 0)
        classes = classes.Left(comma);
    int first = 0, last = classes.GetLength() - 1;
    auto plain = [](char c) { return IsNameByte(c) && c != ':'; };
    while (first <= last && !plain(classes[first]))
        ++first;
    while (last >= first && !plain(classes[last]))
        --last;
    return classes.Mid(first, last - first + 1);
}

// ---- Editing commands ----

void CProgramCodingDlg::OnUndo()
{
    StopPadTimer();
    m_pEditor->Undo();
    FocusEditor();
    SelectPlaceholderAtAnchor();
    StartPadTimer();
}

void CProgramCodingDlg::OnRedo()
{
    StopPadTimer();
    m_pEditor->Redo();
    FocusEditor();
    SelectPlaceholderAtAnchor();
    StartPadTimer();
}

void CProgramCodingDlg::OnDeleteForward()
{
    CColorEditWnd& e = *m_pEditor;
    e.SetSel(e.m_nAnchorCol, e.m_nAnchorLine, e.m_nCaretCol, e.m_nCaretLine);
    if (e.GetLineCount() < 1)
        return;
    e.UpdateCaret(FALSE);
    e.BeginUndoGroup();
    if (e.m_nAnchorCol < e.m_nCaretCol)
        e.SetSel(e.m_nAnchorCol, e.m_nAnchorLine, e.m_nCaretCol - 1, e.m_nCaretLine);
    if (e.m_nAnchorCol != e.m_nCaretCol || e.m_nAnchorLine != e.m_nCaretLine) {
        ExtendSelectionToPlaceholder();
        e.DeleteSelection();
    }
    e.DeleteForward();
    e.SetSel(e.m_nAnchorCol, e.m_nAnchorLine, e.m_nCaretCol, e.m_nCaretLine);
    e.EndUndoGroup();
    e.UpdateCaret(TRUE);
    FocusEditor();
    ShowAllowedPadButtons();
}

void CProgramCodingDlg::OnDeleteBackward()
{
    CColorEditWnd& e = *m_pEditor;
    e.SetSel(e.m_nAnchorCol, e.m_nAnchorLine, e.m_nCaretCol, e.m_nCaretLine);
    e.UpdateCaret(FALSE);
    e.BeginUndoGroup();
    if (e.m_nAnchorCol < e.m_nCaretCol)
        e.SetSel(e.m_nAnchorCol + 1, e.m_nAnchorLine, e.m_nCaretCol, e.m_nCaretLine);
    if (e.m_nAnchorCol != e.m_nCaretCol || e.m_nAnchorLine != e.m_nCaretLine) {
        ExtendSelectionToPlaceholder();
        e.DeleteSelection();
    }
    e.DeleteBackward();
    e.SetSel(e.m_nAnchorCol, e.m_nAnchorLine, e.m_nCaretCol, e.m_nCaretLine);
    e.EndUndoGroup();
    e.UpdateCaret(TRUE);
    FocusEditor();
    ShowAllowedPadButtons();
}

void CProgramCodingDlg::OnNewLine()
{
    if (!SplitEditorLineAtCaret(*m_pEditor))
        return;
    FocusEditor();
    SelectNextBlank();
}

void CProgramCodingDlg::OnToggleManualEdit()
{
    if (!m_bManualEdit) {
        m_bManualEdit = TRUE;
        SetDlgItemText(23206, "Go Back No-Typing");
        m_pEditor->m_bReadOnly = 0;
    } else {
        m_bManualEdit = FALSE;
        SetDlgItemText(23206, "To Manual Edit");
        m_pEditor->m_bReadOnly = 1;
    }
    UpdateData(FALSE);
    m_pEditor->UpdateCaret(TRUE);
    FocusEditor();
    m_bTimerOn = TRUE;
}

// ---- The openers' one run ----

CString RunProgramCodingDialog(const CString& heading, long targetKind, CMatterObject* pForm, long elementId,
                               const CString& itemName, const CString& text, const CString& kindText,
                               BOOL bKeepNameIds, bool bHonourReturnFlag)
{
    ResetDialogIdTable();
    std::unique_ptr<CObject> pObject(RUNTIME_CLASS(CData_Reset_Program_DisplayDoc)->CreateObject());
    auto* pDoc = dynamic_cast<CData_Reset_Program_DisplayDoc*>(pObject.get());
    if (pDoc == nullptr) {
        CString message;
        message.LoadString(IDS_CANNOT_OPEN_STATE_DIAGRAM);
        AfxMessageBox(message);
        return text;
    }
    pDoc->SetTitle(heading);
    pDoc->m_nTargetKind = targetKind;
    pDoc->m_pForm = pForm;
    pDoc->m_nElementId = elementId;
    pDoc->m_strItemName = itemName;
    pDoc->m_strGivenText = text;
    pDoc->m_bKeepNameIds = bKeepNameIds;
    pDoc->m_strKindText = kindText == "Process" ? CString("Statement") : kindText;

    // A Chinese user gets the Chinese template.
    if (NativeLanguageMode == 1)
        DialogIdTable[kProgramCodingDialogIdEntry] = 13007;
    CProgramCodingDlg dlg;
    dlg.m_pParams = pDoc;
    if (dlg.DoModal() != IDOK)
        return pDoc->m_strGivenText;
    if (bHonourReturnFlag && !dlg.m_bReturnText)
        return pDoc->m_strGivenText;
    return dlg.m_strText;
}
