/*
 * Checks how the player's bindings turn into an input map, which translates a physical key or pad
 * button into the keys the game reads. An action is known to the game by its default key, so
 * rebinding changes which physical key yields that default. Seen and PadKeys build the map afresh
 * on each call and so follow every change of a binding. The remaining tests cover refused keys,
 * the help text and the volume limits.
 */
#include "game/flow/GameSettings.h"

#include "engine/core/Input.h"
#include "tests/game/flow/GameTestSupport.h"

namespace fen::game::testing {
namespace {

class GameSettingsTest : public GameTest {
 protected:
  Key Seen(Key physical) { return GameSettings::BuildInputMap().MapKey(physical); }
  // Returns a reference into the member `map`, since one into a local map would dangle. The next
  // call overwrites it, so compare the result before calling again.
  const std::array<Key, InputMap::kPadKeys>& PadKeys(PadButton b) {
    map = GameSettings::BuildInputMap();
    return map.pad[size_t(b)];
  }
  InputMap map;
};

TEST_F(GameSettingsTest, TheDefaultsAreTheKeysTheGameReads) {
  for (Key k : {Key::A, Key::D, Key::Space, Key::S, Key::F, Key::X, Key::E, Key::T, Key::G,
                Key::LeftArrow, Key::UpArrow, Key::Return, Key::Escape})
    EXPECT_EQ(Seen(k), k) << KeyName(k);
  EXPECT_EQ(Seen(Key::P), Key::Escape) << "P pauses too";
  EXPECT_EQ(Seen(Key::K), Key::K) << "an unbound key passes as itself";
  EXPECT_EQ(PadKeys(PadButton::South), (std::array<Key, 2>{Key::Return, Key::Space}));
  EXPECT_EQ(PadKeys(PadButton::DpadDown), (std::array<Key, 2>{Key::DownArrow, Key::S}));
}

TEST_F(GameSettingsTest, BindingAKeyMovesTheActionAndSwapsWithTheActionThatHadIt) {
  ASSERT_TRUE(GameSettings::BindKey(Action::Jump, Key::K));
  EXPECT_EQ(Seen(Key::K), Key::Space);
  EXPECT_EQ(Seen(Key::Space), Key::None) << "the old key no longer jumps";
  // K already belongs to jump, so the two actions swap: K now yields F, shoot's default, and F
  // yields Space, jump's default. No action is left without a key.
  ASSERT_TRUE(GameSettings::BindKey(Action::Shoot, Key::K));
  EXPECT_EQ(GameSettings::KeyOf(Action::Shoot), Key::K);
  EXPECT_EQ(GameSettings::KeyOf(Action::Jump), Key::F) << "jump takes shoot's old key";
  EXPECT_EQ(Seen(Key::K), Key::F);
  EXPECT_EQ(Seen(Key::F), Key::Space);
  GameSettings::ResetBindings();
  EXPECT_EQ(Seen(Key::Space), Key::Space);
  EXPECT_EQ(Seen(Key::F), Key::F);
}

TEST_F(GameSettingsTest, TheMenusKeysCannotBeBound) {
  for (Key k : {Key::Return, Key::Escape, Key::LeftArrow, Key::UpArrow, Key::F11, Key::None})
    EXPECT_FALSE(GameSettings::BindKey(Action::Shoot, k)) << KeyName(k);
  EXPECT_FALSE(GameSettings::BindPad(Action::Shoot, PadButton::East));
  EXPECT_FALSE(GameSettings::BindPad(Action::Shoot, PadButton::DpadLeft));
  EXPECT_EQ(GameSettings::KeyOf(Action::Shoot), Key::F);
  // Writes past BindKey straight into the store: a key that may not be bound, or a number that is
  // no key, must read back as the default and not reach the map.
  Prefs::SetInt("KeyShoot", int(Key::Return));  // a store edited by hand
  EXPECT_EQ(GameSettings::KeyOf(Action::Shoot), Key::F);
  Prefs::SetInt("KeyShoot", 100000);
  EXPECT_EQ(GameSettings::KeyOf(Action::Shoot), Key::F);
}

TEST_F(GameSettingsTest, PadButtonsSwapAndSouthAlwaysPressesInMenus) {
  ASSERT_TRUE(GameSettings::BindPad(Action::Jump, PadButton::West));
  EXPECT_EQ(GameSettings::PadOf(Action::Shoot), PadButton::South) << "swapped";
  EXPECT_EQ(PadKeys(PadButton::West), (std::array<Key, 2>{Key::Space, Key::None}));
  // South carries Return in its first slot whatever is bound to it, so menus stay usable; the
  // second slot follows the binding and now holds shoot's F. Other buttons have no such fixed key,
  // and None fills their free slot.
  EXPECT_EQ(PadKeys(PadButton::South), (std::array<Key, 2>{Key::Return, Key::F}));
  ASSERT_TRUE(GameSettings::BindPad(Action::Left, PadButton::Back));
  EXPECT_EQ(PadKeys(PadButton::Back), (std::array<Key, 2>{Key::A, Key::None}));
}

TEST_F(GameSettingsTest, TheHelpListsEveryBindingAsItStands) {
  GameSettings::BindKey(Action::Jump, Key::K);
  std::string text = GameSettings::BindingsText();
  EXPECT_NE(text.find("Jump: K or Up, pad A / Cross"), std::string::npos) << text;
  EXPECT_NE(text.find("Spray (hold): E, pad RT / R2"), std::string::npos) << text;
  // The line break right after the S is part of the search, so any pad text on that line would
  // fail it.
  EXPECT_NE(text.find("Drop through: S\n"), std::string::npos) << "no pad button, none shown";
  EXPECT_EQ(GameSettings::BindingsText(2, 1), "Jump: K or Up, pad A / Cross");
}

TEST_F(GameSettingsTest, VolumesAreStoredWithinZeroToAHundred) {
  EXPECT_EQ(GameSettings::MusicVolume(), 100);
  // Values out of range are pulled to the nearest limit, not refused: 130 is stored as 100 and -10
  // as 0.
  GameSettings::SetMusicVolume(130);
  EXPECT_EQ(GameSettings::MusicVolume(), 100);
  GameSettings::SetEffectsVolume(-10);
  EXPECT_EQ(GameSettings::EffectsVolume(), 0);
}

}  // namespace
}  // namespace fen::game::testing
