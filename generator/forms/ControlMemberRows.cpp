// The control rows of a form class: for every item that shows a member of one of the form's
// tables, the table's record set, the control class, the member's type class, name and id.

#include "generator/CodeGenerator.h"

#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "generator/ObjectRecords.h"

// Member links: number 1 the container, 2 the member, 7 the container is a table; text 1 the
// container's name, 2 the member's. Form items: number 1 the form, 2 the item; text 1 the kind,
// 4 the container's data type. Objects: text 3 the class of the user data type.

namespace {

// The control class with its separator; null when the item gives no row.
const char* ControlClassOf(const CString& kind, const CString& ownerDataType)
{
    if (kind.Left(8) == "ComboBox")
        return ownerDataType.Left(14) == "Database Table" ? "CComboBox; " : nullptr;
    if (kind.Left(7) == "ListBox")
        return "CListBox; ";
    if (kind == "Directory Tree")
        return "CTreeCtrl; ";
    if (kind.Left(10) == "Grid Table")
        return "CGridTable; ";
    if (kind.Left(7) == "EditBox" || kind == "Edit Window" || kind == "CheckBox" || kind == "Radio Button")
        return "CObList; ";
    return nullptr;
}

} // namespace

BOOL CCodeGenerator::BuildFormViewControlMemberDeclarations(long formId, int tableCount, long* tableIds, CString* block,
                                                            CString*)
{
    return BuildControlMemberRows(formId, tableCount, tableIds, block);
}

BOOL CCodeGenerator::BuildDialogControlMemberDeclarations(long formId, int tableCount, long* tableIds, CString* block,
                                                          CString*)
{
    return BuildControlMemberRows(formId, tableCount, tableIds, block);
}

void CCodeGenerator::AppendControlRows(CGenMatterRecord* link, const std::vector<CGenMatterRecord*>& items,
                                       CString* block)
{
    for (CGenMatterRecord* item : items) {
        if (FormItemIdOf(*item) != MemberLinkMemberIdOf(*link))
            continue;
        const char* control = ControlClassOf(FormItemKindOf(*item), FormItemOwnerTypeOf(*item));
        if (!control)
            continue;
        *block += "C" + MemberLinkContainerNameOf(*link) + "Set; " + control;
        if (CGenMatterRecord* member = FindObjectRecord(MemberLinkMemberIdOf(*link)))
            *block += ObjectCodeTypeOf(*member) + "; ";
        *block += MemberLinkMemberNameOf(*link) + "; " + IntToText((int)MemberLinkMemberIdOf(*link)) + "; ";
    }
}

BOOL CCodeGenerator::BuildControlMemberRows(long formId, int tableCount, long* tableIds, CString* block)
{
    std::vector<CGenMatterRecord*> items;
    for (CGenMatterRecord* item : RecordsOf(m_pFormItemList))
        if (FormItemFormOf(*item) == formId)
            items.push_back(item);
    if (tableCount == 1) {
        // A form on one table: the links of that table, in list order, give the same rows as the
        // walk of every member link of the model, which would make every form of a large model
        // cost as much as the whole model.
        for (CGenMatterRecord* link : MemberLinksOfOwner(tableIds[0]))
            if (MemberLinkContainerIsTable(*link) != 0)
                AppendControlRows(link, items, block);
        return TRUE;
    }
    for (CGenMatterRecord* link : RecordsOf(m_pMemberList)) {
        if (MemberLinkContainerIsTable(*link) == 0)
            continue;
        for (int i = 0; i < tableCount; ++i) {
            if (tableIds[i] != MemberLinkContainerIdOf(*link))
                continue;
            AppendControlRows(link, items, block);
        }
    }
    return TRUE;
}
