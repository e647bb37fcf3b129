// The catalogue record and the small content collections.
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/render/texture.h"
#include "foundation/character_resource.h"
#include "foundation/resource_manager.h"
#include "foundation/session/application_client.h"
#include "foundation/song_disc_avatar.h"
#include "foundation/time_data.h"
#include "tests/foundation/session_fixture.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

// The tests compare sprites by pointer, not by pixels, so sprites that share one white texture
// still count as different. The name is only a label for each.
engine::SpritePtr MakeSprite(const std::string& name) {
    return engine::Sprite::FromTexture(engine::Texture::White(), name);
}

// The least a renderer has to be for CharacterResource: a component that keeps the sprite it was
// given and hands it back, with no drawing. Being a component on an object, it can also be
// destroyed under a resource that still refers to it.
class IconView : public engine::Component, public engine::ISpriteTarget {
public:
    void SetSprite(engine::SpritePtr sprite) override { sprite_ = std::move(sprite); }
    engine::SpritePtr GetSprite() const override { return sprite_; }

private:
    engine::SpritePtr sprite_;
};

}  // namespace

class ContentCollectionsTest : public SessionTest {};

// AddSong takes four strings in the order name, file id, singer, id, so two swapped arguments
// would still compile. Each is checked against its own field here.
TEST_F(ContentCollectionsTest, SongDataAddsBuiltInSongs) {
    SongData data;
    data.AddSong("Mưa Rơi", "mua_file", "Ánh", "mua");
    ASSERT_EQ(data.listSong.size(), 1u);
    const Song& song = *data.listSong[0];
    EXPECT_EQ(song.id, "mua");
    EXPECT_EQ(song.fileId, "mua_file");
    EXPECT_EQ(song.songName, "Mưa Rơi");
    EXPECT_EQ(song.singer, "Ánh");
    EXPECT_FALSE(song.unlock);
    EXPECT_FALSE(song.IsOnline);
    EXPECT_TRUE(song.hasSongData);
    EXPECT_TRUE(song.hasVocal);
    // Despite the name, this field holds the text with its Vietnamese marks taken off: "Mưa Rơi"
    // becomes "Mua Roi". AddSong fills it from the name, and the singer's field likewise.
    EXPECT_EQ(song.songNameUnicode, "Mua Roi");
    EXPECT_EQ(song.singerUnicode, "Anh");
    data.ClearSongs();
    EXPECT_TRUE(data.listSong.empty());
}

TEST_F(ContentCollectionsTest, CatalogueReadsAsTheContentWritesIt) {
    auto data = SongData::FromJson(engine::Json::parse(
        R"({"listSong": [{"id": "a", "week": 2, "singer": "Ỷ", "hasNoteUpMode": false},
                         {"id": "b", "week": "3", "costAds": 2}],
            "eventData": {"eventId": "ev-", "eventName": "Night"},
            "listNewSongsID": ["b", 7]})"));
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->listSong.size(), 2u);
    EXPECT_EQ(data->listSong[0]->week, 2);
    EXPECT_FALSE(data->listSong[0]->hasNoteUpMode);
    // The JSON gives only "singer", so the plain form is worked out while reading. A letter
    // carrying a hook, as here, comes down to its base letter.
    EXPECT_EQ(data->listSong[0]->singerUnicode, "Y");
    EXPECT_EQ(data->listSong[1]->week, 1);  // a text where a number belongs keeps the default
    EXPECT_EQ(data->listSong[1]->costAds, 2);
    EXPECT_EQ(data->eventData.eventId, "ev-");
    EXPECT_EQ(data->eventData.eventName, "Night");
    // The 7 is dropped, not turned into "7": entries that are not text are skipped and the rest of
    // the list is kept.
    EXPECT_EQ(data->listNewSongsID, std::vector<std::string>{"b"});

    // Opened after the good catalogue has been read, so the count covers just the two failures
    // below: a root that is not an object, and a file that is not there. The sum leaves open which
    // level each one logs at.
    LogCapture log;
    EXPECT_EQ(SongData::FromJson(engine::Json::array()), nullptr);
    EXPECT_EQ(SongData::Load("Songs/no-such-catalogue.json"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 2);
}

TEST_F(ContentCollectionsTest, DiscAvatarIsTheFirstListedIdInsideTheSongId) {
    auto* avatars = engine::Object::Create("Discs")->AddComponent<SongDiscAvatar>();
    // The instance is set as soon as the component is added; no frame has to pass first.
    EXPECT_EQ(SongDiscAvatar::ins.get(), avatars);
    // With listAvatar empty there is not even a first avatar to fall back on, so the answer is
    // null.
    EXPECT_EQ(avatars->getAvatar("w1-intro"), nullptr);  // no avatars at all

    auto zero = MakeSprite("zero"), one = MakeSprite("one");
    avatars->listAvatar = {zero, one};
    // The position of the matching id in listId picks the avatar at the same position in
    // listAvatar. "w2-intro" contains ids[1], "w2", and so gets one; "w3-intro" contains neither
    // id and falls back to the first avatar, zero. In the third case "intro" stands at 0 and is
    // found inside the song id before "w2" is tried.
    struct Case {
        std::vector<std::string> ids;
        const char* songId;
        engine::SpritePtr avatar;
    } cases[] = {
        {{"w1", "w2"}, "w2-intro", one},
        {{"w1", "w2"}, "w3-intro", zero},
        {{"intro", "w2"}, "w2-intro", zero},  // the first match in list order wins
        {{}, "w2-intro", zero},
    };
    for (const Case& c : cases) {
        avatars->listId = c.ids;
        EXPECT_EQ(avatars->getAvatar(c.songId), c.avatar) << c.songId;
    }
    // The newest component takes over the instance, unlike ApplicationClient below, where the
    // first one stays.
    auto* later = engine::Object::Create("Discs2")->AddComponent<SongDiscAvatar>();
    EXPECT_EQ(SongDiscAvatar::ins.get(), later);
}

TEST_F(ContentCollectionsTest, CharacterIconPrefersItsSprite) {
    auto own = MakeSprite("own"), shown = MakeSprite("shown");
    auto* view = engine::Object::Create("Icon")->AddComponent<IconView>();
    view->SetSprite(shown);

    // This resource has both sources, and they hold different sprites, so the result shows which
    // one wins.
    auto both = CharacterResource::CreateWithRenderer("bf", view);
    both->iconSprite = own;
    EXPECT_EQ(both->Icon(), own);
    EXPECT_EQ(CharacterResource::CreateWithSprite("gf", own)->Icon(), own);
    auto viaRenderer = CharacterResource::CreateWithRenderer("op", view);
    EXPECT_EQ(viaRenderer->Id(), "op");
    EXPECT_EQ(viaRenderer->Icon(), shown);
    EXPECT_EQ(CharacterResource::CreateWithSprite("none", nullptr)->Icon(), nullptr);

    // The resource still refers to the renderer after its object is destroyed, so Icon() has to
    // notice that it is gone. The local view pointer must not be used after this line.
    engine::World::DestroyImmediate(view->object());
    EXPECT_EQ(viaRenderer->Icon(), nullptr);  // a renderer that is gone shows nothing
}

TEST_F(ContentCollectionsTest, CharacterListsAddOnceAndRemoveById) {
    CharacterResourceCollection boys;
    CharacterResourceList list = boys.Resources();
    // Of four calls two take effect: the second "bf" is a separate object but repeats an id
    // already listed, and the null is ignored.
    list.Add(CharacterResource::CreateWithSprite("bf", nullptr));
    list.Add(CharacterResource::CreateWithSprite("bf", nullptr));
    list.Add(CharacterResource::CreateWithSprite("pico", nullptr));
    list.Add(nullptr);
    EXPECT_EQ(boys.characterResources.size(), 2u);  // the view writes through to the collection

    std::vector<std::string> ids;
    for (const auto& r : boys.Resources()) ids.push_back(r->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"bf", "pico"}));

    // Remove reports whether the id was found, so the second call returns false and leaves "pico"
    // as the one entry.
    EXPECT_TRUE(list.Remove("bf"));
    EXPECT_FALSE(list.Remove("bf"));
    EXPECT_EQ(list.size(), 1u);
}

TEST_F(ContentCollectionsTest, ResourceManagerGroupsAndAbsentEntries) {
    ResourceManager manager;
    EXPECT_FALSE(manager.HasBoyfriends());
    EXPECT_EQ(manager.Boyfriends().size(), 0u);
    // With no collection set, Boyfriends() still returns a usable empty list, and adding to it is
    // harmless but stores nothing. Opponents() writes through once its collection has been
    // assigned.
    manager.Boyfriends().Add(CharacterResource::CreateWithSprite("bf", nullptr));  // nowhere to go
    manager.opponents = std::make_shared<CharacterResourceCollection>();
    manager.Opponents().Add(CharacterResource::CreateWithSprite("dad", nullptr));
    EXPECT_TRUE(manager.HasOpponents());
    EXPECT_EQ(manager.opponents->characterResources.size(), 1u);

    // Unlike the lists above, allCharacters keeps nulls, giving four entries: bf, null, gf, null.
    // IsExisted has to step over the first null to reach "gf".
    manager.AddCharacter(CharacterResource::CreateWithSprite("bf", nullptr));
    manager.AddCharacter(nullptr);
    manager.AddCharacter(CharacterResource::CreateWithSprite("gf", nullptr));
    manager.AddCharacter(nullptr);
    EXPECT_TRUE(manager.IsExisted("gf"));
    EXPECT_FALSE(manager.IsExisted("pico"));

    // One null handed in takes one null out, so 4 entries become 3.
    EXPECT_TRUE(manager.RemoveNullResources({nullptr}));
    EXPECT_EQ(manager.allCharacters.size(), 3u);
    LogCapture log;
    // Two are asked for but one null is left: it is removed, leaving 2, and the shortfall is
    // reported by the false result and one logged error.
    EXPECT_FALSE(manager.RemoveNullResources({nullptr, nullptr}));
    EXPECT_EQ(manager.allCharacters.size(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(ContentCollectionsTest, OneApplicationClientPerRun) {
    auto* first = engine::Object::Create("Client")->AddComponent<ApplicationClient>();
    // Held by handle because this object is expected to be gone after the Step; the handle then
    // tests false, where a raw pointer would dangle.
    engine::Handle<ApplicationClient> second = engine::Object::Create("Client2")->AddComponent<ApplicationClient>();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(ApplicationClient::Instance.get(), first);
    EXPECT_TRUE(first->object()->survivesSceneLoad());
    EXPECT_EQ(engine::World::FindObjectsOfType<ApplicationClient>().size(), 1u);

    CloudAdsBannerClient& client = first->AdsBannerClient();
    // Compared by address: repeated calls must return the same banner client, not a new one each
    // time.
    EXPECT_EQ(&first->AdsBannerClient(), &client);
    EXPECT_EQ(client.host(), first);
}

TEST_F(ContentCollectionsTest, DatesFromAReply) {
    // An unknown key is ignored and a missing one leaves its field at 0, so a caller can get a
    // date whose day is 0.
    auto date = TimeData::FromJson(engine::Json::parse(R"({"year": 2024, "month": 3, "extra": true})"));
    ASSERT_TRUE(date);
    EXPECT_EQ(date->year, 2024);
    EXPECT_EQ(date->month, 3);
    EXPECT_EQ(date->day, 0);
    EXPECT_FALSE(TimeData::FromJson(engine::Json::array()));
}
