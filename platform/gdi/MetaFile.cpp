#include "platform/gdi/MetaFile.h"

#include "platform/core/File.h"
#include "platform/core/Path.h"
#include "platform/core/ReplacementFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <initializer_list>
#include <map>

struct EnhMetaFileHandle
{
    CString path;
    // The Windows-metafile conversion, made once: a caller asks for its size, then for its bytes.
    std::vector<unsigned char> converted;
};

namespace {

// Stock objects in a metafile: the object's index with the top bit set.
const uint32_t kStock = 0x80000000u;
const uint32_t kStockWhiteBrush = kStock | WHITE_BRUSH;
const uint32_t kStockBlackPen = kStock | 7;
const uint32_t kStockNullPen = kStock | NULL_PEN;
const uint32_t kStockSystemFont = kStock | 13;
// The handle slots of the objects the writer creates.
const uint32_t kPenSlot = 1, kBrushSlot = 2, kFontSlot = 3, kSlots = 4;

// The reference screen of every picture: 1920 x 1080 pixels at 96 per inch.
const int32_t kMetaFileScreenWidth = 1920, kMetaFileScreenHeight = 1080;

std::u16string Utf8ToUtf16(const CString& text)
{
    std::u16string out;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text.GetString());
    const unsigned char* end = p + text.GetLength();
    while (p < end) {
        uint32_t c = *p++;
        int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (more)
            c &= (0x3F >> more);
        for (; more > 0 && p < end; --more)
            c = (c << 6) | (*p++ & 0x3F);
        if (c >= 0x10000) {
            c -= 0x10000;
            out.push_back(char16_t(0xD800 + (c >> 10)));
            out.push_back(char16_t(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(char16_t(c));
        }
    }
    return out;
}

CString Utf16ToUtf8(const char16_t* text, size_t count)
{
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        uint32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < count) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return CString(out.c_str(), (int)out.size());
}

// The records of one file, built in memory.
class EmfBuilder
{
public:
    void Begin(uint32_t type)
    {
        m_start = m_bytes.size();
        U32(type);
        U32(0); // size, set by End
    }
    void End()
    {
        while (m_bytes.size() % 4)
            m_bytes.push_back(0);
        uint32_t size = uint32_t(m_bytes.size() - m_start);
        std::memcpy(&m_bytes[m_start + 4], &size, 4);
        ++m_records;
    }
    void U32(uint32_t v)
    {
        unsigned char b[4];
        std::memcpy(b, &v, 4);
        m_bytes.insert(m_bytes.end(), b, b + 4);
    }
    void I32(int32_t v) { U32(uint32_t(v)); }
    void F32(float v)
    {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        U32(u);
    }
    void Bytes(const void* data, size_t n)
    {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        m_bytes.insert(m_bytes.end(), p, p + n);
    }
    void Rect(const RECT& r)
    {
        I32(r.left);
        I32(r.top);
        I32(r.right);
        I32(r.bottom);
    }
    void Record1(uint32_t type, uint32_t value)
    {
        Begin(type);
        U32(value);
        End();
    }
    void Record2(uint32_t type, int32_t a, int32_t b)
    {
        Begin(type);
        I32(a);
        I32(b);
        End();
    }
    std::vector<unsigned char> m_bytes;
    uint32_t m_records = 0;

private:
    size_t m_start = 0;
};

RECT Normalized(RECT r)
{
    if (r.left > r.right)
        std::swap(r.left, r.right);
    if (r.top > r.bottom)
        std::swap(r.top, r.bottom);
    return r;
}

// Writes the records of the calls: state changes as they come, then each call.
class EmfWriter
{
public:
    explicit EmfWriter(EmfBuilder& out) : m_out(out) {}

    void Call(const DrawCall& call, const DrawState& st)
    {
        State(st);
        switch (call.kind) {
        case DrawCall::FillRect:
            Brush(call.fillStyle, call.fillColor, call.fillHatch);
            SelectPen(kStockNullPen);
            Box(EMR_RECTANGLE, call.rect);
            break;
        case DrawCall::Rectangle:
            Brush(st.brushStyle, st.brushColor, st.brushHatch);
            Box(EMR_RECTANGLE, call.rect);
            break;
        case DrawCall::Ellipse:
            Brush(st.brushStyle, st.brushColor, st.brushHatch);
            Box(EMR_ELLIPSE, call.rect);
            break;
        case DrawCall::RoundRect:
            Brush(st.brushStyle, st.brushColor, st.brushHatch);
            m_out.Begin(EMR_ROUNDRECT);
            m_out.Rect(call.rect);
            m_out.I32(call.clip.right);
            m_out.I32(call.clip.bottom);
            m_out.End();
            break;
        case DrawCall::Line:
            m_out.Record2(EMR_MOVETOEX, call.rect.left, call.rect.top);
            m_out.Record2(EMR_LINETO, call.rect.right, call.rect.bottom);
            break;
        case DrawCall::Polygon:
        case DrawCall::Polyline:
            if (call.kind == DrawCall::Polygon)
                Brush(st.brushStyle, st.brushColor, st.brushHatch);
            m_out.Begin(call.kind == DrawCall::Polygon ? EMR_POLYGON : EMR_POLYLINE);
            m_out.Rect(Normalized(call.rect));
            m_out.U32(uint32_t(call.points.size()));
            for (const POINT& p : call.points) {
                m_out.I32(p.x);
                m_out.I32(p.y);
            }
            m_out.End();
            break;
        case DrawCall::DrawText: {
            // One text record per line, from the rectangle's corner downwards.
            const bool upwards = st.mapMode != MM_TEXT && st.mapMode != MM_ISOTROPIC && st.mapMode != MM_ANISOTROPIC;
            LONG lineHeight = std::labs(st.fontHeight) ? std::labs(st.fontHeight) : 16;
            int line = 0, start = 0;
            const CString& text = call.text;
            for (int i = 0; i <= text.GetLength(); ++i) {
                if (i < text.GetLength() && text[i] != '\n')
                    continue;
                LONG dy = line * lineHeight;
                Text(call.rect.left, upwards ? call.rect.top - dy : call.rect.top + dy, 0, call.rect,
                     text.Mid(start, i - start), nullptr);
                start = i + 1;
                ++line;
            }
            break;
        }
        case DrawCall::ExtTextOut:
            Text(call.rect.left, call.rect.top, call.options, call.clip, call.text, &call.widths);
            break;
        case DrawCall::Arc:
            if (!m_penSelected)
                SelectPenBack();
            m_out.Begin(EMR_ARC);
            m_out.Rect(call.rect);
            for (size_t i = 0; i < 2; ++i) {
                const POINT ray = i < call.points.size() ? call.points[i] : POINT{call.rect.left, call.rect.top};
                m_out.I32(ray.x);
                m_out.I32(ray.y);
            }
            m_out.End();
            break;
        case DrawCall::InvertRect:
        case DrawCall::Bitmap:
            break;
        }
    }

private:
    void State(const DrawState& st)
    {
        if (!m_started || st.mapMode != m_state.mapMode)
            m_out.Record1(EMR_SETMAPMODE, uint32_t(st.mapMode));
        if (!m_started || st.windowOrg.x != m_state.windowOrg.x || st.windowOrg.y != m_state.windowOrg.y)
            m_out.Record2(EMR_SETWINDOWORGEX, st.windowOrg.x, st.windowOrg.y);
        if (!m_started || st.viewportOrg.x != m_state.viewportOrg.x || st.viewportOrg.y != m_state.viewportOrg.y)
            m_out.Record2(EMR_SETVIEWPORTORGEX, st.viewportOrg.x, st.viewportOrg.y);
        if (!m_started || st.textColor != m_state.textColor)
            m_out.Record1(EMR_SETTEXTCOLOR, st.textColor);
        if (!m_started || st.bkColor != m_state.bkColor)
            m_out.Record1(EMR_SETBKCOLOR, st.bkColor);
        if (!m_started || st.bkMode != m_state.bkMode)
            m_out.Record1(EMR_SETBKMODE, uint32_t(st.bkMode));
        Pen(st.penStyle, st.penWidth, st.penColor);
        if (!m_started || st.fontFace != m_state.fontFace || st.fontHeight != m_state.fontHeight ||
            st.fontWeight != m_state.fontWeight || st.fontItalic != m_state.fontItalic ||
            st.fontUnderline != m_state.fontUnderline || st.fontCharSet != m_state.fontCharSet)
            Font(st);
        m_state = st;
        m_started = true;
    }
    // Replaces the object of a slot: the stock object in its place, the old one deleted, the new
    // one created and selected.
    void Replace(uint32_t slot, uint32_t stock, bool& exists)
    {
        if (exists) {
            m_out.Record1(EMR_SELECTOBJECT, stock);
            m_out.Record1(EMR_DELETEOBJECT, slot);
        }
        exists = true;
    }
    void Pen(int style, int width, COLORREF color)
    {
        if (m_penMade && m_penSelected && style == m_penStyle && width == m_penWidth && color == m_penColor)
            return;
        if (!m_penMade || style != m_penStyle || width != m_penWidth || color != m_penColor) {
            Replace(kPenSlot, kStockBlackPen, m_penMade);
            m_out.Begin(EMR_CREATEPEN);
            m_out.U32(kPenSlot);
            m_out.U32(uint32_t(style));
            m_out.I32(width);
            m_out.I32(0);
            m_out.U32(color);
            m_out.End();
            m_penStyle = style;
            m_penWidth = width;
            m_penColor = color;
        }
        m_out.Record1(EMR_SELECTOBJECT, kPenSlot);
        m_penSelected = true;
    }
    void SelectPen(uint32_t stock)
    {
        m_out.Record1(EMR_SELECTOBJECT, stock);
        m_penSelected = false;
    }
    void Brush(int style, COLORREF color, int hatch)
    {
        if (m_brushMade && style == m_brushStyle && color == m_brushColor && hatch == m_brushHatch)
            return;
        Replace(kBrushSlot, kStockWhiteBrush, m_brushMade);
        m_out.Begin(EMR_CREATEBRUSHINDIRECT);
        m_out.U32(kBrushSlot);
        m_out.U32(uint32_t(style));
        m_out.U32(color);
        m_out.U32(uint32_t(hatch));
        m_out.End();
        m_out.Record1(EMR_SELECTOBJECT, kBrushSlot);
        m_brushStyle = style;
        m_brushColor = color;
        m_brushHatch = hatch;
    }
    void Font(const DrawState& st)
    {
        Replace(kFontSlot, kStockSystemFont, m_fontMade);
        m_out.Begin(EMR_EXTCREATEFONTINDIRECTW);
        m_out.U32(kFontSlot);
        m_out.I32(st.fontHeight);
        m_out.I32(0);
        m_out.I32(0);
        m_out.I32(0);
        m_out.I32(st.fontWeight);
        unsigned char flags[8] = {st.fontItalic, st.fontUnderline, 0, st.fontCharSet, 0, 0, 0, 0};
        m_out.Bytes(flags, 8);
        char16_t face[32] = {};
        std::u16string name = Utf8ToUtf16(st.fontFace);
        std::copy_n(name.begin(), std::min<size_t>(name.size(), 31), face);
        m_out.Bytes(face, sizeof face);
        m_out.End();
        m_out.Record1(EMR_SELECTOBJECT, kFontSlot);
    }
    void Box(uint32_t type, const RECT& rect)
    {
        if (!m_penSelected && type != EMR_RECTANGLE)
            SelectPenBack();
        m_out.Begin(type);
        m_out.Rect(rect);
        m_out.End();
        if (!m_penSelected)
            SelectPenBack();
    }
    void SelectPenBack()
    {
        m_out.Record1(EMR_SELECTOBJECT, kPenSlot);
        m_penSelected = true;
    }
    void Text(LONG x, LONG y, UINT options, const RECT& clip, const CString& text, const TextAdvances* widths)
    {
        std::u16string units = Utf8ToUtf16(text);
        const uint32_t count = uint32_t(units.size());
        const uint32_t offString = 76;
        const uint32_t stringBytes = (count * 2 + 3) & ~3u;
        m_out.Begin(EMR_EXTTEXTOUTW);
        m_out.Rect(RECT{0, 0, -1, -1}); // bounds not given
        m_out.U32(1);                    // GM_COMPATIBLE
        m_out.F32(0);
        m_out.F32(0);
        m_out.I32(x);
        m_out.I32(y);
        m_out.U32(count);
        m_out.U32(offString);
        m_out.U32(options);
        m_out.Rect(clip);
        m_out.U32(offString + stringBytes);
        m_out.Bytes(units.data(), count * 2);
        for (uint32_t pad = count * 2; pad < stringBytes; ++pad)
            m_out.Bytes("", 1);
        // One advance per UTF-16 unit; a character of two units takes its advance on the first.
        std::vector<int> advances = widths && !widths->empty() ? widths->ToVector() : std::vector<int>();
        for (uint32_t i = 0; i < count; ++i)
            m_out.I32(i < advances.size() ? advances[i] : 0);
        m_out.End();
    }

    EmfBuilder& m_out;
    DrawState m_state;
    bool m_started = false;
    bool m_penMade = false, m_penSelected = false, m_brushMade = false, m_fontMade = false;
    int m_penStyle = 0, m_penWidth = 0, m_brushStyle = 0, m_brushHatch = 0;
    COLORREF m_penColor = 0, m_brushColor = 0;
};

// The device-pixel bounds of everything the list draws.
RECT DrawingBounds(const CDisplayList& list)
{
    bool any = false;
    RECT bounds = {0, 0, -1, -1};
    for (const DrawCall& call : list.Calls()) {
        const DrawState& st = list.StateOf(call);
        POINT a = AfxLogicalToDevice(st, POINT{call.rect.left, call.rect.top});
        POINT b = AfxLogicalToDevice(st, POINT{call.rect.right, call.rect.bottom});
        RECT r = Normalized(RECT{a.x, a.y, b.x, b.y});
        if (!any)
            bounds = r;
        bounds.left = std::min(bounds.left, r.left);
        bounds.top = std::min(bounds.top, r.top);
        bounds.right = std::max(bounds.right, r.right);
        bounds.bottom = std::max(bounds.bottom, r.bottom);
        any = true;
    }
    return bounds;
}

uint32_t ReadU32(const std::vector<unsigned char>& b, size_t at)
{
    uint32_t v = 0;
    if (at + 4 <= b.size())
        std::memcpy(&v, &b[at], 4);
    return v;
}
int32_t ReadI32(const std::vector<unsigned char>& b, size_t at)
{
    return int32_t(ReadU32(b, at));
}
RECT ReadRect(const std::vector<unsigned char>& b, size_t at)
{
    return RECT{ReadI32(b, at), ReadI32(b, at + 4), ReadI32(b, at + 8), ReadI32(b, at + 12)};
}

} // namespace

BOOL AfxWriteEnhMetaFile(LPCTSTR lpszPath, const CDisplayList& list, const RECT* lpBounds)
{
    EmfBuilder out;
    RECT bounds = lpBounds ? Normalized(*lpBounds) : DrawingBounds(list);
    // Header: bounds (device pixels, inclusive), frame (hundredths of a millimetre), signature,
    // version, size, records, handles, no description, no palette, the reference screen.
    out.Begin(EMR_HEADER);
    out.Rect(bounds);
    const double toFrame = 2540.0 / 96.0;
    out.Rect(RECT{LONG(bounds.left * toFrame), LONG(bounds.top * toFrame), LONG(bounds.right * toFrame),
                  LONG(bounds.bottom * toFrame)});
    out.U32(0x464D4520u);
    out.U32(0x10000u);
    out.U32(0); // nBytes, set below
    out.U32(0); // nRecords, set below
    out.U32(kSlots); // nHandles (16 bits) and the reserved 16 bits
    out.U32(0);
    out.U32(0);
    out.U32(0);
    out.I32(kMetaFileScreenWidth);
    out.I32(kMetaFileScreenHeight);
    out.I32(kMetaFileScreenWidth * 254 / 960);
    out.I32(kMetaFileScreenHeight * 254 / 960);
    out.End();

    EmfWriter writer(out);
    for (const DrawCall& call : list.Calls())
        writer.Call(call, list.StateOf(call));

    out.Begin(EMR_EOF);
    out.U32(0);
    out.U32(16);
    out.U32(20);
    out.End();

    uint32_t bytes = uint32_t(out.m_bytes.size());
    std::memcpy(&out.m_bytes[48], &bytes, 4);
    std::memcpy(&out.m_bytes[52], &out.m_records, 4);

    // Written beside the file and renamed over it when complete: a full disk leaves an earlier
    // picture whole and no cut one in its place.
    CReplacementFile file;
    if (!file.Open(NormalizePath(lpszPath)))
        return FALSE;
    if (std::fwrite(out.m_bytes.data(), 1, out.m_bytes.size(), file.GetStream()) != out.m_bytes.size()) {
        const int error = errno;
        file.Abandon();
        errno = error;
        return FALSE;
    }
    return file.Commit();
}

namespace {

// The bytes after its type and size that the reader takes from a record of the kind.
uint32_t EmfRecordPayload(uint32_t type)
{
    switch (type) {
    case EMR_SETMAPMODE:
    case EMR_SETTEXTCOLOR:
    case EMR_SETBKCOLOR:
    case EMR_SETBKMODE:
    case EMR_SELECTOBJECT:
    case EMR_DELETEOBJECT:
        return 4;
    case EMR_SETWINDOWORGEX:
    case EMR_SETVIEWPORTORGEX:
    case EMR_MOVETOEX:
    case EMR_LINETO:
        return 8;
    case EMR_CREATEBRUSHINDIRECT:
    case EMR_RECTANGLE:
    case EMR_ELLIPSE:
        return 16;
    case EMR_CREATEPEN:
    case EMR_POLYGON:
    case EMR_POLYLINE:
        return 20;
    case EMR_ROUNDRECT:
        return 24;
    case EMR_ARC:
        return 32;
    case EMR_EXTTEXTOUTW:
        return 64;
    case EMR_EXTCREATEFONTINDIRECTW:
        return 96;
    default:
        return 0;
    }
}

} // namespace

EnhMetaFileInfo AfxReadEnhMetaFile(LPCTSTR lpszPath)
{
    EnhMetaFileInfo info;
    std::vector<unsigned char> b;
    if (FILE* file = std::fopen(NormalizePath(lpszPath).GetString(), "rb")) {
        unsigned char chunk[65536];
        size_t n;
        while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0)
            b.insert(b.end(), chunk, chunk + n);
        std::fclose(file);
    }
    if (b.size() < 88 || ReadU32(b, 0) != EMR_HEADER || ReadU32(b, 40) != 0x464D4520u)
        return info;
    info.bounds = ReadRect(b, 8);
    info.frame = ReadRect(b, 24);
    info.bytes = ReadU32(b, 48);
    info.records = ReadU32(b, 52);
    info.valid = info.bytes == b.size();

    CDC dc;
    std::map<uint32_t, std::unique_ptr<CGdiObject>> objects;
    size_t at = 0;
    while (at + 8 <= b.size()) {
        uint32_t type = ReadU32(b, at);
        uint32_t size = ReadU32(b, at + 4);
        if (size < 8 || size % 4 || at + size > b.size()) {
            info.valid = false;
            break;
        }
        info.types.push_back(type);
        const size_t p = at + 8;
        // A record too short for what its kind reads is not trusted: the file is not valid, and
        // the record draws nothing.
        if (size - 8 < EmfRecordPayload(type)) {
            info.valid = false;
            at += size;
            continue;
        }
        switch (type) {
        case EMR_SETMAPMODE:
            dc.SetMapMode(ReadI32(b, p));
            break;
        case EMR_SETWINDOWORGEX:
            dc.SetWindowOrg(ReadI32(b, p), ReadI32(b, p + 4));
            break;
        case EMR_SETVIEWPORTORGEX:
            dc.SetViewportOrg(ReadI32(b, p), ReadI32(b, p + 4));
            break;
        case EMR_SETTEXTCOLOR:
            dc.SetTextColor(ReadU32(b, p));
            break;
        case EMR_SETBKCOLOR:
            dc.SetBkColor(ReadU32(b, p));
            break;
        case EMR_SETBKMODE:
            dc.SetBkMode(ReadI32(b, p));
            break;
        case EMR_CREATEPEN: {
            auto pen = std::make_unique<CPen>(ReadI32(b, p + 4), ReadI32(b, p + 8), ReadU32(b, p + 16));
            objects[ReadU32(b, p)] = std::move(pen);
            break;
        }
        case EMR_CREATEBRUSHINDIRECT: {
            auto brush = std::make_unique<CBrush>();
            int style = ReadI32(b, p + 4);
            COLORREF color = ReadU32(b, p + 8);
            if (style == BS_NULL)
                brush->Attach(GetStockObject(NULL_BRUSH));
            else if (style == BS_HATCHED)
                brush->CreateHatchBrush(ReadI32(b, p + 12), color);
            else
                brush->CreateSolidBrush(color);
            objects[ReadU32(b, p)] = std::move(brush);
            break;
        }
        case EMR_EXTCREATEFONTINDIRECTW: {
            LOGFONT lf = {};
            lf.lfHeight = ReadI32(b, p + 4);
            lf.lfWeight = ReadI32(b, p + 20);
            lf.lfItalic = b[p + 24];
            lf.lfUnderline = b[p + 25];
            lf.lfCharSet = b[p + 27];
            char16_t face[32] = {};
            std::memcpy(face, &b[p + 32], sizeof face);
            size_t len = 0;
            while (len < 31 && face[len])
                ++len;
            CString name = Utf16ToUtf8(face, len);
            std::strncpy(lf.lfFaceName, name.GetString(), LF_FACESIZE - 1);
            auto font = std::make_unique<CFont>();
            font->CreateFontIndirect(&lf);
            objects[ReadU32(b, p)] = std::move(font);
            break;
        }
        case EMR_SELECTOBJECT: {
            uint32_t handle = ReadU32(b, p);
            if (handle & kStock)
                dc.SelectObject(GetStockObject(int(handle & ~kStock)));
            else if (auto found = objects.find(handle); found != objects.end())
                dc.SelectObject(found->second->m_hObject);
            break;
        }
        case EMR_DELETEOBJECT:
            objects.erase(ReadU32(b, p));
            break;
        case EMR_RECTANGLE:
        case EMR_ELLIPSE: {
            RECT r = ReadRect(b, p);
            if (type == EMR_RECTANGLE)
                dc.Rectangle(&r);
            else
                dc.Ellipse(&r);
            break;
        }
        case EMR_ROUNDRECT: {
            RECT r = ReadRect(b, p);
            dc.RoundRect(&r, POINT{ReadI32(b, p + 16), ReadI32(b, p + 20)});
            break;
        }
        case EMR_ARC: {
            RECT r = ReadRect(b, p);
            dc.Arc(&r, POINT{ReadI32(b, p + 16), ReadI32(b, p + 20)}, POINT{ReadI32(b, p + 24), ReadI32(b, p + 28)});
            break;
        }
        case EMR_MOVETOEX:
            dc.MoveTo(ReadI32(b, p), ReadI32(b, p + 4));
            break;
        case EMR_LINETO:
            dc.LineTo(ReadI32(b, p), ReadI32(b, p + 4));
            break;
        case EMR_POLYGON:
        case EMR_POLYLINE: {
            uint32_t count = ReadU32(b, p + 16);
            std::vector<POINT> points;
            for (uint32_t i = 0; i < count && p + 20 + 8 * i + 8 <= at + size; ++i)
                points.push_back(POINT{ReadI32(b, p + 20 + 8 * i), ReadI32(b, p + 24 + 8 * i)});
            if (type == EMR_POLYGON)
                dc.Polygon(points.data(), (int)points.size());
            else
                dc.Polyline(points.data(), (int)points.size());
            break;
        }
        case EMR_EXTTEXTOUTW: {
            LONG x = ReadI32(b, p + 28), y = ReadI32(b, p + 32);
            uint32_t count = ReadU32(b, p + 36);
            uint32_t offString = ReadU32(b, p + 40);
            UINT options = ReadU32(b, p + 44);
            RECT clip = ReadRect(b, p + 48);
            // The string lies inside the record; its offset and length are counted in 64 bits,
            // so that no value of the file wraps round to a place outside it.
            if (count == 0 || uint64_t(offString) + uint64_t(count) * 2 > size)
                break;
            std::vector<char16_t> units(count);
            std::memcpy(units.data(), &b[at + offString], size_t(count) * 2);
            CString text = Utf16ToUtf8(units.data(), count);
            dc.ExtTextOut(x, y, options, &clip, text, nullptr);
            break;
        }
        default:
            break;
        }
        at += size;
        if (type == EMR_EOF)
            break;
    }
    if (info.types.size() != info.records || at != b.size())
        info.valid = false;
    info.drawing = dc.GetDisplayList();
    dc.SelectStockObject(WHITE_BRUSH);
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    return info;
}

CMetaFileDC::~CMetaFileDC()
{
    if (m_bOpen)
        DeleteEnhMetaFile(CloseEnhanced());
}

BOOL CMetaFileDC::CreateEnhanced(CDC*, LPCTSTR lpszFileName, LPCRECT, LPCTSTR)
{
    if (m_bOpen || !lpszFileName)
        return FALSE;
    // A name where no file can be written fails here; an earlier file there stays as it is until
    // Close replaces it whole.
    CString path = NormalizePath(lpszFileName);
    CReplacementFile probe;
    if (!probe.Open(path))
        return FALSE;
    probe.Abandon();
    m_strPath = path;
    m_bOpen = TRUE;
    m_bBounds = false;
    ClearDisplayList();
    return TRUE;
}

void CMetaFileDC::SetBoundsRect(LPCRECT lpRect)
{
    if (!lpRect)
        return;
    CRect r(*lpRect);
    LPtoDP(&r);
    m_bounds = Normalized(r);
    m_bBounds = true;
}

HENHMETAFILE CMetaFileDC::CloseEnhanced()
{
    if (!m_bOpen)
        return nullptr;
    m_bOpen = FALSE;
    BOOL written = AfxWriteEnhMetaFile(m_strPath, GetDisplayList(), m_bBounds ? &m_bounds : nullptr);
    const int error = errno;
    ClearDisplayList();
    if (!written) {
        errno = error;
        return nullptr;
    }
    return new EnhMetaFileHandle{m_strPath, {}};
}

BOOL DeleteEnhMetaFile(HENHMETAFILE hemf)
{
    if (!hemf)
        return FALSE;
    delete hemf;
    return TRUE;
}

HENHMETAFILE GetEnhMetaFile(LPCTSTR lpszFileName)
{
    if (!lpszFileName)
        return nullptr;
    CString path = NormalizePath(lpszFileName);
    std::vector<unsigned char> head(88);
    FILE* file = std::fopen(path.GetString(), "rb");
    if (!file)
        return nullptr;
    const size_t n = std::fread(head.data(), 1, head.size(), file);
    std::fclose(file);
    if (n < head.size() || ReadU32(head, 0) != EMR_HEADER || ReadU32(head, 40) != 0x464D4520u)
        return nullptr;
    return new EnhMetaFileHandle{path, {}};
}

UINT GetEnhMetaFileHeader(HENHMETAFILE hemf, UINT cbBuffer, ENHMETAHEADER* lpHeader)
{
    if (!hemf)
        return 0;
    std::vector<unsigned char> b(sizeof(ENHMETAHEADER), 0);
    FILE* file = std::fopen(hemf->path.GetString(), "rb");
    if (!file)
        return 0;
    const size_t n = std::fread(b.data(), 1, b.size(), file);
    std::fclose(file);
    if (n < 88 || ReadU32(b, 0) != EMR_HEADER || ReadU32(b, 40) != 0x464D4520u)
        return 0;
    // The writer's header ends after the reference sizes: what follows belongs to the records.
    const uint32_t headerSize = std::min<uint32_t>(ReadU32(b, 4), (uint32_t)sizeof(ENHMETAHEADER));
    std::fill(b.begin() + headerSize, b.end(), 0);
    ENHMETAHEADER header = {};
    header.iType = ReadU32(b, 0);
    header.nSize = ReadU32(b, 4);
    header.rclBounds = ReadRect(b, 8);
    header.rclFrame = ReadRect(b, 24);
    header.dSignature = ReadU32(b, 40);
    header.nVersion = ReadU32(b, 44);
    header.nBytes = ReadU32(b, 48);
    header.nRecords = ReadU32(b, 52);
    header.nHandles = WORD(ReadU32(b, 56) & 0xFFFF);
    header.sReserved = WORD(ReadU32(b, 56) >> 16);
    header.nDescription = ReadU32(b, 60);
    header.offDescription = ReadU32(b, 64);
    header.nPalEntries = ReadU32(b, 68);
    header.szlDevice.cx = ReadI32(b, 72);
    header.szlDevice.cy = ReadI32(b, 76);
    header.szlMillimeters.cx = ReadI32(b, 80);
    header.szlMillimeters.cy = ReadI32(b, 84);
    header.cbPixelFormat = ReadU32(b, 88);
    header.offPixelFormat = ReadU32(b, 92);
    header.bOpenGL = ReadU32(b, 96);
    if (lpHeader)
        std::memcpy(lpHeader, &header, std::min<size_t>(cbBuffer, sizeof header));
    return (UINT)sizeof header;
}

namespace {

// The records of a Windows metafile, built in memory: sizes count 16-bit words.
class WmfBuilder
{
public:
    void Begin(uint16_t function)
    {
        m_start = m_bytes.size();
        U32(0); // size, set by End
        U16(function);
    }
    void End()
    {
        if (m_bytes.size() % 2)
            m_bytes.push_back(0);
        const uint32_t words = uint32_t((m_bytes.size() - m_start) / 2);
        std::memcpy(&m_bytes[m_start], &words, 4);
        m_maxRecord = std::max(m_maxRecord, words);
    }
    void U16(uint16_t v)
    {
        unsigned char b[2];
        std::memcpy(b, &v, 2);
        m_bytes.insert(m_bytes.end(), b, b + 2);
    }
    void I16(int64_t v) { U16(uint16_t(int16_t(std::clamp<int64_t>(v, -32768, 32767)))); }
    void U32(uint32_t v)
    {
        unsigned char b[4];
        std::memcpy(b, &v, 4);
        m_bytes.insert(m_bytes.end(), b, b + 4);
    }
    void Bytes(const void* data, size_t n)
    {
        const unsigned char* p = static_cast<const unsigned char*>(data);
        m_bytes.insert(m_bytes.end(), p, p + n);
    }
    // A record of 16-bit parameters, in the order given.
    // Callers compute edges in 64 bits: a coordinate of a file may be any 32-bit value.
    void Record(uint16_t function, std::initializer_list<int64_t> params)
    {
        Begin(function);
        for (int64_t v : params)
            I16(v);
        End();
    }
    void Color(uint16_t function, COLORREF color)
    {
        Begin(function);
        U32(color);
        End();
    }
    std::vector<unsigned char> m_bytes;
    uint32_t m_maxRecord = 3;

private:
    size_t m_start = 0;
};

// Turns the calls of a display list into Windows-metafile records in screen pixels: objects are
// created when the state needs them, selected, and the object they replace deleted afterwards.
class WmfWriter
{
public:
    explicit WmfWriter(WmfBuilder& out) : m_out(out) {}

    void Call(const DrawCall& call, const DrawState& st)
    {
        State(st);
        auto pt = [&st](POINT p) { return AfxLogicalToDevice(st, p); };
        auto box = [&](const RECT& r) {
            POINT a = pt(POINT{r.left, r.top}), b = pt(POINT{r.right, r.bottom});
            return Normalized(RECT{a.x, a.y, b.x, b.y});
        };
        switch (call.kind) {
        case DrawCall::FillRect: {
            Brush(call.fillStyle, call.fillColor, call.fillHatch);
            Pen(PS_NULL, 0, 0);
            const RECT r = box(call.rect);
            // A rectangle drawn with no pen leaves its right and bottom edge out: one more pixel.
            m_out.Record(META_RECTANGLE, {int64_t(r.bottom) + 1, int64_t(r.right) + 1, r.top, r.left});
            break;
        }
        case DrawCall::Rectangle:
        case DrawCall::Ellipse: {
            Brush(st.brushStyle, st.brushColor, st.brushHatch);
            const RECT r = box(call.rect);
            m_out.Record(call.kind == DrawCall::Rectangle ? META_RECTANGLE : META_ELLIPSE,
                         {r.bottom, r.right, r.top, r.left});
            break;
        }
        case DrawCall::RoundRect: {
            Brush(st.brushStyle, st.brushColor, st.brushHatch);
            const RECT r = box(call.rect);
            const LONG w = AfxLogicalToDeviceExtent(st.mapMode, std::labs(call.clip.right));
            const LONG h = AfxLogicalToDeviceExtent(st.mapMode, std::labs(call.clip.bottom));
            m_out.Record(META_ROUNDRECT, {h, w, r.bottom, r.right, r.top, r.left});
            break;
        }
        case DrawCall::Line: {
            POINT a = pt(POINT{call.rect.left, call.rect.top}), b = pt(POINT{call.rect.right, call.rect.bottom});
            m_out.Record(META_MOVETO, {a.y, a.x});
            m_out.Record(META_LINETO, {b.y, b.x});
            break;
        }
        case DrawCall::Polygon:
        case DrawCall::Polyline: {
            if (call.kind == DrawCall::Polygon)
                Brush(st.brushStyle, st.brushColor, st.brushHatch);
            m_out.Begin(call.kind == DrawCall::Polygon ? META_POLYGON : META_POLYLINE);
            m_out.I16((LONG)call.points.size());
            for (const POINT& p : call.points) {
                POINT d = pt(p);
                m_out.I16(d.x);
                m_out.I16(d.y);
            }
            m_out.End();
            break;
        }
        case DrawCall::Arc: {
            const RECT r = box(call.rect);
            POINT start = call.points.size() > 0 ? pt(call.points[0]) : POINT{r.left, r.top};
            POINT end = call.points.size() > 1 ? pt(call.points[1]) : start;
            // Turning y downwards turns counter-clockwise into clockwise: the rays swap.
            if (st.mapMode != MM_TEXT)
                std::swap(start, end);
            m_out.Record(META_ARC, {end.y, end.x, start.y, start.x, r.bottom, r.right, r.top, r.left});
            break;
        }
        case DrawCall::DrawText: {
            const bool upwards = st.mapMode != MM_TEXT;
            const LONG lineHeight = std::labs(st.fontHeight) ? std::labs(st.fontHeight) : 16;
            int line = 0, start = 0;
            const CString& text = call.text;
            for (int i = 0; i <= text.GetLength(); ++i) {
                if (i < text.GetLength() && text[i] != '\n')
                    continue;
                const LONG dy = line * lineHeight;
                Text(pt(POINT{call.rect.left, upwards ? call.rect.top - dy : call.rect.top + dy}),
                     text.Mid(start, i - start));
                start = i + 1;
                ++line;
            }
            break;
        }
        case DrawCall::ExtTextOut:
            Text(pt(POINT{call.rect.left, call.rect.top}), call.text);
            break;
        case DrawCall::InvertRect:
        case DrawCall::Bitmap:
            break;
        }
    }
    // The object slots in use: the header's object count.
    uint16_t Objects() const { return (uint16_t)m_slots.size(); }

private:
    void State(const DrawState& st)
    {
        if (!m_started || st.textColor != m_state.textColor)
            m_out.Color(META_SETTEXTCOLOR, st.textColor);
        if (!m_started || st.bkColor != m_state.bkColor)
            m_out.Color(META_SETBKCOLOR, st.bkColor);
        if (!m_started || st.bkMode != m_state.bkMode)
            m_out.Record(META_SETBKMODE, {st.bkMode});
        if (!m_started || st.rop2 != m_state.rop2)
            m_out.Record(META_SETROP2, {st.rop2});
        Pen(st.penStyle, st.penStyle == PS_NULL ? 0 : AfxLogicalToDeviceExtent(st.mapMode, st.penWidth), st.penColor);
        if (!m_started || st.fontFace != m_state.fontFace || st.fontHeight != m_state.fontHeight ||
            st.fontWeight != m_state.fontWeight || st.fontItalic != m_state.fontItalic ||
            st.fontUnderline != m_state.fontUnderline || st.fontCharSet != m_state.fontCharSet || m_font < 0)
            Font(st);
        m_state = st;
        m_started = true;
    }
    int Allocate()
    {
        for (size_t i = 0; i < m_slots.size(); ++i)
            if (!m_slots[i]) {
                m_slots[i] = true;
                return (int)i;
            }
        m_slots.push_back(true);
        return (int)m_slots.size() - 1;
    }
    // Selects the new object and deletes the one it replaces.
    void Replace(int& current, int made)
    {
        m_out.Record(META_SELECTOBJECT, {made});
        if (current >= 0) {
            m_out.Record(META_DELETEOBJECT, {current});
            m_slots[(size_t)current] = false;
        }
        current = made;
    }
    void Pen(int style, LONG width, COLORREF color)
    {
        if (m_pen >= 0 && style == m_penStyle && width == m_penWidth && color == m_penColor)
            return;
        const int made = Allocate();
        m_out.Begin(META_CREATEPENINDIRECT);
        m_out.U16(uint16_t(style));
        m_out.I16(width);
        m_out.I16(0);
        m_out.U32(color);
        m_out.End();
        Replace(m_pen, made);
        m_penStyle = style;
        m_penWidth = width;
        m_penColor = color;
    }
    void Brush(int style, COLORREF color, int hatch)
    {
        if (m_brush >= 0 && style == m_brushStyle && color == m_brushColor && hatch == m_brushHatch)
            return;
        const int made = Allocate();
        m_out.Begin(META_CREATEBRUSHINDIRECT);
        m_out.U16(uint16_t(style));
        m_out.U32(color);
        m_out.U16(uint16_t(hatch));
        m_out.End();
        Replace(m_brush, made);
        m_brushStyle = style;
        m_brushColor = color;
        m_brushHatch = hatch;
    }
    void Font(const DrawState& st)
    {
        const int made = Allocate();
        m_out.Begin(META_CREATEFONTINDIRECT);
        const LONG height = AfxLogicalToDeviceExtent(st.mapMode, std::labs(st.fontHeight));
        m_out.I16(st.fontHeight < 0 ? -height : height);
        m_out.I16(0);
        m_out.I16(0);
        m_out.I16(0);
        m_out.I16(st.fontWeight);
        const unsigned char flags[8] = {st.fontItalic, st.fontUnderline, 0, st.fontCharSet, 0, 0, 0, 0};
        m_out.Bytes(flags, 8);
        char face[32] = {};
        std::strncpy(face, st.fontFace.GetString(), 31);
        m_out.Bytes(face, sizeof face);
        m_out.End();
        Replace(m_font, made);
    }
    void Text(POINT at, const CString& text)
    {
        m_out.Begin(META_TEXTOUT);
        m_out.I16(text.GetLength());
        m_out.Bytes(text.GetString(), (size_t)text.GetLength());
        if (text.GetLength() % 2)
            m_out.Bytes("", 1);
        m_out.I16(at.y);
        m_out.I16(at.x);
        m_out.End();
    }

    WmfBuilder& m_out;
    DrawState m_state;
    bool m_started = false;
    std::vector<bool> m_slots;
    int m_pen = -1, m_brush = -1, m_font = -1;
    int m_penStyle = 0, m_brushStyle = 0, m_brushHatch = 0;
    LONG m_penWidth = 0;
    COLORREF m_penColor = 0, m_brushColor = 0;
};

} // namespace

UINT GetWinMetaFileBits(HENHMETAFILE hemf, UINT cbData16, BYTE* pData16, int iMapMode, HDC)
{
    if (!hemf || iMapMode != MM_TEXT)
        return 0;
    if (!hemf->converted.empty()) {
        const UINT size = (UINT)hemf->converted.size();
        if (!pData16)
            return size;
        if (cbData16 < size)
            return 0;
        std::memcpy(pData16, hemf->converted.data(), size);
        return size;
    }
    EnhMetaFileInfo info = AfxReadEnhMetaFile(hemf->path);
    if (!info.valid)
        return 0;
    WmfBuilder out;
    // Header: a disk metafile of version 3; the size, object count and largest record follow.
    out.U16(1);
    out.U16(9);
    out.U16(0x0300);
    out.U32(0);
    out.U16(0);
    out.U32(0);
    out.U16(0);
    // The picture's frame: the bounds in screen pixels.
    const RECT& b = info.bounds;
    out.Record(META_SETMAPMODE, {MM_ANISOTROPIC});
    out.Record(META_SETWINDOWORG, {b.top, b.left});
    out.Record(META_SETWINDOWEXT, {int64_t(b.bottom) - b.top + 1, int64_t(b.right) - b.left + 1});
    WmfWriter writer(out);
    for (const DrawCall& call : info.drawing.Calls())
        writer.Call(call, info.drawing.StateOf(call));
    out.Record(META_EOF, {});

    const uint32_t words = uint32_t(out.m_bytes.size() / 2);
    std::memcpy(&out.m_bytes[6], &words, 4);
    const uint16_t objects = writer.Objects();
    std::memcpy(&out.m_bytes[10], &objects, 2);
    std::memcpy(&out.m_bytes[12], &out.m_maxRecord, 4);
    const UINT size = (UINT)out.m_bytes.size();
    hemf->converted = out.m_bytes;
    if (!pData16)
        return size;
    if (cbData16 < size)
        return 0;
    std::memcpy(pData16, out.m_bytes.data(), size);
    return size;
}
