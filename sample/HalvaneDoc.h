#pragma once
// The program's document: it carries no data; the forms hold the program's work.

#include "platform/ui/Document.h"

class CHalvaneDoc : public CDocument
{
    DECLARE_DYNCREATE(CHalvaneDoc)

public:
    CHalvaneDoc() = default;
    BOOL OnNewDocument() override;
    // Reads and writes nothing.
    void Serialize(CArchive& ar) override;
};
