// Three services of the model: the lists of designed forms, the labels of a directory node after
// its element was renamed, and showing a help text file.

#include "model/ModelService.h"

#include "common/Globals.h"
#include "common/HelpFile.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/UserReport.h"
#include "model/ModelItem.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <vector>

void CModelService::ListDesignedForms(CObList* pForms, CObList* pDialogs, CObList* pWebForms)
{
    DeleteAllObjects(pForms);
    DeleteAllObjects(pDialogs);
    DeleteAllObjects(pWebForms);

    std::vector<long> designed;
    CFormSubMatterSet items(theModelDatabase.m_pDatabase);
    items.Open();
    for (; !items.IsEOF(); items.MoveNext())
        if (std::find(designed.begin(), designed.end(), items.m_FormingMatter_ID) == designed.end())
            designed.push_back(items.m_FormingMatter_ID);
    items.Close();
    if (designed.empty())
        return;

    size_t handled = 0;
    CMatterSet objects(theModelDatabase.m_pDatabase);
    objects.Open();
    for (; !objects.IsEOF() && handled < designed.size(); objects.MoveNext()) {
        if (std::find(designed.begin(), designed.end(), objects.m_Matter_ID) == designed.end())
            continue;
        ++handled;
        const CString& type = objects.m_Data_Type;
        CObList* pList = type.Left(4) == "Form"       ? pForms
                         : type.Left(6) == "Dialog"   ? pDialogs
                         : type.Left(8) == "Web Form" ? pWebForms
                                                      : nullptr;
        if (!pList)
            continue;
        const CString id = IntToText((int)objects.m_Matter_ID);
        auto* pItem = new CModelItem;
        pItem->m_nID = objects.m_Matter_ID;
        pItem->m_strName = objects.m_Name + ":" + id;
        pItem->m_strSecondText = objects.m_FormShow_Name + ":" + id;
        pList->AddTail(pItem);
    }
    objects.Close();
}

void CModelService::OpenHelpFile(CString fileName, int bFullPath)
{
    ResetDialogIdTable();
    const CString path = bFullPath > 0 ? fileName : ProgramDirectory + "\\System Data Files\\" + fileName;
    const bool technicalPhase = (theApp.m_nWorkingPhase & 32) != 0;
    const CString unreadable = NativeLanguageMode ? "无法打开帮助文件" : "Can't open the help file";
    const CString unwritable = NativeLanguageMode ? "无法打开帮助文件" : "Can't open the help file for writting back";
    CString text;
    if (!ReadHelpText(path, text)) {
        TellUser(unreadable, MB_OK);
        return;
    }
    // In the technical phase the native interface edits the texts in the help-edit dialog;
    // otherwise the help dialog shows them, editable only in that phase.
    if (NativeLanguageMode && technicalPhase)
        text = GenerationReporter().ShowHelpText(text, TRUE, FALSE);
    else
        text = GenerationReporter().ShowHelpText(text, FALSE, technicalPhase ? FALSE : TRUE);
    if (!WriteHelpText(path, text))
        TellUser(unwritable, MB_OK);
}
