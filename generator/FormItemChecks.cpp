// The checks and repairs of the form items: buttons linked to what they act on (a dialog, a table,
// returned data, a login table), the select rules as generated code, buttons that cannot work
// generated hidden, and each form's returned-data list marked for its display-all button.

#include "generator/CodeGenerator.h"

#include "common/LabelText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "generator/ObjectRecords.h"
#include "generator/GenerationReport.h"
#include "platform/core/ObList.h"
#include "platform/ui/MessageBox.h"

#include <unordered_map>

namespace {

BOOL OpensDialog(const CString& kind)
{
    return kind == "Button Add" || kind == "Button Change" || kind == "Button Open";
}

} // namespace

// The designer places the default buttons of a new form as one group, led by the first of them:
// a button in the group of another item is one of those defaults. An opener among them that
// opens no dialog, or a Delete that deletes from no table, is generated hidden (see
// HideUnlinkedButtons), so the form works without it and the designer, who never placed it, is
// told nothing of it.
BOOL CCodeGenerator::IsUnlinkedDefaultButton(const CGenMatterRecord& item)
{
    const CString& kind = FormItemKindOf(item);
    return (OpensDialog(kind) || kind == "Button Delete") && FormItemTargetFormOf(item) < 0 && FormItemGroupOf(item) != FormItemIdOf(item);
}

// The checks made on each item inside the pass, right after its conditions and list items.
void CCodeGenerator::CheckItemInPass(CGenMatterRecord* item)
{
    const CString kind = FormItemKindOf(*item);
    CString idText = DecimalText(FormItemIdOf(*item));
    if (IsUnlinkedDefaultButton(*item)) {
        // Nothing to tell (see IsUnlinkedDefaultButton).
    } else if (OpensDialog(kind) && FormItemTargetFormOf(*item) < 0)
        TellUser("Caution  ! your ' " + kind + " ' ( its id = " + idText + " ) " +
                          "did not link to a dialog.You may delete it or fix it.",
                      MB_OK);
    else if (kind == "Button Delete Record" && FormItemTargetFormOf(*item) < 0)
        ReportError("Caution  ! your button 'Delete Record' ( its id = " + idText + " ) " + "did not link to a table.\n");
    else if (OpensDialog(kind) && FormItemSpecialOf(*item).IsEmpty())
        TellUser("Caution! your '" + kind + "' ( its id = " + idText + " ) " +
                          "did not define its returned data.\n" + "The generated codes will not be a complete project.\n",
                      MB_OK);
    else if (kind == "Directory Tree" && (FormItemSpecialOf(*item).IsEmpty() || FormItemNameOf(*item).IsEmpty()))
        ReportError("Caution ! your ' " + kind + " ' ( its id = " + idText + " ) " + "did not define completely.\n" +
                    "The generated codes will not be a complete project.\n");

    if (FormItemTargetFormOf(*item) > -1 && kind == "Button Delete") {
        m_nDeleteButtonItemIds.push_back(FormItemIdOf(*item));
        m_nDeleteButtonFormIds.push_back(FormItemFormOf(*item));
        m_nDeleteButtonTargetIds.push_back(FormItemTargetFormOf(*item));
        m_nDeleteButtonCount = (int)m_nDeleteButtonItemIds.size();
    }
    if ((m_nSubmitItemId < 0 || m_nSubmitItemId == FormItemFormOf(*item)) && FormItemShowNameOf(*item) == "_Self_Transfer")
        m_strSelfTransferItem = FormItemNameOf(*item) + "_" + idText;
}

// An item limited by another item must hold data of the same type.
void CCodeGenerator::CheckEqualToType(CGenMatterRecord* item)
{
    if (FormItemEqualToOf(*item) <= -1)
        return;
    CGenMatterRecord* own = FindObject(FormItemIdOf(*item));
    CGenMatterRecord* limit = FindObject(FormItemEqualToOf(*item));
    CString ownType = own ? ObjectClassNameOf(*own) : CString();
    CString limitType = limit ? ObjectClassNameOf(*limit) : CString();
    if (limitType.IsEmpty() || limitType != ownType)
        ReportError("Error! in the form (ID = " + DecimalText(FormItemFormOf(*item)) + "), \n" + "the item (ID = " +
                    DecimalText(FormItemIdOf(*item)) + ") has a limited from " + "the item (ID = " + DecimalText(FormItemEqualToOf(*item)) +
                    ").\n" +
                    "A problem is:  their data type are not the same. You must change their data type to be the same.\n");
}

void CCodeGenerator::CheckFormItemDefinitions()
{
    CheckTableButtons();
    EndProgress();
    ResolveLoginTables();
    HideUnlinkedButtons();
    MarkDisplayAllButtons();
}

// Buttons that work on a table: the table must be named, and a select rule becomes generated code.
void CCodeGenerator::CheckTableButtons()
{
    for (CGenMatterRecord* item : RecordsOf(m_pFormItemList)) {
        if (FormItemOwnerTypeOf(*item).Left(14) == "Database Table")
            continue;
        const CString& kind = FormItemKindOf(*item);
        if (kind == "Button Clean Database" && FormItemTargetFormOf(*item) < 0)
            ReportError("Error ! The 'Button Clean Database' (id = " + DecimalText(FormItemIdOf(*item)) + ") definition " +
                        "did not indicate a database table id for deleting all its records.");
        if (kind != "Button Select" && kind != "Button Select All" && kind != "Button Select Deleting" &&
            kind != "Button Select Changing")
            continue;
        if (FormItemTargetFormOf(*item) < 0)
            ReportError("Error ! The 'Button Select' (id = " + DecimalText(FormItemIdOf(*item)) + ") definition " +
                        "did not indicate a database table id for loading select rule.\n" +
                        "Maybe, the button located form or web page did not indicate a database table as ita data "
                        "source.\n");
        RewriteSelectRule(item);
    }
}

// Every item label of a select rule becomes a field of the button's own table (through the
// record-set pointer), a date converted from a form variable, or the form variable itself.
void CCodeGenerator::RewriteSelectRule(CGenMatterRecord* item)
{
    CString text = FormItemRuleOf(*item);
    CString name, id, before, after;
    for (int pos = 0; FindNextLabel(pos, text, name, id, before, after);) {
        long memberId = -1;
        CGenMatterRecord* member = TryTextToLong(id, memberId) ? FindMember(memberId) : nullptr;
        if (!member)
            continue;
        CString replacement;
        if (MemberLinkContainerIdOf(*member) == FormItemTargetFormOf(*item))
            replacement = "pC" + MemberLinkContainerNameOf(*member) + "Set->m_" + MemberLinkMemberNameOf(*member);
        else if (MemberLinkMemberClassNameOf(*member) == "CTime")
            replacement = "theCnv.String_To_DateTime(" + MemberLinkMemberNameOf(*member) + "_" + id + ")";
        else
            replacement = MemberLinkMemberNameOf(*member) + "_" + id;
        text = before + replacement + after;
        pos = before.GetLength() + replacement.GetLength();
    }
    SetFormItemRule(*item, text);
}

// A login button without a table logs in against the one database table its form's items belong to;
// the table found is written into the button's row.
void CCodeGenerator::ResolveLoginTables()
{
    if (m_loginButtons.empty())
        return;
    std::unordered_map<long, std::vector<CGenMatterRecord*>> tableMembers;
    for (CGenMatterRecord* member : RecordsOf(m_pMemberList))
        if (MemberLinkContainerIsTable(*member) == 1)
            tableMembers[MemberLinkMemberIdOf(*member)].push_back(member);
    CRecordView items = RecordsOf(m_pFormItemList);

    for (const auto& [formId, buttonId] : m_loginButtons) {
        const CString missing = "Error! A 'Button Login' (id = " + DecimalText(buttonId) +
                                " ) has not set its 'login database table' name.\n" +
                                "The generated codes will not be a complete project.\n" +
                                "You should go back and fix this problem.";
        long table = -1;
        for (CGenMatterRecord* item : items) {
            if (FormItemFormOf(*item) != formId)
                continue;
            auto found = tableMembers.find(FormItemIdOf(*item));
            if (found == tableMembers.end())
                continue;
            for (CGenMatterRecord* member : found->second) {
                if (table == -1)
                    table = MemberLinkContainerIdOf(*member);
                else if (MemberLinkContainerIdOf(*member) != table)
                    ReportError(missing);
            }
        }
        if (table == -1) {
            ReportError(missing);
            continue;
        }
        for (CGenMatterRecord* item : items)
            if (FormItemIdOf(*item) == buttonId) {
                SetFormItemTargetForm(*item, table);
                break;
            }
        EditFormItemRow(formId, buttonId, [table](CFormSubMatterSet& row) { row.m_Run_A_Dialog_Form = table; });
    }
}

// Buttons that cannot work are generated hidden: save, load and create buttons of a form without
// database data, dialog buttons without a dialog, delete buttons without a table outside a grid.
void CCodeGenerator::HideUnlinkedButtons()
{
    std::unordered_map<long, long> formTables;
    for (CGenMatterRecord* item : RecordsOf(m_pFormItemList)) {
        const CString& kind = FormItemKindOf(*item);
        CString formIdText = DecimalText(FormItemFormOf(*item));
        if (kind.Left(11) == "Button Save" || kind.Left(11) == "Button Load" || kind.Left(13) == "Button Create") {
            auto known = formTables.find(FormItemFormOf(*item));
            if (known == formTables.end()) {
                long table = -1;
                for (CGenMatterRecord* transfer : RecordsOf(m_pFormTransferList))
                    if (FormTransferFormOf(*transfer) == FormItemFormOf(*item)) {
                        table = FormTransferTableOf(*transfer);
                        break;
                    }
                auto items = m_formItemTables.find(FormItemFormOf(*item));
                if (items != m_formItemTables.end())
                    table = items->second;
                known = formTables.emplace(FormItemFormOf(*item), table).first;
            }
            if (known->second == -1) {
                TellUser("Warning! In this form has no database data. So this 'Button Save' (ID= " +
                                  DecimalText(FormItemIdOf(*item)) + " ) is useless.\n" +
                                  "You need delete it or add database data on the form ! ",
                              MB_OK);
                SetFormItemHidingCondition(*item, "TRUE");
            }
        } else if (OpensDialog(kind) && FormItemTargetFormOf(*item) == -1) {
            SetFormItemHidingCondition(*item, "TRUE");
        } else if (kind == "Button Delete" && FormItemTargetFormOf(*item) == -1) {
            CFormSubMatterSet group(theModelDatabase.m_pDatabase);
            group.m_strFilter = "FormingMatter_ID  = " + formIdText + " AND SubMatter_ID = " + DecimalText(FormItemGroupOf(*item));
            group.Open();
            if (!group.IsEOF() && group.m_Item_Type.Left(10) != "Grid Table")
                SetFormItemHidingCondition(*item, "TRUE");
            group.Close();
        }
    }
}

// A form's returned-data list keeps only the entries whose objects exist, under their current
// names, and includes its display-all button, whose text marks its own place with "!".
void CCodeGenerator::MarkDisplayAllButtons()
{
    CRecordView items = RecordsOf(m_pFormItemList);
    for (CGenMatterRecord* transfer : RecordsOf(m_pFormTransferList)) {
        CGenMatterRecord* button = nullptr;
        for (CGenMatterRecord* item : items)
            if (FormItemFormOf(*item) == FormTransferFormOf(*transfer) && FormItemKindOf(*item) == "Button Display All") {
                button = item;
                break;
            }
        if (!button || FormItemIdOf(*button) == -1)
            continue;
        SetFormItemSpecial(*button, CString());
        CString list, marks;
        BOOL bKept = FALSE, bOwnSeen = FALSE;
        CString rest = FormTransferReturnListOf(*transfer);
        while (!rest.IsEmpty()) {
            int semicolon = rest.Find(';');
            CString entry = semicolon >= 0 ? rest.Left(semicolon) : rest;
            rest = semicolon >= 0 ? rest.Mid(semicolon + 1) : CString();
            entry.TrimLeft();
            int colon = entry.Find(':');
            CString idText = colon >= 0 ? entry.Mid(colon + 1) : entry;
            idText.TrimRight();
            long id = -1;
            CGenMatterRecord* object = TryTextToLong(idText, id) ? FindObject(id) : nullptr;
            if (!object)
                continue;
            CString kept = ObjectNameOf(*object) + ":" + idText;
            BOOL bOwn = id == FormItemIdOf(*button);
            bOwnSeen = bOwnSeen || bOwn;
            if (!bKept)
                marks = bOwn ? "!" + kept : CString();
            else
                marks += bOwn ? "; !" + kept : CString(";");
            list += (bKept ? ";" : "") + kept;
            bKept = TRUE;
        }
        if (!bOwnSeen)
            if (CGenMatterRecord* own = FindObject(FormItemIdOf(*button))) {
                CString entry = ObjectNameOf(*own) + ":" + DecimalText(FormItemIdOf(*button));
                if (list.IsEmpty()) {
                    list = entry;
                    marks = "!" + entry;
                } else {
                    list += ";" + entry;
                    marks += "; !" + entry;
                }
            }
        SetFormTransferReturnList(*transfer, list);
        SetFormItemSpecial(*button, marks);
    }
}
