#include "platform/ui/WindowTable.h"

#include "platform/ui/Wnd.h"

#include <algorithm>

WindowRecord::WindowRecord() = default;
WindowRecord::~WindowRecord() = default;

int ScrollState::Set(const SCROLLINFO& info)
{
    if (info.fMask & SIF_RANGE) {
        nMin = info.nMin;
        nMax = info.nMax;
    }
    if (info.fMask & SIF_PAGE)
        nPage = info.nPage;
    if (info.fMask & SIF_POS)
        nPos = info.nPos;
    if (nMax < nMin)
        nMax = nMin;
    if (nPage > (UINT)(nMax - nMin + 1))
        nPage = (UINT)(nMax - nMin + 1);
    nPos = std::clamp(nPos, nMin, Limit());
    return nPos;
}

void ScrollState::Get(SCROLLINFO& info) const
{
    if (info.fMask & SIF_RANGE) {
        info.nMin = nMin;
        info.nMax = nMax;
    }
    if (info.fMask & SIF_PAGE)
        info.nPage = nPage;
    if (info.fMask & SIF_POS)
        info.nPos = nPos;
    if (info.fMask & SIF_TRACKPOS)
        info.nTrackPos = nTrackPos;
}

int ScrollState::Limit() const
{
    return std::max(nMin, nMax - (nPage ? (int)nPage - 1 : 0));
}

CWindowTable& CWindowTable::Instance()
{
    static CWindowTable table;
    return table;
}

WindowRecord* CWindowTable::Find(HWND hWnd) const
{
    if (!hWnd)
        return nullptr;
    auto it = m_windows.find(hWnd);
    return it == m_windows.end() ? nullptr : it->second.get();
}

HWND CWindowTable::Add(std::unique_ptr<WindowRecord> record)
{
    HWND h = reinterpret_cast<HWND>(m_next);
    m_next += 4;
    record->hWnd = h;
    if (!record->hParent)
        m_topLevel.push_back(h);
    m_windows[h] = std::move(record);
    return h;
}

void CWindowTable::Retire(HWND hWnd)
{
    auto it = m_windows.find(hWnd);
    if (it == m_windows.end())
        return;
    m_retired.push_back(std::move(it->second));
    m_windows.erase(it);
    m_topLevel.erase(std::remove(m_topLevel.begin(), m_topLevel.end(), hWnd), m_topLevel.end());
    if (m_hFocus == hWnd)
        m_hFocus = nullptr;
    if (m_hCapture == hWnd)
        m_hCapture = nullptr;
    if (m_hActive == hWnd)
        m_hActive = nullptr;
    if (m_depth == 0)
        m_retired.clear();
}

void CWindowTable::LeaveDispatch()
{
    if (--m_depth == 0 && !m_retired.empty()) {
        // Objects of retired records may still run code in their destructors: move them out first.
        std::vector<std::unique_ptr<WindowRecord>> retired;
        retired.swap(m_retired);
    }
}

std::vector<HWND> CWindowTable::TopLevelWindows() const
{
    return m_topLevel;
}
