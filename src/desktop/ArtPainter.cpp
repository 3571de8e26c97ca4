#include "desktop/ArtPainter.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "desktop/PixelCanvas.h"
#include "desktop/SpriteArt.h"
#include "engine/RuntimeSprites.h"

namespace desktop {

namespace {
// About ten seconds of frames: longer than any fade or popup opening the pictures wait for.
constexpr uint64_t kKeepFrames = 600;
// Pictures from this many pixels on are painted in bands of at least this many rows.
constexpr int kBandedPixels = 160 * 1024;
constexpr int kMinBandRows = 48;

// An RGBA pixel as an ARGB word.
uint32_t WordOf(const uint8_t* p) {
    return (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | uint32_t{p[2]};
}

// Writes a canvas's rows into a picture's words; false when one of them is not opaque.
bool CopyRows(PixelCanvas&& canvas, ArtPainter::Picture& picture) {
    const auto firstRow = static_cast<size_t>(canvas.FirstRow());
    const std::vector<uint8_t> rgba = std::move(canvas).TakePixels();
    uint8_t* out = picture.words.data() + firstRow * picture.width * 4;
    bool opaque = true;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        const uint32_t word = WordOf(&rgba[i]);
        std::memcpy(out + i, &word, sizeof word);
        opaque = opaque && rgba[i + 3] == 255;
    }
    return opaque;
}

ArtPainter::Picture Blank(int width, int height) {
    ArtPainter::Picture picture;
    picture.width = std::max(1, width);
    picture.height = std::max(1, height);
    picture.words.resize(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) *
                         4);
    return picture;
}
}  // namespace

// A picture cut in bands: whoever takes part (the caller, idle workers) paints the next band
// not yet taken until none is left.
struct ArtPainter::Bands {
    std::string name;
    Picture picture;
    int count = 0, rows = 0;
    std::atomic<int> next{0};
    std::atomic<bool> opaque{true};
    int done = 0;  // under the painter's lock
    // Paints bands until none is left to take; returns how many it painted.
    int PaintSome() {
        int painted = 0;
        for (int band; (band = next.fetch_add(1)) < count; ++painted) {
            PixelCanvas canvas(picture.width, picture.height, band * rows, rows);
            SpriteArt::PaintOwnArt(name, canvas);
            if (!CopyRows(std::move(canvas), picture))
                opaque = false;
        }
        return painted;
    }
};

ArtPainter::Picture ArtPainter::FromCanvas(PixelCanvas&& canvas) {
    Picture picture;
    picture.width = canvas.Width();
    picture.height = canvas.Rows();
    // In place: a large picture is not held twice.
    picture.words = std::move(canvas).TakePixels();
    bool opaque = true;
    for (size_t i = 0; i < picture.words.size(); i += 4) {
        opaque = opaque && picture.words[i + 3] == 255;
        const uint32_t word = WordOf(&picture.words[i]);
        std::memcpy(&picture.words[i], &word, sizeof word);
    }
    picture.opaque = opaque;
    return picture;
}

ArtPainter::Picture ArtPainter::Paint(const std::string& name, int width, int height) {
    PixelCanvas canvas(width, height);
    SpriteArt::PaintOwnArt(name, canvas);
    return FromCanvas(std::move(canvas));
}

ArtPainter::Picture ArtPainter::PaintNow(const std::string& name, int width, int height) {
    if (engine::RuntimeSprites::Find(name)) {
        PixelCanvas canvas(width, height);
        SpriteArt::Paint(name, canvas);
        return FromCanvas(std::move(canvas));
    }
    if (static_cast<int64_t>(width) * height < kBandedPixels || height < 2 * kMinBandRows)
        return Paint(name, width, height);
    auto bands = std::make_shared<Bands>();
    bands->name = name;
    bands->picture = Blank(width, height);
    bands->count = std::min(workers_ + 1, height / kMinBandRows);
    bands->rows = (height + bands->count - 1) / bands->count;
    bands->count = (height + bands->rows - 1) / bands->rows;
    {
        std::lock_guard lock(mutex_);
        StartWorkers();
        bands_.push_back(bands);
    }
    queued_.notify_all();
    const int mine = bands->PaintSome();
    std::unique_lock lock(mutex_);
    bands->done += mine;
    finished_.wait(lock, [&] { return bands->done == bands->count; });
    std::erase(bands_, bands);
    bands->picture.opaque = bands->opaque;
    return std::move(bands->picture);
}

ArtPainter::ArtPainter(int workers) : workers_(std::max(1, workers)) {}

ArtPainter::~ArtPainter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    queued_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

void ArtPainter::Ask(const std::string& key, const std::string& name, int width, int height) {
    {
        std::lock_guard lock(mutex_);
        if (!jobs_.try_emplace(key, Job{name, width, height, State::Queued, frame_, {}}).second)
            return;
        queue_.push_back(key);
        StartWorkers();
    }
    queued_.notify_one();
}

void ArtPainter::StartWorkers() {
    while (static_cast<int>(threads_.size()) < workers_)
        threads_.emplace_back([this] { Work(); });
}

std::optional<ArtPainter::Picture> ArtPainter::Take(const std::string& key) {
    std::unique_lock lock(mutex_);
    auto it = jobs_.find(key);
    if (it == jobs_.end())
        return std::nullopt;
    if (it->second.state == State::Queued) {
        queue_.erase(std::find(queue_.begin(), queue_.end(), key));
        jobs_.erase(it);
        return std::nullopt;
    }
    finished_.wait(lock, [&] { return jobs_.at(key).state == State::Done; });
    auto done = jobs_.find(key);
    Picture picture = std::move(done->second.picture);
    jobs_.erase(done);
    return picture;
}

void ArtPainter::EndFrame() {
    std::lock_guard lock(mutex_);
    ++frame_;
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        // A picture being painted is left to its worker; one still queued goes with its turn.
        const bool stale = frame_ - it->second.askedAt > kKeepFrames;
        if (stale && it->second.state != State::Painting) {
            if (it->second.state == State::Queued)
                queue_.erase(std::find(queue_.begin(), queue_.end(), it->first));
            it = jobs_.erase(it);
        } else {
            ++it;
        }
    }
}

void ArtPainter::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        const auto open = [this] {
            return std::find_if(bands_.begin(), bands_.end(),
                                [](const auto& b) { return b->next.load() < b->count; });
        };
        queued_.wait(lock, [&] { return stopping_ || open() != bands_.end() || !queue_.empty(); });
        if (stopping_)
            return;
        if (auto it = open(); it != bands_.end()) {
            const std::shared_ptr<Bands> bands = *it;
            lock.unlock();
            const int painted = bands->PaintSome();
            lock.lock();
            bands->done += painted;
            finished_.notify_all();
            continue;
        }
        PaintJob(lock);
    }
}

void ArtPainter::PaintJob(std::unique_lock<std::mutex>& lock) {
    const std::string key = queue_.front();
    queue_.pop_front();
    Job& job = jobs_.at(key);
    job.state = State::Painting;
    const std::string name = job.name;
    const int width = job.width, height = job.height;
    lock.unlock();
    Picture picture = Paint(name, width, height);
    lock.lock();
    // The job is still there: only Take() removes a picture being painted, after it is done.
    Job& painted = jobs_.at(key);
    painted.picture = std::move(picture);
    painted.state = State::Done;
    finished_.notify_all();
}

}  // namespace desktop
