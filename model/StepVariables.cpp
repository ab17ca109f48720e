// The variables a process offers for the parameters of its library function at a workflow step,
// and the message its statement quotes, stored as a message of the model's string table.

#include "model/ModelService.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/UserReport.h"
#include "model/ModelItem.h"
#include "model/ModelObject.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {

const char kLocalVariables[] = "Is_Local_Variable = 1 AND Is_Defined_Constant = 0";

// The workflow process of the box with the tag; -1 when there is no such box.
long StepWorkflowProcess(long nStepTag)
{
    CWorkflowSubProcessSet box(theModelDatabase.m_pDatabase);
    box.m_strFilter = "Tag = " + CModelObject::KeyText(nStepTag);
    box.Open();
    long nWorkflow = box.IsEOF() ? -1 : (long)box.m_WorkflowProcess_ID;
    box.Close();
    return nWorkflow;
}

// Empties the entry list (without deleting its entries, which the caller owns) and answers the
// workflow process of the step; 0 or less (nothing to do) without one or without a list.
long BeginCollection(CObList* pEntries, long nStepTag)
{
    if (pEntries == nullptr)
        return -1;
    pEntries->RemoveAll();
    return StepWorkflowProcess(nStepTag);
}

// The text between the first two double quotes of the statement, full-width quotation marks
// counted as ASCII ones; empty without such a pair.
CString QuotedMessage(CString statement)
{
    statement.Replace("\xE2\x80\x9C", "\"");
    statement.Replace("\xE2\x80\x9D", "\"");
    statement.Replace("\xE2\x80\x98", "'");
    statement.Replace("\xE2\x80\x99", "'");
    int open = statement.Find('"');
    if (open < 0)
        return CString();
    int close = statement.Find('"', open + 1);
    if (close < 0)
        return CString();
    return statement.Mid(open + 1, close - open - 1);
}

CString MessageStringId(long nProcessID)
{
    return "IDS_MSG_SENT_IN_PROCESS_" + CModelObject::KeyText(nProcessID);
}

// Walks the placeholders ('name') of the message: entry 0 (the string id) first, then one call
// per placeholder with its number and name. The format is the message with the names replaced
// by "%" and their numbers. FALSE, at once, for an apostrophe that is not closed.
BOOL WalkPlaceholders(const CString& message, CString& format, int& nEntries,
                      const std::function<void(int, const CString&)>& perEntry)
{
    CString remaining = message;
    format.Empty();
    perEntry(0, CString());
    nEntries = 1;
    for (int open; (open = remaining.Find('\'')) >= 0;) {
        format += remaining.Left(open + 1) + "%" + CModelObject::KeyText(nEntries) + "'";
        remaining = remaining.Mid(open + 1);
        int close = remaining.Find('\'');
        if (close < 0)
            return FALSE;
        CString name = remaining.Left(close);
        remaining = remaining.Mid(close + 1);
        perEntry(nEntries, name);
        ++nEntries;
    }
    format += remaining;
    return TRUE;
}

// Writes the message's STRING_TABLE row, when it has placeholders; a new row is announced.
void StoreMessageString(const CString& stringId, const CString& format, int nPlaceholders)
{
    if (nPlaceholders < 1)
        return;
    CStringTableSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "String_value = 0";
    set.Open();
    while (!set.IsEOF() && set.m_String_Name != stringId)
        set.MoveNext();
    BOOL bNew = set.IsEOF();
    if (bNew) {
        set.AddNew();
        set.m_String_Name = stringId;
    } else {
        set.Edit();
    }
    set.m_String_Caption = format;
    set.m_String_Value = 0;
    set.m_String_Dimention = nPlaceholders;
    set.m_StringTable_Category = "message";
    set.Update();
    set.Close();
    if (bNew)
        TellUser(IDS_NEW_STRING_IN_TABLE + (NativeLanguageMode != 0 ? 10000 : 0), MB_OK);
}

CString ProgrammingNameOf(const CString& name)
{
    CString programmingName;
    MakeProgrammingName(name, programmingName);
    return programmingName;
}

// The initial value of a message variable of the parameter type.
CString InitialValueOfType(const CString& type)
{
    if (type == "CString")
        return "\"\"";
    if (type == "int" || type == "long")
        return "0";
    if (type == "double")
        return "0.0";
    if (type == "BOOL")
        return "TRUE";
    if (type == "CTime")
        return "CTime::GetCurrentTime()";
    return CString();
}

// Renews the programming name of the local variable of the workflow process, or adds the
// variable: TRUE when it was added.
BOOL StoreLocalVariable(long nWorkflow, const CString& name, const CString& className, const CString& initialValue,
                        long nTag)
{
    CProcessVariableSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = CString(kLocalVariables) + " AND Process_ID = " + CModelObject::KeyText(nWorkflow) +
                      " AND Variable_Name = '" + SqlQuote(name) + "'";
    set.Open();
    if (!set.IsEOF()) {
        set.Edit();
        set.m_Variable_Programming_Name = ProgrammingNameOf(name);
        set.Update();
        set.Close();
        return FALSE;
    }
    set.AddNew();
    set.m_Process_ID = nWorkflow;
    set.m_Variable_Name = name;
    set.m_Variable_Programming_Name = ProgrammingNameOf(name);
    set.m_Class_Name = className;
    set.m_Class_ObjectID = -1;
    set.m_Initial_Value = initialValue;
    set.m_Is_Local_Variable = TRUE;
    set.m_Is_Defined_Constant = FALSE;
    set.m_Tag = nTag;
    set.Update();
    set.Close();
    return TRUE;
}

// StoreLocalVariable for the workflow processes in order, each with the Tag of its box, with
// one read of the variable's rows for all of them: TRUE when the first one's variable was added.
BOOL StoreLocalVariableInWorkflows(const std::vector<std::pair<long, long>>& workflows, const CString& name,
                                   const CString& className, const CString& initialValue)
{
    std::vector<long> present;
    {
        const CString programmingName = ProgrammingNameOf(name);
        CProcessVariableSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = CString(kLocalVariables) + " AND Variable_Name = '" + SqlQuote(name) + "'";
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            const long nWorkflow = set.m_Process_ID;
            // The first row of a workflow is renewed, as the workflow's own read finds it.
            if (std::find(present.begin(), present.end(), nWorkflow) != present.end() ||
                std::none_of(workflows.begin(), workflows.end(), [nWorkflow](const auto& w) { return w.first == nWorkflow; }))
                continue;
            present.push_back(nWorkflow);
            if (set.m_Variable_Programming_Name != programmingName) {
                set.Edit();
                set.m_Variable_Programming_Name = programmingName;
                set.Update();
            }
        }
        set.Close();
    }
    BOOL bFirstAdded = FALSE;
    for (size_t i = 0; i < workflows.size(); ++i) {
        if (std::find(present.begin(), present.end(), workflows[i].first) != present.end())
            continue;
        const BOOL bAdded = StoreLocalVariable(workflows[i].first, name, className, initialValue, workflows[i].second);
        if (i == 0)
            bFirstAdded = bAdded;
    }
    return bFirstAdded;
}

struct Variable
{
    long tag;
    long classObjectId;
    CString className;
    CString name;
    CString initialValue;
};

std::vector<Variable> ReadVariables(const CString& filter)
{
    std::vector<Variable> variables;
    CProcessVariableSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = filter;
    set.Open();
    for (; !set.IsEOF(); set.MoveNext())
        variables.push_back({set.m_Tag, set.m_Class_ObjectID, set.m_Class_Name, set.m_Variable_Name, set.m_Initial_Value});
    set.Close();
    return variables;
}

// The type a variable shows: the class of its object's data type when it has an object whose
// type has a class; its class with the object id when the type has none; its class otherwise.
CString VariableType(const Variable& variable)
{
    if (variable.classObjectId <= 0)
        return variable.className;
    CString dataType;
    BOOL bObject = FALSE;
    {
        CMatterSet object(theModelDatabase.m_pDatabase);
        object.m_strFilter = "Matter_ID = " + CModelObject::KeyText(variable.classObjectId);
        object.Open();
        if (!object.IsEOF()) {
            dataType = object.m_Data_Type;
            bObject = TRUE;
        }
        object.Close();
    }
    if (!bObject)
        return variable.className;
    CUserDataTypeDefinitionSet type(theModelDatabase.m_pDatabase);
    type.m_strFilter = "Data_Type = '" + SqlQuote(dataType) + "'";
    type.Open();
    CString typeClass = type.IsEOF() ? CString() : type.m_Class_Name;
    type.Close();
    if (!typeClass.IsEmpty())
        return typeClass;
    return variable.className + ":" + CModelObject::KeyText(variable.classObjectId);
}

void AddVariableEntry(CObList* pEntries, const Variable& variable)
{
    CModelItemEx* pEntry = new CModelItemEx;
    pEntry->m_nID = variable.tag;
    pEntry->m_strName = "(" + VariableType(variable) + ")  " + variable.name;
    pEntry->m_strSecondText = pEntry->m_strName;
    pEntries->AddTail(pEntry);
}

// One entry "(parameter) _Var<n>" per parameter of the process's method, numbered from 1 with
// the empty ones counted.
void AddParameterEntries(CObList* pEntries, long nProcessID)
{
    CString method;
    {
        CProcessSet process(theModelDatabase.m_pDatabase);
        process.m_strFilter = "Process_ID = " + CModelObject::KeyText(nProcessID);
        process.Open();
        if (!process.IsEOF())
            method = process.m_Method_Function;
        process.Close();
    }
    int open = method.Find('(');
    if (open < 0)
        return;
    CString parameters = method.Mid(open + 1);
    parameters.TrimRight();
    if (parameters.Right(1) == ")")
        parameters = parameters.Left(parameters.GetLength() - 1);
    int number = 1;
    for (int start = 0;; ++number) {
        int comma = parameters.Find(',', start);
        CString piece = comma < 0 ? parameters.Mid(start) : parameters.Mid(start, comma - start);
        piece.Trim();
        if (!piece.IsEmpty()) {
            CModelItem* pEntry = new CModelItem;
            pEntry->m_strName = "(" + piece + ") _Var" + CModelObject::KeyText(number);
            pEntries->AddTail(pEntry);
        }
        if (comma < 0)
            break;
        start = comma + 1;
    }
}

} // namespace

void CModelService::CollectStepVariables(long nProcessID, long nStepTag, CString statement, CObList* pEntries,
                                         CString, const CString* pParameterTypes, int nParameterTypes)
{
    const long nWorkflow = BeginCollection(pEntries, nStepTag);
    if (nWorkflow <= 0)
        return;
    const CString message = QuotedMessage(statement);
    const CString stringId = MessageStringId(nProcessID);
    // One message variable per message and workflow step.
    const CString variableName = "_msg_var" + stringId + "_" + CModelObject::KeyText(nStepTag) + "_L";
    auto typeOf = [&](int n) { return n < nParameterTypes && pParameterTypes != nullptr ? pParameterTypes[n] : CString(); };

    std::vector<std::pair<CString, CString>> shown; // type, name
    CString format;
    int nEntries = 0;
    BOOL bComplete = WalkPlaceholders(message, format, nEntries, [&](int n, const CString&) {
        if (n == 0) {
            shown.emplace_back(typeOf(0), stringId);
            return;
        }
        const CString type = typeOf(n);
        shown.emplace_back(type, variableName);
        {
            CProcessVariableSet old(theModelDatabase.m_pDatabase);
            old.m_strFilter = "Variable_Name = '" + SqlQuote(variableName) + "'";
            old.Open();
            if (!old.IsEOF())
                old.Delete();
            old.Close();
        }
        const CString initialValue = InitialValueOfType(type);
        long nBoxTag = -1;
        {
            CWorkflowSubProcessSet box(theModelDatabase.m_pDatabase);
            box.m_strFilter = "WorkflowProcess_ID = " + CModelObject::KeyText(nWorkflow) +
                              " AND Sub_Process_ID = " + CModelObject::KeyText(nProcessID);
            box.Open();
            BOOL bBox = !box.IsEOF();
            if (bBox)
                nBoxTag = box.m_Tag;
            box.Close();
            if (!bBox)
                return;
        }
        StoreLocalVariable(nWorkflow, variableName, type, initialValue, nBoxTag);
    });
    if (!bComplete)
        return;
    StoreMessageString(stringId, format, nEntries - 1);
    for (const auto& entry : shown) {
        CModelItemEx* pEntry = new CModelItemEx;
        pEntry->m_strName = "(" + entry.first + ")  " + entry.second;
        pEntries->AddTail(pEntry);
    }
}

void CModelService::CollectProcessVariables(long nProcessID, long nStepTag, CString statement, CObList* pEntries)
{
    const long nWorkflow = BeginCollection(pEntries, nStepTag);
    if (nWorkflow <= 0)
        return;
    const CString message = QuotedMessage(statement);
    const CString stringId = MessageStringId(nProcessID);

    std::vector<Variable> locals = ReadVariables(CString(kLocalVariables) + " AND Process_ID = " + CModelObject::KeyText(nWorkflow));
    CString format;
    int nEntries = 0;
    BOOL bComplete = WalkPlaceholders(message, format, nEntries, [&](int n, const CString&) {
        if (n != 0)
            return;
        // The string id is a variable of every workflow that runs the process.
        std::vector<std::pair<long, long>> workflows; // workflow process, Tag of its box
        {
            CWorkflowSubProcessSet boxes(theModelDatabase.m_pDatabase);
            boxes.m_strFilter = "Sub_Process_ID = " + CModelObject::KeyText(nProcessID);
            boxes.Open();
            for (; !boxes.IsEOF(); boxes.MoveNext()) {
                long nOwner = boxes.m_WorkflowProcess_ID;
                if (std::none_of(workflows.begin(), workflows.end(), [nOwner](const auto& w) { return w.first == nOwner; }))
                    workflows.emplace_back(nOwner, (long)boxes.m_Tag);
            }
            boxes.Close();
        }
        if (StoreLocalVariableInWorkflows(workflows, stringId, "UINT", stringId))
            locals.push_back({nStepTag, -1, "UINT", stringId, stringId});
    });
    if (!bComplete)
        return;
    StoreMessageString(stringId, format, nEntries - 1);

    for (const Variable& variable : locals)
        AddVariableEntry(pEntries, variable);
    AddParameterEntries(pEntries, nWorkflow);
    for (const Variable& variable : ReadVariables("Is_Local_Variable = 0 AND Is_Defined_Constant = 0"))
        AddVariableEntry(pEntries, variable);
}
