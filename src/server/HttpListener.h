#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace server {

// The reward server's HTTP/1.1 side on 127.0.0.1: one thread at a time reads every connection
// without blocking (epoll), and only complete requests are run, so that a client that trickles
// its request, sends nothing, or sends too much never holds a thread. The threads of one pool
// take turns: the one running the loop runs a request it has read itself and hands the loop to
// a free thread, so a request waits for no other thread to wake; a worker sends its reply and,
// unless the loop is busy with events, takes its connection back itself. Each
// request must arrive whole within the read time-out and each reply leave within the write
// time-out; the request head is capped in size and in header lines, the body in size, and the
// connections of one client address in number. Keep-alive, pipelining and
// "Expect: 100-continue" are understood; chunked request bodies are not (HTTP 411).
class HttpListener {
  public:
    struct Limits {
        double readSeconds = 5;           // from the first byte of a request to its last
        double writeSeconds = 5;          // for one reply to leave
        double keepAliveSeconds = 5;      // a kept-alive connection waits this long for the next
        size_t maxHead = 16 * 1024;       // request line and headers; beyond: HTTP 431
        size_t maxHeaders = 100;          // header lines; beyond: HTTP 431
        size_t maxBody = 256 * 1024;      // beyond: HTTP 413
        int connectionsPerAddress = 256;  // more are closed as they come
        int threads = 64;                 // workers running requests at once
    };
    struct Request {
        std::string method;
        std::string path;  // percent-decoded, without the query
        std::string remoteAddress;
        std::map<std::string, std::string> headers;  // names in lower case
        std::string body;
        // A header's value, or empty text.
        std::string Header(const std::string& lowerCaseName) const;
    };
    struct Response {
        int status = 200;
        std::string contentType = "application/json";
        std::string body;
        // Closes the connection after this many bytes of the body, the length announced whole
        // (a reply lost halfway, for the fault plan).
        size_t cutAfter = std::string::npos;
    };
    // Answers one request on a worker. `gone` tells whether the client is known to have gone
    // (its connection reset), so that work for nobody can be left undone.
    using Handler = std::function<Response(const Request&, const std::function<bool()>& gone)>;

    HttpListener(Limits limits, Handler handler);
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    // Binds 127.0.0.1:`port` (0: a free one); the port, or -1.
    int Bind(int port);
    // Serves on the calling thread until Stop.
    void Serve();
    // Ends Serve (or keeps it from starting) and the workers; requests being answered are
    // dropped. Idempotent.
    void Stop();

  private:
    struct Connection;
    // What a worker shares with the connection whose request it answers: the worker sends the
    // reply itself, at once, rather than waiting for the epoll thread to take it; the lock keeps
    // the descriptor from being closed (and its number reused) while the worker sends.
    struct Link {
        std::atomic<bool> gone{false};  // the client has gone
        std::mutex mutex;
        int fd = -1;  // -1 once closed
    };
    struct Job {
        uint64_t connection = 0;
        Request request;
        bool keepAlive = true;
        std::shared_ptr<Link> link;
    };
    struct Done {
        uint64_t connection = 0;
        std::string out;  // the whole reply
        size_t sent = 0;  // of it, already sent by the worker
        bool closeAfterWrite = false;
        bool failed = false;  // the worker's send failed: the connection is lost
    };

    // A thread of the pool: it runs the epoll loop when no other thread does, and requests.
    void Run();
    // One round of the epoll loop: waits for events and handles them.
    void Lead();
    // Runs the handler for a request and sends its reply.
    void Answer(const Job& job);
    // Sends what it can of `out` from `sent` on without blocking; false when the connection failed.
    static bool SendNow(Link& link, const std::string& out, size_t& sent);
    void Accept();
    void Read(Connection& c);
    // Takes the complete requests out of the connection's buffer; false when it must close.
    bool Parse(Connection& c);
    void Write(Connection& c);
    void Finish(Done done);
    void Refuse(Connection& c, int status);
    // Starts writing `done.out` (of which `done.sent` bytes have left) on the connection.
    void StartWriting(Connection& c, Done done);
    void Close(uint64_t id);
    void Sweep();
    void Watch(Connection& c);

    Limits limits_;
    Handler handler_;
    int listener_ = -1;
    int epoll_ = -1;
    int wake_ = -1;  // eventfd: replies are ready, or Stop
    std::atomic<bool> stopping_{false};
    bool accepting_ = true;

    std::map<uint64_t, std::unique_ptr<Connection>> connections_;
    std::map<std::string, int> perAddress_;
    uint64_t nextId_ = 1;

    std::chrono::steady_clock::time_point nextSweep_;

    // Held while the loop's state (connections_ and what they hold) is used: by the thread
    // running the loop between its waits for events, or by a worker taking its connection back.
    std::mutex loopMutex_;
    std::mutex mutex_;  // the queues below and the threads' roles; taken after loopMutex_
    std::condition_variable jobsReady_;  // a request is queued, or the loop has no thread
    bool leading_ = false;               // a thread runs the epoll loop
    int idle_ = 0;                       // threads waiting for work
    std::deque<Job> jobs_;
    std::vector<Done> done_;
    std::vector<std::thread> workers_;
};

}  // namespace server
