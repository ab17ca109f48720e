// Preparing an opened model: the three directory diagrams with their progress, the repair of the
// database table links, the model's user function rows, its three program settings, the start-up
// data fix-ups and the names of the element kinds.
#include "app/OpenedModel.h"

#include "app/MainFrame.h"
#include "model/UserCalculationLibrary.h"
#include "common/Globals.h"
#include "common/ModelColumnsSet.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/OneOf.h"
#include "common/DataTypeKinds.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsTree.h"
#include "model/ModelObject.h"
#include "model/ModelService.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/CursorFile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Resources.h"
#include "resource.h"

#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

// The message of a model that could not be read as a model (shared with the open command).
const UINT kModelOpenError = 1643;

// Waits 50 ms and advances the progress control by one step, count times; the windows stay
// painted meanwhile, so the progress shows.
void ProgressSteps(CMainFrame* pFrame, int count)
{
    for (int i = 0; i < count; ++i) {
        AfxWaitPainted(50);
        if (pFrame && pFrame->m_wndProgress.GetSafeHwnd())
            pFrame->m_wndProgress.StepIt();
    }
}

// Makes a holder, keeps it in its member and builds it from the model.
// Makes a holder, keeps it in its member and builds it from the model; FALSE when a table of
// the directory could not be read.
template <class Holder> BOOL MakeDirectory(CDirectoryDiagram*& pMember)
{
    pMember = new Holder;
    return pMember->LoadFromModel() != 0;
}

// The columns of an object that the repair of objects in no table reads.
class CObjectPlaceRowSet : public CModelColumnsSet
{
public:
    explicit CObjectPlaceRowSet(CDatabase* pDatabase) : CModelColumnsSet(pDatabase, "Matter") {}
    void ExchangeColumns(CFieldExchange* pFX) override
    {
        RFX_Long(pFX, "Matter_ID", m_Matter_ID);
        RFX_Text(pFX, "Name", m_Name, 255);
        RFX_Text(pFX, "Data_Type", m_Data_Type, 255);
        RFX_Long(pFX, "Database_TableID", m_Database_TableID);
    }

    long m_Matter_ID = 0;
    CString m_Name, m_Data_Type;
    long m_Database_TableID = -1;
};

CString ObjectText(const CString& name, long id)
{
    CString text;
    text.Format(NativeLanguageMode == 1 ? "'%s' (编号 = %ld)" : "'%s' (ID = %ld)", (LPCTSTR)name, id);
    return text;
}

// The objects that belong to no other object although they can only stand in a database table:
// a key (only a table's column is one), and an object that the last open found in a table but
// whose pair row is gone (an edit of an earlier version killed between an object's row and its
// pair row left such objects). They are named in one box and in the log and kept where they are,
// at the top of the Object directory: whether one was moved out of its table on purpose only the
// designer knows, so none is moved or deleted. Run before the link repair forgets which table
// each object was last in.
void ReportObjectsInNoTable()
{
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    std::unordered_set<long> members;
    {
        CMatterSubMatterSet pairs(pDatabase);
        pairs.Open();
        for (; !pairs.IsEOF(); pairs.MoveNext())
            members.insert(pairs.m_SubMatter_ID);
        pairs.Close();
    }
    struct Loose
    {
        long id, table;
        CString name;
    };
    std::vector<Loose> loose;
    std::unordered_map<long, CString> tables;
    {
        CObjectPlaceRowSet objects(pDatabase);
        objects.Open();
        for (; !objects.IsEOF(); objects.MoveNext()) {
            if (objects.m_Data_Type.Find("Database Table") == 0)
                tables.emplace(objects.m_Matter_ID, objects.m_Name);
            const BOOL bColumn = objects.m_Database_TableID > 0 || IsKeyDataType(objects.m_Data_Type);
            if (bColumn && !members.count(objects.m_Matter_ID) && !objects.m_Name.IsEmpty())
                loose.push_back({objects.m_Matter_ID, objects.m_Database_TableID, objects.m_Name});
        }
        objects.Close();
    }
    if (loose.empty())
        return;
    const BOOL bNative = NativeLanguageMode == 1;
    CString text = bNative ? "模型中有数据库表的字段不属于任何表，它们保留在物件目录的顶层，可以移回它们的表：\n"
                           : "Fields of database tables belong to no table; they are kept at the top of the Object "
                             "directory, from where they can be moved back into their tables:\n";
    for (const Loose& object : loose) {
        text += "\n" + ObjectText(object.name, object.id);
        auto table = tables.find(object.table);
        if (table != tables.end())
            text += (bNative ? "，原在数据库表 " : ", last in the database table ") + ObjectText(table->second, table->first);
    }
    AfxMessageBox(text, MB_OK);
    theApp.WriteLog(text);
}

} // namespace

CString UserFunctionCategory(const CString& returnClass, const CString& paramClasses)
{
    if (ContainsOneOf(returnClass, {"ObList", "Object List"}) || ContainsOneOf(paramClasses, {"ObList", "Object List"}))
        return "List";
    if (ContainsOneOf(returnClass, {"String"}) || ContainsOneOf(paramClasses, {"String"}))
        return "String";
    return "Mathematics";
}

BOOL COrvoApp::PrepareOpenedModel()
{
    CMainFrame* pFrame = m_pMainFrame;
    if (pFrame && pFrame->GetSafeHwnd())
        pFrame->CreateStatusProgress(0, 100, 1);
    else
        pFrame = nullptr;
    // The animated busy cursor of the program folder, or the wait cursor where it is missing.
    HCURSOR hPrevious = SetCursor(AfxLoadBusyCursor(ProgramDirectory + "/cursors/dinosaur.ani"));

    CString why;
    BOOL bPrepared = TRUE;
    try {
        // The holders of a model opened before go with it (its windows are closed by now).
        FreeDirectoryDiagrams();
        ReportObjectsInNoTable();
        ProgressSteps(pFrame, 30);
        bPrepared = MakeDirectory<CObjectDirectoryDiagram>(m_pObjectDiagram);
        ProgressSteps(pFrame, 20);
        bPrepared = MakeDirectory<CActorDirectoryDiagram>(m_pActorDiagram) && bPrepared;
        ProgressSteps(pFrame, 30);
        bPrepared = MakeDirectory<CProcessDirectoryDiagram>(m_pProcessDiagram) && bPrepared;
        ProgressSteps(pFrame, 20);
        if (bPrepared)
            theModelService.UpdateDatabaseTableLinks();
    } catch (CException* e) {
        TCHAR szWhy[512];
        if (e->GetErrorMessage(szWhy, sizeof szWhy))
            why = szWhy;
        e->Delete();
        bPrepared = FALSE;
    }
    if (!bPrepared) {
        // A model whose tables cannot be read is no model to work on: the open fails.
        CString text;
        text.LoadString(kModelOpenError);
        AfxMessageBox(text + RecoveryAdvice(m_strModelPath), MB_OK);
        WriteLog(text + (why.IsEmpty() ? CString() : CString(" (") + why + ")"));
    }

    SetCursor(hPrevious);
    if (pFrame) {
        if (pFrame->m_wndProgress.GetSafeHwnd())
            pFrame->m_wndProgress.DestroyWindow();
        pFrame->InvalidateRect(nullptr, TRUE);
    }
    return bPrepared;
}

void COrvoApp::LoadSystemDefinedNames()
{
    CSystemDefinedNameSet set(theModelDatabase.m_pDatabase);
    auto firstItem = [&set](LPCTSTR listName, CString& value) {
        set.m_strFilter = CString("List_Name = '") + listName + "'";
        set.Open();
        const BOOL found = !set.IsEOF();
        if (found)
            value = set.m_Item_Name;
        set.Close();
        return found;
    };
    firstItem("Static Object Storage Type", StaticObjectStorageType);
    firstItem("Global Object Storage Type", GlobalObjectStorageType);
    CString nameFree;
    if (firstItem("Name Illegal Free", nameFree) && (nameFree == "yes" || nameFree == "Yes" || nameFree == "YES"))
        NameIllegalFree = 1;
}

BOOL COrvoApp::CopyUserFunctionsToModel()
{
    ConvertUserCalculationLibrary();
    // Emptied and filled again as one piece: a failure leaves the rows of the last open.
    return CModelObject::WriteInTransaction([this] {
        CUser_Function_Type_DefinitionSet set(theModelDatabase.m_pDatabase);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            set.Delete();
        set.Close();

        set.Open();
        const int count = m_nUserFunctionCount < 0 ? 0 : std::min(m_nUserFunctionCount, (int)m_strUserFunctionName.size());
        for (int i = 0; i < count; ++i) {
            BOOL bTwin = FALSE;
            for (int j = 0; j < i && !bTwin; ++j)
                bTwin = m_strUserFunctionName[j] == m_strUserFunctionName[i] &&
                        m_nUserFunctionParamCount[j] == m_nUserFunctionParamCount[i];
            if (bTwin) {
                AfxMessageBox("Warning! a same function name with same number parameters: '" + m_strUserFunctionName[i] +
                                  "' has existed.\n" +
                                  "Saving the two function names in one database table would cause problem at "
                                  "particular time.\n" +
                                  "So, we recommand you to use different function names for two functions those have "
                                  "the same number of parameters! \n" +
                                  "Now, the later same name's function will not be added in our database table.\n",
                              MB_OK);
                continue;
            }
            CString paramClasses = m_nUserFunctionParamCount[i] == 0 ? CString() : m_strUserFunctionParamClasses[i];
            set.AddNew();
            set.m_Function_Name = m_strUserFunctionName[i];
            set.m_New_Function_Name = m_strUserFunctionName[i];
            set.m_Return_Value_Class = m_strUserFunctionReturnClass[i];
            set.m_Full_List_Parameter = m_bUserFunctionFullList[i];
            set.m_Parameter_Number = m_nUserFunctionParamCount[i];
            set.m_String_To_Parameter_Classes = paramClasses;
            set.m_Description = m_strUserFunctionDescription[i];
            set.m_Not_Library_Function = TRUE;
            set.m_Function_Category = UserFunctionCategory(m_strUserFunctionReturnClass[i], paramClasses);
            set.Update();
        }
        set.Close();
    });
}

void COrvoApp::RepairModelAtStartup()
{
    CModelObject::WriteInTransaction([] {
        CWorkflowStateSet states(theModelDatabase.m_pDatabase);
        states.Open();
        for (; !states.IsEOF(); states.MoveNext())
            if (states.m_Workflow_StateShow_Name.IsEmpty()) {
                states.Edit();
                states.m_Workflow_StateShow_Name = states.m_Workflow_State_Name;
                states.Update();
            }
        states.Close();

        CClassSourceSet classes(theModelDatabase.m_pDatabase);
        classes.Open();
        for (; !classes.IsEOF(); classes.MoveNext())
            if (classes.m_Class_Name == "Uint" || classes.m_Class_Name == "uint") {
                classes.Edit();
                classes.m_Class_Name = "UINT";
                classes.m_Data_Initial_Value = "\"\"";
                classes.Update();
            }
        classes.Close();
    });
}
