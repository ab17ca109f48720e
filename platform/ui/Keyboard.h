#pragma once
// Keyboard and mouse-button state as a headless service. The user actions press and release keys
// here while they deliver their messages, so handlers that ask "is Ctrl down" get the answer the
// user's hands gave.

#include "platform/core/Types.h"

// Negative while the key is down (0xFF80, as Windows gives it).
short GetKeyState(int nVirtKey);
short GetAsyncKeyState(int vKey);

void AfxSetKeyDown(int nVirtKey, bool down);
// Releases every key and mouse button, held ones too.
void AfxReleaseAllKeys();
// A key the user holds down meanwhile (UserKeyDown until UserKeyUp): the user actions that press
// and release keys for one message leave it down.
void AfxSetKeyHeld(int nVirtKey, bool held);
bool AfxIsKeyHeld(int nVirtKey);
// Releases every key and button except the held ones.
void AfxReleaseUnheldKeys();

#include "platform/core/String.h"

// The character a key types with the shift state of now (0 for keys that type none).
WPARAM AfxCharOfKey(UINT vk);
// Character messages carry a Unicode code point; this is its UTF-8 text.
CString AfxTextOfChar(UINT ch);
