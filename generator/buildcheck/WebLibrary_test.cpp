// The web program's own sources, compiled from their patterns: the request (methods, sizes,
// content types, decoding), the escaping, and the page scanner that fills the designed page.

#include "_Web_CGILib.h"
#include "_Web_PARSEHTM.h"
#include "_Web_STRING.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// A request read from texts, its body from a temporary file.
int ReadRequest(CWebRequest& request, const std::string& method, const std::string& body, const std::string& type,
                const std::string& length, const std::string& query = "")
{
    std::FILE* input = std::tmpfile();
    std::fwrite(body.data(), 1, body.size(), input);
    std::rewind(input);
    int status = request.ReadFrom(method, query, type, length, input);
    std::fclose(input);
    return status;
}

TEST(WebLibrary, RequestsAreTakenOrRefusedByMethodSizeAndType)
{
    const std::string form = "application/x-www-form-urlencoded";
    const struct
    {
        const char* title;
        const char* method;
        std::string body;
        std::string type;
        std::string length;
        int status;
    } cases[] = {
        {"GET", "GET", "", "", "", 0},
        {"POST of form data", "POST", "a=1", form, "3", 0},
        {"form data with a charset", "POST", "a=1", form + "; charset=UTF-8", "3", 0},
        {"exactly 1 MB", "POST", std::string(1024 * 1024, 'a'), form, std::to_string(1024 * 1024), 0},
        {"one byte over 1 MB", "POST", "", form, std::to_string(1024 * 1024 + 1), 413},
        {"a huge length", "POST", "", form, "99999999999", 413},
        {"PUT", "PUT", "a=1", form, "3", 405},
        {"DELETE", "DELETE", "", "", "", 405},
        {"no method", "", "", "", "", 405},
        {"plain text", "POST", "a=1", "text/plain", "3", 415},
        {"multipart", "POST", "a=1", "multipart/form-data; boundary=x", "3", 415},
        {"no length", "POST", "a=1", form, "", 411},
        {"a length that is no number", "POST", "a=1", form, "3x", 400},
        {"a negative length", "POST", "a=1", form, "-3", 400},
        {"a body shorter than its length", "POST", "a=1", form, "10", 400},
    };
    for (const auto& c : cases) {
        CWebRequest request;
        EXPECT_EQ(ReadRequest(request, c.method, c.body, c.type, c.length), c.status) << c.title;
    }
}

TEST(WebLibrary, FormDataIsDecodedInOrder)
{
    CWebRequest request;
    ASSERT_EQ(ReadRequest(request, "POST", "name=O%27Brien&x=%3Cb%3E+y&empty=&flag&bad=%zz%4&n=1&n=2",
                          "application/x-www-form-urlencoded", "56"),
              0);
    EXPECT_EQ(request.m_values.Get("name"), "O'Brien");
    EXPECT_EQ(request.m_values.Get("x"), "<b> y");
    EXPECT_TRUE(request.m_values.Has("empty"));
    EXPECT_TRUE(request.m_values.Has("flag"));
    EXPECT_EQ(request.m_values.Get("bad"), "%zz%4");
    // The first of two entries of one name; both are kept.
    EXPECT_EQ(request.m_values.Get("n"), "1");
    EXPECT_EQ(request.m_values.GetSize(), 7);

    CWebRequest get;
    ASSERT_EQ(ReadRequest(get, "GET", "ignored=1", "", "", "page=2"), 0);
    EXPECT_EQ(get.m_values.Get("page"), "2");
    EXPECT_FALSE(get.m_values.Has("ignored"));
}

TEST(WebLibrary, EscapingCoversTextAndBothQuotes)
{
    EXPECT_EQ(WebHtmlEscape("<b>\"O'Brien\" & co</b>"), "&lt;b&gt;&quot;O&#39;Brien&quot; &amp; co&lt;/b&gt;");
    EXPECT_EQ(WebHtmlEscape(""), "");
}

const char* const kPage =
    "<!DOCTYPE html><html><body>\n"
    "<!-- <form name=\"commented\"> -->\n"
    "<form name=\"search\" action=\"/old\"><input name=\"q\" value=\"old\"><input type=\"submit\" name=\"Find\"></form>\n"
    "<FORM name='main' ACTION='x.cgi' method=GET enctype=\"multipart/form-data\">\n"
    "<input type=text name=who value='Ann'>\n"
    "<input type=\"password\" name=\"secret\">\n"
    "<select name=\"role\"><option value=\"a\" selected>Clerk</option><option>Boss</option></select>\n"
    "<input type=\"checkbox\" name=\"active\" checked>\n"
    "<input type=\"radio\" name=\"size\" value=\"s\" checked><input type=\"radio\" name=\"size\" value=\"l\">\n"
    "<textarea name=\"note\">old note</textarea>\n"
    "<script>var s = \"<form>\";</script>\n"
    "<input type=\"submit\" name=\"Save_61\" value=\"Save\">\n"
    "</form></body></html>\n";

TEST(WebLibrary, ThePageIsFilledInTheFormOfThePressedButton)
{
    CWebPage page;
    page.SetText(kPage);
    CWebDict values;
    values.Set("who", "<b>x</b>");
    values.Set("secret", "p\"w");
    values.Set("role", "Boss");
    values.Set("active", "");
    values.Set("size", "l");
    values.Set("note", "a </textarea> b");
    CWebDict hidden;
    hidden.Set("_state", "7");
    const std::string html = page.Render("Save_61", "/cgi-bin/p?x=<1>", values, hidden, "Saved & done");

    // The other form, the comment and the script stay as they were.
    EXPECT_NE(html.find("<form name=\"search\" action=\"/old\"><input name=\"q\" value=\"old\">"), std::string::npos) << html;
    EXPECT_NE(html.find("<!-- <form name=\"commented\"> -->"), std::string::npos);
    EXPECT_NE(html.find("<script>var s = \"<form>\";</script>"), std::string::npos);
    // The form posts to the program.
    EXPECT_NE(html.find("<form name=\"main\" action=\"/cgi-bin/p?x=&lt;1&gt;\" method=\"post\">"), std::string::npos)
        << html;
    EXPECT_EQ(html.find("enctype"), std::string::npos);
    // Each control under its name, every value escaped.
    EXPECT_NE(html.find("<input type=\"text\" name=\"who\" value=\"&lt;b&gt;x&lt;/b&gt;\">"), std::string::npos) << html;
    // A password box gets no value: the page never holds the secret.
    EXPECT_NE(html.find("<input type=\"password\" name=\"secret\">"), std::string::npos) << html;
    EXPECT_EQ(html.find("p&quot;w"), std::string::npos) << html;
    EXPECT_NE(html.find("<option value=\"a\">Clerk</option><option selected>Boss</option>"), std::string::npos) << html;
    EXPECT_NE(html.find("<input type=\"checkbox\" name=\"active\">"), std::string::npos) << html;
    EXPECT_NE(html.find("value=\"s\"><input type=\"radio\" name=\"size\" value=\"l\" checked>"), std::string::npos)
        << html;
    EXPECT_NE(html.find("<textarea name=\"note\">a &lt;/textarea&gt; b</textarea>"), std::string::npos) << html;
    // The message and the state at the end of the form.
    EXPECT_NE(html.find("<p class=\"orvo_message\">Saved &amp; done</p><input type=\"hidden\" name=\"_state\" "
                        "value=\"7\"></form>"),
              std::string::npos)
        << html;
}

TEST(WebLibrary, WithoutThePressedButtonTheFirstFormIsFilledAndAPageWithoutFormIsKept)
{
    CWebPage page;
    page.SetText(kPage);
    CWebDict values;
    values.Set("q", "new");
    const std::string html = page.Render("", "/p", values, CWebDict(), "");
    EXPECT_NE(html.find("<form name=\"search\" action=\"/p\" method=\"post\"><input name=\"q\" value=\"new\">"),
              std::string::npos)
        << html;

    const std::string plain = "<html><body><p>No form < here & there</p><br/></body></html>";
    page.SetText(plain);
    EXPECT_EQ(page.Render("Save", "/p", values, CWebDict(), "message"), plain);
}

TEST(WebLibrary, UnfinishedTagsAndAttributesEndThePage)
{
    for (const char* text : {"<form", "<form name='x", "<input name=", "<", "<form><input name=a value='b", "</"}) {
        CWebPage page;
        page.SetText(text);
        CWebDict values;
        values.Set("a", "1");
        // No crash, and no text invented beyond the page's own form.
        const std::string html = page.Render("", "/p", values, CWebDict(), "");
        EXPECT_LT(html.size(), std::string(text).size() + 80) << text;
    }
}

} // namespace
