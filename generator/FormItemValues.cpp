// The value text and the run text of a form item: what a button works with (its rule, its login
// fields, the values it hands over), a data item's filter and Equal-To condition in the generated
// program's syntax, a select button's condition translated by the expression checker, and the
// processes, forms and programs the item runs. The model facts and the delete and login button
// checks come first.

#include "generator/CodeGenerator.h"
#include "generator/FormItemRowSets.h"

#include "common/LabelText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "expression/checker/ExpressionChecker.h"
#include "formrules/FormStore.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "generator/GenModelLoader.h"
#include "generator/GenerationReport.h"
#include "model/ModelService.h"
#include "platform/core/ObList.h"
#include "platform/ui/MessageBox.h"

namespace {

BOOL IsSelectionButton(const CString& kind)
{
    return kind == "Button Select" || kind == "Button Select All" || kind == "Button Select Deleting" ||
           kind == "Button Delete Record" || kind == "Button Select Changing";
}

// The generated code that builds the filter "column = value" from the variable of an item of
// the code type, the column quoted by SqlQuoteName; empty for a type the converter cannot write.
CString EqualToFilterText(const CString& column, const CString& variable, const CString& type)
{
    const CString quoted = "SqlQuoteName(\"" + column + "\")";
    if (type == "CString" || type == "CTime")
        return quoted + " + \" = '\" + theCnv.Quote_String(" + variable + ") +  \"'\"";
    const char* converter = nullptr;
    if (type == "int")
        converter = "Integer";
    else if (type == "long")
        converter = "Long";
    else if (type == "BOOL")
        converter = "BOOL";
    else if (type == "char")
        converter = "Char";
    else if (type == "double")
        converter = "Double";
    if (!converter)
        return CString();
    return quoted + " + \" = \" + theCnv." + converter + "_To_String(" + variable + ")";
}

} // namespace

CString CCodeGenerator::ItemTextWithNames(const CString& text, BOOL programmingNames)
{
    if (text.IsEmpty())
        return CString();
    // A label takes a colon (the full-width one outside plain ASCII): a plain ASCII text without a
    // colon names no element, and its expansion depends on the text alone.
    BOOL labelFree = text.Find(':') < 0;
    for (int i = 0; labelFree && i < text.GetLength(); ++i)
        labelFree = (unsigned char)text[i] < 0x80;
    if (!labelFree)
        return programmingNames ? theModelService.GetTextWithProgrammingNames(text, 0)
                                : theModelService.GetTextWithNames(text, 0);
    auto [known, added] = m_labelFreeItemTexts.try_emplace(std::string(text.GetString(), text.GetLength()));
    if (added)
        known->second = theModelService.GetTextWithNames(text, 0);
    return known->second;
}

void CCodeGenerator::PrepareItemValueTexts(CFormItemPassRowSet& row, CGenMatterRecord* item)
{
    const CString kind = row.m_Item_Type;
    CString itemIdText = IntToText((int)row.m_SubMatter_ID);
    CString formIdText = IntToText((int)row.m_FormingMatter_ID);

    if (m_nSubmitItemId < 0 || row.m_FormingMatter_ID == m_nSubmitItemId) {
        if (kind == "Button Create")
            m_bHasButtonCreate = 1;
        else if (kind == "Edit Window")
            m_bHasEditWindow = 1;
        else if (kind == "Button Web")
            m_bHasButtonWeb = 1;
    }

    const CString tableMissing = " ) has not set its 'deleting database table' name.";
    if (IsUnlinkedDefaultButton(*item)) {
        // Nothing to tell: generated hidden.
    } else if (kind == "Button Delete" && FormItemTargetFormOf(*item) == -1)
        TellUser("Caution! A 'Button Delete' (id = " + itemIdText + tableMissing, MB_OK);
    else if (kind == "Button Delete Record" && FormItemTargetFormOf(*item) == -1)
        ReportError("Caution! A 'Button Delete Record' (id = " + itemIdText + tableMissing);
    else if (kind == "Button Login" && FormItemTargetFormOf(*item) == -1)
        m_loginButtons.emplace_back(FormItemFormOf(*item), FormItemIdOf(*item));

    if (kind == "Button Clean Database") {
        SetFormItemRule(*item, "TRUE");
    } else if (IsSelectionButton(kind)) {
        SetFormItemRule(*item, TranslateSelectCondition(row, item));
    } else if (kind == "Button Login") {
        if (row.m_Same_Database_Data.IsEmpty())
            ReportError("Error  ! the 'Button Login' (id=" + itemIdText + ") " +
                        "must be appointed two items to check as a user name and a password.\n" +
                        "You should define them for the 'Button Login' in a form (id=" + formIdText + ").");
        SetFormItemRule(*item, ItemTextWithNames(row.m_Same_Database_Data));
    } else if (kind == "Button Change") {
        // The values of this form whose keys the opened form returns, in the opened form's order.
        CString values, wanted;
        CFormAndTransferSet transfers(theModelDatabase.m_pDatabase);
        transfers.m_strFilter = "FormingMatter_ID = " + formIdText +
                                " OR FormingMatter_ID = " + IntToText((int)row.m_Run_A_Dialog_Form);
        transfers.Open();
        for (; !transfers.IsEOF(); transfers.MoveNext()) {
            if (transfers.m_FormingMatter_ID == row.m_FormingMatter_ID)
                values = transfers.m_Dialog_Return_Variables;
            if (transfers.m_FormingMatter_ID == row.m_Run_A_Dialog_Form)
                wanted = transfers.m_Dialog_Return_Variables;
        }
        transfers.Close();
        CString handed;
        theFormStore.SelectListValuesByKeys(values, row.m_Form_Special, wanted, handed);
        SetFormItemRule(*item, ItemTextWithNames(handed));
    } else if (kind.Left(6) == "Button" || kind == "Directory Tree") {
        SetFormItemRule(*item, ItemTextWithNames(row.m_Same_Database_Data));
    } else {
        CString filter = row.m_Filter_Rule;
        theModelService.ExpandBracketMatterIds(filter);
        SetFormItemRule(*item, ItemTextWithNames(filter, TRUE));
        if (FormItemEqualToOf(*item) > -1) {
            CGenMatterRecord* own = FindObject(FormItemIdOf(*item));
            CGenMatterRecord* equal = FindObject(FormItemEqualToOf(*item));
            if (equal) {
                CString text = EqualToFilterText(own ? ObjectShowNameOf(*own) : CString(),
                                                 ObjectNameOf(*equal) + "_" + IntToText((int)FormItemEqualToOf(*item)),
                                                 ObjectCodeTypeOf(*equal));
                if (!text.IsEmpty())
                    SetFormItemRule(*item, text);
            }
        }
        CString rule = FormItemRuleOf(*item);
        rule.Replace(":", "_");
        SetFormItemRule(*item, rule);
    }
}

// The condition under which a select button takes a record, as generated code.
CString CCodeGenerator::TranslateSelectCondition(CFormItemPassRowSet& row, CGenMatterRecord* item)
{
    const CGenerationPlace place(row.m_FormingMatter_ID, row.m_SubMatter_ID);
    const CString& kind = row.m_Item_Type;
    CString condition = row.m_Filter_Rule;
    condition.TrimRight();
    if (kind == "Button Select All")
        condition = "TRUE";
    if (condition.IsEmpty())
        condition = kind == "Button Select" ? "TRUE" : "FALSE";
    theModelService.ExpandBracketMatterIds(condition);
    CString text = ItemTextWithNames(condition, TRUE);
    if (FormItemKindOf(*item) == "Button Select All")
        return "TRUE";
    return TranslateBoolCondition(text);
}

CString CCodeGenerator::TranslateBoolCondition(CString text)
{
    CExpressionChecker checker;
    checker.m_strProcessId = "-1";
    checker.m_strPlace = GenerationPlace();
    CString type = "BOOL";
    int success = 1;
    text = checker.TranslateExpression(-1, text, type, FALSE, &success, 0);
    if (!success) {
        theApp.WriteLog(RefusedTextEntry(checker.m_strShownError, text));
        SetError(1);
    }
    return text;
}

// The processes, forms and programs the item runs, with their current names; the programs of the
// library it starts are recorded with the others.
void CCodeGenerator::PrepareItemRunText(CFormItemPassRowSet& row, CGenMatterRecord* item)
{
    CString runText = ItemTextWithNames(row.m_Run_Process_Form_Dialog);
    if (!m_objectIds.empty() && runText.Find(':') >= 0)
        RenameLabelsById(0, runText, m_objectIds.data(), m_objectNames.data(), (int)m_objectIds.size(), 0);
    SetFormItemRunText(*item, runText);
    CGenModelLoader loader;
    loader.CollectExecutableLibraries(FormItemRunTextOf(*item), m_strLibraryFolders, m_strLibraryFiles, m_nLibraryCount);
}
