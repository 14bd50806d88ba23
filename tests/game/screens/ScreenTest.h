// Shared set-up for the tests of the level screens and the home scene: an engine with its
// systems and a build list of small fixture scenes, typed fakes for the classes that other game
// folders bring, and a record of every sound started while frames run.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/components/AudioEngine.h"
#include "engine/components/EngineSystems.h"
#include "engine/components/Text.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "tests/game/Fakes.h"

namespace fen::game::testing {

inline std::string ScreenFixture(const std::string& name) {
  return std::string(FEN_SOURCE_DIR) + "/tests/fixtures/screens/" + name;
}
// A test name from parts, keeping letters and digits only ("World 1-5" -> "World15").
template <class... Parts>
std::string TestName(const Parts&... parts) {
  std::string out;
  for (const std::string& part : {std::string(parts)...})
    for (char ch : part)
      if (std::isalnum(static_cast<unsigned char>(ch))) out += ch;
  return out;
}

inline std::string MenuFixture(const std::string& name) {
  return std::string(FEN_SOURCE_DIR) + "/tests/fixtures/menu/" + name;
}

// Receives the service hub's messages under any of their names.
class AdvertReceiver final : public Component {
 public:
  std::vector<std::string> received;
  void ShowAds() { received.push_back("ShowAds"); }
  void HideAds() { received.push_back("HideAds"); }
  void ShowRewardVideo() { received.push_back("ShowRewardVideo"); }
  void InviteFriends() { received.push_back("InviteFriends"); }
};

// The typed fakes, and the receiver of the service hub's messages.
inline void RegisterScreenFakes() {
  RegisterFakes();
  RegisterTestType<AdvertReceiver>("AdvertReceiver", [](auto& t) {
    t.Op("ShowAds", &AdvertReceiver::ShowAds);
    t.Op("HideAds", &AdvertReceiver::HideAds);
    t.Op("ShowRewardVideo", &AdvertReceiver::ShowRewardVideo);
    t.Op("InviteFriends", &AdvertReceiver::InviteFriends);
  });
}

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    InstallEngineSystems(engine, true);
    RegisterScreenFakes();
    ASSERT_TRUE(engine.LoadBuildList("../tests/fixtures/screens/build.json"));
  }
  void TearDown() override {
    Time::SetTimeScale(1);
    AudioListener::SetVolume(1);
  }

  void LoadScreen(const std::string& file, const std::string& scene, int buildIndex) {
    ASSERT_TRUE(engine.LoadSceneFileNow(ScreenFixture(file), scene, buildIndex))
        << (Log::Lines().empty() ? "" : Log::Lines().back().text);
  }
  void LoadMenu(const std::string& file) {
    ASSERT_TRUE(engine.LoadSceneFileNow(MenuFixture(file), "MainMenu", 0))
        << (Log::Lines().empty() ? "" : Log::Lines().back().text);
  }
  // The level fixture as the given scene of the build list.
  void LoadLevel(const std::string& scene = "World 1-1", int buildIndex = 1) {
    LoadScreen("level.json", scene, buildIndex);
  }

  // Runs frames, noting every sound that starts.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      engine.Frame();
      Listen();
    }
  }
  void RunSeconds(double seconds) { Step(int(std::lround(seconds * 60.0))); }
  bool RunUntil(const std::function<bool()>& done, double maxSeconds) {
    for (int i = 0; i < int(maxSeconds * 60); ++i) {
      Step();
      if (done()) return true;
    }
    return false;
  }
  // Runs until a requested scene load has finished; the name of the scene then running.
  std::string FinishLoad() {
    for (int i = 0; i < 10 && engine.LoadPending(); ++i) Step();
    return SceneManager::GetActiveScene().name;
  }

  // Sounds started so far (also those started outside a frame, once Listen ran), by clip.
  void Listen() {
    for (const Voice& v : AudioEngine::Current()->System().ActiveVoices())
      heard_.emplace(v.id.value, v.clip.name);
  }
  int Heard(const std::string& clip) {
    Listen();
    int n = 0;
    for (const auto& [id, name] : heard_) n += name == clip;
    return n;
  }

  GameObject* Find(const std::string& path) { return engine.GetScene().Find(path); }
  bool Shown(const std::string& path) {
    GameObject* obj = Find(path);
    return obj && obj->ActiveSelf();
  }
  std::string TextOf(const std::string& path) {
    GameObject* obj = Find(path);
    auto* label = obj ? obj->GetComponent<ui::Text>() : nullptr;
    return label ? label->text : "<no text at " + path + ">";
  }
  static int CountLog(const std::string& line) {
    int n = 0;
    for (const LogLine& l : Log::Lines()) n += l.text == line;
    return n;
  }

  Engine engine;

 private:
  std::map<uint64_t, std::string> heard_;
};

}  // namespace fen::game::testing
