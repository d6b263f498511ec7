#pragma once
// Registers the engine's own component types by the names content uses, and
// adds the systems that draw, step physics and play sound to a runtime.

namespace engine {

class Runtime;

void RegisterEngineTypes();
void AddEngineSystems(Runtime& runtime);

}  // namespace engine
