#pragma once
// The program-wide globals, with their initial values in Globals.cpp.

#include "platform/core/String.h"

#include <vector>

// The program folder, without a trailing separator; base of every pattern, library and help path.
extern CString ProgramDirectory;

// The product title under which the working copy's data source is first named: the initial
// value of ModelDataSourceName.
#define ORVO_PRODUCT_TITLE "Orvo"

// The user data source of the working copy and the connect text built from it.
extern CString ModelDataSourceName;
extern CString ModelConnectString;

// 1 while native-language (Chinese) texts and templates are used, 0 for English.
extern int NativeLanguageMode;
// 1 when the last element added was named in the native language (1 at the start); the planner's
// messages then come in native (Chinese) texts.
extern int NativeInputMode;
// 1 from Add Sub-Process until the process placed takes its parent's class (no class of its own).
extern int SameClassAddPending;
// 1 while the trees, the workflow view and the form designer show native names.
extern int NativeNameDisplay;
// The template ids from which dialogs and form views take their template: a caller may write an
// id (the native template is the default + 10000) into an entry just before constructing the
// dialog; the constructor reads its entry and calls ResetDialogIdTable, so a written id holds for
// exactly one construction. Classes with a fixed template never read their entry.
#define DIALOG_ID_TABLE_SIZE 61
extern int DialogIdTable[DIALOG_ID_TABLE_SIZE];
// Writes the defaults back into every entry.
void ResetDialogIdTable();

// 1 when the model allows free names: the identifier checks then accept every name.
extern int NameIllegalFree;

// The storage-type words of the model's System_Defined_Name lists, loaded when a model opens.
extern CString StaticObjectStorageType;
extern CString GlobalObjectStorageType;

// The Tag of the workflow box through which the process about to be opened was reached.
extern long CurrentWorkflowStepTag;
// The workflow windows' chain: the frame of the workflow window opened last, which a workflow
// window opened next takes as its parent ("<="), and the frame that "=>" goes forward to. Both
// NULL at start.
class CFrameWnd;
extern CFrameWnd* WorkflowNavigationFrame;
extern CFrameWnd* WorkflowForwardFrame;
// 1 while a process definition form is opened from a workflow box; the process definition views
// copy it when they open, and the directory's Definition command sets it to 0 first.
extern int ProcessFormFromWorkflow;

// Steering of the web page capture.
extern int CaptureWithoutDatabase;
extern int CaptureWithoutDataObjects;
extern long CaptureSourceTableId;
extern CString CapturePendingText;

// Violations collected by the form-rule checks during a model preparation.
extern CString GenerationErrorText;

// ---- Directory display settings, set by the directory views' commands and read when the
// directories are drawn ----
// 1 while labels show the element ids.
extern int ShowElementIds;
// 1 while the drawing keeps the selected bit of every node, so that marked nodes stay shown.
extern int MarkedNodesMode;
// 1 while the short directory is shown: closed Object nodes are drawn only when their data type
// begins with one of the three prefixes (an empty prefix matches nothing).
extern int ShortDirectoryFilter;
extern CString ShortDirectoryTypes[3];
// 1 while a directory is exported to a metafile.
extern int MetaFileExportMode;
// 1 while making an Object current also makes its process current, and the reverse.
extern int LinkProcessObjectDisplay;
// The current Object, process and actor: decimal ids ("" at start, "-1" when a click found
// none) and the names beside them.
extern CString CurrentObjectId;
extern CString CurrentProcessId;
extern CString CurrentActorId;
extern CString CurrentObjectName;
extern CString CurrentProcessName;
extern CString CurrentActorName;
// The decimal id of the element selected last: the item a click in a captured page recorded, or
// the element a workflow window was opened for. The directory trees and the workflow window
// search by it.
extern CString theSelectedElementId;
// The trace link: the id of the element whose trace a connected program shows ("-1" for none),
// 1 while its reply marks that element (0 after a new id was sent), and the newest connection
// (NULL when no program is connected).
extern CString DebugTraceId;
extern int TraceHighlightFlag;
class CDebugSocket;
extern CDebugSocket* CurrentDebugSocket;

// ---- Directory view state shared with the other views ----
// 1 while a new node made by an add command waits for the click that places it.
extern int NodePlacingPending;
// Options of the Object directory: a relation link may point to its own Object (or an ancestor),
// and a base class may itself have a base class.
extern int AllowSelfInheritance;
extern int AllowBaseClassInheritance;
// ---- The workflow views' mode, selection and reload words, shared by every workflow view ----
// How other boxes follow a dragged box: 0 Independent, 1 Crossing Line, 2 Right Side Block,
// 3 Below Side Block.
extern int NodeMovingType;
// An add command is armed: the next press on empty diagram space places a box.
extern int PendingAddProcess;
// Link From A Previous Process's END State, and Link To A Next Process's BEGIN State, are armed.
extern int CoincidePreviousEndMode;
extern int CoincideNextBeginMode;
// The diagram lists the process's local variables, or its owner object's tree.
extern int ShowLocalVariables;
extern int ShowObjectVariables;
// 1 while boxes are drawn without their node colours.
extern int HideNodeColors;
// The selected box (Tag, -1 none) and the state link last clicked: its Tag, its previous and next
// box tags (-1 when absent or of a kind without a workflow) and its workflow.
extern long SelectedBoxTag;
extern long SelectedLinkTag;
extern long SelectedLinkPreviousTag;
extern long SelectedLinkNextTag;
extern long SelectedLinkWorkflowId;
// 1 when the next paint of a workflow view reloads its document first.
extern int WorkflowRedrawReload;
// The Tag, in the parent workflow, of the box through which a workflow was last opened.
extern long OpenedFromBoxTag;
// Two state words of the workflow views that every press in a directory view resets.
extern int PendingAddLink;
extern int WorkflowLinkMode;
// What a colour command just did, read by the drawing of the label boxes: a changed colour of a
// node of the kind (no box of that kind is drawn highlighted), or a cleared tree (boxes of that
// kind are drawn without colour and without highlight). All six go to 0 at every directory press.
extern int ObjectColorChanged;
extern int ProcessColorChanged;
extern int ActorColorChanged;
extern int ObjectTreeColorsCleared;
extern int ProcessTreeColorsCleared;
extern int ActorTreeColorsCleared;
// The colour held as a brush ("r,g,b" without the frame); empty when none is held.
extern CString ColorBrushText;

// The system's arrow, hourglass and cross cursors, loaded at start-up.
extern HCURSOR ArrowCursor;
extern HCURSOR WaitCursor;
extern HCURSOR CrossCursor;
// Not 0 while the form designer runs a dynamic button test: pressed buttons change which items
// are shown and enabled, as in the running application.
extern int DynamicButtonTestMode;
// The form or dialog object that the object tree's Delete command is removing together with its
// members (-1 when none), and 1 while the object definition form checks a change of an object's
// data type. The deletion guards read both.
extern long DeletingFormId;
extern int DataTypeChangeInProgress;
// One shot from the object directory to the form designer, which reads it when it lays out the
// default buttons of the next new form and sets it back to 0: 1 lays them in a row along the top,
// 2 in a column on the left side, 0 in a column at the right.
extern int DefaultButtonsInRow;
// The object last confirmed independent by the form item definition dialog, with a trailing ";".
extern CString IndependentObjectText;

// ---- The new-or-existing element dialog's program-wide state, shared by all its instances ----
// The multi-selection list: names and element ids at the same positions, PickedElementCount of
// them; a count of -1 means that the collection is suspended (every construction of the dialog
// sets it). Selections beyond the table's end are not collected.
#define PICKED_ELEMENT_MAX 100
extern CString PickedElementNames[PICKED_ELEMENT_MAX];
extern long PickedElementIds[PICKED_ELEMENT_MAX];
extern int PickedElementCount;
// The handles of the tree items found so far, each as lower-case hexadecimal text, in the order
// found (platform/core/StringList.h).
class CStringList;
extern CStringList TreeFindHistory;

// Set to -1 by every double click in a directory view; the workflow views read it.
extern int WorkflowBoxMark;

// ---- A customer order worked off page by page by the directory views' timer ----
// The part of the order not yet taken; the page entry taken last, until the final pass; the
// messages the page additions returned, each after a line break.
extern CString theOrderText;
extern CString theOrderLastPage;
extern CString theOrderMessages;
// The step strings of the page being designed, which the web page capture consumes and clears:
// its file name, its "=", "(" and "-->" lines (each after ";"), the table named on a first-level
// entry and its kind ("new", "notnewdatabase" or "allnondatabase").
extern CString theOrderPageFile;
extern CString theOrderEqualLines;
extern CString theOrderParenLines;
extern CString theOrderArrowLines;
extern CString theOrderTableName;
extern CString theOrderPageKind;
// The transfer table the capture fills: for each transfer button to another page, the page it
// leads to, the button's item id and its form's id, at the same positions, theTransferCount
// entries. The tables grow as entries are appended.
extern std::vector<CString> theTransferTargetPages;
extern std::vector<long> theTransferButtonIds;
extern std::vector<long> theTransferFormIds;
extern int theTransferCount;
// The capture switch of the web page view (Go > Stage of Designing Web Page, initially 1): while
// it is 0 the capture ignores the page's events.
extern int WebPageDesignStage;
// Appends one entry to the transfer table.
void AppendOrderTransfer(const CString& page, long buttonId, long formId);

// The directory's selection as the expression builder hands it to its checker: the same texts as
// the current object and process above (a press in a directory sets them), by the names the
// coding dialogs use.
extern CString& SelectedObjectId;
extern CString& SelectedObjectName;
extern CString& SelectedProcessId;
