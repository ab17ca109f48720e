// The returning-value setting of the form designer: the receiving item chosen by Start setting,
// the items clicked in any designer window, and the storing step that pairs them through the
// forms' return lists. The state lives in theApp, so a setting started in one designer window
// collects the clicks of another.

#include "designer/FormItemRules.h"
#include "designer/FormingMatterView.h"

#include "dialogs/MatchObjectsDlg.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "designer/DesignerGlobals.h"
#include "designer/DesignerText.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kReturnListSize = 100;

BOOL IsSelectorKind(const CString& kind)
{
    return kind == "Directory Tree" || BeginsWith(kind, "ComboBox");
}

// The kinds whose pairs lie on one form: all first items are clicked, then all second items.
BOOL IsPairingKind(const CString& kind)
{
    return kind == "Button Move" || kind == "Button Replace" || kind == "Button Run" || kind == "Button Display All";
}

// The kinds whose pairs lie on two forms (the message buttons too: their pairs cross forms).
BOOL IsSendBackKind(const CString& kind)
{
    return BeginsWith(kind, "Button Add") || BeginsWith(kind, "Button Change") || BeginsWith(kind, "Button Transfer") ||
           BeginsWith(kind, "EditBox") || kind == "Button Select Changing" || kind == "Button Input" ||
           kind == "Button Output" || kind == "Button Open" || kind == "Button Make Message" ||
           kind == "Button Open Message";
}

CString FormReturnValueMatterName(long id)
{
    CString name;
    ReadMatterRow(id, &name, nullptr, nullptr, nullptr);
    return name;
}

// One side of the matching dialog: the heading row, a row of one blank, and a row per pair.
CString MatchingSide(long formId, const long* ids, int n)
{
    CString side = "In form:    " + FormReturnValueMatterName(formId) + ": " + DecimalText(formId) + "; ;";
    for (int i = 0; i < n; ++i) {
        side += FormReturnValueMatterName(ids[i]) + ":" + DecimalText(ids[i]);
        side += i == 0 ? "    " : "";
        if (i + 1 < n)
            side += ";";
    }
    return side;
}

void TrimTrailingSeparators(CString& list)
{
    while (!list.IsEmpty() && list[list.GetLength() - 1] == ';')
        list = list.Left(list.GetLength() - 1);
}

// The list of a form for its return variables: an entry that is one of the ids gets its partner
// (stored and display form), any other entry an empty place; trailing empty places go.
void BuildPairedList(const CString& returnVariables, const long* ids, const long* partners, int n, CString& stored,
                     CString& display)
{
    stored.Empty();
    display.Empty();
    CString variables = returnVariables;
    variables.TrimRight();
    if (variables.IsEmpty())
        return;
    for (CString entry : SplitList(variables)) {
        entry.Trim();
        int i = 0;
        while (i < n && entry != ":" + DecimalText(ids[i]))
            ++i;
        if (i < n) {
            stored += ":" + DecimalText(partners[i]) + ";";
            display += FormReturnValueMatterName(partners[i]) + ":" + DecimalText(partners[i]) + ";";
        } else {
            stored += ";";
            display += ";";
        }
    }
    TrimTrailingSeparators(stored);
    TrimTrailingSeparators(display);
}

} // namespace

void CFormingMatterView::ResetReturnValueSetting()
{
    theApp.m_nReturnValueMode = 0;
    theApp.m_nReturnValueItemId = -1;
    theApp.m_strReturnValueItemType.Empty();
    theApp.m_nReturnSourceFormId = theApp.m_nReturnTargetFormId = -1;
    theApp.m_nReturnSourceCount = theApp.m_nReturnTargetCount = 0;
}

void CFormingMatterView::OnUpdateStartReturnValueSetting(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(theApp.m_nReturnValueMode == 0 && theSelectedItem.SubMatter_ID > -1);
}

void CFormingMatterView::OnStartReturnValueSetting()
{
    ResetReturnValueSetting();
    COrvoApp& app = theApp;
    app.m_nReturnValueItemId = theSelectedItem.SubMatter_ID;
    app.m_nReturnValueFormId = FormId();
    app.m_strReturnValueItemType = theSelectedItem.Item_Type;
    app.m_nReturnValueMode = 1;
    if (IsSelectorKind(app.m_strReturnValueItemType)) {
        app.m_nReturnTargetFormId = app.m_nReturnValueFormId;
        app.m_anReturnTargetIds[0] = app.m_nReturnValueItemId;
        app.m_nReturnTargetCount = 1;
    }
}

void CFormingMatterView::OnReturnValueClick(long formId, long itemId)
{
    COrvoApp& app = theApp;
    if (app.m_nReturnValueMode == 0) {
        ResetReturnValueSetting();
        return;
    }
    const BOOL bSelector = IsSelectorKind(app.m_strReturnValueItemType);
    const BOOL bValid = formId >= 0 && itemId >= 0;
    if (app.m_nReturnSourceFormId == -1 && bValid) {
        app.m_nReturnSourceFormId = formId;
        app.m_anReturnSourceIds[0] = itemId;
        app.m_nReturnSourceCount = 1;
        if (bSelector) {
            if (itemId == app.m_nReturnValueItemId && formId == app.m_nReturnValueFormId) {
                app.m_nReturnSourceFormId = -1;
                app.m_nReturnSourceCount = 0;
            } else {
                StoreReturnValue();
            }
        }
        return;
    }
    if (!bSelector && formId == app.m_nReturnSourceFormId && bValid) {
        // A full list takes no more clicks.
        if (app.m_nReturnSourceCount < kReturnListSize)
            app.m_anReturnSourceIds[app.m_nReturnSourceCount++] = itemId;
        return;
    }
    if (app.m_nReturnTargetFormId == -1 && bValid) {
        app.m_nReturnTargetFormId = formId;
        app.m_anReturnTargetIds[0] = itemId;
        app.m_nReturnTargetCount = 1;
        if (app.m_nReturnSourceCount == 1)
            StoreReturnValue();
        return;
    }
    if (formId == app.m_nReturnTargetFormId && bValid) {
        if (app.m_nReturnTargetCount < kReturnListSize)
            app.m_anReturnTargetIds[app.m_nReturnTargetCount++] = itemId;
        if (app.m_nReturnTargetCount == app.m_nReturnSourceCount)
            StoreReturnValue();
        return;
    }
    ResetReturnValueSetting();
}

void CFormingMatterView::OnUpdateEndReturnValueSetting(CCmdUI* pCmdUI)
{
    const COrvoApp& app = theApp;
    pCmdUI->Enable(IsPairingKind(app.m_strReturnValueItemType) && app.m_nReturnValueMode == 1 &&
                   app.m_nReturnSourceCount >= 2 && app.m_nReturnSourceCount % 2 == 0 &&
                   app.m_nReturnTargetCount == 0);
}

void CFormingMatterView::OnEndReturnValueSetting()
{
    StoreReturnValue();
}

void CFormingMatterView::StoreReturnValue()
{
    COrvoApp& app = theApp;
    const CString kind = app.m_strReturnValueItemType;
    if (IsPairingKind(kind)) {
        const int half = app.m_nReturnSourceCount / 2;
        app.m_nReturnTargetFormId = app.m_nReturnSourceFormId;
        std::copy(app.m_anReturnSourceIds + half, app.m_anReturnSourceIds + 2 * half, app.m_anReturnTargetIds);
        app.m_nReturnSourceCount = app.m_nReturnTargetCount = half;
    }
    app.m_nReturnValueMode = 0;
    const int n = std::min(app.m_nReturnSourceCount, app.m_nReturnTargetCount);
    if (n < 1)
        return;
    const long receivingForm = app.m_nReturnValueFormId;
    if (receivingForm != app.m_nReturnSourceFormId && receivingForm != app.m_nReturnTargetFormId) {
        ResetReturnValueSetting();
        AfxMessageBox("Error! The boxes which are receiving data have not selected on a correct form.");
        return;
    }
    auto exchange = [&]() {
        std::swap(app.m_nReturnSourceFormId, app.m_nReturnTargetFormId);
        std::swap(app.m_nReturnSourceCount, app.m_nReturnTargetCount);
        std::swap(app.m_anReturnSourceIds, app.m_anReturnTargetIds);
    };
    if (IsSendBackKind(kind)) {
        if (app.m_nReturnSourceFormId == app.m_nReturnTargetFormId) {
            ResetReturnValueSetting();
            AfxMessageBox("Error! The boxes which will send data back must be selected on other form.");
            return;
        }
        if (receivingForm == app.m_nReturnSourceFormId)
            exchange();
    }
    if (IsSelectorKind(kind)) {
        if (receivingForm != app.m_nReturnSourceFormId || receivingForm != app.m_nReturnTargetFormId) {
            ResetReturnValueSetting();
            AfxMessageBox("Error! All selected boxes must be on the same form.");
            return;
        }
        if (std::find(app.m_anReturnTargetIds, app.m_anReturnTargetIds + n, app.m_nReturnValueItemId) !=
            app.m_anReturnTargetIds + n)
            exchange();
    }
    // Only buttons, directory trees and combo boxes keep returned values.
    if (!IsButtonKind(kind) && !IsSelectorKind(kind)) {
        ResetReturnValueSetting();
        AfxMessageBox("This item kind keeps no returned value.");
        return;
    }
    const long sourceForm = app.m_nReturnSourceFormId, targetForm = app.m_nReturnTargetFormId;
    const long* sourceIds = app.m_anReturnSourceIds;
    const long* targetIds = app.m_anReturnTargetIds;

    CMatchObjectsDlg dlg;
    dlg.m_strFirstList = MatchingSide(targetForm, targetIds, n);
    dlg.m_strSecondList = MatchingSide(sourceForm, sourceIds, n);
    if (dlg.DoModal() != IDOK)
        return;

    CDatabase* pDb = theModelDatabase.m_pDatabase;
    CString targetVariables, sourceVariables;
    {
        CFormAndTransferSet set(pDb);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(targetForm);
        if (sourceForm != targetForm)
            set.m_strFilter += " OR FormingMatter_ID = " + DecimalText(sourceForm);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            if (set.m_FormingMatter_ID == targetForm)
                targetVariables = set.m_Dialog_Return_Variables;
            if (set.m_FormingMatter_ID == sourceForm)
                sourceVariables = set.m_Dialog_Return_Variables;
        }
        set.Close();
    }
    const long receivingItem = app.m_nReturnValueItemId;
    const CString rowFilter = "FormingMatter_ID = " + DecimalText(targetForm) + " AND  SubMatter_ID = " + DecimalText(receivingItem);
    {
        CFormSubMatterSet set(pDb);
        set.m_strFilter = rowFilter;
        set.Open(-1, 0, 0);
        const BOOL bDefined = !set.IsEOF() && (!set.m_Form_Special.IsEmpty() || !set.m_Same_Database_Data.IsEmpty());
        set.Close();
        if (bDefined && AfxMessageBox("The item box has defined its 'Returned Value'.\n Do you want change the definition ?",
                                      MB_YESNO) == IDNO)
            return;
    }
    CString targetList, targetDisplay, sourceList, sourceDisplay;
    BuildPairedList(targetVariables, targetIds, sourceIds, n, targetList, targetDisplay);
    BuildPairedList(sourceVariables, sourceIds, targetIds, n, sourceList, sourceDisplay);

    const BOOL bTree = kind == "Directory Tree", bCombo = BeginsWith(kind, "ComboBox"), bAdd = kind == "Button Add";
    auto apply = [&](CString& formSpecial, CString& sameData, long& runForm, const CString& target, const CString& source) {
        if (bTree) {
            sameData = target;
            return;
        }
        formSpecial = target;
        runForm = sourceForm;
        if (!bCombo && !bAdd)
            sameData = source;
    };
    {
        CFormSubMatterSet set(pDb);
        set.m_strFilter = rowFilter;
        set.Open(-1, 0, 0);
        if (!set.IsEOF()) {
            set.Edit();
            apply(set.m_Form_Special, set.m_Same_Database_Data, set.m_Run_A_Dialog_Form, targetList, sourceList);
            set.Update();
        }
        set.Close();
    }
    if (CFormSubMatterObject* pItem = FindDocumentItem(GetDocument()->m_listItems, receivingItem))
        apply(pItem->Form_Special, pItem->Same_Database_Data, pItem->Run_A_Dialog_Form, targetDisplay, sourceDisplay);
    AfxMessageBox("Succeed! Yor have set the item ' " + DecimalText(receivingItem) + "' a returned value definition.");
}

void CFormingMatterView::OnUpdateCleanReturnValue(CCmdUI* pCmdUI)
{
    static const char* const kKinds[] = {"Button Add",         "Button Change",      "Button Select Changing",
                                         "Button Input",       "Button Output",      "Button Move",
                                         "Button Replace",     "Button Run",         "Button Display All",
                                         "Button Open",        "Button Make Message", "Button Open Message",
                                         "Directory Tree"};
    const CString& kind = theSelectedItem.Item_Type;
    BOOL bKind = BeginsWith(kind, "Button Transfer") || BeginsWith(kind, "Grid Table") || BeginsWith(kind, "ComboBox") ||
                 BeginsWith(kind, "ListBox") || BeginsWith(kind, "EditBox");
    for (const char* k : kKinds)
        bKind = bKind || kind == k;
    pCmdUI->Enable(theApp.m_nReturnValueMode == 0 && FormId() >= 1 && theSelectedItem.SubMatter_ID >= 1 && bKind);
}

void CFormingMatterView::OnCleanReturnValue()
{
    if (AfxMessageBox("Are you sure that all 'Return Value' setting will be clean up ?", MB_YESNO) != IDYES)
        return;
    ResetReturnValueSetting();
    const long formId = FormId(), id = theSelectedItem.SubMatter_ID;
    const CString kind = theSelectedItem.Item_Type;
    theApp.m_nReturnValueFormId = formId;
    theApp.m_nReturnValueItemId = id;
    theApp.m_strReturnValueItemType = kind;
    const BOOL bTree = kind == "Directory Tree";
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId) + " AND  SubMatter_ID = " + DecimalText(id);
        set.Open(-1, 0, 0);
        if (!set.IsEOF()) {
            set.Edit();
            set.m_Same_Database_Data.Empty();
            if (!bTree) {
                set.m_Form_Special.Empty();
                set.m_Run_A_Dialog_Form = -1;
            }
            set.Update();
        }
        set.Close();
    }
    CObList& items = GetDocument()->m_listItems;
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        auto* pItem = static_cast<CFormSubMatterObject*>(items.GetNext(pos));
        if (pItem->SubMatter_ID != id)
            continue;
        pItem->Same_Database_Data.Empty();
        if (!bTree) {
            pItem->Form_Special.Empty();
            pItem->Run_A_Dialog_Form = -1;
        }
    }
    AfxMessageBox("Succeed! Yor have cleaned the item ' " + theSelectedItem.Name + ":" + DecimalText(id) +
                  "'  a returned value definition.");
}
