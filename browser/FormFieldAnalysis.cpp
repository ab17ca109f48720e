// One recorded box of a captured form into the model.

#include "browser/WebCaptureSink.h"

#include "browser/BoxRowSet.h"
#include "browser/CaptureText.h"
#include "common/Globals.h"
#include "common/LabelText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/TextScan.h"
#include "diagram/GraphicsTree.h"
#include "model/MatterObject.h"
#include "model/ModelService.h"
#include "platform/db/SqlQuote.h"

#include <algorithm>
#include <memory>

using capture::Id;
using capture::IsSubmitKind;
using capture::OneOf;

namespace {

BOOL IsNonDatabaseClass(const CString& cls) { return cls == "nondatabase" || cls == "allnondatabase"; }

BOOL IsIpName(const CString& name)
{
    return OneOf(name, {"_IP_Address", "_IP_Time", "_IP_Not_Permit", "_IP_Current_Time", "_IP_Current_Page", "_IP_Checkout"});
}

// The key kind a seven-letter word names: 1 auto key, 2 long key, 3 text key, 0 none.
int KeyFamily(const CString& text)
{
    const CString head = text.Left(7);
    if (OneOf(head, {"autokey", "AUTOKEY", "AutoKey", "Autokey"}))
        return 1;
    if (OneOf(head, {"keylong", "KEYLONG", "KeyLong", "Keylong"}))
        return 2;
    if (OneOf(head, {"keyword", "KEYWORD", "KeyWord", "Keyword"}))
        return 3;
    return 0;
}

BOOL IsButtonKindType(const CString& type)
{
    for (const char* kind : {"Button Login", "Button Create", "Button Save", "Button Save Existed", "Button Load",
                             "Button Select", "Button Select Deleting", "Button Delete Record", "Button Clean Database"}) {
        CString upper = kind, lower = kind;
        upper.MakeUpper();
        lower.MakeLower();
        if (type == kind || type == upper || type == lower)
            return TRUE;
    }
    return OneOf(type.Left(6), {"Button", "BUTTON", "button"});
}

void NewBoxRow(CFormSubMatterSet& set, long formId, long webItemId)
{
    // A set of every column: the row goes in whole. Its look-up found no row, so it reads none.
    set.m_strFilter = "FormingMatter_ID = " + Id(formId) + " AND Web_SubMatter_ID = " + Id(webItemId);
    set.Open(-1, 0, 0);
    set.AddNew();
    set.m_FormingMatter_ID = formId;
    set.m_Web_SubMatter_ID = webItemId;
    set.m_Align_Text = 0;
    set.m_Manually_Set_Filter = FALSE;
    set.m_Condition_Of_Hiding = "FALSE";
    set.m_Condition_Of_Unable = "FALSE";
    set.m_Equal_To_Data = -1;
    set.m_Run_A_Dialog_Form = -1;
    set.m_Allow_Change_Value = TRUE;
    set.m_Allow_Empty_Value = TRUE;
    for (CString* text : {&set.m_ResetData, &set.m_Filter_Rule, &set.m_Styles, &set.m_Same_Database_Data,
                          &set.m_Button_Attribute, &set.m_Button_Attribute1, &set.m_Button_Attribute2, &set.m_Group_ID,
                          &set.m_Button_Used_By, &set.m_Run_Process_Form_Dialog, &set.m_Form_Special,
                          &set.m_Form_Color, &set.m_Form_Picture, &set.m_Item_Function, &set.m_Form_Font})
        text->Empty();
}

CString AutoKeyRule(const CString& id) { return "\"[:" + id + "] = \" + theCnv.Long_To_String(:" + id + ")"; }
CString KeyRule(const CString& id) { return "\"[:" + id + "] = \" + :" + id; }

// The web form of a box, as a load gives it for the box's member work: its id, its members (its
// node's children) and the message a load shows for a name without a programming name. The
// first load of a form in the binding reads its row (NULL without it); the binding takes no
// object's row away, so a later box of the form takes the rest from the directory alone,
// without reading the row and the form's processes again. The caller owns the object.
CMatterObject* LoadWebFormOfBox(std::vector<long>& loadedForms, long id)
{
    if (std::find(loadedForms.begin(), loadedForms.end(), id) == loadedForms.end()) {
        long work = id;
        CMatterObject* pForm = CMatterObject::LoadOrCreate(work);
        if (pForm)
            loadedForms.push_back(id);
        return pForm;
    }
    auto pForm = std::make_unique<CMatterObject>();
    pForm->m_nMatterID = id;
    CGraphicsTreeNode* pNode = pForm->FindOwnNode();
    pForm->m_strName = pNode ? pNode->m_strLabel : CString();
    CString programmingName;
    if (!pForm->m_strName.IsEmpty())
        MakeProgrammingName(pForm->m_strName, programmingName);
    pForm->m_strProgrammingName = programmingName;
    pForm->LoadMembers();
    pForm->m_bModified = FALSE;
    return pForm.release();
}

// The key flags of an item: its data type is an automatic key, or another key. The type the
// box's binding knows of the item is taken, else the item's row is read.
void ReadKeyFlags(const CPageScan& scan, long itemId, BOOL& bAutoKey, BOOL& bKey)
{
    bAutoKey = FALSE;
    bKey = FALSE;
    if (itemId < 0)
        return;
    if (itemId == scan.nKnownTypeItemId) {
        bAutoKey = scan.strKnownItemType.Left(17) == "Database Auto Key";
        bKey = !bAutoKey && scan.strKnownItemType.Left(12) == "Database Key";
        return;
    }
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = " + Id(itemId);
    set.Open(-1, 0, 0);
    if (!set.IsEOF()) {
        bAutoKey = set.m_Data_Type.Left(17) == "Database Auto Key";
        bKey = !bAutoKey && set.m_Data_Type.Left(12) == "Database Key";
    }
    set.Close();
}

// The key rule of a box's row bound to a key item, or to a box whose id names a key.
template <class TBoxRow>
void SetKeyRule(TBoxRow& set, BOOL bAutoKey, BOOL bKey, const CString& boxId)
{
    const CString id = Id(set.m_SubMatter_ID);
    if (bAutoKey) {
        set.m_Equal_To_Data = set.m_SubMatter_ID;
        set.m_Filter_Rule = AutoKeyRule(id);
    } else if (bKey) {
        set.m_Equal_To_Data = set.m_SubMatter_ID;
        set.m_Filter_Rule = KeyRule(id);
    }
    const int family = KeyFamily(boxId);
    if (family == 1 || family == 2) {
        set.m_Equal_To_Data = set.m_SubMatter_ID;
        set.m_Filter_Rule = AutoKeyRule(id);
    } else if (family == 3) {
        set.m_Equal_To_Data = set.m_SubMatter_ID;
        set.m_Filter_Rule = KeyRule(id);
    }
}

}  // namespace

void CWebCaptureSink::AnalyseFormFields(long nPageId, CString& strTag, CString& strType, CString& strId,
                                        CString& strClass, CString& strName, CString& strCleanName, CString& strValue,
                                        int& nSize, int& nMaxLength, CString& strHref, CString& strAction,
                                        CString strOnSubmit, CString strMethod, CString& strFormName,
                                        CString& strFormLinkName, CString&, long& nFormId, long& nWebItemId,
                                        long& nItemId, CString& strItemName, CString& strItemDataType, long& nTableId,
                                        long nBoxMark)
{
    CDatabase* pDb = theModelDatabase.m_pDatabase;
    const int state = m_nCaptureState;
    // 1. A box without type, or without name and value, is no data.
    if (strType.IsEmpty() || (strName.IsEmpty() && strValue.IsEmpty())) {
        ShowMessage("This is not an data!\n" + CString("It locates in an area with TAG '") + strTag + "',");
        return;
    }
    // 2. The web form: a member of the page of the form's name, else a new one.
    long& F = nFormId;
    F = -1;
    // Each box of a form looks its web form up by the form's name: once a box found it, the
    // others take what it found. (A form made or found through the page's members, whose row
    // the look-up did not find, is looked up again at each box, which tells the user again when
    // its name has no programming name.)
    std::vector<std::pair<CString, long>>& boundForms = m_scan.boundFormNames;
    const auto bound = std::find_if(boundForms.begin(), boundForms.end(),
                                    [&](const std::pair<CString, long>& form) { return form.first == strFormName; });
    if (bound != boundForms.end())
        F = bound->second;
    else {
        std::vector<long> members;
        CMatterSubMatterSet pairs(pDb);
        pairs.m_strFilter = "Matter_ID = " + Id(nPageId);
        pairs.Open(-1, 0, 0);
        for (; !pairs.IsEOF(); pairs.MoveNext())
            members.push_back(pairs.m_SubMatter_ID);
        pairs.Close();
        CMatterSet set(pDb);
        set.m_strFilter = "Name = '" + SqlQuote(strFormName) + "'";
        set.Open(-1, 0, 0);
        for (; !set.IsEOF() && F < 0; set.MoveNext())
            if (set.m_Name == strFormName && std::find(members.begin(), members.end(), set.m_Matter_ID) != members.end())
                F = set.m_Matter_ID;
        set.Close();
        if (F >= 0)
            boundForms.emplace_back(strFormName, F);
    }
    if (F < 0) {
        CString name = strFormName;
        theModelService.FindOrCreateMember(TRUE, m_pPageObject, Id(nPageId), &F, &name, strFormLinkName, "Web Form", "", 0);
    }
    // 3. Every web form has one hidden self-transfer button. The second box of a form finds the
    // member made at the first and saves it as loaded (with the default storage the first left
    // empty); from the third box on, the member and its row would be written as they are. The
    // form is loaded at each box all the same: a load tells the user again when the form's name
    // has no programming name.
    std::vector<long>& selfTransfer = m_scan.selfTransferForms;
    if (state == 0 && F >= 0) {
        std::unique_ptr<CMatterObject> pForm(LoadWebFormOfBox(m_scan.loadedWebForms, F));
        if (std::count(selfTransfer.begin(), selfTransfer.end(), F) >= 2)
            pForm.reset();
        long work = -1;
        CString name = "_Self_Transfer";
        if (pForm)
            theModelService.FindOrCreateMember(TRUE, pForm.get(), Id(F), &work, &name, "_Self_Transfer",
                                               "Button Transfer Self", "", 1);
        if (work >= 0) {
            CFormSubMatterSet set(pDb);
            set.m_strFilter = "FormingMatter_ID = " + Id(F) + " AND SubMatter_ID = " + Id(work);
            set.Open(-1, 0, 0);
            if (set.IsEOF()) {
                set.AddNew();
                set.m_FormingMatter_ID = F;
                set.m_SubMatter_ID = work;
                set.m_Web_SubMatter_ID = -1;
                set.m_Equal_To_Data = -1;
                set.m_Run_A_Dialog_Form = -1;
                set.m_Line_Number = 1;
                set.m_RowCharNo = 0;
                set.m_Align_Text = 1;
                set.m_X1 = 0;
                set.m_Y1 = 0;
                set.m_X2 = 100;
                set.m_Y2 = -31;
                set.m_Item_Type = "Button Transfer Self";
                set.m_Same_Database_Data = "_Self_Transfer";
                set.m_Condition_Of_Hiding = "TRUE";
                set.m_Condition_Of_Unable = "FALSE";
                set.m_Allow_Empty_Value = TRUE;
                set.m_Allow_Change_Value = TRUE;
                set.m_Form_PageNo = 1;
                set.Update();
            }
            set.Close();
            selfTransfer.push_back(F);
        }
    }
    // 4. The form's record on the page. The boxes of a form register it alike, one after
    // another: the first writes the rows, the others would write the same again.
    const CString registration = Id(F) + "\n" + Id(m_pPageObject ? m_pPageObject->m_nMatterID : -1) + "\n" +
                                 Id(state) + "\n" + strAction + "\n" + strMethod + "\n" + strOnSubmit;
    if (registration != m_scan.strLastRegistration) {
        RegisterWebForm(m_pPageObject, F, strFormName, strAction, strMethod, strOnSubmit);
        m_scan.strLastRegistration = registration;
    }
    // 5. The item the box stands for.
    {
        std::unique_ptr<CMatterObject> pForm(F > 0 ? LoadWebFormOfBox(m_scan.loadedWebForms, F) : nullptr);
        m_scan.bKeepBoxRow = TRUE;
        const int bBound = BindFieldToData(nPageId, pForm.get(), F, nWebItemId, nItemId, strItemName, strItemDataType,
                                           strTag, strType, strName, strCleanName, strValue, strId, nSize, nMaxLength,
                                           strHref, strOnSubmit, (int)nBoxMark);
        m_scan.bKeepBoxRow = FALSE;
        if (!bBound) {
            m_scan.pBoxRow.reset();
            return;
        }
    }
    long& W = nWebItemId;
    long& I = nItemId;
    // 6. The box's row.
    BOOL bAutoKey = FALSE, bKey = FALSE;
    // The row as the binding of the box (step 5) looked it up, when it did, else looked up here.
    const CString boxFilter = "FormingMatter_ID = " + Id(F) + " AND Web_SubMatter_ID = " + Id(W);
    std::shared_ptr<CBoxRowSet> pBoxRow = std::move(m_scan.pBoxRow);
    m_scan.pBoxRow.reset();
    if (!pBoxRow || !pBoxRow->IsOpen() || m_scan.strBoxRowFilter != boxFilter) {
        pBoxRow = std::make_shared<CBoxRowSet>(pDb);
        pBoxRow->m_strFilter = boxFilter;
        pBoxRow->Open();
    }
    CBoxRowSet& boxRow = *pBoxRow;
    const BOOL bRowExisted = !boxRow.IsEOF();
    if (!bRowExisted) {
        if (OneOf(strType, {"reset", "Reset", "RESET"})) {
            ShowMessage("This 'reset button' is a non-server-related item");
            return;
        }
        if (IsButtonKindType(strType)) {
            // A box typed as a button kind cannot come from a page: it is reported and left out.
            ShowMessage("Error! submit button type is wrong here. Fix the program,");
            return;
        }
        if (m_nButtonCount == 5) {
            m_nButtonCount = 0;
            m_nFieldTop = -20;
            m_nButtonTop = -20;
        }
        const int y1 = m_nFieldTop - 1;
        const int y2 = m_nFieldTop - 31;
        m_nFieldTop -= 45;
        if (state < 1) {
            CFormSubMatterSet set(pDb);
            NewBoxRow(set, F, W);
            set.m_SubMatter_ID = I;
            set.m_Line_Number = 1;
            set.m_X1 = 20;
            set.m_X2 = 120;
            set.m_Y1 = y1;
            set.m_Y2 = y2;
            set.m_Item_Type = "EditBox";
            set.m_RowCharNo = 26;
            if (OneOf(strType, {"password", "Password", "PASSWORD"}) ||
                OneOf(strName, {"password", "Password", "PASSWORD", "passwordconfirm", "PasswordConfirm",
                                "PASSWORDCONFIRM", "password_confirm", "Password_Confirm", "PASSWORD_CONFIRM",
                                "password confirm", "Password Confirm", "PASSWORD CONFIRM"})) {
                set.m_Item_Type = "EditBoxPassword";
            } else if (OneOf(strType, {"text", "Text", "TEXT"})) {
                if (strValue.Find('*') >= 0)
                    set.m_Allow_Empty_Value = FALSE;
            } else if (IsSubmitKind(strType)) {
                set.m_RowCharNo = 24;
                set.m_Condition_Of_Hiding = "TRUE";
            } else if (OneOf(strType, {"hidden", "HIDDEN", "Hidden"})) {
                set.m_Condition_Of_Hiding = "TRUE";
            } else if (OneOf(strType, {"checkbox", "CheckBox", "CHECKBOX"})) {
                set.m_Item_Type = "CheckBox";
                set.m_RowCharNo = 24;
            } else if (OneOf(strType, {"radio", "Radio", "RADIO", "radiobox", "RadioBox", "RADIOBOX", "radio button",
                                       "Radio Button", "RADIO BUTTON"})) {
                set.m_RowCharNo = 24;
            }
            if (IsIpName(strName))
                set.m_Form_PageNo = 1;
            // The item stays as step 5 bound it: step 7 re-binds the boxes of rows found only.
            if (I >= 0) {
                ReadKeyFlags(m_scan, I, bAutoKey, bKey);
                SetKeyRule(set, bAutoKey, bKey, strId);
            }
            // The row added is written complete: its key rule (step 9) goes in with it, not read
            // back and written again.
            set.Update();
            set.Close();
            return;
        }
    }
    // A row found stays open for step 9: nothing between writes it.
    if (!bRowExisted && boxRow.IsOpen())
        boxRow.Close();
    // 7. The page's table and the field the box fills.
    const CString N = m_pPageObject ? m_pPageObject->m_strName : CString();
    const BOOL bDataBox = !IsNonDatabaseClass(strClass) && !IsSubmitKind(strType) && CaptureWithoutDatabase == 0 &&
                          CaptureWithoutDataObjects == 0;
    if (strItemDataType.Left(6) != "Button" && m_bTablesRead && bRowExisted && state == 0 && m_nDatabaseObjectId >= 0) {
        // This step may bind the box to another item and change item types.
        m_scan.nKnownTypeItemId = -1;
        if (CaptureSourceTableId < 0) {
            for (int t = 0; t < m_nDatabaseTableCount; ++t)
                if (m_astrDatabaseTableNames[t] == N) {
                    CaptureSourceTableId = m_anDatabaseTableIds[t];
                    ShowMessage("Caution ! The database tables with the name '" + N + "'  has existed already.\n" +
                                "No two database tables allow to use the same name.");
                    break;
                }
        }
        std::vector<long> namedIds;
        {
            CMatterSet set(pDb);
            set.m_strFilter = "Name = '" + SqlQuote(strItemName) + "'";
            set.Open(-1, 0, 0);
            for (; !set.IsEOF(); set.MoveNext())
                namedIds.push_back(set.m_Matter_ID);
            set.Close();
        }
        if (CaptureSourceTableId >= 0) {
            m_nPageTableId = CaptureSourceTableId;
            m_bPageTableSettled = TRUE;
        }
        CString lowerId = strId;
        lowerId.MakeLower();
        if (m_nPageTableId == -1 && lowerId == "notnewdatabase" && !m_bPageTableSettled) {
            m_bPageTableSettled = TRUE;
            CMatterSubMatterSet pairs(pDb);
            pairs.Open(-1, 0, 0);
            for (; !pairs.IsEOF(); pairs.MoveNext())
                if (std::find(m_anDatabaseTableIds.begin(), m_anDatabaseTableIds.end(), pairs.m_Matter_ID) !=
                        m_anDatabaseTableIds.end() &&
                    std::find(namedIds.begin(), namedIds.end(), pairs.m_SubMatter_ID) != namedIds.end()) {
                    m_nPageTableId = pairs.m_Matter_ID;
                    break;
                }
            pairs.Close();
        }
        if (!m_bPageTableSettled && bDataBox && m_bHasDataBox && m_nPageTableId == -1) {
            long id = m_nDatabaseObjectId;
            std::unique_ptr<CMatterObject> pDatabase(CMatterObject::LoadOrCreate(id));
            CString name = N;
            if (!pDatabase || !theModelService.FindOrCreateMember(TRUE, pDatabase.get(), Id(m_nDatabaseObjectId),
                                                                  &m_nPageTableId, &name, "", "Database Table", "", 0))
                return;
        }
        std::unique_ptr<CMatterObject> pTable;
        CString tableIdText;
        if (m_nPageTableId >= 0) {
            long id = m_nPageTableId;
            pTable.reset(CMatterObject::LoadOrCreate(id));
            tableIdText = Id(m_nPageTableId);
            nTableId = m_nPageTableId;
        }
        if (bDataBox && m_bHasDataBox) {
            switch (KeyFamily(strClass)) {
            case 1:
                strItemDataType = "Database Auto Key Long";
                break;
            case 2:
                strItemDataType = "Database Key Long";
                break;
            case 3:
                strItemDataType = "Database Key Text255";
                break;
            default:
                break;
            }
            if (strItemName == m_strKeyBoxName) {
                strItemDataType = m_strKeyDataType;
                strId = "KeyWord";
            }
            if (!m_bPageTableSettled && !tableIdText.IsEmpty()) {
                long fieldId = -1;
                CString name = strItemName;
                if (pTable && theModelService.FindOrCreateMember(TRUE, pTable.get(), tableIdText, &fieldId, &name, "",
                                                                 strItemDataType, "", 1)) {
                    I = fieldId;
                } else {
                    long field = I;
                    {
                        CFormSubMatterSet set(pDb);
                        set.m_strFilter = "FormingMatter_ID = " + Id(F) + " AND Web_SubMatter_ID = " + Id(I);
                        set.Open(-1, 0, 0);
                        if (!set.IsEOF())
                            field = set.m_SubMatter_ID;
                        set.Close();
                    }
                    CMatterSet set(pDb);
                    set.m_strFilter = "Matter_ID = " + Id(field);
                    set.Open(-1, 0, 0);
                    if (!set.IsEOF()) {
                        set.Edit();
                        if (OneOf(strId, {"keyword", "KEYWORD", "KeyWord"}) &&
                            OneOf(strItemDataType, {"ID", "Index", "Integer", "Quantity", "Unit", "Long", "Long Integer"})) {
                            strItemDataType = "Database Auto Key Long";
                            strId = "AutoKey";
                        }
                        set.m_Data_Type = strItemDataType;
                        set.Update();
                    }
                    set.Close();
                    I = field;
                }
            } else {
                std::vector<long> members;
                {
                    CMatterSubMatterSet pairs(pDb);
                    pairs.m_strFilter = "Matter_ID = " + Id(m_nPageTableId);
                    pairs.Open(-1, 0, 0);
                    for (; !pairs.IsEOF(); pairs.MoveNext())
                        members.push_back(pairs.m_SubMatter_ID);
                    pairs.Close();
                }
                long best = -1;
                int bestScore = 0;
                CMatterSet set(pDb);
                set.Open(-1, 0, 0);
                for (; !set.IsEOF(); set.MoveNext()) {
                    if (std::find(members.begin(), members.end(), set.m_Matter_ID) == members.end() ||
                        OneOf(set.m_Name, {"_IP_Address", "_IP_Not_Permit", "_IP_Time"}))
                        continue;
                    const int score = NamesLookAlike(strItemName, set.m_Name);
                    if (set.m_Name == strItemName || score > bestScore) {
                        best = set.m_Matter_ID;
                        bestScore = score;
                    }
                }
                set.Close();
                BOOL bTaken = FALSE;
                if (best >= 0 && bestScore >= 2) {
                    CFormSubMatterSet rows(pDb);
                    rows.m_strFilter = "FormingMatter_ID = " + Id(F) + " AND SubMatter_ID = " + Id(best);
                    rows.Open(-1, 0, 0);
                    bTaken = rows.IsEOF();
                    rows.Close();
                }
                I = bTaken ? best : -1;
            }
        }
    }
    // 8. Key flags of the item.
    ReadKeyFlags(m_scan, I, bAutoKey, bKey);
    // 9. The box's row completed: the row step 6 found, else a plain row (a page captured
    // already whose box has none: nothing since step 6 can have written it).
    if (bRowExisted) {
        CBoxRowSet& set = boxRow;
        if (I >= 0) {
            set.Edit();
            if (state < 1 && set.m_SubMatter_ID != I) {
                // The box is re-bound: the row's and the form's references follow the new item.
                const CString oldId = Id(set.m_SubMatter_ID);
                const CString newId = Id(I);
                set.m_SubMatter_ID = I;
                set.m_Same_Database_Data = ReplaceColonReference(set.m_Same_Database_Data, oldId, newId);
                set.m_Filter_Rule = ReplaceColonReference(set.m_Filter_Rule, oldId, newId);
                CSubmitTargetsSet targets(pDb);
                targets.m_strFilter = "FormingMatterID = " + Id(F);
                targets.Open(-1, 0, 0);
                for (; !targets.IsEOF(); targets.MoveNext()) {
                    const CString list = ReplaceColonReference(targets.m_Send_Same_Data_List, oldId, newId);
                    if (list != targets.m_Send_Same_Data_List) {
                        targets.Edit();
                        targets.m_Send_Same_Data_List = list;
                        targets.Update();
                    }
                }
                targets.Close();
            }
            SetKeyRule(set, bAutoKey, bKey, strId);
            set.Update();
        }
        set.Close();
    } else {
        CFormSubMatterSet added(pDb);
        NewBoxRow(added, F, W);
        added.m_SubMatter_ID = I;
        added.m_Allow_Empty_Value = FALSE;
        added.m_Item_Type = "EditBox";
        added.m_Line_Number = 1;
        added.m_RowCharNo = 26;
        added.m_X1 = 20;
        added.m_X2 = 120;
        added.m_Y1 = 0;
        added.m_Y2 = -31;
        added.Update();
        added.Close();
    }
}
