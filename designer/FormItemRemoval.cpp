// Deleting an item of a designed form: the Delete command's guards, the removal of the selected
// item with every reference the form and its callers keep to it, and the item's own object.

#include "designer/FormingMatterView.h"

#include "common/Globals.h"
#include "common/LabelText.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OneOf.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "designer/DesignerGlobals.h"
#include "designer/DesignerText.h"
#include "diagram/GraphicsContainer.h"
#include "model/MatterObject.h"
#include "model/ModelItem.h"
#include "model/ModelObject.h"
#include "model/ModelService.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageBox.h"

#include <vector>

namespace {

// Whether the reference stands in the text as a whole name.
BOOL HasWholeName(const CString& text, const CString& reference)
{
    CString copy = text;
    ReplaceWholeName(copy, reference, "\x01");
    return copy != text;
}

// Cuts every label with the id out of the list, starting the walk again after each cut; with the
// separator rule one ";" before the label goes with it. Returns the number of labels cut.
int CutLabels(CString& list, const CString& id, BOOL bSeparatorRule, int maxCuts = -1)
{
    int cuts = 0;
    int pos = 0;
    CString name, labelId, before, after;
    while (maxCuts < 0 || cuts < maxCuts) {
        if (!FindNextLabel(pos, list, name, labelId, before, after))
            break;
        if (labelId != id)
            continue;
        if (bSeparatorRule && before.Right(1) == ";")
            before = before.Left(before.GetLength() - 1);
        list = before + after;
        ++cuts;
        pos = 0;
    }
    return cuts;
}

CString ItemNote(const char* column, const CString& id, const char* what)
{
    return CString("Note! the '") + column + "' of item (id = " + id + ") has been " + what +
           " also. Please check entire form again.";
}

// The kinds of button that open another form as a dialog.
BOOL OpensFormAsDialog(const CString& kind)
{
    return IsOneOf(kind, {"Button Add", "Button Change", "Button Select Changing", "Button Input", "Button Output",
                          "Button Web", "Button OK", "Button Create", "Button Move", "Button Replace", "Button Run",
                          "Button Display All", "Button Open", "Button Make Message", "Button Open Message"}) ||
           BeginsWith(kind, "Button Transfer");
}

} // namespace

void CFormingMatterDoc::RemoveSelectedItem()
{
    if (m_listItems.IsEmpty())
        return;
    m_bModified = TRUE;
    ::SetCursor(WaitCursor);
    auto* pX = static_cast<CFormSubMatterObject*>(m_listItems.GetHead());
    const long n = pX->SubMatter_ID, f = pX->FormingMatter_ID;
    const CString nText = DecimalText(n), reference = ":" + nText;
    if (pX->Item_Type != "Label") {
        CString question = NativeLanguageMode == 1 ? "你真的要删除它:  '%1' ?" : "Do you really want to delete '%1'?";
        question.Replace("%1", pX->Name + " :" + nText);
        if (AfxMessageBox(question, MB_YESNO) != IDYES)
            return;
    }

    // What the removal changes in memory, kept so that a refused database change puts it back.
    std::vector<std::pair<CFormSubMatterObject*, CFormSubMatterObject>> before;
    m_listItems.RemoveHead();
    for (POSITION pos = m_listItems.GetHeadPosition(); pos;) {
        auto* pItem = static_cast<CFormSubMatterObject*>(m_listItems.GetNext(pos));
        before.emplace_back(pItem, *pItem);
    }
    const CString oldReturnVariables = m_strDialogReturnVariables;
    BOOL bMemberRemoved = FALSE;

    const BOOL written = CModelObject::WriteInTransaction([&] {
        const CString& kind = pX->Item_Type;
        if (!pX->m_bFromDatabaseTable &&
            (IsOneOf(kind, {"Label", "GroupBox", "Picture", "Directory Tree", "Grid"}) || IsButtonKind(kind))) {
            CObList& members = m_pFormObject->m_memberList;
            for (POSITION pos = members.GetHeadPosition(); pos;) {
                const POSITION at = pos;
                auto* pLink = static_cast<CSubMatterLink*>(members.GetNext(pos));
                if (pLink->m_nSubMatterID == n) {
                    members.RemoveAt(at);
                    delete pLink;
                    bMemberRemoved = TRUE;
                    break;
                }
            }
            CMatterObject::Save(m_pFormObject);
        }
        {
            CFormSubMatterSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "FormingMatter_ID = " + DecimalText(f) + " AND SubMatter_ID = " + nText;
            set.Open(-1, 0, 0);
            if (!set.IsEOF())
                set.Delete();
            set.Close();
        }

        for (POSITION pos = m_listItems.GetHeadPosition(); pos;) {
            auto* pY = static_cast<CFormSubMatterObject*>(m_listItems.GetNext(pos));
            const CString id = DecimalText(pY->SubMatter_ID);
            if (pY->Equal_To_Data == n) {
                pY->Equal_To_Data = -1;
                pY->Filter_Rule.Empty();
                if (HasWholeName(pY->ResetData, reference))
                    pY->ResetData.Empty();
                AfxMessageBox(NativeLanguageMode == 1
                                  ? "注意! 在项( 编号= " + id + " ) 中'ResetData'或'Equal_To_Data' 的内容也已被删除。请再次检查整个窗体。"
                                  : "Note! the 'ResetData' or 'Equal_To_Data' of item (id = " + id +
                                        ") has been deleted also. Please check entire form again.");
            }
            if (HasWholeName(pY->Filter_Rule, reference)) {
                pY->Filter_Rule.Empty();
                AfxMessageBox(ItemNote("Filter_Rule", id, "deleted"));
            }
            if (HasWholeName(pY->ResetData, reference)) {
                pY->ResetData.Empty();
                AfxMessageBox(ItemNote("ResetData", id, "deleted"));
            }
            if (HasWholeName(pY->Condition_Of_Hiding, reference)) {
                pY->Condition_Of_Hiding = "FALSE";
                AfxMessageBox(ItemNote("Condition_Of_Hiding", id, "deleted"));
            }
            if (HasWholeName(pY->Condition_Of_Unable, reference)) {
                pY->Condition_Of_Unable = "FALSE";
                AfxMessageBox(ItemNote("Condition_Of_Unable", id, "deleted"));
            }
            while (CutLabels(pY->Form_Special, nText, TRUE, 1) > 0)
                AfxMessageBox(ItemNote("Final_Value", id, "updated"));
            while (CutLabels(pY->Same_Database_Data, nText, TRUE, 1) > 0)
                AfxMessageBox(ItemNote("Same_Database_Data", id, "updated"));
        }

        // The form's return list loses the item; P is the position it had (-1 when none).
        int p = -1;
        {
            CFormAndTransferSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "FormingMatter_ID = " + DecimalText(f);
            set.Open(-1, 0, 0);
            if (!set.IsEOF()) {
                set.Edit();
                CString list = theModelService.RefreshIdListNames(set.m_Dialog_Return_Variables);
                int pos = 0, index = 0;
                CString name, labelId, textBefore, textAfter;
                while (FindNextLabel(pos, list, name, labelId, textBefore, textAfter)) {
                    if (labelId == nText) {
                        if (textBefore.Right(1) == ";")
                            textBefore = textBefore.Left(textBefore.GetLength() - 1);
                        list = textBefore + textAfter;
                        p = index;
                        break;
                    }
                    ++index;
                }
                set.m_Dialog_Return_Variables = theModelService.KeepColonParts(list);
                set.Update();
                m_strDialogReturnVariables = set.m_Dialog_Return_Variables;
            }
            set.Close();
        }

        // The buttons of any form that open this form as a dialog.
        {
            CFormSubMatterSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "Run_A_Dialog_Form = " + DecimalText(f);
            set.Open(-1, 0, 0);
            for (; !set.IsEOF(); set.MoveNext()) {
                if (!OpensFormAsDialog(set.m_Item_Type))
                    continue;
                CString list = theModelService.GetTextWithNames(set.m_Form_Special, 0);
                int pos = 0, index = 0;
                CString name, labelId, textBefore, textAfter;
                BOOL found = FALSE;
                while (FindNextLabel(pos, list, name, labelId, textBefore, textAfter)) {
                    if (index >= p && labelId == nText) {
                        found = TRUE;
                        break;
                    }
                    ++index;
                }
                name.TrimRight();
                if (!found || name.IsEmpty())
                    continue;
                const CString formText = DecimalText(set.m_FormingMatter_ID);
                AfxMessageBox(NativeLanguageMode == 1
                                  ? "注意! 本窗体 ( 编号= " + formText + ") 已被更新, 再次检查新的形式."
                                  : "Note! form (id = " + formText + ") has been updated. Please check the new form again.");
                if (textBefore.Right(1) == ";")
                    textBefore = textBefore.Left(textBefore.GetLength() - 1);
                list = textBefore + textAfter;
                set.Edit();
                set.m_Form_Special = StripLabelNames(0, list);
                set.Update();
            }
            set.Close();
        }
        {
            CFormSubMatterSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "Run_A_Dialog_Form = " + DecimalText(f);
            set.Open(-1, 0, 0);
            for (; !set.IsEOF(); set.MoveNext()) {
                if (!OpensFormAsDialog(set.m_Item_Type))
                    continue;
                CString list = theModelService.GetTextWithNames(set.m_Same_Database_Data, 0);
                while (CutLabels(list, nText, FALSE, 1) > 0)
                    AfxMessageBox(ItemNote("Same_Database_Data", nText, "deleted"));
                set.Edit();
                set.m_Same_Database_Data = StripLabelNames(0, list);
                set.Update();
            }
            set.Close();
        }
    });

    if (!written) {
        // The form stays as it was: the item comes back at the head, the other items get their
        // values back, and the form object its member.
        for (auto& [pItem, copy] : before)
            *pItem = copy;
        m_listItems.AddHead(pX);
        m_strDialogReturnVariables = oldReturnVariables;
        if (bMemberRemoved)
            m_pFormObject->Load(m_pFormObject->m_nMatterID);
        AfxMessageBox("The item could not be deleted: the model database refused the change.");
        return;
    }
    m_rowCopies.erase(pX->FormSubMatter_Tag);
    delete pX;
}

void CFormingMatterView::OnDelete()
{
    if (!theModelDatabase.m_pDatabase || !theModelDatabase.m_pDatabase->IsOpen())
        return;
    CFormingMatterDoc* pDoc = GetDocument();
    if (!pDoc || !pDoc->m_pFormObject || pDoc->m_listItems.IsEmpty())
        return;
    const POSITION hit = HitTestItem(m_nDragLastX, m_nDragLastY);
    if (!hit)
        return;
    CObList& items = pDoc->m_listItems;
    auto* pItem = static_cast<CFormSubMatterObject*>(items.GetHead());
    auto* pHit = static_cast<CFormSubMatterObject*>(items.GetAt(hit));
    // The item at the pointer must be the selected one: the removal takes the selected item, and
    // the process check and the object's deletion must concern that same item.
    if (pHit != pItem) {
        AfxMessageBox("Select the item to delete first.");
        return;
    }
    const long formId = FormId();
    const CString itemText = DecimalText(pItem->SubMatter_ID), formText = DecimalText(formId);
    const BOOL bFromTable = pItem->m_bFromDatabaseTable;
    if (IsOneOf(pItem->Name, {"_IP_Address", "_IP_Not_Permit", "_IP_Time"}) && !(theApp.m_nWorkingPhase & 32)) {
        AfxMessageBox("Warning! It can be done only in 'Technique Spesify' phase, and mostly by the technical leader. ");
        return;
    }
    CString question = "Do you want to delete '%1'?";
    question.Replace("%1", pItem->Name + " :" + itemText);
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    auto isSaving = [](const CString& kind) { return BeginsWith(kind, "Button Save") || BeginsWith(kind, "Button OK"); };
    if (isSaving(pItem->Item_Type)) {
        BOOL deleteSeen = FALSE, otherSaving = FALSE;
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "FormingMatter_ID = " + formText;
        set.Open(-1, 0, 0);
        for (; !set.IsEOF() && !otherSaving; set.MoveNext()) {
            if (isSaving(set.m_Item_Type) && set.m_SubMatter_ID != pItem->SubMatter_ID)
                otherSaving = TRUE;
            else if (set.m_Item_Type == "Button Delete")
                deleteSeen = TRUE;
        }
        set.Close();
        if (deleteSeen && !otherSaving) {
            AfxMessageBox(CString("Wrong! this 'button Save' is only stored can not be removed,\n") +
                          "otherwise the 'Button Delete' to delete a row on the window does not work completely.");
            return;
        }
    }
    ::SetCursor(WaitCursor);
    {
        BOOL used = FALSE;
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF() && !used; set.MoveNext())
            used = set.m_Run_A_Dialog_Form == formId && set.m_SubMatter_ID == pItem->SubMatter_ID &&
                   (!set.m_Same_Database_Data.IsEmpty() || !set.m_Form_Special.IsEmpty());
        set.Close();
        if (used) {
            AfxMessageBox("Caution! this object ( id=" + itemText +
                          ")has been used in a list box at 'form return value sequence'\n" +
                          "on the current form-object's (id = " + formText + ") definition form.\n" +
                          "You need delete this object in that list box first\n" +
                          "by double-clicking a vacant place of the current form-object (diagram)\n" +
                          "to open its definition form, and to see that list box on the form.");
            return;
        }
    }
    const long memberId = pItem->SubMatter_ID;
    if (!theModelService.CheckObjectUsedInForms(formId, itemText, formId, &memberId, 1))
        return;
    if (!theModelService.CheckObjectUsedInReturnLists(formText, formId, itemText))
        return;
    const CString hitText = DecimalText(pHit->SubMatter_ID);
    {
        CProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Name = '" + SqlQuote(hitText + "::" + pHit->Name + ";") + "'";
        set.Open(-1, 0, 0);
        const BOOL used = !set.IsEOF();
        const long processId = used ? set.m_Process_ID : -1;
        set.Close();
        if (used) {
            AfxMessageBox("This button '" + pHit->Name + "' has been used by process (id=" + DecimalText(processId) + ")\n" +
                          "Please delete the process in the process directory tree first.");
            return;
        }
    }
    if (!DeleteSelectedItem())
        return;
    if (!bFromTable) {
        const BOOL written = CModelObject::WriteInTransaction([&] {
            {
                CMatterSet set(theModelDatabase.m_pDatabase);
                set.m_strFilter = "Matter_ID = " + hitText;
                set.Open(-1, 0, 0);
                if (!set.IsEOF())
                    set.Delete();
                set.Close();
            }
            {
                CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
                set.m_strFilter = "Matter_ID = " + formText + " AND SubMatter_ID = " + hitText;
                set.Open(-1, 0, 0);
                for (; !set.IsEOF(); set.MoveNext())
                    set.Delete();
                set.Close();
            }
            if (CGraphicsContainer* pContainer = theApp.GetDirectoryContainer(1)) {
                pContainer->RemoveNode(hitText, 1);
                pContainer->DeleteRemovedNodeRecords(1);
            }
        });
        if (!written)
            AfxMessageBox("The item's object could not be deleted: the model database refused the change.");
    }
    CSize size;
    ResetPageSize(&size);
}

int CFormingMatterView::DeleteSelectedItem()
{
    if (m_bSelectionShown != 1)
        return 0;
    ::SetCursor(WaitCursor);
    m_bSelectionShown = FALSE;
    CFormingMatterDoc* pDoc = GetDocument();
    if (pDoc->m_listItems.IsEmpty())
        return 0;
    if (theSelectedItem.SubMatter_ID >= 0) {
        CSubmitFormSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Submit_Sub_Matter_ID = " + DecimalText(theSelectedItem.SubMatter_ID);
        set.Open(-1, 0, 0);
        const BOOL submitted = !set.IsEOF();
        set.Close();
        if (FormKind() == "Web Form" && submitted) {
            AfxMessageBox(CString("Caution! a web page is a whole loaded data struction.\n") +
                          "You may delete the entire web page,\n" + "but you can not delete its a part of data.\n");
            return 0;
        }
    }
    CObject* pHead = pDoc->m_listItems.GetHead();
    pDoc->RemoveSelectedItem();
    Invalidate();
    return pDoc->m_listItems.Find(pHead) ? 0 : 1;
}
