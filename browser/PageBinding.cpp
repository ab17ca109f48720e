// The page scan's binding: what the scan read is bound to the model. A page without data
// objects completes the source button's transfer; on other pages each named box of each form
// slot is bound to a form item, and a web form met for the first time gets its process, its
// boxes' reset values, not-empty marks, button processes, used-by actors and button kinds.

#include "browser/WebCaptureSink.h"

#include "browser/CaptureText.h"
#include "browser/IEHtmlView.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/DataTypeKinds.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsContainer.h"
#include "model/MatterObject.h"
#include "model/ModelObject.h"
#include "model/ModelRows.h"
#include "model/ModelService.h"
#include "platform/db/SqlQuote.h"

#include <algorithm>

using capture::Id;
using capture::IsSubmitKind;
using capture::OneOf;

namespace {

constexpr int kFlowX1 = 178, kFlowX2 = 338, kFlowY1 = -300, kFlowY2 = -350;

CString MatterDataType(long id, CString* pName = nullptr)
{
    CString dataType;
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = " + Id(id);
    set.Open(-1, 0, 0);
    if (!set.IsEOF()) {
        dataType = set.m_Data_Type;
        if (pName)
            *pName = set.m_Name;
    }
    set.Close();
    return dataType;
}

// A WORKFLOW_PROCESS row that shows the sub-process in the parent's workflow, unless the
// sub-process is shown in one already.
void AddWorkflowBox(long parentId, long subId)
{
    if (parentId < 0 || subId < 0 || HasRowWhere<CWorkflowSubProcessSet>("Sub_Process_ID = " + Id(subId)))
        return;
    AddModelRow<CWorkflowSubProcessSet>([&](CWorkflowSubProcessSet& set) {
        set.m_WorkflowProcess_ID = parentId;
        set.m_Sub_Process_ID = subId;
        set.m_X1 = kFlowX1;
        set.m_X2 = kFlowX2;
        set.m_Y1 = kFlowY1;
        set.m_Y2 = kFlowY2;
    });
}

// Edits the FORM_SUBMATTER row of the item in the form, when there is one.
template <class TEdit>
void EditFormItem(long formId, long itemId, TEdit edit)
{
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "FormingMatter_ID = " + Id(formId) + " AND SubMatter_ID = " + Id(itemId);
    set.Open(-1, 0, 0);
    if (!set.IsEOF()) {
        set.Edit();
        edit(set);
        set.Update();
    }
    set.Close();
}

// Cuts the entry that begins with the key out of the list: its value runs up to and including
// the first "}" (or, without one, to the end), and the list keeps what follows from the next
// ";" on. The value's braces are dropped.
CString CutBracedEntry(CString& list, int at, int keyLength)
{
    const CString before = list.Left(at);
    CString rest = list.Mid(at + keyLength);
    CString value;
    const int close = rest.Find('}');
    if (close < 0) {
        value = rest;
        rest.Empty();
    } else {
        value = rest.Left(close + 1);
        const int next = rest.Find(';', close + 1);
        rest = next < 0 ? CString() : rest.Mid(next);
    }
    list = before + rest;
    value.Trim();
    if (value.GetLength() > 2)
        value = value.Mid(1, value.GetLength() - 2);
    value.Trim();
    return value;
}

}  // namespace

void CWebCaptureSink::BindPageWithoutDataObjects()
{
    if (m_nCaptureState == 0 && m_pDoc) {
        CDatabase* pDb = theModelDatabase.m_pDatabase;
        // Equal-to fallback: a page of one data name takes the source form's equal-to item.
        if (!m_strPageDataList.IsEmpty() && m_strPageDataList.Find(';') < 0 &&
            (m_strEqualToList == ";" || !m_scan.bExactMatch) && m_scan.nEqualToItemId > -1) {
            CString name;
            CMatterSet set(pDb);
            set.m_strFilter = "Matter_ID = " + Id(m_scan.nEqualToItemId);
            set.Open(-1, 0, 0);
            if (!set.IsEOF()) {
                const CString idText = Id(m_scan.nEqualToItemId);
                m_strEqualToIds = idText + ";";
                m_strEqualToList = set.m_Name + ":" + idText + ";";
                if (!IsKeyOrAutoDataType(set.m_Data_Type))
                    theApp.WriteLog("Note. An loading database's equal-to word is transfered to next page.");
            }
            set.Close();
        }
        // The source button's target row.
        CSubmitTargetsSet set(pDb);
        set.m_strFilter = "FormingMatterID = " + Id(m_pDoc->m_nSourceFormId) +
                          " AND SubMatterID = " + Id(m_pDoc->m_nSourceButtonId);
        set.Open(-1, 0, 0);
        if (set.IsEOF()) {
            set.AddNew();
            set.m_FormingMatterID = m_pDoc->m_nSourceFormId;
            set.m_SubMatterID = m_pDoc->m_nSourceButtonId;
        } else
            set.Edit();
        set.m_FormType = "Web Form";
        set.m_Send_Same_Data_List = m_strEqualToList;
        set.m_Send_Context.Empty();
        set.m_Target_Address = m_pDoc->m_strPagePath;
        set.m_Target_Type = "Web Page";
        set.m_Target_Data_List = m_strPageDataList;
        set.m_Receive_Data_List = m_strPageDataClasses;
        set.m_Target_Net_Host.Empty();
        set.Update();
        set.Close();
    }
    RaiseStateAfterScan(TRUE);
}

void CWebCaptureSink::BindFormSlots()
{
    CPageScan& scan = m_scan;
    CDatabase* pDb = theModelDatabase.m_pDatabase;
    const long nPageId = m_pPageObject ? m_pPageObject->m_nMatterID : -1;
    scan.boundFormNames.clear();
    scan.selfTransferForms.clear();
    scan.strLastRegistration.Empty();
    scan.loadedWebForms.clear();
    for (int f = 0; f < (int)scan.formSlots.size(); ++f) {
        CPageScanSlot& slot = scan.formSlots[f];
        scan.nFormObjectId = -1;
        scan.strFormDataItems.Empty();
        scan.nFormTableIds.clear();
        std::vector<long> collected;
        for (CPageScanBox& box : slot.boxes) {
            if (box.strBoxName.IsEmpty())
                continue;
            long nFormId = -1, nWebItemId = -1, nItemId = -1, nTableId = -1;
            CString itemName, itemDataType;
            int nSize = 10, nMaxLength = 1000;
            CString onSubmit = slot.strFormOnSubmit, method = slot.strFormMethod;
            AnalyseFormFields(nPageId, box.strBoxTag, box.strBoxType, box.strBoxId, box.strBoxClass, box.strBoxName,
                              box.strBoxRawName, box.strBoxValue, nSize, nMaxLength, box.strBoxHref,
                              slot.strFormAction, onSubmit, method, slot.strFormName, slot.strFormLinkName,
                              slot.strFormKind, nFormId, nWebItemId, nItemId, itemName, itemDataType, nTableId,
                              box.nBoxMark);
            box.nBoxItemId = nItemId;
            if (nTableId > -1)
                box.nBoxTableId = nTableId;
            if (m_nCaptureState == 0 && box.strBoxTag == "INPUT") {
                const long w = nWebItemId, s = nItemId;
                if (w > -1 && s != w)
                    m_bBoundInputSeen = TRUE;
                if ((s == w || w == -1) &&
                    !OneOf(box.strBoxType, {"hidden", "HIDDEN", "Hidden", "submit", "SUBMIT", "Submit"}))
                    m_bNoPlainInputSeen = FALSE;
                if (w > -1 && s != w && !IsSubmitKind(box.strBoxType) && IsKeyOrAutoDataType(MatterDataType(s)))
                    slot.bFormKeyBox = 1;
            }
            if (nFormId > -1)
                slot.strFormId = Id(nFormId);
            scan.nFormObjectId = nFormId;
            if (nTableId > -1 &&
                std::find(scan.nFormTableIds.begin(), scan.nFormTableIds.end(), nTableId) == scan.nFormTableIds.end())
                scan.nFormTableIds.push_back(nTableId);
            if (itemDataType.Left(6) != "Button" &&
                std::find(collected.begin(), collected.end(), nItemId) == collected.end()) {
                collected.push_back(nItemId);
                scan.strFormDataItems += (scan.strFormDataItems.IsEmpty() ? ":" : ";:") + Id(nItemId);
            }
        }
        if (scan.nFormObjectId > -1) {
            CFormAndTransferSet set(pDb);
            set.m_strFilter = "FormingMatter_ID = " + Id(scan.nFormObjectId);
            set.Open(-1, 0, 0);
            if (set.IsEOF()) {
                set.AddNew();
                set.m_FormingMatter_ID = scan.nFormObjectId;
            } else
                set.Edit();
            CString items = scan.strFormDataItems;
            items.TrimLeft(' ');
            set.m_Dialog_Return_Variables = items;
            set.Update();
            set.Close();
        }
        if (m_nCaptureState != 0)
            continue;
        const CString N = slot.strFormName + "_" + slot.strFormId;
        if (!HasRowWhere<CProcessSet>("Name = '" + SqlQuote(N) + "'")) {
            CaptureNewWebForm(f, N);
            BindNewFormBoxes(f);
        }
        CheckFormLevel(f);
    }
}

void CWebCaptureSink::CaptureNewWebForm(int f, const CString& N)
{
    CPageScan& scan = m_scan;
    (void)f;
    scan.nFormProcessId = -1;
    // The process row (with its PROCESS_MATTER row and its directory node), shown in the page
    // process's workflow and placed under it in the directory.
    theModelService.CreateProcessRecord(-1, N, &scan.nFormProcessId, -1, "Process Web Form", scan.nFormObjectId,
                                        FALSE);
    const long P = m_pPageObject ? m_pPageObject->m_nFirstProcessID : -1;
    if (P > -1 && scan.nFormProcessId > -1) {
        AddWorkflowBox(P, scan.nFormProcessId);
        if (CGraphicsContainer* pDirectory = theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_PROCESS))
            pDirectory->SetNodeParent(Id(scan.nFormProcessId), Id(P));
    }
}

void CWebCaptureSink::BindNewFormBoxes(int f)
{
    CPageScan& scan = m_scan;
    CPageScanSlot& slot = scan.formSlots[f];
    for (CPageScanBox& box : slot.boxes) {
        scan.bWordTransfer = 0;
        scan.nButtonProcessId = -1;
        if (!IsSubmitKind(box.strBoxType)) {
            if (theOrderEqualLines.IsEmpty() && theOrderParenLines.IsEmpty())
                continue;
            // The reset value ";name:id=value".
            if (!theOrderEqualLines.IsEmpty()) {
                while (theOrderEqualLines.Find(" =") >= 0)
                    theOrderEqualLines.Replace(" =", "=");
                if (theOrderEqualLines.Find(":=") >= 0)
                    theModelService.CheckRuleDataOnWebPage(theOrderEqualLines, scan.nFormObjectId);
                const CString key = ";" + box.strBoxName + ":";
                const int at = theOrderEqualLines.Find(key);
                if (at >= 0) {
                    const CString before = theOrderEqualLines.Left(at);
                    CString rest = theOrderEqualLines.Mid(at + key.GetLength());
                    CString value;
                    const int next = rest.Find(';');
                    if (next < 0) {
                        value = rest;
                        rest.Empty();
                    } else {
                        value = rest.Left(next);
                        rest = rest.Mid(next);
                    }
                    theOrderEqualLines = before + rest;
                    const int eq = value.Find('=');
                    if (eq >= 0) {
                        long itemId = -1;
                        CString idText = value.Left(eq);
                        idText.Trim();
                        CString resetValue = value.Mid(eq + 1);
                        resetValue.Trim();
                        if (!TryTextToLong(idText, itemId))
                            theApp.WriteLog("Caution! the reset value of '" + box.strBoxName +
                                            "' names no item id ('" + idText + "'); it is not set.");
                        else if (itemId > -1 && scan.nFormObjectId > -1)
                            EditFormItem(scan.nFormObjectId, itemId,
                                         [&](CFormSubMatterSet& set) { set.m_ResetData = resetValue; });
                    }
                }
            }
            // The not-empty mark ";name(Not Empty){value}".
            if (!theOrderParenLines.IsEmpty()) {
                CString key = ";" + box.strBoxName + "(Not Empty)";
                int at = theOrderParenLines.Find(key);
                if (at < 0) {
                    key = ";" + box.strBoxName + ":(Not Empty)";
                    at = theOrderParenLines.Find(key);
                }
                if (at >= 0) {
                    const CString value = CutBracedEntry(theOrderParenLines, at, key.GetLength());
                    const BOOL bAllowEmpty = OneOf(value, {"FALSE", "false", "0"});
                    EditFormItem(scan.nFormObjectId, box.nBoxItemId,
                                 [&](CFormSubMatterSet& set) { set.m_Allow_Empty_Value = bAllowEmpty; });
                }
            }
            continue;
        }
        // The button's process, shown in the web form's workflow.
        theModelService.CreateProcessRecord(box.nBoxItemId, "Process_" + box.strBoxName, &scan.nButtonProcessId,
                                            scan.nFormProcessId, box.strBoxType, scan.nFormObjectId, FALSE);
        if (scan.nFormProcessId > -1 && scan.nButtonProcessId > -1)
            AddWorkflowBox(scan.nFormProcessId, scan.nButtonProcessId);
        theModelService.NormalizeSeparatedText(theOrderParenLines, "(", ")");
        // The actors that use the button.
        CString key = ";" + box.strBoxName + "(Button Used By)";
        int at = theOrderParenLines.Find(key);
        if (at < 0) {
            key = ";" + box.strBoxValue + "(Button Used By)";
            at = theOrderParenLines.Find(key);
        }
        if (at >= 0) {
            CString value = CutBracedEntry(theOrderParenLines, at, key.GetLength());
            theModelService.CheckRuleDataOnWebPage(value, scan.nFormObjectId);
            value.Trim();
            CString actors;
            while (!value.IsEmpty()) {
                int sep = value.Find(';');
                if (sep < 0)
                    sep = value.Find(',');
                CString name;
                if (sep < 0) {
                    name = value;
                    value.Empty();
                } else {
                    name = value.Left(sep);
                    value = value.Mid(sep + 1);
                }
                name.Trim();
                CActorSet set(theModelDatabase.m_pDatabase);
                set.m_strFilter = "Name = '" + SqlQuote(name) + "'";
                set.Open(-1, 0, 0);
                if (!set.IsEOF())
                    actors += (actors.IsEmpty() ? ":" : ";:") + Id(set.m_Actor_ID);
                set.Close();
            }
            EditFormItem(scan.nFormObjectId, box.nBoxItemId,
                         [&](CFormSubMatterSet& set) { set.m_Button_Used_By = actors; });
        }
        ChooseButtonKind(box.strBoxValue, box.strBoxName, f);
        CheckButtonRules(f, box);
        BuildButtonSteps(box);
        DrawButtonWorkflow();
    }
}
