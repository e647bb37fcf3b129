/*
 * Templates come from builders registered by folder: GetTemplate asks the cache before building,
 * and PreloadTemplate is what fills the cache. Date texts are trimmed and then read left to right
 * by small helpers that share one index. The two tasks wait first and then call their action if it
 * is set.
 */
#include "foundation/resource_utils.h"

#include <cctype>

#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/rect_transform.h"

namespace {

// Reads a run of digits at text[i] (at least min of them, at most max); false when there is none.
bool Digits(std::string_view text, size_t& i, size_t min, size_t max, int& out) {
    size_t n = 0;
    out = 0;
    // Stops after max digits and leaves the rest for the next step: "20245" with a max of 4 gives
    // 2024, with i on the 5. The index has moved even when too few digits were found.
    while (i < text.size() && n < max && std::isdigit(static_cast<unsigned char>(text[i]))) {
        out = out * 10 + (text[i] - '0');
        ++i;
        ++n;
    }
    return n >= min;
}

// The index moves only on a match, so a caller can try another character at the same place.
bool Expect(std::string_view text, size_t& i, char c) {
    if (i >= text.size() || text[i] != c) return false;
    ++i;
    return true;
}

// Filled by the loaders' own files as the program starts, so a function-local table.
std::unordered_map<std::string, ResourceUtils::TemplateBuilder>& TemplateBuilders() {
    static std::unordered_map<std::string, ResourceUtils::TemplateBuilder> builders;
    return builders;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

}  // namespace

engine::Object* ResourceUtils::LoadTemplate(const std::string& path) {
    // Only the first slash splits, and it stays with the folder: "maps/a/b" gives "maps/" and the
    // id "a/b".
    const size_t slash = path.find('/');
    if (slash == std::string::npos) return nullptr;
    const std::string_view folder = std::string_view(path).substr(0, slash + 1);
    // The id is a view into path, so a builder that keeps it beyond the call must copy it.
    const std::string_view id = std::string_view(path).substr(slash + 1);
    const auto& builders = TemplateBuilders();
    const auto it = builders.find(std::string(folder));
    return it == builders.end() ? nullptr : it->second(id);
}

bool ResourceUtils::RegisterTemplateBuilder(std::string folder, TemplateBuilder build) {
    // A second registration for the same folder replaces the first.
    TemplateBuilders()[std::move(folder)] = std::move(build);
    // The constant result lets a registration initialise a file-level variable and so run at
    // program start.
    return true;
}

engine::Object* ResourceUtils::GetTemplate(const std::string& path) {
    if (auto it = templateCache.find(path); it != templateCache.end()) {
        // A path known to hold nothing answers at once, without asking the builder again.
        if (!it->second.present) return nullptr;
        if (engine::Object* cached = it->second.object.get()) return cached;
        templateCache.erase(it);  // destroyed since it was cached
    }
    return LoadTemplate(path);
}

void ResourceUtils::PreloadTemplate(const std::string& path) {
    if (auto it = templateCache.find(path); it != templateCache.end()) {
        // An entry stays if its object still lives or if the path was found to hold nothing; the
        // latter is not tried again, even when a builder is registered later.
        if (!it->second.present || it->second.object) return;
        templateCache.erase(it);
    }
    engine::Object* made = LoadTemplate(path);
    if (made) made->DontDestroyOnLoad();
    // A failed build is stored too, with present false, which tells it apart from a template
    // destroyed later.
    templateCache[path] = {made, made != nullptr};
}

engine::Object* ResourceUtils::InstantiateTemplate(const std::string& path, engine::Vec3 position,
                                                   engine::Vec3 eulerAngles) {
    const engine::Object* templ = GetTemplate(path);
    if (!templ) return nullptr;
    engine::Object* copy = engine::World::Instantiate(templ);
    copy->transform().SetPosition(position);
    copy->transform().SetLocalEulerAngles(eulerAngles);
    // The template is inactive, so the copy is switched on, and only once it is in place.
    copy->SetActive(true);
    return copy;
}

std::optional<ResourceUtils::Date> ResourceUtils::TryParseDate(std::string_view raw) {
    const std::string_view text = Trim(raw);
    size_t i = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    bool iso = false;
    int first = 0;
    // The first number may be a year or a month, so up to four digits are read before deciding
    // which.
    if (!Digits(text, i, 1, 4, first)) return std::nullopt;
    // Here i equals the number of digits read: "2024-03-15" has i at 4 with a dash next, while
    // "03/15/2024" has i at 2 and takes the other branch.
    if (i == 4 && Expect(text, i, '-')) {
        iso = true;
        year = first;
        if (!Digits(text, i, 1, 2, month) || !Expect(text, i, '-') || !Digits(text, i, 1, 2, day)) return std::nullopt;
    } else {
        month = first;
        if (i > 2 || !Expect(text, i, '/') || !Digits(text, i, 1, 2, day) || !Expect(text, i, '/') ||
            !Digits(text, i, 4, 4, year))
            return std::nullopt;
    }
    // A date alone keeps the time at 00:00:00.
    if (i < text.size()) {
        if (!(Expect(text, i, ' ') || (iso && Expect(text, i, 'T')))) return std::nullopt;
        if (!Digits(text, i, 1, 2, hour) || !Expect(text, i, ':') || !Digits(text, i, 2, 2, minute)) return std::nullopt;
        if (i < text.size() && (!Expect(text, i, ':') || !Digits(text, i, 2, 2, second))) return std::nullopt;
        // Anything left after the seconds, such as the Z of "08:30:15Z", refuses the whole text.
        if (i != text.size()) return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    // The calendar check knows month lengths and leap years: 2024-02-29 passes, 2023-02-29 does
    // not.
    if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return Date{std::chrono::local_days{date}} + std::chrono::hours{hour} + std::chrono::minutes{minute} +
           std::chrono::seconds{second};
}

ResourceUtils::Date ResourceUtils::ParseDate(std::string_view text) {
    if (auto date = TryParseDate(text)) return *date;
    engine::Log::Error("Can't convert to DateTime from string: " + std::string(text));
    // The text "0001-01-01" gives this same value without a log line, so callers who must tell the
    // two apart need TryParseDate.
    return minDate;
}

int64_t ResourceUtils::DaySeconds(Date date) {
    // Rounds down rather than toward zero, so one second before the epoch falls in the day before
    // and gives -86400, not 0.
    return (std::chrono::floor<std::chrono::days>(date) - epoch).count();
}

void ResourceUtils::ResetToFill(engine::Object* object) {
    if (!object) return;
    object->transform().SetLocalScale(engine::Vec3::One());
    object->transform().SetLocalPosition({});
    if (auto* rect = object->GetComponent<engine::RectTransform>()) {
        rect->sizeDelta = {};
        rect->anchoredPosition = {};
    }
}

// The action is taken by value so that the coroutine owns it through the wait; a reference could
// dangle by then.
engine::Task ResourceUtils::InvokeAfterFrame(std::function<void()> action) {
    co_await engine::NextFrame();
    InvokeIfSet(action);
}

engine::Task ResourceUtils::InvokeAfterSeconds(float seconds, std::function<void()> action) {
    co_await engine::WaitSeconds(seconds);
    InvokeIfSet(action);
}
