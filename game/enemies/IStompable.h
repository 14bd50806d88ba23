// An enemy a hero with the power shield kills by jumping on it (the simple monster).
#pragma once

namespace fen::game {

class IStompable {
 public:
  virtual ~IStompable() = default;
  virtual void Death() = 0;
};

}  // namespace fen::game
