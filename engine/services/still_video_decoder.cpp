/*
 * Turns a clip's JSON description into a length and an optional picture. The path, the extension,
 * the length and the still are checked in that order, and the first failure ends the opening with
 * an empty result and a reason.
 */
#include "engine/services/still_video_decoder.h"

#include <cmath>

#include "engine/anim/sprite_resolver.h"
#include "engine/resources/resources.h"

namespace engine {

namespace {

// Lets a check fail in one return; a null error pointer just drops the reason.
std::optional<VideoClipInfo> Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

bool EndsWith(const std::string& s, std::string_view end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::optional<VideoClipInfo> StillVideoDecoder::Open(const std::string& path, std::string* error) {
    std::string why;
    if (!Resources::IsValidPath(path, &why)) return Fail(error, "refused clip path " + path + ": " + why);
    if (!EndsWith(path, ".json")) return Fail(error, std::string(kNoDecoding) + ": " + path);
    const std::optional<Json> description = Resources::LoadJson(path);
    if (!description) return Fail(error, "no clip at " + path);
    const auto length = description->find("length");
    // A length of zero passes; a negative or non-finite one is refused.
    if (!description->is_object() || length == description->end() || !length->is_number() ||
        !std::isfinite(length->get<double>()) || length->get<double>() < 0)
        return Fail(error, "clip " + path + " has no length in seconds");
    VideoClipInfo info;
    info.length = length->get<double>();
    if (const auto still = description->find("still"); still != description->end()) {
        // A whole picture, or a frame of an atlas ("sheet.xml#frame").
        const std::string ref = still->is_string() ? still->get<std::string>() : std::string();
        // What comes before '#' is checked as the path: "sheet.xml#frame" is tested as
        // "sheet.xml", and a name without '#' is tested whole. A still that is not a string became
        // empty above and is refused here.
        if (ref.empty() || !Resources::IsValidPath(ref.substr(0, ref.find('#'))))
            return Fail(error, "clip " + path + " names a still that is not a picture path");
        info.frame = SpriteResolver::Resolve(ref);
    }
    return info;
}

}  // namespace engine
