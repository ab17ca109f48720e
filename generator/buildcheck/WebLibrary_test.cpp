// The web program's own sources, compiled from their patterns: the request (methods, sizes,
// content types, decoding), the escaping, and the page scanner that fills the designed page.

#include "_Web_CGILib.h"
#include "_Web_PARSEHTM.h"
#include "_Web_STRING.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <utility>

namespace {

// A request read from texts, its body from a temporary file; unread, when given, gets the numbers
// of the body's bytes left unread after Read and after DropRest, which the program calls once its
// answer is written.
int ReadRequest(CWebRequest& request, const std::string& method, const std::string& body, const std::string& type,
                const std::string& length, const std::string& query = "", const std::string& transferEncoding = "",
                std::pair<long, long>* unread = nullptr)
{
    std::FILE* input = std::tmpfile();
    std::fwrite(body.data(), 1, body.size(), input);
    std::rewind(input);
    int status = request.ReadFrom(method, query, type, length, transferEncoding, input);
    if (unread) {
        unread->first = (long)body.size() - std::ftell(input);
        request.DropRest(input);
        unread->second = (long)body.size() - std::ftell(input);
    }
    std::fclose(input);
    return status;
}

// The text a function writes to a file.
template <class Write> std::string Written(Write write)
{
    std::FILE* output = std::tmpfile();
    write(output);
    std::string text((size_t)std::ftell(output), '\0');
    std::rewind(output);
    text.resize(std::fread(&text[0], 1, text.size(), output));
    std::fclose(output);
    return text;
}

// A refused body is read and dropped: up to 16 MB before the refusal, the rest after it. A body
// sent in pieces (chunked: no length, a Transfer-Encoding) is read to the end of the input; without
// either there is no body, and nothing is read that may never come.
TEST(WebLibrary, RequestsAreTakenOrRefusedByMethodSizeAndType)
{
    const std::string form = "application/x-www-form-urlencoded";
    const std::string huge(16 * 1024 * 1024 + 5, 'a');
    const struct
    {
        const char* title;
        const char* method;
        std::string body;
        std::string type;
        std::string length;
        int status;
        std::string transferEncoding = "";
        long unread = 0;      // the body's bytes left unread after Read
        long unreadAtEnd = 0; // and after the answer
    } cases[] = {
        {"GET", "GET", "", "", "", 0},
        {"POST of form data", "POST", "a=1", form, "3", 0},
        {"form data with a charset", "POST", "a=1", form + "; charset=UTF-8", "3", 0},
        {"exactly 1 MB", "POST", std::string(1024 * 1024, 'a'), form, std::to_string(1024 * 1024), 0},
        {"one byte over 1 MB", "POST", "", form, std::to_string(1024 * 1024 + 1), 413},
        {"a huge length", "POST", "", form, "99999999999", 413},
        {"a length with leading zeros", "POST", "a=1", form, "0000000000003", 0},
        {"a length with leading zeros over 1 MB", "POST", std::string(1024 * 1024 + 1, 'a'), form,
         "0000000" + std::to_string(1024 * 1024 + 1), 413},
        {"a length past every number, the input read to its end", "POST", "a=1", form, "123456789012345678901234567890",
         413},
        {"a body over 1 MB", "POST", std::string(1024 * 1024 + 1, 'a'), form, std::to_string(1024 * 1024 + 1), 413},
        {"a body longer than is dropped before the answer", "POST", huge, form, std::to_string(huge.size()), 413, "", 5},
        {"a GET with a body", "GET", "a=1", form, "3", 0},
        {"PUT", "PUT", "a=1", form, "3", 405},
        {"DELETE", "DELETE", "", "", "", 405},
        {"no method", "", "", "", "", 405},
        {"plain text", "POST", "a=1", "text/plain", "3", 415},
        {"multipart", "POST", "a=1", "multipart/form-data; boundary=x", "3", 415},
        {"no length and no body in pieces", "POST", "a=1", form, "", 411, "", 3, 3},
        {"a body in pieces", "POST", "a=1", form, "", 411, "chunked"},
        {"a body in pieces longer than is dropped before the answer", "POST", huge, form, "", 411, "chunked", 5},
        {"a PUT in pieces", "PUT", "a=1", form, "", 405, "chunked"},
        {"a GET with a body in pieces", "GET", "a=1", form, "", 0, "chunked"},
        {"a length that is no number", "POST", "a=1", form, "3x", 400, "", 3, 3},
        {"a negative length", "POST", "a=1", form, "-3", 400, "", 3, 3},
        {"a body shorter than its length", "POST", "a=1", form, "10", 400},
    };
    for (const auto& c : cases) {
        CWebRequest request;
        std::pair<long, long> unread;
        EXPECT_EQ(ReadRequest(request, c.method, c.body, c.type, c.length, "", c.transferEncoding, &unread), c.status)
            << c.title;
        EXPECT_EQ(unread, std::make_pair(c.unread, c.unreadAtEnd)) << c.title;
    }
}

// Every answer forbids the frames of other pages; a page is also kept by no cache.
TEST(WebLibrary, NoAnswerMayBeFramedAndNoPageCached)
{
    const std::string frames = "X-Frame-Options: DENY\r\nContent-Security-Policy: frame-ancestors 'none'\r\n";
    EXPECT_EQ(Written([](std::FILE* out) { WebWritePageHeader(out); }),
              "Content-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n" + frames + "\r\n");
    EXPECT_EQ(Written([](std::FILE* out) { WebWriteStatus(out, 405, "No."); }),
              "Status: 405 Method Not Allowed\r\nAllow: GET, HEAD, POST\r\n" + frames +
                  "Content-Type: text/plain; charset=utf-8\r\n\r\n405 Method Not Allowed\nNo.\n");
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
    "<p class=\"orvo_message\">The record is saved.</p>\n"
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
    EXPECT_NE(html.find("<textarea name=\"note\">\na &lt;/textarea&gt; b</textarea>"), std::string::npos) << html;
    // The message and the state at the end of the form.
    EXPECT_NE(html.find("<p class=\"orvo_message\">Saved &amp; done</p><input type=\"hidden\" name=\"_state\" "
                        "value=\"7\"></form>"),
              std::string::npos)
        << html;
    // The program's message that the page held (it was saved from a page the program served) is
    // left out: the page says only what this request did.
    EXPECT_EQ(html.find("The record is saved."), std::string::npos) << html;
    EXPECT_EQ(html.find("orvo_message"), html.rfind("orvo_message")) << html;
}

// Each control is filled in the form its type holds (a date, time or datetime-local box cannot
// hold another and a browser empties it), and what a browser sends back of a control left as the
// page showed it is known: a one-line box drops line breaks, a text area sends each as CR LF and
// keeps one the value begins with, a check box sends its value when ticked, a list the option
// shown or else its first.
TEST(WebLibrary, EachControlIsFilledInTheFormOfItsTypeAndWhatItSendsBackIsKnown)
{
    CWebPage page;
    page.SetText("<form><input type=\"datetime-local\" name=\"dl\"><input type=\"date\" name=\"d\"><input "
                 "type=\"TIME\" name=\"t\"><input type=\"text\" name=\"x\"><textarea name=\"m\"></textarea><input "
                 "type=\"checkbox\" name=\"c\"><select name=\"s\"><option>a</option><option value=\"b\">B</option>"
                 "</select><input type=\"submit\" name=\"go\"></form>");
    const struct
    {
        const char* element;
        std::string value;
        std::string written; // what the page holds of the control
        std::string sent;
    } cases[] = {
        {"dl", "1960-02-29", "name=\"dl\" value=\"1960-02-29T00:00\"", "1960-02-29T00:00"},
        {"dl", "2039-01-19 03:14", "name=\"dl\" value=\"2039-01-19T03:14\"", "2039-01-19T03:14"},
        {"dl", "2039-01-19 03:14:05", "name=\"dl\" value=\"2039-01-19T03:14:05\"", "2039-01-19T03:14:05"},
        {"dl", "18:30", "name=\"dl\" value=\"1899-12-30T18:30\"", "1899-12-30T18:30"},
        {"dl", "no date", "name=\"dl\" value=\"no date\"", "no date"},
        {"d", "2039-01-19 03:14", "name=\"d\" value=\"2039-01-19\"", "2039-01-19"},
        {"d", "1960-02-29", "name=\"d\" value=\"1960-02-29\"", "1960-02-29"},
        {"d", "18:30:15", "name=\"d\" value=\"1899-12-30\"", "1899-12-30"},
        {"t", "2039-01-19 03:14:05", "name=\"t\" value=\"03:14:05\"", "03:14:05"},
        {"t", "1960-02-29", "name=\"t\" value=\"00:00\"", "00:00"},
        {"t", "18:30", "name=\"t\" value=\"18:30\"", "18:30"},
        {"x", "2039-01-19 03:14", "name=\"x\" value=\"2039-01-19 03:14\"", "2039-01-19 03:14"},
        {"x", "a\r\nb\rc\nd", "name=\"x\" value=\"a\r\nb\rc\nd\"", "abcd"},
        {"m", "\r\nOne", "<textarea name=\"m\">\n\r\nOne</textarea>", "\r\nOne"},
        {"m", "\nOne", "<textarea name=\"m\">\n\nOne</textarea>", "\r\nOne"},
        {"m", "a\nb\rc\r\nd\r", "<textarea name=\"m\">\na\nb\rc\r\nd\r</textarea>", "a\r\nb\r\nc\r\nd\r\n"},
        {"c", "1", "name=\"c\" checked>", "on"},
        {"c", "0", "name=\"c\">", ""},
        {"s", "b", "<option value=\"b\" selected>", "b"},
        {"s", "z", "<select name=\"s\"><option>a</option><option value=\"b\">B</option>", "a"},
        {"nowhere", "7", "", ""},
    };
    for (const auto& c : cases) {
        CWebDict values;
        values.Set(c.element, c.value);
        const std::string html = page.Render("go", "/p", values, CWebDict(), "");
        EXPECT_NE(html.find(c.written), std::string::npos) << c.element << " " << c.value << "\n" << html;
        EXPECT_EQ(page.SentValue(c.element, c.value), c.sent) << c.element << " " << c.value;
    }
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

// A page made from one the program served, or a box named so, holds controls under the names of
// the program's own hidden fields: each is left out with what it holds (a text area's text, a
// list's options, a button's caption), so that the form posts the program's fields alone. One
// without its end tag ends at the form's end, which stays.
TEST(WebLibrary, ControlsNamedAsTheProgramsOwnFieldsAreLeftOutWithWhatTheyHold)
{
    CWebDict values;
    values.Set("who", "Ann");
    CWebDict hidden;
    hidden.Set("_orvo_form", "61");
    hidden.Set("_orvo_token", "T");
    const std::string fields =
        "<input type=\"hidden\" name=\"_orvo_form\" value=\"61\"><input type=\"hidden\" name=\"_orvo_token\" "
        "value=\"T\"></form>";
    const struct
    {
        const char* controls;
        const char* kept;
    } cases[] = {
        {"<input type=\"hidden\" name=\"_orvo_token\" value=\"old\">", ""},
        {"<textarea name=\"_orvo_token\">stale</textarea>", ""},
        {"<select name=\"_orvo_form\"><option value=\"9\" selected>Nine</option></select>", ""},
        {"<button name=\"_orvo_token\" value=\"x\">Press</button>", ""},
        {"<SELECT name=\"_orvo_form\"><option>9</SELECT><input name=\"who\">", "<input name=\"who\" value=\"Ann\">"},
        {"<input name=\"who\"><select name=\"_orvo_form\"><option>9", "<input name=\"who\" value=\"Ann\">"},
    };
    for (const auto& c : cases) {
        CWebPage page;
        page.SetText(std::string("<form action=\"x\">") + c.controls + "</form>");
        EXPECT_EQ(page.Render("", "/p", values, hidden, ""),
                  std::string("<form action=\"/p\" method=\"post\">") + c.kept + fields)
            << c.controls;
    }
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

TEST(WebLibrary, NamesAndValuesThatAreNoUtf8TextOrHoldANulAreRefusedNamingTheField)
{
    const std::string form = "application/x-www-form-urlencoded";
    const struct
    {
        const char* title;
        std::string body;
        int status;
        const char* refusal;
    } cases[] = {
        {"plain text", "a=x&b=%C3%A9%E4%B8%AD%F0%9F%98%80", 0, ""},
        {"a NUL", "a=x%00y", 400, "The field 'a' holds a NUL character."},
        {"a NUL in a name", "a%00b=1", 400, "The field 'a?b' holds a NUL character."},
        {"a lone continuation byte", "name=%80", 400, "The field 'name' holds text that is not UTF-8."},
        {"a cut sequence at the end", "name=%E4%B8", 400, "The field 'name' holds text that is not UTF-8."},
        {"an overlong form", "name=%C0%AF", 400, "The field 'name' holds text that is not UTF-8."},
        {"a surrogate", "name=%ED%A0%80", 400, "The field 'name' holds text that is not UTF-8."},
        {"past U+10FFFF", "name=%F4%90%80%80", 400, "The field 'name' holds text that is not UTF-8."},
    };
    for (const auto& c : cases) {
        CWebRequest request;
        EXPECT_EQ(ReadRequest(request, "POST", c.body, form, std::to_string(c.body.size())), c.status) << c.title;
        EXPECT_EQ(request.m_strRefusal, c.refusal) << c.title;
        CWebRequest get;
        EXPECT_EQ(ReadRequest(get, "GET", "", "", "", c.body), c.status) << c.title;
    }
}

// The scheme, host and port of the Origin (or the Referer) are the request's own; a port left out
// is the scheme's own.
TEST(WebLibrary, ARequestComesFromTheOwnSiteByItsOriginOrElseItsReferer)
{
    const struct
    {
        const char* scheme;
        const char* host;
        const char* origin;
        const char* referer;
        bool own;
    } cases[] = {
        {"https", "staff.example", "", "", true},
        {"https", "staff.example", "https://staff.example", "", true},
        {"https", "staff.example", "https://staff.example:443", "", true},
        {"http", "staff.example", "https://staff.example", "", false},
        {"https", "staff.example", "http://staff.example", "", false},
        {"http", "staff.example:80", "http://staff.example", "", true},
        {"http", "staff.example:8080", "http://STAFF.example:8080", "", true},
        {"http", "staff.example:8080", "https://staff.example:8080", "", false},
        {"http", "[::1]:8080", "http://[::1]:8080", "", true},
        {"http", "[::1]:8080", "http://[::1]", "", false},
        {"https", "staff.example", "https://evil.example", "https://staff.example/page", false},
        {"https", "staff.example", "https://staff.example.evil.example", "", false},
        {"https", "staff.example", "https://staff.example:444", "", false},
        {"https", "staff.example", "null", "", false},
        {"https", "staff.example", "", "https://staff.example/cgi-bin/Staffing?x=1", true},
        {"http", "staff.example", "", "https://staff.example/cgi-bin/Staffing?x=1", false},
        {"https", "staff.example", "", "https://evil.example/?staff.example", false},
        {"https", "", "https://staff.example", "", false},
    };
    for (const auto& c : cases) {
        CWebRequest request;
        request.m_strScheme = c.scheme;
        request.m_strHost = c.host;
        request.m_strOrigin = c.origin;
        request.m_strReferer = c.referer;
        EXPECT_EQ(request.ComesFromOwnSite(), c.own) << c.scheme << " " << c.host << " " << c.origin << " " << c.referer;
    }
}

TEST(WebLibrary, AFormsTokenIsBoundToTheKeyTheFormAndTheUser)
{
    // SHA-256 of the standard's examples.
    auto hex = [](const std::string& bytes) {
        std::string text;
        for (unsigned char b : bytes) {
            char pair[3];
            std::snprintf(pair, sizeof pair, "%02x", b);
            text += pair;
        }
        return text;
    };
    EXPECT_EQ(hex(WebSha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(hex(WebSha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(hex(WebSha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");

    const std::string keyFile = testing::TempDir() + "/web_form.key";
    // Without a key (none, or one too short to be a secret) there are no tokens to take.
    std::remove(keyFile.c_str());
    EXPECT_FALSE(WebLoadFormKey(keyFile));
    std::FILE* file = std::fopen(keyFile.c_str(), "w");
    std::fputs("short\n", file);
    std::fclose(file);
    EXPECT_FALSE(WebLoadFormKey(keyFile));
    EXPECT_FALSE(WebTokenMatches(WebFormToken("60", "Ann"), "60", "Ann"));

    file = std::fopen(keyFile.c_str(), "w");
    std::fputs("0123456789abcdef0123456789abcdef\n", file);
    std::fclose(file);
    ASSERT_TRUE(WebLoadFormKey(keyFile));
    const std::string token = WebFormToken("60", "Ann");
    auto Upper = [](std::string text) {
        for (char& ch : text)
            ch = (char)std::toupper((unsigned char)ch);
        return text;
    };
    EXPECT_EQ(token.size(), 64u);
    EXPECT_EQ(token.find_first_not_of("0123456789abcdef"), std::string::npos);
    const struct
    {
        const char* title;
        std::string token, form, user;
        bool matches;
    } cases[] = {
        {"its form and user", token, "60", "Ann", true},
        {"another form", token, "61", "Ann", false},
        {"another user", token, "60", "Bob", false},
        {"no user", token, "60", "", false},
        {"a form and user running together", token, "6", "0Ann", false},
        {"a shorter token", token.substr(0, 63), "60", "Ann", false},
        {"no token", "", "60", "Ann", false},
        {"the token in capitals", Upper(token), "60", "Ann", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WebTokenMatches(c.token, c.form, c.user), c.matches) << c.title;

    // A token is taken in the time step of its page and in the next one, and no longer.
    const std::time_t shown = 1000 * WEB_TOKEN_STEP + 10;
    const std::string timed = WebFormToken("60", "Ann", shown);
    const struct
    {
        const char* title;
        std::time_t sent;
        bool matches;
    } times[] = {
        {"at once", shown, true},
        {"at the end of the page's step", shown - 10 + WEB_TOKEN_STEP - 1, true},
        {"in the next step", shown + WEB_TOKEN_STEP, true},
        {"at the end of the next step", shown - 10 + 2 * WEB_TOKEN_STEP - 1, true},
        {"two steps later", shown - 10 + 2 * WEB_TOKEN_STEP, false},
        {"a step before the page was shown", shown - WEB_TOKEN_STEP, false},
    };
    for (const auto& t : times)
        EXPECT_EQ(WebTokenMatches(timed, "60", "Ann", t.sent), t.matches) << t.title;
    EXPECT_NE(WebFormToken("60", "Ann", shown + WEB_TOKEN_STEP), timed);

    // Another key makes other tokens.
    file = std::fopen(keyFile.c_str(), "w");
    std::fputs("fedcba9876543210fedcba9876543210\n", file);
    std::fclose(file);
    ASSERT_TRUE(WebLoadFormKey(keyFile));
    EXPECT_FALSE(WebTokenMatches(token, "60", "Ann"));
    std::remove(keyFile.c_str());
}

} // namespace
