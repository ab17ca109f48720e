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
#include <deque>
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
// grid, a line of coloured text drawn run by run) keep the advance and the count only; mixed
// advances are kept one by one in the store of the display list that recorded the call, like its
// text (CDisplayList::SetWidths).
class TextAdvances
{
public:
    bool empty() const { return m_count == 0; }
    size_t size() const { return m_count; }
    int operator[](size_t i) const { return m_each ? m_each[i] : m_advance; }
    // count characters, each advancing by advance.
    void AssignUniform(size_t count, int advance)
    {
        m_count = (uint32_t)count;
        m_advance = count ? advance : 0;
        m_each = nullptr;
    }
    std::vector<int> ToVector() const;

private:
    friend class CDisplayList;
    uint32_t m_count = 0;
    int m_advance = 0;
    const int* m_each = nullptr; // null while every advance is m_advance
};

// The corners of a polygon or polyline, or an arc's two rays: kept in the store of the display
// list that recorded the call (CDisplayList::SetPoints), their count just before them, so the
// many calls without points carry one pointer for them.
class CallPoints
{
public:
    bool empty() const { return size() == 0; }
    size_t size() const
    {
        if (!m_points)
            return 0;
        uint32_t count;
        std::memcpy(&count, reinterpret_cast<const char*>(m_points) - sizeof(uint64_t), sizeof count);
        return count;
    }
    const POINT* data() const { return m_points; }
    const POINT& operator[](size_t i) const { return m_points[i]; }
    const POINT* begin() const { return m_points; }
    const POINT* end() const { return m_points + size(); }

private:
    friend class CDisplayList;
    const POINT* m_points = nullptr;
};

// A blit's bitmap: the display list that recorded the call holds it (CDisplayList::SetBitmap);
// the call points at the list's hold. It reads like the shared pointer it was given.
class CallBitmap
{
public:
    explicit operator bool() const { return m_held && *m_held; }
    const BitmapPixels* operator->() const { return m_held->get(); }
    const BitmapPixels& operator*() const { return **m_held; }
    const BitmapPixels* get() const { return m_held ? m_held->get() : nullptr; }

private:
    friend class CDisplayList;
    const std::shared_ptr<const BitmapPixels>* m_held = nullptr;
};

// A call's text: its bytes, NUL-terminated, live in the text store of the display list that
// recorded the call, their length just before them, so a record carries one pointer for its text
// (a coloured line is drawn as one call per run). The text stays valid while that list lives and
// is not cleared; a list copied or a call added to another list gets its own copy of the text.
// It reads like a CString.
class CallText
{
public:
    int GetLength() const
    {
        uint32_t length;
        std::memcpy(&length, m_text - sizeof length, sizeof length);
        return (int)length;
    }
    BOOL IsEmpty() const { return GetLength() == 0; }
    LPCTSTR GetString() const { return m_text; }
    std::string_view View() const { return std::string_view(m_text, (size_t)GetLength()); }
    operator CString() const { return CString(View()); }
    int Find(LPCTSTR pszSub, int nStart = 0) const { return CString(*this).Find(pszSub, nStart); }
    bool operator==(LPCTSTR other) const { return other && View() == std::string_view(other); }
    bool operator==(const CString& other) const
    {
        return View() == std::string_view(other.GetString(), (size_t)other.GetLength());
    }

private:
    friend class CDisplayList;
    // The empty text: four bytes of length 0 and the NUL.
    static const char kEmpty[8];
    const char* m_text = kEmpty + 4;
};
std::ostream& operator<<(std::ostream& out, const CallText& text);

// One recorded call: 88 bytes, copied as plain bytes. Its text, advances, points and bitmap are
// held by the display list that recorded it.
struct DrawCall
{
    // Each member takes its own initial value, without the whole record being cleared first: a
    // display list makes a record for every drawing call.
    DrawCall() {}
    DrawCall(uint8_t kindOf, int stateOf) : state(stateOf), kind((Kind)kindOf) {}
    DrawCall(uint8_t kindOf, int stateOf, const RECT& rectOf, const RECT& clipOf, UINT optionsOf)
        : state(stateOf), options(optionsOf), rect(rectOf), clip(clipOf), kind((Kind)kindOf)
    {
    }

    enum Kind : uint8_t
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
    // The small members packed side by side (no bit-fields: a record is written in whole words).
    CallText text; // set through CDisplayList::SetText
    int state = 0; // index into the list's states
    UINT options = 0; // DrawText format or ExtTextOut options
    RECT rect = {0, 0, 0, 0};
    RECT clip = {0, 0, 0, 0};
    COLORREF fillColor = 0;
    int16_t fillStyle = 0;
    Kind kind = FillRect;
    int8_t fillHatch = 0; // HS_ index
    TextAdvances widths; // ExtTextOut's advance per character, when given
    CallPoints points; // Polygon's and Polyline's corners, in order; Arc's two rays
    CallBitmap bitmap;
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
        return m_calls.emplace_back((uint8_t)kind, state);
    }
    // The same, with the call's rectangles and options: a text run is recorded in one step.
    DrawCall& Append(DrawCall::Kind kind, int state, const RECT& rect, const RECT& clip, UINT options)
    {
        if (m_calls.size() == m_calls.capacity())
            Grow();
        return m_calls.emplace_back((uint8_t)kind, state, rect, clip, options);
    }
    // Sets a call's text: its length and bytes are copied into the list's store.
    void SetText(DrawCall& call, LPCTSTR text, size_t length)
    {
        char* cursor = BeginTexts(length + 5);
        PutText(call, cursor, text, length);
        EndTexts(cursor);
    }
    // The texts of many calls in one go (a line's runs): BeginTexts makes room for their bytes at
    // once (each text takes its length + 5) and gives the cursor, PutText writes each text at the
    // cursor without a check of the room, and EndTexts takes the store past them.
    char* BeginTexts(size_t bytes)
    {
        if (bytes > m_textLeft)
            MoreText(bytes);
        return m_textNext;
    }
    static void PutText(DrawCall& call, char*& cursor, LPCTSTR text, size_t length)
    {
        char* at = cursor + 4;
        const uint32_t length32 = (uint32_t)length;
        std::memcpy(cursor, &length32, 4);
        // A coloured line's runs are a few bytes each: copied as two overlapping words (or two
        // overlapping pairs of words) in place of a call to memcpy or a loop over the bytes.
        if (length > 16 && length <= 32) {
            uint64_t head[2], tail[2];
            std::memcpy(head, text, 16);
            std::memcpy(tail, text + length - 16, 16);
            std::memcpy(at, head, 16);
            std::memcpy(at + length - 16, tail, 16);
        } else if (length >= 8 && length <= 16) {
            uint64_t head, tail;
            std::memcpy(&head, text, 8);
            std::memcpy(&tail, text + length - 8, 8);
            std::memcpy(at, &head, 8);
            std::memcpy(at + length - 8, &tail, 8);
        } else if (length >= 4 && length < 8) {
            uint32_t head, tail;
            std::memcpy(&head, text, 4);
            std::memcpy(&tail, text + length - 4, 4);
            std::memcpy(at, &head, 4);
            std::memcpy(at + length - 4, &tail, 4);
        } else if (length < 4) {
            for (size_t i = 0; i < length; ++i)
                at[i] = text[i];
        } else {
            std::memcpy(at, text, length);
        }
        at[length] = '\0';
        cursor = at + length + 1;
        call.text.m_text = at;
    }
    void EndTexts(char* cursor)
    {
        m_textLeft -= (size_t)(cursor - m_textNext);
        m_textNext = cursor;
    }
    // Sets a call's advances, one per character: a run of one advance keeps the advance and the
    // count only; mixed advances are copied into the list's store.
    void SetWidths(DrawCall& call, const int* first, const int* last);
    // Sets a call's points: they are copied into the list's store.
    void SetPoints(DrawCall& call, const POINT* first, const POINT* last);
    void SetPoints(DrawCall& call, std::initializer_list<POINT> points) { SetPoints(call, points.begin(), points.end()); }
    // Sets a blit's bitmap: the list holds it while it lives.
    void SetBitmap(DrawCall& call, std::shared_ptr<const BitmapPixels> bitmap);
    // Copies what a call copied from another list points at (its text, advances, points and
    // bitmap) into this list.
    void TakeHeld(DrawCall& call);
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
    int GetStateCount() const { return (int)m_states.size(); }

    // One line per call: its kind, coordinates, text and the state that matters for it.
    CString Dump() const;
    static CString DumpCall(const DrawCall& call, const DrawState& state);

private:
    // Makes room for more calls: a new list at once for as many as the last list that ended held
    // (a window repaints much the same drawing), doubling after that.
    void Grow();

    // Starts a new block of the text store with room for at least the bytes.
    void MoreText(size_t bytes);
    // Room for bytes in the store, aligned to eight bytes.
    char* StoreAligned(size_t bytes);

    std::vector<DrawState> m_states;
    std::vector<DrawCall> m_calls;
    // The text store: blocks that never move while the list holds them; texts are written one
    // after the other into the last.
    std::vector<std::unique_ptr<char[]>> m_textBlocks;
    size_t m_textBlockSize = 0; // the size of the last block
    char* m_textNext = nullptr;
    size_t m_textLeft = 0;
    // The bitmaps of blits; a deque, so that the calls' pointers to them stay valid.
    std::deque<std::shared_ptr<const BitmapPixels>> m_bitmaps;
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
