// The smallest Qt dialog program: opens one empty dialog of the main window's
// size and closes it once it has been painted. The yardstick for the game's start-up.

#include <QApplication>
#include <QDialog>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QDialog dialog;
  dialog.resize(621, 440);
  QTimer::singleShot(0, &dialog, [&dialog] {
    dialog.repaint();
    dialog.reject();
  });
  dialog.exec();
  return 0;
}
