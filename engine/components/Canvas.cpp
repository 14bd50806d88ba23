/*
 * Registers the canvas with its cancel binding and holds its out-of-line destructor.
 */
#include "engine/components/Canvas.h"

#include "engine/core/TypeRegistry.h"

namespace fen {
void LinkCanvas() {}
}  // namespace fen

namespace fen::ui {

FEN_REGISTER(Canvas) {
  t.Field("cancelTarget", &Canvas::cancelTarget);
}

Canvas::~Canvas() = default;

}  // namespace fen::ui
