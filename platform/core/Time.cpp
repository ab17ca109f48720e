#include "platform/core/Time.h"

#include "platform/core/CLocale.h"
#include "platform/sys/Clock.h"

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST)
{
    struct tm when {};
    when.tm_year = nYear - 1900;
    when.tm_mon = nMonth - 1;
    when.tm_mday = nDay;
    when.tm_hour = nHour;
    when.tm_min = nMin;
    when.tm_sec = nSec;
    when.tm_isdst = nDST < 0 ? -1 : (nDST > 0 ? 1 : 0);
    m_time = std::mktime(&when);
}

CTime CTime::GetCurrentTime()
{
    return CTime(AfxGetCurrentTime());
}

struct tm CTime::Local() const
{
    return AfxLocalTime(m_time);
}

CString CTime::Format(LPCTSTR pszFormat) const
{
    return CString(CLocaleStrftime(pszFormat ? pszFormat : "", Local()));
}
