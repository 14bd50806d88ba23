// What a deadly prop does to the hero who touches it: an object named "Kill Zone" always kills;
// any other spends the power shield of a hero holding two or more powers, or kills him.
#pragma once

namespace fen {
class GameObject;
}

namespace fen::game {

class Player;

namespace props {

void DeadlyTouch(GameObject& prop, Player& hero);

}  // namespace props
}  // namespace fen::game
