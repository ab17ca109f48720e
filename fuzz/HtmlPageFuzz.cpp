// Fuzz target html_page: a web page's bytes as the web page view reads them (encoding found,
// parsed by HTML5 rules), every element read through the capture's element reader, then two page
// scans (the first after loading and the second) by a capture sink on a small model with its
// Object and Process directories, then a click and a double click on each element (the first
// 200), as the design stage hands them over.
//
// Input: the page's bytes (an options line may come first, see FuzzSupport.h; the word
// nodataobject scans the page as one added without data objects). Message boxes are answered as
// the options or the input choose. Crashes, sanitizer reports and time-outs are
// findings; what the scan writes is not judged. Each input gets a fresh copy of the model.

#include "browser/IEHtmlView.h"
#include "browser/WebCaptureSink.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "diagram/DirectoryDiagram.h"
#include "fuzz/FuzzSupport.h"
#include "model/MatterObject.h"
#include "platform/core/Path.h"

#include <cstdlib>
#include <memory>

namespace {

void Execute(const char* sql) { theModelDatabase.m_pDatabase->ExecuteSQL(sql); }

// A 'Database' with the tables Customer (auto key, name) and Orders (key, amount), the page
// Shop Page with its web form Source Form and its transfer button Buy, and the button kind's
// submit sequence.
const CString& FixtureModel()
{
    static CString path;
    if (!path.IsEmpty())
        return path;
    path = FuzzFolder() + "capture.mdb";
    if (!AfxCopyFile(ProgramDirectory + "/res/empty.mdb", path, FALSE))
        std::abort();
    ModelConnectString = "ODBC;DRIVER=SQLite3;Database=" + path + ";";
    if (!theModelDatabase.OpenIfClosed())
        std::abort();
    Execute("INSERT INTO Matter (Matter_ID, Name, Data_Type) VALUES (1, 'Shop Data', 'Database')");
    Execute("INSERT INTO Matter (Matter_ID, Name, Data_Type) VALUES (2, 'Customer', 'Database Table')");
    Execute("INSERT INTO Matter (Matter_ID, Name, Data_Type) VALUES (3, 'Customer_ID', 'Database Auto Key Long')");
    Execute("INSERT INTO Matter (Matter_ID, Name, Data_Type) VALUES (4, 'Name', 'Text')");
    Execute("INSERT INTO Matter (Matter_ID, Name, Data_Type) VALUES (5, 'Orders', 'Database Table')");
    Execute("INSERT INTO Matter (Matter_ID, Name, Data_Type) VALUES (6, 'Order_ID', 'Database Key Long')");
    Execute("INSERT INTO Matter (Matter_ID, Name, Data_Type) VALUES (7, 'Amount', 'Number')");
    Execute("INSERT INTO Matter (Matter_ID, Name, Data_Type) VALUES (8, 'Shop Page', 'Web Page')");
    Execute("INSERT INTO Matter (Matter_ID, Name, Data_Type) VALUES (9, 'Source Form', 'Web Form')");
    Execute("INSERT INTO Matter (Matter_ID, Name, Data_Type) VALUES (10, 'Buy', 'Button Transfer')");
    for (const char* pair : {"1, 2", "2, 3", "2, 4", "1, 5", "5, 6", "5, 7", "8, 9", "9, 10"})
        Execute("INSERT INTO Matter_SubMatter (Matter_ID, SubMatter_ID) VALUES (" + CString(pair) + ")");
    Execute("INSERT INTO Submit_Process_Sequence (Process_Button0, Submit_Data_Regulation) VALUES "
            "('Button Transfer', '[Transmiting]Customer;Amount [Next]')");
    theModelDatabase.Close();
    return path;
}

void ReadEveryElement(CWebCaptureSink& sink, CHtmlDocument* pPage)
{
    for (CHtmlElement* e : pPage->Elements()) {
        CString tag = e->Tag(), type, id = e->Attribute("id"), cls, name, raw, value, s1, s2, s4, href, action, bn, br,
                bv, bt, form;
        int s3 = 0, s5 = 0, box = 0;
        sink.CheckReservedWords("Pre_Invoke", e->AsElement(), &tag, &type, &id, &cls, &name, &raw, &value, &s1, &s2,
                                &s3, &s4, &s5, &href, &action, &box, &bn, &br, &bv, &bt, &form);
    }
}

// Clicks and double-clicks the elements through the document's events, the web forms the scans
// made being members of the page.
void ClickEveryElement(CWebCaptureSink& sink, CIEHtmlDoc& doc, CHtmlDocument* pPage)
{
    long pageId = 8;
    delete doc.m_pPageObject;
    doc.m_pPageObject = CMatterObject::LoadOrCreate(pageId);
    sink.m_pPageObject = doc.m_pPageObject;
    const int savedStage = WebPageDesignStage;
    WebPageDesignStage = 1;
    int clicked = 0;
    for (CHtmlElement* e : pPage->Elements()) {
        if (++clicked > 200)
            break;
        pPage->FireEvent(DISPID_CLICK, e);
        pPage->FireEvent(DISPID_DBLCLICK, e);
    }
    WebPageDesignStage = savedStage;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CFuzzInput input(data, size);
    const CString& fixture = FixtureModel();
    const CString working = FuzzFolder() + "working.mdb";
    if (!AfxCopyFile(fixture, working, FALSE))
        std::abort();
    ModelConnectString = "ODBC;DRIVER=SQLite3;Database=" + working + ";";
    if (!theModelDatabase.OpenIfClosed())
        std::abort();
    // The Object and Process directories, as an opened model has them: page objects take their
    // members from them, and renamed processes are relabelled there.
    theApp.m_strModelPath = working;
    theApp.FreeDirectoryDiagrams();
    theApp.m_pObjectDiagram = new CObjectDirectoryDiagram;
    theApp.m_pObjectDiagram->LoadFromModel();
    theApp.m_pProcessDiagram = new CProcessDirectoryDiagram;
    theApp.m_pProcessDiagram->LoadFromModel();
    const CHtmlSource source = DecodeHtmlBytes(std::string(input.Content()));
    CHtmlDocument* pPage = CHtmlDocument::Parse(source.text, "file:///shop/pages/page.html");
    try {
        CaptureSourceTableId = -1;
        CaptureWithoutDataObjects = input.HasOption("nodataobject") ? 1 : 0;
        auto pDoc = std::make_unique<CIEHtmlDoc>();
        long pageId = 8;
        pDoc->m_pPageObject = CMatterObject::LoadOrCreate(pageId);
        pDoc->m_bCaptureAllowed = TRUE;
        pDoc->m_nSourceFormId = 9;
        pDoc->m_nSourceButtonId = 10;
        CWebCaptureSink sink;
        sink.m_xObjectWithSite.SetSite(static_cast<IHTMLDocument2*>(pPage));
        sink.m_pPageObject = pDoc->m_pPageObject;
        sink.m_pDoc = pDoc.get();
        ReadEveryElement(sink, pPage);
        for (int scan = 0; scan < 2; ++scan)
            sink.ScanPage(1, IID_NULL, 0, 0, nullptr, nullptr, nullptr, nullptr);
        ClickEveryElement(sink, *pDoc, pPage);
    } catch (const FuzzProgramExit&) {
    }
    pPage->Release();
    theApp.FreeDirectoryDiagrams();
    theModelDatabase.Close();
    return 0;
}
