/*
 * Looks up one member at a time through Get, checks its JSON type and converts it into the
 * caller's field. An absent member is passed over in silence, while an unfit one adds its key to
 * bad_, which BadMembers later joins. The record is held by reference, so it must outlive the
 * reader.
 */
#include "foundation/record_reader.h"

#include "engine/resources/json_numbers.h"

bool RecordReader::Has(std::string_view key) const { return Get(key) != nullptr; }

const engine::Json* RecordReader::Get(std::string_view key) const {
    // A record that is no object has no members to find, so every Read leaves its field alone and
    // marks nothing.
    if (!record_.is_object()) return nullptr;
    auto it = record_.find(key);
    return it == record_.end() ? nullptr : &*it;
}

void RecordReader::MarkBad(std::string_view key) { bad_.emplace_back(key); }

std::string RecordReader::BadMembers() const {
    std::string text;
    for (const std::string& b : bad_) text += (text.empty() ? "" : ", ") + b;
    return text;
}

void RecordReader::Read(std::string_view key, bool& out) {
    if (const engine::Json* v = Get(key)) {
        if (v->is_boolean()) out = v->get<bool>();
        else MarkBad(key);
    }
}

void RecordReader::Read(std::string_view key, int& out) {
    if (const engine::Json* v = Get(key)) {
        // Whole numbers that fit an int; a fraction or a number past an int's range is bad.
        int whole = 0;
        // Comparing with the unrounded value is what refuses 2.5, since no int equals it.
        if (v->is_number() && engine::WholeInt(v->get<double>(), whole) && whole == v->get<double>()) out = whole;
        else MarkBad(key);
    }
}

void RecordReader::Read(std::string_view key, float& out) {
    if (const engine::Json* v = Get(key)) {
        if (!engine::JsonFloat(*v, out)) MarkBad(key);
    }
}

void RecordReader::Read(std::string_view key, std::string& out) {
    if (const engine::Json* v = Get(key)) {
        if (v->is_string()) out = v->get<std::string>();
        else MarkBad(key);
    }
}

void RecordReader::Read(std::string_view key, std::vector<std::string>& out) {
    const engine::Json* v = Get(key);
    if (!v) return;
    if (!v->is_array()) {
        MarkBad(key);
        return;
    }
    // Gathered aside, so that one element of another type leaves out as it was: ["a", 1] marks the
    // key and does not pass on "a".
    std::vector<std::string> read;
    for (const engine::Json& e : *v) {
        if (!e.is_string()) {
            MarkBad(key);
            return;
        }
        read.push_back(e.get<std::string>());
    }
    out = std::move(read);
}

bool RecordReader::ToVec3(const engine::Json& value, engine::Vec3& out) {
    if (!value.is_array() || value.size() < 2 || value.size() > 3) return false;
    // The third number stays 0 when the array has two: [3, 4] gives (3, 4, 0).
    float xyz[3] = {0, 0, 0};
    for (size_t i = 0; i < value.size(); ++i)
        if (!engine::JsonFloat(value[i], xyz[i])) return false;
    out = {xyz[0], xyz[1], xyz[2]};
    return true;
}

bool RecordReader::ToColor(const engine::Json& value, engine::Color& out) {
    if (value.is_string()) return engine::Color::Parse(value.get<std::string>().c_str(), out);
    if (!value.is_array() || value.size() < 3 || value.size() > 4) return false;
    // Alpha starts at 1, so [1, 0, 0] is an opaque red.
    float rgba[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < value.size(); ++i)
        if (!engine::JsonFloat(value[i], rgba[i])) return false;
    out = {rgba[0], rgba[1], rgba[2], rgba[3]};
    return true;
}

void RecordReader::Read(std::string_view key, engine::Vec3& out) {
    if (const engine::Json* v = Get(key))
        if (!ToVec3(*v, out)) MarkBad(key);
}

void RecordReader::Read(std::string_view key, engine::Color& out) {
    if (const engine::Json* v = Get(key))
        if (!ToColor(*v, out)) MarkBad(key);
}

void RecordReader::ReadPath(std::string_view key, std::string& out) {
    std::string path;
    // The nested Read marks a wrong type itself; a grown count shows that, and the key is not
    // marked a second time. An absent or empty path also returns early, leaving out unchanged
    // without counting as bad.
    const size_t before = bad_.size();
    Read(key, path);
    if (bad_.size() != before || path.empty()) return;
    if (!engine::Resources::IsValidPath(path)) {
        MarkBad(key);
        return;
    }
    out = std::move(path);
}
