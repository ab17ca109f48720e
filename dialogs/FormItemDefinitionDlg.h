#pragma once
// CFormItemDefinitionDlg: the property dialog of one item of a designed form ("Form Item
// Definition:"), or of the form itself. The caller fills the members before DoModal; each member
// with a control is shown in it, and on OK the members hold what the user left in the controls
// (the width and height must be whole numbers of 0 or more). The dialog checks nothing further and
// writes nothing to the model: its caller stores the result. Each choice list is shown beside the
// field it serves (conditions, reset data, linked form); a double click on an entry puts its text
// into that field.

#include "platform/core/ObList.h"
#include "platform/ui/Dialog.h"

class CMatterObject;

class CFormItemDefinitionDlg : public CDialog
{
public:
    explicit CFormItemDefinitionDlg(CWnd* pParent = nullptr);
    ~CFormItemDefinitionDlg() override;
    CFormItemDefinitionDlg(const CFormItemDefinitionDlg&) = delete;
    CFormItemDefinitionDlg& operator=(const CFormItemDefinitionDlg&) = delete;

    // The controls of the dialog's templates.
    enum
    {
        IDC_LIMITED_DATA = 3007,
        IDC_BOX_WIDTH = 3011,
        IDC_BOX_HEIGHT = 730,
        IDC_ALIGN_LEFT = 3012,
        IDC_ALIGN_CENTRE = 3013,
        IDC_ALIGN_RIGHT = 3014,
        IDC_HIDING_CONDITION = 3017,
        IDC_EQUAL_TO_OBJECT = 3018,
        IDC_FILTER_RULE = 3022,
        IDC_ITEM_TYPE = 3025,
        IDC_ALLOW_CHANGE = 3033,
        IDC_ALLOW_EMPTY = 3034,
        IDC_RUN_AFTER_CLOSE = 3037,
        IDC_DIALOG_FORM = 3042,
        IDC_MANUAL_FILTER = 3045,
        IDC_RESET_VALUE = 3048,
        IDC_RESET_DATA = 3050,
        IDC_ITEM_NAME = 3055,
        IDC_UNABLE_CONDITION = 3060,
        IDC_FROM_FILE = 3063,
        IDC_FILE_NAME = 3065,
        IDC_ITEM_ID = 23127,
        IDC_DATA_TYPE = 23139,
        IDC_TARGET_ADDRESS = 23265,
        IDC_NATIVE_NAME = 23571,
        // The choice lists beside their fields.
        IDC_HIDING_TERMS = 23901,
        IDC_UNABLE_TERMS = 23902,
        IDC_DATA_ITEMS = 23903,
        IDC_TARGET_FORMS = 23904,
    };

    // The item: its id (the form's id when the form itself is defined), names and box size.
    long m_nItemId = -1;
    long m_nDefinedItemId = -1;
    CString m_strItemName;
    CString m_strNativeName;
    CString m_strProgrammingName;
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
    CString m_strFileName;
    CString m_strItemFunction;
    CString m_strGroupId;
    CString m_strClassName;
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
    CString m_strDialogReturnVariables;
    // The item's submit target: its address, the data sent (with names) and the target's data.
    CString m_strTargetAddress;
    CString m_strSendDataList;
    CString m_strTargetDataList;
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
    CObList* m_pDatabaseTableList;
    CObList* m_pFormTableList;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnAlignLeft();
    void OnAlignCentre();
    void OnAlignRight();
    void OnHidingTermChosen();
    void OnUnableTermChosen();
    void OnDataItemChosen();
    void OnTargetFormChosen();
    // Puts the text of the list's selected entry into the field.
    void TakeChoice(int listId, int fieldId);

    // The alignment the buttons chose, taken on OK.
    long m_nChosenAlign = 0;

    DECLARE_MESSAGE_MAP()
};
