// Pictures and edit windows in a generated program: the notes form's Save button shows the frame's
// save.ico (a picture button) and its "Picture" item the toolbar's bitmap, the notes dialog's Store
// button the toolbar's bitmap, all drawn from the program's embedded resources; the text typed into
// the form's and the dialog's "Edit Window" is saved as a row, and Load shows a saved note in the
// form's edit window, its words coloured. The program runs headless and its "dump" steps write
// what the button, the picture and the edit window drew.

#include "testing/OrvoTest.h"
#include "testing/SqliteQuery.h"
#include "testing/SystemFormTesting.h"
#include "testing/SystemPictureProgram.h"

#include "common/Globals.h"
#include "platform/core/Path.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

class PictureProgramTest : public OrvoTest
{
};

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// " bytes=<count> fnv1a=<checksum>" of a file, as the dump step writes a picture kept as its bytes.
std::string PictureMark(const std::string& path)
{
    const std::string bytes = FileText(path);
    uint32_t hash = 2166136261u;
    for (unsigned char byte : bytes)
        hash = (hash ^ byte) * 16777619u;
    char mark[64];
    std::snprintf(mark, sizeof mark, " bytes=%zu fnv1a=%08x", bytes.size(), hash);
    return mark;
}

TEST_F(PictureProgramTest, ThePictureButtonAndThePictureShowTheirFilesAndSaveStillSaves)
{
    const GeneratedProgram& program = NotesProgram();
    ASSERT_TRUE(program.built) << program.Explain();
    EXPECT_EQ(program.nFlagged, 0) << program.Explain();
    // The picture button's sources are in the project, and its pictures in the resource script.
    for (const char* file : {"_BtnST.h", "_BtnST.cpp", "_BCMenu.h", "_BCMenu.cpp"})
        EXPECT_TRUE(AfxFileExists(program.outputFolder + "/" + file)) << file;
    const std::string script = FileText((program.outputFolder + "/Notes.rc").GetString());
    EXPECT_NE(script.find("IDR_RESOURCE__SAVE__ICON ICON \"res/Picture/save.ico\""), std::string::npos) << script;
    EXPECT_NE(script.find("IDR_RESOURCE__TOOLBAR__BITMAP BITMAP \"res/Toolbar.bmp\""), std::string::npos);

    const std::string work = NormalizePath(AfxGetTempFolder()).GetString();
    const std::string saveDump = work + "/save button.txt", logoDump = work + "/logo.txt";
    std::string output;
    const std::string steps = "command " + ResourceIdOf(program, "ID_NOTES_FORM_60VIEW_FORM") + "\n" +
                              "type " + NotesControlOf(program, "NOTE_TEXT_92") + " Line one\n" +
                              "key 13\nkey 50\n" +
                              "dump " + NotesControlOf(program, "SAVE_61") + " " + saveDump + "\n" +
                              "dump " + NotesControlOf(program, "LOGO_62") + " " + logoDump + "\n" +
                              "answer ok\nclick " + NotesControlOf(program, "SAVE_61") + "\n";
    ExecuteOnDatabase(DepotDatabaseOf(program), "DELETE FROM Notes");
    ASSERT_EQ(RunProgramHeadless(program.program, steps, output), 0) << steps << "\n" << output;
    // The text is the form's edit window's, where Enter begins a new line.
    EXPECT_EQ(QueryWithSqlite(DepotDatabaseOf(program).c_str(), "SELECT Note_Text FROM Notes"),
              std::vector<std::string>{"Line one\r\n2"});

    // The button: its face, its icon at 16 by 16 pixels and its caption; the picture: the bitmap
    // stretched over the item.
    const std::string frames = (ProgramDirectory + "/Language/Project Frames/GeneralApplication/res/").GetString();
    const std::string button = FileText(saveDump), logo = FileText(logoDump);
    const std::string icon = PictureMark(frames + "Picture/save.ico");
    ASSERT_NE(button.find(icon), std::string::npos) << button;
    EXPECT_NE(button.find("FillRect"), std::string::npos) << button;
    EXPECT_NE(button.find("\"Save\""), std::string::npos) << button;
    const size_t line = button.rfind('\n', button.find(icon)) + 1;
    int left = 0, top = 0, right = 0, bottom = 0;
    ASSERT_EQ(std::sscanf(button.c_str() + line, "Bitmap %d,%d,%d,%d", &left, &top, &right, &bottom), 4) << button;
    EXPECT_EQ(right - left, 16);
    EXPECT_EQ(bottom - top, 16);
    EXPECT_EQ(logo.find("Bitmap "), 0u) << logo;
    EXPECT_NE(logo.find(PictureMark(frames + "Toolbar.bmp")), std::string::npos) << logo;
}

// Load puts the note of the title typed into the edit window, which colours its statement words,
// numbers and comments; Save stores the text as it was loaded.
TEST_F(PictureProgramTest, LoadShowsTheNoteInTheEditWindowColouredAndSaveKeepsIt)
{
    const GeneratedProgram& program = NotesProgram();
    ASSERT_TRUE(program.built) << program.Explain();
    // The edit window is the platform's, with the program's own colorizer.
    const std::string colorizer = FileText((program.outputFolder + "/_GrammarColorizer.cpp").GetString());
    EXPECT_NE(colorizer.find("\"WHILE\""), std::string::npos);
    ExecuteOnDatabase(DepotDatabaseOf(program), "DELETE FROM Notes");
    ExecuteOnDatabase(DepotDatabaseOf(program),
                      "INSERT INTO Notes (Note_Title, Note_Text) VALUES ('First', 'IF a > 12\r\n// done')");
    const std::string dump = NormalizePath(AfxGetTempFolder()).GetString() + std::string("/edit window.txt");
    std::remove(dump.c_str());
    std::string output;
    const std::string steps = "command " + ResourceIdOf(program, "ID_NOTES_FORM_60VIEW_FORM") + "\n" +
                              "type " + NotesControlOf(program, "NOTE_TITLE_93") + " First\n" +
                              "click " + NotesControlOf(program, "LOAD_64") + "\n" +
                              "dump " + NotesControlOf(program, "NOTE_TEXT_92") + " " + dump + "\n" +
                              "answer ok\nclick " + NotesControlOf(program, "SAVE_61") + "\n";
    ASSERT_EQ(RunProgramHeadless(program.program, steps, output), 0) << steps << "\n" << output;
    EXPECT_EQ(QueryWithSqlite(DepotDatabaseOf(program).c_str(), "SELECT Note_Title || '|' || Note_Text FROM Notes"),
              (std::vector<std::string>{"First|IF a > 12\r\n// done", "First|IF a > 12\r\n// done"}));
    // Each coloured piece is a run of its own, in its colour: the word, the number, the comment.
    const std::string drawn = FileText(dump);
    auto colourOf = [&](const std::string& run) {
        const size_t at = drawn.find(run);
        const size_t colour = at == std::string::npos ? at : drawn.find("color=", at);
        return colour == std::string::npos ? std::string() : drawn.substr(colour + 6, 7);
    };
    EXPECT_EQ(colourOf("\"IF\""), "#0000A0") << drawn;
    EXPECT_EQ(colourOf("\"12\""), "#800080") << drawn;
    EXPECT_EQ(colourOf("\"// done\""), "#008000") << drawn;
    EXPECT_EQ(colourOf("\" a > \""), "#000000") << drawn;
}

// The dialog's Store button shows the toolbar's bitmap beside its caption and still saves.
TEST_F(PictureProgramTest, TheDialogsPictureButtonShowsItsBitmapAndSaves)
{
    const GeneratedProgram& program = NotesProgram();
    ASSERT_TRUE(program.built) << program.Explain();
    ExecuteOnDatabase(DepotDatabaseOf(program), "DELETE FROM Notes");
    const std::string dump = NormalizePath(AfxGetTempFolder()).GetString() + std::string("/store.txt");
    std::string output;
    const std::string steps = "dialog " + ResourceIdOf(program, "IDD_NOTES_DIALOG_70DLG_DIALOG") + "\n" +
                              "  type " + NotesDialogControlOf(program, "NOTE_TEXT_92") + " Line two\n" +
                              "  dump " + NotesDialogControlOf(program, "STORE_71") + " " + dump + "\n" +
                              "  answer ok\n  click " + NotesDialogControlOf(program, "STORE_71") + "\n" +
                              "  click " + NotesDialogControlOf(program, "CLOSE_72") + "\nend\n" +
                              "command " + ResourceIdOf(program, "ID_NOTES_DIALOG_70DLG_FORM") + "\n";
    ASSERT_EQ(RunProgramHeadless(program.program, steps, output), 0) << steps << "\n" << output;
    EXPECT_EQ(QueryWithSqlite(DepotDatabaseOf(program).c_str(), "SELECT Note_Text FROM Notes"),
              std::vector<std::string>{"Line two"});
    const std::string frames = (ProgramDirectory + "/Language/Project Frames/GeneralApplication/res/").GetString();
    const std::string button = FileText(dump);
    EXPECT_NE(button.find(PictureMark(frames + "Toolbar.bmp")), std::string::npos) << button;
    EXPECT_NE(button.find("\"Store\""), std::string::npos) << button;
}

} // namespace
