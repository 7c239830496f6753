#include "player/core/media/MediaPlayer.h"

#include <QLabel>

namespace {

// Stands in until the engine arrives: loads nothing and says so.
class SilentPlayer final : public MediaPlayer {
public:
    explicit SilentPlayer(QWidget* parent)
        : m_view(new QLabel(parent)) {
        m_view->setObjectName(QStringLiteral("AMov1"));
    }
    void setMediaPath(const QString& path) override {
        m_path = path;
        m_view->setText(path.isEmpty() ? QString() : QStringLiteral("No playback engine"));
    }
    QString mediaPath() const override { return m_path; }
    int playState() const override { return m_path.isEmpty() ? NoMedia : Stopped; }
    double position() const override { return 0; }
    double length() const override { return 0; }
    void setPlaybackRate(double) override {}
    void setVolumeLevel(int) override {}
    void setWaveOutVolume(quint16, quint16) override {}
    void setDisplayForeColor(quint32 bgr) override { m_fore = bgr; }
    void setDisplayBackColor(quint32 bgr) override { m_back = bgr; }
    quint32 displayForeColor() const override { return m_fore; }
    quint32 displayBackColor() const override { return m_back; }
    void start() override {}
    void stop() override {}
    QWidget* view() override { return m_view; }

private:
    QLabel* m_view;
    QString m_path;
    quint32 m_fore = 0x00FFFFFF;
    quint32 m_back = 0;
};

} // namespace

std::unique_ptr<MediaPlayer> CreateMediaPlayer(QWidget* parent) {
    return std::make_unique<SilentPlayer>(parent);
}
