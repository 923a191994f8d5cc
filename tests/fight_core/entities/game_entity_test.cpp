/*
 * Follows a scene entity from creation to destruction through a Prop, watching what it takes from
 * the scene object pool and gives back. Defines written as JSON decide whether it gets a root, a
 * template and components, and the pool's counts show when these are freed. Further tests swap
 * templates, destroy the scene under an entity and fill the delayed destroy queue. Since entities
 * are pooled too, some checks guard against work left from one life reaching the next.
 */
#include "fight_core/entities/game_entity.h"

#include <deque>

#include "app_client/attribute_meta_data_cache.h"
#include "app_client/scene_object_pool.h"
#include "base/json.h"
#include "fight_core/entities/entity_component_manager.h"
#include "tests/support/base/manual_clock.h"
#include "tests/support/engine/engine_log_recorder.h"
#include "tests/support/fight/frame_loop_test.h"
#include "tests/support/fight/prop.h"

namespace Wallkeep::AppCore {
namespace {

namespace Pool = AppClient::SceneObjectPool;
using testing::ElementsAre;
using testing::IsEmpty;

// Logs its number at both ends of its life. The number is a template argument, so each one is a
// separate type that can be registered under its own name.
template <int Number>
struct Badge final : EntityComponent<Prop> {
    void Init(Prop& entity) override {
        EntityComponent::Init(entity);
        Logger::Instance().LogInfo("init {0}", Number);
    }
    void Destroy() override {
        // Logs before the base Destroy, while the entity and its scene object can still be reached
        // for the name.
        Logger::Instance().LogInfo("destroy {0} on {1}", Number,
                                   GetEntity()->GetSceneObject()->GetName());
        EntityComponent::Destroy();
    }
};
// A plain engine component: it can be attached by name but has no entity to be bound to.
struct Unbound final : Engine::Component {};

// Offers every type of the module "Tests", which must have been added before the first scan. The
// visitor's result is not used, so the scan does not stop early.
struct ScanningProvider final : AppClient::IAttributeMetaDataProvider<> {
    void Foreach(FunctionRef<bool(const TypeInfo&)> visit) override {
        for (const auto& type : TypeRegistry::Instance().FindModule("Tests")->GetTypes()) {
            visit(*type);
        }
    }
};

struct GameEntityTest : FrameLoopTest {
    GameEntityTest() {
        FightCoreHelper::Instance().IsSimulator = false;
        // Only these two resources exist, which makes "Missing" a template that cannot be loaded.
        Resources.Add("Barrel");
        Resources.Add("Crate");
    }

    Prop& Create(std::string_view json = "{}") {
        // The prop is created from a reference to the stored define, so the define has to stay
        // where it is.
        GameDefine& define = Defines.emplace_back(FromJson<GameDefine>(json));
        // Roots are pooled under the define's name, which is why the tests count "Root".
        define.Name = "Root";
        return Prop::Create(define, &Stage);
    }

    ManualClock& Clock = ManualClock::Install();
    EngineLogRecorder EngineLog;
    Transform& Stage = SceneObject::Create("Stage").GetTransform();
    // A deque keeps its elements in place when more are appended, where a vector could move them.
    std::deque<GameDefine> Defines;
};

TEST_F(GameEntityTest, HasARootAndATemplateOnlyWhereTheDefineAndTheModeAskForThem) {
    struct Case {
        const char* Json;
        bool IsSimulator;
        bool HasRoot;
        bool HasTemplate;
    };
    // Naming a template or a component is enough for a root, even if the name resolves to nothing.
    // The simulator keeps the root but skips the template unless the define insists.
    const Case cases[] = {
        {R"({"EntityTemplate": "Barrel"})", false, true, true},
        {R"({})", false, false, false},
        {R"({"EntityComponents": ["Unknown"]})", false, true, false},
        {R"({"EntityTemplate": "Missing"})", false, true, false},
        {R"({"EntityTemplate": "Barrel"})", true, true, false},
        {R"({"EntityTemplate": "Barrel", "CreateTemplateInSimulator": true})", true, true, true},
    };
    std::int64_t id = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Json);
        FightCoreHelper::Instance().IsSimulator = test.IsSimulator;
        Prop& prop = Create(test.Json);
        // Ids go on counting from 1 across the cases, although each prop is destroyed before the
        // next is made.
        EXPECT_EQ(prop.GetId(), ++id);
        EXPECT_EQ(prop.GetParent(), &Stage);
        EXPECT_EQ(prop.GetSceneObject() != nullptr, test.HasRoot);
        EXPECT_EQ(prop.GetTemplate() != nullptr, test.HasTemplate);

        prop.Destroy();
        EXPECT_EQ(Pool::GetCountInUsing("Root") + Pool::GetCountInUsing("Barrel"), 0);
        // Freeing by the prop's own Destroy does not count as its template being freed from
        // outside.
        EXPECT_EQ(prop.TemplateFreeCount, 0);
    }
}

TEST_F(GameEntityTest, PlacesItsTemplateAndFreesItsObjectsAfterTheDelay) {
    Prop& prop = Create(R"({"EntityTemplate": "Barrel", "DelayFreeSeconds": 0.5,
        "TemplateRotation": {"y": 90}, "TemplateScale": {"x": 2, "y": 3, "z": 4}})");
    const Transform& view = prop.GetTemplate()->GetTransform();
    EXPECT_EQ(view.GetParent(), prop.GetTransform());
    // A quarter turn about y takes forward to right.
    EXPECT_EQ(view.GetForward(), Vector3::Right);
    EXPECT_EQ(view.GetLocalScale(), Vector3(2, 3, 4));

    prop.Destroy();
    Clock.AdvanceMilliseconds(499);
    Step();
    // One millisecond short of the half second, both the root and the template are still out.
    EXPECT_EQ(Pool::GetCountInUsing("Root") + Pool::GetCountInUsing("Barrel"), 2);
    Clock.AdvanceMilliseconds(1);
    Step();
    EXPECT_EQ(Pool::GetCountInUsing("Root") + Pool::GetCountInUsing("Barrel"), 0);
}

TEST_F(GameEntityTest, LetsGoOfASwappedTemplateThatSomeoneElseFrees) {
    Prop& prop = Create(R"({"EntityTemplate": "Barrel"})");
    std::string events;
    prop.OnBeforeTemplateChanged += [&](Prop&) { events += '<'; };
    prop.OnAfterTemplateChanged += [&](Prop&) { events += '>'; };
    EXPECT_FALSE(prop.LoadTemplate("Missing"));
    EXPECT_TRUE(prop.LoadTemplate("Crate"));
    // The failed load announces only the start of a change. The one that works adds both marks.
    EXPECT_EQ(events, "<<>");
    EXPECT_EQ(Pool::GetCountInUsing("Barrel"), 0);

    // Frees the template behind the prop's back. The prop must notice and drop its pointer.
    Pool::Free(prop.GetTemplate());
    EXPECT_EQ(prop.GetTemplate(), nullptr);
    EXPECT_EQ(prop.TemplateFreeCount, 1);

    // The other prop now uses a Crate from the same pool. Had the first one kept its old template,
    // its Destroy would free that Crate and the count would be 0.
    Create(R"({"EntityTemplate": "Crate"})");
    prop.Destroy();
    EXPECT_EQ(Pool::GetCountInUsing("Crate"), 1);
}

TEST_F(GameEntityTest, AnAutoFreeTemplateStandsBesideTheRootAndFreesItself) {
    const auto* json =
        R"({"EntityTemplate": "Barrel", "UseAutoFreeResource": true, "AutoFreeWaitSeconds": 0.1})";
    // Needed for the steps below to carry the wait forward, as the clock is not moved by hand
    // here.
    Frames.StartUpdate(App);
    Prop& kept = Create(json);
    Prop& destroyed = Create(json);
    EXPECT_EQ(kept.GetTemplate()->GetTransform().GetParent(), &Stage);
    destroyed.Destroy();

    Step(2);
    // Destroying a prop does not take an auto free template with it: both are still up after two
    // steps and go on the third.
    EXPECT_EQ(Pool::GetCountInUsing("Barrel"), 2);
    Step();
    EXPECT_EQ(Pool::GetCountInUsing("Barrel"), 0);
    EXPECT_EQ(kept.GetTemplate(), nullptr);
    EXPECT_EQ(kept.TemplateFreeCount, 1);
    // This prop had let go of its template when it was destroyed, so the later free is no longer
    // reported to it.
    EXPECT_EQ(destroyed.TemplateFreeCount, 0);
    EXPECT_THAT(EngineLog.Take(), IsEmpty());
}

TEST_F(GameEntityTest, BindsTheNamedComponentsInOrderAndOutlivesItsScene) {
    // Types come first, then the provider that scans them, then Start, so that the names are known
    // when props are created.
    TypeModule& types = TypeRegistry::Instance().AddModule("Tests");
    types.Add<Badge<1>, Engine::Component>("Tests.One");
    types.Add<Badge<2>, Engine::Component>("Tests.Two");
    types.Add<Unbound, Engine::Component>("Tests.Unbound");
    AppClient::AttributeMetaDataCache<EntityComponentAttribute>::Instance().SetProvider(
        std::make_shared<ScanningProvider>());
    EntityComponentManager::Instance().Start();
    const auto* json =
        R"({"EntityComponents": ["Tests.Two", "Nope", "Tests.Unbound", "Tests.One"]})";

    Prop& prop = Create(json);
    // Attached like the others, though it never logs an init.
    EXPECT_NE(prop.GetSceneObject()->GetComponent<Unbound>(), nullptr);
    prop.Destroy();
    // The order is that of the define, 2 before 1, and not that of registration. Unknown names are
    // skipped, and the root still has its name while components are destroyed.
    EXPECT_THAT(GetLog(),
                ElementsAre("init 2", "init 1", "destroy 2 on Root", "destroy 1 on Root"));

    ClearLog();
    Prop& stranded = Create(json);
    // Takes the root away with its parent. The step lets the engine finish before the prop is
    // destroyed.
    Engine::Destroy(Stage.GetSceneObject());
    Step();
    stranded.Destroy();
    // With the scene objects gone, Destroy must get through without calling the components.
    EXPECT_THAT(GetLog(), ElementsAre("init 2", "init 1"));
    EXPECT_THROW(EntityComponentManager::Instance().Start(), ArgumentException);
}

TEST_F(GameEntityTest, DelayDestroyAnnouncesOnceAndTheQueueDrainsInOrder) {
    const std::vector<Prop*> props = {&Create(), &Create(), &Create(), &Create()};
    int announced = 0;
    // The worst kind of listener: it asks for the same destruction again and then throws.
    props[0]->OnDestroy += [&](Prop& prop) {
        ++announced;
        prop.DelayDestroy();
        throw InvalidOperationException("broken");
    };
    EXPECT_THROW(props[0]->DelayDestroy(), InvalidOperationException);
    for (Prop* prop : props) {
        prop->DelayDestroy();
    }
    // The first prop was asked three times and its listener threw, yet it stands in the queue
    // once.
    EXPECT_EQ(Prop::GetDelayDestroyQueueCount(), 4);

    // Even a limit of 0 destroys one entity, so the queue keeps shrinking.
    Prop::ApplyDelayDestroy(0);
    EXPECT_EQ(Prop::GetDelayDestroyQueueCount(), 3);
    // Takes the second and third prop, leaving the fourth.
    Prop::ApplyDelayDestroy(2);
    EXPECT_TRUE(props[2]->IsDestroyed());
    EXPECT_FALSE(props[3]->IsDestroyed());
    EXPECT_EQ(announced, 1);
}

TEST_F(GameEntityTest, TheQueueNeverDestroysTheNextLifeOfAnObject) {
    Prop& prop = Create();
    prop.DelayDestroy();
    prop.Destroy();
    // Ignored, as the prop is already destroyed. The one entry left is from the first call.
    prop.DelayDestroy();
    EXPECT_EQ(Prop::GetDelayDestroyQueueCount(), 1);

    // The rest proves something only if the pool lends the same object again.
    ASSERT_EQ(&Create(), &prop);
    // Meets the entry of the earlier life, which must not touch the new one.
    Prop::ApplyAllDelayDestroy();
    EXPECT_FALSE(prop.IsDestroyed());

    prop.DelayDestroy();
    Prop::ApplyAllDelayDestroy();
    EXPECT_TRUE(prop.IsDestroyed());
}

} // namespace
} // namespace Wallkeep::AppCore
