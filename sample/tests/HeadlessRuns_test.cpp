// Programs run headless with a script of user actions (the package's program entry): the small
// probe program as a table of outcomes, and the Halvane program through its start-up and menus.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <vector>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

struct RunResult
{
    int code;
    std::string errors;
};

// Runs a program without a display, with the script (none when null); its standard error is kept.
RunResult RunHeadless(const fs::path& program, const char* script, const fs::path& work)
{
    fs::create_directories(work);
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY";
    if (script) {
        std::ofstream(work / "script.txt") << script;
        command += " ORVO_HEADLESS_SCRIPT='" + (work / "script.txt").string() + "'";
    }
    command += " '" + program.string() + "' 2>'" + (work / "errors.txt").string() + "'";
    int status = std::system(command.c_str());
    std::ifstream in(work / "errors.txt");
    RunResult result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::string(std::istreambuf_iterator<char>(in), {})};
    return result;
}

fs::path TempFolder(const char* name)
{
    return fs::path(std::getenv("TMP")) / name;
}

TEST(HeadlessRuns, ScriptOutcomes)
{
    struct Case
    {
        const char* name;
        const char* script; // null: no script
        int code;
        const char* error;  // what standard error names; empty: nothing
    };
    const Case cases[] = {
        {"to the end", "# every step answered\nanswer yes\ncommand 0xE100\ndialog 100\n  click 1\nend\ncommand 0xE140\n", 0, ""},
        {"by class", "dialog CDialog\nclick 1\nend\ncommand 0xE140\n", 0, ""},
        {"no script", nullptr, 0, ""},
        {"box unanswered", "command 0xE100\n", 1, "script.txt:1: step \"command 0xE100\" failed: unanswered message box"},
        {"dialog left open", "dialog 100\nend\ncommand 0xE140\n", 1, "script.txt:1: step \"dialog 100\" failed: the dialog was left open"},
        {"unknown control", "dialog 100\nclick 4242\nend\ncommand 0xE140\n", 1, "script.txt:2: step \"click 4242\" failed: a user action on control 4242"},
        {"dialog never opens", "dialog 100\nclick 1\nend\n", 1, "script.txt:1: step \"dialog 100\" failed: its dialog never opened"},
        {"dialog without scope", "command 0xE140\n", 1, "script.txt:1: step \"command 0xE140\" failed: dialog"},
        {"answer left over", "answer ok\n", 1, "script.txt:1: step \"answer ok\" failed: no message box came"},
        {"faulty script", "dialog 100\nclick 1\n", 1, "script.txt:1: the dialog scope is not closed"},
        {"dump without a view", "dump 0 view.txt\n", 1, "script.txt:1: step \"dump 0 view.txt\" failed: the main frame has no active view"},
        {"dump of no control", "dump 4242 x.txt\n", 1, "failed: the active window has no control 4242"},
        {"dump without a file", "dump 1\n", 1, "script.txt:1: \"dump\" takes a control id and a file"},
    };
    for (const Case& c : cases) {
        RunResult run = RunHeadless(HEADLESS_PROBE, c.script, TempFolder("probe"));
        EXPECT_EQ(run.code, c.code) << c.name << "\n" << run.errors;
        if (*c.error)
            EXPECT_NE(run.errors.find(c.error), std::string::npos) << c.name << "\n" << run.errors;
        else
            EXPECT_EQ(run.errors, "") << c.name;
    }
}

// FNV-1a of a file's bytes, 32 bits, as the dump step writes it.
std::string ChecksumOf(const fs::path& file, size_t& size)
{
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    uint32_t hash = 2166136261u;
    for (unsigned char byte : bytes)
        hash = (hash ^ byte) * 16777619u;
    size = bytes.size();
    char text[16];
    std::snprintf(text, sizeof text, "%08x", hash);
    return text;
}

// The About box's icon is a picture static: its dump is the icon file's bytes at the icon's size;
// the OK button, drawn by the screen, dumps nothing.
TEST(HeadlessRuns, DumpWritesTheLastPaintOfAControl)
{
    const fs::path work = TempFolder("probe_dump");
    fs::remove_all(work);
    const std::string icon = (work / "icon dump.txt").string(), button = (work / "ok.txt").string();
    const std::string script = "dialog 100\n  dump -1 " + icon + "\n  dump 1 " + button + "\n  click 1\nend\ncommand 0xE140\n";
    RunResult run = RunHeadless(HEADLESS_PROBE, script.c_str(), work);
    ASSERT_EQ(run.code, 0) << run.errors;
    size_t size = 0;
    const std::string checksum = ChecksumOf(fs::path(HALVANE_TESTDATA) / ".." / ".." / "res" / "Halvane.ico", size);
    std::ifstream in(icon);
    std::string dump((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(dump, "Bitmap 0,0,32,32 from=0,0,0,0 of=0x0 rop=0x00CC0020 bytes=" + std::to_string(size) + " fnv1a=" + checksum + "\n");
    EXPECT_TRUE(fs::exists(button));
    EXPECT_EQ(fs::file_size(button), 0u);
    fs::remove_all(work);
}

// Halvane in a program folder of its own: the program file and its database.
TEST(HeadlessRuns, HalvaneAboutAndVaccinationForm)
{
    const fs::path folder = TempFolder("halvane_program");
    fs::remove_all(folder);
    fs::create_directories(folder / "db");
    fs::copy_file(HALVANE_PROGRAM, folder / "Halvane");
    fs::permissions(folder / "Halvane", fs::perms::owner_exec, fs::perm_options::add);
    fs::copy_file(HALVANE_DATABASE, folder / "db" / "Object__3.mdb");

    const char* script = "# Help > About, OK\n"
                         "dialog 100\n  click 1\nend\ncommand 57664\n"
                         "# Form > Vaccination Form: Add a record, save it and close\n"
                         "dialog CVaccinationFormDlg\n"
                         "  dialog CDataTypingFormDlg\n"
                         "    type 20013 Ada Lovelace\n"
                         "    select 20015 1\n"
                         "    answer yes\n"
                         "    click 20009\n"
                         "  end\n"
                         "  click 20006\n"
                         "  answer yes\n  answer ok\n  click 20004\n"
                         "  answer yes\n  click 20001\n"
                         "end\ncommand 10000\n";
    RunResult run = RunHeadless(folder / "Halvane", script, folder / "run");
    EXPECT_EQ(run.code, 0) << run.errors;
    EXPECT_TRUE(fs::exists(folder / "db" / "Object__3_Last1.mdb"));

    // The row is in the table, read back without the program.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "db" / "Object__3.mdb").string().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT [Object__6], [Name_7], [Object__8], [Object__9] FROM [Vaccination_Record]", -1, &stmt, nullptr), SQLITE_OK);
    std::vector<std::string> rows;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        std::string row;
        for (int c = 0; c < 4; c++)
            row += std::string(c ? "|" : "") + reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
        rows.push_back(row);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    EXPECT_EQ(rows, (std::vector<std::string>{"1|Ada Lovelace|Immuno Plus|Halvane Clinic"}));

    // Without its database the program ends with code 1 before any window.
    fs::remove(folder / "db" / "Object__3.mdb");
    run = RunHeadless(folder / "Halvane", nullptr, folder / "run");
    EXPECT_EQ(run.code, 1) << run.errors;
    fs::remove_all(folder);
}

} // namespace
