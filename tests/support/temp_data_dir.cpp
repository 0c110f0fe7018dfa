/*
 * Makes a folder under the system's temporary directory, named from the process id and a counter,
 * with a scenes folder inside, and deletes the whole tree on destruction.
 */
#include "support/temp_data_dir.hpp"

#include <atomic>
#include <fstream>
#include <random>

#include <unistd.h>

TempDataDir::TempDataDir() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("evac-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(path_ / "scenes");
}

TempDataDir::~TempDataDir() {
    std::error_code ec;
    // With the error code form a failed removal is ignored instead of throwing from the
    // destructor.
    std::filesystem::remove_all(path_, ec);
}

void TempDataDir::Write(const std::string& relative, const std::string& text) const {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}
