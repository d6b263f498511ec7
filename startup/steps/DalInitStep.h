#pragma once
// Sets up the backend client: the game's transfer helper as its transport
// (form POSTs with up to 50 attempts 5 s apart), the device identity, the
// version, the backend address from the remote configuration, the store, this
// game and the current language.

#include <string_view>

#include "backend/wire/Enums.h"
#include "startup/StepsLoader.h"

namespace startup {

/// The backend language whose member name is `name`, letter case included;
/// 0 when there is none.
backend::Language BackendLanguage(std::string_view name);

class DalInitStep : public StepsLoader::Step {
public:
    using Step::Step;
    engine::Routine Act() override;
};

}  // namespace startup
