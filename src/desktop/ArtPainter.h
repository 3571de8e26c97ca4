#pragma once
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace desktop {

class PixelCanvas;

// Paints procedural sprites on worker threads ahead of the frame that first draws them. Ask()
// queues a picture; Take() hands it over painted, waits while a worker is still on it, or,
// when no worker has begun it yet, takes it off the queue for the caller to paint at once (so
// a frame never waits for a queue). Pictures not taken within a few seconds of frames are
// dropped. A large picture painted at once is cut in bands of rows that the idle workers paint
// beside the caller. Workers start with the first picture asked for.
class ArtPainter {
  public:
    // A sprite's pixels as a texture takes them: 32-bit ARGB words in the machine's byte
    // order, row by row.
    struct Picture {
        int width = 0, height = 0;
        std::vector<uint8_t> words;
        bool opaque = false;
        uint32_t Word(size_t pixel) const {
            uint32_t word;
            std::memcpy(&word, &words[pixel * 4], sizeof word);
            return word;
        }
    };
    // The picture of a canvas's rows, which it empties (its pixels are rewritten in place).
    static Picture FromCanvas(PixelCanvas&& canvas);
    // Paints sprite `name` of the game's own art at `width`×`height` pixels (any thread).
    static Picture Paint(const std::string& name, int width, int height);

    // Paints at once any sprite (also one made at run time), a large one of the game's own art
    // in bands beside the idle workers.
    Picture PaintNow(const std::string& name, int width, int height);

    explicit ArtPainter(int workers);
    ~ArtPainter();
    ArtPainter(const ArtPainter&) = delete;
    ArtPainter& operator=(const ArtPainter&) = delete;

    // Queues sprite `name` of the game's own art painted `width`×`height` under `key` (nothing if
    // already asked for).
    void Ask(const std::string& key, const std::string& name, int width, int height);
    // The picture asked for under `key`, or nothing when it was not asked for or not begun.
    std::optional<Picture> Take(const std::string& key);
    // Counts a frame and drops the pictures that waited too long.
    void EndFrame();

  private:
    enum class State { Queued, Painting, Done };
    struct Job {
        std::string name;
        int width, height;
        State state = State::Queued;
        uint64_t askedAt = 0;
        Picture picture;
    };
    struct Bands;
    void StartWorkers();
    void Work();
    // Paints one asked-for picture; the lock is held on entry and on return.
    void PaintJob(std::unique_lock<std::mutex>& lock);

    const int workers_;
    std::mutex mutex_;
    std::condition_variable queued_, finished_;
    std::unordered_map<std::string, Job> jobs_;
    std::deque<std::string> queue_;
    // Bands of pictures being painted at once, which go before the asked-for pictures.
    std::deque<std::shared_ptr<Bands>> bands_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
    uint64_t frame_ = 0;
};

}  // namespace desktop
