#pragma once
// A base fixture for system tests that check the program's texts: every test runs in the English
// interface unless it switches to the native language itself, and the interface language is put
// back afterwards, with the name display and the input language that the program switches by the
// names a user types or picks.

#include "common/Globals.h"
#include "testing/OrvoTest.h"

class EnglishTest : public OrvoTest
{
protected:
    void SetUp() override
    {
        m_savedLanguage = NativeLanguageMode;
        m_savedNameDisplay = NativeNameDisplay;
        m_savedInputMode = NativeInputMode;
        NativeLanguageMode = 0;
    }
    void TearDown() override
    {
        NativeLanguageMode = m_savedLanguage;
        NativeNameDisplay = m_savedNameDisplay;
        NativeInputMode = m_savedInputMode;
    }

private:
    int m_savedLanguage = 1;
    int m_savedNameDisplay = 1;
    int m_savedInputMode = 1;
};
