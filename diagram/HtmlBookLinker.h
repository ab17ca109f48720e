#pragma once
// CHtmlBookLinker: fills the page-link list of one element kind before the HTML book is written,
// so that every page knows the files of the pages it links to. A throw-away model object of the
// kind lists the kind's elements and registers a page file for each; this class only picks the
// kind and drives the calls.
//
// Kinds: 1 objects (theMatterPageLinks), 2 processes (theProcessPageLinks), 3 actors
// (theActorPageLinks), 4 relation types (theRelationPageLinks).

#include "platform/core/Object.h"
#include "platform/core/String.h"

class CModelObject;

class CHtmlBookLinker : public CObject
{
public:
    CHtmlBookLinker() = default;

    // A new, empty model object of the kind, owned by the caller; NULL for any other kind.
    CModelObject* CreateElement(int nKind);
    // Empties the kind's page-link list and registers a page under the folder for every element
    // of the kind. FALSE, with the list left as it was, when the kind has no elements.
    BOOL RegisterLinks(CString strFolder, int nKind);
};
