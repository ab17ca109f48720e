// The frame of the model preparation: the order of its phases, the record lists it owns, its
// reporting and its progress display.

#include "generator/CodeGenerator.h"

#include "common/Globals.h"
#include "common/ListText.h"
#include "generator/GenModelLoader.h"
#include "generator/GenModelRecord.h"
#include "generator/GenerationReport.h"
#include "generator/MatterRecords.h"
#include "generator/PreparationProgress.h"
#include "platform/core/ObList.h"
#include "platform/sys/TickClock.h"
#include "platform/ui/Cursor.h"

#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <vector>

CCodeGenerator::CCodeGenerator(CString projectName, long submitItemId)
    : m_strProjectName(projectName), m_nSubmitItemId(submitItemId)
{
    // The texts of the previous run's form checks belong to that run.
    GenerationErrorText.Empty();
    ForgetUnwrittenFiles();
    try {
        PrepareModel();
    } catch (...) {
        // A table that cannot be read ends the command; what was loaded goes with it.
        FreeAll();
        throw;
    }
}

CCodeGenerator::CCodeGenerator(CString projectName, long submitItemId, CSharedPhasesOnly)
    : m_strProjectName(projectName), m_nSubmitItemId(submitItemId)
{
    GenerationErrorText.Empty();
    ForgetUnwrittenFiles();
    try {
        SetUpMembers();
        ReadWebSettings();
        PrepareSharedPhases();
        // Every entry's project name is judged against the same root objects.
        KeepRootFiles();
        EndProgress();
        // What the shared phases added to the error list is part of every entry's preparation.
        m_strSharedErrorText = GenerationErrorText;
        // The entries' writing runs read the form items and form settings once, together.
        m_pSharedFormReads = std::make_shared<CRunFormReads>();
    } catch (...) {
        FreeAll();
        throw;
    }
}

std::unique_ptr<CCodeGenerator> CCodeGenerator::PrepareShared(CString projectName, long submitItemId)
{
    return std::unique_ptr<CCodeGenerator>(new CCodeGenerator(projectName, submitItemId, CSharedPhasesOnly{}));
}

BOOL CCodeGenerator::ServesEntry(long submitItemId) const
{
    return (submitItemId < 0) == (m_nSubmitItemId < 0);
}

namespace {

// A copy of a record of any generator list, slot by slot: every text and number, whatever they hold
// in that list; the list owns it.
CObject* CopyRecord(const CObject* record)
{
    const CGenMatterRecord& from = *static_cast<const CGenMatterRecord*>(record);
    CGenMatterRecord* copy = nullptr;
    if (typeid(*record) == typeid(CGenModelRecord))
        copy = new CGenModelRecord;
    else if (typeid(*record) == typeid(CGenMatterRecord))
        copy = new CGenMatterRecord;
    else
        throw std::logic_error("a generator list holds a record of an unknown kind");
    CString CGenMatterRecord::*texts[] = {
        &CGenMatterRecord::m_strText1, &CGenMatterRecord::m_strText2,  &CGenMatterRecord::m_strText3,
        &CGenMatterRecord::m_strText4, &CGenMatterRecord::m_strText5,  &CGenMatterRecord::m_strText6,
        &CGenMatterRecord::m_strText7, &CGenMatterRecord::m_strText8,  &CGenMatterRecord::m_strText9,
        &CGenMatterRecord::m_strText10, &CGenMatterRecord::m_strText11, &CGenMatterRecord::m_strText12,
        &CGenMatterRecord::m_strText13};
    long CGenMatterRecord::*numbers[] = {
        &CGenMatterRecord::m_nNumber1, &CGenMatterRecord::m_nNumber2,  &CGenMatterRecord::m_nNumber3,
        &CGenMatterRecord::m_nNumber4, &CGenMatterRecord::m_nNumber5,  &CGenMatterRecord::m_nNumber6,
        &CGenMatterRecord::m_nNumber7, &CGenMatterRecord::m_nNumber8,  &CGenMatterRecord::m_nNumber9,
        &CGenMatterRecord::m_nNumber10, &CGenMatterRecord::m_nNumber11, &CGenMatterRecord::m_nNumber12,
        &CGenMatterRecord::m_nNumber13};
    for (auto text : texts)
        copy->*text = from.*text;
    for (auto number : numbers)
        copy->*number = from.*number;
    return copy;
}

// A list of copies of the records, in the same order; null for null.
CObList* CopyRecordList(const CObList* list)
{
    if (!list)
        return nullptr;
    auto copy = std::make_unique<CObList>(10);
    try {
        for (POSITION pos = list->GetHeadPosition(); pos;)
            copy->AddTail(CopyRecord(list->GetNext(pos)));
    } catch (...) {
        DeleteAllObjects(copy.get());
        throw;
    }
    return copy.release();
}

} // namespace

CCodeGenerator::CCodeGenerator(const CCodeGenerator& shared, CString projectName, long submitItemId)
    : CCodeGenerator(shared)
{
    // The member copy still points at the shared lists: each list is taken over by a copy of its
    // own before anything else happens (the destructor frees whatever this generator holds).
    const std::vector<CObList**> lists = RecordLists();
    std::vector<const CObList*> sharedLists;
    for (CObList** list : lists) {
        sharedLists.push_back(*list);
        *list = nullptr;
    }
    // Indexes into the shared records are made anew from this generator's own.
    m_objectById.clear();
    m_memberByMemberId.clear();
    m_writingRun = CWritingRunCache();
    m_lookups = CClassFileLookups();
    m_bProgressShown = FALSE;
    m_hCursorBefore = nullptr;
    for (size_t i = 0; i < sharedLists.size(); ++i)
        *lists[i] = CopyRecordList(sharedLists[i]);

    const CString sharedName = m_strProjectName;
    m_strProjectName = projectName;
    m_nSubmitItemId = submitItemId;
    // The entry's preparation starts its own error list, as a generator of its own would; the
    // shared phases' lines come after the project name's check, where they stand in one run.
    // (A table that cannot be read ends the command; the destructor frees what was copied.)
    GenerationErrorText.Empty();
    ForgetUnwrittenFiles();
    CheckProjectName();
    GenerationErrorText += shared.m_strSharedErrorText;
    m_nSubmitPageId = -1;
    m_strSubmitPageFile.Empty();
    ReadSubmitPage();
    RenameProjectIncludes(sharedName);
    PrepareEntryPhases();
}

void CCodeGenerator::RenameProjectIncludes(const CString& sharedName)
{
    if (sharedName == m_strProjectName)
        return;
    const CString sharedInclude = "#include \"" + sharedName + ".h\"";
    const CString include = "#include \"" + m_strProjectName + ".h\"";
    CFirstRecordIndex processOf(RecordsOf(m_pProcessList));
    for (CGenMatterRecord* note : RecordsOf(m_pProcessIncludeList)) {
        // The loader gives a form process ("<object id>::<name>", category "Program Form...")
        // the project's header as its first include line, in place of the model's includes.
        CGenMatterRecord* process = processOf.Find(ProcessNoteIdOf(*note));
        if (!process || ProcessCategoryOf(*process).Left(12) != "Program Form" || ProcessNameOf(*process).Find("::") < 0)
            continue;
        if (ProcessNoteIncludeOf(*note).Left(sharedInclude.GetLength()) == sharedInclude)
            SetProcessNoteInclude(*note, include + ProcessNoteIncludeOf(*note).Mid(sharedInclude.GetLength()));
    }
}

CCodeGenerator::~CCodeGenerator()
{
    FreeAll();
}

void CCodeGenerator::SetError(int value)
{
    m_bDataError = value;
}

void CCodeGenerator::ReportError(const CString& text)
{
    ReportGenerationError(text, m_bDataError);
}

std::vector<CObList**> CCodeGenerator::RecordLists()
{
    return {&m_pActorList,          &m_pActorLinkList,       &m_pProcessActorList,
            &m_pDataTypeList,       &m_pStateList,           &m_pProcessList,
            &m_pProcessIncludeList, &m_pProcessObjectList,   &m_pObjectList,
            &m_pTableList,          &m_pMemberList,          &m_pSubProcessPairList,
            &m_pProcessPlacementList, &m_pProcessVariableList, &m_pProcessCallList,
            &m_pProcessCallEndList, &m_pWorkflowLinkList,    &m_pClassSourceList,
            &m_pInheritTypeList,    &m_pBaseLinkList,        &m_pUserNameList,
            &m_pSystemNameList,     &m_pFormTransferList,    &m_pFormItemList,
            &m_pFormItemDetailList, &m_pSubmitTargetList,    &m_pWebPageUserList};
}

void CCodeGenerator::FreeAll()
{
    for (CObList** list : RecordLists()) {
        DeleteAllObjects(*list);
        delete *list;
        *list = nullptr;
    }
    CloseProgress();
}

void CCodeGenerator::PrepareModel()
{
    SetUpMembers();
    CheckProjectName();
    ReadWebSettings();
    ReadSubmitPage();
    PrepareSharedPhases();
    PrepareEntryPhases();
}

void CCodeGenerator::PrepareSharedPhases()
{
    SetRunDefaults();
    InitParameterTexts();
    BeginProgress();
    ReadStorageTypes();
    SetKindDefaults();
    RepairProcessVariableTypes();
    LoadModelTables();
    PrepareObjects();
    PrepareDatabaseTables();
    PrepareProcesses();
    CheckCodeNames();
    PrepareProcessVariables();
    LoadDefinitionTables();
    PrepareFormChecks();
    ReadWebPageUsers();
}

void CCodeGenerator::PrepareEntryPhases()
{
    // The entry's files and classes join the refusals of the shared phases' names: one box tells
    // them all before anything is written.
    CheckOutputNames();
    ReportNameRefusals();
    PrepareFormItems();
    CheckFormItemDefinitions();
    EndProgress();
    PrepareSubmitTargets();
    ReleaseTemporaryTables();
}

void CCodeGenerator::BeginProgress()
{
    BeginPreparationProgress();
    // The busy cursor stands for the animated one while the model is read.
    m_hCursorBefore = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    m_bProgressShown = TRUE;
}

void CCodeGenerator::StepProgress(int steps)
{
    // The entries of a web run prepared from a shared preparation show no bar of their own.
    if (!m_bProgressShown)
        return;
    for (int i = 0; i < steps; ++i) {
        Sleep(10);
        StepPreparationProgress();
        ++m_nProgressSteps;
    }
}

// The last block fills the bar; the cursor from before comes back and the bar goes.
void CCodeGenerator::EndProgress()
{
    if (!m_bProgressShown)
        return;
    StepProgress(4);
    CloseProgress();
}

void CCodeGenerator::CloseProgress()
{
    if (!m_bProgressShown)
        return;
    SetCursor(m_hCursorBefore);
    EndPreparationProgress();
    m_bProgressShown = FALSE;
}

// ---- The phases of the objects, processes and forms ----

// The loaders of class sources, inheritance and defined names, after the object and process
// variable lists exist.
void CCodeGenerator::LoadDefinitionTables()
{
    CGenModelLoader loader;
    m_pClassSourceList = new CObList(10);
    loader.LoadClassSources(m_pDataTypeList, m_pClassSourceList);
    StepProgress(8);
    m_pInheritTypeList = new CObList(10);
    m_pBaseLinkList = new CObList(10);
    loader.LoadInheritance(m_pObjectList, m_pProcessVariableList, m_pInheritTypeList, m_pBaseLinkList);
    StepProgress(8);
    m_pUserNameList = new CObList(10);
    m_pSystemNameList = new CObList(10);
    loader.LoadDefinedNames(m_strUniqueBeginState, m_pUserNameList, m_pSystemNameList);
    StepProgress(8);
}

void CCodeGenerator::ReleaseTemporaryTables()
{
    m_itemFilters.clear();
    m_loginButtons.clear();
    m_objectById.clear();
    m_memberByMemberId.clear();
    m_objectIds.clear();
    m_objectNames.clear();
    m_objectTypedNames.clear();
    m_refusedNameIds.clear();
}
