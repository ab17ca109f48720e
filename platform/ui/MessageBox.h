#pragma once
// The message-box service. Every AfxMessageBox and CWnd::MessageBox goes here: the box is
// recorded (text, caption, buttons) and answered. Answers come from a queue that tests fill, or
// from a presenter (the on-screen front end). With neither, a program run gets the box's default
// button; in strict mode (tests) an unanswered box is reported first, so that the test fails.

#include "platform/core/String.h"

#include <deque>
#include <functional>
#include <vector>

// Buttons.
#define MB_OK 0x00000000u
#define MB_OKCANCEL 0x00000001u
#define MB_ABORTRETRYIGNORE 0x00000002u
#define MB_YESNOCANCEL 0x00000003u
#define MB_YESNO 0x00000004u
#define MB_RETRYCANCEL 0x00000005u
#define MB_TYPEMASK 0x0000000Fu
// Icons.
#define MB_ICONHAND 0x00000010u
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONERROR MB_ICONHAND
#define MB_ICONQUESTION 0x00000020u
#define MB_ICONEXCLAMATION 0x00000030u
#define MB_ICONWARNING MB_ICONEXCLAMATION
#define MB_ICONASTERISK 0x00000040u
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_ICONMASK 0x000000F0u
// Default button.
#define MB_DEFBUTTON1 0x00000000u
#define MB_DEFBUTTON2 0x00000100u
#define MB_DEFBUTTON3 0x00000200u
#define MB_DEFBUTTON4 0x00000300u
#define MB_DEFMASK 0x00000F00u
#define MB_APPLMODAL 0x00000000u
#define MB_SYSTEMMODAL 0x00001000u
#define MB_TASKMODAL 0x00002000u
#define MB_SETFOREGROUND 0x00010000u
#define MB_TOPMOST 0x00040000u

// Results.
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

struct MessageBoxRecord
{
    CString text;
    CString caption;
    UINT type = MB_OK;
    int answer = 0;
};

class CMessageBoxService
{
public:
    static CMessageBoxService& Instance();

    // Shows (records and answers) one box; returns the button chosen. Without a caption the box
    // takes the application's title (AfxGetMessageBoxCaption).
    int Show(LPCTSTR text, LPCTSTR caption, UINT type);

    // Queues the answer to the next box.
    void QueueAnswer(int answer) { m_answers.push_back(answer); }
    size_t PendingAnswers() const { return m_answers.size(); }
    void ClearAnswers() { m_answers.clear(); }

    const std::vector<MessageBoxRecord>& Records() const { return m_records; }
    void ClearRecords() { m_records.clear(); }

    // A presenter answers boxes that the queue does not (the on-screen front end, a test's
    // answering function). It is asked before the default applies.
    typedef std::function<int(const MessageBoxRecord&)> Presenter;
    void SetPresenter(Presenter presenter) { m_presenter = std::move(presenter); }

    // Strict mode (tests): a box that nobody answers, an answer that is not one of the box's
    // buttons, and a box whose string resource does not exist are reported to the handler, with
    // the box and what is wrong. The box still returns (its default button when unanswered).
    typedef std::function<void(const MessageBoxRecord& box, LPCTSTR problem)> StrictHandler;
    void SetStrict(bool strict, StrictHandler handler = nullptr);
    bool IsStrict() const { return m_strict; }
    void ReportStrictProblem(const MessageBoxRecord& box, LPCTSTR problem) const;

    // The buttons of a box of this type, in the order they are shown.
    static std::vector<int> Buttons(UINT type);
    // The button that a box of this type answers with when nobody chooses: the one that
    // MB_DEFBUTTONn names, the first when the box has fewer buttons.
    static int DefaultAnswer(UINT type);

private:
    std::deque<int> m_answers;
    std::vector<MessageBoxRecord> m_records;
    Presenter m_presenter;
    bool m_strict = false;
    StrictHandler m_strictHandler;
};

// The caption of boxes without their own: the application's title.
void AfxSetMessageBoxCaption(LPCTSTR caption);
CString AfxGetMessageBoxCaption();

// The text a box's button (IDOK ... IDNO) reads, as Windows gives it in the language of its
// interface: the program may give a source of its own, asked whenever a box is shown; where it
// gives none, or an empty text, the English one ("OK", "Cancel", "&Yes", ...).
typedef std::function<CString(int id)> MessageBoxButtonTextSource;
void AfxSetMessageBoxButtonTextSource(MessageBoxButtonTextSource source);
CString AfxMessageBoxButtonText(int id);

int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
// Shows the string resource nIDPrompt.
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = (UINT)-1);
