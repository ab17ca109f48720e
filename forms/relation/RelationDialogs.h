#pragma once
// The two relation dialogs. CRelationDefinitionDlg chooses the relation type of a link being
// drawn in the Object directory: an existing type, or a new one by name and description.
// CTargetRelationDlg sets up one pair of Objects joined by a relation type: the source Object, the
// type and the target Object, picked through a browser of the inheritable classes. Neither writes
// the model; the callers read the results after IDOK.

#include "forms/relation/ChoiceComboBox.h"
#include "platform/gdi/GdiObject.h"
#include "platform/ui/Dialog.h"

#include <utility>
#include <vector>

class CObList;
class CMatterObject;

class CRelationDefinitionDlg : public CDialog
{
public:
    // The template comes from the dialog-template table (entry 4).
    explicit CRelationDefinitionDlg(CWnd* pParent = nullptr);

    CChoiceComboBox m_cbExisting;
    CChoiceComboBox m_cbDirection;
    CString m_strDescription;
    CString m_strRelationName;
    CString m_strResultName;
    CBrush m_brush;
    int m_nMode = 0; // 0 a new relation type, 1 an existing one
    // CModelItem per relation type, owned by the caller.
    CObList* m_pRelationTypes = nullptr;
    long m_nChosenRelaID = -1;
    int m_nDirection = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnExistingMode();
    void OnNewMode();
    void OnOk();
    // Enables the controls of the mode and checks its radio button.
    void Refresh();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    DECLARE_MESSAGE_MAP()
};

class CTargetRelationDlg : public CDialog
{
public:
    // The template comes from the dialog-template table (entry 6).
    explicit CTargetRelationDlg(CWnd* pParent = nullptr);

    CString m_strSourceText;
    CString m_strRelationName;
    CString m_strTargetText;
    int m_nMode = 0;
    long m_nChosenRelaID = -1;
    long m_nSourceID = -1;
    long m_nTargetID = -1;
    // CModelItem per relation type, owned by the caller.
    CObList* m_pRelationTypes = nullptr;
    // The source Object (a CMatterObject), required.
    CObject* m_pContext = nullptr;
    // The Object whose relation list is searched for an identical pair; none skips the checks.
    CMatterObject* m_pTargetObject = nullptr;
    CBrush m_brush;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOk();
    void OnBrowser();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    // Checks that the pair is not an ancestry in the member tree; FALSE keeps the dialog open.
    BOOL CheckAncestry();

    DECLARE_MESSAGE_MAP()
};

// Fills a combo box with one entry per relation type: the type's second text (its name when the
// second text is empty), with the item or its Rela_ID as item data.
void FillRelationTypeCombo(CComboBox& combo, CObList* pTypes, BOOL bIdAsData);

// TRUE when climbing the member tree (the first Matter_SubMatter row of each member) from
// nStartID reaches nSoughtID; the climb stops at an id met twice.
BOOL MemberTreeClimbReaches(long nStartID, long nSoughtID);
