#pragma once
// CUserDataTypeDlg: edits User_Data_Type_Definition (the designer's data types) and Class_Source
// (the classes those types may use). In the data-type view a type is picked or typed and saved;
// in the class view one of three class actions (modify, create, delete) is carried out with
// Accept. A class modification (its row and the process variables of the old name) and a class
// deletion each run in one transaction.

#include "platform/gdi/GdiObject.h"
#include "platform/ui/Dialog.h"

#include <vector>

class CUserDataTypeDlg : public CDialog
{
public:
    explicit CUserDataTypeDlg(CWnd* pParent = nullptr);

    CString m_strDataSize;
    CString m_strDataType = "Name";
    CString m_strClassName;
    CString m_strIncludeFile;
    CString m_strNetHost;
    CString m_strTypeInitialValue;
    CString m_strLanguage;
    CString m_strClassInitialValue;
    CString m_strClassBeingModified;
    CString m_strInheritable = "No";
    BOOL m_bDataTypeView = TRUE;
    int m_nClassAction = 0; // 0 none, 1 modify, 2 create, 3 delete
    BOOL m_bClassOnly = FALSE;
    CString m_strTitle;
    CBrush m_brush;
    BOOL m_bTypeNameTyped = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnTypePicked();
    void OnTypeTyped();
    void OnTypeFocus();
    void OnClassNameTyped();
    void OnUndoTyping();
    void OnTypeInitialChanged();
    void OnModify();
    void OnCreate();
    void OnDeleteAction();
    void OnClassCancel();
    void OnAccept();
    void OnSelectInclude();
    void OnSelectNetHost();
    void OnSelectClass();
    void OnSelectInitial();
    void OnHelp();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    void LoadType(const CString& name);
    void LayOut();
    void ChooseAction(int nAction);
    void RestoreSavedClassFields();
    // The refusal of a class deletion (already shown and logged), or FALSE when it may go on.
    BOOL ClassDeletionRefused();
    // Runs the new-or-existing dialog on the names as a pick-only list; FALSE on Cancel.
    BOOL PickFromList(const std::vector<CString>& names, LPCTSTR lpszTitle, CString& result);
    void Show(int nID, BOOL bShow);
    void Enable(int nID, BOOL bEnable);

    // The class fields as they were when a class action was chosen.
    CString m_strSavedClassName;
    CString m_strSavedIncludeFile;
    CString m_strSavedNetHost;
    CString m_strSavedTypeInitialValue;
    CString m_strSavedLanguage;

    DECLARE_MESSAGE_MAP()
};
