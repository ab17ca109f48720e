// The display formats carried in item kinds: base kinds, list modes, format macros and masks.

#include "generator/ItemDataFormat.h"

#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"

#include <gtest/gtest.h>

namespace {

struct FormatCase
{
    const char* kind;
    const char* object; // "Price" (double, 17), "Code" (long, 5), "Born" (CTime, 9) or "" (none, 5)
    const char* expression;
    const char* wantKind;
    const char* wantExpression;
    long wantFlags; // from 0x6: user-changeable and empty allowed
    const char* wantMask;
};

const long kStart = 0x6;
const long kCleared = 0x4;

const FormatCase kCases[] = {
    // The worked examples.
    {"EditBox_2", "Price", "", "EditBox", "_DECIMAL_FORMAT_(Price:17,2)", kStart, ""},
    {"ComboBox_4", "Code", "Code:5", "ComboBox", "_DECIMAL_FORMAT_S_(Code:5,4)", kCleared, ""},
    {"Grid Table_mmddyy", "Code", "", "EditBox", "_TIMEDATE_FORMAT_S_(Code:5,\"mmddyy\")", kCleared, "mmddyy"},
    {"EditBox", "Born", "Born:9", "EditBox", "_STRING_TO_TIMESTRING(Born:9)", kCleared, ""},
    {"EditBox", "Born", "", "EditBox", "", kStart, ""},
    // The 25 rows in order.
    {"EditBox_4", "Code", "", "EditBox", "_DECIMAL_FORMAT_S_(Code:5,4)", kStart, ""},
    {"EditBox_Execution", "Born", "Born:9", "EditBox_Execution", "Born:9", kStart, ""},
    {"EditBox_yyMM", "Price", "x", "EditBox", "_TIMEDATE_FORMAT_(x,\"yyMM\")", kCleared, "yyMM"},
    {"EditBox_Wide", "Born", "Born:9", "EditBox_Wide", "Born:9", kStart, ""},
    {"ListBox_2", "Price", "Price:17 * 2", "ListBox", "_DECIMAL_FORMAT_(Price:17 * 2,2)", kCleared, ""},
    {"ListBox_4", "Code", "", "ListBox", "_DECIMAL_FORMAT_S_(Code:5,4)", kCleared, ""},
    {"ListBox_Filled_Form", "Code", "", "ListBox", "", kStart | 0x200, ""},
    {"ListBox_Execution", "Code", "", "ListBox", "", kStart | 0x100, ""},
    {"ListBox_Execution_FF", "Code", "", "ListBox", "", kStart | 0x300, ""},
    {"ListBox_Execution_FP", "Code", "", "ListBox", "", kStart | 0x100, ""},
    {"ListBox_mmyy", "Code", "", "EditBox", "_TIMEDATE_FORMAT_S_(Code:5,\"mmyy\")", kCleared, "mmyy"},
    {"ListBox_Filled_Process", "Born", "Born:9", "ListBox_Filled_Process", "Born:9", kStart, ""},
    {"Grid Table_2", "Code", "", "Grid Table", "_DECIMAL_FORMAT_S_(Code:5,2)", kCleared, ""},
    {"Grid Table_4", "Price", "", "Grid Table", "_DECIMAL_FORMAT_(Price:17,4)", kCleared, ""},
    {"Grid Table_Filled_Form", "Code", "", "Grid Table", "", kStart | 0x200, ""},
    {"Grid Table_Execution", "Code", "", "Grid Table", "", kStart | 0x100, ""},
    {"Grid Table_Execution_FF", "Code", "", "Grid Table", "", kStart | 0x300, ""},
    {"Grid Table_Execution_FP", "Code", "", "Grid Table", "", kStart | 0x100, ""},
    {"Grid Table_Filled_Process", "Code", "", "Grid Table_Filled_Process", "", kStart, ""},
    {"ComboBox_2", "Code", "", "ComboBox", "_DECIMAL_FORMAT_S_(Code:5,2)", kCleared, ""},
    {"ComboBox_Filled_Form", "Code", "", "ComboBox", "", kStart | 0x200, ""},
    {"ComboBox_Execution", "Code", "", "ComboBox", "", kStart | 0x100, ""},
    {"ComboBox_Execution_FF", "Code", "", "ComboBox", "", kStart | 0x300, ""},
    {"ComboBox_Execution_FP", "Code", "", "ComboBox", "", kStart | 0x100, ""},
    {"ComboBox_DD.MM  ", "Code", "", "EditBox", "_TIMEDATE_FORMAT_S_(Code:5,\"DD.MM\")", kCleared, "DD.MM"},
    {"ComboBox_Filled_Process", "Born", "Born:9", "ComboBox_Filled_Process", "Born:9", kStart, ""},
    // Without an object: the plain macros and no time conversion.
    {"EditBox_2", "", "", "EditBox", "_DECIMAL_FORMAT_S_(Code:5,2)", kStart, ""},
    {"EditBox_ddmmyy", "", "", "EditBox", "_TIMEDATE_FORMAT_S_(Code:5,\"ddmmyy\")", kCleared, "ddmmyy"},
    {"EditBox", "", "Code:5", "EditBox", "Code:5", kStart, ""},
};

// The case's item, made and formatted by ApplyItemDataFormat on its object.
void FormatItem(const FormatCase& test, CGenMatterRecord& item)
{
    CGenMatterRecord object;
    CString name = test.object;
    SetObjectName(object, name);
    SetObjectId(object, name == "Price" ? 17 : name == "Born" ? 9 : 5);
    SetObjectClassName(object, name == "Price" ? "double" : name == "Born" ? "CTime" : "long");
    SetFormItemKind(item, test.kind);
    SetFormItemResetExpression(item, test.expression);
    SetFormItemName(item, name.IsEmpty() ? CString("Code") : name);
    SetFormItemId(item, ObjectIdOf(object));
    SetFormItemFlags(item, kStart);
    ApplyItemDataFormat(item, name.IsEmpty() ? nullptr : &object);
}

TEST(ItemDataFormat, ReducesEachKindAndFormatsItsValue)
{
    for (const FormatCase& test : kCases) {
        CGenMatterRecord item;
        FormatItem(test, item);
        EXPECT_EQ(FormItemKindOf(item), test.wantKind) << test.kind << " " << test.object;
        EXPECT_EQ(FormItemResetExpressionOf(item), test.wantExpression) << test.kind << " " << test.object;
        EXPECT_EQ(FormItemFlagsOf(item), test.wantFlags) << test.kind << " " << test.object;
        EXPECT_EQ(FormItemDateMaskOf(item), test.wantMask) << test.kind << " " << test.object;
    }
}

// The web program takes the number format off again: the decimals the kind asks come back with
// the reset value the format wrapped (none where it wrapped only the item's own value); every other
// format stays as it was.
TEST(ItemDataFormat, TheDecimalsComeOffAgainWithWhatTheFormatWrapped)
{
    for (const FormatCase& test : kCases) {
        CGenMatterRecord item;
        FormatItem(test, item);
        const CString kind = test.kind;
        const int asked = kind.Right(2) == "_2" ? 2 : kind.Right(2) == "_4" ? 4 : -1;
        const CString own = FormItemNameOf(item) + ":" + IntToText((int)FormItemIdOf(item));
        EXPECT_EQ(TakeDecimalFormat(item), asked) << test.kind;
        EXPECT_EQ(FormItemResetExpressionOf(item), asked < 0 ? CString(test.wantExpression)
                                   : CString(test.expression) == own ? CString() : CString(test.expression))
            << test.kind;
    }
}

} // namespace
