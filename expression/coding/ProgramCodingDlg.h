#pragma once
// The expression builder ('Program Coding'): CData_Reset_Program_DisplayDoc carries what an opener
// hands to one run of the builder, and CProgramCodingDlg is the builder's dialog. An opener
// fills the document, sets the dialog's m_pParams to it and runs the dialog; after IDOK it reads
// m_strText, unless m_bReturnText is 0.

#include "editor/ColorEditWnd.h"
#include "editor/Colorizer.h"
#include "formrules/StatementEditor.h"
#include "platform/gdi/GdiObject.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Document.h"

#include <map>
#include <memory>

class CMatterObject;

#define BUILDER_TABLE_IDS 200

class CData_Reset_Program_DisplayDoc : public CDocument
{
    DECLARE_DYNCREATE(CData_Reset_Program_DisplayDoc)

public:
    CData_Reset_Program_DisplayDoc() = default;
    ~CData_Reset_Program_DisplayDoc() override = default;

    long m_nTargetKind = BUILDER_KIND_NONE;
    long m_nReserved1 = 0;
    long m_nReserved2 = -1;
    CString m_strReserved1;
    CString m_strReserved2;
    CString m_strReserved3;
    CString m_strReserved4;
    // The form whose item is edited (its id is the items' FormingMatter_ID); not owned: the
    // opener that loads it frees it after the run. NULL for openers without a form.
    CMatterObject* m_pForm = nullptr;
    // The item's SubMatter_ID, the workflow state's Tag or the process's Process_ID, by kind.
    long m_nElementId = -1;
    CString m_strItemName;
    CString m_strGivenText;
    // 1: pasted names stay as name, ":" and id; 0: they become programming names.
    BOOL m_bKeepNameIds = FALSE;
    // The kind or data type the text must have ("Statement", "Condition", a data type ...).
    CString m_strKindText;
    CString m_strTableIds[BUILDER_TABLE_IDS];
    int m_nTableIdCount = 0;
};

#define PAD_BUTTON_COUNT 33
#define PAD_MASK_COUNT 12
// The timer that refreshes the placeholder word and the pad.
#define PAD_TIMER_ID 3
#define PAD_TIMER_MS 100

class CObList;

// Files of CProgramCodingDlg:
//   expression/coding/ProgramCodingDlg.cpp
//   expression/coding/ProgramCodingElements.cpp
//   expression/coding/ProgramCodingOk.cpp
//   expression/coding/ProgramCodingPaste.cpp
class CProgramCodingDlg : public CDialog
{
public:
    explicit CProgramCodingDlg(CWnd* pParent = nullptr);
    ~CProgramCodingDlg() override;

    CString m_strPlaceholder;
    CString m_strVariableList = "Data Variable List";
    CString m_strSelectedName;
    // The kind the text is checked against: the document's, "Program Coding" read as "Statement".
    CString m_strKind;
    // The edited text, read by the opener after IDOK.
    CString m_strText;
    CString m_strReserved;
    BYTE m_bInitReadOnly = 0;
    CBrush m_brush;
    CString m_strTitle = "Edit File";
    CObList* m_pFormList;
    CObList* m_pProcessList;
    CString m_strPlaceholderClass;
    BOOL m_bShowPad = TRUE;
    // The directory's selection when the dialog was made; the checker gets them on OK.
    CString m_strSearchKey1, m_strSearchKey2, m_strSearchKey3;
    // Set by the opener before DoModal; not owned.
    CData_Reset_Program_DisplayDoc* m_pParams = nullptr;
    // After OK, 0 makes the opener keep the given text: the checker had to warn.
    BOOL m_bReturnText = TRUE;
    long m_nSelectedId = -1;
    BOOL m_bTimerOn = TRUE;
    BOOL m_bManualEdit = FALSE;
    UINT m_nPadButtonIds[PAD_BUTTON_COUNT + 1];
    CString m_strPadMasks[PAD_MASK_COUNT];
    BOOL m_bOperandExpected = TRUE;
    HICON m_hIcon = nullptr;
    CColorEditWnd* m_pEditor = nullptr;
    CGrammarColorizer m_colorizer;

    // ---- Operator pad ----
    void InsertText(CString text);
    void InsertTemplate(CString text, int back);
    void ShowAllowedPadButtons();
    BOOL IsPlaceholderOfClass(CString cls);
    void UpdateOperandExpected();

    // ---- Placeholders and caret ----
    void SelectNextBlank();
    void SelectPlaceholderAtAnchor();
    void ExtendSelectionToPlaceholder();
    BOOL SelectPlaceholderAroundCaret();
    void UpdatePlaceholderFromContext();
    CString GetFunctionParameterClass(CString name, int index);

    // ---- Names and functions ----
    void PasteSelectedName(BOOL bInParens);
    void PasteFunction(BOOL bInParens);

    // ---- Handlers ----
    void OnOkButton();
    void OnCancelButton();
    void OnUndo();
    void OnRedo();
    void OnDeleteForward();
    void OnDeleteBackward();
    void OnNewLine();
    void OnToggleManualEdit();
    void OnPasteSelectedName();
    void OnPasteSelectedNameInParens();
    void OnFunctionOperate();
    void OnFunctionInParens();
    void OnSelchangeVariableList();
    void OnDropdownVariableList();
    void OnPadButton(UINT nID);
    // Dialog / Form and Process insert a statement that opens a form or runs a process, each on a
    // line of its own; in a form item's reset value Process makes the item's reset process.
    void OnInsertProcess();
    void OnInsertForm();
    // A process for the item's reset with an entry step and four case steps in its workflow; its
    // label becomes the text. One made before for the item is named instead.
    void CreateResetProcess(CMatterObject* pForm, CString itemName, long itemId);
    // The whole text: Delete All empties it, Load Algorithm replaces it by a text file (process
    // code only); both ask first. The quote buttons insert "" and " ".
    void OnDeleteAll();
    void OnLoadAlgorithm();
    void OnEmptyString();
    void OnBlankString();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Enter runs the checking OK; Escape and the close box ask as Cancel does.
    void OnOK() override;
    void OnCancel() override;
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()

private:
    void StopPadTimer();
    void StartPadTimer();
    // The anchor's position as a byte offset of its line; FALSE when the anchor is not valid.
    BOOL AnchorBytes(int& nByte, int& nLine) const;
    // Selects by byte offsets of two lines.
    void SelectBytes(int nAnchorByte, int nAnchorLine, int nCaretByte, int nCaretLine);
    void FocusEditor();
    // Replaces the editor's text as one undo step (the older steps go).
    void ReplaceWholeText(const CString& text);
    // Reads the class of the placeholder word once per word (the tick asks every 100 ms).
    struct WordClass
    {
        BOOL bFound = FALSE;
        CString className;
        std::map<CString, BOOL> convertible;
    };
    CString m_strCachedWord;
    std::unique_ptr<WordClass> m_pWordClass;
    // The OK steps of the reset value of a form item; FALSE when the dialog stays.
    BOOL StoreResetValue(long kind);
    BOOL StoreFormItem(long kind);
    // A new FORM_SUBMATTER row with the defaults of an item added by the variable list.
    void AddDefaultFormItem(long formId, long itemId);
    long FormId() const;
};

// Runs the builder once on a text: a fresh parameter document filled from the arguments (a kind
// text "Process" is kept as "Statement"), the dialog modal on it (the Chinese template for a
// Chinese user). Returns m_strText on IDOK, the given text on any other end; bHonourReturnFlag
// makes an IDOK with m_bReturnText 0 give the given text too. When the document cannot be made
// it says so and gives the given text back.
CString RunProgramCodingDialog(const CString& heading, long targetKind, CMatterObject* pForm, long elementId,
                               const CString& itemName, const CString& text, const CString& kindText,
                               BOOL bKeepNameIds, bool bHonourReturnFlag);
