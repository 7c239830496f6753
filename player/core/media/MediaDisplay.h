#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// The component's own display: elapsed and total time, or why a file does not play, in the
// display colours. A video, when one plays, is drawn over it by the engine.
class MediaDisplay final : public QWidget {
    Q_OBJECT

public:
    explicit MediaDisplay(QWidget* parent);

    void setColors(const QColor& fore, const QColor& back);
    void setText(const QString& text);
    [[nodiscard]] QString text() const { return m_text; }

    // 0x00BBGGRR, the colour value the player stores and sends.
    [[nodiscard]] static QColor ColorFromBgr(quint32 bgr);
    // "1:05 / 3:42"; hours appear only when the length needs them.
    [[nodiscard]] static QString PlayTimeText(double position, double length);

Q_SIGNALS:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString m_text;
    QColor m_fore = Qt::white;
    QColor m_back = Qt::black;
};
