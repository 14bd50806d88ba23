// Art the drawing benchmarks make for themselves, so they need no content folder.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace fen::bench {

// A 48-pixel coin with soft edges, written once per program run and removed when it ends.
inline const std::string& CoinSvg() {
  struct File {
    std::string path;
    ~File() {
      std::error_code ignored;
      std::filesystem::remove(path, ignored);
    }
  };
  static const File file = [] {
    auto p = std::filesystem::temp_directory_path() /
             ("fen_bench_coin_" + std::to_string(getpid()) + ".svg");
    std::ofstream(p)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">)"
        << R"(<circle cx="24" cy="24" r="22" fill="#f5c542" stroke="#a0700a" stroke-width="3"/>)"
        << R"(<rect x="20" y="10" width="8" height="28" rx="3" fill="#fff3b0"/></svg>)";
    return File{p.string()};
  }();
  return file.path;
}

}  // namespace fen::bench
