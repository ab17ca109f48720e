#pragma once
// CFormStore: the tables of the items of designed forms with the rules on them, and the store of
// built-in patterns. One object, theFormStore, lives for the whole run.

#include "platform/core/String.h"

class CDC;
class CFormingMatterDoc;
class CObList;
struct CFormCatalogue;

// The sizes of the store's working tables.
#define FORM_STORE_OBJECTS 5000
#define FORM_STORE_TABLES 500
#define FORM_STORE_FORMS 500
#define FORM_STORE_FORM_TABLES 100
#define FORM_STORE_TABLE_COLUMNS 100
#define FORM_STORE_OTHER_ITEMS 100
#define FORM_STORE_UNBOUND_ITEMS 100
#define FORM_STORE_TABLE_ORDER 10

// The model id of the form a designer document shows, -1 for no document or a document without
// its form object. Defined with the designer's document (designer/FormingMatterDoc.cpp).
long FormIdOfDocument(const CFormingMatterDoc* pDoc);

// A filled head at the tip of a line coming from (fromX, fromY), at most headLength units long,
// its back corners widthFactor times the length off the axis; nearly square back edges are made
// square. The form designer and the workflow diagram draw their heads with it.
void DrawFilledArrowHead(CDC* dc, int tipX, int tipY, int fromX, int fromY, double headLength, double widthFactor);

// Files of CFormStore:
//   dialogs/ItemDefinitionFromWorkflow.cpp
//   formrules/ArrowHead.cpp
//   formrules/ButtonShowingRules.cpp
//   formrules/ButtonValueLists.cpp
//   formrules/DialogReturnVariables.cpp
//   formrules/DynamicButtonTest.cpp
//   formrules/ExpressionBuilder.cpp
//   formrules/FormButtonChecks.cpp
//   formrules/FormCatalogue.cpp
//   formrules/FormCorrections.cpp
//   formrules/FormDataObjects.cpp
//   formrules/FormItems.cpp
//   formrules/FormObjectOpen.cpp
//   formrules/FormStore.cpp
//   formrules/FormStoreLookups.cpp
//   formrules/MatterDeletionGuard.cpp
//   formrules/RuleStatements.cpp
//   generator/store/BuiltInPatterns.cpp
class CFormStore
{
public:
    CFormStore();
    ~CFormStore();
    CFormStore(const CFormStore&) = delete;
    CFormStore& operator=(const CFormStore&) = delete;

    // ---- Built-in patterns (defined in generator/store/) ----
    // The text of the built-in pattern at a path below "\Project Frames" (a family folder and a
    // pattern name, or a full path holding "\Project Frames\"); mode 1 gives the stored text as
    // it is, any other mode the deciphered pattern. Empty when the store has no such pattern.
    CString LoadBuiltInPattern(int frameKind, CString defaultFolder, int Intput_Output_Number, CString patternPath, int mode);
    // The text of the pattern resource named "#" + identifier, deciphered unless mode is 1.
    CString ReadTemplateResource(CString resourceName, CString patternName, int mode);

    // ---- Look-ups and the store's tables (defined in formrules/FormStoreLookups.cpp and
    // formrules/ArrowHead.cpp) ----
    // The program class of a user data type; empty when the type has no definition.
    CString GetDataTypeClassName(CString dataType);
    // The program class of an object's data type: the object's own type when its row exists (id
    // above 0), the given type otherwise.
    CString GetObjectClassName(long matterId, CString dataType);
    // The program type a word of the modelling language stands for, by the model's word matching
    // table; "CString" when nothing matches.
    CString GetWordCppType(CString word);
    // Draws a filled head, at most 10 units long, at the tip of a line coming from (fromX, fromY).
    void DrawArrowHead(CDC* dc, int tipX, int tipY, int fromX, int fromY);

    // Working tables: filled by one operation and read by it or by the one that follows it.
    int m_ObjectIds[FORM_STORE_OBJECTS] = {};
    CString m_ObjectNames[FORM_STORE_OBJECTS];
    CString m_ObjectShowNames[FORM_STORE_OBJECTS];
    CString m_ObjectDataTypes[FORM_STORE_OBJECTS];
    int m_DatabaseTableIds[FORM_STORE_TABLES] = {};
    CString m_DatabaseTableNames[FORM_STORE_TABLES];
    CString m_DatabaseTableShowNames[FORM_STORE_TABLES];
    int m_FormIds[FORM_STORE_FORMS] = {};
    int m_FormKinds[FORM_STORE_FORMS] = {};
    CString m_FormNames[FORM_STORE_FORMS];
    CString m_FormShowNames[FORM_STORE_FORMS];
    int m_FormTableIds[FORM_STORE_FORM_TABLES] = {};
    CString m_FormTableNames[FORM_STORE_FORM_TABLES];
    CString m_FormTableShowNames[FORM_STORE_FORM_TABLES];
    int m_nFormTables = 0;
    int m_ColumnIds[FORM_STORE_FORM_TABLES * FORM_STORE_TABLE_COLUMNS] = {};
    CString m_ColumnNames[FORM_STORE_FORM_TABLES * FORM_STORE_TABLE_COLUMNS];
    CString m_ColumnShowNames[FORM_STORE_FORM_TABLES * FORM_STORE_TABLE_COLUMNS];
    CString m_ColumnClasses[FORM_STORE_FORM_TABLES * FORM_STORE_TABLE_COLUMNS];
    int m_ColumnTops[FORM_STORE_FORM_TABLES * FORM_STORE_TABLE_COLUMNS] = {};
    int m_ColumnCounts[FORM_STORE_FORM_TABLES] = {};
    int m_OtherItemIds[FORM_STORE_OTHER_ITEMS] = {};
    CString m_OtherItemNames[FORM_STORE_OTHER_ITEMS];
    CString m_OtherItemShowNames[FORM_STORE_OTHER_ITEMS];
    CString m_OtherItemClasses[FORM_STORE_OTHER_ITEMS];
    int m_nOtherItems = 0;
    int m_nUnboundItems = 0;
    int m_UnboundItemIds[FORM_STORE_UNBOUND_ITEMS] = {};
    int m_nTableOrder = 0;
    int m_TableOrder[FORM_STORE_TABLE_ORDER] = {};

    // ---- Form items and button conditions (formrules/FormItems.cpp) ----
    // Replaces the list's items (deleting them) by the form's items in row order; rows whose
    // object is gone are deleted from the model. The item id is not used.
    void LoadFormItems(long nItemId, long nFormId, CObList* pItems);
    // The first shown and enabled state of the items from the conditions that name a button of
    // the list: before any press a button reference is false.
    void ApplyButtonConditions(CObList* pItems);

    // ---- Button value lists (formrules/ButtonValueLists.cpp) ----
    // Completes a move button's value list: a return variable without a value that is a list
    // item of an item group of the form gets a reference to itself.
    void CollectListItemsOfForm(long formId, CString& values, CObList* formRecords);
    // The values whose keys (from the ":" on) the wanted entries name, in wanted order.
    void SelectListValuesByKeys(CString values, CString keys, CString wanted, CString& result);

    // ---- Dialog return variables (formrules/DialogReturnVariables.cpp) ----
    // Adds ":" + item id to the form's return variables unless it is there already.
    void AddDialogReturnVariable(long formId, CString itemId);
    // Extends values by one empty entry per return variable of the form the reference names.
    CString MatchDialogReturnVariable(CString formReference, CString keys, CString& values);

    // ---- Rule statements (formrules/RuleStatements.cpp) ----
    // Reads a rule text into its lists of conditions, actions, form-waiting and form-operation
    // flags, one ";"-ended entry per statement.
    void SplitIfStatement(const CString& ruleText, CString& conditions, CString& actions, CString& formWaiting,
                          CString& formOperation);
    // Writes the lists back into a rule text and returns the generated code of the statements.
    CString TranslateConditionToIfCode(CString& ruleText, const CString& conditions, const CString& actions,
                                       const CString& formWaiting, const CString& formOperation, long nObjectId);

    // ---- Button and data-line checks (formrules/FormButtonChecks.cpp) ----
    // Whether a delete button may delete the table's records and, in sequence, those of the
    // tables of the form that take values from it; FALSE after a message.
    BOOL CheckSequenceDeletion(CString sequence, long nFormId, long nTableId);
    BOOL CheckSequenceTableUse(CString sequence, long nFormId, long nTableId);
    // Warns about a select button on a dependent table or without a select rule; always TRUE.
    BOOL CheckSelectButtonRule(long nFormId, long nButtonId, CString itemType, long nTableId);
    // Whether the data line may be deleted although the item's rule text may use it; FALSE after
    // a message.
    BOOL CanDeleteDataLine(long nFormId, long nItemId, CString ruleText, CString dataLine);
    // ---- Form data objects and table order (formrules/FormDataObjects.cpp) ----
    // Appends the form's data items that belong to no database table to the unbound items and
    // orders its tables so that each comes after the tables its columns take values from (tables
    // without dependencies first). The caller clears the counts (and the order to -1). FALSE
    // after a message for an object without programming name (arrays untouched), for circular
    // dependencies, and for a form beyond the hundred unbound items or ten tables.
    BOOL CollectFormDataObjects(long formId, int* unboundCount, int* unboundItems, int* orderCount, int* order,
                                int* dependentCounts, CString* dependentTexts);
    // Runs the collection for the form into the store's members before a value transfer between
    // two of its items; TRUE in every case.
    BOOL CheckAddMoveButtonChain(long formId, long itemId, long targetItemId);
    // ---- Dynamic button test (formrules/DynamicButtonTest.cpp) ----
    // While DynamicButtonTestMode is set: applies the values the pressed button gives to the
    // form's return variables (its Same_Database_Data, then its Form_Special) to the items.
    void ApplyButtonHidingRules(long formId, long buttonId, CObList* pItems);
    // Applies one value list of a button in direction "-->" or "<--" to the items' value states and
    // hidden and disabled flags; a target that is no integer ends it with nothing changed.
    void ApplyButtonValueList(CString variables, CString direction, CString values, CObList* pItems);

    // ---- Object deletion guard (formrules/MatterDeletionGuard.cpp) ----
    // TRUE when nothing in the model refers to the object; FALSE after one message naming the
    // first use found (web pages, form processes, forms, process items, return lists, button
    // processes, web buttons, workflow state conditions).
    BOOL CanDeleteMatter(long matterId);

    // ---- Opening a form object from the tree (formrules/FormObjectOpen.cpp) ----
    // Opens a form view, dialog form or web form in the form designer and a web page in the
    // browser view; any other object, a negative id or a missing object opens nothing. The
    // process id is not used.
    void OpenFormObject(long objectId, long processId);
    // The location a web page's show name opens: the lowered address when it holds "://" or no
    // ".", the project's "\WWW\" folder and the lowered file name for ".htm" and ".html"; empty
    // (nothing to open) for any other extension.
    static CString WebPageLocation(CString showName);

    // ---- Item definition opened from the workflow, with its catalogue
    // (dialogs/ItemDefinitionFromWorkflow.cpp, formrules/FormCatalogue.cpp) ----
    // Runs the item definition dialog for the button of a workflow node (the form's own
    // definition when the form has no items), and after OK offers to load the form's top table by
    // its keys. The process id is not used.
    void OpenItemDefinitionFromWorkflow(long itemId, long processId);
    // Fills the object, database-table and form tables, the form's tables with their columns and
    // its other data items, and the catalogue's working lists and owner of the item.
    void BuildItemDefinitionCatalogue(long itemId, long formId, CObList* pItems, CFormCatalogue& catalogue);

    // ---- Button show and hide rules report (formrules/ButtonShowingRules.cpp) ----
    // Shows, for every start button of the document's form, the tree of buttons its values show
    // (and, during a dynamic button test, hide), and ends the dynamic button test. The selected
    // item's id and hiding condition are not used.
    void ShowButtonShowingRules(CFormingMatterDoc* pDoc, long selectedId, CString selectedHiding);
    // The report block of one start button.
    CString BuildStartButtonRules(CFormingMatterDoc* pDoc, CString formId, long startButtonId);
    // Appends the line of one button and, below the level limit, its children.
    void AppendButtonRuleTree(CFormingMatterDoc* pDoc, CString formId, CString buttonId, const CString* buttonIds,
                              const CString* hidingConditions, int rows, int level, int levelLimit, CString& report,
                              CString fact, CString condition, int kind);

    // ---- Expression builder (formrules/ExpressionBuilder.cpp) ----
    // Runs the expression builder on the text; the edit when the builder accepted it, the given
    // text otherwise. The second argument is not used.
    CString EditExpressionInBuilder(long elementCode, CString unused, long formId, long itemId, CString furtherText,
                                    CString title, CString text, CString kind, long flag);

    // ---- Form definition corrections (formrules/FormCorrections.cpp) ----
    // For a form with a list bound to a table or items of several tables: turns its 'Button
    // Create' items into 'Button Save New' (with a note per button when asked) and answers TRUE.
    BOOL ConvertCreateButtonToSaveNew(long formId, BOOL showNote);
    // Checks that the form (when above 0) and every phalanx form hold exactly one grid table;
    // FALSE after a message for the first that does not, whose phalanx size is then cleared.
    BOOL CheckPhalanxGridTable(long formId);
};

extern CFormStore theFormStore;
