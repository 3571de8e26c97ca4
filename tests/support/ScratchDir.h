/*
 * Creates a folder under the system's temporary directory and deletes it with the object.
 */
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

// A fresh, empty folder for one test, named after the test and removed afterwards.
class ScratchDir {
  public:
    ScratchDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test processes running at the same time apart; parameterized tests
        // have slashes in their names, which would otherwise create nested folders.
        std::string name = std::string(info ? info->test_suite_name() : "suite") + "." +
                           (info ? info->name() : "test") + "." + std::to_string(::getpid());
        for (char& c : name)
            if (c == '/')
                c = '_';
        path_ = std::filesystem::temp_directory_path() / "tapstack-tests" / name;
        // Clears what an earlier run with the same name left behind.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        // The error_code overload reports failure without throwing, as a destructor must not
        // throw.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string Str() const { return path_.string(); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};
