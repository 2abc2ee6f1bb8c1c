/*
 * Gives a test its own folder on disk, filled through write and deleted when the object goes out
 * of scope.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace contenttest {

// A throwaway content root for cases that must not sit in the shared fixtures.
class TempContent {
public:
    TempContent() {
        // The process id keeps parallel test runs apart and the counter keeps objects within one
        // run apart, as in longshot-content-4321-0 and longshot-content-4321-1. A folder left by
        // an earlier process with the same id is emptied first.
        static int counter = 0;
        root_ = std::filesystem::temp_directory_path() /
                ("longshot-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~TempContent() {
        // The overload with an error code does not report failures by throwing, which in a
        // destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path write(const std::string& relative, const std::string& text) const {
        const auto file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the path is returned.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    std::filesystem::path root_;
};

} // namespace contenttest
