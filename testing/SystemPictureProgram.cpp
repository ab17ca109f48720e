#include "testing/SystemPictureProgram.h"

#include "platform/core/Path.h"
#include "testing/SystemFormTesting.h"
#include "testing/SystemModelRows.h"

void AddNotesProgramModel(GeneratorFixture& model)
{
    AddFixtureWithoutForms(model);
    AddObjectRow(90, "Notes", "Database Table");
    AddObjectRow(91, "Note_Id", "Database Auto Key");
    AddObjectRow(92, "Note_Text", "Database Text");
    AddObjectRow(93, "Note_Title", "Database Text");
    AddMemberRow(40, 90);
    AddMemberRow(90, 91);
    AddMemberRow(90, 92);
    AddMemberRow(90, 93);

    AddObjectRow(60, "Notes Form", "Form On Menu");
    AddMemberRow(12, 60);
    AddFormItemRow(60, 92, "Edit Window");
    GeneratorFixture::SetFormItemColumn(60, 92, "Database_TableID", "90");
    AddObjectRow(61, "Save", "Button Save");
    AddMemberRow(60, 61);
    AddFormItemRow(60, 61, "Button Save");
    GeneratorFixture::SetFormItemColumn(60, 61, "Form_Picture", "'res\\Picture\\save.ico'");
    AddObjectRow(62, "Logo", "Picture");
    AddMemberRow(60, 62);
    AddFormItemRow(60, 62, "Picture");
    GeneratorFixture::SetFormItemColumn(60, 62, "Form_Picture", "'res\\Toolbar.bmp'");
    // A box on the title and a "Button Load" (64) that shows the note of the title typed.
    AddFormItemRow(60, 93, "EditBox");
    GeneratorFixture::SetFormItemColumn(60, 93, "Database_TableID", "90");
    AddObjectRow(64, "Load", "Button Load");
    AddMemberRow(60, 64);
    AddFormItemRow(60, 64, "Button Load");

    // The dialog "Notes Dialog" (70, on the menu): a box on the text, a "Button Save" (71) whose
    // picture is the toolbar's bitmap, and a "Button Cancel" (72) that closes it.
    AddObjectRow(70, "Notes Dialog", "Dialog On Menu");
    AddMemberRow(12, 70);
    AddFormItemRow(70, 92, "Edit Window");
    GeneratorFixture::SetFormItemColumn(70, 92, "Database_TableID", "90");
    AddObjectRow(71, "Store", "Button Save");
    AddMemberRow(70, 71);
    AddFormItemRow(70, 71, "Button Save");
    GeneratorFixture::SetFormItemColumn(70, 71, "Form_Picture", "'res\\Toolbar.bmp'");
    AddObjectRow(72, "Close", "Button Cancel");
    AddMemberRow(70, 72);
    AddFormItemRow(70, 72, "Button Cancel");
    ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = REPLACE(Name, ' ', '_')");
    LayOutFormItems(60);
    LayOutFormItems(70);
    // The edit windows are some lines tall; the form's picture moves down below its edit window.
    GeneratorFixture::SetFormItemColumn(60, 92, "Y2", "-90");
    GeneratorFixture::SetFormItemColumn(60, 62, "Y1", "-100");
    GeneratorFixture::SetFormItemColumn(60, 62, "Y2", "-120");
    GeneratorFixture::SetFormItemColumn(60, 93, "Y1", "-130");
    GeneratorFixture::SetFormItemColumn(60, 93, "Y2", "-150");
    ExecuteModelSql("UPDATE Matter SET Y = -180 WHERE Matter_ID = 60");
    GeneratorFixture::SetFormItemColumn(70, 92, "Y2", "-90");
}

const GeneratedProgram& NotesProgram()
{
    static GeneratedProgram program = [] {
        GeneratorFixture model;
        AddNotesProgramModel(model);
        return GenerateAndBuild(model, "Notes", NormalizePath(AfxGetTempFolder() + "/notes program"));
    }();
    return program;
}

std::string NotesControlOf(const GeneratedProgram& program, const char* item)
{
    return ResourceIdOf(program, std::string("IDC_NOTES_FORM_60VIEW_FORM_") + item);
}

std::string NotesDialogControlOf(const GeneratedProgram& program, const char* item)
{
    return ResourceIdOf(program, std::string("IDC_NOTES_DIALOG_70DLG_FORM_") + item);
}
