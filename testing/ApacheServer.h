#pragma once
// Debian's Apache serving a released web program as the documented deployment does, on loopback:
// the release folder copied below the server's cgi-bin, run through mod_cgid (the module Debian's
// threaded server runs CGI programs with), the program's "db" folder made the server user's. The
// server has a configuration, server root and free port on 127.0.0.1 of its own, runs in the
// foreground as a child of the test (as www-data when the test runs as root, else as the test's
// user) and is stopped when the object goes; no system service or file of the machine is touched.
//
//     ApacheServer server(releaseFolder, "Staffing");
//     ASSERT_TRUE(server.Running()) << server.Explain();
//     HttpAnswer answer = HttpRequest(server.Url(), "PUT", "a=1");

#include <string>
#include <sys/types.h>
#include <vector>

class ApacheServer
{
public:
    // Why no server can be run here (apache2, its modules or curl missing); empty when it can.
    static std::string MissingReason();

    // directives: more lines of the program's folder's <Directory> section (a deployment's own,
    // such as its limit of request bodies); none by default.
    ApacheServer(const std::string& releaseFolder, const std::string& program, const std::string& directives = "");
    ~ApacheServer();
    ApacheServer(const ApacheServer&) = delete;
    ApacheServer& operator=(const ApacheServer&) = delete;

    bool Running() const { return m_problem.empty() && m_pid > 0; }
    // The program's address: http://127.0.0.1:<port>/cgi-bin/<program>/<program>.
    std::string Url() const;
    // The copy of the release folder that the server runs the program from.
    std::string Site() const;
    // The server's error log, where the program's standard error goes.
    std::string ErrorLog() const;
    // What went wrong when the server does not run, with its error log.
    std::string Explain() const;

private:
    // Writes the configuration for a free port and starts the server; true once it listens.
    bool Start(bool asRoot);

    std::string m_root;    // the server root, a folder of its own under /tmp
    std::string m_program;
    std::string m_directives;
    std::string m_problem;
    int m_port = 0;
    pid_t m_pid = -1;
};

// One answer as curl received it: curl's exit status (52: the server closed the connection
// without an answer), the status code, the header lines and the body.
struct HttpAnswer
{
    int curlExit = -1;
    int status = 0;
    std::string header;
    std::string body;
    bool HasHeader(const std::string& line) const;
};

// Sends one request with curl: the method, a body (sent as it stands, with its content type, when
// the method is not GET or HEAD) and more header lines.
HttpAnswer HttpRequest(const std::string& url, const std::string& method, const std::string& body = std::string(),
                       const std::string& contentType = "application/x-www-form-urlencoded",
                       const std::vector<std::string>& headers = {});
