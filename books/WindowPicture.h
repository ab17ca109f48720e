#pragma once
// CWindowPicture: a picture of a window as the screen shows it, frame and children included,
// written as an uncompressed 24-bit bitmap file under the name the caller gives (the picture books
// use names ending ".jpg"; the content is a bitmap whatever the name says).

#include "platform/core/Types.h"

class CWnd;

class CWindowPicture
{
public:
    // Captures pWnd and writes fileName; TRUE when the file was written. Without a screen (no
    // front end attached) there is nothing to capture: no file, FALSE. The third argument is
    // accepted and ignored.
    BOOL SaveWindowPicture(const char* fileName, CWnd* pWnd, int);
};
