// The data type of the Object Definition Form: the selection in combo 323 with its guards, the
// apply step that refuses or propagates the change (key types of the table's members, the save
// and create buttons of its forms, the form command, the filter data of form items), typing in
// the combo, and the buttons that define, delete and reference data types.

#include "forms/object/ObjectForms.h"

#include "forms/object/ObjectFormControls.h"
#include "forms/object/ObjectFormText.h"
#include "forms/object/WebFormButtons.h"

#include "dialogs/NewMultiExistedDlg.h"
#include "dialogs/UserDataTypeDlg.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/DataTypeKinds.h"
#include "formrules/FormStore.h"
#include "model/MatterObject.h"
#include "model/ModelItem.h"
#include "model/ModelService.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

#include <algorithm>
#include <vector>

namespace {

// The Class_Name of the last User_Data_Type_Definition row of the type; empty when none.
CString ClassOfType(const CString& type)
{
    CString className;
    CUserDataTypeDefinitionSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Data_Type = '" + SqlQuote(type) + "'";
    if (set.Open()) {
        for (; !set.IsEOF(); set.MoveNext())
            if (set.m_Data_Type == type)
                className = set.m_Class_Name;
        set.Close();
    }
    return className;
}

// Clears DataTypeChangeInProgress on every way out of the selection handler.
struct TypeChangeFlag
{
    TypeChangeFlag() { DataTypeChangeInProgress = 1; }
    ~TypeChangeFlag() { DataTypeChangeInProgress = 0; }
};

} // namespace

CString NormalizeTypedTextType(const CString& text)
{
    if (!BeginsWith(text, "Text"))
        return CString();
    CString rest = text.Mid(4);
    if (rest.IsEmpty())
        return text;
    for (int i = 0; i < rest.GetLength(); ++i)
        if (rest[i] < '0' || rest[i] > '9')
            rest.SetAt(i, '1');
    // Long runs of digits saturate instead of overflowing.
    long n = rest.GetLength() > 6 ? 250 : atol(rest);
    n = std::clamp(n, 1L, 250L);
    CString result;
    result.Format("Text%ld", n);
    return result;
}

CString ToggleAddressMark(CString dataType)
{
    if (dataType.Find('*') >= 0)
        dataType.Remove('*');
    else if (dataType.Find(':') >= 0)
        dataType.Replace(":", "*:");
    else
        dataType += "*";
    return dataType;
}

// ---- Selection ----

void CMatterFormBase::OnSelchangeDataType()
{
    CMatterObject* p = m_pMatter;
    CComboBox* pCombo = Combo(IDC_OF_DATA_TYPE_CHOICE);
    if (!p || !pCombo)
        return;
    if (!m_bDesignForm) {
        p->m_bModified = TRUE;
        m_nDataTypeIndex = pCombo->GetCurSel();
        if (m_nDataTypeIndex < 0) {
            ShowControl(IDC_OF_DELETE_TYPE, FALSE);
        } else {
            pCombo->GetLBText(m_nDataTypeIndex, m_strDataTypeChoice);
            ShowControl(IDC_OF_DELETE_TYPE, (theApp.m_nWorkingPhase & 32) != 0);
            ShowControl(IDC_OF_TYPE_DEFINITION, FALSE);
        }
        ApplyDataTypeChange();
        return;
    }

    const long id = p->m_nMatterID;
    BOOL bGuards = TRUE;
    // The type chosen again (the screen may tell the same choice twice) changes nothing.
    if (pCombo->GetCurSel() >= 0) {
        CString entry;
        pCombo->GetLBText(pCombo->GetCurSel(), entry);
        if (!m_strDataType.IsEmpty() && CutTypeAtBracket(entry) == CutTypeAtBracket(m_strDataType))
            return;
    }
    if (BeginsWith(m_strDataType, "Dialog") || BeginsWith(m_strDataType, "Form")) {
        m_nDataTypeIndex = pCombo->GetCurSel();
        if (m_nDataTypeIndex >= 0) {
            CString entry;
            pCombo->GetLBText(m_nDataTypeIndex, entry);
            if (entry.Left(6) == m_strDataType.Left(6) || entry.Left(4) == m_strDataType.Left(4)) {
                bGuards = FALSE;
            } else if (BeginsWith(entry, "Dialog") || BeginsWith(entry, "Form") || BeginsWith(entry, "Web Form")) {
                // A dialog or form that becomes another kind of form keeps its items: only the
                // forms that run it and the lines its items share elsewhere need the guards.
                bGuards = FALSE;
                CFormSubMatterSet set(theModelDatabase.m_pDatabase);
                if (set.Open()) {
                    for (; !set.IsEOF(); set.MoveNext()) {
                        if (set.m_Run_A_Dialog_Form == id && set.m_FormingMatter_ID != id) {
                            bGuards = TRUE;
                            break;
                        }
                        if (!theFormStore.CanDeleteDataLine(set.m_FormingMatter_ID, set.m_SubMatter_ID,
                                                            set.m_Run_Process_Form_Dialog, DecimalText(id))) {
                            bGuards = TRUE;
                            break;
                        }
                    }
                    set.Close();
                }
            }
        }
    }
    if (bGuards && (!theModelService.CheckPresetValueUse(id, FALSE) || !theModelService.CanDeleteMatter(id, TRUE))) {
        // The guard has said what uses the object; the combo shows the type it keeps, and a line
        // says that it keeps it.
        CString text;
        AfxFormatString1(text, NativeLanguageMode ? 11775 : 1775, CutTypeAtBracket(m_strDataType));
        AfxMessageBox(text, MB_OK);
        Revert();
        return;
    }

    TypeChangeFlag flag;
    if (BeginsWith(m_strDataType, "Web Server") || BeginsWith(m_strDataType, "Button")) {
        PutMembers();
        return;
    }
    BeginWaitCursor();
    p->m_bModified = TRUE;
    const CString previous = m_strDataTypeChoice;
    m_nDataTypeIndex = pCombo->GetCurSel();
    if (m_nDataTypeIndex < 0) {
        ShowControl(IDC_OF_DELETE_TYPE, FALSE);
    } else {
        pCombo->GetLBText(m_nDataTypeIndex, m_strDataTypeChoice);
        const CString oldName = CutTypeAtBracket(previous);
        const CString newName = CutTypeAtBracket(m_strDataTypeChoice);

        if (oldName == "Radio Button" || oldName == "CheckBox" || oldName == "Boolean") {
            long formId = -1;
            BOOL bShown = FALSE;
            CFormSubMatterSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "SubMatter_ID = " + DecimalText(id);
            if (set.Open()) {
                for (; !set.IsEOF(); set.MoveNext())
                    if (set.m_Item_Type == "Radio Button" || set.m_Item_Type == "CheckBox") {
                        formId = set.m_FormingMatter_ID;
                        bShown = TRUE;
                        break;
                    }
                set.Close();
            }
            if (bShown) {
                if (NativeLanguageMode)
                    AfxMessageBox("注意! 在窗体 (编号 = " + DecimalText(formId) + ") 里," + "此对象是一个'单选按钮/复选框',\n" +
                                      "其数据类型必须保持为布尔值.",
                                  MB_OK);
                else
                    AfxMessageBox("Caution! this object has used as a \xE2\x80\x98Radio Button/CheckBox\xE2\x80\x99 in a form (ID = " +
                                      DecimalText(formId) + "),\n" + "Its data type must keep as Boolean. ",
                                  MB_OK);
                pCombo->ShowWindow(SW_HIDE);
                pCombo->ResetContent();
                pCombo->SetCurSel(-1);
                EndWaitCursor();
                return;
            }
        }

        const CString oldClass = ClassOfType(p->m_strDataType);
        const CString newClass = ClassOfType(newName);
        const BOOL bIntegral = (oldClass == "int" || oldClass == "long") && (newClass == "int" || newClass == "long");
        if (!(oldClass == newClass && !oldClass.IsEmpty()) && !bIntegral) {
            const BOOL bBothForms = (BeginsWith(m_strDataType, "Form") || BeginsWith(m_strDataType, "Dialog")) &&
                                    (BeginsWith(newName, "Form") || BeginsWith(newName, "Dialog") ||
                                     BeginsWith(newName, "Web Form"));
            if (!bBothForms && !theFormStore.CanDeleteMatter(id)) {
                m_strDataTypeChoice = previous;
                PutMembers();
                EndWaitCursor();
                return;
            }
            if (bGuards && (BeginsWith(m_strDataType, "Form") || BeginsWith(m_strDataType, "Dialog")))
                AfxMessageBox(NativeLanguageMode
                                  ? CString("注意：改变按钮,视窗或对话框的类型，极大的影响了它们本身所在视窗，对话框里的作用.\n") +
                                        "所以，请到它们本身所在视窗和对话框里，再用滑鼠左键双击有关按钮或视窗,对话框空域,\n\n" +
                                        "在打开的项的定义表里，进行有关项的类型改变的操作。这样做，比较安全可靠。"
                                  : CString("Note, the proper way to change its 'data type' is that\n") +
                                        "to change its dsame named 'item type' on a related opened form or dialog.",
                              MB_OK);
        }
        ShowControl(IDC_OF_DELETE_TYPE, (theApp.m_nWorkingPhase & 32) != 0);
        ShowControl(IDC_OF_TYPE_DEFINITION, FALSE);
    }
    p->m_bModified = TRUE;
    ApplyDataTypeChange();
    IndependentObjectText.Empty();
    PutMembers();
    EndWaitCursor();
}

void CMatterFormBase::Revert()
{
    m_strDataTypeChoice = m_strDataType;
    PutMembers();
}

void CMatterFormBase::Refuse(const CString& text, BOOL bLog)
{
    ShowAndLog(text, bLog);
    Revert();
}

// ---- The apply step ----

void CMatterFormBase::ApplyDataTypeChange()
{
    CMatterObject* p = m_pMatter;
    if (!p)
        return;
    if (!(theApp.m_nWorkingPhase & (2 | 32))) {
        PutMembers();
        ShowStringResource(IDS_TECHNICAL_PHASE_ONLY);
        m_strDataTypeChoice = m_strDataType;
        PutMembers();
        return;
    }
    const BOOL bNative = m_bDesignForm && NativeLanguageMode;
    const long id = p->m_nMatterID;
    const BOOL bHasMembers = HasMemberRows(id);
    if (bHasMembers && m_nDataTypeIndex < 0) {
        Revert();
        return;
    }
    const CString oldType = m_strDataType;
    const CString step4Lines = CString("Please open its 'Form Item Definition' on its parent 'dialog form' by double clicking the item,\n") +
                               "then change this item's data type in 'Form Item Definition' carefully.";
    if (m_bDesignForm) {
        for (LPCTSTR kind : {"Label", "Picture", "GroupBox", "Directory Tree"})
            if (BeginsWith(oldType, kind)) {
                Refuse("Wrong! Can not change the data type 'Label','GroupBox','Picture',\n" + step4Lines, TRUE);
                return;
            }
        if (BeginsWith(oldType, "Web Form") || BeginsWith(oldType, "Web Page")) {
            Refuse(CString("Wrong! Can not change the data (item) type 'Web'\n") +
                       "Please open this 'dialog form', then change its item type on that dialog form.",
                   TRUE);
            return;
        }
    } else {
        if (oldType == "Label" || oldType == "Picture" || oldType == "GroupBox" || oldType == "Directory Tree" ||
            BeginsWith(oldType, "Button")) {
            Refuse("Wrong! Can not change the data type 'Label','GroupBox','Picture',or'Button'\n" + step4Lines, TRUE);
            return;
        }
        if (IsFormDataType(oldType)) {
            Refuse(CString("Wrong! Can not change the data (item) type 'Form','Dialog','Web', ...'\n") +
                       "Please open this 'dialog form', then change its item type on that dialog form.",
                   TRUE);
            return;
        }
        if (bHasMembers && IsFormDataType(m_strDataTypeChoice)) {
            Refuse(CString("Wrong! Can not change the data (item) type to be 'Form','Dialog','Web', ...'\n") +
                       "Please open its parent 'dialog form', then change this item's data type on the form carefully.",
                   TRUE);
            return;
        }
    }

    CString newType;
    if (m_nDataTypeIndex >= 0) {
        newType = m_bDesignForm ? CutTypeAtBracket(m_strDataTypeChoice) : m_strDataTypeChoice;
    } else {
        CString className;
        newType = theApp.GuessDataTypeFromName(m_bDesignForm ? p->m_strShowName : p->m_strName, className);
    }

    if (m_bDesignForm) {
        if (bHasMembers && IsFormDataType(oldType) && !IsFormDataType(newType)) {
            Refuse(bNative ? "警告! 此视窗其上已有项.\n所以，此视窗不能改成非视窗类型 '" + newType + "'.\n"
                           : "Wrong! The form has item on it.\nSo the form can not be changed to non-form data type '" +
                                 newType + "'.\n",
                   TRUE);
            return;
        }
        if (bHasMembers && !IsFormDataType(oldType) && IsFormDataType(newType)) {
            Refuse(bNative ? "错了！对象拥有一些子对象。所以，'非对话/视图数据类型 '" + oldType + "' 不能被改变为一种对话/视图的数据类型。"
                           : "Wrong! The object owns some sub object.\nSo, the non-form data type '" + oldType +
                                 "' can not be changed to a form data type.\n",
                   TRUE);
            return;
        }
        if (BeginsWith(oldType, "Button") && !BeginsWith(newType, "Button")) {
            Refuse("Wrong! The button can not be changed to non-button data type '" + newType + "'.\n", TRUE);
            return;
        }
        if (BeginsWith(newType, "Button") && !BeginsWith(oldType, "Button")) {
            Refuse("Wrong! the non-form data type '" + oldType + "' can not be changed to a button type.\n", TRUE);
            return;
        }
    }

    BOOL bItemType = newType == "Label" || newType == "Picture" || newType == "GroupBox" || newType == "Directory Tree";
    for (LPCTSTR kind : {"ComboBox", "ListBox", "Grid Table", "EditBox"})
        bItemType = bItemType || BeginsWith(newType, kind);
    for (LPCTSTR kind : {"Edit Window", "CheckBox", "Radio Button"})
        if (newType == kind && (!m_bDesignForm || !BeginsWith(m_strDataTypeChoice, kind)))
            bItemType = TRUE;
    if (!m_bDesignForm && BeginsWith(newType, "Button"))
        bItemType = TRUE;
    if (bItemType) {
        const CString second = "If its parent is a 'form or dialog', Please open it, then change this item's data type on the form carefully.";
        if (bNative)
            Refuse("错了! 本数据的类型不能改变成其它图形类型, 如：'标签'，...，'按钮'.", TRUE);
        else if (m_bDesignForm)
            Refuse("Wrong! Can not change to be the form data type 'Label', ...,'GroupBox'.\n" + second, TRUE);
        else
            Refuse("Wrong! Can not change to be the form data type 'Label', ...,'Button'.\n" + second, TRUE);
        return;
    }

    const CString& stored = p->m_strDataType;
    if (stored != "Database" && newType == "Database" && FirstOwnerOf(id) >= 0) {
        Refuse(bNative ? "错了! 无法改变非'数据库' 为 '数据库'.\n"
                       : "Wrong! Can not change  a non 'Database' to the form data type 'Database'.\n",
               TRUE);
        return;
    }
    if (!BeginsWith(stored, "Database Table") && BeginsWith(newType, "Database Table")) {
        Refuse(bNative ? "错了! 无法改变窗体的 '非数据库'项 为 '数据库'项.\n"
                       : "Wrong! Can not change  a non 'Database Table' to the form data type 'Database Table'.\n",
               TRUE);
        return;
    }
    if (stored != "Web Server" && newType == "Web Server") {
        // The refusal says where a web server does come from, so that the designer is not left
        // without a road to one.
        Refuse(bNative ? "错了! 无法改变非'网页服务器' 为 '网页服务器'.\n"
                         "网页服务器在物件目录中产生: 加节点 > 加物件, 名为 WWW, 放在根上; 它的网页用 加节点 > 加网页 加入."
                       : "Wrong! Can not change  a non 'Web Server' to the form data type 'Web Server'.\n"
                         "A web server is made in the object directory: Add-Node > Add  Object, named WWW, placed at "
                         "the root; its pages come with Add-Node > Add  One Web Page.",
               TRUE);
        return;
    }
    if (!BeginsWith(stored, "Web Page") && BeginsWith(newType, "Web Server Page")) {
        Refuse(bNative ? "错了! 无法改变非'网页' 为 '网页'.\n"
                       : "Wrong! Can not change  a non 'Web Page' to the form data type 'Web Page'.\n",
               TRUE);
        return;
    }
    ApplyAcceptedType(newType);
}

void CMatterFormBase::ApplyAcceptedType(const CString& newType)
{
    CMatterObject* p = m_pMatter;
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    const BOOL bNative = m_bDesignForm && NativeLanguageMode;
    const long id = p->m_nMatterID;
    const CString oldType = m_strDataType;

    // A form command must end its workflow and leave each of its boxes by one state only.
    long commandProcess = -1;
    if (BeginsWith(newType, "Form")) {
        const CString prefix = DecimalText(id);
        {
            CProcessSet set(pDatabase);
            if (set.Open()) {
                for (; !set.IsEOF() && commandProcess < 0; set.MoveNext()) {
                    const int scope = set.m_Name.Find("::");
                    if (BeginsWith(set.m_Process_Category, "Program") && scope >= 0 && set.m_Name.Left(scope) == prefix)
                        commandProcess = set.m_Process_ID;
                }
                set.Close();
            }
        }
        if (commandProcess >= 0) {
            std::vector<long> tags;
            std::vector<bool> marked;
            CWorkflowSubProcessSet boxes(pDatabase);
            boxes.m_strFilter = "Sub_Process_ID = " + DecimalText(commandProcess);
            if (boxes.Open()) {
                for (; !boxes.IsEOF(); boxes.MoveNext())
                    tags.push_back(boxes.m_Tag);
                boxes.Close();
            }
            marked.assign(tags.size(), false);
            CString refusal;
            CWorkflowLinkSet links(pDatabase);
            if (!tags.empty() && links.Open()) {
                for (; !links.IsEOF() && refusal.IsEmpty(); links.MoveNext())
                    for (size_t i = 0; i < tags.size() && refusal.IsEmpty(); ++i) {
                        if (tags[i] != links.m_PreviousProcessTag)
                            continue;
                        const CString workflowId = DecimalText(links.m_WorkflowProcess_ID);
                        if (links.m_NextProcessTag > -1)
                            refusal = bNative ? "错了! 无法更改的数据类型 '表'.\n这种新形式的命令必须是最后一个过程，后面不能链接到其他进程的工作流程 ( 编号=" +
                                                    workflowId + ")."
                                              : "Wrong! Can not change to the data type 'Form'.\nThis new form command must be the last process that can not link to other process on the workflow (ID=" +
                                                    workflowId + ").";
                        else if (marked[i])
                            refusal = bNative ? "错了! 无法更改的数据类型 '表'.\n这个新的程序命令，不能有两个或两个以上的输出状态在这个工作进程里( 编号=" +
                                                    workflowId + ")."
                                              : "Wrong! Can not change to the data type 'Form'.\nThis new program command can not have two or more output satates on the workflow (ID=" +
                                                    workflowId + ").";
                        else
                            marked[i] = true;
                    }
                links.Close();
            }
            if (!refusal.IsEmpty()) {
                Refuse(refusal, TRUE);
                return;
            }
        }
    }

    m_nDataTypeIndex = -1;
    if (CComboBox* pCombo = Combo(IDC_OF_DATA_TYPE_CHOICE))
        pCombo->SetCurSel(-1);

    // Parent, siblings and their types.
    const long parent = FirstOwnerOf(id);
    std::vector<long> siblings;
    if (parent >= 0) {
        CMatterSubMatterSet set(pDatabase);
        set.m_strFilter = "Matter_ID = " + DecimalText(parent);
        if (set.Open()) {
            for (; !set.IsEOF(); set.MoveNext())
                siblings.push_back(set.m_SubMatter_ID);
            set.Close();
        }
    }
    std::vector<CString> siblingTypes(siblings.size());
    CString parentType;
    for (size_t i = 0; i < siblings.size(); ++i)
        ReadMatterType(siblings[i], siblingTypes[i]);
    if (parent >= 0)
        ReadMatterType(parent, parentType);

    if (BeginsWith(newType, "Database Auto Key") || BeginsWith(newType, "Database Key")) {
        if (!BeginsWith(parentType, "Database Table")) {
            Refuse("Caution! Its parent is not a 'database table'. So, it can not have the data type:" + newType, FALSE);
            return;
        }
        if (BeginsWith(newType, "Database Auto Key")) {
            for (size_t i = 0; i < siblings.size(); ++i) {
                if (siblings[i] == id)
                    continue;
                const CString siblingId = DecimalText(siblings[i]);
                int cut = 0;
                if (BeginsWith(siblingTypes[i], "Database Auto Key")) {
                    const CString text =
                        bNative ? CString("注意! 不允许在同一个表中有两个成员是'自动计数关键词'. \n")
                                : "Caution! Not allow two members in the same table has data type 'Database Auto Key'. \n the member's (ID = " +
                                      siblingId + ") already has the data type 'Database Auto Key'.\n" +
                                      "You must change the old one's data type 'Database Auto Key' \n" +
                                      "before giving the new one with daya type 'Database Auto Key'";
                    AfxMessageBox(text, MB_OK);
                    if (AfxMessageBox(text, MB_YESNO) != IDYES) {
                        Revert();
                        return;
                    }
                    cut = 17;
                } else if (BeginsWith(siblingTypes[i], "Database Key")) {
                    if (AfxMessageBox("Caution! Not allow other members in the same table has data type 'Database Key'. \n the member's (ID = " +
                                          siblingId + ") 'Database Key' will be erased.",
                                      MB_YESNO) != IDYES) {
                        Revert();
                        return;
                    }
                    cut = 12;
                }
                if (cut > 0) {
                    CString rest = siblingTypes[i].Mid(cut);
                    rest.TrimLeft();
                    siblingTypes[i] = rest;
                    WriteMatterDataType(siblings[i], rest);
                }
            }
        } else {
            for (size_t i = 0; i < siblings.size(); ++i)
                if (siblings[i] != id && BeginsWith(siblingTypes[i], "Database Auto Key")) {
                    const CString siblingId = DecimalText(siblings[i]);
                    Refuse(bNative ? "注意! 这个项 ( 编号= " + siblingId + ") 是本项的同一个数据库表的一个自动计数关键词.\n" +
                                         " 所以，本项不能是一个数据库表的关键词, 除非把上述项的数据类型改为不是自动计数关键词."
                                   : "Caution! A member (ID = " + siblingId +
                                         ") in the same table has data type 'Database Auto Key'. \n" +
                                         " So, this member can not have data type 'Database Key' before deleting above objet's type 'Database Auto Key'.",
                           FALSE);
                    return;
                }
        }
    }

    // Save and create buttons follow the key.
    std::vector<long> forms;
    if (!siblings.empty()) {
        CFormSubMatterSet set(pDatabase);
        if (set.Open()) {
            for (; !set.IsEOF(); set.MoveNext())
                if (std::find(siblings.begin(), siblings.end(), set.m_SubMatter_ID) != siblings.end() &&
                    std::find(forms.begin(), forms.end(), set.m_FormingMatter_ID) == forms.end())
                    forms.push_back(set.m_FormingMatter_ID);
            set.Close();
        }
    }
    const BOOL bLeavingAuto = BeginsWith(oldType, "Database Auto Key") && !BeginsWith(m_strDataTypeChoice, "Database Auto Key");
    const BOOL bEnteringAuto = !BeginsWith(oldType, "Database Auto Key") && BeginsWith(m_strDataTypeChoice, "Database Auto Key");
    if (!forms.empty() && (bLeavingAuto || bEnteringAuto)) {
        std::vector<long> converted;
        CFormSubMatterSet set(pDatabase);
        if (set.Open()) {
            for (; !set.IsEOF(); set.MoveNext()) {
                if (std::find(forms.begin(), forms.end(), set.m_FormingMatter_ID) == forms.end())
                    continue;
                const CString formId = DecimalText(set.m_FormingMatter_ID);
                if (bLeavingAuto && set.m_Item_Type == "Button Create") {
                    const CString text =
                        bNative ? "注意！当你改变一个数据类型从'数据库自动计数关键词'成为'非数据库自动计数关键词',\n" + CString("就不需要用'存创新值'键来创建一个新的记录.\n") +
                                      "你应该认真考虑是否需要更改'存创新值'键为一个'存入'键 ( 编号=" + formId + ").\n" +
                                      "如果想改变按钮成'存入'键，请选择'是';或" + "你不想改变，你选择'否'.\n" +
                                      "为了避免定义不同的名称，在同一时间，请关闭其他定义窗体."
                                : "Caution! when you chage a data type from 'Database Auto Key' to be 'non Database Auto Key',\n" +
                                      CString("you should change the 'Button Create' to be 'Button Save' on the form (id =") +
                                      formId + ")  first.\n" +
                                      "Do you want take 'No' to return and change the data type menualy; or \n" +
                                      "take 'Yes' to let system to auto-change it and continue the next step ?\n" +
                                      "For avoiding to define different name at one time, please close other definition forms first.";
                    if (AfxMessageBox(text, MB_YESNO) != IDYES) {
                        set.Close();
                        PutMembers();
                        return;
                    }
                    set.Edit();
                    set.m_Item_Type = "Button Save";
                    set.Update();
                    converted.push_back(set.m_SubMatter_ID);
                } else if (bEnteringAuto && BeginsWith(set.m_Item_Type, "Button Save")) {
                    const CString first = m_bDesignForm
                                              ? "Caution! when you change a data type from 'non Database Auto Key' to be 'Database Auto Key',\n"
                                              : "Caution! when you chage a data type from 'non Database Auto Key' to be 'Database Auto Key',\n";
                    const CString text =
                        bNative ? "注意！当你改变一个数据类型从'非数据库自动计数关键词'成为'数据库自动计数关键词',\n" + CString("原有的一个'存入'键不能被用来创建一个新的记录.\n") +
                                      "你应该认真考虑是否需要更改'存入'键为一个'存创新值'键 ( 编号=" + formId + ").\n" +
                                      "如果想改变按钮成'存创新值'，请选择'是';或" + "你不想改变，你选择'否'.\n" +
                                      "为了避免定义不同的名称，在同一时间，请关闭其他定义窗体."
                                : first + "A 'Button Save' can not be used to create a new record.\n" +
                                      "You should seriously consider whether you need to change the 'Button Save' to be 'Button Create' on the form (id =" +
                                      formId + ").\n" + "If you want change the button to be 'Button Create', you select 'Yes'; or\n" +
                                      "you don't want change, you select 'No'.\n" +
                                      "For avoiding to define different name at one time, please close other definition forms first.";
                    if (AfxMessageBox(text, MB_YESNO) != IDYES)
                        continue;
                    set.Edit();
                    set.m_Item_Type = "Button Create";
                    set.Update();
                    converted.push_back(set.m_SubMatter_ID);
                }
            }
            set.Close();
        }
        for (long button : converted) {
            if (bLeavingAuto)
                RenameButtonRow(button, "Button Save", m_bDesignForm ? "存入" : "Button Save", "Button Save");
            else
                RenameButtonRow(button, "Button Create", m_bDesignForm ? "存创新值" : "Button Create", "Button Create");
        }
    }

    EnableControl(IDC_OF_DATA_TYPE, TRUE);

    // The new type's definition.
    BOOL bFound = FALSE;
    {
        CUserDataTypeDefinitionSet set(pDatabase);
        set.m_strFilter = "Data_Type = '" + SqlQuote(newType) + "'";
        if (set.Open()) {
            if (!set.IsEOF()) {
                bFound = TRUE;
                const CString className = set.m_Class_Name;
                if (!className.IsEmpty() && className != "CObList" && !p->m_memberList.IsEmpty()) {
                    set.Close();
                    CString text;
                    if (NativeLanguageMode && m_bDesignForm)
                        text.LoadString(11689);
                    else
                        AfxFormatString1(text, 1689, className);
                    Refuse(text, FALSE);
                    return;
                }
                if (!className.IsEmpty()) {
                    CProcessMatterSet owned(pDatabase);
                    owned.m_strFilter = "Matter_ID = " + DecimalText(id);
                    if (owned.Open()) {
                        const BOOL bOwns = !owned.IsEOF();
                        const long processId = bOwns ? owned.m_Process_ID : -1;
                        owned.Close();
                        if (bOwns) {
                            set.Close();
                            Refuse("Wrong data type! This object already owns a process (ID= " + DecimalText(processId) + ").", FALSE);
                            return;
                        }
                    }
                }
                const CString& rowType = set.m_Data_Type;
                const BOOL bFormMember = m_bDesignForm ? BeginsWith(rowType, "Button") || BeginsWith(rowType, "Label") ||
                                                             BeginsWith(rowType, "GroupBox")
                                                       : BeginsWith(rowType, "Button") || BeginsWith(rowType, "Label") ||
                                                             rowType == "GroupBox";
                if (bFormMember) {
                    std::vector<long> usingForms;
                    CFormSubMatterSet items(pDatabase);
                    items.m_strFilter = "SubMatter_ID = " + DecimalText(id);
                    if (items.Open()) {
                        for (; !items.IsEOF(); items.MoveNext())
                            usingForms.push_back(items.m_FormingMatter_ID);
                        items.Close();
                    }
                    for (long formId : usingForms) {
                        long member = id;
                        long form = formId;
                        if (!CMatterObject::IsSubMatterOf(member, form)) {
                            set.Close();
                            CString text;
                            AfxFormatString1(text, 1773, DecimalText(formId));
                            Refuse(text, TRUE);
                            return;
                        }
                    }
                }
                m_strDataType = rowType;
                if (bNative)
                    m_strDataType += "    ( " + set.m_Data_Type_Native + " )";
                if (m_bDesignForm && BeginsWith(m_strDataType, "Button")) {
                    if (NativeLanguageMode) {
                        if (set.m_Data_Type_Native.GetLength() > 2)
                            m_strNativeName = set.m_Data_Type_Native.Left(set.m_Data_Type_Native.GetLength() - 2);
                    } else {
                        const int key = m_strDataType.Find("Key");
                        m_strNativeName = key > 0 ? m_strDataType.Left(key) : m_strDataType;
                    }
                }
                m_strClassName = className;
                m_strDataSize = set.m_Data_Size;
                m_strInitialValue = set.m_Data_Initial_Value;
            }
            set.Close();
        }
    }
    if (bFound) {
        ReadClassSource(m_strClassName);
    } else {
        m_strDataType.Empty();
        m_strClassName.Empty();
        m_strSourceFiles.Empty();
        m_strSourceHost.Empty();
        m_strDataSize.Empty();
        m_strInitialValue.Empty();
        EnableControl(IDC_OF_DATA_TYPE, FALSE);
    }
    PutMembers();
    if (!m_bDesignForm) {
        p->m_strDataType = m_strDataType;
        p->m_strSpecialInitialValue = m_strInitialValue;
        p->SaveToDatabase();
        ShowTypeOnDirectoryNode(id, m_strDataType);
    }

    if (BeginsWith(newType, "Form") && commandProcess >= 0) {
        CProcessSet set(pDatabase);
        set.m_strFilter = "Process_ID = " + DecimalText(commandProcess);
        if (set.Open()) {
            if (!set.IsEOF()) {
                set.Edit();
                CString name = set.m_Name;
                name.TrimRight();
                set.m_Name = name;
                if (!name.IsEmpty()) {
                    if (name[name.GetLength() - 1] == '?')
                        set.m_Name = name.Left(name.GetLength() - 1) + ";";
                    set.m_Programming_Name = set.m_Name;
                    set.m_Process_Category =
                        set.m_Process_Category == "Program Dialog Waiting" ? "Program Form Waiting" : "Program Form";
                }
                set.Update();
            }
            set.Close();
        }
    }

    m_strDataTypeChoice = m_strDataType;
    PutMembers();
    ShowControl(IDC_OF_INHERITED_LABEL, TRUE);
    ShowControl(IDC_OF_INHERITED, TRUE);
    ShowControl(IDC_OF_ADD_INHERITED, FALSE);
    ShowControl(IDC_OF_DELETE_INHERITED, FALSE);
    ShowControl(IDC_OF_DELETE_TYPE, FALSE);

    if (BeginsWith(parentType, "Database Table") && m_strDataType != oldType) {
        const BOOL bWasKey = BeginsWith(oldType, "Database Auto") || BeginsWith(oldType, "Database Key");
        const BOOL bIsKey = BeginsWith(m_strDataType, "Database Auto") || BeginsWith(m_strDataType, "Database Key");
        if (bWasKey && !bIsKey) {
            CString formIds;
            CFormSubMatterSet set(pDatabase);
            set.m_strFilter = "SubMatter_ID = " + DecimalText(id);
            if (set.Open()) {
                for (; !set.IsEOF(); set.MoveNext()) {
                    set.Edit();
                    set.m_Equal_To_Data = -1;
                    set.m_Filter_Rule.Empty();
                    set.Update();
                    if (!formIds.IsEmpty())
                        formIds += ",";
                    formIds += DecimalText(set.m_FormingMatter_ID);
                }
                set.Close();
            }
            ShowAndLog(bNative ? "警告! 这个物件 ( 编号=" + DecimalText(id) + ")，\n" + "它的 '取指定值' 以及 '过滤规则' 在窗体 ( 编号=" +
                                     formIds + ")里已清除.\n"
                               : "Warning! this objetc (id=" + DecimalText(id) + ")\n" +
                                     "its 'Equal_To_Data' and 'Filter_Rule' have been cleaned in form (id=" + formIds + ")\n",
                       TRUE);
        } else if (bIsKey) {
            theModelService.UpdateItemFilterCode(id, -1);
        }
    }
}

// ---- Typing, focus, access type ----

void CMatterFormBase::OnEditchangeDataType()
{
    if (m_bDesignForm && IsWebServer())
        return;
    CComboBox* pCombo = Combo(IDC_OF_DATA_TYPE_CHOICE);
    if (!pCombo || pCombo->GetDroppedState())
        return;
    CString text;
    pCombo->GetWindowText(text);
    if (m_bDesignForm)
        text = CutTypeAtBracket(text);
    if (!BeginsWith(text, "Text")) {
        if (m_nDataTypeIndex >= 0)
            pCombo->SetCurSel(m_nDataTypeIndex);
        return;
    }
    const CString normalized = NormalizeTypedTextType(text);
    if (text.GetLength() > 4) {
        pCombo->SetWindowText(normalized);
        pCombo->SetEditSel(normalized.GetLength(), normalized.GetLength());
    }
    MarkObjectModified();
}

void CMatterFormBase::OnSetfocusDataType()
{
    m_strDataTypeChoice = m_strDataType;
    PutMembers();
}

// ---- Data-type buttons ----

void CMatterFormBase::OnDataTypeDefinition()
{
    if (!RequirePhase(32, IDS_TECHNICAL_PHASE_ONLY))
        return;
    CUserDataTypeDlg dlg;
    dlg.m_strTitle = NativeLanguageMode ? "使用者定义的数据类" : "User designedData Type";
    dlg.m_strDataType = m_strDataTypeChoice;
    dlg.m_nClassAction = 1;
    BOOL bRow = FALSE;
    {
        CUserDataTypeDefinitionSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Data_Type = '" + SqlQuote(m_strDataTypeChoice) + "'";
        if (set.Open()) {
            if (!set.IsEOF()) {
                bRow = TRUE;
                dlg.m_strClassName = set.m_Class_Name;
                dlg.m_strDataSize = set.m_Data_Size;
                dlg.m_strTypeInitialValue = set.m_Data_Initial_Value;
            }
            set.Close();
        }
    }
    if (!bRow) {
        dlg.m_strDataType = m_strDataType;
        dlg.m_strClassName = m_strClassName;
        dlg.m_strDataSize = m_strDataSize;
        dlg.m_strTypeInitialValue = m_strInitialValue;
    }
    {
        CClassSourceSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Class_Name = '" + SqlQuote(dlg.m_strClassName) + "'";
        if (set.Open()) {
            if (!set.IsEOF()) {
                dlg.m_strIncludeFile = set.m_Include_Source;
                dlg.m_strNetHost = set.m_Net_Host;
                dlg.m_strClassInitialValue = set.m_Data_Initial_Value;
            }
            set.Close();
        }
    }
    const BOOL bOk = RunWithoutReload(dlg);
    if (!bOk || dlg.m_strDataType.IsEmpty())
        return;

    CUserDataTypeDefinitionSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Data_Type = '" + SqlQuote(dlg.m_strDataType) + "'";
    if (!set.Open())
        return;
    BOOL bExact = FALSE;
    for (; !set.IsEOF(); set.MoveNext())
        if (set.m_Data_Type == dlg.m_strDataType) {
            bExact = TRUE;
            break;
        }
    if (bExact && dlg.m_strDataType != m_strDataTypeChoice) {
        set.Close();
        CString text;
        AfxFormatString1(text, IDS_NAME_ALREADY_IN_USE, dlg.m_strDataType);
        AfxMessageBox(text, MB_OK);
        CClassSourceSet classes(theModelDatabase.m_pDatabase);
        classes.m_strFilter = "Class_Name = '" + SqlQuote(dlg.m_strClassName) + "'";
        if (classes.Open()) {
            if (classes.IsEOF()) {
                m_strSourceFiles.Empty();
                m_strSourceHost.Empty();
            }
            classes.Close();
        }
        return;
    }
    if (bExact) {
        CString text;
        AfxFormatString1(text, 1711, dlg.m_strDataType);
        if (AfxMessageBox(text, MB_YESNO) != IDYES) {
            set.Close();
            PutMembers();
            return;
        }
        set.Edit();
        set.m_Class_Name = dlg.m_strClassName;
        set.m_Data_Size = dlg.m_strDataSize;
        set.m_Data_Initial_Value = dlg.m_strTypeInitialValue;
        set.Update();
        set.Close();
        return;
    }
    set.Close();
    CString type = dlg.m_strDataType;
    type.Trim();
    if (!type.IsEmpty()) {
        CString text;
        AfxFormatString1(text, IDS_DATA_TYPE_SAVE_QUESTION, type);
        if (AfxMessageBox(text, MB_YESNO) != IDYES)
            return;
        CUserDataTypeDefinitionSet types(theModelDatabase.m_pDatabase);
        if (types.Open()) {
            types.AddNew();
            types.m_Data_Type = type;
            types.m_Class_Name = dlg.m_strClassName;
            types.m_Data_Size = dlg.m_strDataSize;
            types.m_Data_Initial_Value = dlg.m_strTypeInitialValue;
            types.Update();
            types.Close();
        }
        if (!dlg.m_strClassName.IsEmpty()) {
            CClassSourceSet classes(theModelDatabase.m_pDatabase);
            classes.m_strFilter = "Class_Name = '" + SqlQuote(dlg.m_strClassName) + "'";
            if (classes.Open()) {
                if (classes.IsEOF()) {
                    classes.AddNew();
                    classes.m_Class_Name = dlg.m_strClassName;
                } else {
                    classes.Edit();
                }
                classes.m_Include_Source = dlg.m_strIncludeFile;
                classes.m_Net_Host = dlg.m_strNetHost;
                classes.m_Data_Initial_Value = dlg.m_strTypeInitialValue;
                classes.Update();
                classes.Close();
            }
        }
        // A new type's refill lists the rows only.
        FillDataTypeCombo(FALSE, FALSE);
        if (m_pMatter) {
            m_pMatter->m_strDataType = m_bDesignForm ? CutTypeAtBracket(type) : type;
            m_pMatter->m_strSpecialInitialValue = dlg.m_strTypeInitialValue;
            m_pMatter->SaveToDatabase();
        }
    }
    ShowControl(IDC_OF_INHERITED_LABEL, TRUE);
    ShowControl(IDC_OF_INHERITED, TRUE);
    ShowControl(IDC_OF_ADD_INHERITED, FALSE);
    ShowControl(IDC_OF_DELETE_INHERITED, FALSE);
}

void CMatterFormBase::OnDeleteDataType()
{
    if (!RequirePhase(32, IDS_TECHNICAL_PHASE_ONLY))
        return;
    CComboBox* pCombo = Combo(IDC_OF_DATA_TYPE_CHOICE);
    if (m_nDataTypeIndex < 0 || !pCombo)
        return;
    CString name;
    pCombo->GetLBText(m_nDataTypeIndex, name);
    if (m_bDesignForm)
        name = CutTypeAtBracket(name);
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Data_Type = '" + SqlQuote(name) + "'";
        if (set.Open()) {
            for (; !set.IsEOF(); set.MoveNext())
                if (set.m_Data_Type == name) {
                    const CString user = set.m_Name + ":" + DecimalText(set.m_Matter_ID);
                    set.Close();
                    CString text;
                    AfxFormatString2(text, 1715, name, user);
                    AfxMessageBox(text, MB_OK);
                    return;
                }
            set.Close();
        }
    }
    CString question;
    AfxFormatString1(question, NativeLanguageMode ? 11627 : IDS_DELETE_ITEM_QUESTION, name);
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    BOOL bDeleted = FALSE;
    CUserDataTypeDefinitionSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Data_Type = '" + SqlQuote(name) + "'";
    if (set.Open()) {
        while (!set.IsEOF()) {
            set.Delete();
            bDeleted = TRUE;
            set.MoveNext();
        }
        set.Close();
    }
    if (bDeleted)
        FillDataTypeCombo(FALSE);
}

void CMatterFormBase::OnSelchangeStorageType()
{
    if (!RequirePhase(2 | 32, IDS_TECHNICAL_PHASE_ONLY))
        return;
    MarkObjectModified();
    UpdateData(TRUE);
    if (CComboBox* pCombo = Combo(IDC_OF_STORAGE_TYPE)) {
        const int sel = pCombo->GetCurSel();
        if (sel >= 0)
            pCombo->GetLBText(sel, m_strStorageType);
    }
}

void CMatterFormBase::OnNewClass()
{
    if (!RequirePhase(2 | 32, IDS_TECHNICAL_PHASE_ONLY))
        return;
    SaveToModel();
    CObList* pItems = CMatterObject::ListAllMatters();
    {
        CNewMultiExistedDlg dlg(1);
        dlg.m_pItemList = pItems;
        const BOOL bNativeLabels = m_bDesignForm && NativeLanguageMode;
        CString label;
        label.LoadString(bNativeLabels ? 11243 : IDS_DATA_OBJECT_LABEL);
        dlg.m_strKindWord = label;
        dlg.m_strNameLabel = label;
        AfxFormatString1(dlg.m_strNewRadioText, bNativeLabels ? 11255 : IDS_NEW_ELEMENT, label);
        AfxFormatString1(dlg.m_strExistingRadioText, bNativeLabels ? 11254 : IDS_EXISTING_ELEMENT, label);
        dlg.m_strTitle.LoadString(NativeLanguageMode ? 11226 : IDS_CHOOSE_OBJECT_DATA);
        dlg.m_nChoice = 1;
        dlg.m_bNewAllowed = 0;
        dlg.m_bUseList = 1;
        dlg.m_bFixedChoice = 1;
        const BOOL bOk = RunWithoutReload(dlg);
        if (bOk)
            m_strDataType.Format("%s :%ld", (LPCTSTR)dlg.m_strResultName, dlg.m_nResultID);
    }
    if (pItems) {
        DeleteAllObjects(pItems);
        delete pItems;
    }
    PutMembers();
    m_bFormModified = TRUE;
    MarkObjectModified();
    SaveToModel();
}

void CMatterFormBase::OnToggleAddress()
{
    m_strDataType = ToggleAddressMark(m_strDataType);
    PutMembers();
    m_bFormModified = TRUE;
    MarkObjectModified();
    SaveToModel();
}
