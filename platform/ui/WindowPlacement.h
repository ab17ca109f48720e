#pragma once
// Where the program put its document windows, whatever the screen made of it. A document window
// that does not fit its MDI area is moved and cut to fit it (CMDIChildWnd::PlaceInsideClient);
// what the program keeps of a window's place or size is taken from here, so that showing a window
// on a smaller screen changes nothing the program stores.

#include "platform/gdi/GdiTypes.h"

// The rectangle (screen coordinates, as GetWindowRect gives) that the program gave a document
// window before its MDI area moved or cut it; the window's present rectangle for any other window,
// and once the person or the program moved or sized it since. FALSE for no window.
BOOL AfxGetWantedWindowRect(HWND hWnd, LPRECT lpRect);

// TRUE while the window's MDI area moves or sizes it to keep it inside (as the window shows, or as
// the area changes size): a size the person or the program did not choose, not to be kept.
BOOL AfxIsWindowBeingPlaced(HWND hWnd);
