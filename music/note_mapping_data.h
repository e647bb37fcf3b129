#pragma once
// A stage's rewrites of chart notes (another lane, tag or side, or none) and
// its special note templates for tagged notes, so one chart serves stages
// with different artwork and scripted moments. Every search takes the first
// match in list order; a rule whose id and tag match but whose side does not
// is passed over.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "music/note_mapping_item.h"
#include "music/note_mapping_template.h"

class NoteMappingData {
public:
    static constexpr int ID_FOR_ALL_NOTE = -2;

    std::vector<NoteMappingItem> list;         // authored
    std::vector<NoteMappingItem> listRuntime;  // added while a level runs; searched first
    std::vector<NoteMappingTemplate> listNoteTemplate;

    const NoteMappingItem* FindMappingItem(int noteId, const std::string& tag, bool mustHitSection) const;
    const NoteMappingTemplate* FindNoteTemplate(int noteId, const std::string& tag, bool isPlayer) const;
    engine::Object* GetNoteTemplate(int noteId, const std::string& tag, bool isPlayer, bool isLong) const;

    // {"list": [rules], "listNoteTemplate": [records]}, members named after the fields; a record's
    // "template" and "templateLong" are names handed to findTemplate. Bad members keep their defaults.
    using TemplateFinder = std::function<engine::Object*(const std::string& name)>;
    static std::shared_ptr<NoteMappingData> FromJson(const engine::Json& json, const TemplateFinder& findTemplate);
};
