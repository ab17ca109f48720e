// The process methods of object classes: a process whose workflow has state links becomes a loop
// over its state with one case per state that leads into a process box; any other process
// becomes a null method or a method holding its own code.

#include "generator/CodeGenerator.h"

#include "common/NameTidy.h"
#include "common/OneOf.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "generator/ObjectRecords.h"
#include "generator/GenerationReport.h"
#include "platform/ui/MessageBox.h"

#include <cstring>

namespace {

const std::initializer_list<LPCTSTR> kYesWords = {"Yes", "yes", "YES", "Ture", "ture", "TURE", "Ok", "ok", "OK"};
const std::initializer_list<LPCTSTR> kNoWords = {"No",     "no",     "NO",     "False", "false",
                                                 "FALSE", "Cancel", "cancel", "CANCEL"};

BOOL StartsWithOneOfLetters(const CString& text, LPCTSTR letters)
{
    return text.GetLength() > 1 && strchr(letters, text[0]) != nullptr;
}

BOOL IsIntKind(const CString& type)
{
    return type.IsEmpty() || type == "bool" || type == "BOOL";
}

// The first record of the list whose number, read by the list's accessor, is the value.
CGenMatterRecord* FirstWith(CObList* list, long (*key)(const CGenMatterRecord&), long value)
{
    for (CGenMatterRecord* record : RecordsOf(list))
        if (key(*record) == value)
            return record;
    return nullptr;
}

} // namespace

long CCodeGenerator::FindParentProcess(long processId)
{
    CGenMatterRecord* link = FirstWith(m_pSubProcessPairList, SubProcessLinkChildOf, processId);
    return link ? SubProcessLinkParentOf(*link) : -1;
}

CString CCodeGenerator::GetProcessClassName(long processId)
{
    CGenMatterRecord* r = FirstWith(m_pProcessPlacementList, ProcessClassIdOf, processId);
    return r ? ProcessClassNameOf(*r) : CString();
}

void CCodeGenerator::FindWorkflowBox(long boxTag, long& calledId, CString& callText, CString& calledName,
                                     CString& classObjectName, CString& calledReturnType)
{
    calledId = -1;
    callText.Empty();
    calledName.Empty();
    classObjectName.Empty();
    calledReturnType.Empty();
    CGenMatterRecord* box = FirstWith(m_pProcessCallList, WorkflowBoxTagOf, boxTag);
    if (!box)
        return;
    calledId = WorkflowBoxCalledOf(*box);
    callText = WorkflowBoxCallTextOf(*box);
    classObjectName = WorkflowBoxClassObjectNameOf(*box);
    if (CGenMatterRecord* process = FirstWith(m_pProcessList, ProcessIdOf, calledId)) {
        calledName = ProcessNameOf(*process);
        calledReturnType = ProcessReturnTypeOf(*process);
    }
}

void CCodeGenerator::GetStateCaseNames(long stateTag, CString& entryState, CString& caseState)
{
    entryState.Empty();
    caseState.Empty();
    CGenMatterRecord* link = FirstWith(m_pWorkflowLinkList, WorkflowLinkStateOf, stateTag);
    if (!link)
        return;
    entryState = WorkflowLinkStateCodeNameOf(*link);
    caseState = WorkflowLinkNextBeginStateNameOf(*link).IsEmpty() ? m_strUniqueBeginState
                                                                  : WorkflowLinkNextBeginStateNameOf(*link);
}

void CCodeGenerator::ListNextStates(long processId, long boxTag, CString& braceList, CString& lastName, int& count)
{
    braceList = '{';
    lastName.Empty();
    count = 0;
    for (CGenMatterRecord* link : RecordsOf(m_pWorkflowLinkList)) {
        if (WorkflowLinkProcessOf(*link) != processId || WorkflowLinkPreviousBoxOf(*link) != boxTag)
            continue;
        CGenMatterRecord* state = FirstWith(m_pStateList, WorkflowStateTagOf, WorkflowLinkStateOf(*link));
        if (!state)
            continue;
        CString name = WorkflowStateNameOf(*state) + "_" + IntToText(WorkflowStateTagOf(*state));
        braceList += (count == 0 ? "\"" : ", \"") + TextBeforeColon(name) + "\"";
        lastName = name;
        ++count;
    }
    braceList += count == 0 ? "\"\"}" : "}";
}

BOOL CCodeGenerator::IsCommandEndSymbol(char c)
{
    for (CGenMatterRecord* row : RecordsOf(m_pSystemNameList))
        if (DefinedNameListOf(*row) == "Program Command End Symbol" && DefinedNameItemOf(*row) == CString(c, 1))
            return TRUE;
    return FALSE;
}

void CCodeGenerator::WriteProcessMethod(long classObjectId, long processId, CString callText, CString returnType,
                                        CString className)
{
    CClassTexts& cls = CurrentClass();
    CString& F = cls.m_strClassFunctions;
    CString& B = cls.m_strMethodBody;
    const CString& K = className;
    const CString id = IntToText(processId);
    m_strGlobalVariables.clear();

    // 1. The head.
    F += "\n//================ Process Specification =================//\r\n";
    F += "//Workflow Process ID: " + id + "  from 'AFunctionDefineInCppFileForOneSubMatter'.\r\n";
    if (CGenMatterRecord* note = FirstWith(m_pProcessIncludeList, ProcessNoteIdOf, processId))
        if (!ProcessNoteDescriptionOf(*note).IsEmpty())
            F += "/*\r\n" + ProcessNoteDescriptionOf(*note) + "\r\n" + "*/\r\n";
    F += "//========================================================//\r\n";
    F += IsIntKind(returnType) ? CString("int  ") : returnType + "  ";
    F += K + "::" + (callText.Find(':') >= 0 ? TextBeforeColon(callText) : callText) + "(";
    F += m_strProcessParameters + "CString &sEnterExitState)//:" + id + "//\r\n";
    F += "{\r\n";

    // The class writers' index of the process list (made for the file pair being written).
    const auto indexed = m_lookups.processById.find(processId);
    CGenMatterRecord* process = indexed == m_lookups.processById.end() ? nullptr : indexed->second;
    if (process && ProcessHasLinks(*process) != 1) {
        // 3. A method without a workflow.
        if (!ProcessCodeOf(*process).IsEmpty())
            SetProcessCode(*process, "    sEnterExitState = \"\";\r\n" + ProcessCodeOf(*process));
        CString X = ProcessCodeOf(*process);
        const CString& R = ProcessReturnTypeOf(*process);
        if ((R.IsEmpty() && X.IsEmpty()) || ProcessHasBoxes(*process) != 0) {
            X = CString("    sEnterExitState = \"\";\r\n") + "\treturn 1;\r\n";
            B += "// CPPFunctionsBodySec[m_ClassInd]\r\n";
            B += "        //-- Null Process Does Nothing \r\n";
            B += X + "\r\n";
            B += "}\r\n";
            return;
        }
        if (X.IsEmpty()) {
            CGenMatterRecord* type = nullptr;
            for (CGenMatterRecord* t : RecordsOf(m_pDataTypeList))
                if (DataTypeClassNameOf(*t) == R) {
                    type = t;
                    break;
                }
            if (type)
                X = "    sEnterExitState = \"\";\r\n" +
                    (IsOneOf(R, {"int", "bool", "BOOL"}) ? CString("\treturn 1;//as int, bool default return alue\r\n")
                                                        : "\treturn " + DataTypeInitialValueOf(*type) + ";//default bool initial value\r\n");
            else if (R == "bool")
                X = CString("    sEnterExitState = \"\";\r\n") + "\treturn 1;\r\n";
        } else {
            CString code = X;
            code.TrimRight();
            if (code.Right(9) != "return 1;" && code.Right(12) != "return true;" && code.Right(12) != "return TRUE;")
                X += "\treturn 1;\r\n";
        }
        B += "// CPPFunctionsBodySec[m_ClassInd]\r\n";
        B += "// TO-ADD-YOUR-FUNCTION-CODES:\r\n";
        B += X + "\r\n";
        B += "// END-YOUR-FUNCTION-CODES:\r\n\r\n";
        B += "}\r\n";
        return;
    }

    // 2. A method with a workflow.
    F += "        //-- Its Variable Definition Section\r\n";
    F += "    CString sState = sEnterExitState;\r\n";
    F += "    BOOL " + K + "_loop = TRUE;\r\n";
    F += "    int iResult = 1;\r\n";
    if (m_bDebugTrace == 1)
        F += "    MatchDebugProcessID(\"" + id + "\");\r\n";
    for (CGenMatterRecord* variable : RecordsOf(m_pProcessVariableList)) {
        if (ProcessVariableProcessOf(*variable) != processId || ProcessVariableIsLocal(*variable) != 1)
            continue;
        if (ProcessVariableClassObjectOf(*variable) > 0) {
            F += "     C" + IntToText(ProcessVariableClassObjectOf(*variable)) + "_" +
                 ProcessVariableClassNameOf(*variable) + " " + ProcessVariableNameOf(*variable) + " = " +
                 ProcessVariableInitialValueOf(*variable) + ";\r\n";
            continue;
        }
        F += "    " + ProcessVariableClassNameOf(*variable) + " " + ProcessVariableNameOf(*variable) + " = ";
        int star = ProcessVariableClassNameOf(*variable).Find('*');
        if (star < 0) {
            F += ProcessVariableInitialValueOf(*variable) + ";\r\n";
            continue;
        }
        CString base = ProcessVariableClassNameOf(*variable).Left(star);
        base.Trim();
        base.Replace("Ctime", "CTime");
        CString className = ProcessVariableClassNameOf(*variable);
        className.Replace("Ctime", "CTime");
        SetProcessVariableClassName(*variable, className);
        // The type's initial value from the loaded data types (the model's rows, read once).
        CGenMatterRecord* type = nullptr;
        for (CGenMatterRecord* t : RecordsOf(m_pDataTypeList))
            if (DataTypeClassNameOf(*t) == base) {
                type = t;
                break;
            }
        if (type) {
            F += "new " + base + ";\r\n";
            F += "    *" + ProcessVariableNameOf(*variable) + " = " + DataTypeInitialValueOf(*type) + ";\r\n";
        } else {
            F += ProcessVariableInitialValueOf(*variable) + ";\r\n";
        }
    }
    CString boxTag = "-1";
    if (CGenMatterRecord* box = FirstWith(m_pProcessCallEndList, BoxLinkCalledOf, processId))
        boxTag = IntToText(BoxLinkTagOf(*box));
    const CString testing = "    GlobalStateTesting(\"" + id + "\"," + boxTag + ");////The left number is the current process ID\r\n";
    if (m_bTestingGlobalState == 1)
        B += testing;
    B += "        //-- Its Workflow Definition Section\r\n";
    if (m_bWebProgram)
        B += "    int _Loop_Limited = 0;\r\n";
    B += "    while (" + K + "_loop)\r\n";
    B += "    {\r\n";
    B += "        CString sCurrentState = sState;\r\n";
    int cases = 0;
    WriteWorkflowCases(classObjectId, processId, &cases);
    CClassTexts& after = CurrentClass();
    CString& body = after.m_strMethodBody;
    if (cases > 0) {
        body += "        else\r\n";
        body += "            " + K + "_loop = FALSE;\r\n";
    } else {
        body += "        if (sState == \"Initial\")\r\n";
        body += "        {       //-- Workflow Calls Null Process Section\r\n";
        body += "            sState = \"Initial\";\r\n";
        body += "                //-- Null Process Does Nothing. Output State Treatment\r\n";
        body += "            sState = \"\";\r\n";
        body += "        }\r\n";
        body += "        else\r\n";
        body += "            " + K + "_loop = FALSE;\r\n";
    }
    body += "        if (iResult == 0)\r\n";
    body += "                //-- Its Error Case Section\r\n";
    body += "            if (";
    body += "theApp._ErrorRecord(\"" + K + "::" + TextBeforeColon(callText) + "\", ";
    body += "sCurrentState, sState))\r\n";
    body += "                " + K + "_loop = FALSE;\r\n";
    body += "\r\n";
    if (m_bWebProgram)
        body += "        theApp._Error_Loop_Limited(_Loop_Limited, 100, " + K + "_loop);\r\n";
    body += "    };\r\n\r\n";
    body += "        //-- Function Return Value And State Section\r\n";
    body += "    sEnterExitState = sState;\r\n";
    if (m_bTestingGlobalState == 1)
        body += testing;
    body += "    return iResult;\r\n";
    body += "}\r\n";
}

void CCodeGenerator::WriteWorkflowCases(long classObjectId, long processId, int* caseCount)
{
    CString handled = ";";
    for (CGenMatterRecord* link : RecordsOf(m_pWorkflowLinkList)) {
        if (m_bRunStopped)
            return;
        if (WorkflowLinkProcessOf(*link) != processId || WorkflowLinkNextBoxOf(*link) <= 0)
            continue;
        CString tag = IntToText(WorkflowLinkStateOf(*link));
        if (handled.Find(";" + tag + ";") >= 0)
            continue;
        handled += tag + ";";
        long calledId = -1;
        CString callText, calledName, classObjectName, calledReturnType;
        FindWorkflowBox(WorkflowLinkNextBoxOf(*link), calledId, callText, calledName, classObjectName,
                        calledReturnType);
        BOOL sameClass = GetProcessClassName(processId) == GetProcessClassName(FindParentProcess(calledId));
        CString braceList, lastName;
        int count = 0;
        ListNextStates(processId, WorkflowLinkNextBoxOf(*link), braceList, lastName, count);
        CString entryState, caseState;
        GetStateCaseNames(WorkflowLinkStateOf(*link), entryState, caseState);
        if (!caseState.IsEmpty())
            WriteWorkflowCase(caseState, entryState, sameClass, classObjectName, count, lastName, processId, calledId,
                              WorkflowLinkNextBoxOf(*link), callText, calledName, calledReturnType, braceList,
                              caseCount, classObjectId);
    }
}

void CCodeGenerator::WriteWorkflowCase(const CString& caseState, const CString& entryState, BOOL sameClass,
                                       const CString& classObjectName, int nextCount, const CString& lastNext,
                                       long processId, long calledId, long boxTag, const CString& callText,
                                       const CString& calledName, const CString& calledReturnType,
                                       const CString& braceList, int* caseCount, long classObjectId)
{
    CString& B = CurrentClass().m_strMethodBody;
    CString C = callText;
    C.Trim();
    const CString calledIdText = IntToText(calledId);
    const CString boxTagText = IntToText(boxTag);

    // 1. and 2. The case line, with the unique begin state for its numbered states.
    B += *caseCount == 0 ? "        if (sState == \"" : "        else if (sState == \"";
    ++*caseCount;
    B += TextBeforeColon(caseState) + "\"";
    const CString& U = m_strUniqueBeginState;
    if (!U.IsEmpty() && caseState.GetLength() >= U.GetLength() + 2 && caseState.Left(U.GetLength()) == U &&
        caseState[U.GetLength()] == '_') {
        CString rest = caseState.Mid(U.GetLength() + 1);
        if (rest.SpanIncluding("0123456789") == rest)
            B += " || sState == \"" + U + "\"";
    }

    // 3. and 4. The kind and the case's opening.
    CGenMatterRecord* box = FirstWith(m_pProcessCallList, WorkflowBoxTagOf, boxTag);
    CString kind = box ? WorkflowBoxCategoryOf(*box) : CString();
    if (kind != "Program Command" && kind != "Program Coding")
        B += ")//Name: " + calledName + "//ID:" + calledIdText + "\r\n";
    else
        B += ")//ID:" + calledIdText + "\r\n";
    B += "        {       //-- Workflow Calls One Process Section\r\n";
    if (m_bTestingGlobalState == 1)
        B += "            AutoTestingGlobalState_Path_Tag = " + boxTagText + ";\r\n";
    B += "            sState = \"" + entryState + "\";\r\n";

    std::vector<CGenMatterRecord*> outLinks;
    for (CGenMatterRecord* link : RecordsOf(m_pWorkflowLinkList))
        if (WorkflowLinkProcessOf(*link) == processId && WorkflowLinkPreviousBoxOf(*link) == boxTag)
            outLinks.push_back(link);

    // 5. A logic statement.
    if (!C.IsEmpty() && C.Right(1) == "?") {
        CString yes, no;
        int classified = 0;
        for (CGenMatterRecord* link : outLinks) {
            if (classified >= 2)
                break;
            CString P = TextBeforeColon(WorkflowLinkStateNameOf(*link));
            const CString& S = WorkflowLinkStateShowNameOf(*link);
            if (IsOneOf(P, kYesWords) || StartsWithOneOfLetters(S, "yYtToO")) {
                yes = S;
                ++classified;
            } else if (IsOneOf(P, kNoWords) || StartsWithOneOfLetters(S, "nNfFcC")) {
                no = S;
                ++classified;
            }
        }
        B += "                //Execute a logic statement\r\n";
        B += "            if (" + C.Left(C.GetLength() - 1) + ")\r\n";
        B += "                sState = \"" + yes + "\";\r\n";
        B += "            else\r\n";
        B += "                sState = \"" + no + "\";\r\n";
        B += "        }\r\n";
        return;
    }

    // 6. The first out-state and the box's kind.
    CString next = outLinks.empty() ? CString() : TextBeforeColon(WorkflowLinkStateCodeNameOf(*outLinks.front()));
    long boxProcessId = box ? WorkflowBoxCalledOf(*box) : 1;
    const BOOL programKind = BeginsWith(kind, "Program");

    // 7. A boolean call.
    if (!C.IsEmpty() && C.Right(1) == ")") {
        CString Y, N, X;
        int counter = 0;
        auto warn = [&]() {
            TellUser("Warning! One question command has two conflit exit-state names: " + CString("'") + Y +
                          "' and " + "'" + N + "'. \n" + "Please fix their exit-state typed names to be 'yes' and 'no'.");
        };
        for (CGenMatterRecord* link : outLinks) {
            if (counter >= 2)
                break;
            const CString& Q = WorkflowLinkStateCodeNameOf(*link);
            CString P = TextBeforeColon(WorkflowLinkStateNameOf(*link));
            const CString& S = WorkflowLinkStateShowNameOf(*link);
            if (IsOneOf(S, kYesWords) || IsOneOf(P, kYesWords)) {
                if (Y.IsEmpty()) {
                    Y = Q;
                } else {
                    N = Q;
                    warn();
                }
                ++counter;
            } else if (IsOneOf(S, kNoWords) || IsOneOf(P, kNoWords)) {
                if (N.IsEmpty()) {
                    N = Q;
                } else {
                    Y = Q;
                    warn();
                }
                ++counter;
            } else if (counter == 0) {
                X = Q;
                counter = 1;
                warn();
            } else if (counter == 1 && !X.IsEmpty()) {
                Y = X;
                N = Q;
                counter = 2;
                warn();
            }
        }
        CString& body = CurrentClass().m_strMethodBody;
        if (kind == "Program Dialog Waiting")
            body += "            long _lProcessID = " + IntToText(boxProcessId) + "; //This Form's process ID\r\n";
        body += "            " + C + "\r\n";
        body += "                sState = \"" + Y + "\";\t//from state yes, ture, ok\r\n";
        body += "            else\r\n";
        body += "                sState = \"" + N + "\";\t//from state no, false, cancel;\r\n";
        body += "        }\r\n";
        return;
    }

    CGenMatterRecord* boxLink = FirstWith(m_pProcessCallEndList, BoxLinkTagOf, boxTag);
    const BOOL linksToEnds = boxLink && !BoxLinkEndStatesOf(*boxLink).IsEmpty();

    // 8. and 11. A program call: a command, coding, form or dialog.
    if (programKind || (!C.IsEmpty() && IsCommandEndSymbol(C[C.GetLength() - 1]))) {
        if (BeginsWith(kind, "Program Form") || BeginsWith(kind, "Program Dialog"))
            B += "            long _lProcessID = " + IntToText(boxProcessId) + "; //This Form's process ID\r\n";
        if (kind == "Program Command")
            B += "                //Execute a command and not give a state value\r\n";
        else if (kind == "Program Coding")
            B += "                //Execute a command and //not give a state value\r\n";
        else
            B += "                //Execute a form not give a state value\r\n";
        B += "            " + C + "\r\n";
        if (linksToEnds || nextCount != 1) {
            WriteOutputStateTransitions(processId, calledId, boxTag);
        } else {
            B += "                //-- Single Output State Treatment1 Program Command Coding Form.\r\n";
            B += "            sState = \"" + next + "\";\r\n";
        }
        CurrentClass().m_strMethodBody += "        }\r\n";
        return;
    }

    // 9. A statement that is not a command.
    if (!C.IsEmpty() && C.Right(1) == ";") {
        CString text = "Why did not treate this statement '" + C + "' as a command  ?\n" +
                       "Please check its mane string in process tree. ";
        TellUser(text);
        theApp.WriteLog(text);
        return;
    }

    // 10. A function call.
    CString G = TextBeforeColon(callText);
    G.Trim();
    int n = nextCount;
    BOOL skipped = G.IsEmpty() || G == "_" || G == "__";
    if (!skipped) {
        B += "            CString sTemps[] = " + braceList + ";\r\n";
        CGenMatterRecord* calledClass = FirstWith(m_pProcessPlacementList, ProcessClassIdOf, calledId);
        long calledClassObjectId = calledClass ? ProcessClassObjectIdOf(*calledClass) : -1;
        CString calledClassName = calledClass ? ProcessClassNameOf(*calledClass) : CString();
        CString calledObjectName = calledClass ? ProcessClassInstanceNameOf(*calledClass) : CString();
        CString parameters;
        for (CGenMatterRecord* b : RecordsOf(m_pProcessCallList))
            if (WorkflowBoxTagOf(*b) == boxTag && !WorkflowBoxParameterValuesOf(*b).IsEmpty()) {
                ConvertTypeVariableList(classObjectId, calledClassObjectId, calledClassName, calledObjectName,
                                        WorkflowBoxParameterValuesOf(*b), &parameters);
                break;
            }
        if (m_bRunStopped)
            return;
        CString& body = CurrentClass().m_strMethodBody;
        body += "                //-- Calling A Process \r\n";
        body += IsIntKind(calledReturnType) ? "            iResult = " : "            ";
        if (sameClass) {
            if (!classObjectName.IsEmpty())
                body += classObjectName + "->";
            body += TextBeforeColon(callText) + "(";
            body += parameters + "sState)";
        } else {
            CString include;
            if (calledClass && ProcessClassRootObjectOf(*calledClass) != -1)
                if (CGenMatterRecord* root = FindObjectRecord(ProcessClassRootObjectOf(*calledClass)))
                    include = "#include \"" + ObjectNameOf(*root) + ".h\"";
            WriteSubProcessMemberCall(include, calledClassName, calledObjectName, callText, parameters);
        }
        CString& rest = CurrentClass().m_strMethodBody;
        rest += ";//ID:" + calledIdText + "//Tag:" + boxTagText + "//\r\n";

        CString first;
        int quote = braceList.Find('"');
        int closing = quote < 0 ? -1 : braceList.Find('"', quote + 1);
        if (closing > quote) {
            first = braceList.Mid(quote + 1, closing - quote - 1);
            first.Trim();
        }
        if (linksToEnds) {
            WriteOutputStateTransitions(processId, calledId, boxTag);
            n = 10000;
        } else if (nextCount == 0) {
            if (!first.IsEmpty() || (!C.IsEmpty() && IsCommandEndSymbol(C[C.GetLength() - 1])))
                WriteOutputStateTransitions(processId, calledId, boxTag);
            else
                CurrentClass().m_strMethodBody += "            sState = \"\";\t//returned state linking nothing  \r\n";
            n = 0;
        } else if (nextCount == 1) {
            rest += "                //-- Single Output State Treatment2 Process Modular.\r\n";
            n = 1;
        } else {
            WriteOutputStateTransitions(processId, calledId, boxTag);
            n = nextCount;
        }
    }
    if (n == 1) {
        WriteSingleOutState(1, lastNext);
    } else if (skipped && braceList.GetLength() > 0) {
        int open = braceList.Find('{');
        int close = braceList.Find('}', open + 1);
        CString inner = open >= 0 && close > open ? braceList.Mid(open + 1, close - open - 1) : CString();
        std::vector<CString> items;
        for (int start = 0; (int)items.size() < 100;) {
            int comma = inner.Find(',', start);
            CString item = comma < 0 ? inner.Mid(start) : inner.Mid(start, comma - start);
            item.Trim();
            if (!item.IsEmpty())
                items.push_back(item);
            if (comma < 0)
                break;
            start = comma + 1;
        }
        if (!items.empty()) {
            CString& body = CurrentClass().m_strMethodBody;
            body += "            //## safe control the designing Incompleteness, and prevent testing from inifite loop \r\n";
            body += "            if (";
            for (size_t i = 0; i < items.size(); ++i)
                body += (i ? " && sState != " : "sState != ") + items[i];
            body += ")\r\n";
            body += "                sState = " + items[0] + ";\r\n";
        }
    }
    CurrentClass().m_strMethodBody += "        }//end of one case \r\n";
}

void CCodeGenerator::WriteSingleOutState(int count, const CString& name)
{
    (void)count;
    CString state = TextBeforeColon(name);
    if (!state.IsEmpty())
        CurrentClass().m_strMethodBody += "            sState = \"" + state + "\";\t//Pure single out state\r\n";
}

void CCodeGenerator::WriteOutputStateTransitions(long processId, long calledId, long boxTag)
{
    CString& B = CurrentClass().m_strMethodBody;
    CGenMatterRecord* calledClass = FirstWith(m_pProcessPlacementList, ProcessClassIdOf, calledId);
    const BOOL calledWorkflow = !calledClass || ProcessClassHasBoxes(*calledClass) != 0;
    std::vector<CGenMatterRecord*> outLinks;
    for (CGenMatterRecord* link : RecordsOf(m_pWorkflowLinkList))
        if (WorkflowLinkProcessOf(*link) == processId && WorkflowLinkPreviousBoxOf(*link) == boxTag)
            outLinks.push_back(link);

    auto resultTest = [](const CGenMatterRecord* link) {
        CString W = TextBeforeColon(WorkflowLinkStateCodeNameOf(*link));
        W.MakeUpper();
        int underscore = W.Find('_');
        if (underscore >= 0)
            W = W.Left(underscore);
        if (W == "TRUE" || W == "YES")
            return CString("iResult)\r\n");
        if (W == "FALSE" || W == "NO")
            return CString("!iResult)\r\n");
        return CString("sState == \"") + "\")\r\n";
    };

    CString defaultState;
    for (size_t i = 0; i < outLinks.size(); ++i) {
        const CGenMatterRecord* link = outLinks[i];
        if (i == 0) {
            B += "\r\n";
            B += "                //-- Multiple Output State Treatment\r\n";
            B += "            if (";
        } else {
            B += "            else if (";
        }
        const CString& E = WorkflowLinkPreviousEndsOf(*link);
        if (E.Find(';') >= 0) {
            std::vector<CString> items;
            int start = E.Find(';') + 1;
            for (;;) {
                int end = E.Find(';', start);
                items.push_back(end < 0 ? E.Mid(start) : E.Mid(start, end - start));
                if (end < 0)
                    break;
                start = end + 1;
            }
            for (size_t k = 0; k + 1 < items.size(); ++k)
                B += "sState == \"" + items[k] + "\" || ";
            const CString& L = items.back();
            if (calledWorkflow)
                B += "sState == \"" + TextBeforeColon(L) + "\")//Previous has workflow\r\n";
            else if (!L.IsEmpty())
                B += L + ")//one end condition\r\n";
            else
                B += resultTest(link);
        } else if (calledWorkflow) {
            B += "sState == \"" + TextBeforeColon(E) + "\")\r\n";
        } else if (!E.IsEmpty()) {
            B += E + ")\r\n";
        } else {
            B += resultTest(link);
        }
        CString state = TextBeforeColon(WorkflowLinkStateCodeNameOf(*link));
        B += "                sState = \"" + state + "\";\r\n";
        if (i == 0)
            defaultState = state;
    }
    if (!outLinks.empty()) {
        B += "            else\t//for preventing from not completed linking \r\n";
        B += "                sState = \"" + defaultState + "\";\r\n";
    } else {
        B += "            //-- The Called Process No Output State Link Treatment\r\n";
        B += "\t\t\tsState = \"\";\r\n";
    }

    BOOL wrote = FALSE;
    for (const CGenMatterRecord* link : outLinks) {
        CGenMatterRecord* state = nullptr;
        for (CGenMatterRecord* s : RecordsOf(m_pStateList))
            if (WorkflowStateProcessOf(*s) == processId && WorkflowStateTagOf(*s) == WorkflowLinkStateOf(*link) &&
                !WorkflowStateConditionOf(*s).IsEmpty()) {
                state = s;
                break;
            }
        if (!state)
            continue;
        B += "\r\n";
        B += "                //-- Output State More Precise Treatment By One Compulsory Condition\r\n";
        B += (wrote ? "            else if (" : "            if (") + WorkflowStateConditionOf(*state) + ")\r\n";
        B += "            {\r\n";
        B += "                sState = \"" + TextBeforeColon(WorkflowLinkStateCodeNameOf(*link)) + "\";\r\n";
        B += "            }\r\n";
        wrote = TRUE;
    }
    if (wrote) {
        B += "            //else\t\t//must not to change above 'else ststement's result.\r\n";
        B += "            //    iResult = 0;\r\n";
    }
}

void CCodeGenerator::WriteSubProcessMemberCall(const CString& includeLine, const CString& className,
                                               const CString& objectName, const CString& callText,
                                               const CString& parameters)
{
    if (std::find(m_strCppIncludes.begin(), m_strCppIncludes.end(), includeLine) == m_strCppIncludes.end())
        m_strCppIncludes.push_back(includeLine);
    CClassTexts& c = CurrentClass();
    if (c.m_strClassFunctions.Find(className + " ") < 0)
        c.m_strClassFunctions += "    " + className + " " + objectName + "; //calling a sub_process required\r\n";
    c.m_strMethodBody += objectName + ".";
    c.m_strMethodBody += TextBeforeColon(callText) + "(";
    c.m_strMethodBody += parameters + "sState)";
}
