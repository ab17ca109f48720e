#include "diagram/NodeRelabel.h"

#include "common/OrvoApp.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsContainer.h"

int RenameObjectDirectoryNode(long nObjectID, CString newName)
{
    CGraphicsContainer* pContainer = theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_OBJECT);
    if (!pContainer)
        return 0;
    // The look-up goes through the owner of the first node still in the diagram.
    CGraphicsObject* pFirst = nullptr;
    for (POSITION pos = pContainer->m_treeNodes.GetHeadPosition(); pos;) {
        auto* pNode = static_cast<CGraphicsObject*>(pContainer->m_treeNodes.GetNext(pos));
        if (pNode && !pNode->m_bRemoved) {
            pFirst = pNode;
            break;
        }
    }
    if (!pFirst || !pFirst->m_pOwner)
        return 0;
    CString name;
    name.Format("%ld", nObjectID);
    CObject* pFound = nullptr;
    if (!pFirst->m_pOwner->LookupNode(name, pFound) || !pFound)
        return 0;
    auto* pNode = dynamic_cast<CGraphicsObject*>(pFound);
    if (!pNode)
        return 0;
    // The node's box follows its labels; the native label stays.
    CString native = pNode->m_strNativeLabel;
    pNode->SetLabels(newName, native);
    return 1;
}

int ReplaceChars(CString& text, CString set, char replacement)
{
    if (text.IsEmpty() || set.IsEmpty())
        return 0;
    int replaced = 0;
    int length = text.GetLength();
    for (int i = 0; i < length;) {
        unsigned char c = (unsigned char)text[i];
        if (c >= 0x80) {
            int width = IsLeadByte(c) ? CharByteLength(c) : 1;
            if (i + width > length)
                break; // a character cut short ends the text
            i += width;
            continue;
        }
        if (set.Find((char)c) >= 0) {
            text.SetAt(i, replacement);
            replaced = 1;
        }
        ++i;
    }
    return replaced;
}
