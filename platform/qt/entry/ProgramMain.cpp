// The entry of a program that has no main of its own: the program's application object (a global
// derived from CWinApp) does the work. Without a display the program runs headless, and the
// script named by ORVO_HEADLESS_SCRIPT is played (HeadlessScript.h); with one, every window gets
// its on-screen peer and the message loop runs on Qt's event loop.

#include "platform/qt/QtFrontEnd.h"
#include "platform/qt/QtSocketNotifiers.h"
#include "platform/ui/HeadlessScript.h"
#include "platform/ui/WinApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (!AfxGetApp())
        return 1;
    if (!AfxHasDisplay())
        return AfxRunHeadless(argc, argv);
    QApplication application(argc, argv);
    CQtFrontEnd frontEnd;
    // Sockets wake the toolkit's loop.
    CQtSocketNotifiers socketNotifiers;
    return AfxWinMain(argc, argv);
}
