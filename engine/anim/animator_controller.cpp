/*
 * Turns JSON into an immutable controller, checking each field as it goes. Data flows from Load,
 * which goes through the resource cache, to Parse, which turns text into JSON, to FromJson, which
 * builds the object. FromJson reads parameters first, then states, then transitions, because each
 * later section turns names into indices in the vectors already filled. Problems meet in one
 * Reader, which keeps the first reason; any problem drops the half-built object, so callers get a
 * complete controller or null. Only Load writes to the log. Frame references stay plain text here
 * and become sprites later, through ResolveFrame.
 */
#include "engine/anim/animator_controller.h"

#include "engine/anim/sprite_resolver.h"
#include "engine/log/log.h"
#include "engine/resources/json_numbers.h"

namespace engine {

namespace {

// Reads fields with their types checked; the first problem is kept.
class Reader {
public:
    // The error pointer is borrowed and may be null, in which case reasons are dropped but checks
    // still fail.
    explicit Reader(std::string* error) : error_(error) {}

    bool ok() const { return ok_; }
    // Returns false so that a check can fail and leave in one statement. Only the first call
    // writes the reason, so a follow-up failure cannot hide the cause.
    bool Fail(const std::string& why) {
        if (ok_ && error_) *error_ = why;
        ok_ = false;
        return false;
    }

    // An absent optional key succeeds and leaves `out` as it was. A key that is present must hold
    // text that is not empty even when it is optional, so FromJson can take an empty result to
    // mean "left out".
    bool String(const Json& obj, const char* key, const std::string& where, std::string& out, bool required) {
        auto it = obj.find(key);
        if (it == obj.end()) return required ? Fail(where + " has no \"" + key + "\"") : true;
        // The type test has to come first: get_ref throws on a value that is not a string, and
        // nothing in FromJson catches that.
        if (!it->is_string() || it->get_ref<const std::string&>().empty())
            return Fail(where + ": \"" + key + "\" must be a text that is not empty");
        out = it->get<std::string>();
        return true;
    }
    // An absent key succeeds and leaves `out` alone, so the default comes from the struct's own
    // initialiser: a clip without "fps" keeps 24. A caller that needs the key must look for it
    // itself, as the threshold check does.
    bool Number(const Json& obj, const char* key, const std::string& where, float& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (!it->is_number()) return Fail(where + ": \"" + key + "\" must be a number");
        if (!JsonFloat(*it, out)) return Fail(where + ": \"" + key + "\" is out of range");
        return true;
    }
    bool Bool(const Json& obj, const char* key, const std::string& where, bool& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (!it->is_boolean()) return Fail(where + ": \"" + key + "\" must be true or false");
        out = it->get<bool>();
        return true;
    }
    // An array field; absent reads as empty.
    const Json* Array(const Json& obj, const char* key, const std::string& where) {
        auto it = obj.find(key);
        if (it == obj.end()) return &empty_;
        if (!it->is_array()) {
            Fail(where + ": \"" + key + "\" must be a list");
            return nullptr;
        }
        // Points into the caller's JSON, or at empty_ inside this Reader, so it must not outlive
        // either one.
        return &*it;
    }

private:
    std::string* error_;
    bool ok_ = true;
    const Json empty_ = Json::array();
};

// Compares with the names AnimatorParameterTypeName gives, so the spelling lives in one place. A
// new type needs an entry in this list as well as a case in that switch, or files cannot use it.
bool ParseType(std::string_view s, AnimatorParameterType& out) {
    for (auto t : {AnimatorParameterType::Trigger, AnimatorParameterType::Bool, AnimatorParameterType::Int,
                   AnimatorParameterType::Float})
        if (AnimatorParameterTypeName(t) == s) {
            out = t;
            return true;
        }
    return false;
}

// Matches the exact lower-case spelling: "ifnot" is accepted, "ifNot" is not. On false `out` is
// untouched.
bool ParseMode(std::string_view s, AnimatorConditionMode& out) {
    struct Named {
        const char* name;
        AnimatorConditionMode mode;
    };
    static const Named modes[] = {{"if", AnimatorConditionMode::If},           {"ifnot", AnimatorConditionMode::IfNot},
                                  {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
                                  {"equals", AnimatorConditionMode::Equals},   {"notequal", AnimatorConditionMode::NotEqual}};
    for (auto& m : modes)
        if (s == m.name) {
            out = m.mode;
            return true;
        }
    return false;
}

bool IsNumeric(AnimatorParameterType t) { return t == AnimatorParameterType::Int || t == AnimatorParameterType::Float; }
bool IsFlag(AnimatorConditionMode m) { return m == AnimatorConditionMode::If || m == AnimatorConditionMode::IfNot; }

}  // namespace

std::string_view AnimatorParameterTypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Trigger: return "trigger";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Float: return "float";
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    return "bool";
}

// Goes through the states in file order and compares names exactly. FromJson also calls it on the
// half-filled list, where -1 means the name is still free.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const Json& json, std::string* error) {
    // Fail's result is ignored below because this function returns a pointer; each failure needs
    // its own return of null.
    Reader r(error);
    if (!json.is_object()) {
        r.Fail("the top level must be an object");
        return nullptr;
    }
    // Stays non-const while it is being filled and becomes const on return. An early return
    // releases it with everything read so far.
    auto c = std::make_shared<AnimatorController>();

    const Json* params = r.Array(json, "parameters", "the controller");
    if (!params) return nullptr;
    for (size_t i = 0; i < params->size(); ++i) {
        const Json& p = (*params)[i];
        // Messages count from 1: the first entry, at index 0, is reported as "parameter 1".
        const std::string where = "parameter " + std::to_string(i + 1);
        if (!p.is_object()) {
            r.Fail(where + " must be an object");
            return nullptr;
        }
        AnimatorParameter param;
        std::string type;
        if (!r.String(p, "name", where, param.name, true) || !r.String(p, "type", where, type, true)) return nullptr;
        if (!ParseType(type, param.type)) {
            r.Fail(where + " ('" + param.name + "') has unknown type '" + type + "'");
            return nullptr;
        }
        // Conditions and states refer to parameters by name, and FindParameter stops at the first
        // match, so a second one of the same name could never be reached.
        if (c->FindParameter(param.name) >= 0) {
            r.Fail("parameter '" + param.name + "' is named twice");
            return nullptr;
        }
        auto d = p.find("default");
        if (d != p.end()) {
            // Numeric types need a JSON number, bools and triggers a JSON boolean. So "default": 1
            // on a bool is refused, and so is true on an int.
            if (IsNumeric(param.type) ? !d->is_number() : !d->is_boolean()) {
                r.Fail("parameter '" + param.name + "': \"default\" does not fit its type");
                return nullptr;
            }
            // All types share one float field for the default: true becomes 1, false 0, and an int
            // goes through `whole` first, so 3 ends up as 3.0.
            int whole = 0;
            if (d->is_boolean()) {
                param.defaultValue = d->get<bool>() ? 1.0f : 0.0f;
            } else if (param.type == AnimatorParameterType::Int ? !WholeInt(d->get<double>(), whole) : !JsonFloat(*d, param.defaultValue)) {
                r.Fail("parameter '" + param.name + "': \"default\" is out of range");
                return nullptr;
            } else if (param.type == AnimatorParameterType::Int) {
                param.defaultValue = static_cast<float>(whole);
            }
        }
        c->parameters_.push_back(std::move(param));
    }

    const Json* states = r.Array(json, "states", "the controller");
    if (!states) return nullptr;
    // At least one state is required because defaultState_ starts at 0, which must be a valid
    // index when the file names no default.
    if (states->empty()) {
        r.Fail("it has no states");
        return nullptr;
    }
    for (size_t i = 0; i < states->size(); ++i) {
        const Json& s = (*states)[i];
        // Starts as a position and changes to the name once that is known, so later messages say
        // "state 'idle'" instead of "state 1".
        std::string where = "state " + std::to_string(i + 1);
        if (!s.is_object()) {
            r.Fail(where + " must be an object");
            return nullptr;
        }
        AnimatorState state;
        if (!r.String(s, "name", where, state.name, true)) return nullptr;
        where = "state '" + state.name + "'";
        if (c->FindState(state.name) >= 0) {
            r.Fail(where + " is named twice");
            return nullptr;
        }
        if (!r.Number(s, "speed", where, state.speed)) return nullptr;
        std::string speedParam;
        if (!r.String(s, "speedParameter", where, speedParam, false)) return nullptr;
        if (!speedParam.empty()) {
            // The index is kept instead of the name. It stays valid because all parameters are in
            // place by now and the vector does not change afterwards. The type check lets a reader
            // of the state use the parameter as a float without asking again.
            state.speedParameter = c->FindParameter(speedParam);
            if (state.speedParameter < 0 ||
                c->parameters_[state.speedParameter].type != AnimatorParameterType::Float) {
                r.Fail(where + ": \"speedParameter\" '" + speedParam + "' is not a float parameter");
                return nullptr;
            }
        }
        // A state may leave its clip out; it then has no frames, no events and a length of 0.
        auto clip = s.find("clip");
        if (clip != s.end()) {
            if (!clip->is_object()) {
                r.Fail(where + ": \"clip\" must be an object");
                return nullptr;
            }
            AnimationClip& cl = state.clip;
            if (!r.Number(*clip, "fps", where, cl.fps) || !r.Bool(*clip, "loop", where, cl.loop)) return nullptr;
            // The clip's length is its frame count divided by fps, so 12 frames at 24 fps last 0.5
            // seconds. Zero or less would give no usable length.
            if (cl.fps <= 0) {
                r.Fail(where + ": \"fps\" must be above 0");
                return nullptr;
            }
            // Frames and events have the same shape, a list of texts that are not empty, so one
            // loop checks both and `key` picks the target. Whether a frame reference leads to a
            // sprite is not tested here.
            for (const char* key : {"frames", "events"}) {
                const Json* list = r.Array(*clip, key, where);
                if (!list) return nullptr;
                auto& out = std::string_view(key) == "frames" ? cl.frames : cl.events;
                for (const Json& f : *list) {
                    if (!f.is_string() || f.get_ref<const std::string&>().empty()) {
                        r.Fail(where + ": every one of \"" + key + "\" must be a text that is not empty");
                        return nullptr;
                    }
                    out.push_back(f.get<std::string>());
                }
            }
        }
        c->states_.push_back(std::move(state));
    }

    std::string def;
    if (!r.String(json, "defaultState", "the controller", def, false)) return nullptr;
    // When the key is left out, index 0 stands, which is the first state in the file.
    if (!def.empty()) {
        c->defaultState_ = c->FindState(def);
        if (c->defaultState_ < 0) {
            r.Fail("the default state '" + def + "' is not a state");
            return nullptr;
        }
    }

    const Json* transitions = r.Array(json, "transitions", "the controller");
    if (!transitions) return nullptr;
    for (size_t i = 0; i < transitions->size(); ++i) {
        const Json& t = (*transitions)[i];
        const std::string where = "transition " + std::to_string(i + 1);
        if (!t.is_object()) {
            r.Fail(where + " must be an object");
            return nullptr;
        }
        AnimatorTransition tr;
        std::string from, to;
        if (!r.String(t, "from", where, from, true) || !r.String(t, "to", where, to, true)) return nullptr;
        // For "*" `from` keeps its initial kAnyState (-1). FindState also gives -1 for an unknown
        // name, so the check below is needed to keep a misspelt source from turning into an
        // any-state transition.
        if (from != "*") {
            tr.from = c->FindState(from);
            if (tr.from < 0) {
                r.Fail(where + " comes from '" + from + "', which is not a state");
                return nullptr;
            }
        }
        // "*" has no special meaning as a target; it is looked up like any other name.
        tr.to = c->FindState(to);
        if (tr.to < 0) {
            r.Fail(where + " goes to '" + to + "', which is not a state");
            return nullptr;
        }
        if (!r.Bool(t, "hasExitTime", where, tr.hasExitTime) || !r.Number(t, "exitTime", where, tr.exitTime) ||
            !r.Number(t, "offset", where, tr.offset) ||
            !r.Bool(t, "canTransitionToSelf", where, tr.canTransitionToSelf))
            return nullptr;
        // There is no upper limit, since normalised time runs on past 1: in a looping clip an
        // exitTime of 2.5 lies halfway through the third pass.
        if (tr.exitTime < 0 || tr.offset < 0) {
            r.Fail(where + ": \"exitTime\" and \"offset\" cannot be below 0");
            return nullptr;
        }
        const Json* conds = r.Array(t, "conditions", where);
        if (!conds) return nullptr;
        for (size_t k = 0; k < conds->size(); ++k) {
            const Json& cj = (*conds)[k];
            const std::string cw = where + ", condition " + std::to_string(k + 1);
            if (!cj.is_object()) {
                r.Fail(cw + " must be an object");
                return nullptr;
            }
            std::string pname, mode;
            if (!r.String(cj, "parameter", cw, pname, true) || !r.String(cj, "mode", cw, mode, true)) return nullptr;
            AnimatorCondition cond;
            cond.parameter = c->FindParameter(pname);
            if (cond.parameter < 0) {
                r.Fail(cw + " uses '" + pname + "', which is not a parameter");
                return nullptr;
            }
            if (!ParseMode(mode, cond.mode)) {
                r.Fail(cw + " has unknown mode '" + mode + "'");
                return nullptr;
            }
            const AnimatorParameterType type = c->parameters_[cond.parameter].type;
            // Equal answers mean a mismatch. "if" on a float gives true and true, "less" on a bool
            // gives false and false, and both are refused; "less" on a float gives false and true
            // and passes.
            if (IsFlag(cond.mode) == IsNumeric(type)) {
                r.Fail(cw + ": mode '" + mode + "' does not fit the " + std::string(AnimatorParameterTypeName(type)) +
                       " '" + pname + "'");
                return nullptr;
            }
            if (!IsFlag(cond.mode)) {
                // Number accepts a missing key, so without this test the condition would silently
                // compare with 0.
                if (cj.find("threshold") == cj.end()) {
                    r.Fail(cw + " has no \"threshold\"");
                    return nullptr;
                }
                if (!r.Number(cj, "threshold", cw, cond.threshold)) return nullptr;
            }
            tr.conditions.push_back(cond);
        }
        if (tr.conditions.empty() && !tr.hasExitTime) {
            r.Fail(where + " has neither conditions nor an exit time, so it would fire every frame");
            return nullptr;
        }
        // Appending keeps the file's order, which decides which transition wins when several could
        // fire.
        c->transitions_.push_back(std::move(tr));
    }
    return c;
}

// The original may be shared through the cache, so the resolver goes on a copy, which is not
// cached itself. The copy duplicates all parameters, states and transitions. An empty resolver
// makes ResolveFrame use SpriteResolver.
std::shared_ptr<const AnimatorController> AnimatorController::WithFrames(FrameResolver resolver) const {
    auto copy = std::make_shared<AnimatorController>(*this);
    copy->frames_ = std::move(resolver);
    return copy;
}

SpritePtr AnimatorController::ResolveFrame(std::string_view ref) const {
    return frames_ ? frames_(ref) : SpriteResolver::Resolve(ref);
}

// Catches only the JSON library's exceptions. FromJson runs outside the try because it reports
// problems through `error`.
std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text, std::string* error) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception& e) {
        // Out-of-range numbers ("1e400") throw their own kind, not a parse error.
        if (error) *error = std::string("broken JSON (") + e.what() + ")";
        return nullptr;
    }
    return FromJson(json, error);
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path) {
    const std::string key(path);
    // The loader holds `path` and `key` by reference, so it may only run before Load returns. Each
    // way it can fail has exactly one log line, written here or by LoadText.
    return Resources::GetOrLoad<AnimatorController>(key, [&]() -> std::shared_ptr<AnimatorController> {
        std::string why;
        if (!Resources::IsValidPath(path, &why)) {
            Log::Error("Animator controller '" + key + "' could not be read: " + why);
            return nullptr;
        }
        if (!Resources::AssetExists(path)) {
            Log::Error("Animator controller '" + key + "' could not be read: no such file");
            return nullptr;
        }
        auto text = Resources::LoadText(path);
        if (!text) return nullptr;  // LoadText said why
        auto parsed = Parse(*text, &why);
        if (!parsed) {
            Log::Error("Animator controller '" + key + "' could not be read: " + why);
            return nullptr;
        }
        // The cache is asked for the non-const type, hence the cast. It is legal because FromJson
        // created the object non-const; callers get it back as const.
        return std::const_pointer_cast<AnimatorController>(parsed);
    });
}

}  // namespace engine
