/*
 * Turns SDL events and simulated events into the input state of one frame. HandleEvent translates
 * an SDL event and queues it; the getters see nothing of it until Update, which clears last
 * frame's edges, replays deferred finger events, then merges the queue with the due scheduled
 * events by time. Apply keeps the keys, buttons, wheel and text, and passes lane keys and the left
 * mouse button to ApplyTouch as fingers, so they follow the same phase rules as screen touches.
 * All of it shares the one InputState behind S().
 */
#include "engine/input/input.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "engine/app/application.h"
#include "engine/input/lane_keys.h"
#include "engine/log/log.h"
#include "engine/render/graphics.h"
#include "engine/time/time.h"

namespace engine {

namespace {

using Kind = InputEvent::Kind;

// The held sets and button flags last across frames. The down, up and repeated ones are edges that
// Update clears before it applies the new frame's events.
struct InputState {
    std::vector<Touch> touches;
    std::vector<InputEvent> deferred;   // finger events that belong to the next frame
    std::vector<InputEvent> pending;    // from SDL since the last update
    std::vector<InputEvent> scheduled;  // simulated, sorted by time
    std::unordered_set<SDL_Keycode> held, down, up, repeated;
    std::unordered_set<int> scHeld, scDown, scUp;
    // Remembered at the press, so a key rebound while held still releases the lane it pressed.
    std::unordered_map<SDL_Keycode, int> heldLaneKeys;  // key -> the lane it pressed
    // How many held keys press each lane. The lane's finger begins when this goes from 0 to 1 and
    // ends when it returns to 0.
    int laneHeld[LaneKeys::kMaxLanes] = {};
    bool mouse[3] = {}, mouseDown[3] = {}, mouseUp[3] = {};
    Vec2 mousePos;
    bool mouseSeen = false;
    Vec2 wheel;
    std::string text;
    std::vector<std::string> dropped;
    // An entry appears when a finger-down is received and goes when its finger-up is received,
    // both before Update applies the touch itself.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> sdlFingers;
    bool textInput = false;
    bool backTaken = false;
};

InputState& S() {
    static InputState s;
    return s;
}

// The pointer leads into the touches vector, so adding or erasing a touch can invalidate it.
Touch* Find(int finger) {
    for (auto& t : S().touches)
        if (t.fingerId == finger) return &t;
    return nullptr;
}

bool IsDeferred(int finger) {
    for (const auto& e : S().deferred)
        if (e.finger == finger) return true;
    return false;
}

// Deltas add up over the frame: from x 0, moves to 3 and then 5 give 3 + 2 = 5. A finger that
// began this frame keeps its press time, which judging needs.
void MoveTo(Touch& t, const InputEvent& e) {
    t.deltaPosition += e.position - t.position;
    t.position = e.position;
    if (t.phase != TouchPhase::Began) t.time = e.time;
}

// A finger changes phase at most once a frame: what would be a second change
// (an end right after a begin, a press right after an end) waits for the next
// frame, and everything after it for that finger waits with it.
void ApplyTouch(const InputEvent& e) {
    auto& s = S();
    // Keeps a finger's events in order once one of them waits. Down, Up, Down in one frame reports
    // Began now, Ended in the next frame and Began again in the third.
    if (IsDeferred(e.finger)) {
        s.deferred.push_back(e);
        return;
    }
    Touch* t = Find(e.finger);
    switch (e.kind) {
        case Kind::TouchDown:
            if (t) {
                // An ended touch stays listed until the next Update, so a new press with its id
                // has to wait. A second press of a finger still down counts as a move.
                if (!t->isDown()) s.deferred.push_back(e);
                else MoveTo(*t, e);
                return;
            }
            {
                Touch n;
                n.fingerId = e.finger;
                n.phase = TouchPhase::Began;
                n.source = e.source;
                n.position = n.startPosition = e.position;
                n.time = n.startTime = e.time;
                n.lane = e.source == TouchSource::LaneKey ? LaneKeys::LaneOfFinger(e.finger) : -1;
                s.touches.push_back(n);
            }
            return;
        case Kind::TouchMove:
            if (t && t->isDown()) MoveTo(*t, e);
            return;
        case Kind::TouchUp:
        case Kind::TouchCancel:
            // The finger may already be gone, for instance canceled by CancelAll before the real
            // release arrives. Such an end is dropped.
            if (!t || !t->isDown()) return;
            if (t->phase == TouchPhase::Began) {
                s.deferred.push_back(e);
                return;
            }
            // The last stretch of movement still counts in the frame that ends the finger.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            t->phase = e.kind == Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
            t->time = e.time;
            return;
        default:
            return;
    }
}

InputEvent LaneFinger(Kind kind, int lane, double time) {
    InputEvent f;
    f.kind = kind;
    f.finger = LaneKeys::FingerId(lane);
    f.source = TouchSource::LaneKey;
    f.time = time;
    const Touch* t = Find(f.finger);
    // A press starts at the lane's point. A release uses the finger's own position, so moving the
    // lane point while the key is held adds no false movement at the end.
    f.position = kind == Kind::TouchDown || !t ? LaneKeys::Point(lane) : t->position;
    return f;
}

InputEvent MouseFinger(Kind kind, Vec2 pos, double time) {
    InputEvent f;
    f.kind = kind;
    f.finger = Input::kMouseFinger;
    f.source = TouchSource::Mouse;
    f.position = pos;
    f.time = time;
    return f;
}

void ReleaseKey(SDL_Keycode key, SDL_Scancode sc, double time) {
    auto& s = S();
    // Scancodes and keycodes are tracked apart, so the scancode is released even when the keycode
    // isn't held.
    if (sc != SDL_SCANCODE_UNKNOWN && s.scHeld.erase(sc)) s.scUp.insert(sc);
    if (!s.held.erase(key)) return;
    s.up.insert(key);
    auto it = s.heldLaneKeys.find(key);
    if (it == s.heldLaneKeys.end()) return;
    const int lane = it->second;
    s.heldLaneKeys.erase(it);
    // With D and Left both held on lane 0 the count is 2. Letting go of D leaves 1 and the finger
    // stays down; letting go of Left gives 0 and ends it.
    if (--s.laneHeld[lane] == 0) ApplyTouch(LaneFinger(Kind::TouchUp, lane, time));
}

void Apply(const InputEvent& e) {
    auto& s = S();
    switch (e.kind) {
        case Kind::TouchDown:
        case Kind::TouchMove:
        case Kind::TouchUp:
        case Kind::TouchCancel:
            ApplyTouch(e);
            return;
        case Kind::KeyDown: {
            // A key already held never makes a second down edge or counts twice for its lane, even
            // if the event isn't marked as a repeat.
            if (e.repeat || s.held.count(e.key)) {
                s.repeated.insert(e.key);  // repeats feed editing keys only
                return;
            }
            s.held.insert(e.key);
            s.down.insert(e.key);
            s.repeated.insert(e.key);
            if (e.scancode != SDL_SCANCODE_UNKNOWN) {
                s.scHeld.insert(e.scancode);
                s.scDown.insert(e.scancode);
            }
            const int lane = LaneKeys::LaneOf(e.key);
            if (lane < 0) return;
            s.heldLaneKeys[e.key] = lane;
            if (++s.laneHeld[lane] == 1) ApplyTouch(LaneFinger(Kind::TouchDown, lane, e.time));
            return;
        }
        case Kind::KeyUp:
            ReleaseKey(e.key, e.scancode, e.time);
            return;
        case Kind::MouseDown:
            // The button indexes three-element arrays, and scheduled events bring whatever number
            // their caller gave.
            if (e.button < 0 || e.button > 2) return;
            s.mousePos = e.position;
            s.mouseSeen = true;
            if (s.mouse[e.button]) return;
            s.mouse[e.button] = s.mouseDown[e.button] = true;
            if (e.button == Input::kMouseLeft) ApplyTouch(MouseFinger(Kind::TouchDown, e.position, e.time));
            return;
        case Kind::MouseUp:
            if (e.button < 0 || e.button > 2) return;
            s.mousePos = e.position;
            s.mouseSeen = true;
            if (!s.mouse[e.button]) return;
            s.mouse[e.button] = false;
            s.mouseUp[e.button] = true;
            if (e.button == Input::kMouseLeft) ApplyTouch(MouseFinger(Kind::TouchUp, e.position, e.time));
            return;
        case Kind::MouseMove:
            s.mousePos = e.position;
            s.mouseSeen = true;
            // Without the left button the pointer only hovers: its position changes but no finger
            // moves.
            if (s.mouse[Input::kMouseLeft]) ApplyTouch(MouseFinger(Kind::TouchMove, e.position, e.time));
            return;
        case Kind::Wheel:
            s.wheel += e.wheel;
            return;
        case Kind::Text:
            s.text += e.text;
            return;
        case Kind::DropFile:
            s.dropped.push_back(e.text);
            return;
        // Fingers are canceled before the keys are released. The TouchUp that ReleaseKey then
        // sends for a lane finds its finger already canceled, or waits behind the deferred cancel,
        // so the lane reports Canceled and not Ended.
        case Kind::CancelAll: {
            std::vector<int> fingers;
            for (const auto& t : s.touches)
                if (t.isDown()) fingers.push_back(t.fingerId);
            for (int f : fingers) {
                InputEvent c;
                c.kind = Kind::TouchCancel;
                c.finger = f;
                c.time = e.time;
                c.position = Find(f)->position;
                ApplyTouch(c);
            }
            // Copied because ReleaseKey erases from held as it goes. The unknown scancode leaves
            // the physical keys to the loop below, which releases all of them.
            std::vector<SDL_Keycode> keys(s.held.begin(), s.held.end());
            for (SDL_Keycode k : keys) ReleaseKey(k, SDL_SCANCODE_UNKNOWN, e.time);
            for (int sc : std::vector<int>(s.scHeld.begin(), s.scHeld.end())) {
                s.scHeld.erase(sc);
                s.scUp.insert(sc);
            }
            // The buttons need no finger event here, since the mouse finger was canceled with the
            // others.
            for (int b = 0; b < 3; ++b)
                if (s.mouse[b]) {
                    s.mouse[b] = false;
                    s.mouseUp[b] = true;
                }
            return;
        }
    }
}

// SDL stamps events in milliseconds on its own clock; judging wants ours.
double EventTime(Uint32 timestamp) {
    const double now = Time::realtimeSinceStartup();
    // A virtual clock doesn't advance with SDL's ticks, so an age in ticks means nothing on it.
    if (Time::IsVirtual()) return now;
    // Unsigned subtraction stays right when the tick counter wraps: a stamp of 4294967290 read at
    // tick 10 gives an age of 16 ms. At 12.500 s, an age of 20 ms gives 12.480 s.
    const Uint32 age = SDL_GetTicks() - timestamp;
    const double t = now - static_cast<double>(age) / 1000.0;
    return t < 0 ? 0 : t;
}

// Mouse events use window units, which can differ from output pixels on high-density screens. With
// a 1280 wide window and a 2560 wide output, x 100 becomes 200. Without a window or a usable size
// the point passes through unchanged.
Vec2 WindowToOutput(float x, float y) {
    if (SDL_Window* w = Graphics::window()) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w, &ww, &wh);
        if (ww > 0 && wh > 0)
            return {x * static_cast<float>(Graphics::width()) / static_cast<float>(ww),
                    y * static_cast<float>(Graphics::height()) / static_cast<float>(wh)};
    }
    return {x, y};
}

int MouseButtonIndex(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return Input::kMouseLeft;
        case SDL_BUTTON_RIGHT: return Input::kMouseRight;
        case SDL_BUTTON_MIDDLE: return Input::kMouseMiddle;
        default: return -1;
    }
}

// Gives an SDL finger a small id that stays the same until its release. A known finger gets its id
// back; a new one takes a free id and is recorded.
int FingerFor(SDL_TouchID touch, SDL_FingerID finger) {
    auto& s = S();
    auto key = std::make_pair(touch, finger);
    auto it = s.sdlFingers.find(key);
    if (it != s.sdlFingers.end()) return it->second;
    // The lowest id that no finger, live, ending or waiting, is using.
    for (int id = 1; id < LaneKeys::kFirstFinger; ++id) {
        bool used = Find(id) || IsDeferred(id);
        for (auto& [k, v] : s.sdlFingers) used = used || v == id;
        // A quick tap may have its down and up both queued, with its map entry already gone and no
        // touch made yet. Without this check a second finger could take the same id and the two
        // would merge.
        for (auto& e : s.pending) used = used || (e.finger == id && e.source == TouchSource::Screen);
        if (!used) {
            s.sdlFingers[key] = id;
            return id;
        }
    }
    // Ids from 1 up to just below the lane fingers are all in use; HandleEvent drops the event.
    return -1;
}

void ResetState() {
    auto& s = S();
    s = InputState{};
}

}  // namespace

// The state is reset before the handlers are added, so the first frame starts with nothing held
// and nothing queued.
void Input::Install() {
    ResetState();
    LaneKeys::ResetDefaults();
    // Desktop SDL starts with text input on; it stays off until a field edits (no phone keyboard popping up).
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
    // Files dropped on the window (custom songs) come as events.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
    Application::AddEventHandler([](const SDL_Event& e) { HandleEvent(e); });
    Application::AddSystem(Phase::EarlyUpdate, [] { Update(); });
    // Releases may not reach a window without focus, so anything still down is let go instead of
    // staying held.
    Application::AddFocusHandler([](bool focused) {
        if (!focused) CancelAll();
    });
}

void Input::Shutdown() {
    // Must come before the reset, which clears the textInput flag; StopTextInput would then return
    // without telling SDL.
    StopTextInput();
    ResetState();
}

void Input::HandleEvent(const SDL_Event& e) {
    auto& s = S();
    InputEvent ev;
    switch (e.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse is handled as itself
            const auto key = std::make_pair(e.tfinger.touchId, e.tfinger.fingerId);
            // Only a finger-down may create an id. A motion or release whose start was not seen is
            // ignored.
            if (e.type != SDL_FINGERDOWN && !s.sdlFingers.count(key)) return;
            const int id = FingerFor(e.tfinger.touchId, e.tfinger.fingerId);
            if (id < 0) return;
            // The id has been read by now, so the entry can go, and SDL may reuse its finger id
            // for a new touch.
            if (e.type == SDL_FINGERUP) s.sdlFingers.erase(key);
            ev.kind = e.type == SDL_FINGERDOWN ? Kind::TouchDown : e.type == SDL_FINGERUP ? Kind::TouchUp : Kind::TouchMove;
            ev.finger = id;
            ev.source = TouchSource::Screen;
            // SDL gives touch positions as fractions of the window, so they scale straight to
            // output pixels without WindowToOutput.
            ev.position = {e.tfinger.x * static_cast<float>(Graphics::width()),
                           e.tfinger.y * static_cast<float>(Graphics::height())};
            ev.time = EventTime(e.tfinger.timestamp);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) return;  // touches come as touches
            ev.kind = e.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp;
            ev.button = MouseButtonIndex(e.button.button);
            if (ev.button < 0) return;
            ev.position = WindowToOutput(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            ev.time = EventTime(e.button.timestamp);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            ev.kind = Kind::MouseMove;
            ev.position = WindowToOutput(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            ev.time = EventTime(e.motion.timestamp);
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            // A flipped wheel reports reversed signs; multiplying by -1 keeps x right and y up.
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            ev.kind = Kind::Wheel;
            ev.wheel = {e.wheel.preciseX * flip, e.wheel.preciseY * flip};
            ev.time = EventTime(e.wheel.timestamp);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            ev.kind = e.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp;
            ev.key = e.key.keysym.sym;
            ev.scancode = e.key.keysym.scancode;
            ev.repeat = e.key.repeat != 0;
            ev.time = EventTime(e.key.timestamp);
            break;
        case SDL_DROPFILE:
            if (!e.drop.file) return;
            ev.kind = Kind::DropFile;
            ev.text = e.drop.file;
            // SDL hands the string over to the receiver, so it is freed here, after the copy into
            // ev.text.
            SDL_free(e.drop.file);
            ev.time = EventTime(e.drop.timestamp);
            break;
        case SDL_TEXTINPUT:
            ev.kind = Kind::Text;
            ev.text = e.text.text;
            ev.time = EventTime(e.text.timestamp);
            break;
        default:
            return;
    }
    s.pending.push_back(std::move(ev));
}

void Input::Update() {
    auto& s = S();
    // Last frame's ends go; the rest stand still until an event says otherwise.
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(), [](const Touch& t) { return !t.isDown(); }),
                    s.touches.end());
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    s.down.clear();
    s.up.clear();
    s.repeated.clear();
    s.backTaken = false;
    s.scDown.clear();
    s.scUp.clear();
    for (int b = 0; b < 3; ++b) s.mouseDown[b] = s.mouseUp[b] = false;
    s.wheel = {};
    s.text.clear();
    s.dropped.clear();

    // Moved out first because ApplyTouch checks and refills deferred itself. Events left in the
    // list would find themselves there and never apply. They run before the new events because
    // they are older.
    auto carried = std::move(s.deferred);
    s.deferred.clear();
    for (const auto& e : carried) ApplyTouch(e);

    const double now = Time::realtimeSinceStartup();
    std::vector<InputEvent> due = std::move(s.pending);
    s.pending.clear();
    // The scheduled list is sorted, so everything before the first event later than now is due.
    auto firstLater = std::find_if(s.scheduled.begin(), s.scheduled.end(), [now](const InputEvent& e) { return e.time > now; });
    for (auto it = s.scheduled.begin(); it != firstLater; ++it) due.push_back(std::move(*it));
    s.scheduled.erase(s.scheduled.begin(), firstLater);
    // Stability matters for equal times: a simulated tap with no hold keeps its down before its
    // up, and SDL events stay ahead of scheduled ones.
    std::stable_sort(due.begin(), due.end(), [](const InputEvent& a, const InputEvent& b) { return a.time < b.time; });
    for (const auto& e : due) Apply(e);

    // Phases settle after all events are in. A new finger reports no delta even if it moved at
    // once, and one that moved and came back to its old position stays Stationary.
    for (auto& t : s.touches) {
        if (t.phase == TouchPhase::Began) t.deltaPosition = {};
        else if (t.phase == TouchPhase::Stationary && (t.deltaPosition.x != 0 || t.deltaPosition.y != 0))
            t.phase = TouchPhase::Moved;
    }
}

const std::vector<Touch>& Input::touches() { return S().touches; }
int Input::touchCount() { return static_cast<int>(S().touches.size()); }
const Touch& Input::GetTouch(int index) {
    // A static, so the reference returned for a bad index stays valid after the call.
    static const Touch none = [] {
        Touch t;
        t.fingerId = -1;
        t.phase = TouchPhase::Canceled;
        return t;
    }();
    if (index < 0 || index >= touchCount()) {
        Log::Warning("Input: there is no touch " + std::to_string(index) + " (touches: " + std::to_string(touchCount()) + ")");
        return none;
    }
    return S().touches[static_cast<size_t>(index)];
}
// Null if no such finger is listed. Don't keep the pointer past the next Update, which may erase
// or add touches.
const Touch* Input::FindTouch(int fingerId) { return Find(fingerId); }

bool Input::GetKey(SDL_Keycode key) { return S().held.count(key) > 0; }
bool Input::GetKeyDown(SDL_Keycode key) { return S().down.count(key) > 0; }
bool Input::GetKeyUp(SDL_Keycode key) { return S().up.count(key) > 0; }
bool Input::GetKeyRepeated(SDL_Keycode key) { return S().repeated.count(key) > 0; }
bool Input::GetKey(SDL_Scancode code) { return S().scHeld.count(code) > 0; }
bool Input::GetKeyDown(SDL_Scancode code) { return S().scDown.count(code) > 0; }
bool Input::GetKeyUp(SDL_Scancode code) { return S().scUp.count(code) > 0; }
bool Input::anyKeyDown() { return !S().down.empty(); }
// The flag hides the press only from this query; GetKeyDown still reports it. Update clears the
// flag.
bool Input::backButtonDown() { return !S().backTaken && (GetKeyDown(SDLK_ESCAPE) || GetKeyDown(SDLK_AC_BACK)); }
void Input::TakeBackButton() { S().backTaken = true; }

Vec2 Input::mousePosition() { return S().mousePos; }
bool Input::mousePresent() { return S().mouseSeen; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && S().mouse[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && S().mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && S().mouseUp[b]; }
Vec2 Input::mouseScrollDelta() { return S().wheel; }
const std::string& Input::inputString() { return S().text; }
const std::vector<std::string>& Input::droppedFiles() { return S().dropped; }

// The flag makes repeated calls harmless and is set even when SDL video isn't running.
void Input::StartTextInput() {
    if (S().textInput) return;
    S().textInput = true;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void Input::StopTextInput() {
    if (!S().textInput) return;
    S().textInput = false;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

// Queued like any event, so it takes effect in the next Update, after events stamped earlier.
void Input::CancelAll() {
    InputEvent e;
    e.kind = Kind::CancelAll;
    e.time = Time::realtimeSinceStartup();
    S().pending.push_back(e);
}

void Input::Schedule(InputEvent e) {
    auto& q = S().scheduled;
    // Inserts after events of equal time, so they apply in the order scheduled: with 1.0, 2.0, 2.0
    // queued, another 2.0 goes last. A time already past applies in the next Update.
    auto at = std::upper_bound(q.begin(), q.end(), e.time, [](double t, const InputEvent& x) { return t < x.time; });
    q.insert(at, std::move(e));
}

size_t Input::scheduledCount() { return S().scheduled.size(); }
void Input::ClearScheduled() { S().scheduled.clear(); }

}  // namespace engine
