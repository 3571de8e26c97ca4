#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Prefs.h"

using namespace engine;

namespace {

// A store file in a fresh temp folder, removed afterwards.
class TempStore {
  public:
    TempStore() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "prefsbench-XXXXXX").string();
        if (mkdtemp(pattern.data()))
            dir_ = pattern;
    }
    ~TempStore() {
        Prefs::Close();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::string File() const { return dir_ + "/settings.db"; }

  private:
    std::string dir_;
};

// Settings-store writes with one save per frame: each iteration is one frame that writes
// `range(0)` keys (an int, a float and a text in turn, over a set of 200 keys) and saves.
void BM_PrefsWritesWithSavePerFrame(benchmark::State& state) {
    TempStore store;
    if (!Prefs::Open(store.File())) {
        state.SkipWithError("cannot open the store");
        return;
    }
    std::vector<std::string> keys;
    for (int i = 0; i < 200; ++i)
        keys.push_back("key" + std::to_string(i));
    const int64_t perFrame = state.range(0);
    int64_t n = 0;
    for (auto _ : state) {
        for (int64_t i = 0; i < perFrame; ++i, ++n) {
            const std::string& key = keys[static_cast<size_t>(n % 200)];
            switch (n % 3) {
                case 0:
                    Prefs::SetInt(key, static_cast<int>(n));
                    break;
                case 1:
                    Prefs::SetFloat(key, static_cast<float>(n) * 0.5f);
                    break;
                default:
                    Prefs::SetString(key, "value " + std::to_string(n));
            }
        }
        Prefs::Save();
    }
    state.SetItemsProcessed(n);
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PrefsWritesWithSavePerFrame)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
