#include "diagram/GraphicsTree.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/DataTypeKinds.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsContainer.h"
#include "model/ModelService.h"
#include "platform/core/Archive.h"
#include "platform/db/SqlQuote.h"

#include <cstdlib>
#include <vector>

TreeLayoutState TreeLayout;

const DirectoryBuildRows* CGraphicsTreeNode::s_pBuildRows = nullptr;
BOOL CGraphicsTreeNode::s_bDeferStorageDefaults = FALSE;

namespace {

// Reads one number of a colour text: an optional sign and digits, blanks around; FALSE for
// anything else (a lone sign too). The value is kept to its low 8 bits.
BOOL ReadColorPart(CString text, int& value)
{
    text.Trim();
    int i = 0;
    bool negative = false;
    if (text[0] == '+' || text[0] == '-')
        negative = text[i++] == '-';
    if (i >= text.GetLength())
        return FALSE;
    unsigned low = 0;
    for (; i < text.GetLength(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return FALSE;
        low = (low * 10 + (unsigned)(text[i] - '0')) & 0xFF;
    }
    value = (int)((negative ? 256 - low : low) & 0xFF);
    return TRUE;
}

// The colour text of an element's row, when the row exists.
template <class TSet>
void ReadNodeColor(const CString& filter, CString& color)
{
    TSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = filter;
    set.Open();
    if (!set.IsEOF())
        color = set.m_Node_Color;
    set.Close();
}

// Whether the process row of the id is a class node. The category text of the row, where the
// caller holds it, answers without a read when it settles the question under any collation:
// equal as written, or not even equal ignoring case and trailing text.
bool IsClassNodeProcess(const CString& id, const CString* pCategory)
{
    static const CString kClassNode = "Process Class Node";
    if (pCategory) {
        if (*pCategory == kClassNode)
            return true;
        if (pCategory->Left(kClassNode.GetLength()).CompareNoCase(kClassNode) != 0)
            return false;
    }
    CProcessSet classNode(theModelDatabase.m_pDatabase);
    classNode.m_strFilter = "Process_ID = " + id + " AND Process_Category = '" + kClassNode + "'";
    classNode.Open();
    bool bClassNode = !classNode.IsEOF();
    classNode.Close();
    return bClassNode;
}

// The directory container that holds nodes of a kind text, or NULL.
CGraphicsContainer* ContainerOfKind(const CString& kind)
{
    int index = DirectoryContainerIndexOfKind(kind);
    return index < 0 ? nullptr : theApp.GetDirectoryContainer(index);
}

// The colour flags of the directory of a node kind: a colour just changed, a tree just cleared.
bool ColorChangedForKind(const CString& kind)
{
    return (kind == "Matter" && ObjectColorChanged) || (kind == "Process" && ProcessColorChanged) ||
           (kind == "Actor" && ActorColorChanged);
}

bool ColorsClearedForKind(const CString& kind)
{
    return (kind == "Matter" && ObjectTreeColorsCleared) || (kind == "Process" && ProcessTreeColorsCleared) ||
           (kind == "Actor" && ActorTreeColorsCleared);
}

// The brush of the label boxes' background, made once.
CBrush& BoxBrush()
{
    static CBrush brush(GRAPHICS_BOX_COLOR);
    return brush;
}

} // namespace

BOOL IsRootParentName(const CString& parentName)
{
    return parentName.IsEmpty() || parentName == "-1";
}

BOOL ShownInShortDirectory(const CGraphicsTreeNode* pNode)
{
    if (!ShortDirectoryFilter || pNode->m_strKind != "Matter" || pNode->m_bOpened)
        return TRUE;
    for (const CString& prefix : ShortDirectoryTypes)
        if (!prefix.IsEmpty() && pNode->m_strDataType.Find(prefix) == 0)
            return TRUE;
    return FALSE;
}

COLORREF ParseColorText(const CString& color)
{
    int parts[3] = {255, 255, 255};
    int open = color.Find('(');
    if (open >= 0) {
        int start = open + 1;
        for (int i = 0; i < 3; ++i) {
            int end = color.Find(i < 2 ? ',' : ')', start);
            if (end < 0 || !ReadColorPart(color.Mid(start, end - start), parts[i])) {
                for (int j = i; j < 3; ++j)
                    parts[j] = 255;
                break;
            }
            start = end + 1;
        }
    }
    return RGB(parts[0], parts[1], parts[2]);
}

// ---- CGraphicsTextBox ----

IMPLEMENT_SERIAL(CGraphicsTextBox, CGraphicsNode, 0)

CGraphicsTextBox::CGraphicsTextBox()
{
    m_nType = GRAPHICS_TEXTBOX;
}

void CGraphicsTextBox::Serialize(CArchive& ar)
{
    CGraphicsNode::Serialize(ar);
    if (ar.IsStoring())
        ar << m_strOwnText;
    else
        ar >> m_strOwnText;
}

CString CGraphicsTextBox::MakeText(BOOL bForDrawing)
{
    CString text;
    MakeText(bForDrawing, text);
    return text;
}

void CGraphicsTextBox::MakeText(BOOL bForDrawing, CString& text)
{
    if (!m_strOwnText.IsEmpty()) {
        text = m_strOwnText;
        return;
    }
    if (m_strNativeLabel.IsEmpty())
        m_strNativeLabel = m_strLabel;
    text = m_strNativeLabel;
    if (bForDrawing)
        text.TrimRight();
    if (m_strKind == "Actor") {
        if (ShowElementIds)
            text += "  :" + m_strName;
    } else if (m_strKind == "Matter") {
        if (ShowElementIds)
            text += "  :" + m_strName + "  " + m_strNote;
    } else if (m_strKind == "Process") {
        text.TrimRight();
        if (!text.IsEmpty() && ShowElementIds)
            text += "  :" + m_strName + "  " + m_strNote;
    } else if (bForDrawing) {
        text += " ";
    }
}

CRect CGraphicsTextBox::CalcRect(CDC* pDC)
{
    // DrawText takes "&" as a prefix, the drawing writes it: measure "&&" (one "&") for each
    // "&", and one character more for the margins.
    CString& measured = m_strMeasured;
    MakeText(FALSE, measured);
    for (int i = 0, length = measured.GetLength(); i < length; ++i)
        if (measured[i] == '&')
            measured += "&&";
    measured += "0";
    CRect r = m_rect;
    r.top += 4;
    r.bottom += 14;
    pDC->DrawText(measured, r, DT_CALCRECT | DT_NOCLIP);
    // The label is drawn between the two margins inside the box, in the font of this device
    // context: the box holds the drawn text and both margins whatever the width of the character
    // added above (one unit more for each edge's rounding to pixels).
    CString drawn;
    MakeText(TRUE, drawn);
    const LONG needed = pDC->GetTextExtent(drawn).cx + 2 * GRAPHICS_TEXT_MARGIN_X + 2;
    if (r.right - r.left < needed)
        r.right = r.left + needed;
    r.top -= 4;
    r.bottom -= 14;
    SetRect(r);
    m_bRelayout = 0;
    return m_rect;
}

void CGraphicsTextBox::Draw(CDC* pDC)
{
    // 1. The colours.
    COLORREF fill = GRAPHICS_BOX_COLOR;
    COLORREF textBack = GRAPHICS_BOX_COLOR;
    if (TraceHighlightFlag) {
        if (m_strName == DebugTraceId) {
            fill = RGB(255, 0, 0);
            textBack = m_strColor.IsEmpty() ? GRAPHICS_BOX_COLOR : ParseColorText(m_strColor);
        } else {
            textBack = RGB(255, 255, 8);
        }
    } else if (ColorsClearedForKind(m_strKind)) {
        // Clear A Tree: the boxes of the directory show no colour until the next press.
    } else {
        CGraphicsContainer* pDirectory = ContainerOfKind(m_strKind);
        CGraphicsTreeNode* pNode =
            pDirectory ? DYNAMIC_DOWNCAST(CGraphicsTreeNode, pDirectory->FindNode(m_strName)) : nullptr;
        if (pNode) {
            m_strColor = pNode->m_strColor;
            if (m_strKind == "Matter" && IsKeyDataType(pNode->m_strDataType))
                m_strColor = GRAPHICS_KEY_COLOR_TEXT;
            pNode->m_strColor = m_strColor;
            pNode->m_bRelayout = 1;
        }
        if (!m_strColor.IsEmpty()) {
            if (m_strColor != m_strParsedColor) {
                m_crParsedColor = ParseColorText(m_strColor);
                m_strParsedColor = m_strColor;
            }
            textBack = m_crParsedColor;
        }
    }
    fill = pDC->GetNearestColor(fill);
    textBack = pDC->GetNearestColor(textBack);

    // 2. The fill.
    if (fill == GRAPHICS_BOX_COLOR) {
        pDC->FillRect(m_rect, &BoxBrush());
    } else {
        CBrush fillBrush(fill);
        pDC->FillRect(m_rect, &fillBrush);
    }
    m_rectNormal = m_rect;
    m_rectNormal.NormalizeRect();
    if (m_bBackgroundOnly)
        return;

    // 3 and 4. The text and its rectangle.
    m_rectText.SetRect(m_rect.left + GRAPHICS_TEXT_MARGIN_X, m_rect.top - GRAPHICS_TEXT_MARGIN_Y,
                       m_rect.right - GRAPHICS_TEXT_MARGIN_X, m_rect.bottom + GRAPHICS_TEXT_MARGIN_Y);
    CString& text = m_strShown;
    MakeText(TRUE, text);
    COLORREF oldBack = pDC->SetBkColor(textBack);
    if (MetaFileExportMode != 1) {
        // 5. The open/close symbol left of the text, then the text clipped to its rectangle.
        HGDIOBJ hOldBrush = pDC->SelectObject(BoxBrush().m_hObject);
        int x0 = m_rectText.left;
        int cy = (m_rectText.top + m_rectText.bottom) / 2 + 1;
        bool closedWithChildren = (m_nFlags & GRAPHICS_EMPHASISED) && m_nDepthCopy == -1;
        bool openWithChildren = !closedWithChildren && m_bHasSubtree && m_nDepthCopy == -1;
        if (closedWithChildren || openWithChildren) {
            pDC->Rectangle(x0 - 22, cy + 7, x0 - 8, cy - 7);
            pDC->MoveTo(x0 - 22, cy);
            pDC->LineTo(x0 - 8, cy);
            if (closedWithChildren) {
                pDC->MoveTo(x0 - 15, cy + 7);
                pDC->LineTo(x0 - 15, cy - 7);
            }
        } else {
            pDC->Ellipse(x0 - 21, cy + 4, x0 - 9, cy - 8);
        }
        pDC->SelectObject(hOldBrush);
        m_rectText.bottom -= 5;
        pDC->ExtTextOut(m_rectText.left, m_rectText.top, ETO_CLIPPED, m_rectText, text, nullptr);
    } else {
        // 6. For a metafile: no symbol, at most 256 cells of 10 units (two for a character
        // beyond ASCII), never splitting a character.
        std::vector<int> widths;
        int cells = 0;
        int end = 0;
        while (end < text.GetLength()) {
            int next = NextCharPos(text, end);
            int cell = DbcsLength(text.GetString() + end, next - end);
            if (cells + cell > 256)
                break;
            cells += cell;
            widths.push_back(10 * cell);
            end = next;
        }
        pDC->ExtTextOut(m_rectText.left, m_rectText.top, ETO_OPAQUE | ETO_CLIPPED, m_rectText, text.Left(end),
                        widths.data());
    }
    pDC->SetBkColor(oldBack);

    // 7. The current element of its kind, and a marked node, show inverted.
    const CString* pCurrent = m_strKind == "Matter"    ? &CurrentObjectId
                              : m_strKind == "Process" ? &CurrentProcessId
                              : m_strKind == "Actor"   ? &CurrentActorId
                                                       : nullptr;
    // A colour command just given in the directory shows the new colour instead.
    const bool colorShown = ColorsClearedForKind(m_strKind) || ColorChangedForKind(m_strKind);
    if (!colorShown && ((pCurrent && !pCurrent->IsEmpty() && *pCurrent == m_strName) ||
                        (MarkedNodesMode == 1 && (m_nFlags & GRAPHICS_SELECTED))))
        pDC->InvertRect(m_rect);
}

// ---- CGraphicsTreeNode ----

IMPLEMENT_SERIAL(CGraphicsTreeNode, CGraphicsNode, 0)

CGraphicsTreeNode::CGraphicsTreeNode() : m_pTextBox(new CGraphicsTextBox)
{
    m_nType = GRAPHICS_TREENODE;
}

CGraphicsTreeNode::CGraphicsTreeNode(CString name, CString label, CString& nativeLabel, CString kind, CString text,
                                     CGraphicsTextBox* pBox)
    : m_pTextBox(nullptr)
{
    m_nType = GRAPHICS_TREENODE;
    m_strName = name;
    m_strLabel = label;
    if (nativeLabel.IsEmpty())
        nativeLabel = label;
    m_strNativeLabel = nativeLabel;
    m_strKind = kind;
    m_strText = text;
    if (!pBox)
        pBox = new CGraphicsTextBox;
    pBox->m_strName = name;
    pBox->SetLabels(label, nativeLabel);
    pBox->SetKind(kind);
    pBox->SetText(m_strText);
    m_pTextBox = pBox;

    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    const long nId = (int)GraphicsNameToId(name);
    CString id = IntToText((int)nId);
    // A directory build hands over the row this node is made from and the class links it read.
    const DirectoryBuildRows* pKnown = s_pBuildRows && s_pBuildRows->kind == kind ? s_pBuildRows : nullptr;
    const bool bRowKnown = pKnown && (int)pKnown->nId == nId;
    const bool bLinksKnown = pKnown && pKnown->bLinks;
    // The colour of the element's row: the box shows it and the node keeps it for the drawing.
    if (bRowKnown)
        pBox->m_strColor = pKnown->color;
    else if (kind == "Matter")
        ReadNodeColor<CMatterSet>("Matter_ID = " + id, pBox->m_strColor);
    else if (kind == "Process")
        ReadNodeColor<CProcessSet>("Process_ID = " + id, pBox->m_strColor);
    else if (kind == "Actor")
        ReadNodeColor<CActorSet>("Actor_ID = " + id, pBox->m_strColor);
    m_strColor = pBox->m_strColor;

    m_strNote.Empty();
    if (kind == "Process") {
        // The Object whose class the process belongs to: the first link of the process.
        bool bLinked = false;
        long objectIdValue = -1;
        if (bLinksKnown) {
            auto found = pKnown->objectsOfProcess.find(nId);
            bLinked = found != pKnown->objectsOfProcess.end();
            if (bLinked)
                objectIdValue = found->second;
        } else {
            CProcessMatterSet link(pDatabase);
            link.m_strFilter = "Process_ID = " + id;
            link.Open();
            if (!link.IsEOF()) {
                if (link.m_Matter_ID <= -1) {
                    link.Delete();
                } else {
                    bLinked = true;
                    objectIdValue = link.m_Matter_ID;
                }
            }
            link.Close();
        }
        if (bLinked) {
            CString objectId = IntToText((int)objectIdValue);
            CMatterSet object(pDatabase);
            object.m_strFilter = "Matter_ID = " + objectId;
            object.Open();
            if (!object.IsEOF()) {
                if (IsClassNodeProcess(id, bRowKnown ? &pKnown->category : nullptr))
                    pBox->m_strLabel = "( " + object.m_Name + " )";
                m_strNote = "  ( :" + objectId + ")";
                pBox->m_strNote = m_strNote;
            }
            object.Close();
        }
    } else if (kind == "Matter") {
        // The first existing process of the Object's class.
        auto noteIfExists = [&](long processIdValue) {
            CString processId = IntToText((int)processIdValue);
            CProcessSet process(pDatabase);
            process.m_strFilter = "Process_ID = " + processId;
            process.Open();
            bool exists = !process.IsEOF();
            process.Close();
            if (exists) {
                m_strNote = "  <:" + processId + ">";
                pBox->m_strNote = m_strNote;
            }
            return exists;
        };
        if (bLinksKnown) {
            for (auto [link, end] = pKnown->processesOfObject.equal_range(nId); link != end; ++link)
                if (noteIfExists(link->second))
                    break;
        } else {
            CProcessMatterSet link(pDatabase);
            link.m_strFilter = "Matter_ID = " + id;
            link.Open();
            for (; !link.IsEOF(); link.MoveNext()) {
                if (link.m_Process_ID <= -1) {
                    link.Delete();
                    continue;
                }
                if (noteIfExists(link.m_Process_ID))
                    break;
            }
            link.Close();
        }
    }
    pBox->m_strNote = m_strNote;
}

CGraphicsTreeNode::~CGraphicsTreeNode()
{
    delete m_pTextBox;
}

void CGraphicsTreeNode::Serialize(CArchive& ar)
{
    CGraphicsNode::Serialize(ar);
    if (ar.IsStoring()) {
        ar << static_cast<const CObject*>(m_pTextBox);
        ar << (BYTE)m_bOpened;
    } else {
        CGraphicsTextBox* pBox = nullptr;
        ar >> pBox;
        SetTextBox(pBox);
        BYTE opened = 0;
        ar >> opened;
        m_bOpened = opened;
    }
}

void CGraphicsTreeNode::SetTextBox(CGraphicsTextBox* pBox)
{
    if (pBox == m_pTextBox)
        return;
    delete m_pTextBox;
    m_pTextBox = pBox ? pBox : new CGraphicsTextBox;
}

void CGraphicsTreeNode::SetLabels(const CString& label, CString& nativeLabel)
{
    if (nativeLabel.IsEmpty())
        nativeLabel = label;
    CGraphicsNode::SetLabels(label, nativeLabel);
    m_pTextBox->SetLabels(label, nativeLabel);
}

void CGraphicsTreeNode::SetKind(const CString& kind)
{
    CGraphicsNode::SetKind(kind);
    m_pTextBox->SetKind(kind);
}

void CGraphicsTreeNode::SetText(const CString& text)
{
    CGraphicsNode::SetText(text);
    m_pTextBox->SetText(text);
}

void CGraphicsTreeNode::SyncTextBox()
{
    m_pTextBox->m_nFlags = m_nFlags;
    m_pTextBox->m_bBackgroundOnly = m_bBackgroundOnly;
}

CRect CGraphicsTreeNode::CalcRect(CDC* pDC)
{
    SyncTextBox();
    m_pTextBox->SetRect(m_rect);
    m_pTextBox->CalcRect(pDC);
    SetRect(m_pTextBox->m_rect);
    m_bHasSubtree = 0;
    return m_rect;
}

void CGraphicsTreeNode::Draw(CDC* pDC)
{
    if (m_nDragState == GRAPHICS_DRAG_CIRCLE) {
        // While dragged the node shows the XOR circle at the grab point.
        CGraphicsNode::Draw(pDC);
        return;
    }
    if (!TreeLayout.inDiagram)
        ++TreeLayout.pass;
    TreeLayout.maxRight = m_rect.right;
    TreeLayout.minBottom = m_rect.bottom;
    if (m_nDepthLimit < 0)
        Layout(m_rect.left, m_rect.top, pDC);
    else
        Layout(0, 0, pDC);
}

void CGraphicsTreeNode::DrawBox(CDC* pDC)
{
    CalcRect(pDC);
    m_pTextBox->m_bHasSubtree = m_childNames.IsEmpty() ? 0 : 1;
    m_pTextBox->m_nDepthCopy = m_nDepthLimit;
    m_pTextBox->Draw(pDC);
    SetRect(m_pTextBox->m_rect);
}

namespace {

// Counts the nesting of Layout calls for the time of one call.
struct LayoutDepth
{
    LayoutDepth() { ++TreeLayout.depth; }
    ~LayoutDepth() { --TreeLayout.depth; }
};

} // namespace

int CGraphicsTreeNode::Layout(int x, int y, CDC* pDC)
{
    // A node met twice in one drawing stands in a cycle of a damaged model: lay it out once.
    if (m_nLaidOutPass == TreeLayout.pass)
        return 0;
    m_nLaidOutPass = TreeLayout.pass;
    LayoutDepth depth;

    if (m_nDepthLimit > 0)
        --m_nDepthLimit;
    if (CurrentGraphicsObject && CurrentGraphicsObject != this && MarkedNodesMode == 0)
        SetFlags(-GRAPHICS_SELECTED);
    SetFlags(-GRAPHICS_HIDDEN);
    if (!m_bOpened && m_nDepthLimit == -1) {
        TreeLayout.pSkipped = this;
        SetFlags(m_childNames.IsEmpty() ? -GRAPHICS_EMPHASISED : GRAPHICS_EMPHASISED);
    } else {
        SetFlags(-GRAPHICS_EMPHASISED);
    }

    CPoint topLeft(x, y);
    MoveTo(&topLeft);
    SyncTextBox();
    if (m_bSkipOnce)
        m_bSkipOnce = 0;
    else
        DrawBox(pDC);
    TreeLayout.maxRight = std::max(TreeLayout.maxRight, (int)m_rect.right);
    TreeLayout.minBottom = std::min(TreeLayout.minBottom, (int)m_rect.bottom);
    if (TreeLayout.depth > 1)
        TreeLayout.nextY = m_rect.bottom; // a child box: the container's next root goes below it
    int ownHeight = m_rectNormal.Height() - 2;
    int childrenHeight = 0;

    if (!m_childNames.IsEmpty() && (!TreeLayout.pSkipped || m_nDepthLimit >= 0) && m_pOwner) {
        int cx = m_rect.left + 12;
        int currentY = m_rect.bottom + 2;
        pDC->MoveTo(cx, m_rect.bottom);
        CPen dotted(PS_DOT, 1, RGB(0, 0, 0));
        for (POSITION pos = m_childNames.GetHeadPosition(); pos;) {
            const CString& childName = m_childNames.GetNext(pos);
            CObject* pFound = nullptr;
            if (!m_pOwner->LookupNode(childName, pFound))
                continue;
            CGraphicsTreeNode* pChild = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pFound);
            if (!pChild || pChild->m_nLaidOutPass == TreeLayout.pass || !ShownInShortDirectory(pChild))
                continue;
            pChild->CalcRect(pDC);
            int cy = currentY - std::abs(pChild->m_rect.Height()) / 2;
            if (!m_bBackgroundOnly) {
                if (m_nDepthLimit == 0) {
                    pDC->MoveTo(cx, cy + 7);
                } else {
                    HGDIOBJ hOldPen = pDC->SelectObject(dotted.m_hObject);
                    pDC->LineTo(cx, cy + 7);
                    pDC->SelectObject(hOldPen);
                }
            }
            pChild->m_bBackgroundOnly = m_bBackgroundOnly;
            pChild->m_nDepthLimit = m_nDepthLimit;
            if (m_nDepthLimit != 0) {
                int used = pChild->Layout(m_rect.left + 22, currentY, pDC);
                currentY -= used;
                childrenHeight += used;
            }
            pDC->MoveTo(cx, cy - 10);
        }
    }
    if (TreeLayout.pSkipped == this)
        TreeLayout.pSkipped = nullptr;
    if (m_childNames.IsEmpty()) {
        m_bHasSubtree = 0;
    } else {
        m_bHasSubtree = 1;
        m_rectSubtree.SetRect(m_rect.left, m_rect.top, TreeLayout.maxRight, TreeLayout.minBottom);
    }
    return ownHeight + childrenHeight;
}

namespace {

// The Object whose storage defaults a deferred selection left to write, and the connection of its
// model (a model closed since then gets nothing written).
struct PendingStorageDefaults {
    CString objectId;
    CDatabase* pDatabase = nullptr;
} PendingDefaults;

BOOL LacksStorageDefaults(const CMatterSet& object)
{
    return object.m_Private_Type.IsEmpty() || object.m_Object_Storage.IsEmpty();
}

void WriteStorageDefaults(CMatterSet& object)
{
    object.Edit();
    if (object.m_Private_Type.IsEmpty())
        object.m_Private_Type = "public";
    if (object.m_Object_Storage.IsEmpty())
        object.m_Object_Storage = "automatic";
    object.Update();
}

// The pressed Object's name, and its storage defaults where its row has none.
void FillObjectDefaults(CMatterSet& object)
{
    if (object.IsEOF())
        return;
    CurrentObjectName = object.m_Name;
    if (!LacksStorageDefaults(object))
        return;
    if (CGraphicsTreeNode::s_bDeferStorageDefaults) {
        CGraphicsTreeNode::FlushPendingStorageDefaults(); // another Object's, left by an earlier press
        PendingDefaults.objectId = IntToText((int)object.m_Matter_ID);
        PendingDefaults.pDatabase = theModelDatabase.m_pDatabase;
        return;
    }
    WriteStorageDefaults(object);
}

} // namespace

BOOL CGraphicsTreeNode::WritePendingStorageDefaults()
{
    if (PendingDefaults.objectId.IsEmpty())
        return FALSE;
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    if (pDatabase != PendingDefaults.pDatabase || !pDatabase || !pDatabase->IsOpen()) {
        ForgetPendingStorageDefaults();
        return FALSE;
    }
    CMatterSet object(pDatabase);
    object.m_strFilter = "Matter_ID = " + PendingDefaults.objectId;
    object.Open();
    if (!object.IsEOF() && LacksStorageDefaults(object))
        WriteStorageDefaults(object);
    object.Close();
    return TRUE;
}

void CGraphicsTreeNode::ForgetPendingStorageDefaults()
{
    PendingDefaults = PendingStorageDefaults();
}

void CGraphicsTreeNode::FlushPendingStorageDefaults()
{
    try {
        WritePendingStorageDefaults();
    } catch (CDBException* e) {
        // The Object keeps its row as it was; the defaults are written at its next selection.
        theApp.WriteLog("The storage defaults of Object " + PendingDefaults.objectId +
                        " could not be written: " + e->m_strError);
        e->Delete();
    }
    ForgetPendingStorageDefaults();
}

void CGraphicsTreeNode::BeginDrag(CDC* pDC, CPoint* pPoint)
{
    GraphicsDragOffset = CPoint(m_rect.left - pPoint->x, m_rect.top - pPoint->y);
    SetFlags(GRAPHICS_SELECTED);
    CurrentObjectName.Empty();
    CurrentProcessName.Empty();
    CurrentActorName.Empty();

    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    CString id = GraphicsNameIdText(m_strName);
    // The Object row of a pressed Object node is read once: for its name and type here and for
    // its defaults below.
    bool objectRowDone = false;
    if (m_strKind == "Matter") {
        CurrentObjectId = m_strName;
        CMatterSet object(pDatabase);
        object.m_strFilter = "Matter_ID = " + id;
        object.Open();
        CString name = object.IsEOF() ? CString() : object.m_Name;
        CString dataType = object.IsEOF() ? CString() : object.m_Data_Type;
        if (id == m_strName && IsIdText(m_strName)) {
            FillObjectDefaults(object);
            objectRowDone = true;
        }
        object.Close();
        if (dataType.Find("Button") == 0) {
            // The button's own command process.
            CProcessSet process(pDatabase);
            process.m_strFilter = "Name = '" + SqlQuote(CurrentObjectId + "::" + name + ";") + "'";
            process.Open();
            if (!process.IsEOF() && LinkProcessObjectDisplay)
                CurrentProcessId = IntToText((int)process.m_Process_ID);
            process.Close();
        } else {
            CProcessMatterSet link(pDatabase);
            link.m_strFilter = "Matter_ID = " + id;
            link.Open();
            if (!link.IsEOF() && LinkProcessObjectDisplay)
                CurrentProcessId = IntToText((int)link.m_Process_ID);
            link.Close();
        }
    } else if (m_strKind == "Process") {
        CurrentProcessId = m_strName;
        CProcessSet process(pDatabase);
        process.m_strFilter = "Process_ID = " + id;
        process.Open();
        CString name = process.IsEOF() ? CString() : process.m_Name;
        process.Close();
        int colons = name.Find("::");
        CString owner = colons >= 0 ? name.Left(colons) : CString();
        if (colons >= 0 && IsIntegerText(owner) && IsIdText(owner)) {
            if (LinkProcessObjectDisplay)
                CurrentObjectId = owner;
        } else {
            long start = GraphicsNameToId(m_strName);
            CString dataType;
            CurrentObjectId = IntToText((int)theModelService.GetProcessMatter(GraphicsNameToId(m_strName), start, dataType));
        }
    } else if (m_strKind == "Actor") {
        CurrentActorId = m_strName;
    }

    CString objectId = CurrentObjectId;
    if (!objectRowDone && !objectId.IsEmpty() && IsIdText(objectId)) {
        CMatterSet object(pDatabase);
        object.m_strFilter = "Matter_ID = " + objectId;
        object.Open();
        FillObjectDefaults(object);
        object.Close();
    }
    CString processId = CurrentProcessId;
    if (!processId.IsEmpty() && IsIdText(processId)) {
        CProcessSet process(pDatabase);
        process.m_strFilter = "Process_ID = " + processId;
        process.Open();
        if (!process.IsEOF())
            CurrentProcessName = process.m_Name;
        process.Close();
    }

    m_nDragState = GRAPHICS_DRAG_CIRCLE;
    GraphicsDragSavedRect = m_rect;
    CurrentGraphicsObject = this;
    Draw(pDC);
}

void CGraphicsTreeNode::EndDrag(CDC* pDC, CPoint* pPoint)
{
    Draw(pDC); // erases the XOR circle
    m_nDragState = GRAPHICS_DRAG_NONE;
    if (pPoint->x < 0 || pPoint->y >= 0) // outside the drawing (the top edge y = 0 too)
        m_rect = GraphicsDragSavedRect;
}

int CGraphicsTreeNode::ToggleOpened(int, int)
{
    m_bOpened = m_bOpened == 0 ? 1 : 0;
    return m_bOpened;
}

void CGraphicsTreeNode::MoveTo(CPoint* pTopLeft)
{
    CGraphicsNode::MoveTo(pTopLeft);
    m_pTextBox->MoveTo(pTopLeft);
}

BOOL CGraphicsTreeNode::AcceptsChild(CGraphicsObject* pObject)
{
    return pObject && pObject->IsKindOf(RUNTIME_CLASS(CGraphicsTreeNode));
}
