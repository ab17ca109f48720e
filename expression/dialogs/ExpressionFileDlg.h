#pragma once
// CExpressionFileDlg: a free-text editor for one expression or statement text, without the
// operator pad and the placeholder word of the Program Coding dialog. Its buttons insert the item
// picked last in the form designer, a process, a form, a dialog or a web form of the model. The
// opener sets m_strText (and may fill m_pItemList), runs the dialog and, on IDOK, reads m_strText
// back; the dialog writes nothing to the model.

#include "dialogs/ScrollingDlg.h"
#include "editor/ColorEditWnd.h"
#include "editor/Colorizer.h"

class CObList;

class CExpressionFileDlg : public CScrollingDlg
{
public:
    explicit CExpressionFileDlg(CWnd* pParent = nullptr);
    ~CExpressionFileDlg() override;

    CString m_strText;
    CString m_strItemChoice;
    BYTE m_bInitReadOnly = 0;
    HICON m_hIcon = nullptr;
    CColorEditWnd* m_pEditor = nullptr;
    CGrammarColorizer m_colorizer;
    // The designed forms, dialogs and web forms, read once when the dialog is made.
    CObList* m_pFormList;
    CObList* m_pDialogList;
    CObList* m_pWebFormList;
    // Entries of the item combo box; an opener may fill it before the dialog runs.
    CObList* m_pItemList;

    // One editing step: the selection is replaced by the text.
    void InsertText(CString text);
    // From the anchor on, selects the next blank or placeholder, or the end of the text.
    void SelectNextBlank();
    // Splits the caret's line at an empty selection and moves on to the next blank.
    void NewLine();

    void OnInsertSelectedItem();
    void OnCaretLeft();
    void OnNextBlank();
    void OnUndo();
    void OnRedo();
    void OnItemChosen();
    void OnInsertProcess();
    void OnInsertForm();
    void OnInsertDialog();
    void OnInsertWebForm();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    DECLARE_MESSAGE_MAP()

private:
    void InsertDesignedForm(CObList* pList);
    void FocusEditor();
    void SelectBytes(int nAnchorByte, int nAnchorLine, int nCaretByte, int nCaretLine);
};
