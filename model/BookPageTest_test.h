#pragma once
// A model with its directories whose project folder lies in a temporary folder, for the tests of
// the element pages of the HTML book: the tests put there the pictures, documents and pages that
// should exist, write a page on a file opened as the book opens it and compare its bytes.

#include "common/HtmlWriter.h"
#include "common/ModelDatabase.h"
#include "model/ModelObject.h"
#include "model/ProcessModel_test.h"
#include "testing/OpenFile.h"
#include "testing/TempFolder.h"

#include <string>

class BookPageTest : public ProcessModelTest
{
protected:
    void SetUp() override
    {
        ProcessModelTest::SetUp();
        theApp.m_strProjectFolder = m_folder.Path();
        theModelDatabase.m_projectInfo.m_strProjectName = "Shop";
        theApp.m_nWorkingPhase = 0;
    }
    void TearDown() override
    {
        for (CHtmlPageLinkList* pLinks :
             {&theActorPageLinks, &theMatterPageLinks, &theProcessPageLinks, &theRelationPageLinks})
            pLinks->RemoveAll();
    }

    std::string WritePage(CModelObject& element, const CString& text = "")
    {
        CString path = m_folder.File("page.html");
        {
            OpenFile page(path, "wb");
            EXPECT_NE(page.file, nullptr);
            CHtmlWriter writer;
            writer.SetFile(page.file);
            element.WriteHtmlBookPage(&writer, text);
        }
        return ReadFileBytes(path);
    }
    // An empty file below the project folder ("Html_Book/ObjectForms/A_5.html").
    void Touch(const CString& file) { m_folder.Write("Shop/" + file, ""); }

    TempFolder m_folder;
    SavedValue<CString> m_savedFolder{theApp.m_strProjectFolder};
    SavedValue<CString> m_savedProject{theModelDatabase.m_projectInfo.m_strProjectName};
    SavedValue<int> m_savedPhase{theApp.m_nWorkingPhase};
};
