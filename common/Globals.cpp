#include "common/Globals.h"

CString ProgramDirectory;
CString ModelDataSourceName = ORVO_PRODUCT_TITLE;
CString ModelConnectString = "ODBC;DSN=" ORVO_PRODUCT_TITLE;
int NativeLanguageMode = 1;
int NativeNameDisplay = 1;
int NameIllegalFree = 0;
CString StaticObjectStorageType;
CString GlobalObjectStorageType;
long CurrentWorkflowStepTag = -1;
int CaptureWithoutDatabase = 0;
int CaptureWithoutDataObjects = 0;
long CaptureSourceTableId = -1;
CString CapturePendingText;
CString GenerationErrorText;
