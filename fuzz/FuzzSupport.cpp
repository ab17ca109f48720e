#include "fuzz/FuzzSupport.h"

#include "app/ToolServices.h"
#include "common/Globals.h"
#include "platform/core/Path.h"
#include "platform/sys/Exit.h"
#include "platform/ui/MessageBox.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

constexpr std::string_view kOptionsHead = "%%OPTIONS";

// FNV-1a: a stable hash, so that an input always gets the same answers.
uint64_t HashBytes(const uint8_t* data, size_t size)
{
    uint64_t hash = 1469598103934665603ULL;
    for (size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 1099511628211ULL;
    return hash;
}

[[noreturn]] void ThrowFuzzProgramExit(int code)
{
    throw FuzzProgramExit{code};
}

// The presenter's state for the current input: the next box takes button `next` (modulo the
// box's buttons), and each box moves it on by one.
uint64_t g_nextAnswer = 0;

} // namespace

CFuzzInput::CFuzzInput(const uint8_t* data, size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    m_content = input;
    if (input.substr(0, kOptionsHead.size()) == kOptionsHead) {
        size_t end = input.find('\n');
        std::string_view line = input.substr(kOptionsHead.size(), end == std::string_view::npos ? std::string_view::npos : end - kOptionsHead.size());
        m_content = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        size_t at = 0;
        while (at < line.size()) {
            size_t blank = line.find_first_of(" \t\r", at);
            if (blank == std::string_view::npos)
                blank = line.size();
            if (blank > at)
                m_options.emplace_back(line.substr(at, blank - at));
            at = blank + 1;
        }
    }

    g_nextAnswer = HashBytes(data, size);
    for (const std::string& option : m_options)
        if (option.rfind("answer=", 0) == 0)
            g_nextAnswer = std::strtoull(option.c_str() + 7, nullptr, 10);

    CMessageBoxService& boxes = CMessageBoxService::Instance();
    boxes.ClearRecords();
    boxes.ClearAnswers();
    boxes.SetStrict(false);
    boxes.SetPresenter([](const MessageBoxRecord& box) {
        std::vector<int> buttons = CMessageBoxService::Buttons(box.type);
        return buttons[g_nextAnswer++ % buttons.size()];
    });
    AfxSetExitProgramHandler(&ThrowFuzzProgramExit);
    NativeLanguageMode = HasOption("native") ? 1 : 0;
    if (ProgramDirectory.IsEmpty()) {
        ProgramDirectory = AfxGetProgramFolder();
        InstallToolServices();
    }
}

bool CFuzzInput::HasOption(std::string_view word) const
{
    for (const std::string& option : m_options)
        if (option == word)
            return true;
    return false;
}

bool CFuzzInput::SplitAtMarkerLine(std::string_view text, std::string_view marker, std::string_view& before,
                                   std::string_view& after)
{
    size_t lineStart = 0;
    while (lineStart <= text.size()) {
        size_t lineEnd = text.find('\n', lineStart);
        std::string_view line = text.substr(lineStart, lineEnd == std::string_view::npos ? std::string_view::npos : lineEnd - lineStart);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line == marker) {
            size_t cut = lineStart;
            if (cut > 0 && text[cut - 1] == '\n')
                --cut;
            if (cut > 0 && text[cut - 1] == '\r')
                --cut;
            before = text.substr(0, cut);
            after = lineEnd == std::string_view::npos ? std::string_view() : text.substr(lineEnd + 1);
            return true;
        }
        if (lineEnd == std::string_view::npos)
            break;
        lineStart = lineEnd + 1;
    }
    before = text;
    after = std::string_view();
    return false;
}

std::vector<std::string_view> CFuzzInput::SplitAtNul(std::string_view text)
{
    std::vector<std::string_view> parts;
    size_t at = 0;
    for (;;) {
        size_t nul = text.find('\0', at);
        if (nul == std::string_view::npos) {
            parts.push_back(text.substr(at));
            return parts;
        }
        parts.push_back(text.substr(at, nul - at));
        at = nul + 1;
    }
}

const CString& FuzzFolder()
{
    static const CString folder = [] {
        namespace fs = std::filesystem;
        std::error_code error;
        fs::path base = fs::temp_directory_path(error);
        if (error)
            base = "/tmp";
        std::string pattern = (base / "orvo-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        static const std::string made = pattern;
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(made, ignored);
        });
        return CString(pattern.c_str()) + "/";
    }();
    return folder;
}

void WriteFuzzFile(const CString& path, std::string_view bytes)
{
    std::ofstream out(path.GetString(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), (std::streamsize)bytes.size());
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.GetString());
        std::abort();
    }
}

std::string ReadFuzzFile(const CString& path)
{
    std::ifstream in(path.GetString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
