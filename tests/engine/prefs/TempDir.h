// A fresh directory under /tmp for one test, removed with everything in it afterwards.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

class TempDir {
 public:
  TempDir() {
    char name[] = "/tmp/fennick-prefs-XXXXXX";
    if (const char* made = mkdtemp(name)) path = made;
  }
  ~TempDir() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& Path() const { return path; }
  std::string File(std::string_view name) const { return path + "/" + std::string(name); }

 private:
  std::string path;
};
