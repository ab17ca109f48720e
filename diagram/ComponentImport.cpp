// The component import (Components > Components in the object directory): a component file's
// tables and forms come into the open model with new ids, their references rewritten through the
// id map. Each element block and form section is read whole before anything of it is written,
// and the whole import is one transaction: an element block that fails leaves the model as it
// was, a form section that fails leaves out only that section.
#include "diagram/ComponentImport.h"

#include "common/Globals.h"
#include "common/LabelText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/DataTypeKinds.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/GraphicsTree.h"
#include "diagram/TreeView.h"
#include "model/ModelObject.h"
#include "platform/core/Path.h"
#include "platform/db/DBException.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unordered_set>

void CComponentIdMap::Add(const CString& oldId, const CString& newId)
{
    m_firstOf.emplace(std::string((LPCTSTR)oldId), m_oldIds.size());
    m_oldIds.push_back(oldId);
    m_newIds.push_back(newId);
}

BOOL CComponentIdMap::Find(const CString& oldId, CString& newId) const
{
    auto found = m_firstOf.find(std::string((LPCTSTR)oldId));
    if (found == m_firstOf.end())
        return FALSE;
    newId = m_newIds[found->second];
    return TRUE;
}

void CComponentIdMap::RemapLabels(CString& text)
{
    if (!m_oldIds.empty())
        RemapLabelIds(text, m_oldIds.data(), m_newIds.data(), (int)m_oldIds.size());
}

namespace {

// Reads fields from the front of a body: plain fields end at ";" and are trimmed, braced fields
// are "{...};". A field that is missing or no number leaves its message for the caller.
class CFieldReader
{
public:
    explicit CFieldReader(const CString& body) : m_rest(body) { m_rest.TrimLeft(); }

    BOOL Text(CString& field)
    {
        const int end = m_rest.Find(';');
        if (end < 0)
            return FALSE;
        field = m_rest.Left(end);
        field.Trim();
        m_rest = m_rest.Mid(end + 1);
        return TRUE;
    }
    template <class TNumber>
    BOOL Number(TNumber& value)
    {
        CString text;
        long number = 0;
        if (!Text(text) || !TryTextToLong(text, number))
            return FALSE;
        value = (TNumber)number;
        return TRUE;
    }
    BOOL Braced(CString& field) { return CTreeView::ReadBracedField(m_rest, field); }
    BOOL HasField() const { return m_rest.Find(';') >= 0; }
    void SkipBlanks() { m_rest.TrimLeft(); }
    CString Peek() const
    {
        const int end = m_rest.Find(';');
        CString field = end < 0 ? CString() : m_rest.Left(end);
        field.Trim();
        return field;
    }

private:
    CString m_rest;
};

struct CElementLine
{
    CString oldId, name, programmingName, showName, dataType, description, privateType, objectStorage, attribute;
    long x = 0, y = 0;
    CString initialValue;
    long nodeOpened = 0;
};

// The 13 fields of an element line (bPart: of a part line); FALSE with the field's message.
BOOL ReadElementLine(CFieldReader& reader, BOOL bPart, CElementLine& line, CString& message)
{
    auto fail = [&](const char* element, const char* part) {
        message.Format("Error! Did not find suitable '%s' in a form data line.", bPart ? part : element);
        return FALSE;
    };
    if (!reader.Text(line.oldId))
        return fail("object id", "object id");
    if (!reader.Text(line.name))
        return fail("object name", "object Name");
    if (!reader.Text(line.programmingName))
        return fail("object sProgramingName", "Programming_Object_Name");
    if (!reader.Text(line.showName))
        return fail("FormShow Name", "ObjectShow Name");
    if (!reader.Text(line.dataType))
        return fail("Data Type", "Data Type");
    if (!reader.Braced(line.description))
        return fail("Description", "Description");
    if (!reader.Text(line.privateType))
        return fail("Private Type", "Private Type");
    if (!reader.Text(line.objectStorage))
        return fail("Object_Storage", "Object_Storage");
    if (!reader.Text(line.attribute))
        return fail("Attribute", "Attribute");
    if (!reader.Number(line.x))
        return fail("location X", "Location X");
    if (!reader.Number(line.y))
        return fail("location Y", "Location Y");
    if (!reader.Text(line.initialValue))
        return fail("Initial_Value", "Initial_Value");
    if (!reader.Number(line.nodeOpened))
        return fail("Node_Opened", "Node_Opened");
    return TRUE;
}

// Inserts the element's Matter row through a record set that the caller keeps open over
// "1 = 0" for all the rows of a block; returns the key the database gave, -1 when none.
long InsertMatter(CMatterSet& set, const CElementLine& line)
{
    set.AddNew();
    set.m_Name = line.name;
    set.m_Programming_Object_Name = line.programmingName;
    set.m_FormShow_Name = line.showName;
    set.m_Data_Type = line.dataType;
    set.m_Description = line.description;
    set.m_Private_Type = line.privateType;
    set.m_Object_Storage = line.objectStorage;
    set.m_Attribute = line.attribute;
    set.m_X = line.x;
    set.m_Y = line.y;
    set.m_Special_Initial_Value = line.initialValue;
    set.m_NodeOpened = line.nodeOpened != 0;
    set.Update();
    return set.GetLastInsertedKey();
}

// A Matter_SubMatter row, through a record set kept open like InsertMatter's.
void InsertLink(CMatterSubMatterSet& set, long owner, long member)
{
    set.AddNew();
    set.m_Matter_ID = owner;
    set.m_SubMatter_ID = member;
    set.Update();
}

// The parent of a new table or form; -1 when the model has none.
long FindParent(int nKind)
{
    std::vector<std::pair<long, CString>> rows;
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            rows.emplace_back(set.m_Matter_ID, set.m_Data_Type);
        set.Close();
    }
    if (nKind == 1) {
        for (const auto& [id, type] : rows)
            if (type == "Database")
                return id;
        return -1;
    }
    std::unordered_set<long> members;
    {
        CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            members.insert(set.m_SubMatter_ID);
        set.Close();
    }
    for (const auto& [id, type] : rows)
        if (BeginsWith(type, "User Interface") && !members.count(id))
            return id;
    for (const auto& [id, type] : rows)
        if (!members.count(id) && type != "Database" && !BeginsWith(type, "Database Table"))
            return id;
    return -1;
}

struct CTransferRecord
{
    CString formId, returnVariables, resetProgram, conditionOfUnable, usedBy, description;
    long formUseDatabase = 0, rowCharNo = 0, lineNumber = 0;
};

// One item record as the row will hold it, and the button texts that wait.
struct CItemRecord
{
    long subMatter = -1, webSubMatter = -1;
    CString itemType;
    long rowCharNo = 0, lineNumber = 0, alignText = 0, manuallySetFilter = 0;
    CString conditionOfHiding, conditionOfUnable;
    long equalToData = -1;
    CString resetData, filterRule, styles, sameDatabaseData;
    long allowChange = 1, allowEmpty = 1;
    CString buttonAttribute, buttonUsedBy, runList, runDialogText, formSpecial;
    long runDialog = -1;
    long x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    CString formColor, formPicture;
    long pageNo = 0;
    CString itemFunction, formFont;
    long databaseTableId = -1, wideNo = 0, highNo = 0, paraVar = 0;
    CString buttonAttribute1, buttonAttribute2, groupId;
    CPendingButtonReference pending{-1, -1, "", "", ""};
};

CString FormMessage(const char* name)
{
    return CString("Error! Did not find suitable '") + name + "' in a FormTransforSet data line.";
}

// A number written in the file, replaced by its new id when the text is an old id of the map.
BOOL MappedNumber(CFieldReader& reader, const CComponentIdMap& idMap, long& value)
{
    CString text;
    if (!reader.Text(text))
        return FALSE;
    CString newId;
    if (idMap.Find(text, newId))
        text = newId;
    return TryTextToLong(text, value);
}

// Actor labels bound to the open model's actors by Name, or by ActorShow_Name when no actor has
// the label's name (the writer writes shown names), then reduced to ":" and the id.
CString RebindActors(CString text, const CImportActorList& actors)
{
    std::vector<CString> names, replacements, ids;
    std::unordered_set<std::string> taken;
    for (size_t i = 0; i < actors.names.size(); ++i) {
        names.push_back(actors.names[i]);
        replacements.push_back(actors.names[i]);
        ids.push_back(actors.ids[i]);
        taken.insert(std::string((LPCTSTR)actors.names[i]));
    }
    for (size_t i = 0; i < actors.showNames.size(); ++i) {
        if (actors.showNames[i].IsEmpty() || taken.count(std::string((LPCTSTR)actors.showNames[i])))
            continue;
        names.push_back(actors.showNames[i]);
        replacements.push_back(actors.names[i]);
        ids.push_back(actors.ids[i]);
    }
    if (!names.empty())
        RemapActorLabels(0, text, names.data(), replacements.data(), (int)names.size(), 1, ids.data());
    return StripLabelNames(0, text);
}

} // namespace

int CTreeView::ImportElementBlock(CString body, int nKind, CComponentIdMap& idMap)
{
    CFieldReader reader(body);
    CElementLine element;
    CString message;
    if (!ReadElementLine(reader, FALSE, element, message)) {
        AfxMessageBox(message, MB_OK);
        return 0;
    }
    std::vector<CElementLine> parts;
    while (reader.HasField()) {
        reader.SkipBlanks();
        CElementLine part;
        if (!ReadElementLine(reader, TRUE, part, message)) {
            AfxMessageBox(message, MB_OK);
            return 0;
        }
        parts.push_back(part);
    }
    idMap.m_strFormOldId = nKind == 0 ? element.oldId : CString();

    long existing = -1;
    CString existingShowName;
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Data_Type = '" + SqlQuote(element.dataType) + "'";
        set.Open();
        for (; !set.IsEOF() && existing < 0; set.MoveNext())
            if (set.m_Name == element.name) {
                existing = set.m_Matter_ID;
                existingShowName = set.m_FormShow_Name;
            }
        set.Close();
    }
    if (existing >= 0) {
        const CString kindWord = nKind == 1 ? "table" : "form";
        if (existingShowName != element.showName) {
            AfxMessageBox("Caution! this " + kindWord + " name: " + element.name +
                              " has existed. The two objects can not have the same name. Go back to change one name." +
                              (nKind == 1 ? "这两个不同数据库表是不应该有相同的名字，请回去修改前一个数据库表名(编号="
                                          : "这两个不同窗体是不应该有相同的名字，请回去修改前一个窗体名(编号=") +
                              DecimalText(existing) + " ).",
                          MB_OK);
            return 0;
        }
        if (nKind == 1 &&
            AfxMessageBox("Caution! this table name: " + element.name +
                              " has existed. Do you want use the existed one and continue ?" +
                              "如果你认为这两个是不应该相同的，回去修改前一个物件名(编号=" + DecimalText(existing) +
                              " )，不应该出现此两个物件有相同的名.\n",
                          MB_YESNO) != IDYES)
            return 0;
        std::vector<std::pair<long, CString>> existingParts;
        {
            CMatterSubMatterSet links(theModelDatabase.m_pDatabase);
            links.m_strFilter = "Matter_ID = " + DecimalText(existing);
            links.Open();
            for (; !links.IsEOF(); links.MoveNext())
                existingParts.emplace_back(links.m_SubMatter_ID, CString());
            links.Close();
        }
        for (auto& [id, name] : existingParts) {
            CMatterSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "Matter_ID = " + DecimalText(id);
            set.Open();
            if (!set.IsEOF())
                name = set.m_Name;
            set.Close();
        }
        std::vector<std::pair<CString, CString>> pairs{{element.oldId, DecimalText(existing)}};
        for (const CElementLine& part : parts) {
            auto match = std::find_if(existingParts.begin(), existingParts.end(),
                                      [&](const auto& p) { return p.second == part.name; });
            if (match == existingParts.end()) {
                AfxMessageBox("Caution! the existed table does not have the required new field name : " + part.name +
                                  "." + "So, the existed one table name: " + element.name +
                                  " must to be deleted, or change name.",
                              MB_OK);
                return 0;
            }
            pairs.emplace_back(part.oldId, DecimalText(match->first));
        }
        for (const auto& [oldId, newId] : pairs)
            idMap.Add(oldId, newId);
        return -1;
    }

    long& knownParent = nKind == 1 ? idMap.m_nTableParent : idMap.m_nFormParent;
    long parent = knownParent >= 0 ? knownParent : FindParent(nKind);
    // One record set for every row of the block: a set opened per row costs its query each time.
    CMatterSet matter(theModelDatabase.m_pDatabase);
    matter.m_strFilter = "1 = 0";
    matter.Open();
    knownParent = parent;
    if (parent < 0) {
        CElementLine made;
        made.name = made.programmingName = made.showName = nKind == 1 ? "_Database_One" : "_Object_One";
        made.dataType = nKind == 1 ? "Database" : "Folder";
        made.description = nKind == 1 ? "A new databse generated as a designing component"
                                      : "A new object generated as a designing component";
        made.privateType = "public";
        made.objectStorage = "automatic";
        made.x = 630;
        made.y = 330;
        made.nodeOpened = nKind == 1 ? 0 : 1;
        parent = InsertMatter(matter, made);
        knownParent = parent;
        if (parent >= 0)
            idMap.m_nodeSteps.push_back({1, DecimalText(parent), made.name, made.showName, made.dataType, "", FALSE});
    }
    const long id = InsertMatter(matter, element);
    if (id < 0)
        return 0;
    idMap.Add(element.oldId, DecimalText(id));
    std::vector<std::pair<long, const CElementLine*>> ordinary;
    std::vector<long> forms;
    for (const CElementLine& part : parts) {
        if (IsFormDataType(part.dataType)) {
            CString newId;
            long formId = 0;
            if (idMap.Find(part.oldId, newId) && TryTextToLong(newId, formId))
                forms.push_back(formId);
            continue;
        }
        const long partId = InsertMatter(matter, part);
        if (partId < 0)
            continue;
        idMap.Add(part.oldId, DecimalText(partId));
        ordinary.emplace_back(partId, &part);
    }
    matter.Close();
    CMatterSubMatterSet links(theModelDatabase.m_pDatabase);
    links.m_strFilter = "1 = 0";
    links.Open();
    if (parent >= 0)
        InsertLink(links, parent, id);
    idMap.m_nodeSteps.push_back(
        {1, DecimalText(id), element.name, element.showName, element.dataType, parent >= 0 ? DecimalText(parent) : CString(), FALSE});
    for (const auto& [partId, pPart] : ordinary) {
        InsertLink(links, id, partId);
        idMap.m_nodeSteps.push_back({1, DecimalText(partId), pPart->name, pPart->showName, pPart->dataType, DecimalText(id), FALSE});
    }
    links.Close();
    for (long formId : forms) {
        CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "SubMatter_ID = " + DecimalText(formId);
        set.Open();
        if (!set.IsEOF()) {
            set.Edit();
            set.m_Matter_ID = id;
            set.Update();
        }
        set.Close();
        idMap.m_nodeSteps.push_back({1, DecimalText(formId), "", "", "", DecimalText(id), TRUE});
    }
    return 1;
}

int CTreeView::ImportFormSection(CString body, CComponentIdMap& idMap, const CImportActorList& actors,
                                 std::vector<CPendingButtonReference>& pending)
{
    CFieldReader reader(body);
    if (!reader.HasField()) {
        AfxMessageBox(FormMessage("Object ID"), MB_OK);
        return 0;
    }
    auto rewrite = [&](CString text, BOOL bStrip) {
        idMap.RemapLabels(text);
        return bStrip ? StripLabelNames(0, text) : text;
    };
    // A transfer record begins with the form's own id; an item record begins with the id of the
    // item's element, never the form itself, so a form without a transfer row is told apart.
    // A section that follows no form block is read in the file's own order, transfer record
    // first; its form id is then no element of the file and the section is skipped.
    BOOL hasTransfer = idMap.m_strFormOldId.IsEmpty() || reader.Peek() == idMap.m_strFormOldId;
    CTransferRecord transfer;
    transfer.formId = idMap.m_strFormOldId;
    if (hasTransfer) {
        reader.Text(transfer.formId);
        reader.Braced(transfer.returnVariables);
        reader.Braced(transfer.resetProgram);
        reader.Braced(transfer.conditionOfUnable);
        reader.Braced(transfer.usedBy);
        reader.Braced(transfer.description);
        const char* failed = !reader.Number(transfer.formUseDatabase) ? "Form_Use_Database"
                             : !reader.Number(transfer.rowCharNo)     ? "RowCharNo"
                             : !reader.Number(transfer.lineNumber)    ? "Line_Number"
                                                                      : nullptr;
        if (failed != nullptr) {
            AfxMessageBox(FormMessage(failed), MB_OK);
            return 0;
        }
    }
    CString formNewId;
    long formId = -1;
    if (!idMap.Find(transfer.formId, formNewId) || !TryTextToLong(formNewId, formId)) {
        AfxMessageBox("The form id " + transfer.formId +
                          " of a form section is not an element of the component file: the section is skipped.",
                      MB_OK);
        return 0;
    }

    std::vector<CItemRecord> items;
    while (reader.HasField()) {
        reader.SkipBlanks();
        CItemRecord r;
        CString message;
        auto number = [&](long& value, const char* name) {
            if (!message.IsEmpty() || reader.Number(value))
                return;
            message = FormMessage(name);
        };
        auto text = [&](CString& value, const char* name) {
            if (!message.IsEmpty() || reader.Text(value))
                return;
            message = FormMessage(name);
        };
        auto braced = [&](CString& value, const char* name) {
            if (!message.IsEmpty() || reader.Braced(value))
                return;
            message = FormMessage(name);
        };
        if (!MappedNumber(reader, idMap, r.subMatter) || !MappedNumber(reader, idMap, r.webSubMatter)) {
            AfxMessageBox(FormMessage("m_SubMatter_ID"), MB_OK);
            return 0;
        }
        text(r.itemType, "m_Item_Type");
        number(r.rowCharNo, "m_RowCharNo");
        number(r.lineNumber, "m_ILine_Number");
        number(r.alignText, "m_Align_Text");
        number(r.manuallySetFilter, "m_Manually_Set_Filter");
        braced(r.conditionOfHiding, "m_Condition_Of_Hiding");
        braced(r.conditionOfUnable, "m_Condition_Of_Unable");
        if (message.IsEmpty() && !MappedNumber(reader, idMap, r.equalToData))
            message = FormMessage("m_Equal_To_Data");
        braced(r.resetData, "m_ResetData");
        braced(r.filterRule, "m_Filter_Rule");
        braced(r.styles, "m_Styles");
        braced(r.sameDatabaseData, "m_Same_Database_Data");
        number(r.allowChange, "");
        number(r.allowEmpty, "m_Allow_Empty_Value");
        braced(r.buttonAttribute, "m_Button_Attribute");
        braced(r.buttonUsedBy, "m_Button_Used_By");
        braced(r.runList, "m_Run_Process_Form_Dialog");
        text(r.runDialogText, "m_Run_A_Dialog_Form");
        braced(r.formSpecial, "m_Form_Special");
        number(r.x1, "m_X1");
        number(r.x2, "X2");
        number(r.y1, "Y1");
        number(r.y2, "Y2");
        text(r.formColor, "m_Form_Color");
        text(r.formPicture, "m_Form_Picture");
        number(r.pageNo, "m_Form_PageNo");
        text(r.itemFunction, "m_Item_Function");
        text(r.formFont, "m_Form_Font");
        number(r.databaseTableId, "m_Database_TableID");
        number(r.wideNo, "m_Wide_No");
        number(r.highNo, "m_High_No");
        number(r.paraVar, "m_Para_Var");
        braced(r.buttonAttribute1, "m_Button_Attribute1");
        braced(r.buttonAttribute2, "m_Button_Attribute2");
        if (message.IsEmpty() && !reader.Braced(r.groupId))
            message = "Error1! Did not find suitable 'm_Group_ID' in a FormTransforSet data line.";
        if (message.IsEmpty() && !r.runDialogText.IsEmpty() && r.runDialogText != "-1") {
            CString newId;
            if (idMap.Find(r.runDialogText, newId))
                TryTextToLong(newId, r.runDialog);
            else if (TryTextToLong(r.runDialogText, r.runDialog))
                r.pending.strRunDialog = r.runDialogText;
            else
                message = FormMessage("m_Run_A_Dialog_Form");
        }
        if (!message.IsEmpty()) {
            AfxMessageBox(message, MB_OK);
            return 0;
        }
        if (r.runList.Find("::") < 0)
            r.pending.strRunList = r.runList;
        r.pending.strFormSpecial = r.formSpecial;
        CString groupNewId;
        r.groupId = idMap.Find(r.groupId, groupNewId) ? groupNewId : CString();
        if (BeginsWith(r.itemType, "ListBox") || BeginsWith(r.itemType, "Grid Table") ||
            BeginsWith(r.itemType, "ComboBox"))
            r.allowEmpty = 1;
        items.push_back(r);
    }

    if (hasTransfer) {
        CFormAndTransferSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "1 = 0";
        set.Open();
        set.AddNew();
        set.m_FormingMatter_ID = formId;
        set.m_Dialog_Return_Variables = rewrite(transfer.returnVariables, FALSE);
        set.m_Reset_Program = rewrite(transfer.resetProgram, FALSE);
        set.m_Condition_Of_Unable = rewrite(transfer.conditionOfUnable, FALSE);
        set.m_Used_By = RebindActors(transfer.usedBy, actors);
        set.m_Discription = rewrite(transfer.description, FALSE);
        set.m_Form_Use_Database = transfer.formUseDatabase;
        set.m_RowCharNo = transfer.rowCharNo;
        set.m_Line_Number = transfer.lineNumber;
        set.Update();
        set.Close();
    }
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "1 = 0";
    set.Open();
    for (CItemRecord& r : items) {
        set.AddNew();
        set.m_FormingMatter_ID = formId;
        set.m_SubMatter_ID = r.subMatter;
        set.m_Web_SubMatter_ID = r.webSubMatter;
        set.m_Item_Type = r.itemType;
        set.m_RowCharNo = r.rowCharNo;
        set.m_Line_Number = r.lineNumber;
        set.m_Align_Text = r.alignText;
        set.m_Manually_Set_Filter = r.manuallySetFilter != 0;
        set.m_Condition_Of_Hiding = rewrite(r.conditionOfHiding, TRUE);
        set.m_Condition_Of_Unable = rewrite(r.conditionOfUnable, TRUE);
        set.m_Equal_To_Data = r.equalToData;
        set.m_ResetData = rewrite(r.resetData, TRUE);
        set.m_Filter_Rule = rewrite(r.filterRule, TRUE);
        set.m_Styles = rewrite(r.styles, FALSE);
        set.m_Same_Database_Data = rewrite(r.sameDatabaseData, TRUE);
        set.m_Allow_Change_Value = r.allowChange != 0;
        set.m_Allow_Empty_Value = r.allowEmpty != 0;
        set.m_Button_Attribute = rewrite(r.buttonAttribute, FALSE);
        set.m_Button_Used_By = RebindActors(r.buttonUsedBy, actors);
        set.m_Run_Process_Form_Dialog = "";
        set.m_Run_A_Dialog_Form = r.runDialog;
        set.m_Form_Special = "";
        set.m_X1 = (int)r.x1;
        set.m_X2 = (int)r.x2;
        set.m_Y1 = (int)r.y1;
        set.m_Y2 = (int)r.y2;
        set.m_Form_Color = r.formColor;
        set.m_Form_Picture = r.formPicture;
        set.m_Form_PageNo = (int)r.pageNo;
        set.m_Item_Function = r.itemFunction;
        set.m_Form_Font = r.formFont;
        set.m_Database_TableID = r.databaseTableId;
        set.m_Wide_No = r.wideNo;
        set.m_High_No = r.highNo;
        set.m_Para_Var = r.paraVar;
        set.m_Button_Attribute1 = rewrite(r.buttonAttribute1, FALSE);
        set.m_Button_Attribute2 = rewrite(r.buttonAttribute2, FALSE);
        set.m_Group_ID = r.groupId;
        set.Update();
        if (!r.pending.strRunList.IsEmpty() || !r.pending.strRunDialog.IsEmpty() ||
            !r.pending.strFormSpecial.IsEmpty()) {
            r.pending.nFormingMatterID = formId;
            r.pending.nSubMatterID = r.subMatter;
            pending.push_back(r.pending);
        }
    }
    set.Close();
    return 1;
}

namespace {

void ApplyPendingReferences(CComponentIdMap& idMap, const std::vector<CPendingButtonReference>& pending)
{
    if (pending.empty())
        return;
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.Open();
    for (; !set.IsEOF(); set.MoveNext()) {
        for (const CPendingButtonReference& ref : pending) {
            if (ref.nFormingMatterID != set.m_FormingMatter_ID || ref.nSubMatterID != set.m_SubMatter_ID)
                continue;
            set.Edit();
            if (!ref.strRunList.IsEmpty()) {
                CString text = ref.strRunList;
                idMap.RemapLabels(text);
                set.m_Run_Process_Form_Dialog = StripLabelNames(0, text);
            }
            if (!ref.strRunDialog.IsEmpty()) {
                set.m_Run_A_Dialog_Form = -1;
                CString newId;
                long id = -1;
                if (idMap.Find(ref.strRunDialog, newId) && TryTextToLong(newId, id))
                    set.m_Run_A_Dialog_Form = id;
            }
            if (!ref.strFormSpecial.IsEmpty()) {
                CString text = ref.strFormSpecial;
                idMap.RemapLabels(text);
                set.m_Form_Special = StripLabelNames(0, text);
            }
            set.Update();
        }
    }
    set.Close();
}

long InsertActor(const char* name)
{
    return CModelObject::InsertRecordAndFind<CActorSet>(theModelDatabase.m_pDatabase, "Actor_ID", &CActorSet::m_Actor_ID,
                                                        [&](CActorSet& set) {
                                                            set.m_Name = name;
                                                            set.m_Programming_Actor_Name = name;
                                                        });
}

// An actor "Administrator" for the model, under the root actor; with a password column and no
// actor at all, a "President" first, as that root.
void EnsureAdministrator(CComponentIdMap& idMap)
{
    std::unordered_set<long> tables;
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            if (BeginsWith(set.m_Data_Type, "Database Table"))
                tables.insert(set.m_Matter_ID);
        set.Close();
    }
    std::unordered_set<long> columns;
    {
        CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            if (tables.count(set.m_Matter_ID))
                columns.insert(set.m_SubMatter_ID);
        set.Close();
    }
    BOOL hasPassword = FALSE;
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.Open();
        for (; !set.IsEOF() && !hasPassword; set.MoveNext())
            hasPassword = columns.count(set.m_Matter_ID) && set.m_Name.Find("Password") >= 0;
        set.Close();
    }
    long root = -1, administrator = -1;
    {
        CActorSet set(theModelDatabase.m_pDatabase);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            if (root < 0)
                root = set.m_Actor_ID;
            if (administrator < 0 && set.m_Name == "Administrator")
                administrator = set.m_Actor_ID;
        }
        set.Close();
    }
    if (hasPassword && root < 0) {
        AfxMessageBox(CString("The object 'Password' needs an actor 'Administrator' in an actor director.\n") +
                          "The system will build an actor directory with a member 'Administrator.",
                      MB_OK);
        root = InsertActor("President");
        if (root >= 0)
            idMap.m_nodeSteps.push_back({2, DecimalText(root), "President", "President", "", "", FALSE});
    }
    if (administrator >= 0)
        return;
    administrator = InsertActor("Administrator");
    if (administrator < 0)
        return;
    if (root >= 0) {
        CActorSubActorSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "1 = 0";
        set.Open();
        set.AddNew();
        set.m_Actor_ID = root;
        set.m_SubActor_ID = administrator;
        set.Update();
        set.Close();
    }
    idMap.m_nodeSteps.push_back(
        {2, DecimalText(administrator), "Administrator", "Administrator", "", root >= 0 ? DecimalText(root) : CString(), FALSE});
}

void AddDirectoryNodes(const CComponentIdMap& idMap)
{
    for (const CComponentIdMap::CNodeStep& step : idMap.m_nodeSteps) {
        CGraphicsContainer* pContainer = theApp.GetDirectoryContainer(step.nDirectory);
        if (pContainer == nullptr)
            continue;
        if (!step.bMoveOnly) {
            CString nativeName = step.strShowName;
            auto* pNode = new CGraphicsTreeNode(step.strId, step.strName, nativeName,
                                                step.nDirectory == 1 ? "Matter" : "Actor", "", new CGraphicsTextBox);
            pNode->m_strDataType = step.strDataType;
            pContainer->AddObject(pNode);
        }
        if (!step.strParentId.IsEmpty())
            pContainer->SetNodeParent(step.strId, step.strParentId);
    }
}

} // namespace

BOOL CTreeView::ImportComponentText(CString text)
{
    CImportActorList actors;
    {
        CActorSet set(theModelDatabase.m_pDatabase);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            actors.names.push_back(set.m_Name);
            actors.showNames.push_back(set.m_ActorShow_Name);
            actors.ids.push_back(DecimalText(set.m_Actor_ID));
        }
        set.Close();
    }
    text.Trim();
    CWaitCursor wait;
    CDatabase* pDb = theModelDatabase.m_pDatabase;
    pDb->BeginTrans();
    CComponentIdMap idMap;
    std::vector<CPendingButtonReference> pending;
    BOOL skipSection = FALSE;
    try {
        for (int open = text.Find("[["); open >= 0; open = text.Find("[[")) {
            text = text.Mid(open);
            const int close = text.Find("]]");
            if (close < 0)
                break;
            CString header = text.Left(close + 2);
            header.Trim();
            text = text.Mid(close + 2);
            const int next = text.Find("[[");
            const CString body = next < 0 ? text : text.Left(next);
            text = next < 0 ? CString() : text.Mid(next);

            int kind = -1;
            for (const char* table : {"[[Database Table]]", "[[Database Table Matter]]", "[[Database Table Process]]",
                                      "[[Database Table Actor]]", "[[Database Table Message]]"})
                if (BeginsWith(header, table))
                    kind = 1;
            if (BeginsWith(header, "[[Dialog") || BeginsWith(header, "[[Form") || BeginsWith(header, "[[Web Form"))
                kind = 0;
            if (kind >= 0) {
                const int result = ImportElementBlock(body, kind, idMap);
                if (result == 0) {
                    pDb->Rollback();
                    return FALSE;
                }
                skipSection = result == -1;
            } else if (BeginsWith(header, "[[CFormAndTransferSet")) {
                if (!skipSection)
                    ImportFormSection(body, idMap, actors, pending);
                skipSection = FALSE;
                idMap.m_strFormOldId.Empty();
            }
        }
        ApplyPendingReferences(idMap, pending);
        EnsureAdministrator(idMap);
    } catch (CDBException* e) {
        pDb->Rollback();
        CString message = e->m_strError;
        e->Delete();
        AfxMessageBox(message, MB_OK);
        return FALSE;
    }
    pDb->CommitTrans();
    AddDirectoryNodes(idMap);
    ::SetCursor(ArrowCursor);
    AfxMessageBox(CString("Assembling A Selected Designing Component Has Been Completely !\n") +
                      "Some new 'database and form data' have been added in the object directory.",
                  MB_OK);
    return TRUE;
}

void CTreeView::OnComponents()
{
    const CString folder = ProgramDirectory + "\\Designing Components";
    if (!AfxIsDirectory(folder))
        AfxCreateDirectory(folder);
    CFileDialog dialog(TRUE, "COMP", "*.comp", OFN_HIDEREADONLY,
                       theApp.MakeFileFilter("Software Designing Component", "comp", "comp"));
    dialog.m_ofn.lpstrInitialDir = folder;
    dialog.m_ofn.lpstrTitle = "Select an '.comp' component file";
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    // Read only: the import never writes the file.
    FILE* file = AfxFopen(path, "rb");
    if (file == nullptr) {
        AfxMessageBox("25. The File Does Not Exist And Can Not Be Read: \n" + path, MB_OK);
        return;
    }
    CString text;
    theApp.ReadComponentFile(text, file);
    ImportComponentText(text);
}
