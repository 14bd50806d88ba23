// The shipped level as a new player meets it: the hero's power blink on what is drawn, a
// bought character wearing its own two-power aura, and the level's tasks on the start card and
// in the help.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/components/Animator.h"
#include "engine/components/EngineSystems.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/ICharacterPick.h"
#include "game/player/Player.h"
#include "game/screens/Menu_StartScreen.h"

namespace {

using namespace fen;
using namespace fen::game;

// The home scene's pick, carried into the level as the character holder is.
class PickedCharacter final : public Component, public ICharacterPick {
 public:
  std::shared_ptr<const Template> picked;
  std::shared_ptr<const Template> PickedTemplate() const override { return picked; }
};
FEN_REGISTER(PickedCharacter) {}

class HeroBlinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    InstallEngineSystems(engine, true);
    ASSERT_TRUE(engine.LoadBuildList());
  }
  // Starts "World 1-1" with `character` picked (none: the scene's own hero).
  void StartLevel(const std::string& character) {
    if (!character.empty()) {
      GameObject* holder = engine.GetScene().CreateObject("CharacterHolder");
      std::string error;
      auto* pick = holder->AddComponent<PickedCharacter>();
      pick->picked = Assets::Load<Template>(character, error);
      ASSERT_TRUE(pick->picked) << error;
      DontDestroyOnLoad(holder);
    }
    ASSERT_TRUE(engine.LoadSceneNow("World 1-1"));
    engine.Frame();
    ASSERT_TRUE(GameManager::Instance && GameManager::Instance->Player);
  }
  GameManager& Gm() { return *GameManager::Instance; }
  GameObject& HeroObject() { return *Gm().Player->Object(); }
  // The hero's first child, which the blink tints and the touch rules measure.
  SpriteRenderer* Look() {
    return HeroObject().transform().GetChild(0)->gameObject().GetComponent<SpriteRenderer>();
  }
  Engine engine;
};

struct HeroCase {
  const char* character;  // template picked in the home scene; empty for the scene's own
  const char* name;
  const char* art;  // part of the name of every frame its look shows
};

class EachHero : public HeroBlinkTest, public ::testing::WithParamInterface<HeroCase> {};

TEST_P(EachHero, BlinksOnItsDrawnLookAndWearsItsOwnAura) {
  const HeroCase& c = GetParam();
  StartLevel(c.character);
  ASSERT_EQ(HeroObject().name, c.name);
  ASSERT_TRUE(Gm().superPowerEffect) << "the aura went with the scene's hero";
  EXPECT_TRUE(Gm().superPowerEffect->transform().IsChildOf(&HeroObject().transform()));

  SpriteRenderer* look = Look();
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(HeroObject().GetComponent<SpriteRenderer>(), nullptr) << "drawn once, by its look";
  EXPECT_NE(look->ShownSprite().find(c.art), std::string::npos)
      << "the look shows the hero's own animation: " << look->ShownSprite();

  Gm().AddPowers();
  Gm().AddPowers();
  EXPECT_LT(look->color.r, 0.5f) << "the blink tints what is drawn";
  engine.RunFrames(180);  // two chains of blinks share one count, so the second runs on
  EXPECT_EQ(look->color, Color::White());
  EXPECT_TRUE(Gm().superPowerEffect->ActiveSelf());
  EXPECT_TRUE(Gm().superPowerEffect->ActiveInHierarchy());
}

// An emoji zone's trigger shows a face over every character, not only the scene's own hero:
// nothing at rest, the face for a moment, then nothing again.
TEST_P(EachHero, ShowsItsFaceBubbleWhenAnEmojiZoneAsks) {
  StartLevel(GetParam().character);
  Animator* emoji = Gm().Player->EmojiAnim.Get();
  ASSERT_NE(emoji, nullptr) << "the character's face bubble is not wired";
  auto* face = emoji->Object()->GetComponent<SpriteRenderer>();
  ASSERT_NE(face, nullptr);
  EXPECT_TRUE(emoji->Object()->transform().IsChildOf(&HeroObject().transform()));
  const std::string rest = face->ShownSprite();
  emoji->SetTrigger("emoji");
  engine.RunFrames(30);
  EXPECT_NE(face->ShownSprite(), rest);
  engine.RunFrames(120);
  EXPECT_EQ(face->ShownSprite(), rest) << "the face goes again";
}

INSTANTIATE_TEST_SUITE_P(Heroes, EachHero,
                         ::testing::Values(HeroCase{"", "Fennick", "art/hero/"},
                                           HeroCase{"templates/Skye.json", "Skye(Clone)",
                                                    "art/skye/"}));

TEST_F(HeroBlinkTest, TheStartCardAndTheHelpSayTheLevelsTasks) {
  StartLevel("");
  auto screens = engine.GetScene().FindObjectsOfType<Menu_StartScreen>(true);
  ASSERT_EQ(screens.size(), 1u);
  const Menu_StartScreen& start = *screens[0];
  ASSERT_TRUE(start.tasks && start.helpTasks);
  const std::string line = Menu_StartScreen::TasksLine(Gm().trashToCollect);
  EXPECT_EQ(line, "Pick up all 4 pieces of litter, then reach the flag!");
  EXPECT_EQ(start.tasks->text, line);
  EXPECT_EQ(start.helpTasks->text, line);
  EXPECT_EQ(start.helpTasks->Object()->Path(), "/LevelScreens/Canvas/Help/Card/Tasks");
}

}  // namespace
