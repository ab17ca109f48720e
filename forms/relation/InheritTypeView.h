#pragma once
// The Relation Definition Form: the name, description and direction of one relation type. When
// it stores them it relabels the relation links of the type in the Object directory. The document
// owns the relation type; the form only points to it.

#include "dialogs/OrvoFormView.h"
#include "forms/relation/ChoiceComboBox.h"
#include "platform/gdi/GdiObject.h"

class CRelationObject;

class CInheritTypeView : public COrvoFormView
{
    DECLARE_DYNCREATE(CInheritTypeView)

public:
    CInheritTypeView();

    void OnInitialUpdate() override;
    void LoadFromModel() override;
    BOOL SaveToModel() override;

    CChoiceComboBox m_cbDirection;
    CRelationObject* m_pRelation = nullptr;
    CString m_strName;
    CString m_strDescription;
    CBrush m_brush;
    int m_bCommit = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnOk();
    void OnCancelForm();
    void OnDestroy();
    void OnChangeName();
    void OnChangeDescription();
    void OnSelectDirection();
    void OnHelp();
    void OnEditDescription();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    // The direction the combo shows, or 0 when nothing is selected.
    int SelectedDirection();
    void CloseFrame();
    // Puts the members into the controls; the change notifications this sends mark nothing.
    void PutMembers();
    int m_nPuttingMembers = 0;
    // The relation links of this type in the Object directory take the name and direction.
    void RelabelDirectoryLinks(int nDirection);

    DECLARE_MESSAGE_MAP()
};
