#pragma once
// The notes program, for end-to-end tests of forms with pictures: the fixture model without forms
// gets a table "Notes" (90) in the database Depot (40) with an automatic key (91) and a text
// (Note_Text, 92) and a title (Note_Title, 93), and the form "Notes Form" (60, on the menu) with
// an "Edit Window" on the text, a "Button Save" (61) whose picture is the frame's
// res/Picture/save.ico, a "Picture" item (62, "Logo") of the frame's res/Toolbar.bmp, a box on the
// title and a "Button Load" (64) that shows the note of the title typed; and the dialog "Notes
// Dialog" (70, on the menu) with an "Edit Window" on the text, a "Button Save" (71, "Store") whose
// picture is res/Toolbar.bmp and a "Button Cancel" (72, "Close"). Generated with Window Software and built once per test program.
//
//     const GeneratedProgram& program = NotesProgram();
//     ASSERT_TRUE(program.built) << program.Explain();
//     RunProgramHeadless(program.program, "command " + ResourceIdOf(program, "ID_NOTES_FORM_60VIEW_FORM") + ...);
//
// Tests that need one more item add it to the model with AddNotesProgramModel and generate a
// program of their own with GenerateAndBuild.

#include "testing/SystemGeneratedProgram.h"

#include <string>

// The notes model, written into the model of the fixture.
void AddNotesProgramModel(GeneratorFixture& model);

// The notes program, generated and built once per test program (project "Notes").
const GeneratedProgram& NotesProgram();

// The control id of a notes form's item ("NOTE_TEXT_92", "SAVE_61", "LOGO_62").
std::string NotesControlOf(const GeneratedProgram& program, const char* item);
// The control id of a notes dialog's item ("NOTE_TEXT_92", "STORE_71", "CLOSE_72").
std::string NotesDialogControlOf(const GeneratedProgram& program, const char* item);
