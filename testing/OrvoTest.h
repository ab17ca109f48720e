#pragma once
// A base fixture for tests that answer message boxes: m_boxes starts empty and the test fails
// when it leaves queued answers unused.

#include "testing/MessageBoxScript.h"

#include <gtest/gtest.h>

class OrvoTest : public ::testing::Test
{
protected:
    MessageBoxScript m_boxes;
};
