// Skarvel: starts the game, or plays a script against it and quits.

#include "app/Game.h"

int main(int argc, char** argv) {
    return app::RunGame(argc, argv);
}
