#include "HalvaneDoc.h"

IMPLEMENT_DYNCREATE(CHalvaneDoc, CDocument)

BOOL CHalvaneDoc::OnNewDocument()
{
    return CDocument::OnNewDocument();
}

void CHalvaneDoc::Serialize(CArchive&)
{
}
