// Create Components: the user picks database tables and forms, the component list completes the
// choice with what the forms need, and the whole set is written as one component file. The
// model is only read.
#include "app/ComponentFile.h"
#include "dialogs/ComponentListDlg.h"
#include "app/MainFrame.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "common/FileUtilities.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "platform/ui/MessageBox.h"

#include <utility>
#include <vector>

namespace {

CString AllowedActorNames()
{
    CString names;
    CSystemDefinedNameSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "List_Name = 'Component Allowed Actor Name'";
    set.Open();
    for (; !set.IsEOF(); set.MoveNext())
        names += (names.IsEmpty() ? "" : ";") + set.m_Item_Name;
    set.Close();
    return names;
}

// The id texts of the list's entries, in order; FALSE when a non-empty entry has no ":".
BOOL CreateComponentsListedIdTexts(CString list, std::vector<CString>& ids)
{
    list += ";";
    for (int cut = list.Find(';'); cut >= 0; cut = list.Find(';')) {
        CString piece = list.Left(cut);
        list = list.Mid(cut + 1);
        piece.Trim();
        if (piece.IsEmpty())
            continue;
        const int colon = piece.Find(':');
        if (colon < 0)
            return FALSE;
        ids.push_back(piece.Mid(colon + 1));
    }
    return TRUE;
}

// Database tables first: each position that holds no table takes the last table after it.
void PutTablesFirst(std::vector<CComponentElement>& elements)
{
    const size_t count = elements.size();
    for (size_t i = 0; i < count; ++i) {
        if (IsComponentTableType(elements[i].m_strDataType))
            continue;
        for (size_t j = count - 1; j > i; --j) {
            if (IsComponentTableType(elements[j].m_strDataType)) {
                std::swap(elements[i], elements[j]);
                break;
            }
        }
    }
}

} // namespace

void CMainFrame::OnCreateComponents()
{
    const CString allowedActors = AllowedActorNames();

    DialogIdTable[CComponentListDlg::kTemplateEntry] = 3010;
    CComponentListDlg list;
    list.m_nElementKind = 1;
    list.m_bComponentClosure = TRUE;
    list.m_strTitle = "Add objects for creating object subtree, database table, or dialog forms. ";
    if (list.DoModal() != IDOK)
        return;

    std::vector<CString> ids;
    if (!CreateComponentsListedIdTexts(list.m_strList, ids) || ids.empty())
        return;
    std::vector<CComponentElement> elements;
    for (const CString& id : ids)
        elements.push_back(ReadComponentElement(id));
    PutTablesFirst(elements);

    CString question = "Do you want create a component base on the following object: ";
    CString proposed;
    for (const CComponentElement& element : elements) {
        question += element.m_strShowName + ":" + element.m_strIdText + "? ";
        proposed += (proposed.IsEmpty() ? "" : "__") + element.m_strShowName;
    }
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    if (DbcsLength(proposed) >= 60)
        proposed = elements.back().m_strShowName;

    CNewMultiExistedDlg nameDlg(0);
    nameDlg.m_strTitle = "Change the component name to be a short and proper name:";
    nameDlg.m_strNameLabel = "Name:";
    nameDlg.m_strDescriptionLabel = "Description:";
    nameDlg.m_strNewName = proposed;
    CString contents = list.m_strList;
    contents.Replace(";", "\r\n");
    contents.TrimRight();
    nameDlg.m_strDescription = "(These components have included the following databases and forms:)\r\n" + contents;
    nameDlg.m_bNewAllowed = 1;
    nameDlg.m_nChoice = 0;
    nameDlg.m_bUseList = 0;
    nameDlg.m_bFixedChoice = 1;
    // Any text is a name here: the file name rule below makes it one.
    nameDlg.m_bNoCheck = 1;
    if (nameDlg.DoModal() != IDOK)
        return;

    const CString fileName = ComponentFileName(nameDlg.m_strNewName);
    if (fileName.IsEmpty())
        return;
    const CString path = ComponentFolder() + "\\" + fileName;
    FILE* file = OpenFileCreatingDirectories(path, "w+b");
    if (file == nullptr) {
        AfxMessageBox("9. The File Does Not Exist And Can Not Be Write: \r\n" + path, MB_OK);
        return;
    }
    theApp.WriteComponentFile(BuildComponentText(elements, allowedActors), file);
}
