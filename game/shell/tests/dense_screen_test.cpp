// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>
#include <functional>
#include <memory>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "game/board/board_dialog.h"
#include "game/resources/game_resources.h"
#include "game/resources/resource_ids.h"
#include "game/shell/end_banners.h"
#include "game/shell/main_dialog.h"
#include "platform/clock.h"
#include "platform/dialog_template.h"
#include "platform/geometry.h"
#include "platform/qt_bridge.h"
#include "platform/resource_pixels.h"
#include "platform/services.h"
#include "tests/support/widget_support.h"

// Run with QT_SCALE_FACTOR at 1.25, 1.5, 2 or 3 (set by CTest): the windows
// keep their layout in window pixels, and their pictures show the art drawn
// for three device pixels to each window pixel at 3, else for two: as it is at
// 2 and 3, scaled down smoothly at 1.25 and 1.5; never the plain art blown up.

using namespace game;
using testsupport::Client;
using testsupport::Control;

namespace {

qreal Scale() { return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(); }
// The scale the art on screen was drawn for.
int Drawn() { return Scale() > 2 ? 3 : 2; }

// What the window shows, in device pixels.
QImage Grab(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The art generator's pictures, read as files: the plain one and the one
// drawn for the screen.
// A picture with words in it is carried compressed, like the finer drawings.
QImage PlainArt(int id) {
  const QResource resource(QStringLiteral(":/pixels/%1.rgb32").arg(id));
  if (!resource.isValid())
    return QImage(QStringLiteral(":/pixels/%1.png").arg(id), "png").convertToFormat(QImage::Format_RGB32);
  return platform::DecodeResourcePixels(resource.data(), resource.size()).copy();
}
QImage SharpArt(int id) {
  return QImage(QStringLiteral(":/pixels/%1@%2x.png").arg(id).arg(Drawn()), "png")
      .convertToFormat(QImage::Format_RGB32);
}

// How far what the window shows over window pixels `area` lies from `art`
// (any size, drawn over the area): the share of device pixels off by more
// than a rounding. Device pixels whose window pixel `skip` names are left out.
double Compare(const QImage& shown, QRect area, const QImage& art, const std::function<bool(QPoint)>& skip) {
  const qreal scale = Scale();
  // The art as a painter shows it over the area, smoothly scaled, on the
  // same device pixels.
  QImage expected(shown.size(), QImage::Format_RGB32);
  expected.setDevicePixelRatio(scale);
  {
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(area), art);
  }
  // The device pixels wholly inside the area.
  const QRect device(QPoint(int(std::ceil(area.left() * scale)), int(std::ceil(area.top() * scale))),
                     QPoint(int((area.right() + 1) * scale) - 1, int((area.bottom() + 1) * scale) - 1));
  qint64 off = 0;
  qint64 total = 0;
  for (int y = device.top(); y <= device.bottom(); ++y) {
    for (int x = device.left(); x <= device.right(); ++x) {
      if (skip(QPoint(int(x / scale), int(y / scale)))) continue;
      const QRgb a = shown.pixel(x, y);
      const QRgb b = expected.pixel(x, y);
      const int d = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
      if (d > 3 * 2) ++off;
      ++total;
    }
  }
  return total == 0 ? 1.0 : double(off) / double(total);
}

// Whether `shown` has the sharp art over `area`, and not the plain art blown up.
void ExpectSharpArt(
    const QImage& shown, QRect area, int id, QRect part,
    const std::function<bool(QPoint)>& skip = [](QPoint) { return false; }) {
  const double sharp =
      Compare(shown, area, SharpArt(id).copy(QRect(part.topLeft() * Drawn(), part.size() * Drawn())), skip);
  const double blownUp = Compare(shown, area, PlainArt(id).copy(part), skip);
  // Device pixel for device pixel the sharp art as the painter draws it;
  // the plain art scaled up would show otherwise.
  QCOMPARE(sharp, 0.0);
  QVERIFY2(blownUp > 0.05, qPrintable(QString::number(blownUp)));
}

// Whether `at` lies on the outermost pixels of `rect`, where a frame is drawn.
bool OnEdgeOf(const QRect& rect, QPoint at) { return rect.contains(at) && !rect.adjusted(1, 1, -1, -1).contains(at); }

}  // namespace

class DenseScreenTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testsupport::TestEnvironment> m_world;

 private slots:
  void initTestCase() {
    QVERIFY2(QList<qreal>({1.25, 1.5, 2, 3}).contains(Scale()),
             "run through CTest, which sets QT_SCALE_FACTOR to 1.25, 1.5, 2 or 3");
  }

  void init() { m_world = std::make_unique<testsupport::TestEnvironment>(); }
  void cleanup() { m_world.reset(); }

  void mainWindowKeepsItsLayoutAndItsTitleStaysSharp() {
    MainDialog dialog;
    QImage shown;
    QSize client;
    QStringList misplaced;
    QRect start;
    qreal ratio = 0;
    platform::RunAfter(1, [&] {
      ratio = testsupport::Window(dialog)->devicePixelRatioF();
      client = Client(dialog)->size();
      // Every control where its dialog units put it, as on any screen.
      for (const platform::ControlTemplate& control : MainDialogTemplate().controls) {
        const platform::Rect r = platform::DialogUnitsToPixels(control.units);
        if (Control(dialog, control.id)->geometry() != QRect(r.x, r.y, r.width, r.height)) {
          misplaced << QString::number(control.id);
        }
      }
      start = Control(dialog, IDC_START)->geometry();
      shown = Grab(Client(dialog));
      dialog.EndDialog(platform::IDCANCEL);
    });
    dialog.DoModal();

    QCOMPARE(ratio, Scale());
    QCOMPARE(client, QSize(621, 440));  // 414 x 271 dialog units
    QCOMPARE(misplaced, QStringList());
    QCOMPARE(shown.size(), (QSizeF(621, 440) * Scale()).toSize());
    // The title art above the leader board, where nothing but the start
    // area's frame lies over it.
    const QRect title(0, 0, 620, 240);
    ExpectSharpArt(shown, title, IDB_TITLE, title, [&](QPoint at) { return OnEdgeOf(start, at); });
    if (Scale() == 2) {
      // The frame itself is black, device pixel for device pixel.
      QImage black(title.size(), QImage::Format_RGB32);
      black.fill(Qt::black);
      QCOMPARE(Compare(shown, title, black, [&](QPoint at) { return !OnEdgeOf(start, at); }), 0.0);
    }
  }

  void boardCardsAndFrameStaySharp() {
    board::BoardDialog dialog;
    QImage shown;
    QRect back;
    platform::RunAfter(10, [&] { testsupport::Click(dialog.levelStartDialog(), IDC_LEVEL_START); });
    platform::RunAfter(4200, [&] {
      // A back away from the top-left place, where the focus ring lies.
      for (int card = 0; card < 12; ++card) {
        back = Control(dialog, IDC_CARD_BACK0 + card)->geometry();
        if (back.topLeft() != QPoint(60, 0)) break;
      }
      shown = Grab(Client(dialog));
      testsupport::Key(dialog, Qt::Key_Return);
    });
    dialog.Run({.level = 1, .stage = 1, .previewMs = 4000, .timeFactor = 3, .lives = 3});

    QCOMPARE(back.size(), QSize(125, 125));
    // A card back is a picture control of its own; the side bar is painted.
    ExpectSharpArt(shown, back, IDB_CARD_BACK, QRect(0, 0, 125, 125));
    ExpectSharpArt(shown, QRect(0, 0, 60, 370), IDB_SIDE_BAR, QRect(0, 0, 60, 370));
  }

  // A card picture's drawing at twice the size lies beside it, for any dense
  // screen; one that is some other picture (the plain file replaced, the old
  // drawing left) is passed over for the plain file.
  void cardPictureTakesItsSharpDrawingOnlyWhenItIsTheSamePicture() {
    QTemporaryDir folder;
    QImage plain(125, 125, QImage::Format_RGB32);
    plain.fill(QColor(200, 40, 40));
    QImage sharp(250, 250, QImage::Format_RGB32);
    sharp.fill(QColor(200, 40, 40));
    sharp.setPixelColor(1, 1, Qt::white);  // a detail only the sharp drawing has
    QImage other(250, 250, QImage::Format_RGB32);
    other.fill(QColor(30, 30, 200));
    QVERIFY(plain.save(folder.filePath("Pic1.bmp"), "BMP") && sharp.save(folder.filePath("Pic1@2x.bmp"), "BMP"));
    QVERIFY(plain.save(folder.filePath("Pic2.bmp"), "BMP") && other.save(folder.filePath("Pic2@2x.bmp"), "BMP"));

    const platform::Bitmap same = platform::Bitmap::FromFile(folder.filePath("Pic1.bmp").toStdString(), 125, 125);
    const platform::Bitmap replaced = platform::Bitmap::FromFile(folder.filePath("Pic2.bmp").toStdString(), 125, 125);
    for (const platform::Bitmap* card : {&same, &replaced}) {
      QCOMPARE(card->GetSize().width, 125);
      QCOMPARE(platform::ImageOf(*card)->size(), QSize(125, 125) * Drawn());
      QCOMPARE(card->PixelAt(60, 60), 0xC82828u);
    }
    // The detail is there (at 3, scaled from the drawing at 2), and not on the replaced one.
    QVERIFY(platform::ImageOf(same)->pixel(1, 1) != platform::ImageOf(replaced)->pixel(1, 1));
    if (Drawn() == 2) QCOMPARE(platform::ImageOf(same)->pixel(1, 1), qRgb(255, 255, 255));
  }

  void bannerPicturesStaySharp_data() {
    QTest::addColumn<int>("bitmap");
    QTest::newRow("game over") << IDB_GAME_OVER;
    QTest::newRow("completed") << IDB_COMPLETED;
  }
  void bannerPicturesStaySharp() {
    QFETCH(int, bitmap);
    std::unique_ptr<platform::Dialog> banner;
    if (bitmap == IDB_GAME_OVER) banner = std::make_unique<GameOverDialog>();
    if (bitmap == IDB_COMPLETED) banner = std::make_unique<GameCompletedDialog>();
    QImage shown;
    QSize client;
    platform::RunAfter(1, [&] {
      client = Client(*banner)->size();
      shown = Grab(Client(*banner));
    });
    banner->DoModal();
    QCOMPARE((QSizeF(client) * Scale()).toSize(), shown.size());
    const QSize art = PlainArt(bitmap).size();
    const QRect visible(0, 0, std::min(art.width(), client.width()), std::min(art.height(), client.height()));
    ExpectSharpArt(shown, visible, bitmap, visible);
  }
};

QTEST_MAIN(DenseScreenTest)
#include "dense_screen_test.moc"
