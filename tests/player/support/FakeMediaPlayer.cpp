#include "FakeMediaPlayer.h"

#include "Journal.h"

FakeMediaPlayer::FakeMediaPlayer(QWidget* parent, Journal& journal)
    : m_journal(journal)
    , m_view(new QWidget(parent)) {
    m_view->setObjectName(QStringLiteral("AMov1"));
}

void FakeMediaPlayer::setMediaPath(const QString& path) {
    m_journal.add(QStringLiteral("media: setMediaPath(%1)").arg(path));
    m_path = path;
}

void FakeMediaPlayer::setPlaybackRate(double rate) {
    m_journal.add(QStringLiteral("media: setPlaybackRate(%1)").arg(rate));
}

void FakeMediaPlayer::setVolumeLevel(int level) {
    m_journal.add(QStringLiteral("media: setVolumeLevel(%1)").arg(level));
}

void FakeMediaPlayer::setWaveOutVolume(quint16 left, quint16 right) {
    m_journal.add(
        QStringLiteral("media: setWaveOutVolume(%1, %2)").arg(left, 0, 16).arg(right, 0, 16));
}

void FakeMediaPlayer::setDisplayForeColor(quint32 bgr) {
    m_journal.add(QStringLiteral("media: setDisplayForeColor(%1)").arg(bgr));
    m_fore = bgr;
}

void FakeMediaPlayer::setDisplayBackColor(quint32 bgr) {
    m_journal.add(QStringLiteral("media: setDisplayBackColor(%1)").arg(bgr));
    m_back = bgr;
}

void FakeMediaPlayer::start() {
    m_journal.add(QStringLiteral("media: start()"));
}

void FakeMediaPlayer::stop() {
    m_journal.add(QStringLiteral("media: stop()"));
}

void FakeMediaPlayer::changeState(int newState) {
    const int old = m_state;
    m_state = newState;
    Q_EMIT StateChange(old, newState);
}
