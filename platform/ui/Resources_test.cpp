#include "platform/ui/Resources.h"

#include "platform/ui/MessageBox.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowStyles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace {

// Parses in-memory files (name, text) into a fresh table.
struct ParsedFiles
{
    CResourceTable table;
    BOOL ok = FALSE;

    ParsedFiles(std::initializer_list<std::pair<const char*, const char*>> files)
    {
        std::vector<AfxEmbeddedFile> list;
        for (const auto& [name, text] : files)
            list.push_back({name, text, std::strlen(text)});
        ok = table.Parse(list.data(), list.size());
    }

    std::string Errors() const
    {
        std::string all;
        for (const ResourceError& error : table.GetErrors())
            all += std::string(error.Text().GetString()) + "\n";
        return all;
    }
};

std::string CustomResourceData(const ResCustom* resource)
{
    return resource ? resource->data : std::string("<none>");
}

} // namespace

TEST(Resources, TheProgramsStringTablesAreServedWithNoSetUp)
{
    struct Case { UINT id; const char* text; };
    const Case cases[] = {
        {100, "Hello"},
        {101, "tab\there\nquote \"q\" and \"qq\", back\\slash"},
        {10102, "中文"},
        {201, "next"},          // (IDS_BASE + 1)
        {300, "hex"},           // 0x12C
        {501, "second table"},  // a second STRINGTABLE with braces
        {57344, "Platform Tests"},
    };
    for (const Case& c : cases) {
        CString text;
        EXPECT_TRUE(text.LoadString(c.id)) << c.id;
        EXPECT_EQ(text, c.text) << c.id;
    }
    CString missing("old");
    EXPECT_FALSE(missing.LoadString(999));
    EXPECT_EQ(missing, "");

    CString formatted;
    AfxFormatString1(formatted, 400, "Name");
    EXPECT_EQ(formatted, "Is Name right?");
}

TEST(Resources, LoadStringIntoABufferNeverSplitsACharacter)
{
    char buffer[16];
    EXPECT_EQ(LoadString(AfxGetResourceHandle(), 100, buffer, sizeof buffer), 5);
    EXPECT_STREQ(buffer, "Hello");
    EXPECT_EQ(LoadString(AfxGetResourceHandle(), 100, buffer, 3), 2);
    EXPECT_STREQ(buffer, "He");
    // "中文" is six bytes; a buffer of five holds one whole character.
    EXPECT_EQ(LoadString(nullptr, 10102, buffer, 5), 3);
    EXPECT_STREQ(buffer, "中");
    EXPECT_EQ(LoadString(nullptr, 999, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
}

TEST(Resources, CustomResourcesByTypeAndName)
{
    auto load = [](LPCTSTR name, LPCTSTR type) -> std::string {
        HRSRC found = FindResource(nullptr, name, type);
        if (!found)
            return "<none>";
        HGLOBAL loaded = LoadResource(nullptr, found);
        const char* bytes = static_cast<const char*>(LockResource(loaded));
        std::string data(bytes, SizeofResource(nullptr, found));
        EXPECT_FALSE(FreeResource(loaded));
        return data;
    };
    const std::string pattern = "pattern 3200\nsecond line\n";
    EXPECT_EQ(load(MAKEINTRESOURCE(3200), "TIMELISTINGS"), pattern);
    EXPECT_EQ(load("#3200", "timelistings"), pattern); // names and types ignore ASCII case
    EXPECT_EQ(load("readme", "Texts"), "Read me: caf\xC3\xA9");
    EXPECT_EQ(load(MAKEINTRESOURCE(3201), RT_RCDATA), std::string("AB" "\x43\x44" "\x04\x03\x02\x01" "\0", 9));
    // An icon is found as a group icon and as an icon.
    EXPECT_EQ(load(MAKEINTRESOURCE(1), RT_GROUP_ICON), "Read me: caf\xC3\xA9");
    EXPECT_EQ(load(MAKEINTRESOURCE(1), RT_ICON), "Read me: caf\xC3\xA9");
    EXPECT_EQ(load("#3199", "TIMELISTINGS"), "<none>");
    EXPECT_EQ(load("#3200", RT_RCDATA), "<none>");
    EXPECT_EQ(AfxGetResourceTable().FindCustom("TIMELISTINGS", "#3200")->file, "patterns/3200.txt");
}

TEST(Resources, IdHeadersAreReadBeforeEveryScriptAndMayUseLaterNames)
{
    ParsedFiles parsed({
        {"Strings.rc", "STRINGTABLE BEGIN A \"a\" B \"b\" C, \"c\" END"},
        {"ids.h", "#pragma once\n#define A (B - 1) // one below B\n#define B 0x10 + 2 * 3\n"
                  "#define C ((A | 0x100) & ~1)\n#define GUARD\n"},
    });
    ASSERT_TRUE(parsed.ok) << parsed.Errors();
    EXPECT_EQ(*parsed.table.FindString(21), "a");
    EXPECT_EQ(*parsed.table.FindString(22), "b");
    EXPECT_EQ(*parsed.table.FindString(0x114), "c");
}

TEST(Resources, InlineDataAndNamesOfCustomResources)
{
    ParsedFiles parsed({
        {"ids.h", "#define IDR_X 7\n#define IDR_RESOURCE__照片__JPEG 8\n"},
        {"a.rc", "IDR_X MYTYPE { \"hi\" 1, -1, 65535 , 2L }\n"
                 "Unnamed MYTYPE BEGIN \"x\" END\n"
                 "\"Quoted Name\" 300 BEGIN \"q\" END\n"
                 "IDR_RESOURCE__照片__JPEG JPEG { \"j\" }\n"},
    });
    ASSERT_TRUE(parsed.ok) << parsed.Errors();
    EXPECT_EQ(CustomResourceData(parsed.table.FindCustom("MyType", MAKEINTRESOURCE(7))),
              std::string("hi\x01\x00\xFF\xFF\xFF\xFF\x02\x00\x00\x00", 12));
    EXPECT_EQ(CustomResourceData(parsed.table.FindCustom("MYTYPE", "unnamed")), "x");
    EXPECT_EQ(CustomResourceData(parsed.table.FindCustom(MAKEINTRESOURCE(300), "QUOTED NAME")), "q");
    // An id may be named in Chinese (a picture's file name), as the compiler allows.
    EXPECT_EQ(CustomResourceData(parsed.table.FindCustom("JPEG", MAKEINTRESOURCE(8))), "j");
}

TEST(Resources, EveryFaultIsReportedWithFileLineAndReason)
{
    struct Case { const char* script; const char* error; };
    const Case cases[] = {
        {"STRINGTABLE\nBEGIN\n 1 \"open\nEND", "a.rc:3: error: string is not closed on its line"},
        {"STRINGTABLE BEGIN\n 1 \"C:\\ORVO\" END", "a.rc:2: error: unknown escape \\O in a string (write \\\\ for a backslash)"},
        {"STRINGTABLE BEGIN\n IDS_NOWHERE \"x\" END", "a.rc:2: error: unknown name IDS_NOWHERE"},
        {"STRINGTABLE BEGIN 1 \"x\"\n 1 \"y\" END", "a.rc:2: error: string 1 is declared twice (first at a.rc:1)"},
        {"STRINGTABLE BEGIN 1 \"x\" 2 END", "a.rc:1: error: expected a string for string 2, found 'END'"},
        {"STRINGTABLE BEGIN 1 \"x\"", "a.rc:1: error: expected a number, found the end of the file"},
        {"\n\n7 DATA \"missing.bin\"", "a.rc:3: error: file \"missing.bin\" is not in the resource folder"},
        {"7 DATA \"../outside.bin\"", "a.rc:1: error: \"../outside.bin\" lies outside the resource folder"},
        {"7 DATA BEGIN 70000 END", "a.rc:1: error: 70000 does not fit in 16 bits (write it with L)"},
        {"7 DATA BEGIN \"x\" END\n7 DATA BEGIN \"y\" END", "a.rc:2: error: resource DATA #7 is declared twice (first at a.rc:1)"},
        {"#ifdef X\n", "a.rc:1: error: #ifdef is not supported in resource files"},
        {"#include \"nothere.h\"", "a.rc:1: error: file \"nothere.h\" is not in the resource folder"},
        {"IDD_NOWHERE DIALOG 0, 0, 10, 10 BEGIN END", "a.rc:1: error: dialog IDD_NOWHERE: unknown name (not defined in an id header)"},
        {"/* open comment\n", "a.rc:1: error: comment is not closed"},
        {"1 DATA BEGIN 1 / (2 - 2) END", "a.rc:1: error: division by zero"},
        {"STRINGTABLE BEGIN 99999999999 \"x\" END", "a.rc:1: error: number 99999999999 does not fit in 32 bits"},
        {"5 TOOLBAR 16 BEGIN END", "a.rc:1: error: expected ',' between the toolbar's button width and height, found 'BEGIN'"},
        {"5 TOOLBAR 0, 15 BEGIN END", "a.rc:1: error: a toolbar's buttons need a width and a height above 0"},
        {"5 TOOLBAR 16, 15\nBEGIN\n BUTTON 1\n MENUITEM 2\nEND", "a.rc:4: error: expected BUTTON or SEPARATOR in the toolbar, found 'MENUITEM'"},
        {"1 VERSIONINFO FILEVERSION 1,0,0,1\nBEGIN\n BLOCK \"x\"\n BEGIN\n END\n", "a.rc:6: error: the VERSIONINFO block is not closed"},
    };
    for (const Case& c : cases) {
        ParsedFiles parsed({{"a.rc", c.script}});
        EXPECT_FALSE(parsed.ok) << c.script;
        EXPECT_EQ(parsed.Errors(), std::string(c.error) + "\n") << c.script;
    }
}

TEST(Resources, ToolbarsAreReadAndVersionBlocksPassedOver)
{
    ParsedFiles parsed({
        {"ids.h", "#define ID_NEW 0xE100\n#define IDR_BAR 128\n"},
        {"a.rc", "1 VERSIONINFO\n FILEVERSION 1,0,0,1\n FILEFLAGSMASK 0x3fL\nBEGIN\n BLOCK \"StringFileInfo\"\n BEGIN\n"
                 "  BLOCK \"040904B0\" { VALUE \"FileVersion\", \"1, 0, 0, 1\\0\" }\n END\n"
                 " BLOCK \"VarFileInfo\" BEGIN VALUE \"Translation\", 0x409, 1200 END\nEND\n"
                 "IDR_BAR TOOLBAR DISCARDABLE 16, 15\nBEGIN\n BUTTON ID_NEW\n SEPARATOR\n BUTTON 57664\nEND\n"
                 "STRINGTABLE BEGIN 7 \"after\" END\n"},
    });
    ASSERT_TRUE(parsed.ok) << parsed.Errors();
    const ResToolBar* bar = parsed.table.FindToolBar(128);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->cx, 16);
    EXPECT_EQ(bar->cy, 15);
    EXPECT_EQ(bar->buttons, (std::vector<UINT>{0xE100, 0, 57664}));
    EXPECT_EQ(parsed.table.FindToolBar(1), nullptr);
    ASSERT_NE(parsed.table.FindString(7), nullptr); // what follows the version block is read
}

TEST(Resources, FaultsInIdHeadersPointAtTheHeader)
{
    ParsedFiles parsed({
        {"ids.h", "#define A B\n#define B A\n#define C 1 2\n#define D(x) x\n"},
        {"b.h", "#define C 5\nextern\n"},
    });
    EXPECT_FALSE(parsed.ok);
    EXPECT_EQ(parsed.Errors(),
              "ids.h:4: error: #define D takes arguments; resource files hold plain values\n"
              "b.h:1: error: C is defined twice (first at ids.h:3)\n"
              "ids.h:1: error: A is defined in terms of itself\n"
              "ids.h:3: error: unexpected 2 in the value of C\n");
}

TEST(Resources, ResourcesBeforeAFaultAreKeptAndOtherScriptsStillRead)
{
    ParsedFiles parsed({
        {"a.rc", "STRINGTABLE BEGIN 1 \"one\" END\nSTRINGTABLE BEGIN 2 oops END\nSTRINGTABLE BEGIN 3 \"three\" END"},
        {"b.rc", "STRINGTABLE BEGIN 4 \"four\" END"},
    });
    EXPECT_FALSE(parsed.ok);
    EXPECT_EQ(parsed.table.GetErrors().size(), 1u);
    ASSERT_NE(parsed.table.FindString(1), nullptr);
    EXPECT_EQ(parsed.table.FindString(3), nullptr);
    ASSERT_NE(parsed.table.FindString(4), nullptr);
    EXPECT_EQ(*parsed.table.FindString(4), "four");
}

TEST(Resources, DialogTemplatesKeepDialogUnitsAndTheStylesEachStatementImplies)
{
    const ResDialogTemplate* dialog = AfxGetResourceTable().FindDialog(300);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->id, 300u);
    EXPECT_EQ(dialog->x, 10);
    EXPECT_EQ(dialog->y, 20);
    EXPECT_EQ(dialog->cx, 200);
    EXPECT_EQ(dialog->cy, 120);
    EXPECT_EQ(dialog->style, DS_MODALFRAME | WS_POPUP | WS_SYSMENU | WS_CAPTION | DS_SETFONT);
    EXPECT_EQ(dialog->exStyle, 0u);
    EXPECT_EQ(dialog->caption, "Sample");
    EXPECT_EQ(dialog->fontFace, "MS Sans Serif");
    EXPECT_EQ(dialog->fontSize, 8);
    EXPECT_EQ(dialog->menu, "#500");
    EXPECT_FALSE(dialog->extended);

    const DWORD child = WS_CHILD | WS_VISIBLE;
    const UINT none = (UINT)-1;
    const ResDialogControl expected[] = {
        {"STATIC", "&Name:", none, 7, 7, 40, 8, child | SS_LEFT | WS_GROUP, 0},
        {"STATIC", "Right", none, 7, 17, 40, 8, child | SS_RIGHT | WS_GROUP, 0},
        {"STATIC", "Centre", none, 7, 27, 40, 8, child | SS_CENTER, 0},
        {"EDIT", "", 1001, 50, 7, 100, 12, child | ES_LEFT | WS_TABSTOP | ES_AUTOHSCROLL, 0},
        {"BUTTON", "Cancel", IDCANCEL, 150, 100, 40, 14, child | BS_PUSHBUTTON | WS_TABSTOP, 0},
        {"BUTTON", "OK", IDOK, 100, 100, 40, 14, child | BS_DEFPUSHBUTTON | WS_TABSTOP, 0},
        {"BUTTON", "Check", 1010, 7, 40, 50, 10, child | BS_CHECKBOX | WS_TABSTOP, 0},
        {"BUTTON", "Auto check", 1011, 7, 50, 50, 10, child | BS_AUTOCHECKBOX | WS_TABSTOP, 0},
        {"BUTTON", "Three", 1012, 7, 60, 50, 10, child | BS_3STATE | WS_TABSTOP, 0},
        {"BUTTON", "Auto three", 1013, 7, 70, 50, 10, child | BS_AUTO3STATE | WS_TABSTOP, 0},
        {"BUTTON", "Radio", 1014, 60, 40, 50, 10, child | BS_RADIOBUTTON | WS_TABSTOP | WS_GROUP, 0},
        {"BUTTON", "Auto radio", 1015, 60, 50, 50, 10, child | BS_AUTORADIOBUTTON | WS_TABSTOP, 0},
        {"BUTTON", "Group", none, 55, 35, 60, 30, child | BS_GROUPBOX, 0},
        {"LISTBOX", "", 1002, 120, 20, 70, 40, child | LBS_NOTIFY | WS_BORDER | LBS_SORT | WS_VSCROLL, 0},
        {"COMBOBOX", "", 1020, 120, 65, 70, 50, child | CBS_DROPDOWNLIST | WS_TABSTOP, 0},
        // The kind named replaces the default kind (CBS_SIMPLE), which stays where none is named.
        {"COMBOBOX", "", 1023, 120, 75, 70, 50, child | CBS_DROPDOWN | WS_TABSTOP | WS_VSCROLL, 0},
        {"COMBOBOX", "", 1024, 120, 85, 70, 50, child | CBS_SIMPLE | WS_TABSTOP | WS_VSCROLL, 0},
        {"SCROLLBAR", "", 1021, 7, 85, 100, 8, child | SBS_HORZ, 0},
        {"STATIC", "#1", none, 170, 5, 0, 0, child | SS_ICON, 0},
        {"SysTreeView32", "", 1003, 7, 95, 80, 20, child | TVS_HASBUTTONS | TVS_HASLINES | WS_BORDER | WS_TABSTOP, WS_EX_CLIENTEDGE},
        {"msctls_progress32", "Progress", 1022, 90, 95, 5, 5, child | PBS_SMOOTH, 0},
    };
    ASSERT_EQ(dialog->controls.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const ResDialogControl& c = dialog->controls[i];
        const ResDialogControl& e = expected[i];
        SCOPED_TRACE(e.text.GetString());
        EXPECT_EQ(c.className, e.className);
        EXPECT_EQ(c.text, e.text);
        EXPECT_EQ(c.id, e.id);
        EXPECT_EQ(std::vector<int>({c.x, c.y, c.cx, c.cy}), std::vector<int>({e.x, e.y, e.cx, e.cy}));
        EXPECT_EQ(c.style, e.style);
        EXPECT_EQ(c.exStyle, e.exStyle);
    }
}

TEST(Resources, ExtendedDialogsAndTheDefaultDialogStyle)
{
    const ResDialogTemplate* dialog = AfxGetResourceTable().FindDialog(301);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->extended);
    EXPECT_EQ(dialog->style, DS_SETFONT | WS_CHILD);
    EXPECT_EQ(dialog->exStyle, WS_EX_TOOLWINDOW);
    EXPECT_EQ(dialog->className, "SampleClass");
    EXPECT_EQ(dialog->fontFace, "宋体");
    EXPECT_EQ(dialog->fontSize, 9);
    ASSERT_EQ(dialog->controls.size(), 2u);
    EXPECT_EQ(dialog->controls[0].style, WS_CHILD | WS_VISIBLE | ES_LEFT | WS_BORDER | WS_TABSTOP | ES_MULTILINE);
    EXPECT_EQ(dialog->controls[0].exStyle, WS_EX_STATICEDGE);
    EXPECT_EQ(dialog->controls[1].className, "BUTTON");
    EXPECT_EQ(dialog->controls[1].style, WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX | WS_TABSTOP);

    const ResDialogTemplate* plain = AfxGetResourceTable().FindDialog(302);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->style, WS_POPUP | WS_BORDER | WS_SYSMENU);
    EXPECT_TRUE(plain->controls.empty());
    EXPECT_EQ(AfxGetResourceTable().FindDialog(303), nullptr);
}

namespace {

// A menu as text, one entry a line, indented by level: "text|id|flags".
std::string MenuText(const std::vector<ResMenuItem>& items, int level = 0)
{
    std::string out;
    for (const ResMenuItem& item : items) {
        char line[200];
        std::snprintf(line, sizeof line, "%*s%s|%u|%#x\n", level * 2, "", item.text.GetString(), item.id, item.flags);
        out += line + MenuText(item.items, level + 1);
    }
    return out;
}

} // namespace

TEST(Resources, MenusAreTreesOfItemsWithTheirFlags)
{
    const ResMenu* menu = AfxGetResourceTable().FindMenu(500);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->extended);
    EXPECT_EQ(MenuText(menu->items),
              "&File|0|0x10\n"
              "  &Open...\tCtrl+O|57601|0\n"
              "  &Save|57603|0x1\n"
              "  |0|0x800\n"
              "  Recent|0|0x12\n"
              "    None|0|0x48\n"
              "&Help|57664|0x4020\n");

    const ResMenu* extended = AfxGetResourceTable().FindMenu(501);
    ASSERT_NE(extended, nullptr);
    EXPECT_TRUE(extended->extended);
    EXPECT_EQ(MenuText(extended->items),
              "&Edit|900|0x10\n"
              "  &Copy|57634|0xb\n"
              "  |0|0x800\n"
              "  |0|0x800\n"
              "  编辑|901|0x200\n");
}

TEST(Resources, AcceleratorTablesTakeKeysCharactersAndModifiers)
{
    const ResAcceleratorTable* table = AfxGetResourceTable().FindAccelerators(600);
    ASSERT_NE(table, nullptr);
    struct Entry { int fVirt; int key; int cmd; };
    const Entry expected[] = {
        {FVIRTKEY | FCONTROL | FNOINVERT, 'O', 0xE101},
        {FVIRTKEY | FCONTROL | FSHIFT, 'S', 0xE103}, // a virtual key is the upper-case letter
        {FVIRTKEY, VK_F1, 0xE140},
        {0, 3, 0xE122},                              // "^C" is the control character
        {FALT, 'a', 1100},
        {0, 65, 1101},
        {FVIRTKEY | FCONTROL, VK_INSERT, 0xE122},
    };
    ASSERT_EQ(table->entries.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(table->entries[i].fVirt, expected[i].fVirt) << i;
        EXPECT_EQ(table->entries[i].key, expected[i].key) << i;
        EXPECT_EQ(table->entries[i].cmd, expected[i].cmd) << i;
    }
}

TEST(Resources, FaultsInDialogsMenusAndAccelerators)
{
    struct Case { const char* script; const char* error; };
    const Case cases[] = {
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  BUTTONX \"x\", 1, 0, 0, 1, 1\nEND", "a.rc:3: error: unknown control statement BUTTONX"},
        {"1 DIALOG 0, 0, 10, 10\nSIZE 5\nBEGIN END", "a.rc:2: error: unknown dialog statement SIZE"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  LTEXT \"x\", 1, 0, 0, 1\nEND", "a.rc:4: error: expected ',' after the control's width, found 'END'"},
        {"1 DIALOG 0, 0, 10, 10\nBEGIN\n  EDITTEXT 1, 0, 0, 1, 1, ES_NOWHERE\nEND", "a.rc:3: error: unknown name ES_NOWHERE"},
        {"1 DIALOG 0, 0, 10, 10 BEGIN END\n1 DIALOGEX 0, 0, 5, 5 BEGIN END", "a.rc:2: error: dialog 1 is declared twice (first at a.rc:1)"},
        {"1 MENU BEGIN\n MENUITEM \"a\", 1, BOLD\nEND", "a.rc:2: error: expected a menu option, found 'BOLD'"},
        {"1 MENU BEGIN\n POPUP \"a\" BEGIN MENUITEM \"b\", 2\nEND", "a.rc:3: error: expected MENUITEM, POPUP or END, found the end of the file"},
        {"1 ACCELERATORS BEGIN\n \"ab\", 1\nEND", "a.rc:2: error: an accelerator's key is one character or \"^\" and a letter, not \"ab\""},
        {"1 ACCELERATORS BEGIN\n \"a\", 1, CONTROL\nEND", "a.rc:2: error: SHIFT and CONTROL need VIRTKEY"},
        {"1 ACCELERATORS BEGIN\n \"a\", 1, ASCII, VIRTKEY\nEND", "a.rc:2: error: an accelerator is VIRTKEY or ASCII, not both"},
        {"1 BITMAP BEGIN 1 END", "a.rc:1: error: a bitmap, icon or cursor comes from a file"},
        {"1 TEXTINCLUDE BEGIN END", "a.rc:1: error: TEXTINCLUDE resources are not supported"},
    };
    for (const Case& c : cases) {
        ParsedFiles parsed({{"a.rc", c.script}});
        EXPECT_FALSE(parsed.ok) << c.script;
        EXPECT_EQ(parsed.Errors(), std::string(c.error) + "\n") << c.script;
    }
}

// Names, numbers and nesting that a careless or hostile script may hold: each is a fault with file
// and line, never an exception that ends the program, a silent cut or a stack overflow.
TEST(Resources, HostileNamesNumbersAndNestingAreFaults)
{
    const std::string deepParentheses = "1 DATA BEGIN " + std::string(25000, '(') + "1" + std::string(25000, ')') + " END";
    const std::string deepSigns = "1 DATA BEGIN\n" + std::string(25000, '-') + "1 END";
    std::string deepMenu = "1 MENU BEGIN\n";
    for (int i = 0; i < 25000; ++i)
        deepMenu += "POPUP \"p\" BEGIN ";
    deepMenu += "END"; // the reader gives up long before the missing ENDs matter
    struct Case { std::string script; const char* error; };
    const Case cases[] = {
        {"\"#x\" DIALOG 0,0,1,1 BEGIN END", "a.rc:1: error: dialog #X: a name that begins with \"#\" must be a number of 32 bits"},
        {"\n\"#\" ACCELERATORS BEGIN END", "a.rc:2: error: accelerator table #: a name that begins with \"#\" must be a number of 32 bits"},
        {"\"#\"MENU BEGIN END", "a.rc:1: error: menu #: a name that begins with \"#\" must be a number of 32 bits"},
        {"\"#99999999999\" DIALOG 0,0,1,1 BEGIN END",
         "a.rc:1: error: dialog #99999999999: a name that begins with \"#\" must be a number of 32 bits"},
        {"1 DATA BEGIN 0xFFFFFFFFL * 0xFFFFFFFF END", "a.rc:1: error: arithmetic overflow"},
        {"1 DATA BEGIN 0L - 0xFFFFFFFF * 0xFFFFFFFF * 0xFFFFFFF END", "a.rc:1: error: arithmetic overflow"},
        {"1 DATA BEGIN 0xFFFFFFFFL * 0x7FFFFFFF * 5 END", "a.rc:1: error: arithmetic overflow"},
        {deepParentheses, "a.rc:1: error: expression nested too deep"},
        {deepSigns, "a.rc:2: error: expression nested too deep"},
        {deepMenu, "a.rc:2: error: menu nested too deep"},
    };
    for (const Case& c : cases) {
        ParsedFiles parsed({{"a.rc", c.script.c_str()}});
        EXPECT_FALSE(parsed.ok) << c.script.substr(0, 60);
        EXPECT_EQ(parsed.Errors(), std::string(c.error) + "\n") << c.script.substr(0, 60);
    }
    // Nesting that real scripts use still reads, and a "#" name with a number is that number.
    ParsedFiles fine({{"a.rc", "\"#7\" DIALOG 0,0,1,1 BEGIN END\n1 DATA BEGIN ((((((((((2)))))))))) * -(-(3)) END"}});
    EXPECT_TRUE(fine.ok) << fine.Errors();
    EXPECT_NE(fine.table.FindDialog(7), nullptr);
    EXPECT_EQ(CustomResourceData(fine.table.FindCustom("DATA", MAKEINTRESOURCE(1))), std::string("\x06\x00", 2));
}
