// The steps the class bodies of a form view and of a dialog form take alike: the return-variable
// table, the command-map headings, the grid rows, the item groups, the directory-tree rows, the
// list reset sources, the run targets with the Enter key, the control function rows, the order of
// the reset values, the Delete-button targets, the button class rows and the reset-value rows;
// then the steps of buttons and form-opening items: the target with its select rule, the run
// statement rows with their transfer code, the returned and passed values, and the members of the
// form's tables that have no item. Where the two bodies differ, the difference is an argument of
// the step.

#include "common/BracketScan.h"
#include "common/DataTypeClass.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/LabelText.h"
#include "common/NameTidy.h"
#include "common/TextConversions.h"
#include "common/TextScan.h"
#include "generator/MatterRecords.h"
#include "generator/PatternText.h"
#include "model/UserCalculationLibrary.h"
#include "expression/checker/ExpressionChecker.h"
#include "generator/CodeGenerator.h"
#include "generator/FormItemRowSets.h"
#include "model/GenMatterRecord.h"
#include "generator/ObjectRecords.h"
#include "common/RepairTransaction.h"
#include "generator/forms/FormTexts.h"
#include "generator/GenerationReport.h"
#include "model/ModelService.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

const size_t kMaxRunTargets = 10;

// Item fields as the form item pass fills them.

// Groups and command rows are for items that take input or act: not frames, labels, pictures
// or the script window.
BOOL HasGroup(const CString& kind)
{
    return kind != "GroupBox" && kind.Left(5) != "Label" && kind.Left(7) != "Picture" && kind != "Edit Window";
}

BOOL OpensTarget(const CGenMatterRecord& item)
{
    const CString& kind = FormItemKindOf(item);
    if (kind == "Directory Tree")
        return !FormItemRuleOf(item).IsEmpty();
    return (kind == "Button Add" || kind == "Button Move" || kind == "Button Open" || kind == "Button Run" ||
            kind == "Button Display All" || kind == "Button Make Message") &&
           !FormItemSpecialOf(item).IsEmpty();
}

// Whether the text reads the item: ":" and its id with no name character after it, or, when
// bBare, the id alone between characters that are no name characters.
BOOL ReadsItem(const CString& text, const CString& idText, BOOL bBare)
{
    for (int at = text.Find(idText); at >= 0; at = text.Find(idText, at + 1)) {
        const int after = at + idText.GetLength();
        if (after < text.GetLength() && IsIdentifierChar(text[after]))
            continue;
        if (at > 0 && text[at - 1] == ':')
            return TRUE;
        if (bBare && (at == 0 || !IsIdentifierChar(text[at - 1])))
            return TRUE;
    }
    return FALSE;
}

CString JoinIds(const std::vector<CCodeGenerator::FormResetEntry>& entries, size_t from)
{
    CString ids;
    for (size_t i = from; i < entries.size(); ++i)
        ids += (i > from ? ", " : "") + entries[i].idText;
    return ids;
}

void ReportInBothLanguages(const CString& english, const CString& chinese)
{
    const CString& message = NativeLanguageMode != 0 ? chinese : english;
    TellUser(message, MB_OK);
    theApp.WriteLog(message);
}

} // namespace

void CCodeGenerator::ReadFormReturnVariables(long formId, CString& refreshed, std::vector<FormReturnVariable>& variables)
{
    if (m_pFormTransferList)
        for (CGenMatterRecord* transfer : RecordsOf(m_pFormTransferList))
            if (FormTransferFormOf(*transfer) == formId && !FormTransferReturnListOf(*transfer).IsEmpty()) {
                refreshed = theModelService.RefreshIdListNames(FormTransferReturnListOf(*transfer));
                ReadFormReturnVariableList(FormTransferReturnListOf(*transfer), variables);
                return;
            }
}

void CCodeGenerator::ReadFormReturnVariableList(const CString& list, std::vector<FormReturnVariable>& variables)
{
    // Entries of a name, ":" and an id, separated by ";". A ":" inside quotes is part of the name;
    // an entry is read while the rest still holds a ":" outside quotes, so an entry without ":"
    // joins the one after it and a last one without ":" is dropped.
    CString rest = list;
    for (int colon = FindOutsideQuotes(rest, ":"); colon != -1;) {
        FormReturnVariable variable;
        variable.name = rest.Left(colon);
        variable.name.Trim();
        rest = rest.Mid(colon + 1);
        const int semicolon = rest.Find(';');
        if (semicolon >= 0) {
            variable.idText = rest.Left(semicolon);
            rest = rest.Mid(semicolon + 1);
            colon = FindOutsideQuotes(rest, ":");
        } else {
            variable.idText = rest;
            rest.Empty();
            colon = -1;
        }
        variable.idText.Trim();
        if (CGenMatterRecord* object = FindObjectRecord(TextToLong(variable.idText))) {
            variable.name = ObjectNameOf(*object);
            variable.className = ObjectClassNameOf(*object);
        }
        variables.push_back(variable);
    }
}

CCodeGenerator::CWritingRunCache::CFormDesignSettings* CCodeGenerator::RunFormDesignSettings(long formId)
{
    if (!m_writingRun.active)
        return nullptr;
    CRunFormReads& reads = *m_writingRun.formReads;
    if (!reads.formSettingsRead) {
        // One read of the table serves every form of the run: the first row of each form.
        CFormAndTransferSet forms(theModelDatabase.m_pDatabase);
        forms.Open();
        for (; !forms.IsEOF(); forms.MoveNext())
            reads.formSettingsOfForm.emplace(
                forms.m_FormingMatter_ID,
                CWritingRunCache::CFormDesignSettings{forms.m_Form_Use_Database, forms.m_RowCharNo, forms.m_Line_Number});
        forms.Close();
        reads.formSettingsRead = TRUE;
    }
    auto found = reads.formSettingsOfForm.find(formId);
    return found == reads.formSettingsOfForm.end() ? nullptr : &found->second;
}

void CCodeGenerator::ReadFormSourceSettings(long formId, CString& comboEditText, CString& totalHeadMark)
{
    // A design grid wider or higher than this is taken as unset.
    const long kLargestPhalanx = 1000;
    m_nPhalanxCols = 0;
    m_nPhalanxRows = 0;
    comboEditText.Empty();
    // Whether the form's row is read from the table itself (outside a writing run, or to write a
    // too large grid back as unset).
    BOOL readRow = TRUE;
    if (m_writingRun.active) {
        CWritingRunCache::CFormDesignSettings* settings = RunFormDesignSettings(formId);
        if (!settings) {
            readRow = FALSE;
        } else if (settings->rowCharNo <= kLargestPhalanx && settings->lineNumber <= kLargestPhalanx) {
            comboEditText = IntToText((int)settings->useDatabase);
            m_nPhalanxCols = (int)settings->rowCharNo;
            m_nPhalanxRows = (int)settings->lineNumber;
            readRow = FALSE;
        } else {
            settings->rowCharNo = 0;
            settings->lineNumber = 0;
        }
    }
    if (readRow) {
        CRepairTransaction repair;
        CFormAndTransferSet form(theModelDatabase.m_pDatabase);
        form.m_strFilter = "FormingMatter_ID = " + IntToText((int)formId);
        form.Open();
        if (!form.IsEOF()) {
            comboEditText = IntToText((int)form.m_Form_Use_Database);
            if (form.m_RowCharNo > kLargestPhalanx || form.m_Line_Number > kLargestPhalanx) {
                // Taken as unset, and so written back to the working copy of the model.
                form.Edit();
                form.m_RowCharNo = 0;
                form.m_Line_Number = 0;
                form.Update();
            } else {
                m_nPhalanxCols = (int)form.m_RowCharNo;
                m_nPhalanxRows = (int)form.m_Line_Number;
            }
        }
        form.Close();
        repair.Commit();
    }

    // The scan covers every form of the model, not only this one; within one writing run the
    // items do not change, so the first form's scan serves every form.
    if (m_writingRun.active && !m_writingRun.totalHeadMark.IsEmpty()) {
        totalHeadMark = m_writingRun.totalHeadMark;
        return;
    }
    // The mark is "1" when the items name two different tables, whichever comes first.
    totalHeadMark = "0";
    if (m_writingRun.active) {
        // The run's single read of the items holds every row of the table.
        ReadRunFormItems();
        long firstTable = -1;
        for (const auto& [form, rows] : m_writingRun.formReads->formItemsOfForm) {
            for (const CFormItemRow& row : rows) {
                if (row.tableId <= 0)
                    continue;
                if (firstTable > 0 && row.tableId != firstTable) {
                    totalHeadMark = "1";
                    break;
                }
                firstTable = row.tableId;
            }
            if (totalHeadMark == "1")
                break;
        }
        m_writingRun.totalHeadMark = totalHeadMark;
        return;
    }
    CFormSubMatterSet items(theModelDatabase.m_pDatabase);
    items.Open();
    long firstTable = -1;
    for (; !items.IsEOF(); items.MoveNext()) {
        const long table = items.m_Database_TableID;
        if (table <= 0)
            continue;
        if (firstTable > 0 && table != firstTable) {
            totalHeadMark = "1";
            break;
        }
        firstTable = table;
    }
    items.Close();
}

void CCodeGenerator::SplitLoginUserDeclaration(CString& loginClass, CString& loginObject) const
{
    // The declaration is the class, a blank and the object.
    const int blank = m_strLoginUserDeclaration.Find(' ');
    loginClass = blank < 0 ? m_strLoginUserDeclaration : m_strLoginUserDeclaration.Left(blank);
    loginObject = blank < 0 ? CString() : m_strLoginUserDeclaration.Mid(blank + 1);
}

void CCodeGenerator::StartFormCommandBlocks()
{
    // The blocks other writers read start from their headings for every form.
    m_strOnGridGroupIdBlock = "\r\nOnGridGroupID(1)\r\n";
    m_strOnGridGroupBlock = "\r\nOnGridGroup(1, 2, 3, 4)\r\n";
    m_strOnCommandBlock = "\r\nOnCommandInMsgMapOfFormFile(1, 2, 3, 4, 5, 6,7,8,9,10)\r\n";
    m_strOnCommand222Block = "\r\nOnCommandInMsgMapOfFormFile222(1, 2, 3, 4, 5, 6, 7, 8, 9)\r\n";
    m_strOnCommandGridBlock = "\r\nOnCommandInMsgMapOfFormGrid(1, 2, 3, 4, 5, 6)\r\n";
    m_strGridTableBlock = "\r\nGrid_Table_Of_FormFile(GridTable_ID)\r\n";
}

void CCodeGenerator::AddFormGridTableRows(CString& rows, BOOL reportFullGrid)
{
    for (int g = 0; g < m_nGridCount && g < 10; ++g) {
        if (m_nGridColumnItems[g][0] <= -1)
            continue;
        // The driver fills at most 30 columns; nothing is read past the last.
        int j = 0;
        for (; j < 30 && m_nGridColumnItems[g][j] > -1; ++j) {
            const long itemId = m_nGridColumnItems[g][j];
            const CGenMatterRecord* object = FindObjectRecord(itemId);
            const CString shown = object ? ObjectFormShowNameOf(*object) : m_strGridColumnTexts[g][j];
            rows += m_strGridClasses[g] + ";" + IntToText(m_nGridColumnItems[g][0]) + ";" + IntToText((int)itemId) +
                    ";" + m_strGridColumnNames[g][j] + ";" + shown + ";" + IntToText(j) + ";\r\n";
        }
        if (reportFullGrid && j == 30)
            TellUser("Error!", MB_OK);
    }
}

BOOL CCodeGenerator::IsGridLeadColumn(long itemId) const
{
    for (int g = 0; g < m_nGridCount && g < 10; ++g)
        if (m_nGridColumnItems[g][0] == itemId)
            return TRUE;
    return FALSE;
}

void CCodeGenerator::AddFormItemGroupRows(const CGenMatterRecord& item, CString& groupKeys)
{
    const CString& kind = FormItemKindOf(item);
    if (kind.Left(10) == "Grid Table")
        m_strGridTableBlock += IntToText((int)FormItemIdOf(item)) + ";\r\n";
    if (!HasGroup(kind))
        return;
    const CString group = IntToText((int)FormItemGroupOf(item));
    const CString key = ";" + group + ";";
    if (groupKeys.Find(key) < 0) {
        groupKeys += key;
        m_strOnGridGroupIdBlock += group + ";\r\n";
    }
    AppendTexts(m_strOnGridGroupBlock, {group, "; ", kind, "; ", FormItemNameOf(item), "; ", IntToText((int)FormItemIdOf(item)), ";\r\n"});
}

const CGenMatterRecord* CCodeGenerator::CommandRowObject(const CGenMatterRecord& item)
{
    const CString& kind = FormItemKindOf(item);
    if (!HasGroup(kind))
        return nullptr;
    // Of a grid only the left-most column, which stands for the grid, has command rows.
    if (kind.Left(10) == "Grid Table" && !IsGridLeadColumn(FormItemIdOf(item)))
        return nullptr;
    return FindObjectRecord(FormItemIdOf(item));
}

void CCodeGenerator::ReadCommandRowPicture(long formId, const CGenMatterRecord& item, CString& headerIncludes,
                                           CString& kind, CString& resourceId)
{
    kind.Empty();
    resourceId.Empty();
    if (FormItemKindOf(item).Left(6) == "Button")
        ReadButtonPicture(formId, FormItemIdOf(item), kind, resourceId);
    if (!kind.IsEmpty()) {
        m_bUsesPictureButtons = 1;
        AddIncludeLine(headerIncludes, "#include \"_BtnST.h\"");
    }
}

void CCodeGenerator::AddFormTreeDefinitionRow(const CGenMatterRecord& item, BOOL reportOnce, CString& includeLines,
                                              CString& rows)
{
    // The levels: up to three parts of a text, ":" and the object id of one level, level 1 first.
    // Each fault found is one message, or one message for all when reportOnce.
    const CString& levels = FormItemSpecialOf(item);
    CString idTexts[3];
    bool read[3] = {false, false, false};
    int faults = 0;
    const int first = levels.Find(';');
    if (first < 0) {
        ++faults;
    } else {
        idTexts[0] = TextAfterColon(levels.Left(first));
        read[0] = true;
        faults += idTexts[0].IsEmpty();
        const CString rest = levels.Mid(first + 1);
        const int second = rest.Find(';');
        if (second < 0) {
            ++faults;
        } else {
            idTexts[1] = TextAfterColon(rest.Left(second));
            const CString rest2 = rest.Mid(second + 1);
            const int third = rest2.Find(';');
            idTexts[2] = TextAfterColon(third >= 0 ? rest2.Left(third) : rest2);
            read[1] = read[2] = true;
            faults += idTexts[1].IsEmpty() + idTexts[2].IsEmpty();
        }
    }
    if (reportOnce)
        faults = std::min(faults, 1);
    for (int n = 0; n < faults; ++n) {
        const CString message = "Error! the tree control (ID= " + IntToText((int)FormItemIdOf(item)) + ") data is wrong";
        TellUser(message, MB_OK);
        theApp.WriteLog(message);
    }
    // A level that was not read matches no object; an empty id text is still asked about.
    long levelIds[3] = {LONG_MIN, LONG_MIN, LONG_MIN};
    for (int level = 0; level < 3; ++level)
        if (read[level])
            levelIds[level] = TextToLong(idTexts[level]);

    AddFormTreeLevelRow(item, idTexts, levelIds, includeLines, rows);
}

void CCodeGenerator::AddFormTreeLevelRow(const CGenMatterRecord& item, const CString (&idTexts)[3],
                                         const long (&levelIds)[3], CString& includeLines, CString& rows)
{
    CString names[3], classes[3], equalName, equalClass, setClass;
    int matches = 0;
    for (CGenMatterRecord* object : RecordsOf(m_pObjectList)) {
        if (matches >= 5)
            break;
        const long id = ObjectIdOf(*object);
        int level = 0;
        while (level < 3 && levelIds[level] != id)
            ++level;
        if (level < 3) {
            names[level] = ObjectNameOf(*object);
            classes[level] = ObjectClassNameOf(*object);
        } else if (id == FormItemEqualToOf(item)) {
            equalName = ObjectNameOf(*object);
            equalClass = ObjectClassNameOf(*object);
        } else if (id == FormItemTargetFormOf(item)) {
            setClass = "C" + ObjectNameOf(*object) + "Set";
            AddIncludeLine(includeLines, "#include \"" + ObjectNameOf(*object) + "Set.h\"");
        } else {
            continue;
        }
        ++matches;
    }

    CString row = IntToText((int)FormItemIdOf(item)) + "; " + setClass + "; ";
    for (int level = 0; level < 3; ++level)
        row += names[level] + "; " + idTexts[level] + "; " + classes[level] + "; ";
    row += equalName + "; " + IntToText((int)FormItemEqualToOf(item)) + "; " + equalClass + ";\r\n";
    rows += row;
}

void CCodeGenerator::AddFormTreeSendRows(const CGenMatterRecord& item,
                                         const std::vector<FormReturnVariable>& variables,
                                         BOOL colonlessEntryEndsList, CString& rows,
                                         const std::function<long(const CString&)>& idOf)
{
    // Each entry with a member sends into the next return variable; an empty entry skips one. An
    // entry without ":" is passed over, or, when colonlessEntryEndsList, the rest of the list is
    // read as one last entry of which only the first id counts.
    size_t k = 0;
    CString rest = FormItemRuleOf(item);
    while (!rest.IsEmpty()) {
        const int semicolon = rest.Find(';');
        CString entry = semicolon >= 0 ? rest.Left(semicolon) : rest;
        rest = semicolon >= 0 ? rest.Mid(semicolon + 1) : CString();
        entry.Trim();
        if (entry.IsEmpty()) {
            ++k;
            continue;
        }
        CString idText;
        if (entry.Find(':') >= 0) {
            idText = entry.Mid(entry.Find(':') + 1);
        } else if (!colonlessEntryEndsList) {
            continue;
        } else {
            CString last = rest;
            last.Trim();
            rest.Empty();
            const int colon = last.Find(':');
            if (colon < 0)
                break;
            idText = last.Mid(colon + 1);
            const int end = idText.Find(';');
            if (end >= 0)
                idText = idText.Left(end);
        }
        idText.Trim();
        const long id = idOf(idText);
        const CGenMatterRecord* link = FindMemberLinkOf(id);
        if (!link)
            continue;
        const CGenMatterRecord* object = FindObjectRecord(id);
        const FormReturnVariable variable = k < variables.size() ? variables[k] : FormReturnVariable();
        rows += IntToText((int)FormItemIdOf(item)) + "  ;" + variable.name + "  ;" + variable.idText + "  ;" +
                variable.className + "  ;" + MemberLinkMemberNameOf(*link) + "  ;" + idText + "  ;" +
                (object ? ObjectClassNameOf(*object) : CString()) + "  ;\r\n";
        ++k;
    }
}

void CCodeGenerator::AddFormListResetSource(const CGenMatterRecord& item, CString& rows)
{
    const CString& kind = FormItemKindOf(item);
    const CString& reset = FormItemResetExpressionOf(item);
    if (!(kind.Left(10) == "Grid Table" || kind.Left(7) == "ListBox" || kind.Left(8) == "ComboBox") ||
        reset.Find(':') < 0)
        return;
    if (const CGenMatterRecord* object = FindObjectRecord(FormItemIdOf(item)))
        if (ObjectInTable(*object))
            return;
    CString source = reset.Mid(reset.Find(':') + 1);
    source.Trim();
    if (!IsIntegerText(source))
        return;
    const long id = TextToLong(source);
    for (CGenMatterRecord* link : RecordsOf(m_pMemberList))
        if (MemberLinkMemberIdOf(*link) == id) {
            const CString from = MemberLinkContainerIsTable(*link) == 1 ? "CObject__" + IntToText((int)MemberLinkContainerIdOf(*link)) + "Set"
                                                        : MemberLinkMemberNameOf(*link) + "_" + source;
            rows += FormItemNameOf(item) + "_" + IntToText((int)FormItemIdOf(item)) + ";" + from + ";\r\n";
            return;
        }
}

void CCodeGenerator::NoteFormRunTargetAndEnterKey(const CGenMatterRecord& item, std::vector<long>& runTargets)
{
    // The forms the buttons and trees open, at most ten, each once.
    const long target = FormItemTargetFormOf(item);
    if (OpensTarget(item) && target > -1 && runTargets.size() < kMaxRunTargets &&
        std::find(runTargets.begin(), runTargets.end(), target) == runTargets.end())
        runTargets.push_back(target);
    // The last button with the Enter key in list order is the one it presses.
    if (FormItemFlagsOf(item) & 0x10)
        m_strEnterKeyAddInOnOK = "\r\nEnterKeyAddInOnOK =;\r\nOn_" + FormItemNameOf(item) + "_" +
                                 IntToText((int)FormItemIdOf(item)) + "();\r\n";
}

void CCodeGenerator::AddFormControlFunctionRows(long formId, const CString& identifier, const CString& classBase,
                                                const CString& stem, CString& rows, BOOL bTrimUsedBy,
                                                const std::function<void(const CGenMatterRecord&, const CString&)>& onRow)
{
    // One row per item whose object has a data type.
    for (CGenMatterRecord* item : RecordsOf(m_pFormItemList)) {
        if (FormItemFormOf(*item) != formId)
            continue;
        const CGenMatterRecord* object = FindObjectRecord(FormItemIdOf(*item));
        if (!object)
            continue;
        bool typed = false;
        for (CGenMatterRecord* type : RecordsOf(m_pDataTypeList))
            if (DataTypeNameOf(*type) == ObjectDataTypeOf(*object)) {
                typed = true;
                break;
            }
        if (!typed)
            continue;
        const CGenMatterRecord* link = FindMemberLinkOf(ObjectIdOf(*object));

        const CString& kind = FormItemKindOf(*item);
        const CString objectId = IntToText((int)ObjectIdOf(*object));
        CString setClass = " ";
        if (link && FormItemOwnerTypeOf(*item).Left(14) == "Database Table")
            setClass = "C" + MemberLinkContainerNameOf(*link) + "Set";
        CString control = "_FORM_" + ObjectNameOf(*object);
        control.MakeUpper();
        // Used-by names are separated by "$" in the row, as ";" ends its fields.
        CString usedBy = FormItemUsedByOf(*item);
        if (bTrimUsedBy)
            usedBy.TrimRight();
        usedBy.Replace(";", "$");
        AppendTexts(rows, {identifier, "; ", classBase, "; ", setClass, "; ", link ? MemberLinkInstanceNameOf(*link) : CString(), "; ",
                           ObjectNameOf(*object), "; ", objectId, "; ", FormControlClassOf(kind), "; ", ObjectClassNameOf(*object), "; ",
                           kind, "; ", (FormItemFlagsOf(*item) & 0x2) ? "1" : "0", "; ", (FormItemFlagsOf(*item) & 0x4) ? "1" : "0",
                           "; ", FormItemHidingConditionOf(*item), "; ", FormItemDisableConditionOf(*item), "; IDC_", stem, control, "_", objectId, "; ",
                           usedBy, "; \r\n"});
        if (onRow)
            onRow(*item, usedBy);
    }
}

CRecordView CCodeGenerator::MemberLinksOfOwner(long ownerId)
{
    if (m_writingRun.active) {
        if (!m_writingRun.linksOfOwnerIndexed) {
            std::unordered_map<long, std::vector<CGenMatterRecord*>> linksOf;
            for (CGenMatterRecord* link : RecordsOf(m_pMemberList))
                linksOf[MemberLinkContainerIdOf(*link)].push_back(link);
            for (auto& [owner, links] : linksOf)
                m_writingRun.linksOfOwner[owner] =
                    std::make_shared<const std::vector<CGenMatterRecord*>>(std::move(links));
            m_writingRun.linksOfOwnerIndexed = TRUE;
        }
        auto found = m_writingRun.linksOfOwner.find(ownerId);
        return found == m_writingRun.linksOfOwner.end() ? CRecordView() : CRecordView(found->second);
    }
    auto links = std::make_shared<std::vector<CGenMatterRecord*>>();
    for (CGenMatterRecord* link : RecordsOf(m_pMemberList))
        if (MemberLinkContainerIdOf(*link) == ownerId)
            links->push_back(link);
    return CRecordView(std::move(links));
}

CCodeGenerator::CFormItemRow CCodeGenerator::FormItemRowOf(const CFormItemRowSet& set)
{
    CFormItemRow row;
    row.itemId = set.m_SubMatter_ID;
    row.tableId = set.m_Database_TableID;
    row.equalTo = set.m_Equal_To_Data;
    row.itemType = set.m_Item_Type;
    row.resetData = set.m_ResetData;
    row.itemFunction = set.m_Item_Function;
    row.buttonAttribute = set.m_Button_Attribute;
    row.picture = set.m_Form_Picture;
    row.webItemId = set.m_Web_SubMatter_ID;
    row.wideNo = set.m_Wide_No;
    row.lineNumber = set.m_Line_Number;
    row.alignText = set.m_Align_Text;
    row.x1 = set.m_X1;
    row.y1 = set.m_Y1;
    row.x2 = set.m_X2;
    row.y2 = set.m_Y2;
    row.hiding = set.m_Condition_Of_Hiding;
    row.unable = set.m_Condition_Of_Unable;
    row.styles = set.m_Styles;
    return row;
}

void CCodeGenerator::ReadRunFormItems()
{
    // One read of the whole table serves every form of the run (and every later entry of a web
    // run sharing the read), each form's items kept in the order its own filtered read gives them.
    if (!m_writingRun.active || m_writingRun.formReads->formItemsRead)
        return;
    CRunFormReads& reads = *m_writingRun.formReads;
    CFormItemRowSet set(theModelDatabase.m_pDatabase);
    set.Open();
    for (; !set.IsEOF(); set.MoveNext())
        reads.formItemsOfForm[set.m_FormingMatter_ID].push_back(FormItemRowOf(set));
    set.Close();
    reads.formItemsRead = TRUE;
}

std::vector<CCodeGenerator::CFormItemRow> CCodeGenerator::FormItemRows(long formId)
{
    if (m_writingRun.active) {
        ReadRunFormItems();
        const auto& items = m_writingRun.formReads->formItemsOfForm;
        auto found = items.find(formId);
        return found == items.end() ? std::vector<CFormItemRow>() : found->second;
    }
    std::vector<CFormItemRow> rows;
    CFormItemRowSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "FormingMatter_ID = " + IntToText((int)formId);
    set.Open();
    for (; !set.IsEOF(); set.MoveNext())
        rows.push_back(FormItemRowOf(set));
    set.Close();
    return rows;
}

void CCodeGenerator::ReadFormResetEntries(long formId, std::vector<FormResetEntry>& entries)
{
    for (const CFormItemRow& row : FormItemRows(formId)) {
        if (row.resetData.IsEmpty())
            continue;
        FormResetEntry entry;
        entry.itemId = row.itemId;
        entry.idText = IntToText((int)row.itemId);
        entry.expression = theModelService.GetTextWithNames(row.resetData, 0);
        entry.expression.Trim();
        CString function = row.itemFunction;
        function.TrimLeft();
        if (!function.IsEmpty())
            entry.expression = function + "(" + entry.expression + ")";
        entries.push_back(entry);
    }
}

void CCodeGenerator::OrderFormResetEntries(long formId, BOOL bBareIdsRead, std::vector<FormResetEntry>& entries)
{
    // Each swap brings to position p an entry that the one there reads. Without a circle the
    // entries that reach p follow a chain of reads, so fewer swaps than entries squared suffice;
    // a circle would swap for ever and is stopped there.
    const size_t n = entries.size();
    size_t swaps = 0;
    for (size_t p = 0; p + 1 < n; ++p)
        for (size_t j = p + 1; j < n; ++j) {
            if (!ReadsItem(entries[p].expression, entries[j].idText, bBareIdsRead))
                continue;
            if (++swaps > n * n) {
                const CString form = IntToText((int)formId), ids = JoinIds(entries, p);
                ReportInBothLanguages(
                    "Error! The reset values of the items (id = " + ids + ") on the form (id = " + form +
                        ") read each other in a circle. Their reset code is written in an order that reads a "
                        "value before it is reset.",
                    "错误! 窗体 (id = " + form + ") 上的数据项 (id = " + ids +
                        ") 的复位值循环引用, 其复位代码会先读取尚未复位的值。");
                SetError(1);
                return;
            }
            std::swap(entries[p], entries[j]);
            j = p;
        }
}

BOOL CCodeGenerator::IsFormItemTurn(long itemId, const std::vector<FormResetEntry>& entries, size_t& nextEntry)
{
    for (size_t i = nextEntry; i < entries.size(); ++i)
        if (entries[i].itemId == itemId) {
            if (i != nextEntry)
                return FALSE;
            ++nextEntry;
            return TRUE;
        }
    return TRUE;
}

void CCodeGenerator::ReportWaitingResetEntries(long formId, const std::vector<FormResetEntry>& entries,
                                               size_t nextEntry)
{
    const CString form = IntToText((int)formId), ids = JoinIds(entries, nextEntry);
    ReportInBothLanguages("Error! The reset values of the items (id = " + ids + ") on the form (id = " + form +
                              ") wait for an item that the form does not show. They are written in the order of "
                              "the form's items.",
                          "错误! 窗体 (id = " + form + ") 上的数据项 (id = " + ids +
                              ") 的复位值等待窗体上没有的数据项, 它们按窗体数据项的顺序写出。");
    SetError(1);
}

BOOL CCodeGenerator::WalkFormItemsInResetOrder(long formId, const std::vector<FormResetEntry>& entries,
                                               const std::function<void(CGenMatterRecord&)>& writeItem)
{
    std::vector<long> written;
    size_t nextEntry = 0;
    // A walk that writes no item while reset entries still wait can never end: their items are
    // reported once, and one last walk writes every item left in list order, turns or not.
    BOOL ignoreTurns = FALSE;
    for (BOOL first = TRUE; first || nextEntry < entries.size(); first = FALSE) {
        size_t writtenNow = 0;
        for (CGenMatterRecord* item : RecordsOf(m_pFormItemList)) {
            if (FormItemFormOf(*item) != formId)
                continue;
            if (std::find(written.begin(), written.end(), FormItemIdOf(*item)) != written.end())
                continue;
            if (!ignoreTurns && !IsFormItemTurn(FormItemIdOf(*item), entries, nextEntry))
                continue;
            written.push_back(FormItemIdOf(*item));
            ++writtenNow;
            writeItem(*item);
            if (m_bRunStopped)
                return FALSE;
        }
        if (ignoreTurns)
            break;
        if (writtenNow == 0 && nextEntry < entries.size()) {
            ReportWaitingResetEntries(formId, entries, nextEntry);
            ignoreTurns = TRUE;
        }
    }
    return TRUE;
}

CString CCodeGenerator::FormDeleteTargetList(long formId) const
{
    CString list;
    const size_t count = std::min({(size_t)std::max(m_nDeleteButtonCount, 0), m_nDeleteButtonFormIds.size(),
                                   m_nDeleteButtonTargetIds.size()});
    for (size_t k = 0; k < count; ++k)
        if (m_nDeleteButtonFormIds[k] == formId)
            list += (list.IsEmpty() ? "," : "") + IntToText((int)m_nDeleteButtonTargetIds[k]) + ",";
    return list;
}

void CCodeGenerator::AddFormButtonClassRow(CGenMatterRecord& item, CString& rows)
{
    if (FormItemNameOf(item).IsEmpty())
        if (const CGenMatterRecord* object = FindObjectRecord(FormItemIdOf(item)))
            SetFormItemName(item, ObjectNameOf(*object));
    rows += FormItemKindOf(item) + "; BOOL; " + FormItemNameOf(item) + "; " + IntToText((int)FormItemIdOf(item)) + "; 0; \r\n";
}

void CCodeGenerator::AddFormResetValueRows(const CGenMatterRecord& item, const CString& controlId, long formId,
                                           const std::vector<long>& runTargets, FormResetRows& rows,
                                           CString& calculation)
{
    const CString& kind = FormItemKindOf(item);
    const CString& reset = FormItemResetExpressionOf(item);
    const CString idText = IntToText((int)FormItemIdOf(item));
    const CGenMatterRecord* object = FindObjectRecord(FormItemIdOf(item));
    const CString objectName = object ? ObjectNameOf(*object) : CString();
    const CString objectClass = object ? ObjectClassNameOf(*object) : CString();
    if (!object)
        // Every row keeps its fields: the object's are written empty.
        theApp.WriteLog("The item (id = " + idText + ") on the form (id = " + IntToText((int)formId) +
                        ") has no object: its reset rows are written without its name and class.");

    CString setClass;
    if (!(kind.Left(8) == "ComboBox" && FormItemOwnerTypeOf(item) == "FillData_ComboBox Database Table"))
        for (CGenMatterRecord* link : RecordsOf(m_pMemberList))
            if (MemberLinkMemberIdOf(*link) == FormItemIdOf(item) && MemberLinkContainerIsTable(*link) == 1) {
                setClass = "C" + MemberLinkContainerNameOf(*link) + "Set";
                break;
            }

    calculation = reset;
    calculation.TrimRight();
    CString listFlag = "0";
    if (IsSingleResetStatement(calculation)) {
        if (!TranslateItemFunctionExpression(idText, objectName, objectClass, controlId, (int)formId,
                                             &rows.functionCounter, &calculation, &listFlag, &rows.calculations,
                                             &rows.itemNames, &rows.items, &rows.listCounter)) {
            const CString message = AtGenerationPlace("The following 'Form Rest Value' expression is wrong:\r\n" + reset);
            TellUser(message, MB_OK);
            theApp.WriteLog(message);
        }
    }
    calculation.Replace("{{", "(");
    calculation.Replace("}}", ")");

    const BOOL runTarget = std::find(runTargets.begin(), runTargets.end(), FormItemIdOf(item)) != runTargets.end();
    rows.assignments += controlId + "; " + setClass + "; " + objectClass + "; " + objectName + "; " +
                        ((FormItemFlagsOf(item) & 0x2) ? "1" : "0") + "; " + idText + "; " + kind + "; " +
                        (runTarget ? "0" : "1") + "; " + EscapeRowSemicolons(calculation) + "; " + listFlag + "; " +
                        reset + ";\r\n ";
    rows.takeValues += objectName + "; " + idText + "; " + (IsArgumentlessCall(reset) ? "0; " : "1; ");
}

BOOL CCodeGenerator::IsSingleResetStatement(const CString& text)
{
    // One statement: its end, the first ";" (or else the first "\&"), is missing or ends the text.
    int endLength = 1;
    int end = text.Find(';');
    if (end < 0) {
        end = text.Find("\\&");
        endLength = 2;
    }
    return text.Find("if(") < 0 && text.Find("if (") < 0 && (end < 0 || end == text.GetLength() - endLength);
}

void CCodeGenerator::AddFormResetNoListVarRow(const CGenMatterRecord& item, const CString& calculation,
                                              CString& rows)
{
    const CString& reset = FormItemResetExpressionOf(item);
    const CGenMatterRecord* object = FindObjectRecord(FormItemIdOf(item));
    rows += (object ? ObjectNameOf(*object) : CString()) + "; " + IntToText((int)FormItemIdOf(item)) + "; ";
    if (theModelService.UsesListFunction(reset)) {
        rows += "0;; ; \r\n";
        return;
    }
    CString text;
    CString statement = reset;
    statement.TrimRight();
    if (calculation.Find('=') < 0 && IsSingleResetStatement(statement)) {
        CExpressionChecker checker;
        checker.m_strProcessId = "-1";
        checker.m_strPlace = GenerationPlace();
        CString type = object ? ObjectClassNameOf(*object) : CString();
        CString source = reset;
        int success = 1;
        text = checker.TranslateExpression(-1, source, type, FALSE, &success, 0);
        if (!success) {
            theApp.WriteLog(RefusedTextEntry(checker.m_strShownError, text));
            SetError(1);
        }
    } else {
        text = reset;
    }
    theModelService.ConvertIdsToProgrammingNames(text, 0);
    ReplaceIndexColons(text);
    text = EscapeRowSemicolons(text);
    rows += CString(text.Find('/') >= 0 ? "0;" : "1;") + text + "; " + (text.Find('=') >= 0 ? text + ";\r\n" : "; \r\n");
}

const CGenMatterRecord* CCodeGenerator::FindItemDataType(const CGenMatterRecord& object, BOOL bNameObject)
{
    CRecordView types = RecordsOf(m_pDataTypeList);
    if (types.empty())
        return nullptr;
    for (CGenMatterRecord* type : types)
        if (DataTypeNameOf(*type) == ObjectDataTypeOf(object))
            return type;
    const CString message = (bNameObject ? "Error! The object (id = " + IntToText((int)ObjectIdOf(object)) + ")" +
                                               " its data type: '"
                                         : CString("Error! The datatype: '")) +
                            ObjectDataTypeOf(object) + "' did not existed in database table 'CUserDataTypeDefinitionSet'";
    TellUser(message, MB_OK);
    theApp.WriteLog(message);
    return nullptr;
}

// ---- The button and target-form step ----

namespace {

// Target kinds as the form item pass marks them from the target's data type.
const long kFormViewTarget = 0x1000;
const long kDialogTarget = 0x2000;
const long kProcessTarget = 0x4000;
const long kOnMenuTarget = 0x800;
const long kWebFormTarget = 0x8000;
// An item whose value may stay empty.
const long kEmptyValueAllowed = 0x4;

BOOL HasSelectRule(const CString& kind)
{
    return kind == "Button Select" || kind == "Button Select Deleting" || kind == "Button Delete Record" ||
           kind == "Button Clean Database" || kind == "Button Store" || kind == "Button Select Changing";
}

// The id text of a list entry: the text after its first (or last) ":", trimmed. Without ":" the
// entry has none; *pFound says whether it had one.
CString EntryIdText(const CString& entry, BOOL bLast, BOOL* pFound)
{
    const int colon = bLast ? entry.ReverseFind(':') : entry.Find(':');
    *pFound = colon >= 0;
    CString id = colon >= 0 ? entry.Mid(colon + 1) : CString();
    id.Trim();
    return id;
}

// The id an id text names; -1 for any text that is no id.
long FormBodyStepsIdOfText(CString text)
{
    return IsIdText(text) ? TextToLong(text) : -1;
}

// The conversion of generated code that turns a value of the source class into the target class:
// TRUE and the function ("" for none) when the pair is supported.
BOOL FindValueConversion(const CString& target, const CString& source, CString& function)
{
    static const char* const kWords[][2] = {{"CString", "String"}, {"double", "Double"}, {"long", "Long"},
                                            {"int", "Integer"},    {"BOOL", "BOOL"},     {"char", "Char"}};
    function.Empty();
    if (target == "CTime")
        return source == "CString" || source == "CTime";
    const char* targetWord = nullptr;
    const char* sourceWord = nullptr;
    for (const auto& word : kWords) {
        if (target == word[0])
            targetWord = word[1];
        if (source == word[0])
            sourceWord = word[1];
    }
    if (!targetWord || !sourceWord)
        return FALSE;
    if (target != source)
        function = CString("theCnv.") + sourceWord + "_To_" + targetWord;
    return TRUE;
}

// The class of a data type in generated code: Class_Name of the type's first definition row, or
// the type itself when it has none.
CString FormBodyStepsClassOfDataType(const CString& dataType)
{
    CUserDataTypeDefinitionSet types(theModelDatabase.m_pDatabase);
    types.m_strFilter = "Data_Type = '" + SqlQuote(dataType) + "'";
    types.Open();
    CString className = types.IsEOF() ? dataType : types.m_Class_Name;
    types.Close();
    return className;
}

} // namespace

void CCodeGenerator::ResolveFormItemTarget(long formId, const std::vector<long>& tableIds,
                                           const std::vector<CString>& tableNames, const CGenMatterRecord& item,
                                           CString& includeLines, FormItemTarget& target)
{
    const long targetId = FormItemTargetFormOf(item);
    if (targetId <= -1)
        return;
    const CGenMatterRecord* object = FindObjectRecord(targetId);
    if (!object)
        return;
    const long flags = FormItemFlagsOf(item);
    const CString targetName = ObjectNameOf(*object) + "_" + IntToText((int)targetId);
    const BOOL ownView = (flags & kFormViewTarget) && targetId == formId;
    if ((flags & kFormViewTarget) && !ownView) {
        // A form view of another form opens through the application's command.
        target.targetClass = "theApp.On" + KeepIdentifierChars(targetName + "ViewForm") + "()";
        return;
    }
    if ((flags & (kDialogTarget | kWebFormTarget)) || ownView) {
        if (flags & kDialogTarget) {
            target.targetClass = "C" + targetName + "Dlg";
            AddIncludeLine(includeLines, IncludeLineOf(targetName + "Dlg.h"));
        } else if (flags & kWebFormTarget) {
            target.targetClass = "C" + targetName + "WebForm";
            // A desktop program has no class of a web form (only the web run writes one): its
            // browser button opens the form's page instead.
            if (m_nWebServerMode != 0 || targetId == m_nSubmitItemId)
                AddIncludeLine(includeLines, IncludeLineOf(targetName + "WebForm.h"));
        } else {
            target.targetClass = "C" + targetName + "View";
            AddIncludeLine(includeLines, IncludeLineOf(targetName + "View.h"));
            AddIncludeLine(includeLines, IncludeLineOf(targetName + "Doc.h"));
        }
        for (CGenMatterRecord* transfer : RecordsOf(m_pFormTransferList))
            if (FormTransferFormOf(*transfer) == targetId && !FormTransferReturnListOf(*transfer).IsEmpty()) {
                target.returnList = theModelService.RefreshIdListNames(FormTransferReturnListOf(*transfer));
                target.hasReturnList = TRUE;
                break;
            }
        return;
    }
    if (FormItemRunTextOf(item).IsEmpty() || FormItemKindOf(item) == "Button Delete") {
        target.setClass = "C" + ObjectNameOf(*object) + "Set";
        target.showName = ObjectFormShowNameOf(*object);
        for (size_t i = 0; i < tableIds.size() && i < tableNames.size(); ++i)
            if (tableIds[i] == targetId) {
                target.checkText = tableNames[i];
                break;
            }
    }
}

void CCodeGenerator::AddFormSelectRuleRow(const CGenMatterRecord& item, CString& setClass, CString& nameId,
                                          CString& rule, CString& rows)
{
    const CString& kind = FormItemKindOf(item);
    if (FormItemTargetFormOf(item) <= -1 || !HasSelectRule(kind))
        return;
    const CString itemId = IntToText((int)FormItemIdOf(item));
    const CGenMatterRecord* button = FindObjectRecord(FormItemIdOf(item));
    nameId = (button ? ObjectNameOf(*button) : CString()) + "_" + itemId;
    rule = FormItemRuleOf(item);
    if (const CGenMatterRecord* target = FindObjectRecord(FormItemTargetFormOf(item)))
        setClass = "C" + ObjectNameOf(*target) + "Set";
    rows += setClass + ";" + itemId + ";" + nameId + ";" + rule + ";" + kind + "; \r\n";
}

// ---- Run statements ----

void CCodeGenerator::AddFormRunStatementRows(const CGenMatterRecord& item, CString& includeLines, CString& rows,
                                             BOOL bEscapeCalls, BOOL bSkipMissingTargets)
{
    // Statements are cut at each ";"; an empty one writes nothing.
    CString rest = FormItemRunTextOf(item);
    rest.TrimLeft();
    while (!rest.IsEmpty()) {
        CString statement;
        const int semicolon = rest.Find(';');
        if (semicolon >= 0) {
            statement = rest.Left(semicolon);
            rest = rest.Mid(semicolon + 1);
            rest.TrimLeft();
        } else {
            statement = rest;
            rest.Empty();
        }
        statement.Trim();
        if (!statement.IsEmpty())
            AddFormRunStatementRow(item, statement, includeLines, rows, bEscapeCalls, bSkipMissingTargets);
        if (m_bRunStopped)
            return;
    }
}

void CCodeGenerator::AddFormRunStatementRow(const CGenMatterRecord& item, CString statement, CString& includeLines,
                                            CString& rows, BOOL bEscapeCalls, BOOL bSkipMissingTargets)
{
    const CString written = statement;
    // 1. The condition in the brackets of a leading "if(", the statement after them.
    static const char* const kConditionForms[] = {"if(", "if (", "if  (", "if   (", "if\t(", "if\t ("};
    CString condition;
    for (const char* form : kConditionForms) {
        if (statement.Find(form) < 0)
            continue;
        int stopLength = 1;
        const int close = FindOutsideBrackets(statement, TWO_PAIR_BRACKETS, ")", (int)strlen(form), &stopLength);
        if (close > -1) {
            const CString head = statement.Left(close);
            const int open = head.Find('(');
            condition = open >= 0 ? head.Mid(open + 1) : CString();
            statement = statement.Mid(close + stopLength);
            statement.TrimLeft();
        }
        break;
    }
    // 2. The arguments in the statement's parentheses.
    CString arguments;
    const int open = statement.Find('(');
    if (open >= 0) {
        arguments = statement.Mid(open + 1);
        arguments.TrimRight();
        if (arguments.Right(1) == ")")
            arguments = arguments.Left(arguments.GetLength() - 1);
        statement = statement.Left(open);
    }

    CString kind, className, callName, shownName, idText, viewHeader;
    if (statement.Find("::") >= 0) {
        // 3. A process: its id before "::".
        idText = statement.Left(statement.Find("::"));
        kind = "Process";
        const long id = FormBodyStepsIdOfText(idText);
        if (id == -1)
            return;
        for (CGenMatterRecord* process : RecordsOf(m_pProcessPlacementList))
            if (ProcessClassIdOf(*process) == id) {
                className = ProcessClassNameOf(*process);
                callName = ProcessClassCallTextOf(*process);
                shownName = ProcessClassProcessNameOf(*process);
                // A program command is its own code: its ";" (and the line end of a command on
                // an object) would cut the row, so the code is written trimmed, ";" as "\;".
                if (ProcessClassCategoryOf(*process) == "Program Command") {
                    callName.Trim();
                    callName.Replace(";", "\\;");
                    shownName.Replace(";", "\\;");
                }
                if (const CGenMatterRecord* root = FindObjectRecord(ProcessClassRootObjectOf(*process)))
                    AddIncludeLine(includeLines, IncludeLineOf(ObjectNameOf(*root) + ".h"));
                break;
            }
    } else if (statement.Find(':') < 0) {
        // 4. A command of the generated program.
        idText = "-1";
        callName = statement;
        callName.TrimLeft();
        shownName = statement;
        kind = "Command";
    } else {
        // 5. An object opened: ".." waits for it, "^" or "." runs it as a process.
        statement.TrimLeft();
        idText = statement.Mid(statement.Find(':') + 1);
        idText.TrimLeft();
        const BOOL waiting = statement.GetLength() > 1 && statement.Left(2) == "..";
        const BOOL asProcess = !waiting && (statement.Left(1) == "^" || statement.Left(1) == ".");
        const long id = FormBodyStepsIdOfText(idText);
        if (id == -1)
            return;
        if (const CGenMatterRecord* object = FindObjectRecord(id)) {
            callName = ObjectNameOf(*object);
            shownName = ObjectShowNameOf(*object);
            className = ObjectClassNameOf(*object);
            const CString& type = ObjectDataTypeOf(*object);
            const CString mode = waiting ? "_As_Waiting" : asProcess ? "_As_Process" : "";
            const CString targetName = ObjectNameOf(*object) + "_" + IntToText((int)ObjectIdOf(*object));
            if (type.Left(6) == "Dialog") {
                kind = "Dialog" + mode;
                AddIncludeLine(includeLines, IncludeLineOf(targetName + "Dlg.h"));
            } else if (type.Left(4) == "Form") {
                kind = "Form" + mode;
            } else if (type.Left(8) == "Web Form") {
                kind = "Web_Form" + mode;
            } else if (type.Left(6) == "Button") {
                kind = "Button";
            } else {
                kind = type;
            }
            // A web form has no view in this program (its call is refused there), so a waiting
            // call of one includes nothing: a header that does not exist would stop the build.
            if (kind == "Form_As_Waiting")
                AddIncludeLine(includeLines, IncludeLineOf(targetName + "View.h"));
            if (kind.Left(4) == "Form")
                viewHeader = IncludeLineOf(targetName + "View.h");
        } else if (bSkipMissingTargets) {
            // A call of nothing would not build: the statement is left out and the log says why.
            theApp.WriteLog("The object (id = " + IntToText((int)id) + ") that the statement '" + written +
                            "' of the item (id = " + IntToText((int)FormItemIdOf(item)) + ") on the form (id = " +
                            IntToText((int)FormItemFormOf(item)) + ") runs no longer exists; the statement is left out.");
            return;
        }
    }

    // 6. The users of the called form or process.
    const long id = TextToLong(idText);
    CString users;
    if (kind.Left(4) == "Form" || kind.Left(6) == "Dialog") {
        for (CGenMatterRecord* transfer : RecordsOf(m_pFormTransferList))
            if (FormTransferFormOf(*transfer) == id) {
                users = FormTransferUsedByOf(*transfer);
                break;
            }
    } else {
        for (CGenMatterRecord* actors : RecordsOf(m_pProcessActorList))
            if (ProcessActorProcessOf(*actors) == id) {
                users = ProcessActorListOf(*actors);
                break;
            }
    }
    users.Replace(";", "\\;");
    condition.Replace(":", "_");

    CString transfer = kind.Left(6) == "Dialog" || kind.Left(4) == "Form"
                           ? FormCallTransferCode(callName, idText, arguments)
                           : FormCallArgumentText(idText, arguments);
    // Values handed to a form view are written into the opened view, so its class is needed.
    if (!transfer.IsEmpty() && !viewHeader.IsEmpty())
        AddIncludeLine(includeLines, viewHeader);
    if (bEscapeCalls && kind.Left(6) != "Dialog" && kind.Left(4) != "Form")
        transfer.Replace(";", "\\;");
    rows += IntToText((int)FormItemIdOf(item)) + "; " + kind + "; " + condition + "; " + className + "; " + callName +
            "; " + shownName + "; " + idText + "; " + users + "; " + transfer + "; \r\n";
}

long CCodeGenerator::TransferEntryId(const CString& text)
{
    if (IsNumberText(text))
        return TextToLong(text);
    // The user's No ends this run, not the program: the model may hold work not yet saved.
    if (!AskToGoOnWithoutNumber(text)) {
        m_bDataError = 1;
        m_bRunStopped = 1;
        theApp.WriteLog("Generation stopped: the id \"" + text + "\" of a handed value is no number.");
    }
    return -1;
}

CString CCodeGenerator::FormCallTransferCode(const CString& callName, const CString& idText,
                                             const CString& arguments)
{
    const CString called = "_" + callName + "_" + idText + "Dlg";
    CString returns;
    {
        CFormAndTransferSet transfer(theModelDatabase.m_pDatabase);
        transfer.m_strFilter = "FormingMatter_ID = " + idText;
        transfer.Open();
        if (!transfer.IsEOF())
            returns = transfer.m_Dialog_Return_Variables;
        transfer.Close();
    }
    theModelService.ConvertIdsToProgrammingNames(returns, 0);
    returns.Remove(' ');
    CString values = arguments;
    theModelService.ConvertIdsToProgrammingNames(values, 0);
    values.Replace(',', ';');
    values.Remove(' ');

    // Each argument goes into the return variable at its place; any pair that cannot be written
    // leaves the call without transfer code.
    CString code;
    while (!values.IsEmpty()) {
        if (returns.IsEmpty())
            return CString();
        CString argument = TakeListItem(values, ";");
        CString variable = TakeListItem(returns, ";");
        if (argument.IsEmpty())
            continue;
        if (variable.IsEmpty())
            return CString();
        const int argumentColon = argument.Find(':');
        const int variableColon = variable.Find(':');
        const long argumentId = argumentColon >= 0 ? TransferEntryId(argument.Mid(argumentColon + 1)) : -1;
        const long variableId = variableColon >= 0 ? TransferEntryId(variable.Mid(variableColon + 1)) : -1;
        if (argumentId == -1 || variableId == -1 || m_bRunStopped)
            return CString();
        argument.Replace(':', '_');
        variable.Replace(':', '_');

        CString sourceType, targetType;
        ReadObjectDataType(IntToText((int)argumentId), sourceType);
        ReadObjectDataType(IntToText((int)variableId), targetType);
        CString conversion;
        if (!FindValueConversion(FormBodyStepsClassOfDataType(targetType), FormBodyStepsClassOfDataType(sourceType), conversion))
            return CString();
        code += "        " + called + "." + variable + " = " +
                (conversion.IsEmpty() ? argument : conversion + "(" + argument + ")") + ";\n";
        code += "        " + called + ".SaveForm();\n";

        // A list of the called form gets the value as its first entry.
        CFormSubMatterSet row(theModelDatabase.m_pDatabase);
        row.m_strFilter = "FormingMatter_ID = " + idText + " AND SubMatter_ID = " + IntToText((int)variableId);
        row.Open();
        if (!row.IsEOF()) {
            const CString& type = row.m_Item_Type;
            if (type.Left(7) == "ListBox" || type.Left(8) == "ComboBox" || type.Left(10) == "Grid Table")
                code += "        " + called + ".ListAdd_For_" + variable + "(0);\n";
        }
        row.Close();
    }
    code.Replace(";", "\\;");
    return code;
}

CString CCodeGenerator::FormCallArgumentText(const CString& idText, const CString& arguments)
{
    const long id = TextToLong(idText);
    const CGenMatterRecord* box = nullptr;
    for (CGenMatterRecord* call : RecordsOf(m_pProcessCallList))
        if (WorkflowBoxCalledOf(*call) == id && !WorkflowBoxParameterValuesOf(*call).IsEmpty()) {
            box = call;
            break;
        }
    if (!box)
        return CString();
    CString values = arguments.IsEmpty() ? WorkflowBoxParameterValuesOf(*box) : arguments;
    // The list is only checked here: one it cannot reduce ends the run.
    long classObjectId = -1;
    CString className, objectName, unused;
    for (CGenMatterRecord* process : RecordsOf(m_pProcessPlacementList))
        if (ProcessClassIdOf(*process) == id) {
            classObjectId = ProcessClassObjectIdOf(*process);
            className = ProcessClassNameOf(*process);
            objectName = ProcessClassInstanceNameOf(*process);
            break;
        }
    ConvertTypeVariableList(-1, classObjectId, className, objectName, values, &unused);
    theModelService.RefreshProcessNames(values);
    ReplaceIndexColons(values);
    return values + ",";
}

// ---- Returned values ----

CString CCodeGenerator::FormTargetKind(long flags)
{
    if (flags & kProcessTarget)
        return "Process";
    if ((flags & kFormViewTarget) && (flags & kOnMenuTarget))
        return "Form On Menu";
    if (flags & kFormViewTarget)
        return "Form";
    if (flags & kDialogTarget)
        return "Dialog";
    if (flags & kWebFormTarget)
        return "Web Form";
    return CString();
}

void CCodeGenerator::AddFormReturnedValueRows(const CGenMatterRecord& item, const FormReturnedValueInputs& in,
                                              FormReturnedValueRows& rows)
{
    const CString& kind = FormItemKindOf(item);
    const CString itemId = IntToText((int)FormItemIdOf(item));
    const CString targetKind = FormTargetKind(FormItemFlagsOf(item));
    const BOOL qualifies = targetKind.Left(6) == "Dialog" || targetKind.Left(8) == "Web Form" ||
                           (targetKind.Left(4) == "Form" && FormItemTargetFormOf(item) == in.formId);
    CRecordView items = RecordsOf(m_pFormItemList);

    // The values that come back: the form's return variables paired with the item's own entries.
    // Nothing is reset between pairs: a look-up that finds nothing keeps the previous pair's value.
    if (qualifies) {
        std::vector<CString> returned, own;
        SplitParallelLists(in.ownReturnList, FormItemSpecialOf(item), returned, own);
        CString returnedIdText, ownIdText, classText, objectName, objectClass, mark = "1", value, type;
        long returnedId = -1, ownId = -1, containerId = -1, tableMark = 0;
        const BOOL noReferenceClass = kind == "Button Move" || kind == "Button Replace" || kind == "Button Run" ||
                                      kind == "Button Display All" || kind == "Button Make Message" ||
                                      in.targetClass == "C" + in.classBase;
        for (size_t k = 0; k < returned.size() && k < own.size() && k < in.maxPairs; ++k) {
            BOOL found = FALSE;
            CString text = EntryIdText(returned[k], in.acceptIdAfterLastColon, &found);
            if (found || in.colonlessIdTextEmpty)
                returnedIdText = text;
            if (FormBodyStepsIdOfText(text) != -1)
                returnedId = FormBodyStepsIdOfText(text);
            text = EntryIdText(own[k], FALSE, &found);
            if (found || in.colonlessIdTextEmpty)
                ownIdText = text;
            if (FormBodyStepsIdOfText(text) != -1)
                ownId = FormBodyStepsIdOfText(text);
            for (CGenMatterRecord* link : RecordsOf(m_pMemberList))
                if (MemberLinkMemberIdOf(*link) == returnedId) {
                    classText = "C" + MemberLinkContainerNameOf(*link) + "Set";
                    containerId = MemberLinkContainerIdOf(*link);
                    tableMark = MemberLinkContainerIsTable(*link);
                    break;
                }
            if (const CGenMatterRecord* object = FindObjectRecord(returnedId)) {
                objectClass = ObjectClassNameOf(*object);
                objectName = ObjectNameOf(*object);
            }
            for (CGenMatterRecord* other : items)
                if (FormItemIdOf(*other) == ownId) {
                    mark = (FormItemFlagsOf(*other) & kEmptyValueAllowed) ? "1" : "0";
                    break;
                }
            ResolveItemMemberReferenceList(own[k], &value, &type, m_pObjectList,
                                           noReferenceClass ? CString() : in.targetClass);
            const BOOL table = tableMark != 0 && !IsValueItemKind(kind);
            rows.acceptRows += (table ? classText + "  ;" : in.plainAcceptLead) + itemId + "  ;" + objectName + "  ;" +
                               returnedIdText + "  ;" + objectClass + "  ;";
            for (CGenMatterRecord* other : items)
                if (FormItemFormOf(*other) == FormItemFormOf(item) && FormItemIdOf(*other) == returnedId &&
                    !(FormItemFlagsOf(*other) & kEmptyValueAllowed))
                    mark = "0";
            rows.acceptRows += (in.emptyValueMarks ? mark + "  ;" : CString()) + value + "  ;" + ownIdText + "  ;" +
                               type + ";\r\n";
            if (table && rows.acceptClassRows.Find(classText) < 0) {
                rows.acceptClassRows += classText + ";";
                CString tableName;
                for (size_t i = 0; i < in.tableIds.size() && i < in.tableNames.size(); ++i)
                    if (in.tableIds[i] == containerId) {
                        tableName = in.tableNames[i];
                        break;
                    }
                rows.acceptClassRows += tableName + ";\r\n";
            }
        }
    }

    // The values handed over: the target's return variables paired with the item's same-data
    // entries.
    m_strDbItemPointsToSelf = "0";
    m_strDbItemNotPointsToSelf = "0";
    const BOOL hands = kind.Left(6) == "Button" || kind.Left(7) == "EditBox" || kind.Left(8) == "ComboBox" ||
                       (in.passFromListKinds && IsValueItemKind(kind));
    if (!hands || !qualifies)
        return;
    std::vector<CString> variables, sources;
    SplitParallelLists(in.targetReturnList, FormItemSameDataOf(item), variables, sources);
    CString variableIdText, sourceIdText, classText, objectName, objectClass, mark = "1", value, type;
    long variableId = -1, tableMark = 0;
    for (size_t k = 0; k < variables.size() && k < sources.size() && k < in.maxPairs; ++k) {
        BOOL found = FALSE;
        CString text = EntryIdText(variables[k], TRUE, &found);
        if (found || in.colonlessIdTextEmpty)
            variableIdText = text;
        if (FormBodyStepsIdOfText(text) != -1)
            variableId = FormBodyStepsIdOfText(text);
        text = EntryIdText(sources[k], FALSE, &found);
        if (found || in.colonlessIdTextEmpty)
            sourceIdText = text;
        for (CGenMatterRecord* link : RecordsOf(m_pMemberList))
            if (MemberLinkMemberIdOf(*link) == variableId) {
                classText = "C" + MemberLinkContainerNameOf(*link) + "Set";
                tableMark = MemberLinkContainerIsTable(*link);
                break;
            }
        if (const CGenMatterRecord* object = FindObjectRecord(variableId)) {
            objectClass = ObjectClassNameOf(*object);
            objectName = ObjectNameOf(*object);
        }
        for (CGenMatterRecord* other : items)
            if (FormItemIdOf(*other) == variableId && (!in.passMarkFromOwnForm || FormItemFormOf(*other) == FormItemFormOf(item))) {
                mark = (FormItemFlagsOf(*other) & kEmptyValueAllowed) ? "1" : "0";
                break;
            }
        ResolveItemReferenceList(sources[k], &value, &type, m_pObjectList);
        const BOOL table = tableMark != 0 && (in.passTableRowsForValueKinds || !IsValueItemKind(kind));
        rows.passRows += (table ? classText : CString()) + "  ;" + itemId + "  ;" + value + "  ;" + sourceIdText +
                         "  ;" + type + "  ;" + (in.emptyValueMarks ? mark + "  ;" : CString()) + objectName + "  ;" +
                         variableIdText + "  ;" +
                         objectClass + "  ;\r\n";
        if (!table)
            continue;
        if (FormItemTargetFormOf(item) > 0 && variableId != -1 &&
            theModelService.IsItemSelfReferenced(FormItemTargetFormOf(item), variableIdText))
            m_strDbItemPointsToSelf = "1";
        else
            m_strDbItemNotPointsToSelf = "1";
        if (rows.passClassRows.Find(classText) < 0)
            rows.passClassRows += classText + ";\r\n";
    }
}

// ---- Table members without items ----

void CCodeGenerator::AddFormTableMembersWithoutItems(const std::vector<long>& tableIds,
                                                     const std::vector<long>& declaredIds, CString& showNames,
                                                     CString& declarations, CString& valueDefinitions)
{
    CRecordView types = RecordsOf(m_pDataTypeList);
    for (long tableId : tableIds)
        for (CGenMatterRecord* link : MemberLinksOfOwner(tableId)) {
            for (CGenMatterRecord* member : ObjectRecordsOfId(MemberLinkMemberIdOf(*link))) {
                for (CGenMatterRecord* type : types) {
                    if (DataTypeNameOf(*type) != ObjectDataTypeOf(*member))
                        continue;
                    if (std::find(declaredIds.begin(), declaredIds.end(), ObjectIdOf(*member)) != declaredIds.end())
                        continue;
                    const CString memberId = IntToText((int)ObjectIdOf(*member));
                    const CString setClass = "C" + MemberLinkContainerNameOf(*link) + "Set";
                    showNames += ObjectNameOf(*member) + ";  " + memberId + ";  " + ObjectFormShowNameOf(*member) + ";\r\n";
                    declarations += setClass + ";  " + DataTypeClassNameOf(*type) + ";  " + ObjectNameOf(*member) + "_" + memberId +
                                    ";\r\n";
                    valueDefinitions += setClass + ";  " + ObjectNameOf(*member) + ";  " + memberId + ";  ;  CObList;  " +
                                        DataTypeClassNameOf(*type) + ";\r\n " + DataTypeNameOf(*type) + ";\r\n " + DataTypeInitialValueOf(*type) +
                                        ";  " + MemberLinkClassNameOf(*link) + ";  " + MemberLinkInstanceNameOf(*link) + ";\r\n";
                }
            }
        }
}
