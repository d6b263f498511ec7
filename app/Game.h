#pragma once
// The whole program: options, profile, content, component registration, the
// first scene, and either the frame loop or a script.

namespace app {

int RunGame(int argc, char** argv);

}  // namespace app
