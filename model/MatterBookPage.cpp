// The object's page of the HTML book and the registration of the objects' pages.

#include "model/MatterObject.h"

#include "common/HtmlWriter.h"
#include "common/ResourceStrings.h"
#include "common/TextFiles.h"
#include "model/HtmlBookPages.h"
#include "model/ModelItem.h"
#include "model/ProcessObject.h"
#include "model/RelationObject.h"
#include "resources/resource.h"

#include <memory>

namespace {

// A row of an element list of the page: the element's name, linked to its registered page when
// its page file lies in the book, and its description.
void WriteElementRow(CHtmlWriter* pWriter, LPCTSTR lpszPageFolder, const CString& strName, long nID,
                     const CString& strPageFile, const CString& strDescription)
{
    CString strCell = strName;
    if (BookFileExists(lpszPageFolder, strName, nID, ".html"))
        strCell = MakeHtmlFileLink(RelativeBookPageFile(strPageFile), strName);
    pWriter->WriteLabelValueRow(strCell, strDescription, "none", "175", "left");
}

} // namespace

void CMatterObject::WriteHtmlBookLinks(CString strFolder, CObList* pItems)
{
    RegisterHtmlPageLinks(theMatterPageLinks, "ObjectForms", strFolder, pItems);
}

void CMatterObject::ClearHtmlBookLinks()
{
    theMatterPageLinks.RemoveAll();
}

void CMatterObject::WriteHtmlBookPage(CHtmlWriter* pWriter, CString strDiagramLink)
{
    if (pWriter == nullptr)
        return;
    const CString strFile = m_strName + "_" + KeyText(m_nMatterID);
    const BOOL bForm = IsBookFormKind(m_strDataType);

    CString strHeadingLink;
    if (BookFileExists("\\Window_JPEG_Book\\ObjectFormJPEGs", m_strName, m_nMatterID, ".jpg"))
        strHeadingLink = "../../Window_JPEG_Book/ObjectFormJPEGs/" + strFile + ".jpg";
    pWriter->BeginDefinitionPage(LoadResString(IDS_BOOK_OBJECT_FORM), m_strName, strHeadingLink);

    // The picture of a form's view or dialog: the window picture, else the one of the web book.
    if (bForm) {
        for (LPCTSTR lpszBook : {"Window_JPEG_Book", "WWW_Book"}) {
            if (BookFileExists("\\" + CString(lpszBook) + "\\DialogViewJPEGs", m_strName, m_nMatterID, ".jpg")) {
                pWriter->Write("<A HREF= \"../../" + CString(lpszBook) + "/DialogViewJPEGs/" + strFile +
                               ".jpg\"><CENTER> (Its View or Dialog) </CENTER></HREF>");
                break;
            }
        }
    }

    // The definition: the description, linked to its document when there is one, and the data
    // type, which for a form links to its view picture whether or not that exists.
    pWriter->BeginTwoCellTable("none", "none", "");
    CString strLabel = LoadResString(IDS_BOOK_DESCRIPTION) + ":";
    const CString strDocumentFolder = bForm ? "Form_Dialog_Definition_Book" : "Description_Book\\Matter_Descriptions";
    if (BookFileExists("\\" + strDocumentFolder, m_strName, m_nMatterID, ".doc")) {
        CString strDocumentLink = strDocumentFolder;
        strDocumentLink.Replace("\\", "/");
        strLabel = "<A HREF= \"../../" + strDocumentLink + "/" + strFile + ".doc\">Description:</HREF>";
    }
    pWriter->WriteLabelValueRow(strLabel, m_strDescription, "none", "175", "left");
    CString strDataType = m_strDataType;
    if (bForm)
        strDataType = "<A HREF= \"../../Window_JPEG_Book/DialogViewJPEGs/" + strFile + ".jpg\">" + m_strDataType +
                      "</HREF>";
    pWriter->WriteLabelValueRow(LoadResString(IDS_BOOK_DATA_TYPE) + ":", strDataType, "none", "175", "left");
    pWriter->EndTableBlock();

    const CString strNameLabel = LoadResString(IDS_BOOK_NAME) + ":";
    const CString strDescriptionLabel = LoadResString(IDS_BOOK_DESCRIPTION) + ":";
    if (!m_processList.IsEmpty()) {
        pWriter->BeginLabelValueTable("Its  Processes", strNameLabel, strDescriptionLabel, "", "175", "CENTER");
        for (POSITION pos = m_processList.GetHeadPosition(); pos != nullptr;) {
            CProcessLink* pLink = static_cast<CProcessLink*>(m_processList.GetNext(pos));
            std::unique_ptr<CProcessObject> pProcess(pLink->GetProcess());
            // A process that belongs to no object has no row.
            if (pProcess == nullptr || pProcess->m_nOwnerMatterId < 0)
                continue;
            WriteElementRow(pWriter, "\\Html_Book\\ProcessForms", pProcess->m_strName, pProcess->m_nProcessID,
                            pProcess->GetHtmlBookFile(), pProcess->m_strDescription);
        }
        pWriter->EndTableBlock();
    }

    if (!m_memberList.IsEmpty()) {
        pWriter->BeginLabelValueTable(bForm ? "Data  Objects On  The  Form" : "Its  Data  Members", strNameLabel,
                                      strDescriptionLabel, "", "175", "CENTER");
        for (POSITION pos = m_memberList.GetHeadPosition(); pos != nullptr;) {
            CSubMatterLink* pLink = static_cast<CSubMatterLink*>(m_memberList.GetNext(pos));
            // A member without an id has nothing to show; loading it would add a row to the model.
            long nMemberID = pLink->m_nSubMatterID;
            if (nMemberID < 0)
                continue;
            std::unique_ptr<CMatterObject> pMember(LoadOrCreate(nMemberID));
            if (pMember == nullptr)
                continue;
            WriteElementRow(pWriter, "\\Html_Book\\ObjectForms", pMember->m_strName, pMember->m_nMatterID,
                            pMember->GetHtmlBookFile(), pMember->m_strDescription);
        }
        pWriter->EndTableBlock();
    }

    if (!m_relationList.IsEmpty()) {
        pWriter->BeginThreeCellTable("Its  Relation  List", "Name", "Referenced to", "Direction");
        for (POSITION pos = m_relationList.GetHeadPosition(); pos != nullptr;) {
            CInheritMatterLink* pLink = static_cast<CInheritMatterLink*>(m_relationList.GetNext(pos));
            // The link keeps and owns the objects it loads.
            pLink->GetToMatter();
            CRelationObject* pRelation = pLink->GetRelation();
            CMatterObject* pFrom = pLink->GetFromMatter();
            // Without its type or its source object a relation has nothing to show or link to.
            if (pRelation == nullptr || pFrom == nullptr)
                continue;
            UINT nWord = IDS_BOOK_TO;
            if (pLink->m_nDirection >= 2)
                nWord = IDS_BOOK_FROM;
            else if (pLink->m_nDirection == 1)
                nWord = IDS_BOOK_FROM_TO;
            pWriter->WriteThreeCellRow(pRelation->m_strName,
                                       MakeHtmlFileLink(RelativeBookPageFile(pFrom->GetHtmlBookFile()), pFrom->m_strName),
                                       LoadResString(nWord));
        }
        pWriter->EndTableBlock();
    }

    if (!strDiagramLink.IsEmpty()) {
        for (int i = 0; i < 4; i++)
            pWriter->NewLine();
        pWriter->Write("<A HREF=\"");
        pWriter->Write(ShortenLinkTarget(strDiagramLink) + "\">" + LoadResString(IDS_BOOK_WORKFLOW_STATE_DIAGRAM) + "</A>");
        pWriter->NewLine();
    }
    pWriter->EndDefinitionPage();
}
