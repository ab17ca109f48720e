// The Process Design Form's load from the model and store into it, with the side files of long
// texts.

#include "forms/process/ProcessDesignView.h"

#include "forms/process/ProcessFormControls.h"

#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "editor/ColorEditWnd.h"
#include "forms/actor/ActorForms.h"
#include "model/MatterObject.h"
#include "model/ProcessObject.h"
#include "platform/core/Path.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

CString ProcessClassRowText(const CString& showName, const CString& name, long id)
{
    const CString idText = DecimalText(id);
    return showName + " :" + idText + "        ( " + name + " :" + idText + " )";
}

namespace {

// The temporary file a side file is written to before it replaces the side file.
const char kSavingSuffix[] = ".saving";
// The bytes a file name may hold.
const int kFileNameBytes = 255;

CString BookFolder()
{
    return theApp.m_strProjectFolder + "\\" + PictureFileName(theModelDatabase.m_projectInfo.m_strProjectName) +
           "\\ProcessCode_Comment_Book";
}

// The whole file, byte for byte; FALSE when it cannot be opened.
BOOL ProcessFormStoreReadWholeFile(const CString& path, CString& text)
{
    FILE* file = AfxFopen(path, "rb");
    if (!file)
        return FALSE;
    std::string data;
    char buffer[8192];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, file)) > 0)
        data.append(buffer, n);
    fclose(file);
    text = CString(data.c_str(), (int)data.size());
    return TRUE;
}

// The file line by line, every line followed by CR LF.
BOOL ReadFileLines(const CString& path, CString& text)
{
    CString whole;
    if (!ProcessFormStoreReadWholeFile(path, whole))
        return FALSE;
    text.Empty();
    while (!whole.IsEmpty()) {
        const int lineFeed = whole.Find('\n');
        CString line = lineFeed < 0 ? whole : whole.Left(lineFeed);
        whole = lineFeed < 0 ? CString() : whole.Mid(lineFeed + 1);
        if (!line.IsEmpty() && line[line.GetLength() - 1] == '\r')
            line = line.Left(line.GetLength() - 1);
        text += line + "\r\n";
    }
    return TRUE;
}

// A stored path lies inside the book folder of the open model (compared in the "\" form, without
// regard to case as Windows paths are, and without any ".." step).
BOOL IsInsideBookFolder(CString path)
{
    path.Replace('/', '\\');
    CString folder = BookFolder();
    folder.Replace('/', '\\');
    if (path.Find("\\..\\") >= 0 || path.Right(3) == "\\.." || path.Left(3) == "..\\")
        return FALSE;
    CString head = path.Left(folder.GetLength() + 1);
    return head.CompareNoCase(folder + "\\") == 0;
}

} // namespace

CString LongTextPath(const CString& name, long id, const CString& kind, BOOL bFolderOnly)
{
    CString folder = BookFolder() + (kind == LONG_TEXT_COMMENT ? "\\Design_Comments" : "\\Process_Codes");
    if (bFolderOnly)
        return folder;
    CString idText;
    idText.Format("%ld", id);
    // A name of up to 255 characters makes a longer file name than a folder takes: the name part
    // is cut, between characters, so that the name with its id and the temporary file's suffix
    // fits. A name that fitted keeps the file it always had; the id keeps cut names apart.
    CString namePart = PictureFileName(name);
    const int room = kFileNameBytes - 1 - idText.GetLength() - (int)strlen(kSavingSuffix);
    if (namePart.GetLength() > room) {
        int cut = room;
        while (cut > 0 && ((unsigned char)namePart[cut] & 0xC0) == 0x80)
            --cut;
        namePart = namePart.Left(cut);
    }
    return folder + "\\" + namePart + "_" + idText;
}

int CharacterCount(const CString& text)
{
    int count = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        if (((unsigned char)text[i] & 0xC0) != 0x80)
            ++count;
    return count;
}

void SplitCompletedDate(const CString& date, CString& month, CString& day, CString& year, const CString& oneSlashDay,
                        const CString& noSlashDayMonth, const CString& noSlashYear)
{
    const int first = date.Find('/');
    if (first < 0) {
        day = month = noSlashDayMonth;
        year = noSlashYear.IsEmpty() ? date : noSlashYear;
        return;
    }
    month = date.Left(first);
    const CString rest = date.Mid(first + 1);
    const int second = rest.Find('/');
    if (second < 0) {
        day = oneSlashDay;
        year = rest;
        return;
    }
    day = rest.Left(second);
    year = rest.Mid(second + 1);
}

CString CallWithName(const CString& call, const CString& programmingName)
{
    const int open = call.Find('(');
    if (open < 0)
        return call;
    // The returned value's variable, up to and with its "=" and the blanks after it.
    CString head;
    const int equals = call.Find('=', 1);
    if (equals > 0 && equals < open) {
        int start = equals + 1;
        while (start < open && call[start] == ' ')
            ++start;
        head = call.Left(start);
    }
    return head + programmingName + call.Mid(open);
}

CString CProcessDesignView::GetCommandCategorySuffix(CString name)
{
    const int colons = name.Find("::");
    if (colons < 0)
        return "Command";
    CString head = name.Left(colons);
    head.Trim();
    if (!IsIntegerText(head))
        return "Command";
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = " + head;
    CString result = "Command";
    if (set.Open()) {
        if (!set.IsEOF()) {
            for (const char* word : {"Form", "Dialog", "Web Form"})
                if (BeginsWith(set.m_Data_Type, word))
                    result = word;
        }
        set.Close();
    }
    return result;
}

CString CProcessDesignView::ReadLongText(long nProcessID, CString name, CString storedValue, CString, CString kind)
{
    const CString path = LongTextPath(name, nProcessID, kind);
    storedValue.TrimRight(" \t\r\n");
    if (storedValue.IsEmpty()) {
        if (!AfxIsRegularFile(path))
            return storedValue;
        CString text;
        if (!ReadFileLines(path, text)) {
            AfxMessageBox("Can't open that file", MB_OK);
            return storedValue;
        }
        return text;
    }
    if (!BeginsWith(storedValue, LONG_TEXT_REFERENCE)) {
        // A text kept in the row has no side file: a file left from a longer version goes.
        if (AfxIsRegularFile(path))
            AfxDeleteFile(path);
        return storedValue;
    }
    // A reference: the side file of the process's current name, else the stored path when it
    // lies inside the model's book folder. The side file is never deleted here.
    CString text;
    if (AfxIsRegularFile(path) && ProcessFormStoreReadWholeFile(path, text))
        return text;
    const CString storedPath = storedValue.Mid((int)strlen(LONG_TEXT_REFERENCE));
    if (IsInsideBookFolder(storedPath) && AfxIsRegularFile(storedPath) && ProcessFormStoreReadWholeFile(storedPath, text))
        return text;
    AfxMessageBox("The text is kept in a file that cannot be read: " + storedPath, MB_OK);
    return storedValue;
}

BOOL CProcessDesignView::WriteLongText(CString text, CString& strStoredValue, CString kind)
{
    // The limit counts the bytes of the text (a Chinese character takes three).
    if (text.GetLength() <= LONG_TEXT_LIMIT) {
        strStoredValue = text;
        return TRUE;
    }
    const long id = m_pProcess ? m_pProcess->m_nProcessID : -1;
    const CString path = LongTextPath(m_strName, id, kind);
    CString reason;
    CString failedPath = path;
    // The folders, outermost first.
    CString folder = theApp.m_strProjectFolder;
    const CString kindFolder = LongTextPath(m_strName, id, kind, TRUE);
    for (CString step : {"\\" + PictureFileName(theModelDatabase.m_projectInfo.m_strProjectName),
                         CString("\\ProcessCode_Comment_Book"), kindFolder.Mid(kindFolder.ReverseFind('\\'))}) {
        folder += step;
        if (!AfxIsDirectory(folder) && !AfxCreateDirectory(folder)) {
            failedPath = folder;
            reason = AfxFileExists(folder) ? "a file stands where the folder should be" : strerror(errno);
            break;
        }
    }
    // The text goes to a temporary file beside the side file, which then replaces it whole: a
    // failed write leaves the older side file as it was.
    const CString temporary = path + kSavingSuffix;
    if (reason.IsEmpty()) {
        FILE* file = AfxFopen(temporary, "wb");
        if (!file) {
            reason = strerror(errno);
            failedPath = temporary;
        } else {
            const size_t size = (size_t)text.GetLength();
            BOOL bWritten = fwrite(text.GetString(), 1, size, file) == size;
            bWritten = fflush(file) == 0 && bWritten;
            const int writeError = errno;
            bWritten = fclose(file) == 0 && bWritten;
            if (!bWritten) {
                reason = strerror(writeError ? writeError : errno);
                failedPath = temporary;
                AfxDeleteFile(temporary);
            } else if (!AfxMoveFile(temporary, path)) {
                reason = strerror(errno);
                AfxDeleteFile(temporary);
            }
        }
    }
    if (!reason.IsEmpty()) {
        AfxMessageBox("The text of more than 1000 characters cannot be kept in its file " + failedPath + ": " +
                          reason + ".\nNothing was stored; the text stays in the form.",
                      MB_OK);
        return FALSE;
    }
    strStoredValue = LONG_TEXT_REFERENCE + path;
    return TRUE;
}

void CProcessDesignView::RemoveStaleLongText(const CString& kind)
{
    const CString path = LongTextPath(m_strName, m_pProcess ? m_pProcess->m_nProcessID : -1, kind);
    if (AfxIsRegularFile(path))
        AfxDeleteFile(path);
}

BOOL CProcessDesignView::SaveToModel()
{
    if (!m_bModified || !m_pProcess || !m_pProcess->m_bModified)
        return FALSE;
    UpdateFormData(TRUE);
    m_strCategory = m_pProcess->m_strCategory;

    // The long texts first: when one cannot be kept, nothing is written and both flags stay, so
    // that the text stays in the form and the next store tries again.
    CString storedCodes, storedComments;
    if (!WriteLongText(m_strProgramCodes, storedCodes, LONG_TEXT_PROCESS) ||
        !WriteLongText(m_strComments, storedComments, LONG_TEXT_COMMENT))
        return FALSE;

    CProcessObject* p = m_pProcess;
    p->m_strName = m_strName;
    p->m_strProcessShowName = m_strNativeName;
    p->m_strProgrammingName = m_strProgrammingName;
    if (!p->IsStepOfOtherClass(p->m_nProcessID, p->m_nStepTag))
        p->m_strDescription = m_strDescription;
    p->m_strInformalSpec = m_strTechnicalDescription;
    p->m_strPlanningDate = m_strCompletedDate;
    p->m_nPlanDays = m_nPlannedDays;
    p->m_dDoneRate = m_dRequiredDays;
    p->m_dOutlay = m_dBudget;
    p->m_strStaffEquipment = m_strStaffEquipment;
    p->m_nDayStaffAmount = m_nDailyStaff;
    p->m_strMethodFunction = m_strFunctionCall;
    p->m_strReturnType = m_strReturnedType;
    p->m_strReturnSuccess = m_strReturnSuccess;
    p->m_strReturnError = m_strReturnError;
    p->m_strProgramCodes = storedCodes;
    p->m_strFunctionDescription = m_strLinkedModularDescription;
    p->m_strModularFileName = m_strModularFileName;
    p->m_strPrivateType = m_strProcessIs;
    p->m_strIncludeSource = m_strIncludeFiles;
    p->m_strNetHost = m_strNetHost;
    CString before = m_strStatementsBefore;
    CString after = m_strStatementsAfter;
    p->m_strWorkText[0] = RemoveBlanksAroundEquals(before);
    p->m_strWorkText[1] = RemoveBlanksAroundEquals(after);
    p->m_strWorkText[2] = m_strGlobalStateChecking;

    ListBoxToText(m_strEndConditionsText, List(IDC_PD_END_CONDITIONS), ";");

    // The rows of one store go in together.
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    const BOOL bTransaction = pDatabase && pDatabase->BeginTrans();
    {
        CProcessUpdateCommentsSet set(pDatabase);
        set.m_strFilter.Format("Process_ID = %ld", p->m_nProcessID);
        if (set.Open()) {
            if (!set.IsEOF()) {
                set.Edit();
            } else {
                set.AddNew();
                set.m_Process_ID = p->m_nProcessID;
            }
            set.m_Comments = storedComments;
            set.Update();
            set.Close();
        }
    }
    {
        CWorkflowSubProcessSet set(pDatabase);
        set.m_strFilter.Format("Tag = %ld", p->m_nStepTag);
        if (set.Open()) {
            if (!set.IsEOF()) {
                set.Edit();
                ListBoxToText(m_strParameterDataText, List(IDC_PD_PARAMETER_DATA), ";");
                ListBoxToText(m_strSendVariablesText, List(IDC_PD_SEND), ";");
                ListBoxToText(m_strRetrieveVariablesText, List(IDC_PD_RETRIEVE), ";");
                ListBoxToText(m_strCheckingVariablesText, List(IDC_PD_CHECKING), ";");
                set.m_Function_Parameter_Values = m_strParameterDataText;
                set.m_Function_May_Use_Variables = m_strSendVariablesText;
                set.m_Function_Return_Value_Variables = m_strRetrieveVariablesText;
                set.m_Function_Monitoring_Variables = m_strCheckingVariablesText;
                set.m_Entrance_Condition = m_strStatementsBefore;
                set.m_Exit_Condition = m_strStatementsAfter;
                set.m_Formal_Spec = m_strGlobalStateChecking;
                set.m_End_Conditions = m_strEndConditionsText;
                set.m_Link_To_End_States = m_strExitStateLinksText;
                set.m_Concurrent = m_bConcurrent;
                set.m_Technical_Specification = m_strTechnicalDescription;
                set.Update();
            }
            set.Close();
        }
    }
    if (bTransaction)
        pDatabase->CommitTrans();
    p->m_strModularFileName = m_strModularFileName;
    CProcessObject::Save(p);

    // A text that now fits its row leaves no side file behind.
    if (storedCodes == m_strProgramCodes)
        RemoveStaleLongText(LONG_TEXT_PROCESS);
    if (storedComments == m_strComments)
        RemoveStaleLongText(LONG_TEXT_COMMENT);
    return TRUE;
}

void CProcessDesignView::LoadWorkflowEntries()
{
    DeleteAllObjects(m_pWorkflowList);
    CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter.Format("Sub_Process_ID = %ld", m_pProcess->m_nProcessID);
    if (!set.Open())
        return;
    for (; !set.IsEOF(); set.MoveNext()) {
        if (set.m_WorkflowProcess_ID <= 0) {
            CString note;
            note.Format("A workflow step (Tag = %ld) of process %ld without a workflow was deleted.", set.m_Tag,
                        m_pProcess->m_nProcessID);
            set.Delete();
            theApp.WriteLog(note);
            continue;
        }
        auto* pEntry = new CModelItemEx;
        pEntry->m_nID = set.m_Tag;
        pEntry->m_strFirstExtra.Format(" : %ld", set.m_WorkflowProcess_ID);
        CProcessSet owner(theModelDatabase.m_pDatabase);
        owner.m_strFilter.Format("Process_ID = %ld", set.m_WorkflowProcess_ID);
        if (owner.Open()) {
            if (!owner.IsEOF()) {
                pEntry->m_strName = owner.m_Name;
                pEntry->m_strSecondText = owner.m_ProcessShow_Name;
            }
            owner.Close();
        }
        m_pWorkflowList->AddTail(pEntry);
    }
    set.Close();
}

void CProcessDesignView::FillClassList()
{
    CListBox* pClasses = List(IDC_PD_CLASSES);
    if (!pClasses)
        return;
    pClasses->ResetContent();
    // The line of an inherited class held the form's own link: with the line gone, so is the link.
    delete m_pInheritedClassLink;
    m_pInheritedClassLink = nullptr;
    if (BeginsWith(m_strCategory, "Program Form") || BeginsWith(m_strCategory, "Program Dialog") ||
        BeginsWith(m_strCategory, "Program Web"))
        return;
    long workflowID = -1;
    {
        CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Tag = %ld", m_pProcess->m_nStepTag);
        if (set.Open()) {
            if (!set.IsEOF())
                workflowID = set.m_WorkflowProcess_ID;
            set.Close();
        }
    }
    long processID = m_pProcess->m_nProcessID;
    if (m_role.bListsWorkflowOwnersClass && workflowID >= 0 && m_pProcess->m_nOwnerMatterId >= 0 &&
        !m_pProcess->IsSameOrMemberClass(processID, workflowID)) {
        const CString owner = CProcessObject::GetOwnerMatterOfProcess(workflowID);
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Matter_ID = " + owner;
        if (set.Open()) {
            if (!set.IsEOF()) {
                const int row = pClasses->AddString(ProcessClassRowText(set.m_FormShow_Name, set.m_Name, set.m_Matter_ID));
                pClasses->SetItemData(row, 0);
            }
            set.Close();
        }
    } else {
        for (POSITION pos = m_pProcess->m_matterList.GetHeadPosition(); pos;) {
            auto* pLink = static_cast<CMatterLink*>(m_pProcess->m_matterList.GetNext(pos));
            if (CMatterObject* pObject = pLink->GetMatter()) {
                const int row = pClasses->AddString(
                    ProcessClassRowText(pObject->m_strShowName, pObject->m_strName, pObject->m_nMatterID));
                pClasses->SetItemDataPtr(row, pLink);
                delete pObject;
            }
        }
    }
    if (pClasses->GetCount() > 0) {
        pClasses->SetCurSel(-1);
        CProcessSubProcessSet subs(theModelDatabase.m_pDatabase);
        subs.m_strFilter.Format("Process_ID = %ld", processID);
        BOOL bSubClass = FALSE;
        if (subs.Open()) {
            for (; !subs.IsEOF() && !bSubClass; subs.MoveNext()) {
                CProcessMatterSet matters(theModelDatabase.m_pDatabase);
                matters.m_strFilter.Format("Process_ID = %ld", subs.m_Sub_ID);
                if (matters.Open()) {
                    bSubClass = !matters.IsEOF();
                    matters.Close();
                }
            }
            subs.Close();
        }
        if (bSubClass)
            EnableControl(IDC_PD_DELETE_CLASS, TRUE);
    }
    if (m_pProcess->m_matterList.IsEmpty()) {
        CString owner, classNode;
        CString idText;
        idText.Format("%ld", processID);
        const long objectID = theApp.FindClassNodeOfProcess(idText, owner, classNode);
        if (objectID > 0) {
            // The class comes from an enclosing process: the process has no link of its own, so
            // the form keeps the link of the line (freed at the next fill and when the form goes).
            auto* pLink = new CMatterLink;
            pLink->m_nMatterID = objectID;
            pLink->m_nTag = -1;
            m_pInheritedClassLink = pLink;
            if (CMatterObject* pObject = pLink->GetMatter()) {
                const int row =
                    pClasses->AddString(ProcessClassRowText(pObject->m_strShowName, pObject->m_strName, pObject->m_nMatterID));
                pClasses->SetItemDataPtr(row, pLink);
                pLink->m_strName = pObject->m_strName;
                pLink->m_strText = pObject->m_strShowName;
                delete pObject;
            }
        }
        pClasses->SetCurSel(-1);
    }
}

void CProcessDesignView::FillParameterRows()
{
    CListBox* pParameters = List(IDC_PD_PARAMETERS);
    m_strReturningVariable.Empty();
    CString call = m_strFunctionCall;
    const int equals = m_strFunctionCall.Find('=', 1);
    if (equals > 0) {
        m_strReturningVariable = m_strFunctionCall.Left(equals);
        call = m_strFunctionCall.Mid(equals + 1);
    }
    if (!pParameters)
        return;
    pParameters->ResetContent();
    const int open = call.Find('(');
    if (open < 0)
        return;
    CString prefix = "_Var";
    {
        CSystemDefinedNameSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "List_Name = 'Process Parameter Name'";
        if (set.Open()) {
            if (!set.IsEOF())
                prefix = set.m_Item_Name;
            set.Close();
        }
    }
    CString arguments = call.Mid(open + 1);
    arguments.Trim();
    int n = 0;
    while (!arguments.IsEmpty()) {
        int end = -1;
        for (int i = 0; i < arguments.GetLength(); ++i)
            if (arguments[i] == ',' || arguments[i] == ')') {
                end = i;
                break;
            }
        // An argument with neither "," nor ")" after it ends the split; the developing worker's
        // form takes it as the last parameter.
        if (end < 0) {
            if (!m_role.bUnendedLastParameterTaken)
                break;
            end = arguments.GetLength();
        }
        CString piece = arguments.Left(end);
        piece.Trim();
        if (!piece.IsEmpty()) {
            CString row;
            row.Format("%s  %s%d", piece.GetString(), prefix.GetString(), ++n);
            pParameters->InsertString(pParameters->GetCount(), row);
        }
        arguments = arguments.Mid(end + 1);
        arguments.Trim();
    }
}

void CProcessDesignView::FillExitStateLinks()
{
    CListBox* pEnds = List(IDC_PD_END_CONDITIONS);
    const int endRows = pEnds ? pEnds->GetCount() : 0;
    int count = 0;
    long stateTag = -1;
    {
        CWorkflowLinkSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("PreviousProcessTag = %ld", m_pProcess->m_nStepTag);
        if (set.Open()) {
            for (; !set.IsEOF(); set.MoveNext()) {
                if (++count == 1)
                    stateTag = set.m_WorkflowState_Tag;
            }
            set.Close();
        }
    }
    if (count == 0) {
        m_strExitStateLinksText.Empty();
    } else if (count == 1 && stateTag >= 0) {
        CWorkflowStateSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Tag = %ld", stateTag);
        if (set.Open()) {
            if (!set.IsEOF()) {
                CString link;
                link.Format("%s:%ld", set.m_Workflow_State_Name.GetString(), stateTag);
                m_strExitStateLinksText.Empty();
                for (int i = 0; i < endRows; ++i)
                    m_strExitStateLinksText += (i ? ";" : "") + link;
            }
            set.Close();
        }
    }
    if (CListBox* pLinks = List(IDC_PD_EXIT_LINKS)) {
        FillListBoxFromText(m_strExitStateLinksText, pLinks, ";");
        while (pLinks->GetCount() < endRows)
            pLinks->InsertString(pLinks->GetCount(), "");
        pLinks->SetCurSel(endRows - 1);
    }
}

void CProcessDesignView::LoadFromModel()
{
    if (!m_pProcess)
        return;
    CProcessObject* p = m_pProcess;
    p->Load(p->m_nProcessID);
    const int phase = theApp.m_nWorkingPhase;
    if (phase & 2) {
        ShowControl(IDC_PD_PROCESS_IS, FALSE);
        ShowControl(IDC_PD_PROCESS_IS_LABEL, FALSE);
    }
    LoadWorkflowEntries();

    if (CComboBox* pCategory = Combo(IDC_PD_CATEGORY))
        pCategory->SetWindowText(p->m_strCategory);
    m_strCategory = p->m_strCategory;

    if (!p->m_strName.IsEmpty()) {
        CSystemDefinedNameSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "List_Name = 'Program Command End Symbol'";
        const CString last = p->m_strName.Right(1);
        BOOL bFound = FALSE;
        if (set.Open()) {
            for (; !set.IsEOF() && !bFound; set.MoveNext())
                bFound = set.m_Item_Name == last;
            set.Close();
        }
        if (bFound) {
            if (p->m_strCategory.IsEmpty())
                p->m_strCategory = "Program " + GetCommandCategorySuffix(p->m_strName);
            m_strCategory = p->m_strCategory;
            p->m_strProgrammingName = p->m_strName;
            m_strProgrammingName = m_strName;
        }
    }
    if (m_strName.IsEmpty())
        m_strName = p->m_strName;
    if (m_strNativeName.IsEmpty())
        m_strNativeName = p->m_strProcessShowName;

    m_nPlannedDays = p->m_nPlanDays;
    m_dRequiredDays = p->m_dDoneRate;
    m_dBudget = p->m_dOutlay;
    m_strStaffEquipment = p->m_strStaffEquipment;
    m_nDailyStaff = m_nPlannedDays > 0 && p->m_nDayStaffAmount == 0 ? 1 : p->m_nDayStaffAmount;

    if (m_strCategory == "Program Command" || BeginsWith(m_strCategory, "Program Form") ||
        BeginsWith(m_strCategory, "Program Dialog")) {
        m_strProgrammingName = m_strName;
        EnableControl(IDC_PD_PROGRAMMING_NAME, FALSE);
    } else {
        EnableControl(IDC_PD_PROGRAMMING_NAME, !MakeProgrammingName(m_strName, m_strProgrammingName));
    }
    m_strOldName = m_strName;
    m_strDescription = p->m_strDescription;
    if (m_strTechnicalDescription.IsEmpty())
        m_strTechnicalDescription = p->m_strInformalSpec;
    if (m_strCategory.IsEmpty())
        m_strCategory = p->m_strCategory;
    if (m_strCategory.IsEmpty() || m_strCategory == "Modular Coding" || m_strCategory == "Library Modular") {
        CProcessSubProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Process_ID = %ld", p->m_nProcessID);
        if (set.Open()) {
            if (!set.IsEOF())
                p->m_strCategory = m_strCategory = "Process";
            set.Close();
        }
    }
    if (m_strCompletedDate.IsEmpty()) {
        m_strCompletedDate = p->m_strPlanningDate;
        SplitCompletedDate(m_strCompletedDate, m_strMonth, m_strDay, m_strYear, "1", "1", "");
    }
    if (m_strFunctionCall.IsEmpty())
        m_strFunctionCall = p->m_strMethodFunction;
    m_strFunctionCall = CallWithName(m_strFunctionCall, m_strProgrammingName);
    if (m_strReturnedType.IsEmpty())
        m_strReturnedType = p->m_strReturnType.IsEmpty() ? CString("bool") : p->m_strReturnType;
    if (m_strReturnSuccess.IsEmpty())
        m_strReturnSuccess = p->m_strReturnSuccess;
    if (m_strReturnError.IsEmpty())
        m_strReturnError = p->m_strReturnError;
    if (m_strProgramCodes.IsEmpty())
        m_strProgramCodes = ReadLongText(p->m_nProcessID, p->m_strName, p->m_strProgramCodes, "", LONG_TEXT_PROCESS);
    if (m_strModularFileName.IsEmpty())
        m_strModularFileName = p->m_strModularFileName;
    if (m_strLinkedModularDescription.IsEmpty())
        m_strLinkedModularDescription = p->m_strFunctionDescription;
    if (m_strProcessIs.IsEmpty())
        m_strProcessIs = p->m_strPrivateType;
    if (m_strIncludeFiles.IsEmpty())
        m_strIncludeFiles = p->m_strIncludeSource;
    if (m_strNetHost.IsEmpty())
        m_strNetHost = p->m_strNetHost;
    if (m_strCategory.IsEmpty())
        m_strCategory = "Process";

    m_strComments.Empty();
    {
        CProcessUpdateCommentsSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Process_ID = %ld", p->m_nProcessID);
        if (set.Open()) {
            if (!set.IsEOF())
                m_strComments = ReadLongText(p->m_nProcessID, p->m_strName, set.m_Comments, "", LONG_TEXT_COMMENT);
            set.Close();
        }
    }
    if (m_pCommentEditor)
        m_pCommentEditor->SetText(m_strComments);

    if (CComboBox* pWorkflows = Combo(IDC_PD_WORKFLOW)) {
        pWorkflows->ResetContent();
        for (POSITION pos = m_pWorkflowList->GetHeadPosition(); pos;) {
            auto* pEntry = static_cast<CModelItemEx*>(m_pWorkflowList->GetNext(pos));
            if (pEntry->m_strName.IsEmpty())
                continue;
            if (pEntry->m_strSecondText.IsEmpty())
                pEntry->m_strSecondText = pEntry->m_strName;
            CString label;
            label.Format("  %s%s.                (carrying Tag = %ld)", pEntry->m_strSecondText.GetString(),
                         pEntry->m_strFirstExtra.GetString(), pEntry->m_nID);
            if (pEntry->m_nID == p->m_nStepTag)
                m_strWorkflow = label;
            const int row = pWorkflows->AddString(label);
            pWorkflows->SetItemDataPtr(row, pEntry);
        }
        pWorkflows->SetWindowText(m_strWorkflow);
    }

    FillClassList();
    FillListBoxFromText(m_strIncludeFiles, List(IDC_PD_INCLUDE_FILES), ";");

    {
        CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Tag = %ld", p->m_nStepTag);
        if (set.Open()) {
            if (!set.IsEOF()) {
                m_strTechnicalDescription = set.m_Technical_Specification;
                if (m_strParameterDataText.IsEmpty() && m_strSendVariablesText.IsEmpty() &&
                    m_strRetrieveVariablesText.IsEmpty() && m_strCheckingVariablesText.IsEmpty()) {
                    m_strParameterDataText =
                        p->m_strMethodFunction.IsEmpty() ? CString() : set.m_Function_Parameter_Values;
                    FillListBoxFromText(m_strParameterDataText, List(IDC_PD_PARAMETER_DATA), ";");
                    // "_Var1" is replaced before "_Var10", as the numbers count up.
                    CString data = m_strParameterDataText;
                    for (int n = 1; !data.IsEmpty(); ++n) {
                        const int separator = data.Find(';');
                        CString piece = separator < 0 ? data : data.Left(separator);
                        data = separator < 0 ? CString() : data.Mid(separator + 1);
                        piece.Trim();
                        CString placeholder;
                        placeholder.Format("_Var%d", n);
                        m_strLinkedModularDescription.Replace(placeholder, piece);
                    }
                    m_strSendVariablesText = set.m_Function_May_Use_Variables;
                    if (m_strParameterDataText.IsEmpty() && (phase & 2)) {
                        m_strSendVariablesText.Empty();
                        CProcessVariableSet variables(theModelDatabase.m_pDatabase);
                        variables.m_strFilter = "Is_Local_Variable = 1 AND Is_Defined_Constant = 0";
                        if (set.m_WorkflowProcess_ID > 0) {
                            CString owner;
                            owner.Format(" AND Process_ID = %ld", set.m_WorkflowProcess_ID);
                            variables.m_strFilter += owner;
                        }
                        if (variables.Open()) {
                            for (; !variables.IsEOF(); variables.MoveNext()) {
                                CString type = variables.m_Class_Name;
                                if (variables.m_Class_ObjectID > 0) {
                                    type.Format("%s:%ld", variables.m_Class_Name.GetString(), variables.m_Class_ObjectID);
                                    CMatterSet matter(theModelDatabase.m_pDatabase);
                                    matter.m_strFilter.Format("Matter_ID = %ld", variables.m_Class_ObjectID);
                                    if (matter.Open()) {
                                        if (!matter.IsEOF()) {
                                            CUserDataTypeDefinitionSet types(theModelDatabase.m_pDatabase);
                                            types.m_strFilter = "Data_Type = '" + SqlQuote(matter.m_Data_Type) + "'";
                                            if (types.Open()) {
                                                if (!types.IsEOF() && !types.m_Class_Name.IsEmpty())
                                                    type = types.m_Class_Name;
                                                types.Close();
                                            }
                                        }
                                        matter.Close();
                                    }
                                }
                                if (!m_strSendVariablesText.IsEmpty())
                                    m_strSendVariablesText += ";";
                                m_strSendVariablesText += "(" + type + ")  " + variables.m_Variable_Name;
                            }
                            variables.Close();
                        }
                    }
                    FillListBoxFromText(m_strSendVariablesText, List(IDC_PD_SEND), ";");
                    m_strRetrieveVariablesText = set.m_Function_Return_Value_Variables;
                    FillListBoxFromText(m_strRetrieveVariablesText, List(IDC_PD_RETRIEVE), ";");
                    m_strCheckingVariablesText = set.m_Function_Monitoring_Variables;
                    FillListBoxFromText(m_strCheckingVariablesText, List(IDC_PD_CHECKING), ";");
                }
                m_strStatementsBefore = set.m_Entrance_Condition;
                m_strStatementsAfter = set.m_Exit_Condition;
                m_strGlobalStateChecking = set.m_Formal_Spec;
                m_strEndConditionsText = set.m_End_Conditions;
                m_strExitStateLinksText = set.m_Link_To_End_States;
                m_bConcurrent = set.m_Concurrent;
                m_nWorkflowProcessId = set.m_WorkflowProcess_ID;
            }
            set.Close();
        }
    }

    if (CListBox* pActors = List(IDC_PD_ACTORS)) {
        pActors->ResetContent();
        for (POSITION pos = p->m_actorList.GetHeadPosition(); pos;) {
            auto* pLink = static_cast<CActorLink*>(p->m_actorList.GetNext(pos));
            const int row = pActors->AddString(pLink->m_strName);
            pActors->SetItemDataPtr(row, pLink);
        }
    }
    FillParameterRows();
    FillListBoxFromText(m_strEndConditionsText, List(IDC_PD_END_CONDITIONS), ";");
    FillExitStateLinks();

    m_strLoadedName = m_strName;
    ApplyCategoryLayout();
    UpdateFormData(FALSE);
}
