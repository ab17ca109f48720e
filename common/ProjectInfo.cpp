#include "common/ProjectInfo.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"

namespace {

// Runs `work` on an open set of the project-information table and closes the set. Load and Save
// both answer FALSE, showing nothing, when the set cannot be opened or the database fails.
template <typename Work>
BOOL WithProjectInfoSet(Work work)
{
    try {
        CProjectInfoSet set(theModelDatabase.m_pDatabase);
        if (!set.Open())
            return FALSE;
        work(set);
        set.Close();
    } catch (CDBException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

} // namespace

BOOL CProjectInfo::Load()
{
    return WithProjectInfoSet([this](CProjectInfoSet& set) {
        if (!set.IsEOF()) {
            set.MoveFirst();
            m_strProjectName = set.m_Project_Name;
            m_strProjectLanguage = set.m_Project_Language;
            m_strDescription = set.m_Description;
            m_strChiefDesigner = set.m_Chief_Designer;
            m_timeCreated = set.m_Created_Date;
            m_timeLastModified = set.m_Last_Modified_Date;
            m_nStartStateTag = set.m_Start_State_Tag;
            m_bRequirePassword = set.m_RequirePassword;
            m_strVersionText = set.m_VersionText;
            m_strMessage = set.m_Message;
            m_nGSTestStartTag = set.m_Proc_Tag_To_Start_GSTest;
            m_bTopDownDesign = set.m_Process_TopDownDesign;
        } else {
            // A table without its row: the fields take the values of a new project; the name is
            // then empty, and the edit below finds no row, so the load fails.
            m_timeCreated = CTime::GetCurrentTime();
            m_timeLastModified = m_timeCreated;
            m_bRequirePassword = TRUE;
            m_nStartStateTag = 0;
            m_strProjectName.Empty();
            m_strDescription.Empty();
            m_strChiefDesigner.Empty();
            m_strVersionText.Empty();
            m_strMessage.Empty();
        }
        if (m_strProjectName == "Default Project Name" || m_strProjectName == "Default Project" ||
            m_strProjectName.IsEmpty()) {
            m_strProjectName = theApp.m_strModelTitle;
            set.Edit();
            set.m_Project_Name = m_strProjectName;
            set.Update();
        }
    });
}

BOOL CProjectInfo::Save()
{
    return WithProjectInfoSet([this](CProjectInfoSet& set) {
        // The program's name text, in whatever language the program runs.
        CString version;
        version.LoadString(1);
        if (!set.IsEOF()) {
            set.MoveFirst();
            set.Edit();
        } else {
            set.AddNew();
        }
        set.m_Project_Name = m_strProjectName;
        set.m_Project_Language = m_strProjectLanguage;
        set.m_Description = m_strDescription;
        set.m_Chief_Designer = m_strChiefDesigner;
        set.m_Created_Date = m_timeCreated;
        set.m_Last_Modified_Date = m_timeLastModified;
        set.m_VersionText = version;
        set.m_RequirePassword = m_bRequirePassword;
        set.m_Start_State_Tag = m_nStartStateTag;
        set.m_Message = m_strMessage;
        set.m_Proc_Tag_To_Start_GSTest = m_nGSTestStartTag;
        set.m_Process_TopDownDesign = m_bTopDownDesign;
        set.Update();
    });
}
