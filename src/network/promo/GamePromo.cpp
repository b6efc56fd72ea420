/*
 * Keeps the records of promoted games and their pictures and stores the pictures in a cache folder
 * shared by all of them. A configuration entry is merged into a game, which updates, adds or drops
 * its picture records; a weight of zero marks those to drop. Stills are cached as raw RGB pixels
 * followed by their size, animations as the received bytes. A picture counts as usable when it is
 * in memory or its file is long enough, and its contents are examined only when it is read for
 * display. The folder must be set before anything can be cached.
 */
#include "network/promo/GamePromo.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "base/Log.h"
#include "base/Random.h"
#include "core/clock/Clocks.h"
#include "core/config/NetworkConfig.h"
#include "core/files/Files.h"
#include "core/queue/GCF.h"
#include "platform/Image.h"

namespace Dravik {

namespace {

/// A number of the configuration as a byte: 0 when missing or not a number, clamped to 0..255.
uint8_t PromoByte(const Engine::JsonObject& entry, std::string_view key) {
    const Engine::JsonValue* value = entry.Find(key);
    if (!value || !value->IsNumber()) return 0;
    // The fraction is cut off after clamping: 300 becomes 255, and 0.5 becomes 0, which as a
    // weight means removal.
    return static_cast<uint8_t>(std::clamp(value->AsNumber(), 0.0, 255.0));
}

// An empty result lets the caller tell a missing number from a zero and keep its old value.
std::optional<int32_t> PromoInt(const Engine::JsonObject& entry, std::string_view key) {
    const Engine::JsonValue* value = entry.Find(key);
    if (!value || !value->IsNumber()) return std::nullopt;
    return static_cast<int32_t>(std::clamp(value->AsNumber(), -2147483648.0, 2147483647.0));
}

// Whole numbers are turned into text, so 1 and "1" read alike; other kinds of value give an empty
// text.
std::string PromoText(const Engine::JsonObject& entry, std::string_view key) {
    const Engine::JsonValue* value = entry.Find(key);
    if (!value) return {};
    if (const std::string* text = value->TryString()) return *text;
    if (value->IsInt()) return std::to_string(value->AsInt());
    return {};
}

// Null means missing or not a boolean, as opposed to false. The pointer leads into the entry and
// is valid only as long as that is.
const bool* PromoFlag(const Engine::JsonObject& entry, std::string_view key) {
    const Engine::JsonValue* value = entry.Find(key);
    return value ? value->TryBool() : nullptr;
}

std::string FormatName(PromoFormat format) {
    switch (format) {
        case PromoFormat::jpg: return "jpg";
        case PromoFormat::gif: return "gif";
        case PromoFormat::None: break;
    }
    return "None";
}

// Takes six arguments: name, path, width, height, the reason and a closing note, which may be
// empty.
constexpr const char* kLoadError =
    "Load error in FileLoader.GetTextureAsync name:{0} path:{1} width:{2} height:{3} {4} {5}";

/// The error line of a failed file operation, naming the reason a player can do something about.
void LogCacheFailure(const std::string& what, int64_t bytes) {
    // Permission is examined first, then free space; the given text is logged only when neither
    // explains the failure. A size of 0 skips the question of space.
    const std::string folder = LoadedBase::BasePath().string();
    if (!Files::HasWritePermission(folder))
        Engine::Log::Error("Got no write permissions in directory {}", folder);
    else if (bytes > 0 && !Files::EnoughFreeSpace(bytes, folder))
        Engine::Log::Error("Not enough space in directory {}", folder);
    else
        Engine::Log::Error("{}", what);
}

}  // namespace

// ---- pictures

void LoadedBase::UseDataFolder(const std::filesystem::path& dataFolder) {
    // An empty folder gives an empty base path, which the other methods read as having no cache.
    basePath = dataFolder.empty() ? std::filesystem::path() : dataFolder / "Loaded" / "Zorbe";
}

bool LoadedBase::IsSafeName(std::string_view code) {
    // The length 3 is given explicitly because the NUL in the literal would otherwise end the set
    // of characters. A name with a separator could lead out of the cache folder.
    return !code.empty() && code.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// The local extension differs from the remote one because a still is stored as pixels: "a" is
// "a.jpg" on the server and "a.ra2" on disk.
std::string LoadedBase::FileName() const { return Name + (format == PromoFormat::jpg ? ".ra2" : ".gif"); }

std::string LoadedBase::RemoteName() const { return Name + "." + FormatName(format); }

void LoadedBase::Delete() {
    UnTexture();
    if (basePath.empty() || !IsSafeName(Name)) return;
    std::error_code error;
    // A file that does not exist is not an error for remove, so a picture never downloaded passes
    // quietly.
    std::filesystem::remove(FullPath(), error);
    if (error)
        Engine::Log::Error("The cached picture {} could not be removed: {}", FullPath().string(), error.message());
}

// Answers from memory first and otherwise from the file's length. A positive length is remembered,
// so repeated questions do not go to the disk; while it is zero the file is looked for each time,
// which is how a finished download is noticed.
bool LoadedBase::IsLoaded() {
    if (Loaded()) return true;
    if (basePath.empty() || !IsSafeName(Name)) return false;
    std::error_code error;
    // exists() reports a missing file without an error, unlike the other questions.
    if (_storedLen <= 0 && std::filesystem::exists(FullPath(), error) && !error) {
        const auto size = std::filesystem::file_size(FullPath(), error);
        if (!error) _storedLen = static_cast<int64_t>(size);
    }
    if (error) {
        // The cache's check of a file has always spelled its line so.
        if (Files::HasWritePermission(basePath.string()))
            Engine::Log::Error("{}", error.message());
        else
            Engine::Log::Error("Got no write permisions in directory {}", basePath.string());
        return false;
    }
    return _storedLen > kMinFileBytes;
}

bool LoadedBase::EnsureFolder() {
    if (basePath.empty()) return false;
    std::error_code error;
    // A folder that already exists is not reported as an error, so this may run before each save.
    std::filesystem::create_directories(basePath, error);
    if (!error) return true;
    LogCacheFailure(error.message(), 0);
    return false;
}

bool LoadedBase::WriteFile(std::string_view bytes) const {
    if (!IsSafeName(Name)) return false;
    std::ofstream out(FullPath(), std::ios::binary | std::ios::trunc);
    if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushed before the last check, because a full disk may show only when the buffer is written
    // out.
    if (out) out.flush();
    if (out) return true;
    LogCacheFailure("The picture " + FullPath().string() + " could not be written", static_cast<int64_t>(bytes.size()));
    std::error_code error;
    std::filesystem::remove(FullPath(), error);  // a half-written file is no picture
    return false;
}

std::optional<std::string> LoadedBase::ReadFile() const {
    std::ifstream in(FullPath(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that did not open leaves the bytes empty just as an empty file does; is_open tells
    // the two apart.
    if (!in.bad() && in.is_open()) return bytes;
    Engine::Log::Error(kLoadError, Name, FullPath().string(), Width, Height, "the file cannot be read", "");
    return std::nullopt;
}

Engine::JsonObject LoadedBase::Serialize() const {
    Engine::JsonObject entry;
    entry.Set("w", Width);
    entry.Set("h", Height);
    entry.Set("filecode", Name);
    entry.Set("active", Active);
    entry.Set("percent", Percent);
    // Written as digits in a text, the form in which Deserialize compares it.
    entry.Set("type", std::to_string(static_cast<int>(type)));
    entry.Set("format", FormatName(format));
    return entry;
}

// A missing width or height keeps its old value, but a missing weight becomes 0, which makes
// UpdatePromo drop the picture. An unknown format is read as jpg and an unknown type as lanscape.
void LoadedBase::Deserialize(const Engine::JsonObject& entry) {
    if (auto w = PromoInt(entry, "w")) Width = *w;
    if (auto h = PromoInt(entry, "h")) Height = *h;
    Name = PromoText(entry, "filecode");
    Active = PromoByte(entry, "active");
    Percent = PromoByte(entry, "percent");
    format = PromoText(entry, "format") == "gif" ? PromoFormat::gif : PromoFormat::jpg;
    const std::string kind = PromoText(entry, "type");
    type = kind == "2" ? PromoType::portrait : kind == "1" ? PromoType::icon : PromoType::lanscape;
}

bool LoadedPromo::Loaded() const { return _texture && Width > 10 && Height > 10; }

void LoadedPromo::UnTexture() {
    // Without a texture there is nothing to free, and the collection is skipped.
    if (!_texture) return;
    _texture.reset();
    GCF::Collect();
}

// Returns the texture in memory or builds it from the cached file, taking the picture's size from
// the file and not from the configuration. Every failure gives null.
std::shared_ptr<Engine::Texture> LoadedPromo::GetTextureAsync() {
    if (!IsLoaded()) return nullptr;
    if (Loaded()) return _texture;
    const std::optional<std::string> bytes = ReadFile();
    if (!bytes) return nullptr;
    const size_t n = bytes->size();
    if (n < 4) return nullptr;
    // The step through uint8_t is needed where char is signed: a byte of 200 would otherwise read
    // as -56.
    const auto at = [&](size_t i) { return static_cast<int32_t>(static_cast<uint8_t>((*bytes)[i])); };
    // The last four bytes are width and height, low byte first, as Save writes them: 44 and 1 give
    // 44 + 256 = 300.
    Width = at(n - 4) + 256 * at(n - 3);
    Height = at(n - 2) + 256 * at(n - 1);
    if (Width < 10 || Height < 10) {
        Engine::Log::Warning("Size error in FileLoader.GetTextureAsync name:{0} path:{1} size:{2} width:{3} height:{4}",
                             Name, FullPath().string(), n, Width, Height);
        return nullptr;
    }
    // Computed in 64 bits, since two sides of 65535 need 12884508675 bytes, more than 32 bits can
    // hold.
    const uint64_t needed = static_cast<uint64_t>(Width) * static_cast<uint64_t>(Height) * 3u;
    if (static_cast<uint64_t>(n) - 4u < needed) {
        // A cut-off write: the file goes, so that the next download pass fetches the picture again.
        Engine::Log::Error(kLoadError, Name, FullPath().string(), Width, Height,
                           fmt::format("{} bytes hold fewer pixels than the picture's size", n), "the file is deleted");
        UnTexture();
        std::error_code error;
        std::filesystem::remove(FullPath(), error);
        // Without this reset IsLoaded would go on counting the deleted file as present and no pass
        // would fetch it again.
        _storedLen = 0;
        return nullptr;
    }
    Engine::Image picture;
    picture.width = Width;
    picture.height = Height;
    // Three bytes per pixel become four: 100 by 50 pixels need 15000 bytes in the file and 20000
    // here.
    picture.pixels.resize(static_cast<size_t>(needed / 3u * 4u));
    for (size_t i = 0, o = 0; i < needed; i += 3, o += 4) {
        picture.pixels[o] = static_cast<uint8_t>((*bytes)[i]);
        picture.pixels[o + 1] = static_cast<uint8_t>((*bytes)[i + 1]);
        picture.pixels[o + 2] = static_cast<uint8_t>((*bytes)[i + 2]);
        // The file holds no transparency, so each pixel is made opaque.
        picture.pixels[o + 3] = 255;
    }
    UnTexture();
    try {
        _texture = MakePictureTexture(picture);
    } catch (const std::exception& e) {
        Engine::Log::Error(kLoadError, Name, FullPath().string(), Width, Height, e.what(), "making the texture");
        return nullptr;
    }
    return _texture;
}

// Stores the first three of every four bytes per pixel, then the size; 300 by 200 pixels make a
// file of 180004 bytes. No texture is made here, that is left to GetTextureAsync.
bool LoadedPromo::Save(const Engine::Image& picture) {
    if (!EnsureFolder()) return false;
    // Each side has to fit the two bytes it gets at the end of the file.
    if (picture.width < 2 || picture.height < 2 || picture.width > 0xffff || picture.height > 0xffff) return false;
    const size_t pixels = static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height);
    // The loop below reads four bytes per pixel, so a shorter buffer would be read past its end.
    if (picture.pixels.size() < pixels * 4 || pixels * 3 < 10) return false;
    Width = picture.width;
    Height = picture.height;
    std::string raw;
    raw.reserve(pixels * 3 + 4);
    for (size_t i = 0; i < pixels; ++i) raw.append(reinterpret_cast<const char*>(&picture.pixels[i * 4]), 3);
    // Width first, then height, each with the low byte first; GetTextureAsync relies on this
    // order.
    for (const int32_t side : {Width, Height}) {
        raw.push_back(static_cast<char>(side & 0xff));
        raw.push_back(static_cast<char>((side >> 8) & 0xff));
    }
    return WriteFile(raw);
}

void LoadedGif::Delete() { _textures.reset(); }

// Gives the encoded file as it was downloaded; decoding into frames is left to GetTexturesAsync.
std::optional<std::string> LoadedGif::GetTextureAsync() {
    if (!IsLoaded()) return std::nullopt;
    return ReadFile();
}

// Decodes the frames on first use and keeps them. The result refers to the member itself, so it
// changes when the frames are dropped, and it is empty if the file cannot be read.
const std::optional<std::vector<GifFrame>>& LoadedGif::GetTexturesAsync() {
    if (Loaded()) return _textures;
    const std::optional<std::string> bytes = GetTextureAsync();
    if (!bytes || bytes->empty()) return _textures;
    _textures = GifSprite::DecodeFrames(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
    return _textures;
}

bool LoadedGif::Save(std::string_view bytes) {
    if (bytes.size() < 100) return false;
    if (!EnsureFolder()) return false;
    return WriteFile(bytes);
}

// ---- games

bool GamePromo::PromoReady(PromoType kind) {
    for (auto it = _files.rbegin(); it != _files.rend(); ++it)
        if (*it && (*it)->type == kind && (*it)->IsLoaded()) return true;
    return false;
}

std::shared_ptr<LoadedBase> GamePromo::RandomPromo(PromoType kind) {
    std::vector<std::shared_ptr<LoadedBase>> usable;
    for (const auto& picture : _files)
        if (picture && picture->type == kind && picture->IsLoaded()) usable.push_back(picture);
    if (usable.empty()) return nullptr;
    // Stamped only when a picture is really handed out, so a fruitless request does not count as a
    // showing.
    _lastShowTime = Clocks::time();
    const int at = Engine::Random::Stream("promo").Range(0, static_cast<int>(usable.size()));
    // The min keeps the index within the list should the draw return its upper bound.
    return usable[static_cast<size_t>(std::min<int>(at, static_cast<int>(usable.size()) - 1))];
}

std::vector<std::shared_ptr<LoadedBase>> GamePromo::NotLoadedPromos() {
    std::vector<std::shared_ptr<LoadedBase>> missing;
    for (auto it = _files.rbegin(); it != _files.rend(); ++it)
        if (*it && !(*it)->IsLoaded()) missing.push_back(*it);
    return missing;
}

bool GamePromo::CanBeRewarded() const { return !Rewarded && NetworkConfig::CanCheckApp(Bundle); }

void GamePromo::SetClicked(const LoadedBase& picture) {
    Clicked = true;
    LastClickType = picture.type;
    LastClickName = picture.Name;
}

void GamePromo::SetRewarded() {
    // With the click cleared its name and type are no longer saved, and the rewarded flag keeps
    // later taps from being recorded.
    Clicked = false;
    Installed = true;
    Rewarded = true;
    LastClickName.clear();
}

void GamePromo::Delete() {
    for (const auto& picture : _files)
        if (picture) picture->Delete();
    _files.clear();
}

void GamePromo::UpdatePromo(std::vector<std::shared_ptr<LoadedBase>>& pictures, const Engine::JsonArray* files) {
    // Without a list all records go, but Delete is called only for those already at zero.
    if (!files) {
        for (auto it = pictures.rbegin(); it != pictures.rend(); ++it)
            if (*it && (*it)->Percent == 0) (*it)->Delete();
        pictures.clear();
        return;
    }
    // The same marking as for games: with a and b held and b and c listed, a stays at zero and is
    // removed below.
    for (const auto& picture : pictures) picture->Percent = 0;
    for (const Engine::JsonValue& value : *files) {
        const Engine::JsonObject* entry = value.TryObject();
        if (!entry) continue;
        const std::string code = PromoText(*entry, "filecode");
        if (!LoadedBase::IsSafeName(code)) continue;  // it would name a file outside the cache folder
        auto found = std::find_if(pictures.begin(), pictures.end(), [&](const auto& p) { return p->Name == code; });
        std::shared_ptr<LoadedBase> picture;
        // A record found by name is reused, which keeps its texture and remembered length. It also
        // keeps its class, even if the entry now names another format.
        if (found != pictures.end()) {
            picture = *found;
        } else {
            if (PromoText(*entry, "format") == "gif")
                picture = std::make_shared<LoadedGif>();
            else
                picture = std::make_shared<LoadedPromo>();
            picture->Name = code;
            pictures.push_back(picture);
        }
        picture->Deserialize(*entry);
    }
    // Backwards, so that an erase does not shift records still to be examined.
    for (size_t i = pictures.size(); i-- > 0;) {
        if (pictures[i]->Percent != 0) continue;
        pictures[i]->Delete();
        pictures.erase(pictures.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

Engine::JsonObject GamePromo::Serialize() const {
    Engine::JsonObject entry;
    entry.Set("bundle", Bundle);
    entry.Set("store_link", StoreLink);
    entry.Set("name", Name);
    entry.Set("percent", Percent);
    entry.Set("mode", Mode);
    entry.Set("game_id", GameID);
    entry.Set("installed", Installed);
    entry.Set("rewarded", Rewarded);
    entry.Set("clicked", Clicked);
    if (Clicked) {
        entry.Set("l_name", LastClickName);
        entry.Set("l_type", static_cast<int>(LastClickType));
    }
    // A game without pictures writes no list, which is read back as having none.
    if (!_files.empty()) {
        Engine::JsonArray files;
        for (auto it = _files.rbegin(); it != _files.rend(); ++it) files.Add((*it)->Serialize());
        entry.Set("files", std::move(files));
    }
    return entry;
}

void GamePromo::Deserialize(const Engine::JsonObject& entry) {
    Bundle = PromoText(entry, "bundle");
    StoreLink = PromoText(entry, "store_link");
    Name = PromoText(entry, "name");
    Percent = PromoByte(entry, "percent");
    Mode = PromoByte(entry, "mode");
    const Engine::JsonValue* files = entry.Find("files");
    UpdatePromo(_files, files ? files->TryArray() : nullptr);
    // The three flags change only if the entry carries them, so an answer that omits them keeps
    // what this device recorded.
    if (const bool* installed = PromoFlag(entry, "installed")) Installed = *installed;
    if (const bool* rewarded = PromoFlag(entry, "rewarded")) Rewarded = *rewarded;
    if (const bool* clicked = PromoFlag(entry, "clicked")) {
        Clicked = *clicked;
        if (Clicked) {
            if (entry.Has("l_name")) LastClickName = PromoText(entry, "l_name");
            // Checked before the cast, so a number outside 0 to 2 leaves the previous type in
            // place.
            if (auto kind = PromoInt(entry, "l_type"); kind && *kind >= 0 && *kind <= 2)
                LastClickType = static_cast<PromoType>(*kind);
        }
    }
}

}  // namespace Dravik
