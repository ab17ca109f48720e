// Web page objects: a page of the modelled application is an object of data type "Web Page", a
// member of the web server object "WWW", with a process of its own and a copy of its HTML file in
// the project's WWW folder. Adding one prepares the web capture (its globals), then opens the page
// in the browser view, where the capture analyses it.

#include "model/ModelService.h"

#include "common/ShellServices.h"
#include "common/RegistryValues.h"
#include "common/FileUtilities.h"
#include "common/Globals.h"
#include "common/LabelText.h"
#include "common/ModelDatabase.h"
#include "common/ModelReadScope.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextFiles.h"
#include "common/TextScan.h"
#include "common/UserReport.h"
#include "model/DirectoryNodes.h"
#include "model/MatterObject.h"
#include "model/ModelObject.h"
#include "model/ModelRows.h"
#include "platform/core/Path.h"
#include "platform/db/DBException.h"
#include "platform/sys/Registry.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

#include <memory>
#include <set>

namespace {

// The part of a page file that is read for the capture's hints.
const int kPageTextLimit = 30000;

// What the page path says of the page.
struct WebPage
{
    BOOL bAddress = FALSE;
    CString address;  // an internet address as typed
    CString fileName; // a page file's name, without its folder
    CString baseName; // the file name before its last "."; empty for an address
    CString pageName; // the object's name: the file name, or "Internet " and the address
};

// The Matter_ID of the model's web server: the first "Web Server" object named "WWW", "_WWW",
// "www" or "_www" (the names that make a root the web server); -1 when there is none.
long FindWebServer()
{
    long serverId = -1;
    ReadFirstModelValue<CMatterSet, long>("Data_Type = 'Web Server' AND Name IN ('WWW', '_WWW', 'www', '_www')",
                                          &CMatterSet::m_Matter_ID, serverId);
    return serverId;
}

// Makes the web server object "WWW" as a top-level node of the Object directory; -1 when no row
// could be added.
long CreateWebServer()
{
    long serverId = -1;
    std::unique_ptr<CMatterObject> pServer(CMatterObject::LoadOrCreate(serverId));
    if (!pServer)
        return -1;
    pServer->m_strName = "WWW";
    pServer->m_strShowName = "WWW";
    pServer->m_strDataType = "Web Server";
    CMatterObject::Save(pServer.get());
    SetDirectoryNodeParent(DIRECTORY_CONTAINER_OBJECT, CModelObject::KeyText(serverId), "-1");
    return serverId;
}

// The user picks the page file in the project's WWW folder; FALSE when the choice is cancelled.
BOOL ChooseWebPageFile(CString& path)
{
    const CString folder = theApp.m_strProjectFolder + "\\WWW";
    const CString title = NativeLanguageMode ? "目录树添加新节点时选择网页地址"
                                             : "Choose a web page address when tree is adding in a new node";
    if (!GenerationReporter().ChooseFileToOpen(title, folder, "MODEL", "*.html;*.htm", OFN_HIDEREADONLY,
                                               theApp.MakeFileFilter("Choose A Web Page !", "html", "html;*.htm"),
                                               path))
        return FALSE;
    return !path.IsEmpty();
}

// The name the snapshot of the model takes after the page: the file name up to its first "."
// outside quotes.
CString SnapshotName(const CString& path)
{
    CString name = AfxPathFileName(path);
    int point = FindOutsideQuotes(name, ".");
    return point >= 0 ? name.Left(point) : name;
}

// Stores the model as it is before the page is added: the edits of the open view and the
// directories are written, and the working copy is copied, scrambled as a model file, beside the
// model file. The connection is closed around the copy and opened again; FALSE when it does not
// open (the model cannot be changed then).
BOOL TakeModelSnapshot(const CString& pagePath)
{
    theModelService.DeleteZeroSizeFormItems();
    theApp.m_bDirectorySaveAllowed = 1;
    if (CShellServices* pFrame = Shell())
        pFrame->CommitActiveView();
    SaveDirectoryTrees();
    theModelDatabase.Close();
    if (!CopyToModelFile(theApp.m_strWorkingCopyPath, theApp.m_strModelPath + ".Before." + SnapshotName(pagePath))) {
        TellUser(IDS_MIRROR_COPY_ERROR, MB_OK);
        theApp.LogStringResource(IDS_MIRROR_COPY_ERROR);
    }
    SetRegString(HKEY_CURRENT_USER, "SOFTWARE\\ODBC\\odbc.ini\\" + ModelDataSourceName, "DBQ",
                 theApp.m_strWorkingCopyPath);
    return theModelDatabase.ReopenOrReport(IDS_SAVE_INTERNAL_ERROR);
}

// TRUE when the path ends in the extension "htm" or "html", exactly.
BOOL HasPageExtension(const CString& path)
{
    int point = path.ReverseFind('.');
    if (point < 0)
        return FALSE;
    CString extension = path.Mid(point + 1);
    return extension == "htm" || extension == "html";
}

// Asks for an internet address in place of the path; FALSE when the dialog is cancelled or left
// empty.
BOOL AskInternetAddress(CString& path)
{
    // An address is no identifier: the question asks with the name check off.
    CString address = "http://";
    if (!GenerationReporter().AskText(NativeLanguageMode ? "网页地址" : "Type your internet address:",
                                      NativeLanguageMode ? "网页地址:" : "Internet web address:", address) ||
        address.IsEmpty())
        return FALSE;
    path = address;
    return TRUE;
}

WebPage DescribePage(const CString& path)
{
    WebPage page;
    int scheme = path.Find("://");
    if (scheme >= 0) {
        page.bAddress = TRUE;
        page.address = path;
        CString rest = path.Mid(scheme + 3);
        for (char bracket : {'[', ']', '{', '}', '(', ')'})
            rest.Replace(bracket, '_');
        rest.Replace('.', ' ');
        page.pageName = "Internet " + rest;
        return page;
    }
    page.fileName = AfxPathFileName(path);
    page.fileName.Trim();
    int point = page.fileName.ReverseFind('.');
    page.baseName = point >= 0 ? page.fileName.Left(point) : page.fileName;
    page.pageName = page.fileName;
    return page;
}

// The on-disk form of a folder, for comparing two of them.
CString DiskFolder(const CString& folder)
{
    CString disk = NormalizePath(AfxFullPath(folder));
    while (disk.GetLength() > 1 && disk.Right(1) == "/")
        disk = disk.Left(disk.GetLength() - 1);
    return disk;
}

// Copies the page file into the WWW folder (unless it lies there) and reads its beginning; FALSE,
// after a message, when the copy cannot be read.
BOOL CopyAndReadPage(const CString& path, const CString& webFolder, const CString& fileName, CString& text)
{
    const CString copy = webFolder + "\\" + fileName;
    int back = path.ReverseFind('\\');
    int slash = path.ReverseFind('/');
    int separator = back > slash ? back : slash;
    if (separator < 0 || DiskFolder(path.Left(separator)) != DiskFolder(webFolder))
        AfxCopyFile(path, copy, FALSE);
    FILE* file = AfxFopen(copy, "rb");
    if (file == nullptr) {
        TellUser("Error! The File  '" + fileName + "'  Can Not Be Read: \n", MB_OK);
        return FALSE;
    }
    ReadTextFromFile(text, kPageTextLimit, file);
    std::fclose(file);
    return TRUE;
}

BOOL AsksForExistingTable(const CString& text)
{
    return text.Find("notnewdatabase") >= 0 || text.Find("NotNewDatabase") >= 0 || text.Find("NOTNEWDATABASE") >= 0;
}

// Sets the capture's data-source table to a "Database Table" object of the model: the designer
// picks one, or, while the capture has a page text pending, the last one is taken.
void ChooseSourceTable()
{
    CString list;
    long lastId = -1;
    ForEachModelRow<CMatterSet>("", [&](CMatterSet& set) {
        if (set.m_Data_Type.Left(14) == "Database Table") {
            if (!list.IsEmpty())
                list += ";";
            list += set.m_Name + ":" + CModelObject::KeyText(set.m_Matter_ID);
            lastId = set.m_Matter_ID;
        }
        return true;
    });
    if (lastId < 0) {
        TellUser("Warning! There is no database table existed.", MB_OK);
        return;
    }
    if (!CapturePendingText.IsEmpty()) {
        CaptureSourceTableId = lastId;
        return;
    }
    long chosen = -1;
    if (GenerationReporter().ChooseOne("Select a database table as the selected web's data source:", list, "",
                                       chosen) != IDCANCEL &&
        chosen > -1)
        CaptureSourceTableId = chosen;
}

// The message that refuses the page when a member of the server has its base name or the name the
// page would get; empty when there is none.
CString FindDuplicatePage(long serverId, const WebPage& page)
{
    std::set<long> members;
    ForEachModelRow<CMatterSubMatterSet>("Matter_ID = " + CModelObject::KeyText(serverId), [&](CMatterSubMatterSet& set) {
        members.insert(set.m_SubMatter_ID);
        return true;
    });
    BOOL bFound = FALSE;
    if (!members.empty()) {
        ForEachModelRow<CMatterSet>("", [&](CMatterSet& set) {
            bFound = members.count(set.m_Matter_ID) &&
                     ((!page.baseName.IsEmpty() && set.m_Name == page.baseName) || set.m_Name == page.pageName);
            return !bFound;
        });
    }
    if (!bFound)
        return CString();
    const CString name = page.baseName.IsEmpty() ? page.pageName : page.baseName;
    return NativeLanguageMode ? "错误！同名网页 '" + name + "' 已经存在。"
                              : "Error! This same name's web page '" + name + "' has existed.";
}

// Adds the page object under the server with its process, the process's PROCESS_MATTER row and
// its node. The page id, and the process id when its rows were written; -1 when no object could
// be made.
long CreatePage(long serverId, const WebPage& page, long& processId)
{
    long pageId = -1;
    {
        std::unique_ptr<CMatterObject> pPage(CMatterObject::LoadOrCreate(pageId));
        if (!pPage)
            return -1;
        pPage->m_strShowName = page.baseName;
        if (pPage->m_strName.IsEmpty())
            pPage->m_strName = page.baseName;
        if (!page.pageName.IsEmpty())
            pPage->m_strName = page.pageName;
        pPage->m_strDataType = "Web Page";
        CMatterObject::Save(pPage.get());
        if (NativeLanguageMode && (pPage->m_strName.IsEmpty() || HasDoubleByteChars(pPage->m_strName))) {
            pPage->m_strName = MakeElementProgramName("", pageId, 1);
            CMatterObject::Save(pPage.get());
        }
    }
    theModelService.DeleteMatterIfUnnamed(serverId);
    theModelService.DeleteMatterIfUnnamed(pageId);

    const CString processShowName = "Process_" + page.baseName;
    CString processName;
    long newProcess = -1;
    BOOL bWritten = CModelObject::WriteInTransaction([&] {
        AddModelRow<CMatterSubMatterSet>([&](CMatterSubMatterSet& set) {
            set.m_Matter_ID = serverId;
            set.m_SubMatter_ID = pageId;
        });
        if (CModelReadScope* pScope = CModelReadScope::Active())
            pScope->NotePairAdded(serverId, pageId);
        ForEachModelRow<CMatterSet>("Matter_ID = " + CModelObject::KeyText(pageId), [&](CMatterSet& set) {
            set.Edit();
            if (page.bAddress) {
                set.m_Name = page.pageName;
                set.m_FormShow_Name = page.address;
            }
            set.m_Data_Type = "Web Page";
            set.Update();
            return false;
        });
        // The new row is found by the key its insert returned, not by its placeholder name.
        newProcess = CModelObject::InsertRecordAndFind<CProcessSet>(
            theModelDatabase.m_pDatabase, "Process_ID", &CProcessSet::m_Process_ID,
            [](CProcessSet& set) {
                set.m_Name = " ";
                set.m_Programming_Name = "";
                set.m_Process_Category = "Process";
            },
            [&](CProcessSet& set) {
                processName = "Process_" + page.baseName + "_" + CModelObject::KeyText(set.m_Process_ID);
                CString programmingName;
                MakeProgrammingName(processName, programmingName);
                set.Edit();
                set.m_Name = processName;
                set.m_ProcessShow_Name = processShowName;
                set.m_Programming_Name = programmingName;
                set.Update();
            });
        if (newProcess < 0)
            throw new CDBException(AFX_SQL_ERROR, "", "The new process row cannot be found again.");
        AddModelRow<CProcessMatterSet>([&](CProcessMatterSet& set) {
            set.m_Tag = NextProcessMatterTag();
            set.m_Process_ID = newProcess;
            set.m_Matter_ID = pageId;
        });
    });
    if (!bWritten)
        return pageId;
    SetDirectoryNodeParent(DIRECTORY_CONTAINER_OBJECT, CModelObject::KeyText(pageId), CModelObject::KeyText(serverId));
    processId = newProcess;
    AddDirectoryNode(DIRECTORY_CONTAINER_PROCESS, processId, processName, processShowName, "Process", "", "");
    return pageId;
}

} // namespace

CString CModelService::AddWebPageObject(CString pagePath, CString mode, CString, long existingId, long value1,
                                        long value2)
{
    CaptureSourceTableId = -1;
    CaptureWithoutDatabase = 0;
    CaptureWithoutDataObjects = 0;
    const BOOL bExisting = mode == "allnodataobject";
    if (mode == "allnondatabase" || bExisting)
        CaptureWithoutDatabase = 1;
    if (bExisting)
        CaptureWithoutDataObjects = 1;

    long serverId = FindWebServer();
    CString path = pagePath;
    if (path.IsEmpty()) {
        if (!ChooseWebPageFile(path))
            return CString();
        if (!bExisting && !TakeModelSnapshot(path))
            return CString();
    }
    if (!HasPageExtension(path) && !AskInternetAddress(path))
        return CString();
    const WebPage page = DescribePage(path);
    // A path that names no file ("C:\pages\", "C:\pages\..") gives no page to add or open.
    if (page.pageName.IsEmpty() || (!page.bAddress && (page.fileName == "." || page.fileName == "..")))
        return CString();
    // The server is made once a page is known, so that a cancelled choice adds nothing.
    if (serverId < 0 && !bExisting)
        serverId = CreateWebServer();

    const CString webFolder = theApp.m_strProjectFolder + "\\WWW";
    if (!AfxIsDirectory(webFolder))
        AfxCreateDirectory(webFolder);
    CString text;
    BOOL bRead = page.bAddress;
    if (!page.bAddress)
        bRead = CopyAndReadPage(path, webFolder, page.fileName, text);
    if (bRead && (AsksForExistingTable(text) || mode == "notnewdatabase"))
        ChooseSourceTable();
    if (serverId < 0)
        return CString();

    long pageId = existingId;
    long processId = -1;
    if (!bExisting) {
        CString duplicate = FindDuplicatePage(serverId, page);
        if (!duplicate.IsEmpty()) {
            TellUser(duplicate, MB_OK);
            return duplicate;
        }
        pageId = CreatePage(serverId, page, processId);
    }
    // A negative id would add a row: there is then nothing to open.
    if (pageId < 0)
        return CString();
    std::unique_ptr<CMatterObject> pPage(CMatterObject::LoadOrCreate(pageId));
    if (!pPage)
        return CString();
    if (pPage->m_nFirstProcessID <= 0 && processId >= 0)
        pPage->m_nFirstProcessID = processId;
    // A file page opens its copy in the WWW folder: the object's show name is the file name
    // without its extension and names no file.
    const CString location = page.bAddress ? page.address : webFolder + "\\" + page.fileName;
    if (CShellServices* pFrame = Shell())
        pFrame->OpenFormWebPage(location, pPage.release(), (int)value1, (int)value2, 1);
    return CString();
}
