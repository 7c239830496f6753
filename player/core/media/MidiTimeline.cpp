/*
 * Reads a Standard MIDI File just far enough to turn ticks into seconds. Parse() checks the
 * header, then hands each track chunk to ReadTrack(), which steps over the notes, collects tempo
 * changes and raises the common end tick. Once all tracks are read the changes are sorted by tick,
 * an order SecondsAt() relies on when it adds up the stretches between them. All reading goes
 * through a bounds-checked cursor, and malformed data makes the whole parse return nothing.
 */
#include "player/core/media/MidiTimeline.h"

#include <algorithm>

namespace {

constexpr std::uint32_t DefaultMicrosPerQuarter = 500000; // 120 beats per minute

// A forward cursor over bytes it does not own. A read that would pass the end returns false, and
// m_at never exceeds the size, which keeps the subtraction in has() from wrapping around.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes)
        : m_bytes(bytes) {}

    [[nodiscard]] bool atEnd() const { return m_at >= m_bytes.size(); }
    [[nodiscard]] bool has(std::size_t count) const { return m_bytes.size() - m_at >= count; }

    bool byte(std::uint8_t& out) {
        if (!has(1)) {
            return false;
        }
        out = m_bytes[m_at++];
        return true;
    }
    // Width may be at most 4, or the high bytes are shifted out. The bytes 01 E0 give 1 * 256 +
    // 224 = 480.
    bool bigEndian(std::size_t width, std::uint32_t& out) {
        if (!has(width)) {
            return false;
        }
        out = 0;
        for (std::size_t i = 0; i < width; ++i) {
            out = (out << 8) | m_bytes[m_at++];
        }
        return true;
    }
    // Variable-length quantity: seven bits a byte, at most four bytes.
    bool quantity(std::uint32_t& out) {
        out = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b = 0;
            if (!byte(b)) {
                return false;
            }
            // The high bit says that another byte follows: 83 60 gives 3 * 128 + 96 = 480.
            out = (out << 7) | (b & 0x7Fu);
            if ((b & 0x80u) == 0) {
                return true;
            }
        }
        // The fourth byte still asked for another, so the quantity is malformed.
        return false;
    }
    bool skip(std::size_t count) {
        if (!has(count)) {
            return false;
        }
        m_at += count;
        return true;
    }
    // Unlike the other reads this one does not check: the caller must have asked has(count) first.
    [[nodiscard]] std::span<const std::uint8_t> take(std::size_t count) {
        const auto part = m_bytes.subspan(m_at, count);
        m_at += count;
        return part;
    }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

// The array holds four letters and the closing zero, which is not compared.
bool HasId(std::span<const std::uint8_t> bytes, const char (&id)[5]) {
    return bytes.size() >= 4 && std::equal(bytes.begin(), bytes.begin() + 4, id);
}

} // namespace

std::optional<MidiTimeline> MidiTimeline::Parse(std::span<const std::uint8_t> bytes) {
    Reader reader(bytes);
    std::uint32_t headerLength = 0, format = 0, tracks = 0, division = 0;
    // The order matters, as each read moves the cursor and the first failure ends the chain. A
    // header longer than 6 bytes is accepted and its rest skipped: length 10 skips 4. The length
    // is tested before 6 is subtracted from it.
    if (!HasId(bytes, "MThd") || !reader.skip(4) || !reader.bigEndian(4, headerLength) ||
        headerLength < 6 || !reader.has(headerLength) || !reader.bigEndian(2, format) ||
        !reader.bigEndian(2, tracks) || !reader.bigEndian(2, division) ||
        !reader.skip(headerLength - 6) || format > 2 || division == 0) {
        return std::nullopt;
    }

    MidiTimeline timeline;
    if (division & 0x8000u) {
        // The high byte is minus the frames per second, the low byte the ticks per frame.
        const int fps = 256 - static_cast<int>(division >> 8);
        const int ticksPerFrame = static_cast<int>(division & 0xFFu);
        if (fps <= 0 || ticksPerFrame == 0) {
            return std::nullopt;
        }
        // A division of 0xE728 gives 256 - 231 = 25 frames of 40 ticks, so 1000 ticks a second and
        // 0.001 seconds a tick.
        timeline.m_secondsPerSmpteTick = 1.0 / (fps * ticksPerFrame);
    } else {
        timeline.m_ticksPerQuarter = static_cast<int>(division);
    }

    std::uint32_t found = 0;
    while (!reader.atEnd()) {
        if (!reader.has(8)) {
            break; // trailing padding after the last chunk is common and harmless
        }
        const auto id = reader.take(4);
        std::uint32_t length = 0;
        if (!reader.bigEndian(4, length) || !reader.has(length)) {
            return std::nullopt;
        }
        const auto body = reader.take(length);
        // Chunks of other kinds are stepped over.
        if (HasId(id, "MTrk")) {
            if (!timeline.ReadTrack(body)) {
                return std::nullopt;
            }
            ++found;
        }
    }
    // More tracks than the header announces are accepted, fewer are not.
    if (found == 0 || found < tracks) {
        return std::nullopt;
    }

    // Tracks run side by side, each counting from tick 0, so their changes were appended out of
    // order. The stable sort keeps reading order within a tick, and the last change there takes
    // effect.
    std::stable_sort(timeline.m_tempi.begin(), timeline.m_tempi.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    return timeline;
}

// Deltas add up to the track's absolute tick. Returns false as soon as an event is cut short or
// not allowed in a file.
bool MidiTimeline::ReadTrack(std::span<const std::uint8_t> track) {
    Reader reader(track);
    std::int64_t tick = 0;
    std::uint8_t runningStatus = 0;
    while (!reader.atEnd()) {
        std::uint32_t delta = 0;
        std::uint8_t status = 0;
        if (!reader.quantity(delta) || !reader.byte(status)) {
            return false;
        }
        tick += delta;
        if (status == 0xFF) {
            std::uint8_t type = 0;
            std::uint32_t length = 0;
            if (!reader.byte(type) || !reader.quantity(length) || !reader.has(length)) {
                return false;
            }
            const auto data = reader.take(length);
            // A tempo event holds microseconds per quarter note: 07 A1 20 is 500000.
            if (type == 0x51 && length == 3) {
                m_tempi.push_back(
                    {tick, static_cast<std::uint32_t>(data[0] << 16 | data[1] << 8 | data[2])});
            }
            // End of track: bytes after it are ignored. A track that simply runs out of bytes
            // without it is accepted too.
            if (type == 0x2F) {
                break;
            }
        } else if (status == 0xF0 || status == 0xF7) {
            std::uint32_t length = 0;
            if (!reader.quantity(length) || !reader.skip(length)) {
                return false;
            }
        } else {
            // Running status is kept across meta and system-exclusive events, as lenient readers
            // (the synth's own among them) do.
            bool firstDataRead = false;
            if (status < 0x80) {
                // Running status: this byte is already the first data byte.
                if (runningStatus == 0) {
                    return false;
                }
                status = runningStatus;
                firstDataRead = true;
            } else if (status < 0xF0) {
                runningStatus = status;
            } else {
                return false; // system common and real-time messages do not belong in files
            }
            const std::uint8_t kind = status & 0xF0u;
            const std::size_t dataBytes = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
            // After 90 3C 40, the event 00 3E 40 has no status byte: 3E was read as the status but
            // is the first data byte, so just one more is skipped.
            if (!reader.skip(dataBytes - (firstDataRead ? 1 : 0))) {
                return false;
            }
        }
    }
    // The longest track decides where the song ends.
    m_endTick = std::max(m_endTick, tick);
    return true;
}

// Adds up each stretch at its own tempo. With 480 ticks a quarter and a change from 500000 to
// 250000 at tick 960, tick 1440 is 1.0 + 0.25 = 1.25 seconds.
double MidiTimeline::SecondsAt(std::int64_t tick) const {
    if (m_secondsPerSmpteTick > 0) {
        return static_cast<double>(tick) * m_secondsPerSmpteTick;
    }
    double seconds = 0;
    std::int64_t from = 0;
    std::uint32_t tempo = DefaultMicrosPerQuarter;
    for (const TempoChange& change : m_tempi) {
        // A change at or after the asked tick cannot affect the time before it, and the sort lets
        // the loop stop here.
        if (change.tick >= tick) {
            break;
        }
        seconds += static_cast<double>(change.tick - from) * tempo / 1e6 / m_ticksPerQuarter;
        from = change.tick;
        tempo = change.microsPerQuarter;
    }
    return seconds + static_cast<double>(tick - from) * tempo / 1e6 / m_ticksPerQuarter;
}
