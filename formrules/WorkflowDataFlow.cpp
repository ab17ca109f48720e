// The data-flow check of a workflow: walking back from the state through which a web form's step
// is entered, the steps before it cross off the data they provide (buttons that load, create,
// save, select or let the user type data, dialog forms, submit targets of other forms posting to
// the page); what no step provides is reported.

#include "model/ModelService.h"

#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/Globals.h"
#include "common/TextConversions.h"
#include "common/UserReport.h"
#include "formrules/WebFormHelpers.h"
#include "platform/ui/MessageBox.h"

#include <set>
#include <vector>

namespace {

// The number of an id text, or -1 for any text that is no decimal id.
long IdValue(CString text)
{
    long value = -1;
    if (!IsIdText(text) || !TryTextToLong(text, value))
        return -1;
    return value;
}

// The state references of the links found by the filter, in table order.
void AddLinkStates(const CString& filter, std::vector<CString>& predecessors)
{
    CWorkflowLinkSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = filter;
    set.Open();
    for (; !set.IsEOF(); set.MoveNext())
        predecessors.push_back("-" + DecimalText(set.m_WorkflowState_Tag));
    set.Close();
}

long SubProcessOfBox(long boxTag)
{
    CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Tag = " + DecimalText(boxTag);
    set.Open();
    const long sub = set.IsEOF() ? -1 : set.m_Sub_Process_ID;
    set.Close();
    return sub;
}

// Text before the first ";".
CString FirstEntry(const CString& list)
{
    const int end = list.Find(';');
    return end < 0 ? list : list.Left(end);
}

// A needed list with nothing but separators left needs nothing more.
BOOL NothingNeeded(const CString& neededIds)
{
    return neededIds.SpanIncluding(";") == neededIds;
}

// Crosses each listed id off a needed list wrapped in ";".
void CrossOffIds(CString& needed, const std::vector<long>& ids)
{
    for (long id : ids) {
        const CString wrapped = ";" + DecimalText(id) + ";";
        while (needed.Replace(wrapped, ";") > 0) {
        }
    }
}

// The caution shown when the data still needed must come from another object.
CString CannotTransferMessage(const CString& objectId, const CString& list)
{
    return "Caution! A web file (Matter object ID = " + objectId +
           " ) can not transfer enough data value for the following data ID's:\n" + list +
           "\nSo, the current workflow need to load more data by a 'Button Load'.\n\n";
}

CString EmptyFileNote(const CString& objectId, const CString& list)
{
    return "Note! The web file (Matter object ID = " + objectId +
           " ) is empty file, and did not consider to transfer a data for the following data ID's:\n" + list +
           ". So, it is OK.\n\n";
}

// The visible variables of the first needed value's owner (or of the object when the value is no
// id); objectOut is the object they belong to.
CString CollectForNeeded(const CString& first, long object, long& objectOut)
{
    CString dataType;
    const long member = IdValue(first);
    objectOut = member >= 0 ? -1 : object;
    return theModelService.Collect_Variables_For_MatterData_Or_Process(objectOut, member, -1, -1, dataType, TRUE, TRUE,
                                                                       0, 0);
}

// The start of the whole workflow: the submit targets of other forms that post to the web page
// must send what is still needed. -1 after a report, 0 to go on.
int CheckStartOfWorkflow(long object, const CString& objectId, CString& neededIds)
{
    // The object and its owners, up to the first owner met twice.
    std::vector<long> chain{object};
    std::set<long> met{object};
    for (;;) {
        CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "SubMatter_ID = " + DecimalText(chain.back());
        set.Open();
        const long owner = set.IsEOF() ? -1 : set.m_Matter_ID;
        const BOOL found = !set.IsEOF();
        set.Close();
        if (!found || !met.insert(owner).second)
            break;
        chain.push_back(owner);
    }

    long webForm = -1;
    CString pageName;
    for (long entry : chain) {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Matter_ID = " + DecimalText(entry);
        set.Open();
        if (!set.IsEOF()) {
            if (set.m_Data_Type == "Web Form")
                webForm = entry;
            else if (set.m_Data_Type == "Web Page") {
                pageName = set.m_FormShow_Name;
                pageName.Trim();
                pageName.MakeLower();
            }
        }
        set.Close();
        if (!pageName.IsEmpty())
            break;
    }

    struct Target {
        long form;
        CString sent;
        CString targets;
    };
    std::vector<Target> targets;
    BOOL allOwn = TRUE;
    {
        CSubmitTargetsSet set(theModelDatabase.m_pDatabase);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            CString fileName = set.m_Target_Address;
            int slash = fileName.ReverseFind('\\');
            if (slash < 0)
                slash = fileName.ReverseFind('/');
            fileName = fileName.Mid(slash + 1);
            fileName.Trim();
            if (fileName.CompareNoCase(pageName) != 0)
                continue;
            targets.push_back({set.m_FormingMatterID, set.m_Send_Same_Data_List, set.m_Target_Data_List});
            if (set.m_FormingMatterID != object)
                allOwn = FALSE;
        }
        set.Close();
    }
    if (allOwn)
        return theModelService.CheckNeededDataOfWebFile(neededIds, objectId) == -1 ? -1 : 0;

    // The boxes of the web form by the names they show, blanks as "_" and in upper case.
    std::vector<std::pair<CString, long>> boxes;
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(webForm);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            const long named = set.m_Web_SubMatter_ID != -1 && set.m_Web_SubMatter_ID != set.m_SubMatter_ID
                                   ? set.m_Web_SubMatter_ID
                                   : set.m_SubMatter_ID;
            CMatterSet item(theModelDatabase.m_pDatabase);
            item.m_strFilter = "Matter_ID = " + DecimalText(named);
            item.Open();
            CString name = item.IsEOF() ? CString() : item.m_Name;
            item.Close();
            name.Replace(' ', '_');
            name.MakeUpper();
            boxes.emplace_back(name, set.m_SubMatter_ID);
        }
        set.Close();
    }

    for (const Target& target : targets) {
        const CString sent = BlankItemsWithoutPartner(target.targets, target.sent);
        CString crossed;
        BOOL first = TRUE;
        for (CString entry : SplitListEntries(sent)) {
            const int open = entry.Find('(');
            if (open >= 0)
                entry = entry.Left(open);
            entry.Trim();
            entry.Replace(' ', '_');
            entry.MakeUpper();
            for (const auto& box : boxes) {
                if (box.first == entry) {
                    entry = DecimalText(box.second);
                    break;
                }
            }
            crossed += (first ? "" : ";") + entry;
            first = FALSE;
        }
        neededIds = RemoveListItems(neededIds, crossed);

        CString cleaned = neededIds;
        cleaned.Remove(' ');
        if (cleaned.Left(1) == ";")
            cleaned = cleaned.Mid(1);
        if (cleaned.Right(1) == ";")
            cleaned = cleaned.Left(cleaned.GetLength() - 1);
        if (cleaned.IsEmpty())
            continue;
        long settled = -1;
        const CString result = CollectForNeeded(FirstEntry(cleaned), target.form, settled);
        const CString formText = DecimalText(target.form);
        if (!result.IsEmpty() && settled != target.form) {
            const CString message = CannotTransferMessage(formText, cleaned);
            TellUser(message, MB_OK);
            theApp.WriteLog(message);
            return -1;
        }
        theApp.WriteLog(EmptyFileNote(formText, cleaned));
    }
    return 0;
}

} // namespace

CString CModelService::ListObjectItemIds(CString objectId)
{
    CString ids;
    if (!IsIdText(objectId))
        return ids;
    CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = " + objectId;
    set.Open();
    for (; !set.IsEOF(); set.MoveNext())
        AppendListEntry(ids, DecimalText(set.m_SubMatter_ID));
    set.Close();
    return ids;
}

int CModelService::CheckNeededDataOfWebFile(CString neededIds, CString objectId)
{
    CString list = neededIds;
    list.Remove(' ');
    if (list.GetLength() > 1) {
        if (list.Left(1) == ";")
            list = list.Mid(1);
        if (list.Right(1) == ";")
            list = list.Left(list.GetLength() - 1);
    }
    if (list.IsEmpty())
        return 0;
    long settled = -1;
    const long object = IdValue(objectId);
    const CString result = CollectForNeeded(FirstEntry(list), object, settled);
    if (result.IsEmpty() || settled == object) {
        theApp.WriteLog(EmptyFileNote(objectId, list));
        return 0;
    }
    CString message;
    if (NativeLanguageMode == 1)
        message = "注意! 一个网页文件 ( 编号=" + objectId + ") 不能为以下数据 ( 编号=" + list + ") 传输足够的数据.\n" +
                  "因此, 当前的工作流程需要安排更多的数据载入.\n\n";
    else
        message = CannotTransferMessage(objectId, list);
    TellUser(message, MB_OK);
    theApp.WriteLog(message);
    return -1;
}

int CModelService::CheckWorkflowDataFlow(CString objectId, CString reference, CString cameFrom, CString visitedPath,
                                         CString neededIds)
{
    const long object = IdValue(objectId);
    reference.TrimRight();
    if (!IsIntegerText(reference))
        return -1;
    if (neededIds.IsEmpty())
        return 1;
    if (visitedPath.Find(";" + reference + ";") >= 0) {
        TellUser("Caution! From circl-looped starting state (tag = " + reference +
                          " ) it did not loading or typing enough data for the following data's values:\n" + neededIds,
                      MB_OK);
        return -1;
    }

    std::vector<CString> predecessors;
    if (reference.Left(1) == "-") {
        const long tag = IdValue(reference.Mid(1));
        if (tag < 0)
            return -1;
        struct Link {
            CString endStates;
            long previousBox;
        };
        std::vector<Link> links;
        {
            CWorkflowLinkSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "WorkflowState_Tag = " + DecimalText(tag);
            set.Open();
            for (; !set.IsEOF(); set.MoveNext())
                links.push_back({set.m_PreviousProcessEndState_Tags, set.m_PreviousProcessTag});
            set.Close();
        }
        for (Link& link : links) {
            link.endStates.TrimRight();
            if (!link.endStates.IsEmpty()) {
                for (CString piece : SplitListEntries(link.endStates)) {
                    piece.Trim();
                    if (!piece.IsEmpty())
                        predecessors.push_back("-" + piece);
                }
            } else if (link.previousBox > -1) {
                const CString box = DecimalText(link.previousBox);
                BOOL anyState = FALSE, initial = FALSE;
                CWorkflowStateSet set(theModelDatabase.m_pDatabase);
                set.m_strFilter = "WorkflowProcess_ID = " + DecimalText(SubProcessOfBox(link.previousBox));
                set.Open();
                for (; !set.IsEOF(); set.MoveNext()) {
                    anyState = TRUE;
                    if (set.m_Workflow_State_Name == "Initial")
                        initial = TRUE;
                }
                set.Close();
                if (!anyState) {
                    predecessors.push_back(box);
                } else if (initial) {
                    TellUser("Caution! No one end-state of workflow process (tag = " + box +
                                      " ) has link to the next exit-state (tag = " + cameFrom + ")\n" +
                                      "Please let the next-state to link some of the end-state in the workflow process",
                                  MB_OK);
                    return -1;
                } else {
                    const size_t before = predecessors.size();
                    AddLinkStates("NextProcessTag = " + box, predecessors);
                    if (predecessors.size() == before)
                        return 1;
                }
            } else {
                const size_t before = predecessors.size();
                AddLinkStates("NextProcessBeginState_Tag = " + DecimalText(tag), predecessors);
                if (predecessors.size() != before) {
                    if (CheckNeededDataOfWebFile(neededIds, objectId) == -1)
                        return -1;
                } else if (CheckStartOfWorkflow(object, objectId, neededIds) == -1) {
                    return -1;
                }
            }
        }
    } else {
        const long box = IdValue(reference);
        CProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Process_ID = " + DecimalText(SubProcessOfBox(box));
        set.Open();
        const BOOL command = !set.IsEOF() && set.m_Process_Category == "Program Command";
        const CString name = set.IsEOF() ? CString() : set.m_Name;
        set.Close();
        if (command) {
            const int scope = name.Find("::");
            const CString kind = scope < 0 ? name : name.Mid(scope + 2);
            const CString button = scope < 0 ? CString() : name.Left(scope);
            if (BeginsWith(kind, "Button Input"))
                return 1;
            if (BeginsWith(kind, "Button Load") || BeginsWith(kind, "Button Create") ||
                BeginsWith(kind, "Button Save")) {
                std::vector<long> provided;
                if (BeginsWith(kind, "Button Load")) {
                    CFormSubMatterSet rows(theModelDatabase.m_pDatabase);
                    rows.m_strFilter = "Database_TableID > -1";
                    rows.Open();
                    for (; !rows.IsEOF(); rows.MoveNext())
                        provided.push_back(rows.m_SubMatter_ID);
                    rows.Close();
                } else {
                    CMatterSet rows(theModelDatabase.m_pDatabase);
                    rows.Open();
                    for (; !rows.IsEOF(); rows.MoveNext()) {
                        if (BeginsWith(rows.m_Data_Type, "Database Auto Key") ||
                            BeginsWith(rows.m_Data_Type, "Database Key"))
                            provided.push_back(rows.m_Matter_ID);
                    }
                    rows.Close();
                }
                neededIds.Remove(' ');
                neededIds = ";" + neededIds + ";";
                CrossOffIds(neededIds, provided);
                if (NothingNeeded(neededIds))
                    return 1;
            } else if (BeginsWith(kind, "Button Select") || BeginsWith(kind, "Button Login")) {
                long dialog = -1;
                const long buttonItem = IdValue(button);
                if (buttonItem >= 0) {
                    CFormSubMatterSet rows(theModelDatabase.m_pDatabase);
                    rows.m_strFilter = "SubMatter_ID = " + DecimalText(buttonItem);
                    rows.Open();
                    if (!rows.IsEOF())
                        dialog = rows.m_Run_A_Dialog_Form;
                    rows.Close();
                }
                {
                    neededIds = RemoveListItems(neededIds, ListObjectItemIds(DecimalText(dialog)));
                    while (neededIds.Replace("; ", ";") + neededIds.Replace(" ;", ";") + neededIds.Replace(";;", ";") >
                           0) {
                    }
                    neededIds.TrimLeft();
                    if (NothingNeeded(neededIds))
                        return 1;
                }
            }
        }
        AddLinkStates("NextProcessTag = " + DecimalText(box), predecessors);
    }

    for (const CString& next : predecessors) {
        if (next.IsEmpty())
            continue;
        if (next.Left(1) == "-") {
            const CString path = visitedPath.IsEmpty() ? next : visitedPath + ";" + next;
            return CheckWorkflowDataFlow(objectId, next, reference, path, neededIds);
        }
        CString box = next;
        if (IsIdText(box))
            return CheckWorkflowDataFlow(objectId, box, reference, visitedPath, neededIds);
        TellUser("Error! From the starting previous state tag (tag = " + next + " ) is not a number.\n", MB_OK);
        return -1;
    }
    return 0;
}
