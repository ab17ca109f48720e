// Web forms of a captured page and the binding of its fields to data items.

#include "browser/WebCaptureSink.h"

#include "browser/BoxRowSet.h"
#include "browser/CaptureText.h"

#include "common/ModelDatabase.h"
#include "common/ModelReadScope.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "model/MatterObject.h"
#include "model/ModelRows.h"
#include "model/ModelService.h"
#include "platform/db/SqlQuote.h"

#include <algorithm>

using capture::Id;
using capture::IsSubmitKind;
using capture::OneOf;

namespace {

BOOL IsCountName(CString name)
{
    name.MakeLower();
    for (const char* word : {"number", "ind", "index", "id"}) {
        const CString w = word;
        if (name == w || name.Left(w.GetLength() + 1) == w + "_" ||
            (name.GetLength() > w.GetLength() && name.Right(w.GetLength() + 1) == "_" + w))
            return TRUE;
    }
    return FALSE;
}

// The object rows of a name, read for their id, name and data type alone. The binding of every
// box looks its name up, and a whole object row (fifteen columns, two of them long texts) costs
// the driver a copy of every cell into text.
class CMatterNameRowSet : public CRecordset
{
public:
    explicit CMatterNameRowSet(CDatabase* pDatabase) : CRecordset(pDatabase) { m_nFields = 3; }
    CString GetDefaultSQL() override { return "Matter"; }
    void DoFieldExchange(CFieldExchange* pFX) override
    {
        pFX->SetFieldType(CFieldExchange::outputColumn);
        RFX_Long(pFX, "Matter_ID", m_Matter_ID);
        RFX_Text(pFX, "Name", m_Name, 255);
        RFX_Text(pFX, "Data_Type", m_Data_Type, 255);
    }

    long m_Matter_ID = 0;
    CString m_Name;
    CString m_Data_Type;
};

}  // namespace

int CWebCaptureSink::RegisterWebForm(CMatterObject* pPageObject, long& nFormId, CString, CString strAction,
                                     CString strMethod, CString strOnSubmit)
{
    CDatabase* pDb = theModelDatabase.m_pDatabase;
    const long pageId = pPageObject ? pPageObject->m_nMatterID : -1;
    {
        CMatterSet set(pDb);
        set.m_strFilter = "Matter_ID = " + Id(nFormId);
        set.Open(-1, 0, 0);
        if (!set.IsEOF()) {
            set.Edit();
            set.m_X = 591;
            set.m_Y = 723;
            set.Update();
        }
        set.Close();
    }
    {
        CWebSubmitSet set(pDb);
        set.m_strFilter = "Web_Page_Matter_ID = " + Id(pageId) + " AND Submit_Form_Matter_ID = " + Id(nFormId);
        set.Open(-1, 0, 0);
        const BOOL bExists = !set.IsEOF();
        if (m_nCaptureState < 1) {
            if (bExists)
                set.Edit();
            else
                set.AddNew();
            set.m_Web_Page_Matter_ID = pageId;
            set.m_Submit_Form_Matter_ID = nFormId;
            set.m_Submit_Form_Action = strAction;
            set.m_Submit_Form_Method = strMethod;
            set.m_Submit_Form_onSubmit = strOnSubmit;
            if (!bExists) {
                set.m_Page_Used_By.Empty();
                set.m_Submit_Form_Other.Empty();
            }
            set.Update();
        }
        set.Close();
    }
    if (nFormId > -1) {
        CFormAndTransferSet set(pDb);
        set.m_strFilter = "FormingMatter_ID = " + Id(nFormId);
        set.Open(-1, 0, 0);
        if (set.IsEOF() && m_nCaptureState < 1) {
            set.AddNew();
            set.m_FormingMatter_ID = nFormId;
            set.m_Dialog_Return_Variables.Empty();
            set.m_Used_By.Empty();
            set.Update();
        }
        set.Close();
    }
    return 1;
}

int CWebCaptureSink::BindFieldToData(long nPageId, CMatterObject* pFormObject, long nFormId, long& nItemId,
                                     long& nFormItemId, CString& strItemName, CString& strDataType, CString strTag,
                                     CString strType, CString strName, CString strRawName, CString strValue,
                                     CString strId, long nSize, long nMaxLength, CString strHref,
                                     CString strOnSubmit, int bNoSubmitRow)
{
    CDatabase* pDb = theModelDatabase.m_pDatabase;
    nFormItemId = nItemId;
    strItemName = strName;
    m_scan.nKnownTypeItemId = -1;
    m_scan.pBoxRow.reset();
    m_scan.strBoxRowFilter.Empty();
    // The first object row of the name that is a member of the form. The rows of the name come
    // first: mostly none or one, each asked about on its own, rather than every member pair of
    // the form read for each of its boxes; a name many objects share reads the pairs once.
    // The data types of the rows of the name, kept for the item's own row below: when the item
    // found is the designed item too, its row is the one just read (nothing is written between).
    std::vector<std::pair<long, CString>> namedTypes;
    {
        std::vector<long> named;
        {
            CMatterNameRowSet set(pDb);
            set.m_strFilter = "Name = '" + SqlQuote(strName) + "'";
            set.Open();
            for (; !set.IsEOF(); set.MoveNext())
                if (set.m_Name == strName) {
                    named.push_back(set.m_Matter_ID);
                    namedTypes.emplace_back(set.m_Matter_ID, set.m_Data_Type);
                }
            set.Close();
        }
        // A scan asks its read scope, which reads the form's pairs once for all its boxes.
        if (CModelReadScope::Active() || named.size() <= 4) {
            for (long id : named)
                if (ReadIsMemberPair(nFormId, id)) {
                    nItemId = id;
                    break;
                }
        } else if (!named.empty()) {
            std::vector<long> members;
            CMatterSubMatterSet set(pDb);
            set.m_strFilter = "Matter_ID = " + Id(nFormId);
            set.Open(-1, 0, 0);
            for (; !set.IsEOF(); set.MoveNext())
                members.push_back(set.m_SubMatter_ID);
            set.Close();
            for (long id : named)
                if (std::find(members.begin(), members.end(), id) != members.end()) {
                    nItemId = id;
                    break;
                }
        }
    }
    nFormItemId = nItemId;
    // The designed item this element stands for. Without a data item there is none: the rows
    // with no web item (the form's own self-transfer button) stand for no page element.
    if (nItemId >= 0) {
        auto pSet = std::make_shared<CBoxRowSet>(pDb);
        CBoxRowSet& set = *pSet;
        set.m_strFilter = "FormingMatter_ID = " + Id(nFormId) + " AND Web_SubMatter_ID = " + Id(nItemId);
        set.Open();
        if (!set.IsEOF())
            nFormItemId = set.m_SubMatter_ID;
        // Kept open for the box's row step when AnalyseFormFields binds the box: it looks up the
        // same row.
        if (m_scan.bKeepBoxRow) {
            m_scan.strBoxRowFilter = set.m_strFilter;
            m_scan.pBoxRow = pSet;
        } else {
            set.Close();
        }
    }
    auto namedRow = std::find_if(namedTypes.begin(), namedTypes.end(),
                                 [&](const std::pair<long, CString>& row) { return row.first == nFormItemId; });
    if (nFormItemId > -1 && namedRow != namedTypes.end()) {
        strItemName = strName;
        strDataType = namedRow->second;
        m_scan.nKnownTypeItemId = nFormItemId;
        m_scan.strKnownItemType = namedRow->second;
    } else if (nFormItemId > -1) {
        CMatterSet set(pDb);
        set.m_strFilter = "Matter_ID = " + Id(nFormItemId);
        set.Open(-1, 0, 0);
        if (!set.IsEOF()) {
            strItemName = set.m_Name;
            strDataType = set.m_Data_Type;
            m_scan.nKnownTypeItemId = nFormItemId;
            m_scan.strKnownItemType = set.m_Data_Type;
        }
        set.Close();
    }
    if (nItemId < 0) {
        CString guess;
        if (IsSubmitKind(strType))
            guess = "Submit";
        else if (OneOf(strType, {"checkbox", "CheckBox", "CHECKBOX", "radio", "Radio", "RADIO", "radiobox", "RadioBox",
                                 "RADIOBOX", "radio button", "Radio Button", "RADIO BUTTON"}))
            guess = "Text";
        else if (OneOf(strType, {"select", "Select", "SELECT", "select deleting", "Select Deleting", "SELECT DELETING"}))
            guess = "Select";
        else if (OneOf(strName.Left(8), {"password", "Password", "PASSWORD"}))
            guess = "Password";
        else if (IsCountName(strName))
            guess = "Integer";
        else {
            CString className;
            guess = theApp.GuessDataTypeFromName(strName, className);
        }
        strDataType = guess;
        if (m_nCaptureState < 1 && pFormObject) {
            CString name = strName;
            if (theModelService.FindOrCreateMember(1, pFormObject, Id(pFormObject->m_nMatterID), &nItemId, &name,
                                                   strRawName, guess, "", 0)) {
                pFormObject->m_bModified = TRUE;
                // A member made here (a name other than the special members, which may be found)
                // has its row written with the guess, its bracketed tail left out.
                if (nItemId >= 0 && !OneOf(strName, {"_Self_Transfer", "_IP_Address", "_IP_Not_Permit", "_IP_Time"})) {
                    CString stored = guess;
                    const int bracket = stored.Find('(');
                    if (bracket >= 0)
                        stored = stored.Left(bracket);
                    stored.Trim();
                    m_scan.nKnownTypeItemId = nItemId;
                    m_scan.strKnownItemType = stored;
                }
            }
        }
    }
    if (nFormItemId < 0) {
        nFormItemId = nItemId;
        strItemName.Empty();
    }
    // The page's submit row of the item, added when the page has none; a page already captured
    // (state 1 and on) adds none, so it need not look.
    if (!bNoSubmitRow && m_nCaptureState < 1) {
        auto addRow = [&](CSubmitFormSet& set) {
            set.AddNew();
            set.m_Web_Page_Matter_ID = nPageId;
            set.m_Submit_Form_Matter_ID = nFormId;
            set.m_Submit_Sub_Matter_ID = nItemId;
            set.m_Tag = strTag;
            set.m_Type = strType;
            set.m_Name = strName;
            set.m_Item_Value = strValue;
            set.m_ID = strId;
            set.m_Size = nSize;
            set.m_MaxLength = nMaxLength;
            set.m_Href = strHref;
            set.m_onSubmit = strOnSubmit;
            set.Update();
        };
        if (CModelReadScope* pScope = CModelReadScope::Active()) {
            // A scan knows the page's submit rows from one read, and adds through one open set.
            if (!pScope->HasSubmitRow(nPageId, nFormId, nItemId)) {
                CSubmitFormSet& set = pScope->SubmitAddingSet();
                pScope->AddThrough([&] {
                    addRow(set);
                    // A submit row is known by its ids: its row number is never asked.
                    set.DropInsertedKey();
                });
                pScope->NoteSubmitRow(nPageId, nFormId, nItemId);
            }
        } else {
            CSubmitFormSet set(pDb);
            set.m_strFilter = "Web_Page_Matter_ID = " + Id(nPageId) + " AND Submit_Form_Matter_ID = " + Id(nFormId) +
                              " AND Submit_Sub_Matter_ID = " + Id(nItemId);
            set.Open(-1, 0, 0);
            if (set.IsEOF())
                addRow(set);
            set.Close();
        }
    }
    return 1;
}
