#include "testing/ApacheServer.h"

#include "testing/ChildProcess.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const char* const kApache = "/usr/sbin/apache2";
const char* const kModules = "/usr/lib/apache2/modules";
const char* const kCurl = "/usr/bin/curl";
// The modules the server needs: the threaded process model, access rules, the script alias and
// the CGI daemon.
const char* const kNeededModules[][2] = {{"mpm_event_module", "mod_mpm_event.so"},
                                         {"authz_core_module", "mod_authz_core.so"},
                                         {"alias_module", "mod_alias.so"},
                                         {"cgid_module", "mod_cgid.so"}};

std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A port of 127.0.0.1 that nothing listens on now.
int FreePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

bool Accepts(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons((uint16_t)port);
    const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
}

// Runs a program with the arguments (no shell), its standard output read whole; the exit status.
int RunCapturing(const std::vector<std::string>& arguments, std::string& output)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    char buffer[65536];
    ssize_t read = 0;
    while (spawned == 0 && (read = ::read(pipeFds[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, (size_t)read);
    ::close(pipeFds[0]);
    if (spawned != 0)
        return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

std::string ApacheServer::MissingReason()
{
    if (!fs::exists(kApache))
        return std::string("Apache is not installed (") + kApache + "; Debian package apache2, which ./orvo.sh installs).";
    for (const auto& module : kNeededModules)
        if (!fs::exists(std::string(kModules) + "/" + module[1]))
            return std::string("Apache's module ") + module[1] + " is missing in " + kModules + ".";
    if (!fs::exists(kCurl))
        return std::string("curl is not installed (") + kCurl + "; Debian package curl).";
    return std::string();
}

ApacheServer::ApacheServer(const std::string& releaseFolder, const std::string& program, const std::string& directives)
    : m_program(program), m_directives(directives)
{
    m_problem = MissingReason();
    if (!m_problem.empty())
        return;
    // The server root under /tmp: the socket of the CGI daemon needs a short path, and the server's
    // user must be able to reach the program's folder.
    char root[] = "/tmp/orvo-apache-XXXXXX";
    if (!::mkdtemp(root)) {
        m_problem = "No server root could be made under /tmp.";
        return;
    }
    m_root = root;
    ::chmod(root, 0755);
    std::error_code error;
    for (const char* folder : {"conf", "logs", "run", "cgi-bin"})
        fs::create_directories(m_root + "/" + folder, error);
    const std::string site = m_root + "/cgi-bin/" + program;
    fs::copy(releaseFolder, site, fs::copy_options::recursive, error);
    if (error) {
        m_problem = "The release folder " + releaseFolder + " could not be copied: " + error.message();
        return;
    }
    // As the deployment says: the server's user owns the database folder and the form key.
    const bool asRoot = ::geteuid() == 0;
    if (asRoot) {
        const passwd* user = ::getpwnam("www-data");
        if (!user) {
            m_problem = "The account www-data, which the server runs as, does not exist.";
            return;
        }
        for (const auto& entry : fs::recursive_directory_iterator(site + "/db", error))
            if (::lchown(entry.path().c_str(), user->pw_uid, user->pw_gid) != 0)
                m_problem = "The database folder could not be given to www-data.";
        if (::lchown((site + "/db").c_str(), user->pw_uid, user->pw_gid) != 0)
            m_problem = "The database folder could not be given to www-data.";
        if (!m_problem.empty())
            return;
    }

    // A port found free may be taken before the server binds it: then the server ends at once and
    // another port is tried.
    for (int attempt = 0; attempt < 3 && m_pid <= 0; ++attempt) {
        m_problem.clear();
        if (Start(asRoot))
            return;
    }
}

bool ApacheServer::Start(bool asRoot)
{
    m_port = FreePort();
    std::ofstream conf(m_root + "/conf/httpd.conf");
    conf << "ServerRoot \"" << m_root << "\"\n"
         << "ServerName 127.0.0.1\n"
         << "Listen 127.0.0.1:" << m_port << "\n";
    for (const auto& module : kNeededModules)
        conf << "LoadModule " << module[0] << " " << kModules << "/" << module[1] << "\n";
    if (asRoot)
        conf << "User www-data\nGroup www-data\n";
    conf << "PidFile run/httpd.pid\n"
         << "DefaultRuntimeDir run\n"
         << "ScriptSock cgid.sock\n"
         << "ErrorLog logs/error.log\n"
         << "LogLevel warn\n"
         << "StartServers 1\n"
         << "ScriptAlias /cgi-bin/ \"" << m_root << "/cgi-bin/\"\n"
         << "<Directory \"" << m_root << "/cgi-bin\">\n    Require all granted\n" << m_directives << "</Directory>\n";
    conf.close();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string console = m_root + "/logs/console.log";
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    const std::string confPath = m_root + "/conf/httpd.conf";
    const char* argv[] = {kApache, "-d", m_root.c_str(), "-f", confPath.c_str(), "-DFOREGROUND", nullptr};
    // The server and its programs get a plain environment, as a system's service has.
    const char* env[] = {"PATH=/usr/sbin:/usr/bin:/sbin:/bin", "LANG=C", nullptr};
    pid_t pid = -1;
    const int spawned =
        posix_spawn(&pid, kApache, &actions, nullptr, const_cast<char**>(argv), const_cast<char**>(env));
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        m_problem = std::string("apache2 could not be started: ") + std::strerror(spawned);
        return false;
    }
    m_pid = pid;
    // Ready when the port takes connections; a server that ends at once says why in its logs.
    for (int waited = 0; waited < 150; ++waited) {
        int status = 0;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            m_problem = "apache2 ended at its start.";
            return false;
        }
        if (Accepts(m_port))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    m_problem = "apache2 did not listen on port " + std::to_string(m_port) + " within 15 seconds.";
    return false;
}

ApacheServer::~ApacheServer()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        AwaitOrKill(m_pid);
    }
    if (!m_root.empty()) {
        std::error_code error;
        fs::remove_all(m_root, error);
    }
}

std::string ApacheServer::Url() const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + "/cgi-bin/" + m_program + "/" + m_program;
}

std::string ApacheServer::Site() const
{
    return m_root + "/cgi-bin/" + m_program;
}

std::string ApacheServer::ErrorLog() const
{
    return m_root.empty() ? std::string() : ReadWhole(m_root + "/logs/error.log");
}

std::string ApacheServer::Explain() const
{
    std::string text = m_problem;
    if (!m_root.empty())
        text += "\nconsole:\n" + ReadWhole(m_root + "/logs/console.log") + "error log:\n" + ErrorLog();
    return text;
}

bool HttpAnswer::HasHeader(const std::string& line) const
{
    return ("\r\n" + header + "\r\n").find("\r\n" + line + "\r\n") != std::string::npos;
}

HttpAnswer HttpRequest(const std::string& url, const std::string& method, const std::string& body,
                       const std::string& contentType, const std::vector<std::string>& headers)
{
    // No "Expect: 100-continue": the whole request goes at once, as a browser sends a form.
    std::vector<std::string> arguments = {kCurl, "--silent", "--include", "--max-time", "60", "--header", "Expect:"};
    const bool withBody = method != "GET" && method != "HEAD";
    std::string bodyFile;
    if (method == "HEAD") {
        arguments.push_back("--head");
    } else if (method != "GET") {
        arguments.insert(arguments.end(), {"--request", method});
    }
    if (withBody) {
        const char* temp = std::getenv("TMP");
        std::string name = std::string(temp && *temp ? temp : "/tmp") + "/orvo-curl-body-XXXXXX";
        const int fd = ::mkstemp(name.data());
        if (fd >= 0) {
            ::close(fd);
            bodyFile = name;
            std::ofstream(bodyFile, std::ios::binary) << body;
        }
        arguments.insert(arguments.end(), {"--header", "Content-Type: " + contentType, "--data-binary", "@" + bodyFile});
    }
    for (const std::string& header : headers)
        arguments.insert(arguments.end(), {"--header", header});
    arguments.push_back(url);
    std::string output;
    HttpAnswer answer;
    answer.curlExit = RunCapturing(arguments, output);
    if (!bodyFile.empty())
        std::remove(bodyFile.c_str());
    const size_t blank = output.find("\r\n\r\n");
    answer.header = output.substr(0, blank);
    answer.body = blank == std::string::npos ? std::string() : output.substr(blank + 4);
    const size_t space = answer.header.find(' ');
    if (answer.header.rfind("HTTP/", 0) == 0 && space != std::string::npos)
        answer.status = std::atoi(answer.header.c_str() + space + 1);
    return answer;
}
