#pragma once
// What the front end's tests share: the one QApplication of the test program (offscreen, no
// display needed) and a front end attached for one test.

#include "platform/qt/QtFrontEnd.h"
#include "platform/qt/QtText.h"
#include "platform/ui/Wnd.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QWidget>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QThread>
#include <QGlyphRun>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

// The program's QApplication, made on first use and kept for the program's life.
inline QApplication& TestApplication()
{
    static int argc = 1;
    static char name[] = "test_platform_qt";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

// Whether the test program runs on a display of its own under xvfb-run (the screen tests' script
// sets ORVO_UNDER_XVFB there).
inline bool UnderXvfb()
{
    const char* flag = std::getenv("ORVO_UNDER_XVFB");
    const char* display = std::getenv("DISPLAY");
    return flag && *flag == '1' && display && *display;
}

// Runs Qt's loop until done() holds or the time is up; whether done() held.
inline bool WaitFor(const std::function<bool()>& done, int nMilliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > nMilliseconds)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    return true;
}

// A front end for one test: message boxes stay strict and headless, as in every test.
inline std::unique_ptr<CQtFrontEnd> AttachTestFrontEnd(bool bRunMessageLoop)
{
    TestApplication();
    CQtFrontEnd::Options options;
    options.bPresentMessageBoxes = false;
    options.bRunMessageLoop = bRunMessageLoop;
    return std::make_unique<CQtFrontEnd>(options);
}

// The window's peer brought up to date as the screen would show it, as a picture; a null
// picture where the window has no peer.
inline QImage GrabPeer(CQtFrontEnd& frontEnd, HWND hWnd)
{
    frontEnd.Flush();
    QCoreApplication::processEvents();
    frontEnd.Flush();
    QWidget* peer = frontEnd.PeerWidget(hWnd);
    return peer ? peer->grab().toImage() : QImage();
}

// A press and release of the left button at a point of the widget, as the mouse gives them.
inline void PressAndRelease(QWidget* widget, QPoint at)
{
    QPointF global = widget->mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

#ifdef ORVO_SCREENSHOT_DIR
// Saves a picture under the screenshot folder; false for a null picture or a failed write.
inline bool SaveScreenshotImage(const QImage& image, const char* file)
{
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    return !image.isNull() && image.save(QString("%1/%2").arg(ORVO_SCREENSHOT_DIR).arg(file));
}

// Paints the running dialog and saves its picture; false when it has no peer or the file failed.
inline bool SaveDialogPicture(CQtFrontEnd& frontEnd, CWnd& dlg, const char* file)
{
    return SaveScreenshotImage(GrabPeer(frontEnd, dlg.m_hWnd), file);
}

// Brings the window's peer up to date as the screen would show it and saves its picture under
// the screenshot folder.
inline void SaveScreenshot(CQtFrontEnd& frontEnd, HWND hWnd, const QString& file)
{
    frontEnd.Flush();
    QCoreApplication::processEvents();
    frontEnd.Flush();
    QWidget* peer = frontEnd.PeerWidget(hWnd);
    ASSERT_NE(peer, nullptr) << file.toStdString();
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    EXPECT_TRUE(peer->grab().toImage().save(QString("%1/%2").arg(ORVO_SCREENSHOT_DIR, file))) << file.toStdString();
}
#endif

// The number of characters of a text that its font draws as the missing-glyph box.
inline int MissingGlyphs(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
        for (quint32 glyph : run.glyphIndexes())
            missing += glyph == 0;
    return missing;
}

// Opens the menus of the path in the window's menu bar as a click opens them (their entries are
// filled then, after the update rules ran) and gives the last entry; null when one is missing.
// Entries are matched by their text without mnemonics.
inline QAction* MenuEntry(QWidget* top, const QStringList& path)
{
    QMenuBar* bar = top ? top->findChild<QMenuBar*>() : nullptr;
    if (!bar)
        return nullptr;
    QList<QAction*> actions = bar->actions();
    for (int level = 0; level < path.size(); ++level) {
        QAction* found = nullptr;
        for (QAction* action : actions)
            if (AfxQtWithoutMnemonics(action->text()) == path[level])
                found = action;
        if (!found || level + 1 == path.size())
            return found;
        QMenu* menu = found->menu();
        if (!menu)
            return nullptr;
        emit menu->aboutToShow();
        actions = menu->actions();
    }
    return nullptr;
}
