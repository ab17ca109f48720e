#pragma once
// The Actor Definition Form: one actor's names, description, sub-actors and duties.
// CActorDesignView is the form of the Designing phase (native name, window picture on OK);
// CActorView the form of every other phase. Both share their handlers in CActorFormBase and take
// part in the form base's load-on-activation, store-on-deactivation protocol. The document owns
// the actor; the form only points to it.

#include "dialogs/OrvoFormView.h"
#include "platform/gdi/GdiObject.h"

#include <utility>
#include <vector>

class CActorObject;
class CObList;
class CListBox;

class CActorFormBase : public COrvoFormView
{
    DECLARE_DYNAMIC(CActorFormBase)

public:
    CActorFormBase(UINT nIDTemplate, BOOL bDesignForm);

    void OnInitialUpdate() override;
    void LoadFromModel() override;
    BOOL SaveToModel() override;

    // Opens the element of a list row on its own form, or adds one for index -1.
    void OpenOrAddSubActor(int index);
    void OpenOrAddDuty(int index);

    CString m_strName;
    CString m_strNativeName;
    CString m_strProgrammingName;
    CString m_strDescription;
    CString m_strNameAtLoad;
    CActorObject* m_pActor = nullptr;
    CWnd* m_pParentFrame = nullptr;
    int m_bCommit = 0;
    CBrush m_brush;
    // Set by the design form: the differences of the Designing phase's form.
    const BOOL m_bDesignForm;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    void OnOk();
    void OnCancelForm();
    void OnSubActorDoubleClick();
    void OnAddSubActor();
    void OnDeleteSubActor();
    void OnDutyDoubleClick();
    void OnAddDuty();
    void OnDeleteDuty();
    void OnChangeName();
    void OnChangeDescription();
    void OnChangeProgrammingName();
    void OnEditDescription();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnDestroy();

    // Puts the members back into the controls and shows message 1678 outside the Designing phase;
    // TRUE in the Designing phase.
    BOOL RequireDesigning();
    // Writes the window picture of the form into the project's picture book.
    void SaveFormPicture();
    // Closes the form's child frame; the deactivation that follows stores when the commit flag
    // is set.
    void CloseFrame();
    CListBox* List(int nID);
    // Runs the new-or-existing chooser of an element kind on the items (freed afterwards); TRUE
    // with the chosen name, id (-1 for a new name) and typed description on OK.
    BOOL RunChooser(int nKind, CObList* pItems, UINT nLabel, const CString& caption, CString& name, long& id,
                    CString& description);
    // Puts the members into the controls. The change notifications this sends are not the
    // user's typing, so the change handlers let them pass.
    void PutMembers();
    int m_nPuttingMembers = 0;

    DECLARE_MESSAGE_MAP()
};

class CActorDesignView : public CActorFormBase
{
    DECLARE_DYNCREATE(CActorDesignView)

public:
    CActorDesignView();
};

class CActorView : public CActorFormBase
{
    DECLARE_DYNCREATE(CActorView)

public:
    CActorView();
};

// TRUE when climbing the parent pairs (parent, child) upwards from nStartID reaches nSoughtID.
// The climb takes the first pair whose child is the current id, ends at a missing pair, a parent
// of 0 or less, or an id met a second time (a cycle already stored never hangs the climb).
BOOL ClimbReaches(const std::vector<std::pair<long, long>>& pairs, long nStartID, long nSoughtID);

// The file name of a window picture: characters that file names cannot hold become "_".
CString PictureFileName(const CString& name);
