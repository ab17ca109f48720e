#pragma once
// The main frame's Copy and Paste commands, shared as source by every program with a CMainFrame
// (the tool and the generated programs): MainFrameEdit.cpp includes the "MainFrame.h" of the
// program that compiles it.

#include "platform/core/Types.h"

// Sends a clipboard message (WM_COPY, WM_CUT) to the window with the keyboard focus when it has
// text.
void SendToFocusWithText(UINT message);
