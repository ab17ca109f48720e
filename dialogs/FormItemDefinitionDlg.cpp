#include "dialogs/FormItemDefinitionDlg.h"

#include "common/Globals.h"
#include "common/ListText.h"
#include "model/ModelItem.h"
#include "platform/core/KeyText.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageMap.h"

#include <climits>

namespace {

const int kFormItemDefinitionDialogIdEntry = 7;

// The kinds an item or a form may take, offered by the kind box; a kind the box does not list
// can still be typed.
const char* const kItemKinds[] = {
    "EditBox", "EditBoxPassword", "ComboBox", "ListBox", "Grid Table", "CheckBox", "Radio Button", "GroupBox",
    "Directory Tree", "Edit Window", "Picture", "Label", "Button", "Button Save", "Button Create", "Button Save New",
    "Button Save Existed", "Button OK", "Button Cancel", "Button Close", "Button Login", "Button Load",
    "Button Select", "Button Clean", "Button Add", "Button Change", "Button Delete", "Button Delete Record",
    "Button Select Deleting", "Button Clean Database", "Button Move", "Button Replace", "Button Web", "Button Run",
    "Button Make Message", "Button Exit",
    // The kinds of a form.
    "Form", "Dialog", "Dialog Typing Box", "Web Form", "Web Page"};

// The text an entry shows: its show-name text in the native interface when it has one.
CString ChoiceText(const CModelItem* pEntry)
{
    if (NativeLanguageMode == 1 && !pEntry->m_strSecondText.IsEmpty())
        return pEntry->m_strSecondText;
    return pEntry->m_strName;
}

void FormItemDefinitionFillChoices(CWnd* pList, CObList* pEntries)
{
    auto* pBox = static_cast<CListBox*>(pList);
    if (!pBox || !pEntries)
        return;
    pBox->ResetContent();
    for (POSITION pos = pEntries->GetHeadPosition(); pos;)
        pBox->AddString(ChoiceText(static_cast<CModelItem*>(pEntries->GetNext(pos))));
}

} // namespace

BEGIN_MESSAGE_MAP(CFormItemDefinitionDlg, CDialog)
    ON_BN_CLICKED(IDC_ALIGN_LEFT, OnAlignLeft)
    ON_BN_CLICKED(IDC_ALIGN_CENTRE, OnAlignCentre)
    ON_BN_CLICKED(IDC_ALIGN_RIGHT, OnAlignRight)
    ON_LBN_DBLCLK(IDC_HIDING_TERMS, OnHidingTermChosen)
    ON_LBN_DBLCLK(IDC_UNABLE_TERMS, OnUnableTermChosen)
    ON_LBN_DBLCLK(IDC_DATA_ITEMS, OnDataItemChosen)
    ON_LBN_DBLCLK(IDC_TARGET_FORMS, OnTargetFormChosen)
END_MESSAGE_MAP()

CFormItemDefinitionDlg::CFormItemDefinitionDlg(CWnd* pParent)
    : CDialog((UINT)DialogIdTable[kFormItemDefinitionDialogIdEntry], pParent), m_pConditionTermList(new CObList(10)),
      m_pRadioButtonList(new CObList(10)), m_pDataItemList(new CObList(10)), m_pTargetFormList(new CObList(10)),
      m_pAutoKeyList(new CObList(10)), m_pDatabaseTableList(new CObList(10)), m_pFormTableList(new CObList(10))
{
    ResetDialogIdTable();
    IndependentObjectText.Empty();
}

CFormItemDefinitionDlg::~CFormItemDefinitionDlg()
{
    for (CObList* pList : {m_pConditionTermList, m_pRadioButtonList, m_pDataItemList, m_pTargetFormList,
                           m_pAutoKeyList, m_pDatabaseTableList, m_pFormTableList}) {
        DeleteAllObjects(pList);
        delete pList;
    }
}

void CFormItemDefinitionDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The numbers first: a refused number leaves every other member as it was.
    DDX_Text(pDX, IDC_BOX_WIDTH, m_nBoxWidth);
    DDV_MinMaxLong(pDX, m_nBoxWidth, 0, LONG_MAX);
    DDX_Text(pDX, IDC_BOX_HEIGHT, m_nBoxHeight);
    DDV_MinMaxLong(pDX, m_nBoxHeight, 0, LONG_MAX);
    DDX_Text(pDX, IDC_ITEM_NAME, m_strItemName);
    DDX_Text(pDX, IDC_NATIVE_NAME, m_strNativeName);
    DDX_Text(pDX, IDC_ITEM_ID, m_nItemId);
    DDX_CBStringExact(pDX, IDC_ITEM_TYPE, m_strItemType);
    DDX_Text(pDX, IDC_DATA_TYPE, m_strDataType);
    DDX_Check(pDX, IDC_ALLOW_CHANGE, m_bAllowChangeValue);
    DDX_Check(pDX, IDC_ALLOW_EMPTY, m_bAllowEmptyValue);
    DDX_Check(pDX, IDC_FROM_FILE, m_bFromFile);
    DDX_Text(pDX, IDC_FILE_NAME, m_strFileName);
    DDX_Text(pDX, IDC_TARGET_ADDRESS, m_strTargetAddress);
    DDX_Text(pDX, IDC_RUN_AFTER_CLOSE, m_strRunAfterClose);
    DDX_Text(pDX, IDC_HIDING_CONDITION, m_strHidingCondition);
    DDX_Text(pDX, IDC_UNABLE_CONDITION, m_strUnableCondition);
    DDX_Check(pDX, IDC_LIMITED_DATA, m_bLimitedData);
    DDX_Text(pDX, IDC_EQUAL_TO_OBJECT, m_strEqualToObject);
    DDX_Check(pDX, IDC_RESET_VALUE, m_bResetValue);
    DDX_Text(pDX, IDC_RESET_DATA, m_strResetData);
    DDX_Check(pDX, IDC_MANUAL_FILTER, m_bManualFilter);
    DDX_Text(pDX, IDC_FILTER_RULE, m_strFilterRule);
    DDX_Text(pDX, IDC_DIALOG_FORM, m_strDialogForm);
}

BOOL CFormItemDefinitionDlg::OnInitDialog()
{
    if (auto* pKinds = static_cast<CComboBox*>(GetDlgItem(IDC_ITEM_TYPE)))
        for (const char* kind : kItemKinds)
            pKinds->AddString(kind);
    FormItemDefinitionFillChoices(GetDlgItem(IDC_HIDING_TERMS), m_pConditionTermList);
    FormItemDefinitionFillChoices(GetDlgItem(IDC_UNABLE_TERMS), m_pConditionTermList);
    FormItemDefinitionFillChoices(GetDlgItem(IDC_DATA_ITEMS), m_pDataItemList);
    FormItemDefinitionFillChoices(GetDlgItem(IDC_TARGET_FORMS), m_pTargetFormList);
    m_nChosenAlign = m_nAlignText;
    return CDialog::OnInitDialog();
}

void CFormItemDefinitionDlg::OnOK()
{
    const long width = m_nBoxWidth;
    if (!UpdateData(TRUE)) {
        // A refused height leaves the width as it was too: Cancel then changes nothing.
        m_nBoxWidth = width;
        return;
    }
    // The item's name is taken without what shows nothing at its ends.
    m_strItemName = AfxTrimName(m_strItemName);
    m_nAlignText = m_nChosenAlign;
    EndDialog(IDOK);
}

void CFormItemDefinitionDlg::OnAlignLeft()
{
    m_nChosenAlign = 0;
}

void CFormItemDefinitionDlg::OnAlignCentre()
{
    m_nChosenAlign = 1;
}

void CFormItemDefinitionDlg::OnAlignRight()
{
    m_nChosenAlign = 2;
}

void CFormItemDefinitionDlg::TakeChoice(int listId, int fieldId)
{
    auto* pList = static_cast<CListBox*>(GetDlgItem(listId));
    if (!pList || pList->GetCurSel() < 0)
        return;
    CString text;
    pList->GetText(pList->GetCurSel(), text);
    SetDlgItemText(fieldId, text);
}

void CFormItemDefinitionDlg::OnHidingTermChosen()
{
    TakeChoice(IDC_HIDING_TERMS, IDC_HIDING_CONDITION);
}

void CFormItemDefinitionDlg::OnUnableTermChosen()
{
    TakeChoice(IDC_UNABLE_TERMS, IDC_UNABLE_CONDITION);
}

void CFormItemDefinitionDlg::OnDataItemChosen()
{
    TakeChoice(IDC_DATA_ITEMS, IDC_RESET_DATA);
}

void CFormItemDefinitionDlg::OnTargetFormChosen()
{
    TakeChoice(IDC_TARGET_FORMS, IDC_DIALOG_FORM);
}
