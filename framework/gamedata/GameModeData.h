#pragma once
// A game mode and the data a drive in it needs: the maps it can be played on
// and whether city traffic is made. Held in the game-data asset's list.

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace GameMode {

enum class GameModeType { None = 0, Free = 1, Traffic = 2, Online = 3, Test = 4 };

struct GameModeData {
    GameModeType _modeType = GameModeType::None;
    std::vector<std::string> _availableMaps;  // scene names
    bool _hasTraffic = false;

    GameModeType ModeType() const { return _modeType; }
    const std::vector<std::string>& AvailableMaps() const { return _availableMaps; }
    bool HasTraffic() const { return _hasTraffic; }

    void Fields(engine::FieldList& field) {
        field("_modeType", _modeType);
        field("_availableMaps", _availableMaps);
        field("_hasTraffic", _hasTraffic);
    }
};

}  // namespace GameMode
