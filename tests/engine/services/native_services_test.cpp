/*
 * Checks the desktop and offline forms of the device services: links, notifications, sign-in,
 * video and haptics. Most tests call a service and then read both its recorded state and the log,
 * since the desktop versions write down what they would do. Answers from sign-in and video come
 * through callbacks in a later update, so those tests must step frames before they count. Haptics
 * is a replaceable global made on first use, and the last test depends on the order of Set,
 * Current and Get.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/services/desktop_native_services.h"
#include "engine/services/game_services.h"
#include "engine/services/haptics.h"
#include "engine/services/offline_game_services.h"
#include "engine/services/sdl_haptics.h"
#include "engine/services/unavailable_video_player.h"
#include "engine/services/video_player.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

class NativeServicesTest : public testing_support::EngineTest {};

TEST_F(NativeServicesTest, OnlyHttpAndHttpsLinksOpen) {
    struct Case {
        const char* url;
        bool opens;
        const char* why;
    };
    // The last field is text that the reason must contain. For links that open it is empty, and an
    // empty string is found in any string, so that check passes whatever the reason says.
    const Case cases[] = {
        {"https://example.com/game", true, ""},
        {"http://example.com", true, ""},
        {"HTTPS://EXAMPLE.COM/A?b=c#d", true, ""},
        {"https://user@example.com:8080/x", true, ""},
        {"ftp://example.com/file", false, "only http and https"},
        {"file:///etc/passwd", false, "only http and https"},
        {"javascript:alert(1)", false, "only http and https"},
        {"mailto:someone@example.com", false, "only http and https"},
        {"intent://scan/#Intent;scheme=zxing;end", false, "only http and https"},
        {"httpx://example.com", false, "only http and https"},
        {"https:example.com", false, "no host"},
        {"https://", false, "no host"},
        {"https:///path", false, "no host"},
        {"https://user@/path", false, "no host"},
        {"//example.com", false, "no scheme"},
        {"example.com", false, "no scheme"},
        {"", false, "empty"},
        {" https://example.com", false, "spaces"},
        {"https://exa mple.com", false, "spaces"},
        {"https://example.com/\nSet-Cookie", false, "control characters"},
    };
    DesktopNativeServices native;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        std::string why;
        // The static check and OpenUrl are both run on the same link, so the rule and the call
        // that applies it cannot drift apart unnoticed.
        EXPECT_EQ(NativeServices::IsOpenableUrl(c.url, &why), c.opens);
        EXPECT_NE(why.find(c.why), std::string::npos) << why;

        // A new capture for each link keeps the count of one entry below about this link alone.
        LogCapture cap;
        EXPECT_EQ(native.OpenUrl(c.url), c.opens);
        if (c.opens) {
            EXPECT_TRUE(cap.Contains(LogLevel::Info, std::string("Would open the link ") + c.url));
            EXPECT_EQ(native.lastOpenedUrl(), c.url);
        } else {
            EXPECT_TRUE(cap.Contains(LogLevel::Warning, "Refused to open the link"));
            EXPECT_EQ(cap.Entries().size(), 1u);
            // The link with a line break in it is the case that matters here: copied raw into the
            // log, it could forge a second line.
            EXPECT_EQ(cap.Entries()[0].text.find('\n'), std::string::npos) << "the log line stays one line";
        }
    }
}

TEST_F(NativeServicesTest, NotificationsAreScheduledMovedAndCancelled) {
    DesktopNativeServices native;
    LogCapture cap;
    EXPECT_TRUE(native.ScheduleNotification("daily", "Come back", "A new song waits", 3600));
    EXPECT_TRUE(native.ScheduleNotification("energy", "Full", "Energy is full", 600));
    // Using an id again replaces the entry and puts it at the end. The list was daily, energy and
    // becomes energy, daily, so index 0 is "energy" and index 1 holds the new delay of 7200.
    EXPECT_TRUE(native.ScheduleNotification("daily", "Come back", "Later", 7200));  // moves it
    EXPECT_TRUE(cap.Contains(LogLevel::Info, "Notification 'daily' scheduled in 3600 s: Come back"));
    ASSERT_EQ(native.scheduled().size(), 2u);
    EXPECT_EQ(native.scheduled()[0].id, "energy");
    EXPECT_EQ(native.scheduled()[1].delaySeconds, 7200);

    // An id shaped like a path is refused with a warning, and the two entries already scheduled
    // stay as they were.
    EXPECT_FALSE(native.ScheduleNotification("../x", "t", "b", 1));
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "Notification refused, bad id"));
    EXPECT_EQ(native.scheduled().size(), 2u);

    native.CancelNotification("energy");
    EXPECT_TRUE(cap.Contains(LogLevel::Info, "Notification 'energy' cancelled"));
    native.CancelNotification("never");  // nothing to cancel, nothing said
    EXPECT_FALSE(cap.Contains("'never'"));
    ASSERT_EQ(native.scheduled().size(), 1u);
    native.CancelAllNotifications();
    EXPECT_TRUE(native.scheduled().empty());
    // The 1 in the message is "daily", the only entry left once "energy" was cancelled.
    EXPECT_TRUE(cap.Contains(LogLevel::Info, "All notifications cancelled (1)"));
}

TEST_F(NativeServicesTest, SignInAndVideoReportThemselvesUnavailable) {
    int signIns = 0;
    // The callback holds signIns by reference and runs during the Step further down, so the
    // counter has to outlive this statement.
    GameServices::Get().SignIn([&](bool signedIn, const std::string& error) {
        EXPECT_FALSE(signedIn);
        EXPECT_EQ(error, OfflineGameServices::kNotConnected);
        ++signIns;
    });
    EXPECT_EQ(signIns, 0) << "answers come in a later update";
    EXPECT_FALSE(GameServices::Get().isSignedIn());

    VideoPlayer& video = VideoPlayer::Get();
    EXPECT_FALSE(video.available());
    int finished = 0, failed = 0;
    std::string error;
    video.Play(
        "intro-video", [&] { ++finished; },
        [&](const std::string& e) {
            ++failed;
            error = e;
        });
    // Play has returned but the failure is not reported yet; like sign-in, it waits for an update.
    // Three frames later each callback has run exactly once.
    EXPECT_EQ(failed, 0);
    Step(3);
    EXPECT_EQ(signIns, 1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(error, UnavailableVideoPlayer::kUnavailable);
    EXPECT_FALSE(video.isPlaying());
}

// Counts what reaches the device.
class CountingHaptics : public Haptics {
public:
    bool available() override { return true; }
    std::vector<std::pair<float, uint32_t>> played;

protected:
    // The base class calls this only for a vibration that passed its own checks, so the list shows
    // what Rumble and Play let through.
    void Vibrate(float strength, uint32_t ms) override { played.push_back({strength, ms}); }
};

TEST_F(NativeServicesTest, HapticsHonourTheSwitchAndClampStrength) {
    // Five of these calls ask for a vibration and two arrive. Strength 2.0 is clamped to 1.0 and
    // keeps its 30 ms, zero strength and zero length are dropped, Heavy plays at full strength,
    // and after SetEnabled(false) both Play and Rumble are silent.
    CountingHaptics h;
    h.Rumble(2.0f, 30);
    h.Rumble(0, 30);
    h.Rumble(0.5f, 0);
    h.Play(HapticStyle::Heavy);
    h.SetEnabled(false);
    h.Play(HapticStyle::Light);
    h.Rumble(1, 100);
    ASSERT_EQ(h.played.size(), 2u);
    EXPECT_EQ(h.played[0], (std::pair<float, uint32_t>{1.0f, 30}));
    EXPECT_EQ(h.played[1].first, 1.0f);
}

// Whether SDL sees a haptic device on this machine (a test machine normally has none).
bool MachineHasHaptics() {
    // SDL counts subsystem starts, so the matching quit leaves haptics as it was found. Without it
    // the later check that the subsystem is down would fail.
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return false;
    const bool any = SDL_NumHaptics() > 0;
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return any;
}

TEST_F(NativeServicesTest, SdlHapticsWithoutADeviceDoNothing) {
    if (MachineHasHaptics()) GTEST_SKIP() << "this machine has a haptic device";
    // Clears any earlier choice so that the Get below has to make the default.
    Haptics::Set(nullptr);
    LogCapture log;
    Haptics& h = Haptics::Get();
    ASSERT_NE(dynamic_cast<SdlHaptics*>(&h), nullptr) << "SDL's haptics unless others were set";
    EXPECT_FALSE(h.available());
    for (HapticStyle s : {HapticStyle::Light, HapticStyle::Medium, HapticStyle::Heavy}) h.Play(s);
    h.Rumble(0.5f, 10);
    EXPECT_FALSE(h.available());
    EXPECT_TRUE(h.enabled()) << "the player's switch is left alone";
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    int looks = 0;
    // rfind with position 0 matches only at the start of the text, so this adds one for each line
    // that begins with "No haptics".
    for (const auto& entry : log.Entries()) looks += entry.text.rfind("No haptics", 0) == 0;
    // available() is asked twice with four vibrations between, yet at most one such line may
    // appear. None at all passes too.
    EXPECT_LE(looks, 1) << "the device is looked for once";

    // Replaced, it lets SDL's haptic subsystem go.
    Haptics::Set(std::make_unique<CountingHaptics>());
    // The replacement never touches SDL, so a subsystem still running here would mean the old
    // object was destroyed without giving it up.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_HAPTIC), 0u);
    // Null goes back to a fresh SDL one on the next use, which asks quietly too.
    Haptics::Set(nullptr);
    // Current only looks, while Get creates. The null check must come before the next Get or it
    // would find the new object.
    EXPECT_EQ(Haptics::Current(), nullptr);
    Haptics::Get().Rumble(1, 1);
    EXPECT_NE(dynamic_cast<SdlHaptics*>(Haptics::Current()), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

}  // namespace
