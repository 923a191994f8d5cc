/*
 * Drives scene objects, components, templates and the frame loop, largely by comparing a
 * transcript of callbacks. Probes and small lambdas append words to one process-wide string
 * through Note, and TakeCalls returns that string and empties it, so a test discards the words of
 * its setup by calling TakeCalls before the part that matters. Tests advance time by hand with
 * Loop.Step, whose argument is the real time that passes. An exception thrown in a callback does
 * not reach the test but arrives in Logged as a line of text.
 */
#include <functional>
#include <unordered_map>

#include "base/json.h"
#include "base/task.h"
#include "base/text.h"
#include "base/type_registry.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_template.h"
#include "platform/engine/wait.h"
#include "platform/engine/world.h"
#include "tests/support/base/process_test.h"
#include "tests/support/engine/engine_log_recorder.h"

namespace Wallkeep::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

void Note(const std::string& call) {
    ProcessWide<std::string>::Get() += call + " ";
}

std::string TakeCalls() {
    // The exchange leaves an empty string behind, so no call is reported twice; Trim removes the
    // space that Note puts after the last word.
    return std::string(Trim(std::exchange(ProcessWide<std::string>::Get(), {})));
}

/// Notes each callback as "object.callback".
struct Probe : Component {
    void Called(const std::string& callback) {
        // The word is noted before the action runs, so whatever the action causes stands after it
        // in the transcript.
        Note(GetSceneObject().GetName() + "." + callback);
        if (callback == Trigger) {
            Action();
        }
    }

    void DoCreate() override { Called("create"); }
    void DoEnable() override { Called("enable"); }
    void DoStart() override { Called("start"); }
    void DoUpdate() override { Called("update"); }
    void DoLateUpdate() override { Called("late"); }
    void DoDisable() override { Called("disable"); }
    void DoDestroy() override { Called("destroy"); }
    void DoFocusChanged(bool focused) override { Called(focused ? "focus" : "blur"); }
    void DoQuit() override { Called("quit"); }

    std::string Trigger;
    std::function<void()> Action;
};

struct Follower : Component {
    // Templates can set the fields listed here, and copying carries them over. TargetAtCreation is
    // left out because DoCreate computes it.
    static void DescribeFields(FieldTable<Follower>& fields) {
        WALLKEEP_FIELD(fields, Speed);
        WALLKEEP_FIELD(fields, Target);
        WALLKEEP_FIELD(fields, Friends);
        WALLKEEP_FIELD(fields, Home);
    }

    // Reads through Target at once, so the reference must be set and the objects placed before
    // creation; a Follower created without a target would fail here.
    void DoCreate() override { TargetAtCreation = Target->GetPosition(); }

    float Speed = 0.0f;
    Ref<Transform> Target;
    std::vector<Ref<Probe>> Friends;
    Ref<SceneObject> Home;
    Vector3 TargetAtCreation;
};

/// Cannot work without the object that it marks.
struct Marker : Component {
    static void DescribeFields(FieldTable<Marker>& fields) {
        // The text given to NeededField ends up in the message of a failed load: "a Marker needs
        // the object that it marks". A null Body fails just like an absent one.
        WALLKEEP_FIELD(fields, Body).With(NeededField{"the object that it marks"});
        WALLKEEP_FIELD(fields, Offset);
    }

    Ref<SceneObject> Body;
    Vector3 Offset;
};

struct SceneTest : ProcessTest {
    // A template's "Type" is looked up among these names, so a component that is not added here
    // cannot be loaded by any test.
    SceneTest() {
        TypeModule& types = TypeRegistry::Instance().AddModule("Test");
        types.Add<Probe, Component>("Probe");
        types.Add<Follower, Component>("Follower");
        types.Add<Marker, Component>("Marker");
    }

    // On an active object the probe notes "create" and "enable" before this returns, while "start"
    // waits for the next step. Without a parent the object becomes a root.
    static Probe& AddProbe(std::string name, Component* parent = nullptr) {
        return SceneObject::Create(std::move(name), parent ? &parent->GetTransform() : nullptr)
            .AddComponent<Probe>();
    }

    EngineLogRecorder Logged;
    FrameLoop& Loop = FrameLoop::Instance();
};

TEST_F(SceneTest, TransformsComposeAndKeepTheirWorldPlaceOnRequest) {
    Transform& parent = SceneObject::Create("parent").GetTransform();
    Transform& child = SceneObject::Create("child", &parent).GetTransform();
    parent.SetLocalPosition({1, 0, 0});
    parent.Rotate(Vector3::Up, 90);
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({0, 0, 1});
    // The child's offset (0, 0, 1) is doubled, turned by 90 degrees into (2, 0, 0) and moved by
    // (1, 0, 0), which gives (3, 0, 0).
    EXPECT_EQ(child.GetPosition(), Vector3(3, 0, 0));
    EXPECT_EQ(child.GetForward(), Vector3::Right);

    child.SetPosition({1, 4, 2});
    child.LookAt({1, 4, 0});
    // The way back: (1, 4, 2) less the parent's place is (0, 4, 2), turned back (-2, 4, 0), and
    // halved (-1, 2, 0).
    EXPECT_EQ(child.GetLocalPosition(), Vector3(-1, 2, 0));
    EXPECT_EQ(child.GetLocalRotation() * Vector3::Forward, Vector3::Right);

    child.SetParentKeepingWorld(nullptr);
    EXPECT_EQ(child.GetLocalPosition(), Vector3(1, 4, 2));
    // The parent's scale of 2 moves into the child when it leaves, so that its size in the world
    // is unchanged; returning to the parent divides it out again.
    EXPECT_EQ(child.GetLocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(child.GetForward(), Vector3::Back);
    child.SetParentKeepingWorld(&parent);
    EXPECT_EQ(child.GetLocalScale(), Vector3::One);
}

TEST_F(SceneTest, ChildrenKeepTheirOrderAndCannotFormACycle) {
    Transform& root = SceneObject::Create("root").GetTransform();
    Transform* a = &SceneObject::Create("a", &root).GetTransform();
    Transform* b = &SceneObject::Create("b", &root).GetTransform();
    Transform* c = &SceneObject::Create("c", &root).GetTransform();
    b->SetParent(c);
    a->SetParent(nullptr);
    // Coming back puts a at the end of the list rather than in its old place, hence the order c,
    // a.
    a->SetParent(&root);

    EXPECT_THAT(root.GetChildren(), ElementsAre(c, a));
    EXPECT_EQ(root.GetChildCount(), 2);
    // Find follows a path one level at a time, so b under c is "c/b" from the root; FindDescendant
    // searches every level for a bare name.
    EXPECT_EQ(root.Find("b"), nullptr);
    EXPECT_EQ(root.Find("c/b"), b);
    EXPECT_EQ(root.FindDescendant("b"), b);
    // b hangs under c, which hangs under root, so this would close a loop.
    EXPECT_THROW(root.SetParent(b), ArgumentException);
}

TEST_F(SceneTest, AReferenceOutlivesItsObjectAsAKey) {
    SceneObject& parent = SceneObject::Create("parent");
    const Ref<SceneObject> child = &SceneObject::Create("child", &parent.GetTransform());
    const std::unordered_map<Ref<SceneObject>, int> values{{&parent, 1}, {child, 2}};

    Destroy(parent);
    // Destroyed objects stay readable until the step, but they refuse new components and children
    // at once.
    EXPECT_EQ(parent.GetName(), "parent");
    EXPECT_THROW(parent.AddComponent<Probe>(), ObjectDisposedException);
    EXPECT_THROW(SceneObject::Create("late", &parent.GetTransform()), ObjectDisposedException);
    Loop.Step(0);

    EXPECT_FALSE(child);
    EXPECT_THROW(child->GetName(), NullReferenceException);
    // Hash and equality of a Ref must not depend on the object being alive, or entries of a map
    // would be lost when their key dies.
    EXPECT_EQ(values.at(child), 2);
    EXPECT_EQ(World::Instance().GetObjectCount(), 0u);
}

TEST_F(SceneTest, ComponentsFollowTheActivityOfTheirAncestors) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    Probe& probe = SceneObject::Create("a", &parent.GetTransform()).AddComponent<Probe>();
    // This second probe dies under an inactive parent before it was ever created, so it must not
    // note "disable" or "destroy" either.
    Destroy(probe.GetSceneObject().AddComponent<Probe>());
    Loop.Step(0);
    EXPECT_EQ(TakeCalls(), "");
    EXPECT_EQ(World::Instance().FindComponent<Probe>(), nullptr);

    parent.SetActive(true);
    Loop.Step(0);
    EXPECT_EQ(TakeCalls(), "a.create a.enable a.start a.update a.late");
    EXPECT_EQ(World::Instance().FindComponent<Probe>(), &probe);

    probe.SetEnabled(false);
    Loop.Step(0);
    probe.SetEnabled(true);
    Loop.Step(0);
    Destroy(parent);
    // Enabling again repeats neither "create" nor "start", and the step taken while disabled
    // leaves no word. The last two words are there without another step, so Destroy runs these
    // callbacks itself.
    EXPECT_EQ(TakeCalls(), "a.disable a.enable a.update a.late a.disable a.destroy");
}

TEST_F(SceneTest, ACallbackMayDestroyItsOwnTree) {
    for (const char* trigger : {"start", "update", "late", "disable", "destroy"}) {
        Probe& parent = AddProbe("a");
        Probe& child = AddProbe("b", &parent);
        child.Trigger = trigger;
        // The child destroys its own parent, and thereby itself, while one of its callbacks is
        // still running.
        child.Action = [&] { Destroy(parent.GetSceneObject()); };
        const Ref<SceneObject> childObject = &child.GetSceneObject();
        Loop.Step(0);
        // "start", "update" and "late" happen within the step, after which the tree is gone.
        // "disable" and "destroy" need someone to begin the destruction, and then the action asks
        // for the parent's in the middle of the child's. The Ref tells the two cases apart without
        // touching a dead object.
        if (childObject) {
            Destroy(*childObject);
        }
        Loop.Step(0);

        const std::string calls = TakeCalls();
        for (const char* once : {"a.disable", "b.disable", "a.destroy", "b.destroy"}) {
            EXPECT_THAT(calls, HasSubstr(once)) << trigger;
            // The first and the last occurrence coincide only if the callback ran exactly once.
            EXPECT_EQ(calls.find(once), calls.rfind(once)) << trigger;
        }
        // No start, update or late call may follow the end of the tree.
        EXPECT_TRUE(calls.ends_with(".destroy")) << calls;
        EXPECT_EQ(World::Instance().GetObjectCount(), 0u);
    }
}

TEST_F(SceneTest, AFrameRunsInOrderAndSurvivesFailures) {
    Probe& a = AddProbe("a");
    AddProbe("b");
    a.Trigger = "update";
    // A step within a step is refused with an exception. It is logged, and the frame goes on with
    // b.update and everything after it.
    a.Action = [&] { Loop.Step(0); };
    // These three are registered in another order than they run in, so the transcript shows the
    // order of the loop's phases and not that of registration.
    Loop.CallAtEndOfFrame([] { Note("end"); });
    Loop.CallAfter(0, [] { Note("call"); });
    Loop.OnUpdate += [] { Note("event"); };
    TakeCalls();

    Loop.Step(0.1f);
    EXPECT_EQ(TakeCalls(), "a.start b.start a.update b.update event call a.late b.late end");
    EXPECT_THAT(Logged.Take(), ElementsAre(HasSubstr("Exception: InvalidOperationException")));
}

TEST_F(SceneTest, TimedCallsFollowTheirClockAndTheirOwner) {
    Probe& owner = AddProbe("owner");
    Loop.CallAfter(1, [] { Note("game"); });
    Loop.CallAfter(
        1, [] { Note("real"); }, nullptr, Clock::Real);
    Loop.CallAfter(
        0, [] { Note("orphan"); }, &owner);
    // Due at once, like "orphan" above it: the first is stopped by its cancellation, the second by
    // the death of its owner, so neither word may appear.
    Loop.Cancel(Loop.CallAfter(0, [] { Note("cancelled"); }));
    Destroy(owner);
    TakeCalls();

    Loop.SetTimeScale(0.5f);
    // One real second at half speed is 0.5 of game time, so the real call is due and the game call
    // is not.
    Loop.Step(1);
    EXPECT_EQ(TakeCalls(), "real");
    EXPECT_EQ(GetDeltaTime(), 0.5f);
    Loop.Step(1);
    // Game time reached 1 in the step before and is now 1.5; the single "game" shows that a call
    // runs once and does not repeat.
    Loop.Step(1);
    EXPECT_EQ(TakeCalls(), "game");
    EXPECT_THROW(Loop.SetTimeScale(-1), ArgumentOutOfRangeException);
}

Task<> CountFrames(Object* owner, std::shared_ptr<int> count) {
    // The loop has no exit: the routine ends when its owner dies and it is discarded at the
    // co_await. Its frame holds a share of count, which makes that visible from outside.
    while (true) {
        co_await NextFrame(owner);
        ++*count;
    }
}

Task<> FailLater() {
    co_await Delay(1);
    throw TimeoutException("late");
}

TEST_F(SceneTest, ARoutineResumesOncePerLaterFrameAndDiesWithItsOwner) {
    const auto count = std::make_shared<int>();
    Probe& probe = AddProbe("a");
    probe.Trigger = "start";
    // The lambda captures count by reference, so the routine's parameter is the only other share
    // in it.
    probe.Action = [&] { CountFrames(&probe, count).Forget(); };
    FailLater().Forget();
    Loop.Step(0);
    // The routine began during this very frame, and NextFrame waits for a later one, so the next
    // two steps make the count 2.
    EXPECT_EQ(*count, 0);
    Loop.Step(0);
    Loop.Step(0);
    EXPECT_THAT(Logged.Take(), IsEmpty());

    Destroy(probe);
    // One second passes, so FailLater throws now. Nobody awaits it, and its exception goes to the
    // log.
    Loop.Step(1);
    EXPECT_EQ(*count, 2);
    // Back to the test's own share, so the routine's frame was really freed and not just left
    // asleep.
    EXPECT_EQ(count.use_count(), 1);
    EXPECT_THAT(Logged.Take(), ElementsAre("Exception: TimeoutException: late"));
}

TEST_F(SceneTest, AnnouncesFocusAndQuitsWhenTheFrameEnds) {
    Probe& probe = AddProbe("a");
    probe.Trigger = "update";
    probe.Action = [&] { Loop.Quit(); };
    Loop.OnQuit += [] { Note("event"); };
    TakeCalls();

    // Changes nothing and notes nothing, since the loop starts out focused; the first word is
    // therefore "a.blur".
    Loop.SetFocus(true);
    Loop.SetFocus(false);
    Loop.Step(0);
    // The loop has quit, so this step runs no callback and does not count as a frame.
    Loop.Step(0);
    EXPECT_EQ(TakeCalls(), "a.blur a.start a.update a.late a.quit event a.disable a.destroy");
    EXPECT_EQ(Loop.GetFrameCount(), 1);
}

TEST_F(SceneTest, ASceneChangeSparesKeptRootsAndTemplates) {
    const Ref<SceneObject> loaded = &SceneTemplate::Load(Json::Object());
    SceneObject& kept = SceneObject::Create("kept");
    kept.KeepAcrossScenes();
    // The mark is set on a child, and only roots are kept, so this object goes with "plain".
    SceneObject::Create("child", &SceneObject::Create("plain").GetTransform()).KeepAcrossScenes();

    World::Instance().UnloadScene();
    EXPECT_THAT(World::Instance().GetRoots(), ElementsAre(&kept));
    EXPECT_EQ(World::Instance().Find("child"), nullptr);
    // The template was never marked as kept, but it is not part of the scene: it survives the
    // unloading and is missing from the roots above.
    EXPECT_TRUE(loaded);
}

TEST_F(SceneTest, ACopyIsDeepAndRemapsReferencesIntoItself) {
    // The root's components come before its children in the text and still refer to them by path,
    // so the order of the keys must not matter to a reference.
    SceneObject& original = SceneTemplate::Load(Json::Parse(R"({
        "Name": "root", "Layer": 3,
        "Components": [{"Type": "Follower", "Speed": 2.5, "Target": "a/b", "Friends": ["a", null]}],
        "Children": [{"Name": "a", "Position": {"y": 1}, "Rotation": {"y": 90},
                      "Components": [{"Type": "Probe", "Enabled": false}],
                      "Children": [{"Name": "b", "Active": false, "Position": {"z": 2}}]}]})"));
    SceneObject& outside = SceneObject::Create("outside");
    outside.GetTransform().SetPosition({10, 0, 0});
    original.GetComponent<Follower>()->Home = &outside;
    // A template runs no callbacks; its components come to life in the copies.
    EXPECT_EQ(TakeCalls(), "");

    SceneObject& copy = SceneTemplate::Instantiate(original, &outside.GetTransform());
    const Follower& follower = *copy.GetComponent<Follower>();
    // The probe is disabled but its object is active, so it is created and not enabled.
    EXPECT_EQ(TakeCalls(), "a.create");
    EXPECT_EQ(copy.GetLayer(), 3);
    EXPECT_EQ(follower.Speed, 2.5f);
    EXPECT_EQ(follower.Target.Get(), copy.GetTransform().Find("a/b"));
    EXPECT_FALSE(follower.Target->GetSceneObject().IsActive());
    // Under outside at (10, 0, 0), a stands at (10, 1, 0), and its turn of 90 degrees carries b's
    // (0, 0, 2) to (2, 0, 0), in all (12, 1, 0). The copy was thus placed under its parent and its
    // references were remapped before DoCreate ran.
    EXPECT_EQ(follower.TargetAtCreation, Vector3(12, 1, 0));
    EXPECT_THAT(follower.Friends, ElementsAre(copy.GetComponentInChildren<Probe>(), nullptr));
    // References into the original move to the copy, but one that leads out of it keeps its
    // object.
    EXPECT_EQ(follower.Home.Get(), &outside);
}

TEST_F(SceneTest, ABadTemplateIsNamedAndLeavesNothing) {
    // The message begins with the path from the template's root to the bad member.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Children": [{"Components": [{"Type": "Ghost"}]}]})",
         "Children[0].Components[0].Type: 'Ghost' is no registered component"},
        {R"({"Components": [{"Type": "Follower", "Target": "nowhere"}]})",
         "Components[0].Target: there is no object at 'nowhere'"},
        // A name written wrong by a letter is said with the one that was likely meant.
        {R"({"Components": [{"Type": "Folower"}]})",
         "Components[0].Type: 'Folower' is no registered component; did you mean Follower?"},
        {R"({"Children": [{"Name": "a", "Children": [{"Name": "b"}]}],
             "Components": [{"Type": "Follower", "Target": "a/c"}]})",
         "Components[0].Target: there is no object at 'a/c'; did you mean a/b?"},
        {R"({"Components": [{"Type": "Follower", "Target": 0}]})", "Components[0].Target: "},
        {R"({"Components": [{"Type": "Follower", "Friends": [""]}]})", "Components[0].Friends[0]"},
        {R"({"Layer": 32})", "Layer"},
        {R"({"Children": [{}, {"Layer": -1}]})", "Children[1].Layer: there is no layer -1"},
        {R"({"Children": [{}, {"Position": {"x": "1"}}]})",
         "Children[1].Position.x: expected a number, found a string"},
        {R"({"Children": [{}, {"Components": [{}]}]})", "Children[1].Components[0].Type: "},
        {R"({"Components": [{"Type": "Probe", "Enabled": 1}]})", "Components[0].Enabled: "},
        {R"({"Children": {}})", "Children: expected an array"},
        {R"({"Children": [{"Components": [{"Type": "Marker", "Offset": {"x": 1}}]}]})",
         "Children[0].Components[0].Body: a Marker needs the object that it marks, and the "
         "template gives none"},
        {R"({"Components": [{"Type": "Marker", "Body": null}]})", "Components[0].Body: a Marker"},
    };
    for (const auto& [json, culprit] : cases) {
        const Json description = Json::Parse(json);
        EXPECT_THAT([&] { SceneTemplate::Load(description); },
                    testing::ThrowsMessage<InvalidDataException>(HasSubstr(culprit)))
            << json;
    }
    // Several cases fail after part of the tree was built, so a failed load must take back the
    // objects that it has made.
    EXPECT_EQ(World::Instance().GetObjectCount(), 0u);
}

TEST_F(SceneTest, AKeyThatNamesNothingIsToldWithItsPathAndIgnored) {
    const Json description = Json::Parse(R"({
        "Nam": "root", "Position": {"y": 1, "Depth": 2},
        "Components": [{"Type": "Follower", "Sped": 2, "Target": "", "Enabeld": false},
                       {"Type": "Probe", "Speed": 1}],
        "Children": [{"Name": "a", "Childrn": [],
                      "Components": [{"Type": "Marker", "Body": "", "Offset": {"xx": 1}}]}]})");
    UnknownKeyMessages told("T.json");
    SceneObject& loaded = SceneTemplate::Load(description, &told);
    // The order shows two passes: first the keys of all the objects, down through the children,
    // then those of the components. A suggestion is made when a field is close, as x is to "xx";
    // nothing in a position is close to "Depth".
    EXPECT_THAT(told.GetMessages(),
                ElementsAre("T.json: Nam: no field of that name; did you mean Name?",
                            "T.json: Position.Depth: no field of that name, so it is ignored.",
                            "T.json: Children[0].Childrn: no field of that name; did you mean "
                            "Children?",
                            "T.json: Components[0].Sped: no field of that name; did you mean "
                            "Speed?",
                            "T.json: Components[0].Enabeld: no field of that name; did you mean "
                            "Enabled?",
                            "T.json: Components[1].Speed: no field of that name, so it is "
                            "ignored.",
                            "T.json: Children[0].Components[0].Offset.xx: no field of that name; "
                            "did you mean x?"));
    EXPECT_EQ(loaded.GetName(), "");
    EXPECT_EQ(loaded.GetComponent<Follower>()->Speed, 0.0f);
    // "Enabeld": false was ignored, so the component keeps its default and is enabled.
    EXPECT_TRUE(loaded.GetComponent<Follower>()->IsEnabled());
    EXPECT_EQ(loaded.GetTransform().GetLocalPosition(), Vector3(0, 1, 0));

    // Said before the failure that follows from it.
    UnknownKeyMessages untyped("T.json");
    EXPECT_THAT(
        [&] {
            SceneTemplate::Load(Json::Parse(R"({"Components": [{"Tye": "Probe", "Speed": 1}]})"),
                                &untyped);
        },
        testing::ThrowsMessage<InvalidDataException>(HasSubstr(
            "Components[0].Type: the member is missing; it names the component's class")));
    // "Speed" is not reported, because without a type there is no list of fields to compare it
    // with.
    EXPECT_THAT(untyped.GetMessages(),
                ElementsAre("T.json: Components[0].Tye: no field of that name; did you mean "
                            "Type?"));
}

TEST_F(SceneTest, NullInATemplateReadsAsAbsent) {
    SceneObject& loaded = SceneTemplate::Load(
        Json::Parse(R"({"Children": null, "Components": [{"Type": "Probe", "Enabled": null}]})"));
    EXPECT_EQ(loaded.GetTransform().GetChildCount(), 0);
    ASSERT_NE(loaded.GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(loaded.GetComponent<Probe>()->IsEnabled());
}

TEST_F(SceneTest, TheLogHookCannotFeedItself) {
    Log::OnMessage() += [](const LogEntry&) {
        // Logging from within the hook must not call the hook again without end, and its exception
        // must not reach whoever logs. Neither leaves a line in the log, and the second message
        // still gets through.
        Log::Info("again");
        throw IOException("offline");
    };
    Log::Warning("first");
    Log::Error("second");
    EXPECT_THAT(Logged.Take(), ElementsAre("Warning: first", "Error: second"));
}

} // namespace
} // namespace Wallkeep::Engine
