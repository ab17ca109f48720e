#include "common/CodeNames.h"

#include "common/Globals.h"
#include "common/NameTidy.h"
#include "testing/SavedValue.h"

#include <gtest/gtest.h>

// The reserved words: the keywords, and what the build found in the headers every generated
// source includes (macros of the C library, the platform and the precompiled header; global types
// and variables of the platform and the patterns), letter case counting as in C++. Names declared
// in a namespace, and the C library's own types, take nothing from a designer.
TEST(CodeNames, ReservedWordsAreTheLanguagesAndTheGeneratedPrograms)
{
    struct Case
    {
        const char* name;
        BOOL reserved;
    };
    const Case cases[] = {
        {"delete", TRUE},    {"class", TRUE},     {"co_await", TRUE},  {"Delete", FALSE},
        {"EOF", TRUE},       {"NULL", TRUE},      {"stdout", TRUE},    {"TRUE", TRUE},
        {"afx_msg", TRUE},   {"WM_SAVE_AND_CLOSE_FORM", TRUE},            {"CString", TRUE},
        {"CObList", TRUE},   {"BOOL", TRUE},      {"POSITION", TRUE},  {"CConvert", TRUE},
        {"theCnv", TRUE},    {"theApp", TRUE},    {"Value", FALSE},    {"Kind", FALSE},
        {"FILE", FALSE},     {"linux", FALSE},    {"Load", FALSE},     {"Order", FALSE},
        {"", FALSE},
        // The macros of a generated program's compile line (the platform package's Qt libraries)
        // and those either compiler defines, which the other's headers leave alone.
        {"QT_CORE_LIB", TRUE}, {"QT_GUI_LIB", TRUE}, {"QT_NO_DEBUG", TRUE}, {"QT_PRINTSUPPORT_LIB", TRUE},
        {"QT_WIDGETS_LIB", TRUE}, {"_PSTL_CLANG_VERSION", TRUE}, {"__clang__", TRUE}, {"__GNUC__", TRUE},
        {"QT_LIB", FALSE},
        // The platform headers' templates and aliases.
        {"CStringKeyMap", TRUE}, {"AfxTextCutNotifier", TRUE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsReservedProgrammingName(c.name), c.reserved) << c.name;
    // A table class's own members: its functions, and beside each member the list of its values.
    const Case members[] = {{"ListUpdate", TRUE}, {"load", FALSE},         {"Load_CStaffSet", TRUE},
                            {"Load_Count", FALSE}, {"Hours_CObList", TRUE}, {"CObList_Hours", FALSE}};
    for (const Case& c : members)
        EXPECT_EQ(IsTableClassMemberName(c.name), c.reserved) << c.name;
}

namespace {

// An element of the name in a place: the table Staff (20), the form Order Form (30), the object
// Order (12), or no owner (a root object).
CCodeNameElement Element(const char* name, const char* dataType, const char* ownerDataType, BOOL isProcess = FALSE)
{
    CCodeNameElement e;
    e.id = 800;
    e.name = name;
    e.programmingName = name;
    e.dataType = dataType;
    e.isProcess = isProcess;
    e.declared = isProcess ? TRUE : BecomesClassMember(dataType);
    if (ownerDataType) {
        e.ownerId = 20;
        e.ownerName = "Staff";
        e.ownerDataType = ownerDataType;
    }
    return e;
}

} // namespace

// What the generated classes derive from, the frames' classes and macros and the longest file name
// judge a name too: a table's item becomes "m_<name>" of the record set (CRecordset's m_strFilter
// is what every filter sets) and a member of the table's class (a CObject); a table's process a
// method of that class; a root object a class beside the frames', with files of its name and a
// header guard made of it.
TEST(CodeNames, BaseClassMembersFrameClassesAndFileLengthsJudgeNames)
{
    // With the ending of the longest file and the 16 characters that its writing adds, 255.
    const CString longest('N', 235); // ".cpp"
    const CString form('F', 227);    // "_800View.cpp"
    const CString table('T', 232);   // "Set.cpp"
    struct Case
    {
        CCodeNameElement element;
        ECodeNameFault fault;
    };
    const Case cases[] = {
        {Element("strFilter", "Text", "Database Table"), ECodeNameFault::BaseMember},
        {Element("pDatabase", "Long", "Database Table"), ECodeNameFault::BaseMember},
        {Element("nFields", "Long", "Database Table"), ECodeNameFault::BaseMember},
        {Element("Serialize", "Text", "Database Table"), ECodeNameFault::BaseMember},
        {Element("Serialize", "Process", "Database Table", TRUE), ECodeNameFault::BaseMember},
        {Element("StrFilter", "Text", "Database Table"), ECodeNameFault::None},
        {Element("Filter", "Text", "Database Table"), ECodeNameFault::None},
        {Element("strFilter", "Text", "Form On Menu"), ECodeNameFault::None},
        {Element("Serialize", "Text", "Object"), ECodeNameFault::None},
        {Element("Visits_CObList", "Process", "Database Table", TRUE), ECodeNameFault::Reserved},
        {Element("Load_CStaffSet", "Process", "Database Table", TRUE), ECodeNameFault::Reserved},
        {Element("Load", "Process", "Database Table", TRUE), ECodeNameFault::Reserved},
        {Element("Load", "Process", "Object", TRUE), ECodeNameFault::None},
        {Element("CMainFrame", "Object", nullptr), ECodeNameFault::Reserved},
        {Element("CChildFrame", "Form On Menu", nullptr), ECodeNameFault::Reserved},
        {Element("CDatabaseRegister", "Object", nullptr), ECodeNameFault::Reserved},
        {Element("CMainFrame", "Text", "Object"), ECodeNameFault::None},
        {Element("CAboutDlg", "Object", nullptr), ECodeNameFault::None},
        {Element("Convert", "Object", nullptr), ECodeNameFault::HeaderGuard},
        {Element("databaseRegister", "Object", nullptr), ECodeNameFault::HeaderGuard},
        {Element("Converter", "Object", nullptr), ECodeNameFault::None},
        {Element("Convert", "Text", "Database Table"), ECodeNameFault::None},
        {Element(longest, "Object", nullptr), ECodeNameFault::None},
        {Element(longest + "N", "Object", nullptr), ECodeNameFault::TooLong},
        {Element(longest + "N", "Text", "Object"), ECodeNameFault::None},
        {Element(form, "Form On Menu", "Object"), ECodeNameFault::None},
        {Element(form + "F", "Form On Menu", "Object"), ECodeNameFault::TooLong},
        {Element(form + "F", "Dialog", "Object"), ECodeNameFault::None},
        {Element(form + "FF", "Dialog", "Object"), ECodeNameFault::TooLong},
        {Element(table, "Database Table", "Object"), ECodeNameFault::None},
        {Element(table + "T", "Database Table", "Object"), ECodeNameFault::TooLong},
        {Element(longest + "N", "Process", "Object", TRUE), ECodeNameFault::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ((int)JudgeCodeName(c.element), (int)c.fault) << c.element.name << " of " << c.element.ownerDataType;
}

// A name is judged against what is declared where it lands: a root class at global scope, where
// the C and C++ libraries declare their types, functions and namespace (harvested with the
// platform's); a member or method in its class, where none of them is declared. The resources the
// generator writes into Resource.h for the pictures are macros wherever they land, and the web
// form's own types and its buttons' classes are classes beside a root class.
TEST(CodeNames, EachPlaceIsJudgedAgainstWhatIsDeclaredWhereItsNameLands)
{
    const char* const libraryNames[] = {"FILE",   "tm",        "time_t",    "clock_t",   "div_t",    "fpos_t",
                                        "va_list", "timespec", "timeval",   "lconv",     "pthread_t", "pid_t",
                                        "off_t",  "wint_t",    "mbstate_t", "max_align_t", "int8_t",  "uint32_t",
                                        "intptr_t", "ptrdiff_t", "locale_t", "size_t",    "std",      "index",
                                        // What the platform's libraries define whether or not a header
                                        // the generated sources include declares it: the link meets it.
                                        "CColorEditWnd", "CColorizer", "CMetaFileDC", "CPrintPreviewWnd",
                                        "CQtFrontEnd", "CQtSocketNotifiers", "CScriptText"};
    for (const char* name : libraryNames) {
        EXPECT_EQ((int)JudgeCodeName(Element(name, "Object", nullptr)), (int)ECodeNameFault::Reserved) << name;
        EXPECT_EQ((int)JudgeCodeName(Element(name, "Database", nullptr)), (int)ECodeNameFault::Reserved) << name;
        EXPECT_EQ((int)JudgeCodeName(Element(name, "Text", "Database Table")), (int)ECodeNameFault::None) << name;
        EXPECT_EQ((int)JudgeCodeName(Element(name, "Process", "Object", TRUE)), (int)ECodeNameFault::None) << name;
    }
    struct Case
    {
        CCodeNameElement element;
        ECodeNameFault fault;
    };
    const Case cases[] = {
        {Element("count", "Text", "Database Table"), ECodeNameFault::None},
        {Element("count", "Object", nullptr), ECodeNameFault::None},
        {Element("SqlQuoteName", "Text", "Database Table"), ECodeNameFault::None},
        {Element("SqlQuoteName", "Process", "Database Table", TRUE), ECodeNameFault::None},
        {Element("AfxMessageBox", "Data Assignment", "Object", TRUE), ECodeNameFault::None},
        {Element("SqlQuoteName", "Object", nullptr), ECodeNameFault::Reserved},
        {Element("IDR_RESOURCE__SAVE__ICON", "Text", "Database Table"), ECodeNameFault::Reserved},
        {Element("IDR_RESOURCE__FORMDIALOG__ICON", "Process", "Object", TRUE), ECodeNameFault::Reserved},
        {Element("IDR_RESOURCE__NAMES__ICON", "Database Table", "Object"), ECodeNameFault::Reserved},
        {Element("IDR_RESOURCE__TOOLBAR__BITMAP", "Object", nullptr), ECodeNameFault::Reserved},
        {Element("IDR_RESOURCE", "Text", "Object"), ECodeNameFault::None},
        {Element("WebButtonFunction", "Database", nullptr), ECodeNameFault::Reserved},
        {Element("WebButton_31", "Database", nullptr), ECodeNameFault::Reserved},
        {Element("WebButton_", "Database", nullptr), ECodeNameFault::None},
        {Element("WebButton_31", "Text", "Database Table"), ECodeNameFault::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ((int)JudgeCodeName(c.element), (int)c.fault) << c.element.name << " of " << c.element.ownerDataType;
}

// Both refusals say what the name becomes and what to do, in the interface language.
TEST(CodeNames, BaseMemberAndTooLongRefusalsSayWhatTheNameBecomes)
{
    SavedValue<int> language(NativeLanguageMode);
    const CCodeNameElement field = Element("strFilter", "Text", "Database Table Matter");
    const CCodeNameElement root = Element(CString('Q', 250), "Object", nullptr);
    const CString rootName = "'" + root.name + "' (ID = 800)";
    struct Case
    {
        int language;
        ECodeNameFault fault;
        const CCodeNameElement* element;
        CString text;
    };
    const Case cases[] = {
        {0, ECodeNameFault::BaseMember, &field,
         "Error! The name of the object 'strFilter' (ID = 800) of the table 'Staff' (ID = 20) becomes the member "
         "'m_strFilter' of the table's record set, which would hide the member of that name of its base class "
         "CRecordset from the generated code.\nPlease give it another name."},
        {1, ECodeNameFault::BaseMember, &field,
         "出错! 表格 'Staff' (ID = 20) 的物件名: 'strFilter' (ID = 800) 成为表格的记录集的成员 'm_strFilter', "
         "它会对生成的代码隐藏基类 CRecordset 的同名成员.\n请另起一个名字."},
        {0, ECodeNameFault::TooLong, &root,
         "Error! The name of the root object " + rootName + " is too long for the program's files: the file named "
         "after it ('....cpp') would have 270 characters with what its writing and the build add to it, and a file "
         "name may have at most 255.\nPlease shorten its programming name to at most 235 characters."},
        {1, ECodeNameFault::TooLong, &root,
         "出错! 根物件名: " + rootName + " 太长, 不能作为程序的文件名: 以它命名的文件 ('....cpp') 加上写入和编译时添加的部分"
         "共有 270 个字符, 而文件名最多只能有 255 个字符.\n请把它的程序名缩短到最多 235 个字符."},
    };
    for (const Case& c : cases) {
        NativeLanguageMode = c.language;
        EXPECT_EQ(CodeNameFaultText(c.fault, *c.element), c.text);
    }
}

// What the generated program writes for itself judges a name too: the database's row id, which the
// record sets address every row by, and its own tables; the macros of the frames (the resource
// header's among them) and the headers the patterns include; the classes and objects it names
// "C<name>__<id>" and "O<name>__<id>", the record set a table's class declares; the variables the
// generator writes into a workflow's method, which calls the processes.
TEST(CodeNames, WhatTheGeneratedProgramWritesForItselfJudgesNames)
{
    auto owned = [](const char* name, const char* dataType, const char* ownerDataType, const char* ownerClass,
                    BOOL isProcess = FALSE) {
        CCodeNameElement e = Element(name, dataType, ownerDataType, isProcess);
        e.ownerClassName = ownerClass;
        return e;
    };
    struct Case
    {
        CCodeNameElement element;
        ECodeNameFault fault;
    };
    // An element named by its own id (a name of Chinese characters is): the object of that id is
    // the element itself.
    auto withId = [](const char* name, const char* dataType, const char* ownerDataType, long id) {
        CCodeNameElement e = Element(name, dataType, ownerDataType);
        e.id = id;
        return e;
    };
    const Case cases[] = {
        {withId("Object__12", "Text", "Database Table", 12), ECodeNameFault::None},
        {withId("Object__12", "Object", nullptr, 12), ECodeNameFault::None},
        {withId("CStaff__20", "Object", nullptr, 20), ECodeNameFault::None},
        {withId("Object__12", "Text", "Database Table", 13), ECodeNameFault::Reserved},
        {withId("Object__012", "Text", "Database Table", 12), ECodeNameFault::Reserved},
        {Element("Object__12", "Text", "Database Table"), ECodeNameFault::Reserved},
        {Element("rowid", "Text", "Database Table"), ECodeNameFault::RowId},
        {Element("RowId", "Long", "Database Table"), ECodeNameFault::RowId},
        {Element("OID", "Text", "Database Table"), ECodeNameFault::RowId},
        {Element("_RowID_", "Text", "Database Table"), ECodeNameFault::RowId},
        {Element("rowid", "Text", "Object"), ECodeNameFault::None},
        {Element("Row Id", "Text", "Database Table"), ECodeNameFault::None},
        {Element("rowid", "Process", "Database Table", TRUE), ECodeNameFault::None},
        {Element("Sqlite_Log", "Database Table", "Object"), ECodeNameFault::SystemTable},
        {Element("SQLITE_master", "Database Table", nullptr), ECodeNameFault::SystemTable},
        {Element("_FormFile_UsedBy_Actor", "Database Table", "Object"), ECodeNameFault::SystemTable},
        {Element("SqliteLog", "Database Table", "Object"), ECodeNameFault::None},
        {Element("SQLite", "Database Table", "Object"), ECodeNameFault::SystemTable},
        {Element("SQLite", "Text", "Database Table"), ECodeNameFault::None},
        {Element("Sqlite_Log", "Text", "Database Table"), ECodeNameFault::None},
        {Element("_ExtRecord", "Database Table", "Object"), ECodeNameFault::SystemHeader},
        {Element("StdAfx", "Object", nullptr), ECodeNameFault::SystemHeader},
        {Element("_ExtRecordset", "Object", nullptr), ECodeNameFault::SystemHeader},
        {Element("_ExtRecord", "Object", nullptr), ECodeNameFault::None},
        {Element("IDR_MAINFRAME", "Text", "Database Table"), ECodeNameFault::Reserved},
        {Element("IDR_MAINFRAME", "Object", nullptr), ECodeNameFault::Reserved},
        {Element("_APS_NEXT_COMMAND_VALUE", "Text", "Object"), ECodeNameFault::Reserved},
        {Element("IDR_MAINFRAME", "Label", "Object"), ECodeNameFault::None},
        {Element("CStaff__20", "Object", nullptr), ECodeNameFault::Reserved},
        {Element("OStaff__20", "Text", "Object"), ECodeNameFault::Reserved},
        {Element("CStaff__", "Object", nullptr), ECodeNameFault::None},
        {Element("U__VIEWSTATE", "Text", "Object"), ECodeNameFault::None},
        {owned("CStaffSet", "Text", "Database Table", "CStaff__20"), ECodeNameFault::Reserved},
        {owned("CStaffSet", "Text", "Database Table", "Staff"), ECodeNameFault::Reserved},
        {owned("COrderSet", "Text", "Database Table", "CStaff__20"), ECodeNameFault::None},
        {owned("CStaffSet", "Text", "Object", "CStaff__20"), ECodeNameFault::None},
        {owned("CStaff__20", "Text", "Database Table", "CStaff__20"), ECodeNameFault::Reserved},
        {owned("iResult", "Process", "Object", "Order", TRUE), ECodeNameFault::Reserved},
        {owned("sState", "Process", "Object", "Order", TRUE), ECodeNameFault::Reserved},
        {owned("sTemps", "Process", "Object", "Order", TRUE), ECodeNameFault::Reserved},
        {owned("sCurrentState", "Process", "Object", "Order", TRUE), ECodeNameFault::Reserved},
        {owned("sEnterExitState", "Process", "Object", "Order", TRUE), ECodeNameFault::Reserved},
        {owned("Order_loop", "Process", "Object", "Order", TRUE), ECodeNameFault::Reserved},
        {owned("Staff_loop", "Process", "Object", "Order", TRUE), ECodeNameFault::None},
        {owned("iResult", "Text", "Object", "Order"), ECodeNameFault::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ((int)JudgeCodeName(c.element), (int)c.fault) << c.element.name << " of " << c.element.ownerDataType;

    // A data assignment becomes a method of its object's class; coding and library processes and
    // commands of no form do not.
    EXPECT_FALSE(IsProcessNameFree("Data Assignment", "double"));
    EXPECT_TRUE(IsProcessNameFree("Program Coding", "double"));
    EXPECT_TRUE(BecomesProcessMethod("Data Assignment"));
}

// The row id's refusal says what the column would do, in the interface language.
TEST(CodeNames, TheRowIdRefusalSaysWhatTheColumnWouldTakeOver)
{
    SavedValue<int> language(NativeLanguageMode);
    const CCodeNameElement field = Element("RowId", "Long", "Database Table");
    NativeLanguageMode = 0;
    EXPECT_EQ(CodeNameFaultText(ECodeNameFault::RowId, field),
              "Error! The name of the object 'RowId' (ID = 800) of the table 'Staff' (ID = 20) is 'rowid', the name of "
              "the database's own row id (letter case does not count): a column of that name takes the row id's "
              "place, and the program would no longer find the record it saves or deletes.\nPlease give it another "
              "name.");
    NativeLanguageMode = 1;
    EXPECT_EQ(CodeNameFaultText(ECodeNameFault::RowId, field),
              "出错! 表格 'Staff' (ID = 20) 的物件名: 'RowId' (ID = 800) 是数据库自己的行号的名字 'rowid' (字母大小写不计): "
              "这个列会取代行号, 程序就找不到它保存或删除的记录.\n请另起一个名字.");
}

// A box of a web page (a "Web Element", or a member of a web form or page) is judged by its name
// as typed, as the capture of a page judges the boxes it reads: never one of the generated web
// program's own hidden fields, and, unless it is a button, without a double quote, a backslash or
// a semicolon. Another object's name makes a programming name of its own, which is judged.
TEST(CodeNames, ABoxOfAWebPageIsNamedAsTheCaptureNamesIt)
{
    struct Case
    {
        const char* name;
        const char* dataType;
        const char* ownerDataType;
        ECodeNameFault fault;
    };
    const Case cases[] = {
        {"_orvo_token", "Web Element", nullptr, ECodeNameFault::WebProgramField},
        {"_orvo_form", "Text", "Web Form", ECodeNameFault::WebProgramField},
        {"_orvo_form", "Button Save", "Web Form", ECodeNameFault::WebProgramField},
        {"_orvo_token", "Text", "Web Page", ECodeNameFault::WebProgramField},
        {"semi;colon", "Text", "Web Form", ECodeNameFault::WebFieldCharacter},
        {"q\"uo\\te", "Web Element", nullptr, ECodeNameFault::WebFieldCharacter},
        {"Save;", "Button Save", "Web Form", ECodeNameFault::None},
        {"Go\"", "Submit", "Web Form", ECodeNameFault::None},
        {"semi;colon", "Web Form", "Web Page", ECodeNameFault::None},
        {"_orvo_form", "Text", "Form On Menu", ECodeNameFault::None},
        {"_orvo_formal", "Web Element", nullptr, ECodeNameFault::None},
        {"staff-name", "Text", "Web Form", ECodeNameFault::None},
    };
    for (const Case& c : cases) {
        CCodeNameElement e = Element(c.name, c.dataType, c.ownerDataType);
        MakeObjectProgrammingName(c.name, e.programmingName);
        EXPECT_EQ((int)JudgeCodeName(e), (int)c.fault) << c.name << " of " << c.ownerDataType;
    }
}
