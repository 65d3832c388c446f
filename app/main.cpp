#include "app/GameRun.h"
#include "app/RunOptions.h"

int main(int argc, char** argv) {
  app::RunOptions options;
  if (auto stop = app::parseCommandLine(argc, argv, options)) return *stop;
  return app::runGame(options);
}
