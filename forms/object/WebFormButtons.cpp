#include "forms/object/WebFormButtons.h"

#include "forms/object/ObjectFormText.h"

#include "common/ModelDatabase.h"
#include "common/OrvoApp.h"
#include "common/ModelTables.h"
#include "model/DirectoryNodes.h"
#include "model/ModelService.h"

#include <vector>

namespace {

struct ButtonKind
{
    const char* showName;
    const char* type;
    const char* prefix;
};

// The default buttons the designer writes on a new form of the kind, in slot order.
std::vector<ButtonKind> DefaultButtonsOfKind(const CString& kind)
{
    if (kind == "Dialog Typing Box")
        return {{"Close", "Button Close", "Close"}, {"Cancel", "Button Cancel", "Cancel"}};
    if (BeginsWith(kind, "Form"))
        return {{"Save", "Button Save", "Save"}, {"Cancel", "Button Cancel", "Cancel"}, {"Load", "Button Load", "Load"},
                {"Delete", "Button Delete", "Delete"}, {"Add", "Button Add", "Add"}, {"Change", "Button Change", "Change"}};
    if (BeginsWith(kind, "Dialog"))
        return {{"Save", "Button Save", "Save"},       {"Close", "Button Close", "Close"},
                {"Cancel", "Button Cancel", "Cancel"}, {"Load", "Button Load", "Load"},
                {"Delete", "Button Delete", "Delete"}, {"Create", "Button Create", "Create"}};
    return {};
}

const ButtonKind kSaveNew{"Save New", "Button Save", "Save New"};
const ButtonKind kSubmit{"Submit", "Button Submit", "Submit"};
const ButtonKind kSearch{"Search", "Button Load", "Load"};

// The web form's button that takes the place of the default button of that slot; nullptr when
// the slot has no place on a web form. The second slot (Close or Cancel) becomes Submit.
const ButtonKind* WebButtonOfSlot(const std::vector<ButtonKind>& slots, size_t slot)
{
    const CString type = slots[slot].type;
    if (type == "Button Save")
        return &kSaveNew;
    if (type == "Button Load")
        return &kSearch;
    return slot == 1 ? &kSubmit : nullptr;
}

void RewriteButton(long formId, long buttonId, const ButtonKind& kind)
{
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId) + " AND SubMatter_ID = " + DecimalText(buttonId);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            set.Edit();
            set.m_Item_Type = kind.type;
            set.m_Line_Number = 1;
            set.Update();
        }
        set.Close();
    }
    RenameButtonRow(buttonId, CString(kind.prefix) + DecimalText(buttonId), kind.showName, kind.type);
}

// The button goes with its node and every row the directory's deletion removes; without a
// directory its own rows are deleted.
void DeleteButton(long buttonId)
{
    const CString id = DecimalText(buttonId);
    if (DirectoryNodeServices().FindDirectory(DIRECTORY_CONTAINER_OBJECT) &&
        FindDirectoryNode(DIRECTORY_CONTAINER_OBJECT, buttonId))
        DirectoryNodeServices().DeleteNode(DIRECTORY_CONTAINER_OBJECT, id);
    if (!MatterRowExists(buttonId))
        return;
    CDatabase* pDb = theModelDatabase.m_pDatabase;
    {
        CFormSubMatterSet set(pDb);
        set.m_strFilter = "SubMatter_ID = " + id;
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            set.Delete();
        set.Close();
    }
    {
        CMatterSubMatterSet set(pDb);
        set.m_strFilter = "SubMatter_ID = " + id + " OR Matter_ID = " + id;
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            set.Delete();
        set.Close();
    }
    CMatterSet set(pDb);
    set.m_strFilter = "Matter_ID = " + id;
    set.Open();
    if (!set.IsEOF())
        set.Delete();
    set.Close();
}

// The form's return list without the buttons that went.
void DropFromReturnList(long formId, const std::vector<long>& gone)
{
    CFormAndTransferSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
    set.Open();
    if (!set.IsEOF()) {
        CString list = set.m_Dialog_Return_Variables;
        for (long id : gone) {
            const CString entry = ";:" + DecimalText(id) + ";";
            list = ";" + list + ";";
            list.Replace(entry, ";");
            list = list.Mid(1, list.GetLength() - 2);
        }
        set.Edit();
        set.m_Dialog_Return_Variables = list;
        set.Update();
    }
    set.Close();
}

} // namespace

void RenameButtonRow(long buttonId, const CString& name, const CString& showName, const CString& dataType)
{
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = " + DecimalText(buttonId);
    if (set.Open()) {
        if (!set.IsEOF()) {
            set.Edit();
            set.m_Name = name;
            CString programmingName = name;
            programmingName.Replace(' ', '_');
            set.m_Programming_Object_Name = programmingName;
            set.m_FormShow_Name = showName;
            set.m_Data_Type = dataType;
            set.Update();
        }
        set.Close();
    }
    theModelService.UpdateDiagramNodeTexts("Matter", DecimalText(buttonId), name);
}

void TurnDefaultButtonsIntoWebButtons(long formId, const CString& oldKind)
{
    const std::vector<ButtonKind> slots = DefaultButtonsOfKind(oldKind);
    if (slots.empty())
        return;
    struct Row
    {
        long id;
        CString type;
    };
    std::vector<Row> rows;
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            rows.push_back({set.m_SubMatter_ID, set.m_Item_Type});
        set.Close();
    }
    std::vector<long> gone;
    for (const Row& row : rows) {
        CString name;
        {
            CMatterSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "Matter_ID = " + DecimalText(row.id);
            set.Open();
            if (!set.IsEOF())
                name = set.m_Name;
            set.Close();
        }
        // A default button is still of its slot's kind and bears the name the opening gave it.
        for (size_t slot = 0; slot < slots.size(); ++slot) {
            if (row.type != slots[slot].type || name != CString(slots[slot].prefix) + DecimalText(row.id))
                continue;
            if (const ButtonKind* web = WebButtonOfSlot(slots, slot)) {
                RewriteButton(formId, row.id, *web);
            } else {
                DeleteButton(row.id);
                gone.push_back(row.id);
            }
            break;
        }
    }
    if (!gone.empty())
        DropFromReturnList(formId, gone);
    // A designer open on the form shows its new buttons when it is next activated.
    theApp.m_bDesignerRefresh = 1;
}
