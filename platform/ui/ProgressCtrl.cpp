#include "platform/ui/ProgressCtrl.h"

#include "platform/ui/ControlProcs.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

namespace {

class ProgressProc : public WindowClassProc
{
public:
    LRESULT WindowProc(WindowRecord& w, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case PBM_SETRANGE:
            return SetRange((short)LOWORD(lParam), (short)HIWORD(lParam));
        case PBM_SETRANGE32:
            return SetRange((int)wParam, (int)lParam);
        case PBM_GETRANGE:
            if (lParam) {
                reinterpret_cast<PBRANGE*>(lParam)->iLow = m_low;
                reinterpret_cast<PBRANGE*>(lParam)->iHigh = m_high;
            }
            return wParam ? m_low : m_high;
        case PBM_GETPOS:
            return m_pos;
        case PBM_SETPOS:
            return Move((int)wParam);
        case PBM_DELTAPOS:
            return Move(m_pos + (int)wParam);
        case PBM_SETSTEP: {
            int old = m_step;
            m_step = (int)wParam;
            return old;
        }
        case PBM_STEPIT: {
            // Stepping past the end starts again at the beginning, as the control does.
            int old = m_pos;
            m_pos += m_step;
            if (m_pos > m_high)
                m_pos = m_low + (m_pos - m_high);
            return old;
        }
        }
        return DefaultProc(w, message, wParam, lParam);
    }

private:
    LRESULT SetRange(int low, int high)
    {
        LRESULT old = MAKELRESULT(m_low, m_high);
        m_low = low;
        m_high = high;
        m_pos = std::clamp(m_pos, std::min(low, high), std::max(low, high));
        return old;
    }

    LRESULT Move(int pos)
    {
        int old = m_pos;
        m_pos = std::clamp(pos, std::min(m_low, m_high), std::max(m_low, m_high));
        return old;
    }

    int m_low = 0;
    int m_high = 100;
    int m_pos = 0;
    int m_step = 10;
};

} // namespace

std::unique_ptr<WindowClassProc> AfxNewProgressProc()
{
    return std::make_unique<ProgressProc>();
}

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("msctls_progress32", nullptr, dwStyle, rect, pParentWnd, nID);
}

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const
{
    PBRANGE range = {0, 0};
    SendMessage(PBM_GETRANGE, TRUE, (LPARAM)&range);
    nLower = range.iLow;
    nUpper = range.iHigh;
}
