#include "testing/HeadlessBrowser.h"

#include "platform/ui/Keyboard.h"
#include "testing/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const char* const kChromium = "/usr/bin/chromium";
// No answer of the browser takes longer, a page's load included, on a busy machine.
constexpr int kWaitMilliseconds = 60000;

std::string JsonQuote(const std::string& text)
{
    std::string quoted = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += (char)c;
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            quoted += escaped;
        } else {
            quoted += (char)c;
        }
    }
    return quoted + "\"";
}

size_t SkipBlanks(const std::string& json, size_t at)
{
    while (at < json.size() && (json[at] == ' ' || json[at] == '\t' || json[at] == '\r' || json[at] == '\n'))
        ++at;
    return at;
}

// The end of the JSON value that begins at the position (after blanks).
size_t SkipValue(const std::string& json, size_t at)
{
    at = SkipBlanks(json, at);
    if (at >= json.size())
        return at;
    if (json[at] == '"') {
        for (++at; at < json.size() && json[at] != '"'; ++at)
            if (json[at] == '\\')
                ++at;
        return at + 1;
    }
    if (json[at] == '{' || json[at] == '[') {
        int depth = 0;
        for (; at < json.size(); ++at) {
            if (json[at] == '"') {
                at = SkipValue(json, at) - 1;
            } else if (json[at] == '{' || json[at] == '[') {
                ++depth;
            } else if ((json[at] == '}' || json[at] == ']') && --depth == 0) {
                return at + 1;
            }
        }
        return at;
    }
    while (at < json.size() && json[at] != ',' && json[at] != '}' && json[at] != ']')
        ++at;
    return at;
}

// A string literal's text, in UTF-8.
std::string JsonText(const std::string& literal)
{
    std::string text;
    for (size_t at = 1; at + 1 < literal.size(); ++at) {
        if (literal[at] != '\\') {
            text += literal[at];
            continue;
        }
        const char c = literal[++at];
        switch (c) {
        case 'n': text += '\n'; break;
        case 'r': text += '\r'; break;
        case 't': text += '\t'; break;
        case 'b': text += '\b'; break;
        case 'f': text += '\f'; break;
        case 'u': {
            unsigned long code = std::strtoul(literal.substr(at + 1, 4).c_str(), nullptr, 16);
            at += 4;
            // A character beyond the first plane comes as two halves.
            if (code >= 0xD800 && code < 0xDC00 && literal.compare(at + 1, 2, "\\u") == 0) {
                const unsigned long low = std::strtoul(literal.substr(at + 3, 4).c_str(), nullptr, 16);
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                at += 6;
            }
            text += AfxTextOfChar((UINT)code).GetString();
            break;
        }
        default: text += c; break;
        }
    }
    return text;
}

// The value of a member of the JSON object, as JSON; "" when it has none.
std::string Member(const std::string& object, const std::string& name)
{
    size_t at = SkipBlanks(object, 0);
    if (at >= object.size() || object[at] != '{')
        return std::string();
    ++at;
    while (true) {
        at = SkipBlanks(object, at);
        if (at >= object.size() || object[at] != '"')
            return std::string();
        const size_t keyEnd = SkipValue(object, at);
        const std::string key = JsonText(object.substr(at, keyEnd - at));
        at = SkipBlanks(object, keyEnd);
        if (at >= object.size() || object[at] != ':')
            return std::string();
        const size_t valueAt = SkipBlanks(object, at + 1), valueEnd = SkipValue(object, valueAt);
        if (key == name)
            return object.substr(valueAt, valueEnd - valueAt);
        at = SkipBlanks(object, valueEnd);
        if (at >= object.size() || object[at] != ',')
            return std::string();
        ++at;
    }
}

// A descriptor of the pipe above the ones the child is given, so that moving it onto 3 or 4
// never meets itself.
int Above(int fd)
{
    const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 10);
    ::close(fd);
    return moved;
}

} // namespace

std::string HeadlessBrowser::MissingReason()
{
    if (!fs::exists(kChromium))
        return std::string("Chromium is not installed (") + kChromium + "; Debian package chromium, which ./orvo.sh installs).";
    return std::string();
}

HeadlessBrowser::HeadlessBrowser()
{
    m_problem = MissingReason();
    if (!m_problem.empty())
        return;
    // Under /tmp: the browser's socket that keeps it to one process per profile needs a short path.
    std::string folder = "/tmp/orvo-chromium-XXXXXX";
    if (!::mkdtemp(folder.data())) {
        m_problem = "No folder for the browser's profile could be made.";
        return;
    }
    m_folder = folder;
    int commands[2], answers[2];
    if (::pipe(commands) != 0 || ::pipe(answers) != 0) {
        m_problem = "No pipes to the browser could be made.";
        return;
    }
    const int commandsRead = Above(commands[0]), answersWrite = Above(answers[1]);
    m_toBrowser = Above(commands[1]);
    m_fromBrowser = Above(answers[0]);
    // A write to a browser that has ended fails instead of ending the test.
    ::signal(SIGPIPE, SIG_IGN);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = m_folder + "/browser.log";
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_adddup2(&actions, commandsRead, 3);
    posix_spawn_file_actions_adddup2(&actions, answersWrite, 4);
    // Chromium's sandbox cannot start as root, and needs user namespaces elsewhere; the browser
    // only ever shows the test's own pages from loopback.
    const std::string profile = "--user-data-dir=" + m_folder + "/profile";
    const char* argv[] = {kChromium, "--headless", "--no-sandbox", "--disable-gpu", "--remote-debugging-pipe",
                          profile.c_str(), "--no-first-run", "--no-default-browser-check", "--disable-extensions",
                          "--disable-background-networking", "--disable-sync", "about:blank", nullptr};
    // The environment of the test, with a home and temporary folder of the browser's own.
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "HOME=", 5) != 0 && std::strncmp(*variable, "XDG_CACHE_HOME=", 15) != 0 &&
            std::strncmp(*variable, "TMPDIR=", 7) != 0)
            variables.push_back(*variable);
    variables.push_back("HOME=" + m_folder);
    variables.push_back("TMPDIR=" + m_folder);
    variables.push_back("XDG_CACHE_HOME=" + m_folder + "/cache");
    std::vector<char*> env;
    for (std::string& variable : variables)
        env.push_back(variable.data());
    env.push_back(nullptr);
    const int spawned = posix_spawn(&m_pid, kChromium, &actions, nullptr, const_cast<char**>(argv), env.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(commandsRead);
    ::close(answersWrite);
    if (spawned != 0) {
        m_pid = -1;
        m_problem = std::string("chromium could not be started: ") + std::strerror(spawned);
        return;
    }
    // A page of its own, and a session with it that reports its loads.
    const std::string target = Member(Command("Target.createTarget", "{\"url\":\"about:blank\"}", false), "targetId");
    if (target.empty())
        return;
    m_session = JsonText(Member(
        Command("Target.attachToTarget", "{\"targetId\":" + target + ",\"flatten\":true}", false), "sessionId"));
    if (!m_session.empty())
        Command("Page.enable", "{}");
}

HeadlessBrowser::~HeadlessBrowser()
{
    if (m_pid > 0) {
        // Asked to close, the browser ends with its page processes; else it is killed.
        if (m_problem.empty())
            Command("Browser.close", "{}", false);
        AwaitOrKill(m_pid);
    }
    for (int fd : {m_toBrowser, m_fromBrowser})
        if (fd >= 0)
            ::close(fd);
    if (!m_folder.empty()) {
        std::error_code error;
        fs::remove_all(m_folder, error);
    }
}

std::string HeadlessBrowser::Explain() const
{
    std::string text = m_problem;
    if (!m_folder.empty()) {
        // Without the lines about the session bus, which a test's machine has none of.
        std::ifstream in(m_folder + "/browser.log");
        std::string log, line;
        while (std::getline(in, line))
            if (line.find("dbus") == std::string::npos)
                log += line + "\n";
        if (log.size() > 4000)
            log = "..." + log.substr(log.size() - 4000);
        text += "\nbrowser's log:\n" + log;
    }
    return text;
}

bool HeadlessBrowser::Read(std::string& message)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMilliseconds);
    size_t end;
    while ((end = m_buffer.find('\0')) == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        pollfd wait = {m_fromBrowser, POLLIN, 0};
        if (left <= 0 || ::poll(&wait, 1, (int)left) <= 0) {
            m_problem = "The browser sent nothing for " + std::to_string(kWaitMilliseconds / 1000) + " seconds.";
            return false;
        }
        char buffer[65536];
        const ssize_t got = ::read(m_fromBrowser, buffer, sizeof buffer);
        if (got <= 0) {
            m_problem = "The browser ended.";
            return false;
        }
        m_buffer.append(buffer, (size_t)got);
    }
    message = m_buffer.substr(0, end);
    m_buffer.erase(0, end + 1);
    if (JsonText(Member(message, "method")) == "Page.loadEventFired")
        ++m_loads;
    return true;
}

std::string HeadlessBrowser::Command(const std::string& method, const std::string& params, bool toPage)
{
    if (!m_problem.empty() || m_pid <= 0)
        return std::string();
    const int id = m_nextId++;
    std::string command = "{\"id\":" + std::to_string(id) + ",\"method\":" + JsonQuote(method) + ",\"params\":" + params;
    if (toPage)
        command += ",\"sessionId\":" + JsonQuote(m_session);
    command += "}";
    command += '\0';
    for (size_t sent = 0; sent < command.size();) {
        const ssize_t wrote = ::write(m_toBrowser, command.data() + sent, command.size() - sent);
        if (wrote <= 0) {
            m_problem = "The browser takes no command (" + method + ").";
            return std::string();
        }
        sent += (size_t)wrote;
    }
    std::string message;
    while (Read(message)) {
        if (Member(message, "id") != std::to_string(id))
            continue;
        const std::string error = Member(message, "error");
        if (!error.empty()) {
            m_problem = method + " failed: " + error;
            return std::string();
        }
        return Member(message, "result");
    }
    m_problem += " (waiting for " + method + ")";
    return std::string();
}

bool HeadlessBrowser::WaitForLoad(int loadsBefore)
{
    std::string message;
    while (m_problem.empty() && m_loads == loadsBefore)
        if (!Read(message))
            m_problem += " (waiting for the page to load)";
    return m_problem.empty();
}

bool HeadlessBrowser::Open(const std::string& url)
{
    const int loads = m_loads;
    const std::string result = Command("Page.navigate", "{\"url\":" + JsonQuote(url) + "}");
    const std::string error = Member(result, "errorText");
    if (!error.empty())
        m_problem = url + " could not be opened: " + JsonText(error);
    return m_problem.empty() && !result.empty() && WaitForLoad(loads);
}

std::string HeadlessBrowser::Evaluate(const std::string& script)
{
    const std::string result =
        Command("Runtime.evaluate", "{\"expression\":" + JsonQuote(script) + ",\"returnByValue\":true}");
    const std::string thrown = Member(result, "exceptionDetails");
    if (!thrown.empty()) {
        m_problem = "The script " + script + " threw: " + thrown;
        return std::string();
    }
    const std::string value = Member(Member(result, "result"), "value");
    return !value.empty() && value[0] == '"' ? JsonText(value) : value;
}

bool HeadlessBrowser::EvaluateAndWait(const std::string& script)
{
    const int loads = m_loads;
    Evaluate(script);
    return m_problem.empty() && WaitForLoad(loads);
}
