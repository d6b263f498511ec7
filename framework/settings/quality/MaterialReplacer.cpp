/*
 * Overwrites the contents of each shared material with the variant for the current level; empty
 * setups, originals without a shared material and sets lacking that level are passed over.
 */
#include "framework/settings/quality/MaterialReplacer.h"

namespace OptionSettings::Quality {

void MaterialReplacer::UpdateQuality() {
    const size_t level = static_cast<size_t>(QualityEffectsController::CurrentQualityLevel());
    for (const auto& setup : _setups) {
        if (!setup) continue;
        for (const GlobalMaterialSet& set : setup->MaterialSets) {
            engine::MaterialPtr shared = set.Original.Shared();
            if (shared && level < set.Materials.size()) *shared = *set.Materials[level].Make();
        }
    }
}

}  // namespace OptionSettings::Quality
