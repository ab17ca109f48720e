// The Object directory's web page, database table and customer order commands, and the timer of
// the directory views that designs an accepted order page by page.

#include "diagram/CustomerOrder.h"

#include "dialogs/ButtonTransferDlg.h"
#include "common/ShellServices.h"
#include "browser/IEHtmlView.h"
#include "common/Globals.h"
#include "common/LabelText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/TextFiles.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/TreeView.h"
#include "model/ModelService.h"
#include "platform/core/Path.h"
#include "platform/db/SqlQuote.h"
#include "platform/sys/TickClock.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowApi.h"
#include "resource.h"

#include <cstdio>
#include <vector>

namespace {

// Splits the first line off the text: the line (without its line feed) and what follows it.
void SplitFirstLine(const CString& text, CString& line, CString& rest)
{
    const int feed = text.Find('\n');
    if (feed < 0) {
        line = text;
        rest.Empty();
    } else {
        line = text.Left(feed);
        rest = text.Mid(feed + 1);
    }
}

// The earliest of the item-line delimiters in the line: its position and which ("[", "(", ")",
// "-->" or "="); -1 when none is there.
int FirstDelimiter(const CString& line, CString& which)
{
    static const char* const delimiters[] = {"[", "(", ")", "-->", "="};
    int best = -1;
    for (const char* d : delimiters) {
        const int at = line.Find(d);
        if (at >= 0 && (best < 0 || at < best)) {
            best = at;
            which = d;
        }
    }
    return best;
}

BOOL IsBlankLine(CString line)
{
    line.Trim();
    return line.IsEmpty();
}

// Every pair of blanks made one, in one pass.
CString SingleBlanks(CString text)
{
    text.Replace("  ", " ");
    return text;
}

} // namespace

int OrderIndentLevel(const CString& indentation)
{
    if (indentation.IsEmpty())
        return 1;
    int level = 1;
    BOOL twoLeft = FALSE;
    int run = 0;
    auto endRun = [&]() {
        level += run / 3;
        if (run % 3 == 2)
            twoLeft = TRUE;
        run = 0;
    };
    for (int i = 0; i < indentation.GetLength(); ++i) {
        const char c = indentation[i];
        if (c == '\t') {
            // The tabs are taken out: the blanks on either side join into one run.
            ++level;
        } else if (c == ' ') {
            ++run;
        } else {
            endRun();
        }
    }
    endRun();
    return level + (twoLeft ? 1 : 0);
}

COrderEntry ParseOrderEntry(const CString& order)
{
    COrderEntry entry;
    CString text = order;
    text.TrimRight();
    CString line, rest = text;
    do {
        SplitFirstLine(rest, line, rest);
        line.TrimRight("\r");
    } while (IsBlankLine(line) && !rest.IsEmpty());

    const int open = line.Find('[');
    if (open < 0)
        return entry;
    int end = line.Find(']', open + 1);
    const int paren = line.Find('(', open + 1);
    if (paren >= 0 && (end < 0 || paren < end))
        end = paren;
    if (end <= open + 1)
        return entry;
    CString name = line.Mid(open + 1, end - open - 1);
    name.Trim();
    if (name.IsEmpty())
        return entry;
    if (name.Find('.') < 0)
        name += ".html";
    entry.strPage = SingleBlanks(name);
    const int level = OrderIndentLevel(line.Left(open));
    entry.strKind = level == 1 ? "new" : level == 2 ? "notnewdatabase" : "allnondatabase";
    if (level == 1) {
        const CString after = line.Mid(end);
        const int tableOpen = after.Find('(');
        const int tableClose = tableOpen >= 0 ? after.Find(')', tableOpen + 1) : -1;
        const int nextEntry = after.Find('[');
        if (tableClose >= 0 && (nextEntry < 0 || tableClose < nextEntry))
            entry.strTable = after.Mid(tableOpen + 1, tableClose - tableOpen - 1);
    }

    // The item lines, up to the line that starts the next entry.
    while (!rest.IsEmpty()) {
        CString itemLine, after;
        SplitFirstLine(rest, itemLine, after);
        itemLine.Trim();
        CString which;
        if (FirstDelimiter(itemLine, which) >= 0) {
            if (which == "[" || which == ")")
                break;
            if (which == "-->") {
                entry.strArrowLines += ";" + itemLine;
            } else if (which == "=") {
                entry.strEqualLines += ";" + itemLine;
            } else {
                while (itemLine.Find(" (") >= 0 || itemLine.Find(") ") >= 0) {
                    itemLine.Replace(" (", "(");
                    itemLine.Replace(") ", ")");
                }
                entry.strParenLines += ";" + itemLine;
            }
        }
        rest = after;
    }
    // Leading empty lines go, and the rest is right-trimmed.
    while (!rest.IsEmpty()) {
        CString first, after;
        SplitFirstLine(rest, first, after);
        if (!IsBlankLine(first))
            break;
        rest = after;
    }
    rest.TrimRight();
    entry.strRest = rest;
    entry.bValid = TRUE;
    return entry;
}

CString OrderTargetKey(const CString& address)
{
    int slash = address.ReverseFind('/');
    if (slash < 0)
        slash = address.ReverseFind('\\');
    CString key = address.Mid(slash + 1);
    key.TrimLeft();
    const int point = FindOutsideQuotes(key, ".");
    if (point >= 0)
        key = key.Left(point);
    key = SingleBlanks(key);
    key.Replace(" ", "_");
    key.MakeLower();
    return key;
}

CString OrderPageKey(const CString& pageName)
{
    CString key = pageName;
    const int point = FindOutsideQuotes(key, ".");
    if (point >= 0)
        key = key.Left(point);
    key.TrimRight();
    key.Replace(" ", "_");
    key.MakeLower();
    return key;
}

BOOL IsPlainOrderPageName(const CString& name)
{
    return name.Find('\\') < 0 && name.Find('/') < 0 && name.Find("..") < 0;
}

// ---- The commands ----

namespace {

BOOL ModelHasDatabaseObject()
{
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Data_Type = 'Database'";
    set.Open();
    const BOOL found = !set.IsEOF();
    set.Close();
    return found;
}

} // namespace

void CTreeView::OnAddDatabaseTable()
{
    m_strNewNodeType = "Database Table";
    OnAddNode();
}

void CTreeView::AddWebPageOfMode(const char* type, const char* mode)
{
    // The type stays for the adding and placing; the page Object is made by the service.
    m_strNewNodeType = type;
    theModelService.AddWebPageObject("", mode, "", -1, -1, -1);
}

void CTreeView::OnAddWebPageNewTable()
{
    AddWebPageOfMode("Web Page", "new");
}

void CTreeView::OnAddWebPageExistingData()
{
    AddWebPageOfMode("Web Page On Menu", "notnewdatabase");
}

void CTreeView::OnAddWebPageNoDatabase()
{
    AddWebPageOfMode("Web Page", "allnondatabase");
}

void CTreeView::OnAcceptCustomerOrder()
{
    if (!ModelHasDatabaseObject()) {
        AfxMessageBox(CString("Error! Your model has no 'Database' object.\n") +
                          "Please add a 'Database' object as a root in your object directory!",
                      MB_OK);
        return;
    }
    CFileDialog dlg(TRUE, "MODEL", "*.txt;*", OFN_HIDEREADONLY,
                    theApp.MakeFileFilter("Customer Oerder Sheet", "txt", ""), nullptr);
    // The folders are made one by one; a failure shows in the dialog's folder only.
    CString folder = theApp.m_strProjectFolder;
    for (const char* sub : {"", "\\WWW", "\\CUSTOMER ORDERS"}) {
        folder += sub;
        if (!AfxFileExists(folder))
            AfxCreateDirectory(folder);
    }
    dlg.m_ofn.lpstrInitialDir = folder;
    CString title;
    title.LoadString(NativeLanguageMode == 1 ? IDS_ACCEPT_CUSTOMER_ORDER + 10000 : IDS_ACCEPT_CUSTOMER_ORDER);
    dlg.m_ofn.lpstrTitle = title;
    if (dlg.DoModal() != IDOK)
        return;
    const CString path = dlg.GetPathName();
    if (AfxMessageBox(CString("Note, don't to open other software nor web page !\n") +
                          "before seeing a new message 'Designing Process Is End'.",
                      MB_YESNO) != IDYES)
        return;
    FILE* file = AfxFopen(path, "rb");
    if (!file) {
        const CString message = DirectoryMessage(IDS_CANNOT_CREATE_FILE, path);
        AfxMessageBox(message, MB_OK);
        theApp.WriteLog(message);
        return;
    }
    CString text;
    ReadTextFromFile(text, 30000, file);
    std::fclose(file);
    text.Trim();
    theOrderText = text;
}

// ---- The timer ----

void CTreeView::OnTimer(UINT_PTR)
{
    const BOOL stepStringsClear = theOrderPageKind.IsEmpty() && theOrderTableName.IsEmpty() &&
                                  theOrderArrowLines.IsEmpty() && theOrderParenLines.IsEmpty() &&
                                  theOrderEqualLines.IsEmpty() && theOrderPageFile.IsEmpty();
    if (!theOrderText.IsEmpty() && stepStringsClear && m_bOrderStepArmed) {
        RunOrderStep();
        return;
    }
    if (!theOrderLastPage.IsEmpty())
        RunOrderFinalPass();
    Default();
}

void CTreeView::RunOrderStep()
{
    m_bOrderStepArmed = FALSE;
    KillTimer(TREE_VIEW_TIMER);
    const COrderEntry entry = ParseOrderEntry(theOrderText);
    if (!entry.bValid) {
        theOrderText.Empty();
        Default();
        return;
    }

    // Transfer targets that name the page now point to it as the order writes it.
    const CString pageKey = OrderPageKey(entry.strPage);
    CSubmitTargetsSet targets(theModelDatabase.m_pDatabase);
    targets.Open();
    for (; !targets.IsEOF(); targets.MoveNext()) {
        if (OrderTargetKey(targets.m_Target_Address) != pageKey)
            continue;
        targets.Edit();
        targets.m_Target_Address = entry.strPage;
        targets.Update();
    }
    targets.Close();

    theOrderPageFile = entry.strPage;
    if (!theOrderText.IsEmpty() && entry.strRest.IsEmpty())
        theOrderLastPage = theOrderText;
    theOrderText = entry.strRest;
    CWaitCursor wait;
    theOrderPageKind = entry.strKind;
    theOrderTableName = entry.strTable;
    theOrderArrowLines = entry.strArrowLines;
    theOrderParenLines = entry.strParenLines;
    theOrderEqualLines = entry.strEqualLines;

    // The page name comes from the sheet: only a plain file name in the project's web folder.
    const CString path = theApp.m_strProjectFolder + "\\WWW\\" + entry.strPage;
    if (!IsPlainOrderPageName(entry.strPage) || !AfxFileExists(path)) {
        AfxMessageBox("Error! the file '" + path + "' does not exist or can not be opened", MB_OK);
        return;
    }
    const CString note = theModelService.AddWebPageObject(path, entry.strKind, entry.strTable, -1, -1, -1);
    if (!note.IsEmpty())
        theOrderMessages += "\n" + note;
    if (m_hWnd)
        SetTimer(TREE_VIEW_TIMER, TREE_VIEW_TIMER_PERIOD, nullptr);
    m_bOrderStepArmed = TRUE;
    if (theOrderText.IsEmpty() && !theOrderMessages.IsEmpty())
        AfxMessageBox(theOrderMessages, MB_OK);
    Default();
}

namespace {

void CloseOrderPageFrame()
{
    theOrderLastPage.Empty();
    if (!theWebPageFrame)
        return;
    CFrameWnd* pFrame = theWebPageFrame;
    theWebPageFrame = nullptr;
    ::CloseWebPageFrame(pFrame);
}

} // namespace

void CTreeView::RunOrderFinalPass()
{
    theOrderLastPage.Empty();
    // The capture may append while the pass runs: the count is read at each entry.
    for (int i = 0; i < theTransferCount && i < (int)theTransferTargetPages.size(); ++i) {
        const CString page = theTransferTargetPages[i];
        const long buttonId = theTransferButtonIds[i];
        const long formId = theTransferFormIds[i];
        long pageId = -1;
        const CString dataNames = TargetPageDataNames(page, pageId);
        if (pageId < 0)
            theApp.WriteLog("Caution! the HTML file '" + page + "' did not required to be inputed based 'customer order'.\n" +
                            "So, system doed not know its data names, and these names could not be used.\n" +
                            "If the file has data, please add this .HTML file name as non-database file in "
                            "'customer order' paper.\n");
        if (dataNames.IsEmpty()) {
            ResetDialogIdTable();
            CButtonTransferDlg dlg;
            dlg.m_strTargetAddress = page;
            dlg.m_nFormId = formId;
            dlg.m_nButtonId = buttonId;
            dlg.m_strButtonKind = "Button Transfer";
            dlg.m_bAutomaticMode = 1;
            dlg.DoModal();
            CSubmitTargetsSet targets(theModelDatabase.m_pDatabase);
            targets.m_strFilter =
                "FormingMatterID = " + IntToText((int)formId) + " AND SubMatterID = " + IntToText((int)buttonId);
            targets.Open();
            if (!targets.IsEOF()) {
                targets.Edit();
                targets.m_Target_Address = dlg.m_strTargetAddress;
                targets.m_Send_Same_Data_List = StripLabelNames(0, dlg.m_strTransferList);
                targets.m_Target_Data_List = dlg.m_strTargetDataList;
                targets.Update();
            }
            targets.Close();
            theApp.WriteLog("Caution. The web page '" + page + "' did not appear in the customer order sheet.\n" +
                            "So, you need to check the 'Buttonn Transfer' (id=" + IntToText((int)buttonId) +
                            ")  in a process to complete your design.");
        } else {
            theModelService.CopyWebPageIntoProject(formId, buttonId, page, dataNames);
        }
    }
    // The page windows are closed; one that reappears is waited for, at most a minute.
    for (int round = 0; round < 6; ++round) {
        CloseOrderPageFrame();
        Sleep(10000);
        if (!theWebPageFrame)
            break;
    }
    Beep(1000, 1000);
    AfxMessageBox(CString("Designing Process Is End，\n") + "Please Close All Opend WEB Pages !!!\n\n\n" +
                      "Knowledge Introduction: \n" +
                      "When you use 'explorer file searching' via menu 'EXPLORER/search/Search Companion'\n" +
                      "if the last window 'Search Companion' is an empty, then the Explorer-Serch has an error "
                      "problem.\n" +
                      "How to solve this Explorer-Serch bug problem ?\n" +
                      "Running this web designing system, then close all opened Web Pages before closing your "
                      "designing system main window, \n" +
                      "may let the above 'EXPLORER's bug'  disappear.\n",
                  MB_OK);
    CloseOrderPageFrame();
}
