// The expression file dialog: free typing in the colouring editor, with buttons that insert model
// elements and move the caret from blank to blank.

#include "expression/dialogs/ExpressionFileDlg.h"
#include "expression/coding/EditorSteps.h"

#include "dialogs/NewMultiExistedDlg.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/ResourceStrings.h"
#include "designer/DesignerGlobals.h"
#include "platform/edit/ScriptText.h"
#include "model/ModelItem.h"
#include "model/ModelService.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

#include <algorithm>

namespace {

const UINT kExpressionFileTemplate = 3015;

} // namespace

BEGIN_MESSAGE_MAP(CExpressionFileDlg, CScrollingDlg)
    ON_CBN_SELCHANGE(IDC_EXPRESSION_FILE_ITEMS, OnItemChosen)
    ON_BN_CLICKED(IDC_EXPRESSION_FILE_INSERT_SELECTED, OnInsertSelectedItem)
    ON_BN_CLICKED(IDC_EXPRESSION_FILE_CARET_LEFT, OnCaretLeft)
    ON_BN_CLICKED(IDC_EXPRESSION_FILE_NEXT_BLANK, OnNextBlank)
    ON_BN_CLICKED(IDC_EXPRESSION_FILE_UNDO, OnUndo)
    ON_BN_CLICKED(IDC_EXPRESSION_FILE_REDO, OnRedo)
    ON_BN_CLICKED(IDC_EXPRESSION_FILE_INSERT_PROCESS, OnInsertProcess)
    ON_BN_CLICKED(IDC_EXPRESSION_FILE_INSERT_FORM, OnInsertForm)
    ON_BN_DOUBLECLICKED(IDC_EXPRESSION_FILE_INSERT_FORM, OnInsertForm)
    ON_BN_CLICKED(IDC_EXPRESSION_FILE_INSERT_DIALOG, OnInsertDialog)
    ON_BN_CLICKED(IDC_EXPRESSION_FILE_INSERT_WEB_FORM, OnInsertWebForm)
END_MESSAGE_MAP()

CExpressionFileDlg::CExpressionFileDlg(CWnd* pParent) : CScrollingDlg(kExpressionFileTemplate, pParent)
{
    m_hIcon = AfxGetApp() ? AfxGetApp()->LoadIcon(1) : nullptr;
    m_pFormList = new CObList(10);
    m_pDialogList = new CObList(10);
    m_pWebFormList = new CObList(10);
    m_pItemList = new CObList(10);
    theModelService.ListDesignedForms(m_pFormList, m_pDialogList, m_pWebFormList);
    ResetDialogIdTable();
}

CExpressionFileDlg::~CExpressionFileDlg()
{
    for (CObList* pList : {m_pFormList, m_pDialogList, m_pWebFormList, m_pItemList}) {
        DeleteAllObjects(pList);
        delete pList;
    }
    delete m_pEditor;
}

void CExpressionFileDlg::DoDataExchange(CDataExchange* pDX)
{
    CScrollingDlg::DoDataExchange(pDX);
    DDX_Text(pDX, 23228, m_strItemChoice);
}

BOOL CExpressionFileDlg::OnInitDialog()
{
    CScrollingDlg::OnInitDialog();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    m_pEditor = CreateFramedEditor(this, 23183, m_colorizer, m_bInitReadOnly, m_strText);
    FocusEditor();
    UpdateData(FALSE);
    m_pEditor->UpdateCaret(TRUE);
    FocusEditor();

    if (auto* pCombo = (CComboBox*)GetDlgItem(23228)) {
        int index = 0;
        bool any = false;
        for (POSITION pos = m_pItemList->GetHeadPosition(); pos != nullptr;) {
            auto* pItem = (CModelItem*)m_pItemList->GetNext(pos);
            const int at = pCombo->InsertString(index, pItem->m_strSecondText);
            if (at < 0)
                continue;
            pCombo->SetItemDataPtr(at, pItem);
            index = at + 1;
            any = true;
        }
        if (any)
            pCombo->SetCurSel(0);
    }
    return TRUE;
}

void CExpressionFileDlg::OnOK()
{
    if (m_pEditor != nullptr)
        m_pEditor->GetText(m_strText);
    CScrollingDlg::OnOK();
}

void CExpressionFileDlg::OnCancel()
{
    if (AfxMessageBox("Do you want close this dialog form without saving its data changing ?", MB_YESNO) != IDNO)
        EndDialog(IDCANCEL);
}

void CExpressionFileDlg::FocusEditor()
{
    if (m_pEditor != nullptr)
        m_pEditor->SetFocus();
}

void CExpressionFileDlg::SelectBytes(int nAnchorByte, int nAnchorLine, int nCaretByte, int nCaretLine)
{
    SelectEditorBytes(*m_pEditor, nAnchorByte, nAnchorLine, nCaretByte, nCaretLine);
}

void CExpressionFileDlg::InsertText(CString text)
{
    if (m_pEditor == nullptr)
        return;
    CColorEditWnd& e = *m_pEditor;
    e.UpdateCaret(FALSE);
    e.BeginUndoGroup();
    if (e.m_nAnchorCol != e.m_nCaretCol || e.m_nAnchorLine != e.m_nCaretLine)
        e.DeleteSelection();
    e.InsertText(text, TRUE);
    e.EndUndoGroup();
    e.UpdateCaret(TRUE);
    FocusEditor();
}

void CExpressionFileDlg::SelectNextBlank()
{
    if (m_pEditor == nullptr)
        return;
    CColorEditWnd& e = *m_pEditor;
    EditorBlank blank;
    if (!FindNextEditorBlank(e, blank))
        return;
    // A placeholder is selected by its name, without its brackets.
    if (blank.bPlaceholder)
        SelectBytes(blank.nOpen + 2, blank.nLine, blank.nClose, blank.nLine);
    e.UpdateCaret(FALSE);
    e.BeginUndoGroup();
    e.EndUndoGroup();
    e.UpdateCaret(TRUE);
    FocusEditor();
}

void CExpressionFileDlg::NewLine()
{
    if (m_pEditor == nullptr || !SplitEditorLineAtCaret(*m_pEditor))
        return;
    FocusEditor();
    SelectNextBlank();
}

void CExpressionFileDlg::OnInsertSelectedItem()
{
    if (theSelectedItem.Name.IsEmpty())
        return;
    InsertText(theSelectedItem.Name + ":" + IntToText((int)theSelectedItem.SubMatter_ID));
    // The same pick is inserted once.
    theSelectedItem.Name.Empty();
    OnNextBlank();
}

void CExpressionFileDlg::OnCaretLeft()
{
    if (m_pEditor == nullptr)
        return;
    CColorEditWnd& e = *m_pEditor;
    e.SetSel(e.m_nAnchorCol, e.m_nAnchorLine, e.m_nCaretCol, e.m_nCaretLine);
    if (e.m_nAnchorCol > 0) {
        const int col = e.m_nAnchorCol - 1;
        e.SetSel(col, e.m_nAnchorLine, col, e.m_nCaretLine);
    }
    e.EndUndoGroup();
    e.UpdateCaret(TRUE);
    FocusEditor();
}

void CExpressionFileDlg::OnNextBlank()
{
    if (m_pEditor == nullptr)
        return;
    CColorEditWnd& e = *m_pEditor;
    e.SetSel(e.m_nAnchorCol, e.m_nAnchorLine, e.m_nCaretCol, e.m_nCaretLine);
    if (e.GetLineCount() == 0)
        return;
    const CString t = e.GetLine(e.m_nCaretLine);
    const int c = ScriptColumnToByte(t, e.m_nCaretCol);
    if (c < t.GetLength()) {
        const int k = t.Find(' ', c);
        if (k >= 0)
            SelectBytes(k, e.m_nAnchorLine, k + 1, e.m_nCaretLine);
        else
            SelectBytes(t.GetLength(), e.m_nCaretLine, t.GetLength(), e.m_nCaretLine);
    }
    e.EndUndoGroup();
    e.UpdateCaret(TRUE);
    FocusEditor();
}

void CExpressionFileDlg::OnUndo()
{
    if (m_pEditor != nullptr)
        m_pEditor->Undo();
    FocusEditor();
}

void CExpressionFileDlg::OnRedo()
{
    if (m_pEditor != nullptr)
        m_pEditor->Redo();
    FocusEditor();
}

void CExpressionFileDlg::OnItemChosen()
{
    auto* pCombo = (CComboBox*)GetDlgItem(23228);
    if (pCombo == nullptr)
        return;
    const int selected = pCombo->GetCurSel();
    auto* pItem = selected >= 0 ? (CModelItem*)pCombo->GetItemDataPtr(selected) : nullptr;
    if (pItem != nullptr) {
        const CString s = pItem->m_strSecondText;
        const int twin = s.Find("::");
        m_strItemChoice = s.Find(':') < 0 || twin < 0 ? s : s.Mid(twin + 2);
        m_strItemChoice.Trim();
        pCombo->SetWindowText(m_strItemChoice);
        UpdateData(FALSE);
    }
    if (!m_strItemChoice.IsEmpty()) {
        InsertText(m_strItemChoice);
        OnNextBlank();
        UpdateData(FALSE);
    }
}

void CExpressionFileDlg::OnInsertProcess()
{
    CNewMultiExistedDlg chooser(2);
    CString word;
    word.LoadString(InterfaceLanguageId(1244));
    SetChooserKindWord(chooser, word);
    chooser.m_strTitle.LoadString(InterfaceLanguageId(1227));
    if (chooser.DoModal() != IDOK || chooser.m_strResultName.IsEmpty())
        return;
    const long id = chooser.m_nResultID;
    if (id > -1) {
        BOOL command = FALSE;
        CProcessSet process(theModelDatabase.m_pDatabase);
        process.m_strFilter = "Process_ID = " + IntToText((int)id);
        if (process.Open() && !process.IsEOF())
            command = process.m_Process_Category == "Program Command";
        process.Close();
        if (command) {
            AfxMessageBox(CString("Caution! This is a command, can not be added in.\n") +
                              "If you want add in a dialog or a form, please use the 'Dialog / Form' button.\n",
                          MB_OK);
            return;
        }
    }
    CString r = chooser.m_strResultName;
    r.Trim();
    CString text;
    const int twin = r.Find("::");
    if (twin >= 0) {
        CString head = r.Left(twin);
        head.TrimLeft();
        CString name = r.Mid(twin + 2);
        name.Trim();
        if (!name.IsEmpty() && (name.Right(1) == "?" || name.Right(1) == ";"))
            name = name.Left(name.GetLength() - 1);
        text = " " + name + ":" + head;
    } else {
        text = "  " + IntToText((int)id) + "::" + r;
    }
    theModelService.ConvertIdsToProgrammingNames(text, 0);
    InsertText(text + ";");
    NewLine();
}

void CExpressionFileDlg::InsertDesignedForm(CObList* pList)
{
    const int phase = theApp.m_nWorkingPhase;
    if ((phase & (2 | 32)) == 0) {
        UpdateData(FALSE);
        CString message;
        message.LoadString(InterfaceLanguageId(IDS_MODEL_DESIGN_PHASE_ONLY));
        AfxMessageBox(message, MB_OK);
        return;
    }
    CNewMultiExistedDlg chooser(0);
    chooser.m_pItemList = pList;
    chooser.m_bUseList = 1;
    chooser.m_bNewAllowed = 1;
    chooser.m_nChoice = 1;
    chooser.m_strTitle = "Choose a dialog name:";
    SetChooserKindWord(chooser, "");
    if (chooser.DoModal() != IDOK || chooser.m_strResultName.IsEmpty())
        return;
    const CString result = chooser.m_strResultName;
    const CString text = result.Find(':') >= 0 ? "  " + result : CString();
    InsertText(text + ";");
    UpdateData(FALSE);
    NewLine();
}

void CExpressionFileDlg::OnInsertForm()
{
    InsertDesignedForm(m_pFormList);
}

void CExpressionFileDlg::OnInsertDialog()
{
    InsertDesignedForm(m_pDialogList);
}

void CExpressionFileDlg::OnInsertWebForm()
{
    InsertDesignedForm(m_pWebFormList);
}
