#pragma once
#include <filesystem>
#include <string>

// A throw-away data folder for one test: write scene, template and asset files into it, then point a
// World at it. Removed when the test ends.
class TempDataDir {
  public:
    TempDataDir();
    ~TempDataDir();
    TempDataDir(const TempDataDir&) = delete;
    TempDataDir& operator=(const TempDataDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes `text` to data/RELATIVE (folders are made as needed).
    void Write(const std::string& relative, const std::string& text) const;

  private:
    std::filesystem::path path_;
};
