/*
 * Fires the "snif" trigger on its own object's animator, which is looked up at each contact;
 * without an animator the contact passes unnoticed.
 */
#include "game/story/props/PlayerSnifAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace fen::game {

FEN_REGISTER(PlayerSnifAnim) {}

void PlayerSnifAnim::OnSolidTriggerEnter(GameObject* other) {
  if (!other || !other->CompareTag("DogPoo")) return;
  if (auto* animator = Object()->GetComponent<Animator>()) animator->SetTrigger("snif");
}

}  // namespace fen::game
