// The object phases of the model preparation: the walk over the objects (their records, names,
// buttons and the table list), the member records with their key and member kinds, the key
// filter texts of the database tables, the top objects and storage types, the login user and the
// message table of waiting forms.

#include "generator/CodeGenerator.h"

#include "common/CodeNames.h"
#include "common/ModelColumnsSet.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "generator/ChainEnd.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "generator/GenerationReport.h"
#include "generator/ObjectRecords.h"
#include "common/RepairTransaction.h"
#include "common/OneOf.h"
#include "model/ModelService.h"
#include "platform/core/ObList.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace {

long ScaledPosition(long value, double scale)
{
    double scaled = value * scale;
    if (!(scaled > 0))
        return 0;
    return scaled >= 2147483647.0 ? 2147483647L : (long)scaled;
}

// The class or object name of an object: the lead letter, the name, "__" and the id, made in one
// piece rather than through a temporary text for every joint.
CString IdClassName(char lead, const CString& name, const CString& idText)
{
    CString text;
    std::string& joined = text.Str();
    joined.reserve(1 + name.Str().size() + 2 + idText.Str().size());
    joined += lead;
    joined += name.Str();
    joined += "__";
    joined += idText.Str();
    return text;
}

// The form kind of an object's process: 0 form, 1 dialog, 2 web form, -1 any other object.
long FormKind(const CString& dataType)
{
    if (BeginsWith(dataType, "Form"))
        return 0;
    if (BeginsWith(dataType, "Dialog"))
        return 1;
    if (BeginsWith(dataType, "Web Form"))
        return 2;
    return -1;
}

// The columns of an object row that the walk over the objects reads: nine of its fifteen, leaving
// out two long texts (description and attribute). On a model of thousands of objects the driver's
// copying of every cell fetched was most of the walk.
class CObjectWalkRowSet : public CModelColumnsSet
{
public:
    explicit CObjectWalkRowSet(CDatabase* pDatabase) : CModelColumnsSet(pDatabase, "Matter") {}
    void ExchangeColumns(CFieldExchange* pFX) override
    {
        RFX_Long(pFX, "Matter_ID", m_Matter_ID);
        RFX_Text(pFX, "Name", m_Name, 255);
        RFX_Text(pFX, "Programming_Object_Name", m_Programming_Object_Name, 255);
        RFX_Text(pFX, "FormShow_Name", m_FormShow_Name, 255);
        RFX_Text(pFX, "Data_Type", m_Data_Type, 255);
        RFX_Text(pFX, "Private_Type", m_Private_Type, 255);
        RFX_Text(pFX, "Object_Storage", m_Object_Storage, 255);
        RFX_Long(pFX, "X", m_X);
        RFX_Long(pFX, "Y", m_Y);
    }

    long m_Matter_ID = 0;
    CString m_Name, m_Programming_Object_Name, m_FormShow_Name, m_Data_Type, m_Private_Type, m_Object_Storage;
    long m_X = 450, m_Y = 300;
};

// The columns of a form item that the orphan repair and the login facts read.
class COrphanItemRowSet : public CModelColumnsSet
{
public:
    explicit COrphanItemRowSet(CDatabase* pDatabase) : CModelColumnsSet(pDatabase, "FORM_SUBMATTER") {}
    void ExchangeColumns(CFieldExchange* pFX) override
    {
        RFX_Long(pFX, "FormingMatter_ID", m_FormingMatter_ID);
        RFX_Long(pFX, "SubMatter_ID", m_SubMatter_ID);
        RFX_Text(pFX, "Item_Type", m_Item_Type, 255);
        RFX_Text(pFX, "Button_Used_By", m_Button_Used_By, 255);
    }

    long m_FormingMatter_ID = -1;
    long m_SubMatter_ID = -1;
    CString m_Item_Type, m_Button_Used_By;
};

} // namespace

namespace {

// The copy of one list that a CRecordListSnapshots keeps, with the marks that tell it is current.
struct RecordListSnapshot
{
    int count = -1;
    POSITION head = nullptr;
    POSITION tail = nullptr;
    CRecordView records;
};

std::unordered_map<const CObList*, RecordListSnapshot>* g_pRecordListSnapshots = nullptr;

CRecordView WalkRecords(CObList* pList)
{
    auto records = std::make_shared<std::vector<CGenMatterRecord*>>();
    records->reserve(pList->GetCount());
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        records->push_back(static_cast<CGenMatterRecord*>(pList->GetNext(pos)));
    return CRecordView(std::move(records));
}

} // namespace

CRecordView RecordsOf(CObList* pList)
{
    if (!pList)
        return CRecordView();
    if (g_pRecordListSnapshots) {
        auto found = g_pRecordListSnapshots->find(pList);
        if (found != g_pRecordListSnapshots->end()) {
            RecordListSnapshot& snapshot = found->second;
            if (snapshot.count != pList->GetCount() || snapshot.head != pList->GetHeadPosition() ||
                snapshot.tail != pList->GetTailPosition()) {
                snapshot.records = WalkRecords(pList);
                snapshot.count = pList->GetCount();
                snapshot.head = pList->GetHeadPosition();
                snapshot.tail = pList->GetTailPosition();
            }
            return snapshot.records;
        }
    }
    return WalkRecords(pList);
}

CRecordListSnapshots::CRecordListSnapshots(std::initializer_list<CObList*> lists)
{
    auto* snapshots = new std::unordered_map<const CObList*, RecordListSnapshot>();
    for (CObList* pList : lists)
        if (pList)
            (*snapshots)[pList]; // taken at the first call
    delete g_pRecordListSnapshots;
    g_pRecordListSnapshots = snapshots;
}

CRecordListSnapshots::~CRecordListSnapshots()
{
    delete g_pRecordListSnapshots;
    g_pRecordListSnapshots = nullptr;
}

long KeyKind(const CString& dataType, const CString& codeType)
{
    long kind = 0;
    if (BeginsWith(dataType, "Database Key")) {
        if (codeType == "CString")
            kind = 1;
        else if (codeType == "int")
            kind = 2;
        else if (codeType == "long")
            kind = 4;
    } else if (BeginsWith(dataType, "Database Auto Key")) {
        if (codeType == "int")
            kind = 32;
        else if (codeType == "long")
            kind = 64;
    }
    if (dataType == "Database Table Matter")
        kind += 256;
    else if (dataType == "Database Table Process")
        kind += 512;
    else if (dataType == "Database Table Actor")
        kind += 1024;
    return kind;
}

long MemberKind(const CString& dataType)
{
    if (BeginsWith(dataType, "Label") || dataType == "GroupBox")
        return 1;
    if (BeginsWith(dataType, "Button"))
        return 2;
    if (BeginsWith(dataType, "Form"))
        return 4;
    if (BeginsWith(dataType, "Dialog"))
        return 8;
    if (BeginsWith(dataType, "Web Form"))
        return 16;
    if (BeginsWith(dataType, "Web Page"))
        return 32;
    if (dataType == "Folder" || dataType == "fold")
        return 256;
    return 0;
}

void CCodeGenerator::PrepareObjects()
{
    WalkObjects();
    StepProgress(8);
}

void CCodeGenerator::WalkObjects()
{
    m_pObjectList = new CObList(10);
    m_pTableList = new CObList(10);
    m_objectIds.clear();
    m_objectNames.clear();
    m_objectTypedNames.clear();
    // The process-object links of each object, in list order.
    std::unordered_map<long, std::vector<CGenMatterRecord*>> linksOfObject;
    if (m_pProcessObjectList)
        for (POSITION pos = m_pProcessObjectList->GetHeadPosition(); pos;) {
            auto* link = static_cast<CGenMatterRecord*>(m_pProcessObjectList->GetNext(pos));
            linksOfObject[ProcessLinkObjectOf(*link)].push_back(link);
        }
    CObjectWalkRowSet matters(theModelDatabase.m_pDatabase);
    matters.Open();
    for (; !matters.IsEOF(); matters.MoveNext()) {
        if (matters.m_Matter_ID <= 0)
            break;
        long id = matters.m_Matter_ID;
        CString idText = IntToText(id);
        const CString& name = matters.m_Name;
        const CString& dataType = matters.m_Data_Type;
        const CString& shownName = matters.m_FormShow_Name;
        if (name.IsEmpty())
            ReportError("Error! the object name '" + name + "' (ID = " + idText + " )  is not English word !." +
                        "Please fix it.");
        if (matters.m_Programming_Object_Name.IsEmpty())
            TellUser("Note! the object programming name '" + matters.m_Programming_Object_Name + "' (ID = " +
                              idText + " )  is not English word !.",
                          MB_OK);

        auto* record = new CGenMatterRecord;
        SetObjectId(*record, id);
        SetObjectOwner(*record, -1);
        SetObjectRootId(*record, -1);
        SetObjectX(*record, ScaledPosition(matters.m_X, theApp.m_dScaleX));
        SetObjectY(*record, ScaledPosition(matters.m_Y, theApp.m_dScaleY));
        SetObjectInTable(*record, 0);
        SetObjectContainerId(*record, 0);
        SetObjectIsTable(*record, BeginsWith(dataType, "Database Table") ? 1 : 0);

        auto links = linksOfObject.find(id);
        if (links != linksOfObject.end()) {
            CString linkName = matters.m_Programming_Object_Name;
            if (linkName.IsEmpty())
                MakeObjectProgrammingName(name, linkName);
            for (CGenMatterRecord* link : links->second) {
                SetObjectOwner(*record, ProcessLinkProcessOf(*link));
                SetProcessLinkObjectName(*link, linkName);
                SetProcessLinkFormKind(*link, FormKind(dataType));
            }
        }

        CString programmingName = matters.m_Programming_Object_Name;
        programmingName.Trim();
        if (programmingName.IsEmpty())
            MakeObjectProgrammingName(name, programmingName);
        if (programmingName.IsEmpty())
            ReportError("Error! the object name (ID = " + idText + " )  is empty!." + "Please fix it.");
        m_objectIds.push_back(id);
        m_objectNames.push_back(programmingName);
        m_objectTypedNames.push_back(name);
        CString objectName = programmingName;
        objectName.Replace(" ", "_");
        SetObjectName(*record, objectName);

        SetObjectClassName(*record, IdClassName('C', ObjectNameOf(*record), idText));
        SetObjectInstanceName(*record, IdClassName('O', ObjectNameOf(*record), idText));
        if (ObjectNameOf(*record).IsEmpty())
            ReportError("Error!! A object name (object ID= " + idText + " ) is empty in 'Matter Set.");
        if (dataType.IsEmpty())
            ReportError("Error! A object data type (object ID= " + idText + " ) is empty in 'Matter Set.");
        SetObjectDataType(*record, dataType);

        if (BeginsWithOneOf(dataType, {"Button Transfer", "Button Select Changing", "Button Checkout", "Button Input",
                                     "Button Output"})) {
            CSubmitTargetsSet targets(theModelDatabase.m_pDatabase);
            targets.m_strFilter = "SubMatterID = " + idText;
            targets.Open();
            if (!targets.IsEOF() && targets.m_Target_Address.IsEmpty() && BeginsWith(dataType, "Button Transfer") &&
                !BeginsWith(dataType, "Button Transfer Self"))
                ReportGenerationNote("Warning! the button '" + dataType + "'( id=" + idText +
                                     " ) did not define its selecting data.");
            targets.Close();
        } else if (BeginsWithOneOf(dataType, {"Button Select", "Button Delete Record", "Button Delete", "Button Login",
                                            "Button Make Message"})) {
            FillButtonTable(id);
        }

        // The kind is the data type as the walk normalises it; it is stored back once settled.
        CString kind = ObjectDataTypeOf(*record);
        if (kind == "Button Store" || kind == "Button Checkout")
            kind = "Button Select Changing";
        else if (kind == "text")
            kind = "Text";
        if (kind == "Button Make Message")
            m_bHasMakeMessageButton = 1;

        SetObjectAccess(*record, matters.m_Private_Type);
        SetObjectStorage(*record, matters.m_Object_Storage);
        SetObjectShowName(*record, name);
        if (kind == "Label" || kind == "GroupBox" || BeginsWith(kind, "Button") || BeginsWith(kind, "Picture"))
            SetObjectShowName(*record, shownName);
        SetObjectFormShowName(*record, shownName);

        if (BeginsWith(dataType, "Database Table")) {
            auto* table = new CGenMatterRecord;
            SetTableId(*table, id);
            SetTableOwner(*table, ObjectOwnerOf(*record));
            SetTableMark(*table, 1);
            SetTableName(*table, ObjectNameOf(*record));
            SetTableOwnerName(*table, ObjectOwnerNameOf(*record));
            SetTableShowName(*table, shownName);
            m_pTableList->AddTail(table);
        }
        if (dataType == "Login User Actor") {
            m_nLoginUserItemId = id;
            m_strLoginUserVariable = ObjectNameOf(*record) + "_" + idText;
        }

        if (m_pDataTypeList)
            for (POSITION pos = m_pDataTypeList->GetHeadPosition(); pos;) {
                auto* type = static_cast<CGenMatterRecord*>(m_pDataTypeList->GetNext(pos));
                if (DataTypeClassNameOf(*type).IsEmpty())
                    continue;
                if (DataTypeNameOf(*type) == kind ||
                    (kind == "Text" && (BeginsWith(DataTypeNameOf(*type), "Text") || BeginsWith(DataTypeNameOf(*type), "text"))) ||
                    (kind == "Database Text" && BeginsWith(DataTypeNameOf(*type), "Database Text"))) {
                    CString codeType = DataTypeClassNameOf(*type);
                    codeType.Replace("Ctime", "CTime");
                    SetObjectCodeType(*record, codeType);
                    SetObjectClassName(*record, codeType);
                    SetObjectSqlCode(*record, DataTypeSqlCodeOf(*type));
                    break;
                }
            }

        if (ObjectOwnerOf(*record) > 0 && kind != "Folder" &&
            !BeginsWithOneOf(kind, {"Form", "Dialog", "Web", "Database", "User Interface"}))
            kind = "Folder";
        SetObjectDataType(*record, kind);
        if (ObjectNameOf(*record).IsEmpty())
            ReportError("Error!, the object (ID = " + idText + ") program name is empty.");
        m_pObjectList->AddTail(record);
    }
    matters.Close();
}

// A select, delete, login or message button without its database table gets the one table whose
// members its form shows; with members of two tables (or two of one) the choice stays open.
void CCodeGenerator::FillButtonTable(long buttonId)
{
    CFormSubMatterSet button(theModelDatabase.m_pDatabase);
    button.m_strFilter = "SubMatter_ID = " + IntToText(buttonId);
    button.Open();
    if (button.IsEOF() || button.m_Run_A_Dialog_Form >= 0) {
        button.Close();
        return;
    }
    std::vector<long> items;
    {
        CFormSubMatterSet formItems(theModelDatabase.m_pDatabase);
        formItems.m_strFilter = "FormingMatter_ID = " + IntToText(button.m_FormingMatter_ID);
        formItems.Open();
        for (; !formItems.IsEOF(); formItems.MoveNext())
            items.push_back(formItems.m_SubMatter_ID);
        formItems.Close();
    }
    // Each item's owner (its first membership) and the number of items per owner.
    std::unordered_map<long, long> itemOwners;
    {
        CMatterSubMatterSet pairs(theModelDatabase.m_pDatabase);
        pairs.Open();
        for (; !pairs.IsEOF(); pairs.MoveNext())
            itemOwners.emplace(pairs.m_SubMatter_ID, pairs.m_Matter_ID);
        pairs.Close();
    }
    std::unordered_map<long, int> itemsOfOwner;
    for (long item : items) {
        auto owner = itemOwners.find(item);
        if (owner != itemOwners.end())
            ++itemsOfOwner[owner->second];
    }
    long table = -1;
    int found = 0;
    CMatterSet matters(theModelDatabase.m_pDatabase);
    matters.Open();
    for (; !matters.IsEOF() && found < 2; matters.MoveNext()) {
        if (!BeginsWith(matters.m_Data_Type, "Database Table"))
            continue;
        auto count = itemsOfOwner.find(matters.m_Matter_ID);
        if (count == itemsOfOwner.end())
            continue;
        if (found == 0)
            table = matters.m_Matter_ID;
        found += count->second;
    }
    matters.Close();
    if (found == 1) {
        CRepairTransaction repair;
        button.Edit();
        button.m_Run_A_Dialog_Form = table;
        button.Update();
        repair.Commit();
    }
    button.Close();
}

void CCodeGenerator::PrepareDatabaseTables()
{
    CheckMessageTableExists();
    CTablePhaseReads reads;
    AddOrphanFormItems(reads);
    BuildMemberRecords(reads);
    FindMessageButtonTable();
    BuildKeyFilterTexts();
    ResolveTopObjects();
    if (m_nLoginUserItemId >= 0)
        SetLoginUserTexts();
    else
        CheckLoginForm(reads);
    StepProgress(8);
    FindMessageVariables();
}

void CCodeGenerator::CheckMessageTableExists()
{
    if (m_nWaitingFormId <= 0)
        return;
    for (CGenMatterRecord* object : RecordsOf(m_pObjectList))
        if (ObjectDataTypeOf(*object) == "Database Table Message")
            return;
    TellUser(CString("Error! there are no object whose data type is 'Database Table Message'.\n") +
                      "Without an objet (an message correction table) any waiting form can not work." +
                      "You must add an object whose data type is 'Database Table Message'," +
                      "or to auto-generate it from menu bar 'Components/Form Waiting And Response'.",
                  MB_OK);
    SetError(1);
}

void CCodeGenerator::AddOrphanFormItems()
{
    CTablePhaseReads reads;
    AddOrphanFormItems(reads);
}

// The member pairs as the table holds them, in its order; read only, so that the rows' numbers
// are not fetched beside them.
static void ReadMemberPairs(std::vector<std::pair<long, long>>& pairs)
{
    pairs.clear();
    CMatterSubMatterSet rows(theModelDatabase.m_pDatabase);
    rows.Open(AFX_DB_USE_DEFAULT_TYPE, nullptr, CRecordset::readOnly);
    for (; !rows.IsEOF(); rows.MoveNext())
        pairs.emplace_back(rows.m_Matter_ID, rows.m_SubMatter_ID);
    rows.Close();
}

void CCodeGenerator::AddOrphanFormItems(CTablePhaseReads& reads)
{
    ReadMemberPairs(reads.pairs);
    reads.pairsCurrent = TRUE;
    std::unordered_set<long> members;
    for (const auto& pair : reads.pairs)
        members.insert(pair.second);
    const size_t pairCount = reads.pairs.size();
    std::vector<std::pair<long, long>> orphans;
    std::set<std::pair<long, long>> listed;
    {
        COrphanItemRowSet items(theModelDatabase.m_pDatabase);
        items.Open();
        for (; !items.IsEOF(); items.MoveNext()) {
            if (!members.count(items.m_SubMatter_ID) && listed.emplace(items.m_FormingMatter_ID, items.m_SubMatter_ID).second)
                orphans.emplace_back(items.m_FormingMatter_ID, items.m_SubMatter_ID);
            CString used = items.m_Button_Used_By;
            used.Trim();
            if (!used.IsEmpty()) {
                reads.usedBy = TRUE;
                reads.usedById = items.m_SubMatter_ID;
            }
            if (items.m_Item_Type == "Button Login")
                reads.loginButton = TRUE;
        }
        items.Close();
    }
    if (pairCount == 0 || orphans.empty())
        return;
    reads.pairsCurrent = FALSE;
    CRepairTransaction repair;
    CMatterSubMatterSet pairs(theModelDatabase.m_pDatabase);
    pairs.Open();
    for (const auto& [form, item] : orphans) {
        pairs.AddNew();
        pairs.m_Matter_ID = form;
        pairs.m_SubMatter_ID = item;
        pairs.Update();
    }
    pairs.Close();
    repair.Commit();
}

void CCodeGenerator::BuildMemberRecords(CTablePhaseReads& reads)
{
    m_pMemberList = new CObList(10);
    CFirstRecordIndex objects(RecordsOf(m_pObjectList));
    std::vector<long> unnamed;
    if (!reads.pairsCurrent)
        ReadMemberPairs(reads.pairs);
    for (const auto& [owner, memberId] : reads.pairs) {
        auto* record = new CGenMatterRecord;
        SetMemberLinkContainerId(*record, owner);
        SetMemberLinkMemberId(*record, memberId);
        SetMemberLinkRootId(*record, -1);
        if (CGenMatterRecord* owner = objects.Find(MemberLinkContainerIdOf(*record))) {
            SetMemberLinkContainerName(*record, ObjectNameOf(*owner));
            SetMemberLinkContainerAccess(*record, ObjectAccessOf(*owner));
            SetMemberLinkClassName(*record, ObjectClassNameOf(*owner));
            SetMemberLinkInstanceName(*record, ObjectInstanceNameOf(*owner));
            SetMemberLinkContainerStorage(*record, ObjectStorageOf(*owner));
            SetMemberLinkContainerType(*record, ObjectDataTypeOf(*owner));
            if (ObjectIsTable(*owner)) {
                SetMemberLinkContainerIsTable(*record, 1);
                SetMemberLinkTableId(*record, ObjectIdOf(*owner));
            }
        }
        if (CGenMatterRecord* member = objects.Find(MemberLinkMemberIdOf(*record))) {
            const CString& dataType = ObjectDataTypeOf(*member);
            SetMemberLinkMemberName(*record, ObjectNameOf(*member));
            SetMemberLinkMemberAccess(*record, ObjectAccessOf(*member));
            SetMemberLinkMemberStorage(*record, ObjectStorageOf(*member));
            SetMemberLinkShowName(*record, ObjectShowNameOf(*member));
            SetMemberLinkMemberClassName(*record, ObjectClassNameOf(*member));
            SetMemberLinkKeyFlags(*record, KeyKind(dataType, ObjectClassNameOf(*member)));
            SetMemberLinkFlags(*record, MemberKind(dataType));
            if (BeginsWith(dataType, "Database Table")) {
                SetMemberLinkMemberIsTable(*record, 1);
                if (dataType == "Database Table Message" || ObjectNameOf(*member) == "Form_Message_Queue") {
                    m_strMessageTableSet = ObjectNameOf(*member) + "Set";
                    m_bMessageTable = 1;
                    m_nMessageTableId = ObjectIdOf(*member);
                }
            }
        }
        if (!MemberLinkContainerNameOf(*record).IsEmpty() && !MemberLinkMemberNameOf(*record).IsEmpty()) {
            m_pMemberList->AddTail(record);
        } else {
            unnamed.push_back(MemberLinkContainerIdOf(*record));
            unnamed.push_back(MemberLinkMemberIdOf(*record));
            delete record;
        }
    }
    if (unnamed.empty())
        return;
    // The repair below deletes member pairs: a later reader reads them again.
    reads.pairsCurrent = FALSE;
    CRepairTransaction repair;
    for (long id : unnamed)
        theModelService.DeleteMatterIfUnnamed(id);
    repair.Commit();
}

void CCodeGenerator::FindMessageButtonTable()
{
    CFormSubMatterSet buttons(theModelDatabase.m_pDatabase);
    buttons.m_strFilter = "Item_Type = 'Button Make Message'";
    buttons.Open();
    for (; !buttons.IsEOF(); buttons.MoveNext()) {
        if (buttons.m_Run_A_Dialog_Form >= 0) {
            m_bMessageTable = 1;
            m_nMessageTableId = buttons.m_Run_A_Dialog_Form;
            break;
        }
    }
    buttons.Close();
    if (m_nMessageTableId < 0)
        return;
    for (CGenMatterRecord* object : RecordsOf(m_pObjectList))
        if (ObjectIdOf(*object) == m_nMessageTableId) {
            m_strMessageTableSet = ObjectNameOf(*object) + "Set";
            break;
        }
}

// The record filter of each table from its key members: the column quoted by SqlQuoteName, "="
// and the key variable's value (a text quoted by the generated converter, a number converted to
// text).
void CCodeGenerator::BuildKeyFilterTexts()
{
    std::unordered_map<long, std::vector<CGenMatterRecord*>> membersOf;
    for (CGenMatterRecord* member : RecordsOf(m_pMemberList))
        membersOf[MemberLinkContainerIdOf(*member)].push_back(member);
    for (CGenMatterRecord* table : RecordsOf(m_pTableList)) {
        BOOL hasKey = FALSE;
        for (CGenMatterRecord* member : membersOf[TableIdOf(*table)]) {
            long kind = MemberLinkKeyFlagsOf(*member);
            if (kind != 1 && kind != 2 && kind != 4 && kind != 32 && kind != 64)
                continue;
            CString opening = hasKey ? " + \" AND  \" + ::SqlQuoteName(\"" : "::SqlQuoteName(\"";
            hasKey = TRUE;
            CString middle, closing = ")";
            if (kind == 1) {
                middle = "\") + \" = '\" + theCnv.Quote_String(";
                closing = ") +  \"'\"";
            } else if (kind == 2 || kind == 32) {
                middle = "\") + \" = \" + theCnv.Integer_To_String(";
            } else {
                middle = "\") + \" = \" + theCnv.Long_To_String(";
            }
            CString variable = MemberLinkMemberNameOf(*member) + "_" + IntToText(MemberLinkMemberIdOf(*member));
            // The first key member names the table's key: its variable and its name.
            if (TableKeyVariableOf(*table).IsEmpty()) {
                SetTableKeyVariable(*table, variable);
                SetTableKeyName(*table, MemberLinkMemberNameOf(*member));
            }
            SetTableKeyFilter(*table, TableKeyFilterOf(*table) + opening + MemberLinkShowNameOf(*member) + middle +
                                          variable + closing);
            SetTableSaveFilter(*table, TableSaveFilterOf(*table) + opening + MemberLinkShowNameOf(*member) + middle +
                                           "*" + MemberLinkMemberNameOf(*member) + closing);
        }
        if (hasKey)
            continue;
        CString idText = IntToText(TableIdOf(*table));
        ReportError(CString("Windows10 system has required each database having key word.\n") +
                    "Please add an auto key word into the database table (ID= " + idText + ") !");
        ReportGenerationNote("Caution! the table:  " + TableShowNameOf(*table) + ":" + idText +
                             "  must have one member with a data type 'Database Key',\n" +
                             "otherwise saving database record meets trouble in future.\n" +
                             "This coding will be quit soon. You need to fix the problem.\n");
    }
}

void CCodeGenerator::ResolveTopObjects()
{
    CChainIndex chain(m_pMemberList);
    CRecordView members = RecordsOf(m_pMemberList);
    // The positions of the member records of each owner and of each member: (id, position) pairs
    // sorted, so that the positions of one id stand together in list order.
    using IdPositions = std::vector<std::pair<long, size_t>>;
    IdPositions asOwner, asMember;
    asOwner.reserve(members.size());
    asMember.reserve(members.size());
    for (size_t i = 0; i < members.size(); ++i) {
        asOwner.emplace_back(MemberLinkContainerIdOf(*members[i]), i);
        asMember.emplace_back(MemberLinkMemberIdOf(*members[i]), i);
    }
    std::sort(asOwner.begin(), asOwner.end());
    std::sort(asMember.begin(), asMember.end());
    auto positions = [](const IdPositions& index, long id) {
        return std::equal_range(index.begin(), index.end(), std::pair<long, size_t>(id, 0),
                                [](const auto& a, const auto& b) { return a.first < b.first; });
    };
    std::vector<long> cycle;
    for (CGenMatterRecord* object : RecordsOf(m_pObjectList)) {
        SetObjectRootId(*object, ResolveChainEndId(object, chain, cycle));
        if (!cycle.empty())
            ReportCycle(cycle);
        const auto owned = positions(asOwner, ObjectIdOf(*object));
        BOOL top = ObjectIdOf(*object) == ObjectRootIdOf(*object);
        if (top) {
            SetObjectClassName(*object, ObjectNameOf(*object));
            for (auto i = owned.first; i != owned.second; ++i)
                SetMemberLinkClassName(*members[i->second], ObjectClassNameOf(*object));
        }
        if (!ObjectStorageOf(*object).IsEmpty()) {
            if (top && ObjectStorageOf(*object) == m_strStaticStorageType)
                SetObjectStorage(*object, m_strGlobalStorageType);
            else if (!top && ObjectStorageOf(*object) == m_strGlobalStorageType)
                SetObjectStorage(*object, m_strStaticStorageType);
        }
        // The first two member records that name the object, as owner or as member.
        const auto memberOf = positions(asMember, ObjectIdOf(*object));
        // Each id's positions stand in list order, so the first two of each kind merge in order.
        size_t asOwnerFirst[2], asMemberFirst[2], first[4];
        size_t ownerCount = 0, memberCount = 0;
        for (auto i = owned.first; i != owned.second && ownerCount < 2; ++i)
            asOwnerFirst[ownerCount++] = i->second;
        for (auto i = memberOf.first; i != memberOf.second && memberCount < 2; ++i)
            asMemberFirst[memberCount++] = i->second;
        size_t* end = std::merge(asOwnerFirst, asOwnerFirst + ownerCount, asMemberFirst, asMemberFirst + memberCount, first);
        const size_t count = std::min<size_t>(2, std::unique(first, end) - first);
        for (size_t k = 0; k < count; ++k) {
            CGenMatterRecord* member = members[first[k]];
            if (MemberLinkContainerIdOf(*member) == ObjectIdOf(*object)) {
                SetMemberLinkContainerStorage(*member, ObjectStorageOf(*object));
                SetMemberLinkClassName(*member, ObjectClassNameOf(*object));
            } else {
                SetMemberLinkMemberStorage(*member, ObjectStorageOf(*object));
                SetObjectInTable(*object, MemberLinkContainerIsTable(*member));
                SetObjectContainerId(*object, MemberLinkContainerIdOf(*member));
                SetObjectContainerName(*object, MemberLinkContainerNameOf(*member));
            }
        }
    }
}

void CCodeGenerator::SetLoginUserTexts()
{
    for (CGenMatterRecord* member : RecordsOf(m_pMemberList)) {
        if (MemberLinkMemberIdOf(*member) != m_nLoginUserItemId)
            continue;
        m_strLoginUserDeclaration = MemberLinkClassNameOf(*member) + " " + MemberLinkInstanceNameOf(*member);
        m_strLoginUserAccess = "*" + MemberLinkInstanceNameOf(*member) + "." + MemberLinkMemberNameOf(*member);
        for (CGenMatterRecord* object : RecordsOf(m_pObjectList))
            if (ObjectIdOf(*object) == MemberLinkRootIdOf(*member)) {
                m_strLoginUserInclude = "#include \"" + ObjectNameOf(*object) + ".h\"";
                break;
            }
        break;
    }
}

// The form items' login facts come from the orphan repair's read: nothing between it and this check
// writes form items.
void CCodeGenerator::CheckLoginForm(const CTablePhaseReads& reads)
{
    if (reads.usedBy && m_nSubmitItemId < 0 && !reads.loginButton)
        ReportError("Error! some box/button's (id=" + IntToText(reads.usedById) +
                    ") 'm_Button_Used_By' in set 'CFormSubMatterSet' is not empty.\n" +
                    "So, (i) you must build a dialog form for 'login with password', \n" +
                    "and (ii) one of editbox data of the form must chose the data type 'Login User Actor',\n");
}

void CCodeGenerator::FindMessageVariables()
{
    if (m_nMessageTableId < 0)
        return;
    CFirstRecordIndex objects(RecordsOf(m_pObjectList));
    for (CGenMatterRecord* member : RecordsOf(m_pMemberList)) {
        if (!m_strMessageDataVariable.IsEmpty() && !m_strMessageNameVariable.IsEmpty())
            break;
        if (MemberLinkContainerIdOf(*member) != m_nMessageTableId)
            continue;
        CGenMatterRecord* object = objects.Find(MemberLinkMemberIdOf(*member));
        if (!object)
            continue;
        const CString& name = ObjectNameOf(*object);
        CString variable = name + "_" + IntToText(ObjectIdOf(*object));
        if (name == "Message_Data" || name == "message_data" || name == "MESSAGE_DATA")
            m_strMessageDataVariable = variable;
        else if (name == "Message_Name" || name == "message_name" || name == "MESSAGE_NAME" ||
                 name == "Message_File_Name" || name == "message_file_name" || name == "MESSAGE_FILE_NAME")
            m_strMessageNameVariable = variable;
    }
    if (m_strMessageNameVariable.IsEmpty())
        TellUser(CString("Error! The 'Meesage File Name' did not get for such 'Button Open Message'.\n") +
                          "Please check your 'Form Message Queue' whether has the data name 'Message File Name'.",
                      MB_OK);
}

void CCodeGenerator::ReportCycle(const std::vector<long>& ids)
{
    std::vector<long> sorted(ids.begin(), ids.end());
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    CString key = ";";
    for (long id : sorted)
        key += IntToText(id) + ";";
    if (m_strReportedCycles.Find("|" + key + "|") >= 0)
        return;
    if (m_strReportedCycles.IsEmpty())
        m_strReportedCycles = "|";
    m_strReportedCycles += key + "|";
    CString chain;
    for (size_t i = 0; i < ids.size(); ++i)
        chain += (i ? " -> " : "") + IntToText(ids[i]);
    ReportError("Error! the links of the model go round in a cycle (IDs: " + chain + ").\n" +
                "Please remove one of its links.");
}

void CCodeGenerator::CheckCodeNames()
{
    CFirstRecordIndex objects(RecordsOf(m_pObjectList));
    // The typed name of each object id (the first of an id), and the owners of each member in list
    // order: pairs sorted stably by id in one block each, looked up by halving.
    std::vector<std::pair<long, const CString*>> typedNames;
    typedNames.reserve(std::min(m_objectIds.size(), m_objectTypedNames.size()));
    for (size_t i = 0; i < m_objectIds.size() && i < m_objectTypedNames.size(); ++i)
        typedNames.emplace_back(m_objectIds[i], &m_objectTypedNames[i]);
    auto byId = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::stable_sort(typedNames.begin(), typedNames.end(), byId);
    const CRecordView members = RecordsOf(m_pMemberList);
    std::vector<std::pair<long, const CGenMatterRecord*>> ownersOf;
    ownersOf.reserve(members.size());
    for (CGenMatterRecord* member : members)
        if (CGenMatterRecord* owner = objects.Find(MemberLinkContainerIdOf(*member)))
            ownersOf.emplace_back(MemberLinkMemberIdOf(*member), owner);
    std::stable_sort(ownersOf.begin(), ownersOf.end(), byId);
    auto idsFrom = [&byId](const auto& pairs, long id) {
        using Pair = typename std::decay_t<decltype(pairs)>::value_type;
        return std::equal_range(pairs.begin(), pairs.end(), Pair{id, nullptr}, byId);
    };
    auto element = [&](const CGenMatterRecord* object, const CGenMatterRecord* owner) {
        CCodeNameElement e;
        e.id = ObjectIdOf(*object);
        auto typed = idsFrom(typedNames, e.id);
        e.name = typed.first != typed.second ? *typed.first->second : ObjectNameOf(*object);
        e.programmingName = ObjectNameOf(*object);
        e.dataType = ObjectDataTypeOf(*object);
        e.declared = BecomesClassMember(ObjectDataTypeOf(*object));
        if (owner) {
            e.ownerId = ObjectIdOf(*owner);
            e.ownerName = ObjectShowNameOf(*owner);
            e.ownerDataType = ObjectDataTypeOf(*owner);
            e.ownerClassName = ObjectClassNameOf(*owner);
        }
        return e;
    };

    // Each object's name is judged where it stands, in every class or table that holds it; the
    // first fault is told. Nearly every member is declared in its owner's class: the list is sized
    // once for all of them.
    std::vector<CCodeNameElement> declared;
    declared.reserve(members.size() + RecordsOf(m_pProcessPlacementList).size());
    for (CGenMatterRecord* object : RecordsOf(m_pObjectList)) {
        if (IsObjectNameFree(ObjectDataTypeOf(*object)) || ObjectNameOf(*object).IsEmpty())
            continue;
        auto owners = idsFrom(ownersOf, ObjectIdOf(*object));
        std::vector<CCodeNameElement> places;
        if (owners.first == owners.second)
            places.push_back(element(object, nullptr));
        else
            for (auto owner = owners.first; owner != owners.second; ++owner)
                places.push_back(element(object, owner->second));
        const CString refusal = JudgeCodeNameInPlaces(std::move(places), declared);
        if (!refusal.IsEmpty()) {
            m_nameRefusals.push_back(refusal);
            m_refusedNameIds.insert(ObjectIdOf(*object));
        }
    }

    // A process is a method of the class of the object it is placed in.
    for (CGenMatterRecord* placement : RecordsOf(m_pProcessPlacementList)) {
        const CString& name = ProcessClassProcessNameOf(*placement);
        const CString& category = ProcessClassCategoryOf(*placement);
        if (IsProcessNameFree(category, name) || name.Find("::") >= 0)
            continue;
        CCodeNameElement e;
        e.id = ProcessClassIdOf(*placement);
        e.name = name;
        e.programmingName = ProcessClassCallTextOf(*placement);
        e.isProcess = TRUE;
        e.declared = BecomesProcessMethod(category);
        const long ownerId = ProcessClassObjectIdOf(*placement) >= 0 ? ProcessClassObjectIdOf(*placement)
                                                                     : ProcessClassCallingObjectOf(*placement);
        if (const CGenMatterRecord* owner = objects.Find(ownerId)) {
            e.ownerId = ObjectIdOf(*owner);
            e.ownerName = ObjectShowNameOf(*owner);
            e.ownerDataType = ObjectDataTypeOf(*owner);
            e.ownerClassName = ProcessClassNameOf(*placement);
        }
        const CString refusal = JudgeCodeNameInPlaces({e}, declared);
        if (!refusal.IsEmpty())
            m_nameRefusals.push_back(refusal);
    }

    for (const CCodeNameClash& clash : FindCodeNameClashes(declared))
        m_nameRefusals.push_back(CodeNameClashText(declared[clash.first], declared[clash.second], clash.letterCase));
}
