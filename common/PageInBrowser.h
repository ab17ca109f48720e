#pragma once
// Showing a page the program wrote (the checking report, the HTML book) in the web browser: the
// browser of the registry's application paths, else the desktop's (xdg-open).

#include "platform/core/String.h"

// The command line that starts the browser on the page: the page's path is one argument however
// many blanks it holds; no shell reads it.
CString BrowserCommandLine(const CString& page);

// Starts the browser on the page and watches it for a moment. TRUE when it runs on, or ended well
// (it handed the page to a browser already open). FALSE when it could not be started or ended at
// once with an error, as a browser does that cannot run here (one run as root without its sandbox);
// reason then says why in the browser's own last words, or its exit code.
BOOL ShowPageInBrowser(const CString& page, CString& reason);
