/*
 * Reads typed members out of one JSON record and collects the names of those that do not fit. A
 * missing member is no error and leaves the caller's value alone; a member of the wrong kind also
 * leaves it alone but is marked bad. The caller can therefore fill in defaults first, read
 * everything, and ask BadMembers once at the end.
 */
#include "music/record_reader.h"

bool RecordReader::Has(std::string_view key) const { return Get(key) != nullptr; }

// A record that is not an object acts as if it had no members. A member holding JSON null does
// count as present, so the typed reads mark it bad.
const engine::Json* RecordReader::Get(std::string_view key) const {
    if (!record_.is_object()) return nullptr;
    auto it = record_.find(key);
    return it == record_.end() ? nullptr : &*it;
}

void RecordReader::MarkBad(std::string_view key) { bad_.emplace_back(key); }

// Bad "a" and "b" give "a, b"; the text is empty when nothing was marked.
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
        if (v->is_number_integer()) out = v->get<int>();
        else if (v->is_number_float() && v->get<double>() == static_cast<double>(static_cast<int>(v->get<double>())))
            out = static_cast<int>(v->get<double>());
        else MarkBad(key);
    }
}

void RecordReader::Read(std::string_view key, float& out) {
    if (const engine::Json* v = Get(key)) {
        if (v->is_number()) out = v->get<float>();
        else MarkBad(key);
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
    // Collected aside so that one bad element leaves out whole instead of half filled. An empty
    // array is valid and clears out.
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

// [1, 2] gives (1, 2, 0). The elements are checked before out is written, so a refused value
// changes nothing.
bool RecordReader::ToVec3(const engine::Json& value, engine::Vec3& out) {
    if (!value.is_array() || value.size() < 2 || value.size() > 3) return false;
    for (const engine::Json& e : value)
        if (!e.is_number()) return false;
    out = {value[0].get<float>(), value[1].get<float>(), value.size() == 3 ? value[2].get<float>() : 0.0f};
    return true;
}

// Takes a colour string or three to four numbers; [1, 0, 0] gets alpha 1.
bool RecordReader::ToColor(const engine::Json& value, engine::Color& out) {
    if (value.is_string()) return engine::Color::Parse(value.get<std::string>().c_str(), out);
    if (!value.is_array() || value.size() < 3 || value.size() > 4) return false;
    for (const engine::Json& e : value)
        if (!e.is_number()) return false;
    out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
           value.size() == 4 ? value[3].get<float>() : 1.0f};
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
    // The count shows whether Read has already marked this key. An absent or empty path leaves out
    // unchanged without a mark, and a path that fails the check is marked and not stored.
    const size_t before = bad_.size();
    Read(key, path);
    if (bad_.size() != before || path.empty()) return;
    if (!engine::Resources::IsValidPath(path)) {
        MarkBad(key);
        return;
    }
    out = std::move(path);
}
