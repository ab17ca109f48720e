// The Program Builder: start, OK and the framework handlers; the section, rule and expression
// lists; the edit modes, the pad and the text commands. The variable lists and the buttons below
// the lists are in BuilderNames.cpp, the focused item, Send and insertion in BuilderInsert.cpp.

#include "expression/builder/ProgramBuilderDlg.h"

#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "model/ModelRows.h"
#include "platform/core/File.h"
#include "platform/core/Path.h"
#include "platform/gdi/DC.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowApi.h"
#include "resource.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <memory>
#include <string>

namespace {

// "Wrong !   There  is  no  such  file '%1'  in  the  current  directory  '%2'."
const UINT kNoSuchFile = 1743;

// The operator pad: 17 group labels, the New Line button, the 44 inserting buttons, Tab Key and
// Insert, 64 controls in all.
const int kProgramBuilderPadIds[BUILDER_PAD_CONTROLS] = {
    1008, 961,  651,  962,  963,  986,  1009, 964,  972,  973,  974,  975,  1010, 965,  966,  967,
    968,  969,  976,  1011, 978,  979,  1012, 980,  981,  1013, 984,  985,  1014, 982,  983,  1015,
    970,  971,  987,  989,  990,  1016, 991,  992,  993,  994,  995,  1017, 996,  1018, 997,  1019,
    998,  1020, 999,  1021, 1002, 1022, 1000, 1023, 1001, 1024, 1003, 1004, 1005, 1006, 1028, 1030};

struct PadText
{
    int nId;
    const char* text;
};

const PadText kPadTexts[] = {
    {961, "+"},   {651, "-"},   {962, "/"},   {963, "*"},  {986, "%"},  {964, "="},  {972, "+="}, {973, "-="},
    {974, "/="},  {975, "*="},  {965, ">"},   {966, "<"},  {967, ">="}, {968, "<="}, {969, "=="}, {976, "!="},
    {978, "&&"},  {979, "||"},  {980, "("},   {981, ")"},  {984, "{"},  {985, "}"},  {982, "["},  {983, "]"},
    {970, "&"},   {971, "|"},   {987, "^"},   {989, "<<"}, {990, ">>"}, {991, "&="}, {992, "|="}, {993, "^="},
    {994, "<<="}, {995, ">>="}, {997, " "},   {998, "->"}, {999, ","},  {1002, "."}, {1000, ":"}, {1001, ";"},
    {1003, "?"},  {1004, "!"},  {1005, "#"},  {1006, "\\"}};

} // namespace

BEGIN_MESSAGE_MAP(CProgramBuilderDlg, CScrollingDlg)
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_WM_CTLCOLOR()
    ON_LBN_SELCHANGE(IDC_BUILDER_SECTIONS, OnSelchangeSections)
    ON_LBN_SELCHANGE(IDC_BUILDER_EXPRESSION_NAMES, OnSelchangeExpressionNames)
    ON_LBN_SELCHANGE(IDC_BUILDER_EXPRESSIONS, OnSelchangeExpressions)
    ON_BN_CLICKED(IDC_BUILDER_RESET, OnReset)
    ON_BN_CLICKED(IDC_BUILDER_UNDO, OnUndo)
    ON_BN_CLICKED(IDC_BUILDER_REDO, OnRedo)
    ON_BN_CLICKED(IDC_BUILDER_VARIABLE, OnVariable)
    ON_BN_CLICKED(IDC_BUILDER_DEFINED, OnDefined)
    ON_BN_CLICKED(IDC_BUILDER_CONSTANT, OnConstant)
    ON_BN_CLICKED(IDC_BUILDER_INCLUDE_FILE, OnIncludeFile)
    ON_BN_CLICKED(IDC_BUILDER_NET_HOST, OnNetHost)
    ON_BN_CLICKED(IDC_BUILDER_SWITCH_EDIT_MODE, OnSwitchEditMode)
    ON_BN_CLICKED(IDC_BUILDER_TAB_KEY, OnTabKey)
    ON_BN_CLICKED(IDC_BUILDER_INSERT_EXPRESSION, OnInsertExpression)
    ON_BN_CLICKED(IDC_BUILDER_LOAD_FROM, OnLoadFrom)
    ON_BN_CLICKED(IDC_BUILDER_SAVE_TO, OnSaveTo)
    ON_BN_CLICKED(IDC_BUILDER_SEND_ITEM_NAME, OnSendItemName)
    ON_BN_CLICKED(IDC_BUILDER_HELP, OnHelp)
    ON_BN_CLICKED(IDC_BUILDER_NEW_LINE, OnNewLine)
    ON_COMMAND_RANGE(651, 651, OnOperatorButton)
    ON_COMMAND_RANGE(961, 995, OnOperatorButton)
    ON_COMMAND_RANGE(997, 1006, OnOperatorButton)
END_MESSAGE_MAP()

CProgramBuilderDlg::CProgramBuilderDlg(CWnd* pParent) : CScrollingDlg(IDD_PROGRAM_BUILDER, pParent)
{
    m_pEntries = new CObList(10);
    for (int i = 0; i < BUILDER_PAD_CONTROLS; ++i)
        m_nPadControlIds[i] = kProgramBuilderPadIds[i];
    m_hIcon = AfxGetApp() ? AfxGetApp()->LoadIcon(1) : nullptr;
    ResetDialogIdTable();
}

CProgramBuilderDlg::~CProgramBuilderDlg()
{
    DeleteAllObjects(m_pEntries);
    delete m_pEntries;
    delete m_pEditor;
}

void CProgramBuilderDlg::DoDataExchange(CDataExchange* pDX)
{
    CScrollingDlg::DoDataExchange(pDX);
    DDX_Text(pDX, 1007, m_strEditMode);
}

CListBox* CProgramBuilderDlg::List(int nId)
{
    return (CListBox*)GetDlgItem(nId);
}

void CProgramBuilderDlg::FocusEditor()
{
    if (m_pEditor != nullptr && m_pEditor->m_hWnd != nullptr)
        m_pEditor->SetFocus();
}

BOOL CProgramBuilderDlg::OnInitDialog()
{
    CScrollingDlg::OnInitDialog();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    // The grammar's tables.
    CGrammarFile grammar;
    if (!grammar.Read(CGrammarFile::DefaultPath())) {
        CString text;
        AfxFormatString2(text, kNoSuchFile, "Language_Grammar", CGrammarFile::DefaultFolder());
        AfxMessageBox(text);
        theApp.WriteLog(text);
        EndDialog(IDCANCEL);
        return FALSE;
    }
    CGrammarFile::Tables tables;
    grammar.BuildTables(m_strSection, tables);
    if (!grammar.m_Damages.empty()) {
        grammar.LogDamages();
        AfxMessageBox(grammar.DamageMessage());
    }
    m_nSectionCount = 0;
    for (const CString& section : tables.sections)
        m_strSectionNames[m_nSectionCount++] = section;
    m_nRuleCount = 0;
    for (const CGrammarFile::Rule& rule : tables.rules) {
        CModelItemEx& entry = m_Rules[m_nRuleCount++];
        entry.m_strName = rule.strName;
        entry.m_nID = rule.nFirst;
        entry.m_strFirstExtra = rule.strSection;
    }
    m_nAlternativeCount = 0;
    for (const CGrammarFile::Alternative& alternative : tables.alternatives) {
        CModelItemEx& entry = m_Alternatives[m_nAlternativeCount++];
        entry.m_strName = alternative.strText;
        entry.m_nID = alternative.nIndex;
    }

    FillSectionList();
    FillRulesOfSection(m_nSectionCount > 0 ? m_strSectionNames[0] : CString(), 200);

    // The workflow step's process.
    if (m_nStepTag >= 0) {
        CString filter;
        filter.Format("Tag = %ld", m_nStepTag);
        ReadFirstModelValue(filter, &CWorkflowSubProcessSet::m_WorkflowProcess_ID, m_nWorkflowProcessId);
    }

    for (int id : {642, 916, 917, 918, 919})
        if (CWnd* pButton = GetDlgItem(id))
            pButton->ShowWindow(SW_HIDE);
    ShowOperatorPad();

    // The editor over the frame, 2 pixels inside it.
    CRect area(10, 10, 400, 200);
    if (CWnd* pFrame = GetDlgItem(1031)) {
        pFrame->GetWindowRect(&area);
        ScreenToClient(&area);
        area.DeflateRect(2, 2);
    }
    m_pEditor = new CColorEditWnd(this, area, 0, 4, 100, "Courier New", TRUE);
    m_pEditor->AddCharSpacing(1);
    m_pEditor->SetColorizer(&m_Colorizer);
    m_pEditor->SetSelectionBkColor(RGB(0, 0, 0));
    m_pEditor->m_bReadOnly = 1;
    m_pEditor->SetText(m_strProgram);
    m_pEditor->ClearUndo();
    m_Colorizer.LoadKeywords("Keywords.ini");
    UpdateData(FALSE);
    FocusEditor();
    return FALSE;
}

void CProgramBuilderDlg::FillSectionList()
{
    CListBox* pSections = List(927);
    if (pSections == nullptr)
        return;
    pSections->ResetContent();
    if (m_strSection.IsEmpty())
        pSections->InsertString(-1, "[All]");
    for (int i = 0; i < m_nSectionCount; ++i)
        pSections->InsertString(-1, m_strSectionNames[i]);
}

void CProgramBuilderDlg::FillRulesOfSection(const CString& section, int nExamined)
{
    CListBox* pRules = List(913);
    if (pRules == nullptr)
        return;
    pRules->ResetContent();
    const bool all = section == "[All]";
    for (int i = 0; i < m_nRuleCount && i < nExamined; ++i) {
        if (!all && m_Rules[i].m_strFirstExtra != section)
            continue;
        const int at = pRules->InsertString(-1, m_Rules[i].m_strName);
        pRules->SetItemDataPtr(at, &m_Rules[i]);
    }
}

void CProgramBuilderDlg::OnOK()
{
    CString text;
    if (m_pEditor != nullptr)
        m_pEditor->GetText(text);
    // Every LF becomes CR LF.
    CString program;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] == '\n')
            program += '\r';
        program += text[i];
    }
    m_strProgram = program;
    EndDialog(IDOK);
}

HBRUSH CProgramBuilderDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    CScrollingDlg::OnCtlColor(pDC, pWnd, nCtlColor);
    return theApp.MakeCtlColorBrush(pDC, nCtlColor, &m_brush);
}

void CProgramBuilderDlg::OnPaint()
{
    if (!PaintIconic(m_hIcon))
        Default();
}

HCURSOR CProgramBuilderDlg::OnQueryDragIcon()
{
    return (HCURSOR)m_hIcon;
}

void CProgramBuilderDlg::OnHelp()
{
    theApp.EditHelpFile("_Program_Builder_Help_File.help");
}

// ---- Sections, rules and expressions ----

void CProgramBuilderDlg::OnSelchangeSections()
{
    CListBox* pSections = List(927);
    List(913)->ResetContent();
    List(914)->ResetContent();
    const int selected = pSections->GetCurSel();
    if (selected >= 0) {
        CString section;
        pSections->GetText(selected, section);
        FillRulesOfSection(section, m_nRuleCount);
    }
    FocusEditor();
}

void CProgramBuilderDlg::OnSelchangeExpressionNames()
{
    CListBox* pRules = List(913);
    const int selected = pRules->GetCurSel();
    if (selected >= 0) {
        auto* pRule = (CModelItemEx*)pRules->GetItemDataPtr(selected);
        if (pRule != nullptr) {
            pRule->m_strName.TrimLeft();
            if (pRule->m_strName.GetLength() > 1 && pRule->m_strName.Left(2) == "<<")
                ShowExpressions(pRule->m_strName, pRule->m_nID, "", "");
        }
    }
    FocusEditor();
}

void CProgramBuilderDlg::ClearEntries()
{
    if (CListBox* pList = List(914))
        pList->ResetContent();
    DeleteAllObjects(m_pEntries);
}

CModelItemEx* CProgramBuilderDlg::AddEntry(CListBox* pList, long nId, const CString& name, const CString& typeText,
                                            const CString& insertText)
{
    auto* pEntry = new CModelItemEx;
    pEntry->m_nID = nId;
    pEntry->m_strName = name;
    pEntry->m_strSecondExtra = typeText;
    pEntry->m_strFirstExtra = insertText;
    m_pEntries->AddTail(pEntry);
    if (pList != nullptr) {
        const int at = pList->AddString(name);
        if (at >= 0)
            pList->SetItemDataPtr(at, pEntry);
    }
    return pEntry;
}

BOOL CProgramBuilderDlg::EditorIsEmpty() const
{
    if (m_pEditor == nullptr)
        return TRUE;
    CString text;
    m_pEditor->GetText(text);
    text.Trim();
    return text.IsEmpty();
}

void CProgramBuilderDlg::ShowExpressions(CString ruleName, int nFirst, CString label, CString prefix)
{
    m_strRuleName = ruleName;
    ClearEntries();
    CListBox* pList = List(914);
    int counted = 0;
    if (nFirst >= 0) {
        if (prefix.IsEmpty()) {
            CListBox* pRules = List(913);
            if (pRules->GetCount() == 1 && pRules->GetCurSel() < 0)
                pRules->SetCurSel(0);
            if (EditorIsEmpty() && m_pEditor != nullptr) {
                m_pEditor->SetText(ruleName);
                m_pEditor->SetSel(0, 0, DbcsLength(ruleName), 0);
            }
        }
        CString running = prefix;
        int first = nFirst;
        for (int i = nFirst; i < m_nAlternativeCount && i < BUILDER_ALTERNATIVE_LIMIT; ++i) {
            const CString& line = m_Alternatives[i].m_strName;
            if (line.IsEmpty())
                break;
            running += line.Left(line.GetLength() - 1);
            if (line.Right(1) != "|")
                continue;
            ++counted;
            if (prefix.IsEmpty()) {
                const int at = pList->AddString(running);
                if (at >= 0)
                    pList->SetItemDataPtr(at, &m_Alternatives[first]);
            } else
                AddEntry(pList, -1, "(" + label + ") " + running, label, running);
            running = prefix;
            first = i + 1;
        }
        pList->SetCurSel(-1);
    }

    // The replacing rule of the model: the first row that names this rule acts.
    CString filter = "Item_Name = 'Variable' OR Item_Name = 'Constant' OR Item_Name = 'Function' OR "
                     "Item_Name = 'Include' OR Item_Name = 'Host'";
    CString listKind, className;
    ForEachModelRow<CSystemDefinedNameSet>(filter, [&](CSystemDefinedNameSet& set) {
        CString listName = set.m_List_Name;
        listName.TrimLeft();
        if (listName.Left(14) != "Replacing Rule")
            return true;
        CString rule = listName.Mid(14);
        rule.Trim();
        if (rule != ruleName)
            return true;
        if (set.m_Item_Name != "Variable" && set.m_Item_Name != "Constant" && set.m_Item_Name != "Function")
            return true;
        listKind = set.m_Item_Name;
        className = set.m_Class_Name;
        return false;
    });
    if (listKind == "Variable")
        ListVariables(className);
    else if (listKind == "Constant")
        ListConstantValues(className);
    else if (listKind == "Function")
        ListFunctionValues(className);

    auto show = [this](int id, bool visible) {
        if (CWnd* pButton = GetDlgItem(id))
            pButton->ShowWindow(visible ? SW_SHOW : SW_HIDE);
    };
    show(642, m_strRuleName == "<<identifier>>");
    show(917, m_strRuleName == "<<integer_constant>>" || m_strRuleName == "<<character_constant>>" ||
                  m_strRuleName == "<<double_constant>>" || m_strRuleName == "<<floating_constant>>" ||
                  m_strRuleName == "<<long_constant>>" || m_strRuleName == "<<enumeration_constant>>");
    show(916, counted == 0);
    show(918, counted == 0);
    show(919, counted == 0);
}

// ---- Edit modes, the pad and the text commands ----

void CProgramBuilderDlg::OnSwitchEditMode()
{
    if (m_nEditMode == 0) {
        m_nEditMode = 1;
        m_strEditMode = "Manual Edit";
        SetDlgItemText(920, "Return To Automatic Edit");
        m_pEditor->m_bReadOnly = 0;
    } else {
        m_nEditMode = 0;
        m_strEditMode = "Automatic Edit";
        SetDlgItemText(920, "Shift To Manual Edit");
        m_pEditor->m_bReadOnly = 1;
    }
    UpdateData(FALSE);
    ShowOperatorPad();
    FocusEditor();
    m_pEditor->UpdateCaret(TRUE);
}

void CProgramBuilderDlg::ShowOperatorPad()
{
    for (int id : m_nPadControlIds)
        if (CWnd* pControl = GetDlgItem(id))
            pControl->ShowWindow(m_nEditMode == 1 ? SW_SHOW : SW_HIDE);
}

void CProgramBuilderDlg::InsertOperator(CString text)
{
    m_pEditor->UpdateCaret(FALSE);
    m_pEditor->BeginUndoGroup();
    if (m_pEditor->UpdateSelectionState())
        m_pEditor->DeleteSelection();
    m_pEditor->InsertText(text, TRUE);
    m_pEditor->EndUndoGroup();
    m_pEditor->UpdateCaret(TRUE);
    FocusEditor();
}

void CProgramBuilderDlg::OnOperatorButton(UINT nID)
{
    for (const PadText& pad : kPadTexts)
        if (pad.nId == (int)nID) {
            InsertOperator(pad.text);
            return;
        }
}

void CProgramBuilderDlg::OnNewLine()
{
    if (m_pEditor->UpdateSelectionState()) {
        FocusEditor();
        return;
    }
    CPoint start, end;
    CString selected;
    m_pEditor->GetSelection(start, end, selected);
    const int line = end.y;
    const CString text = m_pEditor->GetLineText(line);
    const int byte = ScriptColumnToByte(text, end.x);
    m_pEditor->UpdateCaret(FALSE);
    m_pEditor->BeginUndoGroup();
    if (m_pEditor->GetLineCount() == 0)
        m_pEditor->InsertLine("", 0, TRUE, FALSE);
    m_pEditor->SetLineText(text.Left(byte), line, FALSE, TRUE);
    m_pEditor->InsertLine(text.Mid(byte), line + 1, TRUE, FALSE);
    m_pEditor->EndUndoGroup();
    m_pEditor->SetSel(end.x, line, end.x, line);
    m_pEditor->Invalidate(TRUE);
    m_pEditor->UpdateCaret(TRUE);
    FocusEditor();
}

void CProgramBuilderDlg::OnTabKey()
{
    m_pEditor->UpdateCaret(FALSE);
    m_pEditor->BeginUndoGroup();
    if (m_pEditor->UpdateSelectionState())
        m_pEditor->DeleteSelection();
    m_pEditor->InsertTab();
    m_pEditor->EndUndoGroup();
    m_pEditor->UpdateCaret(TRUE);
    FocusEditor();
}

void CProgramBuilderDlg::OnReset()
{
    const UINT question = NativeLanguageMode == 1 ? IDS_DELETE_ORIGINAL_QUESTION + 10000 : IDS_DELETE_ORIGINAL_QUESTION;
    if (AfxMessageBox(question, MB_YESNO) == IDYES) {
        m_pEditor->SetText("");
        m_strProgram.Empty();
    }
    FocusEditor();
}

BOOL CProgramBuilderDlg::ReadTextFile(const CString& path, CString& text)
{
    if (!AfxIsRegularFile(path))
        return FALSE;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary))
        return FALSE;
    std::string bytes;
    char buffer[65536];
    for (UINT n; (n = file.Read(buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    file.Close();
    if (bytes.find('\0') != std::string::npos)
        return FALSE;
    // The lines, each followed by a line feed, without the one after the last line.
    std::string joined;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = bytes.find('\n', pos);
        std::string line = bytes.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        joined += line;
        joined += '\n';
        if (end == std::string::npos)
            break;
        pos = end + 1;
    }
    if (!joined.empty())
        joined.pop_back();
    text = CString(joined.data(), (int)joined.size());
    return TRUE;
}

BOOL CProgramBuilderDlg::WriteTextFile(const CString& path, const CString& text)
{
    // Only a plain file is replaced: a folder or a device standing at the path stays as it is.
    if (path.IsEmpty() || (AfxFileExists(path) && !AfxIsRegularFile(path)))
        return FALSE;
    std::string bytes;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] == '\n')
            bytes += '\r';
        bytes += text[i];
    }
    static std::atomic<int> counter{0};
    CString temporary;
    temporary.Format("%s.~%d-%d", (LPCTSTR)path, (int)getpid(), counter++);
    const int fd = AfxOpenDescriptor(temporary, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0)
        return FALSE;
    size_t written = 0;
    bool ok = true;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ok = false;
            break;
        }
        written += (size_t)n;
    }
    if (ok && fsync(fd) != 0)
        ok = false;
    if (close(fd) != 0)
        ok = false;
    if (!ok || !AfxMoveFile(temporary, path)) {
        AfxDeleteFile(temporary);
        return FALSE;
    }
    return TRUE;
}

void CProgramBuilderDlg::OnLoadFrom()
{
    // "*.*" is the name the dialog starts with; as a default extension it would turn a typed name
    // without one into "name.*.*", so none is given.
    CFileDialog dialog(TRUE, nullptr, "*.*", OFN_HIDEREADONLY, "All Files (*.*)|*.*||", this);
    dialog.m_ofn.lpstrTitle = "read a text file";
    if (dialog.DoModal() != IDOK) {
        FocusEditor();
        return;
    }
    HCURSOR previous = SetCursor(WaitCursor);
    CString text;
    if (!ReadTextFile(dialog.GetPathName(), text)) {
        SetCursor(previous);
        AfxMessageBox("Can't open that file");
        FocusEditor();
        return;
    }
    m_pEditor->SetText(text);
    m_pEditor->ClearUndo();
    SetCursor(previous);
    FocusEditor();
}

void CProgramBuilderDlg::OnSaveTo()
{
    CFileDialog dialog(FALSE, nullptr, nullptr, OFN_HIDEREADONLY, "All Files (*.*)|*.*||", this);
    dialog.m_ofn.lpstrTitle = "Save as a text file";
    if (dialog.DoModal() != IDOK) {
        FocusEditor();
        return;
    }
    HCURSOR previous = SetCursor(WaitCursor);
    CString text;
    m_pEditor->GetText(text);
    const BOOL saved = WriteTextFile(dialog.GetPathName(), text);
    SetCursor(previous);
    if (!saved)
        AfxMessageBox("Can't open that file");
    FocusEditor();
}

void CProgramBuilderDlg::OnUndo()
{
    m_pEditor->Undo();
    OnSendItemName();
    if (EditorIsEmpty()) {
        m_pEditor->SetSel(0, 0, 0, 0);
        CListBox* pSections = List(927);
        if (pSections->GetCount() > 0 && pSections->GetCurSel() < 0)
            pSections->SetCurSel(0);
        OnSelchangeSections();
    }
    FocusEditor();
}

void CProgramBuilderDlg::OnRedo()
{
    m_pEditor->Redo();
    OnSendItemName();
    FocusEditor();
}
