// Fennick: the engine runs the program; the game's components register themselves.
#include "engine/app/Program.h"

int main(int argc, char** argv) {
  return fen::RunProgram(argc, argv);
}
