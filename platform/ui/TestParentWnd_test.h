#pragma once
// A visible top-level window for the controls of a test to live in. Tests derive from it to record
// what reaches the parent; the window goes with the object.

#include "platform/ui/Wnd.h"
#include "platform/ui/WindowStyles.h"

class TestParentWnd : public CWnd
{
public:
    TestParentWnd() { CreateEx(0, "TestParent", "Parent", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr); }
    ~TestParentWnd() override { DestroyWindow(); }
};
