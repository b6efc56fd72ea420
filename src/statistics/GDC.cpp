/*
 * Looks for wasted textures by sampling the scene over and over. CreateCheckObject places the
 * component, OnStart decides whether it runs, and Track repeats Scan for as long as the
 * component's routine lives. A pass first records the distinct textures in use through
 * PlaceTexture, then compares them with the distinct atlas names and writes one log entry for
 * whatever is new. The per-pass lists are emptied around each pass, while the list of reported
 * findings stays and suppresses repeats.
 */
#include "statistics/GDC.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Log.h"
#include "engine/render/sprites/Atlas.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "platform/graphics/Texture.h"
#include "statistics/Statistics.h"

namespace Dravik {

DESCRIBE(GDC)

void GDC::Describe(Engine::Type<GDC>&) {}

namespace {

/// A texture's name in the findings: its atlas, or its number for one of its own.
std::string TextureLabel(const Engine::Texture* texture, const std::string& atlas) {
    return atlas.empty() ? fmt::format("texture {}", texture->Id()) : atlas;
}

/// What an enabled picture on an active object draws from; null for none.
struct DrawnFrom {
    const Engine::Texture* texture = nullptr;
    const Engine::Atlas* atlas = nullptr;
};

DrawnFrom Drawn(const Engine::Ui::Image& image) {
    const Engine::Sprite* sprite = image.Sprite();
    return {image.MainTexture(), sprite ? sprite->atlas : nullptr};
}

// A raw image has no sprite and so no atlas; its texture is recorded as one of its own.
DrawnFrom Drawn(const Engine::RawImage& image) { return {image.MainTexture(), nullptr}; }

DrawnFrom Drawn(const Engine::SpriteRenderer& renderer) {
    // Each check returns an empty result, which PlaceTexture ignores. A renderer therefore
    // contributes a texture only together with its atlas.
    if (renderer.GetSprite().Empty()) return {};
    const auto sprite = renderer.GetSprite().Load();
    // Only what is on the device already: the scan never loads a texture.
    if (!sprite || !sprite->atlas || !sprite->atlas->TextureLoaded()) return {};
    return {sprite->atlas->Texture(), sprite->atlas};
}

template <typename T>
void Collect(std::vector<T*>& out) {
    Engine::World::Main().FindComponents(out);
    // Removes disabled components and those on inactive objects, so that only pictures in use
    // count.
    std::erase_if(out, [](T* c) { return !c->IsActiveAndEnabled(); });
}

}  // namespace

void GDC::CreateCheckObject() {
    std::vector<GDC*> existing;
    Engine::World::Main().FindComponents(existing, true);
    Engine::Scene* scene = Engine::World::Main().ActiveScene();
    // Without an active scene nothing is created and the start scene stays unset, so a later call
    // can still succeed.
    if (!existing.empty() || !scene) return;
    // Track compares against this name, so it is stored before the component that runs Track is
    // added.
    startScene = scene->Name();
    Engine::Node* node = scene->CreateRoot("Atlas Counter");
    node->AddComponent<GDC>();
    Engine::World::Main().KeepAcrossScenes(*node);
}

void GDC::OnStart() {
    // Read once, at start: turning the remote log on later does not bring the object back.
    if (!Statistics::isFirstWaveLog()) {
        GetNode().Destroy();
        return;
    }
    StartRoutine(Track());
}

Engine::Routine GDC::Track() {
    // True once the active scene has another name than the one the object was created in. A moment
    // without an active scene counts as not yet past.
    auto past = [] {
        const Engine::Scene* scene = Engine::World::Main().ActiveScene();
        return scene && scene->Name() != startScene;
    };
    while (!past()) co_await Engine::RealSeconds(1);
    // One more second after the change lets the new scene settle before the first pass.
    co_await Engine::RealSeconds(1);
    for (;;) {
        co_await Scan();
        co_await Engine::RealSeconds(0.1);
    }
}

void GDC::PlaceTexture(const Engine::Texture* texture, const Engine::Atlas* atlas) {
    // A texture shared by many pictures is recorded once, at its first picture.
    if (!texture || std::ranges::find(_textures, texture) != _textures.end()) return;
    _textures.push_back(texture);
    const std::string name = atlas ? atlas->Name() : std::string();
    // Pushed together with _textures, so index i means the same texture in both lists; Scan relies
    // on that.
    recorded.push_back({name, TextureLabel(texture, name), texture->Width() + texture->Height()});
    // Atlas names are kept once each: two textures of an atlas "ui" make two entries in _textures
    // but one here.
    if (!name.empty() && std::ranges::find(_atlases, name) == _atlases.end()) _atlases.push_back(name);
}

std::string GDC::Hierarchy(const Engine::Node& node) {
    std::string path = node.Name();
    // Climbs to the root, putting each parent in front: "Icon", then "Panel.Icon", then
    // "Canvas.Panel.Icon".
    for (const Engine::Node* parent = node.Parent(); parent; parent = parent->Parent())
        path = parent->Name() + "." + path;
    return path;
}

namespace {

template <typename T>
std::vector<Engine::Ref<T>> HeldPictures(const std::vector<T*>& found) {
    return std::vector<Engine::Ref<T>>(found.begin(), found.end());
}

}  // namespace

Engine::Routine GDC::Scan() {
    _textures.clear();
    _atlases.clear();
    recorded.clear();
    std::vector<Engine::Ui::Image*> foundImages;
    std::vector<Engine::RawImage*> foundRaw;
    std::vector<Engine::SpriteRenderer*> foundRenderers;
    Collect(foundImages);
    Collect(foundRaw);
    Collect(foundRenderers);
    // Held, not pointed at: a picture destroyed between two frames of the pass is passed over.
    const auto images = HeldPictures(foundImages);
    const auto rawImages = HeldPictures(foundRaw);
    const auto renderers = HeldPictures(foundRenderers);
    int examined = 0;
    // One counter runs through all three loops, so the wait falls on pictures 12, 24 and so on,
    // whatever their kind. Destroyed pictures count as well.
    auto pace = [&examined] { return ++examined % kPerFrame == 0; };
    for (const auto& image : images) {
        if (image) PlaceTexture(Drawn(*image).texture, Drawn(*image).atlas);
        if (pace()) co_await Engine::NextFrame();
    }
    for (const auto& image : rawImages) {
        if (image) PlaceTexture(Drawn(*image).texture, nullptr);
        if (pace()) co_await Engine::NextFrame();
    }
    for (const auto& renderer : renderers) {
        if (renderer) {
            const DrawnFrom from = Drawn(*renderer);
            PlaceTexture(from.texture, from.atlas);
        }
        if (pace()) co_await Engine::NextFrame();
    }
    std::string findings;
    // With as many atlas names as textures, each texture has an atlas to itself and there is
    // nothing to report. Three textures against two names mean that an atlas has several textures
    // or that a texture has none.
    if (_atlases.size() < _textures.size()) {
        for (const std::string& atlas : _atlases) {
            const auto count = std::ranges::count(recorded, atlas, &Recorded::atlas);
            // Fewer than two textures under a name is the normal case, and a name already reported
            // is not repeated in later passes.
            if (count < 2 || std::ranges::find(_reported, atlas) != _reported.end()) continue;
            _reported.push_back(atlas);
            findings += fmt::format("\r\nAtlas {}: {}\r\n", atlas, count);
            co_await Engine::NextFrame();
        }
        for (size_t i = 0; i < _textures.size(); ++i) {
            // Only compared with other pointers from here on, never followed, because the texture
            // may be gone since it was recorded.
            const Engine::Texture* texture = _textures[i];
            // Atlas textures were handled above. Large ones are left out by width plus height:
            // 1024 by 1024 gives 2048 and is examined, 2048 by 1024 gives 3072 and is skipped.
            if (!recorded[i].atlas.empty() || recorded[i].size > 3000) continue;
            std::string list;
            auto note = [&](const Engine::Node& node) {
                const std::string path = Hierarchy(node);
                // Findings are remembered by path, so two objects with the same path are reported
                // as one.
                if (std::ranges::find(_reported, path) != _reported.end()) return;
                _reported.push_back(path);
                list += "\r\n" + path;
            };
            // Searches the held pictures again for users of this texture. Sprite renderers are
            // left out, as they bring in textures only along with an atlas.
            for (const auto& image : images)
                if (image && Drawn(*image).texture == texture) note(image->GetNode());
            for (const auto& image : rawImages)
                if (image && image->MainTexture() == texture) note(image->GetNode());
            // Empty when the users were all reported before or no longer draw from it.
            if (list.empty()) continue;
            findings += "\r\n" + recorded[i].label + ": " + list + "\r\n";
            co_await Engine::NextFrame();
        }
    }
    // A pass without new findings logs nothing, which keeps the endless repetition quiet.
    if (!findings.empty()) {
        std::string summary = fmt::format("textures: {} .. ", _textures.size());
        for (const Recorded& texture : recorded) summary += texture.label + "; ";
        Engine::Log::Error(summary + findings);
    }
    // The raw texture pointers are not kept through the wait between passes.
    _textures.clear();
    _atlases.clear();
    recorded.clear();
}

}  // namespace Dravik
