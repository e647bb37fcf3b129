#include "services/image_downloader.h"

#include <memory>
#include <vector>

#include "engine/log/log.h"
#include "engine/resources/resources.h"
#include "engine/task/task.h"
#include "foundation/game_asset_manager.h"
#include "services/coroutiner.h"
#include "services/http_request_runner.h"

namespace {

bool IsPlainName(std::string_view name) {
    return engine::Resources::IsValidId(name) && name.find('/') == std::string_view::npos;
}

engine::SpritePtr Decode(const std::string& bytes) {
    return GameAssetManager::GenerateSpriteFromRawImage({bytes.begin(), bytes.end()});
}

engine::Task Fetch(std::string url, std::string name, std::string type, std::function<void(bool)> callback) {
    engine::Log::Info("Downloading...");
    engine::Log::Info("URL :: " + url);
    auto runner = std::make_shared<HttpRequestRunner>();
    runner->maxBytes = 8 * 1024 * 1024;
    std::string bytes;
    bool ok = false;
    co_await runner->Get(url, {}, std::nullopt, [&](const HttpResult& result) {
        if (const auto* answer = std::get_if<HttpOkResult>(&result)) {
            bytes = answer->bytes;
            ok = true;
        } else {
            engine::Log::Error(std::get<HttpErrorResult>(result).Message);
        }
    });
    if (!ok) co_return;
    if (type == "image" && !Decode(bytes)) {
        engine::Log::Error("Download " + url + ": not a picture");
        co_return;
    }
    engine::Log::Info("Download 100%, save image to disc ...");
    if (!engine::Resources::WriteDataAtomic(name, bytes)) co_return;
    if (callback) callback(true);
    engine::Log::Info("Downloaded finish " + engine::Resources::DataPath(name));
}

}  // namespace

bool ImageDownloader::isFileExist(std::string_view name) { return engine::Resources::DataExists(name); }

void ImageDownloader::download(const std::string& url, const std::string& name, const std::string& type,
                               std::function<void(bool)> callback) {
    if (!IsPlainName(name)) {
        engine::Log::Error("Refused to store a download under the name '" + std::string(name) + "'");
        return;
    }
    Coroutiner::Start(Fetch(url, name, type, std::move(callback)));
}

engine::SpritePtr ImageDownloader::loadSprite(std::string_view name) {
    if (!IsPlainName(name)) return nullptr;
    const auto bytes = engine::Resources::LoadDataBytes(name);
    if (!bytes || bytes->empty()) return nullptr;
    return Decode(std::string(bytes->begin(), bytes->end()));
}

std::string ImageDownloader::loadText(std::string_view name) {
    if (!IsPlainName(name)) return {};
    return engine::Resources::LoadDataText(name).value_or("");
}
