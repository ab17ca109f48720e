#pragma once
// The nodes of the directory trees: CGraphicsTreeNode, one per Object, process or actor, whose
// look is the CGraphicsTextBox it owns. A tree node is built from its element's model rows, lays
// its subtree out top-down with dotted connectors and open/close symbols, and selecting it makes
// its element current in the whole program.

#include "diagram/GraphicsObject.h"

#include <map>
#include <utility>
#include <vector>

// Light yellow: the background of every label box.
#define GRAPHICS_BOX_COLOR RGB(255, 255, 220)
// The colour of Objects whose data type is a database key.
#define GRAPHICS_KEY_COLOR_TEXT "RGB(255,225,213)"
// The margins between a label box's frame and its text.
#define GRAPHICS_TEXT_MARGIN_X 5
#define GRAPHICS_TEXT_MARGIN_Y 5

class CGraphicsTextBox : public CGraphicsNode
{
    DECLARE_SERIAL(CGraphicsTextBox)

public:
    CGraphicsTextBox();

    // The node layout, then the own text.
    void Serialize(CArchive& ar) override;
    // Fits the box to its text: 10 units higher than the text and about one character wider.
    CRect CalcRect(CDC* pDC) override;
    void Draw(CDC* pDC) override;

    // The text the box shows: its own text, else the native label with the element id and note
    // where ShowElementIds asks for them. Drawing trims trailing blanks for every kind.
    CString MakeText(BOOL bForDrawing);
    // The same, written into text (whose buffer is reused).
    void MakeText(BOOL bForDrawing, CString& text);

    CString m_strOwnText; // shown instead of the label when not empty
    CRect m_rectText;     // the box less the margins, set at every draw
    int m_nDepthCopy = -1; // the owning node's depth limit at the last draw

private:
    // Working texts of measuring and drawing, kept so that their buffers serve every drawing.
    CString m_strMeasured;
    CString m_strShown;
    // The colour text read last and its colour: most boxes keep their colour between drawings.
    CString m_strParsedColor;
    COLORREF m_crParsedColor = RGB(255, 255, 255);
};

// What a directory build already holds while it makes the nodes of one element table, so that each
// new node need not read it again: the row the next node is made from, and the model's class links
// (PROCESS_MATTER) read once. The build points CGraphicsTreeNode::s_pBuildRows at it while it makes
// its nodes, and nothing writes those rows meanwhile.
struct DirectoryBuildRows
{
    CString kind;       // "Matter", "Process" or "Actor": the nodes being made
    long nId = -1;      // the element row the next node is made from
    CString color;      // its Node_Color
    CString category;   // its Process_Category (processes)
    bool bLinks = false; // the links below were read, and none names an id below 0
    // PROCESS_MATTER in table order: the processes of each Object, the Objects of each process.
    std::multimap<long, long> processesOfObject, objectsOfProcess;
};

class CGraphicsTreeNode : public CGraphicsNode
{
    DECLARE_SERIAL(CGraphicsTreeNode)

public:
    CGraphicsTreeNode();
    // The node of a model element: name is the element id, kind "Matter", "Process" or "Actor".
    // An empty native label becomes the label, in the caller's text too. The node owns the box.
    // The colour and the note come from the element's rows; PROCESS_MATTER rows with no process
    // or no Object are deleted on the way.
    CGraphicsTreeNode(CString name, CString label, CString& nativeLabel, CString kind, CString text,
                      CGraphicsTextBox* pBox);
    // While a directory build makes its nodes: what the constructor takes from it instead of
    // reading the rows (NULL otherwise).
    static const DirectoryBuildRows* s_pBuildRows;
    ~CGraphicsTreeNode() override;

    // The node layout, the box as an object, then the opened flag as one byte.
    void Serialize(CArchive& ar) override;

    void SetLabels(const CString& label, CString& nativeLabel) override;
    void SetKind(const CString& kind) override;
    void SetText(const CString& text) override;
    CRect CalcRect(CDC* pDC) override;
    void Draw(CDC* pDC) override;
    // Selection: makes the element current (and, by LinkProcessObjectDisplay, its Object or
    // process), fills the Object's empty storage defaults, then starts the drag with a circle at
    // the grab point.
    void BeginDrag(CDC* pDC, CPoint* pPoint) override;
    // While set (by the view's press), a selection leaves the Object's storage defaults pending
    // instead of writing them in a commit of their own: the move the release makes writes them
    // with its rows, and the release writes them alone when it moves nothing.
    static BOOL s_bDeferStorageDefaults;
    // Writes the pending defaults (inside an open transaction, as part of it). TRUE when some were
    // pending; they stay pending until ForgetPendingStorageDefaults, once their write is kept.
    static BOOL WritePendingStorageDefaults();
    static void ForgetPendingStorageDefaults();
    // Writes the pending defaults in a commit of their own and forgets them.
    static void FlushPendingStorageDefaults();
    void EndDrag(CDC* pDC, CPoint* pPoint) override;
    int ToggleOpened(int, int) override;
    void MoveTo(CPoint* pTopLeft) override;
    BOOL AcceptsChild(CGraphicsObject* pObject) override;

    // Replaces (and deletes) the box.
    void SetTextBox(CGraphicsTextBox* pBox);
    CGraphicsTextBox* GetTextBox() const { return m_pTextBox; }
    // The box takes the node's flags and background-only flag.
    void SyncTextBox();
    // Lays the subtree out and draws it with its top-left corner at (x, y); returns the height
    // used. A node is laid out at most once per drawing, so a damaged model whose child lists
    // form a cycle draws each node once.
    int Layout(int x, int y, CDC* pDC);
    // Measures and draws the box and takes its rectangle.
    void DrawBox(CDC* pDC);

    int m_bOpened = 1;
    CString m_strDataType; // an Object's Data_Type
    CString m_strCategory; // a process's Process_Category
    int m_nDepthLimit = -1; // -1 the whole subtree; n >= 0 levels still drawn below
    int m_bSkipOnce = 0;    // the next layout leaves the node undrawn once
    unsigned m_nWalkMark = 0; // the number of the last search walk that visited the node
    // The children the walks found for the child list, in its order: each name with the tree node
    // it found (NULL for none), and the version of the owner's node map they were found in.
    std::vector<std::pair<CString, CGraphicsTreeNode*>> m_walkChildren;
    unsigned m_nWalkChildrenVersion = 0;

private:
    CGraphicsTextBox* m_pTextBox;
    unsigned m_nLaidOutPass = 0;
};

// The program-wide state of one drawing: the extent reached (maximum right, minimum bottom), the
// closed node being skipped, the next root position of the container's drawing and the number
// of the drawing pass.
struct TreeLayoutState
{
    int maxRight = 0;
    int minBottom = 0;
    CGraphicsTreeNode* pSkipped = nullptr;
    int nextY = 0;
    unsigned pass = 0;
    int depth = 0;     // nesting of Layout calls
    int inDiagram = 0; // 1 while a container draws the whole diagram
};
extern TreeLayoutState TreeLayout;

// TRUE for the parent name of a root: empty or "-1".
BOOL IsRootParentName(const CString& parentName);
// FALSE for a closed Object node that the short directory leaves out: its data type begins with
// none of the non-empty ShortDirectoryTypes while ShortDirectoryFilter is set.
BOOL ShownInShortDirectory(const CGraphicsTreeNode* pNode);

// The three numbers of a colour text "RGB(r, g, b)". A number that is missing or no integer
// becomes 255 with the numbers after it; each is cut to its low 8 bits.
COLORREF ParseColorText(const CString& colorText);
