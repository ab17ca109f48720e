#pragma once
// Scripted message boxes for tests. Every test program runs with strict message boxes: a box that
// no queued answer or presenter answers fails the test, and so does an answer that is not one of
// the box's buttons. Records and queued answers are cleared before each test.
//
//   MessageBoxScript boxes;            // clears the records and answers
//   boxes.Answer(IDYES).Answer(IDNO);  // the answers of the next two boxes, in order
//   DoSomething();
//   EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"Save changes?", "Really?"}));
//   // leaving the scope fails the test when a queued answer was not used

#include "platform/ui/MessageBox.h"

#include <vector>

class MessageBoxScript
{
public:
    MessageBoxScript();
    ~MessageBoxScript();
    MessageBoxScript(const MessageBoxScript&) = delete;
    MessageBoxScript& operator=(const MessageBoxScript&) = delete;

    // Queues the answer of the next box that nobody has answered yet.
    MessageBoxScript& Answer(int answer);

    // The boxes shown since the script began, in order.
    const std::vector<MessageBoxRecord>& Boxes() const;
    std::vector<CString> Texts() const;
    // The text of the last box; empty when none was shown.
    CString LastText() const;
};

// Makes message boxes strict (as every test program starts): problems fail the running test.
void InstallStrictMessageBoxes();
