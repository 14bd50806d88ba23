/*
 * Loads each asset through the loader registered for its type and shares the result from one
 * process-wide cache, keyed by type and by the path as given. A failed load leaves nothing behind,
 * so the next request runs the loader again. The same cache remembers each asset's path for
 * PathOf, and the content folder that Resolve puts before relative paths.
 */
#include "engine/core/Assets.h"

#include <cstdlib>
#include <map>

namespace fen {
namespace {
struct Cache {
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> byKey;
  std::unordered_map<const void*, std::string> paths;
  std::string contentDir;
};
Cache& C() {
  static Cache c;
  return c;
}
}  // namespace

std::unordered_map<std::type_index, Assets::Loader>& Assets::Loaders() {
  static std::unordered_map<std::type_index, Loader> loaders;
  return loaders;
}

std::shared_ptr<const void> Assets::LoadAny(std::type_index type, const std::string& path,
                                            std::string& error) {
  Cache& c = C();
  auto key = std::make_pair(type, path);
  if (auto it = c.byKey.find(key); it != c.byKey.end()) return it->second;
  auto lit = Loaders().find(type);
  if (lit == Loaders().end()) {
    error = "no loader for this kind of asset";
    return nullptr;
  }
  auto asset = lit->second(path, error);
  if (!asset) return nullptr;
  c.byKey[key] = asset;
  // byKey keeps the asset alive, so its bare address stays a valid key until Clear empties both
  // maps.
  c.paths[asset.get()] = path;
  return asset;
}

std::string Assets::PathOf(const void* asset) {
  auto& p = C().paths;
  auto it = p.find(asset);
  return it == p.end() ? std::string() : it->second;
}

const std::string& Assets::ContentDir() {
  Cache& c = C();
  // Looked up on first use and then kept; an empty variable counts as unset.
  if (c.contentDir.empty()) {
    const char* env = std::getenv("FENNICK_CONTENT");
#ifdef FEN_CONTENT_DIR
    c.contentDir = env && *env ? env : FEN_CONTENT_DIR;
#else
    c.contentDir = env && *env ? env : "content";
#endif
  }
  return c.contentDir;
}

void Assets::SetContentDir(std::string dir) {
  C().contentDir = std::move(dir);
}

std::string Assets::Resolve(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  return ContentDir() + "/" + path;
}

void Assets::Clear() {
  C().byKey.clear();
  C().paths.clear();
}

}  // namespace fen
