#pragma once
// CFormStore: the tables of the items of designed forms with the rules on them, and the store of
// built-in patterns. One object, theFormStore, lives for the whole run.

#include "platform/core/String.h"

class CFormStore
{
public:
    CFormStore();
    ~CFormStore();
    CFormStore(const CFormStore&) = delete;
    CFormStore& operator=(const CFormStore&) = delete;

    // ---- Built-in patterns (defined in generator/store/) ----
    // The text of the built-in pattern at a path below "\Project Frames" (a family folder and a
    // pattern name, or a full path holding "\Project Frames\"); mode 1 gives the stored text as
    // it is, any other mode the deciphered pattern. Empty when the store has no such pattern.
    CString LoadBuiltInPattern(int frameKind, CString defaultFolder, int Intput_Output_Number, CString patternPath, int mode);
    // The text of the pattern resource named "#" + identifier, deciphered unless mode is 1.
    CString ReadTemplateResource(CString resourceName, CString patternName, int mode);
};

extern CFormStore theFormStore;
