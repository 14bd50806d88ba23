// The loading cover shown while the next scene loads; reached even while it is hidden.
#pragma once

namespace fen::game {

class ILoadingCover {
 public:
  virtual ~ILoadingCover() = default;
  virtual void ShowCover() = 0;
};

}  // namespace fen::game
