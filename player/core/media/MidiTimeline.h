#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The time line of a Standard MIDI File: its tempo map and its last tick, so that the synth's
// tick counter reads as seconds. Parse() refuses files that are not well-formed MIDI.
class MidiTimeline {
public:
    [[nodiscard]] static std::optional<MidiTimeline> Parse(std::span<const std::uint8_t> bytes);

    [[nodiscard]] double SecondsAt(std::int64_t tick) const;
    [[nodiscard]] std::int64_t EndTick() const { return m_endTick; }
    [[nodiscard]] double Length() const { return SecondsAt(m_endTick); }

private:
    struct TempoChange {
        std::int64_t tick;
        std::uint32_t microsPerQuarter;
    };

    bool ReadTrack(std::span<const std::uint8_t> track);

    std::vector<TempoChange> m_tempi;
    int m_ticksPerQuarter = 0;
    // Non-zero for files timed in SMPTE frames, where tempo events do not apply.
    double m_secondsPerSmpteTick = 0;
    std::int64_t m_endTick = 0;
};
