/*
 * Drives an engine frame by frame and checks which lifecycle steps components get, in what order,
 * and when objects really disappear. Recorder writes its steps into one shared trace that tests
 * compare with an exact list, while Stepper just counts. The fixture clears the trace before each
 * test, since it outlives the engine that filled it. Updates and deferred destroys happen inside
 * Frame and RunFrames, while adding, enabling and activating act at once. The timed tests rely on
 * 60 frames making one second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace {

std::vector<std::string>& Trace() {
  static std::vector<std::string> t;
  return t;
}

// Records every lifecycle step it receives, tagged with the object's name.
class Recorder : public fen::Component {
 public:
  int counter = 0;
  fen::Ref<fen::GameObject> other;
  void Note(const char* step) { Trace().push_back(Object()->name + ":" + step); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    ++counter;
    Note("Update");
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void Ping() { Note("Ping"); }
};

FEN_REGISTER(Recorder) {
  t.Field("counter", &Recorder::counter);
  t.Field("other", &Recorder::other);
  t.Op("Ping", &Recorder::Ping);
}

// Counts the per-frame steps it gets.
class Stepper : public fen::Component {
 public:
  int updates = 0, lateUpdates = 0, fixedUpdates = 0;
  void Update() override { ++updates; }
  void LateUpdate() override { ++lateUpdates; }
  void FixedUpdate() override { ++fixedUpdates; }
};

// Leaves every per-frame step to Component's own.
class Idle : public fen::Component {};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fen::Log::SetEcho(false);
    fen::Log::Clear();
    Trace().clear();
  }
  fen::Engine engine;
  // Bound from engine, so engine has to be declared above it: members are initialised in
  // declaration order.
  fen::Scene& scene = engine.GetScene();
};

TEST_F(LifecycleTest, StepsRunInFrameOrder) {
  auto* a = scene.CreateObject("a");
  a->AddComponent<Recorder>();
  EXPECT_EQ(Trace(), (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
  engine.Frame();
  engine.Frame();
  // Start comes once, in the first frame and ahead of Update; the second frame adds just Update
  // and LateUpdate.
  EXPECT_EQ(Trace(), (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update",
                                               "a:LateUpdate", "a:Update", "a:LateUpdate"}));
}

// Components without steps of their own stop being visited; the ones beside them must keep
// every step, also after destroys in between and additions behind.
TEST_F(LifecycleTest, StepsKeepRunningBesideComponentsWithoutSteps) {
  // Each object's own mix, so that entries shifted by a destroy meet a different neighbour.
  const std::vector<std::pair<const char*, std::string>> layouts = {
      {"a", "SII"}, {"b", "IS"}, {"c", "IIIS"}, {"d", "SI"}};
  std::vector<fen::GameObject*> objects;
  for (const auto& [name, layout] : layouts) {
    auto* o = scene.CreateObject(name);
    for (char kind : layout) {
      if (kind == 'S')
        o->AddComponent<Stepper>();
      else
        o->AddComponent<Idle>();
    }
    objects.push_back(o);
  }
  engine.RunFrames(3);
  fen::Destroy(objects[0]);
  fen::Destroy(objects[2]);
  engine.Frame();
  auto* e = scene.CreateObject("e");
  e->AddComponent<Idle>();
  e->AddComponent<Stepper>();
  engine.RunFrames(2);
  struct Counts {
    int updates, lateUpdates, fixedUpdates;
  };
  auto counts = [](const Stepper* s) {
    return Counts{s->updates, s->lateUpdates, s->fixedUpdates};
  };
  std::vector<Stepper*> survivors = {objects[1]->GetComponent<Stepper>(),
                                     objects[3]->GetComponent<Stepper>(),
                                     e->GetComponent<Stepper>()};
  std::vector<Counts> before;
  // By now b and d have run six frames and e only two, so the totals differ and the check below
  // has to work on differences.
  for (Stepper* s : survivors) before.push_back(counts(s));
  const fen::Clock& clock = fen::Time::Get();
  double fixedBefore = clock.fixedTime;
  engine.RunFrames(30);
  // Fixed steps follow their own clock, so their number is derived from how far fixedTime moved.
  // Rounding absorbs the floating-point error of the summed time, and asking for more than 20
  // keeps the comparison from passing on a clock that stands still.
  int fixedSteps = int(std::lround((clock.fixedTime - fixedBefore) / clock.fixedStep));
  ASSERT_GT(fixedSteps, 20);
  for (size_t i = 0; i < survivors.size(); ++i) {
    SCOPED_TRACE(survivors[i]->Object()->name);
    Counts now = counts(survivors[i]);
    EXPECT_EQ(now.updates - before[i].updates, 30);
    EXPECT_EQ(now.lateUpdates - before[i].lateUpdates, 30);
    EXPECT_EQ(now.fixedUpdates - before[i].fixedUpdates, fixedSteps);
  }
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActivated) {
  auto* a = scene.CreateObject("a");
  a->SetActive(false);
  auto* r = a->AddComponent<Recorder>();
  engine.Frame();
  EXPECT_TRUE(Trace().empty());
  a->SetActive(true);
  engine.Frame();
  a->SetActive(false);
  EXPECT_EQ(Trace(), (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update",
                                               "a:LateUpdate", "a:OnDisable"}));
  EXPECT_EQ(r->counter, 1);
}

TEST_F(LifecycleTest, DisabledComponentSkipsStartUntilEnabled) {
  auto* a = scene.CreateObject("a");
  auto* r = a->AddComponent<Recorder>();
  r->SetEnabled(false);
  engine.Frame();
  EXPECT_EQ(r->counter, 0);
  r->SetEnabled(true);
  engine.Frame();
  EXPECT_EQ(r->counter, 1);
  // The trace reads Awake, OnEnable, OnDisable, OnEnable, Start: the component was disabled before
  // the first frame, so Start had to wait for the second OnEnable.
  EXPECT_EQ(Trace()[2], "a:OnDisable");
  EXPECT_EQ(Trace()[4], "a:Start");
}

TEST_F(LifecycleTest, ChildFollowsParentActivity) {
  auto* p = scene.CreateObject("p");
  auto* c = scene.CreateObject("c", &p->transform());
  c->AddComponent<Recorder>();
  p->SetActive(false);
  EXPECT_FALSE(c->ActiveInHierarchy());
  EXPECT_TRUE(c->ActiveSelf());
  p->SetActive(true);
  EXPECT_TRUE(c->ActiveInHierarchy());
  // Awake is not repeated when the parent comes back, and Start is absent because no frame ran.
  EXPECT_EQ(Trace(),
            (std::vector<std::string>{"c:Awake", "c:OnEnable", "c:OnDisable", "c:OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndRefsReadNull) {
  auto* a = scene.CreateObject("a");
  auto* child = scene.CreateObject("child", &a->transform());
  auto* r = child->AddComponent<Recorder>();
  fen::Ref<fen::GameObject> refA = a;
  fen::Ref<Recorder> refR = r;
  engine.Frame();
  fen::Destroy(a);
  EXPECT_TRUE(refA);  // still there until the end of the frame
  // The raw pointers a, child and r dangle once this frame is over; from here on only the refs may
  // be asked.
  engine.Frame();
  EXPECT_FALSE(refA);
  EXPECT_FALSE(refR);
  EXPECT_EQ(Trace().back(), "child:OnDestroy");
  EXPECT_EQ(scene.Objects().size(), 0u);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledTime) {
  auto* a = scene.CreateObject("a");
  fen::Ref<fen::GameObject> ref = a;
  fen::Destroy(a, 0.5f);
  // At 60 frames a second the delay is 30 frames. After 29 about 0.483 s have passed and after 31
  // about 0.517 s, so the checks stay clear of rounding on the exact frame.
  engine.RunFrames(29);
  EXPECT_TRUE(ref);
  engine.RunFrames(2);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, SendMessageCallsRegisteredOperation) {
  auto* a = scene.CreateObject("a");
  a->AddComponent<Recorder>();
  EXPECT_TRUE(a->SendMessage("Ping"));
  EXPECT_EQ(Trace().back(), "a:Ping");
  EXPECT_FALSE(a->SendMessage("Pong"));
  EXPECT_TRUE(fen::Log::ContainsError("SendMessage Pong has no receiver on /a"));
}

TEST_F(LifecycleTest, InstantiateCopiesFieldsAndRemapsInnerReferences) {
  auto* a = scene.CreateObject("P Bullet");
  auto* inner = scene.CreateObject("inner", &a->transform());
  auto* outside = scene.CreateObject("outside");
  auto* r = a->AddComponent<Recorder>();
  r->counter = 7;
  // One reference points inside the copied tree and the other outside it. The copy must refer to
  // its own inner object, or it would act on the original's, while the outside reference stays as
  // it is.
  r->other = inner;
  auto* r2 = inner->AddComponent<Recorder>();
  r2->other = outside;
  auto* copy = fen::Instantiate(a, {3, 4, 0});
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name, "P Bullet(Clone)");
  EXPECT_EQ(copy->transform().Position(), fen::Vec3(3, 4, 0));
  auto* rc = copy->GetComponent<Recorder>();
  EXPECT_EQ(rc->counter, 7);
  EXPECT_EQ(rc->other.Get(), &copy->transform().GetChild(0)->gameObject());
  EXPECT_EQ(copy->transform().GetChild(0)->gameObject().GetComponent<Recorder>()->other.Get(),
            outside);
}

TEST_F(LifecycleTest, KeptObjectsSurviveSceneChange) {
  auto* kept = scene.CreateObject("kept");
  auto* gone = scene.CreateObject("gone");
  fen::Ref<fen::GameObject> k = kept, g = gone;
  fen::DontDestroyOnLoad(kept);
  scene.ClearForLoad();
  EXPECT_TRUE(k);
  EXPECT_FALSE(g);
}

TEST_F(LifecycleTest, TimeScaleZeroFreezesScaledTime) {
  engine.RunFrames(60);
  EXPECT_NEAR(fen::Time::Now(), 1.0, 1e-4);
  fen::Time::SetTimeScale(0);
  engine.RunFrames(60);
  EXPECT_NEAR(fen::Time::Now(), 1.0, 1e-4);
  EXPECT_NEAR(fen::Time::UnscaledNow(), 2.0, 1e-4);
}

}  // namespace
