#pragma once
// CModelService: the data-less object whose methods answer model-level questions for every view
// and generator: names behind ids, texts with ids replaced by names, owners and references, data
// types, deletion guards and process variables. One class with one object, theModelService; its
// members are defined by subject, those of the model objects in model/ and those of the form
// rules in formrules/.

#include "platform/core/String.h"

#include <vector>
#include <utility>

// The entries of the caller's arrays that the web-form services fill at most.
#define TRANSFER_SOURCE_CAPACITY 500
#define TRANSFER_OWNER_TABLE_CAPACITY 200
#define SUBMIT_PAIR_CAPACITY 200
// The entries of each array the caller gives FindPasswordTable.
#define FIND_PASSWORD_TABLE_CAPACITY 100

class CMatterObject;
class CObList;

// A process of the model with its direct sub-processes and their programming names.
struct ProcessTreeEntry {
    long parentId = -1;
    std::vector<std::pair<long, CString>> subProcesses;
};
// A form item whose final statements (Run_Process_Form_Dialog) are not empty.
struct FinalStatementButton {
    long formId = -1;
    long itemId = -1;
    CString ruleText;
};

// Files of CModelService:
//   books/FormDefinitionBook.cpp
//   formrules/ButtonDataItems.cpp
//   formrules/ButtonGenerationChecks.cpp
//   formrules/DataReferences.cpp
//   formrules/DatabaseTableLinks.cpp
//   formrules/ExpressionBuilder.cpp
//   formrules/FieldFilterText.cpp
//   formrules/FormUseChecks.cpp
//   formrules/GeneratorLookups.cpp
//   formrules/ItemChoiceLists.cpp
//   formrules/KeyWordCheck.cpp
//   formrules/LoginTables.cpp
//   formrules/MemberDataType.cpp
//   formrules/ObjectStorageCheck.cpp
//   formrules/ObjectUse.cpp
//   formrules/ObjectUseChecks.cpp
//   formrules/ProcessButtonChecks.cpp
//   formrules/ProcessCoding.cpp
//   formrules/ProgramLaunchLine.cpp
//   formrules/ProjectFolders.cpp
//   formrules/SeparatedText.cpp
//   formrules/SubmitLinks.cpp
//   formrules/TransferCheck.cpp
//   formrules/TransferSource.cpp
//   formrules/UnplacedFormItems.cpp
//   formrules/VariableRenaming.cpp
//   formrules/VisibleVariables.cpp
//   formrules/WebFormParameterBlocks.cpp
//   formrules/WebPageTargets.cpp
//   formrules/WorkflowDataFlow.cpp
//   model/ConversionMacros.cpp
//   model/DataAssignmentItems.cpp
//   model/DataTypeServices.cpp
//   model/DatabaseKeyCheck.cpp
//   model/DesignedForms.cpp
//   model/IdNameTexts.cpp
//   model/MatterDeletionGuard.cpp
//   model/MemberCreation.cpp
//   model/MemberNameMatch.cpp
//   model/ModelService.cpp
//   model/NewRows.cpp
//   model/OwnerLookups.cpp
//   model/StepVariables.cpp
//   model/TransferLines.cpp
//   model/TypeConversionRules.cpp
//   model/UnnamedRows.cpp
//   model/WebPageObjects.cpp
class CModelService
{
public:
    CModelService() = default;
    CModelService(const CModelService&) = delete;
    CModelService& operator=(const CModelService&) = delete;

    // ---- Id-to-name texts: put the current names of objects, actors and processes back in
    // front of the ids that stored texts keep, or drop them again ----
    // A ";" list of "text:id" entries rebuilt with each object's form display name; entries
    // without an id stay as they are, an id without an object gets an empty name.
    CString RefreshIdListNames(CString list);
    // The stored form of a ";" list: every name in front of a ":" is dropped.
    CString KeepColonParts(CString list);
    // Every object label of the text rebuilt as current name, ":" and id; mode 1 takes the form
    // display name, other modes the programming name (bProgrammingNames) or the name. A label
    // of a missing object is dropped together with the literal text before it.
    CString ExpandMatterIds(BOOL bProgrammingNames, CString text, int mode);
    void ConvertIdsToNames(CString& text, int mode);
    void ConvertIdsToProgrammingNames(CString& text, int mode);
    CString GetTextWithNames(CString text, int mode);
    CString GetTextWithProgrammingNames(CString text, int mode);
    // Actor labels rebuilt as name, ":" and id: mode 1 the programming name, mode 2 the shown
    // name, other modes the name.
    CString ExpandActorIds(int mode, CString text);
    // Actor labels replaced by the bare names of the actors.
    CString ExpandActorIdsToNames(CString text);
    // Every "<process id>::<name>" of a program text takes the process's current programming name.
    void RefreshProcessNames(CString& text);

    // ---- Look-ups of owners and references ----
    // Turns an object name into the name of the value a process returns for it, by the model's
    // 'Object Returning Value Rule' list; trailing blanks of the name go.
    void ApplyReturningValueRule(CString& name);
    // The object the member belongs to (-1 when none), with the owner's data type.
    long GetOwnerMatter(long nMatterID, CString& dataType);
    // The object a process works on, climbing from the start process when that is 0 or more and
    // from the process otherwise; a start process below 0 becomes the first parent reached.
    // Returns -1 when no process on the way has an object.
    long GetProcessMatter(long nProcessID, long& nStartProcess, CString& dataType);
    // The nearest process, the given one or an ancestor, that has an object, with that object in
    // nMatterID; -1 when there is none (nMatterID unchanged). An id of 0 or less comes back as it
    // is.
    long FindProcessWithMatter(long nProcessID, long& nMatterID);
    // The data object of a process: the Matter_ID of the first PROCESS_MATTER row of the process
    // or of its nearest ancestor that has one, in nMatterID; returns that process. -1 when no
    // process up the chain has a row (the climb also ends at a process met twice); nMatterID is
    // then unchanged.
    long GetProcessDataObject(long nProcessID, long& nMatterID);
    // TRUE when the name stands right after a colon of the text and no digit follows it.
    BOOL HasColonReference(CString name, CString text);

    // ---- Data types, conversions, transfer lines ----
    // Every table object of the designed database (data type "Database Table") needs a direct
    // member whose data type is a database key or an automatic database key.
    BOOL HasDatabaseKeyField(long nTableId);
    // Shows a message for the first table object without a key and answers FALSE.
    BOOL CheckDatabaseTablesHaveKey();

    // Whether an object may take the data type: a type without a class always; a class type only
    // when not strict and no process uses the object.
    BOOL CanUseDataType(long nObjectId, BOOL bStrict, CString dataType);
    // Rewrites object references in brackets ("[Customer:12]") into the objects' names, in place;
    // a bracket after a name ("x[3]") is an index and stays.
    void ExpandBracketMatterIds(CString& text);
    // The conversion call of the generated code from the source object's class to the target's;
    // TRUE when the target takes the source's value without conversion. Ids of 0 or more read the
    // objects' data types into the type texts.
    BOOL GetConversionFunction(long nTargetId, long nSourceId, CString& targetType, CString& sourceType,
                               CString& call);
    BOOL IsAssignableDataType(CString targetType, CString sourceType, CString unused);
    // Whether a value of the source class, or the literal, may be given to the target class.
    BOOL IsAssignableClass(CString targetClass, CString sourceClass, CString literal);
    // Whether the value expression may be sent to the target item of a button's data line; says
    // why not in a message box.
    BOOL CheckAssignmentTypes(long nFormId, long nItemId, CString targetItem, CString valueExpression,
                              CString targetClass, long nDialogFormId);

    // Whether two types meet under the model's conversion rules; out names the stronger type.
    BOOL AreTypesConvertible(CString& typeA, CString& typeB, CString& winner);
    // Whether the parameter "(class) name" fits the class in the direction (">" or "<"); out is
    // the parameter written for that class.
    BOOL MatchParameterClasses(CString className, CString direction, CString parameter, CString& out);

    // Wraps the expression in the generated program's macro that converts the source class into
    // the target class; returns the class the expression has afterwards, empty when switched off.
    CString GetConversionMacro(CString switchText, CString& targetClass, CString& expression,
                               CString& sourceClass, int unused);
    // Writes the filter code of a data object into its items on forms (one form when the form id
    // is above 0, every form that shows it otherwise).
    void UpdateItemFilterCode(long nObjectId, long nFormId);

    // The two-column data-transfer lines of a form item that opens another form (mode 0 receive,
    // 1 send), separated by ";"; refreshes the matched lists.
    CString BuildTransferLines(long nOtherFormId, long nOwnFormId, int nMode, long nItemId, CString& receiveList,
                               CString& sendList, const char* pKeepSendList);
    // For each name of the ";" list, the data item of a form (kind 0) or the member of an object
    // (kind 1) whose name is most alike, as "Name:id;" (";" alone without one).
    void MatchNamesToItems(int nKind, long nId, CString& matched, CString names);
    // The candidates MatchNamesToItems chooses from, as "Name:id" joined by ";".
    CString ListTransferItems(int nKind, long nId);

    // ---- Web-form services: the variables visible to an object or a process, the data a
    // submitting item sends to its target page, page targets, submit sequences and the data flow
    // of a workflow into a web form (defined in formrules/) ----
    // The ";" list of names an expression written for the element may use: process variables,
    // the items of its object (or of the form it is, with the columns of the tables behind its
    // boxes) as name:id, the web-form entries the flags ask for and the quoted administrator
    // entry last. matterId comes back as the object used (-1 when none); empty with a log entry
    // when neither an item nor an object is found.
    CString Collect_Variables_For_MatterData_Or_Process(long& matterId, long memberId, long processId,
                                                        long variableProcessId, CString& dataType,
                                                        BOOL addMoreDataEntry, BOOL addArgumentEntries,
                                                        long formId, long tableId);
    // The data a submitting item's form can send, as name:id entries joined by ";", with one
    // weight per entry (weights holds TRANSFER_SOURCE_CAPACITY entries, ownerTables
    // TRANSFER_OWNER_TABLE_CAPACITY; collection stops when either is full), the count of web
    // items, the tables behind bound boxes and the form's key column.
    CString CollectTransferSourceItems(int& webItemCount, long& sourceKeyId, CString& sourceKeyType,
                                       double* weights, long* ownerTables, int& ownerTableCount,
                                       long& matterId, long memberId, long processId, long variableProcessId,
                                       CString& dataType, BOOL unused1, BOOL unused2);
    // The database table whose columns best cover the targets (normalised in place), or -1; the
    // key column of the best table is given back in either case (keyType only when found).
    long FindTargetTable(int targetCount, CString* targets, long& keyId, CString& keyName, CString& keyType);
    // Decides for each target name which data of the source form is sent; may add a hidden key
    // box to the form and run once more (nested 1).
    void CheckButtonTransfer(int mode, long formId, long itemId, CString targetList, CString& sendList, int nested);
    // Runs the transfer check for every submit target that has targets and no send list yet.
    void CheckAllTransferTargets();
    // Records where a web-form item sends the user: the clean target list, the data sent for it,
    // the page file in the project's web folder and the item's SUBMIT_TARGETS row.
    void CopyWebPageIntoProject(long formId, long itemId, CString pageName, CString targetList);
    // The "[name]value" pairs of a web button's submit regulation (at most SUBMIT_PAIR_CAPACITY,
    // later pairs are ignored), with the table of its Run_A_Dialog_Form and its Form_Special.
    void ParseSubmitSequence(CString buttonName, CString* names, CString* values, int& count, long& tableId,
                             CString& formSpecial);
    // Walks a workflow back from a reference and crosses off the needed data earlier steps
    // provide: 1 when all is accounted for, -1 after a reported failure, 0 otherwise.
    int CheckWorkflowDataFlow(CString objectId, CString reference, CString cameFrom, CString visitedPath,
                              CString neededIds);
    // 0 when the data still needed belong to the web file's own object (logged), -1 after the
    // message that they must be loaded first.
    int CheckNeededDataOfWebFile(CString neededIds, CString objectId);
    // The member ids of an object, joined by ";" in table order.
    CString ListObjectItemIds(CString objectId);

    // ---- Web-form links, item lists and captured texts (defined in formrules/) ----
    // Moves every reference to an item's old object in the form's definitions, return variables,
    // submit rows and submit targets to its new object, as one transaction. The ids are decimal
    // texts (webItemId -1 for none); any other text changes nothing. FALSE only when a database
    // failure undid the writes.
    BOOL UpdateItemSubmitLinks(CString formId, CString webItemId, CString oldItemId, BOOL pageFlag,
                               CString newItemId, BOOL tableFlag);
    // Gives the submit row of the last web element whose submitted name differs from its object's
    // name the object's name, and tells the designer to mend the page file too.
    BOOL SyncWebItemNameWithSubmitForm();
    // Writes the submit target of each form's "Button Transfer Self" button: the form's counted
    // data items, the names of the page elements they stand for and the page the form sends to.
    void UpdateTransferSelfTargets();

    // Appends to items the data members of the objects behind the form's data items, as
    // "Name:id" entries with "FormShow_Name:id" as second text; "Button Input" and "Button
    // Output" take database tables only. The caller owns the entries.
    void ListInputOutputButtonItems(long formId, long itemId, CString buttonKind, CObList* items);

    // Appends an entry "  <<Class>>" (with the model's class prefix symbol) for every object whose
    // data type is a user data type with a class.
    void CollectClassTypedObjects(CObList* list);
    // The form's data items and every member of the objects holding its bound items, as "Name:id"
    // entries joined by ";" in object table order.
    CString ListFormDataItems(long formId);
    // Appends the headings and one arrow line per item with a partner to both texts, for the
    // directions "<--" and "-->"; any other direction appends nothing.
    void FormatDataFlowArrowLine(CString items, CString direction, CString partners, CString* text1, CString* text2,
                                 CString heading1, CString heading2, CString suffix);

    // Reports (logged, then shown) each database table behind the web form that a save, delete or
    // load button needs a key box for and that has none.
    void CheckWebFormKeyWordItems(CString buttonKind, long formId, long buttonId);

    // The first data reference of a text (a name, a single ":" and digits): the text before its
    // name, whether a "(" follows the ":", the name, its id digits and value, and the rest. All
    // empty, 0 and -1 when the text has none.
    void SplitDataReference(CString text, CString& prefix, int& callFlag, CString& name, CString& idText, long& id,
                            CString& rest);
    // Binds every reference of a rule captured from a page to the items of the page's form (a
    // table column to its column, a call to the nearest user function). 1 when the text was
    // rewritten; 0, with the text emptied, when a table column could not be bound.
    int CheckRuleDataOnWebPage(CString& text, long formId);
    // Rewrites the references of the text as path names without ids: an item that is not native
    // to the web form gets its owner's name and "::" in front.
    void GetItemPathName(CString& text, long formId);

    // Removes line breaks and control characters from a captured text, and the blanks next to ";"
    // and next to the two separators (an empty separator is left alone).
    void NormalizeSeparatedText(CString& text, CString separator1, CString separator2);

    // ---- Generator look-ups (formrules/GeneratorLookups.cpp) ----
    // Whether the form item's value is defined by the item itself ('Equal To' itself, or its
    // filter rule uses its own reference before "+" or ")").
    BOOL IsItemSelfReferenced(long formId, CString itemId);
    // The 'Program Command' process bound to the object ("<id>::" name prefix), or -1.
    long FindProgramCommandProcess(long objectId);
    // The plain names of the list, then the names of the parenthesised entries in "(...)".
    CString GroupParenthesisedNames(CString list);
    // Whether the expression calls a user function that takes a list.
    BOOL UsesListFunction(CString text);

    // ---- Object use: identifiers in texts, member trees, unplaced form items ----
    // TRUE when the name (trimmed, at least two characters as the double-byte code page counted)
    // stands in the text as an identifier. Every occurrence is examined, and one that passes is
    // enough: a name beginning "g_" or ending "_L" must have no ASCII letter, digit or "_" on
    // either side; any other name must not be followed by a digit.
    BOOL IsIdentifierUsedInText(CString name, CString text);
    // Appends every direct and indirect member of the object to the parallel tables, from
    // position *count on, with the object each was found in, and advances *count: the object's
    // direct members in table order, then the members of the first of them (depth first), then
    // those of the second, and so on. The tables grow as needed. An object already in the
    // tables (before *count or found earlier) is neither stored again nor walked, so a damaged
    // model whose members form a cycle ends the walk. Always TRUE.
    BOOL CollectMemberTree(long matterId, std::vector<long>& memberIds, std::vector<long>& containerIds, int* count);
    // Deletes the form items that were never placed: FORM_SUBMATTER rows whose X1, X2, Y1 and Y2
    // are all 0.
    void DeleteZeroSizeFormItems();

    // ---- Designed forms, node labels, help files (model/DesignedForms.cpp) ----
    // Empties the three lists and fills them with an entry per designed form (one with items),
    // dialog and web form, in Matter table order: "Name:id" and "FormShow_Name:id".
    void ListDesignedForms(CObList* pForms, CObList* pDialogs, CObList* pWebForms);
    // Gives the element's directory node ("Matter", "Process" or "Actor") the new English label
    // and its native label (an object's FormShow_Name), and marks it for writing back.
    void UpdateDiagramNodeTexts(CString kind, CString idText, CString label);
    // Shows a help text file (a name under the program's "System Data Files", or a full path when
    // bFullPath is above 0) in the help dialog of the language and phase, and writes it back.
    void OpenHelpFile(CString fileName, int bFullPath);

    // ---- Deletion guards for objects (model/MatterDeletionGuard.cpp) ----
    // TRUE when nothing in the model refers to the object any more; otherwise one message box
    // names the first use found and the answer is FALSE. The full check adds the form, process
    // assignment and return-list checks. Reads the model only.
    BOOL CanDeleteMatter(long matterId, BOOL bFullCheck);
    // FALSE, after a message, when a form process ('Program Form', 'Program Dialog', their
    // waiting kinds, 'Program Command') is named after the object ("<id> :: ...").
    BOOL CheckObjectUsedAsProcessForm(CString idText);
    // FALSE, after a message, when a designed form holds the object as an item (asked only with
    // bAskForm) or names it in the preset value of an item; TRUE at once for an id of -1 or less.
    BOOL CheckPresetValueUse(long matterId, BOOL bAskForm);

    // ---- Web page objects (model/WebPageObjects.cpp) ----
    // Adds a page of the modelled application under the model's "WWW" web server object (made
    // with the first page): from an HTML file, copied into the project's WWW folder, or from an
    // internet address; with its process and process node, and a snapshot of the model beside the
    // model file first when the page is asked for here (an empty path). The mode steers the web
    // capture's globals: "allnondatabase" captures without a database, "allnodataobject" also
    // without data objects and opens the existing object instead of adding one, "notnewdatabase"
    // asks for the page's data-source table (as a page whose text names that word does). The page
    // is then opened in the browser view, with the two values handed on. Returns the duplicate-
    // page message when a page of that name exists (nothing is added), else empty; a cancelled
    // choice of the page or its address ends it with nothing added.
    CString AddWebPageObject(CString pagePath, CString mode, CString unused, long existingId, long value1,
                             long value2);

    // ---- Unnamed object rows, search conditions, hierarchy and member creation, new rows ----
    // Deletes the object's row when its Name is empty, says so, and deletes its member pairs on
    // either side. A named or missing object is left alone.
    void DeleteMatterIfUnnamed(long nMatterID);
    // The search condition of a web form: each search field ("search_city") paired with the
    // data item whose name ends with the rest of its name ("city"), as
    // "field:id == item:id" terms joined by " || ". The "delete" words count only when deleting
    // is allowed. Empty when the form has no search pair.
    CString BuildSubmitCondition(long nFormID, BOOL bDeletingAllowed);
    // TRUE when the element lies below the ancestor (or is it), climbing the first parent row of
    // each element: kind 1 objects, 2 processes, 3 actors. A cycle without the ancestor, a root
    // and any other kind answer FALSE.
    BOOL IsDescendantOf(int nKind, long nID, long nAncestorID);
    // Makes sure the owner has a member of the name: an existing member is updated, a new one is
    // created with its row, its pair row and its node under the owner's node. FALSE, with the
    // existing member's id and an entry in the error log, when another member has the name (the
    // special names "_Self_Transfer", "_IP_Address", "_IP_Not_Permit" and "_IP_Time" may be
    // repeated); FALSE also when the given member cannot be loaded, and nothing is created then.
    // Mode 1 sets the member's data type (guessed from the show name when none is given).
    BOOL FindOrCreateMember(int nMode, CMatterObject* pOwner, CString ownerId, long* pMemberID, CString* pName,
                            CString showName, CString dataType, CString description, int nUnused);
    // The same without an owner object: no duplicate check and no name defaults.
    BOOL SaveMemberObject(int nMode, CString ownerId, long* pMemberID, CString* pName, CString showName,
                          CString dataType, CString description, int nUnused);
    // Adds a process row (named the name, with "_" and its id when bAppendID), links it to its
    // object and to its parent process, and puts its node into the process directory.
    void CreateProcessRecord(long nInformalNumber, CString name, long* pProcessID, long nParentID,
                             CString category, long nMatterID, BOOL bAppendID);
    // Adds an object row (named the name, followed directly by its id when bAppendID, which the
    // caller's name takes too), makes it a member of the owner and puts its node into the object
    // directory.
    void CreateMemberRecord(CString& name, long* pMatterID, long nOwnerID, CString dataType, BOOL bAppendID);

    // ---- Process objects, data-assignment item lists and step variables ----
    // TRUE when a direct member of the object has exactly the data type.
    BOOL HasMemberOfDataType(long nMatterID, CString dataType);
    // The items a 'Data Assignment' process sets (its PROCESS_SUBMATTER rows), split into plain
    // items and items of database tables, with their display names (label), program names, data
    // types, classes and reset texts (tables also the Equal_To_Data item and the owner table),
    // and an order of the tables in which each comes after the tables it takes values from. The
    // plain lists are filled from their start and plainCount set; table and order entries are
    // appended after tableCount and orderCount entries, which the caller sets (0 to begin
    // with). An entry's class keeps what the caller put there when its type has no class. FALSE,
    // after a message that names the process and a log entry, when the tables take values from
    // each other in a circle; the order then ends with the table where the ordering stuck.
    BOOL CheckEqualToResetLoop(long nProcessID, int& plainCount, std::vector<long>& plainIds,
                               std::vector<CString>& plainNames, std::vector<CString>& plainProgramNames,
                               std::vector<CString>& plainDataTypes, std::vector<CString>& plainClasses,
                               std::vector<CString>& plainResets, int& tableCount, std::vector<long>& tableIds,
                               std::vector<CString>& tableNames, std::vector<CString>& tableProgramNames,
                               std::vector<CString>& tableDataTypes, std::vector<CString>& tableClasses,
                               std::vector<long>& tableEqualTo, std::vector<CString>& tableResets,
                               std::vector<long>& tableOwners, int& orderCount, std::vector<long>& order);
    // For a process reached through a workflow box (stepTag): stores the message its statement
    // quotes as a STRING_TABLE message when it has placeholders ('name' in apostrophes), keeps one
    // message variable per message and step as a local variable of the workflow's process, and
    // fills entries (emptied first, without deleting; the caller owns the new CModelItemEx
    // entries) with "(type)  name" for the string id and each placeholder, the types taken from
    // the function's parameter types in order. Nothing for a tag without box.
    void CollectStepVariables(long nProcessID, long nStepTag, CString statement, CObList* pEntries, CString unused,
                              const CString* pParameterTypes, int nParameterTypes);
    // The same message work; stores the message's string id as a local variable of every
    // workflow that runs the process, and fills entries with every variable the process can use
    // at its step: the workflow process's local variables, its method's parameters, then the
    // global variables.
    void CollectProcessVariables(long nProcessID, long nStepTag, CString statement, CObList* pEntries);

    // ---- Generation preparation: the output folder, the program launch line, field filters,
    // button checks, web-form parameter blocks, login tables and the repair pass (formrules/) ----
    // Creates and clears the output folder of a generation run (a folder that holds files of its
    // own and no mark of an earlier run is cleared only when the designer agrees), then copies the
    // library folders the model uses into it. The clear flag changes nothing.
    void PrepareProjectFolders(CString outputFolder, int clearFlag, CString* libraryPaths, int libraryCount);
    // Copies each library folder, a path relative to the program folder, to the same relative
    // path under the output folder. A path that climbs out (a ".." component) or is absolute is
    // skipped and logged. The folder kind and the flag are not used.
    void CopyLibraryFolders(CString outputFolder, CString folderKind, int count, CString* paths, int flag);
    // Copies the tree of the source folder into the target folder, "Thumbs.db" left out; nameFrom,
    // when not empty, becomes nameTo in the names of the files copied. A failed copy is shown and
    // logged, and the copy goes on.
    void CopyResourceFolder(CString nameFrom, CString nameTo, CString sourceFolder, CString targetFolder);
    // The address becomes the file of the same name in the project's "INPUT DATA FILE" folder,
    // which is made when missing.
    void EnsureInputDataFolder(CString& address);
    // The address becomes the file of the same name in the project's "WWW" folder.
    void MakeProjectWebPagePath(CString& address);
    // The address becomes a path under the program folder, from its "Library" folder on.
    void MakeProgramLibraryPath(CString& address);
    // Asks for a program file and returns the generated statement that starts it (a line break
    // and a tab first); empty when nothing was chosen.
    CString InsertWinExecCommand();

    // Whether a value of one object may stand for the other, by the classes of their data types;
    // an empty type is read from the object's row.
    BOOL AreDataTypesCompatible(long nFirstId, long nSecondId, CString firstType, CString secondType);
    // The generated filter code "[field] = value" for a field of class CString, long or int, with
    // the suffix appended; empty for any other class or a negative field id.
    CString BuildFieldFilterText(long nFieldId, CString fieldIdText, CString fieldName, CString fieldClass,
                                 long nValueId, CString valueText, CString suffix);

    // Brings the columns of every form item into their normal form and gives every select or
    // delete button without a table the database table it works on (asking the designer when
    // askFlag is 1). Always TRUE.
    BOOL CheckFormButtonDefinitions(int askFlag);
    // FALSE after the first message about a button's final process whose id is no number or
    // whose parameters are not set yet.
    BOOL CheckButtonFinalProcesses();
    // The likeness of a table's members to the item names: the sum of each item's best member
    // score. When the arrays are given, each item's best member (id and name; -1 and empty below
    // a score of 2) is stored at the item's position.
    int ScoreTableAgainstItems(const CString* itemNames, int itemCount, long nTableId, long* memberIds = nullptr,
                               CString* memberNames = nullptr);
    // The best likeness of the name to a member of the table (0 when none scores), with that
    // member's id and name when the score is 2 or more (-1 and empty otherwise).
    int FindLikeNamedTableMember(CString itemName, long nTableId, long& memberId, CString& memberName);

    // Parameter blocks of the web-form generator. The lists are the generator's object, member
    // and user data type records (CGenMatterRecord or CGenModelRecord).
    int BuildUserDataFieldList(long nTableId, CString* paramText, CObList* objects, CObList* members,
                               CObList* dataTypes);
    long BuildFieldNameValueList(long nItemId, CString* paramText, CObList* objects, CObList* members,
                                 CObList* dataTypes);
    void BuildSameDatabaseDataList(CString* paramText, long nFormId, long nItemId);
    // The message form of a button and its items by role; FALSE when the button names no form.
    BOOL GetMessageFieldNames(long nItemId, CString* formName, CString* formIdText, CString* fileNameItem,
                              CString* dataItem, CString* creatorItem, CString* receiverItem);

    // Login tables: whether a column name stands for a user name or a user id (exact names; the
    // bare "name" and "id" only for database keys).
    BOOL IsUserNameField(CString name, CString dataType);
    BOOL IsUserIdField(CString name, CString dataType);
    BOOL IsUserKeyField(CString name, CString dataType);
    // Whether the model has a password table with a user column; FALSE after a message.
    BOOL CheckPasswordTableDefined();
    // Lists the database tables with exactly one password column and one user column in the
    // caller's arrays, which hold FIND_PASSWORD_TABLE_CAPACITY entries; always TRUE.
    BOOL FindPasswordTable(long* tableIds, long* passwordColumnIds, CString* userColumnNames, long* userColumnIds,
                           int& count);

    // Writes again which database table every object and form item belongs to and clears the
    // values that do not belong to an item's kind, as one transaction.
    void UpdateDatabaseTableLinks();

    // ---- Deletion guards: object use checks (formrules/ObjectUseChecks.cpp, FormUseChecks.cpp) ----
    // (CheckObjectUsedAsProcessForm, with the Object deletion guard above, serves them too.)
    // FALSE after one message when the object or, depth first, one of its members (labels and
    // group boxes apart) is bound to a form process, listed in the process item list
    // (";<item>[<process>];..."), used by a form or listed in a form's return values or is the class
    // of a process. Members already on the path are not entered again (a cycle ends).
    BOOL CheckObjectUsedInProcessAssignments(long containerId, CString objectId, long outerContainerId,
                                             const long* memberIds, int memberCount, CString processItemList,
                                             CString formIdList);
    // FALSE after one message when a form's (or all forms' for "-1") return list names the object
    // (":<id>;") or the object is the class of a process.
    BOOL CheckObjectUsedInReturnLists(CString formId, long unused, CString objectId);
    // FALSE when the object is a member of the form being deleted (DeletingFormId).
    BOOL IsNotMemberOfDetachParent(CString objectId);
    // FALSE after one message when a form item, button definition or web target outside the member
    // list still refers to the object. itemFormId -1 means removal from the whole model.
    BOOL CheckObjectUsedInForms(long containerId, CString objectId, long itemFormId, const long* memberIds,
                                int memberCount);
    // FALSE after one message when the node is the preset value of a form item or, with
    // refuseFormItem, itself an item of a form.
    BOOL CanChangeNode(long nodeId, BOOL refuseFormItem);

    // ---- Process ownership and object storage (formrules/ObjectStorageCheck.cpp) ----
    // The object the process or its nearest ancestor works on, in decimal; "-1" when none.
    CString GetOwnerMatterOfProcess(long processId);
    // TRUE when the object (or its container) lies outside the object that owns the workflow of
    // the step; *subProcessId gets the step's process when the step exists.
    BOOL IsObjectOutsideWorkflowOwner(long* subProcessId, long matterId, long workflowTag);
    // Whether the process may use the object directly; with ask, offers to change the object's
    // storage type (written only after Yes). FALSE after a refusal message, which is also logged.
    BOOL CheckObjectStorageType(BOOL ask, long workflowTag, long processId, long topProcessId, long matterId,
                                CString privateType, CString storageType);

    // ---- Variable use and renaming (formrules/VariableRenaming.cpp) ----
    // Replaces every occurrence of oldName that stands as a whole identifier (ASCII letters,
    // digits and "_") by newName; TRUE when one was replaced.
    BOOL ReplaceWholeWord(CString oldName, CString newName, CString* text);
    // warnOnly: shows the first use of the name in forms, process code, workflow steps and state
    // conditions and answers TRUE, FALSE when none. Otherwise renames every use in one
    // transaction (all or nothing) and answers TRUE when a form item, process, step or state
    // changed; FALSE after a message when the model could not be written.
    BOOL WarnVariableUsage(CString oldName, CString newName, long processId, long variableId, BOOL warnOnly);

    // ---- Button checks of a process (formrules/ProcessButtonChecks.cpp) ----
    // Warns about incomplete definitions of the buttons the process's sub-processes stand for,
    // giving a 'Button Select All' the rule "TRUE". Always TRUE.
    BOOL CheckProcessFormButtons(long processId);
    // FALSE after one message when a button's final statements run the process or a process
    // below it.
    BOOL CheckProcessRunByButtons(long processId);
    // One process of that walk: its tree (parent -> sub-processes with programming names) and the
    // buttons (form, item, rule text) are the ones CheckProcessRunByButtons read.
    BOOL CheckProcessNotRunByButtons(long processId, CString programmingName,
                                     const std::vector<ProcessTreeEntry>& tree,
                                     const std::vector<FinalStatementButton>& buttons);

    // ---- Process code services (formrules/ProcessCoding.cpp) ----
    // Opens the program coding editor on the process's code, or refuses with one message.
    void OpenProcessCoding(long processId);
    // Stores the code in the process (a 'Program Command' is renamed after it) and in the
    // workflow step the labelled objects and string ids it uses; returns that list.
    CString GetProcessCommandText(long processId, long workflowTag, CString codeText, BOOL saveProcess);

    // ---- Reset values of form items (formrules/ExpressionBuilder.cpp) ----
    // Whether the item of the form may take the new reset text: FALSE after a logged message
    // when the text names an item whose stored reset value names this item (one step only).
    BOOL CheckResetCircularDefinition(long formId, long itemId, CString newReset);
    // For each ";"-entry of the name list (its part before a colon) appends to result the member
    // of object id (mode 1) or the data item of form id (mode 0) it names, as name, ":", id and
    // ";", or ";" alone when none fits: the member with the same programming name, else the only
    // one whose name contains the entry or lies in it (case-blind). Nothing for an id below 0.
    void MatchNamesToMembers(int mode, long id, CString& result, CString nameList);

    // ---- Form-definition book (books/FormDefinitionBook.cpp) ----
    // Composes the summary of what the form does at its moments (when summarySwitch is 0 or
    // more), keeps it behind the document marker of the form's description, appends it to the
    // form's ".doc" file in the project's Form_Dialog_Definition_Book folder and shows it
    // read-only. The first argument is not read.
    void WriteFormDialogDefinitionBook(int unused, CString formName, long formId, long summarySwitch);
};

extern CModelService theModelService;
