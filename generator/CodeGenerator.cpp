// The frame of the model preparation: the order of its phases, the record lists it owns, its
// reporting and its progress display.

#include "generator/CodeGenerator.h"

#include "common/Globals.h"
#include "common/ListText.h"
#include "generator/GenModelLoader.h"
#include "generator/GenerationReport.h"
#include "generator/PreparationProgress.h"
#include "platform/core/ObList.h"
#include "platform/sys/TickClock.h"
#include "platform/ui/Cursor.h"

CCodeGenerator::CCodeGenerator(CString projectName, long submitItemId)
    : m_strProjectName(projectName), m_nSubmitItemId(submitItemId)
{
    // The texts of the previous run's form checks belong to that run.
    GenerationErrorText.Empty();
    try {
        PrepareModel();
    } catch (...) {
        // A table that cannot be read ends the command; what was loaded goes with it.
        FreeAll();
        throw;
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

void CCodeGenerator::FreeAll()
{
    CObList** lists[] = {&m_pActorList,          &m_pActorLinkList,       &m_pProcessActorList,
                         &m_pDataTypeList,       &m_pStateList,           &m_pProcessList,
                         &m_pProcessIncludeList, &m_pProcessObjectList,   &m_pObjectList,
                         &m_pTableList,          &m_pMemberList,          &m_pSubProcessPairList,
                         &m_pProcessPlacementList, &m_pProcessVariableList, &m_pProcessCallList,
                         &m_pProcessCallEndList, &m_pWorkflowLinkList,    &m_pClassSourceList,
                         &m_pInheritTypeList,    &m_pBaseLinkList,        &m_pUserNameList,
                         &m_pSystemNameList,     &m_pFormTransferList,    &m_pFormItemList,
                         &m_pFormItemDetailList, &m_pSubmitTargetList,    &m_pWebPageUserList};
    for (CObList** list : lists) {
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
    PrepareProcessVariables();
    LoadDefinitionTables();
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

void CCodeGenerator::PrepareFormItems()
{
    // STUB: form transfers, submit addresses, the form checks and the form item pass are not built yet.
    StepProgress(8);
}

void CCodeGenerator::CheckFormItemDefinitions()
{
    // STUB: the button and item definition checks of the form items are not built yet.
}

void CCodeGenerator::PrepareSubmitTargets()
{
    // STUB: submit targets, web page users and table key conditions are not built yet.
}

void CCodeGenerator::ReleaseTemporaryTables()
{
    m_objectIds.clear();
    m_objectNames.clear();
}
