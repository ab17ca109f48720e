#include "platform/ui/MessageBox.h"

#include "platform/ui/WinApp.h"

#include <algorithm>

namespace {
CString& Caption()
{
    static CString caption;
    return caption;
}
} // namespace

CMessageBoxService& CMessageBoxService::Instance()
{
    static CMessageBoxService service;
    return service;
}

std::vector<int> CMessageBoxService::Buttons(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    default:
        return {IDOK};
    }
}

int CMessageBoxService::DefaultAnswer(UINT type)
{
    std::vector<int> buttons = Buttons(type);
    size_t index = (type & MB_DEFMASK) >> 8;
    return buttons[index < buttons.size() ? index : 0];
}

void CMessageBoxService::SetStrict(bool strict, StrictHandler handler)
{
    m_strict = strict;
    m_strictHandler = std::move(handler);
}

void CMessageBoxService::ReportStrictProblem(const MessageBoxRecord& box, LPCTSTR problem) const
{
    if (m_strict && m_strictHandler)
        m_strictHandler(box, problem);
}

int CMessageBoxService::Show(LPCTSTR text, LPCTSTR caption, UINT type)
{
    MessageBoxRecord record;
    record.text = text;
    record.caption = (caption && *caption) ? CString(caption) : AfxGetMessageBoxCaption();
    record.type = type;
    // Record before answering: a presenter may itself show boxes, which come after this one.
    size_t index = m_records.size();
    m_records.push_back(record);
    int answer;
    if (!m_answers.empty()) {
        answer = m_answers.front();
        m_answers.pop_front();
    } else if (m_presenter) {
        answer = m_presenter(record);
    } else {
        ReportStrictProblem(record, "unanswered message box");
        answer = DefaultAnswer(type);
    }
    std::vector<int> buttons = Buttons(type);
    if (std::find(buttons.begin(), buttons.end(), answer) == buttons.end()) {
        CString problem;
        problem.Format("answer %d is not a button of this message box", answer);
        ReportStrictProblem(record, problem);
    }
    m_records[index].answer = answer;
    return answer;
}

namespace {
MessageBoxButtonTextSource& ButtonTextSource()
{
    static MessageBoxButtonTextSource source;
    return source;
}
} // namespace

void AfxSetMessageBoxButtonTextSource(MessageBoxButtonTextSource source)
{
    ButtonTextSource() = std::move(source);
}

CString AfxMessageBoxButtonText(int id)
{
    if (ButtonTextSource()) {
        CString text = ButtonTextSource()(id);
        if (!text.IsEmpty())
            return text;
    }
    switch (id) {
    case IDOK: return "OK";
    case IDCANCEL: return "Cancel";
    case IDABORT: return "&Abort";
    case IDRETRY: return "&Retry";
    case IDIGNORE: return "&Ignore";
    case IDYES: return "&Yes";
    case IDNO: return "&No";
    default: return CString();
    }
}

void AfxSetMessageBoxCaption(LPCTSTR caption)
{
    Caption() = caption;
}

CString AfxGetMessageBoxCaption()
{
    return Caption().IsEmpty() ? AfxGetAppName() : Caption();
}

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT)
{
    return CMessageBoxService::Instance().Show(lpszText, nullptr, nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT)
{
    CString text;
    if (!text.LoadString(nIDPrompt)) {
        // The box still shows (empty), as it did; a test learns of the missing string.
        MessageBoxRecord box;
        box.type = nType;
        CString problem;
        problem.Format("message box of string resource %u, which does not exist", nIDPrompt);
        CMessageBoxService::Instance().ReportStrictProblem(box, problem);
    }
    return CMessageBoxService::Instance().Show(text, nullptr, nType);
}
