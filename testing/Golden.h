#pragma once
// Golden files: byte-exact expected outputs kept in a testdata folder beside the test source.
//
//   EXPECT_GOLDEN(writtenText, "ErrorLog_two_entries.txt");
//
// compares with <folder of the test source>/testdata/ErrorLog_two_entries.txt. A difference
// fails with the first differing byte offset and the bytes around it on both sides. Running the
// tests with ORVO_UPDATE_GOLDEN=1 writes the actual bytes into the golden files instead (review
// the change before committing it).

#include "platform/core/String.h"

#include <gtest/gtest.h>

#include <string>

// A text's bytes, as a golden file holds them.
inline std::string TextBytes(const CString& text) { return std::string(text.GetString(), text.GetLength()); }

// Where two byte strings first differ, described for a test failure; empty when they are equal.
std::string DescribeFirstDifference(const std::string& expected, const std::string& actual);

// The golden file's path for a test source (as __FILE__ gives it) and a name.
std::string GoldenFilePath(const char* testSource, const char* name);

::testing::AssertionResult MatchesGoldenFile(const char* testSource, const char* name, const std::string& actual);

#define EXPECT_GOLDEN(actual, name) EXPECT_TRUE(MatchesGoldenFile(__FILE__, name, actual))
#define ASSERT_GOLDEN(actual, name) ASSERT_TRUE(MatchesGoldenFile(__FILE__, name, actual))
