// The function introduction of a captured web form (SET-VALUE > Document, command 3112): a plain
// text that tells what the form does when it opens, while it is open and when it closes, which
// forms it opens, which processes it runs last and which keys it answers, then every item's
// properties. With an item clicked, the text is that item's description and the places where
// other items use it; it is also stored after the document marker of the item's Description.
// The sentences are kept exactly as the designers know them, spelling included.

#include "browser/IEHtmlView.h"

#include "dialogs/HelpEditDlg.h"
#include "common/Globals.h"
#include "common/LabelText.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "common/OneOf.h"
#include "common/NameTidy.h"
#include "designer/DesignerGlobals.h"
#include "formrules/FormSubMatterObject.h"
#include "model/ModelRows.h"
#include "model/ModelService.h"

#include <algorithm>
#include <vector>

namespace {

const char* const NL = "\r\n";
const char* const TAB = "\t";
const char* const kFormIntroductionMarker = "//## Document ##//";

CString FormIntroductionBlanks(int n) { return CString(' ', n); }
CString Repeat(char c, int n) { return CString(c, n); }

BOOL InPreSendSet(const CString& t)
{
    return t.Left(15) == "Button Transfer" || t.Left(11) == "Button Save" ||
           IsOneOf(t, {"Button Output", "Button Store", "Button Store_Transfer", "Button Move", "Button Replace",
                     "Button OK", "Button Login", "Button Load", "Button Open", "Button Display All", "Button Create",
                     "Button Delete", "Button Delete Record", "Button Clean Database", "Button Send",
                     "Button Open Message", "Button Make Message", "Button Submit", "Button Search",
                     "Button Send Mail"});
}

BOOL InFirstCrossSet(const CString& t)
{
    return IsOneOf(t, {"Button Add", "Button Change", "Button Select Changing", "Button Input", "Button Output",
                     "Button Web", "Button OK", "Button Create", "Button Move", "Button Replace", "Button Run",
                     "Button Open", "Button Make Message", "Button Open Message"});
}

BOOL InSecondCrossSet(const CString& t)
{
    return IsOneOf(t, {"Button Login", "Button Delete Record", "Button Close", "Button Save", "Button Save New",
                     "Button Save Existed", "Button Load", "Button Select", "Button Select Deleting",
                     "Button Delete Record Deleting", "Button Clean Database"});
}

// The words of the keys the form designer's keyboard settings store.
CString KeyWords(const CString& key)
{
    static const struct
    {
        const char* key;
        const char* words;
    } keys[] = {{"VK_DELETE", "the DELETE KEY"},     {"VK_CANCEL", "the CANCEL KEY"}, {"VK_RETURN", "the ENTER KEY"},
                {"VK_LEFT", "the LEFT ARROW KEY"},   {"VK_RIGHT", "the RIGHT ARROW KEY"},
                {"VK_UP", "the UP ARROW KEY"},       {"VK_DOWM", "the DOWN ARROW KEY"},
                {"VK_SPACE", "the SPACEBAR KEY"},    {"VK_BACK", "the BACKSPACE KEY"},
                {"VK_TAB", "the TAB KEY"},           {"VK_ESCAPE", "the ESC KEY"}};
    for (const auto& k : keys)
        if (key == k.key)
            return k.words;
    return CString();
}

// One keyboard line of a button attribute "action;key;modifier;"; empty without a ";".
CString KeyboardLine(const CString& attribute)
{
    const int first = attribute.Find(';');
    if (first < 0)
        return CString();
    const CString action = attribute.Left(first);
    const CString rest = attribute.Mid(first + 1);
    CString key = rest, modifier;
    BOOL bModifier = FALSE;
    const int second = rest.Find(';');
    if (second >= 0) {
        key = rest.Left(second);
        const CString tail = rest.Mid(second + 1);
        const int third = tail.Find(';');
        if (third >= 0) {
            modifier = tail.Left(third);
            bModifier = TRUE;
        }
    }
    CString keyText = KeyWords(key);
    if (keyText.IsEmpty())
        keyText = key;
    else
        keyText += " " + (bModifier ? "with " + modifier + " " : CString()) + "do: ";
    return FormIntroductionBlanks(4) + keyText + "'" + action + "'" + NL;
}

class CFormIntroduction
{
public:
    CFormIntroduction(CObList& items, long formId, const CFormSubMatterObject& clicked)
        : m_items(items), m_formId(formId), m_clicked(clicked), m_bNative(NativeLanguageMode == 1)
    {
    }

    // Builds the text; the selected item (single-item mode) is left in m_pSelected.
    CString Build();
    BOOL SingleItem() const { return m_nClickedId > -1; }
    CFormSubMatterObject* m_pSelected = nullptr;
    CString m_strSelectedText;

private:
    struct EqualToRow
    {
        long id;
        CString dataType;
        long equalTo;
    };
    CString Pick(const CString& english, const CString& native) const { return m_bNative ? native : english; }
    BOOL ContainsKey(const CString& column) const
    {
        return SingleItem() && (TrimmedRight(column) + ";").Find(m_strClickedKey) >= 0;
    }
    BOOL ScanFindsKey(const CString& column) const;
    void UsedBy(BOOL bCondition, const CString& line)
    {
        if (SingleItem() && bCondition)
            m_usedBy += line;
    }
    void ReadReturnKeys();
    CString ItemText(CFormSubMatterObject& item);
    CString DataLines(const CFormSubMatterObject& item, BOOL bOpenForm) const;
    CString Names(const CString& text) const { return theModelService.GetTextWithNames(text, 0); }

    CObList& m_items;
    long m_formId;
    const CFormSubMatterObject& m_clicked;
    BOOL m_bNative;
    CString m_strClickedKey;
    long m_nClickedId = -1;
    std::vector<CString> m_returnKeys;
    std::vector<EqualToRow> m_equalTo;
    CString m_beginning, m_receive, m_resetLines, m_ending, m_openForm, m_lastRun, m_keyboard, m_itemPart,
        m_filterUse, m_filterRules, m_usedBy;
    BOOL m_bFilter = FALSE;
};

void CFormIntroduction::ReadReturnKeys()
{
    CString list;
    ForEachModelRow<CFormAndTransferSet>("FormingMatter_ID = " + DecimalText(m_formId), [&](CFormAndTransferSet& set) {
        list = theModelService.RefreshIdListNames(set.m_Dialog_Return_Variables);
        return false;
    });
    // Each piece up to a ";" is one key; the last one, not closed by ";", gets one.
    while (!list.IsEmpty()) {
        int at = list.Find(';');
        if (at < 0) {
            list += ";";
            at = list.GetLength();
        }
        CString piece = list.Left(at);
        list = list.Mid(at + 1);
        list.TrimLeft();
        piece.TrimRight();
        const int colon = piece.Find(':');
        if (colon >= 0)
            piece = piece.Mid(colon);
        m_returnKeys.push_back(piece);
    }
}

BOOL CFormIntroduction::ScanFindsKey(const CString& column) const
{
    if (!SingleItem())
        return FALSE;
    CString rest = column;
    for (size_t k = 0; k < m_returnKeys.size() && !rest.IsEmpty(); ++k) {
        if (m_strClickedKey == m_returnKeys[k])
            return TRUE;
        const int at = rest.Find(';');
        rest = at < 0 ? CString() : rest.Mid(at + 1);
    }
    return FALSE;
}

CString CFormIntroduction::DataLines(const CFormSubMatterObject& item, BOOL bOpenForm) const
{
    CString lines;
    if (!item.Same_Database_Data.IsEmpty())
        lines += Pick(CString(TAB) + "( send data 'm_Same_Database_Data' ) ",
                      FormIntroductionBlanks(10) + "( 操作之前先预送数据 'm_Same_Database_Data' ) ") +
                 item.Same_Database_Data + NL;
    if (!item.Form_Special.IsEmpty())
        lines += Pick(CString(TAB) + "( receive data 'm_Form_Special' ) ",
                      CString(TAB) + (bOpenForm ? "接受返回数据   m_Form_Special =  " : "结束时收到数据   m_Form_Special =  ")) +
                 item.Form_Special + NL;
    return lines;
}

CString CFormIntroduction::ItemText(CFormSubMatterObject& item)
{
    const CString id = DecimalText(item.SubMatter_ID);
    const CString& type = item.Item_Type;
    const long target = item.Run_A_Dialog_Form;
    CString text = CString(NL) + Repeat('=', 40) + NL + NL;

    // 1, 2: pre-set values.
    if (!item.Button_Attribute.IsEmpty()) {
        const CString lines = Pick("[Pre-Set Constants]:", "[预置常数序列]:") + NL + TAB + item.Button_Attribute + NL;
        text += lines;
        m_beginning += FormIntroductionBlanks(3) + lines;
    }
    if (!item.Button_Attribute1.IsEmpty()) {
        const CString lines = Pick("[Pre-Set Database Values]:", "[预置如下数据表某字段名的序列值]:") + NL + TAB +
                              item.Button_Attribute1 + NL;
        text += lines;
        m_beginning += FormIntroductionBlanks(3) + lines;
    }
    // 3: the search value.
    if (item.Equal_To_Data > -1) {
        const CString eq = DecimalText(item.Equal_To_Data);
        const BOOL bItself = item.Equal_To_Data == item.SubMatter_ID;
        if (!m_bNative) {
            const CString from = bItself ? CString("from itself existed value on this form.")
                                         : "from this form's item ( id = " + eq + " )";
            text += CString(TAB) + "[Search value for opening a database]:" + NL + TAB + from + NL;
            m_beginning += CString(TAB) + "[Equal-To-Value for opening a database]:  (" + item.Name + ":" + id + ")" + NL +
                           TAB + from + NL;
        } else {
            const CString head = FormIntroductionBlanks(3) + "[从数据库输入的每个记录，其中数据]:" + FormIntroductionBlanks(4) + item.FormShow_Name + ":" +
                                 id + NL + TAB;
            if (bItself) {
                text += CString(TAB) + "[从数据库输入的每个记录中，此数据]:" + NL + TAB + "必须与它在窗体上本身早已有的(指定)值相同." + NL;
                m_beginning += head + "必须与它在窗体上本身早已有的(指定)值相同." + NL;
            } else {
                text += CString(TAB) + "[从数据库输入的每个记录数据]:" + NL + TAB + "必须与窗体上已指定另一个项的值相同 ( 此项的编 = " +
                        eq + " )" + NL;
                m_beginning += head + "必须与窗体上已指定另一个项的值相同 (此项的编号 = " + eq + " )" + NL;
            }
        }
    } else if (item.Data_Type.Left(12) == "Database Key" || item.Data_Type.Left(17) == "Database Auto Key") {
        if (!m_bNative) {
            text += CString("[This item is a database table key word, but did not set 'Equle_To_Data']:  it may load all "
                            "records whan form/dialog is open.") +
                    NL;
            m_beginning += FormIntroductionBlanks(3) +
                           "[This item is a database table key word, but did not set 'Equle_To_Data']:  it will load all "
                           "records whan form/dialog is open." +
                           NL;
        } else {
            const CString body = CString("[此项是数据库表的一个关键词 , 但它没有设置‘指定值]: ") + NL + TAB +
                                 "如果没有其它关键词，那么当本窗体打开时，这个数据库表的记录会全部自动输入窗体." + NL;
            text += body;
            m_beginning += TAB + body;
        }
    }
    // 4: the types.
    text += Pick("[Item Type]:", "[控制类型]:") + NL + TAB + "'" + type + "'" + NL + Pick("[Date Type]:", "[数据类型]:") +
            NL + TAB + "'" + item.Data_Type + "'" + NL;
    // 5: a directory tree sends or receives.
    if (type == "Directory Tree") {
        if (item.Equal_To_Data > -1) {
            text += CString("[Send Its Selected Data]:") + NL + TAB + "to an object (id = " + DecimalText(item.Equal_To_Data) +
                    ")" + NL;
        } else {
            m_equalTo.push_back({item.SubMatter_ID, item.Data_Type, item.Equal_To_Data});
            for (const EqualToRow& row : m_equalTo)
                if (row.equalTo == item.SubMatter_ID && row.dataType == "Directory Tree") {
                    const CString from = CString(TAB) + "from an 'Directory Tree' (id = " + DecimalText(row.id) + ")" + NL;
                    text += CString("[Receive a Data]:") + NL + from;
                    m_receive += FormIntroductionBlanks(2) + "*[Receive a Data]:  (" + item.Name + ":" + id + ")" + NL + from;
                    break;
                }
        }
    }
    // 6: the reset value, cut at each "&&".
    if (!item.ResetData.IsEmpty()) {
        CString rest = item.ResetData;
        rest.Trim();
        std::vector<CString> parts;
        BOOL bFirst = TRUE;
        while (!rest.IsEmpty()) {
            const int at = rest.Find("&&");
            CString part = at < 0 ? rest : rest.Left(at);
            rest = at < 0 ? CString() : rest.Mid(at + 2);
            if (!bFirst)
                part = "&&" + part;
            bFirst = FALSE;
            UsedBy(ContainsKey(part), FormIntroductionBlanks(2) + "In a reset value:  for item ( id = " + id + " )" + NL);
            parts.push_back(TrimmedRight(part));
        }
        CString lines;
        for (const CString& part : parts)
            lines += CString(TAB) + part + NL;
        text += Pick("[Reset value]:", "[重置值]:") + NL + lines;
        m_resetLines += FormIntroductionBlanks(3) + Pick("[Reset value]:  (", "[重置值]:  (") + item.FormShow_Name + ":" + id + ")  = " +
                        NL + lines;
    }
    // 7: allowed values.
    if (type.Left(6) != "Button" && type.Left(4) != "Form" && type.Left(6) != "Dialog" && type.Left(8) != "Web Page" &&
        type.Left(5) != "Label" && type.Left(8) != "GroupBox") {
        if (!item.Allow_Empty_Value)
            text += Pick("[Allow empty value]:", "[容许空值]:") + NL + TAB + Pick("'No'", "'不'") + NL;
        if (!item.Allow_Change_Value)
            text += Pick("[Allow typing data]:", "[容许打字输入]:") + NL + TAB + Pick("'No'", "'不'") + NL;
    }
    // 8: conditions.
    if (item.Condition_Of_Hiding != "FALSE")
        text += Pick("[Hiding]:", "[隐藏:]:") + NL + TAB + item.Condition_Of_Hiding + NL;
    if (item.Condition_Of_Unable != "FALSE")
        text += Pick("[Unenable]:", "[不能改动:]") + NL + TAB + item.Condition_Of_Unable + NL;
    // 9: table rules.
    if (target > -1 && type == "Button Login") {
        CString table;
        ReadFirstModelValue("Matter_ID = " + DecimalText(target), &CMatterSet::m_Name, table);
        text += CString("[User Password Message Is In The following Database Table]:") + NL + TAB + table + ":" +
                DecimalText(target) + NL + TAB + "[Its records own the same data] " + NL + TAB + FormIntroductionBlanks(4) +
                Names(item.Same_Database_Data) + NL;
    } else if (target > -1 && (type == "Button Select" || type == "Button Select Deleting")) {
        CString table;
        ReadFirstModelValue("Matter_ID = " + DecimalText(target), &CMatterSet::m_FormShow_Name, table);
        text += Pick("[Select Rule]: ( of Database table '", "[选择 规则]: ( of Database table '") + table + ":" +
                DecimalText(target) + "' )" + NL + TAB + Names(item.Filter_Rule) + NL;
    } else if (!item.Filter_Rule.IsEmpty()) {
        text += Pick("[Filter Rule]:", "[组成 按钮Load '读取/下载' 的一条筛选规则]:") + NL + TAB + Names(item.Filter_Rule) + NL;
        m_filterRules += CString(TAB) + Names(item.Filter_Rule) + NL;
    }
    // 10: filter use.
    if (item.Equal_To_Data > -1)
        m_filterUse += CString(TAB) + item.FormShow_Name +
                       Pick(" (id= " + id + ") has been used for Button Load filter.",
                            " (编号= " + id + ") 已经被用于 按钮Load'读取/下载' 的筛选规则里") +
                       NL;
    // 11: used by actors.
    if (!item.Button_Used_By.IsEmpty())
        text += CString("[Use by]:") + NL + TAB + theModelService.ExpandActorIds(2, item.Button_Used_By) + NL;
    // 12, 13: the select rule, or the form the button opens or feeds.
    if (type.Left(13) == "Button Select") {
        if (!item.Filter_Rule.IsEmpty()) {
            const CString lines = CString(NL) +
                                  Pick("[Button Select Rule]:( id = ", "【“按钮选择”的 读取数据表记录规则如下】:( 编号 = ") + id +
                                  " )" + NL + TAB + item.Filter_Rule + NL + NL;
            text += lines;
            m_openForm += lines;
        }
    } else if (target > -1) {
        if (IsOneOf(type, {"Button Add", "Button Change", "Button Run"})) {
            if (target != item.FormingMatter_ID) {
                const CString data = DataLines(item, TRUE);
                text += Pick(CString("[This button to open]:") + NL + TAB + "a form/dialog with ( id = " + DecimalText(target) + " )" + NL,
                             CString(NL) + "[此按钮去打开]:" + NL + TAB + "一个窗体 (它的编号 = " + DecimalText(target) + " )" + NL) +
                        data;
                m_openForm += Pick(FormIntroductionBlanks(2) + "*The button ( id = " + id + ") to open:" + TAB + "a form (its id = " +
                                       DecimalText(target) + " )" + NL,
                                   CString(NL) + TAB + "按钮【" + type + "】( 编号 = " + id + " )  去打开:" +
                                       " 一个窗体 (它的编号 = " + DecimalText(target) + " )" + NL) +
                              data;
            }
        } else if (InPreSendSet(type)) {
            if (target != item.FormingMatter_ID || !item.Same_Database_Data.IsEmpty() || !item.Form_Special.IsEmpty()) {
                const CString data = DataLines(item, FALSE);
                text += Pick(CString("[This button pre-send data or finally receive data]:") + NL,
                             CString(NL) + "[此按钮在同一窗体内操作之前先预送或结束时收到数据]:" + NL + NL) +
                        data;
                m_ending += Pick(FormIntroductionBlanks(2) + "button ( ID = " + id + " )",
                                 CString(NL) + TAB + "按钮【" + type + "】( 编号 = " + id + " )" + NL) +
                            data;
            }
        }
    }
    // 14: the processes run last.
    if (type.Left(6) == "Button" && !item.Run_Process_Form_Dialog.IsEmpty()) {
        const CString& run = item.Run_Process_Form_Dialog;
        UsedBy(ContainsKey(run), FormIntroductionBlanks(2) + "In 'Run Process Form Dialog':  for item ( id = " + id + " )" + NL);
        CString indented = run;
        indented.Replace("\n", "\n\t");
        text += Pick(CString("[This button to run]:") + NL + TAB + indented + NL + NL,
                     CString("【此按钮最终执行】:") + NL + TAB + indented + NL);
        m_lastRun += Pick(FormIntroductionBlanks(2) + "*The button [" + type + "] ( id = " + id + ") to run processes:",
                          FormIntroductionBlanks(2) + "*按钮 [" + type + "] ( id = " + id + ") 执行进程:") +
                     NL + run + NL + NL;
    }
    // 15: what the kind adds.
    const CString& special = item.Form_Special;
    if (type == "Picture" && !special.IsEmpty()) {
        text += CString("[This picture's file]:") + NL + TAB + "'" + special + "'" + NL;
    } else if (type == "Radio Button" && !special.IsEmpty()) {
        text += CString("[Group with]:") + NL + TAB + "'" + special + "'" + NL;
    } else if (type.Left(7) == "EditBox" || type == "Edit Window") {
        if (!special.IsEmpty() && target > -1) {
            text += CString("[Set returned data]:") + NL;
            const CString line = FormIntroductionBlanks(2) + "In EditBox 'return data':  for item ( id = " + id + " )" + NL;
            UsedBy(ContainsKey(special), line);
            UsedBy(ScanFindsKey(special), line);
        }
        UsedBy(LabelListsShareId(m_strClickedKey, item.Condition_Of_Hiding),
               FormIntroductionBlanks(2) + Pick("In EditBox 'Condition of Hding':  for item ( id = " + id + " )",
                                "在编辑框项目(编号 = " + id + " ) 的隐藏条件”：") +
                   NL);
        UsedBy(LabelListsShareId(m_strClickedKey, item.Condition_Of_Unable),
               FormIntroductionBlanks(2) + Pick("In EditBox 'Condition of Unable':  for item ( id = " + id + " )",
                                "在编辑框项目(编号 = " + id + " ) 的不工作条件”：") +
                   NL);
    } else if (type == "Directory Tree") {
        text += CString("[Send same data]:") + NL + "[Refering a database table (id ='" + DecimalText(target) + "')]:" + NL;
        const CString send = FormIntroductionBlanks(2) + "In Directtory Tree 'send same data':  for item ( id = " + id + " )" + NL;
        UsedBy(ContainsKey(item.Same_Database_Data) && item.SubMatter_ID != m_nClickedId, send);
        UsedBy(ScanFindsKey(item.Same_Database_Data), send);
        const CString refer =
            FormIntroductionBlanks(2) + "In Directtory Tree 'refering set data':  for item ( id = " + item.Name + ":" + id + " )" + NL;
        UsedBy(ContainsKey(special), refer);
        UsedBy(ScanFindsKey(special), refer);
    } else if (type.Left(15) == "Button Transfer") {
        CString address, sendList;
        ForEachModelRow<CSubmitTargetsSet>("SubMatterID = " + id, [&](CSubmitTargetsSet& set) {
            address = set.m_Target_Address;
            sendList = set.m_Send_Same_Data_List;
            return false;
        });
        text += CString("[Transfer To The following Web Form]:") + NL + TAB + address + NL;
        if (!sendList.IsEmpty())
            text += CString(TAB) + "[carry to with the same data]" + NL + TAB + FormIntroductionBlanks(4) + Names(sendList) + NL;
        else
            text += CString(TAB) + "(no any data being carried to.)";
    } else if (InFirstCrossSet(type) && !special.IsEmpty()) {
        UsedBy(ContainsKey(item.Same_Database_Data),
               Pick(CString(TAB) + "In a button's 'send data':  to see item ( id = " + id + " )",
                    CString(TAB) + "在按键(编号=" + id + ") 定义的送数值里用到它.") +
                   NL);
        UsedBy(target == item.FormingMatter_ID && ScanFindsKey(item.Same_Database_Data),
               FormIntroductionBlanks(2) + "In button 'send data':  for item ( id = " + id + " )" + NL);
        UsedBy(ContainsKey(special), FormIntroductionBlanks(2) + Pick("In a button's 'return data':  to see item ( id = " + id + " )",
                                                      "在按键 (它的编号 = " + id + " ) 定义的'返回值'里使用") +
                                         NL);
        UsedBy(ScanFindsKey(special), FormIntroductionBlanks(2) + "In button 'return data':  for item ( id = " + id + " )" + NL);
    } else if (InSecondCrossSet(type) && !special.IsEmpty()) {
        UsedBy(ContainsKey(special),
               Pick(CString(TAB) + "In a button's 'finishing data':  to see item ( id = " + id + " )",
                    CString(TAB) + "在按键(编号=" + id + ") 定义的结束数据里使用它.") +
                   NL);
    }
    return text;
}

CString CFormIntroduction::Build()
{
    if (!m_clicked.Name.IsEmpty() && m_clicked.SubMatter_ID > -1) {
        m_strClickedKey = ":" + DecimalText(m_clicked.SubMatter_ID) + ";";
        m_nClickedId = m_clicked.SubMatter_ID;
    }
    ReadReturnKeys();
    std::vector<CFormSubMatterObject*> formItems;
    for (POSITION pos = m_items.GetHeadPosition(); pos;) {
        auto* p = static_cast<CFormSubMatterObject*>(m_items.GetNext(pos));
        // The shown items as the introduction reads them: no trailing blanks, and a link's
        // filter rule names the item inside its first bracket.
        p->ResetData.TrimRight();
        p->Button_Used_By.TrimRight();
        p->Form_Special.TrimRight();
        if (p->Equal_To_Data > -1 && !p->Filter_Rule.IsEmpty()) {
            const int close = p->Filter_Rule.Find(']');
            if (close >= 0 && p->Filter_Rule.Left(close).Find(':') < 0)
                p->Filter_Rule = p->Filter_Rule.Left(close) + ":" + DecimalText(p->SubMatter_ID) + p->Filter_Rule.Mid(close);
        }
        if (p->FormingMatter_ID == m_formId)
            formItems.push_back(p);
    }
    for (CFormSubMatterObject* p : formItems) {
        if (p->Equal_To_Data > -1)
            m_equalTo.push_back({p->SubMatter_ID, p->Data_Type, p->Equal_To_Data});
        if (p->Item_Type.Left(6) == "Button" && !p->Button_Attribute.IsEmpty())
            m_keyboard += KeyboardLine(p->Button_Attribute);
    }
    for (CFormSubMatterObject* p : formItems) {
        const CString text = ItemText(*p);
        if (p->Web_SubMatter_ID == m_clicked.Web_SubMatter_ID) {
            m_strSelectedText = text;
            m_pSelected = p;
            if (p->Item_Type.Left(11) == "Button Load" || p->Item_Type.Left(11) == "Button Save")
                m_bFilter = TRUE;
        } else {
            m_itemPart += text;
        }
    }
    if (m_bFilter)
        m_strSelectedText += Pick("[Filter ]:", "[筛选规则 ]:") + NL + m_filterUse +
                             Pick("[Select/Filter Rule ]:", "[筛选/选择 规则 ]:") + NL + m_filterRules;
    if (!m_filterUse.IsEmpty())
        m_itemPart += CString("[Filter]:") + NL + m_filterUse;

    if (SingleItem()) {
        if (!m_usedBy.IsEmpty())
            m_strSelectedText += Pick("[Used By Other Items]:", "[其它项的定义里已使用了本项数据]:") + NL + m_usedBy;
        return m_strSelectedText;
    }
    CString doc;
    doc += FormIntroductionBlanks(14) + Pick("Summary Of Major Functions", "设计主要功能总结") + " " + NL;
    doc += Repeat('*', 55) + NL + NL;
    doc += Pick("[form function introduction begin]", CString("【窗体各时刻操作情况介绍】") + NL);
    doc += CString(NL) + Pick("(1) At Beginning Time, do:", "(1)  在窗体打开时刻以及其后, 由指定值下载记录 :") + NL + m_beginning;
    doc += CString(NL) + Pick("(2) At Middle Time, do:", "(2) 在窗体打开后到关闭前之间, 做:") + NL + m_receive + m_resetLines;
    doc += CString(NL) + Pick("(3) At Ending Time, do:", "(3) 在窗体关闭时刻, 做:") + NL + m_ending;
    const CString keyboard[3] = {Pick("(4) Keyboard Functions:", "(4) 关键词:"), Pick("(5) Keyboard Functions:", "(5) 关键词:"),
                                 Pick("(6) Keyboard Functions:", "(6) 关键词:")};
    if (!m_openForm.IsEmpty()) {
        doc += CString(NL) + Pick("(4) After Ending, To Opem Form:", "(4) 在窗体关闭后:") + NL + m_openForm;
        if (!m_lastRun.IsEmpty())
            doc += CString(NL) + TAB + Pick("(5) Last To Run Processes:", "(5) 整个结束后, 跳去执行进程:") + NL + FormIntroductionBlanks(8) +
                   m_lastRun;
        if (!m_keyboard.IsEmpty())
            doc += CString(NL) + keyboard[2] + NL + m_keyboard;
    } else if (!m_lastRun.IsEmpty()) {
        doc += CString(NL) + Pick("(4) Last To Run Processes:", CString("(") + TAB + "4) 整个结束后, 跳去执行进程:") + NL +
               FormIntroductionBlanks(8) + m_lastRun;
        if (!m_keyboard.IsEmpty())
            doc += CString(NL) + keyboard[1] + NL + m_keyboard;
    } else if (!m_keyboard.IsEmpty()) {
        doc += CString(NL) + keyboard[0] + NL + m_keyboard;
    }
    doc += Pick("[form function introduction end]", CString(NL) + "【介绍完毕】") + NL + NL;
    doc += Pick("[The following introdueces each item's properties]", CString("【下面开始介绍各个项的基本特性】") + NL);
    doc += Repeat('=', 55) + " " + NL + NL;
    doc += CString(NL) + FormIntroductionBlanks(15) + "Each Item Function" + " " + NL;
    doc += m_itemPart;
    return doc;
}

}  // namespace

CString BuildFormIntroduction(CObList& items, long formId, const CFormSubMatterObject& clicked,
                              CFormSubMatterObject** ppSelected)
{
    CFormIntroduction intro(items, formId, clicked);
    const CString text = intro.Build();
    if (ppSelected)
        *ppSelected = intro.SingleItem() ? intro.m_pSelected : nullptr;
    return text;
}

void CIEHtmlView::OnSetValueDocument()
{
    CIEHtmlDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    const CFormSubMatterObject& clicked = theSelectedItem;
    CFormSubMatterObject* pSelected = nullptr;
    const CString text = BuildFormIntroduction(pDoc->m_listItems, clicked.FormingMatter_ID, clicked, &pSelected);
    ResetDialogIdTable();
    CHelpEditDlg dlg(nullptr);
    dlg.m_strTitle = NativeLanguageMode == 1 ? "各项说明书:" : "Item Description:";
    dlg.m_bReadOnly = 1;
    dlg.m_strText = text;
    const long clickedId = !clicked.Name.IsEmpty() && clicked.SubMatter_ID > -1 ? clicked.SubMatter_ID : -1;
    dlg.DoModal();
    if (clickedId < 0 || !pSelected)
        return;
    // The item's description keeps what stands before the marker.
    CString description = pSelected->Description;
    const int marker = description.Find(kFormIntroductionMarker);
    if (marker >= 0) {
        description = description.Left(marker + (int)strlen(kFormIntroductionMarker)) + NL;
    } else {
        description.TrimRight();
        description += CString(NL) + NL + kFormIntroductionMarker + NL;
    }
    description += text;
    ForEachModelRow<CMatterSet>("Matter_ID = " + DecimalText(clickedId), [&](CMatterSet& set) {
        set.Edit();
        set.m_Description = description;
        set.Update();
        return false;
    });
}
