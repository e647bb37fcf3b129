/*
 * Reads a stage's note rules and templates from JSON and finds the one that fits a note. Rules and
 * templates share one matching test on id, tag and side, and one first-match search. The finders
 * only return what they found; applying a rewrite is left to the caller.
 */
#include "music/note_mapping_data.h"

namespace {

// All three parts must agree. With id -2, tag "" and noteType 2, an entry takes every untagged
// note of the player's side and none of the opponent's.
template <class Entry>
bool Matches(const Entry& e, int noteId, const std::string& tag, int side) {
    return (e.id == NoteMappingData::ID_FOR_ALL_NOTE || e.id == noteId) && e.tag == tag &&
           (e.noteType == 0 || e.noteType == side);
}

// The result points into the vector, so it must not be kept across a change to that list.
template <class Entry>
const Entry* First(const std::vector<Entry>& entries, int noteId, const std::string& tag, int side) {
    for (const Entry& e : entries)
        if (Matches(e, noteId, tag, side)) return &e;
    return nullptr;
}

// The side codes of the filters: 2 the player's, 1 the opponent's.
int SideCode(bool player) { return player ? 2 : 1; }

// The Read helpers leave out as it was when the member is absent or has another type, which is how
// the struct defaults survive.
void Read(const engine::Json& j, const char* name, int& out) {
    if (auto it = j.find(name); it != j.end() && it->is_number_integer()) out = it->get<int>();
}
void Read(const engine::Json& j, const char* name, bool& out) {
    if (auto it = j.find(name); it != j.end() && it->is_boolean()) out = it->get<bool>();
}
void Read(const engine::Json& j, const char* name, std::string& out) {
    if (auto it = j.find(name); it != j.end() && it->is_string()) out = it->get<std::string>();
}

}  // namespace

const NoteMappingItem* NoteMappingData::FindMappingItem(int noteId, const std::string& tag, bool mustHitSection) const {
    const int side = SideCode(mustHitSection);
    // A runtime rule wins over an authored one even if it is the broader of the two.
    if (const auto* found = First(listRuntime, noteId, tag, side)) return found;
    return First(list, noteId, tag, side);
}

const NoteMappingTemplate* NoteMappingData::FindNoteTemplate(int noteId, const std::string& tag, bool isPlayer) const {
    return First(listNoteTemplate, noteId, tag, SideCode(isPlayer));
}

// A long note gets templateLong as it stands, with no fallback to the short picture, unless the
// record is marked short only.
engine::Object* NoteMappingData::GetNoteTemplate(int noteId, const std::string& tag, bool isPlayer, bool isLong) const {
    const NoteMappingTemplate* found = FindNoteTemplate(noteId, tag, isPlayer);
    if (!found) return nullptr;
    return (found->isShortNoteOnly || !isLong) ? found->template_.get() : found->templateLong.get();
}

// The result is never null; JSON that is not an object gives empty lists. A rule {"id": 3,
// "mappingId": 1} turns untagged notes 3 of both sides into 1 and keeps their side. Leaving
// mappingId out means 0, not "keep", which is -2.
std::shared_ptr<NoteMappingData> NoteMappingData::FromJson(const engine::Json& json, const TemplateFinder& findTemplate) {
    auto data = std::make_shared<NoteMappingData>();
    if (!json.is_object()) return data;
    if (auto rules = json.find("list"); rules != json.end() && rules->is_array())
        for (const engine::Json& r : *rules) {
            if (!r.is_object()) continue;
            NoteMappingItem item;
            Read(r, "id", item.id);
            Read(r, "mappingId", item.mappingId);
            Read(r, "tag", item.tag);
            Read(r, "mappingTag", item.mappingTag);
            Read(r, "noteType", item.noteType);
            Read(r, "mappingNoteType", item.mappingNoteType);
            data->list.push_back(std::move(item));
        }
    if (auto templates = json.find("listNoteTemplate"); templates != json.end() && templates->is_array())
        for (const engine::Json& t : *templates) {
            if (!t.is_object()) continue;
            NoteMappingTemplate record;
            Read(t, "id", record.id);
            Read(t, "tag", record.tag);
            Read(t, "isShortNoteOnly", record.isShortNoteOnly);
            Read(t, "noteType", record.noteType);
            std::string shortName, longName;
            Read(t, "template", shortName);
            Read(t, "templateLong", longName);
            // Without a finder or a name the handle stays unset, but the record is still added and
            // can match.
            if (findTemplate && !shortName.empty()) record.template_ = engine::Handle<engine::Object>(findTemplate(shortName));
            if (findTemplate && !longName.empty()) record.templateLong = engine::Handle<engine::Object>(findTemplate(longName));
            data->listNoteTemplate.push_back(std::move(record));
        }
    return data;
}
