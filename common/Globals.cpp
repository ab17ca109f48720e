#include "common/Globals.h"

#include "platform/core/StringList.h"

CString ProgramDirectory;
CString ModelDataSourceName = ORVO_PRODUCT_TITLE;
CString ModelConnectString = "ODBC;DSN=" ORVO_PRODUCT_TITLE;
int NativeLanguageMode = 1;
int NativeInputMode = 1;
int SameClassAddPending = 0;
int NativeNameDisplay = 1;
int NameIllegalFree = 0;

// The defaults of the dialog-template table, in entry order, written once for both the table's
// first value and the reset. Entry 31 (the project information dialog) starts at its native
// template, 10123, and is 123 after the first reset.
#define DIALOG_IDS_0_TO_30 \
    117, 116, 114, 184, 165, 106, 118, 3004, 3007, 220, 217, 113, 121, 112, 125, 204, 3010, 202, 199, 200, \
    141, 163, 224, 231, 3012, 139, 107, 108, 109, 110, 111
#define DIALOG_IDS_32_TO_60 \
    132, 137, 155, 180, 181, 201, 221, 222, 104, 223, 225, 226, 227, 3024, 3008, 3011, 3013, 3014, 3015, 2097, \
    3019, 3021, 3023, 3025, 3026, 3027, 3029, 171, 3121

int DialogIdTable[DIALOG_ID_TABLE_SIZE] = {DIALOG_IDS_0_TO_30, 10123, DIALOG_IDS_32_TO_60};

void ResetDialogIdTable()
{
    static const int defaults[DIALOG_ID_TABLE_SIZE] = {DIALOG_IDS_0_TO_30, 123, DIALOG_IDS_32_TO_60};
    for (int i = 0; i < DIALOG_ID_TABLE_SIZE; ++i)
        DialogIdTable[i] = defaults[i];
}
CString StaticObjectStorageType;
CString GlobalObjectStorageType;
long CurrentWorkflowStepTag = -1;
CFrameWnd* WorkflowNavigationFrame = nullptr;
CFrameWnd* WorkflowForwardFrame = nullptr;
int ProcessFormFromWorkflow = 0;
int CaptureWithoutDatabase = 0;
int CaptureWithoutDataObjects = 0;
long CaptureSourceTableId = -1;
CString CapturePendingText;
CString GenerationErrorText;

int ShowElementIds = 0;
int MarkedNodesMode = 0;
int ShortDirectoryFilter = 0;
CString ShortDirectoryTypes[3];
int MetaFileExportMode = 0;
int LinkProcessObjectDisplay = 1;
CString CurrentObjectId;
CString CurrentProcessId;
CString CurrentActorId;
CString CurrentObjectName;
CString CurrentProcessName;
CString CurrentActorName;
CString theSelectedElementId;
CString DebugTraceId = "-1";
int TraceHighlightFlag = 0;
CDebugSocket* CurrentDebugSocket = nullptr;

int NodePlacingPending = 0;
int AllowSelfInheritance = 0;
int AllowBaseClassInheritance = 0;
int PendingAddLink = 0;
int WorkflowLinkMode = 0;
int NodeMovingType = 0;
int PendingAddProcess = 0;
int CoincidePreviousEndMode = 0;
int CoincideNextBeginMode = 0;
int ShowLocalVariables = 0;
int ShowObjectVariables = 0;
int HideNodeColors = 0;
long SelectedBoxTag = -1;
long SelectedLinkTag = -1;
long SelectedLinkPreviousTag = -1;
long SelectedLinkNextTag = -1;
long SelectedLinkWorkflowId = -1;
int WorkflowRedrawReload = 0;
long OpenedFromBoxTag = -1;
int ObjectColorChanged = 0;
int ProcessColorChanged = 0;
int ActorColorChanged = 0;
int ObjectTreeColorsCleared = 0;
int ProcessTreeColorsCleared = 0;
int ActorTreeColorsCleared = 0;
CString ColorBrushText;

HCURSOR ArrowCursor = nullptr;
HCURSOR WaitCursor = nullptr;
HCURSOR CrossCursor = nullptr;
int DynamicButtonTestMode = 0;
long DeletingFormId = -1;
int DefaultButtonsInRow = 0;
int DataTypeChangeInProgress = 0;
CString IndependentObjectText;

CString PickedElementNames[PICKED_ELEMENT_MAX];
long PickedElementIds[PICKED_ELEMENT_MAX] = {};
int PickedElementCount = -1;
CStringList TreeFindHistory;

int WorkflowBoxMark = 0;

CString theOrderText;
CString theOrderLastPage;
CString theOrderMessages;
CString theOrderPageFile;
CString theOrderEqualLines;
CString theOrderParenLines;
CString theOrderArrowLines;
CString theOrderTableName;
CString theOrderPageKind;
std::vector<CString> theTransferTargetPages;
std::vector<long> theTransferButtonIds;
std::vector<long> theTransferFormIds;
int theTransferCount = 0;

void AppendOrderTransfer(const CString& page, long buttonId, long formId)
{
    theTransferTargetPages.resize(theTransferCount);
    theTransferButtonIds.resize(theTransferCount);
    theTransferFormIds.resize(theTransferCount);
    theTransferTargetPages.push_back(page);
    theTransferButtonIds.push_back(buttonId);
    theTransferFormIds.push_back(formId);
    ++theTransferCount;
}

CString& SelectedObjectId = CurrentObjectId;
CString& SelectedObjectName = CurrentObjectName;
CString& SelectedProcessId = CurrentProcessId;
int WebPageDesignStage = 1;

// The macros above are this source's own.
#undef DIALOG_IDS_0_TO_30
#undef DIALOG_IDS_32_TO_60
