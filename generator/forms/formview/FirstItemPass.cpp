// The first item pass of a form view's body: the support sources the items need, the item
// groups, the message-map rows with the buttons' pictures, the directory trees with the values
// they send, and where a list's reset value is found when it comes from another list.

#include "generator/forms/formview/FormViewBody.h"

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

// The fifty-one "1" of the first field of the command rows.
const CString kAllOnes('1', 51);

// Item fields as the form item pass fills them.
long FormOf(const CGenMatterRecord& item) { return item.m_nNumber1; }
long IdOf(const CGenMatterRecord& item) { return item.m_nNumber2; }
const CString& KindOf(const CGenMatterRecord& item) { return item.m_strText1; }

BOOL IsListKind(const CString& kind)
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

// The id text of one part of a tree definition: after its first ":" (the whole part without
// one), trimmed.
CString TreePartIdText(const CString& part)
{
    const int colon = part.Find(':');
    CString id = colon >= 0 ? part.Mid(colon + 1) : part;
    id.Trim();
    return id;
}

} // namespace

void CCodeGenerator::RunFormViewFirstItemPass(FormViewBody& body)
{
    for (CGenMatterRecord* item : RecordsOf(m_pFormItemList)) {
        if (FormOf(*item) != body.formId)
            continue;
        AddFormViewSupportIncludes(body, *item);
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
        if (AddFormViewCommandRows(body, *item) && kind == "Directory Tree")
            AddFormViewTreeRows(body, *item);
        AddFormViewListResetSource(body, *item);
    }
}

void CCodeGenerator::AddFormViewSupportIncludes(FormViewBody& body, const CGenMatterRecord& item)
{
    const CString& kind = KindOf(item);
    if (kind == "Edit Window") {
        body.editWindowMark = "1";
        if (body.headerIncludes.Find("#include \"_coloreditwnd.h\"") < 0)
            body.headerIncludes += "#include \"_coloreditwnd.h\";\r\n#include \"_grammarcolorizer.h\";\r\n";
        if (body.includeLines.Find("#include \"_colorizer.h\"") < 0)
            body.includeLines += "#include \"_colorizer.h\";\r\n"
                                 "#include \"_scripttext.h\";\r\n"
                                 "#include \"_undoframe.h\";\r\n"
                                 "#include \"_CommonOpenSource.h\";\r\n"
                                 "//#include \"_memdc.h\";\r\n"
                                 "#include \"_scrolldialog.h\";\r\n";
    } else if (kind == "Button Web") {
        if (body.includeLines.Find("#include \"_IEHtmlView.h\"") < 0)
            body.includeLines += "#include \"_IEHtmlView.h\";\r\n"
                                 "#include \"_IEHtmlDoc.h\";\r\n"
                                 "#include \"_IEHtmlFrm.h\";\r\n"
                                 "#include \"_IEHtmlDocument2.h\";\r\n"
                                 "#include \"_IEHtmlObj.h\";\r\n";
    } else if (kind.Left(10) == "Grid Table") {
        bool firstColumn = false;
        for (int g = 0; g < m_nGridCount && g < 10; ++g)
            firstColumn = firstColumn || m_nGridColumnItems[g][0] == IdOf(item);
        if (firstColumn)
            AddIncludeLine(body.headerIncludes, "#include \"_CommonOpenSource.h\"");
    }
}

BOOL CCodeGenerator::AddFormViewCommandRows(FormViewBody& body, const CGenMatterRecord& item)
{
    const CString& kind = KindOf(item);
    if (!HasGroup(kind))
        return FALSE;
    if (kind.Left(10) == "Grid Table") {
        // Of a grid only the left-most column, which stands for the grid, has command rows.
        bool firstColumn = false;
        for (int g = 0; g < m_nGridCount && g < 10; ++g)
            firstColumn = firstColumn || m_nGridColumnItems[g][0] == IdOf(item);
        if (!firstColumn)
            return FALSE;
    }
    const CGenMatterRecord* object = FindObjectRecord(IdOf(item));
    if (!object)
        return FALSE;

    const CString objectId = IntToText((int)object->m_nNumber1);
    const CString head = kAllOnes + "; " + body.identifier + "; " + kind + "; " + object->m_strText1 + "; " +
                         objectId + "; " + object->m_strText4 + "; ";
    const BOOL noResetInput = item.m_strText7 != "TRUE" && item.m_strText8 != "TRUE" && (item.m_nNumber9 & 0x2) &&
                              IsListKind(kind);
    CString pictureKind, pictureId;
    if (kind.Left(6) == "Button")
        ReadButtonPicture(body.formId, IdOf(item), pictureKind, pictureId);
    if (!pictureKind.IsEmpty()) {
        m_bUsesPictureButtons = 1;
        AddIncludeLine(body.headerIncludes, "#include \"_BtnST.h\"");
    }
    m_strOnCommandBlock += head + (noResetInput ? "1" : "0") + "; " + object->m_strText11 + "; " + pictureKind +
                           "; " + pictureId + ";\r\n";
    m_strOnCommand222Block += head + "0; 0; 0; \r\n";

    long wide = 0, high = 0;
    for (CGenMatterRecord* size : RecordsOf(m_pFormItemDetailList))
        if (size->m_nNumber1 == FormOf(item) && size->m_nNumber2 == IdOf(item)) {
            wide = size->m_nNumber4;
            high = size->m_nNumber5;
            break;
        }
    m_strOnCommandGridBlock += body.identifier + "; " + kind + "; " + object->m_strText1 + "; " + objectId + "; " +
                               IntToText((int)wide) + "; " + IntToText((int)high) + ";\r\n";
    return TRUE;
}

void CCodeGenerator::ReadButtonPicture(long formId, long itemId, CString& kind, CString& resourceId)
{
    kind.Empty();
    resourceId.Empty();
    CString picture;
    {
        CFormSubMatterSet row(theModelDatabase.m_pDatabase);
        row.m_strFilter = "FormingMatter_ID = " + IntToText((int)formId) + " AND SubMatter_ID = " + IntToText((int)itemId);
        row.Open();
        if (!row.IsEOF())
            picture = row.m_Form_Picture;
        row.Close();
    }
    int slash = picture.ReverseFind('/');
    if (slash < 0)
        slash = picture.ReverseFind('\\');
    const CString name = slash >= 0 ? picture.Mid(slash + 1) : picture;
    const int dot = name.ReverseFind('.');
    if (name.IsEmpty() || dot < 0)
        return;
    CString extension = name.Mid(dot + 1);
    extension.MakeLower();
    CString suffix;
    if (extension == "icon" || extension == "ico") {
        kind = "Icon";
        suffix = "__ICON";
    } else if (extension == "bitmap" || extension == "bmp") {
        kind = "Bitmap";
        suffix = "__BITMAP";
    } else if (extension == "jpeg" || extension == "jpg") {
        kind = "JPEG";
        suffix = "__JPEG";
    } else {
        kind = extension;
    }
    // A name that cannot be converted keeps its text after the converter's message.
    CString programmingName;
    MakeProgrammingName(name.Left(dot), programmingName);
    resourceId = "IDR_RESOURCE__" + programmingName + suffix;
    resourceId.MakeUpper();
}

void CCodeGenerator::AddFormViewTreeRows(FormViewBody& body, const CGenMatterRecord& item)
{
    // The definition: three parts of a text, ":" and the object id of one level, level 1 first.
    const CString definition = item.m_strText9;
    auto report = [&item] {
        const CString message = "Error! the tree control (ID= " + IntToText((int)IdOf(item)) + ") data is wrong";
        AfxMessageBox(message, MB_OK);
        theApp.WriteLog(message);
    };
    CString levelIdTexts[3];
    bool parsed[3] = {false, false, false};
    int semicolon = definition.Find(';');
    if (semicolon < 0) {
        report();
    } else {
        const CString rest = definition.Mid(semicolon + 1);
        levelIdTexts[0] = TreePartIdText(definition.Left(semicolon));
        parsed[0] = true;
        if (levelIdTexts[0].IsEmpty())
            report();
        semicolon = rest.Find(';');
        if (semicolon < 0) {
            report();
        } else {
            const CString rest2 = rest.Mid(semicolon + 1);
            levelIdTexts[1] = TreePartIdText(rest.Left(semicolon));
            parsed[1] = true;
            if (levelIdTexts[1].IsEmpty())
                report();
            const int third = rest2.Find(';');
            levelIdTexts[2] = TreePartIdText(third >= 0 ? rest2.Left(third) : rest2);
            parsed[2] = true;
            if (levelIdTexts[2].IsEmpty())
                report();
        }
    }
    // A level that was not parsed matches no object; an empty id text is still asked about.
    long levelIds[3] = {LONG_MIN, LONG_MIN, LONG_MIN};
    for (int level = 0; level < 3; ++level)
        if (parsed[level])
            levelIds[level] = TextToLong(levelIdTexts[level]);

    CString levelNames[3], levelClasses[3], comparedName, comparedClass, setClass;
    int matches = 0;
    for (CGenMatterRecord* object : RecordsOf(m_pObjectList)) {
        if (matches >= 5)
            break;
        const long id = object->m_nNumber1;
        int level = 0;
        while (level < 3 && levelIds[level] != id)
            ++level;
        if (level < 3) {
            levelNames[level] = object->m_strText1;
            levelClasses[level] = object->m_strText4;
        } else if (id == item.m_nNumber4) {
            comparedName = object->m_strText1;
            comparedClass = object->m_strText4;
        } else if (id == item.m_nNumber7) {
            setClass = "C" + object->m_strText1 + "Set";
            AddIncludeLine(body.includeLines, "#include \"" + object->m_strText1 + "Set.h\"");
        } else {
            continue;
        }
        ++matches;
    }

    CString row = IntToText((int)IdOf(item)) + "; " + setClass + "; ";
    for (int level = 0; level < 3; ++level)
        row += levelNames[level] + "; " + levelIdTexts[level] + "; " + levelClasses[level] + "; ";
    row += comparedName + "; " + IntToText((int)item.m_nNumber4) + "; " + comparedClass + ";\r\n";
    body.treeDefinitions += row;
    AddFormViewTreeSendRows(body, item);
}

void CCodeGenerator::AddFormViewTreeSendRows(FormViewBody& body, const CGenMatterRecord& item)
{
    // The filter lists the objects the tree sends into the form's return variables, one each in
    // order; an empty entry skips one.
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
        CString idText;
        if (entry.Find(':') < 0) {
            // The rest is read as one last entry, of which only the first id counts.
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
        } else {
            idText = entry.Mid(entry.Find(':') + 1);
        }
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
        const FormViewBody::ReturnVariable variable =
            k < body.returnVariables.size() ? body.returnVariables[k] : FormViewBody::ReturnVariable();
        body.treeSendValues += IntToText((int)IdOf(item)) + "  ;" + variable.name + "  ;" + variable.idText + "  ;" +
                               variable.className + "  ;" + link->m_strText2 + "  ;" + idText + "  ;" +
                               (object ? object->m_strText4 : CString()) + "  ;\r\n";
        ++k;
    }
}

void CCodeGenerator::AddFormViewListResetSource(FormViewBody& body, const CGenMatterRecord& item)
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
