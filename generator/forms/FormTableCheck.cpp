// The check of a form before its files are written: its items split into those that belong to no
// database table and the tables it shows, ordered so that each table loads after the tables its
// items take values from (Equal-To settings and reset definitions naming an auto key).

#include "generator/CodeGenerator.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "formrules/FormTableOrder.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "generator/ObjectRecords.h"
#include "generator/GenerationReport.h"
#include "model/ModelService.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>

namespace {

// The tables of one form that its arrays hold.
constexpr int kFormTables = 10;

BOOL HoldsNoData(const CString& kind)
{
    return kind.Left(6) == "Button" || kind.Left(5) == "Label" || kind.Left(7) == "Picture" || kind == "GroupBox" ||
           kind == "Directory Tree";
}

} // namespace

long CCodeGenerator::CheckFormEqualToResetCycles(long formId, long* nonTableCount, std::vector<long>& nonTableIds,
                                                 long* tableCount, long* tableIds, long* tableFlags,
                                                 CString* tableNames)
{
    // Member links: number 1 the container, 2 the member, 7 the container is a table, 9 key kind.
    CRecordView links = RecordsOf(m_pMemberList);
    std::vector<FormTableSlot> slots;
    CString resetList;
    BOOL tooManyReported = FALSE;

    for (const CFormItemRow& row : FormItemRows(formId)) {
        if (HoldsNoData(row.itemType))
            continue;
        const long item = row.itemId;
        CGenMatterRecord* tableLink = nullptr;
        for (CGenMatterRecord* link : links)
            if (MemberLinkMemberIdOf(*link) == item && MemberLinkContainerIsTable(*link) == 1) {
                tableLink = link;
                break;
            }
        // A combo box with a list of its own fills itself from that list, not from its table.
        if (row.itemType.Left(8) == "ComboBox" && (!row.buttonAttribute.IsEmpty() || !row.picture.IsEmpty()))
            tableLink = nullptr;
        if (!tableLink) {
            if ((long)nonTableIds.size() < *nonTableCount + 1)
                nonTableIds.resize(*nonTableCount + 1, -1);
            nonTableIds[*nonTableCount] = item;
            ++*nonTableCount;
            continue;
        }
        const long table = MemberLinkContainerIdOf(*tableLink);
        FormTableSlot* slot = nullptr;
        for (FormTableSlot& known : slots)
            if (known.table == table) {
                slot = &known;
                break;
            }
        const long equalTo = row.equalTo;
        if (!slot) {
            if ((int)slots.size() + *tableCount >= kFormTables) {
                // The form's tables hold ten: the items of a further table are not written.
                if (!tooManyReported) {
                    CString message =
                        NativeLanguageMode == 1
                            ? "错误 ! 窗体(编号 = " + IntToText((int)formId) + " ) 使用了十个以上的数据库表, 数据库表 (编号 = " +
                                  IntToText((int)table) + " ) 及其后的表的项不会生成.\n"
                            : "Error ! The form (id = " + IntToText((int)formId) +
                                  " ) shows members of more than ten database tables;\nthe items of the table (id = " +
                                  IntToText((int)table) + " ) and of later tables are left out.\n";
                    TellUser(message, MB_OK);
                    theApp.WriteLog(message);
                    SetError(1);
                    tooManyReported = TRUE;
                }
                continue;
            }
            slots.push_back({table, {}});
            slot = &slots.back();
            // The first item of a table: its Equal-To setting counts, its reset definition not.
            if (equalTo >= 0)
                for (CGenMatterRecord* link : links)
                    if (MemberLinkContainerIsTable(*link) != 0 && MemberLinkContainerIdOf(*link) != table && MemberLinkMemberIdOf(*link) == equalTo) {
                        slot->references.push_back(MemberLinkContainerIdOf(*link));
                        break;
                    }
            continue;
        }
        const CString& reset = row.resetData;
        if (equalTo < 0 && reset.IsEmpty())
            continue;
        for (CGenMatterRecord* link : links) {
            if (MemberLinkContainerIsTable(*link) == 0 || MemberLinkContainerIdOf(*link) == table)
                continue;
            // Only a reset definition that is exactly ":" and an auto key's id names it.
            BOOL byReset = !reset.IsEmpty() && (MemberLinkKeyFlagsOf(*link) & 0x60) != 0 &&
                           reset == ":" + IntToText((int)MemberLinkMemberIdOf(*link));
            if (MemberLinkMemberIdOf(*link) != equalTo && !byReset)
                continue;
            slot->references.push_back(MemberLinkContainerIdOf(*link));
            if (byReset)
                resetList += ":" + IntToText((int)item) + ";";
            break;
        }
    }

    FormTableOrder order;
    for (long i = 0; i < *tableCount && i < kFormTables; ++i) {
        order.tables.push_back(tableIds[i]);
        order.flags.push_back(tableFlags[i]);
        order.texts.push_back(tableNames[i]);
        order.slots.push_back(-1);
    }
    auto giveBack = [&]() {
        *tableCount = std::min<long>((long)order.tables.size(), kFormTables);
        for (long i = 0; i < *tableCount; ++i) {
            tableIds[i] = order.tables[i];
            tableFlags[i] = order.flags[i];
            tableNames[i] = order.texts[i];
        }
    };
    if (slots.empty())
        return 1;
    if (OrderFormTables(slots, order) >= 0) {
        // The report is in English whatever the interface language: the error log is read as one.
        CString message = "Error ! The form (id = " + IntToText((int)formId) + " ) has two items, \n" +
                          "their 'database Equale-To' and 'reset' values are pointing to each other or circle.1.\n";
        if (!resetList.IsEmpty())
            message += "Try to delete a reset definition of object list: " + theModelService.RefreshIdListNames(resetList);
        TellUser(message, MB_OK);
        theApp.WriteLog(message);
        giveBack();
        SetError(1);
        return 0;
    }
    MoveUnreferencingTablesFirst(slots, order);
    giveBack();
    return 1;
}
