// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/services.h"
#include "platform/sound/sound_backend.h"

#include <cstdint>
#include <memory>
#include <string>

#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

namespace {

QByteArray Le16(std::uint16_t value) { return QByteArray(1, char(value & 0xFF)) + QByteArray(1, char(value >> 8)); }
QByteArray Le32(std::uint32_t value) { return Le16(value & 0xFFFF) + Le16(value >> 16); }

struct WaveShape {
  std::uint16_t tag = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 22050;
  std::uint16_t bits = 16;
  std::int32_t blockAlign = -1;  // -1: what channels and bits make
  std::uint32_t formatLength = 16;
  std::uint32_t dataClaimed = 2000;
  int dataPresent = 2000;
  bool dataFirst = false;
};

// A RIFF/WAVE file of the given shape, with a chunk the player must step over.
QByteArray Wave(const WaveShape& shape) {
  const std::uint16_t align =
      shape.blockAlign >= 0 ? std::uint16_t(shape.blockAlign) : std::uint16_t(shape.channels * shape.bits / 8);
  QByteArray format = "fmt " + Le32(shape.formatLength) + Le16(shape.tag) + Le16(shape.channels) + Le32(shape.rate) +
                      Le32(shape.rate * align) + Le16(align) + Le16(shape.bits);
  if (shape.formatLength > 16 && shape.formatLength < 64) format += QByteArray(int(shape.formatLength - 16), '\0');
  const QByteArray list = "LIST" + Le32(5) + "INFOx" + QByteArray(1, '\0');
  const QByteArray data = "data" + Le32(shape.dataClaimed) + QByteArray(shape.dataPresent, '\x20');
  const QByteArray body = "WAVE" + (shape.dataFirst ? data + format : list + format + data);
  return "RIFF" + Le32(std::uint32_t(body.size())) + body;
}

}  // namespace

class ServicesTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir m_folder;

  std::string Write(const QByteArray& bytes) {
    const QString path = m_folder.filePath(QString("sound%1.wav").arg(m_written++));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(bytes);
    return path.toStdString();
  }
  int m_written = 0;

 private slots:
  void soundFilesAreCheckedBeforeTheyArePlayed_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("playable");
    QTest::newRow("pcm 16-bit mono") << Wave({}) << true;
    QTest::newRow("pcm 8-bit stereo") << Wave({.channels = 2, .bits = 8}) << true;
    QTest::newRow("longer format chunk") << Wave({.formatLength = 18}) << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("only the riff header") << QByteArray("RIFF\x04\0\0\0WAVE", 12) << false;
    QTest::newRow("not riff") << QByteArray("ID3\x03 this is an mp3") << false;
    QTest::newRow("riff but not wave") << QByteArray("RIFF\x04\0\0\0AVI LIST") << false;
    QTest::newRow("no channels") << Wave({.channels = 0}) << false;
    QTest::newRow("no sample rate") << Wave({.rate = 0}) << false;
    QTest::newRow("absurd sample rate") << Wave({.rate = 0xFFFFFFFFu}) << false;
    QTest::newRow("7-bit samples") << Wave({.bits = 7}) << false;
    QTest::newRow("no bits") << Wave({.bits = 0}) << false;
    QTest::newRow("block size that does not fit") << Wave({.blockAlign = 3}) << false;
    QTest::newRow("compressed format") << Wave({.tag = 2}) << false;
    QTest::newRow("format chunk too short") << Wave({.formatLength = 12}) << false;
    QTest::newRow("format chunk claims 2 GB") << Wave({.formatLength = 0x7FFFFFF0u}) << false;
    QTest::newRow("data claims 4 GB") << Wave({.dataClaimed = 0xFFFFFFF0u}) << false;
    QTest::newRow("data cut short") << Wave({.dataClaimed = 2000, .dataPresent = 1000}) << false;
    QTest::newRow("no samples") << Wave({.dataClaimed = 0, .dataPresent = 0}) << false;
    QTest::newRow("data before format") << Wave({.dataFirst = true}) << false;
  }
  void soundFilesAreCheckedBeforeTheyArePlayed() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, playable);
    QCOMPARE(IsPlayableWave(Write(bytes)), playable);
  }

  void folderAndMissingFileAreNotSounds() {
    QVERIFY(!IsPlayableWave(m_folder.path().toStdString()));
    QVERIFY(!IsPlayableWave(m_folder.filePath("missing.wav").toStdString()));
    QVERIFY(!IsPlayableWave("/dev/zero"));
  }

  // The real player, with no sound device: damaged files are silence and
  // never reach the decoder, with or without the default beep. The sound
  // module does not lie beside this test, so a sound that does reach for it
  // is told "No sounds".
  void realPlayerSurvivesDamagedSoundsWithoutADevice() {
    ReleaseSounds();  // the module is looked for again on the next sound
    QTest::failOnWarning(QRegularExpression("^No sounds"));
    const QList<QByteArray> damaged = {Wave({.channels = 0}), Wave({.bits = 7}), Wave({.dataClaimed = 0xFFFFFFF0u}),
                                       Wave({.formatLength = 0x7FFFFFF0u}), QByteArray("RIFF\x04\0\0\0WAVE", 12)};
    for (const QByteArray& bytes : damaged) {
      const std::string path = Write(bytes);
      PlaySound(path, SND_ASYNC | SND_NODEFAULT);
      QCoreApplication::processEvents();
      PlaySound(path, SND_ASYNC);
      QCoreApplication::processEvents();
    }
    PlaySound(m_folder.filePath("missing.wav").toStdString(), SND_ASYNC | SND_NODEFAULT);
    QCoreApplication::processEvents();

    // A good file does reach for the module, once.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^No sounds"));
    PlaySound(Write(Wave({})), SND_ASYNC | SND_NODEFAULT);
    PlaySound(Write(Wave({})), SND_ASYNC | SND_NODEFAULT);
    ReleaseSounds();
  }

  // The program looks the sound module up beside itself and makes its player
  // through one entry point; the module plays a good file and stops it.
  void soundModuleMakesAPlayer() {
    QLibrary module(QStringLiteral(BRINDLE_SOUND_MODULE));
    const auto create = reinterpret_cast<CreateSoundPlayer>(module.resolve(kSoundBackendEntry));
    QVERIFY2(create != nullptr, qPrintable(module.errorString()));
    QCOMPARE(QFileInfo(module.fileName()).fileName(), QString(kSoundModuleFile));
    std::unique_ptr<SoundPlayer> player(create());
    QVERIFY(!player->IsPlaying());
    // A file of its own for each sound: without a device, a file the sound
    // system has read before may be given up at once.
    player->Play(Write(Wave({})), SND_ASYNC);
    QVERIFY(player->IsPlaying());
    player->Stop();
    QVERIFY(!player->IsPlaying());
    player->Play(Write(Wave({})), SND_ASYNC);  // a stopped player plays again
    QVERIFY(player->IsPlaying());
    QCoreApplication::processEvents();
    player->Stop();
    QVERIFY(!player->IsPlaying());
  }
};

QTEST_MAIN(ServicesTest)
#include "services_test.moc"
