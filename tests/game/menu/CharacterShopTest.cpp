/*
 * Checks buying and picking characters, buying lives and bullets, and carrying the pick into a
 * level. Tests put coins and earlier purchases in the store, load the shop scene, call the card or
 * shop operations and compare the store with the labels shown. A pick goes from the card to the
 * store and to CharacterHolder, which outlives scene loads, and the level then swaps its own hero
 * for the picked template. One test runs two engines on one store file to follow the pick through
 * a restart.
 */
#include <filesystem>

#include "engine/components/EngineSystems.h"
#include "engine/core/Assets.h"
#include "game/flow/GlobalValue.h"
#include "game/menu/CharacterHolder.h"
#include "game/menu/MainMenuShopItems.h"
#include "game/menu/MainMenu_ChracterChoose.h"
#include "game/menu/NotEnoughCoins.h"
#include "game/player/Player.h"
#include "tests/game/screens/ScreenTest.h"

namespace fen::game::testing {
namespace {

// Goes through Assets, so that within one run the result compares equal to the template the holder
// keeps for the same character.
Prefab Hero(const char* name) {
  return Assets::Load<Template>(std::string("../tests/fixtures/menu/") + name + ".json");
}

class CharacterShopTest : public ScreenTest {
 protected:
  // Fill the store before calling this: the step after the load is when the cards' state and
  // labels are brought in line with it.
  void LoadShop() {
    LoadMenu("shop.json");
    Step();
  }
  // Looked up anew on each call, so no reference is kept across a scene load. The card must exist
  // in the loaded scene.
  MainMenu_ChracterChoose& Card(int id) {
    return *Find("/Canvas/Cards/Card" + std::to_string(id))
                ->GetComponent<MainMenu_ChracterChoose>();
  }
  std::string State(int id) { return TextOf("/Canvas/Cards/Card" + std::to_string(id) + "/State"); }
  bool BuyShown(int id) { return Shown("/Canvas/Cards/Card" + std::to_string(id) + "/Buy"); }
  MainMenuShopItems& Shop() { return *Find("/Canvas/Shop")->GetComponent<MainMenuShopItems>(); }
  bool NotEnoughShown() { return Shown("/Canvas/NotEnough/Panel"); }
};

TEST_F(CharacterShopTest, TheStartingCardIsPickedAndTheOthersAreForSale) {
  LoadShop();
  EXPECT_TRUE(Card(1).isUnlock);
  EXPECT_FALSE(BuyShown(1));
  EXPECT_EQ(State(1), "Picked") << "no pick stored reads as character 1";
  EXPECT_FALSE(Card(2).isUnlock);
  EXPECT_TRUE(BuyShown(2));
  EXPECT_EQ(TextOf("/Canvas/Cards/Card2/Price"), "50");
  EXPECT_EQ(State(3), "locked") << "a locked card keeps its label";
  EXPECT_FALSE(NotEnoughShown());
}

TEST_F(CharacterShopTest, ACharacterBoughtEarlierStaysBought) {
  Prefs::SetInt("Character3", 1);
  LoadShop();
  EXPECT_TRUE(Card(3).isUnlock);
  EXPECT_FALSE(BuyShown(3));
  EXPECT_EQ(State(3), "Choose");
}

TEST_F(CharacterShopTest, FortyCoinsDoNotBuyACharacterOfFifty) {
  Prefs::SetInt("Coins", 40);
  LoadShop();
  // 40 is less than the price of 50, so the purchase opens the notice and must leave coins, key,
  // card and buy button as they were.
  Card(2).Unlock();
  EXPECT_TRUE(NotEnoughShown());
  EXPECT_EQ(Prefs::GetInt("Coins", 0), 40);
  EXPECT_FALSE(Prefs::HasKey("Character2"));
  EXPECT_FALSE(Card(2).isUnlock);
  EXPECT_TRUE(BuyShown(2));
  NotEnoughCoins::Instance->Close();
  EXPECT_FALSE(NotEnoughShown());
}

TEST_F(CharacterShopTest, SixtyCoinsBuyItAndPickingItMovesThePick) {
  Prefs::SetInt("Coins", 60);
  LoadShop();
  Card(2).Unlock();
  EXPECT_EQ(Prefs::GetInt("Coins", 0), 10);
  EXPECT_EQ(Prefs::GetInt("Character2", 0), 1);
  EXPECT_FALSE(BuyShown(2));
  // The purchase hides the buy button at once, but the state label is only rewritten in a step, so
  // it is read after this one. The pick further down needs a step for the same reason.
  Step();
  EXPECT_EQ(State(2), "Choose");
  EXPECT_EQ(State(1), "Picked");

  Card(2).Pick();
  // A pick stores two values: the card's id, which decides the label shown, and the identity of
  // the template, by which the holder finds the hero again.
  EXPECT_EQ(Prefs::GetInt("choosenCharacterID", 0), 2);
  EXPECT_EQ(Prefs::GetInt("ChoosenCharacterInstanceID", 0),
            CharacterHolder::IdentityOf(Hero("HeroB")));
  EXPECT_EQ(CharacterHolder::Instance->CharacterPicked, Hero("HeroB"));
  Step();
  EXPECT_EQ(State(2), "Picked");
  EXPECT_EQ(State(1), "Choose");
  EXPECT_EQ(State(3), "locked");
  EXPECT_EQ(Heard("Click"), 2);
}

TEST_F(CharacterShopTest, PickingALockedCardBuysItWithoutPickingIt) {
  Prefs::SetInt("Coins", 60);
  LoadShop();
  // The first Pick on a locked card acts as a purchase, 60 - 50 = 10, and stops there: no id is
  // stored and the holder stays empty. It takes a second call to pick.
  Card(2).Pick();
  EXPECT_TRUE(Card(2).isUnlock);
  EXPECT_EQ(Prefs::GetInt("Coins", 0), 10);
  EXPECT_FALSE(Prefs::HasKey("choosenCharacterID"));
  EXPECT_FALSE(CharacterHolder::Instance->CharacterPicked);
  EXPECT_EQ(Heard("Click"), 2) << "the card's click and the purchase's";
}

TEST_F(CharacterShopTest, TheHolderKeepsTheFirstOneForTheWholeRun) {
  LoadShop();
  CharacterHolder* first = CharacterHolder::Instance;
  LoadScreen("stub.json", "World 1-1", 1);
  Step();
  EXPECT_EQ(CharacterHolder::Instance.Get(), first) << "kept across the load";
  // The second home scene brings a holder of its own. That one must give way to the survivor, or
  // the pick held in memory would be lost on returning to the menu.
  LoadShop();
  EXPECT_EQ(CharacterHolder::Instance.Get(), first);
  EXPECT_EQ(engine.GetScene().FindObjectsOfType<CharacterHolder>().size(), 1u)
      << "the home scene's own holder went";
}

TEST_F(CharacterShopTest, ThePickedCharacterReplacesTheLevelsHero) {
  Prefs::SetInt("Coins", 60);
  LoadShop();
  Card(2).Unlock();
  Card(2).Pick();
  LoadScreen("level.json", "World 1-1", 1);
  Step();
  ASSERT_TRUE(Player::Instance);
  // The clone's name shows that it was instantiated from the template; the scene's own hero is
  // removed, as the last check confirms.
  EXPECT_EQ(Player::Instance->Object()->name, "HeroB(Clone)");
  EXPECT_EQ(Player::Instance->transform().Position().x, 2) << "where the scene's hero stood";
  EXPECT_EQ(Find("Hero"), nullptr);
}

TEST_F(CharacterShopTest, APickThatMatchesNoTemplateLeavesTheLevelsOwnHero) {
  Prefs::SetInt("ChoosenCharacterInstanceID", 12345);
  LoadShop();
  // An identity that matches none of the holder's templates leaves the pick empty instead of
  // failing, and the level then keeps its hero.
  EXPECT_FALSE(CharacterHolder::Instance->CharacterPicked);
  LoadScreen("level.json", "World 1-1", 1);
  Step();
  ASSERT_TRUE(Player::Instance);
  EXPECT_EQ(Player::Instance->Object()->name, "Hero");
}

TEST_F(CharacterShopTest, TheStoredPickFindsItsTemplateAfterARestart) {
  namespace fs = std::filesystem;
  // The process id in the directory name keeps test processes running at the same time from
  // sharing a store file.
  fs::path dir = fs::temp_directory_path() / ("fennick-pick-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  EngineOptions options;
  options.prefsPath = (dir / "prefs.db").string();
  {
    // The inner scope ends the first engine before the second opens the same prefs file, as
    // quitting and restarting the game would.
    Engine run(options);
    InstallEngineSystems(run, true);
    ASSERT_TRUE(run.LoadSceneFileNow(MenuFixture("shop.json"), "MainMenu", 0));
    run.Frame();
    Prefs::SetInt("Coins", 100);
    auto* card =
        run.GetScene().Find("/Canvas/Cards/Card3")->GetComponent<MainMenu_ChracterChoose>();
    card->Unlock();
    card->Pick();
  }
  Assets::Clear();  // a new run loads the templates afresh, elsewhere in memory
  {
    Engine run(options);
    InstallEngineSystems(run, true);
    ASSERT_TRUE(run.LoadSceneFileNow(MenuFixture("shop.json"), "MainMenu", 0));
    // No frame is run in this engine: the load alone must have resolved the stored identity to a
    // template.
    ASSERT_TRUE(CharacterHolder::Instance);
    EXPECT_EQ(CharacterHolder::Instance->CharacterPicked, Hero("HeroC"));
  }
  fs::remove_all(dir);
}

TEST_F(CharacterShopTest, IdentitiesDifferPerTemplateAndNeverReadAsNoPick) {
  int32_t a = CharacterHolder::IdentityOf(Hero("HeroA"));
  int32_t b = CharacterHolder::IdentityOf(Hero("HeroB"));
  EXPECT_NE(a, b);
  EXPECT_NE(a, 0);
  // 0 is kept for no pick, so a real template must not get it as its identity.
  EXPECT_EQ(CharacterHolder::IdentityOf(nullptr), 0);
}

TEST_F(CharacterShopTest, ALifeBoughtWithNoLivesStoredMakesEleven) {
  Prefs::SetInt("Coins", 40);
  LoadShop();
  // With no lives stored the shop reads 10, so buying one stores 11. The two purchases take the
  // coins from 40 to 20 and then to 15.
  EXPECT_EQ(TextOf("/Canvas/Shop/Lives"), "Live: 10");
  EXPECT_EQ(TextOf("/Canvas/Shop/Bullets"), "Bullet: 0") << "what a purchase adds to";
  EXPECT_EQ(TextOf("/Canvas/Shop/LivePrice"), "20");
  EXPECT_EQ(TextOf("/Canvas/Shop/BulletPrice"), "5");
  Shop().BuyLive();
  EXPECT_EQ(Prefs::GetInt("Lives", 0), 11);
  EXPECT_EQ(Prefs::GetInt("Coins", 0), 20);
  EXPECT_EQ(Heard("Unlock"), 1);
  Shop().BuyBullet();
  EXPECT_EQ(Prefs::GetInt("Bullets", -1), 1) << "buying counts from 0, as the label does";
  EXPECT_EQ(Prefs::GetInt("Coins", 0), 15);
  Step();
  EXPECT_EQ(TextOf("/Canvas/Shop/Lives"), "Live: 11");
  EXPECT_EQ(TextOf("/Canvas/Shop/Bullets"), "Bullet: 1");
  EXPECT_FALSE(NotEnoughShown());
}

TEST_F(CharacterShopTest, ThePurchaseThatCannotBeAffordedChangesNothing) {
  // One coin short of the price of 20. Lives must stay absent, because writing even the displayed
  // 10 would change what other readers see.
  Prefs::SetInt("Coins", 19);
  LoadShop();
  Shop().BuyLive();
  EXPECT_TRUE(NotEnoughShown());
  EXPECT_FALSE(Prefs::HasKey("Lives"));
  EXPECT_EQ(Prefs::GetInt("Coins", 0), 19);
  EXPECT_EQ(Heard("Unlock"), 0);
}

TEST_F(CharacterShopTest, AFreshStoreShowsAndKeepsTwentyFiveCoins) {
  LoadShop();
  EXPECT_EQ(TextOf("/Canvas/Coins"), "25");
  EXPECT_EQ(Prefs::GetInt("Coins", 0), 25);
  // Written behind the label's back: the next step must show 7, so the label follows the store and
  // not a value read once at load.
  Prefs::SetInt("Coins", 7);
  Step();
  EXPECT_EQ(TextOf("/Canvas/Coins"), "7");
}

}  // namespace
}  // namespace fen::game::testing
