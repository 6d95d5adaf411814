/*
 * Everything here runs real sockets, so tests reach both servers through the URL that base()
 * gives. Nginx picks a port, writes its config into its own temporary folder, starts the process
 * and waits until a connection succeeds. FaultServer has one thread that accepts connections and
 * gives each its own handler thread, which reads the request head, looks the path up in the pack
 * map and answers as the one Fault value says. Its waits are cut into slices of 20 ms or less, so
 * that setting stop_ ends them soon and the destructor can join the threads.
 */
#pragma once
// Content servers for the pack tests, both on 127.0.0.1 only: Debian's nginx serving a folder with a
// config this test writes (run as the test user, in the foreground, killed at the end), and a small
// server of our own for the faults nginx cannot serve (a reset mid-body, a truncated body, a stall,
// a body that never ends, a slow drip), which also serves a pack whole or cut short in a whole response.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// Declared here because POSIX leaves that to the program; it hands the test's own environment on
// to the nginx process.
extern char** environ;

namespace packtest {

namespace fs = std::filesystem;

// Reads in binary, so pack bytes come back unchanged. A file that cannot be opened gives an empty
// string, the same as an empty file.
inline std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A loopback port nothing listens on (bound once, then let go).
inline int freePort() {
    // sin_port stays 0, which asks the kernel to pick an unused port; getsockname then reads back
    // which one it chose.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

// Tries a real connection and drops it without sending a byte. On loopback a port without a
// listener refuses at once, so this can be polled in a loop.
inline bool accepts(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(fd);
    return ok;
}

struct TempFolder {
    fs::path path;
    TempFolder() {
        // mkdtemp overwrites the six X's in place with a unique ending and creates the folder, so
        // the pattern has to be a writable string that ends in them.
        std::string pattern = (fs::temp_directory_path() / "hangul-packs-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // The error_code overload reports a failure instead of throwing, which a destructor must
        // not do.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// nginx serving `www` at http://127.0.0.1:PORT/, each connection at most `rate` bytes a second.
class Nginx {
public:
    // The rate goes into limit_rate as written, so it takes nginx's own size syntax, such as 100k.
    // The constructor does not throw when nginx fails to start; running() tells.
    Nginx(const fs::path& www, const std::string& rate) {
        port_ = freePort();
        const fs::path dir = folder_.path;
        // All of nginx's temp paths point here, since the test user may not be able to write to
        // the system's default ones.
        fs::create_directories(dir / "tmp");
        // The unnamed stream is closed at the end of this statement, so the config is complete on
        // disk before nginx starts. With daemon and master process off, the spawned process is the
        // server itself, and pid_ is the one process to signal.
        std::ofstream(dir / "nginx.conf") << "daemon off;\nmaster_process off;\nworker_processes 1;\n"
                                          << "error_log " << (dir / "error.log").string() << ";\n"
                                          << "pid " << (dir / "nginx.pid").string() << ";\n"
                                          << "events { worker_connections 64; }\nhttp {\n  access_log off;\n"
                                          << "  client_body_temp_path " << (dir / "tmp").string() << ";\n"
                                          << "  proxy_temp_path " << (dir / "tmp").string() << ";\n"
                                          << "  fastcgi_temp_path " << (dir / "tmp").string() << ";\n"
                                          << "  uwsgi_temp_path " << (dir / "tmp").string() << ";\n"
                                          << "  scgi_temp_path " << (dir / "tmp").string() << ";\n"
                                          << "  server { listen 127.0.0.1:" << port_ << "; root " << www.string()
                                          << "; location / { limit_rate " << rate << "; } }\n}\n";
        const std::string conf = (dir / "nginx.conf").string(), prefix = dir.string(),
                          errors = (dir / "error.log").string();
        // The -e option sets the error log for the time before the config is read, when nginx
        // would otherwise open its built-in log path.
        std::vector<std::string> args = {"nginx", "-p", prefix, "-c", conf, "-e", errors};
        // argv only points into the strings of args, so args must stay alive and unchanged until
        // the spawn; the null pointer ends the list.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        // posix_spawnp returns its error instead of setting errno. A pid_ of -1 then makes the
        // wait below, stop() and running() treat the server as absent.
        if (::posix_spawnp(&pid_, "nginx", nullptr, nullptr, argv.data(), environ) != 0) pid_ = -1;
        // Waits up to 500 times 10 ms, about five seconds, for the port to open, so a test's first
        // request does not race nginx's start.
        for (int i = 0; i < 500 && pid_ > 0 && !accepts(port_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // This body runs before folder_ is destroyed, so nginx has exited by the time its folder is
    // removed.
    ~Nginx() { stop(); }
    // May be called early to take the server away in the middle of a test. waitpid reaps the
    // child, and resetting pid_ turns the destructor's second call into a no-op.
    void stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    bool running() const { return pid_ > 0 && accepts(port_); }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    TempFolder folder_;
    pid_t pid_ = -1;
    int port_ = 0;
};

// None serves the pack as it is; ShortBody a whole response that holds half of it.
enum class Fault { None, NotFound, ServerError, ResetMidBody, Truncated, ShortBody, WrongBytes, Stall, Endless, SlowDrip };

// Serves the packs of `packs` (path -> bytes) with one fault for every request.
class FaultServer {
public:
    // The map's keys are request paths with their leading slash: base() + "a.pack" is looked up as
    // "/a.pack".
    FaultServer(std::map<std::string, std::string> packs, Fault fault) : packs_(std::move(packs)), fault_(fault) {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int one = 1;
        ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        ::listen(listen_, 16);
        // Started last, when the socket is listening and port_ is set, because the thread uses the
        // members at once.
        acceptor_ = std::thread([this] { acceptLoop(); });
    }
    // The order matters: once the acceptor is joined nothing adds to handlers_ any more, so the
    // vector can be walked without a lock.
    ~FaultServer() {
        stop_ = true;
        acceptor_.join();
        for (auto& t : handlers_) t.join();
        ::close(listen_);
    }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    int requests() const { return requests_; }
    int closedByClient() const { return closedByClient_; }

private:
    void acceptLoop() {
        while (!stop_) {
            pollfd p{listen_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int fd = ::accept(listen_, nullptr, nullptr);
            if (fd < 0) continue;
            handlers_.emplace_back([this, fd] { serve(fd); });
        }
    }
    // Waits for the socket without ever blocking past the server's stop.
    bool ready(int fd, short events) {
        while (!stop_) {
            pollfd p{fd, events, 0};
            const int n = ::poll(&p, 1, 20);
            // An error or hang-up also counts as ready; the send or recv that follows then reports
            // it.
            if (n > 0) return true;
            if (n < 0) return false;
        }
        return false;
    }
    bool sendAll(int fd, const std::string& s) {
        size_t sent = 0;
        while (sent < s.size() && ready(fd, POLLOUT)) {
            // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
            // that would end the test process. MSG_DONTWAIT keeps a full socket buffer from
            // blocking past the stop.
            const ssize_t n = ::send(fd, s.data() + sent, s.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) continue;
            if (n <= 0) return false;
            sent += static_cast<size_t>(n);
        }
        return sent == s.size();
    }
    void idle(double seconds) {
        for (auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
             !stop_ && std::chrono::steady_clock::now() < until;)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    void serve(int fd) {
        std::string request;
        char buf[2048];
        // Reads up to the blank line that ends the request head. A client that hangs up earlier is
        // still counted and answered.
        while (request.find("\r\n\r\n") == std::string::npos && ready(fd, POLLIN)) {
            const ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) continue;
            if (n <= 0) break;
            request.append(buf, static_cast<size_t>(n));
        }
        ++requests_;
        // For "GET /a.pack HTTP/1.1" the spaces are at 3 and 11, so the path is the 7 characters
        // from position 4.
        const size_t sp = request.find(' '), sp2 = request.find(' ', sp + 1);
        const std::string path = sp == std::string::npos ? "" : request.substr(sp + 1, sp2 - sp - 1);
        auto it = packs_.find(path);
        // A copy, so WrongBytes can alter it without touching the shared map. An unknown path
        // gives an empty body, not a 404.
        std::string body = it == packs_.end() ? std::string() : it->second;
        auto head = [&](const char* status, size_t length) {
            return std::string("HTTP/1.1 ") + status + "\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                   std::to_string(length) + "\r\nConnection: close\r\n\r\n";
        };
        switch (fault_) {
            case Fault::None: sendAll(fd, head("200 OK", body.size()) + body); break;
            // The length is halved along with the body: a 1001-byte pack is announced as 500 bytes
            // and sent as 500, so HTTP sees nothing amiss. Truncated announces 1001, sends 500 and
            // closes.
            case Fault::ShortBody: sendAll(fd, head("200 OK", body.size() / 2) + body.substr(0, body.size() / 2)); break;
            case Fault::NotFound: sendAll(fd, head("404 Not Found", 9) + "not found"); break;
            case Fault::ServerError: sendAll(fd, head("500 Internal Server Error", 5) + "oops!"); break;
            case Fault::ResetMidBody: {
                sendAll(fd, head("200 OK", body.size()) + body.substr(0, body.size() / 2));
                // Gives the first half time to arrive, since a reset can throw away data still on
                // its way.
                idle(0.05);
                linger l{1, 0};  // closing now sends a reset
                ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
                break;
            }
            case Fault::Truncated: sendAll(fd, head("200 OK", body.size()) + body.substr(0, body.size() / 2)); break;
            case Fault::WrongBytes:
                // Flipping bits with a non-zero mask always changes the byte, while the length
                // stays right.
                if (!body.empty()) body[body.size() / 2] ^= 0x5a;
                sendAll(fd, head("200 OK", body.size()) + body);
                break;
            case Fault::Stall:
                // A pack of 100 bytes or fewer arrives whole before the stall.
                sendAll(fd, head("200 OK", body.size()) + body.substr(0, 100));
                idle(30);
                break;
            case Fault::Endless: {
                // Without a Content-Length the body lasts until the connection closes, so the
                // client cannot know that it will not end.
                sendAll(fd, "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n");
                const std::string chunk(64 * 1024, 'z');
                while (!stop_ && sendAll(fd, chunk)) {
                }
                break;
            }
            case Fault::SlowDrip: {
                if (!sendAll(fd, head("200 OK", body.size()))) break;
                // 512 bytes every 50 ms is about 10 KB a second: a 5120-byte pack takes ten pieces
                // and half a second.
                for (size_t at = 0; at < body.size() && !stop_; at += 512) {
                    if (!sendAll(fd, body.substr(at, 512))) {
                        // Only SlowDrip counts here. A client's leaving may show a piece or two
                        // late, as the first send after its close can still succeed.
                        ++closedByClient_;
                        break;
                    }
                    idle(0.05);
                }
                break;
            }
        }
        ::close(fd);
    }

    // Never changed after construction, so the handler threads read it without a lock; the flag
    // and counters below are atomic because several threads share them.
    std::map<std::string, std::string> packs_;
    Fault fault_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::atomic<int> closedByClient_{0};
    std::thread acceptor_;
    std::vector<std::thread> handlers_;
};

}  // namespace packtest
