#pragma once
// CTreeView: the scrolling view of a directory window (Process and Actor directories), and
// CTreeInheritTypeView, the Object directory's view with its relation links. Each draws its
// document's container in hundredths of an inch and keeps its copy of the model version.

#include "platform/ui/ScrollView.h"

class CTreeDoc;

// STUB: the directory view's mouse editing, menus, hint pictures, timer, node adding, export and
// printing are not built; the view only draws its document's container.
class CTreeView : public CScrollView
{
    DECLARE_DYNCREATE(CTreeView)

public:
    CTreeDoc* GetTreeDoc() const;
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;

    // The view's copy of the program's model version.
    int m_nModelVersion = -1;
};

// STUB: the relation-link commands of the Object directory are not built; it draws as CTreeView.
class CTreeInheritTypeView : public CTreeView
{
    DECLARE_DYNCREATE(CTreeInheritTypeView)
};
