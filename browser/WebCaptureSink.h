#pragma once
// CWebCaptureSink: the capture of one shown web page. It hears the page's document events
// (through CHtmlDocEventSink) and, while the design stage is on, reads the page's forms, boxes,
// links and tables into the model: web forms, form items, key fields and submit rows. One sink
// serves one page capture of one view; it lives as long as its view.

#include "browser/HtmlDocEventSink.h"
#include "platform/core/String.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

class CBoxRowSet;
class CFormSubMatterSet;
class CIEHtmlDoc;
class CMatterObject;

// One scan's tables: the form slots (forms of the page and links that act like one), their
// boxes, the links found and the page's input names.
struct CPageScanBox
{
    CString strBoxName, strBoxId, strBoxClass, strBoxValue, strBoxType, strBoxRawName, strBoxTag, strBoxSize,
        strBoxMaxLength, strBoxHref, strBoxAction;
    int nBoxMark = 0;
    // Filled by the binding: the web form, web item and item ids of the box.
    long nFormObjectId = -1;
    long nWebItemId = -1;
    long nItemId = -1;
    // The item id the binding gave the box and the page table of the box (-1 when none).
    long nBoxItemId = -1;
    long nBoxTableId = -1;
};

struct CPageScanSlot
{
    CString strFormName, strFormId, strFormKind, strFormAction, strFormMethod, strFormOnSubmit, strFormLinkName;
    int bSelectButton = 0;
    int nSpare1 = 0;
    int nSpare2 = 0;
    // 1 when an INPUT box of the slot is bound to a key member.
    int bFormKeyBox = 0;
    std::vector<CPageScanBox> boxes;
};

struct CPageScan
{
    // A page has at most this many slots and a slot at most this many boxes; further ones are
    // refused (and logged once).
    static constexpr int kSlots = 51;
    static constexpr int kBoxes = 100;
    std::vector<CPageScanSlot> formSlots;
    std::vector<CString> linkNames, linkHrefs;
    std::vector<CString> pageInputNames;
    // The names of the boxes this scan refused for what they hold (RefuseUnwritableFieldName),
    // each told once.
    std::vector<CString> unwritableNames;
    BOOL bSlotsRefused = FALSE;
    BOOL bBoxesRefused = FALSE;
    // What the source button hands over: the source form's item the page's data equals (-1 and
    // empty without one) and whether a data name matched a variable exactly.
    long nEqualToItemId = -1;
    CString strEqualToItemName;
    BOOL bExactMatch = FALSE;

    // The binding of the current slot: its web form, the item ids of its data boxes (":" + id,
    // joined by ";"), its page tables in order of first appearance and its process.
    long nFormObjectId = -1;
    CString strFormDataItems;
    std::vector<long> nFormTableIds;
    long nFormProcessId = -1;
    // The current submit button: its process, its kind (element 0) with its step kinds, its
    // number of steps and whether a caption word made it a transfer.
    long nButtonProcessId = -1;
    int bWordTransfer = 0;
    CString strButtonSequence[10];
    int nButtonSteps = 5;
    // Per step: its item id, then the id of its process; the Tag of the Do_Business box.
    long nStepIds[5] = {-1, -1, -1, -1, -1};
    long nDoBusinessTag = -1;
    // The Tag of each step's workflow box.
    long nStepBoxTags[5] = {-1, -1, -1, -1, -1};

    // What the binding of the form slots has done once in this scan and each further box of a
    // form would find again: the web form of each form name of the page, the web forms whose
    // self-transfer button was found or made (once per time), and the last web form registered
    // with its action, method and on-submit text.
    std::vector<std::pair<CString, long>> boundFormNames;
    std::vector<long> selfTransferForms;
    CString strLastRegistration;
    // The web forms whose row a box of this binding loaded.
    std::vector<long> loadedWebForms;
    // The item whose stored data type the binding of the current box has just read or written
    // (-1 for none), with that type: its key flags need not read the row again, unless the box's
    // page-table step, which may change items and types, has run since.
    long nKnownTypeItemId = -1;
    CString strKnownItemType;
    // The row of the current box (its web form and web item) as the box's binding looked it up,
    // still open, with the look-up's filter: the box's own row step takes it instead of looking
    // the row up again (nothing writes such rows between).
    std::shared_ptr<CBoxRowSet> pBoxRow;
    CString strBoxRowFilter;
    BOOL bKeepBoxRow = FALSE;
    // The ";"-joined page data list's entries up to its last ";" as this scan last saw it (the
    // text itself, to see that it only grew since): its look-ups do not read the whole list again.
    std::string strIndexedDataList;
    std::unordered_set<std::string> pageDataEntries;
};

// Files of CWebCaptureSink:
//   browser/ButtonKinds.cpp
//   browser/ButtonRules.cpp
//   browser/ButtonSteps.cpp
//   browser/ButtonWorkflow.cpp
//   browser/CaptureBinding.cpp
//   browser/CaptureElement.cpp
//   browser/ClickCapture.cpp
//   browser/DefaultLoginForm.cpp
//   browser/FormChecks.cpp
//   browser/FormFieldAnalysis.cpp
//   browser/InitialValueLinks.cpp
//   browser/PageBinding.cpp
//   browser/PageScan.cpp
//   browser/WebCaptureSink.cpp
class CWebCaptureSink : public CHtmlDocEventSink
{
public:
    CWebCaptureSink();
    ~CWebCaptureSink() override;

    // The event dispatcher: scans the page while the capture state is below 1, sends clicks and
    // double clicks on, and ends the page's capture.
    HRESULT OnEvent(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                    VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr) override;

    // ---- The page scan ----
    HRESULT ScanPage(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                     VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr);
    // One box of one form into the model: the web form, its record, the item, the box's row, the
    // page table and the key rules.
    void AnalyseFormFields(long nPageId, CString& strTag, CString& strType, CString& strId, CString& strClass,
                           CString& strName, CString& strCleanName, CString& strValue, int& nSize, int& nMaxLength,
                           CString& strHref, CString& strAction, CString strOnSubmit, CString strMethod,
                           CString& strFormName, CString& strFormLinkName, CString& strFormKind, long& nFormId,
                           long& nWebItemId, long& nItemId, CString& strItemName, CString& strItemDataType,
                           long& nTableId, long nBoxMark);

    // The kind of a submit button from its caption and name, into m_scan's strButtonSequence[0],
    // nButtonSteps and bWordTransfer; nSlot is the button's form slot.
    void ChooseButtonKind(const CString& strCaption, const CString& strName, int nSlot);
    // The rule checks of the slot's current submit button (its kind in m_scan, changed or kept).
    void CheckButtonRules(int nSlot, const CPageScanBox& box);
    // The process sequence, Do_Business process, step items and step processes of the current
    // submit button; binds select and delete items to the form's one database table.
    void BuildButtonSteps(const CPageScanBox& box);
    void BindButtonToFormTable(long nFormId, long nItemId, CString kind);
    // The workflow of the current submit button: its step boxes, states and links.
    void DrawButtonWorkflow();
    // The form-level work after a slot's boxes: initial values and the login items' fields.
    void CheckFormLevel(int nSlot);

    // ---- Reading page elements ----
    // Reads one element into the capture's texts (see the argument names); refuses reserved
    // names. Returns the last browser call's result.
    HRESULT CheckReservedWords(CString strKind, IHTMLElement* pElement, CString* pTag, CString* pType, CString* pId,
                               CString* pClass, CString* pName, CString* pRawName, CString* pValue, CString* pSpare1,
                               CString* pSpare2, int* pSpare3, CString* pSpare4, int* pSpare5, CString* pHref,
                               CString* pAction, int* pFormField, CString* pButtonName, CString* pButtonRawName,
                               CString* pButtonValue, CString* pButtonType, CString* pFormName);
    // "_" before a reserved word (in place); returns the word.
    CString EscapeReservedWord(CString& word);
    // Tells that a box of the page is named as a generated web program's own hidden field, and is
    // left out.
    void RefuseWebProgramFieldName(const CString& name);
    // A data box whose name holds a double quote, a backslash or a semicolon cannot become a field
    // of the generated web program, which writes the name into its C++ strings and its pattern
    // data, nor an entry of the capture's own lists: TRUE for such a name, and the first time in
    // a scan the user is told and the box is left out.
    BOOL RefuseUnwritableFieldName(const CString& name);
    // The rule that the page's rule list gives for an item of that type, checked; "" when none.
    CString CheckFormRules(CString name1, CString name2, CString itemType, long formId);

    // ---- Web forms and fields in the model ----
    int RegisterWebForm(CMatterObject* pPageObject, long& nFormId, CString strName, CString strAction,
                        CString strMethod, CString strOnSubmit);
    int BindFieldToData(long nPageId, CMatterObject* pFormObject, long nFormId, long& nItemId, long& nFormItemId,
                        CString& strItemName, CString& strDataType, CString strTag, CString strType, CString strName,
                        CString strRawName, CString strValue, CString strId, long nSize, long nMaxLength,
                        CString strHref, CString strOnSubmit, int bNoSubmitRow);

    // ---- Handled elsewhere ----
    HRESULT OnSubmitClick(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                          VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr);
    HRESULT OnSubmitDoubleClick(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                                VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr);
    // The click capture of OnSubmitClick; the double click adds the opening of a button's workflow.
    HRESULT CaptureClick(BOOL bDoubleClick);
    // The item selected before takes its initial value from the item clicked last (the view's
    // one-shot link request); BuildLinkFilterCode writes the filter code of an item's link.
    void LinkInitialValue();
    void BuildLinkFilterCode(long formId, long itemId);
    // The key and login members of the page's table, once per capture; the key id or -1.
    long CreateDefaultLoginForm();
    // Puts member itemId on the form as an item whose value comes from linkId, or relinks the
    // item the form has; hidden ("TRUE" or "FALSE") hides a new row.
    void AddOrLinkFormItem(long formId, long itemId, long linkId, CString hidden);

    // Shows a message box of the capture and makes the page's frame active again.
    int ShowMessage(const CString& text);

    // ---- The capture's data ----
    CMatterObject* m_pPageObject = nullptr;  // not owned
    long m_nPageId = -1;
    int m_nCaptureState = -1;
    BOOL m_bLoginFormChecked = FALSE;
    long m_nPageTableId = -1;
    BOOL m_bPageTableSettled = FALSE;
    BOOL m_bTablesRead = FALSE;
    long m_nDatabaseObjectId = -1;
    std::vector<long> m_anDatabaseTableIds;
    std::vector<CString> m_astrDatabaseTableNames;
    int m_nDatabaseTableCount = 0;
    BOOL m_bHasNewDataBox = FALSE;
    BOOL m_bHasDataBox = FALSE;
    CString m_strKeyDataType;
    BOOL m_bNoPlainInputSeen = TRUE;
    BOOL m_bBoundInputSeen = FALSE;
    BOOL m_bKindAdjusted = FALSE;
    CString m_strKeyBoxName;
    BOOL m_bSingleStepButton = FALSE;
    CIEHtmlDoc* m_pDoc = nullptr;  // not owned
    int* m_pnLinkRequest = nullptr;
    int m_nFieldTop = -20;
    int m_nButtonTop = -20;
    int m_nButtonCount = 0;
    CString m_strResetWords = ";Reset;reset;RESET;";
    std::vector<long> m_anOpenedWorkflowItems;
    int m_nOpenedWorkflowItems = 0;
    BOOL m_bAfterTableCell = FALSE;
    CString m_strCellInputNames;
    int m_nCurrentTable = -1;
    std::vector<long> m_anTableRows;
    std::vector<long> m_anTableHeaderCount;
    std::vector<CString> m_astrTableHeaders;
    std::vector<CString> m_astrTableHeaderClasses;
    std::vector<long> m_abTableNotGrid;
    std::vector<long> m_anTableCellCount;
    CString m_strPageDataList;
    CString m_strPageDataClasses;
    CString m_strEqualToIds;
    CString m_strEqualToList;

    // The last scan's tables, kept for the tests and the later phases.
    CPageScan m_scan;
    // The frame close that ends a capture has been posted: nothing more of the sink runs.
    BOOL m_bClosePosted = FALSE;

private:
    void ReadDatabaseTables();
    void ScanFormWalk(IHTMLElementCollection* pAll, long nCount);
    void ScanSecondPass(IHTMLElementCollection* pAll, long nCount);
    void ScanFreeInputsAndGrids();
    void ScanSourceButtonData();
    void RaiseStateAfterScan(BOOL bAlways);
    // The binding of the scan's results to the model.
    void BindPageWithoutDataObjects();
    void BindFormSlots();
    void CaptureNewWebForm(int nSlot, const CString& strProcessName);
    void BindNewFormBoxes(int nSlot);
    void LinkTransferStep(const CPageScanBox& box, long nItemId);
    // The capture's elements by number; NULL when there is none.
    IHTMLElement* ElementAt(IHTMLElementCollection* pAll, long n);
};
