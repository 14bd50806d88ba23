// Whole-file reads and writes for building store fixtures and checking kept files.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Everything at `path`, file or directory tree, as relative name -> bytes ("" for a file), so
// a kept file and a kept directory compare the same way.
inline std::map<std::string, std::string> Snapshot(const std::string& path) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> files;
  if (fs::is_regular_file(path)) files[""] = ReadBytes(path);
  if (fs::is_directory(path))
    for (const auto& entry : fs::recursive_directory_iterator(path))
      files[fs::relative(entry.path(), path).string()] =
          entry.is_regular_file() ? ReadBytes(entry.path().string()) : "<dir>";
  return files;
}
