#pragma once

#include "player/core/media/MediaEngine.h"

#include <QByteArray>

#include <initializer_list>

struct mpv_handle;
class QWidget;

// libmpv plays everything but MIDI. Its events are taken on the user-interface thread only:
// the wakeup callback emits wakeup(), and a queued connection drains the queue.
class MpvEngine final : public MediaEngine {
    Q_OBJECT

public:
    // Without a video host, or with nullOutput, no video window is made; nullOutput also sends
    // the sound nowhere.
    MpvEngine(bool nullOutput, QWidget* videoHost, QObject* parent);
    ~MpvEngine() override;

    void load(const QString& path) override;
    void unload() override;
    void play() override;
    void pause() override;
    void setRate(double rate) override;
    void setGains(double left, double right) override;
    [[nodiscard]] double position() const override;
    [[nodiscard]] double length() const override { return m_length; }

Q_SIGNALS:
    void wakeup();

private:
    struct Event;
    enum class Phase { Idle, Loading, Playing, Ended, Failed };

    void drainEvents();
    void handle(const Event& event);
    void fileLoaded();
    void fileEnded(int reason, int error);
    void fail(const QString& reason);
    void command(std::initializer_list<const char*> args);
    void setProperty(const char* name, const QByteArray& value);

    mpv_handle* m_mpv = nullptr;
    QString m_path;
    Phase m_phase = Phase::Idle;
    // mpv's playlist entry of the file we loaded, and whether mpv has opened it.
    qint64 m_entry = 0;
    bool m_entryStarted = false;
    double m_position = 0;
    double m_length = 0;
    QByteArray m_filter;
    int m_loadSerial = 0;
};
