#include "model/ProcessObject.h"

#include "model/BookPageTest_test.h"
#include "testing/Golden.h"

#include <memory>

namespace {

class ProcessBookPage : public BookPageTest
{
protected:
    // A process with every text of the page filled in, not stored.
    static void Describe(CProcessObject& process, LPCTSTR name, LPCTSTR category)
    {
        process.m_strName = name;
        process.m_nProcessID = 12;
        process.m_strCategory = category;
        process.m_strDescription = "Takes the order";
        process.m_strInformalSpec = "Checks the stock";
        process.m_strMethodFunction = "TakeOrder()";
        process.m_strFunctionDescription = "Books it";
        process.m_strReturnType = "BOOL";
        process.m_strProgramCodes = "return TRUE;";
    }
};

} // namespace

TEST_F(ProcessBookPage, APlainProcessWithoutPicturesOrLists)
{
    CProcessObject process;
    Describe(process, "Take Order", "Process");
    EXPECT_GOLDEN(WritePage(process), "ProcessPage_plain.html");

    // The Designing phase leaves out the category, call function, return type and program codes.
    theApp.m_nWorkingPhase = 2 | 1;
    EXPECT_GOLDEN(WritePage(process), "ProcessPage_designing.html");
}

TEST_F(ProcessBookPage, AWindowProcessLinksItsFormPage)
{
    CProcessObject process;
    Describe(process, "7::Customer;", "Program Dialog");
    EXPECT_GOLDEN(WritePage(process), "ProcessPage_window_dialog.html");
}

TEST_F(ProcessBookPage, HeadingAndPictureLineFollowThePicturesAndTheCategory)
{
    const std::string windowLine = "<CENTER> (A Window Interface Form) </CENTER>";
    const std::string workflowLine = "<A HREF= \"../../Window_JPEG_Book/WorkflowJPEGs/%s_12.jpg\"><CENTER> (Its "
                                     "Workflow Diagram) </CENTER></HREF>";
    struct Case
    {
        LPCTSTR name;
        LPCTSTR category;
        BOOL formPicture;
        BOOL workflowPicture;
        std::string heading; // the title and the heading's line
        std::string line;    // the line after the heading, empty for none
    };
    auto workflow = [&](const char* name) {
        CString line;
        line.Format(workflowLine.c_str(), name);
        return line.Str();
    };
    const Case cases[] = {
        // A window process without "::" gets the heading of any other process.
        {"Edit", "Program Form Large", FALSE, FALSE, "Process Definition Form - Edit<CENTER> <B>Edit</B>", windowLine},
        // The id loses its leading blanks, the form name its trailing ones.
        {" 3:: Item Entry  ", "Program Form", FALSE, FALSE,
         "Object Definition Form -  3:: Item Entry  <A HREF=\"../../Html_Book/ObjectForms/ Item Entry_3.html\">",
         windowLine},
        // An empty form name keeps no id.
        {"5::", "Program Dialog", FALSE, FALSE, "Object Definition Form - 5::<A HREF=\"../../Html_Book/ObjectForms/.html\">",
         windowLine},
        // The window picture wins over the form page; the workflow picture over the window line.
        {"9::Pay", "Program Form", TRUE, TRUE,
         "Object Definition Form - 9::Pay<A HREF=\"../../Window_JPEG_Book/ProcessFormJPEGs/9::Pay_12.jpg\">",
         workflow("9::Pay")},
        {"Ship", "Process", FALSE, TRUE, "Process Definition Form - Ship<CENTER> <B>Ship</B>", workflow("Ship")},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        theApp.m_strProjectFolder = folder.Path();
        CString file = CString(c.name) + "_12.jpg";
        if (c.formPicture)
            folder.Write("Shop/Window_JPEG_Book/ProcessFormJPEGs/" + file, "");
        if (c.workflowPicture)
            folder.Write("Shop/Window_JPEG_Book/WorkflowJPEGs/" + file, "");
        CProcessObject process;
        Describe(process, c.name, c.category);
        std::string page = WritePage(process);
        // The heading's title and link, with the markup between them taken out.
        size_t title = page.find("<TITLE> ") + 8;
        std::string heading = page.substr(title, page.find(" </TITLE>") - title);
        size_t cell = page.find("<FONT SIZE=5>") + 13;
        heading += page.substr(cell, page.find("</CENTER>", cell) - cell);
        EXPECT_EQ(heading.substr(0, c.heading.size()), c.heading) << c.name;
        size_t lineStart = page.find("<BR>", cell) + 4;
        std::string line = page.substr(lineStart, page.find("\n", lineStart) - lineStart);
        EXPECT_EQ(line, c.line) << c.name;
    }
}

TEST_F(ProcessBookPage, ActorsAndClassesLinkToTheirPages)
{
    long process = AddProcess("Take Order", "Process");
    long clerk = AddActor("Clerk");
    long buyer = AddActor("Buyer");
    AddProcessActor(process, clerk);
    AddProcessActor(process, buyer);
    AddProcessActor(process, 9999); // no such actor: no entry
    long order = AddObject("Order", "Folder");
    long customer = AddObject("Customer", "Folder");
    AddProcessMatter(process, order, 1);
    AddProcessMatter(process, customer, 2);
    Open();

    theActorPageLinks.AddTail(CHtmlPageLink("Clerk", clerk, "C:\\Book\\Html_Book\\ActorForms\\Clerk_" + Id(clerk) + ".html"));
    theMatterPageLinks.AddTail(CHtmlPageLink("Order", order, "C:/Book/Html_Book/ObjectForms/Order_" + Id(order) + ".html"));
    Touch("Html_Book/ObjectForms/Order_" + Id(order) + ".html");

    std::unique_ptr<CProcessObject> loaded(CProcessObject::LoadOrCreate(process));
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->m_actorList.GetCount(), 3);
    ASSERT_EQ(loaded->m_matterList.GetCount(), 2);
    EXPECT_GOLDEN(WritePage(*loaded), "ProcessPage_actors_and_classes.html");
}
