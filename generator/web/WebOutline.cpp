// File > Output Web Project Initial File: the customer-order outline of the web project, a plain
// text file in "WWW\CUSTOMER ORDERS" of the project folder, named after the project.

#include "generator/web/WebOutlineSurvey.h"
#include "generator/GenerationReport.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "model/ModelService.h"
#include "platform/core/Path.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowApi.h"

#include <cstdio>
#include <vector>

namespace {

const char kLine[] = "\r\n";

// The item's name and ':' ("Customer_Name:"), or the whole text when it holds no ':'.
CString ItemLabel(long itemId)
{
    CString label = theModelService.GetTextWithNames(":" + IntToText((int)itemId), 0);
    const int colon = label.Find(':');
    return colon < 0 ? label : label.Left(colon + 1);
}

} // namespace

CString NormalizeItemList(CString list)
{
    std::vector<CString> plain, group;
    while (!list.IsEmpty()) {
        int end = list.Find(';');
        if (end < 0)
            end = list.Find(',');
        CString element = end < 0 ? list : list.Left(end);
        list = end < 0 ? CString() : list.Mid(end + 1);
        element.TrimRight(' ');
        list.TrimLeft(' ');
        const int open = element.Find('(');
        if (open < 0) {
            plain.push_back(element);
            continue;
        }
        const CString name = element.Left(open);
        group.push_back(name);
        for (size_t i = 0; i < plain.size(); ++i)
            if (plain[i] == name) {
                plain.erase(plain.begin() + i);
                break;
            }
        if (element.Find(')') < 0) {
            // The group runs on past the separators up to its ")".
            const int close = list.Find(')');
            list = close < 0 ? CString() : list.Mid(close + 1);
        }
    }
    CString result;
    for (size_t i = 0; i < plain.size(); ++i)
        result += (i ? ";" : "") + plain[i];
    if (group.empty())
        return result;
    result += plain.empty() ? "(" : ";(";
    for (size_t i = 0; i < group.size(); ++i)
        result += (i ? ";" : "") + group[i];
    return result + ")";
}

BOOL IsCommandProcessReached(long processId)
{
    long tag = -1;
    BOOL found = FALSE;
    {
        CWorkflowSubProcessSet boxes(theModelDatabase.m_pDatabase);
        boxes.m_strFilter = "Sub_Process_ID = " + IntToText((int)processId);
        boxes.Open();
        found = !boxes.IsEOF();
        if (found)
            tag = boxes.m_Tag;
        boxes.Close();
    }
    if (!found)
        return FALSE;
    CWorkflowLinkSet links(theModelDatabase.m_pDatabase);
    links.m_strFilter = "NextProcessTag = " + IntToText((int)tag);
    links.Open();
    const BOOL reached = !links.IsEOF();
    links.Close();
    return reached;
}

void AppendWebOutlinePageSection(CString& text, const CWebOutlineSurvey& survey, long pageId, int level)
{
    const CString indentA = level == 0 ? "" : "    ";
    const CString indentB = level == 0 ? "" : level == 1 ? "    " : "        ";
    if (const CWebOutlinePage* page = survey.FindPage(pageId)) {
        // 1. Buttons: who may use them and the selections their processes lead to.
        for (const CWebOutlineButton& button : page->buttons) {
            std::vector<long> subProcesses;
            if (button.submitProcess != -1) {
                CProcessSubProcessSet rows(theModelDatabase.m_pDatabase);
                rows.m_strFilter = "Process_ID = " + IntToText((int)button.submitProcess);
                rows.Open();
                for (; !rows.IsEOF(); rows.MoveNext())
                    subProcesses.push_back(rows.m_Sub_ID);
                rows.Close();
            }
            std::vector<long> commandItems;
            // Only sub-processes of the button's process can be its command processes.
            if (!subProcesses.empty()) {
                CProcessSet processes(theModelDatabase.m_pDatabase);
                processes.Open();
                for (; !processes.IsEOF(); processes.MoveNext()) {
                    BOOL sub = FALSE;
                    for (long id : subProcesses)
                        sub = sub || id == processes.m_Process_ID;
                    const int marks = processes.m_Name.Find("::");
                    if (!sub || marks < 0)
                        continue;
                    const CString number = processes.m_Name.Left(marks);
                    if (IsIntegerText(number)) {
                        commandItems.push_back(TextToLong(number));
                    } else {
                        // A command process whose name does not start with its item: told in the log,
                        // taken as no item.
                        theApp.WriteLog("The command process '" + processes.m_Name +
                                        "' does not begin with an item id.");
                        commandItems.push_back(-1);
                    }
                }
                processes.Close();
            }
            CFormSubMatterSet items(theModelDatabase.m_pDatabase);
            // Without command items only the button's own rows can add a line.
            if (commandItems.empty())
                items.m_strFilter = "SubMatter_ID = " + IntToText((int)button.itemId);
            items.Open();
            for (; !items.IsEOF(); items.MoveNext()) {
                if (items.m_SubMatter_ID == button.itemId && !items.m_Button_Used_By.IsEmpty())
                    text += "    " + button.name + "    (Button Used By)    {" +
                            theModelService.ExpandActorIdsToNames(items.m_Button_Used_By) + "}" + kLine;
                BOOL command = FALSE;
                for (long id : commandItems)
                    command = command || id == items.m_SubMatter_ID;
                if (!command || items.m_Filter_Rule.IsEmpty() || items.m_Item_Type.Left(13) != "Button Select")
                    continue;
                CString filter = theModelService.GetTextWithNames(items.m_Filter_Rule, 0);
                filter.Trim();
                theModelService.GetItemPathName(filter, items.m_FormingMatter_ID);
                const long process = theModelService.FindProgramCommandProcess(items.m_SubMatter_ID);
                if (IsCommandProcessReached(process))
                    text += indentA + button.name + "    (" + items.m_Item_Type + ")    {" + filter + "}" + kLine;
            }
            items.Close();
        }

        // 2. Reset rules.
        for (const CWebOutlineItem& item : page->items) {
            if (item.resetText.IsEmpty())
                continue;
            CString reset = item.resetText;
            reset.TrimRight(' ');
            reset = theModelService.GetTextWithNames(reset, 0);
            theModelService.GetItemPathName(reset, item.formId);
            const CString label = ItemLabel(item.itemId);
            if (reset.Find('\n') < 0)
                text += indentB + label + " = " + reset + kLine + kLine;
            else
                text += indentB + label + "    (Reset data)    " + kLine + "{" + kLine + reset + kLine + "}" + kLine;
        }

        // 3. Required entries.
        for (const CWebOutlineItem& item : page->items)
            if (!item.allowEmpty)
                text += indentB + ItemLabel(item.itemId) + "    (Not Empty)    " + kLine + kLine;
    }

    // 4. Transfers to target pages.
    for (const CWebOutlinePage& page : survey.m_pages) {
        if (page.pageId != pageId)
            continue;
        for (const CWebOutlineTarget& target : page.targets)
            if (!target.title.IsEmpty() && !target.targetFile.IsEmpty())
                text += indentB + target.title + "    -->    " + target.targetFile + " {" +
                        NormalizeItemList(target.mapping) + "} " + kLine;
    }
}

CString BuildWebOutlineText(const CWebOutlineSurvey& survey)
{
    CString text;
    for (const CWebOutlineTable& table : survey.m_tables) {
        if (table.mainPage == -1)
            continue;
        text += kLine;
        text += "[" + table.mainPageName + "]" + table.keyText + kLine;
        AppendWebOutlinePageSection(text, survey, table.mainPage, 0);
        for (const CWebOutlineTable::Slot& slot : table.furtherPages) {
            if (slot.pageId == -1 || slot.showName.IsEmpty())
                continue;
            text += kLine;
            text += "    [" + slot.showName + "]" + kLine;
            AppendWebOutlinePageSection(text, survey, slot.pageId, 1);
        }
    }
    for (const CWebOutlineSurvey::FreePage& page : survey.m_freePages) {
        text += kLine;
        text += "        [" + page.showName + "]" + kLine;
        AppendWebOutlinePageSection(text, survey, page.pageId, 2);
    }
    return text;
}

void COrvoApp::OnOutputWebProjectInitialFile()
{
    BeginWaitCursor();
    CWebOutlineSurvey survey;
    survey.Collect();
    const CString text = BuildWebOutlineText(survey);

    CString folder = m_strProjectFolder;
    for (const char* part : {"", "\\WWW", "\\CUSTOMER ORDERS"}) {
        folder += part;
        if (!AfxFileExists(folder))
            AfxCreateDirectory(folder);
    }
    // The project name names the file; separators and ".." are taken out so that it stays
    // inside the folder.
    CString projectName = theModelDatabase.m_projectInfo.m_strProjectName;
    projectName.Replace("/", "_");
    projectName.Replace("\\", "_");
    while (projectName.Find("..") >= 0)
        projectName.Replace("..", "_");
    const CString path =
        folder + (projectName.IsEmpty() ? CString("\\Customer Order.txt") : "\\Customer Order " + projectName + ".txt");

    // Written beside the file and renamed over it, so that a failed write keeps the earlier outline.
    const CString temporary = path + ".tmp";
    FILE* file = AfxFopen(temporary, "wb");
    BOOL written = file != nullptr;
    if (file) {
        written = std::fwrite(text.GetString(), 1, text.GetLength(), file) == (size_t)text.GetLength();
        written = std::fclose(file) == 0 && written;
        written = written && AfxMoveFile(temporary, path);
        if (!written)
            AfxDeleteFile(temporary);
    }
    EndWaitCursor();
    if (!written) {
        TellUser("Can't open the 'Customer Order' file", MB_OK);
        return;
    }
    Beep(1000, 1000);
    TellUser("Succeed! The process has created a 'Customer Order' initial data in the following file:\n" + path,
                  MB_OK);
}
