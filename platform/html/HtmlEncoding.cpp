// Reading page files: the encoding of the bytes and their conversion to UTF-8.

#include "platform/core/Path.h"
#include "platform/html/HtmlDom.h"

#include <iconv.h>

#include <cctype>
#include <cerrno>
#include <fstream>

namespace {

bool ValidUtf8(const std::string& s)
{
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        const unsigned char c = (unsigned char)s[i];
        int extra = 0;
        if (c < 0x80)
            extra = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            extra = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            extra = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            extra = 3;
        else
            return false;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= n || ((unsigned char)s[i + k] & 0xC0) != 0x80)
                return false;
        }
        i += extra + 1;
    }
    return true;
}

// The charset a meta element declares in the first 1024 bytes (charset="..." or the
// http-equiv content's "charset=..."), upper case; empty when none is declared.
std::string DeclaredCharset(const std::string& bytes)
{
    std::string head = bytes.substr(0, 1024);
    for (char& c : head)
        c = (char)std::tolower((unsigned char)c);
    size_t pos = 0;
    while ((pos = head.find("<meta", pos)) != std::string::npos) {
        const size_t end = head.find('>', pos);
        const std::string tag = head.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        pos += 5;
        const size_t at = tag.find("charset");
        if (at == std::string::npos)
            continue;
        size_t i = at + 7;
        while (i < tag.size() && std::isspace((unsigned char)tag[i]))
            ++i;
        if (i >= tag.size() || tag[i] != '=')
            continue;
        ++i;
        while (i < tag.size() && (std::isspace((unsigned char)tag[i]) || tag[i] == '"' || tag[i] == '\''))
            ++i;
        std::string name;
        while (i < tag.size() && (std::isalnum((unsigned char)tag[i]) || tag[i] == '-' || tag[i] == '_' || tag[i] == ':'))
            name += (char)std::toupper((unsigned char)tag[i++]);
        if (!name.empty())
            return name;
    }
    return std::string();
}

// Converts with iconv; a byte sequence that the encoding does not know becomes U+FFFD.
bool Convert(const std::string& from, const std::string& bytes, std::string& out)
{
    iconv_t cd = iconv_open("UTF-8", from.c_str());
    if (cd == (iconv_t)-1)
        return false;
    out.clear();
    out.reserve(bytes.size() * 3 / 2 + 16);
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    char buffer[8192];
    while (inLeft > 0) {
        char* o = buffer;
        size_t oLeft = sizeof buffer;
        const size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
        out.append(buffer, o - buffer);
        if (r == (size_t)-1) {
            if (errno == E2BIG)
                continue;
            // An invalid or cut sequence: mark it and go on after its first byte.
            out += "\xEF\xBF\xBD";
            ++in;
            --inLeft;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(cd);
    return true;
}

}  // namespace

CHtmlSource DecodeHtmlBytes(const std::string& bytes)
{
    CHtmlSource source;
    auto starts = [&](const char* mark, size_t n) { return bytes.size() >= n && bytes.compare(0, n, mark, n) == 0; };
    std::string encoding;
    std::string body = bytes;
    if (starts("\xEF\xBB\xBF", 3)) {
        encoding = "UTF-8";
        body = bytes.substr(3);
    } else if (starts("\xFF\xFE", 2)) {
        encoding = "UTF-16LE";
        body = bytes.substr(2);
    } else if (starts("\xFE\xFF", 2)) {
        encoding = "UTF-16BE";
        body = bytes.substr(2);
    } else {
        encoding = DeclaredCharset(bytes);
        // Pages that call themselves GB2312 are written in its GBK extension as a rule.
        if (encoding == "GB2312" || encoding == "X-GBK" || encoding == "CP936")
            encoding = "GBK";
        if (encoding.empty())
            encoding = ValidUtf8(bytes) ? "UTF-8" : "GBK";
    }
    source.strEncoding = CString(encoding);
    if (encoding == "UTF-8" || encoding == "UTF8") {
        if (ValidUtf8(body))
            source.text = body;
        else
            Convert("UTF-8", body, source.text);
        return source;
    }
    if (!Convert(encoding, body, source.text)) {
        // An encoding iconv does not know: read the bytes as UTF-8 where they are.
        source.strEncoding = "UTF-8";
        Convert("UTF-8", body, source.text);
    }
    return source;
}

BOOL IsHtmlFileAddress(const CString& address)
{
    std::string a = address.Str();
    size_t i = 0;
    while (i < a.size() && (std::isalnum((unsigned char)a[i]) || a[i] == '+' || a[i] == '-' || a[i] == '.'))
        ++i;
    if (i > 1 && i < a.size() && a[i] == ':') {
        std::string scheme = a.substr(0, i);
        for (char& c : scheme)
            c = (char)std::tolower((unsigned char)c);
        return scheme == "file";
    }
    return !a.empty();  // a path (a drive letter is one character before ':')
}

CString HtmlFilePath(const CString& address)
{
    std::string a = address.Str();
    if (a.size() >= 5) {
        std::string scheme = a.substr(0, 5);
        for (char& c : scheme)
            c = (char)std::tolower((unsigned char)c);
        if (scheme == "file:") {
            a = a.substr(5);
            if (a.rfind("//", 0) == 0) {
                a = a.substr(2);
                const size_t slash = a.find('/');
                a = slash == std::string::npos ? std::string() : a.substr(slash);
            }
            // %xx escapes of the address.
            std::string out;
            for (size_t i = 0; i < a.size(); ++i) {
                if (a[i] == '%' && i + 2 < a.size() && std::isxdigit((unsigned char)a[i + 1]) &&
                    std::isxdigit((unsigned char)a[i + 2])) {
                    out += (char)std::stoi(a.substr(i + 1, 2), nullptr, 16);
                    i += 2;
                } else {
                    out += a[i];
                }
            }
            return CString(out);
        }
    }
    return address;
}

CHtmlSource ReadHtmlFile(const CString& path)
{
    CHtmlSource source;
    const CString file = NormalizePath(HtmlFilePath(path));
    std::ifstream in(file.GetString(), std::ios::binary | std::ios::ate);
    if (!in) {
        source.strError = "The web page '" + path + "' cannot be read.";
        return source;
    }
    const std::streamoff size = in.tellg();
    if (size < 0 || (size_t)size > HTML_PAGE_LIMIT) {
        source.strError = "The web page '" + path + "' is larger than 32 MB and is not shown.";
        return source;
    }
    std::string bytes((size_t)size, '\0');
    in.seekg(0);
    in.read(bytes.data(), size);
    if (!in) {
        source.strError = "The web page '" + path + "' cannot be read.";
        return source;
    }
    return DecodeHtmlBytes(bytes);
}
