// Where a web-form item sends the user: the clean list of the names the target page needs, the
// data sent for each, the page file in the project's web folder and the item's submit-target row;
// and the name and value pairs of a web button's submit regulation.

#include "model/ModelService.h"

#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "formrules/WebFormHelpers.h"
#include "platform/core/Path.h"
#include "platform/db/SqlQuote.h"

#include <algorithm>
#include <vector>

namespace {

// The target list as the designer or the page capture wrote it, made a clean ";" list: entries
// split at ";" or ",", and each group "word(a, b)" turned into its names followed by the names
// numbered within the group ("a(0,0);b(0,1)").
CString CleanTargetList(CString text)
{
    CString clean;
    text.TrimLeft();
    if (text.Left(1) == ";") {
        text = text.Mid(1);
        text.TrimLeft();
    }
    BOOL firstPass = TRUE;
    while (!text.IsEmpty()) {
        int separator;
        if (firstPass)
            separator = text.Find(';') >= 0 ? text.Find(';') : text.Find(',');
        else
            separator = text.Find(',') >= 0 ? text.Find(',') : text.Find(';');
        firstPass = FALSE;
        const int open = text.Find('(');
        if (separator >= 0 && (open < 0 || open > separator)) {
            CString entry = text.Left(separator);
            entry.TrimRight();
            text = text.Mid(separator + 1);
            text.TrimLeft();
            if (!entry.IsEmpty())
                AppendListEntry(clean, entry);
        } else if (open >= 0) {
            text = text.Mid(open + 1);
            CString group;
            const int close = text.Find(')');
            if (close >= 0) {
                group = text.Left(close);
                text = text.Mid(close + 1);
            } else {
                group = text;
                text.Empty();
            }
            group.TrimLeft();
            const TCHAR split = group.Find(',') >= 0 ? ',' : ';';
            CString numbered;
            int number = 0;
            for (CString name : SplitListEntries(group, split)) {
                name.Trim();
                if (!name.IsEmpty()) {
                    AppendListEntry(clean, name);
                    AppendListEntry(numbered, name + "(0," + DecimalText(number++) + ")");
                }
            }
            if (!numbered.IsEmpty())
                AppendListEntry(clean, numbered);
        } else {
            text.TrimRight();
            if (!text.IsEmpty())
                AppendListEntry(clean, text);
            text.Empty();
        }
    }
    return clean;
}

// The ";" pieces of a list, each trimmed; an empty remainder ends the split.
std::vector<CString> WebPageTargetsSplitTrimmed(CString list)
{
    std::vector<CString> pieces;
    while (!list.IsEmpty()) {
        const int end = list.Find(';');
        CString piece = end < 0 ? list : list.Left(end);
        piece.Trim();
        pieces.push_back(piece);
        list = end < 0 ? CString() : list.Mid(end + 1);
    }
    return pieces;
}

// Gives each name of a group, in its plain place, the data found for its numbered form.
CString AlignSendList(const CString& sendList, const CString& cleanList)
{
    std::vector<CString> segments = WebPageTargetsSplitTrimmed(sendList);
    std::vector<CString> entries;
    for (CString entry : WebPageTargetsSplitTrimmed(cleanList)) {
        const int open = entry.Find('(');
        if (open >= 0)
            entry = entry.Left(open);
        entry.Trim();
        entries.push_back(entry);
    }
    for (size_t k = 1; k < entries.size() && k < segments.size(); ++k) {
        for (size_t j = 0; j < k; ++j) {
            if (entries[j] == entries[k]) {
                segments[j] = segments[k];
                break;
            }
        }
    }
    CString joined;
    for (size_t i = 0; i < segments.size(); ++i)
        joined += (i ? ";" : "") + segments[i];
    return joined;
}

BOOL IsCapturedWebPage(const CString& stem)
{
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Data_Type = 'Web Page' AND Name = '" + SqlQuote(stem) + "'";
    set.Open();
    const BOOL found = !set.IsEOF();
    set.Close();
    return found;
}

} // namespace

void CModelService::CopyWebPageIntoProject(long formId, long itemId, CString pageName, CString targetList)
{
    CString cleanList = CleanTargetList(targetList);
    CString sendList;
    if (!cleanList.IsEmpty()) {
        CheckButtonTransfer(0, formId, itemId, cleanList, sendList, 0);
        TrimBarSegments(cleanList);
    }
    if (pageName.IsEmpty())
        return;

    // The page always lies in the project's web folder: a name that brings a folder of its own
    // gives only its file name, so that no name from an order sheet or a captured page can place
    // a file anywhere else.
    const CString webFolder = theApp.m_strProjectFolder + "\\WWW\\";
    CString fileName = pageName;
    const int slash = std::max(pageName.ReverseFind('\\'), pageName.ReverseFind('/'));
    if (slash >= 0)
        fileName = pageName.Mid(slash + 1);
    fileName.Trim();
    const int dot = fileName.ReverseFind('.');
    const CString pagePath = webFolder + fileName + (dot < 0 ? ".html" : "");
    const CString stem = dot < 0 ? fileName : fileName.Left(dot);
    if (!fileName.IsEmpty() && !IsCapturedWebPage(stem)) {
        const CString model = webFolder + stem + ".htm";
        if (!AfxFileExists(pagePath) && AfxIsRegularFile(model))
            AfxCopyFile(model, pagePath, TRUE);
    }

    if (cleanList.Find('(') >= 0)
        sendList = AlignSendList(sendList, cleanList);

    CSubmitTargetsSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "FormingMatterID = " + DecimalText(formId) + " AND SubMatterID = " + DecimalText(itemId);
    set.Open();
    if (set.IsEOF())
        set.AddNew();
    else
        set.Edit();
    set.m_FormingMatterID = formId;
    set.m_SubMatterID = itemId;
    set.m_FormType = "Web Form";
    set.m_Send_Same_Data_List = sendList;
    set.m_Send_Context.Empty();
    set.m_Target_Address = dot < 0 ? fileName + ".html" : fileName;
    set.m_Target_Type = "Web Page";
    set.m_Target_Data_List = cleanList;
    set.m_Target_Net_Host.Empty();
    set.Update();
    set.Close();
}

void CModelService::ParseSubmitSequence(CString buttonName, CString* names, CString* values, int& count,
                                        long& tableId, CString& formSpecial)
{
    count = 0;
    CString text;
    {
        CSubmit_Process_SequenceSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Process_Button0 = '" + SqlQuote(buttonName) + "'";
        set.Open();
        if (!set.IsEOF())
            text = set.m_Submit_Data_Regulation;
        set.Close();
    }
    text.TrimLeft();
    // The caller's arrays hold SUBMIT_PAIR_CAPACITY pairs; later pairs are ignored.
    while (text.Find('[') >= 0 && count < SUBMIT_PAIR_CAPACITY) {
        text = text.Mid(text.Find('[') + 1);
        const int close = text.Find(']');
        if (close < 0)
            break;
        names[count] = text.Left(close);
        text = text.Mid(close + 1);
        const int next = text.Find('[');
        if (next >= 0) {
            values[count] = text.Left(next);
            text = text.Mid(next);
        } else {
            values[count] = text;
            text.Empty();
        }
        ++count;
    }

    for (int i = 0; i < count; ++i) {
        if (names[i] == "Run_A_Dialog_Form") {
            values[i].Trim();
            if (values[i].Right(1) == ":")
                values[i] = values[i].Left(values[i].GetLength() - 1);
            CMatterSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "Name = '" + SqlQuote(values[i]) + "'";
            set.Open();
            for (; !set.IsEOF(); set.MoveNext()) {
                if (BeginsWith(set.m_Data_Type, "Database Table")) {
                    tableId = set.m_Matter_ID;
                    break;
                }
            }
            set.Close();
        } else if (names[i] == "Form_Special") {
            formSpecial = values[i];
        }
    }
}
