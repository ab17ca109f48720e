#pragma once
// A base fixture for system tests that check the program's texts: every test runs in the English
// interface unless it switches to the native language itself, and the interface language is put
// back afterwards.

#include "common/Globals.h"
#include "testing/OrvoTest.h"

class EnglishTest : public OrvoTest
{
protected:
    void SetUp() override
    {
        m_savedLanguage = NativeLanguageMode;
        NativeLanguageMode = 0;
    }
    void TearDown() override { NativeLanguageMode = m_savedLanguage; }

private:
    int m_savedLanguage = 1;
};
