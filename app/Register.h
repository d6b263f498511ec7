#pragma once
// Registers every component and asset type of the engine and the game by the
// names that content files use, and the script state and commands they offer.

namespace engine {
class Runtime;
}

namespace app {

void RegisterAllTypes(engine::Runtime& runtime);

}  // namespace app
