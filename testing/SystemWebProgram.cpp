#include "testing/SystemWebProgram.h"

#include "app/BuildProgressDlg.h"
#include "app/WebProgramCommands.h"
#include "common/OrvoApp.h"
#include "dialogs/NameInputDlg.h"
#include "dialogs/ProgramDirectoryDlg.h"
#include "dialogs/CreateFilesDlg.h"
#include "model/UserCalculationLibrary.h"
#include "platform/core/Path.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/SystemGeneratedProgram.h"
#include "testing/TempFolder.h"

#include <gumbo.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

namespace {

std::string AccountVariables(const CgiRequest& request)
{
    if (request.account == "none")
        return std::string();
    if (!request.account.empty())
        return request.account + " ";
    const char* odbcIni = std::getenv("ODBCINI");
    return "HOME=" + ShellQuote(TestHome()) + " " + (odbcIni ? "ODBCINI=" + ShellQuote(odbcIni) + " " : std::string());
}

std::string AttributeOf(const GumboElement& element, const char* name)
{
    const GumboAttribute* attribute = gumbo_get_attribute(&element.attributes, name);
    return attribute ? attribute->value : std::string();
}

void Walk(const GumboNode* node, ParsedPage& page, ParsedForm* form)
{
    if (node->type == GUMBO_NODE_TEXT) {
        page.texts.push_back(node->v.text.text);
        return;
    }
    if (node->type != GUMBO_NODE_ELEMENT)
        return;
    const GumboElement& element = node->v.element;
    const std::string tag = gumbo_normalized_tagname(element.tag);
    page.tags.insert(tag);
    if (element.tag == GUMBO_TAG_FORM) {
        page.forms.push_back({AttributeOf(element, "method"), AttributeOf(element, "action"), {}});
        form = &page.forms.back();
    } else if (form && (element.tag == GUMBO_TAG_INPUT || element.tag == GUMBO_TAG_SELECT ||
                        element.tag == GUMBO_TAG_TEXTAREA || element.tag == GUMBO_TAG_BUTTON)) {
        ParsedControl control{tag, AttributeOf(element, "type"), AttributeOf(element, "name"),
                              AttributeOf(element, "value"), gumbo_get_attribute(&element.attributes, "checked") != nullptr};
        // A text area's value is its text.
        if (element.tag == GUMBO_TAG_TEXTAREA)
            for (unsigned i = 0; i < element.children.length; ++i) {
                const GumboNode* child = static_cast<const GumboNode*>(element.children.data[i]);
                if (child->type == GUMBO_NODE_TEXT)
                    control.value += child->v.text.text;
            }
        form->controls.push_back(control);
    }
    for (unsigned i = 0; i < element.children.length; ++i)
        Walk(static_cast<const GumboNode*>(element.children.data[i]), page, form);
}

} // namespace

const char* const kWebPageHeader = "Content-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n"
                                   "X-Frame-Options: DENY\r\nContent-Security-Policy: frame-ancestors 'none'";

WebProgram GenerateAndBuildWebProgram(GeneratorFixture& model, int serverKind, const CString& projectName,
                                      const std::map<std::string, std::string>& pages,
                                      const std::function<void(const CString&)>& beforeBuild)
{
    WebProgram result;
    result.folder = NormalizePath("C:\\Product_Released\\" + projectName);
    // The model's folder, where the command writes each project under its name.
    SavedValue<CString> modelFolder(theApp.m_strProjectFolder);
    theApp.m_strProjectFolder = AfxGetTempFolder() + "\\web program";
    std::error_code ignored;
    std::filesystem::remove_all(NormalizePath(theApp.m_strProjectFolder + "/" + projectName).GetString(), ignored);
    std::filesystem::remove_all(result.folder.GetString(), ignored);
    // The user calculation library's remainders, which start-up writes, are copied into the project.
    ConvertUserCalculationLibrary();
    // The designed pages in the model's web folder: the run copies them beside the program.
    const std::string web = NormalizePath(theApp.m_strProjectFolder + "/WWW").GetString();
    std::filesystem::create_directories(web, ignored);
    for (const auto& [file, text] : pages)
        std::ofstream(web + "/" + file) << text;

    DialogScript dialogs;
    dialogs.Add<CNameInputDlg>([projectName](CNameInputDlg&) {
        UserType(IDC_NAME_EDIT, projectName);
        UserClick(IDC_NAME_OK);
    });
    dialogs.Add<CProgramDirectoryDlg>([](CProgramDirectoryDlg&) { UserClick(IDC_PROGRAM_DIRECTORY_OK); });
    dialogs.Add<CCreateFilesDlg>([](CCreateFilesDlg&) { AdvanceClock(100); });
    AddBuildWaitScript(dialogs);
    // Warnings are errors: the web program compiles clean as the desktop program does.
    SetBuildEnvironment();
    SavedValue<int> kind(theApp.m_nWebServerKind);
    theApp.m_nWebServerKind = serverKind;
    model.m_nYesNoAnswer = IDNO;
    SavedValue<WebProjectBuilder> builder(TheWebProjectBuilder);
    TheWebProjectBuilder = [&](CCodeGenerator* pGenerator, CString& programPath) {
        if (beforeBuild)
            beforeBuild(pGenerator->m_strOutputFolder);
        result.projectFolder = NormalizePath(pGenerator->m_strOutputFolder);
        const int built = theApp.BuildGeneratedProject(pGenerator, programPath);
        result.nFlagged = pGenerator->m_bDataError;
        // The build's log stays in the project folder.
        result.buildLog = ReadFileBytes(NormalizePath(pGenerator->m_strProjectFolder + "/Build_Log.txt"));
        return built;
    };
    if (serverKind == 2)
        theApp.OnGenerateWebIis();
    else
        theApp.OnGenerateWebApache();
    result.boxes = model.BoxTexts();
    result.log = model.LogText();
    result.program = result.folder + "/" + projectName;
    result.built = AfxIsRegularFile(result.program);
    return result;
}

std::string ShellQuote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The home the program sees: a folder of the test's own, never the real account's.
std::string TestHome()
{
    const std::string home = NormalizePath(AfxGetTempFolder() + "/cgi_home").GetString();
    std::error_code ignored;
    std::filesystem::create_directories(home, ignored);
    return home;
}

// The command line that runs the program as a web server runs a CGI program: the request in its
// environment (and nothing of the test's), the body from the input file.
std::string CgiCommand(const CString& program, const CgiRequest& request, const std::string& input)
{
    return "env -i PATH=/usr/bin:/bin " + AccountVariables(request) + "REQUEST_METHOD=" + ShellQuote(request.method) +
           " QUERY_STRING=" + ShellQuote(request.query) + " CONTENT_TYPE=" + ShellQuote(request.contentType) +
           " CONTENT_LENGTH=" +
           ShellQuote(request.contentLength.empty() ? std::to_string(request.body.size()) : request.contentLength) +
           " SCRIPT_NAME=/cgi-bin/Staffing HTTP_HOST=staff.example " +
           (request.user.empty() ? std::string() : "REMOTE_USER=" + ShellQuote(request.user) + " ") +
           request.environment + " " + ShellQuote(program.GetString()) + " < " + ShellQuote(input) + " 2>>" +
           ShellQuote(NormalizePath(AfxGetTempFolder() + "/cgi_errors.txt").GetString());
}

CgiAnswer SplitAnswer(const std::string& output, int exitCode)
{
    CgiAnswer answer;
    answer.exitCode = exitCode;
    size_t blank = output.find("\r\n\r\n");
    answer.header = blank == std::string::npos ? output : output.substr(0, blank);
    answer.body = blank == std::string::npos ? std::string() : output.substr(blank + 4);
    return answer;
}

std::string TokenOfPage(const std::string& body)
{
    const std::string marker = "name=\"_orvo_token\" value=\"";
    const size_t at = body.find(marker);
    if (at == std::string::npos)
        return std::string();
    const size_t begin = at + marker.size();
    return body.substr(begin, body.find('"', begin) - begin);
}

// The token the program writes into its page for the user, as a browser would read it.
std::string PageToken(const CString& program, const std::string& user, const std::string& account)
{
    CgiRequest get;
    get.user = user;
    get.account = account;
    return TokenOfPage(RunCgiRequest(program, get).body);
}

CgiRequest WithToken(const CString& program, CgiRequest request)
{
    if (request.token && request.method == "POST" && request.body.find("_orvo_token=") == std::string::npos)
        request.body += "&_orvo_token=" + PageToken(program, request.user, request.account);
    return request;
}

CgiAnswer RunCgiRequest(const CString& program, CgiRequest request)
{
    request = WithToken(program, request);
    const std::string input = NormalizePath(AfxGetTempFolder() + "/cgi_body.txt").GetString();
    std::ofstream(input, std::ios::binary) << request.body;
    FILE* pipe = popen(CgiCommand(program, request, input).c_str(), "r");
    if (!pipe)
        return CgiAnswer();
    std::string output;
    char buffer[4096];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, read);
    int status = pclose(pipe);
    return SplitAnswer(output, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
}

// Runs the program as a web server runs a CGI program: the request in its environment, the body
// on its standard input; remoteUser is the user the server authenticated, if any. A POST carries
// the token of the user's page.
CgiAnswer RunCgi(const CString& program, const std::string& method, const std::string& body,
                 const std::string& contentType, const std::string& query, const std::string& contentLength,
                 const std::string& remoteUser)
{
    CgiRequest request;
    request.method = method;
    request.body = body;
    request.contentType = contentType;
    request.query = query;
    request.contentLength = contentLength;
    request.user = remoteUser;
    return RunCgiRequest(program, request);
}

ParsedPage Parse(const std::string& html)
{
    ParsedPage page;
    GumboOutput* output = gumbo_parse(html.c_str());
    page.forms.reserve(16);
    Walk(output->root, page, nullptr);
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    return page;
}

const ParsedControl* ControlNamed(const ParsedForm& form, const std::string& name)
{
    for (const ParsedControl& control : form.controls)
        if (control.name == name)
            return &control;
    return nullptr;
}

std::string PageText(const CgiAnswer& answer)
{
    std::string texts;
    for (const std::string& text : Parse(answer.body).texts)
        texts += text + "\n";
    return texts;
}

