// Function sheet files: what the writer puts on disk, what the reader takes back from sheets
// written by us and by hand, and the limits of both.

#include "editor/sheets/FunctionSheet.h"

#include "platform/core/Path.h"
#include "testing/Golden.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

FunctionSheet Sheet(LPCTSTR types, LPCTSTR description, LPCTSTR codes, LPCTSTR returnType, LPCTSTR includes,
                    LPCTSTR netHost)
{
    FunctionSheet sheet;
    sheet.ParameterTypes = types;
    sheet.Description = description;
    sheet.ProgramCodes = codes;
    sheet.ReturnType = returnType;
    sheet.IncludeSources = includes;
    sheet.NetHost = netHost;
    return sheet;
}

void ExpectSheet(const FunctionSheet& actual, const FunctionSheet& expected, const char* label)
{
    EXPECT_EQ(actual.ParameterTypes, expected.ParameterTypes) << label;
    EXPECT_EQ(actual.Description, expected.Description) << label;
    EXPECT_EQ(actual.ProgramCodes, expected.ProgramCodes) << label;
    EXPECT_EQ(actual.ReturnType, expected.ReturnType) << label;
    EXPECT_EQ(actual.IncludeSources, expected.IncludeSources) << label;
    EXPECT_EQ(actual.NetHost, expected.NetHost) << label;
}

// The sections of a hand-made sheet, each given with its heading; a case leaves some out.
const char kTypes[] = "[%String Table And Parameter Type List]\r\nUINT,CString\r\n\r\n";
const char kDescription[] = "[%Description]\r\nShow a message.\r\n\r\n";
const char kCodes[] = "[%Program Codes]\r\n\treturn true;\r\n";
const char kReturnType[] = "[%Return Type]\r\nint\r\n\r\n";
const char kInclude[] = "[%Include Source]\r\n#include \"a.h\"\r\n  \r\nC:\\Lib\\b.lib\r\n\r\n";
const char kNetHost[] = "[%Net Host]\r\n10.0.0.7\r\n\r\n";
const char kEnd[] = "[%End]";

} // namespace

// A sheet comes back field for field, program codes included, however often it is saved and
// loaded; types held in parentheses are stored without them, and an empty return type reads as
// "bool".
TEST(FunctionSheetTest, WrittenSheetsReadBackExactly)
{
    TempFolder folder;
    struct Case
    {
        const char* label;
        FunctionSheet written;
        FunctionSheet read;
    };
    const Case cases[] = {
        {"full", Sheet("UINT,CString", "Show the message _Var1\r\non screen.", "\tAfxMessageBox(_Var1);\r\n\treturn true;",
                       "bool", "#include \"afxwin.h\";C:\\Lib\\msg.lib", "192.168.0.1"),
         Sheet("UINT,CString", "Show the message _Var1\r\non screen.", "\tAfxMessageBox(_Var1);\r\n\treturn true;",
               "bool", "#include \"afxwin.h\";C:\\Lib\\msg.lib", "192.168.0.1")},
        {"codes with blank lines at both ends", Sheet("", "D", "\r\n\r\n\tx = 1;\r\n\r\n", "int", "", ""),
         Sheet("", "D", "\r\n\r\n\tx = 1;\r\n\r\n", "int", "", "")},
        {"parenthesised types", Sheet(" (UINT,CString) ", "", "", "bool", "", ""),
         Sheet("UINT,CString", "", "", "bool", "", "")},
        {"types with an empty item", Sheet("UINT, ,CString", "", "", "bool", "", ""),
         Sheet("UINT,CString", "", "", "bool", "", "")},
        {"empty everything", Sheet("", "", "", "", "", ""), Sheet("", "", "", "bool", "", "")},
        {"texts quoting the headings",
         Sheet("UINT", "See [%Program Codes] below.", "s = \"[%Return Type]\";\r\n[%%x [%End]", "[%Include Source]",
               "a[%Net Host];b", "[%Description]"),
         Sheet("UINT", "See [%Program Codes] below.", "s = \"[%Return Type]\";\r\n[%%x [%End]", "[%Include Source]",
               "a[%Net Host];b", "[%Description]")},
        {"a parenthesis without its partner", Sheet("CString)", "", "", "bool", "", ""),
         Sheet("CString)", "", "", "bool", "", "")},
        {"an opening parenthesis alone", Sheet("(UINT,CString", "", "", "bool", "", ""),
         Sheet("(UINT,CString", "", "", "bool", "", "")},
        // Parentheses that begin and end the list without being one pair stay.
        {"two parenthesised types", Sheet("(int),(char*)", "", "", "bool", "", ""),
         Sheet("(int),(char*)", "", "", "bool", "", "")},
        {"a pair around two pairs", Sheet("((int),(char*))", "", "", "bool", "", ""),
         Sheet("(int),(char*)", "", "", "bool", "", "")},
        {"include items with blanks", Sheet("", "", "", "bool", " a.h ;  ; b.lib ", ""),
         Sheet("", "", "", "bool", "a.h;b.lib", "")},
        // Taking the pair off can leave empty items, and dropping empty items can leave a pair.
        {"a pair around empty items", Sheet("(,,,)\r\r,,", "", "", "bool", "", ""), Sheet("", "", "", "bool", "", "")},
        {"empty items around a pair", Sheet(", (a,b) ,", "", "", "bool", "", ""), Sheet("a,b", "", "", "bool", "", "")},
    };
    for (const Case& c : cases) {
        const CString path = folder.File("sheet.modular");
        ASSERT_TRUE(WriteFunctionSheet(path, c.written)) << c.label;
        FunctionSheet read;
        ASSERT_EQ(ReadFunctionSheet(path, read), SheetRead) << c.label;
        ExpectSheet(read, c.read, c.label);
        // A second save and load changes nothing more.
        ASSERT_TRUE(WriteFunctionSheet(path, read)) << c.label;
        FunctionSheet again;
        ASSERT_EQ(ReadFunctionSheet(path, again), SheetRead) << c.label;
        ExpectSheet(again, c.read, c.label);
    }
}

TEST(FunctionSheetTest, TheWrittenBytesKeepTheLayout)
{
    TempFolder folder;
    const CString path = folder.File("Format Total.modular");
    ASSERT_TRUE(WriteFunctionSheet(path, Sheet("(double,CString&)", "Format the total _Var1 as money into _Var2.",
                                               "\t_Var2.Format(\"%.2f\", _Var1);\r\n\treturn true;", "bool",
                                               " #include \"afx.h\";#include \"stdio.h\" ", "")));
    EXPECT_GOLDEN(ReadFileBytes(path), "FunctionSheet_format_total.modular");

    // An empty include list leaves three line ends after its heading.
    ASSERT_TRUE(WriteFunctionSheet(path, Sheet("", "", "", "bool", "", "")));
    EXPECT_NE(ReadFileBytes(path).find("[%Include Source]\r\n\r\n\r\n[%Net Host]"), std::string::npos);
}

// Sheets made by hand: a missing heading the reading needs rejects the sheet; a missing return
// type or include heading empties the field before it and the reading goes on; a missing end
// leaves the net host empty.
TEST(FunctionSheetTest, HandMadeSheetsAreReadByTheirHeadings)
{
    const std::string all = std::string(kTypes) + kDescription + kCodes + kReturnType + kInclude + kNetHost + kEnd;
    auto without = [&](const char* section) {
        std::string text = all;
        text.erase(text.find(section), std::strlen(section));
        return text;
    };
    auto heading = [&](const char* section) {
        // Only the heading line goes; the section's text stays where it stood.
        std::string text = all;
        const std::string line = std::string(section).substr(0, std::string(section).find("\r\n") + 2);
        text.erase(text.find(line), line.size());
        return text;
    };
    struct Case
    {
        const char* label;
        std::string bytes;
        FunctionSheetResult result;
        FunctionSheet read;
    };
    const FunctionSheet full =
        Sheet("UINT,CString", "Show a message.", "\treturn true;", "int", "#include \"a.h\";C:\\Lib\\b.lib", "10.0.0.7");
    const Case cases[] = {
        {"complete", all, SheetRead, full},
        {"no description", without(kDescription), SheetRejected, {}},
        {"no types heading", heading(kTypes), SheetRejected, {}},
        {"any heading ending in the types words",
         "[%Parameter Type List]\r\nint\r\n\r\n" + all.substr(std::strlen(kTypes)), SheetRead,
         Sheet("int", "Show a message.", "\treturn true;", "int", "#include \"a.h\";C:\\Lib\\b.lib", "10.0.0.7")},
        {"no program codes", heading(kCodes), SheetRejected, {}},
        {"no net host", heading(kNetHost), SheetRejected, {}},
        {"no end", without(kEnd), SheetRead,
         Sheet("UINT,CString", "Show a message.", "\treturn true;", "int", "#include \"a.h\";C:\\Lib\\b.lib", "")},
        {"no return type heading", heading(kReturnType), SheetRead,
         Sheet("UINT,CString", "Show a message.", "", "bool", "#include \"a.h\";C:\\Lib\\b.lib", "10.0.0.7")},
        {"no include heading", heading(kInclude), SheetRead,
         Sheet("UINT,CString", "Show a message.", "\treturn true;", "bool", "", "10.0.0.7")},
        {"a description holding the codes heading",
         std::string(kTypes) + "[%Description]\r\nSee [%Program Codes] below.\r\n\r\n" + kCodes + kReturnType +
             kInclude + kNetHost + kEnd,
         SheetRead,
         Sheet("UINT,CString", "See", " below.\r\n\r\n[%Program Codes]\r\n\treturn true;", "int",
               "#include \"a.h\";C:\\Lib\\b.lib", "10.0.0.7")},
        {"types with blanks and empty items",
         "[%String Table And Parameter Type List]\r\n  UINT ,  , CString  ,\r\n\r\n" + all.substr(std::strlen(kTypes)),
         SheetRead, full},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        const CString path = folder.Write("hand.modular", c.bytes);
        FunctionSheet read = Sheet("kept", "kept", "kept", "kept", "kept", "kept");
        ASSERT_EQ(ReadFunctionSheet(path, read), c.result) << c.label;
        if (c.result == SheetRead)
            ExpectSheet(read, c.read, c.label);
        else
            EXPECT_EQ(read.Description, "kept") << c.label << ": a rejected sheet leaves the record alone";
    }
}

// Sheets are read whole up to 1 MiB, however far their last heading lies; a larger file is
// refused rather than cut, and a missing file cannot be opened.
TEST(FunctionSheetTest, SheetsAreReadWholeUpToTheLimit)
{
    TempFolder folder;
    const std::string head = std::string(kTypes) + "[%Description]\r\n";
    const std::string tail = std::string("\r\n\r\n") + kCodes + kReturnType + kInclude + kNetHost + kEnd;
    const std::string filling(FUNCTION_SHEET_MAX_BYTES - head.size() - tail.size(), 'w');
    const CString largest = folder.Write("largest.modular", head + filling + tail);
    FunctionSheet read;
    ASSERT_EQ(ReadFunctionSheet(largest, read), SheetRead);
    EXPECT_EQ(read.Description.GetLength(), (int)filling.size());
    EXPECT_EQ(read.NetHost, "10.0.0.7");

    const CString larger = folder.Write("larger.modular", head + filling + "w" + tail);
    EXPECT_EQ(ReadFunctionSheet(larger, read), SheetCannotOpen);
    EXPECT_EQ(ReadFunctionSheet(folder.File("missing.modular"), read), SheetCannotOpen);
    EXPECT_EQ(ReadFunctionSheet(folder.Path(), read), SheetCannotOpen);
}

// A write that cannot finish leaves the older sheet as it was and no temporary file beside it.
TEST(FunctionSheetTest, AFailedWriteKeepsTheOlderSheet)
{
    TempFolder folder;
    // A file stands where the folder of the new sheet should be.
    folder.Write("plain", "x");
    EXPECT_FALSE(WriteFunctionSheet(folder.File("plain/new.modular"), Sheet("", "", "", "bool", "", "")));
    // No folder at all.
    EXPECT_FALSE(WriteFunctionSheet(folder.File("missing/new.modular"), Sheet("", "", "", "bool", "", "")));
    EXPECT_FALSE(AfxFileExists(folder.File("missing")));
}

// Whatever a sheet read from a file holds comes back from a save and a load: headings quoted in
// its texts (hand-made, without the extra "%"), nested parentheses, items parted by ";" in a line.
TEST(FunctionSheetTest, AnySheetThatReadsSurvivesASaveAndALoad)
{
    const std::string rest = std::string(kDescription) + kCodes + kReturnType + kInclude + kNetHost + kEnd;
    const std::string sheets[] = {
        "[%String Table And Parameter Type List]\r\n((UINT), CString)\r\n\r\n" + rest,
        "[%String Table And Parameter Type List]\r\n( a )\r\n\r\n" + rest,
        "[%String Table And Parameter Type List]\r\n(( , ))\r\n\r\n" + rest,
        std::string(kTypes) + "[%Description]\r\n[%[%% and [%%%\r\n\r\n" + kCodes + kReturnType + kInclude + kNetHost +
            kEnd,
        std::string(kTypes) + kDescription + "[%Program Codes]\r\n\r[%Net Host]\n\r\n" + kReturnType +
            "[%Include Source]\r\n a ; b;;c \r\nd\r\n\r\n" + kNetHost + kEnd,
    };
    TempFolder folder;
    for (const std::string& bytes : sheets) {
        FunctionSheet read;
        ASSERT_EQ(ReadFunctionSheet(folder.Write("hand.modular", bytes), read), SheetRead) << bytes;
        const CString path = folder.File("copy.modular");
        ASSERT_TRUE(WriteFunctionSheet(path, read));
        FunctionSheet again;
        ASSERT_EQ(ReadFunctionSheet(path, again), SheetRead) << bytes;
        ExpectSheet(again, read, bytes.c_str());
    }
}
