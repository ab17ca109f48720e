// The entry of a program that has no main of its own: the program's application object (a global
// derived from CWinApp) does the work. Without a display the program runs headless, and the
// script named by ORVO_HEADLESS_SCRIPT is played (HeadlessScript.h); with one, every window gets
// its on-screen peer and the message loop runs on Qt's event loop. A script on a display is
// played on the windows as the screen shows them (its "picture" steps save what it shows), with
// its own answers to the message boxes. Built with ORVO_ENTRY_PAGE_ENGINE, the entry also makes
// the page engine on screen, so that the program's page views show their pages.

#include "platform/qt/QtFrontEnd.h"
#include "platform/qt/QtSocketNotifiers.h"
#include "platform/ui/HeadlessScript.h"
#include "platform/ui/WinApp.h"

#if ORVO_ENTRY_PAGE_ENGINE
#include "platform/qt/web/QtHtmlViewEngine.h"
#endif

#include <QApplication>
#include <QWidget>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (!AfxGetApp())
        return 1;
    if (!AfxHasDisplay())
        return AfxRunHeadless(argc, argv);
    QApplication application(argc, argv);
    const char* script = std::getenv(AFX_HEADLESS_SCRIPT_VARIABLE);
    if (script && *script) {
        CQtFrontEnd::Options options;
        options.bPresentMessageBoxes = false;
        options.bRunMessageLoop = false;
        CQtFrontEnd frontEnd(options);
#if ORVO_ENTRY_PAGE_ENGINE
        CQtHtmlViewEngine pageEngine(frontEnd);
#endif
        AfxSetScriptPictureTaker([&frontEnd](HWND hWnd, const char* path) -> BOOL {
            for (int i = 0; i < 3; ++i) {
                frontEnd.Flush();
                QCoreApplication::processEvents();
            }
            QWidget* top = frontEnd.PeerWidget(hWnd);
            return top && top->grab().save(QString::fromUtf8(path), "PNG");
        });
        const int code = AfxRunHeadless(argc, argv);
        AfxSetScriptPictureTaker(nullptr);
        return code;
    }
    CQtFrontEnd frontEnd;
#if ORVO_ENTRY_PAGE_ENGINE
    CQtHtmlViewEngine pageEngine(frontEnd);
#endif
    // Sockets wake the toolkit's loop.
    CQtSocketNotifiers socketNotifiers;
    return AfxWinMain(argc, argv);
}
