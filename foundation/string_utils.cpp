#include "foundation/string_utils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/unicode_unsign_tables.h"

namespace {

// The folding table: each base letter with the letters folded to it, in
// lower case and in upper case, in the same order.
struct FoldRow {
    char base;
    const char* lower;
    const char* upper;
};
constexpr FoldRow kFoldRows[] = {
    {'a', "áàảãạâấầẩẫậăắằẳẵặ", "ÁÀẢÃẠÂẤẦẨẪẬĂẮẰẲẴẶ"},
    {'d', "đ", "Đ"},
    {'e', "éèẻẽẹêếềểễệ", "ÉÈẺẼẸÊẾỀỂỄỆ"},
    {'i', "íìỉĩị", "ÍÌỈĨỊ"},
    {'o', "óòỏõọôốồổỗộơớờởỡợ", "ÓÒỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢ"},
    {'u', "úùủũụưứừửữự", "ÚÙỦŨỤƯỨỪỬỮỰ"},
    {'y', "ýỳỷỹỵ", "ÝỲỶỸỴ"},
};

// One well-formed UTF-8 code point at text[i]; its length in `length`, 0 when broken.
char32_t Decode(std::string_view text, size_t i, size_t& length) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    length = 0;
    size_t n = 0;
    char32_t cp = 0;
    if (b0 < 0x80) {
        length = 1;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        n = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4;
        cp = b0 & 0x07;
    } else {
        return 0;
    }
    if (i + n > text.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    length = n;
    return cp;
}

const std::unordered_map<char32_t, char>& FoldMap() {
    static const std::unordered_map<char32_t, char> map = [] {
        std::unordered_map<char32_t, char> m;
        for (const FoldRow& row : kFoldRows) {
            const char upperBase = static_cast<char>(row.base - 'a' + 'A');
            for (const auto& [letters, base] : {std::pair{row.lower, row.base}, std::pair{row.upper, upperBase}}) {
                const std::string_view s(letters);
                for (size_t i = 0, len = 0; i < s.size(); i += len) m[Decode(s, i, len)] = base;
            }
        }
        return m;
    }();
    return map;
}

// A code point of the decomposed text, or one broken byte carried through as it is.
struct Unit {
    char32_t cp;
    int rawByte = -1;
};

bool IsDroppedMark(char32_t cp) { return cp >= 0x300 && cp <= 0x36F; }

uint8_t CombiningClass(char32_t cp) {
    const auto& table = unsign_tables::kCombining;
    const auto* it = std::upper_bound(std::begin(table), std::end(table), cp,
                                      [](char32_t c, const unsign_tables::CombiningRange& r) { return c < r.first; });
    if (it == std::begin(table)) return 0;
    --it;
    return cp <= it->last ? it->combiningClass : 0;
}

void Decompose(char32_t cp, std::vector<Unit>& out) {
    // Hangul syllables split into their letters by arithmetic, as the standard gives it.
    constexpr char32_t kSyllables = 0xAC00, kLeads = 0x1100, kVowels = 0x1161, kTails = 0x11A7;
    constexpr char32_t kVowelCount = 21, kTailCount = 28, kSyllableCount = 11172;
    if (cp >= kSyllables && cp < kSyllables + kSyllableCount) {
        const char32_t index = cp - kSyllables;
        out.push_back({kLeads + index / (kVowelCount * kTailCount)});
        out.push_back({kVowels + index % (kVowelCount * kTailCount) / kTailCount});
        if (index % kTailCount) out.push_back({kTails + index % kTailCount});
        return;
    }
    const auto& table = unsign_tables::kDecomposed;
    const auto* it = std::lower_bound(std::begin(table), std::end(table), cp,
                                      [](const unsign_tables::Decomposed& d, char32_t c) { return d.cp < c; });
    if (it != std::end(table) && it->cp == cp) {
        for (int i = 0; i < it->count; ++i) out.push_back({it->kept[i]});
        return;
    }
    out.push_back({cp});
}

void AppendUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::string StringUtils::ConvertStringToUnUnicode(std::string_view text) {
    const auto& fold = FoldMap();
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t len = 0;
        const char32_t cp = Decode(text, i, len);
        if (len > 1)
            if (auto it = fold.find(cp); it != fold.end()) {
                out += it->second;
                i += len;
                continue;
            }
        const size_t take = len ? len : 1;  // a broken byte goes through as it is
        out.append(text.substr(i, take));
        i += take;
    }
    return out;
}

std::string StringUtils::getNumberDot(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const double rounded = std::round(value);
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.0f", std::fabs(rounded));
    const std::string plain(digits);
    std::string out = rounded < 0 ? "-" : "";
    for (size_t i = 0; i < plain.size(); ++i) {
        if (i > 0 && (plain.size() - i) % 3 == 0) out += ',';
        out += plain[i];
    }
    return out;
}

std::string StringUtils::convertToUnSign3(std::string_view text) {
    std::vector<Unit> units;
    units.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t len = 0;
        const char32_t cp = Decode(text, i, len);
        // Overlong forms, surrogates and values past U+10FFFF are broken bytes too.
        const size_t shortest = cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
        if (len != shortest || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) len = 0;
        if (len == 0) {
            units.push_back({0, static_cast<unsigned char>(text[i])});
            ++i;
            continue;
        }
        i += len;
        // The dropped marks go before ordering: dropping them after gives the same order of the rest.
        if (!IsDroppedMark(cp)) Decompose(cp, units);
    }
    // Canonical order: each run of combining marks sorted by class, ties kept in place.
    const auto classOf = [](const Unit& u) { return u.rawByte >= 0 ? uint8_t{0} : CombiningClass(u.cp); };
    for (size_t i = 0; i < units.size();) {
        if (classOf(units[i]) == 0) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < units.size() && classOf(units[end]) != 0) ++end;
        std::stable_sort(units.begin() + static_cast<std::ptrdiff_t>(i), units.begin() + static_cast<std::ptrdiff_t>(end),
                         [&](const Unit& a, const Unit& b) { return classOf(a) < classOf(b); });
        i = end;
    }
    std::string out;
    out.reserve(text.size());
    for (const Unit& u : units) {
        if (u.rawByte >= 0) {
            out += static_cast<char>(u.rawByte);
        } else if (u.cp == 0x111) {
            out += 'd';
        } else if (u.cp == 0x110) {
            out += 'D';
        } else {
            AppendUtf8(u.cp, out);
        }
    }
    return out;
}
