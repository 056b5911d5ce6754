// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The smallest Qt dialog programs: one empty dialog, of the size given (width
// and height in pixels, by default the game's main window's), open until it is
// closed; given a text as well, the dialog shows it in one label, the least a
// program that draws any text must do. The yardsticks for the game's start-up
// in startup_bench.py.

#include <cstdlib>

#include <QApplication>
#include <QDialog>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QDialog dialog;
  dialog.resize(argc > 2 ? std::atoi(argv[1]) : 621, argc > 2 ? std::atoi(argv[2]) : 461);
  if (argc > 3) {
    auto* label = new QLabel(QString::fromLocal8Bit(argv[3]), &dialog);
    label->move(20, 20);
  }
  dialog.exec();
  return 0;
}
