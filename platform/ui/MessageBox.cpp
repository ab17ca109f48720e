#include "platform/ui/MessageBox.h"

#include "platform/ui/WinApp.h"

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

int CMessageBoxService::DefaultAnswer(UINT type)
{
    int def = (int)((type & MB_DEFMASK) >> 8); // 0, 1 or 2: the first, second or third button
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return def == 0 ? IDOK : IDCANCEL;
    case MB_ABORTRETRYIGNORE: {
        const int buttons[] = {IDABORT, IDRETRY, IDIGNORE};
        return buttons[def > 2 ? 0 : def];
    }
    case MB_YESNOCANCEL: {
        const int buttons[] = {IDYES, IDNO, IDCANCEL};
        return buttons[def > 2 ? 0 : def];
    }
    case MB_YESNO:
        return def == 0 ? IDYES : IDNO;
    case MB_RETRYCANCEL:
        return def == 0 ? IDRETRY : IDCANCEL;
    default:
        return IDOK;
    }
}

void CMessageBoxService::SetStrict(bool strict, UnansweredHandler handler)
{
    m_strict = strict;
    m_unanswered = std::move(handler);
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
        if (m_strict && m_unanswered)
            m_unanswered(record);
        answer = DefaultAnswer(type);
    }
    m_records[index].answer = answer;
    return answer;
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
    text.LoadString(nIDPrompt);
    return CMessageBoxService::Instance().Show(text, nullptr, nType);
}
