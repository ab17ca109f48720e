#pragma once
// CFormItemDefinitionDlg: the property dialog of one item of a designed form ("Form Item
// Definition:"), or of the form itself. The caller fills the members before DoModal; on OK the
// dialog has stored what the user changed, and the caller reads the members back.

#include "platform/core/ObList.h"
#include "platform/ui/Dialog.h"

class CMatterObject;

// STUB: the dialog's controls and its own checking and storing are not built; it shows an empty
// page, and OK stores nothing.
class CFormItemDefinitionDlg : public CDialog
{
public:
    explicit CFormItemDefinitionDlg(CWnd* pParent = nullptr);
    ~CFormItemDefinitionDlg() override;
    CFormItemDefinitionDlg(const CFormItemDefinitionDlg&) = delete;
    CFormItemDefinitionDlg& operator=(const CFormItemDefinitionDlg&) = delete;

    // The item: its id (the form's id when the form itself is defined), names and box size.
    long m_nItemId = -1;
    CString m_strItemName;
    CString m_strNativeName;
    long m_nBoxWidth = 0;
    long m_nBoxHeight = 0;
    CString m_strHidingCondition;
    CString m_strUnableCondition;
    // The value source: whether the item takes its first value from another object, and that
    // object as show name, ":" and id.
    BOOL m_bLimitedData = FALSE;
    CString m_strEqualToObject;
    CString m_strResetData;
    CString m_strResetDataCopy;
    BOOL m_bResetValue = FALSE;
    CString m_strFilterRule;
    BOOL m_bManualFilter = FALSE;
    CString m_strItemType;
    CString m_strDataType;
    BOOL m_bAllowChangeValue = TRUE;
    BOOL m_bAllowEmptyValue = TRUE;
    // The rule text run after the item, its four split parts and its generated code.
    CString m_strRunAfterClose;
    CString m_strRunCondition;
    CString m_strRunProcess;
    CString m_strRunFormWaiting;
    CString m_strRunFormOperation;
    CString m_strRunAfterCloseCode;
    // The form or dialog the item opens as show name, ":" and id, as prepared, and the link the
    // owner table's reference replaced.
    CString m_strDialogForm;
    CString m_strInitialDialogForm;
    CString m_strOldDialogForm;
    BOOL m_bFromFile = FALSE;
    CString m_strSameDatabaseData;
    long m_nAlignText = 0;
    CString m_strFormSpecial;
    long m_nItemTop = 0;
    // The form: its object (not owned), data type, id and names, and its reset program.
    CMatterObject* m_pFormObject = nullptr;
    CString m_strFormDataType;
    long m_nFormId = -1;
    CString m_strFormName;
    CString m_strFormShowName;
    CString m_strResetProgram;
    // The object that has the item's object as a member, and whether it is a database table.
    long m_nOwnerId = -1;
    CString m_strOwnerDataType;
    BOOL m_bOwnerIsTable = FALSE;
    BOOL m_bTableMemberItem = FALSE;
    // The form's items (CFormSubMatterObject), not owned.
    CObList* m_pItemList = nullptr;
    // Choice lists of CModelItem, owned with their entries.
    CObList* m_pConditionTermList;
    CObList* m_pRadioButtonList;
    CObList* m_pDataItemList;
    CObList* m_pTargetFormList;
    CObList* m_pAutoKeyList;
};
