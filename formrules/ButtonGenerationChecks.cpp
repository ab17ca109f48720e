// Checks of the buttons of all designed forms before code is generated: item columns brought into
// their normal form, the database table of every select and delete button decided (from the
// form's own items, by the designer, or by the likeness of names), and the final processes of
// buttons checked for a number id and set parameters.

#include "model/ModelService.h"

#include "common/UserReport.h"
#include "common/Globals.h"
#include "common/ModelColumnsSet.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "formrules/WebFormHelpers.h"
#include "common/TextScan.h"
#include "formrules/FormStore.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

struct RecordedButton
{
    CString kind;
    long formId;
    long itemId;
    CString pageName;
};

struct Member
{
    long id;
    CString name;
};

// The columns of a form item that the normal form of every item row reads and writes: eight of
// the row's thirty-nine, for a check that walks every item of the model.
class CItemNormalFormRowSet : public CModelColumnsSet
{
public:
    explicit CItemNormalFormRowSet(CDatabase* pDatabase) : CModelColumnsSet(pDatabase, "FORM_SUBMATTER") {}
    void ExchangeColumns(CFieldExchange* pFX) override
    {
        RFX_Long(pFX, "FormingMatter_ID", m_FormingMatter_ID);
        RFX_Long(pFX, "SubMatter_ID", m_SubMatter_ID);
        RFX_Text(pFX, "Item_Type", m_Item_Type, 255);
        RFX_Long(pFX, "Equal_To_Data", m_Equal_To_Data);
        RFX_Text(pFX, "Button_Attribute1", m_Button_Attribute1, 32000);
        RFX_Long(pFX, "Run_A_Dialog_Form", m_Run_A_Dialog_Form);
        RFX_Text(pFX, "Form_Special", m_Form_Special, 32000);
        RFX_Long(pFX, "Database_TableID", m_Database_TableID);
    }

    long m_FormingMatter_ID = -1, m_SubMatter_ID = -1;
    CString m_Item_Type;
    long m_Equal_To_Data = -1;
    CString m_Button_Attribute1;
    long m_Run_A_Dialog_Form = -1;
    CString m_Form_Special;
    long m_Database_TableID = -1;
};

BOOL IsSelectOrDeleteKind(const CString& kind)
{
    return kind == "Button Select" || kind == "Button Select All" || kind == "Button Select Deleting" ||
           kind == "Button Delete Record";
}

// Item kinds whose Run_A_Dialog_Form means nothing without a special text.
BOOL TakesNoDialogForm(const CString& kind)
{
    static const char* const kinds[] = {"EditBox",    "ComboBox",       "Edit Window",  "Button Move",
                                        "Button Replace", "Button Add", "Button Change"};
    for (const char* word : kinds)
        if (BeginsWith(kind, word))
            return TRUE;
    return FALSE;
}

// The members of a table with their names, in Matter table order.
std::vector<Member> ButtonGenerationChecksReadTableMembers(long nTableId)
{
    std::unordered_set<long> memberIds;
    {
        CMatterSubMatterSet links(theModelDatabase.m_pDatabase);
        links.m_strFilter = "Matter_ID = " + DecimalText(nTableId);
        links.Open();
        for (; !links.IsEOF(); links.MoveNext())
            memberIds.insert(links.m_SubMatter_ID);
        links.Close();
    }
    std::vector<Member> members;
    if (memberIds.empty())
        return members;
    CMatterSet objects(theModelDatabase.m_pDatabase);
    objects.Open();
    for (; !objects.IsEOF(); objects.MoveNext())
        if (memberIds.count(objects.m_Matter_ID))
            members.push_back({objects.m_Matter_ID, objects.m_Name});
    objects.Close();
    return members;
}

// The members of every table with their names, from one walk of each table: the automatic
// choice scores every table for every button without a table.
std::unordered_map<long, std::vector<Member>> ReadAllTableMembers(const std::unordered_set<long>& tables)
{
    std::unordered_map<long, std::vector<long>> memberIds;
    std::unordered_set<long> wanted;
    {
        CMatterSubMatterSet links(theModelDatabase.m_pDatabase);
        links.Open();
        for (; !links.IsEOF(); links.MoveNext())
            if (tables.count(links.m_Matter_ID)) {
                memberIds[links.m_Matter_ID].push_back(links.m_SubMatter_ID);
                wanted.insert(links.m_SubMatter_ID);
            }
        links.Close();
    }
    std::unordered_map<long, std::vector<Member>> members;
    if (wanted.empty())
        return members;
    // Members come in Matter table order, as a walk of one table's members finds them.
    std::unordered_map<long, CString> names;
    std::vector<long> order;
    CMatterSet objects(theModelDatabase.m_pDatabase);
    objects.Open();
    for (; !objects.IsEOF(); objects.MoveNext())
        if (wanted.count(objects.m_Matter_ID) && names.emplace(objects.m_Matter_ID, objects.m_Name).second)
            order.push_back(objects.m_Matter_ID);
    objects.Close();
    for (const auto& [table, ids] : memberIds) {
        std::unordered_set<long> ofTable(ids.begin(), ids.end());
        std::vector<Member>& list = members[table];
        for (long id : order)
            if (ofTable.count(id))
                list.push_back({id, names[id]});
    }
    return members;
}

// The best likeness of the name among the members; the first member to reach a score keeps it.
int BestMember(const CString& itemName, const std::vector<Member>& members, long& memberId, CString& memberName)
{
    int best = 0;
    const Member* bestMember = nullptr;
    for (const Member& member : members) {
        const int score = NamesLookAlike(itemName, member.name);
        if (score > best) {
            best = score;
            bestMember = &member;
        }
    }
    memberId = -1;
    memberName.Empty();
    if (best >= 2 && bestMember != nullptr) {
        memberId = bestMember->id;
        memberName = bestMember->name;
    }
    return best;
}

// The sum of each item's best score among the members; each item's best member is stored at its
// position when the arrays are given.
int ScoreItems(const CString* itemNames, int itemCount, const std::vector<Member>& members, long* memberIds,
               CString* memberNames)
{
    int total = 0;
    for (int i = 0; i < itemCount; ++i) {
        long memberId = -1;
        CString memberName;
        total += BestMember(itemNames[i], members, memberId, memberName);
        if (memberIds != nullptr)
            memberIds[i] = memberId;
        if (memberNames != nullptr)
            memberNames[i] = memberName;
    }
    return total;
}

// Line A of the caution that a form has no table, and line B of the one that its table is open.
CString MissingTableLine(const CString& kind)
{
    if (kind == "Button Select Deleting")
        return "the button would delete some database table data on the web form. \n";
    if (kind == "Button Delete Record")
        return "the button would delete some record of database table on the web form. \n";
    return "the button would load some database table data on the web form.\n";
}

CString OpenTableLine(const CString& kind)
{
    if (kind == "Button Select Deleting")
        return "but you did not indicate which database table the button should delete some selected data from.\n";
    if (kind == "Button Delete Record")
        return "but you did not indicate which database table which the button should delete some record from.\n";
    return "but you did not indicate which database table the button should load some selected data from.\n";
}

CString ChoiceTitle(const CString& kind, long itemId)
{
    const CString id = DecimalText(itemId);
    if (kind == "Button Select Deleting")
        return NativeLanguageMode ? "'选择删除按钮' ( 编号=" + id + ") 删除如下哪个数据库表中的一组记录:"
                                  : "'Button Select Deleting' (ID=" + id + ") deletes data in a database:";
    if (kind == "Button Delete Record")
        return NativeLanguageMode ? "'删除记录按钮' ( 编号=" + id + ")  删除如下哪个数据库表中的记录:"
                                  : "'Button Delete Record' (ID=" + id + ")  deletes data in a database:";
    return NativeLanguageMode ? "'选择按钮' ( 编号=" + id + ") 读取如下哪个数据库表的一组记录:"
                              : "'Button Select' (ID=" + id + ")  loads data from a database:";
}

// The "Name:id" entries of the objects, in Matter table order (tables without a row left out).
CString NameIdList(const std::vector<long>& ids)
{
    if (ids.empty())
        return "";
    std::unordered_map<long, CString> names;
    std::unordered_set<long> wanted(ids.begin(), ids.end());
    CMatterSet objects(theModelDatabase.m_pDatabase);
    objects.Open();
    for (; !objects.IsEOF(); objects.MoveNext())
        if (wanted.count(objects.m_Matter_ID) && !names.count(objects.m_Matter_ID))
            names[objects.m_Matter_ID] = objects.m_Name;
    objects.Close();
    CString list;
    for (long id : ids) {
        auto found = names.find(id);
        if (found == names.end())
            continue;
        if (!list.IsEmpty())
            list += ";";
        list += found->second + ":" + DecimalText(id);
    }
    return list;
}

// The designer picks the button's table among the offered ones; -1 when the dialog is cancelled.
long ChooseTable(const RecordedButton& button, const std::vector<long>& offered, const CString& pageItems)
{
    long chosen = -1;
    if (GenerationReporter().ChooseOne(ChoiceTitle(button.kind, button.itemId), NameIdList(offered), pageItems,
                                       chosen) == IDOK &&
        chosen > -1)
        return chosen;
    return -1;
}

void WriteButtonTable(const RecordedButton& button, long tableId)
{
    CFormSubMatterSet row(theModelDatabase.m_pDatabase);
    row.m_strFilter = "FormingMatter_ID = " + DecimalText(button.formId) +
                      " AND SubMatter_ID = " + DecimalText(button.itemId);
    row.Open();
    if (!row.IsEOF()) {
        row.Edit();
        row.m_Run_A_Dialog_Form = tableId;
        row.Update();
    }
    row.Close();
}

// The text between the first "(" and the next ")": the rest when no ")" follows, the whole text
// when it has no "(".
CString TextInParentheses(const CString& text)
{
    const int open = text.Find('(');
    if (open < 0)
        return text;
    const int close = text.Find(')', open + 1);
    return close < 0 ? text.Mid(open + 1) : text.Mid(open + 1, close - open - 1);
}

} // namespace

int CModelService::FindLikeNamedTableMember(CString itemName, long nTableId, long& memberId, CString& memberName)
{
    return BestMember(itemName, ButtonGenerationChecksReadTableMembers(nTableId), memberId, memberName);
}

int CModelService::ScoreTableAgainstItems(const CString* itemNames, int itemCount, long nTableId, long* memberIds,
                                          CString* memberNames)
{
    return ScoreItems(itemNames, itemCount, ButtonGenerationChecksReadTableMembers(nTableId), memberIds, memberNames);
}

BOOL CModelService::CheckFormButtonDefinitions(int askFlag)
{
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;

    // Pass 1: the select and delete buttons without a table, the select-rule checks, and every
    // item row in its normal form (the record set writes only the columns that changed).
    std::vector<RecordedButton> buttons;
    {
        CItemNormalFormRowSet items(pDatabase);
        items.Open();
        for (; !items.IsEOF(); items.MoveNext()) {
            if (items.m_Run_A_Dialog_Form < 0 && IsSelectOrDeleteKind(items.m_Item_Type))
                buttons.push_back({items.m_Item_Type, items.m_FormingMatter_ID, items.m_SubMatter_ID, ""});
            else if (BeginsWith(items.m_Item_Type, "Button Select") && askFlag == 0)
                theFormStore.CheckSelectButtonRule(items.m_FormingMatter_ID, items.m_SubMatter_ID, items.m_Item_Type,
                                                   items.m_Run_A_Dialog_Form);
            items.Edit();
            if (items.m_Database_TableID > -1 &&
                !(BeginsWith(items.m_Item_Type, "ComboBox") && items.m_Equal_To_Data > -1))
                items.m_Button_Attribute1.Empty();
            const int remark = items.m_Item_Type.Find('(');
            if (remark >= 0) {
                items.m_Item_Type = items.m_Item_Type.Left(remark);
                items.m_Item_Type.TrimRight();
            }
            if (TakesNoDialogForm(items.m_Item_Type) && items.m_Form_Special.IsEmpty())
                items.m_Run_A_Dialog_Form = -1;
            items.Update();
        }
        items.Close();
    }
    if (buttons.empty())
        return TRUE;

    // Pass 2: the page that holds each form, and the database tables in table order.
    std::unordered_map<long, long> holders;
    {
        std::unordered_set<long> forms;
        for (const RecordedButton& button : buttons)
            forms.insert(button.formId);
        CMatterSubMatterSet links(pDatabase);
        links.Open();
        for (; !links.IsEOF(); links.MoveNext())
            if (forms.count(links.m_SubMatter_ID))
                holders[links.m_SubMatter_ID] = links.m_Matter_ID;
        links.Close();
    }
    std::vector<long> tables;
    std::unordered_set<long> tableSet;
    {
        std::unordered_map<long, CString> shownNames;
        CMatterSet objects(pDatabase);
        objects.Open();
        for (; !objects.IsEOF(); objects.MoveNext()) {
            if (BeginsWith(objects.m_Data_Type, "Database Table")) {
                tables.push_back(objects.m_Matter_ID);
                tableSet.insert(objects.m_Matter_ID);
            }
            shownNames.emplace(objects.m_Matter_ID, objects.m_FormShow_Name);
        }
        objects.Close();
        for (RecordedButton& button : buttons) {
            auto holder = holders.find(button.formId);
            if (holder != holders.end() && shownNames.count(holder->second))
                button.pageName = shownNames[holder->second];
        }
    }

    // Pass 3: each button's table.
    std::unordered_map<long, std::vector<Member>> tableMembers;
    BOOL tableMembersRead = FALSE;
    for (const RecordedButton& button : buttons) {
        std::vector<long> pageItems, boundItems;
        {
            CFormSubMatterSet rows(pDatabase);
            rows.m_strFilter = "FormingMatter_ID = " + DecimalText(button.formId);
            rows.Open();
            for (; !rows.IsEOF(); rows.MoveNext()) {
                if (rows.m_Web_SubMatter_ID == rows.m_SubMatter_ID)
                    pageItems.push_back(rows.m_SubMatter_ID);
                else if (rows.m_Web_SubMatter_ID != -1)
                    boundItems.push_back(rows.m_SubMatter_ID);
                if (button.kind == "Button Select All" && rows.m_Filter_Rule.IsEmpty()) {
                    rows.Edit();
                    rows.m_Filter_Rule = "TRUE";
                    rows.Update();
                }
            }
            rows.Close();
        }

        // The page items' names and "Name:id" entries, in Matter table order.
        std::vector<CString> pageNames;
        CString pageList;
        {
            std::unordered_set<long> pageSet(pageItems.begin(), pageItems.end());
            std::unordered_map<long, CString> names;
            CMatterSet objects(pDatabase);
            objects.Open();
            for (; !objects.IsEOF(); objects.MoveNext()) {
                if (!pageSet.count(objects.m_Matter_ID))
                    continue;
                names.emplace(objects.m_Matter_ID, objects.m_Name);
                if (!pageList.IsEmpty())
                    pageList += ";";
                pageList += objects.m_Name + ":" + DecimalText(objects.m_Matter_ID);
            }
            objects.Close();
            for (long item : pageItems) {
                auto found = names.find(item);
                if (found != names.end())
                    pageNames.push_back(found->second);
            }
        }

        std::vector<long> candidates;
        if (!boundItems.empty()) {
            std::unordered_set<long> boundSet(boundItems.begin(), boundItems.end());
            CMatterSubMatterSet links(pDatabase);
            links.Open();
            for (; !links.IsEOF(); links.MoveNext())
                if (boundSet.count(links.m_SubMatter_ID) && tableSet.count(links.m_Matter_ID) &&
                    std::find(candidates.begin(), candidates.end(), links.m_Matter_ID) == candidates.end())
                    candidates.push_back(links.m_Matter_ID);
            links.Close();
        }

        long table = -1;
        if (candidates.size() == 1) {
            table = candidates[0];
        } else if (candidates.size() > 1) {
            const CString opening = NativeLanguageMode ? "小心! 网页 '" + button.pageName + "' 有一个按钮 '"
                                                       : "Caution! the web page  '" + button.pageName + "' has a button  '";
            TellUser(opening + button.kind + "',\n" + OpenTableLine(button.kind) +
                              "So, you need choose a certain database table name for this " + button.kind + ".",
                          MB_OK);
            table = ChooseTable(button, candidates, pageList);
        } else if (askFlag != 0) {
            if (!pageItems.empty() || !boundItems.empty())
                TellUser("Caution! the web page  '" + button.pageName + "' has a button  '" + button.kind + "',\n" +
                                  MissingTableLine(button.kind) +
                                  "So, you should choose a database table name for the web form.",
                              MB_OK);
            table = ChooseTable(button, tables, pageList);
        } else {
            if (!tableMembersRead) {
                tableMembers = ReadAllTableMembers(tableSet);
                tableMembersRead = TRUE;
            }
            int best = 0;
            for (long candidate : tables) {
                const int score =
                    ScoreItems(pageNames.data(), (int)pageNames.size(), tableMembers[candidate], nullptr, nullptr);
                if (score > best) {
                    best = score;
                    table = candidate;
                }
            }
        }
        WriteButtonTable(button, table);
    }
    return TRUE;
}

BOOL CModelService::CheckButtonFinalProcesses()
{
    struct Button
    {
        long formId;
        long itemId;
        CString ruleText;
    };
    std::vector<Button> buttons;
    {
        CFormSubMatterSet items(theModelDatabase.m_pDatabase);
        items.m_strFilter = "NOT Run_Process_Form_Dialog = ''";
        items.Open();
        for (; !items.IsEOF(); items.MoveNext())
            buttons.push_back({items.m_FormingMatter_ID, items.m_SubMatter_ID, items.m_Run_Process_Form_Dialog});
        items.Close();
    }

    for (const Button& button : buttons) {
        CString conditions, actions, formWaiting, formOperation;
        theFormStore.SplitIfStatement(button.ruleText, conditions, actions, formWaiting, formOperation);
        actions.TrimLeft();
        while (!actions.IsEmpty()) {
            const int end = actions.Find(';');
            CString action = end < 0 ? actions : actions.Left(end);
            actions = end < 0 ? CString() : actions.Mid(end + 1);
            action.TrimRight();
            if (action.IsEmpty())
                continue;

            const int open = action.Find('(');
            const CString name = open < 0 ? action : action.Left(open);
            CString parameters;
            if (open >= 0) {
                const int close = action.Find(')', open + 1);
                parameters = close < 0 ? action.Mid(open + 1) : action.Mid(open + 1, close - open - 1);
                parameters.Remove(' ');
            }
            if (name.Find("::") < 0 || parameters.Find("<<>>") < 0)
                continue;

            const CString processId = name.Mid(name.ReverseFind(':') + 1);
            CString idText = processId;
            const CString formText = DecimalText(button.formId);
            const CString itemText = DecimalText(button.itemId);
            if (!IsIdText(idText)) {
                TellUser("Error!, In teh form (id =" + formText + ") \n " + "the button (id = " + itemText +
                                  ")'s " + "final process (id =" + processId + ") did not define correctly.\n  " +
                                  "Please go back to complete it.",
                              MB_OK);
                return FALSE;
            }
            CProcessSet process(theModelDatabase.m_pDatabase);
            process.m_strFilter = "Process_ID = " + idText;
            process.Open();
            CString methodParameters;
            const BOOL found = !process.IsEOF();
            if (found)
                methodParameters = TextInParentheses(process.m_Method_Function);
            process.Close();
            methodParameters.TrimLeft();
            if (found && !methodParameters.IsEmpty()) {
                TellUser("Error!, In teh form (id =" + formText + "), \n " + "the button (id = " + itemText +
                                  ")'s " + "final process process (id =" + processId +
                                  ") did not complete 'parametter setting'.\n  " + "Please go back to complete it.",
                              MB_OK);
                return FALSE;
            }
        }
    }
    return TRUE;
}
