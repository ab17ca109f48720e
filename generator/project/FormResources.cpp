// The resource texts of the generated forms: for every form view and dialog form its control
// identifiers, dialog template, menu, icon, string-table entry and accelerator table, and the
// symbol definitions of the resource header. Each writer composes a parameter text, expands one
// resource pattern with it and appends the result to a collecting text of the generator, from
// which the main-program writer later builds the resource script and the resource header.

#include "generator/CodeGenerator.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "formrules/FormStore.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "generator/ObjectRecords.h"
#include "generator/PatternEngine.h"
#include "generator/project/ResourceDefines.h"
#include "generator/GenerationReport.h"
#include "model/ModelService.h"
#include "platform/gdi/TextMetrics.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WindowStyles.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

CString Upper(CString text)
{
    text.MakeUpper();
    return text;
}

// The identifier made of a text: identifier characters only, in upper case. An item's Chinese
// name stays in it as it is: the control's identifier is as good with it, so nobody is told.
CString IdentifierOf(const CString& text)
{
    CString name;
    MakeProgrammingNameQuietly(text, name);
    return Upper(name);
}

// The width in dialog units that a one-line label needs to show its caption (as the script
// writes it, quotes and backslashes doubled) whole in the font of the form's template, with the
// three units a designed label's width has to spare. It is measured with the fixed text measures
// and base units, so the generated script is the same whether Orvo runs on a screen or not; on
// screen the template's base units widen until the labels fit the real font.
long LabelTextUnits(const CString& scriptText)
{
    ResDialogTemplate tmpl;
    tmpl.fontFace = "MS Sans Serif";
    tmpl.fontSize = 8;
    const LOGFONT font = AfxDialogFontOf(tmpl);
    const FontMetrics& metrics = AfxGetFontMetrics(font.lfFaceName, font.lfHeight);
    ResDialogControl label;
    label.className = "STATIC";
    label.style = SS_LEFT;
    for (int i = 0; i < scriptText.GetLength(); ++i) {
        if ((scriptText[i] == '"' || scriptText[i] == '\\') && i + 1 < scriptText.GetLength() &&
            scriptText[i + 1] == scriptText[i])
            ++i;
        label.text += scriptText[i];
    }
    const CString shown = AfxLabelShownText(label);
    int widest = 0;
    for (int start = 0; start <= shown.GetLength();) {
        int end = shown.Find('\n', start);
        if (end < 0)
            end = shown.GetLength();
        widest = std::max(widest, AfxTextWidth(metrics, shown.GetString() + start, end - start));
        start = end + 1;
    }
    CRect unit(0, 0, 4, 8); // four dialog units across, in pixels of the fixed base units
    AfxMapDialogRect(&unit);
    // A pixel more than the text, as a label's fit on screen asks.
    return ((widest + 1) * 4 + unit.Width() - 1) / unit.Width() + 3;
}

// The data types of a text of many lines that is no key: the box of such a field takes line
// breaks (a key is taken without the blanks and line breaks around it, on one line).
BOOL IsMultiLineTextType(const CString& dataType)
{
    return dataType == "Memo" || dataType == "Database Memo" || dataType == "Database TextMemo";
}

long Truncate(double value)
{
    return (long)std::trunc(value);
}

// The texts of one symbol kind: its section, counter and next-value text.
struct SymbolKind
{
    CString CCodeGenerator::*section;
    int CCodeGenerator::*counter;
    CString CCodeGenerator::*nextValueText;
    const char* nextValueName; // "_APS_NEXT_..._VALUE"
    const char* nextValueHead; // the header line and the #define up to the number
    const char* emptyMessage;
};

const SymbolKind kSymbolKinds[] = {
    {&CCodeGenerator::m_strSymbolsOther, &CCodeGenerator::m_nNextResourceValue,
     &CCodeGenerator::m_strResourceFor_APS_NEXT_RESOURCE_VALUE, "_APS_NEXT_RESOURCE_VALUE",
     "ResourceFor_APS_NEXT_RESOURCE_VALUE =\r\n#define _APS_NEXT_RESOURCE_VALUE        ",
     "The sItemIdentities[n] is empty at other section! Please check:\n"},
    {&CCodeGenerator::m_strSymbolsCommand, &CCodeGenerator::m_nNextCommandValue,
     &CCodeGenerator::m_strResourceFor_APS_NEXT_COMMAND_VALUE, "_APS_NEXT_COMMAND_VALUE",
     "ResourceFor_APS_NEXT_COMMAND_VALUE =\r\n#define _APS_NEXT_COMMAND_VALUE         ",
     "The sItemIdentities[n] is empty at ID or IDS section! Please check:\n"},
    {&CCodeGenerator::m_strSymbolsControl, &CCodeGenerator::m_nNextControlValue,
     &CCodeGenerator::m_strResourceFor_APS_NEXT_CONTROL_VALUE, "_APS_NEXT_CONTROL_VALUE",
     "ResourceFor_APS_NEXT_CONTROL_VALUE =\r\n#define _APS_NEXT_CONTROL_VALUE         ",
     "The sItemIdentities[n] is empty at IDC section! Please check:\n"},
    {&CCodeGenerator::m_strSymbolsDialog, &CCodeGenerator::m_nNextSymedValue,
     &CCodeGenerator::m_strResourceFor_APS_NEXT_SYMED_VALUE, "_APS_NEXT_SYMED_VALUE",
     "ResourceFor_APS_NEXT_SYMED_VALUE =\r\n#define _APS_NEXT_SYMED_VALUE           ",
     "The sItemIdentities[n] is empty at IDD or IDR section! Please check:\n"},
};

enum { kResourceKind, kCommandKind, kControlKind, kSymbolKind };

int SymbolKindOf(const CString& prefix)
{
    if (prefix == "ID" || prefix == "IDS")
        return kCommandKind;
    if (prefix == "IDC")
        return kControlKind;
    if (prefix == "IDD" || prefix == "IDR")
        return kSymbolKind;
    return kResourceKind;
}

// One accepted item of a form, in the order of the form's rows.
struct FormResourcesFormItem
{
    CString name, id, type, identifier, kind, styles, visibility, columnWidth;
    int alignment = 0;
    int rect[4] = {0, 0, 0, 0};
};

struct AcceleratorRow
{
    CString target, key, modifier, type;
};

} // namespace

// ---- Symbol definitions ----

CString ResourceDefineLine(const CString& identifier, int value)
{
    CString head = "#define " + identifier;
    CString line = head + " ";
    for (int i = head.GetLength(); i < 40; ++i)
        line += " ";
    return line + IntToText(value) + "\r\n";
}

void SeedNextValues(CString text, int* counters[4])
{
    for (;;) {
        text.TrimLeft();
        if (text.IsEmpty())
            break;
        int end = text.Find('\n');
        CString line = end < 0 ? text : text.Left(end);
        text = end < 0 ? CString() : text.Mid(end + 1);
        if (line.Find("#define") < 0)
            continue;
        for (int k = 0; k < 4; ++k) {
            const char* name = kSymbolKinds[k].nextValueName;
            int at = line.Find(name);
            if (at < 0)
                continue;
            CString value = line.Mid(at + (int)strlen(name));
            value.Trim();
            if (IsIntegerText(value) && *counters[k] == 0)
                *counters[k] = (int)TextToLong(value);
        }
    }
}

void CCodeGenerator::SeedResourceCounters()
{
    if (m_nNextResourceValue != 0 && m_nNextCommandValue != 0 && m_nNextControlValue != 0 && m_nNextSymedValue != 0)
        return;
    int* counters[4] = {&m_nNextResourceValue, &m_nNextCommandValue, &m_nNextControlValue, &m_nNextSymedValue};
    SeedNextValues(theFormStore.LoadBuiltInPattern(1, CString(), -1, "\\GeneralApplication\\ResourceH", 0), counters);
}

BOOL CCodeGenerator::AddResourceSymbols(int count, CString* identifiers)
{
    SeedResourceCounters();
    CString prefix;
    for (int i = 0; i < count; ++i) {
        const CString& identifier = identifiers[i];
        int underscore = identifier.Find('_');
        if (underscore >= 0) {
            prefix = identifier.Left(underscore);
            prefix.Trim();
        }
        const SymbolKind& kind = kSymbolKinds[SymbolKindOf(prefix)];
        if (identifier.IsEmpty()) {
            TellUser(kind.emptyMessage, MB_OK);
            SetError(1);
            return FALSE;
        }
        this->*kind.section += ResourceDefineLine(identifier, this->*kind.counter);
        ++(this->*kind.counter);
        this->*kind.nextValueText = kind.nextValueHead + IntToText(this->*kind.counter);
    }
    return TRUE;
}

// ---- The pattern expansions ----

BOOL CCodeGenerator::AppendResourcePattern(LPCTSTR patternPath, const CString& parameterText, CString& collecting)
{
    if (m_resourceParameterSink)
        m_resourceParameterSink(patternPath, parameterText);
    CString builtIn = theFormStore.LoadBuiltInPattern(1, CString(), -1, patternPath, 0);
    auto engine = std::make_unique<CPatternEngine>();
    CString result;
    BOOL ok = engine->GenerateFromPattern(ProgramDirectory + "\\Language\\Project Frames" + patternPath, parameterText,
                                          CString(), &result, builtIn);
    if (!ok) {
        // The engine shows nothing of its own; the log says which pattern failed and why.
        theApp.WriteLog(CString("The pattern '") + patternPath + "' failed:\n" + engine->GetLastErrorText());
        SetError(1);
        return FALSE;
    }
    collecting += result;
    return TRUE;
}

// The first entry of every resource parameter text.
static CString WebApplicationEntry(int webServerMode)
{
    return "Project_Is_WebApplication = " + IntToText(webServerMode) + ";\r\n";
}

BOOL CCodeGenerator::BuildFormMenuText(CString menuId, CString formName, int viewOrDialog)
{
    CString text = WebApplicationEntry(m_nWebServerMode);
    text += "GeneralApplication = " + m_strProjectName + ";\r\n";
    text += "Dialog_Menu_Template = " + menuId + ";\r\n";
    text += "FormNameID = " + formName + ";\r\n";
    if (viewOrDialog == 0 || viewOrDialog == 1) {
        text += viewOrDialog == 0 ? "ViewVsDialog = 0;\r\n" : "ViewVsDialog = 1;\r\n";
        for (const CString* block : {&m_strOnGridGroupIdBlock, &m_strOnGridGroupBlock, &m_strOnCommandBlock,
                                     &m_strOnCommand222Block, &m_strOnCommandGridBlock, &m_strGridTableBlock})
            text += *block + "\r\n";
    }
    return AppendResourcePattern("\\Resource\\Resource_Menu\\General_Menu", text, m_strMenuAddInRcFile);
}

BOOL CCodeGenerator::BuildFormIconText(CString menuId)
{
    CString text = WebApplicationEntry(m_nWebServerMode);
    text += "Dialog_Menu_Template = " + menuId + ";\r\n";
    return AppendResourcePattern("\\Resource\\Resource_Icon\\FormDialog_Icon", text, m_strIconAddInRcFile);
}

BOOL CCodeGenerator::BuildFormStringTableText(CString menuId, CString formName)
{
    CString text = WebApplicationEntry(m_nWebServerMode);
    text += "Dialog_Menu_Template = " + menuId + ";\r\n";
    text += "GeneralFormDocView = " + formName + ";\r\n";
    return AppendResourcePattern("\\Resource\\Resource_String\\FormDialog_Menu_Name_In_StringTable", text,
                                 m_strStringtableAddInRcFile);
}

BOOL CCodeGenerator::BuildFormAcceleratorText(CString menuId, int rows, CString* targets, CString* keys,
                                              CString* modifiers, CString* types)
{
    // A form without button accelerators has no accelerator table.
    if (rows == 0)
        return TRUE;
    CString text = WebApplicationEntry(m_nWebServerMode);
    text += "Dialog_Template = " + menuId + ";\r\n";
    text += "Accelerator_Target_List(Key, Target, Type, Modifier)\r\n";
    for (int i = 0; i < rows; ++i)
        text += keys[i] + "; " + targets[i] + "; " + types[i] + "; " + modifiers[i] + ";\n\r";
    return AppendResourcePattern("\\Resource\\Resource_Accelerator\\FormDialog_Accelerator", text,
                                 m_strAcceleratorAddInRcFile);
}

// ---- The dialog template ----

BOOL CCodeGenerator::BuildDialogTemplateText(CString dialogType, CString formTitle, CString caption, long formId,
                                             CString formName, CString dialogId, long designWidth, long designHeight,
                                             int n, CString* kinds, CString* columnWidths, CString stem,
                                             CString* names, CString* ids, CString* types, int* rectangles,
                                             CString* styles, int* alignments, CString* visibility)
{
    // The character grid of the form.
    BOOL characterGrid = FALSE;
    if (m_writingRun.active) {
        // The run's single read of the table, which a grid written back as unset renews.
        const CWritingRunCache::CFormDesignSettings* settings = RunFormDesignSettings(formId);
        characterGrid = settings && settings->rowCharNo > 0 && settings->lineNumber > 0;
    } else {
        CFormAndTransferSet form(theModelDatabase.m_pDatabase);
        form.m_strFilter = "FormingMatter_ID = " + IntToText((int)formId);
        form.Open();
        if (!form.IsEOF() && form.m_RowCharNo > 0 && form.m_Line_Number > 0)
            characterGrid = TRUE;
        form.Close();
    }

    // The aspect factors are 0 until a diagram has been drawn since start; a frame of width 0
    // is no use, so they count as the unit scales then.
    double aspectX = theApp.m_dAspectX == 0.0 ? 1.0 : theApp.m_dAspectX;
    double aspectY = theApp.m_dAspectY == 0.0 ? 1.0 : theApp.m_dAspectY;
    const long W = Truncate((double)(designWidth / 2) * aspectX);
    const long H = std::labs(designHeight) * 9 / 20;
    const long W2 = Truncate((double)W * aspectY);

    const double kX = 0.753099173553719;
    const double kY = -0.8017366136034731;
    long largestX2 = 0, largestY2 = 0;
    BOOL hasCloseButton = FALSE;
    // One row of the item list; its geometry in dialog units where it has numbers of its own.
    struct TemplateRow
    {
        CString head, geometry, tail;
        BOOL numeric = FALSE, label = FALSE, button = FALSE, visible = TRUE;
        long x = 0, y = 0, w = 0, h = 0;
    };
    std::vector<TemplateRow> templateRows;
    for (int i = 0; i < n; ++i) {
        const CString& kind = kinds[i];
        const BOOL grid = BeginsWith(kind, "Grid Table");
        int gridIndex = -1;
        if (grid) {
            long id = TextToLong(ids[i]);
            for (int t = 0; t < m_nGridCount && t < 10; ++t)
                if (m_nGridColumnItems[t][0] == id)
                    gridIndex = t;
            if (gridIndex < 0)
                continue;
        }
        if ((BeginsWith(kind, "Button Cancel") || BeginsWith(kind, "Button Close") || BeginsWith(kind, "Button OK")) &&
            visibility[i].IsEmpty())
            hasCloseButton = TRUE;

        const int* r = rectangles + 4 * i;
        long X1 = Truncate(r[0] * theApp.m_dScaleX * kX), Y1 = Truncate(r[1] * theApp.m_dScaleY * kY);
        long X2 = Truncate(r[2] * theApp.m_dScaleX * kX), Y2 = Truncate(r[3] * theApp.m_dScaleY * kY);
        largestX2 = std::max(largestX2, X2);
        largestY2 = std::max(largestY2, Y2);
        if (kind == "Label") {
            long h = Y2 - Y1;
            Y1 = Truncate(Y1 + 0.25 * h);
            Y2 = Truncate(Y2 - 0.2 * h);
        }

        TemplateRow row;
        row.label = kind == "Label";
        row.button = BeginsWith(kind, "Button");
        row.visible = visibility[i].Find("NOT WS_VISIBLE") < 0;
        const BOOL collapsed = characterGrid && columnWidths[i] == "0";
        if (grid) {
            // The grid item's first row on the form, in list order.
            long wideNo = 0;
            const long itemId = TextToLong(ids[i]);
            for (const CFormItemRow& formRow : FormItemRows(formId))
                if (formRow.itemId == itemId) {
                    wideNo = formRow.wideNo;
                    break;
                }
            if (m_nPhalanxCols > 0 && wideNo != 0) {
                row.geometry = "0,0," + IntToText((int)W2) + "," + IntToText((int)H) + "; ";
            } else if (collapsed) {
                row.geometry = "0,0,1,1;";
            } else {
                long G = Truncate((double)(m_nGridWidth[gridIndex] * 13 / 20) * theApp.m_dScaleX * kX);
                row.numeric = TRUE;
                row.x = X1 * 13 / 20;
                row.y = Y1 * 14 / 25;
                row.w = G < W2 ? G : W2;
                row.h = G < W2 ? (Y2 - Y1) * 14 / 25 : H;
            }
        } else if (collapsed) {
            row.geometry = "0,0,0,1;";
        } else {
            row.numeric = TRUE;
            row.x = X1 * 13 / 20;
            row.y = Y1 * 14 / 25;
            row.w = BeginsWith(kind, "Button") ? (X2 - X1) * 15 / 20
                    : kind == "Label"          ? (X2 - X1) * 13 / 20 + 3
                                               : (X2 - X1) * 13 / 20;
            if (kind == "EditBoxMemo")
                row.h = std::max(14L, (Y2 - Y1) * 14 / 25); // as high as designed, one line at least
            else if (BeginsWith(kind, "EditBox"))
                row.h = 14;
            else if (kind == "Label")
                row.h = (Y2 - Y1) * 14 / 25;
            else
                row.h = (Y2 - Y1) * 14 / 25 >= 20 ? (Y2 - Y1) * 14 / 25 : (Y2 - Y1) * 16 / 25;
            // A label of one line (a line of the template's font is 8 units high) is as wide as
            // its caption at least. Its stored width is the one the designer last drew it with,
            // and a label the designer never drew (placed below the part of the form its window
            // showed) keeps the width every new item starts with, too narrow for most captions:
            // on screen it would show only its first word.
            if (kind == "Label" && row.h < 2 * 8)
                row.w = std::max(row.w, LabelTextUnits(types[i]));
        }

        // The name cell always holds the item's name: the pattern makes the control's identifier
        // of it, which must be the one the resource header defines; the caption comes from the
        // type text.
        CString style = styles[i];
        if (style == "Submit" || style == "submit")
            style.Empty();
        row.head = stem + "; " + names[i] + "; " + ids[i] + "; " + kind + "; " + types[i] + ";\t";
        row.tail = style + "; " + IntToText(alignments[i]) + "; " + visibility[i] + ";\r\n";
        templateRows.push_back(row);
    }
    // A label never covers the box it stands before: where the design lets it run on over a box
    // that begins on its line, the label ends before that box (in the dialog's font a label's
    // text may also need more room than the design gave it, and its control shows only that).
    // Nor does a button cover the control after it on its line: a button's width is scaled wider
    // than the distances between items, so buttons the design puts side by side would run into
    // one another.
    for (TemplateRow& label : templateRows) {
        if (!(label.label || label.button) || !label.numeric)
            continue;
        for (const TemplateRow& other : templateRows) {
            if ((label.label && other.label) || &other == &label || !other.numeric || other.w <= 0 || other.h <= 0)
                continue;
            const BOOL sameLine = other.y < label.y + label.h && label.y < other.y + other.h;
            if (sameLine && other.x > label.x && other.x < label.x + label.w)
                label.w = std::max(1L, other.x - label.x - 1);
        }
    }
    // The frame holds every control it shows, with a margin: a button laid out wider in the design
    // than the form's window left room for is never cut at the frame's edge.
    const long kMargin = 7;
    long frameW = W, frameH = H;
    for (const TemplateRow& row : templateRows)
        if (row.numeric && row.visible) {
            frameW = std::max(frameW, row.x + row.w + kMargin);
            frameH = std::max(frameH, row.y + row.h + kMargin);
        }
    CString rows = "Dialog_Item_List(1,2,3,4,5,6,7,8,9)\r\n";
    for (const TemplateRow& row : templateRows) {
        const CString geometry = row.numeric ? IntToText((int)row.x) + "," + IntToText((int)row.y) + "," +
                                                   IntToText((int)row.w) + "," + IntToText((int)row.h) + "; "
                                             : row.geometry;
        rows += row.head + geometry + row.tail;
    }

    CString text = WebApplicationEntry(m_nWebServerMode);
    text += "DialogType = " + dialogType + ";\r\n";
    text += "DialogFrameIdentity = " + dialogId + ";\r\n";
    text += "DialogFormName_ID = " + formName + ";\r\n";
    text += "FormPhalanx_Cols = " + IntToText(m_nPhalanxCols) + ";\r\n";
    text += "FormPhalanx_Rows = " + IntToText(m_nPhalanxRows) + ";\r\n";
    text += "DialogFramePositionSize =  0,0," + IntToText((int)frameW) + "," + IntToText((int)frameH) + ";\r\n";
    text += hasCloseButton ? "DialogFormNoCancelButton = 0;\r\n" : "DialogFormNoCancelButton = 1;\r\n";
    text += "DialogCaptionTitle = " + ResourceScriptString(caption) + ";\r\n";
    text += rows;
    text += "\r\nTextboxChangeFunctionInFormDlgFileOne(1)\r\n";
    for (CGenMatterRecord* item : RecordsOf(m_pFormItemList))
        if (FormItemFormOf(*item) == formId && BeginsWith(FormItemKindOf(*item), "EditBox") && (FormItemFlagsOf(*item) & 0x2000))
            text += IntToText((int)FormItemIdOf(*item)) + "\r\n";
    text += "\r\n\r\n";

    const CString formText = "The form  '" + formTitle + "' (id = " + IntToText((int)formId) + ")  is designed too ";
    if (W2 > largestX2 + 200 &&
        TellUser(formText + "wide than required. Do you want go back to fix this problem ?", MB_YESNO) == IDYES) {
        SetError(1);
        return FALSE;
    }
    if (H > largestY2 + 200 &&
        TellUser(formText + "high than required or no text box. Do you want go back to fix this problem ?",
                      MB_YESNO) == IDYES) {
        SetError(1);
        return FALSE;
    }
    return AppendResourcePattern("\\Resource\\Resource_Dialog\\FormDialog_Dialog", text, m_strDialogAddInRcFile);
}

// ---- The entry points ----

BOOL CCodeGenerator::BuildFormViewResources(CString stem, CString dialogId, CString menuId, CString commandId,
                                            long formId, CString formName, CString formTitle, CString caption)
{
    return BuildFormResources(FALSE, stem, dialogId, menuId, commandId, formId, formName, formTitle, caption);
}

BOOL CCodeGenerator::BuildDialogResources(CString stem, CString dialogId, CString menuId, CString commandId,
                                          long formId, CString formName, CString formTitle, CString caption)
{
    return BuildFormResources(TRUE, stem, dialogId, menuId, commandId, formId, formName, formTitle, caption);
}

BOOL CCodeGenerator::BuildFormResources(BOOL bDialog, CString stem, CString dialogId, CString menuId,
                                        CString commandId, long formId, CString formName, CString formTitle,
                                        CString caption)
{
    // A refused form shows its reason, flags the run and adds nothing to the resource texts.
    auto refuse = [this](const CString& text) {
        TellUser(text, MB_OK);
        SetError(1);
        return FALSE;
    };

    std::vector<FormResourcesFormItem> items;
    std::vector<AcceleratorRow> accelerators;
    std::set<std::string> identifiersSeen;
    // The form's items in list order; within a writing run from the run's single read.
    for (const CFormItemRow& formRow : FormItemRows(formId)) {
        const CGenMatterRecord* record = FindObjectRecord(formRow.itemId);
        if (!record)
            continue;
        const CString itemType = formRow.itemType;
        FormResourcesFormItem item;
        item.columnWidth = IntToText((int)formRow.wideNo);
        item.name = ObjectNameOf(*record);
        item.id = IntToText((int)ObjectIdOf(*record));

        const CString& hiding = formRow.hiding;
        if (BeginsWith(itemType, "EditBox") && itemType != "EditBoxPassword") {
            // The resource pattern makes an "EditBoxMemo" a box of many lines.
            item.kind = IsMultiLineTextType(ObjectDataTypeOf(*record)) ? "EditBoxMemo" : "EditBox";
        } else if (BeginsWith(itemType, "ComboBox")) {
            item.kind = "ComboBox";
        } else if (BeginsWith(itemType, "ListBox")) {
            item.kind = "ListBox";
        } else if (!bDialog && BeginsWith(itemType, "Grid Table") &&
                   (hiding == "TRUE" || hiding == "true" || hiding == "1")) {
            item.kind = "ListBox";
        } else if (BeginsWith(itemType, "Grid Table")) {
            item.kind = "Grid Table";
            // Only the first column item of a grid becomes a control.
            BOOL first = FALSE;
            for (int t = 0; t < m_nGridCount && t < 10; ++t)
                if (m_nGridColumnItems[t][0] == ObjectIdOf(*record))
                    first = TRUE;
            if (!first)
                continue;
        } else {
            item.kind = itemType;
            if (itemType.IsEmpty()) {
                return refuse(CString("The item type name is empty! please check the list pFormSubMatterSet.") +
                              "Formming_Matter ID = " + IntToText((int)formId) + "\n" +
                              "The SubMatter ID = " + IntToText((int)formRow.itemId) + "\n" +
                              "The Web's SubMatter ID = " + IntToText((int)formRow.webItemId) + "\n");
            }
        }

        if (BeginsWith(itemType, "Picture")) {
            // Only the file's name counts: the picture itself is one of the project's picture
            // resources, listed from the project's picture folders.
            CString file = theModelService.GetTextWithNames(formRow.picture, 0);
            int slash = file.ReverseFind('\\');
            if (slash < 0)
                slash = file.ReverseFind('/');
            file = file.Mid(slash + 1);
            int dot = file.ReverseFind('.');
            CString extension = dot < 0 ? CString() : file.Mid(dot + 1);
            extension.Trim();
            extension.MakeUpper();
            struct PictureKind
            {
                const char* extension;
                const char* suffix;
                const char* kind;
            };
            static const PictureKind kPictures[] = {{"ICO", "__ICON", "Icon"},
                                                    {"BMP", "__BITMAP", "Bitmap"},
                                                    {"JPEG", "__JPEG", "Jpeg"},
                                                    {"JPG", "__JPEG", "Jpeg"},
                                                    {"AVI", "__AVI", "Avi"}};
            const PictureKind* picture = nullptr;
            for (const PictureKind& p : kPictures)
                if (dot >= 0 && extension == p.extension)
                    picture = &p;
            if (picture) {
                item.type = IdentifierOf("IDR_Resource__" + file.Left(dot) + picture->suffix);
                item.kind = picture->kind;
            } else if (!bDialog) {
                if (dot < 0)
                    return refuse("File (= " + file + ") name error!" + "It has no dot '.'.");
                return refuse("File (= " + file + ") name error!" +
                              "It must have one of '.ico', '.bmp', '.jpeg', '.jpg', '.avi'");
            }
        } else if (!bDialog) {
            item.type = ResourceScriptString(ObjectShowNameOf(*record));
            if (item.type.IsEmpty()) {
                return refuse(CString("The type name is empty! please check the list pMatterFormObList1.") +
                              "Matter ID = " + item.id + "\n" + "Matter name = " + item.name + "\n" +
                              "SubMatter ID = " + IntToText((int)ObjectOwnerOf(*record)) + "\n" +
                              "SubMatter name = " + ObjectOwnerNameOf(*record) + "\n");
            }
        } else {
            item.type = ResourceScriptString(ObjectFormShowNameOf(*record));
        }

        const double scale = m_dResourceScale;
        item.rect[0] = (int)Truncate(formRow.x1 * scale);
        item.rect[1] = (int)Truncate(formRow.y1 * scale);
        item.rect[2] = (int)Truncate(formRow.x2 * scale);
        item.rect[3] = (int)Truncate(formRow.y2 * scale);
        if (BeginsWith(itemType, "ComboBox"))
            item.rect[3] = item.rect[1] + (int)Truncate((double)(item.rect[3] - item.rect[1]) * (formRow.lineNumber + 1));

        item.styles = formRow.styles;
        const BOOL hidden = formRow.hiding == "TRUE";
        const BOOL disabled = formRow.unable == "TRUE";
        item.visibility = hidden && disabled ? " NOT WS_VISIBLE | WS_DISABLED| "
                          : hidden           ? " NOT WS_VISIBLE| "
                          : disabled         ? " WS_DISABLED| "
                                             : "";
        item.alignment = (int)formRow.alignText;

        const CString& kind = item.kind;
        if (BeginsWith(kind, "Grid Table")) {
            int cut = stem.ReverseFind(bDialog ? 'D' : 'V');
            item.identifier = "IDC_" + stem.Left(cut < 0 ? 0 : cut) + "_" + item.id + "GRID";
        } else if (BeginsWith(kind, "EditBox") || BeginsWith(kind, "Label") || kind == "GroupBox" ||
                   BeginsWith(kind, "Button") || BeginsWith(kind, "Combo") || BeginsWith(kind, "List") ||
                   BeginsWith(kind, "CheckBox") || BeginsWith(kind, "Radio") || BeginsWith(kind, "Directory") ||
                   kind == "Picture" || kind == "Edit Window" || kind == "Icon" || kind == "Bitmap" || kind == "Jpeg" ||
                   kind == "Avi") {
            // Blanks and other characters of item names never reach an identifier.
            item.identifier = IdentifierOf("IDC_" + stem + "_Form_" + item.name + "_" + item.id);
        } else {
            if (bDialog)
                return refuse("sItemIdentities[lItem_Ind] is empty as '" + kind + " ! Please check.\n");
            return refuse("sItemIdentities[lItem_Ind] is empty as type '" + kind + "' ! Please check.\n");
        }
        // Two items whose identifiers are one after cleaning would be one control with two numbers.
        if (!identifiersSeen.insert(item.identifier.Str()).second) {
            return refuse("Two items of the form (id = " + IntToText((int)formId) + ") have the same control identifier '" +
                          item.identifier + "'. Please give one of them another name.");
        }
        items.push_back(item);

        const CString attribute = formRow.buttonAttribute;
        if (!attribute.IsEmpty() && BeginsWith(itemType, "Button")) {
            int first = attribute.Find(';');
            int second = first < 0 ? -1 : attribute.Find(';', first + 1);
            int third = second < 0 ? -1 : attribute.Find(';', second + 1);
            if (third < 0) {
                CString text = "Error: a form's object (id = " + IntToText((int)formId) +
                               ")  has a wrong 'Button Atribute': \n" + attribute;
                TellUser(text, MB_OK);
                theApp.WriteLog(text);
            } else {
                AcceleratorRow row;
                row.key = attribute.Mid(first + 1, second - first - 1);
                row.modifier = attribute.Mid(second + 1, third - second - 1);
                row.type = attribute.Mid(third + 1);
                row.target = IdentifierOf("IDC_" + stem + "_FORM_" + item.name + "_" + item.id);
                accelerators.push_back(row);
            }
        }
    }

    long designWidth = 0, designHeight = 0;
    if (const CGenMatterRecord* form = FindObjectRecord(formId)) {
        designWidth = ObjectXOf(*form);
        designHeight = ObjectYOf(*form);
    }

    const int n = (int)items.size();
    std::vector<CString> identifiers, kinds, columnWidths, names, ids, types, styles, visibility;
    std::vector<int> rectangles, alignments;
    for (const FormResourcesFormItem& item : items) {
        identifiers.push_back(item.identifier);
        kinds.push_back(item.kind);
        columnWidths.push_back(item.columnWidth);
        names.push_back(item.name);
        ids.push_back(item.id);
        types.push_back(item.type);
        styles.push_back(item.styles);
        visibility.push_back(item.visibility);
        alignments.push_back(item.alignment);
        rectangles.insert(rectangles.end(), item.rect, item.rect + 4);
    }
    // The form's command, template and menu; nothing in a generated program names a control
    // that hides its scroll bars, so no id is defined for one.
    identifiers.push_back(commandId);
    identifiers.push_back(dialogId);
    identifiers.push_back(menuId);

    std::vector<CString> targets, keys, modifiers, accelTypes;
    for (const AcceleratorRow& row : accelerators) {
        targets.push_back(row.target);
        keys.push_back(row.key);
        modifiers.push_back(row.modifier);
        accelTypes.push_back(row.type);
    }

    // Every writer runs, also after one has failed.
    BOOL ok = AddResourceSymbols(n + 3, identifiers.data());
    ok &= BuildDialogTemplateText(bDialog ? "Dialog" : "Form", formTitle, caption, formId, formName, dialogId,
                                  designWidth, designHeight, n, kinds.data(), columnWidths.data(), stem, names.data(),
                                  ids.data(), types.data(), rectangles.data(), styles.data(), alignments.data(),
                                  visibility.data());
    ok &= BuildFormMenuText(menuId, formName, bDialog ? 1 : 0);
    ok &= BuildFormIconText(menuId);
    ok &= BuildFormStringTableText(menuId, formName);
    ok &= BuildFormAcceleratorText(menuId, (int)accelerators.size(), targets.data(), keys.data(), modifiers.data(),
                                   accelTypes.data());
    return ok ? TRUE : FALSE;
}
