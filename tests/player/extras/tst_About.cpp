#include "player/extras/window/About.h"
#include "player/extras/window/AboutPresenter.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

#include <functional>

class tst_About : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void ovalBlocksUntilClickedAndDisablesTheWindows();
    void scallopedHasBittenEdgesAndAHole();
    void missingPictureStillShows();
    void bandsInvertWhereOneOfThemLies();
    void picture();
    void keysCloseIt_data();
    void keysCloseIt();

private:
    // Runs `look` on the About window once it is up, then clicks `clickOn` (the window when
    // null), while `show` blocks.
    void WhileUp(const std::function<void()>& show, const std::function<void(About&)>& look,
                 const char* clickOn = nullptr);

    QString m_picture;
};

namespace {

About* FindAbout() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* about = qobject_cast<About*>(w); about != nullptr && about->isVisible()) {
            return about;
        }
    }
    return nullptr;
}

// Any About window, shown or not: the one a blocked Run() waits for.
About* AnyAbout() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* about = qobject_cast<About*>(w)) {
            return about;
        }
    }
    return nullptr;
}

} // namespace

void tst_About::initTestCase() {
    m_picture = qEnvironmentVariable("SUITE_BIN_DIR") + QStringLiteral("/Data.dat");
}

void tst_About::WhileUp(const std::function<void()>& show, const std::function<void(About&)>& look,
                        const char* clickOn) {
    bool looked = false;
    QTimer::singleShot(50, this, [&] {
        // A failed check returns from here early: the window is clicked away all the same, so
        // the test fails at once instead of leaving show() waiting for a click.
        About* about = FindAbout();
        QWidget* target = nullptr;
        const auto clickAway = qScopeGuard([&] {
            if (target == nullptr) {
                target = AnyAbout();
            }
            if (target != nullptr) {
                QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
            }
        });
        QVERIFY(about);
        look(*about);
        looked = true;
        target =
            clickOn != nullptr ? about->findChild<QWidget*>(QLatin1StringView(clickOn)) : about;
    });
    show();
    QVERIFY(looked);
    QVERIFY(!FindAbout());
}

void tst_About::ovalBlocksUntilClickedAndDisablesTheWindows() {
    QWidget main;
    QWidget playlist;
    main.show();
    playlist.show();
    AboutPresenter presenter({&main, &playlist}, &main, m_picture);
    WhileUp([&] { presenter.ShowOval(); },
            [&](About& about) {
                QVERIFY(!main.isEnabled());
                QVERIFY(!playlist.isEnabled());
                QVERIFY(!about.AboutClosed());
                QCOMPARE(about.size(), QSize(520, 252));
                QVERIFY(about.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
                QVERIFY(about.windowFlags().testFlag(Qt::FramelessWindowHint));
                const QRegion oval = about.mask();
                QVERIFY(oval.contains(QPoint(262, 128)));
                QVERIFY(!oval.contains(QPoint(8, 8))); // corners fall through
                QVERIFY(!oval.contains(QPoint(515, 245)));
                const auto* label1 = about.findChild<QLabel*>(QStringLiteral("Label1"));
                QVERIFY(label1->text().contains(QStringLiteral("\n Version ") +
                                                QLatin1StringView(SUITE_VERSION)));
                QVERIFY(!about.findChild<QLabel*>(QStringLiteral("Prog"))->text().isEmpty());
            },
            "Prog");
    QVERIFY(main.isEnabled());
    QVERIFY(playlist.isEnabled());
}

void tst_About::keysCloseIt_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

// Keyboard users get past the splash too; other keys leave it up.
void tst_About::keysCloseIt() {
    QFETCH(int, key);
    QWidget main;
    AboutPresenter presenter({&main}, &main, m_picture);
    QTimer::singleShot(50, this, [&] {
        About* about = FindAbout();
        QVERIFY(about);
        QTest::keyClick(about, Qt::Key_A);
        QVERIFY(!about->AboutClosed());
        QTest::keyClick(about, Qt::Key(key));
    });
    // Should a key not close it, a click still does, so the test ends.
    bool clickedAway = false;
    QTimer::singleShot(3000, this, [&clickedAway] {
        if (QWidget* about = AnyAbout()) {
            clickedAway = true;
            QTest::mouseClick(about, Qt::LeftButton, {}, about->rect().center());
        }
    });
    presenter.ShowOval();
    QVERIFY(!FindAbout());
    QVERIFY(!clickedAway);
}

void tst_About::scallopedHasBittenEdgesAndAHole() {
    QWidget main;
    AboutPresenter presenter({&main}, &main, m_picture);
    WhileUp([&] { presenter.ShowScalloped(); },
            [&](About& about) {
                QVERIFY(!main.isEnabled());
                const QRegion card = about.mask();
                QVERIFY(card.contains(QPoint(100, 100)));
                QVERIFY(!card.contains(QPoint(255, 138))); // the hole
                QVERIFY(!card.contains(QPoint(10, 2)));    // a bite out of the top edge
                QVERIFY(card.contains(QPoint(30, 20)));    // between two bites
                QVERIFY(!card.contains(QPoint(515, 100))); // the right edge is bitten all along
                QVERIFY(about.findChild<QLabel*>(QStringLiteral("Prog"))->text().isEmpty());
            });
    QVERIFY(main.isEnabled());
    QVERIFY(main.isVisible()); // the main window is shown again
}

// Every pixel of the window is the picture's or its inverse, and the inverted ones are where
// exactly one band lies: inverted(x, y) is column(x) xor row(y), whatever the frame.
void tst_About::bandsInvertWhereOneOfThemLies() {
    QWidget main;
    AboutPresenter presenter({&main}, &main, m_picture);
    const QImage picture = QImage(m_picture).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!picture.isNull());
    WhileUp([&] { presenter.ShowOval(); },
            [&](About& about) {
                QTest::qWait(300); // both bands well inside the window
                const QImage shot = about.grab().toImage().convertToFormat(QImage::Format_RGB32);
                QCOMPARE(shot.size(), picture.size());
                QRegion labels;
                for (const QLabel* label : about.findChildren<QLabel*>()) {
                    labels += label->geometry();
                }
                const auto inverted = [&](int x, int y) {
                    const QRgb seen = shot.pixel(x, y);
                    const QRgb drawn = picture.pixel(x, y);
                    return seen != drawn && seen == (~drawn | 0xFF000000u);
                };
                int invertedCount = 0;
                for (int y = 0; y < shot.height(); ++y) {
                    for (int x = 0; x < shot.width(); ++x) {
                        if (labels.contains(QPoint(x, y))) {
                            continue;
                        }
                        const bool here = inverted(x, y);
                        invertedCount += here ? 1 : 0;
                        if (!here && shot.pixel(x, y) != picture.pixel(x, y)) {
                            QFAIL(
                                qPrintable(QStringLiteral("pixel %1,%2 is neither").arg(x).arg(y)));
                        }
                        // Row 0 and column 0 lie outside the labels.
                        if ((here != inverted(x, 0)) != (inverted(0, y) != inverted(0, 0))) {
                            QFAIL(qPrintable(
                                QStringLiteral("pixel %1,%2 breaks the bands").arg(x).arg(y)));
                        }
                    }
                }
                QVERIFY(invertedCount > 0);
                // A column band and a row band, both on screen.
                bool column = false;
                bool row = false;
                for (int x = 0; x < shot.width(); ++x) {
                    column |= inverted(x, 0) != inverted(0, 0);
                }
                for (int y = 0; y < shot.height(); ++y) {
                    row |= inverted(0, y) != inverted(0, 0);
                }
                QVERIFY(column);
                QVERIFY(row);
            });
}

void tst_About::missingPictureStillShows() {
    QWidget main;
    AboutPresenter presenter({&main}, &main, QStringLiteral("/nonexistent/Data.dat"));
    WhileUp([&] { presenter.ShowOval(); }, [](About& about) { QVERIFY(about.isVisible()); });
}

void tst_About::picture() {
    // The picture ships beside the programs and is the window's size.
    const QPixmap pixmap(m_picture);
    QCOMPARE(pixmap.size(), QSize(520, 252));
}

QTEST_MAIN(tst_About)
#include "tst_About.moc"
