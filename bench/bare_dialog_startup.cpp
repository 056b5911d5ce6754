// The smallest Qt dialog program: one empty dialog, of the size given
// (width and height in pixels, by default the game's main window's), open until
// it is closed. The yardstick for the game's start-up in startup_bench.py.

#include <cstdlib>

#include <QApplication>
#include <QDialog>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QDialog dialog;
  dialog.resize(argc > 2 ? std::atoi(argv[1]) : 621, argc > 2 ? std::atoi(argv[2]) : 461);
  dialog.exec();
  return 0;
}
