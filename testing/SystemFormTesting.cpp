#include "testing/SystemFormTesting.h"
#include "app/MainFrame.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/TreeView.h"
#include "dialogs/FieldNameListDlg.h"
#include "platform/ui/ComboBox.h"
#include "resource.h"
#include "testing/MessageBoxScript.h"

#include "common/Globals.h"
#include "designer/DesignerGlobals.h"
#include "designer/FormingMatterView.h"
#include "dialogs/FormItemDefinitionDlg.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "formrules/FormSubMatterObject.h"
#include "platform/gdi/DC.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UserActions.h"
#include "common/TextConversions.h"
#include "testing/DialogScript.h"
#include "common/ModelTables.h"
#include "common/ModelDatabase.h"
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

void AddButtonOfEveryKind(long form, long firstId, const char* namePrefix, const char* runText)
{
    long id = firstId;
    for (const char* kind : FormButtonKinds()) {
        CString name = namePrefix + CString(kind + 7);
        name.Replace(" ", "_");
        AddObjectRow(id, name, kind);
        AddMemberRow(form, id);
        AddFormItemRow(form, id, kind);
        // The select and delete buttons name their table.
        if (CString(kind).Find("Select") >= 0 || CString(kind) == "Button Delete Record")
            GeneratorFixture::SetFormItemColumn(form, id, "Run_A_Dialog_Form", "50");
        if (CString(kind) == "Button Run")
            GeneratorFixture::SetFormItemColumn(form, id, "Run_Process_Form_Dialog", QuotedSqlText(runText));
        ++id;
    }
}

void AddCustomerFormWithEveryButton(const char* formType, const char* formName, const char* emptyName)
{
    // A model of a test may hold the database already.
    if (CountRows<CMatterSet>("Matter_ID = 40") == 0)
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
    // Run starts a statement of each kind: a dialog under a condition with a value handed over,
    // the form itself, a process and a command.
    AddButtonOfEveryKind(60, 100, "", "if(Age:52 > 1) ..Pick:70(Note:62); Again:60; 1::Sell; Refresh");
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

void AddFormsWithEveryButtonKind()
{
    AddCustomerFormWithEveryButton("Form On Menu", "Customer Form", "Empty Form");
    // The forms belong to the order, as a designer's forms belong to an object of the model.
    for (long form : {60L, 70L, 80L})
        AddMemberRow(12, form);
    ExecuteModelSql("UPDATE Matter SET Data_Type = 'Dialog On Menu' WHERE Matter_ID = 70");
    AddButtonOfEveryKind(70, 140, "Pick_", "Customer_Form:60; 1::Sell");
    // The customer's name and age on both forms, and a remark typed into an edit window.
    AddObjectRow(56, "Remark", "Database Text");
    AddMemberRow(50, 56);
    AddFormItemRow(70, 51, "EditBox");
    AddFormItemRow(70, 52, "EditBox");
    // The dialog has the note it returns and that the form's Run hands it.
    AddFormItemRow(70, 62, "EditBox");
    for (long form : {60L, 70L}) {
        AddFormItemRow(form, 56, "Edit Window");
        for (long item : {51L, 52L, 56L})
            GeneratorFixture::SetFormItemColumn(form, item, "Database_TableID", "50");
    }
    // Each button as a designer sets it: Login checks the name and the age of a customer, Clean
    // Database and Delete empty the customer table, Add, Change and Open open the dialog and take
    // back its note, and Make Message writes into the message queue (195).
    AddObjectRow(195, "Form_Message_Queue", "Database Table Message");
    AddObjectRow(196, "Message_File_Name", "Database Key Text");
    AddObjectRow(197, "Message_Data", "Database Text");
    AddMemberRow(40, 195);
    AddMemberRow(195, 196);
    AddMemberRow(195, 197);
    const std::pair<const char*, const char*> targets[] = {
        {"Button Login", "50"}, {"Button Clean Database", "50"}, {"Button Delete", "50"},   {"Button Add", "70"},
        {"Button Change", "70"}, {"Button Open", "70"},          {"Button Make Message", "195"}};
    for (const auto& [kind, target] : targets)
        ExecuteModelSql(CString("UPDATE FORM_SUBMATTER SET Run_A_Dialog_Form = ") + target + " WHERE Item_Type = '" +
                        kind + "' AND FormingMatter_ID IN (60, 70)");
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Same_Database_Data = 'Customer_Name:51;Age:52' "
                    "WHERE Item_Type = 'Button Login' AND FormingMatter_ID IN (60, 70)");
    // The dialog openers take back the note the dialog returns.
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Form_Special = 'Note:62' "
                    "WHERE Item_Type IN ('Button Add', 'Button Change', 'Button Open') AND FormingMatter_ID IN (60, 70)");
    // Picture buttons: one with an icon on the form, one with a bitmap on the dialog.
    const struct
    {
        long form, id;
        const char* name;
        const char* picture;
    } pictures[] = {{60, 180, "Store", "res\\Picture\\save.ico"}, {70, 181, "Keep", "res\\Toolbar.bmp"}};
    for (const auto& button : pictures) {
        AddObjectRow(button.id, button.name, "Button Save");
        AddMemberRow(button.form, button.id);
        AddFormItemRow(button.form, button.id, "Button Save");
        GeneratorFixture::SetFormItemColumn(button.form, button.id, "Form_Picture", QuotedSqlText(button.picture));
    }
    // The browser buttons open the page of the web form Customer Web (190, page customer.htm).
    AddObjectRow(190, "Customer Web", "Web Form");
    AddObjectRow(191, "Customer Page", "Web Page");
    ExecuteModelSql("UPDATE Matter SET FormShow_Name = 'C:\\site\\WWW\\customer.htm' WHERE Matter_ID = 191");
    ExecuteModelSql("INSERT INTO WEB_SUBMIT (Web_Page_Matter_ID, Submit_Form_Matter_ID, Page_Used_By) "
                    "VALUES (191, 190, '')");
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Run_A_Dialog_Form = 190 WHERE Item_Type = 'Button Web'");
    ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = REPLACE(Name, ' ', '_')");
    for (long form : {60L, 70L, 80L})
        LayOutFormItems(form);
    // The edit windows, the last boxes of their columns, are some lines tall; the form without
    // items is small.
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Y2 = Y1 - 60 WHERE SubMatter_ID = 56");
    ExecuteModelSql("UPDATE Matter SET X = 200 WHERE Matter_ID = 80");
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

int RunFormHeadless(const GeneratedProgram& program, const char* menuName, const char* dialogSymbol,
                    const std::string& steps, std::string& output, const std::vector<std::string>& environment)
{
    const std::string menu = std::string("menu Form/") + menuName + "\n";
    const std::string script = dialogSymbol ? "dialog " + ResourceIdOf(program, dialogSymbol) + "\n" + steps +
                                                  "key 27\nend\n" + menu
                                            : menu + steps;
    return RunProgramHeadless(program.program, script, output, environment);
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

CPoint DesignerClientPoint(CFormingMatterView* pView, int x, int y)
{
    CClientDC dc(pView);
    pView->OnPrepareDC(&dc);
    CPoint p(x, y);
    dc.LPtoDP(&p);
    return p;
}

void ClickInDesigner(CFormingMatterView* pView, int x, int y)
{
    const CPoint p = DesignerClientPoint(pView, x, y);
    UserMouse(pView->m_hWnd, WM_LBUTTONDOWN, p);
    UserMouse(pView->m_hWnd, WM_LBUTTONUP, p);
}

void PickInTheChooser(DialogScript& dialogs, long id, const CString& name)
{
    dialogs.Add<CNewMultiExistedDlg>([id, name](CNewMultiExistedDlg& dlg) {
        PickedElementCount = 1;
        PickedElementIds[0] = id;
        PickedElementNames[0] = name;
        dlg.m_strResultName = name;
        dlg.m_nResultID = id;
        dlg.m_strIdText = IntToText((int)id);
        dlg.EndDialog(IDOK);
    });
}

void RetypeInDesigner(CFormingMatterView* pView, const CFormSubMatterObject& item, const char* itemType)
{
    DialogScript dialogs;
    dialogs.Add<CFormItemDefinitionDlg>([itemType](CFormItemDefinitionDlg& dlg) {
        const int index = (int)dlg.GetDlgItem(CFormItemDefinitionDlg::IDC_ITEM_TYPE)
                              ->SendMessage(CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)itemType);
        ASSERT_GE(index, 0) << itemType;
        UserSelect(CFormItemDefinitionDlg::IDC_ITEM_TYPE, index);
        UserClick(IDOK);
    });
    const CPoint p = DesignerClientPoint(pView, (item.X1 + item.X2) / 2, (item.Y1 + item.Y2) / 2);
    for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP})
        UserMouse(pView->m_hWnd, message, p);
}

void MakeFieldsInTheFieldList(CMainFrame* pFrame, long table, const std::vector<const char*>& names, int keyRow)
{
    pFrame->OnObjectDirectory();
    CMDIChildWnd* child = pFrame->MDIGetActive();
    auto* view = child ? dynamic_cast<CTreeView*>(child->GetActiveView()) : nullptr;
    ASSERT_NE(view, nullptr);
    CGraphicsContainer* pObjects = view->GetContainer();
    auto node = [&](long id) { return DYNAMIC_DOWNCAST(CGraphicsTreeNode, pObjects->FindNode(IntToText((int)id))); };
    ASSERT_TRUE(node(40) && node(table)) << table;
    node(40)->m_bOpened = 1;
    CPoint at;
    {
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        view->OnDraw(&dc);
        at = node(table)->m_rectNormal.CenterPoint();
        dc.LPtoDP(&at);
    }
    MessageBoxScript boxes;
    DialogScript dialogs;
    dialogs.Add<CFieldNameListDlg>([&](CFieldNameListDlg&) {
        for (size_t n = 0; n < names.size(); ++n)
            UserType(IDC_FIELD_NAME_FIRST + (int)n, names[n]);
        if (keyRow >= 0)
            UserClick(IDC_FIELD_NO_DUPLICATE_FIRST + keyRow);
        boxes.Answer(IDYES);
        UserClick(IDOK);
    });
    UserMouse(view->m_hWnd, WM_LBUTTONDOWN, at, MK_LBUTTON);
    UserMouse(view->m_hWnd, WM_LBUTTONUP, at, MK_CONTROL);
    pFrame->CloseAllChildren();
}

void RetypeInTheDefinitionForm(CMainFrame* pFrame, long field, const char* dataType)
{
    MessageBoxScript boxes;
    ASSERT_NE(pFrame->OpenObjectForm(field), nullptr) << dataType;
    auto* pCombo = static_cast<CComboBox*>(CWnd::FromHandle(AfxFindUserControl(323)));
    const int index = pCombo ? pCombo->FindStringExact(-1, dataType) : -1;
    ASSERT_GE(index, 0) << dataType;
    UserSelect(323, index);
    UserClick(481); // OK
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{}) << dataType;
    pFrame->CloseAllChildren();
}
