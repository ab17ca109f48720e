#pragma once
// CIEHtmlDoc, CIEHtmlFrame and CIEHtmlView: the web page window, the program's browser on a
// captured or designed page. The document owns the page object and keeps the items of the page's
// web forms; the view shows the page and holds the capture sink that reads it into the model.

#include "browser/IEHtmlFrame.h"
#include "browser/WebCaptureSink.h"
#include "platform/core/ObList.h"
#include "platform/html/HtmlView.h"
#include "platform/ui/Document.h"
#include "platform/ui/MDIFrameWnd.h"

#include <vector>

class CCmdUI;
class CMatterObject;
class CFormSubMatterObject;

class CIEHtmlDoc : public CDocument
{
    DECLARE_DYNCREATE(CIEHtmlDoc)

public:
    CIEHtmlDoc();
    ~CIEHtmlDoc() override;
    void Serialize(CArchive&) override {}
    BOOL OnNewDocument() override { return CDocument::OnNewDocument(); }

    // Before the view navigates: 3 to go on, 2 when the page object's row is gone (the view then
    // closes its window at once).
    int PrepareWebForm();
    // Rebuilds m_listItems from the model: the items of every web form of the page.
    void LoadFormItems();

    CObList m_listItems{10};  // of CFormSubMatterObject, owned
    CString m_strUsedBy;
    CString m_strDialogReturnVariables;
    CMatterObject* m_pPageObject = nullptr;  // owned
    CString m_strPagePath;
    BOOL m_bCaptureAllowed = FALSE;
    // Matter_SubMatter pairs as LoadFormItems last read them, in table order.
    std::vector<long> m_anPairOwnerIds;
    std::vector<long> m_anPairMemberIds;
    CString m_strSourceDataList;
    // The web form and button whose submit led to this page; -1 when opened directly.
    long m_nSourceFormId = -1;
    long m_nSourceButtonId = -1;

private:
    void DeleteItems();
};

// Files of CIEHtmlView:
//   browser/FormIntroduction.cpp
//   browser/HtmlDefinition.cpp
//   browser/IEHtmlView.cpp
//   browser/ItemSettings.cpp
//   browser/ShowSetting.cpp
//   browser/ValueLinkCycles.cpp
class CIEHtmlView : public CHtmlView
{
    DECLARE_DYNCREATE(CIEHtmlView)
    DECLARE_MESSAGE_MAP()

public:
    CIEHtmlView();
    ~CIEHtmlView() override;
    CIEHtmlDoc* GetDocument() const;

    void OnInitialUpdate() override;
    void OnBeforeNavigate2(LPCTSTR lpszURL, DWORD nFlags, LPCTSTR lpszTargetFrameName, LPCTSTR lpszHeaders,
                           BOOL* pbCancel) override;
    void OnNavigateComplete2(LPCTSTR strURL) override;
    void OnTitleChange(LPCTSTR lpszText) override;
    void OnDocumentComplete(LPCTSTR lpszURL) override;
    // The source of the page now shown; FALSE when there is none.
    virtual BOOL GetPageSource(CString& strSource);

    // Reads the Matter, table and form caches from the model; with bWebFormsAsDialogs a web form
    // counts as a dialog (the item definition of command 23122 offers it to dialog buttons).
    void FillCaches(BOOL bWebFormsAsDialogs = FALSE);

    // File, View and Go commands of the browser.
    void OnFileOpen();
    void OnViewFontSize(UINT nID);
    void OnViewStop();
    void OnViewRefresh();
    void OnViewPageSource();
    void OnGoBack();
    void OnGoForward();
    void OnGoStartPage();
    void OnGoSearchTheWeb();
    void OnHelpLink(UINT nID);
    // Go > Stage of Designing Web Page (3110): the capture switch.
    void OnDesignStage();
    void OnUpdateDesignStage(CCmdUI* pCmdUI);
    // The design-stage commands of the clicked item and their menu states.
    void OnUpdateItemSetting(CCmdUI* pCmdUI);
    void OnUpdateAllowedDataEmpty(CCmdUI* pCmdUI);
    // SET-VALUE: the equal-to link, reset value, allowed-empty, actors, hiding and unable
    // conditions of the clicked item (ItemSettings.cpp).
    void OnTakeValueFromNextClick();
    void OnEraseEqualTo();
    void OnResetNewValue();
    void OnConditionOfUnableWork();
    void OnAllowedDataEmpty();
    void OnHidingCondition();
    void OnUsedByActor();
    // The page form that holds the clicked element (its SUBMIT_FORM row), -1 when none.
    long FindClickedItemForm();
    // Copies the clicked item's setting fields into theSettingItem (when its id is 0 or above).
    void TakeClickedItemForSetting();
    // Writes theSettingItem's settings into its document item and its FORM_SUBMATTER row.
    void StoreSettingItem();
    // The load order of a form's tables by their equal-to links (ValueLinkCycles.cpp): 1 when
    // found; 0 after a circle or an object without a programming name (message and log). Free
    // items and ordered tables are appended; per ordered table, its dependents and their ids.
    int CheckValueLinkCycles(long formId, int& nFreeCount, std::vector<long>& freeIds, int& nTableCount,
                             std::vector<long>& tableIds, std::vector<int>& dependentCounts,
                             std::vector<CString>& dependentTexts);
    void OnUpdateUsedByActor(CCmdUI* pCmdUI);
    void OnUpdateDesignCommand(CCmdUI* pCmdUI);
    // Show Setting (23157) and command 23122: the item definition dialog of the clicked item
    // (ShowSetting.cpp); 23122 first groups the form's data items by their tables.
    void OnShowSetting();
    // SET-VALUE > Document (3112): the form's function introduction (FormIntroduction.cpp).
    void OnSetValueDocument();
    // Html-Definition (HtmlDefinition.cpp): binds the clicked item to a database data item,
    // undoes that, and shows what the page recorded about the element.
    void OnItIsDatabaseData();
    void OnItIsNotDatabaseData();
    void OnShowHtmlDefinition();
    void OnDefineClickedItem();
    static void AlwaysDisableCommand(CCmdUI* pCmdUI);
    void OnUpdateAlwaysDisabled(CCmdUI* pCmdUI) { AlwaysDisableCommand(pCmdUI); }
    void OnLButtonUp(UINT nFlags, CPoint point);
    // The hiding rules of a clicked page button over the document's items.
    virtual void ApplyButtonTest(long formId, long buttonId, CObList* pItems);

    CWebCaptureSink m_sink;
    // Set to 1 by "Get Initial Selected Value From Next Clicked Item": the next click applies the
    // initial-value links.
    int m_nLinkRequest = 0;
    // The address the view itself went to last: the page file, a help page or a file opened.
    CString m_strAddress;
    // 1 when the clicked item has no name or no id above 0 (kept by the menu's update).
    int m_bNoClickedItem = 0;
    // The last value-link check of the item definition: free items and ordered tables.
    int m_nChainItemCount = 0;
    std::vector<long> m_chainItemIds;
    int m_nChainTableCount = 0;
    std::vector<long> m_chainTableIds;

    // The model's objects as the window found them when it opened.
    std::vector<long> m_matterIds;
    std::vector<CString> m_matterNames, m_matterShowNames, m_matterDataTypes;
    int nMatter_Ind = 0;
    std::vector<long> m_tableIds;
    std::vector<CString> m_tableNames, m_tableShowNames;
    int m_nTableCount = 0;
    std::vector<long> m_formIds;
    std::vector<int> m_formIsDialog;
    std::vector<CString> m_formNames, m_formShowNames;
    int m_nFormCount = 0;
    // The form's data items by owning table, as command 23122 last grouped them, and the data
    // items owned by no cached table.
    int m_nGroupCount = 0;
    std::vector<long> m_groupTableIds;
    std::vector<CString> m_groupTableNames, m_groupTableShowNames;
    std::vector<int> m_groupItemCounts;
    std::vector<std::vector<long>> m_groupItemIds, m_groupItemTops;
    std::vector<std::vector<CString>> m_groupItemNames, m_groupItemShowNames;
    int m_nFreeItemCount = 0;
    std::vector<long> m_freeItemIds;

private:
    // The item dialog of Show Setting (bGrouping FALSE) or of command 23122 on the document item.
    void RunItemDefinition(CFormSubMatterObject* pItem, BOOL bGrouping, long nGroupOwner);
    void RunFormDefinition();
    // The frame this view stood in when it last showed a page.
    CFrameWnd* m_pOwnFrame = nullptr;
    void NavigateOwn(const CString& address);
};

// The function introduction of the form's items (the whole form, or the clicked item's
// description when an item is clicked); *ppSelected gets the clicked item's document item.
CString BuildFormIntroduction(CObList& items, long formId, const CFormSubMatterObject& clicked,
                              CFormSubMatterObject** ppSelected);

// The copy of the clicked item that the SET-VALUE commands edit.
extern CFormSubMatterObject theSettingItem;

// The browser frame that completed a page last; NULL when none is open.
extern CFrameWnd* theWebPageFrame;
// Closes a browser frame: its children first, then its window; the frame object goes with its
// window. Nothing happens for NULL or a frame whose window is already gone.
void CloseWebPageFrame(CWnd* pFrame);
