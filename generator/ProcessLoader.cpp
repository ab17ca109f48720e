// The process loader: one process record and one include record per PROCESS row, the call codes
// of the processes that open a form or a dialog or call a command of a form object, the bodies of
// coded processes, the libraries their code starts, and the process-object links.

#include "generator/GenModelLoader.h"

#include "common/CodeNames.h"
#include "common/ModelColumnsSet.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/TextConversions.h"
#include "generator/GenModelRecord.h"
#include "generator/GenerationReport.h"
#include "generator/MatterRecords.h"
#include "generator/ObjectRecords.h"
#include "common/RepairTransaction.h"
#include "generator/web/DataAssignmentCodeGenerator.h"
#include "model/ModelService.h"
#include "platform/core/ObList.h"

#include <cstdlib>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

BOOL EndsWithCommandMark(const CString& name)
{
    CString last = name.Right(1);
    return last == ";" || last == "?";
}

// Every ":" that is not part of "::" becomes "_".
CString ReplaceSingleColons(const CString& text)
{
    CString result;
    int length = text.GetLength();
    for (int i = 0; i < length; ++i) {
        if (text[i] != ':') {
            result += text[i];
            continue;
        }
        if (i + 1 < length && text[i + 1] == ':') {
            result += "::";
            ++i;
        } else {
            result += '_';
        }
    }
    return result;
}

void AppendOnce(CString& text, const CString& include, const CString& line)
{
    if (text.Find(include) < 0)
        text += line;
}

// A text shown in the library messages: the first 200 characters of the scanned code.
CString CodeExcerpt(const CString& code)
{
    return code.Left(200) + "(only show partely)";
}

// The call text of a form, dialog or command process of the form object (steps of the loader).
struct FormProcessCall
{
    CString callCode;
    CString include;
};

void BuildFormProcessCall(const CString& category, const CString& objectName, long objectId,
                          const CString& projectName, const CString& programmingName, const CString& waitingActors,
                          const CString& waitingConcurrent, FormProcessCall& call)
{
    CString id = IntToText(objectId);
    CString baseName = objectName + "_" + id;
    if (category.Left(12) == "Program Form") {
        call.include = "#include \"" + projectName + ".h\"";
        if (category == "Program Form Waiting") {
            CString view = baseName + "View";
            AppendOnce(call.include, "#include \"" + view + ".h\"", "\r\n#include \"" + view + ".h\"\r\n");
            call.callCode = "\r\n";
            call.callCode += "            //Set a form view process in waiting form list for later calling\r\n";
            call.callCode += "            C" + view + "* pC" + view + " = new C" + view + ";\r\n";
            call.callCode += "            pC" + view + "->SetFormWaiting(_lProcessID, \"" + waitingActors + "\", " +
                             waitingConcurrent + ");\r\n";
            call.callCode += "            delete pC" + view + ";";
        } else {
            call.callCode = "\r\n";
            call.callCode += "                   //Open a form view process\r\n";
            call.callCode += "            theApp.On" + baseName + "ViewForm();";
        }
    } else if (category.Left(14) == "Program Dialog") {
        CString dialog = baseName + "Dlg";
        AppendOnce(call.include, "#include \"" + dialog + ".h\"", "#include \"" + dialog + ".h\"\r\n");
        CString variable = "O" + dialog + "__" + id;
        if (category == "Program Dialog Waiting") {
            call.callCode = "\r\n";
            call.callCode += "            //Set a dialog form in waiting form list for later calling\r\n";
            call.callCode += "            C" + dialog + " " + variable + ";\r\n";
            call.callCode += "            " + variable + ".SetFormWaiting(_lProcessID, \"" + waitingActors + "\", " +
                             waitingConcurrent + ");\r\n";
        } else {
            call.callCode = "\r\n";
            call.callCode += "                //-- Open a dialog form\r\n";
            call.callCode += "            C" + dialog + " " + variable + ";\r\n";
            call.callCode += "            if (" + variable + ".DoModal() == IDOK)\r\n";
        }
    } else if (category.Left(15) == "Program Command") {
        call.callCode = "On_" + objectName + "_" + id + "();" + "\r\n";
    } else {
        call.callCode = programmingName + "\r\n";
    }
}

// The columns of a process row that the loader reads: fourteen of its twenty-eight, leaving out
// four long texts it has no use for (the description, the informal outline, the staff
// and equipment, the data directions).
class CProcessLoadRowSet : public CModelColumnsSet
{
public:
    explicit CProcessLoadRowSet(CDatabase* pDatabase) : CModelColumnsSet(pDatabase, "PROCESS") {}
    void ExchangeColumns(CFieldExchange* pFX) override
    {
        RFX_Long(pFX, "Process_ID", m_Process_ID);
        RFX_Text(pFX, "Name", m_Name, 255);
        RFX_Text(pFX, "Process_Private_Type", m_Process_Private_Type, 255);
        RFX_Text(pFX, "Programming_Name", m_Programming_Name, 255);
        RFX_Text(pFX, "Method_Function", m_Method_Function, 32000);
        RFX_Text(pFX, "Method_Return_Type", m_Method_Return_Type, 255);
        RFX_Text(pFX, "Method_Return_Success", m_Method_Return_Success, 255);
        RFX_Text(pFX, "Method_Return_Error", m_Method_Return_Error, 255);
        RFX_Text(pFX, "Include_Source", m_Include_Source, 32000);
        RFX_Text(pFX, "Net_Host", m_Net_Host, 32000);
        RFX_Text(pFX, "Program_Codes", m_Program_Codes, 32000);
        RFX_Text(pFX, "Function_Description", m_Function_Description, 32000);
        RFX_Text(pFX, "Process_Category", m_Process_Category, 255);
        RFX_Text(pFX, "Planning_Date", m_Planning_Date, 255);
    }

    long m_Process_ID = 0;
    CString m_Name, m_Process_Private_Type, m_Programming_Name, m_Method_Function, m_Method_Return_Type,
        m_Method_Return_Success, m_Method_Return_Error, m_Include_Source, m_Net_Host, m_Program_Codes,
        m_Function_Description, m_Process_Category, m_Planning_Date;
};

// The columns of a process-object link that the loader reads.
class CProcessLinkRowSet : public CModelColumnsSet
{
public:
    explicit CProcessLinkRowSet(CDatabase* pDatabase) : CModelColumnsSet(pDatabase, "PROCESS_MATTER") {}
    void ExchangeColumns(CFieldExchange* pFX) override
    {
        RFX_Long(pFX, "Process_ID", m_Process_ID);
        RFX_Long(pFX, "Matter_ID", m_Matter_ID);
    }

    long m_Process_ID = -1, m_Matter_ID = -1;
};

} // namespace

void CGenModelLoader::LoadProcesses(int& bErrorFlag, long& waitingFormId, CString projectName,
                                    CObList* pProcessActorList, CObList* pProcessList, CObList* pProcessIncludeList,
                                    CObList* pProcessObjectList, CStringArray& libraryFolders,
                                    CStringArray& libraryFiles, int& libraryCount)
{
    CProcessLoadRowSet processes(theModelDatabase.m_pDatabase);
    processes.Open();
    for (; !processes.IsEOF(); processes.MoveNext()) {
        const long processId = processes.m_Process_ID;
        const CString id = IntToText(processId);
        const CString name = processes.m_Name;
        CString category = processes.m_Process_Category;
        CString programmingName = processes.m_Programming_Name;
        CString include = processes.m_Include_Source;
        const BOOL isMemberName = name.Find("::") >= 0;

        // A name ending like a command is a command. This is settled before the name check, which
        // exempts commands: a command written without a category is still a command.
        if (EndsWithCommandMark(name) && category.IsEmpty())
            category = "Program Command";
        // 1. Names that become function names are written with "_" for blanks; whether they can
        // be one is judged with the objects' names (CCodeGenerator::CheckCodeNames).
        if (!IsProcessNameFree(category, name))
            programmingName.Replace(" ", "_");
        // 2. A missing programming name comes from the name.
        if (programmingName.IsEmpty()) {
            if (EndsWithCommandMark(name))
                programmingName = name;
            else
                MakeProgrammingName(name, programmingName);
        }

        auto* record = new CGenModelRecord;
        SetProcessId(*record, processId);
        SetProcessHasLinks(*record, 0);
        SetProcessHasBoxes(*record, 0);
        SetProcessFormObject(*record, -1);
        SetProcessOpenedForm(*record, -1);
        BOOL callCodeSet = FALSE;

        // 3. Processes of a form object ("<object id>::<name>") carry the code that calls them.
        if (isMemberName) {
            CString lead = name.Left(name.Find("::"));
            lead.Trim();
            if (IsIdText(lead)) {
                long objectId = std::atol(lead);
                SetProcessFormObject(*record, objectId);
                if (category == "Program Form Waiting" || category == "Program Dialog Waiting") {
                    SetProcessOpenedForm(*record, objectId);
                    waitingFormId = objectId;
                }
                CMatterSet objects(theModelDatabase.m_pDatabase);
                objects.m_strFilter = "Matter_ID = " + IntToText(objectId);
                objects.Open();
                if (!objects.IsEOF()) {
                    CString objectName = objects.m_Programming_Object_Name;
                    objectName.Replace(" ", "_");
                    if (objectName.IsEmpty())
                        MakeObjectProgrammingName(objects.m_Name, objectName);
                    SetProcessFormObjectName(*record, objectName);
                }
                objects.Close();

                CString waitingActors;
                CString waitingConcurrent = "0";
                if (pProcessActorList) {
                    for (POSITION pos = pProcessActorList->GetHeadPosition(); pos;) {
                        auto* actor = static_cast<CGenMatterRecord*>(pProcessActorList->GetNext(pos));
                        if (ProcessActorProcessOf(*actor) == processId) {
                            waitingActors = ProcessActorListOf(*actor);
                            waitingConcurrent = IntToText(ProcessActorConcurrentOf(*actor));
                            break;
                        }
                    }
                }
                FormProcessCall call;
                call.include = include;
                BuildFormProcessCall(category, ProcessFormObjectNameOf(*record), objectId, projectName, programmingName,
                                     waitingActors, waitingConcurrent, call);
                include = call.include;
                SetProcessCallText(*record, call.callCode);
                callCodeSet = TRUE;
            }
        }

        // 4. The fields every process has.
        if (!callCodeSet)
            SetProcessCallText(*record, programmingName);
        SetProcessAccess(*record, processes.m_Process_Private_Type);
        SetProcessMethodFunction(*record, processes.m_Method_Function);
        SetProcessReturnType(*record, processes.m_Method_Return_Type);
        SetProcessReturnSuccess(*record, processes.m_Method_Return_Success);
        SetProcessReturnError(*record, processes.m_Method_Return_Error);
        SetProcessCategory(*record, category);
        SetProcessName(*record, name);
        // The head's parameters and their number.
        auto takeHead = [record](const CString& head) {
            SetProcessMethodFunction(*record, head);
            SetProcessParameters(*record, CString());
            SetProcessParameterCount(*record, 0);
            int open = head.Find('(');
            if (open >= 0) {
                CString parameters = head.Mid(open + 1);
                int close = parameters.Find(')');
                if (close >= 0)
                    parameters = parameters.Left(close);
                parameters.TrimLeft(' ');
                SetProcessParameters(*record, parameters);
                if (!parameters.IsEmpty())
                    SetProcessParameterCount(*record, parameters.Remove(',') + 1);
            }
        };
        takeHead(processes.m_Method_Function);

        // 5. Without a programming name there is no function to call.
        if (ProcessCallTextOf(*record).IsEmpty())
            ReportGenerationError("Error! A process programming name (ID = " + id + " ) is empty. Please chechk it",
                                  bErrorFlag);

        CString code = processes.m_Program_Codes;
        if (isMemberName) {
            // The call code is all a form object's process needs.
        } else if (category == "Data Assignment") {
            // 6. The data-assignment writer makes the function's body; a function it could not
            // write, or wrote without its reset code, fails the run (it has told why).
            CDataAssignmentCodeGenerator writer;
            CString functionBody;
            if (writer.GenerateDataAssignmentCode(processId, functionBody)) {
                SetProcessCode(*record, ProcessCodeOf(*record) + functionBody);
                // The writer has just given the function its head: its parameters are the tables
                // the body loads, and the function is declared with them in this run already.
                CProcessSet written(theModelDatabase.m_pDatabase);
                written.m_strFilter = "Process_ID = " + id;
                written.Open();
                if (!written.IsEOF())
                    takeHead(written.m_Method_Function);
                written.Close();
            } else {
                bErrorFlag = 1;
            }
            if (writer.m_bError)
                bErrorFlag = 1;
            SetProcessCode(*record, ProcessCodeOf(*record) + "\r\n");
        } else if ((category == "Library Modular" || category == "Modular Coding") && !code.IsEmpty() &&
                   processes.m_Method_Function.IsEmpty()) {
            // 7. A modular with code but without its head cannot be written.
            ReportGenerationError("Error! your process (ID =" + id + ") is a modular, but the modular  has not completed.\n" +
                                      "You need complete the modular, or clear the modular codes be an empty modular.",
                                  bErrorFlag);
        } else if (category == "Program Coding") {
            // 8. The code is inserted where the process is called, as a block of its own.
            CollectExecutableLibraries(code, libraryFolders, libraryFiles, libraryCount);
            code.TrimRight(' ');
            if (!code.IsEmpty() && code.Right(1) != ";")
                code += ";\r\n";
            theModelService.ConvertIdsToProgrammingNames(code, 0);
            theModelService.RefreshProcessNames(code);
            code = ReplaceSingleColons(code);
            CString block = "\r\n\r\n";
            block += "{\t//Insert a program's codes for process:" + name + "\r\n" + code + "\r\n\r\n";
            block += "\t\t\t};\t//end of (Insert a program's codes for process:" + name + ")" + ";\r\n";
            SetProcessCallText(*record, block);
        } else if (!code.IsEmpty()) {
            // 9. The code becomes the body of the process's function, which answers TRUE.
            CollectExecutableLibraries(code, libraryFolders, libraryFiles, libraryCount);
            code.TrimRight(' ');
            if (code.Right(1) != ";")
                code += ";\r\n    return TRUE;";
            else if (!EndsWith(code, "return TRUE;") && !EndsWith(code, "return true;") && !EndsWith(code, "return 1;"))
                code += "\r\n    return TRUE;";
            CString body = "    " + theModelService.GetTextWithProgrammingNames(code, 0);
            body.Replace(":", "_");
            SetProcessCode(*record, body);
        }

        // 10.
        pProcessList->AddTail(record);
        auto* includeRecord = new CGenModelRecord;
        SetProcessNoteId(*includeRecord, processId);
        SetProcessNoteCallText(*includeRecord, ProcessCallTextOf(*record));
        include.TrimLeft(' ');
        SetProcessNoteInclude(*includeRecord, JoinIncludeLines(include));
        SetProcessNoteNetHost(*includeRecord, processes.m_Net_Host);
        CString description = processes.m_Function_Description;
        description.Trim();
        SetProcessNoteDescription(*includeRecord, description);
        SetProcessNotePlanningDate(*includeRecord, processes.m_Planning_Date);
        SetProcessNoteName(*includeRecord, name);
        pProcessIncludeList->AddTail(includeRecord);
    }
    processes.Close();

    // The process-object links in table order, read once: the repair below adds its links after
    // them, as the table then holds them.
    std::vector<std::pair<long, long>> links;
    {
        CProcessLinkRowSet rows(theModelDatabase.m_pDatabase);
        rows.Open(AFX_DB_USE_DEFAULT_TYPE, nullptr, CRecordset::readOnly);
        for (; !rows.IsEOF(); rows.MoveNext())
            links.emplace_back(rows.m_Process_ID, rows.m_Matter_ID);
        rows.Close();
    }
    AddMissingProcessObjectLinks(pProcessList, links);

    for (const auto& [processId, objectId] : links) {
        auto* link = new CGenModelRecord;
        SetProcessLinkProcess(*link, processId);
        SetProcessLinkObject(*link, objectId);
        SetProcessLinkIsTopOnObject(*link, 1);
        SetProcessLinkFormKind(*link, -1);
        SetProcessLinkBeginState(*link, -1);
        pProcessObjectList->AddTail(link);
    }
}

// Every process but a command belongs to the object of its nearest linked ancestor; a process
// without a link of its own gets one, to -1 when no ancestor has an object. A process with a link
// is its own owner and needs no climb.
void CGenModelLoader::AddMissingProcessObjectLinks(CObList* pProcessList, std::vector<std::pair<long, long>>& links)
{
    std::unordered_set<long> linked;
    linked.reserve(links.size());
    for (const auto& link : links)
        linked.insert(link.first);
    CRepairTransaction repair;
    for (POSITION pos = pProcessList->GetHeadPosition(); pos;) {
        auto* process = static_cast<CGenMatterRecord*>(pProcessList->GetNext(pos));
        if (ProcessCategoryOf(*process) == "Program Command")
            continue;
        if (ProcessIdOf(*process) > 0 && linked.count(ProcessIdOf(*process)))
            continue;
        long objectId = -1;
        long owner = theModelService.FindProcessWithMatter(ProcessIdOf(*process), objectId);
        if (owner == ProcessIdOf(*process))
            continue;
        CProcessMatterSet stored(theModelDatabase.m_pDatabase);
        stored.m_strFilter = "Process_ID = " + IntToText(ProcessIdOf(*process));
        stored.Open();
        if (stored.IsEOF()) {
            stored.AddNew();
            stored.m_Process_ID = ProcessIdOf(*process);
            stored.m_Matter_ID = objectId;
            stored.Update();
            links.emplace_back(ProcessIdOf(*process), objectId);
        }
        stored.Close();
    }
    repair.Commit();
}

void CGenModelLoader::CollectExecutableLibraries(CString code, CStringArray& libraryFolders,
                                                 CStringArray& libraryFiles, int& libraryCount)
{
    // Program code writes its back-slashes doubled, as inside a quoted literal.
    static const char kLibraryCall[] = "WinExec(\"Library\\\\Software Lib\\\\";
    static const int kCallHeadLength = 9; // WinExec("

    CString scanned = code;
    scanned.Trim();
    scanned.Replace("  ", " ");
    scanned.Replace(" (", "(");
    scanned.Replace("( ", "(");

    int found = scanned.Find(kLibraryCall);
    CString rest = scanned;
    while (found >= 0) {
        rest = rest.Mid(found + kCallHeadLength);
        int comma = rest.Find(',');
        if (comma < 0) {
            ReportGenerationNote("Error! the command WinExec is not correct in the following codes:   \n" +
                                 CodeExcerpt(scanned));
            return;
        }
        CString path = rest.Left(comma);
        path.TrimRight(' ');
        if (path.Right(1) == "\"")
            path = path.Left(path.GetLength() - 1);

        int separator = path.ReverseFind('\\');
        if (separator < 0)
            separator = path.ReverseFind('/');
        if (separator >= 0) {
            // The first back-slash of a doubled pair goes with the separator.
            int folderEnd = separator;
            if (path[separator] == '\\' && separator > 0 && path[separator - 1] == '\\')
                --folderEnd;
            CString folder = path.Left(folderEnd);
            CString program = path.Mid(separator + 1);
            program.Trim();
            program.TrimLeft("/\\");
            if (folder.IsEmpty()) {
                ReportGenerationNote("Error! an software can not find its file address in the codes: \n" +
                                     CodeExcerpt(scanned));
                return;
            }
            BOOL known = FALSE;
            for (int i = 0; i < libraryCount && !known; ++i)
                known = libraryFolders[i] == folder;
            if (!known) {
                libraryFolders.SetAtGrow(libraryCount, folder);
                libraryFiles.SetAtGrow(libraryCount, program);
                ++libraryCount;
            }
        }
        found = rest.Find(kLibraryCall);
    }
}
