#include "services/cloud_ads_banner.h"

#include <cstdint>
#include <cstdlib>


namespace {

// Three bytes are enough here, since the caller passes at most four hex digits. U+00E9 takes the
// two-byte branch and becomes C3 A9.
void AppendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

engine::Json CloudAdsBanner::ToJson() const {
    return engine::Json{{"Id", Id},           {"AdsId", AdsId},     {"Content", Content}, {"GameUrl", GameUrl},
                        {"BackgroundUrl", BackgroundUrl}, {"IconUrl", IconUrl}};
}

std::string CloudAdsBanner::Unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        switch (c) {
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case '0': out += '\0'; break;
            case '"': out += '"'; break;
            case '\'': out += '\''; break;
            case '\\': out += '\\'; break;
            case 'u': {
                // i stands on the 'u', so i + 1 is at most the text's size and substr cannot
                // throw; near the end it just returns fewer characters.
                const std::string hex(text.substr(i + 1, 4));
                char* end = nullptr;
                const unsigned long code = hex.size() == 4 ? std::strtoul(hex.c_str(), &end, 16) : 0;
                if (hex.size() == 4 && end == hex.c_str() + 4) {
                    AppendUtf8(out, static_cast<uint32_t>(code));
                    i += 4;
                } else {
                    out += "\\u";
                }
                break;
            }
            default:
                // An unknown escape keeps its backslash, so "\q" stays "\q".
                out += '\\';
                out += c;
        }
    }
    return out;
}

std::unique_ptr<CloudAdsBanner> CloudAdsBanner::FromRaw(const RawCloudAdsBanner& raw, std::string* error) {
    std::unique_ptr<CloudAdsBanner> b;
    if (raw.adsId == HomeFullScreenAdsBanner::kSlot) b = std::make_unique<HomeFullScreenAdsBanner>();
    else if (raw.adsId == HomeAdsBanner::kSlot) b = std::make_unique<HomeAdsBanner>();
    else if (raw.adsId == SupportAdsBanner::kSlot) b = std::make_unique<SupportAdsBanner>();
    if (!b) {
        if (error) *error = "Banner " + raw.id + " has incorrect ads id: " + raw.adsId;
        return nullptr;
    }
    b->Id = raw.id;
    b->AdsId = raw.adsId;
    b->BackgroundUrl = raw.bgUrl;
    b->IconUrl = raw.imageUrl;
    b->GameUrl = raw.url;
    b->Content = Unescape(raw.text);
    return b;
}
