// The function of a 'Data Assignment' process: it loads the records of the process's tables,
// gives the items their new values and saves the tables again. The head of the function, its
// include list and the parameter values of the workflow boxes that call it are written into the
// model, in one transaction; the body goes back to the process loader.

#include "generator/web/DataAssignmentCodeGenerator.h"

#include "common/Globals.h"
#include "common/LabelText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "formrules/FormStore.h"
#include "generator/PatternEngine.h"
#include "generator/GenerationReport.h"
#include "common/RepairTransaction.h"
#include "model/ModelService.h"
#include "platform/ui/MessageBox.h"

#include <memory>
#include <regex>
#include <string>

namespace {

const char kPatternName[] = "\\Data_Calcularion\\Data_Assignment";

// A value compared as text in a load filter ('" + value + "'): the generated program quotes it,
// so that a value holding a quote cannot change the filter.
CString QuoteFilterTextValues(const CString& filter)
{
    static const std::regex value(R"(('"\s*\+\s*)(\*?[A-Za-z_][A-Za-z0-9_]*(->[A-Za-z_][A-Za-z0-9_]*)?)(\s*\+\s*"'))");
    const std::string text(filter.GetString(), filter.GetLength());
    const std::string quoted = std::regex_replace(text, value, "$1theCnv.Quote_String($2)$4");
    return CString(quoted.c_str());
}

// The item's name and id from its label (name ":" id); without ":" the name is empty and the id -1.
void DataAssignmentCodeGeneratorSplitLabel(const CString& label, CString& name, long& id)
{
    const int colon = label.Find(':');
    if (colon < 0) {
        name.Empty();
        id = -1;
        return;
    }
    name = label.Left(colon);
    const CString digits = label.Mid(colon + 1);
    if (IsIntegerText(digits)) {
        id = TextToLong(digits);
    } else {
        theApp.WriteLog("The item label '" + label + "' of a data-assignment process holds no id.");
        id = -1;
    }
}

} // namespace

BOOL CDataAssignmentCodeGenerator::GenerateDataAssignmentCode(long processId, CString& body)
{
    // 1.-2. The items and the load order.
    m_nProcessId = processId;
    body.Empty();
    const CString processText = IntToText((int)processId);
    DataAssignmentLists lists;
    CheckEqualToResetLoop(processId, lists);
    const int N = lists.N();
    const int T = (int)lists.order.size();

    // 3. The list group of each item.
    {
        CProcessSubMatterSet rows(theModelDatabase.m_pDatabase);
        rows.m_strFilter = "Process_ID = " + processText;
        rows.Open();
        for (; !rows.IsEOF(); rows.MoveNext()) {
            BOOL found = FALSE;
            for (DataAssignmentItem& item : lists.items)
                if (item.id == rows.m_SubMatter_ID) {
                    item.listGroup = rows.m_Preset_Reset_Ob_Group;
                    found = TRUE;
                    break;
                }
            if (!found)
                for (DataAssignmentItem& field : lists.fields)
                    if (field.id == rows.m_SubMatter_ID) {
                        field.listGroup = rows.m_Preset_Reset_Ob_Group;
                        break;
                    }
        }
        rows.Close();
    }

    // 4. The names of the tables and items.
    std::vector<CString> tableNames(T);
    {
        CMatterSet objects(theModelDatabase.m_pDatabase);
        objects.Open();
        for (; !objects.IsEOF(); objects.MoveNext()) {
            const long id = objects.m_Matter_ID;
            for (int k = 0; k < T; ++k)
                if (lists.order[k] == id)
                    tableNames[k] = objects.m_Name;
            const CString idText = IntToText((int)id);
            BOOL found = FALSE;
            for (DataAssignmentItem& item : lists.items)
                if (item.id == id) {
                    item.label = objects.m_Name + ":" + idText;
                    item.variableName = objects.m_Programming_Object_Name + "_" + idText;
                    item.programmingName = objects.m_Programming_Object_Name;
                    found = TRUE;
                    break;
                }
            if (!found)
                for (DataAssignmentItem& field : lists.fields)
                    if (field.id == id) {
                        field.label = objects.m_Name + ":" + idText;
                        field.programmingName = objects.m_Programming_Object_Name;
                        break;
                    }
        }
        objects.Close();
    }

    // 5. Every 'Database Key' of the first table must take its value from another table.
    if (T >= 2) {
        CMatterSubMatterSet members(theModelDatabase.m_pDatabase);
        members.m_strFilter = "Matter_ID = " + IntToText((int)lists.order[0]);
        members.Open();
        for (; !members.IsEOF(); members.MoveNext()) {
            const long itemId = members.m_SubMatter_ID;
            CMatterSet object(theModelDatabase.m_pDatabase);
            object.m_strFilter = "Matter_ID = " + IntToText((int)itemId);
            object.Open();
            const BOOL isKey = !object.IsEOF() && object.m_Data_Type.Left(12) == "Database Key";
            object.Close();
            if (!isKey)
                continue;
            BOOL passes = FALSE;
            for (const DataAssignmentItem& field : lists.fields)
                if (field.table == lists.order[0] && field.equalTo == itemId)
                    passes = TRUE;
            if (!passes) {
                const CString message = "Error ! the 'Database Key' object (ID=" + IntToText((int)itemId) +
                                        ") did not have a 'Initial Value' in the first top table.\n " +
                                        "Note: Any 'Database Key' object  must have a 'Initial Value' in the first top "
                                        "table.\n ";
                TellUser(message, MB_OK);
                members.Close();
                theApp.WriteLog(message);
                return FALSE;
            }
        }
        members.Close();
    }

    // 6. The parameter types and the parameter list.
    CString types, parameters;
    for (int i = 0; i < N; ++i) {
        const DataAssignmentItem& item = lists.items[i];
        if (i == 0) {
            types = item.className + "*";
            parameters = "(" + item.className + "*)  " + item.label;
        } else {
            types += "," + item.className + "*";
            parameters += ";(" + item.className + "*)  " + item.label;
        }
    }
    for (int k = 0; k < T; ++k) {
        const CString table = tableNames[k] + ":" + IntToText((int)lists.order[k]);
        if (k == 0 && N == 0) {
            types += table + "*";
            parameters += "(ParameterTypes)  " + table;
        } else {
            types += "," + table + "*";
            parameters += ";(" + table + "*)  " + table;
        }
    }

    // The model's writes of this process go together.
    CRepairTransaction transaction;

    // 7. The boxes of the workflows that call the process.
    {
        CWorkflowSubProcessSet boxes(theModelDatabase.m_pDatabase);
        boxes.m_strFilter = "Sub_Process_ID = " + processText;
        boxes.Open();
        for (; !boxes.IsEOF(); boxes.MoveNext()) {
            boxes.Edit();
            boxes.m_Function_Parameter_Values = parameters;
            boxes.m_Function_Return_Value_Variables = parameters;
            boxes.Update();
        }
        boxes.Close();
    }

    // 8. The head of the function.
    {
        CProcessSet process(theModelDatabase.m_pDatabase);
        process.m_strFilter = "Process_ID = " + processText;
        process.Open();
        if (!process.IsEOF()) {
            process.Edit();
            if (!process.m_Programming_Name.IsEmpty())
                process.m_Method_Function = process.m_Programming_Name + "(" + types + ")";
            process.Update();
        }
        process.Close();
    }

    // 9. The variable number of each table field: its table's parameter.
    for (DataAssignmentItem& field : lists.fields) {
        const int k = lists.PositionOf(field.table);
        field.variableNumber = k >= 0 ? k + N + 1 : 0;
    }

    // 10. The load filter of each table: the designer's rules, joined, with the item labels as
    // the function's variables.
    std::vector<CString> filters(T);
    {
        CProcessSubMatterSet rows(theModelDatabase.m_pDatabase);
        rows.m_strFilter = "Process_ID = " + processText;
        rows.Open();
        for (; !rows.IsEOF(); rows.MoveNext()) {
            if (rows.m_Filter_Rule.IsEmpty())
                continue;
            int k = -1;
            for (const DataAssignmentItem& field : lists.fields)
                if (field.id == rows.m_SubMatter_ID) {
                    k = lists.PositionOf(field.table);
                    break;
                }
            if (k < 0)
                continue;
            CString rule = rows.m_Filter_Rule;
            theModelService.ConvertIdsToNames(rule, 0);
            theModelService.ExpandBracketMatterIds(rule);
            if (filters[k].IsEmpty())
                filters[k] = rule;
            else
                filters[k] += "\r\n                + \" AND \" + " + rule;
            for (const DataAssignmentItem& item : lists.items)
                ReplaceWholeName(filters[k], item.label, item.variableName);
            for (const DataAssignmentItem& field : lists.fields) {
                if (field.variableNumber == 0) {
                    // A field of a table outside the load order has no variable: its label stays.
                    if (filters[k].Find(field.label) >= 0)
                        theApp.WriteLog("The field '" + field.label + "' in a load filter of process " + processText +
                                        " belongs to a table outside the load order.");
                    continue;
                }
                ReplaceWholeName(filters[k], field.label,
                                 "*_Var" + IntToText((int)field.variableNumber) + "->" + field.programmingName);
            }
        }
        rows.Close();
    }
    for (CString& filter : filters)
        filter = QuoteFilterTextValues(filter);

    // 11. The load code and the include list.
    CString firstLoad, secondLoad, includes;
    for (int k = 0; k < T; ++k) {
        CString& load = k == 0 ? firstLoad : secondLoad;
        load += k == 0 ? "\t//Load data from first database table\r\n" : "\t//Load data from second database table\r\n";
        load += "\tif(!_Var" + IntToText(k + N + 1) + "->Load(" + filters[k] + "))\r\n";
        load += "\t\treturn FALSE\\;\r\n";

        CString holder;
        long holderId = -1;
        BOOL held = FALSE;
        {
            CMatterSubMatterSet members(theModelDatabase.m_pDatabase);
            members.m_strFilter = "SubMatter_ID = " + IntToText((int)lists.order[k]);
            members.Open();
            held = !members.IsEOF();
            if (held)
                holderId = members.m_Matter_ID;
            members.Close();
        }
        if (held) {
            CMatterSet object(theModelDatabase.m_pDatabase);
            object.m_strFilter = "Matter_ID = " + IntToText((int)holderId);
            object.Open();
            if (!object.IsEOF())
                holder = object.m_Programming_Object_Name;
            object.Close();
        }
        const CString line = "#include \"" + holder + ".h\"\r\n";
        if (includes.Find(line) < 0)
            includes += line;
    }

    // 12. The reset rows of the items, in four passes.
    DataAssignmentBlocks blocks;
    blocks.assignments = "\r\nResetValueAssignment(1,2,3,4,5,6,7,8,9,10)\r\n";
    blocks.takeValues = "\r\nTakeAValueAssignment(1,2,3)\r\n";
    blocks.noListVar = "\r\nResetValueCalculation_NoListVar(1, 2, 3, 4, 5)\r\n";
    blocks.calculations = "\r\nResetValueCalculation(1,2,3,4,5,6,7,8,9,10)\r\n";
    blocks.items = "\r\nResetValueCalculation_Items(1, 2,3,4,5,6,7,8,9,10)\r\n";
    blocks.itemNames = "\r\nResetValueCalculation_Items_VarName(1,2,3,4)\r\n";
    int callCounter = 1, referenceCounter = 1;
    struct Pass
    {
        BOOL tableFields;
        int group;
    };
    static const Pass kPasses[] = {{FALSE, 0}, {TRUE, 1}, {FALSE, 1}, {TRUE, -1}};
    for (const Pass& pass : kPasses) {
        for (const DataAssignmentItem& item : pass.tableFields ? lists.fields : lists.items) {
            if (item.resetText.IsEmpty() || item.listGroup != pass.group)
                continue;
            const CString kind = pass.tableFields && T > 0 && item.table == lists.order[T - 1] ? "1" : "0";
            CString name;
            long id = -1;
            DataAssignmentCodeGeneratorSplitLabel(item.label, name, id);
            TranslateFormResetValue(kind, &callCounter, pass.tableFields ? 1 : 0, pass.group, id,
                                    pass.tableFields ? item.table : -1, name, item.className, item.programmingName,
                                    item.resetText, lists, blocks, &referenceCounter);
        }
    }

    // 13. The parameter text of the pattern.
    CString text = "Project_Is_WebApplication = 1;\r\n";
    text += "Load_First_Database_Table = " + firstLoad + ";\r\n";
    text += "Load_Second_Database_Table = " + secondLoad + ";\r\n";
    text += SortDefinitionsByReference(blocks.assignments) + "\r\n\r\n";
    text += blocks.noListVar + "\r\n\r\n";
    text += blocks.calculations + "\r\n\r\n";
    text += blocks.takeValues + "\r\n\r\n";
    text += blocks.items + "\r\n\r\n";
    text += blocks.itemNames + "\r\n\r\n";

    // 14. The reset code from the pattern.
    CString resetCode;
    {
        auto engine = std::make_unique<CPatternEngine>(kPatternName);
        const CString builtIn = theFormStore.LoadBuiltInPattern(1, CString(), -1, kPatternName, 0);
        CString result;
        if (engine->GenerateFromPattern(ProgramDirectory + "\\Language\\Project Frames" + kPatternName, text,
                                        CString(), &result, builtIn)) {
            RemoveInverseConversions(result);
            resetCode = result;
        } else {
            // Without its reset code the function would do nothing: the run must not succeed.
            theApp.WriteLog("The pattern '" + CString(kPatternName) + "' of process " + processText +
                            " failed:\n" + engine->GetLastErrorText());
            m_bError = TRUE;
        }
    }

    // 15. The save code.
    CString saveText;
    for (int k = 0; k < T; ++k) {
        CString programmingName;
        MakeObjectProgrammingName(tableNames[k], programmingName);
        const CString setClass = "C" + programmingName + "Set";
        saveText += "\tif(!_Var" + IntToText(k + N + 1) + "->Save_" + setClass +
                    "(1,1)) {//save new and save existed\n";
        saveText += "\t    CString sMsg;\n";
        saveText += "\t    ::AfxFormatString1(sMsg, IDS_MSG_TABLE_CAN_NOT_SAVE, \"" + setClass + "\");\n";
        saveText += "\t    ::AfxMessageBox(sMsg);\n";
        saveText += "\t    return FALSE;\n";
        saveText += "\t}\n";
    }

    // 16. The include list into the model, and the body.
    {
        CProcessSet process(theModelDatabase.m_pDatabase);
        process.m_strFilter = "Process_ID = " + processText;
        process.Open();
        if (!process.IsEOF()) {
            if (!process.m_Program_Codes.IsEmpty())
                // The code of a data-assignment process is written here; what was typed into it is
                // kept in the log before it goes.
                theApp.WriteLog("The program code of the data-assignment process " + processText +
                                " is replaced by its generated function; it was:\n" + process.m_Program_Codes);
            process.Edit();
            process.m_Include_Source = includes;
            process.m_Program_Codes.Empty();
            body = "\r\n\t//Reset new values before saving\r\n" + resetCode;
            if (!firstLoad.IsEmpty())
                body += "\r\n\t//Save data to database tables\r\n";
            body += saveText + "\treturn TRUE;\r\n";
            process.Update();
        }
        process.Close();
    }
    transaction.Commit();
    return TRUE;
}
