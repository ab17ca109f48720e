// The first item pass of a dialog form's class: the support sources the items need, the item
// groups, the message-map rows with the buttons' pictures, the directory trees with the values
// they send, and where a list's reset value is found when it comes from another list.

#include "generator/forms/dialog/DialogFormBody.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "generator/GenMatterRecord.h"
#include "generator/ObjectRecords.h"
#include "generator/forms/FormTexts.h"
#include "platform/ui/MessageBox.h"

#include <climits>

namespace {

// The fifty "1" of the first field of the two command rows.
const CString kAllOnes('1', 50);

// Item fields as the form item pass fills them.
long FormOf(const CGenMatterRecord& item) { return item.m_nNumber1; }
long IdOf(const CGenMatterRecord& item) { return item.m_nNumber2; }
const CString& KindOf(const CGenMatterRecord& item) { return item.m_strText1; }

BOOL TakesData(const CString& kind)
{
    return kind.Left(7) == "EditBox" || kind.Left(7) == "ListBox" || kind.Left(8) == "ComboBox" ||
           kind.Left(10) == "Grid Table";
}

// Groups and command rows are for items that take input or act: not frames, labels, pictures
// or the script window.
BOOL HasGroup(const CString& kind)
{
    return kind != "GroupBox" && kind.Left(5) != "Label" && kind.Left(7) != "Picture" && kind != "Edit Window";
}

CString IncludeLine(const CString& header) { return "#include \"" + header + "\""; }

// The id text of one level of a tree definition: after its first ":" (the whole level without
// one), trimmed.
CString TreeLevelIdText(const CString& level)
{
    const int colon = level.Find(':');
    CString id = colon >= 0 ? level.Mid(colon + 1) : level;
    id.Trim();
    return id;
}

} // namespace

void CCodeGenerator::RunDialogFirstItemPass(DialogFormBody& body)
{
    for (CGenMatterRecord* item : RecordsOf(m_pFormItemList)) {
        if (FormOf(*item) != body.formId)
            continue;
        AddDialogSupportIncludes(body, *item);
        const CString& kind = KindOf(*item);
        if (kind.Left(10) == "Grid Table")
            m_strGridTableBlock += IntToText((int)IdOf(*item)) + ";\r\n";
        if (HasGroup(kind)) {
            const CString group = IntToText((int)item->m_nNumber13);
            const CString key = ";" + group + ";";
            if (body.groupKeys.Find(key) < 0) {
                body.groupKeys += key;
                m_strOnGridGroupIdBlock += group + ";\r\n";
            }
            m_strOnGridGroupBlock += group + "; " + kind + "; " + item->m_strText10 + "; " +
                                     IntToText((int)IdOf(*item)) + ";\r\n";
        }
        if (AddDialogCommandRows(body, *item) && kind == "Directory Tree")
            AddDialogTreeRows(body, *item);
        AddDialogListLocationRow(body, *item);
    }
}

void CCodeGenerator::AddDialogSupportIncludes(DialogFormBody& body, const CGenMatterRecord& item)
{
    const CString& kind = KindOf(item);
    if (kind == "Edit Window") {
        body.scrollMark = "1";
        if (body.includeLines.Find(IncludeLine("_coloreditwnd.h")) < 0)
            body.includeLines += "#include \"_coloreditwnd.h\";\r\n"
                                 "#include \"_colorizer.h\";\r\n"
                                 "#include \"_scripttext.h\";\r\n"
                                 "#include \"_undoframe.h\";\r\n"
                                 "#include \"_CommonOpenSource.h\";\r\n"
                                 "//#include \"_memdc.h\";\r\n"
                                 "#include \"_grammarcolorizer.h\";\r\n"
                                 "#include \"_scrolldialog.h\";\r\n";
    } else if (kind == "Button Web") {
        if (body.includeLines.Find(IncludeLine("_IEHtmlView.h")) < 0)
            body.includeLines += "#include \"_IEHtmlView.h\";\r\n"
                                 "#include \"_IEHtmlDoc.h\";\r\n"
                                 "#include \"_IEHtmlFrm.h\";\r\n"
                                 "#include \"_IEHtmlDocument2.h\";\r\n"
                                 "#include \"_IEHtmlObj.h\";\r\n";
    } else if (kind.Left(10) == "Grid Table") {
        bool leadColumn = false;
        for (int g = 0; g < m_nGridCount && g < 10; ++g)
            leadColumn = leadColumn || m_nGridColumnItems[g][0] == IdOf(item);
        if (leadColumn)
            AddIncludeLine(body.headerIncludes, IncludeLine("_CommonOpenSource.h"));
    }
}

BOOL CCodeGenerator::AddDialogCommandRows(DialogFormBody& body, const CGenMatterRecord& item)
{
    const CString& kind = KindOf(item);
    if (!HasGroup(kind))
        return FALSE;
    if (kind.Left(10) == "Grid Table") {
        // Of a grid only the left-most column, which stands for the grid, has command rows.
        bool leadColumn = false;
        for (int g = 0; g < m_nGridCount && g < 10; ++g)
            leadColumn = leadColumn || m_nGridColumnItems[g][0] == IdOf(item);
        if (!leadColumn)
            return FALSE;
    }
    const CGenMatterRecord* object = FindObjectRecord(IdOf(item));
    if (!object)
        return FALSE;

    const CString objectId = IntToText((int)object->m_nNumber1);
    const CString head = body.identifier + "; " + kind + "; " + object->m_strText1 + "; " + objectId + "; ";
    const BOOL takesData =
        item.m_strText7 != "TRUE" && item.m_strText8 != "TRUE" && (item.m_nNumber9 & 0x2) && TakesData(kind);
    CString pictureKind, pictureId;
    if (kind.Left(6) == "Button")
        ReadButtonPicture(body.formId, IdOf(item), pictureKind, pictureId);
    if (!pictureKind.IsEmpty()) {
        m_bUsesPictureButtons = 1;
        AddIncludeLine(body.headerIncludes, IncludeLine("_BtnST.h"));
    }
    m_strOnCommandBlock += kAllOnes + "; " + head + object->m_strText4 + "; " + (takesData ? "1" : "0") + ";\r\n" +
                           object->m_strText11 + "; " + pictureKind + "; " + pictureId + ";\r\n";
    m_strOnCommand222Block += kAllOnes + "; " + head + object->m_strText4 + "; 0; 0; 0; \r\n";

    // The last item of the form with this id gives the equal-to item and the alignment; the item
    // itself is always one, so the row always ends.
    const CGenMatterRecord* last = &item;
    for (CGenMatterRecord* other : RecordsOf(m_pFormItemList))
        if (FormOf(*other) == FormOf(item) && IdOf(*other) == IdOf(item))
            last = other;
    m_strOnCommandGridBlock += head + IntToText((int)last->m_nNumber4) + "; " + IntToText((int)last->m_nNumber5) +
                               ";\r\n";
    return TRUE;
}

void CCodeGenerator::AddDialogTreeRows(DialogFormBody& body, const CGenMatterRecord& item)
{
    // The levels: up to three parts of a text, ":" and the object id of one level, level 1 first.
    const CString& levels = item.m_strText9;
    CString idTexts[3];
    bool read[3] = {false, false, false};
    bool wrong = false;
    const int first = levels.Find(';');
    if (first < 0) {
        wrong = true;
    } else {
        idTexts[0] = TreeLevelIdText(levels.Left(first));
        read[0] = true;
        const CString rest = levels.Mid(first + 1);
        const int second = rest.Find(';');
        if (second < 0) {
            wrong = true;
        } else {
            idTexts[1] = TreeLevelIdText(rest.Left(second));
            const CString rest2 = rest.Mid(second + 1);
            const int third = rest2.Find(';');
            idTexts[2] = TreeLevelIdText(third >= 0 ? rest2.Left(third) : rest2);
            read[1] = read[2] = true;
        }
    }
    for (int level = 0; level < 3; ++level)
        wrong = wrong || (read[level] && idTexts[level].IsEmpty());
    if (wrong) {
        const CString message = "Error! the tree control (ID= " + IntToText((int)IdOf(item)) + ") data is wrong";
        AfxMessageBox(message, MB_OK);
        theApp.WriteLog(message);
    }
    // A level that was not read matches no object.
    long levelIds[3] = {LONG_MIN, LONG_MIN, LONG_MIN};
    for (int level = 0; level < 3; ++level)
        if (read[level])
            levelIds[level] = TextToLong(idTexts[level]);

    CString names[3], classes[3], equalName, equalClass, setClass;
    int matches = 0;
    for (CGenMatterRecord* object : RecordsOf(m_pObjectList)) {
        if (matches >= 5)
            break;
        const long id = object->m_nNumber1;
        int level = 0;
        while (level < 3 && levelIds[level] != id)
            ++level;
        if (level < 3) {
            names[level] = object->m_strText1;
            classes[level] = object->m_strText4;
        } else if (id == item.m_nNumber4) {
            equalName = object->m_strText1;
            equalClass = object->m_strText4;
        } else if (id == item.m_nNumber7) {
            setClass = "C" + object->m_strText1 + "Set";
            AddIncludeLine(body.includeLines, IncludeLine(object->m_strText1 + "Set.h"));
        } else {
            continue;
        }
        ++matches;
    }

    CString row = IntToText((int)IdOf(item)) + "; " + setClass + "; ";
    for (int level = 0; level < 3; ++level)
        row += names[level] + "; " + idTexts[level] + "; " + classes[level] + "; ";
    row += equalName + "; " + IntToText((int)item.m_nNumber4) + "; " + equalClass + ";\r\n";
    body.treeDefinitions += row;
    AddDialogTreeSendRows(body, item);
}

void CCodeGenerator::AddDialogTreeSendRows(DialogFormBody& body, const CGenMatterRecord& item)
{
    // Each entry with a member sends into the next return variable; an empty entry skips one.
    size_t k = 0;
    CString rest = item.m_strText2;
    while (!rest.IsEmpty()) {
        const int semicolon = rest.Find(';');
        CString entry = semicolon >= 0 ? rest.Left(semicolon) : rest;
        rest = semicolon >= 0 ? rest.Mid(semicolon + 1) : CString();
        entry.Trim();
        if (entry.IsEmpty()) {
            ++k;
            continue;
        }
        const int colon = entry.Find(':');
        if (colon < 0)
            continue;
        CString idText = entry.Mid(colon + 1);
        idText.Trim();
        const long id = TextToLong(idText);
        const CGenMatterRecord* link = nullptr;
        for (CGenMatterRecord* member : RecordsOf(m_pMemberList))
            if (member->m_nNumber2 == id) {
                link = member;
                break;
            }
        if (!link)
            continue;
        const CGenMatterRecord* object = FindObjectRecord(id);
        const DialogReturnVariable variable =
            k < body.returnVariables.size() ? body.returnVariables[k] : DialogReturnVariable();
        body.treeSendValues += IntToText((int)IdOf(item)) + "  ;" + variable.name + "  ;" + variable.idText + "  ;" +
                               variable.className + "  ;" + link->m_strText2 + "  ;" + idText + "  ;" +
                               (object ? object->m_strText4 : CString()) + "  ;\r\n";
        ++k;
    }
}

void CCodeGenerator::AddDialogListLocationRow(DialogFormBody& body, const CGenMatterRecord& item)
{
    const CString& kind = KindOf(item);
    const CString& reset = item.m_strText6;
    if (!(kind.Left(10) == "Grid Table" || kind.Left(7) == "ListBox" || kind.Left(8) == "ComboBox") ||
        reset.Find(':') < 0)
        return;
    if (const CGenMatterRecord* object = FindObjectRecord(IdOf(item)))
        if (object->m_nNumber7)
            return;
    CString source = reset.Mid(reset.Find(':') + 1);
    source.Trim();
    if (!IsIntegerText(source))
        return;
    const long id = TextToLong(source);
    for (CGenMatterRecord* link : RecordsOf(m_pMemberList))
        if (link->m_nNumber2 == id) {
            const CString from = link->m_nNumber7 == 1 ? "CObject__" + IntToText((int)link->m_nNumber1) + "Set"
                                                        : link->m_strText2 + "_" + source;
            body.listResetSources += item.m_strText10 + "_" + IntToText((int)IdOf(item)) + ";" + from + ";\r\n";
            return;
        }
}
