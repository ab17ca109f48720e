// OK of the Process Design Form: the one place where the whole form is validated and stored,
// with the parameter data of the process's other workflow steps kept consistent.

#include "forms/process/ProcessDesignView.h"

#include "books/WindowPicture.h"
#include "common/CodeNames.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextScan.h"
#include "common/TextConversions.h"
#include "forms/actor/ActorForms.h"
#include "forms/process/ProcessFormControls.h"
#include "model/ModelService.h"
#include "model/ProcessObject.h"
#include "platform/core/KeyText.h"
#include "platform/core/Path.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

#include <cstring>

namespace {

const char kProcessFormOkEmptyStatement[] = "Name is a semicolon \";\". It is an 'empty' statement.";
const char kProcessFormOkEmptyStatementNative[] = "名字是分号 \";\"， 它表示一条 '空' 语句. ";

} // namespace

BOOL IsParameterDataComplete(const CString& text, int n)
{
    if (n <= 0)
        return TRUE;
    int start = 0;
    for (int i = 1; i < n; ++i) {
        const int separator = text.Find(';', start);
        if (separator < 0)
            return FALSE;
        start = separator + 1;
    }
    CString last = text.Mid(start);
    const int next = last.Find(';');
    if (next >= 0)
        last = last.Left(next);
    last.TrimRight();
    return !last.IsEmpty();
}

void CProcessDesignView::OnOkForm()
{
    RunOk(FALSE);
}

BOOL CProcessDesignView::RunOk(BOOL bFromClosing)
{
    if (!m_pProcess)
        return FALSE;
    CProcessObject* p = m_pProcess;
    const int phase = theApp.m_nWorkingPhase;
    const BOOL native = NativeLanguageMode == 1;

    if (AfxMessageBox(native ? "你是肯定要关闭这个图表,并且保存它的数据在数据库里吗 ?"
                             : "Are you sure to close this form, and save all changed data into database ?",
                      MB_YESNO) != IDYES)
        return FALSE;

    UpdateFormData(TRUE);
    m_strCategory = p->m_strCategory;
    m_strName = AfxTrimName(m_strName);

    if (HasDoubleByteChars(m_strName)) {
        AfxMessageBox(native ? "警告! 此'名字'必须是 英文/拼音 字母." : "Warning! the 'Name' must be made of English/Latin characters.",
                      MB_OK);
        m_strName = m_strLoadedName;
        UpdateFormData(FALSE);
        return FALSE;
    }

    if (!theApp.CheckIdentifier(m_strName)) {
        if (m_strCategory == "Program Command") {
            p->m_strCategory = m_strCategory;
            p->m_strName = p->m_strProcessShowName = p->m_strProgrammingName = m_role.szRejectedCommandName;
            p->m_strDescription = native ? kProcessFormOkEmptyStatementNative : kProcessFormOkEmptyStatement;
            m_strName = m_strProgrammingName = m_strNativeName = m_role.szRejectedCommandName;
            m_strDescription = native ? CString(kProcessFormOkEmptyStatementNative) : CString(kProcessFormOkEmptyStatement) + " ";
        } else {
            m_strName = m_strOldName;
        }
        UpdateFormData(FALSE);
        return FALSE;
    }

    if (p->m_strCategory == "Program Command") {
        m_strSendVariablesText = theModelService.GetProcessCommandText(p->m_nProcessID, -1, p->m_strName, 0);
        m_strRetrieveVariablesText.Empty();
        FillListBoxFromText(m_strSendVariablesText, List(IDC_PD_SEND), ";");
        FillListBoxFromText(m_strRetrieveVariablesText, List(IDC_PD_RETRIEVE), ";");
    }

    CListBox* pParameters = List(IDC_PD_PARAMETERS);
    CListBox* pData = List(IDC_PD_PARAMETER_DATA);
    const int P = pParameters ? pParameters->GetCount() : 0;
    const int D = pData ? pData->GetCount() : 0;
    if (D < P) {
        const CString text =
            native ? "注意! 一些参数没有指定其对象变量.\n" : "Caution! some parameter did not assign its object variable.\n";
        AfxMessageBox(text, MB_OK);
        theApp.WriteLog(text);
        if (phase & 32)
            return FALSE;
    }

    if (m_role.bClearsAllStepsWithoutOwnData && m_nWorkflowProcessId > -1 && p->m_nProcessID > -1) {
        CProcessSubProcessSet subs(theModelDatabase.m_pDatabase);
        subs.m_strFilter.Format("Process_ID = %ld AND Sub_ID = %ld", m_nWorkflowProcessId, p->m_nProcessID);
        BOOL bRegistered = FALSE;
        if (subs.Open()) {
            bRegistered = !subs.IsEOF();
            subs.Close();
        }
        if (bRegistered) {
            BOOL bEmptyOwnData = FALSE;
            CWorkflowSubProcessSet own(theModelDatabase.m_pDatabase);
            own.m_strFilter.Format("Tag = %ld", p->m_nStepTag);
            if (own.Open()) {
                bEmptyOwnData = !own.IsEOF() && own.m_Function_Parameter_Values.IsEmpty();
                own.Close();
            }
            if (bEmptyOwnData) {
                CWorkflowSubProcessSet steps(theModelDatabase.m_pDatabase);
                steps.m_strFilter.Format("Sub_Process_ID = %ld", p->m_nProcessID);
                if (steps.Open()) {
                    for (; !steps.IsEOF(); steps.MoveNext()) {
                        steps.Edit();
                        steps.m_Function_Parameter_Values.Empty();
                        steps.m_Function_May_Use_Variables.Empty();
                        steps.Update();
                    }
                    steps.Close();
                }
            }
        }
    }

    long parent = -1;
    {
        CProcessSubProcessSet subs(theModelDatabase.m_pDatabase);
        subs.m_strFilter.Format("Sub_ID = %ld", p->m_nProcessID);
        if (subs.Open()) {
            if (!subs.IsEOF() && subs.m_Process_ID > 0)
                parent = subs.m_Process_ID;
            subs.Close();
        }
    }
    if (m_strCategory != "Program Command" && !BeginsWith(m_strCategory, "Program Form") &&
        !BeginsWith(m_strCategory, "Program Dialog") && !BeginsWith(m_strCategory, "Process Web Page") &&
        theApp.CheckDuplicateNodeName(DecimalText(parent), m_strName, DecimalText(p->m_nProcessID))) {
        m_strName = m_strOldName;
        UpdateFormData(FALSE);
        return FALSE;
    }
    {
        // A name the generated program could not declare as a method is refused here as the
        // generator would refuse it.
        CString codeName;
        MakeProgrammingName(m_strName, codeName);
        const CString refusal = TypedProcessNameRefusal(p->m_nProcessID, m_strName, codeName, m_strCategory);
        if (!refusal.IsEmpty()) {
            AfxMessageBox(refusal, MB_OK);
            m_strName = m_strOldName;
            UpdateFormData(FALSE);
            return FALSE;
        }
    }

    if (m_strNativeName.IsEmpty())
        m_strNativeName = m_strName;
    m_strNativeName.Replace("\"", "'");
    m_strNativeName.Replace("\n", " ");
    m_strNativeName.Remove('\r');
    p->m_strProcessShowName = m_strNativeName;
    // The store reads the controls again: the cleaned name goes back into its box first.
    PutMembers();

    m_pParentFrame = GetParentFrame();
    CString programmingName;
    if (m_pParentFrame && MakeProgrammingName(m_strName, programmingName) && (phase & 2)) {
        CString path = theApp.m_strProjectFolder;
        for (CString folder : {"\\" + PictureFileName(theModelDatabase.m_projectInfo.m_strProjectName),
                               CString("\\Window_JPEG_Book"), CString("\\ProcessFormJPEGs")}) {
            path += folder;
            if (!AfxIsDirectory(path))
                AfxCreateDirectory(path);
        }
        path += "\\" + PictureFileName(m_strName) + "_" + DecimalText(p->m_nProcessID) + ".jpg";
        CWindowPicture picture;
        picture.SaveWindowPicture(path, this, 1);
    }

    if (phase & 8) {
        CProjectInfoSet set(theModelDatabase.m_pDatabase);
        if (set.Open()) {
            if (!set.IsEOF()) {
                set.Edit();
                if (m_bSelectModelChecking)
                    set.m_Proc_Tag_To_Start_GSTest = p->m_nStepTag;
                else if (set.m_Proc_Tag_To_Start_GSTest == p->m_nStepTag)
                    set.m_Proc_Tag_To_Start_GSTest = -1;
                set.Update();
            }
            set.Close();
        }
    }

    CString parameterList;
    {
        const int open = p->m_strMethodFunction.Find('(');
        if (open >= 0) {
            parameterList = p->m_strMethodFunction.Mid(open + 1);
            const int close = parameterList.Find(')');
            if (close >= 0)
                parameterList = parameterList.Left(close);
            parameterList.Trim();
        }
    }
    const BOOL bOtherClass = p->IsStepOfOtherClass(p->m_nProcessID, p->m_nStepTag);

    if (!parameterList.IsEmpty() && (P > 0 || D > 0) && (phase & 2) && !bOtherClass) {
        CWorkflowSubProcessSet steps(theModelDatabase.m_pDatabase);
        steps.m_strFilter.Format("Tag = %ld", p->m_nStepTag);
        if (steps.Open()) {
            for (; !steps.IsEOF(); steps.MoveNext()) {
                steps.Edit();
                steps.m_Technical_Specification = m_strTechnicalDescription;
                steps.m_Function_Parameter_Values = m_strParameterDataText;
                steps.m_Function_May_Use_Variables = m_strSendVariablesText;
                steps.m_Function_Return_Value_Variables = m_strRetrieveVariablesText;
                if (steps.m_Function_Parameter_Values.IsEmpty()) {
                    steps.m_Function_May_Use_Variables.Empty();
                    steps.m_Function_Return_Value_Variables.Empty();
                }
                steps.Update();
            }
            steps.Close();
        }
    }

    if (m_strParameterDataText.IsEmpty() && !bOtherClass && (phase & (2 | 32))) {
        BOOL bOtherCleared = FALSE;
        long lastTag = -1;
        CWorkflowSubProcessSet steps(theModelDatabase.m_pDatabase);
        steps.m_strFilter.Format("Sub_Process_ID = %ld", p->m_nProcessID);
        if (steps.Open()) {
            for (; !steps.IsEOF(); steps.MoveNext()) {
                const BOOL bData = !steps.m_Function_Parameter_Values.IsEmpty();
                if (steps.m_Tag != p->m_nStepTag && bData) {
                    lastTag = steps.m_Tag;
                    bOtherCleared = TRUE;
                    steps.Edit();
                    steps.m_Function_Parameter_Values.Empty();
                    steps.m_Function_May_Use_Variables.Empty();
                    steps.m_Function_Return_Value_Variables.Empty();
                    steps.Update();
                } else if (!bData) {
                    steps.Edit();
                    steps.m_Function_May_Use_Variables.Empty();
                    steps.m_Function_Return_Value_Variables.Empty();
                    steps.Update();
                }
            }
            steps.Close();
        }
        if (bOtherCleared) {
            CString text;
            if (native && m_role.bNativeOtherStepsCaution)
                text = "注意!  此过程的定义已经清理了其参数值但是，在其它进程中引用相同的此过程而具有不同的标签 = '" + DecimalText(lastTag) +
                       "', 其参数值没有被清除! \n系统会自动删除这些被引用进程的参数值.";
            else
                text = m_role.szOtherStepsCaution;
            text.Replace("%1", DecimalText(lastTag));
            AfxMessageBox(text, MB_OK);
        }
    }

    m_bModified = TRUE;
    p->m_bModified = TRUE;
    // The store reports its own failures (a long text that could not be kept in its file); the
    // form then stays open with its work, and the next OK tries again.
    if (!SaveToModel())
        return FALSE;

    if (!parameterList.IsEmpty() && P > 0) {
        long gapTag = -1;
        CWorkflowSubProcessSet steps(theModelDatabase.m_pDatabase);
        steps.m_strFilter.Format("Sub_Process_ID = %ld", p->m_nProcessID);
        if (steps.Open()) {
            for (; !steps.IsEOF() && gapTag == -1; steps.MoveNext())
                if (steps.m_Tag != p->m_nStepTag && !IsParameterDataComplete(steps.m_Function_Parameter_Values, P))
                    gapTag = steps.m_Tag;
            steps.Close();
        }
        if (gapTag != -1) {
            CString text;
            AfxFormatString1(text, native ? 11755 : 1755, DecimalText(gapTag));
            theApp.WriteLog(text);
            text += (native ? "\n( 本信息记录于: " : "\n(this message has been recorded in: ") + theApp.m_strModelPath + "_Log)";
            if (phase & 32) {
                AfxMessageBox(text, MB_OK);
                return FALSE;
            }
            if (AfxMessageBox(text, MB_YESNO) == IDYES)
                return FALSE;
        }
    }

    theApp.m_bWorkflowRefresh = 1;
    // From a closing frame the frame goes by itself once OK let it.
    if (!bFromClosing)
        if (auto* pChild = dynamic_cast<CMDIChildWnd*>(GetParentFrame()))
            pChild->MDIDestroy();
    return TRUE;
}
