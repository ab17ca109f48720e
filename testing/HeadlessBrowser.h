#pragma once
// Debian's Chromium, headless, driven as a user drives a browser: it opens a page, a script of the
// test fills its boxes and clicks its buttons, and the browser itself sends the form and shows the
// answer. The browser is a child of the test, spoken to over two pipes in its DevTools protocol
// (--remote-debugging-pipe: commands on its descriptor 3, answers and events on 4, each message
// ended by a NUL), so no port is opened; its profile and home are a temporary folder of its own,
// taken away when the object goes.
//
//     HeadlessBrowser browser;
//     ASSERT_TRUE(browser.Running()) << browser.Explain();
//     ASSERT_TRUE(browser.Open(url)) << browser.Explain();
//     browser.Evaluate("document.getElementsByName('name')[0].value = 'Ann'");
//     ASSERT_TRUE(browser.EvaluateAndWait("document.getElementsByName('Save')[0].click()"));

#include <string>
#include <sys/types.h>

class HeadlessBrowser
{
public:
    // Why no browser can be run here (the chromium binary missing); empty when it can.
    static std::string MissingReason();

    HeadlessBrowser();
    ~HeadlessBrowser();
    HeadlessBrowser(const HeadlessBrowser&) = delete;
    HeadlessBrowser& operator=(const HeadlessBrowser&) = delete;

    bool Running() const { return m_problem.empty() && m_pid > 0; }
    // What went wrong, with what the browser wrote to its standard error.
    std::string Explain() const;

    // Shows the address in the page and waits until it has loaded.
    bool Open(const std::string& url);
    // Runs the script in the page; its value as text (a string as it stands, another value as
    // JSON writes it). A script that throws leaves its message in Explain() and gives "".
    std::string Evaluate(const std::string& script);
    // Runs a script that makes the page go to another (a click of a submit button) and waits
    // until that page has loaded.
    bool EvaluateAndWait(const std::string& script);

private:
    // Sends one command (to the page when it has a session) and waits for its answer; the
    // answer's "result" as JSON, or "" with m_problem set.
    std::string Command(const std::string& method, const std::string& params, bool toPage = true);
    // Reads one message; false when none came within the time or the browser ended.
    bool Read(std::string& message);
    bool WaitForLoad(int loadsBefore);

    std::string m_folder; // the profile and home
    std::string m_problem;
    std::string m_session; // the page's session
    std::string m_buffer;  // what was read beyond the last whole message
    pid_t m_pid = -1;
    int m_toBrowser = -1, m_fromBrowser = -1;
    int m_nextId = 1;
    int m_loads = 0; // the page's load events seen so far
};
