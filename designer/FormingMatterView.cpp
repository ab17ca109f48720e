// The form designer's view: activation, painting, opening with default buttons, selection, the
// context menus, moving modes and arrow keys.

#include "designer/FormingMatterView.h"

#include "books/WindowPicture.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "designer/DesignerGlobals.h"
#include "designer/DesignerText.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/GraphicsTree.h"
#include "formrules/FormStore.h"
#include "model/HtmlBookPages.h"
#include "model/MatterObject.h"
#include "model/ModelService.h"
#include "platform/core/Path.h"
#include "platform/gdi/DC.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/CommandIds.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowApi.h"
#include "resource.h"

#include <algorithm>
#include <cstring>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CFormingMatterView, CScrollView)

BEGIN_MESSAGE_MAP(CFormingMatterView, CScrollView)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONDBLCLK()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_DESTROY()
    ON_COMMAND(ID_DESIGNER_DELETE, OnDelete)
    ON_WM_SETCURSOR()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_PAINT()
    ON_COMMAND(ID_MOVING_INDEPENDENT, OnMovingIndependent)
    ON_UPDATE_COMMAND_UI(ID_MOVING_INDEPENDENT, OnUpdateMovingIndependent)
    ON_COMMAND(ID_MOVING_CROSSING_LINE, OnMovingCrossingLine)
    ON_UPDATE_COMMAND_UI(ID_MOVING_CROSSING_LINE, OnUpdateMovingCrossingLine)
    ON_COMMAND(ID_MOVING_RIGHT_BLOCK, OnMovingRightBlock)
    ON_COMMAND(ID_MOVING_BELOW_BLOCK, OnMovingBelowBlock)
    ON_COMMAND(ID_MOVE_ITEM_RIGHT, OnMoveItemRight)
    ON_COMMAND(ID_MOVE_ITEM_LEFT, OnMoveItemLeft)
    ON_COMMAND(ID_MOVE_ITEM_UP, OnMoveItemUp)
    ON_COMMAND(ID_MOVE_ITEM_DOWN, OnMoveItemDown)
    ON_COMMAND(ID_CHANGE_FONT, OnChangeFormFont)
    ON_COMMAND(ID_EXPORT_META_FILE, OnExportMetaFile)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
    ON_WM_SIZE()
    ON_COMMAND(ID_DESIGNER_MOVE_TO_EXTENSION_PAGE, OnMoveToExtensionPage)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_MOVE_TO_EXTENSION_PAGE, OnUpdateDisabledEntries)
    ON_COMMAND(ID_DESIGNER_OPEN_EXTENSION_PAGE, OnOpenExtensionPage)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_OPEN_EXTENSION_PAGE, OnUpdateOpenExtensionPage)
    ON_COMMAND(ID_DESIGNER_OBJECT_DEFINITION, OnObjectDefinition)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_OBJECT_DEFINITION, EmptyHandler)
    ON_COMMAND(ID_DESIGNER_ADD_TRANSFER_SELF_BUTTON, OnAddTransferSelfButton)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_ADD_TRANSFER_SELF_BUTTON, EmptyHandler)
    ON_COMMAND(ID_DESIGNER_ADD_GRID_TABLE_AND_LABEL, OnAddGridTableAndLabel)
    ON_COMMAND(ID_DESIGNER_FIND_ID, OnFindId)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_FIND_ID, EmptyHandler)
    ON_COMMAND(ID_DESIGNER_USED_BY_ACTOR, OnUsedByActor)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_USED_BY_ACTOR, OnUpdateUsedByActor)
    ON_COMMAND(ID_DESIGNER_USED_BY_ACTOR_CONTEXT, OnUsedByActorContext)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_USED_BY_ACTOR_CONTEXT, OnUpdateUsedByActorContext)
    ON_COMMAND(ID_DESIGNER_HELP_FILE, OnHelpFile)
    ON_COMMAND(ID_DESIGNER_HELP_MATTER_FORM, OnHelpMatterForm)
    ON_COMMAND(ID_DESIGNER_ONLY_SHOW_REAL_FORM, OnOnlyShowRealForm)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_ONLY_SHOW_REAL_FORM, OnUpdateOnlyShowRealForm)
    ON_COMMAND(ID_DESIGNER_SHOW_HIDDEN_ITEMS, OnShowHiddenItems)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_SHOW_HIDDEN_ITEMS, OnUpdateShowHiddenItems)
    ON_COMMAND(ID_DESIGNER_FILL_DATABASE_DATA, OnFillDatabaseData)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_FILL_DATABASE_DATA, OnUpdateFillDatabaseData)
    ON_COMMAND(ID_DESIGNER_PASTE_PICTURE_ON_BUTTON, OnPastePictureOnButton)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_PASTE_PICTURE_ON_BUTTON, OnUpdatePastePictureOnButton)
    ON_COMMAND(ID_DESIGNER_CHANGE_ITEM_DATA, OnChangeItemData)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_CHANGE_ITEM_DATA, OnUpdateDesignWebFormOnly)
    ON_COMMAND(ID_DESIGNER_REDUCE_FORM_HEIGHT, OnReduceFormHeight)
    ON_COMMAND(ID_DESIGNER_SET_PHALANX_SIZE, OnSetPhalanxSize)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_SET_PHALANX_SIZE, OnUpdateSetPhalanxSize)
    ON_COMMAND(ID_DESIGNER_AUXILIARY_SETTING, OnAuxiliarySetting)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_AUXILIARY_SETTING, OnUpdateResetValue)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_RESET_NEW_VALUE, OnUpdateResetValue)
    ON_COMMAND(ID_DESIGNER_BUTTON_DYNAMIC_ANALYSIS, OnButtonDynamicAnalysis)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_BUTTON_DYNAMIC_ANALYSIS, EmptyHandler)
    ON_COMMAND(ID_DESIGNER_COMBO_BOX_SAFE_USE, OnComboBoxSafeUse)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_COMBO_BOX_SAFE_USE, OnUpdateComboBoxSafeUse)
    ON_WM_INITMENUPOPUP()
    ON_COMMAND(ID_DESIGNER_DEFINE_FORM_TABLE, OnDefineFormTable)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_DEFINE_FORM_TABLE, EmptyHandler)
    ON_COMMAND(ID_DESIGNER_SET_VALUE_DOCUMENT, OnSetValueDocument)
    // The Add-Text-Box and Add-Button-Box commands.
    ON_COMMAND(ID_DESIGNER_ADD_EDIT_BOX, OnAddEditBox)
    ON_COMMAND(ID_DESIGNER_ADD_EDIT_BOX_AND_LABEL, OnAddEditBoxAndLabel)
    ON_COMMAND(ID_DESIGNER_ADD_PASSWORD_EDIT_BOX, OnAddPasswordEditBox)
    ON_COMMAND(ID_DESIGNER_ADD_COMBO_BOX_AND_LABEL, OnAddComboBoxAndLabel)
    ON_COMMAND(ID_DESIGNER_ADD_LIST_BOX_AND_LABEL, OnAddListBoxAndLabel)
    ON_COMMAND(ID_DESIGNER_ADD_COMBO_BOX, OnAddComboBox)
    ON_COMMAND(ID_DESIGNER_ADD_LIST_BOX, OnAddListBox)
    ON_COMMAND(ID_DESIGNER_ADD_GRID_TABLE, OnAddGridTable)
    ON_COMMAND(ID_DESIGNER_ADD_CHECK_BOX, OnAddCheckBox)
    ON_COMMAND(ID_DESIGNER_ADD_RADIO_BUTTON, OnAddRadioButton)
    ON_COMMAND(ID_DESIGNER_ADD_GROUP_BOX, OnAddGroupBox)
    ON_COMMAND(ID_DESIGNER_ADD_DIRECTORY_TREE, OnAddDirectoryTree)
    ON_COMMAND(ID_DESIGNER_ADD_EDIT_WINDOW, OnAddEditWindow)
    ON_COMMAND(ID_DESIGNER_ADD_PICTURE, OnAddPicture)
    ON_COMMAND(ID_DESIGNER_ADD_LABEL, OnAddLabel)
    ON_COMMAND(ID_DESIGNER_ADD_SAVE_BUTTON, OnAddSaveButton)
    ON_COMMAND(ID_DESIGNER_ADD_CREATE_BUTTON, OnAddCreateButton)
    ON_COMMAND(ID_DESIGNER_ADD_SAVE_NEW_BUTTON, OnAddSaveNewButton)
    ON_COMMAND(ID_DESIGNER_ADD_SAVE_EXISTED_BUTTON, OnAddSaveExistedButton)
    ON_COMMAND(ID_DESIGNER_ADD_OK_CANCEL_BUTTONS, OnAddOkCancelButtons)
    ON_COMMAND(ID_DESIGNER_ADD_CANCEL_BUTTON, OnAddCancelButton)
    ON_COMMAND(ID_DESIGNER_ADD_CLOSE_BUTTON, OnAddCloseButton)
    ON_COMMAND(ID_DESIGNER_ADD_LOGIN_BUTTON, OnAddLoginButton)
    ON_COMMAND(ID_DESIGNER_ADD_LOAD_BUTTON, OnAddLoadButton)
    ON_COMMAND(ID_DESIGNER_ADD_SELECT_BUTTON, OnAddSelectButton)
    ON_COMMAND(ID_DESIGNER_ADD_CLEAN_BUTTON, OnAddCleanButton)
    ON_COMMAND(ID_DESIGNER_ADD_ADD_CHANGE_BUTTONS, OnAddAddChangeButtons)
    ON_COMMAND(ID_DESIGNER_ADD_CHANGE_BUTTON, OnAddChangeButton)
    ON_COMMAND(ID_DESIGNER_ADD_DELETE_BUTTON, OnAddDeleteButton)
    ON_COMMAND(ID_DESIGNER_ADD_DELETE_RECORD_BUTTON, OnAddDeleteRecordButton)
    ON_COMMAND(ID_DESIGNER_ADD_SELECT_DELETING_BUTTON, OnAddSelectDeletingButton)
    ON_COMMAND(ID_DESIGNER_ADD_CLEAN_DATABASE_BUTTON, OnAddCleanDatabaseButton)
    ON_COMMAND(ID_DESIGNER_ADD_ADD_CHANGE_DELETE_BUTTONS, OnAddAddChangeDeleteButtons)
    ON_COMMAND(ID_DESIGNER_ADD_MOVE_REPLACE_BUTTONS, OnAddMoveReplaceButtons)
    ON_COMMAND(ID_DESIGNER_ADD_REPLACE_BUTTON, OnAddReplaceButton)
    ON_COMMAND(ID_DESIGNER_ADD_WEB_BUTTON, OnAddWebButton)
    ON_COMMAND(ID_DESIGNER_ADD_RUN_BUTTON, OnAddRunButton)
    ON_COMMAND(ID_DESIGNER_ADD_MAKE_MESSAGE_BUTTON, OnAddMakeMessageButton)
    ON_COMMAND(ID_DESIGNER_ADD_EXIT_BUTTON, OnAddExitButton)
    ON_COMMAND(ID_DESIGNER_ADD_PROCESS_BUTTON, OnAddProcessButton)
    ON_COMMAND(ID_DESIGNER_ADD_NOTHING, OnAddNothing)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_ADD_SELECT_DELETING_BUTTON, OnUpdateDesignWebFormOnly)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_ADD_CLEAN_DATABASE_BUTTON, OnUpdateCleanDatabase)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_ADD_WEB_BUTTON, OnUpdateDisabledEntries)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_ADD_DELETE_RECORD_BUTTON, OnUpdateDisabledEntries)
    ON_COMMAND(ID_DESIGNER_SET_INITIAL_FROM_NEXT_CLICKED, OnSetInitialFromNextClicked)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_SET_INITIAL_FROM_NEXT_CLICKED, OnUpdateSetInitialFromNextClicked)
    ON_COMMAND(ID_DESIGNER_ERASE_INITIAL_VALUE, OnEraseInitialValue)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_ERASE_INITIAL_VALUE, OnUpdateEraseInitialValue)
    ON_COMMAND(ID_DESIGNER_RESET_NEW_VALUE, OnResetNewValue)
    ON_COMMAND(ID_DESIGNER_EDIT_HIDING_CONDITION, OnEditHidingCondition)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_EDIT_HIDING_CONDITION, OnUpdateHiding)
    ON_COMMAND(ID_DESIGNER_SET_HIDING, OnSetHiding)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_SET_HIDING, OnUpdateHiding)
    ON_COMMAND(ID_DESIGNER_NOT_HIDING, OnNotHiding)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_NOT_HIDING, OnUpdateHiding)
    ON_COMMAND(ID_DESIGNER_EDIT_UNABLE_CONDITION, OnEditUnableCondition)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_EDIT_UNABLE_CONDITION, OnUpdateUnable)
    ON_COMMAND(ID_DESIGNER_SET_UNABLE, OnSetUnable)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_SET_UNABLE, OnUpdateUnable)
    ON_COMMAND(ID_DESIGNER_NOT_SET_UNABLE, OnNotSetUnable)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_NOT_SET_UNABLE, OnUpdateUnable)
    ON_COMMAND(ID_DESIGNER_RUN_PROCESS_AFTER_BUTTON, OnRunProcessAfterButton)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_RUN_PROCESS_AFTER_BUTTON, OnUpdateRunProcessAfterButton)
    ON_COMMAND(ID_DESIGNER_KEYBOARD_FUNCTION, OnKeyboardFunction)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_KEYBOARD_FUNCTION, OnUpdateKeyboardFunction)
    ON_COMMAND(ID_DESIGNER_LOAD_SELECT_RULE, OnLoadSelectRule)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_LOAD_SELECT_RULE, OnUpdateLoadSelectRule)
    ON_COMMAND(ID_DESIGNER_FILL_SEQUENCE_DATA, OnFillSequenceData)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_FILL_SEQUENCE_DATA, OnUpdateFillSequenceData)
    ON_COMMAND(ID_DESIGNER_START_RETURN_VALUE_SETTING, OnStartReturnValueSetting)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_START_RETURN_VALUE_SETTING, OnUpdateStartReturnValueSetting)
    ON_COMMAND(ID_DESIGNER_END_RETURN_VALUE_SETTING, OnEndReturnValueSetting)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_END_RETURN_VALUE_SETTING, OnUpdateEndReturnValueSetting)
    ON_COMMAND(ID_DESIGNER_CLEAN_RETURN_VALUE, OnCleanReturnValue)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_CLEAN_RETURN_VALUE, OnUpdateCleanReturnValue)
    ON_UPDATE_COMMAND_UI(ID_DESIGNER_ADD_MAKE_MESSAGE_BUTTON, OnUpdateDisabledEntries)
END_MESSAGE_MAP()

namespace {

CFormSubMatterObject* FormingMatterViewItemAt(CObList& list, POSITION pos)
{
    return static_cast<CFormSubMatterObject*>(list.GetAt(pos));
}


// The default buttons of a form kind: show name, type and name prefix per slot.
struct DefaultButton
{
    const char* showName;
    const char* type;
    const char* prefix;
};

std::vector<DefaultButton> DefaultButtonsOf(const CString& kind)
{
    if (kind == "Dialog Typing Box")
        return {{"Close", "Button Close", "Close"}, {"Cancel", "Button Cancel", "Cancel"}};
    if (BeginsWith(kind, "Form"))
        return {{"Save", "Button Save", "Save"},     {"Cancel", "Button Cancel", "Cancel"},
                {"Load", "Button Load", "Load"},     {"Delete", "Button Delete", "Delete"},
                {"Add", "Button Add", "Add"},        {"Change", "Button Change", "Change"}};
    if (BeginsWith(kind, "Dialog"))
        return {{"Save", "Button Save", "Save"},     {"Close", "Button Close", "Close"},
                {"Cancel", "Button Cancel", "Cancel"}, {"Load", "Button Load", "Load"},
                {"Delete", "Button Delete", "Delete"}, {"Create", "Button Create", "Create"}};
    if (BeginsWith(kind, "Web Form"))
        return {{"Save New", "Button Save", "Save New"},
                {"Submit", "Button Submit", "Submit"},
                {"Search", "Button Load", "Load"}};
    return {};
}

} // namespace

// A name fit for a file: characters a file name may not hold become "_".
CString FileSafeName(CString name)
{
    for (int i = 0; i < name.GetLength(); ++i) {
        const char c = name[i];
        if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' ||
            c == '|' || (unsigned char)c < 32)
            name.SetAt(i, '_');
    }
    if (name == "." || name == "..")
        name = "_";
    return name;
}

CSize GrowExtentYUp(RECT& extent, int x, int y)
{
    if (x >= 0) {
        if (extent.right < x + 25)
            extent.right = x + 50;
        if (extent.bottom > y - 25)
            extent.bottom = y - 50;
    }
    return CSize(extent.right, -extent.bottom);
}

void InflateRectYUp(RECT& rect, int dx, int dy)
{
    rect.left -= dx;
    rect.right += dx;
    rect.top += dy;
    rect.bottom -= dy;
}

CFormingMatterView::CFormingMatterView()
{
    m_menuContext.LoadMenu(185);
    m_menuContext2.LoadMenu(203);
    ClearSelectionCopy(theSelectedItem);
    ClearSelectionCopy(thePreviousSelectedItem);
    DialogIdTable[14] = 125;
    RealFormViewMode = (::GetKeyState(VK_CONTROL) & 0x8000) ? 0 : 1;
}

CFormingMatterView::~CFormingMatterView()
{
    EmptyMovingLists();
    m_menuContext.DestroyMenu();
    m_menuContext2.DestroyMenu();
}

CFormingMatterDoc* CFormingMatterView::GetDocument() const
{
    return static_cast<CFormingMatterDoc*>(m_pDocument);
}

long CFormingMatterView::FormId() const
{
    return GetDocument()->m_pFormObject->m_nMatterID;
}

CString CFormingMatterView::FormKind() const
{
    return GetDocument()->m_pFormObject->m_strDataType;
}

CFont* CFormingMatterView::DesignerFont() const
{
    return theApp.m_pDisplayFont[2];
}

void CFormingMatterView::PrepareDesignerDC(CDC& dc, CFont*& pOldFont, COLORREF& oldColor)
{
    OnPrepareDC(&dc);
    pOldFont = DesignerFont() ? dc.SelectObject(DesignerFont()) : nullptr;
    oldColor = dc.SetTextColor(theApp.m_crDisplayFont[2]);
}

// ---- Activation ----

void CFormingMatterView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    {
        CClientDC dc(this);
        OnPrepareDC(&dc);
        CPoint point(768, 613);
        dc.DPtoLP(&point);
        // Before the scroll sizes are set the view draws in pixels; the scale is taken once it
        // draws in form units.
        if (point.x > 0 && point.y < 0) {
            theApp.m_dScaleX = 768.0 / point.x;
            theApp.m_dScaleY = 613.0 / -point.y;
            if (theApp.m_dScaleX >= theApp.m_dScaleY) {
                theApp.m_dAspectX = theApp.m_dScaleY / theApp.m_dScaleX;
                theApp.m_dAspectY = 1.0;
            } else {
                theApp.m_dAspectX = 1.0;
                theApp.m_dAspectY = theApp.m_dScaleX / theApp.m_dScaleY;
            }
        }
    }
    if (!GetDocument() || !GetDocument()->m_pFormObject) {
        // A document without its form shows nothing and keeps no version.
        CScrollView::OnActivateView(bActivate, pActivateView, pDeactiveView);
        return;
    }
    if (!bActivate) {
        theApp.m_nModelVersion = 0;
        m_nModelVersion = -1;
        CScrollView::OnActivateView(bActivate, pActivateView, pDeactiveView);
        return;
    }
    CFormingMatterDoc* pDoc = GetDocument();
    const BOOL bReload = theApp.m_bDesignerRefresh > 0 || (theApp.m_bDesignerRefresh != 0 && pDoc->m_bModified);
    if (bReload) {
        ::SetCursor(WaitCursor);
        m_nModelVersion = theApp.m_nModelVersion;
        theApp.m_bDesignerRefresh = 0;
        if (pDoc->LoadForm() == 2) {
            // The form was deleted elsewhere: its rows must not come back, so nothing is saved.
            CloseDesignerWindow();
            ::SetCursor(ArrowCursor);
            return;
        }
        ::SetCursor(ArrowCursor);
        Invalidate();
    } else {
        pDoc->TakeFormIdentityFromModel();
        ReadPendingExpression();
    }
    RebuildModelTables();
    if (!CollectFormTables())
        return;
    SetDeleteButtonTables();
    Invalidate();
    CScrollView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void CFormingMatterView::ReadPendingExpression()
{
    if (m_nPendingExpressionMode == 0 || m_nPendingExpressionItem < 1)
        return;
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "FormingMatter_ID = " + DecimalText(FormId()) + " AND   SubMatter_ID= " + DecimalText(m_nPendingExpressionItem);
    set.Open(-1, 0, 0);
    if (!set.IsEOF()) {
        CObList& items = GetDocument()->m_listItems;
        for (POSITION pos = items.GetHeadPosition(); pos;) {
            CFormSubMatterObject* pItem = FormingMatterViewItemAt(items, pos);
            items.GetNext(pos);
            if (pItem->SubMatter_ID != m_nPendingExpressionItem)
                continue;
            switch (m_nPendingExpressionMode) {
            case -1:
                pItem->ResetData = set.m_ResetData;
                theModelService.ConvertIdsToNames(pItem->ResetData, 0);
                break;
            case -2:
                pItem->Condition_Of_Hiding = set.m_Condition_Of_Hiding;
                theModelService.ConvertIdsToNames(pItem->Condition_Of_Hiding, 0);
                break;
            case -3:
                pItem->Condition_Of_Unable = set.m_Condition_Of_Unable;
                theModelService.ConvertIdsToNames(pItem->Condition_Of_Unable, 0);
                break;
            case -4:
                pItem->Run_Process_Form_Dialog = set.m_Run_Process_Form_Dialog;
                theModelService.ConvertIdsToNames(pItem->Run_Process_Form_Dialog, 0);
                break;
            case -5:
                pItem->Filter_Rule = set.m_Filter_Rule;
                theModelService.ConvertIdsToProgrammingNames(pItem->Filter_Rule, 0);
                break;
            case -6:
                pItem->Button_Attribute = set.m_Button_Attribute;
                break;
            default:
                break;
            }
            break;
        }
    }
    set.Close();
}

void CFormingMatterView::RebuildModelTables(BOOL bReport)
{
    m_nMatterCount = m_nDatabaseTableCount = m_nFormCount = 0;
    m_anMatterIds.clear();
    m_astrMatterNames.clear();
    m_astrMatterShowNames.clear();
    m_astrMatterDataTypes.clear();
    m_anDatabaseTableIds.clear();
    m_astrDatabaseTableNames.clear();
    m_astrDatabaseTableShowNames.clear();
    m_anFormIds.clear();
    m_anFormKinds.clear();
    m_astrFormNames.clear();
    m_astrFormShowNames.clear();
    BOOL bTooBigShown = FALSE;
    int deleted = 0;
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.Open(-1, 0, 0);
    for (; !set.IsEOF(); set.MoveNext()) {
        if (set.m_Name.IsEmpty()) {
            if (bReport)
                theApp.WriteLog("Error! the matter (id=" + DecimalText(set.m_Matter_ID) + ") has empty name.");
            ++deleted;
            set.Delete();
            continue;
        }
        m_anMatterIds.push_back(set.m_Matter_ID);
        m_astrMatterNames.push_back(set.m_Name);
        m_astrMatterShowNames.push_back(set.m_FormShow_Name);
        m_astrMatterDataTypes.push_back(set.m_Data_Type);
        ++m_nMatterCount;
        // The tables grow with the model; the note is shown once an activation.
        if (m_nMatterCount > 1000 && !bTooBigShown) {
            bTooBigShown = TRUE;
            AfxMessageBox("Herr2 nMatter_Ind is too big!");
        }
        const CString& type = set.m_Data_Type;
        int kind = -1;
        if (IsDatabaseTableType(type)) {
            m_anDatabaseTableIds.push_back(set.m_Matter_ID);
            m_astrDatabaseTableNames.push_back(set.m_Name);
            m_astrDatabaseTableShowNames.push_back(set.m_FormShow_Name);
            ++m_nDatabaseTableCount;
        } else if (BeginsWith(type, "Form"))
            kind = 0;
        else if (BeginsWith(type, "Dialog") || BeginsWith(type, "Web Form"))
            kind = 1;
        else if (BeginsWith(type, "Web Page"))
            kind = 2;
        if (kind >= 0) {
            m_anFormIds.push_back(set.m_Matter_ID);
            m_anFormKinds.push_back(kind);
            m_astrFormNames.push_back(set.m_Name);
            m_astrFormShowNames.push_back(set.m_FormShow_Name);
            ++m_nFormCount;
        }
    }
    set.Close();
    if (bReport && deleted > 0)
        AfxMessageBox("A redundant object. System has deleted it.");
}

BOOL CFormingMatterView::CollectFormTables(FormSnapshot* pSnapshot, long clickedId)
{
    std::vector<TableItem> dataItems;
    CObList& items = GetDocument()->m_listItems;
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CFormSubMatterObject* pItem = FormingMatterViewItemAt(items, pos);
        items.GetNext(pos);
        if (!IsFormDataItem(pItem))
            continue;
        if (pItem->Name.IsEmpty()) {
            CString text;
            text.Format("Error! the matter (id=%ld) has empty name.", pItem->SubMatter_ID);
            AfxMessageBox(text);
            return FALSE;
        }
        TableItem entry;
        entry.nAuto = BeginsWith(pItem->Data_Type, "Database Auto");
        const CString& h = pItem->Condition_Of_Hiding;
        entry.nVisible = (h == "TRUE" || h == "true" || h == "1") ? 0 : 1;
        entry.nId = pItem->SubMatter_ID;
        entry.strName = pItem->Name;
        entry.strShowName = pItem->FormShow_Name;
        entry.strClassName = pItem->m_strClassName;
        entry.nTop = pItem->Y1;
        dataItems.push_back(entry);
    }
    m_nFormTableCount = m_nOtherItemCount = 0;
    m_anFormTableIds.clear();
    m_astrFormTableNames.clear();
    m_astrFormTableShowNames.clear();
    m_tableItems.clear();
    m_otherItems.clear();
    CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
    set.Open(-1, 0, 0);
    for (; !set.IsEOF(); set.MoveNext()) {
        if (pSnapshot && clickedId >= 0 && set.m_SubMatter_ID == clickedId)
            pSnapshot->ownerId = set.m_Matter_ID;
        auto item = std::find_if(dataItems.begin(), dataItems.end(),
                                 [&](const TableItem& t) { return t.nId == set.m_SubMatter_ID; });
        if (item == dataItems.end()) {
            if (pSnapshot &&
                std::find(m_anDatabaseTableIds.begin(), m_anDatabaseTableIds.end(), set.m_Matter_ID) !=
                    m_anDatabaseTableIds.end())
                pSnapshot->otherMembers.emplace_back(set.m_Matter_ID, set.m_SubMatter_ID);
            continue;
        }
        auto table = std::find(m_anDatabaseTableIds.begin(), m_anDatabaseTableIds.end(), set.m_Matter_ID);
        if (table == m_anDatabaseTableIds.end()) {
            m_otherItems.push_back(*item);
            ++m_nOtherItemCount;
            continue;
        }
        const size_t t = table - m_anDatabaseTableIds.begin();
        auto known = std::find(m_anFormTableIds.begin(), m_anFormTableIds.end(), set.m_Matter_ID);
        size_t index = known - m_anFormTableIds.begin();
        if (known == m_anFormTableIds.end()) {
            m_anFormTableIds.push_back(set.m_Matter_ID);
            m_astrFormTableNames.push_back(m_astrDatabaseTableNames[t]);
            m_astrFormTableShowNames.push_back(m_astrDatabaseTableShowNames[t]);
            m_tableItems.emplace_back();
            index = m_nFormTableCount++;
            m_nLastFormTableId = set.m_Matter_ID;
            m_strLastFormTableName = m_astrDatabaseTableNames[t];
            m_strLastFormTableShowName = m_astrDatabaseTableShowNames[t];
        }
        m_tableItems[index].push_back(*item);
    }
    set.Close();
    return TRUE;
}

void CFormingMatterView::SetDeleteButtonTables()
{
    if (m_nFormTableCount != 1)
        return;
    auto isDeleteKind = [](const CString& kind) {
        return kind == "Button Delete" || kind == "Button Delete Record" || kind == "Button Clean Database";
    };
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "FormingMatter_ID = " + DecimalText(FormId());
    set.Open(-1, 0, 0);
    for (; !set.IsEOF(); set.MoveNext())
        if (set.m_Run_A_Dialog_Form == -1 && isDeleteKind(set.m_Item_Type)) {
            set.Edit();
            set.m_Run_A_Dialog_Form = m_nLastFormTableId;
            set.Update();
        }
    set.Close();
    CObList& items = GetDocument()->m_listItems;
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CFormSubMatterObject* pItem = FormingMatterViewItemAt(items, pos);
        items.GetNext(pos);
        if (pItem->Run_A_Dialog_Form == -1 && isDeleteKind(pItem->Item_Type)) {
            pItem->Run_A_Dialog_Form = m_nLastFormTableId;
            auto copy = GetDocument()->m_rowCopies.find(pItem->FormSubMatter_Tag);
            if (copy != GetDocument()->m_rowCopies.end())
                copy->second.Run_A_Dialog_Form = m_nLastFormTableId;
        }
    }
}

void CFormingMatterView::CloseDesignerWindow()
{
    CFrameWnd* pFrame = GetParentFrame();
    CWnd* pClient = pFrame ? pFrame->GetParent() : nullptr;
    if (pClient)
        ::PostMessage(pClient->m_hWnd, WM_MDIDESTROY, (WPARAM)pFrame->m_hWnd, 0);
}

// ---- Painting ----

CSize CFormingMatterView::GetPageSize() const
{
    return CSize(m_rcPage.right, -m_rcPage.bottom);
}

CSize CFormingMatterView::GrowPageSize(int x, int y)
{
    return GrowExtentYUp(m_rcPage, x, y);
}

void CFormingMatterView::ResetPageSize(CSize* pResult)
{
    m_rcPage = CRect(0, 0, 1000, -1000);
    *pResult = GetPageSize();
}

void CFormingMatterView::SetDesignerScrollSizes()
{
    CSize size;
    ResetPageSize(&size);
    SetScrollSizes(MM_LOENGLISH, size);
}

CString CFormingMatterView::DisplayText(const CFormSubMatterObject* pItem)
{
    const CString& kind = pItem->Item_Type;
    CString text;
    if (IsDisplayOnlyKind(kind) && !pItem->FormShow_Name.IsEmpty()) {
        text = pItem->FormShow_Name;
        if (IsButtonKind(kind))
            text += " :" + DecimalText(pItem->SubMatter_ID);
    } else if (pItem->m_bFromOtherObject && pItem->Owner_Matter_ID == -1)
        text = "C0_Project :: " + pItem->FormShow_Name;
    else
        text = pItem->FormShow_Name + ":" + DecimalText(pItem->SubMatter_ID);
    return text;
}

void CFormingMatterView::LayoutItemText(RECT& rect, CString text, long nChars, long nLines, CString kind)
{
    if (kind == "EditBox" && nChars < 1)
        nChars = 16;
    CClientDC dc(this);
    CFont* pOldFont = nullptr;
    COLORREF oldColor = 0;
    PrepareDesignerDC(dc, pOldFont, oldColor);
    TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    const int h = tm.tmHeight / 2;
    CString measure;
    if (nChars == 0) {
        measure = text;
        int capitals = 0;
        for (int i = 0; i < text.GetLength(); ++i)
            if (text[i] >= 'A' && text[i] <= 'Z')
                ++capitals;
        if (capitals > 9)
            for (int i = 0; i < capitals / 10; ++i)
                measure += "X";
    } else {
        for (long i = 0; i < nChars; ++i)
            measure += (i % 5 == 0 && i <= 30) ? "X" : "x";
    }
    rect.right = rect.left;
    RECT calc = rect;
    dc.DrawText(measure, &calc, DT_CALCRECT | DT_NOCLIP | DT_NOPREFIX);
    rect.right = calc.right;
    const int height = calc.bottom - calc.top; // negative: y grows upwards
    if (nLines > 0)
        rect.bottom = rect.top + height * nLines - 2 * h;
    else
        rect.bottom = rect.top + height - 2 * h;
    if (nLines == 1)
        rect.bottom = rect.top - 36;
    else if (nLines == 2)
        rect.bottom = rect.top - 54;
    if (kind == "Label")
        rect.right += 8;
    if (pOldFont)
        dc.SelectObject(pOldFont);
    dc.SetTextColor(oldColor);
}

void CFormingMatterView::LayItemOut(CFormSubMatterObject* pItem)
{
    RECT r{pItem->X1, pItem->Y1, pItem->X2, pItem->Y2};
    LayoutItemText(r, DisplayText(pItem), pItem->RowCharNo, IsComboBoxKind(pItem->Item_Type) ? 1 : pItem->Line_Number,
                   pItem->Item_Type);
    pItem->X2 = r.right;
    pItem->Y2 = r.bottom;
}

BOOL CFormingMatterView::PaintOneItem(CDC* pDC, CFormSubMatterObject* pItem, PaintMode mode, const RECT& clip)
{
    CFormingMatterDoc* pDoc = GetDocument();
    COLORREF fill = m_crBackground;
    if (mode == PaintMode::Selected)
        fill = m_crSelected;
    else if (mode == PaintMode::All && DecimalText(pItem->SubMatter_ID) == FindIdText)
        fill = m_crSelected;
    CBrush brush(fill);
    const COLORREF oldBk = pDC->SetBkColor(fill);
    auto restore = [&] { pDC->SetBkColor(oldBk); };

    if (mode == PaintMode::All && !m_bExportMetaFile && !pDC->IsPrinting()) {
        CRect box(pItem->X1, pItem->Y1, pItem->X2, pItem->Y2);
        box.NormalizeRect();
        CRect c(clip);
        c.NormalizeRect();
        if (box.right < c.left || box.left > c.right || box.bottom < c.top || box.top > c.bottom) {
            restore();
            return FALSE;
        }
    }
    CString text = DisplayText(pItem);
    if (pItem->Y2 > pItem->Y1)
        std::swap(pItem->Y1, pItem->Y2);
    const int oldX2 = pItem->X2, oldY2 = pItem->Y2;
    LayItemOut(pItem);
    if (mode == PaintMode::Selected &&
        (IsListBoxKind(pItem->Item_Type) || (IsGridKind(pItem->Item_Type) && RealFormViewMode == 1)) &&
        (std::abs(pItem->X2 - oldX2) > 1 || std::abs(pItem->Y2 - oldY2) > 1)) {
        pItem->X2 = pItem->X1 + (int)((pItem->X2 - pItem->X1) * theApp.m_dScaleX * 4 / 3);
        pItem->Y2 = pItem->Y1 + (int)((pItem->Y2 - pItem->Y1) * 0.75 / theApp.m_dScaleY);
    }

    if (mode != PaintMode::Selected && pItem->Form_PageNo != pDoc->m_nPageNo) {
        BOOL bShown = FALSE;
        if (mode == PaintMode::All && pDoc->m_nPageNo == 1) {
            CObList& items = pDoc->m_listItems;
            for (POSITION pos = items.GetHeadPosition(); pos && !bShown;) {
                CFormSubMatterObject* pOther = FormingMatterViewItemAt(items, pos);
                items.GetNext(pos);
                bShown = pOther->Form_PageNo == 1 && pOther->Equal_To_Data == pItem->SubMatter_ID;
            }
        }
        if (!bShown) {
            restore();
            return FALSE;
        }
    }
    COLORREF frame = RGB(0, 0, 0);
    if (pItem->Equal_To_Data > -1)
        frame = RGB(205, 51, 51);
    else if (BeginsWith(pItem->Data_Type, "Database Auto Key") || BeginsWith(pItem->Data_Type, "Database Key"))
        frame = RGB(255, 192, 203);
    else if (!pItem->ResetData.IsEmpty())
        frame = RGB(0, 255, 51);
    const BOOL bVisible =
        IsShownCondition(pItem->Condition_Of_Hiding) || (DynamicButtonTestMode && !pItem->m_bHiddenNow);
    if (!bVisible && RealFormViewMode == 1 && (mode != PaintMode::All || pDoc->m_nPageNo == 0)) {
        restore();
        return FALSE;
    }
    CPen pen;
    if (bVisible)
        pen.CreatePen(PS_SOLID, pItem->m_bFromDatabaseTable ? 4 : 1, frame);
    else if (pItem->m_bFromDatabaseTable)
        pen.CreatePen(PS_DASHDOTDOT, 2, frame);
    else
        pen.CreatePen(PS_DOT, 1, frame);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(&brush);

    const int X1 = pItem->X1, Y1 = pItem->Y1, X2 = pItem->X2, Y2 = pItem->Y2;
    const BOOL bQuestion = text.Right(1) == "?";
    if (bQuestion) {
        const int h = (Y1 - Y2) / 6;
        const int middle = Y1 + (Y2 - Y1) / 2;
        POINT hexagon[7] = {{X1 + h, Y1}, {X2 - h, Y1}, {X2, middle}, {X2 - h, Y2},
                            {X1 + h, Y2}, {X1, middle}, {X1 + h, Y1}};
        pDC->Polyline(hexagon, 7);
        pDC->Rectangle(X1 + h + 1, Y1 - 2, X2 + 2 - h, Y2);
    } else if (IsButtonKind(pItem->Item_Type)) {
        pDC->RoundRect(X1, Y1, X2, Y2, 17, 17);
    } else if (pItem->Item_Type == "Label") {
    } else if (pItem->Item_Type == "GroupBox") {
        const int top = Y1 - 16;
        pDC->MoveTo(X1, top);
        pDC->LineTo(X2, top);
        pDC->LineTo(X2, Y2);
        pDC->LineTo(X1, Y2);
        pDC->LineTo(X1, top);
    } else {
        pDC->Rectangle(X1, Y1, X2, Y2);
    }
    pDC->SelectObject(pOldPen);

    // The kind glyph at the right end of the box.
    const int t = (Y1 - Y2) / 3;
    CBrush black(RGB(0, 0, 0));
    pDC->SelectObject(&black);
    if (IsComboBoxKind(pItem->Item_Type)) {
        POINT triangle[3] = {{X2 - 1, Y1 - t}, {X2 - t - 2, Y1 - t}, {X2 - (int)(t * 0.5) - 2, Y2 + t}};
        pDC->Polygon(triangle, 3);
        pDC->MoveTo(X2 - t, Y1);
        pDC->LineTo(X2 - t, Y2);
    } else if (pItem->Item_Type == "Radio Button") {
        pDC->Ellipse(X2 - t, Y1 - t, X2, Y1 - 2 * t);
        pDC->MoveTo(X2 - t, Y1);
        pDC->LineTo(X2 - t, Y2);
    } else if (pItem->Item_Type == "CheckBox") {
        const int u = t / 2;
        const int m = Y1 - t - u;
        POINT check[9] = {{X2 - t - 2, Y1 - t}, {X2 - u - 4, m},      {X2 - t - 2, Y1 - 2 * t},
                          {X2 - u - 3, m - 2},  {X2, Y1 - 2 * t},     {X2 - u - 2, m},
                          {X2, Y1 - t + 1},     {X2 - u - 3, m + 3},  {X2 - t - 1, Y1 - t}};
        pDC->Polygon(check, 9);
        pDC->MoveTo(X2 - t, Y1);
        pDC->LineTo(X2 - t, Y2);
    }
    if (mode == PaintMode::All)
        GrowPageSize(X2, Y2);

    TEXTMETRIC tm{};
    pDC->GetTextMetrics(&tm);
    RECT textRect{X1, Y1, X2, Y2};
    InflateRectYUp(textRect, -4, -(tm.tmHeight / 2));
    UINT format = DT_NOPREFIX;
    if (pItem->Align_Text == 1 || bQuestion)
        format |= DT_CENTER | DT_WORDBREAK;
    else if (pItem->Align_Text == 2)
        // A label of one line is as wide as its text: it is drawn on that line, never broken
        // where the screen's font measures a fraction of a pixel more than the layout did.
        format |= DT_RIGHT | (pItem->Item_Type == "Label" && pItem->Line_Number <= 1 ? DT_SINGLELINE : DT_WORDBREAK);
    else
        format |= DT_LEFT | DT_TOP | (mode == PaintMode::All ? 0 : DT_WORDBREAK);
    pDC->DrawText(text, &textRect, format);

    pDC->SelectObject(pOldBrush);
    restore();
    return TRUE;
}

void CFormingMatterView::PaintValueArrows(CDC* pDC)
{
    CFormingMatterDoc* pDoc = GetDocument();
    CObList& items = pDoc->m_listItems;
    for (POSITION pos = items.GetTailPosition(); pos;) {
        CFormSubMatterObject* pItem = FormingMatterViewItemAt(items, pos);
        items.GetPrev(pos);
        if (pItem->Equal_To_Data <= -1 || pItem->Equal_To_Data == pItem->SubMatter_ID ||
            pItem->Form_PageNo != pDoc->m_nPageNo)
            continue;
        CRect target(0, 0, 0, 0);
        for (POSITION p = items.GetHeadPosition(); p;) {
            CFormSubMatterObject* pOther = FormingMatterViewItemAt(items, p);
            items.GetNext(p);
            if (pOther->SubMatter_ID == pItem->Equal_To_Data) {
                target = CRect(pOther->X1, pOther->Y1, pOther->X2, pOther->Y2);
                break;
            }
        }
        const int above = std::max(0, (int)(target.bottom - pItem->Y1));
        const int below = std::max(0, (int)(pItem->Y2 - target.top));
        const int left = std::max(0, (int)(pItem->X1 - target.right));
        const int right = std::max(0, (int)(target.left - pItem->X2));
        int side = 0, best = above;
        if (below > best) side = 1, best = below;
        if (left > best) side = 2, best = left;
        if (right > best) side = 3, best = right;
        const int midX = (pItem->X1 + pItem->X2) / 2, midY = (pItem->Y1 + pItem->Y2) / 2;
        const int tMidX = (target.left + target.right) / 2, tMidY = (target.top + target.bottom) / 2;
        CPoint from, to;
        switch (side) {
        case 0: from = CPoint(midX, pItem->Y1); to = CPoint(tMidX, target.bottom); break;
        case 1: from = CPoint(midX, pItem->Y2); to = CPoint(tMidX, target.top); break;
        case 2: from = CPoint(pItem->X1, midY); to = CPoint(target.right, tMidY); break;
        default: from = CPoint(pItem->X2, midY); to = CPoint(target.left, tMidY); break;
        }
        pDC->Ellipse(from.x - 5, from.y + 5, from.x + 5, from.y - 5);
        pDC->MoveTo(from);
        pDC->LineTo(to);
        theFormStore.DrawArrowHead(pDC, to.x, to.y, from.x, from.y);
    }
}

void CFormingMatterView::PaintItems(CDC* pDC)
{
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&pen);
    RECT clip{};
    pDC->GetClipBox(&clip);
    CFormingMatterDoc* pDoc = GetDocument();
    CObList& items = pDoc->m_listItems;
    for (POSITION pos = items.GetTailPosition(); pos;) {
        CFormSubMatterObject* pItem = FormingMatterViewItemAt(items, pos);
        items.GetPrev(pos);
        if (IsEditBoxKind(pItem->Item_Type) || IsRadioButtonKind(pItem->Item_Type) || IsCheckBoxKind(pItem->Item_Type))
            pItem->Line_Number = 1;
        else if ((IsListBoxKind(pItem->Item_Type) || IsGridKind(pItem->Item_Type)) && pItem->Line_Number == 1)
            pItem->Line_Number = 16;
        if (pItem->Line_Number == 1)
            pItem->Y2 = pItem->Y1 - 36;
        else if (pItem->Line_Number == 2)
            pItem->Y2 = pItem->Y1 - 58;
        if (pItem->Owner_Matter_ID < 0 && pItem->SubMatter_ID > 0) {
            auto member = std::find(pDoc->m_anMemberIds.begin(), pDoc->m_anMemberIds.end(), pItem->SubMatter_ID);
            if (member != pDoc->m_anMemberIds.end())
                pItem->Owner_Matter_ID = pDoc->m_anMemberOwnerIds[member - pDoc->m_anMemberIds.begin()];
        }
        PaintOneItem(pDC, pItem, PaintMode::All, clip);
    }
    if (RealFormViewMode == 0)
        PaintValueArrows(pDC);
    pDC->SelectObject(pOldPen);
}

void CFormingMatterView::PaintSelectedItem(CDC* pDC)
{
    CObList& items = GetDocument()->m_listItems;
    if (items.IsEmpty())
        return;
    RECT none{};
    PaintOneItem(pDC, static_cast<CFormSubMatterObject*>(items.GetHead()), PaintMode::Selected, none);
}

void CFormingMatterView::RepaintHeadItem()
{
    CObList& items = GetDocument()->m_listItems;
    if (!items.IsEmpty()) {
        CClientDC dc(this);
        CFont* pOldFont = nullptr;
        COLORREF oldColor = 0;
        PrepareDesignerDC(dc, pOldFont, oldColor);
        RECT none{};
        PaintOneItem(&dc, static_cast<CFormSubMatterObject*>(items.GetHead()), PaintMode::Head, none);
        if (pOldFont)
            dc.SelectObject(pOldFont);
        dc.SetTextColor(oldColor);
    }
    m_bSelectionShown = FALSE;
}

void CFormingMatterView::OnDraw(CDC* pDC)
{
    CFormingMatterDoc* pDoc = GetDocument();
    if (!pDoc || !pDoc->m_pFormObject)
        return;
    ::SetCursor(WaitCursor);
    m_crOldBackground = pDC->GetBkColor();
    CFont* pOldFont = DesignerFont() ? pDC->SelectObject(DesignerFont()) : nullptr;
    const COLORREF oldText = pDC->SetTextColor(theApp.m_crDisplayFont[2]);
    pDC->SetBkColor(m_crBackground);
    if (pDoc->m_pFormObject->m_bModified) {
        pDoc->LoadForm();
        pDoc->m_pFormObject->m_bModified = FALSE;
    }
    PaintItems(pDC);
    pDoc->WriteItemRectangles();
    SetScrollSizes(MM_LOENGLISH, GetPageSize());
    pDC->SetTextColor(oldText);
    if (pOldFont)
        pDC->SelectObject(pOldFont);
    pDC->SetBkColor(m_crOldBackground);
    pDoc->SaveToDatabase();

    CString folder = BookProjectFolder();
    AfxCreateDirectory(folder);
    folder += "\\Window_JPEG_Book";
    AfxCreateDirectory(folder);
    folder += "\\DialogViewJPEGs";
    AfxCreateDirectory(folder);
    const CString file = folder + "\\" + FileSafeName(pDoc->m_pFormObject->m_strName) + "_" + DecimalText(FormId()) + ".jpg";
    CWindowPicture picture;
    picture.SaveWindowPicture(file, GetParent(), 1);
    m_bPictureSaved = TRUE;
    ::SetCursor(ArrowCursor);
}

void CFormingMatterView::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // The colours a paint context starts with; what OnDraw draws sets its own.
    dc.SetTextColor(RGB(std::rand() % 256, std::rand() % 256, std::rand() % 256));
    dc.SetBkColor(RGB(std::rand() % 256, std::rand() % 256, std::rand() % 256));
    CBrush background(RGB(255, 255, 220));
    dc.FillRect(&client, &background);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

// ---- Opening ----

void CFormingMatterView::ShowOpeningHint()
{
    AfxMessageBox(NativeLanguageMode == 1
                      ? CString("在这个对话框/视窗里, 你可以选择主菜单的 [Add-Text-Box], [Add-Button-Box] \n"
                                "来加入各种 Windows 控件.")
                      : CString("In the upcoming dialog/form, you can choise a main menu element [Add-Text-Box], "
                                "[Add-Button-Box] \n") +
                            "to add all kinds of Windows-based control items.");
}

BOOL CFormingMatterView::CreateDefaultButtons(long formId, const CString& kind)
{
    struct Made
    {
        long id;
        CString name, showName, type;
    };
    std::vector<Made> made;
    std::vector<int> slots;
    const std::vector<DefaultButton> buttons = DefaultButtonsOf(kind);
    CMatterObject scratch;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const long id = scratch.InsertItemRecord(buttons[i].prefix, buttons[i].showName, buttons[i].type);
        if (id < 0)
            continue;
        made.push_back({id, CString(buttons[i].prefix) + DecimalText(id), buttons[i].showName, buttons[i].type});
        slots.push_back((int)i);
    }
    CDatabase* pDb = theModelDatabase.m_pDatabase;
    CGraphicsContainer* pContainer = theApp.GetDirectoryContainer(1);
    for (const Made& m : made) {
        if (pContainer) {
            CString showName = m.showName;
            if (CGraphicsObject* pNode = pContainer->FindNode(DecimalText(m.id))) {
                pNode->SetLabels(m.name, showName);
                pNode->m_bModified = 1;
            } else {
                auto* pNew = new CGraphicsTreeNode(DecimalText(m.id), m.name, showName, "Matter", "", new CGraphicsTextBox);
                pNew->SetRect(CRect(0, 0, 10, -10));
                pContainer->AddObject(pNew);
                if (pContainer->GetRoot())
                    pContainer->GetRoot()->m_bModified = 1;
            }
        }
        CMatterSubMatterSet member(pDb);
        member.m_strFilter = "Matter_ID = " + DecimalText(formId) + " AND SubMatter_ID = " + DecimalText(m.id);
        member.Open(-1, 0, 0);
        if (member.IsEOF()) {
            member.AddNew();
            member.m_Matter_ID = formId;
            member.m_SubMatter_ID = m.id;
            member.Update();
        }
        member.Close();
    }
    if (pContainer)
        for (const Made& m : made)
            pContainer->SetNodeParent(DecimalText(m.id), DecimalText(formId));

    const int inRow = DefaultButtonsInRow;
    DefaultButtonsInRow = 0;
    CRect client;
    GetClientRect(&client);
    const int W = client.Width();
    const BOOL bTyping = kind == "Dialog Typing Box";
    // The column ends 15 units before the right edge with the buttons whole, as the designer lays
    // them out (16 characters wide in its font, in form units: the view draws in them from here
    // on): where that is wider than the kind's start leaves room for, the column starts further
    // left.
    SetDesignerScrollSizes();
    RECT laidOut{0, 0, 0, 0};
    LayoutItemText(laidOut, "", 16, 1, "Button");
    const int x1Column = std::max(0, std::min(bTyping ? W - 125 : BeginsWith(kind, "Dialog") ? W - 115 : W - 85,
                                              W - 15 - (int)(laidOut.right - laidOut.left)));
    static const int kColumnY[6][2] = {{-30, -60}, {-75, -80}, {-138, -180}, {-200, -225}, {-245, -270}, {-290, -315}};
    // The row: the buttons whole (as wide as the column's), 20 units apart, from x 320 where the
    // row fits there; otherwise in as few rows as the form's width holds, as many buttons in each,
    // each row ending 15 units before the right edge, one row 10 units under the other.
    const int rowWidth = std::max(100, (int)(laidOut.right - laidOut.left));
    const int kRowGap = 20, kRowHeight = 50;
    const int rowCount = (int)made.size();
    const int fitting = std::max(1, (W - 30 + kRowGap) / (rowWidth + kRowGap));
    const int rows = std::max(1, (rowCount + fitting - 1) / fitting);
    const int perRow = std::max(1, (rowCount + rows - 1) / rows);
    const int rowStart = rows == 1 && 320 + perRow * (rowWidth + kRowGap) - kRowGap <= W - 15
                             ? 320
                             : std::max(15, W - 15 - perRow * (rowWidth + kRowGap) + kRowGap);
    CFormSubMatterSet set(pDb);
    set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
    set.Open(-1, 0, 0);
    for (size_t i = 0; i < made.size(); ++i) {
        const Made& m = made[i];
        const int slot = slots[i];
        if (DefaultButtonGroupId.IsEmpty())
            DefaultButtonGroupId = DecimalText(m.id);
        set.AddNew();
        set.m_FormingMatter_ID = formId;
        set.m_SubMatter_ID = m.id;
        set.m_Item_Type = m.type;
        set.m_RowCharNo = 16;
        set.m_Line_Number = (BeginsWith(m.type, "Button OK") || BeginsWith(m.type, "Button Close") ||
                             BeginsWith(m.type, "Button Cancel"))
                                ? 2
                                : 1;
        set.m_Align_Text = 1;
        set.m_Condition_Of_Hiding = "FALSE";
        set.m_Condition_Of_Unable = "FALSE";
        set.m_Allow_Change_Value = 1;
        set.m_Allow_Empty_Value = 1;
        if (inRow == 1) {
            const int row = (int)i / perRow, place = (int)i % perRow;
            set.m_X1 = rowStart + place * (rowWidth + kRowGap);
            set.m_X2 = set.m_X1 + rowWidth;
            set.m_Y1 = -10 - row * (kRowHeight + 10);
            set.m_Y2 = set.m_Y1 - kRowHeight;
        } else if (inRow == 2) {
            // The column on the left side, as wide as the column on the right would be.
            set.m_X1 = 15;
            set.m_X2 = 15 + (W - 15 - x1Column);
            set.m_Y1 = kColumnY[slot][0];
            set.m_Y2 = kColumnY[slot][1];
            if (bTyping && slot == 1) {
                set.m_Y1 = -95;
                set.m_Y2 = -100;
            }
        } else {
            set.m_X1 = x1Column;
            set.m_X2 = W - 15;
            set.m_Y1 = kColumnY[slot][0];
            set.m_Y2 = kColumnY[slot][1];
            if (bTyping && slot == 1) {
                set.m_Y1 = -95;
                set.m_Y2 = -100;
            }
        }
        set.m_Group_ID = DefaultButtonGroupId;
        set.Update();
    }
    set.Close();
    if (!made.empty())
        RebuildReturnVariables(formId);
    return !made.empty();
}

void CFormingMatterView::OnInitialUpdate()
{
    CFormingMatterDoc* pDoc = GetDocument();
    // A designer document is opened with its form (CMainFrame::OpenFormDesigner); without one
    // there is nothing to show.
    if (!pDoc || !pDoc->m_pFormObject)
        return;
    const CString kind = FormKind();
    const long formId = FormId();
    CDatabase* pDb = theModelDatabase.m_pDatabase;
    BOOL bNew = TRUE;
    {
        CFormSubMatterSet set(pDb);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
        set.Open(-1, 0, 0);
        bNew = set.IsEOF();
        set.Close();
    }
    {
        CFormAndTransferSet set(pDb);
        set.m_strFilter = "NOT Discription = ''";
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            set.Edit();
            set.m_Discription.Empty();
            set.Update();
        }
        set.Close();
    }
    if (kind == "Web Form")
        RealFormViewMode = 0;
    if (bNew) {
        DefaultButtonGroupId.Empty();
        CreateDefaultButtons(formId, kind);
    }
    if (pDoc->LoadForm() == 2) {
        CloseDesignerWindow();
        return;
    }
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->SetActiveView(this);
    SetDesignerScrollSizes();
    if (!bNew) {
        DefaultButtonsInRow = 0;
        m_nDataOrderCount = 0;
        m_nDataOrderTableCount = 0;
        std::fill(std::begin(m_anDataOrderTableIds), std::end(m_anDataOrderTableIds), -1L);
    }
    // The hint is for a form that has nothing of its own yet: one with items shows how it is made.
    if (bNew)
        ShowOpeningHint();
}

void CFormingMatterView::RebuildReturnVariables(long formId)
{
    CDatabase* pDb = theModelDatabase.m_pDatabase;
    CString list;
    BOOL bRow = FALSE;
    {
        CFormAndTransferSet set(pDb);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
        set.Open(-1, 0, 0);
        if (!set.IsEOF()) {
            bRow = TRUE;
            list = theModelService.RefreshIdListNames(set.m_Dialog_Return_Variables);
        }
        set.Close();
    }
    list.TrimRight();
    std::vector<long> ids;
    {
        CFormSubMatterSet set(pDb);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            const CString& kind = set.m_Item_Type;
            const BOOL bDataEntry = IsEditBoxKind(kind) || IsListKind(kind) || IsComboBoxKind(kind) || IsGridKind(kind) ||
                                    IsCheckBoxKind(kind) || IsRadioButtonKind(kind) || kind == "Edit Window";
            if (bDataEntry || kind == "Directory Tree" || IsButtonKind(kind))
                ids.push_back(set.m_SubMatter_ID);
        }
        set.Close();
    }
    for (long id : ids) {
        CMatterSet matter(pDb);
        matter.m_strFilter = "Matter_ID = " + DecimalText(id);
        matter.Open(-1, 0, 0);
        if (!matter.IsEOF()) {
            if (list.IsEmpty())
                list = matter.m_Name + ":" + DecimalText(id);
            else if ((list + ";").Find(":" + DecimalText(id) + ";") < 0)
                list += ";" + matter.m_Name + ":" + DecimalText(id);
        }
        matter.Close();
    }
    const CString stored = theModelService.KeepColonParts(list);
    CFormAndTransferSet set(pDb);
    set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
    set.Open(-1, 0, 0);
    if (bRow && !set.IsEOF()) {
        set.Edit();
    } else {
        set.AddNew();
        set.m_FormingMatter_ID = formId;
    }
    set.m_Dialog_Return_Variables = stored;
    set.Update();
    set.Close();
}

// ---- Selection ----

POSITION CFormingMatterView::HitTestItem(int x, int y)
{
    CFormingMatterDoc* pDoc = GetDocument();
    CObList& items = pDoc->m_listItems;
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        const POSITION at = pos;
        CFormSubMatterObject* pItem = FormingMatterViewItemAt(items, pos);
        items.GetNext(pos);
        if (pItem->Form_PageNo != pDoc->m_nPageNo)
            continue;
        if (pDoc->m_nPageNo == 0 && RealFormViewMode && !IsShownCondition(pItem->Condition_Of_Hiding) &&
            pItem->m_bHiddenNow)
            continue;
        CRect r(pItem->X1, pItem->Y1, pItem->X2, pItem->Y2);
        r.NormalizeRect();
        if (r.left <= x && x < r.right && r.top <= y && y < r.bottom)
            return at;
    }
    return nullptr;
}

BOOL CFormingMatterView::SelectItemAt(CPoint point)
{
    CFormingMatterDoc* pDoc = GetDocument();
    CClientDC dc(this);
    CFont* pOldFont = nullptr;
    COLORREF oldColor = 0;
    PrepareDesignerDC(dc, pOldFont, oldColor);
    auto restore = [&] {
        if (pOldFont)
            dc.SelectObject(pOldFont);
        dc.SetTextColor(oldColor);
    };
    CPoint p = point;
    dc.DPtoLP(&p);
    CObList& items = pDoc->m_listItems;
    POSITION hit = nullptr;
    for (POSITION pos = items.GetHeadPosition(); pos && !hit;) {
        const POSITION at = pos;
        CFormSubMatterObject* pItem = FormingMatterViewItemAt(items, pos);
        items.GetNext(pos);
        if (pItem->Form_PageNo != pDoc->m_nPageNo)
            continue;
        CRect r(pItem->X1, pItem->Y2, pItem->X2, pItem->Y1);
        r.NormalizeRect(); // top is the lower edge here, bottom the upper
        if (pItem->Data_Type == "GroupBox")
            r.top = r.bottom - r.Height() / std::max(1L, pItem->Line_Number);
        m_rcMeasure = r;
        if (!(r.left <= p.x && p.x < r.right && r.top <= p.y && p.y < r.bottom))
            continue;
        if (RealFormViewMode == 1 && !IsButtonKind(pItem->Item_Type)) {
            const CString& h = pItem->Condition_Of_Hiding;
            if (pDoc->m_nPageNo != 0 || !(IsShownCondition(h) || h.IsEmpty()))
                continue;
        }
        hit = at;
    }
    if (!hit) {
        restore();
        return FALSE;
    }
    CFormSubMatterObject* pItem = FormingMatterViewItemAt(items, hit);
    if (FindIdMode) {
        FindIdText = DecimalText(pItem->SubMatter_ID);
        CGraphicsContainer* pContainer = theApp.GetDirectoryContainer(1);
        if (pContainer && FindIdText != "-1" && !FindIdText.IsEmpty()) {
            if (auto* pNode = dynamic_cast<CGraphicsTreeNode*>(pContainer->FindNode(FindIdText))) {
                pNode->m_bOpened = 0;
                for (int guard = 0; guard < 10000; ++guard) {
                    const CString parent = pNode->GetParentName();
                    if (parent.IsEmpty() || parent == "-1")
                        break;
                    pNode = dynamic_cast<CGraphicsTreeNode*>(pContainer->FindNode(parent));
                    if (!pNode)
                        break;
                    pNode->m_bOpened = 1;
                }
            }
        }
    }
    if (m_bSelectionShown)
        RepaintHeadItem();
    items.RemoveAt(hit);
    items.AddHead(pItem);
    if (pItem->FormShow_Name.IsEmpty())
        pItem->FormShow_Name = pItem->Name;
    m_bSkipNextMove = TRUE;
    m_bDragging = TRUE;
    m_pSelectedItem = pItem;
    m_nDragLastX = p.x;
    m_nDragLastY = p.y;
    if (pItem->Item_Type.IsEmpty()) {
        restore();
        return FALSE;
    }
    if (!theSelectedItem.Name.IsEmpty() && theSelectedItem.SubMatter_ID >= 0) {
        CFormSubMatterObject& prev = thePreviousSelectedItem;
        prev.Name = theSelectedItem.Name;
        prev.FormShow_Name = theSelectedItem.FormShow_Name;
        prev.FormingMatter_ID = theSelectedItem.FormingMatter_ID;
        prev.SubMatter_ID = theSelectedItem.SubMatter_ID;
        prev.Web_SubMatter_ID = theSelectedItem.Web_SubMatter_ID;
        prev.Item_Type = theSelectedItem.Item_Type;
        prev.Data_Type = theSelectedItem.Data_Type;
        prev.Equal_To_Data = theSelectedItem.Equal_To_Data;
        prev.Button_Used_By = theSelectedItem.Button_Used_By;
        prev.FormSubMatter_Tag = theSelectedItem.FormSubMatter_Tag;
        prev.Form_PageNo = theSelectedItem.Form_PageNo;
        prev.Database_TableID = theSelectedItem.Database_TableID;
    } else {
        ClearSelectionCopy(thePreviousSelectedItem);
        thePreviousSelectedItem.FormSubMatter_Tag = -1;
    }
    if (!pItem->Name.IsEmpty() && pItem->SubMatter_ID >= 0) {
        const long wide = theSelectedItem.Wide_No, high = theSelectedItem.High_No;
        theSelectedItem = *pItem;
        theSelectedItem.Wide_No = wide;
        theSelectedItem.High_No = high;
        if (FindIdMode)
            FindIdText = DecimalText(pItem->SubMatter_ID);
    } else {
        ClearSelectionCopy(theSelectedItem);
        theSelectedItem.FormSubMatter_Tag = -1;
    }
    m_bSelectionShown = TRUE;
    SetCapture();
    PaintSelectedItem(&dc);
    restore();
    return TRUE;
}

void CFormingMatterView::OnLButtonDown(UINT, CPoint point)
{
    PendingAddLink = 0;
    WorkflowLinkMode = 0;
    m_nDownX = m_nPressX = point.x;
    m_nDownY = m_nPressY = point.y;
    if (!(theApp.m_nWorkingPhase & 2) && !(theApp.m_nWorkingPhase & 32))
        return;
    if (!GetDocument() || !GetDocument()->m_pFormObject)
        return;
    ::SetCursor(WaitCursor);
    m_pSelectedItem = nullptr;
    CFormingMatterDoc* pDoc = GetDocument();
    if (SelectItemAt(point)) {
        if (DynamicButtonTestMode == 1 && IsButtonKind(theSelectedItem.Item_Type) &&
            theSelectedItem.FormingMatter_ID > -1 && theSelectedItem.SubMatter_ID > -1) {
            theFormStore.ApplyButtonHidingRules(theSelectedItem.FormingMatter_ID, theSelectedItem.SubMatter_ID,
                                                &pDoc->m_listItems);
            ClearSelectionCopy(theSelectedItem);
            ClearSelectionCopy(thePreviousSelectedItem);
        } else {
            if (RealFormViewMode == 1 && !m_strPendingKinds.IsEmpty()) {
                RealFormViewMode = 0;
                AfxMessageBox(CString("Please wait a moment !\n") +
                              "Let the system to display all hidding boxes in your forms and dialogs first.\n" +
                              "Then, you add your node in this form again.");
                pDoc->m_pFormObject->m_bModified = TRUE;
                Invalidate();
            }
            m_strPendingKinds.Empty();
            m_strPendingShowNames.Empty();
            if (m_nSameLinkStep > 0)
                ++m_nSameLinkStep;
            TreeSearchByName = 0;
            CollectMovingItems();
            if (theSelectedItem.SubMatter_ID > -1)
                OnReturnValueClick(FormId(), theSelectedItem.SubMatter_ID);
            Default();
            ::SetCursor(ArrowCursor);
            return;
        }
    } else {
        ClearSelectionCopy(theSelectedItem);
        ClearSelectionCopy(thePreviousSelectedItem);
        if (!m_strPendingKinds.IsEmpty()) {
            thePlacementGroupId = "-1";
            int tableFlag = 0;
            PlacePendingItems(m_strPendingKinds, m_strPendingShowNames, tableFlag);
            thePlacementGroupId.Empty();
            RunPlacementRules(tableFlag);
        }
    }
    m_strPendingKinds.Empty();
    m_strPendingShowNames.Empty();
    m_nSameLinkStep = 0;
    ResetReturnValueSetting();
    Default();
    ::SetCursor(ArrowCursor);
}

void CFormingMatterView::RunPlacementRules(int tableFlag)
{
    CDatabase* pDb = theModelDatabase.m_pDatabase;
    const long formId = FormId();
    const CString formFilter = "FormingMatter_ID = " + DecimalText(formId);
    if (tableFlag == 0) {
        CFormSubMatterSet set(pDb);
        set.m_strFilter = formFilter;
        set.Open(-1, 0, 0);
        for (; !set.IsEOF() && !tableFlag; set.MoveNext())
            if (set.m_Database_TableID > -1)
                tableFlag = 1;
        set.Close();
    }
    CFormingMatterDoc* pDoc = GetDocument();
    if (FormKind() == "Dialog Typing Box" && tableFlag == 1) {
        BOOL bSaving = FALSE;
        long closeId = -1;
        {
            CFormSubMatterSet set(pDb);
            set.m_strFilter = formFilter;
            set.Open(-1, 0, 0);
            for (; !set.IsEOF(); set.MoveNext()) {
                const CString& kind = set.m_Item_Type;
                if (BeginsWith(kind, "Button Save") || BeginsWith(kind, "Button Create") || BeginsWith(kind, "Button OK")) {
                    bSaving = TRUE;
                    break;
                }
                if (BeginsWith(kind, "Button Close"))
                    closeId = set.m_SubMatter_ID;
            }
            set.Close();
        }
        if (!bSaving && closeId >= 0) {
            const CString name = "Create" + DecimalText(closeId);
            {
                CFormSubMatterSet set(pDb);
                set.m_strFilter = formFilter + " AND SubMatter_ID = " + DecimalText(closeId);
                set.Open(-1, 0, 0);
                if (!set.IsEOF()) {
                    set.Edit();
                    set.m_Item_Type = "Button Create";
                    set.Update();
                }
                set.Close();
            }
            CObList& items = pDoc->m_listItems;
            for (POSITION pos = items.GetHeadPosition(); pos;) {
                CFormSubMatterObject* pItem = FormingMatterViewItemAt(items, pos);
                items.GetNext(pos);
                if (pItem->SubMatter_ID == closeId) {
                    pItem->Item_Type = pItem->Data_Type = "Button Create";
                    pItem->Name = pItem->Programming_Object_Name = name;
                    pItem->FormShow_Name = "Button Create";
                    break;
                }
            }
            {
                CMatterSet matter(pDb);
                matter.m_strFilter = "Matter_ID = " + DecimalText(closeId);
                matter.Open(-1, 0, 0);
                if (!matter.IsEOF()) {
                    matter.Edit();
                    matter.m_Data_Type = "Button Create";
                    matter.m_Name = matter.m_Programming_Object_Name = name;
                    matter.m_FormShow_Name = "Button Create";
                    matter.Update();
                }
                matter.Close();
            }
            if (CGraphicsContainer* pContainer = theApp.GetDirectoryContainer(1))
                if (CGraphicsObject* pNode = pContainer->FindNode(DecimalText(closeId))) {
                    CString native = "Button Create";
                    pNode->SetLabels(name, native);
                }
            AfxMessageBox(CString("Attention!, You now want to use a‘typing dialog’to store records, which must have a 'Button Save'.\n ") +
                          "To this end, the system has automatically added a  'Button Save', to ensure that this 'typing dialog' form to complete normal mission.");
        }
    }
    if (theFormStore.ConvertCreateButtonToSaveNew(formId, 0)) {
        CObList& items = pDoc->m_listItems;
        for (POSITION pos = items.GetHeadPosition(); pos;) {
            CFormSubMatterObject* pItem = FormingMatterViewItemAt(items, pos);
            items.GetNext(pos);
            if (pItem->FormingMatter_ID != formId || pItem->Item_Type != "Button Create")
                continue;
            pItem->Item_Type = pItem->Data_Type = "Button Save New";
            pItem->FormShow_Name = "Save New";
            CMatterSet matter(pDb);
            matter.m_strFilter = "Matter_ID = " + DecimalText(pItem->SubMatter_ID);
            matter.Open(-1, 0, 0);
            if (!matter.IsEOF()) {
                matter.Edit();
                matter.m_Data_Type = "Button Save New";
                matter.m_FormShow_Name = "Save New";
                matter.Update();
            }
            matter.Close();
        }
    }
}

BOOL CFormingMatterView::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (nHitTest == HTCLIENT) {
        if (!m_strPendingKinds.IsEmpty())
            ::SetCursor(CrossCursor);
        return TRUE;
    }
    (void)pWnd;
    (void)message;
    return (BOOL)Default();
}

void CFormingMatterView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CScrollView::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CFormingMatterView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CScrollView::OnVScroll(nSBCode, nPos, pScrollBar);
}

void CFormingMatterView::OnRButtonDblClk(UINT, CPoint)
{
    Default();
}

// ---- Context menu ----

UINT CFormingMatterView::ContextMenuResource(POSITION hit) const
{
    const CString type = FormKind();
    int kind;
    if (type.Left(4) == "Form")
        kind = 0;
    else if (type.Left(6) == "Dialog")
        kind = 1;
    else if (type.Left(3) == "Web")
        kind = 2;
    else
        return 0;
    // Per kind: over a non-button item, over a button, on an empty place (phase 1 or 2); then
    // over an item and on an empty place for the phases 4, 16, 8 and 32.
    static const UINT kDesigning[3][3] = {{23453, 23534, 23455}, {23471, 23533, 23473}, {23489, 23535, 23491}};
    static const UINT kOverItem[3][4] = {{23456, 23459, 23462, 23465}, {23474, 23477, 23480, 23483}, {23492, 23495, 23498, 23501}};
    static const UINT kEmpty[3][4] = {{23458, 23461, 23464, 23467}, {23476, 23479, 23482, 23485}, {23494, 23497, 23500, 23503}};
    const int phase = theApp.m_nWorkingPhase;
    static const int kBits[4] = {32, 16, 8, 4};
    static const int kColumn[4] = {3, 1, 2, 0};
    for (int i = 0; i < 4; ++i)
        if (phase & kBits[i])
            return hit ? kOverItem[kind][kColumn[i]] : kEmpty[kind][kColumn[i]];
    if (!(phase & 3))
        return 0;
    if (!hit)
        return kDesigning[kind][2];
    auto* pItem = static_cast<CFormSubMatterObject*>(GetDocument()->m_listItems.GetAt(hit));
    return kDesigning[kind][IsButtonKind(pItem->Item_Type) ? 1 : 0];
}

void CFormingMatterView::OnRButtonDown(UINT nFlags, CPoint point)
{
    m_ptRightClick = point;
    if (!GetDocument() || !GetDocument()->m_pFormObject)
        return;
    OnLButtonDown(nFlags, point);
    OnLButtonUp(nFlags, point);
    CClientDC dc(this);
    OnPrepareDC(&dc);
    CPoint p = point;
    dc.DPtoLP(&p);
    ::SetCursor(WaitCursor);
    const POSITION hit = HitTestItem(p.x, p.y);
    const UINT resource = ContextMenuResource(hit);
    CFrameWnd* pFrame = GetParentFrame();
    if (resource && pFrame) {
        CMenu menu;
        if (menu.LoadMenu(resource)) {
            if (CMenu* pPopup = menu.GetSubMenu(0)) {
                CRect frame;
                pFrame->GetWindowRect(&frame);
                pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, frame.left + point.x + 5, frame.top + point.y, this);
            }
            menu.DestroyMenu();
        }
    }
    Default();
    ::SetCursor(ArrowCursor);
}

// ---- Moving modes, arrow keys, font, export ----

void CFormingMatterView::OnMovingIndependent()
{
    m_nMovingMode = m_nMovingMode == 0 ? 1 : 0;
}

void CFormingMatterView::OnUpdateMovingIndependent(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_nMovingMode == 0);
    pCmdUI->Enable(TRUE);
}

void CFormingMatterView::OnMovingCrossingLine()
{
    m_nMovingMode = m_nMovingMode == 1 ? 0 : 1;
}

void CFormingMatterView::OnUpdateMovingCrossingLine(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_nMovingMode == 1);
    pCmdUI->Enable(TRUE);
}

void CFormingMatterView::OnMovingRightBlock()
{
    m_nMovingMode = 2;
}

void CFormingMatterView::OnMovingBelowBlock()
{
    m_nMovingMode = 3;
}

void CFormingMatterView::MoveSelectedItem(int dx, int dy)
{
    const long id = theSelectedItem.SubMatter_ID;
    if (id < 1 || !GetDocument() || !GetDocument()->m_pFormObject)
        return;
    CFormingMatterDoc* pDoc = GetDocument();
    CObList& items = pDoc->m_listItems;
    CFormSubMatterObject* pMoved = nullptr;
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CFormSubMatterObject* pItem = FormingMatterViewItemAt(items, pos);
        items.GetNext(pos);
        if (pItem->SubMatter_ID == id) {
            pItem->X1 += dx;
            pItem->X2 += dx;
            pItem->Y1 += dy;
            pItem->Y2 += dy;
            pMoved = pItem;
            break;
        }
    }
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "FormingMatter_ID = " + DecimalText(FormId()) + " AND SubMatter_ID = " + DecimalText(id);
    set.Open(-1, 0, 0);
    if (!set.IsEOF()) {
        set.Edit();
        set.m_X1 += dx;
        set.m_X2 += dx;
        set.m_Y1 += dy;
        set.m_Y2 += dy;
        set.Update();
        // The row now holds the move: this window's copy of it follows.
        auto copy = pDoc->m_rowCopies.find(set.m_Tag);
        if (copy != pDoc->m_rowCopies.end() && pMoved) {
            copy->second.X1 = pMoved->X1;
            copy->second.X2 = pMoved->X2;
            copy->second.Y1 = pMoved->Y1;
            copy->second.Y2 = pMoved->Y2;
        }
    }
    set.Close();
    Invalidate();
}

void CFormingMatterView::OnMoveItemRight() { MoveSelectedItem(2, 0); }
void CFormingMatterView::OnMoveItemLeft() { MoveSelectedItem(-2, 0); }
void CFormingMatterView::OnMoveItemUp() { MoveSelectedItem(0, 2); }
void CFormingMatterView::OnMoveItemDown() { MoveSelectedItem(0, -2); }

void CFormingMatterView::OnChangeFormFont()
{
    theApp.ChooseDisplayFont(2);
    Invalidate();
}

void CFormingMatterView::OnExportMetaFile()
{
    m_bExportMetaFile = TRUE;
    OnFilePrintPreview();
}

// The preview always offers the metafile export first; cancelling its save dialog leaves a plain
// preview.
void CFormingMatterView::OnFilePrintPreview()
{
    m_bExportMetaFile = TRUE;
    CView::OnFilePrintPreview();
    // A run that ended early (no printer) never reached its end: the flag goes down with it.
    m_bExportMetaFile = FALSE;
}
