/*
 * Each test starts and ends with the asset store, the registry and the bundle statics reset, so
 * that nothing loaded by one test can answer a lookup in the next. The folder belongs to the
 * fixture object and so to a single test.
 */
#pragma once
// A content folder written by the test, made the asset store's only root, and a clean registry.
#include <fstream>
#include <string_view>

#include <gtest/gtest.h>

#include "../platform/TempFolder.h"
#include "core/config/BundleManager.h"
#include "core/config/CurrentBundle.h"
#include "core/config/DataManager.h"
#include "engine/assets/Assets.h"

namespace Dravik::Testing {

class ConfigFixture : public ::testing::Test {
protected:
    void SetUp() override { Restart(); }
    void TearDown() override {
        Engine::Assets::Main().Clear();
        Engine::Assets::Main().SetRoots({});
        DataManager::Reset();
        BundleManager::Reset();
        CurrentBundle::platform(PlatformType::NONE);
    }
    void Restart() {
        // The cleanup comes first, so a restart halfway through a test reads the files it wrote
        // afresh.
        TearDown();
        Engine::Assets::Main().SetRoots({folder.Path()});
    }
    void Write(std::string_view relative, std::string_view text) {
        const auto path = folder / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    Engine::Testing::TempFolder folder;
};

}  // namespace Dravik::Testing
