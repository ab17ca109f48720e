#include "model/ModelService.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "model/DirectoryNodes.h"

CModelService theModelService;

void CModelService::UpdateDiagramNodeTexts(CString kind, CString idText, CString label)
{
    const int nContainer = kind == "Matter"    ? DIRECTORY_CONTAINER_OBJECT
                           : kind == "Process" ? DIRECTORY_CONTAINER_PROCESS
                           : kind == "Actor"   ? DIRECTORY_CONTAINER_ACTOR
                                               : -1;
    CDirectoryNodeView node;
    if (nContainer < 0 || !DirectoryNodeServices().ReadNode(nContainer, idText, node))
        return;
    CString native = node.m_strNativeLabel;
    if (kind == "Matter" && IsIntegerText(idText)) {
        CMatterSet object(theModelDatabase.m_pDatabase);
        object.m_strFilter = "Matter_ID = " + idText;
        object.Open();
        if (!object.IsEOF())
            native = object.m_FormShow_Name;
        object.Close();
    }
    RelabelDirectoryNode(nContainer, idText, label, native);
    DirectoryNodeServices().MarkNodeModified(nContainer, idText);
}
