#pragma once
// Registers the interface components under the names content files use.

namespace engine::ui {

void RegisterUiTypes();

}  // namespace engine::ui
