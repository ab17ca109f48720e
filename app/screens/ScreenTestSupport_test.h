#pragma once
// What the on-screen tests of the main window share: the Qt front end (offscreen) attached before
// the main window is made and detached after it is gone, a model made after the main window and
// dropped before it, once the main window's children are closed, and the settling of what the
// windows asked of the screen.

#include "app/MainFrameTestSupport_test.h"
#include "platform/qt/QtTestSupport_test.h"

#include <QCoreApplication>

#include <memory>

class ScreenFrameTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        frontEnd = AttachTestFrontEnd(false);
        MainFrameTest::SetUp();
    }
    void TearDown() override
    {
        if (IsWindow(hFrame))
            CloseChildren();
        DropModel();
        MainFrameTest::TearDown();
        frontEnd.reset();
    }
    // Closes the main window's children at the end of a test (the main window still stands).
    virtual void CloseChildren() { frame->CloseAllChildren(); }
    // Drops what the test made of a model, after the children are closed and before the main window goes.
    virtual void DropModel() {}
    // Lets the front end carry out what the windows asked: their paints, and the events those post.
    void Settle()
    {
        frontEnd->Flush();
        QCoreApplication::processEvents();
        frontEnd->Flush();
    }

    std::unique_ptr<CQtFrontEnd> frontEnd;
};

// The same with a model of the Fixture kind, made with its default constructor after the main window.
template <class Fixture>
class ModelScreenTest : public ScreenFrameTest
{
protected:
    void SetUp() override
    {
        ScreenFrameTest::SetUp();
        model = MakeModel();
    }
    virtual std::unique_ptr<Fixture> MakeModel() { return std::make_unique<Fixture>(); }
    void DropModel() override { model.reset(); }

    std::unique_ptr<Fixture> model;
};
