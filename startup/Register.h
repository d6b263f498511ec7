#pragma once
// The start-up sequence's components, its script state, and the first scene.

namespace startup {

void RegisterStartupTypes();

}  // namespace startup
