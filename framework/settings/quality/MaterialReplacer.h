#pragma once
// Swaps the scene's shared materials for their version at the current quality
// level. Each set names the material the scene's objects use and its four
// versions, low to very high; applying a level copies that version into the
// shared material, so every object drawn with it changes at once.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "engine/scene/render/MaterialDesc.h"
#include "framework/settings/quality/QualityEffectsController.h"

namespace OptionSettings::Quality {

struct GlobalMaterialSet {
    std::string Name;
    engine::MaterialDesc Original;  // as the scene's objects describe it
    std::vector<engine::MaterialDesc> Materials =
        std::vector<engine::MaterialDesc>(4);  // Low, Medium, High, VeryHigh

    void Fields(engine::FieldList& field) {
        field("Name", Name);
        field("Original", Original);
        field("Materials", Materials);
    }
};

/// The material sets of one part of the content.
class SetupMaterialReplace : public engine::Asset {
public:
    std::vector<std::string> BasePaths;  // where the sets were gathered from; not read in play
    std::vector<GlobalMaterialSet> MaterialSets;

    void Fields(engine::FieldList& field) override {
        field("BasePaths", BasePaths);
        field("MaterialSets", MaterialSets);
    }
};

class MaterialReplacer : public SetupQualityEffectBase {
public:
    std::vector<std::shared_ptr<SetupMaterialReplace>> _setups;

    void Fields(engine::FieldList& field) override { field("_setups", _setups); }

    void UpdateQuality() override;

private:
    void Start() override { UpdateQuality(); }
};

}  // namespace OptionSettings::Quality
