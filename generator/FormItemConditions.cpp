// The rest of each iteration of the form item pass: the object the item shows and the table it
// belongs to, its name in a captured web page, its reset expression, format and hiding and
// disable conditions as generated code, the list items of a move button, the data filters of each
// form per table, the per-item checks, its group and the kind of a hidden grid.

#include "generator/CodeGenerator.h"
#include "generator/FormItemRowSets.h"

#include "common/LabelText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "formrules/FormStore.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "generator/ItemDataFormat.h"
#include "generator/GenerationReport.h"
#include "model/ModelService.h"
#include "platform/core/ObList.h"
#include "platform/ui/MessageBox.h"

namespace {

// Between the filters of one table in the generated code: they are joined with " AND ".
const char kFilterJoiner[] = "\r\n\t\t\t\t\t\t\t+ \" AND \" + ";

} // namespace

void CCodeGenerator::PrepareItemNames(CFormItemPassRowSet& row, CGenMatterRecord* item, CGenMatterRecord* web)
{
    SetFormItemOwnerType(*item, CString());
    CGenMatterRecord* member = FindMember(FormItemIdOf(*item));
    if (member) {
        SetFormItemContainer(*item, MemberLinkContainerIdOf(*member));
        SetFormItemName(*item, MemberLinkMemberNameOf(*member));
        SetFormItemDetailName(*web, MemberLinkMemberNameOf(*member));
        SetFormItemShowName(*item, MemberLinkShowNameOf(*member));
        if (CGenMatterRecord* parent = FindObject(MemberLinkContainerIdOf(*member)))
            SetFormItemOwnerType(*item, ObjectDataTypeOf(*parent));
    }
    if (CGenMatterRecord* webObject = FindObject(FormItemDetailWebElementOf(*web)))
        SetFormItemDetailElementName(*web, ObjectShowNameOf(*webObject));
    if (FormItemNameOf(*item).IsEmpty())
        TellUser("Error! to open form again !!!", MB_OK);
    if (!member)
        // Without a member record the item is named after its own object.
        if (CGenMatterRecord* own = FindObject(FormItemIdOf(*item))) {
            SetFormItemName(*item, ObjectNameOf(*own));
            SetFormItemDetailName(*web, ObjectNameOf(*own));
            SetFormItemShowName(*item, ObjectShowNameOf(*own));
        }

    // The element's name in the captured page. An item that stands for no element (-1) has none:
    // the page's rows of elements without an object carry the same -1.
    if (FormItemDetailWebElementOf(*web) > -1) {
        CSubmitFormSet submitted(theModelDatabase.m_pDatabase);
        submitted.m_strFilter = "Submit_Sub_Matter_ID = " + IntToText((int)FormItemDetailWebElementOf(*web));
        submitted.Open();
        if (!submitted.IsEOF())
            SetFormItemDetailElementName(*web, submitted.m_Name);
        submitted.Close();
    }

    if (row.m_Item_Type.Left(8) == "ComboBox" && FormItemOwnerTypeOf(*item).Left(14) == "Database Table" &&
        !row.m_Button_Attribute.IsEmpty())
        SetFormItemOwnerType(*item, "FillData_ComboBox Database Table");
    SetFormItemUsedBy(*item, theModelService.ExpandActorIds(0, row.m_Button_Used_By));

    PrepareResetExpression(row, item);
    ApplyItemDataFormat(*item, FindObject(FormItemIdOf(*item)));
    SetFormItemHidingCondition(*item, TranslateItemCondition(row, row.m_Condition_Of_Hiding, "Error! In the Hiding-Condition of item (id= "));
    SetFormItemDisableCondition(*item, TranslateItemCondition(row, row.m_Condition_Of_Unable, "Error ! In the Unable-Condition of item (id= "));

    CString special = row.m_Form_Special;
    if (row.m_Item_Type == "Button Move" && !special.IsEmpty()) {
        theFormStore.CollectListItemsOfForm(FormItemFormOf(*item), special, m_pFormTransferList);
        row.m_Form_Special = special;
    }
    SetFormItemSpecial(*item, ItemTextWithNames(row.m_Form_Special));

    CollectItemFilter(item);
    CheckItemInPass(item);
    SetFormItemSameData(*item, row.m_Same_Database_Data);
    CheckEqualToType(item);

    const CString& hiding = row.m_Condition_Of_Hiding;
    if ((hiding == "TRUE" || hiding == "true" || hiding == "1") && row.m_Item_Type.Left(10) == "Grid Table")
        SetFormItemKind(*item, "ListBox");
}

// The value the item is reset to, as an expression of the modelling language; an assignment to
// the item itself keeps only its right part.
void CCodeGenerator::PrepareResetExpression(CFormItemPassRowSet& row, CGenMatterRecord* item)
{
    CString text = ItemTextWithNames(row.m_ResetData);
    text.Trim();
    text.Replace("\\&", ";");
    text.Replace("\\;", ";");
    text.Replace(";", "\\&");
    text.TrimRight();

    int separator = text.Find("\\&");
    int equals = text.Find('=');
    if (equals >= 0 && text.Find("if(") < 0 && text.Find("if (") < 0 &&
        (separator < 0 || separator == text.GetLength() - 2)) {
        CString left = text.Left(equals);
        CString right = text.Mid(equals + 1);
        int colon = text.Find(':');
        if (colon >= 0)
            left = colon > equals ? CString() : text.Mid(colon + 1, equals - colon - 1);
        left.Trim();
        if (left == IntToText((int)FormItemIdOf(*item))) {
            right.TrimRight();
            text = right;
        }
    }
    SetFormItemResetExpression(*item, text);

    CString function = row.m_Item_Function;
    function.TrimLeft();
    if (!function.IsEmpty()) {
        CString& expression = FormItemResetExpressionToEdit(*item);
        CString head;
        if (expression.Right(1) == ")" && expression.Find('(') >= 0) {
            head = expression.Left(expression.Find('('));
            head.Trim();
        }
        if (head == function) {
            TellUser("Caution! See the definition of the item '" + FormItemShowNameOf(*item) + "' in form (ID=" +
                              IntToText((int)FormItemFormOf(*item)) + ").\n" + "It has a reset value expression '" +
                              function + "(" + expression + ")" + "'.\n" +
                              "Please design the two same function symbols in one resetting data box.",
                          MB_OK);
            SetError(1);
        }
        expression = function + "(" + expression + ")";
    }

    if (FormItemIdOf(*item) > -1 && !FormItemResetExpressionOf(*item).IsEmpty())
        if (CGenMatterRecord* member = FindMember(FormItemIdOf(*item))) {
            // The expression language's current line becomes the table record set's selection.
            CString closing = ",_nCrnSel_Of_C" + MemberLinkContainerNameOf(*member) + "Set)";
            CString following = ",_nCrnSel_Of_C" + MemberLinkContainerNameOf(*member) + "Set,";
            for (const char* line : {",_LINE_)", ",_LINE_ )", ", _LINE_)", ", _LINE_ )"})
                FormItemResetExpressionToEdit(*item).Replace(line, closing);
            FormItemResetExpressionToEdit(*item).Replace(",_LINE_,)", following);
        }
}

// A hiding or disable condition as a condition of the generated program: checked by the
// expression checker, every item label turned into the item's variable.
CString CCodeGenerator::TranslateItemCondition(CFormItemPassRowSet& row, CString condition, const char* errorHead)
{
    const CGenerationPlace place(row.m_FormingMatter_ID, row.m_SubMatter_ID);
    CString text = ItemTextWithNames(condition);
    text.Trim();
    if (text.IsEmpty())
        text = "FALSE";
    if (text != "TRUE" && text != "FALSE")
        text = TranslateBoolCondition(text);
    CString working = text;
    int scoped = text.Find("::");
    if (scoped >= 0)
        working = text.Mid(scoped + 2);

    int colon = FindOutsideQuotes(working, ":");
    if (colon < 0)
        return text == "TRUE" || text == "true" || text == "True" ? "TRUE" : "FALSE";
    CString result;
    while (colon >= 0) {
        CString head, name, id, rest;
        SplitLabelAt(working, colon, head, name, id, rest);
        long objectId = -1;
        CGenMatterRecord* object = nullptr;
        if (!id.IsEmpty() && TryTextToLong(id, objectId))
            object = FindObject(objectId);
        if (!object) {
            ReportError(errorHead + IntToText((int)row.m_SubMatter_ID) + " ) " + "on form ( id= " +
                        IntToText((int)row.m_FormingMatter_ID) + " ) \r\n" + "some id (= " + id +
                        " ) did not exist its object,  Please chech it first before continue to code.\n");
            break;
        }
        CString variable = ObjectNameOf(*object) + "_" + id;
        working = head + variable + rest;
        result = working;
        // The next label lies after the variable just written.
        colon = working.Find(':', head.GetLength() + variable.GetLength());
    }
    return result;
}

// A data item bound to a database table adds its filter to its form's filters of that table.
void CCodeGenerator::CollectItemFilter(CGenMatterRecord* item)
{
    if (FormItemOwnerTypeOf(*item).Left(14) != "Database Table" || FormItemRuleOf(*item).IsEmpty())
        return;
    CString filter = FormItemRuleOf(*item);
    filter.TrimLeft();
    auto& slots = m_itemFilters[FormItemFormOf(*item)];
    for (auto& slot : slots)
        if (slot.first == FormItemContainerOf(*item)) {
            slot.second += (slot.second.IsEmpty() ? CString() : CString(kFilterJoiner)) + filter;
            return;
        }
    slots.emplace_back(FormItemContainerOf(*item), filter);
}

// Every item of a form bound to a table carries the AND of that form's filters of the table.
void CCodeGenerator::DistributeItemFilters()
{
    for (POSITION pos = m_pFormItemList->GetHeadPosition(); pos;) {
        auto* item = static_cast<CGenMatterRecord*>(m_pFormItemList->GetNext(pos));
        if (FormItemOwnerTypeOf(*item).Left(14) != "Database Table")
            continue;
        auto form = m_itemFilters.find(FormItemFormOf(*item));
        if (form == m_itemFilters.end())
            continue;
        for (const auto& slot : form->second)
            if (slot.first == FormItemContainerOf(*item)) {
                SetFormItemRule(*item, slot.second);
                break;
            }
    }
}
