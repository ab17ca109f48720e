// The page scan: the page's forms, boxes, links, inputs and grid tables read into the scan's
// tables and the page's data names, and the data the source button hands over.

#include "browser/WebCaptureSink.h"

#include "browser/CaptureText.h"
#include "browser/IEHtmlView.h"
#include "common/RepairTransaction.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelReadScope.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextScan.h"
#include "common/WebProgramFields.h"
#include "model/MatterObject.h"
#include "model/ModelService.h"
#include "platform/core/Path.h"
#include "platform/db/SqlQuote.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <unordered_set>

using capture::Id;
using capture::IsSubmitKind;
using capture::OneOf;

namespace {

constexpr int kLinks = 100;
constexpr int kInputNames = 500;
constexpr int kSeenNames = 200;
constexpr int kTables = 1000;

CString ReadElementText(IHTMLElement* pElement, HRESULT (IHTMLElement::*get)(BSTR*))
{
    BSTR text = nullptr;
    if (FAILED((pElement->*get)(&text)))
        return CString();
    return TakeBstr(text);
}

CString UpperTag(IHTMLElement* pElement)
{
    CString tag = ReadElementText(pElement, &IHTMLElement::get_tagName);
    tag.MakeUpper();
    return tag;
}

void PageScanAppendListEntry(CString& list, CString& classes, const CString& name, const CString& cls)
{
    const BOOL bFirst = list.IsEmpty();
    list += (bFirst ? "" : ";") + name;
    classes += (bFirst ? "" : ";") + cls;
}

BOOL ListHas(const CString& list, const CString& entry)
{
    return (";" + list + ";").Find(";" + entry + ";") >= 0;
}

// ListHas of the page data list, which a scan looks up at every box while the list grows by
// entries appended: the entries up to the list's last ";" are kept in the scan's set, added as the
// list grows; the last entry is compared as it stands. A list that did more than grow since is
// read afresh. An entry holding ";" or none at all is looked for as ListHas does.
BOOL DataListHas(CPageScan& scan, const CString& list, const CString& entry)
{
    if (entry.IsEmpty() || entry.Find(';') >= 0)
        return ListHas(list, entry);
    const std::string& text = list.Str();
    std::string& indexed = scan.strIndexedDataList;
    if (text.size() < indexed.size() || text.compare(0, indexed.size(), indexed) != 0) {
        indexed.clear();
        scan.pageDataEntries.clear();
    }
    const size_t end = text.rfind(';');
    if (end != std::string::npos && end + 1 > indexed.size()) {
        size_t from = indexed.size();
        while (from <= end) {
            const size_t next = text.find(';', from);
            scan.pageDataEntries.insert(text.substr(from, next - from));
            from = next + 1;
        }
        indexed.append(text, indexed.size(), end + 1 - indexed.size());
    }
    const std::string& wanted = entry.Str();
    if (scan.pageDataEntries.count(wanted) != 0)
        return TRUE;
    const size_t last = end == std::string::npos ? 0 : end + 1;
    return text.compare(last, std::string::npos, wanted) == 0;
}

struct SeenName
{
    CString name, id, value, cls;
};

// The program file a link calls: the last part of its path, cut after the program's extension;
// empty when the link calls no program.
CString ProgramFileOfLink(CString href)
{
    const int at = capture::CutLinkToProgram(href);
    return at >= 0 ? href.Left(at + 4) : CString();
}

// A table cell's text counts as empty when it holds nothing but no-break spaces.
BOOL IsEmptyCellText(CString text)
{
    text.Replace("\xC2\xA0", "");
    text.Trim();
    return text.IsEmpty() || text == "&nbsp;";
}

}  // namespace

IHTMLElement* CWebCaptureSink::ElementAt(IHTMLElementCollection* pAll, long n)
{
    VARIANT index;
    index.vt = VT_I4;
    index.lVal = n;
    IDispatch* pItem = nullptr;
    if (FAILED(pAll->item(index, index, &pItem)) || !pItem)
        return nullptr;
    IHTMLElement* pElement = nullptr;
    pItem->QueryInterface(IID_IHTMLElement, reinterpret_cast<void**>(&pElement));
    pItem->Release();
    return pElement;
}

void CWebCaptureSink::RaiseStateAfterScan(BOOL bRaise)
{
    if (!bRaise)
        return;
    ++m_nCaptureState;
    if (m_nCaptureState == 0)
        m_strCellInputNames.Empty();
}

HRESULT CWebCaptureSink::ScanPage(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    // The scan makes and loads model objects by the thousand on a large page; the rows each of
    // them would read again (the data types, the default names) are read once for the scan, and
    // its new objects and member pairs are added through sets opened once.
    CModelReadScope readOnce;
    m_nCurrentTable = -1;
    m_strPageDataList.Empty();
    m_strPageDataClasses.Empty();
    m_strEqualToIds.Empty();
    m_strEqualToList.Empty();
    if (!m_pHtmlDoc)
        return E_FAIL;
    HRESULT hr = E_FAIL;
    IHTMLElementCollection* pForms = nullptr;
    if (SUCCEEDED(m_pHtmlDoc->get_forms(&pForms)) && pForms) {
        long nForms = 0;
        hr = pForms->get_length(&nForms);
        pForms->Release();
    }
    if (!m_pDoc || !m_pDoc->m_bCaptureAllowed) {
        m_nCaptureState = 1;
        return hr;
    }
    IHTMLElementCollection* pAll = nullptr;
    if (FAILED(m_pHtmlDoc->get_all(&pAll)) || !pAll)
        return hr;
    long nCount = 0;
    pAll->get_length(&nCount);

    // The record of the page's tags, one a line, in the user's data folder.
    {
        std::string record;
        for (long n = 0; n < nCount; ++n)
            if (IHTMLElement* pElement = ElementAt(pAll, n)) {
                record += UpperTag(pElement).Str() + "\r\n";
                pElement->Release();
            }
        const CString folder = AfxGetUserDataFolder();
        std::error_code error;
        std::filesystem::create_directories(NormalizePath(folder).GetString(), error);
        const CString path = folder + "/__A_record_of_current_webpage_tags__";
        if (FILE* f = std::fopen(NormalizePath(path).GetString(), "wb")) {
            std::fwrite(record.data(), 1, record.size(), f);
            std::fclose(f);
        }
    }

    // One capture is one change of the model: its rows go in one transaction, so the model file
    // is synced once instead of once for every row (a large page took tens of seconds), and an
    // exception from the database leaves nothing of the capture half written.
    CRepairTransaction capture;
    m_scan = CPageScan();
    ScanFormWalk(pAll, nCount);
    if (m_nCaptureState >= 0) {
        ScanSecondPass(pAll, nCount);
        ScanFreeInputsAndGrids();
    }
    pAll->Release();
    if (CaptureWithoutDataObjects) {
        if (m_nCaptureState == 0)
            ScanSourceButtonData();
        BindPageWithoutDataObjects();
        readOnce.DropAddingSets();
        capture.Commit();
        return hr;
    }
    BindFormSlots();
    RaiseStateAfterScan(!m_scan.formSlots.empty());
    // The sets that added the scan's rows are closed before the rows are committed.
    readOnce.DropAddingSets();
    capture.Commit();
    return hr;
}

void CWebCaptureSink::ScanFormWalk(IHTMLElementCollection* pAll, long nCount)
{
    CPageScan& scan = m_scan;
    int k = -1;  // the slot of the form being walked; -1 before the first form
    std::vector<SeenName> seen;
    for (long j = 0; j < nCount; ++j) {
        IHTMLElement* pElement = ElementAt(pAll, j);
        if (!pElement)
            continue;
        CString id = ReadElementText(pElement, &IHTMLElement::get_id);
        CString tag = UpperTag(pElement);
        if (tag == "FORM") {
            seen.clear();
            k = -1;
            if ((int)scan.formSlots.size() >= CPageScan::kSlots) {
                if (!scan.bSlotsRefused)
                    theApp.WriteLog("Caution! the web page has more than " + IntToText(CPageScan::kSlots) +
                                    " forms and links; the further ones are not captured.");
                scan.bSlotsRefused = TRUE;
                pElement->Release();
                continue;
            }
            k = (int)scan.formSlots.size();
            scan.formSlots.emplace_back();
            CPageScanSlot& slot = scan.formSlots[k];
            IHTMLFormElement* pForm = nullptr;
            if (FAILED(pElement->QueryInterface(IID_IHTMLFormElement, reinterpret_cast<void**>(&pForm))) || !pForm) {
                pElement->Release();
                continue;
            }
            BSTR text = nullptr;
            CString name;
            if (SUCCEEDED(pForm->get_name(&text)))
                name = TakeBstr(text);
            if (name.IsEmpty())
                name = id;
            if (name.IsEmpty())
                name = "_FormName" + IntToText(k);
            slot.strFormKind = "Web Form";
            if (SUCCEEDED(pForm->get_action(&text)))
                slot.strFormAction = TakeBstr(text);
            if (SUCCEEDED(pForm->get_method(&text)))
                slot.strFormMethod = TakeBstr(text);
            VARIANT onsubmit;
            if (SUCCEEDED(pForm->get_onsubmit(&onsubmit)) && onsubmit.vt == VT_BSTR)
                slot.strFormOnSubmit = onsubmit.bstrVal;
            VariantClear(&onsubmit);
            pForm->Release();
            for (int i = 0; i < k; ++i)
                if (scan.formSlots[i].strFormName == name) {
                    ShowMessage("Caution! two forms have the same form name: '" + name + "'." +
                                "System will fix one name with a tail '_s'.");
                    name += "_s";
                }
            slot.strFormName = name;
            pElement->Release();
            continue;
        }
        if (k < 0) {
            pElement->Release();
            continue;
        }
        // An element of form k.
        CString type, cls, name, rawName, value, href, action, buttonName, buttonRawName, buttonValue, buttonType,
            formName, spare1, spare2, spare4;
        int spare3 = 0, spare5 = 0, isBox = 0;
        CheckReservedWords("Pre_Invoke", pElement, &tag, &type, &id, &cls, &name, &rawName, &value, &spare1, &spare2,
                           &spare3, &spare4, &spare5, &href, &action, &isBox, &buttonName, &buttonRawName, &buttonValue,
                           &buttonType, &formName);
        pElement->Release();
        const CString secondType = tag == "INPUT" ? type : CString();
        BOOL bLink = FALSE;
        if (m_nCaptureState == 0) {
            if (tag == "TD")
                m_bAfterTableCell = TRUE;
            if (m_bAfterTableCell && tag == "INPUT") {
                m_strCellInputNames += m_strCellInputNames.IsEmpty() ? "\"" + name + "\"" : name + "\"";
                m_bAfterTableCell = FALSE;
            }
            bLink = !href.IsEmpty();
        }
        CPageScanSlot& slot = scan.formSlots[k];
        if (IsSubmitKind(secondType)) {
            CString upper = name;
            upper.MakeUpper();
            if (upper.Left(12) == "BUTTONSELECT" || upper.Left(13) == "BUTTON SELECT" || upper.Left(13) == "BUTTON_SELECT")
                slot.bSelectButton = 1;
        }
        rawName.TrimRight(' ');
        if (name.IsEmpty() || (!rawName.IsEmpty() && (rawName[rawName.GetLength() - 1] == ';' ||
                                                      rawName[rawName.GetLength() - 1] == ',')))
            continue;
        if (isBox && !IsSubmitKind(type) && RefuseUnwritableFieldName(rawName))
            continue;
        int e = -1;
        for (int i = 0; i < (int)seen.size(); ++i)
            if (seen[i].name == name) {
                e = i;
                break;
            }
        if (e < 0) {
            if ((int)seen.size() < kSeenNames)
                seen.push_back({name, id, value, cls});
            if (!IsSubmitKind(type) && !DataListHas(m_scan, m_strPageDataList, name))
                PageScanAppendListEntry(m_strPageDataList, m_strPageDataClasses, name, cls);
        } else {
            const SeenName& first = seen[e];
            if (OneOf(type, {"checkbox", "CHECKBOX", "CheckBox", "Checkbox", "radio", "Radio", "RADIO"}) ||
                OneOf(type, {"href", "HREF", "Href", "HRef"}))
                continue;
            if (first.id != id || first.value != value || first.cls != cls)
                continue;
            if (OneOf(type, {"hidden", "HIDDEN", "Hidden"}))
                continue;
            if (!IsSubmitKind(type))
                ShowMessage("Caution! There two boxes ( its type is '" + type + "' ) have the same name '" + name +
                            "' " + "\n" + " in one Tag form of the current taking Web Page." + "\n" + "FormName = " +
                            slot.strFormName + "\n" + "Tag = " + tag + "\n" + "ID = " + id + "\n" + "Class = " + cls +
                            "\n" + "Value = " + value + "\n" + "ButtonType = " + secondType + "\n" + "href = " + href +
                            "\n" + "k = " + IntToText(e) + "\n");
        }
        if (m_strResetWords.Find(type) > 0)
            continue;
        if (isBox) {
            if ((int)slot.boxes.size() >= CPageScan::kBoxes) {
                if (!scan.bBoxesRefused)
                    theApp.WriteLog("Caution! the web form '" + slot.strFormName + "' has more than " +
                                    IntToText(CPageScan::kBoxes) + " boxes; the further ones are not captured.");
                scan.bBoxesRefused = TRUE;
            } else {
                CPageScanBox box;
                box.strBoxName = name;
                box.strBoxId = id;
                box.strBoxClass = cls;
                box.strBoxValue = value;
                box.strBoxType = type;
                box.strBoxRawName = rawName;
                box.strBoxTag = tag;
                box.strBoxHref = href;
                box.strBoxAction = action;
                slot.boxes.push_back(box);
                if (!OneOf(cls, {"nondatabase", "allnondatabase"}) && !IsSubmitKind(type) && CaptureWithoutDatabase == 0 &&
                    CaptureWithoutDataObjects == 0) {
                    m_bHasDataBox = TRUE;
                    if (cls != "notnewdatabase")
                        m_bHasNewDataBox = TRUE;
                }
                for (const CString* text : {&id, &cls}) {
                    const CString head = text->Left(7);
                    CString dataType;
                    if (OneOf(head, {"autokey", "AUTOKEY", "AutoKey", "Autokey"}))
                        dataType = "Database Auto Key Long";
                    else if (OneOf(head, {"keylong", "KEYLONG", "KeyLong", "Keylong"}))
                        dataType = "Database Key Long";
                    else if (OneOf(head, {"keyword", "KEYWORD", "KeyWord", "Keyword"}))
                        dataType = "Database Key Text255";
                    if (!dataType.IsEmpty()) {
                        m_strKeyDataType = dataType;
                        m_strKeyBoxName = name;
                    }
                }
            }
        }
        if (bLink && m_nCaptureState == 0 && !name.IsEmpty()) {
            if ((int)scan.formSlots.size() >= CPageScan::kSlots || (int)scan.linkNames.size() >= kLinks) {
                if (!scan.bSlotsRefused)
                    theApp.WriteLog("Caution! the web page has more than " + IntToText(CPageScan::kSlots) +
                                    " forms and links; the further ones are not captured.");
                scan.bSlotsRefused = TRUE;
                continue;
            }
            scan.linkNames.push_back(name);
            scan.linkHrefs.push_back(href);
            CPageScanSlot linkSlot;
            const CPageScanSlot& from = scan.formSlots[k];
            linkSlot.strFormName = linkSlot.strFormLinkName = name;
            linkSlot.strFormAction = href;
            linkSlot.strFormKind = from.strFormKind;
            linkSlot.strFormMethod = from.strFormMethod;
            linkSlot.strFormOnSubmit = from.strFormOnSubmit;
            linkSlot.bSelectButton = from.bSelectButton;
            linkSlot.boxes = from.boxes;
            scan.formSlots.push_back(linkSlot);
        }
    }
}

void CWebCaptureSink::ScanSecondPass(IHTMLElementCollection* pAll, long nCount)
{
    CPageScan& scan = m_scan;
    const long pageId = m_pPageObject ? m_pPageObject->m_nMatterID : -1;
    BOOL bTablesRefused = FALSE;
    for (long q = 0; q < nCount; ++q) {
        IHTMLElement* pElement = ElementAt(pAll, q);
        if (!pElement)
            continue;
        const CString cls = ReadElementText(pElement, &IHTMLElement::get_className);
        const CString text = ReadElementText(pElement, &IHTMLElement::get_innerText);
        const CString tag = UpperTag(pElement);
        const int t = m_nCurrentTable;
        if (tag == "A") {
            IHTMLAnchorElement* pAnchor = nullptr;
            if (SUCCEEDED(pElement->QueryInterface(IID_IHTMLAnchorElement, reinterpret_cast<void**>(&pAnchor))) && pAnchor) {
                BSTR value = nullptr;
                CString href, name, methods;
                if (SUCCEEDED(pAnchor->get_href(&value)))
                    href = TakeBstr(value);
                if (SUCCEEDED(pAnchor->get_name(&value)))
                    name = TakeBstr(value);
                if (SUCCEEDED(pAnchor->get_Methods(&value)))
                    methods = TakeBstr(value);
                pAnchor->Release();
                const CString file = ProgramFileOfLink(href);
                if (!file.IsEmpty()) {
                    if (name.IsEmpty()) {
                        CString programmingName;
                        MakeProgrammingName(file, programmingName);
                        name = programmingName;
                    }
                    BOOL bKnown = FALSE;
                    for (const CString& known : scan.linkHrefs)
                        if (known == file)
                            bKnown = TRUE;
                    if (!bKnown) {
                        if ((int)scan.formSlots.size() >= CPageScan::kSlots || (int)scan.linkNames.size() >= kLinks) {
                            if (!scan.bSlotsRefused)
                                theApp.WriteLog("Caution! the web page has more than " + IntToText(CPageScan::kSlots) +
                                                " forms and links; the further ones are not captured.");
                            scan.bSlotsRefused = TRUE;
                        } else {
                            scan.linkNames.push_back(name);
                            scan.linkHrefs.push_back(file);
                            CPageScanSlot slot;
                            slot.strFormName = slot.strFormLinkName = name;
                            slot.strFormKind = "submit";
                            slot.strFormAction = file;
                            long formId = -1;
                            CString memberName = name;
                            theModelService.FindOrCreateMember(TRUE, m_pPageObject, Id(pageId), &formId, &memberName,
                                                               name, "Web Form", "", 0);
                            RegisterWebForm(m_pPageObject, formId, name, file, methods, "");
                            slot.strFormId = Id(formId);
                            if (!scan.formSlots.empty())
                                slot.bSelectButton = scan.formSlots.back().bSelectButton;
                            CPageScanBox box;
                            box.strBoxName = name;
                            box.strBoxType = "submit";
                            box.strBoxRawName = name;
                            box.strBoxTag = "INPUT";
                            box.strBoxHref = file;
                            box.strBoxAction = file;
                            slot.boxes.push_back(box);
                            scan.formSlots.push_back(slot);
                        }
                    }
                }
            }
        } else if (tag == "INPUT") {
            IHTMLInputTextElement* pText = nullptr;
            CString name;
            BSTR value = nullptr;
            if (SUCCEEDED(pElement->QueryInterface(IID_IHTMLInputTextElement, reinterpret_cast<void**>(&pText))) && pText) {
                if (SUCCEEDED(pText->get_name(&value)))
                    name = TakeBstr(value);
                pText->Release();
            } else {
                IHTMLInputHiddenElement* pHidden = nullptr;
                if (SUCCEEDED(pElement->QueryInterface(IID_IHTMLInputHiddenElement, reinterpret_cast<void**>(&pHidden))) &&
                    pHidden) {
                    if (SUCCEEDED(pHidden->get_name(&value)))
                        name = TakeBstr(value);
                    pHidden->Release();
                }
            }
            // A generated web program's own hidden fields are left out here as the form walk
            // leaves them out (CheckReservedWords).
            // A box whose name the program cannot hold is refused here too, told once a scan; a name
            // ending in ";" or "," is none of the page's data (ScanFreeInputsAndGrids leaves it out).
            const BOOL bListEnd =
                !name.IsEmpty() && (name[name.GetLength() - 1] == ';' || name[name.GetLength() - 1] == ',');
            if (!name.IsEmpty() && !IsWebProgramField(name) && (bListEnd || !RefuseUnwritableFieldName(name)) &&
                (int)scan.pageInputNames.size() < kInputNames)
                scan.pageInputNames.push_back(name);
        } else if (tag == "TABLE") {
            if (m_nCurrentTable + 1 >= kTables) {
                if (!bTablesRefused)
                    theApp.WriteLog("Caution! the web page has more than " + IntToText(kTables) +
                                    " tables; the further ones are not examined.");
                bTablesRefused = TRUE;
            } else {
                ++m_nCurrentTable;
                const size_t n = (size_t)m_nCurrentTable + 1;
                m_anTableRows.resize(n);
                m_anTableHeaderCount.resize(n);
                m_astrTableHeaders.resize(n);
                m_astrTableHeaderClasses.resize(n);
                m_abTableNotGrid.resize(n);
                m_anTableCellCount.resize(n);
                const int u = m_nCurrentTable;
                m_anTableRows[u] = 0;
                m_anTableHeaderCount[u] = -1;
                m_astrTableHeaders[u].Empty();
                m_astrTableHeaderClasses[u].Empty();
                m_abTableNotGrid[u] = 0;
                m_anTableCellCount[u] = -1;
            }
        } else if (tag == "TR" && t >= 0 && !bTablesRefused) {
            ++m_anTableRows[t];
        } else if (tag == "TH" && t >= 0 && !bTablesRefused && m_anTableRows[t] == 1) {
            const long c = ++m_anTableHeaderCount[t];
            CString header = text;
            header.TrimRight();
            if (header.IsEmpty())
                m_abTableNotGrid[t] = 1;
            const CString entry = header + "(" + IntToText(t) + "," + IntToText((int)c) + ")";
            if (!DataListHas(m_scan, m_strPageDataList, entry)) {
                m_astrTableHeaders[t] += (m_astrTableHeaders[t].IsEmpty() ? "" : "\n;") + entry;
                m_astrTableHeaderClasses[t] += (m_astrTableHeaderClasses[t].IsEmpty() ? "" : ";") + ("(" + cls + ")");
            }
        } else if (tag == "TD" && t >= 0 && !bTablesRefused) {
            ++m_anTableCellCount[t];
            CString cell = text;
            cell.TrimRight();
            if (!(IsEmptyCellText(cell) && m_anTableRows[t] == 2)) {
                m_anTableHeaderCount[t] = -1;
                m_astrTableHeaders[t].Empty();
                m_astrTableHeaderClasses[t].Empty();
                m_abTableNotGrid[t] = 1;
            }
        }
        pElement->Release();
    }
}

void CWebCaptureSink::ScanFreeInputsAndGrids()
{
    // The boxes' names in lower case, gathered once: a large page has hundreds of inputs and
    // thousands of boxes.
    std::unordered_set<std::string> boxNames;
    for (const CPageScanSlot& slot : m_scan.formSlots)
        for (const CPageScanBox& box : slot.boxes) {
            CString boxName = box.strBoxName;
            boxName.MakeLower();
            boxNames.insert(boxName.Str());
        }
    for (const CString& inputName : m_scan.pageInputNames) {
        CString key = inputName;
        key.TrimLeft();
        key.MakeLower();
        if (key.IsEmpty())
            continue;
        if (boxNames.count(key.Str()) != 0)
            continue;
        const char last = inputName[inputName.GetLength() - 1];
        if (last == ';' || last == ',')
            continue;
        PageScanAppendListEntry(m_strPageDataList, m_strPageDataClasses, inputName, "");
    }
    for (int t = 0; t <= m_nCurrentTable; ++t) {
        if (m_abTableNotGrid[t] != 0 || m_anTableHeaderCount[t] != m_anTableCellCount[t])
            continue;
        CString headers = m_astrTableHeaders[t];
        if (!headers.IsEmpty() && headers[headers.GetLength() - 1] != ';' && headers[headers.GetLength() - 1] != ',') {
            headers.Remove('\n');
            PageScanAppendListEntry(m_strPageDataList, m_strPageDataClasses, headers, m_astrTableHeaderClasses[t]);
        }
        m_astrTableHeaders[t].Empty();
        m_astrTableHeaderClasses[t].Empty();
    }
}

void CWebCaptureSink::ScanSourceButtonData()
{
    if (!m_pDoc)
        return;
    CDatabase* pDb = theModelDatabase.m_pDatabase;
    CString kind;
    {
        CMatterSet set(pDb);
        set.m_strFilter = "Matter_ID = " + Id(m_pDoc->m_nSourceButtonId);
        set.Open(-1, 0, 0);
        if (!set.IsEOF())
            kind = set.m_Data_Type;
        set.Close();
    }
    CString regulation;
    {
        CSubmit_Process_SequenceSet set(pDb);
        set.m_strFilter = "Process_Button0 = '" + SqlQuote(kind) + "'";
        set.Open(-1, 0, 0);
        if (!set.IsEOF())
            regulation = set.m_Submit_Data_Regulation;
        set.Close();
    }
    const int mark = regulation.Find("[Transmiting]");
    if (mark >= 0) {
        CString names = regulation.Mid(mark + 13);
        const int next = names.Find('[');
        if (next >= 0)
            names = names.Left(next);
        names.TrimRight();
        if (!names.IsEmpty() && names[names.GetLength() - 1] != ';' && names[names.GetLength() - 1] != ',') {
            const BOOL bFirst = m_strPageDataList.IsEmpty();
            m_strPageDataList += (bFirst ? "" : ";") + names;
            int count = 1;
            for (int i = 0; i < names.GetLength(); ++i)
                if (names[i] == ';')
                    ++count;
            for (int i = 0; i < count; ++i)
                m_strPageDataClasses += (bFirst && i == 0) ? "" : ";";
        }
    }
    m_pDoc->m_strSourceDataList = m_strPageDataList;
    // The source form's item that the page's data equals.
    m_scan.nEqualToItemId = -1;
    m_scan.strEqualToItemName.Empty();
    {
        CFormSubMatterSet set(pDb);
        set.m_strFilter = "FormingMatter_ID = " + Id(m_pDoc->m_nSourceFormId);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            if (set.m_Item_Type.Left(6) == "Button")
                continue;
            if (set.m_Database_TableID <= -1 && set.m_SubMatter_ID == set.m_Web_SubMatter_ID)
                continue;
            if (set.m_Equal_To_Data > -1)
                m_scan.nEqualToItemId = set.m_SubMatter_ID;
        }
        set.Close();
    }
    if (m_scan.nEqualToItemId >= 0) {
        CMatterSet set(pDb);
        set.m_strFilter = "Matter_ID = " + Id(m_scan.nEqualToItemId);
        set.Open(-1, 0, 0);
        if (!set.IsEOF())
            m_scan.strEqualToItemName = set.m_Name;
        set.Close();
    }
    long objectId = -1;
    CString dataType;
    CString text = theModelService.Collect_Variables_For_MatterData_Or_Process(objectId, m_pDoc->m_nSourceButtonId, -1,
                                                                               -1, dataType, FALSE, TRUE, 0, 0);
    std::vector<CString> variables;
    while (!text.IsEmpty()) {
        const int semi = text.Find(';');
        if (semi < 0) {
            variables.push_back(text);
            break;
        }
        variables.push_back(text.Left(semi));
        text = text.Mid(semi + 1);
        text.TrimLeft();
    }
    m_strEqualToIds.Empty();
    m_strEqualToList.Empty();
    m_scan.bExactMatch = FALSE;
    CString list = m_strPageDataList;
    list.TrimRight();
    const BOOL bSingle = list.Find(';') < 0;
    CString rest = list;
    for (; !list.IsEmpty();) {
        const int semi = rest.Find(';');
        CString dataName = semi < 0 ? rest : rest.Left(semi);
        dataName.TrimRight();
        CString key = dataName;
        int cut = key.Find('{');
        if (cut >= 0)
            key = key.Left(cut);
        key.TrimRight();
        cut = key.Find('(');
        if (cut >= 0)
            key = key.Left(cut);
        int best = -1, bestScore = 0;
        for (int v = 0; v < (int)variables.size(); ++v) {
            CString varName = variables[v];
            const int colon = varName.Find(':');
            if (colon >= 0)
                varName = varName.Left(colon);
            if (varName == key) {
                best = v;
                bestScore = NamesLookAlike(key, varName);
                m_scan.bExactMatch = TRUE;
                break;
            }
            const int score = NamesLookAlike(key, varName);
            if (score > bestScore) {
                best = v;
                bestScore = score;
                if (bSingle && varName.GetLength() == list.GetLength()) {
                    m_scan.bExactMatch = TRUE;
                    break;
                }
            }
        }
        const BOOL bAccepted = best >= 0 && (bestScore > 2 || (bestScore == 2 && key.GetLength() < 4) ||
                                             bestScore == key.GetLength());
        if (bAccepted) {
            m_strEqualToList += variables[best] + ";";
        } else {
            m_strEqualToList += ";";
            m_strEqualToIds += ";";
        }
        if (semi < 0)
            break;
        rest = rest.Mid(semi + 1);
    }
}
