#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class CTestException : public CException
{
public:
    explicit CTestException(const char* text) : m_text(text) {}

protected:
    CString GetErrorText() const override { return m_text; }

private:
    CString m_text;
};

} // namespace

TEST(CException, ThrownByPointerAndEndedWithDelete)
{
    try {
        throw new CTestException("x");
    } catch (CException* e) {
        EXPECT_TRUE(e->IsKindOf(RUNTIME_CLASS(CException)));
        e->Delete();
    }
}

TEST(CException, ErrorMessageIsCutOnACharacterBoundary)
{
    CTestException e("ab\xE4\xB8\xAD"); // "ab" and one three-byte character
    struct Case { UINT nMax; const char* expected; BOOL result; };
    const Case cases[] = {{10, "ab\xE4\xB8\xAD", TRUE}, {5, "ab", TRUE}, {3, "ab", TRUE}, {1, "", TRUE}};
    for (const Case& c : cases) {
        char buf[16];
        std::memset(buf, 'Z', sizeof buf);
        UINT help = 99;
        EXPECT_EQ(e.GetErrorMessage(buf, c.nMax, &help), c.result) << c.nMax;
        EXPECT_STREQ(buf, c.expected) << c.nMax;
        EXPECT_EQ(help, 0u);
    }

    CException plain;
    char buf[8] = "junk";
    EXPECT_FALSE(plain.GetErrorMessage(buf, sizeof buf));
    EXPECT_STREQ(buf, "");
}
