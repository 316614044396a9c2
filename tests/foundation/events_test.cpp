/*
 * Exercises the global event functions, the event objects that travel with a call, and two
 * components that turn engine events into callbacks. The global functions share one table keyed by
 * event, so handlers must agree on a signature per event. Handlers leave marks in the fixture's
 * trace, which makes their order part of what is compared. TakeTrace also empties the trace, so
 * the next reading starts afresh.
 */
#include "support/foundation_test.h"
#include "foundation/events/anim_notify.h"
#include "foundation/events/c_event.h"
#include "foundation/events/contact_trigger_comp.h"
#include "foundation/events/event_center.h"
#include "foundation/events/event_dispatcher.h"
#include "engine/animation/animator.h"

using namespace EventCenter;
using enum EGameEvent;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using EventsTest = FoundationTest;

TEST_F(EventsTest, HandlersRunInOrderAndChangesCountFromTheNextBroadcast) {
  const Action twice = Note("a");
  Broadcast(Scene_RoundEnd);
  AddListener(Scene_RoundEnd, twice);
  AddListener(Scene_RoundEnd, [&] {
    // Of two equal handlers the later one goes: a, b, a becomes a, b, n. The broadcast under way
    // still runs its old list, hence aba now and abn next time.
    RemoveListener(Scene_RoundEnd, twice);
    AddListener(Scene_RoundEnd, Note("n"));
    trace += "b";
  });
  AddListener(Scene_RoundEnd, twice);
  Broadcast(Scene_RoundEnd);
  EXPECT_EQ(TakeTrace(), "aba");
  Broadcast(Scene_RoundEnd);
  EXPECT_EQ(TakeTrace(), "abn");
}

TEST_F(EventsTest, AnEventKeepsOneSignatureUntilItsLastHandlerGoes) {
  const Callback<int> handler = [&](int phase) { trace += std::to_string(phase); };
  const Callback<bool> other = [](bool) {};
  AddListener<int>(InputOnDrag, handler);
  const auto refuses = [](const char* text) {
    return ThrowsMessage<ListenerException>(HasSubstr(text));
  };
  EXPECT_THAT([&] { AddListener<bool>(InputOnDrag, other); }, refuses("type InputOnDrag."));
  EXPECT_THAT([&] { RemoveListener<bool>(InputOnDrag, other); }, refuses("inconsistent"));
  EXPECT_THROW(Broadcast(InputOnDrag), BroadcastException);
  Broadcast(InputOnDrag, 2);
  EXPECT_EQ(trace, "2");

  // With its last int handler the event forgets its signature, so a second removal meets an
  // unknown event and a bool handler is accepted.
  RemoveListener<int>(InputOnDrag, handler);
  EXPECT_THAT([&] { RemoveListener<int>(InputOnDrag, handler); }, refuses("doesn't know"));
  EXPECT_NO_THROW(AddListener<bool>(InputOnDrag, other));
  // A null handler lists the event with nothing attached, so removal fails with a different
  // message than for an unlisted event.
  AddListener(SDK_GET_ACHV, nullptr);
  EXPECT_THAT([] { RemoveListener(SDK_GET_ACHV, nullptr); },
              refuses("\"SDK_GET_ACHV\" but current"));
}

TEST_F(EventsTest, CleanupSparesPermanentEvents) {
  AddListener(Scene_RoundEnd, Note("kept"));
  AddListener(Scene_Clearance, Note("dropped"));
  MarkAsPermanent(Scene_RoundEnd);
  Cleanup();
  Broadcast(Scene_RoundEnd);
  Broadcast(Scene_Clearance);
  EXPECT_EQ(trace, "kept");
}

TEST_F(EventsTest, EveryHandlerGetsTheSameEventObject) {
  CEvent event{Scene_Clearance};
  event.AddParam("stars", 1);
  const Callback<CEvent&> addStar = [](CEvent& e) {
    e.AddParam("stars", std::any_cast<int>(e.GetParam("stars")) + 1);
  };
  // One delegate holds addStar twice, and both calls change the sender's own event by reference: 1
  // becomes 2, then 3.
  AddListener<CEvent&>(Scene_Clearance, addStar + addStar);
  SendEvent(event);
  EXPECT_EQ(std::any_cast<int>(event.GetParam("stars")), 3);
  EXPECT_FALSE(event.GetParam("coins").has_value());
  EXPECT_EQ(event.GetParamCount(), 1);

  TEventDispatcher dispatcher;
  for (int i = 0; i < 2; ++i) {
    dispatcher.eventListener += [&](TEventDispatcher& sender, XEventArgs& args) {
      EXPECT_EQ(&sender, &dispatcher);
      // The name grows before it is appended to the trace, and the second handler finds the first
      // one's mark: go!, then go!!.
      trace += args.name += "!";
    };
  }
  dispatcher.dispatchEvent("go");
  EXPECT_EQ(trace, "go!go!!");
}

TEST_F(EventsTest, ClipEventsReachTheirCallbacks) {
  const Ref<SceneObject> model = Spawn(R"({"Animator": {}, "Orvane::AnimNotify": {}})");
  const Ref<Orvane::AnimNotify> notify = model->Get<Orvane::AnimNotify>();
  notify->OnPlayEffect = [&](const std::string& text) { trace += text; };
  notify->SetAnimActionCallBack([&](int id) { trace += std::to_string(id); });
  // Every event carries a text and a number, yet the four together yield just dust and then 7, so
  // each callback runs once and takes its own part of the payload.
  for (const char* name : {"OnEndEffect", "OnKeyPoint", "OnStartSound", "OnStepSound"}) {
    model->Get<Animator>()->onClipEvent({0, name, "dust", 7});
  }
  EXPECT_EQ(trace, "dust7");
}

TEST_F(EventsTest, TriggerContactsReachTheirCallback) {
  Spawn(R"({"BoxCollider": {"isTrigger": true}, "ContactTriggerComp": {}})")
      ->Get<ContactTriggerComp>()
      ->SetContactTriggerCallback([&](int layer, bool entering, Ref<SceneObject> other) {
        trace += fmt::format("{} {} {};", other->name, layer, entering);
      });
  const Ref<SceneObject> ball = Spawn(R"({"name": "ball", "layer": 12, "SphereCollider": {}})");
  // Both colliders sit at the origin. Contacts are found while time runs, so the test waits before
  // and after the move; lasting contact is reported once.
  RunSeconds(0.1);
  ball->SetPosition({9, 0, 0});
  RunSeconds(0.1);
  EXPECT_EQ(trace, "ball 12 true;ball 12 false;");
}

}  // namespace
