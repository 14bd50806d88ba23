/*
 * Checks what the game manager does in a running level: the effects of power pick-ups, floating
 * text, enemy resets, the swap to a picked hero, its survival across scene changes and its state
 * dump. Most tests load the small level and run a frame before they act, because the manager
 * gathers its enemies and swaps the hero by the end of that frame. The scene-change tests ask for
 * loads from inside a frame and hold the old managers in a Ref, which turns false once the object
 * is destroyed. That tells a kept manager from a new one that has taken its place in Instance.
 */
#include "engine/components/Image.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/core/StateDump.h"
#include "tests/game/flow/LevelFixture.h"

namespace fen::game::testing {
namespace {

// Asks for a scene load from inside a frame, as a button or a story script does.
class LoadOnUpdate final : public Component {
 public:
  // The fixture to load next; empty while there is nothing to ask for.
  std::string file;
  void Update() override {
    if (file.empty()) return;
    Engine::Current()->RequestLoadFile(FixturePath(file));
    // Cleared so that one setting makes one request; otherwise a new load would be asked for on
    // every frame the object lives.
    file.clear();
  }
};

class GameManagerTest : public LevelTest {
 protected:
  // Counts the log lines that equal `line` as a whole. SetUp clears the log, so the count covers
  // the current test alone.
  int Count(const char* line) {
    int n = 0;
    for (const LogLine& l : Log::Lines()) n += l.text == line;
    return n;
  }
  // The loader is made in the current scene and gets its file before any frame runs. Two frames
  // are then enough for its Update to make the request and for the new scene to be active when
  // this returns.
  void LoadFromInsideAFrame(const char* file) {
    auto* loader = engine.GetScene().CreateObject("Loader")->AddComponent<LoadOnUpdate>();
    loader->file = file;
    engine.RunFrames(2);
  }
};

TEST_F(GameManagerTest, PowersGrowTheHeroAndOnlyTheSecondOnesRefillHealth) {
  LoadLevel();
  engine.Frame();
  // The image is added after the first frame, so the manager cannot have looked it up before
  // AddPowers. The meter grows by 0.5 a power: 0.5 after one, 1.5 after three.
  auto* fill = Find("/Effects/PowerCanvas/Frame/Fill")->AddComponent<ui::Image>();
  Hero().Health = 40;
  Gm().AddPowers();
  EXPECT_EQ(Gm().powers, 1);
  EXPECT_EQ(Hero().Health, 40);
  EXPECT_FLOAT_EQ(fill->fillAmount, 0.5f);
  Gm().AddPowers();
  EXPECT_EQ(Hero().Health, 100);
  // Health is lowered again to show that the third power refills it as well: the refill comes with
  // each power from the second on, not with the second alone.
  Hero().Health = 40;
  Gm().AddPowers();
  EXPECT_EQ(Hero().Health, 100);
  EXPECT_EQ(Gm().powers, 3);
  EXPECT_FLOAT_EQ(Hero().moveSpeed, 4.5f);
  // Each power scales the hero by 1.05, and the steps multiply: 1.05 * 1.05 * 1.05 = 1.157625.
  EXPECT_NEAR(Hero().transform().LocalScale().x, 1.157625f, 1e-5);
  EXPECT_NEAR(Hero().transform().LocalScale().y, 1.157625f, 1e-5);
  EXPECT_FLOAT_EQ(fill->fillAmount, 1.5f) << "not clamped; shows as full";
}

TEST_F(GameManagerTest, OnePickupBlinksTenCyclesThenShowsTheSuperPowerFromTwo) {
  LoadLevel();
  GameObject* look = engine.GetScene().CreateObject("Look", &Hero().transform());
  auto* sprite = look->AddComponent<SpriteRenderer>();
  engine.Frame();
  Gm().AddPowers();
  // No frame has run since AddPowers, so the first blink colour, the particles and the meter must
  // be set within the call itself, not a frame later.
  EXPECT_FLOAT_EQ(sprite->color.g, 0.8396226f) << "the first blink colour";
  GameObject* particles = Find("/Effects/Particles");
  EXPECT_TRUE(particles->ActiveSelf());
  EXPECT_EQ(Find("/Effects/PowerCanvas")->transform().Position(), Vec3(-3, 2.5f, 0))
      << "the meter is placed above the hero";
  // The hero is moved while the effect runs: the particles must take his new x and y on the next
  // frame, at z 1 where he stands at z 0.
  Hero().transform().SetPosition({4, 2, 0});
  engine.Frame();
  EXPECT_EQ(particles->transform().Position(), Vec3(4, 2, 1)) << "the particles follow the hero";
  RunSeconds(1.6);
  // Every blink cycle writes one "in Routine" line to the log, so the lines count the cycles; all
  // ten are over within the 96 frames run here.
  EXPECT_EQ(Count("in Routine"), 10);
  EXPECT_EQ(sprite->color, Color::White()) << "the hero's own colours come back";
  EXPECT_EQ(Gm().effectCount, 0);
  EXPECT_FALSE(particles->ActiveSelf());
  EXPECT_FALSE(Find("/Effects/PowerCanvas")->ActiveSelf());
  EXPECT_FALSE(Find("/Effects/SuperPower")->ActiveSelf()) << "one power is no super power";
  // The second power starts a blink of its own, and the super power is looked for only after that
  // has had time to end.
  Gm().AddPowers();
  RunSeconds(1.6);
  EXPECT_TRUE(Find("/Effects/SuperPower")->ActiveSelf());
}

TEST_F(GameManagerTest, FloatingTextIsPlacedAndGivenItsText) {
  LoadLevel();
  Gm().FloatingText = Assets::Load<Template>("../tests/fixtures/game/FloatingText.json");
  ASSERT_TRUE(Gm().FloatingText);
  Gm().ShowFloatingText("+50", {3, 4}, {1, 0.92156863f, 0.015686275f, 1});
  // The copy is found by the "(Clone)" the engine adds to the template's name. No frame runs in
  // between, so position, text and colour must be set by the time ShowFloatingText returns.
  GameObject* copy = Find("FloatingText(Clone)");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().Position(), Vec3(3, 4, 0));
  auto* label = copy->transform().GetChild(0)->gameObject().GetComponent<FakeFloatingText>();
  EXPECT_EQ(label->text, "+50");
  EXPECT_FLOAT_EQ(label->color.g, 0.92156863f);
}

TEST_F(GameManagerTest, EnemyResetsReachTheEnemiesGatheredAtStart) {
  LoadLevel();
  auto* sprayer = AddFake<FakeContinueReset>("Sprayer");
  auto* gone = AddFake<FakeContinueReset>("Sprayer gone");
  // Switched off before it gets its component and before the first frame, when the enemies are
  // gathered, so it must stay out of the list.
  GameObject* sleeping = engine.GetScene().CreateObject("Sprayer asleep");
  sleeping->SetActive(false);
  auto* asleep = sleeping->AddComponent<FakeContinueReset>();
  auto* carrot = AddFake<FakeContinueReset>("Carrot");
  carrot->group = IResetOnContinue::Group::FarmVegetables;
  engine.Frame();
  // The two are "Sprayer" and "Sprayer gone"; the sleeping one is not counted, and the carrot's
  // group puts it into enemiesL4.
  EXPECT_EQ(Gm().enemies.size(), 2u);
  EXPECT_EQ(Gm().enemiesL4.size(), 1u);
  // One gathered enemy is destroyed before the reset, which must pass over it and still reach the
  // other.
  Destroy(gone->Object());
  engine.Frame();
  Gm().ResetEnemypositionsL3();
  EXPECT_EQ(sprayer->resets, 1);
  EXPECT_EQ(carrot->resets, 0) << "each group on its own call";
  Gm().ResetEnemypositionsL4();
  EXPECT_EQ(sprayer->resets, 1);
  EXPECT_EQ(asleep->resets, 0);
  EXPECT_EQ(carrot->resets, 1);
}

TEST_F(GameManagerTest, ThePickedCharacterReplacesTheScenesHero) {
  GameObject* holderObj = engine.GetScene().CreateObject("CharacterHolder");
  auto* holder = holderObj->AddComponent<FakeCharacterPick>();
  holder->picked = Assets::Load<Template>("../tests/fixtures/game/HeroCopy.json");
  // The pick has to be made and kept before the level loads: the holder must outlive the change of
  // scene to be found by the level's managers.
  DontDestroyOnLoad(holderObj);
  LoadLevel();
  engine.Frame();
  ASSERT_TRUE(Gm().Player);
  EXPECT_EQ(Gm().Player->Object()->name, "HeroCopy(Clone)");
  EXPECT_EQ(Gm().Player->transform().Position().x, -3);
  EXPECT_EQ(Find("Hero"), nullptr);
  // The scene's own hero is gone, and all three places that refer to the hero must agree on the
  // copy; one left behind would point to a destroyed object.
  EXPECT_EQ(Player::Instance.Get(), Gm().Player.Get());
  EXPECT_EQ(Lm().Player.Get(), Gm().Player.Get());
}

TEST_F(GameManagerTest, TheLevelsManagersStayInChargeOfTheBunnySceneOnly) {
  // The requested loads below are expected to come out with the name and index of a listed scene.
  // LoadLevel instead gives both itself, so the same level.json can stand for the second level
  // here and come back as "World 1-1" later.
  ASSERT_TRUE(engine.LoadBuildList());
  LoadLevel("World 1-2", 2);
  engine.Frame();
  Ref<GameManager> levelGm = GameManager::Instance;
  Ref<LevelManager> levelLm = LevelManager::Instance;
  levelGm->Point = 777;
  levelLm->levelNo = 2;
  levelGm->StartGame();  // a story ending may leave while the countdown runs

  LoadFromInsideAFrame("bunny.json");
  ASSERT_EQ(SceneManager::GetActiveScene().name, "BunnyScene");
  ASSERT_EQ(SceneManager::GetActiveScene().buildIndex, 5);
  EXPECT_EQ(GameManager::Instance.Get(), levelGm.Get());
  EXPECT_EQ(LevelManager::Instance.Get(), levelLm.Get());
  EXPECT_EQ(GameManager::Instance->Point, 777);
  EXPECT_EQ(LevelManager::Instance->levelNo, 2);
  EXPECT_EQ(engine.GetScene().FindObjectsOfType<GameManager>().size(), 2u)
      << "the bunny scene's own manager is there but not registered";
  EXPECT_EQ(Player::Instance->Object()->name, "Hero");
  // The countdown was started in the level and the state is still Playing, so only the change of
  // scene can hold the timer. "Lives" must stay unset too, as a time-up would have stored it.
  int timeLeft = levelLm->currentTimer;
  RunSeconds(3);
  EXPECT_EQ(levelLm->currentTimer, timeLeft) << "no hero of its own to count for";
  EXPECT_EQ(levelGm->State, GameState::Playing);
  EXPECT_FALSE(Prefs::HasKey("Lives"));
  // Points go on from the level's total: 777 + 3 = 780.
  GameManager::Instance->AddPoint(3);
  EXPECT_EQ(levelGm->Point, 780);

  LoadFromInsideAFrame("level.json");
  EXPECT_EQ(SceneManager::GetActiveScene().name, "World 1-1");
  EXPECT_FALSE(levelGm) << "gone at the change after the bunny scene";
  EXPECT_FALSE(levelLm);
  ASSERT_TRUE(GameManager::Instance);
  // The new level brings a manager of its own, which starts at 0 and not at the 780 of the old
  // one.
  EXPECT_EQ(GameManager::Instance->Point, 0);
  EXPECT_EQ(engine.GetScene().FindObjectsOfType<GameManager>().size(), 1u);
}

// The second level ends in the wolf's cave: its managers wait, switched off, through the
// trapped wolf's scene and are the ones in charge of "BunnyScene" after it.
TEST_F(GameManagerTest, TheLevelsManagersWaitThroughTheCaveForTheBunnyScene) {
  ASSERT_TRUE(engine.LoadBuildList());
  LoadLevel("World 1-2", 2);
  engine.Frame();
  Ref<GameManager> levelGm = GameManager::Instance;
  Ref<LevelManager> levelLm = LevelManager::Instance;
  levelGm->Point = 321;
  // The countdown must be running when the level is left; otherwise a timer that stands still in
  // the cave would prove nothing.
  levelGm->StartGame();

  LoadFromInsideAFrame("trapped.json");
  ASSERT_EQ(SceneManager::GetActiveScene().name, "WolfTrappedScene");
  ASSERT_TRUE(levelGm) << "kept through the cave";
  ASSERT_TRUE(levelLm);
  EXPECT_FALSE(levelGm->Object()->ActiveInHierarchy()) << "takes no step in the cave";
  int timeLeft = levelLm->currentTimer;
  RunSeconds(3);
  EXPECT_EQ(levelLm->currentTimer, timeLeft);

  LoadFromInsideAFrame("bunny.json");
  ASSERT_EQ(SceneManager::GetActiveScene().name, "BunnyScene");
  ASSERT_TRUE(levelGm);
  EXPECT_TRUE(levelGm->Object()->ActiveInHierarchy());
  EXPECT_EQ(GameManager::Instance.Get(), levelGm.Get());
  EXPECT_EQ(LevelManager::Instance.Get(), levelLm.Get());
  EXPECT_EQ(GameManager::Instance->Point, 321);
  EXPECT_EQ(LevelManager::Instance->levelNo, levelLm->levelNo);

  LoadFromInsideAFrame("level.json");
  EXPECT_FALSE(levelGm) << "gone at the change after the bunny scene";
  // Passing true counts switched-off objects too, so a manager left asleep from the cave would
  // show up here.
  EXPECT_EQ(engine.GetScene().FindObjectsOfType<GameManager>(true).size(), 1u);
}

TEST_F(GameManagerTest, ACaveSceneDoesNotKeepTheManagersOfTheFirstLevelForEver) {
  ASSERT_TRUE(engine.LoadBuildList());
  LoadLevel("World 1-1", 1);
  engine.Frame();
  Ref<GameManager> first = GameManager::Instance;
  // Here the cave leads to a level instead of the bunny scene. The managers may be kept through
  // the first change but must be gone after the second.
  LoadFromInsideAFrame("trapped.json");
  LoadFromInsideAFrame("level.json");
  EXPECT_FALSE(first) << "a story scene on the way keeps them only until the next change";
  EXPECT_EQ(engine.GetScene().FindObjectsOfType<GameManager>(true).size(), 1u);
}

TEST_F(GameManagerTest, ManagersDoNotOutliveAnOrdinarySceneChange) {
  ASSERT_TRUE(engine.LoadBuildList());
  LoadLevel("World 1-1", 1);
  engine.Frame();
  Ref<GameManager> first = GameManager::Instance;
  // Neither scene is a story scene, so the old managers must go at the first change, with none
  // left behind switched off.
  LoadFromInsideAFrame("level.json");
  EXPECT_FALSE(first);
  EXPECT_EQ(engine.GetScene().FindObjectsOfType<GameManager>(true).size(), 1u);
  EXPECT_EQ(engine.GetScene().FindObjectsOfType<LevelManager>(true).size(), 1u);
}

TEST_F(GameManagerTest, StateDumpShowsStaticsAndEveryField) {
  LoadLevel();
  // Some frames have to run first, so that the instances are registered and the hero's derived
  // values, such as gravity, are worked out.
  RunSeconds(0.2);
  nlohmann::json dump = DumpState(engine);
  const auto& statics = dump["statics"];
  EXPECT_EQ(statics["GameManager.Instance"], "/GameManager");
  EXPECT_EQ(statics["LevelManager.Instance"], "/LevelManager");
  EXPECT_EQ(statics["SoundManager.Instance"], "/SoundManager");
  EXPECT_EQ(statics["Player.Instance"], "/Hero");
  EXPECT_EQ(statics["SoundManager.musicsGameVolume"], 0.5);
  EXPECT_EQ(statics["GlobalValue.worldPlaying"], 1);
  EXPECT_EQ(statics["GlobalValue.levelPlaying"], 1);
  EXPECT_EQ(statics["GlobalValue.ChoosenCharacterID"], "choosenCharacterID");

  // Returns the dumped fields of the first component of that type on the object at `path`. If
  // there is none it returns a null value, on which a lookup by name gives null, so the comparison
  // fails instead of crashing.
  auto fields = [&](const char* path, const char* type) {
    for (const auto& o : dump["objects"])
      if (o["path"] == path)
        for (const auto& c : o["components"])
          if (c["type"] == type) return c["fields"];
    return nlohmann::json();
  };
  EXPECT_EQ(fields("/GameManager", "GameManager")["State"], "Menu");
  EXPECT_EQ(fields("/GameManager", "GameManager")["zeroLiveAction"], "ResetHighestWorlds");
  // The fixture lists the checkpoints out of order, so this order shows that the level manager has
  // sorted them. References are dumped as scene paths and enum values by name.
  EXPECT_EQ(fields("/LevelManager", "LevelManager")["_checkpoints"],
            nlohmann::json({"/Checkpoints/Start", "/Checkpoints/Mid", "/Checkpoints/Late"}));
  auto hero = fields("/Hero", "Player");
  EXPECT_NEAR(hero["gravity"].get<double>(), -37.5, 1e-5);
  EXPECT_EQ(hero["numberOfJumpLeft"], 1);
  EXPECT_EQ(hero["controller"], "/Hero");
  auto mover = fields("/Hero", "Controller2D");
  EXPECT_EQ(mover["collisions"]["faceDir"], 1);
  EXPECT_TRUE(mover["raycastOrigins"].contains("bottomLeft"));
  EXPECT_EQ(mover["horizontalRayCount"], 4);
}

}  // namespace
}  // namespace fen::game::testing
