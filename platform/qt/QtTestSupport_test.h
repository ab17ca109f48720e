#pragma once
// What the front end's tests share: the one QApplication of the test program (offscreen, no
// display needed) and a front end attached for one test.

#include "platform/qt/QtFrontEnd.h"

#include <QApplication>
#include <QGlyphRun>
#include <QTextLayout>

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

// A front end for one test: message boxes stay strict and headless, as in every test.
inline std::unique_ptr<CQtFrontEnd> AttachTestFrontEnd(bool bRunMessageLoop)
{
    TestApplication();
    CQtFrontEnd::Options options;
    options.bPresentMessageBoxes = false;
    options.bRunMessageLoop = bRunMessageLoop;
    return std::make_unique<CQtFrontEnd>(options);
}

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
