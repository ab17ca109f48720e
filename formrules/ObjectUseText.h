#pragma once
// Small helpers shared by the deletion guards: decimal ids and the one refusal box they show.

#include "common/Globals.h"
#include "common/TextConversions.h"
#include "common/UserReport.h"
#include "platform/ui/MessageBox.h"

inline CString UseIdText(long value)
{
    CString text;
    return LongToText(value, 10, text);
}

// Shows the English text, or the Chinese one in native-language mode when there is one, with
// the OK button, and answers FALSE for the guard to return.
inline BOOL RefuseUse(const CString& english, const CString& chinese = CString())
{
    TellUser(NativeLanguageMode == 1 && !chinese.IsEmpty() ? chinese : english, MB_OK);
    return FALSE;
}
