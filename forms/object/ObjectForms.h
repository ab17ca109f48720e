#pragma once
// The Object Definition Form: one Matter row (names, description, access, storage and data type,
// initial value, restriction) with the members, methods and relation pairs the model gives it.
// CMatterDesignView is the compact form of the Designing phase (template 116, or 10116 from
// DialogIdTable entry 1); CMatterView the full form of every other phase (template 104). One body
// serves both: CMatterFormBase holds the members, the data exchange and the handlers, and the
// design flag selects the design form's ways where the two differ. The document owns the
// Object; the form only points to it.

#include "common/DialogControls.h"
#include "dialogs/OrvoFormView.h"
#include "platform/gdi/GdiObject.h"

class CMatterObject;
class CListBox;
class CComboBox;
class CDialog;

// Files of CMatterFormBase:
//   forms/object/ObjectFormMembers.cpp
//   forms/object/ObjectFormStore.cpp
//   forms/object/ObjectFormTypes.cpp
//   forms/object/ObjectForms.cpp
class CMatterFormBase : public COrvoFormView
{
    DECLARE_DYNAMIC(CMatterFormBase)

public:
    CMatterFormBase(UINT nIDTemplate, BOOL bDesignForm);
    ~CMatterFormBase() override;

    void OnInitialUpdate() override;
    // Widens the window to the whole form's width, as far as its main window has room.
    void FitWindowToFormWidth();
    void LoadFromModel() override;
    BOOL SaveToModel() override;

    // Opens the member of a list row on its own form, or adds one through the chooser for -1.
    void OpenOrAddMember(int index);
    // Opens the method of a list row, or adds one by name for -1.
    void OpenOrAddMethod(CListBox* pList, int index);
    void AddNewOrExistingMethod();
    void AddRelationPair();
    void FillInheritedFromList();
    // Decides and propagates a change of the data type after a selection in combo 323.
    void ApplyDataTypeChange();
    // The OK command: FALSE when a check refused and the form stays open.
    BOOL RunOk();

    CString m_strName;
    CString m_strDescription;
    CString m_strDataType;
    CString m_strDataTypeChoice;
    CString m_strAccessType;
    CString m_strRestriction;
    CString m_strClassName;
    CString m_strSourceFiles;
    CString m_strDataSize;
    CString m_strSourceHost;
    CString m_strInitialValueChoice;
    CString m_strInitialValue;
    CString m_strProgrammingName;
    CString m_strStorageType;
    CString m_strNativeName;
    int m_nX = 450;
    int m_nY = 300;
    CString m_strNameAtLoad;
    CString m_strProgrammingNameAtLoad;
    // The Object of the document; the document owns it.
    CMatterObject* m_pMatter = nullptr;
    CBrush m_brush;
    CWnd* m_pParentFrame = nullptr;
    BOOL m_bDescriptionShown = FALSE;
    int m_nDataTypeIndex = -1;
    BOOL m_bFormModified = FALSE;
    // Set for CMatterDesignView: the design form's ways where the two forms differ.
    const BOOL m_bDesignForm;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    // ---- Form level ----
    void OnOKForm();
    void OnCancelForm();
    void OnDestroy();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnLockedChange();
    void OnChangeRestriction();
    void OnChangeProgrammingName();
    void DoNothing() {}
    void OnLButtonDown(UINT nFlags, CPoint point);

    // ---- Members, relation pairs and methods ----
    void OnAddMember();
    void OnDblclkMemberList();
    void OnDeleteMember();
    void OnAddInheritedFrom();
    void OnDeleteInheritedFrom();
    void OnDblclkMethodList();
    void OnAddMethod();
    void OnDeleteMethod();

    // ---- Data type ----
    void OnSelchangeDataType();
    void OnEditchangeDataType();
    void OnSetfocusDataType();
    void OnSelchangeAccessType();
    void OnSelchangeInitialValueList();
    void OnChangeInitialValue();
    void OnDataTypeDefinition();
    void OnDeleteDataType();
    void OnSelchangeStorageType();
    void OnNewClass();
    void OnToggleAddress();

    // ---- Names and description ----
    void OnChangeName();
    void OnChangeNativeName();
    void OnEditDescription();
    void OnSetfocusDescription();
    void OnChangeDescription();

    // Runs a dialog with the reload guard set, so that the form's activation at its end does not
    // reload the form; TRUE on IDOK.
    BOOL RunWithoutReload(CDialog& dlg);
    CListBox* List(int nID) { return DlgListBox(this, nID); }
    CComboBox* Combo(int nID) { return DlgComboBox(this, nID); }
    void ShowControl(int nID, BOOL bShow) { ShowDlgControl(this, nID, bShow); }
    void EnableControl(int nID, BOOL bEnable) { EnableDlgControl(this, nID, bEnable); }
    // Puts the members into the controls; the change notifications this sends are not typing.
    void PutMembers();
    // The phase holds one of the bits of the mask: TRUE. Otherwise the members go back into the
    // controls and the string is shown.
    BOOL RequirePhase(int mask, UINT nRefusal);
    void MarkObjectModified();
    void CloseFrame();
    void SaveFormPicture();
    // Refills combo 323 with the data types (native decorations on the design form in native
    // mode when bDecorate), with one empty entry when bEmptyEntry; no selection.
    void FillDataTypeCombo(BOOL bDecorate, BOOL bEmptyEntry = TRUE);
    // Applies the class information of a User_Data_Type_Definition row's class.
    void ReadClassSource(const CString& className);
    // The page file of a web page Object (bFromNativeName: the show name takes it, else the
    // description is written).
    void ChooseWebPage(BOOL bFromNativeName);
    BOOL IsWebServer() const;
    BOOL IsWebPage() const;
    // The owner of the Object has the data type "Web Form" or "Web Page" (design form: begins
    // with either).
    BOOL IsItemOfWebForm();
    // Refusal of the apply step: the message, the log when bLog, and the old type back.
    void Refuse(const CString& text, BOOL bLog);
    void Revert();
    // The rest of the apply step, after the checks of the old and new type (steps 10 to 20).
    void ApplyAcceptedType(const CString& newType);
    // Steps of OK that keep the Object's identity texts in step across the model (its row, its
    // node, the program processes and the item rules), in one transaction; FALSE after the
    // database failed (shown and logged, nothing written).
    BOOL StoreIdentity();
    // The reset code of the form items after the programming name changed.
    void ReworkResetCode();
    int m_nPuttingMembers = 0;

    DECLARE_MESSAGE_MAP()
};

class CMatterDesignView : public CMatterFormBase
{
    DECLARE_DYNCREATE(CMatterDesignView)

public:
    CMatterDesignView();

protected:
    DECLARE_MESSAGE_MAP()
};

class CMatterView : public CMatterFormBase
{
    DECLARE_DYNCREATE(CMatterView)

public:
    CMatterView();

protected:
    DECLARE_MESSAGE_MAP()
};

// The text before the first "(" with blanks trimmed at both ends; the whole text trimmed when it
// holds none.
CString CutTypeAtBracket(const CString& text);
// The data-type text typed into combo 323: "Text" and a length of 1 to 250 ("Text0" → "Text1",
// "Text999" → "Text250", any non-digit counts as 1); empty when the text does not begin with
// "Text".
CString NormalizeTypedTextType(const CString& text);
// The value-or-address rule of button 1089.
CString ToggleAddressMark(CString dataType);
