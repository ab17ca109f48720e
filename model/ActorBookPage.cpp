// The actor's page of the HTML book and the registration of the actors' pages.

#include "model/ActorObject.h"

#include "common/HtmlWriter.h"
#include "common/ResourceStrings.h"
#include "model/HtmlBookPages.h"
#include "model/ModelItem.h"
#include "model/ProcessObject.h"
#include "platform/core/Path.h"
#include "resources/resource.h"

#include <memory>

void CActorObject::WriteHtmlBookLinks(CString strFolder, CObList* pItems)
{
    RegisterHtmlPageLinks(theActorPageLinks, "ActorForms", strFolder, pItems);
}

void CActorObject::ClearHtmlBookLinks()
{
    theActorPageLinks.RemoveAll();
}

void CActorObject::WriteHtmlBookPage(CHtmlWriter* pWriter, CString)
{
    if (pWriter == nullptr)
        return;
    pWriter->BeginDefinitionPage(LoadResString(IDS_BOOK_ACTOR_FORM), m_strName,
                                 "../../Window_JPEG_Book/ActorFormJPEGs/" + m_strName + "_" + KeyText(m_nActorID) +
                                     ".jpg");
    pWriter->BeginTwoCellTable("none", "", "");
    const CString strDescriptionLabel = LoadResString(IDS_BOOK_ROW_DESCRIPTION) + ":";
    pWriter->WriteLabelValueRow(strDescriptionLabel, m_strDescription, "none", "175", "left");
    pWriter->EndTableBlock();

    pWriter->BeginLabelValueTable(LoadResString(IDS_BOOK_DUTY_LIST), LoadResString(IDS_BOOK_NAME) + ":",
                                  strDescriptionLabel, "", "175", "CENTER");
    for (POSITION pos = m_dutyList.GetHeadPosition(); pos != nullptr;) {
        // A duty without a process id would make a new process in the model.
        long nProcessID = static_cast<CProcessLink*>(m_dutyList.GetNext(pos))->m_nProcessID;
        if (nProcessID < 0)
            continue;
        std::unique_ptr<CProcessObject> pProcess(CProcessObject::LoadOrCreate(nProcessID));
        if (pProcess == nullptr)
            continue;
        // The process pages are named as the book's tree pages name them.
        BOOL bPage = AfxFileExists(BookProjectFolder() + "\\Html_Book\\ProcessForms\\" +
                                   BookPageName(pProcess->m_strName + "_" + KeyText(pProcess->m_nProcessID) + ".html"));
        CString strLink = CutBookPageFile(pProcess->GetHtmlBookFile());
        // The kind's folder stays; the rule applies to the file name after it.
        int nFolderEnd = strLink.FindOneOf("/\\");
        strLink = "../" + strLink.Left(nFolderEnd + 1) + BookPageName(strLink.Mid(nFolderEnd + 1));
        CString strLabel = pProcess->m_strName + ":";
        if (bPage)
            strLabel = MakeHtmlFileLink(strLink, pProcess->m_strName) + ":";
        pWriter->WriteLabelValueRow(strLabel, pProcess->m_strDescription, "none", "175", "left");
    }
    pWriter->EndTableBlock();
    pWriter->EndDefinitionPage();
}
