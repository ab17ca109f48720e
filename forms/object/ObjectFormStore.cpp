// The Object Definition Form's shared look-ups, and the part of OK that keeps the Object's
// identity texts in step across the model: its row, its directory node, the program processes
// that name it, the item rules of processes and the reset code of form items.

#include "forms/object/ObjectForms.h"

#include "forms/object/ObjectFormText.h"
#include "forms/object/WebFormButtons.h"

#include "common/Globals.h"
#include "common/LabelText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/GraphicsObject.h"
#include "diagram/GraphicsTree.h"
#include "formrules/FormStore.h"
#include "model/MatterObject.h"
#include "model/ModelObject.h"
#include "platform/db/DBException.h"
#include "platform/ui/MessageBox.h"

#include <cstring>
#include <vector>

namespace ObjectForm {

void ShowStringResource(UINT nID, BOOL bNativeTwin)
{
    CString text;
    text.LoadString(bNativeTwin && NativeLanguageMode ? nID + 10000 : nID);
    AfxMessageBox(text, MB_OK);
}

void ShowAndLog(const CString& text, BOOL bLog)
{
    AfxMessageBox(text, MB_OK);
    if (bLog)
        theApp.WriteLog(text);
}

long FirstOwnerOf(long nMatterID)
{
    long owner = -1;
    CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "SubMatter_ID = " + DecimalText(nMatterID);
    if (set.Open()) {
        if (!set.IsEOF())
            owner = set.m_Matter_ID;
        set.Close();
    }
    return owner;
}

BOOL HasMemberRows(long nMatterID)
{
    BOOL bFound = FALSE;
    CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = " + DecimalText(nMatterID);
    if (set.Open()) {
        bFound = !set.IsEOF();
        set.Close();
    }
    return bFound;
}

BOOL ReadMatterType(long nMatterID, CString& type)
{
    BOOL bFound = FALSE;
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = " + DecimalText(nMatterID);
    if (set.Open()) {
        if (!set.IsEOF()) {
            type = set.m_Data_Type;
            bFound = TRUE;
        }
        set.Close();
    }
    return bFound;
}

BOOL MatterRowExists(long nMatterID)
{
    CString type;
    return ReadMatterType(nMatterID, type);
}

void WriteMatterDataType(long nMatterID, const CString& type)
{
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = " + DecimalText(nMatterID);
    if (set.Open()) {
        if (!set.IsEOF()) {
            set.Edit();
            set.m_Data_Type = type;
            set.Update();
        }
        set.Close();
    }
}

std::vector<CString> SystemListItems(const CString& listName)
{
    std::vector<CString> items;
    CSystemDefinedNameSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "List_Name = '" + listName + "'";
    if (set.Open()) {
        for (; !set.IsEOF(); set.MoveNext())
            items.push_back(set.m_Item_Name);
        set.Close();
    }
    return items;
}

BOOL SiblingHasName(long nOwnerID, long nMatterID, const CString& name)
{
    for (long sibling : MemberIdsOf(nOwnerID, nMatterID)) {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Matter_ID = " + DecimalText(sibling);
        if (set.Open()) {
            const BOOL bSame = !set.IsEOF() && set.m_Name == name;
            set.Close();
            if (bSame)
                return TRUE;
        }
    }
    return FALSE;
}

CString FlattenedShowName(CString text)
{
    text.Replace('"', '\'');
    text.Replace('\n', ' ');
    text.Remove('\r');
    return text;
}

BOOL WriteOrReport(const std::function<void()>& work)
{
    CString error;
    const BOOL bWritten = CModelObject::WriteInTransaction([&] {
        try {
            work();
        } catch (CDBException* e) {
            error = e->m_strError;
            throw;
        }
    });
    if (!bWritten)
        ShowAndLog(error.IsEmpty() ? CString("The model database could not be written.") : error, TRUE);
    return bWritten;
}

void UpdateLabelLineCount(long nMatterID, const CString& showName)
{
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "SubMatter_ID = " + DecimalText(nMatterID);
    if (set.Open()) {
        if (!set.IsEOF() && set.m_RowCharNo > 0) {
            set.Edit();
            set.m_Line_Number = showName.GetLength() / set.m_RowCharNo + 1;
            set.Update();
        }
        set.Close();
    }
}

} // namespace ObjectForm

namespace {

CGraphicsObject* DirectoryNode(int which, long id)
{
    CGraphicsContainer* pContainer = theApp.GetDirectoryContainer(which);
    return pContainer ? pContainer->FindNode(DecimalText(id)) : nullptr;
}

} // namespace

void ObjectForm::ShowTypeOnDirectoryNode(long nMatterID, const CString& type)
{
    if (auto* pNode = dynamic_cast<CGraphicsTreeNode*>(DirectoryNode(1, nMatterID)))
        pNode->m_strDataType = type;
}

namespace {

// A renamed program process whose directory node takes the new labels once the rows are written.
struct RenamedProcess
{
    long id;
    CString name;
    CString showName;
};

} // namespace

BOOL CMatterFormBase::StoreIdentity()
{
    CMatterObject* p = m_pMatter;
    const long id = p->m_nMatterID;
    const CString storedKind = p->m_strDataType;
    if (m_bDesignForm) {
        if (p->m_strDataType != m_strDataType &&
            (BeginsWith(p->m_strDataType, "Database Key") || BeginsWith(p->m_strDataType, "Database Auto")))
            if (CGraphicsObject* pNode = DirectoryNode(1, id))
                pNode->m_strColor.Empty();
        const int open = m_strDataType.Find('(');
        if (open >= 0)
            m_strDataType = m_strDataType.Left(open);
        m_strDataType.TrimRight();
    }
    // The node keeps the Object's data-type text beside its labels.
    ShowTypeOnDirectoryNode(id, m_strDataType);

    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    std::vector<RenamedProcess> renamed;
    const BOOL bWritten = WriteOrReport([&] {
        if (m_bDesignForm && BeginsWith(m_strDataType, "Button")) {
            p->m_strDataType = CutTypeAtBracket(m_strDataType);
            CFormSubMatterSet set(pDatabase);
            set.m_strFilter = "SubMatter_ID = " + DecimalText(id);
            if (set.Open()) {
                if (!set.IsEOF()) {
                    set.Edit();
                    set.m_Item_Type = p->m_strDataType;
                    set.Update();
                }
                set.Close();
            }
            p->m_strShowName = m_strNativeName;
            p->m_strDescription = m_strDescription;
        }

        if (m_bDesignForm)
            p->m_strDataType = m_strDataType;
        {
            CMatterSet set(pDatabase);
            set.m_strFilter = "Matter_ID = " + DecimalText(id);
            if (set.Open()) {
                if (!set.IsEOF()) {
                    set.Edit();
                    set.m_Name = m_strName;
                    set.m_Programming_Object_Name = p->m_strProgrammingName;
                    set.m_FormShow_Name = p->m_strShowName;
                    set.m_Data_Type = p->m_strDataType;
                    set.m_Description = p->m_strDescription;
                    set.Update();
                }
                set.Close();
            }
        }

        long ids[1] = {id};
        CString names[1] = {m_strName};
        {
            CProcessSet set(pDatabase);
            if (set.Open()) {
                for (; !set.IsEOF(); set.MoveNext()) {
                    const CString& category = set.m_Process_Category;
                    if (!BeginsWith(category, "Program Command") && !BeginsWith(category, "Program Dialog") &&
                        !BeginsWith(category, "Program Form") && !BeginsWith(category, "Process Web Page"))
                        continue;
                    CString name = set.m_Name;
                    CString showName = set.m_ProcessShow_Name;
                    CString programmingName = set.m_Programming_Name;
                    name.TrimRight();
                    showName.TrimRight();
                    programmingName.TrimRight();
                    RemapScopedReferences(0, name, ids, names, 1);
                    const int scope = name.Find("::");
                    if (m_bDesignForm && scope >= 0) {
                        const CString head = name.Left(scope);
                        if (IsIntegerText(head) && TextToLong(head) == id)
                            showName = head + "::" + p->m_strShowName + ";";
                    }
                    const BOOL bShowChanged = m_bDesignForm && showName != set.m_ProcessShow_Name;
                    if (name == set.m_Name && programmingName == set.m_Programming_Name && !bShowChanged)
                        continue;
                    set.Edit();
                    set.m_Name = name;
                    if (m_bDesignForm)
                        set.m_ProcessShow_Name = showName;
                    set.m_Programming_Name = programmingName;
                    set.Update();
                    renamed.push_back({set.m_Process_ID, name, m_bDesignForm ? showName : set.m_ProcessShow_Name});
                }
                set.Close();
            }
        }
        {
            CProcessSubMatterSet set(pDatabase);
            set.m_strFilter = "ResetData <> '' OR Filter_Rule <> ''";
            if (set.Open()) {
                for (; !set.IsEOF(); set.MoveNext()) {
                    CString reset = set.m_ResetData;
                    CString filter = set.m_Filter_Rule;
                    if (!reset.IsEmpty())
                        RenameLabelsById(0, reset, ids, names, 1, 0);
                    if (!filter.IsEmpty())
                        RenameLabelsById(0, filter, ids, names, 1, 0);
                    if (reset == set.m_ResetData && filter == set.m_Filter_Rule)
                        continue;
                    set.Edit();
                    set.m_ResetData = reset;
                    set.m_Filter_Rule = filter;
                    set.Update();
                }
                set.Close();
            }
        }
        if (m_bDesignForm && m_strProgrammingName != m_strProgrammingNameAtLoad)
            ReworkResetCode();
    });
    if (!bWritten) {
        PutMembers();
        return FALSE;
    }
    // The reset code is reworked once: OK does not run it again.
    m_strProgrammingNameAtLoad = m_strProgrammingName;
    if (theApp.m_pProcessDiagram)
        for (RenamedProcess& process : renamed)
            if (CGraphicsObject* pNode = DirectoryNode(0, process.id)) {
                pNode->SetLabels(process.name, process.showName);
                pNode->m_bModified = 1;
            }
    if (m_bDesignForm && BeginsWith(p->m_strDataType, "Web Form") &&
        (BeginsWith(storedKind, "Dialog") || BeginsWith(storedKind, "Form")))
        TurnDefaultButtonsIntoWebButtons(id, storedKind);
    return TRUE;
}

void CMatterFormBase::ReworkResetCode()
{
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "ResetData <> ''";
    if (!set.Open())
        return;
    for (; !set.IsEOF(); set.MoveNext()) {
        CString conditions, actions, formWaiting, formOperation;
        theFormStore.SplitIfStatement(set.m_Run_Process_Form_Dialog, conditions, actions, formWaiting, formOperation);
        CString generated;
        const CString returned = theFormStore.TranslateConditionToIfCode(generated, conditions, actions, formWaiting,
                                                                         formOperation, set.m_SubMatter_ID);
        // A data item whose returned text names no scoped member keeps its reset value.
        const BOOL bKeepReset = !BeginsWith(set.m_Item_Type, "Button") && returned.Find("::") < 0;
        set.Edit();
        set.m_Run_Process_Form_Dialog = generated;
        if (!bKeepReset)
            set.m_ResetData = returned;
        set.Update();
    }
    set.Close();
}
