#include <functional>
#include <memory>

#include <QImage>
#include <QPixmap>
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
#include "platform/services.h"
#include "tests/support/widget_support.h"

// Run with QT_SCALE_FACTOR=2 (set by CTest): two device pixels to each of the
// windows' pixels. The windows keep their layout, and every pixel of the art
// becomes a clean 2 x 2 block of its own colour, never a blend of neighbours.

using namespace game;
using testsupport::Client;
using testsupport::Control;

namespace {

// What the window shows, in device pixels.
QImage Grab(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Pixels of `shown` (device pixels, at twice the size) that are not a 2 x 2
// block of the art's colour, over the art's area at `origin` (window pixels);
// areas under controls are left out by `skip`.
int BlurredPixels(const QImage& shown, const QImage& art, QPoint origin, const std::function<bool(QPoint)>& skip) {
  int wrong = 0;
  for (int y = 0; y < art.height(); ++y) {
    for (int x = 0; x < art.width(); ++x) {
      const QPoint at = origin + QPoint(x, y);
      if (skip(at)) continue;
      const QRgb expected = art.pixel(x, y) | 0xFF000000u;
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          if ((shown.pixel(2 * at.x() + dx, 2 * at.y() + dy) | 0xFF000000u) != expected) ++wrong;
        }
      }
    }
  }
  return wrong;
}

QImage Art(int id) { return platform::ImageOf(platform::Bitmap::FromResource(id))->copy(); }

// Whether `at` lies on the outermost pixels of `rect`, where a frame is drawn.
bool OnEdgeOf(const QRect& rect, QPoint at) { return rect.contains(at) && !rect.adjusted(1, 1, -1, -1).contains(at); }

}  // namespace

class DenseScreenTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testsupport::TestEnvironment> m_world;

 private slots:
  void initTestCase() {
    QVERIFY2(qgetenv("QT_SCALE_FACTOR") == "2", "run through CTest, which sets QT_SCALE_FACTOR=2");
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

    QCOMPARE(ratio, 2.0);
    QCOMPARE(client, QSize(621, 440));  // 414 x 271 dialog units
    QCOMPARE(misplaced, QStringList());
    QCOMPARE(shown.size(), QSize(2 * 621, 2 * 440));
    // The title art above the leader board, where nothing but the start
    // area's frame lies over it; the frame itself is black, pixel for pixel.
    const QImage title = Art(IDB_TITLE).copy(0, 0, 620, 240);
    QCOMPARE(BlurredPixels(shown, title, QPoint(0, 0), [&](QPoint at) { return OnEdgeOf(start, at); }), 0);
    QImage black(title.size(), QImage::Format_RGB32);
    black.fill(Qt::black);
    QCOMPARE(BlurredPixels(shown, black, QPoint(0, 0), [&](QPoint at) { return !OnEdgeOf(start, at); }), 0);
  }

  void boardCardsAndFrameStaySharp() {
    board::BoardDialog dialog;
    QImage shown;
    QRect back;
    platform::RunAfter(10, [&] { testsupport::Click(dialog.levelStartDialog, IDC_LEVEL_START); });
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
    QCOMPARE(BlurredPixels(shown, Art(IDB_CARD_BACK), back.topLeft(), [](QPoint) { return false; }), 0);
    QCOMPARE(BlurredPixels(shown, Art(IDB_SIDE_BAR).copy(0, 0, 60, 370), QPoint(0, 0), [](QPoint) { return false; }),
             0);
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
    QCOMPARE(client * 2, shown.size());
    const QImage art = Art(bitmap);
    const QImage visible =
        art.copy(0, 0, std::min(art.width(), client.width()), std::min(art.height(), client.height()));
    QCOMPARE(BlurredPixels(shown, visible, QPoint(0, 0), [](QPoint) { return false; }), 0);
  }
};

QTEST_MAIN(DenseScreenTest)
#include "dense_screen_test.moc"
