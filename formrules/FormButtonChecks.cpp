// Checks of form buttons and data lines that guard definitions the generated application could
// not handle: deleting records in sequence, select buttons, and data lines a rule text still uses.

#include "formrules/FormStore.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/UserReport.h"
#include "platform/ui/MessageBox.h"

#include <vector>

namespace {

// The bit of the working phase "Technical Specification".
constexpr int TechnicalSpecificationPhase = 32;

BOOL IsInSequence(const CString& sequence, long nTableId)
{
    return (";" + sequence + ";").Find(";" + DecimalText(nTableId) + ";") >= 0;
}

// The first message of a refused data-line deletion, up to its closing line.
CString DataLineUseText(const CString& dataLine, long nItemId, long nFormId)
{
    return "Caution! This deleting this data line: '" + dataLine + "' has been used \n" +
           "in definition of item ( id=  " + DecimalText(nItemId) + " )" + " on  a Form-Dialog ( id= " +
           DecimalText(nFormId) + " ).\n";
}

// The text after the first ":" (the whole text without one).
CString FormButtonChecksAfterColon(const CString& text)
{
    const int colon = text.Find(':');
    return colon < 0 ? text : text.Mid(colon + 1);
}

// The entries of a ";" list, blanks trimmed, empty entries kept as positions.
std::vector<CString> FormButtonChecksSplitTrimmed(CString list)
{
    std::vector<CString> entries;
    for (;;) {
        const int semicolon = list.Find(';');
        CString entry = semicolon < 0 ? list : list.Left(semicolon);
        entry.Trim();
        entries.push_back(entry);
        if (semicolon < 0)
            break;
        list = list.Mid(semicolon + 1);
    }
    return entries;
}

} // namespace

BOOL CFormStore::CheckSequenceDeletion(CString sequence, long nFormId, long nTableId)
{
    // A table already in the sequence has been checked with everything that follows it, and an
    // item without a table of its own leads to no further table: both end the branch.
    if (nTableId < 0 || (!sequence.IsEmpty() && IsInSequence(sequence, nTableId)))
        return TRUE;
    const CString extended = sequence.IsEmpty() ? DecimalText(nTableId) : sequence + ";" + DecimalText(nTableId);
    if (!CheckSequenceTableUse(extended, nFormId, nTableId))
        return FALSE;

    std::vector<long> followers;
    {
        CFormSubMatterSet rows(theModelDatabase.m_pDatabase);
        rows.m_strFilter = "FormingMatter_ID = " + DecimalText(nFormId) + " AND Equal_To_Data = " + DecimalText(nTableId);
        rows.Open();
        for (; !rows.IsEOF(); rows.MoveNext())
            followers.push_back(rows.m_Database_TableID);
        rows.Close();
    }
    for (long table : followers)
        if (!CheckSequenceDeletion(extended, nFormId, table))
            return FALSE;
    return TRUE;
}

BOOL CFormStore::CheckSequenceTableUse(CString sequence, long nFormId, long nTableId)
{
    if (nTableId < 0 || nFormId < 0)
        return TRUE;
    BOOL found = FALSE;
    long otherForm = -1, otherTable = -1;
    {
        CFormSubMatterSet rows(theModelDatabase.m_pDatabase);
        rows.m_strFilter = "Run_A_Dialog_Form = " + DecimalText(nTableId);
        rows.Open();
        for (; !rows.IsEOF(); rows.MoveNext())
            if (rows.m_Item_Type.Left(6) != "Button" && rows.m_FormingMatter_ID != nFormId) {
                found = TRUE;
                otherForm = rows.m_FormingMatter_ID;
                otherTable = rows.m_Database_TableID;
                break;
            }
        rows.Close();
    }
    if (!found)
        return TRUE;

    CString message;
    if (NativeLanguageMode == 1)
        message = "出错! 在一个窗体上已经设计了一个要删除一系列数据库表的记录 (此系列表的ID是 " + sequence +
                  ") 的操作.\r\n" + "但在另外一个窗体 ( 编号 =" + DecimalText(otherForm) + "上有一个的数据库表 ( 编号 =" +
                  DecimalText(otherTable) + ",\r\n" + "它的记录中某项的指定值是来自于上述一个已被删除的数据表 ( 编号 =" +
                  DecimalText(nTableId) + "), 这种设计不合理, 要防止. \r\n" +
                  "为了使产品的使用者操作明白不误，请把紧密相连的数据库记录的'连续删除'的要求，设计在一个窗体上，以避免使用者遗漏. ";
    else
        message = "Error! Deleting a sequence set's records (the sets ID=" + sequence + ").\r\n" +
                  "But a related data of set " + DecimalText(otherTable) +
                  "can not get value\tby 'Equale To', So, it need be deleted also.\r\n" +
                  "For clear view and avoid from error, please remove all deleting record in one form/dialog!";
    TellUser(message);
    return FALSE;
}

BOOL CFormStore::CheckSelectButtonRule(long nFormId, long nButtonId, CString itemType, long nTableId)
{
    if (nFormId < 0 || itemType.Left(13) != "Button Select")
        return TRUE;
    const CString form = DecimalText(nFormId);
    const CString button = DecimalText(nButtonId);

    if (theApp.m_nWorkingPhase & TechnicalSpecificationPhase) {
        std::vector<long> sources;
        {
            CFormSubMatterSet rows(theModelDatabase.m_pDatabase);
            rows.m_strFilter = "FormingMatter_ID = " + form + " AND Database_TableID = " + DecimalText(nTableId);
            rows.Open();
            for (; !rows.IsEOF(); rows.MoveNext())
                if (rows.m_Equal_To_Data >= 0 && rows.m_Equal_To_Data != rows.m_SubMatter_ID)
                    sources.push_back(rows.m_Equal_To_Data);
            rows.Close();
        }
        for (long source : sources) {
            CFormSubMatterSet row(theModelDatabase.m_pDatabase);
            row.m_strFilter = "FormingMatter_ID = " + form + " AND SubMatter_ID = " + DecimalText(source);
            row.Open();
            const BOOL dependent = !row.IsEOF() && row.m_Database_TableID > 0;
            row.Close();
            if (!dependent)
                continue;
            if (NativeLanguageMode == 1)
                TellUser("提醒! \r\n" + ("(1) 这种窗体( 编号 =" + form) + ") 拥有多数据库表. 有些表的输入数据可能依赖于其他表中的数据\r\n " +
                              "你选择的表是不是一个独立的数据库表.\r\n" +
                              "(2) 然后，你必须清楚地了解你的 '选择规则' 已经掌控了这些可能的输入记录。" +
                              "但从效力上讲, '选择按钮'( 编号 =" + button + ") 最好选择位于窗体上顶层的其他数据库表.");
            else
                TellUser("Warning! \r\n" + ("(1) This form/dialod (ID=" + form) +
                              ") owns multi database tables. Some table's input data might depend on other table data.\r\n" +
                              "If your selected table is not a independent database table, i.e. its input record are depended on other table data, \r\n" +
                              "(2) Then you must clearly understand that your 'select rule' has handled such possibly input record. \r\n" +
                              "Button (ID=" + button + ") needs select an other database table which located at top level on form.");
        }
    }

    CString rule;
    {
        CFormSubMatterSet row(theModelDatabase.m_pDatabase);
        row.m_strFilter = "FormingMatter_ID = " + form + " AND SubMatter_ID = " + button;
        row.Open();
        if (!row.IsEOF())
            rule = row.m_Filter_Rule;
        row.Close();
    }
    if (rule.IsEmpty()) {
        CString message;
        if (NativeLanguageMode == 1)
            message = "警告!  按钮‘选择' ( 编号 = " + button + ") 没有设置它的加载 '选择规则'.\n" +
                      "请选择选单栏上的 '预先设定'，并设置其装载的'选择规则'.";
        else
            message = "Warning! A 'Button Select' (id = " + button + ") did not set its loading 'Select Rule'.\n" +
                      "Please choose 'SET-VALUE' on the menu bar, and set its loading 'Select Rule'.";
        TellUser(message);
        GenerationErrorText += "\r\n ======================= \r\n" + message;
    }
    return TRUE;
}

BOOL CFormStore::CanDeleteDataLine(long nFormId, long nItemId, CString ruleText, CString dataLine)
{
    if (ruleText.IsEmpty())
        return TRUE;
    CString line = FormButtonChecksAfterColon(dataLine);
    line.TrimRight();
    const CString form = DecimalText(nFormId);
    const CString item = DecimalText(nItemId);

    // A reference ends at a "," or ")" as at a ";" or the end of the text.
    ruleText.TrimRight();
    ruleText += ";";
    ruleText.Replace(",", ";");
    ruleText.Replace(")", ";)");

    if (ruleText.Find(":" + line + ";") >= 0) {
        if (NativeLanguageMode == 1)
            TellUser("注意! 要删除的数据 '" + dataLine + "' 已被用于" + "窗体 ( 编号= " + form + ") 里项目 ( 编号= " + item +
                          ") 的定义中.\n" + "你必须首先删除此数据在那些定义中的使用.(注12)");
        else
            TellUser(DataLineUseText(dataLine, nItemId, nFormId) +
                          "You must change that definition first before deleting this data line.");
        return FALSE;
    }

    // Values the rule passes to the form's own return variables when it calls the form.
    const CString call = ":" + form + "(";
    BOOL returnsRead = FALSE;
    std::vector<CString> returns;
    for (int at = ruleText.Find(call); at >= 0;) {
        const int open = at + call.GetLength();
        const int close = ruleText.Find(')', open);
        const CString arguments = close < 0 ? ruleText.Mid(open) : ruleText.Mid(open, close - open);
        if (!returnsRead) {
            CFormAndTransferSet transfer(theModelDatabase.m_pDatabase);
            transfer.m_strFilter = "FormingMatter_ID = " + form;
            transfer.Open();
            if (!transfer.IsEOF())
                returns = FormButtonChecksSplitTrimmed(transfer.m_Dialog_Return_Variables);
            transfer.Close();
            returnsRead = TRUE;
        }
        const std::vector<CString> values = FormButtonChecksSplitTrimmed(arguments);
        for (size_t i = 0; i < returns.size() && i < values.size(); ++i) {
            const CString variable = FormButtonChecksAfterColon(returns[i]);
            const CString value = FormButtonChecksAfterColon(values[i]);
            if (variable != line || value.IsEmpty())
                continue;
            if (NativeLanguageMode == 1)
                TellUser("注意! 要删除的数据 '" + dataLine + "' 已被用于" + "窗体 ( 编号= " + form + ") 里项目按钮 ( 编号= " +
                              item + ") 的结束操作的定义:\n" + "本视体的结束数据 ( 编号= " + value + ") " +
                              "转送值给另一视体( 编号= " + ":" + form + ") 里的数据 ( 编号= " + variable + ").\n" +
                              "因此你要改动数据 ( 编号= " + variable + ")，你必须要先删除此数据在那些结束操作的定义中的使用.(注7)");
            else
                TellUser(DataLineUseText(dataLine, nItemId, nFormId) + "Data (ID= " + value +
                              ")  will send value to (ID= " + variable + ")." +
                              "You must change that definition first before deleting this data line.");
            return FALSE;
        }
        if (close < 0)
            break;
        at = ruleText.Find(call, close + 1);
    }
    return TRUE;
}
