// The Orvo program: the application object theApp does the work.

#include "common/OrvoApp.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/qt/QtSocketNotifiers.h"

#include <QApplication>

#include <cstdlib>

// A display to show windows on: X or Wayland.
static bool HasDisplay()
{
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

int main(int argc, char** argv)
{
    // theApp registers itself as the application when it is constructed; naming it here also
    // keeps its definition in the program.
    if (AfxGetApp() != &theApp)
        return 1;
    if (!HasDisplay())
        return AfxWinMain(argc, argv);
    // On screen: every window gets its peer, and the message loop runs on Qt's event loop.
    QApplication application(argc, argv);
    CQtFrontEnd frontEnd;
    // The trace link's sockets wake the toolkit's loop.
    CQtSocketNotifiers socketNotifiers;
    return AfxWinMain(argc, argv);
}
