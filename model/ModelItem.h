#pragma once
// CModelItem and CModelItemEx: the general list entries that choice lists, trees and diagrams pass
// around: a name, a second (shown) text, an id, a parent id and a flag; the extended entry adds two
// further texts (a value and a label of a choice list entry, for example). Entries are made with
// new and owned by the object list that holds them, which its holder empties with
// DeleteAllObjects.
//
// STUB: only the fields the shared pick-list dialogs read and write; the third text, the tree
// items and the item tree of the model layer come with the model objects.

#include "platform/core/Object.h"
#include "platform/core/String.h"

class CModelItem : public CObject
{
public:
    CModelItem() = default;
    ~CModelItem() override;

    CString m_strName;
    CString m_strSecondText;
    long m_nID = -1;
    long m_nParentID = -1;
    long m_nFlag = 0;
};

class CModelItemEx : public CModelItem
{
public:
    CModelItemEx() = default;
    ~CModelItemEx() override;

    CString m_strFirstExtra;
    CString m_strSecondExtra;
};
