#pragma once
// The display list: every drawing call of a CDC, in order, with the drawing state it ran under.
// Tests read it back and compare its text dump with golden files; the on-screen front end
// paints it. Coordinates are the logical coordinates of the call; the state carries the mapping
// mode and origins, and AfxLogicalToDevice turns a logical point into device pixels by the one
// rule the device context uses too.

#include "platform/core/String.h"
#include "platform/gdi/GdiTypes.h"

#include <algorithm>
#include <initializer_list>
#include <cstring>
#include <iosfwd>
#include <memory>
#include <string_view>
#include <cstdint>
#include <vector>

// Raster operations of lines and frames (SetROP2).
#define R2_BLACK 1
#define R2_NOTMERGEPEN 2
#define R2_MASKNOTPEN 3
#define R2_NOTCOPYPEN 4
#define R2_MASKPENNOT 5
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_NOTMASKPEN 8
#define R2_MASKPEN 9
#define R2_NOTXORPEN 10
#define R2_NOP 11
#define R2_MERGENOTPEN 12
#define R2_COPYPEN 13
#define R2_MERGEPENNOT 14
#define R2_MERGEPEN 15
#define R2_WHITE 16

// The state a call ran under: the selected pen, brush and font by value, colours, background
// mode, raster operation and mapping.
struct DrawState
{
    int penStyle = 0;
    int penWidth = 1;
    COLORREF penColor = 0;
    int brushStyle = 0;
    int brushHatch = 0; // HS_ index of a hatched brush
    COLORREF brushColor = RGB(255, 255, 255);
    CString fontFace;
    LONG fontHeight = 0; // logical units, as the font's lfHeight
    LONG fontWeight = 0;
    BYTE fontItalic = 0;
    BYTE fontUnderline = 0;
    BYTE fontCharSet = 0;
    COLORREF textColor = 0;
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = 2; // OPAQUE
    int rop2 = R2_COPYPEN;
    int mapMode = 1; // MM_TEXT
    POINT windowOrg = {0, 0};
    POINT viewportOrg = {0, 0};
    // The clipping rectangle in device pixels (IntersectClipRect), when there is one.
    bool clipped = false;
    RECT clipRect = {0, 0, 0, 0};

    bool operator==(const DrawState& other) const;
};

// A text call's advance per character. Runs of one advance (the common case: a fixed-pitch
// grid, a line of coloured text drawn run by run) keep the advance and the count only, so
// recording them allocates nothing; mixed advances are kept one by one, out of line. Sixteen
// bytes: a display list makes a record for every drawing call.
class TextAdvances
{
public:
    TextAdvances() = default;
    TextAdvances(const TextAdvances& other) { *this = other; }
    TextAdvances(TextAdvances&&) noexcept = default;
    TextAdvances& operator=(const TextAdvances& other)
    {
        if (this != &other) {
            m_count = other.m_count;
            m_advance = other.m_advance;
            m_each.reset();
            if (other.m_each) {
                m_each.reset(new int[m_count]);
                std::copy(other.m_each.get(), other.m_each.get() + m_count, m_each.get());
            }
        }
        return *this;
    }
    TextAdvances& operator=(TextAdvances&&) noexcept = default;

    bool empty() const { return m_count == 0; }
    size_t size() const { return m_count; }
    int operator[](size_t i) const { return m_each ? m_each[i] : m_advance; }
    void assign(const int* first, const int* last)
    {
        m_count = (uint32_t)(last - first);
        m_advance = m_count ? *first : 0;
        m_each.reset();
        // Compared four at a time without an early exit: a run's advances are nearly always one.
        int differ = 0;
        const int* p = first;
        for (; last - p >= 4; p += 4)
            differ |= (p[0] ^ m_advance) | (p[1] ^ m_advance) | (p[2] ^ m_advance) | (p[3] ^ m_advance);
        for (; p != last; ++p)
            differ |= *p ^ m_advance;
        if (differ) {
            m_each.reset(new int[m_count]);
            std::copy(first, last, m_each.get());
        }
    }
    // count characters, each advancing by advance.
    void AssignUniform(size_t count, int advance)
    {
        m_count = (uint32_t)count;
        m_advance = count ? advance : 0;
        m_each.reset();
    }
    std::vector<int> ToVector() const;

private:
    uint32_t m_count = 0;
    int m_advance = 0;
    std::unique_ptr<int[]> m_each; // null while every advance is m_advance
};

// The corners of a polygon or polyline, or an arc's two rays: kept out of line, so the many calls
// without points carry sixteen bytes for them.
class CallPoints
{
public:
    CallPoints() = default;
    CallPoints(std::initializer_list<POINT> points) { assign(points.begin(), points.end()); }
    CallPoints(const CallPoints& other) { assign(other.begin(), other.end()); }
    CallPoints(CallPoints&&) noexcept = default;
    CallPoints& operator=(const CallPoints& other)
    {
        if (this != &other)
            assign(other.begin(), other.end());
        return *this;
    }
    CallPoints& operator=(CallPoints&&) noexcept = default;
    CallPoints& operator=(std::initializer_list<POINT> points)
    {
        assign(points.begin(), points.end());
        return *this;
    }
    void assign(const POINT* first, const POINT* last)
    {
        m_count = (uint32_t)(last - first);
        m_points.reset(m_count ? new POINT[m_count] : nullptr);
        std::copy(first, last, m_points.get());
    }

    bool empty() const { return m_count == 0; }
    size_t size() const { return m_count; }
    POINT* data() { return m_points.get(); }
    const POINT* data() const { return m_points.get(); }
    POINT& operator[](size_t i) { return m_points[i]; }
    const POINT& operator[](size_t i) const { return m_points[i]; }
    POINT* begin() { return m_points.get(); }
    POINT* end() { return m_points.get() + m_count; }
    const POINT* begin() const { return m_points.get(); }
    const POINT* end() const { return m_points.get() + m_count; }

private:
    std::unique_ptr<POINT[]> m_points;
    uint32_t m_count = 0;
};

// A call's text: its bytes, NUL-terminated, live in the text store of the display list that
// recorded the call, so a record carries a pointer and a length instead of a string of its own
// (a coloured line is drawn as one call per run). The text stays valid while that list lives and
// is not cleared; a list copied or a call added to another list gets its own copy of the text.
// It reads like a CString.
class CallText
{
public:
    int GetLength() const { return (int)m_length; }
    BOOL IsEmpty() const { return m_length == 0; }
    LPCTSTR GetString() const { return m_text; }
    std::string_view View() const { return std::string_view(m_text, m_length); }
    operator CString() const { return CString(View()); }
    int Find(LPCTSTR pszSub, int nStart = 0) const { return CString(*this).Find(pszSub, nStart); }
    bool operator==(LPCTSTR other) const { return other && View() == std::string_view(other); }
    bool operator==(const CString& other) const
    {
        return View() == std::string_view(other.GetString(), (size_t)other.GetLength());
    }

private:
    friend class CDisplayList;
    const char* m_text = "";
    uint32_t m_length = 0;
};
std::ostream& operator<<(std::ostream& out, const CallText& text);

struct DrawCall
{
    // Each member takes its own initial value, without the whole record being cleared first: a
    // display list makes a record for every drawing call.
    DrawCall() {}

    enum Kind
    {
        FillRect,   // rect filled with the call's own brush (fillStyle, fillColor)
        Rectangle,  // rect framed with the pen and filled with the brush
        Ellipse,    // the ellipse in rect, framed and filled
        Line,       // from (rect.left, rect.top) to (rect.right, rect.bottom) with the pen
        InvertRect, // rect inverted
        DrawText,   // text (prefix characters already resolved) formatted into rect
        ExtTextOut, // text at (rect.left, rect.top), clipped or filled to clip by options
        Polygon,    // the points joined and closed, framed with the pen and filled with the brush;
                    // rect is their bounding box
        Polyline,   // the points joined with the pen, not closed; rect is their bounding box
        RoundRect,  // rect framed and filled with corners rounded by ellipses of clip.right x clip.bottom
        Arc,        // the arc of the ellipse in rect, counter-clockwise from points[0]'s ray to points[1]'s
        Bitmap      // bitmap's part clip (left, top, right, bottom) stretched into rect; options: the
                    // raster operation (SRCCOPY, SRCINVERT...)
    };
    Kind kind = FillRect;
    int state = 0; // index into the list's states
    RECT rect = {0, 0, 0, 0};
    RECT clip = {0, 0, 0, 0};
    UINT options = 0; // DrawText format or ExtTextOut options
    int fillStyle = 0;
    int fillHatch = 0;
    COLORREF fillColor = 0;
    CallText text; // set through CDisplayList::SetText
    TextAdvances widths; // ExtTextOut's advance per character, when given
    CallPoints points; // Polygon's and Polyline's corners, in order; Arc's two rays
    std::shared_ptr<const BitmapPixels> bitmap;
};

class CDisplayList
{
public:
    // Records a call under a state; a state equal to one of the last few kept is shared.
    void Add(DrawCall call, const DrawState& state);
    // Records a new call of the kind under a state index from AddState, for the caller to fill.
    DrawCall& Append(DrawCall::Kind kind, int state)
    {
        if (m_calls.size() == m_calls.capacity())
            Grow();
        DrawCall& call = m_calls.emplace_back();
        call.kind = kind;
        call.state = state;
        return call;
    }
    // Sets a call's text: the bytes are copied into the list's text store.
    void SetText(DrawCall& call, LPCTSTR text, size_t length)
    {
        if (length >= m_textLeft)
            MoreText(length + 1);
        char* at = m_textNext;
        // A coloured line's runs are a few bytes each: copied in place of a call to memcpy.
        if (length >= 8 && length <= 16) {
            uint64_t head, tail;
            std::memcpy(&head, text, 8);
            std::memcpy(&tail, text + length - 8, 8);
            std::memcpy(at, &head, 8);
            std::memcpy(at + length - 8, &tail, 8);
        } else if (length < 8) {
            for (size_t i = 0; i < length; ++i)
                at[i] = text[i];
        } else {
            std::memcpy(at, text, length);
        }
        at[length] = '\0';
        m_textNext += length + 1;
        m_textLeft -= length + 1;
        call.text.m_text = at;
        call.text.m_length = (uint32_t)length;
    }
    // Adds a state and returns its index for DrawCall::state.
    int AddState(const DrawState& state);
    void Clear();

    CDisplayList() = default;
    CDisplayList(const CDisplayList& other);
    CDisplayList(CDisplayList&& other) noexcept;
    CDisplayList& operator=(const CDisplayList& other);
    CDisplayList& operator=(CDisplayList&& other) noexcept;
    ~CDisplayList();

    int GetCount() const { return (int)m_calls.size(); }
    const DrawCall& operator[](int i) const { return m_calls[(size_t)i]; }
    const std::vector<DrawCall>& Calls() const { return m_calls; }
    const DrawState& StateOf(const DrawCall& call) const { return m_states[(size_t)call.state]; }

    // One line per call: its kind, coordinates, text and the state that matters for it.
    CString Dump() const;
    static CString DumpCall(const DrawCall& call, const DrawState& state);

private:
    // Makes room for more calls: a new list at once for as many as the last list that ended held
    // (a window repaints much the same drawing), doubling after that.
    void Grow();

    // Starts a new block of the text store with room for at least the bytes.
    void MoreText(size_t bytes);

    std::vector<DrawState> m_states;
    std::vector<DrawCall> m_calls;
    // The text store: blocks that never move while the list holds them; texts are written one
    // after the other into the last.
    std::vector<std::unique_ptr<char[]>> m_textBlocks;
    size_t m_textBlockSize = 0; // the size of the last block
    char* m_textNext = nullptr;
    size_t m_textLeft = 0;
};

// Raster operations of blits.
#define SRCCOPY 0x00CC0020
#define SRCINVERT 0x00660046
#define SRCAND 0x008800C6
#define SRCPAINT 0x00EE0086

// Mapping: logical to device pixels and back for a mapping mode and origins, at 96 DPI. MM_TEXT
// is one to one; the fixed modes scale by their units per inch with y growing upwards. Every
// conversion rounds by one rule, to the nearest integer with halves away from zero.
POINT AfxLogicalToDevice(const DrawState& mapping, POINT point);
POINT AfxDeviceToLogical(const DrawState& mapping, POINT point);
// Sizes (positive extents, no origins): a logical extent in pixels and back.
LONG AfxLogicalToDeviceExtent(int mapMode, LONG extent);
LONG AfxDeviceToLogicalExtent(int mapMode, LONG extent);

// The font of a state as the device draws it: lfHeight in device pixels (at least one for a font
// with a height), face, weight, italic, underline and character set. The device context measures
// with it and the screen draws with it.
LOGFONT AfxDeviceFont(const DrawState& state);
