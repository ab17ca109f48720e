#pragma once
// The one refusal box the deletion guards show.

#include "common/Globals.h"
#include "common/TextConversions.h"
#include "common/UserReport.h"
#include "platform/ui/MessageBox.h"

// Shows the English text, or the Chinese one in native-language mode when there is one, with
// the OK button, and answers FALSE for the guard to return.
inline BOOL RefuseUse(const CString& english, const CString& chinese = CString())
{
    TellUser(NativeLanguageMode == 1 && !chinese.IsEmpty() ? chinese : english, MB_OK);
    return FALSE;
}
