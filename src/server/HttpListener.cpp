/*
 * Serves HTTP on the loopback address with a pool of threads around one epoll descriptor. One
 * thread at a time leads: it waits for events, reads the sockets and queues each complete request,
 * then hands the lead on and answers a request itself. A connection goes from Reading to Working
 * to Writing and back to Reading, or on to Closing when its reply is the last one. Connection
 * state is touched only under loopMutex_, and the queues and thread roles shared by the pool lie
 * under mutex_, which is taken second when both are needed. Bind must succeed before Serve, and
 * Serve must have returned before the listener is destroyed.
 */
#include "server/HttpListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace server {

namespace {

using Clock = std::chrono::steady_clock;

// Event tags of the two descriptors that are not connections; connection ids start above.
constexpr uint64_t kListenerTag = 1;
constexpr uint64_t kWakeTag = 2;
constexpr uint64_t kFirstConnection = 16;
// Both the longest wait for events and the least time between two sweeps, so a missed deadline is
// noticed about this much late.
constexpr int kSweepMs = 100;
// After a reply that ends the connection, what the client still sends is read and dropped this
// long, so that closing with unread bytes does not reset the connection before the reply is read.
constexpr double kLingerSeconds = 1;

Clock::time_point After(double seconds) {
    return Clock::now() + std::chrono::microseconds(static_cast<int64_t>(seconds * 1e6));
}

// The phrase also serves as the body of a refusal, see Refuse.
const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 411:
            return "Length Required";
        case 413:
            return "Payload Too Large";
        case 431:
            return "Request Header Fields Too Large";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

std::string Lower(std::string text) {
    // Through unsigned char, as tolower is undefined for the negative values a plain char can
    // hold.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    // Text of blanks only must leave here: substr throws when its start is npos.
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Decodes in one pass and leaves a malformed escape as it stands: "a%2Fb" gives "a/b", while "%zz"
// and a trailing "%4" come out unchanged. A plus sign stays a plus sign.
std::string PercentDecoded(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// The bytes of a reply. `close` tells whether the connection ends after them: not kept alive,
// or a reply the fault plan cuts short.
std::string Serialized(const HttpListener::Response& r, bool keepAlive, bool& close) {
    // The default cutAfter is npos, which no body size exceeds, so a normal reply is never cut.
    // With a body of 10 bytes and cutAfter 4, the head announces 10, 4 are sent and the connection
    // has to end, or the client would take the next reply for the missing 6.
    const bool cut = r.cutAfter < r.body.size();
    close = !keepAlive || cut;
    return "HTTP/1.1 " + std::to_string(r.status) + " " + Reason(r.status) +
           "\r\nContent-Type: " + r.contentType +
           "\r\nContent-Length: " + std::to_string(r.body.size()) +
           (close ? "\r\nConnection: close" : "\r\nConnection: keep-alive") + "\r\n\r\n" +
           (cut ? r.body.substr(0, r.cutAfter) : r.body);
}

}  // namespace

// Owned by connections_ and used under loopMutex_. Epoll carries the id and not a pointer, so an
// event for a connection closed earlier in the same round finds nothing instead of freed memory.
struct HttpListener::Connection {
    enum class State { Reading, Working, Writing, Closing };
    uint64_t id = 0;
    int fd = -1;
    std::string address;
    State state = State::Reading;
    // What it limits depends on the state: the wait for a request, the request itself, the reply,
    // or the lingering after it. It is ignored while Working.
    Clock::time_point deadline;
    // May hold more than the current request: bytes that arrive during Working or Writing stay
    // here until the reply has left.
    std::string in;
    std::string out;
    size_t sent = 0;
    bool started = false;     // bytes of the next request have arrived
    bool peerClosed = false;  // the client will send nothing more
    bool keepAlive = true;
    bool closeAfterWrite = false;
    bool continueSent = false;
    bool wantOut = false;
    uint32_t watched = 0;  // the events epoll watches for
    std::shared_ptr<Link> link;
};

std::string HttpListener::Request::Header(const std::string& name) const {
    auto it = headers.find(name);
    return it == headers.end() ? "" : it->second;
}

HttpListener::HttpListener(Limits limits, Handler handler)
    : limits_(limits), handler_(std::move(handler)) {
    epoll_ = epoll_create1(EPOLL_CLOEXEC);
    wake_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

// Stop only signals. The workers are joined at the end of Serve, so Serve has to be over before
// the descriptors are closed here.
HttpListener::~HttpListener() {
    Stop();
    for (auto& [id, c] : connections_)
        close(c->fd);
    if (listener_ >= 0)
        close(listener_);
    close(wake_);
    close(epoll_);
}

int HttpListener::Bind(int port) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener_ < 0)
        return -1;
    const int one = 1;
    // Lets a restarted server bind the port while connections of the previous run are still in
    // TIME_WAIT.
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    socklen_t size = sizeof a;
    // getsockname fills in the port the system chose when `port` is 0. On failure listener_ goes
    // back to -1, which makes Serve return at once.
    if (bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &size) != 0) {
        close(listener_);
        listener_ = -1;
        return -1;
    }
    return ntohs(a.sin_port);
}

void HttpListener::Stop() {
    // The flag is set before the wake-ups, so a thread that wakes sees it. The eventfd keeps its
    // count, so even a Stop that comes before epoll_wait ends that wait.
    stopping_ = true;
    jobsReady_.notify_all();
    const uint64_t one = 1;
    [[maybe_unused]] ssize_t ignored = write(wake_, &one, sizeof one);
}

// The calling thread joins the pool, so limits_.threads + 1 threads share the work. Returns only
// after every worker has been joined, and so after the handlers still running have ended.
void HttpListener::Serve() {
    if (listener_ < 0)
        return;
    epoll_event e{};
    e.events = EPOLLIN;
    e.data.u64 = kListenerTag;
    epoll_ctl(epoll_, EPOLL_CTL_ADD, listener_, &e);
    e.data.u64 = kWakeTag;
    epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &e);
    nextSweep_ = Clock::now();
    for (int i = 0; i < std::max(1, limits_.threads); ++i)
        workers_.emplace_back([this] { Run(); });
    Run();
    for (auto& w : workers_)
        w.join();
    workers_.clear();
}

// Holds mutex_ except while it leads or answers. On each pass a thread takes the lead if it is
// free, else a queued request, else it sleeps.
void HttpListener::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!leading_) {
            // Nobody runs the loop: this thread does, until it has found work and another
            // thread is free to take the loop over. Then it runs the work itself, at once,
            // while the thread it wakes goes back to epoll: the request meets no hand-off.
            leading_ = true;
            // Keeps leading while there is no request, or no idle thread to take over. In the
            // second case the requests do not get stuck: a worker that returns from Answer finds
            // the lead taken and pops one.
            do {
                lock.unlock();
                Lead();
                lock.lock();
            } while (!stopping_ && (jobs_.empty() || idle_ == 0));
            // Given up before the notify, so the woken thread finds the lead free. mutex_ stays
            // held from here until the job is popped, so this thread is sure of the request it
            // stopped leading for.
            leading_ = false;
            if (stopping_)
                break;
            jobsReady_.notify_one();
        }
        if (jobs_.empty()) {
            ++idle_;
            // Needs no predicate: after any wake-up, spurious ones included, the loop tests
            // everything again.
            jobsReady_.wait(lock);
            --idle_;
            continue;
        }
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // The thread woken above may take the lead and not a request, so what remains in the queue
        // needs a wake-up of its own.
        if (!jobs_.empty())
            jobsReady_.notify_one();
        lock.unlock();
        Answer(job);
        lock.lock();
    }
    // Stop notifies without holding mutex_, so a thread that had just tested stopping_ can fall
    // asleep after that notify. Each thread that leaves wakes the others again.
    jobsReady_.notify_all();
}

void HttpListener::Lead() {
    epoll_event events[256];
    // Waits without loopMutex_, and this is when workers can take their connections back
    // themselves. Events beyond 256 are reported by the next call, as epoll is level-triggered
    // here.
    const int n = epoll_wait(epoll_, events, 256, kSweepMs);
    std::lock_guard loop(loopMutex_);
    for (int i = 0; i < n && !stopping_; ++i) {
        const uint64_t tag = events[i].data.u64;
        if (tag == kListenerTag) {
            Accept();
        } else if (tag == kWakeTag) {
            uint64_t count = 0;
            // Resets the counter, or epoll would report it again at once. It comes before the
            // swap: a worker queues its reply first and writes second, so a reply that misses this
            // swap leaves a fresh wake-up behind.
            [[maybe_unused]] ssize_t ignored = read(wake_, &count, sizeof count);
            std::vector<Done> done;
            {
                // The replies are moved out so that Finish runs without mutex_: it can reach
                // Parse, which locks mutex_ itself and would deadlock.
                std::lock_guard lock(mutex_);
                done.swap(done_);
            }
            for (Done& d : done)
                Finish(std::move(d));
        } else if (auto it = connections_.find(tag); it != connections_.end()) {
            Connection& c = *it->second;
            const uint32_t ev = events[i].events;
            if ((ev & EPOLLHUP) && c.state == Connection::State::Working) {
                Close(c.id);  // reset while its request runs: the client has gone
                continue;
            }
            if (ev & (EPOLLIN | EPOLLRDHUP | EPOLLHUP | EPOLLERR))
                Read(c);
            // Read may have closed the connection and freed `c`, so the id is looked up again
            // before `c` is used.
            if ((ev & EPOLLOUT) && connections_.count(tag))
                Write(c);
        }
    }
    if (Clock::now() >= nextSweep_) {
        Sweep();
        nextSweep_ = Clock::now() + std::chrono::milliseconds(kSweepMs);
    }
}

// Runs the handler with neither lock held. The link is shared, so it outlives a connection closed
// in the meantime, and `gone` can still be asked.
void HttpListener::Answer(const Job& job) {
    Response response;
    try {
        response = handler_(job.request, [link = job.link] { return link->gone.load(); });
    } catch (const std::exception&) {
        response = {500, "text/plain", "server error"};
    }
    Done done;
    done.connection = job.connection;
    done.out = Serialized(response, job.keepAlive, done.closeAfterWrite);
    // Sent before the loop's state is needed, so the client does not wait for a busy loop. What
    // the socket does not take is left to Finish, with done.sent telling where to go on.
    done.failed = !SendNow(*job.link, done.out, done.sent);
    // Only tries the lock: waiting for it would hold this worker up for a whole round of events,
    // while queuing the reply costs one write.
    if (std::unique_lock loop(loopMutex_, std::try_to_lock); loop.owns_lock()) {
        // The loop waits for events: the connection is taken back here, without waking it.
        Finish(std::move(done));
        loop.unlock();
        std::lock_guard lock(mutex_);
        if (!jobs_.empty())
            jobsReady_.notify_one();  // a request that was pipelined behind this one
        return;
    }
    {
        std::lock_guard lock(mutex_);
        done_.push_back(std::move(done));
    }
    // The loop's thread is busy with events: it takes the connection back (to read its next
    // request) once woken.
    const uint64_t one = 1;
    [[maybe_unused]] ssize_t ignored = write(wake_, &one, sizeof one);
}

// A full socket counts as success, with `sent` short of the size. The lock is held through the
// loop, but not for long, as the socket never blocks.
bool HttpListener::SendNow(Link& link, const std::string& out, size_t& sent) {
    std::lock_guard lock(link.mutex);
    if (link.fd < 0)
        return true;  // closed meanwhile: the epoll thread drops the reply
    while (sent < out.size()) {
        // Without MSG_NOSIGNAL, sending to a client that has closed would raise SIGPIPE, which
        // ends the process by default.
        const ssize_t n = send(link.fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (n > 0)
            sent += static_cast<size_t>(n);
        else if (n < 0 && errno == EINTR)
            continue;
        else
            return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);  // the rest waits
    }
    return true;
}

void HttpListener::Accept() {
    for (;;) {
        sockaddr_in a{};
        socklen_t size = sizeof a;
        const int fd = accept4(listener_, reinterpret_cast<sockaddr*>(&a), &size,
                               SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // Out of descriptors: stop listening until the next sweep has closed some.
                epoll_ctl(epoll_, EPOLL_CTL_DEL, listener_, nullptr);
                // Left in epoll, the listener would be reported as ready in every round and the
                // loop would spin. Sweep puts it back.
                accepting_ = false;
            }
            return;
        }
        char ip[INET_ADDRSTRLEN] = "";
        inet_ntop(AF_INET, &a.sin_addr, ip, sizeof ip);
        // Counts the open connections of the address; Close takes them off again.
        int& open = perAddress_[ip];
        if (open >= limits_.connectionsPerAddress) {
            close(fd);
            continue;
        }
        ++open;
        const int one = 1;
        // Sends small replies at once instead of holding them back for an acknowledgement.
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        auto c = std::make_unique<Connection>();
        c->id = nextId_++ + kFirstConnection;
        c->fd = fd;
        c->address = ip;
        c->link = std::make_shared<Link>();
        c->link->fd = fd;
        // Must equal the events registered below, as Watch skips the system call when nothing
        // seems to change.
        c->watched = EPOLLIN | EPOLLRDHUP;
        // A connection that sends nothing is closed like a request that never ends.
        c->deadline = After(limits_.readSeconds);
        epoll_event e{};
        e.events = EPOLLIN | EPOLLRDHUP;
        e.data.u64 = c->id;
        epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &e);
        connections_.emplace(c->id, std::move(c));
    }
}

// Once the client has closed its side, read events are no longer asked for: end of stream stays
// readable for good and would wake the loop in every round.
void HttpListener::Watch(Connection& c) {
    epoll_event e{};
    e.events = (c.peerClosed ? 0u : static_cast<uint32_t>(EPOLLIN | EPOLLRDHUP)) |
               (c.wantOut ? static_cast<uint32_t>(EPOLLOUT) : 0u);
    if (e.events == c.watched)
        return;
    c.watched = e.events;
    e.data.u64 = c.id;
    epoll_ctl(epoll_, EPOLL_CTL_MOD, c.fd, &e);
}

// Reads what the socket holds; the state decides what becomes of it. Reading parses it, Working
// and Writing keep it for later, Closing drops it. The connection may be gone on return.
void HttpListener::Read(Connection& c) {
    char buffer[16 * 1024];
    for (;;) {
        const ssize_t n = recv(c.fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            if (c.state == Connection::State::Closing)
                continue;
            // Set by the first byte only, so a client that trickles its request does not push the
            // deadline back.
            if (c.state == Connection::State::Reading && !c.started) {
                c.started = true;
                c.deadline = After(limits_.readSeconds);
            }
            c.in.append(buffer, static_cast<size_t>(n));
            // With the default limits this is 16384 + 262144 = 278528 bytes. In Reading, so full a
            // buffer settles in Parse: the head is too long, the announced body is, or the request
            // is complete.
            if (c.in.size() > limits_.maxHead + limits_.maxBody) {
                if (c.state == Connection::State::Reading)
                    break;    // Parse refuses it
                Close(c.id);  // more pipelined than any request may hold
                return;
            }
            if (static_cast<size_t>(n) < sizeof buffer)
                break;  // all there was: epoll tells when more comes
            continue;
        }
        if (n == 0) {
            c.peerClosed = true;
            break;
        }
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            break;
        Close(c.id);  // reset: the client has gone
        return;
    }
    // False means Refuse has run, and its write may already have closed and freed `c`, so nothing
    // may touch it after that.
    if (c.state == Connection::State::Reading && !Parse(c))
        return;
    if (!c.peerClosed)
        return;
    if (c.state == Connection::State::Reading || c.state == Connection::State::Closing) {
        // Nothing more can come: an unfinished request stays unfinished.
        Close(c.id);
        return;
    }
    // A half-closed client still reads: its reply goes out, then the connection closes.
    Watch(c);
}

// Takes at most one request; Write parses the next one after the reply, which keeps pipelined
// replies in order. True also means that the request is still incomplete, false that it was
// refused.
bool HttpListener::Parse(Connection& c) {
    const size_t end = c.in.find("\r\n\r\n");
    if (end == std::string::npos) {
        if (c.in.size() > limits_.maxHead)
            Refuse(c, 431);
        return c.in.size() <= limits_.maxHead;
    }
    // The blank line counts as part of the head: with a limit of 16384, `end` may be 16380 at
    // most.
    if (end + 4 > limits_.maxHead) {
        Refuse(c, 431);
        return false;
    }
    Request request;
    size_t lineStart = 0;
    size_t lines = 0;
    std::string version;
    // The last line ends at `end` itself, so the search always finds a line break. A buffer that
    // starts with the blank line skips the loop, leaves the version empty and is refused below.
    while (lineStart < end) {
        size_t lineEnd = c.in.find("\r\n", lineStart);
        std::string line = c.in.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 2;
        if (lines++ == 0) {
            // Splits at the first and the last space: "GET /a%20b?x=1 HTTP/1.1" gives the target
            // "/a%20b?x=1". With a single space both positions are equal and there is no version.
            const size_t a = line.find(' '), b = line.rfind(' ');
            if (a == std::string::npos || b == a) {
                Refuse(c, 400);
                return false;
            }
            request.method = line.substr(0, a);
            std::string target = line.substr(a + 1, b - a - 1);
            version = line.substr(b + 1);
            // The query is cut off before decoding, so an encoded question mark stays part of the
            // path.
            request.path = PercentDecoded(target.substr(0, target.find('?')));
            continue;
        }
        // `lines` includes the request line: with a limit of 100, the 101st header makes it 102
        // and is refused.
        if (lines > limits_.maxHeaders + 1) {
            Refuse(c, 431);
            return false;
        }
        const size_t colon = line.find(':');
        if (colon == std::string::npos || colon == 0) {
            Refuse(c, 400);
            return false;
        }
        request.headers[Lower(line.substr(0, colon))] = Trimmed(line.substr(colon + 1));
    }
    if (version.rfind("HTTP/1.", 0) != 0) {
        Refuse(c, 400);
        return false;
    }
    if (!request.Header("transfer-encoding").empty()) {
        Refuse(c, 411);
        return false;
    }
    size_t length = 0;
    if (std::string text = request.Header("content-length"); !text.empty()) {
        // Twelve digits always fit the type stoull returns, so it cannot throw on overflow.
        if (text.size() > 12 || text.find_first_not_of("0123456789") != std::string::npos) {
            Refuse(c, 400);
            return false;
        }
        length = std::stoull(text);
    }
    // Judged by the announced length, so a body that is too large is refused without waiting for
    // it.
    if (length > limits_.maxBody) {
        Refuse(c, 413);
        return false;
    }
    // Nothing is taken from the buffer yet: the next Read parses the head again from its start.
    // continueSent keeps the interim reply to one per request.
    if (c.in.size() < end + 4 + length) {
        if (!c.continueSent && Lower(request.Header("expect")) == "100-continue") {
            c.continueSent = true;
            static const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
            [[maybe_unused]] ssize_t ignored =
                send(c.fd, kContinue, sizeof kContinue - 1, MSG_NOSIGNAL);
        }
        return true;
    }
    request.body = c.in.substr(end + 4, length);
    request.remoteAddress = c.address;
    c.in.erase(0, end + 4 + length);
    const std::string connection = Lower(request.Header("connection"));
    // HTTP/1.1 stays open unless told to close; other 1.x versions close unless told to stay open.
    c.keepAlive = version == "HTTP/1.1" ? connection != "close" : connection == "keep-alive";
    c.state = Connection::State::Working;
    c.started = false;
    c.continueSent = false;
    // Queued; the loop hands it to a free thread, or runs it, once this round of events is done.
    std::lock_guard lock(mutex_);
    jobs_.push_back({c.id, std::move(request), c.keepAlive, c.link});
    return true;
}

// Always ends the connection, as the rest of the buffer can no longer be split into requests. `c`
// may be gone on return.
void HttpListener::Refuse(Connection& c, int status) {
    Done done;
    done.out =
        Serialized(Response{status, "text/plain", Reason(status)}, false, done.closeAfterWrite);
    StartWriting(c, std::move(done));
}

// A worker has often sent the whole reply already: then Write sends nothing and only moves the
// connection to its next state. The deadline covers the whole reply and is not extended by
// progress.
void HttpListener::StartWriting(Connection& c, Done done) {
    c.out = std::move(done.out);
    c.sent = done.sent;
    c.state = Connection::State::Writing;
    c.closeAfterWrite = done.closeAfterWrite;
    c.deadline = After(limits_.writeSeconds);
    Write(c);
}

// Sends on until the reply is out or the socket is full, then picks the next state. It may close
// the connection, so callers must not use `c` afterwards.
void HttpListener::Write(Connection& c) {
    if (c.state != Connection::State::Writing)
        return;
    while (c.sent < c.out.size()) {
        const ssize_t n = send(c.fd, c.out.data() + c.sent, c.out.size() - c.sent, MSG_NOSIGNAL);
        if (n > 0) {
            c.sent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // Asked for only while the socket is full: an idle socket is nearly always writable
            // and would wake the loop without end.
            if (!c.wantOut) {
                c.wantOut = true;
                Watch(c);
            }
            return;
        }
        Close(c.id);
        return;
    }
    c.out.clear();
    c.wantOut = false;
    if (c.peerClosed) {
        Close(c.id);
        return;
    }
    if (c.closeAfterWrite) {
        // Ends only the sending side, so the client sees the end of the reply while Read goes on
        // dropping what it still sends.
        shutdown(c.fd, SHUT_WR);
        c.state = Connection::State::Closing;
        c.deadline = After(kLingerSeconds);
        Watch(c);
        return;
    }
    c.state = Connection::State::Reading;
    c.deadline = After(limits_.keepAliveSeconds);
    Watch(c);
    if (!c.in.empty()) {
        // A pipelined request arrived while this one ran.
        c.started = true;
        c.deadline = After(limits_.readSeconds);
        // Parse can come back here through Refuse, but just once: a refusal ends in Closing or
        // Close and never parses again.
        Parse(c);
    }
}

// Needs loopMutex_ held and mutex_ free. Ids are not reused, so a late reply cannot reach another
// client's connection.
void HttpListener::Finish(Done done) {
    auto it = connections_.find(done.connection);
    if (it == connections_.end())
        return;  // closed meanwhile: nobody is left to read the reply
    if (done.failed) {
        Close(done.connection);
        return;
    }
    StartWriting(*it->second, std::move(done));
}

// Does nothing for an id already closed. Otherwise it frees the connection, and references to it
// are dead on return.
void HttpListener::Close(uint64_t id) {
    auto it = connections_.find(id);
    if (it == connections_.end())
        return;
    Connection& c = *it->second;
    epoll_ctl(epoll_, EPOLL_CTL_DEL, c.fd, nullptr);
    {
        // A worker may be sending on it: the descriptor goes once it is done.
        std::lock_guard lock(c.link->mutex);
        c.link->gone = true;
        c.link->fd = -1;
        close(c.fd);
    }
    // The entry goes with the last connection, so the map holds no addresses without one.
    if (auto open = perAddress_.find(c.address); open != perAddress_.end() && --open->second <= 0)
        perAddress_.erase(open);
    connections_.erase(it);
}

void HttpListener::Sweep() {
    if (!accepting_) {
        epoll_event e{};
        e.events = EPOLLIN;
        e.data.u64 = kListenerTag;
        // If this fails, accepting_ stays false and the next sweep tries again.
        accepting_ = epoll_ctl(epoll_, EPOLL_CTL_ADD, listener_, &e) == 0;
    }
    const auto now = Clock::now();
    // Collected first, as Close erases from the map this loop walks through.
    std::vector<uint64_t> late;
    for (auto& [id, c] : connections_)
        if (c->state != Connection::State::Working && now >= c->deadline)
            late.push_back(id);
    for (uint64_t id : late)
        Close(id);
}

}  // namespace server
