#include "player/extras/AboutBands.h"

#include <QTest>

#include <array>

using namespace AboutBands;

namespace {

// The animation exactly as drawn step by step: every step inverts its lines.
class InvertingSurface {
public:
    void Step(int a) {
        Flip(m_columns, a);
        Flip(m_columns, a - kBand);
        if (a % 2 == 0) {
            Flip(m_rows, a / 2);
            Flip(m_rows, a / 2 - kBand);
        }
    }
    [[nodiscard]] Frame Visible() const {
        return {Spans(m_columns, kWidth), Spans(m_rows, kHeight)};
    }

private:
    static constexpr int kOffset = 64; // lines left of or above the window are inverted too
    using Lines = std::array<bool, kSweep + 2 * kOffset>;
    static void Flip(Lines& lines, int at) {
        lines[static_cast<std::size_t>(at + kOffset)] =
            !lines[static_cast<std::size_t>(at + kOffset)];
    }
    static std::vector<Span> Spans(const Lines& lines, int limit) {
        std::vector<Span> spans;
        for (int x = 0; x < limit; ++x) {
            if (!lines[static_cast<std::size_t>(x + kOffset)]) {
                continue;
            }
            if (!spans.empty() && spans.back().end == x) {
                spans.back().end = x + 1;
            } else {
                spans.push_back({x, x + 1});
            }
        }
        return spans;
    }
    Lines m_columns{};
    Lines m_rows{};
};

} // namespace

class tst_AboutBands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void matchesStepByStepInversion();
    void bandsAreTwentyFivePixels();
};

void tst_AboutBands::matchesStepByStepInversion() {
    InvertingSurface surface;
    QCOMPARE(AfterSteps(0), surface.Visible());
    qint64 done = 0;
    // Two whole cycles: forward, backward, forward, backward.
    for (int cycle = 0; cycle < 2; ++cycle) {
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 1; i <= kSweep; ++i) {
                surface.Step(pass == 0 ? i : kSweep + 1 - i);
                ++done;
                const Frame expected = surface.Visible();
                if (AfterSteps(done) != expected) {
                    QFAIL(qPrintable(QStringLiteral("differs after %1 steps").arg(done)));
                }
            }
        }
    }
    // A whole cycle leaves nothing inverted.
    QVERIFY(AfterSteps(kStepsPerCycle).columns.empty());
    QVERIFY(AfterSteps(kStepsPerCycle).rows.empty());
}

void tst_AboutBands::bandsAreTwentyFivePixels() {
    // 300 steps in: columns 276..300 and rows 126..150, plus the one line at each window
    // edge that the first steps inverted outside the window's left and top.
    const Frame f = AfterSteps(300);
    QCOMPARE(f.columns, (std::vector<Span>{{0, 1}, {276, 301}}));
    QCOMPARE(f.rows, (std::vector<Span>{{0, 1}, {126, 151}}));
}

QTEST_APPLESS_MAIN(tst_AboutBands)
#include "tst_AboutBands.moc"
