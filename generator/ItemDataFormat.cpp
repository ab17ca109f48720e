#include "generator/ItemDataFormat.h"

#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"

namespace {

const long kUserChangeable = 0x2;

enum class FormatAction { None, Decimals2, Decimals4, Mask };

struct KindFormat
{
    const char* kind;
    BOOL bPrefix;
    FormatAction action;
    const char* baseKind; // null: the kind stays
    BOOL bClearChangeable;
    long addedFlags;
};

// Tested in this order; the first kind that matches decides.
const KindFormat kKindFormats[] = {
    {"EditBox_2", FALSE, FormatAction::Decimals2, "EditBox", FALSE, 0},
    {"EditBox_4", FALSE, FormatAction::Decimals4, "EditBox", FALSE, 0},
    {"EditBox_Execution", FALSE, FormatAction::None, nullptr, FALSE, 0},
    {"EditBox_", TRUE, FormatAction::Mask, nullptr, FALSE, 0},
    {"ListBox_2", FALSE, FormatAction::Decimals2, "ListBox", TRUE, 0},
    {"ListBox_4", FALSE, FormatAction::Decimals4, "ListBox", TRUE, 0},
    {"ListBox_Filled_Form", FALSE, FormatAction::None, "ListBox", FALSE, 0x200},
    {"ListBox_Execution", FALSE, FormatAction::None, "ListBox", FALSE, 0x100},
    {"ListBox_Execution_FF", FALSE, FormatAction::None, "ListBox", FALSE, 0x300},
    {"ListBox_Execution_FP", FALSE, FormatAction::None, "ListBox", FALSE, 0x100},
    {"ListBox_", TRUE, FormatAction::Mask, nullptr, FALSE, 0},
    {"Grid Table_2", FALSE, FormatAction::Decimals2, "Grid Table", TRUE, 0},
    {"Grid Table_4", FALSE, FormatAction::Decimals4, "Grid Table", TRUE, 0},
    {"Grid Table_Filled_Form", FALSE, FormatAction::None, "Grid Table", FALSE, 0x200},
    {"Grid Table_Execution", FALSE, FormatAction::None, "Grid Table", FALSE, 0x100},
    {"Grid Table_Execution_FF", FALSE, FormatAction::None, "Grid Table", FALSE, 0x300},
    {"Grid Table_Execution_FP", FALSE, FormatAction::None, "Grid Table", FALSE, 0x100},
    {"Grid Table_", TRUE, FormatAction::Mask, nullptr, FALSE, 0},
    {"ComboBox_2", FALSE, FormatAction::Decimals2, "ComboBox", TRUE, 0},
    {"ComboBox_4", FALSE, FormatAction::Decimals4, "ComboBox", TRUE, 0},
    {"ComboBox_Filled_Form", FALSE, FormatAction::None, "ComboBox", FALSE, 0x200},
    {"ComboBox_Execution", FALSE, FormatAction::None, "ComboBox", FALSE, 0x100},
    {"ComboBox_Execution_FF", FALSE, FormatAction::None, "ComboBox", FALSE, 0x300},
    {"ComboBox_Execution_FP", FALSE, FormatAction::None, "ComboBox", FALSE, 0x100},
    {"ComboBox_", TRUE, FormatAction::Mask, nullptr, FALSE, 0},
};

BOOL KindMatches(const CString& kind, const KindFormat& format)
{
    if (!format.bPrefix)
        return kind == format.kind;
    CString prefix(format.kind);
    return kind.Left(prefix.GetLength()) == prefix;
}

// The item's own label, standing for its current value: programming name, ":" and id.
CString OwnLabel(const CGenMatterRecord& item)
{
    return FormItemNameOf(item) + ":" + IntToText((int)FormItemIdOf(item));
}

BOOL HasDatePart(const CString& mask)
{
    for (const char* part : {"mm", "MM", "dd", "DD", "yy", "YY"})
        if (mask.Find(part) >= 0)
            return TRUE;
    return FALSE;
}

// The generated program's format macros of a number and of a number held as text.
const char kDecimalFormat[] = "_DECIMAL_FORMAT_";
const char kDecimalTextFormat[] = "_DECIMAL_FORMAT_S_";

} // namespace

int TakeDecimalFormat(CGenMatterRecord& item)
{
    CString& expression = FormItemResetExpressionToEdit(item);
    for (const char* macro : {kDecimalFormat, kDecimalTextFormat}) {
        const CString head = CString(macro) + "(";
        if (expression.Left(head.GetLength()) != head || expression.Right(1) != ")")
            continue;
        const CString inner = expression.Mid(head.GetLength(), expression.GetLength() - head.GetLength() - 1);
        const int comma = inner.ReverseFind(',');
        const CString count = comma >= 0 ? inner.Mid(comma + 1) : CString();
        if (count != "2" && count != "4")
            continue;
        const CString wrapped = inner.Left(comma);
        expression = wrapped == OwnLabel(item) ? CString() : wrapped;
        return count == "2" ? 2 : 4;
    }
    return -1;
}

void ApplyItemDataFormat(CGenMatterRecord& item, const CGenMatterRecord* ownObject)
{
    CString type = ownObject ? ObjectClassNameOf(*ownObject) : CString();
    BOOL bDecimal = type == "float" || type == "double";
    BOOL bTime = type == "CTime" || type == "Date" || type == "Time";
    CString& expression = FormItemResetExpressionToEdit(item);

    for (const KindFormat& format : kKindFormats) {
        if (!KindMatches(FormItemKindOf(item), format))
            continue;
        switch (format.action) {
        case FormatAction::Decimals2:
        case FormatAction::Decimals4:
            if (expression.IsEmpty())
                expression = OwnLabel(item);
            expression = CString(bDecimal ? kDecimalFormat : kDecimalTextFormat) + "(" + expression + "," +
                         (format.action == FormatAction::Decimals2 ? "2" : "4") + ")";
            break;
        case FormatAction::Mask: {
            CString mask = FormItemKindOf(item).Mid(CString(format.kind).GetLength());
            mask.TrimRight();
            if (!HasDatePart(mask))
                return;
            SetFormItemFlags(item, FormItemFlagsOf(item) & ~kUserChangeable);
            if (expression.IsEmpty())
                expression = OwnLabel(item);
            expression = CString(bDecimal ? "_TIMEDATE_FORMAT_(" : "_TIMEDATE_FORMAT_S_(") + expression + ",\"" +
                         mask + "\")";
            SetFormItemKind(item, "EditBox");
            SetFormItemDateMask(item, mask);
            return;
        }
        case FormatAction::None:
            break;
        }
        if (format.baseKind)
            SetFormItemKind(item, format.baseKind);
        if (format.bClearChangeable)
            SetFormItemFlags(item, FormItemFlagsOf(item) & ~kUserChangeable);
        SetFormItemFlags(item, FormItemFlagsOf(item) | format.addedFlags);
        return;
    }

    if (bTime && !expression.IsEmpty()) {
        SetFormItemFlags(item, FormItemFlagsOf(item) & ~kUserChangeable);
        expression = "_STRING_TO_TIMESTRING(" + expression + ")";
    }
}
