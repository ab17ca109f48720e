// The form-definition book: a plain-text summary of what one designed form or dialog does at its
// moments (what it sets and loads when it opens, what it receives and resets while open, which
// buttons open other forms or read records by a rule, which buttons run processes), kept behind
// the document marker of the form's description, appended to the form's ".doc" file and shown
// read-only. Texts are English, or Chinese in native-language mode; the tree-receive line is
// English in both.

#include "books/FormDefinitionBook.h"

#include "dialogs/HelpEditDlg.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextFiles.h"
#include "common/TextConversions.h"
#include "model/HtmlBookPages.h"
#include "model/ModelService.h"
#include "platform/core/Path.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace {

const char* const kFormDefinitionBookDocumentMarker = "//## Document ##//";
// The bound width of the Description column.
const int kDescriptionLimit = 32000;

BOOL IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

CString TrimRightWhite(CString text)
{
    int n = text.GetLength();
    while (n > 0 && IsWhiteSpace(text[n - 1]))
        --n;
    return text.Left(n);
}

CString TrimLeftWhite(const CString& text)
{
    int n = 0;
    while (n < text.GetLength() && IsWhiteSpace(text[n]))
        ++n;
    return text.Mid(n);
}

struct EqualToEntry
{
    long nItemID;
    CString strItemType;
    long nEqualTo;
};

// The rows of the form's items, in the order the database gives them.
template <typename Visit>
void ForEachItemRow(long nFormID, Visit visit)
{
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "FormingMatter_ID = " + DecimalText(nFormID);
    set.Open(-1, 0, 0);
    while (!set.IsEOF()) {
        visit(set);
        set.MoveNext();
    }
    set.Close();
}

} // namespace

std::vector<CString> SplitResetParts(const CString& strReset)
{
    std::vector<CString> parts;
    CString rest = TrimLeftWhite(TrimRightWhite(strReset));
    BOOL bFirst = TRUE;
    for (;;) {
        int nAnd = rest.Find("&&");
        CString piece = nAnd >= 0 ? rest.Left(nAnd) : rest;
        CString part = TrimRightWhite(TrimLeftWhite(piece));
        if (!bFirst) {
            // A value ending in "&&" has no empty last part.
            if (nAnd < 0 && part.IsEmpty())
                break;
            part = "&&" + part;
        }
        parts.push_back(part);
        if (nAnd < 0)
            break;
        rest = rest.Mid(nAnd + 2);
        bFirst = FALSE;
        if (TrimLeftWhite(rest).IsEmpty())
            break;
    }
    return parts;
}

CString ReplaceDocument(const CString& strDescription, const CString& strDocument, BOOL* pCut)
{
    CString strKept = strDescription;
    int nMarker = strDescription.Find(kFormDefinitionBookDocumentMarker);
    if (nMarker >= 0)
        strKept = TrimRightWhite(strDescription.Left(nMarker));
    CString strHead = strKept + "\r\n\r\n" + kFormDefinitionBookDocumentMarker + "\r\n\r\n";
    CString strDoc = strDocument;
    if (pCut)
        *pCut = FALSE;
    if (strHead.GetLength() + strDoc.GetLength() > kDescriptionLimit) {
        // The column holds no more: the document is cut at a whole character.
        int nRoom = kDescriptionLimit - strHead.GetLength();
        if (nRoom < 0)
            nRoom = 0;
        while (nRoom > 0 && nRoom < strDoc.GetLength() && ((unsigned char)strDoc[nRoom] & 0xC0) == 0x80)
            --nRoom;
        strDoc = strDoc.Left(nRoom);
        if (pCut)
            *pCut = TRUE;
    }
    return strHead + strDoc;
}

CString ComposeFormDefinitionSummary(long nFormID, BOOL bChinese)
{
    // The items that load their records by an equal-to value, and the tables of those items.
    std::vector<EqualToEntry> equalTo;
    std::vector<long> keyTables;
    ForEachItemRow(nFormID, [&](CFormSubMatterSet& row) {
        if (row.m_Equal_To_Data >= 0)
            equalTo.push_back({row.m_SubMatter_ID, row.m_Item_Type, row.m_Equal_To_Data});
    });
    ForEachItemRow(nFormID, [&](CFormSubMatterSet& row) {
        if (row.m_Equal_To_Data >= 0)
            keyTables.push_back(row.m_Database_TableID);
    });

    CString strBeginning, strTree, strReset, strOpen, strRun;
    ForEachItemRow(nFormID, [&](CFormSubMatterSet& row) {
        CString N, strDataType;
        {
            CMatterSet matter(theModelDatabase.m_pDatabase);
            matter.m_strFilter = "Matter_ID = " + DecimalText(row.m_SubMatter_ID);
            matter.Open(-1, 0, 0);
            if (!matter.IsEOF()) {
                N = matter.m_FormShow_Name;
                strDataType = matter.m_Data_Type;
            }
            matter.Close();
        }
        const CString strResetData = TrimRightWhite(row.m_ResetData);
        const CString strFormSpecial = TrimRightWhite(row.m_Form_Special);
        const CString& strType = row.m_Item_Type;
        const CString I = DecimalText(row.m_SubMatter_ID);
        const CString T = DecimalText(row.m_Database_TableID);
        const CString E = DecimalText(row.m_Equal_To_Data);
        const CString F = DecimalText(row.m_Run_A_Dialog_Form);

        // 1. Constants a data item is given when the form opens.
        if (!row.m_Button_Attribute.IsEmpty() && strType.Left(6) != "Button")
            strBeginning += CString(bChinese ? "   [预置常数序列]:" : "   [Pre-Set Constants]:") + "\r\n\t" +
                            row.m_Button_Attribute + "\r\n";
        // 2. Database values set in advance.
        if (!row.m_Button_Attribute1.IsEmpty())
            strBeginning += CString(bChinese ? "   [预置如下数据表字段名的序列值]:" : "   [Pre-Set Database Values]:") +
                            "\r\n\t" + row.m_Button_Attribute1 + "\r\n";
        // 3 to 5. How the item's records are loaded.
        if (row.m_Equal_To_Data >= 0 && row.m_Equal_To_Data == row.m_SubMatter_ID) {
            if (bChinese)
                strBeginning += "\r\n\t从数据库表 ( 编号 = " + T + ") 输入的每条记录，其中数据:     " + N + ":" + I +
                                "\r\n\t必须与它在窗体上本身早已有的(指定)值相同.\r\n";
            else
                strBeginning += "   [Equal-To-Value for opening a database]:  (" + N + ":" + I + ")\r\n" +
                                "\tfrom itself existed value on this form.\r\n";
        } else if (row.m_Equal_To_Data >= 0) {
            if (bChinese)
                strBeginning += "\r\n\t从数据库表 ( 编号 = " + T + ") 输入的每条记录，其中数据 :    " + N + ":" + I +
                                ")\r\n\t必须与窗体上已指定另一个项的值相同 (此项的编号 = " + E + "\r\n";
            else
                strBeginning += "   [Equal-To-Value for opening a database]:  (" + N + ":" + I + ")\r\n" +
                                "\tfrom this form's item ( id = " + E + " )\r\n";
        } else {
            BOOL bKeyTable = FALSE;
            for (long nTable : keyTables)
                bKeyTable = bKeyTable || nTable == row.m_Database_TableID;
            if (!bKeyTable &&
                (strDataType.Left(12) == "Database Key" || strDataType.Left(17) == "Database Auto Key")) {
                if (bChinese)
                    strBeginning += "\t[此项是数据库表 ( 编号 = " + T + " ) 的一个关键词  ( 编号 = " + I +
                                    " ), 但它没有设置‘指定值]: \r\n" +
                                    "\t如果没有其它词设置 '指定值'，那么当本窗体打开时，这个数据库表的记录会全部自动输入窗体.\r\n";
                else
                    strBeginning += "   [This item is a database table key word, but did not set "
                                    "'Equle_To_Data']:  it will load all records whan form/dialog is open.\r\n";
            }
        }
        // 6. A tree that receives its value from another tree.
        if (strType == "Directory Tree" && row.m_Equal_To_Data < 0) {
            for (const EqualToEntry& entry : equalTo) {
                if (entry.nEqualTo == row.m_SubMatter_ID && entry.strItemType == "Directory Tree") {
                    strTree += "  *[Receive a Data]:  (" + N + ":" + I + ")\r\n" + "\tfrom an 'Directory Tree' (id = " +
                               DecimalText(entry.nItemID) + ")\r\n";
                    break;
                }
            }
        }
        // 7. Reset values, one part a line.
        if (!strResetData.IsEmpty()) {
            strReset += (bChinese ? "\t重置值 :  (" : "   [Reset value]:  (") + N + ":" + I + ")  =  ";
            for (const CString& part : SplitResetParts(strResetData))
                strReset += "=  " + part + "\r\n";
        }
        // 8. A select button's rule for reading records.
        if (strType.Left(13) == "Button Select") {
            if (!row.m_Filter_Rule.IsEmpty())
                strOpen += CString("\r\n") +
                           (bChinese ? "【“按钮选择”的 读取数据表记录规则如下】:( 编号 = " : "[Button Select Rule]:( id = ") +
                           I + " )\r\n\t" + row.m_Filter_Rule + "\r\n\r\n";
        } else if ((strType == "Button Add" || strType == "Button Change" || strType == "Button Run") &&
                   row.m_Run_A_Dialog_Form >= 0 && row.m_Run_A_Dialog_Form != nFormID) {
            // 9. A button that opens another form.
            if (bChinese) {
                strOpen += "\r\n\t按钮【" + strType + "】( 编号 = " + I + " )  去打开: 一个窗体 (它的编号 = " + F + " )\r\n";
                if (!row.m_Same_Database_Data.IsEmpty())
                    strOpen += "          ( 操作之前先预送数据 'm_Same_Database_Data' ) " + row.m_Same_Database_Data + "\r\n";
                if (!strFormSpecial.IsEmpty())
                    strOpen += "\t接受返回数据   m_Form_Special =  " + strFormSpecial + "\r\n";
            } else {
                strOpen += "  *The button ( id = " + I + ") to open:\ta form (its id = " + F + " )\r\n";
                if (!row.m_Same_Database_Data.IsEmpty())
                    strOpen += "\t( send data 'm_Same_Database_Data' ) " + row.m_Same_Database_Data + "\r\n";
                if (!strFormSpecial.IsEmpty())
                    strOpen += "\t( receive data 'm_Form_Special' ) " + strFormSpecial + "\r\n";
            }
        }
        // 10. A button that runs processes when it finishes; every line of the list indented.
        if (strType.Left(6) == "Button" && !row.m_Run_Process_Form_Dialog.IsEmpty()) {
            CString P = row.m_Run_Process_Form_Dialog;
            P.Replace("\n", "\n        ");
            if (bChinese)
                strRun += "\t按钮【" + strType + "】 ( 编号 = " + I + ") 去执行进程:\r\n        " + P + "\r\n\r\n";
            else
                strRun += "\tThe button ( id = " + I + ") to run processes:\r\n        " + P + "\r\n\r\n";
        }
    });

    CString doc;
    doc += bChinese ? "              设计主要功能总结 \r\n" : "              Summary Of Major Functions \r\n";
    doc += "*******************************************************\r\n";
    doc += "\r\n";
    doc += bChinese ? "【 窗体各时刻操作情况介绍 】\r\n" : "[[form function introduction begin]]";
    doc += bChinese ? "\r\n【  在窗体打开时刻以及其后, 由指定值下载记录 】\r\n" : "\r\n [ At Beginning Time, do ]\r\n";
    doc += strBeginning;
    doc += bChinese ? "\r\n【 在窗体打开后到关闭前之间, 自动置值 】\r\n" : "\r\n [ At Middle Time, do ]\r\n";
    doc += strTree + strReset;
    if (!strOpen.IsEmpty())
        doc += CString(bChinese ? "\r\n【 在窗体打开后到关闭前之间, 按钮能去访问其它窗体 】"
                                : "\r\n [ At Middle Time, Button May Open Other Dialog ]") +
               "\r\n" + strOpen + "\r\n";
    if (!strRun.IsEmpty())
        doc += CString(bChinese ? "\r\n【 在窗体打开后到关闭前之间, 按钮结束时跳去执行进程 】 "
                                : "\r\n\t[ At Middle Time, Button Finishing To Run Processes ] ") +
               "\r\n        " + strRun;
    doc += "\r\n\r\n";
    return doc;
}

void CModelService::WriteFormDialogDefinitionBook(int, CString formName, long formId, long summarySwitch)
{
    const BOOL bChinese = NativeLanguageMode != 0;
    CString strDocument;
    if (summarySwitch >= 0)
        strDocument = ComposeFormDefinitionSummary(formId, bChinese);

    ResetDialogIdTable();
    CHelpEditDlg dlg(nullptr);
    if (summarySwitch >= 0) {
        dlg.m_strText = strDocument;
        CMatterSet matter(theModelDatabase.m_pDatabase);
        matter.m_strFilter = "Matter_ID = " + DecimalText(formId);
        matter.Open(-1, 0, 0);
        if (!matter.IsEOF()) {
            matter.Edit();
            BOOL bCut = FALSE;
            matter.m_Description = ReplaceDocument(matter.m_Description, strDocument, &bCut);
            matter.Update();
            if (bCut)
                theApp.WriteLog("The document of the form (id = " + DecimalText(formId) +
                                ") does not fit into its description and is kept there shortened; its "
                                "\".doc\" file holds it whole.");
        }
        matter.Close();
    }
    dlg.m_strTitle = bChinese ? "各项说明书:" : "Item Description:";
    dlg.m_bReadOnly = 1;

    if (formId >= 0) {
        CString strFolder = BookProjectFolder();
        if (!AfxFileExists(strFolder))
            AfxCreateDirectory(strFolder);
        strFolder += "\\Form_Dialog_Definition_Book";
        if (!AfxFileExists(strFolder))
            AfxCreateDirectory(strFolder);
        // The form's name names a file, never a folder.
        const CString strPath = strFolder + "\\" + BookPageName(formName) + "_" + DecimalText(formId) + ".doc";
        if (FILE* pFile = AfxFopen(strPath, "a+b")) {
            WriteTextToFile(dlg.m_strText, pFile);
            std::fclose(pFile);
        }
    }
    dlg.DoModal();
}
