#include "check/ModelChecker.h"

#include "common/CodeNames.h"
#include "common/NameTidy.h"
#include "common/RegistryValues.h"
#include "common/TextScan.h"
#include "common/HtmlWriter.h"
#include "common/ResourceStrings.h"
#include "check/ConditionParser.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "model/MatterObject.h"
#include "model/ModelItem.h"
#include "model/RelationObject.h"
#include "platform/core/Path.h"
#include "platform/db/DBException.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wnd.h"

#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace {

const UINT kCannotOpenForWrite = 1661;
const UINT kError = 1409;
const UINT kWarning = 1411;
const UINT kFieldEmpty = 1410;
const UINT kInvalidFieldName = 1412;
const UINT kEmptyStateName = 1413;
const UINT kInvalidStateName = 1414;
const char* const kTopAnchor = "ORVO Checking Report";
const char* const kHeaderColour = "#ffff00";

// A character of a name the report accepts: an identifier character or a byte of a non-ASCII one.
bool IsWideIdentifierChar(char c)
{
    return IsIdentifierChar(c) || (unsigned char)c > 127;
}

// The bytes of the UTF-8 character at p, cut short at the text's end.
int ModelCheckerUnitLength(const char* p)
{
    const unsigned char c = (unsigned char)*p;
    int n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    for (int i = 1; i < n; ++i)
        if (p[i] == '\0')
            return i;
    return n;
}

CString ModelCheckerDecimal(long n)
{
    CString text;
    text.Format("%ld", n);
    return text;
}

CModelItem* NewItem(const CString& strName, const CString& strSecond, long nID)
{
    CModelItem* pItem = new CModelItem;
    pItem->m_strName = strName;
    pItem->m_strSecondText = strSecond;
    pItem->m_nID = nID;
    return pItem;
}

CSubMatterLink* NewPair(long nFirst, long nSecond)
{
    CSubMatterLink* pPair = new CSubMatterLink;
    pPair->m_nMatterID = nFirst;
    pPair->m_nSubMatterID = nSecond;
    return pPair;
}

// The name of the first item with the ID, "" when there is none.
CString NameOf(long nID, const CItemIndex& items)
{
    const CString* pName = items.NameOf(nID);
    return pName ? *pName : CString();
}

// For each member (second ID), the owner (first ID) of the first pair that holds it; a member
// without a pair has owner 0.
std::unordered_map<long, long> FirstOwners(const CObList& pairs)
{
    std::unordered_map<long, long> owners;
    for (POSITION pos = pairs.GetHeadPosition(); pos;) {
        const CSubMatterLink* pPair = (const CSubMatterLink*)pairs.GetNext(pos);
        owners.emplace(pPair->m_nSubMatterID, pPair->m_nMatterID);
    }
    return owners;
}

long ModelCheckerOwnerOf(long nMember, const std::unordered_map<long, long>& owners)
{
    const auto found = owners.find(nMember);
    return found == owners.end() ? 0 : found->second;
}

// Opens a model table's record set on the whole table; the set is closed and freed with its
// owner.
template <class TSet> std::unique_ptr<TSet> OpenWhole()
{
    auto pSet = std::make_unique<TSet>(theModelDatabase.m_pDatabase);
    pSet->Open();
    return pSet;
}

template <class TSet> void CloseSet(std::unique_ptr<TSet>& pSet)
{
    if (pSet->IsOpen())
        pSet->Close();
}

// The anchor, the bordered table with its captions and the header row of a report section.
void BeginSection(CHtmlWriter& writer, LPCTSTR pszAnchor, std::initializer_list<UINT> captions,
                  std::initializer_list<UINT> headers)
{
    writer.WriteAnchor(pszAnchor, "");
    writer.NewLine();
    writer.BeginBorderTable("600");
    writer.NewLine();
    for (UINT nCaption : captions) {
        writer.WriteCaption(LoadResString(nCaption));
        writer.NewLine();
    }
    writer.BeginRow();
    for (UINT nHeader : headers)
        writer.WriteColorCell(kHeaderColour, LoadResString(nHeader));
    writer.EndRow();
    writer.NewLine();
}

void EndSection(CHtmlWriter& writer)
{
    writer.EndTable();
    writer.NewLine();
    writer.WriteLocalLink("<H6>Back to Top</H6>", kTopAnchor);
    writer.LineBreak();
    writer.LineBreak();
    writer.LineBreak();
    writer.NewLine();
}

void WriteStatistics(CHtmlWriter& writer, LPCTSTR pszAnchor, UINT nCaption, CFieldStatistics& table)
{
    BeginSection(writer, pszAnchor, {nCaption}, {1444, 1445, 1409, 1411, 1443, 1446});
    for (CFieldStatisticsRow& row : table.m_rows) {
        const int nAll = row.m_nCorrect + row.m_nError + row.m_nWarning;
        row.m_nComplete = nAll == 0 ? 100 : (row.m_nCorrect + row.m_nWarning) * 100 / nAll;
        writer.BeginRow();
        writer.WriteCell(row.m_szFieldName);
        writer.WriteNumberCell(row.m_nCorrect);
        writer.WriteNumberCell(row.m_nError);
        writer.WriteNumberCell(row.m_nWarning);
        writer.WriteNumberCell(row.m_nNameConflict);
        writer.WriteNumberCell(row.m_nComplete);
        writer.EndRow();
        writer.NewLine();
    }
    EndSection(writer);
}

} // namespace

CFieldStatisticsRow& CFieldStatistics::FindRow(const CString& strFieldName)
{
    for (CFieldStatisticsRow& row : m_rows)
        if (row.m_szFieldName == strFieldName)
            return row;
    m_rows.emplace_back();
    m_rows.back().m_szFieldName = strFieldName;
    return m_rows.back();
}

int ClassifyName(const CString& strText)
{
    const char* p = strText.GetString();
    while (*p >= 1 && *p <= 32)
        ++p;
    if (*p == '\0')
        return 0;
    if (!IsWideIdentifierChar(*p))
        return -1;
    p += ModelCheckerUnitLength(p);
    bool bAfterBlank = false;
    while (*p != '\0') {
        const char c = *p;
        if (IsWideIdentifierChar(c))
            bAfterBlank = false;
        else if (c == '-' || c == ':')
            ;
        else if (c == '.') {
            if (bAfterBlank)
                return -1;
        } else if (c == ' ' || c == '\t' || c == '\r')
            bAfterBlank = true;
        else
            return -1;
        p += ModelCheckerUnitLength(p);
    }
    return 1;
}

// ---- The checker and its files ----

CModelChecker::CModelChecker(CString strReportPath)
{
    if (strReportPath.IsEmpty())
        strReportPath = "tmp.chk";
    m_strReportPath = strReportPath;
    CString strFailed;
    m_pReportFile = AfxFopen(m_strReportPath, "wt");
    if (!m_pReportFile) {
        strFailed = m_strReportPath;
    } else {
        // The side file lies beside the report, so a check never writes into a folder it was not
        // asked about.
        const int nSlash = std::max(m_strReportPath.ReverseFind('/'), m_strReportPath.ReverseFind('\\'));
        const CString strSide = (nSlash >= 0 ? m_strReportPath.Left(nSlash + 1) : CString()) + "CheckResult.mdl";
        m_pResultFile = AfxFopen(strSide, "wt");
        if (!m_pResultFile)
            strFailed = strSide;
    }
    if (!strFailed.IsEmpty()) {
        CString strText;
        AfxFormatString1(strText, kCannotOpenForWrite, strFailed);
        AfxMessageBox(strText, MB_OK);
        theApp.WriteLog(strText);
        m_bOk = FALSE;
        return;
    }
    m_bOk = TRUE;
    m_nStep = 0;
    m_bDone = FALSE;
}

CModelChecker::~CModelChecker()
{
    if (m_pReportFile)
        fclose(m_pReportFile);
    if (m_pResultFile)
        fclose(m_pResultFile);
}

void CModelChecker::CloseReport()
{
    if (m_pReportFile)
        fclose(m_pReportFile);
    m_pReportFile = nullptr;
}

void CModelChecker::SetItem(const CString& strName, long nID)
{
    m_strItemName = strName;
    m_pszItemName = m_strItemName.GetString();
    m_nItemId = nID;
    m_strItemLabel = m_strItemName + " : " + ModelCheckerDecimal(nID);
}

CString CModelChecker::FirstCell(LPCTSTR pszPlaceholder) const
{
    if (m_strItemName.IsEmpty() || m_strItemName == " ")
        return pszPlaceholder;
    return m_strItemLabel;
}

void CModelChecker::ShowDetail(const CString& strText)
{
    if (m_pDetailStatus)
        m_pDetailStatus->SetWindowText(strText);
}

void CModelChecker::WriteFinding(CHtmlWriter& writer, const CString& strFirst, const CString* pSecond,
                                 UINT nCategory, const CString& strDetail)
{
    writer.BeginRow();
    writer.WriteCell(strFirst);
    if (pSecond)
        writer.WriteCell(*pSecond);
    writer.WriteCell(LoadResString(nCategory));
    writer.WriteCell(strDetail);
    writer.EndRow();
    writer.NewLine();
}

// ---- Field and name checks ----

int CModelChecker::CheckNameField(CFieldStatistics& table, const CString& strName, CHtmlWriter& writer)
{
    CFieldStatisticsRow& row = table.FindRow("Name");
    const int nClass = ClassifyName(strName);
    if (nClass == 1) {
        ++row.m_nCorrect;
    } else if (nClass == 0) {
        WriteFinding(writer, FirstCell(" ? "), nullptr, kError, LoadResString(kFieldEmpty));
        ++m_nTotalErrors;
        ++row.m_nError;
    } else {
        WriteFinding(writer, FirstCell("(empty)"), nullptr, kWarning, LoadResString(kInvalidFieldName));
        ++m_nTotalWarnings;
        ++row.m_nWarning;
    }
    return nClass;
}

void CModelChecker::CheckStateNameField(const CString& strKind, CFieldStatistics& table, const CString& strName,
                                        CHtmlWriter& writer)
{
    CFieldStatisticsRow& row = table.FindRow("Name");
    const int nClass = ClassifyName(strName);
    const CString strBlank = " ";
    const CString* pSecond = strKind == "Object-State" ? &strBlank : nullptr;
    if (nClass == 1) {
        ++row.m_nCorrect;
    } else if (nClass == 0) {
        WriteFinding(writer, FirstCell(" "), pSecond, kError, LoadResString(kEmptyStateName));
        ++m_nTotalErrors;
        ++row.m_nError;
    } else {
        WriteFinding(writer, FirstCell(" "), pSecond, kWarning, LoadResString(kInvalidStateName));
        ++m_nTotalWarnings;
        ++row.m_nWarning;
    }
}

void CModelChecker::CheckFieldNotEmpty(CFieldStatistics& table, const CString& strValue, const char* pszFieldLabel,
                                       BOOL bAsWarning, CHtmlWriter& writer)
{
    CFieldStatisticsRow& row = table.FindRow(pszFieldLabel);
    if (!strValue.IsEmpty()) {
        ++row.m_nCorrect;
        return;
    }
    WriteFinding(writer, FirstCell("(empty)"), nullptr, bAsWarning ? kWarning : kError,
                 CString(pszFieldLabel) + " " + LoadResString(kFieldEmpty));
    if (bAsWarning) {
        ++m_nTotalWarnings;
        ++row.m_nWarning;
    } else {
        ++m_nTotalErrors;
        ++row.m_nError;
    }
}

void CModelChecker::CheckObjectForms(CFieldStatistics& table, CHtmlWriter& writer)
{
    const CString strDescription = LoadResString(1487);
    const CString strDataType = LoadResString(1402);
    auto pSet = OpenWhole<CMatterSet>();
    for (; !pSet->IsEOF(); pSet->MoveNext()) {
        ShowDetail(pSet->m_Name);
        SetItem(pSet->m_Name, pSet->m_Matter_ID);
        CheckNameField(table, m_strItemName, writer);
        CheckFieldNotEmpty(table, pSet->m_Description, strDescription, TRUE, writer);
        CheckFieldNotEmpty(table, pSet->m_Data_Type, strDataType, TRUE, writer);
    }
    CloseSet(pSet);
}

void CModelChecker::CheckRelationForms(CFieldStatistics& table, CHtmlWriter& writer)
{
    const CString strDescription = LoadResString(1487);
    auto pSet = OpenWhole<CInheritTypeDefinitionSet>();
    for (; !pSet->IsEOF(); pSet->MoveNext()) {
        ShowDetail(pSet->m_Name);
        SetItem(pSet->m_Name, pSet->m_Rela_ID);
        CheckNameField(table, m_strItemName, writer);
        CheckFieldNotEmpty(table, pSet->m_Description, strDescription, TRUE, writer);
    }
    CloseSet(pSet);
}

void CModelChecker::CheckActorForms(CFieldStatistics& table, CHtmlWriter& writer)
{
    const CString strDescription = LoadResString(1487);
    auto pSet = OpenWhole<CActorSet>();
    for (; !pSet->IsEOF(); pSet->MoveNext()) {
        ShowDetail(pSet->m_Name);
        SetItem(pSet->m_Name, pSet->m_Actor_ID);
        CheckNameField(table, m_strItemName, writer);
        CheckFieldNotEmpty(table, pSet->m_Description, strDescription, TRUE, writer);
    }
    CloseSet(pSet);
}

void CModelChecker::CheckProcessForms(CFieldStatistics& table, CHtmlWriter& writer)
{
    const CString strDescription = LoadResString(1487);
    const CString strTechnical = LoadResString(1509);
    const CString strCategory = LoadResString(1517);
    auto pSet = OpenWhole<CProcessSet>();
    for (; !pSet->IsEOF(); pSet->MoveNext()) {
        ShowDetail(pSet->m_Name);
        SetItem(pSet->m_Name, pSet->m_Process_ID);
        CheckNameField(table, m_strItemName, writer);
        CheckFieldNotEmpty(table, pSet->m_Description, strDescription, TRUE, writer);
        CheckFieldNotEmpty(table, pSet->m_Informal_Spec, strTechnical, TRUE, writer);
        CheckFieldNotEmpty(table, pSet->m_Process_Category, strCategory, FALSE, writer);
    }
    CloseSet(pSet);
}

void CModelChecker::CheckObjectStateForms(CFieldStatistics& table, const CItemIndex& objects, const CObList& members,
                                          const CObList& states, CHtmlWriter& writer)
{
    // The states by owner and the members by owner, each in list order, so that a state's member
    // states are found without walking both lists for every state.
    std::unordered_map<long, std::vector<CObject*>> statesByOwner;
    for (POSITION pos = states.GetHeadPosition(); pos;) {
        CObject* pState = states.GetNext(pos);
        statesByOwner[((const CModelItem*)pState)->m_nID].push_back(pState);
    }
    std::unordered_map<long, std::vector<long>> membersByOwner;
    for (POSITION pos = members.GetHeadPosition(); pos;) {
        const CSubMatterLink* pPair = (const CSubMatterLink*)members.GetNext(pos);
        membersByOwner[pPair->m_nMatterID].push_back(pPair->m_nSubMatterID);
    }
    auto pSet = OpenWhole<CWorkflowStateSet>();
    for (; !pSet->IsEOF(); pSet->MoveNext()) {
        const long nOwner = pSet->m_WorkflowProcess_ID;
        ShowDetail(pSet->m_Workflow_State_Name);
        SetItem(pSet->m_Workflow_State_Name, nOwner);
        CheckStateNameField("Object-State", table, m_strItemName, writer);

        // The states of the owner's member objects, which the condition may name (not owned).
        CObList memberStates;
        const auto members = membersByOwner.find(nOwner);
        if (members != membersByOwner.end())
            for (long nMember : members->second) {
                const auto found = statesByOwner.find(nMember);
                if (found != statesByOwner.end())
                    for (CObject* pState : found->second)
                        memberStates.AddTail(pState);
            }
        CFieldStatisticsRow& row = table.FindRow("Condition");
        CString strLabel;
        if (const CString* pOwnerName = objects.NameOf(nOwner))
            strLabel = "(" + *pOwnerName + ")";
        strLabel += "<Br>" + pSet->m_Workflow_State_Name;
        CConditionParser parser(pSet->m_Condition.GetString());
        if (parser.CheckCondition(&objects, &memberStates, strLabel, &writer)) {
            ++row.m_nCorrect;
        } else {
            ++m_nTotalErrors;
            ++row.m_nError;
        }
    }
    CloseSet(pSet);
}

// ---- Unused and undefined elements ----

void CModelChecker::ReportEmptyStateProcesses(const CItemIndex& processes, const CItemIndex& objects,
                                              const CObList& members, CHtmlWriter& writer)
{
    ShowDetail("Process in Object State Diagram");
    const std::unordered_map<long, long> owners = FirstOwners(members);
    auto pSet = OpenWhole<CWorkflowLinkSet>();
    for (; !pSet->IsEOF(); pSet->MoveNext()) {
        if (pSet->m_WorkflowState_Tag <= 0 || processes.NameOf(pSet->m_WorkflowState_Tag))
            continue;
        const long nObject = pSet->m_WorkflowProcess_ID;
        writer.BeginRow();
        writer.WriteCell(NameOf(ModelCheckerOwnerOf(nObject, owners), objects) + "/" + NameOf(nObject, objects) + ":" +
                         ModelCheckerDecimal(nObject));
        writer.EndRow();
        writer.NewLine();
    }
    CloseSet(pSet);
}

void CModelChecker::ReportUndefinedProcessObjects(const CItemIndex& objects, const CItemIndex& processes,
                                                  const CObList& processMembers, CHtmlWriter& writer)
{
    ShowDetail("Object in Process");
    const std::unordered_map<long, long> owners = FirstOwners(processMembers);
    auto pSet = OpenWhole<CProcessMatterSet>();
    for (; !pSet->IsEOF(); pSet->MoveNext()) {
        if (pSet->m_Matter_ID == 0 || objects.NameOf(pSet->m_Matter_ID))
            continue;
        const long nProcess = pSet->m_Process_ID;
        const CString strProcess = NameOf(nProcess, processes) + ":" + ModelCheckerDecimal(nProcess);
        const CString strParent = NameOf(ModelCheckerOwnerOf(nProcess, owners), processes);
        if (m_pResultFile)
            fprintf(m_pResultFile, "The Process '%s/%s' uses an object , but the object does not exist !\n",
                    strParent.GetString(), strProcess.GetString());
        writer.BeginRow();
        writer.WriteCell(strParent + "/" + strProcess);
        writer.WriteNumberCell(pSet->m_Matter_ID);
        writer.EndRow();
        writer.NewLine();
    }
    CloseSet(pSet);
}

void CModelChecker::ReportUnusedRelationTypes(const CObList& relationTypes, const CObList& pairs,
                                              CHtmlWriter& writer)
{
    ShowDetail("Check unused Relations");
    std::unordered_set<long> usedTypes;
    for (POSITION at = pairs.GetHeadPosition(); at;)
        usedTypes.insert(((const CSubMatterLink*)pairs.GetNext(at))->m_nSubMatterID);
    for (POSITION pos = relationTypes.GetHeadPosition(); pos;) {
        const CModelItem* pType = (const CModelItem*)relationTypes.GetNext(pos);
        if (usedTypes.count(pType->m_nID))
            continue;
        writer.BeginRow();
        writer.WriteCell(pType->m_strName + ":" + ModelCheckerDecimal(pType->m_nID));
        writer.EndRow();
        writer.NewLine();
    }
}

// ---- The names that become code ----

namespace {

// The programming name a model row gives, or "" when it has none and its name gives none without
// a message (a name of Chinese characters).
CString CodeNameOf(CString programmingName, const CString& name)
{
    programmingName.Trim();
    if (programmingName.IsEmpty() && !HasDoubleByteChars(name))
        MakeProgrammingName(name, programmingName);
    return programmingName;
}

} // namespace

std::vector<CModelChecker::CCodeNameFinding> CModelChecker::FindCodeNameFaults(const CObList& members)
{
    ShowDetail("Check the names that become code");
    struct Row
    {
        CString name, programmingName, dataType;
    };
    std::unordered_map<long, Row> objects;
    std::vector<long> objectOrder;
    {
        auto pSet = OpenWhole<CMatterSet>();
        for (; !pSet->IsEOF(); pSet->MoveNext()) {
            objects[pSet->m_Matter_ID] = Row{pSet->m_Name, CodeNameOf(pSet->m_Programming_Object_Name, pSet->m_Name),
                                             pSet->m_Data_Type};
            objectOrder.push_back(pSet->m_Matter_ID);
        }
        CloseSet(pSet);
    }
    // The owners of each member in the table's order (the snapshot holds the pairs last first).
    std::unordered_map<long, std::vector<long>> ownersOf;
    for (POSITION pos = members.GetTailPosition(); pos;) {
        const CSubMatterLink* pPair = (const CSubMatterLink*)members.GetPrev(pos);
        ownersOf[pPair->m_nSubMatterID].push_back(pPair->m_nMatterID);
    }
    auto owned = [&](CCodeNameElement& e, long owner) {
        auto found = objects.find(owner);
        if (found == objects.end())
            return;
        e.ownerId = owner;
        e.ownerName = found->second.name;
        e.ownerDataType = found->second.dataType;
        // Only a root object's class is named by its programming name alone.
        if (!ownersOf.count(owner))
            e.ownerClassName = found->second.programmingName;
    };
    auto label = [](const CCodeNameElement& e) { return e.name + " : " + ModelCheckerDecimal(e.id); };

    std::vector<CCodeNameFinding> findings;
    std::vector<CCodeNameElement> declared;
    for (long id : objectOrder) {
        const Row& row = objects[id];
        if (IsObjectNameFree(row.dataType) || row.programmingName.IsEmpty())
            continue;
        std::vector<CCodeNameElement> places;
        const auto owners = ownersOf.find(id);
        const size_t count = owners == ownersOf.end() ? 1 : owners->second.size();
        for (size_t i = 0; i < count; ++i) {
            CCodeNameElement e;
            e.id = id;
            e.name = row.name;
            e.programmingName = row.programmingName;
            e.dataType = row.dataType;
            e.declared = BecomesClassMember(row.dataType);
            if (owners != ownersOf.end())
                owned(e, owners->second[i]);
            places.push_back(e);
        }
        const CString refusal = JudgeCodeNameInPlaces(places, declared);
        if (!refusal.IsEmpty())
            findings.push_back({label(places.front()), refusal, FALSE});
    }

    std::unordered_map<long, long> objectOfProcess;
    {
        auto pSet = OpenWhole<CProcessMatterSet>();
        for (; !pSet->IsEOF(); pSet->MoveNext())
            objectOfProcess.emplace(pSet->m_Process_ID, pSet->m_Matter_ID);
        CloseSet(pSet);
    }
    {
        auto pSet = OpenWhole<CProcessSet>();
        for (; !pSet->IsEOF(); pSet->MoveNext()) {
            const CString& name = pSet->m_Name;
            CString category = pSet->m_Process_Category;
            if (category.IsEmpty() && (name.Right(1) == ";" || name.Right(1) == "?"))
                category = "Program Command";
            if (IsProcessNameFree(category, name) || name.Find("::") >= 0)
                continue;
            CCodeNameElement e;
            e.id = pSet->m_Process_ID;
            e.name = name;
            e.programmingName = CodeNameOf(pSet->m_Programming_Name, name);
            e.isProcess = TRUE;
            e.declared = BecomesProcessMethod(category);
            if (e.programmingName.IsEmpty())
                continue;
            const auto object = objectOfProcess.find(e.id);
            if (object != objectOfProcess.end())
                owned(e, object->second);
            const CString refusal = JudgeCodeNameInPlaces({e}, declared);
            if (!refusal.IsEmpty())
                findings.push_back({label(e), refusal, TRUE});
        }
        CloseSet(pSet);
    }
    for (const CCodeNameClash& clash : FindCodeNameClashes(declared)) {
        const CCodeNameElement& second = declared[clash.second];
        findings.push_back({label(second), CodeNameClashText(declared[clash.first], second, clash.letterCase), FALSE});
    }
    return findings;
}

void CModelChecker::WriteCodeNameFindings(const std::vector<CCodeNameFinding>& findings, BOOL bProcesses,
                                          CFieldStatistics& table, CHtmlWriter& writer)
{
    for (const CCodeNameFinding& finding : findings) {
        if (finding.m_bProcess != bProcesses)
            continue;
        WriteFinding(writer, finding.m_strFirstCell, nullptr, kError, finding.m_strText);
        ++m_nTotalErrors;
        ++table.FindRow("Name").m_nNameConflict;
    }
}

// ---- The report ----

void CModelChecker::BuildSnapshot(CObList& objects, CObList& states, CObList& members, CObList& processes,
                                  CObList& processMembers, CObList& relationTypes, CObList& pairs)
{
    ShowDetail("Generate Object Object List");
    {
        auto pSet = OpenWhole<CMatterSet>();
        for (; !pSet->IsEOF(); pSet->MoveNext())
            objects.AddHead(NewItem(pSet->m_Name, pSet->m_FormShow_Name, pSet->m_Matter_ID));
        CloseSet(pSet);
    }
    ShowDetail("Generate Object State Object List");
    {
        auto pSet = OpenWhole<CWorkflowStateSet>();
        for (; !pSet->IsEOF(); pSet->MoveNext())
            states.AddHead(NewItem(pSet->m_Workflow_State_Name, pSet->m_Workflow_StateShow_Name,
                                   pSet->m_WorkflowProcess_ID));
        CloseSet(pSet);
    }
    ShowDetail("Generate  Sub_Matter Object List");
    {
        auto pSet = OpenWhole<CMatterSubMatterSet>();
        for (; !pSet->IsEOF(); pSet->MoveNext())
            members.AddHead(NewPair(pSet->m_Matter_ID, pSet->m_SubMatter_ID));
        CloseSet(pSet);
    }
    {
        auto pSet = OpenWhole<CProcessSet>();
        for (; !pSet->IsEOF(); pSet->MoveNext())
            processes.AddTail(NewItem(pSet->m_Name, pSet->m_ProcessShow_Name, pSet->m_Process_ID));
        CloseSet(pSet);
    }
    {
        auto pSet = OpenWhole<CProcessSubProcessSet>();
        for (; !pSet->IsEOF() && pSet->m_Process_ID >= 1; pSet->MoveNext())
            processMembers.AddTail(NewPair(pSet->m_Process_ID, pSet->m_Sub_ID));
        CloseSet(pSet);
    }
    {
        auto pSet = OpenWhole<CInheritTypeDefinitionSet>();
        for (; !pSet->IsEOF(); pSet->MoveNext())
            relationTypes.AddTail(NewItem(pSet->m_Name, "", pSet->m_Rela_ID));
        CloseSet(pSet);
    }
    {
        auto pSet = OpenWhole<CInheritMatterSet>();
        for (; !pSet->IsEOF(); pSet->MoveNext())
            pairs.AddTail(NewPair(pSet->m_FromMatter_ID, pSet->m_Rela_ID));
        CloseSet(pSet);
    }
}

void CModelChecker::CheckFormFields()
{
    CObList objects, states, members, processes, processMembers, relationTypes, pairs;
    struct ListsGuard
    {
        std::initializer_list<CObList*> lists;
        ~ListsGuard()
        {
            for (CObList* pList : lists)
                DeleteAllObjects(pList);
        }
    } guard{{&objects, &states, &members, &processes, &processMembers, &relationTypes, &pairs}};
    BuildSnapshot(objects, states, members, processes, processMembers, relationTypes, pairs);
    const CItemIndex objectIndex(objects), processIndex(processes);

    CFieldStatistics objectTable, relationTable, actorTable, processTable, stateTable;
    CHtmlWriter writer;
    writer.SetFile(m_pReportFile);

    writer.BeginHtml();
    writer.BeginHead();
    writer.WriteTitle("", "CHECKING LIST");
    writer.EndHead();
    writer.BeginBody();
    writer.NewLine();
    writer.WriteAnchor(kTopAnchor, "");
    writer.Write("<CENTER>");
    writer.Write("<H2><I>" + LoadResString(1424) + "</I></H2>");
    writer.Write("</CENTER>");
    writer.Write("<CENTER>");
    writer.Write("<H2>" + theApp.m_strModelFileName + "</H2>");
    writer.Write("</CENTER>");
    writer.NewLine();

    // Contents: definition forms, statistics, problem sections.
    writer.BeginTable("800", "");
    writer.BeginRow();
    writer.Write("<TD>");
    const struct
    {
        UINT nText;
        const char* pszAnchor;
        int nBreaks;
    } formLinks[] = {{1479, "Object Definition Forms", 1},       {1480, "Relation Definition Forms", 1},
                     {1481, "Actor Definition Forms", 1},        {1482, "Method Definition Forms", 1},
                     {1484, "Process Definition Forms", 1},      {1485, "Resource Definition Forms", 1},
                     {1425, "Object-State Definition Forms", 2}},
      statisticLinks[] = {{1415, "Object Calculation", 1},   {1416, "Relation Calculation", 1},
                          {1417, "Actor Calculation", 1},    {1420, "Process Calculation", 1},
                          {1421, "Resource Calculation", 1}, {1423, "Object-State Calculation", 1},
                          {1426, "Result Summurization", 0}},
      problemLinks[] = {{1427, "Empty Process in Object-State Diagram", 1},
                        {1428, "Undefined Object in Process Form", 2},
                        {1429, "Existed Relation List", 1},
                        {1430, "Object-State Referenced In Exit Condition", 1},
                        {1431, "Object-State Referenced In Entrance Condition", 5}};
    auto writeLinks = [&writer](const auto& links) {
        for (const auto& link : links) {
            writer.WriteLocalLinkString(LoadResString(link.nText), link.pszAnchor);
            for (int i = 0; i < link.nBreaks; ++i)
                writer.LineBreak();
            writer.NewLine();
        }
    };
    writeLinks(formLinks);
    writer.Write("</TD>");
    writer.Write("<TD>");
    writeLinks(statisticLinks);
    writer.Write("</TD>");
    writer.Write("<TD>");
    writeLinks(problemLinks);
    writer.Write("</TD>");
    writer.EndRow();
    writer.EndTable();
    writer.LineBreak();
    writer.LineBreak();
    writer.LineBreak();
    writer.NewLine();

    BeginSection(writer, "Empty Process in Object-State Diagram", {1427}, {1432});
    ReportEmptyStateProcesses(processIndex, objectIndex, members, writer);
    EndSection(writer);
    BeginSection(writer, "Undefined Object in Process Form", {1428}, {1433, 1434});
    ReportUndefinedProcessObjects(objectIndex, processIndex, processMembers, writer);
    EndSection(writer);
    BeginSection(writer, "Existed Relation List", {1429, 1435}, {1438});
    ReportUnusedRelationTypes(relationTypes, pairs, writer);
    EndSection(writer);
    BeginSection(writer, "Object-State Referenced In Exit Condition", {1430, 1436}, {1437, 1439, 1433});
    EndSection(writer);
    BeginSection(writer, "Object-State Referenced In Entrance Condition", {1431, 1440}, {1437, 1439, 1433});
    EndSection(writer);

    const std::vector<CCodeNameFinding> codeNames = FindCodeNameFaults(members);
    BeginSection(writer, "Object Definition Forms", {1201}, {1432, 1441, 1442});
    CheckObjectForms(objectTable, writer);
    WriteCodeNameFindings(codeNames, FALSE, objectTable, writer);
    EndSection(writer);
    BeginSection(writer, "Relation Definition Forms", {1202}, {1438, 1441, 1442});
    CheckRelationForms(relationTable, writer);
    EndSection(writer);
    BeginSection(writer, "Actor Definition Forms", {1207}, {1447, 1441, 1442});
    CheckActorForms(actorTable, writer);
    EndSection(writer);
    BeginSection(writer, "Method Definition Forms", {1206}, {1448, 1441, 1442});
    EndSection(writer);
    BeginSection(writer, "Process Definition Forms", {1204}, {1433, 1441, 1442});
    CheckProcessForms(processTable, writer);
    WriteCodeNameFindings(codeNames, TRUE, processTable, writer);
    EndSection(writer);
    // No check covers resource forms; the section is there so that its contents link resolves.
    BeginSection(writer, "Resource Definition Forms", {1485}, {1441, 1442});
    EndSection(writer);
    BeginSection(writer, "Object-State Definition Forms", {1425}, {1452, 1453, 1441, 1442});
    CheckObjectStateForms(stateTable, objectIndex, members, states, writer);
    EndSection(writer);

    WriteStatistics(writer, "Object Calculation", 1415, objectTable);
    WriteStatistics(writer, "Relation Calculation", 1416, relationTable);
    WriteStatistics(writer, "Actor Calculation", 1417, actorTable);
    WriteStatistics(writer, "Process Calculation", 1420, processTable);
    CFieldStatistics resourceTable;
    WriteStatistics(writer, "Resource Calculation", 1421, resourceTable);
    WriteStatistics(writer, "Object-State Calculation", 1423, stateTable);

    BeginSection(writer, "Result Summurization", {1426}, {1455, 1456});
    writer.BeginRow();
    writer.WriteNumberCell(m_nTotalErrors);
    writer.WriteNumberCell(m_nTotalWarnings);
    writer.EndRow();
    writer.NewLine();
    EndSection(writer);

    writer.EndBody();
    writer.EndHtml();
    writer.NewLine();
}

// ---- The run ----

void CModelChecker::CheckSameObjects()
{
    auto pSet = OpenWhole<CInheritMatterSet>();
    for (; !pSet->IsEOF(); pSet->MoveNext()) {
        if (pSet->m_FromMatter_ID != pSet->m_ToMatter_ID)
            continue;
        CString strText;
        long nObject = pSet->m_FromMatter_ID;
        long nType = pSet->m_Rela_ID;
        if (nObject >= 0) {
            std::unique_ptr<CMatterObject> pObject(CMatterObject::LoadOrCreate(nObject));
            if (pObject)
                strText = pObject->m_strName;
        }
        strText += ", ";
        if (nType >= 0) {
            std::unique_ptr<CRelationObject> pType(CRelationObject::LoadOrCreate(nType));
            if (pType)
                strText += pType->m_strName;
        }
        ShowDetail(strText);
    }
    CloseSet(pSet);
}

void CModelChecker::RunStep(CWnd* pStepLine, CWnd* pDetailLine)
{
    m_pDetailStatus = pDetailLine;
    auto showStep = [pStepLine](LPCTSTR pszText) {
        if (pStepLine)
            pStepLine->SetWindowText(pszText);
    };
    try {
        switch (m_nStep) {
        case 0:
            showStep("Preparing Check...");
            theApp.SaveDirectoryDiagrams();
            m_nTotalErrors = 0;
            m_nTotalWarnings = 0;
            m_nStep = 1;
            break;
        case 1:
            showStep("Check form fields...");
            m_nStep = 2;
            CheckFormFields();
            break;
        case 2:
            showStep("Check same Objects...");
            m_nStep = 3;
            CheckSameObjects();
            break;
        default:
            m_bDone = TRUE;
            break;
        }
    } catch (CDBException* e) {
        theApp.WriteLog("The model check stopped: " + e->m_strError);
        e->Delete();
        m_bFailed = TRUE;
    }
}
