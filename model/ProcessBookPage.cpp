// The process's page of the HTML book and the registration of the processes' pages.

#include "model/ProcessObject.h"

#include "common/HtmlWriter.h"
#include "common/ResourceStrings.h"
#include "common/OrvoApp.h"
#include "model/ActorObject.h"
#include "model/HtmlBookPages.h"
#include "model/MatterObject.h"
#include "model/ModelItem.h"
#include "resources/resource.h"

#include <cctype>
#include <memory>

namespace {

BOOL IsWindowCategory(const CString& strCategory)
{
    return strCategory.Left(12) == "Program Form" || strCategory.Left(14) == "Program Dialog";
}

// The page of the form that a window process named "id::form" shows: the form name loses a
// closing character that cannot end a name (a byte of a multi-byte character is kept whole) and
// takes "_" and the id text.
CString WindowFormPageLink(const CString& strName)
{
    int nSeparator = strName.Find("::");
    CString strID = strName.Left(nSeparator);
    strID.TrimLeft();
    CString strForm = strName.Mid(nSeparator + 2);
    strForm.TrimRight();
    if (!strForm.IsEmpty()) {
        unsigned char chLast = (unsigned char)strForm[strForm.GetLength() - 1];
        if (chLast < 0x80 && !isalnum(chLast) && chLast != '_')
            strForm = strForm.Left(strForm.GetLength() - 1);
        strForm += "_" + strID;
    }
    return "../../Html_Book/ObjectForms/" + strForm + ".html";
}

} // namespace

void CProcessObject::WriteHtmlBookLinks(CString strFolder, CObList* pItems)
{
    RegisterHtmlPageLinks(theProcessPageLinks, "ProcessForms", strFolder, pItems);
    // The show name takes each item's second text in turn; the last one stays.
    if (pItems != nullptr && !pItems->IsEmpty())
        m_strProcessShowName = static_cast<CModelItem*>(pItems->GetTail())->m_strSecondText;
}

void CProcessObject::ClearHtmlBookLinks()
{
    theProcessPageLinks.RemoveAll();
}

void CProcessObject::WriteHtmlBookPage(CHtmlWriter* pWriter, CString)
{
    if (pWriter == nullptr)
        return;
    const CString strFile = m_strName + "_" + KeyText(m_nProcessID);
    const BOOL bWindow = IsWindowCategory(m_strCategory);

    if (BookFileExists("\\Window_JPEG_Book\\ProcessFormJPEGs", m_strName, m_nProcessID, ".jpg"))
        pWriter->BeginDefinitionPage(LoadResString(IDS_BOOK_OBJECT_FORM), m_strName,
                                     "../../Window_JPEG_Book/ProcessFormJPEGs/" + strFile + ".jpg");
    else if (bWindow && m_strName.Find("::") >= 0)
        pWriter->BeginDefinitionPage(LoadResString(IDS_BOOK_OBJECT_FORM), m_strName, WindowFormPageLink(m_strName));
    else
        pWriter->BeginDefinitionPage(LoadResString(IDS_BOOK_PROCESS_FORM), m_strName, "");

    if (BookFileExists("\\Window_JPEG_Book\\WorkflowJPEGs", m_strName, m_nProcessID, ".jpg"))
        pWriter->Write("<A HREF= \"../../Window_JPEG_Book/WorkflowJPEGs/" + strFile +
                       ".jpg\"><CENTER> (Its Workflow Diagram) </CENTER></HREF>");
    else if (bWindow)
        pWriter->Write("<CENTER> (A Window Interface Form) </CENTER>");

    CString strActors;
    for (POSITION pos = m_actorList.GetHeadPosition(); pos != nullptr;) {
        std::unique_ptr<CActorObject> pActor(static_cast<CActorLink*>(m_actorList.GetNext(pos))->GetActor());
        if (pActor == nullptr)
            continue;
        if (!strActors.IsEmpty())
            strActors += "<BR> ";
        strActors += MakeHtmlFileLink(RelativeBookPageFile(pActor->GetHtmlBookFile()), pActor->m_strName);
    }

    pWriter->BeginTwoCellTable("none", "", "");
    const BOOL bDesigning = (theApp.m_nWorkingPhase & 2) != 0;
    auto row = [pWriter](UINT nLabel, const CString& strValue) {
        pWriter->WriteLabelValueRow(LoadResString(nLabel) + ":", strValue, "none", "175", "left");
    };
    row(IDS_BOOK_ROW_DESCRIPTION, m_strDescription);
    pWriter->WriteLabelValueRow("Autholized " + LoadResString(IDS_BOOK_ACTOR_LIST) + ":", strActors, "none", "175",
                                "left");
    row(IDS_BOOK_TECHNICAL_SPECIFICATION, m_strInformalSpec);
    if (!bDesigning) {
        row(IDS_BOOK_PROCESS_CATEGORY, m_strCategory);
        row(IDS_BOOK_CALL_FUNCTION, m_strMethodFunction);
    }
    row(IDS_BOOK_FUNCTION_DESCRIPTION, m_strFunctionDescription);
    if (!bDesigning) {
        row(IDS_BOOK_RETURN_TYPE, m_strReturnType);
        row(IDS_BOOK_PROGRAM_CODES, m_strProgramCodes);
    }

    // The classes the process belongs to, linked to their pages where those exist.
    CString strClasses;
    for (POSITION pos = m_matterList.GetHeadPosition(); pos != nullptr;) {
        CMatterLink* pLink = static_cast<CMatterLink*>(m_matterList.GetNext(pos));
        // A link without an id would make a new object in the model.
        if (pLink->m_nMatterID < 0)
            continue;
        std::unique_ptr<CMatterObject> pMatter(pLink->GetMatter());
        if (pMatter == nullptr)
            continue;
        if (!strClasses.IsEmpty())
            strClasses += "<BR> ";
        CString strEntry = LoadResString(IDS_BOOK_CLASS) + " :  " + pMatter->m_strName;
        if (BookFileExists("\\Html_Book\\ObjectForms", pMatter->m_strName, pMatter->m_nMatterID, ".html"))
            strEntry = MakeHtmlFileLink(RelativeBookPageFile(pMatter->GetHtmlBookFile()), strEntry);
        strClasses += strEntry;
    }
    pWriter->Write(strClasses);

    pWriter->LineBreak();
    pWriter->EndTableBlock();
    pWriter->EndDefinitionPage();
}
