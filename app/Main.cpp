// The Orvo program: the application object theApp does the work.

#include "app/ProgramHeap.h"
#include "common/OrvoApp.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/qt/QtSocketNotifiers.h"
#include "platform/qt/web/QtHtmlViewEngine.h"

#include <QApplication>

int main(int argc, char** argv)
{
    PrepareProgramHeap();
    // theApp registers itself as the application when it is constructed; naming it here also
    // keeps its definition in the program.
    if (AfxGetApp() != &theApp)
        return 1;
    if (!AfxHasDisplay())
        return AfxWinMain(argc, argv);
    // On screen: every window gets its peer, and the message loop runs on Qt's event loop.
    QApplication application(argc, argv);
    CQtFrontEnd frontEnd;
    // Web page windows show their pages through the browser engine.
    CQtHtmlViewEngine pageEngine(frontEnd);
    // The trace link's sockets wake the toolkit's loop.
    CQtSocketNotifiers socketNotifiers;
    return AfxWinMain(argc, argv);
}
