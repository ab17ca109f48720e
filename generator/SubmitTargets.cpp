// The last phases of the model preparation: one record per item a form or web page sends to a
// target, the shown name and users of every web page, and the condition under which a table's
// record set holds a complete keyed record, kept in every member of the table.

#include "generator/CodeGenerator.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "model/ModelService.h"
#include "platform/core/ObList.h"

#include <unordered_map>

namespace {

// Takes the entry before the first ";" off the front of the list (all of it when there is none).
CString SubmitTargetsTakeEntry(CString& list)
{
    int semicolon = list.Find(';');
    if (semicolon < 0) {
        CString entry = list;
        list.Empty();
        return entry;
    }
    CString entry = list.Left(semicolon);
    list = list.Mid(semicolon + 1);
    return entry;
}

// The target list without its brace groups: a;{x,y};b gives a;;b.
CString WithoutBraceGroups(CString text)
{
    CString kept;
    for (int open = text.Find('{'); open >= 0; open = text.Find('{')) {
        CString before = text.Left(open);
        before.TrimRight();
        kept += before;
        int close = text.Find('}', open);
        text = text.Mid(close >= 0 ? close + 1 : open + 1);
        text.TrimLeft();
    }
    return kept + text;
}

} // namespace

// (The users of the web pages read no form item: they are read with the entry-independent phases,
// ReadWebPageUsers from PrepareSharedPhases.)
void CCodeGenerator::PrepareSubmitTargets()
{
    ReadSubmitTargets();
    BuildTableKeyConditions();
}

void CCodeGenerator::ReadSubmitTargets()
{
    m_pSubmitTargetList = new CObList(10);
    CSubmitTargetsSet targets(theModelDatabase.m_pDatabase);
    targets.Open();
    for (; !targets.IsEOF(); targets.MoveNext()) {
        CString sent = targets.m_Send_Same_Data_List, target = targets.m_Target_Data_List,
                received = targets.m_Receive_Data_List;
        sent.TrimRight();
        target.TrimRight();
        received.TrimRight();
        target = WithoutBraceGroups(target);
        const CString targetList = target;
        if (sent.IsEmpty())
            sent = ";";
        auto makeRecord = [&]() {
            auto* record = new CGenMatterRecord;
            SetSubmitTargetForm(*record, targets.m_FormingMatterID);
            SetSubmitTargetItem(*record, targets.m_SubMatterID);
            SetSubmitTargetSentItem(*record, -1);
            SetSubmitTargetTargetItem(*record, -1);
            SetSubmitTargetAddress(*record, targets.m_Target_Address);
            SetSubmitTargetSentList(*record, targets.m_Send_Same_Data_List);
            SetSubmitTargetContext(*record, targets.m_Send_Context);
            SetSubmitTargetRowAddress(*record, targets.m_Target_Address);
            SetSubmitTargetTargetList(*record, targetList);
            SetSubmitTargetType(*record, targets.m_Target_Type);
            m_pSubmitTargetList->AddTail(record);
            return record;
        };
        if (target.IsEmpty()) {
            SetSubmitTargetFormat(*makeRecord(), targets.m_Receive_Data_List);
            continue;
        }
        while (!target.IsEmpty()) {
            sent.TrimRight();
            CString entry = SubmitTargetsTakeEntry(sent);
            entry.TrimRight();
            int colon = entry.Find(':');
            CString sentId = colon >= 0 ? entry.Mid(colon + 1) : CString("-1");

            CString targetEntry = SubmitTargetsTakeEntry(target);
            target.TrimLeft();
            colon = targetEntry.Find(':');
            CString targetId = colon >= 0 ? targetEntry.Mid(colon + 1) : CString("-1");
            CString targetName = colon >= 0 ? targetEntry.Left(colon) : targetEntry;
            targetName.TrimLeft();

            CString format = SubmitTargetsTakeEntry(received);
            received.TrimLeft();
            format.TrimLeft();

            CGenMatterRecord* record = makeRecord();
            if (!entry.IsEmpty() && !targetName.IsEmpty()) {
                long sentNumber = -1, targetNumber = -1;
                if (!TryTextToLong(sentId, sentNumber) || !TryTextToLong(targetId, targetNumber)) {
                    ReportError("Error! The submit target of the item (ID= " + IntToText((int)targets.m_SubMatterID) +
                                ") in the form (ID= " + IntToText((int)targets.m_FormingMatterID) +
                                ")\nsends '" + entry + "' to '" + targetEntry + "', but an id is no number.");
                } else {
                    SetSubmitTargetSentItem(*record, sentNumber);
                    SetSubmitTargetTargetItem(*record, targetNumber);
                    CString variable = entry;
                    theModelService.ConvertIdsToProgrammingNames(variable, 0);
                    variable.Replace(":", "_");
                    SetSubmitTargetSentVariable(*record, variable);
                    CGenMatterRecord* object = sentNumber > -1 ? FindObject(sentNumber) : nullptr;
                    SetSubmitTargetSentClass(*record, object ? ObjectClassNameOf(*object) : CString("char"));
                    SetSubmitTargetTargetName(*record, targetName);
                }
            }
            if (format.Left(1) == "(") {
                format = format.Mid(1);
                if (format.Right(1) == ")")
                    format = format.Left(format.GetLength() - 1);
            }
            if (format.IsEmpty() && m_pFormItemList)
                for (POSITION pos = m_pFormItemList->GetHeadPosition(); pos;) {
                    auto* item = static_cast<CGenMatterRecord*>(m_pFormItemList->GetNext(pos));
                    if (FormItemFormOf(*item) == targets.m_FormingMatterID && FormItemIdOf(*item) == SubmitTargetSentItemOf(*record)) {
                        format = FormItemDateMaskOf(*item);
                        break;
                    }
                }
            SetSubmitTargetFormat(*record, format);
            CGenMatterRecord* targetObject =
                SubmitTargetTargetItemOf(*record) > 0 ? FindObject(SubmitTargetTargetItemOf(*record)) : nullptr;
            SetSubmitTargetTargetClass(*record, targetObject ? ObjectClassNameOf(*targetObject) : CString("CString"));
            if (!target.IsEmpty() && sent.IsEmpty())
                sent = ";";
        }
    }
    targets.Close();
}

// The shown name and the users of every web page, in the order the pages first appear.
void CCodeGenerator::ReadWebPageUsers()
{
    m_pWebPageUserList = new CObList(10);
    std::vector<std::pair<long, CString>> pages;
    std::unordered_map<long, size_t> pageAt;
    CWebSubmitSet submits(theModelDatabase.m_pDatabase);
    submits.Open();
    for (; !submits.IsEOF(); submits.MoveNext()) {
        auto known = pageAt.find(submits.m_Web_Page_Matter_ID);
        if (known == pageAt.end()) {
            pageAt.emplace(submits.m_Web_Page_Matter_ID, pages.size());
            pages.emplace_back(submits.m_Web_Page_Matter_ID, submits.m_Page_Used_By);
        } else if (!submits.m_Page_Used_By.IsEmpty()) {
            pages[known->second].second = submits.m_Page_Used_By;
        }
    }
    submits.Close();
    for (const auto& [pageId, usedBy] : pages) {
        auto* record = new CGenMatterRecord;
        SetWebPageUserPage(*record, pageId);
        m_pWebPageUserList->AddTail(record);
        CMatterSet page(theModelDatabase.m_pDatabase);
        page.m_strFilter = "Matter_ID = " + IntToText((int)pageId);
        page.Open();
        if (!page.IsEOF())
            SetWebPageUserShowName(*record, page.m_FormShow_Name);
        page.Close();
        SetWebPageUserUsedBy(*record, theModelService.ExpandActorIds(0, usedBy));
    }
}

// Each keyed table's record set holds a complete record when it has more than one record and
// every key field is filled; the condition goes to every member of the table.
void CCodeGenerator::BuildTableKeyConditions()
{
    std::unordered_map<long, CString> conditions;
    std::unordered_map<long, CString> tableNames;
    if (m_pTableList)
        for (POSITION pos = m_pTableList->GetHeadPosition(); pos;) {
            auto* table = static_cast<CGenMatterRecord*>(m_pTableList->GetNext(pos));
            tableNames.emplace(TableIdOf(*table), TableNameOf(*table));
        }
    if (m_pObjectList)
        for (POSITION pos = m_pObjectList->GetHeadPosition(); pos;) {
            auto* key = static_cast<CGenMatterRecord*>(m_pObjectList->GetNext(pos));
            BOOL bAutomatic = ObjectDataTypeOf(*key).Left(17) == "Database Auto Key";
            if (!bAutomatic && ObjectDataTypeOf(*key).Left(12) != "Database Key")
                continue;
            CString& condition = conditions[ObjectContainerIdOf(*key)];
            if (condition.IsEmpty()) {
                auto name = tableNames.find(ObjectContainerIdOf(*key));
                CString recordSet = name == tableNames.end() ? CString() : "C" + name->second + "Set";
                condition = "_nTotal_Of_" + recordSet + " > 1";
            }
            condition += " && " + ObjectNameOf(*key) + "_" + IntToText((int)ObjectIdOf(*key)) +
                         (bAutomatic ? " > 0" : "!=\"\"");
        }
    if (m_pMemberList)
        for (POSITION pos = m_pMemberList->GetHeadPosition(); pos;) {
            auto* member = static_cast<CGenMatterRecord*>(m_pMemberList->GetNext(pos));
            auto found = conditions.find(MemberLinkContainerIdOf(*member));
            if (found != conditions.end())
                SetMemberLinkKeyCondition(*member, found->second);
        }
}
