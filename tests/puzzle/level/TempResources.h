#pragma once
#include <filesystem>
#include <string>

// A resources folder of its own for one test: files written into it are the resources, and the
// previous resources folder comes back when it goes away.
class TempResources {
  public:
    TempResources();
    ~TempResources();
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    // Writes the resource `path` ("Levels/7" is Levels/7.json) with that text.
    void Write(const std::string& path, const std::string& text) const;

  private:
    std::filesystem::path dir_;
    std::string previousRoot_;
};
