#pragma once
// The expression builder ('Program Coding'): CData_Reset_Program_DisplayDoc carries what an opener
// hands to one run of the builder, and CProgramCodingDlg is the builder's dialog. An opener
// fills the document, sets the dialog's m_pParams to it and runs the dialog; after IDOK it reads
// m_strText, unless m_bReturnText is 0.

#include "platform/ui/Dialog.h"
#include "platform/ui/Document.h"

class CMatterObject;

// What the text is and where the builder's OK stores it (m_nTargetKind): a data-assignment
// step's process id (0 or more), or one of these codes.
#define BUILDER_KIND_NONE -1
#define BUILDER_KIND_HIDING -2
#define BUILDER_KIND_UNABLE -3
#define BUILDER_KIND_FORM_ITEM -4
#define BUILDER_KIND_FILTER -5
#define BUILDER_KIND_BUTTON_ATTRIBUTE -6
#define BUILDER_KIND_STATE_CONDITION -7
#define BUILDER_KIND_PROCESS_CODE -8
#define BUILDER_KIND_RESET_VALUE -10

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

// STUB: the builder's editor, operator pad, variable list and checking OK are not built; the
// dialog shows an empty page, and its text is the given text until a caller sets it.
class CProgramCodingDlg : public CDialog
{
public:
    explicit CProgramCodingDlg(CWnd* pParent = nullptr);

    // The kind the builder checks the text against: the document's, "Program Coding" read as
    // "Statement".
    CString m_strKind;
    // The edited text, read by the opener after IDOK.
    CString m_strText;
    CString m_strTitle = "Edit File";
    // Set by the opener before DoModal; not owned.
    CData_Reset_Program_DisplayDoc* m_pParams = nullptr;
    // After OK, 0 makes the opener keep the given text: the builder did not accept the edit.
    BOOL m_bReturnText = TRUE;

protected:
    BOOL OnInitDialog() override;
};
