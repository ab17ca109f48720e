#include "app/FormItemDefinitionDlg.h"

#include "common/Globals.h"
#include "common/ListText.h"

namespace {

const int kDialogIdEntry = 7;

} // namespace

CFormItemDefinitionDlg::CFormItemDefinitionDlg(CWnd* pParent)
    : CDialog((UINT)DialogIdTable[kDialogIdEntry], pParent), m_pConditionTermList(new CObList(10)),
      m_pRadioButtonList(new CObList(10)), m_pDataItemList(new CObList(10)), m_pTargetFormList(new CObList(10)),
      m_pAutoKeyList(new CObList(10))
{
    ResetDialogIdTable();
    IndependentObjectText.Empty();
}

CFormItemDefinitionDlg::~CFormItemDefinitionDlg()
{
    for (CObList* pList : {m_pConditionTermList, m_pRadioButtonList, m_pDataItemList, m_pTargetFormList, m_pAutoKeyList}) {
        DeleteAllObjects(pList);
        delete pList;
    }
}
