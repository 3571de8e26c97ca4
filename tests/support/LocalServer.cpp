/*
 * Answers GET and POST requests on any path through one handler, run by a pool of server threads.
 * The handler records the request, takes the next script for its path and then hangs, delays,
 * drops or replies as the script says. One mutex guards the record, the scripts and the stop flag,
 * which the test thread and the server threads share.
 */
#include "support/LocalServer.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>

namespace {
// A hanging or delayed request occupies its thread until it wakes, so this bounds how many can
// wait at once.
constexpr size_t kThreads = 128;
constexpr size_t kChunk = 64 * 1024;
}  // namespace

LocalServer::LocalServer() : server_(std::make_unique<httplib::Server>()) {
    auto handle = [this](const httplib::Request& req, httplib::Response& res) {
        {
            // Held for this block only: Next locks the same non-recursive mutex and would
            // deadlock. Recording first also makes a hanging request visible in Requests().
            std::lock_guard lock(mutex_);
            received_.push_back(
                {req.method, req.path, req.body, req.get_header_value("Content-Type"),
                 req.get_header_value("User-Agent"), req.get_header_value("X-Request-Id"),
                 req.get_header_value("Accept-Language")});
        }
        Script s = Next(req.path);
        if (s.mode == Mode::Hang) {
            std::unique_lock lock(mutex_);
            // Waiting releases the mutex, so other requests carry on meanwhile.
            stopped_.wait(lock, [this] { return stopping_; });
            res.status = 503;
            return;
        }
        if (s.delayMs > 0) {
            std::unique_lock lock(mutex_);
            stopped_.wait_for(lock, std::chrono::milliseconds(s.delayMs),
                              [this] { return stopping_; });
        }
        res.status = s.status;
        if (s.mode == Mode::Drop) {
            // Headers announce a body that never comes: the connection closes mid-reply.
            res.set_content_provider(64, "application/json",
                                     [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        }
        if (s.chunked) {
            // The provider runs after the handler has returned, so it must own the body.
            res.set_chunked_content_provider(
                "application/json",
                [body = std::move(s.body)](size_t offset, httplib::DataSink& sink) {
                    // A body of 150000 bytes goes out as 65536, 65536 and 18928; the call at
                    // offset 150000 then ends the reply. An empty body ends at once.
                    if (offset < body.size())
                        sink.write(body.data() + offset, std::min(kChunk, body.size() - offset));
                    else
                        sink.done();
                    return true;
                });
            return;
        }
        res.set_content(s.body, "application/json");
    };
    // One request per connection, and threads enough for many hanging requests: a test never
    // waits on a kept-alive connection.
    server_->set_keep_alive_max_count(1);
    server_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    server_->Post(".*", handle);
    server_->Get(".*", handle);
    // Binding here, not on the thread, makes the port known before the constructor returns.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

LocalServer::~LocalServer() {
    {
        // Set under the mutex, so a handler about to sleep cannot miss the wake-up. Handlers must
        // wake before the join below, since the server waits for its workers.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    // stop() before the accept loop has begun would be lost.
    while (!server_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server_->stop();
    thread_.join();
}

std::string LocalServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void LocalServer::Always(Script script) {
    std::lock_guard lock(mutex_);
    default_ = std::move(script);
}

void LocalServer::Queue(const std::string& path, Script script) {
    std::lock_guard lock(mutex_);
    queued_[path].push_back(std::move(script));
}

std::vector<LocalServer::Received> LocalServer::Requests() const {
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<LocalServer::Received> LocalServer::RequestsTo(const std::string& path) const {
    std::vector<Received> out;
    // Works on the copy that Requests() makes under the lock, so no lock is taken here.
    for (auto& r : Requests())
        if (r.path == path)
            out.push_back(r);
    return out;
}

LocalServer::Script LocalServer::Next(const std::string& path) {
    std::lock_guard lock(mutex_);
    auto it = queued_.find(path);
    // A used-up queue stays in the map, empty. After one Queue("/a", Drop()), the first request to
    // /a drops and the second gets the default.
    if (it == queued_.end() || it->second.empty())
        return default_;
    Script s = std::move(it->second.front());
    it->second.pop_front();
    return s;
}
