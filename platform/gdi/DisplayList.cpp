#include "platform/gdi/DisplayList.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <ostream>
#include <utility>
#include <string>
#include <type_traits>

std::vector<int> TextAdvances::ToVector() const
{
    if (m_each)
        return std::vector<int>(m_each, m_each + m_count);
    return std::vector<int>(m_count, m_advance);
}

const char CallText::kEmpty[8] = {0, 0, 0, 0, 0, 0, 0, 0};

bool DrawState::operator==(const DrawState& o) const
{
    // The colours first: states kept side by side differ in them most often.
    return textColor == o.textColor && bkColor == o.bkColor && penStyle == o.penStyle && penWidth == o.penWidth &&
           penColor == o.penColor && brushStyle == o.brushStyle && brushColor == o.brushColor &&
           fontHeight == o.fontHeight && fontWeight == o.fontWeight && bkMode == o.bkMode && rop2 == o.rop2 &&
           mapMode == o.mapMode && windowOrg.x == o.windowOrg.x && windowOrg.y == o.windowOrg.y &&
           viewportOrg.x == o.viewportOrg.x && viewportOrg.y == o.viewportOrg.y && brushHatch == o.brushHatch &&
           fontItalic == o.fontItalic && fontUnderline == o.fontUnderline && fontCharSet == o.fontCharSet &&
           clipped == o.clipped &&
           (!clipped || (clipRect.left == o.clipRect.left && clipRect.top == o.clipRect.top &&
                         clipRect.right == o.clipRect.right && clipRect.bottom == o.clipRect.bottom)) &&
           fontFace == o.fontFace;
}

int CDisplayList::AddState(const DrawState& state)
{
    // Drawings go back and forth between a few states (a fill, a frame, a text): one of the
    // last few kept is taken again before a new one is added.
    const int recent = 8;
    for (int i = (int)m_states.size() - 1; i >= 0 && i >= (int)m_states.size() - recent; --i)
        if (m_states[(size_t)i] == state)
            return i;
    // A paint records a few states (a fill, a text in a few colours): room for them at once.
    if (m_states.empty())
        m_states.reserve(8);
    m_states.push_back(state);
    return (int)m_states.size() - 1;
}

void CDisplayList::Add(DrawCall call, const DrawState& state)
{
    call.state = AddState(state);
    TakeHeld(call);
    m_calls.push_back(call);
}

char* CDisplayList::StoreAligned(size_t bytes)
{
    size_t pad = (8 - ((uintptr_t)m_textNext & 7)) & 7;
    if (pad + bytes > m_textLeft) {
        MoreText(bytes);
        pad = 0; // a new block starts aligned
    }
    char* at = m_textNext + pad;
    m_textNext += pad + bytes;
    m_textLeft -= pad + bytes;
    return at;
}

void CDisplayList::SetWidths(DrawCall& call, const int* first, const int* last)
{
    TextAdvances& widths = call.widths;
    widths.m_count = (uint32_t)(last - first);
    widths.m_advance = widths.m_count ? *first : 0;
    widths.m_each = nullptr;
    // Compared four at a time without an early exit: a run's advances are nearly always one.
    int differ = 0;
    const int* p = first;
    for (; last - p >= 4; p += 4)
        differ |= (p[0] ^ widths.m_advance) | (p[1] ^ widths.m_advance) | (p[2] ^ widths.m_advance) |
                  (p[3] ^ widths.m_advance);
    for (; p != last; ++p)
        differ |= *p ^ widths.m_advance;
    if (differ) {
        int* each = reinterpret_cast<int*>(StoreAligned(widths.m_count * sizeof(int)));
        std::copy(first, last, each);
        widths.m_each = each;
    }
}

void CDisplayList::SetPoints(DrawCall& call, const POINT* first, const POINT* last)
{
    const uint64_t count = (uint64_t)(last - first);
    if (count == 0) {
        call.points.m_points = nullptr;
        return;
    }
    char* at = StoreAligned(sizeof(uint64_t) + count * sizeof(POINT));
    const uint32_t count32 = (uint32_t)count;
    std::memcpy(at, &count32, sizeof count32);
    POINT* points = reinterpret_cast<POINT*>(at + sizeof(uint64_t));
    std::copy(first, last, points);
    call.points.m_points = points;
}

void CDisplayList::SetBitmap(DrawCall& call, std::shared_ptr<const BitmapPixels> bitmap)
{
    m_bitmaps.push_back(std::move(bitmap));
    call.bitmap.m_held = &m_bitmaps.back();
}

void CDisplayList::TakeHeld(DrawCall& call)
{
    SetText(call, call.text.GetString(), (size_t)call.text.GetLength());
    if (call.widths.m_each) {
        const int* each = call.widths.m_each;
        SetWidths(call, each, each + call.widths.m_count);
    }
    if (call.points.m_points) {
        const CallPoints points = call.points;
        SetPoints(call, points.begin(), points.end());
    }
    if (call.bitmap.m_held)
        SetBitmap(call, *call.bitmap.m_held);
}

std::ostream& operator<<(std::ostream& out, const CallText& text)
{
    return out << text.View();
}

namespace {
const size_t kFirstTextBlock = 16 << 10;
// The first text block of a list that ended, kept for the next list's first (a window repaints
// again and again, each paint a new list). Made once and never destroyed, like the spare calls.
struct SpareText
{
    std::mutex lock;
    std::unique_ptr<char[]> block;
};
SpareText& SpareTextBlock()
{
    static SpareText* spare = new SpareText;
    return *spare;
}
} // namespace

void CDisplayList::MoreText(size_t bytes)
{
    // Blocks double from 16 KB up to 1 MB; a longer text gets a block of its own size.
    m_textBlockSize = std::min<size_t>(std::max<size_t>(kFirstTextBlock, 2 * m_textBlockSize), 1 << 20);
    size_t size = std::max(m_textBlockSize, bytes);
    if (m_textBlocks.empty() && size == kFirstTextBlock) {
        SpareText& spare = SpareTextBlock();
        std::unique_ptr<char[]> block;
        {
            std::lock_guard<std::mutex> hold(spare.lock);
            block = std::move(spare.block);
        }
        if (block) {
            m_textBlocks.push_back(std::move(block));
            m_textNext = m_textBlocks.back().get();
            m_textLeft = size;
            return;
        }
    }
    m_textBlocks.emplace_back(new char[size]);
    m_textNext = m_textBlocks.back().get();
    m_textLeft = size;
}

CDisplayList::CDisplayList(const CDisplayList& other) : m_states(other.m_states), m_calls(other.m_calls)
{
    for (DrawCall& call : m_calls)
        TakeHeld(call);
}

CDisplayList::CDisplayList(CDisplayList&& other) noexcept
    : m_states(std::move(other.m_states)), m_calls(std::move(other.m_calls)), m_textBlocks(std::move(other.m_textBlocks)),
      m_textBlockSize(std::exchange(other.m_textBlockSize, 0)), m_textNext(std::exchange(other.m_textNext, nullptr)),
      m_textLeft(std::exchange(other.m_textLeft, 0)), m_bitmaps(std::move(other.m_bitmaps))
{
    other.m_states.clear();
    other.m_calls.clear();
    other.m_textBlocks.clear();
    other.m_bitmaps.clear();
}

CDisplayList& CDisplayList::operator=(const CDisplayList& other)
{
    if (this != &other) {
        CDisplayList copy(other);
        *this = std::move(copy);
    }
    return *this;
}

CDisplayList& CDisplayList::operator=(CDisplayList&& other) noexcept
{
    if (this != &other) {
        m_states = std::move(other.m_states);
        m_calls = std::move(other.m_calls);
        m_textBlocks = std::move(other.m_textBlocks);
        m_textBlockSize = std::exchange(other.m_textBlockSize, 0);
        m_textNext = std::exchange(other.m_textNext, nullptr);
        m_textLeft = std::exchange(other.m_textLeft, 0);
        m_bitmaps = std::move(other.m_bitmaps);
        other.m_states.clear();
        other.m_calls.clear();
        other.m_textBlocks.clear();
        other.m_bitmaps.clear();
    }
    return *this;
}

namespace {
// The number of calls the last list held when it ended, read by the next to size itself.
std::atomic<size_t> g_lastListSize{0};
// The storage of the largest list that ended, kept empty for the next list: a window draws much
// the same drawing again and again, and reusing the storage spares both the moves of a growing
// list and the first touch of fresh memory. Lists above the cap give theirs back to the
// allocator. The spare and its lock are made once and never destroyed, so that lists ending
// during the program's exit (windows held by static objects) still find them.
const size_t kSpareCap = 1 << 18;
struct SpareCalls
{
    std::mutex lock;
    std::vector<DrawCall> calls;
};
SpareCalls& Spare()
{
    static SpareCalls* spare = new SpareCalls;
    return *spare;
}
} // namespace

CDisplayList::~CDisplayList()
{
    // A first text block of the first size goes to the next list (a block's size is the space
    // used in it and the space left).
    if (!m_textBlocks.empty() && m_textBlocks.size() == 1 &&
        (size_t)(m_textNext - m_textBlocks[0].get()) + m_textLeft == kFirstTextBlock) {
        SpareText& spare = SpareTextBlock();
        std::lock_guard<std::mutex> hold(spare.lock);
        if (!spare.block)
            spare.block = std::move(m_textBlocks[0]);
    }
    if (!m_calls.empty())
        g_lastListSize.store(m_calls.size(), std::memory_order_relaxed);
    if (m_calls.capacity() > 0 && m_calls.capacity() <= kSpareCap) {
        m_calls.clear();
        SpareCalls& spare = Spare();
        std::lock_guard<std::mutex> hold(spare.lock);
        if (m_calls.capacity() > spare.calls.capacity())
            spare.calls.swap(m_calls);
    }
}

void CDisplayList::Grow()
{
    // A large list grows fourfold: each growth moves every call, and room not yet drawn into is
    // only address space until it is.
    const size_t factor = m_calls.capacity() >= (1 << 16) ? 4 : 2;
    size_t wanted = std::max<size_t>(16, factor * m_calls.capacity());
    if (m_calls.empty()) {
        // Room for the last list and a quarter more: a drawing that grew a little since (a node
        // added) still fits without moving.
        const size_t last = std::min<size_t>(g_lastListSize.load(std::memory_order_relaxed), 1 << 20);
        wanted = std::max(wanted, last + last / 4);
        SpareCalls& spare = Spare();
        std::lock_guard<std::mutex> hold(spare.lock);
        if (spare.calls.capacity() >= wanted && spare.calls.capacity() > m_calls.capacity()) {
            m_calls.swap(spare.calls);
            return;
        }
    }
    m_calls.reserve(wanted);
}

void CDisplayList::Clear()
{
    m_states.clear();
    m_calls.clear();
    m_bitmaps.clear();
    // The last block is kept for the texts that follow.
    if (m_textBlocks.size() > 1) {
        std::unique_ptr<char[]> last = std::move(m_textBlocks.back());
        m_textBlocks.clear();
        m_textBlocks.push_back(std::move(last));
    }
    if (!m_textBlocks.empty()) {
        m_textNext = m_textBlocks.back().get();
        m_textLeft = m_textBlockSize;
    }
}

namespace {

CString Colour(COLORREF c)
{
    CString s;
    s.Format("#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return s;
}

CString RectText(const RECT& r)
{
    CString s;
    s.Format("%ld,%ld,%ld,%ld", (long)r.left, (long)r.top, (long)r.right, (long)r.bottom);
    return s;
}

CString PenStyle(int style)
{
    static const char* const names[] = {"solid", "dash", "dot", "dashdot", "dashdotdot", "null"};
    return style >= 0 && style <= 5 ? CString(names[style]) : CString("style") + CString(std::to_string(style));
}

CString BrushText(int style, COLORREF color, int hatch = 0)
{
    if (style == 1)
        return "null";
    if (style == 2)
        return CString("hatch") + CString(std::to_string(hatch)) + "/" + Colour(color);
    return (style == 0 ? CString("solid/") : CString("style") + CString(std::to_string(style)) + "/") + Colour(color);
}

CString Rop(int rop)
{
    switch (rop) {
    case R2_COPYPEN: return "copy";
    case R2_XORPEN: return "xor";
    case R2_NOTXORPEN: return "notxor";
    case R2_NOT: return "not";
    default: return CString("rop") + CString(std::to_string(rop));
    }
}

CString PenText(const DrawState& s)
{
    CString t;
    t.Format(" pen=%s/%d/%s rop=%s", PenStyle(s.penStyle).GetString(), s.penWidth, Colour(s.penColor).GetString(),
             Rop(s.rop2).GetString());
    if (s.clipped)
        t += " clip=" + RectText(s.clipRect);
    return t;
}

CString PointsText(const CallPoints& points)
{
    CString t;
    for (const POINT& point : points)
        t.AppendFormat(" %ld,%ld", (long)point.x, (long)point.y);
    return t;
}

CString TextState(const DrawState& s)
{
    CString t;
    t.Format(" font=\"%s\"/%ld color=%s bk=%s/%s", s.fontFace.GetString(), (long)s.fontHeight,
             Colour(s.textColor).GetString(), s.bkMode == 1 ? "transparent" : "opaque", Colour(s.bkColor).GetString());
    if (s.clipped)
        t += " clip=" + RectText(s.clipRect);
    return t;
}

// The text in double quotes, with a quote and a backslash escaped and control characters as \xNN.
CString Quoted(const CString& text)
{
    CString q("\"");
    for (int i = 0; i < text.GetLength(); ++i) {
        unsigned char c = (unsigned char)text[i];
        if (c == '"' || c == '\\') {
            q += '\\';
            q += (char)c;
        } else if (c < 32) {
            CString hex;
            hex.Format("\\x%02X", c);
            q += hex;
        } else {
            q += (char)c;
        }
    }
    return q + "\"";
}

} // namespace

CString CDisplayList::DumpCall(const DrawCall& c, const DrawState& s)
{
    CString line;
    switch (c.kind) {
    case DrawCall::FillRect:
        line = "FillRect " + RectText(c.rect) + " brush=" + BrushText(c.fillStyle, c.fillColor, c.fillHatch);
        break;
    case DrawCall::Rectangle:
    case DrawCall::Ellipse:
        line = CString(c.kind == DrawCall::Rectangle ? "Rectangle " : "Ellipse ") + RectText(c.rect) + PenText(s) +
               " brush=" + BrushText(s.brushStyle, s.brushColor, s.brushHatch);
        break;
    case DrawCall::Line:
        line.Format("Line %ld,%ld %ld,%ld", (long)c.rect.left, (long)c.rect.top, (long)c.rect.right, (long)c.rect.bottom);
        line += PenText(s);
        break;
    case DrawCall::InvertRect:
        line = "InvertRect " + RectText(c.rect);
        break;
    case DrawCall::DrawText:
        line.Format("DrawText %s format=0x%X %s", RectText(c.rect).GetString(), c.options, Quoted(c.text).GetString());
        line += TextState(s);
        break;
    case DrawCall::ExtTextOut:
        line.Format("ExtTextOut %ld,%ld options=0x%X clip=%s %s", (long)c.rect.left, (long)c.rect.top, c.options,
                    RectText(c.clip).GetString(), Quoted(c.text).GetString());
        if (!c.widths.empty()) {
            line += " widths=";
            for (size_t i = 0; i < c.widths.size(); ++i)
                line += (i ? "," : "") + CString(std::to_string(c.widths[i]));
        }
        line += TextState(s);
        break;
    case DrawCall::Polygon:
        line = "Polygon" + PointsText(c.points) + PenText(s) + " brush=" + BrushText(s.brushStyle, s.brushColor, s.brushHatch);
        break;
    case DrawCall::Polyline:
        line = "Polyline" + PointsText(c.points) + PenText(s);
        break;
    case DrawCall::RoundRect:
        line.Format("RoundRect %s corner=%ld,%ld", RectText(c.rect).GetString(), (long)c.clip.right, (long)c.clip.bottom);
        line += PenText(s) + " brush=" + BrushText(s.brushStyle, s.brushColor, s.brushHatch);
        break;
    case DrawCall::Arc:
        line = "Arc " + RectText(c.rect) + PointsText(c.points) + PenText(s);
        break;
    case DrawCall::Bitmap:
        line.Format("Bitmap %s from=%s of=%dx%d rop=0x%08X", RectText(c.rect).GetString(), RectText(c.clip).GetString(),
                    c.bitmap ? c.bitmap->width : 0, c.bitmap ? c.bitmap->height : 0, c.options);
        if (s.clipped)
            line += " clip=" + RectText(s.clipRect);
        break;
    }
    if ((c.kind == DrawCall::FillRect || c.kind == DrawCall::InvertRect) && s.clipped)
        line += " clip=" + RectText(s.clipRect);
    return line;
}

CString CDisplayList::Dump() const
{
    CString text;
    for (const DrawCall& call : m_calls)
        text += DumpCall(call, StateOf(call)) + "\n";
    return text;
}

namespace {

// Logical units per inch of a fixed mapping mode; 0 for the modes that map one to one.
int UnitsPerInch(int mapMode)
{
    switch (mapMode) {
    case 2: return 254;  // MM_LOMETRIC
    case 3: return 2540; // MM_HIMETRIC
    case 4: return 100;  // MM_LOENGLISH
    case 5: return 1000; // MM_HIENGLISH
    case 6: return 1440; // MM_TWIPS
    default: return 0;
    }
}

const int kDevicePixelsPerInch = 96;

// value * num / den, to the nearest integer with halves away from zero: the one rounding rule of
// every conversion between logical and device units.
LONG ScaleRound(int64_t value, int64_t num, int64_t den)
{
    int64_t n = value * num;
    int64_t r = n >= 0 ? (n + den / 2) / den : -((-n + den / 2) / den);
    return (LONG)r;
}

} // namespace

LONG AfxLogicalToDeviceExtent(int mapMode, LONG extent)
{
    int upi = UnitsPerInch(mapMode);
    return upi ? ScaleRound(extent, kDevicePixelsPerInch, upi) : extent;
}

LONG AfxDeviceToLogicalExtent(int mapMode, LONG extent)
{
    int upi = UnitsPerInch(mapMode);
    return upi ? ScaleRound(extent, upi, kDevicePixelsPerInch) : extent;
}

namespace {

// Coordinates are 32-bit values, and any of them may come from a file: the sums and differences
// of two wrap round as 32-bit arithmetic does instead of overflowing.
LONG Wrap32(int64_t value)
{
    return LONG(uint32_t(uint64_t(value)));
}

} // namespace

POINT AfxLogicalToDevice(const DrawState& m, POINT p)
{
    LONG dx = AfxLogicalToDeviceExtent(m.mapMode, Wrap32(int64_t(p.x) - m.windowOrg.x));
    int64_t dy = AfxLogicalToDeviceExtent(m.mapMode, Wrap32(int64_t(p.y) - m.windowOrg.y));
    if (UnitsPerInch(m.mapMode))
        dy = -dy;
    return POINT{Wrap32(int64_t(dx) + m.viewportOrg.x), Wrap32(dy + m.viewportOrg.y)};
}

POINT AfxDeviceToLogical(const DrawState& m, POINT p)
{
    LONG lx = AfxDeviceToLogicalExtent(m.mapMode, Wrap32(int64_t(p.x) - m.viewportOrg.x));
    int64_t ly = AfxDeviceToLogicalExtent(m.mapMode, Wrap32(int64_t(p.y) - m.viewportOrg.y));
    if (UnitsPerInch(m.mapMode))
        ly = -ly;
    return POINT{Wrap32(int64_t(lx) + m.windowOrg.x), Wrap32(ly + m.windowOrg.y)};
}

LOGFONT AfxDeviceFont(const DrawState& state)
{
    LOGFONT lf = {};
    LONG pixels = AfxLogicalToDeviceExtent(state.mapMode, std::labs(state.fontHeight));
    if (state.fontHeight != 0 && pixels == 0)
        pixels = 1;
    lf.lfHeight = state.fontHeight < 0 ? -pixels : pixels;
    lf.lfWeight = state.fontWeight;
    lf.lfItalic = state.fontItalic;
    lf.lfUnderline = state.fontUnderline;
    lf.lfCharSet = state.fontCharSet;
    std::strncpy(lf.lfFaceName, state.fontFace.GetString(), LF_FACESIZE - 1);
    return lf;
}

static_assert(sizeof(DrawCall) == 88, "a display list makes a record for every drawing call: keep it small");
static_assert(std::is_trivially_copyable_v<DrawCall> && std::is_trivially_destructible_v<DrawCall>,
              "a call is copied as plain bytes; what it points at is held by its list");
