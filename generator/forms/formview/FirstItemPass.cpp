// The first item pass of a form view's body: the support sources the items need, the item
// groups, the message-map rows with the buttons' pictures, the directory trees with the values
// they send, and where a list's reset value is found when it comes from another list.

#include "generator/forms/formview/FormViewBody.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "generator/PatternText.h"
#include "model/GenMatterRecord.h"
#include "generator/ObjectRecords.h"
#include "generator/forms/FormTexts.h"
#include "platform/ui/MessageBox.h"

namespace {

// The fifty-one "1" of the first field of the command rows (the dialog's rows have fifty).
const CString kFirstItemPassAllOnes('1', 51);

} // namespace

void CCodeGenerator::RunFormViewFirstItemPass(FormViewBody& body)
{
    for (CGenMatterRecord* item : RecordsOf(m_pFormItemList)) {
        if (FormItemFormOf(*item) != body.formId)
            continue;
        AddFormViewSupportIncludes(body, *item);
        AddFormItemGroupRows(*item, body.groupKeys);
        if (AddFormViewCommandRows(body, *item) && FormItemKindOf(*item) == "Directory Tree") {
            // A tree reports each fault of its definition; an entry of its list without ":"
            // ends the list.
            AddFormTreeDefinitionRow(*item, FALSE, body.includeLines, body.treeDefinitions);
            AddFormTreeSendRows(*item, body.returnVariables, TRUE, body.treeSendValues,
                                [](const CString& text) { return TextToLong(text); });
        }
        AddFormListResetSource(*item, body.listResetSources);
    }
}

void CCodeGenerator::AddFormViewSupportIncludes(FormViewBody& body, const CGenMatterRecord& item)
{
    const CString& kind = FormItemKindOf(item);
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
        AddBrowserIncludes(body.includeLines);
    } else if (kind.Left(10) == "Grid Table" && IsGridLeadColumn(FormItemIdOf(item))) {
        AddIncludeLine(body.headerIncludes, "#include \"_CommonOpenSource.h\"");
    }
}

BOOL CCodeGenerator::AddFormViewCommandRows(FormViewBody& body, const CGenMatterRecord& item)
{
    const CGenMatterRecord* object = CommandRowObject(item);
    if (!object)
        return FALSE;
    const CString& kind = FormItemKindOf(item);
    const CString objectId = IntToText((int)ObjectIdOf(*object));
    CString head;
    AppendTexts(head, {kFirstItemPassAllOnes, "; ", body.identifier, "; ", kind, "; ", ObjectNameOf(*object), "; ", objectId, "; ",
                       ObjectClassNameOf(*object), "; "});
    const BOOL noResetInput = FormItemHidingConditionOf(item) != "TRUE" && FormItemDisableConditionOf(item) != "TRUE" && (FormItemFlagsOf(item) & 0x2) &&
                              IsValueItemKind(kind);
    CString pictureKind, pictureId;
    ReadCommandRowPicture(body.formId, item, body.headerIncludes, pictureKind, pictureId);
    AppendTexts(m_strOnCommandBlock,
                {head, noResetInput ? "1" : "0", "; ", ObjectFormShowNameOf(*object), "; ", pictureKind, "; ", pictureId, ";\r\n"});
    AppendTexts(m_strOnCommand222Block, {head, "0; 0; 0; \r\n"});

    // The grid row gives the item's size from its detail row.
    long wide = 0, high = 0;
    for (CGenMatterRecord* size : RecordsOf(m_pFormItemDetailList))
        if (FormItemDetailFormOf(*size) == FormItemFormOf(item) && FormItemDetailItemOf(*size) == FormItemIdOf(item)) {
            wide = FormItemDetailWidthOf(*size);
            high = FormItemDetailHeightOf(*size);
            break;
        }
    AppendTexts(m_strOnCommandGridBlock, {body.identifier, "; ", kind, "; ", ObjectNameOf(*object), "; ", objectId, "; ",
                                          IntToText((int)wide), "; ", IntToText((int)high), ";\r\n"});
    return TRUE;
}

void CCodeGenerator::ReadButtonPicture(long formId, long itemId, CString& kind, CString& resourceId)
{
    kind.Empty();
    resourceId.Empty();
    CString picture;
    for (const CFormItemRow& row : FormItemRows(formId))
        if (row.itemId == itemId) {
            picture = row.picture;
            break;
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
    if (!suffix.IsEmpty())
        m_buttonPictures.emplace_back(resourceId, picture);
}
