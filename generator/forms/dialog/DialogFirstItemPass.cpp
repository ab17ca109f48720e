// The first item pass of a dialog form's class: the support sources the items need, the item
// groups, the message-map rows with the buttons' pictures, the directory trees with the values
// they send, and where a list's reset value is found when it comes from another list.

#include "generator/forms/dialog/DialogFormBody.h"

#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "generator/ObjectRecords.h"
#include "generator/forms/FormTexts.h"

namespace {

// The fifty "1" of the first field of the two command rows (the form view's rows have fifty-one).
const CString kDialogFirstItemPassAllOnes('1', 50);

} // namespace

void CCodeGenerator::RunDialogFirstItemPass(DialogFormBody& body)
{
    // One walk of the run's form items finds the dialog's own, in list order; the command rows
    // look up the last item of an id among them instead of walking every form's items again.
    std::vector<CGenMatterRecord*> items;
    body.lastItemOfId.clear();
    for (CGenMatterRecord* item : RecordsOf(m_pFormItemList))
        if (FormItemFormOf(*item) == body.formId) {
            items.push_back(item);
            body.lastItemOfId[FormItemIdOf(*item)] = item;
        }
    for (CGenMatterRecord* item : items) {
        AddDialogSupportIncludes(body.scrollMark, body.includeLines, body.headerIncludes, *item);
        // The dialog's class holds its edit windows.
        if (FormItemKindOf(*item) == "Edit Window")
            AddIncludeLine(body.headerIncludes, IncludeLineOf("_coloreditwnd.h"));
        AddFormItemGroupRows(*item, body.groupKeys);
        if (AddDialogCommandRows(body, *item) && FormItemKindOf(*item) == "Directory Tree") {
            // A tree reports a wrong definition once; an entry of its list without ":" is passed
            // over and takes no return variable.
            AddFormTreeDefinitionRow(*item, TRUE, body.includeLines, body.treeDefinitions);
            AddFormTreeSendRows(*item, body.returnVariables, FALSE, body.treeSendValues,
                                [](const CString& text) { return TextToLong(text); });
        }
        AddFormListResetSource(*item, body.listResetSources);
    }
}

void CCodeGenerator::AddDialogSupportIncludes(CString& scrollMark, CString& includeLines, CString& headerIncludes,
                                              const CGenMatterRecord& item)
{
    const CString& kind = FormItemKindOf(item);
    if (kind == "Edit Window") {
        scrollMark = CString("1");
        if (includeLines.Find(IncludeLineOf("_coloreditwnd.h")) < 0)
            includeLines += "#include \"_coloreditwnd.h\";\r\n"
                            "#include \"_colorizer.h\";\r\n"
                            "#include \"_scripttext.h\";\r\n"
                            "#include \"_undoframe.h\";\r\n"
                            "#include \"_CommonOpenSource.h\";\r\n"
                            "//#include \"_memdc.h\";\r\n"
                            "#include \"_grammarcolorizer.h\";\r\n"
                            "#include \"_scrolldialog.h\";\r\n";
    } else if (kind == "Button Web") {
        AddBrowserIncludes(includeLines);
    } else if (kind.Left(10) == "Grid Table" && IsGridLeadColumn(FormItemIdOf(item))) {
        AddIncludeLine(headerIncludes, IncludeLineOf("_CommonOpenSource.h"));
    }
}

BOOL CCodeGenerator::AddDialogCommandRows(DialogFormBody& body, const CGenMatterRecord& item)
{
    const CGenMatterRecord* object = CommandRowObject(item);
    if (!object)
        return FALSE;
    const CString& kind = FormItemKindOf(item);
    const CString objectId = IntToText((int)ObjectIdOf(*object));
    const CString head = body.identifier + "; " + kind + "; " + ObjectNameOf(*object) + "; " + objectId + "; ";
    const BOOL takesData =
        FormItemHidingConditionOf(item) != "TRUE" && FormItemDisableConditionOf(item) != "TRUE" && (FormItemFlagsOf(item) & 0x2) && IsValueItemKind(kind);
    CString pictureKind, pictureId;
    ReadCommandRowPicture(body.formId, item, body.headerIncludes, pictureKind, pictureId);
    m_strOnCommandBlock += kDialogFirstItemPassAllOnes + "; " + head + ObjectClassNameOf(*object) + "; " + (takesData ? "1" : "0") + ";\r\n" +
                           ObjectFormShowNameOf(*object) + "; " + pictureKind + "; " + pictureId + ";\r\n";
    m_strOnCommand222Block += kDialogFirstItemPassAllOnes + "; " + head + ObjectClassNameOf(*object) + "; 0; 0; 0; \r\n";

    // The last item of the form with this id gives the equal-to item and the alignment; the item
    // itself is always one, so the row always ends.
    const CGenMatterRecord* last = &item;
    const auto found = FormItemFormOf(item) == body.formId ? body.lastItemOfId.find(FormItemIdOf(item)) : body.lastItemOfId.end();
    if (found != body.lastItemOfId.end()) {
        last = found->second;
    } else {
        for (CGenMatterRecord* other : RecordsOf(m_pFormItemList))
            if (FormItemFormOf(*other) == FormItemFormOf(item) && FormItemIdOf(*other) == FormItemIdOf(item))
                last = other;
    }
    m_strOnCommandGridBlock += head + IntToText((int)FormItemEqualToOf(*last)) + "; " + IntToText((int)FormItemAlignOf(*last)) +
                               ";\r\n";
    return TRUE;
}
