#pragma once
// Which scene start-up opens when it is done: "MainMenu". Until the main menu
// scene is part of the content, the driving scenes stand in, in this order:
// "City", then "ProvingGround". This is the one place that knows; once
// "MainMenu" exists the fallback is never taken and can be deleted.

#include <string>

namespace startup {

inline constexpr const char* kMainMenuScene = "MainMenu";
inline constexpr const char* kMainMenuStandIns[] = {"City", "ProvingGround"};

/// "MainMenu" when it exists, else the first stand-in that does; empty when
/// none does.
std::string MenuSceneToLoad();

}  // namespace startup
