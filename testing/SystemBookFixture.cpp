#include "testing/SystemBookFixture.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "model/ModelObject.h"
#include "platform/core/Path.h"

#include <cstdio>

const char* const BookFixture::kLongName = "Customer Delivery Address For The Orders";

BookFixture::BookFixture() : DirectoryModelFixture("Shop")
{
    m_savedProjectName = theModelDatabase.m_projectInfo.m_strProjectName;
    theApp.m_strProjectFolder = Folder().Path();
    theModelDatabase.m_projectInfo.m_strProjectName = "Shop";

    catalog = AddObject("Catalog", "Folder");
    line = AddObject("Order::Line", "Text", catalog);
    longName = AddObject(kLongName, "Text", line);
    entryForm = AddObject("Entry Form", "Form On Menu", longName);
    caption = AddObject("Caption", "Label");
    question = AddObject("A?b", "Text");

    sell = AddProcess("Sell");
    pack = AddProcess("Pack", sell);
    ship = AddProcess("Ship", pack);
    bill = AddProcess("Order::Bill");
    president = 1;
    administrator = 2;
    OpenDirectories();

    // Rows the directories never saw: the cycle back to Pack and the link to a lost process.
    missingProcess = 999;
    AddRow<CProcessSubProcessSet>([&](CProcessSubProcessSet& s) {
        s.m_Process_ID = ship;
        s.m_Sub_ID = pack;
    });
    AddRow<CProcessSubProcessSet>([&](CProcessSubProcessSet& s) {
        s.m_Process_ID = sell;
        s.m_Sub_ID = missingProcess;
    });

    // The window pictures that the pages of the form and of the actors link to.
    CString picture;
    picture.Format("%s/Window_JPEG_Book/DialogViewJPEGs/Entry Form_%ld.jpg", ProjectFolder().Str().c_str(), entryForm);
    AfxCreateDirectory(ProjectFolder());
    AfxCreateDirectory(ProjectFolder() + "/Window_JPEG_Book");
    AfxCreateDirectory(ProjectFolder() + "/Window_JPEG_Book/DialogViewJPEGs");
    AfxCreateDirectory(ProjectFolder() + "/Window_JPEG_Book/ActorFormJPEGs");
    for (const CString& path : {picture, ProjectFolder() + "/Window_JPEG_Book/ActorFormJPEGs/President_1.jpg",
                                ProjectFolder() + "/Window_JPEG_Book/ActorFormJPEGs/Administrator_2.jpg"})
        if (FILE* file = AfxFopen(path, "wb"))
            std::fclose(file);
}

BookFixture::~BookFixture()
{
    theModelDatabase.m_projectInfo.m_strProjectName = m_savedProjectName;
    for (CHtmlPageLinkList* pLinks : {&theActorPageLinks, &theMatterPageLinks, &theProcessPageLinks, &theRelationPageLinks})
        pLinks->RemoveAll();
}

CString BookFixture::ProjectFolder() const
{
    return Folder().Path() + "/Shop";
}
