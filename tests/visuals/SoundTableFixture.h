#pragma once
// Sound tests on a small sound table of their own, in front of the game's content (its clips and templates), with
// a listener in the scene and the game's audio requests served by the table.
#include <filesystem>
#include <fstream>
#include <string>

#include "../engine/audio/AudioFixture.h"
#include "core/config/DataManager.h"
#include "engine/audio/SoundListener.h"
#include "visuals/sound/Sound.h"

namespace Dravik::Testing {

class SoundTableFixture : public Engine::Testing::AudioFixture {
protected:
    explicit SoundTableFixture(const char* table) : table(table) {}

    void SetUp() override {
        AudioFixture::SetUp();
        root = std::filesystem::temp_directory_path() / ("mendwick-sounds-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "settings");
        std::filesystem::create_directories(root / "tables");
        std::ofstream(root / "settings/DataManager.json")
            << R"({"class": "DataManager", "allAssets": ["tables/TestSounds"]})";
        std::ofstream(root / "tables/TestSounds.json") << table;
        auto roots = Engine::ContentFolders();
        roots.insert(roots.begin(), root);
        Engine::Assets::Main().SetRoots(roots);
        DataManager::Reset();
        DataManager::LoadInstance();
        scene->CreateRoot("Listener")->AddComponent<Engine::SoundListener>();
        Sound::ServeAudioRequests();
    }
    void TearDown() override {
        Sound::StopAll(0);
        DataManager::Reset();
        AudioFixture::TearDown();
        std::filesystem::remove_all(root);
    }

    std::filesystem::path root;

private:
    const char* table;
};

}  // namespace Dravik::Testing
