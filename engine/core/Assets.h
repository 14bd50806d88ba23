// Assets by path below the content folder, loaded once and shared. Each asset kind registers a
// loader; the loader reports what is wrong through `error` and returns null.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace fen {

class Assets {
 public:
  using Loader =
      std::function<std::shared_ptr<const void>(const std::string& path, std::string& error)>;

  template <class A>
  static void RegisterLoader(
      std::function<std::shared_ptr<const A>(const std::string&, std::string&)> load) {
    Loaders()[typeid(A)] = [load](const std::string& p,
                                  std::string& e) -> std::shared_ptr<const void> {
      return load(p, e);
    };
  }
  template <class A>
  static std::shared_ptr<const A> Load(const std::string& path, std::string& error) {
    return std::static_pointer_cast<const A>(LoadAny(typeid(A), path, error));
  }
  template <class A>
  static std::shared_ptr<const A> Load(const std::string& path);  // logs the error
  static std::string PathOf(const void* asset);
  // Where content/ is: FEN_CONTENT_DIR, or --content / FENNICK_CONTENT.
  static const std::string& ContentDir();
  static void SetContentDir(std::string dir);
  static std::string Resolve(const std::string& path);  // absolute, or below ContentDir()
  static void Clear();                                  // drop the cache (tests)

 private:
  static std::shared_ptr<const void> LoadAny(std::type_index type, const std::string& path,
                                             std::string& error);
  static std::unordered_map<std::type_index, Loader>& Loaders();
};

}  // namespace fen

#include "engine/base/Log.h"

template <class A>
std::shared_ptr<const A> fen::Assets::Load(const std::string& path) {
  std::string error;
  auto a = Load<A>(path, error);
  if (!a) Log::Error(path + ": " + error);
  return a;
}
