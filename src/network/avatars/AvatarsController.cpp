/*
 * Keeps a folder of PNG files in step with the version of the server's picture set and serves the
 * pictures from memory. A successful connection starts SaveAvatars, which reads the set's
 * description and names, downloads missing or outdated pictures one after another, stores the new
 * version and lets GetAvatars fill `set` from the files; OnIndexComplete then tells listeners that
 * lookups will work. GetAvatar searches that set, and Show turns a picture into a texture for a
 * widget. The state is static, and other code can run at the awaits in between.
 */
#include "network/avatars/AvatarsController.h"

#include <charconv>
#include <map>

#include "base/Log.h"
#include "core/config/NetworkConfig.h"
#include "core/files/FileController.h"
#include "core/queue/Delay.h"
#include "engine/scene/Node.h"
#include "engine/ui/RawImage.h"
#include "network/NetworkController.h"
#include "network/ProfileController.h"
#include "network/ProfileDispatcher.h"
#include "platform/Preferences.h"
#include "platform/graphics/Texture.h"
#include "player/Player.h"

namespace Dravik {

namespace {

const Engine::Key kAvatarsOwner("AvatarsController");

// Takes a number written either as a JSON number or as a string: 12 and "12" both give 12. The
// whole text must be consumed, so "12a", "1.5" and an empty string give nothing.
std::optional<int64_t> WholeNumber(const Engine::JsonValue& value) {
    const std::string text = value.IsString() ? value.AsString() : value.ToJson();
    int64_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// The texture made of each picture, by the picture's address. Neither is held: every connection loads the set
/// anew, and held pictures of the sets before would pile up. An entry whose picture has gone names no other picture
/// that comes to lie at its address.
using TextureCache =
    std::map<const Engine::Image*, std::pair<std::weak_ptr<const Engine::Image>, std::weak_ptr<const Engine::Texture>>>;
TextureCache& Textures() {
    static TextureCache textures;
    return textures;
}

}  // namespace

void AvatarsController::Init() {
    // Removing the old subscription first lets Init run again without starting two refreshes for
    // one connection.
    ProfileController::OnConnectionSuccess.RemoveAll(kAvatarsOwner);
    ProfileController::OnConnectionSuccess.Add(kAvatarsOwner, [] { [[maybe_unused]] auto refresh = SaveAvatars(); });
}

std::filesystem::path AvatarsController::BasePath() {
    std::filesystem::path folder = dataFolder;
    if (folder.empty())
        if (Engine::Preferences* store = ProfileDispatcher::Preferences()) folder = store->File().parent_path();
    // The empty last part makes the path end in a separator.
    return folder / "Loaded" / "Avatars" / "";
}

// The explicit length 3 keeps the NUL in the searched characters; without it the view would end
// before the NUL.
bool AvatarsController::IsSafeName(std::string_view name) {
    return !name.empty() && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// Keeps the server's order. Elements that are not strings are dropped silently, unsafe names with
// a warning, so callers can build file paths from the result.
std::vector<std::string> AvatarsController::Names() {
    std::vector<std::string> names;
    auto list = ProfileController::GetData("avatars");
    if (!list) return names;
    for (const Engine::JsonValue& element : *list) {
        if (!element.IsString()) continue;
        if (!IsSafeName(element.AsString())) {
            Engine::Log::Warning("[AvatarsController] A picture name that is not a plain file name is skipped: " +
                                 element.ToJson());
            continue;
        }
        names.push_back(element.AsString());
    }
    return names;
}

Engine::Task<void> AvatarsController::SaveAvatars() {
    auto description = ProfileController::GetData("avatars_data");
    std::optional<int64_t> version;
    if (description && description->Count() >= 2 && (*description)[0].IsString())
        version = WholeNumber((*description)[1]);
    if (!version) {
        Engine::Log::Warning("[AvatarsController] The server describes no avatar set; the pictures stay as they are");
        co_return;
    }
    const std::string pattern = NetworkConfig::ServerUrl() + "/" + (*description)[0].AsString();
    const std::vector<std::string> names = Names();
    // GetAvatars returns a filled set without reading files, so the old one has to go first. Until
    // it is filled again, lookups find nothing.
    set.clear();
    const Engine::Preferences* before = ProfileDispatcher::Preferences();
    const int64_t cached = before ? before->GetInt(VersionKey, 0) : 0;
    const std::filesystem::path base = BasePath();
    for (const std::string& name : names) {
        std::string address = pattern;
        // The first "{0}" gives way to the name: "a/{0}.png" with "fox" becomes "a/fox.png". An
        // address without the mark is used as it stands.
        if (auto at = address.find("{0}"); at != std::string::npos) address.replace(at, 3, name);
        const std::filesystem::path file = base / (name + ".png");
        std::error_code error;
        if (std::filesystem::exists(file, error)) {
            // With 4 stored and 4 on the server an existing file is kept; with 3 stored it is
            // deleted and fetched again. A device with no stored version counts as 0.
            if (cached >= *version) continue;
            // Deleted before the download, so that a failed one leaves a gap. The next refresh
            // sees the missing file and fetches it, although the new version is stored by then.
            std::filesystem::remove(file, error);
        }
        std::optional<Engine::Image> picture = co_await NetworkController::GetTextureFromUrl(address);
        if (Player::IsQuitting() || Delay::isQuitting()) co_return;
        if (!picture) continue;
        co_await FileController::SaveTextureAsPng(std::move(*picture), file);
    }
    // Asked again after the downloads: a restart of the game meanwhile replaces the store.
    if (Engine::Preferences* store = ProfileDispatcher::Preferences()) {
        // Stored after the loop: a run cut short by quitting keeps the old number, and the next
        // run renews the files again.
        store->SetInt(VersionKey, *version);
        Engine::Guard("AvatarsController preferences", [store] { store->Flush(); });
    }
    co_await GetAvatars();
    OnIndexComplete.Raise();
}

Engine::Task<AvatarsController::Set> AvatarsController::GetAvatars() {
    if (!set.empty()) co_return set;
    // Built aside and moved in whole, so that lookups between the awaits do not meet half a set. A
    // name whose file gave no picture stays in it with a null picture.
    Set loaded;
    for (const std::string& name : Names()) loaded.emplace_back(name, co_await LoadAvatar(name));
    set = std::move(loaded);
    co_return set;
}

Engine::Task<AvatarsController::Picture> AvatarsController::LoadAvatar(std::string name) {
    if (!IsSafeName(name)) co_return nullptr;
    Engine::Image picture = co_await FileController::GetTextureAsync(BasePath() / (name + ".png"));
    if (picture.height == 2) co_return nullptr;
    co_return std::make_shared<const Engine::Image>(std::move(picture));
}

AvatarsController::Picture AvatarsController::GetAvatar(const std::string& value) {
    // At least one character must follow the four skipped ones: "def:fox" looks up "fox", while
    // "def:" alone gives null.
    if (value.size() <= 4) return nullptr;
    const std::string name = value.substr(4);
    for (const auto& [key, picture] : set)
        if (key == name) return picture;
    return nullptr;
}

// Views showing the same picture share one texture for as long as one of them holds it; after that
// the next call makes it anew. A picture without width or height gives null.
std::shared_ptr<const Engine::Texture> AvatarsController::TextureOf(const Picture& picture) {
    if (!picture || picture->width <= 0 || picture->height <= 0) return nullptr;
    auto& textures = Textures();
    if (auto found = textures.find(picture.get()); found != textures.end() && !found->second.first.expired())
        if (auto texture = found->second.second.lock()) return texture;
    auto texture = std::make_shared<const Engine::Texture>(picture->width, picture->height, picture->pixels.data(),
                                                           Engine::TextureOptions{});
    // The texture lives while a view shows it; entries whose picture or texture has gone leave.
    std::erase_if(textures,
                  [](const auto& entry) { return entry.second.first.expired() || entry.second.second.expired(); });
    textures[picture.get()] = {picture, texture};
    return texture;
}

void AvatarsController::Show(Engine::RawImage* image, const Picture& picture) {
    if (!image) return;
    auto texture = TextureOf(picture);
    image->SetTexture(texture);
    // A picture's first row is the texture's v = 0, while the widget puts v = 0 at the bottom.
    image->SetUvRect(Engine::Rect{0, 1, 1, -1});
    image->GetNode().SetActive(texture != nullptr);
}

// The connection subscription goes too, so Init must run again before refreshes resume. With the
// folder emptied, BasePath goes back to the one beside the preferences file.
void AvatarsController::ResetStatics() {
    ProfileController::OnConnectionSuccess.RemoveAll(kAvatarsOwner);
    OnIndexComplete.Clear();
    set.clear();
    Textures().clear();
    dataFolder.clear();
}

}  // namespace Dravik
