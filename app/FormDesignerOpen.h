#pragma once
// What the stand-in of CMainFrame::OpenFormDesigner records: the calls it received, for the
// callers' tests, until the form designer's opening is built.

#include "platform/core/String.h"

#include <vector>

struct FormDesignerOpenCall
{
    int kind;
    CString title;
    long objectId;
    CString dataType;
    int page;
};

// The calls the stand-in received, oldest first; tests clear it.
extern std::vector<FormDesignerOpenCall> FormDesignerOpenCalls;
