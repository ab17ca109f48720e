#include "testing/SystemFormTesting.h"

#include "common/Globals.h"
#include "common/ModelTables.h"
#include "formrules/FormStore.h"
#include "generator/PatternEngine.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>

const std::vector<const char*>& FormButtonKinds()
{
    static const std::vector<const char*> kinds = {
        "Button OK",     "Button Save",        "Button Save New", "Button Save Existed", "Button Login",
        "Button Load",   "Button Select Deleting", "Button Delete Record", "Button Clean Database",
        "Button Select", "Button Clean",       "Button Create",   "Button Cancel",       "Button Close",
        "Button Add",    "Button Delete",      "Button Change",   "Button Transfer",     "Button Transfer Self",
        "Button Input",  "Button Output",      "Button Open",     "Button Web",          "Button Submit",
        "Button Move",   "Button Replace",     "Button Exit",     "Button ANYNEWBUTTON", "Button Run",
        "Button Make Message", "Button Process"};
    return kinds;
}

const std::vector<const char*>& FormButtonPatternWords()
{
    static const std::vector<const char*> words = {
        "OK",    "Save",   "SaveNew", "SaveExisted", "Login",   "Load",  "SelectDeleting", "DeleteRecord",
        "CleanDatabase", "Select", "Clean", "Create", "Cancel", "Close", "Add", "DeleteLine", "Change",
        "Transfer", "Input", "Open", "Web", "Submit", "Move", "Replace", "Exit", "Run", "Process",
        "TransferSelf", "Output", "Set"};
    return words;
}

void AddCustomerFormWithEveryButton(const char* formType, const char* formName, const char* emptyName)
{
    AddObjectRow(40, "Depot", "Database");
    AddObjectRow(50, "Customer", "Database Table");
    AddObjectRow(51, "Customer_Name", "Database Key Text");
    AddObjectRow(52, "Age", "Long");
    AddMemberRow(40, 50);
    AddMemberRow(50, 51);
    AddMemberRow(50, 52);
    AddObjectRow(60, formName, formType);
    AddObjectRow(61, "Double_Age", "Long");
    AddObjectRow(62, "Note", "Text");
    AddObjectRow(63, "Again", "Text");
    AddObjectRow(70, "Pick", "Dialog");
    AddObjectRow(80, emptyName, formType);
    for (long member : {61L, 62L, 63L})
        AddMemberRow(60, member);
    AddFormItemRow(60, 51, "EditBox");
    AddFormItemRow(60, 52, "EditBox");
    AddFormItemRow(60, 61, "EditBox");
    GeneratorFixture::SetFormItemColumn(60, 61, "ResetData", "'Age:52*2'");
    // A box keeps the form it opens only with a special text.
    AddFormItemRow(60, 62, "EditBox");
    GeneratorFixture::SetFormItemColumn(60, 62, "Run_A_Dialog_Form", "70");
    GeneratorFixture::SetFormItemColumn(60, 62, "Form_Special", "'Note:62'");
    AddFormItemRow(60, 63, "EditBox");
    GeneratorFixture::SetFormItemColumn(60, 63, "Run_A_Dialog_Form", "60");
    GeneratorFixture::SetFormItemColumn(60, 63, "Form_Special", "'Again:63'");
    long id = 100;
    for (const char* kind : FormButtonKinds()) {
        CString name = kind + 7;
        name.Replace(" ", "_");
        AddObjectRow(id, name, kind);
        AddMemberRow(60, id);
        AddFormItemRow(60, id, kind);
        // The select and delete buttons name their table.
        if (CString(kind).Find("Select") >= 0 || CString(kind) == "Button Delete Record")
            GeneratorFixture::SetFormItemColumn(60, id, "Run_A_Dialog_Form", "50");
        // Run starts a statement of each kind: a dialog under a condition with a value handed
        // over, the form itself, a process and a command.
        if (CString(kind) == "Button Run")
            GeneratorFixture::SetFormItemColumn(60, id, "Run_Process_Form_Dialog",
                                                "'if(Age:52 > 1) ..Pick:70(Note:62); Again:60; 1::Sell; Refresh'");
        ++id;
    }
    AddReturnVariablesRow(70, "Note:62");
    ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = REPLACE(Name, ' ', '_')");
    ExecuteModelSql("UPDATE Matter SET X = 300, Y = 200 WHERE Matter_ID IN (60, 70, 80)");
}

void ExpectEveryPatternExpands(const std::vector<RecordedExpansion>& calls, const std::set<std::string>& wanted)
{
    std::map<std::string, int> expanded;
    for (const RecordedExpansion& call : calls) {
        const CString key = PatternRecording::KeyOf(call.patternName);
        const std::string keyText(key.GetString(), key.GetLength());
        if (!wanted.count(keyText))
            continue;
        const CString builtIn = theFormStore.LoadBuiltInPattern(1, CString(), -1, key, 0);
        auto engine = std::make_unique<CPatternEngine>(key);
        CString result;
        const BOOL ok = engine->GenerateFromPattern(ProgramDirectory + "\\Language\\Project Frames" + key,
                                                    call.parameterText, CString(), &result, builtIn);
        // The failing pattern names itself.
        EXPECT_TRUE(ok) << keyText << ":\n" << engine->GetLastErrorText() << "\nover\n" << call.parameterText;
        ++expanded[keyText];
    }
    for (const std::string& key : wanted)
        EXPECT_GT(expanded[key], 0) << key << " was not expanded";
}

void AddCustomerTable(bool withReferrer)
{
    AddObjectRow(50, "Customer", "Database Table");
    AddObjectRow(51, "Customer_Name", "Database Text");
    AddObjectRow(52, "Age", "Long");
    AddObjectRow(53, "Double_Age", "Long");
    AddObjectRow(54, "Customer_Id", "Database Auto Key");
    if (withReferrer)
        AddObjectRow(55, "Referrer", "Database Text");
    AddMemberRow(40, 50);
    for (long member : {51L, 52L, 53L, 54L})
        AddMemberRow(50, member);
    if (withReferrer)
        AddMemberRow(50, 55);
}

std::string ResourceIdOf(const GeneratedProgram& program, const std::string& name)
{
    std::istringstream header(ReadFileBytes(program.outputFolder + "/Resource.h"));
    std::string line;
    while (std::getline(header, line)) {
        std::istringstream words(line);
        std::string define, symbol, value;
        if (words >> define >> symbol >> value && define == "#define" && symbol == name)
            return value;
    }
    ADD_FAILURE() << name << " is not in Resource.h";
    return "0";
}

void AddGuestBookTable(GeneratorFixture& model)
{
    model.AddObject(150, "Guest Book", "Database Table", "Guest_Book");
    model.AddObject(151, "Guest ID", "Database Key Text", "Guest_ID");
    model.AddObject(152, "Guest Name", "Database Text", "Guest_Name");
    model.AddObject(153, "Owner Note", "Database Text", "Owner_Note");
    model.AddObject(154, "Visit Count", "Long", "Visit_Count");
    model.AddObject(155, "Pass Word", "Password", "Pass_Word");
    ExecuteModelSql("UPDATE Matter SET FormShow_Name = '客人姓名' WHERE Matter_ID = 152");
    ExecuteModelSql("UPDATE Matter SET FormShow_Name = 'Owner''s Note' WHERE Matter_ID = 153");
    AddMemberRow(40, 150);
    for (long field : GuestBookFields())
        AddMemberRow(150, field);
}

const std::vector<long>& GuestBookFields()
{
    static const std::vector<long> fields = {151, 152, 153, 154, 155};
    return fields;
}

void LayOutFormItems(long form)
{
    // Design units: x grows to the right, y downwards into the negative. Three columns on a pitch
    // of 40: the labels (120 by 40 around the middle of their row's box: a label's text takes the
    // middle of its rectangle), the other boxes (200 by 20) and the buttons (100 by 30).
    enum { kLabel, kBox, kButton };
    std::vector<std::pair<long, int>> items; // tag, column
    {
        CFormSubMatterSet rows(theModelDatabase.m_pDatabase);
        rows.m_strFilter.Format("FormingMatter_ID = %ld", form);
        rows.m_strSort = "Tag";
        rows.Open();
        for (; !rows.IsEOF(); rows.MoveNext())
            items.emplace_back(rows.m_Tag, rows.m_Item_Type.Left(6) == "Button" ? kButton
                                           : rows.m_Item_Type == "Label"      ? kLabel
                                                                               : kBox);
        rows.Close();
    }
    const int left[] = {20, 150, 380}, top[] = {-10, -20, -20}, width[] = {120, 200, 100}, height[] = {40, 20, 30};
    int count[] = {0, 0, 0};
    CString sql;
    for (const auto& [tag, column] : items) {
        const int x1 = left[column], y1 = top[column] - 40 * count[column]++;
        sql.Format("UPDATE FORM_SUBMATTER SET X1 = %d, Y1 = %d, X2 = %d, Y2 = %d WHERE Tag = %ld", x1, y1,
                   x1 + width[column], y1 - height[column], tag);
        ExecuteModelSql(sql);
    }
    const int rows = *std::max_element(std::begin(count), std::end(count));
    sql.Format("UPDATE Matter SET X = 520, Y = %d WHERE Matter_ID = %ld", -(40 * rows + 40), form);
    ExecuteModelSql(sql);
}
