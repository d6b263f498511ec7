#pragma once
// Shared set-up of the vehicle tests: fresh globals, a player store in memory
// and content read from a scratch folder or the project's content.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/Statics.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Prefs.h"
#include "vehicle/Register.h"

class VehicleDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetStatics();
        Tovr::RegisterVehicleTypes();
        dir = std::filesystem::temp_directory_path() /
              ("skarvel-vehicle-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::Resources::SetRoots({dir});
        OpenStore();
    }
    void TearDown() override {
        engine::PlayerPrefs::Install(nullptr);
        store.reset();
        engine::ResetStatics();
        std::filesystem::remove_all(dir);
    }

    /// Opens the store file again, as a restarted game would.
    void OpenStore() {
        engine::PlayerPrefs::Install(nullptr);
        store.reset();
        store = std::make_shared<engine::Prefs>(dir / "prefs.db");
        engine::PlayerPrefs::Install(store);
    }

    void Write(const std::string& path, const std::string& text) {
        auto file = dir / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    /// A catalogue of the given ids, each with `levels` upgrade levels; the
    /// level-n factors are 1 + 0.1 n (engine) and 1 + 0.05 n (the others).
    static std::string Catalogue(std::initializer_list<int> ids, int levels = 5) {
        std::string cars;
        int sequence = 0;
        for (int id : ids) {
            std::string upgrades;
            for (int n = 0; n < levels; ++n) {
                if (n) upgrades += ",";
                upgrades += "{\"General\": {\"PriceType\": 1, \"Level\": " + std::to_string(n) +
                            ", \"Price\": " + std::to_string(100 * n) +
                            "}, \"Engine\": " + std::to_string(1 + 0.1 * n) +
                            ", \"Transmission\": " + std::to_string(1 + 0.05 * n) +
                            ", \"Suspension\": " + std::to_string(1 + 0.05 * n) +
                            ", \"Tires\": " + std::to_string(1 + 0.05 * n) + "}";
            }
            if (!cars.empty()) cars += ",";
            cars += "{\"Id\": " + std::to_string(id) +
                    ", \"General\": {\"Rate\": {\"Acceleration\": 2, \"Speed\": 3, \"Handling\": "
                    "4}, \"SequenceNumber\": " +
                    std::to_string(++sequence) + "}, \"UpgradeLevels\": [" + upgrades + "]}";
        }
        return "{\"type\": \"CarStorageNew\", \"Cars\": [" + cars + "]}";
    }

    std::filesystem::path dir;
    std::shared_ptr<engine::Prefs> store;
};
