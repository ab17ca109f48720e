#pragma once
// CTime, a moment as seconds since 1970 (UTC) read in local time, and CTimeSpan, a signed length
// of time in seconds. Formatting is in the C locale (English month names, AM/PM) whatever the
// user's locale, since time stamps end up in files.

#include "platform/core/String.h"

#include <ctime>

class CTimeSpan
{
public:
    CTimeSpan() = default;
    CTimeSpan(time_t time) : m_timeSpan(time) {}
    CTimeSpan(LONG lDays, int nHours, int nMins, int nSecs)
        : m_timeSpan(((time_t)lDays * 24 * 3600) + (time_t)nHours * 3600 + (time_t)nMins * 60 + nSecs)
    {
    }

    LONG GetDays() const { return (LONG)(m_timeSpan / (24 * 3600)); }
    LONG GetTotalHours() const { return (LONG)(m_timeSpan / 3600); }
    int GetHours() const { return (int)(GetTotalHours() - GetDays() * 24); }
    LONG GetTotalMinutes() const { return (LONG)(m_timeSpan / 60); }
    int GetMinutes() const { return (int)(GetTotalMinutes() - GetTotalHours() * 60); }
    time_t GetTotalSeconds() const { return m_timeSpan; }
    int GetSeconds() const { return (int)(GetTotalSeconds() - (time_t)GetTotalMinutes() * 60); }

    CTimeSpan operator+(CTimeSpan other) const { return CTimeSpan(m_timeSpan + other.m_timeSpan); }
    CTimeSpan operator-(CTimeSpan other) const { return CTimeSpan(m_timeSpan - other.m_timeSpan); }
    CTimeSpan& operator+=(CTimeSpan other) { m_timeSpan += other.m_timeSpan; return *this; }
    CTimeSpan& operator-=(CTimeSpan other) { m_timeSpan -= other.m_timeSpan; return *this; }
    CTimeSpan operator-() const { return CTimeSpan(-m_timeSpan); }

    friend bool operator==(CTimeSpan a, CTimeSpan b) { return a.m_timeSpan == b.m_timeSpan; }
    friend bool operator!=(CTimeSpan a, CTimeSpan b) { return a.m_timeSpan != b.m_timeSpan; }
    friend bool operator<(CTimeSpan a, CTimeSpan b) { return a.m_timeSpan < b.m_timeSpan; }
    friend bool operator>(CTimeSpan a, CTimeSpan b) { return a.m_timeSpan > b.m_timeSpan; }
    friend bool operator<=(CTimeSpan a, CTimeSpan b) { return a.m_timeSpan <= b.m_timeSpan; }
    friend bool operator>=(CTimeSpan a, CTimeSpan b) { return a.m_timeSpan >= b.m_timeSpan; }

private:
    time_t m_timeSpan = 0;
};

class CTime
{
public:
    CTime() = default;
    CTime(time_t time) : m_time(time) {}
    // A local date and time. nDST < 0 lets the C library decide whether daylight saving applies.
    // Fields out of their ranges carry over as the C library's mktime does (month 13 is January
    // of the next year).
    CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST = -1);

    // The wall clock (a fixed time in tests).
    static CTime GetCurrentTime();

    time_t GetTime() const { return m_time; }
    int GetYear() const { return Local().tm_year + 1900; }
    int GetMonth() const { return Local().tm_mon + 1; }
    int GetDay() const { return Local().tm_mday; }
    int GetHour() const { return Local().tm_hour; }
    int GetMinute() const { return Local().tm_min; }
    int GetSecond() const { return Local().tm_sec; }
    // 1 for Sunday to 7 for Saturday.
    int GetDayOfWeek() const { return Local().tm_wday + 1; }

    // strftime in local time and the C locale.
    CString Format(LPCTSTR pszFormat) const;

    CTimeSpan operator-(CTime other) const { return CTimeSpan(m_time - other.m_time); }
    CTime operator+(CTimeSpan span) const { return CTime(m_time + span.GetTotalSeconds()); }
    CTime operator-(CTimeSpan span) const { return CTime(m_time - span.GetTotalSeconds()); }
    CTime& operator+=(CTimeSpan span) { m_time += span.GetTotalSeconds(); return *this; }
    CTime& operator-=(CTimeSpan span) { m_time -= span.GetTotalSeconds(); return *this; }

    friend bool operator==(CTime a, CTime b) { return a.m_time == b.m_time; }
    friend bool operator!=(CTime a, CTime b) { return a.m_time != b.m_time; }
    friend bool operator<(CTime a, CTime b) { return a.m_time < b.m_time; }
    friend bool operator>(CTime a, CTime b) { return a.m_time > b.m_time; }
    friend bool operator<=(CTime a, CTime b) { return a.m_time <= b.m_time; }
    friend bool operator>=(CTime a, CTime b) { return a.m_time >= b.m_time; }

private:
    struct tm Local() const;

    time_t m_time = 0;
};
