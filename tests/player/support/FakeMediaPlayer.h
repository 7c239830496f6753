#pragma once

#include "player/core/media/MediaPlayer.h"

#include <QPointer>
#include <QWidget>

struct Journal;

// A media component that plays nothing and writes every call into a journal as
// "media: call(arguments)".
class FakeMediaPlayer final : public MediaPlayer {
public:
    FakeMediaPlayer(QWidget* parent, Journal& journal);

    void setMediaPath(const QString& path) override;
    [[nodiscard]] QString mediaPath() const override { return m_path; }
    [[nodiscard]] int playState() const override { return m_state; }
    [[nodiscard]] double position() const override { return 0; }
    [[nodiscard]] double length() const override { return 0; }
    void setPlaybackRate(double rate) override;
    void setVolumeLevel(int level) override;
    void setWaveOutVolume(quint16 left, quint16 right) override;
    void setDisplayForeColor(quint32 bgr) override;
    void setDisplayBackColor(quint32 bgr) override;
    [[nodiscard]] quint32 displayForeColor() const override { return m_fore; }
    [[nodiscard]] quint32 displayBackColor() const override { return m_back; }
    void start() override;
    void stop() override;
    [[nodiscard]] QWidget* view() override { return m_view; }

    // Raises StateChange as the real component would.
    void changeState(int newState);

private:
    Journal& m_journal;
    QPointer<QWidget> m_view;
    QString m_path;
    int m_state = NoMedia;
    quint32 m_fore = 0x00FFFFFF;
    quint32 m_back = 0;
};
