// The store's mobile-data question: answered by keys, the mouse and a finger,
// drawn over the game, holding the menus' focus keys while it is up, answering
// itself headless; and the pack installer on mobile data, whose downloads wait
// until a yes.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/graphics.h"
#include "engine/render/render_system.h"
#include "engine/services/pack_installer.h"
#include "engine/ui/event_system.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

// SDL_PushEvent returns 1 when the event was queued, 0 when it was filtered out and a negative
// number on error, so anything but 1 means the dialog would never see the key. The assertion
// leaves this helper, not the calling test.
void PushKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// For a button at x 100 with width 200 the middle is at 200, well away from the edges.
Vec2 Centre(const Rect& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }

// Mouse events carry whole pixels, so the fraction of the point is cut off.
void PushClick(Vec2 at) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(at.x);
    e.button.y = static_cast<int>(at.y);
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in pixels. On a surface
// of 540 by 960 the point (270, 480) is sent as (0.5, 0.5). The surface must exist first, since
// its size is the divisor.
void PushTouch(Vec2 at) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.x = at.x / static_cast<float>(Graphics::width());
    e.tfinger.y = at.y / static_cast<float>(Graphics::height());
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

// Pairs an installer that believes it is on mobile data with a dialog that waits for an answer, so
// a test controls both the question and the moment of the reply.
class CellularDataDialogTest : public testing_support::EngineTest {
protected:
    // The stand-in on mobile data, with a dialog nobody answers but the test.
    PackInstaller& Use() {
        PackInstaller::Settings s;
        s.packFolder = source_.path();
        s.onMobileData = true;
        // Headless, the dialog would otherwise say yes by itself and no download would be seen
        // waiting.
        s.cellularDialog.answersItself = false;
        auto owned = std::make_unique<PackInstaller>(s);
        PackInstaller& ref = *owned;
        AssetPackDelivery::Set(std::move(owned));
        return ref;
    }
    testing_support::TempDir source_;
};

}  // namespace

TEST_F(CellularDataDialogTest, KeysTheMouseAndAFingerAnswerIt) {
    ASSERT_TRUE(Graphics::InitSurface(540, 960));
    struct Case {
        const char* what;
        std::vector<SDL_Keycode> keys;
        enum { None, ClickDownload, ClickWait, ClickElsewhere, TouchDownload } pointer;
        bool answered, approved;
    };
    // The highlight starts on download. One arrow moves it to wait, and with two buttons a second
    // Tab brings it back, so that row ends in a yes. Escape and a click elsewhere leave the
    // question open, and approved is not looked at for them.
    const Case cases[] = {
        {"Y", {SDLK_y}, Case::None, true, true},
        {"N", {SDLK_n}, Case::None, true, false},
        {"Enter on the highlighted download", {SDLK_RETURN}, Case::None, true, true},
        {"an arrow, then Enter", {SDLK_LEFT, SDLK_RETURN}, Case::None, true, false},
        {"Tab twice, then Space", {SDLK_TAB, SDLK_TAB, SDLK_SPACE}, Case::None, true, true},
        {"Escape is no answer", {SDLK_ESCAPE}, Case::None, false, false},
        {"a click on download", {}, Case::ClickDownload, true, true},
        {"a click on wait", {}, Case::ClickWait, true, false},
        {"a click beside the buttons", {}, Case::ClickElsewhere, false, false},
        {"a finger on download", {}, Case::TouchDownload, true, true},
    };
    for (const Case& c : cases) {
        CellularDataDialog dialog(CellularDataDialog::Settings{false});
        std::vector<bool> heard;
        dialog.onAnswer = [&](bool yes) { heard.push_back(yes); };
        CellularConfirmationPtr asked = dialog.Show();
        EXPECT_EQ(dialog.Show(), asked) << "one asking while it is open";
        // Pumping first brings pending system events into the queue so that the flush can drop
        // them too. Without this, leftovers from an earlier row could answer the new dialog.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        for (SDL_Keycode key : c.keys) PushKey(key);
        switch (c.pointer) {
            case Case::None: break;
            case Case::ClickDownload: PushClick(Centre(CellularDataDialog::DownloadButtonRect())); break;
            case Case::ClickWait: PushClick(Centre(CellularDataDialog::WaitButtonRect())); break;
            case Case::ClickElsewhere: PushClick({20, 20}); break;
            case Case::TouchDownload: PushTouch(Centre(CellularDataDialog::DownloadButtonRect())); break;
        }
        SDL_Event e;
        while (SDL_PollEvent(&e)) dialog.HandleEvent(e);
        // Events are handed over by the test's own loop, not by the engine, and the outcome is
        // read after one update.
        dialog.Update();
        EXPECT_EQ(asked->isDone, c.answered) << c.what;
        EXPECT_EQ(dialog.isOpen(), !c.answered) << c.what;
        if (c.answered) {
            EXPECT_EQ(asked->approved, c.approved) << c.what;
            // The list also proves that the callback came once; a second call would make it
            // longer.
            EXPECT_EQ(heard, std::vector<bool>{c.approved}) << c.what;
        }
    }
    Graphics::Shutdown();
}

TEST_F(CellularDataDialogTest, ItCoversTheGameAndHoldsTheMenuKeysWhileUp) {
    ASSERT_TRUE(Graphics::InitSurface(540, 960));
    PackInstaller& packs = Use();
    // A black background makes the bright pixels checked below evidence of the dialog's drawing.
    RenderSystem::SetClearColor(Color::Black());
    // Switched on beforehand, so that the dialog is seen to take it away and later to restore it.
    EventSystem::SetKeyboardNavigation(true);
    CellularConfirmationPtr asked = packs.ShowCellularDataConfirmation();
    Step();
    EXPECT_FALSE(EventSystem::keyboardNavigation()) << "Enter answers the dialog, not a button under it";
    Color c;
    ASSERT_TRUE(Graphics::ReadPixel(50, 400, c));
    EXPECT_GT(c.r, 0.5f) << "the card is drawn over the middle";
    const Vec2 yes = Centre(CellularDataDialog::DownloadButtonRect());
    ASSERT_TRUE(Graphics::ReadPixel(static_cast<int>(yes.x), static_cast<int>(yes.y) - 20, c));
    EXPECT_GT(c.b, 0.5f) << "the download button is drawn";

    PushClick(yes);
    Step();
    EXPECT_TRUE(asked->isDone);
    EXPECT_TRUE(asked->approved);
    EXPECT_TRUE(EventSystem::keyboardNavigation()) << "given back when it closes";
    // One more frame is drawn before the pixel is read again, now with the dialog closed.
    Step();
    ASSERT_TRUE(Graphics::ReadPixel(50, 400, c));
    EXPECT_EQ(c, Color::Black()) << "gone once answered";
    Graphics::Shutdown();
}

TEST_F(CellularDataDialogTest, HeadlessItAnswersYesByItselfAndAWithdrawnAskingClosesUnanswered) {
    // With default settings and no window, the first update answers yes.
    CellularDataDialog headless;
    CellularConfirmationPtr asked = headless.Show();
    headless.Update();
    EXPECT_TRUE(asked->isDone);
    EXPECT_TRUE(asked->approved);

    CellularDataDialog waiting(CellularDataDialog::Settings{false});
    bool told = false;
    waiting.onAnswer = [&](bool) { told = true; };
    asked = waiting.Show();
    waiting.Update();
    EXPECT_FALSE(asked->isDone);
    // Withdrawing takes effect at the next update: the asking ends without approval and the
    // callback stays silent, because nobody gave an answer. Code that waits on isDone must
    // therefore read approved as well.
    asked->withdrawn = true;
    waiting.Update();
    EXPECT_TRUE(asked->isDone);
    EXPECT_FALSE(asked->approved);
    EXPECT_FALSE(told);
    EXPECT_FALSE(waiting.isOpen());
}

TEST_F(CellularDataDialogTest, OnMobileDataADownloadWaitsForWifiUntilTheFirstYes) {
    testing_support::WriteFile(source_.File("week4/pack.json"), R"({"files":["a.txt"]})");
    testing_support::WriteFile(source_.File("week4/a.txt"), "a");
    testing_support::WriteFile(source_.File("week5/pack.json"), R"({"files":["b.txt"]})");
    testing_support::WriteFile(source_.File("week5/b.txt"), "b");
    PackInstaller& packs = Use();
    AssetPackRequestPtr first = packs.Fetch("week4");
    AssetPackRequestPtr second = packs.Fetch("week5");
    // Thirty frames would be ample for these one-byte files, so it is the network rule that holds
    // them back.
    Step(30);
    for (const auto& r : {first, second}) {
        EXPECT_TRUE(r->waitingForWifi) << r->name;
        EXPECT_FALSE(r->isDone) << r->name;
        EXPECT_EQ(r->status, "Waiting for Wi-Fi") << r->name;
    }
    // After a no the question can be put again, and the waiting requests stay alive for that later
    // answer.
    packs.ShowCellularDataConfirmation();
    packs.cellularDialog().Answer(false);
    Step(30);
    EXPECT_TRUE(first->waitingForWifi) << "a no keeps it waiting";
    EXPECT_FALSE(first->isDone);

    packs.ShowCellularDataConfirmation();
    packs.cellularDialog().Answer(true);
    // No frame is stepped between the answer and this check, so the flag has to be cleared inside
    // the call. The yes covers both waiting downloads.
    EXPECT_FALSE(first->waitingForWifi) << "the yes has taken effect when it is heard";
    ASSERT_TRUE(StepUntilReal([&] { return first->isDone && second->isDone; }));
    EXPECT_FALSE(first->failed);
    EXPECT_FALSE(second->failed);
    EXPECT_TRUE(packs.IsInstalled("week4"));
    EXPECT_TRUE(packs.IsInstalled("week5"));
    // The two askings are the ones made by this test; a waiting download does not open the dialog
    // on its own.
    EXPECT_EQ(packs.cellularDialog().shownCount(), 2);

    // Installed packs need no download, so no Wi-Fi either.
    AssetPackRequestPtr again = packs.Fetch("week4");
    EXPECT_FALSE(again->waitingForWifi);
}
