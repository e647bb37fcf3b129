/*
 * Checks how the two singleton bases find, make, keep and give up their instance. Theme is
 * registered as soon as it is created, Toasts only once Instance has searched for it, and Audio
 * stands on the simpler base, which logs nothing when it makes its object. Scene loads tell an
 * instance that survives from one that has to be made again, and the captured log shows which path
 * Instance took. The quit test restarts the app to show that the refusal to create lasts only
 * until the next run.
 */
#include "foundation/singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/scene/scene_manager.h"
#include "foundation/simple_singleton.h"
#include "tests/support/engine_fixture.h"

using engine::LogCapture;
using engine::LogLevel;
using engine::Object;
using engine::SceneManager;
using engine::World;

namespace singleton_test {

// Registers itself in its creation step, as most services do.
struct Theme : Singleton<Theme> {
    // Counts runs of the creation step, so a 1 after several Instance calls shows that the object
    // was not set up twice.
    int created = 0;
    void OnInstanceCreated() override { ++created; }
};

// Has a creation step of its own, so only the search in Instance registers it.
struct Toasts : Singleton<Toasts> {
    void Awake() override {}
};

// Asks for services while the app is going away.
struct LateCaller : engine::Component {
    // Both flags start at the opposite of what is expected, so neither can look right unless the
    // quit callback really asked.
    bool gotTheme = false, gotToasts = true;
    bool* done = nullptr;
    void OnApplicationQuit() override {
        gotTheme = Theme::Instance() != nullptr;
        gotToasts = Toasts::Instance() != nullptr;
        *done = gotTheme && !gotToasts;
    }
};

struct Audio : SimpleSingleton<Audio> {
    int plays = 0;
};

}  // namespace singleton_test

using namespace singleton_test;

namespace {

// Compared character for character, including the two spaces after "wrong".
constexpr const char* kTooMany =
    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the scene "
    "might fix it.";

class SingletonTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // This scene adds nothing, so whatever is found after loading it either outlived the
        // previous scene or was made later.
        SceneManager::Register("Empty", [] {});
    }
    // Replaces the active scene, as a menu going to a level does.
    void LoadScene(const std::string& name) { ASSERT_TRUE(SceneManager::LoadSceneNow(name)); }
    size_t Count(const std::string& name) {
        size_t n = 0;
        // The comparison adds 0 or 1, so this counts matching root objects; children are not
        // looked at.
        for (Object* o : World::roots()) n += o->name() == name;
        return n;
    }
};

}  // namespace

TEST_F(SingletonTest, NoneInTheSceneMakesOneThatSurvivesAndIsHandedOutQuietlyAfterwards) {
    LogCapture log;
    Theme* first = Theme::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->object()->name(), "(singleton) singleton_test::Theme");
    EXPECT_EQ(first->created, 1);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Info);
    EXPECT_EQ(log.Entries()[0].text,
              "[Singleton] An instance of singleton_test::Theme is needed in the scene, so '(singleton) "
              "singleton_test::Theme (Object)' was created with DontDestroyOnLoad.");

    // Emptied here so that the check below sees only what the scene load and the later Instance
    // calls write.
    log.Clear();
    LoadScene("Empty");
    EXPECT_EQ(Theme::Instance(), first);
    EXPECT_EQ(first->created, 1);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(Count("(singleton) singleton_test::Theme"), 1u);
}

TEST_F(SingletonTest, OneInTheSceneIsUsedLoggedAndKeptAcrossSceneLoads) {
    SceneManager::Register("Menu", [] { Object::Create("ToastManager")->AddComponent<Toasts>(); });
    LoadScene("Menu");
    // Found through the world and not through Instance, so the first Instance call below still has
    // its search to do.
    Toasts* placed = World::FindObjectOfType<Toasts>();

    LogCapture log;
    EXPECT_EQ(Toasts::Instance(), placed);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[Singleton] Using instance already created: ToastManager"));
    EXPECT_EQ(World::roots().size(), 1u);  // nothing made

    // The Menu scene placed this object without making it persistent. Getting the same pointer
    // after the load shows that Instance did so when it adopted it.
    LoadScene("Empty");
    EXPECT_EQ(Toasts::Instance(), placed);
}

TEST_F(SingletonTest, TwoInTheSceneIsAnErrorThatMakesNothingAndDestroysNothing) {
    SceneManager::Register("Twice", [] {
        Object::Create("first")->AddComponent<Toasts>();
        Object::Create("second")->AddComponent<Toasts>();
    });
    LoadScene("Twice");

    LogCapture log;
    // Despite the error the caller still gets an object, the first of the two, and not null.
    Toasts* got = Toasts::Instance();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->object()->name(), "first");
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, kTooMany));
    // A destroy asked for by Instance might only take effect with a frame, so one is run before
    // counting.
    Step();
    EXPECT_EQ(World::FindObjectsOfType<Toasts>().size(), 2u);
    EXPECT_EQ(World::roots().size(), 2u);
    // Neither was made to outlive the scene.
    EXPECT_FALSE(World::FindObject("first")->survivesSceneLoad());
    EXPECT_FALSE(World::FindObject("second")->survivesSceneLoad());
}

TEST_F(SingletonTest, ADestroyedDuplicateDoesNotShutTheTypeDown) {
    Theme* registered = Theme::Instance();
    Object* duplicate = Object::Create("duplicate");
    duplicate->AddComponent<Theme>();  // its creation step takes the registration over
    World::Destroy(duplicate);
    Step();

    LogCapture log;
    Theme* after = Theme::Instance();
    EXPECT_EQ(after, registered);  // found again by the search
    // The warning belongs to the quit path. Its absence shows that losing the duplicate was not
    // mistaken for the app going away.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Using instance already created: (singleton) singleton_test::Theme"));
}

TEST_F(SingletonTest, AnInstanceThatGoesWithItsSceneIsFoundOrMadeAgain) {
    SceneManager::Register("Level", [] { Object::Create("LevelTheme")->AddComponent<Theme>(); });
    LoadScene("Level");
    Theme* scenes = Theme::Instance();  // registered by its creation step; not made to survive
    ASSERT_NE(scenes, nullptr);
    EXPECT_EQ(scenes->object()->name(), "LevelTheme");

    // LevelTheme goes with its scene. The name checked below is the one Instance gives to objects
    // it makes itself, so it proves a new object and not a leftover.
    LoadScene("Empty");
    LogCapture log;
    Theme* next = Theme::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->object()->name(), "(singleton) singleton_test::Theme");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(SingletonTest, OnlyApplicationQuitShutsTheTypeDownAndTheNextRunStartsAfresh) {
    // Theme is made before the quit and Toasts never is, so a single restart shows both outcomes.
    Theme::Instance();
    bool asExpected = false;
    Object::Create("late")->AddComponent<LateCaller>()->done = &asExpected;

    LogCapture log;
    Restart();
    // On the way out the live one is still there to save through; a missing one is not made.
    EXPECT_TRUE(asExpected);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[Singleton] Instance 'singleton_test::Toasts' already destroyed on application quit. "
                             "Won't create again - returning null."));
    EXPECT_FALSE(log.Contains("is needed in the scene"));

    log.Clear();
    // A created count of 1 together with no warning shows a new object made by the normal path,
    // with nothing remembered from the quit.
    Theme* fresh = Theme::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->created, 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(SingletonTest, SimpleSingletonIsMadeQuietlyAndKeptAcrossSceneLoads) {
    LogCapture log;
    Audio* audio = Audio::Instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->object()->name(), "singleton_test::Audio");
    EXPECT_EQ(Audio::Instance(), audio);
    EXPECT_TRUE(log.Entries().empty());

    LoadScene("Empty");
    EXPECT_EQ(Audio::Instance(), audio);
    EXPECT_EQ(World::FindObjectsOfType<Audio>().size(), 1u);
}

TEST_F(SingletonTest, ASecondSimpleSingletonRemovesOnlyItsOwnComponent) {
    Audio* first = Audio::Instance();
    SceneManager::Register("Level", [] { Object::Create("LevelAudio")->AddComponent<Audio>(); });
    // The first Audio survives the load, so the scene's own one wakes as the second and has to
    // give way.
    LoadScene("Level");
    Step();

    EXPECT_EQ(Audio::Instance(), first);
    std::vector<Audio*> live = World::FindObjectsOfType<Audio>();
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0], first);
    Object* levelAudio = World::FindObject("LevelAudio");
    ASSERT_NE(levelAudio, nullptr);  // the object stays, without the component
    EXPECT_EQ(levelAudio->GetComponent<Audio>(), nullptr);
}

TEST_F(SingletonTest, ADestroyedSimpleSingletonIsFoundOrMadeAgain) {
    World::Destroy(Audio::Instance()->object());
    Step();
    Audio* again = Audio::Instance();
    ASSERT_NE(again, nullptr);
    // The replacement must be persistent as well, or it would be lost at the next scene load.
    EXPECT_TRUE(again->object()->survivesSceneLoad());
}
