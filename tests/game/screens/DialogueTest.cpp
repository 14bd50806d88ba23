/*
 * Checks the typewriter text of the dialogue bubbles and the channel that plays voice lines. The
 * typing tests put a label and an AnimatedText on one object, step frames and compare what the
 * label shows with the expected texts and times. The voice tests put an AudioSource and a
 * LevelVOHandler on one object and compare how often a line was heard and whether the channel
 * reports itself free. Both fixtures load the same stub screen first.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/components/AudioEngine.h"
#include "engine/components/AudioSource.h"
#include "game/screens/AnimatedText.h"
#include "game/screens/LevelVOHandler.h"
#include "tests/game/screens/ScreenTest.h"

namespace fen::game::testing {
namespace {

struct TypedStep {
  std::string text;
  double at;  // scaled seconds since the first frame
};

class DialogueTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    LoadScreen("stub.json", "World 1-4", 6);
  }
  ui::Text* AddLabel(GameObject* obj, const std::string& text, bool rich) {
    auto* label = obj->AddComponent<ui::Text>();
    label->text = text;
    label->richText = rich;
    return label;
  }
  // Every text the label showed, with when it first showed it, for `seconds`.
  std::vector<TypedStep> Watch(const ui::Text& label, double seconds) {
    std::vector<TypedStep> steps;
    double start = Time::NowPrecise();
    for (int i = 0; i < int(seconds * 60); ++i) {
      Step();
      // Only changes are kept, so a text that stays for many frames gives one entry, with the time
      // of the frame that first showed it.
      if (steps.empty() || steps.back().text != label.text)
        steps.push_back({label.text, Time::NowPrecise() - start});
    }
    return steps;
  }
  static std::vector<std::string> Texts(const std::vector<TypedStep>& steps) {
    std::vector<std::string> out;
    for (const TypedStep& s : steps) out.push_back(s.text);
    return out;
  }
};

struct TypeCase {
  const char* name;
  const char* writer;
  const char* cursor;
  // Whether the cursor already shows while the typing waits for its delay.
  bool cursorBeforeDelay;
  float delay;
  bool rich;
  // The successive texts of the label, without repeats.
  std::vector<std::string> shown;
};

class TypewriterTest : public DialogueTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(TypewriterTest, TypesLetterByLetterBehindTheCursor) {
  const TypeCase& c = GetParam();
  GameObject* bubble = engine.GetScene().CreateObject("Bubble");
  ui::Text* label = AddLabel(bubble, c.writer, c.rich);
  auto* typing = bubble->AddComponent<AnimatedText>();
  typing->leadingChar = c.cursor;
  typing->leadingCharBeforeDelay = c.cursorBeforeDelay;
  typing->delayBeforeStart = c.delay;
  // The extra 1.5 s leaves room for the letters, 0.1 s apart, and for any unexpected change after
  // the last one.
  std::vector<TypedStep> steps = Watch(*label, c.delay + 1.5);
  EXPECT_EQ(Texts(steps), c.shown);
  // Typing changes the label, but the component keeps the full text.
  EXPECT_EQ(typing->writer, c.writer);
  // The first letter comes after the delay (at the earliest a frame later), then one every
  // 0.1 s, and the cursor goes 0.1 s after the last letter.
  for (size_t i = 1; i < steps.size(); ++i) {
    // With a delay of 0.5 s and the text "ab", the gaps are 0.5, 0.1 and 0.1 s: first letter,
    // second letter, cursor gone. The label is read once a frame, so each gap may be off by one
    // frame.
    double expected = i == 1 ? std::max(double(c.delay), 1.0 / 60) : 0.1;
    EXPECT_NEAR(steps[i].at - steps[i - 1].at, expected, 1.0 / 60 + 1e-6)
        << "before \"" << steps[i].text << "\"";
  }
}

// Without a cursor there is no last step, since removing nothing leaves the text as it was. An
// empty text with no early cursor never changes and gives a single entry. In WholeLetters the
// first letter takes two bytes in UTF-8 and must appear in one step, not as half a letter.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypewriterTest,
    ::testing::Values(
        TypeCase{"Cursor", "abc", "_", false, 0, false, {"", "a_", "ab_", "abc_", "abc"}},
        TypeCase{"NoCursor", "abc", "", false, 0, false, {"", "a", "ab", "abc"}},
        TypeCase{"RichText", "abc", "_", false, 0, true, {"", "a_", "ab_", "abc_", "abc"}},
        TypeCase{"CursorDuringTheDelay", "ab", "_", true, 0.5f, false, {"_", "a_", "ab_", "ab"}},
        TypeCase{"EmptyWithTheCursorDuringTheDelay", "", "_", true, 0.3f, false, {"_", ""}},
        TypeCase{"Empty", "", "_", false, 0, false, {""}},
        TypeCase{"WholeLetters", "\xC3\xA9!", "", false, 0, false, {"", "\xC3\xA9", "\xC3\xA9!"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogueTest, APausedGamePausesTheTyping) {
  GameObject* bubble = engine.GetScene().CreateObject("Bubble");
  ui::Text* label = AddLabel(bubble, "abc", false);
  bubble->AddComponent<AnimatedText>();
  // The first frame shows the empty text and the second the first letter; the next letter is not
  // due until 0.1 s later.
  Step(3);
  ASSERT_EQ(label->text, "a");
  Time::SetTimeScale(0);
  RunSeconds(2);
  EXPECT_EQ(label->text, "a");
  Time::SetTimeScale(1);
  // The pause neither skips nor restarts anything: the two letters left need about 0.2 s.
  RunSeconds(0.25);
  EXPECT_EQ(label->text, "abc");
}

TEST_F(DialogueTest, ACompleteRichTextGivesWayToItsPopupASecondLater) {
  GameObject* popup = engine.GetScene().CreateObject("Popup");
  popup->SetActive(false);
  GameObject* bubble = engine.GetScene().CreateObject("Bubble");
  ui::Text* label = AddLabel(bubble, "ab", true);
  auto* typing = bubble->AddComponent<AnimatedText>();
  typing->leadingChar = "_";
  typing->winpopup = popup;
  RunSeconds(0.25);
  ASSERT_EQ(label->text, "ab_");
  // At 1.15 s the bubble is still up and at 1.35 s the popup has taken its place, which puts the
  // swap about a second after the typing.
  RunSeconds(0.9);
  EXPECT_FALSE(popup->ActiveSelf());
  EXPECT_TRUE(bubble->ActiveSelf());
  RunSeconds(0.2);
  EXPECT_TRUE(popup->ActiveSelf());
  EXPECT_FALSE(bubble->ActiveSelf());
  EXPECT_EQ(label->text, "ab") << "the cursor goes at the end";
}

TEST_F(DialogueTest, APlainTextIgnoresThePopup) {
  GameObject* popup = engine.GetScene().CreateObject("Popup");
  popup->SetActive(false);
  GameObject* bubble = engine.GetScene().CreateObject("Bubble");
  AddLabel(bubble, "ab", false);
  bubble->AddComponent<AnimatedText>()->winpopup = popup;
  // Well past the 1.35 s by which a rich text would have given way.
  RunSeconds(2);
  EXPECT_FALSE(popup->ActiveSelf());
  EXPECT_TRUE(bubble->ActiveSelf());
}

TEST_F(DialogueTest, WithBothKindsOfTextBothTypeTheRichOne) {
  GameObject* bubble = engine.GetScene().CreateObject("Bubble");
  ui::Text* plain = AddLabel(bubble, "xy", false);
  ui::Text* rich = AddLabel(bubble, "abc", true);
  auto* typing = bubble->AddComponent<AnimatedText>();
  RunSeconds(0.5);
  EXPECT_EQ(typing->_text.Get(), plain);
  EXPECT_EQ(typing->_tmpProText.Get(), rich);
  // The plain label's own "xy" is lost: it types the rich label's text instead.
  EXPECT_EQ(plain->text, "abc");
  EXPECT_EQ(rich->text, "abc");
}

// Puts the handler on the same object as an AudioSource and runs a frame, in which it registers
// itself and picks up that source.
class VoiceChannelTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    LoadScreen("stub.json", "World 1-4", 6);
    GameObject* obj = engine.GetScene().CreateObject("Voice");
    source = obj->AddComponent<AudioSource>();
    handler = obj->AddComponent<LevelVOHandler>();
    Step();
  }
  static std::shared_ptr<const AudioClip> Line() {
    return Resources::LoadAudioClip("VO_HeroStart");  // about 2.1 s
  }
  AudioSource* source = nullptr;
  LevelVOHandler* handler = nullptr;
};

TEST_F(VoiceChannelTest, RegistersAndTakesItsOwnSource) {
  EXPECT_EQ(LevelVOHandler::instance.Get(), handler);
  EXPECT_EQ(handler->voAudioSource.Get(), source);
}

TEST_F(VoiceChannelTest, ARemarkIsHeardAtMostTwice) {
  int heard[3];
  for (int count = 1; count <= 3; ++count) {
    handler->PlayLimitedVoiceOver(Line(), count);
    heard[count - 1] = Heard("VO_HeroStart");
    // The clip of about 2.1 s ends within this wait, so the third call is silent because of its
    // count and not because the channel is busy. Heard adds up all plays so far, hence 1, 2, 2.
    RunSeconds(2.5);
  }
  EXPECT_EQ(heard[0], 1);
  EXPECT_EQ(heard[1], 2);
  EXPECT_EQ(heard[2], 2) << "the third is silent";
}

TEST_F(VoiceChannelTest, TheChannelIsBusyWhileAnyClipPlaysOnIt) {
  EXPECT_TRUE(handler->CanIPlayVO());
  handler->PlayTHisVoiceOver(Line());
  EXPECT_FALSE(handler->CanIPlayVO());
  handler->PlayTHisVoiceOver(Line());
  EXPECT_EQ(Heard("VO_HeroStart"), 2) << "plays over what already plays";
  // The clip lasts about 2.1 s: the channel is still busy after 2 s and free after 2.3 s.
  RunSeconds(2);
  EXPECT_FALSE(handler->CanIPlayVO());
  RunSeconds(0.3);
  EXPECT_TRUE(handler->CanIPlayVO());

  source->clip = Line();
  source->Play();
  EXPECT_FALSE(handler->CanIPlayVO()) << "a clip played on the source directly counts too";
}

TEST_F(VoiceChannelTest, WithoutAVoiceSourceTheChannelIsFreeAndSilent) {
  // This object has no AudioSource, so its handler finds none. Both ways of playing must cope with
  // that, and the channel must not report itself busy for good.
  GameObject* obj = engine.GetScene().CreateObject("Mute");
  auto* mute = obj->AddComponent<LevelVOHandler>();
  Step();
  EXPECT_FALSE(mute->voAudioSource);
  mute->PlayTHisVoiceOver(Line());
  mute->PlayLimitedVoiceOver(Line(), 1);
  EXPECT_TRUE(mute->CanIPlayVO());
  EXPECT_EQ(Heard("VO_HeroStart"), 0);
}

}  // namespace
}  // namespace fen::game::testing
