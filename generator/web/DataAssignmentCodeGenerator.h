#pragma once
// CDataAssignmentCodeGenerator: writes the function of one 'Data Assignment' process from its
// model definition: the process's items are sorted into values outside any table and fields of
// the tables the function loads and saves, the tables into a load order, and the reset values
// of the items become rows of the pattern "\Data_Calcularion\Data_Assignment". Made, used for
// one process and destroyed.

#include "platform/core/String.h"

#include <vector>

// One item of a data-assignment process.
struct DataAssignmentItem
{
    long id = -1;               // SubMatter_ID
    CString label;              // Name ":" id
    CString variableName;       // Programming_Object_Name "_" id
    CString programmingName;    // Programming_Object_Name
    CString dataType;           // Data_Type
    CString className;          // Class_Name of its data type
    CString resetText;          // ResetData with ids turned into names
    long equalTo = -1;          // table fields: Equal_To_Data
    long table = -1;            // table fields: the owning 'Database Table' object
    long variableNumber = 0;    // table fields: the number of the owning table's parameter
    long listGroup = 0;         // Preset_Reset_Ob_Group
};

// The item lists of a process and the order in which its tables are loaded. The lists grow as
// the model needs.
struct DataAssignmentLists
{
    std::vector<DataAssignmentItem> items;  // values outside any table
    std::vector<DataAssignmentItem> fields; // fields of 'Database Table' objects
    std::vector<long> order;                // the tables, first (top) table first

    int N() const { return (int)items.size(); }
    // The index of a label among the non-table items, -1 when none.
    int FindItem(const CString& label) const;
    int FindField(const CString& label) const;
    // The position of a table in the load order, -1 when it is not there.
    int PositionOf(long table) const;
};

// The six macro blocks of the reset part of the function.
struct DataAssignmentBlocks
{
    CString assignments;  // ResetValueAssignment
    CString takeValues;   // TakeAValueAssignment
    CString noListVar;    // ResetValueCalculation_NoListVar
    CString calculations; // ResetValueCalculation
    CString items;        // ResetValueCalculation_Items
    CString itemNames;    // ResetValueCalculation_Items_VarName
};

// Files of CDataAssignmentCodeGenerator:
//   generator/web/DataAssignmentCodeGenerator.cpp
//   generator/web/DataAssignmentLists.cpp
//   generator/web/DataAssignmentResetValues.cpp
class CDataAssignmentCodeGenerator
{
public:
    CDataAssignmentCodeGenerator() = default;
    ~CDataAssignmentCodeGenerator() = default;

    // Writes the function of the process: the body comes back in body (empty first; empty also
    // when the process row is missing), the head, include list and the callers' parameter values
    // go into the model. FALSE only when a 'Database Key' of the first table takes no value from
    // another table; the model is then unchanged.
    BOOL GenerateDataAssignmentCode(long processId, CString& body);

    // Sorts the process's items into the two lists and its tables into the load order. FALSE
    // after a reported circle of Equal-To references (the order is then partial).
    BOOL CheckEqualToResetLoop(long processId, DataAssignmentLists& lists);

    // The rows of one item's reset value in the six blocks; returns the translated value, empty
    // when the expression checker refuses the reset text.
    CString TranslateFormResetValue(CString kind, int* pCallCounter, int isTableField, int listGroup, long itemId,
                                    long table, CString itemName, CString className, CString programmingName,
                                    CString resetText, const DataAssignmentLists& lists,
                                    DataAssignmentBlocks& blocks, int* pReferenceCounter);

    // The members of the call translation, as the form generators have them, with the process's
    // own lists in place of the form's.
    BOOL TranslateItemFunctionExpression(int* pCallCounter, CString itemIdText, CString itemName, CString valueType,
                                         long table, CString* pExpression, CString* pFullList,
                                         const DataAssignmentLists& lists, CString* pCalculations,
                                         CString* pItemNames, CString* pItems, int* pReferenceCounter);
    BOOL TranslateFunctionArgument(int* pCallCounter, CString functionName, CString enclosingConversion,
                                   CString returnClass, CString conversion, long table, CString argument,
                                   const DataAssignmentLists& lists, CString* pCalculations, CString* pItemNames,
                                   CString* pItems, int* pReferenceCounter);
    BOOL AppendItemReferenceRow(int* pCallCounter, CString functionName, int referenceNumber,
                                CString programmingName, long id, CString tableFieldFlag, CString otherTableFlag,
                                int variableNumber, CString* pItems);
    long LookupUserFunction(const CString& name, BOOL* pNotLibrary, CString* pReturnClass, BOOL* pFullList,
                            long* pParameterNumber, CString* pParameterClasses, CString* pNewName);
    void GetParameterConversion(CString functionName, int position, CString* pConversion);

    // The text operations on the generated rows and code, as the form generators have them.
    CString SortDefinitionsByReference(CString& block);
    void RemoveInverseConversions(CString& text);

    long m_nProcessId = -1;
    // Set when a reset text was refused or the function's pattern failed: the function would
    // not do what the model says, so the run must not report success.
    BOOL m_bError = FALSE;
};
