#pragma once
// The diagram objects of the directories: the root of the family (CGraphicsObject), the boxed
// node (CGraphicsNode), the plain link (CGraphicsLink) and the owner interface through which an
// object calls back into the container that holds it (CGraphicsOwner). Coordinates are logical
// units of MM_LOENGLISH: y grows upwards, a diagram lies at x >= 0 and y <= 0, and a rectangle's
// top is numerically above its bottom; every object also keeps a normalised copy of its
// rectangle (top <= bottom) for hit tests.

#include "common/TextConversions.h" // GraphicsNameToId
#include "platform/core/Object.h"
#include "platform/core/String.h"
#include "platform/core/StringList.h"
#include "platform/gdi/DC.h"

#include <vector>

class CGraphicsObject;

// Type codes of the diagram classes, archived with each object.
#define GRAPHICS_OBJECT 0
#define GRAPHICS_NODE 1
#define GRAPHICS_LINK 2
#define GRAPHICS_TEXTBOX 3
#define GRAPHICS_CONTAINER 4
#define GRAPHICS_TREENODE 5
#define GRAPHICS_INHERITLINK 6

// Flag bits (the values SetFlags takes).
#define GRAPHICS_HIDDEN 1
#define GRAPHICS_SELECTED 2
#define GRAPHICS_FIXED 4
#define GRAPHICS_EMPHASISED 8

// Drag states: how an object is drawn while it is dragged.
#define GRAPHICS_DRAG_NONE 0
#define GRAPHICS_DRAG_OUTLINE 1 // rubber band in XOR mode
#define GRAPHICS_DRAG_CIRCLE 3  // circle at the grab point in XOR mode
#define GRAPHICS_DRAG_NOT 4     // a relation link drawn with R2_NOT

// The colour text every object starts with.
#define GRAPHICS_WHITE_COLOR "RGB(255, 255, 255)"

// What a container offers the objects it holds. A bare owner does nothing and finds nothing.
class CGraphicsOwner
{
public:
    virtual ~CGraphicsOwner() = default;
    virtual void RemoveNode(const CString& name, int kind);
    virtual void RemoveLink(const CString& name);
    // Erases the tree of the node and draws the diagram again.
    virtual void RepaintTree(CDC* pDC, CGraphicsObject* pNode);
    virtual void RepaintRect(CDC* pDC, const RECT* pRect);
    virtual void RepaintAll(CDC* pDC);
    virtual void RepaintPage(CDC* pDC);
    virtual BOOL LookupNode(const CString& name, CObject*& pFound);
    virtual BOOL LookupObject(const CString& name, CObject*& pFound);
};

// The "changed since the directory was last stored" mark of a graphics object. It reads and is
// assigned as the int it was; every assignment goes through Set, which also keeps the set of
// marked objects, so that a store visits the marked nodes instead of every node.
class CGraphicsModifiedMark
{
public:
    explicit CGraphicsModifiedMark(CGraphicsObject* pObject) : m_pObject(pObject) {}
    CGraphicsModifiedMark(const CGraphicsModifiedMark&) = delete;
    ~CGraphicsModifiedMark();
    CGraphicsModifiedMark& operator=(const CGraphicsModifiedMark& other)
    {
        Set(other.m_nValue);
        return *this;
    }
    CGraphicsModifiedMark& operator=(int value)
    {
        Set(value);
        return *this;
    }
    operator int() const { return m_nValue; }
    void Set(int value);

    // The marked objects (a non-zero mark), in the order they were marked.
    static std::vector<CGraphicsObject*> MarkedObjects();

private:
    CGraphicsObject* m_pObject;
    int m_nValue = 0;
};

class CGraphicsObject : public CObject
{
    DECLARE_SERIAL(CGraphicsObject)

public:
    CGraphicsObject();
    // Destroying any diagram object leaves no current diagram object.
    ~CGraphicsObject() override;

    // Type code, name, label, flags (the selected bit cleared when storing), drag state and
    // rectangle; the other texts are not archived.
    void Serialize(CArchive& ar) override;

    virtual RECT* GetRect() { return &m_rect; }
    virtual void SetLabels(const CString& label, CString& nativeLabel);
    virtual void SetKind(const CString& kind) { m_strKind = kind; }
    virtual CString GetKind() const { return m_strKind; }
    virtual void SetText(const CString& text) { m_strText = text; }
    virtual CString GetText() const { return m_strText; }
    // The rectangle becomes (x, y, x + 5, y - 5).
    virtual void SetPosition(int x, int y);
    virtual CRect CalcRect(CDC* pDC);
    virtual BOOL HitTest(CPoint point);
    virtual void Draw(CDC* pDC);
    // Draws only the background fills.
    virtual void DrawBackground(CDC* pDC);
    virtual void BeginDrag(CDC* pDC, CPoint* pPoint);
    virtual void DragTo(CDC* pDC, CPoint* pPoint);
    virtual void EndDrag(CDC* pDC, CPoint* pPoint);
    // A tree node flips its opened flag and answers the new value; other objects do nothing.
    virtual int ToggleOpened(int, int) { return 0; }

    // value > 0 sets its bits, value < 0 clears the bits of -value, 0 clears every flag.
    int SetFlags(int value);
    BOOL IsHidden() const { return (m_nFlags & GRAPHICS_HIDDEN) != 0; }

    CString& GetNameRef() { return m_strName; }
    CString& GetLabelRef() { return m_strLabel; }
    CString& GetNativeLabelRef() { return m_strNativeLabel; }
    // Sets the rectangle and its normalised copy.
    void SetRect(const RECT& rect);

    int m_nFlags = 0;
    CGraphicsOwner* m_pOwner = nullptr; // the container that holds the object; not owned
    int m_nType = GRAPHICS_OBJECT;
    CString m_strName;        // key in the container: an element id or a relation Tag, in decimal
    CString m_strLabel;       // English label
    CString m_strNativeLabel; // native label; the label stands in where it is empty
    CString m_strKind;        // "Matter", "Process" or "Actor" for a directory node
    CString m_strText;        // further text given by the creator (a process's category)
    CString m_strNote;        // reference shown after the element id (the class label)
    CString m_strColor = GRAPHICS_WHITE_COLOR;
    int m_nDragState = GRAPHICS_DRAG_NONE;
    CRect m_rect{0, 0, 10, -10};
    CRect m_rectNormal{0, -10, 10, 0};
    int m_bRelayout = 1;       // the size must be computed again
    int m_bRemoved = 0;        // taken out of the diagram, waiting for deletion
    CGraphicsModifiedMark m_bModified{this}; // changed since the directory was last stored
    int m_bBackgroundOnly = 0; // while set, drawing paints only background fills
};

// The size of a node's table of label positions.
#define GRAPHICS_LABEL_POSITIONS 1000

class CGraphicsNode : public CGraphicsObject
{
    DECLARE_SERIAL(CGraphicsNode)

public:
    CGraphicsNode();
    explicit CGraphicsNode(const CRect& rect);

    // The object layout, then the link names, the child names and the parent name.
    void Serialize(CArchive& ar) override;

    BOOL HitTest(CPoint point) override;
    void Draw(CDC* pDC) override;
    void BeginDrag(CDC* pDC, CPoint* pPoint) override;
    void DragTo(CDC* pDC, CPoint* pPoint) override;
    void EndDrag(CDC* pDC, CPoint* pPoint) override;
    // Shifts the rectangle so that its top-left corner is the point; the normalised copy follows
    // at the next drawing.
    virtual void MoveTo(CPoint* pTopLeft);
    virtual BOOL AcceptsChild(CGraphicsObject*) { return FALSE; }

    CString GetParentName() const { return m_strParentName; }

    // Link names: kept in ascending numeric order, each once.
    int FindLinkName(const CString& name) const;
    void AddLinkName(const CString& name);
    void RemoveLinkName(const CString& name);
    // Asks the owner to remove every link named in the list.
    void RemoveAllLinks();
    // Child names, in display order; each change asks for a new layout.
    void AddChildName(const CString& name);
    void RemoveChildName(const CString& name);
    void RemoveAllChildNames();
    // The position of the named link among the node's incoming relation links of the Object
    // directory; for the name "-1" the number of incoming links.
    int CountIncomingLinks(const CString& linkName);
    // Hit test on the normalised rectangle grown above and below by an eighth of its height.
    BOOL HitTestWithMargin(CPoint* pPoint);

    // The x positions of the labels of the node's incoming relation links; indexes outside the
    // table read 0 and write nothing.
    int GetLabelPosition(int index) const;
    void SetLabelPosition(int index, int x);

    CString m_strParentName; // "" or "-1" for a root
    CRect m_rectSubtree;     // the node and everything drawn below it, when m_bHasSubtree
    CStringList m_childNames{10};
    CStringList m_linkNames{10};
    int m_bHasSubtree = 0;

private:
    // The positions set so far, from index 0: a directory holds thousands of nodes and most never
    // carry a label, so the table grows only as far as a position is set (the rest read 0).
    std::vector<int> m_labelPositions;
};

class CGraphicsLink : public CGraphicsObject
{
    DECLARE_SERIAL(CGraphicsLink)

public:
    CGraphicsLink();

    // The object layout, then the from-node and to-node names.
    void Serialize(CArchive& ar) override;

    CString& GetFromNodeRef() { return m_strFromNode; }
    CString& GetToNodeRef() { return m_strToNode; }

    CString m_strFromNode;
    CString m_strToNode;
    CString m_strFromElement; // FromMatter_Name of the link's row
    CString m_strToElement;   // ToMatter_Name of the link's row
};

// The program-wide drag state, shared by every diagram (one drag at a time): the object last
// picked, the grab offset (rectangle's left and top less the grab point) and the rectangle at the
// start of the drag.
extern CGraphicsObject* CurrentGraphicsObject;
extern CPoint GraphicsDragOffset;
extern CRect GraphicsDragSavedRect;

