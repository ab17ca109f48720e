#include "platform/ui/HeadlessScript.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/ModalScripts.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UiChecks.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::function<BOOL(HWND, const char*)>& PictureTaker()
{
    static std::function<BOOL(HWND, const char*)> taker;
    return taker;
}

struct Step
{
    int line = 0;
    std::string text;                       // the line as written, for messages
    std::string verb;
    std::vector<std::string> words;         // the words after the verb
    std::string rest;                       // the text after the first word after the verb
    std::vector<Step> inner;                // the steps of a dialog scope
};

struct ParseError
{
    int line;
    std::string reason;
};

std::string HeadlessScriptTrim(const std::string& s)
{
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return std::string();
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool ToNumber(const std::string& word, long& value)
{
    if (word.empty())
        return false;
    char* end = nullptr;
    value = std::strtol(word.c_str(), &end, 0);
    return end && *end == '\0';
}

// Reads steps up to the end of the text, or up to the "end" of the scope being read.
std::vector<Step> ParseSteps(std::istringstream& in, int& lineNo, bool inScope, int scopeLine)
{
    std::vector<Step> steps;
    std::string raw;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = HeadlessScriptTrim(raw);
        if (line.empty() || line[0] == '#')
            continue;
        Step step;
        step.line = lineNo;
        step.text = line;
        std::istringstream words(line);
        words >> step.verb;
        std::string word;
        while (words >> word)
            step.words.push_back(word);
        if (step.verb == "end") {
            if (!inScope)
                throw ParseError{lineNo, "\"end\" without a dialog scope"};
            return steps;
        }
        if (step.verb == "menu") {
            // The popup and the item, blanks inside them kept.
            step.rest = HeadlessScriptTrim(line.substr(4));
            if (step.rest.find('/') == std::string::npos)
                throw ParseError{lineNo, "\"menu\" takes a popup and an item: menu <popup>/<item>"};
        }
        if (step.verb == "picture") {
            // The file is the rest of the line, blanks inside it kept.
            step.rest = HeadlessScriptTrim(line.substr(7));
            if (step.rest.empty())
                throw ParseError{lineNo, "\"picture\" needs a file"};
        }
        if (step.verb == "dump") {
            // The control's id, then the file: the rest of the line, blanks inside it kept.
            size_t idStart = line.find_first_not_of(" \t", 4);
            size_t idEnd = idStart == std::string::npos ? std::string::npos : line.find_first_of(" \t", idStart);
            step.rest = idEnd == std::string::npos ? std::string() : HeadlessScriptTrim(line.substr(idEnd));
            if (step.rest.empty())
                throw ParseError{lineNo, "\"dump\" takes a control id and a file: dump <id> <file>"};
        }
        if (step.verb == "type") {
            // The text is everything after the control id, blanks inside it kept.
            size_t idStart = line.find_first_not_of(" \t", 4);
            size_t idEnd = idStart == std::string::npos ? std::string::npos : line.find_first_of(" \t", idStart);
            step.rest = idEnd == std::string::npos ? std::string() : line.substr(line.find_first_not_of(" \t", idEnd) == std::string::npos ? line.size() : line.find_first_not_of(" \t", idEnd));
            // A text between double quotes is typed without them, with the blanks at its ends.
            if (step.rest.size() >= 2 && step.rest.front() == '"' && step.rest.back() == '"')
                step.rest = step.rest.substr(1, step.rest.size() - 2);
        }
        static const std::pair<const char*, size_t> arity[] = {{"command", 1}, {"click", 1}, {"select", 2},
            {"doubleclick", 2}, {"wait", 1}, {"answer", 1}, {"dialog", 1}};
        bool known = step.verb == "type" || step.verb == "key" || step.verb == "menu" || step.verb == "picture" ||
                     step.verb == "dump";
        for (const auto& [verb, count] : arity) {
            if (step.verb == verb) {
                known = true;
                if (step.words.size() != count)
                    throw ParseError{lineNo, "\"" + step.verb + "\" takes " + std::to_string(count) + " argument(s)"};
            }
        }
        if (!known)
            throw ParseError{lineNo, "unknown step \"" + step.verb + "\""};
        if ((step.verb == "type" || step.verb == "key") && step.words.empty())
            throw ParseError{lineNo, "\"" + step.verb + "\" needs an argument"};
        if (step.verb == "dialog")
            step.inner = ParseSteps(in, lineNo, true, lineNo);
        steps.push_back(std::move(step));
    }
    if (inScope)
        throw ParseError{scopeLine, "the dialog scope is not closed with \"end\""};
    return steps;
}

std::string Demangled(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}

class CScriptPlayer
{
public:
    explicit CScriptPlayer(std::string scriptName) : m_scriptName(std::move(scriptName)) {}

    // The first fault of the run: the step being played when it happened, and what went wrong.
    void Fail(const std::string& what)
    {
        if (m_failed)
            return;
        m_failed = true;
        if (m_current)
            std::fprintf(stderr, "%s:%d: step \"%s\" failed: %s\n", m_scriptName.c_str(), m_current->line,
                         m_current->text.c_str(), what.c_str());
        else
            std::fprintf(stderr, "%s: %s\n", m_scriptName.c_str(), what.c_str());
        std::fflush(stderr);
    }

    bool Failed() const { return m_failed; }

    void Play(const std::vector<Step>& steps)
    {
        for (const Step& step : steps) {
            if (m_failed)
                return;
            const Step* outer = m_current;
            m_current = &step;
            Do(step);
            AfxPumpPendingMessages();
            m_current = outer;
        }
    }

    // What is left when the steps are done: scopes whose dialog never opened, answers never used.
    void CheckLeftovers()
    {
        if (m_failed)
            return;
        if (m_openScopes > 0) {
            m_current = m_lastScope;
            Fail("its dialog never opened");
            return;
        }
        if (CMessageBoxService::Instance().PendingAnswers() > 0) {
            m_current = m_lastAnswer;
            Fail("no message box came to take the answer");
        }
    }

    const Step* m_current = nullptr;

private:
    void Do(const Step& step)
    {
        long a = 0, b = 0;
        auto number = [&](size_t i, long& out) {
            if (i >= step.words.size() || !ToNumber(step.words[i], out)) {
                Fail("\"" + (i < step.words.size() ? step.words[i] : std::string()) + "\" is not a number");
                return false;
            }
            return true;
        };
        BOOL done = TRUE;
        if (step.verb == "command") {
            if (!number(0, a))
                return;
            done = UserCommand((UINT)a);
            if (!done)
                Fail("the command is disabled or has no handler");
            return;
        }
        if (step.verb == "menu") {
            PickMenuItem(step.rest);
            return;
        }
        if (step.verb == "picture") {
            CWinApp* app = AfxGetApp();
            CWnd* pMain = app ? app->m_pMainWnd : nullptr;
            if (!PictureTaker())
                Fail("there is no screen to take a picture of (the program runs without a display)");
            else if (!pMain || !PictureTaker()(pMain->GetSafeHwnd(), step.rest.c_str()))
                Fail("the picture of the main window could not be saved");
            return;
        }
        if (step.verb == "dump") {
            if (number(0, a))
                Dump((int)a, step.rest);
            return;
        }
        if (step.verb == "click") {
            if (number(0, a))
                done = UserClick((int)a);
        } else if (step.verb == "type") {
            if (number(0, a))
                done = UserType((int)a, step.rest.c_str());
        } else if (step.verb == "select" || step.verb == "doubleclick") {
            if (number(0, a) && number(1, b))
                done = step.verb == "select" ? UserSelect((int)a, (int)b) : UserDoubleClick((int)a, (int)b);
        } else if (step.verb == "key") {
            if (!number(0, a))
                return;
            UINT modifiers = 0;
            for (size_t i = 1; i < step.words.size(); ++i) {
                if (step.words[i] == "shift")
                    modifiers |= MK_SHIFT;
                else if (step.words[i] == "ctrl")
                    modifiers |= MK_CONTROL;
                else if (step.words[i] == "alt")
                    modifiers |= AFX_MK_ALT;
                else
                    Fail("unknown key modifier \"" + step.words[i] + "\"");
            }
            done = UserKey((UINT)a, modifiers);
        } else if (step.verb == "wait") {
            if (number(0, a))
                AdvanceClock((DWORD)a);
        } else if (step.verb == "answer") {
            static const std::pair<const char*, int> names[] = {{"ok", IDOK}, {"cancel", IDCANCEL}, {"abort", IDABORT},
                {"retry", IDRETRY}, {"ignore", IDIGNORE}, {"yes", IDYES}, {"no", IDNO}};
            long answer = -1;
            for (const auto& [name, id] : names)
                if (step.words[0] == name)
                    answer = id;
            if (answer < 0 && !number(0, answer))
                return;
            CMessageBoxService::Instance().QueueAnswer((int)answer);
            m_lastAnswer = &step;
        } else if (step.verb == "dialog") {
            InstallScope(step);
        }
        if (!done && !m_failed)
            Fail("the control cannot take this action now (hidden or disabled)");
    }

    // A menu text as a person reads it: without "&" and without the key shown after a tab.
    static std::string MenuText(CString text)
    {
        int tab = text.Find('\t');
        if (tab >= 0)
            text = text.Left(tab);
        text.Remove('&');
        return HeadlessScriptTrim(text.GetString());
    }

    void PickMenuItem(const std::string& path)
    {
        const std::string popupText = HeadlessScriptTrim(path.substr(0, path.find('/')));
        const std::string itemText = HeadlessScriptTrim(path.substr(path.find('/') + 1));
        CWinApp* app = AfxGetApp();
        CWnd* pMain = app ? app->m_pMainWnd : nullptr;
        CMenu* pBar = pMain ? pMain->GetMenu() : nullptr;
        if (!pBar) {
            Fail("the main window has no menu bar");
            return;
        }
        std::string shown;
        for (UINT i = 0; i < pBar->GetMenuItemCount(); ++i) {
            CString text;
            pBar->GetMenuString(i, text, MF_BYPOSITION);
            shown += (shown.empty() ? "" : ", ") + MenuText(text);
            CMenu* pPopup = pBar->GetSubMenu((int)i);
            if (!pPopup || MenuText(text) != popupText)
                continue;
            // Opening the popup lets the window bring its items up to date.
            pMain->SendMessage(WM_INITMENUPOPUP, (WPARAM)pPopup->m_hMenu, (LPARAM)i);
            std::string items;
            for (UINT j = 0; j < pPopup->GetMenuItemCount(); ++j) {
                CString item;
                pPopup->GetMenuString(j, item, MF_BYPOSITION);
                items += (items.empty() ? "" : ", ") + MenuText(item);
                if (MenuText(item) != itemText || pPopup->GetSubMenu((int)j))
                    continue;
                const UINT id = pPopup->GetMenuItemID((int)j);
                if (pPopup->GetMenuState(j, MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED))
                    Fail("the item \"" + itemText + "\" is grayed");
                else if (!UserCommand(id))
                    Fail("the command is disabled or has no handler");
                return;
            }
            Fail("the menu \"" + popupText + "\" has no item \"" + itemText + "\" (it has: " + items + ")");
            return;
        }
        Fail("the menu bar has no menu \"" + popupText + "\" (it has: " + shown + ")");
    }

    // Asks the window to paint now and writes what it drew.
    void Dump(int nID, const std::string& file)
    {
        HWND hWnd = nullptr;
        if (nID == 0) {
            CWinApp* app = AfxGetApp();
            auto* pFrame = app ? dynamic_cast<CFrameWnd*>(app->m_pMainWnd) : nullptr;
            CView* pView = pFrame ? pFrame->GetActiveView() : nullptr;
            if (!pView) {
                Fail("the main frame has no active view");
                return;
            }
            hWnd = pView->GetSafeHwnd();
        } else {
            hWnd = AfxFindUserControl(nID);
            if (!hWnd) {
                Fail("the active window has no control " + std::to_string(nID));
                return;
            }
        }
        std::string text;
        AfxSetPaintObserver([&](HWND hPainted, const CDisplayList& list) {
            if (hPainted == hWnd)
                text = DumpText(list);
        });
        ::InvalidateRect(hWnd, nullptr, TRUE);
        ::SendMessage(hWnd, WM_PAINT, 0, 0);
        AfxSetPaintObserver(nullptr);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out)
            Fail("the file \"" + file + "\" cannot be written");
    }

    // FNV-1a over the bytes, 32 bits.
    static uint32_t Checksum(const std::vector<unsigned char>& bytes)
    {
        uint32_t hash = 2166136261u;
        for (unsigned char byte : bytes)
            hash = (hash ^ byte) * 16777619u;
        return hash;
    }

    static std::string DumpText(const CDisplayList& list)
    {
        std::string text;
        for (const DrawCall& call : list.Calls()) {
            text += CDisplayList::DumpCall(call, list.StateOf(call)).GetString();
            if (call.kind == DrawCall::Bitmap && call.bitmap && !call.bitmap->encoded.empty()) {
                char extra[64];
                std::snprintf(extra, sizeof extra, " bytes=%zu fnv1a=%08x", call.bitmap->encoded.size(),
                              Checksum(call.bitmap->encoded));
                text += extra;
            }
            text += "\n";
        }
        return text;
    }

    void InstallScope(const Step& step)
    {
        long id = 0;
        const bool byTemplate = ToNumber(step.words[0], id);
        const std::string className = step.words[0];
        ++m_openScopes;
        m_lastScope = &step;
        CModalScripts::Instance().AddMatching(
            [=](const CDialog& dialog) {
                return byTemplate ? dialog.GetTemplateID() == (UINT)id : Demangled(typeid(dialog)) == className;
            },
            [this, &step](CDialog& dialog) {
                --m_openScopes;
                const Step* outer = m_current;
                m_current = &step;
                Play(step.inner);
                AfxPumpPendingMessages();
                if (dialog.ContinueModal())
                    Fail("the dialog was left open");
                m_current = outer;
            });
    }

    std::string m_scriptName;
    bool m_failed = false;
    int m_openScopes = 0;
    const Step* m_lastScope = nullptr;
    const Step* m_lastAnswer = nullptr;
};

} // namespace

void AfxSetScriptPictureTaker(std::function<BOOL(HWND, const char*)> taker)
{
    PictureTaker() = std::move(taker);
}

int AfxRunHeadlessScript(int argc, char** argv, const char* scriptText, const char* scriptName)
{
    std::vector<Step> steps;
    try {
        std::istringstream in(scriptText ? scriptText : "");
        int lineNo = 0;
        steps = ParseSteps(in, lineNo, false, 0);
    } catch (const ParseError& e) {
        std::fprintf(stderr, "%s:%d: %s\n", scriptName, e.line, e.reason.c_str());
        return 1;
    }
    CScriptPlayer player(scriptName);
    AfxSetUiFaultHandler([&](const CString& what) { player.Fail(what.GetString()); });
    CMessageBoxService::Instance().SetStrict(true, [&](const MessageBoxRecord& box, LPCTSTR problem) {
        player.Fail(std::string(problem) + ": \"" + box.text.GetString() + "\"");
    });
    bool started = false;
    AfxSetAfterInitInstance([&]() {
        started = true;
        AfxPumpPendingMessages();
        player.Play(steps);
        player.CheckLeftovers();
        player.m_current = nullptr;
        // At the end the main window is closed through its close path, as a user closes it.
        CWinApp* app = AfxGetApp();
        CWnd* pMain = app ? app->m_pMainWnd : nullptr;
        if (pMain && ::IsWindow(pMain->GetSafeHwnd()))
            pMain->SendMessage(WM_CLOSE);
        AfxPumpPendingMessages();
    });
    int code = AfxWinMain(argc, argv);
    AfxSetAfterInitInstance(nullptr);
    AfxSetUiFaultHandler(nullptr);
    CMessageBoxService::Instance().SetStrict(false);
    if (!started) {
        player.Fail("the program did not start (InitInstance failed)");
        return 1;
    }
    return player.Failed() ? 1 : code;
}

int AfxRunHeadless(int argc, char** argv)
{
    const char* path = std::getenv(AFX_HEADLESS_SCRIPT_VARIABLE);
    if (!path || !*path)
        return AfxWinMain(argc, argv);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: the script cannot be read\n", path);
        return 1;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return AfxRunHeadlessScript(argc, argv, text.c_str(), path);
}
