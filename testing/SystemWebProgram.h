#pragma once
// The web program of a model, made as a designer makes it (File > Code Generator > Web Software,
// its dialogs answered) and built with CMake against the package; then run as a web server runs a
// CGI program, and its pages parsed with libgumbo.
//
//     GeneratorFixture model;                   // the model, with a web form and its page
//     WebProgram program = GenerateAndBuildWebProgram(model, 1, "Shop", {{"shop.htm", page}});
//     CgiAnswer answer = RunCgi(program.program, "POST", "name=Ann&Save_61=Save");

#include "platform/core/String.h"
#include "testing/SystemGeneratorFixture.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

struct WebProgram
{
    CString folder;  // the release folder
    CString projectFolder; // the folder the project was generated into
    CString program; // the CGI program in it
    BOOL built = FALSE;
    int nFlagged = 0;
    std::string buildLog; // what the build wrote, read before the release folder is finished
    std::vector<CString> boxes;
    CString log;
    std::string Explain() const
    {
        std::string text = "boxes:\n";
        for (const CString& box : boxes)
            text += std::string("  [") + box.GetString() + "]\n";
        return text + "log:\n" + log.GetString();
    }
};

// Generates the web program of the model in the fixture as a designer does: File > Code Generator >
// Web Software for the server kind (1 Apache, 2 IIS), the project name typed and the suggested
// folder accepted; the run builds the project (warnings are errors with the GNU compiler). The
// pages (file name and text) are put into the model's web folder, which the run copies beside the
// program. beforeBuild sees the written project before it is built.
WebProgram GenerateAndBuildWebProgram(GeneratorFixture& model, int serverKind, const CString& projectName,
                                      const std::map<std::string, std::string>& pages,
                                      const std::function<void(const CString&)>& beforeBuild = nullptr);

// The header of every page of the program: HTML, kept by no cache, shown in no frame.
extern const char* const kWebPageHeader;

struct CgiAnswer
{
    int exitCode = -1;
    std::string header; // the header lines, up to the blank line
    std::string body;
};

// One request as a web server hands it to a CGI program.
struct CgiRequest
{
    std::string method = "GET";
    std::string body;
    std::string contentType = "application/x-www-form-urlencoded";
    std::string query;
    std::string contentLength; // empty: the body's length
    std::string user;          // the user the server authenticated, if any
    std::string environment;   // more variables, as "NAME='value' ..."
    // The account's variables: empty for the test's own home and data-source file; "none" for a
    // user without a home or a data-source file of its own (as a server's user runs it).
    std::string account;
    bool token = true; // a POST carries the token of the page the program shows its user
};

std::string ShellQuote(const std::string& text);

// The home the program sees: a folder of the test's own, never the real account's.
std::string TestHome();

// The command line that runs the program as a web server runs a CGI program: the request in its
// environment (and nothing of the test's), the body from the input file.
std::string CgiCommand(const CString& program, const CgiRequest& request, const std::string& input);

CgiAnswer SplitAnswer(const std::string& output, int exitCode);

// The form's token a page holds, as a browser reads it; empty for none.
std::string TokenOfPage(const std::string& body);

// The token the program writes into its page for the user, as a browser would read it.
std::string PageToken(const CString& program, const std::string& user, const std::string& account = "");

// The request with the token of the user's page, where it is a POST that carries none.
CgiRequest WithToken(const CString& program, CgiRequest request);

CgiAnswer RunCgiRequest(const CString& program, CgiRequest request);

// Runs the program as a web server runs a CGI program: the request in its environment, the body
// on its standard input; remoteUser is the user the server authenticated, if any. A POST carries
// the token of the user's page.
CgiAnswer RunCgi(const CString& program, const std::string& method, const std::string& body,
                 const std::string& contentType = "application/x-www-form-urlencoded", const std::string& query = "",
                 const std::string& contentLength = "", const std::string& remoteUser = "");

// The parsed page: its forms with their attributes and controls, and the tag names seen.
// A control of a form: a text area's value is its text.
struct ParsedControl
{
    std::string tag, type, name, value;
    bool checked = false;
};
struct ParsedForm
{
    std::string method, action;
    std::vector<ParsedControl> controls;
};
struct ParsedPage
{
    std::vector<ParsedForm> forms;
    std::multiset<std::string> tags;
    std::vector<std::string> texts;
};

ParsedPage Parse(const std::string& html);

// The control of the form by its name; nullptr when it has none.
const ParsedControl* ControlNamed(const ParsedForm& form, const std::string& name);

// The texts of the answer's page, a line each.
std::string PageText(const CgiAnswer& answer);
